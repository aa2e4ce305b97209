#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class EnumParam;
class Node;
} // namespace Data::Tree

namespace Regl {

class CoilState;

// The regulation of one coil: keeps the one coil state that fits the coil's heat exchanger,
// refrigerant and operating mode (automatic on temperature or pressure, or slave) and rebuilds it
// on every change of them. A new heat exchanger or refrigerant first brings the PID defaults that
// suit it, overwriting tuned values then and only then. Offers the coil's release, fan lock and
// fan control value to motor management and the fan groups.
class CoilCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(bool releaseActive READ releaseActive NOTIFY releaseActiveChanged)
    Q_PROPERTY(bool fanLockActive READ fanLockActive NOTIFY fanLockActiveChanged)

public:
    // The coil's regulation node; its sub-index is the coil. Writes no PID parameter.
    explicit CoilCore(std::shared_ptr<Data::Tree::Node> node);
    // The state goes first and empties the coil's FanCv.
    ~CoilCore() override;

    bool releaseActive() const;
    bool fanLockActive() const;
    // The coil's FanCv in percent.
    std::optional<double> fanCv() const;
    // FanCv is empty because its first value has not come yet (CoilState::fanCvAwaited).
    bool fanCvAwaited() const;
    // Never null.
    CoilState *state() const { return m_state.get(); }

signals:
    void releaseActiveChanged(bool isActive);
    void fanLockActiveChanged(bool isActive);

public slots:
    void onHeatExchangerChanged();
    void onRefrigerantChanged();
    void onOperatingModeChanged();

private:
    struct Configuration
    {
        int heatExchanger;
        int mediumDimension;
        int operatingMode;
    };

    Configuration configuration() const;
    std::unique_ptr<CoilState> createState() const;
    void installState(std::unique_ptr<CoilState> state);
    void rebuildState();
    void applyPidDefaults();

    std::shared_ptr<Data::Tree::EnumParam> m_heatExchanger;
    std::shared_ptr<Data::Tree::EnumParam> m_refrigerant;
    std::shared_ptr<Data::Tree::EnumParam> m_operatingMode;
    std::unique_ptr<CoilState> m_state;
};

} // namespace Regl
