/*
 * Checks five kinds of limit state through the same two questions: is the value above its maximum,
 * and is it back at or below maximum minus hysteresis. A Kind picks the data points through
 * operands() and the Regl class through makeState(), and AnyState hides which class it is. Each
 * case prepares units, limits and missing defaults while the tree is loaded, then writes the
 * operands, and builds the state last. One test covers the answers for single sets of operands,
 * the other the signal sent when an operand changes.
 */
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/monitor/FanCvThresholdState.h"
#include "regl/monitor/PressDeviationState.h"
#include "regl/monitor/PressThresholdState.h"
#include "regl/monitor/TempDeviationState.h"
#include "regl/monitor/TempThresholdState.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::PurePath;
using Data::Tree::UnitType;
using TestSupport::DataTreeFixture;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

// Typed as the optional the columns are declared with, since QTest accepts a cell only if its type
// is exactly that of its column; a bare std::nullopt would not do.
const std::optional<double> none;
constexpr double infinity = std::numeric_limits<double>::infinity();

enum class Kind { Temp, Press, FanCv, TempDeviation, PressDeviation };

// Where the operands of one kind live; a deviation state has no hysteresis parameter.
struct Operands
{
    // The maximum and, where there is one, the hysteresis are parameters of stateNode; the value
    // is a process data point that may sit on a quite different node.
    PurePath stateNode;
    ParamClass::Id max;
    std::optional<ParamClass::Id> hyst;
    PurePath valueNode;
    ParamClass::Id value;
};

// The switch has no default, so the compiler can warn when a new Kind is not handled.
// PressDeviation breaks out to the final return, which keeps a return on every path.
Operands operands(Kind kind)
{
    switch (kind) {
    case Kind::Temp:
        return { Paths::motorManagementFeaturesThresholdForCoilThresholdDependAmbientTemp(0),
            ParamClass::ThresholdCondiAmbientTempMax, ParamClass::ThresholdCondiAmbientTempHyst,
            Paths::heatExchangerAmbientTemp(), ParamClass::TempValue };
    case Kind::Press:
        return { Paths::motorManagementFeaturesThresholdForCoilThresholdDependRefrigPress(0),
            ParamClass::ThresholdCondiRefrigPressMax, ParamClass::ThresholdCondiRefrigPressHyst,
            Paths::heatExchangerCoilsCoilRefrigPress(0), ParamClass::PressValue };
    case Kind::FanCv:
        return { Paths::motorManagementFeaturesThresholdForCoilThresholdDependFanCv(0),
            ParamClass::ThresholdCondiFanCvMax, ParamClass::ThresholdCondiFanCvHyst,
            Paths::motorManagementRegulationForCoil(0), ParamClass::NoEmcyFanCv };
    // The deviation kinds take their maximum from coil 0's inverse-run monitor and their value
    // from the same coil's regulation node. The nullopt is what later tells the tests to leave out
    // every step concerning a hysteresis.
    case Kind::TempDeviation:
        return { Paths::motorManagementFeaturesInverseRunForCoil(0), ParamClass::InverseRunMonitorTempSpDeviationMax,
            std::nullopt, Paths::motorManagementRegulationForCoil(0), ParamClass::CurTempSpDeviation };
    case Kind::PressDeviation:
        break;
    }
    return { Paths::motorManagementFeaturesInverseRunForCoil(0), ParamClass::InverseRunMonitorPressSpDeviationMax,
        std::nullopt, Paths::motorManagementRegulationForCoil(0), ParamClass::CurPressSpDeviation };
}

// A state of any kind behind its two questions.
struct AnyState
{
    // Owns the state that both functions point to, so they are valid only as long as this
    // AnyState. Moving it is fine: the pointer changes hands, but the state stays at its address.
    // Deleting through QObject works because its destructor is virtual.
    std::unique_ptr<QObject> object;
    std::function<bool()> isAboveMax;
    std::function<bool()> isAtOrBelowMaxMinusHyst;
};

// The raw pointer is taken first because the braces are evaluated from left to right: by the time
// the lambdas are made, state has already been moved from and is null.
template<typename S>
AnyState wrap(std::unique_ptr<S> state)
{
    S *raw = state.get();
    return { std::move(state), [raw] { return raw->isAboveMax(); }, [raw] { return raw->isAtOrBelowMaxMinusHyst(); } };
}

