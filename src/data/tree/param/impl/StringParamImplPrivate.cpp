/*
 * Holds the single out-of-line definition of the String state's destructor.
 */
#include "data/tree/param/impl/StringParamImplPrivate.h"

namespace Data::Tree {

StringParamImplPrivate::~StringParamImplPrivate() = default;

} // namespace Data::Tree
