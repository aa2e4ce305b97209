#include "util/ModbusTrafficFilter.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMutex>
#include <QString>

#include <cstring>

namespace Util {

namespace {

const char *const libraryCategory = "qt.modbus";

QLoggingCategory::CategoryFilter previousFilter = nullptr;
QtMessageHandler previousHandler = nullptr;
qint64 warningIntervalMs = 0;

void filterModbusTraffic(QLoggingCategory *category)
{
    if (previousFilter)
        previousFilter(category);
    const char *name = category->categoryName();
    if (std::strcmp(name, libraryCategory) == 0 || std::strcmp(name, "qt.modbus.lowlevel") == 0)
        category->setEnabled(QtDebugMsg, false);
}

// The library warns from the serial line's thread.
void limitLibraryWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && context.category && std::strcmp(context.category, libraryCategory) == 0) {
        static QMutex mutex;
        static QElapsedTimer lastWarning;
        static int suppressed = 0;
        const QMutexLocker lock(&mutex);
        if (lastWarning.isValid() && lastWarning.elapsed() < warningIntervalMs) {
            ++suppressed;
            return;
        }
        if (suppressed > 0) {
            previousHandler(type, context,
                QStringLiteral("%1 further warnings about Modbus traffic were suppressed").arg(suppressed));
            suppressed = 0;
        }
        lastWarning.start();
    }
    previousHandler(type, context, text);
}

} // namespace

void installModbusTrafficFilter(std::chrono::milliseconds warningInterval)
{
    static const bool installed = [warningInterval] {
        previousFilter = QLoggingCategory::installFilter(filterModbusTraffic);
        warningIntervalMs = warningInterval.count();
        previousHandler = qInstallMessageHandler(limitLibraryWarnings);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace Util
