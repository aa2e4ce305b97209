#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "env/blocks/SwitchCore.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class BoolProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

// The fan lock of one coil: an external signal, chosen by the operator, that stops the coil's
// fans. Published as FanLockActive, which is written before fanLockActiveChanged is emitted, so
// a receiver reads the new state. Without a chosen or valid signal the fans are not locked.
class FanLockCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(bool fanLockActive READ fanLockActive NOTIFY fanLockActiveChanged)

public:
    // The coil's FanLock node.
    explicit FanLockCore(std::shared_ptr<Data::Tree::Node> node);
    ~FanLockCore() override;

    // False while FanLockActive is empty; the switch's state while it is missing.
    bool fanLockActive() const;

signals:
    void fanLockActiveChanged(bool isActive);

public slots:
    void onFanLockSignalActiveChanged(bool active);

private:
    void publish(bool active);

    std::shared_ptr<Data::Tree::BoolProcessData> m_fanLockActive;
    SwitchCore m_fanLockSwitch;
};

} // namespace Regl
