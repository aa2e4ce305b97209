// What an editor of a source selection costs when it opens: the node list of a temperature
// sensor's AnalogInputSrc on the default database's tree (the list walks the tree for every row
// it filters), then the label and value text of every row of a 20-row menu page read through
// their menu decorators. Time per opening and the heap the open list holds.
// Run by hand: cmake --build build --target bench_nodelist && build/tests/bench_nodelist
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "menu/decorators/Float64ProcessDataMenuDecorator.h"
#include "menu/decorators/NodeDataPointModel.h"
#include "menu/decorators/NodeParamMenuDecorator.h"
#include "menu/locale/LocaleManager.h"
#include "support/UnitTree.h"

#include <QTest>

#include <malloc.h>

#include <memory>

using namespace Data::Tree;

namespace {

// Every one-index path of the catalogue with its highest index: the full tree of a unit with all
// sensors, inputs, coils and fans.
struct IndexedPath
{
    // Points to a catalogue function that takes one index and returns a reference to the path. As
    // the entries share this signature, a single loop in initTestCase() can call them; a path with
    // no index or with two does not fit the table.
    const PurePath &(*path)(int);
    int last;
};
// The number is the last index, not a count: 63 stands for 64 nodes, 23 for 24, 4 for five and 1
// for two. The nine sensor and signal paths at 63 alone give 9 x 64 = 576 nodes, so these bounds
// set how large a tree the list has to walk. After a bound or an entry changes, timings can no
// longer be compared with earlier ones.
const IndexedPath indexedPaths[] = {
    { &Paths::communicationModbusStandardModePage, 99 },
    { &Paths::envSensorsTempSensor, 63 },
    { &Paths::envSensorsPressSensor, 63 },
    { &Paths::envSensorsHumiditySensor, 63 },
    { &Paths::envSensorsConductivitySensor, 63 },
    { &Paths::envSensorsTempSpSignal, 63 },
    { &Paths::envSensorsPressSpSignal, 63 },
    { &Paths::envSensorsTempSpOffsetSignal, 63 },
    { &Paths::envSensorsPressSpOffsetSignal, 63 },
    { &Paths::envSensorsFanCvSignal, 63 },
    { &Paths::envActuatorsEcFan, 23 },
    { &Paths::envActuatorsEcFanWarnings, 23 },
    { &Paths::envActuatorsEcFanAlarms, 23 },
    { &Paths::envActuatorsVfd, 23 },
    { &Paths::motorManagementRegulationForFan, 23 },
    { &Paths::motorManagementRegulationForFanFanCv, 23 },
    { &Paths::motorManagementFeaturesNoiseBalancerForFan, 23 },
    { &Paths::motorManagementFeaturesPredictiveMaintenanceForFan, 23 },
    { &Paths::envDevicesIocAnalogInput, 4 },
    { &Paths::envDevicesIocDigitalInput, 4 },
    { &Paths::envDevicesIocDigitalOutput, 4 },
    { &Paths::envDevicesIocAnalogOutput, 1 },
    { &Paths::envDevicesTxio8, 2 },
    { &Paths::envDevicesTxio8Zpe, 2 },
    { &Paths::envDevicesTxio8ZpeUio, 2 },
    { &Paths::systemNetworkEth, 1 },
    { &Paths::systemNetworkEthIp4, 1 },
    { &Paths::systemNetworkEthIp6, 1 },
    { &Paths::heatExchangerCoilsCoil, 4 },
    { &Paths::heatExchangerCoilsCoilBrinePress, 4 },
    { &Paths::heatExchangerCoilsCoilHrcAdvancedControlTemp, 4 },
    { &Paths::heatExchangerCoilsCoilInletTemp, 4 },
    { &Paths::heatExchangerCoilsCoilOutletTemp, 4 },
    { &Paths::heatExchangerCoilsCoilRefrigPress, 4 },
    { &Paths::heatExchangerCoilsCoilRefrigTemp, 4 },
    { &Paths::heatExchangerCoilsCoilSpreadInletTempHrcAdvancedControlTemp, 4 },
    { &Paths::heatExchangerCoilsCoilSpreadInletTempOutletTemp, 4 },
    { &Paths::heatExchangerCoilsCoilSpreadOutletTempAmbientTemp, 4 },
    { &Paths::heatExchangerCoilsCoilSpreadRefrigTempAmbientTemp, 4 },
    { &Paths::motorManagementRegulationForCoil, 4 },
    { &Paths::motorManagementRegulationForCoilFanCv, 4 },
    { &Paths::motorManagementRegulationForCoilFanLock, 4 },
    { &Paths::motorManagementRegulationForCoilFanLockSwitchFanLock, 4 },
    { &Paths::motorManagementRegulationForCoilMasterFanCv, 4 },
    { &Paths::motorManagementRegulationForCoilPid, 4 },
    { &Paths::motorManagementRegulationForCoilRelease, 4 },
    { &Paths::motorManagementRegulationForCoilReleaseSwitchRelease, 4 },
    { &Paths::motorManagementFeaturesAlarmCirculationPumpForCoil, 4 },
    { &Paths::motorManagementFeaturesCirculationPumpMonitorForCoil, 4 },
    { &Paths::motorManagementFeaturesInverseRunForCoil, 4 },
    { &Paths::motorManagementFeaturesSpOffsetForCoil, 4 },
    { &Paths::motorManagementFeaturesSpOffsetForCoilLimitSpOffsetMax, 4 },
    { &Paths::motorManagementFeaturesSpOffsetForCoilLimitSpOffsetMaxSwitchLimitSpOffsetMax, 4 },
    { &Paths::motorManagementFeaturesThresholdForCoil, 4 },
    { &Paths::motorManagementFeaturesThresholdForCoilThresholdActive, 4 },
    { &Paths::motorManagementFeaturesThresholdForCoilThresholdDependAmbientTemp, 4 },
    { &Paths::motorManagementFeaturesThresholdForCoilThresholdDependFanCv, 4 },
    { &Paths::motorManagementFeaturesThresholdForCoilThresholdDependOutletTemp, 4 },
    { &Paths::motorManagementFeaturesThresholdForCoilThresholdDependRefrigPress, 4 },
    { &Paths::motorManagementFeaturesThresholdForCoilThresholdDependRefrigTemp, 4 },
    { &Paths::motorManagementFeaturesMonitorsForCoil, 4 },
    { &Paths::motorManagementFeaturesMonitorsForCoilForBrinePress, 4 },
    { &Paths::motorManagementFeaturesMonitorsForCoilForInletTemp, 4 },
    { &Paths::motorManagementFeaturesMonitorsForCoilForOutletTemp, 4 },
    { &Paths::motorManagementFeaturesMonitorsForCoilForRefrigPress, 4 },
    { &Paths::motorManagementFeaturesMonitorsForCoilForRefrigTemp, 4 },
    { &Paths::motorManagementFeaturesMonitorsForCoilForHrcAdvancedControlTemp, 4 },
    { &Paths::motorManagementFeaturesMonitorsForCoilForSpreadInletTempOutletTemp, 4 },
    { &Paths::motorManagementFeaturesMonitorsForCoilForSpreadInletTempHrcAdvancedControlTemp, 4 },
    { &Paths::motorManagementFeaturesMonitorsForCoilForSpreadOutletTempAmbientTemp, 4 },
    { &Paths::motorManagementFeaturesMonitorsForCoilForSpreadRefrigTempAmbientTemp, 4 },
    { &Paths::motorManagementFeaturesSubcoolerForFanRow, 4 },
    { &Paths::heatExchangerFansFanGroupsFanGroup, 1 },
    { &Paths::motorManagementRegulationForFanGroup, 1 },
    { &Paths::motorManagementRegulationForFanGroupFanCv, 1 },
    { &Paths::motorManagementFeaturesAnalogFanDriveForFanGroup, 1 },
    { &Paths::motorManagementFeaturesAnalogFanDriveForFanGroupFanDriveCv, 1 },
    { &Paths::motorManagementFeaturesBoostModeForFanGroup, 1 },
    { &Paths::motorManagementFeaturesDiagnosisForFanGroup, 1 },
    { &Paths::motorManagementFeaturesDiagnosisForFanGroupAllReglAlarmActive, 1 },
    { &Paths::motorManagementFeaturesDiagnosisForFanGroupAllReglWarningActive, 1 },
    { &Paths::motorManagementFeaturesDiagnosisForFanGroupMotorReglOperationActive, 1 },
    { &Paths::motorManagementFeaturesLcmmForFanGroup, 1 },
    { &Paths::motorManagementFeaturesMaintenanceRunForFanGroup, 1 },
    { &Paths::motorManagementFeaturesMaintenanceRunForFanGroupStartMaintenanceRun, 1 },
    { &Paths::motorManagementFeaturesNoiseBalancerForFanGroup, 1 },
    { &Paths::motorManagementFeaturesPredictiveMaintenanceForFanGroup, 1 },
    { &Paths::flowControlFeaturesDiagnosisForCoil, 4 },
    { &Paths::flowControlFeaturesHrcSystemForCoil, 4 },
    { &Paths::flowControlRegulationFreeCoolingForCoil, 4 },
    { &Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingFanLockActive, 4 },
    { &Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingRelease, 4 },
    { &Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingReleaseSwitchFreeCoolingRelease, 4 },
    { &Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingValve, 4 },
    { &Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingValveFreeCoolingValveCv, 4 },
    { &Paths::flowControlRegulationFreeCoolingForCoilMasterFreeCoolingValveCv, 4 },
    { &Paths::flowControlRegulationFreeCoolingForCoilMasterFreeCoolingValveCvFreeCoolingValveCvSignal, 4 },
    { &Paths::flowControlRegulationHrcOperationForCoil, 4 },
    { &Paths::flowControlRegulationHrcOperationForCoilHrcFanLockActive, 4 },
    { &Paths::flowControlRegulationHrcOperationForCoilPid, 4 },
    { &Paths::flowControlRegulationHrcOperationForCoilHrcReleaseActive, 4 },
    { &Paths::flowControlRegulationHrcOperationForCoilHrcRequest, 4 },
    { &Paths::flowControlRegulationHrcOperationForCoilHrcRequestHrcRequestActive, 4 },
    { &Paths::flowControlRegulationHrcOperationForCoilHrcRequestSwitchHrcRequest, 4 },
    { &Paths::flowControlRegulationForBypassValve, 4 },
    { &Paths::flowControlRegulationForBypassValveBypassValvePos, 4 },
    { &Paths::flowControlRegulationForBypassValveLimitBypassValvePosMax, 4 },
    { &Paths::flowControlRegulationForBypassValveLimitBypassValvePosMaxSwitchLimitBypassValvePosMax, 4 },
    { &Paths::flowControlRegulationForHrcValve, 4 },
    { &Paths::flowControlRegulationForHrcValveHrcValvePos, 4 },
    { &Paths::flowControlFeaturesEmcyOperationForBypassValve, 4 },
    { &Paths::flowControlFeaturesEmcyOperationForFreeCoolingValve, 4 },
    { &Paths::flowControlFeaturesEmcyOperationForHrcValve, 4 },
    { &Paths::flowControlFeaturesManualModeForBypassValve, 4 },
    { &Paths::flowControlFeaturesManualModeForFreeCoolingValve, 4 },
    { &Paths::flowControlFeaturesManualModeForHrcValve, 4 },
    { &Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSection, 1 },
    { &Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWaterFlowSp, 1 },
    { &Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWaterMeter, 1 },
    { &Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWettingValve, 1 },
    { &Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWaterFlowDeviation, 1 },
};

} // namespace

