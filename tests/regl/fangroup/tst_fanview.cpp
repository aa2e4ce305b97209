/*
 * Checks how a view of one EC fan reads and writes the fan's data points, and the two function
 * objects that sort and match such views. A fresh tree is loaded before every test row, and
 * makeView() puts a view over one of its fan nodes. The tests then either write through the view
 * and read the tree's points back, or fill the points and ask the view. A view empties some of the
 * points it wrote when it is destroyed, so those values have to be read while it is alive.
 */
#include "FanGroupFixture.h"
#include "data/enum/FanRotationDirection.h"
#include "data/enum/LcmmFanColumnMode.h"
#include "data/tree/UnitType.h"
#include "data/tree/process/Int64ProcessData.h"
#include "regl/fangroup/FanView.h"
#include "regl/fangroup/FanViewBalancerOnEquals.h"
#include "regl/fangroup/FanViewOrder.h"
#include "support/LogCapture.h"
#include "support/OptionalVariant.h"

#include <QLoggingCategory>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using Data::Enum::LcmmFanColumnMode;
using Data::Tree::ParamClass;
using Regl::FanView;
using TestSupport::optionalOf;
namespace Paths = Data::Tree::Paths;

namespace {

const std::optional<double> none;

} // namespace

// QObject has to be the first base class for moc; the fixture adds the tree and the accessors for
// its points.
class TestFanView : public QObject, public FanGroupFixture
{
    Q_OBJECT

    std::unique_ptr<FanView> makeView(int n, quint32 row = 0, quint32 column = 0) const
    {
        return std::make_unique<FanView>(tree->node(Paths::envActuatorsEcFan(n)), HeatX::FanPosition(row, column));
    }
    // Views of fans 0, 1, … at the positions, sorted; the fans in sorted order.
    QList<int> sorted(const QList<QPoint> &positions, const QVariantList &hours, const Regl::FanViewOrder &order) const
    {
        // The vector owns the views and only the pointers are moved by the sort. The fan numbers
        // are copied out before the return destroys the views.
        std::vector<std::unique_ptr<FanView>> views;
        for (int n = 0; n < positions.size(); ++n) {
            // QPoint holds the column in x and the row in y, while makeView() takes the row first.
            // Fans past the end of hours keep the operating time they were loaded with, so an
            // empty list sets none.
            views.push_back(makeView(n, quint32(positions[n].y()), quint32(positions[n].x())));
            if (n < hours.size())
                point<Data::Tree::Int64ProcessData>(Paths::envActuatorsEcFan(n), ParamClass::EcFanOperatingTime)
                    ->setContent(optionalOf<qint64>(hours[n]));
        }
        // The sort is stable: fans that the order treats as equal stay in ascending fan number.
        std::stable_sort(views.begin(), views.end(), order);
        QList<int> fans;
        for (const auto &view : views)
            fans << view->nodeSubidx();
        return fans;
    }

private slots:
    void init() { QVERIFY(loadTree()); }
    void cleanup() { tree.reset(); }

    void minimum_data()
    {
        QTest::addColumn<QVariant>("min");
        QTest::addColumn<bool>("foreignUnit");
        QTest::addColumn<double>("expected");

        QTest::newRow("none") << QVariant() << false << FanView::defaultMinFanCv;
        QTest::newRow("12.5 %") << QVariant(12.5) << false << 12.5;
        // The stored number is not taken over or converted when its unit differs; 12.5 is dropped
        // and the default answers, just as for an empty point.
        QTest::newRow("another unit") << QVariant(12.5) << true << FanView::defaultMinFanCv;
    }

    void minimum()
    {
        QFETCH(QVariant, min);
        QFETCH(bool, foreignUnit);
        QFETCH(double, expected);

        // Replaces the tree that init() loaded, because the unit is altered through the callback
        // that loadTree() takes.
        QVERIFY(loadTree([&](const TestSupport::DataTreeFixture &fixture) {
            if (foreignUnit)
                QVERIFY(fixture.setFloat64Unit(ParamClass::CurPolicyEcFanCvMin, Data::Tree::UnitType::Factor));
        }));
        fan(3, ParamClass::CurPolicyEcFanCvMin)->setContent(optionalOf<double>(min));
        const auto view = makeView(3);
        QCOMPARE(view->curPolicyEcFanCvMinOrDefault(), expected);
    }

    // The view's writes with their traces; a view that goes takes the fan's direction and
    // control value with it.
    void writes()
    {
        // The traces are debug output of this category, so it is switched on before the first
        // write and back to the defaults after the last one that is counted.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.regl.Fan.debug=true"));
        TestSupport::LogCapture log;
        auto view = makeView(7);
        view->setFanCv(40.0);
        view->setFanRotationDirection(Data::Enum::FanRotationDirection::Backward);
        view->setCurNoiseBalancerFanCvOffset(2.5);
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(fanCv(7)->content(), std::optional(40.0));
        // One setFanCv() fills two points: 40 as the control value and 40 / 100 = 0.4 as the
        // analog signal.
        QCOMPARE(fanCv(7, ParamClass::AnalogSignalValue)->content(), std::optional(0.4));
        QCOMPARE(fanDirection(7)->content(), std::optional<int>(Data::Enum::FanRotationDirection::Backward));
        QCOMPARE(view->curNoiseBalancerFanCvOffset(), std::optional(2.5));
        // A count of 1 rules out doubled traces as well as absent ones. The direction is traced by
        // its enumerator name, not by its number.
        QCOMPARE(log.count("--> std::optional(40)"), 1);
        QCOMPARE(log.count("--> std::optional(Backward)"), 1);
        QCOMPARE(log.count("FanRotationDirection"), 1);

        view->setFanCv(std::nullopt);
        QCOMPARE(fanCv(7)->content(), none);
        // Written again after the explicit emptying, so that the reset below has a value to take
        // away.
        view->setFanCv(40.0);
        view.reset();
        QCOMPARE(fanCv(7)->content(), none);
        QCOMPARE(fanCv(7, ParamClass::AnalogSignalValue)->content(), none);
        QCOMPARE(fanDirection(7)->content(), std::optional<int>());
        // The applied noise offset is the exception: it outlives the view and still reads 2.5.
        QCOMPARE(value(Paths::motorManagementFeaturesNoiseBalancerForFan(7), ParamClass::CurNoiseBalancerFanCvOffset)
                     ->content(),
            std::optional(2.5));
    }

