// The home screen and its dialogs in the real scene, offscreen, worked with the panel's keys: the
// carousel, the messages window, expert mode, password recovery, the shutdown question and the
// header symbol.
#include "UiRig.h"

#include "app/TavoServer.h"
#include "data/DataStore.h"
#include "data/enum/EcFanErrorState.h"
#include "data/enum/Language.h"
#include "data/enum/PasswordProtectionSecurityLevel.h"
#include "data/enum/SystemVariant.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "dbus/SystemBus.h"
#include "dbus/Systemd.h"
#include "menu/ConfigObserver.h"
#include "menu/SecurityManager.h"
#include "menu/models/home/HomeMenuManager.h"
#include "menu/models/home/HomeMenuPage.h"
#include "menu/models/messages/SystemMessagesManager.h"
#include "menu/models/tree/MenuStorageModel.h"
#include "startup/SystemStartup.h"
#include "support/DBusFake.h"
#include "support/EventLoopWait.h"
#include "support/LogCapture.h"
#include "support/PrivateSystemBus.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using TestSupport::UiRig;

class TstHomeScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void carouselStepsThroughTheHomePages();
    void padServiceFlagsBlink();
    void homeKeyTogglesTheHold();
    void alarmOpensTheMessagesWindow();
    void shiftMenuOpensTheMessagesWindow();
    void lastPageKeepsItsButtonsAsMessagesComeAndGo();
    void messagesComeAndGoWhileTheWindowWaits();
    void fanListIsCutBetweenNames_data();
    void fanListIsCutBetweenNames();
    void altMenuSwitchesExpertMode();
    void homeKeyLeadsHomeFromTheMenu();
    void ctrlMenuEnablesRecoverySilently();
    void menuAsksForShutdown_data();
    void menuAsksForShutdown();
    void powerOffThatFailsAsksAgain_data();
    void powerOffThatFailsAsksAgain();
    void powerOffQuestionTakesOnlyALateKey();
    void headerAlternatesWithTheProtectionSymbol();

private:
    // With motor management, on a board that has it, the fans' configuration is in the menu.
    void startUnit(bool motorManagement);
    QObject *home() const { return m_ui->currentPage(); }
    QObject *homeChild(const char *name) const { return home()->property(name).value<QObject *>(); }
    // The rows of the fans' configuration, reached from the home screen; back home afterwards.
    QStringList fanConfigurationRows();
    QQuickItem *titleSymbolImage() const;
    QString subtitle() const;
    Menu::Models::SystemMessagesManager *messagesManager() const
    {
        return m_ui->storageModel()->systemMessagesManager();
    }
    void setAlarm(bool active) { setMessageFlag(Data::Tree::ParamClass::AllFansVitalAlarmActive, active); }
    void setMessageFlag(Data::Tree::ParamClass::Id flag, bool active);
    // The page the messages window's list shows whole; -1 between two.
    int shownMessagePage(QObject *window) const;

    std::unique_ptr<TestSupport::PrivateSystemBus> m_bus;
    std::unique_ptr<TestSupport::DBusFake> m_login1;
    std::unique_ptr<UiRig> m_ui;
};

void TstHomeScreen::initTestCase()
{
    UiRig::prepareProcess();
    // The shutdown question reaches login1: a fake one on a bus of the test's own.
    m_bus = std::make_unique<TestSupport::PrivateSystemBus>();
    QVERIFY(m_bus->start());
    DBus::SystemBus::setAddress(m_bus->address());
    m_login1 = std::make_unique<TestSupport::DBusFake>(*m_bus, QStringLiteral("login1_fake.py"),
        QStringLiteral("org.freedesktop.login1"));
    QVERIFY(m_login1->start());
}

void TstHomeScreen::init()
{
    QVERIFY(m_login1->clearCalls());
    m_ui = std::make_unique<UiRig>();
}

