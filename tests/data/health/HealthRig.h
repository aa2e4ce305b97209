#pragma once

#include "data/tree/BoolProcessData.h"
#include "data/tree/Float64ProcessData.h"
#include "data/tree/Int64ProcessData.h"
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
    // Removes both faults.
    static const QString repaired;

private:
    TestSupport::UnitTree m_tree;
    TestSupport::EternalLogCopy m_eternalLog;
};
