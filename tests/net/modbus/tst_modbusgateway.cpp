/*
 * Sends requests through the gateway's ports and a real serial master to a fake controller on a
 * pseudo-terminal, then checks the replies and the frames seen on the line. An exchange has two
 * steps: function 0x41 hands a request to a channel and returns a handle, and 0x42 with channel
 * and handle fetches the target's answer, repeated while it is pending. Tests script faults with
 * setResponder(); a responder that returns nullopt leaves the frame to the fake's normal answer.
 * The tests for delimiting and decoding call the gateway's functions directly, without traffic.
 */
#include "net/modbus/ModbusGateway.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "net/modbus/ModbusGatewayPrivate.h"
#include "support/FakeIoController.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"

#include <QModbusReply>
#include <QModbusRtuSerialMaster>
#include <QPointer>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Net::Modbus::ModbusGateway;
using Net::Modbus::ModbusGatewayPort;
using Net::Modbus::ModbusGatewayPrivate;
using TestSupport::FakeIoController;
using Responder = FakeIoController::Responder;
using Frame = FakeIoController::Frame;

// Qt Test keeps table columns in QVariants, so types used with addColumn() and QFETCH must be
// known to the meta-type system.
Q_DECLARE_METATYPE(Responder)
Q_DECLARE_METATYPE(QModbusDataUnit)

namespace {

// A failing forward request costs four tries of 50 ms on the line.
constexpr int replyTimeoutMs = 2000;

QByteArray pdu(const char *hex)
{
    // fromHex() skips characters that are not hex digits, so the spaces in some of the strings
    // below merely group the bytes.
    return QByteArray::fromHex(hex);
}

// The serial master as the I/O controller sets it up, on the fake's pseudo-terminal.
void setUpMaster(QModbusRtuSerialMaster &master, const QString &portName)
{
    master.setConnectionParameter(QModbusDevice::SerialPortNameParameter, portName);
    master.setConnectionParameter(QModbusDevice::SerialParityParameter, QSerialPort::EvenParity);
    master.setConnectionParameter(QModbusDevice::SerialBaudRateParameter, QSerialPort::Baud115200);
    master.setConnectionParameter(QModbusDevice::SerialDataBitsParameter, QSerialPort::Data8);
    master.setConnectionParameter(QModbusDevice::SerialStopBitsParameter, QSerialPort::OneStop);
    master.setTimeout(50);
    // Three retries after the first try make the four write-forward frames that the silence row of
    // completesFailedExchanges_data() expects.
    master.setNumberOfRetries(3);
}

QModbusDataUnit holding(int start, int count)
{
    return QModbusDataUnit(QModbusDataUnit::HoldingRegisters, start, quint16(count));
}

// Function code (with the exception bit) and data; empty for no PDU at all.
QByteArray bytesOf(const QModbusResponse &response)
{
    if (!response.isValid())
        return {};
    // functionCode() returns the code without the exception bit, so it is put back: an exception
    // to function 0x03 gives 0x83.
    const quint8 code = quint8(response.functionCode()) | (response.isException() ? 0x80 : 0);
    return QByteArray(1, char(code)) + response.data();
}

// The first data byte of a forwarding frame is its channel, so the list shows in which order the
// ports were served. The frames must not be empty.
QList<int> channelsOf(const QList<Frame> &frames)
{
    QList<int> channels;
    for (const Frame &frame : frames)
        channels << quint8(frame.data.at(0));
    return channels;
}

// Only frames of one channel get the scripted answer; the others are answered normally.
Responder onChannel(quint8 channel, const Responder &responder)
{
    // The responder is captured by value, so the returned function owns its copy; what that copy
    // itself captured by reference still has to outlive its use.
    return [channel, responder](const Frame &frame) -> std::optional<QByteArray> {
        if ((frame.functionCode == 0x41 || frame.functionCode == 0x42) && !frame.data.isEmpty()
            && quint8(frame.data.at(0)) == channel) {
            return responder(frame);
        }
        return std::nullopt;
    };
}

} // namespace

