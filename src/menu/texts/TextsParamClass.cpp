/*
 * Finds a parameter class's source text in the table and translates it at each call, so the result
 * follows the translators installed then.
 */
#include "menu/texts/TextsParamClass.h"

#include "menu/texts/TextLookup.h"
#include "util/Logging.h"

#include <QCoreApplication>

namespace Menu::Texts {

QString TextsParamClass::getText(Data::Tree::ParamClass::Id paramClassId) const
{
    if (const char *text = findSourceText(m_texts, paramClassId))
        return QCoreApplication::translate("TextsParamClass", text);
    qCWarning(logCategoryMenuTexts) << "No text available for parameter class:" << paramClassId;
    return {};
}

} // namespace Menu::Texts
