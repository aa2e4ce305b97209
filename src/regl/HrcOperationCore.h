#pragma once

#include "data/tree/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Regl {

class FlowControl;

// The heat-recovery operation of one coil (the node's sub-index). Stand-in until the heat
// recovery's supervision, valve positioning and emergency operation are built: it steps and
// announces its valve's emergency alarm, and does nothing else yet.
class HrcOperationCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    HrcOperationCore(FlowControl *flowControl, std::shared_ptr<Data::Tree::Node> node);
    ~HrcOperationCore() override;

    void process() override;

signals:
    void hrcValveEmcyAlarmActiveChanged(bool active);

private:
    FlowControl *m_flowControl;
};

} // namespace Regl
