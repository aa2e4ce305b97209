import QtQuick 2.15
import Tavo.Styles 1.0

// Text as the one-bit display shows it: hinted glyphs without grey edges.
Text {
    color: Mono.foreground
    renderType: Text.NativeRendering
    antialiasing: false
    // Member by member: a user's own `font.bold` then adds to the style's font instead of
    // replacing it with the default font.
    font.family: Mono.font.family
    font.pixelSize: Mono.font.pixelSize
    font.hintingPreference: Mono.font.hintingPreference
}
