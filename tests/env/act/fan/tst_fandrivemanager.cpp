/*
 * Tests how the fan drive manager picks a drive state from the drive type, the system variant and
 * the device type, and what it then publishes for the fans as a whole: air volume, activity,
 * inverse run and break-free. Every test builds a Unit, sets parameters in its data tree and makes
 * the manager; most then write process data in the place of real fans or groups. The answers are
 * read back from the fans node of the same tree. The manager reacts inside setContent, so the
 * checks follow a write directly, without an event loop.
 */
#include "data/DataStore.h"
#include "data/enum/DeviceType.h"
#include "data/enum/SystemVariant.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "env/act/fan/EcFanState.h"
#include "env/act/fan/FanDriveManager.h"
#include "env/act/fan/FanManager.h"
#include "support/DataStoreCopy.h"
#include "support/EepromFiles.h"
#include "support/LogCapture.h"
#include "support/StandInStartupFactory.h"
#include "support/TempDatabase.h"

#include <QTest>

#include <memory>
#include <optional>

using Data::Tree::BoolProcessData;
using Data::Tree::Float64ProcessData;
using Data::Tree::Int64ProcessData;
using Data::Tree::Node;
using Data::Tree::NodeClass;
using Data::Tree::NodeKey;
using Data::Tree::ParamClass;
using Env::Act::Fan::FanDriveManager;
namespace Paths = Data::Tree::Paths;

// The test tables store their cells as QVariant, so addColumn and QFETCH need these types declared
// as metatypes. The macro has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// Schema changes that let a test write what the shipped limits refuse.
const QString noFanDriveTypeDefault
    = QStringLiteral("UPDATE param_enum_classes SET param_enum_classes_default = NULL WHERE param_classes_id = 574");
// Makes 4 a permitted enum value, so that setContent(4) succeeds and the manager itself has to
// deal with a drive type it does not know.
const QString fanDriveType4 = QStringLiteral("INSERT INTO enum_values VALUES (9000, 38, 4, 'Unknown')");
// With the maximum raised, setContent(30) gets past the data tree, and the limit of 24 in the fan
// code is what the test meets.
const QString fanCountUpTo30
    = QStringLiteral("UPDATE param_int64_classes SET param_int64_classes_max = 30 WHERE param_classes_id = 198");
// The fans node, the groups and the EC fans use the same parameter class for their air volume, so
// this one change takes Percent away from all of them.
const QString airVolumeAsPlainNumber
    = QStringLiteral("UPDATE param_float64_classes SET unit_types_id = 23 WHERE param_classes_id = 353");
// The protocol version is accepted only as a plain number and the group count only in Count. These
// two changes give each of them the unit that the other one needs.
const QString protocolVersionAsCount
    = QStringLiteral("UPDATE param_int64_classes SET unit_types_id = 9 WHERE param_classes_id = 583");
const QString groupCountAsPlainNumber
    = QStringLiteral("UPDATE param_int64_classes SET unit_types_id = 23 WHERE param_classes_id = 402");

// A data store on copies of the default databases, the schema changed first; the unit's board
// EEPROM holds the variant and the device type given (none for 0 and 0).
struct Unit
{
    explicit Unit(const QString &schemaChange = {}, int variant = 0, int deviceType = 0)
    {
        TestSupport::copyDefaultDatabases(dir);
        if (variant != 0 || deviceType != 0) {
            // A variant of 0 becomes an EEPROM without a variant, not one that holds the value 0.
            const auto board = TestSupport::EepromFiles::board(quint16(deviceType),
                variant != 0 ? std::optional<quint16>(quint16(variant)) : std::nullopt);
            QVERIFY(TestSupport::EepromFiles::write(dir.filePath(QStringLiteral("board-eeprom")), board));
        }
        if (!schemaChange.isEmpty())
            QVERIFY(TestSupport::changeSchema(dir, schemaChange));
        // Captures the log for the rest of the constructor, so messages from setting up the store
        // stay apart from those a test counts later.
        TestSupport::LogCapture quiet;
        // Made only after the copies, the EEPROM file and the schema change are in the folder; a
        // change made later would come after the store was built.
        store = TestSupport::makeDataStore(dir);
        // A catalogue with its table but without a single row: no test here depends on a fan type
        // being found.
        catalogue.runScript(QStringLiteral("fan-data.sqlite3"),
            QStringLiteral("CREATE TABLE fans (fans_erp_code TEXT PRIMARY KEY, fans_vt_number INTEGER);\n"));
        options.catalogueFile = catalogue.path(QStringLiteral("fan-data.sqlite3"));
        options.passwordFile = catalogue.path(QStringLiteral("no-password"));
        // The options keep the address of a member of this object, so a Unit has to outlive every
        // manager it makes. The tests declare the unit first and the manager after it, which
        // destroys them in the right order.
        options.startupFactory = &startupFactory;
    }

