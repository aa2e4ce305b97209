#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "util/OptionalConversions.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Float64Param;
class Node;
template<typename Src, typename Dst>
class DataPointLink;
} // namespace Data::Tree

namespace Regl {

class ThresholdMonitor;

// The threshold function of one coil: while ThresholdOn holds true and every condition that is
// switched on is exceeded (at least one being switched on), ThresholdActive of the threshold node
// is true, else false. The status is mirrored into DigitalSignalValue of the ThresholdActive child,
// so that a digital output can show it; that mirror is empty while no core runs. The coil state
// owns the core and applies emcyFanCv as the floor of the coil's fan control value.
class ThresholdCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(std::optional<bool> thresholdActive READ thresholdActive NOTIFY thresholdActiveChanged)

public:
    // node: the coil's threshold node (Features / Threshold / ForCoil).
    explicit ThresholdCore(std::shared_ptr<Data::Tree::Node> node);
    // Empties the mirror; ThresholdActive keeps its last value.
    ~ThresholdCore() override;

    // ThresholdActive of the threshold node: a value from the end of construction on, unless the
    // data point could not be made.
    std::optional<bool> thresholdActive() const;
    // ThresholdEmcyFanCv in percent while the function is active and ThresholdEmcyFanOn holds true;
    // empty otherwise, also for a value in another unit.
    std::optional<double> emcyFanCv() const;
    // Every switched-on condition exceeded, and at least one switched on.
    bool isAnyThresholdMonitorActive() const;

signals:
    // After the mirror has followed.
    void thresholdActiveChanged(const std::optional<bool> &newContent);

public slots:
    void onMonitorThresholdActiveChanged();
    void onThresholdOnChanged();

private:
    using StatusLink = Data::Tree::DataPointLink<Data::Tree::BoolProcessData, Data::Tree::BoolProcessData>;

    void createMonitors();
    bool calculateThresholdActive() const;
    void writeThresholdActive();

    std::shared_ptr<Data::Tree::BoolParam> m_thresholdOn;
    std::shared_ptr<Data::Tree::BoolParam> m_emcyFanOn;
    std::shared_ptr<Data::Tree::Float64Param> m_emcyFanCv;
    std::shared_ptr<Data::Tree::BoolProcessData> m_thresholdActive;
    std::vector<std::unique_ptr<ThresholdMonitor>> m_monitors;
    std::unique_ptr<StatusLink> m_statusLink;
};

} // namespace Regl
