#include "data/DataStore.h"
#include "data/enum/BypassFanMode.h"
#include "data/enum/DeviceType.h"
#include "data/enum/FanCombination.h"
#include "data/enum/FanDriveType.h"
#include "data/evt/EventClass.h"
#include "data/fan/FanDao.h"
#include "data/fan/FanProfile.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "env/act/fan/FanDriveManager.h"
#include "env/act/fan/FanManager.h"
#include "env/act/fan/StdEcFan.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "support/EcFanWarningClasses.h"
#include "support/FanBench.h"
#include "support/FanEvents.h"
#include "support/HeldValues.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/TempDatabase.h"
#include "support/TxioBus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

using Data::Tree::BoolProcessData;
using Data::Tree::Float64ProcessData;
using Data::Tree::Int64ProcessData;
using Data::Tree::Node;
using Data::Tree::ParamClass;
using Env::Act::Fan::EcFan;
using Env::Act::Fan::FanManager;
using Env::Act::Fan::StdEcFan;
using TestSupport::LogCapture;
using TestSupport::SimulatedEcFan;
namespace Paths = Data::Tree::Paths;

Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

constexpr int sequenceMs = 8000;
constexpr int reconnectMs = 400;
const QString category = QStringLiteral("tavo.env.act.fan.FanManager");
const QString unknownDeviceType = QStringLiteral("It is not possible to add a fan. Unknown device type.");

// Modbus's function code of the fan's input registers, where it tells its identification.
constexpr quint8 readInputRegisters = 0x04;
// What keeps a fan on the wire from telling its identity.
enum class IdentityFault { None, Silent, IdentificationRefused, IdentificationRefusedAfterReconnect };

// Schema changes that take the fans' values out of their units.
const QString fanPowerAsPlainNumber
    = QStringLiteral("UPDATE param_float64_classes SET unit_types_id = 23 WHERE param_classes_id = 352");
const QString airVolumeAsPlainNumber
    = QStringLiteral("UPDATE param_float64_classes SET unit_types_id = 23 WHERE param_classes_id = 353");

// Two fan types, and fan IDs 1 (a type of the catalogue) and 2 (a type that is missing).
const char *catalogueScript = R"(
CREATE TABLE fans (fans_erp_code TEXT PRIMARY KEY, fans_vt_number INTEGER, fans_vt_version INTEGER,
    fans_manufacturer_name TEXT, fans_rpm_min REAL, fans_diameter REAL, fans_phase_count);
CREATE TABLE fan_connections (fan_connections_id INTEGER PRIMARY KEY, fans_erp_code TEXT,
    fan_connections_rpm_max REAL);
INSERT INTO fans VALUES ('A1', 1001, 1, 'EBM', 250, 800, 3), ('B1', 2002, 0, 'ZA', 300, 910, 3);
INSERT INTO fan_connections VALUES (1, 'A1', 1400), (2, 'MISSING', 1000);
)";

// A standard EC fan whose register image the test writes, as the wire would.
class ImageFan : public StdEcFan
{
public:
    using StdEcFan::StdEcFan;
    Values &image() { return m_image; }
};

// The unit with the real I/O module manager on the in-memory CAN bus and the I/O controller of the
// fan bench on the unit's own tree. The fan-drive manager holds no drive: it only carries the
// distribution signal of the fan manager the test makes.
struct Rig
{
    // The schema change, if any, runs before the store is made.
    explicit Rig(std::optional<int> deviceType, const QString &schemaChange = {})
        : bus({}, schemaChange)
    {
        bus.setDeviceType(deviceType);
        bus.make();
        bench = std::make_unique<TestSupport::FanBench>(root()->getNode(Paths::envDevicesIoc()));
        started = bench->start();
        catalogue.runScript(QStringLiteral("fan-data.sqlite3"), QString::fromLatin1(catalogueScript));
        options.catalogueFile = catalogue.path(QStringLiteral("fan-data.sqlite3"));
        options.passwordFile = catalogue.path(QStringLiteral("no-password"));
        options.timing.retryMs = 200;
        options.timing.reconnectMs = reconnectMs;
        fanCount()->setContent(0);
        // Analogue drives need a rail unit with a serial number: this unit has none.
        fansNode()->dataPoint<Data::Tree::EnumParam>(ParamClass::FanDriveType)->setContent(2);
        LogCapture quiet;
        driveManager
            = std::make_unique<Env::Act::Fan::FanDriveManager>(fansNode(), bus.store.get(), nullptr, nullptr, options);
    }

    ~Rig()
    {
        manager.reset();
        driveManager.reset();
    }

    std::shared_ptr<Node> root() const { return bus.store->rootNode(); }
    std::shared_ptr<Node> fansNode() const { return root()->getNode(Paths::heatExchangerFans()); }
    std::shared_ptr<Node> fanNode(int index) const { return root()->getNode(Paths::envActuatorsEcFan(index)); }
    std::shared_ptr<Data::Tree::Int64Param> fanCount() const
    {
        return fansNode()->dataPoint<Data::Tree::Int64Param>(ParamClass::FanCount);
    }
    template<typename T>
    std::optional<typename T::ContentType::value_type> diagnosis(ParamClass::Id id) const
    {
        return root()->getNode(Paths::motorManagementFeaturesDiagnosis())->dataPoint<T>(id)->content();
    }
    template<typename T>
    std::shared_ptr<T> fanPoint(int index, ParamClass::Id id) const
    {
        return fanNode(index)->dataPoint<T>(id);
    }

    void make()
    {
        manager = std::make_unique<FanManager>(fansNode(), bus.store.get(), bench->ioController(), bus.manager.get(),
            driveManager.get(), options);
    }
    // The unit's own fan-drive manager for that drive type, on the bench's gateway and the module
    // manager, in place of the rig's, stepped at the cyclic step's pace.
    void makeDriveManager(int fanDriveType)
    {
        manager.reset();
        driveManager.reset();
        fansNode()->dataPoint<Data::Tree::EnumParam>(ParamClass::FanDriveType)->setContent(fanDriveType);
        driveManager = std::make_unique<Env::Act::Fan::FanDriveManager>(fansNode(), bus.store.get(),
            bench->ioController(), bus.manager.get(), options);
        QObject::connect(&tick, &QTimer::timeout, [this] { driveManager->process(); });
        tick.start(100);
    }
    StdEcFan &fan(int index) { return *manager->fans().at(std::size_t(index))->fan; }
    // What the first fan has told, on its node and below and on its node of predictive maintenance.
    QStringList valuesOfFirstFan() const
    {
        return TestSupport::heldValues(*fanNode(0))
            + TestSupport::heldValues(*root()->getNode(Paths::motorManagementFeaturesPredictiveMaintenanceForFan(0)),
                false);
    }
    QStringList events() const { return TestSupport::fanEvents(bus.store->workingFile(Data::EventLog)); }

    // Runs the value update at the cyclic step's pace, as motor management does.
    void startValueUpdates()
    {
        QObject::connect(&tick, &QTimer::timeout, [this] { manager->updateFanValues(); });
        tick.start(100);
    }

    TestSupport::TxioBus bus;
    std::unique_ptr<TestSupport::FanBench> bench;
    bool started = false;
    TestSupport::TempDatabase catalogue;
    Env::Act::Fan::FanManagerOptions options;
    std::unique_ptr<Env::Act::Fan::FanDriveManager> driveManager;
    std::unique_ptr<FanManager> manager;
    QTimer tick;
};

