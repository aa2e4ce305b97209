#pragma once

#include "data/health/BandBin.h"

#include <QMetaObject>

namespace Data {
class SqliteConnection;
}
namespace Data::Tree {
class Float64ProcessData;
}

namespace Data::Health {

// How long one EC fan has run within one band of its modulation level: its actual speed as a
// share of its effective maximal speed limit. A fan at a standstill or above its limit counts in
// no band, nor does one without a speed or with no or a zero limit. The total lives in the bin's
// row of `fan_modulation_level_distribution_bins`.
class EcFanPvBin : public BandBin
{
    Q_OBJECT

public:
    // The fan index counts from 0; the stored minutes are those of the bin's row.
    EcFanPvBin(std::shared_ptr<Data::Tree::Node> node, int fanIndex, int binId, int lower, int upper,
        qint64 storedMinutes, SqliteConnection *connection,
        std::chrono::milliseconds updateInterval = std::chrono::hours(1));
    // Writes the counted time once more.
    ~EcFanPvBin() override;

    int binId() const { return m_binId; }
    // Writes minutes into a bin's row without counting them; a failure is logged.
    static bool storeValue(SqliteConnection *connection, int binId, qint64 minutes);

private slots:
    void onEcFanPvChanged();

protected:
    std::optional<int> level() const override;
    bool write(qint64 minutes) override;

private:
    int m_fanIndex;
    int m_binId;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_speed;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_maxLimit;
    SqliteConnection *m_connection;
    QMetaObject::Connection m_speedConnection;
    QMetaObject::Connection m_limitConnection;
};

} // namespace Data::Health
