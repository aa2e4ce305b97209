#pragma once

#include <optional>

namespace Env::Sen {

// The characteristic of one resistance thermometer type: ohms to degrees Celsius.
class ResistanceTempConverter
{
public:
    ResistanceTempConverter() = default;
    virtual ~ResistanceTempConverter();
    ResistanceTempConverter(const ResistanceTempConverter &) = delete;
    ResistanceTempConverter &operator=(const ResistanceTempConverter &) = delete;

    // The temperature in °C; empty outside the characteristic's range (both ends valid).
    virtual std::optional<double> temperature(double resistance) const = 0;
};

} // namespace Env::Sen
