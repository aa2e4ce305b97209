/*
 * Resets a number parameter through two virtual calls, so the implementing class supplies both the
 * default and the checks.
 */
#include "data/tree/param/Float64Param.h"

namespace Data::Tree {

Float64Param::Float64Param(QObject *parent)
    : QObject(parent)
{
}

Float64Param::~Float64Param() = default;

DataPointError::Id Float64Param::resetContent()
{
    return setContent(defaultContent());
}

} // namespace Data::Tree
