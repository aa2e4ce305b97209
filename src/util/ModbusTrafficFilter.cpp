#include "util/ModbusTrafficFilter.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <QString>
#include <QTimer>

#include <cstring>

namespace Util {

namespace {

const char *const libraryCategory = "qt.modbus";

QLoggingCategory::CategoryFilter previousFilter = nullptr;
QtMessageHandler previousHandler = nullptr;
std::chrono::milliseconds libraryQuietInterval;
QMutex libraryLogMutex;

void filterModbusTraffic(QLoggingCategory *category)
{
    if (previousFilter)
        previousFilter(category);
    const char *name = category->categoryName();
    if (std::strcmp(name, libraryCategory) == 0 || std::strcmp(name, "qt.modbus.lowlevel") == 0)
        category->setEnabled(QtDebugMsg, false);
}

// Its lines go straight to the handler that was in place: they are written from within this one.
RepeatedLog &libraryLog()
{
    static const QLoggingCategory category(libraryCategory);
    static RepeatedLog log = [] {
        RepeatedLog made(category);
        made.setWriter([](QtMsgType type, const QString &line) {
            previousHandler(type, QMessageLogContext(nullptr, 0, nullptr, libraryCategory), line);
        });
        return made;
    }();
    return log;
}

template<typename Write>
void writeLibraryLog(Write write)
{
    const QMutexLocker lock(&libraryLogMutex);
    write(libraryLog());
}

// The warnings carry the bytes of the frame: without its numbers, a warning is a kind of fault.
QString kindOf(const QString &text)
{
    static const QRegularExpression numbers(QStringLiteral("0x[0-9a-fA-F]+|[0-9]+"));
    return QString(text).remove(numbers);
}

void endLibraryWarnings()
{
    writeLibraryLog([](RepeatedLog &log) {
        log.end(QtInfoMsg, QStringLiteral("No more warnings about Modbus traffic for a while"));
    });
}

// The library warns from the thread of its serial line; the quiet interval runs on the main thread,
// on a timer of the application of the pass.
void restartQuietInterval()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    QMetaObject::invokeMethod(
        application,
        [application] {
            static QPointer<QTimer> quietTimer;
            if (!quietTimer) {
                quietTimer = new QTimer(application);
                quietTimer->setSingleShot(true);
                QObject::connect(quietTimer, &QTimer::timeout, endLibraryWarnings);
            }
            quietTimer->start(libraryQuietInterval);
        },
        Qt::QueuedConnection);
}

void limitLibraryWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && context.category && std::strcmp(context.category, libraryCategory) == 0) {
        writeLibraryLog([&](RepeatedLog &log) { log.repeat(QtWarningMsg, kindOf(text), text); });
        restartQuietInterval();
        return;
    }
    previousHandler(type, context, text);
}

} // namespace

void installModbusTrafficFilter(std::chrono::milliseconds quietInterval)
{
    static const bool installed = [quietInterval] {
        previousFilter = QLoggingCategory::installFilter(filterModbusTraffic);
        libraryQuietInterval = quietInterval;
        previousHandler = qInstallMessageHandler(limitLibraryWarnings);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace Util
