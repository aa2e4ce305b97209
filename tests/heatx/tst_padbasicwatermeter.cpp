/*
 * Exercises a water meter that turns impulse counts into litres and impulse frequency into litres
 * per hour. PadRig prepares the tree, selects digital input 0 as the impulse source and hands its
 * parameters to the meter; the tests then change counter, frequency, rate or unit through the rig
 * and watch the meter's getters, its signals and the flow data point. load() has to succeed before
 * any other rig method is used, because it fills the pointers they dereference. Tests that need a
 * starting state set it before creating the meter.
 */
#include "data/enum/PadWaterMeterImpulseUnit.h"
#include "data/tree/Paths.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "heatx/PadBasicWaterMeter.h"
#include "support/UnitTree.h"

#include <QSignalSpy>
#include <QTest>

using Data::Tree::DataPointError;
using Data::Tree::EnumParam;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::Int64ProcessData;
using Data::Tree::NodeParam;
using Data::Tree::ParamClass;
using HeatX::PadBasicWaterMeter;
using Unit = Data::Enum::PadWaterMeterImpulseUnit;
namespace Paths = Data::Tree::Paths;

namespace {

// A meter on the pad water meter node, counting digital input 0 at 10 impulses per litre.
struct PadRig
{
    // Starts unloaded because load() first edits the database from which the tree is built.
    TestSupport::UnitTree tree { TestSupport::UnitTree::Unloaded {} };
    std::shared_ptr<Data::Tree::Node> meterNode;
    std::shared_ptr<Data::Tree::Node> input;
    std::shared_ptr<Float64Param> rate;
    std::shared_ptr<EnumParam> unit;
    std::shared_ptr<Float64ProcessData> flow;

    // Units without a litre factor and rates that the unit's limits would refuse.
    bool load()
    {
        // The operands run left to right: the extra unit with index 5 and the wider limits, which
        // admit 0 and -5, must be stored before tree.load() reads them.
        if (!tree.fixture().exec(
                QStringLiteral("INSERT INTO enum_values (enum_types_id, enum_values_subidx, enum_values_name) "
                               "SELECT enum_types_id, 5, 'PerBucket' FROM enum_types "
                               "WHERE enum_types_name = 'PadWaterMeterImpulseUnit';\n"))
            || !tree.fixture().setFloat64Limits(ParamClass::PadWaterMeterImpulseRate, -10.0, 1000.0) || !tree.load())
            return false;
        meterNode = tree.node(Paths::heatExchangerPadWaterMeter());
        input = tree.node(Paths::envDevicesIocDigitalInput(0));
        rate = meterNode->dataPoint<Float64Param>(ParamClass::PadWaterMeterImpulseRate);
        unit = meterNode->dataPoint<EnumParam>(ParamClass::PadWaterMeterImpulseUnit);
        flow = meterNode->dataPoint<Float64ProcessData>(ParamClass::PadCurWaterFlowPv);
        // The pointers are tested first, since setRate and setUnit at the end of the chain
        // dereference them.
        return rate && unit && flow
            && TestSupport::UnitTree::select(meterNode->dataPoint<NodeParam>(ParamClass::ImpulseSrc), input)
            && setRate(10.0) && setUnit(int(Unit::PerLitre));
    }
    // The meter gets the rig's own parameter objects, so later setRate and setUnit calls reach a
    // meter that already exists.
    std::unique_ptr<PadBasicWaterMeter> meter() const
    {
        return std::make_unique<PadBasicWaterMeter>(meterNode, meterNode->dataPoint<NodeParam>(ParamClass::ImpulseSrc),
            rate, unit);
    }
    // False means the parameter refused the value; tests verify this so that a refused change
    // cannot pass for an ignored one.
    bool setRate(double value) const { return rate->setContent(value) == DataPointError::None; }
    bool setUnit(int value) const { return unit->setContent(value) == DataPointError::None; }
    // An empty count stands for an input without a reading, which differs from a count of 0.
    void setCounter(std::optional<long long> count) const
    {
        input->dataPoint<Int64ProcessData>(ParamClass::DigitalInputImpulseCounter)->setContent(count);
    }
    void setFrequency(std::optional<double> hertz) const
    {
        input->dataPoint<Float64ProcessData>(ParamClass::DigitalInputImpulseFreq)->setContent(hertz);
    }
};

} // namespace

