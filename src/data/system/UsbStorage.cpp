/*
 * Tracks whether one device link is present: the file system gives the first answer, events give
 * the later ones, and setAvailable reports real changes only.
 */
#include "data/system/UsbStorage.h"

#include "data/system/UdevEventSource.h"
#include "util/Logging.h"

#include <QFileInfo>
#include <QString>

namespace Data::System {

UsbStorage::UsbStorage(const QByteArray &deviceLink, QObject *parent)
    : UsbStorage(deviceLink, std::make_unique<UdevEventSource>(), parent)
{
}

// The event source exists before the link is looked up. A stick plugged in between the two is
// found by the lookup, and its queued "add" then changes nothing.
UsbStorage::UsbStorage(const QByteArray &deviceLink, std::unique_ptr<UsbEventSource> events, QObject *parent)
    : QObject(parent)
    , m_deviceLink(deviceLink)
    , m_events(std::move(events))
    , m_available(QFileInfo::exists(QString::fromLatin1(deviceLink)))
{
    connect(m_events.get(), &UsbEventSource::deviceEvent, this, &UsbStorage::onDeviceEvent);
}

UsbStorage::~UsbStorage() = default;

void UsbStorage::onDeviceEvent(const QByteArray &action, const QList<QByteArray> &deviceLinks)
{
    // Exactly the link: the stick's partitions carry longer ones.
    if (!deviceLinks.contains(m_deviceLink))
        return;
    // Other actions, such as "change", leave the state as it is.
    if (action == "add")
        setAvailable(true);
    else if (action == "remove")
        setAvailable(false);
}

void UsbStorage::setAvailable(bool available)
{
    if (available == m_available)
        return;
    qCInfo(logCategoryDataSystem) << "udev: device" << QString::fromLatin1(m_deviceLink)
                                  << (available ? "added" : "removed");
    // Stored before the signal, so a listener that calls available() gets the new value.
    m_available = available;
    emit availableChanged(available);
}

} // namespace Data::System
