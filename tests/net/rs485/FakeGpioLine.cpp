/*
 * Simulates GPIO lines on a shared Board: request() claims a line, value() and setValue() work
 * only while it is claimed, and release() or the destructor gives it back, with claims, failures,
 * level changes and releases noted as events.
 */
#include "FakeGpioLine.h"

namespace TestSupport {

FakeGpioLine::FakeGpioLine(std::shared_ptr<Board> board)
    : m_board(std::move(board))
{
}

FakeGpioLine::~FakeGpioLine()
{
    release();
}

bool FakeGpioLine::request(const QString &chip, unsigned int offset, const QString &consumer, int level, QString *error)
{
    // Gives back the line held so far, so asking for the same one again is not refused as busy.
    // After a failure below, the object therefore holds nothing.
    release();
    const QString line = QStringLiteral("%1 %2").arg(chip).arg(offset);
    QString failure;
    if (m_board->missingChips.contains(chip))
        failure = QStringLiteral("No such file or directory");
    else if (m_board->held.contains(line))
        failure = QStringLiteral("Device or resource busy");
    if (!failure.isEmpty()) {
        m_board->events.append(QStringLiteral("failed %1: %2").arg(line, failure));
        if (error)
            *error = failure;
        return false;
    }
    m_held = line;
    m_board->held.insert(line);
    m_board->level = level;
    m_board->events.append(QStringLiteral("request %1 %2 %3").arg(line, consumer).arg(level));
    return true;
}

void FakeGpioLine::release()
{
    // Makes a second release silent: the destructor adds no event after an explicit one.
    if (m_held.isEmpty())
        return;
    m_board->held.remove(m_held);
    m_board->events.append(QStringLiteral("release %1").arg(m_held));
    m_held.clear();
}

bool FakeGpioLine::isRequested() const
{
    return !m_held.isEmpty();
}

int FakeGpioLine::value(QString *error) const
{
    if (m_held.isEmpty()) {
        if (error)
            *error = QStringLiteral("line not requested");
        return -1;
    }
    // The level belongs to the Board, so all its lines share one.
    return m_board->level;
}

bool FakeGpioLine::setValue(int level, QString *error)
{
    if (m_held.isEmpty()) {
        if (error)
            *error = QStringLiteral("line not requested");
        return false;
    }
    m_board->level = level;
    m_board->events.append(QStringLiteral("set %1").arg(level));
    return true;
}

} // namespace TestSupport
