#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class BoolProcessData;
class EnumParam;
class EnumProcessData;
} // namespace Data::Tree

namespace Net::Modbus {

// The fallback of the regulation when a Modbus master falls silent: with the watchdog mode
// SwitchToAutoInternal, a fan regulation that takes its control value from the bus
// (SlaveExternalBus) is switched to internal automatic operation when the combined watchdog
// warning comes up, or when the mode is chosen while the warning is up. It never switches back,
// and never on the system variant that runs without motor management. Bound to the Modbus node.
class WatchdogRegl : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit WatchdogRegl(std::shared_ptr<Data::Tree::Node> modbusNode);
    ~WatchdogRegl() override;

public slots:
    void onOneWatchdogWarningActiveChanged();
    void onWatchdogModeChanged();

private:
    void applyWatchdogMode();

    std::shared_ptr<Data::Tree::BoolProcessData> m_warningActive;
    std::shared_ptr<Data::Tree::EnumParam> m_watchdogMode;
    std::shared_ptr<Data::Tree::EnumProcessData> m_systemVariant;
    std::shared_ptr<Data::Tree::EnumParam> m_operatingMode;
};

} // namespace Net::Modbus
