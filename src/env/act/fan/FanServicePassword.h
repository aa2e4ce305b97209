#pragma once

#include "env/act/fan/EcFanTypes.h"

#include <optional>

class QString;

namespace Env::Act::Fan {

// The EC fans' service password from its file: one line of three numbers 0 to 65535, decimal or
// 0x-hex, separated by blanks. A missing or malformed file gives one warning that names the file
// (never its content) and no password; a file that others may read is used, with one warning
// asking to restrict it.
std::optional<EcFanTypes::Password> readFanServicePassword(const QString &path);

} // namespace Env::Act::Fan
