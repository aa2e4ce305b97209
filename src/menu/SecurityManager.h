#pragma once

#include "data/tree/TreeProcessor.h"

#include <QObject>

namespace Data::Evt {
class EventManager;
}

namespace Menu {

// Password protection and expert mode. Stand-in until the menu services are built.
class SecurityManager : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    SecurityManager(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager);
};

} // namespace Menu
