// The real program (tavo_relative) in a unit folder of its own drives eight EC fans on the on-board
// gateway: its serial line dev/ttyO2 leads to the fake I/O controller, which forwards the gateway's
// requests to a simulated standard EC fan behind each channel and reports every answer as pending
// for 50 ms, as a fan on an RS-485 line at 9600 to 19200 Bd answers. A libmodbus master acts as the
// building-management system: it configures and commissions an EC unit with eight fans on one
// row, switches manual mode on and changes the manual fan value. Each change must reach every
// fan's speed setpoint (holding register 0xD001), seen as the write forwarded on its channel; a
// fan that refuses it raises one lasting operation error.
#include "EcUnitAddresses.h"
#include "EcUnitMaster.h"
#include "LibmodbusClient.h"
#include "data/enum/DeviceType.h"
#include "support/FakeIoController.h"
#include "support/FanEvents.h"
#include "support/ProgramLog.h"
#include "support/SimulatedEcFan.h"
#include "support/UnitFolder.h"
#include "support/UnitProgram.h"
#include "util/RepeatedLog.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>

namespace {

using namespace TestSupport::EcUnit;
using TestSupport::ProgramLog;

constexpr int fanCount = 8;
constexpr int answerDelayMs = 50;
constexpr int stepMs = TestSupport::EcUnitMaster::stepMs;
constexpr int quietMs = int(std::chrono::milliseconds(Util::RepeatedLog::defaultQuietInterval).count());
// Every fan connected, initialised and running after the commissioning: seconds on an idle machine,
// many times that on a loaded one.
constexpr int connectedMs = 5 * stepMs;
// How long one change's way to the last fan may take on a loaded machine; the figures it prints are
// no measure (bench_ecfanlatency is).
constexpr int changeMs = stepMs;
// How long the I/O controller's line stays closed: a hundred connect tries of every port.
constexpr int lostLineMs = 10000;
// The set values a refusing fan is given one after the other, one for each pass.
constexpr int refusedValues = 12;
// Exception replies of the I/O controller to the program's own requests, about ten seconds of
// them.
constexpr int exceptionReplies = 500;
// 35 degC, the outlet temperature at 3.5 V.
constexpr int outletTemp = 3500;

qint64 percentile(QVector<qint64> values, int percent)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(std::min<int>(values.size() - 1, values.size() * percent / 100));
}

} // namespace

class TestEcFanLatencyProgram : public QObject
{
    Q_OBJECT

    struct SpeedWrite
    {
        int channel;
        qint64 msecs;
        quint16 value;
    };

    TestSupport::UnitFolder m_unit;
    TestSupport::UnitProgram m_program { m_unit };
    std::unique_ptr<TestSupport::FakeIoController> m_controller;
    std::array<TestSupport::SimulatedEcFan, fanCount> m_fans;
    TestSupport::EcUnitMaster m_master;
    QList<SpeedWrite> m_speedWrites;
    // Channels whose fan stays silent: the controller reports that the target failed to respond.
    QSet<int> m_silent;
    // While set, the controller answers the program's own register requests with exception 04;
    // the count of those answers.
    bool m_failingRegisters = false;
    int m_exceptionReplies = 0;

    // The time the speed setpoint value reached a channel at or after `since`, -1 while not.
    qint64 arrival(int channel, quint16 value, qint64 since) const
    {
        for (const SpeedWrite &write : m_speedWrites) {
            if (write.channel == channel && write.value == value && write.msecs >= since)
                return write.msecs;
        }
        return -1;
    }

    int writesOf(int channel, quint16 value, qint64 since) const
    {
        return int(std::count_if(m_speedWrites.cbegin(), m_speedWrites.cend(), [&](const SpeedWrite &write) {
            return write.channel == channel && write.value == value && write.msecs >= since;
        }));
    }

    // The EC fan events the program logged after the first `from`.
    QStringList fanEventsFrom(int from) const
    {
        return TestSupport::fanEvents(m_unit.path(QStringLiteral("var/lib/tavo/event-log.sqlite3"))).mid(from);
    }

    bool reachedAll(quint16 value, qint64 since, int channels = fanCount) const
    {
        for (int channel = 0; channel < channels; ++channel) {
            if (arrival(channel, value, since) < 0)
                return false;
        }
        return true;
    }

    ProgramLog &log() { return m_program.programLog(); }

