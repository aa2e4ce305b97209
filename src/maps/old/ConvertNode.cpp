/*
 * Translates between function codes and the tree's signal sources, which are parameters that refer
 * to a node. For an output the code follows from the node its source refers to; for a digital
 * input it follows from the switch whose source refers to that input. A write goes by the
 * parameter's class: an analog output also turns valve functions on or off, and a digital input is
 * moved between switches. Reads store the records in m_points, from which digital input writes
 * take the register address and the switches, so a read must come first.
 */
#include "maps/old/ConvertNode.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/NodeParam.h"
#include "maps/old/ServerRegister.h"

namespace Net::Modbus::Old {

namespace {

namespace Paths = Data::Tree::Paths;
using Data::Tree::ParamClass;
using Ao = ServerRegister::AoFunctions;
using Di = ServerRegister::DiFunctions;
using Do = ServerRegister::DoFunctions;

// Null for a missing point or one that is not a node reference, so callers can test the result
// alone.
std::shared_ptr<Data::Tree::Node> contentNodeOf(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint)
{
    const auto *source = dynamic_cast<const Data::Tree::NodeDataPoint *>(dataPoint.get());
    return source ? source->targetNode() : nullptr;
}

// The code whose node the path names; empty when none does.
std::optional<int> codeOf(const ConvertNode::PathMap &codes, const Data::Tree::PurePath &path)
{
    // The maps are keyed by code for writes, so the way back from path to code is a search.
    for (const auto &[code, codePath] : codes) {
        if (codePath == path)
            return code;
    }
    return std::nullopt;
}

// Sources are set by entry id, so a path is resolved at the moment of the write. A path without a
// node gives an empty id, and setting that clears the source.
std::optional<int> entryIdAt(Data::Tree::Node &anyNode, const Data::Tree::PurePath &path)
{
    const auto node = anyNode.getNode(path);
    return node ? std::optional<int>(node->entryId()) : std::nullopt;
}

// Null when the node is missing or has no such parameter; callers test it and skip the step.
template<typename T>
std::shared_ptr<T> paramAt(Data::Tree::Node &anyNode, const Data::Tree::PurePath &path, ParamClass::Id id)
{
    const auto node = anyNode.getNode(path);
    return node ? node->dataPoint<T>(id) : nullptr;
}

// A switch follows the node at target while on, nothing while off.
void setSignalSource(Data::Tree::Node &anyNode, const Data::Tree::PurePath &switchPath, ParamClass::Id id,
    const Data::Tree::PurePath &target, bool on)
{
    // A switch that does not exist is skipped. If the target does not exist, the switch ends up
    // without a source even with on set.
    if (const auto source = paramAt<Data::Tree::NodeParam>(anyNode, switchPath, id))
        source->setContent(on ? entryIdAt(anyNode, target) : std::nullopt);
}

} // namespace

// Each path is the node a digital output's source refers to. Reads search the table by path and
// writes by code, so a path must stand here only once to read back as the code that was written.
const ConvertNode::PathMap &ConvertNode::digOutMode()
{
    static const PathMap codes {
        { int(Do::ErrorSignal), Paths::motorManagementFeaturesDiagnosisAllReglAlarmActive() },
        { int(Do::WarningSignal), Paths::motorManagementFeaturesDiagnosisAllReglWarningActive() },
        { int(Do::GeneralOperation), Paths::motorManagementFeaturesDiagnosisMotorReglOperationActive() },
        { int(Do::GeneralThreshold), Paths::motorManagementFeaturesThresholdForCoilThresholdActive(0) },
        { int(Do::AhtAlarmPressure), Paths::motorManagementFeaturesDiagnosisPressGroupAlarm() },
        { int(Do::AhtAlarmTemperature), Paths::motorManagementFeaturesDiagnosisTempGroupAlarm() },
        { int(Do::HrcRelease), Paths::flowControlRegulationHrcOperationForCoilHrcReleaseActive(0) },
    };
    return codes;
}

const ConvertNode::PathMap &ConvertNode::analogOutMode()
{
    static const PathMap codes {
        { int(Ao::ControlledValue), Paths::motorManagementRegulationForCoilFanCv(0) },
        { int(Ao::BypassValve), Paths::flowControlRegulationForBypassValveBypassValvePos(0) },
        { int(Ao::HrcValve), Paths::flowControlRegulationForHrcValveHrcValvePos(0) },
    };
    return codes;
}

// Unlike in the output tables, each path here is the switch that owns the source, not the node the
// source refers to.
const ConvertNode::PathMap &ConvertNode::digInputMode()
{
    static const PathMap codes {
        { int(Di::ExternalRelease), Paths::motorManagementRegulationForCoilReleaseSwitchRelease(0) },
        { int(Di::SecondSetpoint), Paths::motorManagementRegulationForCoilSetpoint1SwitchSetpoint(0) },
        { int(Di::SpeedLimiter), Paths::motorManagementFeaturesNightSetbackStartNightSetback() },
        { int(Di::ManualMode), Paths::motorManagementFeaturesManualModeStartManualMode() },
        { int(Di::AlarmPump),
            Paths::motorManagementFeaturesAlarmCirculationPumpForCoilForCirculationPumpStartAlarmCirculationPump(0,
                0) },
        { int(Di::HrcRequest), Paths::flowControlRegulationHrcOperationForCoilHrcRequestSwitchHrcRequest(0) },
    };
    return codes;
}

const std::map<quint16, Data::Tree::PurePath> &ConvertNode::digInputPath()
{
    static const std::map<quint16, Data::Tree::PurePath> inputs {
        { ServerRegister::FunctionDi1, Paths::envDevicesIocDigitalInput(0) },
        { ServerRegister::FunctionDi2, Paths::envDevicesIocDigitalInput(1) },
        { ServerRegister::FunctionDi3, Paths::envDevicesIocDigitalInput(2) },
    };
    return inputs;
}

quint16 ConvertNode::registerAddress() const
{
    return m_points.empty() ? 0 : m_points.front().registerAddress();
}

quint16 ConvertNode::convertFromDataPoints(const Points &points)
{
    // Stored before anything else, because registerAddress() below takes the address from
    // m_points.
    m_points = points;
    if (m_points.empty() || !m_points.front().dataPoint())
        return 0;
    const auto &first = m_points.front().dataPoint();
    // An output is described by its first record alone. A target that the table does not list
    // gives no code and falls through to the class test below, which returns 0 for outputs.
    if (const auto target = contentNodeOf(first)) {
        const ParamClass::Id paramClass = first->paramClassId();
        std::optional<int> code;
        if (paramClass == ParamClass::AnalogSignalSrc)
            code = codeOf(analogOutMode(), target->purePath());
        else if (paramClass == ParamClass::DigitalSignalSrc)
            code = codeOf(digOutMode(), target->purePath());
        if (code)
            return quint16(*code);
    }
    if (first->paramClassId() != ParamClass::DigitalInputSrc)
        return 0;
    const auto input = digInputPath().find(registerAddress());
    if (input == digInputPath().end())
        return 0;
    // The first listed switch that follows the register's input.
    for (const MetaDataPoint &point : m_points) {
        // Target and owner play different parts: the target must be this register's input, and the
        // owner names the function. On FunctionDi2, a setpoint switch whose source refers to
        // digital input 1 reads as SecondSetpoint. A match whose owner has no code does not end
        // the search.
        const auto target = contentNodeOf(point.dataPoint());
        const auto owner = point.dataPoint() ? point.dataPoint()->node().lock() : nullptr;
        if (!target || !owner || target->purePath() != input->second)
            continue;
        if (const auto code = codeOf(digInputMode(), owner->purePath()))
            return quint16(*code);
    }
    return 0;
}

void ConvertNode::convertFromModDataPoint(std::shared_ptr<Data::Tree::DataPoint> dataPoint, quint16 value)
{
    auto *source = dynamic_cast<Data::Tree::NodeParam *>(dataPoint.get());
    if (!source)
        return;
    switch (source->paramClassId()) {
    case ParamClass::DigitalSignalSrc:
        writeDigitalOutput(*source, value);
        break;
    case ParamClass::AnalogSignalSrc:
        writeAnalogOutput(*source, value);
        break;
    case ParamClass::DigitalInputSrc:
        // The parameter handed in only tells the class here; the switches to change are found
        // among the stored records.
        writeDigitalInput(value);
        break;
    default:
        break;
    }
}

void ConvertNode::writeDigitalOutput(Data::Tree::NodeParam &source, quint16 value)
{
    const auto owner = source.node().lock();
    const auto code = digOutMode().find(value);
    // Zero clears the source even if the owning node is gone; an unknown code leaves it as it was.
    if (value == 0)
        source.setContent(std::nullopt);
    else if (owner && code != digOutMode().end())
        source.setContent(entryIdAt(*owner, code->second));
}

// A valve function goes off only when this output carried that valve before the write and the
// other analog output does not: the other output may carry it, and this one may never have.
void ConvertNode::writeAnalogOutput(Data::Tree::NodeParam &source, quint16 value)
{
    const auto owner = source.node().lock();
    const auto code = analogOutMode().find(value);
    // Past this test code is valid for any value but 0, which the dereference below relies on.
    if (!owner || (value != 0 && code == analogOutMode().end()))
        return;
    // Both sources must be examined before setContent below, which replaces the target that tells
    // the old valve.
    const auto leftValve = valveFunctionOf(source);
    const int otherOutput = owner->subidx() == 0 ? 1 : 0;
    const auto otherSource = paramAt<Data::Tree::NodeParam>(*owner, Paths::envDevicesIocAnalogOutput(otherOutput),
        ParamClass::AnalogSignalSrc);
    const bool otherCarriesIt = otherSource && leftValve && valveFunctionOf(*otherSource) == leftValve;

    source.setContent(value == 0 ? std::nullopt : entryIdAt(*owner, code->second));
    // Going from BypassValve to HrcValve turns the bypass function off here and the HRC function
    // on below. Writing the same valve again skips the switch-off, so the function is not
    // interrupted.
    if (leftValve && *leftValve != int(value) && !otherCarriesIt)
        setValveFunction(*owner, *leftValve, false);
    if (value == quint16(Ao::BypassValve) || value == quint16(Ao::HrcValve))
        setValveFunction(*owner, value, true);
}

std::optional<int> ConvertNode::valveFunctionOf(const Data::Tree::NodeParam &source)
{
    const auto target = source.targetNode();
    const auto code = target ? codeOf(analogOutMode(), target->purePath()) : std::nullopt;
    // An empty code compares unequal to both valves, so no target, an unlisted target and
    // ControlledValue all give an empty result.
    return code == int(Ao::BypassValve) || code == int(Ao::HrcValve) ? code : std::nullopt;
}

// Sets the function's own flag and links or unlinks the signals that go with it. Any value other
// than BypassValve is handled as HrcValve, so callers must pass one of the two.
void ConvertNode::setValveFunction(Data::Tree::Node &anyNode, int valveFunction, bool on)
{
    if (valveFunction == int(Ao::BypassValve)) {
        if (const auto valveOn = paramAt<Data::Tree::BoolParam>(anyNode, Paths::flowControlRegulationForBypassValve(0),
                ParamClass::BypassValveOn))
            valveOn->setContent(on);
        setSignalSource(anyNode,
            Paths::flowControlRegulationForBypassValveLimitBypassValvePosMaxSwitchLimitBypassValvePosMax(0),
            ParamClass::LimitBypassValvePosMaxSignalSrc,
            Paths::flowControlRegulationHrcOperationForCoilHrcRequestHrcRequestActive(0), on);
        return;
    }
    if (const auto hrcOn = paramAt<Data::Tree::BoolParam>(anyNode, Paths::flowControlRegulationHrcOperationForCoil(0),
            ParamClass::HrcOperationOn))
        hrcOn->setContent(on);
    setSignalSource(anyNode, Paths::motorManagementFeaturesSpOffsetForCoilLimitSpOffsetMaxSwitchLimitSpOffsetMax(0),
        ParamClass::LimitSpOffsetMaxSignalSrc, Paths::flowControlRegulationHrcOperationForCoilHrcReleaseActive(0), on);
    setSignalSource(anyNode, Paths::motorManagementRegulationForCoilFanLockSwitchFanLock(0),
        ParamClass::FanLockSignalSrc, Paths::flowControlRegulationHrcOperationForCoilHrcFanLockActive(0), on);
}

// The input leaves every listed switch, then the chosen switch takes it. The code the register
// shows changes nothing (no moment without input), nor does a switch the register does not list.
void ConvertNode::writeDigitalInput(quint16 value)
{
    const auto input = digInputPath().find(registerAddress());
    const auto code = digInputMode().find(value);
    if (input == digInputPath().end() || (value != 0 && code == digInputMode().end()))
        return;
    // The comparison reads the register afresh; it passes a copy because the read assigns its
    // argument to m_points.
    if (value == convertFromDataPoints(Points(m_points)))
        return;
    std::shared_ptr<Data::Tree::NodeParam> chosen;
    for (const MetaDataPoint &point : m_points) {
        const auto owner = point.dataPoint() ? point.dataPoint()->node().lock() : nullptr;
        // The test for 0 must come before code is dereferenced, since for 0 the lookup may have
        // found nothing.
        if (owner && value != 0 && owner->purePath() == code->second)
            chosen = std::dynamic_pointer_cast<Data::Tree::NodeParam>(point.dataPoint());
    }
    // Decided before any source is cleared, so a refused code leaves the input with its present
    // switch.
    if (value != 0 && !chosen)
        return;
    // A copy, as in ConvertBitParam: if setContent leads to a new read, m_points is replaced,
    // which would break a loop running over it.
    const Points listed = m_points;
    for (const MetaDataPoint &point : listed) {
        const auto switchSource = std::dynamic_pointer_cast<Data::Tree::NodeParam>(point.dataPoint());
        const auto target = switchSource ? switchSource->targetNode() : nullptr;
        // Only switches on this input are cleared; those on other inputs keep theirs. The chosen
        // switch may be cleared here too and is set again below.
        if (target && target->purePath() == input->second)
            switchSource->setContent(std::nullopt);
    }
    // For 0 nothing is chosen and the input stays free. Otherwise the chosen switch is set to this
    // input, replacing any other input it followed.
    if (chosen) {
        if (const auto owner = chosen->node().lock())
            chosen->setContent(entryIdAt(*owner, input->second));
    }
}

} // namespace Net::Modbus::Old
