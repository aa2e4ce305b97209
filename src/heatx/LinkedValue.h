#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/UnitType.h"
#include "data/tree/link/LinkedFloat64Content.h"

#include <memory>
#include <optional>

namespace Data::Tree {
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace HeatX {

// The shared work of the linked measurements: follows the value of the node that the source
// selection names and copies it into the measurement's own value, converted from the source's
// unit through the reference unit of the kind into the own value's unit. A unit outside the
// kind's, or a non-finite source, gives an empty value.
class LinkedValue
{
public:
    using UnitId = Data::Tree::UnitType::Id;

    // srcClass: the node parameter of the source selection; valueClass: the followed value
    // class, which is also the own value on the measurement's node. The reference unit is the
    // first of the accepted units; the second, if any, is converted to and from it.
    LinkedValue(const std::shared_ptr<Data::Tree::Node> &node, Data::Tree::ParamClass::Id srcClass,
        Data::Tree::ParamClass::Id valueClass, UnitId referenceUnit, std::optional<UnitId> otherUnit);
    // Empties the own value first, so consumers see the value go with its measurement.
    ~LinkedValue();
    LinkedValue(const LinkedValue &) = delete;
    LinkedValue &operator=(const LinkedValue &) = delete;

    // The follower whose contentChanged the measurement connects to its slot.
    Data::Tree::LinkedFloat64Content &follower() { return m_follower; }
    // Recomputes and writes the own value.
    void update();

private:
    bool accepts(UnitId unit) const;

    UnitId m_referenceUnit;
    std::optional<UnitId> m_otherUnit;
    Data::Tree::LinkedFloat64Content m_follower;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_value;
};

} // namespace HeatX
