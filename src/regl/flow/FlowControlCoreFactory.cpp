/*
 * Builds the table of makers that flow control calls for each coil, every one a std::function
 * around std::make_unique. The core headers are needed here because constructing a core takes its
 * complete type, while the factory's own header gets by with forward declarations.
 */
#include "regl/flow/FlowControlCoreFactory.h"

#include "regl/flow/BypassValveCore.h"
#include "regl/freecooling/FreeCoolingCore.h"
#include "regl/freecooling/FreeCoolingOperationActiveCore.h"
#include "regl/freecooling/FreeCoolingValveEmcyCore.h"
#include "regl/hrc/HrcDiagnosisCore.h"
#include "regl/hrc/HrcOperationCore.h"
#include "regl/pump/CirculationPumpCore.h"

namespace Regl {

namespace {

// A core built by its plain constructor.
template<typename Core, typename... Args>
std::function<std::unique_ptr<Core>(Args...)> flowControlMaker()
{
    // The by-value arguments belong to this one call, so they can be moved on into the
    // constructor.
    return [](Args... args) { return std::make_unique<Core>(std::move(args)...); };
}

} // namespace

FlowControlCoreFactory FlowControlCoreFactory::real()
{
    FlowControlCoreFactory factory;
    factory.hrcDiagnosis = flowControlMaker<HrcDiagnosisCore, NodePtr>();
    factory.hrcOperation = flowControlMaker<HrcOperationCore, FlowControl *, NodePtr>();
    factory.bypassValve = flowControlMaker<BypassValveCore, FlowControl *, NodePtr>();
    // The two ints are coil and then pump; swapped, they would still compile.
    factory.circulationPump = flowControlMaker<CirculationPumpCore, NodePtr, Data::DataStore *, int, int>();
    factory.freeCooling = flowControlMaker<FreeCoolingCore, FlowControl *, NodePtr>();
    factory.freeCoolingValveEmcy = flowControlMaker<FreeCoolingValveEmcyCore, FlowControl *, NodePtr>();
    factory.operationActive = flowControlMaker<FreeCoolingOperationActiveCore, int, NodePtr>();
    return factory;
}

} // namespace Regl
