// The pad system's alarm, warning and operating messages with their LEDs and signal, built by the
// pad diagnosis on the unit's tree, and the pad core that holds it.
#include "PadServiceRig.h"
#include "regl/hydropad/HydroPadCore.h"
#include "support/LogCapture.h"
#include "support/OptionalVariant.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>
#include <QTest>

using Data::Tree::BoolProcessData;
using Data::Tree::ParamClass;
using TestSupport::optionalOf;
using namespace std::chrono_literals;
namespace Paths = Data::Tree::Paths;

// The diagnosis is tested through the tree: a test writes the input points, build() creates the
// diagnosis, and the results are read back from the output points. Reads that follow a write
// directly, without waiting, rely on the outputs being updated within the same call.
class TestPadDiagnosis : public QObject
{
    Q_OBJECT

    std::unique_ptr<PadServiceRig> m_rig;

    // Reaches only points on the diagnosis node itself; the operating message's signal and the
    // deviation warning sit on nodes of their own and have the two helpers below.
    std::shared_ptr<BoolProcessData> point(ParamClass::Id id) const
    {
        return m_rig->diagnosisPoint<BoolProcessData>(id);
    }
    std::shared_ptr<BoolProcessData> operationSignal() const
    {
        return m_rig->tree.point<BoolProcessData>(Paths::hydroPadFeaturesDiagnosisHydroReglOperationActive(),
            ParamClass::DigitalSignalValue);
    }
    // Used in two roles: warningMessage() writes it as an input of the combined warning, while
    // lifetime() reads it as the result of the deviation monitoring.
    std::shared_ptr<BoolProcessData> deviationWarning() const
    {
        return m_rig->tree.point<BoolProcessData>(Paths::hydroPadFeaturesDiagnosisPadWaterFlowDeviation(),
            ParamClass::PadWaterFlowDeviationWarnActive);
    }
    // The outputs with their LEDs and the operating message's signal.
    QList<std::shared_ptr<BoolProcessData>> outputs() const
    {
        // The order carries no meaning, since lifetime() expects the same empty content from each
        // of them. An output added to the diagnosis belongs in this list, or nothing checks that
        // it is emptied.
        return { point(ParamClass::HydroReglAlarmActive), point(ParamClass::LedAlarmActive),
            point(ParamClass::HydroReglWarningActive), point(ParamClass::LedWarningActive),
            point(ParamClass::HydroReglOperationActive), point(ParamClass::LedOperationActive), operationSignal() };
    }

private slots:
    void init() { m_rig = std::make_unique<PadServiceRig>(); }
    void cleanup() { m_rig.reset(); }

    void warningMessage_data()
    {
        // The four inputs are combined as an OR that knows empty: true if one of them is true,
        // otherwise false if at least one holds a value, and empty only if none does.
        QTest::addColumn<QVariant>("service");
        QTest::addColumn<QVariant>("wettingPre");
        QTest::addColumn<QVariant>("uptimePre");
        QTest::addColumn<QVariant>("deviation");
        QTest::addColumn<QVariant>("expected");
        const QVariant none;
        QTest::newRow("all empty: empty") << none << none << none << none << none;
        // One known false outweighs three empty inputs. Treating empty as dominant would leave the
        // message empty until the last input had a value.
        QTest::newRow("service false, others empty: false")
            << QVariant(false) << none << none << none << QVariant(false);
        QTest::newRow("all false") << QVariant(false) << QVariant(false) << QVariant(false) << QVariant(false)
                                   << QVariant(false);
        // Traced: false, empty, false, true gives true, so neither the empty input nor the false
        // ones hold back a single warning.
        QTest::newRow("deviation alone") << QVariant(false) << none << QVariant(false) << QVariant(true)
                                         << QVariant(true);
        QTest::newRow("uptime pre-warning alone") << none << none << QVariant(true) << none << QVariant(true);
        QTest::newRow("wetting pre-warning")
            << QVariant(false) << QVariant(true) << none << QVariant(false) << QVariant(true);
        QTest::newRow("service warning") << QVariant(true) << QVariant(false) << QVariant(false) << none
                                         << QVariant(true);
    }
    // The monitors are off (the schema's default), so the test alone writes the inputs.
    void warningMessage()
    {
        QFETCH(QVariant, service);
        QFETCH(QVariant, wettingPre);
        QFETCH(QVariant, uptimePre);
        QFETCH(QVariant, deviation);
        QFETCH(QVariant, expected);
        // Built before the inputs are written, so each write has to travel through the
        // connections; taking over values that were there earlier is left to lifetime().
        m_rig->build();
        m_rig->service<BoolProcessData>(ParamClass::PadServiceMonitorWarnActive)->setContent(optionalOf<bool>(service));
        m_rig->wetting<BoolProcessData>(ParamClass::PadServiceMonitorWettingPreWarnActive)
            ->setContent(optionalOf<bool>(wettingPre));
        m_rig->uptime<BoolProcessData>(ParamClass::PadServiceMonitorUptimePreWarnActive)
            ->setContent(optionalOf<bool>(uptimePre));
        deviationWarning()->setContent(optionalOf<bool>(deviation));
        // Read right after the last write: message and LED have to agree without any event
        // processing in between.
        QCOMPARE(point(ParamClass::HydroReglWarningActive)->content(), optionalOf<bool>(expected));
        QCOMPARE(point(ParamClass::LedWarningActive)->content(), optionalOf<bool>(expected));
        // The alarm has its own input and stays true in every row, whatever the four warnings
        // hold.
        QCOMPARE(point(ParamClass::HydroReglAlarmActive)->content(), std::optional(true));
    }

