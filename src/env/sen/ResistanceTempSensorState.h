#pragma once

#include "data/tree/link/LinkedFloat64Content.h"
#include "env/sen/TempSensorState.h"
#include "util/Disconnector.h"

#include <memory>
#include <optional>

namespace Data::Tree {
class EnumParam;
class Float64ProcessData;
} // namespace Data::Tree

namespace Env::Sen {

class ResistanceTempConverter;

// The state of a temperature sensor on a resistance-thermometer input: the resistance of the
// selected input, converted by the characteristic that ResistanceTempSensor selects, written to
// TempValue in °C or °F. Empty for a resistance outside the characteristic, in another unit than
// ohms, or without a known thermometer type.
class ResistanceTempSensorState final : public TempSensorState
{
    Q_OBJECT

public:
    explicit ResistanceTempSensorState(std::shared_ptr<Data::Tree::Node> node);
    ~ResistanceTempSensorState() override;

public slots:
    void onResistanceTempSensorChanged();
    void onAnalogInputResistanceChanged();

private:
    // The converter for a ResistanceTempSensor value; empty for an unknown type or none.
    static std::unique_ptr<ResistanceTempConverter> createConverter(std::optional<int> type);
    void updateTempValue();
    std::optional<double> temperature() const;

    std::shared_ptr<Data::Tree::EnumParam> m_resistanceTempSensor;
    Data::Tree::LinkedFloat64Content m_resistance;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_tempValue;
    std::unique_ptr<ResistanceTempConverter> m_converter;
    std::optional<Util::Disconnector> m_resistanceTempSensorConnection;
    std::optional<Util::Disconnector> m_resistanceConnection;
};

} // namespace Env::Sen
