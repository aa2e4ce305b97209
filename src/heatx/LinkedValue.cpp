/*
 * Copies a followed source value into a node's own data point, converted to that point's unit. The
 * owner connects to the follower's signal and calls update; whatever prevents a valid result
 * empties the value, so no outdated number remains.
 */
#include "heatx/LinkedValue.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "lib/units/UnitHelper.h"

#include <cmath>

namespace HeatX {

// A null node leaves both the source and the value unset, and update then does nothing.
LinkedValue::LinkedValue(const std::shared_ptr<Data::Tree::Node> &node, Data::Tree::ParamClass::Id srcClass,
    Data::Tree::ParamClass::Id valueClass, UnitId referenceUnit, std::optional<UnitId> otherUnit)
    : m_referenceUnit(referenceUnit)
    , m_otherUnit(otherUnit)
    , m_follower(node ? node->dataPoint<Data::Tree::NodeParam>(srcClass) : nullptr, valueClass)
    , m_value(node ? node->dataPoint<Data::Tree::Float64ProcessData>(valueClass) : nullptr)
{
}

// Clears the data point, which outlives this object, so that it does not keep a reading nobody
// updates.
LinkedValue::~LinkedValue()
{
    if (m_value)
        m_value->setContent(std::nullopt);
    m_value.reset();
}

bool LinkedValue::accepts(UnitId unit) const
{
    return unit == m_referenceUnit || (m_otherUnit && unit == *m_otherUnit);
}

void LinkedValue::update()
{
    if (!m_value)
        return;
    const auto source = m_follower.content();
    if (!source || !std::isfinite(*source)) {
        m_value->setContent(std::nullopt);
        return;
    }
    const UnitId sourceUnit = m_follower.unitTypeId();
    const UnitId ownUnit = m_value->unitTypeId();
    // Both units must be accepted, as either one may differ from the reference.
    if (!accepts(sourceUnit) || !accepts(ownUnit)) {
        m_value->setContent(std::nullopt);
        return;
    }
    // Through the reference unit, as the readers of either unit expect it.
    const auto reference = Lib::Units::UnitHelper::convert(*source, sourceUnit, m_referenceUnit);
    // A source of 50 °F becomes 10 °C first, then the own unit. A failed first step skips the
    // second.
    const auto result
        = reference ? Lib::Units::UnitHelper::convert(*reference, m_referenceUnit, ownUnit) : std::nullopt;
    if (result && std::isfinite(*result))
        m_value->setContent(result);
    else
        m_value->setContent(std::nullopt);
}

} // namespace HeatX
