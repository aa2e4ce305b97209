#pragma once

#include "data/tree/link/DataPointLink.h"
#include "data/tree/node/TreeProcessor.h"
#include "env/blocks/SwitchCore.h"
#include "regl/hrc/HrcSetpointEmcyMonitor.h"
#include "regl/hrc/HrcSystemCore.h"
#include "regl/hrc/HrcValveCore.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Float64Param;
} // namespace Data::Tree
namespace HeatX::Monitor {
class EmcyState;
}

namespace Regl {

class FlowControl;

// The heat recovery of one coil (the node's sub-index). Each step decides whether the coil's HRC
// valve is closed, held at its manual or emergency position, or positioned automatically, and
// publishes the request, release, operation, fan-lock and valve-emergency states. It owns the
// coil's system supervision, valve and setpoint emergency monitor. The release follows the
// operation one step late.
class HrcOperationCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // node: the coil's FlowControl/Regulation/HrcOperation/ForCoil node.
    HrcOperationCore(FlowControl *flowControl, std::shared_ptr<Data::Tree::Node> node);
    ~HrcOperationCore() override;

    void process() override;

    // False without a value.
    bool hrcOperationOn() const;
    bool requestSignalActive() const;
    bool hrcOperationActive() const;

    HrcSystemCore &system() { return m_system; }
    HrcValveCore &valve() { return m_valve; }

signals:
    void hrcRequestActiveChanged(bool active);
    void hrcReleaseActiveChanged(const std::optional<bool> &newContent);
    void hrcFanLockActiveChanged(const std::optional<bool> &newContent);
    void hrcValveEmcyAlarmActiveChanged(bool active);

public slots:
    void onRequestSignalActiveChanged(bool active = false);
    void onAlarmPumpsChanged();

private:
    using Link = Data::Tree::DataPointLink<Data::Tree::BoolProcessData, Data::Tree::BoolProcessData>;
    using RequestLink = Data::Tree::DataPointLink<const Data::Tree::BoolProcessData, Data::Tree::BoolProcessData>;

    bool valveEmcyAlarm(bool startup, bool manual) const;
    bool automaticControl() const;
    bool fanLock(std::optional<double> valvePos) const;
    void connectOutputs();

    FlowControl *m_flowControl;
    std::shared_ptr<Data::Tree::BoolParam> m_operationOn;
    std::shared_ptr<Data::Tree::Float64Param> m_fanLockPos;
    std::shared_ptr<Data::Tree::BoolProcessData> m_pumpAlarm1;
    std::shared_ptr<Data::Tree::BoolProcessData> m_pumpAlarm2;
    std::shared_ptr<Data::Tree::BoolProcessData> m_requestActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_releaseActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_fanLockActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_operationActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_valveEmcyAlarmActive;
    SwitchCore m_requestSwitch;
    HrcSystemCore m_system;
    HrcValveCore m_valve;
    Link m_releaseLink;
    Link m_fanLockLink;
    RequestLink m_requestLink;
    std::unique_ptr<HeatX::Monitor::EmcyState> m_valveEmcyState;
    HrcSetpointEmcyMonitor m_setpointEmcyMonitor;
};

} // namespace Regl
