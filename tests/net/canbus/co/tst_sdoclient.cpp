/*
 * Plays an SDO server by hand against the client: the tests take the frames the client sends,
 * compare them byte by byte and feed answers into the network. Starting a transfer returns at
 * once, and its outcome arrives later through a callback, which the fixture collects as a list of
 * confirmations. The transfers cover the expedited form for up to 4 bytes and the segmented one
 * for more. Time stands still until a test moves the network's clock, so time-outs are exact and
 * need no waiting.
 */
#include "net/canbus/co/AbortCode.h"
#include "net/canbus/co/Network.h"
#include "net/canbus/co/ObjectDictionary.h"
#include "net/canbus/co/SdoClient.h"

#include <QTest>

#include <memory>

using namespace Net::Canbus::Co;
using namespace std::chrono_literals;

namespace {

// A frame as the client under test sends it; hex holds the 8 data bytes, starting with the command
// byte.
Frame request(const char *hex)
{
    return Frame(0x631, QByteArray::fromHex(hex));
}

// A frame from the server, on the identifier the client listens to.
Frame response(const char *hex)
{
    return Frame(0x5B1, QByteArray::fromHex(hex));
}

// The arguments of one finished transfer. The fixture leaves data empty for downloads, whose
// callback carries none.
struct Confirmation
{
    quint16 index;
    quint8 subIndex;
    quint32 abortCode;
    QByteArray data;
};

// Client SDO 1 bound to node 0x31, as the shipped description binds it; the test plays the server.
struct Fixture
{
    Fixture()
    {
        od.insert(0x1280, 1,
            { ObjectDictionary::DataType::Unsigned32, ObjectDictionary::Access::ReadWrite, {}, false });
        od.insert(0x1280, 2,
            { ObjectDictionary::DataType::Unsigned32, ObjectDictionary::Access::ReadWrite, {}, false });
        // Sub-index 1 is the identifier for requests to the server, sub-index 2 the one for its
        // answers.
        od.setValue<quint32>(0x1280, 1, 0x631);
        od.setValue<quint32>(0x1280, 2, 0x5B1);
        // The lambda keeps a pointer to this fixture, so the fixture has to stay where it was
        // built. Returning true tells the network that the frame was sent.
        net.setSendFunction([this](const Frame &frame) {
            sent << frame;
            return true;
        });
        client = std::make_unique<SdoClient>(net, od, 1);
    }

    // The result says whether the transfer was started; its outcome is appended to confirmations
    // later.
    bool upload(quint16 index = 0x2000, quint8 sub = 1)
    {
        return client->upload(index, sub, [this](quint16 i, quint8 s, quint32 code, const QByteArray &data) {
            confirmations.append({ i, s, code, data });
        });
    }

    bool download(const QByteArray &data, quint16 index = 0x2000, quint8 sub = 1)
    {
        return client->download(index, sub, data, [this](quint16 i, quint8 s, quint32 code) {
            confirmations.append({ i, s, code, {} });
        });
    }

    // When nothing was sent, returns a frame no test expects, so the comparison fails cleanly
    // where takeFirst() on an empty list would not be allowed.
    Frame takeSent() { return sent.isEmpty() ? Frame(0xFFFF, {}) : sent.takeFirst(); }

    ObjectDictionary od;
    Network net;
    QList<Frame> sent;
    QList<Confirmation> confirmations;
    // Declared last and therefore destroyed first, while the network and dictionary it was given
    // still exist.
    std::unique_ptr<SdoClient> client;
};

// Steps by 7 modulo 256 (01, 08, 0f and so on). As 7 is odd, no value repeats within 256 bytes, so
// lost or swapped segments change the result.
QByteArray pattern(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>(i * 7 + 1));
    return bytes;
}

} // namespace

class TestSdoClient : public QObject
{
    Q_OBJECT

private slots:
    void expeditedDownload_data();
    void expeditedDownload();
    void expeditedUpload_data();
    void expeditedUpload();
    void segmentedDownload();
    void segmentedUpload();
    void transferEndsWithAnAbort_data();
    void transferEndsWithAnAbort();
    void timeOutCountsPerRequest();
    void refusedRequests();
    void oneConfirmationPerTransfer();
};

