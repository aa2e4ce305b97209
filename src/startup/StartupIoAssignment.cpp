/*
 * Presets sensor counts and the links between inputs, sensors, outputs and their users from the
 * plant's configuration. The channel rules are data: tables whose rows name a channel, a condition
 * on the plant and the node to link, searched in order so that the first matching row wins. run()
 * works through five steps, and each step builds a fresh Plant to ask its questions. An analog
 * input reaches its user through a sensor node, while digital inputs and outputs are linked
 * directly.
 */
#include "startup/StartupIoAssignment.h"

#include "data/enum/AnalogInputProfile.h"
#include "data/enum/OperatingMode.h"
#include "data/enum/Refrigerant.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/param/NodeParam.h"
#include "menu/ConfigObserver.h"
#include "startup/UnitRule.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace Data::System {

using Tree::NodeClass;
using Tree::ParamClass;
using Tree::PurePath;
using Tree::UnitType;
using Profile = Enum::AnalogInputProfile;
using Mode = Enum::OperatingMode;
namespace Paths = Tree::Paths;

namespace {

// The plant questions of the rule tables, in the tables' own words.
class Plant
{
public:
    explicit Plant(const Menu::ConfigObserver &observer)
        : o(observer)
    {
    }
    bool mm() const { return o.isMotorManagementActive(); }
    bool pad() const { return o.isHydroPadActive(); }
    bool purge() const { return o.isAutomaticPurgeEnabled(); }
    bool analog() const { return o.isAnalogFanDriveType(); }
    bool autoMode() const { return o.isAutoOperatingMode(); }
    bool mode(Mode::Id mode) const { return o.operatingMode() == int(mode); }
    int n() const { return o.coilCount(); }
    bool cond(int coil) const { return o.isCoilCondenser(coil); }
    bool dry(int coil) const { return o.isCoilDryCooler(coil); }
    bool temp(int coil) const { return o.isCoilMediumTemperature(coil); }
    bool press(int coil) const { return o.isCoilMediumPressure(coil); }
    bool r744(int coil) const { return o.coilRefrigerant(coil) == int(Enum::Refrigerant::R744); }

private:
    // Held by reference, with each question passed on anew and nothing cached, so a Plant must not
    // outlive its observer.
    const Menu::ConfigObserver &o;
};

using Condition = bool (*)(const Plant &);
using IndexedPath = const PurePath &(*)(int);

// A catalogue path with its indices bound, so that a table row names its node as the catalogue does.
class PathRef
{
public:
    using Plain = const PurePath &(*)();
    using TwoIndexed = const PurePath &(*)(int, int);

