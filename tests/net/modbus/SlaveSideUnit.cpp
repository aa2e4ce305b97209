/*
 * Builds a working unit on disposable copies: the tree supplies the Modbus and system nodes, while
 * the event manager works on a copied log file. The counting methods query the databases directly,
 * so tests check what was stored. Check isValid() first, because endpoint() dereferences the
 * Modbus node unguarded.
 */
#include "SlaveSideUnit.h"

#include "config/Config.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "support/SqlRows.h"

#include <QFile>
#include <QTcpServer>

namespace TestSupport {

using namespace Data::Tree;

SlaveSideUnit::SlaveSideUnit()
    : m_eventLog(m_eventDir.path(QStringLiteral("event-log.sqlite3")))
{
    const QString defaultLog = Config::defaultDir() + QStringLiteral("/event-log.sqlite3");
    // QFile::copy carries the source's permissions over, so a read-only default log would give a
    // copy that cannot be written.
    if (QFile::copy(defaultLog, m_eventLog))
        QFile::setPermissions(m_eventLog, QFile::ReadOwner | QFile::WriteOwner);
    m_events = std::make_unique<Data::Evt::EventManager>(m_eventLog, defaultLog);
    if (m_tree.isValid())
        m_modbus = m_tree.node(Paths::communicationModbus());
}

SlaveSideUnit::~SlaveSideUnit() = default;

bool SlaveSideUnit::isValid() const
{
    return m_tree.isValid() && m_modbus && QFile::exists(m_eventLog);
}

std::shared_ptr<Node> SlaveSideUnit::endpoint(bool tcp) const
{
    return m_modbus->getChild(NodeKey(tcp ? NodeClass::ModbusTcp : NodeClass::ModbusRtu, 0));
}

std::shared_ptr<Node> SlaveSideUnit::system() const
{
    return m_tree.node(Paths::system());
}

int SlaveSideUnit::eventCount(int eventClassId, bool openOnly) const
{
    return sqlCount(m_eventLog,
        QStringLiteral("SELECT count(*) FROM event_objects WHERE "
                       "event_classes_id = %1%2")
            .arg(eventClassId)
            .arg(openOnly ? QStringLiteral(" AND event_objects_stop IS NULL") : QString()));
}

int SlaveSideUnit::versionCount(int paramId) const
{
    return m_tree
        .queryValue(
            QStringLiteral("SELECT count(*) FROM param_object_versions WHERE param_objects_id = %1").arg(paramId))
        .toInt();
}

int SlaveSideUnit::freePort()
{
    // Port 0 lets the system choose; the probe closes on return, so the port is not reserved. 0
    // means listening failed.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

} // namespace TestSupport
