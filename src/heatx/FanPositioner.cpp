/*
 * Computes a fan's running number from its zero-based position, with the length of one row or
 * column as the stride.
 */
#include "heatx/FanPositioner.h"

#include "data/enum/FanLayout.h"

namespace HeatX {

FanPositioner::FanPositioner(quint32 rowCount, quint32 columnCount, int layout)
    : m_rowCount(rowCount)
    , m_columnCount(columnCount)
    , m_layout(layout)
{
}

FanPositioner::~FanPositioner() = default;

quint32 FanPositioner::fanIndex(const FanPosition &position) const
{
    // With 3 rows and 4 columns, row 1 of column 2 gives 2 * 3 + 1 = 7 here and 1 * 4 + 2 = 6
    // along the rows.
    if (m_layout == Data::Enum::FanLayout::AlongColumn)
        return position.column() * m_rowCount + position.row();
    return position.row() * m_columnCount + position.column();
}

} // namespace HeatX
