/*
 * Supplies the free-cooling classes and the coil outlet temperature to the emergency interval and
 * adds the ambient temperature as a second condition of validity. The ambient reading is tested
 * for presence only and is never compared with the limits here.
 */
#include "heatx/monitor/FreeCoolingValveEmcyIntervalState.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"

namespace HeatX::Monitor {

namespace {

using Data::Tree::Float64ProcessData;

} // namespace

FreeCoolingValveEmcyIntervalState::FreeCoolingValveEmcyIntervalState(const std::shared_ptr<Data::Tree::Node> &node)
    : EmcyIntervalState(node,
        { Data::Tree::ParamClass::FreeCoolingValveEmcyTempMax, Data::Tree::ParamClass::FreeCoolingValveEmcyTempMin,
            Data::Tree::ParamClass::FreeCoolingValveEmcyTempHyst, Data::Tree::Paths::heatExchangerCoilsCoilOutletTemp,
            Data::Evt::EventClass::FreeCoolingValveEmcyTempHigh, Data::Evt::EventClass::FreeCoolingValveEmcyTempLow,
            Data::Evt::EventClass::FreeCoolingValveEmcyTempUnavailable })
    , m_ambientTemp(Data::Tree::dataPointOf<Float64ProcessData>(node, Data::Tree::Paths::heatExchangerAmbientTemp(),
          Data::Tree::ParamClass::TempValue))
{
    // The base follows its own four points only, so without this call a lost or returning ambient
    // temperature would change isValueValid() without any stateChanged().
    followPresence(m_ambientTemp);
}

bool FreeCoolingValveEmcyIntervalState::isValueValid() const
{
    // A reading of 0.0 is content and counts as present; only an empty one fails.
    return EmcyIntervalState::isValueValid() && m_ambientTemp && m_ambientTemp->content().has_value();
}

} // namespace HeatX::Monitor
