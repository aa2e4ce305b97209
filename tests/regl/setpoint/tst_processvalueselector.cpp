/*
 * Checks that ProcessValueSelector copies the right measurement of a coil into the process value
 * of that coil's regulation node. The heat-exchanger type and the medium dimension decide which
 * measurement is read and which of the two process values is written. The tests write measurements
 * into a fresh tree and watch the target through construction, updates, loss of the value and
 * destruction of the selector.
 */
#include "data/enum/HeatExchanger.h"
#include "data/enum/MediumDimension.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/coil/ProcessValueSelector.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QTest>

#include <memory>
#include <optional>

using Data::Enum::HeatExchanger;
using Data::Enum::MediumDimension;
using Data::Tree::Float64ProcessData;
using Data::Tree::NodeClass;
using Data::Tree::NodeKey;
using Data::Tree::ParamClass;
using Regl::ProcessValueSelector;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

const std::optional<double> none;

using PathOfCoil = const Data::Tree::PurePath &(*)(int);

} // namespace

// Lets a test data column carry the function pointer. The macro specialises a Qt template and so
// must stand outside the anonymous namespace.
Q_DECLARE_METATYPE(PathOfCoil)

class TestProcessValueSelector : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    std::shared_ptr<Float64ProcessData> regulationPoint(int coil, ParamClass::Id id)
    {
        return m_tree->point<Float64ProcessData>(Paths::motorManagementRegulationForCoil(coil), id);
    }

private slots:
    // If a check fails here, QtTest skips the test function, so no test runs on an invalid tree.
    void init()
    {
        m_tree = std::make_unique<UnitTree>();
        QVERIFY(m_tree->isValid());
    }

    void cleanup() { m_tree.reset(); }

    // The measured value by heat-exchanger type and medium dimension; the other process value
    // stays untouched.
    void selection_data()
    {
        // Enum values travel as int; QFETCH has to name exactly the type given to addColumn.
        QTest::addColumn<int>("heatExchanger");
        QTest::addColumn<int>("mediumDimension");
        QTest::addColumn<PathOfCoil>("measurement");
        QTest::addColumn<int>("valueClass");
        QTest::addColumn<int>("targetClass");
        QTest::addColumn<int>("untouchedClass");

        // The cast gives the path function the exact type of its column.
        QTest::newRow("dry cooler: outlet temperature")
            << int(HeatExchanger::DryCooler) << int(MediumDimension::Temperature)
            << PathOfCoil(&Paths::heatExchangerCoilsCoilOutletTemp) << int(ParamClass::TempValue)
            << int(ParamClass::CurTempPv) << int(ParamClass::CurPressPv);
        QTest::newRow("condenser in temperature: refrigerant temperature")
            << int(HeatExchanger::Condenser) << int(MediumDimension::Temperature)
            << PathOfCoil(&Paths::heatExchangerCoilsCoilRefrigTemp) << int(ParamClass::TempValue)
            << int(ParamClass::CurTempPv) << int(ParamClass::CurPressPv);
        QTest::newRow("condenser in pressure: refrigerant pressure")
            << int(HeatExchanger::Condenser) << int(MediumDimension::Pressure)
            << PathOfCoil(&Paths::heatExchangerCoilsCoilRefrigPress) << int(ParamClass::PressValue)
            << int(ParamClass::CurPressPv) << int(ParamClass::CurTempPv);
    }

    void selection()
    {
        QFETCH(int, heatExchanger);
        QFETCH(int, mediumDimension);
        QFETCH(PathOfCoil, measurement);
        QFETCH(int, valueClass);
        QFETCH(int, targetClass);
        QFETCH(int, untouchedClass);

        // The measurement of the given coil, so that the same row can also write to neighbouring
        // coils.
        const auto source = [&](int coil) {
            return m_tree->point<Float64ProcessData>(measurement(coil), ParamClass::Id(valueClass));
        };
        const auto target = regulationPoint(2, ParamClass::Id(targetClass));
        // Coil 2 and its neighbour hold different numbers before the selector exists, so reading
        // the wrong coil would show at once as 99.
        source(2)->setContent(35.0);
        source(1)->setContent(99.0);
        auto selector = std::make_unique<ProcessValueSelector>(m_tree->node(Paths::motorManagementRegulationForCoil(2)),
            heatExchanger, mediumDimension);
        QCOMPARE(target->content(), std::optional(35.0));

        source(2)->setContent(36.5);
        QCOMPARE(target->content(), std::optional(36.5));
        // Neighbours on both sides change; the target must keep the 36.5 of coil 2.
        source(1)->setContent(98.0);
        source(3)->setContent(97.0);
        QCOMPARE(target->content(), std::optional(36.5));
        // A lost measurement empties the target instead of freezing the last value, and the next
        // number restores it.
        source(2)->setContent(none);
        QCOMPARE(target->content(), none);
        source(2)->setContent(34.0);
        QCOMPARE(target->content(), std::optional(34.0));
        QCOMPARE(regulationPoint(2, ParamClass::Id(untouchedClass))->content(), none);

        // Destruction empties the target and also cuts the link: the 33 written afterwards must
        // not arrive.
        selector.reset();
        QCOMPARE(target->content(), none);
        source(2)->setContent(33.0);
        QCOMPARE(target->content(), none);
    }

    // A regulation node of a coil that the path catalogue does not hold reads nothing, with a
    // warning, instead of throwing.
    void coilOutsideTheCatalogue()
    {
        const auto node
            = m_tree->node(Paths::motorManagementRegulation())->getChild(NodeKey(NodeClass::ForCoil, Paths::coilCount));
        QVERIFY(node);
        const auto target = node->dataPoint<Float64ProcessData>(ParamClass::CurTempPv);
        // A leftover value is planted first. Without it, the empty target below would not show
        // that the selector clears it.
        target->setContent(20.0);
        // Starts capturing before the constructor logs its warning.
        TestSupport::LogCapture log;
        ProcessValueSelector selector(node, HeatExchanger::DryCooler, MediumDimension::Temperature);
        QVERIFY(log.contains(QStringLiteral("coil 5 is outside the path catalogue")));
        QCOMPARE(target->content(), none);
    }
};

// Needs no GUI; the moc include below belongs to the Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(TestProcessValueSelector)
#include "tst_processvalueselector.moc"
