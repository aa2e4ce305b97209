#pragma once

class QString;

namespace Data {
class SqliteConnection;
}

// The trees on a connection (Node::Context) are told where its outermost transactions begin and
// end. A commit that fails (a full disk) takes back every row written since its transaction
// began, while the nodes and parameters they stand for live on in memory, with ids that the file
// may hand out again, and no version of a parameter whose row is missing can be stored. So after
// the rollback of a transaction in which a tree wrote rows, the next transaction on the
// connection first stores again, in a commit of its own, whatever of the tree the file lacks, and
// does not begin while that fails; a new node or parameter row written outside a transaction
// waits for it as well. Main thread only.
namespace Data::Tree::TreeRows {

// An outermost transaction is about to begin. False, with the cause, while rows that a rollback
// took back cannot be stored again.
bool storeLost(Data::SqliteConnection &connection, QString &cause);
// A build began on the connection: only the commit of the transaction keeps what it writes.
void noteBuild(const Data::SqliteConnection &connection);
// The outermost transaction has ended, committed or rolled back.
void noteEnd(const Data::SqliteConnection &connection, bool committed);

} // namespace Data::Tree::TreeRows
