// The system pages of the main menu (date, time, events, fonts, shutdown, software slots and
// update), driven with the panel's keys on the real scene offscreen. The update service and login1
// are fakes on a private bus of the test's own, so no case reaches the machine's login1.
#include "UiRig.h"

#include "app/TavoServer.h"
#include "data/DataStore.h"
#include "data/evt/Event.h"
#include "data/evt/EventManager.h"
#include "dbus/SystemBus.h"
#include "dbus/Systemd.h"
#include "dbus/rauc/Rauc.h"
#include "dbus/rauc/RaucProgress.h"
#include "env/dev/Clock.h"
#include "menu/ExpertModeCore.h"
#include "menu/SecurityManager.h"
#include "support/DBusFake.h"
#include "support/LogCapture.h"
#include "support/PrivateSystemBus.h"
#include "support/TempDatabase.h"
#include "support/UnitFolder.h"

#include <QDate>
#include <QFontMetrics>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using TestSupport::UiRig;

class TstSystemPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void datePageSetsTheClock();
    void timePageSetsTheClock();
    void timePageRunsWhileOpen();
    void escapeLeavesTheClockAlone_data();
    void escapeLeavesTheClockAlone();
    void eventsPageListsTheEventLog();
    void eventsOfOneKindReadApart_data();
    void eventsOfOneKindReadApart();
    void fontsPageShowsTheStyleFonts();
    void shutdownActionsCallLogin1_data();
    void shutdownActionsCallLogin1();
    void shutdownThatFailsOffersItAgain_data();
    void shutdownThatFailsOffersItAgain();
    void restartApplicationEndsThePass();
    void shutdownRowTakesOnlyALateOk_data();
    void shutdownRowTakesOnlyALateOk();
    void refusedShutdownTakesOnlyALateOk();
    void slotsPageMarksTheBootedSlot();
    void updatePageFollowsAnInstallation_data();
    void updatePageFollowsAnInstallation();
    void updatePageOpensOnARunningInstallation();
    void updatePageFollowsALaterInstallation();
    void updatePageReportsASilentService();
    void updateQuestionTakesOnlyALateOk();

private:
    // From the main menu, OK on that entry; false when the entry is missing or the page did not open.
    bool openFromMain(const QString &entry, const QString &file);
    // The same from the menu list shown.
    bool openEntry(const QString &entry, const QString &file);
    QString currentTitle() const { return m_ui->currentPage()->property("title").toString(); }
    QStringList setTimeCalls() const { return m_ui->unit().timedatectlCalls().filter(QStringLiteral("set-time")); }

    bool emitUpdateService(const QString &method, const QVariantList &arguments) const
    {
        return m_rauc->control(method, arguments).type() == QDBusMessage::ReplyMessage;
    }
    // The shutdown page's action of that name, confirmed with OK.
    void confirmShutdownAction(const QString &action);
    // OK pressed in the pass's event loop; the code the loop ends with, -1 when it does not end.
    int passEndOnOk();
    // The calls login1 has received, in order, up to a request of the test's own that follows them
    // (login1 takes them in order); that request is left out.
    QVariantList callsSoFar();
    // The update page open, an installation run to that result and its dialog shown.
    QObject *installationEndedWith(int result);
    bool setUpdateOperation(const QString &operation) const
    {
        return emitUpdateService(QStringLiteral("EmitPropertiesChanged"),
            { QStringLiteral("de.pengutronix.rauc.Installer"),
                QVariantMap { { QStringLiteral("Operation"), operation } } });
    }

    // One bus for the whole run: the clients connect to it once per process.
    std::unique_ptr<TestSupport::PrivateSystemBus> m_bus;
    std::unique_ptr<TestSupport::DBusFake> m_rauc;
    std::unique_ptr<TestSupport::DBusFake> m_login1;
    std::unique_ptr<UiRig> m_ui;
};

void TstSystemPages::initTestCase()
{
    UiRig::prepareProcess();
    m_bus = std::make_unique<TestSupport::PrivateSystemBus>();
    QVERIFY(m_bus->start());
    DBus::SystemBus::setAddress(m_bus->address());
    m_rauc = std::make_unique<TestSupport::DBusFake>(*m_bus, QStringLiteral("rauc_fake.py"),
        QStringLiteral("de.pengutronix.rauc"));
    m_login1 = std::make_unique<TestSupport::DBusFake>(*m_bus, QStringLiteral("login1_fake.py"),
        QStringLiteral("org.freedesktop.login1"));
    QVERIFY(m_rauc->start());
    QVERIFY(m_login1->start());
}