    // Being implicit, the constructors let a table row give a bare path function for a fixed node
    // or a braced list such as { path, 0 } for an indexed one.
    PathRef(Plain path)
        : m_plain(path)
    {
    }
    PathRef(IndexedPath path, int i)
        : m_indexed(path)
        , m_i(i)
    {
    }
    PathRef(TwoIndexed path, int i, int j)
        : m_twoIndexed(path)
        , m_i(i)
        , m_j(j)
    {
    }
    const PurePath &operator()() const
    {
        if (m_plain)
            return m_plain();
        return m_indexed ? m_indexed(m_i) : m_twoIndexed(m_i, m_j);
    }
    // The same indexed path for another first index (a row that applies to every coil).
    const PurePath &at(int i) const { return m_indexed(i); }

private:
    // Each constructor sets exactly one of the three pointers. at() uses m_indexed without a
    // check, so it may be called only on a PathRef built from a one-index path.
    Plain m_plain = nullptr;
    IndexedPath m_indexed = nullptr;
    TwoIndexed m_twoIndexed = nullptr;
    int m_i = 0;
    int m_j = 0;
};

// Used by rows without a condition of their own; among input rows, such a row hides any later row
// of its input and rule set.
bool always(const Plant &)
{
    return true;
}

// Inputs 0 and 1 serve motor management only; with the pad, inputs 2 to 4 carry its sensors.
enum class RuleSet { None, MotorManagement, Pad };

// With pad and motor management, inputs 0 and 1 use MotorManagement and inputs 2 to 4 use Pad.
// With the pad alone, inputs 0 and 1 get None, which no table row carries, so they stay without a
// rule. Analog and digital inputs share this choice.
RuleSet ruleSetFor(int input, const Plant &plant)
{
    if (input >= 2 && plant.pad())
        return RuleSet::Pad;
    return plant.mm() ? RuleSet::MotorManagement : RuleSet::None;
}

// The formulas and analogInputRules describe the same sensors, so a new row there may need its
// count raised here.
struct SensorCountRule
{
    ParamClass::Id count;
    long long (*value)(const Plant &);
};

const SensorCountRule sensorCountRules[] = {
    { ParamClass::TempSensorCount,
        [](const Plant &p) -> long long {
            // Automatic mode, the pad and two coils, the first a dry cooler, give 1 + 2 = 3; the
            // pad alone gives 1.
            return (p.pad() ? 1 : 0) + (p.mm() && p.dry(0) && p.autoMode() ? p.n() : 0);
        } },
    { ParamClass::PressSensorCount,
        [](const Plant &p) -> long long { return p.mm() && p.cond(0) && p.autoMode() ? p.n() : 0; } },
    { ParamClass::FanCvSignalCount,
        [](const Plant &p) -> long long {
            // The two terms exclude each other through mm(): the pad's own signal counts only when
            // motor management is off.
            return (p.pad() && !p.mm() ? 1 : 0) + (p.mm() && p.mode(Mode::SlaveExternalAnalog) ? p.n() : 0);
        } },
    { ParamClass::TempSpSignalCount,
        [](const Plant &p) -> long long { return p.mm() && p.mode(Mode::AutoExternalAnalog) ? p.n() : 0; } },
    { ParamClass::PressSpSignalCount,
        [](const Plant &p) -> long long {
            // One condenser is enough to count a signal for each coil, because signals are
            // numbered by coil: the table gives coil 1 signal 1, which needs a count of 2.
            bool anyCondenser = false;
            for (int coil = 0; coil < p.n(); ++coil)
                anyCondenser = anyCondenser || p.cond(coil);
            return p.mm() && p.mode(Mode::AutoExternalAnalog) && anyCondenser ? p.n() : 0;
        } },
    { ParamClass::HumiditySensorCount, [](const Plant &p) -> long long { return p.pad() ? 1 : 0; } },
    { ParamClass::ConductivitySensorCount, [](const Plant &p) -> long long { return p.mm() && p.purge() ? 1 : 0; } },
};

// The pad's ambient temperature sensor follows the coils' outlet sensors when those exist.
constexpr int ambientTempSensor = -1;

// One row stands for two links: the sensor node takes the input as its AnalogInputSrc, and the
// target takes the sensor in its source parameter. The profile goes to the input and also decides
// a temperature sensor's range.
struct AnalogInputRule
{
    int input;
    RuleSet set;
    Condition applies;
    IndexedPath sensor;
    int sensorIndex;
    Profile::Id profile;
    PathRef target;
    ParamClass::Id source;
};

// Input 4 asks for two coils like inputs 2 and 3: a single coil's unused second coil node may still
// say dry cooler from an earlier setting, and its outlet sensor would never be counted.
const AnalogInputRule analogInputRules[] = {
    { 0, RuleSet::MotorManagement, [](const Plant &p) { return p.autoMode() && p.cond(0); },
        Paths::envSensorsPressSensor, 0, Profile::Current_4_20mA, { Paths::heatExchangerCoilsCoilRefrigPress, 0 },
        ParamClass::PressSrc },
    { 0, RuleSet::MotorManagement, [](const Plant &p) { return p.autoMode() && p.dry(0) && p.pad(); },
        Paths::envSensorsTempSensor, 0, Profile::ResistanceThermometer, { Paths::heatExchangerCoilsCoilOutletTemp, 0 },
        ParamClass::TempSrc },
    { 1, RuleSet::MotorManagement, [](const Plant &p) { return p.mode(Mode::AutoExternalAnalog) && p.temp(0); },
        Paths::envSensorsTempSpSignal, 0, Profile::Voltage_0_10V,
        { Paths::motorManagementRegulationForCoilSetpoint, 0, 0 }, ParamClass::TempSpSrc },
    { 1, RuleSet::MotorManagement, [](const Plant &p) { return p.mode(Mode::AutoExternalAnalog) && !p.temp(0); },
        Paths::envSensorsPressSpSignal, 0, Profile::Voltage_0_10V,
        { Paths::motorManagementRegulationForCoilSetpoint, 0, 0 }, ParamClass::PressSpSrc },
    { 1, RuleSet::MotorManagement, [](const Plant &p) { return p.mode(Mode::SlaveExternalAnalog); },
        Paths::envSensorsFanCvSignal, 0, Profile::Voltage_0_10V,
        { Paths::motorManagementRegulationForCoilMasterFanCv, 0 }, ParamClass::FanCvSrc },
    { 2, RuleSet::MotorManagement, [](const Plant &p) { return p.autoMode() && p.dry(0) && !p.pad(); },
        Paths::envSensorsTempSensor, 0, Profile::ResistanceThermometer, { Paths::heatExchangerCoilsCoilOutletTemp, 0 },
        ParamClass::TempSrc },
    { 2, RuleSet::MotorManagement, [](const Plant &p) { return p.autoMode() && p.cond(1) && p.n() == 2; },
        Paths::envSensorsPressSensor, 1, Profile::Current_4_20mA, { Paths::heatExchangerCoilsCoilRefrigPress, 1 },
        ParamClass::PressSrc },
    { 3, RuleSet::MotorManagement,
        [](const Plant &p) { return p.n() == 2 && p.mode(Mode::AutoExternalAnalog) && p.temp(1); },
        Paths::envSensorsTempSpSignal, 1, Profile::Voltage_0_10V,
        { Paths::motorManagementRegulationForCoilSetpoint, 1, 0 }, ParamClass::TempSpSrc },
    { 3, RuleSet::MotorManagement,
        [](const Plant &p) { return p.n() == 2 && p.mode(Mode::AutoExternalAnalog) && !p.temp(1); },
        Paths::envSensorsPressSpSignal, 1, Profile::Voltage_0_10V,
        { Paths::motorManagementRegulationForCoilSetpoint, 1, 0 }, ParamClass::PressSpSrc },
    { 3, RuleSet::MotorManagement, [](const Plant &p) { return p.n() == 2 && p.mode(Mode::SlaveExternalAnalog); },
        Paths::envSensorsFanCvSignal, 1, Profile::Voltage_0_10V,
        { Paths::motorManagementRegulationForCoilMasterFanCv, 1 }, ParamClass::FanCvSrc },
    { 3, RuleSet::MotorManagement, [](const Plant &p) { return p.n() == 1 && p.purge(); },
        Paths::envSensorsConductivitySensor, 0, Profile::Current_4_20mA, Paths::heatExchangerBasinConductivity,
        ParamClass::ConductivitySrc },
    { 4, RuleSet::MotorManagement, [](const Plant &p) { return p.autoMode() && p.dry(1) && p.n() == 2; },
        Paths::envSensorsTempSensor, 1, Profile::ResistanceThermometer, { Paths::heatExchangerCoilsCoilOutletTemp, 1 },
        ParamClass::TempSrc },
    { 2, RuleSet::Pad, always, Paths::envSensorsHumiditySensor, 0, Profile::Current_4_20mA,
        Paths::heatExchangerAmbientHumidity, ParamClass::HumiditySrc },
    { 3, RuleSet::Pad, [](const Plant &p) { return !p.mm(); }, Paths::envSensorsFanCvSignal, 0, Profile::Voltage_0_10V,
        Paths::hydroPadRegulation, ParamClass::PadFanCvSrc },
    { 4, RuleSet::Pad, always, Paths::envSensorsTempSensor, ambientTempSensor, Profile::Current_4_20mA,
        Paths::heatExchangerAmbientTemp, ParamClass::TempSrc },
};

// A row without a condition's match leaves the output without a source.
struct OutputRule
{
    int output;
    Condition applies;
    PathRef source;
};

// The two rows for output 0 exclude each other through analog(), so their order does not matter;
// without motor management neither holds and the output loses its source.
const OutputRule analogOutputRules[] = {
    { 0, [](const Plant &p) { return p.mm() && p.analog(); },
        { Paths::motorManagementFeaturesAnalogFanDriveForFanGroupFanDriveCv, 0 } },
    { 0, [](const Plant &p) { return p.mm() && !p.analog(); },
        { Paths::motorManagementRegulationForFanGroupFanCv, 0 } },
    { 1, [](const Plant &p) { return p.pad(); }, Paths::hydroPadRegulationPadWettingValvePadWettingValveCv },
};

// For outputs 3 and 4 the order matters: with pad and motor management both on, the pad's rows
// come first, and the threshold and purge valve rows serve only plants without the pad.
const OutputRule digitalOutputRules[] = {
    { 0, always, Paths::motorManagementFeaturesDiagnosisAllReglAlarmActive },
    { 1, always, Paths::motorManagementFeaturesDiagnosisAllReglWarningActive },
    { 2, [](const Plant &p) { return p.mm(); }, Paths::motorManagementFeaturesDiagnosisMotorReglOperationActive },
    { 3, [](const Plant &p) { return p.pad(); }, Paths::hydroPadFeaturesDiagnosisHydroReglOperationActive },
    { 3, [](const Plant &p) { return p.mm(); }, { Paths::motorManagementFeaturesThresholdForCoilThresholdActive, 0 } },
    { 4, [](const Plant &p) { return p.pad(); }, Paths::hydroPadRegulationPadDrainValveClose },
    { 4, [](const Plant &p) { return p.mm() && p.purge(); }, Paths::automaticPurgeRegulationPurgeValveOpen },
};

// The target takes the input directly, through DigitalInputSrc for a contact or ImpulseSrc for a
// water meter. everyCoil needs a target with one index, because the coil is filled in through
// PathRef::at().
struct DigitalInputRule
{
    int input;
    RuleSet set;
    Condition applies;
    PathRef target;
    ParamClass::Id source;
    // The target's first index runs over the coils 0 to n - 1.
    bool everyCoil;
};

// Within an input, special rows stand above general ones. An analog fan drive without purge or pad
// uses input 3 for the drive alarm and input 4 for the fan alarm. With purge, the water meter
// takes input 3, the drive alarm moves to input 4 and the fan alarm has no input. With the pad but
// no purge, inputs 2 to 4 belong to the pad, so the drive alarm moves to input 1, ahead of the
// night setback contact.
const DigitalInputRule digitalInputRules[] = {
    { 0, RuleSet::MotorManagement, always, { Paths::motorManagementRegulationForCoilReleaseSwitchRelease, 0 },
        ParamClass::DigitalInputSrc, true },
    { 1, RuleSet::MotorManagement, [](const Plant &p) { return p.purge(); },
        Paths::automaticPurgeRegulationPurgeReleaseSwitchPurgeRelease, ParamClass::DigitalInputSrc, false },
    { 1, RuleSet::MotorManagement, [](const Plant &p) { return p.analog() && p.pad(); },
        Paths::motorManagementFeaturesAnalogFanDriveStartExtFanDriveAlarm, ParamClass::DigitalInputSrc, false },
    { 1, RuleSet::MotorManagement, always, Paths::motorManagementFeaturesNightSetbackStartNightSetback,
        ParamClass::DigitalInputSrc, false },
    { 2, RuleSet::MotorManagement, [](const Plant &p) { return p.purge(); },
        Paths::automaticPurgeFeaturesPurgeExtDrainSwitchPurgeExtDrain, ParamClass::DigitalInputSrc, false },
    { 2, RuleSet::MotorManagement, always, { Paths::motorManagementRegulationForCoilSetpoint1SwitchSetpoint, 0 },
        ParamClass::DigitalInputSrc, true },
    { 3, RuleSet::MotorManagement, [](const Plant &p) { return p.purge(); }, Paths::heatExchangerBasinInletWaterMeter,
        ParamClass::ImpulseSrc, false },
    { 3, RuleSet::MotorManagement, [](const Plant &p) { return p.analog(); },
        Paths::motorManagementFeaturesAnalogFanDriveStartExtFanDriveAlarm, ParamClass::DigitalInputSrc, false },
    { 4, RuleSet::MotorManagement, [](const Plant &p) { return p.analog() && p.purge(); },
        Paths::motorManagementFeaturesAnalogFanDriveStartExtFanDriveAlarm, ParamClass::DigitalInputSrc, false },
    { 4, RuleSet::MotorManagement, [](const Plant &p) { return p.analog(); },
        Paths::motorManagementFeaturesAnalogFanDriveStartExtFanAlarm, ParamClass::DigitalInputSrc, false },
    { 2, RuleSet::Pad, always, Paths::hydroPadRegulationPadReleaseSwitchPadRelease, ParamClass::DigitalInputSrc,
        false },
    { 3, RuleSet::Pad, always, Paths::hydroPadFeaturesPadExtDrainStartPadExtDrain, ParamClass::DigitalInputSrc, false },
    { 4, RuleSet::Pad, always, Paths::heatExchangerPadWaterMeter, ParamClass::ImpulseSrc, false },
};

// The first row of the input's rule set whose condition holds; rows of one input keep the
// tables' order, so an earlier row wins.
template<typename Rule, std::size_t N>
const Rule *firstRule(const Rule (&rules)[N], int input, RuleSet set, const Plant &plant)
{
    for (const Rule &rule : rules) {
        if (rule.input == input && rule.set == set && rule.applies(plant))
            return &rule;
    }
    // No row matches, for example, input 0 of a plant with the pad alone, so callers must expect
    // null.
    return nullptr;
}

void link(const std::shared_ptr<Tree::Node> &node, ParamClass::Id param, std::optional<int> entryId)
{
    // An empty id is written as well and clears a source set earlier; where the parameter is not
    // found, nothing happens.
    if (const auto source = Tree::dataPointOf<Tree::NodeParam>(node, param))
        source->setContent(entryId);
}

// None when the node does not exist; looking it up creates nothing.
std::optional<int> entryIdAt(const Tree::Node &root, const PurePath &path)
{
    const auto found = root.findNode(path);
    return found ? std::optional<int>(found->entryId()) : std::nullopt;
}

// Writes the source of each output of one kind, matched or not, so an output whose function has
// gone does not keep its former source: without the pad, analog output 1 is emptied. The table
// comes as a pointer pair because the two tables differ in length.
void presetOutputs(Tree::Node &root, const Plant &plant, const OutputRule *begin, const OutputRule *end, int count,
    IndexedPath outputPath, ParamClass::Id sourceParam)
{
    for (int i = 0; i < count; ++i) {
        std::optional<int> source;
        const auto rule
            = std::find_if(begin, end, [&](const OutputRule &row) { return row.output == i && row.applies(plant); });
        if (rule != end)
            source = entryIdAt(root, rule->source());
        link(root.getNode(outputPath(i)), sourceParam, source);
    }
}

// A current-loop temperature sensor is an ambient transmitter with a wider range than the RTDs
// of the coil outlets. A pressure sensor on a coil whose set point is a pressure keeps the range
// its medium was set up with.
void presetSensorRange(Tree::Node &sensor, Profile::Id profile, const Plant &plant)
{
    if (sensor.nodeClassId() == NodeClass::TempSensor) {
        // The temperature range is set only for a sensor whose input link resolves, so
        // presetAnalogInputs has to link the sensor before it calls this.
        const auto input = sensor.dataPoint<Tree::NodeParam>(ParamClass::AnalogInputSrc);
        if (!input || !input->targetNode())
            return;
        // The ambient sensor's 4-20 mA profile gives -35 to 75 °C, an outlet sensor's resistance
        // thermometer -30 to 70 °C.
        const bool current = profile == Profile::Current_4_20mA;
        UnitRule::write(sensor.dataPoint<Tree::Float64Param>(ParamClass::SensorTempMin), current ? -35.0 : -30.0,
            UnitType::DegC);
        UnitRule::write(sensor.dataPoint<Tree::Float64Param>(ParamClass::SensorTempMax), current ? 75.0 : 70.0,
            UnitType::DegC);
    } else if (sensor.nodeClassId() == NodeClass::PressSensor && !plant.press(sensor.subidx())) {
        // The sensor's subidx serves as the coil number, which fits because the table pairs
        // pressure sensor 0 with coil 0 and 1 with coil 1. Only the upper limit is written: 40 bar
        // for R744, 25 bar otherwise.
        UnitRule::write(sensor.dataPoint<Tree::Float64Param>(ParamClass::SensorPressMax),
            plant.r744(sensor.subidx()) ? 40.0 : 25.0, UnitType::Bar);
    }
}

} // namespace

