#include "menu/texts/ListText.h"

#include <QFont>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <vector>

namespace Menu::Texts {

namespace {

const QString headSeparator = QStringLiteral(": ");
const QString nameSeparator = QStringLiteral(", ");
const QChar lineBreak('\n');
const QString ellipsis(QChar(0x2026));

struct Line
{
    int start;
    int end;
    qreal width;
};

// The lines of the text as a Text with Text.WordWrap lays it out in that width, which breaks a
// line at each "\n" as well.
std::vector<Line> linesOf(const QString &text, const QFont &font, qreal width)
{
    QTextLayout layout(QString(text).replace(lineBreak, QChar::LineSeparator), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    std::vector<Line> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.push_back({ line.textStart(), line.textStart() + line.textLength(), line.naturalTextWidth() });
    }
    layout.endLayout();
    return lines;
}

// The end of the text, from that position on, stands on the line where it starts.
bool endsOnOneLine(const QString &text, int from, const QFont &font, qreal width)
{
    const auto lines = linesOf(text, font, width);
    return !lines.empty() && lines.back().start <= from;
}

bool fits(const QString &text, const QFont &font, qreal width, int maxLines)
{
    const auto lines = linesOf(text, font, width);
    // A word longer than the line stands out of it.
    return int(lines.size()) <= maxLines
        && std::all_of(lines.cbegin(), lines.cend(), [width](const Line &line) { return line.width <= width; });
}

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

QString ListText::laidOut(const QString &head, const QStringList &names, const QFont &font, qreal width) const
{
    QString text = head;
    for (int i = 0; i < names.size(); ++i) {
        const QString &separator = i == 0 ? headSeparator : nameSeparator;
        // The mark that follows a name stays on its line.
        const QString name = i + 1 < names.size() ? names[i] + nameSeparator.trimmed() : names[i];
        const QString onThisLine = text + separator + name;
        text = endsOnOneLine(onThisLine, onThisLine.size() - name.size(), font, width)
            ? text + separator
            : text + separator.trimmed() + lineBreak;
        text += names[i];
    }
    return text;
}

QString ListText::fitted(const QString &head, const QStringList &names, const QFont &font, qreal width,
    int maxLines) const
{
    const QString whole = laidOut(head, names, font, width);
    // A head alone is the text's own to elide.
    if (names.isEmpty() || fits(whole, font, width, maxLines))
        return whole;
    for (int kept = names.size() - 1; kept > 0; --kept) {
        const QString cut = laidOut(head, names.mid(0, kept) << ellipsis, font, width);
        if (fits(cut, font, width, maxLines))
            return cut;
    }
    return laidOut(head, { ellipsis }, font, width);
}

} // namespace Menu::Texts
