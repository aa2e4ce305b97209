/*
 * Checks that the noise balancer adds to each fan's control value its own offset, weighted by a
 * trapezoid over the group value, and that the core picks this balancer only where the weight is
 * not zero. Parameters are set before buildGroup() makes the core. Some tests then call the
 * balancer directly, to reach values the core would give to another one, and the rest go through
 * the core. Results are read from the offset applied to each fan and from its control value.
 */
#include "FanGroupFixture.h"
#include "data/enum/FanDriveType.h"
#include "data/tree/UnitType.h"
#include "data/tree/param/BoolParam.h"
#include "regl/blocks/TrapezoidWeighting.h"
#include "regl/fangroup/EcFanGroupState.h"
#include "regl/fangroup/NoiseEcFanBalancer.h"
#include "support/LogCapture.h"

#include <QLoggingCategory>
#include <QTest>

#include <memory>

using Data::Tree::Float64Param;
using Data::Tree::ParamClass;
using Regl::FanGroupCore;
namespace Paths = Data::Tree::Paths;

namespace {

// Typed like content(), so that both sides of a comparison are the same kind of optional.
const std::optional<double> none;
// The order is that of the trapezoid along the value axis. setCorners() and defaultCorners() rely
// on it when they match a position in a list with a corner, so it must not change.
const ParamClass::Id noiseBalancerCorners[]
    = { ParamClass::NoiseBalancerFanCvStartRampBegin, ParamClass::NoiseBalancerFanCvStartRampEnd,
          ParamClass::NoiseBalancerFanCvStopRampBegin, ParamClass::NoiseBalancerFanCvStopRampEnd };

} // namespace

// The noise balancer of fan group 0 over the three fans of row 0, under a real group core.
class TestNoiseBalancer : public QObject, public FanGroupFixture
{
    Q_OBJECT

    std::unique_ptr<FanGroupCore> m_core;

    // Takes up to four values, one for each entry of noiseBalancerCorners; a longer list would
    // read past the array.
    bool setCorners(const QVariantList &corners) const
    {
        bool ok = true;
        // setParam() stands before ok in the condition, so the remaining corners are still set
        // after one has failed.
        for (int i = 0; i < corners.size(); ++i)
            ok = setParam<Float64Param>(Paths::motorManagementFeaturesNoiseBalancer(), noiseBalancerCorners[i],
                     corners[i].toDouble())
                && ok;
        return ok;
    }
    bool setOffset(int n, double offset) const
    {
        return setParam<Float64Param>(Paths::motorManagementFeaturesNoiseBalancerForFan(n),
            ParamClass::NoiseBalancerFanCvOffset, offset);
    }
    bool setNoiseBalancerOn(bool on) const
    {
        return setParam<Data::Tree::BoolParam>(Paths::motorManagementFeaturesNoiseBalancer(),
            ParamClass::NoiseBalancerOn, on);
    }
    std::shared_ptr<Data::Tree::Float64ProcessData> applied(int n) const
    {
        return value(Paths::motorManagementFeaturesNoiseBalancerForFan(n), ParamClass::CurNoiseBalancerFanCvOffset);
    }
    // The state owns the balancer and changes it with the value and the switches, so the pointer
    // is fetched anew for each use.
    Regl::EcFanBalancer *balancer() const
    {
        const auto *state = dynamic_cast<Regl::EcFanGroupState *>(m_core->state());
        return state ? state->balancer() : nullptr;
    }
    // False also when there is no balancer at all, since casting a null pointer gives null.
    bool isNoiseBalancer() const { return dynamic_cast<Regl::NoiseEcFanBalancer *>(balancer()); }
    void buildGroup()
    {
        setDriveType(Data::Enum::FanDriveType::EcFan);
        m_core = makeCore({ 0 });
        QVERIFY(m_core);
    }

private slots:
    void cleanup()
    {
        // The core is released while the tree that its objects work on still exists.
        m_core.reset();
        tree.reset();
    }

