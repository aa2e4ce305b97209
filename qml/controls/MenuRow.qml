import QtQuick 2.15
import Tavo 1.0

// One entry of a menu page: its name and, for a data point, its value.
TextRow {
    id: row
    // The storage model's roles of this row.
    property var element
    property bool isMenuLevel
    readonly property alias elementModel: elementModel
    text: elementModel.name
    value: isMenuLevel ? ">" : valueText()

    MenuElementModel {
        id: elementModel
        localeElement: ({"element": row.element, "localeManager": TavoServer.localeManager})
    }

    // The decorator's text carries the unit already.
    function valueText() {
        const decorator = elementModel.decorator
        if (!decorator || decorator.textValue === undefined)
            return TavoServer.localeManager.emptyString
        return decorator.textValue
    }
}
