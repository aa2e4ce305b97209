#include "data/evt/menutexts/TextsUnitTypeId.h"

#include "util/Logging.h"

#include <QCoreApplication>

#include <map>

namespace Menu::Texts {

namespace {

const std::map<Data::Tree::UnitType::Id, const char *> &unitSymbols()
{
    using Data::Tree::UnitType;
    static const std::map<UnitType::Id, const char *> symbols{
        {UnitType::Year, QT_TRANSLATE_NOOP("TextsUnitTypeId", "y")},
        {UnitType::Month, QT_TRANSLATE_NOOP("TextsUnitTypeId", "M")},
        {UnitType::Day, QT_TRANSLATE_NOOP("TextsUnitTypeId", "d")},
        {UnitType::Hour, QT_TRANSLATE_NOOP("TextsUnitTypeId", "h")},
        {UnitType::Minute, QT_TRANSLATE_NOOP("TextsUnitTypeId", "min")},
        {UnitType::Second, QT_TRANSLATE_NOOP("TextsUnitTypeId", "s")},
    };
    return symbols;
}

} // namespace

QString TextsUnitTypeId::getSymbol(Data::Tree::UnitType::Id unitTypeId,
    std::optional<qint64> count) const
{
    const auto &symbols = unitSymbols();
    const auto symbol = symbols.find(unitTypeId);
    if (symbol == symbols.end()) {
        qCWarning(logCategoryMenuTexts) << "No text available for unit type symbol with ID"
                                        << int(unitTypeId);
        return {};
    }
    return QCoreApplication::translate("TextsUnitTypeId", symbol->second, nullptr,
        count ? int(*count) : -1);
}

} // namespace Menu::Texts
