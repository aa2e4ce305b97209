/*
 * Exercises SQL statements on working copies of the installed default SQLite databases and checks
 * row counts, ids, stored values and logged warnings. The helpers build on run(), which prepares,
 * binds and executes one statement; scalar() and count() read one value through it, and
 * writeParam() layers a versioned parameter write on top of nodeByPath(). The round trip goes from
 * fillWorkingCopy() through exportParamSet() into a set file and from there through
 * importParamSet() into a second fresh database, where values() compares both ends. The remaining
 * tests run log, interval, pump and update statements on their own copies. Each test creates its
 * own temporary directory, so no database state passes from one test or data row to the next.
 */
#include "data/DatabaseAttacher.h"
#include "data/DatabaseTransaction.h"
#include "data/SqlCheck.h"
#include "data/SqliteConnection.h"
#include "data/tree/NodeClass.h"
#include "data/tree/ParamClass.h"
#include "support/LogCapture.h"
#include "support/TempDatabase.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

#include <optional>

using Data::Tree::NodeClass;
using Data::Tree::ParamClass;

namespace {

// The type words of the value tables, in the order the parameter-set statements use them.
const QStringList dataTypes
    = { QStringLiteral("bool"), QStringLiteral("enum"), QStringLiteral("float64"), QStringLiteral("string"),
          QStringLiteral("int64"), QStringLiteral("date"), QStringLiteral("time"), QStringLiteral("node") };

// The two values of the StartupPostProcess enum parameter that these tests store. importParamSet()
// replaces the second by the first when the set says that motor management is off.
constexpr int startupPostProcessNone = 1;
constexpr int startupPostProcessFans = 2;

// A working copy of an installed default, writable for its owner as the data store makes it.
QString copyDefault(const TestSupport::TempDatabase &dir, const QString &name, const QString &copyName)
{
    // The copy name is separate from the default's name because QFile::copy does not overwrite an
    // existing file. One directory can therefore hold two copies of the same default, as the round
    // trip needs with working.sqlite3 and new.sqlite3 both made from node-param.sqlite3.
    const QString target = dir.path(copyName);
    // TAVO_DEFAULT_DIR has to expand to a string literal, since it is joined with the slash at
    // compile time. A failed copy gives an empty string, which callers can check before they open
    // the path.
    if (!QFile::copy(QStringLiteral(TAVO_DEFAULT_DIR "/") + name, target))
        return {};
    // QFile::copy also copies the permissions, so a default installed read-only would give a
    // read-only copy and the first write to it would fail. The owner's write bit is added to the
    // existing permissions instead of replacing them.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    return target;
}

// Prepare, bind every named placeholder of the statement from binds, execute; a failure goes
// through the program's query check (a warning in "tavo.data").
bool run(QSqlQuery &query, const QString &statement, const QVariantMap &binds = {})
{
    // SQLite compiles the statement during prepare, so a table or column that the shipped schema
    // lacks shows up here, before any value is bound. Returning at once keeps a broken statement
    // from being bound and executed.
    bool ok = query.prepare(statement);
    Data::checkQuery(query, ok);
    if (!ok)
        return false;
    // A placeholder is a colon followed by letters or underscores. Digits are not part of a name,
    // so :id2 would be looked up as id. A colon inside an SQL string such as ':' is not taken for
    // a placeholder, because a quote follows it. The expression is static, so it is compiled once
    // for all calls.
    static const QRegularExpression placeholder(QStringLiteral(":([A-Za-z_]+)"));
    auto it = placeholder.globalMatch(statement);
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        // A placeholder without a value stops the call, as an unbound one would otherwise reach
        // SQLite as NULL and could match or store something unintended. Entries of binds that the
        // statement does not use are ignored, which lets permanentLogStatements() pass one large
        // map to every statement.
        if (!binds.contains(name)) {
            qWarning() << "no value for placeholder" << name;
            return false;
        }
        // The map keys are bare names, while Qt expects the colon as part of the name to bind.
        query.bindValue(QLatin1Char(':') + name, binds.value(name));
    }
    // Constraint violations and similar errors appear only now, so the result goes through the
    // same check a second time.
    ok = query.exec();
    Data::checkQuery(query, ok);
    return ok;
}

// First column of the first row. An invalid QVariant means that the statement failed or returned
// no row; an SQL NULL in an existing row gives a valid but null QVariant. Callers use isValid() to
// ask whether a row exists and isNull() to ask whether its value is NULL. The database is passed
// by value because QSqlDatabase is a handle to the same connection.
QVariant scalar(QSqlDatabase db, const QString &statement, const QVariantMap &binds = {})
{
    QSqlQuery query(db);
    if (!run(query, statement, binds) || !query.next())
        return {};
    return query.value(0);
}

QStringList warnings(const TestSupport::LogCapture &log)
{
    // All warnings come first and all critical messages after them, so the list is not in the
    // order of logging. Tests compare it with empty and print it, joined by line breaks, when it
    // is not.
    QStringList texts;
    for (const auto &message : log.messages(QtWarningMsg))
        texts.append(message.category + QLatin1String(": ") + message.text);
    for (const auto &message : log.messages(QtCriticalMsg))
        texts.append(message.category + QLatin1String(": ") + message.text);
    return texts;
}

// --- The versioned parameter write by path, as the tree stores a parameter ------------------

using PathItems = QVector<QPair<int, int>>; // (node class, sub-index) below the root

// Finds the node with this class and sub-index under parent, and adds it if create is set. Without
// a parent the search is for a root node, and nothing is ever created then, so a call cannot add a
// second root. The result is empty when the node is missing and may not be created, or when a
// statement fails.
std::optional<qint64> childNode(QSqlDatabase db, int nodeClass, int subidx, std::optional<qint64> parent, bool create)
{
    QVariantMap binds { { QStringLiteral("nodeClass"), nodeClass }, { QStringLiteral("subidx"), subidx } };
    // The condition is put in as text because a comparison with a bound NULL is never true in SQL:
    // "node_objects_parent = NULL" would not find the root. Only the other form has a :parent
    // placeholder, so only that branch adds the value.
    QString where = QStringLiteral("node_objects_parent IS NULL");
    if (parent) {
        where = QStringLiteral("node_objects_parent = :parent");
        binds.insert(QStringLiteral("parent"), *parent);
    }
    const QVariant found = scalar(db,
        QStringLiteral("SELECT node_objects_id FROM node_objects WHERE node_classes_id = :nodeClass"
                       " AND node_objects_subidx = :subidx AND ")
            + where,
        binds);
    if (found.isValid())
        return found.toLongLong();
    // Past this check a parent is known, so binds contains the parent entry and the same map can
    // serve the insert below.
    if (!create || !parent)
        return std::nullopt;
    QSqlQuery insert(db);
    if (!run(insert,
            QStringLiteral("INSERT INTO node_objects (node_classes_id, node_objects_subidx,"
                           " node_objects_parent) VALUES (:nodeClass, :subidx, :parent)"),
            binds))
        return std::nullopt;
    return insert.lastInsertId().toLongLong();
}

// Walks from the root down the path, one childNode() call per item. For fansPath it finds the
// root, then Server 0 below it, HeatExchanger 0 below that and Fans 0 last. An empty path gives
// the root itself.
std::optional<qint64> nodeByPath(QSqlDatabase db, const PathItems &path, bool create)
{
    // The root is looked up with create off even for writes, so a database without a root node
    // gives no result and writeParam() fails on it.
    auto node = childNode(db, NodeClass::Root, 0, std::nullopt, false);
    for (const auto &item : path) {
        // This has to stop the walk before the next call: an empty parent would make childNode()
        // search among the nodes without a parent instead of below the missing one.
        if (!node)
            return std::nullopt;
        node = childNode(db, item.first, item.second, node, create);
    }
    return node;
}

// Creates the node path and the parameter object when missing, appends a revision and keeps the
// newest ten.
bool writeParam(QSqlDatabase db, const PathItems &path, int paramClass, const QString &type, const QVariant &value)
{
    // Missing nodes along the path are created here, so callers need not prepare the tree. The
    // function opens no transaction of its own, which lets importParamSet() include the write in
    // its transaction; called outside one, its statements commit one by one.
    const auto node = nodeByPath(db, path, true);
    if (!node)
        return false;
    // A parameter object is identified by its class together with its node. The same two values
    // serve the lookup and, if that finds nothing, the insert, so a repeated write reuses the
    // object and only adds a revision.
    const QVariantMap objectBinds { { QStringLiteral("paramClass"), paramClass }, { QStringLiteral("node"), *node } };
    QVariant object = scalar(db,
        QStringLiteral("SELECT param_objects_id FROM param_objects"
                       " WHERE param_classes_id = :paramClass AND node_objects_id = :node"),
        objectBinds);
    if (!object.isValid()) {
        QSqlQuery insert(db);
        if (!run(insert,
                QStringLiteral("INSERT INTO param_objects (param_classes_id, node_objects_id)"
                               " VALUES (:paramClass, :node)"),
                objectBinds))
            return false;
        object = insert.lastInsertId();
    }
    // Revisions start at 1, since max() over no rows is NULL and ifnull turns that into 0. The
    // next number comes from the maximum and not from the row count, because old revisions are
    // deleted: after 12 writes the rows 3 to 12 remain, and a count of 10 plus one would give 11
    // again.
    const qint64 revision = scalar(db,
        QStringLiteral("SELECT ifnull(max(param_object_versions_revision), 0) + 1"
                       " FROM param_object_versions WHERE param_objects_id = :object"),
        { { QStringLiteral("object"),
            object } }).toLongLong();
    // The version row carries revision and time, and the value goes into the table of its type.
    // The version row must come first because the value row refers to its id.
    QSqlQuery version(db);
    if (!run(version,
            QStringLiteral("INSERT INTO param_object_versions (param_objects_id,"
                           " param_object_versions_revision, param_object_versions_timestamp)"
                           " VALUES (:object, :revision, julianday('now'))"),
            { { QStringLiteral("object"), object }, { QStringLiteral("revision"), revision } }))
        return false;
    // Table and column names cannot be bound, so the type word is inserted into the text. With
    // "float64" the row goes to param_float64_object_versions, while id and value are still bound.
    QSqlQuery typed(db);
    if (!run(typed,
            QStringLiteral("INSERT INTO param_%1_object_versions (param_object_versions_id,"
                           " param_%1_object_versions_value) VALUES (:version, :value)")
                .arg(type),
            { { QStringLiteral("version"), version.lastInsertId() }, { QStringLiteral("value"), value } }))
        return false;
    // Runs after the insert, so the new revision counts among the ten. At revision 12 the rows up
    // to 2 are deleted and 3 to 12 stay; up to revision 10 the limit is 0 or less and nothing
    // matches.
    QSqlQuery prune(db);
    return run(prune,
        QStringLiteral("DELETE FROM param_object_versions WHERE param_objects_id = :object"
                       " AND param_object_versions_revision <= :revision - 10"),
        { { QStringLiteral("object"), object }, { QStringLiteral("revision"), revision } });
}

