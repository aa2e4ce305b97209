#pragma once

#include "data/tree/UnitType.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace Menu::Texts {

// Symbols of units, translated in the context "TextsUnitTypeId". Holds no data: every instance
// is interchangeable.
//
// For now it knows the time units only, which the pad service's start-up line shows; the menu's
// full table of unit texts replaces it.
class TextsUnitTypeId
{
public:
    // The count selects a plural form. The empty text, with a warning, for a unit without a
    // symbol text.
    QString getSymbol(Data::Tree::UnitType::Id unitTypeId,
        std::optional<qint64> count = std::nullopt) const;
};

} // namespace Menu::Texts
