/*
 * Checks what the analog and EC group states derive from the group's output and from the values of
 * the single fans, and how FanDriveCvCore turns that output into a drive value. For the states,
 * setDriveType selects the class before makeCore builds the group; the test then writes to tree
 * points and reads those that follow from them. The drive value tests build a FanDriveCvCore
 * directly on its node, without a group core. The objects under test are locals, so they are gone
 * before cleanup() drops the tree beneath them.
 */
#include "FanGroupFixture.h"
#include "data/enum/FanDriveType.h"
#include "data/tree/UnitType.h"
#include "regl/fangroup/EcFanGroupState.h"
#include "regl/fangroup/FanDriveCvCore.h"
#include "regl/fangroup/FanView.h"
#include "regl/fangroup/LcmmEcFanBalancer.h"
#include "regl/fangroup/NoiseEcFanBalancer.h"
#include "regl/fangroup/SimpleEcFanBalancer.h"
#include "support/OptionalVariant.h"

#include <QTest>

#include <memory>
#include <typeinfo>

using Data::Enum::FanDriveType;
using Data::Tree::Float64Param;
using Data::Tree::ParamClass;
using TestSupport::optionalOf;
using TestSupport::variantOf;
namespace Paths = Data::Tree::Paths;

namespace {

// Typed as the optional that content() returns, so that it can stand on either side of a QCOMPARE.
const std::optional<double> none;

// Calls one getter on each view and keeps the order of the views. A missing value becomes an
// invalid QVariant, so the result can be compared directly with a list from a data row.
QVariantList optionalsOf(const std::vector<std::unique_ptr<Regl::FanView>> &views,
    std::optional<double> (Regl::FanView::*read)() const)
{
    QVariantList values;
    // unique_ptr has no ->* operator, hence the view is dereferenced before the member pointer is
    // applied.
    for (const auto &view : views)
        values << variantOf(((*view).*read)());
    return values;
}

} // namespace

// The analog and EC group states and the analog drive value, each under a group core.
class TestFanGroupStates : public QObject, public FanGroupFixture
{
    Q_OBJECT

    std::shared_ptr<Data::Tree::Float64ProcessData> driveCv(ParamClass::Id id = ParamClass::FanDriveCv) const
    {
        return value(Paths::motorManagementFeaturesAnalogFanDriveForFanGroup(0), id);
    }
    // The analog signal lies on a node of its own below the drive, not beside FanDriveCv.
    std::shared_ptr<Data::Tree::Float64ProcessData> driveSignal() const
    {
        return value(Paths::motorManagementFeaturesAnalogFanDriveForFanGroupFanDriveCv(0),
            ParamClass::AnalogSignalValue);
    }
    bool setDriveCvMax(double max) const
    {
        return setParam<Float64Param>(Paths::motorManagementFeaturesAnalogFanDriveForFanGroup(0),
            ParamClass::FanDriveCvMax, max);
    }
    // Null when the group is in another state, so callers check it before use. The pointer belongs
    // to the core and is good only until the drive type changes.
    Regl::EcFanGroupState *ecState(const Regl::FanGroupCore &core) const
    {
        return dynamic_cast<Regl::EcFanGroupState *>(core.state());
    }
    std::shared_ptr<Data::Tree::Float64ProcessData> offsetAverage() const
    {
        return value(Paths::motorManagementFeaturesNoiseBalancerForFanGroup(0),
            ParamClass::NoiseBalancerFanCvOffsetAvg);
    }

private slots:
    void cleanup() { tree.reset(); }

    // Without feedback from the fans the group runs above 0 % and moves as much air; the air
    // volume is published first.
    void analogState_data()
    {
        QTest::addColumn<QVariant>("output");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QVariant>("airVolume");

        QTest::newRow("0 %") << QVariant(0.0) << false << QVariant(0.0);
        // The output point is written directly, past setFanCv and its 0.5 % threshold, so even 0.1
        // counts as running.
        QTest::newRow("0.1 %") << QVariant(0.1) << true << QVariant(0.1);
        // No output gives an empty air volume, not 0, while the group is still published as not
        // active.
        QTest::newRow("empty") << QVariant() << false << QVariant();
    }