void TestSdoClient::expeditedDownload_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("frame");

    // The command byte carries the number of unused data bytes in bits 2 and 3: one byte of data
    // leaves 3 unused, so 0x23 + (3 << 2) = 0x2f. Index 0x2000 follows as 00 20, then the
    // sub-index.
    QTest::newRow("1 byte") << QByteArray::fromHex("05") << QByteArray("2f00200105000000");
    QTest::newRow("2 bytes") << QByteArray::fromHex("3075") << QByteArray("2b00200130750000");
    QTest::newRow("3 bytes") << QByteArray::fromHex("010203") << QByteArray("2700200101020300");
    QTest::newRow("4 bytes") << QByteArray::fromHex("0000c03f") << QByteArray("230020010000c03f");
}

void TestSdoClient::expeditedDownload()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, frame);

    Fixture f;
    QVERIFY(f.download(data));
    QVERIFY(!f.client->isIdle());
    QCOMPARE(f.takeSent(), request(frame.constData()));
    // Sending the request is not success; the transfer is confirmed when the server has answered.
    QVERIFY(f.confirmations.isEmpty());

    f.net.receive(response("6000200100000000"));
    QVERIFY(f.client->isIdle());
    QCOMPARE(f.confirmations.size(), 1);
    QCOMPARE(f.confirmations[0].index, quint16(0x2000));
    QCOMPARE(f.confirmations[0].subIndex, quint8(1));
    QCOMPARE(f.confirmations[0].abortCode, quint32(AbortNone));
    QVERIFY(f.sent.isEmpty());
}

void TestSdoClient::expeditedUpload_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("data");

    // Same size coding as for downloads, on base 0x43: one byte gives 0x43 + (3 << 2) = 0x4f.
    QTest::newRow("1 byte") << QByteArray("4f002001ff000000") << QByteArray::fromHex("ff");
    QTest::newRow("2 bytes") << QByteArray("4b00200130750000") << QByteArray::fromHex("3075");
    QTest::newRow("3 bytes") << QByteArray("4700200101020300") << QByteArray::fromHex("010203");
    QTest::newRow("4 bytes") << QByteArray("4300200178563412") << QByteArray::fromHex("78563412");
    // 0x42 is expedited with the size bit clear, so the client cannot tell how many bytes count
    // and hands over all four.
    QTest::newRow("size not indicated") << QByteArray("4200200178563412") << QByteArray::fromHex("78563412");
}

void TestSdoClient::expeditedUpload()
{
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, data);

    Fixture f;
    QVERIFY(f.upload());
    QCOMPARE(f.takeSent(), request("4000200100000000"));
    f.net.receive(response(answer.constData()));
    QCOMPARE(f.confirmations.size(), 1);
    QCOMPARE(f.confirmations[0].abortCode, quint32(AbortNone));
    QCOMPARE(f.confirmations[0].data.toHex(), data.toHex());
    QVERIFY(f.sent.isEmpty());
}

