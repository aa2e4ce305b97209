/*
 * Spreads one percentage over two data points of the same node and reads it back from the first of
 * them. Both points are looked up once, on construction, and either may be missing. Clearing is a
 * write of an empty value, so it takes the same path as any other write.
 */
#include "regl/coil/FanCvOutput.h"

#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/sen/QuantityUnits.h"
#include "regl/blocks/UnitValues.h"

namespace Regl {

FanCvOutput::FanCvOutput(const std::shared_ptr<Data::Tree::Node> &node)
    : m_fanCv(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node, Data::Tree::ParamClass::FanCv))
    , m_analogSignalValue(
          Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node, Data::Tree::ParamClass::AnalogSignalValue))
{
}

FanCvOutput::~FanCvOutput() = default;

void FanCvOutput::write(std::optional<double> percent)
{
    setMetricValue(m_fanCv.get(), percent, Env::Sen::QuantityUnits::percent());
    // The normalised form is a plain fraction whatever its data point shows.
    if (m_analogSignalValue)
        m_analogSignalValue->setContent(analogSignalOf(percent));
}

void FanCvOutput::clear()
{
    write(std::nullopt);
}

std::optional<double> FanCvOutput::fanCv() const
{
    // Read from the data point and not from a remembered write, so the result is what the node
    // holds now.
    return percentValue(m_fanCv.get());
}

} // namespace Regl
