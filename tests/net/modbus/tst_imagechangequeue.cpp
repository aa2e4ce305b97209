#include "net/modbus/ImageChangeQueue.h"
#include "net/modbus/ModbusStorage.h"

#include "support/AllocationCounter.h"

#include <QTest>

using Net::Modbus::ImageChangeQueue;

namespace {

// Holding registers 10..13 and coils 0..7, as the RTU copy holds a map's tables.
QModbusDataUnitMap copyTables()
{
    QModbusDataUnitMap tables;
    tables.insert(QModbusDataUnit::HoldingRegisters,
        QModbusDataUnit(QModbusDataUnit::HoldingRegisters, 10, QVector<quint16> { 1, 2, 3, 4 }));
    tables.insert(QModbusDataUnit::Coils, QModbusDataUnit(QModbusDataUnit::Coils, 0, 8));
    return tables;
}

QVector<quint16> holding(const QModbusDataUnitMap &image)
{
    return image.value(QModbusDataUnit::HoldingRegisters).values();
}

QModbusDataUnit holdingUnit(int start, const QVector<quint16> &values)
{
    return QModbusDataUnit(QModbusDataUnit::HoldingRegisters, start, values);
}

} // namespace

class TestImageChangeQueue : public QObject
{
    Q_OBJECT

private slots:
    void copyFollowsUnits_data();
    void copyFollowsUnits();
    void barrierHoldsLaterUnits();
    void holdKeepsAWriteWhole();
    void wakesOnceWhenManyUnitsWait();
    void steadyPublishingAllocatesNothing();
};

void TestImageChangeQueue::copyFollowsUnits_data()
{
    QTest::addColumn<QModbusDataUnit>("unit");
    QTest::addColumn<QVector<quint16>>("expected");

    QTest::newRow("two registers") << holdingUnit(11, { 20, 30 }) << QVector<quint16> { 1, 20, 30, 4 };
    QTest::newRow("last register") << holdingUnit(13, { 40 }) << QVector<quint16> { 1, 2, 3, 40 };
    QTest::newRow("past the end: ignored") << holdingUnit(13, { 40, 50 }) << QVector<quint16> { 1, 2, 3, 4 };
    QTest::newRow("before the table: ignored") << holdingUnit(9, { 40 }) << QVector<quint16> { 1, 2, 3, 4 };
    QTest::newRow("no values") << holdingUnit(10, {}) << QVector<quint16> { 1, 2, 3, 4 };
    QModbusDataUnit shortUnit = holdingUnit(11, { 7 });
    shortUnit.setValueCount(3);
    QTest::newRow("fewer values than counted: the rest is 0") << shortUnit << QVector<quint16> { 1, 7, 0, 0 };
    QTest::newRow("no such table") << QModbusDataUnit(QModbusDataUnit::InputRegisters, 10, QVector<quint16> { 9 })
                                   << QVector<quint16> { 1, 2, 3, 4 };
}

void TestImageChangeQueue::copyFollowsUnits()
{
    QFETCH(QModbusDataUnit, unit);
    QFETCH(QVector<quint16>, expected);

    ImageChangeQueue queue;
    QModbusDataUnitMap image = copyTables();
    queue.append(unit);
    // A coil takes the value as published, not only as a bit; later units follow in order.
    queue.append(QModbusDataUnit(QModbusDataUnit::Coils, 2, QVector<quint16> { 5 }));
    queue.append(QModbusDataUnit(QModbusDataUnit::Coils, 3, QVector<quint16> { 1 }));
    queue.append(QModbusDataUnit(QModbusDataUnit::Coils, 3, QVector<quint16> { 0 }));
    queue.applyAvailable(image);

    QCOMPARE(holding(image), expected);
    QCOMPARE(image.value(QModbusDataUnit::Coils).values(), (QVector<quint16> { 0, 0, 5, 0, 0, 0, 0, 0 }));
    // Applied once: a second pass changes nothing.
    image[QModbusDataUnit::Coils].setValue(2, 0);
    queue.applyAvailable(image);
    QCOMPARE(image.value(QModbusDataUnit::Coils).value(2), quint16(0));
}

