/*
 * Takes the FanCv of the coil's MasterFanCv node over as the regulated value. SlaveCoilSrc brings
 * the master value into that data point, whose contentChanged signal calls onFanCvChanged(); the
 * slot reads the value afresh, filters it for an analog master and hands it to
 * setRegulatedFanCv().
 */
#include "regl/coil/SlaveCoilState.h"

#include "data/enum/OperatingMode.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/UnitValues.h"

namespace Regl {

SlaveCoilState::SlaveCoilState(std::shared_ptr<Data::Tree::Node> node, int heatExchanger, int mediumDimension,
    int operatingMode)
    : CoilState(node, heatExchanger, mediumDimension)
    , m_source(Data::Tree::childOf(node, Data::Tree::NodeClass::MasterFanCv), operatingMode)
    , m_masterFanCv(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(
          Data::Tree::childOf(node, Data::Tree::NodeClass::MasterFanCv), Data::Tree::ParamClass::FanCv))
    , m_operatingMode(operatingMode)
{
    if (m_masterFanCv) {
        connect(m_masterFanCv.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &SlaveCoilState::onFanCvChanged);
    }
    // The source is constructed before the signal is connected, so a value it has already brought
    // in would go unnoticed without this first call.
    onFanCvChanged();
}

SlaveCoilState::~SlaveCoilState()
{
    // The source empties the master value as it goes; nothing is to follow that any more.
    if (m_masterFanCv)
        disconnect(m_masterFanCv.get(), nullptr, this, nullptr);
}

void SlaveCoilState::onFanCvChanged()
{
    auto fanCv = percentValue(m_masterFanCv.get());
    // The hysteresis keeps its state between calls, so the order of the values matters. A master
    // value that is empty or not in percent arrives here as empty and switches it on.
    if (m_operatingMode == Data::Enum::OperatingMode::SlaveExternalAnalog)
        fanCv = m_postProcessor.process(fanCv);
    setRegulatedFanCv(fanCv);
}

} // namespace Regl
