#include "data/tree/dao/VersionWrite.h"

#include "data/SqliteConnection.h"
#include "data/tree/dao/VersionBatch.h"

namespace Data::Tree {

namespace {

const char *const versionWriteFailure = "a statement of the version failed";
const char *const changesNotKept = "this pass does not keep its changes";

} // namespace

VersionWrite::VersionWrite(Data::SqliteConnection &connection)
    : m_connection(connection)
    , m_batch(VersionBatch::openOn(connection))
    , m_refused(!connection.keepsChanges() && (m_batch || !connection.isInTransaction()))
{
    m_connection.takeWriteFailure();
    if (!m_batch && !m_refused)
        m_savepoint.emplace(connection, QStringLiteral("param_version"));
}

VersionWrite::~VersionWrite() = default;

bool VersionWrite::isOpen() const
{
    if (m_refused)
        return false;
    // A failed batch stores nothing more; one that could not begin has no transaction to write in.
    return m_savepoint ? m_savepoint->isOpen() : m_batch->mayStore();
}

bool VersionWrite::finish(bool kept)
{
    if (m_refused) {
        if (m_batch)
            m_batch->fail(QString::fromLatin1(changesNotKept));
        else
            m_connection.reportStoring(false, QString::fromLatin1(changesNotKept));
        return false;
    }
    if (!m_savepoint) {
        if (kept)
            m_batch->addVersion();
        else
            m_batch->fail(failure());
        return kept;
    }
    // A savepoint that is not released is rolled back when it goes.
    kept = kept && m_savepoint->release();
    QString cause;
    if (!kept)
        cause = m_savepoint->lastError().isEmpty() ? failure() : m_savepoint->lastError();
    if (m_savepoint->isOutermost())
        m_connection.reportStoring(kept, cause);
    return kept;
}

// The failed statement's error, or what failed when none is known.
QString VersionWrite::failure()
{
    const QString statementError = m_connection.takeWriteFailure();
    return statementError.isEmpty() ? QString::fromLatin1(versionWriteFailure) : statementError;
}

} // namespace Data::Tree
