/*
 * Defines the accessors the header declares, one per listed category.
 */
#include "util/Logging.h"

#define TAVO_DEFINE_LOG_CATEGORY(name, text, level) Q_LOGGING_CATEGORY(name, text, level)
TAVO_LOG_CATEGORIES(TAVO_DEFINE_LOG_CATEGORY)
#undef TAVO_DEFINE_LOG_CATEGORY
