#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/dao/VersionWrite.h"
#include "data/tree/param/ParamRecord.h"
#include "data/tree/param/TypedParamVersion.h"
#include "data/tree/point/Traits.h"
#include "util/Logging.h"
#include "util/OptionalConversions.h"
#include "util/SqlReader.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Data {
class SqliteConnection;
class SqliteStatement;
} // namespace Data

namespace Data::Tree {

class Node;

// Parameter rows and their versions in the node-parameter database. A version is a row of
// param_object_versions joined with its value row in the typed table; reads see complete
// versions only. Failed statements are logged and give empty results; nothing is thrown.
class ParamDao
{
public:
    // The connection is not owned and must outlive the accessor.
    explicit ParamDao(Data::SqliteConnection &connection);
    virtual ~ParamDao();
    ParamDao(const ParamDao &) = delete;
    ParamDao &operator=(const ParamDao &) = delete;

    // What a stored param_objects row stands for, and its newest revision (empty without one).
    struct StoredParam
    {
        ParamClass::Id paramClassId;
        int nodeObjectId;
        std::optional<int> newestRevision;
    };
    using StoredParams = std::unordered_map<int, StoredParam>;

    // Inserts the param_objects row of a node's parameter under that id, or a new one when it is
    // empty; the row's id, or empty on failure.
    std::optional<int> createParam(ParamClass::Id paramClassId, int nodeObjectId,
        std::optional<int> paramObjectId = std::nullopt) const;
    // Every readable param_objects row by its id; empty when the table cannot be read.
    std::optional<StoredParams> storedParams() const;
    // The node's parameter rows in database order; unreadable rows are skipped.
    std::vector<ParamRecord> loadParams(const Node &node) const;

    // The newest version; empty when there is none or a column cannot be read.
    template<typename DataTypeId>
    std::unique_ptr<TypedParamVersion<DataTypeId>> paramVersion(int paramObjectId) const;

    // The highest revision stored, whether its value row can be read, is missing or not; empty
    // when there is no version.
    std::optional<int> newestRevision(int paramObjectId) const;

    // The number of stored versions of a parameter kept after a write.
    static constexpr unsigned int maxVersions = 10;

    // Stores a version with that revision, raised above the highest stored revision if it is not
    // above it already, deletes the versions beyond the newest maxVersions, and returns the new
    // version as read back. All of it is kept together or not at all: on any failure everything
    // of the write is rolled back and the result is empty. Inside an open transaction (a tree
    // build) the write becomes part of it.
    template<typename DataTypeId>
    std::unique_ptr<TypedParamVersion<DataTypeId>> setParamVersion(int paramObjectId, int revision,
        const typename TypedParamVersion<DataTypeId>::ContentType &content) const;

    // Hands a parameter's new content to the version batch open on the connection, if any
    // (VersionBatch::holdChange): it announces the change after its commit, or takes it back with
    // undo, unannounced, when it is rolled back. False when no batch is open: the change is the
    // caller's to announce at once.
    bool holdChange(const QObject *guard, std::function<void()> undo, std::function<void()> announce) const;

private:
    // The statements of one data type's value table, built once.
    struct TypedTexts
    {
        QString table;
        QString readExpression;
        QString newestVersion;
        QString insertValue;
        // The value insert returns the value as read back (a date or a time goes through a
        // conversion); any other column holds exactly the value bound.
        bool returnsValue;
    };
    struct VersionRow
    {
        int id;
        int revision;
        QDateTime timestamp;
        QVariant value;
        // The value belongs to a class whose values never reach a log.
        bool secret;
    };

    template<typename DataTypeId>
    static const TypedTexts &texts();
    static TypedTexts typedTexts(const QString &table, const QString &readExpression, const QString &writeExpression);
    template<typename DataTypeId>
    static std::unique_ptr<TypedParamVersion<DataTypeId>> versionOf(const std::optional<VersionRow> &row,
        const TypedTexts &texts);

