#include "env/act/fan/FanServicePassword.h"

#include "util/FileFailureMemory.h"
#include "util/Logging.h"
#include "util/SecretFile.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace Env::Act::Fan {

namespace {

// Longer than any valid line: a bigger file is not a password file.
constexpr qint64 maxFileSize = 64;

std::optional<quint16> parseWord(const QString &text)
{
    bool ok = false;
    const uint value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toUInt(&ok, 16)
                                                                                 : text.toUInt(&ok, 10);
    if (!ok || value > 0xFFFF)
        return std::nullopt;
    return quint16(value);
}

std::optional<EcFanTypes::Password> parse(const QByteArray &content)
{
    const QString text = QString::fromLatin1(content).trimmed();
    if (text.contains(QLatin1Char('\n')))
        return std::nullopt;
    const QStringList words = text.split(QRegularExpression(QStringLiteral("[ \\t]+")), Qt::SkipEmptyParts);
    if (words.size() != 3)
        return std::nullopt;
    EcFanTypes::Password password {};
    for (int i = 0; i < 3; ++i) {
        const auto word = parseWord(words.at(i));
        if (!word)
            return std::nullopt;
        password[std::size_t(i)] = *word;
    }
    return password;
}

// Said once per state of the file: the fan manager reads it at every build.
void warnUnusable(const QString &path, const QString &reason)
{
    if (!Util::FileFailureMemory::noteFailure(path, Util::FileFailureMemory::stateOf(path))) {
        qCDebug(logCategoryEnvActFanFanManager).noquote()
            << "The EC fans' service password file" << path << "still cannot be used";
        return;
    }
    qCWarning(logCategoryEnvActFanFanManager).noquote()
        << "The EC fans' service password file" << path << reason << "the fans keep their own password";
}

} // namespace

// Like the recovery code, a password that others may read is not used: the fans then keep their own.
std::optional<EcFanTypes::Password> readFanServicePassword(const QString &path)
{
    const char *reason = nullptr;
    const auto content = Util::readSecretFile(path, maxFileSize, &reason);
    if (!content) {
        warnUnusable(path, QString::fromLatin1(reason));
        return std::nullopt;
    }
    const auto password = parse(*content);
    if (!password || content->size() > maxFileSize) {
        warnUnusable(path, QStringLiteral("is not one line of three numbers:"));
        return std::nullopt;
    }
    Util::FileFailureMemory::forget(path);
    return password;
}

} // namespace Env::Act::Fan
