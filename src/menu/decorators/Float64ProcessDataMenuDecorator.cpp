/*
 * Presents a floating-point process value in the display unit by overriding the reads and writes
 * of its base. A read takes the stored value from the base and converts it; a write converts back
 * and hands the result to the base. The constructor ties content, language and unit-system changes
 * to the text signals.
 */
#include "menu/decorators/Float64ProcessDataMenuDecorator.h"

#include "menu/decorators/MenuDecoratorSignals.h"
#include "menu/decorators/MenuDecoratorValues.h"

namespace Data::Tree {

Float64ProcessDataMenuDecorator::Float64ProcessDataMenuDecorator(const std::shared_ptr<Float64ProcessData> &decorated,
    Menu::Locale::LocaleManager *localeManager, QObject *parent)
    : Float64ProcessDataDecorator(decorated, parent)
    , m_localeManager(localeManager)
{
    using Self = Float64ProcessDataMenuDecorator;
    MenuDecoratorSignals::onContent(this);
    MenuDecoratorSignals::onLanguage(this, localeManager, &Self::nameChanged, &Self::unitChanged,
        &Self::textValueChanged);
    // Switching the unit system changes number and symbol while the stored value stays as it is,
    // so the texts need this trigger besides contentChanged.
    MenuDecoratorSignals::onUnitSystem(this, localeManager, &Self::unitChanged, &Self::textValueChanged);
}

Float64ProcessDataMenuDecorator::~Float64ProcessDataMenuDecorator() = default;

QString Float64ProcessDataMenuDecorator::name() const
{
    return MenuDecoratorValues::label(*this, *this, [this] { return Float64ProcessDataDecorator::name(); });
}

Float64ProcessDataMenuDecorator::ContentType Float64ProcessDataMenuDecorator::content() const
{
    return MenuDecoratorValues::toDisplay(Float64ProcessDataDecorator::content(), unitTypeId(), m_localeManager);
}

DataPointError::Id Float64ProcessDataMenuDecorator::setContent(const ContentType &content)
{
    // The new value and this->content() are both in the display unit, so they can be compared
    // directly. The lambda names the base explicitly, because a virtual setContent would land here
    // again.
    return MenuDecoratorValues::writeFloat64(content, this->content(), unitTypeId(), decimals(), m_localeManager,
        [this](double value) { return Float64ProcessDataDecorator::setContent(value); });
}

QString Float64ProcessDataMenuDecorator::textValue() const
{
    return MenuDecoratorValues::numberText(*this, m_localeManager, *this);
}

QString Float64ProcessDataMenuDecorator::unitSymbol() const
{
    return MenuDecoratorValues::unitSymbol(*this, m_localeManager);
}

QString Float64ProcessDataMenuDecorator::valueLocaleString() const
{
    return MenuDecoratorValues::localeString(*this);
}

QString Float64ProcessDataMenuDecorator::parentNodeName() const
{
    return MenuDecoratorValues::parentNodeName(*this);
}

} // namespace Data::Tree
