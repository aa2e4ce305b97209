#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "regl/flow/ValveCore.h"

#include <memory>
#include <optional>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Float64Param;
class Float64ProcessData;
class Node;
} // namespace Data::Tree
namespace HeatX::Monitor {
class EmcyState;
}

namespace Regl {

class FlowControl;
class SwitchCore;

// The bypass valve of one coil (the node's sub-index): it opens as the coil's outlet temperature
// falls into the band Tmin ± H, so the outlet does not get too cold, limited to a maximum opening
// that a digital input switches on. Start-up closes it, manual mode takes the manual position,
// and while the guarding temperature stays outside its emergency interval the valve stands at
// its emergency position.
class BypassValveCore : public ValveCore, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    BypassValveCore(FlowControl *flowControl, std::shared_ptr<Data::Tree::Node> node);
    ~BypassValveCore() override;

    void process() override;

signals:
    void emcyAlarmActiveChanged(bool active);

private:
    void applyAutomaticPos();
    // The position of the temperature band; empty without a temperature, a usable limit or a band.
    std::optional<double> bandPos() const;

    FlowControl *m_flowControl;
    std::shared_ptr<Data::Tree::BoolParam> m_bypassValveOn;
    std::shared_ptr<Data::Tree::Float64Param> m_limitPosMax;
    std::shared_ptr<Data::Tree::Float64Param> m_tempMin;
    std::shared_ptr<Data::Tree::Float64Param> m_tempHyst;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_tempValue;
    std::shared_ptr<Data::Tree::BoolProcessData> m_limitPosMaxActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_emcyAlarmActive;
    std::unique_ptr<SwitchCore> m_limitSwitch;
    std::unique_ptr<HeatX::Monitor::EmcyState> m_emcyState;
};

} // namespace Regl
