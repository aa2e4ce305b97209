#pragma once

#include "util/LogCategoryList.h"

#include <QLoggingCategory>

// One accessor per category: a function-local static created on first use, safe from any thread.
#define TAVO_DECLARE_LOG_CATEGORY(name, text, level) const QLoggingCategory &name();
TAVO_LOG_CATEGORIES(TAVO_DECLARE_LOG_CATEGORY)
#undef TAVO_DECLARE_LOG_CATEGORY
