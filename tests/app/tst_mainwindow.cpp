// The operator's user interface in-process, offscreen, built as the program builds it.
#include "UiRig.h"

#include "app/QmlScene.h"
#include "app/TavoServer.h"
#include "data/DataStore.h"
#include "data/enum/Language.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "env/dev/WallClock.h"
#include "menu/models/context/ContextMenuModel.h"
#include "menu/models/messages/SystemMessagesManager.h"
#include "menu/models/tree/MenuFilterProxyModel.h"
#include "menu/models/tree/MenuLevel.h"
#include "menu/models/tree/MenuStorageModel.h"
#include "startup/SystemStartup.h"
#include "support/LogCapture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using TestSupport::UiRig;

class TstMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UiRig::prepareProcess(); }
    void init();
    void cleanup();
    void loadsWithoutQmlWarning();
    void versionPageThenCommissioningState();
    void okOpensMainAndEscapeGoesBack();
    void levelOpensAndEscapeRestoresThePage();
    void instanceListOpensTheChosenInstance();
    void ctrlIShowsTheHiddenEntries();
    void keyInTheMenuReachesTheMessages();
    void contextMenuAddsASensor();
    void contextMenuRefusesASensorBeyondTheMaximum();
    void languageSwitchRenamesTheOpenPage();
    void languageSwitchReformatsTheClock();
    void contextMenuWithoutActions_data();
    void contextMenuWithoutActions();

private:
    QQuickWindow *window() const { return m_ui->window(); }
    QObject *chart() const { return m_ui->chart(); }
    QObject *contextMenu() const { return m_ui->currentPage()->property("contextMenu").value<QObject *>(); }
    QStringList contextMenuRows() const;
    std::shared_ptr<Data::Tree::Int64Param> tempSensorCount() const;

    // A fresh unit per case: what one case stores does not reach the next.
    std::unique_ptr<UiRig> m_ui;
};

void TstMainWindow::init()
{
    m_ui = std::make_unique<UiRig>();
    QVERIFY(m_ui->start());
}

