#pragma once

#include "heatx/FanPosition.h"

#include <QtGlobal>

namespace HeatX {

// Turns a fan's row and column into its running number (the sub-index of its EcFan node),
// counting along the rows or along the columns as the fan layout says.
class FanPositioner
{
public:
    // layout: a Data::Enum::FanLayout value; anything but AlongColumn counts along the rows.
    FanPositioner(quint32 rowCount, quint32 columnCount, int layout);
    virtual ~FanPositioner();
    FanPositioner(const FanPositioner &) = default;
    FanPositioner &operator=(const FanPositioner &) = default;

    // Unsigned arithmetic without a range check of the position against the counts.
    quint32 fanIndex(const FanPosition &position) const;
    quint32 rowCount() const { return m_rowCount; }
    quint32 columnCount() const { return m_columnCount; }

private:
    quint32 m_rowCount;
    quint32 m_columnCount;
    int m_layout;
};

} // namespace HeatX
