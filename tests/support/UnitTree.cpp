#include "support/UnitTree.h"

#include "data/SqliteConnection.h"
#include "data/tree/Node.h"
#include "support/DataTreeFixture.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

#include <exception>

namespace TestSupport {

namespace {

const QString fileName = QStringLiteral("node-param.sqlite3");

} // namespace

UnitTree::UnitTree()
{
    const QString source = DataTreeFixture::defaultDatabase();
    const QString target = m_temp.path(fileName);
    if (!QFile::copy(source, target)) {
        qWarning() << "cannot copy" << source << "to" << target;
        return;
    }
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    try {
        m_connection = std::make_unique<Data::SqliteConnection>(target);
    } catch (const std::exception &error) {
        qWarning() << "cannot open" << target << error.what();
        return;
    }
    m_root = Data::Tree::Node::createRoot(*m_connection);
}

UnitTree::~UnitTree()
{
    m_root.reset();
    m_connection.reset();
}

QString UnitTree::filePath() const
{
    return m_temp.path(fileName);
}

std::shared_ptr<Data::Tree::Node> UnitTree::node(const Data::Tree::PurePath &path) const
{
    return m_root ? m_root->getNode(path) : nullptr;
}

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

} // namespace TestSupport
