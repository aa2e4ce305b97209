#include "data/SqliteConnection.h"

#include "data/SqlCheck.h"
#include "data/SqliteHandle.h"
#include "data/SqliteStatement.h"
#include "data/SqliteWriteQueue.h"
#include "util/FileUtils.h"
#include "util/Logging.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <mutex>
#include <stdexcept>

#include <sys/stat.h>

namespace Data {

namespace {

// The text of an error by which SQLite finds the file no sound database; empty for an error of
// reading it now (a full disk, an I/O error, a lock), which says nothing of the file.
QString damageIn(const QSqlError &error)
{
    const int primaryCode = error.nativeErrorCode().toInt() & 0xff;
    return primaryCode == SQLITE_CORRUPT || primaryCode == SQLITE_NOTADB ? error.databaseText() : QString();
}

const QString listSeparator = QStringLiteral(", ");

// The names that the list held lacks, in their order.
QStringList absentFrom(const QStringList &names, const QStringList &held)
{
    QStringList absent;
    std::copy_if(names.cbegin(), names.cend(), std::back_inserter(absent),
        [&held](const QString &name) { return !held.contains(name); });
    return absent;
}

QString uniqueConnectionName(const QString &filePath)
{
    static std::atomic<quint64> next { 0 };
    return filePath + QLatin1Char('#') + QString::number(next++);
}

// This process's connections to each file, on any thread, and whether one of them put the file in
// the write-ahead log: whichever closes last takes it back to the rollback journal, since SQLite
// leaves the log only when no other connection has the file open.
struct OpenFile
{
    int connections = 0;
    bool inLog = false;
    // Another file, or none, stands at its path now: said once for all of its connections.
    bool displaced = false;
};
std::mutex openFilesMutex;
QHash<QString, OpenFile> openFiles;

void setInLog(const QString &file, bool inLog)
{
    std::lock_guard<std::mutex> lock(openFilesMutex);
    openFiles[file].inLog = inLog;
}

bool isInLog(const QString &file)
{
    std::lock_guard<std::mutex> lock(openFilesMutex);
    return openFiles.value(file).inLog;
}

// True when that changes what the file's connections have said of it.
bool markDisplaced(const QString &file, bool displaced)
{
    std::lock_guard<std::mutex> lock(openFilesMutex);
    const auto found = openFiles.find(file);
    if (found == openFiles.end() || found->displaced == displaced)
        return false;
    found->displaced = displaced;
    return true;
}

// Every commit, of a statement or a transaction, looks whether the file is still at its path.
int checkPlaceAtCommit(void *connection)
{
    static_cast<const SqliteConnection *>(connection)->isInPlace();
    return 0;
}

} // namespace

SqliteConnection::SqliteConnection(const QString &filePath, const QString &connectOptions, Journal journal)
    : m_filePath(filePath)
    , m_connectionName(uniqueConnectionName(filePath))
    , m_storingLog(logCategoryData())
{
    qCInfo(logCategoryData) << "Open SQLite database" << m_connectionName << "located at" << filePath;
    // SQLite's open of a FIFO would wait for a writer, and an open may act on a device.
    if (const QString nonFile = Util::nonFileAt(filePath); !nonFile.isEmpty()) {
        qCWarning(logCategoryData).noquote() << "Database" << filePath << "is" << nonFile << "- it is not opened";
        throw std::runtime_error("Database could not be opened");
    }
    // So would its opens of the journal beside the file (to look for a transaction to roll back),
    // of the log and of its shared memory; through a link, which SQLite never follows there, they
    // fail at every write. A folder there fails them as a file SQLite cannot use.
    for (const QString &companion : companionPaths(filePath)) {
        const QFileInfo entry(companion);
        const bool isFolder = entry.isDir() && !entry.isSymLink();
        if (const QString nonFile = Util::nonFileOrLinkAt(companion); !nonFile.isEmpty() && !isFolder) {
            qCWarning(logCategoryData).noquote()
                << "Database" << filePath << "is not opened:" << companion << "beside it is" << nonFile;
            throw std::runtime_error("Database could not be opened");
        }
    }
    bool opened = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(filePath);
        db.setConnectOptions(connectOptions);
        opened = db.open();
        m_driver = db.driver();
    }
    if (!opened) {
        // Unregistered, so that the same file can be opened again once it has been replaced.
        QSqlDatabase::removeDatabase(m_connectionName);
        throw std::runtime_error("Database could not be opened");
    }
    m_canonicalPath = QFileInfo(filePath).canonicalFilePath();
    m_identity = identityAt(filePath);
    {
        std::lock_guard<std::mutex> lock(openFilesMutex);
        ++openFiles[m_canonicalPath].connections;
    }

    applySettings();
    setJournal(journal);
}

