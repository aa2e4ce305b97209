// The server object in-process on folders relative to a temporary working folder.
#include "app/QmlRegistration.h"
#include "app/TavoServer.h"
#include "data/enum/TwinPumpConnectionType.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "dbus/rauc/RaucSlotStatus.h"
#include "regl/feature/FeatureManager.h"
#include "support/DBusFake.h"
#include "support/LogCapture.h"
#include "support/PrivateSystemBus.h"
#include "support/SqlRows.h"
#include "support/UnitFolder.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>

class TstTavoServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void coilCountFollowsTheParameter();
    void commissioningInQml();
    void hydroPadServiceMonitorInQml();
    void panelTypesUncreatableInQml_data();
    void panelTypesUncreatableInQml();
    void pumpDataResetsWithoutMotorManagement();
    void raucOperationRelayed();
    void installingUpdateStoresPumpData();
    void diagnosisFromStart();
    void homeAndMessagesInQml();
    void homeAndMessageTypesUncreatableInQml_data();
    void homeAndMessageTypesUncreatableInQml();

private:
    std::shared_ptr<Data::Tree::Int64Param> coilCountParam(TavoServer &server);
    // Tells the update service's stand-in to announce an operation.
    bool announceRaucOperation(const QString &operation);
    // A QML object of the module "Tavo" that sees the server as TavoServer.
    static std::unique_ptr<QObject> createInQml(QQmlApplicationEngine &engine, TavoServer &server,
        const QByteArray &body);
    // Why the registered type cannot be instantiated.
    static QString creationError(QQmlApplicationEngine &engine, const QByteArray &type);

    // Its clock runs the unit folder's timedatectl stand-in.
    TestSupport::UnitFolder m_unit;
    // Where the server looks for the system services: the unit folder's private bus with a RAUC fake.
    std::unique_ptr<TestSupport::PrivateSystemBus> m_bus;
    std::unique_ptr<TestSupport::DBusFake> m_rauc;
};

void TstTavoServer::initTestCase()
{
    QVERIFY(m_unit.layOut());
    QVERIFY(m_unit.copyDefaultsToWorking());
    QVERIFY(QDir::setCurrent(m_unit.path()));
    m_bus = std::make_unique<TestSupport::PrivateSystemBus>(m_unit.path(QStringLiteral("run/dbus/system_bus_socket")));
    QVERIFY(m_bus->start());
    m_rauc = std::make_unique<TestSupport::DBusFake>(*m_bus, QStringLiteral("rauc_fake.py"),
        QStringLiteral("de.pengutronix.rauc"));
    QVERIFY(m_rauc->start());
    DBus::Rauc::registerDBusTypes();
    qRegisterMetaType<DBus::Rauc::Rauc::Operation>();
}

// The update service's operation reaches the rest of the program through the server, and the
// booted slot is named from the slot status asked once.
void TstTavoServer::raucOperationRelayed()
{
    QQmlApplicationEngine engine;
    QVERIFY(m_rauc->clearCalls());
    TavoServer server(&engine);
    QTRY_COMPARE(server.rauc()->currentBootname(), QStringLiteral("B"));
    QCOMPARE(m_rauc->calls(QStringLiteral("GetSlotStatus")).size(), 1);
    QSignalSpy relayed(&server, &TavoServer::raucOperationChanged);
    QVERIFY(announceRaucOperation(QStringLiteral("installing")));
    QVERIFY(relayed.wait(5000));
    QCOMPARE(relayed.constFirst().constFirst().value<DBus::Rauc::Rauc::Operation>(), DBus::Rauc::Rauc::Installing);
}

bool TstTavoServer::announceRaucOperation(const QString &operation)
{
    return m_rauc
               ->control(QStringLiteral("EmitPropertiesChanged"),
                   { QStringLiteral("de.pengutronix.rauc.Installer"),
                       QVariantMap { { QStringLiteral("Operation"), operation } } })
               .type()
        == QDBusMessage::ReplyMessage;
}

