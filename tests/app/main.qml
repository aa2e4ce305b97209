import QtQuick 2.15
import QtQuick.Window 2.15

// Start-up test bundle: one second after loading, calls the server method named by the first
// program argument ("quit" ends the event loop with code 0, "serve" keeps it running).
Window {
    visible: true
    width: 100
    height: 100

    Timer {
        interval: 1000
        running: true
        onTriggered: {
            var method = Qt.application.arguments[1]
            if (method === "quit")
                Qt.quit()
            else if (method !== "serve")
                TavoServer[method]()
        }
    }
}
