#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "regl/hydropad/ServiceMonitor.h"

#include <QObject>

#include <memory>

namespace Data::Evt {
class EventManager;
}
namespace Data::Hydropad {
class PadServiceIntervalManager;
}
namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Node;
} // namespace Data::Tree

namespace Regl::Hydropad {

// The pads' service intervals on HydroPad/Features/Diagnosis/PadServiceMonitor: the wetting time
// counts only while the pads are wetted, the total time always. Either warning raises
// PadServiceMonitorWarnActive; the command PadServiceMonitorWarnConfirmed confirms the service,
// which opens a new interval in the store, restarts both monitors and logs the reset.
class ServiceMonitorCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The store is not owned and must outlive the core.
    ServiceMonitorCore(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
        Data::Hydropad::PadServiceIntervalManager *intervals);
    ~ServiceMonitorCore() override;

    ServiceMonitor &wettingMonitor() { return m_wettingMonitor; }
    ServiceMonitor &uptimeMonitor() { return m_uptimeMonitor; }

public slots:
    void onWettingWarnActiveChanged();
    void onUptimeWarnActiveChanged();
    void onPadWettingActiveChanged();
    void onWarnConfirmedChanged();

private:
    void updateWarnActive();
    void updateWettingMonitor();

    std::shared_ptr<Data::Tree::BoolProcessData> m_wettingWarnActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_uptimeWarnActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_padWettingActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_warnActive;
    std::shared_ptr<Data::Tree::BoolParam> m_warnConfirmed;
    ServiceMonitor m_wettingMonitor;
    ServiceMonitor m_uptimeMonitor;
    Data::Evt::EventManager *m_eventManager;
    Data::Hydropad::PadServiceIntervalManager *m_intervals;
};

} // namespace Regl::Hydropad