void TstSystemPages::init()
{
    QVERIFY(m_login1->clearCalls());
    m_ui = std::make_unique<UiRig>();
    QVERIFY(m_ui->prepareUnit());
    // Two slots added to the default's tables; the update service's fake reports B as booted, A as not.
    const QString name = QStringLiteral("system-update.sqlite3");
    const QString working = m_ui->unit().path(QStringLiteral("var/lib/tavo/") + name);
    const TestSupport::TempDatabase database;
    QVERIFY(QFile::copy(working, database.path(name)));
    QVERIFY(database.runScript(name,
        QStringLiteral("INSERT INTO system_slots VALUES (1, 'A'), (2, 'B');\n"
                       "INSERT INTO system_versions VALUES (1, 1, 0, 0, '', '', '2026-01-01 10:00:00'), "
                       "(2, 1, 1, 0, 'rc1', '', '2026-02-01 10:00:00');\n"
                       "INSERT INTO system_updates VALUES (1, 1, 1, 1, '2026-01-01 11:00:00'), "
                       "(2, 2, 2, 1, '2026-02-01 11:00:00');\n")));
    QVERIFY(QFile::remove(working) && QFile::copy(database.path(name), working));
    QVERIFY(m_ui->startScene());
}

void TstSystemPages::cleanup()
{
    const QString warnings = m_ui->stop();
    m_ui.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

bool TstSystemPages::openFromMain(const QString &entry, const QString &file)
{
    m_ui->openMainMenu();
    return openEntry(entry, file);
}

bool TstSystemPages::openEntry(const QString &entry, const QString &file)
{
    if (!m_ui->moveTo(entry))
        return false;
    m_ui->pressPanelKeys(UiRig::Ok);
    // Every page shown is logged with its file.
    const auto pages = m_ui->log().messages(QtDebugMsg, QStringLiteral("tavo.menu.qml.menupages"));
    return !pages.isEmpty() && pages.constLast().text.endsWith(QLatin1String("qrc:/qml/pages/") + file);
}

// Left and Right (and the encoder) choose the field, Up and Down change it, OK sets the clock
// through timedatectl and goes back to the menu.
void TstSystemPages::datePageSetsTheClock()
{
    const QDate today = QDate::currentDate();
    QVERIFY(openFromMain(QStringLiteral("System date"), QStringLiteral("MenuDate.qml")));
    QCOMPARE(currentTitle(), QStringLiteral("System date"));
    // At the first field the encoder stops; the Left key would go round to the last.
    m_ui->turnEncoder(-1);
    m_ui->turnEncoder(1);
    m_ui->pressPanelKeys(UiRig::Up);
    m_ui->pressPanelKeys(UiRig::Right);
    m_ui->pressPanelKeys(UiRig::Down);
    m_ui->pressPanelKeys(UiRig::Ok);

    // Each field wraps on its own (December goes up to January of the same year); the day stays
    // within the month chosen.
    const int month = today.month() % 12 + 1;
    const int year = today.year() - 1;
    const QDate expected(year, month, qMin(today.day(), QDate(year, month, 1).daysInMonth()));
    QTRY_COMPARE(setTimeCalls().size(), 1);
    QVERIFY2(setTimeCalls().constFirst().startsWith(
                 QStringLiteral("--no-pager set-time ") + expected.toString(QStringLiteral("yyyy-MM-dd "))),
        qPrintable(setTimeCalls().constFirst()));
    // The page says what it set and that network time, on before, is off now; OK goes back.
    auto *confirmation = m_ui->currentPage()->property("confirmation").value<QObject *>();
    QVERIFY(confirmation->property("visible").toBool());
    QCOMPARE(confirmation->property("text").toString(),
        QStringLiteral("The date is set to %1.\nNetwork time is switched off.")
            .arg(QLocale().toString(expected, QLocale::ShortFormat)));
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(m_ui->currentRowText(), QStringLiteral("System date"));
}

// The seconds run on while the page is open, so that a minute spent there does not set the clock
// back by that minute: OK sets the time shown at that moment, which the dialog then names and holds.
void TstSystemPages::timePageRunsWhileOpen()
{
    QVERIFY(openFromMain(QStringLiteral("System time"), QStringLiteral("MenuTime.qml")));
    QObject *page = m_ui->currentPage();
    const QString opened = page->property("shownTime").toString();
    QTRY_VERIFY(page->property("shownTime").toString() != opened);
    m_ui->pressPanelKeys(UiRig::Ok);
    auto *confirmation = page->property("confirmation").value<QObject *>();
    QVERIFY(confirmation->property("visible").toBool());
    const QString shown = page->property("shownTime").toString();
    QTRY_COMPARE(setTimeCalls().size(), 1);
    QVERIFY2(setTimeCalls().constFirst().endsWith(QLatin1Char(' ') + shown), qPrintable(setTimeCalls().constFirst()));
    QVERIFY2(confirmation->property("text").toString().startsWith(QStringLiteral("The time is set to ")),
        qPrintable(confirmation->property("text").toString()));
    QCOMPARE(page->property("shownTime").toString(), shown);
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(m_ui->currentRowText(), QStringLiteral("System time"));
}

// The hour field wraps at the end of the dial; the minute changes on its own.
void TstSystemPages::timePageSetsTheClock()
{
    const QTime before = QTime::currentTime();
    QVERIFY(openFromMain(QStringLiteral("System time"), QStringLiteral("MenuTime.qml")));
    const bool amPm = m_ui->server()->clock()->isAmPm();
    m_ui->pressPanelKeys(UiRig::Down);
    m_ui->pressPanelKeys(UiRig::Right);
    m_ui->pressPanelKeys(UiRig::Up);
    m_ui->pressPanelKeys(UiRig::Ok);
    const QTime after = QTime::currentTime();
    QTRY_COMPARE(setTimeCalls().size(), 1);

    // On the 12-hour dial 1 PM goes down to 12 PM (noon) and 12 AM to 11 AM, the AM/PM field
    // unchanged; on the 24-hour dial 0 goes to 23.
    const auto expected = [amPm](const QTime &opened) {
        int hour = opened.hour();
        hour = amPm ? (hour % 12 == 0 ? hour + 11 : hour - 1) : (hour + 23) % 24;
        return QStringLiteral("%1:%2")
            .arg(hour, 2, 10, QLatin1Char('0'))
            .arg((opened.minute() + 1) % 60, 2, 10, QLatin1Char('0'));
    };
    const QString call = setTimeCalls().constFirst();
    QVERIFY2(call.contains(QLatin1Char(' ') + expected(before) + QLatin1Char(':'))
            || call.contains(QLatin1Char(' ') + expected(after) + QLatin1Char(':')),
        qPrintable(call));
}

void TstSystemPages::escapeLeavesTheClockAlone_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("file");
    // What the first field covers, in the form of timedatectl's argument.
    QTest::addColumn<QString>("format");
    QTest::newRow("date") << QStringLiteral("System date") << QStringLiteral("MenuDate.qml")
                          << QStringLiteral("yyyy-MM-dd ");
    QTest::newRow("time") << QStringLiteral("System time") << QStringLiteral("MenuTime.qml")
                          << QStringLiteral("yyyy-MM-dd hh:");
}

