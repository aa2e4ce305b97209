#pragma once

#include "data/SqliteConnection.h"
#include "data/tree/node/Node.h"
#include "support/DataTreeFixture.h"
#include "support/TempDatabase.h"

#include <QFile>

#include <memory>

// The data tree on a working copy of the generated default node-parameter database, with the
// schema as the unit has it. A script may change the copy's schema before the tree is loaded.
class SystemTree
{
public:
    explicit SystemTree(const QString &schemaChanges = {})
        : m_file(m_dir.path(QStringLiteral("node-param.sqlite3")))
    {
        if (!QFile::copy(TestSupport::DataTreeFixture::defaultDatabase(), m_file)
            || !QFile::setPermissions(m_file, QFile::permissions(m_file) | QFileDevice::WriteOwner))
            qFatal("cannot copy the default node-parameter database");
        if (!schemaChanges.isEmpty() && !m_dir.runScript(QStringLiteral("node-param.sqlite3"), schemaChanges))
            qFatal("cannot change the schema of the copy");
        open();
    }
    ~SystemTree() { close(); }
    SystemTree(const SystemTree &) = delete;
    SystemTree &operator=(const SystemTree &) = delete;

    std::shared_ptr<Data::Tree::Node> node(const Data::Tree::PurePath &path) const
    {
        return m_root ? m_root->getNode(path) : nullptr;
    }

    // Drops the tree and loads it again from the file, as the next start of the program does.
    void reopen()
    {
        close();
        open();
    }

private:
    void open()
    {
        m_connection = std::make_unique<Data::SqliteConnection>(m_file);
        m_root = Data::Tree::Node::createRoot(*m_connection);
    }
    void close()
    {
        m_root.reset();
        m_connection.reset();
    }

    TestSupport::TempDatabase m_dir;
    QString m_file;
    std::unique_ptr<Data::SqliteConnection> m_connection;
    std::shared_ptr<Data::Tree::Node> m_root;
};