// An installing update reaches motor management through the server: the twin pump's operating
// data is stored before the update restarts the unit.
void TstTavoServer::installingUpdateStoresPumpData()
{
    using namespace Data::Tree;
    QQmlApplicationEngine engine;
    TavoServer server(&engine);
    const auto root = server.dataStore()->rootNode();
    root->getNode(Paths::motorManagement())
        ->dataPoint<BoolProcessData>(ParamClass::MotorManagementAvail)
        ->setContent(true);
    QCOMPARE(
        root->getNode(Paths::motorManagement())->dataPoint<BoolParam>(ParamClass::MotorManagementOn)->setContent(true),
        DataPointError::None);
    QVERIFY(server.featureManager()->motorManagement());
    root->getNode(Paths::motorManagementFeaturesCirculationPumpMonitor())
        ->dataPoint<BoolProcessData>(ParamClass::CirculationPumpMonitorAvail)
        ->setContent(true);
    const auto twinPump = root->getNode(Paths::motorManagementFeaturesCirculationPumpMonitorForCoil(0));
    QCOMPARE(twinPump->dataPoint<EnumParam>(ParamClass::TwinPumpConnectionType)
                 ->setContent(Data::Enum::TwinPumpConnectionType::DigitalSignal),
        DataPointError::None);
    QCOMPARE(twinPump->dataPoint<BoolParam>(ParamClass::CirculationPumpMonitorOn)->setContent(true),
        DataPointError::None);

    // The pump row of coil 0 exists now; its stop goes far back, so that a store is seen.
    const QString eternalLog = m_unit.path(QStringLiteral("var/lib/tavo/eternal-log.sqlite3"));
    const QString pumpStops = QStringLiteral(
        "SELECT COUNT(*) FROM pumps JOIN multi_pumps USING (pumps_id) WHERE multi_pumps_coil_subidx = 0 "
        "AND pumps_monitor_stop > julianday('2001-01-01')");
    QCOMPARE(TestSupport::sqlCount(eternalLog, pumpStops), 1);
    TestSupport::sqlRows(eternalLog, QStringLiteral("UPDATE pumps SET pumps_monitor_stop = julianday('2000-01-01')"));
    QCOMPARE(TestSupport::sqlCount(eternalLog, pumpStops), 0);

    QVERIFY(announceRaucOperation(QStringLiteral("installing")));
    QTRY_COMPARE_WITH_TIMEOUT(TestSupport::sqlCount(eternalLog, pumpStops), 1, 10000);
}

std::shared_ptr<Data::Tree::Int64Param> TstTavoServer::coilCountParam(TavoServer &server)
{
    return server.dataStore()
        ->rootNode()
        ->getNode(Data::Tree::Paths::heatExchangerCoils())
        ->dataPoint<Data::Tree::Int64Param>(Data::Tree::ParamClass::CoilCount);
}

void TstTavoServer::coilCountFollowsTheParameter()
{
    QQmlApplicationEngine engine;
    TavoServer server(&engine);
    const auto param = coilCountParam(server);
    QVERIFY(param);
    QSignalSpy changed(&server, &TavoServer::coilCountChanged);
    QCOMPARE(param->setContent(3), Data::Tree::DataPointError::None);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 3);
    QCOMPARE(server.coilCount(), 3);

    // The stored coil count refuses an empty value: the count stays and nothing is announced.
    QCOMPARE(param->setContent(std::nullopt), Data::Tree::DataPointError::BadNull);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(server.coilCount(), 3);
}

std::unique_ptr<QObject> TstTavoServer::createInQml(QQmlApplicationEngine &engine, TavoServer &server,
    const QByteArray &body)
{
    engine.rootContext()->setContextProperty(QStringLiteral("TavoServer"), &server);
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport Tavo 1.0\nQtObject {\n" + body + "}\n", QUrl());
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning().noquote() << component.errorString();
    return object;
}