    // Fan 0 with its offset, balanced directly; the raw value shows only in the debug line.
    void balance_data()
    {
        QTest::addColumn<QVariantList>("corners");
        QTest::addColumn<double>("offset");
        QTest::addColumn<bool>("foreignOffset");
        QTest::addColumn<double>("cv");
        QTest::addColumn<double>("offsetApplied");
        QTest::addColumn<double>("raw");
        QTest::addColumn<double>("fanValue");

        const QVariantList corners { 10.0, 20.0, 60.0, 80.0 };
        // 15 lies halfway up the ramp from 10 to 20, so half of the offset of 4 is applied: 15 + 2
        // = 17.
        QTest::newRow("start ramp") << corners << 4.0 << false << 15.0 << 2.0 << 17.0 << 17.0;
        QTest::newRow("top begins") << corners << 4.0 << false << 20.0 << 4.0 << 24.0 << 24.0;
        QTest::newRow("top ends") << corners << 4.0 << false << 60.0 << 4.0 << 64.0 << 64.0;
        // The falling ramp from 60 to 80 weighs 70 with (80 - 70) / 20 = 0.5, again an offset of
        // 2.
        QTest::newRow("stop ramp") << corners << 4.0 << false << 70.0 << 2.0 << 72.0 << 72.0;
        // The outer corners themselves have weight 0; the two inner ones above already have the
        // full weight.
        QTest::newRow("first corner") << corners << 4.0 << false << 10.0 << 0.0 << 10.0 << 10.0;
        QTest::newRow("last corner") << corners << 4.0 << false << 80.0 << 0.0 << 80.0 << 80.0;
        QTest::newRow("beyond") << corners << 4.0 << false << 90.0 << 0.0 << 90.0 << 90.0;
        // The weight is (100 - 98) / 5 = 0.4 and the offset 4. The sum of 102 is cut for the fan
        // only; the applied offset stays at 4.
        QTest::newRow("cut at 100") << QVariantList { 0.0, 10.0, 95.0, 100.0 } << 10.0 << false << 98.0 << 4.0 << 102.0
                                    << 100.0;
        // 4 / 5 = 0.8 of -10 gives -8, and the raw -4 becomes 0 at the fan.
        QTest::newRow("cut at 0") << QVariantList { 0.0, 5.0, 90.0, 100.0 } << -10.0 << false << 4.0 << -8.0 << -4.0
                                  << 0.0;
        // The first ramp would end at 20 before it begins at 30. Such corners give no weight
        // anywhere, so even 50 passes unchanged.
        QTest::newRow("invalid corners") << QVariantList { 30.0, 20.0, 60.0, 80.0 } << 4.0 << false << 50.0 << 0.0
                                         << 50.0 << 50.0;
        // An offset in a foreign unit counts as 0, although 50 lies on the top where the full 4
        // would apply.
        QTest::newRow("offset in another unit") << corners << 4.0 << true << 50.0 << 0.0 << 50.0 << 50.0;
    }

    void balance()
    {
        QFETCH(QVariantList, corners);
        QFETCH(double, offset);
        QFETCH(bool, foreignOffset);
        QFETCH(double, cv);
        QFETCH(double, offsetApplied);
        QFETCH(double, raw);
        QFETCH(double, fanValue);

        QVERIFY(loadTree([&](const TestSupport::DataTreeFixture &fixture) {
            if (foreignOffset)
                QVERIFY(fixture.setFloat64Unit(ParamClass::NoiseBalancerFanCvOffset, Data::Tree::UnitType::Factor));
        }));
        QVERIFY(setCorners(corners));
        QVERIFY(setOffset(0, offset));
        buildGroup();
        // Setting the active flag brings in the noise balancer without a value from the core. That
        // is how 10, 80 and 90 can reach it, which the core would hand to the simple balancer.
        noiseBalancerActive()->setContent(true);
        QVERIFY(isNoiseBalancer());
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.regl.NoiseBalancer.debug=true"));
        TestSupport::LogCapture log;
        balancer()->balance(cv);
        QLoggingCategory::setFilterRules(QString());
        // An empty point turns into NaN, which equals none of the expected numbers, so a value
        // that was never written fails the comparison.
        QCOMPARE(applied(0)->content().value_or(qQNaN()), offsetApplied);
        QCOMPARE(fanCv(0)->content().value_or(qQNaN()), fanValue);
        // Fan 1 has no offset set and shows that an offset of 0 is written for it too, not left
        // empty.
        QCOMPARE(applied(1)->content(), std::optional(0.0));
        QCOMPARE(fanCv(1)->content(), std::optional(cv));
        QVERIFY(log.contains(QStringLiteral("[ raw cv: Quantity(%1 dimensionless) ]").arg(raw)));
    }

    // Inside the trapezoid's outer corners the noise balancer spreads the value, outside them the
    // simple one.
    void choiceByTheCore_data()
    {
        QTest::addColumn<double>("cv");
        QTest::addColumn<bool>("noise");

        // Only the outer corners decide: 10 and 80 have weight 0 and go to the simple balancer,
        // while 10.5 and 79 on the ramps do not.
        QTest::newRow("10") << 10.0 << false;
        QTest::newRow("10.5") << 10.5 << true;
        QTest::newRow("79") << 79.0 << true;
        QTest::newRow("80") << 80.0 << false;
    }

    void choiceByTheCore()
    {
        QFETCH(double, cv);
        QFETCH(bool, noise);

        QVERIFY(loadTree());
        QVERIFY(setCorners({ 10.0, 20.0, 60.0, 80.0 }));
        QVERIFY(setOffset(0, 4.0));
        QVERIFY(setNoiseBalancerOn(true));
        buildGroup();
        m_core->setFanCv(cv);
        QCOMPARE(isNoiseBalancer(), noise);
        // The applied offset exists only while the noise balancer is at work; under the simple one
        // the point is empty rather than 0.
        QCOMPARE(applied(0)->content().has_value(), noise);
        if (!noise)
            QCOMPARE(fanCv(0)->content(), std::optional(cv));
    }

