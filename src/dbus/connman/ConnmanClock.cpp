#include "dbus/connman/ConnmanClock.h"

#include "dbus/SystemBus.h"
#include "util/Logging.h"

namespace DBus::Connman {

namespace {

const QString connmanClockTime = QStringLiteral("Time");

} // namespace

ConnmanClock::ConnmanClock(int replyTimeoutMs)
    : QObject(nullptr)
    , m_interface(QStringLiteral("net.connman"), QStringLiteral("/"), SystemBus::connection())
{
    m_interface.setTimeout(replyTimeoutMs);
    m_properties = getProperties();
    connect(&m_interface, &NetConnmanClockInterface::PropertyChanged, this, &ConnmanClock::onPropertyChanged);
    qCDebug(logCategoryDbusConnman) << "Clock initialized with:" << dateTime().toString(Qt::TextDate) << " = "
                                    << seconds() << " seconds since epoche";
}

ConnmanClock::~ConnmanClock() = default;

Properties ConnmanClock::getProperties()
{
    QDBusPendingReply<Properties> reply = m_interface.GetProperties();
    reply.waitForFinished();
    if (reply.isError()) {
        qCWarning(logCategoryDbusConnman) << "error reading Clock.GetProperties:" << reply.error();
        return {};
    }
    const Properties properties = toProperties(reply.argumentAt(0));
    qCDebug(logCategoryDbusConnman) << "Clock.GetProperties:" << properties;
    return properties;
}

quint64 ConnmanClock::seconds() const
{
    bool ok = false;
    const quint64 value = m_properties.value(connmanClockTime).toULongLong(&ok);
    return ok ? value : 0;
}

QDateTime ConnmanClock::dateTime() const
{
    const quint64 value = seconds();
    return value == 0 ? QDateTime() : QDateTime::fromSecsSinceEpoch(qint64(value));
}

void ConnmanClock::onPropertyChanged(const QString &name, const QDBusVariant &value)
{
    qCDebug(logCategoryDbusConnman) << "onPropertyChanged:" << name << value.variant();
    if (name != connmanClockTime)
        return;
    bool ok = false;
    const quint64 seconds = value.variant().toULongLong(&ok);
    if (!ok)
        return;
    // Kept before the signal, so that seconds and dateTime tell the new time to its listeners.
    m_properties.insert(connmanClockTime, value.variant());
    emit secondsChanged(seconds);
}

} // namespace DBus::Connman
