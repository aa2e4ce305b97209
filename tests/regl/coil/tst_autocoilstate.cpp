/*
 * Steps the automatic coil states by hand on a test data tree and checks the FanCv they publish as
 * well as the inner state of their PID loop. Most tests load the tree, set the process value,
 * create a state and then call onPidTimerTimeout() once per tick. No test waits in the event loop,
 * so the state's own timer adds no ticks to the counted ones. The expected numbers rest on the
 * setpoint and tuning from loadTree(). The states are local to the test functions and so are
 * destroyed before cleanup() drops the tree.
 */
#include "data/enum/HeatExchanger.h"
#include "data/enum/MediumDimension.h"
#include "data/enum/OperatingMode.h"
#include "data/enum/ReglMode.h"
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/coil/PressAutoCoilState.h"
#include "regl/coil/TempAutoCoilState.h"
#include "support/LogCapture.h"
#include "support/OptionalVariant.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QLoggingCategory>
#include <QTest>

#include <cmath>
#include <memory>

using Data::Enum::HeatExchanger;
using Data::Enum::MediumDimension;
using Data::Enum::OperatingMode;
using Data::Enum::ReglMode;
using Data::Tree::BoolProcessData;
using Data::Tree::EnumProcessData;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Regl::PressAutoCoilState;
using Regl::TempAutoCoilState;
using TestSupport::DataTreeFixture;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

const std::optional<double> none;

// Two empty values count as equal, but an empty one never equals a number, so a missing result
// cannot pass as 0 %. NaN fails too, because its comparison with the tolerance is false.
bool near(const std::optional<double> &actual, const std::optional<double> &expected, double tolerance = 1e-9)
{
    if (!actual || !expected)
        return actual.has_value() == expected.has_value();
    return std::abs(*actual - *expected) < tolerance;
}

// QVERIFY2 prints only the text it is given, so this supplies the actual value for the failure
// message.
QByteArray text(const std::optional<double> &value)
{
    return value ? QByteArray::number(*value, 'g', 10) : QByteArrayLiteral("empty");
}

} // namespace

// Coil 0 as a dry cooler regulated on its outlet temperature (or a condenser on its refrigerant
// pressure): start and base 0 %, so that FanCv is the loop's output. The ticks are direct calls.
class TestAutoCoilState : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    // Units go in through prepare, parameter values once the tree stands. A test that needs other
    // values has to set them after this call, as pressure() does with the tuning.
    void loadTree(const UnitTree::Prepare &prepare = {})
    {
        m_tree = std::make_unique<UnitTree>(prepare);
        QVERIFY(m_tree->isValid());
        setParam(Paths::motorManagementRegulation(), ParamClass::FanCvStart, 0.0);
        setParam(Paths::motorManagementRegulation(), ParamClass::FanCvBase, 0.0);
        setParam(Paths::motorManagementRegulationForCoilSetpoint(0, 0), ParamClass::TempSp, 30.0);
        // With gain 2 and 100 s a deviation of 5 gives a proportional part of 10 and, per tick of
        // 0.1 s, an integral growth of 10 * 0.1 / 100 = 0.01.
        setPid(2.0, 100.0);
    }
    // Checks the returned error as well, so that a refused value is reported here and not only as
    // a wrong fan value later.
    void setParam(const Data::Tree::PurePath &path, ParamClass::Id id, double value) const
    {
        QCOMPARE(m_tree->point<Float64Param>(path, id)->setContent(value), Data::Tree::DataPointError::None);
    }
    void setPid(double gain, double integralTime) const
    {
        setParam(Paths::motorManagementRegulationForCoilPid(0), ParamClass::PidGain, gain);
        setParam(Paths::motorManagementRegulationForCoilPid(0), ParamClass::PidTi, integralTime);
        // Without a derivative part a step depends on the deviation and the integral part alone.
        setParam(Paths::motorManagementRegulationForCoilPid(0), ParamClass::PidTd, 0.0);
    }
    void setOutletTemp(std::optional<double> value) const
    {
        m_tree->point<Float64ProcessData>(Paths::heatExchangerCoilsCoilOutletTemp(0), ParamClass::TempValue)
            ->setContent(value);
    }
    void setReglMode(std::optional<int> mode) const
    {
        m_tree->point<EnumProcessData>(Paths::motorManagementRegulationReglMode(), ParamClass::CurrentReglMode)
            ->setContent(mode);
    }
    std::shared_ptr<BoolProcessData> flag(const Data::Tree::PurePath &path, ParamClass::Id id) const
    {
        return m_tree->point<BoolProcessData>(path, id);
    }
    // Creates the state directly on the coil's node, with the heat exchanger, dimension and
    // operating mode passed by hand, so no CoilCore takes part.
    std::unique_ptr<TempAutoCoilState> makeState() const
    {
        return std::make_unique<TempAutoCoilState>(m_tree->node(Paths::motorManagementRegulationForCoil(0)),
            HeatExchanger::DryCooler, MediumDimension::Temperature, OperatingMode::AutoInternal);
    }
    // Reads the published data point and not the controller, so the effect of the base value,
    // release and fan lock is included.
    std::optional<double> fanCv() const
    {
        return m_tree->point<Float64ProcessData>(Paths::motorManagementRegulationForCoilFanCv(0), ParamClass::FanCv)
            ->content();
    }

