/*
 * Checks that a list model over a node tree offers a leading "None" entry followed by the nodes in
 * depth-first order, with three custom roles per row. Each test gets a newly built unit tree and
 * language manager, and puts a childless node, or one it has given children, under the model. The
 * manager is bound to a node of the tree, so it has to be destroyed before the tree.
 */
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "menu/locale/LocaleManager.h"
#include "menu/models/tree/NodeModel.h"
#include "support/UnitTree.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Data::Tree;
using Menu::Models::NodeModel;

namespace {

// The numbers start one above Qt::UserRole (256). rootOnly() ties each to its role name, so
// renumbering the model's roles fails there.
constexpr int nodeRole = 257;
constexpr int nameRole = 258;
constexpr int valueRole = 259;

// Reaches cells the model does not have, as a view holding a stale index would.
class ProbedNodeModel : public NodeModel
{
public:
    using NodeModel::NodeModel;
    // createIndex() does no bounds check, whereas index() gives an invalid index for a cell
    // outside the model, so a bad row or column would not reach data().
    QModelIndex forged(int row, int column) const { return createIndex(row, column); }
};

} // namespace

// The choices of a node parameter: "no node" first, then the tree below the root, depth-first.
class TestNodeModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rootOnly();
    void depthFirst();
    void outOfRange_data();
    void outOfRange();
    void languageChange();

private:
    // A fresh node without children, as the model's root.
    std::shared_ptr<Node> freshRoot() const
    {
        // The key's index counts from zero: 7 is the node that rootOnly() expects to be named
        // "Page 8".
        return m_tree->node(Paths::envSensors())->getChild(NodeKey(NodeClass::Page, 7));
    }
    QVariant data(const NodeModel &model, int row, int role) const { return model.data(model.index(row), role); }

    std::unique_ptr<TestSupport::UnitTree> m_tree;
    std::unique_ptr<Menu::Locale::LocaleManager> m_locale;
};

void TestNodeModel::init()
{
    m_tree = std::make_unique<TestSupport::UnitTree>();
    m_locale = std::make_unique<Menu::Locale::LocaleManager>(m_tree->node(Paths::locale()));
    m_locale->setDefaultLanguage();
}

void TestNodeModel::cleanup()
{
    // The manager goes first because the next init() replaces the tree it is bound to. The default
    // QLocale is process-wide, so a change to it would carry over into the next test.
    m_locale.reset();
    QLocale::setDefault(QLocale::c());
}

void TestNodeModel::rootOnly()
{
    const auto root = freshRoot();
    const NodeModel model(root, m_locale.get());
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(data(model, 0, nameRole).toString(), QStringLiteral("None"));
    QCOMPARE(data(model, 0, nodeRole).userType(), int(QMetaType::Nullptr));
    QCOMPARE(data(model, 0, valueRole).userType(), int(QMetaType::Nullptr));
    QCOMPARE(data(model, 1, nodeRole).value<Node *>(), root.get());
    QCOMPARE(data(model, 1, valueRole).toInt(), root->entryId());
    QCOMPARE(data(model, 1, nameRole).toString(), QStringLiteral("Page 8"));
    QCOMPARE(model.roleNames().value(nodeRole), QByteArray("node"));
    QCOMPARE(model.roleNames().value(nameRole), QByteArray("name"));
    QCOMPARE(model.roleNames().value(valueRole), QByteArray("value"));
}

void TestNodeModel::depthFirst()
{
    const auto root = freshRoot();
    // b is created before a1, yet the rows must follow the tree: root, a, a1, b. Listing by
    // creation would swap the last two.
    const auto a = root->getChild(NodeKey(NodeClass::TempSensor, 0));
    const auto b = root->getChild(NodeKey(NodeClass::TempSensor, 1));
    const auto a1 = a->getChild(NodeKey(NodeClass::Page, 0));
    const NodeModel model(root, m_locale.get());
    QCOMPARE(model.rowCount(), 5);
    const Node *expected[] = { root.get(), a.get(), a1.get(), b.get() };
    for (int row = 1; row < 5; ++row)
        QCOMPARE(data(model, row, nodeRole).value<Node *>(), expected[row - 1]);
    QCOMPARE(data(model, 4, nameRole).toString(), QStringLiteral("Temp. sensor 2"));
}

void TestNodeModel::outOfRange_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // Over a childless root the model has rows 0 and 1, so 2 is the first row past the end.
    QTest::newRow("after the last row") << 2 << 0;
    QTest::newRow("second column") << 1 << 1;
}

void TestNodeModel::outOfRange()
{
    QFETCH(int, row);
    QFETCH(int, column);
    const ProbedNodeModel model(freshRoot(), m_locale.get());
    for (int role : { nodeRole, nameRole, valueRole })
        QVERIFY(!model.data(model.forged(row, column), role).isValid());
    QVERIFY(model.data(model.forged(1, 0), nameRole).isValid());
    QCOMPARE(model.rowCount(model.index(1)), 0);
    QVERIFY(!model.data(model.index(0, 0, model.index(1)), nameRole).isValid());
}

void TestNodeModel::languageChange()
{
    const NodeModel model(freshRoot(), m_locale.get());
    QSignalSpy changed(&model, &NodeModel::dataChanged);
    m_locale->setLanguage(Data::Enum::Language::German);
    // A language switch may be announced more than once. The last announcement is the one checked:
    // it must span all rows and carry the name role alone.
    QVERIFY(changed.count() >= 1);
    const auto args = changed.last();
    QCOMPARE(args.at(0).toModelIndex().row(), 0);
    QCOMPARE(args.at(1).toModelIndex().row(), model.rowCount() - 1);
    QCOMPARE(args.at(2).value<QVector<int>>(), QVector<int> { nameRole });
    QCOMPARE(data(model, 0, nameRole).toString(), QStringLiteral("Keine"));
}

QTEST_GUILESS_MAIN(TestNodeModel)
#include "tst_nodemodel.moc"
