/*
 * Checks the object dictionary from both sides: typed and raw access by the program itself, and
 * read and write as they serve the bus. Each test builds its own dictionary on the stack through
 * add(), so no state passes from one test to the next. Local calls report failure by a bool or an
 * empty optional, while bus calls return an abort code. The last test follows a successful write
 * on to the observers registered for its index.
 */
#include "net/canbus/co/AbortCode.h"
#include "net/canbus/co/ObjectDictionary.h"

#include <QTest>

using namespace Net::Canbus::Co;
using DataType = ObjectDictionary::DataType;
using Access = ObjectDictionary::Access;

class TestObjectDictionary : public QObject
{
    Q_OBJECT

private slots:
    void typedValuesAreLittleEndian();
    void typedAccessNeedsTheExactType();
    void strings();
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs the latter once
    // per row, so the two names have to change together.
    void busAccess_data();
    void busAccess();
    void observersSeeEveryWriteAndMayChangeThemselves();
};

namespace {

// The empty byte array leaves the starting value to the dictionary, and the final false marks the
// entry as not mappable into a PDO.
void add(ObjectDictionary &od, quint16 index, quint8 sub, DataType type, Access access = Access::ReadWrite)
{
    od.insert(index, sub, { type, access, {}, false });
}

} // namespace

// Writes through the typed setters and compares the raw bytes, which pins the stored layout
// instead of merely a round trip that would also pass with a wrong byte order.
void TestObjectDictionary::typedValuesAreLittleEndian()
{
    ObjectDictionary od;
    add(od, 0x2000, 1, DataType::Unsigned8);
    add(od, 0x2000, 2, DataType::Unsigned16);
    add(od, 0x2000, 3, DataType::Unsigned32);
    add(od, 0x2000, 4, DataType::Integer8);
    add(od, 0x2000, 5, DataType::Integer16);
    add(od, 0x2000, 6, DataType::Integer32);
    add(od, 0x2000, 7, DataType::Real32);
    add(od, 0x2000, 8, DataType::Boolean);

    // Values of more than one byte are chosen with differing bytes so that a swapped order shows:
    // 0x7530 must be stored as 30 75.
    QVERIFY(od.setValue<quint8>(0x2000, 1, 0xAB));
    QVERIFY(od.setValue<quint16>(0x2000, 2, 0x7530));
    QVERIFY(od.setValue<quint32>(0x2000, 3, 0x03E80301));
    QVERIFY(od.setValue<qint8>(0x2000, 4, -2));
    QVERIFY(od.setValue<qint16>(0x2000, 5, -300));
    QVERIFY(od.setValue<qint32>(0x2000, 6, -70000));
    QVERIFY(od.setValue<float>(0x2000, 7, 1.5f));
    QVERIFY(od.setValue<bool>(0x2000, 8, true));

    QCOMPARE(od.bytes(0x2000, 1)->toHex(), QByteArray("ab"));
    QCOMPARE(od.bytes(0x2000, 2)->toHex(), QByteArray("3075"));
    QCOMPARE(od.bytes(0x2000, 3)->toHex(), QByteArray("0103e803"));
    QCOMPARE(od.bytes(0x2000, 4)->toHex(), QByteArray("fe"));
    // Negative numbers are stored in two's complement: -300 is 0xFED4 and gives d4 fe, and -70000
    // is 0xFFFEEE90 and gives 90 ee fe ff.
    QCOMPARE(od.bytes(0x2000, 5)->toHex(), QByteArray("d4fe"));
    QCOMPARE(od.bytes(0x2000, 6)->toHex(), QByteArray("90eefeff"));
    // 1.5f has the IEEE 754 pattern 0x3FC00000, stored low byte first like an integer.
    QCOMPARE(od.bytes(0x2000, 7)->toHex(), QByteArray("0000c03f"));
    QCOMPARE(od.bytes(0x2000, 8)->toHex(), QByteArray("01"));

    QCOMPARE(od.value<quint16>(0x2000, 2), std::optional<quint16>(0x7530));
    QCOMPARE(od.value<qint32>(0x2000, 6), std::optional<qint32>(-70000));
    QCOMPARE(od.value<qint16>(0x2000, 5), std::optional<qint16>(-300));
    QCOMPARE(od.value<float>(0x2000, 7), std::optional<float>(1.5f));
    QCOMPARE(od.value<bool>(0x2000, 8), std::optional<bool>(true));

    // Raw bytes of a fixed-size entry must have its size.
    QVERIFY(!od.setBytes(0x2000, 3, QByteArray(3, '\0')));
    // Raw and typed access share one stored value, so four raw bytes set here read back as a
    // quint32.
    QVERIFY(od.setBytes(0x2000, 3, QByteArray::fromHex("78563412")));
    QCOMPARE(od.value<quint32>(0x2000, 3), std::optional<quint32>(0x12345678));
}

