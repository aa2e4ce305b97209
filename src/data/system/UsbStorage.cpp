#include "data/system/UsbStorage.h"

#include <QFileInfo>
#include <QString>

namespace Data::System {

UsbStorage::UsbStorage(const QByteArray &deviceLink, QObject *parent)
    : QObject(parent)
    , m_deviceLink(deviceLink)
    , m_available(QFileInfo::exists(QString::fromLatin1(deviceLink)))
{
}

UsbStorage::~UsbStorage() = default;

void UsbStorage::setAvailable(bool available)
{
    if (available == m_available)
        return;
    m_available = available;
    emit availableChanged(available);
}

} // namespace Data::System
