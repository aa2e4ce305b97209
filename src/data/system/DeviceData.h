#pragma once

#include "data/system/DeviceDataItem.h"

#include <QDebug>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace Data::System {

// The content of the device-data file: a marker, a format version, two texts about its making
// and the entries in file order.
class DeviceData
{
public:
    static constexpr int Magic = 1377581417; // 0x521C3969
    static constexpr int FormatVersion = 1;

    DeviceData() = default;

    // Takes what has the expected JSON type; every other field keeps its initial value and is
    // reported at debug level. Array elements that are no objects are skipped.
    static DeviceData fromJson(const QJsonObject &object);

    int magic() const { return m_magic; }
    int formatVersion() const { return m_formatVersion; }
    QString createdTime() const { return m_createdTime; }
    QString vimbrelVersion() const { return m_vimbrelVersion; }
    const std::vector<DeviceDataItem> &items() const { return m_items; }
    int itemCount() const { return static_cast<int>(m_items.size()); }
    // 0-based; no value out of range.
    std::optional<DeviceDataItem> item(int index) const;

    // The right marker and format version, and at least one entry.
    bool isValid() const;

private:
    int m_magic = 0;
    int m_formatVersion = 0;
    QString m_createdTime;
    QString m_vimbrelVersion;
    std::vector<DeviceDataItem> m_items;
};

// DeviceData(magic: 1377581417, format version: 1, created time: "...", vimbrel version: "...",
// item count: 2, isValid: true)
QDebug operator<<(QDebug debug, const DeviceData &deviceData);

} // namespace Data::System