StartupIoAssignment::StartupIoAssignment(std::shared_ptr<Data::Tree::Node> node, const Menu::ConfigObserver &plant)
    : m_node(std::move(node))
    , m_plant(plant)
{
}

void StartupIoAssignment::run() const
{
    if (!m_node)
        return;
    // Counts come first, before presetAnalogInputs asks for the sensor nodes by index and skips
    // those it does not get.
    presetSensorCounts();
    presetAnalogInputs();
    presetAnalogOutputs();
    presetDigitalInputs();
    presetDigitalOutputs();
}

void StartupIoAssignment::presetSensorCounts() const
{
    const Plant plant(m_plant);
    const auto sensors = m_node->getNode(Paths::envSensors());
    // Each count in the table is written, 0 included, so a sensor type the plant no longer uses is
    // not passed over.
    for (const SensorCountRule &rule : sensorCountRules)
        UnitRule::write(Tree::dataPointOf<Tree::Int64Param>(sensors, rule.count), rule.value(plant), UnitType::Count);
}

void StartupIoAssignment::presetAnalogInputs() const
{
    const Plant plant(m_plant);
    for (int i = 0; i < Paths::iocAnalogInputCount; ++i) {
        const auto input = m_node->getNode(Paths::envDevicesIocAnalogInput(i));
        const AnalogInputRule *rule = firstRule(analogInputRules, i, ruleSetFor(i, plant), plant);
        const auto profile = Tree::dataPointOf<Tree::EnumParam>(input, ParamClass::AnalogInputProfile);
        // An input without a rule falls back to 0-10 V here and is left at that; no link is
        // written for it.
        if (profile)
            profile->setContent(int(rule ? rule->profile : Profile::Voltage_0_10V));
        if (!rule || !input)
            continue;
        // The ambient sensor takes the index after the coils' outlet sensors: 2 for two coils, 1
        // for one, and 0 when there are none. The condition matches the one in the TempSensorCount
        // formula, so the two must change together.
        const int sensorIndex = rule->sensorIndex != ambientTempSensor
            ? rule->sensorIndex
            : (plant.mm() && plant.autoMode() && plant.dry(0) ? plant.n() : 0);
        const auto sensor = m_node->getNode(rule->sensor(sensorIndex));
        if (!sensor)
            continue;
        // The input is linked to the sensor before the range is set, as presetSensorRange reads
        // the AnalogInputSrc written here.
        link(sensor, ParamClass::AnalogInputSrc, input->entryId());
        link(m_node->getNode(rule->target()), rule->source, sensor->entryId());
        presetSensorRange(*sensor, rule->profile, plant);
    }
}