// Paths leave out the root, since nodeByPath() starts there, and each item pairs a node class with
// sub-index 0. Paths with a common start share those nodes, so writing to systemPath after
// serverPath adds only the System node.
const PathItems serverPath { { NodeClass::Server, 0 } };
const PathItems systemPath { { NodeClass::Server, 0 }, { NodeClass::System, 0 } };
const PathItems motorManagementPath { { NodeClass::Server, 0 }, { NodeClass::MotorManagement, 0 } };
const PathItems fansPath { { NodeClass::Server, 0 }, { NodeClass::HeatExchanger, 0 }, { NodeClass::Fans, 0 } };
const PathItems heatExchangerPath { { NodeClass::Server, 0 }, { NodeClass::HeatExchanger, 0 } };

// Newest value of every parameter object that has one: object -> (type, value). With a
// revision, that revision's value instead.
QMap<qint64, QPair<QString, QVariant>> values(QSqlDatabase db, std::optional<int> revision = {})
{
    // The result is keyed by object id, and the loop queries one value table after the other. The
    // inner join drops versions without a value row, so an object that has no value does not
    // appear at all.
    QMap<qint64, QPair<QString, QVariant>> result;
    for (const QString &type : dataTypes) {
        // Either a plain number or a subquery that is evaluated for each outer row and finds the
        // highest revision of that row's object. The alias newest keeps the inner table apart from
        // pov. For TempSp, written as 21.5 and then 23.25, the subquery form gives 23.25 and
        // revision 1 gives 21.5.
        const QString which = revision
            ? QString::number(*revision)
            : QStringLiteral("(SELECT max(param_object_versions_revision) FROM param_object_versions"
                             " AS newest WHERE newest.param_objects_id = pov.param_objects_id)");
        // A failing statement adds no entries for its type but leaves a warning in the log. The
        // type word is kept beside the value so that the round trip can check that a parameter
        // stays in the same value table.
        QSqlQuery query(db);
        run(query,
            QStringLiteral("SELECT param_objects_id, param_%1_object_versions_value"
                           " FROM param_object_versions AS pov"
                           " INNER JOIN param_%1_object_versions USING (param_object_versions_id)"
                           " WHERE param_object_versions_revision = %2")
                .arg(type, which));
        while (query.next())
            result.insert(query.value(0).toLongLong(), { type, query.value(1) });
    }
    return result;
}

// --- The parameter-set statements -------------------------------------------------------------

bool writeMetadata(QSqlDatabase db, int id, const QVariant &value)
{
    // Id 2 holds a point in time: the QDateTime is bound as local-time text, and julianday() with
    // 'utc' turns it into a UTC Julian day number. Other ids store the value as bound. The table
    // name has no database prefix, so SQLite takes the metadata table of main if there is one and
    // that of an attached file otherwise, which matters because exportParamSet() calls this with
    // the set attached.
    QSqlQuery query(db);
    return run(query,
        QStringLiteral("INSERT OR REPLACE INTO metadata (metadata_id, metadata_value)"
                       " VALUES (:metadata_id, %1)")
            .arg(id == 2 ? QStringLiteral("julianday(:metadata_value, 'utc')") : QStringLiteral(":metadata_value")),
        { { QStringLiteral("metadata_id"), id }, { QStringLiteral("metadata_value"), value } });
}

// Copies the tree, the parameter objects and the newest value of each object from the working
// database into an attached set file. Everything happens in one transaction that is committed only
// if every statement succeeded, and false is returned otherwise.
bool exportParamSet(QSqlDatabase db, const QString &targetPath)
{
    // The attacher is declared before the transaction and therefore destroyed after it. The order
    // matters because SQLite does not detach a database in the middle of a transaction.
    Data::DatabaseAttacher attacher(db, targetPath, QStringLiteral("target"));
    if (!attacher.isAttached())
        return false;
    Data::DatabaseTransaction transaction(db);
    // The chain stops at the first failed write, and ok then keeps all later statements from
    // running. Only id 2 takes the date conversion of writeMetadata(); the numbers are stored as
    // they are.
    bool ok = writeMetadata(db, 1, 4) && writeMetadata(db, 2, QDateTime::currentDateTime()) && writeMetadata(db, 3, 1)
        && writeMetadata(db, 14, 65535);
    QSqlQuery query(db);
    // Ids are copied unchanged, so the parent links between nodes and the references from objects
    // to nodes stay valid in the set. Nodes go before objects and objects before values, so each
    // table refers to rows of tables already filled. The plain INSERT fails if the target already
    // has a row with the same unique key.
    ok = ok
        && run(query,
            QStringLiteral("INSERT INTO target.node_objects (node_objects_id, node_classes_id,"
                           " node_objects_subidx, node_objects_parent) SELECT node_objects_id,"
                           " node_classes_id, node_objects_subidx, node_objects_parent FROM"
                           " main.node_objects"))
        && run(query,
            QStringLiteral("INSERT INTO target.param_objects (param_objects_id, param_classes_id,"
                           " node_objects_id) SELECT param_objects_id, param_classes_id,"
                           " node_objects_id FROM main.param_objects"));
    // A set has no revisions, so each object contributes one value. The inner select sorts the
    // object's versions by revision, newest first, and takes one id; the outer row is kept only if
    // it is that version. TempSp therefore arrives as 23.25 and its earlier 21.5 is left behind.
    // An object without versions has no row here, though its param_objects entry was copied.
    for (const QString &type : dataTypes) {
        ok = ok
            && run(query,
                QStringLiteral("INSERT INTO target.param_%1_objects (param_objects_id, param_%1_objects_value)"
                               " SELECT param_objects_id, param_%1_object_versions_value FROM"
                               " param_object_versions AS pov INNER JOIN param_%1_object_versions USING"
                               " (param_object_versions_id) WHERE param_object_versions_id = (SELECT"
                               " param_object_versions_id FROM param_object_versions WHERE"
                               " param_object_versions.param_objects_id = pov.param_objects_id ORDER BY"
                               " param_object_versions_revision DESC LIMIT 1) ORDER BY param_objects_id")
                    .arg(type));
    }
    // Resets the statement, so it holds nothing open when the transaction commits and the set is
    // released.
    query.finish();
    // After a failure the commit is skipped, since && does not evaluate its right side.
    return ok && transaction.commit();
}

// The set's Bool parameter on the node path, read as the compatibility readers do: nodes and
// objects by unqualified names (the new database), the value from the set's value table.
std::optional<bool> findBoolParam(QSqlDatabase db, const PathItems &path, int paramClass)
{
    // The lookup must not create nodes, as it only asks what the set contains.
    const auto node = nodeByPath(db, path, false);
    if (!node)
        return std::nullopt;
    const QVariant object = scalar(db,
        QStringLiteral("SELECT param_objects_id FROM param_objects"
                       " WHERE param_classes_id = :paramClass AND node_objects_id = :node"),
        { { QStringLiteral("paramClass"), paramClass }, { QStringLiteral("node"), *node } });
    if (!object.isValid())
        return std::nullopt;
    // The object id found in the new database also fits the set's value table, because
    // importParamSet() copies object ids unchanged. This would break if the import assigned new
    // ids.
    const QVariant value = scalar(db,
        QStringLiteral("SELECT param_bool_objects_value FROM param_bool_objects WHERE"
                       " param_objects_id = :paramObjectsId ORDER BY param_objects_id ASC LIMIT 1"),
        { { QStringLiteral("paramObjectsId"), object } });
    // An empty result stands for a missing node, object or value row and differs from a stored 0,
    // which gives false. The caller depends on this, since it treats a missing value as true.
    if (!value.isValid())
        return std::nullopt;
    return value.toBool();
}