// Needs a loaded tree whose operands are already written if the state is to find them at
// construction. The hysteresis is dereferenced only for the three threshold kinds, for which
// operands() sets it. A deviation state is given the node alone and has to reach its maximum and
// its deviation from there.
AnyState makeState(Kind kind, const UnitTree &tree)
{
    const Operands o = operands(kind);
    const auto node = tree.node(o.stateNode);
    const auto value = tree.point<Float64ProcessData>(o.valueNode, o.value);
    switch (kind) {
    case Kind::Temp:
        return wrap(std::make_unique<Regl::TempThresholdState>(node, o.max, *o.hyst, value));
    case Kind::Press:
        return wrap(std::make_unique<Regl::PressThresholdState>(node, o.max, *o.hyst, value));
    case Kind::FanCv:
        return wrap(std::make_unique<Regl::FanCvThresholdState>(node, o.max, *o.hyst, value));
    case Kind::TempDeviation:
        return wrap(std::make_unique<Regl::TempDeviationState>(node));
    case Kind::PressDeviation:
        break;
    }
    return wrap(std::make_unique<Regl::PressDeviationState>(node));
}

} // namespace

// Lets QTest store a Kind in a data column and fetch it again. The macro has to stand at global
// scope, which is why it follows the closed namespace.
Q_DECLARE_METATYPE(Kind)

class TestThresholdStates : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    // The tree with the operands of kind shown in other units (0 keeps the unit) and without
    // limits, so that every value of a case can be written. Parameters cannot be emptied: an
    // empty operand is one without a default.
    void loadTree(Kind kind, int maxUnit, int hystUnit, int valueUnit, bool maxEmpty = false, bool hystEmpty = false)
    {
        const Operands o = operands(kind);
        // The callback captures the locals by reference, so it must have run before loadTree()
        // returns. It works on the schema, whose units, limits and defaults belong to a parameter
        // class and not to a single node.
        m_tree = std::make_unique<UnitTree>([&](const DataTreeFixture &fixture) {
            if (maxEmpty)
                QVERIFY(fixture.exec(noDefault(o.max)));
            // The second condition matters: questions() passes hystEmpty as true for every
            // deviation row, as these have no hysteresis content, and there is no class to change
            // then.
            if (hystEmpty && o.hyst)
                QVERIFY(fixture.exec(noDefault(*o.hyst)));
            QVERIFY(fixture.setFloat64Limits(o.max, -1000, 1000));
            if (o.hyst)
                QVERIFY(fixture.setFloat64Limits(*o.hyst, -1000, 1000));
            if (maxUnit)
                QVERIFY(fixture.setFloat64Unit(o.max, maxUnit));
            if (hystUnit && o.hyst)
                QVERIFY(fixture.setFloat64Unit(*o.hyst, hystUnit));
            // Only the unit of the value is changed; it gets no limits here, unlike the two
            // parameters.
            if (valueUnit)
                QVERIFY(fixture.setFloat64Unit(o.value, valueUnit));
        });
        QVERIFY(m_tree->isValid());
    }
    std::shared_ptr<Float64Param> param(const PurePath &path, ParamClass::Id id) const
    {
        return m_tree->point<Float64Param>(path, id);
    }
    // Returns the script only. It has to be executed while the tree is being prepared, because a
    // parameter takes its default when it is loaded.
    static QString noDefault(ParamClass::Id id)
    {
        return QStringLiteral("UPDATE param_float64_classes SET param_float64_classes_default = NULL "
                              "WHERE param_classes_id = %1;\n")
            .arg(int(id));
    }
    // With a content the write must be accepted, so a value outside the limits fails here and not
    // later in an answer. Without one nothing is written; the check confirms that loadTree() was
    // told to remove the default, since otherwise the parameter would still hold it.
    void setParam(const PurePath &path, ParamClass::Id id, std::optional<double> content) const
    {
        if (content)
            QCOMPARE(param(path, id)->setContent(content), Data::Tree::DataPointError::None);
        else
            QCOMPARE(param(path, id)->content(), none);
    }

