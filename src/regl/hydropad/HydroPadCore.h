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

class PadDiagnosis;

// The wetted-pad control on Server/HydroPad, alive while its feature is active. The feature
// manager does not step it: the full control runs on its own timer. So far it holds the pad's
// diagnosis with its messages, service intervals and service monitors.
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

    PadDiagnosis *padDiagnosis() const { return m_padDiagnosis.get(); }

private:
    std::unique_ptr<PadDiagnosis> m_padDiagnosis;
};

} // namespace Regl::Hydropad
