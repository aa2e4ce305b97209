#pragma once

#include <QObject>

#include <memory>

namespace Data {
class DataStore;
}

namespace Data::System {
class SystemInfo;
}

namespace Data::Tree {
class StringProcessData;
}

namespace Net::Canbus::Canopen {

class ObjectDirectory;

// Puts the unit's identity into the master's own object dictionary: the device serial number
// (0x3001), the module serial number (0x3002) and the software version (0x100A) once, the
// I/O controller's software version (0x3003) on every change. A missing object or source is
// logged and leaves the entry as the description file has it.
class DeviceInfo : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 SerialNumberIndex = 0x3001;
    static constexpr quint16 PhytecSerialNumberIndex = 0x3002;
    static constexpr quint16 IocSoftwareVersionIndex = 0x3003;
    static constexpr quint16 SoftwareVersionIndex = 0x100A;

    // None of the three is owned; each must outlive this object.
    DeviceInfo(Data::DataStore *dataStore, Data::System::SystemInfo *systemInfo, ObjectDirectory *objectDirectory);
    ~DeviceInfo() override;

    void setSerialNumber();
    void setPhytecSerialNumber();
    void setSoftwareVersion();
    // From the data point's current content; "0.0.0" while it has none.
    void setIocSoftwareVersion();

private:
    bool hasObject(quint16 index) const;

    Data::System::SystemInfo *m_systemInfo;
    ObjectDirectory *m_objectDirectory;
    std::shared_ptr<Data::Tree::StringProcessData> m_iocSoftwareVersion;
};

} // namespace Net::Canbus::Canopen
