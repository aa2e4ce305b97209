// Conditions of the menu state chart. Each reads the flag of the same name from the data map that
// the user interface sends with "startup.forward" and "startup.backward".

function isPostProcessFans() {
    return _event.data.postProcessFans;
}

function isAnalogFanDriveType() {
    return _event.data.analogFanDriveType;
}

function isMotorManagementActive() {
    return _event.data.motorManagementActive;
}

function isMotorManagementAvail() {
    return _event.data.motorManagementAvail;
}

function isHydroPadAvail() {
    return _event.data.hydroPadAvail;
}
