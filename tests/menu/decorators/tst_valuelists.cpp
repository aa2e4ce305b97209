#include "data/enum/AnalogInputProfile.h"
#include "data/enum/DeviceType.h"
#include "data/enum/FanDriveType.h"
#include "data/enum/PasswordProtectionSecurityLevel.h"
#include "data/enum/SystemVariant.h"
#include "data/tree/EnumType.h"
#include "data/tree/Paths.h"
#include "data/tree/decorator/NodeParamDecorator.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/point/EnumValue.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "menu/decorators/BoolTypeModel.h"
#include "menu/decorators/EnumDataPointModel.h"
#include "menu/decorators/EnumTypeModel.h"
#include "menu/decorators/NodeDataPointModel.h"
#include "menu/locale/LocaleManager.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <memory>

using namespace Data::Tree;
using Data::Enum::DeviceType;
using Data::Enum::FanDriveType;
using Data::Enum::SystemVariant;
using Menu::Locale::LocaleManager;

namespace {

constexpr int nodeValueRole = 259;

// A node parameter that has lost its node.
class NodelessParam : public NodeParamDecorator
{
public:
    using NodeParamDecorator::NodeParamDecorator;
    std::weak_ptr<Node> node() const override { return {}; }
};

QList<int> visibleValues(const QAbstractItemModel &model, int role)
{
    QList<int> values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.index(row, 0).data(role).toInt();
    return values;
}

} // namespace

// The lists the menu's editors offer: the two Bool values, the options of an enum as the plant
// allows them, and the nodes a source selection may name.
class TestValueLists : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void boolValues();
    void enumTypeRows();
    void enumFindRow();
    // None, Standard, High: by strength, not by their numbers.
    void securityLevelsByStrength();
    void fanDriveTypes_data();
    void fanDriveTypes();
    void analogInputsBySensor();
    void coilCountWidensList();
    void limitsOfCountsAndDrives();
    void sameCoilSignalSources_data();
    void sameCoilSignalSources();
    void featureFilter_data();
    void featureFilter();
    void nodelessParam();

private:
    std::shared_ptr<NodeParam> sourceParam(const PurePath &path, ParamClass::Id id) const
    {
        return m_tree->point<NodeParam>(path, id);
    }
    template<typename T, typename V>
    void set(const PurePath &path, ParamClass::Id id, V value) const
    {
        const auto point = m_tree->point<T>(path, id);
        QVERIFY(point);
        QCOMPARE(point->setContent(value), DataPointError::None);
    }
    static QVariant entryOf(const std::shared_ptr<Node> &node) { return node->entryId(); }

    std::unique_ptr<TestSupport::UnitTree> m_tree;
    std::unique_ptr<LocaleManager> m_locale;
};

void TestValueLists::init()
{
    m_tree = std::make_unique<TestSupport::UnitTree>();
    QVERIFY(m_tree->isValid());
    m_locale = std::make_unique<LocaleManager>(m_tree->node(Paths::locale()));
    m_locale->setDefaultLanguage();
}

void TestValueLists::cleanup()
{
    m_locale.reset();
    m_tree.reset();
    QLocale::setDefault(QLocale::c());
}

void TestValueLists::boolValues()
{
    BoolTypeModel model(ParamClass::MonitorOn);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.valueRole(), 256);
    QCOMPARE(model.index(0).data(256), QVariant(false));
    QCOMPARE(model.index(1).data(256), QVariant(true));
    QVERIFY(!model.index(1).data(257).toString().isEmpty());
    QCOMPARE(model.roleNames().value(256), QByteArray("value"));
    QVERIFY(!model.index(2).data(256).isValid());
}

