/*
 * Links the data tree with one frequency drive behind a Modbus port. Inputs are event-driven: the
 * constructor applies each one to the proxy once, and the slots apply later changes. Readings are
 * polled: process() runs the diagnosis, then copies what the proxy holds to the fan and drive
 * nodes. The speed limits depend on both a parameter and the drive's answer, so they are renewed
 * from either side. After construction, the measured values, fan activity and error state are
 * published by process() alone, so it has to be called repeatedly.
 */
#include "env/act/vfd/FrequencyDrive.h"

#include "data/enum/BypassFanMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "env/act/pump/ValueWrites.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Env::Act::Vfd {

namespace Paths = Data::Tree::Paths;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Data::Tree::dataPointOf;
using Pump::writeInUnit;

namespace {

// A parameter's content when it is counted in `unit`, else none.
template<typename Point>
auto frequencyDriveInput(const std::shared_ptr<Point> &point, UnitType::Id unit) -> typename Point::ContentType
{
    // A parameter in a foreign unit counts as not set, so a maximum given in percent is never
    // taken for rpm. Callers choose the replacement.
    return point && point->unitTypeId() == unit ? point->content() : typename Point::ContentType();
}

// The number of a quantity the drive has told, scaled; none while it has not.
template<typename Quantity>
std::optional<double> toldValue(const std::optional<Quantity> &quantity, double scale = 1.0)
{
    return quantity ? std::optional(quantity->value() * scale) : std::nullopt;
}

} // namespace

// The initialisers use this->node() because the parameter has already been moved into the base.
// The diagnosis holds on to the proxy by pointer and therefore works on the same drive state.
FrequencyDrive::FrequencyDrive(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
    std::shared_ptr<Net::Modbus::ModbusGatewayPort> port, int serverAddress, int driveIndex,
    const FrequencyDriveProxy::Timing &timing)
    : TreeProcessor(std::move(node))
    , m_port(std::move(port))
    , m_serverAddress(serverAddress)
    , m_proxy(this->node(), m_port, m_serverAddress, driveIndex, timing)
    , m_diagnosis(this->node(), &m_proxy, eventManager, driveIndex)
{
    // Binding comes first, as every later step reads or writes these points. The inputs are then
    // applied by hand, because the connections report only later changes.
    bindPoints(driveIndex);
    connectInputs();
    applyControlValue();
    applyBypassMode();
    applyBypassValue();
    applySpeedLimit();
    publishSpeedLimits();
    applyFawCode();
    applyNominalMotorFrequency();
    applyNominalFanSpeed();
    publishFawNumber();
    // The fan-active and error-state points are not written here; they get their first content
    // from process().
    publishMeasuredValues();
}

// The inputs keep their contents; what the drive published goes with it.
FrequencyDrive::~FrequencyDrive()
{
    // The fan control value is process data as well, but it is an input here and so is missing
    // from this list.
    Pump::clearValues({ m_power.get(), m_operatingTime.get(), m_speedRpm.get(), m_speedPercent.get(), m_airVolume.get(),
        m_motorType.get(), m_policySpeedMax.get(), m_speedMaxLimit.get(), m_speedCurMax.get(), m_motorFreq.get(),
        m_motorFreqMax.get(), m_fanActive.get(), m_errorState.get() });
}

