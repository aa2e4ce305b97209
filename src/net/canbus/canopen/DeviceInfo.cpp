/*
 * Copies identity data from the system information and one data point into the object dictionary.
 * The constructor runs the four setters once, then ties the last one to the data point, so only
 * that entry follows later changes. The setters share one pattern: ask hasObject() first, fetch
 * the source, then write through the dictionary's setters.
 */
#include "net/canbus/canopen/DeviceInfo.h"

#include "data/DataStore.h"
#include "data/system/PhytecSerialNumber.h"
#include "data/system/SerialNumber.h"
#include "data/system/SystemInfo.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/StringProcessData.h"
#include "net/canbus/canopen/ObjectDirectory.h"
#include "util/Logging.h"
#include "util/SemVer.h"

namespace Net::Canbus::Canopen {

// dataStore is dereferenced here and so must not be null; it is not kept, only the data point
// found through it.
DeviceInfo::DeviceInfo(Data::DataStore *dataStore, Data::System::SystemInfo *systemInfo,
    ObjectDirectory *objectDirectory)
    : m_systemInfo(systemInfo)
    , m_objectDirectory(objectDirectory)
    , m_iocSoftwareVersion(Data::Tree::dataPointOf<Data::Tree::StringProcessData>(dataStore->rootNode(),
          Data::Tree::Paths::envDevicesIoc(), Data::Tree::ParamClass::IocSoftwareVersion))
{
    setSerialNumber();
    setPhytecSerialNumber();
    setSoftwareVersion();
    setIocSoftwareVersion();
    // Without this data point nothing is connected, and the entry keeps the "0.0.0" written just
    // above.
    if (m_iocSoftwareVersion) {
        connect(m_iocSoftwareVersion.get(), &Data::Tree::StringProcessData::contentChanged, this,
            &DeviceInfo::setIocSoftwareVersion);
    }
}

DeviceInfo::~DeviceInfo() = default;

// Looks at the index alone, so a sub-index missing under an existing object is not noticed here.
bool DeviceInfo::hasObject(quint16 index) const
{
    if (m_objectDirectory->canOpenDevice()->hasObject(index))
        return true;
    // The index is streamed as a decimal number: 0x3001 appears in the log as 12289.
    qCWarning(logCategoryNetCanbus) << "The following object does not exist:" << index
                                    << "Please update your object directory";
    return false;
}

void DeviceInfo::setSerialNumber()
{
    if (!hasObject(SerialNumberIndex))
        return;
    const Data::System::SerialNumber *serialNumber = m_systemInfo->serialNumber();
    if (!serialNumber) {
        qCWarning(logCategoryNetCanbus) << "Serial number is not available";
        return;
    }
    auto *dictionary = m_objectDirectory->canOpenDevice();
    // The parts go to sub-indexes 1 to 5 in this fixed order. Sub-index 0, which CANopen uses for
    // the highest sub-index, is not written.
    dictionary->setValue<quint16>(SerialNumberIndex, 1, quint16(serialNumber->deviceType()));
    dictionary->setValue<quint16>(SerialNumberIndex, 2, quint16(serialNumber->year()));
    dictionary->setValue<quint16>(SerialNumberIndex, 3, quint16(serialNumber->week()));
    dictionary->setValue<quint16>(SerialNumberIndex, 4, quint16(serialNumber->serial()));
    dictionary->setValue<quint16>(SerialNumberIndex, 5, quint16(serialNumber->hardwareRevision()));
}

void DeviceInfo::setPhytecSerialNumber()
{
    if (!hasObject(PhytecSerialNumberIndex))
        return;
    const Data::System::PhytecSerialNumber *serialNumber = m_systemInfo->phytecSerialNumber();
    if (!serialNumber) {
        qCWarning(logCategoryNetCanbus) << "Phytec serial number is not available";
        return;
    }
    m_objectDirectory->canOpenDevice()->setVisibleString(PhytecSerialNumberIndex, 0, serialNumber->toString());
}

void DeviceInfo::setSoftwareVersion()
{
    if (!hasObject(SoftwareVersionIndex))
        return;
    const Util::SemVer *version = m_systemInfo->softwareVersion();
    if (!version) {
        qCWarning(logCategoryNetCanbus) << "Software version is not available";
        return;
    }
    m_objectDirectory->canOpenDevice()->setVisibleString(SoftwareVersionIndex, 0, version->asString());
}

void DeviceInfo::setIocSoftwareVersion()
{
    if (!hasObject(IocSoftwareVersionIndex))
        return;
    // A missing data point and one without content both end in the fallback. If the content
    // disappears later, "0.0.0" therefore replaces the last known version.
    const auto content = m_iocSoftwareVersion ? m_iocSoftwareVersion->content() : std::nullopt;
    m_objectDirectory->canOpenDevice()->setVisibleString(IocSoftwareVersionIndex, 0,
        content ? *content : QStringLiteral("0.0.0"));
}

} // namespace Net::Canbus::Canopen
