#pragma once

#include <vector>

namespace Data {
class SqliteConnection;
}

namespace Data::System {

class SystemContainer;

// Reads system_updates.
class SystemUpdateDao
{
public:
    explicit SystemUpdateDao(const SqliteConnection *connection);
    virtual ~SystemUpdateDao();

    // Hands each valid row to the container.
    void loadAll(SystemContainer &container) const;
    // The id of an update with the highest revision of each slot that has updates, by slot id.
    std::vector<int> findLastSystemUpdates() const;

private:
    const SqliteConnection *m_connection;
};

} // namespace Data::System