// The fan bench's simulated fan as a standard fan that identifies itself.
void identify(SimulatedEcFan &fan)
{
    fan.setHolding(0xD170, 1001);
    fan.setHolding(0xD169, 2);
    fan.setInput(0xD000, 5);
    fan.setHolding(0xD119, 1400);
}

// "p=120 e=1 a=0x40 s=0.5 sp=0.5 w=1 d=zero|count": power in W, fan error, alarm bits, speed and
// setpoint as fractions of full speed, warning bits, a distribution read anew.
void applyImage(ImageFan &fan, const QString &text)
{
    EcFan::Values &image = fan.image();
    image.dcCurrent = 1.0F;
    image.fanError = EcFan::FanError::NoError;
    image.connectionState = EcFan::Operational;
    image.alarms = 0;
    image.warnings = 0;
    for (const QString &pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = pair.section(QLatin1Char('='), 0, 0);
        const QString value = pair.section(QLatin1Char('='), 1);
        if (key == QLatin1String("p"))
            image.dcVolt = value.toFloat();
        else if (key == QLatin1String("e"))
            image.fanError = EcFan::FanError(value.toInt());
        else if (key == QLatin1String("a"))
            image.alarms = quint16(value.toUInt(nullptr, 0));
        else if (key == QLatin1String("s"))
            image.speed = value.toFloat();
        else if (key == QLatin1String("sp"))
            image.speedSetp = value.toFloat();
        else if (key == QLatin1String("w"))
            image.warnings = quint16(value.toUInt(nullptr, 0));
        else if (key == QLatin1String("c"))
            image.connectionState = EcFan::fan_state(value.toInt());
        else if (key == QLatin1String("m"))
            image.maxRpm = value.toFloat();
        else if (key == QLatin1String("h"))
            image.operHours = value.toUInt();
        else if (key == QLatin1String("t"))
            image.motorTemp = image.moduleTemp = value.toFloat();
        else if (key == QLatin1String("d")) {
            image.distribution = QVector<quint16>(8, 0);
            image.distribution[3] = value == QLatin1String("count") ? 12 : 0;
            image.distributionReady = true;
        }
    }
}

// One fan of the rig whose register image the test writes, bound to its data points.
ImageFan &addImageFan(Rig &rig)
{
    auto fan = std::make_unique<ImageFan>(rig.fanNode(0), nullptr, std::make_shared<Net::Modbus::ModbusGatewayPort>(),
        1, 1, rig.bus.store->eventManager());
    ImageFan &added = *fan;
    rig.manager->appendFan(std::move(fan), 1);
    rig.manager->bindFanDataPoints();
    return added;
}

// The first fan's warning or alarm points in bit order: '1' true, '0' false, '-' no value.
template<std::size_t count>
QString pointsOf(const Rig &rig, Data::Tree::NodeClass::Id nodeClass, const std::array<ParamClass::Id, count> &classes)
{
    const auto node = rig.fanNode(0)->getChild(Data::Tree::NodeKey(nodeClass, 0));
    QString points;
    for (const ParamClass::Id id : classes) {
        const auto content = node->dataPoint<BoolProcessData>(id)->content();
        points += content ? (*content ? QLatin1Char('1') : QLatin1Char('0')) : QLatin1Char('-');
    }
    return points;
}

QString warningPointsOf(const Rig &rig)
{
    return pointsOf(rig, Data::Tree::NodeClass::Warnings, TestSupport::ecFanWarningClasses);
}

QString alarmPointsOf(const Rig &rig)
{
    return pointsOf(rig, Data::Tree::NodeClass::Alarms, TestSupport::ecFanAlarmClasses);
}

// The catalogue cut in half: SQLite opens it and finds it damaged.
bool writeDamagedCatalogue(const TestSupport::TempDatabase &folder, const QString &file)
{
    const bool written = folder.runScript(QFileInfo(file).fileName(),
        QString::fromLatin1(catalogueScript)
            + QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                             "INSERT INTO fan_connections SELECT i + 10, 'A1', 1400 FROM n;\n"));
    QFile damaged(file);
    return written && damaged.open(QIODevice::ReadWrite) && damaged.resize(damaged.size() / 2);
}

enum class Unusable { Missing, Damaged, Folder };

// One fan, and a catalogue that the fan manager cannot use.
bool setUnusableCatalogue(Rig &rig, const QString &file, Unusable kind)
{
    if (kind == Unusable::Damaged && !writeDamagedCatalogue(rig.catalogue, file))
        return false;
    if (kind == Unusable::Folder && !QDir().mkdir(file))
        return false;
    rig.options.catalogueFile = file;
    rig.fanCount()->setContent(1);
    return true;
}

int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

QStringList connectionsTo(const QString &file)
{
    return QSqlDatabase::connectionNames().filter(file);
}

QString place(Rig &rig, const StdEcFan &fan)
{
    for (int channel = 0; channel < 8; ++channel) {
        if (rig.bench->port(channel).get() == fan.port())
            return QStringLiteral("ioc %1").arg(channel);
    }
    const auto &ports = rig.bus.txio(0).gatewayPorts();
    for (std::size_t index = 0; index < ports.size(); ++index) {
        if (ports[index].get() == fan.port())
            return QStringLiteral("module port %1 mode %2").arg(index).arg(fan.port()->portMode());
    }
    return QStringLiteral("none");
}

} // namespace

class TestFanManager : public QObject
{
    Q_OBJECT

private slots:
    void placement_data()
    {
        QTest::addColumn<std::optional<int>>("deviceType");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<QString>("usedModules");

        QStringList ec;
        QStringList rail;
        for (int port = 0; port < 8; ++port) {
            ec << QStringLiteral("ioc %1").arg(port);
            rail << QStringLiteral("module port %1 mode 1").arg(port);
        }
        for (int port = 8; port < 10; ++port) {
            ec << QStringLiteral("module port %1 mode 1").arg(port);
            rail << QStringLiteral("module port %1 mode 1").arg(port);
        }
        QTest::newRow("TavoEc") << std::optional<int>(Data::Enum::DeviceType::TavoEc) << ec << "0";
        QTest::newRow("TavoRail") << std::optional<int>(Data::Enum::DeviceType::TavoRail) << rail << "01";
        QTest::newRow("no device type") << std::optional<int>() << QStringList() << "";
    }

    // Ten fans on the gateway ports the device type gives them, announced as list signals.
    void placement()
    {
        QFETCH(std::optional<int>, deviceType);
        QFETCH(QStringList, places);
        QFETCH(QString, usedModules);
        Rig rig(deviceType);
        QVERIFY(rig.started);
        rig.make();
        QStringList signalLog;
        FanManager &manager = *rig.manager;
        connect(&manager, &FanManager::preAllFansRemoved, [&] { signalLog << QStringLiteral("pre all"); });
        connect(&manager, &FanManager::postAllFansRemoved, [&] { signalLog << QStringLiteral("post all"); });
        connect(&manager, &FanManager::preFanAdded,
            [&](int index) { signalLog << QStringLiteral("pre %1").arg(index); });
        connect(&manager, &FanManager::postFanAdded, [&] { signalLog << QStringLiteral("post"); });
        LogCapture log;
        QCOMPARE(rig.fanCount()->setContent(10), Data::Tree::DataPointError::None);

        QStringList placed;
        for (std::size_t i = 0; i < manager.fanCount(); ++i)
            placed << place(rig, rig.fan(int(i)));
        QCOMPARE(placed, places);
        QString used;
        for (int module = 0; module < int(rig.bus.manager->txios().size()); ++module)
            used += rig.bus.txio(module).used() ? QString::number(module) : QString();
        QCOMPARE(used, usedModules);
        QCOMPARE(log.count(unknownDeviceType), places.isEmpty() ? 10 : 0);

        QStringList expected { QStringLiteral("pre all"), QStringLiteral("post all") };
        for (int i = 0; i < places.size(); ++i)
            expected << QStringLiteral("pre %1").arg(i) << QStringLiteral("post");
        QCOMPARE(signalLog, expected);
    }

