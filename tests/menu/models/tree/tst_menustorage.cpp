/*
 * Checks how the menu storage fills its pages: appends by level and sub-index, the signals around
 * the creation of a page, refused appends, and the entries that follow sensors and heat exchanger
 * commissioning. Each test builds its own unit tree and a storage on that tree's root, so tests
 * share nothing but the logging rules from initTestCase. An empty MenuTreeTable leaves the menu
 * blank, so the counts come from the test's own steps; sensorPages omits the table and works on
 * the default menu. Several tests also search the captured log, which makes those message texts
 * part of what is pinned here.
 */
#include "data/enum/HeatExchanger.h"
#include "data/tree/Paths.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/point/DataPoint.h"
#include "env/Environment.h"
#include "menu/models/tree/MenuElementStorage.h"
#include "menu/models/tree/MenuStorage.h"
#include "startup/SystemStartup.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

using namespace Data::Tree;
using Menu::Models::MenuElement;
using Menu::Models::MenuElementStorage;
using Menu::Models::MenuLevel;
using Menu::Models::MenuStorage;
using Menu::Models::MenuTreeTable;
using Flag = MenuElement::ElementFlag;
using Levels = MenuLevel::Levels;

namespace {

// The classes of a page's data points, in order.
std::vector<ParamClass::Id> pageClasses(const MenuStorage &menu, Levels level, int subidx)
{
    // A missing page gives an empty list, because the loop condition tests the pointer first. Use
    // it for pages of data points alone: a sub-menu entry has no data point to ask for its class.
    std::vector<ParamClass::Id> classes;
    const auto *storage = menu.elementStorageObject(level, subidx);
    for (int i = 0; storage && i < storage->size(); ++i)
        classes.push_back(storage->elementAt(i)->dataPoint()->paramClassId());
    return classes;
}

// Typed access to a count, so that a test can change the plant's size with setContent and check
// the result it returns.
std::shared_ptr<Int64Param> countOf(const TestSupport::UnitTree &tree, const PurePath &path, ParamClass::Id id)
{
    return tree.point<Int64Param>(path, id);
}

} // namespace

