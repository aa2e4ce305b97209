/*
 * Holds only the destructor; the balancing itself is inherited.
 */
#include "regl/NoiseEcFanBalancer.h"

namespace Regl {

NoiseEcFanBalancer::~NoiseEcFanBalancer() = default;

} // namespace Regl
