/*
 * Answers whether a menu entry is shown by passing its data point through six stages: inputs and
 * outputs, coils, fans, valves, pads and unit data. A stage switches on the parameter class and
 * returns yes, no or empty; the first answer that is not empty wins, and when no stage has one,
 * the entry is shown if the data point holds content. The configuration, the page's level and the
 * page's index come from the context, while profiles and neighbouring switches are read from the
 * tree. Results are not kept, so an answer follows the configuration and the tree as they stand at
 * the call.
 */
#include "menu/models/visibility/ParamClassVisibilityRules.h"

#include "data/enum/AnalogInputProfile.h"
#include "data/enum/AnalogOutputProfile.h"
#include "data/enum/BypassFanMode.h"
#include "data/enum/FanLayout.h"
#include "data/enum/SpOffsetMode.h"
#include "data/enum/UioType1Profile.h"
#include "data/enum/UioType2Profile.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/point/DataPoint.h"
#include "data/tree/point/NodeDataPoint.h"
#include "menu/ConfigObserver.h"
#include "menu/models/tree/MenuLevel.h"
#include "menu/models/visibility/MenuVisibilityContext.h"
#include "menu/models/visibility/MenuVisibilityLookup.h"
#include "util/Logging.h"

#include <algorithm>
#include <initializer_list>

