/*
 * Turns a boolean into a translated word in two lookups: a parameter class gives its bool type,
 * and the type with the value gives the source text. The overloads that take a class resolve the
 * type first and then share the path of those that take a type, so both fallbacks apply to them as
 * well.
 */
#include "menu/texts/TextsBoolType.h"

#include "menu/texts/TextLookup.h"
#include "util/Logging.h"

#include <QCoreApplication>

namespace Menu::Texts {

int TextsBoolType::typeId(Data::Tree::ParamClass::Id paramClassId) const
{
    const auto found = m_typeIds.find(paramClassId);
    if (found != m_typeIds.end())
        return found->second;
    qCDebug(logCategoryMenuTexts) << "No type available for bool class with name" << paramClassId
                                  << "using fallback =" << 0;
    return 0;
}

QString TextsBoolType::getText(int type, bool value) const
{
    const auto found = m_texts.find(type);
    if (found != m_texts.end()) {
        // A type that has a text for just one of the two values falls through to the warning for
        // the other.
        if (const char *text = findSourceText(found->second, value))
            return QCoreApplication::translate("TextsBoolType", text);
    }
    qCWarning(logCategoryMenuTexts) << "No text available for bool type with ID" << type
                                    << "and option = " << (value ? "true" : "false");
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString TextsBoolType::getText(Data::Tree::ParamClass::Id paramClassId, bool value) const
{
    return getText(typeId(paramClassId), value);
}

std::map<bool, QString> TextsBoolType::texts(int type) const
{
    std::map<bool, QString> result;
    // Both keys are set whatever the type, since getText() answers with a digit when there is no
    // text.
    result[true] = getText(type, true);
    result[false] = getText(type, false);
    return result;
}

std::map<bool, QString> TextsBoolType::texts(Data::Tree::ParamClass::Id paramClassId) const
{
    return texts(typeId(paramClassId));
}

} // namespace Menu::Texts