// Fills a fresh node-parameter database from a set: nodes, objects, a first revision for each
// object and then the values, followed by the post-process parameter. startupPostProcess is the
// requested value, and the stored one may differ. Copying and the final write share one
// transaction, so a failure in either leaves nothing committed by this function.
bool importParamSet(const QString &sourcePath, const QString &databasePath, int startupPostProcess)
{
    Data::SqliteConnection connection(databasePath);
    QSqlDatabase db = connection.database();
    // Attached before the transaction starts and destroyed after it ends, as in exportParamSet().
    Data::DatabaseAttacher attacher(db, sourcePath, QStringLiteral("source"));
    if (!attacher.isAttached())
        return false;
    Data::DatabaseTransaction transaction(db);
    bool ok = true;
    {
        // The enclosing block ends the life of this query before the commit, which does here what
        // finish() does in the export.
        QSqlQuery query(db);
        // Nodes use INSERT OR REPLACE because the fresh database already contains a root node,
        // without which nodeByPath() could not write to it, and the set brings its own row for the
        // root. Objects use a plain INSERT, so an id that is already taken is an error. Every
        // object then gets a version with revision 1, even one that has no value in the set.
        ok = run(query,
                 QStringLiteral("INSERT OR REPLACE INTO main.node_objects (node_objects_id,"
                                " node_classes_id, node_objects_subidx, node_objects_parent) SELECT"
                                " node_objects_id, node_classes_id, node_objects_subidx,"
                                " node_objects_parent FROM source.node_objects"))
            && run(query,
                QStringLiteral("INSERT INTO main.param_objects (param_objects_id, param_classes_id,"
                               " node_objects_id) SELECT param_objects_id, param_classes_id,"
                               " node_objects_id FROM source.param_objects"))
            && run(query,
                QStringLiteral("INSERT INTO main.param_object_versions ( param_objects_id,"
                               " param_object_versions_revision, param_object_versions_timestamp)"
                               " SELECT main.param_objects.param_objects_id, 1, julianday('now')"
                               " FROM main.param_objects ORDER BY"
                               " main.param_objects.param_objects_id ASC"));
        // Version ids are assigned anew by the insert above, so a value cannot take its id from
        // the set. The joins lead from the set's value row through the object id to that object's
        // revision 1 and use the id found there. This needs the version rows to exist already,
        // hence the separate loop after them.
        for (const QString &type : dataTypes) {
            ok = ok
                && run(query,
                    QStringLiteral("INSERT INTO main.param_%1_object_versions ( param_object_versions_id,"
                                   " param_%1_object_versions_value) SELECT"
                                   " main.param_object_versions.param_object_versions_id,"
                                   " source.param_%1_objects.param_%1_objects_value FROM"
                                   " source.param_%1_objects INNER JOIN main.param_objects USING"
                                   " (param_objects_id) INNER JOIN main.param_object_versions USING"
                                   " (param_objects_id) WHERE"
                                   " main.param_object_versions.param_object_versions_revision = 1 ORDER BY"
                                   " main.param_object_versions.param_object_versions_id ASC")
                        .arg(type));
        }
    }
    // Must follow the copy, because both the motor management lookup and the write go through
    // nodes and objects that come from the set.
    if (ok) {
        int value = startupPostProcess;
        // Value 2 is kept only if motor management is not known to be off. A stored false turns
        // the requested 2 into 1, while a set without the parameter counts as on through
        // value_or(true) and keeps 2. A requested 1 passes without any lookup.
        if (value == startupPostProcessFans
            && !findBoolParam(db, motorManagementPath, ParamClass::MotorManagementOn).value_or(true))
            value = startupPostProcessNone;
        // Adds a revision and leaves the set's value in place: if the set had the parameter, that
        // value is revision 1 and this one becomes revision 2; otherwise the object is created and
        // this is revision 1.
        ok = writeParam(db, systemPath, ParamClass::StartupPostProcess, QStringLiteral("enum"), value);
    }
    return ok && transaction.commit();
}

// A working node-parameter database with a value in every value table, several revisions of
// one parameter and one parameter object without any version.
bool fillWorkingCopy(QSqlDatabase db, const QVariant &motorManagementOn, bool withStartupPostProcess)
{
    // TempSp is written twice, so the export has an older revision to leave out. The seven writes
    // thus make six parameter objects with a value, a number the round trip relies on. The first
    // write also creates the HeatExchanger node that is needed further down.
    bool ok = writeParam(db, heatExchangerPath, ParamClass::TempSp, QStringLiteral("float64"), 21.5)
        && writeParam(db, heatExchangerPath, ParamClass::TempSp, QStringLiteral("float64"), 23.25)
        && writeParam(db, fansPath, ParamClass::FanCount, QStringLiteral("int64"), 12)
        && writeParam(db, serverPath, ParamClass::Nameserver, QStringLiteral("string"),
            QStringLiteral("ns1.example.org"))
        && writeParam(db, systemPath, ParamClass::FactorySettingsDate, QStringLiteral("date"), 2460000.5)
        && writeParam(db, serverPath, ParamClass::NightSetbackStartTime, QStringLiteral("time"), 0.41666)
        && writeParam(db, serverPath, ParamClass::TempSrc, QStringLiteral("node"), 3);
    // An invalid QVariant leaves the parameter out completely, which is different from storing
    // false: findBoolParam() then finds no value and the import falls back to true.
    if (motorManagementOn.isValid())
        ok = ok
            && writeParam(db, motorManagementPath, ParamClass::MotorManagementOn, QStringLiteral("bool"),
                motorManagementOn.toBool());
    // Stores 2 first and 1 second, so the set carries 1. An import that requests 2 then has to
    // produce a newest value that differs from the one in the set.
    if (withStartupPostProcess)
        ok = ok
            && writeParam(db, systemPath, ParamClass::StartupPostProcess, QStringLiteral("enum"),
                startupPostProcessFans)
            && writeParam(db, systemPath, ParamClass::StartupPostProcess, QStringLiteral("enum"),
                startupPostProcessNone);
    // Adds an object that never had a version, to show that the export copies it without a value
    // and the import still gives it a revision 1. The node is only dereferenced after the check in
    // the chain below.
    const auto node = nodeByPath(db, heatExchangerPath, false);
    QSqlQuery bare(db);
    return ok && node
        && run(bare,
            QStringLiteral("INSERT INTO param_objects (param_classes_id, node_objects_id)"
                           " VALUES (:paramClass, :node)"),
            { { QStringLiteral("paramClass"), ParamClass::CoilCount }, { QStringLiteral("node"), *node } });
}

