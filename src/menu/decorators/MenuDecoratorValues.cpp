/*
 * Converts numbers between a data point's own unit and the display unit, and builds the texts the
 * menu decorators share. Reading goes from the own unit through displayUnit to a number or string;
 * writing refuses empty input, skips a value that is already shown, converts back and calls the
 * writer it was given. The decorators pass themselves in, so content() here is already the display
 * value, while unitTypeId() is still taken as the own unit.
 */
#include "menu/decorators/MenuDecoratorValues.h"

#include "data/evt/menutexts/TextsEnumType.h"
#include "data/evt/menutexts/TextsUnitTypeId.h"
#include "data/tree/EnumType.h"
#include "data/tree/node/Node.h"
#include "data/tree/point/DataPoint.h"
#include "data/tree/point/EnumDataPoint.h"
#include "data/tree/point/Float64DataPoint.h"
#include "data/tree/point/Int64DataPoint.h"
#include "lib/units/UnitHelper.h"
#include "menu/locale/LocaleManager.h"
#include "menu/texts/TextsDataPoint.h"
#include "menu/texts/TextsNodeClass.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace Data::Tree {

namespace {

using Lib::Units::UnitHelper;

double convertedOrSame(double value, UnitType::Id from, UnitType::Id to)
{
    // Without a conversion between the two units the number passes through unchanged.
    return UnitHelper::convert(value, from, to).value_or(value);
}

double roundedToDecimals(double value, int decimals)
{
    // Halves round away from zero: -0.25 with one decimal becomes -2.5, then -3, and returns -0.3.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

QLocale numberLocale(UnitType::Id own)
{
    // A default-constructed QLocale follows the application's default locale, so building it per
    // call picks up a language change.
    QLocale locale;
    // A plain number reads 1500 where an English locale would otherwise write 1,500.
    if (own == UnitType::PlainNumber)
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

UnitType::Id MenuDecoratorValues::displayUnit(UnitType::Id own, const Menu::Locale::LocaleManager *locale)
{
    // Without a manager the metric unit is used.
    const bool imperial = locale && locale->isIpUnitSystem();
    return imperial ? UnitHelper::imperialUnit(own) : UnitHelper::metricUnit(own);
}

std::optional<double> MenuDecoratorValues::toDisplay(const std::optional<double> &value, UnitType::Id own,
    const Menu::Locale::LocaleManager *locale)
{
    if (!value)
        return std::nullopt;
    // Left unrounded: the decimals are applied when the text is made or a write is compared.
    return convertedOrSame(*value, own, displayUnit(own, locale));
}

std::optional<long long> MenuDecoratorValues::toDisplay(const std::optional<long long> &value, UnitType::Id own,
    const Menu::Locale::LocaleManager *locale)
{
    if (!value)
        return std::nullopt;
    const UnitType::Id display = displayUnit(own, locale);
    // Returning early also avoids the trip through double, which cannot hold every integer above
    // 2^53: 9007199254740993 would come back as 9007199254740992.
    if (display == own)
        return value;
    return rounded(convertedOrSame(double(*value), own, display));
}

DataPointError::Id MenuDecoratorValues::writeFloat64(const std::optional<double> &value,
    const std::optional<double> &shown, UnitType::Id own, int decimals, const Menu::Locale::LocaleManager *locale,
    const Float64Write &write)
{
    if (!value)
        return DataPointError::BadNull;
    // NaN and infinities are refused before the comparison and the rounding below.
    if (!std::isfinite(*value))
        return DataPointError::BadValue;
    // The shown value carries more digits than its text. 20.01 °C is 68.018 °F and reads 68.02
    // with two decimals; confirming 68.02 must not count as an edit.
    if (shown && roundedToDecimals(*value, decimals) == roundedToDecimals(*shown, decimals))
        return DataPointError::None;
    const UnitType::Id display = displayUnit(own, locale);
    if (display == own)
        return write(*value);
    const double stored = roundedToDecimals(convertedOrSame(*value, display, own), decimals);
    if (shown) {
        // A step finer than the stored unit's decimals (0.01 °F against 0.01 °C) would store the
        // same value again: the next stored value in the step's direction is taken instead.
        const double current = roundedToDecimals(convertedOrSame(*shown, display, own), decimals);
        // Both sides went through the same conversion and rounding, so exact comparison works.
        // With 20.01 °C stored, entering 68.01 °F gives 20.0056, which rounds to 20.01 again; the
        // step points down, so 20.00 is written. The outer rounding removes the residue of the
        // addition.
        if (stored == current)
            return write(roundedToDecimals(current + (*value > *shown ? 1 : -1) * std::pow(10.0, -decimals), decimals));
    }
    return write(stored);
}

DataPointError::Id MenuDecoratorValues::writeInt64(const std::optional<long long> &value,
    const std::optional<long long> &shown, UnitType::Id own, const Menu::Locale::LocaleManager *locale,
    const Int64Write &write)
{
    if (!value)
        return DataPointError::BadNull;
    // Also keeps an unchanged value from being converted back, where rounding could shift the
    // stored number.
    if (shown && *value == *shown)
        return DataPointError::None;
    const UnitType::Id display = displayUnit(own, locale);
    if (display == own)
        return write(*value);
    return write(rounded(convertedOrSame(double(*value), display, own)));
}

QString MenuDecoratorValues::float64String(double value, UnitType::Id own, int decimals)
{
    // Fixed notation pads with zeros: 20 with two decimals reads 20.00 in an English locale.
    return numberLocale(own).toString(value, 'f', decimals);
}

QString MenuDecoratorValues::int64String(long long value, UnitType::Id own)
{
    return numberLocale(own).toString(qlonglong(value));
}

QString MenuDecoratorValues::localeString(const Float64DataPoint &shown)
{
    const auto value = shown.content();
    return value ? float64String(*value, shown.unitTypeId(), shown.decimals()) : QString();
}

QString MenuDecoratorValues::localeString(const Int64DataPoint &shown)
{
    const auto value = shown.content();
    return value ? int64String(*value, shown.unitTypeId()) : QString();
}

QString MenuDecoratorValues::unitSymbol(const Float64DataPoint &shown, const Menu::Locale::LocaleManager *locale)
{
    return Menu::Texts::TextsUnitTypeId().getUnitText(displayUnit(shown.unitTypeId(), locale));
}

QString MenuDecoratorValues::unitSymbol(const Int64DataPoint &shown, const Menu::Locale::LocaleManager *locale)
{
    // The count handed on is the displayed one; without content the symbol is requested without a
    // number.
    const auto count = shown.content();
    return Menu::Texts::TextsUnitTypeId().getUnitText(displayUnit(shown.unitTypeId(), locale),
        count ? std::optional<qint64>(*count) : std::nullopt);
}

QString MenuDecoratorValues::noValueText(const Menu::Texts::TextsDataPoint &texts)
{
    return texts.noValueText();
}

QString MenuDecoratorValues::joined(const QString &number, const QString &symbol)
{
    // Both texts are filled in by one arg call, so a percent sign in the symbol is not taken for a
    // placeholder. Trimming drops the blank left by an empty symbol.
    return QStringLiteral("%1 %2").arg(number, symbol).trimmed();
}

QString MenuDecoratorValues::enumText(const EnumDataPoint &dataPoint, const Menu::Texts::TextsEnumType &enumTexts,
    const Menu::Texts::TextsDataPoint &texts)
{
    const auto option = dataPoint.content();
    if (!option)
        return texts.noValueText();
    // The data point's own enum type takes precedence; its type id serves only when there is none.
    const EnumType *enumType = dataPoint.enumType();
    return enumType ? enumTexts.getText(*enumType, *option) : enumTexts.getText(dataPoint.enumTypeId(), *option);
}

QString MenuDecoratorValues::parentNodeName(const DataPoint &dataPoint)
{
    // The lock keeps the node alive while its label is built; a node already gone gives an empty
    // name.
    const auto node = dataPoint.node().lock();
    return node ? Menu::Texts::TextsNodeClass().getNodeLabel(*node) : QString();
}

QString MenuDecoratorValues::label(const Menu::Texts::TextsDataPoint &texts, const DataPoint &self,
    const std::function<QString()> &forwardedName)
{
    // Main thread only, like every menu decorator; the marker just breaks the one recursion.
    static const DataPoint *labelling = nullptr;
    // Reached when getLabel asks the data point being labelled for its name: the forwarded name
    // ends the loop.
    if (labelling == &self)
        return forwardedName();
    // Labelling one data point may ask for another's label, so the previous marker is kept and put
    // back afterwards.
    const DataPoint *outer = labelling;
    labelling = &self;
    const QString result = texts.getLabel(self);
    labelling = outer;
    return result;
}

long long MenuDecoratorValues::rounded(double value)
{
    constexpr double limit = 9.2e18; // inside the range of long long, so llround stays defined
    // NaN fails both comparisons below and would reach llround, so it is caught first.
    if (std::isnan(value))
        return 0;
    // Saturates slightly early: 9.21e18 would still fit but already returns the maximum.
    if (value >= limit)
        return std::numeric_limits<long long>::max();
    if (value <= -limit)
        return std::numeric_limits<long long>::min();
    return std::llround(value);
}

} // namespace Data::Tree
