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

// The release input of one coil: the operator's release switch, published as ReleaseActive. A
// coil without a chosen or valid release signal is released.
class ReleaseCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(bool releaseActive READ releaseActive NOTIFY releaseActiveChanged)

public:
    // The coil's Release node.
    explicit ReleaseCore(std::shared_ptr<Data::Tree::Node> node);
    // ReleaseActive keeps its last value.
    ~ReleaseCore() override;

    // True while ReleaseActive is empty or missing.
    bool releaseActive() const;

signals:
    // On every change signal of the switch, also when the value stayed the same.
    void releaseActiveChanged(bool isActive);

public slots:
    void onSignalActiveChanged();

private:
    SwitchCore m_releaseSwitch;
    std::shared_ptr<Data::Tree::BoolProcessData> m_releaseActive;
};

} // namespace Regl
