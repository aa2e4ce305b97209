/*
 * Answers the wizard's questions about fans behind frequency drives and commits the start-up
 * settings. The lists are filters over the manager's drives, each testing one bit of the
 * classification, and the overall verdict is built from those lists. The constructor fetches the
 * start-up parameters from the bound node and forwards the manager's signals, so that pages read
 * the lists again. The commit writes to tree nodes and does not touch the manager's drives.
 */
#include "menu/models/startup/FrequencyDriveStartupValidator.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "env/act/vfd/FrequencyDrive.h"
#include "env/act/vfd/FrequencyDriveManager.h"
#include "menu/models/startup/FrequencyDriveClassification.h"
#include "util/Logging.h"

namespace Menu::Models {

using Data::Tree::Float64Param;
using Data::Tree::ParamClass;
using Env::Act::Vfd::FrequencyDriveManager;
using Classification = FrequencyDriveClassification;

namespace {

// A start-up value that could not be obtained has nothing to copy: the target keeps its own.
template<typename T>
void copyDriveValue(const std::shared_ptr<T> &source, Data::Tree::Node &drive, ParamClass::Id id)
{
    if (!source)
        return;
    // The target can be absent too, and that drive node is then skipped for this parameter.
    if (const auto target = drive.dataPoint<T>(id))
        target->setContentFrom(*source);
}

} // namespace

FrequencyDriveStartupValidator::FrequencyDriveStartupValidator(std::shared_ptr<Data::Tree::Node> node,
    FrequencyDriveManager *driveManager)
    : FanDriveStartupValidator(std::move(node))
    , m_driveManager(driveManager)
{
    const auto bound = this->node();
    // These handles are kept for the validator's lifetime, so a commit copies the content they
    // have at that moment. One that is null here stays null and its copy is skipped.
    m_speedMax = Data::Tree::dataPointOf<Float64Param>(bound, ParamClass::EcFanSpeedMax);
    m_fawCode = Data::Tree::dataPointOf<Data::Tree::Int64Param>(bound, ParamClass::VfdFawCode);
    m_motorFreqNominal = Data::Tree::dataPointOf<Float64Param>(bound, ParamClass::VfdMotorFreqNominal);
    m_fanSpeedNominal = Data::Tree::dataPointOf<Float64Param>(bound, ParamClass::VfdFanSpeedNominal);
    // Connected to the signals sent after the list has changed, so a page that reads at once sees
    // the new drives.
    connect(driveManager, &FrequencyDriveManager::postVfdAdded, this, &FrequencyDriveStartupValidator::invalidate);
    connect(driveManager, &FrequencyDriveManager::postAllVfdsRemoved, this,
        &FrequencyDriveStartupValidator::invalidate);
    connect(driveManager, &FrequencyDriveManager::vfdStatusChanged, this, &FrequencyDriveStartupValidator::invalidate);
}

FrequencyDriveStartupValidator::~FrequencyDriveStartupValidator() = default;

QString FrequencyDriveStartupValidator::listOf(int list) const
{
    const auto &drives = m_driveManager->drives();
    return driveList(int(drives.size()), [&](int drive) {
        // A connected drive that does not fit has the bits 1 | 8 = 9: it passes for list 8 (9 & 8
        // = 8) and fails for list 4 (9 & 4 = 0). One drive can therefore appear in two lists.
        return (Classification::lists(Classification::factsOf(*drives.at(std::size_t(drive)))) & list) != 0;
    });
}

QString FrequencyDriveStartupValidator::fansInOperationalState() const
{
    return listOf(Classification::InOperationalState);
}

QString FrequencyDriveStartupValidator::fansInConnectedState() const
{
    return listOf(Classification::InConnectedState);
}

QString FrequencyDriveStartupValidator::fansWithCompatibleFanSpec() const
{
    return listOf(Classification::WithCompatibleFanSpec);
}

QString FrequencyDriveStartupValidator::fansWithIncompatibleFanSpec() const
{
    return listOf(Classification::WithIncompatibleFanSpec);
}

QString FrequencyDriveStartupValidator::fansNotInOperationalState() const
{
    return listOf(Classification::NotInOperationalState);
}

// No drive missing or still connecting, at least one answering, and every answering one fits.
bool FrequencyDriveStartupValidator::allFansValid() const
{
    // With no drives the first three tests hold, and the test for an answering drive makes the
    // result false. Two drives with bits 5 and 5 pass; 5 and 2 fail, since the second is still
    // connecting.
    return fansWithIncompatibleFanSpec().isEmpty() && fansNotInOperationalState().isEmpty()
        && fansInConnectedState().isEmpty() && !fansInOperationalState().isEmpty()
        && !fansWithCompatibleFanSpec().isEmpty();
}

void FrequencyDriveStartupValidator::commitFanConfig()
{
    // The maximum speed goes to the nodes of class EcFan, the three values below to those of class
    // Vfd.
    applyFanSpeedMax(m_speedMax);
    qCDebug(logCategoryMenuModelsFanDriveStartup) << "Applying startup configuration to all vfd nodes";
    for (const auto &drive : actuators(Data::Tree::NodeClass::Vfd)) {
        copyDriveValue(m_fawCode, *drive, ParamClass::VfdFawCode);
        copyDriveValue(m_motorFreqNominal, *drive, ParamClass::VfdMotorFreqNominal);
        copyDriveValue(m_fanSpeedNominal, *drive, ParamClass::VfdFanSpeedNominal);
    }
}

} // namespace Menu::Models
