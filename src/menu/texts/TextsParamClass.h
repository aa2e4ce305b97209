#pragma once

#include "data/tree/ParamClass.h"

#include <QString>

#include <map>

namespace Menu::Texts {

// Display texts of parameter classes, translated in the context "TextsParamClass". The source
// text of a class is its key name; the catalogues make it readable.
class TextsParamClass
{
public:
    // The null text, with a warning, for a class without a text.
    QString getText(Data::Tree::ParamClass::Id paramClassId) const;

private:
    static const std::map<Data::Tree::ParamClass::Id, const char *> m_texts;
};

} // namespace Menu::Texts
