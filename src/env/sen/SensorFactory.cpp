/*
 * Defines the virtual destructor through which a SensorManager deletes its factory.
 */
#include "env/sen/SensorFactory.h"

#include "env/sen/Sensor.h"

namespace Env::Sen {

SensorFactory::~SensorFactory() = default;

} // namespace Env::Sen