    void analogState()
    {
        QFETCH(QVariant, output);
        QFETCH(bool, active);
        QFETCH(QVariant, airVolume);

        QVERIFY(loadTree());
        setDriveType(FanDriveType::AnalogFanDrive);
        const auto core = makeCore({ 0 });
        // Starting from a running group makes the rows with 0 % and with no output a real change
        // of FanActive from true to false.
        outputCv()->setContent(50.0);
        QCOMPARE(groupFanActive()->content(), std::optional(true));
        std::optional<double> airVolumeSeen = 50.0;
        connect(groupFanActive().get(), &Data::Tree::BoolProcessData::contentChanged, this,
            [&] { airVolumeSeen = group(ParamClass::FanAirVolume)->content(); });
        outputCv()->setContent(optionalOf<double>(output));
        QCOMPARE(groupFanActive()->content(), std::optional(active));
        QCOMPARE(group(ParamClass::FanAirVolume)->content(), optionalOf<double>(airVolume));
        // Only these rows change the flag. When it changes, the air volume must already hold the
        // new value; the 0.1 row keeps the flag at true and gives nothing to observe.
        if (!active)
            QCOMPARE(airVolumeSeen, optionalOf<double>(airVolume));
        // The analog state knows no minimum control value.
        QCOMPARE(core->state()->curPolicyEcFanCvMin(), none);
    }

    // OutputFanGroupCv scaled onto 0 … FanDriveCvMax and limited to it; the analog signal is the
    // drive value over 100.
    void fanDriveCv_data()
    {
        QTest::addColumn<double>("max");
        QTest::addColumn<QVariant>("output");
        QTest::addColumn<QVariant>("expected");

        // 50 × 80 / 100 = 40. At 120 % the product would be 96 and is cut to the maximum of 80.
        QTest::newRow("50 % of 80") << 80.0 << QVariant(50.0) << QVariant(40.0);
        QTest::newRow("100 % of 80") << 80.0 << QVariant(100.0) << QVariant(80.0);
        QTest::newRow("120 % of 80") << 80.0 << QVariant(120.0) << QVariant(80.0);
        QTest::newRow("0 % of 80") << 80.0 << QVariant(0.0) << QVariant(0.0);
        QTest::newRow("emptied") << 80.0 << QVariant() << QVariant();
    }

    void fanDriveCv()
    {
        QFETCH(double, max);
        QFETCH(QVariant, output);
        QFETCH(QVariant, expected);

        QVERIFY(loadTree());
        QVERIFY(setDriveCvMax(max));
        const Regl::FanDriveCvCore core(tree->node(Paths::motorManagementFeaturesAnalogFanDriveForFanGroup(0)));
        // A first value of 33 makes sure there is something to replace, so the last row shows that
        // an emptied output really takes the drive value away.
        outputCv()->setContent(33.0);
        outputCv()->setContent(optionalOf<double>(output));
        QCOMPARE(driveCv()->content(), optionalOf<double>(expected));
        QCOMPARE(core.fanDriveCv(), optionalOf<double>(expected));
        const auto signal = optionalOf<double>(expected);
        // An empty drive value has to give an empty signal; otherwise 40 becomes 0.4.
        QCOMPARE(driveSignal()->content(), signal ? std::optional(*signal / 100.0) : none);
    }

    void fanDriveCvMaxChanged()
    {
        QVERIFY(loadTree());
        QVERIFY(setDriveCvMax(80.0));
        const Regl::FanDriveCvCore core(tree->node(Paths::motorManagementFeaturesAnalogFanDriveForFanGroup(0)));
        outputCv()->setContent(50.0);
        QCOMPARE(driveCv()->content(), std::optional(40.0));
        // Only the maximum changes, the output stays at 50: the drive value must follow from 40 to
        // 50 × 60 / 100 = 30, and the signal with it.
        QVERIFY(setDriveCvMax(60.0));
        QCOMPARE(driveCv()->content(), std::optional(30.0));
        QCOMPARE(driveSignal()->content(), std::optional(0.3));
    }