void TstHomeScreen::cleanup()
{
    const QString warnings = m_ui->stop();
    m_ui.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

void TstHomeScreen::startUnit(bool motorManagement)
{
    QVERIFY(motorManagement ? m_ui->start(quint16(Data::Enum::SystemVariant::Id::PellXx1)) : m_ui->start());
}

QStringList TstHomeScreen::fanConfigurationRows()
{
    m_ui->pressPanelKeys(UiRig::Ok);
    for (const char *level : { "Service", "Heat exchanger configuration", "Fan configuration" }) {
        if (!m_ui->moveTo(QString::fromLatin1(level)))
            return { QStringLiteral("no row ") + QString::fromLatin1(level) };
        m_ui->pressPanelKeys(UiRig::Ok);
    }
    const QStringList rows = m_ui->rowTexts();
    for (int i = 0; i < 4; ++i)
        m_ui->pressPanelKeys(UiRig::Escape);
    return m_ui->chart()->property("info").toBool() ? rows : QStringList();
}

QQuickItem *TstHomeScreen::titleSymbolImage() const
{
    const auto images = m_ui->window()->findChildren<QQuickItem *>();
    for (QQuickItem *item : images) {
        if (item->inherits("QQuickImage") && !item->inherits("QQuickAnimatedImage")
            && item->property("source").toUrl().path().startsWith(QLatin1String("/images/")))
            return item;
    }
    return nullptr;
}

QString TstHomeScreen::subtitle() const
{
    const auto *page = home()->property("homePage").value<QObject *>();
    return page ? page->property("subtitle").toString() : QString();
}

void TstHomeScreen::setMessageFlag(Data::Tree::ParamClass::Id flagClass, bool active)
{
    const auto flag = m_ui->server()
                          ->dataStore()
                          ->rootNode()
                          ->getNode(Data::Tree::Paths::motorManagementFeaturesDiagnosis())
                          ->dataPoint<Data::Tree::BoolProcessData>(flagClass);
    QCOMPARE(flag->setContent(active), Data::Tree::DataPointError::None);
}

int TstHomeScreen::shownMessagePage(QObject *window) const
{
    // The frame the operator sees: the grab lays the list out as the display shows it.
    static_cast<void>(m_ui->grabWindow());
    auto *list = window->property("list").value<QQuickItem *>();
    const auto rowAt = [list](qreal x) {
        int row = -1;
        QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row),
            Q_ARG(qreal, list->property("contentX").toReal() + x), Q_ARG(qreal, 1));
        return row;
    };
    // Half of one page and half of another is no page.
    const int left = rowAt(1);
    return left == rowAt(list->width() - 1) ? left : -1;
}

// The coils' (and fan groups') pages in carousel order; Right and Left step without wrapping and
// hold the carousel, whose own step clears the hold and wraps. Each return to the home screen
// starts at the first page. The list shows the current page's level.
void TstHomeScreen::carouselStepsThroughTheHomePages()
{
    startUnit(true);
    const auto coils = m_ui->server()
                           ->dataStore()
                           ->rootNode()
                           ->getNode(Data::Tree::Paths::heatExchangerCoils())
                           ->dataPoint<Data::Tree::Int64Param>(Data::Tree::ParamClass::CoilCount);
    QCOMPARE(coils->setContent(3), Data::Tree::DataPointError::None);
    m_ui->showHome();
    const auto *config = m_ui->storageModel()->configObserver();
    QVERIFY(config->isMotorManagementActive());
    QVERIFY(!config->isAutomaticPurgeEnabled());
    QStringList expected
        = { QStringLiteral("Coil 1 of 3"), QStringLiteral("Coil 2 of 3"), QStringLiteral("Coil 3 of 3") };
    for (int group = 1; group <= config->fanGroupCount(); ++group)
        expected << QStringLiteral("Fan group %1 of %2").arg(group).arg(config->fanGroupCount());
    QVERIFY(expected.size() >= 3);

    auto *manager = m_ui->storageModel()->homeMenuManager();
    auto *carousel = homeChild("carousel");
    QStringList shown = { subtitle() };
    for (int i = 1; i < expected.size() + 1; ++i) {
        m_ui->pressPanelKeys(UiRig::Right);
        shown << subtitle();
    }
    // No wrap at the end when stepped by hand.
    QCOMPARE(shown, expected + QStringList({ expected.constLast() }));
    QVERIFY(home()->property("hold").toBool());
    QCOMPARE(carousel->property("interval").toInt(), 900000);
    const QVariantMap position = m_ui->storageModel()->menuPosition();
    QCOMPARE(position.value(QStringLiteral("level")).toInt(), int(manager->homeMenuPage()->menuLevel()));
    QVERIFY(home()->property("informationAvailable").toBool());

    m_ui->pressPanelKeys(UiRig::Left);
    QCOMPARE(subtitle(), expected.at(expected.size() - 2));
    m_ui->turnEncoder(1);
    QCOMPARE(subtitle(), expected.constLast());

    // The carousel's own step, its period run out at once: the hold ends and the end wraps.
    QMetaObject::invokeMethod(carousel, "triggered");
    QVERIFY(!home()->property("hold").toBool());
    QCOMPARE(carousel->property("interval").toInt(), 4000);
    QCOMPARE(subtitle(), expected.constFirst());
    QMetaObject::invokeMethod(carousel, "triggered");
    QCOMPARE(subtitle(), expected.at(1));

    m_ui->pressPanelKeys(UiRig::Ok);
    QTRY_VERIFY(m_ui->chart()->property("navigation").toBool());
    m_ui->pressPanelKeys(UiRig::Escape);
    QTRY_VERIFY(m_ui->chart()->property("info").toBool());
    QCOMPARE(subtitle(), expected.constFirst());
}

