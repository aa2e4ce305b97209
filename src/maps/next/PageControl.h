#pragma once

#include "data/tree/node/NodeKey.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace Data::Tree {
class Node;
class NodeParam;
} // namespace Data::Tree

namespace Env {
class Environment;
}

namespace Net::Modbus::Next {

// Keeps the 100 sensor pages of the current map in step with the sensors the unit has: an added
// sensor gets the first empty page unless a page already shows it; a removed sensor leaves every
// page that shows it. It writes only the pages' PageSrc; each map rebuilds a page when its PageSrc
// changes. A master's choice of a page's sensor stays: only empty pages are filled and only pages
// of a removed sensor emptied.
class PageControl : public QObject
{
    Q_OBJECT

public:
    PageControl(std::shared_ptr<Data::Tree::Node> node, Env::Environment *environment);
    ~PageControl() override;

public slots:
    void onSensorAdded(const Data::Tree::NodeKey &nodeKey);
    void onSensorRemoved(const Data::Tree::NodeKey &nodeKey);

private:
    struct Page
    {
        int index;
        std::shared_ptr<Data::Tree::NodeParam> source;
    };

    // The entry id of the sensor's node, created when missing; empty without the sensors node.
    std::optional<int> sensorEntryId(const Data::Tree::NodeKey &nodeKey) const;

    // The PageSrc of every page that could be obtained, in page order; fixed after construction.
    std::vector<Page> m_pages;
    std::shared_ptr<Data::Tree::Node> m_node;
    Env::Environment *m_environment;
};

} // namespace Net::Modbus::Next
