/*
 * Drives NextStorage, the map between data points of a tree and Modbus registers, from both ends:
 * tests set a data point and read the register image, or write registers as a master and read the
 * data point. Most tests build a small TableSet from local arrays, make a map on it and compare
 * exact register values; others check the generated tables themselves for counts, addresses and
 * gaps. The tests share the fixture's tree, register storage and server. The tree lives for all
 * rows of one test function, whereas storage and server are new for each row. Data format and unit
 * system are data points in that tree too, so a test sets those it depends on before it builds its
 * map.
 */
#include "NextMapAccess.h"

#include "data/enum/ModbusDataFormat.h"
#include "data/enum/ModbusMapping.h"
#include "data/enum/UnitSystem.h"
#include "data/tree/Paths.h"
#include "data/tree/dao/VersionBatch.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/process/Int64ProcessData.h"
#include "lib/units/UnitHelper.h"
#include "maps/next/DataUnit.h"
#include "maps/next/ModbusVersion.h"
#include "maps/next/NextStorage.h"
#include "maps/next/SourceRegistry.h"
#include "net/modbus/ModbusStorage.h"
#include "net/modbus/ModbusTcpServerImpl.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

using namespace Data::Tree;
using Net::Modbus::ModbusStorage;
using Net::Modbus::ModbusTcpServerImpl;
using Net::Modbus::Next::DataUnit;
using Net::Modbus::Next::allSensorRegistry;
using Net::Modbus::Next::Float64RegisterEntry;
using Net::Modbus::Next::Int64RegisterEntry;
using Net::Modbus::Next::ModbusVersion;
using Net::Modbus::Next::NextStorage;
using Net::Modbus::Next::NodeRegisterEntry;
using Net::Modbus::Next::RegisterEntry;
using Net::Modbus::Next::SourceRegistry;
using Net::Modbus::Next::StringRegisterEntry;
using NextMapAccess::Registers;
using NextMapAccess::float32Registers;

namespace {

// The coding under test, which decides the entry type and the table a data row is put in. Plain is
// the entry without size, scale or registry; codings() uses it for dates, times and the bool
// alike.
enum Kind { Plain, Int64, Text, NodeKind, Float64 };
// Bit flags tested with &, so Both is 1 | 2 = 3. Encode alone marks rows that are checked from
// data point to registers only; some of them lose information on the way, such as a pressure of
// 1.2345 that becomes 123 and would come back as 1.23.
enum Direction { Encode = 1, Decode = 2, Both = 3 };

// Address of the single row in the one-row tests. The floating-point rows use it as 32-bit and as
// 16-bit address, so that the same image position is right in both data formats.
constexpr int testAddress = 4096;

// Every test row sits on Server/HeatExchanger.
const NodeKeyRow testPath[] = { { NodeClass::HeatExchanger, 0 } };
// Path rows hold only the items below Server. An entry refers to them by pointer and length, so
// the length written in an entry must match its array: 3 for this one, 1 for testPath.
const NodeKeyRow settingsPath[]
    = { { NodeClass::Communication, 0 }, { NodeClass::Modbus, 0 }, { NodeClass::StandardMode, 0 } };
const NodeKeyRow rtuPath[] = { { NodeClass::Communication, 0 }, { NodeClass::Modbus, 0 }, { NodeClass::ModbusRtu, 0 } };
const NodeKeyRow tcpPath[] = { { NodeClass::Communication, 0 }, { NodeClass::Modbus, 0 }, { NodeClass::ModbusTcp, 0 } };
const NodeKeyRow systemPath[] = { { NodeClass::System, 0 } };

// Offers two keys only, 1 for TempSensor[0] and 2 for TempSensor[1]. The tests rely on this: 2
// selects a node, 7 is refused, and a selection of TempSensor[5] has no key at all.
const SourceRegistry &testRegistry()
{
    // A function-local static, because node entries store the address of this function and call it
    // to reach the registry. Each call must return the same object.
    static const SourceRegistry registry { { 1, Paths::envSensorsTempSensor(0) },
        { 2, Paths::envSensorsTempSensor(1) } };
    return registry;
}

// A row's path as the path items of the path catalogue.
std::vector<PathItem> pathItems(const NodeKeyRow *rows, int count)
{
    // Extending an empty PurePath puts one item in front of the converted rows. The next line
    // skips it, so the result has as many items as rows: one row gives one item.
    const PurePath path = extendedPath(PurePath(), rows, count);
    return std::vector<PathItem>(std::next(path.begin()), path.end());
}

// The marker of a node selection in the codings table: the entry id of TempSensor[1].
const QString tempSensor1 = QStringLiteral("TempSensor[1]");

} // namespace

// The macro specialises a template of Qt and has to stand at global scope, which is why the
// anonymous namespace is closed before it and opened again after it. Without it Registers could
// not be a column of a test table.
Q_DECLARE_METATYPE(Registers)

namespace {

// The path of entry k of a run of the floating-point table.
using RunPath = std::function<PurePath(int k)>;

// Adapts a catalogue function that takes an index, so that entry k of a run sits on the k-th node.
// The lambda keeps the function pointer and returns the path by value.
RunPath indexed(const PurePath &(*path)(int))
{
    return [path](int k) { return path(k); };
}

// Adapts a catalogue function without an index. It ignores k and gives the same path for each
// entry, so it fits runs with a count of 1 only; a longer run would test one data point several
// times.
RunPath single(const PurePath &(*path)())
{
    return [path](int) { return path(); };
}

} // namespace

// Lets a RunPath travel through a QTest column, with the same need for global scope as Registers
// above.
Q_DECLARE_METATYPE(RunPath)

class TestNextStorage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() and cleanupTestCase() once around the whole run, and init() and
    // cleanup() around each data row, not only around each function.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // A slot ending in _data fills the row table of the slot with the same name, which then runs
    // once per row and reads the columns by name with QFETCH. A renamed column must be changed in
    // both places.
    void codings_data();
    void codings();
    void writesThatStoreNothing_data();
    void writesThatStoreNothing();
    void unitSystemSwitch();
    void dataFormatSwitch();
    void dataFormatWrittenWithItsValues();
    void mapReplacedByItsOwnWrite_data();
    void mapReplacedByItsOwnWrite();
    void retiredMapIsSilent();
    void processDataIgnoresWrites();
    void sensorPages();
    void noServer();
    void coilsTable();
    void discreteInputsTable();
    void versionRow();
    void holdingRegisterTables();
    void float64HoldingRuns_data();
    void float64HoldingRuns();
    void inputRegisterTables();
    void staleNodeSelection();
    void buildOnDefaultDatabase();

private:
    // These helpers look the node up on each call instead of keeping it, since init() replaces the
    // tree between test functions.
    std::shared_ptr<Node> mapNode() const { return m_tree->node(Paths::communicationModbusModbusTcp()); }
    std::shared_ptr<Node> testNode() const { return m_tree->node(Paths::heatExchanger()); }
    std::shared_ptr<Node> settings() const { return m_tree->node(Paths::communicationModbusStandardMode()); }
    void setSettings(bool format32, bool ipUnits);
    std::unique_ptr<NextStorage> makeMap(const NextStorage::TableSet &tables);
    Registers image(QModbusDataUnit::RegisterType type, int address, int count) const;
    void write(NextStorage &map, QModbusDataUnit::RegisterType type, int address, const Registers &values);
    // Number of stored versions of a parameter class, counted over all objects of that class in
    // the database. Comparing it before and after a write shows whether the write stored anything,
    // even a value equal to the old one.
    int versionCount(ParamClass::Id paramClass) const;

    // Declared first and so destroyed last: the storage and the server go before the tree.
    std::unique_ptr<TestSupport::UnitTree> m_tree;
    // Name of the test function m_tree was opened for; init() compares it to decide whether the
    // tree can be kept.
    QByteArray m_treeFunction;
    // The register image that the server and the maps refer to by raw pointer. It has to outlive
    // both.
    std::unique_ptr<ModbusStorage> m_storage;
    // Shared with each map that makeMap() builds.
    std::shared_ptr<ModbusTcpServerImpl> m_server;
};

void TestNextStorage::initTestCase()
{
    // Must run before the first tree is used, and once is enough for the whole process.
    registerConverters();
    qRegisterMetaType<Registers>();
}

// One tree per test function, shared by its rows; the file is not synced, as nothing here needs to
// survive a crash.
void TestNextStorage::init()
{
    // The name stays the same for all rows of a function, so the costly opening of a tree happens
    // once per function. The price is that values written by one row are still there in the next,
    // and a test has to set what it depends on.
    if (m_treeFunction != QTest::currentTestFunction()) {
        m_server.reset();
        m_tree = std::make_unique<TestSupport::UnitTree>();
        // A failure here makes Qt Test skip the test function itself, so the tests need no check
        // of the tree of their own.
        QVERIFY(m_tree->isValid());
        m_tree->queryValue(QStringLiteral("PRAGMA synchronous = OFF"));
        m_treeFunction = QTest::currentTestFunction();
    }
    // The storage has to exist before the server, which is handed its raw pointer. New ones for
    // each row keep registers written by one row out of the image of the next.
    m_storage = std::make_unique<ModbusStorage>();
    m_server = std::make_shared<ModbusTcpServerImpl>(m_storage.get());
}

void TestNextStorage::cleanup()
{
    // Reverse order of init(): the server holds a raw pointer to the storage, so it is released
    // while the storage still exists.
    m_server.reset();
    m_storage.reset();
}

void TestNextStorage::cleanupTestCase()
{
    // cleanup() leaves the tree alone for the next row, so the tree of the last test function is
    // released here, while the application object still exists.
    m_tree.reset();
}

void TestNextStorage::setSettings(bool format32, bool ipUnits)
{
    // Both settings are always written, also when only one of them differs, so setting a value
    // that is already there has to return None as well. A failed QCOMPARE is recorded and leaves
    // only this helper, not the calling test.
    const auto node = settings();
    QCOMPARE(node->dataPoint<EnumParam>(ParamClass::ModbusDataFormat)
                 ->setContent(format32 ? Data::Enum::ModbusDataFormat::DataFormat32Bit
                                       : Data::Enum::ModbusDataFormat::DataFormat16Bit),
        DataPointError::None);
    QCOMPARE(node->dataPoint<EnumParam>(ParamClass::UnitSystem)
                 ->setContent(ipUnits ? Data::Enum::UnitSystem::IpUnits : Data::Enum::UnitSystem::SiUnits),
        DataPointError::None);
}

std::unique_ptr<NextStorage> TestNextStorage::makeMap(const NextStorage::TableSet &tables)
{
    // The map gets the storage as a raw pointer, so it must be gone before cleanup() runs. Keeping
    // the returned pointer in a local variable of the test ensures that.
    return std::make_unique<NextStorage>(mapNode(), m_server, m_storage.get(), tables);
}