// A changed first field and Escape: back to the menu on the page's entry, the clock not set. The
// page opened again and OK without a change gives the first set, with the current value.
void TstSystemPages::escapeLeavesTheClockAlone()
{
    QFETCH(QString, entry);
    QFETCH(QString, file);
    QFETCH(QString, format);
    const QString before = QDateTime::currentDateTime().toString(format);
    QVERIFY(openFromMain(entry, file));
    m_ui->pressPanelKeys(UiRig::Up);
    m_ui->pressPanelKeys(UiRig::Escape);
    QCOMPARE(m_ui->currentRowText(), entry);

    m_ui->pressPanelKeys(UiRig::Ok);
    m_ui->pressPanelKeys(UiRig::Ok);
    const QString after = QDateTime::currentDateTime().toString(format);
    QTRY_VERIFY(!setTimeCalls().isEmpty());
    const QString call = setTimeCalls().constFirst().section(QLatin1Char(' '), 2);
    QVERIFY2(call.startsWith(before) || call.startsWith(after), qPrintable(call));
}

void TstSystemPages::eventsOfOneKindReadApart_data()
{
    using Class = Data::Evt::EventClass;
    QTest::addColumn<int>("language");
    // The past event's input and class, then the running one's.
    QTest::addColumn<int>("pastInput");
    QTest::addColumn<Class::Id>("pastClass");
    QTest::addColumn<int>("runningInput");
    QTest::addColumn<Class::Id>("runningClass");
    const auto low = Class::AnalogInputSignalResistanceLow;
    const auto high = Class::AnalogInputSignalResistanceHigh;
    QTest::newRow("German, one input") << 2 << 2 << low << 2 << high;
    QTest::newRow("French, one input") << 3 << 2 << low << 2 << high;
    QTest::newRow("Portuguese, one input") << 5 << 2 << low << 2 << high;
    QTest::newRow("Spanish, two inputs") << 4 << 0 << high << 2 << high;
    QTest::newRow("Portuguese, two inputs") << 5 << 0 << high << 2 << high;
}

