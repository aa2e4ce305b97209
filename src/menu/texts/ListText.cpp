#include "menu/texts/ListText.h"

#include <QFont>
#include <QTextLayout>
#include <QTextOption>

namespace Menu::Texts {

namespace {

const QString headSeparator = QStringLiteral(": ");
const QString nameSeparator = QStringLiteral(", ");
const QChar ellipsis(0x2026);

} // namespace

ListText::ListText(QObject *parent)
    : QObject(parent)
{
}

ListText::~ListText() = default;

QString ListText::joined(const QString &head, const QStringList &names)
{
    return names.isEmpty() ? head : head + headSeparator + names.join(nameSeparator);
}

QString ListText::fitted(const QString &head, const QStringList &names, const QFont &font, qreal width,
    int maxLines) const
{
    const QString whole = joined(head, names);
    // A head alone is the text's own to elide.
    if (names.isEmpty() || fits(whole, font, width, maxLines))
        return whole;
    for (int kept = names.size() - 1; kept > 0; --kept) {
        const QString cut = joined(head, names.mid(0, kept)) + nameSeparator + ellipsis;
        if (fits(cut, font, width, maxLines))
            return cut;
    }
    return head + headSeparator + ellipsis;
}

bool ListText::fits(const QString &text, const QFont &font, qreal width, int maxLines)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    bool fit = true;
    for (QTextLine line = layout.createLine(); fit && line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // A word longer than the line stands out of it.
        fit = ++lines <= maxLines && line.naturalTextWidth() <= width;
    }
    layout.endLayout();
    return fit;
}

} // namespace Menu::Texts
