/*
 * Checks how ParamPidController turns the gain and time parameters of coil 0's Pid node into the
 * settings of its PID loop, and what a step does without a usable deviation. Each test loads its
 * own tree, since units and defaults are changed by an SQL script given to the tree's constructor.
 * It then sets parameter contents, builds a controller and steps it. Results are read from the
 * step's return value and from controller() after the step. There is no init(), so a test has to
 * call loadTree() before it uses any other helper.
 */
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/param/Float64Param.h"
#include "regl/blocks/ParamPidController.h"
#include "regl/blocks/Quantity.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

using Data::Tree::Float64Param;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Regl::Dimensionless;
using Regl::TemperatureDifference;
using TestSupport::DataTreeFixture;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

using Controller = Regl::ParamPidController<TemperatureDifference, Dimensionless>;

// Returns an optional because step() may be given no deviation; this also gives both branches of
// the conditional in noDeviation() a common type.
std::optional<TemperatureDifference> deviation(double value)
{
    return TemperatureDifference::from_value(value);
}

// With the default set to NULL the parameter starts empty and stays so until a test sets it.
// Otherwise the class default would hide the case of no value.
QString withoutDefault(int paramClassId)
{
    return QStringLiteral("UPDATE param_float64_classes SET param_float64_classes_default = NULL "
                          "WHERE param_classes_id = %1;\n")
        .arg(paramClassId);
}

} // namespace

class TestParamPidController : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    // The script has to be passed here, before nodes and data points are fetched. A failing check
    // ends only this helper, not the calling test.
    void loadTree(const QString &script = QString())
    {
        m_tree = std::make_unique<UnitTree>(script);
        QVERIFY(m_tree->isValid());
    }
    std::shared_ptr<Data::Tree::Node> pidNode() const
    {
        return m_tree->node(Paths::motorManagementRegulationForCoilPid(0));
    }
    std::shared_ptr<Float64Param> param(ParamClass::Id id) const { return pidNode()->dataPoint<Float64Param>(id); }
    // std::nullopt in place of the class id stands for a loop that has no derivative-time
    // parameter, which differs from one whose parameter is empty.
    std::unique_ptr<Controller> makeController(bool withDerivativeTime = true) const
    {
        return std::make_unique<Controller>(pidNode(), ParamClass::PidGain, ParamClass::PidTi,
            withDerivativeTime ? std::optional(ParamClass::PidTd) : std::nullopt);
    }

