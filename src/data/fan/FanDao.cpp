/*
 * Reads fan types and fan connections from the catalogue database into new objects owned by the
 * caller. Both lookups take the same path: run() prepares, binds and steps to the first row,
 * column() checks each value, and the first failure ends the lookup with null. findFanProfile()
 * goes on to call findFanSpec() for the fan type, so a profile is never returned without one.
 */
#include "data/fan/FanDao.h"

#include "data/SqlCheck.h"
#include "data/SqliteConnection.h"
#include "data/fan/FanCatalogueEntry.h"
#include "data/fan/FanProfile.h"
#include "util/Logging.h"

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <optional>

namespace Data::Fan {

namespace {

// A column in the type the catalogue promises; a value that cannot be converted ends the read.
std::optional<QVariant> column(const QSqlQuery &query, int index, const char *table, const char *name,
    QMetaType::Type type)
{
    QVariant value = query.value(index);
    // SQLite types values loosely and integers arrive wider than the UShort and Int asked for
    // here, so a mismatch is normal at first and leads to a conversion.
    if (int(value.type()) == int(type))
        return value;
    // convert() changes the value in place even when it fails, so the log needs this copy.
    const QVariant original = value;
    if (!value.convert(int(type))) {
        qCWarning(logCategoryDataTree)
            << QStringLiteral("%1.%2 contains wrong type:").arg(QLatin1String(table), QLatin1String(name)) << original;
        return std::nullopt;
    }
    return value;
}

// True only when the query stands on its first row, ready for column(). No match and an SQL error
// both give false, so callers cannot tell them apart.
bool run(QSqlQuery &query, const char *statement, const QHash<QString, QVariant> &bindings)
{
    bool ok = query.prepare(QString::fromLatin1(statement));
    checkQuery(query, ok);
    if (!ok)
        return false;
    // Binding is by name, so the unordered iteration of the hash does no harm; it has to come
    // after prepare().
    for (auto it = bindings.cbegin(); it != bindings.cend(); ++it)
        query.bindValue(it.key(), it.value());
    ok = query.exec();
    checkQuery(query, ok);
    return ok && query.next();
}

} // namespace

FanDao::FanDao(SqliteConnection *connection)
    : m_connection(connection)
{
}

FanDao::~FanDao() = default;

std::unique_ptr<FanSpec> FanDao::findFanSpec(const VtNumber &vtNumber) const
{
    QSqlQuery query(m_connection->database());
    // With versions 1, 3 and 5 stored, a request for version 4 gets 3 and a request for 0 gets
    // nothing. Without the descending order, LIMIT 1 could return an older version than the best
    // match.
    if (!run(query,
            "SELECT fans_erp_code, fans_vt_number, fans_vt_version, fans_manufacturer_name, "
            "fans_rpm_min, fans_diameter, fans_phase_count FROM fans WHERE fans_vt_number = "
            ":fansVtNumber AND fans_vt_version <= :fansVtVersion ORDER BY fans_vt_version DESC "
            "LIMIT 1",
            { { QStringLiteral(":fansVtNumber"), int(vtNumber.number()) },
                { QStringLiteral(":fansVtVersion"), int(vtNumber.version()) } }))
        return nullptr;

    // The index passed to column() is the position in the SELECT list; table and column name serve
    // the warning only. Reordering the SELECT means renumbering these calls.
    const auto erpCode = column(query, 0, "fans", "fans_erp_code", QMetaType::QString);
    if (!erpCode)
        return nullptr;
    const auto number = column(query, 1, "fans", "fans_vt_number", QMetaType::UShort);
    if (!number)
        return nullptr;
    const auto version = column(query, 2, "fans", "fans_vt_version", QMetaType::UShort);
    if (!version)
        return nullptr;
    const auto manufacturer = column(query, 3, "fans", "fans_manufacturer_name", QMetaType::QString);
    if (!manufacturer)
        return nullptr;
    const auto rpmMin = column(query, 4, "fans", "fans_rpm_min", QMetaType::Double);
    if (!rpmMin)
        return nullptr;
    const auto diameter = column(query, 5, "fans", "fans_diameter", QMetaType::Double);
    if (!diameter)
        return nullptr;
    const auto phaseCount = column(query, 6, "fans", "fans_phase_count", QMetaType::Int);
    if (!phaseCount)
        return nullptr;
    // The version is the one of the row found, which may be lower than the one requested.
    return std::make_unique<FanSpec>(erpCode->toString(),
        VtNumber(quint16(number->toUInt()), quint16(version->toUInt())), manufacturerFromName(manufacturer->toString()),
        rpmMin->toDouble(), diameter->toDouble(), phaseCount->toInt());
}

std::unique_ptr<FanProfile> FanDao::findFanProfile(int fanId) const
{
    QSqlQuery query(m_connection->database());
    // The join supplies the type's number and version; the maximum speed belongs to the
    // connection, not to the fan type.
    if (!run(query,
            "SELECT fans_vt_number, fans_vt_version, fan_connections_rpm_max FROM fan_connections "
            "INNER JOIN fans USING (fans_erp_code) WHERE fan_connections_id = :fanId ORDER BY "
            "fan_connections_id ASC LIMIT 1",
            { { QStringLiteral(":fanId"), fanId } }))
        return nullptr;

    const auto number = column(query, 0, "fans", "fans_vt_number", QMetaType::UShort);
    if (!number)
        return nullptr;
    const auto version = column(query, 1, "fans", "fans_vt_version", QMetaType::UShort);
    if (!version)
        return nullptr;
    const auto rpmMax = column(query, 2, "fan_connections", "fan_connections_rpm_max", QMetaType::Double);
    if (!rpmMax)
        return nullptr;
    // The version read above satisfies "not above" itself, so this finds that same version and not
    // an older one.
    auto fanSpec = findFanSpec(VtNumber(quint16(number->toUInt()), quint16(version->toUInt())));
    if (!fanSpec)
        return nullptr;
    // The profile takes over the FanSpec; the local pointer is empty afterwards.
    return std::make_unique<FanProfile>(fanId, rpmMax->toDouble(), std::move(fanSpec));
}

quint16 FanDao::manufacturerFromName(const QString &name)
{
    // Built once, on the first call. The lookup is exact, including upper and lower case.
    static const QHash<QString, quint16> codes {
        { QStringLiteral("EBM"), FanSpec::Ebm },
        { QStringLiteral("ZA"), FanSpec::Za },
        { QStringLiteral("E-Flow"), FanSpec::EFlow },
        { QStringLiteral("Rotomatika"), FanSpec::Rotomatika },
    };
    // An unknown name gives OtherManufacturer (4) without a warning and does not fail the read.
    return codes.value(name, FanSpec::OtherManufacturer);
}

} // namespace Data::Fan
