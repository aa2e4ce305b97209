#pragma once

#include <libudev.h>

namespace Util {

// Owns one reference to a libudev object and drops it on destruction; a null handle is allowed.
template<typename Handle, Handle *(*unref)(Handle *)>
class UdevHandle
{
public:
    explicit UdevHandle(Handle *handle)
        : m_handle(handle)
    {
    }
    virtual ~UdevHandle()
    {
        if (m_handle)
            unref(m_handle);
    }
    UdevHandle(const UdevHandle &) = delete;
    UdevHandle &operator=(const UdevHandle &) = delete;

    Handle *handle() const { return m_handle; }

private:
    Handle *m_handle;
};

class Udev : public UdevHandle<udev, udev_unref>
{
public:
    using UdevHandle::UdevHandle;
};

class UdevDevice : public UdevHandle<udev_device, udev_device_unref>
{
public:
    using UdevHandle::UdevHandle;
};

class UdevMonitor : public UdevHandle<udev_monitor, udev_monitor_unref>
{
public:
    using UdevHandle::UdevHandle;
};

} // namespace Util
