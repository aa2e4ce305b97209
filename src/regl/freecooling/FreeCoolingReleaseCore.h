#pragma once

#include "data/tree/link/DataPointLink.h"
#include "data/tree/node/TreeProcessor.h"
#include "data/tree/process/BoolProcessData.h"
#include "env/blocks/SwitchCore.h"

#include <QObject>

#include <memory>

namespace Regl {

// The external release of one coil's free cooling, on its FreeCoolingRelease node: the operator's
// release switch, published as FreeCoolingReleaseActive. Free cooling is released unless a chosen
// source says otherwise; once the core is gone the release is empty.
class FreeCoolingReleaseCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit FreeCoolingReleaseCore(std::shared_ptr<Data::Tree::Node> node);
    ~FreeCoolingReleaseCore() override;

private:
    SwitchCore m_releaseSwitch;
    Data::Tree::DataPointLink<const Data::Tree::BoolProcessData, Data::Tree::BoolProcessData> m_releaseLink;
};

} // namespace Regl
