/*
 * Checks the labels that the menu text classes compose for nodes and data points, with the English
 * catalogue installed once for the whole run. A new unit tree is built before each test function
 * and each data row, so a value set in one case does not reach the next. Labels can depend on a
 * node's place in the tree and on values held elsewhere in it. Several tests therefore set a
 * parameter, then look the point up again by path and class and compare the new label.
 */
#include "data/enum/ExtDeviceMonitorDeviceType.h"
#include "data/enum/FanDriveType.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/point/EnumDataPoint.h"
#include "menu/texts/TextsDataPoint.h"
#include "menu/texts/TextsNodeClass.h"
#include "menu/texts/TextsNodeInterface.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QTest>
#include <QTranslator>

#include <memory>

using namespace Data::Tree;

// QTest stores the path columns in a QVariant, so addColumn and QFETCH need PurePath as a
// metatype. The macro has to stand outside any namespace and ahead of its first use.
Q_DECLARE_METATYPE(Data::Tree::PurePath)

// Labels of nodes and data points in English, composed where they sit in the unit's tree.
class TestLabels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { QCoreApplication::removeTranslator(&m_english); }
    // The noise balancer's switch starts without a value.
    void init()
    {
        // The "empty" row of noiseBalancerOffset depends on this NULL, because it sets nothing
        // itself. The new tree is complete before the assignment destroys the previous one.
        m_tree = std::make_unique<TestSupport::UnitTree>(QStringLiteral(
            "UPDATE param_bool_classes SET param_bool_classes_default = NULL WHERE param_classes_id = 850;"));
    }
    void nodeLabels_data();
    void nodeLabels();
    void sameClassSiblings();
    void dataPointLabels_data();
    void dataPointLabels();
    void noiseBalancerOffset_data();
    void noiseBalancerOffset();
    void calculatedSpeed();
    void externalDeviceByItsKind();
    void sectionNumber();
    void nodeSelection();

private:
    std::shared_ptr<DataPoint> point(const PurePath &path, ParamClass::Id id) const
    {
        return m_tree->point<DataPoint>(path, id);
    }
    // The point is looked up on each call, so a test can change a value and call this again to
    // read the label that follows from it.
    QString labelOf(const PurePath &path, ParamClass::Id id) const
    {
        return Menu::Texts::TextsDataPoint().getLabel(point(path, id));
    }
    // QCOMPARE returns from the function it stands in, which is why this returns void. On a
    // failure only this helper ends: the test is marked as failed and the caller carries on.
    void setBool(const PurePath &path, ParamClass::Id id, bool value) const
    {
        QCOMPARE(m_tree->point<BoolParam>(path, id)->setContent(value), DataPointError::None);
    }

    // The application keeps only a pointer to an installed translator, so this one has to live as
    // long as the run.
    QTranslator m_english;
    std::unique_ptr<TestSupport::UnitTree> m_tree;
};

void TestLabels::initTestCase()
{
    // The catalogue comes from the Qt resources built into the test. If it does not load, QTest
    // skips the test functions.
    QVERIFY(m_english.load(QStringLiteral(":/i18n/translations/tavo_en_US.qm")));
    QCoreApplication::installTranslator(&m_english);
}

void TestLabels::nodeLabels_data()
{
    QTest::addColumn<PurePath>("path");
    QTest::addColumn<QString>("label");
    QTest::newRow("fan") << Paths::envActuatorsEcFan(0) << "Fan";
    // Path indices count from 0 and most numbers in labels from 1, so sensor 1 reads "Temp. sensor
    // 2".
    QTest::newRow("temperature sensor") << Paths::envSensorsTempSensor(1) << "Temp. sensor 2";
    QTest::newRow("coil of a regulation") << Paths::motorManagementRegulationForCoil(0) << "(Coil 1)";
    // Both uio rows use the indices 0 and 0, yet read IO4 here and IO1 below: the number depends
    // on the type in the path as well as on the index.
    QTest::newRow("uio output") << Paths::envDevicesTxio8ZpeUioUioType2(0, 0) << "TXIO 08 UIO IO4";
    QTest::newRow("uio input") << Paths::envDevicesTxio8ZpeUioUioType1(0, 0) << "TXIO 08 UIO IO1";
    // This label shows the index as it is, 0 as "@0", while the analog input below adds one: 2
    // gives "AI3".
    QTest::newRow("io module, zero-based") << Paths::envDevicesTxio8(0) << "(TXIO 08@0)";
    QTest::newRow("analog input") << Paths::envDevicesIocAnalogInput(2) << "AI3";
    // QCOMPARE treats a null and an empty QString as equal, so the row asks only for an empty
    // label.
    QTest::newRow("diagnosis") << Paths::motorManagementFeaturesDiagnosis() << QString();
    QTest::newRow("request signal of a coil's heat recovery")
        << Paths::flowControlRegulationHrcOperationForCoilHrcRequestHrcRequestActive(1) << "HRC request (Coil 2)";
}

