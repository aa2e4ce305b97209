#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Regl {

class FanGroupCore;

// What a fan group does differently for its kind of fan drive: it answers the group core's
// questions (is a fan running, the group's air volume, its minimum control value) and takes its
// orders (the fans' rotation direction, the group's output control value). Values in percent.
class FanGroupState : public QObject, public Data::Tree::TreeProcessor
{
public:
    // node: the group's ForFanGroup node below Regulation; core: the owner, which outlives it.
    FanGroupState(std::shared_ptr<Data::Tree::Node> node, FanGroupCore *core);
    ~FanGroupState() override;

    virtual bool isFanActive() const = 0;
    virtual std::optional<double> fanAirVolume() const = 0;
    virtual std::optional<double> curPolicyEcFanCvMin() const = 0;
    // direction: a Data::Enum::FanRotationDirection value.
    virtual void setInverse(int direction) = 0;
    virtual void setFanCv(double percent) = 0;

    // Let the core republish the group's value from the state's answers.
    void updateFanActive();
    void updateFanAirVolume();
    void updateCurPolicyEcFanCvMin();
    // The core computes its output control value again and hands it to this state.
    void updateOutputFanGroupCv();
    int fanRowCount() const;

protected:
    FanGroupCore *fanGroupCore() const { return m_core; }

private:
    FanGroupCore *m_core;
};

} // namespace Regl
