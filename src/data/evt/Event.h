#pragma once

#include "data/evt/EventClass.h"

#include <QDateTime>
#include <QDebug>
#include <QObject>
#include <QString>

#include <ostream>

namespace Data::Evt {

// One recorded occurrence of an event class. Momentary events have stop = start; a lasting event
// is active until the event manager gives it a stop. The kinds add their details and build the
// message; the user interface reads everything through the properties.
class Event : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int entryId READ entryId CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(Data::Evt::EventClass *eventClass READ eventClass CONSTANT)
    Q_PROPERTY(QDateTime start READ start CONSTANT)
    Q_PROPERTY(QDateTime stop READ stop NOTIFY stopChanged)
    Q_PROPERTY(bool isLasting READ isLasting CONSTANT)
    Q_PROPERTY(bool isActive READ isActive NOTIFY isActiveChanged)

public:
    // A source text with its disambiguation, as marked for the translation catalogues.
    struct Text
    {
        const char *source;
        const char *comment;
    };
    // The source text a kind shows for one class id.
    struct ClassText
    {
        EventClass::Id id;
        Text text;
    };

    Event(int entryId, EventClass *eventClass, const QDateTime &start, const QDateTime &stop);
    // The stop follows from the class: the start for a momentary class, none for a lasting one.
    Event(int entryId, EventClass *eventClass, const QDateTime &start);

    // 0 for an event that could not be stored.
    int entryId() const { return m_entryId; }
    EventClass *eventClass() const { return m_eventClass; }
    QDateTime start() const { return m_start; }
    QDateTime stop() const { return m_stop; }
    bool isLasting() const;
    bool isActive() const;

    // Emits both signals on every call, also when the value stays.
    void setStop(const QDateTime &stop);

    // Built and translated at each read, so it follows the current language.
    virtual QString message() const = 0;

signals:
    void stopChanged();
    void isActiveChanged();

protected:
    // The text of the event's class from a kind's table, or the fallback.
    template<std::size_t N>
    Text textOf(const ClassText (&table)[N], Text fallback) const
    {
        for (const ClassText &entry : table) {
            if (entry.id == m_eventClass->entryId())
                return entry.text;
        }
        return fallback;
    }
    // Translates with the kind's class name as context.
    QString translated(Text text) const;

private:
    int m_entryId;
    EventClass *m_eventClass;
    QDateTime m_start;
    QDateTime m_stop;
};

// Finished before open, then by stop, then by start; "greater" puts the newest first.
bool operator<(const Event &x, const Event &y);
bool operator>(const Event &x, const Event &y);
bool operator<=(const Event &x, const Event &y);
bool operator>=(const Event &x, const Event &y);

QDebug operator<<(QDebug debug, const Event &event);
std::ostream &operator<<(std::ostream &stream, const Event &event);

} // namespace Data::Evt
