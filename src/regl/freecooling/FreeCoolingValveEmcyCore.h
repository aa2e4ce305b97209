#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class BoolProcessData;
}
namespace HeatX::Monitor {
class EmcyState;
}

namespace Regl {

class FlowControl;

// The emergency operation of one coil's free-cooling valve, on its ForFreeCoolingValve node (the
// sub-index is the coil): owns the valve's emergency state, which keeps
// FreeCoolingValveEmcyAlarmActive current, and announces every change of that alarm so that flow
// control can sum up the unit's valve emergencies.
class FreeCoolingValveEmcyCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // flowControl gives the event manager the emergency state raises its events with.
    FreeCoolingValveEmcyCore(FlowControl *flowControl, std::shared_ptr<Data::Tree::Node> node);
    // The emergency state empties the alarm on its way out, which is announced as false.
    ~FreeCoolingValveEmcyCore() override;

    // False while FreeCoolingValveEmcyAlarmActive is empty.
    bool emcyAlarmActive() const;

signals:
    void emcyAlarmActiveChanged(bool active);

public slots:
    void onEmcyAlarmActiveChanged();

private:
    std::shared_ptr<Data::Tree::BoolProcessData> m_emcyAlarmActive;
    std::unique_ptr<HeatX::Monitor::EmcyState> m_emcyState;
};

} // namespace Regl
