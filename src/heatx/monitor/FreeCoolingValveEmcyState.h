#pragma once

#include "heatx/monitor/EmcyState.h"

namespace Data::Tree {
template<typename Src, typename Dst>
class DataPointLink;
class BoolParam;
class BoolProcessData;
class EnumParam;
} // namespace Data::Tree

namespace HeatX::Monitor {

// The emergency state of a coil's free-cooling valve. It watches only while free cooling is
// switched on, released, not overridden by manual mode and the unit runs automatically (it
// writes that as MonitorCondiDisableActive), and publishes its alarm as
// FreeCoolingValveEmcyAlarmActive of its node.
class FreeCoolingValveEmcyState : public EmcyState
{
    Q_OBJECT

public:
    FreeCoolingValveEmcyState(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager);
    ~FreeCoolingValveEmcyState() override;

    void process() override;
    bool calcMonitorCondiDisableActive() const;
    void updateMonitorCondiDisableActive();

protected:
    std::unique_ptr<EmcyMonitor> createMonitor() override;

private:
    using AlarmLink = Data::Tree::DataPointLink<const Data::Tree::BoolProcessData, Data::Tree::BoolProcessData>;

    std::shared_ptr<Data::Tree::BoolParam> m_freeCoolingOn;
    std::shared_ptr<Data::Tree::BoolProcessData> m_freeCoolingReleaseActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_manualModeActive;
    std::shared_ptr<Data::Tree::EnumParam> m_operatingMode;
    std::shared_ptr<Data::Tree::BoolProcessData> m_monitorCondiDisableActive;
    // Last, so it goes first and leaves the published alarm empty.
    std::unique_ptr<AlarmLink> m_alarmLink;
};

} // namespace HeatX::Monitor
