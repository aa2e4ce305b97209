/*
 * Runs the LCMM balancer inside a real fan group core and checks how it spreads a group value over
 * few or many fans. buildGroup() fills the parameters, the minimum and the operating hours before
 * it makes the core, and the tests then hand values to the core and compare each fan's control
 * value. The running fans share the value of all: with N fans of which k run, each gets value * N
 * / k. The next fan starts when its share would reach minimum * hysteresis, and one stops when the
 * share falls below the minimum. Which fan is taken depends on the column mode, the position and,
 * with cycling, the hours.
 */
#include "FanGroupFixture.h"
#include "data/enum/FanDriveType.h"
#include "data/enum/FanRotationDirection.h"
#include "data/enum/LcmmFanColumnMode.h"
#include "data/tree/UnitType.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/Int64ProcessData.h"
#include "regl/fangroup/EcFanGroupState.h"
#include "regl/fangroup/LcmmEcFanBalancer.h"
#include "support/LogCapture.h"
#include "util/Disconnector.h"

#include <QLoggingCategory>
#include <QTest>

#include <memory>

using Data::Enum::FanRotationDirection;
using Data::Enum::LcmmFanColumnMode;
using Data::Tree::ParamClass;
using Regl::FanGroupCore;
namespace Paths = Data::Tree::Paths;

namespace {

// The group's fans in one row, or in rows of equal columns; hours per fan, QVariant() for none.
struct LcmmGroup
{
    // The defaults put the start thresholds for one to four running fans at 20 * 1.2 * k / 4 = 6,
    // 12, 18 and 24, and the stop thresholds at 20 * k / 4 = 5, 10, 15 and 20. Changing a default
    // shifts the expected values of each test that builds its group from it.
    quint32 rows = 1;
    quint32 columns = 4;
    int mode = LcmmFanColumnMode::Independent;
    bool cycling = false;
    double minimum = 20.0;
    double hyst = 1.2;
    QVariantList hours;
};

} // namespace

// The LCMM balancer of fan group 0, under a real group core with EC fans and LcmmOn set.
class TestLcmmBalancer : public QObject, public FanGroupFixture
{
    Q_OBJECT

    std::unique_ptr<FanGroupCore> m_core;

    // The result tells whether the parameter could be set and is meant to be checked by the
    // caller, since a parameter left at its old value would make the numbers compared later
    // meaningless.
    template<typename T, typename V>
    bool setLcmmParam(ParamClass::Id id, const V &content) const
    {
        return setParam<T>(Paths::motorManagementFeaturesLcmmForFanGroup(0), id, content);
    }
    std::shared_ptr<Data::Tree::Int64ProcessData> effectiveStep() const
    {
        return point<Data::Tree::Int64ProcessData>(Paths::motorManagementFeaturesLcmmForFanGroup(0),
            ParamClass::LcmmEffectiveFanStep);
    }
    // The group's minimum comes from the test: the EC state writes it only when a fan's changes.
    bool buildGroup(const LcmmGroup &group)
    {
        // Drive type and parameters come before makeCore(), so that the core finds EC fans and
        // LcmmOn when it chooses its state and balancer.
        setDriveType(Data::Enum::FanDriveType::EcFan);
        this->group(ParamClass::CurPolicyEcFanCvMin)->setContent(group.minimum);
        // Fans beyond the list keep the hours they were loaded with; an invalid entry empties the
        // point, which stands for unknown hours.
        for (int n = 0; n < group.hours.size(); ++n) {
            point<Data::Tree::Int64ProcessData>(Paths::envActuatorsEcFan(n), ParamClass::EcFanOperatingTime)
                ->setContent(group.hours[n].isValid() ? std::optional(group.hours[n].toLongLong()) : std::nullopt);
        }
        FanGroupCore::FanRows rows;
        for (quint32 row = 0; row < group.rows; ++row)
            rows.insert(row);
        // The chain ends at the first parameter that cannot be set. The core is still made
        // afterwards, and the failure comes out through the return value.
        const bool set = setLcmmParam<Data::Tree::BoolParam>(ParamClass::LcmmOn, true)
            && setLcmmParam<Data::Tree::Float64Param>(ParamClass::LcmmHyst, group.hyst)
            && setLcmmParam<Data::Tree::BoolParam>(ParamClass::LcmmFanCyclingOn, group.cycling)
            && setLcmmParam<Data::Tree::EnumParam>(ParamClass::LcmmFanColumnMode, group.mode);
        m_core = makeCore(rows, group.rows, group.columns);
        // m_core is tested before lcmm(), which dereferences it. The result is false as well when
        // the core has picked some other balancer.
        return set && m_core && lcmm();
    }
    // Null when the group is in another state or another balancer is at work. The state owns the
    // object and can replace it when a parameter changes, so ask again instead of keeping the
    // pointer.
    Regl::LcmmEcFanBalancer *lcmm() const
    {
        const auto *state = dynamic_cast<Regl::EcFanGroupState *>(m_core->state());
        return state ? dynamic_cast<Regl::LcmmEcFanBalancer *>(state->balancer()) : nullptr;
    }
    void compareFanCvs(const QVariantList &expected) const
    {
        for (int n = 0; n < expected.size(); ++n) {
            const auto actual = fanCv(n)->content();
            // Both sides are raised by 1 because qFuzzyCompare() compares relatively and is of no
            // use around 0, which is the expected value of each stopped fan. An empty point fails
            // too: a stopped fan has to hold 0, not nothing.
            QVERIFY2(actual && qFuzzyCompare(1.0 + *actual, 1.0 + expected[n].toDouble()),
                qPrintable(QStringLiteral("fan %1: %2, expected %3")
                               .arg(n)
                               .arg(actual ? QString::number(*actual) : QStringLiteral("none"))
                               .arg(expected[n].toDouble())));
        }
    }

private slots:
    void cleanup()
    {
        // The core goes before the tree, whose nodes and data points its objects work on.
        m_core.reset();
        tree.reset();
    }