// Two events that differ only at the end of their names (one input) or in their input's number,
// one running, one past: their rows still read apart where the names give way to the time, in the
// languages whose names run long.
void TstSystemPages::eventsOfOneKindReadApart()
{
    using Class = Data::Evt::EventClass;
    QFETCH(int, language);
    QFETCH(int, pastInput);
    QFETCH(Class::Id, pastClass);
    QFETCH(int, runningInput);
    QFETCH(Class::Id, runningClass);
    QVERIFY(m_ui->setLanguage(language));
    m_ui->openMainMenu();
    auto *events = m_ui->server()->dataStore()->eventManager();
    auto past = events->startEvent<Data::Evt::LocalAnalogInputEvent>(pastClass, pastInput);
    events->stopEvent(past);
    auto running = events->startEvent<Data::Evt::LocalAnalogInputEvent>(runningClass, runningInput);
    QVERIFY(m_ui->moveToLevel(Menu::Models::MenuLevel::Levels::Events));
    m_ui->pressPanelKeys(UiRig::Ok);
    QTRY_VERIFY(m_ui->showsPageOf("menuEvents"));
    auto *list = m_ui->currentPage()->property("list").value<QQuickItem *>();
    QMetaObject::invokeMethod(list, "forceLayout");

    // Each row's name as the display shows it, cut to the width it keeps where its label cuts it;
    // the running one's mark and the ellipsis set aside. Two names read alike when one shown is
    // the start of the other.
    QStringList shown;
    const auto rows = list->property("contentItem").value<QQuickItem *>()->childItems();
    for (const QQuickItem *row : rows) {
        const QString text = row->property("text").toString();
        if (!text.contains(QStringLiteral("anal"), Qt::CaseInsensitive)) // analog, analogique, analógica
            continue;
        const auto labels = row->childItems();
        for (const QQuickItem *label : labels) {
            if (label->property("text").toString() != text)
                continue;
            const auto elide = Qt::TextElideMode(label->property("elide").toInt());
            shown << QFontMetrics(label->property("font").value<QFont>())
                         .elidedText(text, elide, int(label->width()))
                         .remove(QStringLiteral("* "))
                         .remove(QChar(0x2026));
        }
    }
    QCOMPARE(shown.size(), 2);
    QVERIFY2(!shown.at(0).startsWith(shown.at(1)) && !shown.at(1).startsWith(shown.at(0)),
        qPrintable(shown.join(QStringLiteral(" | "))));
    events->stopEvent(running);
}

// The rows are the event manager's, running events marked; OK shows the chosen event in full,
// Escape first closes that view, then the page.
void TstSystemPages::eventsPageListsTheEventLog()
{
    // After the commissioning, which clears the finished events.
    m_ui->openMainMenu();
    auto *events = m_ui->server()->dataStore()->eventManager();
    events->triggerEvent(Data::Evt::EventClass::ParamSetLoaded);
    events->triggerEvent(Data::Evt::EventClass::StartupDone);
    QVERIFY(openEntry(QStringLiteral("Events"), QStringLiteral("MenuEvents.qml")));

    QStringList expected;
    for (int row = 0; row < events->rowCount(); ++row) {
        const auto *event = events->index(row).data(Data::Evt::EventManager::EventRole).value<Data::Evt::Event *>();
        expected << (event->isActive() ? QStringLiteral("* ") : QString()) + event->message();
    }
    QVERIFY(expected.size() >= 2);
    QCOMPARE(m_ui->rowTexts(), expected);

    auto *page = m_ui->currentPage();
    // The title says which of how many events is chosen, in the list and in the details.
    const QString count = QString::number(expected.size());
    QCOMPARE(page->property("title").toString(), QStringLiteral("Events 1/") + count);
    m_ui->pressPanelKeys(UiRig::Down);
    QCOMPARE(page->property("title").toString(), QStringLiteral("Events 2/") + count);
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(page->property("detail").toBool());
    QCOMPARE(page->property("title").toString(), QStringLiteral("Events 2/") + count);
    m_ui->pressPanelKeys(UiRig::Escape);
    QVERIFY(!page->property("detail").toBool());
    QCOMPARE(m_ui->currentPage(), page);
    m_ui->pressPanelKeys(UiRig::Escape);
    QCOMPARE(m_ui->currentRowText(), QStringLiteral("Events"));
}

// One sample per font of the style, walked with Up and Down; no parameter takes a choice.
void TstSystemPages::fontsPageShowsTheStyleFonts()
{
    QVERIFY(openFromMain(QStringLiteral("Display font"), QStringLiteral("MenuFonts.qml")));
    QCOMPARE(m_ui->rowTexts(), QStringList({ QStringLiteral("Regular"), QStringLiteral("Bold") }));
    m_ui->pressPanelKeys(UiRig::Ok);
    m_ui->pressPanelKeys(UiRig::Escape);
    QCOMPARE(m_ui->currentRowText(), QStringLiteral("Display font"));
}

