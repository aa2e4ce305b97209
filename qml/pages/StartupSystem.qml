import QtQuick 2.15
import Tavo 1.0

// The unit's system of units.
WizardLevelPage {
    level: MenuLevel.StartupSystem
}
