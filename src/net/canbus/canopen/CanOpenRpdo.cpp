#include "net/canbus/canopen/CanOpenRpdo.h"

#include "net/canbus/canopen/CanOpen.h"
#include "net/canbus/co/Rpdo.h"
#include "util/Logging.h"

namespace Net::Canbus::Canopen {

namespace {

void onRpdoIndication(Co::Rpdo &rpdo, quint32 abortCode, const QByteArray &, CanOpenRpdo *self)
{
    if (abortCode != 0) {
        qCWarning(logCategoryNetCanbus) << "RxPDO number:" << rpdo.number() << "Error:" << abortCode
                                        << "happened during PDO reception.";
        return;
    }
    emit self->rxPdoChanged();
}

void onRpdoError(Co::Rpdo &rpdo, quint16 emergencyCode, quint8, CanOpenRpdo *)
{
    qCWarning(logCategoryNetCanbus) << "RxPDO number:" << rpdo.number() << "Error:" << emergencyCode
                                    << "Timeout or length mismatch occurred";
}

} // namespace

CanOpenRpdo::CanOpenRpdo(CanOpen *canOpen, int index)
    : m_canOpen(canOpen)
    , m_index(index)
{
    if (Co::Rpdo *rpdo = m_canOpen->rpdo(m_index)) {
        rpdo->setIndication([this](Co::Rpdo &service, quint32 abortCode, const QByteArray &payload) {
            onRpdoIndication(service, abortCode, payload, this);
        });
        rpdo->setErrorIndication([this](Co::Rpdo &service, quint16 emergencyCode, quint8 errorRegister) {
            onRpdoError(service, emergencyCode, errorRegister, this);
        });
    }
}

CanOpenRpdo::~CanOpenRpdo()
{
    if (Co::Rpdo *rpdo = m_canOpen->rpdo(m_index)) {
        rpdo->setIndication(nullptr);
        rpdo->setErrorIndication(nullptr);
    }
}

} // namespace Net::Canbus::Canopen
