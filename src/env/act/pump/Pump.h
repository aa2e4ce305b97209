#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "util/Disconnector.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class BoolProcessData;
class Float64ProcessData;
class Int64ProcessData;
class Node;
} // namespace Data::Tree

namespace Env::Act::Pump {

// The base of every pump driver: publishes whether the pump runs, its operating hours and its
// speed on the pump's node, and the warning flag of the driver's own supervision. The values go
// in through the setters only, which write nothing in a unit the data point does not show.
// Destroying a pump empties its values without announcing a change of operation.
class Pump : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(bool operationActive READ operationActive NOTIFY operationActiveChanged)
    Q_PROPERTY(bool monitorWarningActive READ monitorWarningActive NOTIFY monitorWarningActiveChanged)

public:
    explicit Pump(std::shared_ptr<Data::Tree::Node> node);
    ~Pump() override;

    // False while unknown.
    bool operationActive() const;
    bool monitorWarningActive() const { return m_monitorWarningActive; }
    // Takes warningActive() and announces a change; drivers call it after their monitors change.
    void updateMonitorWarningActive();

    void setOperationActive(const std::optional<bool> &active);
    void setOperatingTime(const std::optional<qint64> &hours);
    void setMotorSpeedRpm(const std::optional<double> &rpm);
    void setMotorSpeedPercent(const std::optional<double> &percent);

public slots:
    // Whether one of the driver's own event monitors is active.
    virtual bool warningActive() const = 0;
    // Writes the counted operating data to the pump store.
    virtual void storeOperatingData() = 0;
    // Sets the stored and the counted operating data back to zero.
    virtual void resetOperatingData() = 0;

signals:
    void operationActiveChanged(const std::optional<bool> &newContent, const std::optional<bool> &oldContent);
    void monitorWarningActiveChanged();

private:
    bool m_monitorWarningActive = false;
    std::shared_ptr<Data::Tree::BoolProcessData> m_operationActive;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_operatingTime;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_motorSpeedRpm;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_motorSpeedPercent;
    Util::Disconnector m_operationActiveForwarding;
};

} // namespace Env::Act::Pump
