/*
 * An interval state compares one measured value with max, min and hysteresis, converting units
 * where it can, and answers through eight predicates. The tests build a unit tree whose data
 * points get the units of a row, write the four contents and compare the predicates as a string of
 * digits. A kind name selects both the data points and the state class, so inputsOf() and
 * Rig::makeState() have to agree on it. A second test counts the change signals of a state.
 */
#include "data/tree/Paths.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "heatx/monitor/HumidityMonitorIntervalState.h"
#include "heatx/monitor/PressMonitorIntervalState.h"
#include "heatx/monitor/SpreadTempMonitorIntervalState.h"
#include "heatx/monitor/TempMonitorIntervalState.h"
#include "support/UnitTree.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

using namespace Data::Tree;
using Data::Evt::EventClass;
using HeatX::Monitor::MonitorState;
using U = Data::Tree::UnitType;

namespace {

// Written as no content.
constexpr double noContent = std::numeric_limits<double>::infinity();
// NaN is itself a content to be tested, and it could not serve as the marker for no content
// either: write() finds the marker with ==, and NaN compares unequal even to itself.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The data points of one kind of interval state: limits and hysteresis on a monitor node, the
// value on a node of the heat-exchanger model.
struct Inputs
{
    // All three are looked up on limitsNode. The order max, min, hyst, value is the one in which
    // the tables list units and contents.
    ParamClass::Id max, min, hyst;
    PurePath limitsNode;
    ParamClass::Id value;
    PurePath valueNode;
};

// Any name other than the three tested for falls through to the spread, just as in
// Rig::makeState().
Inputs inputsOf(const QString &kind)
{
    namespace P = Paths;
    if (kind == QLatin1String("humidity"))
        return { ParamClass::MonitorAmbientHumidityMax, ParamClass::MonitorAmbientHumidityMin,
            ParamClass::MonitorAmbientHumidityHyst, P::motorManagementFeaturesMonitorsForAmbientHumidity(),
            ParamClass::HumidityValue, P::heatExchangerAmbientHumidity() };
    if (kind == QLatin1String("temp"))
        return { ParamClass::MonitorInletTempMax, ParamClass::MonitorInletTempMin, ParamClass::MonitorInletTempHyst,
            P::motorManagementFeaturesMonitorsForCoilForInletTemp(0), ParamClass::TempValue,
            P::heatExchangerCoilsCoilInletTemp(0) };
    if (kind == QLatin1String("press"))
        return { ParamClass::MonitorBrinePressMax, ParamClass::MonitorBrinePressMin, ParamClass::MonitorBrinePressHyst,
            P::motorManagementFeaturesMonitorsForCoilForBrinePress(0), ParamClass::PressValue,
            P::heatExchangerCoilsCoilBrinePress(0) };
    // The spread is measured by a relative temperature class, unlike the "temp" kind, which
    // decides the units that its rows may use.
    return { ParamClass::MonitorSpreadInletTempOutletTempMax, ParamClass::MonitorSpreadInletTempOutletTempMin,
        ParamClass::MonitorSpreadInletTempOutletTempHyst,
        P::motorManagementFeaturesMonitorsForCoilForSpreadInletTempOutletTemp(0), ParamClass::RelTempValue,
        P::heatExchangerCoilsCoilSpreadInletTempOutletTemp(0) };
}

// The eight predicates as 0/1 digits: above, below, at or below max, at or above min, at or
// below max - hyst, at or above min + hyst, invalid, valid.
QString answers(const MonitorState &state)
{
    // For limits 80 / 20 / 5 and the value 80 the result is "00110101": inside both limits, above
    // 80 - 5 = 75, at or above 20 + 5 = 25, and valid.
    QString digits;
    for (bool answer : { state.isAboveInterval(), state.isBelowInterval(), state.isAtOrBelowMax(),
             state.isAtOrAboveMin(), state.isAtOrBelowMaxMinusHyst(), state.isAtOrAboveMinPlusHyst(),
             state.isValueInvalid(), state.isValueValid() })
        digits += answer ? QLatin1Char('1') : QLatin1Char('0');
    return digits;
}

// The unit tree with the kind's data points, their units set and their limits opened wide, and
// the interval state on them.
class Rig
{
public:
    // The callback for the tree reads m_inputs, so m_inputs has to be declared before m_tree:
    // members are initialised in the order of their declaration. The public pointers start out
    // null and are filled in the body, once the tree exists.
    Rig(const QString &kind, const QList<int> &units)
        : m_inputs(inputsOf(kind))
        , m_tree([&](const TestSupport::DataTreeFixture &fixture) {
            const int classes[] = { m_inputs.max, m_inputs.min, m_inputs.hyst, m_inputs.value };
            for (int i = 0; i < 4; ++i) {
                // The wide range lets contents such as 212 be written, which makes the predicates
                // the subject of the test and not the limits of the parameter classes.
                fixture.setFloat64Limits(classes[i], -1000, 1000);
                // QList::value() gives 0 for an index past the end, so a row may list fewer than
                // four units. { U::Psig } changes only max, and an empty list changes nothing.
                if (units.value(i) != 0)
                    fixture.setFloat64Unit(classes[i], units.value(i));
            }
        })
    {
        max = m_tree.point<Float64Param>(m_inputs.limitsNode, m_inputs.max);
        min = m_tree.point<Float64Param>(m_inputs.limitsNode, m_inputs.min);
        hyst = m_tree.point<Float64Param>(m_inputs.limitsNode, m_inputs.hyst);
        value = m_tree.point<Float64ProcessData>(m_inputs.valueNode, m_inputs.value);
        m_kind = kind;
    }

