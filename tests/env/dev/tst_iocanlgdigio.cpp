/*
 * Tests how IocAnlgDigIo moves values between the register regions of the I/O controller and the
 * data tree. A test sets up the tree, calls build(), fills registers as a reading would, emits the
 * region's signal and calls update(); the inputs are then compared through the tree. In the other
 * direction it changes a parameter or calls a setter, then checks the register word and whether
 * the region is marked for writing. The order matters: a delivered reading stays invisible until
 * the next update(). endToEnd() replaces the hand-filled regions with a whole IoController talking
 * to a fake device on a pseudo-terminal.
 */
#include "../io/SignalEvents.h"
#include "IocChannelReader.h"
#include "data/enum/AnalogInputProfile.h"
#include "data/enum/ResistanceTempSensor.h"
#include "data/tree/Paths.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/dev/IoController.h"
#include "env/dev/IocAnlgDigIo.h"
#include "env/dev/IocRegion.h"
#include "env/dev/IocRegions.h"
#include "env/io/SensorAlarmSummary.h"
#include "env/io/point/AnalogInput.h"
#include "maps/old/ServerRegister.h"
#include "maps/old/Storage.h"
#include "net/modbus/ModbusStorage.h"
#include "net/modbus/ModbusTcpServerImpl.h"
#include "support/FakeIoController.h"
#include "support/LogCapture.h"
#include "support/OptionalVariant.h"
#include "support/UnitTree.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <limits>

using TestSupport::UnitTree;
using Data::Tree::BoolProcessData;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Env::Dev::IocAnlgDigIo;
using Env::Dev::IocRegion;
using Env::Dev::IocRegions;
namespace Paths = Data::Tree::Paths;
using TestSupport::optionalOf;
using TestSupport::variantOf;

