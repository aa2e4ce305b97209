/*
 * Resets by an ordinary write, so a refused default comes back as setContent's error.
 */
#include "data/tree/param/EnumParam.h"

namespace Data::Tree {

EnumParam::EnumParam(QObject *parent)
    : QObject(parent)
{
}

EnumParam::~EnumParam() = default;

DataPointError::Id EnumParam::resetContent()
{
    return setContent(defaultContent());
}

} // namespace Data::Tree
