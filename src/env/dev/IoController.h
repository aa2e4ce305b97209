#pragma once

#include "config/Config.h"
#include "data/tree/node/TreeProcessor.h"
#include "env/dev/IocOpPanel.h"
#include "util/RepeatedLog.h"

#include <QModbusDevice>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

class QModbusRtuSerialMaster;

namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class BoolProcessData;
class Node;
} // namespace Data::Tree
namespace Env::Io {
class SensorAlarmSummary;
}
namespace Net::Modbus {
class ModbusGateway;
class ModbusGatewayPort;
} // namespace Net::Modbus

namespace Env::Dev {

class IocAnlgDigIo;
class IocInfo;
class IocRegion;
class IocRegions;
class IocSysCtrl;

// The Modbus RTU master of the on-board I/O controller (server 1 on its own serial line). A
// scheduler with at most one request of its own in flight keeps every register region up to
// date: input regions are read when their period has run out, the event region is polled by the
// update pass, output regions are written at their period or when a handler marked them. The
// update and refresh passes alternate, so neither starves the other. The same master carries the
// serial Modbus gateway, through which other components reach the field devices behind the
// controller.
//
// The panel LEDs follow three flags on the diagnosis node: LED 0 the operation flag, LED 1 the
// alarm flag and, without an alarm, the warning flag.
//
// The link is supervised: three failed requests in a row mark it lost (the input regions emit
// InputInvalidated) until the next good answer; a master that is not connected is reopened every
// second. An exception reply counts as a failed request: a controller that answers every request
// with one is as good as a silent one. A bad reply is logged when the fault starts (one line per
// exception code or kind of failure), with a reminder every five minutes while it lasts, and once
// when every region that failed has answered well for the quiet interval; the loss of the link
// likewise, so that a line that comes and goes gives one line when it is lost first and one, with
// the count, once it has stayed for a minute.
class IoController : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    static constexpr int serverAddress = 1;
    static constexpr int responseTimeoutMs = 50;
    static constexpr int numberOfRetries = 3;
    // Failed requests in a row after which the link counts as lost.
    static constexpr int failuresUntilLost = 3;
    static constexpr int reconnectIntervalMs = 1000;

    // node: Server/Env/Devices/Ioc. The analog inputs register their alarm points with the
    // summary (may be null). The device name is the configured serial line of the controller;
    // tests pass a pseudo-terminal.
    IoController(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
        Io::SensorAlarmSummary *sensorAlarms, const QString &deviceName = Config::iocSerialDevice(),
        QObject *parent = nullptr);
    ~IoController() override;

    // The cyclic step, first in every 100 ms update of the server.
    void update();

    Net::Modbus::ModbusGateway *gateway() const { return m_gateway.get(); }
    IocRegions *regions() const { return m_regions.get(); }
    // The panel handler; the server connects its keyboard_inc_encoder_modified to the operator
    // panel.
    IocOpPanel *opPanel() const { return m_opPanel.get(); }
    IocAnlgDigIo *anlgDigIo() const { return m_anlgDigIo.get(); }
    IocInfo *info() const { return m_info.get(); }
    IocSysCtrl *sysCtrl() const { return m_sysCtrl.get(); }
    QModbusDevice::State masterState() const;
    bool isLinkLost() const { return m_linkLost; }
    // How often a serial line that is not open is tried again (reconnectIntervalMs unless set).
    void setReconnectInterval(int ms) { m_reconnectTimer.setInterval(ms); }
    // Set while a digit box has the keys: the key log would tell how often a PIN's keys went down.
    void setKeyLogSilent(bool silent) { m_keyLogSilent = silent; }

public slots:
    // One scheduling step; runs as a chain of single-shot timers.
    void schedule_next_req();

    void onGatewayPortError(QModbusDevice::Error error);
    void onGatewayPortStateChange(QModbusDevice::State state);
    void onStateChanged(QModbusDevice::State state);
    void std_req_ready();
    void on_di_keyboard_changed(Env::Dev::IocOpPanel::panel_input input);
    void onLedAlarmActiveChanged();
    void onLedWarningActiveChanged();
    void onLedOperationActiveChanged();

private slots:
    void onMasterError(QModbusDevice::Error error);
    void reconnect();

private:
    enum class Pass { Update, Refresh };
    enum class PassResult { NothingSent, Sent, Refused };

    PassResult send_next_pending_req(Pass pass);
    void registerGoodAnswer();
    void registerFailure();
    void markLinkLost();
    // A reply of the current region that was not good: kind tells one fault from another.
    void reportBadReply(const QString &kind, const QString &line);
    void endBadReplies();

    QString m_deviceName;
    std::shared_ptr<Data::Tree::BoolProcessData> m_ledAlarmActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_ledWarningActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_ledOperationActive;
    std::unique_ptr<QModbusRtuSerialMaster> m_master;
    std::unique_ptr<Net::Modbus::ModbusGateway> m_gateway;
    std::vector<std::shared_ptr<Net::Modbus::ModbusGatewayPort>> m_gatewayPorts;
    // By port id: the connect tries of a port that cycles between Unconnected and Connecting, and
    // whether the port was closed on purpose (then its Unconnected is no failure).
    std::vector<Util::RepeatedLog> m_portLogs;
    std::vector<bool> m_portsClosed;
    std::unique_ptr<IocRegions> m_regions;
    std::unique_ptr<IocOpPanel> m_opPanel;
    std::unique_ptr<IocAnlgDigIo> m_anlgDigIo;
    int m_idleDelayMs = 10;
    int m_refreshPosition = 0;
    int m_updatePosition = 0;
    bool m_lastPassWasUpdate = false;
    bool m_requestInFlight = false;
    bool m_keyLogSilent = false;
    IocRegion *m_currentRegion = nullptr;
    std::unique_ptr<IocInfo> m_info;
    std::unique_ptr<IocSysCtrl> m_sysCtrl;

    // Link supervision.
    Util::RepeatedLog m_badReplyLog;
    Util::RepeatedLog m_linkLog;
    // The regions whose latest reply was bad, and whether the link was lost while they have been.
    QSet<const IocRegion *> m_failingRegions;
    bool m_linkLostAmongBadReplies = false;
    int m_failuresInRow = 0;
    bool m_linkLost = false;
    bool m_disconnectWarned = false;
    bool m_closePending = false;
    QTimer m_reconnectTimer;
};

} // namespace Env::Dev
