/*
 * Checks the start-up wizard's page for EC fans: the fan list, the validator that compares the
 * wizard's settings with the fans found, and the commit that copies these settings to the live
 * nodes. EcFanRig runs the fan manager against three simulated fans for the tests that need a scan
 * or a catalogue; IdleFanManager provides a manager with no fans for the rest. In both cases the
 * wizard's settings live in a separate UnitTree, so the tests change them without touching the
 * manager's own store. Settings are written as data point contents, and the results are read from
 * the model, the validator or the database.
 */
#include "data/DataStore.h"
#include "data/enum/DeviceType.h"
#include "data/enum/FanCombination.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "env/act/fan/FanDriveManager.h"
#include "env/act/fan/FanManager.h"
#include "env/act/fan/StdEcFan.h"
#include "menu/models/startup/EcFanStartupValidator.h"
#include "menu/models/startup/FanDriveStartupModel.h"
#include "menu/models/startup/StartupModelFactory.h"
#include "support/FanBench.h"
#include "support/LogCapture.h"
#include "support/TempDatabase.h"
#include "support/TxioBus.h"
#include "support/UnitTree.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Data::Enum::FanCombination;
using Data::Tree::ParamClass;
using Env::Act::Fan::EcFan;
using Env::Act::Fan::FanManager;
using Menu::Models::EcFanStartupValidator;
using Menu::Models::FanDriveStartupModel;
using TestSupport::LogCapture;
namespace Paths = Data::Tree::Paths;

namespace {

// Upper bound for the scan; the wait ends as soon as the condition holds.
constexpr int sequenceMs = 8000;
// The limits fall from fan to fan, so one speed can split the group: 1400 is below the first,
// equal to the second and above the third.
const int fanLimits[] = { 1500, 1400, 1300 };

// Fan id 1 names a type of the catalogue at 1370 rpm; fan id 2 has no row.
const char *ecFanStartupCatalogue = R"(
CREATE TABLE fans (fans_erp_code TEXT PRIMARY KEY, fans_vt_number INTEGER, fans_vt_version INTEGER,
    fans_manufacturer_name TEXT, fans_rpm_min REAL, fans_diameter REAL, fans_phase_count);
CREATE TABLE fan_connections (fan_connections_id INTEGER PRIMARY KEY, fans_erp_code TEXT,
    fan_connections_rpm_max REAL);
INSERT INTO fans VALUES ('A1', 1001, 1, 'EBM', 250, 800, 3);
INSERT INTO fan_connections VALUES (1, 'A1', 1370);
)";

