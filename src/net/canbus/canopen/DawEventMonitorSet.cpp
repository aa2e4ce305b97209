#include "net/canbus/canopen/DawEventMonitorSet.h"

#include "net/canbus/canopen/DawSpray.h"

namespace Net::Canbus::Canopen {

DawEventMonitorSet::DawEventMonitorSet(Data::Evt::EventManager *eventManager, DawSpray *dawSpray)
    : m_dawSpray(dawSpray)
    , m_dawWarning(eventManager, Data::Evt::EventClass::DawWarning)
{
}

DawEventMonitorSet::~DawEventMonitorSet() = default;

void DawEventMonitorSet::update()
{
    m_dawWarning.setEventActive(m_dawSpray->state() == DawSpray::Failed);
}

} // namespace Net::Canbus::Canopen
