#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QFont;

namespace Menu::Texts {

// A list of names after its head, as a message gives it ("Fan failure: Fan 1, Fan 2"), laid out
// for the box of a text that wraps at word boundaries: a line breaks between two names, never
// inside one, whatever the language breaks inside ("Ventilateur" and "4" on two lines, "ファン"
// and "4"); a list too long for the box ends after the last name that fits, with ", …". A name
// cut inside would read as another: "Fan 1…" for fans 10 to 12 as fan 1. The QML singleton
// "ListText" lays the lists out where they are shown.
class ListText : public QObject
{
    Q_OBJECT

public:
    explicit ListText(QObject *parent = nullptr);
    ~ListText() override;

    // "head: name, name"; the head alone when there are no names.
    static QString joined(const QString &head, const QStringList &names);
    // joined(), with a line break ("\n") in place of the space before each name that would not
    // stand whole at the end of its line in that width and font.
    Q_INVOKABLE QString laidOut(const QString &head, const QStringList &names, const QFont &font, qreal width) const;
    // laidOut() whole when it takes at most maxLines lines, else the head and as many of the first
    // names as fit, then ", …"; the head and "…" when no name fits.
    Q_INVOKABLE QString fitted(const QString &head, const QStringList &names, const QFont &font, qreal width,
        int maxLines) const;
};

} // namespace Menu::Texts
