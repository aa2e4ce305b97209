#pragma once

#include <QString>

namespace Net::Rs485 {

// One GPIO output line of the board, as the RS-485 state LED and the bus bias network use it.
// Requesting takes the line of a chip (given by name, path, label or number) as an output with an
// initial level; the line held before by this object is given back first, so a re-request never
// meets its own earlier request. Failures come back as false with the system's error text; nothing
// throws.
class GpioLine
{
public:
    virtual ~GpioLine();

    virtual bool request(const QString &chip, unsigned int offset, const QString &consumer, int level, QString *error)
        = 0;
    // Gives the line back, closing its chip; nothing when none is held.
    virtual void release() = 0;
    virtual bool isRequested() const = 0;
    // The line's level, or -1 with the error text.
    virtual int value(QString *error) const = 0;
    virtual bool setValue(int level, QString *error) = 0;
};

} // namespace Net::Rs485
