// The operator's user interface in-process, offscreen, built as the program builds it.
#include "app/QmlScene.h"
#include "app/TavoServer.h"
#include "data/system/startup/SystemStartup.h"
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

private:
    // The panel's key bits, as the I/O controller reports them.
    enum PanelKey : quint16 { Escape = 0x04, Ok = 0x40 };

    QQuickWindow *window() const;
    QObject *chart() const;
    // Leaves the version page at once; the wizard or the regular menu follows.
    void skipVersionPage();
    // One key pressed and released on the operator panel, through the server's panel input.
    void pressPanelKey(PanelKey key);
    // Every QML warning the scene gave so far, one per line.
    QString qmlWarnings() const;

    // A fresh unit per case: what one case stores does not reach the next.
    std::unique_ptr<TestSupport::UnitFolder> m_unit;
    std::unique_ptr<TestSupport::LogCapture> m_log;
    std::unique_ptr<QmlScene> m_scene;
};

void TstMainWindow::initTestCase()
{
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

QString TstMainWindow::qmlWarnings() const
{
    QStringList lines;
    for (const auto &message : m_log->messages()) {
        if (message.type != QtDebugMsg && message.type != QtInfoMsg && message.text.contains(QLatin1String("qrc:/qml/")))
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

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
