// The commissioning wizard in the real scene, worked with the operator panel's keys on a fresh
// unit of the PellXx1 edition: its pages in order, the way back from each, the refusals that keep
// a page, and what completing it stores.
#include "UiRig.h"

#include "app/TavoServer.h"
#include "data/DataStore.h"
#include "data/enum/FanCombination.h"
#include "data/enum/HeatExchanger.h"
#include "data/enum/SystemVariant.h"
#include "data/fan/FanId.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "menu/models/tree/MenuLevel.h"
#include "menu/models/tree/MenuStorageModel.h"
#include "startup/SystemStartup.h"
#include "support/LogCapture.h"
#include "support/SqlRows.h"
#include "support/UnitFolder.h"

#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <memory>

using TestSupport::UiRig;
using Data::Tree::ParamClass;

namespace {

constexpr int startupDoneEvent = 35;
constexpr int german = 2;

// The newest stored value of a parameter class (one node holds it) in a node-parameter file.
QVariant storedValue(const QString &file, const QString &type, int paramClass)
{
    const auto rows = TestSupport::sqlRows(file,
        QStringLiteral("SELECT v.param_%1_object_versions_value FROM param_objects o "
                       "JOIN param_object_versions p ON p.param_objects_id = o.param_objects_id "
                       "JOIN param_%1_object_versions v ON v.param_object_versions_id = p.param_object_versions_id "
                       "WHERE o.param_classes_id = %2 ORDER BY p.param_object_versions_revision DESC LIMIT 1")
            .arg(type)
            .arg(paramClass));
    return rows.isEmpty() ? QVariant() : rows.constFirst().value(0);
}

// The part of an item that the display shows: its box, cut by every clipping item above it.
QRectF shownPart(const QQuickItem *item)
{
    QRectF shown = item->mapRectToScene(item->boundingRect());
    for (const QQuickItem *above = item->parentItem(); above; above = above->parentItem()) {
        if (above->clip())
            shown &= above->mapRectToScene(above->boundingRect());
    }
    return shown;
}

} // namespace

class TstWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UiRig::prepareProcess(); }
    void init();
    void cleanup();
    void walksToTheRegularMenu();
    void backwardReturnsToThePageBefore_data();
    void backwardReturnsToThePageBefore();
    void refusalKeepsThePage();
    void loadedConfigurationCommissionsTheFansOnly();
    void homeStartsAfresh();
    void lastPageTakesOnlyALateKey();
    void dateAndTimeSetOnTheirPages();
    void coilCountRefusal();
    void fanScanWithoutMotorManagement();
    void fanScanWithoutFans();
    void fanScanGridKeepsToItsArea();
    void searchResultsPageOn();
    void encoderMovesTheSelectionOfAWizardList_data();
    void encoderMovesTheSelectionOfAWizardList();
    void encoderChoosesWithinThePage_data();
    void encoderChoosesWithinThePage();
    void fanCountRowOnTheFansPage_data();
    void fanCountRowOnTheFansPage();
    void choiceAfterTheFanCountStays();
    void fanIdEditorStartsEmpty();
    void languagePageOpensOnTheUnitsLanguage();

private:
    QObject *chart() const { return m_ui->chart(); }
    bool inState(const QByteArray &state) const { return m_ui->inState(state); }
    bool showsPageOf(const QByteArray &state) const { return m_ui->showsPageOf(state); }
    bool stepOn(const QByteArray &state) { return m_ui->stepOn(state); }
    // Forward through the pages in the order given, from the language page; one fan, run without a
    // fan id unless told.
    bool walk(const QList<QByteArray> &states, bool withoutFanId = true);
    bool walkToFans(bool withoutFanId = true);
    // On to the fan scan with every fan the catalogue of paths offers, none of them answering.
    bool walkToScanOfAllFans();
    // The row of the page's list or the cell of its grid chosen now and their count; -1 and 0 for
    // a page with neither.
    std::pair<int, int> chosenOnPage() const;
    template<typename T>
    std::shared_ptr<T> point(const Data::Tree::PurePath &path, ParamClass::Id id) const
    {
        return m_ui->server()->dataStore()->rootNode()->getNode(path)->dataPoint<T>(id);
    }

    std::unique_ptr<UiRig> m_ui;
};

void TstWizard::init()
{
    m_ui = std::make_unique<UiRig>();
    QVERIFY(m_ui->start(Data::Enum::SystemVariant::PellXx1));
}

