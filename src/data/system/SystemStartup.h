#pragma once

#include "data/tree/TreeProcessor.h"

#include <QObject>

namespace Data::Evt {
class EventManager;
}

namespace Data::System {

// The commissioning logic. Stand-in until the system management is built: it announces nothing.
class SystemStartup : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    SystemStartup(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
        QObject *parent = nullptr);

signals:
    void heatxConfigDone();
    void systemVariantChanged();
};

} // namespace Data::System
