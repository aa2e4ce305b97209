import QtQuick 2.15
import Tavo 1.0

// The coils: how many, the operating mode and what kind of heat exchanger. Stepping on from the
// kind or the refrigerant makes every coil like the first, and the rows that depend on the coils
// appear or vanish before the next row shows.
WizardLevelPage {
    id: page
    readonly property QtObject systemStartup: TavoServer.systemStartup
    level: MenuLevel.StartupHeatExchanger

    Connections {
        target: page.systemStartup
        function onHeatxConfigDone() {
            TavoServer.menuProxyModel.reFilter()
        }
    }

    function refusal(element, row) {
        if (element !== ParamClass.CoilCount || systemStartup.coilCountValid)
            return ""
        return systemStartup.isAutomaticPurgeEnabled()
            ? qsTr("Commissioning of automatic purge is only possible with one coil.")
            : qsTr("Commissioning of pad wetting is only possible with one coil.")
    }

    function steppedOn(element) {
        if (element === ParamClass.HeatExchanger || element === ParamClass.Refrigerant)
            systemStartup.commitHeatxConfig()
    }
}
