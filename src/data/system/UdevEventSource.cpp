/*
 * Turns udev's block-device messages into deviceEvent signals. The constructor sets up the monitor
 * and a socket notifier; from then on the event loop calls onNotifierActivated whenever the
 * monitor's socket is readable.
 */
#include "data/system/UdevEventSource.h"

#include "util/Logging.h"
#include "util/UdevHandle.h"

#include <QSocketNotifier>

namespace Data::System {

// The "udev" source delivers events after the udev rules have run, so the device links are already
// known.
UdevEventSource::UdevEventSource()
    : m_udev(std::make_unique<Util::Udev>(udev_new()))
    , m_monitor(std::make_unique<Util::UdevMonitor>(
          m_udev->handle() ? udev_monitor_new_from_netlink(m_udev->handle(), "udev") : nullptr))
{
    udev_monitor *monitor = m_monitor->handle();
    // The filter goes in before receiving is enabled, so that other subsystems' events do not
    // queue up.
    if (!monitor || udev_monitor_filter_add_match_subsystem_devtype(monitor, "block", nullptr) < 0
        || udev_monitor_enable_receiving(monitor) < 0) {
        qCWarning(logCategoryDataSystem)
            << "udev: block devices cannot be watched; USB storage is looked for at start only";
        return;
    }
    auto *notifier = new QSocketNotifier(udev_monitor_get_fd(monitor), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &UdevEventSource::onNotifierActivated);
    m_watching = true;
}

UdevEventSource::~UdevEventSource() = default;

void UdevEventSource::onNotifierActivated()
{
    const Util::UdevDevice device(udev_monitor_receive_device(m_monitor->handle()));
    if (!device.handle())
        return;
    QList<QByteArray> links;
    // The names belong to the device object, so they are copied for the signal.
    udev_list_entry *entry = nullptr;
    udev_list_entry_foreach(entry, udev_device_get_devlinks_list_entry(device.handle())) links
        << QByteArray(udev_list_entry_get_name(entry));
    emit deviceEvent(QByteArray(udev_device_get_action(device.handle())), links);
}

} // namespace Data::System
