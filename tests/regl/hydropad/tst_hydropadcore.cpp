// The wetted-pad control on the unit's tree: start-up, the wetting, full-load and frost
// conditions at their boundaries, the priorities of its chart events, the commands of each step
// and what it leaves behind when it goes.
#include "HydroPadRig.h"
#include "data/tree/DataPointError.h"
#include "data/tree/UnitType.h"
#include "util/OptionalConversions.h"

#include <QTest>

#include <cmath>

using Data::Tree::DataPointError;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Opt = std::optional<bool>;
namespace Paths = Data::Tree::Paths;

namespace {

// NaN stands for an empty value in the tables.
std::optional<double> hydroPadTestValue(double value)
{
    return std::isnan(value) ? std::nullopt : std::optional(value);
}

} // namespace

class TestHydroPadCore : public QObject
{
    Q_OBJECT

    std::unique_ptr<HydroPadRig> m_rig;

    void setParam(const std::shared_ptr<Data::Tree::Float64Param> &param, double value)
    {
        QCOMPARE(param->setContent(value), DataPointError::None);
    }
    void setBool(const std::shared_ptr<Data::Tree::BoolParam> &param, bool value)
    {
        QCOMPARE(param->setContent(value), DataPointError::None);
        HydroPadRig::settle();
    }
    void setInt(ParamClass::Id id, const Data::Tree::PurePath &path, qint64 value)
    {
        QCOMPARE(m_rig->at<Data::Tree::Int64Param>(path, id)->setContent(value), DataPointError::None);
    }
    // The release input of the pads selected and set.
    void setRelease(bool released)
    {
        QVERIFY(TestSupport::UnitTree::select(m_rig->tree.node(Paths::hydroPadRegulationPadReleaseSwitchPadRelease()),
            ParamClass::DigitalInputSrc, m_rig->tree.node(Paths::envDevicesIocDigitalInput(2))));
        m_rig->at<Data::Tree::BoolProcessData>(Paths::envDevicesIocDigitalInput(2), ParamClass::DigitalSignalValue)
            ->setContent(released);
    }
    // Wetting at partial load, a surge wets then for a minute and is due at once in automatic wetting.
    void startScheduledSurge()
    {
        setInt(ParamClass::PadSurgeInterval, Paths::hydroPadFeaturesPadSurge(), 0);
        m_rig->startWetting();
        setBool(m_rig->surge<Data::Tree::BoolParam>(ParamClass::PadSurgeOn), true);
        QVERIFY(m_rig->isActive("wettingSurge"));
    }

private slots:
    void init() { m_rig = std::make_unique<HydroPadRig>(); }
    void cleanup() { m_rig.reset(); }

    // Built in "startup": all four outputs false, valves closed, drain valve open; commissioning
    // leads to "idleDry", losing it back to "startup" at the next evaluation.
    void startup_data()
    {
        QTest::addColumn<Opt>("lost");
        QTest::newRow("false") << Opt(false);
        QTest::newRow("empty") << Opt();
    }
    void startup()
    {
        QFETCH(Opt, lost);
        m_rig->build();
        QVERIFY(m_rig->isActive("startup"));
        for (ParamClass::Id id : { ParamClass::PadWettingActive, ParamClass::PadDrainActive })
            QCOMPARE(m_rig->regulation<Data::Tree::BoolProcessData>(id)->content(), Opt(false));
        QCOMPARE(m_rig->surge<Data::Tree::BoolProcessData>(ParamClass::PadSurgeActive)->content(), Opt(false));
        QCOMPARE(m_rig->fullLoad<Data::Tree::BoolProcessData>(ParamClass::PadFullLoadActive)->content(), Opt(false));
        m_rig->step();
        QCOMPARE(m_rig->wettingValveCv(), std::optional(0.0));
        QCOMPARE(m_rig->drainValveSignal(), Opt(false));

        m_rig->commission();
        QVERIFY(m_rig->isActive("idleDry"));
        QCOMPARE(m_rig->regulation<Data::Tree::BoolProcessData>(ParamClass::PadDrainActive)->content(), Opt(true));
        m_rig->startupReallyDone()->setContent(lost);
        HydroPadRig::settle();
        QVERIFY(m_rig->isActive("startup"));
        QCOMPARE(m_rig->regulation<Data::Tree::BoolProcessData>(ParamClass::PadDrainActive)->content(), Opt(false));
    }