namespace {

// An invalid QVariant stands for an empty data point, which is different from a point that holds
// 0.
const QVariant none;
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// The register words of a single-precision value, upper half first.
std::pair<quint16, quint16> floatWords(float value)
{
    // Copying the bytes gives the bit pattern without breaking the aliasing rules. 10.0f has the
    // bits 0x41200000 and becomes 0x4120 and 0x0000.
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return { quint16(bits >> 16), quint16(bits) };
}

// Takes the address on the line, not the index in the region: the analog input region starts at
// 80, so address 82 is index 2.
quint16 registerAt(const IocRegion *region, int address)
{
    return region->value(address - region->dataUnit().startAddress());
}

void setRegister(IocRegion *region, int address, quint16 value)
{
    region->setValue(address - region->dataUnit().startAddress(), value);
}

void setFloat(IocRegion *region, int upperAddress, float value)
{
    const auto words = floatWords(value);
    setRegister(region, upperAddress, words.first);
    setRegister(region, upperAddress + 1, words.second);
}

// Both values empty, or both equal within single precision.
bool sameValue(const QVariant &actual, const QVariant &expected)
{
    // If just one side is empty the values differ, so an empty point never passes for 0.
    if (!actual.isValid() || !expected.isValid())
        return actual.isValid() == expected.isValid();
    // The tolerance grows with the expected value but not below 1e-5: it is 1e-4 for 10.0 and 1e-5
    // for 0.5. A NaN on either side makes the comparison false.
    return qAbs(actual.toDouble() - expected.toDouble()) <= 1e-5 * qMax(1.0, qAbs(expected.toDouble()));
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so no state
// passes from one row to the next.
class TestIocAnlgDigIo : public QObject, private IocChannelReader
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;
    // Shared by both sides of a test: m_io gets a raw pointer to it, while the test writes and
    // reads the same registers directly in place of the serial link.
    std::unique_ptr<IocRegions> m_regions;
    std::unique_ptr<Env::Io::SensorAlarmSummary> m_alarms;
    // Null until a test calls build(), because several tests must change the tree or the regions
    // before construction.
    std::unique_ptr<IocAnlgDigIo> m_io;

    // Gives the inherited reader the tree of the current test, so it may be used only between
    // init() and cleanup().
    const TestSupport::UnitTree &unitTree() const override { return *m_tree; }

    void build()
    {
        // The summary must exist first, as m_io receives a raw pointer to it.
        m_alarms = std::make_unique<Env::Io::SensorAlarmSummary>(m_tree->root());
        m_io = std::make_unique<IocAnlgDigIo>(m_tree->node(Paths::envDevicesIoc()), m_tree->eventManager(),
            m_regions.get(), m_alarms.get());
    }

    void setProfile(int k, int profile)
    {
        // On a mismatch QCOMPARE marks the test as failed but returns from this helper only, so
        // the calling test still runs on.
        QCOMPARE(
            analogInputNode(k)->dataPoint<Data::Tree::EnumParam>(ParamClass::AnalogInputProfile)->setContent(profile),
            Data::Tree::DataPointError::None);
    }
    // An alarm has three states: true, false and std::nullopt for a monitor that has no result.
    void setAlarm(const std::shared_ptr<Data::Tree::Node> &node, const std::optional<bool> &alarm)
    {
        node->dataPoint<BoolProcessData>(ParamClass::SignalMonitorStateAlarm)->setContent(alarm);
    }
    QVariant oneSensorAlarmActive() const
    {
        return variantOf(m_tree->node(Paths::motorManagementFeaturesDiagnosis())
                             ->dataPoint<BoolProcessData>(ParamClass::OneSensorAlarmActive)
                             ->content());
    }
    // Every input region as the controller would deliver it.
    void readAll(quint16 states, float analogValue, qint32 count, float hertz)
    {
        // Bit k of register 1 is the state of digital input k.
        setRegister(m_regions->eventDiKeyboard(), 1, states);
        for (int k = 0; k < IocAnlgDigIo::analogInputCount; ++k) {
            // A channel takes four registers, of which the first two hold the value: input 0 uses
            // 82 and 83, input 4 uses 98 and 99.
            setFloat(m_regions->analogInputValues(), 82 + 4 * k, analogValue);
            // Counters are 32 bits wide with the upper half first. The count 65538 is 0x00010002
            // and is stored as 1 and 2; the unsigned cast keeps the shift well defined for
            // negative counts.
            setRegister(m_regions->digitalInputImpulseCounter(), 16 + 2 * k, quint16(quint32(count) >> 16));
            setRegister(m_regions->digitalInputImpulseCounter(), 17 + 2 * k, quint16(count));
            setFloat(m_regions->digitalInputImpulseFrequency(), 48 + 2 * k, hertz);
        }
        // The signals go out after all registers are filled, so a listener that reads a region at
        // once sees the complete values.
        for (IocRegion *region : { m_regions->eventDiKeyboard(), m_regions->analogInputValues(),
                 m_regions->digitalInputImpulseCounter(), m_regions->digitalInputImpulseFrequency() })
            emit region->InputUpdated();
    }
    // The events of the analog inputs; the controller's start adds its own.
    QStringList inputEvents() const
    {
        // The filter keeps lines that contain the text anywhere; the leading space ties it to the
        // start of a name, as in "33 ai0 started open".
        return IoTest::signalEvents(m_tree->eventLogPath()).filter(QStringLiteral(" ai"));
    }
    void clearPending()
    {
        // Construction already marks regions. Clearing the marks lets a later check of
        // updatePending() speak for the step under test alone.
        for (IocRegion *region : m_regions->list())
            region->setUpdatePending(false);
    }

private slots:
    // Qt has to know the enum type at run time before a value of it can pass through a queued
    // connection.
    void initTestCase() { qRegisterMetaType<Data::Enum::AnalogInputMode::Id>(); }

    void init()
    {
        m_tree = std::make_unique<UnitTree>();
        // A failure here makes Qt Test skip the test function, which would otherwise work on an
        // unusable tree.
        QVERIFY(m_tree->isValid());
        m_regions = std::make_unique<IocRegions>();
    }

    void cleanup()
    {
        // m_io goes first because it was given raw pointers to the regions and the alarm summary.
        // Resetting a null pointer does nothing, so this also suits tests that never call build().
        m_io.reset();
        m_alarms.reset();
        m_regions.reset();
        m_tree.reset();
    }

    void digitalInputs_data()
    {
        QTest::addColumn<quint16>("states");
        QTest::addColumn<qint32>("count");
        QTest::addColumn<float>("hertz");
        // One character for each input, input 0 on the left: 1, 0, or a dash for empty. The order
        // is the reverse of the written binary number, so 0x0013 (binary 10011) reads "11001".
        QTest::addColumn<QString>("expectedStates");
        QTest::addColumn<QVariant>("expectedCount");
        QTest::addColumn<QVariant>("expectedHertz");

        QTest::newRow("states 0x0013, count 0x0001/0x0002")
            << quint16(0x0013) << qint32(0x00010002) << 2.5f << "11001" << QVariant(qint64(65538)) << QVariant(2.5);
        QTest::newRow("bits 5 to 9 feed no input")
            << quint16(0x03E0) << qint32(0) << 0.0f << "00000" << QVariant(qint64(0)) << QVariant(0.0);
        // As a signed number 0x80000000 is -2147483648. A negative count is handed on as empty,
        // while the states and the frequency of the same reading stay valid.
        QTest::newRow("counter 0x8000/0x0000 is negative")
            << quint16(0x001F) << qint32(0x80000000) << 1.0f << "11111" << none << QVariant(1.0);
        QTest::newRow("negative frequency, the state still handed on")
            << quint16(0x0001) << qint32(7) << -1.0f << "10000" << QVariant(qint64(7)) << none;
        // An unusable frequency empties that value alone; the count of 7 still arrives.
        QTest::newRow("frequency not a number")
            << quint16(0x0001) << qint32(7) << float(notANumber) << "10000" << QVariant(qint64(7)) << none;
    }

    // The region values reach the inputs at the next update, not before.
    void digitalInputs()
    {
        QFETCH(quint16, states);
        QFETCH(qint32, count);
        QFETCH(float, hertz);
        QFETCH(QString, expectedStates);
        QFETCH(QVariant, expectedCount);
        QFETCH(QVariant, expectedHertz);

        build();
        // An update before the first reading must leave the inputs empty, although the registers
        // already exist and could be read as states.
        m_io->update();
        QCOMPARE(digitalStates(), QStringLiteral("-----"));
        readAll(states, 0.0f, count, hertz);
        QCOMPARE(digitalStates(), QStringLiteral("-----"));
        m_io->update();
        QCOMPARE(digitalStates(), expectedStates);
        QCOMPARE(counter(0), expectedCount);
        // The comparison goes through sameValue() because the expected frequency may be empty.
        QVERIFY2(sameValue(frequency(0), expectedHertz), qPrintable(frequency(0).toString()));
    }

    void analogInputs_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<float>("reading");
        // The parameter class of the measured quantity, carried as an int and cast back in the
        // test.
        QTest::addColumn<int>("measurement");
        QTest::addColumn<QVariant>("expected");
        // The signal is the reading's position within the profile's range: 10 mA on 0-20 mA gives
        // 0.5, and 6 V on 2-10 V gives (6 - 2) / (10 - 2) = 0.5.
        QTest::addColumn<QVariant>("signal");

        const int volts = ParamClass::AnalogInputVoltage;
        const int milliAmperes = ParamClass::AnalogInputCurrent;
        using Profile = Data::Enum::AnalogInputProfile;
        QTest::newRow("0-10 V: 0x4120/0x0000 is 10 V")
            << int(Profile::Voltage_0_10V) << 10.0f << volts << QVariant(10.0) << QVariant(1.0);
        QTest::newRow("0-20 mA: the same registers are 10 mA")
            << int(Profile::Current_0_20mA) << 10.0f << milliAmperes << QVariant(10.0) << QVariant(0.5);
        QTest::newRow("2-10 V at 6 V") << int(Profile::Voltage_2_10V) << 6.0f << volts << QVariant(6.0)
                                       << QVariant(0.5);
        QTest::newRow("not a number") << int(Profile::Voltage_0_10V) << float(notANumber) << volts << none << none;
        // Infinity is treated like NaN and gives an empty signal, whereas a finite reading above
        // the range is held at 1.0, as endToEnd() shows.
        QTest::newRow("infinity") << int(Profile::Voltage_0_10V) << std::numeric_limits<float>::infinity() << volts
                                  << none << none;
    }

