/*
 * Joins a unit tree with a copy of the permanent log, so that a test can write inputs as data
 * points and read the outcome from two sides: the published points in the tree and the stored rows
 * in the database. The accessors keep nothing and look up their point by path and parameter class
 * at each call. The SQL scripts are run through exec() and make later writes fail or be recorded;
 * the faults last until the repaired script is run.
 */
#include "HealthRig.h"

#include "data/tree/Paths.h"
#include "data/tree/process/StringProcessData.h"

#include <QCoreApplication>

namespace Paths = Data::Tree::Paths;
using Data::Tree::ParamClass;

// ABORT undoes the failing statement but leaves its transaction open, so the code under test has
// to roll back by itself. The trigger runs per row: an UPDATE that matches no row does not fail.
const QString HealthRig::failingUpdate
    = QStringLiteral("CREATE TRIGGER injected BEFORE UPDATE ON controller BEGIN SELECT RAISE(ABORT, 'injected'); "
                     "END;\n");
// No controller row has the id -1, but a deferred foreign key is checked only at the commit, so
// the UPDATE passes and COMMIT fails. This works only on a connection with foreign keys switched
// on, as SQLite otherwise ignores them. Outside a transaction the UPDATE commits by itself and so
// fails itself.
const QString HealthRig::failingCommit
    = QStringLiteral("CREATE TABLE injected_child (parent INTEGER REFERENCES controller (controller_id) "
                     "DEFERRABLE INITIALLY DEFERRED);\n"
                     "CREATE TRIGGER injected_update AFTER UPDATE ON controller BEGIN INSERT INTO injected_child "
                     "VALUES (-1); END;\n");
// The bins of fans and of groups are in two tables, so each needs its trigger. Only UPDATE is
// caught; inserting new bin rows still works.
const QString HealthRig::failingBinWrite
    = QStringLiteral("CREATE TRIGGER injected_fan_bin BEFORE UPDATE ON fan_modulation_level_distribution_bins "
                     "BEGIN SELECT RAISE(ABORT, 'injected'); END;\n"
                     "CREATE TRIGGER injected_group_bin BEFORE UPDATE ON modulation_level_distribution_bins BEGIN "
                     "SELECT RAISE(ABORT, 'injected'); END;\n");
// The table and the triggers have names of their own, so this script can be in force together with
// failingCommit.
const QString HealthRig::failingBinCommit
    = QStringLiteral("CREATE TABLE injected_bin_child (parent INTEGER REFERENCES controller (controller_id) "
                     "DEFERRABLE INITIALLY DEFERRED);\n"
                     "CREATE TRIGGER injected_fan_bin_update AFTER UPDATE ON fan_modulation_level_distribution_bins "
                     "BEGIN INSERT INTO injected_bin_child VALUES (-1); END;\n"
                     "CREATE TRIGGER injected_group_bin_update AFTER UPDATE ON modulation_level_distribution_bins "
                     "BEGIN INSERT INTO injected_bin_child VALUES (-1); END;\n");
// SQLite numbers seq upwards, which gives the order of the writes. A trigger with UPDATE OF fires
// when the column is set, even to the value it already has. The log rows belong to the transaction
// that caused them, so a rollback removes them as well and only committed writes remain.
const QString HealthRig::recordedStores
    = QStringLiteral("CREATE TABLE store_log (seq INTEGER PRIMARY KEY, what TEXT, value INTEGER);\n"
                     "CREATE TRIGGER log_energy AFTER UPDATE OF controller_energy_consumption ON controller BEGIN "
                     "INSERT INTO store_log (what, value) VALUES ('energy', NEW.controller_energy_consumption); "
                     "END;\n"
                     "CREATE TRIGGER log_uptime AFTER UPDATE OF controller_motor_regl_operation_active_time ON "
                     "controller BEGIN INSERT INTO store_log (what, value) VALUES ('uptime', "
                     "NEW.controller_motor_regl_operation_active_time); END;\n"
                     "CREATE TRIGGER log_group AFTER UPDATE OF modulation_level_distribution_bins_value ON "
                     "modulation_level_distribution_bins BEGIN INSERT INTO store_log (what, value) VALUES ('group', "
                     "NEW.modulation_level_distribution_bins_value); END;\n"
                     "CREATE TRIGGER log_fan AFTER UPDATE OF fan_modulation_level_distribution_bins_value ON "
                     "fan_modulation_level_distribution_bins BEGIN INSERT INTO store_log (what, value) VALUES "
                     "('fan', NEW.fan_modulation_level_distribution_bins_value); END;\n");
