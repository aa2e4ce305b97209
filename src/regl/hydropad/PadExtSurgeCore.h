#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Node;
} // namespace Data::Tree

namespace Regl::Hydropad {

// Publishes on HydroPad/Features/PadSurge the surge wetting that the field bus requests
// (PadBusExtSurge), and clears the request once surge wetting is over: as soon as PadSurgeActive
// changes to anything but true.
class PadExtSurgeCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit PadExtSurgeCore(std::shared_ptr<Data::Tree::Node> node);
    // Empties PadExtSurgeActive first; the stored bus request stays for the next pad control.
    ~PadExtSurgeCore() override;

private slots:
    void onPadSurgeActiveChanged();
    void onPadBusExtSurgeChanged();

private:
    void updatePadExtSurgeActive();
    void resetPadBusExtSurge();

    std::shared_ptr<Data::Tree::BoolProcessData> m_surgeActive;
    std::shared_ptr<Data::Tree::BoolParam> m_busExtSurge;
    std::shared_ptr<Data::Tree::BoolProcessData> m_extSurgeActive;
};

} // namespace Regl::Hydropad
