#pragma once

#include "data/tree/node/PurePath.h"
#include "maps/old/ConvertStrategy.h"

#include <map>
#include <optional>

namespace Data::Tree {
class Node;
class NodeParam;
} // namespace Data::Tree

namespace Net::Modbus::Old {

// A function register of an on-board input or output in the older family's codes. An output shows
// the code of the node its source names and a write selects that node; an input shows the code of
// the first listed switch that follows it and a write moves the input to another switch. Choosing
// or leaving the bypass or heat-recovery valve on an analog output switches that valve function.
// Codes without a node, and input codes whose switch the register does not list, change nothing.
class ConvertNode : public ConvertStrategy
{
public:
    using PathMap = std::map<int, Data::Tree::PurePath>;

    // The nodes behind the codes: what a digital or analog output follows, which switch takes a
    // digital input; and the digital input each input register describes.
    static const PathMap &digOutMode();
    static const PathMap &analogOutMode();
    static const PathMap &digInputMode();
    static const std::map<quint16, Data::Tree::PurePath> &digInputPath();

    quint16 convertFromDataPoints(const Points &points) override;
    void convertFromModDataPoint(std::shared_ptr<Data::Tree::DataPoint> dataPoint, quint16 value) override;

private:
    void writeDigitalOutput(Data::Tree::NodeParam &source, quint16 value);
    void writeAnalogOutput(Data::Tree::NodeParam &source, quint16 value);
    void writeDigitalInput(quint16 value);
    // The valve function an analog output's source carries, if any.
    static std::optional<int> valveFunctionOf(const Data::Tree::NodeParam &source);
    void setValveFunction(Data::Tree::Node &anyNode, int valveFunction, bool on);
    quint16 registerAddress() const;

    Points m_points;
};

} // namespace Net::Modbus::Old
