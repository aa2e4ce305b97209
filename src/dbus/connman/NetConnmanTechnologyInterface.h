#pragma once

#include <QDBusAbstractInterface>
#include <QDBusVariant>

namespace DBus::Connman {

// Proxy of one connman technology ("net.connman.Technology"); only its property changes are used.
class NetConnmanTechnologyInterface : public QDBusAbstractInterface
{
    Q_OBJECT

public:
    NetConnmanTechnologyInterface(const QString &service, const QString &path, const QDBusConnection &connection,
        QObject *parent = nullptr);
    ~NetConnmanTechnologyInterface() override;

signals:
    void PropertyChanged(const QString &name, const QDBusVariant &value);
};

} // namespace DBus::Connman
