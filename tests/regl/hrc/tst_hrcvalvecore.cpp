/*
 * Checks how a coil's valve limits a raw position, picks its control strategy and announces
 * changed settings. Each test builds its own HrcRig, with schema changes where a value must be
 * missing or carry another unit, then reaches the valve through valve() and writes parameters
 * through the rig. Limiting is checked by calling limitValvePos() directly, strategy changes by
 * the object's class and the order of captured log lines, and announcements by counting signals.
 * cleanup() destroys the rig, and with it the valves, before the next case.
 */
#include "data/enum/HrcControlMode.h"
#include "data/tree/UnitType.h"
#include "regl/hrc/HrcControlContinuous.h"
#include "regl/hrc/HrcControlStep.h"
#include "regl/hrc/HrcValveCore.h"
#include "support/LogCapture.h"
#include "util/OptionalConversions.h"

#include "HrcRig.h"

#include <QLoggingCategory>
#include <QSignalSpy>

using Data::Enum::HrcControlMode;
using Data::Tree::Float64Param;
using Data::Tree::ParamClass;
using Regl::HrcValveCore;

namespace {

using Position = std::optional<double>;

} // namespace

// The heat-recovery valve of the coils' operation cores, built by the real flow control.
class TestHrcValveCore : public QObject
{
    Q_OBJECT

    std::unique_ptr<HrcRig> m_rig;

    // The reference points into the rig and is valid only until m_rig is replaced or reset.
    HrcValveCore &valve(int coil = 0) const { return m_rig->core(coil).valve(); }
    std::shared_ptr<Float64Param> limit(ParamClass::Id id) const { return m_rig->operation<Float64Param>(id); }
    // The control strategies' creation and removal lines.
    static QStringList controlTexts(const TestSupport::LogCapture &capture)
    {
        QStringList texts;
        for (const auto &message : capture.messages(QtDebugMsg, QStringLiteral("tavo.regl.Hrc"))) {
            // Keeps just the strategy lines of this category, in the order they were logged, since
            // the rebuild test compares that order as well as the texts.
            if (message.text.contains(QLatin1String(" control ")))
                texts << message.text;
        }
        return texts;
    }

private slots:
    void cleanup() { m_rig.reset(); }

    // A closed valve stays closed, an opening is at least the minimum (exactly it during the
    // start-up time), nothing exceeds the maximum; a missing limit as the table shows.
    void limits_data()
    {
        QTest::addColumn<Position>("minPos");
        QTest::addColumn<Position>("maxPos");
        QTest::addColumn<bool>("startup");
        QTest::addColumn<Position>("raw");
        QTest::addColumn<Position>("expected");
        const Position none;
        QTest::newRow("0") << Position(20) << Position(80) << false << Position(0) << Position(0);
        QTest::newRow("10") << Position(20) << Position(80) << false << Position(10) << Position(20);
        QTest::newRow("50") << Position(20) << Position(80) << false << Position(50) << Position(50);
        QTest::newRow("90") << Position(20) << Position(80) << false << Position(90) << Position(80);
        QTest::newRow("100") << Position(20) << Position(80) << false << Position(100) << Position(80);
        QTest::newRow("no raw position") << Position(20) << Position(80) << false << none << none;
        QTest::newRow("start-up 0") << Position(20) << Position(80) << true << Position(0) << Position(0);
        QTest::newRow("start-up 10") << Position(20) << Position(80) << true << Position(10) << Position(20);
        QTest::newRow("start-up 90") << Position(20) << Position(80) << true << Position(90) << Position(20);
        QTest::newRow("no minimum") << none << Position(80) << false << Position(10) << Position(10);
        // Start-up holds an open valve at the minimum, so without one there is no position to
        // give; outside start-up the same 10 passes unchanged.
        QTest::newRow("no minimum, start-up") << none << Position(80) << true << Position(10) << none;
        // Without a maximum even a closed valve yields no position, unlike the missing minimum
        // above.
        QTest::newRow("no maximum, 0") << Position(20) << none << false << Position(0) << none;
        QTest::newRow("no maximum, 50") << Position(20) << none << false << Position(50) << none;
        // The maximum has the last word: the minimum alone would lift 50 to 60, yet the result is
        // 30.
        QTest::newRow("maximum below minimum") << Position(60) << Position(30) << false << Position(50) << Position(30);
    }
    void limits()
    {
        QFETCH(Position, minPos);
        QFETCH(Position, maxPos);
        QFETCH(bool, startup);
        QFETCH(Position, raw);
        QFETCH(Position, expected);
        QStringList schema;
        for (const auto &[id, value] : { std::pair { ParamClass::HrcOperationHrcValveMinPos, minPos },
                 std::pair { ParamClass::HrcOperationHrcValveMaxPos, maxPos } }) {
            // A missing limit has to be arranged in the schema before the rig is built; its write
            // further down is then skipped.
            if (!value)
                schema << HrcRig::withoutDefault(id);
        }
        m_rig = std::make_unique<HrcRig>(1, schema);
        if (minPos)
            HrcRig::set(limit(ParamClass::HrcOperationHrcValveMinPos), *minPos);
        if (maxPos)
            HrcRig::set(limit(ParamClass::HrcOperationHrcValveMaxPos), *maxPos);
        // The valve takes the start-up state from the system's data point, so the test sets the
        // flag directly instead of running a start-up.
        m_rig->system<Data::Tree::BoolProcessData>(ParamClass::HrcSystemStartupTimeActive)->setContent(startup);
        QCOMPARE(valve().limitValvePos(raw), expected);
    }

