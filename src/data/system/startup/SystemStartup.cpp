/*
 * Drives commissioning from values in the data tree. The constructor binds the data points and a
 * ConfigObserver, connects their signals and then applies the current contents once. Setters only
 * write to the tree; the reactions run when a data point reports contentChanged. The done flag and
 * the post-process together decide startupReallyDone, while the system variant presets motor
 * management, HydroPad and fan drive. The validity checks ask the observer at the moment of the
 * call.
 */
#include "data/system/startup/SystemStartup.h"

#include "data/enum/FanDriveType.h"
#include "data/enum/Language.h"
#include "data/enum/SystemVariant.h"
#include "data/evt/EventManager.h"
#include "data/tree/BoolParam.h"
#include "data/tree/BoolProcessData.h"
#include "data/tree/EnumParam.h"
#include "data/tree/EnumProcessData.h"
#include "data/tree/Node.h"
#include "data/tree/Paths.h"
#include "menu/ConfigObserver.h"
#include "util/Logging.h"

namespace Data::System {

using Tree::ParamClass;
using PostProcess = Enum::StartupPostProcess;
using Variant = Enum::SystemVariant;

SystemStartup::SystemStartup(
    std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager, QObject *parent)
    : QObject(parent)
    , TreeProcessor(std::move(node))
    , m_eventManager(eventManager)
{
    using namespace Tree;
    const auto bound = this->node();
    m_startupDone = dataPointOf<BoolParam>(bound, ParamClass::StartupDone);
    m_startupPostProcess = dataPointOf<EnumParam>(bound, ParamClass::StartupPostProcess);
    m_startupReallyDone = dataPointOf<BoolProcessData>(bound, ParamClass::StartupReallyDone);
    m_motorManagementOn = dataPointOf<BoolParam>(bound, Paths::motorManagement(), ParamClass::MotorManagementOn);
    m_hydroPadOn = dataPointOf<BoolParam>(bound, Paths::hydroPad(), ParamClass::HydroPadOn);
    m_systemVariant = dataPointOf<EnumProcessData>(bound, Paths::system(), ParamClass::TavoSystemVariant);
    m_fanDriveType = dataPointOf<EnumParam>(bound, Paths::heatExchangerFans(), ParamClass::FanDriveType);
    // Must exist before onSystemVariantChanged runs below, because presetFanDriveType dereferences
    // it.
    m_configObserver = std::make_unique<Menu::ConfigObserver>(bound);

    connectDataPoints();
    onSystemVariantChanged();
    // False and empty content both count as a start-up still to be done. A stored true is skipped,
    // so a restart neither triggers the StartupDone event again nor resets the language.
    if (m_startupDone && m_startupDone->content() != true)
        onStartupDoneChanged(m_startupDone->content());
    updateStartupReallyDone();
}

SystemStartup::~SystemStartup() = default;

// A data point can be missing from the tree, hence the null tests. Changes of motor management,
// HydroPad, coil count, fan drive and purge are all forwarded as the one signal
// systemVariantChanged.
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
    if (m_motorManagementOn)
        connect(m_motorManagementOn.get(), &Tree::BoolParam::contentChanged, this, &SystemStartup::systemVariantChanged);
    if (m_hydroPadOn)
        connect(m_hydroPadOn.get(), &Tree::BoolParam::contentChanged, this, &SystemStartup::systemVariantChanged);
    const Menu::ConfigObserver *observer = m_configObserver.get();
    connect(observer, &Menu::ConfigObserver::coilCountChanged, this, &SystemStartup::systemVariantChanged);
    connect(observer, &Menu::ConfigObserver::fanDriveTypeChanged, this, &SystemStartup::systemVariantChanged);
    connect(observer, &Menu::ConfigObserver::automaticPurgeEnabledChanged, this, &SystemStartup::systemVariantChanged);
}

bool SystemStartup::isDone() const
{
    return m_startupDone && m_startupDone->content().value_or(false);
}

void SystemStartup::setIsDone(bool done)
{
    // Emits nothing itself; isDoneChanged follows from onStartupDoneChanged once the data point
    // reports the change.
    if (m_startupDone)
        m_startupDone->setContent(done);
}

