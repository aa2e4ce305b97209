/*
 * Builds one manager per sensor kind from a fixed table and routes stepping, adding and removing
 * to them through a map keyed by node class. Each manager gets the shared Sensors node, a factory
 * for its kind and the parameter class of its count. Sensor changes travel back up by signals that
 * are passed straight on. Without a Sensors node the map stays empty, so stepping does nothing and
 * adding or removing gives an empty result.
 */
#include "env/Environment.h"

#include "data/tree/node/Node.h"
#include "env/sen/ConductivitySensorFactory.h"
#include "env/sen/FanCvSignalFactory.h"
#include "env/sen/HumiditySensorFactory.h"
#include "env/sen/PressSensorFactory.h"
#include "env/sen/PressSpOffsetSignalFactory.h"
#include "env/sen/PressSpSignalFactory.h"
#include "env/sen/Sensor.h"
#include "env/sen/SensorManager.h"
#include "env/sen/TempSensorFactory.h"
#include "env/sen/TempSpOffsetSignalFactory.h"
#include "env/sen/TempSpSignalFactory.h"
#include "util/Logging.h"

#include <utility>

namespace Env {

namespace {

using Data::Tree::NodeClass;
using Data::Tree::ParamClass;

// The sensor kinds in the order their managers are built, each with its count parameter.
constexpr std::pair<NodeClass::Id, ParamClass::Id> sensorKinds[] = {
    { NodeClass::TempSensor, ParamClass::TempSensorCount },
    { NodeClass::PressSensor, ParamClass::PressSensorCount },
    { NodeClass::TempSpSignal, ParamClass::TempSpSignalCount },
    { NodeClass::PressSpSignal, ParamClass::PressSpSignalCount },
    { NodeClass::FanCvSignal, ParamClass::FanCvSignalCount },
    { NodeClass::TempSpOffsetSignal, ParamClass::TempSpOffsetSignalCount },
    { NodeClass::PressSpOffsetSignal, ParamClass::PressSpOffsetSignalCount },
    { NodeClass::HumiditySensor, ParamClass::HumiditySensorCount },
    { NodeClass::ConductivitySensor, ParamClass::ConductivitySensorCount },
};

// Each class in sensorKinds has a case here. A new kind needs an entry in both places, or its
// manager is built with a null factory.
std::unique_ptr<Sen::SensorFactory> factoryFor(NodeClass::Id nodeClass)
{
    switch (nodeClass) {
    case NodeClass::TempSensor:
        return std::make_unique<Sen::TempSensorFactory>();
    case NodeClass::PressSensor:
        return std::make_unique<Sen::PressSensorFactory>();
    case NodeClass::TempSpSignal:
        return std::make_unique<Sen::TempSpSignalFactory>();
    case NodeClass::PressSpSignal:
        return std::make_unique<Sen::PressSpSignalFactory>();
    case NodeClass::FanCvSignal:
        return std::make_unique<Sen::FanCvSignalFactory>();
    case NodeClass::TempSpOffsetSignal:
        return std::make_unique<Sen::TempSpOffsetSignalFactory>();
    case NodeClass::PressSpOffsetSignal:
        return std::make_unique<Sen::PressSpOffsetSignalFactory>();
    case NodeClass::HumiditySensor:
        return std::make_unique<Sen::HumiditySensorFactory>();
    case NodeClass::ConductivitySensor:
        return std::make_unique<Sen::ConductivitySensorFactory>();
    default:
        return nullptr;
    }
}

} // namespace

// envNode is copied to the base rather than moved, because the next initializer still reads it. A
// null envNode leads to the same sensorless state as a missing Sensors child.
Environment::Environment(std::shared_ptr<Data::Tree::Node> envNode)
    : TreeProcessor(envNode)
    , m_sensorsNode(envNode ? envNode->getChild(Data::Tree::NodeKey(NodeClass::Sensors, 0)) : nullptr)
{
    if (!m_sensorsNode) {
        qCWarning(logCategoryEnvSen) << "no Sensors node: the environment runs without sensors";
        return;
    }
    for (const auto &[nodeClass, countClass] : sensorKinds) {
        auto manager
            = std::make_unique<Sen::SensorManager>(m_sensorsNode, nodeClass, factoryFor(nodeClass), countClass);
        // Should a class be listed twice, the map keeps the first manager, and the skip below
        // prevents its signals from being connected and forwarded a second time.
        const auto [position, inserted] = m_sensorManagers.emplace(nodeClass, std::move(manager));
        if (!inserted)
            continue;
        // Connected only after the manager is built, so nothing it emits during its own
        // construction is forwarded.
        connect(position->second.get(), &Sen::SensorManager::sensorAdded, this, &Environment::sensorAdded);
        connect(position->second.get(), &Sen::SensorManager::sensorRemoved, this, &Environment::sensorRemoved);
    }
}

// The managers are destroyed while this object is still a complete Environment and m_sensorsNode
// is still held.
Environment::~Environment()
{
    m_sensorManagers.clear();
}

// The map orders by node class, so the order of sensorKinds has no influence on the stepping.
void Environment::process()
{
    for (const auto &[nodeClass, manager] : m_sensorManagers)
        manager->process();
}

// An empty result has two possible sources: no manager for the class, or a manager that returned
// none itself.
std::optional<int> Environment::addSensor(Data::Tree::NodeClass::Id nodeClass)
{
    const auto found = m_sensorManagers.find(nodeClass);
    if (found == m_sensorManagers.end())
        return std::nullopt;
    return found->second->addSensor();
}

// Only the class is given; the manager picks the sensor and reports its sub-index.
std::optional<int> Environment::removeSensor(Data::Tree::NodeClass::Id nodeClass)
{
    const auto found = m_sensorManagers.find(nodeClass);
    if (found == m_sensorManagers.end())
        return std::nullopt;
    return found->second->removeSensor();
}

} // namespace Env
