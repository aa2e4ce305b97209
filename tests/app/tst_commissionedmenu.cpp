// The operator's menu on a commissioned unit: a TavoEc board of the PellXx1 edition (motor
// management) with two dry-cooler coils, as the wizard leaves it.
#include "UiRig.h"

#include "app/TavoServer.h"
#include "data/DataStore.h"
#include "data/DatabaseId.h"
#include "data/enum/PasswordProtectionSecurityLevel.h"
#include "data/enum/SystemVariant.h"
#include "data/enum/TwinPumpConnectionType.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "menu/ExpertModeCore.h"
#include "menu/PasswordProtectionCore.h"
#include "menu/SecurityManager.h"
#include "menu/models/tree/MenuLevel.h"
#include "menu/models/tree/MenuStorageModel.h"
#include "support/SqlRows.h"

#include <QSortFilterProxyModel>
#include <QTest>

#include <memory>

using TestSupport::UiRig;

class TstCommissionedMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UiRig::prepareProcess(); }
    void init();
    void cleanup();
    void coilReadingsOfADryCooler();
    void highSecurityLevelHidesProtectedEntries();
    void levelBelowAnInstanceKeepsTheInstance();
    void fanListsFollowTheFanCount();
    void encoderMovesTheMenuSelection();
    void selectionKeepsItsEntryWhenRowsComeAndGo_data();
    void selectionKeepsItsEntryWhenRowsComeAndGo();
    void pumpDataResetFromTheMenu();
    void pumpDataResetWithTheMonitorOff();

private:
    std::shared_ptr<Data::Tree::Node> root() const { return m_ui->server()->dataStore()->rootNode(); }
    void setFanCount(int fans);
    // Coil 1's twin pump wired by digital signals, its monitor on or off.
    void monitorDigitalSignalTwinPump(bool on);

    std::unique_ptr<UiRig> m_ui;
};

void TstCommissionedMenu::init()
{
    m_ui = std::make_unique<UiRig>();
    QVERIFY(m_ui->start(Data::Enum::SystemVariant::PellXx1));
    m_ui->commissionDryCoolers(2);
    QVERIFY(!QTest::currentTestFailed());
}