    // The terms at their thresholds: ambient minimum 15 °C, frost 3 °C, fan 80 % on and 70 % off,
    // water flow 1000 l/h minimum. NaN: empty.
    void conditions_data()
    {
        QTest::addColumn<int>("tempUnit");
        QTest::addColumn<double>("ambient");
        QTest::addColumn<double>("fanCv");
        QTest::addColumn<double>("base");
        QTest::addColumn<bool>("wetting");
        QTest::addColumn<bool>("autoStop");
        QTest::addColumn<bool>("frost");
        const int c = UnitType::DegC;
        const double empty = qQNaN();
        QTest::newRow("all fit") << c << 20.0 << 85.0 << 1200.0 << true << false << false;
        QTest::newRow("ambient at minimum") << c << 15.0 << 85.0 << 1200.0 << true << false << false;
        QTest::newRow("ambient in the band") << c << 14.5 << 85.0 << 1200.0 << false << false << false;
        QTest::newRow("ambient at minimum - 1") << c << 14.0 << 85.0 << 1200.0 << false << true << false;
        QTest::newRow("fan at minimum") << c << 20.0 << 80.0 << 1200.0 << true << false << false;
        QTest::newRow("fan in the band") << c << 20.0 << 75.0 << 1200.0 << false << false << false;
        QTest::newRow("fan at switch-off") << c << 20.0 << 70.0 << 1200.0 << false << true << false;
        // Without a fan control value the setpoint alarm stops the wetting.
        QTest::newRow("fan empty") << c << 20.0 << empty << 1200.0 << false << true << false;
        QTest::newRow("fan not finite") << c << 20.0 << qInf() << 1200.0 << false << true << false;
        QTest::newRow("water flow at minimum") << c << 20.0 << 85.0 << 1000.0 << true << false << false;
        QTest::newRow("water flow at 0.9 x minimum") << c << 20.0 << 85.0 << 900.0 << false << false << false;
        QTest::newRow("water flow below 0.9 x minimum") << c << 20.0 << 85.0 << 899.5 << false << true << false;
        QTest::newRow("water flow empty") << c << 20.0 << 85.0 << empty << false << false << false;
        QTest::newRow("frost-free at frost temperature") << c << 3.0 << 85.0 << 1200.0 << false << true << false;
        QTest::newRow("frost at frost temperature - 1") << c << 2.0 << 85.0 << 1200.0 << false << true << true;
        QTest::newRow("ambient empty") << c << empty << 85.0 << 1200.0 << false << true << true;
        QTest::newRow("ambient not finite") << c << qQNaN() << 85.0 << 1200.0 << false << true << true;
        QTest::newRow("68 F is 20 C") << int(UnitType::DegF) << 68.0 << 85.0 << 1200.0 << true << false << false;
        // 29.4 °C: a band of 1 K, not 1 °F.
        QTest::newRow("58.5 F in the band") << int(UnitType::DegF) << 58.5 << 85.0 << 1200.0 << false << false << false;
        QTest::newRow("35 F is frost") << int(UnitType::DegF) << 35.0 << 85.0 << 1200.0 << false << true << true;
    }
    void conditions()
    {
        QFETCH(int, tempUnit);
        QFETCH(double, ambient);
        QFETCH(double, fanCv);
        QFETCH(double, base);
        m_rig = std::make_unique<HydroPadRig>([tempUnit](const TestSupport::DataTreeFixture &fixture) {
            fixture.exec(
                TestSupport::DataTreeFixture::unitScript(ParamClass::TempValue, "param_float64_classes", tempUnit));
        });
        setParam(m_rig->waterFlowSp<Data::Tree::Float64Param>(ParamClass::PadWaterFlowSpMin), 1000.0);
        m_rig->setHumidity();
        m_rig->build();
        // Written after the control's first step, which empties the base setpoint; no step follows.
        m_rig->ambientTemp()->setContent(hydroPadTestValue(ambient));
        m_rig->regulation<Data::Tree::Float64ProcessData>(ParamClass::PadFanCv)->setContent(hydroPadTestValue(fanCv));
        m_rig->waterFlowSp<Data::Tree::Float64ProcessData>(ParamClass::PadWaterFlowSpBase)
            ->setContent(hydroPadTestValue(base));
        QTEST(m_rig->core->isWettingCondition(), "wetting");
        QTEST(m_rig->core->isAutoStopCondition(), "autoStop");
        QTEST(m_rig->core->isFrost(), "frost");
    }

