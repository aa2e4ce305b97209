#include "data/SqliteConnection.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/StringProcessData.h"
#include "env/dev/IoController.h"
#include "env/dev/IocRegions.h"
#include "env/dev/IocSysCtrl.h"
#include "net/modbus/ModbusGateway.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "support/DataTreeFixture.h"
#include "support/FakeIoController.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "util/RepeatedLog.h"

#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QModbusReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>

using Env::Dev::IoController;
using Env::Dev::IocRegion;
using Env::Dev::IocRegions;
using TestSupport::DataTreeFixture;
using TestSupport::FakeIoController;
using TestSupport::LogCapture;
using Frame = FakeIoController::Frame;
using namespace std::chrono_literals;

namespace {

// Past the scheduler's first step (500 ms) and a few rounds of requests.
constexpr int startupMs = 2000;
// A request that fails costs four tries of 50 ms.
constexpr int failureMs = 1500;
constexpr int retryMs = 100;

const char *extraSchema = R"(
INSERT INTO node_classes VALUES (3, 'Ioc'), (11, 'Env'), (15, 'Devices'), (102, 'Diagnosis'),
    (202, 'SystemResetEvent');
INSERT INTO param_classes VALUES (397, 'IocSoftwareVersion', 0, 2);
INSERT INTO param_string_classes VALUES (397, NULL, '');
INSERT INTO param_classes VALUES (532, 'LedWarningActive', 0, 2), (674, 'LedAlarmActive', 0, 2),
    (675, 'LedOperationActive', 0, 2);
INSERT INTO param_bool_classes VALUES (532, NULL), (674, NULL), (675, NULL);
)";

int countOf(const LogCapture &log, const QString &fragment)
{
    int count = 0;
    for (const LogCapture::Message &message : log.messages()) {
        if (message.text.contains(fragment))
            ++count;
    }
    return count;
}

QList<qint64> intervals(const QList<Frame> &frames)
{
    QList<qint64> result;
    for (int i = 1; i < frames.size(); ++i)
        result << frames.at(i).msecs - frames.at(i - 1).msecs;
    return result;
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

QString describe(const QList<qint64> &values)
{
    QStringList texts;
    for (const qint64 value : values)
        texts << QString::number(value);
    return texts.join(QLatin1Char(' '));
}

// Runs the event loop; QTest::qWait sleeps between its rounds, which would stretch every
// exchange on the line.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool isEventRead(const Frame &frame)
{
    return frame.isRead(0x04, 0);
}

} // namespace

class TestIoController : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataTreeFixture> m_fixture;
    std::unique_ptr<Data::SqliteConnection> m_connection;
    std::shared_ptr<Data::Tree::Node> m_root;
    std::shared_ptr<Data::Tree::Node> m_ioc;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeIoController> m_fake;
    std::unique_ptr<IoController> m_controller;

    void start() { m_controller = std::make_unique<IoController>(m_ioc, nullptr, nullptr, m_fake->portName()); }

    IocRegions *regions() const { return m_controller->regions(); }

    // The line is tried again every tenth of a second; waits until it has been tried that often
    // more. Every failed attempt ends in the unconnected state, which the controller logs at the
    // debug level.
    bool retriedTheLine(const LogCapture &log, int attempts)
    {
        m_controller->setReconnectInterval(retryMs);
        const auto failed = [&] { return countOf(log, QStringLiteral("state: QModbusDevice::UnconnectedState")); };
        const int before = failed();
        return QTest::qWaitFor([&] { return failed() >= before + attempts; }, failureMs);
    }

    // Runs an action from the fake's responder when a frame matches, once, before the frame is
    // answered: the scheduler then has exactly this request in flight.
    void onceOn(std::function<bool(const Frame &)> match, std::function<void()> action)
    {
        auto done = std::make_shared<bool>(false);
        m_fake->setResponder([=](const Frame &frame) -> std::optional<QByteArray> {
            if (!*done && match(frame)) {
                *done = true;
                action();
            }
            return std::nullopt;
        });
    }