SqliteConnection::~SqliteConnection()
{
    m_writeQueue.reset();
    dropStatements();
    qCInfo(logCategoryData) << "Close SQLite database" << m_connectionName;
    {
        QSqlDatabase db = database(false);
        if (db.isOpen()) {
            closeFile();
            db.close();
        } else {
            qCWarning(logCategoryData) << "SQLite database connection" << m_connectionName << "has already been closed";
        }
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

// Under the lock, so that no connection of this process opens the file while it leaves the log.
void SqliteConnection::closeFile()
{
    // Its commit would ask for the lock held here; the file's place means nothing at its close.
    sqlite3_commit_hook(sqliteHandle(*m_driver), nullptr, nullptr);
    std::lock_guard<std::mutex> lock(openFilesMutex);
    OpenFile &file = openFiles[m_canonicalPath];
    if (--file.connections > 0)
        return;
    const bool inLog = file.inLog;
    openFiles.remove(m_canonicalPath);
    // What stands at the path now is not this file: nothing of it is at rest there.
    if (!inLog || !isAtItsPath())
        return;
    if (const QString failure = switchJournal(QStringLiteral("delete")); !failure.isEmpty())
        qCWarning(logCategoryData).noquote()
            << "Database" << m_filePath << "stays in its write-ahead log at rest:" << failure;
}

QSqlDatabase SqliteConnection::database(bool open) const
{
    // Qt's driver opens a connection closed behind this one's back again, with SQLite's defaults.
    const bool reopens = open && !m_driver->isOpen();
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, open);
    if (reopens && db.isOpen())
        applySettings();
    return db;
}

SqliteStatement *SqliteConnection::statement(const QString &text)
{
    // Asked for the connection only when it is closed (which opens it again): the lookup by
    // name costs about as much as running a short statement.
    if (!m_driver->isOpen())
        database(true);
    sqlite3 *handle = sqliteHandle(*m_driver);
    if (handle != m_statementsHandle)
        dropStatements();
    if (!handle) {
        qCWarning(logCategoryData).noquote()
            << "lastError: the connection to" << m_filePath << "cannot be opened, lastQuery:" << text;
        return nullptr;
    }
    std::shared_ptr<SqliteStatement> &statement = m_statements[text];
    if (!statement) {
        statement = std::make_shared<SqliteStatement>(handle, text);
        m_statementsHandle = handle;
    }
    if (statement->isPrepared())
        return statement.get();
    statement->warn();
    m_statements.remove(text);
    return nullptr;
}

void SqliteConnection::dropStatements()
{
    const bool closedMeanwhile = !m_statements.isEmpty() && m_statementsHandle != sqliteHandle(*m_driver);
    m_statements.clear();
    // A close behind this connection's back could not finish while these statements were
    // prepared on the handle: Qt's driver left it open and took a new one. Closed here instead.
    if (closedMeanwhile) {
        const int closed = sqlite3_close(m_statementsHandle);
        Q_ASSERT(closed == SQLITE_OK);
        Q_UNUSED(closed)
    }
    m_statementsHandle = nullptr;
}

bool SqliteConnection::isInTransaction() const
{
    return Data::isInTransaction(*m_driver);
}

QString SqliteConnection::writeFailure() const
{
    // Setting the schema's user version to its own value changes nothing but still writes the
    // file's first page, through the journal.
    QSqlQuery query(database(false));
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return query.lastError().databaseText();
    const QString rewrite = QStringLiteral("PRAGMA user_version = ") + QString::number(query.value(0).toLongLong());
    query.finish();
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return query.lastError().databaseText();
    const QString failure = query.exec(rewrite) ? QString() : query.lastError().databaseText();
    QSqlQuery(database(false)).exec(QStringLiteral("ROLLBACK"));
    return explained(failure);
}

// SQLite names no folder when it cannot make a file beside the database.
QString SqliteConnection::explained(const QString &failure) const
{
    if (!failure.isEmpty() && !QFileInfo(QFileInfo(m_filePath).absolutePath()).isWritable())
        return QStringLiteral("its folder cannot be written");
    return failure;
}

bool SqliteConnection::copyInto(const QString &path) const
{
    QSqlQuery vacuum(database(false));
    const bool prepared = vacuum.prepare(QStringLiteral("VACUUM INTO ?"));
    checkQuery(vacuum, prepared);
    vacuum.addBindValue(path);
    const bool copied = prepared && vacuum.exec();
    checkQuery(vacuum, copied);
    return copied;
}

std::optional<SqliteConnection::FileIdentity> SqliteConnection::identityAt(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity { status.st_dev, status.st_ino };
}

bool SqliteConnection::keepsChanges() const
{
    return m_keepsChanges && isInPlace();
}

bool SqliteConnection::isAtItsPath() const
{
    const std::optional<FileIdentity> atPath = identityAt(m_filePath);
    return !m_identity || (atPath && atPath->device == m_identity->device && atPath->inode == m_identity->inode);
}

bool SqliteConnection::isInPlace() const
{
    const bool inPlace = isAtItsPath();
    if (!markDisplaced(m_canonicalPath, !inPlace))
        return inPlace;
    if (inPlace)
        qCWarning(logCategoryData).noquote() << "Database" << m_filePath << "is the file at its path again";
    else
        qCWarning(logCategoryData).noquote()
            << "Database" << m_filePath
            << (QFileInfo::exists(m_filePath) ? "is no longer the file at its path: another file has taken its place"
                                              : "is no longer at its path: it has been removed or moved away")
            << "- nothing this pass stores in it from now on is there at the next start";
    return inPlace;
}

void SqliteConnection::reportStoring(bool stored, const QString &cause)
{
    // One kind of line: the cause of the first failure stands for the whole time storing fails.
    const QString failing = QStringLiteral("Storing in %1 fails").arg(m_filePath);
    if (stored)
        m_storingLog.end(QtWarningMsg, QStringLiteral("Storing in %1 works again").arg(m_filePath));
    else
        m_storingLog.repeat(QtWarningMsg, failing, failing + QStringLiteral(": ") + cause);
}

SqliteWriteQueue &SqliteConnection::writeQueue()
{
    if (!m_writeQueue)
        m_writeQueue = std::make_unique<SqliteWriteQueue>(m_filePath);
    return *m_writeQueue;
}

void SqliteConnection::finishQueuedWrites()
{
    if (m_writeQueue)
        m_writeQueue->finish();
}

bool SqliteConnection::setJournal(Journal journal)
{
    if (journal == Journal::AsStored)
        return true;
    const bool writeAhead = journal == Journal::WriteAheadLog;
    const QString wanted = writeAhead ? QStringLiteral("wal") : QStringLiteral("delete");
    QString failure = explained(switchJournal(wanted));
    if (failure.isEmpty() && writeAhead && !canBeginWrite()) {
        failure = QStringLiteral("its shared-memory file cannot be used");
        leaveWriteAheadLog();
    }
    if (!failure.isEmpty()) {
        qCWarning(logCategoryData).noquote() << "Journal mode" << wanted << "could not be set on" << m_filePath
                                             << "- the database keeps its journal mode:" << failure;
        return false;
    }
    setInLog(m_canonicalPath, writeAhead);
    return applySettings();
}

QString SqliteConnection::damage() const
{
    // quick_check reads every page but skips the index cross-checks of integrity_check.
    QSqlQuery check(database(false));
    if (!check.exec(QStringLiteral("PRAGMA quick_check(1)")) || !check.next())
        return damageIn(check.lastError());
    if (const QString verdict = check.value(0).toString(); verdict != QLatin1String("ok"))
        return verdict;
    QSqlQuery tables(database(false));
    if (!tables.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")) || !tables.next())
        return damageIn(tables.lastError());
    return tables.value(0).toInt() > 0 ? QString() : QStringLiteral("it holds no tables");
}

QString SqliteConnection::readFailure() const
{
    QSqlQuery read(database(false));
    if (read.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && read.next())
        return QString();
    return explained(read.lastError().databaseText());
}

// The names of the file's own tables (not SQLite's); none when SQLite cannot read the file now.
std::optional<QStringList> SqliteConnection::tableNames() const
{
    QStringList names;
    QSqlQuery tables(database(false));
    // SQLite's own tables (sqlite_sequence) stand in databases of every kind.
    if (!tables.exec(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'")))
        return std::nullopt;
    while (tables.next())
        names << tables.value(0).toString();
    return names;
}

QStringList SqliteConnection::companionPaths(const QString &databasePath)
{
    const QFileInfo entry(databasePath);
    const QString target = entry.isSymLink() ? entry.canonicalFilePath() : QString();
    const QString beside = target.isEmpty() ? databasePath : target;
    QStringList paths;
    for (const char *suffix : companionSuffixes)
        paths.append(beside + QLatin1String(suffix));
    return paths;
}

QString SqliteConnection::otherKindThan(const QStringList &kindTables) const
{
    const std::optional<QStringList> held = tableNames();
    // What SQLite cannot read now says nothing of the file.
    if (!held)
        return QString();
    const QStringList lacking = absentFrom(kindTables, *held);
    return lacking.isEmpty()
        ? QString()
        : QStringLiteral("it is a database of another kind, without %1").arg(lacking.join(listSeparator));
}

QString SqliteConnection::createMissingTables(const QString &defaultPath, const QStringList &kindTables,
    QStringList *created)
{
    // What is no file at the default's path is a missing default, told by stat alone.
    if (!QFileInfo(defaultPath).isFile())
        return QString();
    std::unique_ptr<SqliteConnection> defaults;
    try {
        defaults = std::make_unique<SqliteConnection>(defaultPath, QStringLiteral("QSQLITE_OPEN_READONLY"));
    } catch (const std::runtime_error &) {
        return QString();
    }
    const std::optional<QStringList> own = defaults->tableNames();
    const std::optional<QStringList> held = tableNames();
    if (!own || !held || !absentFrom(kindTables, *own).isEmpty())
        return QString();
    const QStringList lacking = absentFrom(*own, *held);
    if (lacking.isEmpty())
        return QString();
    // Begun and ended by hand, as writeFailure does: a full disk may end the transaction itself.
    QSqlDatabase db = database(false);
    QSqlQuery transaction(db);
    QString failure
        = transaction.exec(QStringLiteral("BEGIN IMMEDIATE")) ? QString() : transaction.lastError().databaseText();
    for (const QString &table : lacking) {
        if (failure.isEmpty())
            failure = defaults->copyTableInto(table, db);
    }
    if (failure.isEmpty() && !transaction.exec(QStringLiteral("COMMIT")))
        failure = transaction.lastError().databaseText();
    if (failure.isEmpty()) {
        *created = lacking;
        return QString();
    }
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return QStringLiteral("it lacks %1 of its default %2, and SQLite cannot create them in it: %3")
        .arg(lacking.join(listSeparator), defaultPath, explained(failure));
}

// The table as this file has it (its indexes and triggers with it) and its rows, into the target.
QString SqliteConnection::copyTableInto(const QString &table, QSqlDatabase &target) const
{
    QSqlQuery statements(database(false));
    statements.prepare(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE tbl_name = ? AND sql IS NOT NULL ORDER BY rowid"));
    statements.addBindValue(table);
    if (!statements.exec())
        return statements.lastError().databaseText();
    QSqlQuery write(target);
    while (statements.next()) {
        if (!write.exec(statements.value(0).toString()))
            return write.lastError().databaseText();
    }
    QSqlQuery rows(database(false));
    rows.setForwardOnly(true);
    const QString name = m_driver->escapeIdentifier(table, QSqlDriver::TableName);
    if (!rows.exec(QStringLiteral("SELECT * FROM ") + name))
        return rows.lastError().databaseText();
    const int columns = rows.record().count();
    const QString values = QStringLiteral("?") + QStringLiteral(", ?").repeated(columns - 1);
    if (!write.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(name, values)))
        return write.lastError().databaseText();
    while (rows.next()) {
        for (int column = 0; column < columns; ++column)
            write.bindValue(column, rows.value(column));
        if (!write.exec())
            return write.lastError().databaseText();
    }
    return QString();
}

// SQLite keeps these for the open handle only: every open of the connection applies them.
bool SqliteConnection::applySettings() const
{
    sqlite3_commit_hook(sqliteHandle(*m_driver), &checkPlaceAtCommit, const_cast<SqliteConnection *>(this));
    const bool foreignKeys = runPragma(QStringLiteral("PRAGMA foreign_keys = ON"));
    // Every acknowledged write survives a power cut, as with the rollback journal.
    return foreignKeys && (!isInLog(m_canonicalPath) || runPragma(QStringLiteral("PRAGMA synchronous = FULL")));
}

bool SqliteConnection::runPragma(const QString &statement) const
{
    QSqlQuery pragma(database(false));
    const bool prepared = pragma.prepare(statement);
    checkQuery(pragma, prepared);
    const bool executed = prepared && pragma.exec();
    checkQuery(pragma, executed);
    return executed;
}

// Empty when SQLite answers with the mode asked for; otherwise why not.
QString SqliteConnection::switchJournal(const QString &mode) const
{
    QSqlQuery pragma(database(false));
    if (!pragma.exec(QStringLiteral("PRAGMA journal_mode = ") + mode) || !pragma.next())
        return pragma.lastError().text();
    const QString kept = pragma.value(0).toString();
    return kept == mode ? QString() : QStringLiteral("SQLite keeps ") + kept;
}

// SQLite opens a log whose shared memory it cannot use for reading only.
bool SqliteConnection::canBeginWrite() const
{
    QSqlQuery query(database(false));
    return query.exec(QStringLiteral("BEGIN IMMEDIATE")) && query.exec(QStringLiteral("ROLLBACK"));
}

// Only a new connection in exclusive locking, which needs no shared memory, can take such a file
// back to the rollback journal; the connection then opens afresh in normal locking.
void SqliteConnection::leaveWriteAheadLog()
{
    dropStatements();
    QSqlDatabase db = database(false);
    db.close();
    if (db.open() && runPragma(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")))
        runPragma(QStringLiteral("PRAGMA journal_mode = DELETE"));
    db.close();
    if (db.open())
        applySettings();
}

} // namespace Data
