#pragma once

#include "net/modbus/ModbusMap.h"
#include "net/modbus/ModbusMapFactory.h"

#include <QList>
#include <QMetaObject>
#include <QModbusDataUnit>
#include <QStringList>

#include <functional>
#include <memory>

class QModbusServer;

namespace Data::Tree {
class Node;
}

namespace Net::Modbus {
class ModbusStorage;
}

namespace TestSupport {

// A small register map for the endpoint tests, honouring the map contract: it installs its tables
// through the server's setMap, publishes a few parameters with the storage's setData and decodes
// a master's changing writes into them, restoring a register whose value is refused.
//
//   holding 0  ModbusWatchdogTimeout of the endpoint node
//   holding 1  ModbusWatchdogMode of the Modbus node
//   holding 2  ModbusMapping of the Modbus node
//   holding 3  ModbusWatchdogTimeout again, so that a write can go on past the mapping
//   coil 0     the endpoint's switch (ModbusTcpOn or ModbusRtuOn)
//   coil 1     ModbusWatchdogOn of the endpoint node
//   input 0    the marker given at construction, so a test can tell which map is installed
//
// The full layout is four tables of 65534 registers; the small one has 100 holding and 100 input
// registers only.
class TestRegisterMap : public Net::Modbus::ModbusMap
{
    Q_OBJECT

public:
    struct Write
    {
        int type;
        int address;
        int size;
    };

    TestRegisterMap(std::shared_ptr<Data::Tree::Node> endpointNode, std::shared_ptr<QModbusServer> server,
        Net::Modbus::ModbusStorage *storage, quint16 marker, bool smallLayout = false);
    ~TestRegisterMap() override;

    void retire() override;
    bool isRetired() const override { return m_retired; }

    quint16 marker() const { return m_marker; }
    QList<Write> writes() const { return m_writes; }

    // Every map's destruction is noted here as "map <marker>", for order checks.
    static QStringList *destructionLog;

    // A factory whose kinds build test maps with the markers 1 (current), 2 (pad system) and
    // 3 (compatibility, small layout); a kind left out builds nothing.
    static Net::Modbus::ModbusMapFactory factory(bool current = true, bool padSystem = true, bool compatibility = true);

public slots:
    void dataWritten(QModbusDataUnit::RegisterType type, int address, int size) override;

private:
    struct Binding
    {
        QModbusDataUnit::RegisterType type;
        int address;
        std::function<quint16()> value;
        // True when the content was taken.
        std::function<bool(quint16)> set;
        QMetaObject::Connection connection;
    };

    template<typename Point>
    void bind(QModbusDataUnit::RegisterType type, int address, const std::shared_ptr<Point> &point);
    void publish(const Binding &binding);

    Net::Modbus::ModbusStorage *m_storage;
    quint16 m_marker;
    QList<Binding> m_bindings;
    QList<Write> m_writes;
    bool m_retired = false;
};

} // namespace TestSupport