QString TstTavoServer::creationError(QQmlApplicationEngine &engine, const QByteArray &type)
{
    QQmlComponent creator(&engine);
    creator.setData("import Tavo 1.0\n" + type + " {}\n", QUrl());
    return creator.errorString();
}

// The user interface reads the commissioning state from the server; the post-processing values are
// an enumeration it can name but not create.
void TstTavoServer::commissioningInQml()
{
    registerQmlTypes();
    QQmlApplicationEngine engine;
    TavoServer server(&engine);
    const auto object = createInQml(engine, server,
        "    property bool reallyDone: TavoServer.systemStartup.startupReallyDone\n"
        "    property bool pending: TavoServer.systemStartup.startupPostProcess === StartupPostProcess.Fans\n");
    QVERIFY(object);
    QCOMPARE(object->property("reallyDone").toBool(), false);
    QCOMPARE(object->property("pending").toBool(), false);
    server.systemStartup()->setStartupPostProcess(Data::Enum::StartupPostProcess::Fans);
    QCOMPARE(object->property("pending").toBool(), true);

    const QString error = creationError(engine, "StartupPostProcess");
    QVERIFY2(error.contains(QLatin1String("Cannot create StartupPostProcess in QML")), qPrintable(error));
}

void TstTavoServer::panelTypesUncreatableInQml_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::newRow("clock") << QByteArray("Clock");
    QTest::newRow("operator panel") << QByteArray("OperatorPanel");
}

// The main window reads the server's clock and operator panel; QML knows their types but cannot
// make a second one.
void TstTavoServer::panelTypesUncreatableInQml()
{
    QFETCH(QByteArray, type);
    registerQmlTypes();
    QQmlApplicationEngine engine;
    const QString error = creationError(engine, type);
    QVERIFY2(error.contains(QLatin1String("Cannot create " + type)), qPrintable(error));
}

// The service pages name the monitor types through the registered type, which they cannot
// create; with the pad feature off the server offers no monitor.
void TstTavoServer::hydroPadServiceMonitorInQml()
{
    registerQmlTypes();
    QQmlApplicationEngine engine;
    TavoServer server(&engine);
    const auto object = createInQml(engine, server,
        "    property int wetting: HydroPadServiceMonitor.WettingPreWarning\n"
        "    property bool absent: TavoServer.hydroPadServiceMonitor === null\n");
    QVERIFY(object);
    QCOMPARE(object->property("wetting").toInt(), 1);
    QCOMPARE(object->property("absent").toBool(), true);
    QVERIFY(!server.hydroPadServiceMonitor());

    const QString error = creationError(engine, "HydroPadServiceMonitor");
    QVERIFY2(error.contains(QLatin1String("Cannot create HydroPadServiceMonitor in QML")), qPrintable(error));
}

// The menu's pump-data resets reach the server by their QML signatures; without motor management
// there is nothing to reset and nothing to warn about.
void TstTavoServer::pumpDataResetsWithoutMotorManagement()
{
    QQmlApplicationEngine engine;
    TavoServer server(&engine);
    TestSupport::LogCapture log;
    QVERIFY(QMetaObject::invokeMethod(&server, "resetTwinPumpData", Q_ARG(Core::Idx, 0)));
    QVERIFY(QMetaObject::invokeMethod(&server, "resetPumpHeadData", Q_ARG(Core::Idx, 0), Q_ARG(Core::Idx, 1)));
    QCOMPARE(log.messages(QtWarningMsg).size(), 0);
}