    // 86 °F against a minimum of 30 °C.
    void fahrenheitAgainstCelsiusThreshold()
    {
        m_rig = std::make_unique<HydroPadRig>([](const TestSupport::DataTreeFixture &fixture) {
            fixture.exec(TestSupport::DataTreeFixture::unitScript(ParamClass::TempValue, "param_float64_classes",
                UnitType::DegF));
        });
        setParam(m_rig->regulation<Data::Tree::Float64Param>(ParamClass::PadWettingCondiAmbientTempMin), 30.0);
        m_rig->setHumidity();
        m_rig->build();
        m_rig->ambientTemp()->setContent(86.0);
        m_rig->regulation<Data::Tree::Float64ProcessData>(ParamClass::PadFanCv)->setContent(85.0);
        m_rig->waterFlowSp<Data::Tree::Float64ProcessData>(ParamClass::PadWaterFlowSpBase)->setContent(0.0);
        QVERIFY(m_rig->core->isWettingCondition());
        m_rig->ambientTemp()->setContent(85.0);
        QVERIFY(!m_rig->core->isWettingCondition());
        QVERIFY(!m_rig->core->isAutoStopCondition());
    }

    // Threshold 80: 79.5 rounds to 80 and starts full load, 78.5 rounds to 79 and keeps it, 78.4
    // rounds to 78 and ends it.
    void fullLoad()
    {
        m_rig->startWetting();
        setParam(m_rig->fullLoad<Data::Tree::Float64Param>(ParamClass::PadFullLoadCondiFanCvMin), 80.0);
        const auto fullLoadActive = m_rig->fullLoad<Data::Tree::BoolProcessData>(ParamClass::PadFullLoadActive);
        const std::pair<double, bool> steps[] = { { 79.4, false }, { 79.5, true }, { 78.5, true }, { 78.4, false } };
        for (const auto &[fanCv, full] : steps) {
            m_rig->setFanGroupCv(0, fanCv);
            m_rig->step();
            QCOMPARE(m_rig->isActive("wettingAutoFull"), full);
            QCOMPARE(fullLoadActive->content(), Opt(full));
            QVERIFY(m_rig->isActive("wettingAuto"));
        }
    }

    // The bypass flag starts full load whatever the fan control value; in full load it plays no
    // part. The flag is the base setpoint's, which each step decides anew: evaluated without a step.
    void fullLoadBypass()
    {
        setParam(m_rig->regulation<Data::Tree::Float64Param>(ParamClass::PadWettingCondiFanCvMinOff), 0.0);
        m_rig->startWetting();
        m_rig->setFanGroupCv(0, 10.0);
        const auto bypass = m_rig->fullLoad<Data::Tree::BoolProcessData>(ParamClass::PadFullLoadBypassActive);
        bypass->setContent(true);
        m_rig->core->onStartupReallyDoneChanged();
        HydroPadRig::settle();
        QVERIFY(m_rig->isActive("wettingAutoFull"));
        bypass->setContent(false);
        m_rig->core->onStartupReallyDoneChanged();
        HydroPadRig::settle();
        QVERIFY(m_rig->isActive("wettingAutoPartial"));
    }

