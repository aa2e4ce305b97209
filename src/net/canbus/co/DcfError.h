#pragma once

#include <QString>

#include <stdexcept>

namespace Net::Canbus::Co {

// A device description file that cannot be read or used: the file, the line (0 when the fault is
// not on one line) and why.
class DcfError : public std::runtime_error
{
public:
    DcfError(const QString &file, int line, const QString &reason);

    QString file() const { return m_file; }
    int line() const { return m_line; }
    QString reason() const { return m_reason; }

    // "<file>:<line>: <reason>", or "<file>: <reason>" without a line.
    QString message() const;

private:
    QString m_file;
    int m_line;
    QString m_reason;
};

} // namespace Net::Canbus::Co
