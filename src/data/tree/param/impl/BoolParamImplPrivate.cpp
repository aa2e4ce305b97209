/*
 * Holds the single out-of-line definition of the Bool state's destructor.
 */
#include "data/tree/param/impl/BoolParamImplPrivate.h"

namespace Data::Tree {

BoolParamImplPrivate::~BoolParamImplPrivate() = default;

} // namespace Data::Tree
