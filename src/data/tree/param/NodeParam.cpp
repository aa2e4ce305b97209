/*
 * Resets a node parameter through the implementation's virtual default and setter, passing on
 * whatever error the setter answers.
 */
#include "data/tree/param/NodeParam.h"

namespace Data::Tree {

NodeParam::NodeParam(QObject *parent)
    : QObject(parent)
{
}

NodeParam::~NodeParam() = default;

DataPointError::Id NodeParam::resetContent()
{
    return setContent(defaultContent());
}

} // namespace Data::Tree
