// The operator's user interface in-process, offscreen, built as the program builds it.
#include "app/QmlScene.h"
#include "app/TavoServer.h"
#include "data/DataStore.h"
#include "data/system/startup/SystemStartup.h"
#include "data/tree/Int64Param.h"
#include "data/tree/Node.h"
#include "data/tree/Paths.h"
#include "env/dev/IocOpPanel.h"
#include "menu/models/MenuFilterProxyModel.h"
#include "menu/models/MenuLevel.h"
#include "menu/models/MenuStorageModel.h"
#include "support/LogCapture.h"
#include "support/UnitFolder.h"

#include <QDir>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

class TstMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadsWithoutQmlWarning();
    void versionPageThenCommissioningState();
    void okOpensMainAndEscapeGoesBack();
    void levelOpensAndEscapeRestoresThePage();
    void instanceListOpensTheChosenInstance();
    void ctrlIShowsTheHiddenEntries();

private:
    // The panel's key bits, as the I/O controller reports them.
    enum PanelKey : quint16 { Up = 0x01, Down = 0x02, Escape = 0x04, Ok = 0x40 };

    QQuickWindow *window() const;
    QObject *chart() const;
    // Leaves the version page at once; the wizard or the regular menu follows.
    void skipVersionPage();
    // One key pressed and released on the operator panel, through the server's panel input.
    void pressPanelKey(PanelKey key);
    // Commissioned, past the version page, OK on the status page: the main menu's list.
    void openMainMenu();
    QObject *currentPage() const;
    QString currentRowText() const;
    // The rows of the current list, walked with Down from the top; the focus is left on the first.
    QStringList rowTexts();
    // Down from the top to the row of that name; false when there is none.
    bool moveTo(const QString &text);
    Menu::Models::MenuStorageModel *storageModel() const;
    // Every QML warning the scene gave so far, one per line.
    QString qmlWarnings() const;

    // A fresh unit per case: what one case stores does not reach the next.
    std::unique_ptr<TestSupport::UnitFolder> m_unit;
    std::unique_ptr<TestSupport::LogCapture> m_log;
    std::unique_ptr<QmlScene> m_scene;
};

void TstMainWindow::initTestCase()
{
    // As the service is told to log when the interface is looked into.
    QLoggingCategory::setFilterRules(QStringLiteral("tavo.menu.qml*.debug=true"));
    QmlScene::prepareProcess();
}

void TstMainWindow::init()
{
    m_unit = std::make_unique<TestSupport::UnitFolder>();
    QVERIFY(m_unit->layOut());
    QVERIFY(m_unit->copyDefaultsToWorking());
    QVERIFY(QDir::setCurrent(m_unit->path()));
    m_log = std::make_unique<TestSupport::LogCapture>();
    m_scene = std::make_unique<QmlScene>();
    QVERIFY(m_scene->start());
    QVERIFY(window());
}

void TstMainWindow::cleanup()
{
    m_scene.reset();
    const QString warnings = qmlWarnings();
    m_log.reset();
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
    m_unit.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

QQuickWindow *TstMainWindow::window() const
{
    const auto roots = m_scene->engine().rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.constFirst());
}

QObject *TstMainWindow::chart() const
{
    return window()->property("menuStateMachine").value<QObject *>();
}

void TstMainWindow::skipVersionPage()
{
    window()->setProperty("versionPageInterval", 10);
    QTRY_VERIFY(!chart()->property("version").toBool());
}

void TstMainWindow::pressPanelKey(PanelKey key)
{
    Env::Dev::IocOpPanel *panel = m_scene->server()->ioController()->opPanel();
    Env::Dev::IocOpPanel::panel_input input;
    input.keys = key;
    emit panel->keyboard_inc_encoder_modified(input);
    input.keys = 0;
    emit panel->keyboard_inc_encoder_modified(input);
}

void TstMainWindow::openMainMenu()
{
    m_scene->server()->systemStartup()->setIsDone(true);
    skipVersionPage();
    QTRY_VERIFY(chart()->property("info").toBool());
    pressPanelKey(Ok);
    QTRY_VERIFY(chart()->property("navigation").toBool());
}

QObject *TstMainWindow::currentPage() const
{
    return window()->property("pageStack").value<QObject *>()->property("currentItem").value<QObject *>();
}

QString TstMainWindow::currentRowText() const
{
    const auto *list = currentPage()->property("list").value<QObject *>();
    const auto *row = list ? list->property("currentItem").value<QObject *>() : nullptr;
    return row ? row->property("text").toString() : QString();
}

QStringList TstMainWindow::rowTexts()
{
    auto *list = currentPage()->property("list").value<QObject *>();
    // The list takes a changed model only when it lays out for the next frame.
    QMetaObject::invokeMethod(list, "forceLayout");
    const int count = list->property("count").toInt();
    for (int i = 0; i < count; ++i)
        pressPanelKey(Up);
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        texts << currentRowText();
        pressPanelKey(Down);
    }
    for (int i = 0; i < count; ++i)
        pressPanelKey(Up);
    return texts;
}

bool TstMainWindow::moveTo(const QString &text)
{
    const int row = rowTexts().indexOf(text);
    for (int i = 0; i < row; ++i)
        pressPanelKey(Down);
    return row >= 0 && currentRowText() == text;
}

Menu::Models::MenuStorageModel *TstMainWindow::storageModel() const
{
    return qobject_cast<Menu::Models::MenuStorageModel *>(m_scene->server()->menuProxyModel()->sourceModel());
}

