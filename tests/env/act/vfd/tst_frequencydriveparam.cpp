/*
 * Tests the register layer of a frequency drive: the region table, the decoding and encoding of
 * words, the handling of failed requests, refresh timing and the tracker of the last error. For
 * each test a fresh FrequencyDriveParam is connected through a gateway to a register bank kept in
 * this class. Decoding tests put words straight into a region and leave the bus out; the others
 * call executeRegion(), whose result is in the region once regionExecuted has been emitted. The
 * tracker is tested by itself, without parameter object or gateway.
 */
#include "env/act/vfd/FrequencyDriveParam.h"
#include "env/act/vfd/VfdLastErrorTracker.h"
#include "env/io/QuantityDebug.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "support/LogCapture.h"
#include "support/TestModbusGateway.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

using Env::Act::Vfd::FrequencyDriveParam;
using Env::Act::Vfd::FrequencyDriveRegion;
using Env::Act::Vfd::VfdLastErrorTracker;
namespace RegionName = Env::Act::Vfd::RegionName;
using TestSupport::LogCapture;
using TestSupport::TestModbusGateway;

namespace {

constexpr int driveAddress = 248;

// A getter's result as its debug line prints it.
using Getter = std::function<QString(FrequencyDriveParam &)>;
// (code, active) reports to a tracker.
using Reports = QList<QPair<int, bool>>;

// The temporary QDebug is destroyed at the end of its statement, which completes the text before
// it is returned. nospace() and noquote() keep separators and quotation marks out of the expected
// strings.
template<typename T>
QString printed(const T &value)
{
    QString text;
    QDebug(&text).nospace().noquote() << value;
    return text;
}

// An enumerator by its key.
template<typename E>
QString key(E value)
{
    // For a value without an enumerator valueToKey() returns a null pointer, which fromLatin1()
    // turns into an empty string, so a wrong decoding shows up as a failed comparison.
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
}

// Joins the state and the three flags into one string, so that a row checks all four decodings of
// the same word.
QString statusText(FrequencyDriveParam &param)
{
    return key(param.status())
        + QStringLiteral(" fault:%1 warning:%2 local:%3")
              .arg(QVariant(param.faultActive()).toString(), QVariant(param.warningActive()).toString(),
                  QVariant(param.localModeActive()).toString());
}

// Reads and writes answered by a register bank; the region's words otherwise stay as they are.
QByteArray bankAnswer(QHash<quint16, quint16> &bank, const QByteArray &pdu)
{
    const quint16 start = quint16((quint8(pdu.at(1)) << 8) | quint8(pdu.at(2)));
    // The second word of the request has two meanings: for function 0x06 it is the value to store,
    // for a read the number of registers.
    const quint16 word = quint16((quint8(pdu.at(3)) << 8) | quint8(pdu.at(4)));
    // A single-register write is acknowledged by repeating the request.
    if (pdu.at(0) == 0x06) {
        bank[start] = word;
        return pdu;
    }
    QByteArray answer(1, pdu.at(0));
    // The byte count comes first and then the words, high byte first: a read of one register
    // holding 4 is answered with 03 02 00 04.
    answer.append(char(2 * word));
    for (quint16 i = 0; i < word; ++i) {
        // A register never written reads as 0.
        const quint16 value = bank.value(quint16(start + i));
        answer.append(char(value >> 8));
        answer.append(char(value & 0xFF));
    }
    return answer;
}

} // namespace

// Lets the two types be used as columns of a test table. The macro has to stand outside a
// namespace and before the first use of the types in addColumn or QFETCH.
Q_DECLARE_METATYPE(Getter)
Q_DECLARE_METATYPE(RegionName::Id)

class TestFrequencyDriveParam : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestModbusGateway> m_gateway;
    // Works on the port owned by m_gateway, so it has to be destroyed first; cleanup() does so,
    // and the order of declaration gives the same result.
    std::unique_ptr<FrequencyDriveParam> m_param;
    QHash<quint16, quint16> m_bank;

    // One execution, waited for.
    bool execute(FrequencyDriveParam::RegionAccess access, RegionName::Id id)
    {
        // The spy is set up before the call because the signal may come while executeRegion() is
        // still running. wait() notices new signals only, so the count is looked at first.
        QSignalSpy executed(m_param.get(), &FrequencyDriveParam::regionExecuted);
        m_param->executeRegion(access, id);
        return executed.count() == 1 || executed.wait(2000);
    }