Registers TestNextStorage::image(QModbusDataUnit::RegisterType type, int address, int count) const
{
    return NextMapAccess::image(*m_storage, type, address, count);
}

void TestNextStorage::write(NextStorage &map, QModbusDataUnit::RegisterType type, int address, const Registers &values)
{
    // Plays the part of the master: the values go into the storage and the map is made to handle
    // them, in the same call. The checks that follow can therefore look at the data points at
    // once.
    NextMapAccess::write(*m_storage, map, type, address, values);
}

int TestNextStorage::versionCount(ParamClass::Id paramClass) const
{
    // The version rows carry no class of their own, so they are joined to their objects, which do.
    return m_tree
        ->queryValue(QStringLiteral("SELECT COUNT(*) FROM param_object_versions JOIN param_objects "
                                    "USING (param_objects_id) WHERE param_classes_id = %1")
                         .arg(int(paramClass)))
        .toInt();
}

void TestNextStorage::codings_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("paramClass");
    // One column with two meanings. An Int64 row gives 1 or 2 registers, which the test turns into
    // the twoRegisters flag, and a Text row gives the number of registers reserved for it. The
    // other kinds leave it 0.
    QTest::addColumn<int>("size"); // Int64: registers; String: the row's length
    QTest::addColumn<int>("unsignedValue");
    QTest::addColumn<float>("scaleSi");
    QTest::addColumn<float>("scaleIp");
    QTest::addColumn<bool>("format32");
    QTest::addColumn<bool>("ipUnits");
    QTest::addColumn<QVariant>("content");
    QTest::addColumn<Registers>("registers");
    QTest::addColumn<int>("direction");

    // The enums are stored as int because the columns were declared as int; QTest demands that the
    // type of a value and its column match exactly.
    const auto row = [](const char *name, Kind kind, ParamClass::Id paramClass, int size, int unsignedValue,
                         float scaleSi, float scaleIp, bool format32, bool ipUnits, const QVariant &content,
                         const Registers &registers, Direction direction) {
        QTest::newRow(name) << int(kind) << int(paramClass) << size << unsignedValue << scaleSi << scaleIp << format32
                            << ipUnits << content << registers << int(direction);
    };
    // Fills in what is the same for all floating-point rows, the kind and a size of 0, and takes
    // the flags in the order in which the scales need them.
    const auto float64
        = [&row](const char *name, ParamClass::Id paramClass, float si, float ip, int unsignedValue, bool format32,
              bool ipUnits, double value, const Registers &registers, Direction direction) {
              row(name, Float64, paramClass, 0, unsignedValue, si, ip, format32, ipUnits, value, registers, direction);
          };

    // 21.5 °C is 70.7 °F, and times 100 that is 7070. The conversion to the unit system comes
    // before the scale.
    float64("temperature, IP, scale 100", ParamClass::TempSp, 100, 100, 0, false, true, 21.5, { 7070 }, Both);
    // A negative value is stored in two's complement: -12.5 times 100 is -1250, and 65536 - 1250 =
    // 64286.
    float64("temperature, SI, negative", ParamClass::TempSp, 100, 100, 0, false, false, -12.5, { 64286 }, Both);
    // In 32-bit format the scale plays no part: the registers hold the IEEE 754 bits of 21.5,
    // 0x41AC0000, with the high word at the lower address.
    float64("temperature, 32-bit", ParamClass::TempSp, 100, 100, 0, true, false, 21.5, { 0x41AC, 0x0000 }, Both);
    // 1.2345 times 100 is 123.45, which is rounded to 123.
    float64("pressure, SI, scale 100", ParamClass::PressValue, 100, 10, 0, false, false, 1.2345, { 123 }, Encode);
    float64("pressure, 32-bit float high word first", ParamClass::PressValue, 100, 10, 0, true, false, 1.2345,
        { 0x3F9E, 0x0419 }, Encode);
    // Pressure has a scale of its own for each unit system: 1.0 bar is about 14.504 psi, and times
    // 10 that gives 145. With the SI scale it would be 1450.
    float64("pressure, IP, scale 10", ParamClass::PressValue, 100, 10, 0, false, true, 1.0, { 145 }, Encode);
    // 400.0 times 100 is 40000. A signed register ends at 32767 and stays there instead of
    // wrapping to a negative number; the unsigned row below can show 40000 as it is. At the other
    // end, -0.4 would be -40, which an unsigned register shows as 0.
    float64("signed register saturates", ParamClass::TempValue, 100, 100, 0, false, false, 400.0, { 32767 }, Encode);
    float64("unsigned register saturates at 0", ParamClass::TempValue, 100, 100, 1, false, false, -0.4, { 0 }, Encode);
    float64("unsigned register", ParamClass::TempValue, 100, 100, 1, false, false, 400.0, { 40000 }, Encode);

    // A date without a value still needs three valid registers, and reads as 1 January 2020. It is
    // checked in this direction only.
    row("empty date", Plain, ParamClass::SystemDate, 0, 0, 1, 1, false, false, QVariant(), { 2020, 1, 1 }, Encode);
    row("date", Plain, ParamClass::SystemDate, 0, 0, 1, 1, false, false, QDate(2024, 2, 29), { 2024, 2, 29 }, Both);
    row("time in three registers", Plain, ParamClass::NightSetbackStartTime, 0, 0, 1, 1, false, false,
        QTime(22, 15, 30), { 22, 15, 30 }, Both);
    row("bool", Plain, ParamClass::SignalInvert, 0, 0, 1, 1, false, false, true, { 1 }, Both);

    // 70000 = 1 * 65536 + 4464, so the high word 1 comes first.
    row("int64, two registers high word first", Int64, ParamClass::DigitalInputImpulseCounter, 2, 0, 1, 1, false, false,
        qlonglong(70000), { 1, 4464 }, Encode);
    // 5000000000 is more than a signed 32-bit number holds, so both registers together show the
    // maximum 2147483647, which is 0x7FFF and 0xFFFF.
    row("int64, two registers saturate", Int64, ParamClass::DigitalInputImpulseCounter, 2, 0, 1, 1, false, false,
        qlonglong(5000000000), { 0x7FFF, 0xFFFF }, Encode);
    row("int64, two registers written", Int64, ParamClass::ModbusTcpPort, 2, 0, 1, 1, false, false, qlonglong(50000),
        { 0, 50000 }, Both);
    // 50000 lies above 32767, so one register can carry it only with the unsigned flag set. The
    // row before needs two registers for the same number.
    row("int64, one unsigned register", Int64, ParamClass::ModbusTcpPort, 1, 1, 1, 1, false, false, qlonglong(50000),
        { 50000 }, Both);
    row("int64, one signed register saturates", Int64, ParamClass::DigitalInputImpulseCounter, 1, 0, 1, 1, false, false,
        qlonglong(70000), { 32767 }, Encode);
    row("int64, one unsigned register saturates", Int64, ParamClass::DigitalInputImpulseCounter, 1, 1, 1, 1, false,
        false, qlonglong(70000), { 65535 }, Encode);

    // The same table codes text by its parameter class: an IPv4 address takes one register per
    // octet, an IPv6 address one per 16-bit group and a MAC address one per byte, whereas other
    // text packs two bytes into a register.
    row("IPv4", Text, ParamClass::Ip4Address, 4, 0, 1, 1, false, false, QStringLiteral("10.0.0.1"), { 10, 0, 0, 1 },
        Both);
    row("IPv6 as eight groups", Text, ParamClass::Ip6Address, 8, 0, 1, 1, false, false,
        QStringLiteral("fe80:0:0:0:0:0:0:1"), { 0xFE80, 0, 0, 0, 0, 0, 0, 1 }, Both);
    row("MAC as six bytes", Text, ParamClass::MacAddress, 6, 0, 1, 1, false, false, QStringLiteral("00:1A:2B:3C:4D:5E"),
        { 0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E }, Encode);
    // Two characters share a register, the first in the high byte: "ab" is 0x61 and 0x62, giving
    // 0x6162. The rest of the row is filled with zeros, which are not part of the text when it is
    // read back.
    row("text", Text, ParamClass::Nameserver, 2, 0, 1, 1, false, false, QStringLiteral("ab"), { 0x6162, 0x0000 }, Both);
    row("text of odd length", Text, ParamClass::Nameserver, 3, 0, 1, 1, false, false, QStringLiteral("abc"),
        { 0x6162, 0x6300, 0x0000 }, Both);
    // Text that fills its row has no zero behind it, so the end of the row has to end the text as
    // well.
    row("text filling its row", Text, ParamClass::Nameserver, 2, 0, 1, 1, false, false, QStringLiteral("abcd"),
        { 0x6162, 0x6364 }, Both);
    row("text cut to its row", Text, ParamClass::Nameserver, 2, 0, 1, 1, false, false, QStringLiteral("abcdef"),
        { 0x6162, 0x6364 }, Encode);
    // Four bytes are available. In UTF-8 "a" takes one, "é" two (C3 A9) and "€" three, so the
    // third character does not fit. It is dropped whole and the last byte is 0, rather than
    // holding the first byte of a broken character.
    row("text cut at a whole character", Text, ParamClass::Txio8SoftwareVersion, 2, 0, 1, 1, false, false,
        QStringLiteral("a\u00e9\u20ac"), { 0x61C3, 0xA900 }, Encode);

    // The register holds the key from testRegistry(), here 2 for TempSensor[1], and not the entry
    // id that the data point stores. 0 stands for no selection.
    row("node selected", NodeKind, ParamClass::PageSrc, 0, 0, 1, 1, false, false, tempSensor1, { 2 }, Both);
    row("node 0 clears the selection", NodeKind, ParamClass::PageSrc, 0, 0, 1, 1, false, false, QVariant(), { 0 },
        Both);
}

