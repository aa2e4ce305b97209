/*
 * Finds the port node and hands it, with the GPIO line, to the Polarization object that it owns.
 */
#include "net/rs485/Rs485Port.h"

#include "data/tree/node/Node.h"
#include "net/rs485/GpioLine.h"
#include "net/rs485/Polarization.h"

namespace Net::Rs485 {

Rs485Port::Rs485Port(const std::shared_ptr<Data::Tree::Node> &communicationNode,
    std::unique_ptr<GpioLine> polarizationLine, const QString &polarizationChip)
{
    std::shared_ptr<Data::Tree::Node> portNode;
    if (communicationNode)
        portNode = communicationNode->getChild(Data::Tree::NodeKey(Data::Tree::NodeClass::Rs485Port, 0));
    // Built even when portNode is null; the line is then still driven, to the unbiased level 1.
    m_polarization = std::make_unique<Polarization>(portNode, std::move(polarizationLine), polarizationChip);
}

Rs485Port::~Rs485Port() = default;

} // namespace Net::Rs485
