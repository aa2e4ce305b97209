#include "net/modbus/ModbusStorage.h"

#include "net/modbus/ImageChangeQueue.h"

#include <QMutex>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

using Net::Modbus::ImageChangeQueue;
using Net::Modbus::ModbusStorage;

namespace {

// A holding-register table of four registers from address 10 and an input-register table.
QModbusDataUnitMap smallTables()
{
    QModbusDataUnitMap map;
    map.insert(QModbusDataUnit::HoldingRegisters,
        QModbusDataUnit(QModbusDataUnit::HoldingRegisters, 10, QVector<quint16> { 1, 2, 3, 4 }));
    map.insert(QModbusDataUnit::InputRegisters,
        QModbusDataUnit(QModbusDataUnit::InputRegisters, 0, QVector<quint16> { 7 }));
    return map;
}

// Holding registers 10 to 13 and coils 0 to 9 as tables that count more values than they hold.
QModbusDataUnitMap shortTables()
{
    QModbusDataUnitMap map = smallTables();
    QModbusDataUnit holding(QModbusDataUnit::HoldingRegisters, 10, QVector<quint16> { 0x1234, 2 });
    holding.setValueCount(4);
    map.insert(QModbusDataUnit::HoldingRegisters, holding);
    QModbusDataUnit coils(QModbusDataUnit::Coils, 0, QVector<quint16> { 1, 0, 1 });
    coils.setValueCount(10);
    map.insert(QModbusDataUnit::Coils, coils);
    return map;
}

QVector<quint16> holding(const ModbusStorage &storage)
{
    return storage.map().value(QModbusDataUnit::HoldingRegisters).values();
}

} // namespace

class TestModbusStorage : public QObject
{
    Q_OBJECT

private slots:
    void setData_data();
    void setData();
    void withoutTables();
    void data();
    void lastWrittenUnit();
    void setMap();
    void setNewDataReachesAnotherThread();
    void refusedWriteLeavesTheImage_data();
    void refusedWriteLeavesTheImage();
    void rawReads_data();
    void rawReads();
};

void TestModbusStorage::setData_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QVector<quint16>>("values");
    QTest::addColumn<int>("count"); // value count, when it differs from the values given
    QTest::addColumn<bool>("result");
    QTest::addColumn<QVector<quint16>>("image");

    const QVector<quint16> unchanged { 1, 2, 3, 4 };
    QTest::newRow("one changed register")
        << 11 << QVector<quint16> { 9 } << -1 << true << QVector<quint16> { 1, 9, 3, 4 };
    QTest::newRow("equal value") << 11 << QVector<quint16> { 2 } << -1 << false << unchanged;
    QTest::newRow("several, one changed: all stored")
        << 10 << QVector<quint16> { 1, 2, 3, 8 } << -1 << true << QVector<quint16> { 1, 2, 3, 8 };
    QTest::newRow("the whole table") << 10 << QVector<quint16> { 5, 6, 7, 8 } << -1 << true
                                     << QVector<quint16> { 5, 6, 7, 8 };
    QTest::newRow("starts before the table") << 9 << QVector<quint16> { 5, 6 } << -1 << false << unchanged;
    QTest::newRow("ends after the table") << 13 << QVector<quint16> { 5, 6 } << -1 << false << unchanged;
    QTest::newRow("starts after the table") << 14 << QVector<quint16> { 5 } << -1 << false << unchanged;
    QTest::newRow("no values") << 10 << QVector<quint16> {} << -1 << false << unchanged;
    QTest::newRow("fewer values than counted: the rest is 0")
        << 12 << QVector<quint16> { 3 } << 2 << true << QVector<quint16> { 1, 2, 3, 0 };
}

void TestModbusStorage::setData()
{
    QFETCH(int, start);
    QFETCH(QVector<quint16>, values);
    QFETCH(int, count);
    QFETCH(bool, result);
    QFETCH(QVector<quint16>, image);

    ModbusStorage storage;
    storage.setMap(smallTables());
    QSignalSpy announced(&storage, &ModbusStorage::setNewData);
    QModbusDataUnit unit(QModbusDataUnit::HoldingRegisters, start, values);
    if (count >= 0)
        unit.setValueCount(uint(count));

    QCOMPARE(storage.setData(unit), result);
    QCOMPARE(holding(storage), image);
    // Every unit is announced, refused or not, so the RTU copy applies the same.
    QCOMPARE(announced.count(), 1);
    const auto sent = announced.at(0).at(0).value<QModbusDataUnit>();
    QCOMPARE(sent.startAddress(), start);
    QCOMPARE(sent.values(), values);
    QVERIFY(!storage.dataUnit().isValid());
}

