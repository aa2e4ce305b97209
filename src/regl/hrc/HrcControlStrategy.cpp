/*
 * Gives the valve strategies their shared inputs, the tests of the inlet temperature against its
 * window, and the stored result. A change of an input calls the derived class's
 * updateRawControlValvePos(), which uses the tests and ends in setRawControlValvePos(); that
 * stores the position and signals it. The factory chooses the derived class.
 */
#include "regl/hrc/HrcControlStrategy.h"

#include "data/enum/HrcControlMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/UnitValues.h"
#include "regl/coil/CoilNode.h"
#include "regl/hrc/HrcControlContinuous.h"
#include "regl/hrc/HrcControlStep.h"

namespace Regl {

namespace {

using Data::Tree::dataPointOf;
using Data::Tree::Float64Param;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

} // namespace

std::unique_ptr<HrcControlStrategy> HrcControlStrategy::create(int controlMode,
    const std::shared_ptr<Data::Tree::Node> &node)
{
    if (!node)
        return nullptr;
    // The node passed in serves to find the coil; the strategy itself is built on that coil's
    // operation node, where its position parameters are looked up.
    const auto operationNode = coilNode(node, Paths::flowControlRegulationHrcOperationForCoil, node->subidx());
    if (!operationNode)
        return nullptr;
    if (controlMode == Data::Enum::HrcControlMode::HrcContinuousControl)
        return std::make_unique<HrcControlContinuous>(operationNode);
    return std::make_unique<HrcControlStep>(operationNode);
}

HrcControlStrategy::HrcControlStrategy(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_minPos(dataPointOf<Float64Param>(node, ParamClass::HrcOperationHrcValveMinPos))
    , m_maxPos(dataPointOf<Float64Param>(node, ParamClass::HrcOperationHrcValveMaxPos))
{
    const int coil = nodeSubidx();
    const auto valve = coilNode(node, Paths::flowControlRegulationForHrcValve, coil);
    m_tempMin = dataPointOf<Float64Param>(valve, ParamClass::HrcValveTempMin);
    m_tempMax = dataPointOf<Float64Param>(valve, ParamClass::HrcValveTempMax);
    m_tempHyst = dataPointOf<Float64Param>(valve, ParamClass::HrcValveTempHyst);
    m_inletTemp = dataPointOf<Data::Tree::Float64ProcessData>(
        coilNode(node, Paths::heatExchangerCoilsCoilInletTemp, coil), ParamClass::TempValue);

    // These connections end in the derived class's override. No position is computed here, because
    // a virtual call from this constructor would not reach the derived class; each derived
    // constructor therefore starts the first calculation itself.
    for (const auto *param : { &m_minPos, &m_maxPos, &m_tempMin, &m_tempMax, &m_tempHyst }) {
        if (*param)
            connect(param->get(), &Float64Param::contentChanged, this, &HrcControlStrategy::updateRawControlValvePos);
    }
    if (m_inletTemp) {
        connect(m_inletTemp.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &HrcControlStrategy::updateRawControlValvePos);
    }
}

HrcControlStrategy::~HrcControlStrategy() = default;

std::optional<Dimensionless> HrcControlStrategy::rawControlValvePos() const
{
    return quantityOf<Dimensionless>(m_rawControlValvePos);
}

void HrcControlStrategy::onValveConfigChanged()
{
    updateRawControlValvePos();
}

bool HrcControlStrategy::isInletTempInRange() const
{
    const auto inlet = celsiusValue(m_inletTemp.get());
    const auto min = celsiusValue(m_tempMin.get());
    const auto max = celsiusValue(m_tempMax.get());
    // A missing minimum leaves the window open below, while a missing maximum puts a known
    // temperature outside. With just a maximum of 60 °C, -5 °C is inside; with just a minimum of
    // 20 °C, 40 °C is outside.
    const bool aboveMin = !min || (inlet && *inlet >= *min);
    const bool belowMax = !inlet || (max && *inlet <= *max);
    return aboveMin && belowMax;
}

bool HrcControlStrategy::isInletTempInHystBand() const
{
    const auto hyst = kelvinValue(m_tempHyst.get());
    const auto max = celsiusValue(m_tempMax.get());
    const auto inlet = celsiusValue(m_inletTemp.get());
    // With a maximum of 60 °C and a hysteresis of 5 K the band runs from 55 to 60 °C, both
    // included. The range test cuts it off at the minimum when the hysteresis is wider than the
    // window. A hysteresis of zero leaves exactly 60 °C, a negative one nothing.
    return hyst && max && inlet && isInletTempInRange() && *inlet >= *max - *hyst;
}

std::optional<double> HrcControlStrategy::minPos() const
{
    return percentValue(m_minPos.get());
}

std::optional<double> HrcControlStrategy::maxPos() const
{
    return percentValue(m_maxPos.get());
}

void HrcControlStrategy::setRawControlValvePos(std::optional<double> position)
{
    // Two empty positions count as equal, so setting an empty one at the start signals nothing.
    // Numbers are compared exactly, without a tolerance.
    if (position == m_rawControlValvePos)
        return;
    // Stored before the signal, so a listener that calls rawControlValvePos() already gets the new
    // position.
    m_rawControlValvePos = position;
    emit rawControlValvePosChanged(quantityOf<Dimensionless>(position));
}

} // namespace Regl
