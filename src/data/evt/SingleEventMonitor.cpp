/*
 * Defines the interface's virtual destructor, which lets owners delete monitors through it.
 */
#include "data/evt/SingleEventMonitor.h"

namespace Data::Evt {

SingleEventMonitor::~SingleEventMonitor() = default;

} // namespace Data::Evt
