import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Tavo.Styles 1.0

T.Label {
    color: Mono.foreground
    renderType: Text.NativeRendering
    antialiasing: false
    font: Mono.font
}
