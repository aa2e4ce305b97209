#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Env::Sen {

// How a temperature sensor obtains its temperature from the selected input; bound to the
// temperature sensor's node, not to the input's. Destroying a state empties TempValue.
class TempSensorState : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit TempSensorState(std::shared_ptr<Data::Tree::Node> node);
    ~TempSensorState() override;
};

} // namespace Env::Sen
