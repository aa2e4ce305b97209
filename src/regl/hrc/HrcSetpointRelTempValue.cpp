/*
 * Supplies the setpoint strategy with the coil's relative setpoint, its temperature spread and a
 * PID controller working on kelvin differences; the base class owns the timer, the hold logic and
 * the published deviation.
 */
#include "regl/hrc/HrcSetpointRelTempValue.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/sen/QuantityUnits.h"
#include "regl/coil/CoilNode.h"
#include "util/Logging.h"

namespace Regl {

using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;

HrcSetpointRelTempValue::HrcSetpointRelTempValue(std::shared_ptr<Data::Tree::Node> node)
    : HrcSetpointStrategy(node, dataPointOf<Data::Tree::Float64Param>(node, ParamClass::HrcRelTempSp),
        dataPointOf<Data::Tree::Float64ProcessData>(
            coilNode(node, Data::Tree::Paths::heatExchangerCoilsCoilSpreadInletTempHrcAdvancedControlTemp,
                node ? node->subidx() : -1),
            ParamClass::RelTempValue),
        Env::Sen::QuantityUnits::temperatureDifference())
    , m_pid(pidNode(), ParamClass::PidGain, ParamClass::PidTi, ParamClass::PidTd)
{
    // Must stay in this constructor: it calls the virtual setPidInverse(), which reaches m_pid
    // only after the base class and m_pid are constructed.
    startLoop();
    qCDebug(logCategoryReglHrc) << "HRC relative temperature setpoint strategy created.";
}

HrcSetpointRelTempValue::~HrcSetpointRelTempValue()
{
    qCDebug(logCategoryReglHrc) << "HRC relative temperature setpoint strategy removed.";
}

void HrcSetpointRelTempValue::resetPid(Dimensionless resetValue)
{
    m_pid.controller().reset(resetValue);
}

// Works on the deviation read back from the data tree, not on a fresh difference of setpoint and
// spread.
std::optional<Dimensionless> HrcSetpointRelTempValue::pidStep()
{
    return m_pid.step(quantityOf<TemperatureDifference>(publishedDeviation()));
}

void HrcSetpointRelTempValue::setPidInverse(bool inverse)
{
    m_pid.controller().setInverse(inverse);
}

} // namespace Regl
