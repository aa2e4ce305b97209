#include "util/ModbusTrafficFilter.h"

#include <QLoggingCategory>

#include <cstring>

namespace Util {

namespace {

QLoggingCategory::CategoryFilter previousFilter = nullptr;

void filterModbusTraffic(QLoggingCategory *category)
{
    if (previousFilter)
        previousFilter(category);
    const char *name = category->categoryName();
    if (std::strcmp(name, "qt.modbus") == 0 || std::strcmp(name, "qt.modbus.lowlevel") == 0)
        category->setEnabled(QtDebugMsg, false);
}

} // namespace

void installModbusTrafficFilter()
{
    static const bool installed = [] {
        previousFilter = QLoggingCategory::installFilter(filterModbusTraffic);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace Util
