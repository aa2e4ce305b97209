#pragma once

#include <QString>

namespace TestSupport {

// The test process as root of a user namespace with mounts of its own, so that it may mount a tmpfs
// as the USB stick's file system while the host's mounts stay as they are; the programs it starts
// share them. Entered by a static object of the test's file: a process enters a user namespace only
// while it has one thread.
class PrivateMountNamespace
{
public:
    PrivateMountNamespace();

    // False where no such namespace can be made (user namespaces switched off); nothing is mounted then.
    static bool isEntered();
    // A small tmpfs on the folder, made when missing; false where none can be mounted.
    static bool mountTmpfs(const QString &folder, int megabytes = 4);
    // The file mounted read-only on itself: SQLite can read it, and no one can write it, root neither.
    static bool mountReadOnly(const QString &file);
    static bool unmount(const QString &folder);
};

} // namespace TestSupport