class TestPadBasicWaterMeter : public QObject
{
    Q_OBJECT

private slots:
    void counts()
    {
        PadRig rig;
        QVERIFY(rig.load());
        // Set before the meter exists: 100 becomes the baseline, so consumption starts at 0 and
        // not at 10 litres.
        rig.setCounter(100);
        auto meter = rig.meter();
        QSignalSpy changes(meter.get(), &PadBasicWaterMeter::waterConsumptionChanged);
        QCOMPARE(meter->waterConsumption(), std::optional<double>(0.0));

        // (130 - 100) / 10 impulses per litre = 3 litres.
        rig.setCounter(130);
        QCOMPARE(meter->waterConsumption(), std::optional<double>(3.0));
        QCOMPARE(changes.size(), 1);
        // An unchanged count adds nothing and must not signal.
        rig.setCounter(130);
        QCOMPARE(changes.size(), 1);

        // Backwards only moves the baseline; an empty reading makes the next one a baseline.
        rig.setCounter(50);
        // 50 became the baseline, so this adds 10 impulses, or 1 litre, to the 3 already counted.
        rig.setCounter(60);
        QCOMPARE(meter->waterConsumption(), std::optional<double>(4.0));
        rig.setCounter(std::nullopt);
        rig.setCounter(500);
        rig.setCounter(510);
        QCOMPARE(meter->waterConsumption(), std::optional<double>(5.0));
        // One signal each for the counts 130, 60 and 510; the new baselines 50 and 500 and the
        // empty reading stay silent.
        QCOMPARE(changes.size(), 3);
    }

    // Impulses counted before a change are converted as they were counted.
    void rateAndUnitChanges()
    {
        PadRig rig;
        QVERIFY(rig.load());
        rig.setCounter(100);
        auto meter = rig.meter();
        QSignalSpy changes(meter.get(), &PadBasicWaterMeter::waterConsumptionChanged);
        rig.setCounter(130);

        // The 30 impulses so far stay 3 litres; converting them again at 20 per litre would give
        // 1.5.
        QVERIFY(rig.setRate(20.0));
        QCOMPARE(meter->waterConsumption(), std::optional<double>(3.0));
        // 20 more impulses at the new rate of 20 add 1 litre.
        rig.setCounter(150);
        QCOMPARE(meter->waterConsumption(), std::optional<double>(4.0));

        // A unit without a factor: the count goes on and is converted once a factor is back.
        QVERIFY(rig.setRate(10.0));
        QVERIFY(rig.setUnit(5));
        QCOMPARE(meter->waterConsumption(), std::nullopt);
        rig.setCounter(160);
        QCOMPARE(meter->waterConsumption(), std::nullopt);
        // The 10 impulses counted while no factor was available now add 10 / 10 = 1 litre to the
        // earlier 4.
        QVERIFY(rig.setUnit(int(Unit::PerLitre)));
        QCOMPARE(meter->waterConsumption(), std::optional<double>(5.0));
        // The changes of rate and unit announce nothing, nor does a count without litres.
        QCOMPARE(changes.size(), 2);

        // Rates that give no litres per impulse.
        for (double rate : { 0.0, -5.0 }) {
            // Both values are accepted by the parameter, so it is the meter that must withhold the
            // total, which stood at 5 litres.
            QVERIFY(rig.setRate(rate));
            QCOMPARE(meter->waterConsumption(), std::nullopt);
        }
    }

    void flow_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QVariant>("expected");
        // 2 Hz * 3600 s / 10 impulses per litre = 720 litres per hour; the 2 Hz is set in flow().
        // A null QVariant marks rows where no flow is expected.
        QTest::newRow("10 per litre") << 10.0 << int(Unit::PerLitre) << QVariant(720.0);
        QTest::newRow("1 per gallon") << 1.0 << int(Unit::PerGallon) << QVariant(2 * 3.785412 * 3600);
        QTest::newRow("no factor") << 10.0 << 5 << QVariant();
        QTest::newRow("rate zero") << 0.0 << int(Unit::PerLitre) << QVariant();
    }

    void flow()
    {
        QFETCH(double, rate);
        QFETCH(int, unit);
        QFETCH(QVariant, expected);
        PadRig rig;
        QVERIFY(rig.load());
        auto meter = rig.meter();
        QSignalSpy flows(meter.get(), &PadBasicWaterMeter::waterFlowPvChanged);
        // Set while the loaded 10 per litre still applies, so the rows without a result also show
        // that an existing flow of 720 is withdrawn once rate or unit no longer fits.
        rig.setFrequency(2.0);
        QVERIFY(rig.setRate(rate));
        QVERIFY(rig.setUnit(unit));
        if (expected.isNull()) {
            QCOMPARE(meter->waterFlowPv(), std::nullopt);
        } else {
            QVERIFY(meter->waterFlowPv());
            // Dereferenced so that QCOMPARE sees plain doubles, which it compares with a small
            // relative tolerance; the gallon row is not a round number.
            QCOMPARE(*meter->waterFlowPv(), expected.toDouble());
            QVERIFY(!flows.isEmpty());
            // Losing the frequency must empty the published data point, not leave the last flow
            // standing.
            rig.setFrequency(std::nullopt);
            QCOMPARE(rig.flow->content(), std::nullopt);
        }
    }

    void destroyedMeterLeavesNoFlow()
    {
        PadRig rig;
        QVERIFY(rig.load());
        // Set before the meter is created, so the 720 below comes from its constructor.
        rig.setFrequency(2.0);
        auto meter = rig.meter();
        QCOMPARE(rig.flow->content(), std::optional<double>(720.0));
        // The rig keeps the flow data point alive, which allows it to be read after the meter is
        // gone; a stale 720 there would look like running water.
        meter.reset();
        QCOMPARE(rig.flow->content(), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestPadBasicWaterMeter)
#include "tst_padbasicwatermeter.moc"
