/*
 * Checks three pieces that turn a fan control value in percent into a FanCv and its normalised
 * AnalogSignalValue, both on coil 0's FanCv node. FanCvOutput is written to directly, FanCvCore
 * reacts to writes on the FanCv data point, and FanCvPostProcessor filters a sequence of values
 * without touching the tree. The tree tests first call loadTree with the units of the two data
 * points, then build the object under test on fanCvNode() and read the results back through
 * point().
 */
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/coil/FanCvCore.h"
#include "regl/coil/FanCvOutput.h"
#include "regl/coil/FanCvPostProcessor.h"
#include "support/OptionalVariant.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QTest>

#include <limits>
#include <memory>

using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Regl::FanCvCore;
using Regl::FanCvOutput;
using Regl::FanCvPostProcessor;
using TestSupport::DataTreeFixture;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

// A typed empty value: QCOMPARE and the data columns need std::optional<double>, which
// std::nullopt is not.
const std::optional<double> none;

} // namespace

// The two forms of a fan control value on coil 0's FanCv node, and the hysteresis of small master
// values.
class TestFanCvOutput : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    void loadTree(int fanCvUnit = UnitType::Percent, int signalUnit = UnitType::Factor)
    {
        // The units go in through the callback handed to UnitTree, so they are in place before a
        // test builds its output or core on the node.
        m_tree = std::make_unique<UnitTree>([=](const DataTreeFixture &fixture) {
            QVERIFY(fixture.setFloat64Unit(ParamClass::FanCv, fanCvUnit));
            QVERIFY(fixture.setFloat64Unit(ParamClass::AnalogSignalValue, signalUnit));
        });
        QVERIFY(m_tree->isValid());
    }
    std::shared_ptr<Data::Tree::Node> fanCvNode() const
    {
        return m_tree->node(Paths::motorManagementRegulationForCoilFanCv(0));
    }
    std::shared_ptr<Float64ProcessData> point(ParamClass::Id id) const
    {
        return fanCvNode()->dataPoint<Float64ProcessData>(id);
    }

