/*
 * Checks SubcoolerCore through a unit's data tree: the tests write its inputs to tree points,
 * build the core on the subcooler node and read the active flag and the analog signal back from
 * the tree. A served fan row counts while its fan group runs, and the control value in percent
 * becomes a factor from 0 to 1. Apart from setFanRowGroups(), the core is driven and observed
 * through data points alone. load() has to come first, since the helpers reach through m_tree;
 * build() may come before or after the inputs are set, and both orders are tested.
 */
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/unit/SubcoolerCore.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QTest>

#include <memory>
#include <optional>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::DataPointError;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Regl::SubcoolerCore;
using TestSupport::DataTreeFixture;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

using Signal = std::optional<double>;
const Signal noSignal;
// The value that a test leaves as the schema gives it.
const QVariant asGiven;

// Rows that use this script also leave the value at asGiven. setPercent() then writes nothing and
// the cleared default stands, so the core meets a parameter with no value at all.
QString noDefault(ParamClass::Id id)
{
    return QStringLiteral("UPDATE param_float64_classes SET param_float64_classes_default = NULL "
                          "WHERE param_classes_id = %1;\n")
        .arg(int(id));
}

// The inputs of one case: which rows the subcooler serves, which fan groups run.
struct Rows
{
    bool row0;
    bool row1;
    bool group0;
    bool group1;
};

} // namespace

Q_DECLARE_METATYPE(Rows)

class TestSubcooler : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;
    std::unique_ptr<SubcoolerCore> m_core;

    void load(const QString &script = {})
    {
        m_tree = script.isEmpty() ? std::make_unique<UnitTree>() : std::make_unique<UnitTree>(script);
        QVERIFY(m_tree->isValid());
        // SQLite then does not wait for the disk on a commit. That only costs durability after a
        // crash of the machine, which a test database can do without.
        m_tree->queryValue(QStringLiteral("PRAGMA synchronous = OFF"));
    }
    std::shared_ptr<Data::Tree::Node> subcooler() const
    {
        return m_tree->node(Paths::motorManagementFeaturesSubcooler());
    }
    void setRow(int row, bool served)
    {
        QCOMPARE(
            m_tree->point<BoolParam>(Paths::motorManagementFeaturesSubcoolerForFanRow(row), ParamClass::BelongsToFanRow)
                ->setContent(served),
            DataPointError::None);
    }
    void setGroupRunning(int group, bool running)
    {
        m_tree->point<BoolProcessData>(Paths::heatExchangerFansFanGroupsFanGroup(group), ParamClass::FanActive)
            ->setContent(running);
    }
    void setRows(const Rows &rows)
    {
        setRow(0, rows.row0);
        setRow(1, rows.row1);
        setGroupRunning(0, rows.group0);
        setGroupRunning(1, rows.group1);
    }
    void setOn(bool on)
    {
        QCOMPARE(subcooler()->dataPoint<BoolParam>(ParamClass::SubcoolerOn)->setContent(on), DataPointError::None);
    }
    // An invalid value means no write, so the schema's value stays. The number goes in
    // unconverted, in whatever unit the class has: 60.0 for percent, 0.5 where a script has made
    // the class a factor.
    void setPercent(const Data::Tree::PurePath &path, ParamClass::Id id, const QVariant &value)
    {
        if (value.isValid())
            QCOMPARE(m_tree->point<Float64Param>(path, id)->setContent(value.toDouble()), DataPointError::None);
    }
    std::optional<bool> active() const
    {
        return subcooler()->dataPoint<BoolProcessData>(ParamClass::SubcoolerActive)->content();
    }
    Signal signal() const
    {
        return m_tree
            ->point<Float64ProcessData>(Paths::motorManagementFeaturesSubcoolerSubcoolerFanCv(),
                ParamClass::AnalogSignalValue)
            ->content();
    }
    // The new core is constructed before the assignment destroys an old one. Reset m_core first
    // where two cores must not share the tree.
    void build() { m_core = std::make_unique<SubcoolerCore>(subcooler()); }

