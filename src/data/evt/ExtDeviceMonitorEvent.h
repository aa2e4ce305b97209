#pragma once

#include "data/evt/Event.h"

#include "data/evt/menutexts/TextsEnumType.h"

namespace Data::Evt {

// A signal of a watched external device; the device type picks the text shown.
class ExtDeviceMonitorEvent : public Event
{
    Q_OBJECT

public:
    ExtDeviceMonitorEvent(int entryId, EventClass *eventClass, const QDateTime &start, const QDateTime &stop,
        int deviceIndex, int deviceType);

    int deviceIndex() const { return m_deviceIndex; }
    int deviceType() const { return m_deviceType; }

    QString message() const override;

private:
    int m_deviceIndex;
    int m_deviceType;
    Menu::Texts::TextsEnumType m_texts;
};

} // namespace Data::Evt