// An alarm opens the window on the home screen: its message, then the closing page. "Close
// window" keeps it closed until the confirmation period ends; then it opens again. When no
// message is active any more, the window closes.
void TstHomeScreen::alarmOpensTheMessagesWindow()
{
    startUnit(false);
    m_ui->showHome();
    auto *window = homeChild("messages");
    QVERIFY(!window->property("visible").toBool());
    QCOMPARE(messagesManager()->activeMessageCount(), 0);
    setAlarm(true);
    QCOMPARE(messagesManager()->activeMessageCount(), 1);
    QVERIFY(window->property("visible").toBool());
    // The list takes the new row when it lays out for the next frame.
    QTRY_COMPARE(window->property("headerText").toString(), QStringLiteral("Alarm 1/1"));
    QVERIFY(!home()->property("carousel").value<QObject *>()->property("running").toBool());
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(window->property("detail").toBool());
    m_ui->pressPanelKeys(UiRig::Right);
    QVERIFY(!window->property("detail").toBool());
    QCOMPARE(window->property("headerText").toString(), QStringLiteral("End"));
    QVERIFY(window->property("onFinalPage").toBool());
    QVERIFY(messagesManager()->interactionActive());
    // The end of the interaction period, run out at once, brings the first message back.
    QVERIFY(QMetaObject::invokeMethod(messagesManager(), "onInteractionTimerExpired"));
    QCOMPARE(window->property("headerText").toString(), QStringLiteral("Alarm 1/1"));
    m_ui->pressPanelKeys(UiRig::Right);
    QVERIFY(window->property("onFinalPage").toBool());

    // Right: "Open events", then "Close window"; OK closes.
    m_ui->pressPanelKeys(UiRig::Right);
    QCOMPARE(window->property("finalFocus").toInt(), 1);
    m_ui->pressPanelKeys(UiRig::Right);
    QCOMPARE(window->property("finalFocus").toInt(), 2);
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(!window->property("visible").toBool());
    QVERIFY(messagesManager()->confirmationActive());
    QVERIFY(messagesManager()->debounceActive());
    QCOMPARE(window->property("headerText").toString(), QStringLiteral("Alarm 1/1"));

    // The periods' timers, run out at once: the debounce alone opens nothing.
    QVERIFY(QMetaObject::invokeMethod(messagesManager(), "onDebounceTimerExpired"));
    QVERIFY(!window->property("visible").toBool());
    QVERIFY(QMetaObject::invokeMethod(messagesManager(), "onConfirmationTimerExpired"));
    QVERIFY(window->property("visible").toBool());

    setAlarm(false);
    QTRY_VERIFY(!window->property("visible").toBool());
    QVERIFY(m_ui->chart()->property("info").toBool());
}

// Shift+Menu, a keyboard aid the panel cannot send, opens the window whenever asked; Escape and
// Home close it. On the closing page OK moves to "Open events", whose OK opens the event log.
void TstHomeScreen::shiftMenuOpensTheMessagesWindow()
{
    startUnit(false);
    m_ui->showHome();
    auto *window = homeChild("messages");
    QTest::keyClick(m_ui->window(), Qt::Key_Menu, Qt::ShiftModifier);
    QVERIFY(window->property("visible").toBool());
    QCOMPARE(window->property("headerText").toString(), QStringLiteral("End"));
    m_ui->pressPanelKeys(UiRig::Escape);
    QVERIFY(!window->property("visible").toBool());
    QTest::keyClick(m_ui->window(), Qt::Key_Menu, Qt::ShiftModifier);
    m_ui->pressPanelKeys(UiRig::Home);
    QVERIFY(!window->property("visible").toBool());
    QVERIFY(!home()->property("hold").toBool());

    QTest::keyClick(m_ui->window(), Qt::Key_Menu, Qt::ShiftModifier);
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(window->property("finalFocus").toInt(), 1);
    m_ui->pressPanelKeys(UiRig::Ok);
    QTRY_VERIFY(m_ui->chart()->property("navigation").toBool());
    QTRY_VERIFY(
        QString::fromLatin1(m_ui->currentPage()->metaObject()->className()).startsWith(QLatin1String("MenuEvents")));
    QVERIFY(messagesManager()->debounceActive());
    m_ui->pressPanelKeys(UiRig::Escape);
    QCOMPARE(m_ui->currentRowText(), QStringLiteral("Events"));
}

