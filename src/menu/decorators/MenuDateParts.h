#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace Data::Tree {

// The date of a Date menu decorator as text and as parts that the menu's editor sets one at a
// time. Self is the decorator: its content and setContent, its noValueText. A part written to a
// data point without content, or one that makes no valid date, writes nothing.
template<typename Self>
class MenuDateParts
{
public:
    QString textValue() const
    {
        const auto date = self().content();
        return date ? QLocale().toString(*date, QLocale::ShortFormat) : self().noValueText();
    }
    int day() const { return part(&QDate::day); }
    int month() const { return part(&QDate::month); }
    int year() const { return part(&QDate::year); }
    void setDay(int day)
    {
        write([day](const QDate &date) { return QDate(date.year(), date.month(), day); });
    }
    void setMonth(int month)
    {
        write([month](const QDate &date) { return QDate(date.year(), month, date.day()); });
    }
    void setYear(int year)
    {
        write([year](const QDate &date) { return QDate(year, date.month(), date.day()); });
    }

private:
    const Self &self() const { return static_cast<const Self &>(*this); }
    int part(int (QDate::*get)() const) const
    {
        const auto date = self().content();
        return date ? ((*date).*get)() : 0;
    }
    template<typename Replace>
    void write(Replace replace)
    {
        auto &decorator = static_cast<Self &>(*this);
        const auto date = decorator.content();
        if (!date)
            return;
        const QDate changed = replace(*date);
        if (changed.isValid())
            decorator.setContent(changed);
    }
};

} // namespace Data::Tree
