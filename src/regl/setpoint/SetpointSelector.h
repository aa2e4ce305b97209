#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "regl/setpoint/SetpointFactory.h"

#include <QObject>

#include <memory>
#include <vector>

namespace Data::Tree {
class Float64ProcessData;
class Int64Param;
class Node;
template<typename Src, typename Dst>
class DataPointLink;
} // namespace Data::Tree

namespace Regl {

class Setpoint;

// The SetpointCount setpoints of one coil, and the setpoint without offset (NoOffsetTempSp, or
// NoOffsetPressSp for a coil regulated in pressure) linked to the chosen one: the lowest setpoint
// whose switch is active, else setpoint 0. Every choice rebuilds the link, so the output passes
// through empty even when the same setpoint stays chosen.
class SetpointSelector : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // node: the coil's regulation node; mediumDimension a Data::Enum::MediumDimension value,
    // operatingMode a Data::Enum::OperatingMode value handed to the setpoints.
    SetpointSelector(std::shared_ptr<Data::Tree::Node> node, int mediumDimension, int operatingMode);
    // Leaves the setpoints' values and the output empty.
    ~SetpointSelector() override;

private slots:
    void onSetpointCountChanged();
    void onSwitchSignalActiveChanged();

private:
    using OutputLink = Data::Tree::DataPointLink<const Data::Tree::Float64ProcessData, Data::Tree::Float64ProcessData>;

    int setpointCount() const;
    void deleteSetpoints();
    void createSetpoints();
    std::shared_ptr<const Data::Tree::Float64ProcessData> activeSetpointDataPoint() const;
    void selectSetpoint();

    SetpointFactory m_factory;
    std::shared_ptr<Data::Tree::Int64Param> m_setpointCount;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_output;
    std::unique_ptr<OutputLink> m_outputLink;
    std::vector<std::unique_ptr<Setpoint>> m_setpoints;
};

} // namespace Regl
