/*
 * Builds a data tree for sensor tests on a temporary database and looks up its nodes and data
 * points. The fixture supplies the file, load() opens a connection on it and creates the root
 * node, and the lookups start from that root. Before a successful load() they return null.
 */
#pragma once

#include "data/SqliteConnection.h"
#include "data/tree/Node.h"
#include "data/tree/NodeParam.h"
#include "data/tree/Paths.h"
#include "support/DataTreeFixture.h"

#include <QString>
#include <QtDebug>

#include <exception>
#include <memory>

namespace SensorTest {

// The unit's schema on a temporary node-parameter file. Units, limits and schema rows can be
// changed through fixture() before load(); components built on the tree must go before it.
class SensorTree
{
public:
    SensorTree() = default;
    ~SensorTree()
    {
        // The root was created on the connection, so it has to go first. The fixture with the file
        // follows as the last member to be destroyed.
        m_root.reset();
        m_connection.reset();
    }
    SensorTree(const SensorTree &) = delete;
    SensorTree &operator=(const SensorTree &) = delete;

    const TestSupport::DataTreeFixture &fixture() const { return m_fixture; }

    bool load()
    {
        if (!m_fixture.isValid())
            return false;
        try {
            // A file that cannot be opened becomes a warning and false, so a test can check load()
            // like any other step.
            m_connection = std::make_unique<Data::SqliteConnection>(m_fixture.filePath());
        } catch (const std::exception &error) {
            qWarning() << "cannot open" << m_fixture.filePath() << error.what();
            return false;
        }
        m_root = Data::Tree::Node::createRoot(*m_connection);
        return bool(m_root);
    }

    std::shared_ptr<Data::Tree::Node> node(const Data::Tree::PurePath &path) const
    {
        return m_root ? m_root->getNode(path) : nullptr;
    }

    template<typename T>
    std::shared_ptr<T> point(const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id id) const
    {
        const auto found = node(path);
        return found ? found->dataPoint<T>(id) : nullptr;
    }

    // Points the node parameter at a node (or at none).
    static bool select(const std::shared_ptr<Data::Tree::NodeParam> &param,
        const std::shared_ptr<Data::Tree::Node> &target)
    {
        if (!param)
            return false;
        // A node is stored by its entry id; no target clears the parameter, which is a valid
        // selection and not a failure.
        const auto content = target ? std::optional<int>(target->entryId()) : std::nullopt;
        return param->setContent(content) == Data::Tree::DataPointError::None;
    }

    QVariant queryValue(const QString &statement) const { return m_fixture.queryValue(statement); }

private:
    // Declared first and so destroyed last: the file outlives the connection opened on it.
    TestSupport::DataTreeFixture m_fixture{TestSupport::DataTreeFixture::DefaultSchema{}};
    std::unique_ptr<Data::SqliteConnection> m_connection;
    std::shared_ptr<Data::Tree::Node> m_root;
};

} // namespace SensorTest
