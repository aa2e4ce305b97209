#pragma once

#include "dbus/connman/ConnmanTypes.h"

#include <QDBusAbstractInterface>
#include <QDBusPendingReply>

namespace DBus::Connman {

// Proxy of one connman service ("net.connman.Service"): its settings are written with
// SetProperty and reported with PropertyChanged.
class NetConnmanServiceInterface : public QDBusAbstractInterface
{
    Q_OBJECT

public:
    NetConnmanServiceInterface(const QString &service, const QString &path, const QDBusConnection &connection,
        QObject *parent = nullptr);
    ~NetConnmanServiceInterface() override;

    QDBusPendingReply<> SetProperty(const QString &name, const QDBusVariant &value);

signals:
    void PropertyChanged(const QString &name, const QDBusVariant &value);
};

} // namespace DBus::Connman
