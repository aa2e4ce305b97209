#pragma once

#include <QDebug>

#include <chrono>
#include <optional>

// Debug printers for millisecond durations: "1500 ms", "std::optional(1500 ms)", "std::nullopt".
// The stream's spacing and quoting are left as they were found.
QDebug operator<<(QDebug debug, std::chrono::milliseconds duration);
QDebug operator<<(QDebug debug, const std::optional<std::chrono::milliseconds> &duration);
