/*
 * Pins down the value types that address nodes and data points: a key of class and sub-index, a
 * path item that holds a special item, a key or a parameter class, and a path made of such items.
 * Keys are compared by class first and then by sub-index, items by alternative and value, paths
 * item by item in order. The text forms are compared literally, so a change in printing shows up
 * here. No database or tree is involved.
 */
#include "data/tree/node/NodeKey.h"
#include "data/tree/node/PathItem.h"
#include "data/tree/node/PurePath.h"

#include <QTest>

#include <variant>

using namespace Data::Tree;

namespace {

// The temporary QDebug writes its buffer to text when it is destroyed at the end of the statement,
// so text is complete on the next line. QDebug adds a space after a value, which trimmed()
// removes.
template<typename T>
QString printed(const T &value)
{
    QString text;
    QDebug(&text) << value;
    return text.trimmed();
}

} // namespace

class TestKeysAndPaths : public QObject
{
    Q_OBJECT

private slots:
    void nodeKeyOrdering_data();
    void nodeKeyOrdering();
    void nodeKeyEquality();
    void nodeKeyPrinter();
    void pathItemAlternatives();
    void pathItemText();
    void defaultPath();
    void pathEquality();
    void appendChangesThePath();
    void pathPrinter();
};

void TestKeysAndPaths::nodeKeyOrdering_data()
{
    // (class, sub-index) of the smaller and of the larger key
    QTest::addColumn<int>("smallerClass");
    // Sub-indices are signed, and classes are passed as plain numbers so that a row can use an id
    // without an enumerator.
    QTest::addColumn<int>("smallerSubidx");
    QTest::addColumn<int>("largerClass");
    QTest::addColumn<int>("largerSubidx");

    // Compared as text, "10" would come before "2".
    QTest::newRow("sub-indices as numbers") << int(NodeClass::EcFan) << 2 << int(NodeClass::EcFan) << 10;
    QTest::newRow("negative before zero") << int(NodeClass::EcFan) << -1 << int(NodeClass::EcFan) << 0;
    // The class decides before the sub-index: Server with 100 is still smaller than System with 0.
    QTest::newRow("class first") << int(NodeClass::Server) << 100 << int(NodeClass::System) << 0;
    // 300 has no enumerator but takes part in the order by its number, and its sub-index of -5
    // does not pull it down.
    QTest::newRow("id without key") << int(NodeClass::SwitchExtDeviceSignal) << 0 << 300 << -5;
}

void TestKeysAndPaths::nodeKeyOrdering()
{
    QFETCH(int, smallerClass);
    QFETCH(int, smallerSubidx);
    QFETCH(int, largerClass);
    QFETCH(int, largerSubidx);
    const NodeKey smaller(static_cast<NodeClass::Id>(smallerClass), smallerSubidx);
    const NodeKey larger(static_cast<NodeClass::Id>(largerClass), largerSubidx);
    // Each of the six operators is checked with a result of true and of false, so one that ignores
    // the order of its operands fails.
    QVERIFY(smaller < larger);
    QVERIFY(!(larger < smaller));
    QVERIFY(larger > smaller);
    QVERIFY(!(smaller > larger));
    QVERIFY(smaller <= larger);
    QVERIFY(!(larger <= smaller));
    QVERIFY(larger >= smaller);
    QVERIFY(!(smaller >= larger));
    QVERIFY(smaller != larger);
    QVERIFY(!(smaller == larger));
}

void TestKeysAndPaths::nodeKeyEquality()
{
    const NodeKey key(NodeClass::Coil, 3);
    const NodeKey copy = key;
    QVERIFY(key == copy);
    // For equal keys, <= and >= hold while < and > do not; an operator < that returned true here
    // would break ordered containers such as std::map.
    QVERIFY(key <= copy && key >= copy && !(key < copy) && !(key > copy) && !(key != copy));
    QCOMPARE(copy.nodeClassId(), NodeClass::Coil);
    QCOMPARE(copy.nodeSubidx(), 3);
}

void TestKeysAndPaths::nodeKeyPrinter()
{
    QCOMPARE(printed(NodeKey(NodeClass::EcFan, 2)),
        QStringLiteral("NodeKey(nodeClassId: Data::Tree::NodeClass::EcFan, nodeSubidx: 2)"));
    // An id without an enumerator is printed as its number instead of being dropped, so a log line
    // still identifies the key.
    QCOMPARE(printed(NodeKey(static_cast<NodeClass::Id>(300), -1)),
        QStringLiteral("NodeKey(nodeClassId: Data::Tree::NodeClass::Id(300), nodeSubidx: -1)"));
}

