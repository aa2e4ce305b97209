#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "env/blocks/SwitchCore.h"
#include "util/Disconnector.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Int64ProcessData;
class Node;
} // namespace Data::Tree

namespace Util {
class ParamTimer;
}

namespace Regl {

// Whether the unit runs on the operator's fan control value: ManualModeActive while the
// operator's ManualFanOn or the external start contact is on. The operator's switch runs a timer
// of ManualModeTime (0 or none: no limit); when it expires the switch is written off like an
// operator's write, so the unit returns to automatic operation by itself. The contact holds
// manual mode without a limit. ManualModeTimeRemaining shows the time left in its own unit.
class ManualModeCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(bool manualModeActive READ manualModeActive NOTIFY manualModeActiveChanged)

public:
    // The ManualMode node of motor management's features.
    explicit ManualModeCore(std::shared_ptr<Data::Tree::Node> node);
    // Leaves both outputs empty without announcing it.
    ~ManualModeCore() override;

    // False while ManualModeActive is empty or missing.
    bool manualModeActive() const;

signals:
    void manualModeActiveChanged(bool manualModeActive);

public slots:
    void onManualFanOnChanged();
    void onManualModeActiveChanged();
    void onStartManualModeChanged();
    void onTimerExpiredChanged(bool expired);
    void onTimerDurationChanged();
    void onTimerRemainingTick();

private:
    bool manualFanOn() const;
    void updateManualModeActive();
    void updateTimer();
    void updateRemainingTime();

    std::shared_ptr<Data::Tree::BoolParam> m_manualFanOn;
    std::shared_ptr<Data::Tree::BoolProcessData> m_manualModeActive;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_manualModeTimeRemaining;
    SwitchCore m_startSwitch;
    std::unique_ptr<Util::ParamTimer> m_timer;
    Util::Disconnector m_manualFanOnConnection;
    Util::Disconnector m_manualModeActiveConnection;
    Util::Disconnector m_startSwitchConnection;
    Util::Disconnector m_timerExpiredConnection;
    Util::Disconnector m_timerDurationConnection;
    Util::Disconnector m_timerRemainingConnection;
};

} // namespace Regl