    void analogInputs()
    {
        QFETCH(int, profile);
        QFETCH(float, reading);
        QFETCH(int, measurement);
        QFETCH(QVariant, expected);
        QFETCH(QVariant, signal);

        setProfile(0, profile);
        build();
        readAll(0, reading, 0, 0.0f);
        // Still empty here: the signal from the region alone does not change the measurement.
        QCOMPARE(analogPoint(0, ParamClass::Id(measurement)), none);
        m_io->update();
        QVERIFY2(sameValue(analogPoint(0, ParamClass::Id(measurement)), expected),
            qPrintable(analogPoint(0, ParamClass::Id(measurement)).toString()));
        QVERIFY(sameValue(analogPoint(0, ParamClass::AnalogSignalValue), signal));
    }

    // The compatibility map shows the input's raw measurement as the controller delivers it.
    void rawValueInTheCompatibilityMap()
    {
        setProfile(0, Data::Enum::AnalogInputProfile::Voltage_0_10V);
        build();
        Net::Modbus::ModbusStorage image;
        const auto server = std::make_shared<Net::Modbus::ModbusTcpServerImpl>(&image);
        server->setObjectName(QStringLiteral("ModbusTcp"));
        // The map is created while the measurement is still empty, so the value checked below can
        // only come from following the later change.
        Net::Modbus::Old::Storage map(m_tree->node(Paths::communicationModbusModbusTcp()), server, &image);
        readAll(0, 5.0f, 0, 0.0f);
        m_io->update();
        quint16 raw = 0;
        QVERIFY(server->data(QModbusDataUnit::InputRegisters,
            quint16(Net::Modbus::Old::ServerRegister::InputRegister::RawValueAi1), &raw));
        // The raw value counts tenths of a volt here: 5.0 V is 50.
        QCOMPARE(raw, quint16(50));
    }

