/*
 * Checks the interval states that compare a current, voltage or resistance with an upper and a
 * lower threshold, either fixed at construction or derived from limit parameters. A test writes
 * values and limits to the data points of one node and reads the six predicates of a state back as
 * a string of digits. The table tests do this twice: with a state that exists before the write and
 * must follow notifications, and with one created afterwards that must read the present contents.
 * Further tests count the emitted changes and give data points a unit that does not fit. Two test
 * classes are run one after the other by a main function of their own.
 */
#include "data/tree/Paths.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/io/interval/FixedCurrentIntervalState.h"
#include "env/io/interval/FixedResistanceIntervalState.h"
#include "env/io/interval/FixedVoltageIntervalState.h"
#include "env/io/interval/ParamCurrentIntervalState.h"
#include "env/io/interval/ParamResistanceIntervalState.h"
#include "env/io/interval/ParamVoltageIntervalState.h"
#include "support/UnitTree.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Env::Io;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;

namespace {

// The six predicates as a string: above, below, at-or-below-max, at-or-above-min,
// at-or-below-max-minus-hysteresis, at-or-above-min-plus-hysteresis; 1 for true.
QString predicates(const IntervalState &state)
{
    // The digits follow the order of the list below. With thresholds 22 and 2 mA, a value of 22.05
    // is above, not at or below the maximum, and clear of the lower side, giving "100101".
    QString text;
    for (bool value : { state.isAboveInterval(), state.isBelowInterval(), state.isAtOrBelowMax(),
             state.isAtOrAboveMin(), state.isAtOrBelowMaxMinusHyst(), state.isAtOrAboveMinPlusHyst() })
        text += value ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// The result for an empty or NaN value: neither outside the interval nor back inside it, so even
// the "at or below" and "at or above" predicates are false.
const QString allFalse = QStringLiteral("000000");

ParamClass::Id valueClass(const QString &quantity)
{
    if (quantity == QLatin1String("current"))
        return ParamClass::AnalogInputCurrent;
    if (quantity == QLatin1String("voltage"))
        return ParamClass::AnalogInputVoltage;
    // Any text other than "current" and "voltage" ends up here, so a misspelt quantity in a row
    // would be tested as resistance. The two factories below fall through in the same way.
    return ParamClass::AnalogInputResistance;
}

std::unique_ptr<IntervalState> fixedState(const QString &quantity, const std::shared_ptr<Data::Tree::Node> &node,
    double max, double min)
{
    // Maximum comes before minimum, and the high event id before the low one;
    // fixedEmitsOnEveryContentChanged confirms the order of 29 and 30.
    if (quantity == QLatin1String("current"))
        return std::make_unique<FixedCurrentIntervalState>(node, milliAmperes(max), milliAmperes(min), 29, 30);
    if (quantity == QLatin1String("voltage"))
        return std::make_unique<FixedVoltageIntervalState>(node, volts(max), volts(min), 33, 34);
    return std::make_unique<FixedResistanceIntervalState>(node, ohms(max), ohms(min), 31, 32);
}

// The ranges that the parametrised input states hand over.
std::unique_ptr<IntervalState> paramState(const QString &quantity, const std::shared_ptr<Data::Tree::Node> &node)
{
    // These two numbers are not the alarm thresholds. In the rows of paramPredicates the
    // thresholds follow the limit parameters: 20 and 4 mA give 22 and 2 mA.
    if (quantity == QLatin1String("current"))
        return std::make_unique<ParamCurrentIntervalState>(node, milliAmperes(24), milliAmperes(0), 29, 30);
    if (quantity == QLatin1String("voltage"))
        return std::make_unique<ParamVoltageIntervalState>(node, volts(12), volts(0), 33, 34);
    return std::make_unique<ParamResistanceIntervalState>(node, ohms(12000), ohms(0), 31, 32);
}

std::optional<double> optionalOf(const QVariant &value)
{
    // Only an invalid variant becomes an empty value. A NaN is a valid variant and reaches the
    // data point as a number, so the two cases stay distinct.
    return value.isValid() ? std::optional<double>(value.toDouble()) : std::nullopt;
}

// A default-constructed QVariant is invalid, which the tables use for an empty value and for a
// limit that is not set.
const QVariant none;
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// The parameter limits of the unit keep the custom resistance range within the 16-bit register
// coding; the thresholds are checked over the whole measuring range here. The limit parameters
// start without a value, as a parameter can be emptied by nothing else.
void prepareLimits(const TestSupport::DataTreeFixture &fixture)
{
    // paramPredicates relies on this: a row with an empty limit simply does not set the parameter,
    // which works only if it starts out empty.
    fixture.exec(QStringLiteral("UPDATE param_float64_classes SET param_float64_classes_default = NULL "
                                "WHERE param_classes_id IN (101, 102, 104, 105, 107, 108);\n"));
    fixture.setFloat64Limits(ParamClass::AnalogInputResistanceMax, 0, 12000);
    fixture.setFloat64Limits(ParamClass::AnalogInputResistanceMin, 0, 12000);
    fixture.setFloat64Limits(ParamClass::AnalogInputCurrentMax, 0, 24);
    // The lower limit may go up to 40 while the upper one ends at 24. The row with reversed limits
    // needs this, as it sets a minimum of 30 mA.
    fixture.setFloat64Limits(ParamClass::AnalogInputCurrentMin, 0, 40);
}

} // namespace

// Covers data points in their expected unit. init() builds a new tree for each data row, so limits
// and values start afresh.
class TestIntervalStates : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitTree> m_tree;
    // The single input node whose data points are both written by the tests and watched by the
    // states.
    std::shared_ptr<Data::Tree::Node> m_node;

