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
    const QDebugStateSaver saver(debug);
    debug.nospace() << "FanPosition(row: " << position.row() << ", column: " << position.column() << ")";
    return debug;
}

std::ostream &operator<<(std::ostream &stream, const FanPosition &position)
{
    return stream << "FanPosition(row: " << position.row() << ", column: " << position.column() << ")";
}

} // namespace HeatX
