/*
 * Resets a string parameter by calling the virtual setter with the virtual default, so an
 * implementation's own rules apply.
 */
#include "data/tree/param/StringParam.h"

namespace Data::Tree {

StringParam::StringParam(QObject *parent)
    : QObject(parent)
{
}

StringParam::~StringParam() = default;

DataPointError::Id StringParam::resetContent()
{
    return setContent(defaultContent());
}

} // namespace Data::Tree
