#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class BoolProcessData;
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Regl::Hydropad {

// Alarm while the pads' water-flow setpoint cannot be computed: the ambient temperature, the
// ambient humidity or the pad fan control value has no valid value. Validity alone decides,
// again on every change of an input.
class PadWaterFlowSpAlarmCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // HydroPad/Features/Diagnosis. The flag is valid from the start.
    explicit PadWaterFlowSpAlarmCore(std::shared_ptr<Data::Tree::Node> node);
    // Empties the flag first.
    ~PadWaterFlowSpAlarmCore() override;

    void updatePadWaterFlowSpAlarmActive();

public slots:
    void onAmbientTempChanged();
    void onAmbientHumidityChanged();
    void onPadFanCvChanged();

private:
    std::shared_ptr<Data::Tree::Float64ProcessData> m_ambientTemp;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_ambientHumidity;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_padFanCv;
    std::shared_ptr<Data::Tree::BoolProcessData> m_alarmActive;
};

} // namespace Regl::Hydropad