void TestNextStorage::codings()
{
    QFETCH(int, kind);
    QFETCH(int, paramClass);
    QFETCH(int, size);
    QFETCH(int, unsignedValue);
    QFETCH(float, scaleSi);
    QFETCH(float, scaleIp);
    QFETCH(bool, format32);
    QFETCH(bool, ipUnits);
    QFETCH(QVariant, content);
    QFETCH(Registers, registers);
    QFETCH(int, direction);

    // Set before a map exists, so that the map starts in the wanted format and the test doesn't
    // depend on the switch from one format to another.
    setSettings(format32, ipUnits);
    const auto pc = ParamClass::Id(paramClass);
    const auto dataPoint = testNode()->dataPoint<DataPoint>(pc);
    QVERIFY(dataPoint);
    // Entry ids are known only once the tree is open, which the data function cannot wait for. The
    // marker text in the row is therefore exchanged for the real id here.
    if (content.toString() == tempSensor1)
        content = m_tree->node(Paths::envSensorsTempSensor(1))->entryId();

    // One entry is prepared for each kind from the same columns, and only the one chosen below
    // enters the tables. The tables merely point to these arrays, so the arrays have to live at
    // least as long as the maps made from them.
    const RegisterEntry plain[] = { { testAddress, pc, testPath, 1 } };
    const Int64RegisterEntry int64[] = { { testAddress, pc, testPath, 1, size == 2, unsignedValue } };
    const StringRegisterEntry text[] = { { testAddress, pc, testPath, 1, size } };
    const NodeRegisterEntry node[] = { { testAddress, pc, testPath, 1, &testRegistry } };
    const Float64RegisterEntry float64[]
        = { { testAddress, testAddress, pc, testPath, 1, scaleSi, scaleIp, 0, unsignedValue } };
    NextStorage::TableSet tables;
    // The bool row is the only one that is not a register row. It goes to the coils, so the type
    // used for the image and the write must change with it.
    const auto type = pc == ParamClass::SignalInvert ? QModbusDataUnit::Coils : QModbusDataUnit::HoldingRegisters;
    switch (Kind(kind)) {
    // Dates and times both go into the date table here. The time row still shows hour, minute and
    // second, so the coding follows the data point and not the name of the table.
    case Plain:
        (type == QModbusDataUnit::Coils ? tables.coils : tables.holdingRegistersDateType) = { plain, 1 };
        break;
    case Int64:
        tables.holdingRegistersInt64Type = { int64, 1 };
        break;
    case Text:
        tables.holdingRegistersStringType = { text, 1 };
        break;
    case NodeKind:
        tables.holdingRegistersNodeType = { node, 1 };
        break;
    case Float64:
        tables.holdingRegistersFloat64Type = { float64, 1 };
        break;
    }

    // The content is set first and the map made afterwards, so this checks what a new map
    // publishes by itself, without any change signal.
    if (direction & Encode) {
        dataPoint->setVariantContent(content);
        const auto map = makeMap(tables);
        QCOMPARE(image(type, testAddress, registers.size()), registers);
    }
    if (direction & Decode) {
        // Start from another value, so that the write is a change.
        dataPoint->setVariantContent(QVariant());
        // A second map, made on the cleared data point, so its registers do not already hold the
        // values about to be written. The one from the encoding step ended with its block.
        const auto map = makeMap(tables);
        write(*map, type, testAddress, registers);
        const QVariant written = dataPoint->variantContent();
        // The way through scale and unit system is not exact in binary, as with 7070 / 100 °F
        // turned back into 21.5 °C, so floats are compared with a tolerance. An absent value can
        // arrive as a null, an invalid or a nullptr variant, and all three count as cleared.
        if (kind == Float64)
            QVERIFY2(qAbs(written.toDouble() - content.toDouble()) < 1e-9, qPrintable(written.toString()));
        else if (content.isValid())
            QCOMPARE(written, content);
        else
            QVERIFY(written.isNull() || !written.isValid() || written.userType() == QMetaType::Nullptr);
        // The written registers must also be what the map shows for the decoded value. This
        // catches a coding whose two directions do not match.
        QCOMPARE(image(type, testAddress, registers.size()), registers);
    }
}

// A refused write changes nothing, and the map shows the unchanged value again over what the
// master wrote; a master that writes back what it read stores nothing either, whatever its coding
// would make of the registers.
void TestNextStorage::writesThatStoreNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("paramClass");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("format32");
    QTest::addColumn<QVariant>("content");
    QTest::addColumn<Registers>("shown");
    QTest::addColumn<Registers>("written");

    const auto row = [](const char *name, Kind kind, ParamClass::Id paramClass, int size, bool format32,
                         const QVariant &content, const Registers &shown, const Registers &written) {
        QTest::newRow(name) << int(kind) << int(paramClass) << size << format32 << content << shown << written;
    };
    // An echo row writes back the registers as shown. It needs no second list, and the test
    // recognises it by the two lists being equal.
    const auto echo = [&row](const char *name, Kind kind, ParamClass::Id paramClass, int size, bool format32,
                          const QVariant &content, const Registers &shown) {
        row(name, kind, paramClass, size, format32, content, shown, shown);
    };
    echo("empty IPv4 as zeros", Text, ParamClass::Ip4Address, 4, false, QVariant::fromValue(nullptr), { 0, 0, 0, 0 });
    echo("empty IPv6 as zeros", Text, ParamClass::Ip6Address, 8, false, QString(), { 0, 0, 0, 0, 0, 0, 0, 0 });
    // 21.23 has no exact single-precision form. Decoding the registers would store a slightly
    // different double, so the map has to notice that nothing was changed.
    echo("float beyond single precision", Float64, ParamClass::TempSp, 0, true, 21.23, float32Registers(21.23));
    // 21.234 shows as 2123. Decoded, that would be 21.23, and each master that reads and writes
    // back would wear the stored value down.
    echo("float beyond the scale", Float64, ParamClass::TempSp, 0, false, 21.234, { 2123 });
    echo("text longer than its row", Text, ParamClass::Nameserver, 2, false, QStringLiteral("abcdef"),
        { 0x6162, 0x6364 });
    // Zeros are also what an empty address shows, but over an existing address they are refused
    // and do not clear it.
    row("zeros over an address", Text, ParamClass::Ip4Address, 4, false, QStringLiteral("10.0.0.1"), { 10, 0, 0, 1 },
        { 0, 0, 0, 0 });
    // 0x41B0 alone would be the high word of 22.0. A write that covers one of the two registers is
    // refused and not joined with the old low word.
    row("one register of a 32-bit float", Float64, ParamClass::TempSp, 0, true, 21.5, { 0x41AC, 0 }, { 0x41B0 });
    // 20000 / 100 is 200 °C, which the limits of the data point refuse. The coding itself could
    // represent it.
    row("float outside the limits", Float64, ParamClass::TempSp, 0, false, 21.5, { 2150 }, { 20000 });
    // 0x7FC00000 is the bit pattern of a quiet NaN, which has no place among the valid values.
    row("not a number", Float64, ParamClass::TempSp, 0, true, 21.5, { 0x41AC, 0 }, { 0x7FC0, 0 });
    row("octet above 255", Text, ParamClass::Ip4Address, 4, false, QStringLiteral("10.0.0.1"), { 10, 0, 0, 1 },
        { 10, 0, 0, 256 });
    // Rows of several registers are accepted only when the write covers them fully: here three of
    // four octets, below three of eight groups, one of three text registers, and one of three date
    // registers.
    row("address shorter than its row", Text, ParamClass::Ip4Address, 4, false, QStringLiteral("10.0.0.1"),
        { 10, 0, 0, 1 }, { 10, 0, 2 });
    row("IPv6 shorter than its row", Text, ParamClass::Ip6Address, 8, false, QStringLiteral("fe80:0:0:0:0:0:0:1"),
        { 0xFE80, 0, 0, 0, 0, 0, 0, 1 }, { 0xFE80, 0, 0 });
    row("text stopping inside its row", Text, ParamClass::Nameserver, 3, false, QStringLiteral("xy"), { 0x7879, 0, 0 },
        { 0x6162 });
    // testRegistry() has the keys 1 and 2, so 7 names no node. The old selection stays and is not
    // cleared.
    row("non-key node value", NodeKind, ParamClass::PageSrc, 0, false, tempSensor1, { 2 }, { 7 });
    row("one-register date", Plain, ParamClass::SystemDate, 0, false, QDate(2024, 2, 29), { 2024, 2, 29 }, { 2025 });
    // Three registers are there, but month 13 makes no date, so the number of registers alone
    // doesn't make a write valid.
    row("impossible date", Plain, ParamClass::SystemDate, 0, false, QDate(2024, 2, 29), { 2024, 2, 29 },
        { 2025, 13, 1 });
    row("two-register int64 with one value", Int64, ParamClass::ModbusTcpPort, 2, false, qlonglong(502), { 0, 502 },
        { 1 });
    // As a signed 32-bit number 0xFFFFFFFF is -1, which is no valid port.
    row("int64 outside the limits", Int64, ParamClass::ModbusTcpPort, 2, false, qlonglong(502), { 0, 502 },
        { 0xFFFF, 0xFFFF });
}

void TestNextStorage::writesThatStoreNothing()
{
    QFETCH(int, kind);
    QFETCH(int, paramClass);
    QFETCH(int, size);
    QFETCH(bool, format32);
    QFETCH(QVariant, content);
    QFETCH(Registers, shown);
    QFETCH(Registers, written);

    setSettings(format32, false);
    const auto pc = ParamClass::Id(paramClass);
    const auto dataPoint = testNode()->dataPoint<DataPoint>(pc);
    QVERIFY(dataPoint);
    if (content.toString() == tempSensor1)
        content = m_tree->node(Paths::envSensorsTempSensor(1))->entryId();
    dataPoint->setVariantContent(content);
    // Makes sure that the data point took the starting value unchanged, since the same variant is
    // the expected result after the write.
    QCOMPARE(dataPoint->variantContent(), content);

    const RegisterEntry plain[] = { { testAddress, pc, testPath, 1 } };
    const Int64RegisterEntry int64[] = { { testAddress, pc, testPath, 1, size == 2, 0 } };
    const StringRegisterEntry text[] = { { testAddress, pc, testPath, 1, size } };
    const NodeRegisterEntry node[] = { { testAddress, pc, testPath, 1, &testRegistry } };
    const Float64RegisterEntry float64[] = { { testAddress, testAddress, pc, testPath, 1, 100, 100, 0, 0 } };
    NextStorage::TableSet tables;
    switch (Kind(kind)) {
    case Plain:
        tables.holdingRegistersDateType = { plain, 1 };
        break;
    case Int64:
        tables.holdingRegistersInt64Type = { int64, 1 };
        break;
    case Text:
        tables.holdingRegistersStringType = { text, 1 };
        break;
    case NodeKind:
        tables.holdingRegistersNodeType = { node, 1 };
        break;
    case Float64:
        tables.holdingRegistersFloat64Type = { float64, 1 };
        break;
    }
    const auto map = makeMap(tables);
    // Proves the starting image, without which a map that showed nothing could pass the later
    // checks.
    QCOMPARE(image(QModbusDataUnit::HoldingRegisters, testAddress, shown.size()), shown);

    // Taken after the map is built, so that only the effect of the write is measured. The same
    // holds for the spy below, which would otherwise count the map's first publication.
    const int versions = versionCount(pc);
    QSignalSpy published(m_storage.get(), &ModbusStorage::setNewData);
    write(*map, QModbusDataUnit::HoldingRegisters, testAddress, written);

    QCOMPARE(dataPoint->variantContent(), content);
    // The content alone would not reveal a write that stored the same value again as a new
    // version, so the number of versions must stay the same too.
    QCOMPARE(versionCount(pc), versions);
    QCOMPARE(image(QModbusDataUnit::HoldingRegisters, testAddress, shown.size()), shown);
    if (written == shown)
        return;
    // The map publishes the unchanged value again, over the registers the master wrote.
    QCOMPARE(published.count(), 1);
    // The first argument of the first signal. It has to begin at the row's own address and carry
    // all of the row's registers, also when the master wrote only some of them.
    const auto restored = published.first().first().value<QModbusDataUnit>();
    QCOMPARE(restored.startAddress(), testAddress);
    QCOMPARE(restored.values(), shown);
}

