/*
 * Scales between SignalTempSpOffsetMin and SignalTempSpOffsetMax into RelTempValue and converts as
 * a temperature difference: an offset of 5 °C equals 9 °F, not 41 °F.
 */
#include "env/sen/TempSpOffsetSignal.h"

#include "env/sen/QuantityUnits.h"

namespace Env::Sen {

TempSpOffsetSignal::TempSpOffsetSignal(std::shared_ptr<Data::Tree::Node> node)
    : ScaledSensor(std::move(node), Data::Tree::ParamClass::SignalTempSpOffsetMax,
        Data::Tree::ParamClass::SignalTempSpOffsetMin, Data::Tree::ParamClass::RelTempValue)
{
}

TempSpOffsetSignal::~TempSpOffsetSignal() = default;

void TempSpOffsetSignal::scale()
{
    scaleIn(QuantityUnits::temperatureDifference());
}

} // namespace Env::Sen
