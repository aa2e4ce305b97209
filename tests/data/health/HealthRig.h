#pragma once

#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "support/EternalLogCopy.h"
#include "support/UnitTree.h"

#include <QString>
#include <QVariant>

#include <memory>

// The unit tree and a copy of the default permanent log for the health statistics: their node
// (Server/MotorManagement/Features/PredictiveMaintenance), the inputs the test writes and the
// `controller` row they keep.
class HealthRig
{
public:
    // The script changes the schema before the tree is loaded.
    explicit HealthRig(const QString &schemaScript = {});

    bool isValid() const;
    Data::SqliteConnection *connection() const { return m_eternalLog.connection(); }
    std::shared_ptr<Data::Tree::Node> node() const;

    std::shared_ptr<Data::Tree::Float64ProcessData> fanPower() const;
    std::shared_ptr<Data::Tree::BoolProcessData> operationActive() const;
    // A data point of the statistics' own node.
    std::shared_ptr<Data::Tree::Int64ProcessData> published(Data::Tree::ParamClass::Id id) const;
    const TestSupport::UnitTree &tree() const { return m_tree; }

    // The inputs of the fan statistics.
    std::shared_ptr<Data::Tree::Int64Param> fanCount() const;
    std::shared_ptr<Data::Tree::Int64ProcessData> fanGroupCount() const;
    std::shared_ptr<Data::Tree::BoolProcessData> startupReallyDone() const;
    // Fan index from 0; the speed and limit in rpm.
    std::shared_ptr<Data::Tree::Float64ProcessData> speed(int fan) const;
    std::shared_ptr<Data::Tree::Float64ProcessData> maxLimit(int fan) const;
    std::shared_ptr<Data::Tree::Int64ProcessData> operatingTime(int fan) const;
    // Gives the fan an identity (an empty serial number or motor type 0 for none) and lets the
    // distribution's reload run.
    void identify(int fan, const QString &serialNumber, qint64 motorType) const;
    // Fan group from 1, in percent.
    std::shared_ptr<Data::Tree::Float64ProcessData> fanCv(int group) const;
    // The published whole hours of a fan's band (fan from 0, band from 1) and of a group's band
    // (both from 1).
    std::shared_ptr<Data::Tree::Int64ProcessData> fanBinHours(int fan, int band) const;
    std::shared_ptr<Data::Tree::Int64ProcessData> groupBinHours(int group, int band) const;

    // The stored minutes of a fan's bins by bin index, "" without a record.
    QString fanBins(const QString &serialNumber) const;
    // The stored minutes of the group's bins (from 1) by bin index.
    QString groupBins(int group) const;

    // A column of the `controller` row, read from the file.
    QVariant controller(const char *column) const;
    // Whether the row's stop time stamp is within the last minute.
    bool stoppedJustNow() const;
    bool exec(const QString &script) const { return m_eternalLog.exec(script); }
    QVariant value(const QString &statement) const { return m_eternalLog.value(statement); }

    // Updates of the `controller` row fail.
    static const QString failingUpdate;
    // Updates of the `controller` row pass, and the commit of their transaction fails.
    static const QString failingCommit;
    // Writes of either kind of bin fail.
    static const QString failingBinWrite;
    // Writes of either kind of bin pass, and the commit of their transaction fails.
    static const QString failingBinCommit;
    // Records every write of a statistic in the table store_log (what, value), in order: what
    // is "energy", "uptime", "group" or "fan".
    static const QString recordedStores;
    // Removes every fault.
    static const QString repaired;

private:
    TestSupport::UnitTree m_tree;
    TestSupport::EternalLogCopy m_eternalLog;
};
