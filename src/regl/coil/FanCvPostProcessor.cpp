/*
 * Passes or zeroes a value according to one remembered flag, so the result depends on the calls
 * before it.
 */
#include "regl/coil/FanCvPostProcessor.h"

namespace Regl {

std::optional<double> FanCvPostProcessor::process(std::optional<double> fanCv)
{
    if (!fanCv) {
        m_active = true;
        return fanCv;
    }
    // Starting from off, 0.9 gives 0, 1.0 passes, 0.8 still passes and 0.6 gives 0 again.
    if (m_active) {
        if (*fanCv < LowerLimit) {
            m_active = false;
            return ZeroFanCv;
        }
        return fanCv;
    }
    if (*fanCv >= UpperLimit) {
        m_active = true;
        return fanCv;
    }
    return ZeroFanCv;
}

} // namespace Regl
