/*
 * Orders fan positions and prints them. The other three comparisons are derived from operator<, so
 * a change of the sort order belongs there alone.
 */
#include "heatx/FanPosition.h"

#include <QDebug>

#include <ostream>

namespace HeatX {

FanPosition::FanPosition(quint32 row, quint32 column)
    : m_row(row)
    , m_column(column)
{
}

FanPosition::~FanPosition() = default;

// The column decides first: row 5 of column 0 sorts before row 0 of column 1. Rows count only
// within the same column, and equal positions are not less than each other.
bool operator<(const FanPosition &a, const FanPosition &b)
{
    return a.column() < b.column() || (a.column() == b.column() && a.row() < b.row());
}

bool operator>(const FanPosition &a, const FanPosition &b)
{
    return b < a;
}

bool operator<=(const FanPosition &a, const FanPosition &b)
{
    return !(b < a);
}

bool operator>=(const FanPosition &a, const FanPosition &b)
{
    return !(a < b);
}

QDebug operator<<(QDebug debug, const FanPosition &position)
{
    // In decimal whatever base the stream was left in; the saver gives that base back.
    const QDebugStateSaver saver(debug);
    debug.nospace() << Qt::dec << "FanPosition(row: " << position.row() << ", column: " << position.column() << ")";
    return debug;
}

std::ostream &operator<<(std::ostream &stream, const FanPosition &position)
{
    // std::dec would stick to the caller's stream, so its flags are saved and put back afterwards.
    const std::ios_base::fmtflags flags = stream.flags();
    stream << std::dec << "FanPosition(row: " << position.row() << ", column: " << position.column() << ")";
    stream.flags(flags);
    return stream;
}

} // namespace HeatX
