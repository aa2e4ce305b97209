/*
 * Folds the registered alarm points into one flag, recomputed from the whole list at each
 * registration and each change.
 */
#include "env/io/SensorAlarmSummary.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"

#include <algorithm>

namespace Env::Io {

SensorAlarmSummary::SensorAlarmSummary(const std::shared_ptr<Data::Tree::Node> &treeNode)
{
    if (const auto diagnosis
        = treeNode ? treeNode->getNode(Data::Tree::Paths::motorManagementFeaturesDiagnosis()) : nullptr)
        m_oneSensorAlarmActive
            = diagnosis->dataPoint<Data::Tree::BoolProcessData>(Data::Tree::ParamClass::OneSensorAlarmActive);
    // Writes false at the start, as no alarm is registered yet.
    update();
}

SensorAlarmSummary::~SensorAlarmSummary() = default;

void SensorAlarmSummary::registerAlarm(const std::shared_ptr<Data::Tree::BoolProcessData> &alarm)
{
    // Duplicates are found by pointer, so two distinct points of equal content both count.
    if (!alarm || std::find(m_alarms.begin(), m_alarms.end(), alarm) != m_alarms.end())
        return;
    m_alarms.push_back(alarm);
    connect(alarm.get(), &Data::Tree::BoolProcessData::contentChanged, this, &SensorAlarmSummary::update);
    // Picks up a point that already holds true, which would otherwise wait for its next change.
    update();
}

bool SensorAlarmSummary::isActive() const
{
    // A point without content counts as no alarm.
    return std::any_of(m_alarms.begin(), m_alarms.end(),
        [](const auto &alarm) { return alarm->content().value_or(false); });
}

void SensorAlarmSummary::update()
{
    if (m_oneSensorAlarmActive)
        m_oneSensorAlarmActive->setContent(isActive());
}

} // namespace Env::Io
