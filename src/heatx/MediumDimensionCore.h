#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class EnumParam;
class EnumProcessData;
class Node;
} // namespace Data::Tree

namespace HeatX {

// Publishes whether a coil's medium is handled as a temperature or as a pressure: a condenser
// whose refrigerant is unknown works in pressures, every other coil in temperatures. Kept up to
// date inside the writes of the coil's type and refrigerant.
class MediumDimensionCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit MediumDimensionCore(const std::shared_ptr<Data::Tree::Node> &node);
    ~MediumDimensionCore() override;

    // The rule, for a coil's type and refrigerant as Data::Enum values: a Data::Enum::MediumDimension
    // value. A missing type counts as a condenser, a missing refrigerant as unknown.
    static int mediumDimensionOf(std::optional<int> heatExchanger, std::optional<int> refrigerant);

private slots:
    void onHeatExchangerChanged();
    void onRefrigerantChanged();

private:
    void updateMediumDimension();

    std::shared_ptr<Data::Tree::EnumParam> m_heatExchanger;
    std::shared_ptr<Data::Tree::EnumParam> m_refrigerant;
    std::shared_ptr<Data::Tree::EnumProcessData> m_mediumDimension;
};

} // namespace HeatX
