#include "util/Disconnector.h"

#include <QObject>

namespace Util {

Disconnector::Disconnector(QMetaObject::Connection &&connection)
    : m_connection(std::move(connection))
{
}

Disconnector::~Disconnector()
{
    disconnect();
}

void Disconnector::disconnect()
{
    // A connection whose sender or receiver died converts to false.
    if (m_connection)
        QObject::disconnect(m_connection);
}

} // namespace Util
