/*
 * Prepares two links into the same FanCv, one from a selectable signal node and one from the bus
 * parameter, and connects at most one of them.
 */
#include "regl/coil/SlaveCoilSrc.h"

#include "data/enum/OperatingMode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/NodeParam.h"

namespace Regl {

namespace {

using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;

} // namespace

SlaveCoilSrc::SlaveCoilSrc(std::shared_ptr<Data::Tree::Node> node, int operatingMode)
    : TreeProcessor(node)
    , m_analogLink(dataPointOf<Data::Tree::NodeParam>(node, ParamClass::FanCvSrc), ParamClass::FanCv,
          dataPointOf<Data::Tree::Float64ProcessData>(node, ParamClass::FanCv))
    , m_busLink(dataPointOf<const Data::Tree::Float64Param>(node, ParamClass::BusMasterFanCv),
          dataPointOf<Data::Tree::Float64ProcessData>(node, ParamClass::FanCv))
{
    // Both links write to the same data point, so they must not be connected together, or two
    // masters would overwrite each other. The mode is looked at only here; another mode needs a
    // new source.
    if (operatingMode == Data::Enum::OperatingMode::SlaveExternalAnalog)
        m_analogLink.connect();
    else if (operatingMode == Data::Enum::OperatingMode::SlaveExternalBus)
        m_busLink.connect();
}

SlaveCoilSrc::~SlaveCoilSrc() = default;

} // namespace Regl
