/*
 * Holds the state of an event and defines how events are ordered. Whether an event is lasting
 * comes from its class, and a lasting event is active while its stop is invalid, so setStop is
 * what ends it. The other comparison operators all rest on operator<.
 */
#include "data/evt/Event.h"

#include <QCoreApplication>

namespace Data::Evt {

Event::Event(int entryId, EventClass *eventClass, const QDateTime &start, const QDateTime &stop)
    : m_entryId(entryId)
    , m_eventClass(eventClass)
    , m_start(start)
    , m_stop(stop)
{
}

// eventClass is dereferenced before the delegated constructor runs, so it must not be null.
Event::Event(int entryId, EventClass *eventClass, const QDateTime &start)
    : Event(entryId, eventClass, start, eventClass->isLasting() ? QDateTime() : start)
{
}

bool Event::isLasting() const
{
    return m_eventClass->isLasting();
}

bool Event::isActive() const
{
    return isLasting() && !m_stop.isValid();
}

void Event::setStop(const QDateTime &stop)
{
    m_stop = stop;
    emit stopChanged();
    emit isActiveChanged();
}

QString Event::translated(Text text) const
{
    // metaObject() is virtual, so the context is the concrete class, such as
    // Data::Evt::EcFanEvent.
    return QCoreApplication::translate(metaObject()->className(), text.source, text.comment);
}

bool operator<(const Event &x, const Event &y)
{
    const bool xStopped = x.stop().isValid();
    const bool yStopped = y.stop().isValid();
    // An open event has no stop to compare: against one stopped at 10:00 it is the greater,
    // whatever the starts.
    if (xStopped != yStopped)
        return xStopped;
    if (x.stop() != y.stop())
        return x.stop() < y.stop();
    if (x.start() != y.start())
        return x.start() < y.start();
    return x.entryId() < y.entryId();
}

bool operator>(const Event &x, const Event &y)
{
    return y < x;
}

bool operator<=(const Event &x, const Event &y)
{
    return !(y < x);
}

bool operator>=(const Event &x, const Event &y)
{
    return !(x < y);
}

QDebug operator<<(QDebug debug, const Event &event)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Event(id: " << event.entryId() << ", eventClass: " << *event.eventClass()
                    << ", start: " << event.start() << ", stop: " << event.stop() << ", isActive: " << event.isActive()
                    << ")";
    return debug;
}

std::ostream &operator<<(std::ostream &stream, const Event &event)
{
    return stream << "Event(id: " << event.entryId() << ")";
}

} // namespace Data::Evt
