/*
 * Checks a receive PDO from its configuration in the object dictionary to the values it writes
 * back there. The fixture fills in communication and mapping parameters, Rpdo::create turns them
 * into an object or returns null, and frames handed to the network then drive it. A mapping that
 * cannot be used at all is refused at creation, while faults in the mapped objects or the payload
 * length show up on reception. Reception has to be enabled first, and a fault must leave the
 * mapped values unchanged.
 */
#include "net/canbus/co/Network.h"
#include "net/canbus/co/ObjectDictionary.h"
#include "net/canbus/co/Rpdo.h"

#include "support/LogCapture.h"

#include <QTest>
#include <QtEndian>

using namespace Net::Canbus::Co;
using DataType = ObjectDictionary::DataType;
using Access = ObjectDictionary::Access;

namespace {

// Gives the byte form the dictionary stores, whatever the host's byte order: 0x1B1 becomes b1 01
// 00 00.
QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Receive PDO 1 with the given COB-ID and mapping; mappable objects 0x2000 (UNSIGNED32) and
// 0x2001 (UNSIGNED8), and 0x2002 (UNSIGNED32) that may not be mapped.
struct Fixture
{
    // A mapping entry holds index, sub-index and length in bits: 0x20010008 is object 0x2001,
    // sub-index 0, 8 bits.
    Fixture(quint32 cobId, const QList<quint32> &mapping)
    {
        od.insert(0x1400, 1, { DataType::Unsigned32, Access::ReadWrite, le32(cobId), false });
        // Sub-index 0 holds the number of mapped objects, so the entries themselves start at
        // sub-index 1.
        od.insert(0x1600, 0, { DataType::Unsigned8, Access::ReadWrite, QByteArray(1, char(mapping.size())), false });
        for (int i = 0; i < mapping.size(); ++i)
            od.insert(0x1600, static_cast<quint8>(i + 1),
                { DataType::Unsigned32, Access::ReadWrite, le32(mapping[i]), false });
        // Recognisable starting values, so that a value left alone can be told from one that was
        // written.
        od.insert(0x2000, 0, { DataType::Unsigned32, Access::ReadWrite, le32(0xAAAAAAAA), true });
        od.insert(0x2001, 0, { DataType::Unsigned8, Access::ReadWrite, QByteArray(1, '\x55'), true });
        od.insert(0x2002, 0, { DataType::Unsigned32, Access::ReadWrite, le32(0xAAAAAAAA), false });
    }

    ObjectDictionary od;
    Network net;
};

} // namespace

class TestPdo : public QObject
{
    Q_OBJECT

private slots:
    void rpdoNeedsAUsableMapping_data();
    void rpdoNeedsAUsableMapping();
    void rpdoWritesAllOrNothing_data();
    void rpdoWritesAllOrNothing();
};

void TestPdo::rpdoNeedsAUsableMapping_data()
{
    QTest::addColumn<quint32>("cobId");
    QTest::addColumn<QList<quint32>>("mapping");
    QTest::addColumn<quint32>("receivedOn"); // 0: no PDO
    QTest::addColumn<bool>("warned");

    // 32 + 8 bits make 5 bytes, within the 8 bytes of a CAN frame.
    QTest::newRow("byte-aligned") << 0x1B1u << QList<quint32> { 0x20000020, 0x20010008 } << 0x1B1u << false;
    // Bit 29 marks an extended identifier and is not part of it: 0x20012345 is received on
    // 0x12345.
    QTest::newRow("29-bit identifier") << 0x20012345u << QList<quint32> { 0x20000020 } << 0x12345u << false;
    // Bit 31 switches the PDO off. That is a valid setting, so there is no PDO but no warning
    // either.
    QTest::newRow("switched off") << 0x800001B1u << QList<quint32> { 0x20000020 } << 0u << false;
    QTest::newRow("not byte-aligned") << 0x1B1u << QList<quint32> { 0x20000020, 0x20010004 } << 0u << true;
    // 32 + 32 + 8 bits are 9 bytes, one more than a frame can carry.
    QTest::newRow("longer than 8 bytes") << 0x1B1u << QList<quint32> { 0x20000020, 0x20000020, 0x20010008 } << 0u
                                         << true;
}

