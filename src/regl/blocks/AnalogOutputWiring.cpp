/*
 * Collects the source parameters of the analog outputs and tells whether one of them points to a
 * given signal node. The list is gathered once by the caller and can be asked repeatedly, because
 * the target of each source is looked up anew at every question.
 */
#include "regl/blocks/AnalogOutputWiring.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/NodeParam.h"

namespace Regl {

namespace {

using Data::Tree::NodeClass;

void appendAnalogOutputSources(std::vector<std::shared_ptr<Data::Tree::NodeParam>> &sources,
    const std::shared_ptr<Data::Tree::Node> &root, const Data::Tree::PurePath &path, NodeClass::Id nodeClassId)
{
    const auto parent = root ? root->findNode(path) : nullptr;
    if (!parent)
        return;
    for (const auto &child : parent->children()) {
        if (child.second->nodeClassId() != nodeClassId)
            continue;
        // An output without the parameter is skipped, so the list holds no null pointer and
        // isWiredToAnalogOutput() can use its entries unchecked.
        if (auto source = child.second->dataPoint<Data::Tree::NodeParam>(Data::Tree::ParamClass::AnalogSignalSrc))
            sources.push_back(std::move(source));
    }
}

} // namespace

std::vector<std::shared_ptr<Data::Tree::NodeParam>> analogOutputSignalSources(
    const std::shared_ptr<Data::Tree::Node> &root)
{
    namespace Paths = Data::Tree::Paths;
    std::vector<std::shared_ptr<Data::Tree::NodeParam>> sources;
    appendAnalogOutputSources(sources, root, Paths::envDevicesIoc(), NodeClass::AnalogOutput);
    appendAnalogOutputSources(sources, root, Paths::envDevicesTxio8ZpeUio(0), NodeClass::UioType2);
    return sources;
}

bool isWiredToAnalogOutput(const std::vector<std::shared_ptr<Data::Tree::NodeParam>> &sources,
    const std::shared_ptr<Data::Tree::Node> &signalNode)
{
    // No signal node means not wired; the loop below reads its entry id and needs a node.
    if (!signalNode)
        return false;
    for (const auto &source : sources) {
        const auto target = source->targetNode();
        // Nodes are matched by entry id, not by pointer. A source that selects nothing has no
        // target and is passed over.
        if (target && target->entryId() == signalNode->entryId())
            return true;
    }
    return false;
}

} // namespace Regl