    // A region the link reports lost hands empty values until it is read again.
    void lostRegionsGiveEmptyValues()
    {
        build();
        readAll(0x001F, 4.0f, 3, 1.5f);
        m_io->update();
        QCOMPARE(digitalStates(), QStringLiteral("11111"));
        QCOMPARE(analogPoint(4, ParamClass::AnalogInputVoltage), QVariant(4.0));

        // The registers keep their old contents, 4.0 V among them. The empty values below must
        // therefore come from the signal, not from changed registers.
        for (IocRegion *region : m_regions->list())
            emit region->InputInvalidated();
        m_io->update();
        QCOMPARE(digitalStates(), QStringLiteral("-----"));
        QCOMPARE(counter(2), none);
        QCOMPARE(frequency(2), none);
        QCOMPARE(analogPoint(4, ParamClass::AnalogInputVoltage), none);
        // A second update must not fall back on the stale registers either.
        m_io->update();
        QCOMPARE(analogPoint(4, ParamClass::AnalogInputVoltage), none);

        readAll(0x0001, 5.0f, 3, 1.5f);
        m_io->update();
        QCOMPARE(digitalStates(), QStringLiteral("10000"));
        QCOMPARE(counter(2), QVariant(qint64(3)));
        QCOMPARE(analogPoint(4, ParamClass::AnalogInputVoltage), QVariant(5.0));
    }