// The slots share one tree, and QtTest runs them in the order of their declaration: the list is
// timed and its heap measured before readPage() writes temperatures into the tree.
class BenchNodeList : public QObject
{
    Q_OBJECT

    static constexpr int pageRows = 20;
    // Declared first and so destroyed last: members go in reverse order, which releases m_source
    // and then m_locale while the tree they came from still exists.
    std::unique_ptr<TestSupport::UnitTree> m_tree;
    std::unique_ptr<Menu::Locale::LocaleManager> m_locale;
    // Held for the whole run, because the node list model is given only the raw pointer.
    std::shared_ptr<NodeParam> m_source;

private slots:
    // Prepares what the other slots read, outside the timed blocks. If a check fails here, QtTest
    // runs none of them, so they use m_tree, m_locale and m_source without testing them again.
    void initTestCase()
    {
        // Set before the tree is built, so that debug and info lines of the tavo categories are
        // off from the start and cannot weigh on the timings. Their warnings still show, and so do
        // the plain qInfo() lines below, which use the default category.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.debug=false\ntavo.*.info=false"));
        m_tree = std::make_unique<TestSupport::UnitTree>();
        QVERIFY(m_tree->isValid());
        // The returned nodes are not used: the calls are made for what they leave in the tree,
        // which the list then has to walk.
        for (const IndexedPath &indexed : indexedPaths) {
            // The bound is inclusive, since last is itself a valid index: for last = 4 the loop
            // asks for 0, 1, 2, 3 and 4. With < the highest coil, sensor or fan would be left out.
            for (int i = 0; i <= indexed.last; ++i)
                m_tree->node(indexed.path(i));
        }
        m_locale = std::make_unique<Menu::Locale::LocaleManager>(m_tree->node(Paths::locale()));
        m_locale->setDefaultLanguage();
        m_source = m_tree->point<NodeParam>(Paths::envSensorsTempSensor(0), ParamClass::AnalogInputSrc);
        QVERIFY(m_source);
        qInfo() << "Nodes in the tree:" << m_tree->root()->subtreeSize();
    }

