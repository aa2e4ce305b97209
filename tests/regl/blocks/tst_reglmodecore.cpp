/*
 * Checks how ReglModeCore merges the operator's ReglMode with a digital heating input and
 * publishes the outcome as CurrentReglMode. Tests write the choice and the input to the tree,
 * either before the core is built or while it runs, and compare getter, property, data point and
 * signal. An active, wired input forces heating; otherwise the choice applies, and an empty choice
 * leaves the mode as it was. init() gives each test and each data row a new tree, which outlives
 * the cores because they are locals of the tests.
 */
#include "data/enum/ReglMode.h"
#include "data/tree/Paths.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "regl/blocks/ReglModeCore.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Data::Enum::ReglMode;
using Data::Tree::BoolProcessData;
using Data::Tree::EnumParam;
using Data::Tree::EnumProcessData;
using Data::Tree::ParamClass;
using Regl::ReglModeCore;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

// Kept as int to match the test columns and the int content of the enum data points; the getter's
// result is cast where it is compared with them.
const int cooling = ReglMode::ReglModeCooling;
const int heating = ReglMode::ReglModeHeating;

} // namespace

class TestReglModeCore : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    std::shared_ptr<Data::Tree::Node> modeNode() const
    {
        return m_tree->node(Paths::motorManagementRegulationReglMode());
    }
    std::shared_ptr<EnumParam> reglMode() const { return modeNode()->dataPoint<EnumParam>(ParamClass::ReglMode); }
    std::shared_ptr<EnumProcessData> currentReglMode() const
    {
        return modeNode()->dataPoint<EnumProcessData>(ParamClass::CurrentReglMode);
    }
    // Wires digital input 0 to the heating input.
    void selectHeatingInput() const
    {
        QVERIFY(UnitTree::select(m_tree->node(Paths::motorManagementRegulationReglModeSwitchHeatReglMode()),
            ParamClass::DigitalInputSrc, m_tree->node(Paths::envDevicesIocDigitalInput(0))));
    }
    void setHeatingInput(bool active) const
    {
        m_tree->point<BoolProcessData>(Paths::envDevicesIocDigitalInput(0), ParamClass::DigitalSignalValue)
            ->setContent(active);
    }
    // Also requires that storing the value already present reports no error, which emissions()
    // relies on when it sets heating twice.
    void setReglMode(int mode) const { QCOMPARE(reglMode()->setContent(mode), Data::Tree::DataPointError::None); }