    std::shared_ptr<Node> fans() const { return store->rootNode()->getNode(Paths::heatExchangerFans()); }
    // Indices start at 0 here and in group(), while the comments in the tests count from 1: fan 1
    // is ecFan(0), group 2 is group(1).
    std::shared_ptr<Node> ecFan(int index) const { return store->rootNode()->getNode(Paths::envActuatorsEcFan(index)); }
    std::shared_ptr<Node> group(int index) const
    {
        return fans()->getChild(NodeKey(NodeClass::FanGroups, 0))->getChild(NodeKey(NodeClass::FanGroup, index));
    }
    template<typename T>
    std::shared_ptr<T> point(const std::shared_ptr<Node> &node, ParamClass::Id id) const
    {
        return node->dataPoint<T>(id);
    }
    std::unique_ptr<FanDriveManager> make()
    {
        // The two null pointers take the places of the I/O controller and the I/O module manager.
        // No fan is reached over a wire, so a test plays the fan by writing its process data.
        return std::make_unique<FanDriveManager>(fans(), store.get(), nullptr, nullptr, options);
    }

    // Members are destroyed in reverse order, so the store goes before the two temporary folders
    // that hold its databases and the catalogue. Keep both declared ahead of it.
    QTemporaryDir dir;
    TestSupport::TempDatabase catalogue;
    std::unique_ptr<Data::DataStore> store;
    TestSupport::StandInStartupFactory startupFactory;
    Env::Act::Fan::FanManagerOptions options;
};

// The four answers on the fans node, by key, in the order they changed.
struct AnswerLog
{
    explicit AnswerLog(const Unit &unit)
    {
        const auto fans = unit.fans();
        record<Float64ProcessData>(fans, ParamClass::FanAirVolume, QStringLiteral("FanAirVolume"));
        record<BoolProcessData>(fans, ParamClass::FanActive, QStringLiteral("FanActive"));
        record<BoolProcessData>(fans, ParamClass::FanInverseAvail, QStringLiteral("FanInverseAvail"));
        record<BoolProcessData>(fans, ParamClass::FanBreakFreeAvail, QStringLiteral("FanBreakFreeAvail"));
    }
    // The data points belong to the store and live longer than this log. Without the disconnect,
    // an answer that changes while the manager is torn down would call a lambda whose log no
    // longer exists.
    ~AnswerLog()
    {
        for (const auto &connection : connections)
            QObject::disconnect(connection);
    }

    template<typename T>
    void record(const std::shared_ptr<Node> &node, ParamClass::Id id, const QString &name)
    {
        // Connected without a context object, so Qt does not end the connection by itself; the
        // handle is kept for the destructor.
        connections << QObject::connect(node->dataPoint<T>(id).get(), &T::contentChanged,
            [this, name] { log << name; });
    }

    QStringList log;
    QList<QMetaObject::Connection> connections;
};

} // namespace

