#pragma once

#include "util/LogCategoryList.h"

#include <QLoggingCategory>

// One accessor per category: a function-local static created on first use, safe from any thread.
#define TAVO_DECLARE_LOG_CATEGORY(name, text) const QLoggingCategory &name();
TAVO_LOG_CATEGORIES(TAVO_DECLARE_LOG_CATEGORY)
#undef TAVO_DECLARE_LOG_CATEGORY

#include <QDebug>
#include <QString>

namespace Util {

// The text that a log line of the arguments shows (QDebug's spacing and quoting), for a line that
// is built before it is known whether it is logged.
template<typename... Args>
QString debugText(const Args &...args)
{
    QString text;
    {
        QDebug stream(&text);
        (stream << ... << args);
    }
    if (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

} // namespace Util
