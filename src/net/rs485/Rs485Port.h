#pragma once

#include "config/Config.h"

#include <QString>

#include <memory>

namespace Data::Tree {
class Node;
}

namespace Net::Rs485 {

class GpioLine;
class Polarization;

// The board's RS-485 interface in the data tree (Server/Communication/Rs485Port) with its
// switchable bus bias network.
class Rs485Port
{
public:
    // Finds or creates the port node below the given Server/Communication node.
    explicit Rs485Port(const std::shared_ptr<Data::Tree::Node> &communicationNode,
        std::unique_ptr<GpioLine> polarizationLine = nullptr, const QString &polarizationChip = Config::gpioChip1());
    virtual ~Rs485Port();

    Rs485Port(const Rs485Port &) = delete;
    Rs485Port &operator=(const Rs485Port &) = delete;

    Polarization *polarization() const { return m_polarization.get(); }

private:
    std::unique_ptr<Polarization> m_polarization;
};

} // namespace Net::Rs485