    // The same count again rebuilds nothing; a count without value keeps the fans and clears their
    // values; a count beyond the catalogue builds 24 fans, a negative one none.
    void fanCountEdges()
    {
        Rig rig(Data::Enum::DeviceType::TavoEc);
        rig.fanCount()->setContent(3);
        rig.make();
        FanManager &manager = *rig.manager;
        QCOMPARE(manager.fanCount(), std::size_t(3));
        QSignalSpy rebuilds(&manager, &FanManager::preAllFansRemoved);
        rig.fanCount()->setContent(3);
        QCOMPARE(rebuilds.count(), 0);

        const StdEcFan *first = &rig.fan(0);
        const auto airVolume = rig.fanPoint<Float64ProcessData>(0, ParamClass::FanAirVolume);
        manager.updateFanValues();
        QVERIFY(airVolume->content());
        manager.onFanCountChanged(std::nullopt, 3);
        QCOMPARE(manager.fanCount(), std::size_t(3));
        QCOMPARE(&rig.fan(0), first);
        QVERIFY(!airVolume->content());
        QVERIFY(!rig.diagnosis<BoolProcessData>(ParamClass::OneFanAlarmActive));

        LogCapture log;
        manager.onFanCountChanged(30, 3);
        QCOMPARE(manager.fanCount(), std::size_t(24));
        QCOMPARE(log.count(QStringLiteral("FanCount 30 refused")), 1);
        QCOMPARE(place(rig, rig.fan(23)), QStringLiteral("module port 23 mode 1"));
        QVERIFY(rig.bus.txio(1).used());
        manager.onFanCountChanged(-1, 30);
        QCOMPARE(manager.fanCount(), std::size_t(0));
    }

    // Without the on-board gateway the fans of its ports are left out, each with a warning.
    void missingGatewayPort()
    {
        Rig rig(Data::Enum::DeviceType::TavoEc);
        rig.fanCount()->setContent(9);
        LogCapture log;
        FanManager manager(rig.fansNode(), rig.bus.store.get(), nullptr, rig.bus.manager.get(), rig.driveManager.get(),
            rig.options);
        QCOMPARE(manager.fanCount(), std::size_t(1));
        QCOMPARE(manager.fans().front()->fanInterface, 9);
        QCOMPARE(log.count(QStringLiteral("No gateway port for fan interface")), 8);
        QVERIFY(log.contains(QStringLiteral("No gateway port for fan interface 8 ")));
    }

