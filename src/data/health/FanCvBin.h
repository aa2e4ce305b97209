#pragma once

#include "data/health/BandBin.h"
#include "data/health/HealthDao.h"

namespace Data {
class SqliteConnection;
}
namespace Data::Tree {
class Float64ProcessData;
}

namespace Data::Health {

// How long one fan group's control value has stayed within one band. Bound to the bin's node,
// whose sub-index is the bin index − 1 and whose parent's is the fan group − 1. An empty control
// value counts as 0 %, fans off, and so in the first band. The total lives in the bin of the
// group's current distribution in `modulation_level_distribution_bins`.
class FanCvBin : public BandBin
{
    Q_OBJECT

public:
    FanCvBin(std::shared_ptr<Data::Tree::Node> node, int lower, int upper, qint64 storedMinutes,
        SqliteConnection *connection, std::chrono::milliseconds updateInterval = std::chrono::hours(1));
    // Writes the counted time once more.
    ~FanCvBin() override;

private slots:
    void onFanCvChanged();

protected:
    std::optional<int> level() const override;
    bool write(qint64 minutes) override;

private:
    std::shared_ptr<Data::Tree::Float64ProcessData> m_fanCv;
    SqliteConnection *m_connection;
    HealthDao m_dao;
};

} // namespace Data::Health
