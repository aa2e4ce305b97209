#pragma once

#include "data/tree/node/NodeKey.h"
#include "data/tree/node/TreeProcessor.h"
#include "heatx/MediumDimensionCore.h"

#include <QObject>

#include <map>
#include <memory>
#include <optional>

namespace Data::Tree {
class Node;
}

namespace HeatX {

class Measurement;

// One regulation coil: owns a measurement per measured-value child of its node and exchanges
// them when the coil's heat-exchanger type changes. Nodes are never deleted, so the children of
// a former type keep their data points (and stored source selections) in the tree.
class Coil : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit Coil(const std::shared_ptr<Data::Tree::Node> &node);
    ~Coil() override;

    void process() override;

    // The measurements by the node key of their child node, for inspection.
    const std::map<Data::Tree::NodeKey, std::unique_ptr<Measurement>> &measurements() const { return m_measurements; }

private slots:
    void setHeatExchanger(const std::optional<int> &newContent, const std::optional<int> &oldContent = std::nullopt);

private:
    std::unique_ptr<Measurement> createMeasurement(const std::shared_ptr<Data::Tree::Node> &child);
    void addMeasurement(const std::shared_ptr<Data::Tree::Node> &child);
    void addMeasurement(const Data::Tree::NodeKey &key);
    void removeMeasurement(const Data::Tree::NodeKey &key);
    void rebuildMeasurements();

    std::map<Data::Tree::NodeKey, std::unique_ptr<Measurement>> m_measurements;
    MediumDimensionCore m_mediumDimensionCore;
};

} // namespace HeatX
