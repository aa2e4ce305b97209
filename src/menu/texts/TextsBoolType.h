#pragma once

#include "data/tree/ParamClass.h"

#include <QString>

#include <map>

namespace Menu::Texts {

// Texts of boolean values ("yes"/"no", "active"/"inactive" …), translated in the context
// "TextsBoolType". A parameter class picks its pair through its bool type; type 0 ("1"/"0") is the
// fallback.
class TextsBoolType
{
public:
    // 0 for a class without an entry.
    int typeId(Data::Tree::ParamClass::Id paramClassId) const;
    // "1" or "0", with a warning, for a type without texts.
    QString getText(int type, bool value) const;
    QString getText(Data::Tree::ParamClass::Id paramClassId, bool value) const;
    std::map<bool, QString> texts(int type) const;
    std::map<bool, QString> texts(Data::Tree::ParamClass::Id paramClassId) const;

private:
    static const std::map<int, std::map<bool, const char *>> m_texts;
    static const std::map<Data::Tree::ParamClass::Id, int> m_typeIds;
};

} // namespace Menu::Texts
