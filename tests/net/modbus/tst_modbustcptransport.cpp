#include "MbapTestClient.h"

#include "net/modbus/ModbusTcpTransport.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"

#include <QTest>

#include <chrono>

using Net::Modbus::ModbusTcpTransport;
using TestSupport::LogCapture;
using TestSupport::MbapTestClient;
using namespace std::chrono_literals;

namespace {

const QString category = QStringLiteral("tavo.net.modbus.ModbusTcpServer");
constexpr std::chrono::milliseconds quietInterval = 300ms;
constexpr int floodFrames = 40;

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

    static QStringList lines(const LogCapture &log)
    {
        QStringList texts;
        for (const LogCapture::Message &message : log.messages()) {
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

    void cleanup() { m_transport.reset(); }

    // The flood is logged when it starts, with a reminder and the count after five minutes, and
    // once when it has ended; the next flood is logged as new.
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
        QCOMPARE(lines(log).last(), QStringLiteral("Modbus TCP traffic without faults again"));

        QVERIFY(sendMalformedFrame());
        QCOMPARE(lines(log).size(), 4);
        QVERIFY(lines(log).last().startsWith(QStringLiteral("Modbus TCP frame with the invalid length 0 from ")));
    }
};

QTEST_GUILESS_MAIN(TestModbusTcpTransport)
#include "tst_modbustcptransport.moc"
