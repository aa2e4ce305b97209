/*
 * Tests the node tree against a real SQLite file: loading stored rows, walking paths, creating
 * nodes on demand, counting references and living on after the tree is gone. Most tests write rows
 * through the fixture, open a connection and let Node::createRoot build the tree; the fixture's
 * own queries then show what reached the file. findNode looks up without side effects, while
 * getNode and getChild store what is missing, so row counts tell the two apart. Log messages are
 * part of the checked behaviour. The rows have to be in place before the tree is loaded.
 */
#include "data/SqliteConnection.h"
#include "data/tree/dao/NodeDao.h"
#include "data/tree/link/NodeDataPointContentIs.h"
#include "data/tree/node/IsNodeClass.h"
#include "data/tree/node/Node.h"
#include "data/tree/node/TreeProcessor.h"
#include "data/tree/point/DataPoint.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/process/NodeProcessData.h"
#include "support/DataTreeFixture.h"
#include "support/LogCapture.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

using namespace Data::Tree;
using TestSupport::DataTreeFixture;
using TestSupport::LogCapture;

// Lets the walk test carry a PurePath in its data table. The macro has to stand outside any
// namespace and before the first use of the type in a column.
Q_DECLARE_METATYPE(Data::Tree::PurePath)

namespace {

const QString treeCategory = QStringLiteral("tavo.data.tree");

// Below the root (1): Server@0 (2) / System@0 (3); Coils@0 (4) with Coil@2 (5), Coil@0 (6),
// Coil@1 (7), inserted in that order; TempSensor@0 (8) below Coil@0 and a nested Coil@0 (9)
// below Coil@1.
const QString treeRows
    = QStringLiteral("INSERT INTO node_objects VALUES (2, 9, 0, 1), (3, 14, 0, 2), (4, 37, 0, 1), (5, 38, 2, 4),"
                     " (6, 38, 0, 4), (7, 38, 1, 4), (8, 28, 0, 6), (9, 38, 0, 7);\n");

// An absolute path: it starts with Root, so it leads to the same node from any start in the tree.
const PurePath systemPath { PathItem::Root, NodeKey(NodeClass::Server, 0), NodeKey(NodeClass::System, 0) };

// Keeps the order of the walk, so that tests can compare the order as well as the set of nodes.
std::vector<int> entryIds(Node::SubtreeRange range)
{
    std::vector<int> ids;
    for (const Node &node : range)
        ids.push_back(node.entryId());
    return ids;
}

// nospace() keeps QDebug from adding a space at the end, so the text can be compared literally.
QString printed(const Node &node)
{
    QString text;
    QDebug(&text).nospace() << node;
    return text;
}

// Returns the texts of the warnings of one category in the order the log holds them; the other
// levels are left out.
QStringList warnings(const LogCapture &log, const QString &category = treeCategory)
{
    QStringList texts;
    for (const auto &message : log.messages(QtWarningMsg, category))
        texts << message.text;
    return texts;
}

// Claims the node data type without being a node data point.
class FakeNodeTypedPoint : public DataPoint
{
public:
    // This is the claim that must not be believed: code that casts to a node data point on the
    // strength of this id would treat an unrelated object as one.
    DataType::Id dataTypeId() const override { return DataType::NodeType; }
    DataPointType::Id dataPointTypeId() const override { return DataPointType::ProcessDataType; }
    ParamClass::Id paramClassId() const override { return ParamClass::TempSrc; }
    QString paramClassName() const override { return QStringLiteral("Fake"); }
    std::weak_ptr<Node> node() const override { return m_node; }
    // Holds the node weakly, so node and data point do not keep each other alive.
    void setNode(const std::weak_ptr<Node> &node) override { m_node = node; }
    QDebug debugPrint(QDebug debug) const override { return debug << "Fake"; }
    QVariant variantContent() const override { return {}; }
    void setVariantContent(const QVariant &) override { }

private:
    std::weak_ptr<Node> m_node;
};

} // namespace

