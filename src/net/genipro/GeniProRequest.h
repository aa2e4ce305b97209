#pragma once

#include "net/genipro/GeniProTelegram.h"

namespace Net::GeniPro {

// A request telegram: the controller asks the pump for the values of the items its APDUs list.
class GeniProRequest : public GeniProTelegram
{
public:
    using GeniProTelegram::GeniProTelegram;
};

} // namespace Net::GeniPro