private slots:
    void init()
    {
        m_bank.clear();
        // The handler looks into m_bank at each request, so a test can change a register between
        // two executions.
        m_gateway = std::make_unique<TestModbusGateway>(
            [this](quint8, const QByteArray &pdu) { return bankAnswer(m_bank, pdu); });
        // The port is claimed in the name of the test object; failures() releases and claims it
        // again with the same pointer.
        QVERIFY(m_gateway->port()->connectDevice(this));
        // The last argument is the number that turns up in the log lines, where failures() looks
        // for "( 3 )".
        m_param = std::make_unique<FrequencyDriveParam>(m_gateway->port(), driveAddress, 3);
    }

    void cleanup()
    {
        m_param.reset();
        m_gateway.reset();
    }

    // The region table: names in order, holding registers, the periods that pace the drive.
    void regionTable()
    {
        const auto &rows = FrequencyDriveParam::FrequencyDriveRegions();
        QCOMPARE(int(rows.size()), 17);
        int words = 0;
        qint64 periods = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The table is indexed by region name elsewhere, so a row out of place would hand out
            // another region's registers.
            QCOMPARE(int(rows[i].name), int(i));
            const FrequencyDriveRegion *region = m_param->region(rows[i].name);
            QVERIFY(region);
            QCOMPARE(region->dataUnit().registerType(), QModbusDataUnit::HoldingRegisters);
            QCOMPARE(region->dataUnit().startAddress(), rows[i].firstRegister);
            QCOMPARE(region->execState(), FrequencyDriveRegion::NotExecuted);
            words += rows[i].words;
            periods += rows[i].refreshMs;
        }
        // The identification has 8 words and the motor run time 2; the other 15 regions have one
        // each.
        QCOMPARE(words, 25);
        // 76000 ms in all. A changed period shows up here even though the rows are not compared
        // one by one.
        QCOMPARE(periods, qint64(2000 * 3 + 60000 + 10000));
        QCOMPARE(rows[RegionName::ReferenceFrequency].firstRegister, 8502);
        LogCapture log;
        // 17 is one past the last name. The lookup returns a null pointer and logs it instead of
        // reading beyond the table.
        QVERIFY(!m_param->region(RegionName::Id(17)));
        QVERIFY(log.contains(QStringLiteral("could not be found")));
    }

    void getters_data()
    {
        QTest::addColumn<RegionName::Id>("region");
        QTest::addColumn<QVector<quint16>>("words");
        QTest::addColumn<Getter>("getter");
        QTest::addColumn<QString>("expected");

        const Getter status = statusText;
        // Across these rows the fault flag follows bit 0x0008 and the warning flag bit 0x0080,
        // while local mode is reported where bit 0x0200 is clear.
        QTest::newRow("status 0x0237") << RegionName::StatusRegister << QVector<quint16> { 0x0237 } << status
                                       << "OperationEnabled fault:false warning:false local:false";
        QTest::newRow("status 0x0008") << RegionName::StatusRegister << QVector<quint16> { 0x0008 } << status
                                       << "Fault fault:true warning:false local:true";
        QTest::newRow("status 0x0040") << RegionName::StatusRegister << QVector<quint16> { 0x0040 } << status
                                       << "SwitchOnDisabled fault:false warning:false local:true";
        // 0x02A3 is 0x0223 with the warning bit added, and that bit must not disturb the state.
        QTest::newRow("status 0x02A3 with warning") << RegionName::StatusRegister << QVector<quint16> { 0x02A3 }
                                                    << status << "SwitchedOn fault:false warning:true local:false";
        QTest::newRow("status 0x020F") << RegionName::StatusRegister << QVector<quint16> { 0x020F } << status
                                       << "FaultReactionActive fault:true warning:false local:false";
        QTest::newRow("status 0x0221") << RegionName::StatusRegister << QVector<quint16> { 0x0221 } << status
                                       << "ReadyToSwitchOn fault:false warning:false local:false";
        QTest::newRow("status 0x0207") << RegionName::StatusRegister << QVector<quint16> { 0x0207 } << status
                                       << "QuickStopActive fault:false warning:false local:false";
        QTest::newRow("status 0x0200") << RegionName::StatusRegister << QVector<quint16> { 0x0200 } << status
                                       << "NotReadytoSwitchOn fault:false warning:false local:false";

        const Getter name = [](FrequencyDriveParam &p) { return p.deviceName(); };
        // The text ends at the first zero byte, the low half of 0x4300, although 0x4445 after it
        // holds more letters.
        QTest::newRow("text ABC") << RegionName::Identification
                                  << QVector<quint16> { 0x4142, 0x4300, 0x4445, 0, 0, 0, 0, 0 } << name << "ABC";
        QTest::newRow("text starting with a zero byte")
            << RegionName::Identification << QVector<quint16> { 0x0041, 0x4243, 0, 0, 0, 0, 0, 0 } << name << "";
        // All 16 bytes are in use and no zero byte ends the text, so decoding has to stop at the
        // end of the region.
        QTest::newRow("text of eight words")
            << RegionName::Identification
            << QVector<quint16> { 0x4641, 0x5730, 0x3132, 0x3334, 0x2D58, 0x5959, 0x5A5A, 0x5151 } << name
            << "FAW01234-XYYZZQQ";

        const Getter command = [](FrequencyDriveParam &p) { return key(p.commandRegister()); };
        // 32783 is 0x800F. In these rows the keys begin with Modbus where bit 0x8000 is set, and
        // with Term where it is clear.
        QTest::newRow("command 32783") << RegionName::CommandRegister << QVector<quint16> { 32783 } << command
                                       << "Modbus_EnableOperation";
        // 0x808F is the enable command 0x800F with bit 0x0080 added; the reset takes precedence
        // over the command in the lower bits.
        QTest::newRow("command 0x8080 resets first")
            << RegionName::CommandRegister << QVector<quint16> { 0x808F } << command << "Modbus_FaultReset";
        QTest::newRow("command 6") << RegionName::CommandRegister << QVector<quint16> { 6 } << command
                                   << "Term_ShutDown";
        QTest::newRow("command 0x800B") << RegionName::CommandRegister << QVector<quint16> { 0x800B } << command
                                        << "Modbus_QuickStop";

        // The first word is the high one: 0x00010005 is 65541 tenths of an hour, given as 6554 h.
        QTest::newRow("run time words 1, 5")
            << RegionName::MotorRunTime << QVector<quint16> { 0x0001, 0x0005 }
            << Getter([](FrequencyDriveParam &p) { return printed(Env::Io::hours(double(p.motorRunTime()))); })
            << "Quantity(6554 h)";
        // The word is signed, in tenths: 0xFFF6 is -10, so -1. With the NEMA flag the figure is
        // converted by 0.745663 and still given in kW.
        const Getter power = [](FrequencyDriveParam &p) { return printed(p.activeInputPower(false)); };
        const Getter nemaPower = [](FrequencyDriveParam &p) { return printed(p.activeInputPower(true)); };
        QTest::newRow("power -10") << RegionName::ActiveInputPower << QVector<quint16> { 0xFFF6 } << power
                                   << "Quantity(-1 kW)";
        QTest::newRow("power -10 NEMA") << RegionName::ActiveInputPower << QVector<quint16> { 0xFFF6 } << nemaPower
                                        << "Quantity(-0.745663 kW)";
        QTest::newRow("motor frequency 275")
            << RegionName::MotorFrequency << QVector<quint16> { 275 }
            << Getter([](FrequencyDriveParam &p) { return printed(p.motorFrequency()); }) << "Quantity(27.5 Hz)";
        // 0xFFFB is -5 as a signed word, so -0.5 Hz. The high speed in the next row takes the same
        // word as 65531, so 6553.1 Hz.
        QTest::newRow("motor frequency signed")
            << RegionName::MotorFrequency << QVector<quint16> { 0xFFFB }
            << Getter([](FrequencyDriveParam &p) { return printed(std::optional(p.motorFrequency())); })
            << "std::optional(Quantity(-0.5 Hz))";
        QTest::newRow("high speed unsigned")
            << RegionName::HighSpeed << QVector<quint16> { 0xFFFB }
            << Getter([](FrequencyDriveParam &p) { return printed(p.highSpeed()); }) << "Quantity(6553.1 Hz)";
        QTest::newRow("motor standard 1")
            << RegionName::MotorStandard << QVector<quint16> { 1 }
            << Getter([](FrequencyDriveParam &p) { return key(p.motorStandard()); }) << "NEMA_60Hz";
        QTest::newRow("motor standard 2")
            << RegionName::MotorStandard << QVector<quint16> { 2 }
            << Getter([](FrequencyDriveParam &p) { return key(p.motorStandard()); }) << "IEC_50Hz";
        QTest::newRow("error response") << RegionName::ModbusErrorResponse << QVector<quint16> { 4 }
                                        << Getter([](FrequencyDriveParam &p) { return key(p.modbusErrorResponse()); })
                                        << "FallbackSpeed_LFF";
        // This getter ignores its argument: the row is about how the debug operators print a
        // unitless quantity and an empty optional, and the region and word just fill the columns.
        QTest::newRow("dimensionless, empty optional")
            << RegionName::MotorStandard << QVector<quint16> { 0 } << Getter([](FrequencyDriveParam &) {
                   return printed(Env::Io::Dimensionless(0.5)) + QLatin1Char(' ')
                       + printed(std::optional<Env::Io::Dimensionless>());
               })
            << "Quantity(0.5 dimensionless) std::nullopt";
    }

    // The words a region holds, decoded and printed as the debug lines print them.
    void getters()
    {
        QFETCH(RegionName::Id, region);
        QFETCH(QVector<quint16>, words);
        QFETCH(Getter, getter);
        QFETCH(QString, expected);
        // The words go straight into the region, so neither a request nor the state of the last
        // execution plays a part.
        m_param->region(region)->dataUnit().setValues(words);
        QCOMPARE(getter(*m_param), expected);
    }

    void frequencySetters_data()
    {
        QTest::addColumn<double>("hertz");
        QTest::addColumn<int>("word");

        QTest::newRow("27.5 Hz") << 27.5 << 275;
        // 0.25 Hz is 2.5 tenths, rounded to 3. The negative values in the next rows would not fit
        // an unsigned word and end at 0 instead of wrapping round to a high frequency.
        QTest::newRow("0.25 rounds away from zero") << 0.25 << 3;
        QTest::newRow("-0.25 is stored as 0") << -0.25 << 0;
        QTest::newRow("-30 Hz is stored as 0") << -30.0 << 0;
        // 7000 Hz would be 70000 tenths, more than 65535, so the word stops at its maximum.
        QTest::newRow("beyond the word") << 7000.0 << 0xFFFF;
        // 123 is the word the test puts into all three regions beforehand; finding it again shows
        // that the setter left it alone.
        QTest::newRow("not a number keeps the word") << std::nan("") << 123;
        QTest::newRow("infinity keeps the word") << std::numeric_limits<double>::infinity() << 123;
    }

    // The three frequency setters encode tenths of hertz alike; nothing throws.
    void frequencySetters()
    {
        QFETCH(double, hertz);
        QFETCH(int, word);
        for (const RegionName::Id id :
            { RegionName::ReferenceFrequency, RegionName::PresetSpeed2, RegionName::FallbackSpeed })
            m_param->region(id)->dataUnit().setValue(0, 123);
        LogCapture log;
        m_param->setReferenceFrequency(Env::Io::hertz(hertz));
        m_param->setPresetSpeed2(Env::Io::hertz(hertz));
        m_param->setFallbackSpeed(Env::Io::hertz(hertz));
        for (const RegionName::Id id :
            { RegionName::ReferenceFrequency, RegionName::PresetSpeed2, RegionName::FallbackSpeed })
            QCOMPARE(int(m_param->region(id)->dataUnit().value(0)), word);
        // One warning for a run of values that are not finite.
        QCOMPARE(log.count(QStringLiteral("keeps its word")), std::isfinite(hertz) ? 0 : 1);
    }

    // A word counts as changed until the region has been executed; a value read back is not.
    void writePending()
    {
        FrequencyDriveRegion *region = m_param->region(RegionName::ModbusErrorResponse);
        // The setters answer whether there is something to write. A region never executed counts
        // as such, as its word is not known to match the drive.
        QVERIFY(m_param->setModbusErrorResponse(FrequencyDriveParam::Ignore_NO));
        QVERIFY(region->writePending());
        m_bank[7010] = 4;
        // The read brings in 4, the word for FallbackSpeed_LFF, and replaces the Ignore_NO that
        // was waiting to be written. The pending mark goes, while changed() tells that the words
        // differ from those before.
        QVERIFY(execute(FrequencyDriveParam::Read, RegionName::ModbusErrorResponse));
        QVERIFY(!region->writePending());
        QVERIFY(region->changed());
        QVERIFY(!m_param->setModbusErrorResponse(FrequencyDriveParam::FallbackSpeed_LFF));
        // The executions so far were for another region; this one has had none, so its setter
        // still answers true.
        QVERIFY(m_param->setCommandChannel1(FrequencyDriveParam::Terminals_TER));
        // An earlier change still unwritten answers true for a value the region holds.
        QVERIFY(m_param->setModbusErrorResponse(FrequencyDriveParam::Ignore_NO));
        QVERIFY(m_param->setModbusErrorResponse(FrequencyDriveParam::FallbackSpeed_LFF));
        // The write clears the pending mark, so setting the same value once more answers false
        // below.
        QVERIFY(execute(FrequencyDriveParam::Write, RegionName::ModbusErrorResponse));
        QCOMPARE(m_bank.value(7010), quint16(4));
        QVERIFY(!m_param->setModbusErrorResponse(FrequencyDriveParam::FallbackSpeed_LFF));
        // The same words read again: not changed.
        QVERIFY(execute(FrequencyDriveParam::Read, RegionName::ModbusErrorResponse));
        QVERIFY(!region->changed());
        QCOMPARE(region->execState(), FrequencyDriveRegion::Ok);
        // The save flag alone makes the word 2, which is bit 1.
        m_param->setCmiSaveFlag(true);
        QCOMPARE(m_param->region(RegionName::ExtendedControlWord)->dataUnit().value(0), quint16(2));
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("exceptionCode");
        QTest::addColumn<QString>("warning");

        // 0x83 is function 3 with the exception bit 0x80 set, and the byte after it is the code.
        QTest::newRow("exception 6") << QByteArray::fromHex("8306") << true << 6
                                     << "execute_ready Exception received:  \"8306\"";
        // When the device gives no answer, the gateway itself replies with exception 0x0B.
        QTest::newRow("target failed to respond")
            << QByteArray() << true << 0x0B << "execute_ready Exception received:  \"830b\"";
        // A well-formed answer with two registers, where the region has one. Failures without an
        // exception code from the other side, such as this and the next two, are given 255.
        QTest::newRow("two registers for one")
            << QByteArray::fromHex("030400010002") << true << 255 << "execute_ready unmatched result received: ";
        QTest::newRow("malformed answer")
            << QByteArray::fromHex("0301") << true << 255 << "execute_ready No valid pdu received: ";
        // The answer would be a good one, but no request gets as far as the device.
        QTest::newRow("port not connected")
            << QByteArray::fromHex("03020001") << false << 255 << "execute_ready No reply object available";
    }

    // Every failure leaves Error and its code; the fifth in a row gives the region up, one success
    // brings the count back to 0; a signal follows each evaluation.
    void failures()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, connected);
        QFETCH(int, exceptionCode);
        QFETCH(QString, warning);
        m_gateway->setDevice([answer](quint8, const QByteArray &) { return answer; });
        if (!connected)
            m_gateway->port()->disconnectDevice(this);
        LogCapture log;
        // One round more than the limit: the count stays at 5 and the limit stays reached, yet the
        // sixth call still runs and emits its signal.
        for (int i = 1; i <= 6; ++i) {
            QVERIFY(execute(FrequencyDriveParam::Read, RegionName::StatusRegister));
            QCOMPARE(m_param->lastExecState(), FrequencyDriveRegion::Error);
            QCOMPARE(m_param->lastExceptionCode(), exceptionCode);
            QCOMPARE(m_param->currentRegion()->errorCount(), std::min(i, 5));
            QCOMPARE(m_param->lastErrorLimitReached(), i >= 5);
        }
        QVERIFY(log.contains(warning));
        QVERIFY(log.contains(QStringLiteral("( 3 )")));
        m_gateway->setDevice([](quint8, const QByteArray &) { return QByteArray::fromHex("03020237"); });
        // Needed for the row that gave up the port; without it the next read would fail again and
        // the count could not return to 0.
        m_gateway->port()->connectDevice(this);
        QVERIFY(execute(FrequencyDriveParam::Read, RegionName::StatusRegister));
        QCOMPARE(m_param->lastExecState(), FrequencyDriveRegion::Ok);
        QCOMPARE(m_param->currentRegion()->errorCount(), 0);
        QCOMPARE(m_param->status(), FrequencyDriveParam::OperationEnabled);
    }

    // A refresh timer marks its region due; an execution clears the mark and restarts it.
    void refreshDue()
    {
        // The last argument divides the refresh periods: 2000 ms becomes 20 ms, so the test need
        // not wait for seconds.
        FrequencyDriveParam fast(m_gateway->port(), driveAddress, 1, 100);
        FrequencyDriveRegion *status = fast.region(RegionName::StatusRegister);
        QCOMPARE(status->refreshPeriod(), qint64(20));
        QVERIFY(!status->refreshDue());
        QTRY_VERIFY_WITH_TIMEOUT(status->refreshDue(), 1000);
        fast.executeRegion(FrequencyDriveParam::Read, RegionName::StatusRegister);
        // Checked with no event loop in between, so the restarted timer cannot have fired: the
        // call itself clears the mark, before the answer is in.
        QVERIFY(!status->refreshDue());
        QVERIFY(!fast.region(RegionName::LastError)->refreshDue());
    }

    void tracker_data()
    {
        QTest::addColumn<Reports>("reports");
        QTest::addColumn<QStringList>("expected");

        // The tracker holds one code at a time. When 21 arrives while 17 is active, 17 is stopped
        // before 21 starts, and the later report that 21 is off stops it.
        QTest::newRow("17, 21, 21 off") << Reports { { 0, false }, { 17, true }, { 21, true }, { 21, false } }
                                        << QStringList { "start 17", "stop 17", "start 21", "stop 21" };
        // Code 0 means no error: it is neither started nor stopped itself, but reporting it ends
        // the 5 that was active.
        QTest::newRow("none code never signalled")
            << Reports { { 0, true }, { 0, false }, { 5, true }, { 0, true } } << QStringList { "start 5", "stop 5" };
        QTest::newRow("repeats are silent")
            << Reports { { 9, true }, { 9, true }, { 9, false }, { 9, false } } << QStringList { "start 9", "stop 9" };
    }

    void tracker()
    {
        QFETCH(Reports, reports);
        QFETCH(QStringList, expected);
        VfdLastErrorTracker tracker(0, 0);
        // Both signals add to the same list, so a stop that came after the next start would fail
        // the comparison.
        QStringList seen;
        connect(&tracker, &VfdLastErrorTracker::errorStarted, this,
            [&seen](unsigned short code) { seen << QStringLiteral("start %1").arg(code); });
        connect(&tracker, &VfdLastErrorTracker::errorStopped, this,
            [&seen](unsigned short code) { seen << QStringLiteral("stop %1").arg(code); });
        for (const auto &[code, active] : reports)
            tracker.update(static_cast<unsigned short>(code), active);
        QCOMPARE(seen, expected);
    }
};

QTEST_GUILESS_MAIN(TestFrequencyDriveParam)
#include "tst_frequencydriveparam.moc"
