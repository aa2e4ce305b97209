/*
 * Folds the controller's state records into one status word, starting from 0 on every call. Some
 * records set their bit directly, while bits 0 and 3 depend on flags collected over all records
 * and are set after the loop. Diagnosis signals share one parameter class, so addDiagnosisSignal()
 * tells them apart by the class of their node.
 */
#include "maps/old/ConvertVrdState.h"

#include "data/enum/ReglMode.h"
#include "data/tree/node/Node.h"
#include "data/tree/point/DataPoint.h"
#include "maps/old/PointValues.h"

namespace Net::Modbus::Old {

namespace {

using Data::Tree::NodeClass;
using Data::Tree::ParamClass;

// Holds the word together with the conditions that are only turned into bits once every record has
// been seen.
struct VrdStateFlags
{
    quint16 word = 0;
    bool emergencyFanOn = false;
    bool thresholdActive = false;
    bool alarmOrWarning = false;
};

void addDiagnosisSignal(VrdStateFlags &flags, const Data::Tree::DataPoint &dataPoint)
{
    // Without its node a signal cannot be identified, so it sets nothing.
    const auto node = dataPoint.node().lock();
    if (!node)
        return;
    switch (node->nodeClassId()) {
    case NodeClass::MotorReglOperationActive:
        flags.word |= 1u << 2;
        break;
    case NodeClass::AllReglAlarmActive:
    case NodeClass::AllReglWarningActive:
        flags.alarmOrWarning = true;
        break;
    default:
        break;
    }
}

} // namespace

quint16 ConvertVrdState::convertFromDataPoints(const Points &points)
{
    VrdStateFlags flags;
    for (const MetaDataPoint &point : points) {
        const auto &dataPoint = point.dataPoint();
        if (!dataPoint)
            continue;
        const ParamClass::Id paramClass = dataPoint->paramClassId();
        // Handled ahead of the boolean check because the mode is an enumeration. A mode without a
        // value does not compare equal to heating and leaves bit 10 clear.
        if (paramClass == ParamClass::CurrentReglMode) {
            if (PointValues::enumeration(dataPoint) == int(Data::Enum::ReglMode::ReglModeHeating))
                flags.word |= 1u << 10;
            continue;
        }
        if (!PointValues::boolean(dataPoint).value_or(false))
            continue;
        switch (paramClass) {
        case ParamClass::ThresholdEmcyFanOn:
            flags.emergencyFanOn = true;
            break;
        case ParamClass::ThresholdActive:
            // An active threshold counts twice, for bit 15 here and as one half of the condition
            // for bit 0.
            flags.thresholdActive = true;
            flags.word |= 1u << 15;
            break;
        case ParamClass::SignalActive:
            flags.word |= 1u << 8;
            break;
        case ParamClass::NightSetbackActive:
            flags.word |= 1u << 9;
            break;
        case ParamClass::SpOffsetActive:
            flags.word |= 1u << 11;
            break;
        case ParamClass::MaintenanceRunActive:
            flags.word |= 1u << 12;
            break;
        case ParamClass::InverseRunActive:
            flags.word |= 1u << 13;
            break;
        case ParamClass::DigitalSignalValue:
            addDiagnosisSignal(flags, *dataPoint);
            break;
        default:
            break;
        }
    }
    // Both flags are needed, in whichever order their records came: both give 0x8001, an active
    // threshold alone 0x8000 and the emergency fan flag alone 0.
    if (flags.emergencyFanOn && flags.thresholdActive)
        flags.word |= 1u << 0;
    if (flags.alarmOrWarning)
        flags.word |= 1u << 3;
    return flags.word;
}

} // namespace Net::Modbus::Old
