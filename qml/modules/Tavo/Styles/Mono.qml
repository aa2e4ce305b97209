pragma Singleton
import QtQuick 2.15

// The one-bit display knows two colours; every page and control takes them and its font from here.
QtObject {
    readonly property color foreground: "black"
    readonly property color background: "white"
    readonly property font font: Qt.font({"family": "DejaVu Sans", "pixelSize": 11})
}
