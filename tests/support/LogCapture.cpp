/*
 * Collects Qt log messages through a process-wide handler that finds the living capture by a
 * static pointer. Messages can come from any thread, so one mutex guards both pointer and list.
 * Captured messages are not passed on to the previous handler.
 */
#include "support/LogCapture.h"

#include <QMutex>
#include <QMutexLocker>

namespace TestSupport {

namespace {
LogCapture *s_active = nullptr;
QMutex s_mutex;
} // namespace

LogCapture::LogCapture()
{
    QMutexLocker lock(&s_mutex);
    Q_ASSERT(!s_active);
    s_active = this;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    // The old handler is back before the pointer is cleared; a thread still inside handler() then
    // waits for the lock and finds either a live capture or null.
    qInstallMessageHandler(m_previous);
    QMutexLocker lock(&s_mutex);
    s_active = nullptr;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    QMutexLocker lock(&s_mutex);
    if (s_active)
        s_active->m_messages.append({ type, QString::fromUtf8(context.category), text });
}

QList<LogCapture::Message> LogCapture::messages() const
{
    QMutexLocker lock(&s_mutex);
    return m_messages;
}

QList<LogCapture::Message> LogCapture::messages(QtMsgType type, const QString &category) const
{
    QList<Message> result;
    // Works on the copy from messages(), so the lock, which is not recursive, is free again during
    // the search. An empty category matches every category.
    for (const Message &m : messages()) {
        if (m.type == type && (category.isEmpty() || m.category == category))
            result.append(m);
    }
    return result;
}

bool LogCapture::contains(const QString &fragment) const
{
    for (const Message &m : messages()) {
        if (m.text.contains(fragment))
            return true;
    }
    return false;
}

int LogCapture::count(const QString &fragment) const
{
    int count = 0;
    for (const Message &m : messages())
        count += m.text.contains(fragment) ? 1 : 0;
    return count;
}

void LogCapture::clear()
{
    QMutexLocker lock(&s_mutex);
    m_messages.clear();
}

} // namespace TestSupport
