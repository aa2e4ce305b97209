// The server's feature manager in-process, switched by a Modbus TCP master on the commissioning port.
#include "LibmodbusClient.h"
#include "app/TavoServer.h"
#include "config/Config.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "env/act/fan/FanDriveManager.h"
#include "regl/fangroup/FanGroupCore.h"
#include "regl/feature/FeatureManager.h"
#include "regl/motor/MotorManagement.h"
#include "support/UnitFolder.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int motorManagementOnCoil = 0;
constexpr int hydroPadOnCoil = 1;
constexpr int coilCountRegister = 273;
constexpr int fanRowCountRegister = 275;
// BelongsToFanRow of coil 0 and 1 on rows 0 and 1.
constexpr int coil0Row0Coil = 8182;
constexpr int coil1Row0Coil = 8183;
constexpr int coil0Row1Coil = 8187;
constexpr int coil1Row1Coil = 8188;

} // namespace

class TestFeatureServer : public QObject
{
    Q_OBJECT

    TestSupport::UnitFolder m_unit;

private slots:
    void initTestCase()
    {
        QVERIFY(m_unit.layOut());
        QVERIFY(m_unit.copyDefaultsToWorking());
        QVERIFY(QDir::setCurrent(m_unit.path()));
    }

    // Without a system variant nothing is available: the coils change no block and the server
    // keeps serving. Once available, coil 0 builds and deletes motor management, and the server
    // tells its user interface each time.
    void coilSwitchesMotorManagement()
    {
        QQmlApplicationEngine engine;
        TavoServer server(&engine);
        QSignalSpy changed(&server, &TavoServer::motorManagementChanged);
        Regl::FeatureManager *features = server.featureManager();
        TestSupport::LibmodbusClient client(QStringLiteral("127.0.0.1"), Config::modbusTcpPort(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(client.connect(), 5000);

        QVERIFY(client.writeCoil(motorManagementOnCoil, true).ok);
        QVERIFY(client.writeCoil(hydroPadOnCoil, true).ok);
        QVERIFY(!features->motorManagement());
        QVERIFY(!features->hydroPadCore());
        QCOMPARE(changed.count(), 0);
        const auto coils = client.readCoils(motorManagementOnCoil, 2);
        QVERIFY(coils.ok);
        QCOMPARE(coils.values, (QVector<quint16> { 1, 1 }));

        const auto avail = server.dataStore()
                               ->rootNode()
                               ->getNode(Data::Tree::Paths::motorManagement())
                               ->dataPoint<Data::Tree::BoolProcessData>(Data::Tree::ParamClass::MotorManagementAvail);
        QVERIFY(avail);
        avail->setContent(true);
        QVERIFY(features->motorManagement());
        QCOMPARE(changed.count(), 1);

        QVERIFY(client.writeCoil(motorManagementOnCoil, false).ok);
        QVERIFY(!features->motorManagement());
        QCOMPARE(changed.count(), 2);
        QVERIFY(client.writeCoil(motorManagementOnCoil, true).ok);
        QVERIFY(features->motorManagement());
        QCOMPARE(changed.count(), 3);
        QVERIFY(!features->hydroPadCore());
        const auto *drives = features->motorManagement()->fanDriveManager();
        QCOMPARE(static_cast<const QObject *>(server.fanDriveStartupModel()),
            static_cast<const QObject *>(drives->fanDriveStartupModel()));
        QCOMPARE(static_cast<const QObject *>(server.fanDriveStartupValidator()),
            static_cast<const QObject *>(drives->fanDriveStartupValidator()));

        // The groups hold the coil cores: fewer coils rebuild the groups on the remaining ones.
        QVERIFY(client.writeRegister(fanRowCountRegister, 2).ok);
        for (const auto &[address, belongs] : { std::pair { coil0Row0Coil, true }, { coil1Row0Coil, false },
                 { coil0Row1Coil, false }, { coil1Row1Coil, true } })
            QVERIFY(client.writeCoil(address, belongs).ok);
        QVERIFY(client.writeRegister(coilCountRegister, 2).ok);
        QCOMPARE(features->motorManagement()->fanGroups().size(), std::size_t(2));
        QVERIFY(client.writeRegister(coilCountRegister, 1).ok);
        QCOMPARE(features->motorManagement()->coils().size(), std::size_t(1));
        QCOMPARE(features->motorManagement()->fanGroups().size(), std::size_t(1));
        features->process();

        QVERIFY(client.writeCoil(motorManagementOnCoil, false).ok);
        QVERIFY(!server.fanDriveStartupModel());
        QVERIFY(!server.fanDriveStartupValidator());
    }
};

QTEST_MAIN(TestFeatureServer)
#include "tst_featureserver.moc"
