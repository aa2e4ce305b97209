#pragma once

#include "data/tree/link/DataPointLink.h"
#include "data/tree/node/TreeProcessor.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/process/BoolProcessData.h"

#include <QObject>

#include <memory>

namespace Regl::Hydropad {

// The pads' manual outputs mode on HydroPad/Features/ManualMode: PadManualModeActive follows the
// operator's PadManualModeOn, an empty value included, whoever writes it.
class PadManualModeCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit PadManualModeCore(std::shared_ptr<Data::Tree::Node> node);
    // Empties PadManualModeActive; PadManualModeOn keeps its stored value.
    ~PadManualModeCore() override;

private:
    Data::Tree::DataPointLink<const Data::Tree::BoolParam, Data::Tree::BoolProcessData> m_link;
};

} // namespace Regl::Hydropad
