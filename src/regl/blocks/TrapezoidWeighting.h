#pragma once

#include "regl/blocks/Quantity.h"

namespace Data::Tree {
class Float64DataPoint;
}

namespace Regl {

// A weight from 0 to 1 over a control value in percent: 0 up to the start of the start ramp a,
// rising to 1 at its end b, 1 up to the start of the stop ramp c, falling to 0 at its end d, and
// 0 beyond. Corners that are out of order (or a = c) form no trapezoid: the weight is then 0
// everywhere.
class TrapezoidWeighting
{
public:
    static constexpr double defaultCorner = 0.0;
    static constexpr double lowWeight = 0.0;
    static constexpr double highWeight = 1.0;

    // All corners at 0: not valid.
    TrapezoidWeighting() = default;
    TrapezoidWeighting(double a, double b, double c, double d);

    void setCorners(double a, double b, double c, double d);
    bool isValid() const { return m_valid; }

    Dimensionless weight(Dimensionless x) const;
    // Strictly between the outer corners of a valid trapezoid.
    bool isInside(Dimensionless x) const;

private:
    double m_a = defaultCorner;
    double m_b = defaultCorner;
    double m_c = defaultCorner;
    double m_d = defaultCorner;
    bool m_valid = false;
};

// The trapezoid of four corner data points read in percent, in the order a, b, c, d. A corner
// without a value in percent leaves no trapezoid.
TrapezoidWeighting percentTrapezoid(const Data::Tree::Float64DataPoint *a, const Data::Tree::Float64DataPoint *b,
    const Data::Tree::Float64DataPoint *c, const Data::Tree::Float64DataPoint *d);

} // namespace Regl
