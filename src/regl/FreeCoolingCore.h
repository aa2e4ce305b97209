#pragma once

#include "data/tree/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Regl {

class FlowControl;

// The free cooling of one coil (the node's sub-index). Stand-in until free cooling with its chart,
// operating states and fan lock is built.
class FreeCoolingCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    FreeCoolingCore(FlowControl *flowControl, std::shared_ptr<Data::Tree::Node> node);
    ~FreeCoolingCore() override;

private:
    FlowControl *m_flowControl;
};

} // namespace Regl