    void alarmAndOperationCopyTheirInputs_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("true") << QVariant(true);
        QTest::newRow("false") << QVariant(false);
        // Unlike the combined warning, these outputs hand an empty input on as empty and do not
        // turn it into false.
        QTest::newRow("empty") << QVariant();
    }
    // A pre-warning raises the warning, never the alarm; only the setpoint alarm does.
    void alarmAndOperationCopyTheirInputs()
    {
        QFETCH(QVariant, value);
        const auto content = optionalOf<bool>(value);
        m_rig->build();
        // Held true in every row, so a pre-warning that leaked into the alarm would show in the
        // rows for false and empty.
        m_rig->wetting<BoolProcessData>(ParamClass::PadServiceMonitorWettingPreWarnActive)->setContent(true);
        // Comes after build(), which leaves a value of its own in the alarm; writing earlier would
        // lose the row's value.
        point(ParamClass::PadWaterFlowSpAlarmActive)->setContent(content);
        m_rig->padWettingActive()->setContent(content);
        for (ParamClass::Id id : { ParamClass::HydroReglAlarmActive, ParamClass::LedAlarmActive,
                 ParamClass::HydroReglOperationActive, ParamClass::LedOperationActive })
            QCOMPARE(point(id)->content(), content);
        QCOMPARE(operationSignal()->content(), content);
    }

    // Only a change of the combined warning reaches its readers.
    void warningChangesOnlyWithItsResult()
    {
        m_rig->build();
        const auto service = m_rig->service<BoolProcessData>(ParamClass::PadServiceMonitorWarnActive);
        service->setContent(true);
        // The spies start when the warning is already true, so they count only what the three
        // writes below cause.
        QSignalSpy message(point(ParamClass::HydroReglWarningActive).get(), &BoolProcessData::contentChanged);
        QSignalSpy led(point(ParamClass::LedWarningActive).get(), &BoolProcessData::contentChanged);
        // The order matters: the deviation turns true while the service warning still holds, and
        // the result stays true without a gap. Ending the service warning first would take the
        // message to false and back, which is two changes.
        deviationWarning()->setContent(true);
        service->setContent(false);
        QCOMPARE(message.count(), 0);
        QCOMPARE(led.count(), 0);
        // The last true input goes, so the result drops from true to false and is reported exactly
        // once by message and LED.
        deviationWarning()->setContent(false);
        QCOMPARE(message.count(), 1);
        QCOMPARE(led.count(), 1);
        QCOMPARE(point(ParamClass::LedWarningActive)->content(), std::optional(false));
    }

    // Built on inputs that already hold values, every output shows them at once; gone, it leaves
    // every output, LED and signal empty.
    void lifetime()
    {
        // Set so that two seconds of wetting are enough for a warning further down.
        m_rig->setIntervals(2, 100);
        // Written before build(): the operating message can show true only if the diagnosis takes
        // over the content it finds.
        m_rig->padWettingActive()->setContent(true);
        m_rig->build();
        // The test never wrote this point; the false comes from the deviation monitoring that was
        // built along with the diagnosis.
        QCOMPARE(deviationWarning()->content(), std::optional(false));
        QCOMPARE(point(ParamClass::HydroReglOperationActive)->content(), std::optional(true));
        QCOMPARE(operationSignal()->content(), std::optional(true));
        QCOMPARE(point(ParamClass::LedWarningActive)->content(), std::optional(false));
        // Without ambient values there is no setpoint.
        QCOMPARE(point(ParamClass::LedAlarmActive)->content(), std::optional(true));

        m_rig->clock.advance(2s);
        // Waited for, since the warning follows the advanced clock only once events have been
        // processed.
        QTRY_COMPARE(point(ParamClass::LedWarningActive)->content(), std::optional(true));
        // At this moment warning, alarm and operating message are all true, so the comparisons
        // below cannot pass just because an output was empty anyway.
        m_rig->diagnosis.reset();
        for (const auto &output : outputs())
            QCOMPARE(output->content(), std::optional<bool>());
        // The deviation monitoring went with it.
        QCOMPARE(deviationWarning()->content(), std::optional<bool>());
    }

    // Data points the tree cannot make: their warnings; a missing input counts as empty, a missing
    // target or command is left out, and the rest works.
    void missingDataPoints()
    {
        // Replaces the rig from init(), because the classes must be gone before the tree is set
        // up. Each class is deleted from its typed table and from param_classes, four in total,
        // matching the four names in the loop below.
        m_rig = std::make_unique<PadServiceRig>(
            QStringLiteral("DELETE FROM param_bool_classes WHERE param_classes_id IN (623, 658, 674);\n"
                           "DELETE FROM param_int64_classes WHERE param_classes_id = 630;\n"
                           "DELETE FROM param_classes WHERE param_classes_id IN (623, 630, 658, 674);\n"));
        // Has to exist before build(), since the warnings are logged while the diagnosis looks up
        // its points.
        TestSupport::LogCapture log;
        m_rig->build();
        // The name is also the failure message, so a failing run tells which of the four warnings
        // did not appear.
        for (const char *name : { "PadWaterFlowDeviationWarnActive", "LedAlarmActive",
                 "PadServiceMonitorWettingInterval", "PadServiceMonitorWarnConfirmed" })
            QVERIFY2(
                log.contains(
                    QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::%1").arg(QLatin1String(name))),
                name);
        // False and not empty: the missing deviation input contributes nothing, and the remaining
        // inputs still decide.
        QCOMPARE(point(ParamClass::HydroReglWarningActive)->content(), std::optional(false));
        m_rig->uptime<BoolProcessData>(ParamClass::PadServiceMonitorUptimePreWarnActive)->setContent(true);
        QCOMPARE(point(ParamClass::LedWarningActive)->content(), std::optional(true));
        // The service command is one of the missing points, so this call has nothing to write and
        // must simply return.
        m_rig->diagnosis->hydroPadServiceMonitor()->confirm(HeatX::Monitor::HydroPadServiceMonitor::ServiceInterval);
        // Emptying the outputs has to pass over the missing alarm LED and still reach the warning
        // LED.
        m_rig->diagnosis.reset();
        QCOMPARE(point(ParamClass::LedWarningActive)->content(), std::optional<bool>());
    }

    // The pad core holds the diagnosis on its Features/Diagnosis and saves the service counters
    // when asked, as before a software installation.
    void padCoreSavesTheServiceCounters()
    {
        m_rig->setIntervals();
        // The rig's build() is not called here, as the core brings its own diagnosis; two of them
        // would write the same output points.
        Regl::Hydropad::HydroPadCore core(m_rig->tree.node(Paths::hydroPad()), m_rig->tree.eventManager(),
            m_rig->log.connection());
        QCOMPARE(core.padDiagnosis()->node(), m_rig->tree.node(Paths::hydroPadFeaturesDiagnosis()));
        m_rig->clock.advance(3s);
        // The counter is in seconds: three seconds on the clock give 3. Waiting for it makes sure
        // that the value saved below is the advanced one.
        QTRY_COMPARE(
            m_rig->uptime<Data::Tree::Int64ProcessData>(ParamClass::PadServiceMonitorUptimeIntervalElapsed)->content(),
            std::optional(3LL));
        // The highest id is the row written last, so the query reads what the write-back has just
        // stored and not an earlier row.
        const QString uptime
            = QStringLiteral("SELECT hydropad_service_intervals_uptime FROM hydropad_service_intervals "
                             "ORDER BY hydropad_service_intervals_id DESC LIMIT 1");
        core.writeBackPadServiceIntervals();
        QCOMPARE(m_rig->log.value(uptime), QVariant(3));
    }
};

QTEST_GUILESS_MAIN(TestPadDiagnosis)
#include "tst_paddiagnosis.moc"