void TstSystemPages::confirmShutdownAction(const QString &action)
{
    m_ui->server()->securityManager()->expertMode()->setActive(true);
    QVERIFY(openFromMain(QStringLiteral("System shutdown"), QStringLiteral("MenuShutdown.qml")));
    QVERIFY(m_ui->moveTo(action));
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(m_ui->currentPage()->property("text").toString(), action + QStringLiteral(": press OK to confirm."));
}

void TstSystemPages::shutdownActionsCallLogin1_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("member");
    QTest::newRow("reboot") << QStringLiteral("Restart system") << QStringLiteral("Reboot");
    QTest::newRow("power off") << QStringLiteral("Power off system") << QStringLiteral("PowerOff");
}

// Escape on the question sends nothing; OK sends the request once with interactive false, and
// further OK presses send no more.
void TstSystemPages::shutdownActionsCallLogin1()
{
    QFETCH(QString, action);
    QFETCH(QString, member);
    confirmShutdownAction(action);
    m_ui->pressPanelKeys(UiRig::Escape);
    QCOMPARE(m_ui->currentRowText(), action);
    m_ui->pressPanelKeys(UiRig::Ok);
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(m_ui->currentPage()->property("text").toString(), action + QStringLiteral(": Please wait..."));
    m_ui->pressPanelKeys(UiRig::Ok);
    QTRY_COMPARE(m_login1->calls(member).size(), 1);
    QCOMPARE(m_login1->calls().size(), 1);
    QCOMPARE(m_login1->calls().constFirst().toMap().value(QStringLiteral("args")).toList(), QVariantList { false });
}

void TstSystemPages::shutdownThatFailsOffersItAgain_data()
{
    // What the login1 stand-in does with the first request: a control call, or none to take it.
    QTest::addColumn<QString>("login1Control");
    QTest::addColumn<QString>("message");
    QTest::newRow("refused") << QStringLiteral("FailNext") << QStringLiteral("refused. Press OK to try again.");
    QTest::newRow("no answer") << QStringLiteral("LeaveNextUnanswered")
                               << QStringLiteral("no answer. Press OK to try again.");
    QTest::newRow("taken, the unit stays up")
        << QString() << QStringLiteral("taken, but the system is still running. Press OK to try again.");
}

// A reboot that login1 refuses or does not answer: the page says which when it comes, not after
// the answer time. One that login1 takes but that never comes: after the answer time the page
// says so. Either way OK asks again.
void TstSystemPages::shutdownThatFailsOffersItAgain()
{
    QFETCH(QString, login1Control);
    QFETCH(QString, message);
    const QString action = QStringLiteral("Restart system");
    if (!login1Control.isEmpty())
        QVERIFY(m_login1->control(login1Control, { QStringLiteral("Reboot") }).type() != QDBusMessage::ErrorMessage);
    // Short where the request goes unanswered, so that it fails well within the wait.
    if (login1Control == QLatin1String("LeaveNextUnanswered"))
        m_ui->server()->systemd()->setReplyTimeout(300);
    confirmShutdownAction(action);
    auto *page = m_ui->currentPage();
    QCOMPARE(page->property("answerTimeout").toInt(), 60000);
    if (login1Control.isEmpty())
        page->setProperty("answerTimeout", 50);
    m_ui->pressPanelKeys(UiRig::Ok);
    QTRY_COMPARE(page->property("text").toString(), action + QStringLiteral(": ") + message);
    QCOMPARE(m_login1->calls(QStringLiteral("Reboot")).size(), 1);
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(page->property("text").toString(), action + QStringLiteral(": Please wait..."));
    QTRY_COMPARE(m_login1->calls(QStringLiteral("Reboot")).size(), 2);
    m_ui->pressPanelKeys(UiRig::Escape);
    QCOMPARE(m_ui->currentRowText(), action);
}

int TstSystemPages::passEndOnOk()
{
    QTimer::singleShot(0, this, [this]() { m_ui->pressPanelKeys(UiRig::Ok); });
    // Guards the loop; the pass ends long before.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, []() { QCoreApplication::exit(-1); });
    guard.start(10000);
    return QCoreApplication::exec();
}

QVariantList TstSystemPages::callsSoFar()
{
    const auto ownRequests = [this] { return m_login1->calls(QStringLiteral("PowerOff")).size(); };
    const int before = ownRequests();
    m_ui->server()->systemd()->powerOff();
    if (!QTest::qWaitFor([&] { return ownRequests() > before; }))
        return { QStringLiteral("no answer from login1") };
    QVariantList calls = m_login1->calls();
    calls.removeLast();
    return calls;
}

// The program's restart: the pass's event loop ends with 100 while the page asks to wait; login1
// is left alone.
void TstSystemPages::restartApplicationEndsThePass()
{
    const QString action = QStringLiteral("Restart application");
    confirmShutdownAction(action);
    QCOMPARE(passEndOnOk(), 100);
    QCOMPARE(m_ui->currentPage()->property("text").toString(), action + QStringLiteral(": Please wait..."));
    QVERIFY(m_login1->calls().isEmpty());
}

