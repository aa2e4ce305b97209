#include "regl/feature/FeatureManager.h"

#include "data/DataStore.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "regl/feature/FeatureBlockFactory.h"
#include "regl/hydropad/HydroPadCore.h"
#include "regl/motor/MotorManagement.h"
#include "util/Logging.h"

#include <exception>

namespace Regl {

using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Data::Tree::childOf;

FeatureManager::FeatureManager(std::shared_ptr<Data::Tree::Node> node, const FeatureServices &services,
    std::unique_ptr<FeatureBlockFactory> factory)
    : TreeProcessor(node)
    , m_services(services)
    , m_factory(factory ? std::move(factory) : std::make_unique<FeatureBlockFactory>())
    , m_motorManagementFeature(childOf(node, NodeClass::MotorManagement), ParamClass::MotorManagementAvail,
          ParamClass::MotorManagementOn, ParamClass::MotorManagementActive)
    , m_hydroPadFeature(childOf(node, NodeClass::HydroPad), ParamClass::HydroPadAvail, ParamClass::HydroPadOn,
          ParamClass::HydroPadActive)
{
    connect(&m_motorManagementFeature, &FeatureCore::featureActiveChanged, this,
        &FeatureManager::onMotorManagementActiveChanged);
    connect(&m_hydroPadFeature, &FeatureCore::featureActiveChanged, this, &FeatureManager::onHydroPadActiveChanged);
    onMotorManagementActiveChanged();
    onHydroPadActiveChanged();
}

FeatureManager::~FeatureManager()
{
    m_hydroPadCore.reset();
    m_motorManagement.reset();
}

void FeatureManager::process()
{
    if (m_motorManagement)
        m_motorManagement->process();
}

template<typename Block, typename Create>
std::unique_ptr<Block> FeatureManager::buildBlock(const char *name, Create create)
{
    try {
        return create();
    } catch (const std::exception &error) {
        qCWarning(logCategoryServer).noquote() << name << "could not be built and stays off:" << error.what();
    } catch (...) {
        qCWarning(logCategoryServer).noquote() << name << "could not be built and stays off";
    }
    return nullptr;
}

void FeatureManager::onMotorManagementActiveChanged()
{
    m_motorManagement.reset();
    if (m_motorManagementFeature.featureActive()) {
        m_motorManagement = buildBlock<MotorManagement>("Motor management",
            [this] { return m_factory->createMotorManagement(childOf(node(), NodeClass::MotorManagement), this); });
    }
    emit motorManagementChanged();
}

void FeatureManager::onHydroPadActiveChanged()
{
    m_hydroPadCore.reset();
    if (!m_hydroPadFeature.featureActive())
        return;
    Data::DataStore *store = m_services.dataStore;
    m_hydroPadCore = buildBlock<Hydropad::HydroPadCore>("Pad control", [this, store] {
        return m_factory->createHydroPadCore(childOf(node(), NodeClass::HydroPad),
            store ? store->eventManager() : nullptr, store ? store->eternalLogConnection() : nullptr);
    });
}

void FeatureManager::onRaucOperationChanged(int newOperation)
{
    if (newOperation != installingOperation)
        return;
    if (m_hydroPadCore)
        m_hydroPadCore->writeBackPadServiceIntervals();
    if (m_motorManagement) {
        m_motorManagement->storePredictiveMaintenance();
        m_motorManagement->writeBackPurgeWaterConsumption();
        m_motorManagement->storePumpData();
    }
}

bool FeatureManager::resetTwinPumpData(int coilIdx)
{
    return m_motorManagement && m_motorManagement->resetTwinPumpData(coilIdx);
}

bool FeatureManager::isCirculationPumpMonitorOn(int coilIdx) const
{
    return m_motorManagement && m_motorManagement->isCirculationPumpMonitorOn(coilIdx);
}

bool FeatureManager::resetPumpHeadData(int coilIdx, int pumpHeadIdx)
{
    return m_motorManagement && m_motorManagement->resetPumpHeadData(coilIdx, pumpHeadIdx);
}

} // namespace Regl
