import QtQuick 2.15
import Tavo 1.0

// Pad wetting: on or off, the site and the pad's water supply.
WizardLevelPage {
    level: MenuLevel.StartupHydroPad
}
