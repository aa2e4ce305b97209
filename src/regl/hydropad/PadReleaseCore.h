#pragma once

#include "data/tree/link/DataPointLink.h"
#include "data/tree/node/TreeProcessor.h"
#include "data/tree/process/BoolProcessData.h"
#include "env/blocks/SwitchCore.h"

#include <QObject>

#include <memory>

namespace Regl::Hydropad {

// The release of pad wetting on HydroPad/Regulation/PadRelease: the selected digital control signal
// of SwitchPadRelease, published as PadReleaseActive. Without a usable signal wetting is released.
class PadReleaseCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // HydroPad/Regulation/PadRelease.
    explicit PadReleaseCore(std::shared_ptr<Data::Tree::Node> node);
    // Empties PadReleaseActive.
    ~PadReleaseCore() override;

private:
    SwitchCore m_switch;
    Data::Tree::DataPointLink<const Data::Tree::BoolProcessData, Data::Tree::BoolProcessData> m_link;
};

} // namespace Regl::Hydropad
