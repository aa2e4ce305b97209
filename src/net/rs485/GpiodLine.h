#pragma once

#include "net/rs485/GpioLine.h"

#include <gpiod.hpp>

namespace Net::Rs485 {

// A GPIO line through libgpiod's C++ binding. The held line object keeps its chip open and the
// request alive; dropping it closes the chip and frees the request.
class GpiodLine : public GpioLine
{
public:
    GpiodLine();
    ~GpiodLine() override;

    bool request(const QString &chip, unsigned int offset, const QString &consumer, int level, QString *error) override;
    void release() override;
    bool isRequested() const override;
    int value(QString *error) const override;
    bool setValue(int level, QString *error) override;

private:
    gpiod::line m_line;
};

} // namespace Net::Rs485
