// A fresh unit commissioned the way a service engineer does it: the real program (tavo_relative)
// in a unit folder of its own, the user interface offscreen, and only the operator panel's keys,
// which reach the program through a simulated I/O controller on its serial line. What the wizard
// leaves is read from the files afterwards, or from a building-management system's master; what
// the shutdown menu asks of login1, from a fake login1 on a private bus in the unit folder. Where
// the menu stands, the program's log tells (TestSupport::ProgramPanel).

#include "LibmodbusClient.h"
#include "config/Config.h"
#include "data/enum/DeviceType.h"
#include "data/enum/Language.h"
#include "data/enum/SystemVariant.h"
#include "data/tree/Paths.h"
#include "menu/models/tree/MenuLevel.h"
#include "support/DBusFake.h"
#include "support/FakeIoController.h"
#include "support/NodeParamFile.h"
#include "support/PrivateMountNamespace.h"
#include "support/PrivateSystemBus.h"
#include "support/ProgramPanel.h"
#include "support/SqlRows.h"
#include "support/UnitFolder.h"
#include "support/UnitProgram.h"

#include <QDBusMessage>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMetaEnum>
#include <QTest>

#include <algorithm>
#include <memory>

using Data::Tree::ParamClass;
using Menu::Models::MenuLevel;
using TestSupport::PanelKeys;
using TestSupport::ProgramLog;
using TestSupport::ProgramPanel;
using Mark = TestSupport::ProgramLog::Mark;
namespace Paths = Data::Tree::Paths;

namespace {

// Only a mounted file system counts as the stick: the test that saves to one mounts a tmpfs.
const TestSupport::PrivateMountNamespace privateMounts;

const QString nodeParams = QStringLiteral("var/lib/tavo/node-param.sqlite3");
const QString eventLog = QStringLiteral("var/lib/tavo/event-log.sqlite3");
// The panel's lines tell when the program has taken a hold of keys; the locale's, which language
// it installed.
const QString loggingRules = QLatin1String(ProgramPanel::loggingRules)
    + QStringLiteral(";tavo.menu.locale.debug=true;tavo.env.dev.OperatorPanel.debug=true");
const QString dialogMark = QStringLiteral("Dialog ");
// What the shutdown confirmation page says as it changes: OK taken there says to wait.
const QStringList shutdownPageSays { QStringLiteral("Shutdown page: ") };
// The backup questions before a load and a reset, in German: "Vor dem Laden eine Sicherung
// speichern?", "Vor dem Zurücksetzen eine Sicherung speichern?".
const QString backupQuestion = QStringLiteral("question: Vor dem ");
const QString paramSetFolder = QStringLiteral("var/lib/tavo/param-set");
const QString spoolFolder = QStringLiteral("var/lib/tavo/spool");
const QString factorySettings = QStringLiteral("var/lib/tavo/factory.sqlite3");
const QString fanCountLabel = QStringLiteral("Anzahl Ventilatoren");
// What the program does on a key reaches its files and the bus within the time its log lines take.
constexpr int actMs = ProgramLog::defaultWaitMs;
// How long the program waits for login1's answer: the bus's own reply timeout.
constexpr int busReplyTimeoutMs = 25000;
// The rows of a page, at most.
constexpr int maxRows = 20;
constexpr int startupDoneCoil = 260;
// A hand turns the encoder a few steps at a time.
constexpr int stepsPerTurn = 3;

// A level as the log names it once a row has opened it.
QString named(MenuLevel::Levels level)
{
    return QLatin1String(QMetaEnum::fromType<MenuLevel::Levels>().valueToKey(int(level)));
}

} // namespace