QString TstMainWindow::qmlWarnings() const
{
    QStringList lines;
    for (const auto &message : m_log->messages()) {
        const bool fromQml = message.text.contains(QLatin1String("qrc:/qml/"))
            || message.text.contains(QLatin1String("unregistered datatype"));
        if (message.type != QtDebugMsg && message.type != QtInfoMsg && fromQml)
            lines << message.text;
    }
    return lines.join(QLatin1Char('\n'));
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
    skipVersionPage();
    QVERIFY(chart()->property("startup").toBool());

    m_scene->server()->systemStartup()->setIsDone(true);
    QVERIFY(m_scene->server()->systemStartup()->startupReallyDone());
    QTRY_VERIFY(chart()->property("regular").toBool());
    QTRY_VERIFY(chart()->property("info").toBool());

    QStringList logged;
    for (const auto &message : m_log->messages(QtDebugMsg, QStringLiteral("tavo.menu.qml.mainwindow")))
        logged << message.text;
    QCOMPARE(logged.filter(QStringLiteral("Event")),
        QStringList({QStringLiteral("Event startStartup"), QStringLiteral("Event showRegular")}));
    QCOMPARE(logged.filter(QStringLiteral("Page")).size(), 2);
    QVERIFY(logged.filter(QStringLiteral("Page")).constLast().endsWith(QLatin1String("qrc:/qml/pages/StatusPage.qml")));
}

// On a commissioned unit the version page leads to the regular menu; OK there opens the main
// menu, Escape goes back.
void TstMainWindow::okOpensMainAndEscapeGoesBack()
{
    m_scene->server()->systemStartup()->setIsDone(true);
    skipVersionPage();
    QTRY_VERIFY(chart()->property("info").toBool());

    pressPanelKey(Ok);
    QTRY_VERIFY(chart()->property("navigation").toBool());
    const auto *storage = qobject_cast<Menu::Models::MenuStorageModel *>(m_scene->server()->menuProxyModel()->sourceModel());
    QVERIFY(storage);
    const QVariantMap position = storage->menuPosition();
    QCOMPARE(position.value(QStringLiteral("level")).toInt(), int(Menu::Models::MenuLevel::Levels::Main));

    pressPanelKey(Escape);
    QTRY_VERIFY(chart()->property("info").toBool());
}

// A sub-menu opens on OK; Escape brings the main menu back with its entries and the row it was
// left on.
void TstMainWindow::levelOpensAndEscapeRestoresThePage()
{
    openMainMenu();
    const QStringList mainRows = rowTexts();
    QVERIFY(moveTo(QStringLiteral("Readings")));
    pressPanelKey(Ok);
    QCOMPARE(storageModel()->menuPosition().value(QStringLiteral("level")).value<Menu::Models::MenuLevel::Levels>(),
        Menu::Models::MenuLevel::Levels::Readings);
    QVERIFY(rowTexts() != mainRows);

    pressPanelKey(Escape);
    QVERIFY(chart()->property("navigation").toBool());
    QCOMPARE(storageModel()->menuPosition().value(QStringLiteral("level")).value<Menu::Models::MenuLevel::Levels>(),
        Menu::Models::MenuLevel::Levels::Main);
    QCOMPARE(currentRowText(), QStringLiteral("Readings"));
    QCOMPARE(rowTexts(), mainRows);
}

// A level shown once per temperature sensor opens the list of the sensors; the chosen one's page
// shows that sensor, and Escape goes back through the list.
void TstMainWindow::instanceListOpensTheChosenInstance()
{
    const auto count = m_scene->server()->dataStore()->rootNode()->getNode(Data::Tree::Paths::envSensors())
        ->dataPoint<Data::Tree::Int64Param>(Data::Tree::ParamClass::TempSensorCount);
    QCOMPARE(count->setContent(2), Data::Tree::DataPointError::None);
    openMainMenu();
    QVERIFY(moveTo(QStringLiteral("Readings")));
    pressPanelKey(Ok);
    QVERIFY(moveTo(QStringLiteral("Sensors")));
    pressPanelKey(Ok);
    const QStringList sensorKinds = rowTexts();
    QVERIFY(moveTo(QStringLiteral("Temperature sensor")));
    pressPanelKey(Ok);
    const QStringList sensors = rowTexts();
    QCOMPARE(sensors.size(), 2);
    pressPanelKey(Down);
    const QString second = currentRowText();
    pressPanelKey(Ok);
    QCOMPARE(storageModel()->menuPosition().value(QStringLiteral("subidx")).toInt(), 1);

    pressPanelKey(Escape);
    QCOMPARE(currentRowText(), second);
    pressPanelKey(Escape);
    QCOMPARE(currentRowText(), QStringLiteral("Temperature sensor"));
    QCOMPARE(rowTexts(), sensorKinds);
}

// The keyboard aid Ctrl+I swaps the menu's filter: only the hidden entries, then the visible again.
void TstMainWindow::ctrlIShowsTheHiddenEntries()
{
    openMainMenu();
    const QStringList visible = rowTexts();
    QTest::keyClick(window(), Qt::Key_I, Qt::ControlModifier);
    QVERIFY(m_scene->server()->menuProxyModel()->filterInverse());
    const QStringList hidden = rowTexts();
    for (const QString &text : hidden)
        QVERIFY2(!visible.contains(text), qPrintable(text));
    QTest::keyClick(window(), Qt::Key_I, Qt::ControlModifier);
    QVERIFY(!m_scene->server()->menuProxyModel()->filterInverse());
    QCOMPARE(rowTexts(), visible);
}

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
