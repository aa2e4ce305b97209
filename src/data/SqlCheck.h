#pragma once

class QSqlDatabase;
class QSqlQuery;

namespace Data {

// Report a failed query step (prepare or exec) or database step (begin, commit, rollback) as one
// warning in "tavo.data". They never throw; the caller's own flag carries the failure on.
void checkQuery(const QSqlQuery &query, bool ok);
void checkDatabase(const QSqlDatabase &database, bool ok);

} // namespace Data
