// A whole commissioning in the wizard's order on a copy of the unit's databases, with the real
// environment, feature manager and heat-exchanger medium rule, down to the stored wiring.
#include "data/DataStore.h"
#include "data/DatabaseId.h"
#include "data/enum/AnalogInputProfile.h"
#include "data/enum/DeviceType.h"
#include "data/enum/HeatExchanger.h"
#include "data/enum/Language.h"
#include "data/enum/OperatingMode.h"
#include "data/enum/SystemVariant.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/param/NodeParam.h"
#include "env/Environment.h"
#include "heatx/MediumDimensionCore.h"
#include "regl/feature/FeatureManager.h"
#include "regl/feature/FeatureServices.h"
#include "startup/SystemStartup.h"
#include "support/DataStoreCopy.h"
#include "support/EepromFiles.h"
#include "support/LogCapture.h"
#include "support/SqlRows.h"

#include <QTemporaryDir>
#include <QTest>

using Data::Tree::Node;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

// One test runs the wizard once and then checks the result, mostly with SQL on the database file,
// so a value that reached only the live tree does not pass. The objects live in the test function
// and are built in order: the store, then the environment, the features and the medium rule on its
// tree, then the start-up logic.
class TestCommissioningFlow : public QObject
{
    Q_OBJECT

private slots:
    void oneDryCoolerWithMotorManagement()
    {
        // Declared first and therefore removed last, after the store whose copy was made in it.
        QTemporaryDir dir;
        const auto store = TestSupport::makeDataStoreCopy(dir,
            TestSupport::EepromFiles::board(Data::Enum::DeviceType::TavoEc, Data::Enum::SystemVariant::PellXx1));
        const auto root = store->rootNode();
        TestSupport::LogCapture quiet;
        Env::Environment environment(root->getNode(Paths::envSensors())->parent());
        Regl::FeatureManager features(root->getNode(Paths::motorManagement())->parent(),
            Regl::FeatureServices { store.get() });
        HeatX::MediumDimensionCore medium(root->getNode(Paths::heatExchangerCoilsCoil(0)));
        // What the coil regulation and the register map's sources build before commissioning.
        root->getNode(Paths::motorManagementRegulationForCoilSetpoint(0, 0));
        // Digital output 0 ends up linked to this node; its entry id is compared at the end.
        root->getNode(Paths::motorManagementFeaturesDiagnosisAllReglAlarmActive());
        Data::System::SystemStartup startup(root->getNode(Paths::system()), store->eventManager());
        const auto file = store->workingFile(Data::NodeParam);

        // The wizard: motor management from the variant, one dry-cooler coil, its fans, automatic mode.
        QVERIFY(startup.isMotorManagementActive());
        // The count comes before the commit, which hands coil 0's type to the other coils within
        // the count; with one coil there is nothing to hand on.
        root->getNode(Paths::heatExchangerCoils())
            ->dataPoint<Data::Tree::Int64Param>(ParamClass::CoilCount)
            ->setContent(1);
        root->getNode(Paths::heatExchangerCoilsCoil(0))
            ->dataPoint<Data::Tree::EnumParam>(ParamClass::HeatExchanger)
            ->setContent(int(Data::Enum::HeatExchanger::DryCooler));
        startup.commitHeatxConfig();
        // presetFanConfig() fills the start-up page from the live fan settings and
        // commitFanConfig() carries the page to the fans, so the two cannot change places.
        startup.presetFanConfig();
        startup.commitFanConfig();
        // The mode has to be set before commitStartupConfig(): as a slave on the external bus the
        // unit would keep its set points and get no preset.
        root->getNode(Paths::motorManagementRegulation())
            ->dataPoint<Data::Tree::EnumParam>(ParamClass::OperatingMode)
            ->setContent(int(Data::Enum::OperatingMode::AutoInternal));
        QCOMPARE(int(startup.startupPostProcess()), int(Data::Enum::StartupPostProcess::None));
        startup.commitStartupConfig();
        startup.setIsDone(true);

        // Reads the newest revision from the parameter file, past the tree. The type picks the
        // version table and its value column, so it must match the kind of parameter.
        const auto stored = [&](const std::shared_ptr<Node> &node, ParamClass::Id id, const char *type) {
            const auto rows = TestSupport::sqlRows(file,
                QStringLiteral("SELECT v.param_%1_object_versions_value FROM param_objects o "
                               "JOIN param_object_versions pv ON pv.param_objects_id = o.param_objects_id "
                               "JOIN param_%1_object_versions v "
                               "ON v.param_object_versions_id = pv.param_object_versions_id "
                               "WHERE o.node_objects_id = %2 AND o.param_classes_id = %3 "
                               "ORDER BY pv.param_object_versions_revision DESC LIMIT 1")
                    .arg(QLatin1String(type))
                    .arg(node->entryId())
                    .arg(int(id)));
            return rows.isEmpty() ? QVariant() : rows.first().value(0);
        };
        // The stored links form a chain, each naming its source by entry id: the outlet
        // temperature of coil 0 takes temperature sensor 0, which takes analog input 2.
        const auto sensor = root->getNode(Paths::envSensorsTempSensor(0));
        const auto input = root->getNode(Paths::envDevicesIocAnalogInput(2));
        QCOMPARE(stored(root->getNode(Paths::envSensors()), ParamClass::TempSensorCount, "int64").toInt(), 1);
        QCOMPARE(stored(input, ParamClass::AnalogInputProfile, "enum").toInt(),
            int(Data::Enum::AnalogInputProfile::ResistanceThermometer));
        QCOMPARE(stored(sensor, ParamClass::AnalogInputSrc, "node").toInt(), input->entryId());
        QCOMPARE(stored(root->getNode(Paths::heatExchangerCoilsCoilOutletTemp(0)), ParamClass::TempSrc, "node").toInt(),
            sensor->entryId());
        QCOMPARE(stored(sensor, ParamClass::SensorTempMin, "float64").toDouble(), -30.0);
        QCOMPARE(stored(sensor, ParamClass::SensorTempMax, "float64").toDouble(), 70.0);
        // The preset for a dry cooler. It needs the coil's medium, which this test does not write
        // but leaves to the medium rule built above.
        QCOMPARE(
            stored(root->getNode(Paths::motorManagementRegulationForCoilSetpoint(0, 0)), ParamClass::TempSp, "float64")
                .toDouble(),
            30.0);
        QCOMPARE(
            stored(root->getNode(Paths::envDevicesIocDigitalOutput(0)), ParamClass::DigitalSignalSrc, "node").toInt(),
            root->getNode(Paths::motorManagementFeaturesDiagnosisAllReglAlarmActive())->entryId());
        // The check is for exactly one row, so a flow that logged the event twice would fail as
        // well.
        QCOMPARE(TestSupport::sqlRows(store->workingFile(Data::EventLog),
                     QStringLiteral("SELECT COUNT(*) FROM event_objects WHERE event_classes_id = 35"))
                     .value(0)
                     .value(0)
                     .toInt(),
            1);
        // Read from the live tree, unlike the stored values above.
        QCOMPARE(root->getNode(Paths::locale())->dataPoint<Data::Tree::EnumParam>(ParamClass::Language)->content(),
            std::optional<int>(Data::Enum::Language::English));
        QVERIFY(startup.startupReallyDone());
    }
};

QTEST_GUILESS_MAIN(TestCommissioningFlow)
#include "tst_commissioningflow.moc"