void TstSystemPages::shutdownRowTakesOnlyALateOk_data()
{
    QTest::addColumn<QString>("action");
    // The request to login1; none for the program's restart.
    QTest::addColumn<QString>("member");
    QTest::newRow("reboot") << QStringLiteral("Restart system") << QStringLiteral("Reboot");
    QTest::newRow("power off") << QStringLiteral("Power off system") << QStringLiteral("PowerOff");
    QTest::newRow("restart application") << QStringLiteral("Restart application") << QString();
}

// OK twice in quick succession on a row of the shutdown menu (a key's bounce): the first opens the
// confirmation, the second comes within its half-second and is dropped there, so nothing restarts
// or powers off. OK once the page has stood that long acts.
void TstSystemPages::shutdownRowTakesOnlyALateOk()
{
    QFETCH(QString, action);
    QFETCH(QString, member);
    m_ui->setKeyGuardInterval(500);
    m_ui->server()->securityManager()->expertMode()->setActive(true);
    QVERIFY(openFromMain(QStringLiteral("System shutdown"), QStringLiteral("MenuShutdown.qml")));
    QVERIFY(m_ui->moveTo(action));
    m_ui->pressPanelKeys(UiRig::Ok);
    m_ui->pressPanelKeys(UiRig::Ok);
    auto *page = m_ui->currentPage();
    QCOMPARE(page->property("text").toString(), action + QStringLiteral(": press OK to confirm."));
    QVERIFY(m_ui->log().contains(QStringLiteral("Too early for the shutdown, ignored: OK")));
    QCOMPARE(callsSoFar(), QVariantList());
    QVERIFY(m_login1->clearCalls());

    QTRY_VERIFY(m_ui->guardedKeysAct());
    if (member.isEmpty()) {
        QCOMPARE(passEndOnOk(), 100);
    } else {
        m_ui->pressPanelKeys(UiRig::Ok);
        QTRY_COMPARE(m_login1->calls(member).size(), 1);
    }
    QCOMPARE(page->property("text").toString(), action + QStringLiteral(": Please wait..."));
    QCOMPARE(m_login1->calls().size(), member.isEmpty() ? 0 : 1);
}

// A refusal offers the shutdown again as a new question: an OK at once is dropped, a later one
// asks login1 again.
void TstSystemPages::refusedShutdownTakesOnlyALateOk()
{
    const QString action = QStringLiteral("Power off system");
    QVERIFY(m_login1->control(QStringLiteral("FailNext"), { QStringLiteral("PowerOff") }).type()
        != QDBusMessage::ErrorMessage);
    m_ui->setKeyGuardInterval(500);
    confirmShutdownAction(action);
    auto *page = m_ui->currentPage();
    QTRY_VERIFY(m_ui->guardedKeysAct());
    m_ui->pressPanelKeys(UiRig::Ok);
    const QString refused = action + QStringLiteral(": refused. Press OK to try again.");
    QTRY_COMPARE(page->property("text").toString(), refused);
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(page->property("text").toString(), refused);

    QTRY_VERIFY(m_ui->guardedKeysAct());
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(page->property("text").toString(), action + QStringLiteral(": Please wait..."));
    QTRY_COMPARE(m_login1->calls(QStringLiteral("PowerOff")).size(), 2);
}

// One slot per screen, Right and Left step; only the booted slot is marked active; OK shows the
// version.
void TstSystemPages::slotsPageMarksTheBootedSlot()
{
    QVERIFY(openFromMain(QStringLiteral("System slots"), QStringLiteral("MenuSystemSlots.qml")));
    auto *list = m_ui->currentPage()->property("slotList").value<QObject *>();
    const auto shown = [list](const char *text = "statusText") {
        const auto *slot = list->property("currentItem").value<QObject *>();
        return slot ? slot->property(text).toString() : QString();
    };
    QCOMPARE(list->property("count").toInt(), 2);
    QCOMPARE(shown(), QStringLiteral("System inactive."));
    m_ui->turnEncoder(1);
    // The update service's answer names the booted slot; it may come after the page opened.
    QTRY_COMPARE(shown(), QStringLiteral("System active."));
    // The version of the slot's newest update.
    QCOMPARE(shown("versionText"), QStringLiteral("Version: 1.1.0-rc1"));
    m_ui->pressPanelKeys(UiRig::Right);
    QCOMPARE(shown(), QStringLiteral("System active."));
    m_ui->pressPanelKeys(UiRig::Left);
    QCOMPARE(shown(), QStringLiteral("System inactive."));
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(m_ui->currentPage()->property("detail").toBool());
    m_ui->pressPanelKeys(UiRig::Escape);
    m_ui->pressPanelKeys(UiRig::Escape);
    QCOMPARE(m_ui->currentRowText(), QStringLiteral("System slots"));
}

