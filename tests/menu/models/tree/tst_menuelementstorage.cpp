/*
 * Tests the list of elements behind a menu page: how it grows, replaces and removes entries and
 * watches their data points. Changes in size are framed by a signal before and one after, which
 * lets a model on top of the list announce its rows in time. Refused input is logged and leaves
 * the list as it was. Value changes are passed on only between connectDataPoints() and
 * disconnectDataPoints().
 */
#include "data/tree/Paths.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "menu/models/tree/MenuElementStorage.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QSignalSpy>
#include <QTest>

using namespace Data::Tree;
using Menu::Models::MenuElement;
using Menu::Models::MenuElementStorage;
using Flag = MenuElement::ElementFlag;
using Flags = MenuElement::ElementFlags;
using Levels = Menu::Models::MenuLevel::Levels;

namespace {

// The unit's tree, a storage bound to its root and two points to append.
struct Page
{
    // The order of these members matters: the storage and both points are initialized from the
    // tree, so it has to come first, and it is destroyed last.
    TestSupport::UnitTree tree;
    MenuElementStorage storage { tree.root() };
    std::shared_ptr<Int64Param> coilCount = tree.point<Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount);
    std::shared_ptr<Float64ProcessData> temp
        = tree.point<Float64ProcessData>(Paths::envSensorsTempSensor(0), ParamClass::TempValue);
};

} // namespace

class TestMenuElementStorage : public QObject
{
    Q_OBJECT

private slots:
    // The tests search the log for messages of these categories, so even the debug level has to be
    // switched on.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("tavo.menu.models.*.debug=true")); }

    void appendAnnouncesOldAndNewSize()
    {
        Page page;
        std::vector<int> sizes;
        // Each handler notes the size at the moment of its signal. Two appends give 0 then 1, and
        // 1 then 2: the list is still old at preAppend and already new at postAppend.
        connect(&page.storage, &MenuElementStorage::preAppend, this, [&] { sizes.push_back(page.storage.size()); });
        connect(&page.storage, &MenuElementStorage::postAppend, this, [&] { sizes.push_back(page.storage.size()); });
        page.storage.append(page.coilCount, Flags());
        page.storage.append(Levels::Main, Flags());
        QCOMPARE(sizes, (std::vector<int> { 0, 1, 1, 2 }));
        // Valid positions run from 0 to size - 1, so with two entries both -1 and 2 are outside,
        // and elementAt(2) gives an empty result.
        QVERIFY(!page.storage.isAvailable(-1) && !page.storage.isAvailable(2));
        QVERIFY(!page.storage.elementAt(2));
    }

    void refusals()
    {
        Page page;
        QSignalSpy pre(&page.storage, &MenuElementStorage::preAppend);
        TestSupport::LogCapture log;
        // Four inputs are refused in turn: a null point, a default element, a point whose node is
        // missing, and an empty list. None may emit preAppend, since a model that began an
        // insertion would then never get to end it.
        page.storage.append(std::shared_ptr<DataPoint>(), Flags());
        page.storage.append(MenuElement());
        // The third argument is false, so the missing node is not created. The findNode() check
        // below shows that the failed attempt leaves no trace in the tree.
        page.storage.appendDataPoint(ParamClass::TempValue, Paths::envSensorsTempSensor(9), false, {});
        page.storage.insert({});
        QCOMPARE(page.storage.size(), 0);
        QCOMPARE(pre.count(), 0);
        QVERIFY(log.contains("append: can not append invalid data point std::shared_ptr(nullptr)"));
        QVERIFY(log.contains("Can not insert menu element of type"));
        QVERIFY(log.contains("Can not append TempValue"));
        QVERIFY(log.contains("Can not insert empty element"));
        QVERIFY(!page.tree.root()->findNode(Paths::envSensorsTempSensor(9)));
        // With create the missing node and point are made.
        page.storage.appendDataPoint(ParamClass::TempValue, Paths::envSensorsTempSensor(9), true, {});
        QCOMPARE(page.storage.size(), 1);
    }

    void noDuplicates()
    {
        Page page;
        // Without NoDuplicates one point may stand on a page twice, so the size reaches 2.
        page.storage.append(page.coilCount, Flag::ReadOnly);
        page.storage.append(page.coilCount, Flags());
        QCOMPARE(page.storage.size(), 2);
        TestSupport::LogCapture log;
        // The flag of the new element decides, not those of the stored ones. Flags are not
        // compared either: the stored ReadOnly entry and this one count as duplicates through
        // their shared point.
        page.storage.append(page.coilCount, Flag::NoDuplicates);
        QCOMPARE(page.storage.size(), 2);
        QVERIFY(log.contains("Can not insert duplicate menu element:"));
        // The flag has no effect on levels: Main goes in twice and the size rises from 2 to 4.
        page.storage.append(Levels::Main, Flag::NoDuplicates);
        page.storage.append(Levels::Main, Flag::NoDuplicates);
        QCOMPARE(page.storage.size(), 4);
    }

