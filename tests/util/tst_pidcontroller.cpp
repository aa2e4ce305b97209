/*
 * Runs a PID controller step by step and compares its output, integral part and debug trace with
 * fixed expected values. A table drives the main test: each row gives the tuning, the deviations
 * to feed in and the results, and gets a controller of its own. Within a row the order of the
 * steps matters, because the controller carries the integral part, the last error and a pending
 * reset from one step to the next.
 */
#include "support/LogCapture.h"
#include "util/PidController.h"

#include <QLoggingCategory>
#include <QTest>

#include <boost/units/absolute.hpp>
#include <boost/units/systems/si/dimensionless.hpp>
#include <boost/units/systems/temperature/celsius.hpp>

#include <cmath>

namespace {

namespace units = boost::units;
using Output = units::quantity<units::si::dimensionless>;
using Difference = units::quantity<units::celsius::temperature>;
using Temperature = units::quantity<units::absolute<units::celsius::temperature>>;
using Controller = Util::PidController<Difference, Output>;
using Seconds = Controller::Time;

// The 100 ms loop of the coils with the given tuning.
Controller controller(double gain, double integralTime, double derivativeTime = 0.0, bool inverse = false)
{
    // The reset is still pending in a new controller, and the sample time of 0.1 s and the output
    // range of 0 to 100 stay at their defaults; the expected values rest on them.
    Controller pid;
    pid.setGain(gain * Controller::gainUnit);
    pid.setIntegralTime(integralTime * Controller::siTimeUnit);
    pid.setDerivativeTime(derivativeTime * Controller::siTimeUnit);
    pid.setInverse(inverse);
    return pid;
}

// A loop that has run a step without deviation: no reset pending, nothing accumulated.
void settle(Controller &pid)
{
    // This step uses up the pending reset and leaves a last error of 0, from which the first
    // integral increment and the first derivative of a row start.
    QCOMPARE(pid.step(Difference::from_value(0.0)).value(), 0.0);
    QVERIFY(!pid.isResetPending());
}

bool near(double actual, double expected)
{
    // The tolerance is absolute because several expected values are 0, where the relative
    // comparison of QCOMPARE gives no tolerance at all. A NaN fails the check.
    return std::abs(actual - expected) < 1e-6;
}

QVector<double> repeated(int count, double value)
{
    return QVector<double>(count, value);
}

} // namespace

