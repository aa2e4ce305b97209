#pragma once

#include <QtGlobal>

#include <memory>
#include <optional>

class QDateTime;

namespace Data {
class SqliteConnection;
}

namespace Data::Pump {

class MultiPumpRecord;
class PumpHeadRecord;
class PumpRecord;

// Reads and writes the operating data of the twin pumps and their heads in the permanent log
// (`pumps`, `multi_pumps`, `pump_heads`). Holds the connection only: build one where needed.
// Every failed statement is logged and answers none or false; each composite creation is one
// transaction, so it writes all or nothing, and it reports success only once it has committed.
class PumpDao
{
public:
    explicit PumpDao(SqliteConnection *connection);
    virtual ~PumpDao();

    // Single statements; the readers take the first row.
    std::unique_ptr<MultiPumpRecord> readMultiPumpRecord(int coilSubidx) const;
    std::optional<int> multiPumpId(int coilSubidx) const;
    // The new row's id.
    std::optional<int> insertPump(const QDateTime &monitorStart, const QDateTime &monitorStop,
        qint64 operatingTime) const;
    // The pump id once inserted.
    std::optional<int> insertMultiPump(int pumpId, int coilSubidx) const;
    std::optional<int> insertPumpHead(int pumpId, int multiPumpId, int subidx, qint64 startCount) const;
    bool updatePump(int pumpId, const QDateTime &monitorStop, qint64 operatingTime) const;
    bool updatePump(const PumpRecord &record) const;
    bool updatePumpHeadStartCount(int pumpId, qint64 startCount) const;
    bool updatePumpHeadStartCount(const PumpHeadRecord &record) const;
    bool updatePumpMonitorStart(int pumpId, const QDateTime &monitorStart) const;
    bool updatePumpMonitorStart(const PumpRecord &record) const;
    std::unique_ptr<PumpHeadRecord> readPumpHeadRecord(int coilSubidx, int subidx) const;

    // Composite operations, one transaction each. The creators without times start the data
    // now with zero counters; a head's rows need its twin pump's rows first.
    std::unique_ptr<MultiPumpRecord> createMultiPumpRecord(const QDateTime &monitorStart, const QDateTime &monitorStop,
        qint64 operatingTime, int coilSubidx) const;
    std::unique_ptr<MultiPumpRecord> createMultiPumpRecord(int coilSubidx) const;
    std::unique_ptr<MultiPumpRecord> readOrCreateMultiPumpRecord(int coilSubidx) const;
    std::unique_ptr<PumpHeadRecord> createPumpHeadRecord(const QDateTime &monitorStart, const QDateTime &monitorStop,
        qint64 operatingTime, int coilSubidx, int subidx, qint64 startCount) const;
    std::unique_ptr<PumpHeadRecord> createPumpHeadRecord(int coilSubidx, int subidx) const;
    std::unique_ptr<PumpHeadRecord> readOrCreatePumpHeadRecord(int coilSubidx, int subidx) const;

    // Queued on the connection's write queue, so that the caller never waits for the disk; the
    // readers above see them. Each is stored as a whole or not at all, and a failed one is
    // tried again with the next write.
    // The record's monitor stop and operating time; a head's start count too.
    void storeMultiPumpRecord(const MultiPumpRecord &record) const;
    void storePumpHeadRecord(const PumpHeadRecord &record) const;
    // Starts the record's data over now with zero counters, then stores it as a whole.
    void resetMultiPumpRecord(MultiPumpRecord &record) const;
    void resetPumpHeadRecord(PumpHeadRecord &record) const;

private:
    SqliteConnection *m_connection;
};

} // namespace Data::Pump
