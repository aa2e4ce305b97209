#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "regl/blocks/SimpleAnalogSignalCore.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class Float64Param;
class Float64ProcessData;
} // namespace Data::Tree

namespace Regl::Hydropad {

// The output of one wetting valve: a requested position, capped by PadWettingValveCvMax, as
// PadWettingValveCv, which the valve's analog output follows through PadWettingValveCv/AnalogSignalValue.
class PadWettingValveCore : public QObject, public Data::Tree::TreeProcessor
{
public:
    PadWettingValveCore(std::shared_ptr<Data::Tree::Node> valveNode,
        std::shared_ptr<Data::Tree::Float64Param> maximumControlValue);
    ~PadWettingValveCore() override;

    // A position in percent; only the maximum applies, and none while the maximum is unusable.
    void setValveCv(std::optional<double> position);

private:
    std::shared_ptr<Data::Tree::Float64Param> m_maximumControlValue;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_controlValue;
    SimpleAnalogSignalCore m_analogSignal;
};

} // namespace Regl::Hydropad
