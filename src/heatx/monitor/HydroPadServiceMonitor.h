#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Node;
} // namespace Data::Tree

namespace HeatX::Monitor {

// The user interface's view of the pads' service monitors on HydroPad/Features/Diagnosis/
// PadServiceMonitor: whether a pre-warning is active or already confirmed, and the commands that
// confirm a pre-warning or the service. It works on the data points only; `confirmed` announces a
// command once the executing monitor has taken it, whoever gave it (page or register map).
class HydroPadServiceMonitor : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    enum MonitorType { ServiceInterval = 0, WettingPreWarning = 1, UptimePreWarning = 2 };
    Q_ENUM(MonitorType)

    // The service monitors must already listen to their commands, so that they act first.
    explicit HydroPadServiceMonitor(std::shared_ptr<Data::Tree::Node> node);
    ~HydroPadServiceMonitor() override;

    // False for ServiceInterval, an unknown type and an empty flag.
    Q_INVOKABLE bool preWarnActive(HeatX::Monitor::HydroPadServiceMonitor::MonitorType monitorType) const;
    Q_INVOKABLE bool preWarnConfirmed(HeatX::Monitor::HydroPadServiceMonitor::MonitorType monitorType) const;
    // Gives the command; an unknown type writes nothing.
    Q_INVOKABLE void confirm(HeatX::Monitor::HydroPadServiceMonitor::MonitorType monitorType);

    // Each takes the command's new and old content.
    void onResetServiceIntervalChanged(std::optional<bool> newContent, std::optional<bool> oldContent);
    void onConfirmWettingPreWarnChanged(std::optional<bool> newContent, std::optional<bool> oldContent);
    void onConfirmUptimePreWarnChanged(std::optional<bool> newContent, std::optional<bool> oldContent);

signals:
    void confirmed(HeatX::Monitor::HydroPadServiceMonitor::MonitorType monitorType);

private:
    std::shared_ptr<Data::Tree::BoolProcessData> preWarnActivePoint(MonitorType monitorType) const;
    std::shared_ptr<Data::Tree::BoolParam> preWarnConfirmedPoint(MonitorType monitorType) const;
    std::shared_ptr<Data::Tree::BoolParam> commandPoint(MonitorType monitorType) const;
    void announcePreWarning(MonitorType monitorType, std::optional<bool> newContent, std::optional<bool> oldContent);

    std::shared_ptr<Data::Tree::BoolProcessData> m_wettingPreWarnActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_uptimePreWarnActive;
    std::shared_ptr<Data::Tree::BoolParam> m_wettingPreWarnCommandExecuted;
    std::shared_ptr<Data::Tree::BoolParam> m_uptimePreWarnCommandExecuted;
    std::shared_ptr<Data::Tree::BoolParam> m_wettingPreWarnConfirmed;
    std::shared_ptr<Data::Tree::BoolParam> m_uptimePreWarnConfirmed;
    std::shared_ptr<Data::Tree::BoolParam> m_warnConfirmed;
};

} // namespace HeatX::Monitor
