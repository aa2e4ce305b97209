#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QString>
#include <QVariantList>

namespace TestSupport {

class PrivateSystemBus;

// A fake D-Bus service written in Python (tests/support/dbus) running on a private bus: started
// before the client under test is built, it records every call and is steered through its control
// interface tavo.test.Control at "/".
class DBusFake
{
public:
    // script: a file name in tests/support/dbus; service: the name it owns.
    DBusFake(const PrivateSystemBus &bus, const QString &script, const QString &service);
    ~DBusFake();
    DBusFake(const DBusFake &) = delete;
    DBusFake &operator=(const DBusFake &) = delete;

    // Starts the fake and waits until it owns its name.
    bool start();

    // Each call so far as a map: "path", "interface", "member", "args" and their D-Bus "types"
    // (a signature, or for a dictionary its entries' types by key).
    QVariantList calls() const;
    // The calls of one member, in order.
    QVariantList calls(const QString &member) const;
    bool clearCalls() const;
    // Calls a method of the control interface; the reply (an error reply when it failed).
    QDBusMessage control(const QString &method, const QVariantList &arguments = {}) const;

private:
    QDBusConnection m_connection;
    QString m_script;
    QString m_service;
    QString m_address;
    QProcess m_process;
};

} // namespace TestSupport
