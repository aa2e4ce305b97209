#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QFont;

namespace Menu::Texts {

// A list of names after its head, as a message gives it ("Fan failure: Fan 1, Fan 2"), and the
// same fitted to the box of a text that wraps at word boundaries: a list too long for the box ends
// after the last name that fits, with ", …". A name is never cut inside: "Fan 1…" for fans 10 to
// 12 would read as fan 1. The QML singleton "ListText" fits the lists where they are shown.
class ListText : public QObject
{
    Q_OBJECT

public:
    explicit ListText(QObject *parent = nullptr);
    ~ListText() override;

    // "head: name, name"; the head alone when there are no names.
    static QString joined(const QString &head, const QStringList &names);
    // joined() whole when it lays out in at most maxLines lines of that width in that font, else
    // the head and as many of the first names as fit, then ", …"; the head and "…" when no name
    // fits. Laid out as a Text with Text.WordWrap lays it out.
    Q_INVOKABLE QString fitted(const QString &head, const QStringList &names, const QFont &font, qreal width,
        int maxLines) const;

private:
    static bool fits(const QString &text, const QFont &font, qreal width, int maxLines);
};

} // namespace Menu::Texts