// Three EC fans on the fan bench under the real fan manager; the wizard's start-up settings live
// in a unit tree of their own whose maximum speed starts without a value.
struct EcFanRig
{
    // Builds from the bus upwards: store, bench, catalogue and options, then the managers, and at
    // last the model and the validator that are given the fan manager. Each step uses objects made
    // by earlier ones.
    EcFanRig()
        : startupTree(QStringLiteral(
            "UPDATE param_float64_classes SET param_float64_classes_default = NULL WHERE param_classes_id = 160;"))
    {
        bus.setDeviceType(Data::Enum::DeviceType::TavoEc);
        bus.make();
        bench = std::make_unique<TestSupport::FanBench>(bus.store->rootNode()->getNode(Paths::envDevicesIoc()));
        // A QVERIFY in here would leave the constructor but not the test, so the result is kept
        // for scanAndCheck() to verify.
        started = bench->start();
        catalogue.runScript(QStringLiteral("fan-data.sqlite3"), QString::fromLatin1(ecFanStartupCatalogue));
        options.catalogueFile = catalogue.path(QStringLiteral("fan-data.sqlite3"));
        // Names a file in the temporary folder that the rig does not create.
        options.passwordFile = catalogue.path(QStringLiteral("no-password"));
        options.timing.retryMs = 200;
        // The registers are filled before the managers exist, so the scan cannot meet a
        // half-prepared fan. Only 0xD11A differs between the fans; it takes the value from
        // fanLimits.
        for (int fan = 0; fan < 3; ++fan) {
            TestSupport::SimulatedEcFan &simulated = bench->fan(fan);
            simulated.setHolding(0xD170, 1001);
            simulated.setHolding(0xD169, 2);
            simulated.setInput(0xD000, 5);
            simulated.setHolding(0xD119, 1250);
            simulated.setHolding(0xD11A, quint16(fanLimits[fan]));
        }
        const auto fans = bus.store->rootNode()->getNode(Paths::heatExchangerFans());
        fans->dataPoint<Data::Tree::EnumParam>(ParamClass::FanDriveType)->setContent(2);
        // Captures the log from here to the end of the constructor, while the managers, the model
        // and the validator are created.
        LogCapture quiet;
        driveManager
            = std::make_unique<Env::Act::Fan::FanDriveManager>(fans, bus.store.get(), nullptr, nullptr, options);
        // Set before the fan manager is built, so that three fans are listed from the start;
        // scanAndCheck() expects three rows before the scan has finished.
        fans->dataPoint<Data::Tree::Int64Param>(ParamClass::FanCount)->setContent(3);
        manager = std::make_unique<FanManager>(fans, bus.store.get(), bench->ioController(), bus.manager.get(),
            driveManager.get(), options);
        model = factory.createEcFanModel(manager.get());
        validatorObject
            = factory.createEcFanValidator(startupTree.node(Paths::heatExchangerFansStartup()), manager.get());
        // The factory returns a plain QObject. The cast yields null for any other type, which
        // scanAndCheck() verifies; the object stays owned by validatorObject.
        validator = qobject_cast<EcFanStartupValidator *>(validatorObject.get());
    }
    // Users go before what they use: validator and model were given the fan manager, and the fan
    // manager the drive manager. Spelling out the order keeps it right even if the members are
    // rearranged.
    ~EcFanRig()
    {
        validatorObject.reset();
        model.reset();
        manager.reset();
        driveManager.reset();
    }
    bool allOperational() const
    {
        for (const auto &entry : manager->fans()) {
            if (entry->lastFanState != 2 || !entry->fan->operational())
                return false;
        }
        // The loop passes when the list is empty, so the count makes sure that three fans were
        // really looked at.
        return manager->fanCount() == 3;
    }
    // Reaches the wizard's settings in startupTree, not the live fans node in the bus store. T has
    // to be the parameter type that belongs to the id.
    template<typename T>
    std::shared_ptr<T> startup(ParamClass::Id id) const
    {
        return startupTree.point<T>(Paths::heatExchangerFansStartup(), id);
    }
    // Rows start at 0, so row 2 is the fan shown as number 3.
    QString text(int row, int role) const { return model->index(row, 0).data(role).toString(); }

    TestSupport::UnitTree startupTree;
    TestSupport::TxioBus bus;
    std::unique_ptr<TestSupport::FanBench> bench;
    bool started = false;
    TestSupport::TempDatabase catalogue;
    Env::Act::Fan::FanManagerOptions options;
    std::unique_ptr<Env::Act::Fan::FanDriveManager> driveManager;
    std::unique_ptr<FanManager> manager;
    Menu::Models::StartupModelFactory factory;
    std::unique_ptr<QAbstractItemModel> model;
    std::unique_ptr<QObject> validatorObject;
    EcFanStartupValidator *validator = nullptr;
};

// The fan manager of a unit without fans; the wizard's settings live in a tree of the test's own.
struct IdleFanManager
{
    // The count is set to 0 before the manager is built, and the manager gets null for the I/O
    // controller and for the drive manager. The object suits tests that need a valid FanManager
    // but no fan behind it.
    IdleFanManager()
    {
        bus.setDeviceType(Data::Enum::DeviceType::TavoEc);
        bus.make();
        options.passwordFile = QStringLiteral("no-password");
        const auto fans = bus.store->rootNode()->getNode(Paths::heatExchangerFans());
        fans->dataPoint<Data::Tree::Int64Param>(ParamClass::FanCount)->setContent(0);
        LogCapture quiet;
        manager = std::make_unique<FanManager>(fans, bus.store.get(), nullptr, bus.manager.get(), nullptr, options);
    }

    TestSupport::TxioBus bus;
    Env::Act::Fan::FanManagerOptions options;
    std::unique_ptr<FanManager> manager;
};

} // namespace

