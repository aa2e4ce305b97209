#include "data/evt/menutexts/TextsEnumType.h"

#include "util/Logging.h"

#include <QCoreApplication>
#include <QMetaEnum>

#include <map>

namespace Menu::Texts {

namespace {

using OptionTexts = std::map<int, const char *>;

const std::map<Data::Tree::EnumType::Id, OptionTexts> &textsByType()
{
    static const std::map<Data::Tree::EnumType::Id, OptionTexts> texts{
        {Data::Tree::EnumType::ExtDeviceMonitorDeviceType,
            {
                {1, QT_TRANSLATE_NOOP("TextsEnumType", "GenericDevice")},
                {2, QT_TRANSLATE_NOOP("TextsEnumType", "ThdFilter")},
            }},
    };
    return texts;
}

} // namespace

QString TextsEnumType::getText(Data::Tree::EnumType::Id enumTypeId, int option) const
{
    const auto &texts = textsByType();
    const auto type = texts.find(enumTypeId);
    if (type != texts.end()) {
        const auto text = type->second.find(option);
        if (text != type->second.end())
            return QCoreApplication::translate("TextsEnumType", text->second);
    }
    const char *key = QMetaEnum::fromType<Data::Tree::EnumType::Id>().valueToKey(enumTypeId);
    const QByteArray typeText = key ? QByteArray(key) : QByteArray::number(enumTypeId);
    qCWarning(logCategoryMenuTexts) << "Undefined text for enum type with ID =" << typeText.constData()
                                    << "and option =" << option;
    return {};
}

} // namespace Menu::Texts