void FrequencyDrive::bindPoints(int driveIndex)
{
    const auto start = node();
    const auto fan = start ? start->getNode(Paths::envActuatorsEcFan(driveIndex)) : nullptr;
    // This path takes no drive index: drives that start from the same node share the bypass mode
    // and value.
    const auto bypass = start ? start->getNode(Paths::motorManagementFeaturesBypass()) : nullptr;
    const auto drive = start ? start->getNode(Paths::envActuatorsVfd(driveIndex)) : nullptr;
    // Points may be null after this step; connectInputs(), process() and the write helpers test
    // for that.
    m_fanCv = dataPointOf<Data::Tree::Float64ProcessData>(start,
        Paths::motorManagementRegulationForFanFanCv(driveIndex), ParamClass::FanCv);
    m_bypassFanCv = dataPointOf<Data::Tree::Float64Param>(bypass, ParamClass::BypassFanCv);
    m_bypassFanMode = dataPointOf<Data::Tree::EnumParam>(bypass, ParamClass::BypassFanMode);
    m_speedMax = dataPointOf<Data::Tree::Float64Param>(fan, ParamClass::EcFanSpeedMax);
    m_fawCode = dataPointOf<Data::Tree::Int64Param>(drive, ParamClass::VfdFawCode);
    m_motorFreqNominal = dataPointOf<Data::Tree::Float64Param>(drive, ParamClass::VfdMotorFreqNominal);
    m_fanSpeedNominal = dataPointOf<Data::Tree::Float64Param>(drive, ParamClass::VfdFanSpeedNominal);
    m_power = dataPointOf<Data::Tree::Float64ProcessData>(fan, ParamClass::EcFanPower);
    m_operatingTime = dataPointOf<Data::Tree::Int64ProcessData>(fan, ParamClass::EcFanOperatingTime);
    m_speedRpm = dataPointOf<Data::Tree::Float64ProcessData>(fan, ParamClass::EcFanSpeedRpm);
    m_speedPercent = dataPointOf<Data::Tree::Float64ProcessData>(fan, ParamClass::EcFanSpeedPercent);
    m_airVolume = dataPointOf<Data::Tree::Float64ProcessData>(fan, ParamClass::FanAirVolume);
    m_motorType = dataPointOf<Data::Tree::Int64ProcessData>(fan, ParamClass::EcFanMotorType);
    m_policySpeedMax = dataPointOf<Data::Tree::Float64ProcessData>(fan, ParamClass::CurPolicyEcFanSpeedMax);
    m_speedMaxLimit = dataPointOf<Data::Tree::Float64ProcessData>(fan, ParamClass::CurEcFanSpeedMaxLimit);
    m_speedCurMax = dataPointOf<Data::Tree::Float64ProcessData>(fan, ParamClass::EcFanSpeedCurMax);
    m_fanActive = dataPointOf<Data::Tree::BoolProcessData>(fan, ParamClass::FanActive);
    m_errorState = dataPointOf<Data::Tree::EnumProcessData>(fan, ParamClass::EcFanErrorState);
    m_motorFreqMax = dataPointOf<Data::Tree::Float64ProcessData>(drive, ParamClass::CurVfdMotorFreqMax);
    m_motorFreq = dataPointOf<Data::Tree::Float64ProcessData>(drive, ParamClass::CurVfdMotorFreq);
}

void FrequencyDrive::connectInputs()
{
    connect(&m_proxy, &FrequencyDriveProxy::availableChanged, this, &FrequencyDrive::onAvailableChanged);
    // The limits and the motor type follow what the drive told as they follow its availability.
    connect(&m_proxy, &FrequencyDriveProxy::deviceDataChanged, this, &FrequencyDrive::onAvailableChanged);
    // Unbound inputs are left out, since connect() from a null sender only fails with a warning.
    if (m_fanCv)
        connect(m_fanCv.get(), &Data::Tree::Float64ProcessData::contentChanged, this, &FrequencyDrive::onFanCvChanged);
    if (m_bypassFanCv)
        connect(m_bypassFanCv.get(), &Data::Tree::Float64Param::contentChanged, this,
            &FrequencyDrive::onBypassFanCvChanged);
    if (m_bypassFanMode)
        connect(m_bypassFanMode.get(), &Data::Tree::EnumParam::contentChanged, this,
            &FrequencyDrive::onBypassFanModeChanged);
    if (m_speedMax)
        connect(m_speedMax.get(), &Data::Tree::Float64Param::contentChanged, this,
            &FrequencyDrive::onEcFanSpeedMaxChanged);
    if (m_fawCode)
        connect(m_fawCode.get(), &Data::Tree::Int64Param::contentChanged, this, &FrequencyDrive::onVfdFawCodeChanged);
    if (m_motorFreqNominal)
        connect(m_motorFreqNominal.get(), &Data::Tree::Float64Param::contentChanged, this,
            &FrequencyDrive::onVfdMotorFreqNominalChanged);
    if (m_fanSpeedNominal)
        connect(m_fanSpeedNominal.get(), &Data::Tree::Float64Param::contentChanged, this,
            &FrequencyDrive::onVfdFanSpeedNominalChanged);
}