    // Before the first scheduler pass exactly the regions whose registers differ from 0 are due.
    void constructionMarksChangedRegions()
    {
        build();
        QVERIFY(m_regions->digInputThresholdLevel()->updatePending());
        QVERIFY(m_regions->analogInputOperationControl()->updatePending());
        // With no inversion, no analog source and no control mode set, these words come out as 0,
        // so there is nothing to write.
        QVERIFY(!m_regions->eventAckDo()->updatePending());
        QVERIFY(!m_regions->analogOutputs()->updatePending());
        QVERIFY(!m_regions->digInputCtrl()->updatePending());
        for (int k = 0; k < 5; ++k) {
            // Each input has a pair of registers in millivolts, the low threshold before the high
            // one: 5 V and 15 V by default. Input 4 uses 40 and 41.
            QCOMPARE(registerAt(m_regions->digInputThresholdLevel(), 32 + 2 * k), quint16(5000));
            QCOMPARE(registerAt(m_regions->digInputThresholdLevel(), 33 + 2 * k), quint16(15000));
            QCOMPARE(registerAt(m_regions->analogInputOperationControl(), 64 + k), quint16(0x78));
        }
    }

    void digitalOutputMask()
    {
        for (int k : { 0, 3 })
            m_tree->node(Paths::envDevicesIocDigitalOutput(k))
                ->dataPoint<Data::Tree::BoolParam>(ParamClass::SignalInvert)
                ->setContent(true);
        build();
        // Each inverted output sets the bit of its own number: outputs 0 and 3 give 1 + 8 = 9.
        QCOMPARE(registerAt(m_regions->eventAckDo(), 1), quint16(0x0009));
        QVERIFY(m_regions->eventAckDo()->updatePending());

        clearPending();
        // Computing the same mask again must not mark the region, or each call would cause a
        // needless write.
        m_io->updateDigitalOutputValues();
        QVERIFY(!m_regions->eventAckDo()->updatePending());

        m_tree->node(Paths::envDevicesIocDigitalOutput(3))
            ->dataPoint<Data::Tree::BoolParam>(ParamClass::SignalInvert)
            ->setContent(false);
        // The parameter change reaches the register by itself, without a call to
        // updateDigitalOutputValues(): 9 - 8 = 1.
        QCOMPARE(registerAt(m_regions->eventAckDo(), 1), quint16(0x0001));
        QVERIFY(m_regions->eventAckDo()->updatePending());
    }

    void analogOutputMillivolts_data()
    {
        QTest::addColumn<QVariant>("volts");
        QTest::addColumn<int>("millivolts");

        QTest::newRow("2.5 V") << QVariant(2.5) << 2500;
        QTest::newRow("0.0015 V ties to even") << QVariant(0.0015) << 2;
        // 2.5 mV becomes 2, where rounding halves up would give 3. The row before cannot tell the
        // two apart, since 1.5 becomes 2 either way.
        QTest::newRow("0.0025 V ties to even") << QVariant(0.0025) << 2;
        QTest::newRow("empty") << none << 0;
        QTest::newRow("negative") << QVariant(-1.0) << 0;
        QTest::newRow("not a number") << QVariant(notANumber) << 0;
        // 70 V would be 70000 mV, more than 16 bits hold. The result stops at 65535 instead of
        // wrapping around to 4464.
        QTest::newRow("beyond the register") << QVariant(70.0) << 65535;
    }

    void analogOutputMillivolts()
    {
        QFETCH(QVariant, volts);
        QFETCH(int, millivolts);
        QCOMPARE(int(IocAnlgDigIo::analogOutputMillivolts(optionalOf<double>(volts))), millivolts);
    }

    // An output following a signal of 0.25 on 0-10 V writes 2500 mV into its register.
    void analogOutputRegister()
    {
        const auto source = analogInputNode(4);
        source->dataPoint<Float64ProcessData>(ParamClass::AnalogSignalValue)->setContent(0.25);
        const auto output = m_tree->node(Paths::envDevicesIocAnalogOutput(1));
        // The output stores the entry id of the node it follows, here analog input 4.
        QCOMPARE(output->dataPoint<Data::Tree::NodeParam>(ParamClass::AnalogSignalSrc)->setContent(source->entryId()),
            Data::Tree::DataPointError::None);
        build();
        // Output k has register 112 + k. The value is there right after construction, with no
        // update() in between; output 0 has no source and stays at 0.
        QCOMPARE(registerAt(m_regions->analogOutputs(), 113), quint16(2500));
        QCOMPARE(registerAt(m_regions->analogOutputs(), 112), quint16(0));
        QVERIFY(m_regions->analogOutputs()->updatePending());
    }