    // Group values handed to the core one after another, and every fan's FanCv after each.
    void scenario_data()
    {
        QTest::addColumn<quint32>("rows");
        QTest::addColumn<quint32>("columns");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("cycling");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<QVariantList>("hours");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QVariantList>("expected");
        // The step is the number of fans that start or stop together, as the balancer publishes
        // it.
        QTest::addColumn<qint64>("step");

        // An int variable rather than the bare enumerator, because QTest wants each value in the
        // exact type of its column. The suffixes in 1u and 1LL and the int() casts in the rows
        // have the same purpose.
        const int independent = LcmmFanColumnMode::Independent;
        const QVariantList noHours;
        // Column 0 holds fans 0 and 2, column 1 fans 1 and 3.
        const QVariantList columnHours { 10, 20, 500, 30 };
        // At 10 a single fan takes 10 * 4 = 40. A second one would leave 11.9 * 4 / 2 = 23.8 each,
        // short of 20 * 1.2 = 24, so it waits; at 12 the share is exactly 24 and it starts.
        QTest::newRow("one fan starts, the second at twice the share")
            << 1u << 4u << independent << false << 20.0 << noHours << QVariantList { 10.0, 11.9, 12.0 }
            << QVariantList { QVariantList { 40.0, 0.0, 0.0, 0.0 }, QVariantList { 47.6, 0.0, 0.0, 0.0 },
                   QVariantList { 24.0, 24.0, 0.0, 0.0 } }
            << 1LL;
        // One fan alone would get 4 * 4 = 16, which is below the minimum of 20.
        QTest::newRow("below the minimum the last fan stops")
            << 1u << 4u << independent << false << 20.0 << noHours << QVariantList { 10.0, 4.0 }
            << QVariantList { QVariantList { 40.0, 0.0, 0.0, 0.0 }, QVariantList { 0.0, 0.0, 0.0, 0.0 } } << 1LL;
        // A single call takes the group from no fan to four and from four to none, so the balancer
        // repeats its step until the value fits.
        QTest::newRow("0 stops every fan")
            << 1u << 4u << independent << false << 20.0 << noHours << QVariantList { 100.0, 0.0 }
            << QVariantList { QVariantList { 100.0, 100.0, 100.0, 100.0 }, QVariantList { 0.0, 0.0, 0.0, 0.0 } } << 1LL;
        // 20 is still enough for four fans, as a share equal to the minimum does not stop any. At
        // 19.9 the last position stops and the other three take 19.9 * 4 / 3, about 26.5.
        QTest::newRow("all running down to the minimum, the last position stops below")
            << 1u << 4u << independent << false << 20.0 << noHours << QVariantList { 100.0, 20.0, 19.9 }
            << QVariantList { QVariantList { 100.0, 100.0, 100.0, 100.0 }, QVariantList { 20.0, 20.0, 20.0, 20.0 },
                   QVariantList { 19.9 * 4 / 3, 19.9 * 4 / 3, 19.9 * 4 / 3, 0.0 } }
            << 1LL;
        // 90 * 1.2 = 108 could not be reached by any share up to 100, and the fourth fan would
        // never start without the limit.
        QTest::newRow("a start threshold above 100 is 100")
            << 1u << 4u << independent << false << 90.0 << noHours << QVariantList { 100.0 }
            << QVariantList { QVariantList { 100.0, 100.0, 100.0, 100.0 } } << 1LL;
        // With two rows the step is 2, so fans 0 and 2 of column 0 start together. They need 24
        // each, which takes 12; at 11.9 they would get 23.8 and nothing runs.
        QTest::newRow("ZeroColumnDifference starts a whole column")
            << 2u << 2u << int(LcmmFanColumnMode::ZeroColumnDifference) << false << 20.0 << noHours
            << QVariantList { 11.9, 12.0 }
            << QVariantList { QVariantList { 0.0, 0.0, 0.0, 0.0 }, QVariantList { 24.0, 0.0, 24.0, 0.0 } } << 2LL;
        // Fan 0 has the fewest hours and starts first. Fan 2 follows in spite of its 500 hours,
        // because column 0 is then partial. At 19.9 fan 2 stops as the one with the most hours. At
        // 14.9, below 20 * 3 / 4 = 15, fan 0 goes next although fan 3 has run longer, as column 0
        // is partial again; fans 1 and 3 are left with 14.9 * 4 / 2 = 29.8.
        QTest::newRow("OneColumnDifference completes and empties the partial column first")
            << 2u << 2u << int(LcmmFanColumnMode::OneColumnDifference) << true << 20.0 << columnHours
            << QVariantList { 6.0, 12.0, 100.0, 19.9, 14.9 }
            << QVariantList { QVariantList { 24.0, 0.0, 0.0, 0.0 }, QVariantList { 24.0, 0.0, 24.0, 0.0 },
                   QVariantList { 100.0, 100.0, 100.0, 100.0 },
                   QVariantList { 19.9 * 4 / 3, 19.9 * 4 / 3, 0.0, 19.9 * 4 / 3 },
                   QVariantList { 0.0, 29.8, 0.0, 29.8 } }
            << 1LL;
        // The same hours as in the row above, but at 12 fan 1 with 20 hours joins fan 0, since a
        // partial column has no weight in this mode.
        QTest::newRow("Independent takes the fewest hours anywhere")
            << 2u << 2u << independent << true << 20.0 << columnHours << QVariantList { 6.0, 12.0 }
            << QVariantList { QVariantList { 24.0, 0.0, 0.0, 0.0 }, QVariantList { 24.0, 24.0, 0.0, 0.0 } } << 1LL;
        // Fan 2 with 50 hours starts alone and takes 9 * 3 = 27. At 19.9 fan 1, whose hours are
        // unknown, stops before fan 0 with its 100, and the other two get 19.9 * 3 / 2 = 29.85.
        QTest::newRow("cycling starts the fewest known hours and stops unknown hours first")
            << 1u << 3u << independent << true << 20.0 << QVariantList { 100, QVariant(), 50 }
            << QVariantList { 9.0, 100.0, 19.9 }
            << QVariantList { QVariantList { 0.0, 0.0, 27.0 }, QVariantList { 100.0, 100.0, 100.0 },
                   QVariantList { 29.85, 0.0, 29.85 } }
            << 1LL;
    }

