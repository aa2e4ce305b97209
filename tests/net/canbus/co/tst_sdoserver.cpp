/*
 * Sends single request frames to the SDO server and compares its answer and, where a row asks for
 * it, the dictionary afterwards. The server takes its identifiers from object 0x1200 and stays
 * inactive without it. It serves expedited transfers of up to 4 bytes and answers segmented or
 * block requests with an abort. The last test joins the real client and server on one looped-back
 * network, so that both ends are checked against each other.
 */
#include "net/canbus/co/AbortCode.h"
#include "net/canbus/co/Network.h"
#include "net/canbus/co/ObjectDictionary.h"
#include "net/canbus/co/SdoClient.h"
#include "net/canbus/co/SdoServer.h"

#include <QTest>

using namespace Net::Canbus::Co;
using DataType = ObjectDictionary::DataType;
using Access = ObjectDictionary::Access;

// Lets Qt Test store a Frame in a data column and fetch it again. The macro has to stand at global
// scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Net::Canbus::Co::Frame)

namespace {

// Node 0x30 with its server SDO and a few entries of each kind.
void fill(ObjectDictionary &od)
{
    // Node 0x30 receives requests on 0x600 + 0x30 = 0x630 and answers on 0x580 + 0x30 = 0x5B0; the
    // two entries of 0x1200 hold these numbers low byte first.
    od.setNodeId(0x30);
    od.insert(0x1000, 0, { DataType::Unsigned32, Access::ReadOnly, QByteArray::fromHex("78563412"), false });
    od.insert(0x100A, 0, { DataType::VisibleString, Access::ReadOnly, "0.0.0", false });
    // Without initial bytes this UNSIGNED16 starts as 00 00, which the rows for refused writes
    // rely on.
    od.insert(0x1017, 0, { DataType::Unsigned16, Access::ReadWrite, {}, false });
    od.insert(0x1200, 1, { DataType::Unsigned32, Access::ReadOnly, QByteArray::fromHex("30060000"), false });
    od.insert(0x1200, 2, { DataType::Unsigned32, Access::ReadOnly, QByteArray::fromHex("b0050000"), false });
    od.insert(0x2220, 1, { DataType::Unsigned8, Access::ReadWrite, QByteArray::fromHex("ff"), false });
    od.insert(0x2240, 1, { DataType::Unsigned8, Access::WriteOnly, {}, false });
    od.insert(0x3003, 0, { DataType::VisibleString, Access::ReadWrite, "1.0", false });
}

} // namespace

class TestSdoServer : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void noServerWithoutItsObject();
    void clientAndServerOnOneNetwork();
};

// An empty answer means the server must stay silent, and index 0 means the dictionary is not
// looked at afterwards.
void TestSdoServer::answers_data()
{
    QTest::addColumn<Frame>("request");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<quint16>("index");
    QTest::addColumn<quint8>("subIndex");
    QTest::addColumn<QByteArray>("value");

    const auto req = [](const char *hex) { return Frame(0x630, QByteArray::fromHex(hex)); };
    // 0x2b announces two data bytes. The answer 0x60 repeats index and sub-index, with the rest
    // zero.
    QTest::newRow("download U16") << req("2b17100030750000") << QByteArray("6017100000000000") << quint16(0x1017)
                                  << quint8(0) << QByteArray("3075");
    // 0x22 does not say how many of the four bytes count, so the entry's own size decides: 30 75
    // is stored, 01 02 is dropped.
    QTest::newRow("download without size") << req("2217100030750102") << QByteArray("6017100000000000")
                                           << quint16(0x1017) << quint8(0) << QByteArray("3075");
    // 0x27 announces three bytes. A string has no fixed size, so the stored value becomes exactly
    // 32 2e 30.
    QTest::newRow("download string") << req("27033000322e3000") << QByteArray("6003300000000000") << quint16(0x3003)
                                     << quint8(0) << QByteArray("322e30");
    // 0x23 announces four bytes for a two-byte entry. The size stated in the command counts, even
    // though the last two bytes are zero.
    QTest::newRow("download too long") << req("2317100030750000") << QByteArray("8017100012000706") << quint16(0x1017)
                                       << quint8(0) << QByteArray("0000");
    QTest::newRow("download too short") << req("2f17100030000000") << QByteArray("8017100013000706") << quint16(0x1017)
                                        << quint8(0) << QByteArray("0000");
    // The length is right for an UNSIGNED32, so the access right alone causes the abort, and the
    // old value must remain.
    QTest::newRow("download read-only") << req("2300100001000000") << QByteArray("8000100002000106") << quint16(0x1000)
                                        << quint8(0) << QByteArray("78563412");
    QTest::newRow("download missing object")
        << req("2fff2f0001000000") << QByteArray("80ff2f0000000206") << quint16(0) << quint8(0) << QByteArray();
    QTest::newRow("download missing sub-index")
        << req("2b17100130750000") << QByteArray("8017100111000906") << quint16(0) << quint8(0) << QByteArray();
    // 0x21 opens a segmented transfer, which is refused at once with 0x06010000, before any data
    // is sent.
    QTest::newRow("segmented download") << req("2117100002000000") << QByteArray("8017100000000106") << quint16(0x1017)
                                        << quint8(0) << QByteArray("0000");
    QTest::newRow("upload U16") << req("4017100000000000") << QByteArray("4b17100000000000") << quint16(0) << quint8(0)
                                << QByteArray();
    QTest::newRow("upload U32") << req("4000100000000000") << QByteArray("4300100078563412") << quint16(0) << quint8(0)
                                << QByteArray();
    // Data bytes in an upload request have no meaning: the aa bytes are ignored and do not come
    // back in the answer, which is padded with zeros.
    QTest::newRow("upload U8") << req("40202201aaaaaaaa") << QByteArray("4f202201ff000000") << quint16(0) << quint8(0)
                               << QByteArray();
    QTest::newRow("upload 3-byte string")
        << req("4003300000000000") << QByteArray("47033000312e3000") << quint16(0) << quint8(0) << QByteArray();
    // The string 0.0.0 has 5 bytes, one more than an expedited answer can hold.
    QTest::newRow("upload beyond 4 bytes")
        << req("400a100000000000") << QByteArray("800a100000000106") << quint16(0) << quint8(0) << QByteArray();
    QTest::newRow("upload write-only") << req("4040220100000000") << QByteArray("8040220101000106") << quint16(0)
                                       << quint8(0) << QByteArray();
    QTest::newRow("upload missing object")
        << req("4000200000000000") << QByteArray("8000200000000206") << quint16(0) << quint8(0) << QByteArray();
    QTest::newRow("block upload") << req("a017100000000000") << QByteArray("8017100001000405") << quint16(0)
                                  << quint8(0) << QByteArray();
    // A segment request names no object, and none is being transferred, so the abort carries index
    // 0 and sub-index 0.
    QTest::newRow("segment without transfer")
        << req("6000000000000000") << QByteArray("8000000001000405") << quint16(0) << quint8(0) << QByteArray();
    // Three bytes are just enough to read index 0x1017. The missing sub-index is reported as 0.
    QTest::newRow("short request") << req("401710") << QByteArray("8017100000000008") << quint16(0) << quint8(0)
                                   << QByteArray();
    // An abort must not be answered, or two nodes could go on sending aborts to each other.
    QTest::newRow("abort of a client") << req("8017100000000405") << QByteArray() << quint16(0) << quint8(0)
                                       << QByteArray();
    // A remote frame carries no data, so it is ignored even though its identifier matches.
    QTest::newRow("remote frame") << Frame::remote(0x630, 8) << QByteArray() << quint16(0) << quint8(0) << QByteArray();
}

