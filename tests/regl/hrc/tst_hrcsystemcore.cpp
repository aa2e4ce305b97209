/*
 * Drives the temperature alarm of one coil through its states and checks the state together with
 * the data points published for it. load() builds an HrcRig with the wanted limits, times and
 * schema changes; step() then writes an inlet temperature and runs the flow control once. load()
 * must come first, because the helpers dereference m_rig, and cleanup() drops the rig so that no
 * alarm state reaches the next case. reach() brings the alarm to a starting state, and
 * verifyOutputs() compares the flags with wherever it ended.
 */
#include "data/tree/UnitType.h"
#include "regl/hrc/HrcSystemCore.h"
#include "support/ManualClock.h"
#include "util/OptionalConversions.h"

#include "HrcRig.h"

#include <chrono>
#include <limits>

using namespace std::chrono_literals;
using Data::Tree::BoolProcessData;
using Data::Tree::Float64Param;
using Data::Tree::Int64Param;
using Data::Tree::Int64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Regl::HrcSystemCore;

namespace {

using Temp = std::optional<double>;

} // namespace

// The supervision of coil 0, stepped through flow control: enabled, requested, maximum 45 °C,
// stop hysteresis 3 K, alarm delay 10 s, stop time 20 s unless a case says otherwise.
class TestHrcSystemCore : public QObject
{
    Q_OBJECT

    std::unique_ptr<HrcRig> m_rig;

    // Both times are in seconds. A limit whose default the schema withholds is not written below,
    // so it stays without a value; a limit with only its unit changed still gets its number, now
    // in the wrong unit.
    void load(const QStringList &schema = {}, qint64 startDelay = 10, qint64 stopTime = 20)
    {
        m_rig = std::make_unique<HrcRig>(1, schema);
        m_rig->enable();
        m_rig->setRequest(true);
        if (!schema.contains(HrcRig::withoutDefault(ParamClass::HrcSystemAlarmTempMax)))
            HrcRig::set(param<Float64Param>(ParamClass::HrcSystemAlarmTempMax), 45.0);
        if (!schema.contains(HrcRig::withoutDefault(ParamClass::HrcSystemAlarmStopTempHyst)))
            HrcRig::set(param<Float64Param>(ParamClass::HrcSystemAlarmStopTempHyst), 3.0);
        HrcRig::set(param<Int64Param>(ParamClass::HrcSystemAlarmStartTime), startDelay);
        HrcRig::set(param<Int64Param>(ParamClass::HrcSystemAlarmStopTime), stopTime);
    }
    template<typename T>
    std::shared_ptr<T> param(ParamClass::Id id) const
    {
        return m_rig->system<T>(id);
    }
    HrcSystemCore &system() const { return m_rig->core().system(); }
    // An empty temp clears the inlet's content, which plays a lost sensor. The value is set first
    // so that the process() run sees it.
    void step(Temp temp) const
    {
        m_rig->inletTemp()->setContent(temp);
        m_rig->flowControl->process();
    }
    // The published flags agree with the state.
    void verifyOutputs() const
    {
        // StartDelay sets neither flag, Active only the first, StopDelay both, as the alarm still
        // counts while its stop time runs. Comparing with an optional also fails a point that
        // holds no value.
        const auto state = system().alarmState();
        QCOMPARE(param<BoolProcessData>(ParamClass::HrcSystemAlarmTempMaxActive)->content(),
            std::optional(state == HrcSystemCore::Active || state == HrcSystemCore::StopDelay));
        QCOMPARE(param<BoolProcessData>(ParamClass::HrcSystemAlarmStopTimeActive)->content(),
            std::optional(state == HrcSystemCore::StopDelay));
    }
    std::optional<qint64> stopTimeRemaining() const
    {
        return param<Int64ProcessData>(ParamClass::HrcSystemAlarmStopTimeRemaining)->content();
    }
    // From Normal (40 °C) to the state through its usual road.
    void reach(HrcSystemCore::AlarmState state) const
    {
        // Active and StopDelay need a start delay of 0, otherwise 46 °C stops at StartDelay, which
        // in turn needs one above 0. The alarm starts to end below 45 - 3 = 42 °C, hence 41.5; a
        // stop time of 0 would skip StopDelay.
        step(40.0);
        if (state != HrcSystemCore::Normal)
            step(46.0);
        if (state == HrcSystemCore::StopDelay)
            step(41.5);
        QCOMPARE(system().alarmState(), state);
    }

private slots:
    void cleanup() { m_rig.reset(); }

