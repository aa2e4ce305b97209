#include "data/tree/process/NodeProcessData.h"

namespace Data::Tree {

NodeProcessData::NodeProcessData(QObject *parent)
    : QObject(parent)
{
}

NodeProcessData::~NodeProcessData() = default;

void NodeProcessData::invalidate()
{
    setContent(ContentType());
}

} // namespace Data::Tree
