#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

namespace Data::System {

// Block-device events for the USB storage watcher: the action and the device links of one device.
// Tests feed it by hand; the unit's source is UdevEventSource.
class UsbEventSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void deviceEvent(const QByteArray &action, const QList<QByteArray> &deviceLinks);
};

} // namespace Data::System