    void thresholds()
    {
        build();
        clearPending();
        TestSupport::LogCapture log;
        // Input 1 has its low threshold in register 34 and its high one in 35. 16 V lies above the
        // high threshold of 15 V, so the low one is lowered to 15 V and the high one stays.
        m_io->set_digital_input_low_volt_threshold(1, { 16.0, IocAnlgDigIo::Unit::Volt });
        QVERIFY(log.contains(
            QStringLiteral("set_digital_input_low_volt_threshold: invalid low_voltage_threshold adjusted")));
        QCOMPARE(m_io->digitalInputLowThreshold(1).value, 15.0);
        QCOMPARE(registerAt(m_regions->digInputThresholdLevel(), 34), quint16(15000));
        QCOMPARE(registerAt(m_regions->digInputThresholdLevel(), 35), quint16(15000));
        QVERIFY(m_regions->digInputThresholdLevel()->updatePending());

        // The opposite case: 4 V lies below the low threshold of 5 V, so the high one is raised to
        // 5 V.
        m_io->set_digital_input_high_volt_threshold(2, { 4.0, IocAnlgDigIo::Unit::Volt });
        QVERIFY(log.contains(
            QStringLiteral("set_digital_input_high_volt_threshold: invalid high_voltage_threshold adjusted")));
        QCOMPARE(registerAt(m_regions->digInputThresholdLevel(), 37), quint16(5000));

        // 2.0005 V rounds up, unlike the analog outputs.
        m_io->set_digital_input_low_volt_threshold(0, { 2.0005, IocAnlgDigIo::Unit::Volt });
        // 2000.5 mV becomes 2001; rounding halves to even would give 2000.
        QCOMPARE(registerAt(m_regions->digInputThresholdLevel(), 32), quint16(2001));

        // Cleared so that the count below covers just the three calls with a channel outside 0 to
        // 4, each of which logs one warning.
        log.clear();
        m_io->set_digital_input_low_volt_threshold(5, { 1.0, IocAnlgDigIo::Unit::Volt });
        m_io->set_analog_input_ctrl_field1(-1, 0);
        m_io->setAnalogInputMode(Data::Enum::AnalogInputMode::Current_0_20mA, 5);
        QCOMPARE(log.messages(QtWarningMsg).size(), 3);
    }

    // A new control word makes the channel report nothing until the next read in its mode.
    void controlWords()
    {
        build();
        readAll(0x001F, 5.0f, 0, 0.0f);
        m_io->update();
        clearPending();

        m_io->setAnalogInputMode(Data::Enum::AnalogInputMode::Rtd_700_1500ohm, 2);
        // Channel 2 has register 64 + 2. The mode changes the low bits of the word and leaves the
        // rest: 0x78 becomes 0x7C.
        QCOMPARE(registerAt(m_regions->analogInputOperationControl(), 66), quint16(0x7C));
        QVERIFY(m_regions->analogInputOperationControl()->updatePending());
        m_io->update();
        QCOMPARE(analogPoint(2, ParamClass::AnalogInputVoltage), none);
        // Only the changed channel is emptied; its neighbour keeps the last reading.
        QCOMPARE(analogPoint(1, ParamClass::AnalogInputVoltage), QVariant(5.0));

        clearPending();
        // Repeating the current mode, or passing 0 or 6, neither changes the word nor marks the
        // region.
        for (int mode : { int(Data::Enum::AnalogInputMode::Rtd_700_1500ohm), 0, 6 })
            m_io->setAnalogInputMode(Data::Enum::AnalogInputMode::Id(mode), 2);
        QVERIFY(!m_regions->analogInputOperationControl()->updatePending());
        QCOMPARE(registerAt(m_regions->analogInputOperationControl(), 66), quint16(0x7C));

        m_io->set_digital_input_ctrl_mode(3, 1);
        m_io->set_digital_input_ctrl_flag(3, 7);
        // The flag argument 7 is not copied bit by bit: together with mode 1 it yields a word with
        // just two bits set.
        QCOMPARE(registerAt(m_regions->digInputCtrl(), 19), quint16(0x5));
        QVERIFY(m_regions->digInputCtrl()->updatePending());
        m_io->update();
        QCOMPARE(digitalStates(), QStringLiteral("111-1"));

        m_io->set_analog_input_ctrl_field1(0, 0);
        m_io->set_analog_input_ctrl_field2(0, 0xF);
        // The argument 0xF has four bits, but only bits 5 to 7 end up set, so a value that is too
        // wide cannot spill out of its field. Bits 3 and 4, set in the initial 0x78, are now
        // clear.
        QCOMPARE(registerAt(m_regions->analogInputOperationControl(), 64), quint16(0xE0));
    }

