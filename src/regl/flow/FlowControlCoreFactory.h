#pragma once

#include <functional>
#include <memory>

namespace Data {
class DataStore;
}
namespace Data::Tree {
class Node;
}

namespace Regl {

class BypassValveCore;
class CirculationPumpCore;
class FlowControl;
class FreeCoolingCore;
class FreeCoolingOperationActiveCore;
class FreeCoolingValveEmcyCore;
class HrcDiagnosisCore;
class HrcOperationCore;

// How flow control makes the cores of a coil, each on its node; by default the real classes.
// Tests put doubles in to watch the order of the steps and to raise emergencies.
struct FlowControlCoreFactory
{
    using NodePtr = std::shared_ptr<Data::Tree::Node>;

    std::function<std::unique_ptr<HrcDiagnosisCore>(NodePtr)> hrcDiagnosis;
    std::function<std::unique_ptr<HrcOperationCore>(FlowControl *, NodePtr)> hrcOperation;
    std::function<std::unique_ptr<BypassValveCore>(FlowControl *, NodePtr)> bypassValve;
    std::function<std::unique_ptr<CirculationPumpCore>(NodePtr, Data::DataStore *, int coil, int pump)> circulationPump;
    std::function<std::unique_ptr<FreeCoolingCore>(FlowControl *, NodePtr)> freeCooling;
    std::function<std::unique_ptr<FreeCoolingValveEmcyCore>(FlowControl *, NodePtr)> freeCoolingValveEmcy;
    std::function<std::unique_ptr<FreeCoolingOperationActiveCore>(int coilCount, NodePtr)> operationActive;

    static FlowControlCoreFactory real();
};

} // namespace Regl
