#pragma once

#include "data/tree/link/DataPointLink.h"
#include "data/tree/node/TreeProcessor.h"
#include "data/tree/process/BoolProcessData.h"
#include "env/blocks/SwitchCore.h"

#include <QObject>

#include <memory>

namespace Regl::Hydropad {

// The release of the pads' full-load mode: the selected digital control signal of
// SwitchPadFullLoadRelease, published as PadFullLoadReleaseActive. Without a usable signal full load
// is released.
class PadFullLoadReleaseCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // HydroPad/Regulation/PadWaterFlowSp/PadFullLoad/PadFullLoadRelease.
    explicit PadFullLoadReleaseCore(std::shared_ptr<Data::Tree::Node> node);
    // Empties PadFullLoadReleaseActive.
    ~PadFullLoadReleaseCore() override;

private:
    SwitchCore m_switch;
    Data::Tree::DataPointLink<const Data::Tree::BoolProcessData, Data::Tree::BoolProcessData> m_link;
};

} // namespace Regl::Hydropad
