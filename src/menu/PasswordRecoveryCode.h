#pragma once

#include <optional>

class QString;

namespace Menu {

// The password recovery code from its file: exactly four decimal digits and an optional line end,
// in a regular file that neither group nor others may access (mode 0600 or 0400). Anything else
// gives one warning that names the file (never its content) and no code, so that recovery refuses
// every entry.
std::optional<int> readPasswordRecoveryCode(const QString &path);

} // namespace Menu
