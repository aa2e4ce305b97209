/*
 * Resets by an ordinary write, so the caller receives setContent's own error code.
 */
#include "data/tree/param/BoolParam.h"

namespace Data::Tree {

BoolParam::BoolParam(QObject *parent)
    : QObject(parent)
{
}

BoolParam::~BoolParam() = default;

DataPointError::Id BoolParam::resetContent()
{
    return setContent(defaultContent());
}

} // namespace Data::Tree
