#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Env::Sen {

// Base of every sensor: a component bound to its own node below Sensors (or, for the free-cooling
// valve signal, below its source). Sensors work on change signals only; the cyclic step stays the
// tree processor's empty one. Always deleted through this base.
class Sensor : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit Sensor(std::shared_ptr<Data::Tree::Node> node);
    ~Sensor() override;
};

} // namespace Env::Sen
