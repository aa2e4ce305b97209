#include "net/modbus/ModbusRtu.h"

#include "data/enum/DeviceType.h"
#include "data/enum/UartBaudrate.h"
#include "data/enum/UartFraming.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/EnumProcessData.h"
#include "net/modbus/ModbusRtuSerialSlaveImpl.h"
#include "net/modbus/RequestHandling.h"
#include "net/modbus/Watchdog.h"
#include "net/rs485/GpiodLine.h"
#include "util/Logging.h"

#include <QFileInfo>
#include <QSerialPort>

namespace Net::Modbus {

using Data::Tree::contentOf;
using Data::Tree::dataPointOf;

namespace {

using Data::Enum::UartBaudrate;
using Data::Enum::UartFraming;
using Data::Tree::ParamClass;

} // namespace

const std::map<int, int> ModbusRtu::m_baudRateMap = {
    { UartBaudrate::Baud1200, QSerialPort::Baud1200 },
    { UartBaudrate::Baud2400, QSerialPort::Baud2400 },
    { UartBaudrate::Baud4800, QSerialPort::Baud4800 },
    { UartBaudrate::Baud9600, QSerialPort::Baud9600 },
    { UartBaudrate::Baud19200, QSerialPort::Baud19200 },
    { UartBaudrate::Baud38400, QSerialPort::Baud38400 },
    { UartBaudrate::Baud57600, QSerialPort::Baud57600 },
    { UartBaudrate::Baud115200, QSerialPort::Baud115200 },
};

const std::map<int, int> ModbusRtu::m_parityMap = {
    { UartFraming::DataBits8ParityNoneStopBits1, QSerialPort::NoParity },
    { UartFraming::DataBits8ParityNoneStopBits2, QSerialPort::NoParity },
    { UartFraming::DataBits8ParityOddStopBits1, QSerialPort::OddParity },
    { UartFraming::DataBits8ParityEvenStopBits1, QSerialPort::EvenParity },
};

const std::map<int, int> ModbusRtu::m_stopBitsMap = {
    { UartFraming::DataBits8ParityNoneStopBits1, QSerialPort::OneStop },
    { UartFraming::DataBits8ParityNoneStopBits2, QSerialPort::TwoStop },
    { UartFraming::DataBits8ParityOddStopBits1, QSerialPort::OneStop },
    { UartFraming::DataBits8ParityEvenStopBits1, QSerialPort::OneStop },
};

ModbusRtu::ModbusRtu(std::shared_ptr<Data::Tree::Node> node, std::shared_ptr<ModbusRtuSerialSlaveImpl> server,
    Data::Evt::EventManager *eventManager)
    : ModbusRtu(std::move(node), std::move(server), eventManager, Hardware())
{
}

ModbusRtu::ModbusRtu(std::shared_ptr<Data::Tree::Node> node, std::shared_ptr<ModbusRtuSerialSlaveImpl> server,
    Data::Evt::EventManager *eventManager, Hardware hardware)
    : TreeProcessor(std::move(node))
    , m_server(std::move(server))
    , m_eventManager(eventManager)
    , m_modbusRtuOn(dataPointOf<Data::Tree::BoolParam>(this->node(), ParamClass::ModbusRtuOn))
    , m_modbusAddress(dataPointOf<Data::Tree::Int64Param>(this->node(), ParamClass::ModbusAddress))
    , m_modbusRtuBaudrate(dataPointOf<Data::Tree::EnumParam>(this->node(), ParamClass::ModbusRtuBaudrate))
    , m_modbusRtuFraming(dataPointOf<Data::Tree::EnumParam>(this->node(), ParamClass::ModbusRtuFraming))
    , m_hardware(std::move(hardware))
{
    if (!m_hardware.ledLine)
        m_hardware.ledLine = std::make_shared<Net::Rs485::GpiodLine>();
    const auto system = this->node() ? this->node()->getNode(Data::Tree::Paths::system()) : nullptr;
    m_startupDone = dataPointOf<Data::Tree::BoolParam>(system, ParamClass::StartupDone);

    m_server->setObjectName(QStringLiteral("ModbusRtu"));
    setSerialPortName();
    m_server->setConnectionParameter(QModbusDevice::SerialDataBitsParameter, QSerialPort::Data8);

    if (m_modbusRtuOn)
        connect(m_modbusRtuOn.get(), &Data::Tree::BoolParam::contentChanged, this, &ModbusRtu::onModbusOnChanged);
    if (m_modbusAddress)
        connect(m_modbusAddress.get(), &Data::Tree::Int64Param::contentChanged, this,
            &ModbusRtu::onModbusAddressChanged);
    if (m_modbusRtuBaudrate)
        connect(m_modbusRtuBaudrate.get(), &Data::Tree::EnumParam::contentChanged, this,
            &ModbusRtu::onModbusBaudrateChanged);
    if (m_modbusRtuFraming)
        connect(m_modbusRtuFraming.get(), &Data::Tree::EnumParam::contentChanged, this,
            &ModbusRtu::onModbusFramingChanged);
    connect(m_server.get(), &QModbusDevice::errorOccurred, this, &ModbusRtu::handleDeviceErrorRTU);

    setModbusAddress(modbusAddress());
    setBaudrate(baudrate());
    setFraming(framing());
    createWatchdog();
    onModbusOnChanged();
    onStartupDoneChanged();
    if (m_startupDone)
        connect(m_startupDone.get(), &Data::Tree::BoolParam::contentChanged, this, &ModbusRtu::onStartupDoneChanged);
}

ModbusRtu::~ModbusRtu() = default;

bool ModbusRtu::startupDone() const
{
    return contentOf(m_startupDone).value_or(false);
}

bool ModbusRtu::isModbusOn() const
{
    return !startupDone() || contentOf(m_modbusRtuOn).value_or(false);
}

int ModbusRtu::modbusAddress() const
{
    if (!startupDone())
        return 1;
    // The low 32 bits, as the address register holds it.
    return int(qint32(contentOf(m_modbusAddress).value_or(1)));
}

int ModbusRtu::baudrate() const
{
    return startupDone() ? contentOf(m_modbusRtuBaudrate).value_or(UartBaudrate::Baud9600)
                         : int(UartBaudrate::Baud9600);
}

int ModbusRtu::framing() const
{
    return startupDone() ? contentOf(m_modbusRtuFraming).value_or(UartFraming::DataBits8ParityNoneStopBits1)
                         : int(UartFraming::DataBits8ParityNoneStopBits1);
}

void ModbusRtu::setModbusAddress(int address)
{
    if (address < 1 || address > 247) {
        qCWarning(logCategoryNetModbusExtModbusServer) << "The Modbus address" << address << "is invalid"
                                                       << "and will be set to" << 1;
        address = 1;
    }
    m_server->setServerAddress(address);
}

void ModbusRtu::setBaudrate(int baudrate)
{
    const auto it = m_baudRateMap.find(baudrate);
    if (it != m_baudRateMap.end()) {
        m_server->setConnectionParameter(QModbusDevice::SerialBaudRateParameter, it->second);
        return;
    }
    qCWarning(logCategoryNetModbusExtModbusServer) << "Baud rate not found. Baud rate will be set to default value";
    m_server->setConnectionParameter(QModbusDevice::SerialBaudRateParameter, int(QSerialPort::Baud9600));
}

void ModbusRtu::setFraming(int framing)
{
    const auto parity = m_parityMap.find(framing);
    if (parity != m_parityMap.end()) {
        m_server->setConnectionParameter(QModbusDevice::SerialParityParameter, parity->second);
    } else {
        qCWarning(logCategoryNetModbusExtModbusServer) << "Parity not found. Parity will be set to default value";
        m_server->setConnectionParameter(QModbusDevice::SerialParityParameter, int(QSerialPort::NoParity));
    }
    const auto stopBits = m_stopBitsMap.find(framing);
    if (stopBits != m_stopBitsMap.end()) {
        m_server->setConnectionParameter(QModbusDevice::SerialStopBitsParameter, stopBits->second);
    } else {
        qCWarning(logCategoryNetModbusExtModbusServer) << "Stop bits not found. Stop bits will be set to default value";
        m_server->setConnectionParameter(QModbusDevice::SerialStopBitsParameter, int(QSerialPort::OneStop));
    }
}

void ModbusRtu::setSerialPortName()
{
    // Chosen once: a later change of the device type does not move the endpoint.
    const auto system = node() ? node()->getNode(Data::Tree::Paths::system()) : nullptr;
    const auto deviceType = dataPointOf<Data::Tree::EnumProcessData>(system, ParamClass::TavoDeviceType);
    const bool rail = contentOf(deviceType) == std::optional<int>(Data::Enum::DeviceType::TavoRail);
    // Absolute: the serial port names its lock file after the path, so two unit folders never
    // share a lock.
    m_server->setConnectionParameter(QModbusDevice::SerialPortNameParameter,
        QFileInfo(rail ? m_hardware.serialDeviceRail : m_hardware.serialDeviceEc).absoluteFilePath());
}

void ModbusRtu::connectServer()
{
    if (!isModbusOn() || m_server->getState() != QModbusDevice::UnconnectedState)
        return;
    if (m_server->connectDevice())
        return;
    // The RTU thread keeps trying the line and says what keeps it closed, once.
    qCDebug(logCategoryNetModbusExtModbusServer).noquote()
        << QStringLiteral("RTU Server connection failed: %1: %2")
               .arg(m_server->getConnectionParameter(QModbusDevice::SerialPortNameParameter).toString(),
                   m_server->connectErrorString());
}

void ModbusRtu::disconnectServer()
{
    m_server->disconnectDevice();
}

void ModbusRtu::onModbusOnChanged()
{
    if (RequestHandling::postpone(this, &ModbusRtu::onModbusOnChanged))
        return;
    if (isModbusOn()) {
        startStateLed();
        connectServer();
    } else {
        stopStateLed();
        disconnectServer();
    }
    // The watchdog watches only when the endpoint is switched on, not merely serving before
    // commissioning.
    m_watchdog->setModbusOn(contentOf(m_modbusRtuOn).value_or(false));
}

void ModbusRtu::createWatchdog()
{
    m_watchdog = std::make_unique<Watchdog>(node(), m_eventManager, Data::Evt::EventClass::ModbusRtuWatchdogWarning);
    // Reports come at most once per trigger window, queued from the RTU thread's answers.
    connect(m_server.get(), &ModbusRtuSerialSlaveImpl::triggerReceived, m_watchdog.get(), &Watchdog::triggerWatchdog);
}

void ModbusRtu::onModbusAddressChanged()
{
    if (RequestHandling::postpone(this, &ModbusRtu::onModbusAddressChanged))
        return;
    const int address = modbusAddress();
    if (address == m_server->getServerAddress())
        return;
    disconnectServer();
    setModbusAddress(address);
    connectServer();
}

void ModbusRtu::onModbusBaudrateChanged()
{
    if (RequestHandling::postpone(this, &ModbusRtu::onModbusBaudrateChanged))
        return;
    const int value = baudrate();
    const auto it = m_baudRateMap.find(value);
    if (it == m_baudRateMap.end())
        return;
    if (m_server->getConnectionParameter(QModbusDevice::SerialBaudRateParameter).toInt() == it->second)
        return;
    disconnectServer();
    setBaudrate(value);
    connectServer();
}

void ModbusRtu::onModbusFramingChanged()
{
    if (RequestHandling::postpone(this, &ModbusRtu::onModbusFramingChanged))
        return;
    const int value = framing();
    const auto parity = m_parityMap.find(value);
    const auto stopBits = m_stopBitsMap.find(value);
    if (parity == m_parityMap.end() || stopBits == m_stopBitsMap.end())
        return;
    if (m_server->getConnectionParameter(QModbusDevice::SerialParityParameter).toInt() == parity->second
        && m_server->getConnectionParameter(QModbusDevice::SerialStopBitsParameter).toInt() == stopBits->second)
        return;
    disconnectServer();
    setFraming(value);
    connectServer();
}

void ModbusRtu::onStartupDoneChanged()
{
    if (RequestHandling::postpone(this, &ModbusRtu::onStartupDoneChanged))
        return;
    disconnectServer();
    setModbusAddress(modbusAddress());
    setBaudrate(baudrate());
    setFraming(framing());
    onModbusOnChanged();
}

void ModbusRtu::handleDeviceErrorRTU(QModbusDevice::Error error)
{
    if (error != QModbusDevice::NoError && m_server)
        qCWarning(logCategoryNetModbusExtModbusServer).noquote() << m_server->errorString();
}

bool ModbusRtu::requestStateLed(int level)
{
    m_ledOff = level != 0;
    QString error;
    // The request gives back the line held before, together with its chip.
    if (!m_hardware.ledLine->request(m_hardware.ledChip, ledLineOffset, QStringLiteral("tbr-rs485-led"), level,
            &error)) {
        qCWarning(logCategoryNetModbusExtModbusServer).noquote() << error;
        return false;
    }
    return true;
}

void ModbusRtu::startStateLed()
{
    if (!requestStateLed(0))
        return;
    connect(&m_ledTimer, &QTimer::timeout, this, &ModbusRtu::onStateLed, Qt::UniqueConnection);
    m_ledTimer.start(ledTickMs);
}

void ModbusRtu::stopStateLed()
{
    // The timer keeps running; its ticks do nothing while the LED is off.
    requestStateLed(1);
}

void ModbusRtu::onStateLed()
{
    // A line that could not be had at the last switch-on is left alone until the next one.
    if (m_ledOff || !m_hardware.ledLine->isRequested())
        return;
    QString error;
    const int level = m_hardware.ledLine->value(&error);
    if (level < 0) {
        qCWarning(logCategoryNetModbusExtModbusServer).noquote() << error;
        return;
    }
    if (m_server->requestCount() != 0) {
        // Traffic: the LED changes at every tick.
        m_server->setRequestCount(0);
        if (!m_hardware.ledLine->setValue(level == 0 ? 1 : 0, &error))
            qCWarning(logCategoryNetModbusExtModbusServer).noquote() << error;
    } else if (level == 1 && m_server->getState() == QModbusDevice::ConnectedState) {
        if (!m_hardware.ledLine->setValue(0, &error))
            qCWarning(logCategoryNetModbusExtModbusServer).noquote() << error;
    }
}

} // namespace Net::Modbus
