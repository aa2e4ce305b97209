/*
 * Regulates a coil's continuous heat recovery on temperature. The base class publishes the
 * deviation and decides when to step or reset; this class supplies the controller behind those
 * calls and owns the source that fills the setpoint.
 */
#include "regl/hrc/HrcSetpointTempValue.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/sen/QuantityUnits.h"
#include "regl/coil/CoilNode.h"
#include "util/Logging.h"

namespace Regl {

using Data::Tree::dataPointOf;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;

// Both data points are read as temperatures; a null node gives the coil index -1.
HrcSetpointTempValue::HrcSetpointTempValue(std::shared_ptr<Data::Tree::Node> node, int setpointMode)
    : HrcSetpointStrategy(node, dataPointOf<Float64ProcessData>(node, ParamClass::CurHrcTempSp),
        dataPointOf<Float64ProcessData>(
            coilNode(node, Data::Tree::Paths::heatExchangerCoilsCoilHrcAdvancedControlTemp, node ? node->subidx() : -1),
            ParamClass::TempValue),
        Env::Sen::QuantityUnits::temperature())
    , m_pid(pidNode(), ParamClass::PidGain, ParamClass::PidTi, ParamClass::PidTd)
    , m_setpointSrc(node, setpointMode)
{
    // Comes last because taking the working direction ends in setPidInverse(), which needs m_pid
    // and this class's override, and because m_setpointSrc is then already set up.
    startLoop();
    qCDebug(logCategoryReglHrc) << "HRC temperature setpoint strategy created.";
}

HrcSetpointTempValue::~HrcSetpointTempValue()
{
    qCDebug(logCategoryReglHrc) << "HRC temperature setpoint strategy removed.";
}

void HrcSetpointTempValue::resetPid(Dimensionless resetValue)
{
    m_pid.controller().reset(resetValue);
}

std::optional<Dimensionless> HrcSetpointTempValue::pidStep()
{
    return m_pid.step(quantityOf<Temperature>(publishedDeviation()));
}

void HrcSetpointTempValue::setPidInverse(bool inverse)
{
    m_pid.controller().setInverse(inverse);
}

} // namespace Regl
