/*
 * Pins down the table of Modbus register regions and the two pieces beneath it, the single region
 * and its timer. The table test builds a fresh IocRegions for each data row and compares one entry
 * with the row, so type, address, period and initial pending flags are checked together. The other
 * tests need no table and no link: they drive one region or timer by hand, with time points passed
 * in or start times set back instead of waiting.
 */
#include "env/dev/IocRegions.h"

#include <QRegularExpression>
#include <QTest>

using Env::Dev::IocRegion;
using Env::Dev::IocRegions;
using RegionTimer = Util::Timer<std::chrono::milliseconds>;

class TestIocRegions : public QObject
{
    Q_OBJECT

private slots:
    // The region table as the scheduler sees it right after construction, before any handler.
    void buildsTheTable_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<IocRegion::Kind>("kind");
        QTest::addColumn<QModbusDataUnit::RegisterType>("type");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("period");

        const auto ir = QModbusDataUnit::InputRegisters;
        const auto hr = QModbusDataUnit::HoldingRegisters;
        // The add calls number the rows themselves, so their order is the expected order of the
        // table. A region inserted in the middle shifts the position of all that follow.
        int row = 0;
        const auto add = [&row](const char *name, IocRegion::Kind kind, QModbusDataUnit::RegisterType type, int start,
                             int count, int period) {
            // The name serves twice, as the tag of the row and as the expected name of the region.
            QTest::newRow(name) << row++ << QString::fromLatin1(name) << kind << type << start << count << period;
        };
        add("Event/DI/Keyboard (input)", IocRegion::EventInput, ir, 0, 5, 50);
        add("LED (output)", IocRegion::Output, hr, 96, 6, 5000);
        add("Analog Input Values (input)", IocRegion::Input, ir, 80, 20, 100);
        add("Event Ack/DO (output)", IocRegion::Output, hr, 0, 3, 500);
        add("Analog Outputs (output)", IocRegion::Output, hr, 112, 2, 500);
        add("System control (input/output)", IocRegion::InputOutput, hr, 3, 5, 10000);
        add("Dig. Input Ctrl (output)", IocRegion::Output, hr, 16, 5, 10000);
        add("Dig. Input Threshold Level (output)", IocRegion::Output, hr, 32, 10, 10000);
        add("Anal. Input operation Control (output)", IocRegion::Output, hr, 64, 5, 5000);
        add("IO-Controller Meta Information", IocRegion::Input, ir, 150, 3, 150);
        add("Digital Input Impulse Counter", IocRegion::Input, ir, 16, 10, 100);
        add("Digital Input Impulse Frequency", IocRegion::Input, ir, 48, 10, 100);
    }

    void buildsTheTable()
    {
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(IocRegion::Kind, kind);
        QFETCH(QModbusDataUnit::RegisterType, type);
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(int, period);

        const IocRegions regions;
        // Catches an entry added to or dropped from the table, which the rows alone would not show
        // if it came at the end.
        QCOMPARE(int(regions.list().size()), IocRegions::regionCount);
        const IocRegion *region = regions.list().at(std::size_t(position));
        QCOMPARE(region->name(), name);
        QCOMPARE(region->kind(), kind);
        QCOMPARE(region->dataUnit().registerType(), type);
        QCOMPARE(region->dataUnit().startAddress(), start);
        QCOMPARE(int(region->dataUnit().valueCount()), count);
        QCOMPARE(region->period(), period);
        // The timer already runs after construction, with the period as its duration, so an output
        // region falls due without a separate start.
        QCOMPARE(region->timer().state(), RegionTimer::Running);
        QCOMPARE(region->timer().duration(), std::chrono::milliseconds(period));

        // Read regions are due at once and read 0xAA55 until then; outputs wait for their
        // period or a handler, and hold 0.
        QCOMPARE(region->refreshPending(), kind == IocRegion::Input || kind == IocRegion::InputOutput);
        // The two flags exclude each other: row 0, the event region, expects only the update flag,
        // row 5, the input/output region, only the refresh flag, and output regions neither.
        QCOMPARE(region->updatePending(), kind == IocRegion::EventInput);
        // An input/output region starts with the preset too, although it is also written.
        // Comparing the whole vector checks the number of registers along with their content.
        const quint16 fill = kind == IocRegion::Output ? 0 : IocRegion::presetValue;
        QCOMPARE(region->dataUnit().values(), QVector<quint16>(count, fill));
    }

    void reachesRegionsByRole()
    {
        const IocRegions regions;
        // Comparing pointers shows that the accessor hands out the entry of the list itself, not a
        // copy, so a change made through one is seen through the other.
        QCOMPARE(regions.eventDiKeyboard(), regions.list().at(0));
        QCOMPARE(regions.systemControl()->name(), QStringLiteral("System control (input/output)"));
        QCOMPARE(regions.metaInformation()->name(), QStringLiteral("IO-Controller Meta Information"));
        QCOMPARE(regions.digitalInputImpulseFrequency(), regions.list().at(11));
    }

    void storesRegistersItHolds()
    {
        // Indexes count from the start of the region, not from the Modbus address: with two
        // registers from address 10, index 1 is register 11 and index 2 is already outside. The
        // registers start at 0, so storing 7 is a change.
        IocRegion region(IocRegion::Output, QStringLiteral("r"),
            QModbusDataUnit(QModbusDataUnit::HoldingRegisters, 10, 2), 100);
        QVERIFY(region.setValue(1, 7));
        QVERIFY(!region.setValue(1, 7)); // unchanged
        QVERIFY(!region.setValue(2, 7)); // beyond the region
        QVERIFY(!region.setValue(-1, 7));
        QCOMPARE(region.value(1), quint16(7));
        // Reading beyond the region gives 0 instead of failing, so a caller can't tell it from a
        // register that holds 0.
        QCOMPARE(region.value(2), quint16(0));
        QVERIFY(!region.updatePending()); // marking is the caller's choice
    }

    void timerRunsOutOnlyWhileRunning()
    {
        RegionTimer timer(std::chrono::milliseconds(50));
        const auto now = Util::Clock::now();
        QVERIFY(!timer.hasRunOut(now + std::chrono::hours(1))); // idle never runs out
        timer.start();
        // Times are taken relative to the timer's own start, which keeps the limit exact however
        // slow the machine is: 49 ms is too early, 50 ms is due.
        QVERIFY(!timer.hasRunOut(timer.startTime() + std::chrono::milliseconds(49)));
        QVERIFY(timer.hasRunOut(timer.startTime() + std::chrono::milliseconds(50)));
        // An expired timer stays quiet even an hour later; it has to be running to run out.
        timer.setState(RegionTimer::Expired);
        QVERIFY(!timer.hasRunOut(timer.startTime() + std::chrono::hours(1)));
    }

    void describesTheTimer_data()
    {
        // The state is a plain int so that a row can pass 7, which is none of the named states.
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("startedMsAgo");
        QTest::addColumn<QString>("pattern");

        // The remaining time is the duration less the time elapsed, 50 - 70 = -20 ms, and goes
        // negative once overdue. The pattern allows one millisecond more because the clock moves
        // on between setting the start time and formatting the text.
        QTest::newRow("ran out 20 ms ago")
            << 1 << 70 << R"(\{ Timer, state: running, duration: 50ms, ETA: -2[01]ms \})";
        QTest::newRow("expired") << 2 << 70 << R"(\{ Timer, state: expired, duration: 50ms, ETA: -2[01]ms \})";
        QTest::newRow("idle, time left") << 0 << 10 << R"(\{ Timer, state: idle, duration: 50ms, ETA: (40|39)ms \})";
        QTest::newRow("unknown state") << 7 << 0 << R"(\{ Timer, state: unknown!, duration: 50ms, ETA: (50|49)ms \})";
    }

    void describesTheTimer()
    {
        QFETCH(int, state);
        QFETCH(int, startedMsAgo);
        QFETCH(QString, pattern);

        RegionTimer timer(std::chrono::milliseconds(50));
        timer.setState(RegionTimer::State(state));
        timer.setStartTime(Util::Clock::now() - std::chrono::milliseconds(startedMsAgo));
        const QString text = timer.toString();
        // The anchors make the pattern cover the whole text, so extra output before or after it
        // fails too.
        QVERIFY2(QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$")).match(text).hasMatch(),
            qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestIocRegions)
#include "tst_iocregions.moc"
