/*
 * Runs the pad's diagnosis without the pad control: a test writes the wetting flag and the service
 * settings, moves the clock and reads the results from data points, the event log and the
 * permanent log. The constructor fixes the units, since the schema has to be changed before the
 * tree is used. After that come build() and setIntervals(), with settle() whenever the monitors'
 * charts have events to take. Both monitors have a node of their own below a common service node.
 */
#pragma once

#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "regl/hydropad/PadDiagnosis.h"
#include "support/DataTreeFixture.h"
#include "support/EternalLogCopy.h"
#include "support/ManualClock.h"
#include "support/SqlRows.h"
#include "support/UnitTree.h"

#include <QCoreApplication>

#include <memory>
#include <optional>

// The pad's diagnosis on the unit's tree with the real event manager and permanent log, the
// process clock in the test's hand. Both service intervals and their times count in seconds.
struct PadServiceRig
{
    using ParamClass = Data::Tree::ParamClass;

    // The diagnosis is declared last and so destroyed first, before the log connection and the
    // tree it works with.
    TestSupport::ManualClock clock;
    TestSupport::UnitTree tree;
    TestSupport::EternalLogCopy log;
    std::unique_ptr<Regl::Hydropad::PadDiagnosis> diagnosis;

    // The intervals in the schema's hours instead of seconds.
    struct InHours
    {
    };
    PadServiceRig()
        : tree(&inSeconds)
    {
    }
    // The empty tag only selects this constructor. The tree is left unprepared, so an interval of
    // 10 means 10 hours, or 36000 s.
    explicit PadServiceRig(InHours) { }
    // The schema changed by the script first.
    explicit PadServiceRig(const QString &script)
        : tree(script)
    {
    }
    static void inSeconds(const TestSupport::DataTreeFixture &fixture)
    {
        // Each monitor has four classes: interval, elapsed, remaining and absolute elapsed time.
        // They change together, because a class left out would stay in hours and no longer compare
        // with the others as plain numbers.
        for (int id :
            { ParamClass::PadServiceMonitorWettingInterval, ParamClass::PadServiceMonitorWettingIntervalElapsed,
                ParamClass::PadServiceMonitorWettingIntervalRemaining,
                ParamClass::PadServiceMonitorWettingIntervalElapsedAbs, ParamClass::PadServiceMonitorUptimeInterval,
                ParamClass::PadServiceMonitorUptimeIntervalElapsed,
                ParamClass::PadServiceMonitorUptimeIntervalRemaining,
                ParamClass::PadServiceMonitorUptimeIntervalElapsedAbs })
            fixture.exec(
                TestSupport::DataTreeFixture::unitScript(id, "param_int64_classes", Data::Tree::UnitType::Second));
    }

    void build()
    {
        // As the old diagnosis is deleted only after the new one is constructed, reset the pointer
        // first when a test rebuilds it.
        diagnosis = std::make_unique<Regl::Hydropad::PadDiagnosis>(
            tree.node(Data::Tree::Paths::hydroPadFeaturesDiagnosis()), tree.eventManager(), log.connection());
        settle();
    }
    // The monitors' charts take their events from the event loop.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    std::shared_ptr<Data::Tree::Node> wettingNode() const
    {
        return tree.node(Data::Tree::Paths::hydroPadFeaturesDiagnosisPadServiceMonitorPadServiceMonitorWetting());
    }
    std::shared_ptr<Data::Tree::Node> uptimeNode() const
    {
        return tree.node(Data::Tree::Paths::hydroPadFeaturesDiagnosisPadServiceMonitorPadServiceMonitorUptime());
    }
    template<typename T>
    std::shared_ptr<T> wetting(ParamClass::Id id) const
    {
        return wettingNode()->dataPoint<T>(id);
    }
    template<typename T>
    std::shared_ptr<T> uptime(ParamClass::Id id) const
    {
        return uptimeNode()->dataPoint<T>(id);
    }
    // One level above the two monitors, for what they share, such as the pre-warning threshold.
    template<typename T>
    std::shared_ptr<T> service(ParamClass::Id id) const
    {
        return tree.point<T>(Data::Tree::Paths::hydroPadFeaturesDiagnosisPadServiceMonitor(), id);
    }
    template<typename T>
    std::shared_ptr<T> diagnosisPoint(ParamClass::Id id) const
    {
        return tree.point<T>(Data::Tree::Paths::hydroPadFeaturesDiagnosis(), id);
    }
    // Belongs to the regulation branch, not to the diagnosis. No pad control runs in this rig to
    // write it, so the test sets it.
    std::shared_ptr<Data::Tree::BoolProcessData> padWettingActive() const
    {
        return tree.point<Data::Tree::BoolProcessData>(Data::Tree::Paths::hydroPadRegulation(),
            ParamClass::PadWettingActive);
    }

    // Wetting interval 10 s, total interval 100 s, threshold 50 %, both monitors on.
    void setIntervals(long long wettingSeconds = 10, long long uptimeSeconds = 100)
    {
        wetting<Data::Tree::Int64Param>(ParamClass::PadServiceMonitorWettingInterval)->setContent(wettingSeconds);
        uptime<Data::Tree::Int64Param>(ParamClass::PadServiceMonitorUptimeInterval)->setContent(uptimeSeconds);
        // One threshold serves both monitors: 50 % is 5 s of the 10 s wetting interval and 50 s of
        // the 100 s total.
        service<Data::Tree::Float64Param>(ParamClass::PadServiceMonitorPreWarnThreshold)->setContent(50.0);
        // Switched on last, so that neither monitor starts with the previous interval or
        // threshold. On a built diagnosis, call settle() afterwards.
        wetting<Data::Tree::BoolParam>(ParamClass::PadServiceMonitorWettingOn)->setContent(true);
        uptime<Data::Tree::BoolParam>(ParamClass::PadServiceMonitorUptimeOn)->setContent(true);
    }

    int eventRows(int eventClass) const
    {
        // COUNT(*) gives one row even if no event matches, so the result is then 0. Rows add up
        // over the test; compare the counts before and after an action to find new events.
        return TestSupport::sqlRows(tree.eventLogPath(),
            QStringLiteral("SELECT COUNT(*) FROM event_objects WHERE event_classes_id = %1").arg(eventClass))
            .value(0)
            .value(0)
            .toInt();
    }
    int newestInterval() const
    {
        // MAX over an empty table is NULL, which toInt() turns into 0: no interval stored yet. A
        // higher number later means a new row.
        return log.value(QStringLiteral("SELECT MAX(hydropad_service_intervals_id) FROM hydropad_service_intervals"))
            .toInt();
    }
    QVariant storedWettingTime() const
    {
        // Reads the row with the highest id, the one newestInterval() names. The QVariant is
        // passed on unconverted, so a stored NULL stays distinct from a time of 0.
        return log.value(
            QStringLiteral("SELECT hydropad_service_intervals_wetting_time FROM hydropad_service_intervals "
                           "ORDER BY hydropad_service_intervals_id DESC LIMIT 1"));
    }
};
