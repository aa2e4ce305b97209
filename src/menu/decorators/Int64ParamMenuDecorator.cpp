/*
 * Presents an integer parameter and its limits in the display unit and takes edits in that unit.
 * Reads convert what the base returns; writes are compared with the shown value, converted back
 * and passed to the base. Content, limit, language and unit-system changes all end in the text
 * signals.
 */
#include "menu/decorators/Int64ParamMenuDecorator.h"

#include "data/fan/FanId.h"
#include "menu/decorators/MenuDecoratorSignals.h"
#include "menu/decorators/MenuDecoratorValues.h"

namespace Data::Tree {

Int64ParamMenuDecorator::Int64ParamMenuDecorator(const std::shared_ptr<Int64Param> &decorated,
    Menu::Locale::LocaleManager *localeManager, QObject *parent)
    : Int64ParamDecorator(decorated, parent)
    , m_localeManager(localeManager)
{
    using Self = Int64ParamMenuDecorator;
    MenuDecoratorSignals::onContent(this);
    // The limit strings have no signal of their own: their properties notify through
    // textValueChanged, so a moved limit has to raise it too.
    connect(this, &Int64Param::minValueChanged, this, &Self::textValueChanged);
    connect(this, &Int64Param::maxValueChanged, this, &Self::textValueChanged);
    MenuDecoratorSignals::onLanguage(this, localeManager, &Self::nameChanged, &Self::unitChanged,
        &Self::textValueChanged);
    MenuDecoratorSignals::onUnitSystem(this, localeManager, &Self::unitChanged, &Self::textValueChanged);
}

Int64ParamMenuDecorator::~Int64ParamMenuDecorator() = default;

QString Int64ParamMenuDecorator::name() const
{
    // The lambda reaches the base name directly; label falls back on it when the label lookup asks
    // this same object for its name again.
    return MenuDecoratorValues::label(*this, *this, [this] { return Int64ParamDecorator::name(); });
}

// No fan chosen yet is no value to the menu: its row says so, and its editor starts empty.
Int64ParamMenuDecorator::ContentType Int64ParamMenuDecorator::content() const
{
    const auto stored = Int64ParamDecorator::content();
    // Tested on the stored number, before any conversion could alter it. As content() is then
    // empty, a first choice in setContent has no shown value to equal and is written.
    if (paramClassId() == ParamClass::EcFanId && stored == Data::Fan::noFanChosen)
        return std::nullopt;
    return MenuDecoratorValues::toDisplay(stored, unitTypeId(), m_localeManager);
}

DataPointError::Id Int64ParamMenuDecorator::setContent(const ContentType &content)
{
    return MenuDecoratorValues::writeInt64(content, this->content(), unitTypeId(), m_localeManager,
        [this](long long value) { return Int64ParamDecorator::setContent(value); });
}

long long Int64ParamMenuDecorator::minValue() const
{
    // Converted like the content, so that an editor compares value and limit in one unit.
    return limitShown(Int64ParamDecorator::minValue());
}

long long Int64ParamMenuDecorator::maxValue() const
{
    return limitShown(Int64ParamDecorator::maxValue());
}

long long Int64ParamMenuDecorator::limitShown(long long limit) const
{
    // The explicit optional picks the long long overload. It always holds a value, and toDisplay
    // returns empty only for empty input, so the result can be dereferenced.
    return *MenuDecoratorValues::toDisplay(std::optional<long long>(limit), unitTypeId(), m_localeManager);
}

QString Int64ParamMenuDecorator::valueLocaleString() const
{
    return MenuDecoratorValues::localeString(*this);
}

QString Int64ParamMenuDecorator::unitSymbol() const
{
    return MenuDecoratorValues::unitSymbol(*this, m_localeManager);
}

QString Int64ParamMenuDecorator::textValue() const
{
    return MenuDecoratorValues::numberText(*this, m_localeManager, *this);
}

QString Int64ParamMenuDecorator::minValueLocaleString() const
{
    // minValue() is already converted; the parameter's own unit only decides whether digits are
    // grouped.
    return MenuDecoratorValues::int64String(minValue(), unitTypeId());
}

QString Int64ParamMenuDecorator::maxValueLocaleString() const
{
    return MenuDecoratorValues::int64String(maxValue(), unitTypeId());
}

QString Int64ParamMenuDecorator::parentNodeName() const
{
    return MenuDecoratorValues::parentNodeName(*this);
}

} // namespace Data::Tree
