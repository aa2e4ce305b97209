#include "regl/flow/FlowControl.h"

#include "data/DataStore.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "regl/flow/BypassValveCore.h"
#include "regl/freecooling/FreeCoolingCore.h"
#include "regl/freecooling/FreeCoolingOperationActiveCore.h"
#include "regl/freecooling/FreeCoolingValveEmcyCore.h"
#include "regl/hrc/HrcDiagnosisCore.h"
#include "regl/hrc/HrcOperationCore.h"
#include "regl/pump/CirculationPumpCore.h"
#include "util/Logging.h"

#include <algorithm>

namespace Regl {

namespace {

using Data::Tree::BoolProcessData;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

template<typename Core>
void clearFlowControlCores(std::vector<std::unique_ptr<Core>> &cores, std::size_t room)
{
    // One by one in list order, as the cores' own teardown expects.
    for (auto &core : cores)
        core.reset();
    cores.clear();
    cores.reserve(room);
}

template<typename Core>
void stepFlowControlCores(const std::vector<std::unique_ptr<Core>> &cores)
{
    for (const auto &core : cores)
        core->process();
}

// The emergency flag of each valve type on its emergency node.
struct FlowControlEmcyFlag
{
    NodeClass::Id nodeClass;
    ParamClass::Id flag;
};
constexpr FlowControlEmcyFlag flowControlEmcyFlags[] = {
    { NodeClass::ForBypassValve, ParamClass::BypassValveEmcyAlarmActive },
    { NodeClass::ForHrcValve, ParamClass::HrcValveEmcyAlarmActive },
    { NodeClass::ForFreeCoolingValve, ParamClass::FreeCoolingValveEmcyAlarmActive },
};

} // namespace

FlowControl::FlowControl(Data::DataStore *dataStore, FlowControlCoreFactory factory)
    : TreeProcessor(dataStore->rootNode())
    , m_dataStore(dataStore)
    , m_factory(std::move(factory))
{
    const auto root = node();
    using Data::Tree::dataPointOf;
    m_manualModeActive
        = dataPointOf<BoolProcessData>(root, Paths::motorManagementFeaturesManualMode(), ParamClass::ManualModeActive);
    m_startupReallyDone = dataPointOf<BoolProcessData>(root, Paths::system(), ParamClass::StartupReallyDone);
    m_coilCount = dataPointOf<Data::Tree::Int64Param>(root, Paths::heatExchangerCoils(), ParamClass::CoilCount);
    m_oneCirculationPumpWarningActive = dataPointOf<BoolProcessData>(root, Paths::motorManagementFeaturesDiagnosis(),
        ParamClass::OneCirculationPumpWarningActive);
    m_oneValveEmcyAlarmActive = dataPointOf<BoolProcessData>(root, Paths::flowControlFeaturesDiagnosis(),
        ParamClass::OneValveEmcyAlarmActive);

    rebuildCores();

    // The cores read both flags in their step; a change is stepped at once and announced to the
    // cores that follow it by signal.
    if (m_manualModeActive) {
        connect(m_manualModeActive.get(), &BoolProcessData::contentChanged, this, [this] {
            process();
            emit manualModeChanged(manualModeActive());
        });
    }
    if (m_startupReallyDone) {
        connect(m_startupReallyDone.get(), &BoolProcessData::contentChanged, this, [this] {
            process();
            emit startupChanged(startupActive());
        });
    }
    if (m_coilCount)
        connect(m_coilCount.get(), &Data::Tree::Int64Param::contentChanged, this, &FlowControl::onCoilCountChanged);
}

// Free cooling first: it follows the other cores' outputs.
FlowControl::~FlowControl()
{
    m_operationActiveCore.reset();
    clearFlowControlCores(m_freeCoolingValveEmcyCores, 0);
    clearFlowControlCores(m_freeCoolingCores, 0);
    clearFlowControlCores(m_circulationPumpCores, 0);
    clearFlowControlCores(m_hrcDiagnosisCores, 0);
    clearFlowControlCores(m_bypassValveCores, 0);
    clearFlowControlCores(m_hrcOperationCores, 0);
}

void FlowControl::process()
{
    stepFlowControlCores(m_hrcOperationCores);
    stepFlowControlCores(m_bypassValveCores);
    stepFlowControlCores(m_hrcDiagnosisCores);
    stepFlowControlCores(m_circulationPumpCores);
    if (m_oneCirculationPumpWarningActive)
        m_oneCirculationPumpWarningActive->setContent(anyPumpAlarm());
}

bool FlowControl::anyPumpAlarm() const
{
    return std::any_of(m_circulationPumpCores.begin(), m_circulationPumpCores.end(),
        [](const auto &core) { return core->alarmPumpActive(); });
}

void FlowControl::onCoilCountChanged()
{
    rebuildCores();
}

void FlowControl::rebuildCores()
{
    const int coils = servedCoilCount();
    const auto room = std::size_t(coils);
    clearFlowControlCores(m_bypassValveCores, room);
    clearFlowControlCores(m_hrcOperationCores, room);
    clearFlowControlCores(m_hrcDiagnosisCores, room);
    clearFlowControlCores(m_circulationPumpCores, 2 * room);
    clearFlowControlCores(m_freeCoolingCores, room);
    clearFlowControlCores(m_freeCoolingValveEmcyCores, room);
    // The old operation message goes first: it empties the message, which the new one computes
    // at once from the coils' flags.
    m_operationActiveCore.reset();
    m_operationActiveCore = m_factory.operationActive(coils, node()->getNode(Paths::flowControlFeaturesDiagnosis()));
    for (int coil = 0; coil < coils; ++coil)
        buildCoil(coil);
}

void FlowControl::buildCoil(int coil)
{
    const auto root = node();
    const auto at = [&](const Data::Tree::PurePath &path) { return root->getNode(path); };
    m_hrcDiagnosisCores.push_back(m_factory.hrcDiagnosis(at(Paths::flowControlFeaturesDiagnosisForCoil(coil))));
    m_hrcOperationCores.push_back(
        m_factory.hrcOperation(this, at(Paths::flowControlRegulationHrcOperationForCoil(coil))));
    m_bypassValveCores.push_back(m_factory.bypassValve(this, at(Paths::flowControlRegulationForBypassValve(coil))));
    for (int pump = 0; pump < 2; ++pump) {
        m_circulationPumpCores.push_back(m_factory.circulationPump(
            at(Paths::motorManagementFeaturesAlarmCirculationPumpForCoilForCirculationPump(coil, pump)), m_dataStore,
            coil, pump));
    }
    m_freeCoolingCores.push_back(m_factory.freeCooling(this, at(Paths::flowControlRegulationFreeCoolingForCoil(coil))));
    m_freeCoolingValveEmcyCores.push_back(
        m_factory.freeCoolingValveEmcy(this, at(Paths::flowControlFeaturesEmcyOperationForFreeCoolingValve(coil))));

    connect(m_bypassValveCores.back().get(), &BypassValveCore::emcyAlarmActiveChanged, this,
        &FlowControl::updateOneValveEmcyAlarmActive);
    connect(m_hrcOperationCores.back().get(), &HrcOperationCore::hrcValveEmcyAlarmActiveChanged, this,
        &FlowControl::updateOneValveEmcyAlarmActive);
    connect(m_freeCoolingValveEmcyCores.back().get(), &FreeCoolingValveEmcyCore::emcyAlarmActiveChanged, this,
        &FlowControl::updateOneValveEmcyAlarmActive);
}

void FlowControl::updateOneValveEmcyAlarmActive()
{
    if (m_oneValveEmcyAlarmActive)
        m_oneValveEmcyAlarmActive->setContent(anyValveEmcyAlarm());
}

// Every valve node counts, not only those of the present coils.
bool FlowControl::anyValveEmcyAlarm() const
{
    const auto emcyOperation = node()->getNode(Paths::flowControlFeaturesEmcyOperation());
    if (!emcyOperation)
        return false;
    for (const auto &[nodeClass, flag] : flowControlEmcyFlags) {
        for (const auto &child : emcyOperation->children()) {
            if (child.second->nodeClassId() == nodeClass
                && Data::Tree::contentOf(child.second->dataPoint<BoolProcessData>(flag)).value_or(false))
                return true;
        }
    }
    return false;
}

int FlowControl::servedCoilCount() const
{
    const qint64 count = Data::Tree::contentOf(m_coilCount).value_or(0);
    if (count > Paths::coilCount) {
        qCWarning(logCategoryReglFreeCooling).nospace()
            << "CoilCount " << count << " is beyond the path catalogue; flow control serves " << Paths::coilCount
            << " coils";
    }
    return int(std::clamp<qint64>(count, 0, Paths::coilCount));
}

bool FlowControl::manualModeActive() const
{
    return Data::Tree::contentOf(m_manualModeActive).value_or(false);
}

bool FlowControl::startupActive() const
{
    return Data::Tree::contentOf(m_startupReallyDone) == std::optional(false);
}

Data::Evt::EventManager *FlowControl::eventManager() const
{
    return m_dataStore->eventManager();
}

} // namespace Regl
