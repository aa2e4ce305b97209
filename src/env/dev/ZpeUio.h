#pragma once

#include "env/dev/Txio.h"

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Evt {
class EventManager;
}
namespace Net::Canbus {
class CanBusManager;
}

namespace Env::Dev {

class UioStorage;

// The extension module with universal I/O pins behind the first I/O module: it owns the storage
// that talks to the pins and tells it when the I/O module comes up or fails.
class ZpeUio : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    ZpeUio(std::shared_ptr<Data::Tree::Node> node, Net::Canbus::CanBusManager *canBusManager,
        Data::Evt::EventManager *eventManager, Io::SensorAlarmSummary *sensorAlarms, Txio *txio,
        Txio::Timing timing = Txio::Timing {});
    ~ZpeUio() override;

    UioStorage *storage() const { return m_storage.get(); }

    void process() override;
    void txioState(Env::Dev::Txio::State state);

private:
    std::unique_ptr<UioStorage> m_storage;
};

} // namespace Env::Dev
