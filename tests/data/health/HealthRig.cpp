#include "HealthRig.h"

#include "data/tree/Paths.h"

namespace Paths = Data::Tree::Paths;
using Data::Tree::ParamClass;

const QString HealthRig::failingUpdate = QStringLiteral(
    "CREATE TRIGGER injected BEFORE UPDATE ON controller BEGIN SELECT RAISE(ABORT, 'injected'); "
    "END;\n");
const QString HealthRig::failingCommit = QStringLiteral(
    "CREATE TABLE injected_child (parent INTEGER REFERENCES controller (controller_id) "
    "DEFERRABLE INITIALLY DEFERRED);\n"
    "CREATE TRIGGER injected_update AFTER UPDATE ON controller BEGIN INSERT INTO injected_child "
    "VALUES (-1); END;\n");
const QString HealthRig::repaired = QStringLiteral("DROP TRIGGER IF EXISTS injected;\n"
                                                   "DROP TRIGGER IF EXISTS injected_update;\n");

HealthRig::HealthRig(const QString &schemaScript)
    : m_tree(schemaScript)
{
}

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
    return m_tree.point<Data::Tree::Float64ProcessData>(Paths::heatExchangerFans(),
        ParamClass::FanPower);
}

std::shared_ptr<Data::Tree::BoolProcessData> HealthRig::operationActive() const
{
    return m_tree.point<Data::Tree::BoolProcessData>(Paths::motorManagementFeaturesDiagnosis(),
        ParamClass::MotorReglOperationActive);
}

std::shared_ptr<Data::Tree::Int64ProcessData> HealthRig::published(ParamClass::Id id) const
{
    return m_tree.point<Data::Tree::Int64ProcessData>(
        Paths::motorManagementFeaturesPredictiveMaintenance(), id);
}

QVariant HealthRig::controller(const char *column) const
{
    return value(QStringLiteral("SELECT %1 FROM controller WHERE controller_id = 1")
                     .arg(QLatin1String(column)));
}

bool HealthRig::stoppedJustNow() const
{
    return controller("controller_timestamp_stop > julianday('now') - 1.0 / 1440").toInt() == 1;
}