void TstCommissionedMenu::cleanup()
{
    const QString warnings = m_ui->stop();
    m_ui.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

// Readings list the coils that exist: two rows of the five coil pages, named by their number; the
// first opens its readings, the values of a dry cooler whose outlet temperature is measured.
void TstCommissionedMenu::coilReadingsOfADryCooler()
{
    m_ui->openMainMenu();
    QVERIFY(m_ui->enter({ QStringLiteral("Readings"), QStringLiteral("Coil readings") }));
    const auto *coils = m_ui->currentPage()->property("instances").value<QSortFilterProxyModel *>();
    QVERIFY(coils);
    QCOMPARE(coils->sourceModel()->rowCount(), 5);
    QCOMPARE(m_ui->rowTexts(), QStringList({ QStringLiteral("Coil 1"), QStringLiteral("Coil 2") }));
    QCOMPARE(m_ui->currentPage()->property("title").toString(), QStringLiteral("Coil readings"));

    QVERIFY(m_ui->enter({ QStringLiteral("Coil 1") }));
    QCOMPARE(m_ui->currentPage()->property("title").toString(), QStringLiteral("Coil 1"));
    const QVariantMap position = m_ui->storageModel()->menuPosition();
    QCOMPARE(position.value(QStringLiteral("level")).value<Menu::Models::MenuLevel::Levels>(),
        Menu::Models::MenuLevel::Levels::ReadingsCoil);
    QCOMPARE(position.value(QStringLiteral("subidx")).toInt(), 0);
    // No pressure values on a temperature-controlled coil, no inlet temperature without its
    // sensor, none of a condenser's refrigerant values, no spreads without both temperatures.
    QCOMPARE(m_ui->rowTexts(),
        QStringList({ QStringLiteral("Release"), QStringLiteral("Fan lock"), QStringLiteral("Control value"),
            QStringLiteral("Current temperature"), QStringLiteral("Current temperature setpoint"),
            QStringLiteral("Outlet temp.") }));
    // The setpoint the wizard leaves, once with its unit.
    QVERIFY(m_ui->moveTo(QStringLiteral("Current temperature setpoint")));
    QCOMPARE(m_ui->currentRowValue(), QStringLiteral("30.00 °C"));
}

// A password with security level High locks the entries of both protected levels out of the main
// menu; the shutdown is an expert's entry, protected or not.
void TstCommissionedMenu::highSecurityLevelHidesProtectedEntries()
{
    auto *security = m_ui->server()->securityManager();
    QVERIFY(security->passwordProtection()->setUnlockPassword(1234));
    const auto level = m_ui->server()
                           ->dataStore()
                           ->rootNode()
                           ->getNode(Data::Tree::Paths::systemPasswordProtection())
                           ->dataPoint<Data::Tree::EnumParam>(Data::Tree::ParamClass::PasswordProtectionSecurityLevel);
    QCOMPARE(level->setContent(int(Data::Enum::PasswordProtectionSecurityLevel::High)),
        Data::Tree::DataPointError::None);
    QVERIFY(security->passwordProtection()->protectionActive());

    m_ui->openMainMenu();
    const QStringList open { QStringLiteral("Readings"), QStringLiteral("System status"), QStringLiteral("Diagnosis"),
        QStringLiteral("Events"), QStringLiteral("System update"), QStringLiteral("System slots"),
        QStringLiteral("Password protection") };
    QCOMPARE(m_ui->rowTexts(), open);

    security->expertMode()->setActive(true);
    QStringList expert = open;
    expert.insert(open.indexOf(QStringLiteral("Password protection")), QStringLiteral("System shutdown"));
    QCOMPARE(m_ui->rowTexts(), expert);
    security->expertMode()->setActive(false);
    QCOMPARE(m_ui->rowTexts(), open);
}

void TstCommissionedMenu::setFanCount(int fans)
{
    QCOMPARE(root()
                 ->getNode(Data::Tree::Paths::heatExchangerFans())
                 ->dataPoint<Data::Tree::Int64Param>(Data::Tree::ParamClass::FanCount)
                 ->setContent(fans),
        Data::Tree::DataPointError::None);
}

void TstCommissionedMenu::monitorDigitalSignalTwinPump(bool on)
{
    using Data::Tree::ParamClass;
    const auto monitor = root()->getNode(Data::Tree::Paths::motorManagementFeaturesCirculationPumpMonitorForCoil(0));
    QCOMPARE(monitor->dataPoint<Data::Tree::EnumParam>(ParamClass::TwinPumpConnectionType)
                 ->setContent(int(Data::Enum::TwinPumpConnectionType::DigitalSignal)),
        Data::Tree::DataPointError::None);
    QCOMPARE(monitor->dataPoint<Data::Tree::BoolParam>(ParamClass::CirculationPumpMonitorOn)->setContent(on),
        Data::Tree::DataPointError::None);
}

// Below the page of one fan, the fan's alarms open for that fan, not through the list of all fans.
void TstCommissionedMenu::levelBelowAnInstanceKeepsTheInstance()
{
    setFanCount(2);
    m_ui->openMainMenu();
    QVERIFY(m_ui->enter({ QStringLiteral("Diagnosis"), QStringLiteral("Fan diagnosis"), QStringLiteral("Fan 2"),
        QStringLiteral("Fan alarms") }));
    const QVariantMap position = m_ui->storageModel()->menuPosition();
    QCOMPARE(position.value(QStringLiteral("level")).value<Menu::Models::MenuLevel::Levels>(),
        Menu::Models::MenuLevel::Levels::EcFanAlarms);
    QCOMPARE(position.value(QStringLiteral("subidx")).toInt(), 1);
    QVERIFY(!m_ui->rowTexts().contains(QStringLiteral("Fan 1")));

    m_ui->pressPanelKeys(UiRig::Escape);
    QCOMPARE(m_ui->currentRowText(), QStringLiteral("Fan alarms"));
    QCOMPARE(m_ui->storageModel()->menuPosition().value(QStringLiteral("subidx")).toInt(), 1);
}

// The fan list shows the fans the unit has, the page of one fan is titled by its number, and a
// unit without fans is not offered the fan diagnosis at all, also while its page is shown.
void TstCommissionedMenu::fanListsFollowTheFanCount()
{
    setFanCount(3);
    m_ui->openMainMenu();
    QVERIFY(m_ui->enter({ QStringLiteral("Diagnosis"), QStringLiteral("Fan diagnosis") }));
    const QStringList fans { QStringLiteral("Fan 1"), QStringLiteral("Fan 2"), QStringLiteral("Fan 3") };
    QCOMPARE(m_ui->rowTexts(), fans);
    QVERIFY(m_ui->enter({ QStringLiteral("Fan 3") }));
    QCOMPARE(m_ui->currentPage()->property("title").toString(), QStringLiteral("Fan 3"));
    m_ui->pressPanelKeys(UiRig::Escape);
    m_ui->pressPanelKeys(UiRig::Escape);
    QVERIFY(m_ui->rowTexts().contains(QStringLiteral("Fan diagnosis")));

    setFanCount(0);
    QVERIFY(!m_ui->rowTexts().contains(QStringLiteral("Fan diagnosis")));
    setFanCount(1);
    QVERIFY(m_ui->rowTexts().contains(QStringLiteral("Fan diagnosis")));
}

// The encoder moves the selection of a menu list as Down and Up do: Right the next row, Left the
// previous one, and at either end the selection stays. The first turn starts at the counter's 0.
void TstCommissionedMenu::encoderMovesTheMenuSelection()
{
    m_ui->openMainMenu();
    const QStringList rows = m_ui->rowTexts();
    QVERIFY(rows.size() > 4);
    m_ui->turnEncoder(-1);
    QCOMPARE(m_ui->currentRowText(), rows.first());
    m_ui->turnEncoder(3);
    QCOMPARE(m_ui->currentRowText(), rows.at(3));
    m_ui->turnEncoder(-1);
    QCOMPARE(m_ui->currentRowText(), rows.at(2));
    for (int turned = 0; turned < rows.size(); turned += 9)
        m_ui->turnEncoder(9);
    QCOMPARE(m_ui->currentRowText(), rows.last());
}

void TstCommissionedMenu::selectionKeepsItsEntryWhenRowsComeAndGo_data()
{
    using L = Menu::Models::MenuLevel::Levels;
    QTest::addColumn<QList<L>>("path");
    QTest::addColumn<L>("entry");
    QTest::addColumn<QList<int>>("fanCounts");
    QTest::addColumn<bool>("whileShown");
    // The fan diagnosis above the entry vanishes with the fans and comes back with them.
    QTest::newRow("covered, fans 3 to 0 and back")
        << QList<L> { L::Diagnosis } << L::DiagnosisMonitors << QList<int> { 0, 3 } << false;
    QTest::newRow("shown, fans 3 to 0 and back")
        << QList<L> { L::Diagnosis } << L::DiagnosisMonitors << QList<int> { 0, 3 } << true;
    // The main menu's protected entries above the password protection vanish with a high security level.
    QTest::newRow("covered, security level") << QList<L>() << L::PasswordProtection << QList<int>() << false;
}

// A menu list keeps its selected entry, not its row, when rows above it come and go: while another
// page covers it, or while it shows.
void TstCommissionedMenu::selectionKeepsItsEntryWhenRowsComeAndGo()
{
    using L = Menu::Models::MenuLevel::Levels;
    QFETCH(QList<L>, path);
    QFETCH(L, entry);
    QFETCH(QList<int>, fanCounts);
    QFETCH(bool, whileShown);
    setFanCount(3);
    QVERIFY(m_ui->openLevels(path));
    QVERIFY(m_ui->moveToLevel(entry));
    const QString selected = m_ui->currentRowText();
    if (!whileShown)
        m_ui->pressPanelKeys(UiRig::Ok);
    auto *security = m_ui->server()->securityManager();
    const auto level = root()
                           ->getNode(Data::Tree::Paths::systemPasswordProtection())
                           ->dataPoint<Data::Tree::EnumParam>(Data::Tree::ParamClass::PasswordProtectionSecurityLevel);
    if (fanCounts.isEmpty()) {
        QVERIFY(security->passwordProtection()->setUnlockPassword(1234));
        QCOMPARE(level->setContent(int(Data::Enum::PasswordProtectionSecurityLevel::High)),
            Data::Tree::DataPointError::None);
    }
    for (const int fans : fanCounts) {
        setFanCount(fans);
        if (!whileShown) {
            m_ui->pressPanelKeys(UiRig::Escape);
            QCOMPARE(m_ui->currentRowText(), selected);
            m_ui->pressPanelKeys(UiRig::Ok);
        } else {
            QCOMPARE(m_ui->currentRowText(), selected);
        }
    }
    if (!whileShown)
        m_ui->pressPanelKeys(UiRig::Escape);
    QCOMPARE(m_ui->currentRowText(), selected);
}

// "Reset pump 2 data" of coil 1's digital-signal twin pump asks first, then resets that pump's
// row in the permanent log (starts and run time back to 0, counted from now) and says so.
void TstCommissionedMenu::pumpDataResetFromTheMenu()
{
    monitorDigitalSignalTwinPump(true);
    const QString log = m_ui->server()->dataStore()->workingFile(Data::EternalLog);
    const QString pump2 = QStringLiteral("SELECT pump_heads.pumps_id FROM pump_heads JOIN multi_pumps ON "
                                         "multi_pumps.pumps_id = pump_heads.multi_pumps_id "
                                         "WHERE multi_pumps_coil_subidx = 0 AND pump_heads_subidx = 1");
    QTRY_COMPARE(TestSupport::sqlRows(log, pump2).size(), 1);
    const int pump = TestSupport::sqlRows(log, pump2).value(0).value(0).toInt();
    TestSupport::sqlRows(log,
        QStringLiteral("UPDATE pump_heads SET pump_heads_start_count = 7 WHERE pumps_id = %1").arg(pump));
    TestSupport::sqlRows(log,
        QStringLiteral("UPDATE pumps SET pumps_operating_time = 3600, pumps_monitor_start = julianday('2020-01-01') "
                       "WHERE pumps_id = %1")
            .arg(pump));

    using L = Menu::Models::MenuLevel::Levels;
    QVERIFY(m_ui->openLevels({ L::Service, L::ServiceFunctions, L::FunctionsCirculationPumpMonitorForCoil }));
    QVERIFY(m_ui->enter({ QStringLiteral("Coil 1") }));
    QVERIFY(m_ui->moveToLevel(L::FunctionsCirculationPumpMonitorForCoilForCirculationPump1));
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(m_ui->currentPage()->property("title").toString(), QStringLiteral("Coil 1: Pump 2"));
    QVERIFY(m_ui->moveToLevel(L::FunctionsCirculationPumpMonitorForCoilForCirculationPump1ResetPumpData));
    m_ui->pressPanelKeys(UiRig::Ok);
    auto *flow = m_ui->currentPage()->property("flow").value<QObject *>();
    QVERIFY(flow);
    QCOMPARE(m_ui->currentPage()->property("title").toString(), QStringLiteral("Reset pump 2 data"));
    QCOMPARE(flow->property("text").toString(), QStringLiteral("Reset the data of pump 2 of Coil 1?"));
    // The question follows a change of language while it is shown, its answers too.
    QVERIFY(m_ui->setLanguage(2));
    QCOMPARE(flow->property("text").toString(), QStringLiteral("Daten von Pumpe 2 von Register 1 zurücksetzen?"));
    QCOMPARE(flow->property("acceptText").toString(), QStringLiteral("Ja"));
    QVERIFY(m_ui->setLanguage(1));
    m_ui->pressPanelKeys(UiRig::Left);
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(flow->property("text").toString(), QStringLiteral("Pump data reset."));

    // The reset reaches the file through the permanent log's write queue.
    const auto pumpRow = [&] {
        return TestSupport::sqlRows(log,
            QStringLiteral("SELECT pump_heads_start_count, pumps_operating_time, "
                           "julianday('now') - pumps_monitor_start FROM pump_heads JOIN pumps USING (pumps_id) "
                           "WHERE pumps_id = %1")
                .arg(pump))
            .value(0);
    };
    QTRY_COMPARE(pumpRow().value(0).toInt(), 0);
    const auto row = pumpRow();
    QCOMPARE(row.value(1).toInt(), 0);
    QVERIFY2(qAbs(row.value(2).toDouble()) < 1.0 / 24, qPrintable(row.value(2).toString()));
    m_ui->pressPanelKeys(UiRig::Ok);
    QTRY_VERIFY(m_ui->currentPage()->property("list").isValid());
}

// With the pump monitor off nothing is counted and nothing reset: the page says so at once instead
// of asking first. With the second coil's monitor on, its page asks for the second coil's pumps.
void TstCommissionedMenu::pumpDataResetWithTheMonitorOff()
{
    monitorDigitalSignalTwinPump(false);
    using L = Menu::Models::MenuLevel::Levels;
    const auto openReset = [this] {
        QVERIFY(m_ui->openLevels({ L::Service, L::ServiceFunctions, L::FunctionsCirculationPumpMonitorForCoil }));
        QVERIFY(m_ui->enter({ QStringLiteral("Coil 2") }));
        QVERIFY(m_ui->moveToLevel(L::FunctionsCirculationPumpMonitorForCoilResetPumpData));
        m_ui->pressPanelKeys(UiRig::Ok);
    };
    openReset();
    auto *flow = m_ui->currentPage()->property("flow").value<QObject *>();
    QVERIFY(flow);
    QCOMPARE(flow->property("kind").toString(), QStringLiteral("message"));
    QCOMPARE(flow->property("text").toString(), QStringLiteral("Circulation pump monitor off: nothing reset."));

    m_ui->submitEvent(QStringLiteral("showInfo"), QVariantMap());
    QCOMPARE(root()
                 ->getNode(Data::Tree::Paths::motorManagementFeaturesCirculationPumpMonitorForCoil(1))
                 ->dataPoint<Data::Tree::BoolParam>(Data::Tree::ParamClass::CirculationPumpMonitorOn)
                 ->setContent(true),
        Data::Tree::DataPointError::None);
    openReset();
    flow = m_ui->currentPage()->property("flow").value<QObject *>();
    QVERIFY(flow);
    QCOMPARE(flow->property("text").toString(), QStringLiteral("Reset the data of both pumps of Coil 2?"));
}

QTEST_MAIN(TstCommissionedMenu)
#include "tst_commissionedmenu.moc"
