#pragma once

#include "data/DataStore.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "regl/flow/FlowControl.h"
#include "regl/hrc/HrcOperationCore.h"
#include "support/DataStoreCopy.h"
#include "support/DataTreeFixture.h"
#include "support/SqlRows.h"
#include "support/UnitTree.h"

#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

// The real flow control on copies of the default databases, with the coils' heat-recovery cores
// at hand by coil. Commissioning done, no manual mode; coil 0 takes its request from on-board
// digital input 0 and its valve is wired to on-board analog output 0.
struct HrcRig
{
    using ParamClass = Data::Tree::ParamClass;
    template<typename T>
    using Ptr = std::shared_ptr<T>;

    QTemporaryDir dir;
    std::unique_ptr<Data::DataStore> store;
    std::unique_ptr<Regl::FlowControl> flowControl;
    QHash<int, QPointer<Regl::HrcOperationCore>> cores;

    // schema: statements run on the stored schema before the tree loads.
    explicit HrcRig(qint64 coilCount = 1, const QStringList &schema = {})
    {
        TestSupport::copyDefaultDatabases(dir);
        const QString nodeParams = dir.filePath(QFileInfo(Data::DataStore::databaseFile(Data::NodeParam)).fileName());
        for (const QString &statement : schema)
            TestSupport::sqlRows(nodeParams, statement);
        store = TestSupport::makeDataStore(dir);
        point<Data::Tree::Int64Param>(Data::Tree::Paths::heatExchangerCoils(), ParamClass::CoilCount)
            ->setContent(coilCount);
        startupReallyDone()->setContent(true);
        manualModeActive()->setContent(false);
        TestSupport::UnitTree::select(requestSwitchNode(), ParamClass::DigitalInputSrc, requestInput());
        TestSupport::UnitTree::select(node(Data::Tree::Paths::envDevicesIocAnalogOutput(0)),
            ParamClass::AnalogSignalSrc, node(Data::Tree::Paths::flowControlRegulationForHrcValveHrcValvePos(0)));
        auto factory = Regl::FlowControlCoreFactory::real();
        factory.hrcOperation = [this](Regl::FlowControl *owner, Regl::FlowControlCoreFactory::NodePtr at) {
            auto core = std::make_unique<Regl::HrcOperationCore>(owner, at);
            cores.insert(at->subidx(), core.get());
            return core;
        };
        flowControl = std::make_unique<Regl::FlowControl>(store.get(), factory);
    }
    ~HrcRig()
    {
        flowControl.reset();
        store.reset();
    }

    static QString withoutDefault(int paramClassId, const char *table = "param_float64_classes")
    {
        return QStringLiteral("UPDATE %1 SET %1_default = NULL WHERE param_classes_id = %2")
            .arg(QLatin1String(table))
            .arg(paramClassId);
    }
    static QString inUnit(int paramClassId, int unitTypeId, const char *table = "param_float64_classes")
    {
        return TestSupport::DataTreeFixture::unitScript(paramClassId, table, unitTypeId);
    }

    Regl::HrcOperationCore &core(int coil = 0) const { return *cores.value(coil); }
    Ptr<Data::Tree::Node> node(const Data::Tree::PurePath &path) const { return store->rootNode()->getNode(path); }
    template<typename T>
    Ptr<T> point(const Data::Tree::PurePath &path, ParamClass::Id id) const
    {
        return node(path)->dataPoint<T>(id);
    }
    template<typename T>
    Ptr<T> operation(ParamClass::Id id, int coil = 0) const
    {
        return point<T>(Data::Tree::Paths::flowControlRegulationHrcOperationForCoil(coil), id);
    }
    template<typename T>
    Ptr<T> system(ParamClass::Id id, int coil = 0) const
    {
        return point<T>(Data::Tree::Paths::flowControlFeaturesHrcSystemForCoil(coil), id);
    }
    template<typename T>
    Ptr<T> valve(ParamClass::Id id, int coil = 0) const
    {
        return point<T>(Data::Tree::Paths::flowControlRegulationForHrcValve(coil), id);
    }
    Ptr<Data::Tree::EnumParam> controlMode() const
    {
        return point<Data::Tree::EnumParam>(Data::Tree::Paths::flowControlRegulationHrcOperation(),
            ParamClass::HrcControlMode);
    }
    Ptr<Data::Tree::BoolProcessData> startupReallyDone() const
    {
        return point<Data::Tree::BoolProcessData>(Data::Tree::Paths::system(), ParamClass::StartupReallyDone);
    }
    Ptr<Data::Tree::BoolProcessData> manualModeActive() const
    {
        return point<Data::Tree::BoolProcessData>(Data::Tree::Paths::motorManagementFeaturesManualMode(),
            ParamClass::ManualModeActive);
    }
    Ptr<Data::Tree::Node> requestSwitchNode() const
    {
        return node(Data::Tree::Paths::flowControlRegulationHrcOperationForCoilHrcRequestSwitchHrcRequest(0));
    }
    Ptr<Data::Tree::Node> requestInput() const { return node(Data::Tree::Paths::envDevicesIocDigitalInput(0)); }
    void setRequest(bool active) const
    {
        requestInput()->dataPoint<Data::Tree::BoolProcessData>(ParamClass::DigitalSignalValue)->setContent(active);
    }
    void enable(bool on = true, int coil = 0) const
    {
        QCOMPARE(operation<Data::Tree::BoolParam>(ParamClass::HrcOperationOn, coil)->setContent(on),
            Data::Tree::DataPointError::None);
    }
    Ptr<Data::Tree::Float64ProcessData> inletTemp(int coil = 0) const
    {
        return point<Data::Tree::Float64ProcessData>(Data::Tree::Paths::heatExchangerCoilsCoilInletTemp(coil),
            ParamClass::TempValue);
    }
    template<typename T, typename V>
    static void set(const Ptr<T> &param, V value)
    {
        QCOMPARE(param->setContent(value), Data::Tree::DataPointError::None);
    }
    std::optional<double> valvePos(int coil = 0) const
    {
        return point<Data::Tree::Float64ProcessData>(
            Data::Tree::Paths::flowControlRegulationForHrcValveHrcValvePos(coil), ParamClass::HrcValvePos)
            ->content();
    }
    std::optional<bool> operationFlag(ParamClass::Id id, int coil = 0) const
    {
        return operation<Data::Tree::BoolProcessData>(id, coil)->content();
    }
    std::optional<bool> valveEmcyAlarmActive(int coil = 0) const
    {
        return point<Data::Tree::BoolProcessData>(Data::Tree::Paths::flowControlFeaturesEmcyOperationForHrcValve(coil),
            ParamClass::HrcValveEmcyAlarmActive)
            ->content();
    }
};
