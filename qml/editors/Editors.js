.pragma library
.import Tavo 1.0 as Tavo

// Which editor page a menu element opens, by the data type of its parameter. Files are relative
// to this folder.

function fileFor(decorator) {
    switch (decorator.dataTypeId) {
    case Tavo.DataType.BoolType:
    case Tavo.DataType.EnumType:
    case Tavo.DataType.NodeType:
        // The list of values comes with the decorator; without it there is nothing to choose from.
        return decorator.model ? "ListEditor.qml" : ""
    case Tavo.DataType.Float64Type:
    case Tavo.DataType.Int64Type:
        return "NumberEditor.qml"
    case Tavo.DataType.StringType:
        return "StringEditor.qml"
    case Tavo.DataType.DateType:
        return "DateEditor.qml"
    case Tavo.DataType.TimeType:
        return "TimeEditor.qml"
    }
    return ""
}

// The editor for the element: its file and the element model that keeps the decorator alive, or
// null, with one warning, when the element has none. Values that are only shown open nothing.
function pageFor(storageModel, element) {
    const log = Tavo.Logger.editors
    if (!element || !element.isValid || !element.isDataPoint) {
        console.warn(log, "No editor: not a parameter", element)
        return null
    }
    if (element.hasTextValue) {
        console.debug(log, "Shown as a value only")
        return null
    }
    const elementModel = storageModel ? storageModel.menuElementModelCache(element) : null
    const decorator = elementModel ? elementModel.decorator : null
    const file = decorator ? fileFor(decorator) : ""
    if (!file) {
        console.warn(log, "No editor for", element)
        return null
    }
    console.debug(log, "Editor", file, "for", decorator.label)
    return {"file": file, "properties": {"elementModel": elementModel, "decorator": decorator}}
}
