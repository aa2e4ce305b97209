#include "data/tree/BoolParamImplPrivate.h"

namespace Data::Tree {

BoolParamImplPrivate::~BoolParamImplPrivate() = default;

} // namespace Data::Tree