private slots:
    // Runs after every data row, so each row starts from a tree of its own. The states are locals
    // of the test functions and are gone by then, before the nodes they were built on.
    void cleanup() { m_tree.reset(); }

    // Leaving is strict, the way back inclusive; a missing operand, or one in a unit that does
    // not fit, answers false to every question that needs it. A deviation is compared by its
    // magnitude with the fixed hysteresis of 0.1.
    void questions_data()
    {
        // Units travel as int because 0 stands for the unit of the schema; the rows cast the
        // UnitType values for the same reason.
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("maxUnit");
        QTest::addColumn<int>("hystUnit");
        QTest::addColumn<int>("valueUnit");
        QTest::addColumn<std::optional<double>>("max");
        QTest::addColumn<std::optional<double>>("hyst");
        QTest::addColumn<std::optional<double>>("value");
        QTest::addColumn<bool>("above");
        QTest::addColumn<bool>("back");

        const int keep = 0;
        // Wraps a number as the column type; a plain double or int in the row would be a type
        // mismatch for QTest.
        const auto v = [](double x) { return std::optional(x); };
        QTest::newRow("at the maximum") << Kind::Temp << keep << keep << keep << v(45) << v(2) << v(45) << false
                                        << false;
        QTest::newRow("just above") << Kind::Temp << keep << keep << keep << v(45) << v(2) << v(45.01) << true << false;
        QTest::newRow("between") << Kind::Temp << keep << keep << keep << v(45) << v(2) << v(43.5) << false << false;
        QTest::newRow("at max - hyst") << Kind::Temp << keep << keep << keep << v(45) << v(2) << v(43) << false << true;
        // With hysteresis 0 the two limits meet: 45 is not above 45, yet it is at or below 45 - 0,
        // so just one answer is true and no gap is left between them.
        QTest::newRow("hyst 0, at the maximum")
            << Kind::Temp << keep << keep << keep << v(45) << v(0) << v(45) << false << true;
        // Without a hysteresis the way back is never reported, even at -40, while the next row
        // shows that leaving needs only the maximum and the value.
        QTest::newRow("hyst empty, far below")
            << Kind::Temp << keep << keep << keep << v(45) << none << v(-40) << false << false;
        QTest::newRow("hyst empty, above")
            << Kind::Temp << keep << keep << keep << v(45) << none << v(46) << true << false;
        QTest::newRow("value empty") << Kind::Temp << keep << keep << keep << v(45) << v(2) << none << false << false;
        // Infinity counts as a missing value; taken as a number it would be above 45.
        QTest::newRow("value infinite") << Kind::Temp << keep << keep << keep << v(45) << v(2) << v(infinity) << false
                                        << false;
        QTest::newRow("max empty") << Kind::Temp << keep << keep << keep << none << v(2) << v(-40) << false << false;
        // 212 °F is 100 °C, so the pair of rows brackets the converted maximum by a thousandth of
        // a degree on each side.
        QTest::newRow("212 °F, 100.001 °C")
            << Kind::Temp << int(UnitType::DegF) << keep << keep << v(212) << v(2) << v(100.001) << true << false;
        QTest::newRow("212 °F, 99.999 °C")
            << Kind::Temp << int(UnitType::DegF) << keep << keep << v(212) << v(2) << v(99.999) << false << false;
        // A difference converts by the factor 5/9 without the offset of 32: 9 Δ°F is 5 K, and 100
        // - 5 = 95 is just reached.
        QTest::newRow("9 Δ°F, 95 °C") << Kind::Temp << keep << int(UnitType::DeltaDegF) << keep << v(100) << v(9)
                                      << v(95) << false << true;
        QTest::newRow("9 Δ°F, 95.001 °C")
            << Kind::Temp << keep << int(UnitType::DeltaDegF) << keep << v(100) << v(9) << v(95.001) << false << false;
        // 3.6 Δ°F is 2 K, so the way back begins at 43 °C. The inclusive comparison has to survive
        // the conversion of a fraction that binary numbers cannot hold exactly.
        QTest::newRow("3.6 Δ°F, 43 °C") << Kind::Temp << keep << int(UnitType::DeltaDegF) << keep << v(45) << v(3.6)
                                        << v(43) << false << true;
        QTest::newRow("3.6 Δ°F, 43.001 °C")
            << Kind::Temp << keep << int(UnitType::DeltaDegF) << keep << v(45) << v(3.6) << v(43.001) << false << false;
        // 122 °F is 50 °C and so above 45 °C.
        QTest::newRow("value 122 °F") << Kind::Temp << keep << keep << int(UnitType::DegF) << v(45) << v(2) << v(122)
                                      << true << false;
        // A hysteresis is a difference, so an absolute temperature unit does not fit it. At -40
        // the way back would be true for any ordinary hysteresis, which makes the false answer
        // telling.
        QTest::newRow("hyst in DegF refused")
            << Kind::Temp << keep << int(UnitType::DegF) << keep << v(45) << v(2) << v(-40) << false << false;
        // Compared as bare numbers 50 would exceed 45; the unit of another quantity must prevent
        // that.
        QTest::newRow("value in bar refused")
            << Kind::Temp << keep << keep << int(UnitType::Bar) << v(45) << v(2) << v(50) << false << false;
        // 100 psi is about 6.89476 bar, between the values of this row and the next.
        QTest::newRow("100 psig, 6.8948 bar")
            << Kind::Press << int(UnitType::Psig) << keep << keep << v(100) << v(1) << v(6.8948) << true << false;
        QTest::newRow("100 psig, 6.8947 bar")
            << Kind::Press << int(UnitType::Psig) << keep << keep << v(100) << v(1) << v(6.8947) << false << false;
        QTest::newRow("20 bar, back at 19")
            << Kind::Press << keep << keep << keep << v(20) << v(1) << v(19) << false << true;
        // 14.5 psi is about 0.99974 bar, which puts the way back at 19.00026 bar. 19.0002 lies
        // below it, but would lie above a limit worked out with a full 1 bar.
        QTest::newRow("hyst 14.5 psig") << Kind::Press << keep << int(UnitType::Psig) << keep << v(20) << v(14.5)
                                        << v(19.0002) << false << true;
        QTest::newRow("fan 90 %, 90") << Kind::FanCv << keep << keep << keep << v(90) << v(5) << v(90) << false
                                      << false;
        QTest::newRow("fan 90 %, 90.5") << Kind::FanCv << keep << keep << keep << v(90) << v(5) << v(90.5) << true
                                        << false;
        QTest::newRow("fan 90 %, 86") << Kind::FanCv << keep << keep << keep << v(90) << v(5) << v(86) << false
                                      << false;
        QTest::newRow("fan 90 %, 85") << Kind::FanCv << keep << keep << keep << v(90) << v(5) << v(85) << false << true;
        // 0.9 as a factor is not turned into 90 %: the value 95 would be above that, and above the
        // bare 0.9 as well, yet the answer is false.
        QTest::newRow("fan max not in percent")
            << Kind::FanCv << int(UnitType::Factor) << keep << keep << v(0.9) << v(5) << v(95) << false << false;
        QTest::newRow("deviation +2.0 of 2 K")
            << Kind::TempDeviation << keep << keep << keep << v(2) << none << v(2) << false << false;
        QTest::newRow("deviation -2.5 of 2 K")
            << Kind::TempDeviation << keep << keep << keep << v(2) << none << v(-2.5) << true << false;
        // 2 - 0.1 = 1.9, so 1.95 lies in the gap where both answers are false.
        QTest::newRow("deviation 1.95 of 2 K")
            << Kind::TempDeviation << keep << keep << keep << v(2) << none << v(1.95) << false << false;
        QTest::newRow("deviation 1.9 of 2 K")
            << Kind::TempDeviation << keep << keep << keep << v(2) << none << v(1.9) << false << true;
        QTest::newRow("deviation -1.9 of 2 K")
            << Kind::TempDeviation << keep << keep << keep << v(2) << none << v(-1.9) << false << true;
        QTest::newRow("deviation max 9 Δ°F") << Kind::TempDeviation << int(UnitType::DeltaDegF) << keep << keep << v(9)
                                             << none << v(5.001) << true << false;
        // 5.4 Δ°F is 3 K, between 3.01 - 0.1 = 2.91 and 3.01. Without conversion 5.4 would count
        // as above.
        QTest::newRow("deviation 5.4 Δ°F") << Kind::TempDeviation << keep << keep << int(UnitType::DeltaDegF) << v(3.01)
                                           << none << v(5.4) << false << false;
        // A deviation maximum has to be in a difference unit, even though a step of one °C and of
        // one K are the same size.
        QTest::newRow("deviation max in DegC")
            << Kind::TempDeviation << int(UnitType::DegC) << keep << keep << v(2) << none << v(100) << false << false;
        QTest::newRow("deviation empty") << Kind::TempDeviation << keep << keep << keep << v(2) << none << none << false
                                         << false;
        // 14.5 psi is about 0.99974 bar: 0.9998 exceeds it, and the magnitude 0.9997 of the next
        // row does not.
        QTest::newRow("deviation max 14.5 psig, 0.9998 bar") << Kind::PressDeviation << int(UnitType::Psig) << keep
                                                             << keep << v(14.5) << none << v(0.9998) << true << false;
        QTest::newRow("deviation max 14.5 psig, -0.9997 bar")
            << Kind::PressDeviation << int(UnitType::Psig) << keep << keep << v(14.5) << none << v(-0.9997) << false
            << false;
        QTest::newRow("pressure deviation back")
            << Kind::PressDeviation << keep << keep << keep << v(2) << none << v(-1.9) << false << true;
    }

    void questions()
    {
        QFETCH(Kind, kind);
        QFETCH(int, maxUnit);
        QFETCH(int, hystUnit);
        QFETCH(int, valueUnit);
        QFETCH(std::optional<double>, max);
        QFETCH(std::optional<double>, hyst);
        QFETCH(std::optional<double>, value);
        QFETCH(bool, above);
        QFETCH(bool, back);
        const Operands o = operands(kind);

        // An operand without content in the row becomes a parameter without a default; setParam()
        // then relies on that.
        loadTree(kind, maxUnit, hystUnit, valueUnit, !max, !hyst);
        setParam(o.stateNode, o.max, max);
        if (o.hyst)
            setParam(o.stateNode, *o.hyst, hyst);
        const auto valuePoint = m_tree->point<Float64ProcessData>(o.valueNode, o.value);

        // Read at construction ...
        valuePoint->setContent(value);
        // The value is written before this line, so the first two answers can come only from what
        // the constructor reads, not from a change signal.
        AnyState state = makeState(kind, *m_tree);
        QCOMPARE(state.isAboveMax(), above);
        QCOMPARE(state.isAtOrBelowMaxMinusHyst(), back);

        // ... and on every change.
        valuePoint->setContent(-99);
        // The detour over -99 makes this write a real change. It also shows that no answer sticks:
        // after -99 a temperature of 43.5 must still be neither above 45 nor back at 43, and a
        // deviation of 1.95 must not stay above 2 because its magnitude was 99 before.
        valuePoint->setContent(value);
        QCOMPARE(state.isAboveMax(), above);
        QCOMPARE(state.isAtOrBelowMaxMinusHyst(), back);
    }

    // The maximum and the hysteresis are followed as well as the value, each change told once.
    void operandChanges_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("temperature") << Kind::Temp;
        QTest::newRow("deviation") << Kind::TempDeviation;
    }

    void operandChanges()
    {
        QFETCH(Kind, kind);
        const Operands o = operands(kind);
        loadTree(kind, 0, 0, 0);
        const auto value = m_tree->point<Float64ProcessData>(o.valueNode, o.value);
        value->setContent(4);
        setParam(o.stateNode, o.max, 10);
        AnyState state = makeState(kind, *m_tree);
        // The signal is named as a string because the object is known here only as a QObject,
        // which has no stateChanged of its own. The spy is attached after the first writes, so
        // they are not counted.
        QSignalSpy spy(state.object.get(), SIGNAL(stateChanged()));
        QVERIFY(!state.isAboveMax());

        // The value 4 was below 10 and is now above 3. The count is read without running the event
        // loop, so the signal has to come within the write.
        setParam(o.stateNode, o.max, 3);
        QCOMPARE(spy.count(), 1);
        QVERIFY(state.isAboveMax());
        if (o.hyst) {
            setParam(o.stateNode, *o.hyst, 0);
            QCOMPARE(spy.count(), 2);
            // 4 is no longer above 4, and with hysteresis 0 it is at or below 4 - 0: this answer
            // needs both parameter changes to have arrived.
            setParam(o.stateNode, o.max, 4);
            QVERIFY(state.isAtOrBelowMaxMinusHyst());
            spy.clear();
        } else {
            spy.clear();
        }

        // Contents that all read as missing are told nonetheless; a write of the same content is no change.
        value->setContent(infinity);
        // From infinity to empty the answers stay the same, but the content differs, so this is
        // the second signal; the repeated empty write below adds none.
        value->setContent(std::nullopt);
        value->setContent(std::nullopt);
        QCOMPARE(spy.count(), 2);
        QVERIFY(!state.isAboveMax());
        QVERIFY(!state.isAtOrBelowMaxMinusHyst());
    }
};

// A QCoreApplication is enough, so no display is needed. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestThresholdStates)
#include "tst_thresholdstates.moc"
