#pragma once

#include "data/tree/link/DataPointLink.h"
#include "data/tree/node/TreeProcessor.h"
#include "data/tree/process/BoolProcessData.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class Float64Param;
}

namespace Regl {

class FreeCoolingCore;

// Locks the fans of a coil while free cooling is on and its valve manages below
// FreeCoolingFanLockCondiValveCvMax: FreeCoolingFanLockActive, mirrored as the digital signal of
// the FreeCoolingFanLockActive child so a switch can follow it by its node. Recomputed on every
// step of the free-cooling core.
class FreeCoolingFanLockCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // node: the coil's free-cooling node; core: the free-cooling core that owns this one.
    FreeCoolingFanLockCore(std::shared_ptr<Data::Tree::Node> node, FreeCoolingCore *core);
    // Leaves the lock and its mirror empty.
    ~FreeCoolingFanLockCore() override;

    void process() override;

    FreeCoolingCore *freeCoolingCore() const { return m_freeCoolingCore; }

private:
    bool fanLockCondition() const;

    std::shared_ptr<Data::Tree::Float64Param> m_valveCvMax;
    std::shared_ptr<Data::Tree::BoolProcessData> m_fanLockActive;
    Data::Tree::DataPointLink<const Data::Tree::BoolProcessData, Data::Tree::BoolProcessData> m_fanLockLink;
    FreeCoolingCore *m_freeCoolingCore;
};

} // namespace Regl
