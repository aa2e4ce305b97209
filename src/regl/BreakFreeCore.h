#pragma once

#include "data/tree/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class Node;
}
namespace Env::Act::Fan {
class FanManager;
}

namespace Regl {

// Hands the break-free settings of Server/MotorManagement/Features/BreakFree to the EC fans: to one fan
// whenever its status changes, or to all of them. The fan manager owns it. Stand-in: the
// connection stands, the fans get nothing yet.
class BreakFreeCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    BreakFreeCore(std::shared_ptr<Data::Tree::Node> node, Env::Act::Fan::FanManager *fanManager);
    ~BreakFreeCore() override;

    void propagateAll();

public slots:
    void onFanChanged(int fanIdx);
};

} // namespace Regl
