#include "net/canbus/canopen/CustomCanOpenSdo.h"

#include "net/canbus/canopen/CanOpenSdo.h"
#include "util/Logging.h"

#include <QMetaEnum>

namespace Net::Canbus::Canopen {

CustomCanOpenSdo::CustomCanOpenSdo(CanOpenSdo *sdo)
    : m_sdo(sdo)
{
    connect(sdo, &CanOpenSdo::sdoUploadResponse, this, &CustomCanOpenSdo::onSdoUploadResponse);
    connect(sdo, &CanOpenSdo::sdoDownloadResponse, this, &CustomCanOpenSdo::onSdoDownloadResponse);
    initDownloadSignals();
    initUploadSignals();
}

CustomCanOpenSdo::~CustomCanOpenSdo() = default;

void CustomCanOpenSdo::initDownloadSignals()
{
    const auto zpe
        = [this](quint8 client, const CanOpenSdoFrame &frame) { emit zpeSdoDownloadResponse(client, frame); };
    m_downloadHandlers[UioOperationalMode] = zpe;
    m_downloadHandlers[UioAnalogOutputValue] = zpe;
    m_downloadHandlers[TunnelObj]
        = [this](quint8 client, const CanOpenSdoFrame &frame) { emit tunnelSdoDownloadResponse(client, frame); };
}

void CustomCanOpenSdo::initUploadSignals()
{
    const auto txio
        = [this](quint8 client, const CanOpenSdoFrame &frame) { emit txioSdoUploadResponse(client, frame); };
    const auto zpe = [this](quint8 client, const CanOpenSdoFrame &frame) { emit zpeSdoUploadResponse(client, frame); };
    m_uploadHandlers[TxioSoftwareVersion] = txio;
    m_uploadHandlers[TxioSerialNumber] = txio;
    m_uploadHandlers[ZpePlugAndPlayId] = zpe;
    m_uploadHandlers[ZpeSerialNumber] = zpe;
    m_uploadHandlers[TunnelObj]
        = [this](quint8 client, const CanOpenSdoFrame &frame) { emit tunnelSdoUploadResponse(client, frame); };
}

void CustomCanOpenSdo::onSdoUploadResponse(quint8 clientNumber, const CanOpenSdoFrame &frame)
{
    if (clientNumber == dawSprayClient) {
        emit dawSpraySdoUploadResponse(frame);
        return;
    }
    dispatch(m_uploadHandlers, clientNumber, frame);
}

void CustomCanOpenSdo::onSdoDownloadResponse(quint8 clientNumber, const CanOpenSdoFrame &frame)
{
    if (clientNumber == dawSprayClient) {
        emit dawSpraySdoDownloadResponse(frame);
        return;
    }
    dispatch(m_downloadHandlers, clientNumber, frame);
}

void CustomCanOpenSdo::dispatch(const HandlerMap &handlers, quint8 clientNumber, const CanOpenSdoFrame &frame)
{
    if (clientNumber < firstModuleClient || clientNumber > lastModuleClient)
        return;
    if (!QMetaEnum::fromType<SdoIdx>().valueToKey(frame.index())) {
        qCWarning(logCategoryNetCanbus).noquote()
            << "The following SDO index does not exist:" << QString::number(frame.index(), 16);
        return;
    }
    const auto handler = handlers.find(frame.index());
    if (handler != handlers.end())
        handler->second(clientNumber, frame);
}

} // namespace Net::Canbus::Canopen