// A map replaced between two units: the first belongs to the old copy, the second only reaches the
// new one, whenever the RTU thread applies what has arrived.
// The units a write publishes register by register reach the copy together, once its handling
// (held, with a nested hold inside) is over; a barrier inside the hold still passes its units.
void TestImageChangeQueue::holdKeepsAWriteWhole()
{
    ImageChangeQueue queue;
    QModbusDataUnitMap image = copyTables();
    queue.append(holdingUnit(10, { 100 }));
    queue.hold();
    queue.append(holdingUnit(11, { 200 }));
    queue.hold();
    queue.append(holdingUnit(12, { 300 }));
    queue.release();
    queue.applyAvailable(image);
    QCOMPARE(holding(image), (QVector<quint16> { 100, 2, 3, 4 }));

    queue.holdBarrier();
    queue.append(holdingUnit(13, { 400 }));
    queue.applyToBarrier(image);
    QCOMPARE(holding(image), (QVector<quint16> { 100, 200, 300, 4 }));
    queue.applyAvailable(image);
    QCOMPARE(holding(image), (QVector<quint16> { 100, 200, 300, 4 }));

    queue.release();
    queue.applyAvailable(image);
    QCOMPARE(holding(image), (QVector<quint16> { 100, 200, 300, 400 }));
}

void TestImageChangeQueue::barrierHoldsLaterUnits()
{
    ImageChangeQueue queue;
    QModbusDataUnitMap image = copyTables();
    queue.append(holdingUnit(10, { 100 }));
    queue.holdBarrier();
    queue.append(holdingUnit(11, { 200 }));
    queue.holdBarrier();
    queue.append(holdingUnit(12, { 300 }));

    queue.applyAvailable(image);
    QCOMPARE(holding(image), (QVector<quint16> { 100, 2, 3, 4 }));

    // The first call arrives: the new map replaces the copy after the units before it.
    queue.applyToBarrier(image);
    image = copyTables();
    queue.applyAvailable(image);
    QCOMPARE(holding(image), (QVector<quint16> { 1, 200, 3, 4 }));

    queue.applyToBarrier(image);
    queue.applyAvailable(image);
    QCOMPARE(holding(image), (QVector<quint16> { 1, 200, 300, 4 }));

    // Without a barrier the call applies everything.
    queue.append(holdingUnit(13, { 400 }));
    queue.applyToBarrier(image);
    QCOMPARE(holding(image), (QVector<quint16> { 1, 200, 300, 400 }));
}

void TestImageChangeQueue::wakesOnceWhenManyUnitsWait()
{
    ImageChangeQueue queue;
    QModbusDataUnitMap image = copyTables();
    int wakes = 0;
    for (int i = 0; i < 3 * ImageChangeQueue::wakeThreshold; ++i)
        wakes += queue.append(holdingUnit(10, { quint16(i) })) ? 1 : 0;
    QCOMPARE(wakes, 1);

    queue.applyAvailable(image);
    QCOMPARE(holding(image).first(), quint16(3 * ImageChangeQueue::wakeThreshold - 1));
    for (int i = 0; i < ImageChangeQueue::wakeThreshold; ++i)
        wakes += queue.append(holdingUnit(10, { quint16(i) })) ? 1 : 0;
    QCOMPARE(wakes, 2);
}

// The register map publishes the changed values of every step: once the queue has grown to a
// step's units, appending and applying them allocates nothing.
void TestImageChangeQueue::steadyPublishingAllocatesNothing()
{
    ImageChangeQueue queue;
    QModbusDataUnitMap image = copyTables();
    const QModbusDataUnit unit = holdingUnit(11, { 20, 30 });
    const auto step = [&] {
        for (int i = 0; i < 50; ++i)
            queue.append(unit);
        queue.applyAvailable(image);
    };
    step();

    const TestSupport::AllocationCounter allocations;
    for (int i = 0; i < 10; ++i)
        step();
    QCOMPARE(allocations.count(), 0L);
    QCOMPARE(holding(image), (QVector<quint16> { 1, 20, 30, 4 }));
}

QTEST_GUILESS_MAIN(TestImageChangeQueue)
#include "tst_imagechangequeue.moc"
