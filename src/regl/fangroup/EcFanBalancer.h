#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "regl/blocks/Quantity.h"

#include <QObject>

#include <memory>
#include <vector>

namespace Regl {

class EcFanGroupState;
class FanView;

// Spreads a fan group's control value over the fans of an EC group, through their views. The
// group state owns it and rebuilds it whenever LCMM or the noise balancer switches; the group's
// fan views stay the same for the life of a balancer.
class EcFanBalancer : public QObject, public Data::Tree::TreeProcessor
{
public:
    using FanViews = std::vector<std::unique_ptr<FanView>>;

    // state: the owner, which outlives it.
    EcFanBalancer(std::shared_ptr<Data::Tree::Node> node, EcFanGroupState *state);
    ~EcFanBalancer() override;

    // The group's control value in percent.
    virtual void balance(const Dimensionless &cv) = 0;

protected:
    EcFanGroupState *fanGroupState() const { return m_state; }
    // In the group's order: row by row, each row by column.
    const FanViews &fanViews() const;
    // Has the group output its control value again, which reaches balance at once.
    void rebalance();

private:
    EcFanGroupState *m_state;
};

} // namespace Regl
