#pragma once

#include "util/Logging.h"

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtDebug>

#include <optional>
#include <type_traits>

namespace Util {

// Reads one column value of a database row as T. A value of a type that does not convert to T
// gives an empty optional and the warning "<table>.<column> contains wrong type: <value>" in
// "tavo.data.tree"; the caller then skips the row. A value whose type converts but whose
// conversion fails (text that is no number for an int column) gives T's zero value.
template<typename T>
struct SqlReader
{
    static std::optional<T> fromQuery(const QVariant &value, const QString &table, const QString &column)
    {
        if (passes(value))
            return value.value<T>();
        warnWrongType(value, table, column);
        return std::nullopt;
    }

    // As fromQuery, but a value that passes the type test and still does not convert ("abc" in
    // a number column) is of the wrong type too, instead of reading as zero.
    static std::optional<T> convertedFromQuery(const QVariant &value, const QString &table, const QString &column)
    {
        QVariant converted = value;
        if (passes(value) && converted.convert(qMetaTypeId<T>()))
            return converted.value<T>();
        warnWrongType(value, table, column);
        return std::nullopt;
    }

private:
    static void warnWrongType(const QVariant &value, const QString &table, const QString &column)
    {
        qCWarning(logCategoryDataTree) << qUtf8Printable(
            QStringLiteral("%1.%2 contains wrong type:").arg(table, column))
                                       << value;
    }

    static bool passes(const QVariant &value)
    {
        if (!value.canConvert<T>())
            return false;
        if constexpr (std::is_enum_v<T>) {
            // An identifier must be a number: every type converts to an int in principle, so
            // the value itself is tried. The SQLite driver's NULL (a null text) loads as 0,
            // like a NULL in any column read without the NULL test.
            if (value.isNull())
                return true;
            QVariant copy = value;
            return copy.convert(qMetaTypeId<T>());
        } else {
            return true;
        }
    }
};

// A column that may be NULL (a default): NULL is read as an empty inner value; any other value
// goes through the reader of the inner type.
template<typename T>
struct SqlReader<std::optional<T>>
{
    static std::optional<std::optional<T>> fromQuery(const QVariant &value, const QString &table, const QString &column)
    {
        if (value.isNull())
            return std::optional<T>();
        const std::optional<T> inner = SqlReader<T>::fromQuery(value, table, column);
        if (!inner)
            return std::nullopt;
        return std::optional<T>(*inner);
    }
};

} // namespace Util
