/*
 * Shows a Float64 parameter in a display unit chosen through the locale manager, while the
 * parameter keeps its stored unit. content(), minValue() and maxValue() convert what the base
 * returns, and setContent() takes a display number back to the base. The methods ending in
 * ParamClassUnit bypass the conversion and use the base directly. A rated fan speed also carries
 * the motor frequency in its label, so its name depends on a second parameter.
 */
#include "menu/decorators/Float64ParamMenuDecorator.h"

#include "data/tree/node/Node.h"
#include "menu/decorators/MenuDecoratorSignals.h"
#include "menu/decorators/MenuDecoratorValues.h"

namespace Data::Tree {

Float64ParamMenuDecorator::Float64ParamMenuDecorator(const std::shared_ptr<Float64Param> &decorated,
    Menu::Locale::LocaleManager *localeManager, QObject *parent)
    : Float64ParamDecorator(decorated, parent)
    , m_localeManager(localeManager)
{
    using Self = Float64ParamMenuDecorator;
    MenuDecoratorSignals::onContent(this);
    connect(this, &Float64Param::minValueChanged, this, &Self::textValueChanged);
    connect(this, &Float64Param::maxValueChanged, this, &Self::textValueChanged);
    MenuDecoratorSignals::onLanguage(this, localeManager, &Self::nameChanged, &Self::unitChanged,
        &Self::textValueChanged);
    MenuDecoratorSignals::onUnitSystem(this, localeManager, &Self::unitChanged, &Self::textValueChanged);
    if (const auto motorFrequency = ratedMotorFrequency()) {
        // The label contains this frequency, so a change of its value or of the unit system makes
        // the name stale.
        connect(motorFrequency.get(), &Float64Param::contentChanged, this, &Self::nameChanged);
        MenuDecoratorSignals::onUnitSystem(this, localeManager, &Self::nameChanged);
    }
}

Float64ParamMenuDecorator::~Float64ParamMenuDecorator() = default;

QString Float64ParamMenuDecorator::name() const
{
    const QString label = MenuDecoratorValues::label(*this, *this, [this] { return Float64ParamDecorator::name(); });
    const auto motorFrequency = ratedMotorFrequency();
    if (!motorFrequency)
        return label;
    // With the label "Speed" and a frequency text "50 Hz" the result is "Speed (50 Hz)". The
    // temporary decorator wraps a VfdMotorFreqNominal parameter, so its own constructor finds no
    // partner and the nesting ends there.
    return label + QStringLiteral(" (") + Float64ParamMenuDecorator(motorFrequency, m_localeManager).textValue()
        + QLatin1Char(')');
}

// A frequency drive's rated fan speed holds at its rated motor frequency, which its commissioning
// label names beside it.
std::shared_ptr<Float64Param> Float64ParamMenuDecorator::ratedMotorFrequency() const
{
    const auto holder = node().lock();
    if (paramClassId() != ParamClass::VfdFanSpeedNominal || !holder || holder->nodeClassId() != NodeClass::Startup)
        return nullptr;
    // The cast gives null if the data point is of another type, so callers must test the result.
    return std::dynamic_pointer_cast<Float64Param>(holder->findDataPoint(ParamClass::VfdMotorFreqNominal));
}

Float64ParamMenuDecorator::ContentType Float64ParamMenuDecorator::content() const
{
    return MenuDecoratorValues::toDisplay(Float64ParamDecorator::content(), unitTypeId(), m_localeManager);
}

DataPointError::Id Float64ParamMenuDecorator::setContent(const ContentType &content)
{
    // Old and new value are both in the display unit here. The lambda calls the base because this
    // class's setContent would start the whole write again.
    return MenuDecoratorValues::writeFloat64(content, this->content(), unitTypeId(), decimals(), m_localeManager,
        [this](double value) { return Float64ParamDecorator::setContent(value); });
}

double Float64ParamMenuDecorator::minValue() const
{
    return limitShown(Float64ParamDecorator::minValue());
}

double Float64ParamMenuDecorator::maxValue() const
{
    return limitShown(Float64ParamDecorator::maxValue());
}

double Float64ParamMenuDecorator::limitShown(double limit) const
{
    // The optional passed in is filled, and the dereference relies on toDisplay() returning a
    // filled one for it.
    return *MenuDecoratorValues::toDisplay(std::optional<double>(limit), unitTypeId(), m_localeManager);
}

QString Float64ParamMenuDecorator::valueLocaleString() const
{
    return MenuDecoratorValues::localeString(*this);
}

QString Float64ParamMenuDecorator::unitSymbol() const
{
    return MenuDecoratorValues::unitSymbol(*this, m_localeManager);
}

QString Float64ParamMenuDecorator::textValue() const
{
    return MenuDecoratorValues::numberText(*this, m_localeManager, *this);
}

QString Float64ParamMenuDecorator::minValueLocaleString() const
{
    // minValue() is the override, so the number is already converted.
    return MenuDecoratorValues::float64String(minValue(), unitTypeId(), decimals());
}

QString Float64ParamMenuDecorator::maxValueLocaleString() const
{
    return MenuDecoratorValues::float64String(maxValue(), unitTypeId(), decimals());
}

QString Float64ParamMenuDecorator::parentNodeName() const
{
    return MenuDecoratorValues::parentNodeName(*this);
}

QString Float64ParamMenuDecorator::textValueParamClassUnit() const
{
    const auto stored = Float64ParamDecorator::content();
    if (!stored)
        return noValueText();
    return MenuDecoratorValues::joined(MenuDecoratorValues::float64String(*stored, unitTypeId(), decimals()),
        getUnitText(unitTypeId()));
}

QVariant Float64ParamMenuDecorator::contentParamClassUnit() const
{
    const auto stored = Float64ParamDecorator::content();
    // A nullptr variant reaches QML as null, whereas an invalid one would be undefined there.
    return stored ? QVariant(*stored) : QVariant::fromValue(nullptr);
}

void Float64ParamMenuDecorator::setContentParamClassUnit(const QVariant &content)
{
    const ContentType value = content.canConvert<double>() ? ContentType(content.toDouble()) : std::nullopt;
    // Bypasses this class's setContent, so the number must already be in the stored unit; content
    // with no conversion to double arrives as an empty optional.
    Float64ParamDecorator::setContent(value);
}

} // namespace Data::Tree
