#pragma once

#include "data/tree/link/DataPointLink.h"
#include "data/tree/node/TreeProcessor.h"
#include "data/tree/process/BoolProcessData.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Regl::Hydropad {

// The pad control's drain-valve command on HydroPad/Regulation, published as PadDrainValveClose
// (true: closed, the pads hold their water; false: open; empty: no command) and copied into the
// signal value of the drain-valve output function.
class PadDrainValveCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit PadDrainValveCore(std::shared_ptr<Data::Tree::Node> node);
    // Empties the output's signal value; PadDrainValveClose keeps its last command.
    ~PadDrainValveCore() override;

    void setPadDrainValveClose(std::optional<bool> close);

private:
    std::shared_ptr<Data::Tree::BoolProcessData> m_drainValveClose;
    Data::Tree::DataPointLink<const Data::Tree::BoolProcessData, Data::Tree::BoolProcessData> m_outputLink;
};

} // namespace Regl::Hydropad
