#pragma once

#include "config/Config.h"
#include "data/tree/node/TreeProcessor.h"

#include <QModbusDevice>
#include <QObject>
#include <QString>
#include <QTimer>

#include <map>
#include <memory>

namespace Data::Evt {
class EventManager;
}

namespace Data::Tree {
class BoolParam;
class EnumParam;
class Int64Param;
} // namespace Data::Tree

namespace Net::Rs485 {
class GpioLine;
}

namespace Net::Modbus {

class ModbusRtuSerialSlaveImpl;
class Watchdog;

// The unit as a Modbus RTU slave on its RS-485 field bus, configured from the node
// Server/Communication/Modbus/ModbusRtu: on/off, slave address, baud rate and framing. It chooses
// the serial device by the unit's device type, closes the server and opens it again when a setting
// changes, and drives the RS-485 state LED.
//
// Until the commissioning is done (StartupDone) the slave always serves at address 1, 9600 Bd, 8N1,
// whatever the parameters say. Every call into the server waits for the RTU thread while the main
// thread keeps processing events, so the slots can be entered again meanwhile; a change that a
// master's request made is therefore applied once that request has been answered (RequestHandling),
// and the reply of a write goes out with the settings it was received with.
class ModbusRtu : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    static constexpr unsigned int ledLineOffset = 12;
    static constexpr int ledTickMs = 500;

    // The board's parts; tests put a pseudo-terminal and a fake line in.
    struct Hardware
    {
        QString serialDeviceEc = Config::rtuSerialDeviceEc();
        QString serialDeviceRail = Config::rtuSerialDeviceRail();
        QString ledChip = Config::gpioChip0();
        // Without one, the LED goes through libgpiod.
        std::shared_ptr<Net::Rs485::GpioLine> ledLine;
    };

    // The event manager is for the endpoint's communication watchdog.
    ModbusRtu(std::shared_ptr<Data::Tree::Node> node, std::shared_ptr<ModbusRtuSerialSlaveImpl> server,
        Data::Evt::EventManager *eventManager);
    ModbusRtu(std::shared_ptr<Data::Tree::Node> node, std::shared_ptr<ModbusRtuSerialSlaveImpl> server,
        Data::Evt::EventManager *eventManager, Hardware hardware);
    ~ModbusRtu() override;

    // The settings in force, computed anew on every use.
    bool isModbusOn() const;
    int modbusAddress() const;
    int baudrate() const;
    int framing() const;

    Watchdog *watchdog() const { return m_watchdog.get(); }

public slots:
    void onModbusOnChanged();
    void onModbusAddressChanged();
    void onModbusBaudrateChanged();
    void onModbusFramingChanged();
    void onStartupDoneChanged();
    void handleDeviceErrorRTU(QModbusDevice::Error error);
    void onStateLed();

private:
    bool startupDone() const;
    void setModbusAddress(int address);
    void setBaudrate(int baudrate);
    void setFraming(int framing);
    void setSerialPortName();
    void connectServer();
    void disconnectServer();
    void createWatchdog();
    bool requestStateLed(int level);
    void startStateLed();
    void stopStateLed();

    static const std::map<int, int> m_baudRateMap;
    static const std::map<int, int> m_parityMap;
    static const std::map<int, int> m_stopBitsMap;

    // Destroyed in reverse: StartupDone, the watchdog, the LED timer, the LED line, the data
    // points, the server.
    std::shared_ptr<ModbusRtuSerialSlaveImpl> m_server;
    // For the endpoint's communication watchdog (event class ModbusRtuWatchdogWarning).
    Data::Evt::EventManager *m_eventManager;
    std::shared_ptr<Data::Tree::BoolParam> m_modbusRtuOn;
    std::shared_ptr<Data::Tree::Int64Param> m_modbusAddress;
    std::shared_ptr<Data::Tree::EnumParam> m_modbusRtuBaudrate;
    std::shared_ptr<Data::Tree::EnumParam> m_modbusRtuFraming;
    Hardware m_hardware;
    bool m_ledOff = true;
    QTimer m_ledTimer;
    // Deleted before the LED timer; an alarm still up ends its event then.
    std::unique_ptr<Watchdog> m_watchdog;
    std::shared_ptr<Data::Tree::BoolParam> m_startupDone;
};

} // namespace Net::Modbus
