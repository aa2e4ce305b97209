/*
 * Translates between five on/off switches and one dependency number. Encoding finds the switches
 * by the class of their node, stores them, derives the number, then announces and returns it. A
 * write takes the number apart into switch states and sets the stored switches, so it needs an
 * earlier encoding to reach them. The coil's type and refrigerant play no part in the derived
 * number; they decide which actual-value switch a write turns on.
 */
#include "maps/old/ConvertThrMode.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "maps/old/CoilActualValue.h"
#include "maps/old/PointValues.h"
#include "util/Logging.h"

#include <QMetaEnum>

namespace Net::Modbus::Old {

namespace {

using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Dependency = ConvertThrMode::Dependency;

// Collects the contents met in one pass. A switch without a record in that pass counts as off,
// even if its parameter is still stored from an earlier one.
struct DependSwitches
{
    bool fanCv = false;
    bool outletTemp = false;
    bool refrigPress = false;
    bool refrigTemp = false;
    bool ambient = false;
};

// The first rule that matches; none on keeps the dependency in force.
std::optional<Dependency> dependencyOf(const DependSwitches &on)
{
    // The order settles mixed switches: fanCv, outletTemp and ambient together give
    // DependencyControlAndAmbient, but fanCv and outletTemp without ambient give
    // DependencyActualValue.
    if (on.fanCv && on.ambient)
        return Dependency::DependencyControlAndAmbient;
    if (on.outletTemp || on.refrigPress || on.refrigTemp)
        return on.ambient ? Dependency::DependencyActualValueAndAmbient : Dependency::DependencyActualValue;
    if (on.fanCv)
        return Dependency::DependencyControlValue;
    if (on.ambient)
        return Dependency::DependencyAmbient;
    return std::nullopt;
}

const char *keyOf(Dependency dependency)
{
    return QMetaEnum::fromType<Dependency>().valueToKey(int(dependency));
}

void setSwitch(const std::shared_ptr<Data::Tree::BoolParam> &dependOn, bool on)
{
    // A switch that no encoding has met is skipped, and the others are still written.
    if (dependOn)
        dependOn->setContent(on);
}

} // namespace

quint16 ConvertThrMode::convertFromDataPoints(const Points &points)
{
    if (!points.empty()) {
        DependSwitches on;
        for (const MetaDataPoint &point : points) {
            const auto &dataPoint = point.dataPoint();
            if (auto dependOn = std::dynamic_pointer_cast<Data::Tree::BoolParam>(dataPoint)) {
                // The node tells the switches apart, so one whose node is gone is passed over; it
                // is neither stored nor counted as on.
                const auto node = dependOn->node().lock();
                if (!node)
                    continue;
                // A switch without content counts as off.
                const bool content = dependOn->content().value_or(false);
                switch (node->nodeClassId()) {
                case NodeClass::ThresholdDependFanCv:
                    m_fanCvDependOn = dependOn;
                    on.fanCv = content;
                    break;
                case NodeClass::ThresholdDependOutletTemp:
                    m_outletTempDependOn = dependOn;
                    on.outletTemp = content;
                    break;
                case NodeClass::ThresholdDependRefrigPress:
                    m_refrigPressDependOn = dependOn;
                    on.refrigPress = content;
                    break;
                case NodeClass::ThresholdDependRefrigTemp:
                    m_refrigTempDependOn = dependOn;
                    on.refrigTemp = content;
                    break;
                case NodeClass::ThresholdDependAmbientTemp:
                    m_ambientTempDependOn = dependOn;
                    on.ambient = content;
                    break;
                default:
                    break;
                }
            } else if (dynamic_cast<const Data::Tree::EnumParam *>(dataPoint.get())) {
                if (dataPoint->paramClassId() == ParamClass::HeatExchanger)
                    m_heatExchangerType = PointValues::enumeration(dataPoint).value_or(1);
                else if (dataPoint->paramClassId() == ParamClass::Refrigerant)
                    m_refrigerantType = PointValues::enumeration(dataPoint).value_or(1);
            }
        }
        m_thresholdDepend = dependencyOf(on).value_or(m_thresholdDepend);
    }
    // Emitted on every call, also without records or without a change, so receivers must cope with
    // repeats. It runs before the return, when the caller has not yet received the new value.
    emit thresholdDependChanged(m_thresholdDepend);
    qCDebug(logCategoryNetModbus).noquote() << "Result from convertFromDataPoints:" << keyOf(m_thresholdDepend);
    return quint16(m_thresholdDepend);
}

void ConvertThrMode::convertFromModDataPoint(std::shared_ptr<Data::Tree::DataPoint>, quint16 value)
{
    qCDebug(logCategoryNetModbus) << "Input Value into convertFromModDataPoint:" << value;
    // A value above 4 changes neither the switches nor the stored dependency, and the cast below
    // only gets numbers the enumeration covers.
    if (value > quint16(Dependency::DependencyActualValueAndAmbient))
        return;
    // Stored before any switch is written, because an encoding in between may find all of them off
    // and then keeps this value. Going from 0 to 1 with the refrigerant pressure, fanCv goes off
    // before refrigPress comes on; the encoding between the two already yields 1.
    m_thresholdDepend = Dependency(value);
    const bool fanCv = m_thresholdDepend == Dependency::DependencyControlValue
        || m_thresholdDepend == Dependency::DependencyControlAndAmbient;
    const bool ambient = m_thresholdDepend == Dependency::DependencyAmbient
        || m_thresholdDepend == Dependency::DependencyControlAndAmbient
        || m_thresholdDepend == Dependency::DependencyActualValueAndAmbient;
    const bool actual = m_thresholdDepend == Dependency::DependencyActualValue
        || m_thresholdDepend == Dependency::DependencyActualValueAndAmbient;
    const auto kind = CoilActualValue::of(m_heatExchangerType, m_refrigerantType);
    // The actual value is unknown for another heat-exchanger type: no switch changes then.
    if (actual && kind == CoilActualValue::None)
        return;
    // At most one actual-value switch is requested: 4 on a coil that goes by its outlet
    // temperature turns outletTemp and ambient on and the other three off.
    setThresholdDependOn(fanCv, actual && kind == CoilActualValue::RefrigPress,
        actual && kind == CoilActualValue::RefrigTemp, actual && kind == CoilActualValue::OutletTemp, ambient);
}

void ConvertThrMode::setThresholdDependOn(bool fanCv, bool refrigPress, bool refrigTemp, bool outletTemp, bool ambient)
{
    // Each switch that changes derives and announces the dependency before the next is written.
    setSwitch(m_outletTempDependOn, outletTemp);
    // Intermediate dependencies are therefore visible to receivers. From outletTemp and ambient on
    // (4) to 0, the steps announce 2 once outletTemp is off, 3 once fanCv is on and 0 once ambient
    // is off. Another order would announce other steps.
    setSwitch(m_fanCvDependOn, fanCv);
    setSwitch(m_refrigPressDependOn, refrigPress);
    setSwitch(m_ambientTempDependOn, ambient);
    setSwitch(m_refrigTempDependOn, refrigTemp);
}

} // namespace Net::Modbus::Old
