/*
 * Passes ticks and the I/O module's state changes on to the storage it owns.
 */
#include "env/dev/ZpeUio.h"

#include "env/dev/UioStorage.h"

namespace Env::Dev {

// The I/O module must not be null: its SDO client number is read while the storage is being built.
ZpeUio::ZpeUio(std::shared_ptr<Data::Tree::Node> node, Net::Canbus::CanBusManager *canBusManager,
    Data::Evt::EventManager *eventManager, Io::SensorAlarmSummary *sensorAlarms, Txio *txio, Txio::Timing timing)
    : TreeProcessor(node)
    , m_storage(std::make_unique<UioStorage>(node, canBusManager, eventManager, sensorAlarms, txio->sdoClientNumber(),
          timing))
{
    connect(txio, &Txio::coState, this, &ZpeUio::txioState);
}

ZpeUio::~ZpeUio() = default;

void ZpeUio::process()
{
    m_storage->process();
}

void ZpeUio::txioState(Txio::State state)
{
    // Other states are not forwarded, so they leave the storage as it is.
    if (state == Txio::Operational)
        m_storage->onTxioOperational();
    else if (state == Txio::Failure)
        m_storage->onTxioFailure();
}

} // namespace Env::Dev
