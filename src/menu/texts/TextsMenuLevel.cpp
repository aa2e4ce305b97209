/*
 * Gives menu levels their titles. getText() searches the table of families when a sub-index comes
 * with the level, then the plain texts, and at last falls back to the level's key in brackets.
 * getPageTitle() is given a position in any case and decides whether it belongs in the title: a
 * pump's page gets the coil in front, a level of a family is numbered, and other levels go
 * without. A level can thus have a family title and a plain one, and the presence of a sub-index
 * chooses between them.
 */
#include "menu/texts/TextsMenuLevel.h"

#include "menu/texts/TextLookup.h"
#include "util/Logging.h"

#include <QCoreApplication>
#include <QMetaEnum>

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace Menu::Texts {

namespace {

using Levels = Models::MenuLevel::Levels;

// Titles of one family of indexed levels; "%1" takes the sub-index plus one.
struct TextsMenuLevelFamily
{
    // Needs its "%1", since getText() puts the number in through arg().
    const char *title;
    // When false, the title is used as written and the translator is not asked.
    bool translated;
    // A view that does not own its values: they live in arrays tied to the lifetime of the static
    // table below. An entry built in a local variable must not be handed out.
    std::initializer_list<Levels> levels;
};

// Gives the first family that lists the level, so a second entry for the same level would not be
// reached. The pointer stays valid because the table is static; nullptr means that the level is
// not numbered.
const TextsMenuLevelFamily *textsMenuLevelFamily(Levels level)
{
    // QT_TRANSLATE_NOOP leaves the literal unchanged and marks it for extraction. Its context has
    // to be the one getText() translates in, and a title marked this way needs true beside it, or
    // it would be shown untranslated.
    static const TextsMenuLevelFamily families[] = {
        { QT_TRANSLATE_NOOP("TextsMenuLevel", "Coil #%1"), true,
            { Levels::Setpoints, Levels::ReadingsCoil, Levels::StatusForCoil, Levels::StatusHrcOperationForCoil,
                Levels::StatusHrcSystemForCoil, Levels::StatusBypassValveForCoil, Levels::StatusHrcValveForCoil,
                Levels::ServicePid, Levels::ConfigCoil, Levels::RegulationReleaseSignalForCoil,
                Levels::RegulationFanLockSignalForCoil, Levels::RegulationForCoil, Levels::RegulationSetpoint,
                Levels::RegulationMasterFanCv, Levels::SwitchSetpointControlSignalForCoil, Levels::FunctionsThreshold,
                Levels::FunctionsSpOffsetForCoil, Levels::ManualModeValveForCoil, Levels::FunctionsInverseRunForCoil,
                Levels::FunctionsCirculationPumpMonitorForCoil, Levels::DiagnosisForFlowControlForCoil,
                Levels::BypassValveForCoil, Levels::HrcOperationForCoil, Levels::HrcOperationHrcValveConfigForCoil,
                Levels::HrcSystemForCoil, Levels::HrcRequestControlSignalForCoil, Levels::AlarmCirculationPumpForCoil,
                Levels::StatusMonitorsForCoil, Levels::ConfigMonitorsForCoil, Levels::ServiceFreeCoolingForCoil,
                Levels::StatusFreeCoolingForCoil } },
        { QT_TRANSLATE_NOOP("TextsMenuLevel", "AI #%1"), true, { Levels::ReadingsAi, Levels::ServiceIoAnalogInputs } },
        { QT_TRANSLATE_NOOP("TextsMenuLevel", "AO #%1"), true, { Levels::ReadingsAo, Levels::ServiceIoAnalogOutputs } },
        { QT_TRANSLATE_NOOP("TextsMenuLevel", "DI #%1"), true, { Levels::ReadingsDi, Levels::ServiceIoDigitalInputs } },
        { QT_TRANSLATE_NOOP("TextsMenuLevel", "DO #%1"), true,
            { Levels::ReadingsDo, Levels::ServiceIoDigitalOutputs } },
        { QT_TRANSLATE_NOOP("TextsMenuLevel", "Fan #%1"), true,
            { Levels::ReadingsFan, Levels::ConfigEcFan, Levels::RegulationForFan, Levels::DiagnosisForFan,
                Levels::EcFanAlarms, Levels::EcFanWarnings, Levels::NoiseBalancerForFan } },
        { QT_TRANSLATE_NOOP("TextsMenuLevel", "Temperature sensor #%1"), true,
            { Levels::ReadingsTempSensor, Levels::ConfigTempSensor } },
        { QT_TRANSLATE_NOOP("TextsMenuLevel", "Pressure sensor #%1"), true,
            { Levels::ReadingsPressSensor, Levels::ConfigPressSensor } },
        { QT_TRANSLATE_NOOP("TextsMenuLevel", "Temperature setpoint signal #%1"), true,
            { Levels::ReadingsTempSpSignal, Levels::ConfigTempSpSignal } },
        { QT_TRANSLATE_NOOP("TextsMenuLevel", "Pressure setpoint signal #%1"), true,
            { Levels::ReadingsPressSpSignal, Levels::ConfigPressSpSignal } },
        { QT_TRANSLATE_NOOP("TextsMenuLevel", "Fan controlled value signal #%1"), true,
            { Levels::ReadingsFanCvSignal, Levels::ConfigFanCvSignal } },
        { QT_TRANSLATE_NOOP("TextsMenuLevel", "Temperature setpoint offset signal #%1"), true,
            { Levels::ReadingsTempSpOffsetSignal, Levels::ConfigTempSpOffsetSignal } },
        { QT_TRANSLATE_NOOP("TextsMenuLevel", "Pressure setpoint offset signal #%1"), true,
            { Levels::ReadingsPressSpOffsetSignal, Levels::ConfigPressSpOffsetSignal } },
        { QT_TRANSLATE_NOOP("TextsMenuLevel", "Humidity sensor #%1"), true,
            { Levels::ReadingsHumiditySensor, Levels::ConfigHumiditySensor } },
        { QT_TRANSLATE_NOOP("TextsMenuLevel", "Conductivity sensor #%1"), true,
            { Levels::ReadingsConductivitySensor, Levels::ConfigConductivitySensor } },
        { QT_TRANSLATE_NOOP("TextsMenuLevel", "Fan group #%1"), true,
            { Levels::ReadingsForFanGroup, Levels::StatusForFanGroup, Levels::RegulationForFanGroup,
                Levels::FunctionsLcmmForFanGroup, Levels::FunctionsMaintenanceRunForFanGroup,
                Levels::FunctionsAnalogFanDriveForFanGroup, Levels::NoiseBalancerForFanGroup } },
        { QT_TRANSLATE_NOOP("TextsMenuLevel", "Water section %1"), true,
            { Levels::ReadingsHydroPadSplitWettingSection, Levels::HydroPadSplitWettingSection } },
        // Device and port names, the same in every language.
        { "TXIO 08 #%1", false, { Levels::StatusTxio } },
        { "ETH%1", false, { Levels::StatusNetworkForEth, Levels::ServiceNetworkForEth } },
        { "ETH%1 IPv4", false, { Levels::StatusNetworkIp4ForEth, Levels::ServiceNetworkIp4ForEth } },
        { "ETH%1 IPv6", false, { Levels::StatusNetworkIp6ForEth, Levels::ServiceNetworkIp6ForEth } },
        // The manual settings of a port's family name both, as the family's page does.
        { QT_TRANSLATE_NOOP("TextsMenuLevel", "ETH%1 IPv4 manual"), true, { Levels::ServiceNetworkIp4ManualForEth } },
        { QT_TRANSLATE_NOOP("TextsMenuLevel", "ETH%1 IPv6 manual"), true, { Levels::ServiceNetworkIp6ManualForEth } },
        { "IO%1", false, { Levels::ReadingsForTxioUio1, Levels::ServiceIoForTxioUio1 } },
    };
    for (const auto &family : families) {
        if (std::find(family.levels.begin(), family.levels.end(), level) != family.levels.end())
            return &family;
    }
    return nullptr;
}

// The pages of one pump of a coil: two coils have pumps of the same names, so their titles carry
// the coil as the coil list names it. The pump data resets name it in their question.
bool namesCoilPump(Levels level)
{
    // The pump, 0 or 1, is part of the level itself, which leaves the sub-index free to stand for
    // the coil. getPageTitle() relies on this, so a level whose sub-index counts something else
    // does not belong here.
    static const Levels levels[] = { Levels::FunctionsCirculationPumpMonitorForCoilForCirculationPump0,
        Levels::FunctionsCirculationPumpMonitorForCoilForCirculationPump1,
        Levels::FunctionsCirculationPumpMonitorForCoilForCirculationPump0StartOperation,
        Levels::FunctionsCirculationPumpMonitorForCoilForCirculationPump1StartOperation,
        Levels::AlarmCirculationPumpForCoilForCirculationPump0, Levels::AlarmCirculationPumpForCoilForCirculationPump1,
        Levels::AlarmCirculationPumpControlSignalForCirculationPump0,
        Levels::AlarmCirculationPumpControlSignalForCirculationPump1 };
    return std::find(std::begin(levels), std::end(levels), level) != std::end(levels);
}

} // namespace

QString TextsMenuLevel::getText(Levels level, std::optional<int> subidx)
{
    QString suffix;
    if (subidx) {
        // Reached with a sub-index only: without one, a level of a family is looked up among the
        // plain texts like any other.
        if (const auto *family = textsMenuLevelFamily(level)) {
            const QString title = family->translated ? QCoreApplication::translate("TextsMenuLevel", family->title)
                                                     : QString::fromLatin1(family->title);
            // The number goes in after the translation, so each language can place it freely.
            // Sub-index 1 in the coil family fills "Coil #%1" with 2.
            return title.arg(*subidx + 1);
        }
        // Outside the families the raw sub-index is shown, without adding one: sub-index 1 gives
        // "@1".
        suffix = QLatin1Char('@') + QString::number(*subidx);
    }
    // The suffix is added after the lookup, as it is not part of the translated source text.
    if (const char *text = findSourceText(m_texts, level))
        return QCoreApplication::translate("TextsMenuLevel", text) + suffix;
    qCWarning(logCategoryMenuTexts) << "No text available for menu level" << level;
    // valueToKey() returns nullptr for a number that is no enumerator, hence the check below. For
    // a known key and sub-index 2 the result reads "[<key>@2]".
    const char *key = QMetaEnum::fromType<Levels>().valueToKey(int(level));
    return QLatin1Char('[') + QString::fromLatin1(key ? key : "") + suffix + QLatin1Char(']');
}

QString TextsMenuLevel::getPageTitle(Levels level, int subidx)
{
    // ConfigCoil is in the coil family, so sub-index 1 gives the title of the second coil. The
    // pump's own level is asked without the sub-index, or "@1" would be added to its title.
    if (namesCoilPump(level))
        return QStringLiteral("%1: %2").arg(getText(Levels::ConfigCoil, subidx), getText(level));
    // The family is checked first because getText() adds "@" and the sub-index to any level
    // outside the families, which a page title must not show.
    return textsMenuLevelFamily(level) ? getText(level, subidx) : getText(level);
}

} // namespace Menu::Texts
