/*
 * Drives the operator's interface from a test: prepareUnit() makes the folder, startScene() runs
 * server and window on it, and stop() takes both down and hands back the QML warnings. Input
 * becomes panel words emitted on the I/O controller's signal, while results are read from QML
 * properties of the window, its chart and the current page. The helpers that look for a row build
 * on this by pressing Up and Down and inspecting the list's current item. Nearly everything needs
 * a started scene, since the accessors dereference it unchecked.
 */
#include "UiRig.h"

#include "app/QmlScene.h"
#include "app/TavoServer.h"
#include "data/DataStore.h"
#include "data/SettingsReplacement.h"
#include "data/enum/DeviceType.h"
#include "data/enum/HeatExchanger.h"
#include "data/enum/OperatingMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "env/dev/IocOpPanel.h"
#include "env/dev/OperatorPanel.h"
#include "menu/models/tree/MenuElement.h"
#include "menu/models/tree/MenuFilterProxyModel.h"
#include "menu/models/tree/MenuStorageModel.h"
#include "startup/SystemStartup.h"
#include "support/LogCapture.h"
#include "support/UnitFolder.h"

#include <QDir>
#include <QImage>
#include <QLoggingCategory>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <memory>

namespace TestSupport {

void UiRig::prepareProcess()
{
    // As the service is told to log when the interface is looked into.
    QLoggingCategory::setFilterRules(QStringLiteral("tavo.menu.qml*.debug=true"));
    QmlScene::prepareProcess();
}

UiRig::UiRig() = default;

UiRig::~UiRig()
{
    // stop() copes with a rig that was never started or is already stopped, so a test may call it
    // earlier to get the warnings.
    stop();
}

bool UiRig::prepareUnit(std::optional<quint16> boardVariant)
{
    m_unit = std::make_unique<UnitFolder>();
    if (!m_unit->layOut() || !m_unit->copyDefaultsToWorking())
        return false;
    if (boardVariant && !m_unit->writeBoardEeprom(Data::Enum::DeviceType::TavoEc, boardVariant))
        return false;
    return QDir::setCurrent(m_unit->path());
}

bool UiRig::startScene()
{
    // Capturing begins before the scene exists, so warnings from loading the QML are kept too.
    m_log = std::make_unique<LogCapture>();
    m_scene = std::make_unique<QmlScene>();
    if (!m_scene->start() || !window())
        return false;
    // Most tests press their keys at once; the tests of the guard give it its own interval.
    setKeyGuardInterval(0);
    // As the program's start: a replacement of the settings begun in a pass before has ended.
    Data::SettingsReplacement::finish();
    return true;
}

void UiRig::setKeyGuardInterval(int milliseconds)
{
    // The singleton is the scene engine's own: set from a small object of that engine.
    QQmlComponent setter(&m_scene->engine());
    setter.setData("import QtQml 2.15\n"
                   "import Tavo 1.0\n"
                   "QtObject { function set(interval) { Config.keyGuardInterval = interval } }",
        QUrl());
    const std::unique_ptr<QObject> object(setter.create());
    QVERIFY2(object, qPrintable(setter.errorString()));
    QVERIFY(QMetaObject::invokeMethod(object.get(), "set", Q_ARG(QVariant, milliseconds)));
}

bool UiRig::guardedKeysAct() const
{
    const auto guards = currentPage()->findChildren<QObject *>(QStringLiteral("keyGuard"));
    // A page without guards counts as open, because all_of is true for an empty list.
    return std::all_of(guards.begin(), guards.end(),
        [](const QObject *guard) { return guard->property("open").toBool(); });
}

QString UiRig::stop()
{
    // The scene ends while the log still captures, so warnings given during teardown are part of
    // the result. Only then is the log read and released.
    m_scene.reset();
    const QString warnings = m_log ? qmlWarnings() : QString();
    m_log.reset();
    if (m_unit) {
        // The process leaves the unit folder before its owner is destroyed, so it does not stay in
        // a directory that is gone.
        QDir::setCurrent(QDir::tempPath());
        m_unit.reset();
    }
    return warnings;
}

TavoServer *UiRig::server() const
{
    return m_scene->server();
}

QQuickWindow *UiRig::window() const
{
    const auto roots = m_scene->engine().rootObjects();
    // No root object means the main QML did not load; startScene() turns the null into a failure.
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.constFirst());
}

