#pragma once

#include "data/tree/TreeProcessor.h"

#include <QObject>

class TavoServer;

namespace Regl {

// Creates and deletes the motor management and the pad core as their features are switched.
// Stand-in until the regulation is built: no feature is ever active.
class FeatureManager : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    FeatureManager(std::shared_ptr<Data::Tree::Node> node, TavoServer *server);

    void process() override;
};

} // namespace Regl
