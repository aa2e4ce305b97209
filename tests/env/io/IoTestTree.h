/*
 * Builds a working tree and its event log from throwaway databases and takes both down again. The
 * constructor goes from schema changes to connection, root node, log copy and event manager; the
 * destructor goes back the other way, so that the connection outlasts what was built on it. Tests
 * reach nodes through the root, tie sensors to inputs with selectInput(), and read the stored
 * events straight from the log file with events().
 */
#pragma once

#include "data/SqliteConnection.h"
#include "data/evt/EventManager.h"
#include "data/tree/Node.h"
#include "data/tree/NodeParam.h"
#include "support/DataTreeFixture.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <functional>
#include <memory>

// The unit's schema on a temporary node-parameter database, with the root loaded, and the real
// event manager on a temporary copy of the default event log. Units and limits of Float64 classes
// can be changed before the tree is loaded, for the wrong-unit cases.
class IoTestTree
{
public:
    using Prepare = std::function<void(const TestSupport::DataTreeFixture &)>;

    // prepare may change the schema before the tree is loaded.
    explicit IoTestTree(const Prepare &prepare = {})
        : m_fixture(TestSupport::DataTreeFixture::DefaultSchema{})
    {
        if (prepare)
            prepare(m_fixture);
        // createRoot() gets this connection by reference, so it is opened first; prepare's changes
        // are in the database by then.
        m_connection = std::make_unique<Data::SqliteConnection>(m_fixture.filePath());
        m_root = Data::Tree::Node::createRoot(*m_connection);
        m_eventLog = m_logDir.path(QStringLiteral("event-log.sqlite3"));
        QFile::copy(QStringLiteral(TAVO_DEFAULT_EVENT_LOG), m_eventLog);
        // QFile::copy() takes the source's permissions along, so the copy of a read-only default
        // log could not be written without this.
        QFile::setPermissions(m_eventLog, QFile::ReadOwner | QFile::WriteOwner);
        m_eventManager = std::make_unique<Data::Evt::EventManager>(
            m_eventLog, QStringLiteral(TAVO_DEFAULT_EVENT_LOG));
    }
    ~IoTestTree()
    {
        // Gives up this object's references only: a test that still holds a node has to drop it
        // before the tree goes.
        m_eventManager.reset();
        m_root.reset();
        m_connection.reset();
    }

    bool isValid() const { return m_fixture.isValid() && m_root; }
    std::shared_ptr<Data::Tree::Node> root() const { return m_root; }
    std::shared_ptr<Data::Tree::Node> node(const Data::Tree::PurePath &path) const
    {
        // Needs a root, so isValid() has to be checked before the first call.
        return m_root->getNode(path);
    }
    Data::Evt::EventManager *eventManager() const { return m_eventManager.get(); }

    // Lets the sensor take its signal from the input (empty: from none); true when stored.
    static bool selectInput(const std::shared_ptr<Data::Tree::Node> &sensor,
        const std::shared_ptr<Data::Tree::Node> &input)
    {
        // The selection is stored as the input's entry id, and an empty optional clears it. A
        // sensor without an AnalogInputSrc data point gives false.
        const std::optional<int> entryId = input ? std::optional<int>(input->entryId()) : std::nullopt;
        const auto source = sensor->dataPoint<Data::Tree::NodeParam>(Data::Tree::ParamClass::AnalogInputSrc);
        return source && source->setContent(entryId) == Data::Tree::DataPointError::None;
    }

    // The signal events in the log, oldest first, each as "class index [module] start|open stop|open".
    QStringList events() const
    {
        QStringList rows;
        // Qt keeps connections in a global list by name; a fresh name keeps repeated calls from
        // replacing each other's connection.
        const QString name = QUuid::createUuid().toString();
        {
            // The inner scope destroys the query and the database handle before removeDatabase(),
            // which warns about a connection still in use otherwise.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_eventLog);
            db.open();
            QSqlQuery query(db);
            query.exec(QStringLiteral(
                "SELECT e.event_classes_id, a.local_analog_input_event_objects_ai_index, "
                "COALESCE(t.txio_event_objects_txio_index, u.txio_event_objects_txio_index), "
                "u.universal_input_output_event_objects_io_index, "
                "e.event_objects_start IS NOT NULL, e.event_objects_stop IS NOT NULL "
                "FROM event_objects e "
                "LEFT JOIN local_analog_input_event_objects a USING (event_objects_id) "
                "LEFT JOIN txio_event_objects t USING (event_objects_id) "
                "LEFT JOIN universal_input_output_event_objects u USING (event_objects_id) "
                "ORDER BY e.event_objects_id"));
            while (query.next()) {
                // The columns 88, NULL, 1, 2, 1, 0 become "88 module1 io2 started open". Index
                // columns are tested for NULL, not for zero, so index 0 is still printed.
                QString row = query.value(0).toString();
                if (!query.value(1).isNull())
                    row += QStringLiteral(" ai%1").arg(query.value(1).toInt());
                if (!query.value(2).isNull())
                    row += QStringLiteral(" module%1").arg(query.value(2).toInt());
                if (!query.value(3).isNull())
                    row += QStringLiteral(" io%1").arg(query.value(3).toInt());
                row += query.value(4).toBool() ? QStringLiteral(" started") : QStringLiteral(" -");
                row += query.value(5).toBool() ? QStringLiteral(" stopped") : QStringLiteral(" open");
                rows << row;
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return rows;
    }

private:
    // Members are destroyed in reverse order, so the databases stand first and the objects that
    // use them last.
    TestSupport::DataTreeFixture m_fixture;
    TestSupport::TempDatabase m_logDir;
    QString m_eventLog;
    std::unique_ptr<Data::SqliteConnection> m_connection;
    std::shared_ptr<Data::Tree::Node> m_root;
    std::unique_ptr<Data::Evt::EventManager> m_eventManager;
};
