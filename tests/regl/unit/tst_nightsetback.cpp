#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/TimeParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "regl/unit/NightSetbackCore.h"
#include "support/FixedTimeOfDay.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::DataPointError;
using Data::Tree::ParamClass;
using Data::Tree::TimeParam;
using Regl::NightSetbackCore;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

QTime at(const char *text)
{
    return QTime::fromString(QLatin1String(text), QStringLiteral("HH:mm:ss"));
}

// Faster than the 5 s window timer: what arrives within it came from a change, not from a tick.
constexpr int soonerThanATickMs = 1000;

} // namespace

class TestNightSetback : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::FixedTimeOfDay> m_time;
    std::unique_ptr<UnitTree> m_tree;
    std::unique_ptr<NightSetbackCore> m_core;

    void load(const QString &script = {})
    {
        m_tree = script.isEmpty() ? std::make_unique<UnitTree>() : std::make_unique<UnitTree>(script);
        QVERIFY(m_tree->isValid());
        m_tree->queryValue(QStringLiteral("PRAGMA synchronous = OFF"));
    }
    std::shared_ptr<Data::Tree::Node> nightSetback() const
    {
        return m_tree->node(Paths::motorManagementFeaturesNightSetback());
    }
    void setBool(ParamClass::Id id, bool value)
    {
        QCOMPARE(nightSetback()->dataPoint<BoolParam>(id)->setContent(value), DataPointError::None);
    }
    void setWindow(const QTime &start, const QTime &stop)
    {
        QCOMPARE(nightSetback()->dataPoint<TimeParam>(ParamClass::NightSetbackStartTime)->setContent(start),
            DataPointError::None);
        QCOMPARE(nightSetback()->dataPoint<TimeParam>(ParamClass::NightSetbackStopTime)->setContent(stop),
            DataPointError::None);
    }
    void setManualMode(bool active)
    {
        m_tree->point<BoolProcessData>(Paths::motorManagementFeaturesManualMode(), ParamClass::ManualModeActive)
            ->setContent(active);
    }
    void setContact(bool on)
    {
        const auto input = m_tree->node(Paths::envDevicesIocDigitalInput(1));
        QVERIFY(UnitTree::select(m_tree->node(Paths::motorManagementFeaturesNightSetbackStartNightSetback()),
            ParamClass::DigitalInputSrc, input));
        input->dataPoint<BoolProcessData>(ParamClass::DigitalSignalValue)->setContent(on);
    }
    std::optional<bool> published() const
    {
        return nightSetback()->dataPoint<BoolProcessData>(ParamClass::NightSetbackActive)->content();
    }
    void build()
    {
        m_core = std::make_unique<NightSetbackCore>(nightSetback());
        settle();
    }
    // Lets the chart take what was submitted to it.
    static void settle() { QTest::qWait(50); }

