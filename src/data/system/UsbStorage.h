#pragma once

#include <QByteArray>
#include <QObject>

namespace Data::System {

// Whether the USB stick for parameter sets is plugged in. This stand-in looks for the device
// link once, at construction; afterwards only setAvailable() changes the answer.
class UsbStorage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)

public:
    // The device link path, in Latin-1.
    explicit UsbStorage(const QByteArray &deviceLink, QObject *parent = nullptr);
    ~UsbStorage() override;

    bool available() const { return m_available; }
    void setAvailable(bool available);

signals:
    void availableChanged(bool available);

private:
    QByteArray m_deviceLink;
    bool m_available;
};

} // namespace Data::System