    void servicePasswordFile_data()
    {
        QTest::addColumn<int>("permissions");
        QTest::addColumn<bool>("written");
        QTest::newRow("owner only") << int(QFile::ReadOwner | QFile::WriteOwner) << true;
        QTest::newRow("readable by group and others")
            << int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther) << false;
    }

    // The service password reaches the fans only from a file that its owner alone may read;
    // otherwise the fans run on without it, after one warning.
    void servicePasswordFile()
    {
        QFETCH(int, permissions);
        QFETCH(bool, written);
        Rig rig(Data::Enum::DeviceType::TavoEc);
        const QString file = rig.catalogue.path(QStringLiteral("fan-service-password"));
        {
            QFile password(file);
            QVERIFY(password.open(QIODevice::WriteOnly));
            QVERIFY(password.write("1 2 3\n") == 6);
        }
        QVERIFY(QFile::setPermissions(file, QFile::Permissions(permissions)));
        rig.options.passwordFile = file;
        identify(rig.bench->fan(0));
        rig.fanCount()->setContent(1);
        LogCapture log;
        rig.make();
        QTRY_COMPARE_WITH_TIMEOUT(int(rig.fan(0).published().connectionState), int(EcFan::Operational), sequenceMs);
        const QStringList passwordWrites = rig.bench->fan(0).log().filter(QStringLiteral("D002="));
        QCOMPARE(passwordWrites.isEmpty(), !written);
        for (const QString &write : passwordWrites)
            QCOMPARE(write, QStringLiteral("W16 D002=[1,2,3]"));
        QCOMPARE(log.count(QStringLiteral("may be accessed by group or others")), written ? 0 : 1);
    }

    void fanControl_data()
    {
        QTest::addColumn<quint16>("status");
        QTest::addColumn<QString>("resetWrite");
        QTest::newRow("sound fan") << quint16(0) << "W6 D000=2";
        // A fan that connects with an alarm has its errors reset with the configuration.
        QTest::newRow("fan with an alarm") << quint16(0x0001) << "W6 D000=1";
    }

    // The cycle starts, connects, prepares and operates a stopped fan; a fan that falls back to
    // connected keeps its configuration.
    void fanControl()
    {
        QFETCH(quint16, status);
        QFETCH(QString, resetWrite);
        Rig rig(Data::Enum::DeviceType::TavoEc);
        identify(rig.bench->fan(0));
        rig.bench->fan(0).setInput(0xD011, status);
        rig.fanCount()->setContent(1);
        rig.make();
        QList<int> seen;
        connect(rig.manager.get(), &FanManager::fanStatusChanged,
            [&] { seen << int(rig.fan(0).published().connectionState); });
        QTRY_COMPARE_WITH_TIMEOUT(int(rig.fan(0).published().connectionState), int(EcFan::Operational), sequenceMs);
        QCOMPARE(rig.fan(0).processState(), EcFan::Running);
        QCOMPARE(rig.bench->fan(0).log().filter(QStringLiteral("W6 D000=")).value(0), resetWrite);
        QVERIFY(rig.fan(0).isConfigurationPrepared());

        // Re-initialised after a reset, slowly enough for the cycle to see it connected.
        rig.fan(0).setSheddingCount(4);
        rig.bench->setPendingTime(150);
        seen.clear();
        rig.fan(0).setResetValue(1);
        QTRY_VERIFY_WITH_TIMEOUT(seen.contains(int(EcFan::Connected)), sequenceMs);
        QTRY_COMPARE_WITH_TIMEOUT(int(rig.fan(0).published().connectionState), int(EcFan::Operational), sequenceMs);
        // A new preparation would have restored the default of 9.
        QCOMPARE(rig.fan(0).published().sheddingCount, quint32(4));
    }

    void fanProfile_data()
    {
        QTest::addColumn<int>("fanId");
        QTest::addColumn<int>("combination");
        QTest::addColumn<bool>("profile");
        QTest::addColumn<QString>("message");
        QTest::newRow("catalogue row") << 1 << 1 << true << "Found FanProfile for fanId: 1";
        QTest::newRow("unknown id") << 7 << 1 << false << "No FanProfile available for fanId: 7";
        QTest::newRow("fan type missing") << 2 << 1 << false << "No FanProfile available for fanId: 2";
        QTest::newRow("no fan id") << 1 << 2 << false << "Found FanProfile for fanId: 1";
    }

    // The profile of EcFanId goes to every fan, or none with NoFanId; each fan is announced.
    void fanProfile()
    {
        QFETCH(int, fanId);
        QFETCH(int, combination);
        QFETCH(bool, profile);
        QFETCH(QString, message);
        Rig rig(Data::Enum::DeviceType::TavoEc);
        rig.fanCount()->setContent(2);
        rig.fansNode()->dataPoint<Data::Tree::EnumParam>(ParamClass::FanCombination)->setContent(combination);
        rig.make();
        QSignalSpy announced(rig.manager.get(), &FanManager::fanStatusChanged);
        LogCapture log;
        rig.fansNode()->dataPoint<Data::Tree::Int64Param>(ParamClass::EcFanId)->setContent(fanId);
        QCOMPARE(log.messages(message.startsWith(QLatin1String("Found")) ? QtInfoMsg : QtWarningMsg, category).size(),
            1);
        QVERIFY(log.contains(message));
        for (int i = 0; i < 2; ++i)
            QCOMPARE(rig.fan(i).fanProfile() != nullptr, profile);
        QCOMPARE(rig.fan(0).fanProfile(), rig.fan(1).fanProfile());
        QCOMPARE(announced.count(), 2);
        QCOMPARE(announced.at(1).at(0).toInt(), 1);
    }

    void catalogueThatCannotBeUsed_data()
    {
        QTest::addColumn<bool>("truncated");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << false << "Database could not be opened";
        QTest::newRow("truncated") << true << "Database is damaged";
    }

    // The fans run without catalogue: one warning that names the file, no profile, no FanSpec.
    void catalogueThatCannotBeUsed()
    {
        QFETCH(bool, truncated);
        QFETCH(QString, reason);
        Rig rig(Data::Enum::DeviceType::TavoEc);
        const QString file = rig.catalogue.path(QStringLiteral("damaged.sqlite3"));
        QVERIFY(setUnusableCatalogue(rig, file, truncated ? Unusable::Damaged : Unusable::Missing));
        LogCapture log;
        rig.make();
        int naming = 0;
        for (const LogCapture::Message &message : log.messages(QtWarningMsg, category))
            naming += message.text.contains(file) && message.text.contains(reason) ? 1 : 0;
        QCOMPARE(naming, 1);
        QVERIFY(!rig.manager->fanDao());
        rig.fansNode()->dataPoint<Data::Tree::Int64Param>(ParamClass::EcFanId)->setContent(1);
        QVERIFY(!rig.fan(0).fanProfile());
        QVERIFY(log.contains(QStringLiteral("No FanProfile available for fanId: 1")));
    }

    void rebuiltWithoutCatalogue_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("catalogue missing") << int(Unusable::Missing);
        QTest::newRow("catalogue damaged") << int(Unusable::Damaged);
        QTest::newRow("a folder in its place") << int(Unusable::Folder);
    }

    // Built anew at every change of the drive type, the manager says a catalogue, a password file
    // and a fan id that it cannot use once for each state of the file, and leaves no connection
    // or descriptor behind; a changed file is tried and said again.
    void rebuiltWithoutCatalogue()
    {
        QFETCH(int, kind);
        Rig rig(Data::Enum::DeviceType::TavoEc);
        const QString file = rig.catalogue.path(QStringLiteral("catalogue.sqlite3"));
        QVERIFY(setUnusableCatalogue(rig, file, Unusable(kind)));
        rig.fansNode()
            ->dataPoint<Data::Tree::EnumParam>(ParamClass::FanCombination)
            ->setContent(Data::Enum::FanCombination::SingleFanId);
        rig.fansNode()->dataPoint<Data::Tree::Int64Param>(ParamClass::EcFanId)->setContent(1);
        const auto lines = [](const LogCapture &log, const QString &text) {
            const QList<LogCapture::Message> warnings = log.messages(QtWarningMsg, category);
            return std::count_if(warnings.cbegin(), warnings.cend(),
                [&](const LogCapture::Message &warning) { return warning.text.contains(text); });
        };
        LogCapture log;
        const int descriptors = openDescriptors();
        for (int build = 0; build < 10; ++build) {
            rig.make();
            QVERIFY(!rig.manager->fanDao());
            QCOMPARE(rig.manager->fanCount(), std::size_t(1));
            QVERIFY2(connectionsTo(file).isEmpty(), qPrintable(connectionsTo(file).join(' ')));
        }
        QCOMPARE(openDescriptors(), descriptors);
        QCOMPARE(lines(log, QStringLiteral("Fan catalogue")), 1);
        QCOMPARE(lines(log, QStringLiteral("service password file")), 1);
        QCOMPARE(lines(log, QStringLiteral("No FanProfile available for fanId: 1")), 1);
        // Only a file that is there is tried, once.
        QCOMPARE(log.count(QStringLiteral("Open SQLite database")), Unusable(kind) == Unusable::Missing ? 0 : 1);

        if (QFileInfo(file).isDir())
            QVERIFY(QDir(file).removeRecursively());
        QFile::remove(file);
        QVERIFY(QFile::copy(rig.catalogue.path(QStringLiteral("fan-data.sqlite3")), file));
        rig.make();
        QVERIFY(rig.manager->fanDao());
        QVERIFY(rig.fan(0).fanProfile());
        QFile::remove(file);
        rig.make();
        QVERIFY(!rig.manager->fanDao());
        QCOMPARE(lines(log, QStringLiteral("Fan catalogue")), 2);
        QCOMPARE(lines(log, QStringLiteral("No FanProfile available for fanId: 1")), 2);
        QCOMPARE(lines(log, QStringLiteral("service password file")), 1);
        rig.manager.reset();
        QVERIFY(connectionsTo(file).isEmpty());
    }

    void values_data()
    {
        QTest::addColumn<QList<QStringList>>("updates"); // the fans' images at each update
        QTest::addColumn<std::optional<double>>("fanPower");
        QTest::addColumn<QString>("flags"); // one warning, one alarm, all alarms, one vital, all vital
        QTest::addColumn<QList<double>>("airVolumes");
        QTest::addColumn<QString>("active"); // per fan
        QTest::addColumn<int>("alarmWrites"); // changes of fan 1's EcFanAlarmActive and its bit 0
        QTest::addColumn<int>("distributions");
        QTest::addColumn<QString>("schemaChange");

        const QString sound = QStringLiteral("p=120 e=1 s=0.5 sp=0.5");
        QTest::newRow("two sound fans and one with error 3")
            << QList<QStringList> { { sound, QStringLiteral("p=80 e=1 s=0.5 sp=0.5"),
                   QStringLiteral("p=50 e=3 s=0.5 sp=0.5") } }
            << std::optional<double>(200.0) << "01010" << QList<double> { 50.0, 50.0, 0.0 } << "110" << 0 << 0
            << QString();
        QTest::newRow("no fans") << QList<QStringList> { {} } << std::optional<double>(0.0) << "00000"
                                 << QList<double> {} << "" << 0 << 0 << QString();
        QTest::newRow("only alarm bit 6")
            << QList<QStringList> { { QStringLiteral("p=120 e=1 a=0x40 s=0.5 sp=0.5") } } << std::optional<double>(0.0)
            << "01100" << QList<double> { 0.0 } << "0" << 2 << 0 << QString();
        QTest::newRow("a warning") << QList<QStringList> { { sound + QStringLiteral(" w=0x4") } }
                                   << std::optional<double>(120.0) << "10000" << QList<double> { 50.0 } << "1" << 0 << 0
                                   << QString();
        QTest::newRow("setpoint 0") << QList<QStringList> { { QStringLiteral("p=120 e=1 s=0.5 sp=0") } }
                                    << std::optional<double>(120.0) << "00000" << QList<double> { 50.0 } << "0" << 0
                                    << 0 << QString();
        QTest::newRow("alarm raised and cleared")
            << QList<QStringList> { { QStringLiteral("p=120 e=1 a=0x1 s=0.5 sp=0.5") }, { sound }, { sound } }
            << std::optional<double>(120.0) << "00000" << QList<double> { 50.0 } << "1" << 4 << 0 << QString();
        QTest::newRow("distribution with a count")
            << QList<QStringList> { { sound + QStringLiteral(" d=count") }, { sound } } << std::optional<double>(120.0)
            << "00000" << QList<double> { 50.0 } << "1" << 0 << 1 << QString();
        QTest::newRow("distribution of zeros")
            << QList<QStringList> { { sound + QStringLiteral(" d=zero") }, { sound } } << std::optional<double>(120.0)
            << "00000" << QList<double> { 50.0 } << "1" << 0 << 0 << QString();
        // The total power is published in Watt only, and a fan runs only with an air volume in Percent.
        QTest::newRow("total power not in Watt")
            << QList<QStringList> { { sound } } << std::optional<double>() << "00000" << QList<double> { 50.0 } << "1"
            << 0 << 0 << fanPowerAsPlainNumber;
        QTest::newRow("air volume not in Percent")
            << QList<QStringList> { { sound } } << std::optional<double>(120.0) << "00000" << QList<double> { 50.0 }
            << "0" << 0 << 0 << airVolumeAsPlainNumber;
    }

    // Every fan's values and the aggregates, from fans whose register image the test writes.
    void values()
    {
        QFETCH(QList<QStringList>, updates);
        QFETCH(std::optional<double>, fanPower);
        QFETCH(QString, flags);
        QFETCH(QList<double>, airVolumes);
        QFETCH(QString, active);
        QFETCH(int, alarmWrites);
        QFETCH(int, distributions);
        QFETCH(QString, schemaChange);
        Rig rig(Data::Enum::DeviceType::TavoEc, schemaChange);
        rig.make();
        FanManager &manager = *rig.manager;
        QList<ImageFan *> fans;
        for (int i = 0; i < updates.first().size(); ++i) {
            auto fan = std::make_unique<ImageFan>(rig.fanNode(i), nullptr,
                std::make_shared<Net::Modbus::ModbusGatewayPort>(), 1, i + 1, rig.bus.store->eventManager());
            fans << fan.get();
            manager.appendFan(std::move(fan), i + 1);
        }
        manager.bindFanDataPoints();
        int alarmChanges = 0;
        if (!fans.isEmpty()) {
            for (const auto &point : { rig.fanPoint<BoolProcessData>(0, ParamClass::EcFanAlarmActive),
                     rig.fanNode(0)
                         ->getChild(Data::Tree::NodeKey(Data::Tree::NodeClass::Alarms, 0))
                         ->dataPoint<BoolProcessData>(ParamClass::EcFanAlarmPhase) }) {
                connect(point.get(), &BoolProcessData::contentChanged, [&] { ++alarmChanges; });
            }
        }
        QSignalSpy forwarded(rig.driveManager.get(), &Env::Act::Fan::FanDriveManager::fanPvDistributionChanged);

        for (const QStringList &images : updates) {
            for (int i = 0; i < fans.size(); ++i)
                applyImage(*fans[i], images.value(i));
            manager.updateFanValues();
        }
        const auto power = rig.fansNode()->dataPoint<Float64ProcessData>(ParamClass::FanPower)->content();
        QCOMPARE(power, fanPower);
        QString seen;
        for (const auto id :
            { ParamClass::OneFanWarningActive, ParamClass::OneFanAlarmActive, ParamClass::AllFansAlarmActive,
                ParamClass::OneFanVitalAlarmActive, ParamClass::AllFansVitalAlarmActive })
            seen += rig.diagnosis<BoolProcessData>(id).value_or(false) ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(seen, flags);
        QString activity;
        for (int i = 0; i < fans.size(); ++i) {
            QCOMPARE(rig.fanPoint<Float64ProcessData>(i, ParamClass::FanAirVolume)->content(),
                std::optional<double>(airVolumes.value(i)));
            activity += rig.fanPoint<BoolProcessData>(i, ParamClass::FanActive)->content().value_or(false)
                ? QLatin1Char('1')
                : QLatin1Char('0');
        }
        QCOMPARE(activity, active);
        if (fans.size() == 3)
            QCOMPARE(rig.fanPoint<Float64ProcessData>(2, ParamClass::EcFanPower)->content(),
                std::optional<double>(0.0));
        QCOMPARE(alarmChanges, alarmWrites);
        QCOMPARE(forwarded.count(), distributions);
    }

    void valuesNotTold_data()
    {
        QTest::addColumn<QStringList>("images"); // the fan's image at each update
        // Relative speed, speed, power, current max. speed, operating time, motor and module
        // temperature; "-" for no value.
        QTest::addColumn<QString>("shown");
        const QString sound = QStringLiteral("p=120 e=1 s=0.5 sp=0.5 m=1400 h=1234 t=35");
        // The controller's own maximum speed stands in the image before the fan ever answered.
        QTest::newRow("still connecting") << QStringList { QStringLiteral("c=1 m=1500") } << "- - - - - - -";
        QTest::newRow("never answered") << QStringList { QStringLiteral("e=2 c=0 m=1500") } << "- - - - - - -";
        QTest::newRow("lost") << QStringList { sound, QStringLiteral("e=2 c=0") } << "- - - - 1234 - -";
        QTest::newRow("failed its start-up")
            << QStringList { QStringLiteral("p=50 e=3 c=1 m=1500") } << "- - - - - - -";
        QTest::newRow("in alarm, answering")
            << QStringList { sound + QStringLiteral(" a=0x1") } << "0 0 0 1400 1234 35 35";
        // A sound fan's speed comes with its status region, not with this update.
        QTest::newRow("sound") << QStringList { sound } << "- - 120 1400 1234 35 35";
        QTest::newRow("sound, its hours and temperatures not read yet")
            << QStringList { QStringLiteral("p=120 e=1 s=0.5 sp=0.5 m=1400") } << "- - 120 1400 - - -";
    }

    // A fan's values that it never told, or that are lost with it, read no value, not zeros or
    // the controller's own settings; the operating hours it told stay.
    void valuesNotTold()
    {
        QFETCH(QStringList, images);
        QFETCH(QString, shown);
        Rig rig(Data::Enum::DeviceType::TavoEc);
        rig.make();
        ImageFan &fan = addImageFan(rig);
        rig.fanPoint<Float64ProcessData>(0, ParamClass::CurPolicyEcFanSpeedMax)->setContent(1400.0);
        for (const QString &image : images) {
            applyImage(fan, image);
            rig.manager->updateFanValues();
        }
        const auto shownValue
            = [](const auto &content) { return content ? QString::number(*content) : QStringLiteral("-"); };
        QStringList values;
        for (const auto id : { ParamClass::EcFanSpeedPercent, ParamClass::EcFanSpeedRpm, ParamClass::EcFanPower,
                 ParamClass::EcFanSpeedCurMax })
            values << shownValue(rig.fanPoint<Float64ProcessData>(0, id)->content());
        values << shownValue(rig.fanPoint<Int64ProcessData>(0, ParamClass::EcFanOperatingTime)->content());
        for (const auto id : { ParamClass::EcFanMotorTemp, ParamClass::EcFanModuleTemp })
            values << shownValue(rig.fanPoint<Float64ProcessData>(0, id)->content());
        QCOMPARE(values.join(QLatin1Char(' ')), shown);
    }

    void warningPoints_data()
    {
        QTest::addColumn<int>("bit");
        for (int bit = 0; bit < 15; ++bit)
            QTest::addRow("warning bit %d", bit) << bit;
    }

    // Each bit of the fan's warnings sets its own warning point, the others false, and the fan's
    // collective warning.
    void warningPoints()
    {
        QFETCH(int, bit);
        Rig rig(Data::Enum::DeviceType::TavoEc);
        rig.make();
        ImageFan &fan = addImageFan(rig);
        applyImage(fan, QStringLiteral("p=120 e=1 s=0.5 sp=0.5 w=%1").arg(1 << bit));
        rig.manager->updateFanValues();
        QString expected(15, QLatin1Char('0'));
        expected[bit] = QLatin1Char('1');
        QCOMPARE(warningPointsOf(rig), expected);
        QCOMPARE(rig.fanPoint<BoolProcessData>(0, ParamClass::EcFanWarningActive)->content(), std::optional(true));
    }

    // The line-impedance warning, bit 1 of the fan's warnings, opens its event while the bit is set
    // and stops it when the bit clears.
    void lineImpedanceWarningEvent()
    {
        constexpr int lineImpedanceBit = 1;
        const QString event = QStringLiteral("%1 0 ").arg(int(Data::Evt::EventClass::EcFanWarningLineImpedanceHigh));
        const QString sound = QStringLiteral("p=120 e=1 s=0.5 sp=0.5");
        Rig rig(Data::Enum::DeviceType::TavoEc);
        rig.make();
        ImageFan &fan = addImageFan(rig);
        applyImage(fan, sound + QStringLiteral(" w=%1").arg(1 << lineImpedanceBit));
        rig.manager->updateFanValues();
        QTRY_COMPARE_WITH_TIMEOUT(rig.events(), QStringList { event + QStringLiteral("open") }, sequenceMs);
        applyImage(fan, sound);
        rig.manager->updateFanValues();
        QTRY_COMPARE_WITH_TIMEOUT(rig.events(), QStringList { event + QStringLiteral("stopped") }, sequenceMs);
    }

    void alarmWord_data()
    {
        QTest::addColumn<int>("motorType");
        QTest::addColumn<int>("family");
        // One fan type for each decoder of the warning word: the alarm word reads alike in all.
        QTest::newRow("family 0") << 3001 << 0;
        QTest::newRow("family 1") << 1001 << 1;
        QTest::newRow("family 3") << 6001 << 3;
    }

    // A fan on the wire reports each bit of its status word alone: the bit sets its one alarm
    // point (or none) and raises its event (or none), whatever the fan's protocol family; cleared,
    // the point goes false and the event ends. A bit without alarm is reported beside bit 15
    // (the brake, which raises no event), so that the test sees the read that ignored it.
    void alarmWord()
    {
        QFETCH(int, motorType);
        QFETCH(int, family);
        struct AlarmOfBit
        {
            int wordBit;
            int alarm; // the alarm point's position from EcFanAlarmPhase on; -1: none
            int eventClass; // 0: none
        };
        const AlarmOfBit bits[] = { { 0, 0, 1 }, { 1, -1, 0 }, { 2, 1, 2 }, { 3, 2, 3 }, { 4, -1, 0 }, { 5, 3, 4 },
            { 6, 4, 5 }, { 7, 5, 6 }, { 8, -1, 0 }, { 9, 6, 0 }, { 10, -1, 0 }, { 11, 7, 0 }, { 12, 8, 9 },
            { 13, 9, 0 }, { 14, 10, 0 }, { 15, 11, 0 } };
        constexpr int brakeBit = 15;
        constexpr int brakeAlarm = 11;
        TestSupport::ManualClock clock;
        Rig rig(Data::Enum::DeviceType::TavoEc);
        SimulatedEcFan &simulated = rig.bench->fan(0);
        identify(simulated);
        simulated.setHolding(0xD170, quint16(motorType));
        rig.fanCount()->setContent(1);
        rig.make();
        rig.startValueUpdates();
        QTRY_COMPARE_WITH_TIMEOUT(int(rig.fan(0).published().connectionState), int(EcFan::Operational), sequenceMs);
        QCOMPARE(int(rig.fan(0).protocolFamily()), family);

        // The status is read every two seconds on the unit's clock; a new control value wakes the
        // resting fan for it at once.
        const auto fanCv = rig.root()
                               ->getNode(Paths::motorManagementRegulationForFanFanCv(0))
                               ->dataPoint<Float64ProcessData>(ParamClass::FanCv);
        const auto report = [&](int word) {
            simulated.setInput(0xD011, quint16(word));
            clock.advance(std::chrono::seconds(2));
            fanCv->setContent(fanCv->content().value_or(0.0) == 40.0 ? 60.0 : 40.0);
        };
        QStringList events;
        for (const AlarmOfBit &bit : bits) {
            QString points(13, QLatin1Char('0'));
            points[bit.alarm < 0 ? brakeAlarm : bit.alarm] = QLatin1Char('1');
            report(bit.alarm < 0 ? (1 << bit.wordBit) | (1 << brakeBit) : 1 << bit.wordBit);
            QTRY_COMPARE_WITH_TIMEOUT(alarmPointsOf(rig), points, sequenceMs);
            if (bit.eventClass != 0)
                events << QStringLiteral("%1 0 open").arg(bit.eventClass);
            QTRY_COMPARE_WITH_TIMEOUT(rig.events(), events, sequenceMs);

            report(0);
            QTRY_COMPARE_WITH_TIMEOUT(alarmPointsOf(rig), QString(13, QLatin1Char('0')), sequenceMs);
            if (bit.eventClass != 0)
                events.last() = QStringLiteral("%1 0 stopped").arg(bit.eventClass);
            QTRY_COMPARE_WITH_TIMEOUT(rig.events(), events, sequenceMs);
        }
    }

    // The step on which the last warning goes writes every warning point false once; the steps after
    // it write nothing until the next warning.
    void lastWarningClears()
    {
        Rig rig(Data::Enum::DeviceType::TavoEc);
        rig.make();
        ImageFan &fan = addImageFan(rig);
        const QString sound = QStringLiteral("p=120 e=1 s=0.5 sp=0.5");
        rig.manager->updateFanValues();
        QCOMPARE(warningPointsOf(rig), QString(15, QLatin1Char('-')));

        applyImage(fan, sound + QStringLiteral(" w=0x2008"));
        rig.manager->updateFanValues();
        QCOMPARE(warningPointsOf(rig), QStringLiteral("000100000000010"));
        applyImage(fan, sound);
        rig.manager->updateFanValues();
        QCOMPARE(warningPointsOf(rig), QString(15, QLatin1Char('0')));
        const auto active = rig.fanPoint<BoolProcessData>(0, ParamClass::EcFanWarningActive);
        QCOMPARE(active->content(), std::optional(false));

        QSignalSpy writes(active.get(), &BoolProcessData::contentChanged);
        active->setContent(true);
        rig.manager->updateFanValues();
        QCOMPARE(active->content(), std::optional(true));
        QCOMPARE(writes.count(), 1);
    }

    void endToEnd_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::newRow("on-board port") << int(Data::Enum::DeviceType::TavoEc);
        QTest::newRow("module port") << int(Data::Enum::DeviceType::TavoRail);
    }

    // The operating fan stops answering: an operation error, then a cable break, retried every
    // reconnect period; answering again, it is connected and initialised anew and its events end.
    void endToEnd()
    {
        QFETCH(int, deviceType);
        Rig rig(deviceType);
        SimulatedEcFan &simulated = rig.bench->fan(0);
        identify(simulated);
        if (deviceType == Data::Enum::DeviceType::TavoRail) {
            rig.bus.tunnelDevice = [&simulated](quint8, quint8, quint8, const QByteArray &pdu) {
                return simulated.answer(pdu).value_or(QByteArray());
            };
            emit rig.bus.nmt()->nmtBootIndication(0x31, 5, 0);
            rig.bus.txio(0).setGatewayPortConnection();
        }
        rig.fanCount()->setContent(1);
        rig.make();
        rig.startValueUpdates();
        QTRY_COMPARE_WITH_TIMEOUT(int(rig.fan(0).published().connectionState), int(EcFan::Operational), sequenceMs);
        QTRY_COMPARE_WITH_TIMEOUT(rig.fanPoint<Float64ProcessData>(0, ParamClass::FanAirVolume)->content(),
            std::optional<double>(0.0), sequenceMs);
        QCOMPARE(rig.diagnosis<BoolProcessData>(ParamClass::OneFanAlarmActive), std::optional<bool>(false));
        const int initWrites = simulated.log().count(QStringLiteral("W6 D000=2"));

        simulated.setSilent(true);
        LogCapture quiet;
        QTRY_COMPARE_WITH_TIMEOUT(rig.events(),
            (QStringList { QStringLiteral("104 0 stopped"), QStringLiteral("27 0 open") }), sequenceMs);
        QCOMPARE(rig.fanPoint<Data::Tree::EnumProcessData>(0, ParamClass::EcFanErrorState)->content(),
            std::optional<int>(2));
        QCOMPARE(rig.fanPoint<Float64ProcessData>(0, ParamClass::FanAirVolume)->content(), std::optional<double>(0.0));
        QCOMPARE(rig.diagnosis<BoolProcessData>(ParamClass::OneFanAlarmActive), std::optional<bool>(true));
        QCOMPARE(rig.fanPoint<BoolProcessData>(0, ParamClass::EcFanErrorCableBreak)->content(),
            std::optional<bool>(true));

        // Each connect attempt starts with the motor-type read, one reconnect period apart.
        const auto attempts = [&simulated] { return simulated.log().count(QStringLiteral("H D170x1")); };
        const int before = attempts();
        QElapsedTimer waited;
        waited.start();
        QTRY_VERIFY_WITH_TIMEOUT(attempts() > before, sequenceMs);
        QVERIFY(waited.elapsed() >= reconnectMs / 2);

        simulated.setSilent(false);
        QTRY_COMPARE_WITH_TIMEOUT(int(rig.fan(0).published().connectionState), int(EcFan::Operational), sequenceMs);
        QVERIFY(simulated.log().count(QStringLiteral("W6 D000=2")) > initWrites);
        QTRY_COMPARE_WITH_TIMEOUT(rig.events(),
            (QStringList { QStringLiteral("104 0 stopped"), QStringLiteral("27 0 stopped") }), sequenceMs);
        QTRY_COMPARE_WITH_TIMEOUT(rig.diagnosis<BoolProcessData>(ParamClass::OneFanAlarmActive),
            std::optional<bool>(false), sequenceMs);
    }

    // A rebuild for another fan count keeps the events that stand for the fans it keeps, however
    // quickly the count changes: they neither end nor start again. A fan that the rebuild removes
    // ends its own and a fan that it adds starts its own; a condition that went away meanwhile ends
    // once the new fan has told it. The profile of fan ID 1 cannot be used with the first fan, which
    // is of the catalogue's other type.
    void rebuildKeepsStandingEvents()
    {
        constexpr quint16 blockedStatus = 1 << 7;
        const QString blocked = QStringLiteral("6 0 ");
        const QString unusableProfile = QStringLiteral("28 0 open");
        const QString cableBreak1 = QStringLiteral("27 1 ");
        const QString cableBreak2 = QStringLiteral("27 2 ");
        Rig rig(Data::Enum::DeviceType::TavoEc);
        for (int index = 0; index < 3; ++index)
            identify(rig.bench->fan(index));
        rig.bench->fan(0).setHolding(0xD170, 2002);
        rig.bench->fan(0).setHolding(0xD169, 0);
        rig.bench->fan(0).setInput(0xD011, blockedStatus);
        rig.bench->fan(1).setSilent(true);
        rig.bench->fan(2).setSilent(true);
        rig.fanCount()->setContent(3);
        rig.fansNode()->dataPoint<Data::Tree::EnumParam>(ParamClass::FanCombination)->setContent(1);
        rig.fansNode()->dataPoint<Data::Tree::Int64Param>(ParamClass::EcFanId)->setContent(1);
        rig.make();
        rig.startValueUpdates();
        LogCapture quiet;
        const auto sorted = [&rig] {
            QStringList events = rig.events();
            events.sort();
            return events;
        };
        const auto told
            = [&rig] { return rig.fan(0).operational() && rig.fan(1).fanError() == EcFan::FanError::ConnectionError; };
        QTRY_COMPARE_WITH_TIMEOUT(sorted(),
            (QStringList { cableBreak1 + "open", cableBreak2 + "open", unusableProfile, blocked + "open" }),
            sequenceMs);

        for (const int count : { 2, 3, 2, 3, 2 }) {
            rig.fanCount()->setContent(count);
            QCoreApplication::processEvents();
        }
        QTRY_VERIFY_WITH_TIMEOUT(told(), sequenceMs);
        rig.fanCount()->setContent(3);
        QTRY_COMPARE_WITH_TIMEOUT(rig.fan(2).fanError(), EcFan::FanError::ConnectionError, sequenceMs);
        QTRY_COMPARE_WITH_TIMEOUT(sorted(),
            (QStringList { cableBreak1 + "open", cableBreak2 + "open", cableBreak2 + "stopped", unusableProfile,
                blocked + "open" }),
            sequenceMs);

        rig.bench->fan(0).setInput(0xD011, 0);
        rig.bench->fan(1).setSilent(false);
        rig.fanCount()->setContent(2);
        QTRY_COMPARE_WITH_TIMEOUT(sorted(),
            (QStringList { cableBreak1 + "stopped", cableBreak2 + "stopped", cableBreak2 + "stopped", unusableProfile,
                blocked + "stopped" }),
            sequenceMs);
    }

    // Frequency drives chosen on a unit with EC fans, which cannot drive them: the EC fans go, a line
    // says that no fan drive runs, and every value that the operating fan told reads no value, its
    // speed included, also while the unit runs on without drive.
    void driveTypeWithoutDrive()
    {
        Rig rig(Data::Enum::DeviceType::TavoEc);
        SimulatedEcFan &simulated = rig.bench->fan(0);
        identify(simulated);
        simulated.setHolding(0xD11A, 1500);
        simulated.setInput(0xD010, 32000);
        rig.fanNode(0)->dataPoint<Data::Tree::Float64Param>(ParamClass::EcFanSpeedMax)->setContent(1400.0);
        rig.fanCount()->setContent(1);
        rig.makeDriveManager(Data::Enum::FanDriveType::EcFan);
        // Its speed comes with its status, its limits once it is operational.
        const QStringList expected { "CurEcFanSpeedMaxLimit", "CurPolicyEcFanSpeedMax", "EcFanAlarms",
            "EcFanErrorState", "EcFanSpeedCurMax", "EcFanSpeedPercent", "EcFanSpeedRpm", "FanAirVolume" };
        const auto toldAll = [&rig, &expected] {
            const QStringList told = rig.valuesOfFirstFan();
            return std::all_of(expected.cbegin(), expected.cend(),
                [&told](const QString &value) { return told.contains(value); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(toldAll(), sequenceMs);
        QCOMPARE(rig.fanPoint<Float64ProcessData>(0, ParamClass::EcFanSpeedRpm)->content(), std::optional(700.0));

        LogCapture log;
        rig.fansNode()
            ->dataPoint<Data::Tree::EnumParam>(ParamClass::FanDriveType)
            ->setContent(Data::Enum::FanDriveType::FrequencyDrive);
        QCOMPARE(rig.valuesOfFirstFan().join(QLatin1Char(' ')), QString());
        QCOMPARE(log.count(QStringLiteral("FanDriveType 3 (FrequencyDrive) is not available on this unit")), 1);
        rig.driveManager->process();
        QCOMPARE(rig.valuesOfFirstFan().join(QLatin1Char(' ')), QString());
    }

    void identity_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("identification");
        QTest::addColumn<int>("motorType");
        QTest::addColumn<QString>("shown"); // protocol version, motor type, version; "-" for no value
        QTest::addColumn<bool>("featuresAvail"); // FanInverseAvail and FanBreakFreeAvail
        QTest::newRow("identification 8, motor type 0") << int(IdentityFault::None) << 8 << 0 << "8 0 2" << true;
        QTest::newRow("identification 8") << int(IdentityFault::None) << 8 << 18901 << "8 18901 2" << true;
        QTest::newRow("identification 7") << int(IdentityFault::None) << 7 << 18901 << "7 18901 2" << false;
        QTest::newRow("identification refused")
            << int(IdentityFault::IdentificationRefused) << 8 << 18901 << "- 18901 2" << false;
        QTest::newRow("never answered") << int(IdentityFault::Silent) << 8 << 18901 << "- - -" << false;
        QTest::newRow("identification refused after a reconnect")
            << int(IdentityFault::IdentificationRefusedAfterReconnect) << 8 << 18901 << "- 18901 2" << false;
    }

    // The fan on the wire shows what its connect sequence read of its identity, whatever the numbers,
    // and the drive offers inverse run and break-free by its identification; what the fan never told
    // reads no value, and so does what it told before a reconnect and refuses after it.
    void identity()
    {
        QFETCH(int, fault);
        QFETCH(int, identification);
        QFETCH(int, motorType);
        QFETCH(QString, shown);
        QFETCH(bool, featuresAvail);
        Rig rig(Data::Enum::DeviceType::TavoEc);
        SimulatedEcFan &simulated = rig.bench->fan(0);
        identify(simulated);
        simulated.setInput(0xD000, quint16(identification));
        simulated.setHolding(0xD170, quint16(motorType));
        simulated.setSilent(IdentityFault(fault) == IdentityFault::Silent);
        if (IdentityFault(fault) == IdentityFault::IdentificationRefused)
            simulated.addFault(readInputRegisters, 0xD000, SimulatedEcFan::Fault::Exception);
        rig.fanCount()->setContent(1);
        LogCapture quiet;
        rig.makeDriveManager(Data::Enum::FanDriveType::EcFan);
        const auto shownValue = [&rig](ParamClass::Id id) {
            const auto content = rig.fanPoint<Int64ProcessData>(0, id)->content();
            return content ? QString::number(*content) : QStringLiteral("-");
        };
        const auto shownIdentity = [&] {
            return QStringList { shownValue(ParamClass::EcFanProtocolVersion), shownValue(ParamClass::EcFanMotorType),
                shownValue(ParamClass::EcFanVersion) }
                .join(QLatin1Char(' '));
        };
        const auto power = [&rig] { return rig.fanPoint<Float64ProcessData>(0, ParamClass::EcFanPower)->content(); };
        const auto errorState
            = [&rig] { return rig.fanPoint<Data::Tree::EnumProcessData>(0, ParamClass::EcFanErrorState)->content(); };
        if (IdentityFault(fault) == IdentityFault::IdentificationRefusedAfterReconnect) {
            QTRY_VERIFY_WITH_TIMEOUT(power(), sequenceMs);
            QCOMPARE(shownValue(ParamClass::EcFanProtocolVersion), QString::number(identification));
            simulated.setSilent(true);
            QTRY_COMPARE_WITH_TIMEOUT(errorState(), std::optional<int>(EcFan::FanError::ConnectionError), sequenceMs);
            simulated.addFault(readInputRegisters, 0xD000, SimulatedEcFan::Fault::Exception);
            simulated.setSilent(false);
        }
        // The update that writes a failed fan's error state, or an operational fan's power, writes its
        // identity too.
        if (IdentityFault(fault) == IdentityFault::Silent) {
            QTRY_COMPARE_WITH_TIMEOUT(errorState(), std::optional<int>(EcFan::FanError::ConnectionError), sequenceMs);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(power(), sequenceMs);
        }
        QCOMPARE(shownIdentity(), shown);
        QString offered;
        for (const auto id : { ParamClass::FanInverseAvail, ParamClass::FanBreakFreeAvail })
            offered += rig.fansNode()->dataPoint<BoolProcessData>(id)->content().value_or(false) ? QLatin1Char('1')
                                                                                                 : QLatin1Char('0');
        QCOMPARE(offered, QString(2, featuresAvail ? QLatin1Char('1') : QLatin1Char('0')));
    }

    // The break-free and bypass settings reach the operating fan's holding registers on the wire.
    void breakFreeAndBypassReachTheFan()
    {
        Rig rig(Data::Enum::DeviceType::TavoEc);
        SimulatedEcFan &simulated = rig.bench->fan(0);
        identify(simulated);
        simulated.setInput(0xD000, 8);
        rig.fanCount()->setContent(1);
        rig.make();
        QTRY_COMPARE_WITH_TIMEOUT(int(rig.fan(0).published().connectionState), int(EcFan::Operational), sequenceMs);
        QVERIFY(rig.fan(0).isFeatureSupported(StdEcFan::BreakFree));
        const auto breakFree = rig.root()->getNode(Paths::motorManagementFeaturesBreakFree());
        const auto bypass = rig.root()->getNode(Paths::motorManagementFeaturesBypass());
        QCOMPARE(breakFree->dataPoint<Data::Tree::BoolParam>(ParamClass::BreakFreeOn)->setContent(true),
            Data::Tree::DataPointError::None);
        QCOMPARE(bypass->dataPoint<Data::Tree::EnumParam>(ParamClass::BypassFanMode)
                     ->setContent(int(Data::Enum::BypassFanMode::UseBypassValue)),
            Data::Tree::DataPointError::None);
        QCOMPARE(bypass->dataPoint<Data::Tree::Float64Param>(ParamClass::BypassFanCv)->setContent(35.0),
            Data::Tree::DataPointError::None);
        QTRY_COMPARE_WITH_TIMEOUT(simulated.holding(0xD150), quint16(1), sequenceMs);
        QTRY_COMPARE_WITH_TIMEOUT(simulated.holding(0xD15D), quint16(22400), sequenceMs);
        QCOMPARE(simulated.holding(0xD15C), quint16(1));
    }
};

QTEST_GUILESS_MAIN(TestFanManager)
#include "tst_fanmanager.moc"
