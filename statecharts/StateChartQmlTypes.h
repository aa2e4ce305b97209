#pragma once

namespace StateCharts {

// Registers the menu state chart as the creatable QML type "MenuStateChart" in "Tavo" 1.0 and makes
// the bundle of its script (":/models") available. Call once, before any QML engine exists.
void registerQmlTypes();

} // namespace StateCharts