    // The state shares the four points with the rig, so later writes through the rig reach it.
    std::unique_ptr<MonitorState> makeState() const
    {
        using namespace HeatX::Monitor;
        // The inlet event ids serve for all kinds, since the predicates do not depend on them;
        // they are only checked for being handed back.
        const auto high = EventClass::MonitorInletTempHigh;
        const auto low = EventClass::MonitorInletTempLow;
        const auto unavailable = EventClass::MonitorInletTempUnavailable;
        if (m_kind == QLatin1String("humidity"))
            return std::make_unique<HumidityMonitorIntervalState>(max, min, hyst, value, high, low, unavailable);
        if (m_kind == QLatin1String("temp"))
            return std::make_unique<TempMonitorIntervalState>(max, min, hyst, value, high, low, unavailable);
        if (m_kind == QLatin1String("press"))
            return std::make_unique<PressMonitorIntervalState>(max, min, hyst, value, high, low, unavailable);
        return std::make_unique<SpreadTempMonitorIntervalState>(max, min, hyst, value, high, low, unavailable);
    }

    std::shared_ptr<Float64Param> max, min, hyst;
    std::shared_ptr<Float64ProcessData> value;

private:
    Inputs m_inputs;
    TestSupport::UnitTree m_tree;
    QString m_kind;
};

// Serves parameters and process data alike and returns false when the point refuses the content,
// so that calls can be chained in one QVERIFY.
template<typename Point>
bool write(const std::shared_ptr<Point> &point, double content)
{
    const auto written = content == noContent ? point->setContent(std::nullopt) : point->setContent(content);
    return written == DataPointError::None;
}

} // namespace

class TestMonitorIntervalStates : public QObject
{
    Q_OBJECT

private slots:
    void predicates_data()
    {
        QTest::addColumn<QString>("kind");
        // Units of max, min, hyst and value; 0 keeps the class's own.
        QTest::addColumn<QList<int>>("units");
        // Four numbers in the order max, min, hyst, value; noContent among them empties the point.
        QTest::addColumn<QList<double>>("contents");
        QTest::addColumn<QString>("expected");

        const QList<int> own;
        // The three limits shared by the humidity rows; each row appends its value as the fourth
        // number.
        const QList<double> humidity { 80, 20, 5 };
        const auto row = [](const char *name, const QString &kind, const QList<int> &units,
                             const QList<double> &contents, const char *expected) {
            QTest::newRow(name) << kind << units << contents << QString::fromLatin1(expected);
        };
        // Humidity 80 / 20 / 5 %.
        row("at the max", "humidity", own, humidity + QList<double> { 80 }, "00110101");
        row("above the max", "humidity", own, humidity + QList<double> { 80.5 }, "10010101");
        // 80 - 5 = 75 counts as back, so the fifth digit turns to 1 here, while 75.1 in the next
        // row leaves it at 0.
        row("back by the hysteresis", "humidity", own, humidity + QList<double> { 75 }, "00111101");
        row("not yet back", "humidity", own, humidity + QList<double> { 75.1 }, "00110101");
        row("above min + hyst", "humidity", own, humidity + QList<double> { 25 }, "00111101");
        // 24.9 is above the min of 20 but below 20 + 5 = 25, so the fourth digit is 1 and the
        // sixth 0. This is the range in which a low alarm is held.
        row("at or above min, not by the hysteresis", "humidity", own, humidity + QList<double> { 24.9 }, "00111001");
        row("below the min", "humidity", own, humidity + QList<double> { 19.9 }, "01101001");
        // Without a value the state is neither above nor below, and the four "at" predicates all
        // answer yes. Only the last two digits tell this apart from a value well inside the
        // limits.
        row("no value", "humidity", own, humidity + QList<double> { noContent }, "00111110");
        row("value not a number", "humidity", own, humidity + QList<double> { notANumber }, "00111110");
        // A percentage cannot be had from psig, so the max counts as not set: 90 is not above it
        // and also meets the max - hyst predicate.
        row("max in a foreign unit is empty", "humidity", { U::Psig }, humidity + QList<double> { 90 }, "00111101");
        // With the hysteresis of 5 in force, 79 would be above 75 and the fifth digit 0. The 1
        // shows that the hysteresis was dropped, while the value itself stays valid.
        row("hyst in a foreign unit is empty", "humidity", { 0, 0, U::DegC }, humidity + QList<double> { 79 },
            "00111101");
        // 50 is above the max of 40 and below the min of 60, so both of the first digits are set.
        // The state does not choose a side; that is left to its user.
        row("limits crossed over", "humidity", own, { 40, 60, 5, 50 }, "11000001");
        // Temperatures in degrees Celsius, Fahrenheit converted.
        row("212 F is 100 C", "temp", { U::DegF }, { 212, 0, 1, 100 }, "00110101");
        row("above 212 F", "temp", { U::DegF }, { 212, 0, 1, 100.01 }, "10010101");
        // A temperature difference converts by the factor 5/9 without the offset of 32: 9 becomes
        // 5 K, and 30 - 5 = 25 is the return point. 25.01 in the next row just misses it.
        row("9 delta F is 5 K", "temp", { 0, 0, U::DeltaDegF }, { 30, 0, 9, 25 }, "00111101");
        row("within 9 delta F", "temp", { 0, 0, U::DeltaDegF }, { 30, 0, 9, 25.01 }, "00110101");
        // A hysteresis is a difference, so the absolute unit is not converted and counts as empty.
        // With 5 K the value 29 would lie above 25 and give 0 in the fifth digit.
        row("hysteresis in F is empty", "temp", { 0, 0, U::DegF }, { 30, 0, 9, 29 }, "00111101");
        // Pressures in bar, psig converted: 14.5 psig is 0.99974 bar.
        row("14.5 psig below 0.9998 bar", "press", { 0, 0, 0, U::Psig }, { 0.9998, 0, 0.1, 14.5 }, "00110101");
        // The two limits enclose the converted value, 0.9997 < 0.99974 < 0.9998, so a conversion
        // factor off by one part in ten thousand would flip one of the rows.
        row("14.5 psig above 0.9997 bar", "press", { 0, 0, 0, U::Psig }, { 0.9997, 0, 0.1, 14.5 }, "10010101");
        row("pressure in C is no value", "press", { 0, 0, 0, U::DegC }, { 6, 0, 0.1, 3 }, "00111110");
        // Spreads are differences: an absolute temperature unit gives no value.
        row("spread in delta F", "spread", { 0, 0, 0, U::DeltaDegF }, { 5, 0, 1, 9 }, "00110101");
        // 9 delta F is exactly the max of 5 K and still inside, whereas 9.1 delta F is about 5.06
        // K and above it.
        row("spread above in delta F", "spread", { 0, 0, 0, U::DeltaDegF }, { 5, 0, 1, 9.1 }, "10010101");
        row("spread in C is no value", "spread", { 0, 0, 0, U::DegC }, { 5, 0, 1, 3 }, "00111110");
    }

