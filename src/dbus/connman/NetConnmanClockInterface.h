/*
 * Declares a typed Qt proxy whose method returns a pending reply and whose signal Qt feeds from
 * the bus.
 */
#pragma once

#include "dbus/connman/ConnmanTypes.h"

#include <QDBusAbstractInterface>
#include <QDBusPendingReply>

namespace DBus::Connman {

// Proxy of connman's clock ("net.connman.Clock").
class NetConnmanClockInterface : public QDBusAbstractInterface
{
    Q_OBJECT

public:
    NetConnmanClockInterface(const QString &service, const QString &path, const QDBusConnection &connection,
        QObject *parent = nullptr);
    ~NetConnmanClockInterface() override;

    QDBusPendingReply<DBus::Connman::Properties> GetProperties();

signals:
    // Qt subscribes by this name and these parameter types, so both must match the bus signal.
    void PropertyChanged(const QString &name, const QDBusVariant &value);
};

} // namespace DBus::Connman