class TestPidController : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and each data row, failed ones included. Filter rules hold for
    // the whole process, so a debug rule would otherwise reach the tests that follow.
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }

    void initialValues()
    {
        const Controller pid;
        QCOMPARE(pid.gain().value(), 1.0);
        QCOMPARE(pid.integralTime().value(), 0.0);
        QCOMPARE(pid.derivativeTime().value(), 0.0);
        QCOMPARE(pid.sampleTime().value(), 0.1);
        QCOMPARE(pid.outputMin().value(), 0.0);
        QCOMPARE(pid.outputMax().value(), 100.0);
        QVERIFY(pid.isResetPending());
        QVERIFY(!pid.isInverse());
    }

    // Steps run one after the other; a reset is requested before the step of index resetBefore.
    // Unless "fresh", the loop has settled first (no reset pending). The expected values are
    // those of the coils' closed loop: an inverse loop on setpoint minus process value cools.
    void steps_data()
    {
        QTest::addColumn<bool>("fresh");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("integralTime");
        QTest::addColumn<double>("derivativeTime");
        QTest::addColumn<bool>("inverse");
        QTest::addColumn<int>("resetBefore");
        QTest::addColumn<double>("resetValue");
        QTest::addColumn<QVector<double>>("errors");
        QTest::addColumn<QVector<double>>("outputs");
        QTest::addColumn<QVector<double>>("integralParts");

        const QVector<double> unchecked;
        QTest::newRow("P only") << false << 2.0 << 0.0 << 0.0 << false << -1 << 0.0 << QVector<double> { 10 }
                                << QVector<double> { 20 } << QVector<double> { 0 };
        // P is 2 · 80 = 160, so the integral part is set to 100 − 160 = −60 and the sum lands
        // exactly on the limit.
        QTest::newRow("P beyond the range: the integral part keeps the output at the maximum")
            << false << 2.0 << 0.0 << 0.0 << false << -1 << 0.0 << QVector<double> { 80 } << QVector<double> { 100 }
            << QVector<double> { -60 };
        // The increment takes the mean of the last and the present error: 1 · 0.1 / 10 · (0 + 2) /
        // 2 = 0.01.
        QTest::newRow("first integral increment, trapezoidal")
            << false << 1.0 << 10.0 << 0.0 << false << -1 << 0.0 << QVector<double> { 2 } << QVector<double> { 2.01 }
            << QVector<double> { 0.01 };
        QTest::newRow("reset to 50") << false << 1.0 << 10.0 << 0.0 << false << 0 << 50.0 << QVector<double> { 0 }
                                     << QVector<double> { 50 } << QVector<double> { 50 };
        // Setpoint 30, process value 35.
        QTest::newRow("cooling: inverse, too warm, output rises from 0")
            << true << 2.0 << 100.0 << 0.0 << true << -1 << 0.0 << repeated(3, -5.0)
            << QVector<double> { 0.005, 0.015, 0.025 } << QVector<double> { -9.995, -9.985, -9.975 };
        // P is −10. The integral part is held at 10, which makes the sum 0, although the negative
        // deviation alone would keep lowering it.
        QTest::newRow("heating: too warm, output held at 0")
            << true << 2.0 << 100.0 << 0.0 << false << -1 << 0.0 << repeated(3, -5.0) << QVector<double> { 0, 0, 0 }
            << QVector<double> { 10, 10, 10 };
        // P is 100 · 1.5 = 150, so the first step needs −50 to stay at 100. After the reset to 0
        // the integral part goes no lower than −100, which leaves an output of 50.
        QTest::newRow("anti-windup at the maximum, then after a reset to 0")
            << false << 100.0 << 10.0 << 0.0 << false << 1 << 0.0 << repeated(2, 1.5) << QVector<double> { 100, 50 }
            << QVector<double> { -50, -100 };
        // Without an integral time the pending reset does not offset P, so the output is the full
        // 2 · 0.5 = 1. The cooling row, which has an integral time, starts near 0 instead.
        QTest::newRow("fresh P step: the reset cancels the integral part")
            << true << 2.0 << 0.0 << 0.0 << false << -1 << 0.0 << QVector<double> { 0.5 } << QVector<double> { 1.0 }
            << QVector<double> { 0 };
        // P is 10 · 0.2 = 2, so the reset puts the integral part at 28. The same step then adds 10
        // · 0.1 / 60 · (0 + 0.2) / 2 = 1/600.
        QTest::newRow("reset to 30 with a small deviation")
            << false << 10.0 << 60.0 << 0.0 << false << 0 << 30.0 << QVector<double> { 0.2 }
            << QVector<double> { 30.0 + 1.0 / 600.0 } << unchecked;

        // The fresh reset cancels the P part of 25. Each step then adds 5 · 0.1 / 25 · 5 = 0.1,
        // but the first only half of that, as its last error is 0. The ramp ends at 19.95, inside
        // the output range.
        QVector<double> ramp;
        for (int k = 0; k < 200; ++k)
            ramp << 0.05 + 0.1 * k;
        QTest::newRow("inverse ramp over 200 steps")
            << true << 5.0 << 25.0 << 0.0 << true << -1 << 0.0 << repeated(200, -5.0) << ramp << unchecked;
        // D = K·Td·(e − last error)/dt without a filter: 20, 10, 0.
        QTest::newRow("derivative, unfiltered")
            << false << 2.0 << 0.0 << 1.0 << false << -1 << 0.0 << QVector<double> { 1, 1.5, 1.5 }
            << QVector<double> { 22, 13, 3 } << unchecked;
        QTest::newRow("derivative, inverse") << false << 2.0 << 0.0 << 1.0 << true << -1 << 0.0
                                             << QVector<double> { -1 } << QVector<double> { 22 } << unchecked;
    }

    void steps()
    {
        QFETCH(bool, fresh);
        QFETCH(double, gain);
        QFETCH(double, integralTime);
        QFETCH(double, derivativeTime);
        QFETCH(bool, inverse);
        QFETCH(int, resetBefore);
        QFETCH(double, resetValue);
        QFETCH(QVector<double>, errors);
        QFETCH(QVector<double>, outputs);
        QFETCH(QVector<double>, integralParts);

        Controller pid = controller(gain, integralTime, derivativeTime, inverse);
        if (!fresh)
            settle(pid);
        // All lists are read with the same index, so a row needs one output per error, and one
        // integral part per error unless that list is empty, which skips the check.
        for (int k = 0; k < errors.size(); ++k) {
            // The request takes effect in the step that follows, with the error of that step. An
            // index of −1 matches no step.
            if (k == resetBefore)
                pid.reset(resetValue * Controller::outputUnit);
            const double output = pid.step(errors[k] * Controller::errorUnit).value();
            QVERIFY2(near(output, outputs[k]),
                qPrintable(QStringLiteral("step %1: %2").arg(k).arg(output, 0, 'g', 12)));
            if (!integralParts.isEmpty()) {
                QVERIFY2(near(pid.integralPart().value(), integralParts[k]),
                    qPrintable(QStringLiteral("step %1: integral part %2")
                                   .arg(k)
                                   .arg(pid.integralPart().value(), 0, 'g', 12)));
            }
            // The error is kept as passed in, without the change of sign of an inverse loop.
            QCOMPARE(pid.lastError().value(), errors[k]);
        }
    }

    // The filter time blends the previous derivative part in: (Tf·last + K·Td·Δe) / (Tf + dt).
    void filteredDerivative()
    {
        // With Tf = 0.9 and dt = 0.1 the divisor is 1. D is 1 in the first step; in the second the
        // error no longer changes and 0.9 · 1 remains. P adds 1 each time.
        Controller pid = controller(1.0, 0.0, 1.0);
        pid.setFilterTime(Seconds::from_value(0.9));
        settle(pid);
        QVERIFY(near(pid.step(Difference::from_value(1.0)).value(), 1.0 + 1.0));
        QVERIFY(near(pid.step(Difference::from_value(1.0)).value(), 1.0 + 0.9));
    }

    // The offset shifts the output; the limits hold.
    void offsetAndLimits()
    {
        Controller pid = controller(1.0, 0.0);
        pid.setOutputLimits(Output::from_value(10.0), Output::from_value(60.0));
        pid.setOutputOffset(Output::from_value(20.0));
        pid.reset(Output::from_value(20.0));
        QCOMPARE(pid.step(Difference::from_value(0.0)).value(), 20.0);
        QCOMPARE(pid.step(Difference::from_value(5.0)).value(), 25.0);
        QCOMPARE(pid.step(Difference::from_value(100.0)).value(), 60.0);
        QCOMPARE(pid.step(Difference::from_value(-100.0)).value(), 10.0);
    }

    // The step divides by the sample time, so one that is not positive is refused.
    void sampleTimeStaysPositive()
    {
        Controller pid;
        pid.setSampleTime(Seconds::from_value(0.5));
        // A refused value leaves the last accepted one in place. That is 0.5 here and not the
        // default 0.1, so a fall back to the default would show.
        pid.setSampleTime(Seconds::from_value(0.0));
        pid.setSampleTime(Seconds::from_value(-1.0));
        QCOMPARE(pid.sampleTime().value(), 0.5);
    }

    // The trace of one step, with the units of the quantities; nothing while debug is off.
    void debugTrace()
    {
        Controller pid = controller(2.0, 100.0, 0.0, true);
        {
            TestSupport::LogCapture log;
            // Uses up the pending reset: the integral part becomes −10 + 0.005 = −9.995. The
            // traced step below adds 0.01, hence −9.985 and 0.015 in the expected lines.
            pid.step(Difference::from_value(-5.0));
            QVERIFY(log.messages().isEmpty());
        }
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.util.PidController.debug=true"));
        TestSupport::LogCapture log;
        pid.step(Difference::from_value(-5.0));
        const auto lines = log.messages(QtDebugMsg, QStringLiteral("tavo.util.PidController"));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0].text, QStringLiteral("errorValue:  Quantity(-5 C)"));
        QCOMPARE(lines[1].text,
            QStringLiteral("outP:  Quantity(10 dimensionless) , outI:  Quantity(-9.985 dimensionless) "
                           ", outD:  Quantity(0 dimensionless)"));
        QCOMPARE(lines[2].text,
            QStringLiteral("outI (after antiWindupReset):  Quantity(-9.985 dimensionless) , result "
                           "(before clamp):  Quantity(0.015 dimensionless)"));
    }

    // A loop on an absolute temperature computes alike and prints as the quantity library writes
    // it.
    void absoluteTemperature()
    {
        Util::PidController<Temperature, Output> pid;
        QCOMPARE(pid.step(Temperature::from_value(2.0)).value(), 2.0);
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.util.PidController.debug=true"));
        TestSupport::LogCapture log;
        pid.step(Temperature::from_value(2.5));
        QVERIFY(log.contains(QStringLiteral("errorValue:  Quantity(2.5 absolute C)")));
    }
};

QTEST_GUILESS_MAIN(TestPidController)
#include "tst_pidcontroller.moc"