    void alarmRunsItsDelays()
    {
        TestSupport::ManualClock clock;
        load();
        QCOMPARE(param<BoolProcessData>(ParamClass::HrcSystemMonitorActive)->content(), std::optional(false));
        step(46.0);
        QCOMPARE(system().alarmState(), HrcSystemCore::StartDelay);
        verifyOutputs();
        // No step() follows, so the elapsed delay itself has to raise the alarm. The QTRY macro
        // runs the event loop for up to 2 s of real time, which lets timer events arrive.
        clock.advance(10s);
        QTRY_COMPARE_WITH_TIMEOUT(system().alarmState(), HrcSystemCore::Active, 2000);
        verifyOutputs();
        QVERIFY(system().alarmTempMaxActive());

        step(41.5);
        QCOMPARE(system().alarmState(), HrcSystemCore::StopDelay);
        verifyOutputs();
        clock.advance(5s);
        QTRY_COMPARE_WITH_TIMEOUT(stopTimeRemaining(), std::optional<qint64>(15), 2000);
        clock.advance(15s);
        QTRY_COMPARE_WITH_TIMEOUT(system().alarmState(), HrcSystemCore::Normal, 2000);
        verifyOutputs();
        // Back in Normal the point has no value, not 0.
        QCOMPARE(stopTimeRemaining(), std::nullopt);
    }

    // Strict comparisons; a zero delay or stop time acts in the same step; a lost input clears.
    void transitions_data()
    {
        // The states travel as int and are cast back in transitions(). Each row's start delay must
        // let reach() arrive at "from": 0 for Active and StopDelay, 10 for StartDelay.
        QTest::addColumn<int>("from");
        QTest::addColumn<qint64>("startDelay");
        QTest::addColumn<qint64>("stopTime");
        QTest::addColumn<Temp>("temp");
        QTest::addColumn<int>("expected");
        const int normal = HrcSystemCore::Normal;
        const int startDelay = HrcSystemCore::StartDelay;
        const int active = HrcSystemCore::Active;
        const int stopDelay = HrcSystemCore::StopDelay;
        QTest::newRow("45 in Normal stays") << normal << qint64(10) << qint64(20) << Temp(45.0) << normal;
        QTest::newRow("46 with delay 0") << normal << qint64(0) << qint64(20) << Temp(46.0) << active;
        // Falling back from StartDelay ignores the hysteresis: 45 < 45 is false and stays, 44.9
        // already ends it.
        QTest::newRow("45 in StartDelay stays") << startDelay << qint64(10) << qint64(20) << Temp(45.0) << startDelay;
        QTest::newRow("44.9 in StartDelay") << startDelay << qint64(10) << qint64(20) << Temp(44.9) << normal;
        // The alarm ends below 45 - 3 = 42, and 42 < 42 is false.
        QTest::newRow("42 in Active stays") << active << qint64(0) << qint64(20) << Temp(42.0) << active;
        QTest::newRow("41.5 with stop time 0") << active << qint64(0) << qint64(0) << Temp(41.5) << normal;
        // The stop delay is abandoned above 42, not above 45: 42 keeps it running, while 43
        // returns to Active although it is under the maximum.
        QTest::newRow("42 in StopDelay stays") << stopDelay << qint64(0) << qint64(20) << Temp(42.0) << stopDelay;
        QTest::newRow("43 in StopDelay") << stopDelay << qint64(0) << qint64(20) << Temp(43.0) << active;
        QTest::newRow("no temperature in Active") << active << qint64(0) << qint64(20) << Temp() << normal;
        // Ordered comparisons with NaN are false, so limit checks alone would leave the state
        // unchanged; NaN has to act like a missing temperature.
        QTest::newRow("NaN in StopDelay")
            << stopDelay << qint64(0) << qint64(20) << Temp(std::numeric_limits<double>::quiet_NaN()) << normal;
    }
    void transitions()
    {
        QFETCH(int, from);
        QFETCH(qint64, startDelay);
        QFETCH(qint64, stopTime);
        QFETCH(Temp, temp);
        QFETCH(int, expected);
        const int stopDelay = HrcSystemCore::StopDelay;
        load({}, startDelay, stopTime);
        reach(HrcSystemCore::AlarmState(from));
        step(temp);
        QCOMPARE(int(system().alarmState()), expected);
        verifyOutputs();
        // Leaving the stop delay clears its remaining time.
        if (from == stopDelay && expected != stopDelay)
            QCOMPARE(stopTimeRemaining(), std::nullopt);
    }

