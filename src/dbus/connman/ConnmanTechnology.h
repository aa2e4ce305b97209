#pragma once

#include "dbus/connman/NetConnmanTechnologyInterface.h"

namespace DBus::Connman {

// A connman technology whose property changes are logged. The manager only logs technologies
// appearing and going, so nothing builds one in the running program.
class ConnmanTechnology : public NetConnmanTechnologyInterface
{
    Q_OBJECT

public:
    explicit ConnmanTechnology(const QDBusObjectPath &path);
    ~ConnmanTechnology() override;

public slots:
    void onPropertyChanged(const QString &name, const QDBusVariant &value);
};

} // namespace DBus::Connman
