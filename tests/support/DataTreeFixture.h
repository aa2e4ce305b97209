#pragma once

#include "support/TempDatabase.h"

#include <QString>
#include <QVariant>

namespace TestSupport {

// A temporary node-parameter database for data-tree tests: the tables of the generated default
// database, a small schema and the root row (entry id 1). Open it with a Data::SqliteConnection
// on filePath(); add rows with exec().
//
// Node classes: Root 1, Server 9, TempSensor 28, System 14, Coils 37, Coil 38.
// Node interface TempSrc 8 = {TempSensor}. Enum type ReglMode 8 with subidx 0, 1, 2.
// Process data, one per data type:
//   ReleaseActive 297 Bool (default true), CurrentReglMode 296 Enum (ReglMode, default 1),
//   TempValue 170 Float64 (DegC, -50 to 100, default 20.0, 1 decimal),
//   MacAddress 311 String (pattern of hex digits and colons),
//   DigitalInputImpulseCounter 113 Int64 (Count, 0 to 1000000), SystemResetEventDate 745 Date,
//   SystemResetEventTime 746 Time, TempSrc 169 Node (TempSrc).
// Parameters, persistent and not, per data type:
//   Bool SignalInvert 110 (default false), MonitorOn 138 (default true);
//   Enum HeatExchanger 163 (ReglMode, default 1), Refrigerant 164 (ReglMode, default 0);
//   Float64 TempSp 167 (DegC, -40 to 100, default 25.0, 2 decimals),
//     BusMasterFanCv 287 (Percent, 0 to 100, default 0.0);
//   String Ip4Address 239 (no default, anchored pattern of four dotted numbers),
//     Ip6Address 240 (default "", hex digits and colons);
//   Int64 CoilCount 161 (Count, 1 to 5, default 1), EcFanId 154 (Count, 0 to 32767, default 0);
//   Date FactorySettingsDate 553 (default 2020-01-01), SystemDate 392 (no default);
//   Time NightSetbackStartTime 206 (default 22:00:00), SystemTime 393 (no default);
//   Node AnalogSignalSrc 115, DigitalSignalSrc 119 (both TempSrc).
class DataTreeFixture
{
public:
    DataTreeFixture();
    // Takes the table definitions from another node-parameter database.
    explicit DataTreeFixture(const QString &tablesFrom);

    // Selects the whole schema of the generated default database (every class, enum and unit as
    // the unit has them) instead of the small one above; the tree then holds only the root.
    struct DefaultSchema
    {
    };
    explicit DataTreeFixture(DefaultSchema);

    bool isValid() const { return m_valid; }
    QString filePath() const;
    // Runs further statements on the file (separated by ';' at line ends).
    bool exec(const QString &script) const;
    // The first column of the first row, e.g. of "SELECT COUNT(*) FROM node_objects".
    QVariant queryValue(const QString &statement) const;
    // The statement that shows a parameter class of the table (e.g. "param_int64_classes") in
    // another unit.
    static QString unitScript(int paramClassId, const char *table, int unitTypeId);
    // Gives a Float64 parameter class another unit (a Data::Tree::UnitType::Id), for the cases
    // of a data point in an unexpected unit. Takes effect for a tree loaded afterwards.
    bool setFloat64Unit(int paramClassId, int unitTypeId) const;
    // Gives a Float64 parameter class other limits, for values that the unit's own limits refuse.
    bool setFloat64Limits(int paramClassId, double min, double max) const;
    // The same for an Int64 parameter class, e.g. a count beyond the unit's own range.
    bool setInt64Limits(int paramClassId, qint64 min, qint64 max) const;

    // The generated default node-parameter database.
    static QString defaultDatabase();
    static QString schemaScript();

private:
    TempDatabase m_temp;
    bool m_valid = false;
};

} // namespace TestSupport
