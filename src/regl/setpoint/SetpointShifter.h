#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class EnumParam;
class Float64DataPoint;
class Node;
} // namespace Data::Tree

namespace Env::Sen {
class QuantityUnits;
}

namespace Regl {

// The shift of a coil's setpoint without offset into its effective setpoint: the on/off switch
// SpOffsetOn, the mode SpOffsetMode (Offset, or Reference for any other value and none) and the
// status SpOffsetActive, all on the shifter node (Features/SpOffset/ForCoil of the coil). The
// subclasses compute the shifted setpoint of their quantity on every change of an input.
class SetpointShifter : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    ~SetpointShifter() override;

public slots:
    virtual void onSpOffsetOnChanged() = 0;
    virtual void onSpOffsetModeChanged() = 0;

protected:
    explicit SetpointShifter(std::shared_ptr<Data::Tree::Node> node);

    // No value counts as off.
    bool isSpOffsetOn() const;
    bool isOffsetMode() const;
    // The coil's regulation node (Regulation/ForCoil with this node's sub-index).
    std::shared_ptr<Data::Tree::Node> regulationNode() const;
    // The setpoint moved by the offset; unchanged without a valid offset, empty without a setpoint.
    static std::optional<double> offsetShifted(std::optional<double> noOffsetSp, std::optional<double> offset);
    // Writes the shifted setpoint (in the quantity's metric unit) into curSp in its own unit,
    // then SpOffsetActive: on, and both setpoints, read back, valid and at least 0.001 apart.
    // Answers the status written.
    bool publish(Data::Tree::Float64DataPoint *noOffsetSp, Data::Tree::Float64DataPoint *curSp,
        std::optional<double> shiftedSp, const Env::Sen::QuantityUnits &units);

private:
    std::shared_ptr<Data::Tree::BoolParam> m_spOffsetOn;
    std::shared_ptr<Data::Tree::EnumParam> m_spOffsetMode;
    std::shared_ptr<Data::Tree::BoolProcessData> m_spOffsetActive;
};

} // namespace Regl
