#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QMetaObject>
#include <QObject>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Float64Param;
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

// The subcooler's analog output: while SubcoolerOn is set and a fan row that the subcooler serves
// (BelongsToFanRow) has running fans, SubcoolerActive is true and AnalogSignalValue carries
// SubcoolerFanCv scaled to 0 … 1, scaled down in proportion by NightSetbackFanCvMax while night
// setback is active; otherwise it carries 0. Recomputed on every change of an input.
class SubcoolerCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    static constexpr int fanRowCount = 2;
    // Percent.
    static constexpr double minSubcoolerFanCv = 0.0;
    static constexpr double maxSubcoolerFanCv = 100.0;

    // For each of the fan rows 0 and 1, the fan group that holds it, or none.
    using FanRowGroups = std::array<std::optional<int>, fanRowCount>;

    // The Subcooler node of motor management's features. Fan row i starts on fan group i.
    explicit SubcoolerCore(std::shared_ptr<Data::Tree::Node> node);
    // Leaves both outputs empty without recomputing.
    ~SubcoolerCore() override;

    // Fan groups form from the coils, so a row's fans may run in a group of another number, and
    // a one-coil unit with two rows has one group holding both. Follows the FanActive of the
    // given groups from now on and recomputes; a row in no group, or in a group outside the
    // catalogue (with a warning), does not count.
    void setFanRowGroups(const FanRowGroups &groups);

    void updateSubcooler();

private:
    bool evaluateActive() const;
    double effectiveFanCv() const;
    static std::optional<double> toAnalogSignalValue(std::optional<double> percent);
    void bindFanActive(int row, std::optional<int> group);
    void disconnectAll();

    std::shared_ptr<Data::Tree::BoolParam> m_subcoolerOn;
    std::shared_ptr<Data::Tree::Float64Param> m_subcoolerFanCv;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_analogSignalValue;
    std::shared_ptr<Data::Tree::BoolProcessData> m_subcoolerActive;
    std::array<std::shared_ptr<Data::Tree::BoolParam>, fanRowCount> m_belongsToFanRow;
    std::array<std::shared_ptr<Data::Tree::BoolProcessData>, fanRowCount> m_fanActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_nightSetbackActive;
    std::shared_ptr<Data::Tree::Float64Param> m_nightSetbackFanCvMax;
    std::vector<QMetaObject::Connection> m_connections;
    std::array<QMetaObject::Connection, fanRowCount> m_fanActiveConnections;
};

} // namespace Regl
