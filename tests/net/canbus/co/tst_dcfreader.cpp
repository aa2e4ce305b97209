/*
 * Feeds DCF texts and files to DcfReader and checks the ObjectDictionary or the DcfError that
 * comes back. The shipped description is compared with the entries listed here, and its PDO
 * mappings are followed to their targets. Small texts in memory cover how a value is chosen and
 * encoded, and which line and reason an error names. The last test checks that a path with nothing
 * there or with a FIFO ends in an error.
 */
#include "net/canbus/co/DcfError.h"
#include "net/canbus/co/DcfReader.h"
#include "support/WatchedFifo.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Net::Canbus::Co;
using DataType = ObjectDictionary::DataType;

// Lets the type be a test data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Net::Canbus::Co::ObjectDictionary::DataType)

namespace {

const QString shippedFile = QStringLiteral(TAVO_SOURCE_SHARE_DIR "/co-nmt-master.dcf");

// Encodes the low size bytes of value with the lowest byte first, as the dictionary holds numbers:
// le(0x585, 4) gives 85 05 00 00.
QByteArray le(quint32 value, int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    return bytes;
}

// A small file around the given object sections, with node id 5.
QByteArray file(const QByteArray &objects)
{
    return "[DeviceComissioning]\nNodeID=5\n\n" + objects;
}

} // namespace

class TestDcfReader : public QObject
{
    Q_OBJECT

private slots:
    void shippedFileHasWhatTheControllerRelies_data();
    void shippedFileHasWhatTheControllerRelies();
    void shippedPdoMappingsPointAtMappableEntries();
    void values_data();
    void values();
    void errors_data();
    void errors();
    void missingFile_data();
    void missingFile();
};

void TestDcfReader::shippedFileHasWhatTheControllerRelies_data()
{
    QTest::addColumn<quint16>("index");
    QTest::addColumn<quint8>("subIndex");
    QTest::addColumn<DataType>("type");
    QTest::addColumn<QByteArray>("value");

    const auto u8 = [](quint32 v) { return le(v, 1); };
    const auto u16 = [](quint32 v) { return le(v, 2); };
    const auto u32 = [](quint32 v) { return le(v, 4); };
    // Returns the row so that the caller can append type and value. Index and sub-index also form
    // its name, such as "1017 sub 0".
    const auto row = [](quint16 index, quint8 sub) -> QTestData & {
        return QTest::addRow("%04X sub %X", index, sub) << index << sub;
    };

    row(0x1017, 0) << DataType::Unsigned16 << u16(0);
    row(0x100A, 0) << DataType::VisibleString << QByteArray("0.0.0");
    row(0x3002, 0) << DataType::VisibleString << QByteArray();
    row(0x3003, 0) << DataType::VisibleString << QByteArray("0.0.0");
    for (quint8 sub = 1; sub <= 5; ++sub)
        row(0x3001, sub) << DataType::Unsigned16 << u16(0);
    for (quint16 index = 0x3100; index <= 0x3102; ++index)
        row(index, 0) << DataType::Integer32 << u32(0);
    // Own SDO server at the node id 0x30.
    row(0x1200, 1) << DataType::Unsigned32 << u32(0x630);
    // Requests use 0x600 + 0x30 = 0x630, responses 0x580 + 0x30 = 0x5B0.
    row(0x1200, 2) << DataType::Unsigned32 << u32(0x5B0);
    // Client SDOs 1 to 4 to the I/O modules 0x31 to 0x34, client 5 to the spray-water device.
    const quint8 servers[] = { 0x31, 0x32, 0x33, 0x34, 0x0F };
    // n picks both the client and its server: n = 0 gives object 0x1280 with 0x631, 0x5B1 and node
    // 0x31, n = 4 gives 0x1284 with 0x60F, 0x58F and node 0x0F. The server's node id is also the
    // sub-index in 0x1F81 and 0x1F82; in 0x1F81 just the spray-water device has a value other than
    // 0.
    for (int n = 0; n < 5; ++n) {
        const auto index = static_cast<quint16>(0x1280 + n);
        row(index, 1) << DataType::Unsigned32 << u32(0x600u + servers[n]);
        row(index, 2) << DataType::Unsigned32 << u32(0x580u + servers[n]);
        row(index, 3) << DataType::Unsigned8 << u8(servers[n]);
        row(0x1F82, servers[n]) << DataType::Unsigned8 << u8(0);
        row(0x1F81, servers[n]) << DataType::Unsigned32 << u32(servers[n] == 0x0F ? 0x03E80301 : 0);
    }
    row(0x1F80, 0) << DataType::Unsigned32 << u32(0x00000001);
    // The upper half holds the node id to listen for, the lower half the time in milliseconds: sub
    // 1 gives 0x31 << 16 | 3000 = 0x00310BB8.
    for (quint8 sub = 1; sub <= 3; ++sub)
        row(0x1016, sub) << DataType::Unsigned32 << u32((0x30u + sub) << 16 | 3000);
    // Receive PDOs 1 to 4 on transmit PDOs 1 to 4 of node 0x31 and their target objects.
    for (quint16 k = 0; k < 4; ++k)
        row(0x1400 + k, 1) << DataType::Unsigned32 << u32(0x1B1u + 0x100u * k);
    // A mapping value is index << 16 | sub-index << 8 | length in bits, so sub = 2 gives
    // 0x22100220: object 0x2210, sub-index 2, 32 bits. The first three receive PDOs carry a float
    // and a 32-bit word, while 0x1603 packs three single bytes.
    for (quint8 sub = 1; sub <= 3; ++sub) {
        row(0x1600 + sub - 1, 1) << DataType::Unsigned32 << u32(0x22100020u | quint32(sub) << 8);
        row(0x1600 + sub - 1, 2) << DataType::Unsigned32 << u32(0x22230020u | quint32(sub) << 8);
        row(0x1603, sub) << DataType::Unsigned32 << u32(0x22200008u | quint32(sub) << 8);
        row(0x2210, sub) << DataType::Real32 << u32(0);
        row(0x2220, sub) << DataType::Unsigned8 << u8(255);
        row(0x2223, sub) << DataType::Unsigned32 << u32(0);
    }
    // Transmit PDOs to the spray-water device.
    row(0x1800, 1) << DataType::Unsigned32 << u32(0x20F);
    row(0x1801, 1) << DataType::Unsigned32 << u32(0x30F);
    row(0x1A00, 1) << DataType::Unsigned32 << u32(0x31000020);
    row(0x1A00, 2) << DataType::Unsigned32 << u32(0x31010020);
    row(0x1A01, 1) << DataType::Unsigned32 << u32(0x31020020);
}

