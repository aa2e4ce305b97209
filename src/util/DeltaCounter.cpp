#include "util/DeltaCounter.h"

namespace Util {

void DeltaCounter::update(std::optional<qint64> counter)
{
    if (!m_lastCounter) {
        m_lastCounter = counter;
        return;
    }
    if (!counter) {
        m_lastCounter.reset();
        return;
    }
    qint64 delta = 0;
    // A difference that does not fit (counters at opposite extremes) counts like a restart.
    if (!__builtin_sub_overflow(*counter, *m_lastCounter, &delta) && delta > 0) {
        qint64 sum = 0;
        // A total that would overflow starts again from zero.
        m_absCount = __builtin_add_overflow(m_absCount, delta, &sum) ? 0 : sum;
    }
    m_lastCounter = counter;
}

} // namespace Util