class TestModbusGateway : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeIoController> m_fake;
    // The gateway works on a raw pointer to this master, which therefore has to be created before
    // it and destroyed after it.
    std::unique_ptr<QModbusRtuSerialMaster> m_master;
    std::unique_ptr<ModbusGateway> m_gateway;

    // Opens the port in the name of this object; closedPortStartsAfresh() passes the same object
    // to close it again.
    std::shared_ptr<ModbusGatewayPort> connectedPort(int n)
    {
        auto port = m_gateway->port(n);
        port->connectDevice(this);
        return port;
    }

private slots:
    void init()
    {
        m_fake = std::make_unique<FakeIoController>();
        QVERIFY(m_fake->isOpen());
        m_master = std::make_unique<QModbusRtuSerialMaster>();
        setUpMaster(*m_master, m_fake->portName());
        // The 1 is the controller's own address on the serial line, as
        // forwardsAReadAndDecodesTheAnswer() finds it in the frame. The address of the target
        // device is given with the single request instead.
        m_gateway = std::make_unique<ModbusGateway>(m_master.get(), 1);
        // Connected before the master opens its port, so that the ports hear of the change to
        // ConnectedState; a connection made later would miss it.
        for (int n = 0; n < ModbusGateway::portCount; ++n) {
            connect(m_master.get(), &QModbusDevice::stateChanged, m_gateway->port(n).get(),
                &ModbusGatewayPort::setGatewayState);
        }
        QVERIFY(m_master->connectDevice());
        QCOMPARE(m_master->state(), QModbusDevice::ConnectedState);
    }

    void cleanup()
    {
        // Reverse order of creation: the gateway lets go of the master before the master goes, and
        // the master closes the line before the fake does.
        m_gateway.reset();
        m_master.reset();
        m_fake.reset();
    }

    void namesItsEightPorts()
    {
        for (int n = 0; n < ModbusGateway::portCount; ++n) {
            QCOMPARE(m_gateway->port(n)->portId(), n);
            QCOMPARE(m_gateway->port(n)->connectionParameter(QModbusDevice::SerialPortNameParameter),
                QVariant(QStringLiteral("CHNL%1").arg(n)));
        }
        // Valid numbers are 0 to 7; one step outside at either end gives a null pointer.
        QVERIFY(!m_gateway->port(-1));
        QVERIFY(!m_gateway->port(8));
    }

    void forwardsAReadAndDecodesTheAnswer()
    {
        m_fake->setDeviceRegister(3, 100, 0x1234);
        m_fake->setDeviceRegister(3, 101, 0x5678);
        QModbusReply *reply = connectedPort(3)->sendReadRequest(holding(100, 2), 7);
        QVERIFY(reply);
        // The spy is in place before the event loop turns again, so it sees the completion and can
        // prove that it is signalled just once.
        QSignalSpy finished(reply, &QModbusReply::finished);
        QVERIFY(!reply->isFinished()); // never completed within the send

        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), replyTimeoutMs);
        QCOMPARE(reply->error(), QModbusDevice::NoError);
        QCOMPARE(finished.count(), 1);
        const QModbusDataUnit result = reply->result();
        QCOMPARE(result.registerType(), QModbusDataUnit::HoldingRegisters);
        QCOMPARE(result.startAddress(), 100);
        QCOMPARE(result.values(), (QVector<quint16> { 0x1234, 0x5678 }));
        QCOMPARE(reply->rawResult().functionCode(), QModbusPdu::ReadHoldingRegisters);
        // The raw result is the target's own PDU without channel and handle: byte count 4, then
        // the two registers.
        QCOMPARE(reply->rawResult().data(), pdu("0412345678"));

        const QList<Frame> writes = m_fake->frames(0x41);
        const QList<Frame> reads = m_fake->frames(0x42);
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.first().address, quint8(1));
        // Channel 3, target address 7, function 0x03, start 0x0064 = 100 and count 2: the target's
        // request follows the channel unchanged, without a checksum of its own.
        QCOMPARE(writes.first().data.toHex(), pdu("0307030064 0002").toHex());
        QCOMPARE(reads.size(), 1);
        // Channel and the handle the controller gave, about 10 ms after its answer.
        QCOMPARE(reads.first().data.size(), 2);
        QCOMPARE(quint8(reads.first().data.at(0)), quint8(3));
        QCOMPARE(quint8(reads.first().data.at(1)), quint8(0x10));
        // One millisecond less than the pause of about 10 ms, as the time stamps are whole
        // milliseconds.
        QVERIFY(reads.first().msecs - writes.first().msecs >= 9);
    }

    void pollsAPendingAnswer_data()
    {
        QTest::addColumn<int>("pendingMs");
        QTest::addColumn<QModbusDevice::Error>("error");
        QTest::addColumn<QString>("text");

        // The two rows lie on either side of the gateway's limit of about 3 s: an answer after 2 s
        // is still fetched, one that would come after 3.4 s is given up.
        QTest::newRow("pending for 2 s") << 2000 << QModbusDevice::NoError << QString();
        QTest::newRow("pending beyond 3 s")
            << 3400 << QModbusDevice::ProtocolError << QStringLiteral("Timeout error1.");
    }

    void pollsAPendingAnswer()
    {
        QFETCH(int, pendingMs);
        QFETCH(QModbusDevice::Error, error);
        QFETCH(QString, text);

        m_fake->setPendingTime(pendingMs);
        m_fake->setDeviceRegister(0, 5, 42);
        QModbusReply *reply = connectedPort(0)->sendReadRequest(holding(5, 1), 9);
        QSignalSpy finished(reply, &QModbusReply::finished);

        // Longer than replyTimeoutMs, because both rows need 2 s or more by design.
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 5000);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(reply->error(), error);
        QCOMPARE(reply->errorString(), text);
        if (error == QModbusDevice::NoError) {
            QCOMPARE(reply->result().values(), QVector<quint16> { 42 });
        } else {
            // The gateway answers for the target that did not.
            QCOMPARE(reply->rawResult().data(), pdu("0b"));
            QVERIFY(reply->rawResult().isException());
            QCOMPARE(reply->rawResult().functionCode(), QModbusPdu::ReadHoldingRegisters);
            // Measured from the first forward to the last poll: the gateway has stopped asking
            // before the fake would have had the answer at 3400 ms.
            const qint64 lastPoll = m_fake->frames(0x42).last().msecs;
            QVERIFY(lastPoll - m_fake->frames(0x41).first().msecs < 3200);
        }
        const QList<Frame> polls = m_fake->frames(0x42);
        QVERIFY(polls.size() > 10);
        // The lower bound on the gap keeps the polls of one pending channel from filling the line
        // that the ports share.
        for (int i = 1; i < polls.size(); ++i)
            QVERIFY(polls.at(i).msecs - polls.at(i - 1).msecs >= 5);
    }

    // Outcomes of one exchange on channel 4; a second request on the same port shows when the
    // port goes on.
    void completesFailedExchanges_data()
    {
        QTest::addColumn<Responder>("responder");
        QTest::addColumn<QModbusDevice::Error>("error");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("rawResult");
        // Least pause between the last frame of the failed exchange and the first of the next.
        // With 0 the row demands no pause.
        QTest::addColumn<int>("nextExchangeAfterMs");
        // Number of 0x41 frames that the failing request alone puts on the line.
        QTest::addColumn<int>("writeForwardTries");

        // Builds a responder that gives frames of one function code a fixed answer, function code
        // first, and leaves the other step of the exchange to the fake. The pointer may be
        // captured because the rows pass string literals.
        const auto answer = [](quint8 code, const char *hex) {
            return Responder([code, hex](const Frame &frame) -> std::optional<QByteArray> {
                if (frame.functionCode != code)
                    return std::nullopt;
                return pdu(hex);
            });
        };
        const QString exceptionText = QStringLiteral("Modbus Exception Response.");
        const QString wrongChannel = QStringLiteral("Wrong Channel Response.");
        const QModbusDevice::Error protocol = QModbusDevice::ProtocolError;
        // The exception that the gateway supplies when the target's answer is missing: function
        // 0x03 with the exception bit, 0x83, and code 0x0B.
        const QByteArray madeUp = pdu("830b");

        QTest::newRow("write-forward exception")
            << answer(0x41, "c104") << protocol << exceptionText << madeUp << 50 << 1;
        QTest::newRow("write-forward silence") << answer(0x41, "") << protocol << exceptionText << madeUp << 50 << 4;
        // The request went to channel 4 but the answer names channel 5. It belongs to no exchange
        // of this port, so the reply gets no raw result.
        QTest::newRow("write-forward wrong channel")
            << answer(0x41, "410511") << protocol << wrongChannel << QByteArray() << 50 << 1;
        QTest::newRow("read-forward exception 0x11")
            << answer(0x42, "c211") << protocol << QStringLiteral("Timeout error2.") << madeUp << 0 << 1;
        // Unlike 0x11 in the row above, code 0x04 ends in a TimeoutError and without a made-up
        // exception.
        QTest::newRow("read-forward exception 0x04") << answer(0x42, "c204") << QModbusDevice::TimeoutError
                                                     << QStringLiteral("Timeout error3.") << QByteArray() << 0 << 1;
        QTest::newRow("read-forward silence")
            << answer(0x42, "") << protocol << QStringLiteral("Timeout error5.") << QByteArray() << 0 << 1;
        QTest::newRow("read-forward wrong channel")
            << answer(0x42, "42050003021234") << protocol << wrongChannel << QByteArray() << 50 << 1;
        // After channel 4 and handle 0 comes the target's own exception, 83 02, which reaches the
        // caller as it is.
        QTest::newRow("target exception")
            << answer(0x42, "420400 8302") << protocol << exceptionText << pdu("8302") << 0 << 1;
        // A byte count of 3 cannot hold whole registers of two bytes. The answer is rejected, yet
        // the raw result still shows what arrived.
        QTest::newRow("odd byte count") << answer(0x42, "420400 0303123456") << QModbusDevice::UnknownError
                                        << QStringLiteral("An invalid response has been received.") << pdu("0303123456")
                                        << 0 << 1;
    }

    void completesFailedExchanges()
    {
        QFETCH(Responder, responder);
        QFETCH(QModbusDevice::Error, error);
        QFETCH(QString, text);
        QFETCH(QByteArray, rawResult);
        QFETCH(int, nextExchangeAfterMs);
        QFETCH(int, writeForwardTries);

        // The script holds for the first request (register 1) only; the next one (register 2)
        // is answered normally.
        bool nextStarted = false;
        // word(3) is the start address, after channel, target address and function code: in 04 02
        // 03 0002 0001 it is 2. The flag stays set from then on, so that the second request's
        // fetch, which carries no register, is answered normally too.
        m_fake->setResponder(onChannel(4, [&](const Frame &frame) -> std::optional<QByteArray> {
            if (frame.functionCode == 0x41 && frame.word(3) == 2)
                nextStarted = true;
            return nextStarted ? std::nullopt : responder(frame);
        }));
        auto port = connectedPort(4);
        QModbusReply *failing = port->sendReadRequest(holding(1, 1), 2);
        QModbusReply *next = port->sendReadRequest(holding(2, 1), 2);
        QSignalSpy finished(failing, &QModbusReply::finished);
        QSignalSpy errors(failing, &QModbusReply::errorOccurred);

        // Waiting for the second reply is enough: requests of one port run in order, so the first
        // one has ended by then.
        QTRY_VERIFY_WITH_TIMEOUT(next->isFinished(), replyTimeoutMs);
        QVERIFY(failing->isFinished());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(failing->error(), error);
        QCOMPARE(failing->errorString(), text);
        QCOMPARE(bytesOf(failing->rawResult()).toHex(), rawResult.toHex());
        QCOMPARE(next->error(), QModbusDevice::NoError);
        // An exception answer to the write-forward code is delimited at once, without retries.
        QCOMPARE(m_fake->frames(0x41).size(), writeForwardTries + 1);

        // The port's next exchange starts only after the pause that follows this failure.
        const QList<Frame> all = m_fake->frames();
        int nextIndex = 0;
        // Finds the second request's forward. Channel 4 is the only one in use, so the frame
        // before it is the last of the failed exchange and the distance is the port's pause.
        while (nextIndex < all.size() && !(all.at(nextIndex).functionCode == 0x41 && all.at(nextIndex).word(3) == 2))
            ++nextIndex;
        QVERIFY(nextIndex > 0 && nextIndex < all.size());
        const qint64 pause = all.at(nextIndex).msecs - all.at(nextIndex - 1).msecs;
        QVERIFY2(pause >= nextExchangeAfterMs - 1, qPrintable(QString::number(pause)));
    }

    // A channel that keeps failing is logged once; a port closed on purpose ends that, so that a
    // failure after it is logged as new, however much later, not as still failing.
    void closedPortStartsAfresh()
    {
        // Lets the test move time by minutes without waiting for them.
        TestSupport::ManualClock clock;
        TestSupport::LogCapture log;
        // With the line down the failures would be the line's.
        m_gateway->setMasterState(QModbusDevice::ConnectedState);
        m_fake->setResponder(onChannel(4, [](const Frame &) -> std::optional<QByteArray> { return pdu("c104"); }));
        auto port = connectedPort(4);
        // Each request is waited for before the next is sent, so these are three failures in a
        // row, of which the log may show one.
        for (int request = 0; request < 3; ++request) {
            QModbusReply *reply = port->sendReadRequest(holding(1, 1), 2);
            QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), replyTimeoutMs);
        }
        const QString failure = QStringLiteral("write_fw_ready: response error!");
        QCOMPARE(log.count(failure), 1);

        port->disconnectDevice(this);
        // Had closing the port not ended the series, the next failure would count as its fourth
        // and could be reported as still failing.
        clock.advance(std::chrono::minutes(6));
        port->connectDevice(this);
        QModbusReply *reply = port->sendReadRequest(holding(1, 1), 2);
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), replyTimeoutMs);
        // The count covers the whole test: one message from before the port was closed and one
        // from after.
        QCOMPARE(log.count(failure), 2);
        QCOMPARE(log.count(QStringLiteral("still failing")), 0);
    }

    // The controller keeps one forwarded request per channel: while a slow device on port 4 is
    // still pending, port 5's exchange runs to its end, and port 4's own next request waits.
    void overlapsTheExchangesOfDifferentPorts()
    {
        QElapsedTimer sinceSlowForward;
        m_fake->setResponder(onChannel(4, [&](const Frame &frame) -> std::optional<QByteArray> {
            // Started again by the second forward, so port 4's second request is pending for 300
            // ms as well.
            if (frame.functionCode == 0x41)
                sinceSlowForward.start();
            // Code 0x12 means that the answer is not there yet, and the gateway asks again; 0x11
            // and 0x04 end the exchange, as the rows of completesFailedExchanges_data() show.
            if (frame.functionCode == 0x42 && sinceSlowForward.elapsed() < 300)
                return FakeIoController::exception(0x42, 0x12);
            return std::nullopt;
        }));
        m_fake->setDeviceRegister(4, 1, 41);
        m_fake->setDeviceRegister(5, 1, 51);
        auto slowPort = connectedPort(4);
        QModbusReply *slow = slowPort->sendReadRequest(holding(1, 1), 2);
        QModbusReply *slowNext = slowPort->sendReadRequest(holding(1, 1), 2);
        QModbusReply *fast = connectedPort(5)->sendReadRequest(holding(1, 1), 2);

        QTRY_VERIFY_WITH_TIMEOUT(fast->isFinished(), replyTimeoutMs);
        // The fast exchange needs a few frames, far less than 300 ms, so the slow one must still
        // be open here.
        QVERIFY(!slow->isFinished());
        QCOMPARE(fast->result().values(), QVector<quint16> { 51 });
        QTRY_VERIFY_WITH_TIMEOUT(slowNext->isFinished(), replyTimeoutMs);
        QCOMPARE(slow->result().values(), QVector<quint16> { 41 });
        QCOMPARE(slowNext->result().values(), QVector<quint16> { 41 });
        // Port 4's second forward went out only after its first answer was fetched.
        QCOMPARE(channelsOf(m_fake->frames(0x41)), (QList<int> { 4, 5, 4 }));
        const QList<Frame> forwards = m_fake->frames(0x41);
        // The second forward had to wait for the 300 ms of the first; 10 ms are left as tolerance.
        QVERIFY(forwards.at(2).msecs - forwards.at(0).msecs >= 290);
    }

    void servesThePortsRoundRobin()
    {
        auto one = connectedPort(1);
        auto two = connectedPort(2);
        QModbusReply *first = one->sendReadRequest(holding(0, 1), 3);
        // Queued while port 1 is served: port 2 comes next, then port 1 again.
        QModbusReply *second = nullptr;
        QModbusReply *other = nullptr;
        m_fake->setResponder([&](const Frame &frame) -> std::optional<QByteArray> {
            // The responder runs while port 1's first forward is being answered, which fixes the
            // moment of queueing. The check for null makes it queue the two requests just once.
            if (frame.functionCode == 0x41 && !second) {
                second = one->sendReadRequest(holding(1, 1), 3);
                other = two->sendReadRequest(holding(2, 1), 3);
            }
            return std::nullopt;
        });

        // Two waits, because the pointers are null until the responder has run and the second
        // condition dereferences them.
        QTRY_VERIFY_WITH_TIMEOUT(second && other, replyTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(second->isFinished() && other->isFinished(), replyTimeoutMs);
        QVERIFY(first->isFinished());
        QCOMPARE(channelsOf(m_fake->frames(0x41)), (QList<int> { 1, 2, 1 }));
        // Requests of one port keep their order.
        QCOMPARE(m_fake->frames(0x41).at(0).word(3), quint16(0));
        // Frames 0 and 2 are port 1's, with registers 0 and 1; frame 1 is port 2's turn in
        // between.
        QCOMPARE(m_fake->frames(0x41).at(2).word(3), quint16(1));
    }

    void staysIdleWithEmptyQueues()
    {
        // Calls the two steps of the gateway directly with nothing queued; the wait gives a
        // wrongly sent frame the time to reach the fake.
        m_gateway->process_trigger();
        m_gateway->pool_mb();
        QTest::qWait(100);
        QVERIFY(m_fake->frames().isEmpty());
    }

    void skipsRepliesTheirCallerDeleted()
    {
        auto port = connectedPort(6);
        m_fake->setDeviceRegister(6, 3, 33);
        QPointer<QModbusReply> deletedEarly = port->sendReadRequest(holding(1, 1), 3);
        QPointer<QModbusReply> deletedDuring = port->sendReadRequest(holding(2, 1), 3);
        QModbusReply *last = port->sendReadRequest(holding(3, 1), 3);
        // Deleted before the event loop turns, whereas the next reply is deleted in the middle of
        // its exchange, when its forward for register 2 arrives. The gateway has to notice both
        // before it completes them.
        delete deletedEarly;
        m_fake->setResponder([&deletedDuring](const Frame &frame) -> std::optional<QByteArray> {
            if (frame.functionCode == 0x41 && frame.word(3) == 2)
                delete deletedDuring;
            return std::nullopt;
        });

        QTRY_VERIFY_WITH_TIMEOUT(last->isFinished(), replyTimeoutMs);
        QVERIFY(deletedDuring.isNull());
        QCOMPARE(last->result().values(), QVector<quint16> { 33 });
        // Every exchange took place all the same.
        QCOMPARE(m_fake->frames(0x41).size(), 3);
        QCOMPARE(m_fake->frames(0x42).size(), 3);
    }

    // A forward request the master refuses ends the exchange with the master's error; the
    // gateway goes on with the next one.
    void completesRequestsTheMasterRefuses_data()
    {
        QTest::addColumn<bool>("masterConnected");
        QTest::addColumn<int>("dataBytes");
        QTest::addColumn<QModbusDevice::Error>("error");
        QTest::addColumn<QString>("text");

        QTest::newRow("master not connected")
            << false << 4 << QModbusDevice::ConnectionError << QStringLiteral("Device not connected.");
        // A Modbus PDU holds at most 252 data bytes after its function code. Forwarding adds
        // channel, target address and function code, so 250 bytes become 253 and the master
        // refuses the frame, although the request itself would fit.
        QTest::newRow("250 data bytes") << true << 250 << QModbusDevice::ProtocolError
                                        << QStringLiteral("Invalid Modbus request.");
    }

    void completesRequestsTheMasterRefuses()
    {
        QFETCH(bool, masterConnected);
        QFETCH(int, dataBytes);
        QFETCH(QModbusDevice::Error, error);
        QFETCH(QString, text);

        if (!masterConnected)
            m_master->disconnectDevice();
        // The port believes its transport is up.
        auto port = m_gateway->port(2);
        // Disconnecting the master has also told the port, which is overruled here so that the
        // request gets as far as the master and the refusal comes from there.
        port->setGatewayState(QModbusDevice::ConnectedState);
        QVERIFY(port->connectDevice(this));

        // A function code from the user-defined range, sent raw since no data unit describes it.
        const QModbusRequest request(QModbusPdu::FunctionCode(0x65), QByteArray(dataBytes, '\x02'));
        QModbusReply *refused = port->sendRawRequest(request, 3);
        QVERIFY(refused);
        QModbusReply *following = port->sendReadRequest(holding(0, 1), 3);
        QSignalSpy finished(refused, &QModbusReply::finished);

        QTRY_VERIFY_WITH_TIMEOUT(following->isFinished(), replyTimeoutMs);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(refused->error(), error);
        QCOMPARE(refused->errorString(), text);
        // Without a connection the second request fails like the first, but it does finish: a
        // refusal must not block the queue.
        QCOMPARE(following->error(), masterConnected ? QModbusDevice::NoError : QModbusDevice::ConnectionError);
    }

    void delimitsForwardingAnswers_data()
    {
        QTest::addColumn<int>("functionCode");
        QTest::addColumn<QByteArray>("data");
        // Number of data bytes after the function code, or -1 if it cannot be told. RTU frames
        // carry no length of their own, so the master depends on this to know where an answer
        // ends.
        QTest::addColumn<int>("size");

        QTest::newRow("write-forward") << 0x41 << pdu("0310") << 2;
        QTest::newRow("write-forward exception") << 0xC1 << pdu("04") << 1;
        QTest::newRow("read-forward exception") << 0xC2 << pdu("12") << 1;
        // Channel, handle and the target's function code are there, but the byte count that
        // decides the length is not.
        QTest::newRow("read-forward header only") << 0x42 << pdu("031003") << -1;
        // Channel, handle, function code and byte count are 4 bytes, and the count announces 4
        // more: 8.
        QTest::newRow("read-forward of a register read") << 0x42 << pdu("03100304") << 8;
        QTest::newRow("read-forward of a target exception") << 0x42 << pdu("03108302") << 4;
        // The answer to a single register write has a fixed length: channel, handle, function
        // code, then two bytes each of address and value, 7 in all.
        QTest::newRow("read-forward of a write") << 0x42 << pdu("03100600") << 7;
        QTest::newRow("other function code") << 0x43 << pdu("01020304") << -1;
    }

    void delimitsForwardingAnswers()
    {
        QFETCH(int, functionCode);
        QFETCH(QByteArray, data);
        QFETCH(int, size);
        const QModbusResponse response(QModbusPdu::FunctionCode(functionCode), data);
        QCOMPARE(ModbusGateway::myCalculateDataSize(response), size);
    }

    void decodesResponses_data()
    {
        QTest::addColumn<int>("functionCode");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QModbusDataUnit>("request");
        QTest::addColumn<bool>("valid");
        // The unit after decoding. In the rejected rows it equals the request, so a failed
        // decoding must leave the unit untouched.
        QTest::addColumn<QModbusDataUnit>("expected");

        using U = QModbusDataUnit;
        const U two(U::HoldingRegisters, 100, 2);
        const U tenCoils(U::Coils, 0, 10);
        // A read answer carries no address, so the start of 100 comes from the request; the
        // registers are taken high byte first.
        QTest::newRow("holding registers") << 0x03 << pdu("0412345678") << two << true
                                           << U(U::HoldingRegisters, 100, QVector<quint16> { 0x1234, 0x5678 });
        QTest::newRow("input registers") << 0x04 << pdu("020001") << U(U::InputRegisters, 7, 1) << true
                                         << U(U::InputRegisters, 7, QVector<quint16> { 1 });
        QTest::newRow("read/write registers") << 0x17 << pdu("02abcd") << U(U::HoldingRegisters, 1, 1) << true
                                              << U(U::HoldingRegisters, 1, QVector<quint16> { 0xABCD });
        QTest::newRow("odd byte count") << 0x03 << pdu("03123456") << two << false << two;
        // Announces 4 bytes but brings 2.
        QTest::newRow("byte count too large") << 0x03 << pdu("041234") << two << false << two;
        // Coils are packed from the lowest bit up: 0x05 gives 1, 0, 1 and five zeros, 0x01 gives
        // the ninth coil. Ten were asked for, so the six padding bits are dropped.
        QTest::newRow("coils") << 0x01 << pdu("020501") << tenCoils << true
                               << U(U::Coils, 0, QVector<quint16> { 1, 0, 1, 0, 0, 0, 0, 0, 1, 0 });
        // The register type follows the function code of the answer: the request says coils, the
        // decoded unit discrete inputs.
        QTest::newRow("discrete inputs") << 0x02 << pdu("0103") << U(U::Coils, 4, 2) << true
                                         << U(U::DiscreteInputs, 4, QVector<quint16> { 1, 1 });
        QTest::newRow("coil byte count off") << 0x01 << pdu("0305") << tenCoils << false << tenCoils;
        // The value is kept as it stands on the wire, 0xFF00 and not 1.
        QTest::newRow("single coil") << 0x05 << pdu("0009ff00") << U(U::Coils, 9, 1) << true
                                     << U(U::Coils, 9, QVector<quint16> { 0xFF00 });
        // A single coil is either 0xFF00 or 0x0000 in Modbus; other values make the answer
        // invalid.
        QTest::newRow("single coil of another value")
            << 0x05 << pdu("00091234") << U(U::Coils, 9, 1) << false << U(U::Coils, 9, 1);
        // Answers to writes do carry an address, and it replaces the one in the request: 0x012C =
        // 300 instead of 0.
        QTest::newRow("single register") << 0x06 << pdu("012cbeef") << U(U::HoldingRegisters, 0, 1) << true
                                         << U(U::HoldingRegisters, 300, QVector<quint16> { 0xBEEF });
        QTest::newRow("single register too long") << 0x06 << pdu("012cbeef00") << two << false << two;
        QTest::newRow("multiple coils") << 0x0F << pdu("0010000a") << tenCoils << true << U(U::Coils, 16, 10);
        // The answer names just start and count, so the values remain those of the request.
        QTest::newRow("multiple registers")
            << 0x10 << pdu("00030003") << U(U::HoldingRegisters, 3, QVector<quint16> { 1, 2, 3 }) << true
            << U(U::HoldingRegisters, 3, QVector<quint16> { 1, 2, 3 });
        QTest::newRow("multiple registers, count 0") << 0x10 << pdu("00030000") << two << false << two;
        // 0x7C = 124, one more than the 123 registers that a single write request may carry.
        QTest::newRow("multiple registers, count 124") << 0x10 << pdu("0003007c") << two << false << two;
        QTest::newRow("exception") << 0x83 << pdu("02") << two << false << two;
        QTest::newRow("other function code") << 0x2B << pdu("0e01") << two << false << two;
    }

    void decodesResponses()
    {
        QFETCH(int, functionCode);
        QFETCH(QByteArray, data);
        QFETCH(QModbusDataUnit, request);
        QFETCH(bool, valid);
        QFETCH(QModbusDataUnit, expected);

        // Decoding takes the request's unit and changes it in place, hence a copy to compare with
        // the expected one.
        QModbusDataUnit unit = request;
        const QModbusResponse response(QModbusPdu::FunctionCode(functionCode), data);
        QCOMPARE(ModbusGatewayPrivate().processResponse(response, &unit), valid);
        QCOMPARE(unit.registerType(), expected.registerType());
        QCOMPARE(unit.startAddress(), expected.startAddress());
        QCOMPARE(unit.valueCount(), expected.valueCount());
        QCOMPARE(unit.values(), expected.values());
    }
};

// The serial master and the gateway's timing need an event loop, but no display.
QTEST_GUILESS_MAIN(TestModbusGateway)
#include "tst_modbusgateway.moc"
