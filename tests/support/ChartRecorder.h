#pragma once

#include <QList>
#include <QMetaObject>
#include <QStringList>
#include <QVariant>

class QScxmlStateMachine;

namespace TestSupport {

// Watches every state of a compiled state chart and records entries ("+state") and exits ("-state")
// in the order the chart signals them. Its operations run the event loop until the chart has
// reached a stable configuration again, so a test reads the result of each step directly.
// Only tests that link tavo_statecharts (and so Qt Scxml) may use it.
class ChartRecorder
{
public:
    static constexpr int defaultTimeoutMs = 2000;

    explicit ChartRecorder(QScxmlStateMachine &chart);
    ~ChartRecorder();
    ChartRecorder(const ChartRecorder &) = delete;
    ChartRecorder &operator=(const ChartRecorder &) = delete;

    // Every state of the chart, in document order.
    QStringList states() const;
    // The active states, in document order.
    QStringList activeStates() const;

    QStringList log() const;
    // Returns the log and starts a new one.
    QStringList takeLog();

    // Starts the chart and waits for its first macrostep.
    bool start(int timeoutMs = defaultTimeoutMs);
    // Submits the event (with its data map when given) and waits until the chart is stable again.
    bool submit(const QString &event, const QVariant &data = QVariant(), int timeoutMs = defaultTimeoutMs);
    // Waits for the next stable configuration.
    bool waitForStable(int timeoutMs = defaultTimeoutMs);

    // Runs steps one after the other, each until the chart is stable again. A step is one event or
    // several joined by " + ", submitted in a row; an event may carry a data map written as
    // name{key:value,...} with true, false, integers or plain text as values, for example
    // "wettingStart{surgeOn:true}". The empty step submits an event with an empty name.
    bool run(const QStringList &steps, int timeoutMs = defaultTimeoutMs);
    static QString eventName(const QString &event);
    static QVariant eventData(const QString &event);

private:
    QScxmlStateMachine &m_chart;
    QStringList m_states;
    QStringList m_log;
    QList<QMetaObject::Connection> m_connections;
    int m_stableCount = 0;
};

} // namespace TestSupport