    // Times a complete opening. The model is built and destroyed inside the block, so each
    // iteration pays for filtering the tree afresh and for freeing the rows; with the model
    // outside, only rowCount() would be measured.
    void openList()
    {
        int rows = 0;
        QBENCHMARK
        {
            const NodeDataPointModel model(m_source.get(), m_locale.get());
            rows = model.rowCount();
        }
        // Guards the figure: with one row or none, the time would stand for a list that found next
        // to nothing.
        QVERIFY(rows > 1);
    }

    // Takes the difference in allocated bytes around the construction of one model. Nothing is
    // repeated here, since the question is size and not time.
    void heldByOpenList()
    {
        // mallinfo2() is a glibc call, and uordblks counts the bytes in use on its heap for the
        // process, not for this object. Any other allocation between the two readings would end up
        // in the result.
        const size_t before = mallinfo2().uordblks;
        // The model object is on the heap too and so is part of the figure. It must outlive the
        // second reading; a temporary would already have given its memory back.
        auto model = std::make_unique<NodeDataPointModel>(m_source.get(), m_locale.get());
        const size_t after = mallinfo2().uordblks;
        // Printed after both readings, so the buffers of the message are not counted. The readings
        // are unsigned, and the cast makes a decrease appear as a negative number instead of a
        // huge positive one.
        qInfo() << "Rows:" << model->rowCount() << "heap held (bytes):" << qint64(after - before);
    }

