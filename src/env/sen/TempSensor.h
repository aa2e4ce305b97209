#pragma once

#include "env/sen/Sensor.h"
#include "util/Disconnector.h"

#include <QMetaObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class EnumParam;
class NodeParam;
} // namespace Data::Tree

namespace Env::Sen {

class TempSensorState;

// Writes the temperature of the analog input (on-board input or type-1 universal pin) that
// AnalogInputSrc selects to TempValue: through a resistance characteristic when the input's
// profile is a resistance thermometer, otherwise by scaling its normalised signal. The state is
// rebuilt whenever the selection or the input's profile changes; no usable input means no state
// and an empty TempValue, which exists from the sensor's build on.
class TempSensor final : public Sensor
{
    Q_OBJECT

public:
    explicit TempSensor(std::shared_ptr<Data::Tree::Node> node);
    ~TempSensor() override;

public slots:
    void onAnalogInputSrcChanged();
    void onProfileChanged();

private:
    void rebuildState();

    std::shared_ptr<Data::Tree::NodeParam> m_source;
    std::shared_ptr<Data::Tree::Node> m_sourceNode;
    std::shared_ptr<Data::Tree::EnumParam> m_profile;
    QMetaObject::Connection m_profileConnection;
    std::unique_ptr<TempSensorState> m_state;
    std::optional<Util::Disconnector> m_sourceConnection;
};

} // namespace Env::Sen
