#pragma once

#include <QMetaObject>
#include <QObject>

#include <memory>

namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class Node;
}

namespace Env::Dev {

class IocSysCtrl;

// Stands in for the system-reset record (Data::System::SystemResetEvent) until that record
// exists: it takes the same constructor arguments and plays its part towards the I/O controller
// (listen to the first regionRefreshed, read the reset event code, acknowledge, stop listening),
// but records nothing and raises no event.
class IocResetEventStandIn : public QObject
{
    Q_OBJECT

public:
    IocResetEventStandIn(const std::shared_ptr<Data::Tree::Node> &node,
        Data::Evt::EventManager *eventManager, IocSysCtrl *sysCtrl);
    ~IocResetEventStandIn() override;

public slots:
    void regionUpdated();

private:
    IocSysCtrl *m_sysCtrl;
    QMetaObject::Connection m_connection;
};

} // namespace Env::Dev
