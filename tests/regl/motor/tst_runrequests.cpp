/*
 * Checks when a counting run asks to be started and when it asks to be stopped, for the inverse
 * run and the maintenance run alike. Each table row names a switch state, alarms, window, contact
 * and phase together with the two requests expected. requests() turns a row into settings and
 * clock state, builds the matching core, brings it into the phase and then reads both requests.
 * Settings, motor alarm and time of day are in place before the core is built; the deviation
 * alarm, a running state and the contact come after it.
 */
#include "CountingRunFixture.h"
#include "support/OptionalVariant.h"

#include <QTest>

#include <memory>

using Data::Tree::ParamClass;
using TestSupport::optionalOf;
namespace Paths = Data::Tree::Paths;

namespace {

// Where the run stands when the requests are read.
enum Phase {
    // Counting, the interval not over.
    Idle,
    // Counting, the interval over.
    Due,
    // Running, the duration over.
    Over,
};

} // namespace

// The request rules of both runs in one table: the inverse run's window and deviation alarm are
// columns that the maintenance run must ignore.
class TestRunRequests : public QObject, public CountingRunFixture
{
    Q_OBJECT

private slots:
    void init() { initClocks(); }
    void cleanup() { resetAll(); }

    void requests_data()
    {
        // The order of the columns is the order of the values streamed in each row below; int(Due)
        // and the like are needed because the phase travels as a plain int.
        QTest::addColumn<bool>("inverse");
        QTest::addColumn<QVariant>("on");
        QTest::addColumn<QVariant>("motorAlarm");
        QTest::addColumn<bool>("insideWindow");
        QTest::addColumn<bool>("deviationAlarm");
        QTest::addColumn<bool>("contact");
        QTest::addColumn<int>("phase");
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("stop");

        const QVariant on(true);
        const QVariant off(false);
        // An invalid variant stands for "no value", which is a third state beside true and false
        // for the switch and the motor alarm.
        const QVariant empty;
        // inverse, on, motor alarm, inside the window, deviation alarm, contact, phase: start, stop
        QTest::newRow("inverse: due") << true << on << off << true << false << false << int(Due) << true << false;
        QTest::newRow("inverse: idle") << true << on << off << true << false << false << int(Idle) << false << false;
        QTest::newRow("inverse: off") << true << off << off << true << false << false << int(Due) << false << true;
        // An empty switch counts as off: no start, and a request to stop. An empty motor alarm,
        // two rows further down, counts as no alarm.
        QTest::newRow("inverse: switch empty")
            << true << empty << off << true << false << false << int(Due) << false << true;
        QTest::newRow("inverse: motor alarm")
            << true << on << on << true << false << false << int(Due) << false << true;
        QTest::newRow("inverse: motor alarm empty")
            << true << on << empty << true << false << false << int(Due) << true << false;
        QTest::newRow("inverse: outside the window")
            << true << on << off << false << false << false << int(Due) << false << true;
        QTest::newRow("inverse: deviation alarm")
            << true << on << off << true << true << false << int(Due) << false << true;
        // The interval is 0 as well as the duration here, so the inverse run is due again while
        // its stop is already asked for: both requests are true. The maintenance run in the same
        // state asks for the stop only.
        QTest::newRow("inverse: duration over")
            << true << on << off << true << false << false << int(Over) << true << true;
        QTest::newRow("inverse: contact, idle and off")
            << true << off << off << true << false << true << int(Idle) << true << false;
        // The start contact outranks everything else: switch off, motor alarm, closed window,
        // deviation alarm and elapsed duration together still give start without stop.
        QTest::newRow("inverse: contact, duration over, all against")
            << true << off << on << false << true << true << int(Over) << true << false;
        QTest::newRow("maintenance: due") << false << on << off << true << false << false << int(Due) << true << false;
        QTest::newRow("maintenance: idle")
            << false << on << off << true << false << false << int(Idle) << false << false;
        QTest::newRow("maintenance: off") << false << off << off << true << false << false << int(Due) << false << true;
        QTest::newRow("maintenance: switch empty")
            << false << empty << off << true << false << false << int(Due) << false << true;
        QTest::newRow("maintenance: motor alarm")
            << false << on << on << true << false << false << int(Due) << false << true;
        QTest::newRow("maintenance: motor alarm empty")
            << false << on << empty << true << false << false << int(Due) << true << false;
        // The same two columns that stop the inverse run have no effect here, so the result equals
        // that of "maintenance: due".
        QTest::newRow("maintenance: no window, no deviation alarm")
            << false << on << off << false << true << false << int(Due) << true << false;
        QTest::newRow("maintenance: duration over")
            << false << on << off << true << false << false << int(Over) << false << true;
        QTest::newRow("maintenance: contact, idle and off")
            << false << off << off << true << false << true << int(Idle) << true << false;
        QTest::newRow("maintenance: contact, duration over, alarm")
            << false << on << on << true << false << true << int(Over) << true << false;
    }