class TestMenuStorage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MenuLevel::registerTypes("Tavo", 1, 0);
        // Set once for the whole run; tests further down look for text that the menu models log.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.menu.models.*.debug=true"));
    }

    void pagesAreCreatedOnDemand()
    {
        TestSupport::UnitTree tree;
        // With an empty table the storage starts without pages, so each page seen below comes from
        // an append of this test.
        MenuStorage menu(tree.root(), nullptr, MenuTreeTable {});
        QSignalSpy pre(&menu, &MenuStorage::preElementsCreated);
        QSignalSpy post(&menu, &MenuStorage::postElementsCreated);
        std::vector<int> mainPagesBefore;
        // Samples the page count at the moment of the signal. The expected single 0 shows that
        // preElementsCreated is emitted while the new page is not yet counted.
        connect(&menu, &MenuStorage::preElementsCreated, this,
            [&] { mainPagesBefore.push_back(menu.subidxCount(Levels::Main)); });
        // Two identical sub-menu entries: both are kept, so the page ends with 2 elements, but the
        // second append finds the page in place and emits no further pair of signals.
        menu.appendMenuLevel(Levels::Main, Levels::Events);
        menu.appendMenuLevel(Levels::Main, Levels::Events);
        QCOMPARE(pre.count(), 1);
        QCOMPARE(post.count(), 1);
        QCOMPARE(post.at(0), (QVariantList { QVariant::fromValue(Levels::Main), 0 }));
        QCOMPARE(mainPagesBefore, std::vector<int> { 0 });
        QCOMPARE(menu.elementCount(Levels::Main, 0), 2);

        // An append that adds nothing keeps an empty page, replaced by the next append.
        menu.appendDataPoint(Levels::Readings, ParamClass::TempValue, Paths::envSensorsTempSensor(2), std::nullopt, {},
            false);
        // An empty page is counted by subidxCount, yet elementStorageObject gives null for it, so
        // a caller cannot use the count to tell whether a page object is available.
        QCOMPARE(menu.subidxCount(Levels::Readings), 1);
        QVERIFY(menu.isStorageEmpty(Levels::Readings, 0));
        QVERIFY(!menu.elementStorageObject(Levels::Readings, 0));
        menu.appendMenuLevel(Levels::Readings, Levels::ReadingsCoil);
        // Three pairs so far: the Main page, the empty Readings page and the page that replaced
        // it.
        QCOMPARE(pre.count(), 3);
        QCOMPARE(post.count(), 3);
        // Two entries on Main and one on Readings; the empty page added nothing to the total.
        QCOMPARE(menu.elementCount(), 3);

        // A data point's own node gives the sub-index, once the append has created it.
        menu.appendDataPoint(Levels::ReadingsTempSensor, ParamClass::TempValue, Paths::envSensorsTempSensor(2),
            std::nullopt, {}, true);
        // The same call again with a different result: the first ran before sensor 2 had a node
        // and fell back to page 0, this one finds the node and uses its index, 2.
        menu.appendDataPoint(Levels::ReadingsTempSensor, ParamClass::TempValue, Paths::envSensorsTempSensor(2),
            std::nullopt, {}, true);
        QCOMPARE(menu.elementCount(Levels::ReadingsTempSensor, 0), 1);
        QCOMPARE(menu.elementCount(Levels::ReadingsTempSensor, 2), 1);
    }

    // The node overload takes over all data points of the sensor and derives page 1 from the
    // sensor's own index.
    void dataPointsInClassOrder()
    {
        TestSupport::UnitTree tree;
        MenuStorage menu(tree.root(), nullptr, MenuTreeTable {});
        const auto sensor = tree.node(Paths::envSensorsTempSensor(1));
        // Requested in an order that differs from the expected page, so a page in order of
        // creation would fail the comparison.
        for (const auto id : { ParamClass::TempValue, ParamClass::AnalogInputSrc, ParamClass::SensorPressMax })
            QVERIFY(sensor->dataPoint<DataPoint>(id));
        menu.appendDataPoints(Levels::ConfigTempSensor, *sensor);
        QCOMPARE(pageClasses(menu, Levels::ConfigTempSensor, 1),
            (std::vector<ParamClass::Id> { ParamClass::AnalogInputSrc, ParamClass::SensorPressMax,
                ParamClass::TempValue }));
        QCOMPARE(menu.elementStorageObject(Levels::ConfigTempSensor, 1)->elementAt(0)->flags(),
            MenuElement::ElementFlags());
    }

    // Elements go in without their flags, each on the page of its own data point's node.
    void appendElementsDropFlags()
    {
        TestSupport::UnitTree tree;
        MenuStorage menu(tree.root(), nullptr, MenuTreeTable {});
        const auto temp = tree.node(Paths::envSensorsTempSensor(3))->dataPoint<DataPoint>(ParamClass::TempValue);
        // The two elements part ways: the data point belongs to sensor 3 and goes to page 3, while
        // the sub-menu has no node to give an index and goes to page 0. Both flags must be gone
        // afterwards.
        menu.appendElements(Levels::ReadingsTempSensor,
            { MenuElement(temp, Flag::ReadOnly), MenuElement(Levels::Main, Flag::ExpertMode) });
        const auto *page = menu.elementStorageObject(Levels::ReadingsTempSensor, 3);
        QVERIFY(page);
        QCOMPARE(page->size(), 1);
        QCOMPARE(page->elementAt(0)->flags(), MenuElement::ElementFlags());
        QCOMPARE(menu.elementStorageObject(Levels::ReadingsTempSensor, 0)->elementAt(0)->flags(),
            MenuElement::ElementFlags());
        QCOMPARE(menu.elementCount(), 2);
    }

    // A null data point and a path that yields no data points leave the level unknown to the
    // storage. This differs from the append in pagesAreCreatedOnDemand, which leaves an empty page
    // behind.
    void refusedAppendsCreateNoPage()
    {
        TestSupport::UnitTree tree;
        MenuStorage menu(tree.root(), nullptr, MenuTreeTable {});
        menu.appendDataPoint(Levels::Main, std::shared_ptr<DataPoint>());
        menu.appendDataPoints(Levels::Main, Paths::envSensorsTempSensor(7));
        QCOMPARE(menu.subidxCount(Levels::Main), 0);
        QVERIFY(menu.isEmpty());
        QVERIFY(menu.isLevelEmpty(Levels::Main));
        QCOMPARE(menu.elementCount(Levels::Main), 0);
        QVERIFY(!menu.elementStorageObject(Levels::Main, 0));
        // The queries above answer an unknown level with zero, true or null; levelStorages throws
        // instead, so callers must know that the level exists.
        QVERIFY_EXCEPTION_THROWN(menu.levelStorages(Levels::Main), std::out_of_range);
        try {
            menu.levelStorages(Levels::Main);
        } catch (const std::out_of_range &error) {
            // The text comes from the standard library, not from the storage, so this comparison
            // depends on how the library in use words it.
            QCOMPARE(QString(error.what()), QStringLiteral("map::at"));
        }
    }

    void storageObjectStaysWithTheProgram()
    {
        TestSupport::UnitTree tree;
        MenuStorage menu(tree.root(), nullptr, MenuTreeTable {});
        menu.appendMenuLevel(Levels::Main, Levels::Events, 3);
        auto *storage = menu.elementStorageObject(Levels::Main, 3);
        QVERIFY(storage);
        // An object handed to QML under JavaScript ownership may be deleted by the garbage
        // collector, which would leave the storage with a dangling page.
        QCOMPARE(QQmlEngine::objectOwnership(storage), QQmlEngine::CppOwnership);
    }

    void sensorPages()
    {
        TestSupport::UnitTree tree;
        QCOMPARE(countOf(tree, Paths::envSensors(), ParamClass::TempSensorCount)->setContent(2), DataPointError::None);
        // Built after the count is set, so it starts with two sensors. It is declared before the
        // menu that gets its address and is therefore destroyed after it.
        Env::Environment environment(tree.node(Paths::envSensors())->parent());
        // A sensor holds its value once a source is connected; stand in for that.
        for (int sensor : { 0, 1, 2 })
            QVERIFY(tree.node(Paths::envSensorsTempSensor(sensor))->dataPoint<DataPoint>(ParamClass::TempValue));
        TestSupport::LogCapture log;
        MenuStorage menu(tree.root(), &environment);
        QVERIFY(log.contains("syncSensors"));
        QVERIFY(log.contains("Menu has"));
        for (int sensor : { 0, 1 }) {
            QCOMPARE(pageClasses(menu, Levels::ReadingsTempSensor, sensor),
                (std::vector<ParamClass::Id> { ParamClass::AnalogInputSrc, ParamClass::TempValue }));
            QVERIFY(menu.elementStorageObject(Levels::ReadingsTempSensor, sensor)->elementAt(0)->isReadOnly());
            const auto node = tree.node(Paths::envSensorsTempSensor(sensor));
            // The configuration page lists all data points of the sensor's node, whereas the
            // readings page above holds just two of them.
            QCOMPARE(menu.elementCount(Levels::ConfigTempSensor, sensor),
                int(std::distance(node->dataPoints().begin(), node->dataPoints().end())));
        }

        QSignalSpy post(&menu, &MenuStorage::postElementsCreated);
        countOf(tree, Paths::envSensors(), ParamClass::TempSensorCount)->setContent(3);
        // The pages are checked after process(), which gives the environment its turn to act on
        // the new count and report the sensor.
        environment.process();
        QCOMPARE(menu.subidxCount(Levels::ReadingsTempSensor), 3);
        // Looks for one signal among possibly several, since the new sensor may open pages on
        // other levels too.
        QVERIFY(post.contains(QVariantList { QVariant::fromValue(Levels::ReadingsTempSensor), 2 }));

        // Removed and added again: the sensor's node stays and its entries are not doubled.
        const int before = menu.elementCount();
        countOf(tree, Paths::envSensors(), ParamClass::TempSensorCount)->setContent(2);
        environment.process();
        QVERIFY(log.contains("onSensorRemoved:"));
        countOf(tree, Paths::envSensors(), ParamClass::TempSensorCount)->setContent(3);
        environment.process();
        QCOMPARE(menu.elementCount(), before);

        // A coil key is no sensor, so the handler must log and skip it rather than open a page for
        // index 0.
        menu.onSensorAdded(NodeKey(NodeClass::Coil, 0));
        QVERIFY(log.contains("onSensorAdded: skipping node"));
    }

    void condenserEntriesOnCommissioning()
    {
        TestSupport::UnitTree tree;
        countOf(tree, Paths::heatExchangerCoils(), ParamClass::CoilCount)->setContent(2);
        // Coil 0 starts as a condenser and coil 1 as a dry cooler, so the second pair of entries
        // can appear only if the commit changes coil 1.
        tree.point<EnumParam>(Paths::heatExchangerCoilsCoil(0), ParamClass::HeatExchanger)
            ->setContent(int(Data::Enum::HeatExchanger::Condenser));
        tree.point<EnumParam>(Paths::heatExchangerCoilsCoil(1), ParamClass::HeatExchanger)
            ->setContent(int(Data::Enum::HeatExchanger::DryCooler));
        MenuStorage menu(tree.root(), nullptr, MenuTreeTable {});
        // As the server connects them: the wizard commits the heat exchanger twice.
        Data::System::SystemStartup startup(tree.node(Paths::system()), tree.eventManager());
        connect(&startup, &Data::System::SystemStartup::heatxConfigDone, &menu, &MenuStorage::onStartupHeatxConfigDone);
        startup.commitHeatxConfig();
        startup.commitHeatxConfig();
        // The commit made coil 1 a condenser like coil 0: both coils' entries, once each.
        QCOMPARE(pageClasses(menu, Levels::StartupHeatExchanger, 0),
            (std::vector<ParamClass::Id> { ParamClass::Refrigerant, ParamClass::SensorPressMax, ParamClass::Refrigerant,
                ParamClass::SensorPressMax }));
        const auto *page = menu.elementStorageObject(Levels::StartupHeatExchanger, 0);
        // Positions 1 and 3 have the same class, so the list of classes cannot tell them apart.
        // The nodes do: coil 0 goes with pressure sensor 0 and coil 1 with pressure sensor 1.
        QCOMPARE(page->elementAt(1)->dataPoint()->node().lock(), tree.node(Paths::envSensorsPressSensor(0)));
        QCOMPARE(page->elementAt(3)->dataPoint()->node().lock(), tree.node(Paths::envSensorsPressSensor(1)));
    }

    // A count beyond the coils the tree can hold: the coils that exist, a warning for the rest.
    void commissioningWithTooManyCoils()
    {
        // The upper limit is raised in the fixture, before the tree is built, so that setting 7
        // below is accepted without an error.
        TestSupport::UnitTree tree([](const TestSupport::DataTreeFixture &fixture) {
            QVERIFY(fixture.setInt64Limits(ParamClass::CoilCount, 0, 7));
        });
        QCOMPARE(countOf(tree, Paths::heatExchangerCoils(), ParamClass::CoilCount)->setContent(7),
            DataPointError::None);
        MenuStorage menu(tree.root(), nullptr, MenuTreeTable {});
        TestSupport::LogCapture log;
        menu.onStartupHeatxConfigDone();
        // A count of 7 asks for coils 0 to 6. Coils 0 to 4 exist, so 5 and 6 are reported, one
        // warning each.
        QCOMPARE(log.count("outside the coils 0 to 4"), 2);
    }

    void commissioningWithoutCoilCount()
    {
        TestSupport::UnitTree tree(QStringLiteral(
            "UPDATE param_int64_classes SET param_int64_classes_default = NULL WHERE param_classes_id = 161;"));
        // Nothing is set here, and the default was removed above, so the count has no value. The
        // handler must then stop before it creates any page.
        countOf(tree, Paths::heatExchangerCoils(), ParamClass::CoilCount);
        MenuStorage menu(tree.root(), nullptr, MenuTreeTable {});
        TestSupport::LogCapture log;
        menu.onStartupHeatxConfigDone();
        QVERIFY(log.contains("onStartupHeatxConfigDone: no coil count"));
        QCOMPARE(menu.subidxCount(Levels::StartupHeatExchanger), 0);
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestMenuStorage)
#include "tst_menustorage.moc"