void TestModbusStorage::withoutTables()
{
    ModbusStorage storage;
    QSignalSpy announced(&storage, &ModbusStorage::setNewData);
    quint16 value = 0;
    QVERIFY(!storage.setData(QModbusDataUnit::HoldingRegisters, 0, 1));
    QVERIFY(!storage.data(QModbusDataUnit::HoldingRegisters, 0, &value));
    QCOMPARE(announced.count(), 1);

    // A table without a start address is no table.
    QModbusDataUnitMap invalid;
    invalid.insert(QModbusDataUnit::Coils, QModbusDataUnit(QModbusDataUnit::Coils, -1, 4));
    storage.setMap(invalid);
    QVERIFY(!storage.setData(QModbusDataUnit::Coils, 0, 1));
    QVERIFY(!storage.data(QModbusDataUnit::Coils, 0, &value));
}

void TestModbusStorage::data()
{
    ModbusStorage storage;
    storage.setMap(smallTables());
    quint16 value = 0;
    QVERIFY(storage.data(QModbusDataUnit::HoldingRegisters, 13, &value));
    QCOMPARE(value, quint16(4));
    QVERIFY(storage.data(QModbusDataUnit::InputRegisters, 0, &value));
    QCOMPARE(value, quint16(7));

    value = 99;
    QVERIFY(!storage.data(QModbusDataUnit::HoldingRegisters, 9, &value));
    QVERIFY(!storage.data(QModbusDataUnit::HoldingRegisters, 14, &value));
    QVERIFY(!storage.data(QModbusDataUnit::Coils, 0, &value));
    QCOMPARE(value, quint16(99));
    QVERIFY(!storage.data(QModbusDataUnit::HoldingRegisters, 10, nullptr));

    QVERIFY(storage.setData(QModbusDataUnit::HoldingRegisters, 12, 0xBEEF));
    QVERIFY(storage.data(QModbusDataUnit::HoldingRegisters, 12, &value));
    QCOMPARE(value, quint16(0xBEEF));
}

void TestModbusStorage::lastWrittenUnit()
{
    ModbusStorage storage;
    storage.setMap(smallTables());
    QVERIFY(!storage.dataUnit().isValid());
    QCOMPARE(storage.dataUnit().startAddress(), -1);

    QModbusDataUnit unit(QModbusDataUnit::HoldingRegisters, 11, QVector<quint16> { 40, 41 });
    unit.setValueCount(3);
    storage.setDataUnit(unit);
    QCOMPARE(storage.dataUnit().registerType(), QModbusDataUnit::HoldingRegisters);
    QCOMPARE(storage.dataUnit().startAddress(), 11);
    QCOMPARE(storage.dataUnit().values(), (QVector<quint16> { 40, 41 }));
    QCOMPARE(storage.dataUnit().valueCount(), 3u);
    // Handing a write on does not change the image.
    QCOMPARE(holding(storage), (QVector<quint16> { 1, 2, 3, 4 }));
}

void TestModbusStorage::setMap()
{
    ModbusStorage storage;
    storage.setMap(smallTables());
    QVERIFY(storage.setData(QModbusDataUnit::HoldingRegisters, 10, 100));

    // The map already held stays as it is.
    storage.setMap(storage.map());
    QCOMPARE(holding(storage), (QVector<quint16> { 100, 2, 3, 4 }));

    // Another map replaces the tables and their values.
    QModbusDataUnitMap other;
    other.insert(QModbusDataUnit::Coils, QModbusDataUnit(QModbusDataUnit::Coils, 0, 8));
    storage.setMap(other);
    QCOMPARE(storage.map().keys(), QList<QModbusDataUnit::RegisterType> { QModbusDataUnit::Coils });
    quint16 value = 0;
    QVERIFY(!storage.data(QModbusDataUnit::HoldingRegisters, 10, &value));

    // The image is the storage's own: the map it was given does not follow later writes.
    QVERIFY(storage.setData(QModbusDataUnit::Coils, 3, 1));
    QCOMPARE(other.value(QModbusDataUnit::Coils).value(3), quint16(0));
}

void TestModbusStorage::setNewDataReachesAnotherThread()
{
    ModbusStorage storage;
    storage.setMap(smallTables());
    QThread thread;
    QObject receiver;
    receiver.moveToThread(&thread);
    QVector<quint16> received;
    QMutex mutex;
    connect(
        &storage, &ModbusStorage::setNewData, &receiver,
        [&](const QModbusDataUnit &unit) {
            QMutexLocker lock(&mutex);
            received = unit.values();
        },
        Qt::QueuedConnection);
    thread.start();
    storage.setData(QModbusDataUnit::HoldingRegisters, 10, 55);
    QTRY_COMPARE(
        [&] {
            QMutexLocker lock(&mutex);
            return received;
        }(),
        QVector<quint16> { 55 });
    thread.quit();
    thread.wait();
}

