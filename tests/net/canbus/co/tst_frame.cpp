/*
 * Converts frames between QCanBusFrame and Frame in both directions. The first test judges the
 * result by its text form and by whether the frame is accepted. The second converts a Frame out,
 * checks the flags and converts it back, so it relies on the first direction too.
 */
#include "net/canbus/co/Frame.h"

#include <QCanBusFrame>
#include <QTest>

using Net::Canbus::Co::Frame;

Q_DECLARE_METATYPE(Net::Canbus::Co::Frame)
Q_DECLARE_METATYPE(QCanBusFrame)

class TestFrame : public QObject
{
    Q_OBJECT

private slots:
    void fromCanBusFrame_data();
    void fromCanBusFrame();
    void toCanBusFrame_data();
    void toCanBusFrame();
};

void TestFrame::fromCanBusFrame_data()
{
    QTest::addColumn<QCanBusFrame>("in");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("out");

    QTest::newRow("8 data bytes") << QCanBusFrame(0x5B1, QByteArray::fromHex("4300100092010000")) << true
                                  << "0x5B1 [43 00 10 00 92 01 00 00]";
    QTest::newRow("no data") << QCanBusFrame(0x080, QByteArray()) << true << "0x080 []";
    // The single payload byte gives the request its length; it shows up as RTR 1, not as data.
    QCanBusFrame remote(0x730, QByteArray(1, '\0'));
    remote.setFrameType(QCanBusFrame::RemoteRequestFrame);
    QTest::newRow("remote request keeps its length") << remote << true << "0x730 RTR 1";
    QTest::newRow("29-bit identifier") << QCanBusFrame(0x18FF1234, QByteArray::fromHex("01")) << true
                                       << "0x18FF1234 [01]";
    // 12 bytes exceed the 8 of a classic frame, so this one is refused.
    QCanBusFrame fd(0x731, QByteArray(12, '\x11'));
    fd.setFlexibleDataRateFormat(true);
    QTest::newRow("12 bytes of a flexible data rate frame") << fd << false << "";
    // The error set here leaves no trace in the result, which is a frame with id 0 and no data.
    QCanBusFrame error(QCanBusFrame::ErrorFrame);
    error.setError(QCanBusFrame::BusOffError);
    QTest::newRow("error frame has id 0") << error << true << "0x000 []";
}

void TestFrame::fromCanBusFrame()
{
    QFETCH(QCanBusFrame, in);
    QFETCH(bool, accepted);
    QFETCH(QString, out);

    // Filled beforehand, so that a refusal can be seen to leave the target as it was.
    Frame frame(0x123, { 0x55 });
    QCOMPARE(Frame::fromCanBusFrame(in, frame), accepted);
    if (accepted)
        QCOMPARE(frame.toString(), out);
    else
        QCOMPARE(frame, Frame(0x123, { 0x55 }));
}

void TestFrame::toCanBusFrame_data()
{
    QTest::addColumn<Frame>("in");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<bool>("remote");

    QTest::newRow("base") << Frame(0x630, { 0x2B, 0x17, 0x10, 0x00, 0x30, 0x75, 0x00, 0x00 }) << false << false;
    // 0x7FF is the highest 11-bit identifier, so 0x800 needs the 29-bit format.
    QTest::newRow("above 0x7FF is extended") << Frame(0x800, { 0x01 }) << true << false;
    QTest::newRow("remote") << Frame::remote(0x731, 1) << false << true;
}

void TestFrame::toCanBusFrame()
{
    QFETCH(Frame, in);
    QFETCH(bool, extended);
    QFETCH(bool, remote);

    const QCanBusFrame out = in.toCanBusFrame();
    QVERIFY(out.isValid());
    QCOMPARE(out.frameId(), in.id());
    QCOMPARE(out.hasExtendedFrameFormat(), extended);
    QCOMPARE(out.frameType() == QCanBusFrame::RemoteRequestFrame, remote);
    // A remote request carries no data, so it is compared just by the round trip below.
    if (!remote)
        QCOMPARE(out.payload(), in.payload());

    Frame back;
    QVERIFY(Frame::fromCanBusFrame(out, back));
    QCOMPARE(back, in);
}

QTEST_GUILESS_MAIN(TestFrame)
#include "tst_frame.moc"