void TestNextStorage::unitSystemSwitch()
{
    setSettings(false, false);
    const auto temperature = testNode()->dataPoint<Float64Param>(ParamClass::TempSp);
    const auto enable = testNode()->dataPoint<BoolParam>(ParamClass::SignalInvert);
    QCOMPARE(temperature->setContent(21.5), DataPointError::None);
    QCOMPARE(enable->setContent(true), DataPointError::None);
    // Two rows, one that depends on the unit system and one that does not. The coil is there only
    // to show that a switch leaves it alone.
    const Float64RegisterEntry float64[] = { { 4100, 4100, ParamClass::TempSp, testPath, 1, 100, 100, 0, 0 } };
    const RegisterEntry coils[] = { { 7, ParamClass::SignalInvert, testPath, 1 } };
    NextStorage::TableSet tables;
    tables.holdingRegistersFloat64Type = { float64, 1 };
    tables.coils = { coils, 1 };
    const auto map = makeMap(tables);
    QCOMPARE(image(QModbusDataUnit::HoldingRegisters, 4100, 1), Registers { 2150 });

    QSignalSpy published(m_storage.get(), &ModbusStorage::setNewData);
    // The map follows the setting through its own connection and changes the image at once; the
    // stored temperature remains 21.5 °C.
    settings()->dataPoint<EnumParam>(ParamClass::UnitSystem)->setContent(Data::Enum::UnitSystem::IpUnits);
    QCOMPARE(image(QModbusDataUnit::HoldingRegisters, 4100, 1), Registers { 7070 });
    QCOMPARE(published.count(), 1); // the coil is not re-encoded
    settings()->dataPoint<EnumParam>(ParamClass::UnitSystem)->setContent(std::nullopt);
    QCOMPARE(image(QModbusDataUnit::HoldingRegisters, 4100, 1), Registers { 7070 }); // no valid value: IP
    settings()->dataPoint<EnumParam>(ParamClass::UnitSystem)->setContent(Data::Enum::UnitSystem::SiUnits);
    QCOMPARE(image(QModbusDataUnit::HoldingRegisters, 4100, 1), Registers { 2150 });
}

void TestNextStorage::dataFormatSwitch()
{
    setSettings(false, false);
    const auto node = testNode();
    QCOMPARE(node->dataPoint<Float64Param>(ParamClass::TempSp)->setContent(21.5), DataPointError::None);
    // A negative value makes the register layouts easy to tell apart: -0.5 is 65486 in 16-bit
    // format (-50) and 0xBF00, 0 as a float.
    QCOMPARE(node->dataPoint<Float64Param>(ParamClass::SensorPressMin)->setContent(-0.5), DataPointError::None);
    // Two values packed in 16-bit format, spread in 32-bit format; an integer row in between.
    const Float64RegisterEntry float64[] = {
        { 4096, 4096, ParamClass::TempSp, testPath, 1, 100, 100, 0, 0 },
        { 4098, 4097, ParamClass::SensorPressMin, testPath, 1, 100, 10, 0, 0 },
    };
    // Integer rows have one address for both formats. This one lies right behind the floats in
    // 32-bit format, 4096 to 4099, and must keep its 502 through each switch.
    const Int64RegisterEntry int64[] = { { 4100, ParamClass::ModbusTcpPort, testPath, 1, 0, 1 } };
    NextStorage::TableSet tables;
    tables.holdingRegistersFloat64Type = { float64, 2 };
    tables.holdingRegistersInt64Type = { int64, 1 };
    QCOMPARE(node->dataPoint<DataPoint>(ParamClass::ModbusTcpPort)->variantContent(), QVariant(qlonglong(502)));
    const auto map = makeMap(tables);
    // In 16-bit format the second float sits at 4097, and 4098 and 4099 belong to nobody and read
    // 0.
    QCOMPARE(image(QModbusDataUnit::HoldingRegisters, 4096, 5), (Registers { 2150, quint16(-50), 0, 0, 502 }));

    settings()
        ->dataPoint<EnumParam>(ParamClass::ModbusDataFormat)
        ->setContent(Data::Enum::ModbusDataFormat::DataFormat32Bit);
    QCOMPARE(image(QModbusDataUnit::HoldingRegisters, 4096, 5), (Registers { 0x41AC, 0, 0xBF00, 0, 502 }));
    // The unit that was at 4097 is now found at 4098 with two registers, so the lookup has to move
    // along with the image.
    QCOMPARE(map->findUnit(QModbusDataUnit::HoldingRegisters, 4098)->registerCount(), 2);

    settings()
        ->dataPoint<EnumParam>(ParamClass::ModbusDataFormat)
        ->setContent(Data::Enum::ModbusDataFormat::DataFormat16Bit);
    // Going back, the map must also clear 4098 and 4099. Otherwise the word 0xBF00 of the old
    // float would remain readable at an address without a unit.
    QCOMPARE(image(QModbusDataUnit::HoldingRegisters, 4096, 5), (Registers { 2150, quint16(-50), 0, 0, 502 }));
    QVERIFY(!map->findUnit(QModbusDataUnit::HoldingRegisters, 4098));

    // A master's write reaches the unit at its current address.
    write(*map, QModbusDataUnit::HoldingRegisters, 4097, { quint16(-75) });
    // -75 / 100 is -0.75. In the 32-bit layout the register 4097 would have been the low word of
    // the temperature.
    QCOMPARE(node->dataPoint<Float64Param>(ParamClass::SensorPressMin)->content(), std::optional<double>(-0.75));
}

// A master's write of the data format and of values behind it: the values are decoded in the
// layout that checked the request, and the units move to the new format with the write's commit.
void TestNextStorage::dataFormatWrittenWithItsValues()
{
    setSettings(false, false);
    const auto node = testNode();
    // Placed right before the floats, so that one request can cover the format and both values.
    const RegisterEntry enums[] = { { 4095, ParamClass::ModbusDataFormat, settingsPath, 3 } };
    const Float64RegisterEntry float64[] = {
        { 4096, 4096, ParamClass::TempSp, testPath, 1, 100, 100, 0, 0 },
        { 4098, 4097, ParamClass::SensorPressMin, testPath, 1, 100, 10, 0, 0 },
    };
    NextStorage::TableSet tables;
    tables.holdingRegistersEnumType = { enums, 1 };
    tables.holdingRegistersFloat64Type = { float64, 2 };
    const auto map = makeMap(tables);

    // The batch is opened before the write and committed after it, so the new format takes effect
    // only once all three registers have been decoded.
    Data::Tree::VersionBatch batch(node->connection());
    // Register 4095 gets the 32-bit format, 4096 gets 2250 and 4097 gets -75, all in the 16-bit
    // layout. If the layout changed after the first register, 2250 and -75 would be taken for the
    // two halves of a single float.
    write(*map, QModbusDataUnit::HoldingRegisters, 4095,
        { quint16(Data::Enum::ModbusDataFormat::DataFormat32Bit), 2250, quint16(-75) });
    QVERIFY(batch.commit());
    QCOMPARE(node->dataPoint<Float64Param>(ParamClass::TempSp)->content(), std::optional<double>(22.5));
    QCOMPARE(node->dataPoint<Float64Param>(ParamClass::SensorPressMin)->content(), std::optional<double>(-0.75));
    // After the commit the same values stand in the new layout: 22.5 is 0x41B40000 at 4096 and
    // -0.75 is 0xBF400000 at 4098.
    QCOMPARE(image(QModbusDataUnit::HoldingRegisters, 4096, 4), (Registers { 0x41B4, 0, 0xBF40, 0 }));
}

// A master's write that replaces the map while the map handles it: the manager retires the map and
// deletes it later; the rest of the request is not applied.
void TestNextStorage::mapReplacedByItsOwnWrite_data()
{
    QTest::addColumn<bool>("coils");
    QTest::newRow("FC16: mapping, unit system, data format") << false;
    QTest::newRow("FC15: endpoint switches after commissioning") << true;
}

