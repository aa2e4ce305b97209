#pragma once

#include <QDBusAbstractInterface>
#include <QStringList>
#include <QVariantMap>

namespace DBus::Rauc {

// Proxy of "org.freedesktop.DBus.Properties": the client follows the update service's properties
// through the change signal only.
class OrgFreedesktopDBusPropertiesInterface : public QDBusAbstractInterface
{
    Q_OBJECT

public:
    OrgFreedesktopDBusPropertiesInterface(const QString &service, const QString &path,
        const QDBusConnection &connection, QObject *parent = nullptr);
    ~OrgFreedesktopDBusPropertiesInterface() override;

signals:
    void PropertiesChanged(const QString &interface_name, const QVariantMap &changed_properties,
        const QStringList &invalidated_properties);
};

} // namespace DBus::Rauc