private slots:
    void init()
    {
        m_fixture = std::make_unique<DataTreeFixture>();
        QVERIFY(m_fixture->isValid());
        QVERIFY(m_fixture->exec(QString::fromLatin1(extraSchema)));
        m_connection = std::make_unique<Data::SqliteConnection>(m_fixture->filePath());
        m_root = Data::Tree::Node::createRoot(*m_connection);
        QVERIFY(m_root);
        m_ioc = m_root->getNode(Data::Tree::Paths::envDevicesIoc());
        QVERIFY(m_ioc);
        m_dir = std::make_unique<QTemporaryDir>();
        m_fake = std::make_unique<FakeIoController>(m_dir->filePath(QStringLiteral("ttyIoc")));
        QVERIFY(m_fake->isOpen());
    }

    void cleanup()
    {
        QLoggingCategory::setFilterRules(QString());
        m_controller.reset();
        m_fake.reset();
        m_dir.reset();
        m_ioc.reset();
        m_root.reset();
        m_connection.reset();
        m_fixture.reset();
    }

    void readsAndWritesRegionsAtTheirPeriods()
    {
        for (int i = 0; i < 5; ++i)
            m_fake->setInputRegister(i, quint16(0x100 + i));
        start();
        QCOMPARE(regions()->eventDiKeyboard()->dataUnit().values(), QVector<quint16>(5, IocRegion::presetValue));
        QSignalSpy eventUpdates(regions()->eventDiKeyboard(), &IocRegion::InputUpdated);

        runFor(startupMs);
        QVERIFY(!eventUpdates.isEmpty());
        QCOMPARE(regions()->eventDiKeyboard()->dataUnit().values(),
            (QVector<quint16> { 0x100, 0x101, 0x102, 0x103, 0x104 }));

        // Reads and writes come at their periods, never before: the scheduler restarts a region's
        // period when it sends, so on average the frames cannot come faster (a single frame can
        // lag behind its send on a loaded machine). Late by a round of the other due regions at
        // most, a few ms each on the pseudo-terminal; the tolerance covers a loaded machine, where
        // a slow period collects the delays of more rounds.
        const auto checkPeriod = [this](quint8 code, quint16 start, qint64 period) {
            const QList<qint64> gaps = intervals(m_fake->frames(code, start));
            QVERIFY2(gaps.size() >= 2, qPrintable(QStringLiteral("start %1").arg(start)));
            const qint64 mean = std::accumulate(gaps.begin(), gaps.end(), qint64(0)) / gaps.size();
            QVERIFY2(mean >= period - 5, qPrintable(describe(gaps)));
            QVERIFY2(median(gaps) <= period + std::max<qint64>(40, period / 5), qPrintable(describe(gaps)));
        };
        checkPeriod(0x04, 0, 50); // events, keys and digital inputs
        checkPeriod(0x04, 80, 100); // analog inputs
        checkPeriod(0x04, 16, 100); // impulse counters
        checkPeriod(0x04, 48, 100); // impulse frequencies
        checkPeriod(0x10, 0, 500); // digital outputs
        checkPeriod(0x10, 112, 500); // analog outputs
        // The LED region's period (5000 ms) has not run out yet: only the write of the LED
        // patterns chosen at construction went out.
        QCOMPARE(m_fake->frames(0x10, 96).size(), 1);
        // Everything is due at the first step: the event region goes first (update pass), the
        // first read region right after it (refresh pass).
        const QList<Frame> frames = m_fake->frames();
        QVERIFY(frames.at(0).isRead(0x04, 0));
        QVERIFY(frames.at(1).isRead(0x04, 80));
    }

    void writesAMarkedOutputAtOnce()
    {
        start();
        QTRY_VERIFY_WITH_TIMEOUT(!m_fake->frames().isEmpty(), startupMs);
        IocRegion *control = regions()->digInputCtrl();
        control->setValue(0, 0x0101);
        control->setValue(4, 0x0404);
        control->setUpdatePending(true);
        // Its period is 10 s: only the mark brings the write.
        QTRY_COMPARE_WITH_TIMEOUT(m_fake->holdingRegister(20), quint16(0x0404), failureMs);
        QCOMPARE(m_fake->holdingRegister(16), quint16(0x0101));
        QCOMPARE(m_fake->frames(0x10, 16).size(), 1);
    }

    // Updates and refreshes alternate: after an update-pass request a due refresh goes first,
    // after a refresh the due event region.
    void alternatesUpdateAndRefreshPasses_data()
    {
        QTest::addColumn<bool>("afterUpdatePass");
        QTest::newRow("after the event read") << true;
        QTest::newRow("after the analog read") << false;
    }

    void alternatesUpdateAndRefreshPasses()
    {
        QFETCH(bool, afterUpdatePass);
        start();
        QTRY_VERIFY_WITH_TIMEOUT(m_fake->frames().size() > 10, startupMs);

        const int from = m_fake->frames().size();
        auto hooked = std::make_shared<int>(-1);
        onceOn([&](const Frame &frame) { return afterUpdatePass ? isEventRead(frame) : frame.isRead(0x04, 80); },
            [this, hooked]() {
                *hooked = m_fake->frames().size() - 1;
                regions()->eventDiKeyboard()->setUpdatePending(true);
                regions()->analogInputValues()->setRefreshPending(true);
            });
        QTRY_VERIFY_WITH_TIMEOUT(*hooked >= from && m_fake->frames().size() > *hooked + 2, 1000);

        const QList<Frame> frames = m_fake->frames();
        const Frame &next = frames.at(*hooked + 1);
        if (afterUpdatePass) {
            QVERIFY(!isEventRead(next));
            QVERIFY(isEventRead(frames.at(*hooked + 2)));
        } else {
            QVERIFY(isEventRead(next));
        }
    }

    void serveBothFlagsOfTheSystemControlRegionOnce_data()
    {
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<bool>("update");
        QTest::addColumn<int>("functionCode");

        QTest::newRow("both flags: written, not read") << true << true << 0x10;
        QTest::newRow("update only: written") << false << true << 0x10;
        QTest::newRow("refresh only: read") << true << false << 0x03;
    }

    void serveBothFlagsOfTheSystemControlRegionOnce()
    {
        QFETCH(bool, refresh);
        QFETCH(bool, update);
        QFETCH(int, functionCode);

        start();
        // The first read of the region and its acknowledgment are over.
        QTRY_VERIFY_WITH_TIMEOUT(!m_fake->frames(0x10, 3).isEmpty(), startupMs);

        // Right after an update-pass request, so the refresh pass looks first; nothing else is
        // due for a while.
        auto hooked = std::make_shared<int>(-1);
        onceOn(isEventRead, [this, hooked, refresh, update]() {
            *hooked = m_fake->frames().size() - 1;
            for (IocRegion *region : regions()->list()) {
                region->timer().start();
                region->setRefreshPending(false);
                region->setUpdatePending(false);
            }
            regions()->systemControl()->setRefreshPending(refresh);
            regions()->systemControl()->setUpdatePending(update);
        });
        QTRY_VERIFY_WITH_TIMEOUT(*hooked >= 0 && m_fake->frames().size() > *hooked + 1, 1000);
        runFor(200);

        const QList<Frame> frames = m_fake->frames().mid(*hooked + 1);
        QCOMPARE(int(frames.first().functionCode), functionCode);
        QCOMPARE(frames.first().start(), quint16(3));
        int accesses = 0;
        for (const Frame &frame : frames)
            accesses += frame.start() == 3 && frame.functionCode != 0x04 ? 1 : 0;
        QCOMPARE(accesses, 1);
    }

    void keepsTheRegionOnBadAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("warning");

        QTest::newRow("another range") << QByteArray::fromHex("0426") + QByteArray(38, '\x11')
                                       << QStringLiteral("unmatched result received: ");
        QTest::newRow("exception") << QByteArray::fromHex("8402")
                                   << QStringLiteral("std_req_ready Exception received: ");
        QTest::newRow("odd byte count") << QByteArray::fromHex("0403112233")
                                        << QStringLiteral("std_req_ready No valid pdu received: ");
    }

    // A bad answer for the analog region changes none of its registers and announces nothing;
    // the scheduler goes on. The log says so once, and once the region has answered well for the
    // quiet interval.
    void keepsTheRegionOnBadAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, warning);

        LogCapture log;
        m_fake->setResponder([answer](const Frame &frame) -> std::optional<QByteArray> {
            if (frame.isRead(0x04, 80))
                return answer;
            return std::nullopt;
        });
        start();
        QSignalSpy updates(regions()->analogInputValues(), &IocRegion::InputUpdated);
        QTRY_VERIFY_WITH_TIMEOUT(m_fake->frames(0x04, 80).size() >= 3, startupMs);
        const int eventReads = m_fake->frames(0x04, 0).size();
        QTRY_VERIFY_WITH_TIMEOUT(m_fake->frames(0x04, 0).size() > eventReads + 2, failureMs);

        QVERIFY(updates.isEmpty());
        QCOMPARE(regions()->analogInputValues()->dataUnit().values(), QVector<quint16>(20, IocRegion::presetValue));
        QCOMPARE(countOf(log, warning), 1);
        // Other regions still answer, so the link stays up.
        QCOMPARE(countOf(log, QStringLiteral("I/O controller link lost")), 0);
        QCOMPARE(countOf(log, QStringLiteral("good answers again")), 0);

        m_fake->setResponder({});
        QTRY_VERIFY_WITH_TIMEOUT(!updates.isEmpty(), failureMs);
        const QString again = QStringLiteral("std_req_ready good answers again");
        QCOMPARE(countOf(log, again), 0);
        TestSupport::ManualClock clock;
        clock.advance(Util::RepeatedLog::defaultQuietInterval);
        QTRY_COMPARE(countOf(log, again), 1);
        QCOMPARE(countOf(log, warning), 1);
    }

    void publishesTheSoftwareVersionOnce()
    {
        LogCapture log;
        m_fake->setInputRegister(150, 2);
        m_fake->setInputRegister(151, 10);
        m_fake->setInputRegister(152, 3);
        start();
        const auto version
            = m_ioc->dataPoint<Data::Tree::StringProcessData>(Data::Tree::ParamClass::IocSoftwareVersion);
        QVERIFY(version);
        QTRY_COMPARE_WITH_TIMEOUT(version->content(), std::optional<QString>(QStringLiteral("2.10.3")), startupMs);
        QVERIFY(log.contains(QStringLiteral("Software version is: \"2.10.3\"")));

        m_fake->setInputRegister(150, 3);
        runFor(500);
        QCOMPARE(version->content(), std::optional<QString>(QStringLiteral("2.10.3")));
        QCOMPARE(m_fake->frames(0x04, 150).size(), 1);
    }

    // The first status goes to the reset record, which acknowledges it: the controller gets
    // the whole region back with the status word cleared.
    void acknowledgesTheResetStatus()
    {
        for (int address = 3; address <= 7; ++address)
            m_fake->setHoldingRegister(address, quint16(0x300 + address));
        m_fake->setHoldingRegister(5, 0x00D5);
        start();

        QTRY_VERIFY_WITH_TIMEOUT(!m_fake->frames(0x10, 3).isEmpty(), startupMs);
        QCOMPARE(m_fake->holdingRegister(5), quint16(0));
        QCOMPARE(m_fake->holdingRegister(3), quint16(0x303));
        QCOMPARE(m_fake->holdingRegister(7), quint16(0x307));
        const Frame write = m_fake->frames(0x10, 3).first();
        QCOMPARE(write.count(), quint16(5));
        QVERIFY(m_fake->frames(0x03, 3).first().msecs < write.msecs);
        QCOMPARE(m_controller->sysCtrl()->resetEvent(), -1);
    }

    void supervisesTheLink_data()
    {
        QTest::addColumn<bool>("exceptions");
        QTest::newRow("silent controller") << false;
        QTest::newRow("controller answering exceptions") << true;
    }

    // Three failed requests in a row lose the link once, exception replies as well as silence:
    // the read regions are invalidated, and the log names the first failure and the loss, not
    // every try. The first good answer restores the link, in one line once it has stayed for the
    // quiet interval.
    void supervisesTheLink()
    {
        QFETCH(bool, exceptions);

        start();
        QTRY_VERIFY_WITH_TIMEOUT(m_fake->frames().size() > 10, startupMs);
        QList<std::shared_ptr<QSignalSpy>> invalidations;
        for (IocRegion *region : regions()->list()) {
            invalidations << std::make_shared<QSignalSpy>(region, &IocRegion::InputInvalidated);
        }
        QSignalSpy eventUpdates(regions()->eventDiKeyboard(), &IocRegion::InputUpdated);

        LogCapture log;
        if (exceptions) {
            m_fake->setResponder([](const Frame &frame) -> std::optional<QByteArray> {
                return FakeIoController::exception(frame.functionCode, 0x04);
            });
        } else {
            m_fake->setSilent(true);
        }
        runFor(failureMs);

        QCOMPARE(countOf(log, QStringLiteral("I/O controller link lost")), 1);
        QVERIFY(m_controller->isLinkLost());
        for (int i = 0; i < IocRegions::regionCount; ++i) {
            const IocRegion *region = regions()->list().at(std::size_t(i));
            QCOMPARE(invalidations.at(i)->count(), region->isRead() ? 1 : 0);
        }
        QCOMPARE(log.messages().size(), 2);
        QCOMPARE(countOf(log,
                     exceptions ? QStringLiteral("std_req_ready Exception received:  0x8404")
                                : QStringLiteral("std_req_ready No valid pdu received: ")),
            1);
        QVERIFY(m_fake->frames().size() > 10); // the scheduler keeps trying

        log.clear();
        eventUpdates.clear();
        m_fake->setSilent(false);
        m_fake->setResponder({});
        QTRY_VERIFY_WITH_TIMEOUT(!eventUpdates.isEmpty(), failureMs);
        runFor(retryMs);
        QVERIFY(!m_controller->isLinkLost());
        // Said once the link has stayed for the quiet interval.
        QVERIFY(log.messages().isEmpty());
        TestSupport::ManualClock clock;
        clock.advance(Util::RepeatedLog::defaultQuietInterval);
        QTRY_COMPARE(countOf(log, QStringLiteral("I/O controller link restored")), 1);
        QCOMPARE(log.messages().size(), 1);
    }

    // A line that is silent for 2 s and answers for 2 s, again and again for 40 s of the
    // controller's clock, is one loss of the link: the log names the first failed request and the
    // loss when it starts, and says once, with the count, that the link is back when it has
    // answered for the quiet interval, although the controller then simply goes on polling.
    void flappingLineIsOneLoss()
    {
        TestSupport::ManualClock clock;
        start();
        // The controller's software version, said once, has been read.
        const auto version
            = m_ioc->dataPoint<Data::Tree::StringProcessData>(Data::Tree::ParamClass::IocSoftwareVersion);
        QVERIFY(version);
        QVERIFY(QTest::qWaitFor(
            [&] {
                clock.advance(100ms);
                return version->content().has_value();
            },
            startupMs));
        LogCapture log;
        constexpr int flaps = 10;
        for (int flap = 0; flap < flaps; ++flap) {
            m_fake->setSilent(true);
            clock.advance(2s);
            QTRY_VERIFY_WITH_TIMEOUT(m_controller->isLinkLost(), failureMs);
            m_fake->setSilent(false);
            clock.advance(2s);
            QTRY_VERIFY_WITH_TIMEOUT(!m_controller->isLinkLost(), failureMs);
        }
        const QString restored = QStringLiteral("I/O controller link restored");
        QCOMPARE(countOf(log, restored), 0);
        clock.advance(Util::RepeatedLog::defaultQuietInterval);
        QTRY_COMPARE(countOf(log, restored), 1);
        QStringList lines;
        for (const LogCapture::Message &message : log.messages()) {
            if (message.category.startsWith(QLatin1String("tavo.env.dev.IoController")))
                lines << message.text;
        }
        QVERIFY2(lines.size() == 3, qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY2(lines.at(0).startsWith(QLatin1String("std_req_ready No valid pdu received: ")),
            qPrintable(lines.at(0)));
        QCOMPARE(lines.at(1), QStringLiteral("I/O controller link lost"));
        QCOMPARE(lines.at(2),
            QStringLiteral("I/O controller link restored (back %1 times within 1 min of working again)")
                .arg(flaps - 1));
    }

    // A port closed on purpose (a fan count lowered) fails nothing: opened again much later, it
    // is not reported as still failing.
    void portClosedOnPurposeIsNoFailure()
    {
        TestSupport::ManualClock clock;
        start();
        QTRY_VERIFY_WITH_TIMEOUT(!m_fake->frames(0x04, 0).isEmpty(), startupMs);
        const auto port = m_controller->gateway()->port(3);
        QVERIFY(port->connectDevice(this));
        LogCapture log;
        port->disconnectDevice(this);
        QCOMPARE(countOf(log, QStringLiteral("modbus_gateway_port 3")), 0);
        clock.advance(std::chrono::minutes(12));
        QVERIFY(port->connectDevice(this));
        QCOMPARE(countOf(log, QStringLiteral("modbus_gateway_port 3 state changed: Connected")), 1);
        QCOMPARE(countOf(log, QStringLiteral("still failing")), 0);
    }

    // The serial line is reopened every second: at start, and after the device went away.
    void reopensTheSerialLine()
    {
        m_fake->unplug();
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.env.dev.IoController.debug=true"));
        LogCapture log;
        start();
        QCOMPARE(m_controller->masterState(), QModbusDevice::UnconnectedState);
        // Refused requests count as failed ones; the scheduler does not stall on them.
        QTRY_VERIFY_WITH_TIMEOUT(countOf(log, QStringLiteral("I/O controller link lost")) > 0, startupMs);
        QVERIFY(retriedTheLine(log, 2));
        QCOMPARE(countOf(log, QStringLiteral("I/O controller serial line not open")), 1);
        QCOMPARE(countOf(log, QStringLiteral("I/O controller link lost")), 1);

        QVERIFY(m_fake->plug());
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->masterState(), QModbusDevice::ConnectedState, 1500);
        QTRY_VERIFY_WITH_TIMEOUT(!m_fake->frames(0x04, 0).isEmpty(), failureMs);
        // Restored with the first answer, which comes after the fake has seen the request.
        QTRY_VERIFY_WITH_TIMEOUT(!m_controller->isLinkLost(), failureMs);

        // The device vanishes under the open port.
        log.clear();
        m_fake->unplug();
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->masterState(), QModbusDevice::UnconnectedState, 1000);
        QVERIFY(retriedTheLine(log, 1));
        QCOMPARE(countOf(log, QStringLiteral("I/O controller serial line not open")), 1);
        QVERIFY(m_fake->plug());
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->masterState(), QModbusDevice::ConnectedState, 1500);
        const int reads = m_fake->frames(0x04, 0).size();
        QTRY_VERIFY_WITH_TIMEOUT(m_fake->frames(0x04, 0).size() > reads, failureMs);
    }

    // A device name that leads to no terminal is reported once and retried every second, like a
    // missing device, until a terminal is found under that name.
    void retriesADeviceThatIsNoTerminal_data()
    {
        QTest::addColumn<QString>("linkTarget"); // empty: the name is a plain file itself
        QTest::newRow("link to nowhere") << "nowhere";
        QTest::newRow("link to a plain file") << "plain";
        QTest::newRow("plain file") << "";
    }

    void retriesADeviceThatIsNoTerminal()
    {
        QFETCH(QString, linkTarget);
        const QString device = m_dir->filePath(QStringLiteral("ttyO2"));
        const QString plain = m_dir->filePath(linkTarget.isEmpty() ? QStringLiteral("ttyO2") : QStringLiteral("plain"));
        QFile file(plain);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        if (!linkTarget.isEmpty())
            QVERIFY(QFile::link(m_dir->filePath(linkTarget), device));

        QLoggingCategory::setFilterRules(QStringLiteral("tavo.env.dev.IoController.debug=true"));
        LogCapture log;
        m_controller = std::make_unique<IoController>(m_ioc, nullptr, nullptr, device);
        QVERIFY(retriedTheLine(log, 2));
        QCOMPARE(m_controller->masterState(), QModbusDevice::UnconnectedState);
        QCOMPARE(countOf(log, QStringLiteral("I/O controller serial line not open")), 1);
        QCOMPARE(file.size(), 0);

        QVERIFY(QFile::remove(device));
        QVERIFY(QFile::link(m_fake->portName(), device));
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->masterState(), QModbusDevice::ConnectedState, 1500);
        QTRY_VERIFY_WITH_TIMEOUT(!m_fake->frames(0x04, 0).isEmpty(), failureMs);
    }

    // The gateway shares the line with the scheduler; its ports follow the master's state.
    void forwardsPortRequestsBesideThePolling()
    {
        LogCapture log;
        m_fake->setDeviceRegister(3, 100, 0x1234);
        m_fake->setDeviceRegister(3, 101, 0x5678);
        start();
        QTRY_VERIFY_WITH_TIMEOUT(!m_fake->frames(0x04, 0).isEmpty(), startupMs);
        const auto port = m_controller->gateway()->port(3);
        QVERIFY(port->connectDevice(this));
        QVERIFY(log.contains(QStringLiteral("modbus_gateway_port 3 state changed: Connected")));

        QModbusReply *reply = port->sendReadRequest(QModbusDataUnit(QModbusDataUnit::HoldingRegisters, 100, 2), 7);
        QVERIFY(reply);
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), startupMs);
        QCOMPARE(reply->error(), QModbusDevice::NoError);
        QCOMPARE(reply->result().values(), (QVector<quint16> { 0x1234, 0x5678 }));

        // A refused request is reported by the controller.
        port->sendRawRequest(QModbusRequest(QModbusPdu::FunctionCode(0x65), QByteArray(253, 'x')), 7);
        QVERIFY(log.contains(QStringLiteral("modbus_gateway_port 3 error: \"Invalid Modbus request.\"")));

        // The port follows the line: the line's loss is logged, not the port's at every try.
        log.clear();
        m_fake->unplug();
        QTRY_COMPARE_WITH_TIMEOUT(port->state(), QModbusDevice::UnconnectedState, 1000);
        QVERIFY(!port->connectDevice(this));
        QVERIFY(log.contains(QStringLiteral("I/O controller serial line not open")));
        QVERIFY(!log.contains(QStringLiteral("modbus_gateway_port 3 state changed")));
    }
};

QTEST_GUILESS_MAIN(TestIoController)
#include "tst_iocontroller.moc"
