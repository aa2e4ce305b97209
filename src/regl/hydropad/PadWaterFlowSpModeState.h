/*
 * Lets each load situation decide through one virtual call which way the factor steps, with
 * read-only access to the shared core.
 */
#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Regl::Hydropad {

class PadWaterFlowSpModeCore;

// The stepping rule of one load situation of the water-flow factor.
class PadWaterFlowSpModeState : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    enum class StepDirection { None = 0, Up = 1, Down = 2 };

    PadWaterFlowSpModeState(std::shared_ptr<Data::Tree::Node> node, PadWaterFlowSpModeCore *core);
    ~PadWaterFlowSpModeState() override;

    virtual StepDirection stepDirection() const = 0;

protected:
    const PadWaterFlowSpModeCore *core() const { return m_core; }

private:
    // Not owned, so the core must outlive each stepDirection() call that reads it.
    PadWaterFlowSpModeCore *m_core;
};

} // namespace Regl::Hydropad
