#pragma once

#include <QObject>
#include <QString>

namespace Data::Evt {

// The urgency of an event class. Its word follows the current language; the stored name and
// priority are shown in debug output only.
class EventLevel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Data::Evt::EventLevel::Id entryId READ entryId CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString localeString READ localeString CONSTANT)
    Q_PROPERTY(int priority READ priority CONSTANT)

public:
    enum Id {
        Alert = 1,
        Warning = 2,
        Info = 3,
        Debug = 4,
    };
    Q_ENUM(Id)

    EventLevel(Id entryId, int priority, QString name);

    Id entryId() const { return m_entryId; }
    int priority() const { return m_priority; }
    QString name() const { return m_name; }
    // Chosen by the id, not by the stored name, and translated at each read.
    QString localeString() const;

private:
    Id m_entryId;
    int m_priority;
    QString m_name;
};

} // namespace Data::Evt