PostProcess::Id SystemStartup::startupPostProcess() const
{
    // A missing or empty value reads as None and so does not hold back startupReallyDone.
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

void SystemStartup::updateStartupReallyDone()
{
    if (!m_startupReallyDone)
        return;
    // Done with a post-process still pending gives false; when the post-process returns to None,
    // the result becomes true.
    const bool reallyDone = isDone() && startupPostProcess() == PostProcess::None;
    // Empty content differs from false as well, so the first false is written and announced too.
    if (m_startupReallyDone->content() == reallyDone)
        return;
    m_startupReallyDone->setContent(reallyDone);
    emit startupReallyDoneChanged();
}

void SystemStartup::onStartupDoneChanged(const std::optional<bool> &newContent)
{
    if (newContent == true) {
        qCDebug(logCategoryDataSystemStartup) << "Finishing start-up";
        if (m_eventManager) {
            // Old events are cleared first, so the clearing cannot touch the StartupDone event
            // triggered next.
            m_eventManager->clearFinishedEvents();
            m_eventManager->triggerEvent(Evt::EventClass::StartupDone);
        }
        // Comes before the signal, so that listeners already find the language reset.
        resetLanguage();
        emit isDoneChanged(true);
    } else {
        qCDebug(logCategoryDataSystemStartup) << "Starting start-up";
        resetLanguage();
        emit isDoneChanged(false);
    }
    // Runs last: startupReallyDoneChanged follows isDoneChanged.
    updateStartupReallyDone();
}

// The language chosen in the wizard lasts only while the wizard runs.
void SystemStartup::resetLanguage()
{
    const auto language
        = Tree::dataPointOf<Tree::EnumParam>(node(), Tree::Paths::locale(), ParamClass::Language);
    if (language)
        language->setContent(int(Enum::Language::English));
}

void SystemStartup::onStartupPostProcessChanged()
{
    emit startupPostProcessChanged();
    updateStartupReallyDone();
}

void SystemStartup::onSystemVariantChanged()
{
    const auto variant = m_systemVariant ? m_systemVariant->content() : std::nullopt;
    // Without a variant the switches and the fan drive keep their contents.
    if (!variant) {
        qCWarning(logCategoryDataSystemStartup) << "System variant not available!";
        return;
    }
    // The listed variants set the two switches as opposites: either motor management on and
    // HydroPad off, or the reverse.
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
    // Other variants leave both switches alone but still reach the fan preset; TrimbFDrive1 gets
    // its analog drive this way.
    default:
        break;
    }
    presetFanDriveType(*variant);
}

// A fresh unit starts with the drive its variant is built for.
void SystemStartup::presetFanDriveType(int variant)
{
    // An existing choice is kept, and nothing is preset once start-up is done or where motor
    // management is not available.
    if (!m_fanDriveType || isDone() || !m_configObserver->isMotorManagementAvail() || m_configObserver->fanDriveType())
        return;
    // PellAc1 gives AnalogFanDrive, PellEc2 gives EcFan, as does any variant not named here.
    const bool analog = variant == Variant::PellAc1 || variant == Variant::TrimbFDrive1;
    m_fanDriveType->setContent(int(analog ? Enum::FanDriveType::AnalogFanDrive : Enum::FanDriveType::EcFan));
}

bool SystemStartup::systemVariantValid() const
{
    // At least one of the two must be active; both together are accepted.
    return m_configObserver->isHydroPadActive() || m_configObserver->isMotorManagementActive();
}

bool SystemStartup::coilCountValid() const
{
    // HydroPad combined with motor management, or automatic purge, allows exactly one coil: a
    // count of 2 fails there but passes with HydroPad alone and purge off.
    const bool padWithFans = m_configObserver->isHydroPadActive() && m_configObserver->isMotorManagementActive();
    if (padWithFans || m_configObserver->isAutomaticPurgeEnabled())
        return m_configObserver->coilCount() == 1;
    return true;
}

bool SystemStartup::fanDriveTypeValid() const
{
    return m_configObserver->fanDriveType().has_value();
}

bool SystemStartup::automaticPurgeSetupValid() const
{
    // With purge off the setup passes whatever else is active; with purge on it needs motor
    // management active and HydroPad inactive.
    return !m_configObserver->isAutomaticPurgeEnabled()
        || (!m_configObserver->isHydroPadActive() && m_configObserver->isMotorManagementActive());
}

// Like the getters after it, answers from the observer that the checks above use, so both see the
// same state.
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

void SystemStartup::presetFanConfig()
{
}

void SystemStartup::commitFanConfig()
{
}

void SystemStartup::commitHeatxConfig()
{
    // Writes nothing to the tree; the signal is the whole effect.
    emit heatxConfigDone();
}

void SystemStartup::commitStartupConfig()
{
}

} // namespace Data::System
