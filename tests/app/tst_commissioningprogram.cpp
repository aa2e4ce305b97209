// A fresh unit commissioned the way a service engineer does it: the real program (tavo_relative)
// in a unit folder of its own, the user interface offscreen, and only the operator panel's keys,
// which reach the program through a simulated I/O controller on its serial line. What the wizard
// leaves is read from the files afterwards, or from a building-management system's master; what
// the shutdown menu asks of login1, from a fake login1 on a private bus in the unit folder.

#include "LibmodbusClient.h"
#include "config/Config.h"
#include "data/enum/DeviceType.h"
#include "data/enum/Language.h"
#include "data/enum/SystemVariant.h"
#include "data/tree/Paths.h"
#include "env/dev/OperatorPanel.h"
#include "menu/models/tree/MenuLevel.h"
#include "support/DBusFake.h"
#include "support/FakeIoController.h"
#include "support/NodeParamFile.h"
#include "support/PanelKeys.h"
#include "support/PrivateMountNamespace.h"
#include "support/PrivateSystemBus.h"
#include "support/SqlRows.h"
#include "support/UnitFolder.h"
#include "support/UnitProgram.h"

#include <QDBusMessage>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <memory>

using Data::Tree::ParamClass;
using Menu::Models::MenuLevel;
using TestSupport::PanelKeys;
namespace Paths = Data::Tree::Paths;

namespace {

// Only a mounted file system counts as the stick: the test that saves to one mounts a tmpfs.
const TestSupport::PrivateMountNamespace privateMounts;

const QString nodeParams = QStringLiteral("var/lib/tavo/node-param.sqlite3");
const QString eventLog = QStringLiteral("var/lib/tavo/event-log.sqlite3");
const QString pagePrefix = QStringLiteral("Page qrc:/qml/pages/");
// A menu page's level as it comes to the top of the stack.
const QRegularExpression levelLine(QStringLiteral("\\bLevel (\\w+)$"), QRegularExpression::MultilineOption);
// The panel's own lines tell when the program has handled a key.
const QString loggingRules
    = QStringLiteral("tavo.menu.qml*.debug=true;tavo.menu.locale.debug=true;tavo.env.dev.OperatorPanel.debug=true");
// A key the program has handled: its release follows what the press did.
const QRegularExpression keyReleased(QStringLiteral("\\bKey Key_\\w+ released$"), QRegularExpression::MultilineOption);
// A key dropped because it came within the half-second after its page or question showed.
const QString tooEarly = QStringLiteral("Too early for ");
const QString dialogMark = QStringLiteral("Dialog ");
// The backup questions before a load and a reset, in German: "Vor dem Laden eine Sicherung
// speichern?", "Vor dem Zurücksetzen eine Sicherung speichern?".
const QString backupQuestion = QStringLiteral("question: Vor dem ");
const QString paramSetFolder = QStringLiteral("var/lib/tavo/param-set");
const QString spoolFolder = QStringLiteral("var/lib/tavo/spool");
const QString factorySettings = QStringLiteral("var/lib/tavo/factory.sqlite3");
const QString fanCountLabel = QStringLiteral("Anzahl Ventilatoren");
// A page of the wizard may take its time on a loaded machine; the waits end as soon as it shows.
constexpr int pageMs = 20000;
// How long the program waits for login1's answer: the bus's own reply timeout.
constexpr int busReplyTimeoutMs = 25000;
// The rows of a page, at most.
constexpr int maxRows = 20;
constexpr int startupDoneCoil = 260;
// A hand turns the encoder a few steps at a time.
constexpr int stepsPerTurn = 3;

} // namespace

