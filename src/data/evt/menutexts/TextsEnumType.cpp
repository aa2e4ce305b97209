/*
 * Finds the display text of an enum option: first the translated table text, then the schema's
 * value name, then a text made of type name and number. The overload taking an EnumType builds on
 * the ID overload and reads its empty result as a miss.
 */
#include "data/evt/menutexts/TextsEnumType.h"

#include "util/Logging.h"

#include <QCoreApplication>

namespace Menu::Texts {

QString TextsEnumType::getText(Data::Tree::EnumType::Id enumTypeId, int option) const
{
    const auto type = m_textsEnumTypeId.find(enumTypeId);
    if (type != m_textsEnumTypeId.end()) {
        const auto text = type->second.find(option);
        if (text != type->second.end())
            return QCoreApplication::translate("TextsEnumType", text->second);
    }
    qCWarning(logCategoryMenuTexts) << "Undefined text for enum type with ID =" << enumTypeId
                                    << "and option =" << option;
    return {};
}

QString TextsEnumType::getText(const Data::Tree::EnumType &enumType, int option) const
{
    // A miss has already logged a warning here, even if the schema then supplies a name.
    const QString text = getText(enumType.id(), option);
    if (!text.isEmpty())
        return text;
    for (const auto &value : enumType.values()) {
        // Matches on subidx(), not on the entry's key, and skips null entries.
        if (value.second && value.second->subidx() == option)
            return value.second->name();
    }
    qCWarning(logCategoryMenuTexts) << "Invalid option for enum type with ID" << enumType.id()
                                    << "and option =" << option;
    // A type named "Mode" with option 7 gives "Mode(#7)", so the caller still has something to
    // show.
    return enumType.name() + QStringLiteral("(#%1)").arg(option);
}

} // namespace Menu::Texts