// Qt Test runs a slot whose name ends in _data first and then calls the slot of the same name once
// for each row. Each call builds its own Unit, so rows share no state and can be reordered.
class TestFanDriveManager : public QObject
{
    Q_OBJECT

private slots:
    void driveType_data()
    {
        QTest::addColumn<QString>("schemaChange");
        QTest::addColumn<int>("variant"); // 0: the default
        QTest::addColumn<int>("deviceType"); // 0: no serial number
        QTest::addColumn<std::optional<int>>("fanDriveType"); // none: left as the schema has it
        // What the manager reports as the type in effect, which can differ from the parameter: it
        // has no value whenever NullFanDriveState is chosen.
        QTest::addColumn<std::optional<int>>("current");
        QTest::addColumn<QString>("state");
        // No value and 0.0 are different answers. NullFanDriveState reports 0.0, while a real
        // drive that has no fans or groups to average reports no value.
        QTest::addColumn<std::optional<double>>("airVolume");
        QTest::addColumn<bool>("inverse");
        QTest::addColumn<QString>("startup"); // m: a model, v: a validator

        using V = Data::Enum::SystemVariant;
        using D = Data::Enum::DeviceType;
        const std::optional<int> none;
        const std::optional<double> noValue;
        // With no fans the EC state has no air volume, and inverse operation counts as available.
        QTest::newRow("empty, EC fans allowed") << noFanDriveTypeDefault << 0 << 0 << none << std::optional<int>(1)
                                                << "Env::Act::Fan::EcFanState" << noValue << true << "mv";
        QTest::newRow("empty, EC fans not allowed")
            << noFanDriveTypeDefault << int(V::PellAc1) << int(D::TavoRail) << none << none
            << "Env::Act::Fan::NullFanDriveState" << std::optional<double>(0.0) << false << "";
        QTest::newRow("analogue on Trimb1")
            << QString() << int(V::Trimb1) << int(D::TavoRail) << std::optional<int>(2) << std::optional<int>(2)
            << "Env::Act::Fan::AnalogFanDriveState" << noValue << false << "v";
        // The parameter itself accepts 2 on this unit. It is the manager that turns it down, from
        // the variant and device type.
        QTest::newRow("analogue not allowed on PellXx1")
            << QString() << int(V::PellXx1) << int(D::TavoEc) << std::optional<int>(2) << none
            << "Env::Act::Fan::NullFanDriveState" << std::optional<double>(0.0) << false << "";
        QTest::newRow("frequency drive on PellAc1")
            << QString() << int(V::PellAc1) << int(D::TavoRail) << std::optional<int>(3) << std::optional<int>(3)
            << "Env::Act::Vfd::FrequencyDriveState" << noValue << false << "mv";
        QTest::newRow("value outside 1 to 3")
            << fanDriveType4 << 0 << 0 << std::optional<int>(4) << none << "Env::Act::Fan::NullFanDriveState"
            << std::optional<double>(0.0) << false << "";
    }

    void driveType()
    {
        QFETCH(QString, schemaChange);
        QFETCH(int, variant);
        QFETCH(int, deviceType);
        QFETCH(std::optional<int>, fanDriveType);
        QFETCH(std::optional<int>, current);
        QFETCH(QString, state);
        QFETCH(std::optional<double>, airVolume);
        QFETCH(bool, inverse);
        QFETCH(QString, startup);
        Unit unit(schemaChange, variant, deviceType);
        const auto type = unit.point<Data::Tree::EnumParam>(unit.fans(), ParamClass::FanDriveType);
        // Written before the manager is made, so the choice under test is the one made in the
        // constructor. Where a row gives no type but changes the schema, the other branch confirms
        // that the default is really gone; otherwise the row would test the default type instead.
        if (fanDriveType)
            QCOMPARE(type->setContent(fanDriveType), Data::Tree::DataPointError::None);
        else if (!schemaChange.isEmpty())
            QCOMPARE(type->content(), std::optional<int>());

        const auto manager = unit.make();
        QCOMPARE(unit.point<Data::Tree::EnumProcessData>(unit.fans(), ParamClass::CurFanDriveType)->content(), current);
        // metaObject() is virtual, so this yields the name of the actual state class with its
        // namespaces, although the pointer has a more general type.
        QCOMPARE(QString::fromLatin1(manager->fanDriveState()->metaObject()->className()), state);
        QCOMPARE(unit.point<Float64ProcessData>(unit.fans(), ParamClass::FanAirVolume)->content(), airVolume);
        QCOMPARE(unit.point<BoolProcessData>(unit.fans(), ParamClass::FanActive)->content(),
            std::optional<bool>(false));
        QCOMPARE(unit.point<BoolProcessData>(unit.fans(), ParamClass::FanInverseAvail)->content(),
            std::optional<bool>(inverse));
        QCOMPARE(unit.point<BoolProcessData>(unit.fans(), ParamClass::FanBreakFreeAvail)->content(),
            std::optional<bool>(false));
        // Compared in both directions: a missing letter demands a null pointer, so a model or
        // validator that should not be there fails the row as well.
        QCOMPARE(manager->fanDriveStartupModel() != nullptr, startup.contains(QLatin1Char('m')));
        QCOMPARE(manager->fanDriveStartupValidator() != nullptr, startup.contains(QLatin1Char('v')));
    }

