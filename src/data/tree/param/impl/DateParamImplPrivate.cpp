/*
 * Holds the single out-of-line definition of the Date state's destructor.
 */
#include "data/tree/param/impl/DateParamImplPrivate.h"

namespace Data::Tree {

DateParamImplPrivate::~DateParamImplPrivate() = default;

} // namespace Data::Tree