    // Fans outside the path catalogue read their own node and write nothing.
    void outsideCatalogue()
    {
        // Capturing starts before the view is built, since the message comes from its
        // construction.
        TestSupport::LogCapture log;
        const auto actuators = tree->node(Paths::envActuators());
        FanView view(actuators->getChild(Data::Tree::NodeKey(Data::Tree::NodeClass::EcFan, 24)),
            HeatX::FanPosition(0, 0));
        QVERIFY(log.contains("fan 24 is outside the path catalogue (0 to 23)"));
        // Both setters must be harmless calls here, and the getters below answer with none and
        // false instead of failing.
        view.setFanCv(40.0);
        view.setFanRotationDirection(1);
        QCOMPARE(view.noiseBalancerFanCvOffset(), none);
        QCOMPARE(view.fanActive(), false);
    }

    void order_data()
    {
        QTest::addColumn<QList<QPoint>>("positions");
        QTest::addColumn<QVariantList>("hours");
        QTest::addColumn<int>("columnMode");
        QTest::addColumn<bool>("byHours");
        QTest::addColumn<QVariant>("preferred");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<QList<int>>("expected");

        // QPoint(column, row)
        const QList<QPoint> threeFans { QPoint(0, 1), QPoint(1, 0), QPoint(0, 0) };
        // The invalid entry gives fan 1 an unknown operating time.
        const QVariantList hours { 500, QVariant(), 200 };
        const QList<QPoint> field { QPoint(0, 0), QPoint(2, 0), QPoint(1, 0), QPoint(2, 1) };
        // Held as int because the column is declared as int, and QTest checks the type of each
        // value streamed into a row.
        const int independent = LcmmFanColumnMode::Independent;
        const int oneColumn = LcmmFanColumnMode::OneColumnDifference;
        const int zeroColumn = LcmmFanColumnMode::ZeroColumnDifference;
        // The column counts before the row: fan 2 at column 0, row 0, then fan 0 at column 0, row
        // 1, then fan 1 in column 1.
        QTest::newRow("position") << threeFans << QVariantList {} << independent << false << QVariant() << false
                                  << QList<int> { 2, 0, 1 };
        QTest::newRow("position reversed")
            << threeFans << QVariantList {} << independent << false << QVariant() << true << QList<int> { 1, 0, 2 };
        // Fan 2 with 200 hours comes before fan 0 with 500, and the unknown hours of fan 1 come
        // last; reversed, the unknown hours lead.
        QTest::newRow("hours") << threeFans << hours << independent << true << QVariant() << false
                               << QList<int> { 2, 0, 1 };
        QTest::newRow("hours reversed") << threeFans << hours << independent << true << QVariant() << true
                                        << QList<int> { 1, 0, 2 };
        // Column 2 moves to the front with its fans 1 and 3 in row order; columns 0 and 1 follow
        // as usual.
        QTest::newRow("preferred column 2")
            << field << QVariantList {} << oneColumn << false << QVariant(2) << false << QList<int> { 1, 3, 0, 2 };
        // Reversing leaves the preferred column in front and turns round only what is inside and
        // behind it: rows 1 and 0 of column 2, then column 1, then column 0.
        QTest::newRow("preferred column 2 reversed")
            << field << QVariantList {} << zeroColumn << false << QVariant(2) << true << QList<int> { 3, 1, 2, 0 };
        // Independent ignores the preference, which leaves the plain order by column and row.
        QTest::newRow("preferred column, independent")
            << field << QVariantList {} << independent << false << QVariant(2) << false << QList<int> { 0, 2, 1, 3 };
    }

    void order()
    {
        QFETCH(QList<QPoint>, positions);
        QFETCH(QVariantList, hours);
        QFETCH(int, columnMode);
        QFETCH(bool, byHours);
        QFETCH(QVariant, preferred);
        QFETCH(bool, reverse);
        QFETCH(QList<int>, expected);

        QCOMPARE(sorted(positions, hours, Regl::FanViewOrder(columnMode, byHours, optionalOf<int>(preferred), reverse)),
            expected);
    }

    void balancerOnEquals()
    {
        const auto a = makeView(0);
        const auto b = makeView(1);
        // Only b is switched on; a shows that a view starts with its balancer off.
        b->setBalancerOn(true);
        const Regl::FanViewBalancerOnEquals on(true);
        const Regl::FanViewBalancerOnEquals off(false);
        QVERIFY(!on(*a));
        QVERIFY(off(*a));
        // The predicate takes the owning pointer as well as the view itself, so it can be used
        // directly on containers of either.
        QVERIFY(on(b));
        QVERIFY(!off(b));
    }
};

// Generates a main() without a GUI application. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFanView)

#include "tst_fanview.moc"
