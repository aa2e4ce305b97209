pragma Singleton
import QtQuick 2.15
import Tavo 1.0

// The one-bit display knows two colours; every page and control takes them and its font from here.
QtObject {
    readonly property color foreground: "black"
    readonly property color background: "white"
    // Both families of the style in one: the text engine takes a glyph the first lacks from the
    // second, so a Japanese text never shows boxes. Full hinting sets every glyph on whole pixels
    // at its hinted width: the one-bit rasterizer then draws a word's letters evenly, where
    // positions in fractions of a pixel leave gaps inside words.
    readonly property font font: Qt.font({"family": Config.fontFamily + "," + Config.fallbackFontFamily, "pixelSize": 11,
                                          "hintingPreference": Font.PreferFullHinting})
}
