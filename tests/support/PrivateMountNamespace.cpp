/*
 * Moves the process into new user and mount namespaces and mounts file systems there. The
 * constructor records in a process-wide flag whether every step worked, and the mounting methods
 * return false without it.
 */
#include "PrivateMountNamespace.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace TestSupport {

namespace {

bool entered = false;

bool writeProcFile(const char *path, const QByteArray &content)
{
    // Unbuffered, so that write() itself reports a refusal by the kernel, which also wants an id
    // map in one single write.
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(content) == content.size();
}

} // namespace

PrivateMountNamespace::PrivateMountNamespace()
{
    // Read before unshare(): in the new namespace the ids have no mapping yet.
    const QByteArray uid = QByteArray::number(uint(geteuid()));
    const QByteArray gid = QByteArray::number(uint(getegid()));
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return;
    // The order matters: an unprivileged process may write gid_map only after setgroups is denied.
    // For user 1000 the map "0 1000 1" makes root inside the same as 1000 outside.
    entered = writeProcFile("/proc/self/setgroups", "deny") && writeProcFile("/proc/self/uid_map", "0 " + uid + " 1")
        && writeProcFile("/proc/self/gid_map", "0 " + gid + " 1")
        // Nothing mounted here reaches the host, nor the host's later mounts this process.
        && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool PrivateMountNamespace::isEntered()
{
    return entered;
}

bool PrivateMountNamespace::mountTmpfs(const QString &folder, int megabytes)
{
    const QByteArray size = "size=" + QByteArray::number(megabytes) + "m";
    return entered && QDir().mkpath(folder)
        && mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, size.constData()) == 0;
}

bool PrivateMountNamespace::mountReadOnly(const QString &file)
{
    const QByteArray path = QFile::encodeName(file);
    // Two calls, because the kernel ignores the read-only flag while it makes a bind mount.
    return entered && mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0
        && mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

bool PrivateMountNamespace::unmount(const QString &folder)
{
    return entered && umount2(QFile::encodeName(folder).constData(), MNT_DETACH) == 0;
}

} // namespace TestSupport
