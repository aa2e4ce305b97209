/*
 * Stores the new integer before calling the base class's evaluate(), because the overridden tests
 * read the stored member.
 */
#include "timers/IntIntervalMonitor.h"

namespace Util {

IntIntervalMonitor::IntIntervalMonitor(int low, int high, int hysteresis, int value, QObject *parent)
    : IntervalMonitor(parent)
    , m_low(low)
    , m_high(high)
    , m_hysteresis(hysteresis)
    , m_value(value)
{
}

void IntIntervalMonitor::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    evaluate();
}

} // namespace Util