private slots:
    void init() { m_time = std::make_unique<TestSupport::FixedTimeOfDay>(at("12:00:00")); }

    void cleanup()
    {
        m_core.reset();
        m_tree.reset();
        m_time.reset();
    }

    // The start belongs to the window, the stop does not; equal times close it.
    void window_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("stop");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<bool>("inside");

        QTest::newRow("22-06 at 23:00") << at("22:00:00") << at("06:00:00") << at("23:00:00") << true;
        QTest::newRow("22-06 at 05:59:59") << at("22:00:00") << at("06:00:00") << at("05:59:59") << true;
        QTest::newRow("22-06 at 06:00:00") << at("22:00:00") << at("06:00:00") << at("06:00:00") << false;
        QTest::newRow("22-06 at 12:00") << at("22:00:00") << at("06:00:00") << at("12:00:00") << false;
        QTest::newRow("06-22 at 06:00:00") << at("06:00:00") << at("22:00:00") << at("06:00:00") << true;
        QTest::newRow("06-22 at 22:00:00") << at("06:00:00") << at("22:00:00") << at("22:00:00") << false;
        QTest::newRow("equal at their time") << at("08:00:00") << at("08:00:00") << at("08:00:00") << false;
        QTest::newRow("equal at another") << at("08:00:00") << at("08:00:00") << at("20:00:00") << false;
    }

    // Enabled at that time of day: the entry check decides at once, without the 5 s tick.
    void window()
    {
        QFETCH(QTime, start);
        QFETCH(QTime, stop);
        QFETCH(QTime, now);
        QFETCH(bool, inside);
        load();
        setWindow(start, stop);
        m_time->set(now);
        build();
        QCOMPARE(published(), std::optional(false));

        QSignalSpy changed(m_core.get(), &NightSetbackCore::nightSetbackActiveChanged);
        setBool(ParamClass::NightSetbackOn, true);
        settle();
        QCOMPARE(m_core->nightSetbackActive(), inside);
        QCOMPARE(changed.count(), inside ? 1 : 0);

        // The same time checked again by the timer's own entry point moves nothing.
        m_core->updateIntervalEvents();
        settle();
        QCOMPARE(m_core->nightSetbackActive(), inside);
        QCOMPARE(changed.count(), inside ? 1 : 0);
    }

    // Only the time of day moves: the core's own timer sees the window open and close. The window
    // is checked every 5 s, and a loaded machine may add as much again; the bound is the test's own,
    // so that a slower check fails it.
    void timerFollowsTheClock()
    {
        constexpr int withinTheInterval = 10000;
        load();
        setWindow(at("22:00:00"), at("06:00:00"));
        setBool(ParamClass::NightSetbackOn, true);
        build();
        QCOMPARE(published(), std::optional(false));

        m_time->set(at("22:00:00"));
        QTRY_COMPARE_WITH_TIMEOUT(published(), std::optional(true), withinTheInterval);
        m_time->set(at("06:00:00"));
        QTRY_COMPARE_WITH_TIMEOUT(published(), std::optional(false), withinTheInterval);
    }

    // A window time changed while the monitor is active moves its chart at once; the time of day
    // moving on is seen by the next check.
    void timeChanges()
    {
        load();
        setWindow(at("22:00:00"), at("06:00:00"));
        setBool(ParamClass::NightSetbackOn, true);
        build();
        QSignalSpy changed(m_core.get(), &NightSetbackCore::nightSetbackActiveChanged);
        QCOMPARE(published(), std::optional(false));

        QCOMPARE(nightSetback()->dataPoint<TimeParam>(ParamClass::NightSetbackStartTime)->setContent(at("11:00:00")),
            DataPointError::None);
        QTRY_COMPARE_WITH_TIMEOUT(published(), std::optional(true), soonerThanATickMs);
        QCOMPARE(changed.count(), 1);

        // Equal times close a window that the chart is in.
        QCOMPARE(nightSetback()->dataPoint<TimeParam>(ParamClass::NightSetbackStopTime)->setContent(at("11:00:00")),
            DataPointError::None);
        QTRY_COMPARE_WITH_TIMEOUT(published(), std::optional(false), soonerThanATickMs);
        QCOMPARE(changed.count(), 2);

        setWindow(at("11:00:00"), at("13:00:00"));
        QTRY_COMPARE_WITH_TIMEOUT(published(), std::optional(true), soonerThanATickMs);
        m_time->set(at("13:00:00"));
        m_core->updateIntervalEvents();
        QTRY_COMPARE_WITH_TIMEOUT(published(), std::optional(false), soonerThanATickMs);
        QCOMPARE(changed.count(), 4);

        // Switched off, the monitor leaves the window and ignores window changes.
        m_time->set(at("12:00:00"));
        m_core->updateIntervalEvents();
        QTRY_COMPARE(published(), std::optional(true));
        setBool(ParamClass::NightSetbackOn, false);
        QTRY_COMPARE(published(), std::optional(false));
        setWindow(at("10:00:00"), at("14:00:00"));
        settle();
        QCOMPARE(published(), std::optional(false));
        QCOMPARE(changed.count(), 6);
    }

    // Without the time window the contact alone decides, at any time of day.
    void contactAlone()
    {
        load();
        setWindow(at("22:00:00"), at("06:00:00"));
        m_time->set(at("23:00:00"));
        build();
        QCOMPARE(published(), std::optional(false));
        QSignalSpy changed(m_core.get(), &NightSetbackCore::nightSetbackActiveChanged);

        setContact(true);
        QCOMPARE(published(), std::optional(true));
        m_time->set(at("12:00:00"));
        m_core->updateIntervalEvents();
        settle();
        QCOMPARE(published(), std::optional(true));
        setContact(false);
        QCOMPARE(published(), std::optional(false));
        QCOMPARE(changed.count(), 2);
    }

    // Manual mode switches the limitation off unless it is allowed then; both changes count at
    // once.
    void manualMode_data()
    {
        QTest::addColumn<bool>("byWindow");
        QTest::newRow("inside the window") << true;
        QTest::newRow("by the contact") << false;
    }

    void manualMode()
    {
        QFETCH(bool, byWindow);
        load();
        setWindow(at("22:00:00"), at("06:00:00"));
        m_time->set(at("23:00:00"));
        setBool(ParamClass::NightSetbackOn, byWindow);
        setManualMode(true);
        build();
        setContact(!byWindow);
        QCOMPARE(published(), std::optional(false));

        setBool(ParamClass::NightSetbackDuringManualMode, true);
        QCOMPARE(published(), std::optional(true));
        setBool(ParamClass::NightSetbackDuringManualMode, false);
        QCOMPARE(published(), std::optional(false));
        setManualMode(false);
        QCOMPARE(published(), std::optional(true));
    }

    // Empty settings: the window switch is off, manual mode wins, an empty window time closes
    // the window.
    void emptySettings()
    {
        const QString noDefault = QStringLiteral(
            "UPDATE param_bool_classes SET param_bool_classes_default = NULL WHERE param_classes_id IN (%1, %2);\n"
            "UPDATE param_time_classes SET param_time_classes_default = NULL WHERE param_classes_id = %3;\n");
        load(noDefault.arg(int(ParamClass::NightSetbackOn))
                 .arg(int(ParamClass::NightSetbackDuringManualMode))
                 .arg(int(ParamClass::NightSetbackStartTime)));
        QCOMPARE(nightSetback()->dataPoint<BoolParam>(ParamClass::NightSetbackOn)->content(), std::nullopt);
        QCOMPARE(nightSetback()->dataPoint<TimeParam>(ParamClass::NightSetbackStartTime)->content(), std::nullopt);
        m_time->set(at("23:00:00"));
        setManualMode(true);
        build();
        setContact(true);
        QCOMPARE(published(), std::optional(false));
        setManualMode(false);
        QCOMPARE(published(), std::optional(true));
        setContact(false);

        // Enabled, the window without a start stays closed.
        setBool(ParamClass::NightSetbackOn, true);
        settle();
        m_core->updateIntervalEvents();
        settle();
        QCOMPARE(published(), std::optional(false));
    }

    void destruction()
    {
        load();
        build();
        setContact(true);
        QCOMPARE(m_core->nightSetbackActive(), true);
        m_core.reset();
        QCOMPARE(published(), std::optional<bool>());
    }
};

QTEST_GUILESS_MAIN(TestNightSetback)
#include "tst_nightsetback.moc"
