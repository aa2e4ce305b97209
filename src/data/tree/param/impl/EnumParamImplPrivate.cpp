/*
 * Holds the single out-of-line definition of the Enum state's destructor.
 */
#include "data/tree/param/impl/EnumParamImplPrivate.h"

namespace Data::Tree {

EnumParamImplPrivate::~EnumParamImplPrivate() = default;

} // namespace Data::Tree
