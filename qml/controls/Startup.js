.pragma library
.import Tavo 1.0 as Tavo

// The commissioning wizard's steps. The chart chooses the next page from what the unit has at the
// moment of the step, so every step carries it.

function stepData(systemStartup) {
    return {
        "postProcessFans": systemStartup.startupPostProcess === Tavo.StartupPostProcess.Fans,
        "analogFanDriveType": systemStartup.isAnalogFanDriveType(),
        "motorManagementActive": systemStartup.isMotorManagementActive(),
        "motorManagementAvail": systemStartup.isMotorManagementAvail(),
        "hydroPadAvail": systemStartup.isHydroPadAvail()
    };
}

function forward(chart, systemStartup) {
    chart.submitEvent("startup.forward", stepData(systemStartup));
}

function backward(chart, systemStartup) {
    chart.submitEvent("startup.backward", stepData(systemStartup));
}

// The wizard's last step: a full commissioning wires the unit first; a loaded configuration keeps
// its own wiring and only has its fans commissioned.
function finish(systemStartup) {
    if (systemStartup.startupPostProcess === Tavo.StartupPostProcess.None)
        systemStartup.commitStartupConfig();
    systemStartup.isDone = true;
    systemStartup.startupPostProcess = Tavo.StartupPostProcess.None;
}
