#pragma once

#include "data/SqliteConnection.h"
#include "data/tree/Node.h"
#include "data/tree/UnitType.h"
#include "support/DataTreeFixture.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <QtDebug>

#include <exception>
#include <memory>

// The unit's data tree on a copy of the generated default node-parameter database, with an
// optional script run on the copy before the tree is loaded, so that a test can show a data point
// in another unit than the schema gives it.
class ScriptedUnitTree
{
public:
    explicit ScriptedUnitTree(const QString &script = QString())
    {
        const QString target = m_temp.path(fileName());
        if (!QFile::copy(TestSupport::DataTreeFixture::defaultDatabase(), target)) {
            qWarning() << "cannot copy the default node-parameter database";
            return;
        }
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        if (!script.isEmpty() && !m_temp.runScript(fileName(), script))
            return;
        try {
            m_connection = std::make_unique<Data::SqliteConnection>(target);
        } catch (const std::exception &error) {
            qWarning() << "cannot open" << target << error.what();
            return;
        }
        m_root = Data::Tree::Node::createRoot(*m_connection);
    }
    ~ScriptedUnitTree()
    {
        m_root.reset();
        m_connection.reset();
    }
    ScriptedUnitTree(const ScriptedUnitTree &) = delete;
    ScriptedUnitTree &operator=(const ScriptedUnitTree &) = delete;

    bool isValid() const { return bool(m_root); }
    std::shared_ptr<Data::Tree::Node> node(const Data::Tree::PurePath &path) const
    {
        return m_root ? m_root->getNode(path) : nullptr;
    }

    // Shows the class's values in another unit (Percent by default).
    static QString unitScript(Data::Tree::ParamClass::Id paramClass, const char *table,
        Data::Tree::UnitType::Id unit = Data::Tree::UnitType::Percent)
    {
        return QStringLiteral("UPDATE %1 SET unit_types_id = %2 WHERE param_classes_id = %3;\n")
            .arg(QLatin1String(table))
            .arg(int(unit))
            .arg(int(paramClass));
    }

private:
    static QString fileName() { return QStringLiteral("node-param.sqlite3"); }

    TestSupport::TempDatabase m_temp;
    std::unique_ptr<Data::SqliteConnection> m_connection;
    std::shared_ptr<Data::Tree::Node> m_root;
};
