/*
 * Starts the object without a QObject parent and hands the node to the tree processor.
 */
#include "env/io/interval/IntervalState.h"

#include "data/tree/node/Node.h"

namespace Env::Io {

IntervalState::IntervalState(std::shared_ptr<Data::Tree::Node> node)
    : QObject(nullptr)
    , Data::Tree::TreeProcessor(std::move(node))
{
}

IntervalState::~IntervalState() = default;

} // namespace Env::Io
