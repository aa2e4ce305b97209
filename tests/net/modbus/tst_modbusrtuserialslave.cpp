#include "RtuTestMaster.h"

#include "data/SettingsReplacement.h"
#include "net/modbus/ModbusRtuSerialSlaveImpl.h"
#include "net/modbus/ModbusRtuSerialSlaveThread.h"
#include "net/modbus/ModbusStorage.h"
#include "net/modbus/RequestHandling.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#ifdef TAVO_HAVE_LIBMODBUS
#include <modbus/modbus.h>
#endif

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

using Net::Modbus::ModbusRtuSerialSlaveImpl;
using Net::Modbus::ModbusStorage;
using TestSupport::LogCapture;
using TestSupport::RtuTestMaster;
using namespace std::chrono_literals;

namespace {

constexpr quint8 slaveAddress = 1;
constexpr int tableSize = 65534;
const QString category = QStringLiteral("tavo.net.modbus.ModbusRtuSerialSlave");
// How long the main thread stays away at most while the RTU thread's wait for it runs out on a
// loaded machine.
constexpr int awayMs = 20000;

// The layout the current register map installs: four tables, start 0, 65534 registers each.
// Holding register i holds 0x1000 + i, input register i 0x2000 + i; every third coil and every
// second discrete input is set.
QModbusDataUnitMap imageTables()
{
    QModbusDataUnitMap map;
    QVector<quint16> holding(tableSize), input(tableSize), coils(tableSize), discrete(tableSize);
    for (int i = 0; i < tableSize; ++i) {
        holding[i] = quint16(0x1000 + i);
        input[i] = quint16(0x2000 + i);
        coils[i] = i % 3 == 0;
        discrete[i] = i % 2 == 0;
    }
    map.insert(QModbusDataUnit::HoldingRegisters, { QModbusDataUnit::HoldingRegisters, 0, holding });
    map.insert(QModbusDataUnit::InputRegisters, { QModbusDataUnit::InputRegisters, 0, input });
    map.insert(QModbusDataUnit::Coils, { QModbusDataUnit::Coils, 0, coils });
    map.insert(QModbusDataUnit::DiscreteInputs, { QModbusDataUnit::DiscreteInputs, 0, discrete });
    return map;
}

// The tables of another map: 16 holding registers, all 0 until the map publishes its values.
QModbusDataUnitMap smallTables()
{
    QModbusDataUnitMap map;
    map.insert(QModbusDataUnit::HoldingRegisters, { QModbusDataUnit::HoldingRegisters, 0, 16 });
    return map;
}

QByteArray hex(const char *text)
{
    return RtuTestMaster::hex(text);
}

quint16 stored(const ModbusStorage &storage, QModbusDataUnit::RegisterType type, quint16 address)
{
    quint16 value = 0;
    storage.data(type, address, &value);
    return value;
}

} // namespace

// A register map as the endpoint manager connects it: it decodes a master's write from the
// storage's last written unit and publishes what its data points took. The value 0xDEAD is
// refused: the map writes the register's old value back, as a data point refusing a value does.
class TestRegisterMap : public QObject
{
    Q_OBJECT

public:
    struct Write
    {
        int type;
        int address;
        int size;
        QVector<quint16> values;
        bool inMainThread;
    };

    // A value the map refuses (the register keeps its value), and one it cannot store.
    static constexpr quint16 refusedValue = 0xDEAD;
    static constexpr quint16 notStoredValue = 0xFA11;

    explicit TestRegisterMap(ModbusStorage *storage)
        : m_storage(storage)
    {
    }

    QList<Write> writes;
    // Run once a write has been answered, as a map switch that a written register asks for.
    std::function<void()> afterWrite;

public slots:
    void dataWritten(QModbusDataUnit::RegisterType type, int address, int size)
    {
        const QModbusDataUnit unit = m_storage->dataUnit();
        writes.append({ int(type), address, size, unit.values(),
            QThread::currentThread() == QCoreApplication::instance()->thread() });
        for (int i = 0; i < size; ++i) {
            const quint16 register_ = quint16(address + i);
            quint16 value = unit.value(i);
            if (value == refusedValue || value == notStoredValue)
                m_storage->data(type, register_, &value);
            if (unit.value(i) == notStoredValue)
                m_storage->refuseWrite();
            m_storage->setData(type, register_, value);
        }
        if (afterWrite)
            Net::Modbus::RequestHandling::afterAnswer(this, afterWrite);
    }

private:
    ModbusStorage *m_storage;
};

class TestModbusRtuSerialSlave : public QObject
{
    Q_OBJECT

    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<RtuTestMaster> m_master;
    std::unique_ptr<ModbusStorage> m_storage;
    std::unique_ptr<TestRegisterMap> m_map;
    std::unique_ptr<ModbusRtuSerialSlaveImpl> m_server;

    QStringList warnings() const
    {
        QStringList texts;
        for (const LogCapture::Message &message : m_log->messages(QtWarningMsg, category))
            texts << message.text;
        return texts;
    }

    // The end of slow writes is said once none has been found on its way for the quiet interval: not
    // before, and then without a further request. The clock moves on while the main thread
    // completes the last write.
    bool endsAfterTheQuietInterval(TestSupport::ManualClock &clock)
    {
        const QString again = QStringLiteral("Writes reach the controller in time again");
        if (m_log->count(again) != 0)
            return false;
        return QTest::qWaitFor([&] {
            clock.advance(1s);
            return m_log->count(again) == 1;
        });
    }

