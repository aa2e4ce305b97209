#pragma once

#include "regl/hydropad/PadFanCvState.h"

#include <vector>

namespace Data::Tree {
class Float64ProcessData;
class Int64ProcessData;
} // namespace Data::Tree

namespace Regl::Hydropad {

// The pad fan control value while motor management runs the fans: the largest control value of
// its fan groups (MotorManagement/Regulation/ForFanGroup i/FanCv), as many as FanGroupCount says.
class PadFanCvMaxState : public PadFanCvState
{
    Q_OBJECT

public:
    PadFanCvMaxState(std::shared_ptr<Data::Tree::Node> node, PadFanCvCore *core);
    ~PadFanCvMaxState() override;

    std::optional<double> padFanCv() const override;
    // FanGroupCount in Count, limited to the fan groups the catalogue has; 0 without a value.
    int fanGroupCount() const;

private slots:
    void onFanGroupCountChanged();

private:
    void bindFanGroupCvs();
    void releaseFanGroupCvs();

    std::shared_ptr<Data::Tree::Int64ProcessData> m_fanGroupCount;
    std::vector<std::shared_ptr<Data::Tree::Float64ProcessData>> m_fanGroupCvs;
    std::vector<QMetaObject::Connection> m_fanGroupCvConnections;
};

} // namespace Regl::Hydropad