void TestValueLists::enumTypeRows()
{
    EnumType type(EnumType::Id(1), QStringLiteral("Sparse"));
    EnumValues values;
    for (const int subidx : { 5, 0, 2 })
        values.emplace(subidx, std::make_unique<EnumValue>(subidx + 100, subidx, QStringLiteral("V%1").arg(subidx)));
    type.setValues(std::move(values));
    EnumTypeModel model(&type, m_locale.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(visibleValues(model, 257), (QList<int> { 0, 2, 5 }));
    QCOMPARE(visibleValues(model, Qt::DisplayRole), (QList<int> { 0, 2, 5 }));
}

void TestValueLists::enumFindRow()
{
    // The language list is not filtered: the third row holds the third language.
    const auto language = m_tree->point<EnumParam>(Paths::locale(), ParamClass::Language);
    const EnumDataPointModel languages(language.get(), m_locale.get());
    QCOMPARE(languages.findRow(3), QVariant(2));
    QVERIFY(!languages.findRow(42).isValid());

    set<EnumProcessData>(Paths::system(), ParamClass::TavoSystemVariant, int(SystemVariant::PellAc1));
    set<EnumProcessData>(Paths::system(), ParamClass::TavoDeviceType, int(DeviceType::TavoRail));
    const auto driveType = m_tree->point<EnumParam>(Paths::heatExchangerFans(), ParamClass::FanDriveType);
    const EnumDataPointModel drives(driveType.get(), m_locale.get());
    QCOMPARE(drives.findRow(int(FanDriveType::FrequencyDrive)), QVariant(1));
    QVERIFY(!drives.findRow(int(FanDriveType::EcFan)).isValid());
}

void TestValueLists::securityLevelsByStrength()
{
    using Level = Data::Enum::PasswordProtectionSecurityLevel;
    const auto level
        = m_tree->point<EnumParam>(Paths::systemPasswordProtection(), ParamClass::PasswordProtectionSecurityLevel);
    EnumDataPointModel model(level.get(), m_locale.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(visibleValues(model, 257), (QList<int> { Level::None, Level::Standard, Level::High }));
    QCOMPARE(model.findRow(int(Level::High)), QVariant(2));
}

void TestValueLists::fanDriveTypes_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QList<int>>("offered");

    QTest::newRow("PellAc1 rail") << int(SystemVariant::PellAc1) << int(DeviceType::TavoRail)
                                  << QList<int> { FanDriveType::AnalogFanDrive, FanDriveType::FrequencyDrive };
    QTest::newRow("PellAc1 EC") << int(SystemVariant::PellAc1) << int(DeviceType::TavoEc) << QList<int> {};
    QTest::newRow("DrunLegacy EC") << int(SystemVariant::DrunLegacy) << int(DeviceType::TavoEc)
                                   << QList<int> { FanDriveType::EcFan };
    QTest::newRow("DrunLegacy rail") << int(SystemVariant::DrunLegacy) << int(DeviceType::TavoRail)
                                     << QList<int> { FanDriveType::EcFan, FanDriveType::AnalogFanDrive };
    QTest::newRow("PellXx1 EC") << int(SystemVariant::PellXx1) << int(DeviceType::TavoEc)
                                << QList<int> { FanDriveType::EcFan };
    QTest::newRow("Trimb1 rail") << int(SystemVariant::Trimb1) << int(DeviceType::TavoRail)
                                 << QList<int> { FanDriveType::EcFan, FanDriveType::AnalogFanDrive };
    QTest::newRow("Vosk1 rail") << int(SystemVariant::Vosk1) << int(DeviceType::TavoRail) << QList<int> {};
    QTest::newRow("no variant") << -1 << int(DeviceType::TavoRail) << QList<int> {};
}

void TestValueLists::fanDriveTypes()
{
    QFETCH(int, variant);
    QFETCH(int, deviceType);
    QFETCH(QList<int>, offered);

    if (variant >= 0)
        set<EnumProcessData>(Paths::system(), ParamClass::TavoSystemVariant, variant);
    set<EnumProcessData>(Paths::system(), ParamClass::TavoDeviceType, deviceType);
    const auto driveType = m_tree->point<EnumParam>(Paths::heatExchangerFans(), ParamClass::FanDriveType);
    EnumDataPointModel model(driveType.get(), m_locale.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(visibleValues(model, 257), offered);
}

void TestValueLists::analogInputsBySensor()
{
    const auto rtdInput = m_tree->node(Paths::envDevicesIocAnalogInput(1));
    set<EnumParam>(Paths::envDevicesIocAnalogInput(1), ParamClass::AnalogInputProfile,
        int(Data::Enum::AnalogInputProfile::ResistanceThermometer));
    set<EnumParam>(Paths::envDevicesIocAnalogInput(2), ParamClass::AnalogInputProfile,
        int(Data::Enum::AnalogInputProfile::Current_4_20mA));
    const auto currentInput = m_tree->node(Paths::envDevicesIocAnalogInput(2));

    QLoggingCategory::setFilterRules(QStringLiteral("tavo.menu.models.debug=true"));
    TestSupport::LogCapture log;
    NodeDataPointModel temperature(sourceParam(Paths::envSensorsTempSensor(0), ParamClass::AnalogInputSrc).get(),
        m_locale.get());
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(log.contains(QStringLiteral("Entries in NodeDataPointModel: %1").arg(temperature.rowCount())));
    QAbstractItemModelTester tester(&temperature, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(temperature.index(0, 0).data(258).toString(), QStringLiteral("None"));
    QVERIFY(temperature.findRow(entryOf(rtdInput)).isValid());
    QVERIFY(temperature.findRow(entryOf(currentInput)).isValid());

    const NodeDataPointModel pressure(sourceParam(Paths::envSensorsPressSensor(0), ParamClass::AnalogInputSrc).get(),
        m_locale.get());
    QVERIFY(!pressure.findRow(entryOf(rtdInput)).isValid());
    QVERIFY(pressure.findRow(entryOf(currentInput)).isValid());
    QCOMPARE(pressure.findRow(QVariant::fromValue(nullptr)), QVariant(0));
}

void TestValueLists::coilCountWidensList()
{
    set<BoolProcessData>(Paths::motorManagement(), ParamClass::MotorManagementActive, true);
    set<Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount, 2LL);
    const auto thirdCoil = m_tree->node(Paths::motorManagementRegulationForCoilFanCv(2));
    const auto secondCoil = m_tree->node(Paths::motorManagementRegulationForCoilFanCv(1));
    NodeDataPointModel model(sourceParam(Paths::envSensorsFanCvSignal(0), ParamClass::AnalogSignalSrc).get(),
        m_locale.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(model.findRow(entryOf(secondCoil)).isValid());
    QVERIFY(!model.findRow(entryOf(thirdCoil)).isValid());

    set<Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount, 3LL);
    QVERIFY(model.findRow(entryOf(thirdCoil)).isValid());
}

void TestValueLists::limitsOfCountsAndDrives()
{
    set<BoolProcessData>(Paths::motorManagement(), ParamClass::MotorManagementActive, true);
    set<Int64Param>(Paths::heatExchangerFans(), ParamClass::FanCount, 4LL);
    set<Int64Param>(Paths::envSensors(), ParamClass::PressSensorCount, 1LL);
    const auto fanCv = m_tree->node(Paths::motorManagementRegulationForFanFanCv(0));
    const auto firstPressure = m_tree->node(Paths::envSensorsPressSensor(0));
    const auto secondPressure = m_tree->node(Paths::envSensorsPressSensor(1));
    // The candidates of a selection that takes any node, here by the general rule alone.
    const auto param = sourceParam(Paths::envSensorsFanCvSignal(0), ParamClass::AnalogSignalSrc);
    {
        const NodeDataPointModel model(param.get(), m_locale.get());
        QVERIFY(model.findRow(entryOf(fanCv)).isValid());
        QVERIFY(model.isSelectable(*firstPressure));
        QVERIFY(!model.isSelectable(*secondPressure));
    }
    set<EnumProcessData>(Paths::heatExchangerFans(), ParamClass::CurFanDriveType, int(FanDriveType::AnalogFanDrive));
    const NodeDataPointModel model(param.get(), m_locale.get());
    QVERIFY(!model.findRow(entryOf(fanCv)).isValid());
}

void TestValueLists::sameCoilSignalSources_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("candidate");
    QTest::addColumn<int>("ownCoil");
    QTest::addColumn<int>("candidateCoil");
    QTest::addColumn<bool>("offered");
    // The fan-lock, set-point-offset-limit and bypass-limit switches of a coil take a coil's
    // release or fan-lock flags only from their own coil, and any digital input.
    const char *const lists[] = { "fan lock", "offset limit", "bypass limit" };
    const struct
    {
        const char *name;
        bool ofOwnCoilOnly;
    } candidates[] = { { "HRC release", true }, { "HRC fan lock", true }, { "free-cooling fan lock", true },
        { "HRC request", true }, { "digital input", false } };
    for (int list = 0; list < 3; ++list) {
        for (int candidate = 0; candidate < 5; ++candidate) {
            for (const int ownCoil : { 0, 1 }) {
                for (const int candidateCoil : { 0, 1 }) {
                    QTest::addRow("%s of coil %d, %s of coil %d", lists[list], ownCoil, candidates[candidate].name,
                        candidateCoil)
                        << list << candidate << ownCoil << candidateCoil
                        << (!candidates[candidate].ofOwnCoilOnly || ownCoil == candidateCoil);
                }
            }
        }
    }
}

void TestValueLists::sameCoilSignalSources()
{
    QFETCH(int, list);
    QFETCH(int, candidate);
    QFETCH(int, ownCoil);
    QFETCH(int, candidateCoil);
    QFETCH(bool, offered);
    using PathOf = const PurePath &(*)(int);
    const std::pair<PathOf, ParamClass::Id> switches[] = {
        { Paths::motorManagementRegulationForCoilFanLockSwitchFanLock, ParamClass::FanLockSignalSrc },
        { Paths::motorManagementFeaturesSpOffsetForCoilLimitSpOffsetMaxSwitchLimitSpOffsetMax,
            ParamClass::LimitSpOffsetMaxSignalSrc },
        { Paths::flowControlRegulationForBypassValveLimitBypassValvePosMaxSwitchLimitBypassValvePosMax,
            ParamClass::LimitBypassValvePosMaxSignalSrc },
    };
    const PathOf candidates[] = { Paths::flowControlRegulationHrcOperationForCoilHrcReleaseActive,
        Paths::flowControlRegulationHrcOperationForCoilHrcFanLockActive,
        Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingFanLockActive,
        Paths::flowControlRegulationHrcOperationForCoilHrcRequestHrcRequestActive, Paths::envDevicesIocDigitalInput };
    set<BoolProcessData>(Paths::motorManagement(), ParamClass::MotorManagementActive, true);
    set<Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount, 2LL);
    const auto &[switchPath, source] = switches[list];
    const auto param = sourceParam(switchPath(ownCoil), source);
    QVERIFY(param);
    const NodeDataPointModel model(param.get(), m_locale.get());
    const auto node = m_tree->node(candidates[candidate](candidateCoil));
    QVERIFY(node);
    QCOMPARE(model.isSelectable(*node), offered);
}