    // The channel asks for its mode itself: a resistance thermometer with a wired Pt1000.
    void channelAsksForItsMode()
    {
        setProfile(2, Data::Enum::AnalogInputProfile::ResistanceThermometer);
        const auto sensor = m_tree->node(Paths::envSensorsTempSensor(0));
        // The mode depends on both nodes: the profile of the input and the sensor type of the
        // temperature sensor wired to it.
        QVERIFY(UnitTree::selectInput(sensor, analogInputNode(2)));
        QCOMPARE(sensor->dataPoint<Data::Tree::EnumParam>(ParamClass::ResistanceTempSensor)
                     ->setContent(Data::Enum::ResistanceTempSensor::Pt1000),
            Data::Tree::DataPointError::None);
        build();
        QCOMPARE(registerAt(m_regions->analogInputOperationControl(), 66), quint16(0x7C));

        // The resistance is read in ohms.
        readAll(0, 1000.0f, 0, 0.0f);
        m_io->update();
        QCOMPARE(analogPoint(2, ParamClass::AnalogInputResistance), QVariant(1000.0));

        // A profile changed after construction reaches the control word at once, without update().
        setProfile(2, Data::Enum::AnalogInputProfile::Current_4_20mA);
        QCOMPARE(registerAt(m_regions->analogInputOperationControl(), 66), quint16(0x79));
    }

    // Missing registers read 0, are not written, and still mark the region.
    void shortRegions()
    {
        // The region starts at 80, so two registers end at 81, just before the first value of
        // input 0 at 82.
        m_regions->analogInputValues()->dataUnit().setValueCount(2);
        m_regions->analogInputOperationControl()->dataUnit().setValueCount(1);
        m_regions->eventDiKeyboard()->dataUnit().setValueCount(1);
        build();
        QVERIFY(m_regions->analogInputOperationControl()->updatePending());
        // Writing the words of channels 1 to 4 must not make the region grow.
        QCOMPARE(m_regions->analogInputOperationControl()->dataUnit().valueCount(), 1u);
        QCOMPARE(registerAt(m_regions->analogInputOperationControl(), 64), quint16(0x78));

        // The signals are emitted directly, because readAll() would also write to the registers
        // that were cut off.
        emit m_regions->analogInputValues()->InputUpdated();
        emit m_regions->eventDiKeyboard()->InputUpdated();
        m_io->update();
        // A missing register counts as a reading of 0, so the result is 0.0 V and not empty.
        QCOMPARE(analogPoint(0, ParamClass::AnalogInputVoltage), QVariant(0.0));
        QCOMPARE(digitalStates(), QStringLiteral("00000"));
    }

