/*
 * Loads the enum types with their values and the parameter classes with their typed settings.
 * enumTypes() has to run before paramClasses(), which takes the enum types and the node interfaces
 * as arguments because enum and node parameter classes point into them. paramClasses() calls one
 * reader per data type and merges the results. Each of these readers joins param_classes with one
 * typed table and gives readParamClasses() its statement and a lambda; the shared part reads
 * columns 0 to 3, the lambda reads from column 4 on.
 */
#include "data/tree/dao/ParamClassDao.h"

#include "data/tree/dao/SchemaQuery.h"
#include "data/tree/param/classes/BoolParamClass.h"
#include "data/tree/param/classes/DateParamClass.h"
#include "data/tree/param/classes/EnumParamClass.h"
#include "data/tree/param/classes/Float64ParamClass.h"
#include "data/tree/param/classes/Int64ParamClass.h"
#include "data/tree/param/classes/NodeParamClass.h"
#include "data/tree/param/classes/StringParamClass.h"
#include "data/tree/param/classes/TimeParamClass.h"
#include "util/SqlReader.h"

#include <QDate>
#include <QTime>

namespace Data::Tree {

using Util::SqlReader;

namespace {

// The four columns that every typed query starts with.
struct SharedColumns
{
    ParamClass::Id id;
    QString name;
    bool persistent;
    DataPointType::Id dataPointTypeId;
};

// The column numbers are fixed, so each typed statement must select the id, name, persistence flag
// and data point type first and in this order. One unreadable column makes the whole result empty,
// and readParamClasses() then skips the row before the typed part runs.
std::optional<SharedColumns> readSharedColumns(const QSqlQuery &query)
{
    const QString table = QStringLiteral("param_classes");
    const auto id = SqlReader<ParamClass::Id>::fromQuery(query.value(0), table, QStringLiteral("param_classes_id"));
    if (!id)
        return std::nullopt;
    const auto name = SqlReader<QString>::fromQuery(query.value(1), table, QStringLiteral("param_classes_name"));
    if (!name)
        return std::nullopt;
    const auto persistent
        = SqlReader<bool>::fromQuery(query.value(2), table, QStringLiteral("param_classes_persistent"));
    if (!persistent)
        return std::nullopt;
    const auto dataPointTypeId
        = SqlReader<DataPointType::Id>::fromQuery(query.value(3), table, QStringLiteral("data_point_types_id"));
    if (!dataPointTypeId)
        return std::nullopt;
    return SharedColumns { *id, *name, *persistent, *dataPointTypeId };
}

// The common shape of the typed readers: run the query, read the shared columns, let the
// typed part read its own columns and build the record (or skip the row with nullptr).
template<typename ReadTyped>
ParamClasses readParamClasses(Data::SqliteConnection *connection, const QString &statement, const char *text,
    ReadTyped readTyped)
{
    ParamClasses result;
    QSqlQuery query = SchemaQuery::run(connection, statement);
    while (query.next()) {
        const std::optional<SharedColumns> shared = readSharedColumns(query);
        if (!shared)
            continue;
        // The query is handed over as const, so the typed part can read the current row but cannot
        // move to the next.
        std::unique_ptr<ParamClass> record = readTyped(query, *shared);
        if (!record)
            continue;
        // The record moves into the result. The text and the repeated id serve the report, so each
        // reader passes its own table name in the text.
        SchemaQuery::insert(result, shared->id, std::move(record), text, shared->id);
    }
    return result;
}

} // namespace

ParamClassDao::ParamClassDao(Data::SqliteConnection *connection)
    : m_connection(connection)
{
}

ParamClassDao::~ParamClassDao() = default;

EnumTypes ParamClassDao::enumTypes() const
{
    // The value queries run only after the type query has finished.
    EnumTypes result = readEnumTypes();
    // A type without readable values stays in the result and gets an empty set, so its count(),
    // minSubidx() and maxSubidx() are all 0.
    for (auto &[id, enumType] : result)
        enumType->setValues(enumValues(id));
    return result;
}

// Creates the types with id and name only; they have no values until enumTypes() has called
// setValues() on them.
EnumTypes ParamClassDao::readEnumTypes() const
{
    const QString table = QStringLiteral("enum_types");
    EnumTypes result;
    QSqlQuery query = SchemaQuery::run(m_connection,
        QStringLiteral("SELECT enum_types_id, enum_types_name FROM enum_types ORDER BY enum_types_id"));
    while (query.next()) {
        const auto id = SqlReader<EnumType::Id>::fromQuery(query.value(0), table, QStringLiteral("enum_types_id"));
        if (!id)
            continue;
        const auto name = SqlReader<QString>::fromQuery(query.value(1), table, QStringLiteral("enum_types_name"));
        if (!name)
            continue;
        SchemaQuery::insert(result, *id, std::make_unique<EnumType>(*id, *name), "enum_types: element", *id);
    }
    return result;
}

// The subidx is the key because EnumType takes its smallest and largest subidx and its positions
// from the key order. A value with id 17 and subidx 4 is stored under 4, and the 17 is kept only
// inside the record.
EnumValues ParamClassDao::enumValues(EnumType::Id enumTypeId) const
{
    const QString table = QStringLiteral("enum_values");
    EnumValues result;
    QSqlQuery query = SchemaQuery::run(m_connection,
        QStringLiteral("SELECT enum_values_id, enum_values_subidx, enum_values_name FROM enum_values "
                       "WHERE enum_types_id = :id ORDER BY enum_values_subidx"),
        QStringLiteral(":id"), static_cast<int>(enumTypeId));
    // A value with an unreadable column is left out and the positions of later ones move up: with
    // subidx 1, 2 and 3 and an unreadable row for 2, position 1 is subidx 3.
    while (query.next()) {
        const auto id = SqlReader<int>::fromQuery(query.value(0), table, QStringLiteral("enum_values_id"));
        if (!id)
            continue;
        const auto subidx = SqlReader<int>::fromQuery(query.value(1), table, QStringLiteral("enum_values_subidx"));
        if (!subidx)
            continue;
        const auto name = SqlReader<QString>::fromQuery(query.value(2), table, QStringLiteral("enum_values_name"));
        if (!name)
            continue;
        // Keyed by subidx, reported by the value's own id.
        SchemaQuery::insert(result, *subidx, std::make_unique<EnumValue>(*id, *subidx, *name), "enum_values: element",
            *id);
    }
    return result;
}

// Both arguments must be filled already, as a class whose enum type or node interface is not in
// them is left out with a warning. The records receive raw pointers to the entries, so the entries
// have to live as long as the records use them.
ParamClasses ParamClassDao::paramClasses(const EnumTypes &enumTypes, const NodeInterfaces &nodeInterfaces) const
{
    ParamClasses result;
    // A class with rows in several typed tables keeps the first data type in this order;
    // the later records are dropped without a message.
    auto merge = [&result](ParamClasses classes) {
        // try_emplace() leaves the record alone when the id is already present, so a class 12
        // found in both the bool and the string table stays a bool class. The unused record is
        // destroyed together with classes when the call ends.
        for (auto &[id, record] : classes)
            result.try_emplace(id, std::move(record));
    };
    // The order of these calls decides which type wins. A param_classes row without a row in one
    // of the eight typed tables is in none of the results, so it is missing from the merged one
    // too.
    merge(boolParamClasses());
    merge(enumParamClasses(enumTypes));
    merge(float64ParamClasses());
    merge(int64ParamClasses());
    merge(dateParamClasses());
    merge(timeParamClasses());
    merge(nodeParamClasses(nodeInterfaces));
    merge(stringParamClasses());
    return result;
}

ParamClasses ParamClassDao::boolParamClasses() const
{
    return readParamClasses(m_connection,
        QStringLiteral("SELECT param_classes_id, param_classes_name, param_classes_persistent, "
                       "data_point_types_id, param_bool_classes_default FROM param_classes "
                       "INNER JOIN param_bool_classes USING (param_classes_id) ORDER BY param_classes_id"),
        "param_bool_classes: element",
        [](const QSqlQuery &query, const SharedColumns &shared) -> std::unique_ptr<ParamClass> {
            // There are two levels of emptiness. The outer optional is empty when the column
            // cannot be read, and the class is skipped; the inner one is empty when no default is
            // stored, and the class is created without one. The other readers with a default work
            // the same way.
            const auto defaultContent = SqlReader<std::optional<bool>>::fromQuery(query.value(4),
                QStringLiteral("param_bool_classes"), QStringLiteral("param_bool_classes_default"));
            if (!defaultContent)
                return nullptr;
            // The data point type is the one stored in param_classes, not one implied by the typed
            // table.
            return std::make_unique<BoolParamClass>(shared.id, shared.name, shared.persistent, shared.dataPointTypeId,
                *defaultContent);
        });
}

ParamClasses ParamClassDao::enumParamClasses(const EnumTypes &enumTypes) const
{
    const QString table = QStringLiteral("param_enum_classes");
    return readParamClasses(m_connection,
        QStringLiteral("SELECT param_classes_id, param_classes_name, param_classes_persistent, "
                       "data_point_types_id, enum_types_id, param_enum_classes_default FROM param_classes "
                       "INNER JOIN param_enum_classes USING (param_classes_id) ORDER BY param_classes_id"),
        "param_enum_classes: element",
        [&](const QSqlQuery &query, const SharedColumns &shared) -> std::unique_ptr<ParamClass> {
            const auto enumTypeId
                = SqlReader<EnumType::Id>::fromQuery(query.value(4), table, QStringLiteral("enum_types_id"));
            if (!enumTypeId)
                return nullptr;
            // A class without its enum type could not check a single content.
            const auto enumType = enumTypes.find(*enumTypeId);
            // readEnumTypes() leaves out types with an unreadable row, so a readable id can still
            // have no entry here. The warning names both the class and the type.
            if (enumType == enumTypes.end()) {
                qCWarning(logCategoryDataTree) << "param_enum_classes: element" << shared.id
                                               << "not inserted, enum type" << *enumTypeId << "not loaded";
                return nullptr;
            }
            const auto defaultContent = SqlReader<std::optional<int>>::fromQuery(query.value(5), table,
                QStringLiteral("param_enum_classes_default"));
            if (!defaultContent)
                return nullptr;
            // The record gets a plain pointer while enumTypes keeps the ownership, so the enum
            // type must not be destroyed before the record is done with it.
            return std::make_unique<EnumParamClass>(shared.id, shared.name, shared.persistent, shared.dataPointTypeId,
                *defaultContent, enumType->second.get());
        });
}

// Of the typed columns 4 to 8 only the default may be empty. The unit type, both limits and the
// decimals are required, and one unreadable value among them skips the class.
ParamClasses ParamClassDao::float64ParamClasses() const
{
    const QString table = QStringLiteral("param_float64_classes");
    return readParamClasses(m_connection,
        QStringLiteral("SELECT param_classes_id, param_classes_name, param_classes_persistent, "
                       "data_point_types_id, unit_types_id, param_float64_classes_default, "
                       "param_float64_classes_min, param_float64_classes_max, "
                       "param_float64_classes_decimals FROM param_classes "
                       "INNER JOIN param_float64_classes USING (param_classes_id) ORDER BY param_classes_id"),
        "param_float64_classes: element",
        [&](const QSqlQuery &query, const SharedColumns &shared) -> std::unique_ptr<ParamClass> {
            const auto unitTypeId
                = SqlReader<UnitType::Id>::fromQuery(query.value(4), table, QStringLiteral("unit_types_id"));
            if (!unitTypeId)
                return nullptr;
            const auto defaultContent = SqlReader<std::optional<double>>::fromQuery(query.value(5), table,
                QStringLiteral("param_float64_classes_default"));
            if (!defaultContent)
                return nullptr;
            const auto minValue
                = SqlReader<double>::fromQuery(query.value(6), table, QStringLiteral("param_float64_classes_min"));
            if (!minValue)
                return nullptr;
            const auto maxValue
                = SqlReader<double>::fromQuery(query.value(7), table, QStringLiteral("param_float64_classes_max"));
            if (!maxValue)
                return nullptr;
            const auto decimals
                = SqlReader<int>::fromQuery(query.value(8), table, QStringLiteral("param_float64_classes_decimals"));
            if (!decimals)
                return nullptr;
            // The constructor takes the limits before the default, while the SELECT list has the
            // default in column 5 and the limits in 6 and 7. Both limits are plain doubles, so
            // exchanging them would still compile.
            return std::make_unique<Float64ParamClass>(shared.id, shared.name, shared.persistent,
                shared.dataPointTypeId, *unitTypeId, *minValue, *maxValue, *defaultContent, *decimals);
        });
}

// Works like the float64 reader without the decimals. The default and the limits are read as
// qint64, because a double cannot hold every integer above 2 to the power of 53 exactly.
ParamClasses ParamClassDao::int64ParamClasses() const
{
    const QString table = QStringLiteral("param_int64_classes");
    return readParamClasses(m_connection,
        QStringLiteral("SELECT param_classes_id, param_classes_name, param_classes_persistent, "
                       "data_point_types_id, unit_types_id, param_int64_classes_default, "
                       "param_int64_classes_min, param_int64_classes_max FROM param_classes "
                       "INNER JOIN param_int64_classes USING (param_classes_id) ORDER BY param_classes_id"),
        "param_int64_classes: element",
        [&](const QSqlQuery &query, const SharedColumns &shared) -> std::unique_ptr<ParamClass> {
            const auto unitTypeId
                = SqlReader<UnitType::Id>::fromQuery(query.value(4), table, QStringLiteral("unit_types_id"));
            if (!unitTypeId)
                return nullptr;
            const auto defaultContent = SqlReader<std::optional<qint64>>::fromQuery(query.value(5), table,
                QStringLiteral("param_int64_classes_default"));
            if (!defaultContent)
                return nullptr;
            const auto minValue
                = SqlReader<qint64>::fromQuery(query.value(6), table, QStringLiteral("param_int64_classes_min"));
            if (!minValue)
                return nullptr;
            const auto maxValue
                = SqlReader<qint64>::fromQuery(query.value(7), table, QStringLiteral("param_int64_classes_max"));
            if (!maxValue)
                return nullptr;
            return std::make_unique<Int64ParamClass>(shared.id, shared.name, shared.persistent, shared.dataPointTypeId,
                *unitTypeId, *minValue, *maxValue, *defaultContent);
        });
}

ParamClasses ParamClassDao::dateParamClasses() const
{
    // SQLite's date() turns the stored default into YYYY-MM-DD text and drops any time part before
    // it is read as a QDate. A NULL default stays NULL, and a value that date() cannot interpret
    // becomes NULL too, so it counts as no default instead of skipping the class.
    return readParamClasses(m_connection,
        QStringLiteral("SELECT param_classes_id, param_classes_name, param_classes_persistent, "
                       "data_point_types_id, date(param_date_classes_default) FROM param_classes "
                       "INNER JOIN param_date_classes USING (param_classes_id) ORDER BY param_classes_id"),
        "param_date_classes: element",
        [](const QSqlQuery &query, const SharedColumns &shared) -> std::unique_ptr<ParamClass> {
            const auto defaultContent = SqlReader<std::optional<QDate>>::fromQuery(query.value(4),
                QStringLiteral("param_date_classes"), QStringLiteral("param_date_classes_default"));
            if (!defaultContent)
                return nullptr;
            return std::make_unique<DateParamClass>(shared.id, shared.name, shared.persistent, shared.dataPointTypeId,
                *defaultContent);
        });
}

ParamClasses ParamClassDao::timeParamClasses() const
{
    // time() gives HH:MM:SS text without any date part or fraction of a second: a stored 08:30 is
    // read as 08:30:00. As with date(), NULL and values it cannot interpret come out as NULL,
    // hence as no default.
    return readParamClasses(m_connection,
        QStringLiteral("SELECT param_classes_id, param_classes_name, param_classes_persistent, "
                       "data_point_types_id, time(param_time_classes_default) FROM param_classes "
                       "INNER JOIN param_time_classes USING (param_classes_id) ORDER BY param_classes_id"),
        "param_time_classes: element",
        [](const QSqlQuery &query, const SharedColumns &shared) -> std::unique_ptr<ParamClass> {
            const auto defaultContent = SqlReader<std::optional<QTime>>::fromQuery(query.value(4),
                QStringLiteral("param_time_classes"), QStringLiteral("param_time_classes_default"));
            if (!defaultContent)
                return nullptr;
            return std::make_unique<TimeParamClass>(shared.id, shared.name, shared.persistent, shared.dataPointTypeId,
                *defaultContent);
        });
}

// There is no default column here, so unlike the other typed readers this one passes none on; the
// interface is the only typed setting of a node parameter class.
ParamClasses ParamClassDao::nodeParamClasses(const NodeInterfaces &nodeInterfaces) const
{
    return readParamClasses(m_connection,
        QStringLiteral("SELECT param_classes_id, param_classes_name, param_classes_persistent, "
                       "data_point_types_id, node_interfaces_id FROM param_classes "
                       "INNER JOIN param_node_classes USING (param_classes_id) ORDER BY param_classes_id"),
        "param_node_classes: element",
        [&](const QSqlQuery &query, const SharedColumns &shared) -> std::unique_ptr<ParamClass> {
            const auto nodeInterfaceId = SqlReader<NodeInterface::Id>::fromQuery(query.value(4),
                QStringLiteral("param_node_classes"), QStringLiteral("node_interfaces_id"));
            if (!nodeInterfaceId)
                return nullptr;
            // A class without its interface could not check a single content.
            const auto nodeInterface = nodeInterfaces.find(*nodeInterfaceId);
            if (nodeInterface == nodeInterfaces.end()) {
                qCWarning(logCategoryDataTree) << "param_node_classes: element" << shared.id
                                               << "not inserted, node interface" << *nodeInterfaceId << "not loaded";
                return nullptr;
            }
            // As with enum classes, the record points into nodeInterfaces, which stays the owner.
            return std::make_unique<NodeParamClass>(shared.id, shared.name, shared.persistent, shared.dataPointTypeId,
                nodeInterface->second.get());
        });
}

ParamClasses ParamClassDao::stringParamClasses() const
{
    const QString table = QStringLiteral("param_string_classes");
    return readParamClasses(m_connection,
        QStringLiteral("SELECT param_classes_id, param_classes_name, param_classes_persistent, "
                       "data_point_types_id, param_string_classes_default, "
                       "param_string_classes_pcre_pattern FROM param_classes "
                       "INNER JOIN param_string_classes USING (param_classes_id) ORDER BY param_classes_id"),
        "param_string_classes: element",
        [&](const QSqlQuery &query, const SharedColumns &shared) -> std::unique_ptr<ParamClass> {
            const auto defaultContent = SqlReader<std::optional<QString>>::fromQuery(query.value(4), table,
                QStringLiteral("param_string_classes_default"));
            if (!defaultContent)
                return nullptr;
            // Unlike the default, the pattern is read without an inner optional, so there is no
            // form for a class without one: an unreadable pattern skips the class.
            const auto pattern = SqlReader<QString>::fromQuery(query.value(5), table,
                QStringLiteral("param_string_classes_pcre_pattern"));
            if (!pattern)
                return nullptr;
            return std::make_unique<StringParamClass>(shared.id, shared.name, shared.persistent, shared.dataPointTypeId,
                *defaultContent, *pattern);
        });
}

} // namespace Data::Tree
