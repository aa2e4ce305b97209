#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

#include <memory>

namespace Data::System {

class UsbEventSource;

// Whether the USB stick for parameter sets is plugged in: the device link exists at start, then
// "add" and "remove" events of the block device that carries exactly that link.
class UsbStorage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)

public:
    // The device link path, in Latin-1; events from udev.
    explicit UsbStorage(const QByteArray &deviceLink, QObject *parent = nullptr);
    UsbStorage(const QByteArray &deviceLink, std::unique_ptr<UsbEventSource> events, QObject *parent = nullptr);
    ~UsbStorage() override;

    bool available() const { return m_available; }

signals:
    void availableChanged(bool available);

private slots:
    void onDeviceEvent(const QByteArray &action, const QList<QByteArray> &deviceLinks);

private:
    void setAvailable(bool available);

    const QByteArray m_deviceLink;
    std::unique_ptr<UsbEventSource> m_events;
    bool m_available;
};

} // namespace Data::System
