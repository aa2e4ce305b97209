#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantMap>
#include <QVector>

class QDBusArgument;

namespace DBus::Rauc {

// One entry of the update service's slot status, the D-Bus structure (sa{sv}).
struct RaucSlotStatus
{
    QString slotName;
    QVariantMap status;
};

// The slot status as "GetSlotStatus" answers it: a(sa{sv}).
using RaucSlotStatusArray = QVector<RaucSlotStatus>;

QDBusArgument &operator<<(QDBusArgument &argument, const RaucSlotStatus &slotStatus);
const QDBusArgument &operator>>(const QDBusArgument &argument, RaucSlotStatus &slotStatus);
QDBusArgument &operator<<(QDBusArgument &argument, const RaucSlotStatusArray &array);
const QDBusArgument &operator>>(const QDBusArgument &argument, RaucSlotStatusArray &array);

// Once per process, before a RAUC proxy exists: the meta-types and their D-Bus operators.
void registerDBusTypes();

} // namespace DBus::Rauc

Q_DECLARE_METATYPE(DBus::Rauc::RaucSlotStatus)
Q_DECLARE_METATYPE(DBus::Rauc::RaucSlotStatusArray)
