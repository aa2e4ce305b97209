#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class EnumParam;
class Float64Param;
class Node;
} // namespace Data::Tree
namespace Env::Act::Fan {
class EcFanListView;
}

namespace Regl {

// Hands what the EC fans do when they lose the controller, BypassFanMode and BypassFanCv of
// Server/MotorManagement/Features/Bypass, to every operational fan: to all of them when either
// setting changes, to one fan whenever its status changes. The fan manager owns it.
class BypassFanCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    BypassFanCore(std::shared_ptr<Data::Tree::Node> node, Env::Act::Fan::EcFanListView *fans);
    ~BypassFanCore() override;

    void propagateAll();

public slots:
    void onFanChanged(int fanIdx);

private:
    bool propagateToFanIndex(int fanIdx);
    // False for a fan that is not operational.
    bool propagateToFan(int fanIdx, bool bypassOn, float cvPercent);
    // Both settings with a value; otherwise the debug line, naming the fan index when it is one.
    bool hasCompleteValues(int fanIdx) const;
    bool bypassOn() const;
    float cvPercent() const;

    Env::Act::Fan::EcFanListView *m_fans;
    std::shared_ptr<Data::Tree::Float64Param> m_bypassCv;
    std::shared_ptr<Data::Tree::EnumParam> m_bypassMode;
};

} // namespace Regl