void FrequencyDrive::process()
{
    // The diagnosis runs before the proxy is read, so whatever it changes there is published in
    // the same cycle.
    m_diagnosis.process();
    publishMeasuredValues();
    if (m_fanActive)
        m_fanActive->setContent(m_proxy.fanRunning());
    // The enum's number goes out unchanged, so readers of the error state depend on the numbering
    // of the connection states.
    if (m_errorState)
        m_errorState->setContent(int(m_proxy.connectionState()));
}

bool FrequencyDrive::fanSpeedMaxReachable() const
{
    const auto max = speedMax();
    // Without a set maximum only local mode stands in the way. With a maximum of 1500 rpm, a drive
    // that reaches 1450 gives false and one that reaches 1500 gives true.
    return !m_proxy.localMode() && (!max || m_proxy.fanSpeedAtHighSpeed() >= *max);
}

std::optional<double> FrequencyDrive::speedMax() const
{
    return frequencyDriveInput(m_speedMax, UnitType::Rpm);
}

// Without a set maximum the drive's own top speed is the limit.
double FrequencyDrive::effectiveSpeedMax() const
{
    const double atHighSpeed = m_proxy.fanSpeedAtHighSpeed();
    // For a drive that reaches 1500 rpm, a set maximum of 1200 gives 1200, while 1800 or none
    // gives 1500.
    return std::min(speedMax().value_or(atHighSpeed), atHighSpeed);
}

void FrequencyDrive::applyControlValue()
{
    // A missing control value becomes 100.0, whereas a missing bypass value becomes 0.0. Neither
    // is checked for its unit.
    m_proxy.setControlValue(Data::Tree::contentOf(m_fanCv).value_or(100.0));
}

// Without a mode the drive keeps its last value.
void FrequencyDrive::applyBypassMode()
{
    const auto mode = Data::Tree::contentOf(m_bypassFanMode);
    // An empty mode equals no number, so it disables the bypass just as any mode other than
    // UseBypassValue does.
    m_proxy.setBypassEnable(mode == int(Data::Enum::BypassFanMode::UseBypassValue));
}

void FrequencyDrive::applyBypassValue()
{
    m_proxy.setBypassSetpoint(Data::Tree::contentOf(m_bypassFanCv).value_or(0.0));
}

void FrequencyDrive::applySpeedLimit()
{
    // The proxy gets a limit even while the drive has not told its high speed; only the published
    // limits wait for that.
    m_proxy.setMaxSpeedRpm(effectiveSpeedMax());
}

// A code without value or in another unit must never match what a drive reports, so the drive
// stays uncommanded instead of running on a configuration nobody confirmed.
void FrequencyDrive::applyFawCode()
{
    const auto code = frequencyDriveInput(m_fawCode, UnitType::PlainNumber);
    // The range is tested before the cast to int, because a code such as 4294967297 could
    // otherwise wrap to 1 and match a real one. Negative codes are refused too, which leaves -1
    // free to mean no code.
    const bool fits = code && *code >= 0 && *code <= std::numeric_limits<int>::max();
    m_proxy.setExpectedFawCode(fits ? int(*code) : -1);
}

void FrequencyDrive::applyNominalMotorFrequency()
{
    const auto frequency = frequencyDriveInput(m_motorFreqNominal, UnitType::Hertz);
    // NaN compares equal to nothing, not even itself, while a default such as 0.0 would be an
    // ordinary number that a comparison could match.
    m_proxy.setExpectedNominalMotorFrequency(Io::hertz(frequency.value_or(std::numeric_limits<double>::quiet_NaN())));
}

void FrequencyDrive::applyNominalFanSpeed()
{
    m_proxy.setNominalFanSpeed(frequencyDriveInput(m_fanSpeedNominal, UnitType::Rpm).value_or(0.0));
}

