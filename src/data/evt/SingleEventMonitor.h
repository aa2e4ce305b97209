#pragma once

namespace Data::Evt {

// Raises and clears one lasting event without knowing its kind: a signal monitor owns its low and
// high monitors through this interface, whether the input is on the board or on an I/O module.
class SingleEventMonitor
{
public:
    virtual ~SingleEventMonitor();
    virtual void setEventActive(bool active) = 0;
};

} // namespace Data::Evt
