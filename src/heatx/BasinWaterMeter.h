#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/link/LinkedFloat64Content.h"
#include "data/tree/link/LinkedInt64Content.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Purge {
class PurgeDataManager;
}
namespace Data::Tree {
class EnumParam;
class Float64Param;
class Float64ProcessData;
} // namespace Data::Tree

namespace HeatX {

// A basin water meter: a pulse-emitting meter on the digital input that ImpulseSrc selects. It
// follows the input's impulse frequency and counter, turns the frequency into the current water
// flow in litres per hour and books the counted impulses into the absolute consumption in cubic
// metres, which the purge data manager keeps in litres across restarts. The counter reading taken
// at construction is the baseline from which impulses are counted; every booking attempt moves it
// to the newest reading and a change of ImpulseSrc forgets it.
class BasinWaterMeter : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    using Count = long long;

    // The purge data manager may be null; it is kept, not owned.
    BasinWaterMeter(std::shared_ptr<Data::Tree::Node> node, Data::Purge::PurgeDataManager *purgeDataManager,
        Data::Tree::ParamClass::Id impulseRateClass, Data::Tree::ParamClass::Id impulseUnitClass,
        Data::Tree::ParamClass::Id curWaterFlowClass, Data::Tree::ParamClass::Id consumptionClass);
    ~BasinWaterMeter() override;

    // Litres per volume unit of a BasinWaterMeterImpulseUnit value; empty for any other value.
    static std::optional<double> litresPerImpulseUnit(int unit);
    // A content of the rate parameter when it is a positive, finite value of unit Factor: a
    // rate of zero or below would give an infinite or negative volume per impulse.
    static std::optional<double> validImpulseRate(const Data::Tree::Float64Param *rateParam,
        std::optional<double> rate);

    // The current flow in litres per hour, or empty when frequency, rate or unit do not allow one.
    std::optional<double> curWaterFlow() const;
    // Writes the current flow, or an empty value, to the flow data point.
    void updateCurWaterFlowPv();

    // The last counter reading taken as baseline; empty when none is known.
    std::optional<Count> lastImpulseCounter() const { return m_lastImpulseCounter; }

    // Books the impulses since the baseline, counted at the given unit and rate, into the
    // consumption; the baseline moves to the newest reading also when nothing can be booked.
    void updateBasinWaterMeterConsumptionAbs(std::optional<int> unit, std::optional<double> rate);
    // Writes the consumption in cubic metres (empty clears it) and hands a value on to the purge
    // data manager in litres.
    void updateWaterConsumption(std::optional<double> cubicMetres);

public slots:
    // Pending impulses were counted at the previous rate and are booked with it.
    void onBasinWaterMeterImpulseRateChanged(const std::optional<double> &newContent,
        const std::optional<double> &oldContent);
    void onBasinWaterMeterImpulseUnitChanged(const std::optional<int> &newContent,
        const std::optional<int> &oldContent);
    void onSrcDigitalInputImpulseFreqChanged();
    void onSrcDigitalInputImpulseCounterChanged(const std::optional<long long> &newContent,
        const std::optional<long long> &oldContent);
    // The impulses counted since the baseline; empty without a valid reading or baseline, or when
    // the counter went backwards.
    std::optional<Count> calcCounterDeltaImpulses();

private slots:
    void onImpulseCounterLinkChanged();

private:
    void initWaterMeter();
    std::optional<Count> validCounter() const;
    std::optional<double> currentImpulseRate() const;
    std::optional<int> currentImpulseUnit() const;
    std::optional<double> consumption() const;

    std::shared_ptr<Data::Tree::Float64Param> m_impulseRate;
    std::shared_ptr<Data::Tree::EnumParam> m_impulseUnit;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_curWaterFlow;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_consumption;
    Data::Tree::LinkedFloat64Content m_impulseFreq;
    Data::Tree::LinkedInt64Content m_impulseCounter;
    Data::Purge::PurgeDataManager *m_purgeDataManager;
    std::optional<Count> m_lastImpulseCounter;
};

} // namespace HeatX