// The limits follow the drive's top speed: none until it has told its high speed.
void FrequencyDrive::publishSpeedLimits()
{
    const bool told = m_proxy.highSpeed().has_value();
    const auto limit = told ? std::optional(effectiveSpeedMax()) : std::nullopt;
    // Two points show the limit in force and the third the drive's own ceiling. With a ceiling of
    // 1500 rpm and a set maximum of 1200, they read 1200, 1200 and 1500; with 1800 set, all read
    // 1500.
    writeInUnit(m_policySpeedMax.get(), limit, UnitType::Rpm);
    writeInUnit(m_speedCurMax.get(), limit, UnitType::Rpm);
    writeInUnit(m_speedMaxLimit.get(), told ? std::optional(m_proxy.fanSpeedAtHighSpeed()) : std::nullopt,
        UnitType::Rpm);
}

void FrequencyDrive::publishFawNumber()
{
    // This is the code the drive has told, not the expected one from the parameter; until it is
    // told, the point stays empty.
    const auto code = m_proxy.fawCode();
    if (m_motorType)
        m_motorType->setContent(code ? std::optional<qint64>(*code) : std::nullopt);
}

void FrequencyDrive::publishMeasuredValues()
{
    // The factor turns kilowatts into watts: 1.25 becomes 1250.
    writeInUnit(m_power.get(), toldValue(m_proxy.activeInputPower(), 1000.0), UnitType::Watt);
    const auto hours = toldValue(m_proxy.motorRunTime());
    // Only completed hours count, so 12.9 is published as 12. The test keeps an untold run time
    // empty instead of making it 0.
    writeInUnit(m_operatingTime.get(), hours ? std::optional(qint64(std::floor(*hours))) : std::nullopt,
        UnitType::Hour);
    writeInUnit(m_speedRpm.get(), m_proxy.fanSpeed(), UnitType::Rpm);
    writeInUnit(m_speedPercent.get(), m_proxy.fanModulation(), UnitType::Percent);
    // A fan whose drive has told no speed moves no air, as an EC fan out of operation.
    writeInUnit(m_airVolume.get(), m_proxy.fanModulation().value_or(0.0), UnitType::Percent);
    writeInUnit(m_motorFreq.get(), toldValue(m_proxy.motorFrequency()), UnitType::Hertz);
    writeInUnit(m_motorFreqMax.get(), toldValue(m_proxy.highSpeed()), UnitType::Hertz);
}

void FrequencyDrive::onFanCvChanged()
{
    applyControlValue();
}

void FrequencyDrive::onBypassFanCvChanged()
{
    applyBypassValue();
}

void FrequencyDrive::onBypassFanModeChanged()
{
    applyBypassMode();
}

void FrequencyDrive::onEcFanSpeedMaxChanged()
{
    // The proxy and the published points both take their limit from effectiveSpeedMax(), so they
    // have to be renewed together.
    applySpeedLimit();
    publishSpeedLimits();
}

void FrequencyDrive::onVfdFawCodeChanged()
{
    applyFawCode();
    // Read back from the proxy after the new expectation is set, so the point shows what the proxy
    // reports from then on.
    publishFawNumber();
}

void FrequencyDrive::onVfdMotorFreqNominalChanged()
{
    applyNominalMotorFrequency();
}

void FrequencyDrive::onVfdFanSpeedNominalChanged()
{
    // The nominal speed goes in first, because both limit steps then ask the proxy for its fan
    // speed at high speed.
    applyNominalFanSpeed();
    applySpeedLimit();
    publishSpeedLimits();
}

void FrequencyDrive::onAvailableChanged()
{
    // Serves both proxy signals and does not ask which one came: everything is worked out anew
    // from what the proxy holds now. If the high speed is gone, the published limits become empty;
    // once it is told, they fill. Measured values wait for the next process().
    applySpeedLimit();
    publishSpeedLimits();
    publishFawNumber();
}

} // namespace Env::Act::Vfd
