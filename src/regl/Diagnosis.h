#pragma once

#include "data/tree/TreeProcessor.h"

#include <QObject>

namespace Regl {

// The unit's alarm, warning and LED summary. Stand-in until the operating modes and diagnosis are built.
class Diagnosis : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit Diagnosis(std::shared_ptr<Data::Tree::Node> node);
};

} // namespace Regl
