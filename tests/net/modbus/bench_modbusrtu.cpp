// Request-to-reply time of the RTU slave over a pseudo-terminal: FC03 answered from the RTU thread's
// copy, and FC16 through the main thread, once with a map that only publishes the value and once
// with one that stores a persistent parameter (one SQLite version insert per write) first. Run by hand; prints median,
// 99th percentile and maximum in microseconds.

#include "RtuTestMaster.h"

#include "data/SqliteConnection.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/point/RegisterConverters.h"
#include "net/modbus/ModbusRtuSerialSlaveImpl.h"
#include "net/modbus/ModbusStorage.h"
#include "support/DataTreeFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QtDebug>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Data::Tree;
using Net::Modbus::ModbusRtuSerialSlaveImpl;
using Net::Modbus::ModbusStorage;
using TestSupport::RtuTestMaster;

namespace {

constexpr int rounds = 300;
// This is 0x000A in the FC16 frames below. The FC03 request reads ten registers from address 0,
// that is 0 to 9, and so does not touch it.
constexpr quint16 coilCountRegister = 10;

// Takes the times by value because it sorts them. Failed requests are only counted, so they do not
// distort the percentiles.
void report(const char *name, std::vector<qint64> times, int failures)
{
    std::sort(times.begin(), times.end());
    if (times.empty()) {
        std::printf("%-34s no replies, %d failures\n", name, failures);
        return;
    }
    // The index is rounded down: with 300 times, the median is element 149 (0.5 * 299 = 149.5) and
    // the 99th percentile element 296.
    const auto at = [&times](double share) { return times[size_t(share * double(times.size() - 1))]; };
    std::printf("%-34s n=%zu median %lld us, p99 %lld us, max %lld us, failures %d\n", name, times.size(), at(0.5),
        at(0.99), times.back(), failures);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    registerConverters();
    QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.debug=false\ntavo.*.info=false"));

    TestSupport::DataTreeFixture fixture;
    Data::SqliteConnection connection(fixture.filePath());
    const auto root = Node::createRoot(connection);
    const auto coilCount = root->dataPoint<Int64Param>(ParamClass::CoilCount);
    if (!coilCount) {
        qWarning() << "no CoilCount parameter";
        return 1;
    }

    // Declared before the server, which holds a pointer to it, so that it is destroyed after the
    // server.
    ModbusStorage storage;
    ModbusRtuSerialSlaveImpl server(&storage);
    QModbusDataUnitMap map;
    map.insert(QModbusDataUnit::HoldingRegisters, { QModbusDataUnit::HoldingRegisters, 0, QVector<quint16>(100) });
    // The table has to be installed before the next line can seed a register in it.
    server.setMap(map);
    storage.setData(QModbusDataUnit::HoldingRegisters, coilCountRegister, quint16(coilCount->content().value_or(0)));
    // The register map's part: store the parameter, then publish what it holds.
    QObject::connect(&server, &ModbusRtuSerialSlaveImpl::dataWritten, &server,
        [&](QModbusDataUnit::RegisterType type, int address, int) {
            if (type != QModbusDataUnit::HoldingRegisters)
                return;
            // Other registers have no parameter behind them, so the written unit goes straight
            // back into the storage. This is the cheap path that the second measurement times.
            if (address != coilCountRegister) {
                storage.setData(storage.dataUnit());
                return;
            }
            // The content is read back instead of echoing the written value, so a refused write
            // leaves the register showing what the parameter still holds.
            coilCount->setContent(storage.dataUnit().value(0));
            storage.setData(QModbusDataUnit::HoldingRegisters, coilCountRegister,
                quint16(coilCount->content().value_or(0)));
        });

    RtuTestMaster master;
    server.setConnectionParameter(QModbusDevice::SerialPortNameParameter, master.slaveName());
    server.setServerAddress(1);
    if (!server.connectDevice()) {
        qWarning() << "cannot open" << master.slaveName();
        return 1;
    }

    // The clock starts before the frame is built and stops after the reply's CRC has been checked,
    // so both count towards the time. receive() runs this thread's event loop while waiting, which
    // the writes need because the main thread handles them. A timeout, a bad CRC or an exception
    // reply counts as a failure; an exception has the top bit of its function code set, for
    // example 0x83 for FC03.
    const auto measure = [&master](const QByteArray &pdu, std::vector<qint64> &times, int &failures) {
        QElapsedTimer elapsed;
        elapsed.start();
        master.send(1, pdu);
        const QByteArray reply = RtuTestMaster::pduOf(master.receive(2000));
        if (reply.isEmpty() || (quint8(reply.at(0)) & 0x80))
            ++failures;
        else
            times.push_back(elapsed.nsecsElapsed() / 1000);
    };

    std::vector<qint64> reads, plainWrites, writes;
    int readFailures = 0, plainWriteFailures = 0, writeFailures = 0;
    for (int i = 0; i < rounds; ++i)
        measure(RtuTestMaster::hex("03 0000 000A"), reads, readFailures);
    for (int i = 0; i < rounds; ++i) {
        // FC16 to register 0x14 (20): one register, two data bytes, the high one 0. The low byte
        // appended next alternates between 1 and 2, so every request changes the register.
        QByteArray pdu = RtuTestMaster::hex("10 0014 0001 02 00");
        pdu.append(char(i % 2 + 1));
        measure(pdu, plainWrites, plainWriteFailures);
    }
    for (int i = 0; i < rounds; ++i) {
        // 1 to 5, never the value held, so every write stores a new version.
        const quint16 value = quint16(i % 5 + 1) == quint16(coilCount->content().value_or(0)) ? quint16((i + 1) % 5 + 1)
                                                                                              : quint16(i % 5 + 1);
        // Function code, address, register count and byte count; the value follows high byte
        // first, as Modbus orders register data.
        QByteArray pdu = RtuTestMaster::hex("10 000A 0001 02");
        pdu.append(char(value >> 8));
        pdu.append(char(value & 0xFF));
        measure(pdu, writes, writeFailures);
    }

    report("FC03, 10 registers, from the copy", reads, readFailures);
    report("FC16, 1 register, published only", plainWrites, plainWriteFailures);
    report("FC16, 1 register, stored parameter", writes, writeFailures);
    // One failed request in any of the three runs is enough for a non-zero exit code.
    return readFailures + plainWriteFailures + writeFailures == 0 ? 0 : 1;
}
