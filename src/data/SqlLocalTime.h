#pragma once

class QDateTime;
class QVariant;

namespace Data {

// A time bound for SQLite's julianday(…, 'utc'): local time as text without an offset, since the
// 'utc' modifier converts from local time itself and would apply an offset or "Z" a second time.
// An invalid time binds NULL.
QVariant localTimeParameter(const QDateTime &time);

} // namespace Data