void TestPdo::rpdoNeedsAUsableMapping()
{
    QFETCH(quint32, cobId);
    QFETCH(QList<quint32>, mapping);
    QFETCH(quint32, receivedOn);
    QFETCH(bool, warned);

    Fixture f(cobId, mapping);
    // Has to exist before create() runs, since the warning is logged there.
    TestSupport::LogCapture log;
    const std::unique_ptr<Rpdo> rpdo = Rpdo::create(f.net, f.od, 1);
    QCOMPARE(rpdo != nullptr, receivedOn != 0);
    QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.net.canbus")).size(), warned ? 1 : 0);
    if (rpdo)
        QCOMPARE(rpdo->cobId(), receivedOn);
    QCOMPARE(Rpdo::create(f.net, f.od, 2), nullptr); // nothing defined
}

void TestPdo::rpdoWritesAllOrNothing_data()
{
    QTest::addColumn<QList<quint32>>("mapping");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<quint32>("abortCode"); // of the indication
    QTest::addColumn<int>("emergencyCode"); // of the error indication
    QTest::addColumn<QByteArray>("object2000");

    // Payload bytes follow the mapping order: the first goes to 0x2001, the next four to 0x2000.
    const QList<quint32> mapping { 0x20010008, 0x20000020 };
    QTest::newRow("unpacked") << mapping << QByteArray::fromHex("0144332211") << 0u << 0
                              << QByteArray::fromHex("44332211");
    // The mapping needs 5 bytes and 4 arrive; the length error goes to the error indication
    // instead of the normal one.
    QTest::newRow("shorter") << mapping << QByteArray::fromHex("01443322") << 0u << 0x8210
                             << QByteArray::fromHex("aaaaaaaa");
    QTest::newRow("longer") << mapping << QByteArray::fromHex("014433221100") << 0u << 0x8220
                            << QByteArray::fromHex("aaaaaaaa");
    // Object 0x2003 does not exist, but creation still succeeds and the fault is reported on
    // reception. 0x2000 comes first in the mapping and is valid, yet it must not be written.
    QTest::newRow("object missing") << QList<quint32> { 0x20000020, 0x20030008 } << QByteArray::fromHex("4433221101")
                                    << 0x06020000u << 0 << QByteArray::fromHex("aaaaaaaa");
    QTest::newRow("object not mappable") << QList<quint32> { 0x20000020, 0x20020020 }
                                         << QByteArray::fromHex("4433221144332211") << 0x06040041u << 0
                                         << QByteArray::fromHex("aaaaaaaa");
    // Maps 16 bits onto an 8-bit object. The 6-byte payload fits the mapping, so the check against
    // the object's real length is the one that fails.
    QTest::newRow("object of another length")
        << QList<quint32> { 0x20000020, 0x20010010 } << QByteArray::fromHex("443322110102") << 0x06040042u << 0
        << QByteArray::fromHex("aaaaaaaa");
}

void TestPdo::rpdoWritesAllOrNothing()
{
    QFETCH(QList<quint32>, mapping);
    QFETCH(QByteArray, payload);
    QFETCH(quint32, abortCode);
    QFETCH(int, emergencyCode);
    QFETCH(QByteArray, object2000);

    Fixture f(0x1B1, mapping);
    const std::unique_ptr<Rpdo> rpdo = Rpdo::create(f.net, f.od, 1);
    QVERIFY(rpdo);
    QList<quint32> indications;
    QList<int> errors;
    rpdo->setIndication([&](Rpdo &, quint32 code, const QByteArray &) { indications << code; });
    rpdo->setErrorIndication([&](Rpdo &, quint16 code, quint8 errorRegister) {
        errors << code;
        // A failing QCOMPARE returns from this lambda alone; the test goes on but is still
        // recorded as failed.
        QCOMPARE(errorRegister, quint8(0x10));
    });

    f.net.receive(Frame(0x1B1, payload));
    QVERIFY(indications.isEmpty() && errors.isEmpty()); // nothing before the own node is operational

    rpdo->setEnabled(true);
    f.net.receive(Frame(0x1B1, payload));
    // A frame leads to one of the two callbacks, not both: a length error to the error indication,
    // otherwise the indication with its abort code, 0 meaning success.
    QCOMPARE(indications, emergencyCode ? QList<quint32> {} : QList<quint32> { abortCode });
    QCOMPARE(errors, emergencyCode ? QList<int> { emergencyCode } : QList<int> {});
    QCOMPARE(f.od.bytes(0x2000, 0), std::optional<QByteArray>(object2000));
    if (abortCode != 0 || emergencyCode != 0)
        QCOMPARE(f.od.bytes(0x2001, 0), std::optional<QByteArray>(QByteArray(1, '\x55')));
}

QTEST_GUILESS_MAIN(TestPdo)
#include "tst_pdo.moc"