void TstWizard::cleanup()
{
    const QString warnings = m_ui->stop();
    m_ui.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

bool TstWizard::walk(const QList<QByteArray> &states, bool withoutFanId)
{
    // Fans with a fan id the catalogue does not know: the fans page refuses the speed.
    const auto combination
        = point<Data::Tree::EnumParam>(Data::Tree::Paths::heatExchangerFans(), ParamClass::FanCombination);
    const auto wanted = withoutFanId ? Data::Enum::FanCombination::NoFanId : Data::Enum::FanCombination::SingleFanId;
    if (combination->setContent(wanted) != Data::Tree::DataPointError::None)
        return false;
    // One fan: the fans page refuses none for the fans of this board.
    const auto fans = point<Data::Tree::Int64Param>(Data::Tree::Paths::heatExchangerFans(), ParamClass::FanCount);
    if (fans->setContent(1) != Data::Tree::DataPointError::None)
        return false;
    m_ui->skipVersionPage();
    for (const QByteArray &state : states) {
        if (!stepOn(state))
            return false;
    }
    return true;
}

bool TstWizard::walkToFans(bool withoutFanId)
{
    return walk({ "startupLanguage", "startupAgreement", "startupMode", "startupDateTime", "startupSystem" },
               withoutFanId)
        && QTest::qWaitFor([&] { return inState("startupFans"); });
}

// The full commissioning of a fan-control unit: the language chosen turns the wizard German,
// every page goes on with Right, the fan scan finds no fan and advises against going on, and the
// end stores the commissioning and the wiring, keeps German, and logs it.
void TstWizard::walksToTheRegularMenu()
{
    QTRY_VERIFY(inState("version"));
    m_ui->skipVersionPage();
    QTRY_VERIFY(inState("startupLanguage"));
    QVERIFY(showsPageOf("startupLanguage"));
    QCOMPARE(m_ui->currentRowText(), QStringLiteral("English"));
    QVERIFY(m_ui->moveTo(QStringLiteral("Deutsch")));
    m_ui->pressPanelKeys(UiRig::Ok);
    QTRY_VERIFY(inState("startupAgreement"));
    QCOMPARE(QLocale().name(), QStringLiteral("de_DE"));
    QCOMPARE(point<Data::Tree::EnumParam>(Data::Tree::Paths::locale(), ParamClass::Language)->content(),
        std::optional<int>(german));

    for (const QByteArray state : { "startupAgreement", "startupMode", "startupDateTime" })
        QVERIFY(stepOn(state));
    QVERIFY(inState("startupSystem"));
    QVERIFY(m_ui->rowTexts().contains(QStringLiteral("Einheitensystem")));
    QVERIFY(stepOn("startupSystem"));
    // The fan settings a fresh unit offers fit each other: the page goes on without a refusal.
    QVERIFY(inState("startupFans"));
    QCOMPARE(point<Data::Tree::Int64Param>(Data::Tree::Paths::heatExchangerFans(), ParamClass::FanCount)->setContent(1),
        Data::Tree::DataPointError::None);
    auto *fansDialog = m_ui->currentPage()->property("dialog").value<QObject *>();
    for (int i = 0; i < 40 && inState("startupFans"); ++i) {
        m_ui->pressPanelKeys(UiRig::Right);
        QCoreApplication::processEvents();
        QVERIFY2(!fansDialog->property("visible").toBool(), qPrintable(fansDialog->property("text").toString()));
    }

    QVERIFY(inState("startupFanScan"));
    QObject *scan = m_ui->currentPage();
    QVERIFY(m_ui->server()->fanDriveStartupValidator());
    QVERIFY(!m_ui->server()->fanDriveStartupValidator()->allFansValid());
    QCOMPARE(scan->property("forwardSymbol").toString(), QStringLiteral("!"));
    // The fan's cell in the wizard's language; OK opens its settings on top, Escape comes back.
    auto *grid = scan->property("grid").value<QObject *>();
    QTRY_COMPARE(grid->property("count").toInt(), 1);
    QTRY_VERIFY(grid->property("currentItem").value<QObject *>());
    QCOMPARE(grid->property("currentItem").value<QObject *>()->property("text").toString(),
        QStringLiteral("1:\nFehlend\n\n"));
    m_ui->pressPanelKeys(UiRig::Ok);
    QTRY_COMPARE(m_ui->storageModel()->menuPosition().value(QStringLiteral("level")).toInt(),
        int(Menu::Models::MenuLevel::Levels::ConfigEcFan));
    m_ui->pressPanelKeys(UiRig::Escape);
    QTRY_COMPARE(m_ui->currentPage(), scan);
    QVERIFY(inState("startupFanScan"));

    m_ui->pressPanelKeys(UiRig::Right);
    auto *dialog = scan->property("dialog").value<QObject *>();
    QVERIFY(dialog->property("visible").toBool());
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Suchergebnisse"));
    QCOMPARE(dialog->property("text").toString(),
        QStringLiteral("Verbunden: keine.\nKompatibel: keine.\nFehlend: 1.\nFalsch: keine.\nVerbindet: keine."));
    m_ui->pressPanelKeys(UiRig::Escape);
    QVERIFY(!dialog->property("visible").toBool());
    QVERIFY(inState("startupFanScan"));
    m_ui->pressPanelKeys(UiRig::Right);
    m_ui->pressPanelKeys(UiRig::Right);
    QTRY_VERIFY(inState("startupHeatExchanger"));

    const auto heatExchanger
        = point<Data::Tree::EnumParam>(Data::Tree::Paths::heatExchangerCoilsCoil(0), ParamClass::HeatExchanger);
    QCOMPARE(heatExchanger->setContent(Data::Enum::HeatExchanger::DryCooler), Data::Tree::DataPointError::None);
    QVERIFY(stepOn("startupHeatExchanger"));
    QVERIFY(stepOn("startupDone"));
    QTRY_VERIFY(inState("info"));

    const QString nodeParams = m_ui->unit().path(QStringLiteral("var/lib/tavo/node-param.sqlite3"));
    QCOMPARE(storedValue(nodeParams, QStringLiteral("bool"), ParamClass::StartupDone).toInt(), 1);
    QCOMPARE(storedValue(nodeParams, QStringLiteral("enum"), ParamClass::Language).toInt(), german);
    QCOMPARE(storedValue(nodeParams, QStringLiteral("int64"), ParamClass::TempSensorCount).toInt(), 1);
    QCOMPARE(QLocale().name(), QStringLiteral("de_DE"));
    const auto events = TestSupport::sqlRows(m_ui->unit().path(QStringLiteral("var/lib/tavo/event-log.sqlite3")),
        QStringLiteral("SELECT COUNT(*) FROM event_objects WHERE event_classes_id = %1").arg(startupDoneEvent));
    QCOMPARE(events.value(0).value(0).toInt(), 1);
}

void TstWizard::backwardReturnsToThePageBefore_data()
{
    QTest::addColumn<bool>("fansPending");
    QTest::addColumn<QList<QByteArray>>("way");
    QTest::addColumn<bool>("loadConfiguration");
    QTest::addColumn<QByteArray>("before");
    const QList<QByteArray> full { "startupLanguage", "startupAgreement", "startupMode", "startupDateTime",
        "startupSystem", "startupFans", "startupFanScan", "startupHeatExchanger", "startupDone" };
    for (int i = 1; i < full.size(); ++i)
        QTest::newRow(full.at(i).constData()) << false << full.mid(0, i) << false << full.at(i - 1);
    QTest::newRow("startupParamSetLoad") << false << full.mid(0, 2) << true << QByteArray("startupMode");
    // A loaded configuration's shorter way.
    const QList<QByteArray> fans { "startupLanguage", "startupAgreement", "startupDateTime", "startupFans",
        "startupFanScan", "startupDone" };
    for (int i = 2; i < fans.size(); ++i)
        QTest::newRow(("loaded " + fans.at(i)).constData()) << true << fans.mid(0, i) << false << fans.at(i - 1);
}

// Escape on any page goes back one page, whatever row a level page is on, and shows that page again.
void TstWizard::backwardReturnsToThePageBefore()
{
    QFETCH(bool, fansPending);
    QFETCH(QList<QByteArray>, way);
    QFETCH(bool, loadConfiguration);
    QFETCH(QByteArray, before);
    if (fansPending)
        m_ui->server()->systemStartup()->setStartupPostProcess(Data::Enum::StartupPostProcess::Fans);
    QVERIFY(walk(way));
    if (loadConfiguration) {
        QTRY_VERIFY(inState("startupMode"));
        m_ui->pressPanelKeys(UiRig::Down);
        m_ui->pressPanelKeys(UiRig::Ok);
        QTRY_VERIFY(inState("startupParamSetLoad"));
        QVERIFY(showsPageOf("startupParamSetLoad"));
    }
    m_ui->pressPanelKeys(UiRig::Down);
    m_ui->pressPanelKeys(UiRig::Escape);
    QTRY_VERIFY2(inState(before), before.constData());
    QVERIFY(showsPageOf(before));
}

// The fans page will not go on from a speed that does not fit the fan id: "!" shows on that row,
// Right opens the dialog, OK closes it and the page stays on the row; Left steps back a row.
void TstWizard::refusalKeepsThePage()
{
    QVERIFY(walkToFans(false));
    QObject *page = m_ui->currentPage();
    auto *dialog = page->property("dialog").value<QObject *>();
    // No fan chosen yet.
    QVERIFY(m_ui->moveTo(QStringLiteral("Fan ID")));
    QCOMPARE(m_ui->currentRowValue(), QStringLiteral("no value"));
    const QStringList rows = m_ui->rowTexts();
    QCOMPARE(rows.constLast(), QStringLiteral("Speed max."));
    for (int i = 1; i < rows.size(); ++i)
        m_ui->pressPanelKeys(UiRig::Right);
    QCOMPARE(m_ui->currentRowText(), rows.constLast());
    QCOMPARE(page->property("forwardSymbol").toString(), QStringLiteral("!"));

    m_ui->pressPanelKeys(UiRig::Right);
    QVERIFY(dialog->property("visible").toBool());
    QCOMPARE(dialog->property("text").toString(), QStringLiteral("Choose a fan ID first."));
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(!dialog->property("visible").toBool());
    QCoreApplication::processEvents();
    QVERIFY(inState("startupFans"));
    QCOMPARE(m_ui->currentPage(), page);
    QCOMPARE(m_ui->currentRowText(), rows.constLast());

    m_ui->pressPanelKeys(UiRig::Left);
    QCOMPARE(m_ui->currentRowText(), rows.at(rows.size() - 2));
    QCOMPARE(page->property("forwardSymbol").toString(), QStringLiteral(">"));
}

// A configuration loaded from a file leaves only its fans to commission: the wizard skips the mode,
// system and heat-exchanger pages, and its end keeps the loaded wiring.
void TstWizard::loadedConfigurationCommissionsTheFansOnly()
{
    auto *startup = m_ui->server()->systemStartup();
    startup->setIsDone(true);
    startup->setStartupPostProcess(Data::Enum::StartupPostProcess::Fans);
    QVERIFY(!startup->startupReallyDone());
    QVERIFY(walk({ "startupLanguage", "startupAgreement", "startupDateTime", "startupFans", "startupFanScan" }));
    QVERIFY(inState("startupDone"));
    m_ui->pressPanelKeys(UiRig::Escape);
    QTRY_VERIFY(inState("startupFanScan"));
    QVERIFY(stepOn("startupFanScan"));
    QVERIFY(stepOn("startupDone"));
    QTRY_VERIFY(inState("info"));
    QVERIFY(startup->startupReallyDone());
    QCOMPARE(startup->startupPostProcess(), Data::Enum::StartupPostProcess::None);
    const QString nodeParams = m_ui->unit().path(QStringLiteral("var/lib/tavo/node-param.sqlite3"));
    QCOMPARE(storedValue(nodeParams, QStringLiteral("int64"), ParamClass::TempSensorCount).toInt(), 0);
}

// Home on any page of the wizard starts it again from the language page.
void TstWizard::homeStartsAfresh()
{
    QVERIFY(walkToFans());
    m_ui->pressPanelKeys(UiRig::Home);
    QTRY_VERIFY(inState("startupLanguage"));
    QVERIFY(showsPageOf("startupLanguage"));
    QVERIFY(inState("startup"));
}

// Right pressed twice in quick succession on the heat exchanger page's last row: the first shows
// the last page, the second, meant for the row, does not complete the commissioning there. Right
// half a second after the page showed does.
void TstWizard::lastPageTakesOnlyALateKey()
{
    m_ui->setKeyGuardInterval(500);
    QVERIFY(walk({ "startupLanguage", "startupAgreement", "startupMode", "startupDateTime", "startupSystem",
        "startupFans", "startupFanScan", "startupHeatExchanger" }));
    m_ui->pressPanelKeys(UiRig::Right);
    QCoreApplication::processEvents();
    QVERIFY(inState("startupDone"));
    QVERIFY(!m_ui->server()->systemStartup()->startupReallyDone());

    QTRY_VERIFY(m_ui->guardedKeysAct());
    m_ui->pressPanelKeys(UiRig::Right);
    QTRY_VERIFY(inState("info"));
    QVERIFY(m_ui->server()->systemStartup()->startupReallyDone());
}

// With automatic purge the heat exchanger takes one coil only: two coils keep the page on their row.
void TstWizard::coilCountRefusal()
{
    QVERIFY(walkToFans());
    QVERIFY(stepOn("startupFans"));
    QVERIFY(stepOn("startupFanScan"));
    QVERIFY(inState("startupHeatExchanger"));
    // As the purge's module reports it.
    point<Data::Tree::BoolProcessData>(Data::Tree::Paths::automaticPurge(), ParamClass::AutomaticPurgeEnabled)
        ->setContent(true);
    QCOMPARE(
        point<Data::Tree::Int64Param>(Data::Tree::Paths::heatExchangerCoils(), ParamClass::CoilCount)->setContent(2),
        Data::Tree::DataPointError::None);
    QTRY_VERIFY(!m_ui->server()->systemStartup()->coilCountValid());
    QObject *page = m_ui->currentPage();
    const QStringList rows = m_ui->rowTexts();
    m_ui->pressPanelKeys(UiRig::Right);
    auto *dialog = page->property("dialog").value<QObject *>();
    QVERIFY(dialog->property("visible").toBool());
    QCOMPARE(dialog->property("text").toString(),
        QStringLiteral("Commissioning of automatic purge is only possible with one coil."));
    m_ui->pressPanelKeys(UiRig::Ok);
    QCoreApplication::processEvents();
    QVERIFY(inState("startupHeatExchanger"));
    QCOMPARE(m_ui->currentRowText(), rows.constFirst());
}

// Without motor management there is neither a scan model nor a validator: the fan-scan page
// waits for fans and lets the operator go on.
void TstWizard::fanScanWithoutMotorManagement()
{
    QVERIFY(walkToFans());
    QCOMPARE(point<Data::Tree::BoolParam>(Data::Tree::Paths::motorManagement(), ParamClass::MotorManagementOn)
                 ->setContent(false),
        Data::Tree::DataPointError::None);
    QTRY_VERIFY(!m_ui->server()->fanDriveStartupValidator());
    // As the fans page would step on while motor management was still active.
    const QVariantMap stepData { { QStringLiteral("postProcessFans"), false },
        { QStringLiteral("analogFanDriveType"), false }, { QStringLiteral("motorManagementActive"), true },
        { QStringLiteral("motorManagementAvail"), true }, { QStringLiteral("hydroPadAvail"), false } };
    QMetaObject::invokeMethod(chart(), "submitEvent", Q_ARG(QString, QStringLiteral("startup.forward")),
        Q_ARG(QVariant, stepData));
    QTRY_VERIFY(inState("startupFanScan"));
    QObject *page = m_ui->currentPage();
    QCOMPARE(page->property("forwardSymbol").toString(), QStringLiteral(">"));
    m_ui->pressPanelKeys(UiRig::Right);
    QTRY_VERIFY(!inState("startupFanScan"));
}

// With no fans configured the scan page says so instead of waiting for fans that never come.
void TstWizard::fanScanWithoutFans()
{
    QVERIFY(walkToFans());
    const auto fanCount = point<Data::Tree::Int64Param>(Data::Tree::Paths::heatExchangerFans(), ParamClass::FanCount);
    QCOMPARE(fanCount->setContent(1), Data::Tree::DataPointError::None);
    QVERIFY(stepOn("startupFans"));
    QTRY_VERIFY(inState("startupFanScan"));
    const auto *notice = m_ui->currentPage()->property("notice").value<QObject *>();
    QVERIFY(!notice->property("visible").toBool());
    QCOMPARE(fanCount->setContent(0), Data::Tree::DataPointError::None);
    QTRY_VERIFY(notice->property("visible").toBool());
    QCOMPARE(notice->property("text").toString(), QStringLiteral("Fan count 0: no fans to scan."));
}

bool TstWizard::walkToScanOfAllFans()
{
    if (!walkToFans())
        return false;
    const auto fans = point<Data::Tree::Int64Param>(Data::Tree::Paths::heatExchangerFans(), ParamClass::FanCount);
    return fans->setContent(Data::Tree::Paths::fanCount) == Data::Tree::DataPointError::None && stepOn("startupFans")
        && QTest::qWaitFor(
            [&] { return inState("startupFanScan") && chosenOnPage().second == Data::Tree::Paths::fanCount; });
}

// Cell after cell, the fan scan's grid shows the chosen cell and draws none over the title, the
// clock or the bar.
void TstWizard::fanScanGridKeepsToItsArea()
{
    QVERIFY(walkToScanOfAllFans());
    const auto *grid = m_ui->currentPage()->property("grid").value<QQuickItem *>();
    const QRectF area = grid->mapRectToScene(grid->boundingRect()).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (int cell = 0; cell < Data::Tree::Paths::fanCount; ++cell) {
        QCOMPARE(chosenOnPage().first, cell);
        const auto *chosen = grid->property("currentItem").value<QQuickItem *>();
        QVERIFY2(area.contains(shownPart(chosen)), qPrintable(QString::number(cell)));
        const auto cells = grid->property("contentItem").value<QQuickItem *>()->childItems();
        for (const QQuickItem *item : cells) {
            const QRectF shown = shownPart(item);
            QVERIFY2(!item->isVisible() || shown.isEmpty() || area.contains(shown), qPrintable(QString::number(cell)));
        }
        m_ui->pressPanelKeys(UiRig::Down);
    }
}

// Many fans missing: the search results page on with Down to their last line and back with Up,
// open again on their first, and Right goes on from any page.
void TstWizard::searchResultsPageOn()
{
    QVERIFY(walkToScanOfAllFans());
    auto *dialog = m_ui->currentPage()->property("dialog").value<QObject *>();
    m_ui->pressPanelKeys(UiRig::Right);
    QVERIFY(dialog->property("visible").toBool());
    auto *body = dialog->findChild<QQuickItem *>(QStringLiteral("body"));
    QVERIFY(body);
    QVERIFY(body->property("text").toString().endsWith(QStringLiteral("Connecting: n/a.")));
    const auto top = [body] { return body->property("contentY").toReal(); };
    const auto atEnd
        = [body, &top] { return top() + body->height() >= body->property("contentHeight").toReal() - 0.5; };
    QVERIFY(!atEnd());
    for (int page = 0; !atEnd(); ++page) {
        QVERIFY(page < 10);
        const qreal before = top();
        m_ui->pressPanelKeys(UiRig::Down);
        QVERIFY(top() > before);
    }
    const qreal lastPage = top();
    m_ui->pressPanelKeys(UiRig::Up);
    QVERIFY(top() < lastPage);

    m_ui->pressPanelKeys(UiRig::Escape);
    QVERIFY(!dialog->property("visible").toBool());
    m_ui->pressPanelKeys(UiRig::Right);
    QVERIFY(dialog->property("visible").toBool());
    QCOMPARE(top(), 0.0);
    m_ui->pressPanelKeys(UiRig::Down);
    m_ui->pressPanelKeys(UiRig::Right);
    QTRY_VERIFY(inState("startupHeatExchanger"));
}

// The date and time page opens the menu's own date and time pages and comes back to the wizard:
// OK there sets the clock, Escape leaves it; Right then goes on.
void TstWizard::dateAndTimeSetOnTheirPages()
{
    QVERIFY(walk({ "startupLanguage", "startupAgreement", "startupMode" }));
    QTRY_VERIFY(inState("startupDateTime"));
    const auto setTimeCalls = [this] { return m_ui->unit().timedatectlCalls().filter(QStringLiteral("set-time")); };
    QCOMPARE(m_ui->rowTexts(), QStringList({ QStringLiteral("Date"), QStringLiteral("Time") }));

    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(QByteArray(m_ui->currentPage()->metaObject()->className()).startsWith("MenuDate"));
    m_ui->pressPanelKeys(UiRig::Up);
    m_ui->pressPanelKeys(UiRig::Ok);
    QTRY_COMPARE(setTimeCalls().size(), 1);
    // OK on the dialog that says what was set.
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(showsPageOf("startupDateTime"));

    m_ui->pressPanelKeys(UiRig::Down);
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(QByteArray(m_ui->currentPage()->metaObject()->className()).startsWith("MenuTime"));
    m_ui->pressPanelKeys(UiRig::Escape);
    QVERIFY(showsPageOf("startupDateTime"));
    QCOMPARE(m_ui->currentRowText(), QStringLiteral("Time"));
    QVERIFY(inState("startupDateTime"));
    QCOMPARE(setTimeCalls().size(), 1);

    QVERIFY(stepOn("startupDateTime"));
    QVERIFY(inState("startupSystem"));
}

std::pair<int, int> TstWizard::chosenOnPage() const
{
    for (const char *name : { "list", "grid" }) {
        if (const auto *view = m_ui->currentPage()->property(name).value<QObject *>())
            return { view->property("currentIndex").toInt(), view->property("count").toInt() };
    }
    return { -1, 0 };
}

void TstWizard::encoderMovesTheSelectionOfAWizardList_data()
{
    QTest::addColumn<QList<QByteArray>>("way");
    QTest::addColumn<QList<int>>("turns");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QByteArray>("afterOk");
    QTest::newRow("language, one click") << QList<QByteArray>() << QList<int> { 1 } << QStringLiteral("Deutsch")
                                         << QByteArray("startupAgreement");
    QTest::newRow("language, past the end and back")
        << QList<QByteArray>() << QList<int> { 9, -1 } << QStringLiteral("Português") << QByteArray("startupAgreement");
    // Ten clicks at once are dropped: nothing the operator did not choose.
    QTest::newRow("language, ten clicks at once")
        << QList<QByteArray>() << QList<int> { 10 } << QStringLiteral("English") << QByteArray("startupAgreement");
    QTest::newRow("mode, one click") << QList<QByteArray> { "startupLanguage", "startupAgreement" } << QList<int> { 1 }
                                     << QStringLiteral("Load parameter set") << QByteArray("startupParamSetLoad");
    QTest::newRow("mode, there and back")
        << QList<QByteArray> { "startupLanguage", "startupAgreement" } << QList<int> { 1, -3 }
        << QStringLiteral("Continue start-up") << QByteArray("startupDateTime");
}

// On a wizard page with a list the encoder moves the selection and the page stays, at either end
// too; only OK goes on, with the row chosen.
void TstWizard::encoderMovesTheSelectionOfAWizardList()
{
    QFETCH(QList<QByteArray>, way);
    QFETCH(QList<int>, turns);
    QFETCH(QString, selected);
    QFETCH(QByteArray, afterOk);
    QVERIFY(walk(way));
    const QByteArray state = way.isEmpty() ? QByteArray("startupLanguage") : QByteArray("startupMode");
    QTRY_VERIFY(inState(state));
    for (const int steps : turns)
        m_ui->turnEncoder(steps);
    QCoreApplication::processEvents();
    QVERIFY(inState(state));
    QVERIFY(showsPageOf(state));
    QCOMPARE(m_ui->currentRowText(), selected);
    m_ui->pressPanelKeys(UiRig::Ok);
    QTRY_VERIFY2(inState(afterOk), afterOk.constData());
}

void TstWizard::encoderChoosesWithinThePage_data()
{
    QTest::addColumn<QList<QByteArray>>("way");
    // What comes before the turns: a parameter set loaded ("loaded"), the way of loading one
    // chosen ("loadSet"), a second fan ("twoFans"), the search results opened ("results").
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QList<int>>("turns");
    // The row or cell chosen after the turns, from the end when negative; none without a list.
    QTest::addColumn<int>("chosen");
    // The page's dialog that is open after the turns, if any.
    QTest::addColumn<QByteArray>("openDialog");
    // The key that leaves the page as before, and where it leads.
    QTest::addColumn<quint16>("key");
    QTest::addColumn<QByteArray>("next");
    const QList<QByteArray> toMode { "startupLanguage", "startupAgreement" };
    const QList<QByteArray> toSystem { "startupLanguage", "startupAgreement", "startupMode", "startupDateTime" };
    const QList<QByteArray> toFanScan = toSystem + QList<QByteArray> { "startupSystem", "startupFans" };
    const QList<QByteArray> toDone = toFanScan + QList<QByteArray> { "startupFanScan", "startupHeatExchanger" };
    const quint16 right = UiRig::Right;
    const quint16 left = UiRig::Left;
    const quint16 ok = UiRig::Ok;

    QTest::newRow("agreement") << toMode.mid(0, 1) << QByteArray() << QByteArray("startupAgreement")
                               << QList<int> { 3, 3, -3, -3 } << 0 << QByteArray() << right
                               << QByteArray("startupMode");
    QTest::newRow("date and time") << toSystem.mid(0, 3) << QByteArray() << QByteArray("startupDateTime")
                                   << QList<int> { 3 } << -1 << QByteArray() << right << QByteArray("startupSystem");
    QTest::newRow("date and time, back at the first")
        << toSystem.mid(0, 3) << QByteArray() << QByteArray("startupDateTime") << QList<int> { 1, -3 } << 0
        << QByteArray() << left << QByteArray("startupMode");
    QTest::newRow("system, past the last row")
        << toSystem << QByteArray() << QByteArray("startupSystem") << QList<int> { 9, 9 } << -1 << QByteArray() << right
        << QByteArray("startupFans");
    QTest::newRow("fans, back at the first row")
        << toFanScan.mid(0, 5) << QByteArray() << QByteArray("startupFans") << QList<int> { 3, -9 } << 0 << QByteArray()
        << left << QByteArray("startupSystem");
    QTest::newRow("fan scan, past the last cell")
        << toFanScan << QByteArray("twoFans") << QByteArray("startupFanScan") << QList<int> { 3, 3 } << -1
        << QByteArray() << right << QByteArray("startupHeatExchanger");
    QTest::newRow("fan scan, the search results open")
        << toFanScan << QByteArray("results") << QByteArray("startupFanScan") << QList<int> { 3, -3 } << 0
        << QByteArray("dialog") << right << QByteArray("startupHeatExchanger");
    QTest::newRow("heat exchanger, past the last row")
        << toDone.mid(0, 7) << QByteArray() << QByteArray("startupHeatExchanger") << QList<int> { 9, 9 } << -1
        << QByteArray() << right << QByteArray("startupDone");
    QTest::newRow("done") << toDone << QByteArray() << QByteArray("startupDone") << QList<int> { 3, 3, 3, -3 } << 0
                          << QByteArray() << right << QByteArray("info");
    QTest::newRow("parameter set load, back at the first row")
        << toMode << QByteArray("loadSet") << QByteArray("startupParamSetLoad") << QList<int> { -3 } << 0
        << QByteArray() << left << QByteArray("startupMode");
    QTest::newRow("language, the loaded notice open")
        << QList<QByteArray>() << QByteArray("loaded") << QByteArray("startupLanguage") << QList<int> { 3, -3 } << 0
        << QByteArray("loadedNotice") << ok << QByteArray("startupAgreement");
}

// The encoder chooses within a wizard page, stops at either end and never goes on or back, opens,
// confirms or closes nothing, nor finishes the commissioning; the keys go on (or back) as before.
void TstWizard::encoderChoosesWithinThePage()
{
    QFETCH(QList<QByteArray>, way);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, state);
    QFETCH(QList<int>, turns);
    QFETCH(int, chosen);
    QFETCH(QByteArray, openDialog);
    QFETCH(quint16, key);
    QFETCH(QByteArray, next);
    auto *startup = m_ui->server()->systemStartup();
    if (before == "loaded") {
        startup->setIsDone(true);
        startup->setStartupPostProcess(Data::Enum::StartupPostProcess::Fans);
    }
    QVERIFY(walk(way));
    if (before == "loadSet") {
        QTRY_VERIFY(inState("startupMode"));
        m_ui->pressPanelKeys(UiRig::Down);
        m_ui->pressPanelKeys(UiRig::Ok);
    }
    QTRY_VERIFY2(inState(state), state.constData());
    QVERIFY(showsPageOf(state));
    QObject *page = m_ui->currentPage();
    if (before == "twoFans") {
        QCOMPARE(
            point<Data::Tree::Int64Param>(Data::Tree::Paths::heatExchangerFans(), ParamClass::FanCount)->setContent(2),
            Data::Tree::DataPointError::None);
        QTRY_COMPARE(chosenOnPage().second, 2);
    }
    if (before == "results")
        m_ui->pressPanelKeys(UiRig::Right);
    const auto *dialog = openDialog.isEmpty() ? nullptr : page->property(openDialog.constData()).value<QObject *>();
    QVERIFY(openDialog.isEmpty() || dialog->property("visible").toBool());

    for (const int steps : turns)
        m_ui->turnEncoder(steps);
    QCoreApplication::processEvents();
    QVERIFY(inState(state));
    QCOMPARE(m_ui->currentPage(), page);
    QVERIFY(!dialog || dialog->property("visible").toBool());
    const auto [row, count] = chosenOnPage();
    if (count > 0)
        QCOMPARE(row, chosen < 0 ? count + chosen : chosen);
    QVERIFY(!startup->startupReallyDone());

    for (int i = 0; i < 10 && inState(state); ++i) {
        m_ui->pressPanelKeys(key);
        QCoreApplication::processEvents();
    }
    QTRY_VERIFY2(inState(next), next.constData());
}

