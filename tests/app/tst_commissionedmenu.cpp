// The operator's menu on a commissioned unit: a TavoEc board of the PellXx1 edition (motor
// management) with two dry-cooler coils, as the wizard leaves it.
#include "UiRig.h"

#include "app/TavoServer.h"
#include "data/DataStore.h"
#include "data/enum/PasswordProtectionSecurityLevel.h"
#include "data/enum/SystemVariant.h"
#include "data/tree/EnumParam.h"
#include "data/tree/Int64Param.h"
#include "data/tree/Node.h"
#include "data/tree/Paths.h"
#include "menu/ExpertModeCore.h"
#include "menu/PasswordProtectionCore.h"
#include "menu/SecurityManager.h"
#include "menu/models/MenuLevel.h"
#include "menu/models/MenuStorageModel.h"

#include <QSortFilterProxyModel>
#include <QtTest>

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

private:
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
    QVERIFY(m_ui->enter({QStringLiteral("Readings"), QStringLiteral("Coil readings")}));
    const auto *coils = m_ui->currentPage()->property("instances").value<QSortFilterProxyModel *>();
    QVERIFY(coils);
    QCOMPARE(coils->sourceModel()->rowCount(), 5);
    QCOMPARE(m_ui->rowTexts(), QStringList({QStringLiteral("Coil 1"), QStringLiteral("Coil 2")}));
    QCOMPARE(m_ui->currentPage()->property("title").toString(), QStringLiteral("Coil readings"));

    QVERIFY(m_ui->enter({QStringLiteral("Coil 1")}));
    const QVariantMap position = m_ui->storageModel()->menuPosition();
    QCOMPARE(position.value(QStringLiteral("level")).value<Menu::Models::MenuLevel::Levels>(),
        Menu::Models::MenuLevel::Levels::ReadingsCoil);
    QCOMPARE(position.value(QStringLiteral("subidx")).toInt(), 0);
    // No pressure values on a temperature-controlled coil, no inlet temperature without its
    // sensor, none of a condenser's refrigerant values, no spreads without both temperatures.
    QCOMPARE(m_ui->rowTexts(),
        QStringList({QStringLiteral("Release"), QStringLiteral("Fan lock"), QStringLiteral("Control value"),
            QStringLiteral("Current temperature"), QStringLiteral("Current temperature setpoint"),
            QStringLiteral("Outlet temperature")}));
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
    const auto level = m_ui->server()->dataStore()->rootNode()->getNode(Data::Tree::Paths::systemPasswordProtection())
        ->dataPoint<Data::Tree::EnumParam>(Data::Tree::ParamClass::PasswordProtectionSecurityLevel);
    QCOMPARE(level->setContent(int(Data::Enum::PasswordProtectionSecurityLevel::High)), Data::Tree::DataPointError::None);
    QVERIFY(security->passwordProtection()->protectionActive());

    m_ui->openMainMenu();
    const QStringList open{QStringLiteral("Readings"), QStringLiteral("System status"), QStringLiteral("Diagnosis"),
        QStringLiteral("Events"), QStringLiteral("System update"), QStringLiteral("System slots"),
        QStringLiteral("Password protection")};
    QCOMPARE(m_ui->rowTexts(), open);

    security->expertMode()->setActive(true);
    QStringList expert = open;
    expert.insert(open.indexOf(QStringLiteral("Password protection")), QStringLiteral("System shutdown"));
    QCOMPARE(m_ui->rowTexts(), expert);
    security->expertMode()->setActive(false);
    QCOMPARE(m_ui->rowTexts(), open);
}

// Below the page of one fan, the fan's alarms open for that fan, not through the list of all fans.
void TstCommissionedMenu::levelBelowAnInstanceKeepsTheInstance()
{
    QCOMPARE(m_ui->server()->dataStore()->rootNode()->getNode(Data::Tree::Paths::heatExchangerFans())
                 ->dataPoint<Data::Tree::Int64Param>(Data::Tree::ParamClass::FanCount)->setContent(2),
        Data::Tree::DataPointError::None);
    m_ui->openMainMenu();
    QVERIFY(m_ui->enter({QStringLiteral("Diagnosis"), QStringLiteral("Fan diagnosis"), QStringLiteral("Fan 2"),
        QStringLiteral("Fan alarms")}));
    const QVariantMap position = m_ui->storageModel()->menuPosition();
    QCOMPARE(position.value(QStringLiteral("level")).value<Menu::Models::MenuLevel::Levels>(),
        Menu::Models::MenuLevel::Levels::EcFanAlarms);
    QCOMPARE(position.value(QStringLiteral("subidx")).toInt(), 1);
    QVERIFY(!m_ui->rowTexts().contains(QStringLiteral("Fan 1")));

    m_ui->pressPanelKeys(UiRig::Escape);
    QCOMPARE(m_ui->currentRowText(), QStringLiteral("Fan alarms"));
    QCOMPARE(m_ui->storageModel()->menuPosition().value(QStringLiteral("subidx")).toInt(), 1);
}

QTEST_MAIN(TstCommissionedMenu)
#include "tst_commissionedmenu.moc"
