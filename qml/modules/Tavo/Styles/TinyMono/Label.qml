import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Tavo.Styles 1.0

T.Label {
    color: Mono.foreground
    renderType: Text.NativeRendering
    antialiasing: false
    // Member by member: a user's own `font.bold` then adds to the style's font instead of
    // replacing it with the default font.
    font.family: Mono.font.family
    font.pixelSize: Mono.font.pixelSize
    font.hintingPreference: Mono.font.hintingPreference
}