void TestDcfReader::shippedFileHasWhatTheControllerRelies()
{
    QFETCH(quint16, index);
    QFETCH(quint8, subIndex);
    QFETCH(DataType, type);
    QFETCH(QByteArray, value);

    const ObjectDictionary od = DcfReader::readFile(shippedFile);
    QCOMPARE(od.nodeId(), quint8(0x30));
    // Null for a missing entry, so the check has to come before the first use.
    const ObjectDictionary::Entry *entry = od.entry(index, subIndex);
    QVERIFY(entry);
    QCOMPARE(entry->type, type);
    QCOMPARE(entry->value.toHex(), value.toHex());
}

void TestDcfReader::shippedPdoMappingsPointAtMappableEntries()
{
    const ObjectDictionary od = DcfReader::readFile(shippedFile);
    const quint16 mappings[] = { 0x1600, 0x1601, 0x1602, 0x1603, 0x1A00, 0x1A01 };
    for (const quint16 mapping : mappings) {
        // Sub-index 0 holds the number of mapped entries. A missing mapping counts as 0 and fails
        // the next check, so the test cannot pass just because the inner loop did not run.
        const quint8 count = od.value<quint8>(mapping, 0).value_or(0);
        QVERIFY2(count > 0, qPrintable(QString::number(mapping, 16)));
        int bits = 0;
        for (quint8 sub = 1; sub <= count; ++sub) {
            // Takes the mapping apart: 0x22100120 points at 0x2210 sub 1 and claims 0x20 = 32
            // bits, which must match the 4 bytes of a Real32 entry.
            const quint32 target = od.value<quint32>(mapping, sub).value_or(0);
            const ObjectDictionary::Entry *entry = od.entry(target >> 16, (target >> 8) & 0xFF);
            QVERIFY2(entry && entry->pdoMappable, qPrintable(QString::number(target, 16)));
            QCOMPARE(ObjectDictionary::sizeOf(entry->type) * 8, int(target & 0xFF));
            bits += target & 0xFF;
        }
        // A classic CAN frame carries at most 8 bytes.
        QVERIFY(bits <= 64);
    }
}