    std::shared_ptr<Float64ProcessData> value(ParamClass::Id paramClass) const
    {
        return m_node->dataPoint<Float64ProcessData>(paramClass);
    }
    std::shared_ptr<Float64Param> param(ParamClass::Id paramClass) const
    {
        return m_node->dataPoint<Float64Param>(paramClass);
    }

private slots:
    void init()
    {
        m_tree = std::make_unique<TestSupport::UnitTree>(prepareLimits);
        QVERIFY(m_tree->isValid());
        m_node = m_tree->node(Data::Tree::Paths::envDevicesIocAnalogInput(1));
        QVERIFY(m_node);
    }
    void cleanup()
    {
        // The node is given up before the tree that handed it out.
        m_node.reset();
        m_tree.reset();
    }

    void fixedPredicates_data()
    {
        // "max" and "min" are the thresholds themselves here, with no conversion, unlike in
        // paramPredicates_data. "value" is a QVariant so that a row can leave it empty.
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("min");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");

        // A value equal to the threshold is still inside: not above 22, at or below 22, but not
        // yet at or below 22 minus the hysteresis, hence "001101".
        QTest::newRow("22 mA at the upper threshold") << "current" << 22.0 << 2.0 << QVariant(22.0) << "001101";
        QTest::newRow("22.05 mA above") << "current" << 22.0 << 2.0 << QVariant(22.05) << "100101";
        QTest::newRow("21.95 mA within the high hysteresis") << "current" << 22.0 << 2.0 << QVariant(21.95) << "001101";
        // The hysteresis is 0.1 mA and its edge counts as passed: 22 - 0.1 = 21.9 sets the fifth
        // digit, while 21.95 in the row before does not.
        QTest::newRow("21.9 mA passes the high hysteresis") << "current" << 22.0 << 2.0 << QVariant(21.9) << "001111";
        QTest::newRow("2 mA at the lower threshold") << "current" << 22.0 << 2.0 << QVariant(2.0) << "001110";
        QTest::newRow("2.05 mA within the low hysteresis") << "current" << 22.0 << 2.0 << QVariant(2.05) << "001110";
        QTest::newRow("2.1 mA passes the low hysteresis") << "current" << 22.0 << 2.0 << QVariant(2.1) << "001111";
        // Below 2 mA the second digit is set, and the value is clear of the upper side, so the
        // third and fifth are set too: "011010".
        QTest::newRow("1.9 mA below") << "current" << 22.0 << 2.0 << QVariant(1.9) << "011010";
        // With a lower threshold of 0, a value of 0 is not below it, but it has not passed 0 + 0.1
        // either, so the last digit stays 0.
        QTest::newRow("0 mA is not below a lower limit of 0") << "current" << 22.0 << 0.0 << QVariant(0.0) << "001110";
        QTest::newRow("11.05 V above") << "voltage" << 11.0 << 1.0 << QVariant(11.05) << "100101";
        QTest::newRow("10.9 V passes the high hysteresis") << "voltage" << 11.0 << 1.0 << QVariant(10.9) << "001111";
        QTest::newRow("Pt1000 1573.2 ohm above") << "resistance" << 1573.1 << 803.1 << QVariant(1573.2) << "100101";
        // For resistance the hysteresis is 10 ohm: 1573.1 - 10 = 1563.1, and 1563.2 still lies
        // above that. On the lower side 803.1 + 10 = 813.1 is just enough.
        QTest::newRow("Pt1000 1563.2 ohm within the hysteresis")
            << "resistance" << 1573.1 << 803.1 << QVariant(1563.2) << "001101";
        QTest::newRow("Pt1000 813.1 ohm passes the low hysteresis")
            << "resistance" << 1573.1 << 803.1 << QVariant(813.1) << "001111";
        QTest::newRow("empty value") << "current" << 22.0 << 2.0 << none << allFalse;
        QTest::newRow("NaN value") << "voltage" << 11.0 << 1.0 << QVariant(notANumber) << allFalse;
    }

