/*
 * Tests a GeniProModbusClient end to end: its Modbus requests go through a test gateway port to a
 * simulated module, which answers and logs them. A successful exchange takes five steps: read
 * register 1000, write the telegram from 1001, submit by writing the new sequence number to 1000,
 * poll 1069, then read the reply. The tests script the module's faults, delays and failures first,
 * run the event loop until a reply finishes, then compare the module's PDU log, the captured log
 * lines and the reply. init() and cleanup() build and drop the shared fixture around each test,
 * and m_beforeAnswer lets a test act just before the module answers.
 */
#include "TpModeExchange.h"
#include "net/genipro/AcknowledgeCodeError.h"
#include "net/genipro/GeniProApduReader.h"
#include "net/genipro/GeniProApduReaderError.h"
#include "net/genipro/GeniProModbusClient.h"
#include "net/genipro/GeniProReply.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/SimulatedCimModule.h"
#include "support/TestModbusGateway.h"
#include "util/RepeatedLog.h"

#include <QLoggingCategory>
#include <QModbusReply>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace std::chrono_literals;
using Net::GeniPro::AcknowledgeCodeError;
using Net::GeniPro::GeniProApduReader;
using Net::GeniPro::GeniProApduReaderError;
using Net::GeniPro::GeniProModbusClient;
using Net::GeniPro::GeniProReply;
using TestSupport::LogCapture;
using TestSupport::ManualClock;
using TestSupport::SimulatedCimModule;
using TestSupport::TestModbusGateway;
using TpModeExchange::stepsOf;

namespace {

// Used both to switch on the client's debug traces in init() and to pick out its warnings, so it
// has to match the category the client logs under.
const QString clientCategory = QStringLiteral("tavo.net.genipro.GeniProModbusClient");

// The client is built with the module's own default address; Fault::OtherServerAddress later moves
// the module away from it.
constexpr quint8 moduleAddress = SimulatedCimModule::defaultServerAddress;
// Four exchanges with a poll each, with room for a loaded machine.
constexpr int requestTimeoutMs = 8000;

// Matches only the two-register read that asks for sequence number and length. The content read
// also starts at 1069 but asks for more registers, so it does not count as a poll.
bool isSequencePoll(const QByteArray &pdu)
{
    return SimulatedCimModule::describe(pdu) == QLatin1String("04 1069x2");
}

// The first register value of each logged read response.
QVector<quint16> firstValues(const QList<SimulatedCimModule::Pdu> &pdus)
{
    // A read response holds the function code, the byte count, then the registers with the high
    // byte first. The bytes 04 04 00 2A give 0x002A, which is 42. The response needs at least four
    // bytes, so pass successful reads only: a Modbus exception response has just two.
    QVector<quint16> values;
    for (const SimulatedCimModule::Pdu &pdu : pdus)
        values << quint16((quint8(pdu.response.at(2)) << 8) | quint8(pdu.response.at(3)));
    return values;
}

// Reads a TpMode reply the way the pump driver does; the values read before an exception, then
// the exception ("E<code>" or "A<code>").
QStringList readTpMode(const QVector<quint8> &apdus)
{
    // Declared outside the try block so that the values read before an exception survive it. A
    // refused class 11 APDU after a good class 4 one gives "2", "A2".
    QStringList values;
    GeniProApduReader reader(apdus);
    try {
        reader.nextApdu(4);
        values << QString::number(reader.readUInt8());
        reader.nextApdu(11);
        for (int i = 0; i < 4; ++i)
            values << QString::number(reader.readUInt16());
        reader.nextApdu(15);
        values << QString::number(reader.readUInt32());
    } catch (const GeniProApduReaderError &error) {
        // The first exception ends the reading, so the list holds at most one such entry, and it
        // is the last.
        values << QStringLiteral("E%1").arg(error.errorCode());
    } catch (const AcknowledgeCodeError &error) {
        values << QStringLiteral("A%1").arg(error.acknowledgeCode());
    }
    return values;
}

// The module's faults, as table columns.
enum class Fault {
    // The last column says how far a fault gets: the length faults stop an exchange after its
    // poll, the register and address faults after the content read, and the next two reach the
    // reader of a delivered reply. The last two leave the client without an answer from the
    // module.
    None,
    ReplyLengthOne,
    ReplyLength300,
    RegisterAbove255,
    WrongReplyDestination,
    WrongReplySource,
    Class11NotAccepted,
    LastApduMissing,
    Silent,
    OtherServerAddress,
};

// Call it before the request is sent. The setting stays for the life of the module, so it hits
// each repeated exchange too.
void applyFault(SimulatedCimModule &module, Fault fault)
{
    switch (fault) {
    case Fault::None:
        break;
    case Fault::ReplyLengthOne:
        module.setAnnouncedLength(1);
        break;
    case Fault::ReplyLength300:
        module.setAnnouncedLength(300);
        break;
    case Fault::RegisterAbove255:
        // Input registers from 1069 hold the sequence number, the length and the two addresses, so
        // 1073 is the first APDU byte. 0x0100 is the smallest value that no longer fits into one
        // byte.
        module.setReplyRegister(1073, 0x0100);
        break;
    case Fault::WrongReplyDestination:
        // Only one address is wrong in each of the two cases, 6 instead of 5 here and 254 instead
        // of 255 below, so each check of the client is tested by itself.
        module.setReplyAddresses(6, 255);
        break;
    case Fault::WrongReplySource:
        module.setReplyAddresses(5, 254);
        break;
    case Fault::Class11NotAccepted:
        module.setAcknowledgeCode(11, 2);
        break;
    case Fault::LastApduMissing:
        module.setLastApduMissing(true);
        break;
    case Fault::Silent:
        module.setSilent(true);
        break;
    case Fault::OtherServerAddress:
        module.setServerAddress(12);
        break;
    }
}

} // namespace

