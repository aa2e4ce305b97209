/*
 * Links the bus parameter to the master valve value for as long as the object lives; the link is a
 * member, connected once both of its ends are set.
 */
#include "regl/freecooling/FreeCoolingBusMasterSlaveSrc.h"

#include "data/tree/node/Node.h"

namespace Regl {

FreeCoolingBusMasterSlaveSrc::FreeCoolingBusMasterSlaveSrc(std::shared_ptr<Data::Tree::Node> node)
    : FreeCoolingSlaveSrc(node)
    , m_busLink(Data::Tree::dataPointOf<const Data::Tree::Float64Param>(node,
                    Data::Tree::ParamClass::BusMasterFreeCoolingValveCv),
          masterValveCv())
{
    m_busLink.connect();
}

FreeCoolingBusMasterSlaveSrc::~FreeCoolingBusMasterSlaveSrc() = default;

} // namespace Regl