void StartupIoAssignment::presetAnalogOutputs() const
{
    presetOutputs(*m_node, Plant(m_plant), std::begin(analogOutputRules), std::end(analogOutputRules),
        Paths::iocAnalogOutputCount, Paths::envDevicesIocAnalogOutput, ParamClass::AnalogSignalSrc);
}

void StartupIoAssignment::presetDigitalOutputs() const
{
    presetOutputs(*m_node, Plant(m_plant), std::begin(digitalOutputRules), std::end(digitalOutputRules),
        Paths::iocDigitalOutputCount, Paths::envDevicesIocDigitalOutput, ParamClass::DigitalSignalSrc);
}

void StartupIoAssignment::presetDigitalInputs() const
{
    const Plant plant(m_plant);
    for (int i = 0; i < Paths::iocDigitalInputCount; ++i) {
        const DigitalInputRule *rule = firstRule(digitalInputRules, i, ruleSetFor(i, plant), plant);
        // Unlike an output, a digital input without a rule writes nothing, since the links sit on
        // the target nodes and no target is known.
        if (!rule)
            continue;
        // If the input node does not exist, the id is empty and the targets below lose their
        // source.
        const auto input = entryIdAt(*m_node, Paths::envDevicesIocDigitalInput(i));
        if (!rule->everyCoil) {
            link(m_node->getNode(rule->target()), rule->source, input);
            continue;
        }
        // Both limits apply, so the index stays within the catalogue even if the coil count is
        // larger. With two coils, input 0 becomes the release contact of coils 0 and 1.
        for (int coil = 0; coil < plant.n() && coil < Paths::coilCount; ++coil)
            link(m_node->getNode(rule->target.at(coil)), rule->source, input);
    }
}

} // namespace Data::System