    // A limit in another unit than percent counts as none.
    void limitNotInPercent()
    {
        m_rig = std::make_unique<HrcRig>(1,
            QStringList { HrcRig::inUnit(ParamClass::HrcOperationHrcValveMaxPos, Data::Tree::UnitType::Factor) });
        // 50 gives no position at all, the same result as a missing maximum.
        QCOMPARE(valve().limitValvePos(50.0), std::nullopt);
    }

    // One mode for the unit: a change rebuilds every coil's strategy, the old one gone before the
    // new one comes; writing the same mode again rebuilds nothing.
    void controlModeRebuildsEveryCoil()
    {
        // The strategies log while the rig is being built, so both the debug rule and the capture
        // must be in place before it.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.regl.Hrc.debug=true"));
        TestSupport::LogCapture capture;
        m_rig = std::make_unique<HrcRig>(5);
        QCOMPARE(m_rig->controlMode()->content(), std::optional<int>(HrcControlMode::HrcStepControl));
        QCOMPARE(controlTexts(capture),
            QStringList(QVector<QString>(5, QStringLiteral("HRC step control created.")).toList()));

        // Drops the five creation lines so that the next comparison sees only what the mode change
        // logs.
        capture.clear();
        HrcRig::set(m_rig->controlMode(), int(HrcControlMode::HrcContinuousControl));
        QStringList expected;
        // Removal and creation alternate coil by coil: five pairs, ten lines, not five removals
        // followed by five creations.
        for (int coil = 0; coil < 5; ++coil) {
            expected << QStringLiteral("HRC step control removed.")
                     << QStringLiteral("HRC continuous control created.");
            QVERIFY(qobject_cast<Regl::HrcControlContinuous *>(valve(coil).controlStrategy()));
        }
        QCOMPARE(controlTexts(capture), expected);

        capture.clear();
        HrcRig::set(m_rig->controlMode(), int(HrcControlMode::HrcContinuousControl));
        QCOMPARE(controlTexts(capture), QStringList());
        // Filter rules apply to the whole process, so the debug rule is taken back for the tests
        // that follow.
        QLoggingCategory::setFilterRules(QString());
    }

    // A control mode without a value is step control.
    void controlModeWithoutValue()
    {
        m_rig = std::make_unique<HrcRig>(1,
            QStringList { HrcRig::withoutDefault(ParamClass::HrcControlMode, "param_enum_classes") });
        // The parameter itself stays empty; step control is the valve's fallback and is not
        // written back as a mode.
        QCOMPARE(m_rig->controlMode()->content(), std::nullopt);
        QVERIFY(qobject_cast<Regl::HrcControlStep *>(valve().controlStrategy()));
    }

    // Each change of a limit or of the temperature window is announced once.
    void configChangesAnnounced_data()
    {
        // 0 takes the parameter from the operation node through limit(), 1 from the valve node.
        QTest::addColumn<int>("node");
        QTest::addColumn<int>("id");
        QTest::newRow("minimum position") << 0 << int(ParamClass::HrcOperationHrcValveMinPos);
        QTest::newRow("maximum position") << 0 << int(ParamClass::HrcOperationHrcValveMaxPos);
        QTest::newRow("temperature minimum") << 1 << int(ParamClass::HrcValveTempMin);
        QTest::newRow("temperature maximum") << 1 << int(ParamClass::HrcValveTempMax);
    }
    void configChangesAnnounced()
    {
        QFETCH(int, node);
        QFETCH(int, id);
        m_rig = std::make_unique<HrcRig>();
        const auto param = node == 0 ? limit(ParamClass::Id(id)) : m_rig->valve<Float64Param>(ParamClass::Id(id));
        // The spy is attached after the rig is built, so signals sent during construction are not
        // counted.
        QSignalSpy announced(&valve(), &Regl::ValveCore::valveConfigChanged);
        // 33 differs from every default.
        HrcRig::set(param, 33.0);
        QCOMPARE(announced.count(), 1);
        // Writing the value already held is no change, so the count stays at 1.
        HrcRig::set(param, 33.0);
        QCOMPARE(announced.count(), 1);
    }
};

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestHrcValveCore)
#include "tst_hrcvalvecore.moc"