void TestSdoServer::answers()
{
    QFETCH(Frame, request);
    QFETCH(QByteArray, answer);
    QFETCH(quint16, index);
    QFETCH(quint8, subIndex);
    QFETCH(QByteArray, value);

    ObjectDictionary od;
    fill(od);
    Network net;
    QList<Frame> sent;
    net.setSendFunction([&](const Frame &frame) {
        sent << frame;
        return true;
    });
    SdoServer server(net, od);
    QVERIFY(server.isActive());

    // The server answers within receive(), so the result can be checked straight away without an
    // event loop.
    net.receive(request);
    if (answer.isEmpty())
        QVERIFY(sent.isEmpty());
    else
        QCOMPARE(sent, QList<Frame> { Frame(0x5B0, QByteArray::fromHex(answer)) });
    if (index != 0)
        QCOMPARE(od.bytes(index, subIndex).value_or(QByteArray()).toHex(), value);
}

void TestSdoServer::noServerWithoutItsObject()
{
    ObjectDictionary od;
    od.insert(0x1017, 0, { DataType::Unsigned16, Access::ReadWrite, {}, false });
    Network net;
    int sent = 0;
    // The incremented count is never zero and therefore also reads as true, meaning sent.
    net.setSendFunction([&](const Frame &) { return ++sent; });
    SdoServer server(net, od);
    QVERIFY(!server.isActive());
    // A write that an active server would carry out; here it must cause neither an answer nor a
    // change.
    net.receive(Frame(0x630, QByteArray::fromHex("2b17100030750000")));
    QCOMPARE(sent, 0);
    QCOMPARE(od.value<quint16>(0x1017, 0), std::optional<quint16>(0));
}

void TestSdoServer::clientAndServerOnOneNetwork()
{
    // The network loops every frame back at once: answers arrive inside the request's send.
    ObjectDictionary od;
    fill(od);
    od.insert(0x1280, 1, { DataType::Unsigned32, Access::ReadWrite, QByteArray::fromHex("30060000"), false });
    od.insert(0x1280, 2, { DataType::Unsigned32, Access::ReadWrite, QByteArray::fromHex("b0050000"), false });
    Network net;
    // Calls nest here: the client's request reaches the server, whose answer comes back through
    // this same function before the client's send has returned. The client must therefore have
    // noted its transfer before it sends, or the answer would count as a stray one.
    net.setSendFunction([&](const Frame &frame) {
        net.receive(frame);
        return true;
    });
    SdoServer server(net, od);
    SdoClient client(net, od, 1);

    QList<quint32> codes;
    QVERIFY(
        client.download(0x1017, 0, QByteArray::fromHex("3075"), [&](quint16, quint8, quint32 code) { codes << code; }));
    // The confirmation has already run when download() returns, so it can be compared at once.
    QCOMPARE(codes, QList<quint32> { AbortNone });
    QCOMPARE(od.value<quint16>(0x1017, 0), std::optional<quint16>(30000));

    QByteArray read;
    QVERIFY(client.upload(0x1000, 0, [&](quint16, quint8, quint32 code, const QByteArray &data) {
        codes << code;
        read = data;
    }));
    QCOMPARE(read.toHex(), QByteArray("78563412"));

    // The transfer starts, so upload() returns true; the server's abort for the 5-byte string
    // arrives through the callback.
    QVERIFY(client.upload(0x100A, 0, [&](quint16, quint8, quint32 code, const QByteArray &) { codes << code; }));
    QCOMPARE(codes, (QList<quint32> { AbortNone, AbortNone, AbortNoAccess }));
    // An abort has to free the client just as a success does.
    QVERIFY(client.isIdle());
}

QTEST_GUILESS_MAIN(TestSdoServer)
#include "tst_sdoserver.moc"
