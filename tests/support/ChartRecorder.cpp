/*
 * Turns a chart's signals into a log and a count of stable states, and drives the chart step by
 * step. Each operation submits its events and then runs a local event loop until the count moves
 * or the time runs out. The textual steps of run() are split into a name and a data map before
 * they are submitted.
 */
#include "support/ChartRecorder.h"

#include <QtScxml/QScxmlStateMachine>

#include <QEventLoop>
#include <QTimer>

namespace TestSupport {

ChartRecorder::ChartRecorder(QScxmlStateMachine &chart)
    : m_chart(chart)
    , m_states(chart.stateNames(false))
{
    for (const QString &state : qAsConst(m_states)) {
        m_connections.append(m_chart.connectToState(state, [this, state](bool active) {
            m_log.append((active ? QStringLiteral("+") : QStringLiteral("-")) + state);
        }));
    }
    // These lambdas have no context object that would end them with the recorder, so the
    // destructor must disconnect them before the chart signals into a dead object.
    m_connections.append(
        QObject::connect(&m_chart, &QScxmlStateMachine::reachedStableState, [this] { ++m_stableCount; }));
}

ChartRecorder::~ChartRecorder()
{
    for (const auto &connection : qAsConst(m_connections))
        QObject::disconnect(connection);
}

QStringList ChartRecorder::states() const
{
    return m_states;
}

QStringList ChartRecorder::activeStates() const
{
    QStringList active;
    for (const QString &state : m_states) {
        if (m_chart.isActive(state))
            active.append(state);
    }
    return active;
}

QStringList ChartRecorder::log() const
{
    return m_log;
}

QStringList ChartRecorder::takeLog()
{
    QStringList log;
    // Swapping with an empty list returns the entries and clears the log in one step.
    log.swap(m_log);
    return log;
}

bool ChartRecorder::start(int timeoutMs)
{
    m_chart.start();
    return waitForStable(timeoutMs);
}

bool ChartRecorder::submit(const QString &event, const QVariant &data, int timeoutMs)
{
    if (data.isValid())
        m_chart.submitEvent(event, data);
    else
        m_chart.submitEvent(event);
    return waitForStable(timeoutMs);
}

bool ChartRecorder::run(const QStringList &steps, int timeoutMs)
{
    for (const QString &step : steps) {
        // "a + b{n:1}" gives two events submitted back to back, with a single wait after both.
        const QStringList events = step.split(QStringLiteral(" + "));
        for (const QString &event : events) {
            const QVariant data = eventData(event);
            if (data.isValid())
                m_chart.submitEvent(eventName(event), data);
            else
                m_chart.submitEvent(eventName(event));
        }
        // A step that times out ends the run; the remaining steps are not submitted.
        if (!waitForStable(timeoutMs))
            return false;
    }
    return true;
}

QString ChartRecorder::eventName(const QString &event)
{
    const int brace = event.indexOf(QLatin1Char('{'));
    return brace < 0 ? event : event.left(brace);
}

QVariant ChartRecorder::eventData(const QString &event)
{
    const int brace = event.indexOf(QLatin1Char('{'));
    // Without a closing brace there is no data, though eventName() still cuts the name at the
    // opening one.
    if (brace < 0 || !event.endsWith(QLatin1Char('}')))
        return QVariant();
    QVariantMap map;
    // For "wettingStart{surgeOn:true}" the brace is at 12 and the size is 26, so 12 characters
    // from 13 on remain: "surgeOn:true".
    const QString body = event.mid(brace + 1, event.size() - brace - 2);
    const QStringList pairs = body.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &pair : pairs) {
        const QString key = pair.section(QLatin1Char(':'), 0, 0).trimmed();
        // Takes all after the first colon, so "at:12:30" keeps the value "12:30".
        const QString text = pair.section(QLatin1Char(':'), 1).trimmed();
        bool isNumber = false;
        const int number = text.toInt(&isNumber);
        if (text == QLatin1String("true") || text == QLatin1String("false"))
            map.insert(key, text == QLatin1String("true"));
        else if (isNumber)
            map.insert(key, number);
        else
            map.insert(key, text);
    }
    // "name{}" gives an empty but valid map, so the event is still submitted with data.
    return map;
}

bool ChartRecorder::waitForStable(int timeoutMs)
{
    const int before = m_stableCount;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Connected after the counter, so the count has moved when the loop ends.
    const auto stable = QObject::connect(&m_chart, &QScxmlStateMachine::reachedStableState, &loop, &QEventLoop::quit);
    timeout.start(timeoutMs);
    if (m_stableCount == before)
        loop.exec();
    QObject::disconnect(stable);
    // The count, not the way the loop ended, decides: a timeout leaves it unchanged and gives
    // false.
    return m_stableCount != before;
}

} // namespace TestSupport
