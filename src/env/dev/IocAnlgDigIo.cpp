/*
 * Translates between the register regions of the I/O controller and the analog and digital points
 * of the device tree. Region reads land in the working image m_working; update() copies it to
 * m_stable, from which the input points are fed and the status getters answer. In the other
 * direction, changed output points and control settings are packed into registers of the output
 * regions, and a region is marked pending only when one of its registers differed. A link loss or
 * a changed control word invalidates the affected working values, which reach the points as empty
 * at the next update().
 */
#include "env/dev/IocAnlgDigIo.h"

#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "env/dev/IocRegion.h"
#include "env/dev/IocRegions.h"
#include "env/io/SensorAlarmSummary.h"
#include "env/io/point/AnalogInput.h"
#include "env/io/point/AnalogOutput.h"
#include "env/io/point/DigitalInput.h"
#include "env/io/point/DigitalOutput.h"
#include "util/Conversions.h"
#include "util/Logging.h"

#include <cmath>
#include <limits>

namespace Env::Dev {

namespace {

using Data::Tree::NodeClass;
using Data::Tree::NodeKey;

constexpr double defaultLowThresholdVolts = 5.0;
constexpr double defaultHighThresholdVolts = 15.0;
constexpr int defaultAnalogInputCtrlField = 3;

// The register a region holds at a controller address; 0 beyond the region.
quint16 registerAt(const IocRegion &region, int address)
{
    // Callers use absolute controller addresses while a region counts from its own start: in a
    // region starting at 82, address 86 is offset 4.
    return region.value(address - region.dataUnit().startAddress());
}

// Writes a register when it differs from the value the region holds (0 beyond the region);
// true when it differed. A register the region does not hold is not written, but the difference
// still counts, so the region is sent again.
bool writeRegisterAt(IocRegion &region, int address, quint16 value)
{
    if (registerAt(region, address) == value)
        return false;
    // The new value has to be in the region before the caller marks it pending, since the region's
    // contents are what is sent.
    region.setValue(address - region.dataUnit().startAddress(), value);
    return true;
}

// The single-precision value of two registers, the upper half in the first.
float floatAt(const IocRegion &region, int upperAddress)
{
    // registersToFloat takes the lower half first, the reverse of the order in which the
    // controller lays the two registers out.
    return Util::registersToFloat(registerAt(region, upperAddress + 1), registerAt(region, upperAddress));
}

// Cuts off the fraction and clamps to the 16-bit range, so the callers round first. 70000.0 gives
// 65535 and -3.0 gives 0.
quint16 toRegister(double value)
{
    // Written as a negated comparison so that NaN also ends here; converting NaN or a negative
    // number to quint16 would be undefined.
    if (!(value > 0.0))
        return 0;
    return value >= 65535.0 ? quint16(65535) : quint16(value);
}

// The code the controller expects in the low three bits of an analog input control word; empty for
// a mode not listed here, which makes setAnalogInputMode keep the old one.
std::optional<int> modeCode(Data::Enum::AnalogInputMode::Id modeId)
{
    switch (modeId) {
    case Data::Enum::AnalogInputMode::Voltage_0_10V:
        return IocAnlgDigIo::voltage_0_10V;
    case Data::Enum::AnalogInputMode::Current_0_20mA:
        return IocAnlgDigIo::current_0_20mA;
    case Data::Enum::AnalogInputMode::Current_4_20mA:
        return IocAnlgDigIo::current_4_20mA;
    case Data::Enum::AnalogInputMode::Resistance_0_3kohm:
        return IocAnlgDigIo::resistance_0_3kohm;
    case Data::Enum::AnalogInputMode::Rtd_700_1500ohm:
        return IocAnlgDigIo::rtd_700_1500ohm;
    }
    return std::nullopt;
}

// Controller addresses of the registers this driver uses.
constexpr int digitalStatesAddress = 1;
// Inputs lie four registers apart and the value takes the first two: input 0 is at 82 and 83,
// input 1 at 86 and 87.
constexpr int analogValueAddress(int k)
{
    return 82 + 4 * k;
}
// A 32-bit counter takes two registers, upper half first: input 3 is at 22 and 23.
constexpr int impulseCounterAddress(int k)
{
    return 16 + 2 * k;
}
constexpr int impulseFrequencyAddress(int k)
{
    return 48 + 2 * k;
}
// The same number as digitalStatesAddress, but in another region: the states are read from
// eventDiKeyboard, the mask is written to eventAckDo.
constexpr int digitalOutputMaskAddress = 1;
constexpr int digitalInputCtrlAddress(int k)
{
    return 16 + k;
}
// Low and high thresholds alternate, one register each: input 3 has its low one at 38 and its high
// one at 39.
constexpr int lowThresholdAddress(int k)
{
    return 32 + 2 * k;
}
constexpr int highThresholdAddress(int k)
{
    return 33 + 2 * k;
}
constexpr int analogInputCtrlAddress(int k)
{
    return 64 + k;
}
constexpr int analogOutputAddress(int k)
{
    return 112 + k;
}

} // namespace

IocAnlgDigIo::IocAnlgDigIo(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
    IocRegions *regions, Io::SensorAlarmSummary *sensorAlarms, QObject *parent)
    : QObject(parent)
    , Data::Tree::TreeProcessor(node)
    , m_regions(regions)
{
    // The control fields need their defaults before the loop below, because setAnalogInputMode
    // already builds control words from them.
    m_analogInputCtrlField1.fill(defaultAnalogInputCtrlField);
    m_analogInputCtrlField2.fill(defaultAnalogInputCtrlField);
    m_digitalInputLowThreshold.fill({ defaultLowThresholdVolts, Unit::Volt });
    m_digitalInputHighThreshold.fill({ defaultHighThresholdVolts, Unit::Volt });

    // Without a node each point is created with a null node, so the count of points, and with it
    // the indexing, stays the same.
    const auto child
        = [&node](NodeClass::Id nodeClass, int k) { return node ? node->getChild(NodeKey(nodeClass, k)) : nullptr; };

    m_analogInputs.reserve(analogInputCount);
    for (int k = 0; k < analogInputCount; ++k) {
        const auto inputNode = child(NodeClass::AnalogInput, k);
        m_analogInputs.push_back(std::make_unique<Io::AnalogInput>(inputNode, eventManager));
        if (sensorAlarms && inputNode)
            sensorAlarms->registerAlarm(
                inputNode->dataPoint<Data::Tree::BoolProcessData>(Data::Tree::ParamClass::SignalMonitorStateAlarm));
        // The signal reports only later changes, so the mode the input starts with is applied by
        // hand.
        setAnalogInputMode(m_analogInputs.back()->analogInputModeId(), k);
        connect(m_analogInputs.back().get(), &Io::AnalogInput::analogInputModeChanged, this,
            &IocAnlgDigIo::setAnalogInputMode);
    }

    m_digitalInputs.reserve(digitalInputCount);
    for (int k = 0; k < digitalInputCount; ++k)
        m_digitalInputs.push_back(std::make_unique<Io::DigitalInput>(child(NodeClass::DigitalInput, k)));

    m_analogOutputs.reserve(analogOutputCount);
    for (int k = 0; k < analogOutputCount; ++k) {
        m_analogOutputs.push_back(std::make_unique<Io::AnalogOutput>(child(NodeClass::AnalogOutput, k)));
        connect(m_analogOutputs.back().get(), &Io::AnalogOutput::analogOutputVoltageChanged, this,
            &IocAnlgDigIo::updateAnalogOutputValues);
    }
    // Writes the values the outputs already hold; the connections above only cover changes from
    // now on.
    updateAnalogOutputValues();

    m_digitalOutputs.reserve(digitalOutputCount);
    for (int k = 0; k < digitalOutputCount; ++k) {
        m_digitalOutputs.push_back(std::make_unique<Io::DigitalOutput>(child(NodeClass::DigitalOutput, k)));
        connect(m_digitalOutputs.back().get(), &Io::DigitalOutput::digitalSignalValueChanged, this,
            &IocAnlgDigIo::updateDigitalOutputValues);
    }
    updateDigitalOutputValues();

    // Until the first read of each region the inputs report nothing.
    invalidateDigitalStates();
    invalidateImpulseCounters();
    m_working.impulseFrequency.fill({ 0.0, Unit::Hertz });
    updateDigitalInputCtrl();
    updateDigitalInputThresholds();
    invalidateAnalogValues();
    // Needed although the loop above set the modes: setAnalogInputMode returns early when an
    // input's code equals the one already stored, and then its control word has not been written
    // yet.
    updateAnalogInputCtrl();
    // Getters called before the first update() read m_stable, so it has to start out with the
    // invalidated image too.
    m_stable = m_working;

    // Connected last, so that no region signal reaches a handler before the images and points are
    // set up.
    connectRegions();
}

// The output voltage as a register value in millivolts: 2.5 V gives 2500. An output without a
// value is driven to 0, and 70 V is clamped to 65535.
quint16 IocAnlgDigIo::analogOutputMillivolts(const std::optional<double> &volts)
{
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return volts ? toRegister(std::nearbyint(*volts * 1000.0)) : quint16(0);
}

// Rounds halves up, unlike the analog outputs: 5.0 V becomes 5000.5 and is cut to 5000.
quint16 IocAnlgDigIo::thresholdMillivolts(double volts)
{
    return toRegister(std::trunc(volts * 1000.0 + 0.5));
}

// Destroys the points in the reverse order of their creation, while the images and settings their
// slots work on still exist.
IocAnlgDigIo::~IocAnlgDigIo()
{
    m_digitalOutputs.clear();
    m_analogOutputs.clear();
    m_digitalInputs.clear();
    m_analogInputs.clear();
}

// The read handlers use m_regions without a check; they rely on being reached through these
// connections, which are not made without regions.
void IocAnlgDigIo::connectRegions()
{
    if (!m_regions)
        return;
    connect(m_regions->eventDiKeyboard(), &IocRegion::InputUpdated, this,
        &IocAnlgDigIo::on_updated_digital_input_region);
    connect(m_regions->analogInputValues(), &IocRegion::InputUpdated, this,
        &IocAnlgDigIo::on_updated_analog_input_region);
    connect(m_regions->digitalInputImpulseCounter(), &IocRegion::InputUpdated, this,
        &IocAnlgDigIo::updateDigitalInputImpulseCounterRegion);
    connect(m_regions->digitalInputImpulseFrequency(), &IocRegion::InputUpdated, this,
        &IocAnlgDigIo::updateDigitalInputImpulseFreqRegion);

    // Each region invalidates just its own part of the image, so a failure of one leaves the
    // values read from the others in place.
    connect(m_regions->eventDiKeyboard(), &IocRegion::InputInvalidated, this, &IocAnlgDigIo::invalidateDigitalStates);
    connect(m_regions->analogInputValues(), &IocRegion::InputInvalidated, this, &IocAnlgDigIo::invalidateAnalogValues);
    connect(m_regions->digitalInputImpulseCounter(), &IocRegion::InputInvalidated, this,
        &IocAnlgDigIo::invalidateImpulseCounters);
    connect(m_regions->digitalInputImpulseFrequency(), &IocRegion::InputInvalidated, this,
        &IocAnlgDigIo::invalidateImpulseFrequencies);
}

// The copy comes first so that the points and the getters see one unchanging snapshot until the
// next call, however many regions are read in between.
void IocAnlgDigIo::update()
{
    m_stable = m_working;
    process();
}

// Works on m_stable alone; called without update() it feeds the last snapshot again.
void IocAnlgDigIo::process()
{
    feedAnalogInputs();
    feedDigitalInputs();
}

// An input gets a value only with a status from 0 to 2 and a finite number, as a register pair can
// hold the bit pattern of NaN or infinity. Otherwise it gets an empty one.
void IocAnlgDigIo::feedAnalogInputs()
{
    for (int k = 0; k < analogInputCount; ++k) {
        const quantity &value = m_stable.analogInputValue[k];
        std::optional<double> raw;
        if (m_stable.analogInputStatus[k] >= 0 && m_stable.analogInputStatus[k] <= 2 && std::isfinite(value.value))
            raw = value.unit == Unit::Ampere ? value.value * 1000.0 : value.value;
        m_analogInputs[k]->setRawContent(raw);
    }
}

// Counter and frequency depend on the state: while it is undetermined all three are passed on
// empty, even if the other two regions were read well.
void IocAnlgDigIo::feedDigitalInputs()
{
    for (int k = 0; k < digitalInputCount; ++k) {
        const qint32 state = m_stable.digitalInputState[k];
        const bool known = state == stateOff || state == stateOn;
        std::optional<bool> on;
        std::optional<Io::DigitalInput::Count> counter;
        std::optional<Io::DigitalInput::Hertz> frequency;
        if (known) {
            on = state == stateOn;
            // The counter arrives as a signed 32-bit value; the image holds it widened.
            const double count = m_stable.impulseCounter[k].value;
            // Drops the -1 left by invalidateImpulseCounters and any counter that arrived
            // negative; the upper bound keeps the cast to qint32 defined.
            if (count >= 0.0 && count <= double(std::numeric_limits<qint32>::max()))
                counter = Io::DigitalInput::Count(qint32(count));
            const float hertz = float(m_stable.impulseFrequency[k].value);
            if (std::isfinite(hertz) && hertz >= 0.0f)
                frequency = hertz;
        }
        Io::DigitalInput &input = *m_digitalInputs[k];
        input.setRawContent(on);
        input.setImpulseCounter(counter);
        input.setImpulseFreq(frequency);
    }
}

// Unpacks one bit per input, bit 0 for input 0: 0x0005 sets states 0 and 2 to 1 and the others to
// 0.
void IocAnlgDigIo::on_updated_digital_input_region()
{
    const quint16 states = registerAt(*m_regions->eventDiKeyboard(), digitalStatesAddress);
    for (int n = 0; n < digitalStateCount; ++n)
        m_working.digitalInputState[n] = (states >> n) & 1;
}

// The registers carry a bare number, so the unit comes from the mode stored for the channel. A
// read also makes a channel valid again that a changed control word had invalidated.
void IocAnlgDigIo::on_updated_analog_input_region()
{
    const IocRegion &region = *m_regions->analogInputValues();
    for (int k = 0; k < analogInputCount; ++k) {
        m_working.analogInputStatus[k] = statusCurrent;
        const float value = floatAt(region, analogValueAddress(k));
        quantity &stored = m_working.analogInputValue[k];
        switch (m_analogInputModeCode[k]) {
        case voltage_0_10V:
            stored = { value, Unit::Volt };
            break;
        case current_0_20mA:
        case current_4_20mA:
            // The controller reports milliamperes; the image keeps amperes.
            stored = { value / 1000.0f, Unit::Ampere };
            break;
        case resistance_0_3kohm:
        case rtd_700_1500ohm:
            stored = { value, Unit::Ohm };
            break;
        default:
            stored = { value, Unit::None };
            break;
        }
    }
}

void IocAnlgDigIo::updateDigitalInputImpulseCounterRegion()
{
    const IocRegion &region = *m_regions->digitalInputImpulseCounter();
    for (int k = 0; k < digitalInputCount; ++k) {
        const int upper = impulseCounterAddress(k);
        const qint32 count = Util::registersToInt32(registerAt(region, upper + 1), registerAt(region, upper));
        m_working.impulseCounter[k] = { double(count), Unit::Count };
    }
}

void IocAnlgDigIo::updateDigitalInputImpulseFreqRegion()
{
    const IocRegion &region = *m_regions->digitalInputImpulseFrequency();
    for (int k = 0; k < digitalInputCount; ++k)
        m_working.impulseFrequency[k] = { floatAt(region, impulseFrequencyAddress(k)), Unit::Hertz };
}

void IocAnlgDigIo::invalidateDigitalStates()
{
    m_working.digitalInputState.fill(stateUndetermined);
}

// The status is what marks the values as unusable; the -1 V is only a filler that feedAnalogInputs
// never passes on.
void IocAnlgDigIo::invalidateAnalogValues()
{
    m_working.analogInputStatus.fill(statusInvalid);
    m_working.analogInputValue.fill({ -1.0, Unit::Volt });
}

void IocAnlgDigIo::invalidateImpulseCounters()
{
    m_working.impulseCounter.fill({ -1.0, Unit::Count });
}

// A negative frequency fails the check in feedDigitalInputs, so the points get an empty one until
// the next good read.
void IocAnlgDigIo::invalidateImpulseFrequencies()
{
    m_working.impulseFrequency.fill({ -1.0, Unit::Hertz });
}

// Takes effect in two places: the control word sent to the controller and the unit that
// on_updated_analog_input_region gives to the values read.
void IocAnlgDigIo::setAnalogInputMode(Data::Enum::AnalogInputMode::Id modeId, int index)
{
    if (!isChannel(index, "setAnalogInputMode"))
        return;
    const std::optional<int> code = modeCode(modeId);
    // An unchanged code stops here, which also spares the current reading from being invalidated.
    if (!code || *code == m_analogInputModeCode[index])
        return;
    m_analogInputModeCode[index] = *code;
    updateAnalogInputCtrl();
}

// Builds the whole mask anew from all outputs whichever one changed, since they share one
// register. Outputs 0 and 3 on give 0x0009; an output without a value counts as off.
void IocAnlgDigIo::updateDigitalOutputValues()
{
    quint16 mask = 0;
    for (const auto &output : m_digitalOutputs) {
        const int bit = output->nodeSubidx();
        // The bit is the node's sub-index, not the position in the vector; the range check keeps
        // the shift within the 16-bit mask.
        if (output->digitalSignalValue().value_or(false) && bit >= 0 && bit < 16)
            mask |= quint16(1u << bit);
    }
    if (m_regions && writeRegisterAt(*m_regions->eventAckDo(), digitalOutputMaskAddress, mask))
        m_regions->eventAckDo()->setUpdatePending(true);
}

void IocAnlgDigIo::updateAnalogOutputValues()
{
    if (!m_regions)
        return;
    IocRegion &region = *m_regions->analogOutputs();
    bool changed = false;
    for (const auto &output : m_analogOutputs) {
        // The |= calls writeRegisterAt for every output; with a short-circuiting || the outputs
        // after the first changed one would not be written.
        changed |= writeRegisterAt(region, analogOutputAddress(output->nodeSubidx()),
            analogOutputMillivolts(output->analogOutputVoltage()));
    }
    if (changed)
        region.setUpdatePending(true);
}

// Rebuilds all control words but touches only inputs whose word differs. The undetermined state
// goes into m_working, so points and getters see it after the next update().
void IocAnlgDigIo::updateDigitalInputCtrl()
{
    if (!m_regions)
        return;
    IocRegion &region = *m_regions->digInputCtrl();
    bool changed = false;
    for (int k = 0; k < digitalInputCount; ++k) {
        // Bit 0 is set for mode 1 only, bit 2 for any nonzero flag: mode 1 with flag 1 gives 5,
        // mode 2 with flag 0 gives 0.
        const quint16 word
            = (m_digitalInputCtrlMode[k] == 1 ? 0x1 : 0x0) | (m_digitalInputCtrlFlag[k] != 0 ? 0x4 : 0x0);
        if (writeRegisterAt(region, digitalInputCtrlAddress(k), word)) {
            // The state read under the old control word no longer holds.
            m_working.digitalInputState[k] = stateUndetermined;
            changed = true;
        }
    }
    if (changed)
        region.setUpdatePending(true);
}

void IocAnlgDigIo::updateDigitalInputThresholds()
{
    if (!m_regions)
        return;
    IocRegion &region = *m_regions->digInputThresholdLevel();
    bool changed = false;
    for (int k = 0; k < digitalInputCount; ++k) {
        const quint16 low = thresholdMillivolts(m_digitalInputLowThreshold[k].value);
        const quint16 high = thresholdMillivolts(m_digitalInputHighThreshold[k].value);
        // Both registers are compared before either is written, and then both are written, so a
        // changed low threshold cannot keep the high one from being stored.
        if (registerAt(region, lowThresholdAddress(k)) != low || registerAt(region, highThresholdAddress(k)) != high) {
            writeRegisterAt(region, lowThresholdAddress(k), low);
            writeRegisterAt(region, highThresholdAddress(k), high);
            changed = true;
        }
    }
    if (changed)
        region.setUpdatePending(true);
}

void IocAnlgDigIo::updateAnalogInputCtrl()
{
    if (!m_regions)
        return;
    IocRegion &region = *m_regions->analogInputOperationControl();
    bool changed = false;
    for (int k = 0; k < analogInputCount; ++k) {
        // Bits 0 to 2 hold the mode, 3 and 4 field 1, 5 to 7 field 2. With both fields at their
        // default of 3 the word is 0x18 + 0x60 = 0x78 plus the mode code. The masks keep an
        // oversized setting out of its neighbour's bits.
        const quint16 word = quint16((m_analogInputModeCode[k] & 0x7) | ((m_analogInputCtrlField1[k] & 0x3) << 3)
            | ((m_analogInputCtrlField2[k] & 0x7) << 5));
        if (writeRegisterAt(region, analogInputCtrlAddress(k), word)) {
            // The value read in the old mode is in the wrong unit.
            m_working.analogInputStatus[k] = statusInvalid;
            changed = true;
        }
    }
    if (changed)
        region.setUpdatePending(true);
}

// Keeps low at or below high by lowering the request to the high threshold. To move both up, set
// the high one first: from 5 and 15 V, asking for a low of 18 V gives 15 V. Only the numbers are
// compared and they are sent as volts, so the quantity must be in volts.
void IocAnlgDigIo::set_digital_input_low_volt_threshold(int index, const quantity &low_voltage_threshold)
{
    if (!isChannel(index, "set_digital_input_low_volt_threshold"))
        return;
    if (low_voltage_threshold.value <= m_digitalInputHighThreshold[index].value) {
        m_digitalInputLowThreshold[index] = low_voltage_threshold;
    } else {
        qCWarning(logCategoryEnvDevIocAnlgDigIo)
            << "set_digital_input_low_volt_threshold: invalid low_voltage_threshold adjusted";
        m_digitalInputLowThreshold[index] = m_digitalInputHighThreshold[index];
    }
    updateDigitalInputThresholds();
}

// The mirror case: a request below the low threshold is raised to it. To move both down, set the
// low one first: from 5 and 15 V, asking for a high of 3 V gives 5 V.
void IocAnlgDigIo::set_digital_input_high_volt_threshold(int index, const quantity &high_voltage_threshold)
{
    if (!isChannel(index, "set_digital_input_high_volt_threshold"))
        return;
    if (high_voltage_threshold.value >= m_digitalInputLowThreshold[index].value) {
        m_digitalInputHighThreshold[index] = high_voltage_threshold;
    } else {
        qCWarning(logCategoryEnvDevIocAnlgDigIo)
            << "set_digital_input_high_volt_threshold: invalid high_voltage_threshold adjusted";
        m_digitalInputHighThreshold[index] = m_digitalInputLowThreshold[index];
    }
    updateDigitalInputThresholds();
}

// The value is kept as given, though the control word only tells 1 from everything else; going
// from 0 to 2 therefore sends nothing.
void IocAnlgDigIo::set_digital_input_ctrl_mode(int index, int value)
{
    if (!isChannel(index, "set_digital_input_ctrl_mode"))
        return;
    m_digitalInputCtrlMode[index] = value;
    updateDigitalInputCtrl();
}

void IocAnlgDigIo::set_digital_input_ctrl_flag(int index, int value)
{
    if (!isChannel(index, "set_digital_input_ctrl_flag"))
        return;
    m_digitalInputCtrlFlag[index] = value;
    updateDigitalInputCtrl();
}

// Two bits reach the controller while the getter returns the full number: 5 is sent as 1. A
// changed word also invalidates the channel's reading until the next read.
void IocAnlgDigIo::set_analog_input_ctrl_field1(int index, int value)
{
    if (!isChannel(index, "set_analog_input_ctrl_field1"))
        return;
    m_analogInputCtrlField1[index] = value;
    updateAnalogInputCtrl();
}

// As for field 1, but with three bits: 9 is sent as 1.
void IocAnlgDigIo::set_analog_input_ctrl_field2(int index, int value)
{
    if (!isChannel(index, "set_analog_input_ctrl_field2"))
        return;
    m_analogInputCtrlField2[index] = value;
    updateAnalogInputCtrl();
}

// Guards the array accesses of the setters and of the getters that return plain values. A bad
// index is logged under the operation's name, and the caller then does nothing or returns its
// fallback.
bool IocAnlgDigIo::isChannel(int index, const char *operation)
{
    if (index >= 0 && index < analogInputCount)
        return true;
    qCWarning(logCategoryEnvDevIocAnlgDigIo).nospace() << operation << ": no channel " << index;
    return false;
}

// Answers from the snapshot, so it agrees with what the points were last fed; the control getters
// below return a new setting at once.
int IocAnlgDigIo::digitalInputState(int index) const
{
    return isChannel(index, "digitalInputState") ? m_stable.digitalInputState[index] : stateUndetermined;
}

int IocAnlgDigIo::digitalInputCtrlMode(int index) const
{
    return isChannel(index, "digitalInputCtrlMode") ? m_digitalInputCtrlMode[index] : 0;
}

int IocAnlgDigIo::digitalInputCtrlFlag(int index) const
{
    return isChannel(index, "digitalInputCtrlFlag") ? m_digitalInputCtrlFlag[index] : 0;
}

IocAnlgDigIo::quantity IocAnlgDigIo::digitalInputLowThreshold(int index) const
{
    return isChannel(index, "digitalInputLowThreshold") ? m_digitalInputLowThreshold[index] : quantity {};
}

IocAnlgDigIo::quantity IocAnlgDigIo::digitalInputHighThreshold(int index) const
{
    return isChannel(index, "digitalInputHighThreshold") ? m_digitalInputHighThreshold[index] : quantity {};
}

int IocAnlgDigIo::analogInputStatus(int index, quantity *value) const
{
    if (!isChannel(index, "analogInputStatus"))
        return statusInvalid;
    // Filled in whatever the status is, so the caller has to check the returned status before
    // using it; on a bad index it is left untouched.
    if (value)
        *value = m_stable.analogInputValue[index];
    return m_stable.analogInputStatus[index];
}

int IocAnlgDigIo::analogInputCtrlField1(int index) const
{
    return isChannel(index, "analogInputCtrlField1") ? m_analogInputCtrlField1[index] : 0;
}

int IocAnlgDigIo::analogInputCtrlField2(int index) const
{
    return isChannel(index, "analogInputCtrlField2") ? m_analogInputCtrlField2[index] : 0;
}

// The point stays owned by this object and the pointer is valid only as long as it lives. Unlike
// isChannel, a bad index gives null without a log line, as in the three getters below.
Io::AnalogInput *IocAnlgDigIo::analogInput(int index) const
{
    return index >= 0 && index < analogInputCount ? m_analogInputs[index].get() : nullptr;
}

Io::DigitalInput *IocAnlgDigIo::digitalInput(int index) const
{
    return index >= 0 && index < digitalInputCount ? m_digitalInputs[index].get() : nullptr;
}

Io::AnalogOutput *IocAnlgDigIo::analogOutput(int index) const
{
    return index >= 0 && index < analogOutputCount ? m_analogOutputs[index].get() : nullptr;
}

Io::DigitalOutput *IocAnlgDigIo::digitalOutput(int index) const
{
    return index >= 0 && index < digitalOutputCount ? m_digitalOutputs[index].get() : nullptr;
}

} // namespace Env::Dev