    // One request and its reply PDU (empty: no reply, or a frame with a bad CRC).
    QByteArray ask(const QByteArray &pdu)
    {
        m_master->send(slaveAddress, pdu);
        return RtuTestMaster::pduOf(m_master->receive());
    }
    QByteArray ask(const char *pdu) { return ask(hex(pdu)); }

private slots:
    void initTestCase() { qRegisterMetaType<QModbusDataUnit::RegisterType>(); }

    void init()
    {
        m_log = std::make_unique<LogCapture>();
        m_master = std::make_unique<RtuTestMaster>();
        QVERIFY(m_master->isValid());
        m_storage = std::make_unique<ModbusStorage>();
        m_map = std::make_unique<TestRegisterMap>(m_storage.get());
        QVERIFY(startServer(m_master->slaveName()));
    }

    // A new server with its own RTU thread, connected to the line.
    bool startServer(const QString &line)
    {
        m_server = std::make_unique<ModbusRtuSerialSlaveImpl>(m_storage.get());
        connect(m_server.get(), &ModbusRtuSerialSlaveImpl::dataWritten, m_map.get(), &TestRegisterMap::dataWritten);
        if (!m_server->setMap(imageTables()))
            return false;
        m_server->setConnectionParameter(QModbusDevice::SerialPortNameParameter, line);
        m_server->setConnectionParameter(QModbusDevice::SerialBaudRateParameter, QSerialPort::Baud9600);
        m_server->setConnectionParameter(QModbusDevice::SerialParityParameter, QSerialPort::NoParity);
        m_server->setServerAddress(slaveAddress);
        return m_server->connectDevice();
    }

    // What the RTU thread said at the default level.
    QStringList said() const
    {
        QStringList texts;
        for (const LogCapture::Message &message : m_log->messages()) {
            if (message.type != QtDebugMsg && message.category == category)
                texts << message.text;
        }
        return texts;
    }

    static bool beginsAsExpected(const QStringList &lines, const QStringList &beginnings)
    {
        if (lines.size() != beginnings.size())
            return false;
        for (int i = 0; i < lines.size(); ++i) {
            if (!lines.at(i).startsWith(beginnings.at(i)))
                return false;
        }
        return true;
    }

    void cleanup()
    {
        // The server (with its thread) goes before the image, as in the Modbus manager.
        m_server.reset();
        m_map.reset();
        m_storage.reset();
        m_master.reset();
        m_log.reset();
    }

    void calls()
    {
        QCOMPARE(m_server->rtuThread()->objectName(), QStringLiteral("RtuThread"));
        QCOMPARE(m_server->worker()->thread(), m_server->rtuThread());
        // A pseudo-terminal has no RS-485 mode; the connect went ahead all the same.
        QCOMPARE(warnings(), QStringList { QStringLiteral("Failed to get RS485 config") });
        QCOMPARE(m_server->getState(), QModbusDevice::ConnectedState);
        QCOMPARE(m_server->asyncFuncState(), ModbusRtuSerialSlaveImpl::ready);

        m_server->setServerAddress(17);
        QCOMPARE(m_server->getServerAddress(), 17);
        m_server->setConnectionParameter(QModbusDevice::SerialStopBitsParameter, QSerialPort::TwoStop);
        QCOMPARE(m_server->getConnectionParameter(QModbusDevice::SerialStopBitsParameter).toInt(),
            int(QSerialPort::TwoStop));
        QCOMPARE(m_server->getConnectionParameter(QModbusDevice::SerialPortNameParameter).toString(),
            m_master->slaveName());

        m_server->disconnectDevice();
        QCOMPARE(m_server->getState(), QModbusDevice::UnconnectedState);
        // The server in the main thread never carries an error of its own.
        QCOMPARE(m_server->error(), QModbusDevice::NoError);
    }

    void missingDevice()
    {
        m_server->disconnectDevice();
        m_log->clear();
        m_server->setConnectionParameter(QModbusDevice::SerialPortNameParameter,
            QStringLiteral("/dev/tavo-no-such-tty"));
        QVERIFY(!m_server->connectDevice());
        QCOMPARE(warnings(), QStringList());
        QCOMPARE(m_server->getState(), QModbusDevice::UnconnectedState);
        QVERIFY(m_server->errorString().isEmpty());
        // The library's reason comes back from the RTU thread.
        QVERIFY(!m_server->connectErrorString().isEmpty());
    }

    void readsFromTheCopy_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("reply");

