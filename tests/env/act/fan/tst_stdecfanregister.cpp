/*
 * Checks the static functions and the region table of StdEcFanRegister against fixed values,
 * without a fan or a bus. Qt Test calls each slot ending in _data first and then runs the slot of
 * the same name once per row. Columns are fetched by name, so name and type in QFETCH must match
 * addColumn. Register words travel as int, which holds 0 to 65535, and are cast to quint16 at the
 * call.
 */
#include "env/act/fan/StdEcFanRegister.h"

#include <QTest>

using Env::Act::Fan::StdEcFanRegister;

class TestStdEcFanRegister : public QObject
{
    Q_OBJECT

private slots:
    // The rows the driver addresses by index, checked against the fan's register map.
    void regionTable()
    {
        const auto &table = StdEcFanRegister::regionTable();
        // RegionCount ties the enumerators to the rows. The table is addressed by enumerator, so a
        // row added or moved in one place alone would make an index reach the wrong region.
        QCOMPARE(int(table.size()), int(StdEcFanRegister::RegionCount));
        int registers = 0;
        int secrets = 0;
        for (const auto &row : table) {
            registers += row.count;
            secrets += row.secret ? 1 : 0;
        }
        // The total catches a changed length in a single row, and the count of secrets catches a
        // flag that was lost or set on a further row.
        QCOMPARE(registers, 70);
        QCOMPARE(secrets, 1);
        const auto &password = table.at(StdEcFanRegister::PasswordHold);
        QCOMPARE(password.name, QStringLiteral("STD password (hold)"));
        QVERIFY(password.secret);
        // 210000 ms is three and a half minutes; the 86400000 ms further down is one day.
        QCOMPARE(password.refreshMs, 210000);
        // Two regions share the address 0xD000 because input and holding registers have separate
        // address spaces.
        QCOMPARE(table.at(StdEcFanRegister::IdentIn).start, quint16(0xD000));
        QCOMPARE(table.at(StdEcFanRegister::ResetHold).start, quint16(0xD000));
        QCOMPARE(table.at(StdEcFanRegister::RemainingLifetimeIn).start, quint16(0x0032));
        QCOMPARE(table.at(StdEcFanRegister::Distribution2Hold).name, QStringLiteral("Modulation level distribution_2"));
        QCOMPARE(table.at(StdEcFanRegister::DistributionCrcHold).refreshMs, 86400000);
    }

    // The rows sit at or near the edges of the motor type ranges. Family 4 is the result for types
    // that fall in no other range: below 1000, from 7000 up, and also 2999, which lies between
    // types of families 1 and 0. Family numbers do not rise with the motor type.
    void protocolFamily_data()
    {
        QTest::addColumn<int>("motorType");
        QTest::addColumn<int>("family");
        QTest::newRow("0") << 0 << 4;
        QTest::newRow("999") << 999 << 4;
        QTest::newRow("1000") << 1000 << 1;
        QTest::newRow("2999") << 2999 << 4;
        QTest::newRow("3001") << 3001 << 0;
        QTest::newRow("5000") << 5000 << 2;
        QTest::newRow("6999") << 6999 << 3;
        QTest::newRow("7000") << 7000 << 4;
        QTest::newRow("65535") << 65535 << 4;
    }

    void protocolFamily()
    {
        QFETCH(int, motorType);
        QFETCH(int, family);
        QCOMPARE(int(StdEcFanRegister::protocolFamilyOf(quint16(motorType))), family);
    }

    void serialTexts_data()
    {
        QTest::addColumn<bool>("alternative");
        QTest::addColumn<int>("d1a2");
        QTest::addColumn<int>("d1a3");
        QTest::addColumn<int>("d1a4");
        QTest::addColumn<QString>("text");
        // The third word comes first, each byte as two decimal digits: 0x1507 gives 21 and 07.
        // Then follow a fixed 00, the characters of the second word (AB) and those of the first
        // (C, and ? for the unprintable zero byte).
        QTest::newRow("date and letters") << false << 0x4300 << 0x4142 << 0x1507 << "210700ABC?";
        QTest::newRow("single digits padded") << false << 0x3031 << 0x3233 << 0x0102 << "0102002301";
        // All words zero give an empty text instead of zeros and question marks.
        QTest::newRow("no serial number") << false << 0 << 0 << 0 << "";
        // The first two words form one 32-bit number, 1 * 65536 + 1 = 65537, and the third is
        // padded to three digits. The next row needs an unsigned 32-bit value and shows that a
        // longer third part is not cut.
        QTest::newRow("alternative") << true << 1 << 1 << 7 << "65537/007";
        QTest::newRow("alternative, wide") << true << 0xFFFF << 0xFFFF << 1234 << "4294967295/1234";
    }

