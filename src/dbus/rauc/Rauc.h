#pragma once

#include <QObject>

namespace DBus::Rauc {

// Client of the RAUC update service. Stand-in until the update service is built: it reports no
// operation and never changes it.
class Rauc : public QObject
{
    Q_OBJECT

public:
    enum Operation { Idle = 0, Installing = 1, Unknown = 2 };
    Q_ENUM(Operation)

    Rauc();

signals:
    void operationChanged(DBus::Rauc::Rauc::Operation newOperation);
};

} // namespace DBus::Rauc