void TestDcfReader::values_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("value");

    const QByteArray head = "[2000]\nObjectType=0x7\nAccessType=rw\n";
    QTest::newRow("ParameterValue wins") << file(head + "DataType=0x0007\nParameterValue=2\nDefaultValue=1\n")
                                         << le(2, 4);
    QTest::newRow("DefaultValue alone") << file(head + "DataType=0x0007\nDefaultValue=0x12345678\n")
                                        << le(0x12345678, 4);
    // An entry without a value still gets zeros in the size of its type, here two bytes.
    QTest::newRow("no value") << file(head + "DataType=0x0006\n") << le(0, 2);
    // $NODEID is the 5 from file(): 5 + 0x580 = 0x585.
    QTest::newRow("$NODEID first") << file(head + "DataType=0x0007\nDefaultValue=$NODEID+0x580\n") << le(0x585, 4);
    QTest::newRow("$NODEID last") << file(head + "DataType=0x0007\nDefaultValue=0x600 + $nodeid\n") << le(0x605, 4);
    // A leading 0 means octal, so 010 is 8.
    QTest::newRow("octal") << file(head + "DataType=0x0005\nDefaultValue=010\n") << le(8, 1);
    // -5 in 16 bits is 0xFFFB, stored as FB FF.
    QTest::newRow("negative") << file(head + "DataType=0x0003\nDefaultValue=-5\n") << le(0xFFFB, 2);
    // 1.5 is 0x3FC00000 as a 32-bit float, stored lowest byte first.
    QTest::newRow("REAL32") << file(head + "DataType=0x0008\nDefaultValue=1.5\n") << QByteArray::fromHex("0000c03f");
    QTest::newRow("domain in hex") << file(head + "DataType=0x000F\nDefaultValue=01aB\n")
                                   << QByteArray::fromHex("01ab");
    // A semicolon inside a value belongs to the value; at the beginning of a line it starts a
    // comment, as in the last row.
    QTest::newRow("string keeps its spaces inside")
        << file(head + "DataType=0x0009\nDefaultValue=a b;c\n") << QByteArray("a b;c");
    QTest::newRow("keys in any case, unknown keys and sections ignored") << file(
        "[Comments]\nLines=1\n1=x\n[2000]\nOBJECTTYPE=7\ndatatype=5\naccesstype=RO\nLowLimit=0\nDenotation="
        "x\nDefaultValue=7\n") << le(7, 1);
    // Without ObjectType the object is read as a variable. The commented DefaultValue=1 counts
    // neither as the value nor as a duplicate key.
    QTest::newRow("CRLF and comments") << file(
        "; note\r\n[2000]\r\nDataType=0x0005\r\nAccessType=ro\r\n;DefaultValue=1\r\nDefaultValue=3\r\n")
                                       << le(3, 1);
}

void TestDcfReader::values()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, value);

    const ObjectDictionary od = DcfReader::read(text, QStringLiteral("test.dcf"));
    QCOMPARE(od.nodeId(), quint8(5));
    QVERIFY(od.entry(0x2000, 0));
    QCOMPARE(od.entry(0x2000, 0)->value.toHex(), value.toHex());
}

