/*
 * Hands the node to TreeProcessor and leaves the QObject without a parent.
 */
#include "heatx/Measurement.h"

namespace HeatX {

Measurement::Measurement(const std::shared_ptr<Data::Tree::Node> &node)
    : QObject(nullptr)
    , Data::Tree::TreeProcessor(node)
{
}

Measurement::~Measurement() = default;

} // namespace HeatX
