#pragma once

#include "regl/coil/CoilState.h"

#include <QTimer>

#include <memory>
#include <optional>

namespace Data::Tree {
class BoolProcessData;
class EnumProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

// The coil state of the automatic operating modes: every 100 ms it lets its PID loop turn the
// setpoint deviation into the regulated control value. While the coil is not released, its fan
// lock is on or unknown, or low-capacity fan management runs, the loop restarts from 0 % on every
// tick instead of stopping, so it cannot wind up and takes over bumplessly afterwards. The loop
// works against the deviation in cooling and with it in heating.
class AutoCoilState : public CoilState
{
    Q_OBJECT

public:
    ~AutoCoilState() override;

    const QTimer &pidTimer() const { return m_pidTimer; }

public slots:
    // One regulation step; the timer's.
    void onPidTimerTimeout();
    void onReglModeChanged();

protected:
    // As CoilState; the timer runs from here on.
    AutoCoilState(std::shared_ptr<Data::Tree::Node> node, int heatExchanger, int mediumDimension);

    // The next step restarts the loop from this output in percent.
    virtual void resetPid(const double &value) = 0;
    virtual void setPidInverse(bool inverse) = 0;
    // One step of the loop in percent; empty while it cannot be computed, and the loop untouched.
    virtual std::optional<double> pidStep() = 0;

    // Sets the working direction from the current regulation mode. The subclass calls it last in
    // its constructor, once its loop exists.
    void updatePidDirection();

private:
    bool isPidHeldAtReset() const;

    QTimer m_pidTimer;
    std::shared_ptr<Data::Tree::EnumProcessData> m_currentReglMode;
    std::shared_ptr<Data::Tree::BoolProcessData> m_releaseActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_fanLockActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_slcmmActive;
};

} // namespace Regl