// IF EXISTS lets this run whichever faults were set. The triggers of recordedStores stay, and so
// do the two child tables, which nothing fills any more. As their CREATE TABLE has no IF NOT
// EXISTS, failingCommit and failingBinCommit can each be run only once per rig.
const QString HealthRig::repaired = QStringLiteral("DROP TRIGGER IF EXISTS injected;\n"
                                                   "DROP TRIGGER IF EXISTS injected_update;\n"
                                                   "DROP TRIGGER IF EXISTS injected_fan_bin;\n"
                                                   "DROP TRIGGER IF EXISTS injected_group_bin;\n"
                                                   "DROP TRIGGER IF EXISTS injected_fan_bin_update;\n"
                                                   "DROP TRIGGER IF EXISTS injected_group_bin_update;\n");

// The script reaches only the tree; the permanent log is changed later through exec().
HealthRig::HealthRig(const QString &schemaScript)
    : m_tree(schemaScript)
{
}

// The constructor reports no error, so a test has to check this before it uses the tree or the
// connection.
bool HealthRig::isValid() const
{
    return m_tree.isValid() && m_eternalLog.isValid();
}

std::shared_ptr<Data::Tree::Node> HealthRig::node() const
{
    return m_tree.node(Paths::motorManagementFeaturesPredictiveMaintenance());
}

std::shared_ptr<Data::Tree::Float64ProcessData> HealthRig::fanPower() const
{
    return m_tree.point<Data::Tree::Float64ProcessData>(Paths::heatExchangerFans(), ParamClass::FanPower);
}

std::shared_ptr<Data::Tree::BoolProcessData> HealthRig::operationActive() const
{
    return m_tree.point<Data::Tree::BoolProcessData>(Paths::motorManagementFeaturesDiagnosis(),
        ParamClass::MotorReglOperationActive);
}

std::shared_ptr<Data::Tree::Int64ProcessData> HealthRig::published(ParamClass::Id id) const
{
    return m_tree.point<Data::Tree::Int64ProcessData>(Paths::motorManagementFeaturesPredictiveMaintenance(), id);
}

QVariant HealthRig::controller(const char *column) const
{
    // The text goes into the statement as it stands, since a column name cannot be a bound value.
    // It may therefore be a whole SQL expression, as in stoppedJustNow.
    return value(QStringLiteral("SELECT %1 FROM controller WHERE controller_id = 1").arg(QLatin1String(column)));
}

bool HealthRig::stoppedJustNow() const
{
    // Julian dates count days, and 1.0 / 1440 of a day is one minute; 1 / 1440 would be an integer
    // division and give 0. A NULL stamp makes the comparison NULL, which toInt() turns into 0, so
    // the answer is false. The 'now' of SQLite is in UTC, so the stamp has to be too.
    return controller("controller_timestamp_stop > julianday('now') - 1.0 / 1440").toInt() == 1;
}

std::shared_ptr<Data::Tree::Int64Param> HealthRig::fanCount() const
{
    // This one is a parameter and not process data: its setContent returns a DataPointError, which
    // tells whether the value was taken.
    return m_tree.point<Data::Tree::Int64Param>(Paths::heatExchangerFans(), ParamClass::FanCount);
}

std::shared_ptr<Data::Tree::Int64ProcessData> HealthRig::fanGroupCount() const
{
    return m_tree.point<Data::Tree::Int64ProcessData>(Paths::heatExchangerFans(), ParamClass::FanGroupCount);
}

std::shared_ptr<Data::Tree::BoolProcessData> HealthRig::startupReallyDone() const
{
    return m_tree.point<Data::Tree::BoolProcessData>(Paths::system(), ParamClass::StartupReallyDone);
}

