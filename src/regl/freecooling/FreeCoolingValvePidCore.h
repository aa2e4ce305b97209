#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "regl/blocks/ParamPidController.h"
#include "regl/blocks/Quantity.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class EnumProcessData;
class Float64ProcessData;
} // namespace Data::Tree

namespace Regl {

// The PID loop of one coil's free-cooling valve, on its FreeCoolingValve node: drives the coil's
// temperature setpoint deviation to zero and publishes the valve position it asks for as
// FreeCoolingValveCvPid. The owner steps it (update) or holds it at a position (reset) from its
// own timer. Cooling opens the valve as the temperature rises above the setpoint, so the loop runs
// inverse exactly while CurrentReglMode says cooling; heating or an unknown mode runs direct.
class FreeCoolingValvePidCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    using Loop = ParamPidController<Temperature, Dimensionless>;

    // intervalMs: the time between two updates.
    FreeCoolingValvePidCore(std::shared_ptr<Data::Tree::Node> node, qint64 intervalMs);
    // Leaves FreeCoolingValveCvPid empty.
    ~FreeCoolingValvePidCore() override;

    // The next step continues from the value (0 % without one); until then the output shows it.
    void reset(std::optional<Dimensionless> value);
    // One step; the output is empty, and the loop untouched, without a valid deviation.
    void update();

    // The loop's state, for a look at its reset and integral part.
    const Loop::Controller &controller() const { return m_controller.controller(); }

private:
    void refreshInverse();
    void writeOutput(std::optional<Dimensionless> value);

    std::shared_ptr<Data::Tree::Float64ProcessData> m_curTempSpDeviation;
    std::shared_ptr<Data::Tree::EnumProcessData> m_currentReglMode;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_cvPid;
    Loop m_controller;
};

} // namespace Regl
