/*
 * Turns the device-data JSON into a DeviceData object and judges whether the result is usable.
 * Parsing never fails as a whole: each field is checked for its type on its own, and a missing one
 * counts as a wrong type. Whether the content can be used is decided afterwards by isValid.
 */
#include "data/system/DeviceData.h"

#include "util/Logging.h"

#include <QJsonArray>
#include <QJsonValue>

namespace Data::System {

namespace {

// An entry with a bad or missing key or value is still returned, with that text left at its
// default, so it keeps its place in the list.
DeviceDataItem itemFromJson(const QJsonObject &object)
{
    DeviceDataItem item;
    const QJsonValue key = object.value(QLatin1String("key"));
    if (key.isString())
        item.key = key.toString();
    else
        qCDebug(logCategoryDataSystemDeviceData) << "Invalid item key:" << key;
    const QJsonValue value = object.value(QLatin1String("value"));
    if (value.isString())
        item.value = value.toString();
    else
        qCDebug(logCategoryDataSystemDeviceData) << "Invalid item value:" << value;
    return item;
}

} // namespace

DeviceData DeviceData::fromJson(const QJsonObject &object)
{
    DeviceData data;

    // A number that is no integer reads as 0.
    const QJsonValue formatVersion = object.value(QLatin1String("formatVersion"));
    if (formatVersion.isDouble())
        data.m_formatVersion = formatVersion.toInt();
    else
        qCDebug(logCategoryDataSystemDeviceData) << "Invalid format version:" << formatVersion;

    // The marker fits a 32-bit int, so toInt() returns it exactly. A missing or wrongly typed
    // marker leaves 0, which isValid rejects.
    const QJsonValue magic = object.value(QLatin1String("magic"));
    if (magic.isDouble())
        data.m_magic = magic.toInt();
    else
        qCDebug(logCategoryDataSystemDeviceData) << "Invalid magic:" << magic;

    const QJsonValue createdTime = object.value(QLatin1String("createdTime"));
    if (createdTime.isString())
        data.m_createdTime = createdTime.toString();
    else
        qCDebug(logCategoryDataSystemDeviceData) << "Invalid created time:" << createdTime;

    const QJsonValue vimbrelVersion = object.value(QLatin1String("vimbrelVersion"));
    if (vimbrelVersion.isString())
        data.m_vimbrelVersion = vimbrelVersion.toString();
    else
        qCDebug(logCategoryDataSystemDeviceData) << "Invalid vimbrel version:" << vimbrelVersion;

    const QJsonValue items = object.value(QLatin1String("items"));
    if (items.isArray()) {
        const QJsonArray array = items.toArray();
        // An upper bound, as elements that are no objects are skipped. They leave no gap: an
        // object, a number and an object give two entries, at indexes 0 and 1.
        data.m_items.reserve(static_cast<std::size_t>(array.size()));
        for (const QJsonValue &element : array) {
            if (element.isObject())
                data.m_items.push_back(itemFromJson(element.toObject()));
            else
                qCDebug(logCategoryDataSystemDeviceData) << "Invalid array item:" << element;
        }
    } else {
        qCDebug(logCategoryDataSystemDeviceData) << "Invalid items array:" << items;
    }
    return data;
}

std::optional<DeviceDataItem> DeviceData::item(int index) const
{
    // The range is checked before the cast, which would turn a negative index into a huge one.
    // With two entries, 0 and 1 are valid and 2 gives no value.
    if (index < 0 || index >= itemCount())
        return std::nullopt;
    return m_items[static_cast<std::size_t>(index)];
}

bool DeviceData::isValid() const
{
    // A default-constructed object fails here, since its marker and version are 0 and it has no
    // entries.
    return m_magic == Magic && m_formatVersion == FormatVersion && !m_items.empty();
}

QDebug operator<<(QDebug debug, const DeviceData &deviceData)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "DeviceData(magic: " << deviceData.magic() << ", format version: " << deviceData.formatVersion()
                    << ", created time: " << deviceData.createdTime()
                    << ", vimbrel version: " << deviceData.vimbrelVersion()
                    << ", item count: " << deviceData.itemCount()
                    << ", isValid: " << (deviceData.isValid() ? "true" : "false") << ')';
    return debug;
}

} // namespace Data::System