void TestLabels::nodeLabels()
{
    QFETCH(PurePath, path);
    QFETCH(QString, label);
    const auto node = m_tree->node(path);
    QVERIFY(node);
    QCOMPARE(Menu::Texts::TextsNodeClass().getNodeLabel(*node), label);
}

void TestLabels::sameClassSiblings()
{
    const Menu::Texts::TextsNodeClass texts;
    const auto parent = m_tree->node(Paths::heatExchangerCoilsCoil(0));
    // Read before any other fan row is fetched: the label then carries no number.
    const auto first = parent->getChild(NodeKey(NodeClass::FanRow, 0));
    QCOMPARE(texts.getNodeLabel(*first), QStringLiteral("Fan row (Fan row)"));
    // Row 2 is fetched ahead of row 1 on purpose. The number has to follow the key, 1 + 1 = 2, and
    // not the order of fetching, which would make row 1 the third.
    parent->getChild(NodeKey(NodeClass::FanRow, 2));
    const auto second = parent->getChild(NodeKey(NodeClass::FanRow, 1));
    QCOMPARE(texts.getNodeLabel(*second), QStringLiteral("Fan row 2 (Fan row)"));
}

void TestLabels::dataPointLabels_data()
{
    QTest::addColumn<PurePath>("path");
    // The class id travels as an int, which needs no metatype declaration, and is cast back in
    // dataPointLabels.
    QTest::addColumn<int>("paramClass");
    QTest::addColumn<QString>("label");
    QTest::newRow("total air volume") << Paths::heatExchangerFans() << int(ParamClass::FanAirVolume)
                                      << "Air volume (total)";
    // The two setpoint rows share one node: TempSp shows the node's label alone, while TempSpSrc
    // adds its own part in brackets.
    QTest::newRow("setpoint source") << Paths::motorManagementRegulationForCoilSetpoint(0, 0)
                                     << int(ParamClass::TempSpSrc) << "Setpoint 1 (Source)";
    QTest::newRow("setpoint") << Paths::motorManagementRegulationForCoilSetpoint(0, 0) << int(ParamClass::TempSp)
                              << "Setpoint 1";
    // The fan has index 3, but neither its name nor its number enters the label.
    QTest::newRow("fan parameter alone") << Paths::envActuatorsEcFan(3) << int(ParamClass::EcFanPower) << "Power";
    QTest::newRow("point of a coil's diagnosis")
        << Paths::flowControlFeaturesDiagnosisForCoil(1) << int(ParamClass::OutletTempLessBypassValveTempMin)
        << "Outlet temp. < min. (Coil 2)";
    // The node's own label is empty, as nodeLabels checks, so the point's name stands alone
    // without brackets.
    QTest::newRow("diagnosis falls back")
        << Paths::motorManagementFeaturesDiagnosis() << int(ParamClass::EnergyConsumption) << "Energy consumption";
}

void TestLabels::dataPointLabels()
{
    QFETCH(PurePath, path);
    QFETCH(int, paramClass);
    QFETCH(QString, label);
    QCOMPARE(labelOf(path, ParamClass::Id(paramClass)), label);
}

void TestLabels::noiseBalancerOffset_data()
{
    QTest::addColumn<int>("noiseBalancerOn"); // -1: no value
    QTest::addColumn<QString>("label");
    QTest::newRow("on") << 1 << "Control value (with offset)";
    QTest::newRow("off") << 0 << "Control value";
    QTest::newRow("empty") << -1 << "Control value";
}

void TestLabels::noiseBalancerOffset()
{
    QFETCH(int, noiseBalancerOn);
    QFETCH(QString, label);
    // -1 leaves the parameter untouched, so the NULL default from init stays in force; 0 sets
    // false and 1 sets true.
    if (noiseBalancerOn >= 0)
        setBool(Paths::motorManagementFeaturesNoiseBalancer(), ParamClass::NoiseBalancerOn, noiseBalancerOn == 1);
    // The labelled point sits on another node than the switch. A switch without a value has to
    // read like one that is off.
    QCOMPARE(labelOf(Paths::motorManagementRegulationForFanFanCv(0), ParamClass::FanCv), label);
}

