#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class BoolProcessData;
class Float64ProcessData;
} // namespace Data::Tree

namespace Regl::Hydropad {

class PadFanCvState;

// The fan control value that the pad control compares with its thresholds, published as PadFanCv
// on HydroPad/Regulation: the largest fan group's control value while motor management runs the
// fans, else the value of the node that PadFanCvSrc names. Follows its sources as they change.
class PadFanCvCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit PadFanCvCore(std::shared_ptr<Data::Tree::Node> node);
    // Empties PadFanCv: without the pad control there is no pad fan control value.
    ~PadFanCvCore() override;

    void updatePadFanCv();
    const PadFanCvState *state() const { return m_state.get(); }

public slots:
    void onMotorManagementActiveChanged();

private:
    std::shared_ptr<Data::Tree::BoolProcessData> m_motorManagementActive;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_padFanCv;
    std::unique_ptr<PadFanCvState> m_state;
};

} // namespace Regl::Hydropad
