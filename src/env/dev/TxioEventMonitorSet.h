#pragma once

#include "data/evt/TxioEventMonitor.h"

namespace Env::Dev {

class Txio;

// The event of one I/O module: active while the module is used and has failed.
class TxioEventMonitorSet
{
public:
    TxioEventMonitorSet(Data::Evt::EventManager *eventManager, Txio *txio);
    virtual ~TxioEventMonitorSet();
    TxioEventMonitorSet(const TxioEventMonitorSet &) = delete;
    TxioEventMonitorSet &operator=(const TxioEventMonitorSet &) = delete;

    void update();

private:
    Txio *m_txio;
    Data::Evt::TxioEventMonitor m_monitor;
};

} // namespace Env::Dev
