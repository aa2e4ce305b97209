import QtQuick 2.15
import Tavo 1.0
import Tavo.Util 1.0 as Util
import "../controls"

// The parameter-set pages: load, save, import, export and delete sets in the unit's folder or on
// the USB stick, and the factory and delivery settings. A load or reset builds the next pass's
// database and restarts the program; before it the operator may save a backup of the running set.
DialogPage {
    id: page
    // "load", "save", "import", "export", "delete", "factoryLoad", "factorySave" or "delivery".
    property string action
    // Loads and saves on the USB stick instead of the unit's folder.
    property bool external
    // How long the waiting text stands before the restart.
    property alias reloadDelay: reloadTimer.interval
    readonly property alias list: browser
    readonly property QtObject store: TavoServer.dataStore
    // The folder browsed for sets: the stick for external loads and imports.
    readonly property url browsedFolder: external || action === "import" ? store.usbStorageFolder : store.paramSetFolder
    property bool browsing
    // The sets offered, as file URLs, and what each says of itself (null for one that cannot be read).
    property var files: []
    property var infos: []
    flow.visible: !browsing

    function tooManySets() {
        return qsTr("Maximum number of parameter sets has been reached!")
    }

    KeyList {
        id: browser
        anchors.fill: parent
        visible: page.browsing
        followsEncoder: true
        // A set by its date and time and the device it was saved on; one that cannot be read by its
        // file name.
        delegate: TextRow {
            readonly property QtObject info: page.infos[index]
            width: browser.width
            text: info ? page.timeText(info.time) : page.fileNameOf(page.files[index])
            value: info ? info.serialNumber : ""
            current: ListView.isCurrentItem
        }
        Keys.onReturnPressed: if (currentIndex >= 0) page.choose(page.files[currentIndex])
        Keys.onEscapePressed: page.chart.submitEvent("showPrevious")
    }

    Timer {
        id: reloadTimer
        property var restart
        interval: 2000
        onTriggered: restart()
    }

    Component.onCompleted: {
        switch (action) {
        case "save": return startSave()
        case "factoryLoad": return startFactoryLoad()
        case "factorySave": return startFactorySave()
        case "delivery": return startDelivery()
        default: return browse()
        }
    }

    function stickMissing() {
        const missing = (external || action === "import" || action === "export") && !store.isUsbStorageMounted()
        if (missing)
            flow.message(() => qsTr("USB storage device not available."))
        return missing
    }

    function browse() {
        if (stickMissing())
            return
        files = Util.Path.fileUrls(browsedFolder, "*." + store.paramSetSuffix)
        infos = files.map(url => store.loadParamSetInfo(url))
        if (files.length === 0) {
            flow.message(() => qsTr("No parameter set found."))
            return
        }
        browser.model = files.length
        browsing = true
        browser.forceActiveFocus()
    }

    function showFlow() {
        browsing = false
        flow.forceActiveFocus()
    }

    function nameOf(url) {
        return Util.Path.relativeFilePath(browsedFolder, url)
    }

    function fileNameOf(url) {
        const name = nameOf(url)
        return name.substring(name.lastIndexOf("/") + 1)
    }

    // In the language's own way, to the second: two sets of one minute read apart.
    function timeText(time) {
        const clock = Qt.locale().timeFormat(Locale.ShortFormat).replace("mm", "mm:ss")
        return time.toLocaleDateString(Qt.locale(), Locale.ShortFormat) + " " + time.toLocaleTimeString(Qt.locale(), clock)
    }

    // The preview and, but for a delete, the compatibility test before anything is done. Both
    // read a private copy of the set, and the confirmation acts on that copy: a file changed on
    // the stick in between changes nothing. A delete removes the file itself.
    function choose(url) {
        showFlow()
        // A set listed on a stick that has gone since.
        if (stickMissing())
            return
        const name = nameOf(url)
        // Refused by its size alone: a crafted file would hold the unit up while it is copied.
        if (store.isParamSetTooLarge(url)) {
            flow.message(() => qsTr("Parameter set too large"), browse)
            return
        }
        const preview = store.previewParamSet(url)
        const info = preview ? store.loadParamSetInfo(preview) : null
        if (!info)
            flow.message(() => qsTr("Could not read parameter set %1!").arg(name), browse)
        else if ((action === "load" || action === "import") && info.formatVersion > store.paramSetFormatVersion)
            flow.message(() => qsTr("Parameter set %1 has a newer format and cannot be loaded!").arg(name), browse)
        else if (action !== "delete" && !store.isParamSetCompatible(preview))
            flow.message(() => qsTr("Parameter set %1 is not compatible with this device!").arg(name), browse)
        else
            flow.question(() => details(name, info), () => act(action === "delete" ? url : preview, name), browse,
                          actionText, () => qsTr("Cancel"), browse)
    }

    // A set of another unit is loaded only once the operator has seen that and confirmed; a load
    // and a delete say what they do before they are confirmed.
    function details(name, info) {
        const foreign = action === "load" && !store.isParamSetOfThisDevice(info)
        return name + "\n" + timeText(info.time) + ", " + purposeText(info.purpose)
            + (foreign ? "\n" + qsTr("Saved on another device: %1").arg(info.serialNumber) : "")
            + (action === "load" ? "\n" + qsTr("Load this set? Every setting is replaced and the controller restarts.") : "")
            + (action === "delete" ? "\n" + qsTr("Delete this set?") : "")
    }

    function purposeText(purpose) {
        switch (purpose) {
        case ParamSetPurpose.FactoryPreset: return qsTr("Factory settings")
        case ParamSetPurpose.Backup: return qsTr("Backup")
        default: return qsTr("User")
        }
    }

    function actionText() {
        switch (action) {
        case "load": return qsTr("Load")
        case "import": return qsTr("Import")
        case "export": return qsTr("Export")
        default: return qsTr("Delete")
        }
    }

    function act(url, name) {
        switch (action) {
        case "load": return startLoad(url, name)
        case "import": return importSet(url, name)
        case "export": return exportSet(url, name)
        default: return deleteSet(url, name)
        }
    }

    // After a commissioning the running set may be worth keeping before it is replaced. A load
    // from the stick ends where the stick has gone while a question stood: the preview's copy
    // would still load, but the operator has taken the set away.
    function startLoad(url, name) {
        if (stickMissing())
            return
        const load = function() {
            if (stickMissing())
                return
            if (store.loadParamSet(url))
                restartAfterWait(() => qsTr("Loading parameter set. Please wait ..."), () => TavoServer.reloadSpool())
            else
                flow.message(() => qsTr("Could not load parameter set %1!").arg(name))
        }
        if (TavoServer.systemStartup.startupReallyDone)
            offerBackup(() => qsTr("Save backup before loading parameter set?"),
                        backup => qsTr("Backup saved as %1. Continue loading parameter set %2?").arg(backup).arg(name),
                        load)
        else
            load()
    }

    // Yes saves a backup into the unit's folder and asks again before going on; No goes on at once.
    function offerBackup(question, savedQuestion, proceed) {
        flow.question(question, function() {
            if (stickMissing())
                return
            if (store.paramSetDirLimit.full) {
                flow.message(() => qsTr("Could not create backup!") + "\n" + tooManySets())
                return
            }
            const backup = store.saveParamSet(store.paramSetFolder, ParamSetPurpose.Backup)
            if (backup === null) {
                flow.message(() => qsTr("Could not create backup!"))
                return
            }
            const name = Util.Path.relativeFilePath(store.paramSetFolder, backup)
            flow.question(() => savedQuestion(name), proceed)
        }, proceed)
    }

    function restartAfterWait(text, restart) {
        flow.wait(text)
        reloadTimer.restart = restart
        reloadTimer.start()
    }

    function startSave() {
        if (stickMissing())
            return
        if (!external && store.paramSetDirLimit.full) {
            flow.message(() => qsTr("Could not save parameter set!") + "\n" + tooManySets())
            return
        }
        flow.question(() => qsTr("Save the current parameter set?"), function() {
            // The stick may have gone while the question stood.
            if (stickMissing())
                return
            const saved = store.saveParamSet(external ? store.usbStorageDeviceFolder : store.paramSetFolder,
                                             ParamSetPurpose.User)
            if (saved === null)
                flow.message(() => qsTr("Could not save parameter set!"))
            else
                flow.message(() => qsTr("Parameter set successfully saved as:\n%1").arg(lineBroken(nameOf(saved))))
        }, undefined, () => qsTr("Save"), () => qsTr("Cancel"))
    }

    // A name on lines of its own, its folder on the first: a line breaks only after the folder,
    // never inside the file's name.
    function lineBroken(name) {
        return name.replace("/", "/\n")
    }

    function importSet(url, name) {
        if (store.paramSetDirLimit.full)
            flow.message(() => qsTr("Could not import parameter set %1!").arg(name) + "\n" + tooManySets())
        else if (store.importParamSet(url, name.split("/").pop()))
            flow.message(() => qsTr("Parameter set %1 successfully imported.").arg(name))
        else
            flow.message(() => qsTr("Could not import parameter set %1!").arg(name))
    }

    function exportSet(url, name) {
        if (stickMissing())
            return
        if (store.exportParamSet(url, name))
            flow.message(() => qsTr("Parameter set %1 successfully exported.").arg(name))
        else
            flow.message(() => qsTr("Could not export parameter set %1!").arg(name))
    }

    function deleteSet(url, name) {
        if (Util.Path.removeFile(url))
            flow.message(() => qsTr("Parameter set %1 successfully deleted.").arg(name))
        else
            flow.message(() => qsTr("Could not delete parameter set %1!").arg(name))
    }

    function startFactoryLoad() {
        if (!store.hasFactorySettings()) {
            flow.message(() => qsTr("No factory settings saved yet. Save them first with Save factory settings, in expert mode."))
            return
        }
        flow.question(() => qsTr("Reset to factory settings?"), function() {
            offerBackup(() => qsTr("Save backup before resetting to factory settings?"),
                        backup => qsTr("Backup saved as %1. Reset to factory settings now?").arg(backup),
                        function() {
                            if (store.loadFactorySettings())
                                restartAfterWait(() => qsTr("Resetting to factory settings. Please wait ..."), () => TavoServer.reloadSpool())
                            else
                                flow.message(() => qsTr("Could not load factory settings!"))
                        })
        })
    }

    function startFactorySave() {
        const save = function() {
            const saved = store.saveFactorySettings()
            flow.message(() => saved ? qsTr("Factory settings successfully saved.") : qsTr("Could not save factory settings!"))
        }
        flow.question(() => qsTr("Save factory settings now?"), function() {
            if (store.hasFactorySettings())
                flow.question(() => qsTr("Overwrite existing factory settings?"), save)
            else
                save()
        })
    }

    // The next pass starts from the default database and the commissioning; only the backup is
    // the store's part.
    function startDelivery() {
        flow.question(() => qsTr("Reset to delivery settings? Every setting and the commissioning are deleted, and the controller restarts for a new commissioning."), function() {
            offerBackup(() => qsTr("Save backup before resetting to delivery settings?"),
                        backup => qsTr("Backup saved as %1. Reset to delivery settings now?").arg(backup),
                        function() {
                            store.confirmDeliveryReset()
                            restartAfterWait(() => qsTr("Resetting to delivery settings. Please wait ..."),
                                             () => TavoServer.reloadCommissioning())
                        })
        })
    }
}
