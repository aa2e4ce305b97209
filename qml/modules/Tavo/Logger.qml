pragma Singleton
import QtQml 2.15

// The QML logging categories, below "tavo.menu.qml" like the program's own.
QtObject {
    readonly property LoggingCategory mainWindow: LoggingCategory {
        name: "tavo.menu.qml.mainwindow"
        defaultLogLevel: LoggingCategory.Info
    }
    readonly property LoggingCategory menuPages: LoggingCategory {
        name: "tavo.menu.qml.menupages"
        defaultLogLevel: LoggingCategory.Info
    }
    readonly property LoggingCategory editors: LoggingCategory {
        name: "tavo.menu.qml.editors"
        defaultLogLevel: LoggingCategory.Info
    }
}
