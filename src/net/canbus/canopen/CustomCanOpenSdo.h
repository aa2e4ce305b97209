#pragma once

#include "net/canbus/canopen/CanOpenSdoFrame.h"

#include <QObject>

#include <functional>
#include <map>

namespace Net::Canbus::Canopen {

class CanOpenSdo;

// Routes every finished SDO transfer of the queue to the signals of one requester family, by SDO
// client number and object index: clients 1 to 4 are the I/O modules (their identification, the
// Modbus tunnel and the universal I/O of the extension module), client 5 is the spray-water
// device. Failed transfers are routed like successful ones; each receiver checks abortCode().
class CustomCanOpenSdo : public QObject
{
    Q_OBJECT

public:
    // The object indices of the I/O modules; a response of clients 1 to 4 for any other index is
    // refused with a warning.
    enum SdoIdx : quint16 {
        TxioSoftwareVersion = 0x100A,
        TxioSerialNumber = 0x3001,
        TunnelObj = 0x2000,
        ZpePlugAndPlayId = 0x2111,
        ZpeSerialNumber = 0x2120,
        UioOperationalMode = 0x2200,
        UioAnalogOutputValue = 0x2230,
        UioDigitalOutputValue = 0x2240,
    };
    Q_ENUM(SdoIdx)

    static constexpr quint8 firstModuleClient = 1;
    static constexpr quint8 lastModuleClient = 4;
    static constexpr quint8 dawSprayClient = 5;

    explicit CustomCanOpenSdo(CanOpenSdo *sdo);
    ~CustomCanOpenSdo() override;

signals:
    void txioSdoUploadResponse(quint8 clientNumber, Net::Canbus::Canopen::CanOpenSdoFrame frame);
    void tunnelSdoUploadResponse(quint8 clientNumber, Net::Canbus::Canopen::CanOpenSdoFrame frame);
    void zpeSdoUploadResponse(quint8 clientNumber, Net::Canbus::Canopen::CanOpenSdoFrame frame);
    void dawSpraySdoUploadResponse(Net::Canbus::Canopen::CanOpenSdoFrame frame);
    // No index leads here; kept for the I/O modules' connections.
    void txioSdoDownloadResponse(quint8 clientNumber, Net::Canbus::Canopen::CanOpenSdoFrame frame);
    void tunnelSdoDownloadResponse(quint8 clientNumber, Net::Canbus::Canopen::CanOpenSdoFrame frame);
    void zpeSdoDownloadResponse(quint8 clientNumber, Net::Canbus::Canopen::CanOpenSdoFrame frame);
    void dawSpraySdoDownloadResponse(Net::Canbus::Canopen::CanOpenSdoFrame frame);

public slots:
    void onSdoUploadResponse(quint8 clientNumber, const Net::Canbus::Canopen::CanOpenSdoFrame &frame);
    void onSdoDownloadResponse(quint8 clientNumber, const Net::Canbus::Canopen::CanOpenSdoFrame &frame);

private:
    using Handler = std::function<void(quint8 clientNumber, const CanOpenSdoFrame &frame)>;
    using HandlerMap = std::map<quint16, Handler>;

    void initDownloadSignals();
    void initUploadSignals();
    void dispatch(const HandlerMap &handlers, quint8 clientNumber, const CanOpenSdoFrame &frame);

    CanOpenSdo *m_sdo;
    HandlerMap m_downloadHandlers;
    HandlerMap m_uploadHandlers;
};

} // namespace Net::Canbus::Canopen
