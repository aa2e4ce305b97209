#include "menu/decorators/Int64ProcessDataMenuDecorator.h"

#include "menu/decorators/MenuDecoratorSignals.h"
#include "menu/decorators/MenuDecoratorValues.h"

#include <QStringList>

#include <array>
#include <utility>
#include <vector>

namespace Data::Tree {

namespace {

// The classes whose value is the time left or passed on a timer, or a timer's length counted
// in seconds from intervals of hours.
bool int64MenuIsDurationClass(ParamClass::Id id)
{
    switch (id) {
    case ParamClass::MaintenanceRunIntervalRemaining:
    case ParamClass::InverseRunIntervalRemaining:
    case ParamClass::ManualModeTimeRemaining:
    case ParamClass::HrcSystemAlarmStopTimeRemaining:
    case ParamClass::HrcSystemStartupTimeRemaining:
    case ParamClass::MonitorAlarmDelayRemaining:
    case ParamClass::PadServiceMonitorWettingIntervalElapsed:
    case ParamClass::PadServiceMonitorWettingIntervalRemaining:
    case ParamClass::PadServiceMonitorUptimeIntervalElapsed:
    case ParamClass::PadServiceMonitorUptimeIntervalRemaining:
    case ParamClass::PadServiceMonitorWettingIntervalElapsedAbs:
    case ParamClass::PadServiceMonitorUptimeIntervalElapsedAbs:
    case ParamClass::TwinPumpCyclingMaxInterval:
        return true;
    default:
        return false;
    }
}

// Seconds of one unit; 0 for a unit that is no duration of fixed length (a year is never
// counted in from another unit, so it keeps its single part).
long long int64MenuSecondsPerUnit(UnitType::Id unit)
{
    switch (unit) {
    case UnitType::Second:
        return 1;
    case UnitType::Minute:
        return 60;
    case UnitType::Hour:
        return 3600;
    case UnitType::Day:
        return 86400;
    case UnitType::Month:
        return 2629746;
    default:
        return 0;
    }
}

using DurationPart = std::pair<long long, UnitType::Id>;

// The largest unit that the duration reaches and the next smaller one, unless that one is finer
// than the value counts in (seconds of a count of minutes would never move); none under a minute.
std::vector<DurationPart> int64MenuDurationParts(long long seconds, long long finest)
{
    static constexpr std::array<DurationPart, 6> steps { { { 31556952, UnitType::Year }, { 2629746, UnitType::Month },
        { 86400, UnitType::Day }, { 3600, UnitType::Hour }, { 60, UnitType::Minute }, { 1, UnitType::Second } } };
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        const auto [size, unit] = steps[i];
        if (seconds / size == 0)
            continue;
        const auto [smaller, smallerUnit] = steps[i + 1];
        if (smaller < finest)
            return { { seconds / size, unit } };
        return { { seconds / size, unit }, { (seconds % size) / smaller, smallerUnit } };
    }
    return {};
}

} // namespace

Int64ProcessDataMenuDecorator::Int64ProcessDataMenuDecorator(const std::shared_ptr<Int64ProcessData> &decorated,
    Menu::Locale::LocaleManager *localeManager, QObject *parent)
    : Int64ProcessDataDecorator(decorated, parent)
    , m_localeManager(localeManager)
{
    using Self = Int64ProcessDataMenuDecorator;
    MenuDecoratorSignals::onContent(this);
    MenuDecoratorSignals::onLanguage(this, localeManager, &Self::nameChanged, &Self::unitChanged,
        &Self::textValueChanged);
    MenuDecoratorSignals::onUnitSystem(this, localeManager, &Self::unitChanged, &Self::textValueChanged);
}

Int64ProcessDataMenuDecorator::~Int64ProcessDataMenuDecorator() = default;

QString Int64ProcessDataMenuDecorator::name() const
{
    return MenuDecoratorValues::label(*this, *this, [this] { return Int64ProcessDataDecorator::name(); });
}

Int64ProcessDataMenuDecorator::ContentType Int64ProcessDataMenuDecorator::content() const
{
    return MenuDecoratorValues::toDisplay(Int64ProcessDataDecorator::content(), unitTypeId(), m_localeManager);
}

DataPointError::Id Int64ProcessDataMenuDecorator::setContent(const ContentType &content)
{
    return MenuDecoratorValues::writeInt64(content, this->content(), unitTypeId(), m_localeManager,
        [this](long long value) { return Int64ProcessDataDecorator::setContent(value); });
}

QString Int64ProcessDataMenuDecorator::valueLocaleString() const
{
    return MenuDecoratorValues::localeString(*this);
}

QString Int64ProcessDataMenuDecorator::unitSymbol() const
{
    return MenuDecoratorValues::unitSymbol(*this, m_localeManager);
}

QString Int64ProcessDataMenuDecorator::textValue() const
{
    const auto value = content();
    if (value && isDuration())
        return durationText(*value);
    return MenuDecoratorValues::numberText(*this, m_localeManager, *this);
}

QString Int64ProcessDataMenuDecorator::parentNodeName() const
{
    return MenuDecoratorValues::parentNodeName(*this);
}

bool Int64ProcessDataMenuDecorator::isDuration() const
{
    return int64MenuIsDurationClass(paramClassId());
}

QString Int64ProcessDataMenuDecorator::durationText(long long value) const
{
    const UnitType::Id own = unitTypeId();
    const auto parts = int64MenuDurationParts(value * int64MenuSecondsPerUnit(own), int64MenuSecondsPerUnit(own));
    QStringList words;
    if (parts.empty()) {
        // Under a minute, or no unit of time: the value as it stands.
        words << MenuDecoratorValues::int64String(value, own) << getSymbol(own);
    } else {
        for (const auto &[number, unit] : parts)
            words << MenuDecoratorValues::int64String(number, own) << getSymbol(unit);
    }
    return words.join(QLatin1Char(' ')).trimmed();
}

} // namespace Data::Tree
