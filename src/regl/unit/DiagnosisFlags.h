#pragma once

#include "data/tree/NodeClass.h"
#include "data/tree/ParamClass.h"

#include <initializer_list>
#include <memory>
#include <optional>

namespace Data::Tree {
class BoolProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

// The flag arithmetic shared by the motor-side and the unit-wide diagnosis.
using DiagnosisFlag = std::shared_ptr<Data::Tree::BoolProcessData>;

// The OR of the flags in three-valued logic: a flag without a value (or without a data point) is
// left out, and the result is empty only when every flag is.
std::optional<bool> anyActive(std::initializer_list<DiagnosisFlag> flags);

// Writes a result; dropped when the output could not be bound.
void writeDiagnosisFlag(const DiagnosisFlag &output, std::optional<bool> value);

// A data point of the signal node below a diagnosis node, both found or created.
DiagnosisFlag diagnosisSignalPoint(const std::shared_ptr<Data::Tree::Node> &node, Data::Tree::NodeClass::Id signal,
    Data::Tree::ParamClass::Id paramClassId);

// An output assigned to the signal drops out on a message, so a broken wire looks like one.
void markSignalFailSafe(const std::shared_ptr<Data::Tree::Node> &node, Data::Tree::NodeClass::Id signal);

} // namespace Regl