// Returns -1 when no value could be read, so a failed statement cannot be mistaken for a count of
// 0.
int count(QSqlDatabase db, const QString &statement, const QVariantMap &binds = {})
{
    const QVariant value = scalar(db, statement, binds);
    return value.isValid() ? value.toInt() : -1;
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot whose name ends in _data runs
// before its namesake and adds rows, and the namesake then runs once for each row. There are no
// member variables: everything a test needs is created in its own body and released when it
// returns.
class TestDefaultDatabases : public QObject
{
    Q_OBJECT

private slots:
    void paramSetSkeleton();
    void exportImportRoundTrip_data();
    void exportImportRoundTrip();
    void enumValueCheck();
    void permanentLogStatements_data();
    void permanentLogStatements();
    void newFanGetsEightBins();
    void fanGroupDistributions();
    void padServiceIntervalFirstStart();
    void systemUpdateStatements_data();
    void systemUpdateStatements();
};

// Checks the shipped, still empty set file: its identification, the tables it has, and that its
// columns keep a value in the form in which it was written.
void TestDefaultDatabases::paramSetSkeleton()
{
    TestSupport::TempDatabase dir;
    const QString path = copyDefault(dir, QStringLiteral("param-set.sqlite3"), QStringLiteral("set.sqlite3"));
    QVERIFY(!path.isEmpty());
    Data::SqliteConnection connection(path);
    QSqlDatabase db = connection.database();

    // SQLite keeps the application id in the header of the database file, so it is carried along
    // when the file is copied.
    QCOMPARE(scalar(db, QStringLiteral("PRAGMA application_id")).toLongLong(), 1601933201LL);
    QStringList tables { QStringLiteral("metadata"), QStringLiteral("node_objects"), QStringLiteral("param_objects") };
    for (const QString &type : dataTypes)
        tables.append(QStringLiteral("param_%1_objects").arg(type));
    for (const QString &table : tables)
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM %1").arg(table)), 0);
    // The three fixed tables and one value table for each of the eight types make 11. Comparing
    // the total as well shows that the file has no further tables, including ones that SQLite adds
    // itself, such as sqlite_sequence for autoincrement keys.
    QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")), tables.size());

    // Metadata rows are rewritten in place; the value keeps the storage class it was given.
    QVERIFY(writeMetadata(db, 7, QStringLiteral("rc1")));
    // Uses the same id as the line before but an integer instead of text. One remaining row of
    // type integer shows both that the first row was replaced and that the number was not turned
    // into text.
    QVERIFY(writeMetadata(db, 7, 3));
    QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM metadata")), 1);
    QCOMPARE(scalar(db, QStringLiteral("SELECT typeof(metadata_value) FROM metadata")).toString(),
        QStringLiteral("integer"));

    // The value columns declare no type, so a value is stored exactly as it was read.
    for (const QString &type : dataTypes) {
        // The text '007' reveals any conversion: a column with a numeric type would store the
        // integer 7 and typeof would report integer.
        QSqlQuery query(db);
        QVERIFY(run(query, QStringLiteral("INSERT INTO param_%1_objects VALUES (1, '007')").arg(type)));
        QCOMPARE(scalar(db, QStringLiteral("SELECT typeof(param_%1_objects_value) FROM param_%1_objects").arg(type))
                     .toString(),
            QStringLiteral("text"));
    }
}

// The last two columns are the value passed to importParamSet() and the one expected as the newest
// in the new database. They differ only where the import overrides the request.
void TestDefaultDatabases::exportImportRoundTrip_data()
{
    QTest::addColumn<QVariant>("motorManagementOn"); // invalid: the set has no value
    QTest::addColumn<bool>("setHasStartupPostProcess");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("written");

    QTest::newRow("configuration, motor management on")
        << QVariant(true) << true << startupPostProcessFans << startupPostProcessFans;
    // The only row with a changed value: 2 is requested, findBoolParam() gives false, and 1 is
    // written.
    QTest::newRow("configuration, motor management off")
        << QVariant(false) << true << startupPostProcessFans << startupPostProcessNone;
    // The lookup finds nothing, value_or(true) applies, and the requested 2 stays.
    QTest::newRow("configuration, motor management without value")
        << QVariant() << true << startupPostProcessFans << startupPostProcessFans;
    // Here the set has no StartupPostProcess object, so the import creates it and its value
    // becomes revision 1 instead of 2.
    QTest::newRow("factory settings without a stored post-process")
        << QVariant(true) << false << startupPostProcessNone << startupPostProcessNone;
}

// Fills a working copy, exports it to a set, imports the set into a second fresh copy and compares
// both databases. The comparison covers values, types, node ids and the number of revisions.
void TestDefaultDatabases::exportImportRoundTrip()
{
    QFETCH(QVariant, motorManagementOn);
    QFETCH(bool, setHasStartupPostProcess);
    QFETCH(int, requested);
    QFETCH(int, written);

    TestSupport::TempDatabase dir;
    const QString workingPath
        = copyDefault(dir, QStringLiteral("node-param.sqlite3"), QStringLiteral("working.sqlite3"));
    const QString setPath = copyDefault(dir, QStringLiteral("param-set.sqlite3"), QStringLiteral("set.sqlite3"));
    const QString newPath = copyDefault(dir, QStringLiteral("node-param.sqlite3"), QStringLiteral("new.sqlite3"));
    QVERIFY(!workingPath.isEmpty() && !setPath.isEmpty() && !newPath.isEmpty());

    // Created before the first connection, so that messages from opening, filling, exporting and
    // importing are all captured. A statement that only logs a problem fails the test in this way
    // too.
    TestSupport::LogCapture log;
    Data::SqliteConnection working(workingPath);
    QSqlDatabase workingDb = working.database();
    QVERIFY(fillWorkingCopy(workingDb, motorManagementOn, setHasStartupPostProcess));
    QVERIFY(exportParamSet(workingDb, setPath));
    QVERIFY(importParamSet(setPath, newPath, requested));
    QVERIFY2(warnings(log).isEmpty(), qPrintable(warnings(log).join(QLatin1Char('\n'))));

    Data::SqliteConnection imported(newPath);
    QSqlDatabase newDb = imported.database();

    // Every parameter comes back as revision 1 with the newest value of the working copy.
    const auto workingValues = values(workingDb);
    const auto importedValues = values(newDb, 1);
    // Six parameters are always written, TempSp counting once in spite of its two revisions. The
    // bool and the enum parameter are added if the row asks for them, so the first row expects 8
    // and the last one 7. The object without a version is not counted.
    QCOMPARE(workingValues.size(), 6 + int(motorManagementOn.isValid()) + int(setHasStartupPostProcess));
    // Goes through the working values only and does not compare sizes, because the import may have
    // more: without a stored post-process value, the one written by the import is itself a
    // revision 1.
    for (auto it = workingValues.begin(); it != workingValues.end(); ++it) {
        QVERIFY2(importedValues.contains(it.key()), qPrintable(QString::number(it.key())));
        QCOMPARE(importedValues.value(it.key()).first, it.value().first);
        QCOMPARE(importedValues.value(it.key()).second, it.value().second);
        // Same storage class as in the working copy.
        QCOMPARE(importedValues.value(it.key()).second.userType(), it.value().second.userType());
    }
    // Every object has exactly one first revision if both counts agree. This includes CoilCount,
    // which has a version row but no value and is therefore missing from importedValues.
    QCOMPARE(count(newDb,
                 QStringLiteral("SELECT count(*) FROM param_object_versions"
                                " WHERE param_object_versions_revision = 1")),
        count(newDb, QStringLiteral("SELECT count(*) FROM param_objects")));

    // The nodes keep their ids; the post-process write found Server@0 and System@0 instead of
    // adding second ones.
    const QString nodes
        = QStringLiteral("SELECT group_concat(node_objects_id || ':' || node_classes_id"
                         " || ':' || node_objects_subidx || ':' || ifnull(node_objects_parent, ''), ' ')"
                         " FROM (SELECT * FROM node_objects ORDER BY node_objects_id)");
    // Each node becomes text of the form id:class:sub-index:parent, in id order, so one string
    // comparison covers the whole tree. The ifnull is needed for the root: joining text with NULL
    // gives NULL, and group_concat would silently leave that node out.
    QCOMPARE(scalar(newDb, nodes), scalar(workingDb, nodes));
    const QString children = QStringLiteral("SELECT count(*) FROM node_objects WHERE node_classes_id = :nodeClass"
                                            " AND node_objects_subidx = 0 AND node_objects_parent = :parent");
    // The empty path gives the root node, which is the parent to count Server nodes under.
    const qint64 root = *nodeByPath(newDb, {}, false);
    const qint64 server = *nodeByPath(newDb, serverPath, false);
    QCOMPARE(count(newDb, children,
                 { { QStringLiteral("nodeClass"), NodeClass::Server }, { QStringLiteral("parent"), root } }),
        1);
    QCOMPARE(count(newDb, children,
                 { { QStringLiteral("nodeClass"), NodeClass::System }, { QStringLiteral("parent"), server } }),
        1);

    // StartupPostProcess: the set's value as revision 1 (when it had one), the written one newest.
    const QVariant object = scalar(newDb,
        QStringLiteral("SELECT param_objects_id FROM param_objects WHERE param_classes_id = :paramClass"),
        { { QStringLiteral("paramClass"), ParamClass::StartupPostProcess } });
    QVERIFY(object.isValid());
    // Without a revision argument values() reads the highest one, which is the value written by
    // the import and not the one copied from the set.
    const auto newest = values(newDb).value(object.toLongLong());
    QCOMPARE(newest.first, QStringLiteral("enum"));
    QCOMPARE(newest.second.toInt(), written);
    QCOMPARE(count(newDb,
                 QStringLiteral("SELECT max(param_object_versions_revision) FROM param_object_versions"
                                " WHERE param_objects_id = :object"),
                 { { QStringLiteral("object"), object } }),
        setHasStartupPostProcess ? 2 : 1);
}

// Checks a query that looks for an enum value in a set which the schema database does not define.
// It has to find nothing in a set written from the same schema and has to name the parameter once
// a value has been changed to an unknown one.
void TestDefaultDatabases::enumValueCheck()
{
    TestSupport::TempDatabase dir;
    const QString workingPath
        = copyDefault(dir, QStringLiteral("node-param.sqlite3"), QStringLiteral("working.sqlite3"));
    const QString setPath = copyDefault(dir, QStringLiteral("param-set.sqlite3"), QStringLiteral("set.sqlite3"));
    const QString schemaPath = dir.path(QStringLiteral("schema.sqlite3"));
    // Copied directly and not through copyDefault(), as this file is only opened read-only and
    // needs no write permission.
    QVERIFY(QFile::copy(QStringLiteral(TAVO_DEFAULT_DIR "/node-param.sqlite3"), schemaPath));
    {
        // The block closes the working connection, so the set is fully written and released before
        // the check attaches it from another connection.
        Data::SqliteConnection working(workingPath);
        QSqlDatabase db = working.database();
        QVERIFY(fillWorkingCopy(db, true, true));
        QVERIFY(exportParamSet(db, setPath));
    }

    // The inner joins lead from a stored value to its object, its parameter class and the enum
    // type of that class. The outer join then looks for a defined value with the same type and
    // sub-index, and the IS NULL condition keeps only values without such a match. Names without a
    // prefix come from the schema database, those with "source" from the set. A parameter whose
    // class has no enum type in the schema drops out at the inner joins.
    const QString check
        = QStringLiteral("SELECT source.param_enum_objects.param_objects_id,"
                         " source.param_enum_objects.param_enum_objects_value, param_classes.param_classes_id,"
                         " param_classes.param_classes_name, enum_types.enum_types_id, enum_types.enum_types_name"
                         " FROM source.param_enum_objects INNER JOIN source.param_objects ON"
                         " source.param_objects.param_objects_id = source.param_enum_objects.param_objects_id"
                         " INNER JOIN param_classes ON param_classes.param_classes_id ="
                         " source.param_objects.param_classes_id INNER JOIN param_enum_classes ON"
                         " param_enum_classes.param_classes_id = param_classes.param_classes_id INNER JOIN"
                         " enum_types ON enum_types.enum_types_id = param_enum_classes.enum_types_id LEFT OUTER"
                         " JOIN enum_values ON (enum_values.enum_types_id = param_enum_classes.enum_types_id AND"
                         " enum_values.enum_values_subidx = source.param_enum_objects.param_enum_objects_value)"
                         " WHERE enum_values.enum_values_subidx IS NULL LIMIT 1");
    // Returns the first unknown value as "class/type=value", or an empty string if every value is
    // defined. A failed statement returns a text of its own, so it cannot pass as a clean result.
    // The databases are opened anew in each call, so a change made to the set between two calls is
    // seen.
    auto firstUnknown = [&]() -> QString {
        Data::SqliteConnection schema(schemaPath, QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlDatabase db = schema.database();
        Data::DatabaseAttacher attacher(db, setPath, QStringLiteral("source"));
        QSqlQuery query(db);
        if (!run(query, check))
            return QStringLiteral("statement failed");
        const QString found = query.next() ? query.value(3).toString() + QLatin1Char('/') + query.value(5).toString()
                + QLatin1Char('=') + query.value(1).toString()
                                           : QString();
        // Only one row is fetched, so the select may still be active. Finishing it lets go of the
        // attached set before the attacher is destroyed.
        query.finish();
        return found;
    };

    // The unit's own set fits the schema it was written with.
    QCOMPARE(firstUnknown(), QString());
    {
        Data::SqliteConnection set(setPath);
        QSqlDatabase db = set.database();
        QSqlQuery query(db);
        // Needs no WHERE clause, since StartupPostProcess is the only enum parameter that
        // fillWorkingCopy() writes.
        QVERIFY(run(query, QStringLiteral("UPDATE param_enum_objects SET param_enum_objects_value = 7")));
    }
    QCOMPARE(firstUnknown(), QStringLiteral("StartupPostProcess/StartupPostProcess=7"));
}

// Each row describes one statement for a fresh copy of eternal-log.sqlite3: the statements to run
// first, the statement itself, values that differ from the defaults in the test, the expected
// number of rows and, if it matters, the expected first column.
void TestDefaultDatabases::permanentLogStatements_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QVariantMap>("binds");
    QTest::addColumn<int>("rows"); // rows returned by a query, rows changed by a write
    QTest::addColumn<QVariant>("first"); // first column of the first row, when it matters

    // Kept in a variable because it is also used as a setup step: run once it adds a fan, and run
    // again with the same serial number and motor type it is ignored.
    const QString insertFan
        = QStringLiteral("INSERT OR IGNORE INTO fans (fan_serial_number, fan_motor_type,"
                         " fan_serial_numbers_timestamp_start, fan_serial_numbers_timestamp_stop) VALUES"
                         " (:serialNumber, :motorType, julianday(:start, 'utc'), julianday(:stop, 'utc'))");
    const QString insertFanBin
        = QStringLiteral("INSERT OR IGNORE INTO fan_modulation_level_distribution_bins (fans_id,"
                         " fan_modulation_level_distributions_id, fan_modulation_level_distribution_bins_idx)"
                         " VALUES (:fansId, :distributionId, :binsIdx )");
    // Serial number and motor type match the defaults bound by the test, and as the first fan in
    // the file it gets id 1, which is the default for fansId. fanBin below builds on this id, so
    // it must come after this step.
    const QString fan = QStringLiteral("INSERT INTO fans (fan_serial_number, fan_motor_type) VALUES ('S-0001', 3)");
    const QString fanBin
        = QStringLiteral("INSERT INTO fan_modulation_level_distribution_bins (fans_id,"
                         " fan_modulation_level_distributions_id, fan_modulation_level_distribution_bins_idx)"
                         " VALUES (1, 1, 1)");
    // A NULL timestamp marks an interval as open. The shipped interval has id 1, so this one gets
    // id 2, and rows that use it pass id2.
    const QString openInterval
        = QStringLiteral("INSERT INTO hydropad_service_intervals (hydropad_service_intervals_timestamp) VALUES (NULL)");
    // Run twice it creates pumps 1 and 2. The next two steps then make pump 1 a twin pump on coil
    // 0 and pump 2 a head of it with sub-index 0 and start count 0. This only works in the order
    // pump, twin pump, pump, head.
    const QString pump = QStringLiteral("INSERT INTO pumps (pumps_operating_time) VALUES (0)");
    const QString twinPump = QStringLiteral("INSERT INTO multi_pumps VALUES (1, 0)");
    const QString head = QStringLiteral("INSERT INTO pump_heads VALUES (2, 1, 0, 0)");
    const QString updateController
        = QStringLiteral("UPDATE controller SET %1 = :value, controller_timestamp_stop = julianday(:timestamp,"
                         " 'utc') WHERE controller_id = :id ");
    // The NULL condition restricts the update to an open interval. A closed one matches no row,
    // whatever its id.
    const QString updateCounter
        = QStringLiteral("UPDATE hydropad_service_intervals SET %1 = :value WHERE hydropad_service_intervals_id ="
                         " :id AND hydropad_service_intervals_timestamp IS NULL");
    const QString updatePurge
        = QStringLiteral("UPDATE automatic_purge SET %1 = :value WHERE automatic_purge_id = :id ");
    const QVariantMap id2 { { QStringLiteral("id"), 2 } };
    const QVariantMap pump2 { { QStringLiteral("pumpId"), 2 } };

    // Takes the optional parts last, so that short rows stay short, and then streams the values in
    // the order in which the columns were added. That order has to match: setup, statement, binds,
    // rows, first.
    auto row
        = [](const char *name, const QStringList &setup, const QString &statement, int rows, const QVariant &first = {},
              const QVariantMap &binds = {}) { QTest::newRow(name) << setup << statement << binds << rows << first; };

    // Health tables.
    row("loadController", {},
        QStringLiteral("SELECT controller_id, controller_energy_consumption,"
                       " controller_motor_regl_operation_active_time, datetime(controller_timestamp_start,"
                       " 'localtime'), datetime(controller_timestamp_stop, 'localtime') FROM controller ORDER BY"
                       " controller_id DESC LIMIT 1"),
        1, 1);
    row("updateController energy", {}, updateController.arg(QStringLiteral("controller_energy_consumption")), 1);
    row("updateController active time", {},
        updateController.arg(QStringLiteral("controller_motor_regl_operation_active_time")), 1);
    row("setFanStart", { fan },
        QStringLiteral("UPDATE fans SET fan_serial_numbers_timestamp_start = julianday(:timestamp, 'utc') WHERE"
                       " fan_serial_number = :serialNumber AND fan_motor_type = :motorType"),
        1);
    // The shipped file has no fans, so a lookup without a setup step must return no row.
    row("fanId unknown fan", {},
        QStringLiteral(
            "SELECT fans_id FROM fans WHERE fan_serial_number = :serialNumber AND fan_motor_type = :motorType"),
        0);
    row("insertFan", {}, insertFan, 1);
    // The setup has already added the same fan, so OR IGNORE skips the second insert and no row is
    // changed.
    row("insertFan repeated", { insertFan }, insertFan, 0);
    row("latestFanDistributionId", {},
        QStringLiteral("SELECT fan_modulation_level_distributions_id FROM fan_modulation_level_distributions ORDER"
                       " BY fan_modulation_level_distributions_id DESC LIMIT 1"),
        1, 1);
    // The value 8 is the number of bins for each fan, which newFanGetsEightBins() uses as its loop
    // limit.
    row("fanDistributionCount", {},
        QStringLiteral("SELECT fan_modulation_level_distributions_count FROM fan_modulation_level_distributions"
                       " WHERE fan_modulation_level_distributions_id = :distributionId"),
        1, 8);
    row("insertFanBins bin", { fan }, insertFanBin, 1);
    row("fanIdOfBin", { fan, fanBin },
        QStringLiteral("SELECT fans_id FROM fan_modulation_level_distribution_bins WHERE"
                       " fan_modulation_level_distribution_bins_id = :binId"),
        1, 1);
    row("setFanStop", { fan },
        QStringLiteral(
            "UPDATE fans SET fan_serial_numbers_timestamp_stop = julianday(:timestamp, 'utc') WHERE fans_id = :fansId"),
        1);
    row("storeEcFanPvBin", { fan, fanBin },
        QStringLiteral("UPDATE fan_modulation_level_distribution_bins SET"
                       " fan_modulation_level_distribution_bins_value = :value WHERE"
                       " fan_modulation_level_distribution_bins_id = :binId"),
        1);
    row("loadEcFanPvBins", { fan, fanBin },
        QStringLiteral("SELECT fan_modulation_level_distribution_bins_id, fans_id,"
                       " fan_modulation_level_distribution_bins_idx, fan_modulation_level_distribution_bins_value,"
                       " fan_serial_number, fan_motor_type FROM fan_modulation_level_distribution_bins INNER JOIN"
                       " fans USING (fans_id) WHERE fans_id = :fansId ORDER BY"
                       " fan_modulation_level_distribution_bins_idx ASC"),
        1, 1);
    // With max() in the result, SQLite takes the other column from the row that holds the maximum,
    // so the id belongs to the newest revision. Such a query returns one row even if nothing
    // matches, so here the expected id 2 is what proves the result, not the row count.
    row("latestDistributionId", {},
        QStringLiteral("SELECT modulation_level_distributions_id, max(modulation_level_distributions_revision)"
                       " FROM modulation_level_distributions WHERE fan_group_id = :fanGroup"),
        1, 2);
    row("distributionBinId", {},
        QStringLiteral("SELECT modulation_level_distribution_bins_id FROM modulation_level_distribution_bins WHERE"
                       " modulation_level_distributions_id = :distributionId AND"
                       " modulation_level_distribution_bins_idx = :binIdx"),
        1, 3);
    row("setDistributionStop", {},
        QStringLiteral("UPDATE modulation_level_distributions SET modulation_level_distributions_stop ="
                       " julianday(:timestamp, 'utc') WHERE modulation_level_distributions_id = :distributionId"),
        1);
    row("storeFanCvBin", {},
        QStringLiteral("UPDATE modulation_level_distribution_bins SET modulation_level_distribution_bins_value ="
                       " :value WHERE modulation_level_distribution_bins_id = :binId"),
        1);
    // Two fan groups with eight bins each give 16 rows.
    row("loadFanCvBins", {},
        QStringLiteral("SELECT modulation_level_distribution_bins_id, modulation_level_distribution_bins_idx,"
                       " modulation_level_distribution_bins_value, fan_group_id,"
                       " datetime(modulation_level_distributions_stop, 'localtime') FROM"
                       " modulation_level_distribution_bins INNER JOIN modulation_level_distributions USING"
                       " (modulation_level_distributions_id)"),
        16, 1);

    // Pad service intervals: the shipped row is closed, so counters of row 1 never change.
    row("latestIntervalId", {},
        QStringLiteral("SELECT hydropad_service_intervals_id FROM hydropad_service_intervals ORDER BY"
                       " hydropad_service_intervals_id DESC LIMIT 1"),
        1, 1);
    // The row is returned whether the interval is open or closed; what tells them apart is whether
    // the date is NULL. The date of the shipped interval is checked in
    // padServiceIntervalFirstStart().
    row("isIntervalActive", {},
        QStringLiteral("SELECT datetime(hydropad_service_intervals_timestamp, 'localtime') FROM"
                       " hydropad_service_intervals WHERE hydropad_service_intervals_id = :id"),
        1);
    // Reads the interval before the active one. With id 2 the rows in descending order are 2 and
    // 1, and offset 1 skips the first, so the result is 1.
    row("loadInterval pre-active", { openInterval },
        QStringLiteral("SELECT hydropad_service_intervals_id, datetime(hydropad_service_intervals_timestamp,"
                       " 'localtime'), hydropad_service_intervals_water_consumption,"
                       " hydropad_service_intervals_uptime, hydropad_service_intervals_wetting_time FROM"
                       " hydropad_service_intervals WHERE hydropad_service_intervals_id <= :id ORDER BY"
                       " hydropad_service_intervals_id DESC LIMIT 1 OFFSET :offset"),
        1, 1, { { QStringLiteral("id"), 2 }, { QStringLiteral("offset"), 1 } });
    // The inner select lists the newest 100 intervals. The file has one, so nothing lies outside
    // the list and nothing is deleted.
    row("deleteOldIntervals", {},
        QStringLiteral("DELETE FROM hydropad_service_intervals WHERE hydropad_service_intervals_id NOT IN (SELECT"
                       " hydropad_service_intervals_id FROM hydropad_service_intervals ORDER BY"
                       " hydropad_service_intervals_id DESC LIMIT :maxIntervals)"),
        0);
    // Interval 1 already has a timestamp, so the NULL condition keeps its closing time from being
    // overwritten.
    row("finalizeInterval of a closed row", {},
        QStringLiteral("UPDATE hydropad_service_intervals SET hydropad_service_intervals_timestamp ="
                       " julianday(:timestamp, 'utc') WHERE hydropad_service_intervals_id = :id AND"
                       " hydropad_service_intervals_timestamp IS NULL"),
        0);
    // The null date is bound as NULL and replaces the default of the test, which is the current
    // time. The new row is therefore open, while the three counters are copied from interval 1.
    row("startNewInterval", {},
        QStringLiteral("INSERT INTO hydropad_service_intervals (hydropad_service_intervals_timestamp,"
                       " hydropad_service_intervals_water_consumption, hydropad_service_intervals_uptime,"
                       " hydropad_service_intervals_wetting_time) SELECT :timestamp,"
                       " hydropad_service_intervals_water_consumption, hydropad_service_intervals_uptime,"
                       " hydropad_service_intervals_wetting_time FROM hydropad_service_intervals WHERE"
                       " hydropad_service_intervals_id = :id"),
        1, {}, { { QStringLiteral("id"), 1 }, { QStringLiteral("timestamp"), QVariant(QVariant::DateTime) } });
    const QString updateCounters
        = QStringLiteral("UPDATE hydropad_service_intervals SET hydropad_service_intervals_water_consumption ="
                         " :waterConsumption, hydropad_service_intervals_uptime = :uptime,"
                         " hydropad_service_intervals_wetting_time = :wettingTime WHERE"
                         " hydropad_service_intervals_id = :id AND hydropad_service_intervals_timestamp IS NULL");
    // This and the next row run the same statement on interval 1, which is closed, and on interval
    // 2, which is open. The change from 0 to 1 row shows that only the timestamp decides.
    row("updateCounters closed row", {}, updateCounters, 0);
    row("updateCounters open row", { openInterval }, updateCounters, 1, {}, id2);
    row("updateWaterConsumption", { openInterval },
        updateCounter.arg(QStringLiteral("hydropad_service_intervals_water_consumption")), 1, {}, id2);
    row("updateUptime", { openInterval }, updateCounter.arg(QStringLiteral("hydropad_service_intervals_uptime")), 1, {},
        id2);
    row("updateWettingTime", { openInterval },
        updateCounter.arg(QStringLiteral("hydropad_service_intervals_wetting_time")), 1, {}, id2);

    // Purge data: one row.
    row("loadLatest purge", {},
        QStringLiteral("SELECT automatic_purge_id, purge_basin_inlet_water_consumption,"
                       " purge_basin_outlet_water_consumption FROM automatic_purge ORDER BY automatic_purge_id"
                       " DESC LIMIT 1"),
        1, 1);
    row("update inlet", {}, updatePurge.arg(QStringLiteral("purge_basin_inlet_water_consumption")), 1);
    row("update outlet", {}, updatePurge.arg(QStringLiteral("purge_basin_outlet_water_consumption")), 1);

    // Pump operating data: empty until the first twin pump.
    const QString readMultiPump
        = QStringLiteral("SELECT pumps_id, datetime(pumps_monitor_start, 'localtime'), datetime(pumps_monitor_stop,"
                         " 'localtime'), pumps_operating_time, multi_pumps_coil_subidx FROM pumps INNER JOIN"
                         " multi_pumps USING (pumps_id) WHERE multi_pumps_coil_subidx = :coilSubidx");
    // Without a setup step both pump tables are empty, so the join returns nothing; the next row
    // adds a pump and its twin pump entry and finds it with id 1.
    row("readMultiPumpRecord empty", {}, readMultiPump, 0);
    row("readMultiPumpRecord", { pump, twinPump }, readMultiPump, 1, 1);
    row("multiPumpId", { pump, twinPump },
        QStringLiteral("SELECT pumps_id FROM multi_pumps WHERE multi_pumps_coil_subidx = :coilSubidx "), 1, 1);
    row("insertPump", {},
        QStringLiteral("INSERT INTO pumps (pumps_monitor_start, pumps_monitor_stop, pumps_operating_time) VALUES"
                       " (julianday(:monitorStart, 'utc'), julianday(:monitorStop, 'utc'), :operatingTime)"),
        1);
    row("insertMultiPump", { pump },
        QStringLiteral("INSERT INTO multi_pumps (pumps_id, multi_pumps_coil_subidx) VALUES (:pumpId, :coilSubidx)"), 1);
    // The head needs a pump row of its own, so the setup creates a second pump. pump2 binds its id
    // 2, while multiPumpId keeps the default 1 and points to the twin pump.
    row("insertPumpHead", { pump, twinPump, pump },
        QStringLiteral("INSERT INTO pump_heads (pumps_id, multi_pumps_id, pump_heads_subidx,"
                       " pump_heads_start_count) VALUES (:pumpId, :multiPumpId, :subidx, :startCount)"),
        1, {}, pump2);
    row("updatePump", { pump },
        QStringLiteral("UPDATE pumps SET pumps_monitor_stop = julianday(:monitorStop, 'utc'), pumps_operating_time"
                       " = :operatingTime WHERE pumps_id = :pumpId"),
        1);
    row("updatePumpHeadStartCount", { pump, twinPump, pump, head },
        QStringLiteral("UPDATE pump_heads SET pump_heads_start_count = :startCount WHERE pumps_id = :pumpId"), 1, {},
        pump2);
    row("updatePumpMonitorStart", { pump },
        QStringLiteral(
            "UPDATE pumps SET pumps_monitor_start = julianday(:monitorStart, 'utc') WHERE pumps_id = :pumpId"),
        1);
    // The second join goes from the head to the twin pump it belongs to, because the coil is
    // stored there and not with the head. The first column is the id of the head's own pump, which
    // is 2.
    row("readPumpHeadRecord", { pump, twinPump, pump, head },
        QStringLiteral("SELECT pump_heads.pumps_id, datetime(pumps_monitor_start, 'localtime'),"
                       " datetime(pumps_monitor_stop, 'localtime'), pumps_operating_time, multi_pumps_id,"
                       " pump_heads_subidx, pump_heads_start_count FROM pumps INNER JOIN pump_heads USING"
                       " (pumps_id) INNER JOIN multi_pumps ON multi_pumps.pumps_id = multi_pumps_id WHERE"
                       " multi_pumps_coil_subidx = :coilSubidx AND pump_heads_subidx = :subidx"),
        1, 2);
}

// Runs one row of the table above: setup steps first, then the statement, then the row count and
// the log. A warning fails the row even if the count is right.
void TestDefaultDatabases::permanentLogStatements()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, statement);
    QFETCH(QVariantMap, binds);
    QFETCH(int, rows);
    QFETCH(QVariant, first);

    TestSupport::TempDatabase dir;
    const QString path = copyDefault(dir, QStringLiteral("eternal-log.sqlite3"), QStringLiteral("eternal-log.sqlite3"));
    QVERIFY(!path.isEmpty());
    TestSupport::LogCapture log;
    Data::SqliteConnection connection(path);
    QSqlDatabase db = connection.database();
    const QDateTime now = QDateTime::currentDateTime();
    // One value for every placeholder used in the rows, with ids that match what the setup steps
    // create in an empty table. run() binds only what a statement names, so the surplus does no
    // harm, and a new placeholder has to be added here or in its row.
    QVariantMap values { { QStringLiteral("id"), 1 }, { QStringLiteral("value"), qint64(90) },
        { QStringLiteral("timestamp"), now }, { QStringLiteral("start"), now }, { QStringLiteral("stop"), now },
        { QStringLiteral("serialNumber"), QStringLiteral("S-0001") }, { QStringLiteral("motorType"), 3 },
        { QStringLiteral("fansId"), 1 }, { QStringLiteral("distributionId"), 1 }, { QStringLiteral("binsIdx"), 1 },
        { QStringLiteral("binId"), 1 }, { QStringLiteral("fanGroup"), 2 }, { QStringLiteral("binIdx"), 3 },
        { QStringLiteral("maxIntervals"), 100 }, { QStringLiteral("offset"), 0 },
        { QStringLiteral("waterConsumption"), qint64(57) }, { QStringLiteral("uptime"), qint64(3600) },
        { QStringLiteral("wettingTime"), qint64(1800) }, { QStringLiteral("coilSubidx"), 0 },
        { QStringLiteral("pumpId"), 1 }, { QStringLiteral("multiPumpId"), 1 }, { QStringLiteral("subidx"), 0 },
        { QStringLiteral("startCount"), qint64(3) }, { QStringLiteral("operatingTime"), qint64(5400) },
        { QStringLiteral("monitorStart"), now }, { QStringLiteral("monitorStop"), now } };
    // A value given by the row replaces the default of the same name, as with id 2 in place of 1.
    for (auto it = binds.begin(); it != binds.end(); ++it)
        values.insert(it.key(), it.value());

    // Setup steps are bound from the same merged map, so a fan added here has the serial number
    // that the statement looks for. The text of a failing step is printed.
    for (const QString &step : setup) {
        QSqlQuery query(db);
        QVERIFY2(run(query, step, values), qPrintable(step));
    }
    QSqlQuery query(db);
    QVERIFY(run(query, statement, values));
    // The SQLite driver of Qt does not report the size of a result, so the rows of a select are
    // counted by reading them all. For writes the number of changed rows is available directly.
    if (query.isSelect()) {
        int found = 0;
        QVariant firstValue;
        while (query.next()) {
            if (found++ == 0)
                firstValue = query.value(0);
        }
        QCOMPARE(found, rows);
        // Rows that leave the first column open have an invalid value here, and only their count
        // is compared.
        if (first.isValid())
            QCOMPARE(firstValue.toLongLong(), first.toLongLong());
    } else {
        // An insert skipped by OR IGNORE and an update without a matching row both count as 0.
        QCOMPARE(query.numRowsAffected(), rows);
    }
    QVERIFY2(warnings(log).isEmpty(), qPrintable(warnings(log).join(QLatin1Char('\n'))));
}