void TstWizard::fanCountRowOnTheFansPage_data()
{
    // The fan count as the operator left it on its row; the encoder turned over the row, or Right
    // pressed on it.
    QTest::addColumn<int>("fans");
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<int>("combination");
    QTest::addColumn<QString>("refusal");
    const int single = Data::Enum::FanCombination::SingleFanId;
    const int noFanId = Data::Enum::FanCombination::NoFanId;
    QTest::newRow("encoder over one fan") << 1 << true << single << QString();
    // Another count, set after the choice, presets the fans afresh from the configured combination.
    QTest::newRow("encoder over no fans") << 0 << true << noFanId << QString();
    QTest::newRow("Right on the same count") << 1 << false << single << QString();
    QTest::newRow("Right on another count") << 2 << false << noFanId << QString();
    QTest::newRow("Right on no fans") << 0 << false << noFanId
                                      << QStringLiteral("The fan drive needs at least one fan.");
}

// The fan combination chosen on the fans page stays while the operator goes over the fan count
// with the encoder or steps on from it; a count set after the choice presets the fans afresh as it
// is set. Only Right refuses no fans; the encoder moves the cursor and opens nothing.
void TstWizard::fanCountRowOnTheFansPage()
{
    QFETCH(int, fans);
    QFETCH(bool, encoder);
    QFETCH(int, combination);
    QFETCH(QString, refusal);
    QVERIFY(walkToFans());
    const auto chosen
        = point<Data::Tree::EnumParam>(Data::Tree::Paths::heatExchangerFansStartup(), ParamClass::FanCombination);
    QCOMPARE(chosen->setContent(Data::Enum::FanCombination::SingleFanId), Data::Tree::DataPointError::None);
    QCOMPARE(
        point<Data::Tree::Int64Param>(Data::Tree::Paths::heatExchangerFans(), ParamClass::FanCount)->setContent(fans),
        Data::Tree::DataPointError::None);
    QVERIFY(m_ui->moveToParam(ParamClass::FanCount));
    const QString countRow = m_ui->currentRowText();
    auto *dialog = m_ui->currentPage()->property("dialog").value<QObject *>();

    if (encoder) {
        // Past the row, back onto it and past it again.
        for (const int steps : { 1, -1, 1 })
            m_ui->turnEncoder(steps);
        QVERIFY(m_ui->currentRowText() != countRow);
    } else {
        m_ui->pressPanelKeys(UiRig::Right);
    }
    QCoreApplication::processEvents();
    QCOMPARE(dialog->property("visible").toBool(), !refusal.isEmpty());
    if (!refusal.isEmpty()) {
        QCOMPARE(dialog->property("text").toString(), refusal);
        m_ui->pressPanelKeys(UiRig::Ok);
        QCOMPARE(m_ui->currentRowText(), countRow);
    }
    QVERIFY(inState("startupFans"));
    QCOMPARE(chosen->content(), std::optional<int>(combination));
    QCOMPARE(m_ui->rowTexts().contains(QStringLiteral("Fan ID")),
        combination == Data::Enum::FanCombination::SingleFanId);
}