void TestLabels::calculatedSpeed()
{
    const auto fan = Paths::envActuatorsEcFan(0);
    // The two speeds of a fan read apart.
    QCOMPARE(labelOf(fan, ParamClass::EcFanSpeedRpm), QStringLiteral("Speed"));
    QCOMPARE(labelOf(fan, ParamClass::EcFanSpeedPercent), QStringLiteral("Relative speed"));
    // The drive type belongs to the fans node, not to the single fan whose labels change with it.
    const auto driveType = m_tree->point<EnumDataPoint>(Paths::heatExchangerFans(), ParamClass::CurFanDriveType);
    QCOMPARE(driveType->setContent(int(Data::Enum::FanDriveType::FrequencyDrive)), DataPointError::None);
    QCOMPARE(labelOf(fan, ParamClass::EcFanSpeedRpm), QStringLiteral("Speed (calculated)"));
    QCOMPARE(labelOf(fan, ParamClass::EcFanSpeedPercent), QStringLiteral("Relative speed (calculated)"));
    // Switching back shows that the addition follows the current value in both directions.
    QCOMPARE(driveType->setContent(int(Data::Enum::FanDriveType::EcFan)), DataPointError::None);
    QCOMPARE(labelOf(fan, ParamClass::EcFanSpeedRpm), QStringLiteral("Speed"));
}

// The external device's rows name the kind of device once one other than a generic device is set;
// the row that sets the kind keeps its name.
void TestLabels::externalDeviceByItsKind()
{
    const auto monitor = Paths::featuresExtDeviceMonitor();
    const auto kind = m_tree->point<EnumDataPoint>(monitor, ParamClass::ExtDeviceMonitorDeviceType);
    // Set explicitly, so the first label does not depend on the default in the schema.
    QCOMPARE(kind->setContent(int(Data::Enum::ExtDeviceMonitorDeviceType::GenericDevice)), DataPointError::None);
    QCOMPARE(labelOf(monitor, ParamClass::ExtDeviceMonitorSignalActive), QStringLiteral("External device signal"));
    QCOMPARE(kind->setContent(int(Data::Enum::ExtDeviceMonitorDeviceType::ThdFilter)), DataPointError::None);
    QCOMPARE(labelOf(monitor, ParamClass::ExtDeviceMonitorSignalActive), QStringLiteral("THD filter signal"));
    QCOMPARE(labelOf(monitor, ParamClass::ExtDeviceMonitorAlarmOn), QStringLiteral("Raise THD filter alarm"));
    // The kind is still ThdFilter here, so this row would read differently if it followed the kind
    // as the two above do.
    QCOMPARE(labelOf(monitor, ParamClass::ExtDeviceMonitorDeviceType), QStringLiteral("External device type"));
}

void TestLabels::sectionNumber()
{
    const QString text = QStringLiteral("Manual valve control value");
    // A valve inside a section takes its number from the section index: 1 gives " 2". This is read
    // before the test touches the split switch.
    QCOMPARE(labelOf(Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWettingValve(1),
                 ParamClass::PadManualWettingValveCv),
        text + QStringLiteral(" 2"));
    // The valve outside the sections has no index in its path. It gets " 1" only while split
    // wetting is on, and no number while it is off.
    const auto outside = Paths::hydroPadRegulationPadWettingValve();
    setBool(Paths::hydroPadFeaturesPadSplitWetting(), ParamClass::PadSplitWettingOn, false);
    QCOMPARE(labelOf(outside, ParamClass::PadManualWettingValveCv), text);
    setBool(Paths::hydroPadFeaturesPadSplitWetting(), ParamClass::PadSplitWettingOn, true);
    QCOMPARE(labelOf(outside, ParamClass::PadManualWettingValveCv), text + QStringLiteral(" 1"));
}

void TestLabels::nodeSelection()
{
    const Menu::Texts::TextsNodeInterface texts;
    QCOMPARE(texts.getText(nullptr), QStringLiteral("None"));
    QCOMPARE(texts.getText(m_tree->node(Paths::envSensorsTempSensor(0))), QStringLiteral("Temp. sensor 1"));

    // Created just before the call with a null point, so the count below covers that call alone.
    TestSupport::LogCapture log;
    // isNull is stricter than isEmpty: an empty but non-null string would fail.
    QVERIFY(Menu::Texts::TextsDataPoint().getLabel(std::shared_ptr<DataPoint>()).isNull());
    QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.menu.Texts")).size(), 1);
}

// Runs the tests with a QCoreApplication, which is enough for translators and needs no display.
// The moc output is included after it because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestLabels)
#include "tst_labels.moc"
