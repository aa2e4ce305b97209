#include "regl/hydropad/PadManualModeCore.h"

#include "data/tree/node/Node.h"

namespace Regl::Hydropad {

PadManualModeCore::PadManualModeCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_link(Data::Tree::dataPointOf<const Data::Tree::BoolParam>(node, Data::Tree::ParamClass::PadManualModeOn),
          Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node, Data::Tree::ParamClass::PadManualModeActive))
{
    m_link.connect();
}

PadManualModeCore::~PadManualModeCore() = default;

} // namespace Regl::Hydropad