// The fans page presets its fans when the count is set, never later: the count edited to 12 starts
// the combination afresh; then the cursor down to the combination without Right, "Single fan ID"
// chosen there, back up and Right on the count: the choice and its Fan ID row stay.
void TstWizard::choiceAfterTheFanCountStays()
{
    QVERIFY(walkToFans());
    QObject *page = m_ui->currentPage();
    const auto chosen
        = point<Data::Tree::EnumParam>(Data::Tree::Paths::heatExchangerFansStartup(), ParamClass::FanCombination);
    const auto fans = point<Data::Tree::Int64Param>(Data::Tree::Paths::heatExchangerFans(), ParamClass::FanCount);
    QCOMPARE(chosen->setContent(Data::Enum::FanCombination::SingleFanId), Data::Tree::DataPointError::None);

    // From one fan: a step of ten, then one of one.
    QVERIFY(m_ui->moveToParam(ParamClass::FanCount));
    m_ui->pressPanelKeys(UiRig::Ok);
    m_ui->pressPanelKeys(UiRig::Up);
    m_ui->turnEncoder(1);
    m_ui->pressPanelKeys(UiRig::Down);
    m_ui->turnEncoder(1);
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(m_ui->currentPage(), page);
    QCOMPARE(fans->content(), std::optional<long long>(12));
    QCOMPARE(chosen->content(), std::optional<int>(Data::Enum::FanCombination::NoFanId));

    QVERIFY(m_ui->moveToParam(ParamClass::FanCombination));
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(m_ui->moveTo(QStringLiteral("Single fan ID")));
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(m_ui->currentPage(), page);
    QCOMPARE(chosen->content(), std::optional<int>(Data::Enum::FanCombination::SingleFanId));

    QVERIFY(m_ui->moveToParam(ParamClass::FanCount));
    m_ui->pressPanelKeys(UiRig::Right);
    QCoreApplication::processEvents();
    QVERIFY(inState("startupFans"));
    QCOMPARE(chosen->content(), std::optional<int>(Data::Enum::FanCombination::SingleFanId));
    QVERIFY(m_ui->rowTexts().contains(QStringLiteral("Fan ID")));
}

