#include "data/tree/Param.h"

namespace Data::Tree {

Param::~Param() = default;

} // namespace Data::Tree
