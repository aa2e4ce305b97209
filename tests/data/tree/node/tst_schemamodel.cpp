/*
 * Tests the schema types in memory, without a database: the compiled id enumerations, the
 * conversion of query values by Util::SqlReader, and the content checks of the parameter classes.
 * The table-driven tests come in pairs, where Qt Test runs the function ending in _data first and
 * then calls its partner once per row, which fetches the columns by name. The parameter classes
 * are constructed directly, and those for enums and nodes borrow an EnumType or NodeInterface that
 * has to outlive them.
 */
#include "data/enum/Refrigerant.h"
#include "data/enum/SystemVariant.h"
#include "data/tree/DataPointError.h"
#include "data/tree/DataPointType.h"
#include "data/tree/DataType.h"
#include "data/tree/UnitType.h"
#include "data/tree/param/classes/BoolParamClass.h"
#include "data/tree/param/classes/DateParamClass.h"
#include "data/tree/param/classes/EnumParamClass.h"
#include "data/tree/param/classes/Float64ParamClass.h"
#include "data/tree/param/classes/Int64ParamClass.h"
#include "data/tree/param/classes/NodeParamClass.h"
#include "data/tree/param/classes/StringParamClass.h"
#include "data/tree/param/classes/TimeParamClass.h"
#include "support/LogCapture.h"
#include "util/SqlReader.h"

#include <QMetaEnum>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Data::Tree;

// Test columns are stored through Qt's meta-type system, so these types must be declared before
// addColumn() and QFETCH use them. The id enumerations need no declaration here, since
// QMetaEnum::fromType() already requires them to be registered with Qt.
Q_DECLARE_METATYPE(QMetaEnum)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<QString>)

class TestSchemaModel : public QObject
{
    Q_OBJECT

private slots:
    void identifiers_data();
    void identifiers();
    void identifiersPrintByKey();
    void numberWithoutKeyPassesUnchanged();
    void enumOptionsPrintByKey();
    void sqlReader();
    void float64Check_data();
    void float64Check();
    void int64Check_data();
    void int64Check();
    void stringCheck_data();
    void stringCheck();
    void enumCheckAndPositions();
    void emptyEnumType();
    void boolDateTimeNodeChecks();
};

// Each row names an enumeration, its number of keys, and one key with its value. Adding or
// removing a key means changing the count in every row of that enumeration.
void TestSchemaModel::identifiers_data()
{
    QTest::addColumn<QMetaEnum>("enumeration");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");

    QTest::newRow("NodeClass first") << QMetaEnum::fromType<NodeClass::Id>() << 216 << "Root" << 1;
    // The value 224 with only 216 keys shows that the numbering has gaps, so an id can't be used
    // as an index into the keys.
    QTest::newRow("NodeClass last") << QMetaEnum::fromType<NodeClass::Id>() << 216 << "SwitchExtDeviceSignal" << 224;
    QTest::newRow("NodeInterface") << QMetaEnum::fromType<NodeInterface::Id>() << 19 << "ConductivitySrc" << 24;
    QTest::newRow("EnumType") << QMetaEnum::fromType<EnumType::Id>() << 43 << "ExtDeviceMonitorDeviceType" << 48;
    QTest::newRow("ParamClass first") << QMetaEnum::fromType<ParamClass::Id>() << 740 << "AnalogInputCurrentMin" << 101;
    QTest::newRow("ParamClass last") << QMetaEnum::fromType<ParamClass::Id>() << 740 << "ExtDeviceMonitorWarningActive"
                                     << 875;
    // The doubled "Spread" is part of the key. generatedDefault() in tst_schemaloading.cpp
    // compares database names with these keys, so changing the spelling on one side only breaks
    // that test.
    QTest::newRow("ParamClass spelled as it stands")
        << QMetaEnum::fromType<ParamClass::Id>() << 740 << "FanCvMinMonitorSpreadSpreadOutletTempAmbientTemp" << 526;
    QTest::newRow("UnitType") << QMetaEnum::fromType<UnitType::Id>() << 42 << "MicroSiemensPerCentiMetre" << 46;
    QTest::newRow("DataType") << QMetaEnum::fromType<DataType::Id>() << 8 << "NodeType" << 8;
    QTest::newRow("DataPointType") << QMetaEnum::fromType<DataPointType::Id>() << 2 << "ProcessDataType" << 2;
    QTest::newRow("DataPointError") << QMetaEnum::fromType<DataPointError::Id>() << 6 << "BadCheck" << 5;
}