    void insertAtTheEnd()
    {
        Page page;
        page.storage.append(Levels::Main, Flags());
        page.storage.append(Levels::Events, Flags());
        QSignalSpy pre(&page.storage, &MenuElementStorage::preInsert);
        QSignalSpy post(&page.storage, &MenuElementStorage::postInsert);
        // Unlike append(), insert() takes the list as it is, including the invalid element in the
        // middle: 2 entries and 3 more make 5. The signal carries 2, the size before, and 3, the
        // length of the list; the last new position is 4.
        page.storage.insert(
            { MenuElement(page.coilCount, Flag::ReadOnly), MenuElement(), MenuElement(Levels::Main, {}) });
        QCOMPARE(pre.count(), 1);
        QCOMPARE(pre.at(0), (QVariantList { 2, 3 }));
        QCOMPARE(post.count(), 1);
        QCOMPARE(page.storage.size(), 5);
        QCOMPARE(page.storage.elementAt(2)->flags(), Flags(Flag::ReadOnly));
    }

    void setElementKeepsFlags()
    {
        Page page;
        page.storage.append(page.coilCount, Flag::ReadOnly);
        QSignalSpy appended(&page.storage, &MenuElementStorage::postAppend);
        // Returns false because the point is the same and flags do not count in a comparison; the
        // differing ExpertMode flag is dropped.
        QVERIFY(!page.storage.setElement(0, MenuElement(page.coilCount, Flag::ExpertMode)));
        QCOMPARE(page.storage.elementAt(0)->flags(), Flags(Flag::ReadOnly));
        // A new point replaces the old one, but the flags belong to the position: ReadOnly stays
        // and the ExpertMode passed in is ignored.
        QVERIFY(page.storage.setElement(0, MenuElement(page.temp, Flag::ExpertMode)));
        QCOMPARE(page.storage.elementAt(0)->dataPoint(), std::shared_ptr<DataPoint>(page.temp));
        QCOMPARE(page.storage.elementAt(0)->flags(), Flags(Flag::ReadOnly));
        // Position 1 equals the size. setElement() does not extend the list, and a replacement
        // emits no postAppend.
        QVERIFY(!page.storage.setElement(1, MenuElement(page.temp, {})));
        QCOMPARE(appended.count(), 0);
    }

    void removeMovesTheNextUp()
    {
        Page page;
        page.storage.append(page.coilCount, Flag::ReadOnly);
        page.storage.append(page.temp, Flags());
        QSignalSpy pre(&page.storage, &MenuElementStorage::preRemove);
        // A position outside the list is ignored without a signal.
        page.storage.remove(5);
        QCOMPARE(pre.count(), 0);
        // The flags move up together with their element: position 0 now holds the temperature with
        // no flags, not with the ReadOnly of the entry removed.
        page.storage.remove(0);
        QCOMPARE(pre.count(), 1);
        QCOMPARE(page.storage.size(), 1);
        QCOMPARE(page.storage.elementAt(0)->dataPoint(), std::shared_ptr<DataPoint>(page.temp));
        QCOMPARE(page.storage.elementAt(0)->flags(), Flags());
    }

    // A value change is passed on only for the classes that shape the menu (CoilCount, not
    // TempValue); gaining or losing a value for every class.
    void watchedChanges()
    {
        Page page;
        // Both points get a value before they are watched, so the first changes below go from
        // value to value and do not count as gaining one.
        page.coilCount->setContent(2);
        page.temp->setContent(20.0);
        page.storage.append(page.coilCount, Flags());
        page.storage.append(page.temp, Flags());
        page.storage.connectDataPoints();
        std::vector<ParamClass::Id> changed;
        connect(&page.storage, &MenuElementStorage::dataPointChanged, this,
            [&](const DataPoint &point) { changed.push_back(point.paramClassId()); });
        page.coilCount->setContent(3);
        page.temp->setContent(21.0);
        QCOMPARE(changed, std::vector<ParamClass::Id> { ParamClass::CoilCount });
        changed.clear();
        // 21 to nothing and nothing to 22 are two reports, even for a class whose plain value
        // changes are held back.
        page.temp->setContent(std::nullopt);
        page.temp->setContent(22.0);
        QCOMPARE(changed, std::vector<ParamClass::Id>(2, ParamClass::TempValue));
        changed.clear();
        // Connecting again adds a second set of connections and does not replace the first, so the
        // single change from 3 to 4 is reported twice. Disconnect first where one report per
        // change is wanted.
        page.storage.connectDataPoints();
        page.coilCount->setContent(4);
        QCOMPARE(changed.size(), std::size_t(2));
        changed.clear();
        // Ends both sets of connections at once. Afterwards even the loss of a value stays
        // unreported.
        page.storage.disconnectDataPoints();
        page.coilCount->setContent(5);
        page.temp->setContent(std::nullopt);
        QVERIFY(changed.empty());
    }

    void slotCalledDirectlyDoesNothing()
    {
        Page page;
        int changed = 0;
        connect(&page.storage, &MenuElementStorage::dataPointChanged, this, [&] { ++changed; });
        // No signal of a data point stands behind this call, so there is no point to name, and the
        // slot has to stay silent.
        page.storage.checkDataPointChanged(true, false);
        QCOMPARE(changed, 0);
    }
};
QTEST_GUILESS_MAIN(TestMenuElementStorage)
#include "tst_menuelementstorage.moc"
