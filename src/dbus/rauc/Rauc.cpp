#include "dbus/rauc/Rauc.h"

namespace DBus::Rauc {

Rauc::Rauc() = default;

} // namespace DBus::Rauc