void TestNextStorage::mapReplacedByItsOwnWrite()
{
    QFETCH(bool, coils);
    setSettings(false, false);
    const auto mapping = settings()->dataPoint<EnumParam>(ParamClass::ModbusMapping);
    const auto unitSystem = settings()->dataPoint<EnumParam>(ParamClass::UnitSystem);
    const auto format = settings()->dataPoint<EnumParam>(ParamClass::ModbusDataFormat);
    const auto rtu = m_tree->node(Paths::communicationModbusModbusRtu());
    const auto tcp = m_tree->node(Paths::communicationModbusModbusTcp());
    const auto tcpOn = tcp->dataPoint<BoolParam>(ParamClass::ModbusTcpOn);
    const auto tcpWatchdog = tcp->dataPoint<BoolParam>(ParamClass::ModbusWatchdogOn);
    const auto rtuWatchdog = rtu->dataPoint<BoolParam>(ParamClass::ModbusWatchdogOn);
    const auto startupDone = m_tree->node(Paths::system())->dataPoint<BoolParam>(ParamClass::StartupDone);
    // Each starting value is the opposite of what the coil row writes behind the switch-over, or
    // of what makes the switch-over happen: TCP must be on so that 0 is a change, and the
    // watchdogs must be off so that a 1 which was applied can be seen.
    QCOMPARE(tcpOn->setContent(true), DataPointError::None);
    QCOMPARE(tcpWatchdog->setContent(false), DataPointError::None);
    QCOMPARE(rtuWatchdog->setContent(false), DataPointError::None);
    QCOMPARE(startupDone->setContent(true), DataPointError::None);

    // The order of the addresses is what is tested. The mapping comes first, so its change
    // replaces the map before unit system and data format are reached.
    const RegisterEntry enums[] = {
        { 0, ParamClass::ModbusMapping, settingsPath, 3 },
        { 1, ParamClass::UnitSystem, settingsPath, 3 },
        { 2, ParamClass::ModbusDataFormat, settingsPath, 3 },
    };
    // In this table the switch that replaces the map sits in the middle. Rows 256 and 257 are
    // applied before it, while 259 and 260 lie behind it.
    const RegisterEntry switches[] = {
        { 256, ParamClass::ModbusRtuOn, rtuPath, 3 },
        { 257, ParamClass::ModbusWatchdogOn, rtuPath, 3 },
        { 258, ParamClass::ModbusTcpOn, tcpPath, 3 },
        { 259, ParamClass::ModbusWatchdogOn, tcpPath, 3 },
        { 260, ParamClass::StartupDone, systemPath, 1 },
    };
    NextStorage::TableSet tables;
    tables.holdingRegistersEnumType = { enums, 3 };
    tables.coils = { switches, 5 };
    // A plain new with a QPointer, as the map is deleted by deleteLater() and an owning pointer
    // would delete it a second time. The QPointer turns null when the object is gone.
    QPointer<NextStorage> map = new NextStorage(mapNode(), m_server, m_storage.get(), tables);

    // The manager's reaction, through direct connections as in the endpoint managers.
    const auto replace = [&map] {
        // The check makes a second signal harmless: the map is retired and scheduled for deletion
        // once only.
        if (map && !map->isRetired()) {
            map->retire();
            // The map is still inside its own write handler at this moment, so it may not be
            // deleted directly. deleteLater() waits until control is back in the event loop.
            map->deleteLater();
        }
    };
    connect(mapping.get(), &EnumParam::contentChanged, this, replace);
    connect(tcpOn.get(), &BoolParam::contentChanged, this, replace);

    if (coils) {
        // Rtu on, its watchdog on, TCP off, its watchdog on, commissioning done. The third value
        // retires the map, so the RTU watchdog is set and the TCP watchdog is not.
        write(*map, QModbusDataUnit::Coils, 256, { 1, 1, 0, 1, 1 });
        QCOMPARE(rtuWatchdog->content(), std::optional<bool>(true));
        QCOMPARE(tcpOn->content(), std::optional<bool>(false));
        QCOMPARE(tcpWatchdog->content(), std::optional<bool>(false)); // not applied
    } else {
        // Only the mapping is stored. Unit system and data format keep the SI and 16-bit values
        // from setSettings(), though the request carried others.
        write(*map, QModbusDataUnit::HoldingRegisters, 0,
            { Data::Enum::ModbusMapping::CompatibleVrdEc, Data::Enum::UnitSystem::IpUnits,
                Data::Enum::ModbusDataFormat::DataFormat32Bit });
        QCOMPARE(mapping->content(), std::optional<int>(Data::Enum::ModbusMapping::CompatibleVrdEc));
        QCOMPARE(unitSystem->content(), std::optional<int>(Data::Enum::UnitSystem::SiUnits));
        QCOMPARE(format->content(), std::optional<int>(Data::Enum::ModbusDataFormat::DataFormat16Bit));
    }
    // The map must have survived its own write call, retired but not yet deleted. The next line
    // runs the event loop until the deferred deletion has happened.
    QVERIFY(map && map->isRetired());
    QTRY_VERIFY(!map);
}

void TestNextStorage::retiredMapIsSilent()
{
    const auto enable = testNode()->dataPoint<BoolParam>(ParamClass::SignalInvert);
    QCOMPARE(enable->setContent(false), DataPointError::None);
    const RegisterEntry coils[] = { { 5, ParamClass::SignalInvert, testPath, 1 } };
    NextStorage::TableSet tables;
    tables.coils = { coils, 1 };
    const auto map = makeMap(tables);
    // From here on the object exists but must do nothing. The three steps below try each way in: a
    // change of the data point, a write by the master and a switch of the unit system.
    map->retire();
    QSignalSpy published(m_storage.get(), &ModbusStorage::setNewData);
    QCOMPARE(enable->setContent(true), DataPointError::None);
    write(*map, QModbusDataUnit::Coils, 5, { 0 });
    settings()->dataPoint<EnumParam>(ParamClass::UnitSystem)->setContent(Data::Enum::UnitSystem::IpUnits);
    QCOMPARE(published.count(), 0);
    // true was set directly after retiring; the master's 0 must not have reached the data point.
    QCOMPARE(enable->content(), std::optional<bool>(true));
}

void TestNextStorage::processDataIgnoresWrites()
{
    // A process value and not a parameter: the device measures it, so a master may read it and not
    // set it.
    const auto value = testNode()->dataPoint<Int64ProcessData>(ParamClass::DigitalInputImpulseCounter);
    value->setContent(12);
    const Int64RegisterEntry int64[] = { { 30, ParamClass::DigitalInputImpulseCounter, testPath, 1, 0, 0 } };
    NextStorage::TableSet tables;
    tables.inputRegistersInt64Type = { int64, 1 };
    const auto map = makeMap(tables);
    QCOMPARE(image(QModbusDataUnit::InputRegisters, 30, 1), Registers { 12 });
    QSignalSpy published(m_storage.get(), &ModbusStorage::setNewData);
    write(*map, QModbusDataUnit::InputRegisters, 30, { 99 });
    QCOMPARE(value->content(), std::optional<long long>(12));
    // Unlike a refused write to a parameter, this one does not cause the old value to be published
    // again. The next real change, 13, puts the register right.
    QCOMPARE(published.count(), 0);
    value->setContent(13);
    QCOMPARE(image(QModbusDataUnit::InputRegisters, 30, 1), Registers { 13 });
}

// A page follows its source selection: the units of the selected node's class, at the page's base
// B = 8192 + 24 i, and zeros where a removed unit was.
void TestNextStorage::sensorPages()
{
    setSettings(false, false);
    const auto temp = m_tree->node(Paths::envSensorsTempSensor(3));
    const auto press = m_tree->node(Paths::envSensorsPressSensor(0));
    // The values are set on the sensors and not on the page, and differ between the two sensors,
    // 120.0 and 25.0, so that the image shows which one the page serves.
    QCOMPARE(temp->dataPoint<Float64Param>(ParamClass::SensorTempMax)->setContent(120.0), DataPointError::None);
    QCOMPARE(temp->dataPoint<BoolParam>(ParamClass::SignalInvert)->setContent(true), DataPointError::None);
    QCOMPARE(press->dataPoint<Float64Param>(ParamClass::SensorPressMax)->setContent(25.0), DataPointError::None);
    const auto pageSrc
        = m_tree->node(Paths::communicationModbusStandardModePage(2))->dataPoint<NodeParam>(ParamClass::PageSrc);
    QVERIFY(pageSrc);
    QCOMPARE(pageSrc->setContent(temp->entryId()), DataPointError::None);
    // Page 2 begins at 8192 + 48 = 8240. The values of the page begin at V = base + 8, so the
    // maximum is at 8249 in 16-bit format and at 8250 in 32-bit format.
    const int base = 8192 + 2 * 24;

    // The set of tables is empty, yet all pages are there: the map makes them itself and they do
    // not come from a table.
    const auto map = makeMap({});
    QCOMPARE(int(map->pages().size()), NextStorage::pageCount);
    QCOMPARE(image(QModbusDataUnit::Coils, base, 1), Registers { 1 });
    QVERIFY(map->findUnit(QModbusDataUnit::HoldingRegisters, base + 1)); // the sensor element
    QCOMPARE(image(QModbusDataUnit::HoldingRegisters, base + 9, 1), Registers { 12000 }); // maximum at V + 1

    settings()
        ->dataPoint<EnumParam>(ParamClass::ModbusDataFormat)
        ->setContent(Data::Enum::ModbusDataFormat::DataFormat32Bit);
    // 120.0 as a float is 0x42F00000. Ahead of it the first value of the page takes two registers
    // in this format, which moves the maximum from V + 1 to V + 2.
    QCOMPARE(image(QModbusDataUnit::HoldingRegisters, base + 10, 2), (Registers { 0x42F0, 0 })); // at V + 2
    settings()
        ->dataPoint<EnumParam>(ParamClass::ModbusDataFormat)
        ->setContent(Data::Enum::ModbusDataFormat::DataFormat16Bit);

    // The change of selection alone has to rebuild the page. The pressure sensor has no sensor
    // element, so the unit at base + 1 goes, while the maximum keeps its place with 25.0 times
    // 100.
    QCOMPARE(pageSrc->setContent(press->entryId()), DataPointError::None);
    QCOMPARE(image(QModbusDataUnit::Coils, base, 1), Registers { 0 });
    QVERIFY(!map->findUnit(QModbusDataUnit::HoldingRegisters, base + 1));
    QCOMPARE(image(QModbusDataUnit::HoldingRegisters, base + 9, 1), Registers { 2500 });
    settings()->dataPoint<EnumParam>(ParamClass::UnitSystem)->setContent(Data::Enum::UnitSystem::IpUnits);
    // 25 bar is about 362.59 psi, and times 10 that rounds to 3626.
    QCOMPARE(image(QModbusDataUnit::HoldingRegisters, base + 9, 1), Registers { 3626 }); // psi, scale 10

    QCOMPARE(pageSrc->setContent(std::nullopt), DataPointError::None);
    QCOMPARE(image(QModbusDataUnit::HoldingRegisters, base + 9, 1), Registers { 0 });
    // Without a selection none of the 24 addresses of the page may have a unit, neither among the
    // registers nor among the coils.
    for (int address = base; address < base + 24; ++address) {
        QVERIFY(!map->findUnit(QModbusDataUnit::HoldingRegisters, address));
        QVERIFY(!map->findUnit(QModbusDataUnit::Coils, address));
    }
    // A write to an empty page reaches no data point; the coil keeps it like any unbound one.
    write(*map, QModbusDataUnit::Coils, base, { 1 });
    QCOMPARE(image(QModbusDataUnit::Coils, base, 1), Registers { 1 });
    QVERIFY(!map->findUnit(QModbusDataUnit::Coils, base));
}

void TestNextStorage::noServer()
{
    // Has to exist before the map, as the warning comes from its constructor.
    TestSupport::LogCapture log;
    const RegisterEntry coils[] = { { 5, ParamClass::SignalInvert, testPath, 1 } };
    NextStorage::TableSet tables;
    tables.coils = { coils, 1 };
    // With a null server the map stays empty: one warning, no units, and no reaction to writes or
    // settings afterwards. It can still be created and destroyed normally.
    NextStorage map(mapNode(), nullptr, m_storage.get(), tables);
    QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.net.modbus")).size(), 1);
    QVERIFY(log.contains(QStringLiteral("QModbusServer is not available")));
    QVERIFY(map.dataUnits().empty());
    QSignalSpy published(m_storage.get(), &ModbusStorage::setNewData);
    write(map, QModbusDataUnit::Coils, 5, { 1 });
    settings()->dataPoint<EnumParam>(ParamClass::UnitSystem)->setContent(Data::Enum::UnitSystem::IpUnits);
    QCOMPARE(published.count(), 0);
}

