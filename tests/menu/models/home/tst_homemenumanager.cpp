/*
 * Drives the home page carousel of HomeMenuManager through a unit tree and checks which pages are
 * built, which are visible, which one is current and what they say. A test sets up the plant in a
 * HomeUnit, calls build(), then changes data points or steps through the pages; the changes reach
 * the manager and its pages through signals, without an event loop being run. Two things are kept
 * apart throughout: a page can be built and still be invisible, and only visible pages can become
 * current. Page indices count the built pages, so they depend on the coil and fan group counts and
 * on the active plant parts.
 */
#include "data/enum/OperatingMode.h"
#include "data/tree/Paths.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "menu/ConfigObserver.h"
#include "menu/models/home/HomeMenuManager.h"
#include "menu/models/home/HomeMenuPage.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QMetaEnum>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <optional>

using namespace Data::Tree;
using Data::Enum::OperatingMode;
using Menu::ConfigObserver;
using Menu::Models::HomeMenuManager;
using Menu::Models::HomeMenuPage;
using Menu::Models::MenuLevel;
using L = MenuLevel::Levels;
using TestSupport::LogCapture;

namespace {

constexpr int none = -1; // an empty content in the data columns

// Turns a data column into a content: none becomes an empty optional, 0 becomes false and any
// other number true. The test for none has to come first, as -1 would otherwise count as true.
std::optional<bool> flagOf(int value)
{
    return value == none ? std::nullopt : std::optional<bool>(value != 0);
}

// The unit's tree without defaults for the operating mode, split wetting and the service monitors'
// confirmations, whose empty values the pages must take; the plant is set up before the manager
// is built, and changed afterwards through the tree.
struct HomeUnit
{
    // SQL run on the unit's database. A NULL default is the way to an empty parameter here, since
    // the tests never write an empty value to one; they leave it untouched instead.
    static QString emptyDefaults()
    {
        return QStringLiteral(
            "UPDATE param_enum_classes SET param_enum_classes_default = NULL WHERE param_classes_id = 211;\n"
            "UPDATE param_bool_classes SET param_bool_classes_default = NULL\n"
            "    WHERE param_classes_id IN (628, 635, 864);\n");
    }
    explicit HomeUnit(const QString &script = emptyDefaults())
        : tree(script)
    {
    }

    // The order of these members matters: observer is built from a node of tree, and manager keeps
    // working with the address of observer. The manager is declared last and so destroyed first,
    // while the objects it listens to still exist.
    TestSupport::UnitTree tree;
    ConfigObserver observer { tree.node(Paths::system()) };
    std::unique_ptr<HomeMenuManager> manager;

    // Kept apart from the constructor so that a test can set up the plant first. page() and
    // current() dereference manager and may be used only after this call.
    void build() { manager = std::make_unique<HomeMenuManager>(&observer, nullptr); }

    // Writes process data, which can be empty: none clears the flag. Works before build() as part
    // of the setup and after it as a change the pages must follow.
    void flag(const PurePath &path, ParamClass::Id id, int value) const
    {
        tree.point<BoolProcessData>(path, id)->setContent(flagOf(value));
    }
    // The counterpart of flag() for parameters, whose setContent reports an error that is checked
    // here. A failing QCOMPARE returns from this helper only, so the calling test is marked as
    // failed but runs on. Callers skip none.
    void setting(const PurePath &path, ParamClass::Id id, int value) const
    {
        QCOMPARE(tree.point<BoolParam>(path, id)->setContent(flagOf(value)), DataPointError::None);
    }
    // Switches motor management on and sizes it. One page per coil, one per fan group and two
    // purge pages follow from this: (2, 1, true) gives 5 pages. With purge false the two purge
    // pages are still built, but invisible.
    void motorManagement(int coils, int fanGroups, bool purge) const
    {
        flag(Paths::motorManagement(), ParamClass::MotorManagementActive, 1);
        setCoilCount(coils);
        tree.point<Int64ProcessData>(Paths::heatExchangerFans(), ParamClass::FanGroupCount)->setContent(fanGroups);
        flag(Paths::automaticPurge(), ParamClass::AutomaticPurgeEnabled, purge);
    }
    void setCoilCount(int coils) const
    {
        QCOMPARE(tree.point<Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount)->setContent(coils),
            DataPointError::None);
    }
    // The parameter refuses an empty value: none leaves it at its (empty) default.
    void setOperatingMode(int mode) const
    {
        const auto param = tree.point<EnumParam>(Paths::motorManagementRegulation(), ParamClass::OperatingMode);
        if (mode != none)
            QCOMPARE(param->setContent(mode), DataPointError::None);
    }
    // Index into the built pages, invisible ones included. The page belongs to the manager, and a
    // rebuild deletes it, so fetch it again after a change of the coil count. An index past the
    // end throws.
    HomeMenuPage *page(int index) const { return manager->pages().at(std::size_t(index)).get(); }
    HomeMenuPage *current() const { return manager->homeMenuPage(); }
};

