#pragma once

#include "data/tree/TreeProcessor.h"

#include <QObject>

#include <memory>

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
