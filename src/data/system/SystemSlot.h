/*
 * Immutable slot record for QML: both values are fixed at construction and exposed as constant
 * properties, so no change signal is needed.
 */
#pragma once

#include <QObject>

namespace Data::System {

// A row of system_slots.
class SystemSlot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int entryId READ entryId CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    SystemSlot(int entryId, const QString &name);

    int entryId() const { return m_entryId; }
    QString name() const { return m_name; }

private:
    const int m_entryId;
    const QString m_name;
};

} // namespace Data::System
