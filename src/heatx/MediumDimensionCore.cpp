/*
 * Keeps a coil's medium dimension in step with its type and refrigerant. Both slots and the
 * constructor end in updateMediumDimension, which reads the two parameters afresh and passes them
 * through the static rule. Nothing is cached between calls, so the order in which type and
 * refrigerant change does not matter.
 */
#include "heatx/MediumDimensionCore.h"

#include "data/enum/HeatExchanger.h"
#include "data/enum/MediumDimension.h"
#include "data/enum/Refrigerant.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/EnumProcessData.h"

namespace HeatX {

MediumDimensionCore::MediumDimensionCore(const std::shared_ptr<Data::Tree::Node> &node)
    : QObject(nullptr)
    , Data::Tree::TreeProcessor(node)
{
    if (node) {
        m_heatExchanger = node->dataPoint<Data::Tree::EnumParam>(Data::Tree::ParamClass::HeatExchanger);
        m_refrigerant = node->dataPoint<Data::Tree::EnumParam>(Data::Tree::ParamClass::Refrigerant);
        m_mediumDimension = node->dataPoint<Data::Tree::EnumProcessData>(Data::Tree::ParamClass::MediumDimension);
    }
    if (m_heatExchanger)
        connect(m_heatExchanger.get(), &Data::Tree::EnumParam::contentChanged, this,
            &MediumDimensionCore::onHeatExchangerChanged);
    if (m_refrigerant)
        connect(m_refrigerant.get(), &Data::Tree::EnumParam::contentChanged, this,
            &MediumDimensionCore::onRefrigerantChanged);
    // The signals report later changes, so the first value is written here.
    updateMediumDimension();
}

MediumDimensionCore::~MediumDimensionCore() = default;

void MediumDimensionCore::onHeatExchangerChanged()
{
    updateMediumDimension();
}

void MediumDimensionCore::onRefrigerantChanged()
{
    updateMediumDimension();
}

int MediumDimensionCore::mediumDimensionOf(std::optional<int> heatExchanger, std::optional<int> refrigerant)
{
    // Example: with type and refrigerant both empty, the defaults satisfy both tests and the
    // result is Pressure; a condenser with a known refrigerant fails the second test and gives
    // Temperature.
    if (heatExchanger.value_or(Data::Enum::HeatExchanger::Condenser) == Data::Enum::HeatExchanger::Condenser
        && refrigerant.value_or(Data::Enum::Refrigerant::Unknown) == Data::Enum::Refrigerant::Unknown)
        return Data::Enum::MediumDimension::Pressure;
    return Data::Enum::MediumDimension::Temperature;
}

void MediumDimensionCore::updateMediumDimension()
{
    // Covers a null node too, as the constructor then leaves the three pointers null.
    if (!m_mediumDimension)
        return;
    m_mediumDimension->setContent(
        mediumDimensionOf(Data::Tree::contentOf(m_heatExchanger), Data::Tree::contentOf(m_refrigerant)));
}

} // namespace HeatX
