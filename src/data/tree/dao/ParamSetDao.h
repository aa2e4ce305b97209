#pragma once

#include "data/enum/FanDriveType.h"
#include "data/enum/ParamSetMetadata.h"
#include "data/enum/StartupPostProcess.h"
#include "data/system/SerialNumber.h"
#include "data/tree/DataType.h"
#include "data/tree/ParamClass.h"
#include "data/tree/dao/ParamSetInfo.h"
#include "data/tree/node/NodeKey.h"
#include "util/SemVer.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace Data {
class SqliteConnection;
}

namespace Data::Tree {

// Every statement on parameter-set files: recognising a set, its metadata, the export from and
// the import into a node-parameter database, and the readers of the compatibility test.
// Stateless; each operation opens and closes the connections it needs. Nothing throws: a file
// that cannot be opened or read is simply not a usable set.
class ParamSetDao
{
public:
    // The value tables of a set, in the order they are copied: param_<type>_objects.
    static const QStringList dataTypes;
    // The application id in the header of every parameter-set file.
    static constexpr int applicationId = 1601933201;

    // A value of the unit that a loaded set never replaces (the unlock password): the node's
    // keys below the root, the parameter's class and type, the content.
    struct KeptValue
    {
        std::vector<NodeKey> path;
        ParamClass::Id paramClassId;
        DataType::Id dataTypeId;
        QVariant content;
    };

    ParamSetDao();
    virtual ~ParamSetDao();

    // Empty for a parameter set: a regular, intact SQLite file that opens read-only, carries the
    // application id and holds the tables of a parameter set and nothing else (no view, no
    // trigger). Otherwise what is wrong with it, in words for the log ("it is damaged or no
    // database (SQLite: file is not a database)"); SQLite's own error is a debug line. Every
    // reader opens a set read-only, with a limit on the work of its statements.
    QString fault(const QString &path) const;
    // Null when the file is no parameter set, with the fault when asked for; the caller owns the
    // result.
    std::unique_ptr<ParamSetInfo> loadInfo(const QString &path, QString *fault = nullptr) const;
    // Never null; missing rows give their defaults.
    std::unique_ptr<ParamSetInfo> readInfo(const QSqlDatabase &db) const;
    // Writes every row; true only when all writes succeeded.
    bool writeInfo(const QSqlDatabase &db, const ParamSetInfo &info) const;

    // Invalid when the row is missing; the time comes back as local date-time text.
    QVariant readMetadata(const QSqlDatabase &db, Enum::ParamSetMetadata::Id id) const;
    // The time is given as a local date-time and stored as a UTC Julian day.
    bool writeMetadata(const QSqlDatabase &db, Enum::ParamSetMetadata::Id id, const QVariant &value) const;
    std::unique_ptr<Util::SemVer> readSoftwareVersion(const QSqlDatabase &db) const;
    bool writeSoftwareVersion(const QSqlDatabase &db, const Util::SemVer &version) const;
    // Never null: missing fields are 0.
    std::unique_ptr<System::SerialNumber> readSerialNumber(const QSqlDatabase &db) const;
    bool writeSerialNumber(const QSqlDatabase &db, const System::SerialNumber &serialNumber) const;

    // Copies the newest version of every parameter of db, an open node-parameter database, into
    // the set at targetPath, a fresh copy of the skeleton; all or nothing. A secret's parameter
    // row goes along, its value never.
    bool exportParamSet(QSqlDatabase db, const QString &targetPath, const ParamSetInfo &info) const;
    // Copies the set at sourcePath into targetPath, a fresh copy of the skeleton, as it is but
    // for the values of secrets; all or nothing.
    bool copyParamSet(const QString &sourcePath, const QString &targetPath) const;
    // Loads the set into databasePath, a fresh copy of the default node-parameter database, as
    // revision 1 of every parameter, then records the start-up step; all or nothing. A set that
    // would replace the root node or holds a value its class refuses is not loaded. A secret in
    // the set (older sets carry them) is ignored and gets no version; the kept values are
    // written in its place.
    bool importParamSet(const QString &sourcePath, const QString &databasePath,
        Enum::StartupPostProcess::Id startupPostProcess, const std::vector<KeptValue> &keptValues = {}) const;

    // Readers of the compatibility test, on a file or on an open database.
    bool isMotorManagementOn(const QString &path) const;
    bool isMotorManagementOn(const QSqlDatabase &db) const;
    bool isHydroPadOn(const QString &path) const;
    bool isHydroPadOn(const QSqlDatabase &db) const;
    bool isAutomaticPurgeOn(const QString &path) const;
    bool isAutomaticPurgeOn(const QSqlDatabase &db) const;
    std::optional<int> fanDriveType(const QString &path) const;
    std::optional<int> fanDriveType(const QSqlDatabase &db) const;

    // False when an enum value of the set is no value of its class's enum type in the schema
    // database schemaPath; only the first such value is reported.
    bool hasOnlyKnownEnumValues(const QString &sourcePath, const QString &schemaPath) const;
    // False when the set would replace the schema database's root node or holds a value that its
    // parameter class in that schema refuses (limits, pattern, enum value, referenced node).
    // Empty values pass; classes the schema does not know are not tested.
    bool hasOnlyValidContent(const QString &sourcePath, const QString &schemaPath) const;

private:
    // What the file holds that no parameter set has (a view, a trigger, a table of its own), or empty.
    QString unknownObject(const QSqlDatabase &db) const;
    std::optional<bool> findBoolParam(const QSqlDatabase &db, const std::vector<NodeKey> &path,
        ParamClass::Id paramClassId) const;
    std::optional<int> findEnumParam(const QSqlDatabase &db, const std::vector<NodeKey> &path,
        ParamClass::Id paramClassId) const;
    QVariant readParamValue(const QSqlDatabase &db, int paramObjectsId, const QString &typeName) const;
    Enum::StartupPostProcess::Id startupPostProcessFor(const QSqlDatabase &db,
        Enum::StartupPostProcess::Id requested) const;
    bool writeStartupPostProcess(const QSqlDatabase &db, Enum::StartupPostProcess::Id value) const;

    // On a connection to a node-parameter database (its schema in main) with the set attached
    // as "source".
    bool hasValidRoot(const QSqlDatabase &db) const;
    bool hasOnlyValidValues(SqliteConnection &connection) const;
    bool importInto(QSqlDatabase &db, Enum::StartupPostProcess::Id startupPostProcess,
        const std::vector<KeptValue> &keptValues) const;
    bool writeKeptValue(const QSqlDatabase &db, const KeptValue &kept) const;
    // Opens targetPath, a fresh file, as one file with the set at sourcePath attached as "source",
    // and runs a writer on it; false when the source is no parameter set or cannot be attached.
    template<typename Writer>
    bool intoFreshFile(const QString &sourcePath, const QString &targetPath, Writer writer) const;
    // Opens the set read-only and runs a reader on it; the fallback when it cannot be opened.
    template<typename Result, typename Reader>
    Result onFile(const QString &path, Result fallback, Reader reader) const;
};

} // namespace Data::Tree
