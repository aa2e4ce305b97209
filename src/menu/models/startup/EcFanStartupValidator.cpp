/*
 * Checks the fans found at start-up against the entered fan id or maximum speed, and writes the
 * accepted entry to the fans' own data points on commit. The fan combination decides which of the
 * two rules holds. The entered values come from data points bound in the constructor, the fans
 * from the fan manager, and the lists are worked out at each read. Just the profile is kept, so it
 * has to be looked up again whenever the id changes.
 */
#include "menu/models/startup/EcFanStartupValidator.h"

#include "data/enum/FanCombination.h"
#include "data/fan/FanDao.h"
#include "data/fan/FanId.h"
#include "data/fan/FanProfile.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "env/act/fan/FanManager.h"
#include "env/act/fan/StdEcFan.h"
#include "util/Logging.h"

namespace Menu::Models {

using Data::Enum::FanCombination;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Env::Act::Fan::FanManager;
using Env::Act::Fan::StdEcFan;

EcFanStartupValidator::EcFanStartupValidator(std::shared_ptr<Data::Tree::Node> node, FanManager *fanManager)
    : FanDriveStartupValidator(std::move(node))
    , m_fanManager(fanManager)
{
    // The parameter has been moved from and hides the method of the same name, hence the call
    // through this.
    const auto bound = this->node();
    m_fanId = Data::Tree::dataPointOf<Data::Tree::Int64Param>(bound, ParamClass::EcFanId);
    m_speedMax = Data::Tree::dataPointOf<Data::Tree::Float64Param>(bound, ParamClass::EcFanSpeedMax);
    m_combination = Data::Tree::dataPointOf<Data::Tree::EnumParam>(bound, ParamClass::FanCombination);
    // The first look-up, without the log entries and signals of a later change of id.
    if (const auto id = fanId(); id && m_fanManager->fanDao())
        m_profile = m_fanManager->fanDao()->findFanProfile(*id);
    if (m_fanId)
        connect(m_fanId.get(), &Data::Tree::Int64Param::contentChanged, this,
            &EcFanStartupValidator::onStartupFanIdChanged);
    if (m_speedMax)
        connect(m_speedMax.get(), &Data::Tree::Float64Param::contentChanged, this,
            &EcFanStartupValidator::onStartupFanSpeedMaxChanged);
    if (m_combination)
        connect(m_combination.get(), &Data::Tree::EnumParam::contentChanged, this,
            &EcFanStartupValidator::onStartupFanCombinationChanged);
    // The lists follow the manager's fans and their states, so each of these changes makes earlier
    // results outdated.
    connect(fanManager, &FanManager::postFanAdded, this, &EcFanStartupValidator::invalidate);
    connect(fanManager, &FanManager::postFanRemoved, this, &EcFanStartupValidator::invalidate);
    connect(fanManager, &FanManager::postAllFansRemoved, this, &EcFanStartupValidator::invalidate);
    connect(fanManager, &FanManager::fanStatusChanged, this, &EcFanStartupValidator::invalidate);
}

EcFanStartupValidator::~EcFanStartupValidator() = default;

// Only a plain number is a catalogue id; anything else, and the id that stands for no fan chosen
// yet, counts as no id.
std::optional<int> EcFanStartupValidator::fanId() const
{
    if (!m_fanId || m_fanId->unitTypeId() != UnitType::PlainNumber)
        return std::nullopt;
    const auto content = m_fanId->content();
    return content && *content != Data::Fan::noFanChosen ? std::optional<int>(int(*content)) : std::nullopt;
}

std::optional<double> EcFanStartupValidator::speedMax() const
{
    // The value is compared with limits in rpm, so one in another unit counts as no speed.
    if (!m_speedMax || m_speedMax->unitTypeId() != UnitType::Rpm)
        return std::nullopt;
    return m_speedMax->content();
}

bool EcFanStartupValidator::singleFanIdMode() const
{
    // False without the data point too; the speed rule then applies.
    return m_combination && m_combination->content() == int(FanCombination::SingleFanId);
}

int EcFanStartupValidator::startupFanId() const
{
    // 0 tells readers that there is no usable id.
    return fanId().value_or(0);
}

bool EcFanStartupValidator::startupFanConfigValid() const
{
    if (!singleFanIdMode())
        return true;
    const auto speed = speedMax();
    // The speed has to equal the profile's maximum exactly: with a maximum of 1500, 1500 is valid
    // and 1499 is not. A missing profile or speed makes the entry invalid.
    return m_profile && speed && *speed == m_profile->rpmMax();
}

// With a fan id the fan manager's own profile check decides; without one the fan's limit must
// reach the entered speed.
bool EcFanStartupValidator::fits(const StdEcFan &fan) const
{
    if (singleFanIdMode())
        return fan.isFanProfileCompatible();
    const auto speed = speedMax();
    // Without an entered speed every fan fits. With 1500 entered, a limit of 1500 fits and one of
    // 1400 does not.
    return !speed || double(fan.maxRpmLimit()) >= *speed;
}

QString EcFanStartupValidator::fanList(const std::function<bool(const StdEcFan &)> &qualifies) const
{
    const auto &fans = m_fanManager->fans();
    // The index passed to the predicate is the zero-based position in the manager's list.
    return driveList(int(fans.size()), [&](int fan) { return qualifies(*fans.at(std::size_t(fan))->fan); });
}

QString EcFanStartupValidator::fansInOperationalState() const
{
    return fanList([](const StdEcFan &fan) { return fan.operational(); });
}

QString EcFanStartupValidator::fansInConnectedState() const
{
    return fanList([](const StdEcFan &fan) { return fan.connected(); });
}

QString EcFanStartupValidator::fansNotInOperationalState() const
{
    return fanList([](const StdEcFan &fan) { return !fan.operational(); });
}

QString EcFanStartupValidator::fansWithCompatibleFanSpec() const
{
    // Fit is judged for operational fans alone. Others appear in neither of the two fit lists,
    // which is why allFansValid() asks for them separately.
    return fanList([this](const StdEcFan &fan) { return fan.operational() && fits(fan); });
}

QString EcFanStartupValidator::fansWithIncompatibleFanSpec() const
{
    return fanList([this](const StdEcFan &fan) { return fan.operational() && !fits(fan); });
}

bool EcFanStartupValidator::allFansValid() const
{
    // The last condition matters when there are no fans: the first two lists are then empty, and
    // the scan would pass with nothing found.
    return fansWithIncompatibleFanSpec().isEmpty() && fansNotInOperationalState().isEmpty()
        && !fansInOperationalState().isEmpty();
}

void EcFanStartupValidator::onStartupFanIdChanged()
{
    // Has to precede the signals, since their receivers may call startupFanConfigValid(), which
    // reads the profile.
    lookUpProfile();
    emit startupFanIdChanged();
    emit startupFanConfigChanged();
}

void EcFanStartupValidator::lookUpProfile()
{
    const auto id = fanId();
    // Without an id or a fan database the old profile is dropped, so it cannot outlive the id it
    // belonged to.
    m_profile = id && m_fanManager->fanDao() ? m_fanManager->fanDao()->findFanProfile(*id) : nullptr;
    const QString idText = id ? QString::number(*id) : QStringLiteral("none");
    if (m_profile)
        qCDebug(logCategoryMenuModelsFanDriveStartup).noquote() << "Found FanProfile for fan ID:" << idText;
    else
        qCWarning(logCategoryMenuModelsFanDriveStartup).noquote() << "No FanProfile available for fan ID:" << idText;
}

void EcFanStartupValidator::onStartupFanSpeedMaxChanged()
{
    // The profile depends on the id alone and needs no new look-up.
    emit startupFanConfigChanged();
}

void EcFanStartupValidator::onStartupFanCombinationChanged()
{
    emit startupFanConfigChanged();
}

void EcFanStartupValidator::commitFanConfig()
{
    // The targets lie at the heat exchanger's fans; the members hold the values entered at
    // start-up.
    const auto fans = node() ? node()->getNode(Data::Tree::Paths::heatExchangerFans()) : nullptr;
    const auto fanId = Data::Tree::dataPointOf<Data::Tree::Int64Param>(fans, ParamClass::EcFanId);
    const auto combination = Data::Tree::dataPointOf<Data::Tree::EnumParam>(fans, ParamClass::FanCombination);
    qCDebug(logCategoryMenuModelsFanDriveStartup).nospace()
        << "Committing startup fan configuration (" << m_fanId << "," << m_combination << "): " << fanId << ","
        << combination;
    // The entered speed is passed on just in the mode without a fan id. This stands before the
    // return below, so it does not depend on the target's combination.
    if (m_combination && m_combination->content() == int(FanCombination::NoFanId))
        applyFanSpeedMax(m_speedMax);
    if (!combination || !m_combination)
        return;
    // The combination goes first, because the next test reads it back from the target: the id is
    // copied only if the target now holds SingleFanId.
    combination->setContentFrom(*m_combination);
    if (fanId && m_fanId && combination->content() == int(FanCombination::SingleFanId))
        fanId->setContentFrom(*m_fanId);
}

} // namespace Menu::Models
