#pragma once

#include "data/tree/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data {
class SqliteConnection;
}
namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class Node;
}

namespace Regl::Hydropad {

// The wetted-pad control on Server/HydroPad, alive while its feature is active; it runs on its
// own timer. The full control overrides the service-interval write-back; until then there are
// no counters to save.
class HydroPadCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The event manager and the permanent-log connection of the data store.
    HydroPadCore(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
        Data::SqliteConnection *eternalLogConnection);
    ~HydroPadCore() override;

    // The pad diagnosis' service-interval counters, written when a software update starts installing.
    virtual void writeBackPadServiceIntervals();
};

} // namespace Regl::Hydropad