    // From EC fans to fans on analogue outputs: the EC state and its fan manager are gone before
    // the new state answers; the answers follow in their order; the same type again replaces nothing.
    void replacement()
    {
        // This combination allows both EC fans and analogue outputs, so the drive type can be
        // switched while the manager runs.
        Unit unit({}, Data::Enum::SystemVariant::Trimb1, Data::Enum::DeviceType::TavoRail);
        const auto type = unit.point<Data::Tree::EnumParam>(unit.fans(), ParamClass::FanDriveType);
        QCOMPARE(type->setContent(1), Data::Tree::DataPointError::None);
        QCOMPARE(unit.point<Data::Tree::Int64Param>(unit.fans(), ParamClass::FanCount)->setContent(1),
            Data::Tree::DataPointError::None);
        // Prepared for the state that comes second. While the EC fans run, the groups play no
        // part; after the switch the analogue state has to find these values already on the nodes.
        unit.point<Int64ProcessData>(unit.fans(), ParamClass::FanGroupCount)->setContent(2);
        unit.point<Float64ProcessData>(unit.group(0), ParamClass::FanAirVolume)->setContent(80.0);
        unit.point<Float64ProcessData>(unit.group(1), ParamClass::FanAirVolume)->setContent(60.0);
        TestSupport::LogCapture log;
        const auto manager = unit.make();
        auto *ecState = qobject_cast<Env::Act::Fan::EcFanState *>(manager->fanDriveState());
        QVERIFY(ecState);
        // Fan 1 answers as a fan of protocol version 8 that runs at half speed.
        unit.point<Int64ProcessData>(unit.ecFan(0), ParamClass::EcFanProtocolVersion)->setContent(8);
        // Together with the version and the activity, this gives all four answers a value that the
        // analogue state will not share, so the switch must move each of them: 50 to 70, active to
        // inactive, and both features from available to not available.
        unit.point<Float64ProcessData>(unit.ecFan(0), ParamClass::FanAirVolume)->setContent(50.0);
        unit.point<BoolProcessData>(unit.ecFan(0), ParamClass::FanActive)->setContent(true);
        QCOMPARE(unit.point<BoolProcessData>(unit.fans(), ParamClass::FanBreakFreeAvail)->content(),
            std::optional<bool>(true));

        AnswerLog answers(unit);
        QStringList order;
        // Both lambdas append to one list, which makes the order of destruction and first answer
        // comparable.
        connect(ecState->fanManager(), &QObject::destroyed, [&] { order << QStringLiteral("fan manager gone"); });
        // Asks the manager for its state at the moment the air volume changes. The entry therefore
        // shows that the new state is already installed when it is published, and a change during
        // the teardown of the old state would add an entry of its own.
        connect(unit.point<Float64ProcessData>(unit.fans(), ParamClass::FanAirVolume).get(),
            &Float64ProcessData::contentChanged,
            [&] { order << QString::fromLatin1(manager->fanDriveState()->metaObject()->className()); });
        // The whole replacement happens within this call, and ecState dangles afterwards. Deleting
        // the old state through deleteLater() would break the next check, because no event loop
        // runs in between.
        QCOMPARE(type->setContent(2), Data::Tree::DataPointError::None);
        QCOMPARE(order,
            (QStringList { QStringLiteral("fan manager gone"), QStringLiteral("Env::Act::Fan::AnalogFanDriveState") }));
        QCOMPARE(answers.log,
            (QStringList { QStringLiteral("FanAirVolume"), QStringLiteral("FanActive"),
                QStringLiteral("FanBreakFreeAvail"), QStringLiteral("FanInverseAvail") }));
        // The mean of the two groups, (80 + 60) / 2, in place of the 50 of the EC fan.
        QCOMPARE(unit.point<Float64ProcessData>(unit.fans(), ParamClass::FanAirVolume)->content(),
            std::optional<double>(70.0));

        auto *analogue = manager->fanDriveState();
        QCOMPARE(type->setContent(2), Data::Tree::DataPointError::None);
        QCOMPARE(manager->fanDriveState(), analogue);
    }

