// The regulation loop of one coil closed over a small thermal model: the test is the plant.
#include "data/enum/HeatExchanger.h"
#include "data/enum/OperatingMode.h"
#include "data/tree/Paths.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/ReglModeCore.h"
#include "regl/coil/CoilCore.h"
#include "regl/coil/TempAutoCoilState.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

using Data::Enum::HeatExchanger;
using Data::Enum::OperatingMode;
using Data::Tree::BoolProcessData;
using Data::Tree::EnumParam;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

constexpr double tolerance = 1e-6;
constexpr int ticksPerSecond = 10;

// The outlet temperature of the next tick from the current one and the fans' control value: a
// first-order lag of 60 s towards what the fans make of the air.
using Plant = std::function<double(double temperature, double fanCv)>;

Plant towards(double offset, double perFanCv)
{
    return [=](double temperature, double fanCv) {
        return temperature + 0.1 / 60.0 * (offset + perFanCv * fanCv - temperature);
    };
}

} // namespace

class TestCoilRegulationLoop : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;
    std::unique_ptr<Regl::ReglModeCore> m_reglMode;
    std::unique_ptr<Regl::CoilCore> m_core;
    std::shared_ptr<Float64ProcessData> m_outletTemp;
    std::shared_ptr<Float64ProcessData> m_fanCv;
    std::shared_ptr<Float64ProcessData> m_signal;
    std::shared_ptr<Float64ProcessData> m_noEmcyFanCv;

    void setParam(const Data::Tree::PurePath &path, ParamClass::Id id, double value) const
    {
        QCOMPARE(m_tree->point<Float64Param>(path, id)->setContent(value), Data::Tree::DataPointError::None);
    }
    void setEnum(const Data::Tree::PurePath &path, ParamClass::Id id, int value) const
    {
        QCOMPARE(m_tree->point<EnumParam>(path, id)->setContent(value), Data::Tree::DataPointError::None);
    }
    void setHeating(bool active) const
    {
        m_tree->point<BoolProcessData>(Paths::envDevicesIocDigitalInput(0), ParamClass::DigitalSignalValue)
            ->setContent(active);
    }
    // A new state, as after a change of the operating mode, with the outlet at `temperature`.
    void freshState(double temperature) const
    {
        setEnum(Paths::motorManagementRegulation(), ParamClass::OperatingMode, OperatingMode::SlaveExternalBus);
        setEnum(Paths::motorManagementRegulation(), ParamClass::OperatingMode, OperatingMode::AutoInternal);
        m_outletTemp->setContent(temperature);
    }
    Regl::TempAutoCoilState *state() const { return qobject_cast<Regl::TempAutoCoilState *>(m_core->state()); }
    // One 100 ms tick; the published values agree with each other.
    double tick() const
    {
        auto *current = state();
        if (!current)
            return std::nan("");
        current->onPidTimerTimeout();
        const double fanCv = m_fanCv->content().value_or(std::nan(""));
        if (m_noEmcyFanCv->content() != m_fanCv->content()
            || std::abs(m_signal->content().value_or(-1) - fanCv / 100.0) > tolerance)
            return std::nan("");
        return fanCv;
    }
    // Ticks with the plant free for `seconds`; the outlet temperatures from `settledAfter` on
    // stay within 0.1 K of the setpoint, and none passes `limit` on the wrong side.
    void runFree(const Plant &plant, int seconds, int settledAfter, double limit, bool limitIsMinimum, double fanCv)
    {
        double temperature = m_outletTemp->content().value_or(0);
        double last = 0;
        for (int n = 1; n <= seconds * ticksPerSecond; ++n) {
            last = tick();
            temperature = plant(temperature, last);
            m_outletTemp->setContent(temperature);
            QVERIFY2(limitIsMinimum ? temperature >= limit : temperature <= limit,
                qPrintable(QStringLiteral("%1 °C at tick %2").arg(temperature).arg(n)));
            if (n >= settledAfter * ticksPerSecond) {
                QVERIFY2(std::abs(temperature - 30.0) <= 0.1,
                    qPrintable(QStringLiteral("%1 °C at tick %2").arg(temperature).arg(n)));
            }
        }
        QVERIFY2(std::abs(last - fanCv) <= 0.5, qPrintable(QString::number(last)));
    }

