/*
 * Holds the single out-of-line definition of the Int64 state's destructor.
 */
#include "data/tree/param/impl/Int64ParamImplPrivate.h"

namespace Data::Tree {

Int64ParamImplPrivate::~Int64ParamImplPrivate() = default;

} // namespace Data::Tree
