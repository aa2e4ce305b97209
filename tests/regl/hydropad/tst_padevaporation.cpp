/*
 * Checks the evaporation estimate as a plain calculation from air volume flow, altitude,
 * temperature and relative humidity, without a data tree. Table rows go through evaporationRate(),
 * which returns an optional: usable inputs must give a number close to the expected one, the
 * others no value at all. The pressure at an altitude has a check of its own, which helps to tell
 * a wrong pressure from a wrong later step.
 */
#include "regl/hydropad/PadEvaporation.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

using namespace Regl::Hydropad;

namespace {

// Relative to the expected value, but never tighter than 1e-6 absolute: for 47.3 about 0.00005 is
// allowed, and for an expected 0 still 0.000001. A NaN result fails, as the comparison is then
// false.
bool nearRelative(double actual, double expected)
{
    return std::abs(actual - expected) <= 1e-6 * std::max(std::abs(expected), 1.0);
}

} // namespace

class TestPadEvaporation : public QObject
{
    Q_OBJECT

private slots:
    // Expected values evaluated independently from the model's formulas.
    void evaporationRate_data()
    {
        QTest::addColumn<double>("airVolumeFlow");
        QTest::addColumn<double>("altitude");
        QTest::addColumn<double>("temp");
        QTest::addColumn<double>("relHumidity");
        QTest::addColumn<double>("expected");
        QTest::newRow("30 °C, 40 %, sea level") << 10000.0 << 0.0 << 30.0 << 0.4 << 47.32731196688181;
        QTest::newRow("at 1000 m") << 10000.0 << 1000.0 << 30.0 << 0.4 << 47.5348478418602;
        // Exactly half of the first row's result: the rate is proportional to the air flow.
        QTest::newRow("half the air") << 5000.0 << 0.0 << 30.0 << 0.4 << 23.663655983440904;
        QTest::newRow("20 °C, 50 %") << 10000.0 << 0.0 << 20.0 << 0.5 << 30.439579298890813;
        // The humidity is limited to 5 % for the wet bulb only.
        QTest::newRow("2 %") << 10000.0 << 0.0 << 30.0 << 0.02 << 94.95299757571408;
        // Limiting the humidity in every step would make this row equal to the 2 % row; the higher
        // rate there shows that the other steps use the real humidity.
        QTest::newRow("5 %") << 10000.0 << 0.0 << 30.0 << 0.05 << 85.78301017065581;
        // The temperature is limited for every step.
        QTest::newRow("0 °C as 1 °C") << 10000.0 << 0.0 << 0.0 << 0.5 << 16.006746396610502;
        QTest::newRow("1 °C") << 10000.0 << 0.0 << 1.0 << 0.5 << 16.006746396610502;
        QTest::newRow("50 °C as 45 °C") << 10000.0 << 0.0 << 50.0 << 0.3 << 72.4778667138438;
        QTest::newRow("45 °C") << 10000.0 << 0.0 << 45.0 << 0.3 << 72.4778667138438;
        QTest::newRow("no air flow") << 0.0 << 0.0 << 30.0 << 0.4 << 0.0;
    }
    void evaporationRate()
    {
        QFETCH(double, airVolumeFlow);
        QFETCH(double, altitude);
        QFETCH(double, temp);
        QFETCH(double, relHumidity);
        QFETCH(double, expected);
        // The qualification is needed, because inside this class the plain name finds the test
        // method and not the function.
        const auto rate = Regl::Hydropad::evaporationRate(airVolumeFlow, altitude, temp, relHumidity);
        // Leaves the test when there is no value, before the optional is dereferenced.
        QVERIFY(rate);
        QVERIFY2(nearRelative(*rate, expected), qPrintable(QString::number(*rate, 'g', 17)));
    }

    void barometricPressure()
    {
        QCOMPARE(Regl::Hydropad::barometricPressure(0.0), 101325.0);
        QVERIFY(nearRelative(Regl::Hydropad::barometricPressure(1000.0), 89876.36705994437));
    }

    // Never NaN or infinite: such inputs, and an altitude beyond the pressure formula, give no estimate.
    void noEstimate_data()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::addColumn<double>("airVolumeFlow");
        QTest::addColumn<double>("altitude");
        QTest::addColumn<double>("temp");
        QTest::addColumn<double>("relHumidity");
        QTest::newRow("temperature NaN") << 10000.0 << 0.0 << nan << 0.4;
        QTest::newRow("humidity infinite") << 10000.0 << 0.0 << 30.0 << inf;
        QTest::newRow("air flow infinite") << inf << 0.0 << 30.0 << 0.4;
        // Each input is finite here, so checking the inputs alone would not catch this row.
        QTest::newRow("altitude beyond the atmosphere") << 10000.0 << 50000.0 << 30.0 << 0.4;
    }
    void noEstimate()
    {
        QFETCH(double, airVolumeFlow);
        QFETCH(double, altitude);
        QFETCH(double, temp);
        QFETCH(double, relHumidity);
        QVERIFY(!Regl::Hydropad::evaporationRate(airVolumeFlow, altitude, temp, relHumidity));
    }
};

QTEST_GUILESS_MAIN(TestPadEvaporation)
#include "tst_padevaporation.moc"
