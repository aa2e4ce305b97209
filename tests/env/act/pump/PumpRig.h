#pragma once

#include "data/tree/node/Node.h"
#include "support/EternalLogCopy.h"
#include "support/UnitTree.h"

#include <memory>
#include <optional>

// The unit tree, its event log and a copy of the permanent log for the pump drivers, with the
// inputs they read: head p of coil c (0 or 1) runs while digital input 2c + p is on, and its pump alarm is
// written directly.
class PumpRig
{
public:
    explicit PumpRig(const TestSupport::UnitTree::Prepare &prepare = {});

    bool isValid() const;
    TestSupport::UnitTree &tree() { return m_tree; }
    TestSupport::EternalLogCopy &eternalLog() { return m_eternalLog; }
    Data::Evt::EventManager *eventManager() const { return m_tree.eventManager(); }

    std::shared_ptr<Data::Tree::Node> twinPumpNode(int coil) const;
    std::shared_ptr<Data::Tree::Node> headNode(int coil, int pump) const;

    // Selects the head's input; call before the head is built.
    bool wireRunInput(int coil, int pump) const;
    // Selects digital input `input` as the head's run input, or none.
    bool chooseRunInput(int coil, int pump, std::optional<int> input) const;
    void setRunning(int coil, int pump, const std::optional<bool> &running) const;
    void setDigitalInput(int input, const std::optional<bool> &value) const;
    void setAlarm(int coil, int pump, const std::optional<bool> &active) const;
    // Writes a parameter of the twin pump's node; true when accepted.
    bool setTwinPumpParam(int coil, Data::Tree::ParamClass::Id id, const std::optional<long long> &value) const;

    // Open events of a class for the coil (and the head, for head events) in the event log.
    int openEvents(int classId, int coil, std::optional<int> pump = std::nullopt) const;
    // Events of a class for the coil's twin pump, open or ended.
    int startedEvents(int classId, int coil) const;

    // Lets the charts take the events submitted so far.
    static void settle();

private:
    int countEvents(int classId, int coil, std::optional<int> pump, bool openOnly) const;
    std::shared_ptr<Data::Tree::Node> digitalInput(int input) const;

    TestSupport::UnitTree m_tree;
    TestSupport::EternalLogCopy m_eternalLog;
};