    // One writer of the diagnosis flag: any registered alarm keeps it set.
    void sensorAlarmSummary()
    {
        build();
        QCOMPARE(oneSensorAlarmActive(), QVariant(false));
        setAlarm(analogInputNode(1), true);
        setAlarm(analogInputNode(3), true);
        QCOMPARE(oneSensorAlarmActive(), QVariant(true));
        setAlarm(analogInputNode(1), false);
        QCOMPARE(oneSensorAlarmActive(), QVariant(true));
        // An alarm that turns empty no longer counts as active, just like one that turns false.
        setAlarm(analogInputNode(3), std::nullopt);
        QCOMPARE(oneSensorAlarmActive(), QVariant(false));

        // A pin of an extension module, registered twice, counts once.
        const auto pin = m_tree->node(Paths::envDevicesTxio8ZpeUioUioType1(0, 1));
        const auto pinAlarm = pin->dataPoint<BoolProcessData>(ParamClass::SignalMonitorStateAlarm);
        QVERIFY(pinAlarm);
        m_alarms->registerAlarm(pinAlarm);
        m_alarms->registerAlarm(pinAlarm);
        pinAlarm->setContent(true);
        setAlarm(analogInputNode(0), true);
        // The flag has to survive an input alarm that comes and goes while the pin's alarm is
        // still set.
        setAlarm(analogInputNode(0), false);
        QCOMPARE(oneSensorAlarmActive(), QVariant(true));
        // One change to false must be enough to clear the flag, despite the double registration.
        pinAlarm->setContent(false);
        QCOMPARE(oneSensorAlarmActive(), QVariant(false));
    }

    // The controller on a pseudo-terminal, a sensor on input 0 and the real five-second delay.
    void endToEnd()
    {
        setProfile(0, Data::Enum::AnalogInputProfile::Voltage_0_10V);
        QVERIFY(UnitTree::selectInput(m_tree->node(Paths::envSensorsPressSensor(0)), analogInputNode(0)));
        QTemporaryDir dir;
        TestSupport::FakeIoController fake(dir.filePath(QStringLiteral("ttyIoc")));
        QVERIFY(fake.isOpen());
        const auto setVolts = [&fake](float volts) {
            const auto words = floatWords(volts);
            fake.setInputRegister(82, words.first);
            fake.setInputRegister(83, words.second);
        };
        setVolts(5.0f);
        QCOMPARE(floatWords(5.0f), (std::pair<quint16, quint16>(0x40A0, 0x0000)));
        // This controller is used in place of build(); m_io stays null in this test.
        Env::Dev::IoController controller(m_tree->node(Paths::envDevicesIoc()), m_tree->eventManager(), nullptr,
            fake.portName());
        QTimer tick;
        // The controller needs regular calls to update(). The timer fires only while the event
        // loop runs, which the waiting macros below take care of.
        connect(&tick, &QTimer::timeout, &controller, &Env::Dev::IoController::update);
        tick.start(100);

        QTRY_COMPARE_WITH_TIMEOUT(analogPoint(0, ParamClass::AnalogSignalValue), QVariant(0.5), 3000);
        QCOMPARE(analogPoint(0, ParamClass::AnalogInputVoltage), QVariant(5.0));

        setVolts(12.0f);
        // 12 V lies outside 0-10 V. The measurement shows it unchanged, while the signal is held
        // at 1.0 until the monitoring delay has run out.
        QTRY_COMPARE_WITH_TIMEOUT(analogPoint(0, ParamClass::AnalogInputVoltage), QVariant(12.0), 3000);
        QCOMPARE(analogPoint(0, ParamClass::AnalogSignalValue), QVariant(1.0));
        // The timeout of 8 s leaves room for the delay of five seconds. Once the event is open,
        // the signal is empty.
        QTRY_COMPARE_WITH_TIMEOUT(inputEvents(), QStringList { QStringLiteral("33 ai0 started open") }, 8000);
        QCOMPARE(analogPoint(0, ParamClass::AnalogSignalValue), none);

        setVolts(5.0f);
        // The list still has one entry, now stopped: the recovery ends the open event and adds no
        // second one.
        QTRY_COMPARE_WITH_TIMEOUT(inputEvents(), QStringList { QStringLiteral("33 ai0 started stopped") }, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(analogPoint(0, ParamClass::AnalogSignalValue), QVariant(0.5), 3000);
    }
};

// Supplies a main() with a QCoreApplication, which the timers need, and does not require a
// display.
QTEST_GUILESS_MAIN(TestIocAnlgDigIo)

#include "tst_iocanlgdigio.moc"
