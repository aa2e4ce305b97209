#include "menu/PasswordRecoveryCode.h"

#include "util/Logging.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>

namespace Menu {

namespace {

// Four digits and "\r\n": a longer file is no code file.
constexpr qint64 recoveryCodeMaxSize = 6;

constexpr QFileDevice::Permissions recoveryCodeForeignAccess = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

void warnRecoveryCode(const QString &path, const char *reason)
{
    qCWarning(logCategoryMenuPasswordProtection).noquote()
        << "The password recovery code file" << path << reason << "password recovery is off";
}

} // namespace

std::optional<int> readPasswordRecoveryCode(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isFile())) {
        warnRecoveryCode(path, "is not a regular file:");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        warnRecoveryCode(path, "cannot be read:");
        return std::nullopt;
    }
    // Asked of the opened file, so that the file checked is the file read.
    if (file.permissions() & recoveryCodeForeignAccess) {
        warnRecoveryCode(path, "may be accessed by group or others (restrict it with chmod 600):");
        return std::nullopt;
    }
    const QByteArray content = file.read(recoveryCodeMaxSize + 1);
    static const QRegularExpression pattern(QStringLiteral("\\A[0-9]{4}(\\r?\\n)?\\z"));
    if (content.size() > recoveryCodeMaxSize || !pattern.match(QString::fromLatin1(content)).hasMatch()) {
        warnRecoveryCode(path, "does not hold four digits:");
        return std::nullopt;
    }
    return content.left(4).toInt();
}

} // namespace Menu
