/*
 * Weights a value by a trapezoid with the corners a, b, c and d: low outside, rising from a to b,
 * high up to c and falling to d. The corners are checked once when they are set, and an invalid
 * set gives the low weight everywhere. percentTrapezoid() builds one from four data points.
 */
#include "regl/blocks/TrapezoidWeighting.h"

#include "regl/blocks/UnitValues.h"

#include <algorithm>

namespace Regl {

namespace {

// The straight line through (x0, y0) and (x1, y1) at x, limited to the range of y0 and y1.
double ramp(double x, double x0, double y0, double x1, double y1)
{
    // Needs x0 and x1 to differ. At x = 25 between 20 and 40 the result lies a quarter of the way
    // from y0 to y1.
    const double y = y0 + (x - x0) / (x1 - x0) * (y1 - y0);
    return std::clamp(y, std::min(y0, y1), std::max(y0, y1));
}

} // namespace

TrapezoidWeighting::TrapezoidWeighting(double a, double b, double c, double d)
{
    setCorners(a, b, c, d);
}

void TrapezoidWeighting::setCorners(double a, double b, double c, double d)
{
    m_a = a;
    m_b = b;
    m_c = c;
    m_d = d;
    // Equal neighbours make a vertical edge, so 20, 20, 60, 80 is valid, while 20, 20, 20, 40 is
    // refused because a equals c. A NaN corner fails the comparisons and is refused too.
    m_valid = a <= b && b <= c && c <= d && a != c;
}

Dimensionless TrapezoidWeighting::weight(Dimensionless x) const
{
    const double v = x.value();
    // The outer corners belong to the low side, even on a vertical edge: with 20, 20, 60, 80 the
    // value 20 is low and 21 is high.
    if (!m_valid || v <= m_a || v >= m_d)
        return lowWeight;
    if (v >= m_b && v <= m_c)
        return highWeight;
    if (v <= m_b && m_a != m_b)
        return ramp(v, m_a, lowWeight, m_b, highWeight);
    if (v >= m_c && m_c != m_d)
        return ramp(v, m_c, highWeight, m_d, lowWeight);
    // Reached by a NaN value, for which all the comparisons above are false.
    return lowWeight;
}

bool TrapezoidWeighting::isInside(Dimensionless x) const
{
    return m_valid && m_a < x.value() && x.value() < m_d;
}

TrapezoidWeighting percentTrapezoid(const Data::Tree::Float64DataPoint *a, const Data::Tree::Float64DataPoint *b,
    const Data::Tree::Float64DataPoint *c, const Data::Tree::Float64DataPoint *d)
{
    const auto startBegin = percentValue(a);
    const auto startEnd = percentValue(b);
    const auto stopBegin = percentValue(c);
    const auto stopEnd = percentValue(d);
    // A single unreadable corner discards the other three as well.
    if (!startBegin || !startEnd || !stopBegin || !stopEnd)
        return TrapezoidWeighting();
    return TrapezoidWeighting(*startBegin, *startEnd, *stopBegin, *stopEnd);
}

} // namespace Regl
