import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Tavo.Styles 1.0

T.Page {
    id: control
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    font: Mono.font
    background: Rectangle {
        color: Mono.background
    }
}
