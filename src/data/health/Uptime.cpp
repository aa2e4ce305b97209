/*
 * Turns an on/off message into a running total of operating time. The message resumes or pauses a
 * stopwatch that counts seconds; update derives from it the minutes for the database and the hours
 * for the data point, and store writes the minutes if they changed. After a restart the stopwatch
 * continues from the stored minutes: 7265 s are published as 2 h and stored as 121 min, so
 * counting resumes at 7260 s.
 */
#include "data/health/Uptime.h"

#include "data/SqliteConnection.h"
#include "data/health/ControllerRecord.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "util/Logging.h"

#include <QDateTime>

#include <utility>

namespace Data::Health {

using Data::Tree::BoolProcessData;
using Data::Tree::Int64ProcessData;
using Data::Tree::ParamClass;
using std::chrono::seconds;

Uptime::Uptime(std::shared_ptr<Data::Tree::Node> node, SqliteConnection *connection,
    std::chrono::milliseconds updateInterval)
    : TreeProcessor(std::move(node))
    , m_operationActive(Data::Tree::dataPointOf<BoolProcessData>(this->node(),
          Data::Tree::Paths::motorManagementFeaturesDiagnosis(), ParamClass::MotorReglOperationActive))
    , m_operationActiveTime(
          Data::Tree::dataPointOf<Int64ProcessData>(this->node(), ParamClass::MotorReglOperationActiveTime))
    , m_connection(connection)
{
    if (m_operationActive)
        connect(m_operationActive.get(), &BoolProcessData::contentChanged, this,
            &Uptime::onMotorReglOperationActiveChanged);
    connect(&m_updateTimer, &QTimer::timeout, this, &Uptime::onUpdateTimerExpired);
    m_updateTimer.setInterval(updateInterval);
    restore();
    // Handles a message that is already on, for which no change signal comes. It follows restore
    // so that counting continues from the stored time.
    onMotorReglOperationActiveChanged();
}

// The database is still written here, so the connection must outlive this object.
Uptime::~Uptime()
{
    updateAndStore();
}

void Uptime::updateAndStore()
{
    update();
    store();
}

// Goes back one store only, so it must be called before the next one. With 120 minutes saved and
// 121 written, a failed commit makes it 120 again, and the next store repeats the write.
void Uptime::storeNotCommitted()
{
    m_savedMinutes = m_savedMinutesBeforeStore;
}

void Uptime::onMotorReglOperationActiveChanged()
{
    if (isOperationActive()) {
        // Starting a running timer would begin its interval anew, and a message that toggles often
        // could put off the update again and again.
        if (!m_updateTimer.isActive())
            m_updateTimer.start();
        m_stopwatch.resume();
    } else {
        // The published hours stay until the timer's next expiry, which also stops it.
        m_stopwatch.pause();
    }
}

void Uptime::onUpdateTimerExpired()
{
    // Updating before the check publishes the final hours of an on-period that has just ended.
    update();
    if (!isOperationActive())
        m_updateTimer.stop();
}

void Uptime::update()
{
    m_stopwatch.update();
    m_minutes = m_stopwatch.elapsed().count() / 60;
    publish();
    qCDebug(logCategoryDataHealth) << "Operation time in hours:" << m_operationActiveTime << "Operation time in minutes"
                                   << m_minutes;
}

void Uptime::store()
{
    // Taken before the early return, so that after a store with nothing to write storeNotCommitted
    // changes nothing.
    m_savedMinutesBeforeStore = m_savedMinutes;
    if (m_minutes == m_savedMinutes || !m_connection)
        return;
    if (m_dao.storeMotorReglOperationActiveTime(m_connection->database(), HealthDao::controllerId, m_minutes,
            QDateTime::currentDateTime()))
        m_savedMinutes = m_minutes;
    else
        qCWarning(logCategoryDataHealth) << "Operation active time could not be saved.";
}

void Uptime::restore()
{
    // A pass without a permanent log keeps no uptime, as its data store has said.
    if (!m_connection)
        return;
    const auto record = m_dao.loadController(m_connection->database());
    if (!record) {
        qCWarning(logCategoryDataHealth) << "The uptime could not be read from the database.";
        return;
    }
    m_minutes = record->motorReglOperationActiveTime();
    m_stopwatch.reset(seconds(m_minutes * 60));
    publish();
    qCDebug(logCategoryDataHealth)
        << "Saved uptime:" << m_minutes << "Elapsed from timer"
        << std::chrono::duration_cast<std::chrono::milliseconds>(m_stopwatch.elapsed()).count() << " ms"
        << "Uptime in Datapoint" << m_operationActiveTime;
}

void Uptime::publish()
{
    if (!m_operationActiveTime)
        return;
    // Only a data point whose unit is hours gets a value; with another unit its content is
    // cleared.
    const bool inHours = m_operationActiveTime->unitTypeId() == Data::Tree::UnitType::Hour;
    m_operationActiveTime->setContent(
        inHours ? Int64ProcessData::ContentType(m_stopwatch.elapsed().count() / 3600) : std::nullopt);
}

// A missing data point or empty content counts as off.
bool Uptime::isOperationActive() const
{
    return m_operationActive && m_operationActive->content().value_or(false);
}

} // namespace Data::Health
