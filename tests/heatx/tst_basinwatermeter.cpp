/*
 * Drives HeatX::BasinWaterMeter on a loaded unit tree and compares the flow, the running total and
 * the stored litres with worked figures. A Rig holds the tree, a copy of the log database and the
 * purge manager, and builds the meter from them. Tests write frequency, counter, rate, unit or the
 * selected input to data points; the meter reacts and puts its results into the flow and
 * consumption points and the manager. Order matters: schema changes come before load(), store()
 * before meter(), and whatever is to be the counter's baseline before the meter is built.
 */
#include "data/enum/BasinWaterMeterImpulseUnit.h"
#include "data/purge/PurgeData.h"
#include "data/purge/PurgeDataManager.h"
#include "data/tree/Paths.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "env/dev/IoController.h"
#include "heatx/BasinWaterMeter.h"
#include "support/EternalLogCopy.h"
#include "support/FakeIoController.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QTemporaryDir>
#include <QTest>

#include <limits>

using Data::Tree::DataPointError;
using Data::Tree::EnumParam;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::Int64ProcessData;
using Data::Tree::NodeParam;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Unit = Data::Enum::BasinWaterMeterImpulseUnit;
using Data::Purge::PurgeData;
using Data::Purge::PurgeDataManager;
using TestSupport::LogCapture;
namespace Paths = Data::Tree::Paths;

namespace {

// Marks a row of flow_data() that leaves a data point's unit as the schema has it. Other values
// are UnitType ids, which flow() writes to the fixture before the tree is loaded.
constexpr int schemaUnit = 0;

// The inlet meter on digital input 0.
struct Rig
{
    TestSupport::UnitTree tree { TestSupport::UnitTree::Unloaded {} };
    std::shared_ptr<Data::Tree::Node> meterNode;
    std::shared_ptr<Data::Tree::Node> input;
    std::shared_ptr<Float64ProcessData> flow;
    std::shared_ptr<Float64ProcessData> consumption;
    // Declared before purge, which works on its connection: members are destroyed in reverse
    // order, so the manager goes while the log copy still exists.
    TestSupport::EternalLogCopy log;
    // Stays null until store() is called. Tests that look only at flow or counter baselines leave
    // it so and hand the meter a null manager.
    std::unique_ptr<PurgeDataManager> purge;

