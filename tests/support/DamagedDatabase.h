#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

namespace TestSupport {

// The ways a database file is found damaged after a power cut, a failing medium or a stray
// write. SQLite opens each of them without complaint; only a statement finds the damage.
enum class Damage {
    CutShort, // the file ends inside its pages
    RandomBytes, // no SQLite header at all
    Empty, // zero bytes
    HeaderOverRandomPages, // a sound header, random bytes behind it
    Folder, // a folder where the file belongs: SQLite cannot open it
    Fifo, // a FIFO where the file belongs: an open for reading waits for a writer
    Socket, // a bound Unix socket where the file belongs
    DeviceLink, // a link to /dev/null where the file belongs
    DanglingLink, // a link to no file where the file belongs
    LinkToFile, // a link to the file, moved to "<its name>.linked"
    OtherKind, // a sound database of another kind, as another working file copied over it
    // A sound database of another kind that holds a table named as the file's first one, as the
    // parameter-set skeleton holds node_objects and param_objects of the node parameters.
    OtherKindSharingATable,
};

// Damages the database file at path in that way; false when the file cannot be rewritten.
bool damageDatabase(const QString &path, Damage damage);

} // namespace TestSupport

Q_DECLARE_METATYPE(TestSupport::Damage)