class TstCommissioningProgram : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitFolder> m_unit;
    QString m_stick; // the mount point of the stick's tmpfs, if one is mounted
    std::unique_ptr<TestSupport::FakeIoController> m_controller;
    std::unique_ptr<PanelKeys> m_keys;
    // Only for the tests that reach login1; the bus's socket is in the unit folder.
    std::unique_ptr<TestSupport::PrivateSystemBus> m_bus;
    std::unique_ptr<TestSupport::DBusFake> m_login1;
    std::unique_ptr<TestSupport::UnitProgram> m_program;

    const QString &log() const { return m_program->log(); }
    int logCount(const QString &text) const { return log().count(text); }
    int releasedKeys() const
    {
        int count = 0;
        for (auto found = keyReleased.globalMatch(log()); found.hasNext(); found.next())
            ++count;
        return count;
    }

    // The key pressed until the program takes it: one that comes within the half-second after a
    // page or question that starts, stops, restarts or powers off the unit, restarts the program
    // or replaces, resets or deletes settings showed is dropped, which the log says before the
    // key's release.
    bool pressTaken(quint16 key)
    {
        for (int i = 0; i < maxRows; ++i) {
            const int dropped = logCount(tooEarly);
            const int released = releasedKeys();
            if (!m_keys->press(key) || !QTest::qWaitFor([&] { return releasedKeys() > released; }, pageMs))
                return false;
            if (logCount(tooEarly) == dropped)
                return true;
        }
        return false;
    }

    // The page the program showed last, by its file name.
    QString currentPage() const
    {
        const int at = log().lastIndexOf(pagePrefix);
        if (at < 0)
            return {};
        const int from = at + pagePrefix.size();
        return log().mid(from, log().indexOf(QStringLiteral(".qml"), from) - from);
    }

    bool waitForPage(const QString &page) const
    {
        return QTest::qWaitFor([&] { return currentPage() == page; }, pageMs);
    }

    // A private bus where the program looks for the system bus.
    bool startBus()
    {
        m_bus = std::make_unique<TestSupport::PrivateSystemBus>(
            m_unit->path(QStringLiteral("run/dbus/system_bus_socket")));
        return m_bus->start();
    }

    // The login1 stand-in on that bus.
    bool startLogin1()
    {
        if (!startBus())
            return false;
        m_login1 = std::make_unique<TestSupport::DBusFake>(*m_bus, QStringLiteral("login1_fake.py"),
            QStringLiteral("org.freedesktop.login1"));
        return m_login1->start();
    }

    bool start() { return m_program->startUntilReady(QStringLiteral(TAVO_RELATIVE_EXE), loggingRules) >= 0; }

    // Started, commissioned with the panel's keys and in expert mode: on the shutdown menu.
    bool toShutdownMenu()
    {
        return start() && walkTheWizard() && switchExpertModeOn() && openMainMenu()
            && openLevel(MenuLevel::Levels::SystemShutdown, QStringLiteral("MenuShutdown"));
    }

    // To the first row of the shown list. A menu's list follows the encoder and stays at its first
    // row, so a few turns to the left take it there; on a wizard page Left steps back a page, and
    // Up goes row by row.
    bool toFirstRow()
    {
        if (currentPage().startsWith(QLatin1String("Startup")))
            return m_keys->press(PanelKeys::Up, maxRows);
        for (int steps = maxRows; steps > 0; steps -= Env::Dev::OperatorPanel::maxEncoderSteps) {
            if (!m_keys->turnEncoder(-std::min(steps, Env::Dev::OperatorPanel::maxEncoderSteps)))
                return false;
        }
        return true;
    }

    // Right until the next page shows; a page that cannot go on yet (the fan scan) keeps it. The
    // page a press leads to may be logged after the key's release when the machine is busy, so a
    // press waits for its page to change, and only a page that stays presses again: a press on a
    // page the log has not shown yet would step past it.
    bool stepOnTo(const QString &next)
    {
        constexpr int pageStaysMs = 5000;
        for (int i = 0; i < maxRows && currentPage() != next; ++i) {
            const QString before = currentPage();
            if (!pressTaken(PanelKeys::Right))
                return false;
            static_cast<void>(QTest::qWaitFor([&] { return currentPage() != before; }, pageStaysMs));
        }
        return waitForPage(next);
    }

    // From the top of the page's list, OK on each row until the editor of that label opens; there
    // the encoder turns by the steps given and OK stores the value. The other editors are left
    // with Escape.
    bool editRow(const QString &label, int steps)
    {
        const QString page = currentPage();
        if (!toFirstRow())
            return false;
        for (int row = 0; row < maxRows; ++row) {
            const int editors = logCount(QStringLiteral("Editor "));
            const int shown = logCount(QStringLiteral("Shown as a value only"));
            if (!m_keys->press(PanelKeys::Ok))
                return false;
            // A row may open nothing; the checks below tell what it did.
            static_cast<void>(QTest::qWaitFor(
                [&] {
                    return logCount(QStringLiteral("Editor ")) > editors
                        || logCount(QStringLiteral("Shown as a value only")) > shown;
                },
                3000));
            const QString opened
                = log().mid(log().lastIndexOf(QStringLiteral("Editor "))).section(QLatin1Char('\n'), 0, 0);
            if (logCount(QStringLiteral("Editor ")) > editors && opened.endsWith(QStringLiteral(" for ") + label)) {
                const int stored = logCount(QStringLiteral("Stored ") + label);
                return m_keys->turnEncoder(steps) && m_keys->press(PanelKeys::Ok)
                    && QTest::qWaitFor([&] { return logCount(QStringLiteral("Stored ") + label) > stored; }, pageMs);
            }
            if (logCount(QStringLiteral("Editor ")) > editors && !m_keys->press(PanelKeys::Escape))
                return false;
            if (currentPage() != page || !m_keys->press(PanelKeys::Down))
                return false;
        }
        return false;
    }

    // The language page to the fans: German (one click of the encoder, which moves the selection
    // and leaves the page where it is), motor management as the variant gives it; every other value
    // as the pages offer it.
    bool walkToTheFans()
    {
        return waitForPage(QStringLiteral("StartupLanguage")) && m_keys->turnEncoder(1) && m_keys->press(PanelKeys::Ok)
            && waitForPage(QStringLiteral("StartupAgreement")) && stepOnTo(QStringLiteral("StartupMode"))
            && m_keys->press(PanelKeys::Ok) && waitForPage(QStringLiteral("StartupDateTime"))
            && stepOnTo(QStringLiteral("StartupSystem")) && stepOnTo(QStringLiteral("StartupFans"));
    }

    // From the fans page to the end: the fan count raised by that many steps, one dry-cooler coil.
    bool walkFromTheFans(int fanSteps)
    {
        return editRow(fanCountLabel, fanSteps) && stepOnTo(QStringLiteral("StartupFanScan"))
            && stepOnTo(QStringLiteral("StartupHeatExchanger")) && editRow(QStringLiteral("Wärmetauscher"), 1)
            && stepOnTo(QStringLiteral("StartupDone")) && stepOnTo(QStringLiteral("MenuHome"));
    }

    // The whole wizard with one EC fan.
    bool walkTheWizard() { return walkToTheFans() && walkFromTheFans(1); }

    // Right from the top of a wizard page until the page refuses to go on; the refusal's text.
    QString refusalOnTheWay()
    {
        const QString page = currentPage();
        const QString refusedMark = QStringLiteral("Refused: ");
        const int refused = logCount(refusedMark);
        if (!toFirstRow())
            return {};
        for (int row = 0; row < maxRows && logCount(refusedMark) == refused && currentPage() == page; ++row) {
            if (!pressTaken(PanelKeys::Right))
                return {};
        }
        if (!QTest::qWaitFor([&] { return logCount(refusedMark) > refused; }, pageMs))
            return {};
        const int at = log().lastIndexOf(refusedMark) + refusedMark.size();
        return log().mid(at, log().indexOf(QLatin1Char('\n'), at) - at);
    }

    // The menu level the program showed last ("Level <id or name>"), empty before the first.
    QString currentLevel() const
    {
        auto found = levelLine.globalMatch(log());
        QString level;
        while (found.hasNext())
            level = found.next().captured(1);
        return level;
    }

    // A level opened from a row is logged by its name, the main menu by its number.
    bool showsLevel(MenuLevel::Levels level) const
    {
        const QString shown = currentLevel();
        return shown == QString::number(int(level))
            || shown == QLatin1String(QMetaEnum::fromType<MenuLevel::Levels>().valueToKey(int(level)));
    }

    // From the top of the shown menu list, OK on each row until the one of that level opens (a
    // level with a page of its own: until that page shows); the other rows' pages are left with
    // Escape.
    bool openLevel(MenuLevel::Levels level, const QString &page = {})
    {
        const QString list = currentLevel();
        if (!toFirstRow())
            return false;
        for (int row = 0; row < maxRows; ++row) {
            const int lines = log().size();
            const auto opened = [&] {
                return log().indexOf(QStringLiteral("Level "), lines) >= 0
                    || log().indexOf(QStringLiteral("Page qrc:/"), lines) >= 0
                    || log().indexOf(QStringLiteral("Editor "), lines) >= 0;
            };
            if (!m_keys->press(PanelKeys::Ok))
                return false;
            // A row may open nothing; the checks below tell what it did.
            static_cast<void>(QTest::qWaitFor(opened, 3000));
            if (showsLevel(level) || (!page.isEmpty() && currentPage() == page))
                return true;
            if (opened() && !backTo(list))
                return false;
            if (!m_keys->press(PanelKeys::Down))
                return false;
        }
        return false;
    }

    // Escape until the list of that level shows again: a level may have opened a list of its
    // instances on top of itself.
    bool backTo(const QString &list)
    {
        for (int i = 0; i < 4; ++i) {
            const int lines = log().size();
            if (!m_keys->press(PanelKeys::Escape))
                return false;
            if (QTest::qWaitFor([&] { return log().indexOf(QStringLiteral("Level "), lines) >= 0; }, 3000)
                && currentLevel() == list)
                return true;
        }
        return false;
    }

    bool openLevels(const QList<MenuLevel::Levels> &path)
    {
        return std::all_of(path.begin(), path.end(), [this](MenuLevel::Levels level) { return openLevel(level); });
    }

    // OK on the home screen; the messages window may open there by itself (a unit without its fans
    // has alarms), and Escape closes it first.
    bool openMainMenu()
    {
        for (int attempt = 0; attempt < 4; ++attempt) {
            const int lines = log().size();
            if (!m_keys->press(PanelKeys::Escape) || !m_keys->press(PanelKeys::Ok))
                return false;
            if (QTest::qWaitFor([&] { return log().indexOf(QStringLiteral("Level "), lines) >= 0; }, 3000))
                return showsLevel(MenuLevel::Levels::Main);
            if (!m_keys->press(PanelKeys::Home) || !waitForPage(QStringLiteral("MenuHome")))
                return false;
        }
        return false;
    }

    // Home held with OK on the home screen opens the expert mode's dialog, on "Switch on": OK
    // switches it on and the dialog goes to "Close", which OK takes.
    bool switchExpertModeOn()
    {
        const int menuKeys = logCount(QStringLiteral("onMenuTimerTimeout"));
        return waitForPage(QStringLiteral("MenuHome")) && m_keys->hold(PanelKeys::Home | PanelKeys::Ok, [&] {
            return logCount(QStringLiteral("onMenuTimerTimeout")) > menuKeys;
        }) && m_keys->press(PanelKeys::Ok, 2);
    }

    // A question's dialog opens on its second answer; Left goes to the first.
    bool answerYes() { return m_keys->press(PanelKeys::Left) && pressTaken(PanelKeys::Ok); }

    // The dialog shown last, as the log names it ("question: " and its text).
    QString lastDialog() const
    {
        const int at = log().lastIndexOf(dialogMark);
        return at < 0 ? QString() : log().mid(at + dialogMark.size()).section(QLatin1Char('\n'), 0, 0);
    }

    // Escape on the backup question shown leads back to the list the page was opened from, and the
    // page shows nothing more (no wait for a restart).
    bool escapeLeavesTheBackupQuestion(const QString &list)
    {
        if (!lastDialog().startsWith(backupQuestion)) {
            qWarning() << "no backup question but" << lastDialog();
            return false;
        }
        const int dialogs = logCount(dialogMark);
        const int lines = log().size();
        if (!m_keys->press(PanelKeys::Escape)
            || !QTest::qWaitFor([&] { return log().indexOf(QStringLiteral("Level "), lines) >= 0; }, pageMs))
            return false;
        return currentLevel() == list && logCount(dialogMark) == dialogs;
    }

    QStringList savedSets() const
    {
        return QDir(m_unit->path(paramSetFolder)).entryList({ QStringLiteral("*.duvorar") }, QDir::Files, QDir::Name);
    }

    // Coil 260 (the unit is commissioned) as a building-management system reads it over Modbus TCP;
    // -1 without an answer.
    int startupDoneCoilValue() const
    {
        TestSupport::LibmodbusClient client(QStringLiteral("127.0.0.1"), Config::modbusTcpPort(), 1);
        if (!client.connect())
            return -1;
        const auto reply = client.readCoils(startupDoneCoil, 1);
        return reply.ok && reply.values.size() == 1 ? reply.values.constFirst() : -1;
    }

    // The encoder turned to the right by that many steps, in turns of three; afterwards the page is
    // the same and the unit not commissioned. The master's answer comes after the program has
    // handled the steps.
    bool turnsKeepThePage(const QString &page, int steps)
    {
        for (; steps > 0; steps -= stepsPerTurn) {
            if (!m_keys->turnEncoder(std::min(steps, stepsPerTurn)))
                return false;
        }
        const int coil = startupDoneCoilValue();
        if (coil != 0 || currentPage() != page) {
            qWarning() << "after the turns on" << page << "the page is" << currentPage() << "and coil 260 reads"
                       << coil;
            return false;
        }
        return true;
    }

    // The program stopped, StartupDone as its file keeps it.
    int stoppedCommissioned()
    {
        m_program->stop();
        const TestSupport::NodeParamFile file(m_unit->path(nodeParams));
        return file.value(Paths::system(), ParamClass::StartupDone, QStringLiteral("bool")).toInt();
    }

    int startupCompletedEvents() const
    {
        const auto rows = TestSupport::sqlRows(m_unit->path(eventLog),
            QStringLiteral("SELECT COUNT(*) FROM event_objects JOIN event_classes USING (event_classes_id) "
                           "WHERE event_classes_name = 'StartupDone'"));
        return rows.isEmpty() ? -1 : rows.constFirst().value(0).toInt();
    }

