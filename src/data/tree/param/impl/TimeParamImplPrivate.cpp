#include "data/tree/TimeParamImplPrivate.h"

namespace Data::Tree {

TimeParamImplPrivate::~TimeParamImplPrivate() = default;

} // namespace Data::Tree
