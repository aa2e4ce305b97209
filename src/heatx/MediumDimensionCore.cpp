#include "heatx/MediumDimensionCore.h"

#include "data/enum/HeatExchanger.h"
#include "data/enum/MediumDimension.h"
#include "data/enum/Refrigerant.h"
#include "data/tree/EnumParam.h"
#include "data/tree/EnumProcessData.h"
#include "data/tree/Node.h"

namespace HeatX {

MediumDimensionCore::MediumDimensionCore(const std::shared_ptr<Data::Tree::Node> &node)
    : QObject(nullptr)
    , Data::Tree::TreeProcessor(node)
{
    if (node) {
        m_heatExchanger = node->dataPoint<Data::Tree::EnumParam>(Data::Tree::ParamClass::HeatExchanger);
        m_refrigerant = node->dataPoint<Data::Tree::EnumParam>(Data::Tree::ParamClass::Refrigerant);
        m_mediumDimension =
            node->dataPoint<Data::Tree::EnumProcessData>(Data::Tree::ParamClass::MediumDimension);
    }
    if (m_heatExchanger)
        connect(m_heatExchanger.get(), &Data::Tree::EnumParam::contentChanged, this,
            &MediumDimensionCore::onHeatExchangerChanged);
    if (m_refrigerant)
        connect(m_refrigerant.get(), &Data::Tree::EnumParam::contentChanged, this,
            &MediumDimensionCore::onRefrigerantChanged);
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

void MediumDimensionCore::updateMediumDimension()
{
    if (!m_mediumDimension)
        return;
    // A missing type counts as a condenser, a missing refrigerant as unknown.
    const int heatExchanger = m_heatExchanger
        ? m_heatExchanger->content().value_or(Data::Enum::HeatExchanger::Condenser)
        : Data::Enum::HeatExchanger::Condenser;
    int result = Data::Enum::MediumDimension::Temperature;
    if (heatExchanger == Data::Enum::HeatExchanger::Condenser) {
        const int refrigerant = m_refrigerant
            ? m_refrigerant->content().value_or(Data::Enum::Refrigerant::Unknown)
            : Data::Enum::Refrigerant::Unknown;
        if (refrigerant == Data::Enum::Refrigerant::Unknown)
            result = Data::Enum::MediumDimension::Pressure;
    }
    m_mediumDimension->setContent(result);
}

} // namespace HeatX
