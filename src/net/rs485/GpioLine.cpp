/*
 * Anchors the virtual destructor through which implementations are deleted by base pointer.
 */
#include "net/rs485/GpioLine.h"

namespace Net::Rs485 {

GpioLine::~GpioLine() = default;

} // namespace Net::Rs485
