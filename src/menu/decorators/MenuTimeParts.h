#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

namespace Data::Tree {

// The time of a Time menu decorator as text and as the hour and minute that the menu's editor
// sets one at a time (milliseconds dropped). Self is the decorator: its content and setContent,
// its noValueText. A part written to a data point without content, or one that makes no valid
// time, writes nothing.
template<typename Self>
class MenuTimeParts
{
public:
    QString textValue() const
    {
        const auto time = self().content();
        return time ? QLocale().toString(*time, QLocale::ShortFormat) : self().noValueText();
    }
    int hour() const { return part(&QTime::hour); }
    int minute() const { return part(&QTime::minute); }
    void setHour(int hour)
    {
        write([hour](const QTime &time) { return QTime(hour, time.minute(), time.second(), 0); });
    }
    void setMinute(int minute)
    {
        write([minute](const QTime &time) { return QTime(time.hour(), minute, time.second(), 0); });
    }

private:
    const Self &self() const { return static_cast<const Self &>(*this); }
    int part(int (QTime::*get)() const) const
    {
        const auto time = self().content();
        return time ? ((*time).*get)() : 0;
    }
    template<typename Replace>
    void write(Replace replace)
    {
        auto &decorator = static_cast<Self &>(*this);
        const auto time = decorator.content();
        if (!time)
            return;
        const QTime changed = replace(*time);
        if (changed.isValid())
            decorator.setContent(changed);
    }
};

} // namespace Data::Tree
