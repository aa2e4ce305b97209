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

    // The pumps' operating data of one coil, or of one head, back to zero; a no-op until motor
    // management, which supervises the pumps, exists.
    void resetTwinPumpData(int /*coilSubidx*/) {}
    void resetPumpHeadData(int /*coilSubidx*/, int /*pumpHeadSubidx*/) {}
};

} // namespace Regl
