/*
 * Checks the register-pair and byte conversions in Util against exact bit patterns, and the way
 * durations print through QDebug. The conversion tests are data driven: Qt Test runs a _data slot
 * first, then the slot it is named after once per row, which fetches the columns by name. The
 * duration test needs no table and compares one whole line.
 */
#include "util/Conversions.h"
#include "util/DurationDebug.h"

#include <QTest>

#include <cmath>

using namespace std::chrono_literals;

class TestConversions : public QObject
{
    Q_OBJECT

private slots:
    void registerPairs_data()
    {
        QTest::addColumn<quint32>("low");
        QTest::addColumn<quint32>("high");
        QTest::addColumn<float>("asFloat");
        QTest::addColumn<qint32>("asInt32");
        QTest::addColumn<quint32>("asUInt32");
        QTest::newRow("one as float") << 0x0000u << 0x3F80u << 1.0f << qint32(0x3F800000) << 0x3F800000u;
        // The first argument gives bits 0 to 15 and the second bits 16 to 31, so swapping the
        // words of 1.0 yields 0x00003F80, a tiny subnormal float.
        QTest::newRow("words swapped") << 0x3F80u << 0x0000u << 2.2776e-41f << qint32(0x3F80) << 0x3F80u;
        QTest::newRow("all ones") << 0xFFFFu << 0xFFFFu << std::nanf("") << qint32(-1) << 4294967295u;
        // Only the lower 16 bits of each argument count: 0x10002 and 0xF0001 shrink to 0x0002 and
        // 0x0001, which join to 0x00010002.
        QTest::newRow("upper bits ignored") << 0x10002u << 0xF0001u << 9.18355e-41f << qint32(0x10002) << 0x10002u;
        QTest::newRow("negative float") << 0x0000u << 0xC120u << -10.0f << qint32(0xC1200000) << 0xC1200000u;
    }

    void registerPairs()
    {
        QFETCH(quint32, low);
        QFETCH(quint32, high);
        QFETCH(float, asFloat);
        QFETCH(qint32, asInt32);
        QFETCH(quint32, asUInt32);
        const float f = Util::registersToFloat(low, high);
        // NaN is unequal even to itself, so this row asks for the kind of value instead of
        // comparing.
        if (std::isnan(asFloat))
            QVERIFY(std::isnan(f));
        else
            QCOMPARE(f, asFloat);
        QCOMPARE(Util::registersToInt32(low, high), asInt32);
        QCOMPARE(Util::registersToUInt32(low, high), asUInt32);
    }

    void floatBytes_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QByteArray>("bytes");
        // The least significant byte comes first: 1.0 is 0x3F800000, hence 00 00 80 3f.
        QTest::newRow("one") << 1.0f << QByteArray::fromHex("0000803f");
        QTest::newRow("minus two") << -2.0f << QByteArray::fromHex("000000c0");
        QTest::newRow("zero") << 0.0f << QByteArray::fromHex("00000000");
    }

    void floatBytes()
    {
        QFETCH(float, value);
        QFETCH(QByteArray, bytes);
        const std::vector<quint8> result = Util::floatToBytes(value);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(result.data()), int(result.size())), bytes);
    }

    void durationPrinters()
    {
        QString text;
        // The quoted string at the end shows that the duration printers leave the stream's
        // automatic spaces and quotes switched on. An optional holding 0 ms must stay distinct
        // from an empty one.
        QDebug(&text) << "wait" << 1500ms << "then" << std::optional<std::chrono::milliseconds>(0ms)
                      << std::optional<std::chrono::milliseconds>() << QStringLiteral("quoted");
        QCOMPARE(text, QStringLiteral("wait 1500 ms then std::optional(0 ms) std::nullopt \"quoted\" "));
    }
};

QTEST_GUILESS_MAIN(TestConversions)
#include "tst_conversions.moc"