    // Runs the connection's prepared statement of that text with the values bound in order; null,
    // logged, when it fails. A read's caller finishes it once it has taken its rows.
    // Where a failed statement is told: in a warning of its own, or as the cause of the version
    // write it belongs to (which the connection reports once while storing fails).
    enum class Failure { Warned, OfTheWrite };
    Data::SqliteStatement *run(const QString &text, std::initializer_list<QVariant> values,
        Failure failure = Failure::Warned) const;
    bool pruneVersions(int paramObjectId) const;
    std::optional<VersionRow> newestVersion(int paramObjectId, const TypedTexts &texts) const;
    // Inserts the version row and its value row; the new version as the inserts return it, or
    // empty on failure. The revision is raised above the highest stored one, readable or not, so
    // that a newest version that cannot be read (or a writer that went ahead) never blocks the
    // write.
    std::optional<VersionRow> insertVersion(int paramObjectId, int revision, const TypedTexts &texts,
        const QVariant &value) const;

    // A value that is not NULL must convert to T, so that a text in a number column does not
    // load as 0. The warning shows a secret value as "***".
    template<typename T>
    static std::optional<std::optional<T>> readContent(const QVariant &value, const QString &table,
        const QString &column, bool secret);
    template<typename T>
    static QVariant boundValue(const std::optional<T> &content);

    Data::SqliteConnection &m_connection;
};

template<typename DataTypeId>
const ParamDao::TypedTexts &ParamDao::texts()
{
    static const TypedTexts built = typedTexts(ParamObjectVersionsTable<DataTypeId>::name(),
        ReadParamObjectVersion<DataTypeId>::name(), WriteParamObjectVersion<DataTypeId>::name(QStringLiteral("?")));
    return built;
}

template<typename DataTypeId>
std::unique_ptr<TypedParamVersion<DataTypeId>> ParamDao::versionOf(const std::optional<VersionRow> &row,
    const TypedTexts &texts)
{
    using Version = TypedParamVersion<DataTypeId>;
    if (!row)
        return {};
    const auto content = readContent<typename Version::ContentType::value_type>(row->value, texts.table,
        texts.readExpression, row->secret);
    if (!content)
        return {};
    return std::make_unique<Version>(row->id, row->revision, row->timestamp, *content);
}

template<typename DataTypeId>
std::unique_ptr<TypedParamVersion<DataTypeId>> ParamDao::paramVersion(int paramObjectId) const
{
    const TypedTexts &typed = texts<DataTypeId>();
    return versionOf<DataTypeId>(newestVersion(paramObjectId, typed), typed);
}

template<typename DataTypeId>
std::unique_ptr<TypedParamVersion<DataTypeId>> ParamDao::setParamVersion(int paramObjectId, int revision,
    const typename TypedParamVersion<DataTypeId>::ContentType &content) const
{
    VersionWrite write(m_connection);
    const TypedTexts &typed = texts<DataTypeId>();
    std::unique_ptr<TypedParamVersion<DataTypeId>> stored;
    if (write.isOpen())
        stored = versionOf<DataTypeId>(insertVersion(paramObjectId, revision, typed, boundValue(content)), typed);
    if (!write.finish(stored && pruneVersions(paramObjectId)))
        return {};
    return stored;
}

template<typename T>
std::optional<std::optional<T>> ParamDao::readContent(const QVariant &value, const QString &table,
    const QString &column, bool secret)
{
    if (value.isNull())
        return std::optional<T>();
    QVariant converted = value;
    if (value.canConvert<T>() && converted.convert(qMetaTypeId<T>()))
        return std::optional<T>(converted.value<T>());
    const QString warning = QStringLiteral("%1.%2 contains wrong type:").arg(table, column);
    if (secret)
        qCWarning(logCategoryDataTree).noquote() << warning << "***";
    else
        qCWarning(logCategoryDataTree) << qUtf8Printable(warning) << value;
    return std::nullopt;
}

template<typename T>
QVariant ParamDao::boundValue(const std::optional<T> &content)
{
    if constexpr (std::is_same_v<T, QString>) {
        // The driver binds a null string as NULL; an engaged one must stay a text.
        if (content && content->isNull())
            return QVariant(QString::fromLatin1(""));
    }
    return Util::convertStdOptionalToQVariant(content);
}

} // namespace Data::Tree