private slots:
    // QSignalSpy can record the signal's argument, and value<ReglMode::Id>() can read it back,
    // only if the type is known to the meta-type system.
    void initTestCase() { qRegisterMetaType<ReglMode::Id>(); }

    void init()
    {
        m_tree = std::make_unique<UnitTree>();
        QVERIFY(m_tree->isValid());
    }

    void cleanup() { m_tree.reset(); }

    // An active heating input overrides the operator's choice.
    void mode_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("wired");
        QTest::addColumn<bool>("heatingInput");
        QTest::addColumn<int>("expected");

        QTest::newRow("cooling, heating input active") << cooling << true << true << heating;
        QTest::newRow("cooling, heating input released") << cooling << true << false << cooling;
        QTest::newRow("heating, heating input released") << heating << true << false << heating;
        QTest::newRow("heating, heating input active") << heating << true << true << heating;
        // The input is active but not wired, so it must have no effect and the choice stands.
        QTest::newRow("cooling, no heating input") << cooling << false << true << cooling;
    }

    void mode()
    {
        QFETCH(int, selected);
        QFETCH(bool, wired);
        QFETCH(bool, heatingInput);
        QFETCH(int, expected);

        // Configured before construction...
        setReglMode(selected);
        setHeatingInput(heatingInput);
        if (wired)
            selectHeatingInput();
        {
            // The inner scope ends this core before the second one is built, so that two cores do
            // not write the same data point.
            const ReglModeCore core(modeNode());
            QCOMPARE(int(core.currentReglMode()), expected);
            QCOMPARE(currentReglMode()->content(), std::optional(expected));
            QCOMPARE(core.property("currentReglMode").toInt(), expected);
        }

        // ...and reached from the other mode and input state while running.
        setReglMode(selected == cooling ? heating : cooling);
        setHeatingInput(!heatingInput);
        const ReglModeCore core(modeNode());
        setReglMode(selected);
        // In the row "heating, heating input released" the choice changes while the input still
        // forces heating. Releasing the input must then bring up the new choice, not the one from
        // construction.
        setHeatingInput(heatingInput);
        QCOMPARE(int(core.currentReglMode()), expected);
        QCOMPARE(currentReglMode()->content(), std::optional(expected));
    }

    // An unchanged ReglMode stores nothing and emits nothing; every change of the heating input
    // emits, also when the mode stays.
    void emissions()
    {
        // Set up before the core and the spy, so that start-up emissions are not counted.
        setReglMode(heating);
        selectHeatingInput();
        setHeatingInput(false);
        ReglModeCore core(modeNode());
        QSignalSpy spy(&core, &ReglModeCore::currentReglModeChanged);

        setReglMode(heating);
        QCOMPARE(spy.count(), 0);

        // The mode is heating before and after, yet a signal is due: receivers must not take an
        // emission as proof of a changed mode.
        setHeatingInput(true);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last().first().value<ReglMode::Id>(), ReglMode::ReglModeHeating);
        setHeatingInput(false);
        QCOMPARE(spy.count(), 2);

        // With the input off the choice takes effect at once, and this third signal carries the
        // new mode.
        setReglMode(cooling);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.last().first().value<ReglMode::Id>(), ReglMode::ReglModeCooling);
    }

    // At start-up the mode is first published as cooling, then as the stored choice.
    void startUpWithStoredHeating()
    {
        setReglMode(heating);
        QList<std::optional<int>> written;
        // Listens from before construction, since both writes take place in the constructor.
        connect(currentReglMode().get(), &EnumProcessData::contentChanged, this,
            [&](const std::optional<int> &newContent) { written << newContent; });
        const ReglModeCore core(modeNode());
        // Receivers on the data point see cooling for a moment even though heating is stored. The
        // extra parentheses keep the comma in the list from splitting the macro's arguments.
        QCOMPARE(written, (QList<std::optional<int>> { cooling, heating }));
    }

    // An empty ReglMode keeps the mode selected before, silently.
    void emptyReglMode()
    {
        ReglModeCore core(modeNode());
        // Calls the core directly with the new choice as first argument, without going through the
        // parameter.
        core.setReglMode(heating, cooling);
        QCOMPARE(core.currentReglMode(), ReglMode::ReglModeHeating);
        // Capturing starts only now, so the empty log speaks for the call with the empty choice
        // alone.
        TestSupport::LogCapture log;
        core.setReglMode(std::nullopt, heating);
        QCOMPARE(core.currentReglMode(), ReglMode::ReglModeHeating);
        QVERIFY(log.messages().isEmpty());
    }

    // With no choice stored, the cooling published first at start-up stays in force, and the data
    // point holds it instead of being left empty.
    void emptyReglModeAtStartUp()
    {
        m_tree = std::make_unique<UnitTree>(QStringLiteral(
            "UPDATE param_enum_classes SET param_enum_classes_default = NULL WHERE param_classes_id = 212;\n"));
        QVERIFY(m_tree->isValid());
        // Confirms that the script took effect; with a default in place the test would pass
        // without touching the empty case.
        QVERIFY(!reglMode()->content());
        const ReglModeCore core(modeNode());
        QCOMPARE(core.currentReglMode(), ReglMode::ReglModeCooling);
        QCOMPARE(currentReglMode()->content(), std::optional(cooling));
    }
};

QTEST_GUILESS_MAIN(TestReglModeCore)
#include "tst_reglmodecore.moc"