// Lets Fault be stored in a QVariant, which addColumn() and QFETCH need. The macro specializes a
// Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Fault)

class TestGeniProModbusClient : public QObject
{
    Q_OBJECT

    std::unique_ptr<ManualClock> m_clock;
    // The gateway's handler calls into the module, and the client sends through the gateway's
    // port. Each of these objects therefore has to outlive the one declared after it.
    std::unique_ptr<SimulatedCimModule> m_module;
    std::unique_ptr<TestModbusGateway> m_gateway;
    std::unique_ptr<GeniProModbusClient> m_client;
    // Runs before the module answers a request.
    std::function<void(const QByteArray &pdu)> m_beforeAnswer;

    // The reply time passes by this much at each poll of the reply sequence number.
    void advanceClockOnEachPoll(std::chrono::milliseconds step)
    {
        // Replaces a hook set earlier, as there is only one. The clock moves before the module
        // answers, so the answer to a poll already sees the advanced time.
        m_beforeAnswer = [this, step](const QByteArray &pdu) {
            if (isSequencePoll(pdu))
                m_clock->advance(step);
        };
    }

    std::unique_ptr<GeniProReply> sendTpMode()
    {
        // The caller owns the reply. It is not finished yet when sendRequest() returns, so a spy
        // or connection made right afterwards still catches finished().
        return std::unique_ptr<GeniProReply>(m_client->sendRequest(TpModeExchange::request()));
    }

    // Sends the TpMode request and runs the event loop until its reply has finished, or the time
    // of four failed exchanges has passed.
    std::unique_ptr<GeniProReply> exchangeTpMode()
    {
        auto reply = sendTpMode();
        QSignalSpy finished(reply.get(), &GeniProReply::finished);
        // The result of the wait is dropped: after a timeout the reply comes back unfinished,
        // which is why most callers check isFinished() first.
        finished.wait(requestTimeoutMs);
        return reply;
    }

private slots:
    // Qt Test runs this before each test function and again for each data row, so sequence
    // numbers, PDU log and clock start afresh every time.
    void init()
    {
        // The tries and retries are counted in their debug traces.
        QLoggingCategory::setFilterRules(QStringLiteral("%1.debug=true").arg(clientCategory));
        m_clock = std::make_unique<ManualClock>();
        m_module = std::make_unique<SimulatedCimModule>();
        TpModeExchange::scriptItems(*m_module);
        // The hook is looked up at each request, so a test can set it after init(). It runs before
        // respond() and can change the module, the clock or the client ahead of the answer.
        m_gateway = std::make_unique<TestModbusGateway>([this](quint8 address, const QByteArray &pdu) {
            if (m_beforeAnswer)
                m_beforeAnswer(pdu);
            return m_module->respond(address, pdu);
        });
        // The fixture object stands as the user of the port; refusedRequests() passes the same
        // pointer to disconnectDevice() to undo this.
        QVERIFY(m_gateway->port()->connectDevice(this));
        m_client = std::make_unique<GeniProModbusClient>(m_gateway->port(), moduleAddress);
    }

