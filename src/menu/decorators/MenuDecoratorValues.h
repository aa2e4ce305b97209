#pragma once

#include "data/tree/DataPointError.h"
#include "data/tree/UnitType.h"

#include <QString>

#include <functional>
#include <optional>

namespace Data::Tree {
class DataPoint;
class EnumDataPoint;
class Float64DataPoint;
class Int64DataPoint;
} // namespace Data::Tree
namespace Menu::Locale {
class LocaleManager;
}
namespace Menu::Texts {
class TextsDataPoint;
class TextsEnumType;
} // namespace Menu::Texts

namespace Data::Tree {

// What the menu decorators share: the display unit of the selected unit system, the conversion
// between it and a data point's own unit, the number strings of the current default locale and
// the label and node texts. Values are computed at every call; nothing is cached.
class MenuDecoratorValues
{
public:
    using Float64Write = std::function<DataPointError::Id(double)>;
    using Int64Write = std::function<DataPointError::Id(long long)>;

    // The partner of the own unit in the selected unit system; SI without a manager's answer.
    static UnitType::Id displayUnit(UnitType::Id own, const Menu::Locale::LocaleManager *locale);

    static std::optional<double> toDisplay(const std::optional<double> &value, UnitType::Id own,
        const Menu::Locale::LocaleManager *locale);
    // Rounded to the nearest integer, halves away from zero, so that an unchanged value read and
    // written back gives the stored one again.
    static std::optional<long long> toDisplay(const std::optional<long long> &value, UnitType::Id own,
        const Menu::Locale::LocaleManager *locale);

    // A write in the display unit: empty is BadNull, non-finite is BadValue, a value equal to the
    // shown one stores nothing and answers None; otherwise the converted value (rounded to the
    // decimals when converted) goes to write.
    static DataPointError::Id writeFloat64(const std::optional<double> &value, const std::optional<double> &shown,
        UnitType::Id own, int decimals, const Menu::Locale::LocaleManager *locale, const Float64Write &write);
    static DataPointError::Id writeInt64(const std::optional<long long> &value, const std::optional<long long> &shown,
        UnitType::Id own, const Menu::Locale::LocaleManager *locale, const Int64Write &write);

    // Numbers in the default locale; a plain number has no group separator.
    static QString float64String(double value, UnitType::Id own, int decimals);
    static QString int64String(long long value, UnitType::Id own);
    // The content of a data point, as its menu decorator shows it, in the default locale; empty
    // without content.
    static QString localeString(const Float64DataPoint &shown);
    static QString localeString(const Int64DataPoint &shown);
    // The symbol of the display unit; an Int64 content is the count that picks a plural form.
    static QString unitSymbol(const Float64DataPoint &shown, const Menu::Locale::LocaleManager *locale);
    static QString unitSymbol(const Int64DataPoint &shown, const Menu::Locale::LocaleManager *locale);
    // Number and unit symbol, or the "no value" text.
    template<typename Shown>
    static QString numberText(const Shown &shown, const Menu::Locale::LocaleManager *locale,
        const Menu::Texts::TextsDataPoint &texts)
    {
        return shown.content() ? joined(localeString(shown), unitSymbol(shown, locale)) : noValueText(texts);
    }

    // "<number> <symbol>", trimmed, so that an empty symbol leaves the number alone.
    static QString joined(const QString &number, const QString &symbol);

    // The text of the enum option held, or the "no value" text.
    static QString enumText(const EnumDataPoint &dataPoint, const Menu::Texts::TextsEnumType &enumTexts,
        const Menu::Texts::TextsDataPoint &texts);

    // The label of the node that holds the data point; empty once the node is gone.
    static QString parentNodeName(const DataPoint &dataPoint);
    // The menu label of a decorator whose name() is its label: the label texts read name() for a
    // class without a text, which then answers the forwarded name instead of recursing.
    static QString label(const Menu::Texts::TextsDataPoint &texts, const DataPoint &self,
        const std::function<QString()> &forwardedName);

    static long long rounded(double value);

private:
    static QString noValueText(const Menu::Texts::TextsDataPoint &texts);
};

} // namespace Data::Tree