// No fan chosen yet: the Fan ID row says no value and its editor opens on no value, not on the
// code that stands for it; OK there stores nothing. The first step chooses fan ID 1.
void TstWizard::fanIdEditorStartsEmpty()
{
    QVERIFY(walkToFans(false));
    QObject *page = m_ui->currentPage();
    const auto fanId
        = point<Data::Tree::Int64Param>(Data::Tree::Paths::heatExchangerFansStartup(), ParamClass::EcFanId);
    const std::optional<long long> noFanChosen = Data::Fan::noFanChosen;
    QCOMPARE(fanId->content(), noFanChosen);
    QVERIFY(m_ui->moveToParam(ParamClass::EcFanId));
    QCOMPARE(m_ui->currentRowValue(), QStringLiteral("no value"));
    m_ui->pressPanelKeys(UiRig::Ok);
    QObject *editor = m_ui->currentPage();
    QVERIFY(editor != page);
    QVERIFY(editor->property("edited").isNull());
    const auto shown = editor->findChildren<QQuickItem *>();
    QVERIFY(std::any_of(shown.begin(), shown.end(), [](const QQuickItem *item) {
        return item->isVisible() && item->property("text").toString() == QLatin1String("no value");
    }));
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(m_ui->currentPage(), page);
    QCOMPARE(fanId->content(), noFanChosen);
    QVERIFY(!m_ui->log().contains(QStringLiteral("Stored Fan ID")));

    m_ui->pressPanelKeys(UiRig::Ok);
    m_ui->turnEncoder(1);
    QCOMPARE(m_ui->currentPage()->property("edited").toLongLong(), 1);
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(fanId->content(), std::optional<long long>(1));
    QCOMPARE(m_ui->currentRowValue(), QStringLiteral("1"));
}

// A unit that has a language already (a loaded parameter set, a restarted wizard) opens the
// language page on it, so OK through the page keeps it.
void TstWizard::languagePageOpensOnTheUnitsLanguage()
{
    QVERIFY(m_ui->setLanguage(german));
    m_ui->skipVersionPage();
    QTRY_VERIFY(inState("startupLanguage"));
    QCOMPARE(m_ui->currentRowText(), QStringLiteral("Deutsch"));
    m_ui->pressPanelKeys(UiRig::Ok);
    QTRY_VERIFY(inState("startupAgreement"));
    QCOMPARE(point<Data::Tree::EnumParam>(Data::Tree::Paths::locale(), ParamClass::Language)->content(),
        std::optional<int>(german));
}

QTEST_MAIN(TstWizard)
#include "tst_wizard.moc"
