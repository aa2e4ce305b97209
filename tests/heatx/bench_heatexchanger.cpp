/*
 * Times a coil-count change and a process() call of a HeatExchanger whose coils are dry coolers.
 * Both benchmarks set up the coils and the count before they build the exchanger, so the setup
 * stays outside the measured block, and both compare the number of coils so that a wrong model
 * does not pass unnoticed.
 */
#include "HeatxTree.h"

#include "data/enum/HeatExchanger.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "heatx/HeatExchanger.h"

#include <QTest>

using namespace HeatxTest;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

class BenchHeatExchanger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void coilCountWrite();
    void process();

private:
    void makeDryCoolers(HeatxTree &tree);
};

void BenchHeatExchanger::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.debug=false"));
}

void BenchHeatExchanger::makeDryCoolers(HeatxTree &tree)
{
    // Goes up to maxCoilCount and not to the current count, so that coils taken in by a later,
    // higher count are dry coolers already.
    for (int i = 0; i < HeatX::HeatExchanger::maxCoilCount; ++i)
        tree.node(Paths::heatExchangerCoilsCoil(i))
            ->dataPoint<Data::Tree::EnumParam>(ParamClass::HeatExchanger)
            ->setContent(Data::Enum::HeatExchanger::DryCooler);
}

// The rebuild runs inside the write, so inside a Modbus master's write request.
void BenchHeatExchanger::coilCountWrite()
{
    HeatxTree tree;
    QVERIFY(tree.isValid());
    makeDryCoolers(tree);
    const auto count = tree.node(Paths::heatExchangerCoils())->dataPoint<Data::Tree::Int64Param>(ParamClass::CoilCount);
    // Starting at 1 makes the first write of 5 a real change. The measured block ends at 1 again,
    // so its repetitions do the same work.
    count->setContent(1);
    HeatX::HeatExchanger heatExchanger(tree.heatExchangerNode());
    QBENCHMARK
    {
        count->setContent(5);
        count->setContent(1);
    }
    QCOMPARE(heatExchanger.coils().size(), std::size_t(1));
}

void BenchHeatExchanger::process()
{
    HeatxTree tree;
    QVERIFY(tree.isValid());
    makeDryCoolers(tree);
    tree.node(Paths::heatExchangerCoils())->dataPoint<Data::Tree::Int64Param>(ParamClass::CoilCount)->setContent(5);
    HeatX::HeatExchanger heatExchanger(tree.heatExchangerNode());
    QCOMPARE(heatExchanger.coils().size(), std::size_t(5));
    QBENCHMARK
    {
        heatExchanger.process();
    }
}

QTEST_GUILESS_MAIN(BenchHeatExchanger)
#include "bench_heatexchanger.moc"
