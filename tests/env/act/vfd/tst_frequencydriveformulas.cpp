/*
 * Checks the speed arithmetic of FrequencyDriveFormulas against worked rows. The data method fills
 * a table of inputs and expected results, and the test method runs once per row. Within a row the
 * fan speed at high speed is computed first, and that result, not the table's column, is fed to
 * the other three formulas, so a wrong value there stops the row at its own comparison.
 */
#include "env/act/vfd/FrequencyDriveFormulas.h"

#include <QTest>

using Env::Act::Vfd::FrequencyDriveFormulas;
using Env::Io::hertz;

class TestFrequencyDriveFormulas : public QObject
{
    Q_OBJECT

private slots:
    void formulas_data()
    {
        QTest::addColumn<double>("nominalMotorFrequency");
        QTest::addColumn<double>("highSpeed");
        QTest::addColumn<double>("nominalFanSpeed");
        QTest::addColumn<double>("maxSpeedRpm");
        QTest::addColumn<double>("controlValue");
        QTest::addColumn<double>("motorFrequency");
        QTest::addColumn<double>("fanSpeedAtHighSpeed");
        QTest::addColumn<double>("referenceFrequency");
        QTest::addColumn<double>("fanSpeed");
        QTest::addColumn<double>("fanModulation");

        // 1000 rpm at 50 Hz gives 1200 rpm at 60 Hz; full demand is 1100 rpm, which needs 60 *
        // 1100 / 1200 = 55 Hz.
        QTest::newRow("100 % of 1100 rpm")
            << 50.0 << 60.0 << 1000.0 << 1100.0 << 100.0 << 55.0 << 1200.0 << 55.0 << 1100.0 << 100.0;
        QTest::newRow("50 %") << 50.0 << 60.0 << 1000.0 << 1100.0 << 50.0 << 27.5 << 1200.0 << 27.5 << 550.0 << 50.0;
        // 1500 rpm would need 60 * 1500 / 1200 = 75 Hz, so the reference stops at 60 Hz.
        // Modulation stays relative to the maximum speed: 1200 / 1500 = 80 %.
        QTest::newRow("demand above high speed")
            << 50.0 << 60.0 << 1000.0 << 1500.0 << 100.0 << 60.0 << 1200.0 << 60.0 << 1200.0 << 80.0;
        QTest::newRow("high speed 0, not read yet")
            << 50.0 << 0.0 << 1000.0 << 1100.0 << 50.0 << 27.5 << 1000.0 << 0.0 << 0.0 << 0.0;
        // With no nominal frequency to divide by, the nominal fan speed itself stands for the
        // speed at high speed.
        QTest::newRow("nominal frequency 0")
            << 0.0 << 60.0 << 1000.0 << 1000.0 << 50.0 << 30.0 << 1000.0 << 30.0 << 500.0 << 50.0;
        QTest::newRow("no fan speed at all")
            << 50.0 << 60.0 << 0.0 << 1100.0 << 50.0 << 30.0 << 0.0 << 0.0 << 0.0 << 0.0;
        // 1002 * 50 / 40 = 1252.5, stored as 1253.
        QTest::newRow("rounded half away from zero")
            << 40.0 << 50.0 << 1002.0 << 1100.0 << 0.0 << 0.0 << 1253.0 << 0.0 << 0.0 << 0.0;
        // A read motor frequency whose speed and modulation fall on a half: away from zero, also backwards.
        QTest::newRow("read frequency on a half")
            << 40.0 << 40.0 << 1000.0 << 1000.0 << 50.0 << 27.5 << 1000.0 << 20.0 << 688.0 << 69.0;
        QTest::newRow("read modulation on a half")
            << 40.0 << 40.0 << 1000.0 << 1000.0 << 50.0 << 25.0 << 1000.0 << 20.0 << 625.0 << 63.0;
        QTest::newRow("read frequency backwards on a half")
            << 40.0 << 40.0 << 1000.0 << 1000.0 << 50.0 << -25.0 << 1000.0 << 20.0 << -625.0 << -63.0;
        // A maximum of 0 gives no demand and no modulation, but the speed read back is still
        // worked out: 30 / 60 * 1200 = 600.
        QTest::newRow("no maximum speed")
            << 50.0 << 60.0 << 1000.0 << 0.0 << 50.0 << 30.0 << 1200.0 << 0.0 << 600.0 << 0.0;
    }

    void formulas()
    {
        QFETCH(double, nominalMotorFrequency);
        QFETCH(double, highSpeed);
        QFETCH(double, nominalFanSpeed);
        QFETCH(double, maxSpeedRpm);
        QFETCH(double, controlValue);
        QFETCH(double, motorFrequency);
        QFETCH(double, fanSpeedAtHighSpeed);
        QFETCH(double, referenceFrequency);
        QFETCH(double, fanSpeed);
        QFETCH(double, fanModulation);

        const double atHighSpeed = FrequencyDriveFormulas::fanSpeedAtHighSpeed(hertz(nominalMotorFrequency),
            hertz(highSpeed), nominalFanSpeed);
        QCOMPARE(atHighSpeed, fanSpeedAtHighSpeed);
        QCOMPARE(FrequencyDriveFormulas::referenceFrequency(controlValue, hertz(highSpeed), maxSpeedRpm, atHighSpeed)
                     .value(),
            referenceFrequency);
        QCOMPARE(FrequencyDriveFormulas::fanSpeed(hertz(motorFrequency), hertz(highSpeed), atHighSpeed), fanSpeed);
        QCOMPARE(
            FrequencyDriveFormulas::fanModulation(hertz(motorFrequency), hertz(highSpeed), maxSpeedRpm, atHighSpeed),
            fanModulation);
    }
};

QTEST_GUILESS_MAIN(TestFrequencyDriveFormulas)
#include "tst_frequencydriveformulas.moc"
