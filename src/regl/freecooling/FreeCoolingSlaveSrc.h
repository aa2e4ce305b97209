#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class Float64ProcessData;
}

namespace Regl {

// The free-cooling valve's control value of a slave unit, as its master gives it: kept in
// MasterFreeCoolingValveCv of the coil's MasterFreeCoolingValveCv node. MasterFreeCoolingValveCv
// is empty while a source starts and again once it goes, so no stale master value remains after
// the unit leaves slave operation or changes its source.
class FreeCoolingSlaveSrc : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // SlaveExternalBus (5) takes the value written over the bus; every other mode the analog one.
    static std::unique_ptr<FreeCoolingSlaveSrc> create(int operatingMode, std::shared_ptr<Data::Tree::Node> node);

    ~FreeCoolingSlaveSrc() override;

protected:
    explicit FreeCoolingSlaveSrc(std::shared_ptr<Data::Tree::Node> node);

    const std::shared_ptr<Data::Tree::Float64ProcessData> &masterValveCv() const { return m_masterValveCv; }

private:
    std::shared_ptr<Data::Tree::Float64ProcessData> m_masterValveCv;
};

} // namespace Regl