    void requests()
    {
        QFETCH(bool, inverse);
        QFETCH(QVariant, on);
        QFETCH(QVariant, motorAlarm);
        QFETCH(bool, insideWindow);
        QFETCH(bool, deviationAlarm);
        QFETCH(bool, contact);
        QFETCH(int, phase);
        QFETCH(bool, start);
        QFETCH(bool, stop);

        const auto featureOn = inverse ? ParamClass::InverseRunOn : ParamClass::MaintenanceRunOn;
        // A switch without a value can only come from a tree whose parameter has no default, so
        // that row loads a different tree and later skips setOn(). Loading comes first because
        // every setting below is written into this tree.
        QVERIFY(on.isValid() ? loadTree() : loadWithoutDefault("bool", featureOn));
        const auto &path = inverse ? inverseRun() : maintenanceRun();
        const auto interval = inverse ? ParamClass::InverseRunInterval : ParamClass::MaintenanceRunInterval;
        const auto duration = inverse ? ParamClass::InverseRunDuration : ParamClass::MaintenanceRunDuration;
        // Zero makes the run due at once, 24 keeps it from becoming due during the test. Over uses
        // 0 too, since only Idle needs a pending interval.
        QVERIFY(setInt64(path, interval, phase == Idle ? 24 : 0));
        // A duration of 0 is over as soon as the run starts; 60 lasts longer than the test. For
        // "maintenance: due" this gives interval 0 and duration 60, hence start but no stop.
        QVERIFY(setInt64(path, duration, phase == Over ? 0 : 60));
        if (on.isValid())
            QVERIFY(setOn(path, featureOn, on.toBool()));
        setMotorAlarm(optionalOf<bool>(motorAlarm));
        // Noon lies outside the window of the inverse run. The other rows keep the time that
        // init() left.
        if (!insideWindow)
            timeOfDay->set(QTime(12, 0));
        // The inverse run counts while the fans turn, the maintenance run while they stand.
        setFansActive(true);
        setGroupActive(0, false);

        // Both requests are read through the common base class, so the steps after construction
        // are the same for either run.
        std::unique_ptr<Regl::CountingRunCore> core;
        if (inverse) {
            // The derived pointer is kept until the window is checked; after the move it is null
            // and must not be used.
            auto inverseCore = makeInverseRun();
            checkWindow(*inverseCore);
            core = std::move(inverseCore);
        } else {
            core = makeMaintenanceRun();
        }
        settle();
        if (deviationAlarm)
            raiseDeviationAlarm();
        // A run past its duration does not end by itself: after settling it must still be running,
        // because the stop request only asks for the end.
        if (phase == Over) {
            core->startRunning();
            settle();
            QVERIFY(core->isRunning());
        }
        // The contact closes last, so in the Over rows it meets a run that is already under way.
        if (contact)
            setContact(inverse ? Paths::motorManagementFeaturesInverseRunStartInverseRun()
                               : Paths::motorManagementFeaturesMaintenanceRunForFanGroupStartMaintenanceRun(0),
                true);
        settle();
        // The requests follow changes only; a run disabled from the start has not been told yet.
        core->updateStartRequest();
        core->updateStopRequest();
        QCOMPARE(core->startRequest(), start);
        QCOMPARE(core->stopRequest(), stop);
    }
};

QTEST_GUILESS_MAIN(TestRunRequests)

#include "tst_runrequests.moc"