// The closing page stays the page shown while messages come before it and go: its buttons stay
// in view, the encoder frames them, and OK does what the framed button says.
void TstHomeScreen::lastPageKeepsItsButtonsAsMessagesComeAndGo()
{
    startUnit(false);
    m_ui->showHome();
    auto *window = homeChild("messages");
    auto *list = window->property("list").value<QObject *>();
    setAlarm(true);
    QTRY_COMPARE(window->property("headerText").toString(), QStringLiteral("Alarm 1/1"));
    m_ui->turnEncoder(1);
    QVERIFY(window->property("onFinalPage").toBool());

    setMessageFlag(Data::Tree::ParamClass::OneSensorAlarmActive, true);
    QTRY_COMPARE(list->property("count").toInt(), 3);
    QCOMPARE(window->property("headerText").toString(), QStringLiteral("End"));
    QCOMPARE(shownMessagePage(window), 2);
    m_ui->turnEncoder(1);
    QCOMPARE(window->property("headerText").toString(), QStringLiteral("End"));
    QCOMPARE(window->property("finalFocus").toInt(), 1);
    QCOMPARE(shownMessagePage(window), 2);

    setAlarm(false);
    QTRY_COMPARE(list->property("count").toInt(), 2);
    QVERIFY(window->property("onFinalPage").toBool());
    QCOMPARE(shownMessagePage(window), 1);
    // Left leaves the buttons for the last message, Right comes back to "Open events".
    m_ui->turnEncoder(-1);
    m_ui->turnEncoder(-1);
    QCOMPARE(window->property("headerText").toString(), QStringLiteral("Warning 1/1"));
    QCOMPARE(shownMessagePage(window), 0);
    m_ui->turnEncoder(1);
    m_ui->turnEncoder(1);
    QCOMPARE(window->property("finalFocus").toInt(), 1);
    QCOMPARE(shownMessagePage(window), 1);
    m_ui->pressPanelKeys(UiRig::Ok);
    QTRY_VERIFY(
        QString::fromLatin1(m_ui->currentPage()->metaObject()->className()).startsWith(QLatin1String("MenuEvents")));
}

// Messages that come and go while the closed window waits out its debounce behind the menu: the
// row of a message that has gone reads nothing undefined, and the window opens on the first one.
void TstHomeScreen::messagesComeAndGoWhileTheWindowWaits()
{
    using Data::Tree::ParamClass;
    startUnit(false);
    m_ui->showHome();
    setMessageFlag(ParamClass::OneFanVitalAlarmActive, true);
    QTRY_VERIFY(homeChild("messages")->property("visible").toBool());
    m_ui->pressPanelKeys(UiRig::Escape);
    m_ui->pressPanelKeys(UiRig::Ok);
    setMessageFlag(ParamClass::OneCirculationPumpWarningActive, true);
    setMessageFlag(ParamClass::OneSensorAlarmActive, true);
    m_ui->pressPanelKeys(UiRig::Escape);
    auto *window = homeChild("messages");
    auto *list = window->property("list").value<QObject *>();
    QVERIFY(!window->property("visible").toBool());
    setMessageFlag(ParamClass::OneCirculationPumpMonitorWarningActive, true);
    setMessageFlag(ParamClass::OneSensorAlarmActive, false);
    static_cast<void>(m_ui->grabWindow());
    QCOMPARE(list->property("count").toInt(), 4);

    QVERIFY(QMetaObject::invokeMethod(messagesManager(), "onDebounceTimerExpired"));
    QTRY_VERIFY(window->property("visible").toBool());
    QCOMPARE(window->property("headerText").toString(), QStringLiteral("Alarm 1/1"));
}

void TstHomeScreen::fanListIsCutBetweenNames_data()
{
    QTest::addColumn<int>("language");
    // The fans that fail, numbered from 1, of as many fitted as the last.
    QTest::addColumn<int>("firstFailed");
    QTest::addColumn<int>("lastFailed");
    QTest::addColumn<QString>("shown");
    // Cut inside the fourth name, the list read "…, Ventilador 9, Ventilador 1…": a fan that runs.
    QTest::newRow("Portuguese, fans 7 to 12")
        << int(Data::Enum::Language::Portuguese) << 7 << 12
        << QStringLiteral("Falha de ventilador: Ventilador 7, Ventilador 8, Ventilador 9, …");
    // Laid out word by word, the first line ended in "Ventilator" and the second began with "8".
    QTest::newRow("German, fans 7 to 12")
        << int(Data::Enum::Language::German) << 7 << 12
        << QStringLiteral("Ventilatorausfall: Ventilator 7,\nVentilator 8, Ventilator 9, …");
    QTest::newRow("English, fans 1 to 3 fit whole")
        << int(Data::Enum::Language::English) << 1 << 3 << QStringLiteral("Fan failure: Fan 1, Fan 2, Fan 3");
}

