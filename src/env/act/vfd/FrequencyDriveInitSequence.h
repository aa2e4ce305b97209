#pragma once

#include "env/act/vfd/FrequencyDriveProxy.h"

namespace Env::Act::Vfd {

// The initialisation sequence of a drive proxy, one step a call: a fault is reset (a new one after
// a short pause, the same one coming back after a pause that grows with each return), the motor
// is stopped and the drive shut down, the bypass parameters are written, and the drive is switched
// on and its operation enabled. It works on the proxy's registers, drive state and sequence record.
class FrequencyDriveInitSequence
{
public:
    using Step = FrequencyDriveProxy::SequenceInit;

    explicit FrequencyDriveInitSequence(FrequencyDriveProxy &proxy);

    // Runs the current step; the sequence's condition after it.
    FrequencyDriveProxy::SequenceCondition run();

private:
    using Param = FrequencyDriveParam;
    using Stopwatch = FrequencyDriveProxy::Stopwatch;

    // A step of one request: sent on entry, then evaluated.
    void requestStep(Param::RegionAccess access, RegionName::Id id, Step next);
    // The steps grouped by phase.
    void faultSteps();
    void refreshSteps();
    void shutDownSteps();
    void checkShutDownState();
    void powerUpSteps();
    void checkPowerUpState();
    void decideFaultReset();
    // A command refused with "busy" while the drive reports local mode: forced local mode.
    bool forcedLocalMode();

    FrequencyDriveProxy &m_proxy;
    FrequencyDriveProxy::Sequence<Step> &m_sequence;
    Param &m_param;

    Stopwatch m_faultTimer;
    quint16 m_lastResetFaultCode = 0;
    int m_resetAttempts = 0;
    qint64 m_resetWaitTime = 60000;
    bool m_resetIssued = false;
};

} // namespace Env::Act::Vfd