private slots:
    void cleanup() { m_tree.reset(); }

    // Both times in the unit of the row: durations are converted to seconds, any other unit, an
    // empty value or a missing parameter switches the part off.
    void times_data()
    {
        // QVariant lets a row carry no value at all: an invalid one makes times() skip
        // setContent(), so the parameter stays empty.
        QTest::addColumn<int>("unit");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<double>("seconds");

        QTest::newRow("Second") << int(UnitType::Second) << QVariant(40.0) << 40.0;
        QTest::newRow("Minute") << int(UnitType::Minute) << QVariant(2.0) << 120.0;
        QTest::newRow("Hour") << int(UnitType::Hour) << QVariant(2.0) << 7200.0;
        // A month counts as 2629746 s, a twelfth of a year of 365.2425 days; two of them give
        // 5259492 s.
        QTest::newRow("Month") << int(UnitType::Month) << QVariant(2.0) << 5259492.0;
        QTest::newRow("Percent is no duration") << int(UnitType::Percent) << QVariant(2.0) << 0.0;
        // A day is a duration too, yet it reads as 0 and not as 172800 s: only the units in the
        // rows above with a non-zero result are converted.
        QTest::newRow("Day is not taken") << int(UnitType::Day) << QVariant(2.0) << 0.0;
        QTest::newRow("empty") << int(UnitType::Second) << QVariant() << 0.0;
    }

    void times()
    {
        QFETCH(int, unit);
        QFETCH(QVariant, value);
        QFETCH(double, seconds);

        // Both times get the same unit and lose their defaults, so one row covers the integral and
        // the derivative part alike.
        QString script = DataTreeFixture::unitScript(ParamClass::PidTi, "param_float64_classes", unit)
            + DataTreeFixture::unitScript(ParamClass::PidTd, "param_float64_classes", unit)
            + withoutDefault(ParamClass::PidTi) + withoutDefault(ParamClass::PidTd);
        loadTree(script);
        if (value.isValid()) {
            // The result is compared so that a refused value fails here and not later as a wrong
            // time.
            QCOMPARE(param(ParamClass::PidTi)->setContent(value.toDouble()), Data::Tree::DataPointError::None);
            QCOMPARE(param(ParamClass::PidTd)->setContent(value.toDouble()), Data::Tree::DataPointError::None);
        }
        const auto pid = makeController();
        // The step has to give an output in each row, also where both times end up as 0 and the
        // parts are off.
        QVERIFY(pid->step(deviation(1.0)));
        QCOMPARE(pid->controller().integralTime().value(), seconds);
        QCOMPARE(pid->controller().derivativeTime().value(), seconds);
    }

    // A loop without a derivative-time parameter has no derivative part, whatever PidTd holds.
    void withoutDerivativeTime()
    {
        loadTree();
        // The 5 is a decoy: a controller that read PidTd all the same would show 5 and not the
        // default below.
        QCOMPARE(param(ParamClass::PidTd)->setContent(5.0), Data::Tree::DataPointError::None);
        const auto pid = makeController(false);
        QVERIFY(pid->step(deviation(1.0)));
        QCOMPARE(pid->controller().derivativeTime().value(), Regl::PidParameters::defaultDerivativeTime);
    }

    // The gain is read before every step; while it is empty the gain is 1.
    void gain()
    {
        loadTree(withoutDefault(ParamClass::PidGain));
        // Makes sure that the gain of 1 seen below comes from the controller and not from a class
        // default.
        QVERIFY(!param(ParamClass::PidGain)->content());
        // Ti = 0 switches the integral part off, so the output shows the gain alone: 1 * 10 = 10,
        // and after the change 3 * 10 = 30 from the same controller.
        QCOMPARE(param(ParamClass::PidTi)->setContent(0.0), Data::Tree::DataPointError::None);
        const auto pid = makeController();
        QCOMPARE(pid->step(deviation(10.0)), std::optional(Dimensionless(10.0)));
        QCOMPARE(pid->controller().gain().value(), 1.0);
        QCOMPARE(param(ParamClass::PidGain)->setContent(3.0), Data::Tree::DataPointError::None);
        QCOMPARE(pid->step(deviation(10.0)), std::optional(Dimensionless(30.0)));
    }

    // A gain in any other unit than Factor reads as no value: gain 1.
    void foreignUnitGain()
    {
        loadTree(DataTreeFixture::unitScript(ParamClass::PidGain, "param_float64_classes", UnitType::Percent));
        // The parameter itself accepts the 3. Only the controller disregards it, so the output is
        // 10, neither 30 nor, read as 3 %, 0.3.
        QCOMPARE(param(ParamClass::PidGain)->setContent(3.0), Data::Tree::DataPointError::None);
        QCOMPARE(param(ParamClass::PidTi)->setContent(0.0), Data::Tree::DataPointError::None);
        const auto pid = makeController();
        QCOMPARE(pid->step(deviation(10.0)), std::optional(Dimensionless(10.0)));
    }

    // A gain parameter the tree cannot make: its warning, and the loop runs with gain 1.
    void missingGain()
    {
        loadTree(QStringLiteral("DELETE FROM param_float64_classes WHERE param_classes_id = 173;\n"
                                "DELETE FROM param_classes WHERE param_classes_id = 173;\n"));
        // Capturing starts before the controller is built, as the warning is expected from
        // construction, ahead of the first step.
        TestSupport::LogCapture log;
        const auto pid = makeController();
        QVERIFY(log.contains(QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::PidGain")));
        QVERIFY(pid->step(deviation(1.0)));
        QCOMPARE(pid->controller().gain().value(), 1.0);
    }

    // No deviation, or one that is not finite: no step, and the loop's state stays as it was.
    void noDeviation_data()
    {
        QTest::addColumn<std::optional<double>>("error");
        QTest::newRow("empty") << std::optional<double>();
        QTest::newRow("NaN") << std::optional(std::numeric_limits<double>::quiet_NaN());
        QTest::newRow("infinite") << std::optional(std::numeric_limits<double>::infinity());
        QTest::newRow("minus infinite") << std::optional(-std::numeric_limits<double>::infinity());
    }

    void noDeviation()
    {
        QFETCH(std::optional<double>, error);

        loadTree();
        QCOMPARE(param(ParamClass::PidGain)->setContent(2.0), Data::Tree::DataPointError::None);
        QCOMPARE(param(ParamClass::PidTi)->setContent(10.0), Data::Tree::DataPointError::None);
        const auto pid = makeController();
        // On a fresh loop a refused step must leave the reset pending, so that the first valid
        // deviation still starts the loop.
        QVERIFY(!pid->step(error ? deviation(*error) : std::nullopt));
        QVERIFY(pid->controller().isResetPending());
        QVERIFY(pid->step(deviation(4.0)));
        const double integralPart = pid->controller().integralPart().value();
        // The same input again, now on a running loop: integral part and last error must keep what
        // the valid step with 4 left.
        QVERIFY(!pid->step(error ? deviation(*error) : std::nullopt));
        QCOMPARE(pid->controller().integralPart().value(), integralPart);
        QCOMPARE(pid->controller().lastError().value(), 4.0);
        // NaN or infinity taken into the integral sum or the last error would carry over into this
        // output, although its own deviation is valid.
        QVERIFY(std::isfinite(pid->step(deviation(4.0))->value()));
    }
};

QTEST_GUILESS_MAIN(TestParamPidController)
#include "tst_parampidcontroller.moc"
