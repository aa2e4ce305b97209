#include "dbus/connman/ConnmanTypes.h"

#include <QDBusArgument>
#include <QDBusMetaType>

namespace DBus::Connman {

void registerDBusTypes()
{
    qDBusRegisterMetaType<Properties>();
    qRegisterMetaType<ObjectProperties>("DBus::Connman::ObjectProperties");
    qDBusRegisterMetaType<ObjectProperties>();
    qRegisterMetaType<ObjectPropertiesArray>("DBus::Connman::ObjectPropertiesArray");
    qDBusRegisterMetaType<ObjectPropertiesArray>();
}

Properties toProperties(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<QDBusArgument>()) {
        const QDBusArgument argument = value.value<QDBusArgument>();
        Properties properties;
        // Another structure would be read as garbage.
        if (argument.currentType() == QDBusArgument::MapType)
            argument >> properties;
        return properties;
    }
    if (value.canConvert<QVariantMap>())
        return value.toMap();
    return {};
}

QDebug operator<<(QDebug debug, const QDBusObjectPath &path)
{
    debug << "ObjectPath {" << path.path() << "}";
    return debug;
}

QDebug operator<<(QDebug debug, const QDBusVariant &variant)
{
    debug << variant.variant();
    return debug;
}

QDebug operator<<(QDebug debug, const Properties &properties)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "Properties {\n";
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        debug << "\t" << it.key() << " = " << it.value();
        if (it.value().userType() == qMetaTypeId<QDBusArgument>())
            debug << " >> demarshall >> " << toProperties(it.value());
        debug << ",\n";
    }
    debug << "}";
    return debug;
}

QDebug operator<<(QDebug debug, const ObjectProperties &objectProperties)
{
    debug << "ObjectProperties {\n"
          << "Path =" << objectProperties.first.path() << "\n";
    debug << objectProperties.second << "\n}";
    return debug;
}

QDebug operator<<(QDebug debug, const ObjectPropertiesArray &array)
{
    const QDebugStateSaver saver(debug);
    debug << "ObjectPropertiesArray {\n";
    for (const ObjectProperties &element : array)
        debug.nospace() << element << ",";
    debug << "\n}";
    return debug;
}

} // namespace DBus::Connman
