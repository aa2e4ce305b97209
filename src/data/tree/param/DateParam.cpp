/*
 * Resets a setting by passing defaultContent to setContent and returning that write's result.
 */
#include "data/tree/param/DateParam.h"

namespace Data::Tree {

DateParam::DateParam(QObject *parent)
    : QObject(parent)
{
}

DateParam::~DateParam() = default;

DataPointError::Id DateParam::resetContent()
{
    return setContent(defaultContent());
}

} // namespace Data::Tree
