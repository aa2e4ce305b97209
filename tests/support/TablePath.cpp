/*
 * Turns the text notation of paths and parameter classes into tree keys by looking the names up in
 * Qt's enum metadata.
 */
#include "support/TablePath.h"

#include <QMetaEnum>
#include <QRegularExpression>

namespace TestSupport {

using namespace Data::Tree;

PurePath tablePath(const QString &text, int instance, int fastest)
{
    // Matches a name with an optional one-character sub-index, so at most one of the two sub-index
    // groups is filled and joining them yields it.
    static const QRegularExpression item(QStringLiteral("^([A-Za-z0-9]+)(?:\\[(\\w)\\]|@(\\w))?$"));
    PurePath path { PathItem::Root, NodeKey(NodeClass::Server, 0) };
    int letters = 0;
    for (const QString &token : text.split(QLatin1Char('/'))) {
        const auto match = item.match(token);
        bool known = false;
        const int nodeClass
            = QMetaEnum::fromType<NodeClass::Id>().keyToValue(match.captured(1).toLatin1().constData(), &known);
        if (!match.hasMatch() || !known)
            qFatal("bad path item %s", qPrintable(token));
        const QString subIndex = match.captured(2) + match.captured(3);
        int subIdx = 0;
        // With instance 7 and fastest 3, the first letter becomes 1 and the second 2. Which letter
        // is written does not matter, only its position; digits do not count.
        if (!subIndex.isEmpty() && subIndex.at(0).isLetter())
            subIdx = letters++ == 0 ? instance % fastest : instance / fastest;
        else
            subIdx = subIndex.toInt();
        path.append(NodeKey(NodeClass::Id(nodeClass), subIdx));
    }
    return path;
}

ParamClass::Id tableParamClass(const QString &name)
{
    bool known = false;
    const int id = QMetaEnum::fromType<ParamClass::Id>().keyToValue(name.toLatin1().constData(), &known);
    if (!known)
        qFatal("no parameter class %s", qPrintable(name));
    return ParamClass::Id(id);
}

} // namespace TestSupport
