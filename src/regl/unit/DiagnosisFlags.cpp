/*
 * Combines optional diagnosis flags into one optional result and writes such results back to
 * process data points, passing over points that could not be bound. markSignalFailSafe chains two
 * of the helpers: diagnosisSignalPoint finds the point and writeDiagnosisFlag sets it.
 */
#include "regl/unit/DiagnosisFlags.h"

#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "util/OrValue.h"

namespace Regl {

std::optional<bool> anyActive(std::initializer_list<DiagnosisFlag> flags)
{
    std::optional<bool> result;
    for (const DiagnosisFlag &flag : flags) {
        // The fold starts from an empty result, so an empty list or a list of unbound flags
        // returns no value rather than false.
        if (flag)
            result = Util::orValue(*flag, result);
    }
    return result;
}

void writeDiagnosisFlag(const DiagnosisFlag &output, std::optional<bool> value)
{
    if (output)
        output->setContent(value);
}

DiagnosisFlag diagnosisSignalPoint(const std::shared_ptr<Data::Tree::Node> &node, Data::Tree::NodeClass::Id signal,
    Data::Tree::ParamClass::Id paramClassId)
{
    return Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(Data::Tree::childOf(node, signal), paramClassId);
}

void markSignalFailSafe(const std::shared_ptr<Data::Tree::Node> &node, Data::Tree::NodeClass::Id signal)
{
    writeDiagnosisFlag(diagnosisSignalPoint(node, signal, Data::Tree::ParamClass::DigitalSignalFailSafe), true);
}

} // namespace Regl