// Adds a fan with its bins, repeats both, and then adds a fan with the same serial number but
// another motor type, checking the added rows at each step.
void TestDefaultDatabases::newFanGetsEightBins()
{
    TestSupport::TempDatabase dir;
    const QString path = copyDefault(dir, QStringLiteral("eternal-log.sqlite3"), QStringLiteral("eternal-log.sqlite3"));
    Data::SqliteConnection connection(path);
    QSqlDatabase db = connection.database();
    const QDateTime now = QDateTime::currentDateTime();

    // insertFan and the bins of insertFanBins; each returns the rows it added.
    auto insertFan = [&](const QString &serial, int motorType, QVariant *fansId) -> int {
        // Gives the number of rows added, 1 or 0, and -1 if the statement failed, so that an
        // ignored insert and an error can be told apart. The id goes out through the pointer and
        // is only meaningful if a row was added.
        QSqlQuery fan(db);
        if (!run(fan,
                QStringLiteral("INSERT OR IGNORE INTO fans (fan_serial_number, fan_motor_type,"
                               " fan_serial_numbers_timestamp_start, fan_serial_numbers_timestamp_stop)"
                               " VALUES (:serialNumber, :motorType, julianday(:start, 'utc'),"
                               " julianday(:stop, 'utc'))"),
                { { QStringLiteral("serialNumber"), serial }, { QStringLiteral("motorType"), motorType },
                    { QStringLiteral("start"), now }, { QStringLiteral("stop"), now } }))
            return -1;
        *fansId = fan.lastInsertId();
        return fan.numRowsAffected();
    };
    // Takes the newest distribution, reads its bin count and inserts the bins 1 to 8 for the fan.
    // The result is the number of bins really added, or -1 as soon as one insert fails.
    auto insertBins = [&](const QVariant &fansId) -> int {
        const QVariant latest = scalar(db,
            QStringLiteral("SELECT fan_modulation_level_distributions_id FROM"
                           " fan_modulation_level_distributions ORDER BY"
                           " fan_modulation_level_distributions_id DESC LIMIT 1"));
        const int binCount = scalar(db,
            QStringLiteral("SELECT fan_modulation_level_distributions_count FROM"
                           " fan_modulation_level_distributions WHERE"
                           " fan_modulation_level_distributions_id = :distributionId"),
            { { QStringLiteral("distributionId"),
                latest } }).toInt();
        int inserted = 0;
        // Bin indexes start at 1, so the limit itself is included.
        for (int idx = 1; idx <= binCount; ++idx) {
            QSqlQuery bin(db);
            if (!run(bin,
                    QStringLiteral("INSERT OR IGNORE INTO fan_modulation_level_distribution_bins"
                                   " (fans_id, fan_modulation_level_distributions_id,"
                                   " fan_modulation_level_distribution_bins_idx) VALUES (:fansId,"
                                   " :distributionId, :binsIdx )"),
                    { { QStringLiteral("fansId"), fansId }, { QStringLiteral("distributionId"), latest },
                        { QStringLiteral("binsIdx"), idx } }))
                return -1;
            // An ignored insert adds 0, so repeating the call for the same fan gives a sum of 0
            // and not 8.
            inserted += bin.numRowsAffected();
        }
        return inserted;
    };
    // Joins the bins of one fan to text of the form index=value, separated by commas. The inner
    // select sorts by index, so that the text can be compared as a whole.
    const QString binsOf
        = QStringLiteral("SELECT group_concat(fan_modulation_level_distribution_bins_idx || '=' ||"
                         " fan_modulation_level_distribution_bins_value) FROM (SELECT * FROM"
                         " fan_modulation_level_distribution_bins INNER JOIN fans USING (fans_id) WHERE"
                         " fan_serial_number = :serial AND fan_motor_type = :motorType ORDER BY"
                         " fan_modulation_level_distribution_bins_idx)");
    // The insert names no value column, so the zeros come from the default of that column. With
    // NULL instead, group_concat would skip the bins and the text would be empty.
    const QString eightEmptyBins = QStringLiteral("1=0,2=0,3=0,4=0,5=0,6=0,7=0,8=0");

    TestSupport::LogCapture log;
    QVariant first;
    QCOMPARE(insertFan(QStringLiteral("S-0001"), 3, &first), 1);
    QCOMPARE(insertBins(first), 8);
    QCOMPARE(scalar(db, binsOf,
                 { { QStringLiteral("serial"), QStringLiteral("S-0001") }, { QStringLiteral("motorType"), 3 } })
                 .toString(),
        eightEmptyBins);

    // The same fan again adds nothing: neither a second fan row nor a second set of bins.
    QVariant ignored;
    // The id goes into a variable that is not used again. An ignored insert leaves SQLite's last
    // row id as it was, which at this point belongs to the last bin and not to a fan, so the next
    // line has to use first.
    QCOMPARE(insertFan(QStringLiteral("S-0001"), 3, &ignored), 0);
    QCOMPARE(insertBins(first), 0);
    QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM fans")), 1);
    QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM fan_modulation_level_distribution_bins")), 8);

    // A fan is its serial number together with its motor type.
    QVariant second;
    // Only the motor type differs from the first fan, and that is enough for a row of its own and
    // another eight bins.
    QCOMPARE(insertFan(QStringLiteral("S-0001"), 4, &second), 1);
    QCOMPARE(insertBins(second), 8);
    QCOMPARE(scalar(db, binsOf,
                 { { QStringLiteral("serial"), QStringLiteral("S-0001") }, { QStringLiteral("motorType"), 4 } })
                 .toString(),
        eightEmptyBins);
    QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM fans")), 2);
    QVERIFY2(warnings(log).isEmpty(), qPrintable(warnings(log).join(QLatin1Char('\n'))));
}

