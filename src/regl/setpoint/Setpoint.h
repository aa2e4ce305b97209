#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/node/TreeProcessor.h"
#include "util/OptionalConversions.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class Float64Param;
class Float64ProcessData;
class Node;
template<typename Src, typename Dst>
class DataPointLink;
template<typename Src, typename Dst>
class IndirectDataPointLink;
} // namespace Data::Tree

namespace Regl {

class SwitchCore;

// One setpoint of a regulated coil, on its own Setpoint node: its value (TempValue or
// PressValue) copies the setpoint parameter in the automatic modes with an internal or a bus
// setpoint, follows the value of the node that the source parameter names in the mode with an
// external analog setpoint, and stays empty in any other mode. No conversion: the number is
// copied as stored. Every setpoint but the first has a switch input on its SwitchSetpoint child.
class Setpoint : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(bool switchSignalActive READ switchSignalActive NOTIFY switchSignalActiveChanged)
    Q_PROPERTY(std::optional<double> setpointContent READ setpointContent NOTIFY setpointContentChanged)

public:
    // The mode is a Data::Enum::OperatingMode value, fixed for the setpoint's life.
    Setpoint(std::shared_ptr<Data::Tree::Node> node, Data::Tree::ParamClass::Id setpointParamClassId,
        Data::Tree::ParamClass::Id srcParamClassId, Data::Tree::ParamClass::Id valueParamClassId, int operatingMode);
    // Leaves the value empty.
    ~Setpoint() override;

    // False for a setpoint without a switch.
    bool switchSignalActive() const;
    std::optional<double> setpointContent() const;
    // Empty when the node holds no value data point.
    std::shared_ptr<const Data::Tree::Float64ProcessData> setpointDataPoint() const;

signals:
    void switchSignalActiveChanged(bool active);
    // Every change of the value once constructed.
    void setpointContentChanged();

private:
    void startLink(int operatingMode);

    std::unique_ptr<SwitchCore> m_switch;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_value;
    std::unique_ptr<
        Data::Tree::IndirectDataPointLink<const Data::Tree::Float64ProcessData, Data::Tree::Float64ProcessData>>
        m_sourceLink;
    std::unique_ptr<Data::Tree::DataPointLink<const Data::Tree::Float64Param, Data::Tree::Float64ProcessData>>
        m_paramLink;
};

} // namespace Regl