class TstCommissioningProgram : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitFolder> m_unit;
    QString m_stick; // the mount point of the stick's tmpfs, if one is mounted
    std::unique_ptr<TestSupport::FakeIoController> m_controller;
    // Only for the tests that reach login1; the bus's socket is in the unit folder.
    std::unique_ptr<TestSupport::PrivateSystemBus> m_bus;
    std::unique_ptr<TestSupport::DBusFake> m_login1;
    std::unique_ptr<TestSupport::UnitProgram> m_program;
    std::unique_ptr<ProgramPanel> m_panel;

    const QString &log() const { return m_program->log(); }
    ProgramLog &programLog() { return m_program->programLog(); }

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

    // Right until the next page shows: Right steps on from a page's last row, a row on, or keeps a
    // page that cannot go on yet. The page is asked once settled, so that a press never goes to a
    // page that the log has not shown yet, and steps past it.
    bool stepOnTo(const QString &next)
    {
        for (int i = 0; i < maxRows; ++i) {
            const QString shown = m_panel->currentPage();
            if (shown == next)
                return true;
            if (shown.isEmpty() || !m_panel->press(PanelKeys::Right))
                return false;
        }
        return m_panel->currentPage() == next;
    }

    // From the top of the page's list, OK on each row until the editor of that label opens; there
    // the encoder turns by the steps given and OK stores the value.
    bool editRow(const QString &label, int steps)
    {
        const QString editor = QStringLiteral(" for ") + label;
        const auto editorOpened = [&](Mark since) {
            const QStringList opened = programLog().lines(since, QStringLiteral("Editor "));
            return !opened.isEmpty() && opened.constFirst().endsWith(editor);
        };
        if (!m_panel->openEntry(editorOpened))
            return false;
        const Mark since = ProgramLog::mark();
        return m_panel->turn(steps) && m_panel->press(PanelKeys::Ok)
            && !programLog().waitFor(QStringLiteral("Stored ") + label, since).isNull();
    }

    // The language page to the fans: German (one click of the encoder, which moves the selection
    // and leaves the page where it is), motor management as the variant gives it; every other value
    // as the pages offer it.
    bool walkToTheFans()
    {
        return m_panel->waitForPage(QStringLiteral("StartupLanguage")) && m_panel->turn(1)
            && m_panel->pressFor(PanelKeys::Ok, QStringLiteral("StartupAgreement"))
            && stepOnTo(QStringLiteral("StartupMode"))
            && m_panel->pressFor(PanelKeys::Ok, QStringLiteral("StartupDateTime"))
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

    // Right from the top of a wizard page until the page refuses to go on; the refusal's text, empty
    // when the page went on or took no key.
    QString refusalOnTheWay()
    {
        const QString refused = QStringLiteral("Refused: ");
        const Mark since = ProgramLog::mark();
        if (!m_panel->toFirstRow())
            return {};
        for (int row = 0; row < maxRows && m_panel->page(since).isEmpty(); ++row) {
            if (!m_panel->press(PanelKeys::Right) || !m_panel->settle())
                return {};
            const QStringList refusals = programLog().lines(since, refused);
            if (!refusals.isEmpty())
                return refusals.constFirst().mid(refusals.constFirst().indexOf(refused) + refused.size());
        }
        return {};
    }

    bool openLevel(MenuLevel::Levels level, const QString &page = {}) { return m_panel->openLevel(named(level), page); }

    bool openLevels(const QList<MenuLevel::Levels> &path)
    {
        return std::all_of(path.begin(), path.end(), [this](MenuLevel::Levels level) { return openLevel(level); });
    }

    // The main menu is logged by its number.
    bool openMainMenu() { return m_panel->openMainMenu(QString::number(int(MenuLevel::Levels::Main))); }

    // Home held with OK on the home screen opens the expert mode's dialog, on "Switch on": OK
    // switches it on and the dialog goes to "Close", which OK takes.
    bool switchExpertModeOn()
    {
        return m_panel->waitForPage(QStringLiteral("MenuHome"))
            && m_panel->hold(PanelKeys::Home | PanelKeys::Ok, QStringLiteral("onMenuTimerTimeout"))
            && m_panel->press(PanelKeys::Ok, 2);
    }

    bool answerYes() { return !m_panel->answerYes().isNull(); }

    // OK on the shutdown menu's "Restart system" shows its confirmation page, and OK there asks
    // login1, whereupon the page says to wait.
    bool requestReboot()
    {
        const Mark since = ProgramLog::mark();
        return !m_panel->confirm().isNull() && m_panel->waitForPage(QStringLiteral("ShutdownConfirmPage"), since)
            && !m_panel->confirm(PanelKeys::Ok, shutdownPageSays).isNull();
    }

    // The dialog shown last, as the log names it ("question: " and its text).
    QString lastDialog()
    {
        const QStringList dialogs = programLog().lines({}, dialogMark);
        if (dialogs.isEmpty())
            return {};
        const QString &shown = dialogs.constLast();
        return shown.mid(shown.indexOf(dialogMark) + dialogMark.size());
    }

    // Escape on the backup question shown leads back to the list the page was opened from, and the
    // page shows nothing more (no wait for a restart).
    bool escapeLeavesTheBackupQuestion(MenuLevel::Levels list)
    {
        if (!m_panel->settle() || !lastDialog().startsWith(backupQuestion)) {
            qWarning() << "no backup question but" << lastDialog();
            return false;
        }
        const Mark since = ProgramLog::mark();
        return m_panel->press(PanelKeys::Escape) && m_panel->waitForLevel(named(list), since) && m_panel->settle()
            && m_panel->level(since) == named(list) && programLog().count(dialogMark, since) == 0;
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

    // The encoder turned to the right by that many steps, in turns of three; afterwards, once the
    // program has handled the steps, the page is the same and the unit not commissioned.
    bool turnsKeepThePage(const QString &page, int steps)
    {
        for (; steps > 0; steps -= stepsPerTurn) {
            if (!m_panel->turn(std::min(steps, stepsPerTurn)))
                return false;
        }
        const QString shown = m_panel->currentPage();
        const int coil = startupDoneCoilValue();
        if (coil != 0 || shown != page) {
            qWarning() << "after the turns on" << page << "the page is" << shown << "and coil 260 reads" << coil;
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
        m_program = std::make_unique<TestSupport::UnitProgram>(*m_unit);
        m_panel = std::make_unique<ProgramPanel>(*m_controller, m_program->programLog());
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning().noquote() << "program log:\n" << log();
        m_panel.reset();
        m_program.reset();
        m_login1.reset();
        m_bus.reset();
        m_controller.reset();
        if (!m_stick.isEmpty())
            TestSupport::PrivateMountNamespace::unmount(m_stick);
        m_stick.clear();
        m_unit.reset();
    }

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
        QVERIFY2(walkTheWizard(), qPrintable(m_panel->page()));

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
        QVERIFY(QTest::qWaitFor([&] { return sets().size() == 1; }, actMs));

        // OK on the saved message, then back through the menus to the home screen.
        QVERIFY(m_panel->press(PanelKeys::Ok) && m_panel->home());
        QVERIFY(openMainMenu());
        QVERIFY(openLevel(L::Service));
        QVERIFY(openLevel(L::ConfirmDeliverySettings, QStringLiteral("ConfirmDeliverySettings")));
        // Reset, then no backup: the next pass starts as a new unit.
        const Mark reset = ProgramLog::mark();
        QVERIFY(answerYes() && !m_panel->confirm().isNull());
        const TestSupport::NodeParamFile file(m_unit->path(nodeParams));

        QVERIFY(m_panel->waitForPage(QStringLiteral("StartupLanguage"), reset) && m_panel->turn(1)
            && m_panel->pressFor(PanelKeys::Ok, QStringLiteral("StartupAgreement")));
        QVERIFY(stepOnTo(QStringLiteral("StartupMode")));
        // The encoder chooses "Load parameter set" and stays on the page; OK takes that way.
        QVERIFY(m_panel->turn(1) && m_panel->pressFor(PanelKeys::Ok, QStringLiteral("StartupParamSetLoad")));
        QVERIFY(openLevel(L::ParamSetLoadExternal, QStringLiteral("ParamSetLoadExternal")));
        // The one set listed, its preview, then loading it: the next pass runs on the set.
        const Mark loaded = ProgramLog::mark();
        QVERIFY(!m_panel->confirm().isNull() && answerYes());

        // The page says why the wizard is back; OK closes that, then the set's language framed:
        // OK keeps it.
        QVERIFY(m_panel->waitForPage(QStringLiteral("StartupLanguage"), loaded));
        QVERIFY(!programLog().waitFor(QStringLiteral("Notice: "), loaded).isNull());
        const Mark kept = ProgramLog::mark();
        QVERIFY(m_panel->press(PanelKeys::Ok) && m_panel->press(PanelKeys::Ok));
        QVERIFY(m_panel->waitForPage(QStringLiteral("StartupAgreement"), kept));
        QVERIFY(stepOnTo(QStringLiteral("StartupDateTime")));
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
        QVERIFY2(walkToTheFans(), qPrintable(m_panel->page()));
        QCOMPARE(refusalOnTheWay(), QStringLiteral("Der Ventilatorantrieb braucht mindestens einen Ventilator."));
        QCOMPARE(m_panel->currentPage(), QStringLiteral("StartupFans"));
        QVERIFY(m_panel->press(PanelKeys::Ok));
        QVERIFY2(walkFromTheFans(2), qPrintable(m_panel->page()));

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
        QVERIFY(m_panel->waitForPage(QStringLiteral("StartupLanguage"))
            && m_panel->pressFor(PanelKeys::Ok, QStringLiteral("StartupAgreement")));
        QVERIFY(turnsKeepThePage(QStringLiteral("StartupAgreement"), stepsPerPage));
        QVERIFY(stepOnTo(QStringLiteral("StartupMode")));
        // The turns chose the last way; Up goes back to commissioning step by step.
        QVERIFY(turnsKeepThePage(QStringLiteral("StartupMode"), stepsPerPage));
        QVERIFY(m_panel->press(PanelKeys::Up) && m_panel->pressFor(PanelKeys::Ok, QStringLiteral("StartupDateTime")));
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
        QVERIFY2(walkTheWizard(), qPrintable(m_panel->page()));
        using L = MenuLevel::Levels;
        QVERIFY(openMainMenu() && openLevels({ L::Service, L::ParamSet, L::ParamSetSave }));
        QVERIFY(openLevel(L::ParamSetSaveInternal, QStringLiteral("ParamSetSaveInternal")) && answerYes());
        QVERIFY(QTest::qWaitFor([&] { return savedSets().size() == 1; }, actMs));
        const QStringList sets = savedSets();
        // The saved set stands in for factory settings.
        QVERIFY(QFile::copy(m_unit->path(paramSetFolder + QLatin1Char('/') + sets.constFirst()),
            m_unit->path(factorySettings)));

        // OK on the saved message; then the one set listed for a load, and Load on its preview.
        QVERIFY(m_panel->press(PanelKeys::Ok) && m_panel->backTo(named(L::ParamSet)) && openLevel(L::ParamSetLoad));
        QVERIFY(openLevel(L::ParamSetLoadInternal, QStringLiteral("ParamSetLoadInternal")));
        QVERIFY(!m_panel->confirm().isNull() && answerYes());
        QVERIFY(escapeLeavesTheBackupQuestion(L::ParamSetLoad));

        QVERIFY(m_panel->backTo(named(L::Service)));
        QVERIFY(openLevel(L::ConfirmDeliverySettings, QStringLiteral("ConfirmDeliverySettings")) && answerYes());
        QVERIFY(escapeLeavesTheBackupQuestion(L::Service));

        QVERIFY(openLevel(L::FactorySettings));
        QVERIFY(openLevel(L::FactorySettingsLoad, QStringLiteral("FactorySettingsLoad")) && answerYes());
        QVERIFY(escapeLeavesTheBackupQuestion(L::FactorySettings));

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
        QVERIFY2(walkToTheFans(), qPrintable(m_panel->page()));
        QVERIFY(editRow(fanCountLabel, 1) && stepOnTo(QStringLiteral("StartupFanScan"))
            && stepOnTo(QStringLiteral("StartupHeatExchanger")) && editRow(QStringLiteral("Wärmetauscher"), 1));
        QVERIFY(m_panel->press(PanelKeys::Down, maxRows));
        const Mark since = ProgramLog::mark();
        QVERIFY(m_panel->press(PanelKeys::Right, 2));
        QCOMPARE(m_panel->currentPage(), QStringLiteral("StartupDone"));
        QCOMPARE(programLog().count(ProgramPanel::tooEarly, since), 1);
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
        QVERIFY2(toShutdownMenu(), qPrintable(m_panel->page() + QLatin1Char('\n') + log()));

        const Mark since = ProgramLog::mark();
        QVERIFY(m_panel->press(PanelKeys::Ok, 2));
        QCOMPARE(m_panel->currentPage(), QStringLiteral("ShutdownConfirmPage"));
        QCOMPARE(programLog().count(ProgramPanel::tooEarly, since), 1);
        QVERIFY(m_login1->calls().isEmpty());

        QVERIFY(!m_panel->confirm(PanelKeys::Ok, shutdownPageSays).isNull());
        QTRY_COMPARE_WITH_TIMEOUT(m_login1->calls(QStringLiteral("Reboot")).size(), 1, actMs);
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
        QVERIFY2(toShutdownMenu(), qPrintable(m_panel->page() + QLatin1Char('\n') + log()));
        const Mark asked = ProgramLog::mark();
        QVERIFY(requestReboot());
        QTRY_COMPARE_WITH_TIMEOUT(m_login1->calls(QStringLiteral("Reboot")).size(), 1, actMs);

        // In German, as the wizard left the unit.
        const QString noAnswer
            = QStringLiteral("Shutdown page: System neu starten: keine Antwort. Mit OK erneut versuchen.");
        QVERIFY(!programLog().waitFor(noAnswer, asked, busReplyTimeoutMs + actMs).isNull());
        QVERIFY(!programLog().waitFor(QStringLiteral("org.freedesktop.DBus.Error.NoReply"), asked).isNull());
        QCOMPARE(programLog().between(asked, QStringLiteral("Shutdown page: System neu starten: abgelehnt")),
            QStringList());
        QVERIFY(!m_panel->confirm(PanelKeys::Ok, shutdownPageSays).isNull());
        QTRY_COMPARE_WITH_TIMEOUT(m_login1->calls(QStringLiteral("Reboot")).size(), 2, actMs);
        QVERIFY(m_program->isRunning());
    }

    // A bus without login1: "Restart system" says that the power-off service is not there, not
    // that the request was refused, and OK offers it again.
    void rebootWithoutLogin1SaysTheServiceIsNotThere()
    {
        QVERIFY(startBus());
        QVERIFY2(toShutdownMenu(), qPrintable(m_panel->page() + QLatin1Char('\n') + log()));
        const Mark asked = ProgramLog::mark();
        QVERIFY(requestReboot());

        // In German, as the wizard left the unit.
        const QString notThere = QStringLiteral("Shutdown page: System neu starten: der Abschaltdienst ist nicht "
                                                "vorhanden. OK drücken, um es erneut zu versuchen.");
        QVERIFY(!programLog().waitFor(notThere, asked).isNull());
        QVERIFY(!programLog().waitFor(QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"), asked).isNull());
        QCOMPARE(programLog().between(asked, QStringLiteral("Shutdown page: System neu starten: abgelehnt")),
            QStringList());
        QVERIFY(!m_panel->confirm(PanelKeys::Ok, shutdownPageSays).isNull());
        QVERIFY(programLog().waitForCount(notThere, 2, asked));
        QVERIFY(m_program->isRunning());
    }

    // The whole wizard with the panel's keys: it ends on the home screen, and the commissioning
    // values, the language chosen and the completion are in the files; the next start comes up
    // commissioned and in German.
    void wizardWithThePanelOnly()
    {
        QVERIFY2(start(), qPrintable(log()));
        QVERIFY2(walkTheWizard(), qPrintable(m_panel->page()));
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
        QVERIFY(m_panel->waitForPage(QStringLiteral("MenuHome")));
        QCOMPARE(programLog().between({}, QStringLiteral("Event startStartup")), QStringList());
        QVERIFY(!programLog()
                     .waitFor([](const QString &line) {
                         return line.contains(QStringLiteral("\"de_DE\""))
                             && line.contains(QStringLiteral("installed"));
                     })
                     .isNull());
        m_program->stop();
        QCOMPARE(file.value(Paths::locale(), ParamClass::Language, QStringLiteral("enum")).toInt(),
            int(Data::Enum::Language::German));
    }
};

QTEST_GUILESS_MAIN(TstCommissioningProgram)
#include "tst_commissioningprogram.moc"