QObject *TstSystemPages::installationEndedWith(int result)
{
    if (!openFromMain(QStringLiteral("System update"), QStringLiteral("MenuUpdate.qml")))
        return nullptr;
    auto *page = m_ui->currentPage();
    const auto phase = [page] { return page->property("phase").toString(); };
    const QString installer = QStringLiteral("de.pengutronix.rauc.Installer");
    auto *dialog = page->property("dialog").value<QObject *>();
    const bool ended = phase() == QLatin1String("idle")
        && emitUpdateService(QStringLiteral("EmitPropertiesChanged"),
            { installer, QVariantMap { { QStringLiteral("Operation"), QStringLiteral("installing") } } })
        && QTest::qWaitFor([&] { return phase() == QLatin1String("update"); })
        && emitUpdateService(QStringLiteral("EmitPropertiesChanged"),
            { installer,
                QVariantMap { { QStringLiteral("Progress"),
                    QVariant::fromValue(DBus::Rauc::RaucProgress { 40, QStringLiteral("Copying"), 1 }) } } })
        && QTest::qWaitFor([&] { return page->property("percentage").toInt() == 40; })
        && emitUpdateService(QStringLiteral("EmitCompleted"), { result })
        && QTest::qWaitFor([&] { return dialog->property("visible").toBool(); });
    return ended ? dialog : nullptr;
}

void TstSystemPages::updatePageFollowsAnInstallation_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("question");
    // The encoder's steps before the answer, which choose and give nothing.
    QTest::addColumn<int>("turns");
    // The answer: panel keys, or 0 for the menu key (OK held).
    QTest::addColumn<quint16>("keys");
    QTest::addColumn<QStringList>("requests");
    const QString success = QStringLiteral("Update successful. Reset now?");
    const QStringList reboot { QStringLiteral("Reboot") };
    QTest::newRow("success, Yes") << 0 << success << 0 << quint16(UiRig::Ok) << reboot;
    QTest::newRow("success, No") << 0 << success << 0 << quint16(UiRig::Right | UiRig::Ok) << QStringList {};
    QTest::newRow("success, Escape") << 0 << success << 0 << quint16(UiRig::Escape) << QStringList {};
    QTest::newRow("success, menu key") << 0 << success << 0 << quint16(0) << QStringList {};
    QTest::newRow("success, Home") << 0 << success << 0 << quint16(UiRig::Home) << QStringList {};
    // The encoder stops at either answer, where the keys go round.
    QTest::newRow("success, encoder past No, OK") << 0 << success << 4 << quint16(UiRig::Ok) << QStringList {};
    QTest::newRow("success, encoder before Yes, OK") << 0 << success << -1 << quint16(UiRig::Ok) << reboot;
    QTest::newRow("failure") << 1 << QStringLiteral("Update failed!") << 0 << quint16(UiRig::Ok) << QStringList {};
}

// Idle, then the installation's progress, then the result: only Yes on success restarts the unit
// through login1, the encoder only chooses the answer. Home closes the question and shows the home
// page; else the page stays and Escape leaves it.
void TstSystemPages::updatePageFollowsAnInstallation()
{
    QFETCH(int, result);
    QFETCH(QString, question);
    QFETCH(int, turns);
    QFETCH(quint16, keys);
    QFETCH(QStringList, requests);
    auto *dialog = installationEndedWith(result);
    QVERIFY(dialog);
    auto *page = m_ui->currentPage();
    QCOMPARE(dialog->property("text").toString(), question);
    if (turns != 0)
        m_ui->turnEncoder(turns);
    QVERIFY(dialog->property("visible").toBool());
    // Right, then OK: one key after the other.
    for (const quint16 key :
        { quint16(UiRig::Right), quint16(UiRig::Ok), quint16(UiRig::Escape), quint16(UiRig::Home) }) {
        if (keys & key)
            m_ui->pressPanelKeys(key);
    }
    if (keys == 0)
        m_ui->holdOk();
    QVERIFY(!dialog->property("visible").toBool());
    if (keys == UiRig::Home) {
        QTRY_VERIFY(m_ui->chart()->property("info").toBool());
    } else {
        QCOMPARE(m_ui->currentPage(), page);
        m_ui->pressPanelKeys(UiRig::Escape);
        QCOMPARE(m_ui->currentRowText(), QStringLiteral("System update"));
    }
    QStringList sent;
    for (const QVariant &call : callsSoFar()) {
        sent << call.toMap().value(QStringLiteral("member")).toString();
        QCOMPARE(call.toMap().value(QStringLiteral("args")).toList(), QVariantList { false });
    }
    QCOMPARE(sent, requests);
}

