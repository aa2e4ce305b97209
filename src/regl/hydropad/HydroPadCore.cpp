#include "regl/hydropad/HydroPadCore.h"

#include "data/tree/Node.h"

namespace Regl::Hydropad {

HydroPadCore::HydroPadCore(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager * /*eventManager*/,
    Data::SqliteConnection * /*eternalLogConnection*/)
    : TreeProcessor(std::move(node))
{
}

HydroPadCore::~HydroPadCore() = default;

void HydroPadCore::writeBackPadServiceIntervals() {}

} // namespace Regl::Hydropad
