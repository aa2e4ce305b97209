#include "data/tree/StringParamImplPrivate.h"

namespace Data::Tree {

StringParamImplPrivate::~StringParamImplPrivate() = default;

} // namespace Data::Tree