    // Losing the warm air ends the wetting in "idleWet"; with a drain interval of 0 the next step
    // drains, unless the wetting condition is back by then: wetting beats draining.
    void wettingBeatsDraining_data()
    {
        QTest::addColumn<double>("ambientThen");
        QTest::addColumn<QString>("expected");
        QTest::newRow("warm again") << 20.0 << "wettingAuto";
        QTest::newRow("still cold") << 14.0 << "idleDry";
    }
    void wettingBeatsDraining()
    {
        QFETCH(double, ambientThen);
        QFETCH(QString, expected);
        setInt(ParamClass::PadDrainInterval, Paths::hydroPadRegulation(), 0);
        m_rig->startWetting();
        m_rig->ambientTemp()->setContent(14.0);
        m_rig->step();
        QVERIFY(m_rig->isActive("idleWet"));
        QCOMPARE(m_rig->drainValveSignal(), Opt(true));
        m_rig->ambientTemp()->setContent(ambientThen);
        m_rig->step();
        QVERIFY(m_rig->core->chart().isActive(expected));
    }

    // A due surge goes before the automatic stop; the next evaluation in the surge decides.
    void surgeStartBeatsAutoStop()
    {
        setInt(ParamClass::PadSurgeInterval, Paths::hydroPadFeaturesPadSurge(), 0);
        m_rig->startWetting();
        m_rig->ambientTemp()->setContent(14.0);
        setBool(m_rig->surge<Data::Tree::BoolParam>(ParamClass::PadSurgeOn), true);
        QVERIFY(m_rig->isActive("wettingSurge"));
        QCOMPARE(m_rig->surge<Data::Tree::BoolProcessData>(ParamClass::PadSurgeActive)->content(), Opt(true));
        m_rig->step();
        QVERIFY(m_rig->isActive("idleWet"));
    }

    // An external drain request moves a wetting pad to "drainingExt" at once; its end to "idleDry".
    void externalDrainDuringWetting()
    {
        m_rig->startWetting();
        setBool(m_rig->busExtDrain(), true);
        QVERIFY(m_rig->isActive("drainingExt"));
        QCOMPARE(m_rig->regulation<Data::Tree::BoolProcessData>(ParamClass::PadDrainActive)->content(), Opt(true));
        QCOMPARE(m_rig->regulation<Data::Tree::BoolProcessData>(ParamClass::PadWettingActive)->content(), Opt(false));
        m_rig->step();
        QCOMPARE(m_rig->wettingValveCv(), std::optional(100.0));
        QCOMPARE(m_rig->drainValveSignal(), Opt(false));
        setBool(m_rig->busExtDrain(), false);
        QVERIFY(m_rig->isActive("idleDry"));
        QCOMPARE(m_rig->busExtDrain()->content(), Opt(false));
    }

    // Dropping the external request ends any surge at once: back to automatic wetting while the
    // wetting condition holds, else to "idleWet". The served request is cleared.
    void droppedExternalSurge_data()
    {
        QTest::addColumn<bool>("scheduled");
        QTest::addColumn<double>("ambient");
        QTest::addColumn<QString>("expected");
        QTest::newRow("external, warm") << false << 20.0 << "wettingAuto";
        QTest::newRow("external, in the band") << false << 14.5 << "idleWet";
        QTest::newRow("scheduled, warm") << true << 20.0 << "wettingAuto";
    }
    void droppedExternalSurge()
    {
        QFETCH(bool, scheduled);
        QFETCH(double, ambient);
        QFETCH(QString, expected);
        const auto busExtSurge = m_rig->surge<Data::Tree::BoolParam>(ParamClass::PadBusExtSurge);
        if (scheduled) {
            startScheduledSurge();
            // The scheduled surge runs on; the request only joins it.
            setBool(busExtSurge, true);
        } else {
            m_rig->startWetting();
            setBool(busExtSurge, true);
        }
        QVERIFY(m_rig->isActive("wettingSurge"));
        QCOMPARE(m_rig->surge<Data::Tree::BoolProcessData>(ParamClass::PadExtSurgeActive)->content(), Opt(true));
        m_rig->ambientTemp()->setContent(ambient);
        setBool(busExtSurge, false);
        QVERIFY(m_rig->core->chart().isActive(expected));
    }

