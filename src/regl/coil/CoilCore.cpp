/*
 * Chooses and owns the strategy object that regulates one coil, and replaces it when one of the
 * three parameters behind the choice changes. configuration() reads the parameters with fallbacks,
 * createState() picks the class from them, and installState() stores the object and forwards its
 * signals. Changes that affect the tuning also write PID defaults before the replacement. The
 * public getters pass straight through to the current state.
 */
#include "regl/coil/CoilCore.h"

#include "data/enum/HeatExchanger.h"
#include "data/enum/MediumDimension.h"
#include "data/enum/OperatingMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "heatx/MediumDimensionCore.h"
#include "regl/blocks/PidParameters.h"
#include "regl/coil/CoilNode.h"
#include "regl/coil/PressAutoCoilState.h"
#include "regl/coil/SlaveCoilState.h"
#include "regl/coil/TempAutoCoilState.h"

namespace Regl {

namespace {

using Data::Tree::contentOf;
using Data::Tree::dataPointOf;
using Data::Tree::EnumParam;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Data::Enum::OperatingMode;

// The PID tuning that suits a coil until the operator tunes it.
struct CoilPidDefaults
{
    double gain;
    double integralTimeSeconds;
    double derivativeTimeSeconds;
};

CoilPidDefaults coilPidDefaults(int heatExchanger, int mediumDimension)
{
    // Pressure is tested first and so outranks the heat exchanger: a dry cooler with a pressure
    // medium would get gain 20 and 40 s, not 5 and 25 s.
    if (mediumDimension == Data::Enum::MediumDimension::Pressure)
        return { 20.0, 40.0, 0.0 };
    if (heatExchanger == Data::Enum::HeatExchanger::DryCooler)
        return { 5.0, 25.0, 0.0 };
    return { 10.0, 25.0, 0.0 };
}

} // namespace

CoilCore::CoilCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
{
    // The coil's own parameters lie under a different path than its regulation node; the shared
    // sub-index links the two.
    const auto coil = coilNode(node, Data::Tree::Paths::heatExchangerCoils(), NodeClass::Coil, nodeSubidx());
    m_heatExchanger = dataPointOf<EnumParam>(coil, ParamClass::HeatExchanger);
    m_refrigerant = dataPointOf<EnumParam>(coil, ParamClass::Refrigerant);
    // Read from the parent node, so the regulation nodes below one parent share the operating
    // mode.
    m_operatingMode = dataPointOf<EnumParam>(node ? node->parent() : nullptr, ParamClass::OperatingMode);
    // Built without applyPidDefaults(), so tuned values survive construction.
    installState(createState());
    if (m_heatExchanger)
        connect(m_heatExchanger.get(), &EnumParam::contentChanged, this, &CoilCore::onHeatExchangerChanged);
    if (m_refrigerant)
        connect(m_refrigerant.get(), &EnumParam::contentChanged, this, &CoilCore::onRefrigerantChanged);
    if (m_operatingMode)
        connect(m_operatingMode.get(), &EnumParam::contentChanged, this, &CoilCore::onOperatingModeChanged);
}

CoilCore::~CoilCore()
{
    // Reset in the body, so that the state's destructor runs while this object is still a complete
    // CoilCore.
    m_state.reset();
}

bool CoilCore::releaseActive() const
{
    return m_state->releaseActive();
}

bool CoilCore::fanLockActive() const
{
    return m_state->fanLockActive();
}

std::optional<double> CoilCore::fanCv() const
{
    return m_state->fanCv();
}

bool CoilCore::fanCvAwaited() const
{
    return m_state->fanCvAwaited();
}

void CoilCore::onHeatExchangerChanged()
{
    // The defaults go first, so that the new state is built on a tree that already holds them.
    applyPidDefaults();
    rebuildState();
}

void CoilCore::onRefrigerantChanged()
{
    // The refrigerant helps to decide the medium dimension, which in turn selects both the tuning
    // and the state class, so the same two steps are needed.
    onHeatExchangerChanged();
}

void CoilCore::onOperatingModeChanged()
{
    // The operating mode plays no part in coilPidDefaults(), so the tuning is left alone.
    rebuildState();
}

CoilCore::Configuration CoilCore::configuration() const
{
    const auto heatExchanger = contentOf(m_heatExchanger);
    // The fallbacks apply to the returned values only: mediumDimensionOf receives the heat
    // exchanger as read, possibly empty, and not the condenser that stands in for it.
    return { heatExchanger.value_or(Data::Enum::HeatExchanger::Condenser),
        HeatX::MediumDimensionCore::mediumDimensionOf(heatExchanger, contentOf(m_refrigerant)),
        contentOf(m_operatingMode).value_or(OperatingMode::AutoInternal) };
}

std::unique_ptr<CoilState> CoilCore::createState() const
{
    const auto [heatExchanger, mediumDimension, operatingMode] = configuration();
    switch (operatingMode) {
    case OperatingMode::AutoInternal:
    case OperatingMode::AutoExternalAnalog:
    case OperatingMode::AutoExternalBus:
        if (mediumDimension == Data::Enum::MediumDimension::Pressure)
            return std::make_unique<PressAutoCoilState>(node(), heatExchanger, mediumDimension, operatingMode);
        return std::make_unique<TempAutoCoilState>(node(), heatExchanger, mediumDimension, operatingMode);
    // A mode number outside the three automatic ones, known or not, ends up as a slave.
    default:
        return std::make_unique<SlaveCoilState>(node(), heatExchanger, mediumDimension, operatingMode);
    }
}

void CoilCore::installState(std::unique_ptr<CoilState> state)
{
    m_state = std::move(state);
    // Qt drops these connections when the state is deleted, so they have to be made anew for each
    // state.
    connect(m_state.get(), &CoilState::releaseActiveChanged, this, &CoilCore::releaseActiveChanged);
    connect(m_state.get(), &CoilState::fanLockActiveChanged, this, &CoilCore::fanLockActiveChanged);
}

void CoilCore::rebuildState()
{
    // The old state goes first: its release, fan lock and process value are rebuilt on the same
    // data points, and two of them must never write there at once.
    m_state.reset();
    installState(createState());
}

void CoilCore::applyPidDefaults()
{
    const auto [heatExchanger, mediumDimension, operatingMode] = configuration();
    Q_UNUSED(operatingMode)
    const auto defaults = coilPidDefaults(heatExchanger, mediumDimension);
    PidParameters::writeTuning(Data::Tree::childOf(node(), NodeClass::Pid), defaults.gain, defaults.integralTimeSeconds,
        defaults.derivativeTimeSeconds);
}

} // namespace Regl
