import QtQml 2.15
import Tavo 1.0

// The half-second after a page or question shows in which its key that starts, stops, restarts or
// powers off the unit, restarts the program or replaces, resets or deletes settings does nothing:
// a quick second press meant for what stood before (or a key's bounce) does not act on it. A key
// pressed too early is dropped, not kept for later.
Timer {
    // What the guard stands for, in the log.
    property string what
    // Whether the guarded key acts now.
    readonly property bool open: !running
    objectName: "keyGuard"
    interval: Config.keyGuardInterval

    // From now on the guarded key waits its interval again.
    function arm() {
        if (interval > 0)
            restart()
    }

    // Whether the key acts; one pressed too early is logged for the service and dropped.
    function lets(key) {
        if (running)
            console.debug(Logger.menuPages, "Too early for " + what + ", ignored:", key)
        return !running
    }
}
