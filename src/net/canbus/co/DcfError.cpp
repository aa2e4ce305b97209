/*
 * Composes one text from file, line and reason, shared by what() and message().
 */
#include "net/canbus/co/DcfError.h"

namespace Net::Canbus::Co {

namespace {

QString format(const QString &file, int line, const QString &reason)
{
    if (line > 0)
        return QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(reason);
    return QStringLiteral("%1: %2").arg(file, reason);
}

} // namespace

// The base class gets the text as UTF-8, so a plain std::exception handler still sees file and
// line.
DcfError::DcfError(const QString &file, int line, const QString &reason)
    : std::runtime_error(format(file, line, reason).toStdString())
    , m_file(file)
    , m_line(line)
    , m_reason(reason)
{
}

QString DcfError::message() const
{
    return format(m_file, m_line, m_reason);
}

} // namespace Net::Canbus::Co
