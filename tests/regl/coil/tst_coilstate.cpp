/*
 * Tests how a CoilState turns a regulated value into the outputs of coil 0. A small subclass makes
 * setRegulatedFanCv() callable, so the test plays the part of the regulation, while release, fan
 * lock and threshold come in through the tree. The results are read from the data points FanCv,
 * its analog signal and NoEmcyFanCv. A test loads the tree first, then wires inputs and creates
 * the state; after a change to the threshold, settle() must run before the outputs are checked.
 */
#include "data/enum/HeatExchanger.h"
#include "data/enum/MediumDimension.h"
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/coil/CoilState.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::NodeClass;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using TestSupport::DataTreeFixture;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

// A typed empty value, since a data row takes its column's exact type and std::nullopt would not
// match.
const std::optional<double> none;

// A strategy that hands the base whatever the test asks for.
class GivenCoilState : public Regl::CoilState
{
public:
    // Exchanger type and medium dimension are fixed, as no test here varies them.
    explicit GivenCoilState(std::shared_ptr<Data::Tree::Node> node)
        : CoilState(std::move(node), Data::Enum::HeatExchanger::DryCooler, Data::Enum::MediumDimension::Temperature)
    {
    }
    using CoilState::setRegulatedFanCv;
};

} // namespace

// Coil 0's control value under release, fan lock, start and base values and the emergency floor.
class TestCoilState : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    // Gives the tests here a common start value of 10 and base value of 20, on which their
    // expected numbers rest.
    void loadTree(const UnitTree::Prepare &prepare = {})
    {
        m_tree = std::make_unique<UnitTree>(prepare);
        QVERIFY(m_tree->isValid());
        // The number counts in whatever unit the preparation gave the parameter, so in a foreign
        // unit the write succeeds but does not mean 10 %.
        setParam(Paths::motorManagementRegulation(), ParamClass::FanCvStart, 10.0);
        setParam(Paths::motorManagementRegulation(), ParamClass::FanCvBase, 20.0);
    }
    void setParam(const Data::Tree::PurePath &path, ParamClass::Id id, double value) const
    {
        QCOMPARE(m_tree->point<Float64Param>(path, id)->setContent(value), Data::Tree::DataPointError::None);
    }
    std::unique_ptr<GivenCoilState> makeState() const
    {
        return std::make_unique<GivenCoilState>(m_tree->node(Paths::motorManagementRegulationForCoil(0)));
    }
    // Reads what was published in the tree, not what the state says of itself. AnalogSignalValue
    // sits on the same node and carries the value as a fraction: 30 % is 0.3.
    std::optional<double> fanCv(ParamClass::Id id = ParamClass::FanCv) const
    {
        return m_tree->point<Float64ProcessData>(Paths::motorManagementRegulationForCoilFanCv(0), id)->content();
    }
    // This value lies on the coil's own regulation node, not on the FanCv node.
    std::optional<double> noEmcyFanCv() const
    {
        return m_tree->point<Float64ProcessData>(Paths::motorManagementRegulationForCoil(0), ParamClass::NoEmcyFanCv)
            ->content();
    }
    // Wires a switch of coil 0 to digital input `input` and sets that input.
    void wireSwitch(const Data::Tree::PurePath &switchPath, ParamClass::Id srcClass, int input, bool signal) const
    {
        // Selects the input as the switch's source; from then on setInput() on that input drives
        // the switch.
        QVERIFY(UnitTree::select(m_tree->node(switchPath), srcClass,
            m_tree->node(Paths::envDevicesIocDigitalInput(input))));
        setInput(input, signal);
    }
    // Coil 0's threshold function active (its ambient-temperature condition exceeded) or not, its
    // emergency value switched on at emcyFanCv, or off without one. Takes effect once the
    // monitors' charts have run.
    void setThreshold(bool active, std::optional<double> emcyFanCv) const
    {
        const auto threshold = m_tree->node(Paths::motorManagementFeaturesThresholdForCoil(0));
        const auto ambient = Data::Tree::childOf(threshold, NodeClass::ThresholdDependAmbientTemp);
        // Hides the file's empty optional of the same name within this function: here it means
        // that a write was accepted.
        const auto none = Data::Tree::DataPointError::None;
        // The function as a whole and its ambient-temperature condition have separate switches,
        // and both are turned on even for the inactive case. Active or not is decided by the
        // temperature alone.
        QCOMPARE(threshold->dataPoint<BoolParam>(ParamClass::ThresholdOn)->setContent(true), none);
        QCOMPARE(ambient->dataPoint<BoolParam>(ParamClass::ThresholdDependOn)->setContent(true), none);
        QCOMPARE(ambient->dataPoint<Float64Param>(ParamClass::ThresholdCondiAmbientTempMax)->setContent(35.0), none);
        // Without a value the emergency output is switched off and its parameter left as it was,
        // so a threshold can be active and still give no floor.
        QCOMPARE(threshold->dataPoint<BoolParam>(ParamClass::ThresholdEmcyFanOn)->setContent(emcyFanCv.has_value()),
            none);
        if (emcyFanCv)
            QCOMPARE(threshold->dataPoint<Float64Param>(ParamClass::ThresholdEmcyFanCv)->setContent(*emcyFanCv), none);
        // Against the limit of 35 set above, 40 exceeds the condition and 20 does not.
        m_tree->point<Float64ProcessData>(Paths::heatExchangerAmbientTemp(), ParamClass::TempValue)
            ->setContent(active ? 40.0 : 20.0);
    }
    // Runs the event loop in several short rounds, because one step of a chart can post the event
    // for the next. Without it the threshold would not have reached the state yet.
    static void settle()
    {
        for (int round = 0; round < 5; ++round)
            QTest::qWait(2);
    }
    void setInput(int input, bool signal) const
    {
        m_tree->point<BoolProcessData>(Paths::envDevicesIocDigitalInput(input), ParamClass::DigitalSignalValue)
            ->setContent(signal);
    }