    bool load()
    {
        if (!tree.load())
            return false;
        meterNode = tree.node(Paths::heatExchangerBasinInletWaterMeter());
        input = tree.node(Paths::envDevicesIocDigitalInput(0));
        flow = meterNode->dataPoint<Float64ProcessData>(ParamClass::BasinInletCurWaterFlowPv);
        consumption = meterNode->dataPoint<Float64ProcessData>(ParamClass::BasinInletWaterMeterConsumptionAbs);
        return meterNode && input && flow && consumption;
    }
    // The inlet's stored total in litres; none empties the table.
    bool store(std::optional<qint64> litres)
    {
        // The UPDATE changes rows that the log copy already has, while the DELETE leaves no row,
        // so that a meter finds no total to start from. The manager is made after the statement
        // and so works from what was just written. It replaces an earlier one, whose raw pointer a
        // living meter would still hold, hence store() before meter().
        const bool stored = litres ? log.exec(QStringLiteral("UPDATE automatic_purge SET "
                                                             "purge_basin_inlet_water_consumption = %1;\n")
                                                  .arg(*litres))
                                   : log.exec(QStringLiteral("DELETE FROM automatic_purge;\n"));
        purge = std::make_unique<PurgeDataManager>(log.connection(), PurgeData::basinInlet);
        return stored;
    }
    std::optional<double> purgeLitres() const
    {
        const auto litres = purge->waterConsumption();
        return litres ? std::optional<double>(litres->value()) : std::nullopt;
    }
    // Units without a litre factor and rates that the unit's limits would refuse.
    bool widenSchema() const
    {
        // Ids 0 and 5 border the real units on both sides. As entries of the enum they pass
        // setContent(), so a test reaches the meter's own handling of a unit without factor. The
        // limits from -10 to 1000 do the same for rates such as 0 and -10. A failed insert skips
        // the limits and returns false.
        return tree.fixture().exec(
                   QStringLiteral("INSERT INTO enum_values (enum_types_id, enum_values_subidx, enum_values_name) "
                                  "SELECT enum_types_id, 5, 'PerBucket' FROM enum_types "
                                  "WHERE enum_types_name = 'BasinWaterMeterImpulseUnit';\n"
                                  "INSERT INTO enum_values (enum_types_id, enum_values_subidx, enum_values_name) "
                                  "SELECT enum_types_id, 0, 'PerNothing' FROM enum_types "
                                  "WHERE enum_types_name = 'BasinWaterMeterImpulseUnit';\n"))
            && tree.fixture().setFloat64Limits(ParamClass::BasinInletWaterMeterImpulseRate, -10.0, 1000.0);
    }
    bool setRate(double rate) const
    {
        return meterNode->dataPoint<Float64Param>(ParamClass::BasinInletWaterMeterImpulseRate)->setContent(rate)
            == DataPointError::None;
    }
    bool setUnit(int unit) const
    {
        return meterNode->dataPoint<EnumParam>(ParamClass::BasinInletWaterMeterImpulseUnit)->setContent(unit)
            == DataPointError::None;
    }
    std::unique_ptr<HeatX::BasinWaterMeter> meter() const
    {
        // The meter gets purge as a raw pointer, so the manager has to outlive it. Tests declare
        // the meter after the rig, which destroys it first; the restart test resets the two by
        // hand in that order.
        return std::make_unique<HeatX::BasinWaterMeter>(meterNode, purge.get(),
            ParamClass::BasinInletWaterMeterImpulseRate, ParamClass::BasinInletWaterMeterImpulseUnit,
            ParamClass::BasinInletCurWaterFlowPv, ParamClass::BasinInletWaterMeterConsumptionAbs);
    }
    bool select(const std::shared_ptr<Data::Tree::Node> &target) const
    {
        return TestSupport::UnitTree::select(meterNode->dataPoint<NodeParam>(ParamClass::ImpulseSrc), target);
    }
    static void setCounter(const std::shared_ptr<Data::Tree::Node> &node, std::optional<long long> count)
    {
        node->dataPoint<Int64ProcessData>(ParamClass::DigitalInputImpulseCounter)->setContent(count);
    }
};

} // namespace

