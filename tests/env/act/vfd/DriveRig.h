#pragma once

#include "env/act/vfd/FrequencyDriveTiming.h"

#include <QString>
#include <QStringList>

namespace Data::Evt {
class EventManager;
}
namespace TestSupport {
class SimulatedFrequencyDrive;
}

// What the tests of the frequency drives above the proxy share.
namespace DriveRig {

// Delays of milliseconds; the regions refresh fifty times as often.
Env::Act::Vfd::FrequencyDriveTiming shortTiming();
// The identification and nominal data the tests configure (FAW 1234, 50 Hz nominal, 60 Hz high
// speed), commands through Modbus, operation enabled.
void benchDrive(TestSupport::SimulatedFrequencyDrive &drive);
// The drive event rows of an event log, oldest first: "class index relayed-value open|stopped",
// "-" for an event without a relayed value.
QStringList eventRows(const QString &eventLog);
// The messages of the events the manager holds, in its order.
QStringList messages(Data::Evt::EventManager *events);

} // namespace DriveRig