void TstMainWindow::cleanup()
{
    const QString warnings = m_ui->stop();
    m_ui.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

QStringList TstMainWindow::contextMenuRows() const
{
    const auto *actions = contextMenu()->property("model").value<QObject *>();
    const auto *rows = actions->property("proxyModel").value<QAbstractItemModel *>();
    QStringList texts;
    for (int row = 0; row < rows->rowCount(); ++row)
        texts << rows->index(row, 0).data(Menu::Models::ContextMenuModel::NameRole).toString();
    return texts;
}

std::shared_ptr<Data::Tree::Int64Param> TstMainWindow::tempSensorCount() const
{
    return m_ui->server()
        ->dataStore()
        ->rootNode()
        ->getNode(Data::Tree::Paths::envSensors())
        ->dataPoint<Data::Tree::Int64Param>(Data::Tree::ParamClass::TempSensorCount);
}

// The main window of the bundle loads and renders a frame with the server behind it.
void TstMainWindow::loadsWithoutQmlWarning()
{
    QSignalSpy rendered(window(), &QQuickWindow::frameSwapped);
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    QVERIFY(rendered.count() > 0 || rendered.wait(2000));
}

// The version page stays for its time; then the commissioning state chooses the wizard, and
// completing the commissioning later brings the regular menu.
void TstMainWindow::versionPageThenCommissioningState()
{
    QTRY_VERIFY(chart()->property("version").toBool());
    QCOMPARE(window()->property("versionPageInterval").toInt(), 3000);
    m_ui->skipVersionPage();
    QVERIFY(chart()->property("startup").toBool());

    m_ui->server()->systemStartup()->setIsDone(true);
    QVERIFY(m_ui->server()->systemStartup()->startupReallyDone());
    QTRY_VERIFY(chart()->property("regular").toBool());
    QTRY_VERIFY(chart()->property("info").toBool());

    QStringList logged;
    for (const auto &message : m_ui->log().messages(QtDebugMsg, QStringLiteral("tavo.menu.qml.mainwindow")))
        logged << message.text;
    QCOMPARE(logged.filter(QStringLiteral("Event")),
        QStringList({ QStringLiteral("Event startStartup"), QStringLiteral("Event showRegular") }));
    QCOMPARE(logged.filter(QStringLiteral("Page")).size(), 2);
    QVERIFY(logged.filter(QStringLiteral("Page")).constLast().endsWith(QLatin1String("qrc:/qml/pages/MenuHome.qml")));
}

// On a commissioned unit the version page leads to the regular menu; OK there opens the main
// menu, Escape goes back.
void TstMainWindow::okOpensMainAndEscapeGoesBack()
{
    m_ui->server()->systemStartup()->setIsDone(true);
    m_ui->skipVersionPage();
    QTRY_VERIFY(chart()->property("info").toBool());

    m_ui->pressPanelKeys(UiRig::Ok);
    QTRY_VERIFY(chart()->property("navigation").toBool());
    const auto *storage
        = qobject_cast<Menu::Models::MenuStorageModel *>(m_ui->server()->menuProxyModel()->sourceModel());
    QVERIFY(storage);
    const QVariantMap position = storage->menuPosition();
    QCOMPARE(position.value(QStringLiteral("level")).toInt(), int(Menu::Models::MenuLevel::Levels::Main));

    m_ui->pressPanelKeys(UiRig::Escape);
    QTRY_VERIFY(chart()->property("info").toBool());
}

// A sub-menu opens on OK; Escape brings the main menu back with its entries and the row it was
// left on.
void TstMainWindow::levelOpensAndEscapeRestoresThePage()
{
    m_ui->openMainMenu();
    const QStringList mainRows = m_ui->rowTexts();
    QVERIFY(m_ui->moveTo(QStringLiteral("Readings")));
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(
        m_ui->storageModel()->menuPosition().value(QStringLiteral("level")).value<Menu::Models::MenuLevel::Levels>(),
        Menu::Models::MenuLevel::Levels::Readings);
    QVERIFY(m_ui->rowTexts() != mainRows);

    m_ui->pressPanelKeys(UiRig::Escape);
    QVERIFY(chart()->property("navigation").toBool());
    QCOMPARE(
        m_ui->storageModel()->menuPosition().value(QStringLiteral("level")).value<Menu::Models::MenuLevel::Levels>(),
        Menu::Models::MenuLevel::Levels::Main);
    QCOMPARE(m_ui->currentRowText(), QStringLiteral("Readings"));
    QCOMPARE(m_ui->rowTexts(), mainRows);
}

// A level shown once per temperature sensor opens the list of the sensors; the chosen one's page
// shows that sensor, and Escape goes back through the list.
void TstMainWindow::instanceListOpensTheChosenInstance()
{
    QCOMPARE(tempSensorCount()->setContent(2), Data::Tree::DataPointError::None);
    m_ui->openMainMenu();
    QVERIFY(m_ui->moveTo(QStringLiteral("Readings")));
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(m_ui->moveTo(QStringLiteral("Sensors")));
    m_ui->pressPanelKeys(UiRig::Ok);
    const QStringList sensorKinds = m_ui->rowTexts();
    QVERIFY(m_ui->moveTo(QStringLiteral("Temperature sensor")));
    m_ui->pressPanelKeys(UiRig::Ok);
    const QStringList sensors = m_ui->rowTexts();
    QCOMPARE(sensors.size(), 2);
    m_ui->pressPanelKeys(UiRig::Down);
    const QString second = m_ui->currentRowText();
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(m_ui->storageModel()->menuPosition().value(QStringLiteral("subidx")).toInt(), 1);

    m_ui->pressPanelKeys(UiRig::Escape);
    QCOMPARE(m_ui->currentRowText(), second);
    m_ui->pressPanelKeys(UiRig::Escape);
    QCOMPARE(m_ui->currentRowText(), QStringLiteral("Temperature sensor"));
    QCOMPARE(m_ui->rowTexts(), sensorKinds);
}

// The keyboard aid Ctrl+I swaps the menu's filter: only the hidden entries, then the visible again.
void TstMainWindow::ctrlIShowsTheHiddenEntries()
{
    m_ui->openMainMenu();
    const QStringList visible = m_ui->rowTexts();
    QTest::keyClick(window(), Qt::Key_I, Qt::ControlModifier);
    QVERIFY(m_ui->server()->menuProxyModel()->filterInverse());
    const QStringList hidden = m_ui->rowTexts();
    for (const QString &text : hidden)
        QVERIFY2(!visible.contains(text), qPrintable(text));
    QTest::keyClick(window(), Qt::Key_I, Qt::ControlModifier);
    QVERIFY(!m_ui->server()->menuProxyModel()->filterInverse());
    QCOMPARE(m_ui->rowTexts(), visible);
}

// A new language reaches the page on show: its title and its rows.
void TstMainWindow::languageSwitchRenamesTheOpenPage()
{
    m_ui->openMainMenu();
    const QString title = m_ui->currentPage()->property("title").toString();
    const QStringList rows = m_ui->rowTexts();
    QCOMPARE(title, QStringLiteral("Main menu"));

    const auto language = m_ui->server()
                              ->dataStore()
                              ->rootNode()
                              ->getNode(Data::Tree::Paths::locale())
                              ->dataPoint<Data::Tree::EnumParam>(Data::Tree::ParamClass::Language);
    QCOMPARE(language->setContent(int(Data::Enum::Language::German)), Data::Tree::DataPointError::None);
    QCOMPARE(m_ui->currentPage()->property("title").toString(), m_ui->storageModel()->menuLabel());
    QVERIFY(m_ui->currentPage()->property("title").toString() != title);
    QVERIFY(m_ui->rowTexts() != rows);
}

namespace {

const QQuickItem *itemNamed(const QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (const QQuickItem *child : item->childItems()) {
        if (const QQuickItem *found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

// The title bar's clock takes a new language's time format at once, not at the clock's next change:
// the wall clock stands still here, so the clock itself never tells of a change again.
void TstMainWindow::languageSwitchReformatsTheClock()
{
    struct SystemClockAgain
    {
        ~SystemClockAgain() { Env::Dev::WallClock::setSystem(); }
    } systemClockAgain;
    Env::Dev::WallClock::setManual(QDateTime(QDate(2026, 3, 14), QTime(17, 5)));
    const QQuickItem *clock = itemNamed(window()->contentItem(), QStringLiteral("titleClock"));
    QVERIFY(clock);
    QVERIFY(m_ui->setLanguage(int(Data::Enum::Language::English)));
    QTRY_COMPARE(clock->property("text").toString(), QStringLiteral("5:05 PM"));

    QVERIFY(m_ui->setLanguage(int(Data::Enum::Language::German)));
    QTRY_COMPARE(clock->property("text").toString(), QStringLiteral("17:05"));
}

// Menu on a sensor-configuration entry offers to add a sensor of that kind; choosing it adds one
// and opens the new sensor's page, and the list of sensors has it when Escape leads back.
void TstMainWindow::contextMenuAddsASensor()
{
    const qint64 before = tempSensorCount()->content().value_or(0);
    m_ui->openMainMenu();
    QVERIFY(m_ui->enter({ QStringLiteral("Service"), QStringLiteral("Sensors") }));
    QVERIFY(m_ui->moveTo(QStringLiteral("Temperature sensor")));
    m_ui->holdOk();
    QVERIFY(contextMenu()->property("visible").toBool());
    QCOMPARE(contextMenuRows(), QStringList { QStringLiteral("Add new sensor") });

    // Asked first, "Yes" on the left as in every question, "No" focused: OK there changes nothing.
    auto *confirmation = contextMenu()->property("confirmation").value<QObject *>();
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(confirmation->property("visible").toBool());
    QCOMPARE(confirmation->property("text").toString(), QStringLiteral("Add a new sensor?"));
    QCOMPARE(confirmation->property("buttons").toStringList(),
        QStringList({ QStringLiteral("Yes"), QStringLiteral("No") }));
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(!confirmation->property("visible").toBool());
    QCOMPARE(tempSensorCount()->content(), std::optional<qint64>(before));

    m_ui->pressPanelKeys(UiRig::Ok);
    m_ui->pressPanelKeys(UiRig::Left);
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(tempSensorCount()->content(), std::optional<qint64>(before + 1));
    const QVariantMap position = m_ui->storageModel()->menuPosition();
    QCOMPARE(position.value(QStringLiteral("level")).value<Menu::Models::MenuLevel::Levels>(),
        Menu::Models::MenuLevel::Levels::ConfigTempSensor);
    QCOMPARE(position.value(QStringLiteral("subidx")).toLongLong(), before);
    QVERIFY(!m_ui->rowTexts().isEmpty());

    m_ui->pressPanelKeys(UiRig::Escape);
    QCOMPARE(m_ui->currentRowText(), QStringLiteral("Temperature sensor"));
    QVERIFY(!contextMenu()->property("visible").toBool());
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(m_ui->rowTexts().size(), before + 1);
}

// At the most sensors the count allows, "Yes" gets the refusal; OK on it closes the menu.
void TstMainWindow::contextMenuRefusesASensorBeyondTheMaximum()
{
    const auto count = tempSensorCount();
    const qint64 most = count->maxValue();
    QCOMPARE(count->setContent(most), Data::Tree::DataPointError::None);
    m_ui->openMainMenu();
    QVERIFY(m_ui->enter({ QStringLiteral("Service"), QStringLiteral("Sensors") }));
    QVERIFY(m_ui->moveTo(QStringLiteral("Temperature sensor")));
    m_ui->holdOk();
    auto *confirmation = contextMenu()->property("confirmation").value<QObject *>();
    m_ui->pressPanelKeys(UiRig::Ok);
    m_ui->pressPanelKeys(UiRig::Left);
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(confirmation->property("text").toString(), QStringLiteral("No further sensor can be added."));
    QCOMPARE(count->content(), std::optional<qint64>(most));
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(!contextMenu()->property("visible").toBool());
    QCOMPARE(m_ui->currentRowText(), QStringLiteral("Temperature sensor"));
}

void TstMainWindow::contextMenuWithoutActions_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("row");
    QTest::newRow("sub-menu of the main menu") << QStringList() << QStringLiteral("Readings");
    QTest::newRow("readings of the sensors") << QStringList { QStringLiteral("Readings"), QStringLiteral("Sensors") }
                                             << QStringLiteral("Temperature sensor");
}

// Entries without actions get a menu that says so; Escape closes it and the list has the keys again.
void TstMainWindow::contextMenuWithoutActions()
{
    QFETCH(QStringList, path);
    QFETCH(QString, row);
    // The readings offer the sensors the unit has.
    QCOMPARE(tempSensorCount()->setContent(1), Data::Tree::DataPointError::None);
    m_ui->openMainMenu();
    QVERIFY(m_ui->enter(path));
    QVERIFY(m_ui->moveTo(row));
    const qint64 sensors = tempSensorCount()->content().value_or(0);
    m_ui->holdOk();
    QVERIFY(contextMenu()->property("visible").toBool());
    QVERIFY(contextMenuRows().isEmpty());
    const auto *notice = contextMenu()->findChild<QObject *>(QStringLiteral("noActions"));
    QVERIFY(notice && notice->property("visible").toBool());
    QCOMPARE(notice->property("text").toString(), QStringLiteral("No actions available"));

    m_ui->pressPanelKeys(UiRig::Ok);
    m_ui->pressPanelKeys(UiRig::Escape);
    QVERIFY(!contextMenu()->property("visible").toBool());
    QCOMPARE(tempSensorCount()->content().value_or(0), sensors);
    QCOMPARE(m_ui->currentRowText(), row);
}

// With a system message active, the operator's keys in the menu start the messages' interaction
// period, which holds the messages window back while the operator works.
void TstMainWindow::keyInTheMenuReachesTheMessages()
{
    m_ui->openMainMenu();
    auto *messages = m_ui->storageModel()->systemMessagesManager();
    m_ui->server()
        ->dataStore()
        ->rootNode()
        ->getNode(Data::Tree::Paths::diagnosis())
        ->dataPoint<Data::Tree::BoolProcessData>(Data::Tree::ParamClass::OneModbusWatchdogWarningActive)
        ->setContent(true);
    QCOMPARE(messages->activeMessageCount(), 1);
    QVERIFY(!messages->interactionActive());
    m_ui->pressPanelKeys(UiRig::Down);
    QVERIFY(messages->interactionActive());
}

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
