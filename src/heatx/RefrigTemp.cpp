/*
 * Derives a condenser's saturation temperature from the pressure measured on the same coil. Coil
 * type and refrigerant choose the converter, and the pressure is then run through it and written
 * in the output's unit. A change of either selection converts the present pressure again, while a
 * pressure change uses the converter already chosen. Whenever no temperature can be formed, the
 * output is emptied instead of keeping its last value.
 */
#include "heatx/RefrigTemp.h"

#include "data/enum/HeatExchanger.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "lib/units/UnitHelper.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"

#include <cmath>

namespace HeatX {

namespace {

using UnitType = Data::Tree::UnitType;

} // namespace

// The two defaults stand until the coil's parameters are read, and are the same ones the setters
// use for empty content.
RefrigTemp::RefrigTemp(const std::shared_ptr<Data::Tree::Node> &node)
    : Temp(node)
    , m_heatExchanger(Data::Enum::HeatExchanger::Condenser)
    , m_refrigerant(Data::Enum::Refrigerant::Unknown)
{
    if (!node)
        return;
    // Fetched before the setters are called, because they already write to it.
    m_output = node->dataPoint<Data::Tree::Float64ProcessData>(Data::Tree::ParamClass::TempValue);
    const std::shared_ptr<Data::Tree::Node> coil = node->parent();
    if (!coil)
        return;
    if (const auto heatExchanger = coil->dataPoint<Data::Tree::EnumParam>(Data::Tree::ParamClass::HeatExchanger)) {
        // Called directly for the present content, as the signal covers later changes only. The
        // pressure is not known yet at this stage, so this call and the one for the refrigerant
        // choose the converter and leave the output empty.
        setHeatExchanger(heatExchanger->content(), std::nullopt);
        connect(heatExchanger.get(), &Data::Tree::EnumParam::contentChanged, this, &RefrigTemp::setHeatExchanger);
    }
    if (const auto refrigerant = coil->dataPoint<Data::Tree::EnumParam>(Data::Tree::ParamClass::Refrigerant)) {
        setRefrigerant(refrigerant->content(), std::nullopt);
        connect(refrigerant.get(), &Data::Tree::EnumParam::contentChanged, this, &RefrigTemp::setRefrigerant);
    }
    // The pressure node is a child of the same coil, beside this temperature's own node.
    const auto pressNode = coil->getChild(Data::Tree::NodeKey(Data::Tree::NodeClass::RefrigPress, 0));
    m_pressValue = pressNode ? pressNode->dataPoint<Data::Tree::Float64ProcessData>(Data::Tree::ParamClass::PressValue)
                             : nullptr;
    if (m_pressValue) {
        // The first conversion, possible now that the converter has been chosen above.
        setPressSrcNodePressValue(m_pressValue->content(), std::nullopt);
        m_pressConnection = connect(m_pressValue.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &RefrigTemp::setPressSrcNodePressValue);
    }
}

RefrigTemp::~RefrigTemp()
{
    disconnect(m_pressConnection);
}

void RefrigTemp::setHeatExchanger(const std::optional<int> &newContent, const std::optional<int> &)
{
    m_heatExchanger = newContent.value_or(Data::Enum::HeatExchanger::Condenser);
    selectConverter();
}

void RefrigTemp::setRefrigerant(const std::optional<int> &newContent, const std::optional<int> &)
{
    m_refrigerant = newContent.value_or(Data::Enum::Refrigerant::Unknown);
    selectConverter();
}

void RefrigTemp::selectConverter()
{
    // Any coil type other than condenser has no converter, whatever its refrigerant; its output is
    // emptied below and later pressures are ignored.
    if (m_heatExchanger != Data::Enum::HeatExchanger::Condenser)
        m_converter.reset();
    else
        m_converter = RefrigTempConverter::create(Data::Enum::Refrigerant::Id(m_refrigerant));
    // A condenser that regulates in temperature needs its saturation temperature at once, not
    // only after the pressure next moves: convert the present pressure with the new selection.
    if (m_converter && m_pressValue)
        setPressSrcNodePressValue(m_pressValue->content(), std::nullopt);
    else
        writeOutput(std::nullopt);
}

void RefrigTemp::setPressSrcNodePressValue(const std::optional<double> &newContent, const std::optional<double> &)
{
    // Nothing needs writing here: selectConverter already emptied the output when it ended without
    // a converter.
    if (!m_converter)
        return;
    if (!newContent) {
        qCDebug(logCategoryHeatxRefrigTemp) << m_output << "--> std::nullopt";
        writeOutput(std::nullopt);
        return;
    }
    const UnitType::Id pressUnit = m_pressValue ? m_pressValue->unitTypeId() : UnitType::Bar;
    const auto bar = Lib::Units::UnitHelper::convert(*newContent, pressUnit, UnitType::Bar);
    // Two conditions: the conversion must succeed, and the unit must be Bar or Psig. A pressure in
    // another unit is refused even if UnitHelper can convert it.
    if (!bar || (pressUnit != UnitType::Bar && pressUnit != UnitType::Psig)) {
        writeOutput(std::nullopt);
        return;
    }
    const std::optional<double> temp = m_converter->saturationTemp(*bar);
    qCDebug(logCategoryHeatxRefrigTemp) << m_output << "-->" << temp;
    writeOutput(temp);
}

void RefrigTemp::writeOutput(const std::optional<double> &celsius)
{
    if (!m_output)
        return;
    const UnitType::Id unit = m_output->unitTypeId();
    std::optional<double> value;
    // Example: 40 °C goes out as 40 in DegC and as 104 in DegF; with another output unit the value
    // stays empty.
    if (celsius && (unit == UnitType::DegC || unit == UnitType::DegF))
        value = Lib::Units::UnitHelper::convert(*celsius, UnitType::DegC, unit);
    // A NaN or infinite result is written as empty, so consumers of the data point see a missing
    // value rather than a number they cannot use.
    if (value && !std::isfinite(*value))
        value.reset();
    m_output->setContent(value);
}

} // namespace HeatX
