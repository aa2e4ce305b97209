#pragma once

#include "data/tree/EnumType.h"

#include <QString>

#include <map>

namespace Menu::Texts {

// Display texts of enum options, translated in the context "TextsEnumType". Holds no data of its
// own: every instance is interchangeable. Lives beside the data tree because its events name
// options too.
class TextsEnumType
{
public:
    // The null text, with a warning, when the table has no text for that type and option.
    QString getText(Data::Tree::EnumType::Id enumTypeId, int option) const;
    // Falls back to the schema's untranslated value name, then to "<type>(#<option>)".
    QString getText(const Data::Tree::EnumType &enumType, int option) const;

private:
    // Option value to source text, per enum type; generated from tables/texts.
    static const std::map<Data::Tree::EnumType::Id, std::map<int, const char *>> m_textsEnumTypeId;
};

} // namespace Menu::Texts