    void fixedPredicates()
    {
        QFETCH(QString, quantity);
        QFETCH(double, max);
        QFETCH(double, min);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);

        // Created while the value is still empty, so the predicates below can be right only if the
        // state follows the data point.
        auto state = fixedState(quantity, m_node, max, min);
        QSignalSpy changed(state.get(), &IntervalState::stateChanged);
        // The fetched column hides the method of the same name, hence the explicit this.
        this->value(valueClass(quantity))->setContent(optionalOf(value));
        QCOMPARE(predicates(*state), expected);
        // Emptying an already empty value is no change and emits nothing. A NaN does count as one
        // change, although all predicates stay false.
        QCOMPARE(changed.count(), value.isValid() ? 1 : 0);

        // A value present before construction counts at once, without an emission.
        auto later = fixedState(quantity, m_node, max, min);
        // The first state still watches the same node, so this also shows that two states can
        // share its data points.
        QCOMPARE(predicates(*later), expected);
    }

    void fixedEmitsOnEveryContentChanged()
    {
        // A state passes on each notification of its value, whether or not a predicate changes.
        FixedCurrentIntervalState state(m_node, milliAmperes(22), milliAmperes(2), 29, 30);
        QCOMPARE(state.highEventId(), 29);
        QCOMPARE(state.lowEventId(), 30);
        QSignalSpy changed(&state, &IntervalState::stateChanged);
        const auto current = value(ParamClass::AnalogInputCurrent);
        current->setContent(25.0);
        QCOMPARE(changed.count(), 1);
        QVERIFY(state.isAboveInterval());
        // The same value once more, as a repeated notification would bring it.
        emit current->contentChanged(25.0, 25.0);
        QCOMPARE(changed.count(), 2);
        QVERIFY(state.isAboveInterval());
        // Emptying the value is passed on as well, and it withdraws the "above" result instead of
        // keeping the last one.
        current->setContent(std::nullopt);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(predicates(state), allFalse);
    }

    void paramPredicates_data()
    {
        // "max" and "min" are contents of the limit parameters. The rows expect the upper
        // threshold at 1.1 times the maximum and the lower one at half the minimum.
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QVariant>("max");
        QTest::addColumn<QVariant>("min");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");

        // 20/4 mA give the thresholds 22 and 2 mA.
        QTest::newRow("22 mA is not above")
            << "current" << QVariant(20.0) << QVariant(4.0) << QVariant(22.0) << "001101";
        QTest::newRow("22.05 mA is above")
            << "current" << QVariant(20.0) << QVariant(4.0) << QVariant(22.05) << "100101";
        QTest::newRow("21.95 mA within the hysteresis")
            << "current" << QVariant(20.0) << QVariant(4.0) << QVariant(21.95) << "001101";
        QTest::newRow("21.9 mA leaves the high alarm")
            << "current" << QVariant(20.0) << QVariant(4.0) << QVariant(21.9) << "001111";
        // Half of 4 mA is 2 mA, and a value on the threshold is not below it. It is also short of
        // 2 + 0.1, so the last digit is 0.
        QTest::newRow("2 mA is not below") << "current" << QVariant(20.0) << QVariant(4.0) << QVariant(2.0) << "001110";
        QTest::newRow("2.1 mA leaves the low alarm")
            << "current" << QVariant(20.0) << QVariant(4.0) << QVariant(2.1) << "001111";
        // 10/2 V give 11 and 1 V.
        QTest::newRow("11.05 V is above")
            << "voltage" << QVariant(10.0) << QVariant(2.0) << QVariant(11.05) << "100101";
        QTest::newRow("0.95 V is below") << "voltage" << QVariant(10.0) << QVariant(2.0) << QVariant(0.95) << "011010";
        QTest::newRow("11 V is not above")
            << "voltage" << QVariant(10.0) << QVariant(2.0) << QVariant(11.0) << "001101";
        // 10000/1000 ohm give 11000 and 500 ohm.
        QTest::newRow("11000.5 ohm is above")
            << "resistance" << QVariant(10000.0) << QVariant(1000.0) << QVariant(11000.5) << "100101";
        // 11000 - 10 = 10990 is the first value that has passed the hysteresis; 10991 in the next
        // row has not.
        QTest::newRow("10990 ohm leaves the high alarm")
            << "resistance" << QVariant(10000.0) << QVariant(1000.0) << QVariant(10990.0) << "001111";
        QTest::newRow("10991 ohm keeps the high alarm")
            << "resistance" << QVariant(10000.0) << QVariant(1000.0) << QVariant(10991.0) << "001101";
        QTest::newRow("499 ohm is below")
            << "resistance" << QVariant(10000.0) << QVariant(1000.0) << QVariant(499.0) << "011010";
        // Each side needs only its own limit.
        QTest::newRow("empty max disables the upper side")
            << "current" << none << QVariant(4.0) << QVariant(30.0) << "000101";
        // With the maximum empty, the first, third and fifth digits stay 0 for whatever value; 1
        // mA is below half of 4 mA, so just the second is set.
        QTest::newRow("empty max, low side still works")
            << "current" << none << QVariant(4.0) << QVariant(1.0) << "010000";
        // The lower side is off, so even -5 mA is not reported as below, while it is at or below
        // both upper marks: "001010".
        QTest::newRow("empty min disables the lower side")
            << "current" << QVariant(20.0) << none << QVariant(-5.0) << "001010";
        QTest::newRow("min of 0 is below only for negatives")
            << "current" << QVariant(20.0) << QVariant(0.0) << QVariant(0.0) << "001110";
        // The upper threshold is 4 * 1.1 = 4.4 mA and the lower one 30 / 2 = 15 mA. A value of
        // 14.5 exceeds the first and falls short of the second, so both alarms hold together.
        QTest::newRow("reversed limits: above and below at once")
            << "current" << QVariant(4.0) << QVariant(30.0) << QVariant(14.5) << "110000";
        QTest::newRow("empty value") << "voltage" << QVariant(10.0) << QVariant(2.0) << none << allFalse;
        QTest::newRow("NaN value") << "voltage" << QVariant(10.0) << QVariant(2.0) << QVariant(notANumber) << allFalse;
    }

    void paramPredicates()
    {
        QFETCH(QString, quantity);
        QFETCH(QVariant, max);
        QFETCH(QVariant, min);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);

        const ParamClass::Id valueId = valueClass(quantity);
        // Relies on the class ids of one quantity being consecutive: minimum, maximum, value.
        // Renumbering the classes would make this pick the wrong parameters.
        const auto maxParam = param(ParamClass::Id(valueId - 1));
        const auto minParam = param(ParamClass::Id(valueId - 2));
        auto state = paramState(quantity, m_node);
        QSignalSpy changed(state.get(), &IntervalState::stateChanged);
        // Guards the preparation of the tree: with a preset maximum, the rows with an empty limit
        // would test something else.
        QVERIFY(!maxParam->content());
        // The limits are set after the state was built, so it must pick up its thresholds from
        // parameter notifications.
        if (max.isValid())
            QCOMPARE(maxParam->setContent(max.toDouble()), Data::Tree::DataPointError::None);
        if (min.isValid())
            QCOMPARE(minParam->setContent(min.toDouble()), Data::Tree::DataPointError::None);
        this->value(valueId)->setContent(optionalOf(value));
        QCOMPARE(predicates(*state), expected);
        // The number of emissions depends on how many of the three contents a row sets; each row
        // sets at least one.
        QVERIFY(changed.count() >= 1);

        auto later = paramState(quantity, m_node);
        QCOMPARE(predicates(*later), expected);
    }

    // A moved limit counts at once for the unchanged value.
    void paramThresholdFollowsTheLimit()
    {
        const auto maxParam = param(ParamClass::AnalogInputCurrentMax);
        QCOMPARE(maxParam->setContent(20.0), Data::Tree::DataPointError::None);
        QCOMPARE(param(ParamClass::AnalogInputCurrentMin)->setContent(4.0), Data::Tree::DataPointError::None);
        // 22.5 mA lies above 20 * 1.1 = 22, so the state starts out above the interval.
        value(ParamClass::AnalogInputCurrent)->setContent(22.5);
        ParamCurrentIntervalState state(m_node, milliAmperes(24), milliAmperes(0), 29, 30);
        QVERIFY(state.isAboveInterval());
        QVERIFY(!state.isAtOrBelowMax());
        QSignalSpy changed(&state, &IntervalState::stateChanged);
        // The threshold moves past 22.5 without the value being written again, and this single
        // change must cause exactly one emission.
        QCOMPARE(maxParam->setContent(22.0), Data::Tree::DataPointError::None);
        QCOMPARE(changed.count(), 1);
        QVERIFY(state.isAtOrBelowMax());
        QVERIFY(!state.isAboveInterval());

        // Every notification of any of the three data points is passed on.
        emit maxParam->contentChanged(22.0, 22.0);
        emit param(ParamClass::AnalogInputCurrentMin)->contentChanged(4.0, 4.0);
        emit value(ParamClass::AnalogInputCurrent)->contentChanged(22.5, 22.5);
        // One emission from the moved limit plus three from the notifications sent by hand, none
        // of which altered a content.
        QCOMPARE(changed.count(), 4);
    }
};