    // A scheduled surge with its duration enforced survives a lost release; without it the
    // wetting ends at the next step.
    void enforcedSurgeDuration_data()
    {
        QTest::addColumn<bool>("enforce");
        QTest::addColumn<QString>("expected");
        QTest::newRow("enforced") << true << "wettingSurge";
        QTest::newRow("not enforced") << false << "idleWet";
    }
    void enforcedSurgeDuration()
    {
        QFETCH(bool, enforce);
        QFETCH(QString, expected);
        startScheduledSurge();
        setBool(m_rig->surge<Data::Tree::BoolParam>(ParamClass::PadSurgeEnforceDurationOn), enforce);
        setRelease(false);
        m_rig->step();
        QVERIFY(m_rig->core->chart().isActive(expected));
    }

    // Switching the surges off ends a scheduled surge at once.
    void surgeOffEndsScheduledSurge()
    {
        startScheduledSurge();
        setBool(m_rig->surge<Data::Tree::BoolParam>(ParamClass::PadSurgeOn), false);
        QVERIFY(m_rig->isActive("wettingAuto"));
        QCOMPARE(m_rig->surge<Data::Tree::BoolProcessData>(ParamClass::PadSurgeActive)->content(), Opt(false));
    }

    // A surge at full flow opens the valves and has no setpoint; a controlled one computes it.
    void surgeWaterFlowMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("setpoint");
        QTest::newRow("maximum") << 1 << false;
        QTest::newRow("controlled") << 2 << true;
    }
    void surgeWaterFlowMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, setpoint);
        QCOMPARE(m_rig->surge<Data::Tree::EnumParam>(ParamClass::PadSurgeWaterFlowMode)->setContent(mode),
            DataPointError::None);
        startScheduledSurge();
        m_rig->step();
        QVERIFY(m_rig->isActive("wettingSurge"));
        QCOMPARE(
            m_rig->waterFlowSp<Data::Tree::Float64ProcessData>(ParamClass::PadCurWaterFlowSp)->content().has_value(),
            setpoint);
        if (!setpoint)
            QCOMPARE(m_rig->wettingValveCv(), std::optional(100.0));
        QCOMPARE(m_rig->drainValveSignal(), Opt(true));
    }

    // With no wait between surges and none in them, each step moves the chart once and returns.
    void zeroSurgeTimesKeepTheLoopRunning()
    {
        setInt(ParamClass::PadSurgeInterval, Paths::hydroPadFeaturesPadSurge(), 0);
        setInt(ParamClass::PadSurgeDuration, Paths::hydroPadFeaturesPadSurge(), 0);
        setBool(m_rig->surge<Data::Tree::BoolParam>(ParamClass::PadSurgeOn), true);
        m_rig->setWettingWeather();
        m_rig->build();
        m_rig->commission();
        QStringList seen;
        for (int i = 0; i < 4; ++i) {
            m_rig->step();
            seen << (m_rig->isActive("wettingSurge") ? "surge" : m_rig->isActive("wettingAuto") ? "auto" : "other");
        }
        QCOMPARE(seen, (QStringList { "surge", "auto", "surge", "auto" }));
    }

    // Manual outputs: the valves follow the manual value and the drain valve PadManualDrain; the
    // end goes to "idleDry" with the drain valve open, else to "idleWet".
    void manualOutputs_data()
    {
        QTest::addColumn<bool>("drain");
        QTest::addColumn<QString>("expected");
        QTest::newRow("drain valve open") << true << "idleDry";
        QTest::newRow("drain valve closed") << false << "idleWet";
    }
    void manualOutputs()
    {
        QFETCH(bool, drain);
        QFETCH(QString, expected);
        m_rig->setWettingWeather();
        m_rig->build();
        m_rig->commission();
        setParam(m_rig->manualMode<Data::Tree::Float64Param>(ParamClass::PadManualWettingValveCv), 40.0);
        setBool(m_rig->manualMode<Data::Tree::BoolParam>(ParamClass::PadManualDrain), drain);
        setBool(m_rig->manualMode<Data::Tree::BoolParam>(ParamClass::PadManualModeOn), true);
        QVERIFY(m_rig->isActive("modeManualOutputs"));
        m_rig->step();
        QVERIFY(m_rig->isActive("modeManualOutputs"));
        QCOMPARE(m_rig->wettingValveCv(), std::optional(40.0));
        QCOMPARE(m_rig->drainValveSignal(), Opt(!drain));
        QVERIFY(!m_rig->waterFlowSp<Data::Tree::Float64ProcessData>(ParamClass::PadWaterFlowSpBase)->content());
        setBool(m_rig->manualMode<Data::Tree::BoolParam>(ParamClass::PadManualModeOn), false);
        QVERIFY(m_rig->core->chart().isActive(expected));
    }

    // Frost ends the manual outputs and keeps the operator's switch off at every step.
    void frostEndsManualOutputs()
    {
        m_rig->setWettingWeather();
        m_rig->build();
        m_rig->commission();
        const auto manualModeOn = m_rig->manualMode<Data::Tree::BoolParam>(ParamClass::PadManualModeOn);
        setBool(manualModeOn, true);
        QVERIFY(m_rig->isActive("modeManualOutputs"));
        m_rig->ambientTemp()->setContent(2.0);
        m_rig->step();
        QCOMPARE(manualModeOn->content(), Opt(false));
        QVERIFY(m_rig->isActive("modeAuto"));
        setBool(manualModeOn, true);
        QVERIFY(m_rig->isActive("modeAuto"));
        m_rig->step();
        QCOMPARE(manualModeOn->content(), Opt(false));
    }

    // In "idleDry" the valves open only on request; the drain valve is open.
    void idleDryValves()
    {
        m_rig->build();
        m_rig->commission();
        m_rig->step();
        QCOMPARE(m_rig->wettingValveCv(), std::optional(0.0));
        setBool(m_rig->regulation<Data::Tree::BoolParam>(ParamClass::PadWettingValveOpenDuringDrain), true);
        m_rig->step();
        QCOMPARE(m_rig->wettingValveCv(), std::optional(100.0));
        QCOMPARE(m_rig->drainValveSignal(), Opt(false));
    }

    // Gone, the control leaves no pad wetting or draining, the drain valve without a command, the
    // stored bus request and manual switch as they were. A new control serves the request.
    void destruction()
    {
        const auto busExtSurge = m_rig->surge<Data::Tree::BoolParam>(ParamClass::PadBusExtSurge);
        m_rig->build();
        m_rig->commission();
        // An empty ambient temperature is frost: the request waits.
        setBool(busExtSurge, true);
        QVERIFY(m_rig->isActive("idleDry"));
        m_rig->core.reset();
        for (const auto &output : { m_rig->regulation<Data::Tree::BoolProcessData>(ParamClass::PadWettingActive),
                 m_rig->regulation<Data::Tree::BoolProcessData>(ParamClass::PadDrainActive),
                 m_rig->surge<Data::Tree::BoolProcessData>(ParamClass::PadSurgeActive),
                 m_rig->surge<Data::Tree::BoolProcessData>(ParamClass::PadExtSurgeActive),
                 m_rig->fullLoad<Data::Tree::BoolProcessData>(ParamClass::PadFullLoadActive),
                 m_rig->at<Data::Tree::BoolProcessData>(Paths::hydroPadFeaturesPadExtDrain(),
                     ParamClass::PadExtDrainActive) })
            QCOMPARE(output->content(), Opt());
        QCOMPARE(m_rig->drainValveSignal(), Opt());
        QCOMPARE(busExtSurge->content(), Opt(true));

        m_rig->build();
        QCOMPARE(busExtSurge->content(), Opt(false));
        QCOMPARE(m_rig->surge<Data::Tree::BoolProcessData>(ParamClass::PadExtSurgeActive)->content(), Opt(false));
    }
};

QTEST_GUILESS_MAIN(TestHydroPadCore)
#include "tst_hydropadcore.moc"
