/*
 * Follows a percentage and writes it as a normalised signal into a child node. The constructor
 * connects to the percentage and computes the first signal, each change recomputes it, and the
 * destructor empties it.
 */
#include "regl/blocks/SimpleAnalogSignalCore.h"

#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/UnitValues.h"

namespace Regl {

namespace {

using Data::Tree::dataPointOf;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;

} // namespace

SimpleAnalogSignalCore::SimpleAnalogSignalCore(std::shared_ptr<Data::Tree::Node> node, ParamClass::Id percentageClassId,
    Data::Tree::NodeClass::Id signalNodeClassId)
    : TreeProcessor(node)
    , m_percentage(dataPointOf<Float64ProcessData>(node, percentageClassId))
    , m_analogSignalValue(
          dataPointOf<Float64ProcessData>(Data::Tree::childOf(node, signalNodeClassId), ParamClass::AnalogSignalValue))
{
    if (m_percentage) {
        connect(m_percentage.get(), &Float64ProcessData::contentChanged, this,
            &SimpleAnalogSignalCore::onPercentageChanged);
    }
    // Called once by hand, since a percentage that is already present sends no change; without it
    // the signal would keep its old content until the next one.
    onPercentageChanged();
}

SimpleAnalogSignalCore::~SimpleAnalogSignalCore()
{
    // Disconnected first, so that no change of the percentage can fill the signal again after it
    // has been emptied.
    if (m_percentage)
        disconnect(m_percentage.get(), nullptr, this, nullptr);
    // Data points are shared and can outlive the core; an output following this one would
    // otherwise go on with the last value.
    if (m_analogSignalValue)
        m_analogSignalValue->setContent(std::nullopt);
}

void SimpleAnalogSignalCore::onPercentageChanged()
{
    if (!m_analogSignalValue)
        return;
    const auto percent = percentValue(m_percentage.get());
    // A number from 0 to 1 has its meaning only as a Factor, so a signal in another unit is
    // emptied rather than written.
    if (!percent || m_analogSignalValue->unitTypeId() != Data::Tree::UnitType::Factor) {
        m_analogSignalValue->setContent(std::nullopt);
        return;
    }
    // 45 percent becomes 0.45, and 120 percent is limited to 1.
    m_analogSignalValue->setContent(analogSignalOf(percent));
}

} // namespace Regl