    void cleanup()
    {
        QLoggingCategory::setFilterRules(QString());
        // Users go before what they use: the client before the port it sends through, the gateway
        // before the module its handler calls.
        m_client.reset();
        m_gateway.reset();
        m_module.reset();
        m_clock.reset();
        // Hooks may capture local variables of a test by reference, so none may live on into the
        // next test.
        m_beforeAnswer = {};
    }

    // A module that fails every request: at the default logging, one warning for each kind of
    // failure, however many tries and exchanges fail; one line once the exchanges have succeeded
    // again for the quiet interval.
    void failingModuleIsLoggedOnce()
    {
        // Undoes the debug rule of init(), as this test is about what shows without it.
        QLoggingCategory::setFilterRules(QString());
        // Two failed requests take 2 x 16 = 32 sends, so 1000 failures outlast both.
        m_module->failRequests(0x03, 1000);
        LogCapture log;
        for (int exchange = 0; exchange < 2; ++exchange)
            QCOMPARE(exchangeTpMode()->error(), GeniProReply::ModbusError);
        QStringList warnings;
        for (const LogCapture::Message &message : log.messages(QtWarningMsg, clientCategory))
            warnings << message.text;
        QCOMPARE(warnings,
            QStringList({ QStringLiteral("response error: Modbus Exception Response., Modbus exception code: 4"),
                QStringLiteral("GENIpro request failed: ModbusError") }));

        // Ends the failures left over from the 1000.
        m_module->failRequests(0x03, 0);
        QCOMPARE(exchangeTpMode()->error(), GeniProReply::NoError);
        const QString again = QStringLiteral("GENIpro exchanges succeed again");
        QCOMPARE(log.count(again), 0);
        // Only the manual clock moves, so the quiet interval passes without real waiting. The
        // success before it must not log the line yet, or one good exchange between failures would
        // already count as recovery.
        m_clock->advance(Util::RepeatedLog::defaultQuietInterval);
        QTRY_COMPARE(log.count(again), 1);
        // Still the two warnings from before: the line about the recovery is not a warning.
        QCOMPARE(log.messages(QtWarningMsg, clientCategory).size(), 2);
    }

    // The reply is already there at the first poll: read at once.
    void exchangesOneRequest()
    {
        const auto reply = sendTpMode();
        QSignalSpy finished(reply.get(), &GeniProReply::finished);
        QVERIFY(finished.wait(requestTimeoutMs));
        QCOMPARE(reply->error(), GeniProReply::NoError);
        QCOMPARE(reply->data(), TpModeExchange::replyApdus());
        QCOMPARE(stepsOf(m_module->pdus()), TpModeExchange::steps(1));

        // The poll waits its interval after the submit, less the early margin of a coarse timer.
        const QList<SimulatedCimModule::Pdu> pdus = m_module->pdus();
        // Entry 2 is the submit and entry 3 the first poll; entries 0 and 1 are the read of 1000
        // and the telegram write.
        const qint64 pollDelay = pdus.at(3).msecs - pdus.at(2).msecs;
        QVERIFY2(pollDelay >= 189, qPrintable(QString::number(pollDelay)));

        // Nothing more goes out once the queue is empty.
        QTest::qWait(300);
        // One PDU for each step of the single exchange.
        QCOMPARE(m_module->pdus().size(), 5);
        QCOMPARE(finished.count(), 1);
    }

