#pragma once

#include "support/UnitTree.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace Data::Tree {
class Float64ProcessData;
}
namespace HeatX::Monitor {
class InletTempMeasureState;
}

namespace MonitorTest {

// The unit tree with inlet-temperature monitors: limits, hysteresis and delay written on the
// coil's monitor node, the value on the coil's inlet-temperature node.
class MonitorRig
{
public:
    struct Limits
    {
        double max = 30;
        double min = 5;
        double hyst = 2;
        qint64 delaySeconds = 0;
    };

    explicit MonitorRig(const TestSupport::UnitTree::Prepare &prepare = {});
    ~MonitorRig();

    // Switches the coil's monitor on with these limits, then builds its measure state.
    std::unique_ptr<HeatX::Monitor::InletTempMeasureState> inletState(int coil, const Limits &limits);
    // Writes the coil's monitor parameter: "on", "condi" (the disabling condition), "max", "min",
    // "hyst", "delay"; an empty content for "-".
    bool setParam(int coil, const QString &name, const QString &content) const;
    std::shared_ptr<Data::Tree::Float64ProcessData> value(int coil) const;
    // SignalMonitorStateActive, -High, -Low and -Alarm as digits; "-" for no content.
    QString flags(int coil) const;
    std::optional<qint64> remaining(int coil) const;
    QStringList events() const;
    QStringList messages() const;
    TestSupport::UnitTree &tree() { return m_tree; }

private:
    std::shared_ptr<Data::Tree::Node> monitorNode(int coil) const;

    TestSupport::UnitTree m_tree;
};

// Lets the charts take their queued events.
void settle();

} // namespace MonitorTest
