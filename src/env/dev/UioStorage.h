#pragma once

#include "env/dev/Txio.h"

#include "data/tree/node/TreeProcessor.h"
#include "net/canbus/canopen/CanOpenSdoFrame.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class EnumProcessData;
class Node;
class StringProcessData;
} // namespace Data::Tree
namespace Net::Canbus {
class CanBusManager;
}
namespace Net::Canbus::Canopen {
class CanOpenSdo;
}

namespace Env::Dev {

class UioType1;
class UioType2;

// The SDO side of the extension module's universal I/O. While the I/O module is operational it
// identifies the extension module, creates its five pins, writes each pin's operating mode and
// sends changed output values, collected per pin group. Inputs reach the pins by receive PDO.
class UioStorage : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The steps of the discovery.
    enum DiscoveryState {
        RequestPlugAndPlayId = 0,
        WaitPlugAndPlayId = 1,
        RequestSerialNumber = 2,
        WaitSerialNumber = 3,
        CreatePins = 4,
        Running = 5,
        NoUniversalIo = 6,
    };

    UioStorage(std::shared_ptr<Data::Tree::Node> node, Net::Canbus::CanBusManager *canBusManager,
        Data::Evt::EventManager *eventManager, Io::SensorAlarmSummary *sensorAlarms, int sdoClientNumber,
        Txio::Timing timing = Txio::Timing {});
    ~UioStorage() override;

    void process() override;
    void onTxioOperational();
    void onTxioFailure();

    int discoveryState() const { return m_discoveryState; }
    const std::vector<std::unique_ptr<UioType1>> &uioType1Pins() const { return m_uioType1Pins; }
    const std::vector<std::unique_ptr<UioType2>> &uioType2Pins() const { return m_uioType2Pins; }

public slots:
    void resPlugAndPlayId(quint8 clientNumber, Net::Canbus::Canopen::CanOpenSdoFrame frame);
    void resSerialNumber(quint8 clientNumber, Net::Canbus::Canopen::CanOpenSdoFrame frame);
    void writeReqOperatingModeType(int pin, int mode);
    void writeResOperatingModeType(quint8 clientNumber, Net::Canbus::Canopen::CanOpenSdoFrame frame);
    void storeDigitalOutputValueType1(int subidx, bool state);
    void storeDigitalOutputValueType2(int subidx, bool state);
    void storeAnalogOutputValue(int subidx, float value);
    void writeReqOutputValueType1();
    void writeReqOutputValueType2();
    void calcDigitalOutputValueType1();
    void calcDigitalOutputValueType2();
    void calcAnalogOutputValue();

private:
    enum class Wait { Waiting, TimedOut };

    void reset();
    Wait responseWait();
    void requestPlugAndPlayId();
    void requestSerialNumber(quint8 part);
    void publishSerialNumber();
    void createPins();
    void removePins();
    void download(quint16 index, quint8 subIndex, const std::vector<quint8> &data, const char *refusal);

    std::shared_ptr<Data::Tree::Node> m_node;
    Net::Canbus::CanBusManager *m_canBusManager;
    Net::Canbus::Canopen::CanOpenSdo *m_sdo;
    std::shared_ptr<Data::Tree::EnumProcessData> m_plugAndPlayId;
    std::shared_ptr<Data::Tree::StringProcessData> m_serialNumber;
    std::vector<std::unique_ptr<UioType1>> m_uioType1Pins;
    std::vector<std::unique_ptr<UioType2>> m_uioType2Pins;
    std::vector<int> m_serialNumberParts;
    int m_sdoClientNumber;
    Net::Canbus::Canopen::CanOpenSdoFrame m_sdoFrame;
    int m_discoveryState = RequestPlugAndPlayId;
    int m_plugAndPlayResult = 0;
    Txio::Timing m_timing;
    bool m_waiting = false;
    QDeadlineTimer m_responseDeadline;
    QTimer m_outputTimerType1;
    QTimer m_outputTimerType2;
    std::vector<std::optional<float>> m_analogOutputValues;
    std::vector<std::optional<bool>> m_digitalOutputValuesType1;
    std::vector<std::optional<bool>> m_digitalOutputValuesType2;
    bool m_enabled = false;
    Data::Evt::EventManager *m_eventManager;
    Io::SensorAlarmSummary *m_sensorAlarms;
};

} // namespace Env::Dev
