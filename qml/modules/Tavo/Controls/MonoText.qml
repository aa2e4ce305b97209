import QtQuick 2.15
import Tavo.Styles 1.0

// Text as the one-bit display shows it: hinted glyphs without grey edges.
Text {
    color: Mono.foreground
    renderType: Text.NativeRendering
    antialiasing: false
    font: Mono.font
}
