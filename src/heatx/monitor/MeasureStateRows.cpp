/*
 * Defines the constant rows that tell each measure state which data points, path, quantity and
 * events belong to its value. buildMonitor reads a row field by field: the ids of the limits,
 * hysteresis and delay are looked up on the monitor node, the value id on the node its path
 * function names. In each row exactly one of the two path functions is set and the other is null,
 * which decides between a value per coil and one of the whole unit. The fields are filled by
 * position and neighbours share a type, so a swapped maximum and minimum would still compile.
 */
#include "heatx/monitor/MeasureStateRows.h"

#include "data/tree/Paths.h"

namespace HeatX::Monitor {

using Data::Evt::EventClass;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

// Limits, hysteresis, delay and value; where the value lies; the quantity; the high, low and
// unavailable events.
const MeasureState::Row inletTempMeasure { ParamClass::MonitorInletTempMax, ParamClass::MonitorInletTempMin,
    ParamClass::MonitorInletTempHyst, ParamClass::MonitorInletTempDuration, ParamClass::TempValue,
    &Paths::heatExchangerCoilsCoilInletTemp, nullptr, MeasureState::Quantity::Temperature,
    EventClass::MonitorInletTempHigh, EventClass::MonitorInletTempLow, EventClass::MonitorInletTempUnavailable };
// Uses the same value id as the inlet row; only the path function tells the two values apart. It
// is stored as an address and called when a monitor is built, for instance with 2 for coil 2.
const MeasureState::Row hrcAdvancedControlTempMeasure { ParamClass::MonitorHrcAdvancedControlTempMax,
    ParamClass::MonitorHrcAdvancedControlTempMin, ParamClass::MonitorHrcAdvancedControlTempHyst,
    ParamClass::MonitorHrcAdvancedControlTempDuration, ParamClass::TempValue,
    &Paths::heatExchangerCoilsCoilHrcAdvancedControlTemp, nullptr, MeasureState::Quantity::Temperature,
    EventClass::MonitorHrcAdvancedControlTempHigh, EventClass::MonitorHrcAdvancedControlTempLow,
    EventClass::MonitorHrcAdvancedControlTempUnavailable };
// The value id and the quantity have to be changed together: the quantity picks the state class
// that will compare whatever the id finds.
const MeasureState::Row brinePressMeasure { ParamClass::MonitorBrinePressMax, ParamClass::MonitorBrinePressMin,
    ParamClass::MonitorBrinePressHyst, ParamClass::MonitorBrinePressDuration, ParamClass::PressValue,
    &Paths::heatExchangerCoilsCoilBrinePress, nullptr, MeasureState::Quantity::Pressure,
    EventClass::MonitorBrinePressHigh, EventClass::MonitorBrinePressLow, EventClass::MonitorBrinePressUnavailable };
// A value of the whole unit: coilPath is null and unitPath is set, so valueNode takes the path
// without asking for a coil index.
const MeasureState::Row ambientTempMeasure { ParamClass::MonitorAmbientTempMax, ParamClass::MonitorAmbientTempMin,
    ParamClass::MonitorAmbientTempHyst, ParamClass::MonitorAmbientTempDuration, ParamClass::TempValue, nullptr,
    &Paths::heatExchangerAmbientTemp, MeasureState::Quantity::Temperature, EventClass::MonitorAmbientTempHigh,
    EventClass::MonitorAmbientTempLow, EventClass::MonitorAmbientTempUnavailable };
// The only row with the quantity Humidity, and so the only one here that leads to
// HumidityMonitorIntervalState.
const MeasureState::Row ambientHumidityMeasure { ParamClass::MonitorAmbientHumidityMax,
    ParamClass::MonitorAmbientHumidityMin, ParamClass::MonitorAmbientHumidityHyst,
    ParamClass::MonitorAmbientHumidityDuration, ParamClass::HumidityValue, nullptr,
    &Paths::heatExchangerAmbientHumidity, MeasureState::Quantity::Humidity, EventClass::MonitorAmbientHumidityHigh,
    EventClass::MonitorAmbientHumidityLow, EventClass::MonitorAmbientHumidityUnavailable };
// Has a duration of its own like the other rows, so its alarm delay can be set apart from that of
// the inlet.
const MeasureState::Row outletTempMeasure { ParamClass::MonitorOutletTempMax, ParamClass::MonitorOutletTempMin,
    ParamClass::MonitorOutletTempHyst, ParamClass::MonitorOutletTempDuration, ParamClass::TempValue,
    &Paths::heatExchangerCoilsCoilOutletTemp, nullptr, MeasureState::Quantity::Temperature,
    EventClass::MonitorOutletTempHigh, EventClass::MonitorOutletTempLow, EventClass::MonitorOutletTempUnavailable };
// Shares PressValue with brinePressMeasure but has its own path, limits and events, so the two
// alarms of a coil come and go independently.
const MeasureState::Row refrigPressMeasure { ParamClass::MonitorRefrigPressMax, ParamClass::MonitorRefrigPressMin,
    ParamClass::MonitorRefrigPressHyst, ParamClass::MonitorRefrigPressDuration, ParamClass::PressValue,
    &Paths::heatExchangerCoilsCoilRefrigPress, nullptr, MeasureState::Quantity::Pressure,
    EventClass::MonitorRefrigPressHigh, EventClass::MonitorRefrigPressLow, EventClass::MonitorRefrigPressUnavailable };
// Lies on another node than the value of refrigPressMeasure and is monitored separately, even for
// the same coil.
const MeasureState::Row refrigTempMeasure { ParamClass::MonitorRefrigTempMax, ParamClass::MonitorRefrigTempMin,
    ParamClass::MonitorRefrigTempHyst, ParamClass::MonitorRefrigTempDuration, ParamClass::TempValue,
    &Paths::heatExchangerCoilsCoilRefrigTemp, nullptr, MeasureState::Quantity::Temperature,
    EventClass::MonitorRefrigTempHigh, EventClass::MonitorRefrigTempLow, EventClass::MonitorRefrigTempUnavailable };
// The third row that uses unitPath, next to the two ambient rows.
const MeasureState::Row wetBulbTempMeasure { ParamClass::MonitorWetBulbTempMax, ParamClass::MonitorWetBulbTempMin,
    ParamClass::MonitorWetBulbTempHyst, ParamClass::MonitorWetBulbTempDuration, ParamClass::TempValue, nullptr,
    &Paths::heatExchangerWetBulbTemp, MeasureState::Quantity::Temperature, EventClass::MonitorWetBulbTempHigh,
    EventClass::MonitorWetBulbTempLow, EventClass::MonitorWetBulbTempUnavailable };
// The value is read as a finished difference from a node of its own; nothing is subtracted here.
// RelTempValue and TemperatureSpread go together in all spread rows, where the plain temperatures
// use TempValue and Temperature.
const MeasureState::Row spreadInletTempHrcAdvancedControlTempMeasure {
    ParamClass::MonitorSpreadInletTempHrcAdvancedControlTempMax,
    ParamClass::MonitorSpreadInletTempHrcAdvancedControlTempMin,
    ParamClass::MonitorSpreadInletTempHrcAdvancedControlTempHyst,
    ParamClass::MonitorSpreadInletTempHrcAdvancedControlTempDuration, ParamClass::RelTempValue,
    &Paths::heatExchangerCoilsCoilSpreadInletTempHrcAdvancedControlTemp, nullptr,
    MeasureState::Quantity::TemperatureSpread, EventClass::MonitorSpreadInletTempHrcAdvancedControlTempHigh,
    EventClass::MonitorSpreadInletTempHrcAdvancedControlTempLow,
    EventClass::MonitorSpreadInletTempHrcAdvancedControlTempUnavailable
};
// The limits apply to the difference, so this row can raise an alarm while both temperatures are
// inside their own limits.
const MeasureState::Row spreadInletTempOutletTempMeasure { ParamClass::MonitorSpreadInletTempOutletTempMax,
    ParamClass::MonitorSpreadInletTempOutletTempMin, ParamClass::MonitorSpreadInletTempOutletTempHyst,
    ParamClass::MonitorSpreadInletTempOutletTempDuration, ParamClass::RelTempValue,
    &Paths::heatExchangerCoilsCoilSpreadInletTempOutletTemp, nullptr, MeasureState::Quantity::TemperatureSpread,
    EventClass::MonitorSpreadInletTempOutletTempHigh, EventClass::MonitorSpreadInletTempOutletTempLow,
    EventClass::MonitorSpreadInletTempOutletTempUnavailable };
// The ambient temperature belongs to the whole unit, yet the spread lies under the coils, so this
// row needs coilPath and a valid coil index.
const MeasureState::Row spreadOutletTempAmbientTempMeasure { ParamClass::MonitorSpreadOutletTempAmbientTempMax,
    ParamClass::MonitorSpreadOutletTempAmbientTempMin, ParamClass::MonitorSpreadOutletTempAmbientTempHyst,
    ParamClass::MonitorSpreadOutletTempAmbientTempDuration, ParamClass::RelTempValue,
    &Paths::heatExchangerCoilsCoilSpreadOutletTempAmbientTemp, nullptr, MeasureState::Quantity::TemperatureSpread,
    EventClass::MonitorSpreadOutletTempAmbientTempHigh, EventClass::MonitorSpreadOutletTempAmbientTempLow,
    EventClass::MonitorSpreadOutletTempAmbientTempUnavailable };
// Also held per coil: one change of the ambient temperature can move this value on several coils,
// each with its own monitor.
const MeasureState::Row spreadRefrigTempAmbientTempMeasure { ParamClass::MonitorSpreadRefrigTempAmbientTempMax,
    ParamClass::MonitorSpreadRefrigTempAmbientTempMin, ParamClass::MonitorSpreadRefrigTempAmbientTempHyst,
    ParamClass::MonitorSpreadRefrigTempAmbientTempDuration, ParamClass::RelTempValue,
    &Paths::heatExchangerCoilsCoilSpreadRefrigTempAmbientTemp, nullptr, MeasureState::Quantity::TemperatureSpread,
    EventClass::MonitorSpreadRefrigTempAmbientTempHigh, EventClass::MonitorSpreadRefrigTempAmbientTempLow,
    EventClass::MonitorSpreadRefrigTempAmbientTempUnavailable };

} // namespace HeatX::Monitor
