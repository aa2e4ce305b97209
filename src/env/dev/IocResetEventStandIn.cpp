/*
 * On the first regionRefreshed it logs the reset event code and acknowledges it, then hears no
 * further refresh.
 */
#include "env/dev/IocResetEventStandIn.h"

#include "env/dev/IocSysCtrl.h"
#include "util/Logging.h"

namespace Env::Dev {

IocResetEventStandIn::IocResetEventStandIn(const std::shared_ptr<Data::Tree::Node> & /*node*/,
    Data::Evt::EventManager * /*eventManager*/, IocSysCtrl *sysCtrl)
    : m_sysCtrl(sysCtrl)
{
    m_connection = connect(
        m_sysCtrl, &IocSysCtrl::regionRefreshed, this, &IocResetEventStandIn::regionUpdated);
}

IocResetEventStandIn::~IocResetEventStandIn() = default;

void IocResetEventStandIn::regionUpdated()
{
    // Once per process start.
    disconnect(m_connection);
    // The code must be read before acknowledging, because the acknowledgement sets the stored code
    // to -1.
    qCInfo(logCategoryEnvDevIoController)
        << "I/O controller reset event code:" << m_sysCtrl->resetEvent();
    m_sysCtrl->acknowledgeResetStatus();
}

} // namespace Env::Dev
