#pragma once

#include <QVariant>

#include <optional>

namespace TestSupport {

// Optional contents as QVariant table columns: an invalid variant stands for an empty value.
template<typename T>
QVariant variantOf(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

template<typename T>
std::optional<T> optionalOf(const QVariant &value)
{
    return value.isValid() ? std::optional<T>(value.value<T>()) : std::nullopt;
}

// A data point's variant content with an empty value as an invalid variant (the data points
// answer a variant holding a null pointer).
inline QVariant plainVariant(const QVariant &content)
{
    return content.userType() == QMetaType::Nullptr ? QVariant() : content;
}

} // namespace TestSupport