std::shared_ptr<Data::Tree::Float64ProcessData> HealthRig::speed(int fan) const
{
    // The paths count fans from 0 as the callers do, so the index is passed on unchanged, unlike
    // the group in fanCv.
    return m_tree.point<Data::Tree::Float64ProcessData>(Paths::envActuatorsEcFan(fan), ParamClass::EcFanSpeedRpm);
}

std::shared_ptr<Data::Tree::Float64ProcessData> HealthRig::maxLimit(int fan) const
{
    return m_tree.point<Data::Tree::Float64ProcessData>(Paths::envActuatorsEcFan(fan),
        ParamClass::CurEcFanSpeedMaxLimit);
}

std::shared_ptr<Data::Tree::Int64ProcessData> HealthRig::operatingTime(int fan) const
{
    return m_tree.point<Data::Tree::Int64ProcessData>(Paths::envActuatorsEcFan(fan), ParamClass::EcFanOperatingTime);
}

void HealthRig::identify(int fan, const QString &serialNumber, qint64 motorType) const
{
    // The point is used without a null check, so the fan index has to exist in the tree.
    m_tree.point<Data::Tree::StringProcessData>(Paths::envActuatorsEcFan(fan), ParamClass::EcFanSerialNumber)
        ->setContent(serialNumber);
    m_tree.point<Data::Tree::Int64ProcessData>(Paths::envActuatorsEcFan(fan), ParamClass::EcFanMotorType)
        ->setContent(motorType);
    // Delivers the events posted by the two changes at once, so that the work they queued is done
    // on return without a running event loop. The benchmark relies on this when it times the
    // reload.
    QCoreApplication::sendPostedEvents();
}

std::shared_ptr<Data::Tree::Float64ProcessData> HealthRig::fanCv(int group) const
{
    // Callers count groups from 1 and the paths from 0: group 1 is index 0.
    return m_tree.point<Data::Tree::Float64ProcessData>(Paths::motorManagementRegulationForFanGroupFanCv(group - 1),
        ParamClass::FanCv);
}

std::shared_ptr<Data::Tree::Int64ProcessData> HealthRig::fanBinHours(int fan, int band) const
{
    return m_tree.point<Data::Tree::Int64ProcessData>(
        Paths::motorManagementFeaturesPredictiveMaintenanceForFanModulationLevelDistribution8(fan, band - 1),
        ParamClass::EcFanModulationLevelDistribution);
}

std::shared_ptr<Data::Tree::Int64ProcessData> HealthRig::groupBinHours(int group, int band) const
{
    return m_tree.point<Data::Tree::Int64ProcessData>(
        Paths::motorManagementFeaturesPredictiveMaintenanceForFanGroupModulationLevelDistribution8(group - 1, band - 1),
        ParamClass::EcFanGroupModulationLevelDistribution);
}

QString HealthRig::fanBins(const QString &serialNumber) const
{
    // The inner SELECT sorts the bins, so that group_concat joins them by index, as in "60,0,120".
    // Without rows it gives NULL, which becomes an empty string. The serial number is put between
    // single quotes and must not contain one itself.
    return value(
        QStringLiteral("SELECT group_concat(fan_modulation_level_distribution_bins_value) FROM (SELECT "
                       "fan_modulation_level_distribution_bins_value FROM fan_modulation_level_distribution_bins "
                       "INNER JOIN fans USING (fans_id) WHERE fan_serial_number = '%1' ORDER BY "
                       "fan_modulation_level_distribution_bins_idx)")
            .arg(serialNumber))
        .toString();
}

QString HealthRig::groupBins(int group) const
{
    // The group is compared as it is, without the - 1 of groupBinHours, because the table numbers
    // its groups from 1.
    return value(
        QStringLiteral("SELECT group_concat(modulation_level_distribution_bins_value) FROM (SELECT "
                       "modulation_level_distribution_bins_value FROM modulation_level_distribution_bins INNER "
                       "JOIN modulation_level_distributions USING (modulation_level_distributions_id) WHERE "
                       "fan_group_id = %1 ORDER BY modulation_level_distribution_bins_idx)")
            .arg(group))
        .toString();
}
