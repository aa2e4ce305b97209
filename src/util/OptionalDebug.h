#pragma once

#include <QDebug>

#include <optional>

// "std::optional(<value>)" or "std::nullopt": the value as the stream writes a T, strings
// without quotes; the stream's spacing and quoting are restored afterwards.
template<typename T>
QDebug operator<<(QDebug debug, const std::optional<T> &value)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    if (value)
        debug << "std::optional(" << *value << ')';
    else
        debug << "std::nullopt";
    return debug;
}
