#pragma once

#include "data/tree/ParamClass.h"

#include <optional>

namespace Data::Tree {

class Node;

// True for a node whose node data point of the given class holds the given entry id; used in
// searches for the nodes that name a node (the outputs configured with a given source).
// Nothing is created.
class NodeDataPointContentIs
{
public:
    NodeDataPointContentIs(ParamClass::Id paramClassId, int entryId);

    bool operator()(const Node &node) const;

private:
    ParamClass::Id m_paramClassId;
    std::optional<int> m_content;
};

} // namespace Data::Tree
