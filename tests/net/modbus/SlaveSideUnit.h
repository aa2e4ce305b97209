#pragma once

#include "data/evt/EventManager.h"
#include "support/TempDatabase.h"
#include "support/UnitTree.h"

#include <QString>

#include <memory>

namespace Data::Tree {
class Node;
}

namespace TestSupport {

// The unit's data tree on a copy of the default database with an event log of its own, for the
// slave-side tests: the Modbus node, its endpoints and the event manager the watchdogs report to.
class SlaveSideUnit
{
public:
    SlaveSideUnit();
    ~SlaveSideUnit();

    bool isValid() const;
    UnitTree &tree() { return m_tree; }
    std::shared_ptr<Data::Tree::Node> modbus() const { return m_modbus; }
    std::shared_ptr<Data::Tree::Node> endpoint(bool tcp) const;
    std::shared_ptr<Data::Tree::Node> system() const;
    Data::Evt::EventManager *eventManager() const { return m_events.get(); }

    // Events of the class in the event log: all of them, or only those still open.
    int eventCount(int eventClassId, bool openOnly = false) const;
    // Stored versions of a parameter.
    int versionCount(int paramId) const;

    // A port on 127.0.0.1 that is free right now.
    static int freePort();

private:
    UnitTree m_tree;
    TempDatabase m_eventDir;
    QString m_eventLog;
    std::unique_ptr<Data::Evt::EventManager> m_events;
    std::shared_ptr<Data::Tree::Node> m_modbus;
};

} // namespace TestSupport
