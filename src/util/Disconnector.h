#pragma once

#include <QMetaObject>

namespace Util {

// Owns one signal connection and cuts it when destroyed, so a component's
// connections end with the component.
class Disconnector
{
public:
    explicit Disconnector(QMetaObject::Connection &&connection);
    virtual ~Disconnector();
    Disconnector(const Disconnector &) = delete;
    Disconnector &operator=(const Disconnector &) = delete;

    void disconnect();

private:
    QMetaObject::Connection m_connection;
};

} // namespace Util