    // A fan's offset or a corner changing balances the whole group again at once; switching the
    // noise balancer off empties every applied offset.
    void changes()
    {
        QVERIFY(loadTree());
        QVERIFY(setCorners({ 10.0, 20.0, 60.0, 80.0 }));
        QVERIFY(setNoiseBalancerOn(true));
        buildGroup();
        m_core->setFanCv(50.0);
        QVERIFY(isNoiseBalancer());
        // Emptied by hand so that its refilling below proves that fan 2 was balanced again, though
        // only the offset of fan 1 changes.
        fanCv(2)->setContent(none);
        QVERIFY(setOffset(1, 4.0));
        // 50 lies on the top between 20 and 60, so the full offset counts: 50 + 4 = 54.
        QCOMPARE(fanCv(1)->content(), std::optional(54.0));
        QCOMPARE(fanCv(2)->content(), std::optional(50.0));

        // The top now ends at 40, which puts 50 on the falling ramp: (80 - 50) / 40 = 0.75, and
        // 0.75 * 4 = 3.
        QVERIFY(setCorners({ 10.0, 20.0, 40.0, 80.0 }));
        QCOMPARE(applied(1)->content(), std::optional(3.0));
        QCOMPARE(fanCv(1)->content(), std::optional(53.0));

        // The group keeps its value of 50: the balancer that takes over writes it to the fans
        // without a new setFanCv().
        QVERIFY(setNoiseBalancerOn(false));
        QVERIFY(!isNoiseBalancer());
        for (int n = 0; n < 3; ++n) {
            QCOMPARE(applied(n)->content(), none);
            QCOMPARE(fanCv(n)->content(), std::optional(50.0));
        }
    }

    // Corners the tree cannot make: the getter's warnings, and no trapezoid, so every fan takes the
    // group value with no offset applied.
    void missingCorners()
    {
        // The ids are removed from the typed table first and then from param_classes; the tree is
        // built without these four corners.
        tree = std::make_unique<TestSupport::UnitTree>(
            QStringLiteral("DELETE FROM param_float64_classes WHERE param_classes_id IN (851, 852, 853, 854);\n"
                           "DELETE FROM param_classes WHERE param_classes_id IN (851, 852, 853, 854);\n"));
        QVERIFY(tree->isValid());
        QVERIFY(setOffset(0, 4.0));
        buildGroup();
        // The balancer looks up its corners when the flag below brings it in, so the capture has
        // to be running by then.
        TestSupport::LogCapture log;
        noiseBalancerActive()->setContent(true);
        QVERIFY(isNoiseBalancer());
        QVERIFY(log.contains(
            QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::NoiseBalancerFanCvStopRampEnd")));
        balancer()->balance(50.0);
        // 0 and not empty: the balancer did run and applied nothing, in spite of the offset of 4.
        QCOMPARE(applied(0)->content(), std::optional(0.0));
        QCOMPARE(fanCv(0)->content(), std::optional(50.0));
    }

    // The unit's own corners form a trapezoid, so that switching the noise balancer on is all
    // it takes.
    void defaultCorners()
    {
        QVERIFY(loadTree());
        QVariantList corners;
        // The defaults are read straight from the unit's database, and no corner is set in this
        // test, so the core below works with these same values.
        for (const auto id : noiseBalancerCorners) {
            corners << tree->fixture().queryValue(QStringLiteral(
                "SELECT param_float64_classes_default FROM param_float64_classes WHERE param_classes_id = %1")
                                                      .arg(id));
        }
        const Regl::TrapezoidWeighting weighting(corners[0].toDouble(), corners[1].toDouble(), corners[2].toDouble(),
            corners[3].toDouble());
        // On failure the four corners are printed, joined by slashes.
        QVERIFY2(weighting.isValid(), qPrintable(QVariant(corners).toStringList().join(QLatin1Char('/'))));

        QVERIFY(setNoiseBalancerOn(true));
        buildGroup();
        // The middle between the first and the last corner lies inside any valid trapezoid, so the
        // test needs no fixed number and still holds when the defaults change.
        m_core->setFanCv((corners[0].toDouble() + corners[3].toDouble()) / 2.0);
        QVERIFY(isNoiseBalancer());
        QCOMPARE(noiseBalancerActive()->content(), std::optional(true));
    }
};

// Supplies main() for a test without a GUI; the include below brings in the moc output of the
// class.
QTEST_GUILESS_MAIN(TestNoiseBalancer)

#include "tst_noisebalancer.moc"
