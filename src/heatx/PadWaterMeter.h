#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "util/Disconnector.h"

#include <QObject>

#include <memory>

namespace Data::Hydropad {
class PadServiceIntervalManager;
}
namespace Data::Tree {
class BoolParam;
}

namespace HeatX {

class PadWaterMeterState;

// The water consumption and flow of the wetted pads. Holds the state that matches
// PadSplitWettingOn (single wetting also while it has no value) and replaces it when the
// setting changes: the old state hands its final total to the service interval manager before
// the new one reads its starting total from there.
class PadWaterMeter : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The manager may be null; it is kept, not owned.
    PadWaterMeter(std::shared_ptr<Data::Tree::Node> node, Data::Hydropad::PadServiceIntervalManager *manager);
    ~PadWaterMeter() override;

    const PadWaterMeterState *state() const { return m_state.get(); }

private slots:
    void onPadSplitWettingOnChanged();

private:
    std::unique_ptr<PadWaterMeterState> createState() const;

    Data::Hydropad::PadServiceIntervalManager *m_manager;
    std::shared_ptr<Data::Tree::BoolParam> m_padSplitWettingOn;
    std::unique_ptr<PadWaterMeterState> m_state;
    Util::Disconnector m_padSplitWettingOnConnection;
};

} // namespace HeatX