void TestSchemaModel::identifiers()
{
    QFETCH(QMetaEnum, enumeration);
    QFETCH(int, count);
    QFETCH(QString, key);
    QFETCH(int, value);

    QCOMPARE(enumeration.keyCount(), count);
    bool ok = false;
    // An unknown key gives -1, and ok tells that apart from a real value. The temporary byte array
    // lives until the end of the full expression, long enough for the call.
    QCOMPARE(enumeration.keyToValue(key.toLatin1().constData(), &ok), value);
    QVERIFY(ok);
}

void TestSchemaModel::identifiersPrintByKey()
{
    QString text;
    // The QDebug object is a temporary that writes into text and is finished when the statement
    // ends, so text may be read only afterwards.
    QDebug(&text) << NodeClass::Root << NodeClass::SwitchExtDeviceSignal << ParamClass::AnalogInputCurrentMin
                  << ParamClass::ExtDeviceMonitorWarningActive << UnitType::MicroSiemensPerCentiMetre;
    // Looks for the end of the qualified name only, which leaves open how much scope is printed in
    // front of it.
    for (const char *key : { "::Root", "::SwitchExtDeviceSignal", "::AnalogInputCurrentMin",
             "::ExtDeviceMonitorWarningActive", "::MicroSiemensPerCentiMetre" })
        QVERIFY2(text.contains(QLatin1String(key)), qPrintable(text));
}

void TestSchemaModel::numberWithoutKeyPassesUnchanged()
{
    // valueToKey() returns a null pointer for a number without key; 2 is one of the gaps in
    // NodeClass.
    QVERIFY(!QMetaEnum::fromType<NodeClass::Id>().valueToKey(2));
    const QVariant stored(qlonglong(2));
    QVERIFY(stored.canConvert<NodeClass::Id>());
    QCOMPARE(int(stored.value<NodeClass::Id>()), 2);
    // 876 is one past 875, the last ParamClass value listed in identifiers_data(). The number must
    // survive the way into a QVariant and back.
    QCOMPARE(QVariant::fromValue(static_cast<ParamClass::Id>(876)).toInt(), 876);
}

void TestSchemaModel::enumOptionsPrintByKey()
{
    // The option enumerations carry the values of the schema's enum types.
    QCOMPARE(QMetaEnum::fromType<Data::Enum::SystemVariant::Id>().valueToKey(65535), "DrunLegacy");
    QCOMPARE(int(Data::Enum::Refrigerant::Unknown), 1);
    QCOMPARE(QMetaEnum::fromType<Data::Enum::Refrigerant::Id>().keyCount(), 26);
}

