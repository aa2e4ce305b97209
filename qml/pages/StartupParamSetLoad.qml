import QtQuick 2.15
import Tavo 1.0

// A configuration loaded from the unit or a stick instead of commissioning step by step; loading
// one restarts the program, so this page only leads back.
WizardLevelPage {
    level: MenuLevel.StartupParamSetLoad
    forwardSymbol: ""

    function stepForward() {
        if (list.currentIndex + 1 < list.count)
            list.incrementCurrentIndex()
    }
}
