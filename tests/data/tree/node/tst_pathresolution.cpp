/*
 * Builds one node tree on a private copy of the default database and checks that a path leads to
 * the same node wherever the search starts. All rows share the connection and the tree, so a row's
 * path must not be in the tree yet when its row begins.
 */
#include "data/SqliteConnection.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/point/RegisterConverters.h"
#include "support/DataTreeFixture.h"

#include <QFile>
#include <QTest>

Q_DECLARE_METATYPE(Data::Tree::PurePath)

using namespace Data::Tree;

// Catalogue paths resolved against a tree built on the delivered default database.
class TestPathResolution : public QObject
{
    Q_OBJECT

    TestSupport::TempDatabase m_temp;
    std::unique_ptr<Data::SqliteConnection> m_connection;
    std::shared_ptr<Node> m_root;

private slots:
    void initTestCase()
    {
        registerConverters();
        const QString file = m_temp.path(QStringLiteral("node-param.sqlite3"));
        QVERIFY(QFile::copy(TestSupport::DataTreeFixture::defaultDatabase(), file));
        // The copy takes over the permissions of its source, so a read-only source would otherwise
        // give a read-only database.
        QVERIFY(QFile::setPermissions(file, QFile::permissions(file) | QFile::WriteOwner));
        m_connection = std::make_unique<Data::SqliteConnection>(file);
        m_root = Node::createRoot(*m_connection);
        QVERIFY(m_root);
    }

    void cleanupTestCase()
    {
        // The tree was built on the connection, so it is released while the connection still
        // exists.
        m_root.reset();
        m_connection.reset();
    }

    void sameNodeFromEveryStart_data()
    {
        QTest::addColumn<PurePath>("path");
        QTest::newRow("system") << Paths::system();
        // Coil 0 would not do here: the test body creates it as a starting point.
        QTest::newRow("last coil") << Paths::heatExchangerCoilsCoil(4);
        QTest::newRow("extension module pin") << Paths::envDevicesTxio8ZpeUio(1);
        QTest::newRow("name server of the second interface") << Paths::systemNetworkEthIp4Nameserver(1, 1);
    }

    void sameNodeFromEveryStart()
    {
        QFETCH(PurePath, path);
        QVERIFY(!m_root->findNode(path)); // nothing is created by looking
        const std::shared_ptr<Node> node = m_root->getNode(path);
        QVERIFY(node);
        QCOMPARE(node->purePath(), path);

        // The lookup creates nothing, but getNode above has already put Server on the tree.
        const std::shared_ptr<Node> server
            = m_root->findNode(PurePath { PathItem::Root, NodeKey(NodeClass::Server, 0) });
        const std::shared_ptr<Node> deep = m_root->getNode(Paths::heatExchangerCoilsCoil(0));
        for (const std::shared_ptr<Node> &start : { m_root, server, deep, node })
            QCOMPARE(start->findNode(path), node);
    }
};

QTEST_GUILESS_MAIN(TestPathResolution)
#include "tst_pathresolution.moc"