// The messages window's fan failure in its two lines: a list of fans too long for them ends
// after the last whole name, never inside one, and its second line begins with a whole name; a
// list that fits shows whole. The details keep every name.
void TstHomeScreen::fanListIsCutBetweenNames()
{
    using Data::Tree::ParamClass;
    QFETCH(int, language);
    QFETCH(int, firstFailed);
    QFETCH(int, lastFailed);
    QFETCH(QString, shown);
    startUnit(false);
    QVERIFY(m_ui->setLanguage(language));
    const auto root = m_ui->server()->dataStore()->rootNode();
    QCOMPARE(root->getNode(Data::Tree::Paths::heatExchangerFans())
                 ->dataPoint<Data::Tree::Int64Param>(ParamClass::FanCount)
                 ->setContent(lastFailed),
        Data::Tree::DataPointError::None);
    for (int fan = 1; fan <= lastFailed; ++fan)
        QCOMPARE(root->getNode(Data::Tree::Paths::envActuatorsEcFan(fan - 1))
                     ->dataPoint<Data::Tree::EnumProcessData>(ParamClass::EcFanErrorState)
                     ->setContent(int(fan < firstFailed ? Data::Enum::EcFanErrorState::NoError
                                                        : Data::Enum::EcFanErrorState::ConnectionError)),
            Data::Tree::DataPointError::None);
    m_ui->showHome();
    setMessageFlag(ParamClass::OneFanVitalAlarmActive, true);
    auto *window = homeChild("messages");
    QTRY_VERIFY(window->property("visible").toBool());
    QTRY_VERIFY(!window->property("messageText").toString().isEmpty());
    auto *message = window->property("list").value<QObject *>()->property("currentItem").value<QObject *>();
    auto *summary = message->findChild<QObject *>(QStringLiteral("summary"));
    QVERIFY(summary);
    QCOMPARE(summary->property("text").toString(), shown);
    QVERIFY(!summary->property("truncated").toBool());
    QVERIFY(window->property("messageText").toString().endsWith(QStringLiteral(" %1").arg(lastFailed)));
}

// On the pad's service page the service flags show as the blinking triangle, not as a value.
void TstHomeScreen::padServiceFlagsBlink()
{
    // The pad comes with a rail device the rig does not lay out: made available as its board would.
    startUnit(false);
    const auto pad = m_ui->server()->dataStore()->rootNode()->getNode(Data::Tree::Paths::hydroPad());
    QCOMPARE(pad->dataPoint<Data::Tree::BoolProcessData>(Data::Tree::ParamClass::HydroPadAvail)->setContent(true),
        Data::Tree::DataPointError::None);
    QCOMPARE(pad->dataPoint<Data::Tree::BoolParam>(Data::Tree::ParamClass::HydroPadOn)->setContent(true),
        Data::Tree::DataPointError::None);
    QVERIFY(m_ui->storageModel()->configObserver()->isHydroPadActive());
    const auto monitor = m_ui->server()->dataStore()->rootNode()->getNode(
        Data::Tree::Paths::hydroPadFeaturesDiagnosisPadServiceMonitorPadServiceMonitorWetting());
    for (const auto flag : { Data::Tree::ParamClass::PadServiceMonitorWettingPreWarnActive,
             Data::Tree::ParamClass::PadServiceMonitorWettingWarnActive }) {
        QCOMPARE(monitor->dataPoint<Data::Tree::BoolProcessData>(flag)->setContent(true),
            Data::Tree::DataPointError::None);
    }
    m_ui->showHome();
    for (int i = 0; i < 10 && subtitle() != QLatin1String("Service interval"); ++i)
        m_ui->pressPanelKeys(UiRig::Right);
    QCOMPARE(subtitle(), QStringLiteral("Service interval"));

    auto *list = homeChild("list");
    QMetaObject::invokeMethod(list, "forceLayout");
    int flags = 0;
    // The rows are the visual children of the list's content item.
    const auto items = list->property("contentItem").value<QQuickItem *>()->childItems();
    for (QQuickItem *item : items) {
        if (!item->property("padServiceFlag").toBool())
            continue;
        ++flags;
        QCOMPARE(item->property("value").toString(), QString());
        QQuickItem *triangle = nullptr;
        for (QQuickItem *child : item->childItems()) {
            if (child->inherits("QQuickAnimatedImage"))
                triangle = child;
        }
        QVERIFY(triangle);
        QTRY_COMPARE(triangle->property("status").toInt(), 1);
        QCOMPARE(triangle->property("frameCount").toInt(), 2);
        QVERIFY(triangle->property("playing").toBool());
    }
    QCOMPARE(flags, 2);
}

// Home released on its own toggles the hold, which stretches the carousel's period; the Home of
// the OK-hold combination does not.
void TstHomeScreen::homeKeyTogglesTheHold()
{
    startUnit(false);
    m_ui->showHome();
    auto *carousel = homeChild("carousel");
    QVERIFY(!home()->property("hold").toBool());
    QCOMPARE(carousel->property("interval").toInt(), 4000);
    QVERIFY(carousel->property("running").toBool());

    m_ui->pressPanelKeys(UiRig::Home);
    QVERIFY(home()->property("hold").toBool());
    QCOMPARE(carousel->property("interval").toInt(), 900000);
    m_ui->pressPanelKeys(UiRig::Home);
    QVERIFY(!home()->property("hold").toBool());

    m_ui->holdOk(UiRig::Home);
    QVERIFY(homeChild("expertDialog")->property("visible").toBool());
    QVERIFY(!home()->property("hold").toBool());
    // An open dialog stops the carousel.
    QVERIFY(!carousel->property("running").toBool());
}

