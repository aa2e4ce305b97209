#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class BoolParam;
class Node;
} // namespace Data::Tree
namespace Env::Act::Fan {
class EcFanListView;
}

namespace Regl {

// Hands BreakFreeOn of Server/MotorManagement/Features/BreakFree to every operational EC fan:
// to all of them when the setting changes, to one fan whenever its status changes, so that a fan
// that comes up later or was replaced gets it too. The fan manager owns it. An operational fan
// gets the value whether or not it supports break free; the fan ignores what it cannot do.
class BreakFreeCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    BreakFreeCore(std::shared_ptr<Data::Tree::Node> node, Env::Act::Fan::EcFanListView *fans);
    ~BreakFreeCore() override;

    void propagateAll();

public slots:
    void onFanChanged(int fanIdx);

private:
    bool propagateToFanIndex(int fanIdx);
    // False for a fan that is not operational.
    bool propagateToFan(int fanIdx, bool value);
    // Both only for the debug trace.
    bool isBreakFreeAvailable() const;
    bool isBreakFreeActive() const;

    Env::Act::Fan::EcFanListView *m_fans;
    std::shared_ptr<Data::Tree::BoolParam> m_breakFreeOn;
};

} // namespace Regl
