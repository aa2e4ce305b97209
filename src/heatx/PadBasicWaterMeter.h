#pragma once

#include "data/tree/link/LinkedFloat64Content.h"
#include "data/tree/link/LinkedInt64Content.h"
#include "data/tree/node/TreeProcessor.h"
#include "util/DeltaCounter.h"
#include "util/Disconnector.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class EnumParam;
class Float64Param;
class Float64ProcessData;
class NodeParam;
} // namespace Data::Tree

namespace HeatX {

// One impulse water meter of the wetted pads. It counts the impulses of the digital input that
// its impulse source selects and offers the water used since it was created, in litres; its
// owner adds that to a stored total. Its flow, from the input's impulse frequency, goes to the
// PadCurWaterFlowPv of its own node, which it clears when destroyed. A change of rate or unit
// freezes the litres reached so far, so impulses are converted at the rate they were counted in.
class PadBasicWaterMeter : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    static constexpr double defaultWaterConsumptionOffset = 0.0;

    PadBasicWaterMeter(std::shared_ptr<Data::Tree::Node> node, std::shared_ptr<Data::Tree::NodeParam> impulseSrc,
        std::shared_ptr<Data::Tree::Float64Param> impulseRate, std::shared_ptr<Data::Tree::EnumParam> impulseUnit);
    ~PadBasicWaterMeter() override;

    // Litres per volume unit of a PadWaterMeterImpulseUnit value; empty for any other value.
    static std::optional<double> litresPerImpulseUnit(int unit);

    // Litres since creation; empty while rate or unit give no litres per impulse.
    std::optional<double> waterConsumption() const;
    // Litres per hour, from the flow data point.
    std::optional<double> waterFlowPv() const;

signals:
    void waterConsumptionChanged();
    void waterFlowPvChanged();

private slots:
    void onPadWaterMeterImpulseRateChanged();
    void onPadWaterMeterImpulseUnitChanged();
    void onSrcDigitalInputImpulseFreqChanged();
    void onSrcDigitalInputImpulseCounterChanged();

private:
    void freeze();
    void updateLitresPerImpulse();
    void updateWaterFlowPv();

    std::shared_ptr<Data::Tree::Float64Param> m_impulseRate;
    std::shared_ptr<Data::Tree::EnumParam> m_impulseUnit;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_curWaterFlow;
    Data::Tree::LinkedFloat64Content m_impulseFreq;
    Data::Tree::LinkedInt64Content m_impulseCounter;
    std::optional<double> m_litresPerImpulse;
    Util::DeltaCounter m_impulseCount;
    double m_waterConsumptionOffset = defaultWaterConsumptionOffset;
    Util::Disconnector m_rateConnection;
    Util::Disconnector m_unitConnection;
    Util::Disconnector m_freqConnection;
    Util::Disconnector m_counterConnection;
    Util::Disconnector m_flowConnection;
};

} // namespace HeatX