void TestValueLists::featureFilter_data()
{
    QTest::addColumn<int>("feature"); // 0 motor management, 1 wetted pad, 2 automatic purge
    QTest::addColumn<int>("candidate");
    const char *const names[] = { "coil fan value", "pad wetting valve", "pad drain valve", "pad regulation running",
        "purge valve", "conductivity warning" };
    const int featureOf[] = { 0, 1, 1, 1, 2, 2 };
    for (int candidate = 0; candidate < 6; ++candidate)
        QTest::addRow("%s", names[candidate]) << featureOf[candidate] << candidate;
}

// A node of a feature is offered only while its feature is on, whatever the other features say.
void TestValueLists::featureFilter()
{
    QFETCH(int, feature);
    QFETCH(int, candidate);
    const std::pair<const PurePath &, ParamClass::Id> switches[] = {
        { Paths::motorManagement(), ParamClass::MotorManagementActive },
        { Paths::hydroPad(), ParamClass::HydroPadActive },
        { Paths::automaticPurge(), ParamClass::AutomaticPurgeEnabled },
    };
    const PurePath *const candidates[] = { &Paths::motorManagementRegulationForCoilFanCv(0),
        &Paths::hydroPadRegulationPadWettingValvePadWettingValveCv(), &Paths::hydroPadRegulationPadDrainValveClose(),
        &Paths::hydroPadFeaturesDiagnosisHydroReglOperationActive(), &Paths::automaticPurgeRegulationPurgeValveOpen(),
        &Paths::automaticPurgeFeaturesDiagnosisConductivityWarningActive() };
    const auto param = sourceParam(Paths::envSensorsFanCvSignal(0), ParamClass::AnalogSignalSrc);
    const auto node = m_tree->node(*candidates[candidate]);
    QVERIFY(node);
    for (int on = 0; on < 3; ++on) {
        for (int other = 0; other < 3; ++other)
            set<BoolProcessData>(switches[other].first, switches[other].second, other == on);
        const NodeDataPointModel model(param.get(), m_locale.get());
        QCOMPARE(model.isFeatureActive(*node), on == feature);
    }
}

void TestValueLists::nodelessParam()
{
    const auto param = sourceParam(Paths::envSensorsTempSensor(0), ParamClass::AnalogInputSrc);
    NodelessParam nodeless(param);
    TestSupport::LogCapture log;
    const NodeDataPointModel model(&nodeless, m_locale.get());
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(log.contains(QStringLiteral("NodeDataPointModel")));
}

QTEST_GUILESS_MAIN(TestValueLists)
#include "tst_valuelists.moc"