// A typed call has to name the C++ type that belongs to the entry's data type; there is no
// widening, narrowing or change of sign.
void TestObjectDictionary::typedAccessNeedsTheExactType()
{
    ObjectDictionary od;
    add(od, 0x2220, 1, DataType::Unsigned8);
    QVERIFY(od.setValue<quint8>(0x2220, 1, 255));

    QVERIFY(!od.value<quint32>(0x2220, 1));
    // qint8 is as wide as the entry's UNSIGNED8 and is still refused, so comparing sizes alone
    // would not be enough.
    QVERIFY(!od.value<qint8>(0x2220, 1));
    QVERIFY(!od.setValue<quint16>(0x2220, 1, 1));
    // A missing sub-index and a missing object look the same to a local caller: an empty optional
    // or false.
    QVERIFY(!od.value<quint8>(0x2220, 2));
    QVERIFY(!od.value<quint8>(0x2221, 1));
    QVERIFY(!od.setValue<quint8>(0x2221, 1, 1));
    // The refused setValue calls above must leave the stored 255 as it was.
    QCOMPARE(od.value<quint8>(0x2220, 1), std::optional<quint8>(255));
    QVERIFY(od.hasObject(0x2220));
    QVERIFY(!od.hasObject(0x2221));
}

void TestObjectDictionary::strings()
{
    ObjectDictionary od;
    // Const restricts writes from the bus, not the program itself, which is why setVisibleString
    // succeeds on this entry.
    add(od, 0x100A, 0, DataType::VisibleString, Access::Const);
    add(od, 0x2001, 0, DataType::Domain);

    // The ü takes two bytes in UTF-8, so these 7 characters are stored as 8 bytes; a Latin-1
    // conversion would fail the byte comparison.
    QVERIFY(od.setVisibleString(0x100A, 0, QStringLiteral("2.1.0-ü")));
    QCOMPARE(od.visibleString(0x100A, 0), std::optional<QString>(QStringLiteral("2.1.0-ü")));
    QCOMPARE(od.bytes(0x100A, 0), std::optional<QByteArray>(QStringLiteral("2.1.0-ü").toUtf8()));
    QVERIFY(!od.setVisibleString(0x2001, 0, QStringLiteral("x")));

    // A DOMAIN entry has no fixed size, so setBytes takes 300 bytes where a numeric entry would
    // refuse a wrong length.
    const QByteArray blob(300, '\x5A');
    QVERIFY(od.setBytes(0x2001, 0, blob));
    QCOMPARE(od.bytes(0x2001, 0), std::optional<QByteArray>(blob));
}

void TestObjectDictionary::busAccess_data()
{
    QTest::addColumn<bool>("isWrite");
    QTest::addColumn<quint16>("index");
    QTest::addColumn<quint8>("subIndex");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint32>("abortCode");

    QTest::newRow("write fits") << true << quint16(0x1017) << quint8(0) << QByteArray::fromHex("3075")
                                << quint32(AbortNone);
    QTest::newRow("write too long") << true << quint16(0x1017) << quint8(0) << QByteArray::fromHex("307500")
                                    << quint32(AbortTypeLengthHigh);
    QTest::newRow("write too short") << true << quint16(0x1017) << quint8(0) << QByteArray::fromHex("30")
                                     << quint32(AbortTypeLengthLow);
    // Four bytes are the right length for this UNSIGNED32, which leaves the access right as the
    // reason for the refusal.
    QTest::newRow("write read-only") << true << quint16(0x1000) << quint8(0) << QByteArray(4, '\0')
                                     << quint32(AbortNoWrite);
    QTest::newRow("write const") << true << quint16(0x100A) << quint8(0) << QByteArray("1") << quint32(AbortNoWrite);
    QTest::newRow("write missing object")
        << true << quint16(0x1018) << quint8(0) << QByteArray(1, '\0') << quint32(AbortNoObject);
    // Object 0x1017 exists but has no sub-index 1, and that needs another abort code than the row
    // before, where the whole object is absent.
    QTest::newRow("write missing sub-index")
        << true << quint16(0x1017) << quint8(1) << QByteArray(2, '\0') << quint32(AbortNoSubIndex);
    QTest::newRow("write string of any length")
        << true << quint16(0x2002) << quint8(0) << QByteArray("longer text") << quint32(AbortNone);
    // Read rows leave the bytes column empty because busAccess() uses it for writes alone.
    QTest::newRow("read") << false << quint16(0x1000) << quint8(0) << QByteArray() << quint32(AbortNone);
    QTest::newRow("read write-only") << false << quint16(0x2003) << quint8(0) << QByteArray() << quint32(AbortNoRead);
    QTest::newRow("read missing object") << false << quint16(0x1018) << quint8(0) << QByteArray()
                                         << quint32(AbortNoObject);
    QTest::newRow("read missing sub-index")
        << false << quint16(0x1000) << quint8(1) << QByteArray() << quint32(AbortNoSubIndex);
}