    // A group value that stands when the core is built drives the output at once.
    void fanDriveCvOfStandingGroupValue()
    {
        QVERIFY(loadTree());
        QVERIFY(setDriveCvMax(80.0));
        // The value is written before the core exists, so no change arrives later; the core has to
        // read it while it is being built.
        outputCv()->setContent(50.0);
        const Regl::FanDriveCvCore core(tree->node(Paths::motorManagementFeaturesAnalogFanDriveForFanGroup(0)));
        QCOMPARE(driveCv()->content(), std::optional(40.0));
        QCOMPARE(driveSignal()->content(), std::optional(0.4));
    }

    // Means and maxima over the fans, with their fallbacks, and the same without fans.
    void ecGroupValues_data()
    {
        QTest::addColumn<QVariantList>("airVolumes");
        QTest::addColumn<QVariantList>("minima");
        QTest::addColumn<QVariantList>("offsets");
        QTest::addColumn<QVariant>("airVolume");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("average");

        // Without fans the air volume is unknown and stays empty, whereas the minimum falls back
        // to 5 and the average offset to 0.
        QTest::newRow("no fans") << QVariantList {} << QVariantList {} << QVariantList {} << QVariant() << 5.0 << 0.0;
        // A fan without a value counts as 0 but stays in the divisor: (80 + 0 + 40) / 3 = 40 for
        // the air volume and (3 + 0 + 6) / 3 = 3 for the offset. The minimum is the largest one
        // known, 12.
        QTest::newRow("mixed") << QVariantList { 80.0, QVariant(), 40.0 } << QVariantList { 12.0, QVariant(), 8.0 }
                               << QVariantList { 3.0, QVariant(), 6.0 } << QVariant(40.0) << 12.0 << 3.0;
        // Fans that report nothing give an air volume of 0, unlike a group that has no fans.
        QTest::newRow("nothing known") << QVariantList { QVariant(), QVariant(), QVariant() }
                                       << QVariantList { QVariant(), QVariant(), QVariant() }
                                       << QVariantList { QVariant(), QVariant(), QVariant() } << QVariant(0.0) << 5.0
                                       << 0.0;
        // The 5 is a fallback for when no minimum is known, not a lower bound: 2, 3 and 1 give 3.
        QTest::newRow("minima below the default") << QVariantList { 10.0, 10.0, 10.0 } << QVariantList { 2.0, 3.0, 1.0 }
                                                  << QVariantList { 1.0, 1.0, 1.0 } << QVariant(10.0) << 3.0 << 1.0;
    }

    void ecGroupValues()
    {
        QFETCH(QVariantList, airVolumes);
        QFETCH(QVariantList, minima);
        QFETCH(QVariantList, offsets);
        QFETCH(QVariant, airVolume);
        QFETCH(double, minimum);
        QFETCH(double, average);

        QVERIFY(loadTree());
        setDriveType(FanDriveType::EcFan);
        // An empty row list builds an EC state without views; row 0 gives the three fans for which
        // the data rows hold values.
        const auto core
            = makeCore(airVolumes.isEmpty() ? Regl::FanGroupCore::FanRows {} : Regl::FanGroupCore::FanRows { 0 });
        for (int n = 0; n < airVolumes.size(); ++n) {
            fan(n, ParamClass::FanAirVolume)->setContent(optionalOf<double>(airVolumes[n]));
            fan(n, ParamClass::CurPolicyEcFanCvMin)->setContent(optionalOf<double>(minima[n]));
            // An offset is a parameter, not a process value, so a missing one is simply not
            // written and keeps what the tree has loaded.
            if (offsets[n].isValid())
                QVERIFY(setParam<Float64Param>(Paths::motorManagementFeaturesNoiseBalancerForFan(n),
                    ParamClass::NoiseBalancerFanCvOffset, offsets[n].toDouble()));
        }
        const auto *state = ecState(*core);
        QVERIFY(state);
        QCOMPARE(optionalsOf(state->fanViews(), &Regl::FanView::fanAirVolume), airVolumes);
        QVERIFY(!state->isFanActive());
        QCOMPARE(state->fanAirVolume(), optionalOf<double>(airVolume));
        QCOMPARE(state->curPolicyEcFanCvMin(), std::optional(minimum));
        QCOMPARE(offsetAverage()->content(), std::optional(average));
        // One active fan out of three is enough for the group to count as active.
        if (!airVolumes.isEmpty()) {
            QCOMPARE(group(ParamClass::FanAirVolume)->content(), optionalOf<double>(airVolume));
            flag(Paths::envActuatorsEcFan(1), ParamClass::FanActive)->setContent(true);
            QCOMPARE(groupFanActive()->content(), std::optional(true));
        }
    }

