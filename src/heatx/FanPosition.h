#pragma once

#include <QtGlobal>

#include <iosfwd>

class QDebug;

namespace HeatX {

// The place of one fan in the fan matrix. Positions sort column by column, and within a column
// from the first row to the last; there is no equality operator.
class FanPosition
{
public:
    FanPosition(quint32 row, quint32 column);
    virtual ~FanPosition();
    FanPosition(const FanPosition &) = default;
    FanPosition &operator=(const FanPosition &) = default;

    quint32 row() const { return m_row; }
    quint32 column() const { return m_column; }
    void setRow(quint32 row) { m_row = row; }
    void setColumn(quint32 column) { m_column = column; }

private:
    quint32 m_row;
    quint32 m_column;
};

bool operator<(const FanPosition &a, const FanPosition &b);
bool operator>(const FanPosition &a, const FanPosition &b);
bool operator<=(const FanPosition &a, const FanPosition &b);
bool operator>=(const FanPosition &a, const FanPosition &b);

// Both write "FanPosition(row: 1, column: 3)".
QDebug operator<<(QDebug debug, const FanPosition &position);
std::ostream &operator<<(std::ostream &stream, const FanPosition &position);

} // namespace HeatX
