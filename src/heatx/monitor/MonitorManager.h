#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QMetaObject>
#include <QObject>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class BoolProcessData;
class Int64Param;
} // namespace Data::Tree

namespace HeatX::Monitor {

class MonitorCore;

// The measured-value monitoring of the heat exchanger: one monitor core for the unit's values
// below Monitors and one per coil, rebuilt whole inside every change of the coil count, and the
// six summary flags on the motor management's Diagnosis node. A flag is true while some monitor
// in alarm has its switch on: the alarm message, the warning message, and the message of its
// group (temperature, pressure, humidity, spread).
class MonitorManager : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // node: Monitors. The event manager must outlive the manager.
    MonitorManager(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *context);
    // Leaves the summary flags as they were.
    ~MonitorManager() override;

    Data::Evt::EventManager *context() const { return m_context; }
    const MonitorCore *unitCore() const { return m_unitCore.get(); }
    // In coil order.
    const std::vector<std::unique_ptr<MonitorCore>> &coilCores() const { return m_coilCores; }
    // How often the summary has been computed, for inspection.
    std::size_t summaryRuns() const { return m_summaryRuns; }

public slots:
    // Recomputes the six summary flags from every monitor node below Monitors.
    void updateAlarms();

private slots:
    void onCoilCountChanged(const std::optional<long long> &newContent, const std::optional<long long> &oldContent);

private:
    void connectCoilCount();
    void initUnitMonitors();
    void initCoilMonitors();
    int coilCoreCount() const;
    // Lets the monitor node's alarm and switches drive the summary.
    void connectMonitor(const std::shared_ptr<Data::Tree::Node> &monitorNode);
    template<typename Point>
    void followInSummary(const std::shared_ptr<Point> &point);

    Data::Evt::EventManager *m_context;
    std::shared_ptr<Data::Tree::Int64Param> m_coilCount;
    std::array<std::shared_ptr<Data::Tree::BoolProcessData>, 6> m_outputs;
    std::unique_ptr<MonitorCore> m_unitCore;
    std::vector<std::unique_ptr<MonitorCore>> m_coilCores;
    // At most one per data point, however often the cores are rebuilt.
    std::vector<QMetaObject::Connection> m_summaryConnections;
    std::size_t m_summaryRuns = 0;
};

} // namespace HeatX::Monitor
