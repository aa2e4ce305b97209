#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace TestSupport {

// Captures every message written while it lives, with its type and category;
// the previous message handler is restored on destruction. One capture at a time.
class LogCapture
{
public:
    struct Message
    {
        QtMsgType type;
        QString category;
        QString text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QList<Message> messages() const;
    QList<Message> messages(QtMsgType type, const QString &category = {}) const;
    bool contains(const QString &fragment) const;
    // The messages that contain the fragment.
    int count(const QString &fragment) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text);

    QtMessageHandler m_previous;
    QList<Message> m_messages;
};

} // namespace TestSupport
