#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

namespace Data {
class DataStore;
}

namespace Data::Tree {
class EnumParam;
class EnumProcessData;
class Float64DataPoint;
class Float64ProcessData;
} // namespace Data::Tree

namespace Net::Canbus::Co {
class ObjectDictionary;
}

namespace Net::Canbus::Canopen {

class CanOpenNmt;

// The process data of the spray-water device: setpoint (0x3100) and process value (0x3101) of the
// medium dimension in use, and the fan control value (0x3102), each × 10 as a signed 32-bit value
// in the master's own dictionary, in imperial units when the unit system says so. Transmit PDO 1
// carries 0x3100 and 0x3101, transmit PDO 2 carries 0x3102; both go out every 2 s.
class DawSprayPdo : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    static constexpr quint16 setpointIndex = 0x3100;
    static constexpr quint16 processValueIndex = 0x3101;
    static constexpr quint16 fanCvIndex = 0x3102;
    static constexpr int scale = 10;
    static constexpr std::chrono::milliseconds tpdoInterval { 2000 };

    DawSprayPdo(Data::DataStore *dataStore, CanOpenNmt *nmt, std::chrono::milliseconds interval = tpdoInterval);
    ~DawSprayPdo() override;

public slots:
    void onMediumDimensionChanged();
    void onCurPressSpChanged();
    void onCurPressPvChanged();
    void onCurTempPvChanged();
    void onCurTempSpChanged();
    void onFanCvChanged();
    void onUnitSystemChanged();

private:
    void onTpdoEvent();
    int mediumDimension() const;
    void writeObject(const std::shared_ptr<Data::Tree::Float64ProcessData> &dataPoint, quint16 index);
    void writeAll();

    CanOpenNmt *m_nmt;
    Co::ObjectDictionary *m_dictionary;
    std::shared_ptr<Data::Tree::EnumProcessData> m_mediumDimension;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_curPressSp;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_curTempSp;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_curPressPv;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_curTempPv;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_fanCv;
    std::shared_ptr<Data::Tree::EnumParam> m_unitSystem;
    QTimer m_tpdoTimer;
};

} // namespace Net::Canbus::Canopen
