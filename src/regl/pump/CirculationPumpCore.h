#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data {
class DataStore;
}
namespace Data::Evt {
class CirculationPumpEventMonitor;
}
namespace Data::Tree {
class BoolProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

class SwitchCore;

// The fault contact of one circulation pump of a coil. The alarm value follows the contact at
// once; the pump alarm event follows the alarm value at the owner's next cyclic step, so a
// contact that bounces between two steps raises no event.
class CirculationPumpCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    CirculationPumpCore(std::shared_ptr<Data::Tree::Node> node, Data::DataStore *dataStore, int coilIndex,
        int pumpIndex);
    ~CirculationPumpCore() override;

    void process() override;
    // False while the alarm value is unknown.
    bool alarmPumpActive() const;

public slots:
    void onAlarmPumpChanged(bool alarmState);

private:
    // Declared in the reverse order of release: event, alarm value, switch.
    std::unique_ptr<SwitchCore> m_alarmSwitch;
    std::shared_ptr<Data::Tree::BoolProcessData> m_alarmPumpActive;
    std::unique_ptr<Data::Evt::CirculationPumpEventMonitor> m_event;
};

} // namespace Regl
