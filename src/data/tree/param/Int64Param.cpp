/*
 * Resets an integer parameter by handing the implementation's default to its own setter, whose
 * error is returned unchanged.
 */
#include "data/tree/param/Int64Param.h"

namespace Data::Tree {

Int64Param::Int64Param(QObject *parent)
    : QObject(parent)
{
}

Int64Param::~Int64Param() = default;

DataPointError::Id Int64Param::resetContent()
{
    return setContent(defaultContent());
}

} // namespace Data::Tree
