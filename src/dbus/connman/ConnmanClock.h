#pragma once

#include "dbus/connman/ConnmanTypes.h"
#include "dbus/connman/NetConnmanClockInterface.h"

#include <QDateTime>
#include <QObject>

namespace DBus::Connman {

// connman's clock for the user interface (QML type "ConnmanClock"): the time in seconds since the
// epoch and as a local date and time. The properties are read once, blocking, when the clock is
// made; a time announced later is taken into them.
class ConnmanClock : public QObject
{
    Q_OBJECT
    Q_PROPERTY(quint64 seconds READ seconds NOTIFY secondsChanged)
    Q_PROPERTY(QDateTime dateTime READ dateTime NOTIFY secondsChanged)

public:
    // The longest the first read may block the main thread.
    static constexpr int DefaultReplyTimeoutMs = 2000;

    explicit ConnmanClock(int replyTimeoutMs = DefaultReplyTimeoutMs);
    ~ConnmanClock() override;

    // 0 without a time.
    quint64 seconds() const;
    // Invalid without a time.
    QDateTime dateTime() const;

signals:
    void secondsChanged(quint64 value);

public slots:
    void onPropertyChanged(const QString &name, const QDBusVariant &value);

private:
    Properties getProperties();

    NetConnmanClockInterface m_interface;
    Properties m_properties;
};

} // namespace DBus::Connman
