/*
 * Binds the shared interval logic to one valve's emergency node: the three limits are data points
 * of that node, while the measured value sits on a separate temperature node found through the
 * coil number. A subclass supplies the classes and the path, and can register one more input whose
 * presence its own validity test needs.
 */
#include "heatx/monitor/EmcyIntervalState.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"

namespace HeatX::Monitor {

namespace {

using Data::Tree::dataPointOf;
using Data::Tree::Float64Param;

std::shared_ptr<Data::Tree::Float64ProcessData> emcyGuardingTemp(const std::shared_ptr<Data::Tree::Node> &node,
    const Data::Tree::PurePath &(*valuePath)(int))
{
    // The sub-index selects the coil, so a node with sub-index 2 reads valuePath(2). Without a
    // node there is no coil to ask for and the point stays null.
    return node ? dataPointOf<Data::Tree::Float64ProcessData>(node->getNode(valuePath(node->subidx())),
               Data::Tree::ParamClass::TempValue)
                : nullptr;
}

} // namespace

EmcyIntervalState::EmcyIntervalState(const std::shared_ptr<Data::Tree::Node> &node, const Classes &classes)
    : TempMonitorIntervalState(dataPointOf<Float64Param>(node, classes.max),
        dataPointOf<Float64Param>(node, classes.min), dataPointOf<Float64Param>(node, classes.hyst),
        emcyGuardingTemp(node, classes.valuePath), classes.high, classes.low, classes.unavailable)
{
}

void EmcyIntervalState::followPresence(const std::shared_ptr<Data::Tree::Float64ProcessData> &point)
{
    using Content = Data::Tree::Float64ProcessData::ContentType;
    if (point) {
        connect(point.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            [this](const Content &now, const Content &before) {
                // A step from 20.0 to 21.5 emits nothing; from 20.0 to empty, or back, emits once.
                if (now.has_value() != before.has_value())
                    emit stateChanged();
            });
    }
}

} // namespace HeatX::Monitor
