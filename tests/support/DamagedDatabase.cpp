#include "support/DamagedDatabase.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace TestSupport {

namespace {

constexpr int sqliteHeaderBytes = 100;

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

} // namespace

bool damageDatabase(const QString &path, Damage damage)
{
    if (damage == Damage::Folder)
        return QFile::remove(path) && QDir().mkpath(path);
    QFile file(path);
    if (!file.setPermissions(file.permissions() | QFile::WriteOwner) || !file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray sound = file.readAll();
    QByteArray damaged;
    switch (damage) {
    case Damage::CutShort:
        damaged = sound.left(sound.size() / 3);
        break;
    case Damage::RandomBytes:
        damaged = randomBytes(qMax(sound.size(), 8192));
        break;
    case Damage::Empty:
    case Damage::Folder:
        break;
    case Damage::HeaderOverRandomPages:
        damaged = sound.left(sqliteHeaderBytes) + randomBytes(qMax(sound.size(), 8192) - sqliteHeaderBytes);
        break;
    }
    return file.resize(0) && file.seek(0) && file.write(damaged) == damaged.size();
}

} // namespace TestSupport
