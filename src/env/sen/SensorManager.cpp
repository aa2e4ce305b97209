/*
 * Grows or shrinks a list of sensors at its end until its length matches the count parameter.
 * addSensor and removeSensor only write that count; the list follows through the parameter's
 * change signal and synchronise, the same path as for a count written elsewhere. Because changes
 * happen at the end only, a sensor's position stays equal to its sub-index.
 */
#include "env/sen/SensorManager.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/param/NodeParam.h"
#include "env/sen/Sensor.h"
#include "env/sen/SensorFactory.h"
#include "util/Logging.h"

#include <algorithm>

namespace Env::Sen {

using Data::Tree::NodeKey;
using Data::Tree::ParamClass;

SensorManager::SensorManager(std::shared_ptr<Data::Tree::Node> sensorsNode, Data::Tree::NodeClass::Id nodeClass,
    std::unique_ptr<SensorFactory> factory, Data::Tree::ParamClass::Id countParamClass)
    : TreeProcessor(sensorsNode)
    , m_nodeClass(nodeClass)
    , m_factory(std::move(factory))
    , m_count(sensorsNode ? sensorsNode->dataPoint<Data::Tree::Int64Param>(countParamClass) : nullptr)
{
    if (m_count) {
        connect(m_count.get(), &Data::Tree::Int64Param::contentChanged, this, &SensorManager::onSensorCountChanged);
    }
    synchronise();
}

SensorManager::~SensorManager()
{
    // Disconnected first, so that no count change can start synchronise on a list that is being
    // emptied.
    if (m_count)
        m_count->disconnect(this);
    // Resetting one by one fixes the ascending order, which clear() alone does not promise.
    for (auto &sensor : m_sensors)
        sensor.reset();
    m_sensors.clear();
}

void SensorManager::process()
{
    for (const auto &sensor : m_sensors)
        sensor->process();
}

std::optional<int> SensorManager::addSensor()
{
    if (!m_count)
        return std::nullopt;
    const long long count = m_count->content().value_or(0);
    if (count >= m_count->maxValue())
        return std::nullopt;
    qCInfo(logCategoryEnvSen).nospace() << "adding sensor (" << m_nodeClass << ", " << count << ")";
    if (!writeCount(count + 1))
        return std::nullopt;
    // Sub-indices start at 0, so the old count is the new sensor's index: with 2 sensors at 0 and
    // 1, the third gets 2.
    return int(count);
}

std::optional<int> SensorManager::removeSensor()
{
    if (!m_count)
        return std::nullopt;
    const auto content = m_count->content();
    if (!content) {
        qCWarning(logCategoryEnvSen) << "cannot remove a sensor of" << m_nodeClass << "while its count has no value";
        return std::nullopt;
    }
    const long long count = *content;
    if (count <= m_count->minValue())
        return std::nullopt;
    qCInfo(logCategoryEnvSen).nospace() << "removing sensor (" << m_nodeClass << ", " << count - 1 << ")";
    if (!writeCount(count - 1))
        return std::nullopt;
    return int(count - 1);
}

void SensorManager::onSensorCountChanged()
{
    synchronise();
}

std::size_t SensorManager::targetCount() const
{
    const auto content = m_count ? m_count->content() : std::nullopt;
    // A negative count must not reach the cast, where it would turn into a huge target.
    return content && *content > 0 ? std::size_t(*content) : 0;
}

// The target is read again at every step: a receiver of the signals may change the count.
void SensorManager::synchronise()
{
    const auto sensorsNode = node();
    while (m_factory && sensorsNode && m_sensors.size() < targetCount()) {
        const NodeKey key(m_nodeClass, int(m_sensors.size()));
        const auto sensorNode = sensorsNode->getChild(key);
        // The list then stays shorter than the count until synchronise runs again.
        if (!sensorNode) {
            qCWarning(logCategoryEnvSen) << "cannot create the node of sensor" << key;
            return;
        }
        m_sensors.push_back(m_factory->create(sensorNode));
        // Announced after the insertion, so a receiver finds the new sensor already included in
        // sensorCount().
        emit sensorAdded(key);
    }
    while (m_sensors.size() > targetCount()) {
        // The key is taken before the removal shortens the list: going from 3 sensors to 1 removes
        // index 2, then index 1.
        const NodeKey key(m_nodeClass, int(m_sensors.size() - 1));
        // The node stays; it must no longer refer to an input.
        if (const auto sensorNode = m_sensors.back()->node()) {
            if (const auto source = sensorNode->dataPoint<Data::Tree::NodeParam>(ParamClass::AnalogInputSrc)) {
                source->setContent(std::nullopt);
            }
        }
        m_sensors.pop_back();
        emit sensorRemoved(key);
    }
}

bool SensorManager::writeCount(long long count)
{
    const auto error = m_count->setContent(count);
    if (error == Data::Tree::DataPointError::None)
        return true;
    qCWarning(logCategoryEnvSen) << "cannot change the count of" << m_nodeClass << "to" << count << ":" << error;
    return false;
}

} // namespace Env::Sen
