/*
 * Defines the destructor that lets parameters be deleted through the base.
 */
#include "data/tree/param/Param.h"

namespace Data::Tree {

Param::~Param() = default;

} // namespace Data::Tree
