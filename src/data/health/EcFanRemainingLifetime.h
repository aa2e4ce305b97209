#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <utility>
#include <vector>

namespace Data::Tree {
class Float64ProcessData;
class Int64ProcessData;
} // namespace Data::Tree

namespace Data::Health {

// How many operating hours one EC fan has left: a nominal life of 40,000 hours, stretched by a
// factor from 1.875 for the lowest modulation band down to 1.0 for the highest, weighted by the
// hours the fan ran in each band, less the hours the fan reports. Published in hours and as a
// share of the expected life whenever an input changes; nothing is stored.
class EcFanRemainingLifetime : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // Bound to the fan's ForFan node below predictive maintenance; its sub-index is the fan's.
    explicit EcFanRemainingLifetime(std::shared_ptr<Data::Tree::Node> node);
    ~EcFanRemainingLifetime() override;

private slots:
    void onModulationLevelDistributionChanged();
    void onEcFanOperatingTimeChanged();

private:
    void estimate();
    // Hours weighted by the band factors, divided by the hours; 1 without hours.
    float meanFactor() const;

    // The hours of each band, with the band's sub-index (0 the lowest).
    std::vector<std::pair<int, std::shared_ptr<Data::Tree::Int64ProcessData>>> m_bins;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_operatingTime;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_remainingHours;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_remainingPercent;
};

} // namespace Data::Health