    bool write(int address, quint16 value) { return m_master.write(address, value); }
    bool writeCoil(int address, bool value) { return m_master.writeCoil(address, value); }
    bool readsOne(int address, bool discrete) { return m_master.readsOne(address, discrete); }

    // An input register's value, -1 when it cannot be read.
    int inputRegister(int address)
    {
        const auto reply = m_master.client().readInputRegisters(address, 1);
        return reply.ok && reply.values.size() == 1 ? reply.values.first() : -1;
    }

    // Writes the manual fan value and waits until it reached the first `channels` fans; the
    // latencies to fan 0 and to the last of them, or -1 for a change that did not arrive.
    std::pair<qint64, qint64> change(quint16 hundredths, int channels = fanCount)
    {
        const quint16 speed = speedRegisterOf(hundredths);
        const qint64 since = m_controller->elapsed();
        if (!write(manualFanCvRegister, hundredths)
            || !QTest::qWaitFor([&] { return reachedAll(speed, since, channels); }, changeMs))
            return { -1, -1 };
        qint64 last = 0;
        for (int channel = 0; channel < channels; ++channel)
            last = std::max(last, arrival(channel, speed, since) - since);
        return { arrival(0, speed, since) - since, last };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_unit.layOut());
        QVERIFY(m_unit.writeBoardEeprom(Data::Enum::DeviceType::TavoEc, drunLegacy));
        m_controller = std::make_unique<TestSupport::FakeIoController>(m_unit.path(QStringLiteral("dev/ttyO2")));
        QVERIFY(m_controller->isOpen());
        m_controller->setPendingTime(answerDelayMs);
        for (TestSupport::SimulatedEcFan &fan : m_fans) {
            fan.identifyAsStandardFan();
        }
        m_controller->setDevice([this](quint8 channel, quint8, const QByteArray &pdu) {
            const auto answer
                = channel < fanCount && !m_silent.contains(channel) ? m_fans.at(channel).answer(pdu) : std::nullopt;
            return answer.value_or(QByteArray());
        });
        // A write of the speed setpoint reaches the fan when the controller takes it on.
        m_controller->setResponder(
            [this](const TestSupport::FakeIoController::Frame &frame) -> std::optional<QByteArray> {
                if (frame.functionCode == writeForward && frame.data.size() >= 7
                    && quint8(frame.data.at(2)) == writeSingleRegister && frame.word(3) == speedSetpoint) {
                    m_speedWrites.append({ quint8(frame.data.at(0)), frame.msecs, frame.word(5) });
                }
                if (frame.functionCode == 0x42 && !frame.data.isEmpty() && m_silent.contains(quint8(frame.data.at(0))))
                    return TestSupport::FakeIoController::exception(0x42, 0x11);
                if (m_failingRegisters && frame.functionCode < writeForward) {
                    ++m_exceptionReplies;
                    return TestSupport::FakeIoController::exception(frame.functionCode, 0x04);
                }
                return std::nullopt;
            });

