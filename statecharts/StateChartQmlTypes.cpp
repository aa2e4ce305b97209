#include "StateChartQmlTypes.h"

#include "MenuStateChart.h"

#include <QQmlEngine>

// The resource bundle lives in a static library: referencing its initialiser keeps it linked.
static void initModelsResource()
{
    Q_INIT_RESOURCE(models);
}

namespace StateCharts {

void registerQmlTypes()
{
    initModelsResource();
    qmlRegisterType<Menu::Models::MenuStateChart>("Tavo", 1, 0, "MenuStateChart");
}

} // namespace StateCharts
