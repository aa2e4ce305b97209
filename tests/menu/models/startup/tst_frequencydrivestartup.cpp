#include "DriveRig.h"
#include "data/DataStore.h"
#include "data/enum/DeviceType.h"
#include "data/enum/FanDriveType.h"
#include "data/enum/SystemVariant.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/act/fan/FanDriveManager.h"
#include "env/act/vfd/FrequencyDriveManager.h"
#include "menu/models/startup/FanDriveStartupModel.h"
#include "menu/models/startup/FanDriveStartupValidator.h"
#include "menu/models/startup/FrequencyDriveStartupValidator.h"
#include "menu/models/startup/StartupModelFactory.h"
#include "support/EepromFiles.h"
#include "support/LogCapture.h"
#include "support/SimulatedFrequencyDrive.h"
#include "support/TxioBus.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using Data::Tree::Node;
using Data::Tree::ParamClass;
using Menu::Models::FanDriveStartupModel;
using Menu::Models::FanDriveStartupValidator;
using TestSupport::LogCapture;
using TestSupport::SimulatedFrequencyDrive;
namespace Paths = Data::Tree::Paths;

namespace {

constexpr int sequenceMs = 8000;

// A rail unit that allows frequency drives, with the I/O modules on the in-memory CAN bus and the
// menu's own factory for the wizard's objects.
struct DriveUnit
{
    DriveUnit()
        : bus(TestSupport::EepromFiles::board(Data::Enum::DeviceType::TavoRail, Data::Enum::SystemVariant::PellAc1))
    {
        bus.make();
        fanCount()->setContent(0);
        options.driveTiming = DriveRig::shortTiming();
        options.passwordFile = QStringLiteral("no-password");
        options.startupFactory = &factory;
    }
    std::shared_ptr<Node> root() const { return bus.store->rootNode(); }
    std::shared_ptr<Node> fans() const { return root()->getNode(Paths::heatExchangerFans()); }
    std::shared_ptr<Node> startup() const { return root()->getNode(Paths::heatExchangerFansStartup()); }
    std::shared_ptr<Data::Tree::Int64Param> fanCount() const
    {
        return fans()->dataPoint<Data::Tree::Int64Param>(ParamClass::FanCount);
    }
    int versions() const
    {
        QSqlQuery query(root()->connection().database());
        return query.exec(QStringLiteral("SELECT COUNT(*) FROM param_object_versions")) && query.next()
            ? query.value(0).toInt()
            : -1;
    }

    TestSupport::TxioBus bus;
    Menu::Models::StartupModelFactory factory;
    Env::Act::Fan::FanManagerOptions options;
};

} // namespace

class TestFrequencyDriveStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // One drive on the wire as the fan-scan page and the fans page see it, through the state's pair.
    void scanOfOneDrive()
    {
        DriveUnit unit;
        SimulatedFrequencyDrive simulated;
        DriveRig::benchDrive(simulated);
        unit.bus.tunnelDevice = [&](quint8, quint8, quint8 address, const QByteArray &pdu) {
            return address == SimulatedFrequencyDrive::serverAddress ? simulated.answer(pdu).value_or(QByteArray())
                                                                     : QByteArray();
        };
        emit unit.bus.nmt()->nmtBootIndication(0x31, 5, 0);
        unit.bus.txio(0).setGatewayPortConnection();
        const auto drive = unit.root()->getNode(Paths::envActuatorsVfd(0));
        drive->dataPoint<Data::Tree::Int64Param>(ParamClass::VfdFawCode)->setContent(1234);
        drive->dataPoint<Data::Tree::Float64Param>(ParamClass::VfdMotorFreqNominal)->setContent(50.0);
        drive->dataPoint<Data::Tree::Float64Param>(ParamClass::VfdFanSpeedNominal)->setContent(1000.0);
        unit.root()
            ->getNode(Paths::envActuatorsEcFan(0))
            ->dataPoint<Data::Tree::Float64Param>(ParamClass::EcFanSpeedMax)
            ->setContent(1100.0);
        unit.fans()
            ->dataPoint<Data::Tree::EnumParam>(ParamClass::FanDriveType)
            ->setContent(Data::Enum::FanDriveType::FrequencyDrive);
        LogCapture quiet;
        const auto driveManager = std::make_unique<Env::Act::Fan::FanDriveManager>(unit.fans(), unit.bus.store.get(),
            nullptr, unit.bus.manager.get(), unit.options);
        auto *model = driveManager->fanDriveStartupModel();
        auto *validator = qobject_cast<FanDriveStartupValidator *>(driveManager->fanDriveStartupValidator());
        QVERIFY(model && validator);
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTimer tick;
        connect(&tick, &QTimer::timeout, driveManager.get(), &Env::Act::Fan::FanDriveManager::process);
        tick.start(20);
        unit.fanCount()->setContent(1);
        QCOMPARE(model->rowCount(), 1);

        const auto text = [&](int role) { return model->index(0, 0).data(role).toString(); };
        QTRY_COMPARE_WITH_TIMEOUT(validator->fansWithCompatibleFanSpec(), QStringLiteral("1"), sequenceMs);
        QCOMPARE(text(FanDriveStartupModel::FanStatusRole), QStringLiteral("Connected"));
        QCOMPARE(text(FanDriveStartupModel::FanVtNumberRole), QStringLiteral("FAW01234"));
        // The fan's maximum speed, then the speed at the drive's 60 Hz high speed; the drive takes the
        // maximum speed a moment after it operates.
        QTRY_COMPARE_WITH_TIMEOUT(text(FanDriveStartupModel::FanSpeedRpmRole), QStringLiteral("1,100/1,200"),
            sequenceMs);
        QCOMPARE(validator->fansInOperationalState(), QStringLiteral("1"));
        QVERIFY(validator->allFansValid());
        QVERIFY(validator->startupFanConfigValid());

        // A speed beyond high speed makes the drive "Wrong".
        unit.root()
            ->getNode(Paths::envActuatorsEcFan(0))
            ->dataPoint<Data::Tree::Float64Param>(ParamClass::EcFanSpeedMax)
            ->setContent(1300.0);
        QTRY_COMPARE_WITH_TIMEOUT(validator->fansWithIncompatibleFanSpec(), QStringLiteral("1"), sequenceMs);
        QVERIFY(!validator->allFansValid());
        tick.stop();
    }

    // The maximum speed goes to every fan, then each drive takes its three values; a second commit
    // of the same values stores nothing.
    void commitOrder()
    {
        DriveUnit unit;
        LogCapture quiet;
        const auto driveManager = std::make_unique<Env::Act::Vfd::FrequencyDriveManager>(unit.fans(),
            unit.bus.store->eventManager(), unit.bus.manager.get(), DriveRig::shortTiming());
        const auto startup = unit.startup();
        startup->dataPoint<Data::Tree::Float64Param>(ParamClass::EcFanSpeedMax)->setContent(1250.0);
        startup->dataPoint<Data::Tree::Int64Param>(ParamClass::VfdFawCode)->setContent(4321);
        startup->dataPoint<Data::Tree::Float64Param>(ParamClass::VfdMotorFreqNominal)->setContent(60.0);
        startup->dataPoint<Data::Tree::Float64Param>(ParamClass::VfdFanSpeedNominal)->setContent(980.0);
        QStringList order;
        for (int index = 0; index < 2; ++index) {
            const auto fan = unit.root()->getNode(Paths::envActuatorsEcFan(index));
            const auto drive = unit.root()->getNode(Paths::envActuatorsVfd(index));
            QObject::connect(fan->dataPoint<Data::Tree::Float64Param>(ParamClass::EcFanSpeedMax).get(),
                &Data::Tree::Float64Param::contentChanged,
                [&order, index] { order << QStringLiteral("fan %1").arg(index); });
            QObject::connect(drive->dataPoint<Data::Tree::Int64Param>(ParamClass::VfdFawCode).get(),
                &Data::Tree::Int64Param::contentChanged,
                [&order, index] { order << QStringLiteral("faw %1").arg(index); });
            QObject::connect(drive->dataPoint<Data::Tree::Float64Param>(ParamClass::VfdMotorFreqNominal).get(),
                &Data::Tree::Float64Param::contentChanged,
                [&order, index] { order << QStringLiteral("freq %1").arg(index); });
            QObject::connect(drive->dataPoint<Data::Tree::Float64Param>(ParamClass::VfdFanSpeedNominal).get(),
                &Data::Tree::Float64Param::contentChanged,
                [&order, index] { order << QStringLiteral("speed %1").arg(index); });
        }
        Menu::Models::FrequencyDriveStartupValidator validator(startup, driveManager.get());
        QVERIFY(!validator.allFansValid());
        QCOMPARE(validator.fansInOperationalState(), QString());

        validator.commitFanConfig();
        QCOMPARE(order, (QStringList { "fan 0", "fan 1", "faw 0", "freq 0", "speed 0", "faw 1", "freq 1", "speed 1" }));
        const int versions = unit.versions();
        order.clear();
        validator.commitFanConfig();
        QCOMPARE(order, QStringList());
        QCOMPARE(unit.versions(), versions);
    }
};

QTEST_GUILESS_MAIN(TestFrequencyDriveStartup)
#include "tst_frequencydrivestartup.moc"
