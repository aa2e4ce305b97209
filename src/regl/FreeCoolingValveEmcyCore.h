#pragma once

#include "data/tree/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Regl {

class FlowControl;

// The emergency operation of one coil's free-cooling valve (the node's sub-index). Stand-in until
// the free-cooling valve is built: it announces the valve's emergency alarm and does nothing else
// yet.
class FreeCoolingValveEmcyCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    FreeCoolingValveEmcyCore(FlowControl *flowControl, std::shared_ptr<Data::Tree::Node> node);
    ~FreeCoolingValveEmcyCore() override;

signals:
    void emcyAlarmActiveChanged(bool active);

private:
    FlowControl *m_flowControl;
};

} // namespace Regl
