pragma Singleton
import QtQml 2.15

// Fixed figures of the user interface.
QtObject {
    // The panel's size in pixels; assumed, the display's data sheet does not give it.
    readonly property int displayWidth: 240
    readonly property int displayHeight: 128
    // How long the version page stays after the start.
    readonly property int versionPageInterval: 3000
    // How long a page or question that starts, stops, restarts or powers off the unit, restarts
    // the program or replaces, resets or deletes settings stands before its key acts. Writable: a
    // test of other keys sets it to 0.
    property int keyGuardInterval: 500
    readonly property int titleBarHeight: 16
    readonly property int rowHeight: 16
    // Lines of a long message set closer than the rows.
    readonly property int denseLineHeight: 12
    // The style's font families: the first draws every text; the second stands in for the glyphs
    // the first lacks (Japanese) and must be installed on the board too.
    readonly property string fontFamily: "DejaVu Sans"
    readonly property string fallbackFontFamily: "Unifont"
}
