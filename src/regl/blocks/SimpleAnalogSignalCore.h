#pragma once

#include "data/tree/NodeClass.h"
#include "data/tree/ParamClass.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

// A control value in percent as the normalised signal that an analog output follows: the
// percentage of the owner's node, scaled to 0 … 1 and limited to it, is written into the
// AnalogSignalValue of a child node that an output can select as its source. The signal is
// empty while the percentage is, or while either data point is in another unit than expected,
// and again once the core is gone.
class SimpleAnalogSignalCore : public QObject, public Data::Tree::TreeProcessor
{
public:
    SimpleAnalogSignalCore(std::shared_ptr<Data::Tree::Node> node, Data::Tree::ParamClass::Id percentageClassId,
        Data::Tree::NodeClass::Id signalNodeClassId);
    ~SimpleAnalogSignalCore() override;

    void onPercentageChanged();

private:
    std::shared_ptr<Data::Tree::Float64ProcessData> m_percentage;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_analogSignalValue;
};

} // namespace Regl
