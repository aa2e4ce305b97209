#pragma once

#include <QtGlobal>

#include <memory>

class QString;

namespace Data {
class SqliteConnection;
}

namespace Data::Fan {

class FanProfile;
class FanSpec;
class VtNumber;

// The two queries of the read-only fan catalogue. Keeps no state besides the connection; a row
// that is missing or cannot be read gives a null result, nothing throws.
class FanDao
{
public:
    explicit FanDao(SqliteConnection *connection);
    virtual ~FanDao();

    SqliteConnection *connection() const { return m_connection; }

    // The fan type with the same type number and the highest version not above the given one.
    std::unique_ptr<FanSpec> findFanSpec(const VtNumber &vtNumber) const;
    // The fan connection of a fan ID, with the FanSpec of its fan type.
    std::unique_ptr<FanProfile> findFanProfile(int fanId) const;

    static quint16 manufacturerFromName(const QString &name);

private:
    SqliteConnection *m_connection;
};

} // namespace Data::Fan
