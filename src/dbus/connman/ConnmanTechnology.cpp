#include "dbus/connman/ConnmanTechnology.h"

#include "dbus/SystemBus.h"
#include "util/Logging.h"

namespace DBus::Connman {

ConnmanTechnology::ConnmanTechnology(const QDBusObjectPath &path)
    : NetConnmanTechnologyInterface(QStringLiteral("net.connman"), path.path(), SystemBus::connection())
{
    connect(this, &NetConnmanTechnologyInterface::PropertyChanged, this, &ConnmanTechnology::onPropertyChanged);
}

ConnmanTechnology::~ConnmanTechnology() = default;

void ConnmanTechnology::onPropertyChanged(const QString &name, const QDBusVariant &value)
{
    qCDebug(logCategoryDbusConnman) << "ConnmanTechnology::onPropertyChanged:" << name << value.variant();
}

} // namespace DBus::Connman
