#pragma once

#include "data/system/UsbEventSource.h"

#include <memory>

namespace Util {
class Udev;
class UdevMonitor;
} // namespace Util

namespace Data::System {

// The kernel's block-device events through a udev monitor, read as they arrive.
class UdevEventSource : public UsbEventSource
{
    Q_OBJECT

public:
    UdevEventSource();
    ~UdevEventSource() override;

    // False when udev could not be reached: no events will come.
    bool isWatching() const { return m_watching; }

private slots:
    void onNotifierActivated();

private:
    std::unique_ptr<Util::Udev> m_udev;
    std::unique_ptr<Util::UdevMonitor> m_monitor;
    bool m_watching = false;
};

} // namespace Data::System