// fromQuery() returns a result that is empty when the value has the wrong type, so a successful
// one is dereferenced and a refusal is tested with "!". Table and column serve the message only,
// as in "t.c contains wrong type". The log is cleared between sections so that each count starts
// at zero.
void TestSchemaModel::sqlReader()
{
    TestSupport::LogCapture log;
    const QString table = QStringLiteral("t");
    const QString column = QStringLiteral("c");

    // Identifiers: a number passes unchanged, a text that is no number is a wrong type.
    QCOMPARE(*Util::SqlReader<ParamClass::Id>::fromQuery(QVariant(qlonglong(999)), table, column),
        static_cast<ParamClass::Id>(999));
    QVERIFY(log.messages(QtWarningMsg).isEmpty());
    QVERIFY(!Util::SqlReader<ParamClass::Id>::fromQuery(QVariant(QStringLiteral("abc")), table, column));
    QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.data.tree")).size(), 1);
    QCOMPARE(log.messages().at(0).text, QStringLiteral("t.c contains wrong type: QVariant(QString, \"abc\")"));
    log.clear();

    // Plain numbers: a text converts (to 0 when it is no number); a date does not.
    QCOMPARE(*Util::SqlReader<int>::fromQuery(QVariant(QStringLiteral("x")), table, column), 0);
    QVERIFY(!Util::SqlReader<int>::fromQuery(QVariant(QDate(2020, 1, 1)), table, column));
    QVERIFY(!Util::SqlReader<QDate>::fromQuery(QVariant(qlonglong(5)), table, column));
    // One warning for each of the two refusals; turning the text "x" into 0 is not reported.
    QCOMPARE(log.messages(QtWarningMsg).size(), 2);
    log.clear();

    // The SQLite driver's NULL is a null text: the zero value without the NULL test,
    // an absent value with it.
    const QVariant null(QVariant::String);
    QCOMPARE(*Util::SqlReader<int>::fromQuery(null, table, column), 0);
    QCOMPARE(int(*Util::SqlReader<NodeClass::Id>::fromQuery(null, table, column)), 0);
    // There are two levels here: the outer one says that the conversion worked, the inner one that
    // the value was NULL. Testing only the outer one would take NULL for a value.
    const auto optional = Util::SqlReader<std::optional<double>>::fromQuery(null, table, column);
    QVERIFY(optional && !optional->has_value());
    // Dereferenced twice, first the result and then the optional date in it.
    QCOMPARE(**Util::SqlReader<std::optional<QDate>>::fromQuery(QVariant(QStringLiteral("2000-01-01")), table, column),
        QDate(2000, 1, 1));
    QVERIFY(!Util::SqlReader<std::optional<QDate>>::fromQuery(QVariant(2.5), table, column));
    // Only the refused 2.5 is reported; NULL and the date text pass silently.
    QCOMPARE(log.messages(QtWarningMsg).size(), 1);
}

// The rows are written for the range 0.0 to 100.0 that float64Check() passes to its class. Both
// limits belong to the range.
void TestSchemaModel::float64Check_data()
{
    QTest::addColumn<std::optional<double>>("content");
    QTest::addColumn<DataPointError::Id>("expected");

    QTest::newRow("min") << std::optional<double>(0.0) << DataPointError::None;
    QTest::newRow("max") << std::optional<double>(100.0) << DataPointError::None;
    QTest::newRow("below") << std::optional<double>(-0.1) << DataPointError::BadValueLow;
    QTest::newRow("above") << std::optional<double>(100.1) << DataPointError::BadValueHigh;
    // Every ordered comparison with NaN is false, so it is neither below the minimum nor above the
    // maximum, and no error is returned.
    QTest::newRow("NaN") << std::optional<double>(std::nan("")) << DataPointError::None;
    QTest::newRow("empty") << std::optional<double>() << DataPointError::BadNull;
}

void TestSchemaModel::float64Check()
{
    QFETCH(std::optional<double>, content);
    QFETCH(DataPointError::Id, expected);
    // The class has a default of 20.0, yet empty content still gives BadNull: check() does not
    // fall back to the default.
    const Float64ParamClass paramClass(ParamClass::TempSp, QStringLiteral("TempSp"), true, DataPointType::ParamType,
        UnitType::DegC, 0.0, 100.0, 20.0, 1);
    QCOMPARE(paramClass.check(content), expected);
}

void TestSchemaModel::int64Check_data()
{
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    QTest::addColumn<qint64>("min");
    QTest::addColumn<qint64>("max");
    QTest::addColumn<std::optional<qint64>>("content");
    QTest::addColumn<DataPointError::Id>("expected");

    QTest::newRow("below") << qint64(-5) << qint64(5) << std::optional<qint64>(-6) << DataPointError::BadValueLow;
    QTest::newRow("above") << qint64(-5) << qint64(5) << std::optional<qint64>(6) << DataPointError::BadValueHigh;
    QTest::newRow("lowest refused") << qint64(-5) << qint64(5) << std::optional<qint64>(lowest)
                                    << DataPointError::BadValueLow;
    // Limits and content have to be compared directly. A test by difference would compute highest
    // - (-5), which overflows qint64.
    QTest::newRow("highest refused") << qint64(-5) << qint64(5) << std::optional<qint64>(highest)
                                     << DataPointError::BadValueHigh;
    // Here the content equals the limit at the very end of the type, where stepping one beyond the
    // limit would overflow.
    QTest::newRow("lowest at min") << lowest << highest << std::optional<qint64>(lowest) << DataPointError::None;
    QTest::newRow("highest at max") << lowest << highest << std::optional<qint64>(highest) << DataPointError::None;
    // The limits are used as given: swapped to -5 and 5 they would accept 0. Since 0 is both below
    // 5 and above -5, the result also shows that the minimum is checked first.
    QTest::newRow("min above max") << qint64(5) << qint64(-5) << std::optional<qint64>(0)
                                   << DataPointError::BadValueLow;
    QTest::newRow("empty") << qint64(-5) << qint64(5) << std::optional<qint64>() << DataPointError::BadNull;
}

