/*
 * Holds the single out-of-line definition of the Time state's destructor.
 */
#include "data/tree/param/impl/TimeParamImplPrivate.h"

namespace Data::Tree {

TimeParamImplPrivate::~TimeParamImplPrivate() = default;

} // namespace Data::Tree