// Alt+Menu opens the expert-mode dialog; "Switch on" shows the countdown and brings the expert
// rows into the menu; the dialog stays until closed.
void TstHomeScreen::altMenuSwitchesExpertMode()
{
    startUnit(true);
    m_ui->showHome();
    const QStringList plainRows = fanConfigurationRows();
    QVERIFY2(!plainRows.isEmpty() && !plainRows.constFirst().startsWith(QLatin1String("no row")),
        qPrintable(plainRows.join(QLatin1Char(','))));

    m_ui->holdOk(UiRig::Home);
    auto *dialog = homeChild("expertDialog");
    QVERIFY(dialog->property("visible").toBool());
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Expert mode"));
    QCOMPARE(dialog->property("text").toString(), QStringLiteral("Expert mode inactive."));
    QCOMPARE(dialog->property("buttons").toStringList(),
        QStringList({ QStringLiteral("Switch on"), QStringLiteral("Close") }));

    m_ui->pressPanelKeys(UiRig::Ok);
    auto *expertMode = m_ui->server()->securityManager()->expertMode();
    QVERIFY(expertMode->active());
    QVERIFY(dialog->property("visible").toBool());
    const QString remaining = dialog->property("text").toString();
    // Minutes and seconds, each with its unit.
    QVERIFY2(QRegularExpression(QStringLiteral("\\AExpert mode remaining time: 1\\d min [0-5]\\d s\\z"))
                 .match(remaining)
                 .hasMatch(),
        qPrintable(remaining));
    QCOMPARE(dialog->property("buttons").toStringList().constFirst(), QStringLiteral("Switch off"));
    // Switched on, the dialog frames "Close": a second OK closes it and keeps the mode.
    QCOMPARE(dialog->property("currentButton").toInt(), 1);
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(!dialog->property("visible").toBool());
    QVERIFY(expertMode->active());

    const QStringList expertRows = fanConfigurationRows();
    QVERIFY2(expertRows.size() > plainRows.size(), qPrintable(expertRows.join(QLatin1Char(','))));
    for (const QString &row : plainRows)
        QVERIFY2(expertRows.contains(row), qPrintable(row));

    // While the mode runs the dialog opens on "Close", so that an OK by mistake keeps it; Left
    // and OK on "Switch off" end it, Escape closes the dialog as well. The home page is a new one.
    m_ui->holdOk(UiRig::Home);
    dialog = homeChild("expertDialog");
    QCOMPARE(dialog->property("currentButton").toInt(), 1);
    m_ui->pressPanelKeys(UiRig::Left);
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(!expertMode->active());
    QCOMPARE(dialog->property("text").toString(), QStringLiteral("Expert mode inactive."));
    m_ui->pressPanelKeys(UiRig::Escape);
    QVERIFY(!dialog->property("visible").toBool());
    QCOMPARE(fanConfigurationRows(), plainRows);
}

// Home on a page of the menu, a list deep in it or an editor, leads to the home screen.
void TstHomeScreen::homeKeyLeadsHomeFromTheMenu()
{
    startUnit(true);
    m_ui->showHome();
    for (const bool editor : { false, true }) {
        m_ui->pressPanelKeys(UiRig::Ok);
        for (const char *level : { "Service", "Heat exchanger configuration", "Fan configuration" }) {
            QVERIFY2(m_ui->moveTo(QString::fromLatin1(level)), level);
            m_ui->pressPanelKeys(UiRig::Ok);
        }
        QVERIFY(m_ui->showsPageOf("menuListPage"));
        if (editor) {
            QVERIFY(m_ui->moveToParam(Data::Tree::ParamClass::FanCount));
            m_ui->pressPanelKeys(UiRig::Ok);
            QVERIFY(m_ui->showsPageOf("numberEditor"));
        }
        m_ui->pressPanelKeys(UiRig::Home);
        QVERIFY2(m_ui->showsPageOf("menuHome"), editor ? "from the editor" : "from the list");
        QVERIFY(m_ui->chart()->property("info").toBool());
    }
}

// Escape held with OK opens the recovery window and shows nothing.
void TstHomeScreen::ctrlMenuEnablesRecoverySilently()
{
    startUnit(false);
    m_ui->showHome();
    auto *protection = m_ui->server()->securityManager()->passwordProtection();
    QVERIFY(!protection->recoveryEnabled());
    m_ui->holdOk(UiRig::Escape);
    QVERIFY(protection->recoveryEnabled());
    QVERIFY(!home()->property("dialogOpen").toBool());
    QVERIFY(m_ui->chart()->property("info").toBool());
}

