#pragma once

#include "data/tree/EnumType.h"

#include <QString>

namespace Menu::Texts {

// Display texts of enum options, translated in the context "TextsEnumType". Holds no data: every
// instance is interchangeable.
//
// For now it knows the external device types only, which the event list shows; the menu's full
// table of option texts replaces it.
class TextsEnumType
{
public:
    // The empty text, with a warning, when the table has no text for that type and option.
    QString getText(Data::Tree::EnumType::Id enumTypeId, int option) const;
};

} // namespace Menu::Texts
