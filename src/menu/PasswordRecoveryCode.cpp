/*
 * Turns a small secret file into a number: the read comes first, then a check of size and format,
 * and either failure logs one warning and returns an empty result.
 */
#include "menu/PasswordRecoveryCode.h"

#include "util/Logging.h"
#include "util/SecretFile.h"

#include <QRegularExpression>
#include <QString>

namespace Menu {

namespace {

// Four digits and "\r\n": a longer file is no code file.
constexpr qint64 recoveryCodeMaxSize = 6;

void warnRecoveryCode(const QString &path, const char *reason)
{
    qCWarning(logCategoryMenuPasswordProtection).noquote()
        << "The password recovery code file" << path << reason << "password recovery is off";
}

} // namespace

std::optional<int> readPasswordRecoveryCode(const QString &path)
{
    const char *reason = nullptr;
    const auto read = Util::readSecretFile(path, recoveryCodeMaxSize, &reason);
    if (!read) {
        warnRecoveryCode(path, reason);
        return std::nullopt;
    }
    const QByteArray &content = *read;
    // \A and \z bind the whole content: "1234\r\n" passes, while "1234\n\n" fits the size limit
    // but fails here.
    static const QRegularExpression pattern(QStringLiteral("\\A[0-9]{4}(\\r?\\n)?\\z"));
    if (content.size() > recoveryCodeMaxSize || !pattern.match(QString::fromLatin1(content)).hasMatch()) {
        warnRecoveryCode(path, "does not hold four digits:");
        return std::nullopt;
    }
    // Leading zeros are lost: "0042" becomes 42.
    return content.left(4).toInt();
}

} // namespace Menu
