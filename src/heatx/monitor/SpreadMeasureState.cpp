#include "heatx/monitor/SpreadMeasureState.h"

#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "heatx/HeatExchanger.h"
#include "heatx/monitor/MeasureMonitor.h"

namespace HeatX::Monitor {

SpreadMeasureState::SpreadMeasureState(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *context,
    const Row &row)
    : MeasureState(std::move(node), context)
    , m_row(row)
{
}

// The flag keeps its last value: a state built again on the node writes it anew. Released first, so
// that an input changing while the base takes the monitor down no longer reaches the condition.
SpreadMeasureState::~SpreadMeasureState()
{
    m_condiDisableActive.reset();
}

void SpreadMeasureState::startMonitoring()
{
    const auto boundNode = node();
    if (boundNode && coilInCatalogue()) {
        m_condiDisableActive
            = boundNode->dataPoint<Data::Tree::BoolProcessData>(Data::Tree::ParamClass::MonitorCondiDisableActive);
        updateCondiDisableActive();
        connectCondiDisableInputs();
    }
    resetMonitor();
}

std::shared_ptr<Data::Tree::Node> SpreadMeasureState::inputNode(const Data::Tree::PurePath &(*coilPath)(int),
    const Data::Tree::PurePath &(*unitPath)()) const
{
    const auto boundNode = node();
    if (!boundNode)
        return nullptr;
    if (unitPath)
        return boundNode->getNode(unitPath());
    if (!coilPath)
        return boundNode;
    return coilInCatalogue() ? boundNode->getNode(coilPath(coilIndex())) : nullptr;
}

std::unique_ptr<MeasureMonitor> SpreadMeasureState::createMonitor()
{
    return buildMonitor(m_row);
}

void SpreadMeasureState::updateCondiDisableActive()
{
    if (m_condiDisableActive)
        m_condiDisableActive->setContent(calcCondiDisableActive());
}

bool SpreadMeasureState::coilInCatalogue() const
{
    const int coil = coilIndex();
    return coil >= 0 && coil < HeatExchanger::maxCoilCount;
}

} // namespace HeatX::Monitor
