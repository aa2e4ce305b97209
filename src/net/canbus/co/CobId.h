#pragma once

#include <QtGlobal>

namespace Net::Canbus::Co {

// A COB-ID entry of the SDO and PDO parameters: the CAN identifier, and a bit that switches the
// object off.
constexpr quint32 cobIdInvalid = 0x80000000u;
constexpr quint32 cobIdMask = 0x1FFFFFFFu;

// Heartbeat, boot-up and node-guarding messages: this identifier plus the node id.
constexpr quint32 errorControlBase = 0x700;

} // namespace Net::Canbus::Co
