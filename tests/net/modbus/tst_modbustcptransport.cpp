#include "BacklogMasters.h"
#include "MbapTestClient.h"

#include "net/modbus/ModbusTcpTransport.h"
#include "support/DescriptorLimit.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/ProcessLoad.h"
#include "util/RepeatedLog.h"

#include <QLoggingCategory>
#include <QTest>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

using Net::Modbus::ModbusTcpTransport;
using TestSupport::DescriptorLimit;
using TestSupport::LogCapture;
using TestSupport::MbapTestClient;
using namespace std::chrono_literals;

namespace {

const QString category = QStringLiteral("tavo.net.modbus.ModbusTcpServer");
constexpr std::chrono::milliseconds quietInterval = 300ms;
constexpr int floodFrames = 40;
constexpr int waitingMasters = 50;
constexpr std::chrono::milliseconds acceptPause = 100ms;
// Pauses over which the CPU time is measured.
constexpr int measuredPauses = 5;

} // namespace

// A flood of malformed frames on the TCP endpoint, each closing its connection, as a broken or
// hostile master sends them.
class TestModbusTcpTransport : public QObject
{
    Q_OBJECT

    TestSupport::ManualClock m_clock;
    std::unique_ptr<ModbusTcpTransport> m_transport;

    // One connection with a frame whose length field is 0: the endpoint closes it.
    bool sendMalformedFrame()
    {
        MbapTestClient client;
        if (!client.connectTo(m_transport->serverPort()))
            return false;
        client.send(MbapTestClient::frameWithLength(1, 1, 0, QByteArray::fromHex("03")));
        return client.waitForClosed();
    }

    static QStringList lines(const LogCapture &log, std::optional<QtMsgType> type = std::nullopt)
    {
        QStringList texts;
        for (const LogCapture::Message &message : type ? log.messages(*type) : log.messages()) {
            if (message.category == category)
                texts << message.text;
        }
        return texts;
    }

private slots:
    void init()
    {
        m_transport = std::make_unique<ModbusTcpTransport>(
            8, [](quint8, const QModbusRequest &, QModbusResponse *) { return false; }, nullptr, quietInterval);
        QVERIFY(m_transport->listen(QHostAddress::LocalHost));
    }

    void cleanup()
    {
        m_transport.reset();
        QLoggingCategory::setFilterRules({});
    }

    // With no descriptor left for the process, fifty masters connect: the transport stops
    // accepting for a pause at a time instead of trying again at once (little CPU time), says so
    // once, and serves a master again once descriptors are free; that is said once it has lasted for
    // the quiet interval.
    void descriptorLimit()
    {
        ModbusTcpTransport transport(
            waitingMasters + 10,
            [](quint8, const QModbusRequest &request, QModbusResponse *response) {
                *response = QModbusResponse(request.functionCode(), request.data());
                return true;
            },
            nullptr, quietInterval, acceptPause);
        QVERIFY(transport.listen(QHostAddress::LocalHost));
        // The tries after the first are logged at debug level.
        QLoggingCategory::setFilterRules(category + QStringLiteral(".debug=true"));
        LogCapture log;
        TestSupport::BacklogMasters masters(transport.serverPort(), waitingMasters);
        // Two descriptors left: two masters get a connection, the others wait.
        auto limit = std::make_unique<DescriptorLimit>(2);
        QVERIFY(limit->isSet());
        const QString failed = QStringLiteral("Modbus TCP connections cannot be accepted: ");
        QTRY_COMPARE(log.count(failed), 1);
        const double cpuBefore = TestSupport::ProcessLoad::cpuMs();
        QElapsedTimer wall;
        wall.start();
        // Each pause ends with another try, counted at debug level.
        QTRY_VERIFY_WITH_TIMEOUT(log.count(failed) > measuredPauses, 10000);
        const double cpuShare = (TestSupport::ProcessLoad::cpuMs() - cpuBefore) / double(wall.elapsed());
        QVERIFY2(cpuShare < 0.2, qPrintable(QString::number(cpuShare)));
        QCOMPARE(log.messages(QtWarningMsg).size(), 1);
        QVERIFY(transport.connectionCount() < waitingMasters);

        masters.leave();
        limit.reset();
        MbapTestClient client;
        QVERIFY(client.connectTo(transport.serverPort()));
        const QByteArray read = MbapTestClient::frame(1, 1, QByteArray::fromHex("0300000001"));
        client.send(read);
        QCOMPARE(client.receiveFrame(), read);
        // Said once the connections have been accepted for the quiet interval.
        const QString again = QStringLiteral("Modbus TCP connections are accepted again");
        QCOMPARE(log.count(again), 0);
        m_clock.advance(Util::RepeatedLog::defaultQuietInterval);
        QTRY_COMPARE(log.count(again), 1);
        QVERIFY2(lines(log, QtWarningMsg).size() == 1, qPrintable(lines(log).join(QLatin1Char('\n'))));
    }

    // The flood is logged when it starts, with a reminder and the count after five minutes, and
    // once with the count of its faults when it has ended; the next flood is logged and counted as
    // new.
    void floodIsLoggedAtItsStartAndEnd()
    {
        LogCapture log;
        for (int frame = 0; frame < floodFrames; ++frame)
            QVERIFY(sendMalformedFrame());
        QStringList texts = lines(log);
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().startsWith(QStringLiteral("Modbus TCP frame with the invalid length 0 from ")),
            qPrintable(texts.first()));

        m_clock.advance(5min);
        QVERIFY(sendMalformedFrame());
        texts = lines(log);
        QCOMPARE(texts.size(), 2);
        QVERIFY2(texts.last().endsWith(QStringLiteral("(still failing: %1 tries in 5 min)").arg(floodFrames)),
            qPrintable(texts.last()));

        QTRY_COMPARE(lines(log).size(), 3);
        QCOMPARE(lines(log).last(),
            QStringLiteral("Modbus TCP traffic without faults again (%1 faults)").arg(floodFrames + 1));

        QVERIFY(sendMalformedFrame());
        QCOMPARE(lines(log).size(), 4);
        QVERIFY(lines(log).last().startsWith(QStringLiteral("Modbus TCP frame with the invalid length 0 from ")));
        QTRY_COMPARE(lines(log).size(), 5);
        QCOMPARE(lines(log).last(), QStringLiteral("Modbus TCP traffic without faults again (1 fault)"));
    }
};

QTEST_GUILESS_MAIN(TestModbusTcpTransport)
#include "tst_modbustcptransport.moc"
