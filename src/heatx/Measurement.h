#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class Node;
}

namespace HeatX {

// The base of every measured value of the heat-exchanger model: bound to the node it stands for,
// where its subclasses find their data points. Measurements work in slots only; the cyclic step
// stays the empty one of the base.
class Measurement : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit Measurement(const std::shared_ptr<Data::Tree::Node> &node);
    ~Measurement() override;
};

} // namespace HeatX
