#pragma once

#include "data/evt/MeasureMonitorEventMonitor.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class BoolProcessData;
class EnumParam;
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

// Whether a coil's continuous heat-recovery control runs on an external analog temperature
// setpoint that has no value. The owner sends the valve to its emergency position then, and the
// monitor raises the coil's event for as long as the condition holds.
class HrcSetpointEmcyMonitor : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // node: the coil's FlowControl/Regulation/HrcOperation/ForCoil node.
    HrcSetpointEmcyMonitor(Data::Evt::EventManager *eventManager, std::shared_ptr<Data::Tree::Node> node);
    ~HrcSetpointEmcyMonitor() override;

    // From the current contents; ignores enable, request and the plant state.
    bool emcyActive() const;
    // Starts or stops the event with the condition.
    void update();

signals:
    // Any input changed.
    void emcyMonitorStateChanged();

private:
    Data::Evt::MeasureMonitorEventMonitor m_eventMonitor;
    std::shared_ptr<Data::Tree::BoolProcessData> m_signalMonitorStateActive;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_curTempSp;
    std::shared_ptr<Data::Tree::EnumParam> m_setpointMode;
    std::shared_ptr<Data::Tree::EnumParam> m_controlMode;
};

} // namespace Regl