    // A page of twenty menu rows: the source selection and the temperatures of nineteen sensors.
    void readPage()
    {
        // The two decorator types are held through their common base QObject, so the timed loop
        // treats the rows alike and the virtual destructor deletes the right type.
        std::vector<std::unique_ptr<QObject>> page;
        page.push_back(std::make_unique<NodeParamMenuDecorator>(m_source, m_locale.get()));
        // One row is there already, so the loop ends after sensors 0 to 18: 1 + 19 = 20 rows.
        // Above 65 rows it would pass the 64 sensors that initTestCase() set up.
        for (int sensor = 0; page.size() < pageRows; ++sensor) {
            const auto value
                = m_tree->point<Float64ProcessData>(Paths::envSensorsTempSensor(sensor), ParamClass::TempValue);
            QVERIFY(value);
            // Gives each row a number of its own, from 20.0 for sensor 0 to 38.0 for sensor 18, so
            // that the formatting of real values is timed and not the text for an empty one.
            value->setContent(20.0 + sensor);
            page.push_back(std::make_unique<Float64ProcessDataMenuDecorator>(value, m_locale.get()));
        }
        // Adds up the text lengths over all rows and iterations, so the strings are really used
        // and the last check can tell that something was read.
        int characters = 0;
        QBENCHMARK
        {
            for (const auto &row : page) {
                // Reads by property name through the meta-object system, so the lookup and the
                // QVariant are part of the measured time. A name the decorator does not have would
                // give an empty string and add nothing.
                characters += row->property("label").toString().size();
                characters += row->property("textValue").toString().size();
            }
        }
        qInfo() << "Rows read:" << page.size();
        QVERIFY(characters > 0);
    }
};

// Runs the class with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(BenchNodeList)
#include "bench_nodelist.moc"
