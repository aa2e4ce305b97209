#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "regl/blocks/Quantity.h"
#include "regl/blocks/SimpleAnalogSignalCore.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class Float64Param;
class Float64ProcessData;
} // namespace Data::Tree

namespace Regl {

// The output stage of one coil's free-cooling valve, on its FreeCoolingValve node: publishes the
// control value the free-cooling core chooses as FreeCoolingValveCv, applies the start and base
// limits while the core asks for them, and hands the value to the analog output wired to the
// valve's signal node. The valve is available while some analog output (on board, or a type-2
// universal I/O of the first module) has that node as its source.
class FreeCoolingValveCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    static const Dimensionless ZeroPercent;
    static const Dimensionless HundredPercent;

    explicit FreeCoolingValveCore(std::shared_ptr<Data::Tree::Node> node);
    // The analog output loses its value; FreeCoolingValveCv keeps its last one.
    ~FreeCoolingValveCore() override;

    // FreeCoolingValveCv in percent; empty without a value or in another unit.
    std::optional<Dimensionless> valveCv() const;
    bool isValveAvailable() const { return m_valveAvailable; }
    // Open strictly above 0 %.
    bool isValveOpen() const;
    void setCvLimitsActive(bool active) { m_cvLimitsActive = active; }
    void setValveCv(std::optional<Dimensionless> value);

signals:
    void isValveAvailableChanged(bool available);

public slots:
    void onAoConfigChanged(const std::optional<int> &source);

private:
    std::optional<Dimensionless> limitedCv(std::optional<Dimensionless> value) const;
    bool calcValveAvailable() const;
    void updateValveAvailable();

    bool m_valveAvailable = false;
    std::shared_ptr<Data::Tree::Float64Param> m_cvBase;
    std::shared_ptr<Data::Tree::Float64Param> m_cvStart;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_valveCv;
    SimpleAnalogSignalCore m_analogSignal;
    bool m_cvLimitsActive = false;
};

} // namespace Regl
