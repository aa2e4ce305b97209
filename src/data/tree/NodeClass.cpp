/*
 * Stores the id and the name of one node class.
 */
#include "data/tree/NodeClass.h"

namespace Data::Tree {

NodeClass::NodeClass(Id id, QString name)
    : m_id(id)
    , m_name(std::move(name))
{
}

NodeClass::~NodeClass() = default;

} // namespace Data::Tree