void TstHomeScreen::menuAsksForShutdown_data()
{
    QTest::addColumn<quint16>("answer");
    QTest::addColumn<bool>("powerOff");
    QTest::newRow("OK on No") << quint16(UiRig::Ok) << false;
    QTest::newRow("Escape") << quint16(UiRig::Escape) << false;
    QTest::newRow("Yes") << quint16(UiRig::Left) << true;
}

// The Menu key alone asks whether to power off, Yes on the left as in every question and No chosen;
// only Yes sends the request, once.
void TstHomeScreen::menuAsksForShutdown()
{
    startUnit(false);
    QFETCH(quint16, answer);
    QFETCH(bool, powerOff);
    m_ui->showHome();
    m_ui->holdOk();
    auto *dialog = homeChild("shutdownDialog");
    QVERIFY(dialog->property("visible").toBool());
    QCOMPARE(dialog->property("text").toString(), QStringLiteral("Power off the system?"));
    QCOMPARE(dialog->property("buttons").toStringList(), QStringList({ QStringLiteral("Yes"), QStringLiteral("No") }));
    QCOMPARE(dialog->property("currentButton").toInt(), 1);

    m_ui->pressPanelKeys(answer);
    if (powerOff) {
        m_ui->pressPanelKeys(UiRig::Ok);
        QCOMPARE(dialog->property("text").toString(), QStringLiteral("Please wait..."));
        m_ui->pressPanelKeys(UiRig::Ok);
        QVERIFY(TestSupport::EventLoopWait::runUntil([this]() { return !m_login1->calls().isEmpty(); }, 5000));
        TestSupport::EventLoopWait::runFor(100);
        const QVariantList calls = m_login1->calls();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.constFirst().toMap().value(QStringLiteral("member")).toString(), QStringLiteral("PowerOff"));
        QCOMPARE(calls.constFirst().toMap().value(QStringLiteral("args")).toList(), QVariantList { false });
    } else {
        QVERIFY(!dialog->property("visible").toBool());
        TestSupport::EventLoopWait::runFor(100);
        QVERIFY(m_login1->calls().isEmpty());
    }
    QVERIFY(m_ui->chart()->property("info").toBool());
}

void TstHomeScreen::powerOffThatFailsAsksAgain_data()
{
    // What the login1 stand-in does with the first request: a control call, or none to take it.
    QTest::addColumn<QString>("login1Control");
    QTest::addColumn<QString>("question");
    QTest::newRow("refused by login1") << QStringLiteral("FailNext") << QStringLiteral("Power off refused. Try again?");
    QTest::newRow("no answer from login1")
        << QStringLiteral("LeaveNextUnanswered") << QStringLiteral("The power-off service did not answer. Try again?");
    QTest::newRow("taken, the unit stays up")
        << QString() << QStringLiteral("The system did not power off. Try again?");
}

// A power-off that login1 refuses, does not answer, or takes while the unit stays up past the
// answer time, does not leave the dialog waiting: it asks again, says which and chooses No; Yes
// sends the request once more. Closed, the dialog asks afresh the next time.
void TstHomeScreen::powerOffThatFailsAsksAgain()
{
    QFETCH(QString, login1Control);
    QFETCH(QString, question);
    startUnit(false);
    if (!login1Control.isEmpty())
        QVERIFY(m_login1->control(login1Control, { QStringLiteral("PowerOff") }).type() != QDBusMessage::ErrorMessage);
    // Short where the request goes unanswered, so that it fails well within the wait.
    if (login1Control == QLatin1String("LeaveNextUnanswered"))
        m_ui->server()->systemd()->setReplyTimeout(300);
    m_ui->showHome();
    m_ui->holdOk();
    auto *dialog = homeChild("shutdownDialog");
    // A failure is said when it comes, not after the answer time.
    QCOMPARE(dialog->property("answerTimeout").toInt(), 60000);
    if (login1Control.isEmpty())
        dialog->setProperty("answerTimeout", 50);
    m_ui->pressPanelKeys(UiRig::Left);
    m_ui->pressPanelKeys(UiRig::Ok);
    QTRY_COMPARE(dialog->property("text").toString(), question);
    QCOMPARE(dialog->property("buttons").toStringList(), QStringList({ QStringLiteral("Yes"), QStringLiteral("No") }));
    QCOMPARE(dialog->property("currentButton").toInt(), 1);
    QCOMPARE(m_login1->calls(QStringLiteral("PowerOff")).size(), 1);

    m_ui->pressPanelKeys(UiRig::Left);
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(dialog->property("text").toString(), QStringLiteral("Please wait..."));
    QTRY_COMPARE(m_login1->calls(QStringLiteral("PowerOff")).size(), 2);
    m_ui->pressPanelKeys(UiRig::Escape);
    QVERIFY(!dialog->property("visible").toBool());
    m_ui->holdOk();
    QCOMPARE(dialog->property("text").toString(), QStringLiteral("Power off the system?"));
    QCOMPARE(dialog->property("currentButton").toInt(), 1);
}

