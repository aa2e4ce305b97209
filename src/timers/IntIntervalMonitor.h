#pragma once

#include "timers/IntervalMonitor.h"

namespace Util {

// An interval monitor of an integer value with fixed limits; the twin-pump supervision uses it
// with low 1, high 1 and hysteresis 0 to require exactly one operating pump head.
class IntIntervalMonitor : public IntervalMonitor
{
    Q_OBJECT

public:
    // Does not evaluate: the owner wires the monitor, then calls enable().
    IntIntervalMonitor(int low, int high, int hysteresis, int value, QObject *parent = nullptr);

    int value() const { return m_value; }
    // An unchanged value submits nothing.
    void setValue(int value);

protected:
    bool isAboveInterval() const override { return m_value > m_high; }
    bool isBelowInterval() const override { return m_value < m_low; }
    bool isAtOrBelowMax() const override { return m_value <= m_high; }
    bool isAtOrAboveMin() const override { return m_value >= m_low; }
    bool isAtOrBelowMaxMinusHyst() const override { return m_value <= m_high - m_hysteresis; }
    bool isAtOrAboveMinPlusHyst() const override { return m_value >= m_low + m_hysteresis; }

private:
    int m_low;
    int m_high;
    int m_hysteresis;
    int m_value;
};

} // namespace Util