QString levelKey(L level)
{
    return QString::fromLatin1(QMetaEnum::fromType<L>().valueToKey(int(level)));
}

// A page as "<class>@<sub-index>:<level>", the class without namespace and "HomeMenuPage".
QString describe(const HomeMenuPage *page)
{
    // Lets a comparison with a missing current page fail with a readable text instead of a crash.
    if (!page)
        return QStringLiteral("none");
    // metaObject() is virtual, so this is the name of the concrete page type even though the
    // pointer is to the base class.
    QString name = QString::fromLatin1(page->metaObject()->className()).section(QLatin1String("::"), -1);
    name.remove(QLatin1String("HomeMenuPage"));
    return QStringLiteral("%1@%2:%3").arg(name).arg(page->menuLevelSubidx()).arg(levelKey(page->menuLevel()));
}

// Keeps the order of the carousel. With visibleOnly false it shows what was built, with true what
// the user can step to.
QStringList describePages(const HomeMenuManager &manager, bool visibleOnly)
{
    QStringList pages;
    for (const auto &page : manager.pages())
        if (!visibleOnly || page->pageVisible())
            pages << describe(page.get());
    return pages;
}

} // namespace

class TestHomeMenuManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<ConfigObserver::Int64Content>("Menu::ConfigObserver::Int64Content");
        qRegisterMetaType<ConfigObserver::EnumContent>("Menu::ConfigObserver::EnumContent");
    }

    void nothingActiveGivesNoPage()
    {
        HomeUnit unit;
        unit.build();
        QSignalSpy changes(unit.manager.get(), &HomeMenuManager::pageChanged);
        QVERIFY(unit.manager->pages().empty());
        QVERIFY(!unit.current());
        // With no pages at all, even wrapping and the search for a first page must end quietly,
        // without a signal.
        unit.manager->nextVisiblePage(true);
        unit.manager->initFirstVisiblePage();
        QVERIFY(!unit.current());
        QCOMPARE(changes.count(), 0);
    }

    void pageOrder_data()
    {
        QTest::addColumn<bool>("hydroPad");
        QTest::addColumn<QStringList>("pages");

        // Coils, then fan groups, then purge: 2 + 1 + 2 = 5 pages. The pad adds 8 more behind
        // them. The list holds built pages, which is why the pad's set-point page and its FlowPv
        // page both appear, though hydroPadPages never shows them together.
        const QStringList motorManagement { "Coil@0:HomeAutoModeForCoil", "Coil@1:HomeAutoModeForCoil",
            "FanGroup@0:HomeForFanGroup", "AutomaticPurgeConsumption@0:HomeAutomaticPurgeConsumption",
            "AutomaticPurgeFlow@0:HomeAutomaticPurgeFlow" };
        QTest::newRow("motor management") << false << motorManagement;
        QTest::newRow("motor management and pad") << true
                                                  << motorManagement
                + QStringList { "HydropadDrain@0:HomeHydropadAutoModeDrain",
                      "HydropadFlowSpBase@0:HomeHydropadAutoModeFlowSpBase",
                      "HydropadFlowPv@0:HomeHydropadAutoModeFlowPv", "HydropadFanCv@0:HomeHydropadFanCv",
                      "HydropadSplitWettingSection@0:HomeHydropadSplitWettingSectionAutoMode",
                      "HydropadSplitWettingSection@1:HomeHydropadSplitWettingSectionAutoMode",
                      "HydropadServiceWetting@0:HomeHydropadServiceWetting",
                      "HydropadServiceUptime@0:HomeHydropadServiceUptime" };
    }

    void pageOrder()
    {
        QFETCH(bool, hydroPad);
        QFETCH(QStringList, pages);
        HomeUnit unit;
        unit.motorManagement(2, 1, true);
        // Without an operating mode the coil pages would report the level Empty instead of
        // HomeAutoModeForCoil.
        unit.setOperatingMode(OperatingMode::AutoInternal);
        unit.flag(Paths::hydroPad(), ParamClass::HydroPadActive, hydroPad);
        unit.build();
        QCOMPARE(describePages(*unit.manager, false), pages);
        QCOMPARE(unit.current(), unit.page(0));
    }

    void stepping()
    {
        HomeUnit unit;
        unit.motorManagement(2, 1, true);
        unit.build();
        HomeMenuManager &manager = *unit.manager;
        QSignalSpy changes(&manager, &HomeMenuManager::pageChanged);

        // The manager starts on page 0. Going back from there does not wrap, and looking for the
        // first visible page finds the current one, so neither call emits a signal.
        manager.prevVisiblePage();
        manager.initFirstVisiblePage();
        QCOMPARE(changes.count(), 0);
        for (int step = 1; step < 5; ++step) {
            manager.nextVisiblePage(false);
            QCOMPARE(unit.current(), unit.page(step));
        }
        QCOMPARE(changes.count(), 4);
        // Page 4 is the last one. Without wrapping the step has no target, so page and signal
        // count stay as they are.
        manager.nextVisiblePage(false);
        QCOMPARE(unit.current(), unit.page(4));
        QCOMPARE(changes.count(), 4);
        manager.prevVisiblePage();
        QCOMPARE(unit.current(), unit.page(3));
        manager.nextVisiblePage(false);
        manager.nextVisiblePage(true);
        QCOMPARE(unit.current(), unit.page(0));
        // The 4 signals of the loop plus one each for going back to page 3, on to page 4 and
        // around to page 0.
        QCOMPARE(changes.count(), 7);
    }

    // With the purge disabled its pages are built but skipped, also when wrapping.
    void invisiblePagesAreSkipped()
    {
        HomeUnit unit;
        unit.motorManagement(1, 1, false);
        unit.build();
        // One coil, one fan group and the two hidden purge pages. From page 1 a step without
        // wrapping finds only pages 2 and 3, both invisible, and stays; with wrapping it passes
        // them and lands on page 0.
        QCOMPARE(unit.manager->pages().size(), std::size_t(4));
        unit.manager->nextVisiblePage(true);
        QCOMPARE(unit.current(), unit.page(1));
        unit.manager->nextVisiblePage(false);
        QCOMPARE(unit.current(), unit.page(1));
        unit.manager->nextVisiblePage(true);
        QCOMPARE(unit.current(), unit.page(0));
    }

    void steppingWithoutCurrentPage()
    {
        HomeUnit unit;
        unit.motorManagement(0, 0, false);
        unit.build();
        // The two purge pages are built but invisible, so there are pages and still no current
        // one. This differs from nothingActiveGivesNoPage, where the list itself is empty.
        QCOMPARE(unit.manager->pages().size(), std::size_t(2));
        QVERIFY(!unit.current());
        QSignalSpy changes(unit.manager.get(), &HomeMenuManager::pageChanged);
        // Created after the build, so that the warning of prevVisiblePage is the first message
        // captured and can be read at index 0.
        LogCapture log;
        unit.manager->prevVisiblePage();
        QCOMPARE(log.messages(QtWarningMsg, "tavo.menu.models").size(), 1);
        QCOMPARE(log.messages().at(0).text, QStringLiteral("prevVisiblePage: current page was not found!"));
        unit.manager->nextVisiblePage(true);
        QVERIFY(!unit.current());
        QCOMPARE(changes.count(), 0);
    }

    // The pad's flow set-point page drops out on an external drain: the carousel moves on to the
    // next visible page; a service page that turns invisible at the end wraps to the first.
    void currentPageTurningInvisibleIsLeft()
    {
        HomeUnit unit;
        unit.flag(Paths::hydroPad(), ParamClass::HydroPadActive, 1);
        unit.flag(Paths::hydroPadFeaturesDiagnosisPadServiceMonitorPadServiceMonitorWetting(),
            ParamClass::PadServiceMonitorWettingWarnActive, 1);
        unit.build();
        HomeMenuManager &manager = *unit.manager;
        // From the drain page to the set-point page. The wetting flag is empty, which counts as
        // not wetting, so the FlowPv page behind it is invisible and the later move goes past it
        // to the fan page.
        manager.nextVisiblePage(false);
        QCOMPARE(describe(unit.current()), QStringLiteral("HydropadFlowSpBase@0:HomeHydropadAutoModeFlowSpBase"));
        QSignalSpy changes(&manager, &HomeMenuManager::pageChanged);
        unit.flag(Paths::hydroPadFeaturesPadExtDrain(), ParamClass::PadExtDrainActive, 1);
        QCOMPARE(describe(unit.current()), QStringLiteral("HydropadFanCv@0:HomeHydropadFanCv"));
        QCOMPARE(changes.count(), 1);

        // The split wetting sections are invisible as well, so the next stop is the wetting
        // service page. Its warning is the only one set: once it is cleared, nothing visible
        // follows and the carousel wraps to the drain page. That makes 3 signals: the two forced
        // moves and this step.
        manager.nextVisiblePage(false);
        QCOMPARE(describe(unit.current()), QStringLiteral("HydropadServiceWetting@0:HomeHydropadServiceWetting"));
        unit.flag(Paths::hydroPadFeaturesDiagnosisPadServiceMonitorPadServiceMonitorWetting(),
            ParamClass::PadServiceMonitorWettingWarnActive, 0);
        QCOMPARE(describe(unit.current()), QStringLiteral("HydropadDrain@0:HomeHydropadAutoModeDrain"));
        QCOMPARE(changes.count(), 3);
    }

    // The last visible page goes with the purge: the rebuild leaves no page, with one pageChanged.
    void lastVisiblePageGoing()
    {
        HomeUnit unit;
        // No coils and no fan groups: the two purge pages are all there is, and one flag hides
        // both.
        unit.motorManagement(0, 0, true);
        unit.build();
        QVERIFY(unit.current());
        QSignalSpy changes(unit.manager.get(), &HomeMenuManager::pageChanged);
        unit.flag(Paths::automaticPurge(), ParamClass::AutomaticPurgeEnabled, 0);
        QVERIFY(!unit.current());
        QCOMPARE(changes.count(), 1);
    }

    void coilCountRebuildsEveryPage()
    {
        HomeUnit unit;
        unit.motorManagement(1, 1, true);
        unit.flag(Paths::hydroPad(), ParamClass::HydroPadActive, 1);
        unit.build();
        unit.manager->nextVisiblePage(false);
        // A QPointer turns null when its object is deleted. The manager is the owner, so the list
        // only watches the pages and does not keep them alive.
        QList<QPointer<HomeMenuPage>> old;
        for (const auto &page : unit.manager->pages())
            old << page.get();
        QSignalSpy changes(unit.manager.get(), &HomeMenuManager::pageChanged);

        unit.setCoilCount(2);

        // Checked without returning to an event loop, so the old pages must be gone by the time
        // setCoilCount returns. Pages that have nothing to do with coils are replaced too: 1 + 1 +
        // 2 + 8 = 12 old ones make way for 13 new ones.
        for (const auto &page : old)
            QVERIFY(page.isNull());
        QCOMPARE(unit.manager->pages().size(), std::size_t(old.size() + 1));
        // The position is not carried over: the carousel stood on page 1 and begins again at the
        // first page. Two signals are expected where a new page follows; lastVisiblePageGoing,
        // which ends without a page, expects one.
        QCOMPARE(unit.current(), unit.page(0));
        QCOMPARE(changes.count(), 2);
    }

    // Leaving a page cuts its signals from every receiver, not only from the manager.
    void leftPageKeepsNoConnection()
    {
        HomeUnit unit;
        unit.motorManagement(2, 0, true);
        unit.build();
        HomeMenuPage *first = unit.current();
        // Has to be connected before the step, as it stands for a foreign receiver whose
        // connection is cut on leaving. A receiver that needs the page again later must connect
        // anew.
        QSignalSpy bound(first, &HomeMenuPage::pageChanged);
        unit.manager->nextVisiblePage(false);
        // Created after the step, so the step's own signal is not counted. The page left behind
        // still exists, as stepping does not rebuild, and can be told directly of a change.
        QSignalSpy changes(unit.manager.get(), &HomeMenuManager::pageChanged);
        first->onConfigChanged();
        QCOMPARE(bound.count(), 0);
        QCOMPARE(changes.count(), 0);
    }

    void motorManagementMode_data()
    {
        QTest::addColumn<int>("manualMode");
        QTest::addColumn<int>("operatingMode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<L>("coilLevel");

        // Manual mode wins over the operating mode. An empty manual flag counts as off, so the
        // operating mode decides; if that is empty too, title and level are empty.
        QTest::newRow("manual over auto")
            << 1 << int(OperatingMode::AutoInternal) << "Manual mode" << L::HomeManualModeForCoil;
        QTest::newRow("auto") << 0 << int(OperatingMode::AutoInternal) << "Auto internal" << L::HomeAutoModeForCoil;
        QTest::newRow("slave, manual mode empty")
            << none << int(OperatingMode::SlaveExternalBus) << "Slave external bus" << L::HomeSlaveModeForCoil;
        QTest::newRow("no operating mode") << 0 << none << "" << L::Empty;
    }

    void motorManagementMode()
    {
        QFETCH(int, manualMode);
        QFETCH(int, operatingMode);
        QFETCH(QString, title);
        QFETCH(L, coilLevel);
        HomeUnit unit;
        unit.motorManagement(1, 1, true);
        unit.flag(Paths::motorManagementFeaturesManualMode(), ParamClass::ManualModeActive, manualMode);
        unit.setOperatingMode(operatingMode);
        unit.build();
        QCOMPARE(unit.page(0)->title(), title);
        QCOMPARE(unit.page(0)->menuLevel(), coilLevel);
        // The fan group page takes its title from the same mode as the coil page, but its level is
        // the same in each row.
        QCOMPARE(unit.page(1)->title(), title);
        QCOMPARE(unit.page(1)->menuLevel(), L::HomeForFanGroup);
    }

    void operatingModeChangeOnCurrentCoilPage()
    {
        HomeUnit unit;
        unit.motorManagement(1, 0, false);
        unit.setOperatingMode(OperatingMode::AutoExternalBus);
        unit.build();
        HomeMenuPage *coil = unit.current();
        QCOMPARE(coil->menuLevel(), L::HomeAutoModeForCoil);
        // Records both signals in one list, because their order is the point. The level is read
        // inside the handler, so the new one must be in place before menuLevelChanged is emitted,
        // and pageChanged comes after it.
        QStringList order;
        connect(coil, &HomeMenuPage::menuLevelChanged, this, [&] { order << levelKey(coil->menuLevel()); });
        connect(coil, &HomeMenuPage::pageChanged, this, [&] { order << "page"; });
        QSignalSpy levels(unit.manager.get(), &HomeMenuManager::menuLevelChanged);

        unit.setOperatingMode(OperatingMode::SlaveExternalAnalog);

        QCOMPARE(order, QStringList({ "HomeSlaveModeForCoil", "page" }));
        QCOMPARE(levels.count(), 1);
        // A new operating mode alters the existing page and does not rebuild the list, unlike a
        // new coil count.
        QCOMPARE(unit.current(), coil);
        QCOMPARE(coil->title(), QStringLiteral("Slave external analog"));
    }

    void subtitles()
    {
        HomeUnit unit;
        unit.motorManagement(3, 2, true);
        unit.build();
        // Subtitles count from 1, indices from 0. With 3 coils and 2 fan groups, pages 0 to 2 are
        // coils, 3 and 4 fan groups, 5 and 6 the purge.
        QCOMPARE(unit.page(1)->subtitle(), QStringLiteral("Coil 2 of 3"));
        QCOMPARE(unit.page(3)->subtitle(), QStringLiteral("Fan group 1 of 2"));
        const auto purgeActive
            = unit.tree.point<BoolProcessData>(Paths::automaticPurgeRegulation(), ParamClass::PurgeActive);
        QCOMPARE(unit.page(5)->subtitle(), QStringLiteral("Automatic purge off"));
        // Page 5 is not the current page, yet it reports the change: pages follow their data
        // points whether they are shown or not.
        QSignalSpy changes(unit.page(5), &HomeMenuPage::pageChanged);
        purgeActive->setContent(true);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(unit.page(5)->subtitle(), QStringLiteral("Automatic purge on"));
        QCOMPARE(unit.page(6)->subtitle(), QStringLiteral("Automatic purge on"));
    }

    // A schema without the operating mode, the purge and wetting flags and the split-wetting switch:
    // the pages take them as holding no value.
    void missingDataPointsHoldNoValue()
    {
        // Set up before the unit, so that messages about missing data points are caught from the
        // creation of the tree onwards.
        LogCapture log;
        HomeUnit unit(QStringLiteral("DELETE FROM param_enum_classes WHERE param_classes_id = 211;\n"
                                     "DELETE FROM param_bool_classes WHERE param_classes_id IN (798, 619, 864);\n"
                                     "DELETE FROM param_classes WHERE param_classes_id IN (211, 798, 619, 864);\n"));
        QVERIFY(unit.tree.isValid());
        unit.motorManagement(1, 0, true);
        unit.flag(Paths::hydroPad(), ParamClass::HydroPadActive, 1);
        unit.build();
        QVERIFY(log.contains(QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::PurgeActive")));
        QCOMPARE(describePages(*unit.manager, true),
            QStringList({ "Coil@0:Empty", "AutomaticPurgeConsumption@0:HomeAutomaticPurgeConsumption",
                "AutomaticPurgeFlow@0:HomeAutomaticPurgeFlow", "HydropadDrain@0:HomeHydropadAutoModeDrain",
                "HydropadFlowSpBase@0:HomeHydropadAutoModeFlowSpBase", "HydropadFanCv@0:HomeHydropadFanCv" }));
        // No operating mode gives an empty title and the level Empty, but the coil page stays
        // visible. The missing flags read as off: page 1 says so for the purge and page 3, the
        // first pad page, for the wetting.
        QVERIFY(unit.page(0)->title().isEmpty());
        QCOMPARE(unit.page(1)->subtitle(), QStringLiteral("Automatic purge off"));
        QCOMPARE(unit.page(3)->subtitle(), QStringLiteral("Wetting off"));
    }

    void debugText()
    {
        HomeUnit unit;
        // Without coils the fan group page is the first page and thus the current one.
        unit.motorManagement(0, 1, false);
        unit.setOperatingMode(OperatingMode::AutoInternal);
        unit.build();
        QString text;
        QDebug(&text) << *unit.current();
        // The comparison is exact and includes the trailing space.
        QCOMPARE(text,
            QStringLiteral("Page( Menu::Models::MenuLevel::Levels::HomeForFanGroup @ 0 title: \"Auto internal\" "
                           "subtitle: \"Fan group 1 of 1\" ) "));
    }

    void englishTexts()
    {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/translations/tavo_en_US.qm")));
        // The source texts double as translation keys, and the other tests compare with them
        // directly. Here "Automatic purge off" must come out as "Conductivity purge off".
        QCoreApplication::installTranslator(&english);
        HomeUnit unit;
        unit.motorManagement(0, 0, true);
        unit.flag(Paths::hydroPad(), ParamClass::HydroPadActive, 1);
        unit.build();
        // Read while the translator is installed and compared as plain strings after its removal,
        // so the result does not depend on when the pages translate. Pages 0 and 1 are the purge,
        // page 2 is the first pad page.
        const QString purge = unit.page(0)->subtitle();
        const QString pad = unit.page(2)->title();
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(purge, QStringLiteral("Conductivity purge off"));
        QCOMPARE(pad, QStringLiteral("Pad wetting"));
    }

    void hydroPadPages_data()
    {
        QTest::addColumn<int>("manualMode");
        QTest::addColumn<int>("wetting");
        QTest::addColumn<int>("extDrain");
        QTest::addColumn<int>("splitWetting");
        QTest::addColumn<QList<int>>("service"); // pre-warning, its confirmation, warning
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QStringList>("visible");

        const QString fanCv = "HydropadFanCv@0:HomeHydropadFanCv";
        const QString drain = "HydropadDrain@0:HomeHydropadAutoModeDrain";
        const QString spBase = "HydropadFlowSpBase@0:HomeHydropadAutoModeFlowSpBase";
        const QStringList service { "HydropadServiceWetting@0:HomeHydropadServiceWetting",
            "HydropadServiceUptime@0:HomeHydropadServiceUptime" };
        const QList<int> quiet { 0, 0, 0 };
        // Both sections appear or vanish together, and mode completes the name of their level.
        const auto sections = [](const QString &mode) {
            return QStringList { "HydropadSplitWettingSection@0:HomeHydropadSplitWettingSection" + mode,
                "HydropadSplitWettingSection@1:HomeHydropadSplitWettingSection" + mode };
        };

        // Manual mode shows the FlowPv page and the sections although nothing is wetting, and
        // hides the drain and set-point pages.
        QTest::newRow("manual mode") << 1 << 0 << 0 << 1 << quiet << "Manual mode on"
                                     << QStringList { "HydropadFlowPv@0:HomeHydropadManualModeFlowPv", fanCv }
                + sections("ManualMode");
        QTest::newRow("automatic, not wetting")
            << 0 << 0 << 0 << 1 << quiet << "Wetting off" << QStringList { drain, spBase, fanCv };
        QTest::newRow("automatic, not wetting, external drain")
            << 0 << 0 << 1 << 1 << quiet << "Wetting off" << QStringList { drain, fanCv };
        QTest::newRow("automatic, wetting")
            << 0 << 1 << 0 << 1 << quiet << "Wetting on"
            << QStringList { "HydropadFlowPv@0:HomeHydropadAutoModeFlowPv", fanCv } + sections("AutoMode");
        // Empty flags for manual mode and wetting give the same pages as two flags that are off.
        QTest::newRow("wetting empty") << none << none << 0 << 1 << quiet << "Wetting off"
                                       << QStringList { drain, spBase, fanCv };
        QTest::newRow("split wetting off") << 0 << 1 << 0 << 0 << quiet << "Wetting on"
                                           << QStringList { "HydropadFlowPv@0:HomeHydropadAutoModeFlowPv", fanCv };
        QTest::newRow("split wetting empty") << 1 << 0 << 0 << none << quiet << "Manual mode on"
                                             << QStringList { "HydropadFlowPv@0:HomeHydropadManualModeFlowPv", fanCv };
        // The service pages show on a warning, whatever the confirmation says, or on a pre-warning
        // that is not confirmed: { 1, 1, 1 } and { 1, 0, 0 } show them, { 1, 1, 0 } does not.
        QTest::newRow("service warning over a confirmed pre-warning")
            << 0 << 0 << 1 << 1 << QList<int> { 1, 1, 1 } << "Wetting off" << QStringList { drain, fanCv } + service;
        QTest::newRow("service pre-warning confirmed")
            << 0 << 0 << 1 << 1 << QList<int> { 1, 1, 0 } << "Wetting off" << QStringList { drain, fanCv };
        QTest::newRow("service pre-warning open")
            << 0 << 0 << 1 << 1 << QList<int> { 1, 0, 0 } << "Wetting off" << QStringList { drain, fanCv } + service;
        // An empty confirmation does not count as an open one: the pages stay hidden until it
        // holds an explicit false.
        QTest::newRow("service pre-warning, confirmation empty")
            << 0 << 0 << 1 << 1 << QList<int> { 1, none, 0 } << "Wetting off" << QStringList { drain, fanCv };
    }

    void hydroPadPages()
    {
        QFETCH(int, manualMode);
        QFETCH(int, wetting);
        QFETCH(int, extDrain);
        QFETCH(int, splitWetting);
        QFETCH(QList<int>, service);
        QFETCH(QString, subtitle);
        QFETCH(QStringList, visible);
        HomeUnit unit;
        unit.flag(Paths::hydroPad(), ParamClass::HydroPadActive, 1);
        unit.build();
        // Changed after the build: the pages follow the flags themselves.
        unit.flag(Paths::hydroPadFeaturesManualMode(), ParamClass::PadManualModeActive, manualMode);
        unit.flag(Paths::hydroPadRegulation(), ParamClass::PadWettingActive, wetting);
        unit.flag(Paths::hydroPadFeaturesPadExtDrain(), ParamClass::PadExtDrainActive, extDrain);
        // With none the parameter stays at the NULL default set by emptyDefaults().
        if (splitWetting != none)
            unit.setting(Paths::hydroPadFeaturesPadSplitWetting(), ParamClass::PadSplitWettingOn, splitWetting);
        setService(unit, service);

        QCOMPARE(describePages(*unit.manager, true), visible);
        // Subtitles are checked by index on invisible pages too. Page 0 is the drain page, which
        // manual mode hides, and it must still say "Manual mode on".
        QCOMPARE(unit.page(0)->subtitle(), subtitle);
        QCOMPARE(unit.page(4)->subtitle(), QStringLiteral("Water section 1 of 2"));
        QCOMPARE(unit.page(5)->subtitle(), QStringLiteral("Water section 2 of 2"));
        QCOMPARE(unit.page(6)->subtitle(), QStringLiteral("Service interval"));
        // The carousel starts on the drain page. Where manual mode or wetting hides that page, it
        // must have moved on by itself to the FlowPv page, the first visible one in those rows.
        QCOMPARE(describe(unit.current()), visible.first());
    }

private:
    // Gives both monitors the same three values, so their two pages share one expectation. It sits
    // outside the private slots because Qt Test would otherwise take it for a test function.
    static void setService(const HomeUnit &unit, const QList<int> &service)
    {
        const PurePath &wetting = Paths::hydroPadFeaturesDiagnosisPadServiceMonitorPadServiceMonitorWetting();
        const PurePath &uptime = Paths::hydroPadFeaturesDiagnosisPadServiceMonitorPadServiceMonitorUptime();
        unit.flag(wetting, ParamClass::PadServiceMonitorWettingPreWarnActive, service.at(0));
        unit.flag(uptime, ParamClass::PadServiceMonitorUptimePreWarnActive, service.at(0));
        // none must not reach setting(), which expects the write to succeed; leaving the
        // confirmation alone keeps it empty.
        if (service.at(1) != none) {
            unit.setting(wetting, ParamClass::PadServiceMonitorWettingPreWarnConfirmed, service.at(1));
            unit.setting(uptime, ParamClass::PadServiceMonitorUptimePreWarnConfirmed, service.at(1));
        }
        unit.flag(wetting, ParamClass::PadServiceMonitorWettingWarnActive, service.at(2));
        unit.flag(uptime, ParamClass::PadServiceMonitorUptimeWarnActive, service.at(2));
    }
};

QTEST_GUILESS_MAIN(TestHomeMenuManager)
#include "tst_homemenumanager.moc"