namespace Menu::Models {

using Data::Tree::Node;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Lookup = MenuVisibilityLookup;
namespace Enum = Data::Enum;
namespace Paths = Data::Tree::Paths;

namespace {

// Has to name the same node classes as classRulesInputProfile. A class listed only here would
// count as an input but never yield a profile.
bool classRulesIsInput(const Node &node)
{
    return node.nodeClassId() == NodeClass::AnalogInput || node.nodeClassId() == NodeClass::UioType1;
}

// The profile of an on-board analog input or a type-1 pin; both name their analog ranges 1 to 8 alike.
std::optional<int> classRulesInputProfile(const Node &node)
{
    if (node.nodeClassId() == NodeClass::AnalogInput)
        return ConfigObserver::analogInputProfile(node);
    if (node.nodeClassId() == NodeClass::UioType1)
        return ConfigObserver::uioType1Profile(node);
    // Empty stands both for a node that is no input and for an input without a profile. Callers
    // that treat the two differently ask classRulesIsInput first.
    return std::nullopt;
}

// A missing value is in no list. With { 3, 4, 7 }, the value 3 gives true, while 5 and an empty
// optional give false.
bool classRulesHolds(const std::optional<int> &value, std::initializer_list<int> values)
{
    // The presence test has to come first, because dereferencing an empty optional is undefined.
    return value && std::find(values.begin(), values.end(), *value) != values.end();
}

// An input's entry shown for some profiles; on other nodes never. Without a profile the content
// decides where contentWithoutProfile, else the entry is hidden.
std::optional<bool> classRulesInputProfileIn(const Node &node, std::initializer_list<int> values,
    bool contentWithoutProfile)
{
    // A firm no, not an empty answer: otherwise an entry of this class on another node would reach
    // the content check and could appear there.
    if (!classRulesIsInput(node))
        return false;
    const std::optional<int> profile = classRulesInputProfile(node);
    // The live readings pass true here, so a reading stays visible while it holds content. The
    // range limits pass false and fall through to the list, where a missing profile means hidden.
    if (!profile && contentWithoutProfile)
        return std::nullopt;
    return classRulesHolds(profile, values);
}

// The input a sensor is wired to: empty without the source parameter, a null node when it names
// no node of the tree.
std::optional<std::shared_ptr<Node>> classRulesSensorInput(const Node &sensor)
{
    // The cast gives null when the sensor lacks the parameter and also when the parameter is
    // another kind of data point. Both cases count as having no source.
    const auto source
        = std::dynamic_pointer_cast<Data::Tree::NodeDataPoint>(sensor.findDataPoint(ParamClass::AnalogInputSrc));
    if (!source)
        return std::nullopt;
    // The optional is filled even if the pointer in it is null, so callers test the optional
    // first, then the pointer, and only then use the node.
    return source->targetNode();
}

// A resistance thermometer needs its sensor type, any other analog range the limits of its scale.
std::optional<bool> classRulesSensorInputRule(ParamClass::Id paramClass, const Node &sensor)
{
    const auto input = classRulesSensorInput(sensor);
    // Without a source parameter there is nothing to judge by, so the decision is left to the
    // content check in isVisible.
    if (!input)
        return std::nullopt;
    // The null test must stand before the class test, which takes the node by reference.
    if (!*input || !classRulesIsInput(**input))
        return false;
    const std::optional<int> profile = classRulesInputProfile(**input);
    // An empty optional never equals an enumerator, so an input without a profile passes this test
    // and the next one and ends in the final false.
    if (profile == Enum::AnalogInputProfile::ResistanceThermometer)
        return paramClass == ParamClass::ResistanceTempSensor;
    // With profile 3, for example, the two scale limits are shown and the sensor type is hidden.
    // The list leaves out 5, and a profile that matches neither test hides all three entries.
    if (classRulesHolds(profile, { 1, 2, 3, 4, 6, 7, 8 }))
        return paramClass != ParamClass::ResistanceTempSensor;
    return false;
}

// The entry sits on the sensor, but the answer depends on the input the sensor is wired to. Unlike
// classRulesSensorInputRule, this rule excludes certain profiles and accepts the rest.
std::optional<bool> classRulesSensorSignalInvert(const Node &sensor)
{
    const auto input = classRulesSensorInput(sensor);
    if (!input)
        return std::nullopt;
    if (!*input)
        return false;
    const Node &wired = **input;
    // Read before the class is known, which does no harm: other node classes give an empty profile
    // and reach the final false.
    const std::optional<int> profile = classRulesInputProfile(wired);
    // Testing the profile first guards the dereference and also hides the entry while the input
    // has no profile.
    if (wired.nodeClassId() == NodeClass::AnalogInput)
        return profile && *profile != Enum::AnalogInputProfile::ResistanceThermometer;
    if (wired.nodeClassId() == NodeClass::UioType1) {
        return profile && *profile != Enum::UioType1Profile::AiResistanceThermometer
            && *profile != Enum::UioType1Profile::DigitalInput;
    }
    return false;
}

} // namespace

// Only a reference is kept, so the context must outlive this object.
ParamClassVisibilityRules::ParamClassVisibilityRules(const MenuVisibilityContext &context)
    : m_context(context)
{
}

// No parameter class has a case in more than one stage, so the order of the stages does not affect
// the result. If a class were added to a second stage, the earlier one would decide wherever its
// answer is not empty.
bool ParamClassVisibilityRules::isVisible(const Data::Tree::DataPoint &dataPoint, const Node &node) const
{
    std::optional<bool> answer = ioRule(dataPoint, node);
    // This asks whether there is an answer, not whether it is yes. A stage that returned false has
    // decided, and the later ones must not overrule it.
    if (!answer)
        answer = coilRule(dataPoint, node);
    if (!answer)
        answer = fanRule(dataPoint, node);
    if (!answer)
        answer = valveRule(dataPoint, node);
    if (!answer)
        answer = padRule(dataPoint, node);
    // The only stage that gets no node: its rules need just the configuration and the page.
    if (!answer)
        answer = unitRule(dataPoint);
    return answer ? *answer : Lookup::holdsContent(dataPoint);
}

bool ParamClassVisibilityRules::isFanInFanGroup(int fan, int group, const ConfigObserver &config)
{
    const int fans = config.fanCount();
    // Fans are counted from 0, so with 6 fans the last valid index is 5. With a count of 0 no fan
    // belongs to any group.
    if (fan >= fans)
        return false;
    // Where the fans are not split, group 0 takes them all and the other groups stay empty. An odd
    // count is never split: of 5 fans, fan 4 is in group 0 as well.
    if (config.coilCount() == 1 || config.fanGroupCount() == 1 || fans % 2 != 0)
        return group == 0;
    // One group was handled above, so this rejects any count for which the halving below has no
    // meaning.
    if (config.fanGroupCount() != 2)
        return false;
    switch (config.fanLayout().value_or(0)) {
    case Enum::FanLayout::AlongRow:
        // The count is even here, so the halves are equal: of 6 fans, 0 to 2 form group 0 and 3 to
        // 5 form group 1.
        return group == (fan < fans / 2 ? 0 : 1);
    case Enum::FanLayout::AlongColumn:
        // Neighbouring indices alternate: of 6 fans, 0, 2 and 4 form group 0, and 1, 3 and 5 form
        // group 1.
        return group == fan % 2;
    default:
        return false;
    }
}

// Many parameter classes here occur on several kinds of node, so a case often looks at the node
// class as well. Where no node class matches, the answer is mostly empty and the content decides.
std::optional<bool> ParamClassVisibilityRules::ioRule(const Data::Tree::DataPoint &dataPoint, const Node &node) const
{
    const NodeClass::Id nodeClass = node.nodeClassId();
    // A lambda, so that the profile is read only in the cases that ask for it.
    const auto type1 = [&node] { return ConfigObserver::uioType1Profile(node); };
    const auto type2 = [&node] { return ConfigObserver::uioType2Profile(node); };
    const std::initializer_list<int> digitalPin1 { Enum::UioType1Profile::DigitalInput,
        Enum::UioType1Profile::DigitalOutput };
    switch (dataPoint.paramClassId()) {
    case ParamClass::AnalogInputCurrentMin:
    case ParamClass::AnalogInputCurrentMax:
        return classRulesInputProfileIn(node, { Enum::AnalogInputProfile::CustomCurrent }, false);
    case ParamClass::AnalogInputCurrent:
        return classRulesInputProfileIn(node, { 3, 4, 7 }, true);
    case ParamClass::AnalogInputVoltageMin:
    case ParamClass::AnalogInputVoltageMax:
        return classRulesInputProfileIn(node, { Enum::AnalogInputProfile::CustomVoltage }, false);
    case ParamClass::AnalogInputVoltage:
        return classRulesInputProfileIn(node, { 1, 2, 6 }, true);
    case ParamClass::AnalogInputResistanceMin:
    case ParamClass::AnalogInputResistanceMax:
        return classRulesInputProfileIn(node, { Enum::AnalogInputProfile::CustomResistance }, false);
    case ParamClass::AnalogInputResistance:
        return classRulesInputProfileIn(node, { 5, 8 }, true);
    case ParamClass::SignalInvert:
        // A pin without a profile compares unequal and is hidden.
        if (nodeClass == NodeClass::UioType1)
            return type1() == Enum::UioType1Profile::DigitalOutput;
        if (nodeClass == NodeClass::UioType2)
            return true;
        if (nodeClass == NodeClass::TempSensor)
            return classRulesSensorSignalInvert(node);
        // The remaining node classes share the rule below: a switch setpoint is judged by its
        // coil, and other nodes are left to the content check.
        [[fallthrough]];
    case ParamClass::DigitalInputSrc: {
        if (nodeClass != NodeClass::SwitchSetpoint)
            return std::nullopt;
        const auto coil = Lookup::ancestorOf(node, 2);
        // The explicit optional is needed because a plain bool and nullopt have no common type in
        // a conditional expression.
        return coil ? std::optional<bool>(m_context.configObserver().hasTwoSetpoints(coil->subidx())) : std::nullopt;
    }
    case ParamClass::DigitalSignalValue:
        // A type-1 pin has a digital value in both directions, while a type-2 pin has one only as
        // an output.
        if (nodeClass == NodeClass::UioType1)
            return classRulesHolds(type1(), digitalPin1);
        if (nodeClass == NodeClass::UioType2)
            return type2() == Enum::UioType2Profile::DigitalOutput;
        return std::nullopt;
    case ParamClass::DigitalInputImpulseCounter:
    case ParamClass::DigitalInputImpulseFreq:
        if (nodeClass == NodeClass::DigitalInput)
            return true;
        if (nodeClass == NodeClass::UioType1)
            return type1() == Enum::UioType1Profile::DigitalInput;
        return std::nullopt;
    case ParamClass::AnalogSignalSrc:
        if (nodeClass == NodeClass::AnalogOutput)
            return true;
        // The presence test matters: an empty optional is unequal to the enumerator, so without it
        // a pin with no profile would show the entry.
        if (nodeClass == NodeClass::UioType2)
            return type2() && type2() != Enum::UioType2Profile::DigitalOutput;
        return std::nullopt;
    case ParamClass::AnalogOutputVoltageMin:
    case ParamClass::AnalogOutputVoltageMax:
        if (nodeClass == NodeClass::AnalogOutput)
            return ConfigObserver::analogOutputProfile(node) == Enum::AnalogOutputProfile::CustomVoltage;
        // Unlike the neighbouring cases, this one answers no for other node classes instead of
        // leaving them to the content check.
        return nodeClass == NodeClass::UioType2 && type2() == Enum::UioType2Profile::AoCustomVoltage;
    case ParamClass::DigitalSignalSrc:
        if (nodeClass == NodeClass::UioType1)
            return type1() == Enum::UioType1Profile::DigitalOutput;
        if (nodeClass == NodeClass::UioType2)
            return type2() == Enum::UioType2Profile::DigitalOutput;
        return std::nullopt;
    case ParamClass::ResistanceTempSensor:
    case ParamClass::SensorTempMin:
    case ParamClass::SensorTempMax:
        // The class is passed on because the helper gives opposite answers for the sensor type and
        // for the scale limits.
        return classRulesSensorInputRule(dataPoint.paramClassId(), node);
    case ParamClass::AnalogInputUsed:
        if (nodeClass == NodeClass::AnalogInput)
            return true;
        // The presence test is needed here too, as the negated lookup would be true for a missing
        // profile.
        if (nodeClass == NodeClass::UioType1)
            return type1() && !classRulesHolds(type1(), digitalPin1);
        return std::nullopt;
    case ParamClass::AnalogOutputCurrentMin:
    case ParamClass::AnalogOutputCurrentMax:
        return type2() == Enum::UioType2Profile::AoCustomCurrent;
    default:
        return std::nullopt;
    }
}

// Two indices are in play. Entries on the coil's own node ask the configuration with sub, entries
// on a child of the coil with the parent's index. For setpoint 1 of coil 0, sub is 1 and *coil is
// 0, so mixing them up would ask about the wrong coil.
std::optional<bool> ParamClassVisibilityRules::coilRule(const Data::Tree::DataPoint &dataPoint, const Node &node) const
{
    const ConfigObserver &config = m_context.configObserver();
    const int sub = node.subidx();
    const std::optional<int> coil = node.parentSubidx();
    const NodeClass::Id nodeClass = node.nodeClassId();
    // Uses sub, so it fits only entries whose own node carries the coil's index.
    const auto offsetMode = [&config, sub](int mode) { return config.spOffsetMode(sub) == mode; };
    switch (dataPoint.paramClassId()) {
    case ParamClass::Refrigerant:
        return config.isCoilCondenser(sub);
    case ParamClass::TempSp:
    case ParamClass::TempSpSrc:
        if (!coil)
            return std::nullopt;
        // The first setpoint needs only the matching coil, a further one also needs the second
        // setpoint in use. With a single setpoint, index 0 is shown and index 1 is hidden.
        return config.isCoilDryCoolerOrKnownRefrigerant(*coil) && (sub == 0 || config.hasTwoSetpoints(*coil));
    case ParamClass::PressSp:
    case ParamClass::PressSpSrc:
        if (!coil)
            return std::nullopt;
        // The pressure counterpart of the rule above, with the same handling of the second
        // setpoint.
        return config.isCoilCondenserWithUnknownRefrigerant(*coil) && (sub == 0 || config.hasTwoSetpoints(*coil));
    case ParamClass::TempSrc:
        if (coil && (nodeClass == NodeClass::InletTemp || nodeClass == NodeClass::OutletTemp))
            return config.isCoilDryCooler(*coil);
        // Here the parent only has to exist; its index plays no part, because the control mode is
        // asked without one.
        if (coil && nodeClass == NodeClass::HrcAdvancedControlTemp)
            return config.isHrcContinuousControl();
        return std::nullopt;
    case ParamClass::PressSrc:
        if (coil && nodeClass == NodeClass::RefrigPress)
            return config.isCoilCondenser(*coil);
        if (coil && nodeClass == NodeClass::BrinePress)
            return config.isCoilDryCooler(*coil);
        return std::nullopt;
    case ParamClass::ThresholdDependOn:
    case ParamClass::ThresholdCondiOutletTempMax:
    case ParamClass::ThresholdCondiRefrigPressMax:
    case ParamClass::ThresholdCondiRefrigTempMax:
    case ParamClass::ThresholdCondiOutletTempHyst:
    case ParamClass::ThresholdCondiRefrigPressHyst:
    case ParamClass::ThresholdCondiRefrigTempHyst:
        if (!coil)
            return std::nullopt;
        // The node kinds share these parameter classes, so the node class decides which coil
        // property counts.
        switch (nodeClass) {
        case NodeClass::ThresholdDependOutletTemp:
            return config.isCoilDryCooler(*coil);
        case NodeClass::ThresholdDependRefrigPress:
            return config.isCoilCondenser(*coil);
        case NodeClass::ThresholdDependRefrigTemp:
            // Being a condenser is not enough: the coil must also be one that works with
            // temperature.
            return config.isCoilCondenser(*coil) && config.isCoilMediumTemperature(*coil);
        case NodeClass::ThresholdDependFanCv:
        case NodeClass::ThresholdDependAmbientTemp:
            return true;
        default:
            return std::nullopt;
        }
    case ParamClass::TempSpOffsetRefSrc:
    case ParamClass::TempSpOffsetMax:
    case ParamClass::TempSpOffsetDelta:
        // These entries and TempSpOffsetSrc need different offset modes, so a coil shows one set
        // or the other, never both.
        return config.isCoilMediumTemperature(sub) && offsetMode(Enum::SpOffsetMode::Reference);
    case ParamClass::SpOffsetOn:
        return config.isCoilAvailable(sub);
    case ParamClass::InverseRunMonitorTempSpDeviationMax:
    case ParamClass::CurTempPv:
    case ParamClass::CurTempSp:
    case ParamClass::SlcmmCondiTempSpDeviationHyst:
        return config.isCoilMediumTemperature(sub);
    case ParamClass::InverseRunMonitorPressSpDeviationMax:
    case ParamClass::CurPressPv:
    case ParamClass::CurPressSp:
    case ParamClass::SlcmmCondiPressSpDeviationHyst:
        return config.isCoilMediumPressure(sub);
    case ParamClass::PressSpOffsetSrc:
        return config.isCoilMediumPressure(sub) && offsetMode(Enum::SpOffsetMode::Offset);
    case ParamClass::TempSpOffsetSrc:
        return config.isCoilMediumTemperature(sub) && offsetMode(Enum::SpOffsetMode::Offset);
    default:
        return std::nullopt;
    }
}

std::optional<bool> ParamClassVisibilityRules::fanRule(const Data::Tree::DataPoint &dataPoint, const Node &node) const
{
    const ConfigObserver &config = m_context.configObserver();
    const MenuLevel::Levels level = m_context.currentLevel();
    switch (dataPoint.paramClassId()) {
    case ParamClass::EcFanId:
    case ParamClass::EcFanSpeedMin:
    case ParamClass::FanCombination:
        return config.isEcFanDriveType();
    case ParamClass::EcFanSpeedMax:
    case ParamClass::FanCount:
    case ParamClass::BypassFanMode:
    case ParamClass::FanPower:
        return !config.isAnalogFanDriveType();
    case ParamClass::FanCv:
        // A fixed yes skips the content check, so the entry stays even while it has no value.
        return true;
    // A fan's identity and its values read "no value" until the fan has told them, and again
    // once it is lost.
    case ParamClass::EcFanMotorType:
    case ParamClass::EcFanVersion:
    case ParamClass::EcFanProtocolVersion:
    case ParamClass::EcFanSpeedRpm:
    case ParamClass::EcFanSpeedPercent:
    case ParamClass::EcFanPower:
    case ParamClass::EcFanSpeedCurMax:
        return true;
    // So do a frequency drive's, which an EC fan does not publish or hides until it has told them.
    case ParamClass::CurVfdMotorFreq:
    case ParamClass::CurVfdMotorFreqMax:
    case ParamClass::CurEcFanSpeedMaxLimit:
    case ParamClass::CurPolicyEcFanSpeedMax:
    case ParamClass::EcFanOperatingTime:
        return config.isFrequencyDriveType() ? std::optional(true) : std::nullopt;
    case ParamClass::FanRowCount:
        return config.fanCount() > 1 || config.isAnalogFanDriveType();
    case ParamClass::FanLayout:
        // A layout is a choice only with several rows: 4 fans in 1 row hide it, 4 fans in 2 rows
        // show it unless the drive is analog.
        return config.fanRowCount() > 1 && config.fanCount() > 1 && !config.isAnalogFanDriveType();
    case ParamClass::ManualFanInvert:
    case ParamClass::InverseRunOn:
    case ParamClass::InverseRunActive:
    case ParamClass::InverseRunIntervalRemaining:
    case ParamClass::SlcmmOn:
        return config.isFanInverseAvail();
    case ParamClass::BypassFanCv: {
        // The mode is read from the same node as the bypass value. If it cannot be read, the
        // content decides.
        const std::optional<int> mode = Lookup::enumOf(node, ParamClass::BypassFanMode);
        return mode ? std::optional<bool>(*mode == Enum::BypassFanMode::UseBypassValue) : std::nullopt;
    }
    case ParamClass::BreakFreeOn:
        return config.isFanBreakFreeAvail();
    case ParamClass::SlcmmActive:
        // On the status page the function must also be switched on; elsewhere it is enough that
        // the fans can run in reverse.
        return config.isFanInverseAvail()
            && (level != MenuLevel::Levels::Status || Lookup::isTrue(node, ParamClass::SlcmmOn));
    case ParamClass::FanDriveCv:
    case ParamClass::FanDriveCvMax:
    case ParamClass::ExtFanDriveAlarmActive:
    case ParamClass::ExtFanAlarmActive:
    case ParamClass::OneExtFanDriveAlarmActive:
    case ParamClass::OneExtFanAlarmActive:
        return config.isAnalogFanDriveType();
    case ParamClass::OutputFanGroupCv:
        // Only on these two pages does the page's index name a fan, which the group test below
        // relies on.
        if (level != MenuLevel::Levels::NoiseBalancerForFan && level != MenuLevel::Levels::ReadingsFan)
            return std::nullopt;
        // The page gives the fan and the entry's node gives the group. Both are plain ints, so
        // swapped arguments would still compile. On the page of fan 4 of 6, split in two along the
        // row, the entry of group 1 is shown and that of group 0 hidden.
        return config.isNoiseBalancerUsable() && isFanInFanGroup(m_context.currentSubidx(), node.subidx(), config);
    case ParamClass::CurFanDriveType:
        return config.isMotorManagementActive();
    case ParamClass::NoiseBalancerFanCvOffset:
    case ParamClass::CurNoiseBalancerFanCvOffset:
    case ParamClass::NoiseBalancerActive:
    case ParamClass::NoiseBalancerFanCvOffsetAvg:
        return config.isNoiseBalancerUsable();
    default:
        return std::nullopt;
    }
}

namespace {

using ClassRulesIndexedPath = const Data::Tree::PurePath &(*)(int);

// Whether the float value at the catalogue node of the valve holds a value; a valve index
// outside the catalogue is hidden with a warning.
bool classRulesValveValueHeld(const Node &node, const char *rule, ClassRulesIndexedPath path, ParamClass::Id valueClass)
{
    const int valve = node.subidx();
    // The range test must come before path(valve) is called, since the index selects the catalogue
    // entry. Valid indices run from 0 to valveCount - 1.
    if (valve < 0 || valve >= Paths::valveCount) {
        qCWarning(logCategoryMenuModels).nospace() << rule << ": index " << valve << " lies outside the path catalogue";
        return false;
    }
    // The value lies on another node than the entry, so the search starts at the root. If that
    // node is missing, the entry is hidden.
    const auto valueNode = Lookup::findFromRoot(node, path(valve));
    return valueNode && Lookup::hasFloatValue(*valueNode, valueClass);
}

} // namespace

std::optional<bool> ParamClassVisibilityRules::valveRule(const Data::Tree::DataPoint &dataPoint, const Node &node) const
{
    const ConfigObserver &config = m_context.configObserver();
    const int sub = node.subidx();
    switch (dataPoint.paramClassId()) {
    case ParamClass::SubcoolerActive:
        // Read from the switch on the same node, so the state disappears when the function is
        // turned off.
        return Lookup::isTrue(node, ParamClass::SubcoolerOn);
    case ParamClass::HrcValveControlDelay:
        return config.isHrcStepControl();
    case ParamClass::BypassValveManualPos:
        // A manual position is offered only while the valve's actual value is held. The path
        // function itself is passed, not its result, so that the helper can check the index before
        // using it.
        return classRulesValveValueHeld(node, "BypassValveManualPos",
            Paths::flowControlRegulationForBypassValveBypassValvePos, ParamClass::BypassValvePos);
    case ParamClass::HrcValveManualPos:
        return classRulesValveValueHeld(node, "HrcValveManualPos", Paths::flowControlRegulationForHrcValveHrcValvePos,
            ParamClass::HrcValvePos);
    case ParamClass::FreeCoolingValveManualPos:
        return classRulesValveValueHeld(node, "FreeCoolingValveManualPos",
            Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingValve, ParamClass::FreeCoolingValveCv);
    case ParamClass::HrcControlMode:
        // Only the status page asks whether heat recovery is running; on other pages the mode can
        // be seen regardless.
        return m_context.currentLevel() != MenuLevel::Levels::Status || config.isOneHrcOperationOnEnabled();
    case ParamClass::HrcTempSp:
        return config.isHrcTempSetpoint(sub);
    case ParamClass::HrcRelTempSp:
        return config.isHrcRelTempSetpoint(sub);
    case ParamClass::HrcSetpointMode:
    case ParamClass::CurHrcSpDeviation:
    case ParamClass::ValveCv:
    case ParamClass::HrcControlWorkingDirection:
        return config.isHrcContinuousControl();
    case ParamClass::CurHrcTempSp:
    case ParamClass::HrcTempSpSrc:
        return config.isHrcTempSetpointExternalAnalog(sub);
    default:
        return std::nullopt;
    }
}

std::optional<bool> ParamClassVisibilityRules::padRule(const Data::Tree::DataPoint &dataPoint, const Node &node) const
{
    const ConfigObserver &config = m_context.configObserver();
    switch (dataPoint.paramClassId()) {
    case ParamClass::DawWarningActive: {
        // The one lookup of these rules that creates the node it misses.
        const auto root = node.rootNode();
        const auto spray = root ? root->getNode(Paths::envDevicesDawSpray()) : nullptr;
        // The switch is on the spray node, not on the node of the warning. Without a root there is
        // no spray node, and the warning is hidden.
        return spray && Lookup::isTrue(*spray, ParamClass::DawOn);
    }
    case ParamClass::PadManualWettingValveCv:
        // Must stand before the section test, which would show the valves of the split sections on
        // this page too.
        if (m_context.currentLevel() == MenuLevel::Levels::HomeHydropadManualModeFlowPv && config.isPadSplitWettingOn())
            return false;
        // A valve inside a section follows split wetting alone; the analog output is asked about
        // only for a valve outside the sections.
        if (dataPoint.ancestorSubidx(NodeClass::PadSplitWettingSection))
            return config.isPadSplitWettingOn();
        return config.isPadWettingValveCvConfiguredOnAo();
    case ParamClass::PadManualDrain:
        return config.isPadDrainValveCloseConfiguredOnDo();
    case ParamClass::MotorManagementOn:
    case ParamClass::HydroPadOn:
        return config.isHydroPadAvail() && config.isMotorManagementAvail();
    case ParamClass::BasinInletCurWaterFlowPv:
    case ParamClass::BasinOutletCurWaterFlowPv:
        // An empty answer becomes no, so a flow without an impulse source is hidden even if it
        // holds a value.
        return Lookup::selectsNode(node, ParamClass::ImpulseSrc).value_or(false);
    case ParamClass::PurgeManualDrain:
    case ParamClass::ConductivitySrc:
        return config.isAutomaticPurgeEnabled();
    case ParamClass::PadSurgeWaterFlowSp:
        return config.isPadSurgeControlledWaterFlow();
    default:
        return std::nullopt;
    }
}

// Twin pumps (the page is that of the coil's pump monitor), password protection and device data.
std::optional<bool> ParamClassVisibilityRules::unitRule(const Data::Tree::DataPoint &dataPoint) const
{
    const ConfigObserver &config = m_context.configObserver();
    // The index is that of the page, not of the data point's node, so these answers can differ
    // between pages for the same data point.
    const int cur = m_context.currentSubidx();
    switch (dataPoint.paramClassId()) {
    case ParamClass::TwinPumpType:
        return config.isTwinPumpConnectionModbusRtu(cur);
    case ParamClass::TwinPumpCyclingInterval:
    case ParamClass::TwinPumpCyclingMaxWarnDelay:
    case ParamClass::TwinPumpCyclingMaxDuration:
    case ParamClass::TwinPumpCyclingMinRunTime:
    case ParamClass::TwinPumpCyclingMaxInterval:
        return config.isTwinPumpConnectionDigitalSignal(cur);
    case ParamClass::PasswordProtectionSecurityLevel:
        return !m_context.protectionActive();
    case ParamClass::DeviceDataApiVersion:
    case ParamClass::DeviceDataEntryCount:
    case ParamClass::DeviceDataRequestedEntryIndex:
    case ParamClass::DeviceDataSelectedEntryIndex:
    case ParamClass::DeviceDataSelectedEntryKeyLength:
    case ParamClass::DeviceDataSelectedEntryValueLength:
    case ParamClass::DeviceDataSelectedEntryKeyContent:
    case ParamClass::DeviceDataSelectedEntryValueContent:
        // Shown without a look at the content, so the entries stay in place while they are empty.
        return true;
    // A port's addresses and state show "no value" while the connection manager knows none, and a
    // fixed address can be entered while none is set.
    case ParamClass::MacAddress:
    case ParamClass::NetworkErrorState:
    case ParamClass::Ip4Address:
    case ParamClass::Ip4Gateway:
    case ParamClass::Ip4Nameserver:
    case ParamClass::Ip4AddressActual:
    case ParamClass::Ip4GatewayActual:
    case ParamClass::CurIp4Netmask:
    case ParamClass::CurIp4PrefixLength:
    case ParamClass::CurIp4Nameserver:
    case ParamClass::Ip6Address:
    case ParamClass::Ip6Gateway:
    case ParamClass::Ip6Nameserver:
    case ParamClass::Ip6AddressActual:
    case ParamClass::Ip6GatewayActual:
    case ParamClass::CurIp6PrefixLength:
    case ParamClass::CurIp6Nameserver:
        return true;
    // IPv6 knows no netmask: the prefix length says what one would.
    case ParamClass::CurIp6Netmask:
        // The no has to be explicit: with an empty answer, a netmask that holds a value would pass
        // the content check and appear.
        return false;
    default:
        // The last stage: a parameter class with no case in any stage ends here and is then judged
        // by its content.
        return std::nullopt;
    }
}

} // namespace Menu::Models
