#pragma once

#include "ThresholdMonitorSc.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class EnumProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

class DeviationState;

// The inverse-run deviation monitoring of one coil: while InverseRunMonitorOn holds true and the
// coil is released, the alarm rises when the magnitude of the coil's setpoint deviation is above
// its maximum and falls when it is back at or below the maximum minus the hysteresis, or when the
// monitoring stops. The coil's MediumDimension chooses a temperature or a pressure deviation.
// Inputs are evaluated on change only: during an inverse run the deviation moves all the time, so
// a monitor switched on while the deviation already lies outside raises its alarm at the next
// change. The compiled chart takes the submitted events later, from the event loop.
class DeviationMonitor : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(bool alarmActive READ alarmActive NOTIFY alarmActiveChanged)

public:
    // node: the coil's ForCoil node below the InverseRun node; its sub-index is the coil.
    explicit DeviationMonitor(std::shared_ptr<Data::Tree::Node> node);
    ~DeviationMonitor() override;

    bool alarmActive() const;

signals:
    void alarmActiveChanged(bool active);

public slots:
    void onFeatureOnChanged();
    void onReleaseActiveChanged();
    void onMediumDimensionChanged();
    void onAboveIntervalChanged(bool active);
    void onDeviationStateChanged();

private:
    void createDeviationState();
    bool isEnabled() const;
    void update();

    std::shared_ptr<Data::Tree::BoolParam> m_featureOn;
    std::shared_ptr<Data::Tree::BoolProcessData> m_releaseActive;
    std::shared_ptr<Data::Tree::EnumProcessData> m_mediumDimension;
    ThresholdMonitorSc m_chart;
    std::unique_ptr<DeviationState> m_deviationState;
};

} // namespace Regl