    void serialTexts()
    {
        QFETCH(bool, alternative);
        QFETCH(int, d1a2);
        QFETCH(int, d1a3);
        QFETCH(int, d1a4);
        QFETCH(QString, text);
        // Both functions must keep the same signature, or the conditional expression has no common
        // pointer type.
        const auto convert = alternative ? &StdEcFanRegister::altSerialText : &StdEcFanRegister::serialText;
        QCOMPARE(convert(quint16(d1a2), quint16(d1a3), quint16(d1a4)), text);
    }

    void distributionCrc_data()
    {
        QTest::addColumn<QVector<quint16>>("counters");
        QTest::addColumn<int>("crc");
        QTest::newRow("first counter 1") << QVector<quint16> { 1, 0, 0, 0, 0, 0, 0, 0 } << 0x607F;
        // Empty input must give 0xFFFF, not 0.
        QTest::newRow("no bytes") << QVector<quint16> {} << 0xFFFF;
    }

    void distributionCrc()
    {
        QFETCH(QVector<quint16>, counters);
        QFETCH(int, crc);
        QCOMPARE(int(StdEcFanRegister::distributionCrc(counters)), crc);
    }

    void registerEncodings_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("encoded");
        // Speed is a fraction of full scale, with 1.0 as 64000. Negative values are clamped to 0,
        // since a plain cast to an unsigned register could turn them into a high speed.
        QTest::newRow("speed 0.5") << "speed" << 0.5 << 32000;
        QTest::newRow("speed 1.0") << "speed" << 1.0 << 64000;
        QTest::newRow("speed negative") << "speed" << -0.2 << 0;
        // The delay counts steps of 100 ms and is rounded to the nearest: 1.49 steps give 1, 1.5
        // give 2.
        QTest::newRow("fail-safe 149 ms") << "delay" << 149.0 << 1;
        QTest::newRow("fail-safe 150 ms") << "delay" << 150.0 << 2;
        QTest::newRow("fail-safe 10 s") << "delay" << 10000.0 << 100;
        // The ramp counts steps of 2500 ms and is cut off, not rounded: 4999 ms is just under two
        // steps and gives 1.
        QTest::newRow("ramp 4999 ms") << "ramp" << 4999.0 << 1;
        QTest::newRow("ramp 5000 ms") << "ramp" << 5000.0 << 2;
        QTest::newRow("ramp 12.5 s") << "ramp" << 12500.0 << 5;
    }

    void registerEncodings()
    {
        QFETCH(QString, what);
        QFETCH(double, value);
        QFETCH(int, encoded);
        // Evaluated for speed rows too, where the result is unused. The time rows hold whole
        // milliseconds, so the conversion loses nothing.
        const auto ms = std::chrono::milliseconds(qint64(value));
        // A text other than speed or delay ends in the ramp branch, so a new kind of row needs its
        // own branch here.
        if (what == QLatin1String("speed"))
            QCOMPARE(int(StdEcFanRegister::speedToRegister(float(value))), encoded);
        else if (what == QLatin1String("delay"))
            QCOMPARE(int(StdEcFanRegister::failSafeDelayToRegister(ms)), encoded);
        else
            QCOMPARE(int(StdEcFanRegister::rampTimeToRegister(ms)), encoded);
    }

    void statusBits_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("warnings");
        // 0x3FFF is warnings 0 to 13. Family 1 reports three of these, and families 3 and 4 none.
        QTest::newRow("family 0") << 0 << 0x3FFF;
        QTest::newRow("family 1") << 1 << ((1 << 2) | (1 << 7) | (1 << 13));
        QTest::newRow("family 2") << 2 << 0x3FFF;
        QTest::newRow("family 3") << 3 << 0;
        QTest::newRow("family 4") << 4 << 0;
    }

    // Every source bit set: alarm 12 and warning 14 have none.
    void statusBits()
    {
        QFETCH(int, family);
        QFETCH(int, warnings);
        QCOMPARE(int(StdEcFanRegister::alarmsFromStatus(0xFFFF)), 0x0FFF);
        QCOMPARE(int(StdEcFanRegister::warningsFor(0xFFFF, quint16(family))), warnings);
        // Word bit 1 has no alarm, so a status word with just this bit must read as no alarm.
        QCOMPARE(int(StdEcFanRegister::alarmsFromStatus(0x0002)), 0);
    }

    // With every bit set, two swapped bits would go unnoticed; one word bit per row reveals them.
    void warningBits_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("wordBit");
        QTest::addColumn<int>("warningBit"); // -1: the word bit is ignored
        // Families 0 and 2: word bits 0 to 7 are warnings 0 to 7, 9 to 12 are 8 to 11, 14 and 15 are 12
        // and 13; word bits 8 and 13 and warning 14 have no partner.
        const int wideFamily[16] = { 0, 1, 2, 3, 4, 5, 6, 7, -1, 8, 9, 10, 11, -1, 12, 13 };
        for (const int family : { 0, 2 }) {
            for (int wordBit = 0; wordBit < 16; ++wordBit)
                QTest::addRow("family %d word bit %d", family, wordBit) << family << wordBit << wideFamily[wordBit];
        }
        // Family 1 knows word bits 2, 7 and 15 only.
        for (int wordBit = 0; wordBit < 16; ++wordBit) {
            // The partners are the same as in the wide families, for example word bit 15 to
            // warning 13; the other word bits are dropped.
            const int warningBit = wordBit == 2 ? 2 : wordBit == 7 ? 7 : wordBit == 15 ? 13 : -1;
            QTest::addRow("family 1 word bit %d", wordBit) << 1 << wordBit << warningBit;
        }
        // One bit will do here, as statusBits already expects 0 from these families for a full
        // word.
        for (const int family : { 3, 4 })
            QTest::addRow("family %d word bit 0", family) << family << 0 << -1;
    }

    // Each bit of a fan's warning word alone sets its warning bit, and no other.
    void warningBits()
    {
        QFETCH(int, family);
        QFETCH(int, wordBit);
        QFETCH(int, warningBit);
        // The -1 must be sorted out before the shift, because shifting by a negative count is
        // undefined. Warning bit 13 gives 0x2000.
        const int expected = warningBit < 0 ? 0 : 1 << warningBit;
        QCOMPARE(int(StdEcFanRegister::warningsFor(quint16(1U << wordBit), quint16(family))), expected);
    }

    // There is no family column, since alarmsFromStatus takes the status word alone. Of the 16
    // rows, 12 expect an alarm and 4 expect 0; word bit 9, for example, becomes alarm 6, or
    // 0x0040.
    void alarmBits_data()
    {
        QTest::addColumn<int>("wordBit");
        QTest::addColumn<int>("alarmBit"); // -1: the word bit is ignored
        // The fan's status word: bits 0, 2, 3, 5, 6, 7 and 9 are alarms 0 to 6, bits 11 to 15 alarms
        // 7 to 11; bits 1, 4, 8 and 10 and alarm 12 have no partner.
        const int alarmOfWordBit[16] = { 0, -1, 1, 2, -1, 3, 4, 5, -1, 6, -1, 7, 8, 9, 10, 11 };
        for (int wordBit = 0; wordBit < 16; ++wordBit)
            QTest::addRow("word bit %d", wordBit) << wordBit << alarmOfWordBit[wordBit];
    }

    // Each bit of a fan's status word alone sets its alarm bit, and no other.
    void alarmBits()
    {
        QFETCH(int, wordBit);
        QFETCH(int, alarmBit);
        const int expected = alarmBit < 0 ? 0 : 1 << alarmBit;
        QCOMPARE(int(StdEcFanRegister::alarmsFromStatus(quint16(1U << wordBit))), expected);
    }

    // The answer depends on source and family together: source 2 is allowed in family 0 but
    // refused in family 1. Source 5 is refused even in family 0, which accepts 2 and 3.
    void speedSetpointSource_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("2 in family 0") << 2 << 0 << true;
        QTest::newRow("3 in family 0") << 3 << 0 << true;
        QTest::newRow("2 in family 1") << 2 << 1 << false;
        QTest::newRow("1 in family 4") << 1 << 4 << true;
        QTest::newRow("5 in family 0") << 5 << 0 << false;
    }

    void speedSetpointSource()
    {
        QFETCH(int, source);
        QFETCH(int, family);
        QFETCH(bool, allowed);
        QCOMPARE(StdEcFanRegister::isSpeedSetpointSourceAllowed(quint16(source), quint16(family)), allowed);
    }

    // The numbers follow no formula, so each family has its row. Chained with protocolFamilyOf,
    // motor type 3001 gives family 0 and thus vendor 3, while a type outside the known ranges
    // gives family 4 and vendor 0.
    void vendorIds_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("vendor");
        QTest::newRow("0") << 0 << 3;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 5;
        QTest::newRow("3") << 3 << 6;
        QTest::newRow("4") << 4 << 0;
    }

    void vendorIds()
    {
        QFETCH(int, family);
        QFETCH(int, vendor);
        QCOMPARE(int(StdEcFanRegister::vendorIdFromProtocolFamily(quint16(family))), vendor);
    }
};

// Supplies main() with a QCoreApplication, so the test runs without a display. The moc include
// after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestStdEcFanRegister)
#include "tst_stdecfanregister.moc"
