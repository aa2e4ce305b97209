/*
 * Ties the unit's commissioning state to data points and fills in defaults as the wizard moves on.
 * The constructor looks the data points up once and connects their change signals, so a write from
 * any side ends in the same slots, which recompute the combined done state or preset switches and
 * the fan drive. The wizard's checks store nothing: they ask the shared ConfigObserver, and
 * systemVariantChanged tells bindings to read them again. Fan settings go live to start-up copy in
 * presetFanConfig(), and the row limit or drive limit goes back in commitFanConfig().
 * commitStartupConfig() comes last, because set points and wiring depend on the coil count and
 * functions chosen before.
 */
#include "startup/SystemStartup.h"

#include "startup/StartupIoAssignment.h"
#include "startup/UnitRule.h"

#include "data/enum/FanCombination.h"
#include "data/enum/FanDriveType.h"
#include "data/enum/Language.h"
#include "data/enum/Refrigerant.h"
#include "data/enum/SystemVariant.h"
#include "data/evt/EventManager.h"
#include "data/fan/FanId.h"
#include "data/system/SystemInfo.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "menu/ConfigObserver.h"
#include "util/Logging.h"

namespace Data::System {

using Tree::ParamClass;
using PostProcess = Enum::StartupPostProcess;
using Variant = Enum::SystemVariant;
using Tree::UnitType;

namespace {

// Written to the set points of a pressure-controlled coil whatever its refrigerant, unlike the
// temperature presets, which depend on it.
constexpr double pressureSetpointPreset = 12.5; // bar

} // namespace

SystemStartup::SystemStartup(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
    const SystemInfo *systemInfo, QObject *parent)
    : QObject(parent)
    , TreeProcessor(std::move(node))
    , m_eventManager(eventManager)
    , m_systemInfo(systemInfo)
{
    using namespace Tree;
    // The constructor's parameter hides the accessor of the same name and has already been moved
    // into the base class, so the bound node must be fetched through this->. A lookup may leave a
    // member null, which is why the methods below test each data point before using it.
    const auto bound = this->node();
    m_startupDone = dataPointOf<BoolParam>(bound, ParamClass::StartupDone);
    m_startupPostProcess = dataPointOf<EnumParam>(bound, ParamClass::StartupPostProcess);
    m_startupReallyDone = dataPointOf<BoolProcessData>(bound, ParamClass::StartupReallyDone);
    m_motorManagementOn = dataPointOf<BoolParam>(bound, Paths::motorManagement(), ParamClass::MotorManagementOn);
    m_hydroPadOn = dataPointOf<BoolParam>(bound, Paths::hydroPad(), ParamClass::HydroPadOn);
    m_systemVariant = dataPointOf<EnumProcessData>(bound, Paths::system(), ParamClass::TavoSystemVariant);
    m_fanDriveType = dataPointOf<EnumParam>(bound, Paths::heatExchangerFans(), ParamClass::FanDriveType);
    // Must exist before the next two calls: connectDataPoints() connects to its signals, and
    // onSystemVariantChanged() reaches it through presetFanDriveType().
    m_configObserver = std::make_unique<Menu::ConfigObserver>(bound);

    // Connected before the first presets are written, so changes made by those presets already run
    // through the slots.
    connectDataPoints();
    onSystemVariantChanged();
    // An empty content also differs from true and counts as a start-up in progress. A unit that is
    // already done skips the slot, so building this object on it neither clears finished events
    // nor triggers StartupDone again.
    if (m_startupDone && m_startupDone->content() != true)
        onStartupDoneChanged(m_startupDone->content());
    // Needed for the unit that is done, where the slot above was skipped; otherwise the call finds
    // the value unchanged and returns.
    updateStartupReallyDone();
}

// Defaulted here and not in the header, because the unique_ptr can delete the ConfigObserver only
// where its full type is known.
SystemStartup::~SystemStartup() = default;

void SystemStartup::connectDataPoints()
{
    if (m_startupDone)
        connect(m_startupDone.get(), &Tree::BoolParam::contentChanged, this, &SystemStartup::onStartupDoneChanged);
    if (m_startupPostProcess) {
        connect(m_startupPostProcess.get(), &Tree::EnumParam::contentChanged, this,
            &SystemStartup::onStartupPostProcessChanged);
    }
    if (m_systemVariant) {
        connect(m_systemVariant.get(), &Tree::EnumProcessData::contentChanged, this,
            &SystemStartup::onSystemVariantChanged);
    }
    // The switch's signal is passed straight on as systemVariantChanged. The validity properties
    // have no stored value that could announce itself, so a new input to one of the checks needs a
    // connection here too.
    if (m_motorManagementOn)
        connect(m_motorManagementOn.get(), &Tree::BoolParam::contentChanged, this,
            &SystemStartup::systemVariantChanged);
    if (m_hydroPadOn)
        connect(m_hydroPadOn.get(), &Tree::BoolParam::contentChanged, this, &SystemStartup::systemVariantChanged);
    const Menu::ConfigObserver *observer = m_configObserver.get();
    connect(observer, &Menu::ConfigObserver::coilCountChanged, this, &SystemStartup::systemVariantChanged);
    connect(observer, &Menu::ConfigObserver::fanDriveTypeChanged, this, &SystemStartup::systemVariantChanged);
    connect(observer, &Menu::ConfigObserver::fanCountChanged, this, &SystemStartup::systemVariantChanged);
    // The fan count and drive type feed two signals: the one above refreshes the checks, this one
    // tells listeners that the fan preset may be out of date.
    connect(observer, &Menu::ConfigObserver::fanDriveTypeChanged, this, &SystemStartup::fanSetupChanged);
    connect(observer, &Menu::ConfigObserver::fanCountChanged, this, &SystemStartup::fanSetupChanged);
    connect(observer, &Menu::ConfigObserver::automaticPurgeEnabledChanged, this, &SystemStartup::systemVariantChanged);
}

bool SystemStartup::isDone() const
{
    return m_startupDone && m_startupDone->content().value_or(false);
}

// Writes the data point and nothing else; events, language and signals follow from contentChanged
// in onStartupDoneChanged().
void SystemStartup::setIsDone(bool done)
{
    if (m_startupDone)
        m_startupDone->setContent(done);
}

PostProcess::Id SystemStartup::startupPostProcess() const
{
    const auto content = m_startupPostProcess ? m_startupPostProcess->content() : std::nullopt;
    return static_cast<PostProcess::Id>(content.value_or(PostProcess::None));
}

void SystemStartup::setStartupPostProcess(PostProcess::Id postProcess)
{
    if (m_startupPostProcess)
        m_startupPostProcess->setContent(int(postProcess));
}

bool SystemStartup::startupReallyDone() const
{
    return m_startupReallyDone && m_startupReallyDone->content().value_or(false);
}

// Called after either input changes. With StartupDone true and a post-process pending the result
// is false; once the post-process goes back to None it becomes true.
void SystemStartup::updateStartupReallyDone()
{
    if (!m_startupReallyDone)
        return;
    const bool reallyDone = isDone() && startupPostProcess() == PostProcess::None;
    // Compares an optional with a bool: an empty content equals neither value, so the first result
    // is written even when it is false.
    if (m_startupReallyDone->content() == reallyDone)
        return;
    // Stored before the signal, so that a slot reading startupReallyDone() gets the new value.
    m_startupReallyDone->setContent(reallyDone);
    emit startupReallyDoneChanged();
}

void SystemStartup::onStartupDoneChanged(const std::optional<bool> &newContent)
{
    if (newContent == true) {
        qCDebug(logCategoryDataSystemStartup) << "Finishing start-up";
        if (m_eventManager) {
            // Clearing comes first, so the StartupDone event triggered next is not part of what is
            // cleared.
            m_eventManager->clearFinishedEvents();
            m_eventManager->triggerEvent(Evt::EventClass::StartupDone);
        }
        // The language the engineer chose on the wizard's first page stays.
        emit isDoneChanged(true);
    } else {
        qCDebug(logCategoryDataSystemStartup) << "Starting start-up";
        resetLanguage();
        emit isDoneChanged(false);
    }
    // Runs after isDoneChanged, so a directly connected slot of that signal is called before the
    // combined state is brought up to date.
    updateStartupReallyDone();
}

// The wizard starts in English, whatever language the unit was left in.
void SystemStartup::resetLanguage()
{
    const auto language = Tree::dataPointOf<Tree::EnumParam>(node(), Tree::Paths::locale(), ParamClass::Language);
    if (language)
        language->setContent(int(Enum::Language::English));
}

void SystemStartup::onStartupPostProcessChanged()
{
    emit startupPostProcessChanged();
    updateStartupReallyDone();
}

// Also runs each time this object is built, so for the five variants named below the two switches
// are set again then, whatever they held. Other variants leave both switches alone, and an empty
// variant leaves the fan drive alone as well.
void SystemStartup::onSystemVariantChanged()
{
    const auto variant = m_systemVariant ? m_systemVariant->content() : std::nullopt;
    if (!variant) {
        qCWarning(logCategoryDataSystemStartup) << "System variant not available!";
        return;
    }
    switch (*variant) {
    case Variant::PellXx1:
    case Variant::PellEc2:
    case Variant::PellAc1:
    case Variant::DrunLegacy:
        if (m_motorManagementOn)
            m_motorManagementOn->setContent(true);
        if (m_hydroPadOn)
            m_hydroPadOn->setContent(false);
        break;
    case Variant::Vosk1:
        if (m_motorManagementOn)
            m_motorManagementOn->setContent(false);
        if (m_hydroPadOn)
            m_hydroPadOn->setContent(true);
        break;
    default:
        break;
    }
    presetFanDriveType(*variant);
}

// A fresh unit starts with the drive its variant is built for; a drive already chosen that the
// unit may run stays.
void SystemStartup::presetFanDriveType(int variant)
{
    if (!m_fanDriveType || isDone() || !m_configObserver->isMotorManagementAvail() || effectiveFanDriveType())
        return;
    // PellAc1 and TrimbFDrive1 get AnalogFanDrive; any other variant, PellEc2 for example, gets
    // EcFan.
    const bool analog = variant == Variant::PellAc1 || variant == Variant::TrimbFDrive1;
    m_fanDriveType->setContent(int(analog ? Enum::FanDriveType::AnalogFanDrive : Enum::FanDriveType::EcFan));
}

// CurFanDriveType is published by the fan drive manager, which motor management builds after this
// object: until it is, the chosen type as that manager will take it.
std::optional<int> SystemStartup::effectiveFanDriveType() const
{
    if (const auto published = m_configObserver->fanDriveType())
        return published;
    // An empty result means no usable drive to presetFanDriveType(), which then writes its
    // default.
    if (!m_systemInfo || !m_fanDriveType)
        return std::nullopt;
    return m_systemInfo->availableFanDriveType(m_fanDriveType->content());
}

// Judges the active functions, not the variant number itself.
bool SystemStartup::systemVariantValid() const
{
    return m_configObserver->isHydroPadActive() || m_configObserver->isMotorManagementActive();
}

// With pad and motor management both active, two coils fail; with the pad alone and no purge, two
// coils pass.
bool SystemStartup::coilCountValid() const
{
    const bool padWithFans = m_configObserver->isHydroPadActive() && m_configObserver->isMotorManagementActive();
    if (padWithFans || m_configObserver->isAutomaticPurgeEnabled())
        return m_configObserver->coilCount() == 1;
    return true;
}

// Counts only the published type, not the fallback of effectiveFanDriveType(), so it stays false
// until a type is published.
bool SystemStartup::fanDriveTypeValid() const
{
    return m_configObserver->fanDriveType().has_value();
}

bool SystemStartup::fanCountValid() const
{
    return fanCountAccepted(m_configObserver->fanCount());
}

// With motor management and EC fans, 0 is refused and 1 accepted. With an analog drive, or without
// motor management, 0 passes too.
bool SystemStartup::fanCountAccepted(int count) const
{
    const bool fansCounted = m_configObserver->isMotorManagementActive() && !m_configObserver->isAnalogFanDriveType();
    return !fansCounted || count > 0;
}

QString SystemStartup::fanCountRefusal()
{
    return tr("The fan drive needs at least one fan.");
}

bool SystemStartup::automaticPurgeSetupValid() const
{
    return !m_configObserver->isAutomaticPurgeEnabled()
        || (!m_configObserver->isHydroPadActive() && m_configObserver->isMotorManagementActive());
}

bool SystemStartup::isMotorManagementActive() const
{
    return m_configObserver->isMotorManagementActive();
}

bool SystemStartup::isMotorManagementAvail() const
{
    return m_configObserver->isMotorManagementAvail();
}

bool SystemStartup::isHydroPadAvail() const
{
    return m_configObserver->isHydroPadAvail();
}

bool SystemStartup::isHydroPadActive() const
{
    return m_configObserver->isHydroPadActive();
}

bool SystemStartup::isAnalogFanDriveType() const
{
    return m_configObserver->isAnalogFanDriveType();
}

bool SystemStartup::isAutomaticPurgeEnabled() const
{
    return m_configObserver->isAutomaticPurgeEnabled();
}

SystemStartup::FanSetup SystemStartup::fanSetup() const
{
    return { m_configObserver->fanCount(), m_configObserver->fanDriveType() };
}

void SystemStartup::presetFanConfigForChangedFans()
{
    // An empty memory differs from any setup, so the first call always presets. Only the last
    // setup is remembered: going from 4 fans to 6 and back presets again at each step if asked
    // each time.
    if (m_fanConfigPresetFor != fanSetup())
        presetFanConfig();
}

void SystemStartup::presetFanConfig()
{
    // Remembered before the writes, so a call to presetFanConfigForChangedFans() that they might
    // set off finds the same setup and does nothing.
    m_fanConfigPresetFor = fanSetup();
    const bool ecFans = m_configObserver->isEcFanDriveType();
    presetStartupFanId(ecFans);
    presetStartupFanCombination(ecFans);
    presetStartupFanDriveCvMax();
}

void SystemStartup::presetStartupFanId(bool ecFans)
{
    using namespace Tree;
    const auto startupFanId = dataPointOf<Int64Param>(node(), Paths::heatExchangerFansStartup(), ParamClass::EcFanId);
    if (!startupFanId)
        return;
    if (!ecFans) {
        startupFanId->resetContent();
        return;
    }
    const auto configured = UnitRule::read(
        dataPointOf<Int64Param>(node(), Paths::heatExchangerFans(), ParamClass::EcFanId), UnitType::PlainNumber);
    // A configured id of 37 is copied. With none configured, a start-up id of 0 becomes
    // noFanChosen, while any other start-up content, say 12 or empty, stays.
    if (configured.value_or(0) > 0)
        UnitRule::write(startupFanId, *configured, UnitType::PlainNumber);
    else if (UnitRule::read(startupFanId, UnitType::PlainNumber) == 0)
        UnitRule::write(startupFanId, Fan::noFanChosen, UnitType::PlainNumber);
}

void SystemStartup::presetStartupFanCombination(bool ecFans)
{
    using namespace Tree;
    const auto startup = dataPointOf<EnumParam>(node(), Paths::heatExchangerFansStartup(), ParamClass::FanCombination);
    if (!startup)
        return;
    if (!ecFans) {
        startup->setContent(int(Enum::FanCombination::NoFanId));
        return;
    }
    const auto configured = dataPointOf<EnumParam>(node(), Paths::heatExchangerFans(), ParamClass::FanCombination);
    if (configured)
        startup->setContentFrom(*configured);
}

// Whatever the drive, so that a later switch to an analog drive starts from the live limit.
void SystemStartup::presetStartupFanDriveCvMax()
{
    using namespace Tree;
    // Group 0 stands for all groups here, since applyFanDriveCvMax() later gives them one common
    // value. If its limit cannot be read, the start-up copy keeps what it has.
    const auto groupLimit
        = UnitRule::read(dataPointOf<Float64Param>(node(), Paths::motorManagementFeaturesAnalogFanDriveForFanGroup(0),
                             ParamClass::FanDriveCvMax),
            UnitType::Percent);
    if (groupLimit) {
        UnitRule::write(dataPointOf<Float64Param>(node(), Paths::motorManagementFeaturesAnalogFanDriveStartup(),
                            ParamClass::FanDriveCvMax),
            *groupLimit, UnitType::Percent);
    }
}

// Branches on the published drive type; without one, nothing is written.
void SystemStartup::commitFanConfig()
{
    const auto type = m_configObserver->fanDriveType();
    if (!type) {
        qCDebug(logCategoryDataSystemStartup) << "Skipping fan config for invalid fan drive type.";
        return;
    }
    switch (*type) {
    case Enum::FanDriveType::EcFan:
    case Enum::FanDriveType::FrequencyDrive:
        limitFanRows();
        break;
    case Enum::FanDriveType::AnalogFanDrive:
        applyFanDriveCvMax();
        break;
    default:
        break;
    }
}

// An odd number of fans cannot be split into rows of equal length.
void SystemStartup::limitFanRows()
{
    using namespace Tree;
    const auto rowCount = dataPointOf<Int64Param>(node(), Paths::heatExchangerFans(), ParamClass::FanRowCount);
    // Five fans in two rows become one row; six fans in two rows stay. An empty row count reads as
    // 0 and is not written.
    if (UnitRule::read(rowCount, UnitType::Count).value_or(0) > 1 && m_configObserver->fanCount() % 2 == 1)
        UnitRule::write(rowCount, 1, UnitType::Count);
}

void SystemStartup::applyFanDriveCvMax()
{
    using namespace Tree;
    const auto startup = dataPointOf<Float64Param>(node(), Paths::motorManagementFeaturesAnalogFanDriveStartup(),
        ParamClass::FanDriveCvMax);
    qCDebug(logCategoryDataSystemStartup) << "Applying maximum fan drive control value to all fan groups";
    const auto bound = node();
    const auto analogDrive = bound ? bound->findNode(Paths::motorManagementFeaturesAnalogFanDrive()) : nullptr;
    if (!startup || !analogDrive)
        return;
    // One start-up value goes to every group that has the data point, replacing limits that
    // differed between groups.
    for (const auto &group : analogDrive->childrenOfClass(NodeClass::ForFanGroup)) {
        if (const auto limit = group->dataPoint<Float64Param>(ParamClass::FanDriveCvMax))
            limit->setContentFrom(*startup);
    }
}

void SystemStartup::commitHeatxConfig()
{
    presetHeatExchanger();
    // Emitted after the coil types are written, and also when there was nothing to write, so a
    // listener waiting for it is not left hanging.
    emit heatxConfigDone();
}

// Coils beyond the count keep their type, so a later larger count brings their own back.
void SystemStartup::presetHeatExchanger()
{
    using namespace Tree;
    const int coilCount = m_configObserver->coilCount();
    const auto firstType = dataPointOf<EnumParam>(node(), Paths::heatExchangerCoilsCoil(0), ParamClass::HeatExchanger);
    const auto bound = node();
    const auto coils = bound ? bound->getNode(Paths::heatExchangerCoils()) : nullptr;
    if (!firstType || !coils)
        return;
    for (const auto &coil : coils->childrenOfClass(NodeClass::Coil)) {
        // Coil 0 is the source and is skipped. With a count of 3, coils 1 and 2 are written and
        // coil 3 is left as it is.
        if (coil->subidx() < 1 || coil->subidx() >= coilCount)
            continue;
        if (const auto type = coil->dataPoint<EnumParam>(ParamClass::HeatExchanger)) {
            type->setContentFrom(*firstType);
            qCDebug(logCategoryDataSystemStartup) << Q_FUNC_INFO << *type;
        }
    }
}

void SystemStartup::commitStartupConfig()
{
    const bool motorManagement = m_configObserver->isMotorManagementActive();
    // The default wiring has inputs for two coils, or for one next to the pad's sensors.
    const int coilLimit = m_configObserver->isHydroPadActive() && motorManagement ? 1 : 2;
    // Checked before anything is written, so too many coils leave both set points and wiring
    // untouched. Two coils pass without the pad, but stop here when pad and motor management are
    // both active.
    if (m_configObserver->coilCount() > coilLimit) {
        qCDebug(logCategoryDataSystemStartup)
            << Q_FUNC_INFO << "No start-up preset available for coil count >" << coilLimit;
        return;
    }
    if (motorManagement)
        presetSetpoints();
    // Runs for a pad-only unit as well, which gets wiring but no set points. The temporary object
    // lasts until run() returns and refers to the observer owned here.
    StartupIoAssignment(node(), *m_configObserver).run();
}

void SystemStartup::presetSetpoints()
{
    // In slave operating mode the existing set points are kept.
    if (m_configObserver->isSlaveOperatingMode())
        return;
    for (int coil = 0; coil < m_configObserver->coilCount(); ++coil)
        presetCoilSetpoints(coil);
}

void SystemStartup::presetCoilSetpoints(int coil)
{
    using namespace Tree;
    const bool pressure = m_configObserver->isCoilMediumPressure(coil);
    const auto temperature = pressure ? std::nullopt : tempSetpointPreset(coil);
    // A coil whose medium is neither a pressure nor a temperature gets no preset. Past this line,
    // temperature holds a value whenever pressure is false, which the write in the loop relies on.
    if (!pressure && !temperature)
        return;
    const auto bound = node();
    const auto forCoil = bound ? bound->getNode(Paths::motorManagementRegulationForCoil(coil)) : nullptr;
    if (!forCoil)
        return;
    // Each set point of the coil gets the same value: 12.5 bar in PressSp for a pressure coil, or
    // 30 °C in TempSp for a dry cooler.
    for (const auto &setpoint : forCoil->childrenOfClass(NodeClass::Setpoint)) {
        const auto param = setpoint->dataPoint<Float64Param>(pressure ? ParamClass::PressSp : ParamClass::TempSp);
        if (!param)
            continue;
        if (pressure) {
            UnitRule::write(param, pressureSetpointPreset, UnitType::Bar);
            qCDebug(logCategoryDataSystemStartup) << Q_FUNC_INFO << "Setting PressSp for coil @" << coil << *param;
        } else {
            UnitRule::write(param, *temperature, UnitType::DegC);
            qCDebug(logCategoryDataSystemStartup) << Q_FUNC_INFO << "Setting TempSp for coil @" << coil << *param;
        }
    }
}

// In °C; none when the coil's medium is not a temperature.
std::optional<double> SystemStartup::tempSetpointPreset(int coil) const
{
    if (!m_configObserver->isCoilMediumTemperature(coil))
        return std::nullopt;
    // Tested before the refrigerant, so a dry cooler gets 30 °C whatever refrigerant is set for
    // the coil.
    if (m_configObserver->isCoilDryCooler(coil))
        return 30.0;
    // CO2 condenses at a lower temperature than the other refrigerants.
    return m_configObserver->coilRefrigerant(coil) == Enum::Refrigerant::R744 ? 25.0 : 40.0;
}

} // namespace Data::System