// Walks through a whole segmented download, answering one segment at a time, because the client
// sends the next one after the previous is acknowledged.
void TestSdoClient::segmentedDownload()
{
    // 254 bytes: 36 full segments and a last one with 2 bytes (n = 5, c = 1).
    Fixture f;
    const QByteArray data = pattern(254);
    QVERIFY(f.download(data, 0x2000, 6));
    // 0x21 opens a segmented transfer with its size indicated; 254 follows as fe 00 00 00.
    QCOMPARE(f.takeSent(), request("21002006fe000000"));
    f.net.receive(response("6000200600000000"));

    QByteArray received;
    for (int segment = 0; segment < 37; ++segment) {
        const Frame frame = f.takeSent();
        QCOMPARE(frame.id(), quint32(0x631));
        QCOMPARE(frame.size(), 8);
        // The toggle bit (0x10) starts at 0 and flips with each segment, so a lost or repeated
        // segment can be noticed.
        const bool toggle = segment % 2;
        // The first two frames and the last are compared whole. The last has 5 unused bytes and
        // the final flag: (5 << 1) + 1 = 0x0b, with toggle 0 because 36 is even.
        if (segment == 0)
            QCOMPARE(frame, request(QByteArray("00" + data.left(7).toHex()).constData()));
        else if (segment == 1)
            QCOMPARE(frame, request(QByteArray("10" + data.mid(7, 7).toHex()).constData()));
        else if (segment == 36)
            QCOMPARE(frame, request(QByteArray("0b" + data.right(2).toHex() + "0000000000").constData()));
        else
            QCOMPARE(frame.at(0), quint8(toggle ? 0x10 : 0x00));
        // Bits 1 to 3 count the unused bytes: 0x0b >> 1 is 5, which leaves 2 bytes, while a full
        // segment leaves 7.
        received.append(frame.payload().mid(1, 7 - ((frame.at(0) >> 1) & 7)));
        QVERIFY(f.confirmations.isEmpty());
        // The acknowledgement has to repeat the segment's toggle bit.
        f.net.receive(response(toggle ? "3000000000000000" : "2000000000000000"));
    }
    QCOMPARE(received, data);
    QVERIFY(f.sent.isEmpty());
    QCOMPARE(f.confirmations.size(), 1);
    QCOMPARE(f.confirmations[0].abortCode, quint32(AbortNone));
    QCOMPARE(f.confirmations[0].subIndex, quint8(6));
}

void TestSdoClient::segmentedUpload()
{
    // 255 bytes: 36 full segments and a last one with 3 bytes (n = 4, c = 1).
    Fixture f;
    const QByteArray data = pattern(255);
    QVERIFY(f.upload(0x2000, 6));
    QCOMPARE(f.takeSent(), request("4000200600000000"));
    // 0x41 announces a segmented upload of 255 bytes; the client then asks for the segments one by
    // one.
    f.net.receive(response("41002006ff000000"));
    for (int segment = 0; segment < 37; ++segment) {
        const bool toggle = segment % 2;
        QCOMPARE(f.takeSent(), request(toggle ? "7000000000000000" : "6000000000000000"));
        QByteArray answer;
        // 36 segments of 7 bytes make 252, so 3 remain: 4 unused bytes and the final flag give (4
        // << 1) + 1 = 0x09.
        if (segment < 36)
            answer = QByteArray(toggle ? "10" : "00") + data.mid(7 * segment, 7).toHex();
        else
            answer = "09" + data.right(3).toHex() + "00000000";
        QVERIFY(f.confirmations.isEmpty());
        f.net.receive(response(answer.constData()));
    }
    QVERIFY(f.sent.isEmpty());
    QCOMPARE(f.confirmations.size(), 1);
    QCOMPARE(f.confirmations[0].abortCode, quint32(AbortNone));
    QCOMPARE(f.confirmations[0].data, data);
}