// The same classes with data points in another unit than their quantity.
class TestIntervalStatesWrongUnit : public QObject
{
    Q_OBJECT

private slots:
    void wrongUnitCountsAsEmpty()
    {
        TestSupport::UnitTree tree([](const TestSupport::DataTreeFixture &fixture) {
            fixture.setFloat64Unit(ParamClass::AnalogInputCurrent, UnitType::Ampere);
            fixture.setFloat64Unit(ParamClass::AnalogInputVoltageMax, UnitType::Ampere);
        });
        QVERIFY(tree.isValid());
        const auto node = tree.node(Data::Tree::Paths::envDevicesIocAnalogInput(0));

        // 30 would be above 22 mA if the unit fitted. It is set before both states are built, so
        // their first reading is what gets tested here.
        node->dataPoint<Float64ProcessData>(ParamClass::AnalogInputCurrent)->setContent(30.0);
        FixedCurrentIntervalState current(node, milliAmperes(22), milliAmperes(2), 29, 30);
        QCOMPARE(predicates(current), allFalse);
        ParamCurrentIntervalState paramCurrent(node, milliAmperes(24), milliAmperes(0), 29, 30);
        QCOMPARE(predicates(paramCurrent), allFalse);

        // A limit in the wrong unit disables its side only.
        node->dataPoint<Float64Param>(ParamClass::AnalogInputVoltageMax)->setContent(10.0);
        node->dataPoint<Float64Param>(ParamClass::AnalogInputVoltageMin)->setContent(2.0);
        // With a fitting unit 11.5 V would be above 10 * 1.1 = 11. The maximum is ignored instead,
        // and only the two lower-side digits are set.
        ParamVoltageIntervalState voltage(node, volts(12), volts(0), 33, 34);
        node->dataPoint<Float64ProcessData>(ParamClass::AnalogInputVoltage)->setContent(11.5);
        QCOMPARE(predicates(voltage), QStringLiteral("000101"));
        // The minimum has the right unit and still works: 0.5 V is below 2 / 2 = 1 V.
        node->dataPoint<Float64ProcessData>(ParamClass::AnalogInputVoltage)->setContent(0.5);
        QCOMPARE(predicates(voltage), QStringLiteral("010000"));
    }
};

// Written out because the QTEST_MAIN macros run a single test class, and this program has two.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        TestIntervalStates test;
        // The results are combined with OR, so a failure in either class gives a non-zero exit
        // code and the second class runs even if the first one failed.
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        TestIntervalStatesWrongUnit test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}

#include "tst_intervalstates.moc"
