#pragma once

#include "data/tree/TreeProcessor.h"

#include <QObject>

namespace DBus::Connman {

// Network configuration through connman. Stand-in until the network configuration is built.
class ConnmanManager : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit ConnmanManager(std::shared_ptr<Data::Tree::Node> node);
};

} // namespace DBus::Connman