class TestBasinWaterMeter : public QObject
{
    Q_OBJECT

private slots:
    void litresPerImpulseUnit_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QVariant>("litres");
        QTest::newRow("litre") << int(Unit::PerLitre) << QVariant(1.0);
        QTest::newRow("cubic metre") << int(Unit::PerCubicMetre) << QVariant(999.9999999999995);
        QTest::newRow("gallon") << int(Unit::PerGallon) << QVariant(3.785412);
        QTest::newRow("cubic foot") << int(Unit::PerCubicFoot) << QVariant(28.31684659199998);
        QTest::newRow("none below") << 0 << QVariant();
        QTest::newRow("none above") << 5 << QVariant();
    }

    void litresPerImpulseUnit()
    {
        QFETCH(int, unit);
        QFETCH(QVariant, litres);
        const auto actual = HeatX::BasinWaterMeter::litresPerImpulseUnit(unit);
        if (litres.isNull()) {
            QCOMPARE(actual, std::nullopt);
        } else {
            QVERIFY(actual);
            // Exact: the factors are the unit's own double values.
            QCOMPARE(*actual, litres.toDouble());
            // QCOMPARE compares doubles with a relative tolerance, so 1000.0 would pass for
            // 999.9999999999995. The plain comparison does not let that through.
            QVERIFY(*actual == litres.toDouble());
        }
    }

    void flow_data()
    {
        QTest::addColumn<double>("frequency");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("frequencyUnit");
        QTest::addColumn<int>("flowUnit");
        QTest::addColumn<QVariant>("expected");

        const int keep = schemaUnit;
        // Flow in litres per hour is frequency / rate * litres per unit * 3600. Here 10 impulses a
        // second at 100 per litre are 0.1 litre a second, thus 360 litres an hour; 2 Hz at 1 per
        // gallon gives 2 * 3.785412 * 3600, about 27255.
        QTest::newRow("10 Hz at 100 per litre")
            << 10.0 << 100.0 << int(Unit::PerLitre) << keep << keep << QVariant(360.0);
        QTest::newRow("1 Hz at 1 per cubic metre")
            << 1.0 << 1.0 << int(Unit::PerCubicMetre) << keep << keep << QVariant(999.9999999999995 * 3600);
        QTest::newRow("2 Hz at 1 per gallon")
            << 2.0 << 1.0 << int(Unit::PerGallon) << keep << keep << QVariant(2 * 3.785412 * 3600);
        QTest::newRow("2 Hz at 10 per litre") << 2.0 << 10.0 << int(Unit::PerLitre) << keep << keep << QVariant(720.0);
        // From here on the rows expect an empty flow, not 0: a missing factor, a rate that is not
        // positive or an infinite frequency gives no figure that could be shown as a flow.
        QTest::newRow("unit without factor") << 2.0 << 1.0 << 5 << keep << keep << QVariant();
        QTest::newRow("unit 0") << 2.0 << 1.0 << 0 << keep << keep << QVariant();
        QTest::newRow("rate zero") << 2.0 << 0.0 << int(Unit::PerLitre) << keep << keep << QVariant();
        QTest::newRow("rate negative") << 2.0 << -1.0 << int(Unit::PerLitre) << keep << keep << QVariant();
        QTest::newRow("frequency not finite")
            << std::numeric_limits<double>::infinity() << 1.0 << int(Unit::PerLitre) << keep << keep << QVariant();
        // The meter does not convert units: with the frequency in rpm, or the flow point in cubic
        // metres per hour, it leaves the flow empty.
        QTest::newRow("frequency not in hertz")
            << 2.0 << 1.0 << int(Unit::PerLitre) << int(UnitType::Rpm) << keep << QVariant();
        QTest::newRow("flow not in litres per hour")
            << 2.0 << 1.0 << int(Unit::PerLitre) << keep << int(UnitType::CubicMetrePerHour) << QVariant();
    }

    void flow()
    {
        QFETCH(double, frequency);
        QFETCH(double, rate);
        QFETCH(int, unit);
        QFETCH(int, frequencyUnit);
        QFETCH(int, flowUnit);
        QFETCH(QVariant, expected);

        Rig rig;
        QVERIFY(rig.widenSchema());
        if (frequencyUnit != schemaUnit)
            QVERIFY(rig.tree.fixture().setFloat64Unit(ParamClass::DigitalInputImpulseFreq, frequencyUnit));
        if (flowUnit != schemaUnit)
            QVERIFY(rig.tree.fixture().setFloat64Unit(ParamClass::BasinInletCurWaterFlowPv, flowUnit));
        QVERIFY(rig.load());
        QVERIFY(rig.select(rig.input));
        auto meter = rig.meter();

        // Each of the three inputs is followed.
        QCOMPARE(rig.meterNode->dataPoint<EnumParam>(ParamClass::BasinInletWaterMeterImpulseUnit)->setContent(unit),
            DataPointError::None);
        QCOMPARE(rig.meterNode->dataPoint<Float64Param>(ParamClass::BasinInletWaterMeterImpulseRate)->setContent(rate),
            DataPointError::None);
        rig.input->dataPoint<Float64ProcessData>(ParamClass::DigitalInputImpulseFreq)->setContent(frequency);

        if (expected.isNull()) {
            QCOMPARE(rig.flow->content(), std::nullopt);
        } else {
            QVERIFY(rig.flow->content());
            QCOMPARE(*rig.flow->content(), expected.toDouble());
        }
    }

    // Links the meter from one input to another and then to none. Both frequencies are written
    // beforehand, so selecting alone has to make the meter read the new input: 2 / 10 * 3600 = 720
    // for input 0, 1 / 10 * 3600 = 360 for input 1, and an empty flow without an input.
    void flowFollowsTheSelectedInput()
    {
        Rig rig;
        QVERIFY(rig.load());
        rig.meterNode->dataPoint<Float64Param>(ParamClass::BasinInletWaterMeterImpulseRate)->setContent(10.0);
        rig.meterNode->dataPoint<EnumParam>(ParamClass::BasinInletWaterMeterImpulseUnit)
            ->setContent(int(Unit::PerLitre));
        rig.input->dataPoint<Float64ProcessData>(ParamClass::DigitalInputImpulseFreq)->setContent(2.0);
        const auto other = rig.tree.node(Paths::envDevicesIocDigitalInput(1));
        other->dataPoint<Float64ProcessData>(ParamClass::DigitalInputImpulseFreq)->setContent(1.0);
        QVERIFY(rig.select(rig.input));

        // Computed at construction.
        auto meter = rig.meter();
        QCOMPARE(rig.flow->content(), std::optional<double>(720.0));
        QVERIFY(rig.select(other));
        QCOMPARE(rig.flow->content(), std::optional<double>(360.0));
        QVERIFY(rig.select(nullptr));
        QCOMPARE(rig.flow->content(), std::nullopt);
    }

    // lastImpulseCounter() is the reading the meter has last taken over, and
    // calcCounterDeltaImpulses() is the input's present reading minus it. Once the meter has
    // handled a reading the two are equal, hence the deltas of 0 below.
    void counterBaseline()
    {
        Rig rig;
        QVERIFY(rig.load());
        const auto other = rig.tree.node(Paths::envDevicesIocDigitalInput(1));
        Rig::setCounter(rig.input, 100);
        Rig::setCounter(other, std::nullopt);
        QVERIFY(rig.select(rig.input));

        // The reading at construction is the baseline.
        auto meter = rig.meter();
        QCOMPARE(meter->lastImpulseCounter(), std::optional<long long>(100));
        QCOMPARE(meter->calcCounterDeltaImpulses(), std::optional<long long>(0));

        // Each reading moves the baseline, also one that went backwards.
        Rig::setCounter(rig.input, 130);
        QCOMPARE(meter->lastImpulseCounter(), std::optional<long long>(130));
        Rig::setCounter(rig.input, 12);
        QCOMPARE(meter->lastImpulseCounter(), std::optional<long long>(12));

        // Another input: the baseline is forgotten, nothing can be counted until it reads.
        QVERIFY(rig.select(other));
        QCOMPARE(meter->lastImpulseCounter(), std::nullopt);
        QCOMPARE(meter->calcCounterDeltaImpulses(), std::nullopt);
        Rig::setCounter(rig.input, 20);
        QCOMPARE(meter->calcCounterDeltaImpulses(), std::nullopt);
        // The first reading of the new input becomes the baseline with a delta of 0, so the 5000
        // impulses it had counted earlier are not taken for water used.
        Rig::setCounter(other, 5000);
        QCOMPARE(meter->lastImpulseCounter(), std::optional<long long>(5000));
        QCOMPARE(meter->calcCounterDeltaImpulses(), std::optional<long long>(0));

        // Re-linked to an input that already has a reading: that reading is the new baseline.
        QVERIFY(rig.select(rig.input));
        QCOMPARE(meter->lastImpulseCounter(), std::optional<long long>(20));
    }

    void counterDelta()
    {
        Rig rig;
        QVERIFY(rig.load());
        Rig::setCounter(rig.input, 100);
        QVERIFY(rig.select(rig.input));
        const auto counter = rig.input->dataPoint<Int64ProcessData>(ParamClass::DigitalInputImpulseCounter);

        // Connected before the meter, so it sees each reading before the meter takes it as the
        // new baseline.
        std::unique_ptr<HeatX::BasinWaterMeter> meter;
        std::vector<std::optional<long long>> deltas;
        // Declared after meter and deltas and therefore destroyed before them, which ends the
        // connection while the variables the lambda refers to still exist.
        QObject recorder;
        // Qt calls slots in the order they were connected, so the lambda runs while the meter
        // still has the old baseline. After the meter's own slot the delta would be 0.
        connect(counter.get(), &Int64ProcessData::contentChanged, &recorder, [&] {
            if (meter)
                deltas.push_back(meter->calcCounterDeltaImpulses());
        });
        meter = rig.meter();

        Rig::setCounter(rig.input, 130);
        Rig::setCounter(rig.input, 5000);
        Rig::setCounter(rig.input, 12);
        Rig::setCounter(rig.input, 20);
        Rig::setCounter(rig.input, std::nullopt);
        Rig::setCounter(rig.input, 25);
        // 130 - 100 = 30 and 5000 - 130 = 4870. 12 is below 5000, so there is no delta, but it
        // becomes the baseline for 20 - 12 = 8. The empty reading has no delta either and leaves
        // an empty baseline, so 25 has nothing to be compared with.
        const std::vector<std::optional<long long>> expected { 30, 4870, std::nullopt, 8, std::nullopt, std::nullopt };
        QCOMPARE(deltas, expected);
        QCOMPARE(meter->lastImpulseCounter(), std::optional<long long>(25));
    }

    // Readings: the first is there at construction; an invalid value is an empty reading.
    void booking_data()
    {
        QTest::addColumn<QVariantList>("readings");
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QVariant>("storedLitres");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<double>("handedLitres");
        QTest::addColumn<QString>("message");

        const QVariant empty;
        // Totals are in cubic metres: 12500 stored litres give 12.5. The 30 impulses at 10 per
        // litre are 3 litres, thus 12.503, and the manager is handed that total times
        // 999.9999999999995. When the counter falls from 5000 to 12 nothing is booked; 20 - 12 = 8
        // impulses then add 0.8 litre, which shows in the 12.5008 but not in the manager's 12500.
        const QVariant stored(12500);
        const auto litre = int(Unit::PerLitre);
        QTest::newRow("30 impulses") << QVariantList { 100, 130 } << litre << 10.0 << stored << QVariant(12.503)
                                     << 12.503 * 999.9999999999995
                                     << "updateBasinWaterMeterConsumptionAbs: adding 30 impulses with rating 0.1 per "
                                        "impulse give 0.003 + 12.5 = std::optional(12.503)";
        // Below a litre the manager keeps its total.
        QTest::newRow("counter went backwards")
            << QVariantList { 5000, 12, 20 } << litre << 10.0 << stored << QVariant(12.5008) << 12500.0
            << "Invalid delta counter value: 12 - 5000 = -4988";
        QTest::newRow("equal readings") << QVariantList { 100, 100 } << litre << 10.0 << stored << QVariant(12.5)
                                        << 12500.0 << QString();
        // The empty reading leaves no baseline, so 100 books nothing. The next 1000 impulses at 1
        // per litre are 1000 litres and lift the total to 13.5.
        QTest::newRow("first reading after start") << QVariantList { empty, 100, 1100 } << litre << 1.0 << stored
                                                   << QVariant(13.5) << 13500.0 << "Invalid old counter value.";
        QTest::newRow("unit 5") << QVariantList { 100, 130 } << 5 << 10.0 << stored << QVariant(12.5) << 12500.0
                                << "updateBasinWaterMeterConsumptionAbs: failed to calculate "
                                   "litre per impulse!";
        QTest::newRow("unit 0") << QVariantList { 100, 130 } << 0 << 10.0 << stored << QVariant(12.5) << 12500.0
                                << "updateBasinWaterMeterConsumptionAbs: failed to calculate "
                                   "litre per impulse!";
        QTest::newRow("rate zero") << QVariantList { 100, 130 } << litre << 0.0 << stored << QVariant(12.5) << 12500.0
                                   << "updateBasinWaterMeterConsumptionAbs: invalid impulse rate!";
        QTest::newRow("rate negative") << QVariantList { 100, 130 } << litre << -10.0 << stored << QVariant(12.5)
                                       << 12500.0 << "updateBasinWaterMeterConsumptionAbs: invalid impulse rate!";
        // Without a stored total there is nothing to add to, so the total stays empty instead of
        // starting from 0. NaN only fills the column, as booking() does not read handedLitres when
        // the expected total is empty.
        QTest::newRow("no stored total") << QVariantList { 100, 130 } << litre << 10.0 << empty << empty << qQNaN()
                                         << "updateBasinWaterMeterConsumptionAbs: invalid water consumption!";
    }

    void booking()
    {
        QFETCH(QVariantList, readings);
        QFETCH(int, unit);
        QFETCH(double, rate);
        QFETCH(QVariant, storedLitres);
        QFETCH(QVariant, expected);
        QFETCH(double, handedLitres);
        QFETCH(QString, message);
        // The message about added impulses is a debug message and needs its category switched on.
        // The rules hold for the whole process, which is why they are reset after the last
        // reading.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.heatx.BasinWaterMeter.debug=true"));

        Rig rig;
        QVERIFY(rig.widenSchema());
        QVERIFY(rig.load());
        QVERIFY(rig.store(storedLitres.isNull() ? std::nullopt : std::optional<qint64>(storedLitres.toLongLong())));
        QVERIFY(rig.setRate(rate));
        QVERIFY(rig.setUnit(unit));
        QVERIFY(rig.select(rig.input));
        const auto reading = [](const QVariant &value) {
            return value.isNull() ? std::nullopt : std::optional<long long>(value.toLongLong());
        };
        // Written before the meter exists, so the first reading is the baseline and is not booked
        // itself.
        Rig::setCounter(rig.input, reading(readings.first()));
        LogCapture log;
        auto meter = rig.meter();
        if (storedLitres.isNull())
            QVERIFY(log.contains(QStringLiteral("Init water meter: failed to load water consumption!")));
        for (const auto &value : readings.mid(1))
            Rig::setCounter(rig.input, reading(value));
        QLoggingCategory::setFilterRules(QString());

        if (expected.isNull()) {
            QCOMPARE(rig.consumption->content(), std::nullopt);
            QCOMPARE(rig.purgeLitres(), std::nullopt);
        } else {
            QVERIFY(rig.consumption->content());
            QCOMPARE(*rig.consumption->content(), expected.toDouble());
            QVERIFY(rig.purgeLitres());
            QCOMPARE(*rig.purgeLitres(), handedLitres);
        }
        if (message.isEmpty())
            QCOMPARE(log.count(QStringLiteral("updateBasinWaterMeterConsumptionAbs")), 0);
        else
            QVERIFY2(log.contains(message), qPrintable(message));
    }

    // Impulses counted before a change of rate or unit are booked as they were counted: with
    // the previous rate or unit. They are pending when the meter has not yet seen the reading.
    void pendingImpulsesAtAChange_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("newRate");
        QTest::addColumn<int>("newUnit");
        QTest::addColumn<int>("pending");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("flow");

        // Five impulses at 1 per litre are 5 litres, thus 12.505; booked in the new unit they
        // would add 5 cubic metres. In the second row 10 impulses at the former 10 per litre are 1
        // litre, where the new rate of 20 would give half a litre. The flow, in contrast, is
        // expected with the new setting: 2 / 20 * 3600 = 360.
        QTest::newRow("litre to cubic metre")
            << 1.0 << 1.0 << int(Unit::PerCubicMetre) << 5 << 12.505 << 2 * 999.9999999999995 * 3600;
        QTest::newRow("rate 10 to 20") << 10.0 << 20.0 << int(Unit::PerLitre) << 10 << 12.501 << 2 / 20.0 * 3600;
    }

    void pendingImpulsesAtAChange()
    {
        QFETCH(double, rate);
        QFETCH(double, newRate);
        QFETCH(int, newUnit);
        QFETCH(int, pending);
        QFETCH(double, expected);
        QFETCH(double, flow);

        Rig rig;
        QVERIFY(rig.load());
        QVERIFY(rig.store(12500));
        QVERIFY(rig.setRate(rate));
        QVERIFY(rig.setUnit(int(Unit::PerLitre)));
        QVERIFY(rig.select(rig.input));
        Rig::setCounter(rig.input, 100);
        rig.input->dataPoint<Float64ProcessData>(ParamClass::DigitalInputImpulseFreq)->setContent(2.0);
        auto meter = rig.meter();

        const auto counter = rig.input->dataPoint<Int64ProcessData>(ParamClass::DigitalInputImpulseCounter);
        // With signals blocked the counter takes the new value but announces nothing, so the
        // impulses are pending when the unit or rate changes. Unblocking does not make up for the
        // lost signal.
        counter->blockSignals(true);
        Rig::setCounter(rig.input, 100 + pending);
        counter->blockSignals(false);
        QVERIFY(rig.setUnit(newUnit));
        QVERIFY(rig.setRate(newRate));

        QVERIFY(rig.consumption->content());
        QCOMPARE(*rig.consumption->content(), expected);
        QCOMPARE(rig.flow->content(), std::optional<double>(flow));
        // The baseline has moved along, so the next reading will not book the pending impulses
        // again.
        QCOMPARE(meter->lastImpulseCounter(), std::optional<long long>(100 + pending));
    }

    // The unit's previous value is needed to book what was counted in it.
    void unitWithoutPreviousValue()
    {
        Rig rig;
        QVERIFY(rig.load());
        QVERIFY(rig.store(12500));
        QVERIFY(rig.setRate(1.0));
        QVERIFY(rig.setUnit(int(Unit::PerLitre)));
        QVERIFY(rig.select(rig.input));
        Rig::setCounter(rig.input, 100);
        auto meter = rig.meter();

        LogCapture log;
        // Called directly with an empty previous value, because the unit set above would provide
        // one on a regular change. The meter logs the failure and leaves the total at 12.5.
        meter->onBasinWaterMeterImpulseUnitChanged(int(Unit::PerLitre), std::nullopt);
        QVERIFY(log.contains(QStringLiteral("onBasinWaterMeterImpulseUnitChanged: failed to read impulse unit!")));
        QCOMPARE(rig.consumption->content(), std::optional<double>(12.5));
    }

    // The counter as the on-board I/O controller delivers it through its digital input.
    void countsTheOnBoardInput()
    {
        Rig rig;
        QVERIFY(rig.load());
        QVERIFY(rig.store(12500));
        QVERIFY(rig.setRate(10.0));
        QVERIFY(rig.setUnit(int(Unit::PerLitre)));
        QVERIFY(rig.select(rig.input));
        QTemporaryDir dir;
        TestSupport::FakeIoController ioc(dir.filePath(QStringLiteral("ttyIoc")));
        QVERIFY(ioc.isOpen());
        // Input 0's counter: upper word first; all inputs off, so their counters count.
        const auto setCount = [&](quint16 count) {
            // The count is 65536 * upper word + lower word, so 100 is 0 in register 16 and 100 in
            // 17. A quint16 count fits the lower word.
            ioc.setInputRegister(16, 0);
            ioc.setInputRegister(17, count);
        };
        setCount(100);
        Env::Dev::IoController controller(rig.tree.node(Paths::envDevicesIoc()), nullptr, nullptr, ioc.portName());
        const auto counter = rig.input->dataPoint<Int64ProcessData>(ParamClass::DigitalInputImpulseCounter);
        // The server's 100 ms step hands the read registers to the inputs.
        const auto reads = [&](long long expected) {
            // Stepping the controller is part of the condition: QTRY_VERIFY evaluates it again and
            // again while events are processed, until the reading has arrived or the time is up.
            controller.update();
            return counter->content() == std::optional<long long>(expected);
        };
        // The reading has to be there before the meter is built, so that 100 is the baseline and
        // the later 130 adds 30 impulses / 10 = 3 litres.
        QTRY_VERIFY_WITH_TIMEOUT(reads(100), 10000);

        auto meter = rig.meter();
        QCOMPARE(meter->lastImpulseCounter(), std::optional<long long>(100));
        setCount(130);
        QTRY_VERIFY_WITH_TIMEOUT(reads(130), 10000);
        QVERIFY(rig.consumption->content());
        QCOMPARE(*rig.consumption->content(), 12.503);
    }

    // The stored total comes back at the next start; the meter's rounding costs no litre.
    void totalRunsOnAcrossRestarts()
    {
        Rig rig;
        QVERIFY(rig.load());
        QVERIFY(rig.store(12500));
        QVERIFY(rig.setRate(1.0));
        QVERIFY(rig.setUnit(int(Unit::PerLitre)));
        QVERIFY(rig.select(rig.input));
        Rig::setCounter(rig.input, 0);
        auto meter = rig.meter();
        Rig::setCounter(rig.input, 150);
        QCOMPARE(rig.log.value(QStringLiteral("SELECT purge_basin_inlet_water_consumption FROM automatic_purge"))
                     .toLongLong(),
            12650);
        Rig::setCounter(rig.input, 160);
        // The meter goes first, since it holds the manager's raw pointer. The 10 litres up to 160
        // are looked up in the table after the manager is gone, so its end must not lose them.
        meter.reset();
        rig.purge.reset();
        QCOMPARE(rig.log.value(QStringLiteral("SELECT purge_basin_inlet_water_consumption FROM automatic_purge"))
                     .toLongLong(),
            12660);

        rig.purge = std::make_unique<PurgeDataManager>(rig.log.connection(), PurgeData::basinInlet);
        // The counter still reads 160, which the new meter takes as its baseline. These impulses
        // are already in the stored 12660 litres, so the total starts at 12.66 and nothing is
        // counted twice.
        meter = rig.meter();
        QCOMPARE(rig.consumption->content(), std::optional<double>(12.66));
        QCOMPARE(rig.purgeLitres(), std::optional<double>(12660.0));
    }
};

QTEST_GUILESS_MAIN(TestBasinWaterMeter)
#include "tst_basinwatermeter.moc"
