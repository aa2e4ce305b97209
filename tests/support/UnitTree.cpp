/*
 * Loads a real data tree from a temporary database and gives tests short ways to reach its nodes,
 * parameters and events. The constructors differ in how the schema is changed before load(), which
 * opens the connection and builds the root on it. The event manager is independent of the tree and
 * is made on first use.
 */
#include "support/UnitTree.h"

#include "config/Config.h"
#include "data/SqliteConnection.h"
#include "data/evt/EventManager.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

#include <exception>
#include <optional>

namespace TestSupport {

UnitTree::UnitTree(const Prepare &prepare)
{
    if (!m_fixture.isValid())
        return;
    if (prepare)
        prepare(m_fixture);
    load();
}

UnitTree::UnitTree(const QString &script)
{
    // If the script fails, load() is skipped and isValid() stays false.
    if (m_fixture.isValid() && (script.isEmpty() || m_fixture.exec(script)))
        load();
}

UnitTree::UnitTree(Unloaded)
{
}

// The root works on the connection, so it goes first. Defined here because the header only
// declares the types that the unique pointers delete.
UnitTree::~UnitTree()
{
    m_eventManager.reset();
    m_root.reset();
    m_connection.reset();
}

// Resetting the root drops only this object's reference. Nodes a test still holds would outlive
// their connection, so release them before a reload.
bool UnitTree::load()
{
    if (!m_fixture.isValid())
        return false;
    // A reload, as at the next start: the connection is named after the file, so the old goes first.
    m_root.reset();
    m_connection.reset();
    try {
        m_connection = std::make_unique<Data::SqliteConnection>(m_fixture.filePath());
    } catch (const std::exception &error) {
        qWarning() << "cannot open" << m_fixture.filePath() << error.what();
        return false;
    }
    m_root = Data::Tree::Node::createRoot(*m_connection);
    return bool(m_root);
}

std::shared_ptr<Data::Tree::Node> UnitTree::node(const Data::Tree::PurePath &path) const
{
    return m_root ? m_root->getNode(path) : nullptr;
}

// Without a connection, on a failed statement or with no row, the result is an invalid QVariant.
QVariant UnitTree::queryValue(const QString &statement) const
{
    if (!m_connection)
        return {};
    QSqlQuery query(m_connection->database());
    if (!query.exec(statement)) {
        qWarning() << "query failed:" << statement << query.lastError().text();
        return {};
    }
    return query.next() ? query.value(0) : QVariant();
}

Data::Evt::EventManager *UnitTree::eventManager() const
{
    if (!m_eventManager) {
        const QString source = Config::defaultDir() + QStringLiteral("/event-log.sqlite3");
        const QString target = eventLogPath();
        if (!QFile::copy(source, target))
            qWarning() << "cannot copy" << source << "to" << target;
        // The copy takes over the permissions of the default file, which may be read-only; the
        // event manager needs to write.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        m_eventManager = std::make_unique<Data::Evt::EventManager>(target, source);
    }
    return m_eventManager.get();
}

QString UnitTree::eventLogPath() const
{
    return m_logDir.path(QStringLiteral("event-log.sqlite3"));
}

// Stores the target's entry id, or an empty value for no target. A missing parameter returns
// false.
bool UnitTree::select(const std::shared_ptr<Data::Tree::NodeParam> &param,
    const std::shared_ptr<Data::Tree::Node> &target)
{
    if (!param)
        return false;
    const std::optional<int> content = target ? std::optional<int>(target->entryId()) : std::nullopt;
    return param->setContent(content) == Data::Tree::DataPointError::None;
}

bool UnitTree::select(const std::shared_ptr<Data::Tree::Node> &node, Data::Tree::ParamClass::Id srcClass,
    const std::shared_ptr<Data::Tree::Node> &target)
{
    // A null node becomes a null parameter, which the other overload rejects.
    return select(node ? node->dataPoint<Data::Tree::NodeParam>(srcClass) : nullptr, target);
}

bool UnitTree::selectInput(const std::shared_ptr<Data::Tree::Node> &sensor,
    const std::shared_ptr<Data::Tree::Node> &input)
{
    return select(sensor, Data::Tree::ParamClass::AnalogInputSrc, input);
}

} // namespace TestSupport
