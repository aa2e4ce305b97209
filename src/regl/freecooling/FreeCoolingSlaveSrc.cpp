/*
 * Chooses where a slave unit gets its master's valve value from, and holds the data point both
 * kinds of source share. The base only looks the point up; derived sources reach it through
 * masterValveCv().
 */
#include "regl/freecooling/FreeCoolingSlaveSrc.h"

#include "data/enum/OperatingMode.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/freecooling/FreeCoolingAnalogMasterSlaveSrc.h"
#include "regl/freecooling/FreeCoolingBusMasterSlaveSrc.h"

namespace Regl {

std::unique_ptr<FreeCoolingSlaveSrc> FreeCoolingSlaveSrc::create(int operatingMode,
    std::shared_ptr<Data::Tree::Node> node)
{
    if (operatingMode == Data::Enum::OperatingMode::SlaveExternalBus)
        return std::make_unique<FreeCoolingBusMasterSlaveSrc>(std::move(node));
    // Modes that are not slave modes land here too without complaint, so the caller decides
    // beforehand whether a source is wanted.
    return std::make_unique<FreeCoolingAnalogMasterSlaveSrc>(std::move(node));
}

FreeCoolingSlaveSrc::FreeCoolingSlaveSrc(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_masterValveCv(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node,
          Data::Tree::ParamClass::MasterFreeCoolingValveCv))
{
}

FreeCoolingSlaveSrc::~FreeCoolingSlaveSrc() = default;

} // namespace Regl