private slots:
    void cleanup()
    {
        // Undone here and not in trace() itself, because cleanup() also runs when a test function
        // has left early on a failure.
        QLoggingCategory::setFilterRules(QString());
        m_tree.reset();
    }

    // Gain 2, integral time 100 s, setpoint 30 °C. A new state starts from 0 %; in cooling the
    // fans speed up above the setpoint, in heating the anti-windup holds them at 0 %.
    void steps_data()
    {
        QTest::addColumn<std::optional<int>>("reglMode");
        QTest::addColumn<int>("processValueUnit");
        QTest::addColumn<double>("processValue");
        QTest::addColumn<QVariantList>("results");

        const int degC = UnitType::DegC;
        // To start from 0 % the integral part begins at -10 and cancels the proportional part of 2
        // * 5 = 10. The first step adds 0.005, half an increment, and each later one 0.01. The
        // integral part is then -9.995, -9.985 and -9.975, which leaves 0.005, 0.015 and 0.025.
        QTest::newRow("cooling at 35 °C")
            << std::optional(int(ReglMode::ReglModeCooling)) << degC << 35.0 << QVariantList { 0.005, 0.015, 0.025 };
        QTest::newRow("no mode: cooling")
            << std::optional<int>() << degC << 35.0 << QVariantList { 0.005, 0.015, 0.025 };
        // (95 - 32) * 5 / 9 = 35. The number written to the outlet sensor arrives unchanged, and
        // the unit of CurTempPv decides how it is read.
        QTest::newRow("95 °F is 35 °C") << std::optional(int(ReglMode::ReglModeCooling)) << int(UnitType::DegF) << 95.0
                                        << QVariantList { 0.005, 0.015, 0.025 };
        // The deviation is 30 - 35 = -5 in this direction, so the output would fall below 0 %.
        QTest::newRow("heating at 35 °C")
            << std::optional(int(ReglMode::ReglModeHeating)) << degC << 35.0 << QVariantList { 0.0, 0.0, 0.0 };
        // The two empty variants stand for two ticks without a result, as a pressure unit cannot
        // be read as a temperature.
        QTest::newRow("process value in bar") << std::optional(int(ReglMode::ReglModeCooling)) << int(UnitType::Bar)
                                              << 35.0 << QVariantList { QVariant(), QVariant() };
        QTest::newRow("heating at 25 °C")
            << std::optional(int(ReglMode::ReglModeHeating)) << degC << 25.0 << QVariantList { 0.005, 0.015, 0.025 };
    }

    void steps()
    {
        QFETCH(std::optional<int>, reglMode);
        QFETCH(int, processValueUnit);
        QFETCH(double, processValue);
        QFETCH(QVariantList, results);

        loadTree([=](const DataTreeFixture &fixture) {
            QVERIFY(fixture.setFloat64Unit(ParamClass::CurTempPv, processValueUnit));
        });
        setReglMode(reglMode);
        setOutletTemp(processValue);
        const auto state = makeState();
        // An empty mode also differs from heating, so the comparison expects the cooling direction
        // for it.
        QCOMPARE(state->pidController().isInverse(), reglMode != int(ReglMode::ReglModeHeating));
        // Creating the state publishes no fan value; the first one comes with the first tick.
        QCOMPARE(fanCv(), none);
        for (const QVariant &expected : results) {
            state->onPidTimerTimeout();
            QVERIFY2(near(fanCv(), TestSupport::optionalOf<double>(expected)), text(fanCv()));
        }
    }

    // The direction follows the mode at once, not at the next tick.
    void directionFollowsMode()
    {
        loadTree();
        setReglMode(ReglMode::ReglModeCooling);
        const auto state = makeState();
        QVERIFY(state->pidController().isInverse());
        setReglMode(ReglMode::ReglModeHeating);
        QVERIFY(!state->pidController().isInverse());
        // Losing the mode while heating falls back to cooling and does not keep the last
        // direction.
        setReglMode(std::nullopt);
        QVERIFY(state->pidController().isInverse());
    }

    // The loop restarts from 0 % at every tick while the coil is not released, its fan lock is
    // on or unknown, or SLCMM runs; an unknown SLCMM state lets it run. The base meanwhile treats
    // an unknown release as given and an unknown fan lock as off.
    void heldAtReset_data()
    {
        QTest::addColumn<std::optional<bool>>("released");
        QTest::addColumn<std::optional<bool>>("locked");
        QTest::addColumn<std::optional<bool>>("slcmm");
        QTest::addColumn<bool>("held");
        QTest::addColumn<double>("fanCv");

        const auto yes = std::optional(true);
        const auto no = std::optional(false);
        const std::optional<bool> unknown;
        // The base of 20 % outweighs the loop's 0.025 %, so FanCv looks the same whether the loop
        // runs or is held. That is why the test also reads the integral part.
        QTest::newRow("released, unlocked, no SLCMM") << yes << no << no << false << 20.0;
        QTest::newRow("SLCMM unknown") << yes << no << unknown << false << 20.0;
        QTest::newRow("SLCMM active") << yes << no << yes << true << 20.0;
        QTest::newRow("not released") << no << no << no << true << 0.0;
        // Here the two views part: the loop is held because the release is not certain, while the
        // fans still get their base of 20 %.
        QTest::newRow("release unknown") << unknown << no << no << true << 20.0;
        QTest::newRow("fan lock on") << yes << yes << no << true << 0.0;
        QTest::newRow("fan lock unknown") << yes << unknown << no << true << 20.0;
    }

    void heldAtReset()
    {
        QFETCH(std::optional<bool>, released);
        QFETCH(std::optional<bool>, locked);
        QFETCH(std::optional<bool>, slcmm);
        QFETCH(bool, held);
        QFETCH(double, fanCv);

        loadTree();
        // Replaces the base of 0 % from loadTree(), so that a FanCv of 0 in a row can only come
        // from the missing release or the fan lock.
        setParam(Paths::motorManagementRegulation(), ParamClass::FanCvBase, 20.0);
        setOutletTemp(35.0);
        const auto state = makeState();
        // The cores wrote their states at construction; the rows overwrite them unseen by the base.
        flag(Paths::motorManagementRegulationForCoilRelease(0), ParamClass::ReleaseActive)->setContent(released);
        flag(Paths::motorManagementRegulationForCoilFanLock(0), ParamClass::FanLockActive)->setContent(locked);
        if (locked.value_or(false))
            state->onFanLockActiveChanged();
        // The handlers are called just for a definite lock or a withdrawn release, the two cases
        // in which FanCv drops to 0. The unknown rows leave the base at 20 %.
        if (!released.value_or(true))
            state->onReleaseActiveChanged();
        flag(Paths::motorManagementFeaturesSlcmm(), ParamClass::SlcmmActive)->setContent(slcmm);

        for (int tick = 0; tick < 3; ++tick)
            state->onPidTimerTimeout();
        // Held: each tick is the first step from 0 %; running: the third.
        const double integral = state->pidController().integralPart().value();
        // Starting at -10, three running steps lead over -9.995 and -9.985 to -9.975. A loop that
        // restarts at each tick repeats the first step and stays at -9.995.
        QVERIFY2(near(integral, held ? -9.995 : -9.975), QByteArray::number(integral));
        // The fetched column value hides the method of the same name, hence the explicit this.
        QCOMPARE(this->fanCv(), std::optional(fanCv));
    }

    // Without a process value there is no result and the loop keeps its state; it continues
    // where it was once the value is back.
    void noProcessValue()
    {
        loadTree();
        setOutletTemp(35.0);
        const auto state = makeState();
        state->onPidTimerTimeout();
        state->onPidTimerTimeout();
        QVERIFY(near(fanCv(), 0.015));
        setOutletTemp(std::nullopt);
        state->onPidTimerTimeout();
        QCOMPARE(fanCv(), none);
        // The tick without a value counts as no step: the integral part is still that of the
        // second step.
        QVERIFY(near(state->pidController().integralPart().value(), -9.985));
        setOutletTemp(35.0);
        state->onPidTimerTimeout();
        // The third step with a value, so 0.025. A restart would give 0.005 and a counted empty
        // tick 0.035.
        QVERIFY2(near(fanCv(), 0.025), text(fanCv()));
    }

    // A restart asked for while the setpoint is missing comes at the first step with values.
    void resetWaitsForValues()
    {
        loadTree();
        setOutletTemp(35.0);
        const auto state = makeState();
        // One step of 0.005 and four of 0.01 make 0.045, far enough from 0.005 to tell a restart
        // from a continuation.
        for (int tick = 0; tick < 5; ++tick)
            state->onPidTimerTimeout();
        QVERIFY(near(fanCv(), 0.045));
        // The current setpoint on the coil's node, not the TempSp parameter, so that the test can
        // empty it and put it back directly.
        const auto setpoint
            = m_tree->point<Float64ProcessData>(Paths::motorManagementRegulationForCoil(0), ParamClass::CurTempSp);
        setpoint->setContent(std::nullopt);
        flag(Paths::motorManagementFeaturesSlcmm(), ParamClass::SlcmmActive)->setContent(true);
        // SLCMM asks for the restart in this tick, but without a setpoint no step can carry it
        // out, so the controller has to remember it.
        state->onPidTimerTimeout();
        QCOMPARE(fanCv(), none);
        QVERIFY(state->pidController().isResetPending());
        // Switched off before the next step, so that only the remembered request can cause the
        // restart. Without it the result would be 0.055.
        flag(Paths::motorManagementFeaturesSlcmm(), ParamClass::SlcmmActive)->setContent(false);
        setpoint->setContent(30.0);
        state->onPidTimerTimeout();
        QVERIFY2(near(fanCv(), 0.005), text(fanCv()));
    }

    // The tuning in a unit the loop cannot read: gain 1, no integral part.
    void foreignUnitTuning()
    {
        loadTree([](const DataTreeFixture &fixture) {
            QVERIFY(fixture.setFloat64Unit(ParamClass::PidGain, UnitType::Percent));
            QVERIFY(fixture.setFloat64Unit(ParamClass::PidTi, UnitType::Percent));
        });
        setOutletTemp(35.0);
        const auto state = makeState();
        state->onPidTimerTimeout();
        // The second tick shows that nothing is integrated: the output stays at 1 * 5 = 5.
        state->onPidTimerTimeout();
        QVERIFY2(near(fanCv(), 5.0), text(fanCv()));
        QCOMPARE(state->pidController().gain().value(), 1.0);
        // An integral time of 0 means no integral part, not an infinitely fast one.
        QCOMPARE(state->pidController().integralTime().value(), 0.0);
    }

    // The pressure member reads bar and psig; a pressure in another unit gives no result.
    void pressure_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<std::optional<double>>("result");

        // 14.5 * 0.068947573 is about 0.99974 bar, which is 0.49974 above the setpoint. Gain 20
        // makes that about 9.995 %.
        QTest::newRow("14.5 psig") << int(UnitType::Psig) << std::optional(20.0 * (14.5 * 0.068947573 - 0.5));
        // 20 * (14.5 - 0.5) = 280, limited to 100 %.
        QTest::newRow("14.5 bar") << int(UnitType::Bar) << std::optional(100.0);
        QTest::newRow("14.5 °C") << int(UnitType::DegC) << none;
    }

    void pressure()
    {
        QFETCH(int, unit);
        QFETCH(std::optional<double>, result);

        loadTree(
            [=](const DataTreeFixture &fixture) { QVERIFY(fixture.setFloat64Unit(ParamClass::CurPressPv, unit)); });
        // Must follow loadTree(), which sets its own tuning. The integral time of 0 leaves a
        // purely proportional loop, so a single tick gives the full result.
        setPid(20.0, 0.0);
        setParam(Paths::motorManagementRegulationForCoilSetpoint(0, 0), ParamClass::PressSp, 0.5);
        m_tree->point<Float64ProcessData>(Paths::heatExchangerCoilsCoilRefrigPress(0), ParamClass::PressValue)
            ->setContent(14.5);
        const auto state
            = std::make_unique<PressAutoCoilState>(m_tree->node(Paths::motorManagementRegulationForCoil(0)),
                HeatExchanger::Condenser, MediumDimension::Pressure, OperatingMode::AutoInternal);
        state->onPidTimerTimeout();
        QVERIFY2(near(fanCv(), result, 1e-6), text(fanCv()));
    }

    // The regulation clock: a repeating 100 ms timer, running from construction on.
    void timer()
    {
        loadTree();
        const auto state = makeState();
        // The expected steps of 0.01 in the other tests rest on this interval, so changing it
        // changes their numbers too.
        QCOMPARE(state->pidTimer().interval(), 100);
        QVERIFY(!state->pidTimer().isSingleShot());
        QVERIFY(state->pidTimer().isActive());
    }

    // The step's trace, when it is switched on, ends with setpoint, process value and result.
    void trace()
    {
        loadTree();
        setOutletTemp(35.0);
        const auto state = makeState();
        // Switched on after the state is created, so that the capture holds the output of the one
        // step below.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.util.PidController.debug=true"));
        TestSupport::LogCapture log;
        state->onPidTimerTimeout();
        const auto lines = log.messages(QtDebugMsg, QStringLiteral("tavo.util.PidController"));
        // The lines are checked by position, so a trace line added or moved in the controller also
        // needs a change here.
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[0].text.startsWith(QStringLiteral("errorValue:")));
        QVERIFY2(lines[3].text.contains(QStringLiteral("setpoint:  Quantity(30 absolute C)")),
            qPrintable(lines[3].text));
        QVERIFY(lines[3].text.contains(QStringLiteral("processValue:  Quantity(35 absolute C)")));
        QVERIFY(lines[3].text.contains(QStringLiteral("result:  Quantity(0.005 dimensionless)")));
    }
};

// The application object is needed even without a GUI, because the states start a QTimer at
// construction and that requires an event dispatcher.
QTEST_GUILESS_MAIN(TestAutoCoilState)

#include "tst_autocoilstate.moc"
