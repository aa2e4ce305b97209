#include "regl/fangroup/SimpleEcFanBalancer.h"

#include "regl/fangroup/FanView.h"

namespace Regl {

SimpleEcFanBalancer::~SimpleEcFanBalancer() = default;

void SimpleEcFanBalancer::balance(const Dimensionless &cv)
{
    for (const auto &view : fanViews())
        view->setFanCv(cv.value());
}

} // namespace Regl
