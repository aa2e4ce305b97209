/*
 * Translates a unit's symbol or name, found by unit ID, with an optional count for the plural
 * form. getUnitText() chooses between the two lookups, which differ only in the half of the table
 * pair they use.
 */
#include "data/evt/menutexts/TextsUnitTypeId.h"

#include "util/Logging.h"

#include <QCoreApplication>

namespace Menu::Texts {

namespace {

QString translateUnitText(const char *text, std::optional<qint64> count)
{
    // Qt takes -1 as "no count": no plural form is chosen and a %n in the text stays unreplaced.
    return QCoreApplication::translate("TextsUnitTypeId", text, nullptr, count ? int(*count) : -1);
}

} // namespace

QString TextsUnitTypeId::getSymbol(Data::Tree::UnitType::Id unitTypeId, std::optional<qint64> count) const
{
    const auto texts = m_texts.find(unitTypeId);
    // Only a missing row warns; an empty symbol in the table passes through without one.
    if (texts == m_texts.end()) {
        qCWarning(logCategoryMenuTexts) << "No text available for unit type symbol with ID" << unitTypeId;
        return {};
    }
    return translateUnitText(texts->second.first, count);
}

QString TextsUnitTypeId::getName(Data::Tree::UnitType::Id unitTypeId, std::optional<qint64> count) const
{
    const auto texts = m_texts.find(unitTypeId);
    if (texts == m_texts.end()) {
        qCWarning(logCategoryMenuTexts) << "No text available for unit type name with ID" << unitTypeId;
        return {};
    }
    return translateUnitText(texts->second.second, count);
}

QString TextsUnitTypeId::getUnitText(Data::Tree::UnitType::Id unitTypeId, std::optional<qint64> count) const
{
    // Month with a count of 3 is looked up by name, and the 3 selects the plural.
    return unitTypeId == Data::Tree::UnitType::Month ? getName(unitTypeId, count) : getSymbol(unitTypeId, count);
}

} // namespace Menu::Texts
