#include "data/tree/DateParamImplPrivate.h"

namespace Data::Tree {

DateParamImplPrivate::~DateParamImplPrivate() = default;

} // namespace Data::Tree
