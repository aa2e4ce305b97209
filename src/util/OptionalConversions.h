#pragma once

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QTime>
#include <QVariant>

#include <cstddef>
#include <optional>

// The optional content types of the data points travel through QVariant (QML, SQL bindings,
// queued signals), so they are meta-types.
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<long long>)
Q_DECLARE_METATYPE(std::optional<QDate>)
Q_DECLARE_METATYPE(std::optional<QTime>)

namespace Util {

// The value, or a variant holding std::nullptr_t (null in QML, NULL in an SQL binding).
template<typename T>
QVariant convertStdOptionalToQVariant(const std::optional<T> &value)
{
    if (value)
        return QVariant::fromValue(*value);
    return QVariant::fromValue(nullptr);
}

// The variant converted to T with Qt's rules ("abc" to int gives 0); empty when the variant
// cannot be converted at all (invalid, null pointer, unrelated type).
template<typename T>
std::optional<T> convertQVariantToStdOptional(const QVariant &variant)
{
    if (variant.userType() == QMetaType::Nullptr || !variant.canConvert<T>())
        return std::nullopt;
    return variant.value<T>();
}

// "std::optional(5)" or "std::nullopt".
template<typename T>
QString convertStdOptionalToQString(const std::optional<T> &value)
{
    if (value)
        return QStringLiteral("std::optional(%1)").arg(QVariant::fromValue(*value).toString());
    return QStringLiteral("std::nullopt");
}

} // namespace Util