        QVERIFY2(m_program.startUntilReady(QStringLiteral(TAVO_RELATIVE_EXE)) >= 0, qPrintable(m_program.log()));
        QVERIFY(m_master.reconnect());
        QVERIFY(m_master.configure(fanCount));
        QVERIFY(m_master.commission());
        m_controller->setInputFloat(analogInput0, 3.5F);
        QTRY_VERIFY_WITH_TIMEOUT(readsOne(fanGroupCountInput, false), stepMs);
        QVERIFY(write(manualFanCvRegister, 2000));
        QVERIFY(writeCoil(manualFanOnCoil, true));
        QTRY_VERIFY_WITH_TIMEOUT(readsOne(manualModeActiveInput, true), stepMs);
        // Every fan connected, initialised and running at the manual value.
        QTRY_VERIFY_WITH_TIMEOUT(reachedAll(speedRegisterOf(2000), 0), connectedMs);
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning().noquote() << "program log:\n" << m_program.log();
    }

    void cleanupTestCase()
    {
        m_master.disconnect();
        m_program.stop();
    }

    // Ten changes of the manual value, each to every fan.
    void everyChangeReachesEveryFan()
    {
        QVector<qint64> toFan0;
        QVector<qint64> toLast;
        for (int round = 0; round < 10; ++round) {
            const auto [fan0, last] = change(quint16(3000 + 500 * round));
            QVERIFY2(fan0 >= 0, qPrintable(QStringLiteral("change %1 did not reach every fan").arg(round)));
            toFan0 << fan0;
            toLast << last;
        }
        qInfo().noquote() << QStringLiteral(
            "to fan 0: median %1 ms, worst %2 ms; to the last fan: median %3 ms, worst %4 ms")
                                 .arg(percentile(toFan0, 50))
                                 .arg(percentile(toFan0, 100))
                                 .arg(percentile(toLast, 50))
                                 .arg(percentile(toLast, 100));
    }

    // A fan that stops answering holds up only its own channel: the other fans keep taking the
    // changes while it falls out.
    void silentFanHoldsUpOnlyItsOwnChannel()
    {
        m_silent.insert(fanCount - 1);
        for (int round = 0; round < 3; ++round) {
            const auto [fan0, last] = change(quint16(2000 + 1000 * round), fanCount - 1);
            QVERIFY2(fan0 >= 0, qPrintable(QStringLiteral("change %1 did not reach fans 0 to 6").arg(round)));
        }
        m_silent.clear();
        // Back before the next test: the fan takes a change again, and an error it raised meanwhile
        // (late on a loaded machine) has ended.
        QVERIFY(change(5500).second >= 0);
        QTRY_VERIFY2_WITH_TIMEOUT(fanEventsFrom(0).filter(QStringLiteral(" open")).isEmpty(),
            qPrintable(fanEventsFrom(0).join(QStringLiteral(", "))), stepMs);
    }

    // A fan that refuses its set value fails its operation at every connection the program makes
    // to it: one operation error stands for the whole time, and ends once the fan takes the
    // value. The other fans raise nothing. The log says so once, not at every pass, though the
    // value it refuses changes at every pass.
    void refusedSetValueIsOneLastingEvent()
    {
        constexpr int refusing = 2;
        const int eventsBefore = fanEventsFrom(0).size();
        const ProgramLog::Mark before = ProgramLog::mark();
        m_fans[refusing].addFault(writeSingleRegister, speedSetpoint, TestSupport::SimulatedEcFan::Fault::Exception);
        quint16 hundredths = 4500;
        for (int pass = 0; pass < refusedValues; ++pass) {
            hundredths = quint16(4500 + 100 * pass);
            const qint64 since = m_controller->elapsed();
            QVERIFY(write(manualFanCvRegister, hundredths));
            QTRY_VERIFY_WITH_TIMEOUT(writesOf(refusing, speedRegisterOf(hundredths), since) >= 1, stepMs);
        }
        const quint16 speed = speedRegisterOf(hundredths);
        const QStringList open { QStringLiteral("104 2 open") };
        QTRY_VERIFY2_WITH_TIMEOUT(fanEventsFrom(eventsBefore) == open,
            qPrintable(fanEventsFrom(eventsBefore).join(QStringLiteral(", "))), stepMs);

        m_fans[refusing].clearFaults();
        QTRY_COMPARE_WITH_TIMEOUT(m_fans[refusing].holding(speedSetpoint), speed, stepMs);
        const QStringList stopped { QStringLiteral("104 2 stopped") };
        QTRY_VERIFY2_WITH_TIMEOUT(fanEventsFrom(eventsBefore) == stopped,
            qPrintable(fanEventsFrom(eventsBefore).join(QStringLiteral(", "))), stepMs);
        // Both end lines waited for, so that none of them comes within a later test's lines.
        // The fan's end line waits until it has answered for the quiet interval.
        const QString answersAgain = QStringLiteral("( 3 ) process: fan answers again");
        QVERIFY(log().waitForCount(answersAgain, 1, before, stepMs + quietMs));
        const auto operationErrorEnded = [](const QString &line) {
            return line.contains(QStringLiteral("EcFanErrorOperation")) && line.contains(QStringLiteral(" stopped"));
        };
        QVERIFY(log().waitForCount(operationErrorEnded, 1, before, stepMs));
        const ProgramLog::Mark end = ProgramLog::mark();
        QCOMPARE(log().between(before, end, answersAgain).size(), 1);
        QCOMPARE(log().between(before, end, operationErrorEnded).size(), 1);
        // Its fan id is 3; its port and gateway channel 2.
        const QStringList fanLines = log().between(before, end,
            ProgramLog::matching(QRegularExpression(QStringLiteral("\\( 3 \\)|Fan  3 :|port 2 |channel 2 "))));
        QVERIFY2(fanLines.size() <= 10, qPrintable(fanLines.join(QLatin1Char('\n'))));
    }

    // An I/O controller that answers every request of the program's own with an exception (04,
    // server device failure) while its line is up is as good as a silent one: the link counts as
    // lost and the inputs lose their values, as the outlet temperature shows, until it answers
    // again. The log says so when it starts and once when it has ended for the quiet interval, not
    // at every reply. The gateway's forwards are answered meanwhile, so the fans go on.
    void exceptionRepliesAreALostLink()
    {
        QTRY_COMPARE_WITH_TIMEOUT(inputRegister(outletTempInput), outletTemp, stepMs);
        const ProgramLog::Mark before = ProgramLog::mark();
        m_exceptionReplies = 0;
        m_failingRegisters = true;
        QVERIFY(log().waitForCount(QStringLiteral("I/O controller link lost"), 1, before, stepMs));
        QTRY_COMPARE_WITH_TIMEOUT(inputRegister(outletTempInput), 0, stepMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_exceptionReplies >= exceptionReplies, 3 * stepMs);
        const ProgramLog::Mark lost = ProgramLog::mark();

        m_failingRegisters = false;
        QTRY_COMPARE_WITH_TIMEOUT(inputRegister(outletTempInput), outletTemp, stepMs);
        const QString restored = QStringLiteral("I/O controller link restored");
        QVERIFY(log().waitForCount(restored, 1, lost, stepMs + quietMs));
        const ProgramLog::Mark end = ProgramLog::mark();
        const QStringList lostLines = log().between(before, lost);
        const QStringList laterLines = log().between(lost, end);
        if (lostLines.size() > 10 || laterLines.size() != 1)
            qWarning().noquote() << "the window's lines:\n" << (lostLines + laterLines).join(QLatin1Char('\n'));
        QVERIFY(lostLines.size() <= 10);
        QCOMPARE(laterLines.size(), 1);
        QCOMPARE(laterLines.filter(restored).size(), 1);
        QCOMPARE(log().between(before, end, QStringLiteral("Exception received")).size(), 1);
    }

    // The I/O controller's cable pulled for a while: every gateway port keeps trying to connect
    // (every 100 ms) and every fan loses its connection. The log says once that the link is lost
    // and once that it is back, beside each fan's cable-break event and its end, not at every
    // try, the link's return once it has stayed for the quiet interval. Afterwards every fan takes a
    // change again.
    void lostLineIsLoggedOnce()
    {
        const ProgramLog::Mark before = ProgramLog::mark();
        const int eventsBefore = fanEventsFrom(0).size();
        m_controller->unplug();
        QVERIFY(log().waitForCount(QStringLiteral("link lost"), 1, before, stepMs));
        // The cable stays out while the ports retry; the retries would log hundreds of lines.
        QTest::qWait(lostLineMs);
        QVERIFY(m_controller->plug());
        QVERIFY(change(5000).first >= 0);
        const auto allStopped = [&] {
            const QStringList events = fanEventsFrom(eventsBefore);
            return events.size() == fanCount && events.filter(QStringLiteral(" stopped")).size() == fanCount;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(allStopped(), qPrintable(fanEventsFrom(eventsBefore).join(QStringLiteral(", "))),
            stepMs);

        const QStringList lines = log().between(before);
        // A Qt class may add a line of its own once per outage (the serial master clears a line that
        // closed under its request in flight); the bound is on the program's own lines.
        const QStringList ownLines = lines.filter(QRegularExpression(QStringLiteral("^\\s*tavo\\.")));
        if (ownLines.size() > 20 || lines.size() - ownLines.size() > 2)
            qWarning().noquote() << "the window's lines:\n" << lines.join(QLatin1Char('\n'));
        QVERIFY(ownLines.size() <= 20);
        QVERIFY(lines.size() - ownLines.size() <= 2);
        QCOMPARE(lines.filter(QStringLiteral("link lost")).size(), 1);
        QVERIFY(log().waitForCount(QStringLiteral("link restored"), 1, before, stepMs + quietMs));
        QCOMPARE(log().between(before, QStringLiteral("link restored")).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestEcFanLatencyProgram)
#include "tst_ecfanlatencyprogram.moc"
