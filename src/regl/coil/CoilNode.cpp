/*
 * Finds the node of one coil from any node of the tree. Both overloads check the start node first
 * and the coil index second, and return null when either check fails.
 */
#include "regl/coil/CoilNode.h"

#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "util/Logging.h"

namespace Regl {

namespace {

// Valid indexes run from 0 to coilCount - 1.
bool isCatalogueCoil(int coil)
{
    return coil >= 0 && coil < Data::Tree::Paths::coilCount;
}

} // namespace

std::shared_ptr<Data::Tree::Node> coilNode(const std::shared_ptr<Data::Tree::Node> &anyNode,
    const Data::Tree::PurePath &parentPath, Data::Tree::NodeClass::Id nodeClassId, int coil)
{
    // A missing node was reported where it went missing.
    if (!anyNode)
        return nullptr;
    if (!isCatalogueCoil(coil)) {
        qCWarning(logCategoryDataTree).nospace() << "coil " << coil << " is outside the path catalogue; " << parentPath
                                                 << " has no node of class " << nodeClassId << " for it";
        return nullptr;
    }
    return Data::Tree::childOf(anyNode->getNode(parentPath), nodeClassId, coil);
}

std::shared_ptr<Data::Tree::Node> coilNode(const std::shared_ptr<Data::Tree::Node> &anyNode,
    const Data::Tree::PurePath &(*coilPath)(int), int coil)
{
    if (!anyNode)
        return nullptr;
    if (!isCatalogueCoil(coil)) {
        qCWarning(logCategoryDataTree).nospace() << "coil " << coil << " is outside the path catalogue";
        return nullptr;
    }
    // coilPath returns a reference and not a pointer, so the index is checked before the call
    // rather than by its result.
    return anyNode->getNode(coilPath(coil));
}

} // namespace Regl