// The unit's diagnosis is there from the start, whatever feature is on, and a device-side flag
// reaches the total warning and the panel's warning LED.
void TstTavoServer::diagnosisFromStart()
{
    QQmlApplicationEngine engine;
    TavoServer server(&engine);
    const auto root = server.dataStore()->rootNode();
    const auto own = root->findNode(Data::Tree::Paths::diagnosis());
    const auto motor = root->findNode(Data::Tree::Paths::motorManagementFeaturesDiagnosis());
    QVERIFY(own && motor);
    using Data::Tree::BoolProcessData;
    using Data::Tree::ParamClass;
    auto found = [](const std::shared_ptr<Data::Tree::Node> &node, ParamClass::Id id) {
        return std::dynamic_pointer_cast<BoolProcessData>(node->findDataPoint(id));
    };
    const auto allWarning = found(motor, ParamClass::AllReglWarningActive);
    const auto ledWarning = found(own, ParamClass::LedWarningActive);
    QVERIFY(found(motor, ParamClass::AllReglAlarmActive) && allWarning && ledWarning);
    QVERIFY(found(own, ParamClass::LedAlarmActive) && found(own, ParamClass::LedOperationActive));

    own->dataPoint<BoolProcessData>(ParamClass::OneModbusWatchdogWarningActive)->setContent(true);
    QCOMPARE(allWarning->content(), std::optional<bool>(true));
    QCOMPARE(ledWarning->content(), std::optional<bool>(true));
}

// The home screen reaches the carousel and the system messages through the storage model behind
// the menu filter; a flag raised in the tree shows in the window's list, typed for QML. The type
// reaches JavaScript as a variant of the enumeration: it equals the enum's value under ==, not ===.
void TstTavoServer::homeAndMessagesInQml()
{
    registerQmlTypes();
    QQmlApplicationEngine engine;
    TavoServer server(&engine);
    const auto object = createInQml(engine, server,
        "    readonly property var storage: TavoServer.menuProxyModel.sourceModel\n"
        "    readonly property var messages: storage.systemMessagesManager.messagesModel\n"
        "    property bool carousel: typeof storage.homeMenuManager.nextVisiblePage === 'function'\n"
        "    property int count: storage.systemMessagesManager.activeMessageCount\n"
        "    property int rows: messages.rowCount()\n"
        "    function typeAt(row) { return messages.data(messages.index(row, 0), 258) }\n"
        "    function isFinal(row) { return typeAt(row) == SystemMessageType.FinalMessage }\n"
        "    function isWarning(row) { return typeAt(row) == SystemMessageType.WarningMessage }\n");
    QVERIFY(object);
    QVERIFY(object->property("carousel").toBool());
    QCOMPARE(object->property("count").toInt(), 0);
    QCOMPARE(object->property("rows").toInt(), 1);

    const auto own = server.dataStore()->rootNode()->getNode(Data::Tree::Paths::diagnosis());
    using Data::Tree::ParamClass;
    own->dataPoint<Data::Tree::BoolProcessData>(ParamClass::OneModbusWatchdogWarningActive)->setContent(true);
    QCOMPARE(object->property("count").toInt(), 1);
    QVariant answer;
    QVERIFY(QMetaObject::invokeMethod(object.get(), "isWarning", Q_RETURN_ARG(QVariant, answer), Q_ARG(QVariant, 0)));
    QCOMPARE(answer, QVariant(true));
    QVERIFY(QMetaObject::invokeMethod(object.get(), "isFinal", Q_RETURN_ARG(QVariant, answer), Q_ARG(QVariant, 1)));
    QCOMPARE(answer, QVariant(true));
}

void TstTavoServer::homeAndMessageTypesUncreatableInQml_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::newRow("home menu manager") << QByteArray("HomeMenuManager");
    QTest::newRow("home menu page") << QByteArray("HomeMenuPage");
    QTest::newRow("system message type") << QByteArray("SystemMessageType");
}

void TstTavoServer::homeAndMessageTypesUncreatableInQml()
{
    QFETCH(QByteArray, type);
    registerQmlTypes();
    QQmlApplicationEngine engine;
    const QString error = creationError(engine, type);
    QVERIFY2(error.contains(QLatin1String("Cannot create " + type + " in QML")), qPrintable(error));
}

QTEST_MAIN(TstTavoServer)
#include "tst_tavoserver.moc"