void TestKeysAndPaths::pathItemAlternatives()
{
    const PathItem special(PathItem::Parent);
    const PathItem key(NodeKey(NodeClass::Fans, 0));
    const PathItem paramClass(ParamClass::FanCount);

    QVERIFY(special.isSpecialItem() && !special.isNodeKey() && !special.isParamClassId());
    QVERIFY(key.isNodeKey() && !key.isSpecialItem() && !key.isParamClassId());
    QVERIFY(paramClass.isParamClassId() && !paramClass.isNodeKey());
    QCOMPARE(special.specialItem(), PathItem::Parent);
    QVERIFY(key.nodeKey() == NodeKey(NodeClass::Fans, 0));
    QCOMPARE(paramClass.paramClassId(), ParamClass::FanCount);
    // The key is the second alternative of the variant; reordering the alternatives would break
    // code that uses the index.
    QCOMPARE(key.variant().index(), std::size_t(1));

    // Reading the wrong alternative throws rather than giving a default, so callers have to ask
    // with the is... methods first.
    QVERIFY_EXCEPTION_THROWN(paramClass.nodeKey(), std::bad_variant_access);
    QVERIFY_EXCEPTION_THROWN(key.specialItem(), std::bad_variant_access);
    QVERIFY_EXCEPTION_THROWN(special.paramClassId(), std::bad_variant_access);

    // Equal only with the same alternative and value: Root (0) is no parameter class 0.
    QVERIFY(PathItem(PathItem::Root) == PathItem(PathItem::Root));
    QVERIFY(PathItem(PathItem::Root) != PathItem(static_cast<ParamClass::Id>(0)));
    QVERIFY(key != PathItem(NodeKey(NodeClass::Fans, 1)));
}

void TestKeysAndPaths::pathItemText()
{
    // Path items have no default value, so the cases are a plain table.
    const std::vector<std::pair<PathItem, QString>> cases {
        { PathItem::Root, QStringLiteral("Root@0/") },
        { PathItem::Current, QStringLiteral("Undefined") },
        { PathItem::Parent, QStringLiteral("Undefined") },
        { NodeKey(NodeClass::EcFan, 12), QStringLiteral("EcFan@12/") },
        { NodeKey(static_cast<NodeClass::Id>(2), 1), QStringLiteral("@1/") },
        { ParamClass::FanCount, QStringLiteral("FanCount") },
        { static_cast<ParamClass::Id>(100), QString() },
    };
    // A key ends in a slash and a parameter class does not, as it closes a path. Without a class
    // name, the key keeps its "@1/" and the parameter class gives an empty text.
    for (const auto &[item, text] : cases)
        QCOMPARE(item.toString(), text);
}

void TestKeysAndPaths::defaultPath()
{
    const PurePath path;
    const auto first = path.begin();
    // A default path is not empty: it holds the one item Current and so means the node where a
    // walk starts.
    QVERIFY(first != path.end());
    QVERIFY(*first == PathItem(PathItem::Current));
    QCOMPARE(std::distance(path.begin(), path.end()), std::ptrdiff_t(1));
    QVERIFY(PurePath() == PurePath());
}

void TestKeysAndPaths::pathEquality()
{
    const PurePath ab { PathItem::Root, NodeKey(NodeClass::Server, 0) };
    const PurePath ba { NodeKey(NodeClass::Server, 0), PathItem::Root };
    PurePath longer = ab;
    // ab is a prefix of longer. Both directions are checked, since a comparison over the length of
    // the left side alone would call one of them equal.
    longer.append(NodeKey(NodeClass::System, 0));

    QVERIFY(ab == PurePath({ PathItem::Root, NodeKey(NodeClass::Server, 0) }));
    QVERIFY(ab != ba);
    QVERIFY(ab != longer);
    QVERIFY(longer != ab);
    // A path from an empty list has no items, whereas the default path has one.
    QVERIFY(PurePath() != PurePath({}));
}

void TestKeysAndPaths::appendChangesThePath()
{
    static const PurePath coils { PathItem::Root, NodeKey(NodeClass::Server, 0), NodeKey(NodeClass::System, 0),
        NodeKey(NodeClass::Coils, 0) };
    // Works on a copy; the shared coils path must keep its four items however often it is
    // extended.
    PurePath coil = coils;
    PurePath &same = coil.append(NodeKey(NodeClass::Coil, 3));
    // append returns the path itself and not a copy, which is what lets calls be chained.
    QCOMPARE(&same, &coil);
    coil.append(ParamClass::FanCount).append(NodeKey(NodeClass::EcFan, 1));

    QCOMPARE(std::distance(coils.begin(), coils.end()), std::ptrdiff_t(4));
    // Four items copied, one appended alone and two in a chain make seven. A key is accepted after
    // a parameter class: append does not check whether the path makes sense.
    QCOMPARE(std::distance(coil.cbegin(), coil.cend()), std::ptrdiff_t(7));
    QVERIFY(*(coil.begin() + 4) == PathItem(NodeKey(NodeClass::Coil, 3)));
    QVERIFY(*(coil.begin() + 5) == PathItem(ParamClass::FanCount));
}

void TestKeysAndPaths::pathPrinter()
{
    QCOMPARE(printed(PurePath { PathItem::Root, NodeKey(NodeClass::Server, 0), NodeKey(NodeClass::System, 0) }),
        QStringLiteral("Root@0/Server@0/System@0/"));
    QCOMPARE(printed(PurePath { PathItem::Root, NodeKey(NodeClass::Server, 0), ParamClass::TavoSerialNumber }),
        QStringLiteral("Root@0/Server@0/TavoSerialNumber"));

    // The stream's own settings come back after the path.
    QString text;
    // The path is printed without spaces or quotes. The text after it must be quoted and followed
    // by a space again, which shows that the caller's stream settings were restored.
    QDebug(&text) << PurePath { PathItem::Parent } << QStringLiteral("next");
    QCOMPARE(text, QStringLiteral("Undefined \"next\" "));
}

// The .moc include below brings in the meta-object code for the Q_OBJECT class defined in this
// .cpp file.
QTEST_GUILESS_MAIN(TestKeysAndPaths)
#include "tst_keysandpaths.moc"
