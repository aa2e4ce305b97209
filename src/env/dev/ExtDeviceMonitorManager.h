#pragma once

#include "data/evt/ExtDeviceMonitorEventMonitor.h"
#include "data/tree/node/TreeProcessor.h"
#include "env/dev/ExtDeviceSignalSwitchCore.h"
#include "util/Disconnector.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class EnumParam;
class Node;
class NodeParam;
} // namespace Data::Tree

namespace Env::Dev {

class ExtDeviceMonitorSc;

// Watches the signal contact of an external device (a harmonic filter, for example) on a digital
// input that the operator assigns. While the signal is active it keeps an event of the device
// running and, as configured, raises the alarm and the warning indication. The indications come
// from the monitor's state chart and so change only after the chart has run; the event follows
// the signal directly, whether or not an indication is switched on.
class ExtDeviceMonitorManager : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The node Server/Features/ExtDeviceMonitor. The event manager must outlive the monitor.
    ExtDeviceMonitorManager(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager);
    ~ExtDeviceMonitorManager() override;

public slots:
    void onInputSignalChanged();
    void onExtDeviceTypeChanged();
    void onDigitalInputSrcChanged();
    void onAlarmEnableChanged();
    void onWarningEnableChanged();
    void onScAlarmActiveChanged(bool active);
    void onScWarningActiveChanged(bool active);

private:
    // An enable parameter and the indication it switches; the indication is emptied when the
    // monitor goes, so that no stale alarm or warning remains.
    class Indication
    {
    public:
        Indication(std::shared_ptr<Data::Tree::BoolParam> enable, std::shared_ptr<Data::Tree::BoolProcessData> active);
        ~Indication();
        Indication(const Indication &) = delete;
        Indication &operator=(const Indication &) = delete;

        const std::shared_ptr<Data::Tree::BoolParam> &enable() const { return m_enable; }
        bool isEnabled() const;
        void setActive(bool active);

    private:
        std::shared_ptr<Data::Tree::BoolParam> m_enable;
        std::shared_ptr<Data::Tree::BoolProcessData> m_active;
    };

    bool signalActive() const;
    bool monitorEnabled() const;
    void setScProperty(const QString &name, bool value);
    // Builds the event monitor for the present device type and hands it the present signal;
    // none while the device type has no value.
    void buildEventMonitor();

    std::shared_ptr<Data::Tree::BoolProcessData> m_signal;
    std::shared_ptr<Data::Tree::EnumParam> m_deviceType;
    std::shared_ptr<Data::Tree::NodeParam> m_digitalInputSrc;
    Indication m_alarm;
    Indication m_warning;
    ExtDeviceSignalSwitchCore m_signalSwitch;
    std::unique_ptr<ExtDeviceMonitorSc> m_sc;
    Data::Evt::EventManager *m_eventManager;
    std::optional<Data::Evt::ExtDeviceMonitorEventMonitor> m_eventMonitor;
    std::unique_ptr<Util::Disconnector> m_signalConnection;
};

} // namespace Env::Dev