// Checks how the shipped bins are numbered across the two fan groups, and that storing a value
// changes one bin and one distribution and no others.
void TestDefaultDatabases::fanGroupDistributions()
{
    TestSupport::TempDatabase dir;
    const QString path = copyDefault(dir, QStringLiteral("eternal-log.sqlite3"), QStringLiteral("eternal-log.sqlite3"));
    Data::SqliteConnection connection(path);
    QSqlDatabase db = connection.database();

    // The distribution takes the rows in bin-id order: group 1's bins 1 to 8, then group 2's.
    QSqlQuery load(db);
    QVERIFY(run(load,
        QStringLiteral("SELECT modulation_level_distribution_bins_id, modulation_level_distribution_bins_idx,"
                       " modulation_level_distribution_bins_value, fan_group_id,"
                       " datetime(modulation_level_distributions_stop, 'localtime') FROM"
                       " modulation_level_distribution_bins INNER JOIN modulation_level_distributions USING"
                       " (modulation_level_distributions_id)")));
    // The select has no ORDER BY, but QMap sorts by key, so the loop further down sees the bins in
    // order of their id.
    QMap<int, QPair<int, int>> bins; // bin id -> (fan group, index)
    while (load.next()) {
        bins.insert(load.value(0).toInt(), { load.value(3).toInt(), load.value(1).toInt() });
        QCOMPARE(load.value(2).toLongLong(), 0LL);
    }
    QCOMPARE(bins.size(), 16);
    // Turns a position into group and index: position 0 gives group 1, bin 1; position 10 gives 10
    // / 8 + 1 = 2 and 10 % 8 + 1 = 3; position 15 gives group 2, bin 8.
    int position = 0;
    for (auto it = bins.begin(); it != bins.end(); ++it, ++position)
        QCOMPARE(it.value(), qMakePair(position / 8 + 1, position % 8 + 1));

    // Storing bin 3 of group 2 reaches that row only and stamps its distribution.
    const QVariant distribution = scalar(db,
        QStringLiteral("SELECT modulation_level_distributions_id, max(modulation_level_distributions_revision)"
                       " FROM modulation_level_distributions WHERE fan_group_id = :fanGroup"),
        { { QStringLiteral("fanGroup"), 2 } });
    const QVariant binId = scalar(db,
        QStringLiteral("SELECT modulation_level_distribution_bins_id FROM modulation_level_distribution_bins WHERE"
                       " modulation_level_distributions_id = :distributionId AND"
                       " modulation_level_distribution_bins_idx = :binIdx"),
        { { QStringLiteral("distributionId"), distribution }, { QStringLiteral("binIdx"), 3 } });
    // Used for both updates, as run() prepares it anew each time. The first stamps the
    // distribution with the current time and the second stores the value.
    QSqlQuery store(db);
    QVERIFY(run(store,
        QStringLiteral("UPDATE modulation_level_distributions SET modulation_level_distributions_stop ="
                       " julianday(:timestamp, 'utc') WHERE modulation_level_distributions_id = :distributionId"),
        { { QStringLiteral("timestamp"), QDateTime::currentDateTime() },
            { QStringLiteral("distributionId"), distribution } }));
    QVERIFY(run(store,
        QStringLiteral("UPDATE modulation_level_distribution_bins SET modulation_level_distribution_bins_value ="
                       " :value WHERE modulation_level_distribution_bins_id = :binId"),
        { { QStringLiteral("value"), qint64(90) }, { QStringLiteral("binId"), binId } }));
    // Group 1 takes the ids 1 to 8, so bin 3 of group 2 is 8 + 3 = 11.
    QCOMPARE(binId.toInt(), 11);
    QCOMPARE(count(db,
                 QStringLiteral("SELECT count(*) FROM modulation_level_distribution_bins"
                                " WHERE modulation_level_distribution_bins_value <> 0")),
        1);
    // Exactly one stamped distribution also shows that the shipped ones have no stop time.
    QCOMPARE(count(db,
                 QStringLiteral("SELECT count(*) FROM modulation_level_distributions"
                                " WHERE modulation_level_distributions_stop IS NOT NULL")),
        1);
}