    // LCMM before the noise balancer before the simple one, rebuilt on every change of either flag
    // and fed the group's value at once.
    void balancerChoice()
    {
        QVERIFY(loadTree());
        setDriveType(FanDriveType::EcFan);
        const auto core = makeCore({ 0, 1 });
        auto *state = ecState(*core);
        QVERIFY(state);
        // typeid compares the exact class; a dynamic_cast would also accept a class derived from
        // it.
        QCOMPARE(typeid(*state->balancer()), typeid(Regl::SimpleEcFanBalancer));
        core->setFanCv(45.0);
        QCOMPARE(fanCv(4)->content(), std::optional(45.0));

        // The flags are written straight to their points, so the choice of balancer is tested
        // apart from the rules by which the group core sets them.
        noiseBalancerActive()->setContent(true);
        QCOMPARE(typeid(*state->balancer()), typeid(Regl::NoiseEcFanBalancer));
        // Both flags are now true, and LCMM has to win. It is told the number of rows, two here.
        lcmmActive()->setContent(true);
        auto *lcmm = dynamic_cast<Regl::LcmmEcFanBalancer *>(state->balancer());
        QVERIFY(lcmm);
        QCOMPARE(lcmm->fanRowCount(), 2);
        QCOMPARE(lcmm->node(), tree->node(Paths::motorManagementFeaturesLcmmForFanGroup(0)));

        // Emptying one fan's value makes the feed visible: the 45 can only return if the new
        // balancer passes the group's value on when it is created, as setFanCv is not called
        // again.
        fanCv(4)->setContent(none);
        lcmmActive()->setContent(false);
        QCOMPARE(typeid(*state->balancer()), typeid(Regl::NoiseEcFanBalancer));
        QCOMPARE(state->balancer()->node(), tree->node(Paths::motorManagementFeaturesNoiseBalancerForFanGroup(0)));
        QCOMPARE(fanCv(4)->content(), std::optional(45.0));

        fanCv(4)->setContent(none);
        // A flag without a value counts as off, which leads back to the simple balancer.
        noiseBalancerActive()->setContent(std::nullopt);
        QCOMPARE(typeid(*state->balancer()), typeid(Regl::SimpleEcFanBalancer));
        QCOMPARE(fanCv(4)->content(), std::optional(45.0));
    }

    // The simple balancer passes any value unchanged, also outside 0 … 100 %.
    void simpleBalancer()
    {
        QVERIFY(loadTree());
        setDriveType(FanDriveType::EcFan);
        const auto core = makeCore({ 0 });
        // The takeover value reaches the fans as 120, while the analog signal is limited to 1.0
        // where 120 / 100 would be 1.2.
        value(Paths::motorManagementRegulation(), ParamClass::OutputFanSystemCv)->setContent(120.0);
        for (int n = 0; n < 3; ++n) {
            QCOMPARE(fanCv(n)->content(), std::optional(120.0));
            QCOMPARE(fanCv(n, ParamClass::AnalogSignalValue)->content(), std::optional(1.0));
        }
    }

    void ecStateDestruction()
    {
        QVERIFY(loadTree());
        setDriveType(FanDriveType::EcFan);
        const auto core = makeCore({ 0 });
        // The average is published as soon as the EC state is built. Replacing the state must
        // empty it although the group core lives on, so the clearing belongs to the state and not
        // to the core.
        QCOMPARE(offsetAverage()->content(), std::optional(0.0));
        setDriveType(FanDriveType::AnalogFanDrive);
        QCOMPARE(offsetAverage()->content(), none);
    }
};

// No GUI is needed, so the main without one is enough.
QTEST_GUILESS_MAIN(TestFanGroupStates)

#include "tst_fangroupstates.moc"