void TestNextStorage::coilsTable()
{
    const auto &table = NextStorage::Coils;
    // The counts in the table tests are fixed on purpose. A row added to or dropped from the
    // generated table has to be entered here too.
    QCOMPARE(table.count, 419);
    QCOMPARE(table.entries[0].address, 0);
    QCOMPARE(table.entries[0].paramClass, ParamClass::MotorManagementOn);
    QCOMPARE(table.entries[0].pathLength, 1);
    QCOMPARE(pathItems(table.entries[0].path, 1), std::vector<PathItem> { NodeKey(NodeClass::MotorManagement, 0) });
    const auto &last = table.entries[table.count - 1];
    QCOMPARE(last.address, 8191);
    QCOMPARE(last.paramClass, ParamClass::BelongsToFanRow);
    const PurePath lastPath = Paths::heatExchangerCoilsCoilForFanRow(4, 1);
    // A path from the catalogue has two items in front of those stored in a row, the first item of
    // each path and Server, so two are skipped for the comparison.
    const std::vector<PathItem> expected(std::next(lastPath.begin(), 2), lastPath.end());
    QCOMPARE(pathItems(last.path, last.pathLength), expected);

    std::map<int, int> byLength;
    std::set<std::pair<int, QString>> pairs;
    int items = 0;
    int signalInvert = 0;
    for (int i = 0; i < table.count; ++i) {
        const auto &entry = table.entries[i];
        // Strictly rising addresses also rule out duplicates, so one pass over the neighbours is
        // enough.
        if (i > 0)
            QVERIFY2(entry.address > table.entries[i - 1].address, qPrintable(QString::number(entry.address)));
        QString path;
        for (const PathItem &item : pathItems(entry.path, entry.pathLength))
            path += item.toString();
        // Class and path together name a data point. A pair found twice means two coils on the
        // same data point, which usually points to a wrong index in one of the rows.
        QVERIFY2(pairs.insert({ entry.paramClass, path }).second, qPrintable(path));
        ++byLength[entry.pathLength];
        items += entry.pathLength;
        // The comparison adds 1 or 0.
        signalInvert += entry.paramClass == ParamClass::SignalInvert;
    }
    QCOMPARE(items, 1970);
    // Rows by path length. The numbers support each other: 4 + 4 + 29 + 85 + 251 + 46 = 419 rows,
    // and weighted with their lengths they give the 1970 items above.
    QCOMPARE(byLength, (std::map<int, int> { { 1, 4 }, { 2, 4 }, { 3, 29 }, { 4, 85 }, { 5, 251 }, { 6, 46 } }));
    QCOMPARE(signalInvert, 87);
}

// The discrete inputs: unit status, coil monitors, coils, pumps and fan groups, valves, drives,
// EC fans and I/O points, one row each, address 339 only once.
void TestNextStorage::discreteInputsTable()
{
    const auto &table = NextStorage::DiscreteInputs;
    QCOMPARE(table.count, 1460);
    const auto &first = table.entries[0];
    QCOMPARE(first.address, 0);
    QCOMPARE(first.paramClass, ParamClass::MotorManagementAvail);
    QCOMPARE(pathItems(first.path, first.pathLength), std::vector<PathItem> { NodeKey(NodeClass::MotorManagement, 0) });
    const auto &last = table.entries[table.count - 1];
    QCOMPARE(last.address, 8189);
    QCOMPARE(last.paramClass, ParamClass::DigitalSignalValue);
    QCOMPARE(pathItems(last.path, last.pathLength),
        (std::vector<PathItem> { NodeKey(NodeClass::Env, 0), NodeKey(NodeClass::Devices, 0), NodeKey(NodeClass::Ioc, 0),
            NodeKey(NodeClass::DigitalOutput, 4) }));

    // The node classes a path may begin with. Rows leave out Server, so a row that starts with
    // anything else has lost or gained an item.
    const std::set<NodeClass::Id> serverChildren { NodeClass::MotorManagement, NodeClass::HydroPad,
        NodeClass::AutomaticPurge, NodeClass::FlowControl, NodeClass::Env, NodeClass::HeatExchanger,
        NodeClass::Communication, NodeClass::System, NodeClass::Features, NodeClass::Diagnosis };
    std::map<int, int> byLength;
    std::set<ParamClass::Id> classes;
    int items = 0;
    for (int i = 0; i < table.count; ++i) {
        const auto &entry = table.entries[i];
        const QByteArray where = QByteArray::number(entry.address);
        if (i > 0)
            QVERIFY2(entry.address > table.entries[i - 1].address, where);
        // The largest family has 24 members, such as the fans, so valid indices run from 0 to 23.
        for (int k = 0; k < entry.pathLength; ++k)
            QVERIFY2(entry.path[k].nodeSubidx >= 0 && entry.path[k].nodeSubidx <= 23, where);
        QVERIFY2(serverChildren.count(entry.path[0].nodeClassId), where);
        ++byLength[entry.pathLength];
        items += entry.pathLength;
        classes.insert(entry.paramClass);
    }
    QCOMPARE(items, 5975);
    // Again the lengths add up to the number of rows, 1460, and weighted to the 5975 items.
    QCOMPARE(byLength, (std::map<int, int> { { 1, 8 }, { 2, 11 }, { 3, 189 }, { 4, 935 }, { 5, 264 }, { 6, 53 } }));
    QCOMPARE(int(classes.size()), 143);

    // The first and last entry of every block; from 340 on one place lower than a table that kept
    // both rows at 339.
    const std::map<int, int> addressAt { { 0, 0 }, { 2, 2 }, { 3, 256 }, { 86, 339 }, { 87, 340 }, { 99, 352 },
        { 100, 6383 }, { 103, 6479 }, { 104, 6511 }, { 142, 6549 }, { 143, 6550 }, { 214, 6637 }, { 215, 6646 },
        { 259, 6690 }, { 260, 6691 }, { 283, 6714 }, { 284, 6723 }, { 298, 6779 }, { 299, 6783 }, { 338, 6822 },
        { 339, 6823 }, { 340, 6827 }, { 341, 6831 }, { 385, 6875 }, { 386, 6876 }, { 435, 6925 }, { 436, 6926 },
        { 480, 6970 }, { 481, 6971 }, { 510, 7000 }, { 511, 7001 }, { 670, 7160 }, { 671, 7161 }, { 709, 7199 },
        { 710, 7200 }, { 1069, 7671 }, { 1070, 7680 }, { 1429, 8151 }, { 1430, 8160 }, { 1459, 8189 } };
    for (const auto &[position, address] : addressAt)
        QCOMPARE(table.entries[position].address, address);
    QCOMPARE(table.entries[86].paramClass, ParamClass::OneModbusWatchdogWarningActive);
}

void TestNextStorage::versionRow()
{
    // The version sits at input register 0 as one unsigned register, where a master can find it
    // without knowing the data format.
    const auto &table = NextStorage::InputRegistersInt64Type;
    QVERIFY(table.count >= 1);
    const auto &row = table.entries[0];
    QCOMPARE(row.address, 0);
    QCOMPARE(row.paramClass, ParamClass::ModbusVersion);
    QCOMPARE(row.twoRegisters, 0);
    QCOMPARE(row.unsignedValue, 1);
    QCOMPARE(row.pathLength, 3);
    QCOMPARE(pathItems(row.path, row.pathLength).back(), PathItem(NodeKey(NodeClass::StandardMode, 0)));
}

// The holding-register tables as converted: counts, first and last rows, the floating-point block
// layout and flags, the integer flags, the registries of the node rows.
void TestNextStorage::holdingRegisterTables()
{
    QCOMPARE(NextStorage::HoldingRegistersDateType.count, 1);
    QCOMPARE(NextStorage::HoldingRegistersDateType.entries[0].address, 265);
    QCOMPARE(NextStorage::HoldingRegistersDateType.entries[0].paramClass, ParamClass::SystemDate);
    QCOMPARE(NextStorage::HoldingRegistersStringType.count, 16);
    QCOMPARE(NextStorage::HoldingRegistersTimeType.count, 5);

    const auto &enums = NextStorage::HoldingRegistersEnumType;
    QCOMPARE(enums.count, 69);
    QCOMPARE(enums.entries[0].address, 0);
    QCOMPARE(enums.entries[0].paramClass, ParamClass::ModbusMapping);
    const auto &lastEnum = enums.entries[68];
    QCOMPARE(lastEnum.address, 3977);
    QCOMPARE(lastEnum.paramClass, ParamClass::Ip6ConfigMode);
    // The second item from the end, which is the parent of the node the row binds. It tells the
    // second Ethernet port from the first.
    QCOMPARE(pathItems(lastEnum.path, lastEnum.pathLength).rbegin()[1], PathItem(NodeKey(NodeClass::Eth, 1)));

    const auto &floats = NextStorage::HoldingRegistersFloat64Type;
    QCOMPARE(floats.count, 801);
    QCOMPARE(floats.entries[800].address32, 8190);
    QCOMPARE(floats.entries[800].address16, 8189);
    // The first entry of each group of rows, with its 32-bit address.
    const std::map<int, int> groups { { 0, 4096 }, { 51, 6456 }, { 124, 6650 }, { 239, 6880 }, { 322, 7202 },
        { 427, 7412 }, { 597, 7752 }, { 719, 7996 } };
    std::set<int> twoRegisters, unsignedEntries;
    for (int i = 0; i < floats.count; ++i) {
        const auto &entry = floats.entries[i];
        if (groups.count(i))
            QCOMPARE(entry.address32, groups.at(i));
        // A block starts where both addresses agree; inside it the 32-bit address steps by 2 and
        // the 16-bit one by the registers of the entry before.
        if (i > 0 && entry.address32 != entry.address16) {
            const auto &before = floats.entries[i - 1];
            QCOMPARE(entry.address32, before.address32 + 2);
            QCOMPARE(entry.address16, before.address16 + 1 + before.twoRegisters16);
        }
        if (entry.twoRegisters16)
            twoRegisters.insert(i);
        if (entry.unsignedValue)
            unsignedEntries.insert(i);
    }
    QCOMPARE(floats.entries[0].address16, 4096);
    // Positions in the table and not addresses: one float needs two registers even in 16-bit
    // format, and three are unsigned.
    QCOMPARE(twoRegisters, std::set<int> { 21 });
    QCOMPARE(unsignedEntries, (std::set<int> { 23, 36, 50 }));

    const auto &ints = NextStorage::HoldingRegistersInt64Type;
    QCOMPARE(ints.count, 180);
    QCOMPARE(ints.entries[0].address, 256);
    QCOMPARE(ints.entries[0].paramClass, ParamClass::ModbusAddress);
    QCOMPARE(ints.entries[179].address, 33024);
    QCOMPARE(ints.entries[179].paramClass, ParamClass::DeviceDataRequestedEntryIndex);
    int twoRegisterInts = 0;
    std::set<int> unsignedInts;
    for (const auto &entry : ints) {
        // The flag is 0 or 1, so the sum is the number of integers with two registers.
        twoRegisterInts += entry.twoRegisters;
        if (entry.unsignedValue)
            unsignedInts.insert(entry.address);
    }
    QCOMPARE(twoRegisterInts, 56);
    QCOMPARE(unsignedInts, (std::set<int> { 261, 33024 }));

    const auto &nodes = NextStorage::HoldingRegistersNodeType;
    QCOMPARE(nodes.count, 267);
    std::map<const SourceRegistry *, int> rowsOfRegistry;
    // Counted by the address of the registry that the entry's function returns, so two functions
    // that return the same object would count as one. Entries without a function are collected
    // under nullptr.
    for (const auto &entry : nodes)
        ++rowsOfRegistry[entry.registry ? &entry.registry() : nullptr];
    using namespace Net::Modbus::Next;
    QCOMPARE(rowsOfRegistry[&digitalInputSourceRegistry()], 55);
    QCOMPARE(rowsOfRegistry[&allSensorRegistry()], 100);
    QCOMPARE(rowsOfRegistry[&tempSensorRegistry()], 16);
    QCOMPARE(rowsOfRegistry[&pressSensorRegistry()], 10);
    QCOMPARE(rowsOfRegistry[&digitalSignalSourceRegistry()], 10);
    QCOMPARE(rowsOfRegistry[&analogInputSourceRegistry()], 5);
    QCOMPARE(rowsOfRegistry[&digitalInputSourceRegistry2()], 4);
    QCOMPARE(rowsOfRegistry[&wetBulbTempSourceRegistry()], 5);
    QCOMPARE(int(rowsOfRegistry.size()), 21);
    // Uses count() because operator[] would insert the key it is looking for and so change the
    // map.
    QVERIFY(!rowsOfRegistry.count(nullptr));
}

