/*
 * Borrows the connection, which must outlive the loader's use, and hands the caller a map that
 * owns the loaded versions.
 */
#pragma once

#include <map>
#include <memory>

namespace Data {
class SqliteConnection;
}

namespace Data::System {

class SystemVersion;

// Reads system_versions.
class SystemVersionDao
{
public:
    explicit SystemVersionDao(const SqliteConnection *connection);
    virtual ~SystemVersionDao();

    std::map<int, std::unique_ptr<SystemVersion>> loadAll() const;

private:
    const SqliteConnection *m_connection;
};

} // namespace Data::System