// Follows the first start with the shipped pad data: find the latest interval, see that it is
// closed, open a new one from its counters, and read back the new and the previous interval.
void TestDefaultDatabases::padServiceIntervalFirstStart()
{
    TestSupport::TempDatabase dir;
    const QString path = copyDefault(dir, QStringLiteral("eternal-log.sqlite3"), QStringLiteral("eternal-log.sqlite3"));
    Data::SqliteConnection connection(path);
    QSqlDatabase db = connection.database();
    const QString load
        = QStringLiteral("SELECT hydropad_service_intervals_id, datetime(hydropad_service_intervals_timestamp,"
                         " 'localtime'), hydropad_service_intervals_water_consumption,"
                         " hydropad_service_intervals_uptime, hydropad_service_intervals_wetting_time FROM"
                         " hydropad_service_intervals WHERE hydropad_service_intervals_id <= :id ORDER BY"
                         " hydropad_service_intervals_id DESC LIMIT 1 OFFSET :offset");

    // The shipped interval is closed, so the first start opens the next one with its totals.
    const QVariant latest = scalar(db,
        QStringLiteral("SELECT hydropad_service_intervals_id FROM hydropad_service_intervals ORDER BY"
                       " hydropad_service_intervals_id DESC LIMIT 1"));
    QCOMPARE(latest.toInt(), 1);
    const QVariant closedAt = scalar(db,
        QStringLiteral("SELECT datetime(hydropad_service_intervals_timestamp, 'localtime') FROM"
                       " hydropad_service_intervals WHERE hydropad_service_intervals_id = :id"),
        { { QStringLiteral("id"), latest } });
    // datetime() of NULL is NULL, so a null result would mean that the interval is still open. The
    // next check makes sure that the text can be read as a date.
    QVERIFY(!closedAt.isNull());
    QVERIFY(closedAt.toDateTime().isValid());

    QSqlQuery open(db);
    // The null date becomes NULL and leaves the new interval open, while the select carries over
    // the counters of the closed one.
    QVERIFY(run(open,
        QStringLiteral("INSERT INTO hydropad_service_intervals (hydropad_service_intervals_timestamp,"
                       " hydropad_service_intervals_water_consumption, hydropad_service_intervals_uptime,"
                       " hydropad_service_intervals_wetting_time) SELECT :timestamp,"
                       " hydropad_service_intervals_water_consumption, hydropad_service_intervals_uptime,"
                       " hydropad_service_intervals_wetting_time FROM hydropad_service_intervals WHERE"
                       " hydropad_service_intervals_id = :id"),
        { { QStringLiteral("timestamp"), QVariant(QVariant::DateTime) }, { QStringLiteral("id"), latest } }));
    const QVariant active = open.lastInsertId();
    QCOMPARE(active.toInt(), 2);

    QSqlQuery interval(db);
    // Offset 0 gives the active interval itself, as it has the highest id that meets the
    // condition.
    QVERIFY(run(interval, load, { { QStringLiteral("id"), active }, { QStringLiteral("offset"), 0 } }));
    QVERIFY(interval.next());
    QCOMPARE(interval.value(0).toInt(), 2);
    QVERIFY(interval.value(1).isNull());
    // The counters were copied from the shipped interval, so the zeros here show that it was
    // shipped with zero totals.
    QCOMPARE(interval.value(2).toDouble(), 0.0);
    QCOMPARE(interval.value(3).toLongLong(), 0LL);
    QCOMPARE(interval.value(4).toLongLong(), 0LL);
    // Offset 1 steps over the active interval to the one before it, which still has its closing
    // time.
    QVERIFY(run(interval, load, { { QStringLiteral("id"), active }, { QStringLiteral("offset"), 1 } }));
    QVERIFY(interval.next());
    QCOMPARE(interval.value(0).toInt(), 1);
    QVERIFY(interval.value(1).toDateTime().isValid());
}