class TestEcFanStartup : public QObject
{
    Q_OBJECT

private slots:
    // The model's speed text and the text expected for it depend on the default locale. Without
    // the fixed setting, "1,500" would read "1.500" on a machine set to German.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The scan over three fans on the wire, then the checks of the fans page against them.
    void scanAndCheck()
    {
        EcFanRig rig;
        QVERIFY(rig.started);
        QVERIFY(rig.validator);
        QAbstractItemModelTester tester(rig.model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rig.model->rowCount(), 3);
        // Read before the wait below lets the scan proceed, so all three fans still count as not
        // operational.
        QCOMPARE(rig.validator->fansNotInOperationalState(), QStringLiteral("1, 2, 3"));
        QVERIFY(!rig.validator->allFansValid());

        // The spy has to exist before the wait, as the signals arrive while it processes events.
        // How many come depends on the course of the scan, so one is enough.
        QSignalSpy invalidated(rig.validator, &EcFanStartupValidator::invalidate);
        QTRY_VERIFY_WITH_TIMEOUT(rig.allOperational(), sequenceMs);
        QVERIFY(!invalidated.isEmpty());
        QCOMPARE(rig.text(2, FanDriveStartupModel::FanNumberRole), QStringLiteral("3"));
        QCOMPARE(rig.text(0, FanDriveStartupModel::FanStatusRole), QStringLiteral("Connected"));
        QCOMPARE(rig.text(0, FanDriveStartupModel::FanVtNumberRole), rig.manager->fans().at(0)->fan->vtNumber());
        // The fan's maximum speed as configured, then its limit, both grouped.
        const double maxRpm = double(rig.manager->fans().at(0)->fan->maxRpm());
        // From 1000 on the number has a group separator, so the comparison below really covers the
        // grouping of the first figure too; 1000 against this limit would read "1,000/1,500".
        QVERIFY(maxRpm >= 1000.0);
        QCOMPARE(rig.text(0, FanDriveStartupModel::FanSpeedRpmRole),
            QLocale().toString(maxRpm, 'f', 0) + QStringLiteral("/1,500"));
        QCOMPARE(rig.validator->fansInOperationalState(), QStringLiteral("1, 2, 3"));
        // A fan is in one list only: once operational it has left the connected list, although its
        // status text in the model still reads "Connected".
        QCOMPARE(rig.validator->fansInConnectedState(), QString());
        QCOMPARE(rig.validator->fansNotInOperationalState(), QString());

        // Without a fan id an empty maximum speed suits every fan.
        rig.startup<Data::Tree::EnumParam>(ParamClass::FanCombination)->setContent(int(FanCombination::NoFanId));
        QCOMPARE(rig.validator->fansWithCompatibleFanSpec(), QStringLiteral("1, 2, 3"));
        QVERIFY(rig.validator->allFansValid());
        QVERIFY(rig.validator->startupFanConfigValid());
        // 1400 rpm is beyond the third fan's limit; the second fan's limit equals it.
        rig.startup<Data::Tree::Float64Param>(ParamClass::EcFanSpeedMax)->setContent(1400.0);
        QCOMPARE(rig.validator->fansWithCompatibleFanSpec(), QStringLiteral("1, 2"));
        QCOMPARE(rig.validator->fansWithIncompatibleFanSpec(), QStringLiteral("3"));
        // One fan that does not fit is enough to make the whole group invalid.
        QVERIFY(!rig.validator->allFansValid());
    }

    // With a fan id the maximum speed must be the catalogue's, to the last digit.
    void fanIdProfile_data()
    {
        QTest::addColumn<int>("fanId");
        QTest::addColumn<double>("speed");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("warning");

        QTest::newRow("profile speed") << 1 << 1370.0 << true << QString();
        QTest::newRow("one above") << 1 << 1371.0 << false << QString();
        // The speed is the one that passes in the first row, so only the missing catalogue row for
        // id 2 can make this case invalid.
        QTest::newRow("unknown id") << 2 << 1370.0 << false << QStringLiteral("No FanProfile available for fan ID: 2");
    }

