/*
 * Resets a time parameter by writing the implementation's default as an ordinary change, with the
 * setter's result as the answer.
 */
#include "data/tree/param/TimeParam.h"

namespace Data::Tree {

TimeParam::TimeParam(QObject *parent)
    : QObject(parent)
{
}

TimeParam::~TimeParam() = default;

DataPointError::Id TimeParam::resetContent()
{
    return setContent(defaultContent());
}

} // namespace Data::Tree