    void analogueGroups_data()
    {
        QTest::addColumn<QString>("schemaChange");
        QTest::addColumn<std::optional<int>>("groupCount");
        // Without a value the group stays in the divisor: (80 + 0) / 2 = 40, not 80.
        QTest::addColumn<std::optional<double>>("second"); // group 2's air volume
        QTest::addColumn<std::optional<double>>("airVolume");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("warning");

        const std::optional<double> none;
        // Group 1 at 80 % and active, group 2 at 60 %, a third at 100 % beyond the catalogue.
        const std::optional<double> sixty(60.0);
        // (80 + 60) / 2 = 70; the third group's 100 is left out.
        QTest::newRow("two groups") << QString() << std::optional<int>(2) << sixty << std::optional<double>(70.0)
                                    << true << QString();
        QTest::newRow("a group without value counts as 0")
            << QString() << std::optional<int>(2) << none << std::optional<double>(40.0) << true << QString();
        // Only group 1 is bound, so its 80 is the mean and the 60 of group 2 does not count.
        QTest::newRow("one group") << QString() << std::optional<int>(1) << sixty << std::optional<double>(80.0) << true
                                   << QString();
        // With nothing to average there is no air volume, and the activity of group 1 no longer
        // counts because the group is not bound.
        QTest::newRow("no group") << QString() << std::optional<int>(0) << sixty << none << false << QString();
        QTest::newRow("count without value")
            << QString() << std::optional<int>() << sixty << none << false << QString();
        // A count in the wrong unit is treated like a count without value: no group is bound.
        QTest::newRow("count not in Count")
            << groupCountAsPlainNumber << std::optional<int>(2) << sixty << none << false << QString();
        // The manager publishes an air volume only in Percent.
        QTest::newRow("air volumes not in Percent")
            << airVolumeAsPlainNumber << std::optional<int>(2) << sixty << none << true << QString();
        // The refused count falls back to the two groups that exist: (80 + 60) / 2 = 70. Taking in
        // the third group would give (80 + 60 + 100) / 3 = 80.
        QTest::newRow("more groups than provided for")
            << QString() << std::optional<int>(3) << sixty << std::optional<double>(70.0) << true
            << QStringLiteral("FanGroupCount 3 refused");
    }

    void analogueGroups()
    {
        QFETCH(QString, schemaChange);
        QFETCH(std::optional<int>, groupCount);
        QFETCH(std::optional<double>, second);
        QFETCH(std::optional<double>, airVolume);
        QFETCH(bool, active);
        QFETCH(QString, warning);
        Unit unit(schemaChange, Data::Enum::SystemVariant::Trimb1, Data::Enum::DeviceType::TavoRail);
        unit.point<Data::Tree::EnumParam>(unit.fans(), ParamClass::FanDriveType)->setContent(2);
        const auto manager = unit.make();
        const std::optional<double> values[] = { 80.0, second, 100.0 };
        for (int k = 0; k < 3; ++k)
            unit.point<Float64ProcessData>(unit.group(k), ParamClass::FanAirVolume)->setContent(values[k]);
        unit.point<BoolProcessData>(unit.group(0), ParamClass::FanActive)->setContent(true);
        // Starts after the manager is made, so the single warning expected below can only come
        // from the change of the group count or later.
        TestSupport::LogCapture log;
        // Set last on purpose: binding the groups has to pick up values that are already there,
        // not wait for their next change.
        unit.point<Int64ProcessData>(unit.fans(), ParamClass::FanGroupCount)
            ->setContent(groupCount ? std::optional<long long>(*groupCount) : std::nullopt);
        QCOMPARE(unit.point<Float64ProcessData>(unit.fans(), ParamClass::FanAirVolume)->content(), airVolume);
        QCOMPARE(unit.point<BoolProcessData>(unit.fans(), ParamClass::FanActive)->content(),
            std::optional<bool>(active));
        if (!warning.isEmpty())
            QCOMPARE(log.count(warning), 1);

        // A group beyond the count no longer reaches the manager; a bound one at once.
        unit.point<Float64ProcessData>(unit.group(2), ParamClass::FanAirVolume)->setContent(0.0);
        // Group 3 falls from 100 to 0 here. Were it still connected, the published mean could
        // move.
        QCOMPARE(unit.point<Float64ProcessData>(unit.fans(), ParamClass::FanAirVolume)->content(), airVolume);
        // Rows without an air volume have nothing that could fall. In the others, group 1 going
        // from 80 to 40 lowers the mean, for two groups from 70 to (40 + 60) / 2 = 50.
        if (airVolume) {
            unit.point<Float64ProcessData>(unit.group(0), ParamClass::FanAirVolume)->setContent(40.0);
            QVERIFY(unit.point<Float64ProcessData>(unit.fans(), ParamClass::FanAirVolume)->content() < airVolume);
        }
    }

