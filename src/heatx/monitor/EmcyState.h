#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Evt {
class EventManager;
}

namespace Data::Tree {
class PurePath;
}

namespace HeatX::Monitor {

class EmcyMonitor;
class MonitorState;

// Whether one valve of a coil must go to its emergency position: the owner of the valve's
// emergency monitor, bound to the valve's emergency node (its sub-index is the coil). The valve
// cores make it through create and ask alarmActive in their step.
class EmcyState : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The state for a bypass, heat-recovery or free-cooling valve node; none for any other node.
    static std::unique_ptr<EmcyState> create(const std::shared_ptr<Data::Tree::Node> &node,
        Data::Evt::EventManager *eventManager);

    ~EmcyState() override;

    // False without a monitor.
    bool alarmActive() const;
    EmcyMonitor *monitor() const { return m_monitor.get(); }
    Data::Evt::EventManager *eventManager() const { return m_eventManager; }
    int valveIndex() const;
    // The old monitor is gone before the new one is built: two never share the node.
    void resetMonitor();

protected:
    EmcyState(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager);
    virtual std::unique_ptr<EmcyMonitor> createMonitor() = 0;
    // The monitor on the own node, switched by the function-on parameter of the valve's regulation
    // node and delayed by the own node's alarm delay.
    std::unique_ptr<EmcyMonitor> makeMonitor(const Data::Tree::PurePath &(*regulationPath)(int),
        Data::Tree::ParamClass::Id funcOnClass, Data::Tree::ParamClass::Id alarmDelayClass,
        std::unique_ptr<MonitorState> intervalState);

private:
    std::unique_ptr<EmcyMonitor> m_monitor;
    Data::Evt::EventManager *m_eventManager;
};

} // namespace HeatX::Monitor