void TestObjectDictionary::busAccess()
{
    QFETCH(bool, isWrite);
    QFETCH(quint16, index);
    QFETCH(quint8, subIndex);
    QFETCH(QByteArray, bytes);
    QFETCH(quint32, abortCode);

    ObjectDictionary od;
    add(od, 0x1000, 0, DataType::Unsigned32, Access::ReadOnly);
    add(od, 0x100A, 0, DataType::VisibleString, Access::Const);
    add(od, 0x1017, 0, DataType::Unsigned16);
    add(od, 0x2002, 0, DataType::VisibleString);
    add(od, 0x2003, 0, DataType::Unsigned8, Access::WriteOnly);
    // Taken before the access so that a refused write can be shown to change nothing. A missing
    // entry yields an empty array here and again afterwards, so the same comparison holds for it.
    const QByteArray before = od.bytes(index, subIndex).value_or(QByteArray());

    if (isWrite) {
        QCOMPARE(od.write(index, subIndex, bytes), abortCode);
        QCOMPARE(od.bytes(index, subIndex).value_or(QByteArray()), abortCode == AbortNone ? bytes : before);
    } else {
        // The marker text shows that a failed read leaves the caller's buffer alone instead of
        // clearing it.
        QByteArray out("untouched");
        QCOMPARE(od.read(index, subIndex, out), abortCode);
        QCOMPARE(out, abortCode == AbortNone ? before : QByteArray("untouched"));
    }
}

void TestObjectDictionary::observersSeeEveryWriteAndMayChangeThemselves()
{
    ObjectDictionary od;
    add(od, 0x1017, 0, DataType::Unsigned16);
    add(od, 0x1016, 1, DataType::Unsigned32);

    QList<QString> calls;
    // Declared before the first observer because that lambda captures it by reference and reads it
    // when it runs; by then it holds the second observer's id.
    int second = 0;
    // The callback reads the entry itself, so the new value must already be stored when observers
    // are told.
    const int first = od.addWriteObserver(0x1017, [&](quint16 index, quint8 sub) {
        calls << QStringLiteral("first %1:%2 = %3").arg(index, 0, 16).arg(sub).arg(*od.value<quint16>(0x1017, 0));
        // Removing the other observer while being told: it must not run for this write any more.
        od.removeWriteObserver(second);
    });
    second = od.addWriteObserver(0x1017, [&](quint16, quint8) { calls << QStringLiteral("second"); });
    od.addWriteObserver(0x1016, [&](quint16, quint8) { calls << QStringLiteral("other object"); });

    // A local write notifies too. The first observer runs first and removes the second, and the
    // one on 0x1016 stays quiet because observers are registered per index.
    QVERIFY(od.setValue<quint16>(0x1017, 0, 30000));
    QCOMPARE(calls, QList<QString> { QStringLiteral("first 1017:0 = 30000") });

    calls.clear();
    od.removeWriteObserver(first);
    // Both observers of 0x1017 are gone by now, yet the write itself must still succeed.
    QCOMPARE(od.write(0x1017, 0, QByteArray::fromHex("0000")), quint32(AbortNone));
    QVERIFY(calls.isEmpty());

    // A failed bus write changes nothing and tells nobody.
    od.addWriteObserver(0x1017, [&](quint16, quint8) { calls << QStringLiteral("again"); });
    QCOMPARE(od.write(0x1017, 0, QByteArray(3, '\0')), quint32(AbortTypeLengthHigh));
    QVERIFY(calls.isEmpty());
    // The observer of 0x1016 has survived the removals made on the other object.
    QVERIFY(od.setValue<quint32>(0x1016, 1, 1));
    QCOMPARE(calls, QList<QString> { QStringLiteral("other object") });
}

QTEST_GUILESS_MAIN(TestObjectDictionary)
#include "tst_objectdictionary.moc"