private slots:
    // Qt Test calls this after each data row, so no unit or content carries over to the next one.
    // The outputs and cores are locals of the test functions and are gone by then.
    void cleanup() { m_tree.reset(); }

    // FanCv takes the value as it is, the normalised form is limited to 0 … 1; a FanCv in another
    // unit stays empty while the normalised form is still written, whatever its own unit.
    void write_data()
    {
        QTest::addColumn<int>("fanCvUnit");
        QTest::addColumn<int>("signalUnit");
        QTest::addColumn<std::optional<double>>("value");
        QTest::addColumn<std::optional<double>>("fanCv");
        QTest::addColumn<std::optional<double>>("signal");

        const int percent = UnitType::Percent;
        const int factor = UnitType::Factor;
        // The normalised form is the percentage divided by 100: 45 / 100 = 0.45.
        QTest::newRow("45 %") << percent << factor << std::optional(45.0) << std::optional(45.0) << std::optional(0.45);
        // 150 / 100 = 1.5 is cut to 1.0, while FanCv keeps the 150; in the next row -5 / 100 =
        // -0.05 is raised to 0.0.
        QTest::newRow("150 %") << percent << factor << std::optional(150.0) << std::optional(150.0)
                               << std::optional(1.0);
        QTest::newRow("-5 %") << percent << factor << std::optional(-5.0) << std::optional(-5.0) << std::optional(0.0);
        QTest::newRow("empty") << percent << factor << none << none << none;
        QTest::newRow("FanCv in DegC") << int(UnitType::DegC) << factor << std::optional(45.0) << none
                                       << std::optional(0.45);
        // The signal's unit does not change the number: 0.45 is expected here too, not 45.
        // FanCvCore differs, see coreUnits_data.
        QTest::newRow("signal in Percent")
            << percent << percent << std::optional(45.0) << std::optional(45.0) << std::optional(0.45);
    }

    void write()
    {
        QFETCH(int, fanCvUnit);
        QFETCH(int, signalUnit);
        QFETCH(std::optional<double>, value);
        QFETCH(std::optional<double>, fanCv);
        QFETCH(std::optional<double>, signal);

        loadTree(fanCvUnit, signalUnit);
        FanCvOutput output(fanCvNode());
        output.write(value);
        QCOMPARE(point(ParamClass::FanCv)->content(), fanCv);
        QCOMPARE(point(ParamClass::AnalogSignalValue)->content(), signal);
        // The getter has to agree with the data point, so it is empty too when FanCv is in DegC
        // and the value was refused.
        QCOMPARE(output.fanCv(), fanCv);

        // Gives clear() something to remove even in the row that wrote an empty value.
        output.write(30.0);
        output.clear();
        QCOMPARE(point(ParamClass::FanCv)->content(), none);
        QCOMPARE(point(ParamClass::AnalogSignalValue)->content(), none);
        QCOMPARE(output.fanCv(), none);
    }

    // The core follows a FanCv that someone else writes, from its construction on.
    void coreFollowsFanCv()
    {
        loadTree();
        point(ParamClass::FanCv)->setContent(30.0);
        // The core is built after the 30 was written, so the 0.3 below can come only from its
        // construction, not from a change of FanCv.
        FanCvCore core(fanCvNode());
        const auto signal = point(ParamClass::AnalogSignalValue);
        QCOMPARE(signal->content(), std::optional(0.3));
        point(ParamClass::FanCv)->setContent(100.0);
        QCOMPARE(signal->content(), std::optional(1.0));
        // NaN counts as no value: the signal is emptied instead of carrying NaN on.
        point(ParamClass::FanCv)->setContent(std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(signal->content(), none);
        point(ParamClass::FanCv)->setContent(none);
        QCOMPARE(signal->content(), none);
    }

    // A signal that is no Factor stays empty; FanCv's own unit is not looked at.
    void coreUnits_data()
    {
        QTest::addColumn<int>("fanCvUnit");
        QTest::addColumn<int>("signalUnit");
        QTest::addColumn<std::optional<double>>("signal");

        // With the signal in Percent the core writes nothing usable, whereas FanCvOutput writes
        // 0.45 into such a signal.
        QTest::newRow("signal in Percent") << int(UnitType::Percent) << int(UnitType::Percent) << none;
        QTest::newRow("FanCv in DegC") << int(UnitType::DegC) << int(UnitType::Factor) << std::optional(0.3);
    }

    void coreUnits()
    {
        QFETCH(int, fanCvUnit);
        QFETCH(int, signalUnit);
        QFETCH(std::optional<double>, signal);

        loadTree(fanCvUnit, signalUnit);
        FanCvCore core(fanCvNode());
        // A leftover value, set after the core exists. The row that expects an empty signal
        // thereby shows that the next FanCv removes the 0.9, and the other row that 0.3 replaces
        // it.
        point(ParamClass::AnalogSignalValue)->setContent(0.9);
        point(ParamClass::FanCv)->setContent(30.0);
        QCOMPARE(point(ParamClass::AnalogSignalValue)->content(), signal);
    }

    // On at 1.0 % and above, off below 0.7 %; an empty value switches it on.
    void postProcessor_data()
    {
        QTest::addColumn<QVariantList>("inputs");
        QTest::addColumn<QVariantList>("outputs");

        // 0.8 is below 1.0 and gives 0; 1.0 switches on; 0.8 lies between the limits and still
        // passes; 0.69 switches off; 0.9 is then not enough to switch on again.
        QTest::newRow("fresh") << QVariantList { 0.8, 1.0, 0.8, 0.69, 0.9 } << QVariantList { 0.0, 1.0, 0.8, 0.0, 0.0 };
        QTest::newRow("on at exactly 1.0, on at exactly 0.7")
            << QVariantList { 1.0, 0.7, 0.6999 } << QVariantList { 1.0, 0.7, 0.0 };
        // An invalid QVariant stands for the empty value, which comes out empty. The 0.8 after it
        // passes, unlike the 0.8 that opens the first row; 0.5 switches off, so the last 0.8 gives
        // 0.
        QTest::newRow("empty switches on")
            << QVariantList { QVariant(), 0.8, 0.5, 0.8 } << QVariantList { QVariant(), 0.8, 0.0, 0.0 };
    }

    void postProcessor()
    {
        QFETCH(QVariantList, inputs);
        QFETCH(QVariantList, outputs);

        // One object serves the whole row because each result depends on the values before it; a
        // new one starts switched off.
        FanCvPostProcessor postProcessor;
        for (int i = 0; i < inputs.size(); ++i) {
            // The loop runs over the inputs, so a row needs as many outputs as inputs.
            QCOMPARE(postProcessor.process(TestSupport::optionalOf<double>(inputs[i])),
                TestSupport::optionalOf<double>(outputs[i]));
        }
    }
};

QTEST_GUILESS_MAIN(TestFanCvOutput)

#include "tst_fancvoutput.moc"
