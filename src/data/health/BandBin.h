#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "util/PassiveTimer.h"

#include <QObject>
#include <QTimer>
#include <QtGlobal>

#include <chrono>
#include <memory>
#include <optional>

namespace Data::Tree {
class Int64ProcessData;
}

namespace Data::Health {

// The time a level spends inside one band (both bounds inclusive, hundredths of a percent),
// counted in whole seconds by a passive stopwatch, so that an idle bin costs nothing. The total
// is published in whole hours, refreshed by an update timer that runs while the level is inside
// the band and until its first expiry after it left; each expiry marks the bin dirty. The owner
// writes dirty bins in whole minutes; every bin writes once more when it is destroyed.
class BandBin : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    ~BandBin() override;

    // The bounds of band 1 to 8 of the eight equal bands from 0 to 10000.
    static int lowerBound(int binIndex);
    static int upperBound(int binIndex);

    bool isDirty() const { return m_dirty; }
    // Whole minutes counted, as of the last update.
    qint64 minutes() const { return m_minutes; }
    // Brings the count up to date and writes it unless it is 0; true when nothing was to be
    // written or the write succeeded. A failure is logged; the counted time stays.
    bool updateAndStore();
    // Writes a dirty bin; a bin written counts as clean until storeNotCommitted().
    void storeIfDirty();
    // The transaction around the last storeIfDirty() did not commit: a bin written then is
    // dirty again.
    void storeNotCommitted();
    // Time counted elsewhere and handed over (a fan's own record of its past).
    void addMinutes(qint64 minutes);

protected:
    BandBin(std::shared_ptr<Data::Tree::Node> node, int lower, int upper, std::chrono::milliseconds updateInterval);

    // The end of a derived constructor: restores the stored minutes, publishes them and starts
    // counting when the level is already inside the band. Without the hours point the bin
    // never counts.
    void start(std::shared_ptr<Data::Tree::Int64ProcessData> hours, qint64 storedMinutes);
    // The level moved: resume or pause the stopwatch.
    void evaluate();

    // The level in hundredths of a percent; none when it cannot be read.
    virtual std::optional<int> level() const = 0;
    // Writes the minutes to the bin's row and logs the outcome.
    virtual bool write(qint64 minutes) = 0;

    // A level rounded to whole hundredths, half away from zero; none when it is not a number
    // or lies beyond int.
    static std::optional<int> roundedLevel(float hundredths);

private slots:
    void onUpdateTimerExpired();

private:
    bool isInBin() const;
    void update();
    void publish();

    int m_lower;
    int m_upper;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_hours;
    qint64 m_minutes = 0;
    QTimer m_updateTimer;
    Util::PassiveTimer<std::chrono::seconds> m_stopwatch;
    bool m_dirty = false;
    bool m_writtenUncommitted = false;
};

} // namespace Data::Health