// Each row lists the server's answers in order, the last of which must end the transfer. Abort
// codes travel low byte first: 00 00 02 06 is 0x06020000.
void TestSdoClient::transferEndsWithAnAbort_data()
{
    QTest::addColumn<bool>("isUpload");
    QTest::addColumn<QByteArrayList>("answers");
    QTest::addColumn<QByteArray>("abortSent");
    QTest::addColumn<quint32>("code");

    const QByteArray none;
    QTest::newRow("server aborts a download")
        << false << QByteArrayList { "8000200100000206" } << none << quint32(AbortNoObject);
    QTest::newRow("server aborts a segment")
        << true << QByteArrayList { "4100200110000000", "8000200100000008" } << none << quint32(AbortGeneral);
    // The second segment comes with toggle 0 again where 1 is due.
    QTest::newRow("toggle error") << true
                                  << QByteArrayList { "4100200110000000", "0001020304050607", "0001020304050607" }
                                  << QByteArray("8000200100000305") << quint32(AbortToggle);
    QTest::newRow("toggle error on download") << false << QByteArrayList { "6000200100000000", "3000000000000000" }
                                              << QByteArray("8000200100000305") << quint32(AbortToggle);
    QTest::newRow("upload answer to a download")
        << false << QByteArrayList { "4300200100000000" } << QByteArray("8000200101000405") << quint32(AbortCommand);
    QTest::newRow("block answer to an upload")
        << true << QByteArrayList { "c400200100000000" } << QByteArray("8000200101000405") << quint32(AbortCommand);
    // The answer names sub-index 2, but sub-index 1 was asked for.
    QTest::newRow("wrong object in the answer")
        << true << QByteArrayList { "4f00200201000000" } << QByteArray("8000200100000008") << quint32(AbortGeneral);
    QTest::newRow("short frame") << true << QByteArrayList { "4f0020" } << QByteArray("8000200100000008")
                                 << quint32(AbortGeneral);
    // The announced size 01 10 00 00 is 0x1001, or 4097, one byte over the limit, and is refused
    // before any segment is requested.
    QTest::newRow("announced upload over 4 KiB")
        << true << QByteArrayList { "4100200101100000" } << QByteArray("8000200105000405") << quint32(AbortNoMemory);
    QByteArrayList endless { "4000200100000000" }; // segmented, size not indicated
    // 585 segments hold 4095 bytes and still fit; the 586th brings 4102 and must be the one that
    // ends the transfer.
    for (int segment = 0; segment < 586; ++segment)
        endless << QByteArray(segment % 2 ? "10" : "00") + "01020304050607";
    QTest::newRow("unannounced upload over 4 KiB")
        << true << endless << QByteArray("8000200105000405") << quint32(AbortNoMemory);
    // Three bytes were announced and the first segment already carries seven.
    QTest::newRow("more than announced") << true << QByteArrayList { "4100200103000000", "0001020304050607" }
                                         << QByteArray("8000200112000706") << quint32(AbortTypeLengthHigh);
    // The final flag comes after 7 of the 16 announced bytes.
    QTest::newRow("less than announced") << true << QByteArrayList { "4100200110000000", "0100000000000000" }
                                         << QByteArray("8000200113000706") << quint32(AbortTypeLengthLow);
}

void TestSdoClient::transferEndsWithAnAbort()
{
    QFETCH(bool, isUpload);
    QFETCH(QByteArrayList, answers);
    QFETCH(QByteArray, abortSent);
    QFETCH(quint32, code);

    Fixture f;
    // Ten bytes do not fit an expedited request, so the download rows run as segmented transfers.
    QVERIFY(isUpload ? f.upload() : f.download(pattern(10)));
    for (const QByteArray &answer : answers) {
        // An answer before the last must not end the transfer early.
        QVERIFY2(f.confirmations.isEmpty(), answer.constData());
        // Cleared before each answer, so what remains after the loop is the client's reaction to
        // the last one.
        f.sent.clear();
        f.net.receive(response(answer.constData()));
    }
    // An abort from the server ends the transfer without a frame in return; faults the client
    // finds itself are reported to the server.
    if (abortSent.isEmpty())
        QVERIFY(f.sent.isEmpty());
    else
        QCOMPARE(f.sent, QList<Frame> { request(abortSent.constData()) });
    QCOMPARE(f.confirmations.size(), 1);
    QCOMPARE(f.confirmations[0].abortCode, code);
    QVERIFY(f.confirmations[0].data.isEmpty());
    QVERIFY(f.client->isIdle());
    // A deadline left behind would fire later for a transfer that no longer exists.
    QCOMPARE(f.net.deadlineCount(), 0);

    // Whatever the server sends afterwards is not listened to.
    f.sent.clear();
    f.net.receive(response("6000200100000000"));
    QVERIFY(f.sent.isEmpty());
    QCOMPARE(f.confirmations.size(), 1);
}

