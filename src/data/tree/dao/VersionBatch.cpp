#include "data/tree/dao/VersionBatch.h"

#include "data/SqliteConnection.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Data::Tree {

namespace {

// The batches open now, innermost last.
std::vector<VersionBatch *> openBatches;

} // namespace

VersionBatch::VersionBatch(Data::SqliteConnection &connection)
    : m_connection(connection)
    , m_savepoint(connection, QStringLiteral("version_batch"))
{
    openBatches.push_back(this);
    if (!m_savepoint.isOpen())
        fail(m_savepoint.lastError());
}

VersionBatch::~VersionBatch()
{
    commit();
}

VersionBatch *VersionBatch::openOn(const Data::SqliteConnection &connection)
{
    const auto found = std::find_if(openBatches.rbegin(), openBatches.rend(),
        [&connection](const VersionBatch *batch) { return &batch->m_connection == &connection; });
    return found == openBatches.rend() ? nullptr : *found;
}

void VersionBatch::fail(const QString &cause)
{
    if (!m_failed)
        m_failure = cause;
    m_failed = true;
}

void VersionBatch::onRollback(const QObject *guard, std::function<void()> undo)
{
    m_undos.push_back(Undo { guard, std::move(undo) });
}

bool VersionBatch::commit()
{
    if (m_ended)
        return !m_failed;
    m_ended = true;
    openBatches.erase(std::find(openBatches.begin(), openBatches.end(), this));
    if (!m_failed && !m_savepoint.release())
        fail(m_savepoint.lastError());
    if (m_failed) {
        m_savepoint.rollback();
        undoAll();
    }
    if (m_savepoint.isOutermost()) {
        if (m_failed || m_versions > 0)
            m_connection.reportStoring(!m_failed, m_failure);
    } else if (VersionBatch *outer = openOn(m_connection)) {
        // Part of the outer request: it stores nothing either, or its commit may still fail and
        // put these parameters back too.
        if (m_failed) {
            outer->fail(m_failure);
        } else {
            std::move(m_undos.begin(), m_undos.end(), std::back_inserter(outer->m_undos));
            outer->m_versions += m_versions;
        }
    }
    return !m_failed;
}

void VersionBatch::undoAll()
{
    // Taken out first: an undo's change signal may store again, outside this batch.
    const std::vector<Undo> undos = std::exchange(m_undos, {});
    for (auto undo = undos.rbegin(); undo != undos.rend(); ++undo) {
        if (undo->guard)
            undo->undo();
    }
}

} // namespace Data::Tree