private slots:
    // QTest calls this after each test function and each data row, also after a failed one. The
    // core goes before the tree whose node it was built on.
    void cleanup()
    {
        m_core.reset();
        m_tree.reset();
    }

    void output_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("on");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QVariant>("fanCv");
        QTest::addColumn<bool>("setback");
        QTest::addColumn<QVariant>("setbackMax");
        QTest::addColumn<bool>("expectedActive");
        QTest::addColumn<Signal>("expectedSignal");

        const Rows row1Runs { false, true, false, true };
        // Both rows are served and both groups run, so the switch alone keeps the subcooler off;
        // the signal is then 0.0, not empty.
        QTest::newRow("off") << QString() << false << Rows { true, true, true, true } << QVariant(60.0) << false
                             << asGiven << false << Signal(0.0);
        // Row 0 is served but group 0 stands, group 1 runs but row 1 is not served: no row has
        // both.
        QTest::newRow("served row stands, running row not served")
            << QString() << true << Rows { true, false, false, true } << QVariant(60.0) << false << asGiven << false
            << Signal(0.0);
        QTest::newRow("row 1 runs, 60 %")
            << QString() << true << row1Runs << QVariant(60.0) << false << asGiven << true << Signal(0.6);
        // 60 % of the 50 % maximum: 0.6 * 0.5 = 0.3. The maximum scales the value; a mere cap
        // would give 0.5.
        QTest::newRow("night setback at 50 % scales")
            << QString() << true << row1Runs << QVariant(60.0) << true << QVariant(50.0) << true << Signal(0.3);
        QTest::newRow("night setback without a maximum")
            << noDefault(ParamClass::NightSetbackFanCvMax) << true << row1Runs << QVariant(60.0) << true << asGiven
            << true << Signal(0.6);
        // Taken as a factor, 0.5 would give 0.3, so 0.6 shows that a maximum in another unit is
        // ignored.
        QTest::newRow("night setback maximum not in percent")
            << DataTreeFixture::unitScript(ParamClass::NightSetbackFanCvMax, "param_float64_classes", UnitType::Factor)
            << true << row1Runs << QVariant(60.0) << true << QVariant(0.5) << true << Signal(0.6);
        QTest::newRow("empty control value is a valid 0") << noDefault(ParamClass::SubcoolerFanCv) << true << row1Runs
                                                          << asGiven << false << asGiven << true << Signal(0.0);
        QTest::newRow("control value not in percent")
            << DataTreeFixture::unitScript(ParamClass::SubcoolerFanCv, "param_float64_classes", UnitType::Factor)
            << true << row1Runs << QVariant(0.6) << false << asGiven << true << Signal(0.0);
        // The raised class maximum lets 150 be stored. The core then limits 150 / 100 = 1.5 to
        // 1.0.
        QTest::newRow("above 100 %") << QStringLiteral(
            "UPDATE param_float64_classes SET param_float64_classes_max = 200 "
            "WHERE param_classes_id = %1;\n")
                                            .arg(int(ParamClass::SubcoolerFanCv))
                                     << true << row1Runs << QVariant(150.0) << false << asGiven << true << Signal(1.0);
        QTest::newRow("signal not in factor")
            << DataTreeFixture::unitScript(ParamClass::AnalogSignalValue, "param_float64_classes", UnitType::Percent)
            << true << row1Runs << QVariant(60.0) << false << asGiven << true << noSignal;
    }

    // Built on the inputs, and again reached from the opposite state while running.
    void output()
    {
        QFETCH(QString, script);
        QFETCH(bool, on);
        QFETCH(Rows, rows);
        QFETCH(QVariant, fanCv);
        QFETCH(bool, setback);
        QFETCH(QVariant, setbackMax);
        QFETCH(bool, expectedActive);
        QFETCH(Signal, expectedSignal);
        load(script);
        const auto setbackActive = m_tree->point<BoolProcessData>(Paths::motorManagementFeaturesNightSetback(),
            ParamClass::NightSetbackActive);
        // All inputs are in place before build(), so the first comparison tests what the
        // constructor works out without any change arriving.
        setOn(on);
        setRows(rows);
        setPercent(Paths::motorManagementFeaturesSubcooler(), ParamClass::SubcoolerFanCv, fanCv);
        setPercent(Paths::motorManagementFeaturesNightSetback(), ParamClass::NightSetbackFanCvMax, setbackMax);
        setbackActive->setContent(setback);
        build();
        QCOMPARE(active(), std::optional(expectedActive));
        QCOMPARE(signal(), expectedSignal);

        m_core.reset();
        setOn(!on);
        // For row1Runs this serves row 0 and runs group 0 instead. The second core starts there
        // and must reach the same result from the changes alone.
        setRows({ !rows.row0, !rows.row1, !rows.group0, !rows.group1 });
        setbackActive->setContent(!setback);
        build();
        setOn(on);
        setRows(rows);
        setbackActive->setContent(setback);
        QCOMPARE(active(), std::optional(expectedActive));
        QCOMPARE(signal(), expectedSignal);
    }

    // The only counting row's group stops: inactive and 0 at once; rows beyond 1 have no effect.
    void followsTheFans()
    {
        load();
        setOn(true);
        setPercent(Paths::motorManagementFeaturesSubcooler(), ParamClass::SubcoolerFanCv, 80.0);
        build();
        setRow(0, true);
        setGroupRunning(0, true);
        QCOMPARE(active(), std::optional(true));
        QCOMPARE(signal(), Signal(0.8));

        setGroupRunning(0, false);
        QCOMPARE(active(), std::optional(false));
        QCOMPARE(signal(), Signal(0.0));

        // Both groups run and only row 2 is served, so an active result would mean that row 2
        // counts.
        setRow(0, false);
        setRow(2, true);
        setGroupRunning(0, true);
        setGroupRunning(1, true);
        QCOMPARE(active(), std::optional(false));
    }

    // Fan groups form from the coils: one group holding both rows lets row 1 count while it runs.
    void fanRowGroups()
    {
        load();
        setOn(true);
        setPercent(Paths::motorManagementFeaturesSubcooler(), ParamClass::SubcoolerFanCv, 60.0);
        setRows({ false, true, true, false });
        build();
        QCOMPARE(active(), std::optional(false));

        // The index is the fan row and the value its group. Row 1 went with group 1, which stands;
        // now it depends on group 0, which runs.
        m_core->setFanRowGroups({ 0, 0 });
        QCOMPARE(active(), std::optional(true));
        QCOMPARE(signal(), Signal(0.6));
        // Group 1 is no longer followed.
        setGroupRunning(1, true);
        setGroupRunning(0, false);
        QCOMPARE(active(), std::optional(false));
        setGroupRunning(0, true);
        QCOMPARE(active(), std::optional(true));

        // A row in no group does not count, nor does one in a group the unit cannot have.
        m_core->setFanRowGroups({ 0, std::nullopt });
        QCOMPARE(active(), std::optional(false));
        TestSupport::LogCapture log;
        m_core->setFanRowGroups({ 0, 2 });
        QCOMPARE(active(), std::optional(false));
        QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.regl.Subcooler")).count(), 1);

        // Group 1 has been running since the check above, so the new assignment must be evaluated
        // at once, without a fan change.
        m_core->setFanRowGroups({ 0, 1 });
        QCOMPARE(active(), std::optional(true));
    }

    void destruction()
    {
        load();
        setOn(true);
        setRows({ true, false, true, false });
        build();
        QCOMPARE(active(), std::optional(true));
        // The destructor must empty both points rather than leave the last values: a reader can
        // then tell a missing core from a subcooler that stands, which gives false and 0.0.
        m_core.reset();
        QCOMPARE(active(), std::optional<bool>());
        QCOMPARE(signal(), noSignal);
    }
};

QTEST_GUILESS_MAIN(TestSubcooler)
#include "tst_subcooler.moc"