// Runs of the floating-point holding registers as the map serves them: entry k of a run at its
// first addresses plus 2k (32-bit format) and k (16-bit format), on the data point of its class at
// the path of index k, scaled in both unit systems. A swapped, shifted or mis-scaled row of the
// generated table binds another data point or another value.
void TestNextStorage::float64HoldingRuns_data()
{
    QTest::addColumn<int>("paramClass");
    QTest::addColumn<RunPath>("path");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("address32");
    QTest::addColumn<int>("address16");
    QTest::addColumn<float>("scaleSi");
    QTest::addColumn<float>("scaleIp");
    // The 16-bit register of entry 0, inside the class's limits in both unit systems.
    QTest::addColumn<int>("raw");
    // A run is a family of equal data points at neighbouring addresses. Giving its start, count
    // and scales covers each member without listing it.
    const auto run = [](const char *name, ParamClass::Id paramClass, const RunPath &path, int count, int address32,
                         int address16, float scaleSi, float scaleIp, int raw) {
        QTest::newRow(name) << int(paramClass) << path << count << address32 << address16 << scaleSi << scaleIp << raw;
    };
    using namespace Paths;
    // The unit-wide settings.
    run("inverse run", ParamClass::InverseRunFanCv, single(motorManagementFeaturesInverseRun), 1, 4098, 4097, 100, 100,
        2000);
    run("inverse run start", ParamClass::InverseRunCondiFanCvMax, single(motorManagementFeaturesInverseRun), 1, 4100,
        4098, 100, 100, 3000);
    run("manual mode", ParamClass::ManualFanCv, single(motorManagementFeaturesManualMode), 1, 4102, 4099, 100, 100,
        4000);
    // Noise balancer and drives.
    run("noise balancer offsets", ParamClass::NoiseBalancerFanCvOffset,
        indexed(motorManagementFeaturesNoiseBalancerForFan), 24, 6458, 6458, 100, 100, 100);
    run("drive motor frequencies", ParamClass::VfdMotorFreqNominal, indexed(envActuatorsVfd), 24, 6522, 6522, 10, 10,
        400);
    run("drive fan speeds", ParamClass::VfdFanSpeedNominal, indexed(envActuatorsVfd), 24, 6586, 6586, 1, 1, 800);
    // Free cooling.
    run("free cooling ambient min", ParamClass::FreeCoolingCondiAmbientTempMin,
        indexed(flowControlRegulationFreeCoolingForCoil), 5, 6650, 6650, 100, 100, 500);
    run("free cooling ambient max", ParamClass::FreeCoolingCondiAmbientTempMax,
        indexed(flowControlRegulationFreeCoolingForCoil), 5, 6660, 6660, 100, 100, 1500);
    // The I/O module's universal points.
    const RunPath uioPoint0 = [](int) { return envDevicesTxio8ZpeUioUioType1(0, 0); };
    run("universal point current min", ParamClass::AnalogInputCurrentMin, uioPoint0, 1, 6880, 6880, 1000, 1000, 3000);
    run("universal point current max", ParamClass::AnalogInputCurrentMax, uioPoint0, 1, 6888, 6888, 1000, 1000, 19000);
    // Bypass valves.
    run("bypass emergency min", ParamClass::BypassValveEmcyTempMin,
        indexed(flowControlFeaturesEmcyOperationForBypassValve), 5, 7212, 7212, 100, 100, 500);
    run("bypass emergency max", ParamClass::BypassValveEmcyTempMax,
        indexed(flowControlFeaturesEmcyOperationForBypassValve), 5, 7222, 7222, 100, 100, 3000);
    // Measured-value monitors: another scale in IP units.
    run("brine pressure min", ParamClass::MonitorBrinePressMin,
        indexed(motorManagementFeaturesMonitorsForCoilForBrinePress), 5, 7412, 7412, 100, 10, 100);
    run("brine pressure max", ParamClass::MonitorBrinePressMax,
        indexed(motorManagementFeaturesMonitorsForCoilForBrinePress), 5, 7422, 7422, 100, 10, 300);
    // Regulation.
    run("PID derivative time", ParamClass::PidTd, indexed(motorManagementRegulationForCoilPid), 5, 7772, 7772, 10, 10,
        20);
    run("PID integral time", ParamClass::PidTi, indexed(motorManagementRegulationForCoilPid), 5, 7782, 7782, 10, 10,
        300);
    // EC fans and the on-board analog I/O ranges, the whole block.
    run("EC fan speed max", ParamClass::EcFanSpeedMax, indexed(envActuatorsEcFan), 24, 7996, 7996, 1, 1, 1200);
    run("EC fan speed min", ParamClass::EcFanSpeedMin, indexed(envActuatorsEcFan), 24, 8060, 8060, 1, 1, 100);
    run("input resistance max", ParamClass::AnalogInputResistanceMax, indexed(envDevicesIocAnalogInput), 5, 8124, 8124,
        10, 10, 20000);
    run("input resistance min", ParamClass::AnalogInputResistanceMin, indexed(envDevicesIocAnalogInput), 5, 8134, 8134,
        10, 10, 1000);
    run("input voltage max", ParamClass::AnalogInputVoltageMax, indexed(envDevicesIocAnalogInput), 5, 8144, 8144, 100,
        100, 900);
    run("input voltage min", ParamClass::AnalogInputVoltageMin, indexed(envDevicesIocAnalogInput), 5, 8154, 8154, 100,
        100, 100);
    run("input current max", ParamClass::AnalogInputCurrentMax, indexed(envDevicesIocAnalogInput), 5, 8164, 8164, 1000,
        1000, 19000);
    run("input current min", ParamClass::AnalogInputCurrentMin, indexed(envDevicesIocAnalogInput), 5, 8174, 8174, 1000,
        1000, 3000);
    // The last entry of this family and the next ends the table: index 1 of the run at 8188 has
    // the addresses 8190 and 8189.
    run("output voltage max", ParamClass::AnalogOutputVoltageMax, indexed(envDevicesIocAnalogOutput), 2, 8184, 8184,
        100, 100, 900);
    run("output voltage min", ParamClass::AnalogOutputVoltageMin, indexed(envDevicesIocAnalogOutput), 2, 8188, 8188,
        100, 100, 100);
}

void TestNextStorage::float64HoldingRuns()
{
    QFETCH(int, paramClass);
    QFETCH(RunPath, path);
    QFETCH(int, count);
    QFETCH(int, address32);
    QFETCH(int, address16);
    QFETCH(float, scaleSi);
    QFETCH(float, scaleIp);
    QFETCH(int, raw);

    NextStorage::TableSet tables;
    // The complete generated table and no others, so an error anywhere in it can show up as a
    // wrong binding at the addresses of a run.
    tables.holdingRegistersFloat64Type = NextStorage::HoldingRegistersFloat64Type;
    const auto type = QModbusDataUnit::HoldingRegisters;
    const auto map = makeMap(tables);
    for (int k = 0; k < count; ++k) {
        const auto point = m_tree->node(path(k))->dataPoint<Float64Param>(ParamClass::Id(paramClass));
        QVERIFY(point);
        // Another value for every entry, so that a shifted row reads its neighbour's.
        const int entryRaw = raw + k;
        const QByteArray where = QByteArray::number(k);

        setSettings(false, false);
        write(*map, type, address16 + k, { quint16(entryRaw) });
        // An empty content becomes -1e9, far from any expected value, so it fails here instead of
        // being taken for 0.
        QVERIFY2(qAbs(point->content().value_or(-1e9) - entryRaw / double(scaleSi)) < 1e-9, where);
        // One step above the value just written, which makes it a real change that the map has to
        // publish.
        QCOMPARE(point->setContent((entryRaw + 1) / double(scaleSi)), DataPointError::None);
        QCOMPARE(image(type, address16 + k, 1), Registers { quint16(entryRaw + 1) });

        setSettings(false, true);
        write(*map, type, address16 + k, { quint16(entryRaw) });
        const auto shownIp
            = Lib::Units::UnitHelper::toUnitSystem(point->content().value_or(-1e9), point->unitTypeId(), true);
        QVERIFY2(shownIp && qAbs(*shownIp * double(scaleIp) - entryRaw) < 1e-6, where);

        setSettings(true, false);
        const double value = (entryRaw + 2) / double(scaleSi);
        QCOMPARE(point->setContent(value), DataPointError::None);
        QCOMPARE(image(type, address32 + 2 * k, 2), float32Registers(value));
        // The registers carry single precision, so the stored double is expected to be the value
        // after rounding to float and not the exact quotient.
        write(*map, type, address32 + 2 * k, float32Registers(entryRaw / double(scaleSi)));
        QVERIFY2(qAbs(point->content().value_or(-1e9) - double(float(entryRaw / double(scaleSi)))) < 1e-9, where);
    }
}

