/*
 * Converts slot status between its C++ form and the D-Bus type a(sa{sv}), and registers the RAUC
 * types with Qt. The array operators delegate each element to the structure operators, so the
 * layout of a slot is fixed in one place.
 */
#include "dbus/rauc/RaucSlotStatus.h"

#include "dbus/rauc/RaucProgress.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>

namespace DBus::Rauc {

QDBusArgument &operator<<(QDBusArgument &argument, const RaucSlotStatus &slotStatus)
{
    argument.beginStructure();
    argument << slotStatus.slotName;
    // The key and value types are named up front so that the signature a{sv} is known even for an
    // empty map.
    argument.beginMap(QVariant::String, qMetaTypeId<QDBusVariant>());
    for (auto entry = slotStatus.status.cbegin(); entry != slotStatus.status.cend(); ++entry) {
        argument.beginMapEntry();
        // The wrapper marks the value as a D-Bus variant; the reader unwraps it with variant().
        argument << entry.key() << QDBusVariant(entry.value());
        argument.endMapEntry();
    }
    argument.endMap();
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, RaucSlotStatus &slotStatus)
{
    argument.beginStructure();
    argument >> slotStatus.slotName;
    argument.beginMap();
    // The target may already hold entries, which would otherwise win over the received ones.
    slotStatus.status.clear();
    while (!argument.atEnd()) {
        QString key;
        QDBusVariant value;
        argument.beginMapEntry();
        argument >> key >> value;
        argument.endMapEntry();
        // The first occurrence of a key stays.
        if (!slotStatus.status.contains(key))
            slotStatus.status.insert(key, value.variant());
    }
    argument.endMap();
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const RaucSlotStatusArray &array)
{
    // The element type gives an empty array its signature as well.
    argument.beginArray(qMetaTypeId<RaucSlotStatus>());
    for (const RaucSlotStatus &slotStatus : array)
        argument << slotStatus;
    argument.endArray();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, RaucSlotStatusArray &array)
{
    array.clear();
    argument.beginArray();
    while (!argument.atEnd()) {
        RaucSlotStatus slotStatus;
        argument >> slotStatus;
        array.append(slotStatus);
    }
    argument.endArray();
    return argument;
}

// Registers each type twice: with Qt under its qualified name, then with QtDBus for its stream
// operators. The array's signature is built from that of RaucSlotStatus, so the element must be
// registered before the array is used on the bus.
void registerDBusTypes()
{
    qRegisterMetaType<RaucProgress>("DBus::Rauc::RaucProgress");
    qRegisterMetaType<RaucSlotStatus>("DBus::Rauc::RaucSlotStatus");
    qRegisterMetaType<RaucSlotStatusArray>("DBus::Rauc::RaucSlotStatusArray");
    qDBusRegisterMetaType<RaucProgress>();
    qDBusRegisterMetaType<RaucSlotStatus>();
    qDBusRegisterMetaType<RaucSlotStatusArray>();
}

} // namespace DBus::Rauc
