#pragma once

#include "data/hydropad/PadServiceIntervalManager.h"
#include "data/tree/link/DataPointLink.h"
#include "data/tree/node/TreeProcessor.h"
#include "data/tree/process/BoolProcessData.h"
#include "heatx/monitor/HydroPadServiceMonitor.h"
#include "regl/hydropad/PadWaterFlowDeviationManager.h"
#include "regl/hydropad/PadWaterFlowSpAlarmCore.h"
#include "regl/hydropad/ServiceMonitorCore.h"

#include <QObject>

#include <memory>

namespace Data {
class SqliteConnection;
}
namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class Node;
}

namespace Regl::Hydropad {

// The pad system's messages on HydroPad/Features/Diagnosis: the alarm (no water-flow setpoint),
// the warning (a water-flow deviation, a service pre-warning or the service warning) and the
// operating message (pads wetted), mirrored into the operator panel's LEDs and the operating
// message's digital signal. Owns the components that raise them and the store of the service
// intervals. Every output follows its inputs as they change; there is no cycle.
class PadDiagnosis : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The event manager and the permanent log are handed to the members and must outlive them.
    PadDiagnosis(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
        Data::SqliteConnection *eternalLogConnection);
    // Leaves every output and LED empty.
    ~PadDiagnosis() override;

    Data::Hydropad::PadServiceIntervalManager *padServiceIntervalManager() { return &m_padServiceIntervalManager; }
    HeatX::Monitor::HydroPadServiceMonitor *hydroPadServiceMonitor() { return &m_hydroPadServiceMonitor; }
    ServiceMonitorCore &serviceMonitorCore() { return m_serviceMonitorCore; }

public slots:
    void onPadWaterFlowSpAlarmActiveChanged();
    void onPadWaterFlowDeviationWarnActiveChanged();
    void onPadServiceMonitorUptimePreWarnActiveChanged();
    void onPadServiceMonitorWettingPreWarnActiveChanged();
    void onPadServiceMonitorWarnActiveChanged();
    void onPadWettingActiveChanged();

private:
    using Link = Data::Tree::DataPointLink<const Data::Tree::BoolProcessData, Data::Tree::BoolProcessData>;

    void connectInputs();
    void disconnectInputs();
    void updateAlarmActive();
    void updateWarningActive();
    void updateOperationActive();

    std::shared_ptr<Data::Tree::BoolProcessData> m_padWaterFlowSpAlarmActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_padWaterFlowDeviationWarnActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_uptimePreWarnActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_wettingPreWarnActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_serviceWarnActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_padWettingActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_alarmActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_warningActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_operationActive;
    Link m_ledAlarmLink;
    Link m_ledWarningLink;
    Link m_ledOperationLink;
    Link m_operationSignalLink;
    PadWaterFlowSpAlarmCore m_padWaterFlowSpAlarmCore;
    Data::Hydropad::PadServiceIntervalManager m_padServiceIntervalManager;
    PadWaterFlowDeviationManager m_padWaterFlowDeviationManager;
    ServiceMonitorCore m_serviceMonitorCore;
    HeatX::Monitor::HydroPadServiceMonitor m_hydroPadServiceMonitor;
};

} // namespace Regl::Hydropad
