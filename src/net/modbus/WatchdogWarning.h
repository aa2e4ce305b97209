#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class BoolProcessData;
}

namespace Net::Modbus {

// Combines the alarms of the RTU and the TCP communication watchdog into the diagnosis value
// OneModbusWatchdogWarningActive: true while at least one alarm is true, false otherwise (also when
// neither watchdog has published anything yet). Bound to the Modbus node.
class WatchdogWarning : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit WatchdogWarning(std::shared_ptr<Data::Tree::Node> modbusNode);
    ~WatchdogWarning() override;

public slots:
    void onRtuWatchdogAlarmActiveChanged();
    void onTcpWatchdogAlarmActiveChanged();

private:
    void updateWarning();

    std::shared_ptr<Data::Tree::BoolProcessData> m_rtuAlarmActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_tcpAlarmActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_warningActive;
};

} // namespace Net::Modbus
