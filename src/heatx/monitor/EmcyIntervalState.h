#pragma once

#include "data/evt/EventClass.h"
#include "data/tree/ParamClass.h"
#include "heatx/monitor/TempMonitorIntervalState.h"

namespace Data::Tree {
class Float64ProcessData;
class Node;
class PurePath;
} // namespace Data::Tree

namespace HeatX::Monitor {

// The temperature that guards a valve's emergency operation against the emergency limits on the
// valve's emergency node; the node's sub-index is the coil.
class EmcyIntervalState : public TempMonitorIntervalState
{
    Q_OBJECT

public:
    struct Classes
    {
        Data::Tree::ParamClass::Id max;
        Data::Tree::ParamClass::Id min;
        Data::Tree::ParamClass::Id hyst;
        // The guarding temperature's node, by coil.
        const Data::Tree::PurePath &(*valuePath)(int);
        Data::Evt::EventClass::Id high;
        Data::Evt::EventClass::Id low;
        Data::Evt::EventClass::Id unavailable;
    };

    EmcyIntervalState(const std::shared_ptr<Data::Tree::Node> &node, const Classes &classes);

protected:
    // Announces a change of a further input only when it gains or loses its value: the validity
    // asks for its presence alone, so a new reading is no news.
    void followPresence(const std::shared_ptr<Data::Tree::Float64ProcessData> &point);
};

} // namespace HeatX::Monitor
