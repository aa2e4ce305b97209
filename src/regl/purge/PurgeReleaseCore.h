#pragma once

#include "data/tree/link/DataPointLink.h"
#include "data/tree/node/TreeProcessor.h"
#include "data/tree/process/BoolProcessData.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class Node;
}

namespace Regl {
class SwitchCore;
}

namespace Regl::Purge {

// Publishes the purge release input as PurgeReleaseActive on AutomaticPurge/Regulation/PurgeRelease.
// Without a wired input the purge counts as released; once this core is gone the release is empty.
class PurgeReleaseCore : public QObject, public Data::Tree::TreeProcessor
{
public:
    explicit PurgeReleaseCore(std::shared_ptr<Data::Tree::Node> node);
    ~PurgeReleaseCore() override;

private:
    std::unique_ptr<SwitchCore> m_switch;
    Data::Tree::DataPointLink<Data::Tree::BoolProcessData, Data::Tree::BoolProcessData> m_releaseLink;
};

} // namespace Regl::Purge