QObject *UiRig::chart() const
{
    return window()->property("menuStateMachine").value<QObject *>();
}

Menu::Models::MenuStorageModel *UiRig::storageModel() const
{
    return qobject_cast<Menu::Models::MenuStorageModel *>(server()->menuProxyModel()->sourceModel());
}

void UiRig::skipVersionPage()
{
    // Shortens the page's own interval to 10 ms instead of forcing the chart on, so the chart
    // leaves the state by its usual route.
    window()->setProperty("versionPageInterval", 10);
    QTRY_VERIFY(!chart()->property("version").toBool());
}

void UiRig::sendPanelKeys(quint16 keys)
{
    Env::Dev::IocOpPanel::panel_input input;
    input.keys = keys;
    // Each word carries the current encoder count along with the keys, so a key press does not
    // look like a turn of the encoder.
    input.encoder = m_encoder;
    emit server()->ioController()->opPanel()->keyboard_inc_encoder_modified(input);
}

void UiRig::pressPanelKeys(quint16 keys)
{
    sendPanelKeys(keys);
    // A word without key bits is the release.
    sendPanelKeys(0);
}

void UiRig::holdOk(quint16 withKeys)
{
    sendPanelKeys(withKeys | Ok);
    // The panel's own one-second delay, expired at once.
    server()->operatorPanel()->onContextMenuDelay();
    sendPanelKeys(0);
}

void UiRig::turnEncoder(int steps)
{
    // The count wraps at 16 bits as an unsigned counter: from 0, one step to the left gives 65535.
    // The word that reports it carries no keys.
    m_encoder = quint16(m_encoder + steps);
    sendPanelKeys(0);
}

void UiRig::commissionDryCoolers(int coils)
{
    namespace Paths = Data::Tree::Paths;
    using Data::Tree::ParamClass;
    const auto root = server()->dataStore()->rootNode();
    auto *startup = server()->systemStartup();
    QVERIFY(startup->isMotorManagementActive());
    // The count is set first, since the loop below addresses the nodes of the individual coils. A
    // refused value ends the method here, before anything is committed.
    QCOMPARE(root->getNode(Paths::heatExchangerCoils())
                 ->dataPoint<Data::Tree::Int64Param>(ParamClass::CoilCount)
                 ->setContent(coils),
        Data::Tree::DataPointError::None);
    for (int coil = 0; coil < coils; ++coil) {
        QCOMPARE(root->getNode(Paths::heatExchangerCoilsCoil(coil))
                     ->dataPoint<Data::Tree::EnumParam>(ParamClass::HeatExchanger)
                     ->setContent(int(Data::Enum::HeatExchanger::DryCooler)),
            Data::Tree::DataPointError::None);
    }
    // The coils are committed before the fan configuration is preset and committed in turn; the
    // operating mode follows, and the done flag comes after the last commit.
    startup->commitHeatxConfig();
    startup->presetFanConfig();
    startup->commitFanConfig();
    QCOMPARE(root->getNode(Paths::motorManagementRegulation())
                 ->dataPoint<Data::Tree::EnumParam>(ParamClass::OperatingMode)
                 ->setContent(int(Data::Enum::OperatingMode::AutoInternal)),
        Data::Tree::DataPointError::None);
    startup->commitStartupConfig();
    startup->setIsDone(true);
    QVERIFY(startup->startupReallyDone());
}

void UiRig::showHome()
{
    // Set before the version page ends, so that the regular menu and not the wizard comes next.
    server()->systemStartup()->setIsDone(true);
    skipVersionPage();
    QTRY_VERIFY(chart()->property("info").toBool());
    // The class name of a QML page carries a generated suffix, so only its beginning is compared.
    QTRY_VERIFY(currentPage()
        && QString::fromLatin1(currentPage()->metaObject()->className()).startsWith(QLatin1String("MenuHome")));
    QTRY_VERIFY(currentPage()->property("ready").toBool());
    auto *messages = currentPage()->property("messages").value<QObject *>();
    if (messages && messages->property("visible").toBool())
        pressPanelKeys(Escape);
    QVERIFY(!currentPage()->property("dialogOpen").toBool());
}

