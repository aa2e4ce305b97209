#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "env/blocks/SwitchCore.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Int64Param;
class Node;
} // namespace Data::Tree

namespace Regl {

class SlcmmDeviationMonitor;

// Decides whether SLCMM, the fan control of a single-coil unit by its setpoint deviation, is
// active (SlcmmActive): the unit has exactly one coil, SlcmmOn holds, the release input is active
// and the deviation monitor finds the deviation in range. Any empty input makes it false. Works on
// change only; owns the deviation monitor and the release input.
class SlcmmCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // node: the SLCMM node below the motor management's features.
    explicit SlcmmCore(std::shared_ptr<Data::Tree::Node> node);
    ~SlcmmCore() override;

    std::optional<bool> slcmmActive() const;
    // Never null.
    SlcmmDeviationMonitor *deviationMonitor() const { return m_deviationMonitor.get(); }

signals:
    // After SlcmmActive was written; never empty.
    void slcmmActiveChanged(std::optional<bool> active);

public slots:
    void onSlcmmParamChanged();
    void onCoilCountChanged();
    void onDeviationStateChanged(const std::optional<bool> &valid);
    void onSwitchReleaseChanged(bool active);

private:
    bool verdict() const;
    void update();

    std::shared_ptr<Data::Tree::Int64Param> m_coilCount;
    std::shared_ptr<Data::Tree::BoolParam> m_slcmmOn;
    std::shared_ptr<Data::Tree::BoolProcessData> m_slcmmActive;
    std::unique_ptr<SlcmmDeviationMonitor> m_deviationMonitor;
    SwitchCore m_releaseSwitch;
};

} // namespace Regl
