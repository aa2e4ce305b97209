/*
 * Keeps the analog signal of a node in step with the fan control value on the same node, once at
 * construction and then on each content change.
 */
#include "regl/coil/FanCvCore.h"

#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/UnitValues.h"

namespace Regl {

namespace {

using Data::Tree::dataPointOf;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;

} // namespace

FanCvCore::FanCvCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_analogSignalValue(dataPointOf<Float64ProcessData>(node, ParamClass::AnalogSignalValue))
{
    const auto fanCv = dataPointOf<Float64ProcessData>(node, ParamClass::FanCv);
    // Called directly because a content that is already there sends no change signal.
    setFanCv(fanCv ? fanCv->content() : std::nullopt);
    if (fanCv)
        connect(fanCv.get(), &Float64ProcessData::contentChanged, this, &FanCvCore::setFanCv);
}

FanCvCore::~FanCvCore() = default;

void FanCvCore::setFanCv(const std::optional<double> &newContent, const std::optional<double> &)
{
    if (!m_analogSignalValue)
        return;
    // The signal is a plain factor, 0.45 for 45 %, so a data point in another unit is emptied.
    if (m_analogSignalValue->unitTypeId() != Data::Tree::UnitType::Factor) {
        m_analogSignalValue->setContent(std::nullopt);
        return;
    }
    m_analogSignalValue->setContent(analogSignalOf(newContent));
}

} // namespace Regl