// Each test gets its own fixture and opens the connection itself, since some need other rows or a
// read-only file. The trees are locals of the tests and are gone before cleanup runs.
class TestNode : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataTreeFixture> m_fixture;
    std::unique_ptr<Data::SqliteConnection> m_connection;

    // Asks the file through the fixture and not the tree, so it shows what was really stored.
    int nodeRows() const { return m_fixture->queryValue(QStringLiteral("SELECT COUNT(*) FROM node_objects")).toInt(); }

    // Inserts the rows (id, class, sub-index, parent id), then opens the connection and loads the
    // tree. Without rows the tree has what the fixture provides, a single root. Returns null if
    // the insert fails or no root is found.
    std::shared_ptr<Node> loadTree(const QString &rows = treeRows)
    {
        if (!rows.isEmpty() && !m_fixture->exec(rows))
            return {};
        m_connection = std::make_unique<Data::SqliteConnection>(m_fixture->filePath());
        return Node::createRoot(*m_connection);
    }

private slots:
    void initTestCase() { registerConverters(); }

    void init()
    {
        m_fixture = std::make_unique<DataTreeFixture>();
        QVERIFY(m_fixture->isValid());
    }

    void cleanup()
    {
        // The connection is closed before the fixture goes, because it was opened on the fixture's
        // file.
        m_connection.reset();
        m_fixture.reset();
    }

    void rootAloneCreatesNodesOnDemand()
    {
        const auto root = loadTree(QString());
        QVERIFY(root);
        QCOMPARE(root->entryId(), 1);
        QVERIFY(root->isRoot());
        QVERIFY(root->childMap().empty());
        QVERIFY(!root->parent());

        // Creates Server@0 and System@0 on the way, which makes three rows with the root.
        const auto system = root->getNode(systemPath);
        QVERIFY(system);
        QCOMPARE(nodeRows(), 3);
        // Ids are given in path order, so System is 3 below 2 and Server is 2 below 1.
        QCOMPARE(m_fixture->queryValue(
                     QStringLiteral("SELECT node_objects_parent FROM node_objects WHERE node_objects_id = 3")),
            QVariant(2));
        QCOMPARE(m_fixture->queryValue(
                     QStringLiteral("SELECT node_objects_parent FROM node_objects WHERE node_objects_id = 2")),
            QVariant(1));
        // The second request must find the first node: same object, no new row.
        QCOMPARE(root->getNode(systemPath), system);
        QCOMPARE(nodeRows(), 3);

        QCOMPARE(system->pathText(), QStringLiteral("/Root@0/Server@0/System@0"));
        QCOMPARE(system->name(), QStringLiteral("System@0"));
        QCOMPARE(printed(*system), QStringLiteral(R"(Node(id: 3, path: "/Root@0/Server@0/System@0"))"));
        QCOMPARE(system->purePath(), systemPath);
        QCOMPARE(root->purePath(), PurePath { PathItem::Root });
        QCOMPARE(system->parentEntryId(), std::optional<int>(2));
        QCOMPARE(root->parentEntryId(), std::optional<int>());

        LogCapture log;
        const PurePath missing { PathItem::Root, NodeKey(NodeClass::Coils, 0) };
        // The path is absolute, so it leaves System and fails at the root, which has no Coils@0.
        // The miss neither creates a row nor writes to the log by default.
        QVERIFY(!system->findNode(missing));
        QCOMPARE(nodeRows(), 3);
        QVERIFY(log.messages().isEmpty());

        // The miss is a debug message, written only when enabled.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.data.tree.debug=true"));
        QVERIFY(!system->findNode(missing));
        // Filter rules hold for the whole process, so they are reset before the next test runs.
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(log.messages().size(), 1);
        // The message names the node where the walk stopped, the root, and the key it lacked, not
        // the node that was asked.
        QCOMPARE(log.messages().first().text,
            QStringLiteral(
                R"(Trying to access non-existing node Node(id: 1, path: "/Root@0") / NodeKey(nodeClassId: Data::Tree::NodeClass::Coils, nodeSubidx: 0))"));
    }

    void rootRowsHaveNoParent()
    {
        // Removes the root row as well, so that both nodes are written by the NodeDao.
        QVERIFY(m_fixture->exec(QStringLiteral("DELETE FROM node_objects;\n")));
        m_connection = std::make_unique<Data::SqliteConnection>(m_fixture->filePath());
        const NodeDao dao(*m_connection);
        // No parent is stored as NULL, not as 0 or as the node's own id; the query below finds
        // exactly one such row.
        QCOMPARE(dao.createNode(NodeClass::Root, 0, std::nullopt), std::optional<int>(1));
        QCOMPARE(dao.createNode(NodeClass::Server, 0, 1), std::optional<int>(2));
        QCOMPARE(m_fixture->queryValue(
                     QStringLiteral("SELECT COUNT(*) FROM node_objects WHERE node_objects_parent IS NULL")),
            QVariant(1));
        const auto root = Node::createRoot(*m_connection);
        QVERIFY(root);
        // The tree loads from rows that createNode wrote, so writing and loading agree on how a
        // root is marked.
        QCOMPARE(entryIds(root->subtree()), (std::vector<int> { 1, 2 }));
    }

    void walk_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<PurePath>("path");
        QTest::addColumn<int>("expected"); // 0: no node

        // The default path holds the item Current and therefore stays where it starts.
        QTest::newRow("default path is the start") << 3 << PurePath() << 3;
        QTest::newRow("absolute from a leaf") << 8 << systemPath << 3;
        QTest::newRow("absolute from the root") << 1 << systemPath << 3;
        // Going up from the root stays at the root instead of giving no node.
        QTest::newRow("parent of the root is the root") << 1 << PurePath { PathItem::Parent } << 1;
        // From TempSensor 8 up to Coil 6 and on to Coils 4.
        QTest::newRow("two parents") << 8 << PurePath { PathItem::Parent, PathItem::Parent } << 4;
        // Coil@1 is node 7, and the Coil@0 below it is node 9. Node 6 has the same key but another
        // parent, so a lookup by key alone would go wrong.
        QTest::newRow("relative keys") << 4 << PurePath { NodeKey(NodeClass::Coil, 1), NodeKey(NodeClass::Coil, 0) }
                                       << 9;
        QTest::newRow("current in the middle")
            << 4 << PurePath { NodeKey(NodeClass::Coil, 0), PathItem::Current, NodeKey(NodeClass::TempSensor, 0) } << 8;
        // A parameter class names a data point and not a node, so such a path has no node as its
        // result.
        QTest::newRow("parameter class ends the walk") << 1 << PurePath { PathItem::Root, ParamClass::TempValue } << 0;
        QTest::newRow("missing child") << 1
                                       << PurePath { PathItem::Root, NodeKey(NodeClass::Coils, 0),
                                              NodeKey(NodeClass::Coil, 3) }
                                       << 0;
    }

    void walk()
    {
        QFETCH(int, start);
        QFETCH(PurePath, path);
        QFETCH(int, expected);
        const auto root = loadTree();
        QVERIFY(root);
        const auto from = root->findNodeByEntryId(start);
        QVERIFY(from);

        const auto found = from->findNode(path);
        QCOMPARE(found ? found->entryId() : 0, expected);
        // Still the nine stored rows, for hits and misses alike: findNode does not create.
        QCOMPARE(nodeRows(), 9);
        // Asked for existing nodes only, because getNode would create the missing ones. For those
        // that exist it must return the same object as findNode.
        if (expected != 0)
            QCOMPARE(from->getNode(path), found);
    }

    void purePathResolvesFromEveryNode()
    {
        const auto root = loadTree();
        QVERIFY(root);
        // Pairs each of the nine nodes with each as a start, 81 lookups in all, and compares
        // addresses, so an equal key elsewhere in the tree does not pass.
        for (const Node &target : root->subtree()) {
            // The const reference picks the const overload of subtree(), which the outer loop does
            // not use.
            for (const Node &from : std::as_const(*root).subtree()) {
                const auto found = from.findNode(target.purePath());
                QVERIFY2(found.get() == &target, qPrintable(target.pathText()));
            }
        }
    }

    void getNodeCreatesMissingNodesInPathOrder()
    {
        const auto root = loadTree();
        QVERIFY(root);
        const PurePath path { PathItem::Root, NodeKey(NodeClass::Coils, 0), NodeKey(NodeClass::Coil, 4),
            NodeKey(NodeClass::TempSensor, 2) };
        const auto sensor = root->getNode(path);
        QVERIFY(sensor);
        // Root and Coils@0 exist, Coil@4 and TempSensor@2 do not: nine rows become eleven.
        QCOMPARE(nodeRows(), 11);
        QCOMPARE(sensor->pathText(), QStringLiteral("/Root@0/Coils@0/Coil@4/TempSensor@2"));
        // The parent is stored just before its child and so has the next lower id. The other order
        // would leave the child without a parent id to store.
        QCOMPARE(*sensor->parentEntryId(), sensor->entryId() - 1);
        QCOMPARE(sensor->parent()->nodeKey(), NodeKey(NodeClass::Coil, 4));
    }

    void loadingReadsTheStoredTree()
    {
        const auto root = loadTree();
        QVERIFY(root);
        // Depth first, parent before children, siblings by key and not by id: the coils come as 6
        // (sub-index 0), 7 (1) and 5 (2), each followed by its own children.
        QCOMPARE(entryIds(root->subtree()), (std::vector<int> { 1, 2, 3, 4, 6, 8, 7, 9, 5 }));
        // The same walk without its starting node.
        QCOMPARE(entryIds(root->descendants()), (std::vector<int> { 2, 3, 4, 6, 8, 7, 9, 5 }));
        QCOMPARE(root->subtreeSize(), std::size_t(9));

        const auto coils = root->findNodeByEntryId(4);
        QVERIFY(coils);
        QCOMPARE(entryIds(coils->subtree()), (std::vector<int> { 4, 6, 8, 7, 9, 5 }));
        // A leaf counts itself, so the size is at least 1.
        QCOMPARE(root->findNodeByEntryId(8)->subtreeSize(), std::size_t(1));
        QVERIFY(!root->findNodeByEntryId(42));

        const auto sensor = root->findNodeByEntryId(8);
        std::vector<int> up;
        // With true the range starts at the node itself, with false at its parent; both end with
        // the root.
        for (const Node &node : sensor->parentRange(true))
            up.push_back(node.entryId());
        QCOMPARE(up, (std::vector<int> { 8, 6, 4, 1 }));
        up.clear();
        for (const Node &node : std::as_const(*sensor).parentRange(false))
            up.push_back(node.entryId());
        QCOMPARE(up, (std::vector<int> { 6, 4, 1 }));

        const auto children = coils->children();
        // Children are ordered by key, so the first match is Coil@0 with id 6, although Coil@2 was
        // inserted first.
        const auto firstCoil = std::find_if(children.begin(), children.end(),
            [](const Node::ChildMap::value_type &child) { return IsNodeClass(NodeClass::Coil)(*child.second); });
        QVERIFY(firstCoil != children.end());
        QCOMPARE(firstCoil->second->entryId(), 6);
    }

    void ancestorsAndInstances()
    {
        const auto root = loadTree();
        QVERIFY(root);
        const auto nested = root->findNodeByEntryId(9); // Coil@0 below Coil@1
        // The search starts above the node: the nested Coil@0 gives the 1 of its parent and not
        // its own 0.
        QCOMPARE(nested->ancestorSubidx(NodeClass::Coil), std::optional<int>(1));
        QCOMPARE(nested->ancestorSubidx(NodeClass::Coils), std::optional<int>(0));
        // Node 7 is a Coil itself but has none above it, so the result is empty and not 1.
        QCOMPARE(root->findNodeByEntryId(7)->ancestorSubidx(NodeClass::Coil), std::optional<int>());
        QCOMPARE(nested->ancestorSubidx(NodeClass::System), std::optional<int>());

        QCOMPARE(root->instanceCount(), 1);
        // Counts the nodes of the same class below the same parent: Coils@0 has three. The nested
        // coil is the only one below its parent and gives 1.
        QCOMPARE(root->findNodeByEntryId(7)->instanceCount(), 3);
        QCOMPARE(nested->instanceCount(), 1);
        QCOMPARE(root->findNodeByEntryId(2)->instanceCount(), 1);
    }

    void loadingSkipsBadRows()
    {
        // A class outside the schema (99) with a child below it, a known sibling, an unreadable class id,
        // a second root of another class with a child and a root of an unknown class.
        LogCapture log;
        const auto root
            = loadTree(QStringLiteral("INSERT INTO node_objects VALUES (2, 99, 0, 1), (3, 9, 0, 2), (4, 9, 0, 1),"
                                      " (5, 'abc', 1, 1), (6, 9, 0, NULL), (7, 14, 0, 6), (8, 98, 0, NULL);\n"));
        QVERIFY(root);
        // Node 3 is lost with its unknown parent 2, and 7 with the second root 6. Row 5 has no
        // readable class. The good sibling 4 still loads, so one bad row does not end the loading.
        QCOMPARE(entryIds(root->subtree()), (std::vector<int> { 1, 4 }));

        const QStringList texts = warnings(log);
        QCOMPARE(texts.filter(QStringLiteral("attempting to create Node with unknown node_classes_id")).size(), 1);
        QVERIFY(texts.contains(QStringLiteral("node_objects: unable to load element 2")));
        QVERIFY(texts.contains(
            QStringLiteral(R"(node_objects.node_classes_id contains wrong type: QVariant(QString, "abc"))")));
        // Row 2 gives two warnings, the unknown class and the element that was not loaded, and row
        // 5 gives one. The skipped children and the extra roots add none.
        QCOMPARE(texts.size(), 3);
    }

    void duplicateRootRowsKeepTheFirst()
    {
        // The unique index of the default tables forbids two roots of one key; without it the
        // first row read wins and the other is reported.
        QVERIFY(m_fixture->exec(QStringLiteral("DROP INDEX node_objects_root_key;\n"
                                               "INSERT INTO node_objects VALUES (2, 1, 0, NULL);\n")));
        LogCapture log;
        const auto root = loadTree(QString());
        QVERIFY(root);
        // Which of the two rows is read first is left open, so the test takes the loaded root and
        // expects the warning for the other id.
        const int other = root->entryId() == 1 ? 2 : 1;
        QCOMPARE(warnings(log), QStringList { QStringLiteral("node_objects: element %1 not inserted").arg(other) });
    }

    void noRootRowGivesNoTree()
    {
        QVERIFY(m_fixture->exec(QStringLiteral("DELETE FROM node_objects;\n")));
        // Without a root createRoot returns null and does not make one up.
        QVERIFY(!loadTree(QString()));
    }

    void readOnlyFileCreatesNothing()
    {
        // Written through the fixture beforehand, as the read-only connection below could not
        // store them.
        QVERIFY(m_fixture->exec(treeRows));
        m_connection
            = std::make_unique<Data::SqliteConnection>(m_fixture->filePath(), QStringLiteral("QSQLITE_OPEN_READONLY"));
        const auto root = Node::createRoot(*m_connection);
        QVERIFY(root);

        LogCapture log;
        // Storing Coils@1 fails, so the walk ends there and no Coil@0 is tried below it.
        QVERIFY(!root->getNode(PurePath { PathItem::Root, NodeKey(NodeClass::Coils, 1), NodeKey(NodeClass::Coil, 0) }));
        QVERIFY(!root->getChild(NodeKey(NodeClass::Server, 5)));
        // Still Server@0 and Coils@0: a node that could not be stored must not stay in the tree,
        // or memory and file would differ.
        QCOMPARE(root->childMap().size(), std::size_t(2));
        // Said once while no node can be stored.
        const auto dataWarnings = warnings(log, QStringLiteral("tavo.data"));
        // Two creations failed, but the second is not reported again; the warning names Coils@1
        // from the first.
        QCOMPARE(dataWarnings.size(), 1);
        QVERIFY2(dataWarnings.first().contains(QStringLiteral("fails: a node Coils@1 cannot be built: attempt to write "
                                                              "a readonly database")),
            qPrintable(dataWarnings.first()));
        QCOMPARE(nodeRows(), 9);
    }

    void unknownClassIsNotCreated()
    {
        const auto root = loadTree(QString());
        LogCapture log;
        // EcFan is a valid enumerator, but the class is unknown to this database. The node is
        // refused before a row is written.
        QVERIFY(!root->getChild(NodeKey(NodeClass::EcFan, 0)));
        QCOMPARE(nodeRows(), 1);
        QCOMPARE(warnings(log).size(), 1);
        QVERIFY(
            warnings(log).first().startsWith(QStringLiteral("attempting to create Node with unknown node_classes_id")));
    }

    void firstChildAndDataPointStay()
    {
        const auto root = loadTree();
        const auto coils = root->findNodeByEntryId(4);
        const auto firstCoil = coils->findChild(NodeKey(NodeClass::Coil, 0));
        const auto stranger = root->findNodeByEntryId(9); // another Coil@0
        // The key is already taken by node 6, which stays. Replacing it would leave users of the
        // old node with one that the tree no longer knows.
        coils->addChild(*stranger);
        QCOMPARE(coils->findChild(NodeKey(NodeClass::Coil, 0)), firstCoil);

        const auto first = coils->dataPoint<DataPoint>(ParamClass::TempSrc);
        QVERIFY(first);
        LogCapture log;
        // createDataPoint makes a new object although one of this class exists. The node keeps the
        // first, warns, and hands the second back without a node, hence the expired node() below.
        const auto second = coils->createDataPoint(ParamClass::TempSrc);
        QVERIFY(second);
        QVERIFY(second != first);
        QCOMPARE(coils->findDataPoint(ParamClass::TempSrc), first);
        QVERIFY(second->node().expired());
        QCOMPARE(warnings(log),
            QStringList { QStringLiteral(
                R"(Param with ClassId Data::Tree::ParamClass::TempSrc already exists in Node Node(id: 4, path: "/Root@0/Coils@0"))") });
    }

    void useCountCountsNodeDataPoints()
    {
        const auto root = loadTree();
        const auto system = root->findNodeByEntryId(3);
        // Nothing refers to System yet, and no data point has to exist for the question.
        QCOMPARE(system->useCount(), std::size_t(0));

        const auto a = root->findNodeByEntryId(6)->dataPoint<NodeProcessData>(ParamClass::TempSrc);
        const auto b = root->findNodeByEntryId(7)->dataPoint<NodeProcessData>(ParamClass::TempSrc);
        QVERIFY(a && b);
        // A node data point refers to its target by entry id, here 3 for System.
        a->setContent(system->entryId());
        b->setContent(system->entryId());
        // Claims the node type without being a node data point: skipped, not cast.
        root->findNodeByEntryId(5)->addDataPoint(std::make_shared<FakeNodeTypedPoint>());

        QSignalSpy spy(system.get(), &Node::useCountChanged);
        // The two writes and the added fake are followed by an explicit notification, which
        // precedes the reading of the count and emits useCountChanged.
        system->notifyUseCountChanged();
        // a and b count; the fake in node 5 does not, although it has the same parameter class and
        // claims the node type.
        QCOMPARE(system->useCount(), std::size_t(2));
        QCOMPARE(system->property("useCount").value<std::size_t>(), std::size_t(2));
        system->notifyUseCountChanged();
        // Two notifications give two signals, although the count is 2 both times.
        QCOMPARE(spy.count(), 2);

        QCOMPARE(a->targetNode(), system);
        QCOMPARE(root->referencedNode(*b), system);
        // The predicate holds if the node has the data point and its content is that id. It fails
        // for another id, for the fake without content and for a parameter class the node does not
        // use.
        QVERIFY(NodeDataPointContentIs(ParamClass::TempSrc, 3)(*root->findNodeByEntryId(6)));
        QVERIFY(!NodeDataPointContentIs(ParamClass::TempSrc, 2)(*root->findNodeByEntryId(6)));
        QVERIFY(!NodeDataPointContentIs(ParamClass::TempSrc, 3)(*root->findNodeByEntryId(5)));
        QVERIFY(!NodeDataPointContentIs(ParamClass::TempValue, 3)(*root->findNodeByEntryId(6)));

        // An invalidated data point no longer refers to anything, so the count drops from 2 to 1.
        b->invalidate();
        system->notifyUseCountChanged();
        QCOMPARE(system->useCount(), std::size_t(1));
        // No node has the id 42; the target is then null.
        a->setContent(42);
        QVERIFY(!a->targetNode());
    }

    void nodeOutlivesItsTree()
    {
        auto root = loadTree();
        const auto coil = root->findNodeByEntryId(7);
        const auto temp = root->findNodeByEntryId(6)->dataPoint<NodeProcessData>(ParamClass::TempSrc);
        temp->setContent(7);
        QCOMPARE(temp->targetNode(), coil);
        const TreeProcessor first(coil);
        const TreeProcessor second(coil);
        // Drops the last owner of the root. The test still holds coil 7, while node 6 is gone with
        // the tree, which is why the node of temp expires below.
        root.reset();

        QCOMPARE(first.node(), coil);
        // The processors still reach the node after the tree is gone and read the key from it.
        QCOMPARE(first.nodeKey(), second.nodeKey());
        QCOMPARE(first.nodeSubidx(), 1);
        QVERIFY(!coil->parent());
        QVERIFY(!coil->rootNode());
        // The path begins at the topmost node that is left, and this is now the coil itself.
        QCOMPARE(coil->pathText(), QStringLiteral("/Coil@1"));
        QCOMPARE(first.ancestorSubidx(NodeClass::Coils), std::optional<int>());
        // Even the node's own id 7 is not found, because there is no root left to search from.
        QVERIFY(!coil->findNodeByEntryId(7));
        QVERIFY(temp->node().expired());
        // The target is still alive, but the data point has lost its own node and with it the way
        // into the tree.
        QVERIFY(!temp->targetNode());
        QCOMPARE(temp->pathString(), QStringLiteral("TempSrc"));
        QCOMPARE(temp->ancestorSubidx(NodeClass::Coils), std::optional<int>());
        // The Context and its schema live on with the node.
        QCOMPARE(coil->name(), QStringLiteral("Coil@1"));
        // Creating a child still works without a root: the coil has what it needs to store a node,
        // and the connection is open until cleanup.
        const auto child = coil->getChild(NodeKey(NodeClass::TempSensor, 0));
        QVERIFY(child);
        QCOMPARE(child->pathText(), QStringLiteral("/Coil@1/TempSensor@0"));
    }

    void treeProcessorBindsItsNode()
    {
        const auto root = loadTree();
        const TreeProcessor processor(root->findNodeByEntryId(9));
        QCOMPARE(processor.nodeKey(), NodeKey(NodeClass::Coil, 0));
        QCOMPARE(processor.nodeSubidx(), 0);
        // The processor passes on the node's answer: node 9 is Coil@0 below Coil@1.
        QCOMPARE(processor.ancestorSubidx(NodeClass::Coil), std::optional<int>(1));

        LogCapture log;
        // A null node is reported once, at construction. After that the getters give fixed
        // defaults, class id 0 and sub-index -1, and do not fail.
        TreeProcessor unbound(nullptr);
        QCOMPARE(warnings(log).size(), 1);
        QVERIFY(!unbound.node());
        QCOMPARE(unbound.nodeKey(), NodeKey(static_cast<NodeClass::Id>(0), -1));
        QCOMPARE(unbound.nodeSubidx(), -1);
        QCOMPARE(unbound.ancestorSubidx(NodeClass::Root), std::optional<int>());
        // Passes if the call returns: process() must cope with having no node.
        unbound.process();
    }

    void logTreeWritesEveryNode()
    {
        const auto root = loadTree();
        // Creates one data point, so that the log has a line for it besides those of the nodes.
        root->findNodeByEntryId(3)->dataPoint<DataPoint>(ParamClass::ReleaseActive);
        LogCapture log;
        // Called on a leaf, yet the output starts at the root and covers the whole tree.
        root->findNodeByEntryId(8)->logTree();
        const auto lines = log.messages(QtInfoMsg, treeCategory);
        // A begin line, nine nodes, one data point and an end line.
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines.first().text, QStringLiteral("--> Begin NodeTree content"));
        QCOMPARE(lines.at(1).text, printed(*root));
        // Data points follow their node: after the begin line come root, Server and System at 1 to
        // 3, then the data point of System at 4.
        QCOMPARE(lines.at(4).text,
            QStringLiteral(R"(BoolDataPoint(path: "/Root@0/Server@0/System@0/ReleaseActive", content: std::nullopt))"));
        QCOMPARE(lines.last().text, QStringLiteral("<-- End NodeTree content"));
    }
};

// A QCoreApplication is enough, as no test needs a GUI. The .moc include below supplies the
// meta-object code of TestNode.
QTEST_GUILESS_MAIN(TestNode)
#include "tst_node.moc"
