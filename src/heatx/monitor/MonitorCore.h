#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <map>
#include <memory>

namespace Data::Evt {
class EventManager;
}

namespace HeatX::Monitor {

class MeasureState;

// Puts the monitor nodes below one node under monitoring: the unit's values below Monitors, or
// one coil's values below its ForCoil node. Each child whose class names a monitored value gets
// its measure state, at most one per class, for the life of the core.
class MonitorCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    using MeasureStates = std::map<int, std::unique_ptr<MeasureState>>;

    // The event manager must outlive the core.
    MonitorCore(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *context);
    ~MonitorCore() override;

    Data::Evt::EventManager *context() const { return m_context; }
    // By node class, in ascending order.
    const MeasureStates &measureStates() const { return m_measureStates; }

    // The measure state for the child's class; none for a class that is no monitored value.
    std::unique_ptr<MeasureState> createMeasureState(const std::shared_ptr<Data::Tree::Node> &child) const;

private:
    void createMeasureStates();
    void addMeasureState(const std::shared_ptr<Data::Tree::Node> &child);

    Data::Evt::EventManager *m_context;
    MeasureStates m_measureStates;
};

} // namespace HeatX::Monitor
