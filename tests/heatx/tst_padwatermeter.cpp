/*
 * Checks how PadWaterMeter turns counter readings and frequencies of digital inputs into a running
 * water total and current flows, in single and in split wetting. A test prepares the log, manager
 * and tree through a Rig, creates the meter, changes the inputs and reads the results back
 * directly, with no event loop in between. The total appears in two places: the manager holds
 * litres, while the consumption data point shows a thousandth of that figure. Set-up has to
 * succeed before the meter is created, because the meter starts from the stored total and is given
 * the rig's manager.
 */
#include "data/enum/PadWaterMeterImpulseUnit.h"
#include "data/hydropad/PadServiceIntervalManager.h"
#include "data/hydropad/PadServiceWriteMarkers.h"
#include "data/tree/Paths.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "heatx/PadSplitWaterMeterState.h"
#include "heatx/PadWaterMeter.h"
#include "support/EternalLogCopy.h"
#include "support/UnitTree.h"

#include <QTest>

using Data::Hydropad::PadServiceIntervalManager;
using Data::Tree::BoolParam;
using Data::Tree::DataPointError;
using Data::Tree::EnumParam;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::Int64ProcessData;
using Data::Tree::NodeParam;
using Data::Tree::ParamClass;
using HeatX::PadWaterMeter;
using Unit = Data::Enum::PadWaterMeterImpulseUnit;
namespace Paths = Data::Tree::Paths;

namespace {

// The pad water meter node counting digital input 0, section 1 counting input 1, both at the
// pad node's rate and unit; the service intervals in a copy of the default permanent log.
struct Rig
{
    // Members are destroyed in reverse order, so the manager goes before the log whose connection
    // it was given. A meter receives the manager as a raw pointer and has to be gone before its
    // rig; the tests ensure this by declaring the rig first.
    TestSupport::UnitTree tree;
    TestSupport::EternalLogCopy log;
    std::unique_ptr<PadServiceIntervalManager> manager;
    std::shared_ptr<Data::Tree::Node> padNode;
    std::shared_ptr<Data::Tree::Node> sectionNodes[2];
    std::shared_ptr<Data::Tree::Node> inputs[2];
    std::shared_ptr<BoolParam> split;
    std::shared_ptr<Float64ProcessData> consumption;

    // The closed default row's water total; none empties the table.
    bool setUp(std::optional<int> storedLitres, bool splitWetting, double rate = 10.0)
    {
        Data::Hydropad::PadServiceWriteMarkers::reset();
        // Neither statement has a WHERE clause: the UPDATE writes the same total to every row, and
        // the DELETE leaves no row at all.
        const QString script = storedLitres ? QStringLiteral("UPDATE hydropad_service_intervals SET "
                                                             "hydropad_service_intervals_water_consumption = %1;\n")
                                                  .arg(*storedLitres)
                                            : QStringLiteral("DELETE FROM hydropad_service_intervals;\n");
        // The script runs before the manager is built on the same connection, so the manager never
        // sees the table with its default total.
        if (!log.exec(script))
            return false;
        manager = std::make_unique<PadServiceIntervalManager>(log.connection());
        padNode = tree.node(Paths::heatExchangerPadWaterMeter());
        // Both counters stand at 0 before a meter exists, so a later count of 200 also means 200
        // impulses since the start.
        for (int i = 0; i < 2; ++i) {
            sectionNodes[i] = tree.node(Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWaterMeter(i));
            inputs[i] = tree.node(Paths::envDevicesIocDigitalInput(i));
            setCounter(i, 0);
        }
        split
            = tree.node(Paths::hydroPadFeaturesPadSplitWetting())->dataPoint<BoolParam>(ParamClass::PadSplitWettingOn);
        consumption = padNode->dataPoint<Float64ProcessData>(ParamClass::PadWaterMeterConsumptionAbs);
        // Evaluated from left to right: the pointer checks come first because setSplit()
        // dereferences split, and the first refused setting ends the chain with false.
        return split && consumption && setSplit(splitWetting)
            && TestSupport::UnitTree::select(padNode->dataPoint<NodeParam>(ParamClass::ImpulseSrc), inputs[0])
            && TestSupport::UnitTree::select(sectionNodes[1]->dataPoint<NodeParam>(ParamClass::ImpulseSrc), inputs[1])
            && padNode->dataPoint<Float64Param>(ParamClass::PadWaterMeterImpulseRate)->setContent(rate)
            == DataPointError::None
            && padNode->dataPoint<EnumParam>(ParamClass::PadWaterMeterImpulseUnit)->setContent(int(Unit::PerLitre))
            == DataPointError::None;
    }
    bool setSplit(bool on) const { return split->setContent(on) == DataPointError::None; }
    void setCounter(int input, std::optional<long long> count) const
    {
        inputs[input]->dataPoint<Int64ProcessData>(ParamClass::DigitalInputImpulseCounter)->setContent(count);
    }
    // An empty frequency clears the reading, which splitFlows() uses to take one section's flow
    // away.
    void setFrequency(int input, std::optional<double> hertz) const
    {
        inputs[input]->dataPoint<Float64ProcessData>(ParamClass::DigitalInputImpulseFreq)->setContent(hertz);
    }
    std::unique_ptr<PadWaterMeter> meter() const { return std::make_unique<PadWaterMeter>(padNode, manager.get()); }
    // Passes a missing total on as nullopt, so a test can tell it from a total of 0 litres.
    std::optional<double> managerLitres() const
    {
        const auto litres = manager->waterConsumption();
        return litres ? std::optional<double>(litres->value()) : std::nullopt;
    }
    static std::optional<double> flowOf(const std::shared_ptr<Data::Tree::Node> &node)
    {
        return node->dataPoint<Float64ProcessData>(ParamClass::PadCurWaterFlowPv)->content();
    }
};

// The value for a fuzzy comparison; NaN, which equals nothing, when empty.
double valueOf(std::optional<double> value)
{
    return value.value_or(qQNaN());
}

} // namespace

