#pragma once

#include "data/tree/TreeProcessor.h"

#include <QObject>

namespace Env {
class Environment;
}

namespace Menu::Models {

// The menu tree of the user interface. Stand-in until the menu model is built: the tree is empty.
class MenuStorage : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    MenuStorage(std::shared_ptr<Data::Tree::Node> rootNode, Env::Environment *environment,
        QObject *parent = nullptr);

public slots:
    void onStartupHeatxConfigDone();
};

} // namespace Menu::Models