void UiRig::openMainMenu()
{
    showHome();
    pressPanelKeys(Ok);
    QTRY_VERIFY(chart()->property("navigation").toBool());
}

bool UiRig::setLanguage(int language)
{
    return server()
               ->dataStore()
               ->rootNode()
               ->getNode(Data::Tree::Paths::locale())
               ->dataPoint<Data::Tree::EnumParam>(Data::Tree::ParamClass::Language)
               ->setContent(language)
        == Data::Tree::DataPointError::None;
}

bool UiRig::moveToLevel(Menu::Models::MenuLevel::Levels level)
{
    return moveToElement([level](const Menu::Models::MenuElement &element) { return element.menuLevel() == level; });
}

bool UiRig::moveToParam(int paramClass)
{
    return moveToElement([paramClass](const Menu::Models::MenuElement &element) {
        const auto dataPoint = element.dataPoint();
        // Rows without a data point, such as plain submenus, are passed over.
        return dataPoint && int(dataPoint->paramClassId()) == paramClass;
    });
}

bool UiRig::moveToDataPoint(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint)
{
    return moveToElement([&dataPoint](const Menu::Models::MenuElement &element) {
        // A null argument matches nothing; without this test it would equal the first row that has
        // no data point.
        return dataPoint && element.dataPoint() == dataPoint;
    });
}

bool UiRig::moveToElement(const std::function<bool(const Menu::Models::MenuElement &)> &found)
{
    auto *list = currentPage()->property("list").value<QObject *>();
    if (!list)
        return false;
    // Brings the list up to date with its model, so that count and current item belong to the rows
    // now shown.
    QMetaObject::invokeMethod(list, "forceLayout");
    const int count = list->property("count").toInt();
    // From any row at most count - 1 presses lead to the top, so count is enough. This relies on
    // the list stopping at its ends instead of wrapping round.
    for (int i = 0; i < count; ++i)
        pressPanelKeys(Up);
    for (int i = 0; i < count; ++i) {
        const auto *row = list->property("currentItem").value<QObject *>();
        // Without a current item the predicate gets an empty element, so it has to cope with one.
        const auto element
            = row ? row->property("element").value<Menu::Models::MenuElement>() : Menu::Models::MenuElement();
        // Tested before moving on, so the focus stays on the row found. After a search without a
        // match it is left at the bottom.
        if (found(element))
            return true;
        pressPanelKeys(Down);
    }
    return false;
}

bool UiRig::openLevels(const QList<Menu::Models::MenuLevel::Levels> &path)
{
    openMainMenu();
    for (const auto level : path) {
        if (!moveToLevel(level))
            return false;
        // The next round searches the list that this OK has opened.
        pressPanelKeys(Ok);
    }
    return true;
}

void UiRig::submitEvent(const QString &event, const QVariant &data)
{
    QMetaObject::invokeMethod(chart(), "submitEvent", Q_ARG(QString, event), Q_ARG(QVariant, data));
}

void UiRig::openEditor(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint)
{
    // The chart event takes its element under the key "buffer"; here it is built from the data
    // point alone, without a row in a menu.
    const QVariantMap data { { QStringLiteral("buffer"),
        QVariant::fromValue(Menu::Models::MenuElement(dataPoint, {})) } };
    submitEvent(QStringLiteral("showEditor"), data);
}

bool UiRig::inState(const QByteArray &state) const
{
    return chart()->property(state.constData()).toBool();
}

bool UiRig::showsPageOf(const QByteArray &state) const
{
    QByteArray file = state;
    // State "info" becomes "Info" and matches a class name starting "Info_QMLTYPE". Including the
    // suffix keeps a page called "InfoList" from matching as well. The state name must not be
    // empty.
    file[0] = QChar::toUpper(file.at(0));
    const QObject *page = currentPage();
    return page && QByteArray(page->metaObject()->className()).startsWith(file + "_QMLTYPE");
}

