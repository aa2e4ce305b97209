#pragma once

#include "support/ChartRecorder.h"
#include "support/LogCapture.h"

#include <QLoggingCategory>
#include <QScxmlStateMachine>
#include <QTest>

// Shared form of the chart tables: a row runs its steps on a freshly started chart (see
// TestSupport::ChartRecorder::run for the step syntax) and compares the active states and the
// ordered entries ("+state") and exits ("-state") after the start.
namespace ChartTable {

inline void addColumns()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("active");
    QTest::addColumn<QStringList>("log");
}

inline void addRow(const char *name, const QStringList &steps, const QStringList &active, const QStringList &log)
{
    QTest::newRow(name) << steps << active << log;
}

// Entries and exits of walking through a list of sibling states one step at a time.
inline QStringList walk(const QStringList &states)
{
    QStringList log;
    for (int i = 0; i < states.size(); ++i) {
        if (i > 0)
            log << QLatin1Char('-') + states.at(i - 1);
        log << QLatin1Char('+') + states.at(i);
    }
    return log;
}

template<typename Chart>
void checkRow()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, active);
    QFETCH(QStringList, log);

    Chart chart;
    TestSupport::ChartRecorder recorder(chart);
    QVERIFY(recorder.start());
    recorder.takeLog();
    QVERIFY(recorder.run(steps));
    QCOMPARE(recorder.activeStates(), active);
    QCOMPARE(recorder.takeLog(), log);
}

// An event whose condition reads the event's data, submitted without its map: the script fails,
// the interpreter reports an execution error and takes no transition.
template<typename Chart>
void checkMissingData(const QStringList &setup, const QString &event, const QStringList &active)
{
    Chart chart;
    TestSupport::ChartRecorder recorder(chart);
    QVERIFY(recorder.start());
    QVERIFY(recorder.run(setup));
    QCOMPARE(recorder.activeStates(), active);
    recorder.takeLog();

    QLoggingCategory::setFilterRules(QStringLiteral("qt.scxml.statemachine.debug=true"));
    TestSupport::LogCapture capture;
    QVERIFY(recorder.submit(event));
    QLoggingCategory::setFilterRules(QString());

    QVERIFY(capture.contains(QStringLiteral("error.execution")));
    QCOMPARE(recorder.activeStates(), active);
    QCOMPARE(recorder.takeLog(), QStringList());
}

} // namespace ChartTable