    // Losing the enable or the request clears the alarm at once, without waiting for a step.
    void lostInputClears_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("request") << QStringLiteral("request");
        QTest::newRow("enable") << QStringLiteral("enable");
    }
    void lostInputClears()
    {
        QFETCH(QString, input);
        // A start delay of 0 lets reach() arrive at StopDelay without a clock, and the 20 s stop
        // time holds it there, so Normal afterwards comes from the lost input.
        load({}, 0, 20);
        reach(HrcSystemCore::StopDelay);
        if (input == QLatin1String("request"))
            m_rig->setRequest(false);
        else
            m_rig->enable(false);
        QCOMPARE(system().alarmState(), HrcSystemCore::Normal);
        verifyOutputs();
    }

    // A maximum that is missing or no temperature clears the alarm; a missing or wrong hysteresis
    // is 0 K, so 44.9 °C ends the alarm; in °F the values are converted.
    void unitsAndMissingLimits_data()
    {
        QTest::addColumn<QStringList>("schema");
        QTest::addColumn<Temp>("temp");
        QTest::addColumn<int>("expected");
        QTest::newRow("no maximum") << QStringList { HrcRig::withoutDefault(ParamClass::HrcSystemAlarmTempMax) }
                                    << Temp(80.0) << int(HrcSystemCore::Normal);
        QTest::newRow("maximum in percent")
            << QStringList { HrcRig::inUnit(ParamClass::HrcSystemAlarmTempMax, UnitType::Percent) } << Temp(80.0)
            << int(HrcSystemCore::Normal);
        QTest::newRow("no hysteresis") << QStringList { HrcRig::withoutDefault(ParamClass::HrcSystemAlarmStopTempHyst) }
                                       << Temp(44.9) << int(HrcSystemCore::StopDelay);
        // load() still writes 3 here, but a value in °C is a temperature and not a difference, so
        // the threshold stays at 45.
        QTest::newRow("hysteresis in °C")
            << QStringList { HrcRig::inUnit(ParamClass::HrcSystemAlarmStopTempHyst, UnitType::DegC) } << Temp(44.9)
            << int(HrcSystemCore::StopDelay);
        QTest::newRow("hysteresis 3 K") << QStringList {} << Temp(44.9) << int(HrcSystemCore::Active);
        // 122 °F is 50 °C, above 45; 107 °F is about 41.7 °C, just below 42.
        QTest::newRow("inlet 122 °F") << QStringList { HrcRig::inUnit(ParamClass::TempValue, UnitType::DegF) }
                                      << Temp(122.0) << int(HrcSystemCore::Active);
        QTest::newRow("inlet 107 °F") << QStringList { HrcRig::inUnit(ParamClass::TempValue, UnitType::DegF) }
                                      << Temp(107.0) << int(HrcSystemCore::StopDelay);
    }
    void unitsAndMissingLimits()
    {
        QFETCH(QStringList, schema);
        QFETCH(Temp, temp);
        QFETCH(int, expected);
        load(schema, 0, 20);
        // Above the maximum first, in the inlet's unit (50 °C or 122 °F).
        const bool fahrenheit = m_rig->inletTemp()->unitTypeId() == UnitType::DegF;
        // With usable limits this raises the alarm at once. From Normal, 44.9 would simply stay
        // Normal and the hysteresis rows could not show their threshold.
        step(fahrenheit ? 122.0 : 50.0);
        step(temp);
        QCOMPARE(int(system().alarmState()), expected);
        verifyOutputs();
    }

    // The remaining stop time in its data point's unit, truncated: a stopped timer reports its
    // whole new duration.
    void remainingInMinutes_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<qint64>("published");
        // Whole minutes only: 119 / 60 gives 1 and 59 / 60 gives 0.
        QTest::newRow("120 s") << qint64(120) << qint64(2);
        QTest::newRow("119 s") << qint64(119) << qint64(1);
        QTest::newRow("59 s") << qint64(59) << qint64(0);
    }
    void remainingInMinutes()
    {
        QFETCH(qint64, seconds);
        QFETCH(qint64, published);
        load({ HrcRig::inUnit(ParamClass::HrcSystemAlarmStopTimeRemaining, UnitType::Minute, "param_int64_classes") });
        // No step() follows, so writing the stop time must by itself refresh the published value.
        HrcRig::set(param<Int64Param>(ParamClass::HrcSystemAlarmStopTime), seconds);
        QCOMPARE(param<Int64ProcessData>(ParamClass::HrcSystemAlarmStopTimeRemaining)->content(),
            std::optional(published));
    }
};

// Provides a QCoreApplication, whose event loop the QTRY checks need, without a GUI.
QTEST_GUILESS_MAIN(TestHrcSystemCore)
#include "tst_hrcsystemcore.moc"