// The power-off question, and the question again after login1 refused, takes OK only half a
// second after it showed: Yes at once is dropped and the question stays; Yes later sends the
// request.
void TstHomeScreen::powerOffQuestionTakesOnlyALateKey()
{
    startUnit(false);
    QVERIFY(m_login1->control(QStringLiteral("FailNext"), { QStringLiteral("PowerOff") }).type()
        != QDBusMessage::ErrorMessage);
    m_ui->setKeyGuardInterval(500);
    m_ui->showHome();
    m_ui->holdOk();
    auto *dialog = homeChild("shutdownDialog");
    const QString tooEarly = QStringLiteral("Too early for the power-off question, ignored: OK");
    for (const QString &question :
        { QStringLiteral("Power off the system?"), QStringLiteral("Power off refused. Try again?") }) {
        QTRY_COMPARE(dialog->property("text").toString(), question);
        const int dropped = m_ui->log().count(tooEarly);
        m_ui->pressPanelKeys(UiRig::Left);
        m_ui->pressPanelKeys(UiRig::Ok);
        QVERIFY(dialog->property("visible").toBool());
        QCOMPARE(dialog->property("text").toString(), question);
        QCOMPARE(m_ui->log().count(tooEarly), dropped + 1);
        QTRY_VERIFY(m_ui->guardedKeysAct());
        m_ui->pressPanelKeys(UiRig::Ok);
        QCOMPARE(dialog->property("text").toString(), QStringLiteral("Please wait..."));
    }
    QTRY_COMPARE(m_login1->calls(QStringLiteral("PowerOff")).size(), 2);
}

// With a protection level the header shows the home symbol, then the lock for a second; without
// one only the home symbol. The symbols load from the images of the bundle.
void TstHomeScreen::headerAlternatesWithTheProtectionSymbol()
{
    startUnit(false);
    m_ui->showHome();
    auto *symbolTimer = home()->findChild<QObject *>(QStringLiteral("symbolTimer"));
    QVERIFY(symbolTimer);
    QVERIFY(!symbolTimer->property("running").toBool());
    QQuickItem *image = titleSymbolImage();
    QVERIFY(image);
    QCOMPARE(image->property("source").toUrl(), QUrl(QStringLiteral("qrc:/images/Home.png")));

    // With a password, so that the lock engages.
    const auto node = m_ui->server()->dataStore()->rootNode()->getNode(Data::Tree::Paths::systemPasswordProtection());
    QCOMPARE(
        node->dataPoint<Data::Tree::Int64Param>(Data::Tree::ParamClass::PasswordProtectionPassword)->setContent(1234),
        Data::Tree::DataPointError::None);
    const auto level = node->dataPoint<Data::Tree::EnumParam>(Data::Tree::ParamClass::PasswordProtectionSecurityLevel);
    QCOMPARE(level->setContent(int(Data::Enum::PasswordProtectionSecurityLevel::Id::High)),
        Data::Tree::DataPointError::None);
    QVERIFY(symbolTimer->property("running").toBool());
    QCOMPARE(symbolTimer->property("interval").toInt(), 3000);

    // The timer's periods, run out at once.
    QMetaObject::invokeMethod(symbolTimer, "triggered");
    QCOMPARE(image->property("source").toUrl(), QUrl(QStringLiteral("qrc:/images/PasswordProtectionActive.png")));
    QCOMPARE(symbolTimer->property("interval").toInt(), 1000);
    QTRY_COMPARE(image->property("status").toInt(), 1);
    m_ui->server()->securityManager()->passwordProtection()->unlockProtection();
    QCOMPARE(image->property("source").toUrl(), QUrl(QStringLiteral("qrc:/images/PasswordProtectionInactive.png")));
    QTRY_COMPARE(image->property("status").toInt(), 1);
    QMetaObject::invokeMethod(symbolTimer, "triggered");
    QCOMPARE(image->property("source").toUrl(), QUrl(QStringLiteral("qrc:/images/Home.png")));

    // A dialog of the home page stops the change.
    QMetaObject::invokeMethod(symbolTimer, "triggered");
    m_ui->holdOk(UiRig::Home);
    QVERIFY(!symbolTimer->property("running").toBool());
    QCOMPARE(image->property("source").toUrl(), QUrl(QStringLiteral("qrc:/images/Home.png")));
}

QTEST_MAIN(TstHomeScreen)
#include "tst_homescreen.moc"