// Reading statements for the slots, versions and updates in system-update.sqlite3. They have no
// placeholders, so the statement is the only column.
void TestDefaultDatabases::systemUpdateStatements_data()
{
    QTest::addColumn<QString>("statement");
    QTest::newRow("slots") << QStringLiteral(
        "SELECT system_slots_id, system_slots_name FROM system_slots ORDER BY system_slots_id");
    QTest::newRow("versions") << QStringLiteral(
        "SELECT system_versions_id, system_versions_major, system_versions_minor,"
        " system_versions_patch, system_versions_prerelease, system_versions_build,"
        " datetime(system_versions_timestamp, 'localtime') FROM system_versions ORDER BY"
        " system_versions_id");
    QTest::newRow("updates") << QStringLiteral(
        "SELECT system_updates_id, system_slots_id, system_versions_id, system_updates_revision,"
        " datetime(system_updates_timestamp, 'localtime') FROM system_updates ORDER BY"
        " system_updates_id");
    // For each slot SQLite takes the id from the row with the highest revision. Because of GROUP
    // BY, an empty table gives no row at all; without it max() would return one row of NULL and
    // the check for no rows would fail.
    QTest::newRow("last updates") << QStringLiteral(
        "SELECT system_updates_id, max(system_updates_revision) FROM system_updates GROUP BY"
        " system_slots_id ORDER BY system_slots_id ASC");
}

// Checks that each statement fits the shipped schema, finds no rows and logs nothing.
void TestDefaultDatabases::systemUpdateStatements()
{
    QFETCH(QString, statement);
    TestSupport::TempDatabase dir;
    const QString path
        = copyDefault(dir, QStringLiteral("system-update.sqlite3"), QStringLiteral("system-update.sqlite3"));
    QVERIFY(!path.isEmpty());
    TestSupport::LogCapture log;
    // Opened read-only, which is enough because each of these statements only selects.
    Data::SqliteConnection connection(path, QStringLiteral("QSQLITE_OPEN_READONLY"));
    QSqlQuery query(connection.database());
    QVERIFY(run(query, statement));
    // The shipped file contains no slots, versions or updates yet, so the first attempt to fetch a
    // row must fail.
    QVERIFY(!query.next());
    QVERIFY2(warnings(log).isEmpty(), qPrintable(warnings(log).join(QLatin1Char('\n'))));
}

// Creates a main function with a QCoreApplication, so the tests run without a display. The moc
// file is included at the end because the class with Q_OBJECT is defined in this source file and
// must be known before its generated code.
QTEST_GUILESS_MAIN(TestDefaultDatabases)
#include "tst_defaultdatabases.moc"
