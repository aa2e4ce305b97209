/*
 * Declares the rows that serve as template arguments of MeasureStateOf. The word extern is needed
 * because a const object at namespace scope is otherwise private to its source file; the defining
 * file includes this header to give its rows the same linkage.
 */
#pragma once

#include "heatx/monitor/MeasureState.h"

namespace HeatX::Monitor {

// What each measure state of a measured value monitors.
extern const MeasureState::Row inletTempMeasure;
extern const MeasureState::Row hrcAdvancedControlTempMeasure;
extern const MeasureState::Row brinePressMeasure;
extern const MeasureState::Row ambientTempMeasure;
extern const MeasureState::Row ambientHumidityMeasure;
extern const MeasureState::Row outletTempMeasure;
extern const MeasureState::Row refrigPressMeasure;
extern const MeasureState::Row refrigTempMeasure;
extern const MeasureState::Row wetBulbTempMeasure;
extern const MeasureState::Row spreadInletTempHrcAdvancedControlTempMeasure;
extern const MeasureState::Row spreadInletTempOutletTempMeasure;
extern const MeasureState::Row spreadOutletTempAmbientTempMeasure;
extern const MeasureState::Row spreadRefrigTempAmbientTempMeasure;

} // namespace HeatX::Monitor
