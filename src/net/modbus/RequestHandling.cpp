#include "net/modbus/RequestHandling.h"

namespace Net::Modbus {

int RequestHandling::s_depth = 0;

RequestHandling::RequestHandling()
{
    ++s_depth;
}

RequestHandling::~RequestHandling()
{
    --s_depth;
}

bool RequestHandling::isActive()
{
    return s_depth > 0;
}

} // namespace Net::Modbus
