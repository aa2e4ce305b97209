import QtQuick 2.15
import Tavo 1.0

// The fans: control functions, drive type, count and the start-up settings of the drives. The
// page edits the start-up copies of the fan settings, preset when it opens and when the fan count
// or drive type is set, so that a choice made after them stays; leaving it forward applies them
// to the fans.
WizardLevelPage {
    id: page
    readonly property QtObject systemStartup: TavoServer.systemStartup
    // Null while motor management is off.
    readonly property QtObject validator: TavoServer.fanDriveStartupValidator
    level: MenuLevel.StartupFans
    forwardSymbol: refusesSpeed(elementAt(list.currentIndex)) ? "!" : ">"

    Component.onCompleted: systemStartup.presetFanConfig()
    Connections {
        target: page.systemStartup
        function onFanSetupChanged() { page.systemStartup.presetFanConfigForChangedFans() }
    }

    function refusesSpeed(element) {
        return element === ParamClass.EcFanSpeedMax && validator !== null && !validator.startupFanConfigValid
    }

    function refusal(element, row) {
        if (element === ParamClass.MotorManagementOn && !systemStartup.systemVariantValid)
            return qsTr("At least one control function must be switched on.")
        if (element === ParamClass.FanDriveType && !systemStartup.fanDriveTypeValid)
            return qsTr("Please select a valid fan drive type.")
        if (element === ParamClass.FanCount && !systemStartup.fanCountValid)
            return systemStartup.fanCountRefusal()
        if (element === ParamClass.AutomaticPurgeOn && !systemStartup.automaticPurgeSetupValid)
            return qsTr("Commissioning of pad wetting with automatic purge is not possible.")
        if (refusesSpeed(element)) {
            if (validator.startupFanId <= 0)
                return qsTr("Choose a fan ID first.")
            const item = list.itemAtIndex(row)
            const decorator = item ? item.elementModel.decorator : null
            return qsTr("Fan ID %1 is not compatible with speed of %2").arg(validator.startupFanId)
                .arg(decorator ? decorator.textValue : "")
        }
        return ""
    }

    function completed() {
        if (!systemStartup.isMotorManagementActive())
            return
        systemStartup.commitFanConfig()
        if (validator)
            validator.commitFanConfig()
    }
}
