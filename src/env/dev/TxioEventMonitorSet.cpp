/*
 * Nothing here watches the module: the event follows its used flag and state only when update() is
 * called after a change.
 */
#include "env/dev/TxioEventMonitorSet.h"

#include "env/dev/Txio.h"

namespace Env::Dev {

TxioEventMonitorSet::TxioEventMonitorSet(Data::Evt::EventManager *eventManager, Txio *txio)
    : m_txio(txio)
    , m_monitor(eventManager, Data::Evt::EventClass::TxioWarning, txio->index())
{
}

TxioEventMonitorSet::~TxioEventMonitorSet() = default;

void TxioEventMonitorSet::update()
{
    m_monitor.setEventActive(m_txio->used() && m_txio->state() == Txio::Failure);
}

} // namespace Env::Dev