class TestPadWaterMeter : public QObject
{
    Q_OBJECT

private slots:
    void singleWettingRunsOnFromTheStoredTotal()
    {
        Rig rig;
        QVERIFY(rig.setUp(1500, false));
        auto meter = rig.meter();
        QCOMPARE(valueOf(rig.consumption->content()), 1.5);

        // 200 impulses at 10 per litre are 20 litres: 1500 + 20 = 1520 in the manager and 1.52 in
        // the data point.
        rig.setCounter(0, 200);
        QCOMPARE(valueOf(rig.consumption->content()), 1.52);
        QCOMPARE(rig.managerLitres(), std::optional<double>(1520.0));
        // Section 1's input is not counted in single wetting.
        rig.setCounter(1, 500);
        QCOMPARE(rig.managerLitres(), std::optional<double>(1520.0));
    }

    // The new state starts from the manager's total: what it did not take is lost.
    void switchingToSplitWetting()
    {
        Rig rig;
        QVERIFY(rig.setUp(1500, false));
        auto meter = rig.meter();
        rig.setCounter(0, 200);
        // Four more impulses are 0.4 litres. The data point shows them at once as 1.5204, while
        // the manager stays at 1520.
        rig.setCounter(0, 204);
        QCOMPARE(valueOf(rig.consumption->content()), 1.5204);
        QCOMPARE(rig.managerLitres(), std::optional<double>(1520.0));

        QVERIFY(rig.setSplit(true));
        // The change of the split parameter alone has to replace the state inside the existing
        // meter.
        QVERIFY(dynamic_cast<const HeatX::PadSplitWaterMeterState *>(meter->state()));
        QCOMPARE(valueOf(rig.consumption->content()), 1.52);

        // Section 0 counts input 0, section 1 its own input 1, both at the pad node's rate.
        rig.setCounter(0, 214);
        // Input 0 went from 204 to 214, which is 1 litre, and input 1 from 0 to 20, which is 2
        // litres: 1520 + 3 = 1523.
        rig.setCounter(1, 20);
        QCOMPARE(valueOf(rig.consumption->content()), 1.523);
        QCOMPARE(rig.managerLitres(), std::optional<double>(1523.0));

        // And back: the single state counts from the manager's total again.
        QVERIFY(rig.setSplit(false));
        // Ten impulses since 214 add 1 litre to 1523; the litres that section 1 contributed stay
        // in the total.
        rig.setCounter(0, 224);
        QCOMPARE(rig.managerLitres(), std::optional<double>(1524.0));
    }

    void splitFlows()
    {
        Rig rig;
        QVERIFY(rig.setUp(0, true, 12.0));
        auto meter = rig.meter();
        // Flow is frequency * 3600 / rate, in litres per hour: 1.0 * 3600 / 12 = 300 and 1.4 *
        // 3600 / 12 = 420. The pad node carries the sum, 720.
        rig.setFrequency(0, 1.0);
        rig.setFrequency(1, 1.4);
        QVERIFY(Rig::flowOf(rig.sectionNodes[0]));
        QCOMPARE(*Rig::flowOf(rig.sectionNodes[0]), 300.0);
        QCOMPARE(*Rig::flowOf(rig.sectionNodes[1]), 420.0);
        QVERIFY(Rig::flowOf(rig.padNode));
        QCOMPARE(*Rig::flowOf(rig.padNode), 720.0);

        // With one section's flow unknown the sum is empty too; it does not fall back to the 300
        // of the other section.
        rig.setFrequency(1, std::nullopt);
        QCOMPARE(Rig::flowOf(rig.padNode), std::nullopt);
        rig.setFrequency(1, 1.4);

        // The meter ends with its flows empty and its final total kept.
        rig.setCounter(0, 120);
        // The frequencies are valid again here, so the empty flows below come from the
        // destruction. The 120 impulses at 12 per litre are 10 litres, or 0.01 in the data point.
        meter.reset();
        for (const auto &node : { rig.padNode, rig.sectionNodes[0], rig.sectionNodes[1] })
            QCOMPARE(Rig::flowOf(node), std::nullopt);
        QCOMPARE(valueOf(rig.consumption->content()), 0.01);
        QCOMPARE(rig.managerLitres(), std::optional<double>(10.0));
    }

    // Without an active service interval there is no total to count from.
    void noActiveInterval()
    {
        Rig rig;
        QVERIFY(rig.setUp(std::nullopt, false));
        auto meter = rig.meter();
        // Impulses arrive, yet both totals have to stay empty instead of counting up from zero.
        rig.setCounter(0, 200);
        QCOMPARE(rig.consumption->content(), std::nullopt);
        QCOMPARE(rig.managerLitres(), std::nullopt);
    }
};

// Runs the test functions under a QCoreApplication, without a GUI. The moc output is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestPadWaterMeter)
#include "tst_padwatermeter.moc"
