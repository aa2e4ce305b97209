#pragma once

#include "heatx/monitor/MeasureState.h"

namespace Data::Tree {
class BoolProcessData;
}

namespace HeatX::Monitor {

// Monitors a temperature spread of one coil only while the plant's state gives the spread a
// meaning. The subclass binds the inputs of its disabling condition; the state publishes the
// condition as MonitorCondiDisableActive, which keeps the measure monitor disabled while it is
// true. The condition is written before the monitor is built, so that the monitor starts in the
// right state, and on every change of an input.
class SpreadMeasureState : public MeasureState
{
    Q_OBJECT

public:
    ~SpreadMeasureState() override;

protected:
    SpreadMeasureState(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *context, const Row &row);

    // For the subclass's constructor once its inputs are bound: writes the condition, follows the
    // inputs and builds the monitor. A coil outside the catalogue gets none of them, only the
    // monitor's refusal.
    void startMonitoring();
    // True while monitoring is to be suspended; changes nothing.
    virtual bool calcCondiDisableActive() const = 0;
    // Connects every bound input with connectInput.
    virtual void connectCondiDisableInputs() = 0;
    template<typename Point>
    void connectInput(const std::shared_ptr<Point> &point)
    {
        if (point)
            connect(point.get(), &Point::contentChanged, this, &SpreadMeasureState::updateCondiDisableActive);
    }
    // The node of an input: at the catalogue path of the state's coil, at a path of the whole
    // unit, or the state's own node when both are missing; none for a coil outside the catalogue.
    std::shared_ptr<Data::Tree::Node> inputNode(const Data::Tree::PurePath &(*coilPath)(int),
        const Data::Tree::PurePath &(*unitPath)()) const;

    std::unique_ptr<MeasureMonitor> createMonitor() override;

private slots:
    void updateCondiDisableActive();

private:
    bool coilInCatalogue() const;

    const Row &m_row;
    std::shared_ptr<Data::Tree::BoolProcessData> m_condiDisableActive;
};

} // namespace HeatX::Monitor
