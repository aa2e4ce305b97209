#pragma once

#include "config/Config.h"
#include "data/tree/node/TreeProcessor.h"

#include <QModbusDevice>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

namespace Data::Evt {
class EventManager;
}

namespace Data::Tree {
class BoolParam;
class Int64Param;
class StringProcessData;
} // namespace Data::Tree

namespace Net::Modbus {

class ModbusTcpServerImpl;
class Watchdog;

// The unit as a Modbus TCP slave, configured from the node Server/Communication/Modbus/ModbusTcp:
// on/off (ModbusTcpOn), unit id, TCP port and the address of the first Ethernet interface to
// listen on. A change of one of them closes the server and opens it again when the endpoint is on
// (a change that a master's request made, once that request has been answered: RequestHandling);
// a failed opening (a port held by another program) is tried again every few seconds while the
// endpoint is on, with one warning for the failure and one message when it serves again. Owns the
// endpoint's communication watchdog.
//
// Until the commissioning is done (StartupDone) the endpoint always serves with the commissioning
// defaults (unit id 1, the configured port: 502 on the unit), whatever the parameters say; the
// watchdog still follows ModbusTcpOn alone.
class ModbusTcp : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The settings used before commissioning and for an empty or invalid parameter.
    struct Defaults
    {
        int unitId = 1;
        int tcpPort = Config::modbusTcpPort();
        // Listened on while the first Ethernet interface has no address.
        QString serverAddress = QStringLiteral("127.0.0.1");
        // Between two attempts to open a server that could not be opened.
        int openRetryMs = 3000;
    };

    ModbusTcp(std::shared_ptr<Data::Tree::Node> node, std::shared_ptr<ModbusTcpServerImpl> server,
        Data::Evt::EventManager *eventManager);
    ModbusTcp(std::shared_ptr<Data::Tree::Node> node, std::shared_ptr<ModbusTcpServerImpl> server,
        Data::Evt::EventManager *eventManager, Defaults defaults);
    ~ModbusTcp() override;

    // The settings in force, computed anew on every use.
    bool isModbusOn() const;
    long long unitId() const;
    long long tcpPort() const;
    QString ip4Address() const;

    Watchdog *watchdog() const { return m_watchdog.get(); }

public slots:
    void onModbusOnChanged();
    void onUnitIdChanged();
    void onTcpPortChanged();
    void onIp4AddressChanged();
    void onStartupDoneChanged();
    void onStateChangedTCP(int state);
    void handleDeviceErrorTCP(QModbusDevice::Error error);

private:
    bool startupDone() const;
    int validPort(long long port) const;
    void setUnitId(long long unitId);
    void setTcpPort(long long port);
    void setIp4Address(const QString &address);
    void connectServer();
    void disconnectServer();
    void createWatchdog();

    std::shared_ptr<ModbusTcpServerImpl> m_server;
    Data::Evt::EventManager *m_eventManager;
    Defaults m_defaults;
    std::shared_ptr<Data::Tree::BoolParam> m_modbusTcpOn;
    std::shared_ptr<Data::Tree::Int64Param> m_unitId;
    std::shared_ptr<Data::Tree::Int64Param> m_tcpPort;
    std::shared_ptr<Data::Tree::StringProcessData> m_ip4AddressActual;
    std::unique_ptr<Watchdog> m_watchdog;
    std::shared_ptr<Data::Tree::BoolParam> m_startupDone;
    QTimer m_openRetryTimer;
    bool m_openFailed = false; // the failure has been logged; the next success is logged too
};

} // namespace Net::Modbus
