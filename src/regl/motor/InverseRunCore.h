#pragma once

#include "regl/motor/CountingRunCore.h"

#include <memory>

namespace Regl {

class ClockMonitor;
class DeviationCore;

// Whether the unit's fans are due for a period of inverse operation, and when that is over. It
// counts the fans' operating time; the run is enabled while InverseRunOn is on, the motor alarm
// summary is off, the time of day lies in the daily window (a window without both times, or with
// equal ones, is the whole day) and no coil's setpoint deviation is in alarm. Motor management
// owns it and drives the fans.
class InverseRunCore : public CountingRunCore
{
    Q_OBJECT

public:
    // node: the InverseRun node of motor management's features.
    explicit InverseRunCore(std::shared_ptr<Data::Tree::Node> node);
    // Writes nothing.
    ~InverseRunCore() override;

    // The daily window's monitor; it checks the window every few seconds by itself.
    ClockMonitor &clockMonitor() const { return *m_clockMonitor; }

public slots:
    void onInverseRunOnChanged();
    void onDeviationCoreAlarmActiveChanged();
    void onInsideIntervalChanged(bool inside);

protected:
    bool ownConditionsHold() const override;

private:
    std::unique_ptr<ClockMonitor> m_clockMonitor;
    std::unique_ptr<DeviationCore> m_deviationCore;
};

} // namespace Regl