void TestSdoClient::timeOutCountsPerRequest()
{
    Fixture f;
    const Network::Time t0 = f.net.time();
    QCOMPARE(f.client->timeout(), 1000ms);
    QVERIFY(f.upload());
    // The first answer arrives 900 ms after the start. The segment request it triggers is due 1000
    // ms later, at 1900 ms, so nothing may happen at 1899 ms.
    f.net.setTime(t0 + 900ms);
    f.net.receive(response("4100200110000000")); // segmented: the next request has its own time
    QCOMPARE(f.sent.size(), 2);
    f.net.setTime(t0 + 1899ms);
    QVERIFY(f.confirmations.isEmpty());
    QCOMPARE(f.sent.size(), 2);

    f.net.setTime(t0 + 1900ms);
    QCOMPARE(f.sent.last(), request("8000200100000405"));
    QCOMPARE(f.confirmations.size(), 1);
    QCOMPARE(f.confirmations[0].abortCode, quint32(AbortTimeout));

    // A shorter time-out applies from the next transfer.
    f.client->setTimeout(50ms);
    // Starts at t0 + 1900 ms, where the clock stands, and so expires at t0 + 1950 ms.
    QVERIFY(f.download(QByteArray::fromHex("01")));
    f.net.setTime(t0 + 1950ms);
    QCOMPARE(f.confirmations.size(), 2);
    QCOMPARE(f.confirmations[1].abortCode, quint32(AbortTimeout));
}

void TestSdoClient::refusedRequests()
{
    Fixture f;
    QVERIFY(f.client->exists());
    QVERIFY(!f.download(QByteArray(SdoClient::maxSize + 1, 'x')));
    QVERIFY(f.sent.isEmpty());
    // Exactly maxSize is still accepted, and this transfer then keeps the client busy for the next
    // two calls.
    QVERIFY(f.download(QByteArray(SdoClient::maxSize, 'x')));
    QVERIFY(!f.upload()); // busy
    QVERIFY(!f.download(QByteArray("x")));
    QCOMPARE(f.sent.size(), 1);

    // The fixture describes client SDO 1 alone, so number 2 has no parameters to work with. A
    // refused request must not call its callback either.
    SdoClient missing(f.net, f.od, 2);
    QVERIFY(!missing.exists());
    QVERIFY(!missing.upload(0x1000, 0, [](quint16, quint8, quint32, const QByteArray &) { QFAIL("confirmed"); }));

    // A COB-ID marked not valid (bit 31) switches the client off.
    Fixture off;
    // Written after the client was built, so the client has to take later changes of its
    // parameters into account.
    off.od.setValue<quint32>(0x1280, 1, 0x80000631);
    QVERIFY(!off.client->exists());
    QVERIFY(!off.upload());
    QVERIFY(off.sent.isEmpty());
    QVERIFY(off.confirmations.isEmpty());
}

void TestSdoClient::oneConfirmationPerTransfer()
{
    Fixture f;
    // Stray responses while idle are ignored.
    f.net.receive(response("4f00200101000000"));
    QVERIFY(f.sent.isEmpty());

    // A confirmation starts the next transfer on the same client.
    int confirmed = 0;
    // Uses the client directly because the callback has to start a transfer itself. That works
    // only if the client is already idle when it confirms.
    QVERIFY(f.client->upload(0x2000, 1, [&](quint16, quint8, quint32 code, const QByteArray &) {
        ++confirmed;
        QCOMPARE(code, quint32(AbortNone));
        QVERIFY(f.download(QByteArray::fromHex("01"), 0x2000, 2));
    }));
    f.net.receive(response("4f00200101000000"));
    // 0x4f answers an upload, while the running download expects 0x60, so the client aborts with a
    // command error. The upload is not confirmed a second time.
    f.net.receive(response("4f00200101000000")); // a duplicate now meets the download
    QCOMPARE(confirmed, 1);
    QCOMPARE(f.confirmations.size(), 1);
    QCOMPARE(f.confirmations[0].abortCode, quint32(AbortCommand));

    // Destroyed while busy: no confirmation, nothing left on the network.
    QVERIFY(f.upload());
    f.client.reset();
    f.net.receive(response("4f00200101000000"));
    // Goes far beyond the time-out, which would show a deadline that outlived the client.
    f.net.setTime(f.net.time() + 1h);
    QCOMPARE(f.confirmations.size(), 1);
    QCOMPARE(f.net.deadlineCount(), 0);
}

QTEST_GUILESS_MAIN(TestSdoClient)
#include "tst_sdoclient.moc"