    void ecFanFeatures_data()
    {
        QTest::addColumn<QString>("schemaChange");
        QTest::addColumn<QList<int>>("versions"); // one per fan; -1: no value
        QTest::addColumn<bool>("inverse");
        QTest::addColumn<bool>("breakFree");
        // Inverse run needs version 8 or higher on every fan, break-free on at least one. The 7
        // therefore rules out the first but not the second.
        QTest::newRow("8, 9, 7") << QString() << QList<int> { 8, 9, 7 } << false << true;
        // A fan that has not told its version counts as one that lacks the feature.
        QTest::newRow("8, 8, no value") << QString() << QList<int> { 8, 8, -1 } << false << true;
        QTest::newRow("8, 9") << QString() << QList<int> { 8, 9 } << true << true;
        QTest::newRow("7, 5") << QString() << QList<int> { 7, 5 } << false << false;
        // The same two rules applied to an empty list: "every fan" holds, "at least one" does not.
        QTest::newRow("no fans") << QString() << QList<int> {} << true << false;
        // A version counts only as a plain number.
        QTest::newRow("8, 9 not plain numbers") << protocolVersionAsCount << QList<int> { 8, 9 } << false << false;
    }

    void ecFanFeatures()
    {
        QFETCH(QString, schemaChange);
        QFETCH(QList<int>, versions);
        QFETCH(bool, inverse);
        QFETCH(bool, breakFree);
        Unit unit(schemaChange);
        unit.point<Data::Tree::Int64Param>(unit.fans(), ParamClass::FanCount)->setContent(versions.size());
        TestSupport::LogCapture log;
        const auto manager = unit.make();
        // The versions arrive after the manager is made, so the features have to be worked out
        // again with each one.
        for (int k = 0; k < versions.size(); ++k) {
            unit.point<Int64ProcessData>(unit.ecFan(k), ParamClass::EcFanProtocolVersion)
                ->setContent(versions[k] < 0 ? std::nullopt : std::optional<long long>(versions[k]));
        }
        QCOMPARE(unit.point<BoolProcessData>(unit.fans(), ParamClass::FanInverseAvail)->content(),
            std::optional<bool>(inverse));
        QCOMPARE(unit.point<BoolProcessData>(unit.fans(), ParamClass::FanBreakFreeAvail)->content(),
            std::optional<bool>(breakFree));
    }

    void ecFanAirVolume_data()
    {
        QTest::addColumn<QString>("schemaChange");
        // The mean of 50 and 30 is 40. The state and the fans node have separate columns because
        // they differ without Percent: the state still answers 0.0, while the manager publishes no
        // value.
        QTest::addColumn<double>("mean"); // the EC state's answer
        QTest::addColumn<std::optional<double>>("published"); // on the fans node
        QTest::newRow("in Percent") << QString() << 40.0 << std::optional<double>(40.0);
        // Each fan's value counts as 0, and the fans node publishes none.
        QTest::newRow("not in Percent") << airVolumeAsPlainNumber << 0.0 << std::optional<double>();
    }

    // Two EC fans at 50 % and 30 %: their mean, counted in Percent only.
    void ecFanAirVolume()
    {
        QFETCH(QString, schemaChange);
        QFETCH(double, mean);
        QFETCH(std::optional<double>, published);
        Unit unit(schemaChange);
        unit.point<Data::Tree::Int64Param>(unit.fans(), ParamClass::FanCount)->setContent(2);
        TestSupport::LogCapture log;
        const auto manager = unit.make();
        // Makes sure that the unit's default drive type led to EC fans; the mean checked below
        // would otherwise come from another state.
        QVERIFY(qobject_cast<Env::Act::Fan::EcFanState *>(manager->fanDriveState()));
        unit.point<Float64ProcessData>(unit.ecFan(0), ParamClass::FanAirVolume)->setContent(50.0);
        unit.point<Float64ProcessData>(unit.ecFan(1), ParamClass::FanAirVolume)->setContent(30.0);
        QCOMPARE(manager->fanDriveState()->fanAirVolume(), std::optional<double>(mean));
        QCOMPARE(unit.point<Float64ProcessData>(unit.fans(), ParamClass::FanAirVolume)->content(), published);
    }

