#pragma once

#include <QtGlobal>

#include <optional>

namespace Util {

// Turns an absolute impulse counter into a running total of its increments.
// A drop of the counter (restart or wrap of the source) only moves the base;
// a lost source makes the next value a new base.
class DeltaCounter
{
public:
    static constexpr qint64 defaultAbsCount = 0;

    void update(std::optional<qint64> counter);
    void reset() { m_absCount = defaultAbsCount; }
    qint64 absCount() const { return m_absCount; }

private:
    std::optional<qint64> m_lastCounter;
    qint64 m_absCount = defaultAbsCount;
};

} // namespace Util