namespace {

// The input registers the tables claim in one data format.
std::set<int> claimedInputRegisters(bool format32)
{
    std::set<int> claimed;
    // Takes each register of a row and fails if another row already has it, so calling the
    // function also proves that no two rows overlap. It returns nothing because QVERIFY2 leaves
    // the lambda with a plain return.
    const auto claim = [&claimed](int address, int count) {
        for (int i = 0; i < count; ++i)
            QVERIFY2(claimed.insert(address + i).second, qPrintable(QString::number(address + i)));
    };
    for (const auto &entry : NextStorage::InputRegistersDateType)
        claim(entry.address, 3);
    for (const auto &entry : NextStorage::InputRegistersTimeType)
        claim(entry.address, 3);
    for (const auto &entry : NextStorage::InputRegistersEnumType)
        claim(entry.address, 1);
    // The address is that of the first register, and the flag adds the second one. Dates and times
    // above always take three.
    for (const auto &entry : NextStorage::InputRegistersInt64Type)
        claim(entry.address, 1 + entry.twoRegisters);
    for (const auto &entry : NextStorage::InputRegistersStringType)
        claim(entry.address, entry.length);
    for (const auto &entry : NextStorage::InputRegistersFloat64Type) {
        // Only the floats differ between the formats, which is why the whole set is built once for
        // each.
        if (format32)
            claim(entry.address32, 2);
        else
            claim(entry.address16, 1 + entry.twoRegisters16);
    }
    return claimed;
}

} // namespace

// The input-register tables as converted: counts, the blocks of the floating-point table, the
// integer and text ends, the ranges used without gaps and the free ones, in both formats.
void TestNextStorage::inputRegisterTables()
{
    QCOMPARE(NextStorage::InputRegistersDateType.count, 1);
    QCOMPARE(NextStorage::InputRegistersEnumType.count, 36);
    QCOMPARE(NextStorage::InputRegistersFloat64Type.count, 880);
    QCOMPARE(NextStorage::InputRegistersInt64Type.count, 613);
    QCOMPARE(NextStorage::InputRegistersStringType.count, 65);
    QCOMPARE(NextStorage::InputRegistersTimeType.count, 6);

    const auto &floats = NextStorage::InputRegistersFloat64Type;
    // First entry of each block with its address. At these points both formats agree again,
    // whatever they have drifted apart inside the block before.
    const std::map<int, int> blocks { { 0, 4096 }, { 143, 7188 }, { 257, 7528 }, { 473, 8104 }, { 517, 48234 },
        { 592, 48384 } };
    for (const auto &[index, address32] : blocks) {
        QCOMPARE(floats.entries[index].address32, address32);
        QCOMPARE(floats.entries[index].address16, address32);
    }
    // The last window begins at 49088 and holds 24 floats. The last of them is at 49088 + 2 * 23 =
    // 49134 in 32-bit format and at 49088 + 23 = 49111 in 16-bit format.
    QCOMPARE(floats.entries[879].address32, 49134);
    QCOMPARE(floats.entries[879].address16, 49111);

    int twoRegisterInts = 0;
    int lastInt = 0;
    for (const auto &entry : NextStorage::InputRegistersInt64Type) {
        twoRegisterInts += entry.twoRegisters;
        // The last register of a row, not its start. The maximum is used so that the result does
        // not depend on the order of the rows.
        lastInt = std::max(lastInt, entry.address + entry.twoRegisters);
    }
    QCOMPARE(twoRegisterInts, 108);
    QCOMPARE(lastInt, 40959);
    const auto &strings = NextStorage::InputRegistersStringType;
    QCOMPARE(strings.entries[64].address + strings.entries[64].length - 1, 40365);
    QCOMPARE(NextStorage::InputRegistersTimeType.entries[5].address + 2, 40395);

    using Range = std::pair<int, int>;
    // Free in both formats: the integer table's holes, the slots of fans 24 to 31, the gap before
    // the unit's floats, the sensor pages.
    std::vector<Range> freeInBoth { { 3427, 3434 }, { 3459, 3466 }, { 3491, 3498 }, { 3501, 3506 }, { 3509, 3514 },
        { 3517, 3522 }, { 3557, 3564 }, { 3761, 3824 }, { 3929, 3936 }, { 3961, 3968 }, { 3993, 4000 }, { 4132, 6873 },
        { 8192, 10591 }, { 40440, 40447 }, { 40472, 40479 }, { 40528, 40543 }, { 40592, 40607 }, { 40632, 40639 },
        { 40664, 40671 } };
    // Each block of 32 registers has 24 fans and ends with eight free slots: 40696 to 40703 in the
    // first, 40920 to 40927 in the eighth.
    for (int block = 0; block < 8; ++block)
        freeInBoth.emplace_back(40696 + 32 * block, 40703 + 32 * block);
    // The room of fans 24 to 31 after each family of 24 floats, and the unbound tail of each of the
    // twelve fan-health windows of 64 registers, which the 16-bit format leaves longer.
    std::vector<Range> free32 { { 6932, 6947 }, { 7010, 7025 }, { 7074, 7089 }, { 7168, 7183 }, { 7448, 7463 } };
    std::vector<Range> free16;
    // 24 floats take 48 registers or 24. In the first window that leaves 48432 to 48447 free in
    // 32-bit format, and 48408 to 48447 in 16-bit format.
    for (int window = 48384; window < 49152; window += 64) {
        free32.emplace_back(window + 48, window + 63);
        free16.emplace_back(window + 24, window + 63);
    }
    for (const bool format32 : { false, true }) {
        const std::set<int> claimed = claimedInputRegisters(format32);
        // These ranges must be used without a gap in both formats, so that a master can read them
        // in one go.
        for (const auto &[first, last] : { Range { 33024, 33292 }, { 40116, 40415 }, { 3825, 3896 }, { 4001, 4095 } }) {
            for (int address = first; address <= last; ++address)
                QVERIFY2(claimed.count(address), qPrintable(QString::number(address)));
        }
        for (const auto *ranges : { &freeInBoth, format32 ? &free32 : &free16 }) {
            for (const auto &[first, last] : *ranges) {
                for (int address = first; address <= last; ++address)
                    QVERIFY2(!claimed.count(address), qPrintable(QString::number(address)));
            }
        }
    }
}

// A selection that the row's registry does not offer reads 65535, which no registry holds: writing
// it back is refused, while 0 still clears and a key still selects.
void TestNextStorage::staleNodeSelection()
{
    const auto pageSrc = testNode()->dataPoint<NodeParam>(ParamClass::PageSrc);
    QVERIFY(pageSrc);
    // TempSensor[5] is a valid content for the data point, but testRegistry() has no key for it.
    QCOMPARE(pageSrc->setContent(m_tree->node(Paths::envSensorsTempSensor(5))->entryId()), DataPointError::None);
    const NodeRegisterEntry node[] = { { testAddress, ParamClass::PageSrc, testPath, 1, &testRegistry } };
    NextStorage::TableSet tables;
    tables.holdingRegistersNodeType = { node, 1 };
    const auto map = makeMap(tables);
    QCOMPARE(image(QModbusDataUnit::HoldingRegisters, testAddress, 1), Registers { 0xFFFF });

    const auto stale = pageSrc->content();
    const int versions = versionCount(ParamClass::PageSrc);
    // A master that copies registers back would send exactly this value. It may neither clear the
    // selection nor store a new version.
    write(*map, QModbusDataUnit::HoldingRegisters, testAddress, { 0xFFFF });
    QCOMPARE(pageSrc->content(), stale);
    QCOMPARE(versionCount(ParamClass::PageSrc), versions);
    QCOMPARE(image(QModbusDataUnit::HoldingRegisters, testAddress, 1), Registers { 0xFFFF });

    write(*map, QModbusDataUnit::HoldingRegisters, testAddress, { 2 });
    QCOMPARE(pageSrc->content(), std::optional<int>(m_tree->node(Paths::envSensorsTempSensor(1))->entryId()));
    QCOMPARE(image(QModbusDataUnit::HoldingRegisters, testAddress, 1), Registers { 2 });
    write(*map, QModbusDataUnit::HoldingRegisters, testAddress, { 0 });
    QCOMPARE(pageSrc->content(), std::nullopt);
    QCOMPARE(image(QModbusDataUnit::HoldingRegisters, testAddress, 1), Registers { 0 });
}

// The generated tables bind on the delivered database, and the version reads 16 in both formats.
void TestNextStorage::buildOnDefaultDatabase()
{
    // Created before the map, so that it also catches messages logged while the rows are being
    // bound.
    TestSupport::LogCapture log;
    QElapsedTimer timer;
    timer.start();
    ModbusVersion version(m_tree->root());
    auto map = makeMap(NextStorage::generatedTables());
    // restart() returns the time so far and starts a new measurement.
    const qint64 firstBuild = timer.restart();
    // A row whose path or class does not fit the database would leave one of these messages, so
    // their absence means that the generated rows found their data points.
    QVERIFY(!log.contains(QStringLiteral("The data point could not be created")));
    QVERIFY(!log.contains(QStringLiteral("The node could not be created")));
    QVERIFY(!log.contains(QStringLiteral("Cannot create DataPoint")));
    // The coils, the discrete inputs, the holding and the input registers of every data type.
    QCOMPARE(int(map->dataUnits().size()), 419 + 1460 + 1339 + 1601);
    QCOMPARE(int(map->pages().size()), NextStorage::pageCount);
    QCOMPARE(image(QModbusDataUnit::InputRegisters, 0, 1), Registers { 16 });
    // The page selectors share the one all-sensor registry instead of a copy each.
    constexpr int firstSelector = 3996;
    for (int selector = firstSelector; selector < firstSelector + NextStorage::pageCount; ++selector) {
        const DataUnit *unit = map->findUnit(QModbusDataUnit::HoldingRegisters, selector);
        QVERIFY(unit);
        // Compares addresses, because an equal copy would pass a comparison by value.
        QCOMPARE(&unit->registry(), &allSensorRegistry());
    }
    // The first map is destroyed before the second is made, so there are never two on the same
    // storage, and the timer starts only after that.
    map.reset();
    timer.restart();
    map = makeMap(NextStorage::generatedTables());
    const qint64 secondBuild = timer.restart();
    // Changes both settings with the full map in place, which makes it the largest re-encoding the
    // map has to do. Register 0 must show 16 afterwards as well.
    setSettings(true, true);
    const qint64 switchTime = timer.elapsed();
    QCOMPARE(image(QModbusDataUnit::InputRegisters, 0, 1), Registers { 16 });
    // The times are only printed and not checked, so a slow machine does not make the test fail.
    std::fprintf(stderr,
        "map build on a fresh database %lld ms, on a used one %lld ms, format and "
        "unit switch %lld ms\n",
        firstBuild, secondBuild, switchTime);
}

// Provides main() with a QCoreApplication. The tests need its event loop for the deferred deletion
// of a map, but no graphical platform.
QTEST_GUILESS_MAIN(TestNextStorage)
#include "tst_nextstorage.moc"