private slots:
    void cleanup()
    {
        m_core.reset();
        m_reglMode.reset();
        m_tree.reset();
    }

    // Coil 0, a dry cooler with one setpoint of 30 °C and the dry cooler's defaults 5, 25 s, 0 s.
    void regulates()
    {
        m_tree = std::make_unique<UnitTree>();
        QVERIFY(m_tree->isValid());
        QVERIFY(UnitTree::select(m_tree->node(Paths::motorManagementRegulationReglModeSwitchHeatReglMode()),
            ParamClass::DigitalInputSrc, m_tree->node(Paths::envDevicesIocDigitalInput(0))));
        setHeating(false);
        m_reglMode = std::make_unique<Regl::ReglModeCore>(m_tree->node(Paths::motorManagementRegulationReglMode()));
        setEnum(Paths::motorManagementRegulation(), ParamClass::OperatingMode, OperatingMode::AutoInternal);
        setEnum(Paths::heatExchangerCoilsCoil(0), ParamClass::HeatExchanger, HeatExchanger::Condenser);
        QCOMPARE(
            m_tree->point<Data::Tree::Int64Param>(Paths::motorManagementRegulationForCoil(0), ParamClass::SetpointCount)
                ->content(),
            std::optional<qint64>(1));
        setParam(Paths::motorManagementRegulationForCoilSetpoint(0, 0), ParamClass::TempSp, 30.0);
        setParam(Paths::motorManagementRegulation(), ParamClass::FanCvStart, 0.0);
        setParam(Paths::motorManagementRegulation(), ParamClass::FanCvBase, 0.0);
        m_outletTemp
            = m_tree->point<Float64ProcessData>(Paths::heatExchangerCoilsCoilOutletTemp(0), ParamClass::TempValue);
        m_fanCv = m_tree->point<Float64ProcessData>(Paths::motorManagementRegulationForCoilFanCv(0), ParamClass::FanCv);
        m_signal = m_tree->point<Float64ProcessData>(Paths::motorManagementRegulationForCoilFanCv(0),
            ParamClass::AnalogSignalValue);
        m_noEmcyFanCv
            = m_tree->point<Float64ProcessData>(Paths::motorManagementRegulationForCoil(0), ParamClass::NoEmcyFanCv);
        m_core = std::make_unique<Regl::CoilCore>(m_tree->node(Paths::motorManagementRegulationForCoil(0)));
        setEnum(Paths::heatExchangerCoilsCoil(0), ParamClass::HeatExchanger, HeatExchanger::DryCooler);
        QVERIFY(state());
        for (const auto &[id, value] : { std::pair(ParamClass::PidGain, 5.0), std::pair(ParamClass::PidTi, 25.0),
                 std::pair(ParamClass::PidTd, 0.0) })
            QCOMPARE(m_tree->point<Float64Param>(Paths::motorManagementRegulationForCoilPid(0), id)->content(),
                std::optional(value));

        // Held at 35 °C: from 0 % up by 0.1 % a tick, half a step first.
        m_outletTemp->setContent(35.0);
        for (int n = 1; n <= 200; ++n) {
            const double fanCv = tick();
            QVERIFY2(std::abs(fanCv - (0.1 * n - 0.05)) < tolerance,
                qPrintable(QStringLiteral("%1 at tick %2").arg(fanCv).arg(n)));
        }
        QVERIFY(std::abs(m_fanCv->content().value_or(0) - 19.95) < tolerance);

        // Held at 37 °C: the proportional part jumps by 2 K × 5, the integral part grows faster.
        m_outletTemp->setContent(37.0);
        double previous = 19.95;
        for (int n = 1; n <= 20; ++n) {
            const double fanCv = tick();
            QVERIFY2(std::abs(fanCv - previous - (n == 1 ? 10.12 : 0.14)) < tolerance,
                qPrintable(QString::number(fanCv)));
            previous = fanCv;
        }

        // Free, from 35 °C: settled by 300 s, a small undershoot at most.
        freshState(35.0);
        runFree(towards(45.0, -0.25), 600, 300, 29.4, true, 60.0);

        // Heating against a plant that the fans warm, from 25 °C.
        setHeating(true);
        freshState(25.0);
        QVERIFY(!state()->pidController().isInverse());
        runFree(towards(10.0, 0.25), 600, 300, 30.6, false, 80.0);

        // Heating while the outlet is held above the setpoint: nothing, with the integral part
        // held against the proportional one; below it the fans start at once.
        freshState(35.0);
        for (int n = 1; n <= 50; ++n) {
            QCOMPARE(tick(), 0.0);
            QVERIFY(std::abs(state()->pidController().integralPart().value() - 25.0) < tolerance);
        }
        m_outletTemp->setContent(25.0);
        QVERIFY(std::abs(tick() - 50.0) < tolerance);
        QVERIFY(std::abs(tick() - 50.1) < tolerance);
    }
};

QTEST_GUILESS_MAIN(TestCoilRegulationLoop)

#include "tst_coilregulationloop.moc"