    void fanIdProfile()
    {
        QFETCH(int, fanId);
        QFETCH(double, speed);
        QFETCH(bool, valid);
        QFETCH(QString, warning);
        EcFanRig rig;
        // Combination and speed are written before the connections are made, so the recorded order
        // shows only what the fan id triggers.
        rig.startup<Data::Tree::EnumParam>(ParamClass::FanCombination)->setContent(int(FanCombination::SingleFanId));
        rig.startup<Data::Tree::Float64Param>(ParamClass::EcFanSpeedMax)->setContent(speed);
        QList<QByteArray> order;
        connect(rig.validator, &EcFanStartupValidator::startupFanIdChanged, [&] { order << "id"; });
        connect(rig.validator, &EcFanStartupValidator::startupFanConfigChanged, [&] { order << "config"; });
        LogCapture log;
        rig.startup<Data::Tree::Int64Param>(ParamClass::EcFanId)->setContent(fanId);
        // The id is announced before the settings, once each, so a listener to the second signal
        // can already have taken in the new id.
        QCOMPARE(order, (QList<QByteArray> { "id", "config" }));
        // The id is reported as entered even if the catalogue does not know it: 2 stays 2 and only
        // the settings become invalid.
        QCOMPARE(rig.validator->startupFanId(), fanId);
        QCOMPARE(rig.validator->startupFanConfigValid(), valid);
        // value(0) on an empty list gives a default entry, so a missing warning shows up as a
        // failed comparison and not as an access out of range.
        if (!warning.isEmpty())
            QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.menu.models.FanDriveStartup")).value(0).text,
                warning);
        // The speed alone announces only the settings.
        order.clear();
        // One more than the row's speed, for instance 1371 after 1370, so the content really
        // changes.
        rig.startup<Data::Tree::Float64Param>(ParamClass::EcFanSpeedMax)->setContent(speed + 1.0);
        QCOMPARE(order, (QList<QByteArray> { "config" }));
    }

    // No fans at all: nothing listed and nothing to go on with.
    void noFans()
    {
        TestSupport::UnitTree tree;
        IdleFanManager fans;
        EcFanStartupValidator validator(tree.node(Paths::heatExchangerFansStartup()), fans.manager.get());
        QCOMPARE(validator.fansInOperationalState(), QString());
        QCOMPARE(validator.fansNotInOperationalState(), QString());
        // Having no fan that fails is not enough: with an empty list the check has to be false, or
        // the wizard could go on without fans.
        QVERIFY(!validator.allFansValid());
    }

    // A fan id that is no plain number is no catalogue id: no profile, id 0, and with a fan id the
    // settings do not fit.
    void fanIdInForeignUnit()
    {
        // Gives class 154 another unit in the schema before the tree reads it, so the number
        // written below no longer arrives as a plain one.
        TestSupport::UnitTree tree(
            QStringLiteral("UPDATE param_int64_classes SET unit_types_id = 9 WHERE param_classes_id = 154;"));
        IdleFanManager fans;
        const auto startupNode = tree.node(Paths::heatExchangerFansStartup());
        startupNode->dataPoint<Data::Tree::EnumParam>(ParamClass::FanCombination)
            ->setContent(int(FanCombination::SingleFanId));
        startupNode->dataPoint<Data::Tree::Float64Param>(ParamClass::EcFanSpeedMax)->setContent(1370.0);
        EcFanStartupValidator validator(startupNode, fans.manager.get());
        // Starts after the validator is built, so just the change of the id and the reads after it
        // are counted.
        LogCapture log;
        startupNode->dataPoint<Data::Tree::Int64Param>(ParamClass::EcFanId)->setContent(1);
        // 1 was written and 0 comes back, because a value with a foreign unit is not taken as an
        // id.
        QCOMPARE(validator.startupFanId(), 0);
        QVERIFY(!validator.startupFanConfigValid());
        // Counted after both reads, so neither startupFanId() nor startupFanConfigValid() may add
        // a second warning.
        QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.menu.models.FanDriveStartup")).size(), 1);
    }

    // With a fan id only the fans node takes the settings; without one every EC fan takes the speed.
    void commit_data()
    {
        QTest::addColumn<int>("combination");
        QTest::addColumn<int>("liveFanId");
        QTest::addColumn<double>("fanSpeed"); // of both EC fan nodes after the commit

        // The wizard holds id 1 and 1370 rpm in both rows, while the live id starts at 9 and fan 0
        // at 1200 rpm. With a fan id the live id becomes 1 and fan 0 keeps 1200; without one the
        // id stays 9 and the speed becomes 1370.
        QTest::newRow("with a fan id") << int(FanCombination::SingleFanId) << 1 << 1200.0;
        QTest::newRow("without a fan id") << int(FanCombination::NoFanId) << 9 << 1370.0;
    }

    void commit()
    {
        QFETCH(int, combination);
        QFETCH(int, liveFanId);
        QFETCH(double, fanSpeed);
        TestSupport::UnitTree tree;
        IdleFanManager fans;
        // Returns the general DataPoint, so one lambda serves all paths and ids; callers cast to
        // the parameter type they need.
        const auto point = [&](const Data::Tree::PurePath &path, ParamClass::Id id) {
            return tree.node(path)->dataPoint<Data::Tree::DataPoint>(id);
        };
        const auto live = Paths::heatExchangerFans();
        // 9 differs from the wizard's 1, which makes it visible whether the commit wrote the id or
        // left it alone.
        std::dynamic_pointer_cast<Data::Tree::Int64Param>(point(live, ParamClass::EcFanId))->setContent(9);
        // No whole number equals 3 minus itself, so the live combination always starts different
        // from the expected one, and the check after the commit cannot pass on the old value.
        std::dynamic_pointer_cast<Data::Tree::EnumParam>(point(live, ParamClass::FanCombination))
            ->setContent(3 - combination);
        // Fan 0 has its speed; fan 1's is created by the commit.
        std::dynamic_pointer_cast<Data::Tree::Float64Param>(
            point(Paths::envActuatorsEcFan(0), ParamClass::EcFanSpeedMax))
            ->setContent(1200.0);
        // Only the node is requested, without a data point, so a speed found for fan 1 later must
        // come from the commit.
        tree.node(Paths::envActuatorsEcFan(1));
        const auto startupNode = tree.node(Paths::heatExchangerFansStartup());
        startupNode->dataPoint<Data::Tree::Int64Param>(ParamClass::EcFanId)->setContent(1);
        startupNode->dataPoint<Data::Tree::EnumParam>(ParamClass::FanCombination)->setContent(combination);
        startupNode->dataPoint<Data::Tree::Float64Param>(ParamClass::EcFanSpeedMax)->setContent(1370.0);
        // Built after the wizard's settings are complete, so commitFanConfig() needs no further
        // change to work with.
        EcFanStartupValidator validator(startupNode, fans.manager.get());

        validator.commitFanConfig();
        QCOMPARE(std::dynamic_pointer_cast<Data::Tree::EnumParam>(point(live, ParamClass::FanCombination))->content(),
            std::optional<int>(combination));
        QCOMPARE(std::dynamic_pointer_cast<Data::Tree::Int64Param>(point(live, ParamClass::EcFanId))->content(),
            std::optional<long long>(liveFanId));
        // Reads the speed of class 160 from the database, taking the highest revision because a
        // parameter can have several stored versions. This way the test does not have to request
        // the data point of fan 1, whose absence is one of the expected results.
        const auto storedSpeed = [&](int fan) {
            const int node = tree.node(Paths::envActuatorsEcFan(fan))->entryId();
            return tree.queryValue(QStringLiteral(
                "SELECT v.param_float64_object_versions_value FROM param_objects o "
                "JOIN param_object_versions pv ON pv.param_objects_id = o.param_objects_id "
                "JOIN param_float64_object_versions v ON v.param_object_versions_id = pv.param_object_versions_id "
                "WHERE o.node_objects_id = %1 AND o.param_classes_id = 160 "
                "ORDER BY pv.param_object_versions_revision DESC LIMIT 1")
                                       .arg(node));
        };
        QCOMPARE(storedSpeed(0).toDouble(), fanSpeed);
        // Without a fan id fan 1 must have received the 1370 as well; with one, no row may exist
        // for it, which shows as a null value.
        if (combination == FanCombination::NoFanId)
            QCOMPARE(storedSpeed(1).toDouble(), 1370.0);
        else
            QVERIFY(storedSpeed(1).isNull());
    }
};

// The application object made here supplies the event loop that the wait for the scan depends on;
// no GUI is needed.
QTEST_GUILESS_MAIN(TestEcFanStartup)
#include "tst_ecfanstartup.moc"
