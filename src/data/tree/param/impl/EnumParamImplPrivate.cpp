#include "data/tree/EnumParamImplPrivate.h"

namespace Data::Tree {

EnumParamImplPrivate::~EnumParamImplPrivate() = default;

} // namespace Data::Tree
