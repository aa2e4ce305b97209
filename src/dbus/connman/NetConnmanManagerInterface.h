/*
 * Declares the typed proxy through which connman's global properties, services and technologies
 * are read and followed. Replies and signals carry the dictionary types of ConnmanTypes.h, whose
 * registration must come before the first proxy.
 */
#pragma once

#include "dbus/connman/ConnmanTypes.h"

#include <QDBusAbstractInterface>
#include <QDBusPendingReply>

namespace DBus::Connman {

// Proxy of connman's manager object ("net.connman.Manager"): the calls and signals the client uses.
class NetConnmanManagerInterface : public QDBusAbstractInterface
{
    Q_OBJECT

public:
    NetConnmanManagerInterface(const QString &service, const QString &path, const QDBusConnection &connection,
        QObject *parent = nullptr);
    ~NetConnmanManagerInterface() override;

    QDBusPendingReply<DBus::Connman::Properties> GetProperties();
    QDBusPendingReply<DBus::Connman::ObjectPropertiesArray> GetServices();
    QDBusPendingReply<> SetProperty(const QString &name, const QDBusVariant &value);

signals:
    void PropertyChanged(const QString &name, const QDBusVariant &value);
    // The namespaces are spelled out because moc records parameter types as text, which Qt looks
    // up among the registered names.
    void ServicesChanged(const DBus::Connman::ObjectPropertiesArray &changed, const QList<QDBusObjectPath> &removed);
    void TechnologyAdded(const QDBusObjectPath &path, const DBus::Connman::Properties &properties);
    void TechnologyRemoved(const QDBusObjectPath &path);
};

} // namespace DBus::Connman
