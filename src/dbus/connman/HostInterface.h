#pragma once

#include <QString>
#include <QVector>

#include <functional>

namespace DBus::Connman {

// What the network configuration needs of one of the machine's network interfaces.
struct HostInterface
{
    QString name;
    // Six two-digit hexadecimal groups separated by colons, as the operating system reports it.
    QString hardwareAddress;
};

// How the interfaces are listed: the operating system's list in the program, a given one in tests.
using HostInterfaceScan = std::function<QVector<HostInterface>()>;

// The machine's network interfaces, in the order the operating system lists them.
QVector<HostInterface> hostInterfaces();

} // namespace DBus::Connman