void TestSchemaModel::int64Check()
{
    QFETCH(qint64, min);
    QFETCH(qint64, max);
    QFETCH(std::optional<qint64>, content);
    QFETCH(DataPointError::Id, expected);
    const Int64ParamClass paramClass(ParamClass::CoilCount, QStringLiteral("CoilCount"), true, DataPointType::ParamType,
        UnitType::Count, min, max, std::nullopt);
    QCOMPARE(paramClass.check(content), expected);
}

void TestSchemaModel::stringCheck_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<std::optional<QString>>("content");
    QTest::addColumn<DataPointError::Id>("expected");

    QTest::newRow("anchored digits") << "^[0-9]+$" << std::optional<QString>("123") << DataPointError::None;
    QTest::newRow("anchored refuses letter") << "^[0-9]+$" << std::optional<QString>("12a") << DataPointError::BadValue;
    // The pattern is searched for anywhere in the text, so "a1" passes because of its digit. A
    // pattern that is to cover the whole text needs its own anchors, as in the rows above.
    QTest::newRow("unanchored finds digit") << "[0-9]" << std::optional<QString>("a1") << DataPointError::None;
    QTest::newRow("unanchored without digit") << "[0-9]" << std::optional<QString>("ab") << DataPointError::BadValue;
    // An empty text is content, unlike an absent value, which gives BadNull. The empty pattern
    // matches at the start of any text.
    QTest::newRow("empty pattern, empty text") << "" << std::optional<QString>("") << DataPointError::None;
    // The unclosed group is no valid regular expression. BadCheck keeps this apart from BadValue,
    // which blames the content.
    QTest::newRow("invalid pattern") << "(" << std::optional<QString>("(") << DataPointError::BadCheck;
    // Missing content is reported before the pattern matters, so even an invalid one gives
    // BadNull.
    QTest::newRow("invalid pattern, empty") << "(" << std::optional<QString>() << DataPointError::BadNull;
}

void TestSchemaModel::stringCheck()
{
    QFETCH(QString, pattern);
    QFETCH(std::optional<QString>, content);
    QFETCH(DataPointError::Id, expected);
    const StringParamClass paramClass(ParamClass::MacAddress, QStringLiteral("MacAddress"), false,
        DataPointType::ProcessDataType, std::nullopt, pattern);
    QCOMPARE(paramClass.check(content), expected);
}

void TestSchemaModel::enumCheckAndPositions()
{
    EnumType enumType(EnumType::OperatingMode, QStringLiteral("OperatingMode"));
    // Keyed by subidx, not by the value's id; the two differ for all three values below.
    EnumValues values;
    // Inserted out of order: positions follow the subidx, not the insertion.
    for (auto [id, subidx, name] :
        { std::tuple { 7, 5, "Auto" }, std::tuple { 5, 0, "Off" }, std::tuple { 6, 2, "On" } })
        values.emplace(subidx, std::make_unique<EnumValue>(id, subidx, QString::fromLatin1(name)));
    // Hands the values over to the type, so the local map must not be used after this. It happens
    // before any check, because the parameter class only points to enumType.
    enumType.setValues(std::move(values));
    const EnumParamClass paramClass(ParamClass::OperatingMode, QStringLiteral("OperatingMode"), true,
        DataPointType::ParamType, 2, &enumType);

    QCOMPARE(paramClass.check(2), DataPointError::None);
    // Content is a subidx, not a position: 1 is a valid position, but only 0, 2 and 5 exist as
    // subidx.
    QCOMPARE(paramClass.check(1), DataPointError::BadValue);
    QCOMPARE(paramClass.check(std::nullopt), DataPointError::BadNull);
    QCOMPARE(enumType.count(), 3);
    QCOMPARE(enumType.minSubidx(), 0);
    QCOMPARE(enumType.maxSubidx(), 5);
    // Position 0 is subidx 0 ("Off"), position 1 is subidx 2 ("On") and position 2 is subidx 5
    // ("Auto", id 7). The parameter class gives the same answers from its enum type.
    QCOMPARE(enumType.subidxAt(1), 2);
    QCOMPARE(enumType.valueAt(2)->id(), 7);
    QCOMPARE(paramClass.valueCount(), 3);
    QCOMPARE(paramClass.subidxAt(2), 5);
    QCOMPARE(paramClass.textAt(0), QStringLiteral("Off"));
    QCOMPARE(paramClass.defaultContent(), std::optional<int>(2));
}

