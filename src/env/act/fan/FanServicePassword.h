#pragma once

#include "env/act/fan/EcFanTypes.h"

#include <optional>

class QString;

namespace Env::Act::Fan {

// The EC fans' service password from its file: one line of three numbers 0 to 65535, decimal or
// 0x-hex, separated by blanks. A missing or malformed file, or one that group or others may read,
// gives no password and a warning that names the file (never its content), once for each state of
// the file however often it is read.
std::optional<EcFanTypes::Password> readFanServicePassword(const QString &path);

} // namespace Env::Act::Fan
