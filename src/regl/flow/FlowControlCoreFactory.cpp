#include "regl/FlowControlCoreFactory.h"

#include "regl/BypassValveCore.h"
#include "regl/CirculationPumpCore.h"
#include "regl/FreeCoolingCore.h"
#include "regl/FreeCoolingOperationActiveCore.h"
#include "regl/FreeCoolingValveEmcyCore.h"
#include "regl/HrcDiagnosisCore.h"
#include "regl/HrcOperationCore.h"

namespace Regl {

namespace {

// A core built by its plain constructor.
template<typename Core, typename... Args>
std::function<std::unique_ptr<Core>(Args...)> flowControlMaker()
{
    return [](Args... args) { return std::make_unique<Core>(std::move(args)...); };
}

} // namespace

FlowControlCoreFactory FlowControlCoreFactory::real()
{
    FlowControlCoreFactory factory;
    factory.hrcDiagnosis = flowControlMaker<HrcDiagnosisCore, NodePtr>();
    factory.hrcOperation = flowControlMaker<HrcOperationCore, FlowControl *, NodePtr>();
    factory.bypassValve = flowControlMaker<BypassValveCore, FlowControl *, NodePtr>();
    factory.circulationPump = flowControlMaker<CirculationPumpCore, NodePtr, Data::DataStore *, int, int>();
    factory.freeCooling = flowControlMaker<FreeCoolingCore, FlowControl *, NodePtr>();
    factory.freeCoolingValveEmcy = flowControlMaker<FreeCoolingValveEmcyCore, FlowControl *, NodePtr>();
    factory.operationActive = flowControlMaker<FreeCoolingOperationActiveCore, int, NodePtr>();
    return factory;
}

} // namespace Regl
