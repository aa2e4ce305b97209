/*
 * Checks ReceiveFilter without a bus device: the list for node id 0x30 is built for each row, and
 * one frame is tested against it. The rows set accepted ids beside near misses, so that a filter
 * that is too wide fails as well as one that is too narrow.
 */
#include "net/canbus/ReceiveFilter.h"

#include <QTest>

using Net::Canbus::ReceiveFilter;

class TestReceiveFilter : public QObject
{
    Q_OBJECT

private slots:
    void passes_data();
    void passes();
};

void TestReceiveFilter::passes_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<bool>("remote");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<bool>("expected");

    QTest::newRow("NMT command") << 0x000u << false << false << true;
    QTest::newRow("SDO request to the master") << 0x630u << false << false << true;
    // In the predefined CANopen ids the low seven bits are the node id: 0x631 is 0x600 + 0x31, one
    // node beside the master's 0x630.
    QTest::newRow("SDO request to another node") << 0x631u << false << false << false;
    QTest::newRow("guarding request to the master") << 0x730u << true << false << true;
    QTest::newRow("heartbeat of node 51") << 0x733u << false << false << true;
    QTest::newRow("heartbeat of node 53") << 0x735u << false << false << false;
    // This row and the next share id 0x70F and differ in the remote flag alone, so the frame type
    // must take part in the match.
    QTest::newRow("guarding request to node 15") << 0x70Fu << true << false << false;
    QTest::newRow("heartbeat of node 15") << 0x70Fu << false << false << true;
    QTest::newRow("heartbeat of node 52") << 0x734u << false << false << true;
    QTest::newRow("SDO response of node 48") << 0x5B0u << false << false << true;
    QTest::newRow("SDO response of node 52") << 0x5B4u << false << false << true;
    QTest::newRow("SDO response of node 53") << 0x5B5u << false << false << false;
    QTest::newRow("SDO response of node 15") << 0x58Fu << false << false << true;
    QTest::newRow("TPDO 4 of node 49") << 0x4B1u << false << false << true;
    QTest::newRow("TPDO 1 of node 50") << 0x1B2u << false << false << false;
    QTest::newRow("emergency of node 49") << 0x0B1u << false << false << false;
    QTest::newRow("SYNC") << 0x080u << false << false << false;
    // The low eleven bits are 0x733, which passes as a standard frame above; the extended format
    // alone must reject it.
    QTest::newRow("extended id with a matching low part") << 0x10000733u << false << true << false;
}

void TestReceiveFilter::passes()
{
    QFETCH(quint32, id);
    QFETCH(bool, remote);
    QFETCH(bool, extended);
    QFETCH(bool, expected);

    // A remote request carries no data, so its payload stays empty; the other frames get eight
    // zero bytes.
    QCanBusFrame frame(id, remote ? QByteArray() : QByteArray(8, '\0'));
    frame.setExtendedFrameFormat(extended);
    if (remote)
        frame.setFrameType(QCanBusFrame::RemoteRequestFrame);

    const auto filters = ReceiveFilter::list(0x30);
    // A new or removed filter changes this count and fails each row, even where the tested frame
    // is judged as before.
    QCOMPARE(filters.size(), 13);
    QCOMPARE(ReceiveFilter::passes(filters, frame), expected);
}

QTEST_GUILESS_MAIN(TestReceiveFilter)
#include "tst_receivefilter.moc"
