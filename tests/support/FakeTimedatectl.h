#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace TestSupport {

// A fake timedatectl, alone in PATH while this object lives, so that no test can reach the real
// command; a component that takes its program from the configuration is given program(). Each call is recorded as a
// line "start" and, when it ran to its end, a line "end", followed by its arguments, each in brackets: "start
// [--no-pager][set-ntp][false]". The status verb prints the canned status; any verb can be made to sleep first.
class FakeTimedatectl
{
public:
    FakeTimedatectl();
    ~FakeTimedatectl();
    FakeTimedatectl(const FakeTimedatectl &) = delete;
    FakeTimedatectl &operator=(const FakeTimedatectl &) = delete;

    bool isValid() const { return m_valid; }
    // The command's absolute path.
    QString program() const;

    // Printed by "status" (after its sleep).
    void setStatus(const QByteArray &output);
    // Seconds that every later call of the verb (status, set-time, set-ntp) sleeps; 0 for none.
    void setSleep(const QString &verb, double seconds);

    QStringList calls() const;
    // The calls that started, as their argument lists in brackets.
    QStringList started() const;
    void clearCalls();

    // Takes the command out of PATH, so that it cannot be started, and puts it back.
    void setInstalled(bool installed);

    // A status as a board with network time prints it.
    static QByteArray status(bool networkTimeOn);

private:
    QString path(const QString &name) const;

    QTemporaryDir m_dir;
    QByteArray m_oldPath;
    bool m_valid = false;
};

} // namespace TestSupport
