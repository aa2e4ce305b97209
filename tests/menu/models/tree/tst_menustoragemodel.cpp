/*
 * Checks the model that shows one page of the menu storage as rows: moving between pages,
 * following changes to the page and its parameters, titles, roles, editing and the filtering proxy
 * on top. The fixture owns tree, storage, model and proxy; a test fills the storage, calls
 * buildModels and then picks a page with setMenuPosition. From there changes travel from a
 * parameter or an append through the storage to the model's signals, which spies record, and on to
 * the proxy. Most tests use a small hand-made menu with known row numbers, the last two the
 * generated one.
 */
#include "MenuModelUnit.h"

#include "data/tree/point/DataPoint.h"
#include "menu/models/tree/MenuElement.h"
#include "menu/models/tree/MenuElementStorage.h"
#include "menu/models/tree/MenuLevelModel.h"
#include "support/LogCapture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Data::Tree;
using Menu::Models::MenuElement;
using Menu::Models::MenuLevel;
using Menu::Models::MenuLevelModel;
using Menu::Models::MenuStorage;
using Menu::Models::MenuStorageModel;
using L = MenuLevel::Levels;
using Role = MenuStorageModel::Roles;
using TestSupport::MenuModelUnit;
using TestSupport::menuPosition;

namespace {

// The model's traces, on while it lives.
struct Traces
{
    // Filter rules are global to the process and each call replaces the previous set, so the
    // destructor's empty string drops this rule again and later tests run without it.
    Traces() { QLoggingCategory::setFilterRules(QStringLiteral("tavo.menu.models.MenuStorageModel.debug=true")); }
    ~Traces() { QLoggingCategory::setFilterRules(QString()); }
};

QVariant roleOf(const MenuStorageModel &model, int row, Role role)
{
    return model.data(model.index(row), int(role));
}

// A main page of five rows: two sub-menus of Events, one of SystemShutdown, one of ConfigCoil and
// the coil count; ConfigCoil has two pages and Readings one.
struct SmallMenu : MenuModelUnit
{
    // The row order on Main matters: tests address rows 0 to 4 by number and rely on Events being
    // at rows 0 and 2.
    SmallMenu()
        : MenuModelUnit(Menu::Empty)
    {
        menu->appendMenuLevel(L::Main, L::Events);
        menu->appendMenuLevel(L::Main, L::SystemShutdown);
        menu->appendMenuLevel(L::Main, L::Events);
        menu->appendMenuLevel(L::Main, L::ConfigCoil);
        menu->appendDataPoint(L::Main, ParamClass::CoilCount, Paths::heatExchangerCoils(), 0);
        // The sub-index is passed explicitly, which gives each coil its own page and makes
        // ConfigCoil a level with two instances.
        for (int coil : { 0, 1 })
            menu->appendDataPoint(L::ConfigCoil, ParamClass::HeatExchanger, Paths::heatExchangerCoilsCoil(coil), coil);
        menu->appendMenuLevel(L::Readings, L::ReadingsCoil);
        // Built last, so that the models find all the pages above when they are created.
        buildModels();
    }
};

} // namespace

class TestMenuStorageModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MenuLevel::registerTypes("Tavo", 1, 0);
        MenuElement::registerTypes("Tavo", 1, 0);
    }

    void startsEmptyAndTakesAPosition()
    {
        SmallMenu unit;
        auto &model = *unit.model;
        // Listens to the model's signals for the rest of the test and reports a failure when they
        // contradict the row count or the indexes.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.elements());
        QCOMPARE(model.menuPosition(), menuPosition(L::Empty, 0));

        QStringList order;
        QSignalSpy positions(&model, &MenuStorageModel::menuPositionChanged);
        connect(&model, &MenuStorageModel::layoutAboutToBeChanged, this, [&] { order << "aboutToChange"; });
        connect(&model, &MenuStorageModel::modelReset, this, [&] { order << "reset"; });
        connect(&model, &MenuStorageModel::elementsChanged, this, [&] { order << "elements"; });
        connect(&model, &MenuStorageModel::layoutChanged, this, [&] { order << "layout"; });
        connect(&model, &MenuStorageModel::menuPositionChanged, this, [&] { order << "position"; });
        // This is the position the model already has, so the call must not emit a single signal.
        model.setMenuPosition(menuPosition(L::Empty, 0));
        QVERIFY(order.isEmpty());

        model.setMenuPosition(menuPosition(L::Main, 0));
        // The position is announced last: a listener that reacts to it already finds the new page
        // and its rows in place.
        QCOMPARE(order, (QStringList { "aboutToChange", "reset", "elements", "layout", "position" }));
        QCOMPARE(positions.takeFirst().at(0).toMap(), menuPosition(L::Main, 0));
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(model.elements(), unit.menu->elementStorageObject(L::Main, 0));

        // Pages that are missing or empty are refused; the same position emits nothing.
        order.clear();
        // In turn: the current position, a sub-index without a page on a known level, and a level
        // without any page in this small menu.
        for (const auto &refused :
            { menuPosition(L::Main, 0), menuPosition(L::Main, 3), menuPosition(L::SystemFonts, 0) })
            model.setMenuPosition(refused);
        QVERIFY(order.isEmpty());
        QCOMPARE(model.menuPosition(), menuPosition(L::Main, 0));
    }

    void badPositionMaps()
    {
        SmallMenu unit;
        Traces traces;
        TestSupport::LogCapture log;
        // With the sub-index missing the model logs it, takes 0 and still moves, so a partial map
        // is enough to open the first page.
        unit.model->setMenuPosition({ { QStringLiteral("level"), QVariant::fromValue(L::ConfigCoil) } });
        QVERIFY(log.contains("setMenuPosition: invalid subindex"));
        QCOMPARE(unit.model->menuPosition(), menuPosition(L::ConfigCoil, 0));
        unit.model->setMenuPosition({ { QStringLiteral("level"), QStringLiteral("nonsense") },
            { QStringLiteral("subidx"), QStringLiteral("x") } });
        QVERIFY(log.contains("setMenuPosition: invalid level"));
        // Resolves to (Empty, 0), which holds no page.
        QCOMPARE(unit.model->menuPosition(), menuPosition(L::ConfigCoil, 0));
    }

    // One page is followed through a whole series of changes, so the row numbers further down
    // depend on the steps before them.
    void followsThePage()
    {
        SmallMenu unit;
        auto &model = *unit.model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setMenuPosition(menuPosition(L::Main, 0));
        QSignalSpy inserted(&model, &MenuStorageModel::rowsInserted);
        QSignalSpy changed(&model, &MenuStorageModel::dataChanged);
        QSignalSpy menuChanged(&model, &MenuStorageModel::menuChanged);

        unit.menu->appendMenuLevel(L::Main, L::Readings);
        // Dropping the first argument, the parent index, leaves the first and last row. The page
        // had rows 0 to 4, so the new one is 5.
        QCOMPARE(inserted.takeFirst().mid(1), (QVariantList { 5, 5 }));
        auto *page = model.elements();
        page->insert({ MenuElement(L::Events, {}), MenuElement(L::SystemDate, {}), MenuElement(L::SystemTime, {}) });
        // Three elements inserted together arrive as one signal for rows 6 to 8, not as three
        // signals.
        QCOMPARE(inserted.takeFirst().mid(1), (QVariantList { 6, 8 }));
        QCOMPARE(model.rowCount(), 9);

        QSignalSpy removed(&model, &MenuStorageModel::rowsRemoved);
        // Takes away SystemTime. The page now reads Events, SystemShutdown, Events, ConfigCoil,
        // coil count, Readings, Events, SystemDate.
        page->remove(8);
        QCOMPARE(removed.takeFirst().mid(1), (QVariantList { 8, 8 }));

        // A shown value: the whole page is filtered again, no row is reported.
        unit.count(Paths::heatExchangerCoils(), ParamClass::CoilCount)->setContent(3);
        QCOMPARE(menuChanged.count(), 1);
        QCOMPARE(changed.count(), 0);

        // The first page of Events: exactly the rows that open it are refreshed.
        unit.menu->appendMenuLevel(L::Events, L::SystemDate);
        // The spy was still empty at the check above, so all signals collected here stem from the
        // one append to Events.
        QList<int> rows;
        for (const auto &args : changed)
            rows << args.at(0).toModelIndex().row();
        QCOMPARE(rows, (QList<int> { 0, 2, 6 }));
        QCOMPARE(roleOf(model, 0, Role::HasMenuElementsRole), QVariant(1u));
    }

    // The page of one instance carries its number; other pages their plain title.
    void pageTitles()
    {
        SmallMenu unit;
        auto &model = *unit.model;
        model.setMenuPosition(menuPosition(L::ConfigCoil, 1));
        // Instances count from 0 inside the program and from 1 on the display, so sub-index 1
        // reads as #2.
        QCOMPARE(model.menuLabel(), QStringLiteral("Coil #2"));
        model.setMenuPosition(menuPosition(L::Main, 0));
        QCOMPARE(model.menuLabel(), model.getMenuLabel(L::Main));
        QVERIFY(!model.menuLabel().contains(QLatin1Char('@')));
    }

    // A level listed per coil, fan or sensor reading is offered while the plant has at least one;
    // a sensor level of the service menu stays, as its first sensor is added on its row, and the
    // sensors' readings go with the last kind of sensor.
    void levelsWithoutInstances_data()
    {
        // Levels travel as plain integers and are cast back to the enum in the test.
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("counted");
        QTest::newRow("coils") << int(L::ConfigCoil) << QStringLiteral("coils");
        QTest::newRow("fan alarms") << int(L::EcFanAlarms) << QStringLiteral("fans");
        QTest::newRow("temperature readings") << int(L::ReadingsTempSensor) << QStringLiteral("sensors");
        QTest::newRow("sensors' readings") << int(L::ReadingsSensors) << QStringLiteral("sensors");
    }
    void levelsWithoutInstances()
    {
        QFETCH(int, level);
        QFETCH(QString, counted);
        MenuModelUnit unit(MenuModelUnit::Menu::Empty);
        // ConfigTempSensor accompanies the level under test in each run, as the entry that must
        // stay visible even when the count is zero.
        for (const L listed : { L(level), L::ConfigTempSensor }) {
            unit.menu->appendMenuLevel(L::Main, listed);
            // Pages for three instances exist throughout, so when a level disappears below, the
            // count is the reason and not a lack of pages.
            for (int instance : { 0, 1, 2 })
                unit.menu->appendMenuLevel(listed, L::Events, instance);
        }
        // Gives the sensors' readings one kind of sensor, whose count this test can bring down to
        // zero and up again.
        if (L(level) == L::ReadingsSensors)
            unit.menu->appendMenuLevel(L::ReadingsSensors, L::ReadingsTempSensor);
        auto count = counted == QLatin1String("coils") ? unit.count(Paths::heatExchangerCoils(), ParamClass::CoilCount)
            : counted == QLatin1String("fans")         ? unit.count(Paths::heatExchangerFans(), ParamClass::FanCount)
                                                       : unit.count(Paths::envSensors(), ParamClass::TempSensorCount);
        // A sensor list takes its count as it is built.
        unit.buildModels();
        count->setContent(3);
        unit.model->setMenuPosition(menuPosition(L::Main, 0));
        // Reads through the proxy, where the filtering takes place. A row that is no sub-menu
        // would show up as Empty and fail the comparison.
        const auto shownLevels = [&] {
            QList<L> levels;
            for (int row = 0; row < unit.proxy->rowCount(); ++row)
                levels << unit.proxy->index(row, 0)
                              .data(int(Role::ElementRole))
                              .value<MenuElement>()
                              .menuLevel()
                              .value_or(L::Empty);
            return levels;
        };
        QCOMPARE(shownLevels(), (QList<L> { L(level), L::ConfigTempSensor }));
        // The position is not set again: the proxy has to drop the row, and bring it back at a
        // count of 1, from the parameter change alone.
        count->setContent(0);
        QCOMPARE(shownLevels(), QList<L> { L::ConfigTempSensor });
        count->setContent(1);
        QCOMPARE(shownLevels(), (QList<L> { L(level), L::ConfigTempSensor }));
    }

    void roles()
    {
        SmallMenu unit;
        auto &model = *unit.model;
        model.setMenuPosition(menuPosition(L::Main, 0));
        // Events, SystemShutdown, Events, ConfigCoil, CoilCount.
        QCOMPARE(roleOf(model, 1, Role::HasQmlPageRole), QVariant(true));
        QCOMPARE(roleOf(model, 1, Role::QmlPageRole), QVariant(QStringLiteral("MenuShutdown.qml")));
        QCOMPARE(roleOf(model, 3, Role::HasQmlPageRole), QVariant(false));
        QCOMPARE(roleOf(model, 3, Role::QmlPageRole), QVariant(QString()));
        // SystemShutdown opens its own QML page and has no stored elements, hence 0; ConfigCoil
        // below counts its two pages.
        QCOMPARE(roleOf(model, 1, Role::HasMenuElementsRole), QVariant(0u));
        QCOMPARE(roleOf(model, 3, Role::HasMenuElementsRole), QVariant(2u));
        // For a data point the role gives a boolean false, not the unsigned number that sub-menu
        // rows return.
        QCOMPARE(roleOf(model, 4, Role::HasMenuElementsRole), QVariant(false));
        QVERIFY(!roleOf(model, 4, Role::QmlPageRole).isValid());
        QVERIFY(!roleOf(model, 4, Role::MenuLevelModelRole).isValid());
        QCOMPARE(roleOf(model, 3, Role::IsMenuLevelRole), QVariant(true));
        QCOMPARE(roleOf(model, 4, Role::IsDataPointRole), QVariant(true));
        QCOMPARE(roleOf(model, 4, Role::IsParamRole), QVariant(true));
        // Row 9 lies beyond the five rows, so the index is invalid and data must return an invalid
        // variant.
        QVERIFY(!model.data(model.index(9), int(Role::IsValidRole)).isValid());
        QVERIFY(!roleOf(model, 0, Role(300)).isValid());
        // Editable is the one flag set; the rows are neither enabled nor selectable in the sense
        // of Qt's item flags.
        QCOMPARE(model.flags(model.index(0)), Qt::ItemIsEditable);
        QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);

        // ConfigCoil has two pages, so its list exists; Events has none, ReadingsTempSensor always.
        const auto *coils = roleOf(model, 3, Role::MenuLevelModelRole).value<MenuLevelModel *>();
        QVERIFY(coils);
        QCOMPARE(coils->level(), L::ConfigCoil);
        QVERIFY(!roleOf(model, 0, Role::MenuLevelModelRole).isValid());
        unit.menu->appendMenuLevel(L::Main, L::ReadingsTempSensor);
        // Contrast to Events: this level has no page at all here and still offers its list.
        QVERIFY(roleOf(model, 5, Role::MenuLevelModelRole).value<MenuLevelModel *>());
    }

    void setData()
    {
        SmallMenu unit;
        auto &model = *unit.model;
        // No page is chosen yet, so the model has no rows and index(0) is invalid.
        QVERIFY(!model.setData(model.index(0), QVariant::fromValue(MenuElement(L::Events, {}))));
        model.setMenuPosition(menuPosition(L::Main, 0));
        QSignalSpy changed(&model, &MenuStorageModel::dataChanged);
        // Row 0 already holds this element; writing an equal one counts as no change, returns
        // false and emits nothing.
        QVERIFY(!model.setData(model.index(0), QVariant::fromValue(MenuElement(L::Events, {}))));
        // A value that is no MenuElement is refused and leaves the row as it was.
        QVERIFY(!model.setData(model.index(0), QStringLiteral("no element")));
        QCOMPARE(changed.count(), 0);
        QVERIFY(model.setData(model.index(0), QVariant::fromValue(MenuElement(L::SystemDate, {}))));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(roleOf(model, 0, Role::ElementRole).value<MenuElement>().menuLevel(), L::SystemDate);
    }

    void sizesAndLabels()
    {
        MenuModelUnit unit(MenuModelUnit::Menu::Generated);
        // The count is set and processed before buildModels, so both sensors are known when the
        // lists are created.
        unit.count(Paths::envSensors(), ParamClass::TempSensorCount)->setContent(2);
        unit.environment->process();
        Traces traces;
        TestSupport::LogCapture log;
        unit.buildModels();
        // One list per indexed level and one per sensor level, of which ReadingsConductivitySensor is none.
        int indexed = 0;
        // Adds 1 for each level with more than one page, except sensor levels, which the fixed 17
        // below covers. ReadingsConductivitySensor has a count class but no list of its own, so it
        // stays on this side of the sum.
        for (const auto &level : unit.menu->levelMap())
            indexed += unit.menu->subidxCount(level.first) > 1
                && !(MenuStorage::sensorCountClass(level.first) && level.first != L::ReadingsConductivitySensor);
        // Guards the comparison that follows against passing on an almost empty menu.
        QVERIFY(indexed > 100);
        QCOMPARE(log.count("created model"), indexed + 17);
        // Without a sub-index the size is the number of instances, here 2 sensors; with one it is
        // the number of elements on that page.
        QCOMPARE(unit.model->getMenuSize(L::ReadingsTempSensor), 2);
        QCOMPARE(unit.model->getMenuSize(L::ReadingsTempSensor, 1), unit.menu->elementCount(L::ReadingsTempSensor, 1));
        QCOMPARE(unit.model->getMenuSize(L::SystemFonts, 4), 0);
        QCOMPARE(unit.model->getMenuLabel(L::ConfigCoil, 0), QStringLiteral("Coil #1"));
        QVERIFY(!log.contains("can not create model for level"));
    }

    // Every page of the generated menu, every role of every row, read through the proxy.
    void walkOverTheGeneratedMenu()
    {
        MenuModelUnit unit(MenuModelUnit::Menu::Generated);
        unit.buildModels();
        // Both models are watched, so an inconsistency shows up whether it arises in the page
        // model or in the filter on top.
        QAbstractItemModelTester storageTester(unit.model.get(),
            QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester proxyTester(unit.proxy.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        int pages = 0;
        for (const auto &level : unit.menu->levelMap()) {
            for (const auto &page : level.second) {
                // The model refuses missing and empty pages and would keep its old position, which
                // the comparison below would report as a failure.
                if (!page.second || page.second->isEmpty())
                    continue;
                unit.model->setMenuPosition(menuPosition(level.first, page.first));
                QCOMPARE(unit.model->menuPosition(), menuPosition(level.first, page.first));
                ++pages;
                for (int row = 0; row < unit.proxy->rowCount(); ++row)
                    for (int role = int(Role::ElementRole); role <= int(Role::HasTextValueRole); ++role)
                        unit.proxy->index(row, 0).data(role);
            }
        }
        QVERIFY(pages > 100);
    }
};

QTEST_GUILESS_MAIN(TestMenuStorageModel)
#include "tst_menustoragemodel.moc"