bool UiRig::stepOn(const QByteArray &state)
{
    if (!QTest::qWaitFor([&] { return inState(state); }) || !showsPageOf(state))
        return false;
    // Where a list follows the encoder, Right moves its selection and only OK goes on.
    const auto *list = currentPage()->property("list").value<QObject *>();
    const quint16 forward = list && list->property("followsEncoder").toBool() ? Ok : Right;
    // The limit of 40 presses ends the loop on a page that never lets go. Events are processed
    // after each press so that the chart can change state before it is asked again; otherwise a
    // further key could land on the following page.
    for (int i = 0; i < 40 && inState(state); ++i) {
        pressPanelKeys(forward);
        QCoreApplication::processEvents();
    }
    // Allows for a transition that completes only after the last press, and yields false if the
    // state stays.
    return QTest::qWaitFor([&] { return !inState(state); });
}

QImage UiRig::grabWindow() const
{
    // The grab renders the scene as it stands into the window's backing store; the offscreen
    // platform's backing store cannot hand that image back (the grab returns an empty image), but
    // its screen reads the window's backing store.
    QImage image = window()->grabWindow();
    if (image.isNull())
        image = window()->screen()->grabWindow(window()->winId()).toImage();
    return image;
}

QObject *UiRig::currentPage() const
{
    // Null while the stack has no current item, which is why showHome() and showsPageOf() test the
    // result.
    return window()->property("pageStack").value<QObject *>()->property("currentItem").value<QObject *>();
}

QString UiRig::currentRowText() const
{
    return currentRowProperty("text");
}

QString UiRig::currentRowValue() const
{
    return currentRowProperty("value");
}

QString UiRig::currentRowProperty(const char *name) const
{
    const auto *list = currentPage()->property("list").value<QObject *>();
    const auto *row = list ? list->property("currentItem").value<QObject *>() : nullptr;
    // No list, no current row and a row without that property all give an empty string.
    return row ? row->property(name).toString() : QString();
}

QStringList UiRig::rowTexts()
{
    auto *list = currentPage()->property("list").value<QObject *>();
    // The list takes a changed model only when it lays out for the next frame.
    QMetaObject::invokeMethod(list, "forceLayout");
    const int count = list->property("count").toInt();
    for (int i = 0; i < count; ++i)
        pressPanelKeys(Up);
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        // Reading comes before Down, so the first row is included; the Down after the last row has
        // nowhere to go.
        texts << currentRowText();
        pressPanelKeys(Down);
    }
    for (int i = 0; i < count; ++i)
        pressPanelKeys(Up);
    return texts;
}

bool UiRig::moveTo(const QString &text)
{
    // rowTexts() leaves the focus on the first row, so the index is the number of Down presses:
    // the third row has index 2 and takes two. A missing text gives -1 and no press at all. Of
    // rows with equal text the first is taken.
    const int row = rowTexts().indexOf(text);
    for (int i = 0; i < row; ++i)
        pressPanelKeys(Down);
    return row >= 0 && currentRowText() == text;
}

bool UiRig::enter(const QStringList &rows)
{
    for (const QString &row : rows) {
        // Each name is looked up in the list opened by the OK before it, so the order of the names
        // is the path through the menu.
        if (!moveTo(row))
            return false;
        pressPanelKeys(Ok);
    }
    return true;
}

QString UiRig::qmlWarnings() const
{
    QStringList lines;
    for (const auto &message : m_log->messages()) {
        const bool fromQml = message.text.contains(QLatin1String("qrc:/qml/"))
            || message.text.contains(QLatin1String("unregistered datatype"));
        // Debug and info messages are dropped even when they name a QML file, since
        // prepareProcess() switches on the menu pages' debug log. A warning that mentions neither
        // a QML file nor an unregistered datatype is not counted.
        if (message.type != QtDebugMsg && message.type != QtInfoMsg && fromQml)
            lines << message.text;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace TestSupport
