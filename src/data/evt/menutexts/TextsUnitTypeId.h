#pragma once

#include "data/tree/UnitType.h"

#include <QString>
#include <QtGlobal>

#include <map>
#include <optional>
#include <utility>

namespace Menu::Texts {

// Symbols and names of units, translated in the context "TextsUnitTypeId". Holds no data of its
// own: every instance is interchangeable. Lives beside the data tree because the pad service's
// start-up line names units too. Knows nothing of unit systems: callers pass the unit of the
// current one.
class TextsUnitTypeId
{
public:
    // The count selects a plural form. The null text, with a warning, for a unit without a text;
    // an empty symbol (a factor, a plain number) is no fault.
    QString getSymbol(Data::Tree::UnitType::Id unitTypeId, std::optional<qint64> count = std::nullopt) const;
    QString getName(Data::Tree::UnitType::Id unitTypeId, std::optional<qint64> count = std::nullopt) const;
    // What is shown beside a value: the name for months (with its plural), else the symbol.
    QString getUnitText(Data::Tree::UnitType::Id unitTypeId, std::optional<qint64> count = std::nullopt) const;

private:
    // Symbol and name source texts per unit; generated from tables/texts.
    static const std::map<Data::Tree::UnitType::Id, std::pair<const char *, const char *>> m_texts;
};

} // namespace Menu::Texts
