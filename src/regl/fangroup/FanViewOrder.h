#pragma once

#include <memory>
#include <optional>

namespace Regl {

class FanView;

// The order in which a balancer picks fans: by operating hours (known hours first, fewer first)
// or by position (column by column, each from the first row), reversed on request. In the column
// modes OneColumnDifference and ZeroColumnDifference a preferred column comes first either way.
class FanViewOrder
{
public:
    // columnMode: a Data::Enum::LcmmFanColumnMode value.
    FanViewOrder(int columnMode, bool byOperatingTime, std::optional<int> preferredColumn, bool reverse);

    // Whether a comes before b.
    bool operator()(const FanView &a, const FanView &b) const;
    bool operator()(const std::unique_ptr<FanView> &a, const std::unique_ptr<FanView> &b) const
    {
        return (*this)(*a, *b);
    }

private:
    // The preferred column's verdict, if it has one.
    std::optional<bool> preferredFirst(const FanView &a, const FanView &b) const;
    bool isInPreferredColumn(const FanView &view) const;

    int m_columnMode;
    bool m_byOperatingTime;
    std::optional<int> m_preferredColumn;
    bool m_reverse;
};

} // namespace Regl
