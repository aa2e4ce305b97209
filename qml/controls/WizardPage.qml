import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import "Encoder.js" as Encoder
import "Startup.js" as Startup

// A page of the commissioning wizard: Right (or OK) goes on, Left (or Escape) goes back, Home
// starts the wizard afresh. The encoder only chooses within the page, never goes on or back. A
// list on the page that follows the encoder takes Right and Left, so there only OK goes on and
// Escape goes back.
Page {
    id: page
    // The menu state chart of the main window.
    property QtObject chart
    // ">" goes on; "!" first says why going on is not advised; "OK" where a list takes Right.
    property string forwardSymbol: ">"
    // The first page has no way back.
    property bool hasBackward: true
    // Going on starts the unit: the page goes on only by a key pressed half a second after it showed.
    property bool guarded: false
    readonly property alias keyGuard: guard
    focus: true
    footer: WizardBar {
        backSymbol: page.hasBackward ? "<" : ""
        forwardSymbol: page.forwardSymbol
    }

    function forward() {
        if (!guarded || guard.lets(">"))
            Startup.forward(chart, TavoServer.systemStartup)
    }

    function backward() {
        if (hasBackward)
            Startup.backward(chart, TavoServer.systemStartup)
    }

    // Overridden by a page with something to choose: the encoder's step, -1 or +1. A page without
    // stays as it is.
    function choose(direction) {
    }

    KeyGuard {
        id: guard
        what: "the page"
    }
    Component.onCompleted: if (guarded) guard.arm()

    Keys.onLeftPressed: Encoder.isStep(event) ? choose(-1) : backward()
    Keys.onEscapePressed: backward()
    Keys.onRightPressed: Encoder.isStep(event) ? choose(1) : forward()
    Keys.onReturnPressed: forward()
    Keys.onPressed: {
        if (event.key === Qt.Key_Home) {
            chart.submitEvent("startStartup")
            event.accepted = true
        }
    }
}
