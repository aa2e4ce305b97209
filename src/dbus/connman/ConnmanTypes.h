#pragma once

#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QVariantMap>

// The dictionaries that cross the bus to and from connman, and the printers with which the
// connman client logs them.
namespace DBus::Connman {

// The properties of one connman object: a{sv}.
using Properties = QVariantMap;
// An object path with its properties: (oa{sv}).
using ObjectProperties = QPair<QDBusObjectPath, Properties>;
// a(oa{sv}), in the order received.
using ObjectPropertiesArray = QList<ObjectProperties>;

// Once per process, before any connman proxy exists.
void registerDBusTypes();

// A reply argument or a property value read as a dictionary: a D-Bus structure is decoded, a map
// taken as it is; anything else gives an empty dictionary.
Properties toProperties(const QVariant &value);

QDebug operator<<(QDebug debug, const QDBusObjectPath &path);
QDebug operator<<(QDebug debug, const QDBusVariant &variant);
QDebug operator<<(QDebug debug, const Properties &properties);
QDebug operator<<(QDebug debug, const ObjectProperties &objectProperties);
QDebug operator<<(QDebug debug, const ObjectPropertiesArray &array);

} // namespace DBus::Connman

Q_DECLARE_METATYPE(DBus::Connman::ObjectProperties)
Q_DECLARE_METATYPE(DBus::Connman::ObjectPropertiesArray)
