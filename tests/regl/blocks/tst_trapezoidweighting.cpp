/*
 * Checks the weight that TrapezoidWeighting gives a value: rising from 0 to 1 between the first
 * two corners, 1 up to the third and falling back to 0 at the fourth. The table rows go through
 * two objects, one given its corners by the constructor and one by setCorners(), which must agree.
 * The other tests cover an object without corners and the change between valid and invalid ones.
 */
#include "regl/blocks/TrapezoidWeighting.h"

#include <QTest>

using Regl::Dimensionless;
using Regl::TrapezoidWeighting;

class TestTrapezoidWeighting : public QObject
{
    Q_OBJECT

private slots:
    void weight_data()
    {
        QTest::addColumn<QVector<double>>("corners");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("weight");
        QTest::addColumn<bool>("inside");

        // With the corners a, b, c, d the start ramp is (x - a) / (b - a), so 15 gives 5 / 10 =
        // 0.5. The stop ramp is (d - x) / (d - c), so 79 gives 1 / 20 = 0.05.
        const QVector<double> trapezoid { 10, 20, 60, 80 };
        QTest::newRow("start ramp, middle") << trapezoid << 15.0 << 0.5 << true;
        QTest::newRow("end of the start ramp") << trapezoid << 20.0 << 1.0 << true;
        QTest::newRow("start of the stop ramp") << trapezoid << 60.0 << 1.0 << true;
        QTest::newRow("stop ramp, middle") << trapezoid << 70.0 << 0.5 << true;
        // The outer corners themselves count as outside; in these rows a value is inside just
        // where its weight is above 0.
        QTest::newRow("at the start corner") << trapezoid << 10.0 << 0.0 << false;
        QTest::newRow("just above the start corner") << trapezoid << 10.5 << 0.05 << true;
        QTest::newRow("just below the end corner") << trapezoid << 79.0 << 0.05 << true;
        QTest::newRow("at the end corner") << trapezoid << 80.0 << 0.0 << false;
        QTest::newRow("beyond the end corner") << trapezoid << 90.0 << 0.0 << false;
        QTest::newRow("below the start corner") << trapezoid << 0.0 << 0.0 << false;

        // Two equal corners make a step, and its width of 0 must not become a divisor: the weight
        // is 0 at 10 and already 1 at 10.001.
        const QVector<double> steepStart { 10, 10, 60, 80 };
        QTest::newRow("no start ramp, at its corner") << steepStart << 10.0 << 0.0 << false;
        QTest::newRow("no start ramp, just above") << steepStart << 10.001 << 1.0 << true;
        QTest::newRow("no stop ramp, just below") << QVector<double> { 10, 20, 80, 80 } << 79.999 << 1.0 << true;

        // 40 lies between the second and the third corner, so it would weigh 1 if the order of the
        // corners were not checked.
        QTest::newRow("start ramp reversed: invalid") << QVector<double> { 30, 20, 60, 80 } << 40.0 << 0.0 << false;
        QTest::newRow("all corners 0: invalid") << QVector<double> { 0, 0, 0, 0 } << 0.0 << 0.0 << false;
        // One ramp without width is allowed, but here the top has no width either. The stop ramp
        // alone would give (80 - 40) / 70, about 0.57.
        QTest::newRow("a = b = c: invalid") << QVector<double> { 10, 10, 10, 80 } << 40.0 << 0.0 << false;
        QTest::newRow("stop ramp reversed: invalid") << QVector<double> { 10, 20, 80, 60 } << 40.0 << 0.0 << false;
    }

    void weight()
    {
        QFETCH(QVector<double>, corners);
        QFETCH(double, x);
        QFETCH(double, weight);
        QFETCH(bool, inside);

        const TrapezoidWeighting built(corners[0], corners[1], corners[2], corners[3]);
        // Starts without corners, so its results come from setCorners() alone.
        TrapezoidWeighting set;
        set.setCorners(corners[0], corners[1], corners[2], corners[3]);
        for (const TrapezoidWeighting &weighting : { built, set }) {
            // The tolerance is needed because quotients such as 0.05 have no exact binary form.
            QVERIFY(qAbs(weighting.weight(Dimensionless(x)).value() - weight) < 1e-9);
            QCOMPARE(weighting.isInside(Dimensionless(x)), inside);
        }
    }

    void defaultIsInvalid()
    {
        const TrapezoidWeighting weighting;
        QVERIFY(!weighting.isValid());
        QCOMPARE(weighting.weight(Dimensionless(0.0)).value(), TrapezoidWeighting::lowWeight);
        QVERIFY(!weighting.isInside(Dimensionless(0.0)));
    }

    // New corners replace the old ones and decide validity anew.
    void setCornersAgain()
    {
        TrapezoidWeighting weighting(30, 20, 60, 80);
        QVERIFY(!weighting.isValid());
        weighting.setCorners(10, 20, 60, 80);
        QVERIFY(weighting.isValid());
        QCOMPARE(weighting.weight(Dimensionless(40.0)).value(), TrapezoidWeighting::highWeight);
        // 40 would still weigh 1 with the former corners, so nothing of them may remain.
        weighting.setCorners(0, 0, 0, 0);
        QVERIFY(!weighting.isValid());
        QCOMPARE(weighting.weight(Dimensionless(40.0)).value(), TrapezoidWeighting::lowWeight);
    }
};

QTEST_GUILESS_MAIN(TestTrapezoidWeighting)
#include "tst_trapezoidweighting.moc"
