/*
 * Turns a time of any zone into local text: 12:00 UTC binds as 14:00:00.000 at UTC+2.
 */
#include "data/SqlLocalTime.h"

#include <QDateTime>
#include <QVariant>

namespace Data {

QVariant localTimeParameter(const QDateTime &time)
{
    if (!time.isValid())
        return QVariant(QVariant::String);
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

} // namespace Data
