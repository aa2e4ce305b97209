#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Hydropad {
class PadServiceIntervalManager;
}
namespace Data::Tree {
class Float64ProcessData;
}

namespace HeatX {

// The pad water meter's state for one wetting setting. It starts from the active service
// interval's water total, adds what its meters count, and writes the sum to
// PadWaterMeterConsumptionAbs (cubic metres) and to the service interval manager (litres).
class PadWaterMeterState : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    ~PadWaterMeterState() override;

    // The total in litres; empty unless the starting total and every meter have a value.
    virtual std::optional<double> waterConsumption() const = 0;
    // The starting total in litres, read from the manager at construction.
    std::optional<double> initialWaterConsumption() const { return m_initialWaterConsumption; }
    // Writes the total, or clears the data point without one; only a total reaches the manager.
    void updateWaterConsumption();

protected:
    // The manager may be null; it is kept, not owned.
    PadWaterMeterState(std::shared_ptr<Data::Tree::Node> node, Data::Hydropad::PadServiceIntervalManager *manager);

private:
    Data::Hydropad::PadServiceIntervalManager *m_manager;
    std::optional<double> m_initialWaterConsumption;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_consumption;
};

} // namespace HeatX
