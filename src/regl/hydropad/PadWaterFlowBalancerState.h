#pragma once

#include "data/enum/PadWaterFlowBalancerMode.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Regl::Hydropad {

// One layout of the pad water sections (single or split wetting) with the sections it builds.
// The balancer passes its three operations on to it.
class PadWaterFlowBalancerState : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    using Mode = Data::Enum::PadWaterFlowBalancerMode;

    ~PadWaterFlowBalancerState() override;

    virtual void pidStep() = 0;
    virtual void resetPid() = 0;
    virtual void setMode(Mode::Id mode) = 0;

protected:
    explicit PadWaterFlowBalancerState(std::shared_ptr<Data::Tree::Node> node);
};

} // namespace Regl::Hydropad