void TestDcfReader::errors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");

    // Line numbers count the three lines of file()'s head.
    const QByteArray var = "[2000]\nDataType=0x0005\nAccessType=rw\n";
    QTest::newRow("unknown type") << file("[2000]\nDataType=0x0010\nAccessType=rw\n") << 5
                                  << "unknown data type 0x0010";
    QTest::newRow("bad number") << file(var + "DefaultValue=12x\n") << 7 << "bad number 12x";
    // 8 is no octal digit, and the number is refused rather than read as decimal.
    QTest::newRow("bad octal") << file(var + "DefaultValue=08\n") << 7 << "bad number 08";
    QTest::newRow("bad float") << file("[2000]\nDataType=0x0008\nAccessType=rw\nDefaultValue=fast\n") << 7
                               << "bad number fast";
    QTest::newRow("value out of range") << file(var + "DefaultValue=256\n") << 7 << "value 256 out of range";
    QTest::newRow("negative unsigned") << file(var + "DefaultValue=-1\n") << 7 << "value -1 out of range";
    // The error is placed at the header of the sub-object, since the section it lacks has no line.
    QTest::newRow("orphan sub-entry") << file(var + "[2001sub1]\nDataType=0x0005\nAccessType=rw\n") << 7
                                      << "sub-object without object section [2001]";
    // var has no ObjectType and is therefore a variable, which takes no sub-objects.
    QTest::newRow("sub-entry of a variable")
        << file(var + "[2000sub1]\nDataType=0x0005\nAccessType=rw\n") << 7 << "sub-object of the variable [2000]";
    QTest::newRow("duplicate section") << file(var + "[2000]\nDataType=0x0005\n") << 7 << "duplicate section [2000]";
    QTest::newRow("duplicate key") << file(var + "AccessType=ro\n") << 7 << "duplicate key AccessType";
    QTest::newRow("CompactSubObj") << file("[2000]\nObjectType=0x8\nCompactSubObj=3\nDataType=0x0005\nAccessType=rw\n")
                                   << 6 << "CompactSubObj is not supported";
    // SubNumber promises two sub-objects and one follows. The error points at the SubNumber line,
    // not at the sub-object.
    QTest::newRow("SubNumber wrong") << file(
        "[2000]\nObjectType=0x8\nSubNumber=2\n[2000sub0]\nDataType=0x0005\nAccessType=ro\n")
                                     << 6 << "SubNumber 2 but 1 sub-objects";
    QTest::newRow("unsupported object type") << file("[2000]\nObjectType=0x5\n") << 5 << "unsupported object type 0x5";
    QTest::newRow("missing access type") << file("[2000]\nDataType=0x0005\n") << 4 << "missing AccessType";
    QTest::newRow("unknown access type") << file("[2000]\nDataType=0x0005\nAccessType=rx\n") << 6
                                         << "unknown access type rx";
    QTest::newRow("$NODEID without node id")
        << QByteArray(var + "DefaultValue=$NODEID+1\n") << 4 << "$NODEID used without [DeviceComissioning] NodeID";
    QTest::newRow("node id out of range")
        << QByteArray("[DeviceComissioning]\nNodeID=128\n") << 2 << "node id 128 out of range 1 to 127";
    QTest::newRow("listed object without section") << file("[OptionalObjects]\nSupportedObjects=1\n1=0x2000\n") << 6
                                                   << "object 0x2000 is listed but has no section";
    QTest::newRow("line without key") << file("[2000]\nDataType\n") << 5 << "expected key=value";
}

void TestDcfReader::errors()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, reason);

    try {
        DcfReader::read(text, QStringLiteral("bad.dcf"));
        // Reached when read() returns without throwing, so accepting a bad text fails the test.
        QFAIL("no DcfError");
    } catch (const DcfError &error) {
        QCOMPARE(error.file(), QStringLiteral("bad.dcf"));
        QCOMPARE(error.reason(), reason);
        QCOMPARE(error.line(), line);
        QCOMPARE(error.message(), QStringLiteral("bad.dcf:%1: %2").arg(line).arg(reason));
    }
}

void TestDcfReader::missingFile_data()
{
    QTest::addColumn<bool>("fifo"); // a FIFO at the path, or nothing
    QTest::addColumn<QString>("reason");

    QTest::newRow("nothing there") << false << QStringLiteral("cannot be opened");
    // Its open would wait for a writer: the start would hang.
    QTest::newRow("a FIFO") << true << QStringLiteral("is a FIFO, not a file - it is not opened");
}

void TestDcfReader::missingFile()
{
    QFETCH(bool, fifo);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path
        = fifo ? dir.filePath(QStringLiteral("co-nmt-master.dcf")) : QStringLiteral("/nonexistent/co-nmt-master.dcf");
    // Declared outside the try block because it is asked after the catch whether the FIFO was
    // opened. It stays empty in the row without a FIFO, where that last check passes by itself.
    std::unique_ptr<TestSupport::WatchedFifo> watched;
    if (fifo) {
        watched = std::make_unique<TestSupport::WatchedFifo>(path);
        QVERIFY(watched->isValid());
    }
    try {
        DcfReader::readFile(path);
        QFAIL("no DcfError");
    } catch (const DcfError &error) {
        QCOMPARE(error.file(), path);
        QCOMPARE(error.line(), 0);
        QVERIFY2(error.reason().startsWith(reason), qPrintable(error.reason()));
    }
    QVERIFY(!watched || !watched->wasOpened());
}

QTEST_GUILESS_MAIN(TestDcfReader)
#include "tst_dcfreader.moc"
