/*
 * Borrows the connection, which must outlive the loader's use, and hands the caller a map that
 * owns the loaded slots.
 */
#pragma once

#include <map>
#include <memory>

namespace Data {
class SqliteConnection;
}

namespace Data::System {

class SystemSlot;

// Reads system_slots.
class SystemSlotDao
{
public:
    explicit SystemSlotDao(const SqliteConnection *connection);
    virtual ~SystemSlotDao();

    std::map<int, std::unique_ptr<SystemSlot>> loadAll() const;

private:
    const SqliteConnection *m_connection;
};

} // namespace Data::System
