#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/NodeParam.h"
#include "support/DataTreeFixture.h"
#include "support/TempDatabase.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace Data {
class SqliteConnection;
}
namespace Data::Evt {
class EventManager;
}

namespace TestSupport {

// The unit's data tree on a temporary copy of the generated default node-parameter database, so
// that components meet the real schema (classes, persistence, defaults). The schema may be changed
// before the root is loaded; the real event manager on a copy of the default event log is made on
// first use. Tests that use it link tavo_data.
class UnitTree
{
public:
    using Prepare = std::function<void(const DataTreeFixture &)>;

    // Loads the root at once, after prepare (if any) has changed the schema.
    explicit UnitTree(const Prepare &prepare = {});
    // Runs the script on the schema before loading; the tree stays invalid when it fails.
    explicit UnitTree(const QString &script);
    // Leaves the root unloaded: change the schema through fixture(), then load().
    struct Unloaded
    {
    };
    explicit UnitTree(Unloaded);
    ~UnitTree();
    UnitTree(const UnitTree &) = delete;
    UnitTree &operator=(const UnitTree &) = delete;

    const DataTreeFixture &fixture() const { return m_fixture; }
    // Loads the root from the file; again, it drops the loaded tree and reads what was stored.
    bool load();

    bool isValid() const { return bool(m_root); }
    QString filePath() const { return m_fixture.filePath(); }
    std::shared_ptr<Data::Tree::Node> root() const { return m_root; }
    // The node at a catalogue path, created when missing.
    std::shared_ptr<Data::Tree::Node> node(const Data::Tree::PurePath &path) const;
    template<typename T>
    std::shared_ptr<T> point(const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id id) const
    {
        const auto found = node(path);
        return found ? found->dataPoint<T>(id) : nullptr;
    }
    // The first column of the first row, read on the tree's own connection.
    QVariant queryValue(const QString &statement) const;

    Data::Evt::EventManager *eventManager() const;
    // Where eventManager() keeps its copy of the event log.
    QString eventLogPath() const;

    // Points the node parameter at a node (or at none); true when stored.
    static bool select(const std::shared_ptr<Data::Tree::NodeParam> &param,
        const std::shared_ptr<Data::Tree::Node> &target);
    static bool select(const std::shared_ptr<Data::Tree::Node> &node, Data::Tree::ParamClass::Id srcClass,
        const std::shared_ptr<Data::Tree::Node> &target);
    // Lets the sensor take its signal from the input (empty: from none).
    static bool selectInput(const std::shared_ptr<Data::Tree::Node> &sensor,
        const std::shared_ptr<Data::Tree::Node> &input);

private:
    DataTreeFixture m_fixture { DataTreeFixture::DefaultSchema {} };
    TempDatabase m_logDir;
    std::unique_ptr<Data::SqliteConnection> m_connection;
    std::shared_ptr<Data::Tree::Node> m_root;
    mutable std::unique_ptr<Data::Evt::EventManager> m_eventManager;
};

} // namespace TestSupport
