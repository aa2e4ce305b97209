#pragma once

#include "data/tree/link/DataPointLink.h"
#include "data/tree/node/TreeProcessor.h"
#include "data/tree/process/BoolProcessData.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class Node;
}

namespace Regl::Purge {

// The purge valve command on AutomaticPurge/Regulation: kept in PurgeValveOpen and mirrored into
// the digital signal node PurgeValveOpen that the valve's digital output is assigned to. Without
// this core the signal is empty, which an output reads as closed.
class PurgeValveCore : public QObject, public Data::Tree::TreeProcessor
{
public:
    explicit PurgeValveCore(std::shared_ptr<Data::Tree::Node> node);
    ~PurgeValveCore() override;

    // An empty command empties the signal too.
    void setPurgeValveOpen(std::optional<bool> open);

private:
    std::shared_ptr<Data::Tree::BoolProcessData> m_purgeValveOpen;
    Data::Tree::DataPointLink<Data::Tree::BoolProcessData, Data::Tree::BoolProcessData> m_signalLink;
};

} // namespace Regl::Purge
