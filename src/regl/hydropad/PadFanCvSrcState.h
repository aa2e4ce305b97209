#pragma once

#include "data/tree/link/LinkedFloat64Content.h"
#include "regl/hydropad/PadFanCvState.h"

namespace Regl::Hydropad {

// The pad fan control value from a signal interconnection, while this controller does not run the
// fans: FanCv of the node that PadFanCvSrc names.
class PadFanCvSrcState : public PadFanCvState
{
    Q_OBJECT

public:
    PadFanCvSrcState(std::shared_ptr<Data::Tree::Node> node, PadFanCvCore *core);
    ~PadFanCvSrcState() override;

    std::optional<double> padFanCv() const override;

private slots:
    void onSrcFanCvChanged();

private:
    Data::Tree::LinkedFloat64Content m_srcFanCv;
};

} // namespace Regl::Hydropad