        QTest::newRow("FC01 coils") << hex("01 0000 000A") << hex("01 02 49 02");
        QTest::newRow("FC02 discrete inputs") << hex("02 0000 0008") << hex("02 01 55");
        QTest::newRow("FC03 holding registers") << hex("03 0005 0002") << hex("03 04 1005 1006");
        QTest::newRow("FC04 input registers") << hex("04 0010 0001") << hex("04 02 2010");
        QTest::newRow("FC03 last register") << hex("03 FFFD 0001") << hex("03 02 0FFD");
        QTest::newRow("FC03 past the table end") << hex("03 FFFD 0002") << hex("83 02");
    }

    void readsFromTheCopy()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, reply);

        QSignalSpy handedOver(m_server.get(), &ModbusRtuSerialSlaveImpl::writeDataRequestFinished);
        QSignalSpy trigger(m_server.get(), &ModbusRtuSerialSlaveImpl::triggerReceived);
        m_master->send(slaveAddress, request);
        QCOMPARE(RtuTestMaster::pduOf(m_master->receive()), reply);
        // The main thread hears of a read only as a request report.
        QTRY_COMPARE(m_server->requestCount(), 1);
        QCOMPARE(trigger.count(), 1);
        QCOMPARE(handedOver.count(), 0);
        QVERIFY(m_map->writes.isEmpty());
    }

    // The copy follows what the map publishes into the shared image.
    void copyFollowsTheImage()
    {
        QVERIFY(m_storage->setData(QModbusDataUnit::HoldingRegisters, 3, 0x0BEE));
        QVERIFY(m_storage->setData(QModbusDataUnit(QModbusDataUnit::InputRegisters, 4, { 1, 2, 3 })));
        QCOMPARE(ask("03 0003 0001"), hex("03 02 0BEE"));
        QCOMPARE(ask("04 0004 0003"), hex("04 06 0001 0002 0003"));
    }

    void writes_data()
    {
        QTest::addColumn<int>("publishedCoil");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("address");
        QTest::addColumn<QVector<quint16>>("values");
        QTest::addColumn<QByteArray>("readBack");
        QTest::addColumn<QByteArray>("readBackReply");

        const int none = -1;
        const int noWrite = QModbusDataUnit::Invalid;
        const int holding = QModbusDataUnit::HoldingRegisters;
        const int coils = QModbusDataUnit::Coils;

        QTest::newRow("FC16 changed") << none << hex("10 0005 0002 04 1234 5678") << hex("10 0005 0002") << holding << 5
                                      << QVector<quint16> { 0x1234, 0x5678 } << hex("03 0005 0002")
                                      << hex("03 04 1234 5678");
        QTest::newRow("FC16 partly changed")
            << none << hex("10 0005 0002 04 1005 5678") << hex("10 0005 0002") << holding << 5
            << QVector<quint16> { 0x1005, 0x5678 } << hex("03 0005 0002") << hex("03 04 1005 5678");
        QTest::newRow("FC06 changed") << none << hex("06 0007 ABCD") << hex("06 0007 ABCD") << holding << 7
                                      << QVector<quint16> { 0xABCD } << hex("03 0007 0001") << hex("03 02 ABCD");
        QTest::newRow("FC06 unchanged") << none << hex("06 0007 1007") << hex("06 0007 1007") << noWrite << 0
                                        << QVector<quint16> {} << hex("03 0007 0001") << hex("03 02 1007");
        QTest::newRow("FC06 refused by the map")
            << none << hex("06 0009 DEAD") << hex("06 0009 DEAD") << holding << 9 << QVector<quint16> { 0xDEAD }
            << hex("03 0009 0001") << hex("03 02 1009");
        QTest::newRow("FC06 not stored by the map")
            << none << hex("06 0009 FA11") << hex("86 04") << holding << 9 << QVector<quint16> { 0xFA11 }
            << hex("03 0009 0001") << hex("03 02 1009");
        QTest::newRow("FC05 on, coil holding 5") << 1 << hex("05 0001 FF00") << hex("05 0001 FF00") << noWrite << 0
                                                 << QVector<quint16> {} << hex("01 0001 0001") << hex("01 01 01");
        QTest::newRow("FC05 on, changed") << none << hex("05 0004 FF00") << hex("05 0004 FF00") << coils << 4
                                          << QVector<quint16> { 1 } << hex("01 0004 0001") << hex("01 01 01");
        QTest::newRow("FC05 off, changed") << none << hex("05 0003 0000") << hex("05 0003 0000") << coils << 3
                                           << QVector<quint16> { 0 } << hex("01 0003 0001") << hex("01 01 00");
        QTest::newRow("FC15 changed") << none << hex("0F 0000 0003 01 07") << hex("0F 0000 0003") << coils << 0
                                      << QVector<quint16> { 1, 1, 1 } << hex("01 0000 0003") << hex("01 01 07");
        QTest::newRow("FC16 past the table end")
            << none << hex("10 FFFD 0002 04 0001 0002") << hex("90 02") << noWrite << 0 << QVector<quint16> {}
            << hex("03 FFFD 0001") << hex("03 02 0FFD");
    }

    void writes()
    {
        QFETCH(int, publishedCoil);
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, reply);
        QFETCH(int, type);
        QFETCH(int, address);
        QFETCH(QVector<quint16>, values);
        QFETCH(QByteArray, readBack);
        QFETCH(QByteArray, readBackReply);

        if (publishedCoil >= 0)
            m_storage->setData(QModbusDataUnit::Coils, quint16(publishedCoil), 5);
        QSignalSpy handedOver(m_server.get(), &ModbusRtuSerialSlaveImpl::writeDataRequestFinished);

        QElapsedTimer elapsed;
        elapsed.start();
        m_master->send(slaveAddress, request);
        QCOMPARE(RtuTestMaster::pduOf(m_master->receive()), reply);
        QVERIFY2(elapsed.elapsed() < 900, qPrintable(QString::number(elapsed.elapsed())));

        if (type == QModbusDataUnit::Invalid) {
            // Answered in the RTU thread alone.
            QVERIFY(m_map->writes.isEmpty());
            QCOMPARE(handedOver.count(), 0);
        } else {
            QCOMPARE(m_map->writes.size(), 1);
            const TestRegisterMap::Write &write = m_map->writes.first();
            QCOMPARE(write.type, type);
            QCOMPARE(write.address, address);
            QCOMPARE(write.size, values.size());
            QCOMPARE(write.values, values);
            QVERIFY(write.inMainThread);
            QCOMPARE(handedOver.count(), 1);
        }
        // The reply came after the copy had taken what the map made of the write.
        QCOMPARE(ask(readBack), readBackReply);
        QVERIFY(!m_log->contains(QStringLiteral("Write Data Timeout Error")));
    }

    // The map has just published the value a master writes, and the copy has not caught up yet:
    // the main thread finds the write unchanged, completes it all the same, and the master gets
    // its reply without a stall.
    void writeOfAValueJustPublished()
    {
        QSignalSpy handedOver(m_server.get(), &ModbusRtuSerialSlaveImpl::writeDataRequestFinished);
        m_master->send(slaveAddress, hex("06 000B 4242"));
        // The RTU thread hands the write over while the main thread is not listening.
        QThread::msleep(300);
        QVERIFY(m_storage->setData(QModbusDataUnit::HoldingRegisters, 0x0B, 0x4242));

        QElapsedTimer elapsed;
        elapsed.start();
        QCOMPARE(RtuTestMaster::pduOf(m_master->receive()), hex("06 000B 4242"));
        QVERIFY(elapsed.elapsed() < 900);
        QCOMPARE(handedOver.count(), 1);
        QVERIFY(m_map->writes.isEmpty());
        QVERIFY(warnings().filter(QStringLiteral("Write Data Timeout Error")).isEmpty());
    }

    // While a write waits for the main thread, other requests are answered at once, and none is
    // acknowledged without being applied.
    void requestsWhileAWriteWaits()
    {
        TestSupport::ManualClock clock;
        m_master->send(slaveAddress, hex("06 0020 1111"));
        QThread::msleep(300);
        m_log->clear();

        const bool holdMainThread = false;
        m_master->send(slaveAddress, hex("03 0021 0001"));
        QCOMPARE(RtuTestMaster::pduOf(m_master->receive(500, holdMainThread)), hex("03 02 1021"));
        m_master->send(slaveAddress, hex("06 0022 1022"));
        QCOMPARE(RtuTestMaster::pduOf(m_master->receive(500, holdMainThread)), hex("06 0022 1022"));
        m_master->send(slaveAddress, hex("06 0023 2222"));
        QCOMPARE(RtuTestMaster::pduOf(m_master->receive(500, holdMainThread)), hex("86 06"));
        // Said once for the three requests that found the write on its way.
        QCOMPARE(warnings().filter(QStringLiteral("Request received, but requestWriteData still active!")).size(), 1);

        // The first write is applied; the master has moved on, so it gets no late reply.
        QVERIFY(m_master->receive(300).isEmpty());
        QCOMPARE(m_map->writes.size(), 1);
        QCOMPARE(stored(*m_storage, QModbusDataUnit::HoldingRegisters, 0x20), quint16(0x1111));
        QCOMPARE(stored(*m_storage, QModbusDataUnit::HoldingRegisters, 0x23), quint16(0x1023));

        // The refused write goes through once the master repeats it, and the slow write has ended:
        // said once no write has been found on its way for the quiet interval.
        QCOMPARE(ask("06 0023 2222"), hex("06 0023 2222"));
        QCOMPARE(stored(*m_storage, QModbusDataUnit::HoldingRegisters, 0x23), quint16(0x2222));
        QVERIFY(warnings().filter(QStringLiteral("Write Data Timeout Error")).isEmpty());
        QVERIFY(endsAfterTheQuietInterval(clock));
    }

    // A master that sends changing writes every 4 ms without waiting for their answers (a retry
    // after a time-out on a noisy line), while the main thread takes them only now and then: for
    // 40 s of the controller's clock request after request finds a write on its way, and then none.
    // The log says so when it starts and, with the count, once none has been found for the quiet
    // interval, although the master sends nothing more by then.
    void fastWritesWithoutWaiting()
    {
        TestSupport::ManualClock clock;
        m_log->clear();
        constexpr int writes = 1000;
        for (int n = 0; n < writes; ++n) {
            m_master->send(slaveAddress, hex("06 0040") + QByteArray(1, char(n >> 8)) + QByteArray(1, char(n)));
            // The main thread's pass takes what has come every fourth write.
            if (n % 4 == 0)
                QCoreApplication::processEvents();
            QThread::msleep(4);
            clock.advance(40ms);
        }
        QVERIFY(endsAfterTheQuietInterval(clock));
        QStringList lines;
        for (const LogCapture::Message &message : m_log->messages()) {
            if (message.type != QtDebugMsg && message.category == category)
                lines << message.text;
        }
        QVERIFY2(lines.size() <= 3
                && lines.first() == QLatin1String("Request received, but requestWriteData still active!"),
            qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY2(lines.last().startsWith(QLatin1String("Writes reach the controller in time again (back ")),
            qPrintable(lines.last()));
        m_master->drain();
    }

    // From the confirmation of a load until the restart every write is refused with exception 06,
    // also one that was on its way through the main thread when the load began; reads go on.
    void writesRefusedWhileSettingsAreReplaced()
    {
        Data::SettingsReplacement::begin("Test load");
        QCOMPARE(ask("06 0050 1234"), hex("86 06"));
        QCOMPARE(ask("10 0050 0001 02 1234"), hex("90 06"));
        QCOMPARE(ask("05 0051 FF00"), hex("85 06"));
        QCOMPARE(ask("03 0050 0001"), hex("03 02 1050"));
        Data::SettingsReplacement::cancel();

        m_master->send(slaveAddress, hex("06 0052 5678"));
        // The RTU thread hands the write over while the main thread is not listening.
        QThread::msleep(300);
        Data::SettingsReplacement::begin("Test load");
        QCOMPARE(RtuTestMaster::pduOf(m_master->receive()), hex("86 06"));
        Data::SettingsReplacement::cancel();
        QVERIFY(m_map->writes.isEmpty());
        QCOMPARE(stored(*m_storage, QModbusDataUnit::HoldingRegisters, 0x52), quint16(0x1052));

        QCOMPARE(ask("06 0052 5678"), hex("06 0052 5678"));
        QCOMPARE(stored(*m_storage, QModbusDataUnit::HoldingRegisters, 0x52), quint16(0x5678));
    }

    void writeTimeout()
    {
        QSignalSpy handedOver(m_server.get(), &ModbusRtuSerialSlaveImpl::writeDataRequestFinished);
        m_master->send(slaveAddress, hex("06 0030 3333"));
        // The main thread stays away until the RTU thread has waited for it in vain.
        const QString timedOut = QStringLiteral("Write Data Timeout Error");
        QDeadlineTimer deadline(awayMs);
        while (warnings().filter(timedOut).isEmpty() && !deadline.hasExpired())
            QThread::msleep(10);
        QVERIFY(m_master->receive(0, false).isEmpty());
        QCOMPARE(warnings().filter(timedOut).size(), 1);

        // The late completion still applies the write and ends the wait.
        QTRY_COMPARE(handedOver.count(), 1);
        QCOMPARE(stored(*m_storage, QModbusDataUnit::HoldingRegisters, 0x30), quint16(0x3333));
        m_log->clear();
        QElapsedTimer elapsed;
        elapsed.start();
        QCOMPARE(ask("06 0031 4444"), hex("06 0031 4444"));
        QVERIFY(elapsed.elapsed() < 900);
        QCOMPARE(ask("03 0030 0002"), hex("03 04 3333 4444"));
        QVERIFY(warnings().isEmpty());
    }

    // The copy fits, the shared image no longer does (another map has installed smaller tables):
    // the write is refused with exception 02 instead of being acknowledged.
    void writeNotFittingTheImage()
    {
        QModbusDataUnitMap small;
        small.insert(QModbusDataUnit::HoldingRegisters, { QModbusDataUnit::HoldingRegisters, 0, 16 });
        m_storage->setMap(small);

        QSignalSpy handedOver(m_server.get(), &ModbusRtuSerialSlaveImpl::writeDataRequestFinished);
        QCOMPARE(ask("06 0100 0001"), hex("86 02"));
        QCOMPARE(handedOver.count(), 1);
        QVERIFY(m_map->writes.isEmpty());
    }

    // The line's device goes away under the open slave and comes back as another pseudo-terminal
    // behind the same name, as a USB adapter pulled and plugged again or a driver reset does.
    void lineComesBack()
    {
        const QTemporaryDir folder;
        const QString line = folder.filePath(QStringLiteral("ttyO1"));
        QVERIFY(QFile::link(m_master->slaveName(), line));
        m_server->disconnectDevice();
        m_server->setConnectionParameter(QModbusDevice::SerialPortNameParameter, line);
        QVERIFY(m_server->connectDevice());
        QCOMPARE(ask("03 0000 0001"), hex("03 02 1000"));
        TestSupport::ManualClock clock;
        m_log->clear();

        // The device and its name go, as a pulled adapter's do; the number of a pseudo-terminal is
        // soon another's.
        m_master.reset();
        QVERIFY(QFile::remove(line));
        const QString lost = QStringLiteral("RTU Server serial line lost: %1: ").arg(line);
        QTRY_COMPARE(warnings().filter(lost).size(), 1);
        QTRY_COMPARE(m_server->getState(), QModbusDevice::UnconnectedState);
        // Tried again every second, without a line for each try.
        QTest::qWait(2 * Net::Modbus::ModbusRtuSerialSlaveThread::reopenIntervalMs);
        QCOMPARE(warnings().size(), 1);

        m_master = std::make_unique<RtuTestMaster>();
        QVERIFY(QFile::link(m_master->slaveName(), line));
        QTRY_COMPARE(m_server->getState(), QModbusDevice::ConnectedState);
        QCOMPARE(ask("03 0000 0001"), hex("03 02 1000"));

        // Back for good once it has stayed open for the quiet interval.
        const QString back = QStringLiteral("RTU Server serial line open again: ") + line;
        QVERIFY(m_log->count(back) == 0);
        QVERIFY(QTest::qWaitFor([&] {
            clock.advance(1s);
            return m_log->count(back) == 1;
        }));
    }

    // A line that is not there when the slave connects is tried every second, as after a loss, and
    // served once its device comes: an adapter enumerated late says nothing within its first minute,
    // one missing for a minute says so once, and a file at the line's path that is no serial device
    // is said at once, its missing RS-485 mode once however often it is tried. A line said not to be
    // there is said to be open once it has stayed so for the quiet interval.
    void lateDevice_data()
    {
        QTest::addColumn<bool>("fileFirst");
        QTest::addColumn<bool>("minutePasses");
        // The beginnings of the lines at the default level while the line is not there, and of
        // those that follow once it is open.
        QTest::addColumn<QStringList>("whileNotThere");
        QTest::addColumn<QStringList>("onceOpen");

        const QString rs485 = QStringLiteral("Failed to get RS485 config");
        const QString open = QStringLiteral("RTU Server serial line open: ");
        QTest::newRow("adapter a few seconds late") << false << false << QStringList() << QStringList { rs485 };
        QTest::newRow("adapter missing for a minute")
            << false << true << QStringList { QStringLiteral("RTU Server serial line not there for a minute: ") }
            << QStringList { rs485, open };
        QTest::newRow("no serial device at the path first")
            << true << false << QStringList { rs485, QStringLiteral("RTU Server serial line not open: ") }
            << QStringList { open };
    }

    void lateDevice()
    {
        QFETCH(bool, fileFirst);
        QFETCH(bool, minutePasses);
        QFETCH(QStringList, whileNotThere);
        QFETCH(QStringList, onceOpen);

        const QTemporaryDir folder;
        const QString line = folder.filePath(QStringLiteral("ttyO1"));
        if (fileFirst) {
            QFile file(line);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        m_server.reset();
        TestSupport::ManualClock clock;
        // Every try shows at debug level.
        QLoggingCategory::setFilterRules(category + QStringLiteral(".debug=true"));
        const auto restoreRules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
        m_log->clear();
        const auto tries = [&] { return m_log->count(QStringLiteral("RTU Server serial line not ")); };
        QVERIFY(!startServer(line));

        QVERIFY(QTest::qWaitFor([&] { return tries() >= 3; }));
        if (minutePasses) {
            QCOMPARE(said(), QStringList());
            clock.advance(Net::Modbus::ModbusRtuSerialSlaveThread::missingLineDelay);
            const int before = tries();
            QVERIFY(QTest::qWaitFor([&] { return tries() >= before + 3; }));
        }
        QVERIFY2(beginsAsExpected(said(), whileNotThere), qPrintable(said().join(QLatin1Char('\n'))));

        if (fileFirst)
            QVERIFY(QFile::remove(line));
        QVERIFY(QFile::link(m_master->slaveName(), line));
        QTRY_COMPARE(m_server->getState(), QModbusDevice::ConnectedState);
        QCOMPARE(ask("03 0000 0001"), hex("03 02 1000"));
        const QStringList expected = whileNotThere + onceOpen;
        QVERIFY(QTest::qWaitFor([&] {
            clock.advance(1s);
            return said().size() >= expected.size();
        }));
        QVERIFY2(beginsAsExpected(said(), expected), qPrintable(said().join(QLatin1Char('\n'))));
    }

    // Until a map that replaces the one in force has published its values, the copy serves the old
    // one, never the new layout's zeros; then the new one with its values.
    void mapReplacement()
    {
        m_server->beginMapReplacement();
        m_server->detachMap();
        QVERIFY(m_server->setMap(smallTables()));
        const bool holdMainThread = false;
        m_master->send(slaveAddress, hex("03 0005 0001"));
        QCOMPARE(RtuTestMaster::pduOf(m_master->receive(1000, holdMainThread)), hex("03 02 1005"));
        QVERIFY(m_storage->setData(QModbusDataUnit::HoldingRegisters, 5, 0x4242));
        m_master->send(slaveAddress, hex("03 0005 0001"));
        QCOMPARE(RtuTestMaster::pduOf(m_master->receive(1000, holdMainThread)), hex("03 02 1005"));

        m_server->endMapReplacement();
        QCOMPARE(ask("03 0005 0002"), hex("03 04 4242 0000"));
        QCOMPARE(ask("03 0010 0001"), hex("83 02"));
    }

    // A write that makes the map replace itself is answered at once; until the new map is complete
    // the master's requests, sent from a thread of its own, are answered busy, then from the new map.
    void writeReplacingTheMap()
    {
        m_map->afterWrite = [this] {
            m_server->beginMapReplacement();
            m_server->detachMap();
            m_server->setMap(smallTables());
            // A large map takes its time to publish its values.
            QThread::msleep(200);
            m_storage->setData(QModbusDataUnit::HoldingRegisters, 5, 0x5555);
            m_server->endMapReplacement();
        };
        QByteArray written;
        QList<QByteArray> reads;
        std::atomic<bool> done { false };
        std::thread master([&] {
            const bool holdMainThread = false;
            m_master->send(slaveAddress, hex("06 0001 0001"));
            written = RtuTestMaster::pduOf(m_master->receive(2000, holdMainThread));
            do {
                m_master->send(slaveAddress, hex("03 0005 0001"));
                reads << RtuTestMaster::pduOf(m_master->receive(2000, holdMainThread));
            } while (reads.last() == hex("83 06") && reads.size() < 1000);
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        master.join();
        QCOMPARE(written, hex("06 0001 0001"));
        QVERIFY2(reads.size() > 1, "the first request came after the new map");
        QCOMPARE(reads.last(), hex("03 02 5555"));
    }

    void withoutAMap()
    {
        m_server->detachMap();
        QSignalSpy handedOver(m_server.get(), &ModbusRtuSerialSlaveImpl::writeDataRequestFinished);
        QCOMPARE(ask("03 0000 0001"), hex("83 02"));
        QCOMPARE(ask("06 0000 0001"), hex("86 02"));
        QCOMPARE(ask("05 0001 FF00"), hex("85 02"));
        QCOMPARE(handedOver.count(), 0);
        // The shared image stays for the other endpoint.
        QCOMPARE(m_storage->map().size(), 4);
        QCOMPARE(stored(*m_storage, QModbusDataUnit::HoldingRegisters, 0), quint16(0x1000));

        QVERIFY(m_server->setMap(imageTables()));
        QCOMPARE(ask("03 0000 0001"), hex("03 02 1000"));
    }

    void broadcast()
    {
        QSignalSpy trigger(m_server.get(), &ModbusRtuSerialSlaveImpl::triggerReceived);
        m_master->send(0, hex("06 0040 5555"));
        QVERIFY(m_master->receive(400).isEmpty());
        QCOMPARE(trigger.count(), 1);
        QCOMPARE(m_server->requestCount(), 1);
        QCOMPARE(m_map->writes.size(), 1);
        QCOMPARE(stored(*m_storage, QModbusDataUnit::HoldingRegisters, 0x40), quint16(0x5555));
        QCOMPARE(ask("03 0040 0001"), hex("03 02 5555"));
    }

    // The serial line's diagnostics, to the slave or as a broadcast. None of them leaves the slave
    // silent: the reads after it are answered, and a write after it is carried out and answered.
    void diagnostics_data()
    {
        QTest::addColumn<quint8>("address");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("reply");

        const quint8 broadcast = 0;
        QTest::newRow("force listen-only mode") << slaveAddress << hex("08 0004 0000") << hex("88 01");
        QTest::newRow("force listen-only mode, broadcast") << broadcast << hex("08 0004 0000") << QByteArray();
        QTest::newRow("return query data") << slaveAddress << hex("08 0000 A5C3") << hex("08 0000 A5C3");
        QTest::newRow("restart communications") << slaveAddress << hex("08 0001 0000") << hex("08 0001 0000");
        QTest::newRow("restart communications, log cleared")
            << slaveAddress << hex("08 0001 FF00") << hex("08 0001 FF00");
        QTest::newRow("restart communications, bad value") << slaveAddress << hex("08 0001 1234") << hex("88 03");
    }

    void diagnostics()
    {
        QFETCH(quint8, address);
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, reply);

        const QStringList saidBefore = said();
        m_master->send(address, request);
        if (!reply.isEmpty())
            QCOMPARE(RtuTestMaster::pduOf(m_master->receive()).toHex(' '), reply.toHex(' '));
        // Taken: an answer to it would have left before this read's.
        QTRY_COMPARE(m_server->requestCount(), 1);
        QCOMPARE(ask("03 0005 0001").toHex(' '), hex("03 02 1005").toHex(' '));
        QCOMPARE(ask("06 0007 ABCD"), hex("06 0007 ABCD"));
        QCOMPARE(m_map->writes.size(), 1);
        QCOMPARE(ask("03 0007 0001"), hex("03 02 ABCD"));
        // A restart of the communications is no loss of the line.
        QCOMPARE(said(), saidBefore);
    }

    void triggerWindow()
    {
        QSignalSpy trigger(m_server.get(), &ModbusRtuSerialSlaveImpl::triggerReceived);
        QElapsedTimer elapsed;
        elapsed.start();
        for (int i = 0; i < 10; ++i)
            QCOMPARE(ask("03 0000 0001"), hex("03 02 1000"));
        QVERIFY(elapsed.elapsed() < 400);
        QTRY_COMPARE(m_server->requestCount(), 10);
        QCOMPARE(trigger.count(), 1);

        QTest::qWait(600);
        QCOMPARE(ask("03 0000 0001"), hex("03 02 1000"));
        QTRY_COMPARE(trigger.count(), 2);
        QCOMPARE(m_server->requestCount(), 11);
    }

    void badFrames()
    {
        QByteArray badCrc = RtuTestMaster::adu(slaveAddress, hex("03 0000 0001"));
        badCrc[badCrc.size() - 1] = char(badCrc.at(badCrc.size() - 1) ^ 0xFF);
        m_master->write(badCrc);
        QVERIFY(m_master->receive(300).isEmpty());

        m_master->write(hex("01 03"));
        QVERIFY(m_master->receive(300).isEmpty());

        // A frame cut by a pause longer than the inter-frame gap.
        const QByteArray frame = RtuTestMaster::adu(slaveAddress, hex("10 0000 0002 04 0001 0002"));
        m_master->write(frame.left(5));
        QTest::qWait(50);
        m_master->write(frame.mid(5));
        QVERIFY(m_master->receive(300).isEmpty());

        m_master->send(2, hex("03 0000 0001"));
        QVERIFY(m_master->receive(300).isEmpty());

        QVERIFY(m_map->writes.isEmpty());
        QCOMPARE(ask("03 0000 0001"), hex("03 02 1000"));
    }

    // A frame that a slow UART hands over byte by byte is answered as one sent whole. At 1200 Bd
    // the gap that ends a frame is 32 ms, far above the pauses between the bytes here.
    void frameInPieces_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("read holding registers") << hex("03 0005 0002") << hex("03 04 1005 1006");
        QTest::newRow("device identification") << hex("2B 0E 01 00") << hex("AB 01");
        QTest::newRow("write single register") << hex("06 0007 4321") << hex("06 0007 4321");
    }

    void frameInPieces()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, reply);
        m_server->disconnectDevice();
        m_server->setConnectionParameter(QModbusDevice::SerialBaudRateParameter, QSerialPort::Baud1200);
        QVERIFY(m_server->connectDevice());

        for (const char byte : RtuTestMaster::adu(slaveAddress, request)) {
            m_master->write(QByteArray(1, byte));
            QThread::usleep(700);
        }
        QCOMPARE(RtuTestMaster::pduOf(m_master->receive()).toHex(), reply.toHex());
    }

    // With the RTU thread blocked, a call gives up after its timeout, and the next call takes its
    // own answer, not the late one of the call before.
    void blockedRtuThread()
    {
        QMetaObject::invokeMethod(
            m_server->worker(), [] { QThread::msleep(1500); }, Qt::QueuedConnection);

        QElapsedTimer elapsed;
        elapsed.start();
        const QVariant baudRate = m_server->getConnectionParameter(QModbusDevice::SerialBaudRateParameter);
        const qint64 waited = elapsed.elapsed();
        QVERIFY2(waited >= 990 && waited < 1400, qPrintable(QString::number(waited)));
        QVERIFY(!baudRate.isValid());
        QCOMPARE(m_server->asyncFuncState(), ModbusRtuSerialSlaveImpl::timeout);
        QCOMPARE(warnings(),
            QStringList() << QStringLiteral("Failed to get RS485 config")
                          << QStringLiteral("Async busy timeout error: getConnectionParameter"));

        QCOMPARE(m_server->getServerAddress(), int(slaveAddress));
        QCOMPARE(m_server->asyncFuncState(), ModbusRtuSerialSlaveImpl::ready);
        QCOMPARE(m_server->getConnectionParameter(QModbusDevice::SerialBaudRateParameter).toInt(),
            int(QSerialPort::Baud9600));
    }

    // A slot that runs while a call waits may call again; each call gets its own answer.
    void nestedCalls()
    {
        QVariant nested;
        QTimer::singleShot(0, this,
            [this, &nested] { nested = m_server->getConnectionParameter(QModbusDevice::SerialBaudRateParameter); });
        QCOMPARE(m_server->getServerAddress(), int(slaveAddress));
        QCOMPARE(nested.toInt(), int(QSerialPort::Baud9600));
        QVERIFY(warnings().contains(QStringLiteral("m_asyncFuncState still busy: getServerAddress")));
    }

    // The thread stops at once, also with a reply held back for a write in the main thread's queue.
    void stopWithAHeldReply()
    {
        m_master->send(slaveAddress, hex("06 0050 6666"));
        QThread::msleep(300);
        QVERIFY(m_server->rtuThread()->isRunning());

        QElapsedTimer elapsed;
        elapsed.start();
        m_server.reset();
        QVERIFY2(elapsed.elapsed() < 1000, qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY(warnings().filter(QStringLiteral("Write Data Timeout Error")).isEmpty());
        QVERIFY(warnings().filter(QStringLiteral("RtuThread")).isEmpty());
        QVERIFY(m_master->receive(200).isEmpty());
    }

    // An independent master: libmodbus on the other end of the line, in a thread of its own
    // while this thread runs the Qt event loop.
    void libmodbusMaster()
    {
#ifndef TAVO_HAVE_LIBMODBUS
        QSKIP("libmodbus is not available");
#else
        modbus_t *context = modbus_new_rtu("/dev/null", 9600, 'N', 8, 1);
        QVERIFY(context);
        modbus_set_socket(context, m_master->masterFd());
        modbus_set_slave(context, slaveAddress);
        modbus_set_response_timeout(context, 2, 0);

        std::atomic<bool> done { false };
        int readResult = 0, writeResult = 0, readBackResult = 0;
        uint16_t read[10] = {};
        uint16_t readBack[2] = {};
        std::thread client([&] {
            readResult = modbus_read_registers(context, 0, 10, read);
            const uint16_t values[2] = { 7, 8 };
            writeResult = modbus_write_registers(context, 200, 2, values);
            readBackResult = modbus_read_registers(context, 200, 2, readBack);
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
        client.join();
        modbus_free(context);

        QCOMPARE(readResult, 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(read[i], uint16_t(0x1000 + i));
        QCOMPARE(writeResult, 2);
        QCOMPARE(readBackResult, 2);
        QCOMPARE(readBack[0], uint16_t(7));
        QCOMPARE(readBack[1], uint16_t(8));
        QCOMPARE(m_map->writes.size(), 1);
        QCOMPARE(m_map->writes.first().address, 200);
#endif
    }
};

QTEST_GUILESS_MAIN(TestModbusRtuSerialSlave)
#include "tst_modbusrtuserialslave.moc"