// An installation that began before the page opened shows its progress at once.
void TstSystemPages::updatePageOpensOnARunningInstallation()
{
    m_ui->openMainMenu();
    QVERIFY(emitUpdateService(QStringLiteral("EmitPropertiesChanged"),
        { QStringLiteral("de.pengutronix.rauc.Installer"),
            QVariantMap { { QStringLiteral("Operation"), QStringLiteral("installing") } } }));
    QTRY_COMPARE(m_ui->server()->rauc()->operation(), DBus::Rauc::Rauc::Installing);
    QVERIFY(openEntry(QStringLiteral("System update"), QStringLiteral("MenuUpdate.qml")));
    QCOMPARE(m_ui->currentPage()->property("phase").toString(), QStringLiteral("update"));
}

// After one installation's result the page follows the next installation without being opened
// again; a result that comes while no installation runs is ignored with a debug line.
void TstSystemPages::updatePageFollowsALaterInstallation()
{
    QVERIFY(openFromMain(QStringLiteral("System update"), QStringLiteral("MenuUpdate.qml")));
    auto *page = m_ui->currentPage();
    auto *dialog = page->property("dialog").value<QObject *>();
    QVERIFY(setUpdateOperation(QStringLiteral("installing")));
    QTRY_COMPARE(page->property("phase").toString(), QStringLiteral("update"));
    QVERIFY(emitUpdateService(QStringLiteral("EmitCompleted"), { 1 }));
    QTRY_COMPARE(page->property("phase").toString(), QStringLiteral("error"));
    QVERIFY(setUpdateOperation(QStringLiteral("idle")));
    QVERIFY(emitUpdateService(QStringLiteral("EmitCompleted"), { 0 }));
    QTRY_VERIFY(m_ui->log().contains(QStringLiteral("Update result ignored")));
    QCOMPARE(page->property("phase").toString(), QStringLiteral("error"));

    QVERIFY(setUpdateOperation(QStringLiteral("installing")));
    QTRY_COMPARE(page->property("phase").toString(), QStringLiteral("update"));
    QVERIFY(!dialog->property("visible").toBool());
    QVERIFY(emitUpdateService(QStringLiteral("EmitCompleted"), { 0 }));
    QTRY_COMPARE(page->property("phase").toString(), QStringLiteral("success"));
    QCOMPARE(dialog->property("text").toString(), QStringLiteral("Update successful. Reset now?"));
}

// An installation that sends no news for the silence time is reported; the keys lead back, and a
// result after the page was left opens nothing.
void TstSystemPages::updatePageReportsASilentService()
{
    QVERIFY(openFromMain(QStringLiteral("System update"), QStringLiteral("MenuUpdate.qml")));
    auto *page = m_ui->currentPage();
    page->setProperty("silenceTimeout", 50);
    QVERIFY(setUpdateOperation(QStringLiteral("installing")));
    QTRY_COMPARE(page->property("phase").toString(), QStringLiteral("silent"));
    auto *dialog = page->property("dialog").value<QObject *>();
    QVERIFY(dialog->property("visible").toBool());
    QCOMPARE(dialog->property("text").toString(), QStringLiteral("No answer from the update service."));
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(!dialog->property("visible").toBool());
    m_ui->pressPanelKeys(UiRig::Escape);
    QCOMPARE(m_ui->currentRowText(), QStringLiteral("System update"));

    QSignalSpy completed(m_ui->server()->rauc(), &DBus::Rauc::Rauc::completed);
    QVERIFY(emitUpdateService(QStringLiteral("EmitCompleted"), { 0 }));
    QTRY_COMPARE(completed.count(), 1);
    QCOMPARE(m_ui->currentRowText(), QStringLiteral("System update"));
    QVERIFY(m_ui->inState("navigation"));
}

// The question after a successful installation opens on Yes, which restarts the unit: an OK at
// once is dropped, and only OK half a second after the question showed answers it.
void TstSystemPages::updateQuestionTakesOnlyALateOk()
{
    m_ui->setKeyGuardInterval(500);
    auto *dialog = installationEndedWith(0);
    QVERIFY(dialog);
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(dialog->property("visible").toBool());
    QVERIFY(m_ui->log().contains(QStringLiteral("Too early for the question, ignored: OK")));
    QCOMPARE(callsSoFar(), QVariantList());

    QTRY_VERIFY(m_ui->guardedKeysAct());
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(!dialog->property("visible").toBool());
    QTRY_COMPARE(m_login1->calls(QStringLiteral("Reboot")).size(), 1);
}

QTEST_MAIN(TstSystemPages)
#include "tst_systempages.moc"