// What a map publishes while it handles a master's write (a register it keeps as written, a value
// it shows, a receiver of setNewData writing again) stays when the write is accepted. When it is
// refused, the image and the RTU copy that follows setNewData show every register as before the
// write, and the copy never shows a part of it; a map installed within the write stays.
void TestModbusStorage::refusedWriteLeavesTheImage_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("mapReplaced");
    QTest::addColumn<QVector<quint16>>("holdingAfter");
    QTest::addColumn<QVector<quint16>>("inputAfter");
    QTest::newRow("accepted") << false << false << QVector<quint16> { 1, 20, 22, 21 } << QVector<quint16> { 99 };
    QTest::newRow("refused") << true << false << QVector<quint16> { 1, 2, 3, 4 } << QVector<quint16> { 7 };
    QTest::newRow("refused, map installed within")
        << true << true << QVector<quint16> { 5, 6, 7, 8 } << QVector<quint16> { 0 };
}

void TestModbusStorage::refusedWriteLeavesTheImage()
{
    QFETCH(bool, refused);
    QFETCH(bool, mapReplaced);
    QFETCH(QVector<quint16>, holdingAfter);
    QFETCH(QVector<quint16>, inputAfter);

    ModbusStorage storage;
    storage.setMap(smallTables());
    QModbusDataUnitMap copy = storage.map();
    ImageChangeQueue changes;
    connect(&storage, &ModbusStorage::setNewData, this, [&](const QModbusDataUnit &unit) {
        changes.append(unit);
        // A receiver that writes again, as a map that follows another register does.
        if (unit.registerType() == QModbusDataUnit::HoldingRegisters && unit.startAddress() == 13)
            storage.setData(QModbusDataUnit::InputRegisters, 0, 99);
    });
    connect(&storage, &ModbusStorage::writeHandling, this,
        [&](bool handling) { handling ? changes.hold() : changes.release(); });

    const QModbusDataUnit written(QModbusDataUnit::HoldingRegisters, 11, QVector<quint16> { 20, 21, 22 });
    storage.handOverWrite(written, [&] {
        const quint16 kept[] = { 20, 21 };
        storage.setData(QModbusDataUnit::HoldingRegisters, 11, kept, 2);
        storage.setData(QModbusDataUnit::HoldingRegisters, 12, 22);
        storage.setData(QModbusDataUnit::HoldingRegisters, 13, 21);
        if (mapReplaced) {
            QModbusDataUnitMap map = smallTables();
            map[QModbusDataUnit::HoldingRegisters].setValues({ 5, 6, 7, 8 });
            map[QModbusDataUnit::InputRegisters].setValue(0, 0);
            storage.setMap(map);
        }
        if (refused)
            storage.refuseWrite();
        changes.applyAvailable(copy);
        QCOMPARE(copy.value(QModbusDataUnit::HoldingRegisters).values(), (QVector<quint16> { 1, 2, 3, 4 }));
    });

    QCOMPARE(storage.isWriteRefused(), refused);
    QCOMPARE(holding(storage), holdingAfter);
    QCOMPARE(storage.map().value(QModbusDataUnit::InputRegisters).values(), inputAfter);
    if (!mapReplaced) {
        changes.applyAvailable(copy);
        QCOMPARE(copy.value(QModbusDataUnit::HoldingRegisters).values(), holdingAfter);
        QCOMPARE(copy.value(QModbusDataUnit::InputRegisters).values(), inputAfter);
    }
}

// The answers of reads of registers and bits, packed straight from the table.
void TestModbusStorage::rawReads_data()
{
    QTest::addColumn<QModbusDataUnitMap>("image");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("bytes"); // empty: refused

    const auto holdingType = int(QModbusDataUnit::HoldingRegisters);
    const auto coilType = int(QModbusDataUnit::Coils);
    QTest::newRow("registers, high byte first")
        << smallTables() << holdingType << 11 << 2 << QByteArray::fromHex("00020003");
    QTest::newRow("registers past the table") << smallTables() << holdingType << 13 << 2 << QByteArray();
    QTest::newRow("no such table") << smallTables() << coilType << 0 << 1 << QByteArray();
    QTest::newRow("registers the table holds")
        << shortTables() << holdingType << 10 << 2 << QByteArray::fromHex("12340002");
    QTest::newRow("registers counted but not held") << shortTables() << holdingType << 11 << 2 << QByteArray();
    QTest::newRow("bits the table holds") << shortTables() << coilType << 0 << 3 << QByteArray::fromHex("05");
    QTest::newRow("bits counted but not held") << shortTables() << coilType << 0 << 10 << QByteArray();
}

void TestModbusStorage::rawReads()
{
    QFETCH(QModbusDataUnitMap, image);
    QFETCH(int, type);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QByteArray, bytes);

    const auto registerType = QModbusDataUnit::RegisterType(type);
    const bool bits = registerType == QModbusDataUnit::Coils;
    QByteArray read(bits ? (count + 7) / 8 : 2 * count, '\0');
    auto *out = reinterpret_cast<quint8 *>(read.data());
    const bool ok = bits ? ModbusStorage::readBits(image, registerType, start, count, out)
                         : ModbusStorage::readRegisters(image, registerType, start, count, out);
    QCOMPARE(ok, !bytes.isEmpty());
    if (ok)
        QCOMPARE(read, bytes);
}

QTEST_GUILESS_MAIN(TestModbusStorage)
#include "tst_modbusstorage.moc"
