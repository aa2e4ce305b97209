#pragma once

#include "data/tree/NodeClass.h"
#include "data/tree/node/NodeKey.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <map>
#include <memory>
#include <optional>

namespace Env::Sen {
class SensorManager;
}

namespace Env {

// The root of the sensor side of the hardware model, bound to Server/Env. It keeps one sensor
// manager for each of the nine sensor kinds below Env/Sensors, forwards their additions and
// removals, and adds and removes sensors by node class. Sensors present at start-up are found in
// the data tree; the signals report only later changes.
class Environment : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit Environment(std::shared_ptr<Data::Tree::Node> envNode);
    ~Environment() override;

    // The managers by node class, in ascending order.
    const std::map<Data::Tree::NodeClass::Id, std::unique_ptr<Sen::SensorManager>> &sensorManagers() const
    {
        return m_sensorManagers;
    }

    // Steps every manager in ascending node-class order.
    void process() override;

    // The new sensor's sub-index; empty for a class that is not a sensor kind or when the
    // manager refuses.
    std::optional<int> addSensor(Data::Tree::NodeClass::Id nodeClass);
    // The removed sensor's sub-index; empty as above.
    std::optional<int> removeSensor(Data::Tree::NodeClass::Id nodeClass);

signals:
    void sensorAdded(const Data::Tree::NodeKey &nodeKey);
    void sensorRemoved(const Data::Tree::NodeKey &nodeKey);

private:
    std::shared_ptr<Data::Tree::Node> m_sensorsNode;
    std::map<Data::Tree::NodeClass::Id, std::unique_ptr<Sen::SensorManager>> m_sensorManagers;
};

} // namespace Env
