#pragma once

#include "data/health/HealthDao.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <chrono>
#include <memory>
#include <vector>

namespace Data {
class SqliteConnection;
}
namespace Data::Tree {
class Int64ProcessData;
}

namespace Data::Health {

class FanCvBin;

// The time each fan group's control value spends in each of eight bands of 12.5 %: eight bins
// per fan group, made from the stored rows (the first eight per group by bin id) and made anew,
// after each old bin wrote its total, whenever the number of fan groups changes.
class FanCvDistribution : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // Bound to the predictive-maintenance node.
    FanCvDistribution(std::shared_ptr<Data::Tree::Node> node, SqliteConnection *connection,
        std::chrono::milliseconds updateInterval = std::chrono::hours(1));
    // Every bin writes its total.
    ~FanCvDistribution() override;

    // Writes the bins that counted through an hourly update since their last write.
    void storeDirty();
    // The transaction around the last storeDirty() did not commit: its bins are written again
    // at the next one.
    void storeNotCommitted();

private slots:
    void onFanGroupCountChanged();

private:
    int fanGroupCount() const;
    void rebuildBins();

    std::shared_ptr<Data::Tree::Int64ProcessData> m_fanGroupCount;
    std::vector<std::unique_ptr<FanCvBin>> m_bins;
    SqliteConnection *m_connection;
    HealthDao m_dao;
    std::chrono::milliseconds m_updateInterval;
};

} // namespace Data::Health
