#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "heatx/FanPosition.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class BoolProcessData;
class EnumProcessData;
class Float64Param;
class Float64ProcessData;
class Int64ProcessData;
} // namespace Data::Tree

namespace Regl {

class FanCvCore;

// The regulation's handle on one fan of a fan group: what the group state and its balancer read
// of the fan (running, air volume, minimum control value, operating hours, noise offset) and what
// they write (control value, rotation direction, applied noise offset), with the fan's place in
// the fan matrix and a flag that a balancer keeps per fan. Values in percent; one in another unit
// counts as none, and a value written into a data point of another unit empties it. A fan whose
// view goes loses its rotation direction and control value.
class FanView : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(bool fanActive READ fanActive NOTIFY fanActiveChanged)

public:
    // The minimum control value of a fan that reports none.
    static constexpr double defaultMinFanCv = 5.0;

    // node: the fan's EcFan node; its sub-index is the fan. A fan outside the path catalogue gets
    // a warning and a view that only reads its own node.
    FanView(std::shared_ptr<Data::Tree::Node> node, const HeatX::FanPosition &position);
    ~FanView() override;

    bool fanActive() const;
    std::optional<qint64> operatingTime() const;
    std::optional<double> fanAirVolume() const;
    std::optional<double> curPolicyEcFanCvMin() const;
    double curPolicyEcFanCvMinOrDefault() const;
    const HeatX::FanPosition &position() const { return m_position; }
    std::optional<double> noiseBalancerFanCvOffset() const;
    std::optional<double> curNoiseBalancerFanCvOffset() const;

    // direction: a Data::Enum::FanRotationDirection value, written as it is.
    void setFanRotationDirection(std::optional<int> direction);
    void setFanCv(std::optional<double> percent);
    void setCurNoiseBalancerFanCvOffset(std::optional<double> percent);

    bool balancerOn() const { return m_balancerOn; }
    void setBalancerOn(bool on) { m_balancerOn = on; }

signals:
    void fanActiveChanged();
    void fanAirVolumeChanged();
    void curPolicyEcFanCvMinChanged();
    void noiseBalancerFanCvOffsetChanged();

private:
    std::shared_ptr<Data::Tree::Int64ProcessData> m_operatingTime;
    std::shared_ptr<Data::Tree::BoolProcessData> m_fanActive;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_fanAirVolume;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_curPolicyEcFanCvMin;
    std::shared_ptr<Data::Tree::Float64Param> m_noiseBalancerFanCvOffset;
    std::shared_ptr<Data::Tree::EnumProcessData> m_fanRotationDirection;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_fanCv;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_curNoiseBalancerFanCvOffset;
    HeatX::FanPosition m_position;
    std::unique_ptr<FanCvCore> m_fanCvCore;
    bool m_balancerOn = false;
};

} // namespace Regl
