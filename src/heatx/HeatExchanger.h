#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace Data::Tree {
class Node;
}

namespace HeatX {

class Coil;
class LinkedConductivity;
class LinkedHumidity;
class LinkedTemp;
class WetBulbTemp;

// The root of the heat-exchanger model: the unit-wide ambient temperature, humidity, wet-bulb
// temperature and basin conductivity, and one coil per configured regulation coil. The coils are
// rebuilt inside every write of the coil count and ticked with the server's cyclic update.
class HeatExchanger : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The coils that the rest of the system can address (the per-coil catalogue paths).
    static constexpr int maxCoilCount = 5;

    explicit HeatExchanger(const std::shared_ptr<Data::Tree::Node> &node);
    ~HeatExchanger() override;

    void process() override;

    // The coils in sub-index order, for inspection.
    const std::vector<std::unique_ptr<Coil>> &coils() const { return m_coils; }

private slots:
    void setCoilCount(const std::optional<long long> &newContent,
        const std::optional<long long> &oldContent = std::nullopt);

private:
    std::shared_ptr<Data::Tree::Node> m_coilsNode;
    std::vector<std::unique_ptr<Coil>> m_coils;
    std::unique_ptr<LinkedTemp> m_ambientTemp;
    std::unique_ptr<LinkedHumidity> m_ambientHumidity;
    std::unique_ptr<WetBulbTemp> m_wetBulbTemp;
    std::unique_ptr<LinkedConductivity> m_basinConductivity;
};

} // namespace HeatX
