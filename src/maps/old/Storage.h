#pragma once

#include "data/tree/NodeClass.h"
#include "data/tree/ParamClass.h"
#include "data/tree/node/PurePath.h"
#include "data/tree/node/TreeProcessor.h"
#include "maps/old/MetaDataPoint.h"
#include "maps/old/ServerRegister.h"
#include "net/modbus/ModbusMap.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QModbusServer;

namespace Data::Tree {
class EnumParam;
class Int64Param;
class Node;
} // namespace Data::Tree

namespace Net::Modbus {
class ModbusStorage;
class OverridableServer;
} // namespace Net::Modbus

namespace Net::Modbus::Old {

class ConvertAiFunction;
class ConvertStrategy;
class DataStoreConverter;

// The compatibility register map: the layout of the older controller family (holding register 0,
// holding registers 0xD000 to 0xD081, input registers 0xD100 to 0xD212). Every register comes from
// a converter; a master's write reaches the first converter of its address. A write of register 0
// that changes the mapping replaces the map once its request has been answered.
// The watchdog timeout differs per endpoint: it is shown as an override of the endpoint's own server
// (see RegisterOverrides), so both endpoints can serve this map from the one shared image.
// Main thread only.
class Storage : public ModbusMap, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    using RegMap = std::map<quint16, std::pair<Data::Tree::ParamClass::Id, Data::Tree::PurePath>>;
    using BitList = std::vector<std::pair<int, Data::Tree::ParamClass::Id>>;
    using BitPathMap = std::map<int, std::pair<Data::Tree::PurePath, Data::Tree::ParamClass::Id>>;
    using FanFailMap = std::map<int, std::pair<Data::Tree::NodeClass::Id, Data::Tree::ParamClass::Id>>;
    using PathList = std::vector<std::pair<Data::Tree::ParamClass::Id, Data::Tree::PurePath>>;
    using Points = std::vector<MetaDataPoint>;

    // Generated from tables/compat: the holding registers with one data point each, the input
    // registers and register families with theirs, and the bits of the status and alarm words.
    static const RegMap m_holdingRegMap;
    static const RegMap m_inputRegMap;
    static const BitList m_alarmState;
    static const BitPathMap m_spreadAlarmState;
    static const BitPathMap m_tempAlarmState;
    static const BitPathMap m_hrcSystemState1;
    static const BitPathMap m_hrcSystemState2;
    static const FanFailMap m_fanFails;
    static const PathList m_controllerState;

    static constexpr quint16 holdingCount = ServerRegister::LastHoldingRegister;
    static constexpr quint16 inputStart = 0xD100;
    static constexpr quint16 inputCount = quint16(ServerRegister::InputRegister::LastInputRegister) - inputStart;

    // node: the endpoint's node; server: the endpoint's slave server (empty: the map stays inert);
    // modbusStorage: the shared register image, not owned.
    Storage(std::shared_ptr<Data::Tree::Node> node, std::shared_ptr<QModbusServer> server,
        ModbusStorage *modbusStorage);
    ~Storage() override;

    void retire() override;
    bool isRetired() const override;

    const std::vector<std::shared_ptr<DataStoreConverter>> &holdingConverters() const { return m_holdingConverters; }
    const std::vector<std::shared_ptr<DataStoreConverter>> &inputConverters() const { return m_inputConverters; }
    // The number of fans the per-fan input registers serve: the unit's fan count within 0 to 16.
    int fanCount() const { return m_fanCount; }

    // Appends the data point of that class on the path (created where the schema allows), if any.
    void addMetaDataPoint(Points &points, const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id paramClass);
    void addMetaDataPoint(Points &points, const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id paramClass,
        int bitIndex);

public slots:
    void dataWritten(QModbusDataUnit::RegisterType type, int address, int size) override;
    void initAnalogInputScaledValue();
    void initAnalogInputSrc();

private:
    void initHoldingRegisters();
    Points coilTypePoints();
    void initThresholdDependency();
    void initEndpointRegisters();
    void initFanCount();
    void onFanCountChanged();
    void initInputRegisters();
    void initRawAiSignal(int input, quint16 address);
    void addInputConverter(const Points &points, std::shared_ptr<ConvertStrategy> strategy, quint16 address);
    void addDefaultInputConverter(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint, quint16 address);
    void addFanFamily(quint16 first, Data::Tree::ParamClass::Id paramClass);
    void addFanFamily(quint16 first, const std::function<void(Points &, int fan)> &addPoints,
        const std::function<std::shared_ptr<ConvertStrategy>()> &makeStrategy);
    void addFanFailPoints(Points &points, int fan);
    Points controllerStatePoints();
    Points bitPathPoints(const BitPathMap &bits);
    void initSoftwareVersionRegister();
    void connectCoilSettings();
    void removeInputConverters(quint16 address);
    bool isCondenserWithRefrigerant() const;
    // image: where the converter publishes; the shared image unless given.
    void addHoldingConverter(const Points &points, std::shared_ptr<ConvertStrategy> strategy, quint16 address,
        ModbusStorage *image = nullptr);
    // Binds a register that draws on more than its entry's data point; false for the others.
    bool specialRegister(quint16 address, const std::shared_ptr<Data::Tree::DataPoint> &entryPoint);
    void addScaledValue(const Data::Tree::Node &sensor, int input);
    void track(const QMetaObject::Connection &connection);

    std::shared_ptr<QModbusServer> m_server;
    std::vector<std::shared_ptr<DataStoreConverter>> m_holdingConverters;
    std::vector<std::shared_ptr<DataStoreConverter>> m_inputConverters;
    // The first holding converter of each address: every written register is looked up here.
    std::map<quint16, DataStoreConverter *> m_holdingIndex;
    std::shared_ptr<Data::Tree::Int64Param> m_fanCountParam;
    std::unique_ptr<ConvertAiFunction> m_aiFunction;
    int m_fanCount = 0;
    ModbusStorage *m_modbusStorage;
    // The registers shown by this endpoint alone, published as overrides of its server; empty when
    // the server cannot override (then they go into the shared image).
    std::unique_ptr<ModbusStorage> m_endpointRegisters;
    OverridableServer *m_overridableServer = nullptr;
    std::shared_ptr<Data::Tree::EnumParam> m_heatExchangerParam;
    std::shared_ptr<Data::Tree::EnumParam> m_refrigerantParam;
    std::vector<QMetaObject::Connection> m_connections;
    bool m_retired = false;
};

} // namespace Net::Modbus::Old