void TestSchemaModel::emptyEnumType()
{
    const EnumType enumType(EnumType::UnitSystem, QStringLiteral("UnitSystem"));
    const EnumParamClass paramClass(ParamClass::UnitSystem, QStringLiteral("UnitSystem"), true,
        DataPointType::ParamType, std::nullopt, &enumType);
    QCOMPARE(enumType.count(), 0);
    // Without values both limits are 0, the same as for a type whose only subidx is 0. Only
    // count() tells the two apart, and check(0) is still refused.
    QCOMPARE(enumType.minSubidx(), 0);
    QCOMPARE(enumType.maxSubidx(), 0);
    QCOMPARE(paramClass.check(0), DataPointError::BadValue);
    QVERIFY(!paramClass.defaultContent());
}

void TestSchemaModel::boolDateTimeNodeChecks()
{
    const BoolParamClass boolClass(ParamClass::SignalInvert, QStringLiteral("SignalInvert"), true,
        DataPointType::ParamType, std::nullopt);
    // false is converted to an optional that holds a value, so it counts as content and not as
    // missing.
    QCOMPARE(boolClass.check(false), DataPointError::None);
    QCOMPARE(boolClass.check(std::nullopt), DataPointError::BadNull);
    QVERIFY(!boolClass.defaultContent());

    const DateParamClass dateClass(ParamClass::SystemDate, QStringLiteral("SystemDate"), false,
        DataPointType::ProcessDataType, QDate(2000, 1, 1));
    QCOMPARE(dateClass.check(QDate(2024, 2, 29)), DataPointError::None);
    // 2023 is no leap year, so this QDate is invalid. The optional still holds it, hence BadValue
    // and not BadNull; 29 February 2024 exists and passes.
    QCOMPARE(dateClass.check(QDate(2023, 2, 29)), DataPointError::BadValue);
    QCOMPARE(dateClass.check(std::nullopt), DataPointError::BadNull);
    QCOMPARE(dateClass.defaultContent(), std::optional<QDate>(QDate(2000, 1, 1)));

    const TimeParamClass timeClass(ParamClass::SystemTime, QStringLiteral("SystemTime"), false,
        DataPointType::ProcessDataType, std::nullopt);
    QCOMPARE(timeClass.check(QTime(23, 59, 59)), DataPointError::None);
    // QTime accepts hours 0 to 23, so 24:00 makes an invalid time and is refused like the invalid
    // date above.
    QCOMPARE(timeClass.check(QTime(24, 0)), DataPointError::BadValue);
    QCOMPARE(timeClass.check(std::nullopt), DataPointError::BadNull);

    const NodeInterface nodeInterface(NodeInterface::TempSrc, QStringLiteral("TempSrc"),
        { NodeClass::TempSensor, NodeClass::AnalogInput });
    const NodeParamClass nodeClass(ParamClass::TempSrc, QStringLiteral("TempSrc"), true, DataPointType::ParamType,
        &nodeInterface);
    // The content is the id of a node class, accepted if the interface lists it: AnalogInput is in
    // the list above, PressSensor is not.
    QCOMPARE(nodeClass.check(NodeClass::AnalogInput), DataPointError::None);
    QCOMPARE(nodeClass.check(NodeClass::PressSensor), DataPointError::BadValue);
    // The constructor takes no default for a node parameter, so there is none to return.
    QVERIFY(!nodeClass.defaultContent());
    QCOMPARE(nodeClass.dataTypeId(), DataType::NodeType);
}

// Defines main() with a QCoreApplication, so no display is needed. As the other test file does the
// same, the two can't be linked into one executable.
QTEST_GUILESS_MAIN(TestSchemaModel)
#include "tst_schemamodel.moc"