    void ecFanRepublishing_data()
    {
        QTest::addColumn<int>("countBefore");
        QTest::addColumn<int>("version");
        // A word and a number: "count N" sets FanCount, "version N" sets the protocol version of
        // fan 1.
        QTest::addColumn<QString>("change");
        // The exact order of the changes, without the answers that stay as they are. From one fan
        // of version 8 to none, inverse run is available before and after, so it is not in the
        // list.
        QTest::addColumn<QStringList>("answers");
        // Fan 1 at 50 %, active; the change lets each answer that can move move.
        QTest::newRow("count 1 to 0") << 1 << 8 << "count 0"
                                      << QStringList { QStringLiteral("FanActive"), QStringLiteral("FanAirVolume"),
                                             QStringLiteral("FanBreakFreeAvail") };
        // Version 7 takes inverse run away, which counted as available without fans. Break-free
        // was not available before and is not now, so it stays silent.
        QTest::newRow("count 0 to 1") << 0 << 7 << "count 1"
                                      << QStringList { QStringLiteral("FanActive"), QStringLiteral("FanAirVolume"),
                                             QStringLiteral("FanInverseAvail") };
        // Both features go at once, while air volume and activity do not depend on the version and
        // must not be announced.
        QTest::newRow("protocol version 8 to 7")
            << 1 << 8 << "version 7"
            << QStringList { QStringLiteral("FanInverseAvail"), QStringLiteral("FanBreakFreeAvail") };
    }

    void ecFanRepublishing()
    {
        QFETCH(int, countBefore);
        QFETCH(int, version);
        QFETCH(QString, change);
        QFETCH(QStringList, answers);
        Unit unit;
        const auto count = unit.point<Data::Tree::Int64Param>(unit.fans(), ParamClass::FanCount);
        count->setContent(countBefore);
        TestSupport::LogCapture log;
        const auto manager = unit.make();
        // With a count of 0 these writes go to a node that no fan is bound to yet. The later
        // change to 1 has to read them from there.
        unit.point<Int64ProcessData>(unit.ecFan(0), ParamClass::EcFanProtocolVersion)->setContent(version);
        unit.point<Float64ProcessData>(unit.ecFan(0), ParamClass::FanAirVolume)->setContent(50.0);
        unit.point<BoolProcessData>(unit.ecFan(0), ParamClass::FanActive)->setContent(true);

        // Created after the preparation, so the log holds only what the change under test causes.
        AnswerLog changes(unit);
        const int value = change.section(QLatin1Char(' '), 1).toInt();
        if (change.startsWith(QLatin1String("count")))
            count->setContent(value);
        else
            unit.point<Int64ProcessData>(unit.ecFan(0), ParamClass::EcFanProtocolVersion)->setContent(value);
        QCOMPARE(changes.log, answers);
    }

    // The schema keeps FanCount within the 24 fan nodes; a count beyond them builds 24.
    void ecFanCountAboveTheCatalogue()
    {
        Unit unit(fanCountUpTo30);
        const auto count = unit.point<Data::Tree::Int64Param>(unit.fans(), ParamClass::FanCount);
        // Checks that the widened schema really took the 30; a refusal here would leave the limit
        // in the fan code untested.
        QCOMPARE(count->setContent(30), Data::Tree::DataPointError::None);
        TestSupport::LogCapture log;
        const auto manager = unit.make();
        auto *state = qobject_cast<Env::Act::Fan::EcFanState *>(manager->fanDriveState());
        QVERIFY(state);
        QCOMPARE(state->fanCount(), 24);
        // At least one message, not exactly one: how often the refusal is logged is left open.
        QVERIFY(log.count(QStringLiteral("FanCount 30 refused")) >= 1);
        // Index 23 is the last of the 24 fans, so its value arriving shows that the whole range is
        // bound. The other 23 count as 0, which gives 100 / 24, about 4.17; dividing by the
        // refused 30 would give about 3.33.
        unit.point<Float64ProcessData>(unit.ecFan(23), ParamClass::FanAirVolume)->setContent(100.0);
        QCOMPARE(unit.point<Float64ProcessData>(unit.fans(), ParamClass::FanAirVolume)->content(),
            std::optional<double>(100.0 / 24));
    }
};

// Runs the tests on a QCoreApplication, without a GUI. The moc file has to be included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFanDriveManager)
#include "tst_fandrivemanager.moc"