    void writesTheTelegramFrom1001_data()
    {
        QTest::addColumn<QVector<quint8>>("apdus");
        QTest::addColumn<QVector<quint16>>("registers");
        // The length counts the two address bytes and the APDU bytes but not itself: 7 + 2 = 9
        // here, 12 + 2 = 14 for TpMode. The whole telegram takes one register more than its
        // length.
        QTest::newRow("one APDU of five data bytes") << QVector<quint8> { 4, 5, 241, 242, 243, 244, 245 }
                                                     << QVector<quint16> { 9, 255, 5, 4, 5, 241, 242, 243, 244, 245 };
        QTest::newRow("TpMode") << TpModeExchange::request()
                                << QVector<quint16> { 14, 255, 5, 4, 1, 241, 11, 4, 123, 124, 143, 144, 15, 1, 106 };
    }

    // Length, destination, source, then the APDU bytes, one per register.
    void writesTheTelegramFrom1001()
    {
        QFETCH(QVector<quint8>, apdus);
        QFETCH(QVector<quint16>, registers);
        const std::unique_ptr<GeniProReply> reply(m_client->sendRequest(apdus));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), requestTimeoutMs);
        // Filters the log by function code and start register, so this is the telegram write
        // alone. A size of 1 also shows that nothing was retried.
        const QList<SimulatedCimModule::Pdu> writes = m_module->pdus(0x10, 1001);
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.first().toString(), QStringLiteral("10 1001x%1").arg(registers.size()));
        // Compares what arrived in the module's registers, not what the client meant to send.
        for (int i = 0; i < registers.size(); ++i)
            QCOMPARE(m_module->holdingRegister(1001 + i), registers.at(i));
    }

    void nextSequenceNumber_data()
    {
        QTest::addColumn<quint16>("previous");
        QTest::addColumn<quint16>("next");
        QTest::newRow("41 -> 42") << quint16(41) << quint16(42);
        // The sequence number wraps after one byte although its register has 16 bits.
        QTest::newRow("255 -> 0") << quint16(255) << quint16(0);
    }

    // The reply shows 300 ms after the submit; polls see the previous number until then.
    void nextSequenceNumber()
    {
        QFETCH(quint16, previous);
        QFETCH(quint16, next);
        // Request and reply side start with the same number, as after a completed exchange. The
        // client has to derive the next number from register 1000 and must not take the old one in
        // 1069 for its reply.
        m_module->setHoldingRegister(1000, previous);
        m_module->setInputRegister(1069, previous);
        m_module->setReplyDelay(300ms);
        // The first poll happens at 200 ms, before the reply at 300 ms, and the second at 400 ms,
        // after it. That makes exactly two polls, however fast the machine is.
        advanceClockOnEachPoll(200ms);

        const auto reply = exchangeTpMode();
        QVERIFY(reply->isFinished());
        QCOMPARE(reply->error(), GeniProReply::NoError);
        QStringList steps = TpModeExchange::steps(next);
        // The poll that came too early goes in front of the one at index 3 that finds the reply.
        steps.insert(3, QStringLiteral("04 1069x2"));
        QCOMPARE(stepsOf(m_module->pdus()), steps);
        // Two polls and the content read, which also starts at 1069 and so returns the sequence
        // number as its first value.
        QCOMPARE(firstValues(m_module->pdus(0x04, 1069)), (QVector<quint16> { previous, next, next }));
        const QList<SimulatedCimModule::Pdu> polls = m_module->pdus(0x04, 1069);
        // A coarse Qt timer may fire up to 5 % early, and both times are whole milliseconds.
        QVERIFY2(polls.at(1).msecs - polls.at(0).msecs >= 189,
            qPrintable(QString::number(polls.at(1).msecs - polls.at(0).msecs)));
    }

    void failedExchangesAreRepeated_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<GeniProReply::Error>("error");
        // Tells whether the exchange got as far as its fifth step.
        QTest::addColumn<bool>("contentRead");

        // The poll delivers the length together with the sequence number, so a bad one is refused
        // before the content is read. 1 cannot even cover the two addresses, and 300 is more than
        // 2 + 253 bytes.
        QTest::newRow("reply length 1") << Fault::ReplyLengthOne << GeniProReply::ReplyInvalid << false;
        QTest::newRow("reply length 300") << Fault::ReplyLength300 << GeniProReply::ReplyInvalid << false;
        QTest::newRow("a reply register holding 0x0100")
            << Fault::RegisterAbove255 << GeniProReply::TunnelError << true;
        QTest::newRow("third byte not 5") << Fault::WrongReplyDestination << GeniProReply::TunnelError << true;
        QTest::newRow("fourth byte not 255") << Fault::WrongReplySource << GeniProReply::TunnelError << true;
    }

    // Every exchange starts over at the sequence number with a new one; the fourth failure ends
    // the request.
    void failedExchangesAreRepeated()
    {
        QFETCH(Fault, fault);
        QFETCH(GeniProReply::Error, error);
        QFETCH(bool, contentRead);
        applyFault(*m_module, fault);
        LogCapture log;

        const auto reply = sendTpMode();
        QSignalSpy finished(reply.get(), &GeniProReply::finished);
        QVERIFY(finished.wait(requestTimeoutMs));
        QCOMPARE(reply->error(), error);
        QVERIFY(reply->data().isEmpty());

        QStringList expected;
        // The exchange number is also its sequence number, since each exchange reads 1000 and
        // finds the number submitted by the one before.
        for (int exchange = 1; exchange <= 4; ++exchange) {
            QStringList steps = TpModeExchange::steps(exchange);
            if (!contentRead)
                steps.removeLast();
            expected << steps;
        }
        QCOMPARE(stepsOf(m_module->pdus()), expected);
        // valueToKey() turns the enum value into its name, for example "ReplyInvalid", which is
        // how the client logs it.
        const QString failed = QStringLiteral("GENIpro request failed: ")
            + QString::fromLatin1(QMetaEnum::fromType<GeniProReply::Error>().valueToKey(error));
        QCOMPARE(log.count(failed), 4);
        const QString retry = QStringLiteral("retrying GENIpro request, remaining attempts: %1");
        // Four exchanges are one first attempt and three retries, so the remaining count goes 2,
        // 1, 0 and each appears once.
        for (int left = 2; left >= 0; --left)
            QCOMPARE(log.count(retry.arg(left)), 1);
        // Gives a second finished() the chance to show up before the count is checked.
        QTest::qWait(50);
        QCOMPARE(finished.count(), 1);
    }

    void failedModbusRequestsAreRetried_data()
    {
        QTest::addColumn<int>("functionCode");
        // The number the client prints in its retry trace: 1 reads 1000, 2 writes the telegram, 3
        // submits, 4 polls.
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("failures");
        QTest::addColumn<GeniProReply::Error>("error");
        // Counts sends with the row's function code only, over all exchanges of the request.
        QTest::addColumn<int>("sends");
        QTest::addColumn<int>("failedExchanges");

        QTest::newRow("read of 1000 fails three times") << 0x03 << 1 << 3 << GeniProReply::NoError << 4 << 0;
        QTest::newRow("telegram write fails three times") << 0x10 << 2 << 3 << GeniProReply::NoError << 4 << 0;
        // Three failed polls, the poll that succeeds and the content read, which has function code
        // 0x04 as well, make five.
        QTest::newRow("poll fails three times") << 0x04 << 4 << 3 << GeniProReply::NoError << 5 << 0;
        QTest::newRow("submit fails four times: the exchange fails once")
            << 0x06 << 3 << 4 << GeniProReply::NoError << 5 << 1;
        // Each step is sent up to four times and the exchange is run up to four times: 4 x 4 = 16
        // sends.
        QTest::newRow("read of 1000 always fails") << 0x03 << 1 << 1000 << GeniProReply::ModbusError << 16 << 4;
    }

    void failedModbusRequestsAreRetried()
    {
        QFETCH(int, functionCode);
        QFETCH(int, step);
        QFETCH(int, failures);
        QFETCH(GeniProReply::Error, error);
        QFETCH(int, sends);
        QFETCH(int, failedExchanges);
        m_module->failRequests(quint8(functionCode), failures);
        LogCapture log;

        const auto reply = exchangeTpMode();
        QVERIFY(reply->isFinished());
        QCOMPARE(reply->error(), error);
        QCOMPARE(m_module->pdus(quint8(functionCode)).size(), sends);
        QCOMPARE(log.count(QStringLiteral("GENIpro request failed: ModbusError")), failedExchanges);
        // One line for each failed send. In the last row only 16 of the 1000 failures are used up,
        // hence the cap.
        QCOMPARE(log.count(QStringLiteral("response error: Modbus Exception Response., Modbus exception code: 4")),
            std::min(failures, 16));
        for (int left = 2; left >= 0; --left) {
            const QString retry = QStringLiteral("retrying Modbus request: %1, remaining attempts: %2");
            // At least once, not exactly once: in the last row each of the four exchanges counts
            // down from 2 to 0 anew.
            QVERIFY(log.count(retry.arg(step).arg(left)) >= 1);
        }
        if (error == GeniProReply::NoError)
            QCOMPARE(reply->data(), TpModeExchange::replyApdus());
    }

    // A pump that never answers: each exchange polls until the reply time has run out, four
    // exchanges in all; then the next request is served.
    void unansweredRequestTimesOut()
    {
        m_module->setSequenceFrozen(true);
        // The first poll leaves reply time over and the second exceeds it, so the timeout comes
        // after two polls without waiting in real time.
        advanceClockOnEachPoll(800ms);
        LogCapture log;

        const auto first = sendTpMode();
        const auto second = sendTpMode();
        QSignalSpy secondFinished(second.get(), &GeniProReply::finished);
        int pdusAtTimeout = -1;
        // Runs inside the finished() of the first request, before the second has sent anything. It
        // is the one moment to note the PDU count and to let the module answer again.
        connect(first.get(), &GeniProReply::finished, this, [&]() {
            pdusAtTimeout = m_module->pdus().size();
            m_module->setSequenceFrozen(false);
        });
        QVERIFY(secondFinished.wait(requestTimeoutMs));
        QVERIFY(first->isFinished());
        QCOMPARE(first->error(), GeniProReply::ReplyTimeout);
        QCOMPARE(second->error(), GeniProReply::NoError);

        // Each exchange polls twice: 800 ms, then 1600 ms of reply time.
        QStringList expected;
        // The first four steps and one more poll, without a content read, are five PDUs, so four
        // exchanges give 20.
        for (int exchange = 1; exchange <= 4; ++exchange)
            expected << TpModeExchange::steps(exchange).mid(0, 4) << QStringLiteral("04 1069x2");
        QCOMPARE(pdusAtTimeout, expected.size());
        // The second request goes on with sequence number 5, because the timed-out exchanges had
        // submitted 1 to 4.
        expected << TpModeExchange::steps(5);
        QCOMPARE(stepsOf(m_module->pdus()), expected);
        QCOMPARE(log.count(QStringLiteral("GENIpro request failed: ReplyTimeout")), 4);
    }

    void servesRequestsInCallOrder()
    {
        QStringList order;
        const auto first = sendTpMode();
        // Sent while the first request is still pending, so it has to wait in the client's queue.
        GeniProReply *secondReply = m_client->sendRequest({ 4, 1, 241 });
        const std::unique_ptr<GeniProReply> second(secondReply);
        connect(first.get(), &GeniProReply::finished, this, [&]() { order << QStringLiteral("first"); });
        connect(second.get(), &GeniProReply::finished, this, [&]() { order << QStringLiteral("second"); });
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, requestTimeoutMs);
        QCOMPARE(order, (QStringList { QStringLiteral("first"), QStringLiteral("second") }));
        QCOMPARE(second->error(), GeniProReply::NoError);
        QCOMPARE(second->data(), (QVector<quint8> { 4, 1, 2 }));
        // The APDU bytes as the module received them, without length and addresses. Together with
        // the order of the signals this shows that neither request was mixed into the other.
        QCOMPARE(m_module->requests(),
            (QList<QByteArray> { QByteArray::fromHex("0401f10b047b7c8f900f016a"), QByteArray::fromHex("0401f1") }));
        // The second exchange starts after the first has read its reply.
        QStringList expected = TpModeExchange::steps(1);
        // Three APDU bytes with length and two addresses make the six registers written. The reply
        // also has three, and with sequence number, length and addresses the read covers seven.
        expected << QStringLiteral("03 1000x1") << QStringLiteral("10 1001x6") << QStringLiteral("06 1000=2")
                 << QStringLiteral("04 1069x2") << QStringLiteral("04 1069x7");
        QCOMPARE(stepsOf(m_module->pdus()), expected);
    }

    // The owner deletes the reply while its exchange runs: the exchange still ends, nothing is
    // emitted, and the next request is served.
    void deletedReplyIsDropped()
    {
        GeniProReply *first = m_client->sendRequest(TpModeExchange::request());
        bool firstFinished = false;
        connect(first, &GeniProReply::finished, this, [&]() { firstFinished = true; });
        // The submit is the third step, so the reply goes away in mid-exchange, with two steps to
        // come. The pointer is captured by reference and set to null, so the submit of the second
        // request deletes nothing.
        m_beforeAnswer = [&first](const QByteArray &pdu) {
            if (quint8(pdu.at(0)) == 0x06) {
                delete first;
                first = nullptr;
            }
        };
        const std::unique_ptr<GeniProReply> second(m_client->sendRequest({ 4, 1, 241 }));
        QSignalSpy secondFinished(second.get(), &GeniProReply::finished);
        QVERIFY(secondFinished.wait(requestTimeoutMs));
        QVERIFY(!first);
        QVERIFY(!firstFinished);
        QCOMPARE(second->error(), GeniProReply::NoError);
        // The exchange of the deleted reply still runs through all five steps, including the
        // content read.
        QCOMPARE(stepsOf(m_module->pdus()).mid(0, 5), TpModeExchange::steps(1));
        // Five PDUs for each of the two requests, so nothing was repeated.
        QCOMPARE(m_module->pdus().size(), 10);
    }

    void moduleFaults_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<GeniProReply::Error>("error");
        // What readTpMode() should return. It stays empty for the rows that end in an error, where
        // no reply is read.
        QTest::addColumn<QStringList>("read");

        QTest::newRow("no fault") << Fault::None << GeniProReply::NoError
                                  << QStringList { "2", "1", "2", "1500", "0", "300" };
        // The exchange itself succeeds, because the client passes the APDU bytes on without
        // judging their acknowledge codes. Reading stops at the refused class 11 APDU, so the
        // class 15 value is missing too.
        QTest::newRow("class 11 not accepted")
            << Fault::Class11NotAccepted << GeniProReply::NoError << QStringList { "2", "A2" };
        QTest::newRow("last APDU missing")
            << Fault::LastApduMissing << GeniProReply::NoError << QStringList { "2", "1", "2", "1500", "0", "E0" };
        QTest::newRow("silent module") << Fault::Silent << GeniProReply::ModbusError << QStringList();
        QTest::newRow("another server address")
            << Fault::OtherServerAddress << GeniProReply::ModbusError << QStringList();
    }

    // What the pump driver meets: a reply that the exchange delivers but that does not read, or
    // a module that never answers (16 sends of the first step, each reported as the exception the
    // gateway makes up for a silent target).
    void moduleFaults()
    {
        QFETCH(Fault, fault);
        QFETCH(GeniProReply::Error, error);
        QFETCH(QStringList, read);
        applyFault(*m_module, fault);
        LogCapture log;

        const auto reply = exchangeTpMode();
        QVERIFY(reply->isFinished());
        QCOMPARE(reply->error(), error);
        if (error == GeniProReply::NoError) {
            QCOMPARE(readTpMode(reply->data()), read);
        } else {
            // A request sent to another address is in the module's log as well, so both rows give
            // the same count.
            QCOMPARE(m_module->pdus().size(), 16);
            QCOMPARE(log.count(QStringLiteral(", Modbus exception code: 11")), 16);
        }
    }

    // A client destroyed with a Modbus request on the way: its reply is deleted, the task's reply
    // stays unfinished, and the late answer reaches nobody.
    void destroyedMidExchange()
    {
        // Destroys the client from inside the gateway's handler, while the telegram write waits
        // for its answer. TpMode has 12 APDU bytes, so its write covers 15 registers.
        m_beforeAnswer = [this](const QByteArray &pdu) {
            if (SimulatedCimModule::describe(pdu) == QLatin1String("10 1001x15"))
                m_client.reset();
        };
        const auto reply = sendTpMode();
        QSignalSpy finished(reply.get(), &GeniProReply::finished);
        QTRY_VERIFY_WITH_TIMEOUT(!m_client, 1000);
        // Leaves time for the late answer to arrive and for deferred deletions to run before the
        // checks.
        QTest::qWait(300);
        QCOMPARE(finished.count(), 0);
        // Modbus replies are looked for as children of the port, so an empty list means the
        // destroyed client left none behind.
        QVERIFY(m_gateway->port()->findChildren<QModbusReply *>().isEmpty());
    }

    void refusedRequests_data()
    {
        QTest::addColumn<bool>("withPort");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("port not connected") << true << "request error: Device not connected.";
        // The gateway had no port of that number.
        QTest::newRow("no port") << false << "request error: no gateway port";
    }

    // Refused requests count as failed attempts; no Modbus reply is left behind.
    void refusedRequests()
    {
        QFETCH(bool, withPort);
        QFETCH(QString, refusal);
        // Takes back the connection made in init(), so the port refuses each request.
        m_gateway->port()->disconnectDevice(this);
        if (!withPort)
            m_client = std::make_unique<GeniProModbusClient>(nullptr, moduleAddress);
        LogCapture log;
        const auto reply = exchangeTpMode();
        QVERIFY(reply->isFinished());
        QCOMPARE(reply->error(), GeniProReply::ModbusError);
        // A refusal uses up a try just as a failed answer does: four sends of the first step in
        // each of four exchanges.
        QCOMPARE(log.count(refusal), 16);
        QCOMPARE(log.count(QStringLiteral("retrying Modbus request: 1, remaining attempts: 0")), 4);
        QCOMPARE(log.count(QStringLiteral("GENIpro request failed: ModbusError")), 4);
        // The refusals come before the gateway, so the module has seen nothing.
        QVERIFY(m_module->pdus().isEmpty());
        QVERIFY(m_gateway->port()->findChildren<QModbusReply *>().isEmpty());
    }

    void telegramMustFitTheRequestArea_data()
    {
        QTest::addColumn<int>("ids");
        QTest::addColumn<bool>("accepted");
        // Sequence number, length and two addresses leave 65 registers for the APDUs.
        QTest::newRow("65 APDU bytes") << 63 << true;
        // Two header bytes, class and length, come on top of the ids: 2 + 63 = 65 just fits, 2 +
        // 64 = 66 is one too many.
        QTest::newRow("66 APDU bytes") << 64 << false;
    }

    void telegramMustFitTheRequestArea()
    {
        QFETCH(int, ids);
        QFETCH(bool, accepted);
        // The lower six bits of the second byte carry the data length, so 63 is the largest it can
        // state.
        QVector<quint8> apdus { 4, quint8(ids & 0x3F) };
        for (int id = 0; id < ids; ++id)
            apdus << quint8(id);
        LogCapture log;

        const std::unique_ptr<GeniProReply> reply(m_client->sendRequest(apdus));
        // Holds for the refused request too: its failure is reported later through finished(), so
        // the caller can still connect.
        QVERIFY(!reply->isFinished());
        QSignalSpy finished(reply.get(), &GeniProReply::finished);
        QVERIFY(finished.wait(requestTimeoutMs));
        QCOMPARE(reply->error(), accepted ? GeniProReply::NoError : GeniProReply::ModbusError);
        QCOMPARE(log.contains(QStringLiteral("GENIpro request too long")), !accepted);
        // A telegram that is too long is refused before the first step, so not even register 1000
        // is read.
        QCOMPARE(m_module->pdus().isEmpty(), !accepted);
        if (accepted) {
            // 65 APDU bytes with length and two addresses make 68 registers, 1001 to 1068, which
            // ends right before the reply area at 1069.
            QCOMPARE(m_module->pdus(0x10).first().toString(), QStringLiteral("10 1001x68"));
            // The reply has a two-byte header and one byte for each of the 63 ids.
            QCOMPARE(reply->data().size(), 65);
        }
    }
};

// Runs the tests under a QCoreApplication, which provides the event loop for timers and signals
// without needing a display.
QTEST_GUILESS_MAIN(TestGeniProModbusClient)
#include "tst_genipromodbusclient.moc"
