#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Regl::Hydropad {

class PadFanCvCore;

// Where the pad fan control value comes from: one of the pad fan control value core's sources.
// A state tells its core whenever one of its inputs changes.
class PadFanCvState : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // node: HydroPad/Regulation; the core owns the state.
    PadFanCvState(std::shared_ptr<Data::Tree::Node> node, PadFanCvCore *core);
    ~PadFanCvState() override;

    // In percent; empty without a usable value.
    virtual std::optional<double> padFanCv() const = 0;

    void updatePadFanCv();

private:
    PadFanCvCore *m_core;
};

} // namespace Regl::Hydropad
