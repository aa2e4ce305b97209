// The operator's user interface in-process, offscreen, built as the program builds it.
#include "app/QmlScene.h"
#include "app/TavoServer.h"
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

private:
    QQuickWindow *window() const;
    // Every QML warning the scene gave so far, one per line.
    QString qmlWarnings() const;

    TestSupport::UnitFolder m_unit;
    std::unique_ptr<TestSupport::LogCapture> m_log;
    std::unique_ptr<QmlScene> m_scene;
};

void TstMainWindow::initTestCase()
{
    QVERIFY(m_unit.layOut());
    QVERIFY(m_unit.copyDefaultsToWorking());
    QVERIFY(QDir::setCurrent(m_unit.path()));
    QmlScene::prepareProcess();
}

void TstMainWindow::init()
{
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
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

QQuickWindow *TstMainWindow::window() const
{
    const auto roots = m_scene->engine().rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.constFirst());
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

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