private slots:
    // The states are locals of the tests, so they are gone before the tree is dropped here.
    void cleanup() { m_tree.reset(); }

    // Start 10 %, base 20 %. Strongest first: no release or fan lock, the emergency floor, the
    // start value, the base value.
    void precedence_data()
    {
        QTest::addColumn<bool>("released");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("thresholdActive");
        QTest::addColumn<std::optional<double>>("emcyFanCv");
        QTest::addColumn<std::optional<double>>("regulated");
        // The three expected outputs: the final value, the value without the emergency floor, and
        // the final value as a fraction.
        QTest::addColumn<std::optional<double>>("fanCv");
        QTest::addColumn<std::optional<double>>("noEmcyFanCv");
        QTest::addColumn<std::optional<double>>("signal");

        // Wraps the number as std::optional<double>, so that whole numbers such as 30 also get the
        // column's type.
        const auto v = [](double value) { return std::optional(value); };
        QTest::newRow("30 passes") << true << false << false << none << v(30) << v(30) << v(30) << v(0.3);
        // 15 has reached the start value of 10 but lies under the base of 20, so it is raised to
        // 20.
        QTest::newRow("15 raised to the base") << true << false << false << none << v(15) << v(20) << v(20) << v(0.2);
        // The start value itself already counts as started; together with the next row this fixes
        // the side on which the limit belongs: 10 gives 20, 9.9 gives 0.
        QTest::newRow("at the start value: the base")
            << true << false << false << none << v(10) << v(20) << v(20) << v(0.2);
        QTest::newRow("below the start value: 0") << true << false << false << none << v(9.9) << v(0) << v(0) << v(0);
        // The floor changes the final value and its signal, while NoEmcyFanCv keeps the 30 that
        // applies without it.
        QTest::newRow("emergency floor over 30") << true << false << true << v(80) << v(30) << v(80) << v(30) << v(0.8);
        // The floor is a minimum, not a replacement: a higher regulated value stays.
        QTest::newRow("90 over the emergency floor")
            << true << false << true << v(80) << v(90) << v(90) << v(90) << v(0.9);
        // The floor is applied after the start value: 5 becomes 0 first, which NoEmcyFanCv shows,
        // and is then lifted to 80.
        QTest::newRow("emergency floor over 0 below start")
            << true << false << true << v(80) << v(5) << v(80) << v(0) << v(0.8);
        QTest::newRow("threshold inactive: no floor")
            << true << false << false << v(80) << v(30) << v(30) << v(30) << v(0.3);
        QTest::newRow("emergency value off: no floor")
            << true << false << true << none << v(30) << v(30) << v(30) << v(0.3);
        // A missing release also sets NoEmcyFanCv to 0, although 30 is regulated, so it takes
        // effect before the floor is considered.
        QTest::newRow("no release beats the emergency")
            << false << false << true << v(80) << v(30) << v(0) << v(0) << v(0);
        QTest::newRow("fan lock beats the emergency") << true << true << true << v(80) << v(30) << v(0) << v(0) << v(0);
        // With the release given, no regulated value stays empty and is not turned into 0 or the
        // base value.
        QTest::newRow("no value at all") << true << false << false << none << none << none << none << none;
        // The floor supplies a value on its own, but NoEmcyFanCv remains empty.
        QTest::newRow("no value but the emergency")
            << true << false << true << v(60) << none << v(60) << none << v(0.6);
        // Here the empty value does become 0: standing still needs no regulated value.
        QTest::newRow("no release, no value: 0") << false << false << false << none << none << v(0) << v(0) << v(0);
    }

    void precedence()
    {
        QFETCH(bool, released);
        QFETCH(bool, locked);
        QFETCH(bool, thresholdActive);
        QFETCH(std::optional<double>, emcyFanCv);
        QFETCH(std::optional<double>, regulated);
        QFETCH(std::optional<double>, fanCv);
        QFETCH(std::optional<double>, noEmcyFanCv);
        QFETCH(std::optional<double>, signal);

        loadTree();
        wireSwitch(Paths::motorManagementRegulationForCoilReleaseSwitchRelease(0), ParamClass::DigitalInputSrc, 0,
            released);
        wireSwitch(Paths::motorManagementRegulationForCoilFanLockSwitchFanLock(0), ParamClass::FanLockSignalSrc, 1,
            locked);
        setThreshold(thresholdActive, emcyFanCv);
        auto state = makeState();
        // Lets the threshold take effect before a value is regulated; the two checks that follow
        // make sure the row's release and lock have arrived.
        settle();
        QCOMPARE(state->releaseActive(), released);
        QCOMPARE(state->fanLockActive(), locked);
        state->setRegulatedFanCv(regulated);
        // The fetched variables have the names of the member functions and hide them, hence the
        // explicit this.
        QCOMPARE(this->fanCv(), fanCv);
        QCOMPARE(this->noEmcyFanCv(), noEmcyFanCv);
        QCOMPARE(this->fanCv(ParamClass::AnalogSignalValue), signal);
        // The state's own getter must agree with the data point.
        QCOMPARE(state->fanCv(), fanCv);

        // The state's outputs leave with it.
        state.reset();
        QCOMPARE(this->fanCv(), none);
        QCOMPARE(this->noEmcyFanCv(), none);
        QCOMPARE(this->fanCv(ParamClass::AnalogSignalValue), none);
    }

    // Each setting takes effect at once; a start or base value in another unit than Percent
    // counts as 0 %, and so does an output in another unit stay empty.
    void settings()
    {
        // NoEmcyFanCv in a unit other than Percent stays empty while FanCv is still published as
        // usual.
        loadTree([](const DataTreeFixture &fixture) {
            QVERIFY(fixture.setFloat64Unit(ParamClass::NoEmcyFanCv, UnitType::Factor));
        });
        auto state = makeState();
        state->setRegulatedFanCv(15.0);
        QCOMPARE(fanCv(), std::optional(20.0));
        QCOMPARE(noEmcyFanCv(), none);
        // The regulated 15 is not set again from here on; each new result comes from the value the
        // state has kept.
        setParam(Paths::motorManagementRegulation(), ParamClass::FanCvBase, 25.0);
        QCOMPARE(fanCv(), std::optional(25.0));
        // The start value is now above the kept 15, so the output drops to 0 in spite of the base
        // value of 25.
        setParam(Paths::motorManagementRegulation(), ParamClass::FanCvStart, 16.0);
        QCOMPARE(fanCv(), std::optional(0.0));
        setThreshold(true, 40.0);
        settle();
        QCOMPARE(fanCv(), std::optional(40.0));
    }

    void foreignUnitSettings()
    {
        // loadTree() still writes 20 and 10, now as degrees and as a factor.
        loadTree([](const DataTreeFixture &fixture) {
            QVERIFY(fixture.setFloat64Unit(ParamClass::FanCvBase, UnitType::DegC));
            QVERIFY(fixture.setFloat64Unit(ParamClass::FanCvStart, UnitType::Factor));
        });
        auto state = makeState();
        // Were the 10 taken as percent, 5 would lie below the start value and give 0; were the 20,
        // it would be raised. That 5 passes shows both are counted as 0 %.
        state->setRegulatedFanCv(5.0);
        QCOMPARE(fanCv(), std::optional(5.0));
    }

    // An equal regulated value recomputes nothing: a fan lock that the state has not been told of
    // yet shows only once the value changes.
    void equalValueRecomputesOnce()
    {
        loadTree();
        auto state = makeState();
        state->setRegulatedFanCv(30.0);
        QCOMPARE(fanCv(), std::optional(30.0));
        // Written straight to the data point and not through the switch, which leaves the state
        // uninformed.
        m_tree->point<BoolProcessData>(Paths::motorManagementRegulationForCoilFanLock(0), ParamClass::FanLockActive)
            ->setContent(true);
        state->setRegulatedFanCv(30.0);
        QCOMPARE(fanCv(), std::optional(30.0));
        // A different value triggers the computation, which reads the lock and gives 0, not 31.
        state->setRegulatedFanCv(31.0);
        QCOMPARE(fanCv(), std::optional(0.0));
    }

    // A receiver of the fan lock's signal hears of it before FanCv drops; the release likewise.
    void signalsBeforeRecomputation_data()
    {
        QTest::addColumn<bool>("isFanLock");
        QTest::newRow("fan lock") << true;
        QTest::newRow("release") << false;
    }

    void signalsBeforeRecomputation()
    {
        QFETCH(bool, isFanLock);

        loadTree();
        // Both rows start with the fans allowed to run: the lock's input is false, the release's
        // input is true.
        if (isFanLock)
            wireSwitch(Paths::motorManagementRegulationForCoilFanLockSwitchFanLock(0), ParamClass::FanLockSignalSrc, 0,
                false);
        else
            wireSwitch(Paths::motorManagementRegulationForCoilReleaseSwitchRelease(0), ParamClass::DigitalInputSrc, 0,
                true);
        auto state = makeState();
        // Lies above the base value, so the same 70 is expected as output before and after the
        // interruption.
        state->setRegulatedFanCv(70.0);
        QCOMPARE(fanCv(), std::optional(70.0));

        QStringList order;
        // Gone before the order: the state empties FanCv as it goes.
        QObject receiver;
        // Watching the data point itself shows when the new value is published, not when the state
        // decides on it.
        const auto fanCvPoint
            = m_tree->point<Float64ProcessData>(Paths::motorManagementRegulationForCoilFanCv(0), ParamClass::FanCv);
        connect(fanCvPoint.get(), &Float64ProcessData::contentChanged, &receiver,
            [&](const std::optional<double> &newContent) {
                // An empty value would be recorded as -1, which a real control value cannot be
                // mistaken for.
                order << QStringLiteral("FanCv %1").arg(newContent.value_or(-1));
            });
        const auto recordSignal = [&](bool isActive) { order << QStringLiteral("signal %1").arg(isActive); };
        if (isFanLock)
            connect(state.get(), &Regl::CoilState::fanLockActiveChanged, &receiver, recordSignal);
        else
            connect(state.get(), &Regl::CoilState::releaseActiveChanged, &receiver, recordSignal);

        // True sets the fan lock, false withdraws the release, so one line stops the fans in both
        // rows. The whole list is compared, so an extra publication of FanCv would fail as well.
        setInput(0, isFanLock);
        QCOMPARE(order, (QStringList { QStringLiteral("signal %1").arg(isFanLock), QStringLiteral("FanCv 0") }));
        order.clear();
        // The opposite input lets the fans run again. The signal still comes first, and 70 returns
        // without being regulated anew.
        setInput(0, !isFanLock);
        QCOMPARE(order, (QStringList { QStringLiteral("signal %1").arg(!isFanLock), QStringLiteral("FanCv 70") }));
    }
};

// The application object made here provides the event loop that settle() runs.
QTEST_GUILESS_MAIN(TestCoilState)

#include "tst_coilstate.moc"