    void scenario()
    {
        QFETCH(quint32, rows);
        QFETCH(quint32, columns);
        QFETCH(int, mode);
        QFETCH(bool, cycling);
        QFETCH(double, minimum);
        QFETCH(QVariantList, hours);
        QFETCH(QVariantList, values);
        QFETCH(QVariantList, expected);
        QFETCH(qint64, step);

        QVERIFY(loadTree());
        LcmmGroup group;
        group.rows = rows;
        group.columns = columns;
        group.mode = mode;
        group.cycling = cycling;
        group.minimum = minimum;
        group.hours = hours;
        QVERIFY(buildGroup(group));
        QCOMPARE(effectiveStep()->content(), std::optional<long long>(step));
        // The values build on each other: which fans run after one value decides what the next one
        // starts or stops, so their order in a row must stay.
        for (int k = 0; k < values.size(); ++k) {
            m_core->setFanCv(values[k].toDouble());
            compareFanCvs(expected[k].toList());
        }
    }

    // Any parameter or the group's minimum changing while fans run: every fan stops at 0 % and
    // Forward, then the current value is balanced afresh.
    void restart_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QVariantList>("expected");
        QTest::addColumn<qint64>("step");

        // With hysteresis 2 the thresholds are 20 * 2 * k / 4 = 10, 20, 30 and 40. The value 30
        // starts three fans with 30 * 4 / 3 = 40 each. Without a fresh start all four would go on
        // at 30, well above the minimum.
        QTest::newRow("LcmmHyst") << "hyst" << QVariantList { 40.0, 40.0, 40.0, 0.0 } << 1LL;
        // A minimum of 40 gives thresholds of 48 * k / 4 = 12, 24 and 36, so 30 is enough for two
        // fans at 60.
        QTest::newRow("group minimum") << "minimum" << QVariantList { 60.0, 60.0, 0.0, 0.0 } << 1LL;
        // In pairs the thresholds are 12 and 24, both below 30, so all four fans run again.
        QTest::newRow("step factor") << "stepFactor" << QVariantList { 30.0, 30.0, 30.0, 30.0 } << 2LL;
    }

    void restart()
    {
        QFETCH(QString, change);
        QFETCH(QVariantList, expected);
        QFETCH(qint64, step);

        QVERIFY(loadTree());
        QVERIFY(buildGroup({}));
        m_core->setFanCv(30.0);
        // Backward is set so that the Forward expected at the end can only come from the restart.
        m_core->setInverse(FanRotationDirection::Backward);
        compareFanCvs({ 30.0, 30.0, 30.0, 30.0 });
        QList<std::optional<double>> seen;
        // recording is declared after seen and is therefore destroyed before the list its lambda
        // writes into.
        const Util::Disconnector recording(connect(fanCv(0).get(), &Data::Tree::Float64ProcessData::contentChanged,
            this, [&](const std::optional<double> &content) { seen << content; }));
        if (change == "hyst")
            QVERIFY(setLcmmParam<Data::Tree::Float64Param>(ParamClass::LcmmHyst, 2.0));
        else if (change == "minimum")
            group(ParamClass::CurPolicyEcFanCvMin)->setContent(40.0);
        else
            QVERIFY(setLcmmParam<Data::Tree::Int64Param>(ParamClass::LcmmFanStepFactor, 2LL));
        // The first change seen must be the stop at 0; the end values alone would not show it.
        // value(0) yields an empty optional if nothing was recorded, so the comparison fails
        // instead of reading past the end.
        QCOMPARE(seen.value(0), std::optional(0.0));
        compareFanCvs(expected);
        // The direction is checked on all four fans, those that stay stopped included.
        for (int n = 0; n < 4; ++n)
            QCOMPARE(fanDirection(n)->content(), std::optional<int>(FanRotationDirection::Forward));
        QCOMPARE(effectiveStep()->content(), std::optional<long long>(step));
    }

    // Switching LCMM off takes its published step with it.
    void destruction()
    {
        QVERIFY(loadTree());
        QVERIFY(buildGroup({}));
        QCOMPARE(effectiveStep()->content(), std::optional(1LL));
        QVERIFY(setLcmmParam<Data::Tree::BoolParam>(ParamClass::LcmmOn, false));
        QVERIFY(!lcmm());
        // The point is emptied, not left at 1, so a reader can tell that no LCMM balancer is at
        // work.
        QCOMPARE(effectiveStep()->content(), std::nullopt);
    }

    // A group without fans balances without a fault and writes nothing but its debug lines.
    void noFans()
    {
        QVERIFY(loadTree());
        // Switched on before the group is built, so that anything logged during construction is
        // captured too.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.regl.Lcmm.debug=true"));
        TestSupport::LogCapture log;
        LcmmGroup group;
        // No row is put into the core's set of rows, and the balancer is given a row count of 0.
        group.rows = 0;
        QVERIFY(buildGroup(group));
        lcmm()->balance(10.0);
        QLoggingCategory::setFilterRules(QString());
        // With no fan to divide by, all three thresholds are 0, and the empty interval must not
        // make the balancer search for a fan to start or stop.
        QVERIFY(
            log.contains(QStringLiteral("Threshold interval: [Quantity(0 dimensionless), Quantity(0 dimensionless)) "
                                        "with minFanCv Quantity(0 dimensionless)")));
        QCOMPARE(log.messages(QtWarningMsg).size(), 0);
        // The row count of 0 that was passed in is kept as 1.
        QCOMPARE(lcmm()->fanRowCount(), 1);
    }

    // Starting and stopping name the fan's position, after the partial column.
    void debugLines()
    {
        QVERIFY(loadTree());
        LcmmGroup group;
        group.rows = 2;
        group.columns = 2;
        group.mode = LcmmFanColumnMode::OneColumnDifference;
        QVERIFY(buildGroup(group));
        // Logging starts only after the group is built, so the lines below come from the two
        // values alone.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.regl.Lcmm.debug=true"));
        TestSupport::LogCapture log;
        // 12 reaches the first two start thresholds, 6 and 12, so two fans start in one call. 5 is
        // below the stop threshold of 10 for two fans but gives one fan 5 * 4 = 20, so only one
        // stops.
        m_core->setFanCv(12.0);
        m_core->setFanCv(5.0);
        QLoggingCategory::setFilterRules(QString());
        QStringList lines;
        for (const auto &message : log.messages(QtDebugMsg, QStringLiteral("tavo.regl.Lcmm"))) {
            // The threshold lines are left out here so that the sequence of steps can be compared
            // as a whole; one of them is checked separately below.
            if (!message.text.startsWith(QLatin1String("Threshold")))
                lines << message.text;
        }
        // After the first start column 0 is partial, which sends the second start to row 1 of the
        // same column. With both rows running no column is partial, and the last position stops.
        QCOMPARE(lines,
            QStringList({ "basic step: partial column is std::nullopt", "start fan at FanPosition(row: 0, column: 0)",
                "basic step: partial column is std::optional(0)", "start fan at FanPosition(row: 1, column: 0)",
                "basic step: partial column is std::nullopt", "stop fan at FanPosition(row: 1, column: 0)" }));
        // The interval for two running fans: a stop below 20 * 2 / 4 = 10 and a start from 24 * 3
        // / 4 = 18. The minimum for a single fan is 20 / 4 = 5.
        QVERIFY(
            log.contains(QStringLiteral("Threshold interval: [Quantity(10 dimensionless), Quantity(18 dimensionless)) "
                                        "with minFanCv Quantity(5 dimensionless)")));
    }

    // A step factor of 0 or in another unit counts as 1, as does a row count of 0.
    void stepOfOne_data()
    {
        QTest::addColumn<QString>("fault");

        QTest::newRow("step factor 0") << "zero";
        QTest::newRow("step factor in percent") << "unit";
        QTest::newRow("row count 0") << "rows";
    }

    void stepOfOne()
    {
        QFETCH(QString, fault);

        QVERIFY(loadTree([&](const TestSupport::DataTreeFixture &fixture) {
            // The lower limit is widened to 0 so that the parameter can take the faulty factor at
            // all.
            QVERIFY(fixture.setInt64Limits(ParamClass::LcmmFanStepFactor, 0, 24));
            if (fault == "unit")
                QVERIFY(fixture.exec(TestSupport::DataTreeFixture::unitScript(ParamClass::LcmmFanStepFactor,
                    "param_int64_classes", Data::Tree::UnitType::Percent)));
        }));
        LcmmGroup group;
        // In this mode the row count goes into the step, which is what lets a row count of 0
        // matter.
        group.mode = LcmmFanColumnMode::ZeroColumnDifference;
        QVERIFY(buildGroup(group));
        // A factor of 3 that was honoured would need 24 * 3 / 4 = 18 to start its three fans, and
        // the value 10 below would start none. One fan at 40 therefore proves a step of 1.
        QVERIFY(setLcmmParam<Data::Tree::Int64Param>(ParamClass::LcmmFanStepFactor, fault == "zero" ? 0LL : 3LL));
        // Declared outside the branch because it is balanced further down. It goes at the end of
        // the function, before cleanup() releases the core whose state it points to.
        std::unique_ptr<Regl::LcmmEcFanBalancer> rowless;
        if (fault == "rows") {
            // Back to a factor of 1, which leaves the row count as the only fault.
            QVERIFY(setLcmmParam<Data::Tree::Int64Param>(ParamClass::LcmmFanStepFactor, 1LL));
            rowless = std::make_unique<Regl::LcmmEcFanBalancer>(
                tree->node(Paths::motorManagementFeaturesLcmmForFanGroup(0)),
                dynamic_cast<Regl::EcFanGroupState *>(m_core->state()), 0);
        }
        QCOMPARE(effectiveStep()->content(), std::optional(1LL));
        (rowless ? rowless.get() : lcmm())->balance(10.0);
        compareFanCvs({ 40.0, 0.0, 0.0, 0.0 });
    }

    // Data points the tree cannot make: the getter's warnings, and the balancer runs on its
    // fallbacks (hysteresis 1, step 1, Independent, no cycling).
    void missingDataPoints()
    {
        // The rows of the typed tables are deleted before those of param_classes that carry the
        // same ids.
        tree = std::make_unique<TestSupport::UnitTree>(
            QStringLiteral("DELETE FROM param_float64_classes WHERE param_classes_id = 193;\n"
                           "DELETE FROM param_bool_classes WHERE param_classes_id = 194;\n"
                           "DELETE FROM param_int64_classes WHERE param_classes_id IN (196, 345);\n"
                           "DELETE FROM param_enum_classes WHERE param_classes_id = 197;\n"
                           "DELETE FROM param_classes WHERE param_classes_id IN (193, 194, 196, 345, 197);\n"));
        QVERIFY(tree->isValid());
        // buildGroup() cannot be used here: it sets parameters that this tree no longer has and
        // would report failure.
        setDriveType(Data::Enum::FanDriveType::EcFan);
        group(ParamClass::CurPolicyEcFanCvMin)->setContent(20.0);
        QVERIFY(setLcmmParam<Data::Tree::BoolParam>(ParamClass::LcmmOn, true));
        // Capturing starts before makeCore(), as the warnings arise while the balancer fetches its
        // data points.
        TestSupport::LogCapture log;
        m_core = makeCore({ 0 }, 1, 4);
        QVERIFY(lcmm());
        for (const char *name :
            { "LcmmHyst", "LcmmFanCyclingOn", "LcmmFanStepFactor", "LcmmFanColumnMode", "LcmmEffectiveFanStep" })
            QVERIFY2(
                log.contains(
                    QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::%1").arg(QLatin1String(name))),
                name);
        // With hysteresis 1 the start thresholds are 20 * k / 4 = 5, 10 and so on, so 5 already
        // starts one fan and 10 the second, each at 20. With 1.2 it would take 6 and 12.
        m_core->setFanCv(5.0);
        compareFanCvs({ 20.0, 0.0, 0.0, 0.0 });
        m_core->setFanCv(10.0);
        compareFanCvs({ 20.0, 20.0, 0.0, 0.0 });
    }

    // The whole chain: the fans' own minima make the group's, which LCMM reads.
    void throughTheGroupCore()
    {
        QVERIFY(loadTree());
        setDriveType(Data::Enum::FanDriveType::EcFan);
        QVERIFY(setLcmmParam<Data::Tree::BoolParam>(ParamClass::LcmmOn, true));
        QVERIFY(setLcmmParam<Data::Tree::Float64Param>(ParamClass::LcmmHyst, 1.2));
        m_core = makeCore({ 0 }, 1, 4);
        // Set after the core exists, because the group's minimum is written in response to a
        // change of a fan's.
        for (int n = 0; n < 4; ++n)
            fan(n, ParamClass::CurPolicyEcFanCvMin)->setContent(20.0);
        QCOMPARE(group(ParamClass::CurPolicyEcFanCvMin)->content(), std::optional(20.0));
        m_core->setFanCv(10.0);
        QCOMPARE(lcmmActive()->content(), std::optional(true));
        compareFanCvs({ 40.0, 0.0, 0.0, 0.0 });
    }
};

// Supplies main() without a GUI application; the moc output for the class above is compiled in by
// the include that follows.
QTEST_GUILESS_MAIN(TestLcmmBalancer)

#include "tst_lcmmbalancer.moc"
