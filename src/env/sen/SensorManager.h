#pragma once

#include "data/tree/NodeClass.h"
#include "data/tree/ParamClass.h"
#include "data/tree/node/NodeKey.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace Data::Tree {
class Int64Param;
}

namespace Env::Sen {

class Sensor;
class SensorFactory;

// Keeps the sensors of one kind equal in number to the kind's count parameter on the Sensors
// node, whoever writes the count, and announces every sensor it adds or removes. The sensor at
// position i is bound to the child {kind, i} of the Sensors node; a removed sensor's node stays
// with its settings, only its input selection is emptied.
class SensorManager : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // Creates the sensors that the stored count asks for; they are announced before anyone can
    // be connected, so in effect not at all.
    SensorManager(std::shared_ptr<Data::Tree::Node> sensorsNode, Data::Tree::NodeClass::Id nodeClass,
        std::unique_ptr<SensorFactory> factory, Data::Tree::ParamClass::Id countParamClass);
    // Deletes the sensors in ascending order, without announcing them and without touching their
    // stored settings; each sensor empties its output.
    ~SensorManager() override;

    Data::Tree::NodeClass::Id nodeClass() const { return m_nodeClass; }
    std::size_t sensorCount() const { return m_sensors.size(); }

    void process() override;

    // One sensor more: the new sensor's sub-index, or empty when the count is at its maximum.
    // A count without value counts as 0.
    std::optional<int> addSensor();
    // One sensor less (always the last): the removed sensor's sub-index, or empty when the
    // count is at its minimum or has no value.
    std::optional<int> removeSensor();

public slots:
    void onSensorCountChanged();

signals:
    void sensorAdded(const Data::Tree::NodeKey &nodeKey);
    void sensorRemoved(const Data::Tree::NodeKey &nodeKey);

private:
    std::size_t targetCount() const;
    void synchronise();
    bool writeCount(long long count);

    Data::Tree::NodeClass::Id m_nodeClass;
    std::unique_ptr<SensorFactory> m_factory;
    std::shared_ptr<Data::Tree::Int64Param> m_count;
    std::vector<std::unique_ptr<Sensor>> m_sensors;
};

} // namespace Env::Sen