    void predicates()
    {
        QFETCH(QString, kind);
        QFETCH(QList<int>, units);
        QFETCH(QList<double>, contents);
        QFETCH(QString, expected);

        Rig rig(kind, units);
        QVERIFY(rig.max && rig.min && rig.hyst && rig.value);
        QVERIFY(write(rig.max, contents[0]) && write(rig.min, contents[1]) && write(rig.hyst, contents[2]));
        QVERIFY(write(rig.value, contents[3]));

        // Read at construction, and kept current afterwards.
        const auto state = rig.makeState();
        QCOMPARE(answers(*state), expected);
        // The detour over 0 makes the following write a real change, so the state has to take the
        // row's value in again through its change handling and arrive at the same answers.
        QVERIFY(write(rig.value, 0));
        QVERIFY(write(rig.value, contents[3]));
        QCOMPARE(answers(*state), expected);
        // The state reports the node of its limits, not that of the measured value. The point
        // holds its node weakly, hence the lock().
        QCOMPARE(state->node(), rig.max->node().lock());
    }

    // One stateChanged per change of any of the four data points, also when the kept number stays
    // (a value in a unit the state does not take).
    void everyChangeIsAnnounced()
    {
        Rig rig(QStringLiteral("press"), { 0, 0, 0, U::DegC });
        const auto state = rig.makeState();
        // The spy is attached after construction, so only signals caused by the writes below are
        // counted.
        QSignalSpy changed(state.get(), &MonitorState::stateChanged);
        QVERIFY(write(rig.max, 7) && write(rig.min, 1) && write(rig.hyst, 0.5));
        QCOMPARE(changed.count(), 3);
        // Neither 2 nor 3 gives the state a usable pressure in this unit, yet both changes are
        // announced, which takes the count from 3 to 5. Listeners must therefore not assume that
        // the answers differ after a signal.
        QVERIFY(write(rig.value, 2) && write(rig.value, 3));
        QCOMPARE(changed.count(), 5);
        QVERIFY(state->isValueInvalid());
        QCOMPARE(state->highEventId(), EventClass::MonitorInletTempHigh);
        QCOMPARE(state->unavailableEventId(), EventClass::MonitorInletTempUnavailable);
    }
};

QTEST_GUILESS_MAIN(TestMonitorIntervalStates)
#include "tst_monitorintervalstates.moc"
