#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Regl::Hydropad {

// One arrangement of the pads' water-flow monitoring (single or split wetting), bound to the
// manager's node; the manager deletes it through this base.
class PadWaterFlowDeviationState : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    ~PadWaterFlowDeviationState() override;

protected:
    explicit PadWaterFlowDeviationState(std::shared_ptr<Data::Tree::Node> node);
};

} // namespace Regl::Hydropad
