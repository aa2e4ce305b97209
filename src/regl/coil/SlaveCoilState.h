#pragma once

#include "regl/coil/CoilState.h"
#include "regl/coil/FanCvPostProcessor.h"
#include "regl/coil/SlaveCoilSrc.h"

#include <memory>

namespace Data::Tree {
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

// The coil state of the slave operating modes: the coil follows a master value in percent
// instead of regulating itself. An analog master passes an on/off hysteresis first, so that a
// signal that wanders near zero does not start and stop the fans; a bus master is taken as it is.
class SlaveCoilState : public CoilState
{
    Q_OBJECT

public:
    // node: the coil's regulation node; the ids as for CoilState, operatingMode a
    // Data::Enum::OperatingMode value that chooses the master.
    SlaveCoilState(std::shared_ptr<Data::Tree::Node> node, int heatExchanger, int mediumDimension, int operatingMode);
    ~SlaveCoilState() override;

public slots:
    void onFanCvChanged();

private:
    SlaveCoilSrc m_source;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_masterFanCv;
    const int m_operatingMode;
    FanCvPostProcessor m_postProcessor;
};

} // namespace Regl