private slots:
    void init()
    {
        m_unit = std::make_unique<TestSupport::UnitFolder>();
        QVERIFY(m_unit->layOut());
        QVERIFY(m_unit->writeBoardEeprom(Data::Enum::DeviceType::TavoEc, Data::Enum::SystemVariant::PellXx1));
        m_controller = std::make_unique<TestSupport::FakeIoController>(m_unit->path(QStringLiteral("dev/ttyO2")));
        QVERIFY(m_controller->isOpen());
        m_keys = std::make_unique<PanelKeys>(*m_controller);
        m_program = std::make_unique<TestSupport::UnitProgram>(*m_unit);
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning().noquote() << "program log:\n" << log();
        m_program.reset();
        m_login1.reset();
        m_bus.reset();
        m_keys.reset();
        m_controller.reset();
        if (!m_stick.isEmpty())
            TestSupport::PrivateMountNamespace::unmount(m_stick);
        m_stick.clear();
        m_unit.reset();
    }

    // The whole wizard with the panel's keys: it ends on the home screen, and the commissioning
    // values, the language chosen and the completion are in the files; the next start comes up
    // commissioned and in German.
    // The set of a commissioned unit saved to its stick, the unit reset to its delivery settings,
    // and the wizard's way of loading a configuration: it loads the set from the stick, restarts,
    // and its shorter way through the fans ends with the set's values.
    void wizardLoadsASetFromTheStick()
    {
        if (!privateMounts.isEntered())
            QSKIP("no private mount namespace for a stick's file system");
        const QString stick = m_unit->path(QStringLiteral("media/tavo_usb_storage"));
        QVERIFY(TestSupport::PrivateMountNamespace::mountTmpfs(stick));
        m_stick = stick;
        QFile device(m_unit->path(QStringLiteral("dev/tavo_usb_storage")));
        QVERIFY(device.open(QIODevice::WriteOnly));
        device.close();
        QVERIFY2(start(), qPrintable(log()));
        QVERIFY2(walkTheWizard(), qPrintable(currentPage()));

        using L = MenuLevel::Levels;
        QVERIFY(openMainMenu());
        QVERIFY(openLevels({ L::Service, L::ParamSet, L::ParamSetSave }));
        QVERIFY(openLevel(L::ParamSetSaveExternal, QStringLiteral("ParamSetSaveExternal")) && answerYes());
        const auto sets = [&] {
            QStringList found;
            QDirIterator files(stick, { QStringLiteral("*.duvorar") }, QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext())
                found << files.next();
            return found;
        };
        QVERIFY(QTest::qWaitFor([&] { return sets().size() == 1; }, pageMs));

        // OK on the saved message, then back through the menus to the home screen.
        QVERIFY(m_keys->press(PanelKeys::Ok));
        for (int i = 0; i < 6 && currentPage() != QLatin1String("MenuHome"); ++i)
            QVERIFY(m_keys->press(PanelKeys::Escape));
        QVERIFY(waitForPage(QStringLiteral("MenuHome")));
        QVERIFY(openMainMenu());
        QVERIFY(openLevel(L::Service));
        QVERIFY(openLevel(L::ConfirmDeliverySettings, QStringLiteral("ConfirmDeliverySettings")));
        // Reset, then no backup: the next pass starts as a new unit.
        QVERIFY(answerYes() && pressTaken(PanelKeys::Ok));
        const TestSupport::NodeParamFile file(m_unit->path(nodeParams));

        QVERIFY(
            waitForPage(QStringLiteral("StartupLanguage")) && m_keys->turnEncoder(1) && m_keys->press(PanelKeys::Ok));
        QVERIFY(waitForPage(QStringLiteral("StartupAgreement")) && stepOnTo(QStringLiteral("StartupMode")));
        // The encoder chooses "Load parameter set" and stays on the page; OK takes that way.
        QVERIFY(m_keys->turnEncoder(1) && m_keys->press(PanelKeys::Ok));
        QVERIFY(waitForPage(QStringLiteral("StartupParamSetLoad")));
        QVERIFY(openLevel(L::ParamSetLoadExternal, QStringLiteral("ParamSetLoadExternal")));
        // The one set listed, its preview, then loading it: the next pass runs on the set.
        QVERIFY(m_keys->press(PanelKeys::Ok) && answerYes());

        // The page says why the wizard is back; OK closes that, then the set's language framed:
        // OK keeps it.
        QVERIFY(waitForPage(QStringLiteral("StartupLanguage")));
        QVERIFY(QTest::qWaitFor([this] { return m_program->log().contains(QStringLiteral("Notice: ")); }, pageMs));
        QVERIFY(m_keys->press(PanelKeys::Ok) && m_keys->press(PanelKeys::Ok));
        QVERIFY(waitForPage(QStringLiteral("StartupAgreement")) && stepOnTo(QStringLiteral("StartupDateTime")));
        QVERIFY(stepOnTo(QStringLiteral("StartupFans")) && stepOnTo(QStringLiteral("StartupFanScan")));
        QVERIFY(stepOnTo(QStringLiteral("StartupDone")) && stepOnTo(QStringLiteral("MenuHome")));
        m_program->stop();

        QCOMPARE(file.value(Paths::system(), ParamClass::StartupDone, QStringLiteral("bool")).toInt(), 1);
        QCOMPARE(file.value(Paths::locale(), ParamClass::Language, QStringLiteral("enum")).toInt(),
            int(Data::Enum::Language::German));
        QCOMPARE(file.value(Paths::heatExchangerFans(), ParamClass::FanCount, QStringLiteral("int64")).toInt(), 1);
        QCOMPARE(file.value(Paths::motorManagementRegulationForCoilSetpoint(0, 0), ParamClass::TempSp,
                         QStringLiteral("float64"))
                     .toDouble(),
            30.0);
        QCOMPARE(
            file.value(Paths::heatExchangerCoilsCoilOutletTemp(0), ParamClass::TempSrc, QStringLiteral("node")).toInt(),
            file.entryId(Paths::envSensorsTempSensor(0)).value_or(-1));
        QCOMPARE(file.value(Paths::envDevicesIocDigitalOutput(0), ParamClass::DigitalSignalSrc, QStringLiteral("node"))
                     .toInt(),
            file.entryId(Paths::motorManagementFeaturesDiagnosisAllReglAlarmActive()).value_or(-1));
    }

    // The fans page of an EC unit refuses no fan and says why; a count given there is corrected
    // afterwards in the menu's fan configuration, where the service engineer who set it finds it.
    void fanCountRefusedThenCorrected()
    {
        QVERIFY2(start(), qPrintable(log()));
        QVERIFY2(walkToTheFans(), qPrintable(currentPage()));
        QCOMPARE(refusalOnTheWay(), QStringLiteral("Der Ventilatorantrieb braucht mindestens einen Ventilator."));
        QCOMPARE(currentPage(), QStringLiteral("StartupFans"));
        QVERIFY(m_keys->press(PanelKeys::Ok));
        QVERIFY2(walkFromTheFans(2), qPrintable(currentPage()));

        using L = MenuLevel::Levels;
        QVERIFY(openMainMenu());
        QVERIFY(openLevels({ L::Service, L::ConfigHeatExchanger, L::ConfigFans }));
        QVERIFY(editRow(fanCountLabel, -1));
        m_program->stop();
        const TestSupport::NodeParamFile file(m_unit->path(nodeParams));
        QCOMPARE(file.value(Paths::heatExchangerFans(), ParamClass::FanCount, QStringLiteral("int64")).toInt(), 1);
    }

    // The encoder only chooses: after OK on the language page (English), 200 steps to the right in turns of
    // three, spread over every page of the wizard, leave each page where it is and the unit
    // uncommissioned (coil 260 reads 0), also on the last page, which a turn used to finish. Right
    // and OK still go on from each page, and Right on the last one finishes the commissioning.
    void encoderNeverGoesOn()
    {
        constexpr int steps = 200;
        constexpr int stepsPerPage = 24;
        QVERIFY2(start(), qPrintable(log()));
        QVERIFY(waitForPage(QStringLiteral("StartupLanguage")) && m_keys->press(PanelKeys::Ok));
        QVERIFY(waitForPage(QStringLiteral("StartupAgreement")));
        QVERIFY(turnsKeepThePage(QStringLiteral("StartupAgreement"), stepsPerPage));
        QVERIFY(stepOnTo(QStringLiteral("StartupMode")));
        // The turns chose the last way; Up goes back to commissioning step by step.
        QVERIFY(turnsKeepThePage(QStringLiteral("StartupMode"), stepsPerPage));
        QVERIFY(m_keys->press(PanelKeys::Up) && m_keys->press(PanelKeys::Ok));
        QVERIFY(waitForPage(QStringLiteral("StartupDateTime")));
        QVERIFY(turnsKeepThePage(QStringLiteral("StartupDateTime"), stepsPerPage));
        QVERIFY(stepOnTo(QStringLiteral("StartupSystem")));
        QVERIFY(turnsKeepThePage(QStringLiteral("StartupSystem"), stepsPerPage));
        QVERIFY(stepOnTo(QStringLiteral("StartupFans")));
        QVERIFY(editRow(QStringLiteral("Number of fans"), 1));
        QVERIFY(turnsKeepThePage(QStringLiteral("StartupFans"), stepsPerPage));
        QVERIFY(stepOnTo(QStringLiteral("StartupFanScan")));
        QVERIFY(turnsKeepThePage(QStringLiteral("StartupFanScan"), stepsPerPage));
        QVERIFY(stepOnTo(QStringLiteral("StartupHeatExchanger")));
        QVERIFY(editRow(QStringLiteral("Heat exchanger"), 1));
        QVERIFY(turnsKeepThePage(QStringLiteral("StartupHeatExchanger"), stepsPerPage));
        QVERIFY(stepOnTo(QStringLiteral("StartupDone")));
        QVERIFY(turnsKeepThePage(QStringLiteral("StartupDone"), steps - 7 * stepsPerPage));
        QVERIFY(stepOnTo(QStringLiteral("MenuHome")));
        QCOMPARE(stoppedCommissioned(), 1);
    }

    // Escape on the question whether to save a backup first, before a set load, a reset to delivery
    // settings and one to factory settings, leaves it without doing anything: no set loaded, no
    // reset, no restart. The unit stays commissioned and its folder of sets as it was.
    void escapeLeavesTheBackupQuestions()
    {
        QVERIFY2(start(), qPrintable(log()));
        QVERIFY2(walkTheWizard(), qPrintable(currentPage()));
        using L = MenuLevel::Levels;
        QVERIFY(openMainMenu() && openLevel(L::Service));
        const QString service = currentLevel();
        QVERIFY(openLevel(L::ParamSet));
        const QString paramSets = currentLevel();
        QVERIFY(openLevel(L::ParamSetSave));
        QVERIFY(openLevel(L::ParamSetSaveInternal, QStringLiteral("ParamSetSaveInternal")) && answerYes());
        QVERIFY(QTest::qWaitFor([&] { return savedSets().size() == 1; }, pageMs));
        const QStringList sets = savedSets();
        // The saved set stands in for factory settings.
        QVERIFY(QFile::copy(m_unit->path(paramSetFolder + QLatin1Char('/') + sets.constFirst()),
            m_unit->path(factorySettings)));

        // OK on the saved message; then the one set listed for a load, and Load on its preview.
        QVERIFY(m_keys->press(PanelKeys::Ok) && backTo(paramSets) && openLevel(L::ParamSetLoad));
        const QString loads = currentLevel();
        QVERIFY(openLevel(L::ParamSetLoadInternal, QStringLiteral("ParamSetLoadInternal")));
        QVERIFY(m_keys->press(PanelKeys::Ok) && answerYes());
        QVERIFY(escapeLeavesTheBackupQuestion(loads));

        QVERIFY(backTo(service));
        QVERIFY(openLevel(L::ConfirmDeliverySettings, QStringLiteral("ConfirmDeliverySettings")) && answerYes());
        QVERIFY(escapeLeavesTheBackupQuestion(service));

        QVERIFY(openLevel(L::FactorySettings));
        const QString factory = currentLevel();
        QVERIFY(openLevel(L::FactorySettingsLoad, QStringLiteral("FactorySettingsLoad")) && answerYes());
        QVERIFY(escapeLeavesTheBackupQuestion(factory));

        QVERIFY(m_program->isRunning());
        QCOMPARE(savedSets(), sets);
        QCOMPARE(QDir(m_unit->path(spoolFolder)).entryList(QDir::Files), QStringList());
        QCOMPARE(stoppedCommissioned(), 1);
    }

    // Right twice in quick succession on the heat exchanger page's last row: the first shows the
    // last page, the second, meant for the row, is dropped there, and the unit stays uncommissioned
    // (coil 260 reads 0). Right once the page has stood for half a second completes the
    // commissioning.
    void quickSecondRightFinishesNothing()
    {
        QVERIFY2(start(), qPrintable(log()));
        QVERIFY2(walkToTheFans(), qPrintable(currentPage()));
        QVERIFY(editRow(fanCountLabel, 1) && stepOnTo(QStringLiteral("StartupFanScan"))
            && stepOnTo(QStringLiteral("StartupHeatExchanger")) && editRow(QStringLiteral("Wärmetauscher"), 1));
        QVERIFY(m_keys->press(PanelKeys::Down, maxRows));
        const int dropped = logCount(tooEarly);
        const int released = releasedKeys();
        QVERIFY(m_keys->press(PanelKeys::Right, 2));
        QVERIFY(QTest::qWaitFor([&] { return releasedKeys() >= released + 2; }, pageMs));
        QCOMPARE(currentPage(), QStringLiteral("StartupDone"));
        QCOMPARE(logCount(tooEarly), dropped + 1);
        QCOMPARE(startupDoneCoilValue(), 0);

        QVERIFY(stepOnTo(QStringLiteral("MenuHome")));
        QCOMPARE(stoppedCommissioned(), 1);
    }

    // OK twice in quick succession (a key's bounce) on the shutdown menu's "Restart system": the
    // first opens the confirmation, the second is dropped there and login1 hears nothing. OK once
    // the page has stood for half a second asks login1 to reboot, once.
    void bouncedShutdownRowRebootsNothing()
    {
        QVERIFY(startLogin1());
        QVERIFY2(toShutdownMenu(), qPrintable(currentPage() + QLatin1Char('\n') + log()));

        const int dropped = logCount(tooEarly);
        const int released = releasedKeys();
        QVERIFY(m_keys->press(PanelKeys::Ok, 2));
        QVERIFY(QTest::qWaitFor([&] { return releasedKeys() >= released + 2; }, pageMs));
        QCOMPARE(currentPage(), QStringLiteral("ShutdownConfirmPage"));
        QCOMPARE(logCount(tooEarly), dropped + 1);
        QVERIFY(m_login1->calls().isEmpty());

        QVERIFY(pressTaken(PanelKeys::Ok));
        QTRY_COMPARE_WITH_TIMEOUT(m_login1->calls(QStringLiteral("Reboot")).size(), 1, pageMs);
        QCOMPARE(m_login1->calls().size(), 1);
        QVERIFY(m_program->isRunning());
    }

    // A login1 that takes "Restart system" and never answers: once the bus's reply timeout has run
    // out the shutdown page says that there was no answer, not that the request was refused, and
    // OK asks login1 again.
    void unansweredRebootSaysNoAnswer()
    {
        QVERIFY(startLogin1());
        QVERIFY(m_login1->control(QStringLiteral("LeaveNextUnanswered"), { QStringLiteral("Reboot") }).type()
            == QDBusMessage::ReplyMessage);
        QVERIFY2(toShutdownMenu(), qPrintable(currentPage() + QLatin1Char('\n') + log()));
        QVERIFY(pressTaken(PanelKeys::Ok));
        QVERIFY(waitForPage(QStringLiteral("ShutdownConfirmPage")));
        QVERIFY(pressTaken(PanelKeys::Ok));
        QTRY_COMPARE_WITH_TIMEOUT(m_login1->calls(QStringLiteral("Reboot")).size(), 1, pageMs);

        // In German, as the wizard left the unit.
        const QString noAnswer
            = QStringLiteral("Shutdown page: System neu starten: keine Antwort. Mit OK erneut versuchen.");
        QTRY_VERIFY_WITH_TIMEOUT(log().contains(noAnswer), busReplyTimeoutMs + pageMs);
        QVERIFY(!log().contains(QStringLiteral("Shutdown page: System neu starten: abgelehnt")));
        QVERIFY(log().contains(QStringLiteral("org.freedesktop.DBus.Error.NoReply")));
        QVERIFY(pressTaken(PanelKeys::Ok));
        QTRY_COMPARE_WITH_TIMEOUT(m_login1->calls(QStringLiteral("Reboot")).size(), 2, pageMs);
        QVERIFY(m_program->isRunning());
    }

    // A bus without login1: "Restart system" says that the power-off service is not there, not
    // that the request was refused, and OK offers it again.
    void rebootWithoutLogin1SaysTheServiceIsNotThere()
    {
        QVERIFY(startBus());
        QVERIFY2(toShutdownMenu(), qPrintable(currentPage() + QLatin1Char('\n') + log()));
        QVERIFY(pressTaken(PanelKeys::Ok));
        QVERIFY(waitForPage(QStringLiteral("ShutdownConfirmPage")));
        QVERIFY(pressTaken(PanelKeys::Ok));

        // In German, as the wizard left the unit.
        const QString notThere = QStringLiteral("Shutdown page: System neu starten: der Abschaltdienst ist nicht "
                                                "vorhanden. OK drücken, um es erneut zu versuchen.");
        QTRY_VERIFY_WITH_TIMEOUT(log().contains(notThere), pageMs);
        QVERIFY(!log().contains(QStringLiteral("Shutdown page: System neu starten: abgelehnt")));
        QVERIFY(log().contains(QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown")));
        QVERIFY(pressTaken(PanelKeys::Ok));
        QTRY_COMPARE_WITH_TIMEOUT(log().count(notThere), 2, pageMs);
        QVERIFY(m_program->isRunning());
    }

    void wizardWithThePanelOnly()
    {
        QVERIFY2(start(), qPrintable(log()));
        QVERIFY2(walkTheWizard(), qPrintable(currentPage()));
        m_program->stop();

        const TestSupport::NodeParamFile file(m_unit->path(nodeParams));
        QCOMPARE(file.value(Paths::locale(), ParamClass::Language, QStringLiteral("enum")).toInt(),
            int(Data::Enum::Language::German));
        QCOMPARE(file.value(Paths::system(), ParamClass::StartupDone, QStringLiteral("bool")).toInt(), 1);
        QCOMPARE(file.value(Paths::motorManagementRegulationForCoilSetpoint(0, 0), ParamClass::TempSp,
                         QStringLiteral("float64"))
                     .toDouble(),
            30.0);
        const auto sensor = file.entryId(Paths::envSensorsTempSensor(0));
        QVERIFY(sensor);
        QCOMPARE(
            file.value(Paths::heatExchangerCoilsCoilOutletTemp(0), ParamClass::TempSrc, QStringLiteral("node")).toInt(),
            *sensor);
        const auto alarm = file.entryId(Paths::motorManagementFeaturesDiagnosisAllReglAlarmActive());
        QVERIFY(alarm);
        QCOMPARE(file.value(Paths::envDevicesIocDigitalOutput(0), ParamClass::DigitalSignalSrc, QStringLiteral("node"))
                     .toInt(),
            *alarm);
        QCOMPARE(startupCompletedEvents(), 1);

        QVERIFY(start());
        QVERIFY(waitForPage(QStringLiteral("MenuHome")));
        QVERIFY(!log().contains(QStringLiteral("Event startStartup")));
        const QStringList lines = log().split(QLatin1Char('\n'));
        QVERIFY(std::any_of(lines.begin(), lines.end(), [](const QString &line) {
            return line.contains(QStringLiteral("\"de_DE\"")) && line.contains(QStringLiteral("installed"));
        }));
        m_program->stop();
        QCOMPARE(file.value(Paths::locale(), ParamClass::Language, QStringLiteral("enum")).toInt(),
            int(Data::Enum::Language::German));
    }
};

QTEST_GUILESS_MAIN(TstCommissioningProgram)
#include "tst_commissioningprogram.moc"
