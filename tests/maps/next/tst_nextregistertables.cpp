/*
 * Drives a Modbus register map over a unit's data tree and checks registers against data points,
 * one run of like addresses at a time. A _data slot lists the runs, and the test slot loads the
 * table they belong to. The slot or its check helper turns instance k into a tree node and an
 * address, sets the data point, compares the register image and, for writable types, writes
 * registers back and compares the data point. Helpers fetch the row's columns by name, which ties
 * them to the _data slots. Storage and server are new for every row, while the tree lasts for one
 * test function.
 */
#include "NextMapAccess.h"

#include "data/enum/ModbusDataFormat.h"
#include "data/enum/UnitSystem.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/point/BoolDataPoint.h"
#include "data/tree/point/DateDataPoint.h"
#include "data/tree/point/EnumDataPoint.h"
#include "data/tree/point/Float64DataPoint.h"
#include "data/tree/point/Int64DataPoint.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/point/StringDataPoint.h"
#include "data/tree/point/TimeDataPoint.h"
#include "lib/units/UnitHelper.h"
#include "maps/next/DataUnit.h"
#include "maps/next/NextStorage.h"
#include "maps/next/SourceRegistry.h"
#include "net/modbus/ModbusStorage.h"
#include "net/modbus/ModbusTcpServerImpl.h"
#include "support/TablePath.h"
#include "support/UnitTree.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

using namespace Data::Tree;
using Net::Modbus::ModbusStorage;
using Net::Modbus::ModbusTcpServerImpl;
using Net::Modbus::Next::DataUnit;
using Net::Modbus::Next::NextStorage;
using Net::Modbus::Next::SourceRegistry;
using TestSupport::tableParamClass;
using TestSupport::tablePath;
using NextMapAccess::Registers;
using NextMapAccess::float32Registers;

namespace {

// The first address of a run and the steps from one instance of an index to the next. Instance
// k of a run over two indices is instance k % fastest of the first and k / fastest of the second;
// the second index steps over the whole range of the first unless a step of its own is given.
struct Address
{
    int first = 0;
    int step = 1;
    // Zero means that no step was given: of() then takes step * fastest, which lays the blocks of
    // the second index end to end. A real second step of 0 can therefore not be expressed.
    int secondStep = 0;
    int of(int k, int fastest = std::numeric_limits<int>::max()) const
    {
        // For the run at 7825 with step 1, five coils and two pumps five apart, k = 7 splits into
        // 7 % 5 = 2 and 7 / 5 = 1, so the address is 7825 + 2 + 5 = 7832, coil 2 of pump 1. At
        // 6528 the second step is 10, and the same k lands on 6528 + 2 + 10 = 6540. The split has
        // to agree with the one runPoint uses for the path, or address and data point would belong
        // to different instances.
        return first + step * (k % fastest) + (secondStep ? secondStep : step * fastest) * (k / fastest);
    }
};

// Bits that can be combined in a row's flags column, which holds a plain int. With neither bit set
// a value takes one signed register.
enum Float64Flag { TwoRegisters = 1, Unsigned = 2 };

// A value of the 16-bit format: scaled, rounded half away from zero, in one signed or unsigned
// register or in two registers, high half first.
Registers scaledRegisters(double value, double scale, int flags)
{
    // Rounding comes before the range limits below. A value of 0.155 at scale 1000 becomes 155,
    // even if the product is a little off, such as 154.9999.
    const qint64 scaled = std::llround(value * scale);
    // Tested before Unsigned, so a row with both flags is treated as two registers. The cast to
    // quint32 keeps the two's complement pattern: -5 becomes 0xFFFFFFFB and gives the registers
    // 0xFFFF and 0xFFFB. Nothing is clamped in this branch; 70000 gives 1 and 4464.
    if (flags & TwoRegisters)
        return { quint16(quint32(scaled) >> 16), quint16(scaled & 0xFFFF) };
    // An unsigned register saturates instead of wrapping round, so -3 shows 0 and 70000 shows
    // 65535.
    if (flags & Unsigned)
        return { quint16(qBound<qint64>(0, scaled, 65535)) };
    // A signed register saturates at both ends and then keeps its bit pattern: 40000 shows 32767,
    // -5 shows 0xFFFB and -40000 shows 0x8000.
    return { quint16(qint16(qBound<qint64>(-32768, scaled, 32767))) };
}

// Two values of an integer data point at an address, different from those at the neighbouring
// addresses, inside the class's limits and a signed register, and not 0, which an empty one shows.
std::pair<long long, long long> int64Values(const Int64DataPoint &point, int address)
{
    // The range for a data point that carries no limits of its own. Its upper end stays below
    // 32767, so such a value also fits a signed register.
    long long low = 1;
    long long high = 30000;
    // An Int64Param brings limits, which narrow the range to at most 30000 consecutive values. The
    // range starts at the minimum or at 1, whichever is larger, so 0 and negative values are not
    // picked. The limits have to leave at least one value from 1 upwards, because the size of the
    // range is a divisor below.
    if (const auto *param = dynamic_cast<const Int64Param *>(&point)) {
        low = std::max(param->minValue(), 1LL);
        high = std::min(param->maxValue(), low + 29999);
    }
    // The address picks a position in the range, and the second value is the next position,
    // wrapping at the end. Without limits, address 256 gives 257 and 258. With limits 1 to 247,
    // span is 247, 256 % 247 is 9, and the pair is 10 and 11. Addresses that lie span apart share
    // a value, and a span of 1 makes both values equal, a case that checkInt64Run looks out for.
    const long long span = high - low + 1;
    return { low + address % span, low + (address + 1) % span };
}

// A value in one register or in two, high word first.
Registers int64Registers(long long value, bool twoRegisters)
{
    // The first register takes bits 16 to 31 of the value, and higher bits are dropped. 70000 is
    // 0x11170 and gives 1 and 4464, while 3364 gives 0 and 3364.
    if (twoRegisters)
        return { quint16(quint64(value) >> 16), quint16(value & 0xFFFF) };
    return { quint16(value & 0xFFFF) };
}

// How a text row shows its text: UTF-8 two bytes to a register, or the numbers of an address.
enum TextCoding { Text, Ip4, Ip6, Mac };

// A text of the coding that the rows around the address do not hold, and its registers; variant
// (1 to 255) tells two texts of one row apart.
std::pair<QString, Registers> textValue(int coding, int registers, int address, int variant)
{
    // The address is split into two bytes so that each fits one part of an IPv4 or MAC address.
    // 3778 is 0x0EC2, which gives high 14 and low 194. The two bytes together identify any address
    // up to 65535, the whole range of a 16-bit Modbus address.
    const auto high = quint16(address >> 8 & 0xFF);
    const auto low = quint16(address & 0xFF);
    switch (coding) {
    case Ip4:
        return { QStringLiteral("10.%1.%2.%3").arg(high).arg(low).arg(variant), { 10, high, low, quint16(variant) } };
    // The groups are written out in full, in lower case and without leading zeros, and the tests
    // compare exactly this text after a write. Address 3794 is 0xED2, so variant 2 gives
    // fd00:0:0:0:0:0:ed2:2, with 0xED2 and 2 in the last two of its eight registers.
    case Ip6:
        return { QStringLiteral("fd00:0:0:0:0:0:%1:%2").arg(address, 0, 16).arg(variant, 0, 16),
            { 0xFD00, 0, 0, 0, 0, 0, quint16(address), quint16(variant) } };
    case Mac:
        // One register for each byte. The parts are padded to two digits, and toUpper is needed
        // because arg() writes hexadecimal digits in lower case. Address 4006 is 0x0FA6, so
        // variant 1 gives 00:1A:2B:0F:A6:01.
        return { QStringLiteral("00:1A:2B:%1:%2:%3")
                     .arg(high, 2, 16, QLatin1Char('0'))
                     .arg(low, 2, 16, QLatin1Char('0'))
                     .arg(variant, 2, 16, QLatin1Char('0'))
                     .toUpper(),
            { 0x00, 0x1A, 0x2B, high, low, quint16(variant) } };
    default:
        break;
    }
    // Plain text is built after the switch. It is the one coding that uses the registers argument,
    // since the widths of the others follow from their format: four, eight and six registers.
    const QString text = QStringLiteral("T%1-%2").arg(address).arg(variant);
    const QByteArray bytes = text.toUtf8();
    // Registers behind the end of the text stay 0 and are compared too. The text has to fit into
    // two bytes per register. The narrowest text row has 8 registers, so 16 bytes, and its first
    // text, T3569-1, needs 7.
    Registers values(registers, 0);
    // A byte with an even index goes into the high half of its register and one with an odd index
    // into the low half. T256-1 becomes 0x5432, 0x3536 and 0x2D31. The cast through quint8 keeps a
    // byte above 0x7F from being sign-extended where char is signed.
    for (int i = 0; i < bytes.size(); ++i)
        values[i / 2] |= quint16(quint8(bytes[i])) << (i % 2 ? 0 : 8);
    return { text, values };
}

} // namespace

// Lets Qt Test carry an Address in a data column. The macro specialises a template of the global
// namespace, so it has to stand outside the unnamed namespace that holds the type.
Q_DECLARE_METATYPE(Address)

// The generated register tables of the current map against independent lists of their runs of
// like rows. Every run's data points are set through the tree to values that differ from
// instance to instance and from run to run, and are read (and, where the table is writable,
// written) through the map: a row bound to another instance, class or scale reads or moves
// another data point's value.
class TestNextRegisterTables : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these three slots by their names: initTestCase runs once before the tests,
    // init before each data row, and cleanupTestCase once at the end. Under another name each of
    // them would be run as an ordinary test.
    void initTestCase();
    void init();
    void cleanupTestCase();

    // A slot named like a test with _data at its end runs first and fills the table, and the test
    // then runs once for each row. The two names have to stay in step: without its rows the test
    // would stop at the first QFETCH.
    void coilRuns_data();
    void coilRuns();
    void discreteInputRuns_data();
    void discreteInputRuns();
    void enumHoldingRuns_data();
    void enumHoldingRuns();
    void enumInputRuns_data();
    void enumInputRuns();
    void nodeHoldingRuns_data();
    void nodeHoldingRuns();
    void stringHoldingRuns_data();
    void stringHoldingRuns();
    void stringInputRuns_data();
    void stringInputRuns();
    void timeHoldingRuns_data();
    void timeHoldingRuns();
    void timeInputRuns_data();
    void timeInputRuns();
    // Has no _data slot and so runs once, with its addresses and data points written into the test
    // itself.
    void dates();
    void int64HoldingRuns_data();
    void int64HoldingRuns();
    void int64InputRuns_data();
    void int64InputRuns();
    void float64InputRuns_data();
    void float64InputRuns();

private:
    void setSettings(bool format32, bool ipUnits);
    Registers image(QModbusDataUnit::RegisterType type, int address, int count) const;
    void write(NextStorage &map, QModbusDataUnit::RegisterType type, int address, const Registers &values);
    std::shared_ptr<DataPoint> runPoint(int k) const;
    // The check helpers fetch their run with QFETCH, so they work only inside a test whose _data
    // slot has added the columns they name. A failing QVERIFY or QCOMPARE returns from the helper
    // alone. The tests call the helper as their last step, so that nothing more runs after a
    // failure.
    void checkBoolRun(const NextStorage::TableSet &tables, QModbusDataUnit::RegisterType type);
    void checkInt64Run(const NextStorage::TableSet &tables, QModbusDataUnit::RegisterType type);
    void checkEnumRun(const NextStorage::TableSet &tables, QModbusDataUnit::RegisterType type);
    void checkTextRun(const NextStorage::TableSet &tables, QModbusDataUnit::RegisterType type);
    void checkTimeRun(const NextStorage::TableSet &tables, QModbusDataUnit::RegisterType type);

    // Members are destroyed in reverse order of declaration, so the server goes first, then the
    // storage, then the tree. cleanupTestCase keeps the same order.
    std::unique_ptr<TestSupport::UnitTree> m_tree;
    // Name of the test function that m_tree was built for. It starts out empty, so the first init
    // builds a tree.
    QByteArray m_treeFunction;
    // Holds the registers that the image comparisons read. The server is given a raw pointer to
    // it, so the storage has to outlive the server.
    std::unique_ptr<ModbusStorage> m_storage;
    // Kept in a shared pointer because each map is constructed with the server in that form.
    std::shared_ptr<ModbusTcpServerImpl> m_server;
};

void TestNextRegisterTables::initTestCase()
{
    registerConverters();
    // Makes the type known to the run-time meta-type system before the first _data slot uses it
    // for a column.
    qRegisterMetaType<Address>();
}

// One tree per table, shared by its runs: on a tree that every table has filled each step is slower.
// Nothing here needs to survive a crash.
void TestNextRegisterTables::init()
{
    // The old server was built on the old storage, so it has to go before m_storage is replaced
    // below.
    m_server.reset();
    // Compared by content, and true for the first row of each test function. Later rows keep the
    // tree together with the values that earlier rows have set, so a run must not count on a data
    // point still having its default.
    if (m_treeFunction != QTest::currentTestFunction()) {
        m_tree = std::make_unique<TestSupport::UnitTree>();
        // The function's name is stored only after this check, so a tree that turns out to be
        // invalid is built anew for the next row. A failure in init also makes Qt Test leave out
        // the test body for this row.
        QVERIFY(m_tree->isValid());
        // With this SQLite setting the database no longer waits for the disk after a write. The
        // setting belongs to the connection and not to the database file, so each new tree needs
        // it again.
        m_tree->queryValue(QStringLiteral("PRAGMA synchronous = OFF"));
        m_treeFunction = QTest::currentTestFunction();
    }
    // Each row starts with new registers, so a value left behind by the previous row's map cannot
    // make a comparison pass.
    m_storage = std::make_unique<ModbusStorage>();
    m_server = std::make_shared<ModbusTcpServerImpl>(m_storage.get());
}

void TestNextRegisterTables::cleanupTestCase()
{
    // The server is released first because it was given a raw pointer to the storage.
    m_server.reset();
    m_storage.reset();
    m_tree.reset();
}

// float64InputRuns calls this while its map exists, so the map has to follow both settings as they
// change. A failed comparison returns from this function alone: if a setting is refused, the row
// is marked as failed, but the caller goes on with its reads.
void TestNextRegisterTables::setSettings(bool format32, bool ipUnits)
{
    // The tree also has a UnitSystem data point under Locale, listed at holding register 264. The
    // one switched here is that of the Modbus standard mode, which decides how the registers show
    // a value.
    const auto node = m_tree->node(Paths::communicationModbusStandardMode());
    QCOMPARE(node->dataPoint<EnumParam>(ParamClass::ModbusDataFormat)
                 ->setContent(format32 ? Data::Enum::ModbusDataFormat::DataFormat32Bit
                                       : Data::Enum::ModbusDataFormat::DataFormat16Bit),
        DataPointError::None);
    QCOMPARE(node->dataPoint<EnumParam>(ParamClass::UnitSystem)
                 ->setContent(ipUnits ? Data::Enum::UnitSystem::IpUnits : Data::Enum::UnitSystem::SiUnits),
        DataPointError::None);
}

Registers TestNextRegisterTables::image(QModbusDataUnit::RegisterType type, int address, int count) const
{
    // The registers are taken from the storage and the map is not asked, so the comparisons see
    // what the map has really put there.
    return NextMapAccess::image(*m_storage, type, address, count);
}

void TestNextRegisterTables::write(NextStorage &map, QModbusDataUnit::RegisterType type, int address,
    const Registers &values)
{
    // In contrast to reading, a write needs the map as well as the storage: the new registers have
    // to reach the data point behind the address, and the map holds that binding.
    NextMapAccess::write(*m_storage, map, type, address, values);
}

// The data point of instance k of the current row's run, from its "path", "paramClass" and
// "fastest" columns (the instances of the path's first index letter).
std::shared_ptr<DataPoint> TestNextRegisterTables::runPoint(int k) const
{
    // QFETCH works outside the test slot too, because it looks up the columns in the current data
    // row.
    QFETCH(QString, path);
    QFETCH(QString, paramClass);
    QFETCH(int, fastest);
    // The index letters of the path are filled from k. With fastest 5, k = 7 stands for 2 in the
    // first letter and 1 in the second, the same split that Address::of makes for the address.
    const auto node = m_tree->node(tablePath(path, k, fastest));
    // A missing node gives null. The callers pass the result through dynamic_pointer_cast, which
    // yields null for a null pointer and for a data point of another type alike, and verify it. A
    // wrong path or class name in a row therefore fails before any register is read.
    return node ? node->dataPoint<DataPoint>(tableParamClass(paramClass)) : nullptr;
}

// Each state of the current row's run is cleared and set in turn and left set, so that a row
// bound to another state reads it too early or not at all; a coil is cleared through the map
// again, which moves the data point it is bound to.
void TestNextRegisterTables::checkBoolRun(const NextStorage::TableSet &tables, QModbusDataUnit::RegisterType type)
{
    QFETCH(Address, address);
    QFETCH(int, count);
    QFETCH(int, fastest);

    // The map is built before the data points change, so the values compared below have to arrive
    // through its updates and not just through its first fill. As a local object it is gone before
    // the next init replaces the server and the storage.
    NextStorage map(m_tree->node(Paths::communicationModbusModbusTcp()), m_server, m_storage.get(), tables);
    for (int k = 0; k < count; ++k) {
        const auto point = std::dynamic_pointer_cast<BoolDataPoint>(runPoint(k));
        QVERIFY(point);
        // Uses the same fastest as runPoint, so that the address and the data point belong to the
        // same instance of both indices.
        const int at = address.of(k, fastest);
        const QByteArray where = QByteArray::number(at);
        // Leaving instances set is what exposes a swapped binding. If instance 1 were bound to the
        // data point of instance 0, a discrete input would read 1 here, since that data point is
        // still set from the step before. In a coil run the write below has cleared it again, and
        // the mistake shows in the second comparison, which would get 0 where 1 is expected.
        QCOMPARE(point->setContent(false), DataPointError::None);
        QVERIFY2(image(type, at, 1) == Registers { 0 }, where);
        QCOMPARE(point->setContent(true), DataPointError::None);
        QVERIFY2(image(type, at, 1) == Registers { 1 }, where);
        // Discrete inputs are read-only in Modbus, so only coils are also tested in the direction
        // from register to data point.
        if (type == QModbusDataUnit::Coils) {
            write(map, type, at, { 0 });
            // Compared with an optional that holds false, so a data point left without any value
            // fails as well.
            QVERIFY2(point->content() == std::optional<bool>(false), where);
        }
    }
}

// Each instance of the current row's run holds a value of its own; a holding register also moves
// its data point to another value written through the map.
void TestNextRegisterTables::checkInt64Run(const NextStorage::TableSet &tables, QModbusDataUnit::RegisterType type)
{
    QFETCH(Address, address);
    QFETCH(int, count);
    QFETCH(int, fastest);
    QFETCH(bool, twoRegisters);

    NextStorage map(m_tree->node(Paths::communicationModbusModbusTcp()), m_server, m_storage.get(), tables);
    for (int k = 0; k < count; ++k) {
        const auto point = std::dynamic_pointer_cast<Int64DataPoint>(runPoint(k));
        QVERIFY(point);
        const int at = address.of(k, fastest);
        const QByteArray where = QByteArray::number(at);
        const auto [shown, written] = int64Values(*point, at);
        QCOMPARE(point->setContent(shown), DataPointError::None);
        // The width is checked along with the value. A data point without limits in a two-register
        // row at 3363 gets the value 3364 and has to show 0 in the first register and 3364 in the
        // second.
        QVERIFY2(image(type, at, twoRegisters ? 2 : 1) == int64Registers(shown, twoRegisters), where);
        // Both values are equal when the limits leave just one. The write is left out then, as it
        // could not show whether the data point has moved.
        if (type == QModbusDataUnit::HoldingRegisters && written != shown) {
            write(map, type, at, int64Registers(written, twoRegisters));
            QVERIFY2(point->content() == std::optional<long long>(written), where);
        }
    }
}

// Each instance of the current row's run takes two values of its enumeration in turn, so that a
// row bound to another data point misses one of them; a holding register also moves its data point
// to a value written through the map.
void TestNextRegisterTables::checkEnumRun(const NextStorage::TableSet &tables, QModbusDataUnit::RegisterType type)
{
    QFETCH(Address, address);
    QFETCH(int, count);
    QFETCH(int, fastest);

    NextStorage map(m_tree->node(Paths::communicationModbusModbusTcp()), m_server, m_storage.get(), tables);
    for (int k = 0; k < count; ++k) {
        const auto point = std::dynamic_pointer_cast<EnumDataPoint>(runPoint(k));
        // The values below come from the enumeration, so a data point without one fails here. The
        // enumeration also needs at least one value, because its count is a divisor.
        QVERIFY(point && point->enumType());
        const EnumType &values = *point->enumType();
        const int at = address.of(k, fastest);
        const QByteArray where = QByteArray::number(at);
        // Two neighbouring positions, wrapped by the number of values. With three values and
        // address 257 the positions are 257 % 3 = 2 and 258 % 3 = 0. The second value stays in the
        // data point and is what the write below has to replace.
        for (const int position : { at, at + 1 }) {
            const int value = values.subidxAt(position % values.count());
            QCOMPARE(point->setContent(value), DataPointError::None);
            QVERIFY2(image(type, at, 1) == Registers { quint16(value) }, where);
        }
        if (type == QModbusDataUnit::HoldingRegisters) {
            // Goes back to the first of the two values. The data point holds the second one at
            // this moment, so with two or more values the write has to change it.
            const int value = values.subidxAt(at % values.count());
            write(map, type, at, { quint16(value) });
            QVERIFY2(point->content() == std::optional<int>(value), where);
        }
    }
}

// Each instance of the current row's run shows a text of its own in the row's coding; a holding
// register also takes another text written through the map.
void TestNextRegisterTables::checkTextRun(const NextStorage::TableSet &tables, QModbusDataUnit::RegisterType type)
{
    QFETCH(Address, address);
    QFETCH(int, count);
    QFETCH(int, fastest);
    QFETCH(int, coding);
    QFETCH(int, registers);

    NextStorage map(m_tree->node(Paths::communicationModbusModbusTcp()), m_server, m_storage.get(), tables);
    for (int k = 0; k < count; ++k) {
        const auto point = std::dynamic_pointer_cast<StringDataPoint>(runPoint(k));
        QVERIFY(point);
        const int at = address.of(k, fastest);
        const QByteArray where = QByteArray::number(at);
        // Variant 1 is set through the tree and variant 2 is written through the map further down,
        // so the check after the write cannot pass on the text that was there before.
        const auto [shown, shownRegisters] = textValue(coding, registers, at, 1);
        QCOMPARE(point->setContent(shown), DataPointError::None);
        // Reads the full width of the row, so the zeros behind a short text are compared as well.
        QVERIFY2(image(type, at, registers) == shownRegisters, where);
        if (type == QModbusDataUnit::HoldingRegisters) {
            const auto [written, writtenRegisters] = textValue(coding, registers, at, 2);
            write(map, type, at, writtenRegisters);
            // The registers have to come back as exactly the text that textValue built. For IPv6
            // this means eight groups, with the run of zeros not shortened to a double colon.
            QVERIFY2(point->content() == std::optional<QString>(written), where);
        }
    }
}

// Each instance of the current row's run shows a time of day of its own as hours, minutes and
// seconds; a holding register also takes another time written through the map.
void TestNextRegisterTables::checkTimeRun(const NextStorage::TableSet &tables, QModbusDataUnit::RegisterType type)
{
    QFETCH(Address, address);
    QFETCH(int, count);

    NextStorage map(m_tree->node(Paths::communicationModbusModbusTcp()), m_server, m_storage.get(), tables);
    for (int k = 0; k < count; ++k) {
        const auto point = std::dynamic_pointer_cast<TimeDataPoint>(runPoint(k));
        QVERIFY(point);
        const int at = address.of(k);
        const QByteArray where = QByteArray::number(at);
        // Hour and minute come from the address and the second from the instance. Address 268
        // gives 268 % 24 = 4 and 268 % 60 = 28, so 04:28:00. As k is used for the seconds, a run
        // can have at most 60 instances; beyond that the QTime would be invalid.
        const QTime shown(at % 24, at % 60, k);
        QCOMPARE(point->setContent(shown), DataPointError::None);
        // The parentheses around the braced list are needed, because the macro would otherwise
        // take the commas inside it as separators of its own arguments.
        QVERIFY2(image(type, at, 3)
                == (Registers { quint16(shown.hour()), quint16(shown.minute()), quint16(shown.second()) }),
            where);
        if (type == QModbusDataUnit::HoldingRegisters) {
            // 3661 seconds are one hour, one minute and one second, so all three registers change:
            // 04:28:00 becomes 05:29:01. QTime wraps round at midnight, so the result is valid for
            // a late start too.
            const QTime written = shown.addSecs(3661);
            write(map, type, at, { quint16(written.hour()), quint16(written.minute()), quint16(written.second()) });
            QVERIFY2(point->content() == std::optional<QTime>(written), where);
        }
    }
}

namespace {

// The columns of a run of rows: its first address and the steps and counts of its indices; the
// path's first index letter varies fastest.
void addRunColumns()
{
    // addRun streams its values in exactly this order, and Qt Test checks their types against the
    // columns. A column added here needs its value at the same place in addRun. The names are
    // those that runPoint and the check helpers fetch.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("paramClass");
    QTest::addColumn<Address>("address");
    QTest::addColumn<int>("count");
    // The number of instances of the first index. It equals count when the run has a single index
    // and is a fraction of it when there are two.
    QTest::addColumn<int>("fastest");
}

// A row of a run with the columns of addRunColumns.
QTestData &addRun(const char *path, const char *paramClass, int first, int count = 1, int step = 1, int secondCount = 1,
    int secondStep = 0)
{
    // The row is named after its first address and its class, so a failure message tells which run
    // it was. The count column is the product of both counts: 5 and 2 give 10 instances, with 5 in
    // the fastest column. The row is returned so that nodeRun, textRun and int64Run can append the
    // values of their extra columns.
    return QTest::addRow("%d %s", first, paramClass)
        << QString::fromLatin1(path) << QString::fromLatin1(paramClass) << Address { first, step, secondStep }
        << count * secondCount << count;
}

// A registry of the node-selection registers.
using Registry = const SourceRegistry &(*)();

void addNodeRunColumns()
{
    // The shared columns have to come first, because nodeRun lets addRun stream its values before
    // it appends the registry.
    addRunColumns();
    // The column holds a function and not a registry. The row copies just a pointer, and the test
    // calls it to get the registry object that the map's units are compared with.
    QTest::addColumn<Registry>("registry");
}

void nodeRun(const char *path, const char *paramClass, Registry registry, int first, int count = 1, int step = 1)
{
    // Takes no second index, as nodeHoldingRuns counts along one index only. A pair of indices is
    // listed as two runs instead, such as those of the two circulation pumps.
    addRun(path, paramClass, first, count, step) << registry;
}

// The key at a position of a registry, counted round.
int keyAt(const SourceRegistry &registry, int position)
{
    // The registry must not be empty, since its size is the divisor. With 5 entries, position 271
    // picks entry 1 and position 272 picks entry 2, so neighbouring positions give different keys
    // unless the registry has a single entry.
    return std::next(registry.begin(), position % registry.size())->first;
}

void addTextRunColumns()
{
    addRunColumns();
    // An int and not a TextCoding, so the enumeration needs no meta-type declaration. textValue
    // takes the coding as an int for the same column.
    QTest::addColumn<int>("coding");
    QTest::addColumn<int>("registers");
}

void textRun(const char *path, const char *paramClass, TextCoding coding, int registers, int first, int count = 1,
    int step = 1, int secondCount = 1, int secondStep = 0)
{
    // registers is the width of one text and step the distance to the next instance. A run of
    // several instances needs a step of at least its width, or the texts would overlap; the tables
    // here give both the same number.
    addRun(path, paramClass, first, count, step, secondCount, secondStep) << int(coding) << registers;
}

void addInt64RunColumns()
{
    addRunColumns();
    QTest::addColumn<bool>("twoRegisters");
}

void int64Run(const char *path, const char *paramClass, bool twoRegisters, int first, int count = 1, int step = 1,
    int secondCount = 1, int secondStep = 0)
{
    // A run of two-register values needs a step of 2 or more, or the second instance would begin
    // in the low word of the first.
    addRun(path, paramClass, first, count, step, secondCount, secondStep) << twoRegisters;
}

} // namespace

Q_DECLARE_METATYPE(Registry)

void TestNextRegisterTables::coilRuns_data()
{
    // A row without a count stands for a single coil, because addRun takes one instance with step
    // 1 by default. The first address is the whole address in that case.
    addRunColumns();
    addRun("MotorManagement", "MotorManagementOn", 0);
    addRun("HydroPad", "HydroPadOn", 1);
    addRun("AutomaticPurge", "AutomaticPurgeOn", 2);
    addRun("Communication/Modbus/ModbusRtu", "ModbusRtuOn", 256);
    // ModbusWatchdogOn exists under ModbusRtu and under ModbusTcp, just as SignalInvert exists
    // under many nodes below. The path decides which data point is meant, so exchanging the
    // bindings of 257 and 259 fails although the class would be right in both places.
    addRun("Communication/Modbus/ModbusRtu", "ModbusWatchdogOn", 257);
    addRun("Communication/Modbus/ModbusTcp", "ModbusTcpOn", 258);
    addRun("Communication/Modbus/ModbusTcp", "ModbusWatchdogOn", 259);
    addRun("System", "StartupDone", 260);
    addRun("System/Network", "OfflineModeOn", 261);
    addRun("MotorManagement/Features/BreakFree", "BreakFreeOn", 262);
    addRun("MotorManagement/Features/InverseRun", "InverseRunOn", 263);
    addRun("MotorManagement/Features/InverseRun/StartInverseRun", "SignalInvert", 264);
    addRun("MotorManagement/Features/ManualMode", "ManualFanOn", 265);
    addRun("MotorManagement/Features/ManualMode", "ManualFanInvert", 266);
    addRun("MotorManagement/Features/ManualMode/StartManualMode", "SignalInvert", 267);
    addRun("MotorManagement/Features/NightSetback", "NightSetbackOn", 268);
    addRun("MotorManagement/Features/NightSetback/StartNightSetback", "SignalInvert", 269);
    addRun("MotorManagement/Features/Subcooler", "SubcoolerOn", 270);
    addRun("MotorManagement/Regulation/ReglMode/SwitchHeatReglMode", "SignalInvert", 271);
    addRun("MotorManagement/Features/Monitors/ForAmbientHumidity", "MonitorOn", 272);
    addRun("MotorManagement/Features/Monitors/ForAmbientHumidity", "MonitorReglAlarmOn", 273);
    addRun("MotorManagement/Features/Monitors/ForAmbientHumidity", "MonitorReglWarningOn", 274);
    addRun("MotorManagement/Features/Monitors/ForAmbientHumidity", "MonitorHumidityGroupAlarmOn", 275);
    addRun("MotorManagement/Features/Monitors/ForAmbientTemp", "MonitorOn", 276);
    addRun("MotorManagement/Features/Monitors/ForAmbientTemp", "MonitorReglAlarmOn", 277);
    addRun("MotorManagement/Features/Monitors/ForAmbientTemp", "MonitorReglWarningOn", 278);
    addRun("MotorManagement/Features/Monitors/ForAmbientTemp", "MonitorTempGroupAlarmOn", 279);
    addRun("MotorManagement/Features/Monitors/ForWetBulbTemp", "MonitorOn", 280);
    addRun("MotorManagement/Features/Monitors/ForWetBulbTemp", "MonitorReglAlarmOn", 281);
    addRun("MotorManagement/Features/Monitors/ForWetBulbTemp", "MonitorReglWarningOn", 282);
    addRun("MotorManagement/Features/Monitors/ForWetBulbTemp", "MonitorTempGroupAlarmOn", 283);
    addRun("MotorManagement/Features/Slcmm", "SlcmmOn", 284);
    addRun("MotorManagement/Features/Slcmm/SwitchSlcmmRelease", "SignalInvert", 285);
    addRun("MotorManagement/Features/AnalogFanDrive/StartExtFanAlarm", "SignalInvert", 286);
    addRun("MotorManagement/Features/AnalogFanDrive/StartExtFanDriveAlarm", "SignalInvert", 287);
    addRun("Env/Devices/DawSpray", "DawOn", 288);
    addRun("HydroPad/Features/Diagnosis/PadServiceMonitor", "PadServiceMonitorWarnConfirmed", 289);
    addRun("HydroPad/Features/Diagnosis/PadServiceMonitor/PadServiceMonitorUptime", "PadServiceMonitorUptimeOn", 290);
    addRun("HydroPad/Features/Diagnosis/PadServiceMonitor/PadServiceMonitorUptime",
        "PadServiceMonitorUptimePreWarnConfirmed", 291);
    addRun("HydroPad/Features/Diagnosis/PadServiceMonitor/PadServiceMonitorWetting", "PadServiceMonitorWettingOn", 292);
    addRun("HydroPad/Features/Diagnosis/PadServiceMonitor/PadServiceMonitorWetting",
        "PadServiceMonitorWettingPreWarnConfirmed", 293);
    addRun("HydroPad/Features/ManualMode", "PadManualModeOn", 294);
    addRun("HydroPad/Features/ManualMode", "PadManualDrain", 295);
    addRun("HydroPad/Features/PadExtDrain", "PadBusExtDrain", 296);
    addRun("HydroPad/Features/PadExtDrain/StartPadExtDrain", "SignalInvert", 297);
    addRun("HydroPad/Features/PadSurge", "PadSurgeOn", 298);
    addRun("HydroPad/Regulation/PadRelease/SwitchPadRelease", "SignalInvert", 299);
    addRun("HydroPad/Regulation/PadWaterFlowSp/PadFullLoad", "PadFullLoadBypassOn", 300);
    addRun("HydroPad/Regulation/PadWaterFlowSp/PadFullLoad/PadFullLoadRelease/SwitchPadFullLoadRelease", "SignalInvert",
        301);
    addRun("AutomaticPurge/Features/ManualMode", "PurgeManualDrain", 302);
    addRun("AutomaticPurge/Features/PurgeExtDrain", "PurgeBusExtDrain", 303);
    addRun("AutomaticPurge/Features/PurgeExtDrain/SwitchPurgeExtDrain", "SignalInvert", 304);
    addRun("AutomaticPurge/Regulation/PurgeRelease/SwitchPurgeRelease", "SignalInvert", 305);
    addRun("MotorManagement/Features/NoiseBalancer", "NoiseBalancerOn", 306);
    addRun("HydroPad/Features/PadSplitWetting", "PadSplitWettingOn", 307);
    addRun("HydroPad/Features/PadSurge", "PadBusExtSurge", 308);
    addRun("HydroPad/Features/PadSurge", "PadSurgeEnforceDurationOn", 309);
    addRun("MotorManagement/Features/NightSetback", "NightSetbackDuringManualMode", 310);
    addRun("HydroPad/Regulation", "PadWettingValveOpenDuringDrain", 311);
    addRun("Features/ExtDeviceMonitor", "ExtDeviceMonitorAlarmOn", 7724);
    addRun("Features/ExtDeviceMonitor", "ExtDeviceMonitorWarningOn", 7756);
    addRun("Features/ExtDeviceMonitor/SwitchExtDeviceSignal", "SignalInvert", 7788);
    // A coil in a path is an index of the unit's tree and not a Modbus coil. The five of them take
    // 7820 to 7824, and the next run starts right behind.
    addRun("MotorManagement/Features/CirculationPumpMonitor/ForCoil[c]", "CirculationPumpMonitorOn", 7820, 5);
    // A run over two indices with ten addresses: the coil steps by 1 and the pump by 5. Pump 0
    // takes 7825 to 7829 and pump 1 takes 7830 to 7834.
    addRun("MotorManagement/Features/CirculationPumpMonitor/ForCoil[c]/ForCirculationPump[p]/"
           "StartCirculationPumpOperation",
        "SignalInvert", 7825, 5, 1, 2, 5);
    addRun("FlowControl/Regulation/FreeCooling/ForCoil[c]", "FreeCoolingOn", 7835, 5);
    addRun("FlowControl/Regulation/FreeCooling/ForCoil[c]/FreeCoolingRelease/SwitchFreeCoolingRelease", "SignalInvert",
        7840, 5);
    addRun("FlowControl/Regulation/FreeCooling/ForCoil[c]/MasterFreeCoolingValveCv/FreeCoolingValveCvSignal",
        "SignalInvert", 7845, 5);
    // Three instances with a step of 4 take 7850, 7854 and 7858; the addresses between them are
    // not part of this table's list.
    addRun("Env/Devices/Txio8/Zpe/Uio/UioType1[u]", "SignalInvert", 7850, 3, 4);
    // Each switch of a monitor has a block of five coils, and the blocks follow one another. For
    // coil 3 the four switches of this monitor lie at 7865, 7870, 7875 and 7880.
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForHrcAdvancedControlTemp", "MonitorOn", 7862, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForHrcAdvancedControlTemp", "MonitorReglAlarmOn", 7867, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForHrcAdvancedControlTemp", "MonitorReglWarningOn", 7872, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForHrcAdvancedControlTemp", "MonitorTempGroupAlarmOn", 7877,
        5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadInletTempHrcAdvancedControlTemp", "MonitorOn", 7882,
        5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadInletTempHrcAdvancedControlTemp",
        "MonitorReglAlarmOn", 7887, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadInletTempHrcAdvancedControlTemp",
        "MonitorReglWarningOn", 7892, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadInletTempHrcAdvancedControlTemp",
        "MonitorSpreadGroupAlarmOn", 7897, 5);
    // Step 4 again, as for UioType1 above, but with two instances, at 7902 and 7906.
    addRun("Env/Devices/Txio8/Zpe/Uio/UioType2[u]", "SignalInvert", 7902, 2, 4);
    addRun("FlowControl/Regulation/ForBypassValve[v]", "BypassValveOn", 7910, 5);
    addRun("FlowControl/Regulation/ForBypassValve[v]/LimitBypassValvePosMax/SwitchLimitBypassValvePosMax",
        "SignalInvert", 7915, 5);
    addRun("FlowControl/Regulation/HrcOperation/ForCoil[c]", "HrcOperationOn", 7920, 5);
    addRun("FlowControl/Regulation/HrcOperation/ForCoil[c]/HrcRequest/SwitchHrcRequest", "SignalInvert", 7925, 5);
    addRun("MotorManagement/Regulation/ForCoil[c]/FanLock/SwitchFanLock", "SignalInvert", 7930, 5);
    // The coil runs first although the pump is the deeper part of the path: coil 4 of pump 0 is
    // 7939, and 7940 is coil 0 of pump 1.
    addRun("MotorManagement/Features/AlarmCirculationPump/ForCoil[c]/ForCirculationPump[p]/StartAlarmCirculationPump",
        "SignalInvert", 7935, 5, 1, 2, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForBrinePress", "MonitorOn", 7945, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForBrinePress", "MonitorReglAlarmOn", 7950, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForBrinePress", "MonitorReglWarningOn", 7955, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForBrinePress", "MonitorPressGroupAlarmOn", 7960, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForInletTemp", "MonitorOn", 7965, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForInletTemp", "MonitorReglAlarmOn", 7970, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForInletTemp", "MonitorReglWarningOn", 7975, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForInletTemp", "MonitorTempGroupAlarmOn", 7980, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForOutletTemp", "MonitorOn", 7985, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForOutletTemp", "MonitorReglAlarmOn", 7990, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForOutletTemp", "MonitorReglWarningOn", 7995, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForOutletTemp", "MonitorTempGroupAlarmOn", 8000, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForRefrigPress", "MonitorOn", 8005, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForRefrigPress", "MonitorReglAlarmOn", 8010, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForRefrigPress", "MonitorReglWarningOn", 8015, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForRefrigPress", "MonitorPressGroupAlarmOn", 8020, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForRefrigTemp", "MonitorOn", 8025, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForRefrigTemp", "MonitorReglAlarmOn", 8030, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForRefrigTemp", "MonitorReglWarningOn", 8035, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForRefrigTemp", "MonitorTempGroupAlarmOn", 8040, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadInletTempOutletTemp", "MonitorOn", 8045, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadInletTempOutletTemp", "MonitorReglAlarmOn", 8050, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadInletTempOutletTemp", "MonitorReglWarningOn", 8055,
        5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadInletTempOutletTemp", "MonitorSpreadGroupAlarmOn",
        8060, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadOutletTempAmbientTemp", "MonitorOn", 8065, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadOutletTempAmbientTemp", "MonitorReglAlarmOn", 8070,
        5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadOutletTempAmbientTemp", "MonitorReglWarningOn", 8075,
        5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadOutletTempAmbientTemp", "MonitorSpreadGroupAlarmOn",
        8080, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadRefrigTempAmbientTemp", "MonitorOn", 8085, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadRefrigTempAmbientTemp", "MonitorReglAlarmOn", 8090,
        5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadRefrigTempAmbientTemp", "MonitorReglWarningOn", 8095,
        5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadRefrigTempAmbientTemp", "MonitorSpreadGroupAlarmOn",
        8100, 5);
    addRun("MotorManagement/Features/SpOffset/ForCoil[c]/LimitSpOffsetMax/SwitchLimitSpOffsetMax", "SignalInvert", 8105,
        5);
    addRun("MotorManagement/Regulation/ForCoil[c]/Release/SwitchRelease", "SignalInvert", 8110, 5);
    // Setpoint is fixed at index 1 by the path, so the run goes over the coils alone, from 8115 to
    // 8119.
    addRun("MotorManagement/Regulation/ForCoil[c]/Setpoint[1]/SwitchSetpoint", "SignalInvert", 8115, 5);
    addRun("MotorManagement/Features/InverseRun/ForCoil[c]", "InverseRunMonitorOn", 8120, 5);
    addRun("MotorManagement/Features/Lcmm/ForFanGroup[g]", "LcmmFanCyclingOn", 8125, 2);
    addRun("MotorManagement/Features/Lcmm/ForFanGroup[g]", "LcmmOn", 8127, 2);
    addRun("MotorManagement/Features/MaintenanceRun/ForFanGroup[g]", "MaintenanceRunOn", 8129, 2);
    addRun("MotorManagement/Features/MaintenanceRun/ForFanGroup[g]/StartMaintenanceRun", "SignalInvert", 8131, 2);
    addRun("MotorManagement/Features/SpOffset/ForCoil[c]", "SpOffsetOn", 8133, 5);
    addRun("MotorManagement/Features/Subcooler/ForFanRow[r]", "BelongsToFanRow", 8138, 2);
    addRun("MotorManagement/Features/Threshold/ForCoil[c]", "ThresholdEmcyFanOn", 8140, 5);
    addRun("MotorManagement/Features/Threshold/ForCoil[c]", "ThresholdOn", 8145, 5);
    // The same class lies under five sibling nodes. These runs, 8150 to 8174 together, differ from
    // one another only in the last part of the path, so they test whether the node of each binding
    // is right.
    addRun("MotorManagement/Features/Threshold/ForCoil[c]/ThresholdDependAmbientTemp", "ThresholdDependOn", 8150, 5);
    addRun("MotorManagement/Features/Threshold/ForCoil[c]/ThresholdDependFanCv", "ThresholdDependOn", 8155, 5);
    addRun("MotorManagement/Features/Threshold/ForCoil[c]/ThresholdDependOutletTemp", "ThresholdDependOn", 8160, 5);
    addRun("MotorManagement/Features/Threshold/ForCoil[c]/ThresholdDependRefrigPress", "ThresholdDependOn", 8165, 5);
    addRun("MotorManagement/Features/Threshold/ForCoil[c]/ThresholdDependRefrigTemp", "ThresholdDependOn", 8170, 5);
    addRun("Env/Devices/Ioc/AnalogOutput[o]", "SignalInvert", 8175, 2);
    addRun("Env/Devices/Ioc/DigitalOutput[o]", "SignalInvert", 8177, 5);
    // The coil is the fastest index here as well: 8182 to 8186 are fan row 0 of the five coils,
    // and 8187 to 8191 are fan row 1. Taking the fan row first would bind 8183 to the wrong data
    // point.
    addRun("HeatExchanger/Coils/Coil[c]/ForFanRow[r]", "BelongsToFanRow", 8182, 5, 1, 2, 5);
}

// A coil reads the switch it is bound to, and a write through the map switches that one only.
void TestNextRegisterTables::coilRuns()
{
    // The rest of the set stays as constructed, so the map is given just the table that this test
    // is about. The tests below follow the same pattern.
    NextStorage::TableSet tables;
    tables.coils = NextStorage::Coils;
    checkBoolRun(tables, QModbusDataUnit::Coils);
}

// The discrete inputs, run by run; address 339 is the Modbus watchdog warning alone.
void TestNextRegisterTables::discreteInputRuns_data()
{
    // The rows are not sorted by address: behind the single states come runs from 6783, then from
    // 7001 and then from 6511. The order does not matter for the addresses, since each row names
    // its own first one and gets a new storage and map.
    addRunColumns();
    addRun("MotorManagement", "MotorManagementAvail", 0);
    addRun("HydroPad", "HydroPadAvail", 1);
    addRun("AutomaticPurge", "AutomaticPurgeAvail", 2);
    addRun("MotorManagement/Features/Diagnosis", "OneFanWarningActive", 256);
    addRun("MotorManagement/Features/Diagnosis", "OneFanAlarmActive", 257);
    addRun("MotorManagement/Features/Diagnosis", "AllFansAlarmActive", 258);
    addRun("MotorManagement/Features/Diagnosis", "OneSensorAlarmActive", 259);
    // This is the DigitalSignalValue of a child node called AllReglAlarmActive. The data point of
    // that name in the parent node is a different one, listed at 308.
    addRun("MotorManagement/Features/Diagnosis/AllReglAlarmActive", "DigitalSignalValue", 260);
    addRun("MotorManagement/Features/Diagnosis/MotorReglOperationActive", "DigitalSignalValue", 261);
    addRun("MotorManagement/Features/Diagnosis/AllReglWarningActive", "DigitalSignalValue", 262);
    addRun("MotorManagement/Features/InverseRun", "InverseRunActive", 263);
    addRun("MotorManagement/Features/InverseRun/StartInverseRun", "SignalActive", 264);
    addRun("MotorManagement/Features/ManualMode", "ManualModeActive", 265);
    addRun("MotorManagement/Features/ManualMode/StartManualMode", "SignalActive", 266);
    addRun("MotorManagement/Features/NightSetback", "NightSetbackActive", 267);
    addRun("MotorManagement/Features/NightSetback/StartNightSetback", "SignalActive", 268);
    addRun("MotorManagement/Features/Subcooler", "SubcoolerActive", 269);
    addRun("MotorManagement/Regulation/ReglMode/SwitchHeatReglMode", "SignalActive", 270);
    addRun("MotorManagement/Features/Diagnosis", "OneCirculationPumpWarningActive", 271);
    addRun("MotorManagement/Features/Diagnosis", "OneMonitorReglAlarmActive", 272);
    addRun("MotorManagement/Features/Diagnosis", "OneMonitorReglWarningActive", 273);
    addRun("MotorManagement/Features/Diagnosis", "OneTempGroupAlarmActive", 274);
    addRun("MotorManagement/Features/Diagnosis", "OnePressGroupAlarmActive", 275);
    addRun("MotorManagement/Features/Diagnosis", "OneHumidityGroupAlarmActive", 276);
    addRun("MotorManagement/Features/Diagnosis", "OneSpreadGroupAlarmActive", 277);
    addRun("MotorManagement/Features/Diagnosis/HumidityGroupAlarm", "DigitalSignalValue", 278);
    addRun("MotorManagement/Features/Diagnosis/PressGroupAlarm", "DigitalSignalValue", 279);
    addRun("MotorManagement/Features/Diagnosis/SpreadGroupAlarm", "DigitalSignalValue", 280);
    addRun("MotorManagement/Features/Diagnosis/TempGroupAlarm", "DigitalSignalValue", 281);
    addRun("MotorManagement/Features/Monitors/ForAmbientHumidity", "SignalMonitorStateHigh", 282);
    addRun("MotorManagement/Features/Monitors/ForAmbientHumidity", "SignalMonitorStateLow", 283);
    addRun("MotorManagement/Features/Monitors/ForAmbientHumidity", "SignalMonitorStateAlarm", 284);
    addRun("MotorManagement/Features/Monitors/ForAmbientHumidity", "SignalMonitorStateActive", 285);
    addRun("MotorManagement/Features/Monitors/ForAmbientTemp", "SignalMonitorStateHigh", 286);
    addRun("MotorManagement/Features/Monitors/ForAmbientTemp", "SignalMonitorStateLow", 287);
    addRun("MotorManagement/Features/Monitors/ForAmbientTemp", "SignalMonitorStateAlarm", 288);
    addRun("MotorManagement/Features/Monitors/ForAmbientTemp", "SignalMonitorStateActive", 289);
    addRun("MotorManagement/Features/Monitors/ForWetBulbTemp", "SignalMonitorStateHigh", 290);
    addRun("MotorManagement/Features/Monitors/ForWetBulbTemp", "SignalMonitorStateLow", 291);
    addRun("MotorManagement/Features/Monitors/ForWetBulbTemp", "SignalMonitorStateAlarm", 292);
    addRun("MotorManagement/Features/Monitors/ForWetBulbTemp", "SignalMonitorStateActive", 293);
    addRun("FlowControl/Features/Diagnosis", "OneValveEmcyAlarmActive", 294);
    addRun("MotorManagement/Features/Diagnosis", "OneTxio8WarningActive", 295);
    addRun("MotorManagement/Features/Diagnosis", "DawWarningActive", 296);
    addRun("MotorManagement/Features/Slcmm", "SlcmmActive", 297);
    addRun("MotorManagement/Features/Slcmm/SwitchSlcmmRelease", "SignalActive", 298);
    addRun("HeatExchanger/Fans", "FanInverseAvail", 299);
    addRun("HeatExchanger/Fans", "FanBreakFreeAvail", 300);
    addRun("MotorManagement/Features/AnalogFanDrive", "ExtFanDriveAlarmActive", 301);
    addRun("MotorManagement/Features/AnalogFanDrive/StartExtFanAlarm", "SignalActive", 302);
    addRun("MotorManagement/Features/AnalogFanDrive/StartExtFanDriveAlarm", "SignalActive", 303);
    addRun("MotorManagement/Features/AnalogFanDrive", "ExtFanAlarmActive", 304);
    addRun("MotorManagement/Features/Diagnosis", "OneExtFanDriveAlarmActive", 305);
    addRun("MotorManagement/Features/Diagnosis", "OneExtFanAlarmActive", 306);
    addRun("MotorManagement", "MotorManagementActive", 307);
    addRun("MotorManagement/Features/Diagnosis", "AllReglAlarmActive", 308);
    addRun("MotorManagement/Features/Diagnosis", "AllReglWarningActive", 309);
    addRun("MotorManagement/Features/Diagnosis", "MotorReglAlarmActive", 310);
    addRun("MotorManagement/Features/Diagnosis", "MotorReglWarningActive", 311);
    addRun("MotorManagement/Features/Diagnosis", "MotorReglOperationActive", 312);
    addRun("HydroPad", "HydroPadActive", 313);
    addRun("HydroPad/Features/Diagnosis", "HydroReglAlarmActive", 314);
    addRun("HydroPad/Features/Diagnosis", "HydroReglWarningActive", 315);
    addRun("HydroPad/Features/Diagnosis", "HydroReglOperationActive", 316);
    addRun("HydroPad/Features/Diagnosis/PadServiceMonitor", "PadServiceMonitorWarnActive", 317);
    addRun("HydroPad/Features/Diagnosis/PadServiceMonitor/PadServiceMonitorUptime",
        "PadServiceMonitorUptimePreWarnActive", 318);
    addRun("HydroPad/Features/Diagnosis/PadServiceMonitor/PadServiceMonitorUptime", "PadServiceMonitorUptimeWarnActive",
        319);
    addRun("HydroPad/Features/Diagnosis/PadServiceMonitor/PadServiceMonitorWetting",
        "PadServiceMonitorWettingPreWarnActive", 320);
    addRun("HydroPad/Features/Diagnosis/PadServiceMonitor/PadServiceMonitorWetting",
        "PadServiceMonitorWettingWarnActive", 321);
    addRun("HydroPad/Features/Diagnosis/PadWaterFlowDeviation", "PadWaterFlowDeviationWarnActive", 322);
    addRun("HydroPad/Features/ManualMode", "PadManualModeActive", 323);
    addRun("HydroPad/Features/PadExtDrain", "PadExtDrainActive", 324);
    addRun("HydroPad/Features/PadExtDrain/StartPadExtDrain", "SignalActive", 325);
    addRun("HydroPad/Features/PadSurge", "PadSurgeActive", 326);
    addRun("HydroPad/Regulation", "PadDrainValveClose", 327);
    addRun("HydroPad/Regulation", "PadWettingActive", 328);
    addRun("HydroPad/Regulation", "PadDrainActive", 329);
    addRun("HydroPad/Regulation/PadRelease", "PadReleaseActive", 330);
    addRun("HydroPad/Regulation/PadRelease/SwitchPadRelease", "SignalActive", 331);
    addRun("HydroPad/Regulation/PadWaterFlowSp/PadFullLoad", "PadFullLoadActive", 332);
    addRun("HydroPad/Regulation/PadWaterFlowSp/PadFullLoad/PadFullLoadRelease", "PadFullLoadReleaseActive", 333);
    addRun("HydroPad/Regulation/PadWaterFlowSp/PadFullLoad/PadFullLoadRelease/SwitchPadFullLoadRelease", "SignalActive",
        334);
    addRun("Communication/Modbus/ModbusRtu", "ModbusWatchdogAlarmActive", 335);
    addRun("Communication/Modbus/ModbusRtu", "ModbusWatchdogMonitorActive", 336);
    addRun("Communication/Modbus/ModbusTcp", "ModbusWatchdogAlarmActive", 337);
    addRun("Communication/Modbus/ModbusTcp", "ModbusWatchdogMonitorActive", 338);
    addRun("Diagnosis", "OneModbusWatchdogWarningActive", 339);
    addRun("System/PasswordProtection", "PasswordProtectionActive", 340);
    addRun("AutomaticPurge", "AutomaticPurgeEnabled", 341);
    addRun("AutomaticPurge", "AutomaticPurgeRequested", 342);
    addRun("AutomaticPurge/Features/Diagnosis/ConductivityWarning", "ConductivityWarnActive", 343);
    addRun("AutomaticPurge/Features/PurgeExtDrain", "PurgeExtDrainActive", 344);
    addRun("AutomaticPurge/Features/PurgeExtDrain/SwitchPurgeExtDrain", "SignalActive", 345);
    addRun("AutomaticPurge/Regulation", "PurgeActive", 346);
    addRun("AutomaticPurge/Regulation", "PurgeValveOpen", 347);
    addRun("AutomaticPurge/Regulation/PurgeRelease", "PurgeReleaseActive", 348);
    addRun("AutomaticPurge/Regulation/PurgeRelease/SwitchPurgeRelease", "SignalActive", 349);
    addRun("MotorManagement/Features/CirculationPumpMonitor", "CirculationPumpMonitorAvail", 350);
    addRun("MotorManagement/Features/Diagnosis", "OneCirculationPumpMonitorWarningActive", 351);
    addRun("HydroPad/Features/PadSurge", "PadExtSurgeActive", 352);
    // The four states of a monitor are four blocks of five, in the order high, low, alarm, active.
    // Those of coil 2 lie at 6785, 6790, 6795 and 6800.
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForHrcAdvancedControlTemp", "SignalMonitorStateHigh", 6783, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForHrcAdvancedControlTemp", "SignalMonitorStateLow", 6788, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForHrcAdvancedControlTemp", "SignalMonitorStateAlarm", 6793,
        5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForHrcAdvancedControlTemp", "SignalMonitorStateActive", 6798,
        5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadInletTempHrcAdvancedControlTemp",
        "SignalMonitorStateHigh", 6803, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadInletTempHrcAdvancedControlTemp",
        "SignalMonitorStateLow", 6808, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadInletTempHrcAdvancedControlTemp",
        "SignalMonitorStateAlarm", 6813, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadInletTempHrcAdvancedControlTemp",
        "SignalMonitorStateActive", 6818, 5);
    // From here on a monitor takes 20 addresses, four states for five coils, so the next monitor
    // starts 20 higher each time, up to the one at 7141.
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForBrinePress", "SignalMonitorStateHigh", 7001, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForBrinePress", "SignalMonitorStateLow", 7006, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForBrinePress", "SignalMonitorStateAlarm", 7011, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForBrinePress", "SignalMonitorStateActive", 7016, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForInletTemp", "SignalMonitorStateHigh", 7021, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForInletTemp", "SignalMonitorStateLow", 7026, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForInletTemp", "SignalMonitorStateAlarm", 7031, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForInletTemp", "SignalMonitorStateActive", 7036, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForOutletTemp", "SignalMonitorStateHigh", 7041, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForOutletTemp", "SignalMonitorStateLow", 7046, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForOutletTemp", "SignalMonitorStateAlarm", 7051, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForOutletTemp", "SignalMonitorStateActive", 7056, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForRefrigPress", "SignalMonitorStateHigh", 7061, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForRefrigPress", "SignalMonitorStateLow", 7066, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForRefrigPress", "SignalMonitorStateAlarm", 7071, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForRefrigPress", "SignalMonitorStateActive", 7076, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForRefrigTemp", "SignalMonitorStateHigh", 7081, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForRefrigTemp", "SignalMonitorStateLow", 7086, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForRefrigTemp", "SignalMonitorStateAlarm", 7091, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForRefrigTemp", "SignalMonitorStateActive", 7096, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadInletTempOutletTemp", "SignalMonitorStateHigh", 7101,
        5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadInletTempOutletTemp", "SignalMonitorStateLow", 7106,
        5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadInletTempOutletTemp", "SignalMonitorStateAlarm", 7111,
        5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadInletTempOutletTemp", "SignalMonitorStateActive",
        7116, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadOutletTempAmbientTemp", "SignalMonitorStateHigh",
        7121, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadOutletTempAmbientTemp", "SignalMonitorStateLow", 7126,
        5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadOutletTempAmbientTemp", "SignalMonitorStateAlarm",
        7131, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadOutletTempAmbientTemp", "SignalMonitorStateActive",
        7136, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadRefrigTempAmbientTemp", "SignalMonitorStateHigh",
        7141, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadRefrigTempAmbientTemp", "SignalMonitorStateLow", 7146,
        5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadRefrigTempAmbientTemp", "SignalMonitorStateAlarm",
        7151, 5);
    addRun("MotorManagement/Features/Monitors/ForCoil[c]/ForSpreadRefrigTempAmbientTemp", "SignalMonitorStateActive",
        7156, 5);
    addRun("HydroPad/Features/PadSplitWetting/PadSplitWettingSection[s]/PadWaterFlowDeviation",
        "PadWaterFlowDeviationWarnActive", 6511, 2);
    addRun("MotorManagement/Features/CirculationPumpMonitor/ForCoil[c]", "CirculationPumpMonitorRequested", 6513, 5);
    addRun("MotorManagement/Features/CirculationPumpMonitor/ForCoil[c]", "CirculationPumpMonitorEnabled", 6518, 5);
    addRun("MotorManagement/Features/CirculationPumpMonitor/ForCoil[c]", "CirculationPumpOperationActive", 6523, 5);
    // The second step of 10 leaves room for the signal run that follows. The state takes 6528 to
    // 6532 for pump 0 and 6538 to 6542 for pump 1, while the signal fills 6533 to 6537 and 6543 to
    // 6547. With the derived step of 5, pump 1 would be looked for at 6533, in the middle of the
    // signals.
    addRun("MotorManagement/Features/CirculationPumpMonitor/ForCoil[c]/ForCirculationPump[p]",
        "CirculationPumpOperationActive", 6528, 5, 1, 2, 10);
    addRun("MotorManagement/Features/CirculationPumpMonitor/ForCoil[c]/ForCirculationPump[p]/"
           "StartCirculationPumpOperation",
        "SignalActive", 6533, 5, 1, 2, 10);
    addRun("MotorManagement/Features/NoiseBalancer/ForFanGroup[g]", "NoiseBalancerActive", 6548, 2);
    addRun("MotorManagement/Regulation/ForCoil[c]/FanLock", "FanLockActive", 6971, 5);
    addRun("MotorManagement/Regulation/ForCoil[c]/FanLock/SwitchFanLock", "SignalActive", 6976, 5);
    // Interleaved in the same way: 6981 to 6985 and 6991 to 6995 belong to this run, 6986 to 6990
    // and 6996 to 7000 to the signal run after it.
    addRun("MotorManagement/Features/AlarmCirculationPump/ForCoil[c]/ForCirculationPump[p]",
        "AlarmCirculationPumpActive", 6981, 5, 1, 2, 10);
    addRun("MotorManagement/Features/AlarmCirculationPump/ForCoil[c]/ForCirculationPump[p]/StartAlarmCirculationPump",
        "SignalActive", 6986, 5, 1, 2, 10);
    addRun("MotorManagement/Features/SpOffset/ForCoil[c]/LimitSpOffsetMax", "LimitSpOffsetMaxActive", 7161, 5);
    addRun("MotorManagement/Features/SpOffset/ForCoil[c]/LimitSpOffsetMax/SwitchLimitSpOffsetMax", "SignalActive", 7166,
        5);
    addRun("MotorManagement/Regulation/ForCoil[c]/Release", "ReleaseActive", 7171, 5);
    addRun("MotorManagement/Regulation/ForCoil[c]/Release/SwitchRelease", "SignalActive", 7176, 5);
    addRun("MotorManagement/Regulation/ForCoil[c]/Setpoint[1]/SwitchSetpoint", "SignalActive", 7181, 5);
    addRun("MotorManagement/Features/MaintenanceRun/ForFanGroup[g]", "MaintenanceRunActive", 7186, 2);
    addRun("MotorManagement/Features/MaintenanceRun/ForFanGroup[g]/StartMaintenanceRun", "SignalActive", 7188, 2);
    addRun("MotorManagement/Features/SpOffset/ForCoil[c]", "SpOffsetActive", 7190, 5);
    addRun("MotorManagement/Features/Threshold/ForCoil[c]", "ThresholdActive", 7195, 5);
    addRun("FlowControl/Regulation/FreeCooling/ForCoil[c]", "FreeCoolingActive", 6646, 5);
    addRun("FlowControl/Regulation/FreeCooling/ForCoil[c]", "FreeCoolingFanLockActive", 6651, 5);
    addRun("FlowControl/Regulation/FreeCooling/ForCoil[c]/FreeCoolingRelease", "FreeCoolingReleaseActive", 6656, 5);
    addRun("FlowControl/Regulation/FreeCooling/ForCoil[c]/FreeCoolingRelease/SwitchFreeCoolingRelease", "SignalActive",
        6661, 5);
    addRun("FlowControl/Features/EmcyOperation/ForFreeCoolingValve[c]", "FreeCoolingValveEmcyAlarmActive", 6666, 5);
    // For the valves the active state comes before high, low and alarm, while the coil monitors
    // above have it last. Valve 2 shows active at 6673, high at 6678, low at 6683 and alarm at
    // 6688. The bypass and recovery valves below keep the same order.
    addRun("FlowControl/Features/EmcyOperation/ForFreeCoolingValve[c]", "SignalMonitorStateActive", 6671, 5);
    addRun("FlowControl/Features/EmcyOperation/ForFreeCoolingValve[c]", "SignalMonitorStateHigh", 6676, 5);
    addRun("FlowControl/Features/EmcyOperation/ForFreeCoolingValve[c]", "SignalMonitorStateLow", 6681, 5);
    addRun("FlowControl/Features/EmcyOperation/ForFreeCoolingValve[c]", "SignalMonitorStateAlarm", 6686, 5);
    addRun("FlowControl/Features/EmcyOperation/ForBypassValve[c]", "BypassValveEmcyAlarmActive", 6876, 5);
    addRun("FlowControl/Features/EmcyOperation/ForBypassValve[c]", "SignalMonitorStateActive", 6881, 5);
    addRun("FlowControl/Features/EmcyOperation/ForBypassValve[c]", "SignalMonitorStateHigh", 6886, 5);
    addRun("FlowControl/Features/EmcyOperation/ForBypassValve[c]", "SignalMonitorStateLow", 6891, 5);
    addRun("FlowControl/Features/EmcyOperation/ForBypassValve[c]", "SignalMonitorStateAlarm", 6896, 5);
    addRun("FlowControl/Features/EmcyOperation/ForHrcValve[c]", "HrcValveEmcyAlarmActive", 6901, 5);
    addRun("FlowControl/Features/EmcyOperation/ForHrcValve[c]", "SignalMonitorStateActive", 6906, 5);
    addRun("FlowControl/Features/EmcyOperation/ForHrcValve[c]", "SignalMonitorStateHigh", 6911, 5);
    addRun("FlowControl/Features/EmcyOperation/ForHrcValve[c]", "SignalMonitorStateLow", 6916, 5);
    addRun("FlowControl/Features/EmcyOperation/ForHrcValve[c]", "SignalMonitorStateAlarm", 6921, 5);
    addRun("Features/ExtDeviceMonitor", "ExtDeviceMonitorSignalActive", 6383);
    addRun("Features/ExtDeviceMonitor", "ExtDeviceMonitorAlarmActive", 6415);
    addRun("Features/ExtDeviceMonitor", "ExtDeviceMonitorWarningActive", 6447);
    addRun("Features/ExtDeviceMonitor/SwitchExtDeviceSignal", "SignalActive", 6479);
    // Each input has a block of 20 addresses, and the five runs start 4 apart inside it. Input 1
    // has active at 6743, high at 6747, low at 6751, alarm at 6755 and its signal value at 6759.
    addRun("Env/Devices/Txio8/Zpe/Uio/UioType1[k]", "SignalMonitorStateActive", 6723, 3, 20);
    addRun("Env/Devices/Txio8/Zpe/Uio/UioType1[k]", "SignalMonitorStateHigh", 6727, 3, 20);
    addRun("Env/Devices/Txio8/Zpe/Uio/UioType1[k]", "SignalMonitorStateLow", 6731, 3, 20);
    addRun("Env/Devices/Txio8/Zpe/Uio/UioType1[k]", "SignalMonitorStateAlarm", 6735, 3, 20);
    addRun("Env/Devices/Txio8/Zpe/Uio/UioType1[k]", "DigitalSignalValue", 6739, 3, 20);
    addRun("Env/Devices/Txio8/Zpe/Uio/UioType2[k]", "DigitalSignalValue", 6823, 2, 4);
    addRun("Env/Devices/Ioc/AnalogInput[k]", "SignalMonitorStateActive", 8160, 5);
    addRun("Env/Devices/Ioc/AnalogInput[k]", "SignalMonitorStateHigh", 8165, 5);
    addRun("Env/Devices/Ioc/AnalogInput[k]", "SignalMonitorStateLow", 8170, 5);
    addRun("Env/Devices/Ioc/AnalogInput[k]", "SignalMonitorStateAlarm", 8175, 5);
    addRun("Env/Devices/Ioc/DigitalInput[k]", "DigitalSignalValue", 8180, 5);
    addRun("Env/Devices/Ioc/DigitalOutput[k]", "DigitalSignalValue", 8185, 5);
    // The run covers 24 drives, 6550 to 6573, while the next one starts 32 higher. The eight
    // addresses in between are not listed.
    addRun("Env/Actuators/Vfd[d]", "VfdLocked", 6550, 24);
    addRun("Env/Actuators/Vfd[d]", "VfdErrorDriveConfiguration", 6582, 24);
    addRun("Env/Actuators/Vfd[d]", "VfdErrorMotorThermalContact", 6614, 24);
    addRun("Env/Actuators/EcFan[f]", "EcFanErrorCableBreak", 6691, 24);
    // From here to 8128 the runs of the fans start 32 apart, so fan f of the n-th of them, counted
    // from 0, lies at 7200 + 32 * n + f. Fan 5 in the run at 7264 has address 7269. A row bound to
    // the neighbouring class would be off by 32.
    addRun("Env/Actuators/EcFan[f]", "EcFanAlarmActive", 7200, 24);
    addRun("Env/Actuators/EcFan[f]", "EcFanWarningActive", 7232, 24);
    addRun("Env/Actuators/EcFan[f]/Alarms", "EcFanAlarmPhase", 7264, 24);
    addRun("Env/Actuators/EcFan[f]/Alarms", "EcFanAlarmPowerOverheated", 7296, 24);
    addRun("Env/Actuators/EcFan[f]/Alarms", "EcFanAlarmCommunication", 7328, 24);
    addRun("Env/Actuators/EcFan[f]/Alarms", "EcFanAlarmMotorOverheated", 7360, 24);
    addRun("Env/Actuators/EcFan[f]/Alarms", "EcFanAlarmHall", 7392, 24);
    addRun("Env/Actuators/EcFan[f]/Alarms", "EcFanAlarmBlocked", 7424, 24);
    addRun("Env/Actuators/EcFan[f]/Alarms", "EcFanAlarmElectronicsOverheated", 7456, 24);
    addRun("Env/Actuators/EcFan[f]/Alarms", "EcFanAlarmDcVoltageHigh", 7488, 24);
    addRun("Env/Actuators/EcFan[f]/Alarms", "EcFanAlarmDcVoltageLow", 7520, 24);
    addRun("Env/Actuators/EcFan[f]/Alarms", "EcFanAlarmSupplyVoltageLow", 7552, 24);
    addRun("Env/Actuators/EcFan[f]/Alarms", "EcFanAlarmSupplyVoltageHigh", 7584, 24);
    addRun("Env/Actuators/EcFan[f]/Alarms", "EcFanAlarmBrake", 7616, 24);
    addRun("Env/Actuators/EcFan[f]/Alarms", "EcFanAlarmUnknown", 7648, 24);
    addRun("Env/Actuators/EcFan[f]/Warnings", "EcFanWarningCurrentLimit", 7680, 24);
    addRun("Env/Actuators/EcFan[f]/Warnings", "EcFanWarningLineImpedanceHigh", 7712, 24);
    addRun("Env/Actuators/EcFan[f]/Warnings", "EcFanWarningPowerLimit", 7744, 24);
    addRun("Env/Actuators/EcFan[f]/Warnings", "EcFanWarningPowerTempHigh", 7776, 24);
    addRun("Env/Actuators/EcFan[f]/Warnings", "EcFanWarningMotorTempHigh", 7808, 24);
    addRun("Env/Actuators/EcFan[f]/Warnings", "EcFanWarningElectronicsTempHigh", 7840, 24);
    addRun("Env/Actuators/EcFan[f]/Warnings", "EcFanWarningDcVoltageLow", 7872, 24);
    addRun("Env/Actuators/EcFan[f]/Warnings", "EcFanWarningBrake", 7904, 24);
    addRun("Env/Actuators/EcFan[f]/Warnings", "EcFanWarningSpeedLow", 7936, 24);
    addRun("Env/Actuators/EcFan[f]/Warnings", "EcFanWarningCableBreak", 7968, 24);
    addRun("Env/Actuators/EcFan[f]/Warnings", "EcFanWarningHeatingActive", 8000, 24);
    addRun("Env/Actuators/EcFan[f]/Warnings", "EcFanWarningDcVoltageHigh", 8032, 24);
    addRun("Env/Actuators/EcFan[f]/Warnings", "EcFanWarningSupplyVoltageHigh", 8064, 24);
    addRun("Env/Actuators/EcFan[f]/Warnings", "EcFanWarningSheddingActive", 8096, 24);
    addRun("Env/Actuators/EcFan[f]/Warnings", "EcFanWarningUnknown", 8128, 24);
    // The class names of these runs are long and alike, some differing only in a word such as Plus
    // or Minus, so compare them to the end when editing. Together they fill 6831 to 6875 without a
    // gap, five coils each.
    addRun("FlowControl/Features/Diagnosis/ForCoil[c]", "OutletTempLessBypassValveTempMin", 6831, 5);
    addRun("FlowControl/Features/Diagnosis/ForCoil[c]", "OutletTempLessBypassValveTempMinPlusBypassValveTempHyst", 6836,
        5);
    addRun("FlowControl/Features/Diagnosis/ForCoil[c]", "OutletTempLessBypassValveTempMinMinusBypassValveTempHyst",
        6841, 5);
    addRun("FlowControl/Features/Diagnosis/ForCoil[c]", "InletTempLessHrcValveTempMinAndHrcRequestActive", 6846, 5);
    addRun("FlowControl/Features/Diagnosis/ForCoil[c]", "InletTempGreaterHrcValveTempMaxAndHrcRequestActive", 6851, 5);
    addRun("FlowControl/Features/Diagnosis/ForCoil[c]", "InletTempGreaterHrcSystemAlarmTempMaxAndHrcRequestActive",
        6856, 5);
    addRun("FlowControl/Features/Diagnosis/ForCoil[c]", "InletTempGreaterHrcValveTempMaxMinusHrcValveTempHyst", 6861,
        5);
    addRun("FlowControl/Features/Diagnosis/ForCoil[c]", "InletTempLessHrcValveTempMin", 6866, 5);
    addRun("FlowControl/Features/Diagnosis/ForCoil[c]", "InletTempGreaterHrcValveTempMax", 6871, 5);
    addRun("FlowControl/Features/HrcSystem/ForCoil[c]", "HrcSystemAlarmTempMaxActive", 6926, 5);
    addRun("FlowControl/Features/HrcSystem/ForCoil[c]", "HrcSystemAlarmStopTimeActive", 6931, 5);
    addRun("FlowControl/Features/HrcSystem/ForCoil[c]", "HrcSystemStartupTimeActive", 6936, 5);
    addRun("FlowControl/Regulation/ForBypassValve[c]/LimitBypassValvePosMax", "LimitBypassValvePosMaxActive", 6941, 5);
    addRun("FlowControl/Regulation/ForBypassValve[c]/LimitBypassValvePosMax/SwitchLimitBypassValvePosMax",
        "SignalActive", 6946, 5);
    addRun("FlowControl/Regulation/HrcOperation/ForCoil[c]", "HrcReleaseActive", 6951, 5);
    addRun("FlowControl/Regulation/HrcOperation/ForCoil[c]", "HrcFanLockActive", 6956, 5);
    addRun("FlowControl/Regulation/HrcOperation/ForCoil[c]/HrcRequest", "HrcRequestActive", 6961, 5);
    addRun("FlowControl/Regulation/HrcOperation/ForCoil[c]/HrcRequest/SwitchHrcRequest", "SignalActive", 6966, 5);
}

// A discrete input follows the state it is bound to, and that one only.
void TestNextRegisterTables::discreteInputRuns()
{
    NextStorage::TableSet tables;
    // checkBoolRun leaves out the write for this register type and ends each instance with the
    // state set.
    tables.discreteInputs = NextStorage::DiscreteInputs;
    checkBoolRun(tables, QModbusDataUnit::DiscreteInputs);
}

// The enumeration holding registers, one register each.
void TestNextRegisterTables::enumHoldingRuns_data()
{
    addRunColumns();
    // These paths give an index to every part. A number behind the @ stays fixed, and @k runs with
    // the instance; the tables below that use this form read the same way.
    addRun("Communication@0/Modbus@0", "ModbusMapping", 0);
    // UnitSystem occurs twice, here for the Modbus standard mode and at 264 for Locale, with the
    // path keeping the two apart. This data point and ModbusDataFormat are the settings that
    // setSettings switches for the floating-point rows.
    addRun("Communication@0/Modbus@0/StandardMode@0", "UnitSystem", 1);
    addRun("Communication@0/Modbus@0/StandardMode@0", "ModbusDataFormat", 2);
    addRun("Communication@0/Modbus@0/ModbusRtu@0", "ModbusRtuBaudrate", 257);
    addRun("Communication@0/Modbus@0/ModbusRtu@0", "ModbusRtuFraming", 258);
    addRun("Locale@0", "Language", 263);
    addRun("Locale@0", "UnitSystem", 264);
    addRun("HeatExchanger@0/Fans@0", "FanLayout", 277);
    addRun("HeatExchanger@0/Fans@0", "FanCombination", 278);
    addRun("MotorManagement@0/Features@0/Bypass@0", "BypassFanMode", 287);
    addRun("MotorManagement@0/Regulation@0", "OperatingMode", 305);
    addRun("MotorManagement@0/Regulation@0/ReglMode@0", "ReglMode", 306);
    addRun("System@0", "StartupPostProcess", 315);
    addRun("FlowControl@0/Regulation@0/HrcOperation@0", "HrcControlMode", 318);
    addRun("HeatExchanger@0/Fans@0", "FanDriveType", 319);
    addRun("HeatExchanger@0/PadWaterMeter@0", "PadWaterMeterImpulseUnit", 322);
    addRun("Communication@0/Modbus@0", "ModbusWatchdogMode", 335);
    addRun("HeatExchanger@0/BasinInletWaterMeter@0", "BasinInletWaterMeterImpulseUnit", 339);
    addRun("HeatExchanger@0/BasinOutletWaterMeter@0", "BasinOutletWaterMeterImpulseUnit", 341);
    addRun("HydroPad@0/Features@0/PadSurge@0", "PadSurgeWaterFlowMode", 351);
    addRun("Features@0/ExtDeviceMonitor@0", "ExtDeviceMonitorDeviceType", 3398);
    addRun("MotorManagement@0/Features@0/CirculationPumpMonitor@0/ForCoil@k", "TwinPumpConnectionType", 3463, 5);
    // The profiles of the three inputs are 8 apart, at 3555, 3563 and 3571. Registers between them
    // belong to another table, such as the node selections of the same inputs at 3559, 3567 and
    // 3575.
    addRun("Env@0/Devices@0/Txio8@0/Zpe@0/Uio@0/UioType1@k", "UioType1Profile", 3555, 3, 8);
    addRun("FlowControl@0/Regulation@0/HrcOperation@0/ForCoil@k", "HrcSetpointMode", 3579, 5);
    addRun("FlowControl@0/Regulation@0/HrcOperation@0/ForCoil@k", "HrcControlWorkingDirection", 3584, 5);
    // The two instances lie at 3614 and 3626. The step of 12 leaves room for their analogue and
    // digital sources, which the node table lists from 3618 and from 3630.
    addRun("Env@0/Devices@0/Txio8@0/Zpe@0/Uio@0/UioType2@k", "UioType2Profile", 3614, 2, 12);
    addRun("MotorManagement@0/Features@0/Lcmm@0/ForFanGroup@k", "LcmmFanColumnMode", 3866, 2);
    addRun("MotorManagement@0/Features@0/SpOffset@0/ForCoil@k", "SpOffsetMode", 3886, 5);
    addRun("Env@0/Devices@0/Ioc@0/AnalogInput@k", "AnalogInputProfile", 3896, 5);
    addRun("Env@0/Devices@0/Ioc@0/AnalogOutput@k", "AnalogOutputProfile", 3901, 2);
    addRun("HeatExchanger@0/Coils@0/Coil@k", "Refrigerant", 3910, 5);
    addRun("HeatExchanger@0/Coils@0/Coil@k", "HeatExchanger", 3915, 5);
    addRun("System@0/Network@0/Eth@k/Ip4@0", "Ip4ConfigMode", 3950, 2);
    addRun("System@0/Network@0/Eth@k/Ip6@0", "Ip6ConfigMode", 3976, 2);
}

void TestNextRegisterTables::enumHoldingRuns()
{
    NextStorage::TableSet tables;
    // Holding registers are divided by data type into tables of their own, and this test loads the
    // one for enumerations.
    tables.holdingRegistersEnumType = NextStorage::HoldingRegistersEnumType;
    checkEnumRun(tables, QModbusDataUnit::HoldingRegisters);
}

// The enumeration input registers.
void TestNextRegisterTables::enumInputRuns_data()
{
    addRunColumns();
    addRun("System@0", "TavoSystemVariant", 1);
    // Input and holding registers are separate address spaces: 305 is the current mode here and
    // the operating mode among the holding registers.
    addRun("MotorManagement@0/Regulation@0/ReglMode@0", "CurrentReglMode", 305);
    addRun("System@0/PasswordProtection@0", "PasswordProtectionSecurityLevelStatus", 314);
    addRun("Env@0/Devices@0/Txio8@0/Zpe@0", "ZpePlugAndPlayId", 3565);
    // 24 fans with one register each, 3873 to 3896.
    addRun("MotorManagement@0/Regulation@0/ForFan@k", "FanRotationDirection", 3873, 24);
    addRun("HeatExchanger@0/Coils@0/Coil@k", "MediumDimension", 4001, 5);
    addRun("System@0/Network@0/Eth@k", "NetworkErrorState", 4018, 2);
    addRun("System@0/SystemResetEvent@0", "SystemResetEvent", 33029);
}

void TestNextRegisterTables::enumInputRuns()
{
    NextStorage::TableSet tables;
    // With input registers checkEnumRun ends after the two values set through the tree, as there
    // is no way to write them over Modbus.
    tables.inputRegistersEnumType = NextStorage::InputRegistersEnumType;
    checkEnumRun(tables, QModbusDataUnit::InputRegisters);
}

// The node selections, each run with the registry of its choices.
void TestNextRegisterTables::nodeHoldingRuns_data()
{
    using namespace Net::Modbus::Next;
    // The registry functions are named below without being called. The directive that makes their
    // names visible is confined to this function.
    addNodeRunColumns();
    nodeRun("HeatExchanger@0/AmbientHumidity@0", "HumiditySrc", humiditySensorRegistry, 271);
    nodeRun("HeatExchanger@0/AmbientTemp@0", "TempSrc", tempSensorRegistry, 272);
    nodeRun("MotorManagement@0/Features@0/InverseRun@0/StartInverseRun@0", "DigitalInputSrc",
        digitalInputSourceRegistry, 296);
    nodeRun("MotorManagement@0/Features@0/ManualMode@0/StartManualMode@0", "DigitalInputSrc",
        digitalInputSourceRegistry, 297);
    nodeRun("MotorManagement@0/Features@0/NightSetback@0/StartNightSetback@0", "DigitalInputSrc",
        digitalInputSourceRegistry, 304);
    nodeRun("MotorManagement@0/Regulation@0/ReglMode@0/SwitchHeatReglMode@0", "DigitalInputSrc",
        digitalInputSourceRegistry, 307);
    nodeRun("MotorManagement@0/Features@0/Slcmm@0/SwitchSlcmmRelease@0", "DigitalInputSrc", digitalInputSourceRegistry,
        317);
    nodeRun("MotorManagement@0/Features@0/AnalogFanDrive@0/StartExtFanAlarm@0", "DigitalInputSrc",
        digitalInputSourceRegistry, 320);
    nodeRun("MotorManagement@0/Features@0/AnalogFanDrive@0/StartExtFanDriveAlarm@0", "DigitalInputSrc",
        digitalInputSourceRegistry, 321);
    // ImpulseSrc rows use digitalInputSourceRegistry2, while DigitalInputSrc rows use
    // digitalInputSourceRegistry. The test compares the registry object itself, so naming the
    // other one of the pair fails even if both should offer the same node.
    nodeRun("HeatExchanger@0/PadWaterMeter@0", "ImpulseSrc", digitalInputSourceRegistry2, 323);
    nodeRun("HydroPad@0/Features@0/PadExtDrain@0/StartPadExtDrain@0", "DigitalInputSrc", digitalInputSourceRegistry,
        327);
    // Here too a second registry is in use: this selection takes fanCvSignalRegistry2, and the
    // FanCvSrc run at 3831 takes fanCvSignalRegistry.
    nodeRun("HydroPad@0/Regulation@0", "PadFanCvSrc", fanCvSignalRegistry2, 331);
    nodeRun("HydroPad@0/Regulation@0/PadRelease@0/SwitchPadRelease@0", "DigitalInputSrc", digitalInputSourceRegistry,
        332);
    nodeRun("HydroPad@0/Regulation@0/PadWaterFlowSp@0/PadFullLoad@0/PadFullLoadRelease@0/SwitchPadFullLoadRelease@0",
        "DigitalInputSrc", digitalInputSourceRegistry, 334);
    nodeRun("HeatExchanger@0/BasinConductivity@0", "ConductivitySrc", conductivitySensorRegistry, 337);
    nodeRun("HeatExchanger@0/BasinInletWaterMeter@0", "ImpulseSrc", digitalInputSourceRegistry2, 338);
    nodeRun("HeatExchanger@0/BasinOutletWaterMeter@0", "ImpulseSrc", digitalInputSourceRegistry2, 340);
    nodeRun("AutomaticPurge@0/Features@0/PurgeExtDrain@0/SwitchPurgeExtDrain@0", "DigitalInputSrc",
        digitalInputSourceRegistry, 345);
    nodeRun("AutomaticPurge@0/Regulation@0/PurgeRelease@0/SwitchPurgeRelease@0", "DigitalInputSrc",
        digitalInputSourceRegistry, 350);
    nodeRun("Features@0/ExtDeviceMonitor@0/SwitchExtDeviceSignal@0", "DigitalInputSrc", digitalInputSourceRegistry,
        3430);
    nodeRun("HydroPad@0/Features@0/PadSplitWetting@0/PadSplitWettingSection@1/PadWaterMeter@0", "ImpulseSrc",
        digitalInputSourceRegistry2, 3462);
    // The pump index is fixed in the path, so the two pumps are two runs: pump 0 takes 3493 to
    // 3497 and pump 1 takes 3498 to 3502.
    nodeRun("MotorManagement@0/Features@0/CirculationPumpMonitor@0/ForCoil@k/ForCirculationPump@0/"
            "StartCirculationPumpOperation@0",
        "DigitalInputSrc", digitalInputSourceRegistry, 3493, 5);
    nodeRun("MotorManagement@0/Features@0/CirculationPumpMonitor@0/ForCoil@k/ForCirculationPump@1/"
            "StartCirculationPumpOperation@0",
        "DigitalInputSrc", digitalInputSourceRegistry, 3498, 5);
    // Uses tempSpSignalRegistry2, in contrast to the TempSpSrc runs at 3846 and 3856, which use
    // tempSpSignalRegistry.
    nodeRun("FlowControl@0/Regulation@0/HrcOperation@0/ForCoil@k", "HrcTempSpSrc", tempSpSignalRegistry2, 3503, 5);
    nodeRun("FlowControl@0/Regulation@0/FreeCooling@0/ForCoil@k/FreeCoolingRelease@0/SwitchFreeCoolingRelease@0",
        "DigitalInputSrc", digitalInputSourceRegistry, 3540, 5);
    nodeRun("FlowControl@0/Regulation@0/FreeCooling@0/ForCoil@k/MasterFreeCoolingValveCv@0/FreeCoolingValveCvSignal@0",
        "AnalogInputSrc", analogInputSourceRegistry, 3545, 5);
    // Step 8, as in the run of the profiles of the same inputs at 3555, and four registers behind
    // each of them.
    nodeRun("Env@0/Devices@0/Txio8@0/Zpe@0/Uio@0/UioType1@k", "DigitalSignalSrc", digitalSignalSourceRegistry, 3559, 3,
        8);
    nodeRun("HeatExchanger@0/Coils@0/Coil@k/HrcAdvancedControlTemp@0", "TempSrc", tempSensorRegistry, 3609, 5);
    // The analogue and the digital source of one output are 4 apart, and those of the second
    // output follow 12 higher. The four selections are listed as single rows.
    nodeRun("Env@0/Devices@0/Txio8@0/Zpe@0/Uio@0/UioType2@0", "AnalogSignalSrc", analogSignalSourceRegistry, 3618);
    nodeRun("Env@0/Devices@0/Txio8@0/Zpe@0/Uio@0/UioType2@0", "DigitalSignalSrc", digitalSignalSourceRegistry, 3622);
    nodeRun("Env@0/Devices@0/Txio8@0/Zpe@0/Uio@0/UioType2@1", "AnalogSignalSrc", analogSignalSourceRegistry, 3630);
    nodeRun("Env@0/Devices@0/Txio8@0/Zpe@0/Uio@0/UioType2@1", "DigitalSignalSrc", digitalSignalSourceRegistry, 3634);
    // The path looks like those of the digital inputs around it, but the class and the registry
    // are different. The fan lock at 3678 and the offset limit at 3773 are such cases too, each
    // with a registry of its own.
    nodeRun("FlowControl@0/Regulation@0/ForBypassValve@k/LimitBypassValvePosMax@0/SwitchLimitBypassValvePosMax@0",
        "LimitBypassValvePosMaxSignalSrc", hrcRequestSourceRegistry, 3663, 5);
    nodeRun("FlowControl@0/Regulation@0/HrcOperation@0/ForCoil@k/HrcRequest@0/SwitchHrcRequest@0", "DigitalInputSrc",
        digitalInputSourceRegistry, 3673, 5);
    nodeRun("MotorManagement@0/Regulation@0/ForCoil@k/FanLock@0/SwitchFanLock@0", "FanLockSignalSrc",
        digitalFanLockSourceRegistry, 3678, 5);
    nodeRun("MotorManagement@0/Features@0/AlarmCirculationPump@0/ForCoil@k/ForCirculationPump@0/"
            "StartAlarmCirculationPump@0",
        "DigitalInputSrc", digitalInputSourceRegistry, 3683, 5);
    nodeRun("MotorManagement@0/Features@0/AlarmCirculationPump@0/ForCoil@k/ForCirculationPump@1/"
            "StartAlarmCirculationPump@0",
        "DigitalInputSrc", digitalInputSourceRegistry, 3688, 5);
    nodeRun("MotorManagement@0/Features@0/SpOffset@0/ForCoil@k/LimitSpOffsetMax@0/SwitchLimitSpOffsetMax@0",
        "LimitSpOffsetMaxSignalSrc", hrcReleaseSourceRegistry, 3773, 5);
    nodeRun("MotorManagement@0/Regulation@0/ForCoil@k/MasterFanCv@0", "FanCvSrc", fanCvSignalRegistry, 3831, 5);
    nodeRun("MotorManagement@0/Regulation@0/ForCoil@k/Release@0/SwitchRelease@0", "DigitalInputSrc",
        digitalInputSourceRegistry, 3836, 5);
    // Setpoints 0 and 1 each have a source for pressure and one for temperature, in blocks of five
    // coils. Coil 1 therefore uses 3842, 3847, 3852 and 3857.
    nodeRun("MotorManagement@0/Regulation@0/ForCoil@k/Setpoint@0", "PressSpSrc", pressSpSignalRegistry, 3841, 5);
    nodeRun("MotorManagement@0/Regulation@0/ForCoil@k/Setpoint@0", "TempSpSrc", tempSpSignalRegistry, 3846, 5);
    nodeRun("MotorManagement@0/Regulation@0/ForCoil@k/Setpoint@1", "PressSpSrc", pressSpSignalRegistry, 3851, 5);
    nodeRun("MotorManagement@0/Regulation@0/ForCoil@k/Setpoint@1", "TempSpSrc", tempSpSignalRegistry, 3856, 5);
    nodeRun("MotorManagement@0/Regulation@0/ForCoil@k/Setpoint@1/SwitchSetpoint@0", "DigitalInputSrc",
        digitalInputSourceRegistry, 3861, 5);
    nodeRun("MotorManagement@0/Features@0/MaintenanceRun@0/ForFanGroup@k/StartMaintenanceRun@0", "DigitalInputSrc",
        digitalInputSourceRegistry, 3874, 2);
    nodeRun("MotorManagement@0/Features@0/SpOffset@0/ForCoil@k", "TempSpOffsetSrc", tempSpOffsetSignalRegistry, 3876,
        5);
    nodeRun("MotorManagement@0/Features@0/SpOffset@0/ForCoil@k", "PressSpOffsetSrc", pressSpOffsetSignalRegistry, 3881,
        5);
    nodeRun("MotorManagement@0/Features@0/SpOffset@0/ForCoil@k", "TempSpOffsetRefSrc", wetBulbTempSourceRegistry, 3891,
        5);
    nodeRun("Env@0/Devices@0/Ioc@0/AnalogOutput@k", "AnalogSignalSrc", analogSignalSourceRegistry, 3903, 2);
    nodeRun("Env@0/Devices@0/Ioc@0/DigitalOutput@k", "DigitalSignalSrc", digitalSignalSourceRegistry, 3905, 5);
    nodeRun("HeatExchanger@0/Coils@0/Coil@k/BrinePress@0", "PressSrc", pressSensorRegistry, 3920, 5);
    nodeRun("HeatExchanger@0/Coils@0/Coil@k/InletTemp@0", "TempSrc", tempSensorRegistry, 3925, 5);
    nodeRun("HeatExchanger@0/Coils@0/Coil@k/OutletTemp@0", "TempSrc", tempSensorRegistry, 3930, 5);
    nodeRun("HeatExchanger@0/Coils@0/Coil@k/RefrigPress@0", "PressSrc", pressSensorRegistry, 3935, 5);
    // 100 pages fill 3996 to 4095. keyAt counts round, so distant pages get the same key if the
    // registry has fewer entries than that, while neighbouring pages still differ as long as it
    // has more than one.
    nodeRun("Communication@0/Modbus@0/StandardMode@0/Page@k", "PageSrc", allSensorRegistry, 3996, 100);
}

// A selection reads as the key of the selected node in the row's registry, and a key written
// through the map selects that registry's node.
void TestNextRegisterTables::nodeHoldingRuns()
{
    QFETCH(Address, address);
    QFETCH(int, count);
    QFETCH(Registry, registry);

    NextStorage::TableSet tables;
    tables.holdingRegistersNodeType = NextStorage::HoldingRegistersNodeType;
    NextStorage map(m_tree->node(Paths::communicationModbusModbusTcp()), m_server, m_storage.get(), tables);
    const auto type = QModbusDataUnit::HoldingRegisters;
    // Has to be a reference, because the comparison below is by address and a copy would never
    // match. For the same reason the function has to return the same object on each call.
    const SourceRegistry &offered = registry();
    for (int k = 0; k < count; ++k) {
        const auto param = std::dynamic_pointer_cast<NodeParam>(runPoint(k));
        QVERIFY(param);
        const int at = address.of(k);
        const QByteArray where = QByteArray::number(at);
        // Looks up the unit that answers for this address. A null pointer here means that the map
        // has none, and the check below reports it under the address.
        const DataUnit *unit = map.findUnit(type, at);
        // The values alone could not prove this binding, since two registries may give the same
        // node the same key. So the unit's registry is compared with the expected object directly.
        QVERIFY2(unit && &unit->registry() == &offered, where);
        // The address picks the key, so neighbouring instances select different nodes unless the
        // registry has a single entry. The key comes from the registry itself, which is why its
        // path can be dereferenced in the next step.
        const int shown = keyAt(offered, at);
        QVERIFY(TestSupport::UnitTree::select(param, m_tree->node(*offered.path(shown))));
        QVERIFY2(image(type, at, 1) == Registers { quint16(shown) }, where);
        // The next key of the registry, so with two or more entries the write has to change the
        // selection made through the tree.
        const int written = keyAt(offered, at + 1);
        write(map, type, at, { quint16(written) });
        // The data point stores the entry id of the selected node, while the register holds the
        // registry's key. The map has to get from the key to the node, and the expected id is
        // found here along the same way: key, path, node, id.
        QVERIFY2(param->content() == std::optional<int>(m_tree->node(*offered.path(written))->entryId()), where);
    }
}

// The network addresses of the holding registers, four or eight registers each.
void TestNextRegisterTables::stringHoldingRuns_data()
{
    addTextRunColumns();
    // Four registers for an IPv4 address, so the two interfaces take 3778 to 3781 and 3782 to
    // 3785. Nameserver 1 follows at 3786 as a run of its own.
    textRun("System@0/Network@0/Eth@k/Ip4@0/Nameserver@0", "Ip4Nameserver", Ip4, 4, 3778, 2, 4);
    textRun("System@0/Network@0/Eth@k/Ip4@0/Nameserver@1", "Ip4Nameserver", Ip4, 4, 3786, 2, 4);
    // An IPv6 address takes eight registers, one for each group of 16 bits, so the two interfaces
    // start at 3794 and 3802.
    textRun("System@0/Network@0/Eth@k/Ip6@0/Nameserver@0", "Ip6Nameserver", Ip6, 8, 3794, 2, 8);
    textRun("System@0/Network@0/Eth@k/Ip6@0/Nameserver@1", "Ip6Nameserver", Ip6, 8, 3810, 2, 8);
    textRun("System@0/Network@0/Eth@k/Ip4@0", "Ip4Gateway", Ip4, 4, 3940, 2, 4);
    textRun("System@0/Network@0/Eth@k/Ip4@0", "Ip4Address", Ip4, 4, 3952, 2, 4);
    textRun("System@0/Network@0/Eth@k/Ip6@0", "Ip6Address", Ip6, 8, 3960, 2, 8);
    textRun("System@0/Network@0/Eth@k/Ip6@0", "Ip6Gateway", Ip6, 8, 3978, 2, 8);
}

void TestNextRegisterTables::stringHoldingRuns()
{
    NextStorage::TableSet tables;
    // The rows of this table are all network addresses, so the writes in checkTextRun go through
    // the Ip4 and Ip6 codings and plain text is only read, in the input registers.
    tables.holdingRegistersStringType = NextStorage::HoldingRegistersStringType;
    checkTextRun(tables, QModbusDataUnit::HoldingRegisters);
}

// The texts and current network addresses of the input registers.
void TestNextRegisterTables::stringInputRuns_data()
{
    addTextRunColumns();
    // 16 registers hold up to 32 bytes and end at 271. The version text starts right behind them
    // with twice the width.
    textRun("System", "TavoSerialNumber", Text, 16, 256);
    textRun("System", "TavoSoftwareVersion", Text, 32, 272);
    // Eight registers for each of 24 fans, 3569 to 3760. Fan 2 starts at 3569 + 2 * 8 = 3585 and
    // gets the text T3585-1.
    textRun("Env/Actuators/EcFan[i]", "EcFanSerialNumber", Text, 8, 3569, 24, 8);
    // The interface is the first index with step 4, and the nameserver is the second with step 8.
    // Interface 1 of nameserver 1 lies at 3825 + 4 + 8 = 3837. The holding registers list the same
    // kind of pair as separate runs instead.
    textRun("System/Network/Eth[i]/Ip4/Nameserver[j]", "CurIp4Nameserver", Ip4, 4, 3825, 2, 4, 2, 8);
    textRun("System/Network/Eth[i]/Ip6/Nameserver[j]", "CurIp6Nameserver", Ip6, 8, 3841, 2, 8, 2, 16);
    // Each byte has a register of its own, so a MAC address takes six and the second interface
    // starts at 4012.
    textRun("System/Network/Eth[i]", "MacAddress", Mac, 6, 4006, 2, 6);
    textRun("System/Network/Eth[i]/Ip4", "Ip4AddressActual", Ip4, 4, 4020, 2, 4);
    textRun("System/Network/Eth[i]/Ip4", "Ip4GatewayActual", Ip4, 4, 4028, 2, 4);
    textRun("System/Network/Eth[i]/Ip4", "CurIp4Netmask", Ip4, 4, 4038, 2, 4);
    textRun("System/Network/Eth[i]/Ip6", "Ip6AddressActual", Ip6, 8, 4046, 2, 8);
    textRun("System/Network/Eth[i]/Ip6", "Ip6GatewayActual", Ip6, 8, 4062, 2, 8);
    textRun("System/Network/Eth[i]/Ip6", "CurIp6Netmask", Ip6, 8, 4080, 2, 8);
    // 125 registers hold up to 250 bytes and end at 33161; the value text takes the next 125 from
    // 33162. The test's own text is short, so nearly all of the registers compared here have to be
    // 0.
    textRun("System/DeviceData", "DeviceDataSelectedEntryKeyContent", Text, 125, 33037);
    textRun("System/DeviceData", "DeviceDataSelectedEntryValueContent", Text, 125, 33162);
    // Three texts of 16 registers for each of five coils: a run is 80 registers long, and the next
    // begins where it ends, at 40206 and at 40286.
    textRun("MotorManagement/Features/CirculationPumpMonitor/ForCoil[i]", "CirculationPumpProductName", Text, 16, 40126,
        5, 16);
    textRun("MotorManagement/Features/CirculationPumpMonitor/ForCoil[i]", "CirculationPumpProductNumber", Text, 16,
        40206, 5, 16);
    textRun("MotorManagement/Features/CirculationPumpMonitor/ForCoil[i]", "CirculationPumpSerialNumber", Text, 16,
        40286, 5, 16);
}

void TestNextRegisterTables::stringInputRuns()
{
    NextStorage::TableSet tables;
    tables.inputRegistersStringType = NextStorage::InputRegistersStringType;
    checkTextRun(tables, QModbusDataUnit::InputRegisters);
}

// The times of day of the holding registers, three registers each.
void TestNextRegisterTables::timeHoldingRuns_data()
{
    addRunColumns();
    // A time takes three registers, here 268 to 270, directly behind the system date that dates()
    // checks at 265 to 267.
    addRun("System@0", "SystemTime", 268);
    // Start and stop are neighbours, 290 to 292 and 293 to 295, and get different times: 290 gives
    // 02:50:00 and 293 gives 05:53:00. Bound the wrong way round, the pair would show the other's
    // time or an older value.
    addRun("MotorManagement@0/Features@0/InverseRun@0", "InverseRunStartTime", 290);
    addRun("MotorManagement@0/Features@0/InverseRun@0", "InverseRunStopTime", 293);
    addRun("MotorManagement@0/Features@0/NightSetback@0", "NightSetbackStartTime", 298);
    addRun("MotorManagement@0/Features@0/NightSetback@0", "NightSetbackStopTime", 301);
}

void TestNextRegisterTables::timeHoldingRuns()
{
    NextStorage::TableSet tables;
    tables.holdingRegistersTimeType = NextStorage::HoldingRegistersTimeType;
    checkTimeRun(tables, QModbusDataUnit::HoldingRegisters);
}

void TestNextRegisterTables::timeInputRuns_data()
{
    addRunColumns();
    addRun("System/SystemResetEvent", "SystemResetEventTime", 33033);
    // Five times of three registers each fill 40381 to 40395. The seconds run from 0 to 4 with the
    // coil, so neighbours differ there even where hour or minute agree.
    addRun("MotorManagement/Features/CirculationPumpMonitor/ForCoil[i]", "GrundfosMagna3TwinPumpSwitchTime", 40381, 5,
        3);
}

void TestNextRegisterTables::timeInputRuns()
{
    NextStorage::TableSet tables;
    tables.inputRegistersTimeType = NextStorage::InputRegistersTimeType;
    checkTimeRun(tables, QModbusDataUnit::InputRegisters);
}

// The two date tables, one row each: the system date a master sets at 265, and the date of the
// last start at 33030, as year, month and day.
void TestNextRegisterTables::dates()
{
    // Both date tables go into one map here, one for holding and one for input registers, so this
    // test also has two tables loaded side by side.
    NextStorage::TableSet tables;
    tables.holdingRegistersDateType = NextStorage::HoldingRegistersDateType;
    tables.inputRegistersDateType = NextStorage::InputRegistersDateType;
    NextStorage map(m_tree->node(Paths::communicationModbusModbusTcp()), m_server, m_storage.get(), tables);
    // The data points are fetched by fixed path, because runPoint needs a data row and this test
    // has none.
    const auto systemDate = m_tree->point<DateDataPoint>(tablePath(QStringLiteral("System")), ParamClass::SystemDate);
    const auto resetDate = m_tree->point<DateDataPoint>(tablePath(QStringLiteral("System/SystemResetEvent")),
        ParamClass::SystemResetEventDate);
    QVERIFY(systemDate && resetDate);
    // The two dates and the one written later differ in year, month and day, and in each of them
    // month and day are unequal. Exchanged tables or exchanged registers therefore show in the
    // comparisons.
    QCOMPARE(systemDate->setContent(QDate(2031, 4, 5)), DataPointError::None);
    QCOMPARE(resetDate->setContent(QDate(2029, 11, 12)), DataPointError::None);
    // The list is put in parentheses because QCOMPARE is a macro and would split it at its commas.
    QCOMPARE(image(QModbusDataUnit::HoldingRegisters, 265, 3), (Registers { 2031, 4, 5 }));
    QCOMPARE(image(QModbusDataUnit::InputRegisters, 33030, 3), (Registers { 2029, 11, 12 }));
    // The three registers go out in one write, so the data point is given a complete date and not
    // one part after another.
    write(map, QModbusDataUnit::HoldingRegisters, 265, { 2032, 6, 7 });
    QCOMPARE(systemDate->content(), std::optional<QDate>(QDate(2032, 6, 7)));
}

// The integer holding registers, each run at its first address plus the step per instance.
void TestNextRegisterTables::int64HoldingRuns_data()
{
    addInt64RunColumns();
    // false stands for one register and true for two. Rows that end with the address describe a
    // single value.
    int64Run("Communication@0/Modbus@0/ModbusRtu@0", "ModbusAddress", false, 256);
    // ModbusWatchdogTimeout exists for RTU at 259 and for TCP at 262; as with the coils, the path
    // tells the two apart.
    int64Run("Communication@0/Modbus@0/ModbusRtu@0", "ModbusWatchdogTimeout", false, 259);
    int64Run("Communication@0/Modbus@0/ModbusTcp@0", "ModbusTcpUnitId", false, 260);
    int64Run("Communication@0/Modbus@0/ModbusTcp@0", "ModbusTcpPort", false, 261);
    int64Run("Communication@0/Modbus@0/ModbusTcp@0", "ModbusWatchdogTimeout", false, 262);
    int64Run("HeatExchanger@0/Coils@0", "CoilCount", false, 273);
    int64Run("HeatExchanger@0/Fans@0", "EcFanId", false, 274);
    int64Run("HeatExchanger@0/Fans@0", "FanRowCount", false, 275);
    int64Run("HeatExchanger@0/Fans@0", "FanCount", false, 276);
    int64Run("Env@0/Sensors@0", "TempSensorCount", false, 279);
    int64Run("Env@0/Sensors@0", "PressSensorCount", false, 280);
    int64Run("Env@0/Sensors@0", "TempSpSignalCount", false, 281);
    int64Run("Env@0/Sensors@0", "PressSpSignalCount", false, 282);
    int64Run("Env@0/Sensors@0", "FanCvSignalCount", false, 283);
    int64Run("Env@0/Sensors@0", "TempSpOffsetSignalCount", false, 284);
    int64Run("Env@0/Sensors@0", "PressSpOffsetSignalCount", false, 285);
    int64Run("Env@0/Sensors@0", "HumiditySensorCount", false, 286);
    int64Run("MotorManagement@0/Features@0/InverseRun@0", "InverseRunInterval", false, 288);
    int64Run("MotorManagement@0/Features@0/InverseRun@0", "InverseRunDuration", false, 289);
    int64Run("MotorManagement@0/Features@0/ManualMode@0", "ManualModeTime", false, 308);
    // A pair of registers, 309 and 310, so the next duration starts at 311.
    int64Run("MotorManagement@0/Features@0/Monitors@0/ForAmbientHumidity@0", "MonitorAmbientHumidityDuration", true,
        309);
    int64Run("MotorManagement@0/Features@0/Monitors@0/ForAmbientTemp@0", "MonitorAmbientTempDuration", true, 311);
    int64Run("MotorManagement@0/Features@0/Monitors@0/ForWetBulbTemp@0", "MonitorWetBulbTempDuration", true, 313);
    int64Run("MotorManagement@0/Features@0/Slcmm@0", "SlcmmDeviationMonitorDelay", false, 316);
    int64Run("HydroPad@0/Features@0/Diagnosis@0/PadServiceMonitor@0/PadServiceMonitorUptime@0",
        "PadServiceMonitorUptimeInterval", false, 324);
    int64Run("HydroPad@0/Features@0/Diagnosis@0/PadServiceMonitor@0/PadServiceMonitorWetting@0",
        "PadServiceMonitorWettingInterval", false, 325);
    int64Run("HydroPad@0/Features@0/Diagnosis@0/PadWaterFlowDeviation@0", "PadWaterFlowDeviationWarnDelay", false, 326);
    int64Run("HydroPad@0/Features@0/PadSurge@0", "PadSurgeDuration", false, 328);
    int64Run("HydroPad@0/Features@0/PadSurge@0", "PadSurgeInterval", false, 329);
    int64Run("HydroPad@0/Regulation@0", "PadDrainInterval", false, 330);
    int64Run("HydroPad@0/Regulation@0/PadWaterFlowSp@0", "PadWaterFlowSpModeFactorDelay", false, 333);
    int64Run("Env@0/Sensors@0", "ConductivitySensorCount", false, 342);
    int64Run("AutomaticPurge@0/Features@0/Diagnosis@0/ConductivityWarning@0", "ConductivityWarnDelay", true, 343);
    int64Run("AutomaticPurge@0/Regulation@0", "PurgeStartTimeInterval", true, 346);
    int64Run("AutomaticPurge@0/Regulation@0", "PurgeDelayTimeInterval", true, 348);
    // Runs over the coils give their count and step behind the address: five single registers
    // here, 3473 to 3477, followed directly by the next run.
    int64Run("MotorManagement@0/Features@0/CirculationPumpMonitor@0/ForCoil@k", "TwinPumpCyclingInterval", false, 3473,
        5, 1);
    int64Run("MotorManagement@0/Features@0/CirculationPumpMonitor@0/ForCoil@k", "TwinPumpCyclingMaxWarnDelay", false,
        3478, 5, 1);
    int64Run("MotorManagement@0/Features@0/CirculationPumpMonitor@0/ForCoil@k", "TwinPumpCyclingMaxDuration", false,
        3483, 5, 1);
    int64Run("MotorManagement@0/Features@0/CirculationPumpMonitor@0/ForCoil@k", "TwinPumpCyclingMinRunTime", false,
        3488, 5, 1);
    int64Run("Env@0/Actuators@0/Vfd@k", "VfdFawCode", false, 3508, 24, 1);
    int64Run("FlowControl@0/Features@0/EmcyOperation@0/ForFreeCoolingValve@k", "FreeCoolingValveEmcyAlarmDelay", false,
        3550, 5, 1);
    // Two registers with a step of 2: coil 3 has 3595 and 3596. With a step of 1, coil 1 would
    // begin in the low word of coil 0.
    int64Run("MotorManagement@0/Features@0/Monitors@0/ForCoil@k/ForHrcAdvancedControlTemp@0",
        "MonitorHrcAdvancedControlTempDuration", true, 3589, 5, 2);
    int64Run("MotorManagement@0/Features@0/Monitors@0/ForCoil@k/ForSpreadInletTempHrcAdvancedControlTemp@0",
        "MonitorSpreadInletTempHrcAdvancedControlTempDuration", true, 3599, 5, 2);
    int64Run("FlowControl@0/Features@0/EmcyOperation@0/ForBypassValve@k", "BypassValveEmcyAlarmDelay", false, 3638, 5,
        1);
    int64Run("FlowControl@0/Features@0/EmcyOperation@0/ForHrcValve@k", "HrcValveEmcyAlarmDelay", false, 3643, 5, 1);
    int64Run("FlowControl@0/Features@0/HrcSystem@0/ForCoil@k", "HrcSystemAlarmStartTime", false, 3648, 5, 1);
    int64Run("FlowControl@0/Features@0/HrcSystem@0/ForCoil@k", "HrcSystemAlarmStopTime", false, 3653, 5, 1);
    int64Run("FlowControl@0/Features@0/HrcSystem@0/ForCoil@k", "HrcSystemStartupTime", false, 3658, 5, 1);
    int64Run("FlowControl@0/Regulation@0/ForHrcValve@k", "HrcValveControlDelay", false, 3668, 5, 1);
    // From here to the run at 3763 the monitor durations follow one another, ten registers each
    // for five coils.
    int64Run("MotorManagement@0/Features@0/Monitors@0/ForCoil@k/ForBrinePress@0", "MonitorBrinePressDuration", true,
        3693, 5, 2);
    int64Run("MotorManagement@0/Features@0/Monitors@0/ForCoil@k/ForInletTemp@0", "MonitorInletTempDuration", true, 3703,
        5, 2);
    int64Run("MotorManagement@0/Features@0/Monitors@0/ForCoil@k/ForOutletTemp@0", "MonitorOutletTempDuration", true,
        3713, 5, 2);
    int64Run("MotorManagement@0/Features@0/Monitors@0/ForCoil@k/ForRefrigPress@0", "MonitorRefrigPressDuration", true,
        3723, 5, 2);
    int64Run("MotorManagement@0/Features@0/Monitors@0/ForCoil@k/ForRefrigTemp@0", "MonitorRefrigTempDuration", true,
        3733, 5, 2);
    int64Run("MotorManagement@0/Features@0/Monitors@0/ForCoil@k/ForSpreadInletTempOutletTemp@0",
        "MonitorSpreadInletTempOutletTempDuration", true, 3743, 5, 2);
    int64Run("MotorManagement@0/Features@0/Monitors@0/ForCoil@k/ForSpreadOutletTempAmbientTemp@0",
        "MonitorSpreadOutletTempAmbientTempDuration", true, 3753, 5, 2);
    int64Run("MotorManagement@0/Features@0/Monitors@0/ForCoil@k/ForSpreadRefrigTempAmbientTemp@0",
        "MonitorSpreadRefrigTempAmbientTempDuration", true, 3763, 5, 2);
    int64Run("MotorManagement@0/Regulation@0/ForCoil@k", "SetpointCount", false, 3826, 5, 1);
    int64Run("MotorManagement@0/Features@0/Lcmm@0/ForFanGroup@k", "LcmmFanStepFactor", false, 3868, 2, 1);
    int64Run("MotorManagement@0/Features@0/MaintenanceRun@0/ForFanGroup@k", "MaintenanceRunDuration", false, 3870, 2,
        1);
    int64Run("MotorManagement@0/Features@0/MaintenanceRun@0/ForFanGroup@k", "MaintenanceRunInterval", false, 3872, 2,
        1);
    int64Run("System@0/Network@0/Eth@k/Ip4@0", "Ip4PrefixLength", false, 3948, 2, 1);
    int64Run("System@0/Network@0/Eth@k/Ip6@0", "Ip6PrefixLength", false, 3994, 2, 1);
    // Holding register 33024. The input register of the same number shows another data point,
    // EnergyConsumption, from another table.
    int64Run("System@0/DeviceData@0", "DeviceDataRequestedEntryIndex", false, 33024);
}

void TestNextRegisterTables::int64HoldingRuns()
{
    NextStorage::TableSet tables;
    tables.holdingRegistersInt64Type = NextStorage::HoldingRegistersInt64Type;
    // The data point has to accept the value set through the tree and the one written through the
    // map. This is why int64Values asks a parameter for its limits instead of using the address as
    // it is.
    checkInt64Run(tables, QModbusDataUnit::HoldingRegisters);
}

// The integer input registers; over two indices the first (fan, coil, fan group) is innermost.
void TestNextRegisterTables::int64InputRuns_data()
{
    addInt64RunColumns();
    int64Run("Communication/Modbus/StandardMode", "ModbusVersion", false, 0);
    int64Run("HeatExchanger/Fans", "FanGroupCount", false, 304);
    int64Run("HydroPad/Features/Diagnosis/PadServiceMonitor/PadServiceMonitorUptime",
        "PadServiceMonitorUptimeIntervalElapsed", true, 306);
    int64Run("HydroPad/Features/Diagnosis/PadServiceMonitor/PadServiceMonitorWetting",
        "PadServiceMonitorWettingIntervalElapsed", true, 308);
    int64Run("HydroPad/Features/Diagnosis/PadServiceMonitor/PadServiceMonitorUptime",
        "PadServiceMonitorUptimeIntervalElapsedAbs", true, 310);
    int64Run("HydroPad/Features/Diagnosis/PadServiceMonitor/PadServiceMonitorWetting",
        "PadServiceMonitorWettingIntervalElapsedAbs", true, 312);
    // One value for each coil, 3353 to 3362. The next run has the same class one level deeper,
    // under the single pumps, so only the path separates the two.
    int64Run("MotorManagement/Features/CirculationPumpMonitor/ForCoil[i]", "CirculationPumpOperatingTime", true, 3353,
        5, 2);
    // Operating times and start counts of the pumps alternate in blocks of ten registers. Pump 0
    // has its times at 3363 to 3372 and its counts at 3373 to 3382, and the second step of 20 puts
    // pump 1 at 3383 and 3393. Coil 2 of pump 1 shows its time at 3363 + 2 * 2 + 20 = 3387.
    int64Run("MotorManagement/Features/CirculationPumpMonitor/ForCoil[i]/ForCirculationPump[j]",
        "CirculationPumpOperatingTime", true, 3363, 5, 2, 2, 20);
    int64Run("MotorManagement/Features/CirculationPumpMonitor/ForCoil[i]/ForCirculationPump[j]",
        "CirculationPumpStartCount", true, 3373, 5, 2, 2, 20);
    int64Run("Env/Actuators/EcFan[i]", "EcFanVendorId", false, 3403, 24, 1);
    int64Run("Env/Actuators/Vfd[i]", "VfdErrorCode", false, 3435, 24, 1);
    int64Run("Env/Actuators/Vfd[i]", "VfdWarningCode", false, 3467, 24, 1);
    // The step is larger than the width: the pairs start at 3499, 3507 and 3515, with six
    // registers between one pair and the next.
    int64Run("Env/Devices/Txio8/Zpe/Uio/UioType1[i]", "DigitalInputImpulseCounter", true, 3499, 3, 8);
    int64Run("Env/Devices/Ioc/DigitalInput[i]", "DigitalInputImpulseCounter", true, 3523, 5, 2);
    int64Run("Env/Actuators/EcFan[i]", "EcFanProtocolVersion", false, 3533, 24, 1);
    int64Run("Env/Actuators/EcFan[i]", "EcFanMotorType", false, 3905, 24, 1);
    int64Run("Env/Actuators/EcFan[i]", "EcFanVersion", false, 3937, 24, 1);
    int64Run("Env/Actuators/EcFan[i]", "EcFanOperatingTime", false, 3969, 24, 1);
    int64Run("System/Network/Eth[i]/Ip4", "CurIp4PrefixLength", false, 4036, 2, 1);
    int64Run("System/Network/Eth[i]/Ip6", "CurIp6PrefixLength", false, 4078, 2, 1);
    int64Run("MotorManagement/Features/PredictiveMaintenance", "EnergyConsumption", true, 33024);
    int64Run("MotorManagement/Features/PredictiveMaintenance", "MotorReglOperationActiveTime", true, 33026);
    int64Run("MotorManagement/Features/PredictiveMaintenance", "EcFanModulationLevelDistributionCount", false, 33028);
    int64Run("System/SystemResetEvent", "SystemResetEventRandomNumber", false, 33036);
    int64Run("System/DeviceData", "DeviceDataApiVersion", false, 33287);
    int64Run("System/DeviceData", "DeviceDataEntryCount", false, 33288);
    int64Run("System/DeviceData", "DeviceDataSelectedEntryIndex", false, 33289);
    int64Run("System/DeviceData", "DeviceDataSelectedEntryKeyLength", false, 33290);
    int64Run("System/DeviceData", "DeviceDataSelectedEntryValueLength", false, 33291);
    // One register, in contrast to EnergyConsumption at 33024, which takes two.
    int64Run("MotorManagement/Features/PredictiveMaintenance", "EnergyConsumptionWattHour", false, 33292);
    int64Run("MotorManagement/Features/CirculationPumpMonitor/ForCoil[i]", "CirculationPumpEnergy", true, 40116, 5, 2);
    int64Run("MotorManagement/Features/CirculationPumpMonitor/ForCoil[i]", "GrundfosMagna3ControlMode", false, 40366, 5,
        1);
    int64Run("MotorManagement/Features/CirculationPumpMonitor/ForCoil[i]", "GrundfosMagna3OperationMode", false, 40371,
        5, 1);
    int64Run("MotorManagement/Features/CirculationPumpMonitor/ForCoil[i]", "GrundfosMagna3TwinPumpMode", false, 40376,
        5, 1);
    int64Run("MotorManagement/Features/CirculationPumpMonitor/ForCoil[i]", "GrundfosMagna3AlarmCode", false, 40396, 5,
        1);
    int64Run("MotorManagement/Features/CirculationPumpMonitor/ForCoil[i]", "GrundfosMagna3WarningCode", false, 40401, 5,
        1);
    // The class of the run at 40396 again, now for each pump: 40406 to 40410 for pump 0 and 40411
    // to 40415 for pump 1.
    int64Run("MotorManagement/Features/CirculationPumpMonitor/ForCoil[i]/ForCirculationPump[j]",
        "GrundfosMagna3AlarmCode", false, 40406, 5, 1, 2, 5);
    int64Run("MotorManagement/Features/PredictiveMaintenance/ForFan[i]", "EcFanAlarms", false, 40416, 24, 1);
    int64Run("MotorManagement/Features/PredictiveMaintenance/ForFan[i]", "EcFanWarnings", false, 40448, 24, 1);
    // 24 pairs take 48 registers, 40480 to 40527, while the next run starts 64 higher at 40544.
    // The single-register runs of the fans around it are 32 apart.
    int64Run("MotorManagement/Features/PredictiveMaintenance/ForFan[i]", "EcFanRemainingLifetime", true, 40480, 24, 2);
    int64Run("MotorManagement/Features/PredictiveMaintenance/ForFan[i]", "EcFanRemainingLifetimeHour", true, 40544, 24,
        2);
    int64Run("MotorManagement/Features/PredictiveMaintenance/ForFan[i]", "EcFanVibrationSensorTimeStamp", false, 40608,
        24, 1);
    int64Run("MotorManagement/Features/PredictiveMaintenance/ForFan[i]", "EcFanVibrationStatus", false, 40640, 24, 1);
    // 192 instances, 24 fans for each of 8 levels, with the levels 32 apart. Fan 3 of level 2 is k
    // = 2 * 24 + 3 = 51 and lies at 40672 + 3 + 64 = 40739. The second step has to be given,
    // because the derived one would be 24.
    int64Run("MotorManagement/Features/PredictiveMaintenance/ForFan[i]/ModulationLevelDistribution8[j]",
        "EcFanModulationLevelDistribution", false, 40672, 24, 1, 8, 32);
    // Two groups with two registers each make up a level, so levels are 4 apart. Group 1 of level
    // 3 is k = 7 and lies at 40928 + 2 + 12 = 40942.
    int64Run("MotorManagement/Features/PredictiveMaintenance/ForFanGroup[i]/ModulationLevelDistribution8[j]",
        "EcFanGroupModulationLevelDistribution", true, 40928, 2, 2, 8, 4);
}

void TestNextRegisterTables::int64InputRuns()
{
    NextStorage::TableSet tables;
    tables.inputRegistersInt64Type = NextStorage::InputRegistersInt64Type;
    checkInt64Run(tables, QModbusDataUnit::InputRegisters);
}

// The floating-point input registers: each run at its first 32-bit and 16-bit addresses plus
// the steps per instance, with the scales of both unit systems and its flags.
void TestNextRegisterTables::float64InputRuns_data()
{
    // runPoint fetches path, paramClass and fastest by name, so they are called as in
    // addRunColumns. The order is different, though, and belongs to the lambda below, so addRun
    // cannot fill these rows.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("paramClass");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("fastest");
    // A row needs two addresses, because the 16-bit and the 32-bit format do not lay out the table
    // in the same way.
    QTest::addColumn<Address>("address32");
    QTest::addColumn<Address>("address16");
    // The scales and flags apply to the 16-bit format alone; the 32-bit format shows the
    // floating-point number itself.
    QTest::addColumn<double>("scaleSi");
    QTest::addColumn<double>("scaleIp");
    QTest::addColumn<int>("flags");
    const auto run = [](const char *path, const char *paramClass, int count, Address address32, Address address16,
                         double scaleSi, double scaleIp, int flags) {
        // count is streamed twice, once for count and once for fastest: a run here has one index,
        // so the first index covers all of it. The row is named after its 32-bit address, the one
        // its test values are derived from.
        QTest::addRow("%d %s", address32.first, paramClass)
            << QString::fromLatin1(path) << QString::fromLatin1(paramClass) << count << count << address32 << address16
            << scaleSi << scaleIp << flags;
    };
    // The braces fill first and step of an Address. A value takes two registers in the 32-bit
    // format and normally one in the 16-bit format, hence the steps 2 and 1.
    run("HeatExchanger@0/AmbientHumidity@0", "HumidityValue", 1, { 4096, 2 }, { 4096, 1 }, 100, 100, 0);
    // In this first block the addresses of the formats drift apart and meet again: this value is
    // at 4098 in one and at 4097 in the other, while the water meter's counter below is at 4110 in
    // both.
    run("HeatExchanger@0/AmbientTemp@0", "TempValue", 1, { 4098, 2 }, { 4097, 1 }, 100, 100, 0);
    run("HeatExchanger@0/Fans@0", "FanAirVolume", 1, { 4100, 2 }, { 4098, 1 }, 100, 100, 0);
    // With a scale below 1 the register counts in tens. Address 4102 gives 100 + 2051 % 400 = 151
    // steps, a value of 1510, and scaling that leads back to 151.
    run("HeatExchanger@0/Fans@0", "FanPower", 1, { 4102, 2 }, { 4099, 1 }, 0.1, 0.1, Unsigned);
    run("HeatExchanger@0/WetBulbTemp@0", "TempValue", 1, { 4104, 2 }, { 4100, 1 }, 100, 100, 0);
    run("MotorManagement@0/Regulation@0", "FanCvMax", 1, { 4106, 2 }, { 4101, 1 }, 100, 100, 0);
    run("MotorManagement@0/Regulation@0", "FanCvMin", 1, { 4108, 2 }, { 4102, 1 }, 100, 100, 0);
    // Takes two registers in the 16-bit format as well. Address 4110 gives 100 + 2055 % 400 = 155
    // steps, so a value of 0.155, which shows as 0 and 155 as long as no unit conversion applies.
    run("HeatExchanger@0/PadWaterMeter@0", "PadWaterMeterConsumptionAbs", 1, { 4110, 2 }, { 4110, 1 }, 1000, 1000,
        TwoRegisters);
    // The scale depends on the unit system: the register counts whole units in SI and hundredths
    // in IP. Using the SI scale for both would go unnoticed until the IP passes of the test.
    run("HeatExchanger@0/PadWaterMeter@0", "PadCurWaterFlowPv", 1, { 4112, 2 }, { 4112, 1 }, 1, 100, Unsigned);
    run("HydroPad@0/Regulation@0", "PadFanCv", 1, { 4114, 2 }, { 4113, 1 }, 100, 100, 0);
    run("HydroPad@0/Regulation@0/PadWaterFlowSp@0", "PadWaterFlowSpBase", 1, { 4116, 2 }, { 4114, 1 }, 1, 100,
        Unsigned);
    run("HydroPad@0/Regulation@0/PadWaterFlowSp@0", "PadCurWaterFlowSp", 1, { 4118, 2 }, { 4115, 1 }, 1, 100, Unsigned);
    run("HydroPad@0/Regulation@0/PadWettingValve@0", "PadWettingValveCv", 1, { 4120, 2 }, { 4116, 1 }, 100, 100, 0);
    run("HeatExchanger@0/BasinConductivity@0", "ConductivityValue", 1, { 4122, 2 }, { 4122, 1 }, 1, 1, 0);
    run("HeatExchanger@0/BasinInletWaterMeter@0", "BasinInletWaterMeterConsumptionAbs", 1, { 4124, 2 }, { 4123, 1 },
        1000, 1000, TwoRegisters);
    run("HeatExchanger@0/BasinInletWaterMeter@0", "BasinInletCurWaterFlowPv", 1, { 4126, 2 }, { 4125, 1 }, 1, 100, 0);
    run("HeatExchanger@0/BasinOutletWaterMeter@0", "BasinOutletWaterMeterConsumptionAbs", 1, { 4128, 2 }, { 4126, 1 },
        1000, 1000, TwoRegisters);
    run("HeatExchanger@0/BasinOutletWaterMeter@0", "BasinOutletCurWaterFlowPv", 1, { 4130, 2 }, { 4128, 1 }, 1, 100, 0);
    // From here on a run starts at the same address in both formats, and mostly just the step
    // differs. Section 1 is at 6876 in the 32-bit format and at 6875 in the 16-bit format.
    run("HydroPad@0/Features@0/PadSplitWetting@0/PadSplitWettingSection@k/PadWaterFlowSp@0", "PadCurWaterFlowSp", 2,
        { 6874, 2 }, { 6874, 1 }, 1, 100, Unsigned);
    run("HydroPad@0/Features@0/PadSplitWetting@0/PadSplitWettingSection@k/PadWaterMeter@0", "PadCurWaterFlowPv", 2,
        { 6878, 2 }, { 6878, 1 }, 1, 100, Unsigned);
    run("HydroPad@0/Features@0/PadSplitWetting@0/PadSplitWettingSection@1/PadWettingValve@0", "PadWettingValveCv", 1,
        { 6882, 2 }, { 6882, 1 }, 100, 100, 0);
    run("MotorManagement@0/Features@0/NoiseBalancer@0/ForFan@k", "CurNoiseBalancerFanCvOffset", 24, { 6884, 2 },
        { 6884, 1 }, 100, 100, 0);
    run("MotorManagement@0/Features@0/NoiseBalancer@0/ForFanGroup@k", "NoiseBalancerFanCvOffsetAvg", 2, { 6948, 2 },
        { 6948, 1 }, 100, 100, 0);
    run("FlowControl@0/Regulation@0/HrcOperation@0/ForCoil@k", "CurHrcTempSp", 5, { 6952, 2 }, { 6952, 1 }, 100, 100,
        0);
    run("Env@0/Actuators@0/Vfd@k", "CurVfdMotorFreqMax", 24, { 6962, 2 }, { 6962, 1 }, 10, 10, 0);
    run("Env@0/Actuators@0/Vfd@k", "CurVfdMotorFreq", 24, { 7026, 2 }, { 7026, 1 }, 10, 10, 0);
    run("FlowControl@0/Regulation@0/FreeCooling@0/ForCoil@k/FreeCoolingValve@0", "FreeCoolingValveCv", 5, { 7090, 2 },
        { 7090, 1 }, 100, 100, 0);
    run("FlowControl@0/Regulation@0/FreeCooling@0/ForCoil@k/MasterFreeCoolingValveCv@0", "MasterFreeCoolingValveCv", 5,
        { 7100, 2 }, { 7100, 1 }, 100, 100, 0);
    run("FlowControl@0/Regulation@0/FreeCooling@0/ForCoil@k/MasterFreeCoolingValveCv@0/FreeCoolingValveCvSignal@0",
        "AnalogMasterFreeCoolingValveCv", 5, { 7110, 2 }, { 7110, 1 }, 100, 100, 0);
    run("Env@0/Actuators@0/EcFan@k", "CurEcFanSpeedMaxLimit", 24, { 7120, 2 }, { 7120, 1 }, 1, 1, 0);
    run("MotorManagement@0/Regulation@0/ForFanGroup@k", "OutputFanGroupCv", 2, { 7184, 2 }, { 7184, 1 }, 100, 100, 0);
    run("Env@0/Devices@0/Txio8@0/Zpe@0/Uio@0/UioType1@0", "AnalogInputResistance", 1, { 7188, 2 }, { 7188, 1 }, 10, 10,
        0);
    run("Env@0/Devices@0/Txio8@0/Zpe@0/Uio@0/UioType1@0", "AnalogInputVoltage", 1, { 7196, 2 }, { 7196, 1 }, 100, 100,
        0);
    run("Env@0/Devices@0/Txio8@0/Zpe@0/Uio@0/UioType1@0", "DigitalInputImpulseFreq", 1, { 7204, 2 }, { 7204, 1 }, 10,
        10, 0);
    // Step 8 in both formats. The current of input 0 is the last of its four values, at 7212, and
    // that of input 1 is the first of its own four, at 7220, so the two form one run. Other
    // quantities have uneven distances, such as the resistance at 7188, 7228 and 7260, and are
    // listed singly.
    run("Env@0/Devices@0/Txio8@0/Zpe@0/Uio@0/UioType1@k", "AnalogInputCurrent", 2, { 7212, 8 }, { 7212, 8 }, 1000, 1000,
        0);
    run("Env@0/Devices@0/Txio8@0/Zpe@0/Uio@0/UioType1@1", "AnalogInputResistance", 1, { 7228, 2 }, { 7228, 1 }, 10, 10,
        0);
    run("Env@0/Devices@0/Txio8@0/Zpe@0/Uio@0/UioType1@1", "AnalogInputVoltage", 1, { 7236, 2 }, { 7236, 1 }, 100, 100,
        0);
    run("Env@0/Devices@0/Txio8@0/Zpe@0/Uio@0/UioType1@1", "DigitalInputImpulseFreq", 1, { 7244, 2 }, { 7244, 1 }, 10,
        10, 0);
    run("Env@0/Devices@0/Txio8@0/Zpe@0/Uio@0/UioType1@2", "AnalogInputCurrent", 1, { 7252, 2 }, { 7252, 1 }, 1000, 1000,
        0);
    run("Env@0/Devices@0/Txio8@0/Zpe@0/Uio@0/UioType1@2", "AnalogInputResistance", 1, { 7260, 2 }, { 7260, 1 }, 10, 10,
        0);
    run("Env@0/Devices@0/Txio8@0/Zpe@0/Uio@0/UioType1@2", "AnalogInputVoltage", 1, { 7268, 2 }, { 7268, 1 }, 100, 100,
        0);
    run("Env@0/Devices@0/Txio8@0/Zpe@0/Uio@0/UioType1@2", "DigitalInputImpulseFreq", 1, { 7276, 2 }, { 7276, 1 }, 10,
        10, 0);
    run("Env@0/Devices@0/Ioc@0/DigitalInput@k", "DigitalInputImpulseFreq", 5, { 7284, 2 }, { 7284, 1 }, 10, 10, 0);
    run("MotorManagement@0/Features@0/AnalogFanDrive@0/ForFanGroup@k", "FanDriveCv", 2, { 7294, 2 }, { 7294, 1 }, 100,
        100, 0);
    run("HeatExchanger@0/Coils@0/Coil@k/HrcAdvancedControlTemp@0", "TempValue", 5, { 7298, 2 }, { 7298, 1 }, 100, 100,
        0);
    run("HeatExchanger@0/Coils@0/Coil@k/SpreadInletTempHrcAdvancedControlTemp@0", "RelTempValue", 5, { 7308, 2 },
        { 7308, 1 }, 100, 100, 0);
    // Voltage and current of the two outputs alternate at a distance of 8, from 7318 to 7342, in
    // both formats.
    run("Env@0/Devices@0/Txio8@0/Zpe@0/Uio@0/UioType2@0", "AnalogOutputVoltage", 1, { 7318, 2 }, { 7318, 1 }, 100, 100,
        0);
    run("Env@0/Devices@0/Txio8@0/Zpe@0/Uio@0/UioType2@0", "AnalogOutputCurrent", 1, { 7326, 2 }, { 7326, 1 }, 1000,
        1000, 0);
    run("Env@0/Devices@0/Txio8@0/Zpe@0/Uio@0/UioType2@1", "AnalogOutputVoltage", 1, { 7334, 2 }, { 7334, 1 }, 100, 100,
        0);
    run("Env@0/Devices@0/Txio8@0/Zpe@0/Uio@0/UioType2@1", "AnalogOutputCurrent", 1, { 7342, 2 }, { 7342, 1 }, 1000,
        1000, 0);
    run("FlowControl@0/Regulation@0/ForBypassValve@k/BypassValvePos@0", "BypassValvePos", 5, { 7350, 2 }, { 7350, 1 },
        100, 100, 0);
    run("FlowControl@0/Regulation@0/ForHrcValve@k/HrcValvePos@0", "HrcValvePos", 5, { 7360, 2 }, { 7360, 1 }, 100, 100,
        0);
    run("HeatExchanger@0/Coils@0/Coil@k/SpreadInletTempOutletTemp@0", "RelTempValue", 5, { 7370, 2 }, { 7370, 1 }, 100,
        100, 0);
    run("HeatExchanger@0/Coils@0/Coil@k/SpreadOutletTempAmbientTemp@0", "RelTempValue", 5, { 7380, 2 }, { 7380, 1 },
        100, 100, 0);
    run("HeatExchanger@0/Coils@0/Coil@k/SpreadRefrigTempAmbientTemp@0", "RelTempValue", 5, { 7390, 2 }, { 7390, 1 },
        100, 100, 0);
    run("MotorManagement@0/Regulation@0/ForFan@k/FanCv@0", "FanCv", 24, { 7400, 2 }, { 7400, 1 }, 100, 100, 0);
    run("MotorManagement@0/Regulation@0/ForFanGroup@k/FanCv@0", "FanCv", 2, { 7464, 2 }, { 7464, 1 }, 100, 100, 0);
    // Pressures have 100 steps to a unit in SI and 10 in IP, here as well as for the brine,
    // refrigerant and circulation pump pressures below. Temperatures keep 100 in both systems.
    run("MotorManagement@0/Regulation@0/ForCoil@k", "CurPressPv", 5, { 7468, 2 }, { 7468, 1 }, 100, 10, 0);
    run("MotorManagement@0/Regulation@0/ForCoil@k", "CurPressSp", 5, { 7478, 2 }, { 7478, 1 }, 100, 10, 0);
    run("MotorManagement@0/Regulation@0/ForCoil@k", "CurTempPv", 5, { 7488, 2 }, { 7488, 1 }, 100, 100, 0);
    run("MotorManagement@0/Regulation@0/ForCoil@k", "CurTempSp", 5, { 7498, 2 }, { 7498, 1 }, 100, 100, 0);
    run("MotorManagement@0/Regulation@0/ForCoil@k/FanCv@0", "FanCv", 5, { 7508, 2 }, { 7508, 1 }, 100, 100, 0);
    run("MotorManagement@0/Regulation@0/ForCoil@k/MasterFanCv@0", "FanCv", 5, { 7518, 2 }, { 7518, 1 }, 100, 100, 0);
    // The runs of the fans start 64 apart up to the one at 8040, because 24 values need 48
    // registers in the 32-bit format. In the 16-bit format the same run uses only the first 24 of
    // them.
    run("Env@0/Actuators@0/EcFan@k", "EcFanSpeedCurMin", 24, { 7528, 2 }, { 7528, 1 }, 1, 1, 0);
    run("Env@0/Actuators@0/EcFan@k", "EcFanSpeedCurMax", 24, { 7592, 2 }, { 7592, 1 }, 1, 1, 0);
    run("Env@0/Actuators@0/EcFan@k", "EcFanSpeedRpm", 24, { 7656, 2 }, { 7656, 1 }, 1, 1, 0);
    run("Env@0/Actuators@0/EcFan@k", "EcFanSpeedPercent", 24, { 7720, 2 }, { 7720, 1 }, 100, 100, 0);
    run("Env@0/Actuators@0/EcFan@k", "EcFanPower", 24, { 7784, 2 }, { 7784, 1 }, 1, 1, 0);
    run("Env@0/Actuators@0/EcFan@k", "EcFanMotorTemp", 24, { 7848, 2 }, { 7848, 1 }, 100, 100, 0);
    run("Env@0/Actuators@0/EcFan@k", "EcFanModuleTemp", 24, { 7912, 2 }, { 7912, 1 }, 100, 100, 0);
    run("Env@0/Actuators@0/EcFan@k", "EcFanElectronicTemp", 24, { 7976, 2 }, { 7976, 1 }, 100, 100, 0);
    run("Env@0/Actuators@0/EcFan@k", "FanAirVolume", 24, { 8040, 2 }, { 8040, 1 }, 100, 100, 0);
    run("Env@0/Devices@0/Ioc@0/AnalogInput@k", "AnalogInputCurrent", 5, { 8104, 2 }, { 8104, 1 }, 1000, 1000, 0);
    run("Env@0/Devices@0/Ioc@0/AnalogInput@k", "AnalogInputResistance", 5, { 8114, 2 }, { 8114, 1 }, 10, 10, 0);
    run("Env@0/Devices@0/Ioc@0/AnalogInput@k", "AnalogInputVoltage", 5, { 8124, 2 }, { 8124, 1 }, 100, 100, 0);
    run("Env@0/Devices@0/Ioc@0/AnalogOutput@k", "AnalogOutputVoltage", 2, { 8134, 2 }, { 8134, 1 }, 100, 100, 0);
    run("HeatExchanger@0/Coils@0/Coil@k/BrinePress@0", "PressValue", 5, { 8138, 2 }, { 8138, 1 }, 100, 10, 0);
    run("HeatExchanger@0/Coils@0/Coil@k/InletTemp@0", "TempValue", 5, { 8148, 2 }, { 8148, 1 }, 100, 100, 0);
    run("HeatExchanger@0/Coils@0/Coil@k/OutletTemp@0", "TempValue", 5, { 8158, 2 }, { 8158, 1 }, 100, 100, 0);
    run("HeatExchanger@0/Coils@0/Coil@k/RefrigPress@0", "PressValue", 5, { 8168, 2 }, { 8168, 1 }, 100, 10, 0);
    run("HeatExchanger@0/Coils@0/Coil@k/RefrigTemp@0", "TempValue", 5, { 8178, 2 }, { 8178, 1 }, 100, 100, 0);
    run("HeatExchanger@0/Fans@0/FanGroups@0/FanGroup@k", "FanAirVolume", 2, { 8188, 2 }, { 8188, 1 }, 100, 100, 0);
    // A second address range begins here, with the values of the circulation pumps and, from
    // 48384, those of the single fans.
    run("MotorManagement@0/Features@0/CirculationPumpMonitor@0/ForCoil@k", "CirculationPumpPressure", 5, { 48234, 2 },
        { 48234, 1 }, 100, 10, 0);
    run("MotorManagement@0/Features@0/CirculationPumpMonitor@0/ForCoil@k", "CirculationPumpPressureSp", 5, { 48244, 2 },
        { 48244, 1 }, 100, 10, 0);
    // Unsigned at scale 10, so the register can show up to 6553.5 before it saturates. A signed
    // one would stop at 3276.7.
    run("MotorManagement@0/Features@0/CirculationPumpMonitor@0/ForCoil@k", "CirculationPumpVolumeFlow", 5, { 48254, 2 },
        { 48254, 1 }, 10, 10, Unsigned);
    run("MotorManagement@0/Features@0/CirculationPumpMonitor@0/ForCoil@k", "CirculationPumpMediumTemp", 5, { 48264, 2 },
        { 48264, 1 }, 100, 100, 0);
    run("MotorManagement@0/Features@0/CirculationPumpMonitor@0/ForCoil@k", "CirculationPumpMotorSpeedRpm", 5,
        { 48274, 2 }, { 48274, 1 }, 1, 1, 0);
    run("MotorManagement@0/Features@0/CirculationPumpMonitor@0/ForCoil@k", "CirculationPumpMotorSpeedPercent", 5,
        { 48284, 2 }, { 48284, 1 }, 100, 100, 0);
    run("MotorManagement@0/Features@0/CirculationPumpMonitor@0/ForCoil@k", "CirculationPumpPower", 5, { 48294, 2 },
        { 48294, 1 }, 1, 1, 0);
    // The lambda takes no second index, so the pump is fixed in the path: pump 0 has the four runs
    // from 48304 and pump 1 the four from 48344.
    run("MotorManagement@0/Features@0/CirculationPumpMonitor@0/ForCoil@k/ForCirculationPump@0",
        "CirculationPumpLineCurrent", 5, { 48304, 2 }, { 48304, 1 }, 100, 100, 0);
    run("MotorManagement@0/Features@0/CirculationPumpMonitor@0/ForCoil@k/ForCirculationPump@0",
        "CirculationPumpMotorTemp", 5, { 48314, 2 }, { 48314, 1 }, 100, 100, 0);
    run("MotorManagement@0/Features@0/CirculationPumpMonitor@0/ForCoil@k/ForCirculationPump@0",
        "CirculationPumpMotorSpeedRpm", 5, { 48324, 2 }, { 48324, 1 }, 1, 1, 0);
    run("MotorManagement@0/Features@0/CirculationPumpMonitor@0/ForCoil@k/ForCirculationPump@0",
        "CirculationPumpMotorSpeedPercent", 5, { 48334, 2 }, { 48334, 1 }, 100, 100, 0);
    run("MotorManagement@0/Features@0/CirculationPumpMonitor@0/ForCoil@k/ForCirculationPump@1",
        "CirculationPumpLineCurrent", 5, { 48344, 2 }, { 48344, 1 }, 100, 100, 0);
    run("MotorManagement@0/Features@0/CirculationPumpMonitor@0/ForCoil@k/ForCirculationPump@1",
        "CirculationPumpMotorTemp", 5, { 48354, 2 }, { 48354, 1 }, 100, 100, 0);
    run("MotorManagement@0/Features@0/CirculationPumpMonitor@0/ForCoil@k/ForCirculationPump@1",
        "CirculationPumpMotorSpeedRpm", 5, { 48364, 2 }, { 48364, 1 }, 1, 1, 0);
    run("MotorManagement@0/Features@0/CirculationPumpMonitor@0/ForCoil@k/ForCirculationPump@1",
        "CirculationPumpMotorSpeedPercent", 5, { 48374, 2 }, { 48374, 1 }, 100, 100, 0);
    run("MotorManagement@0/Features@0/PredictiveMaintenance@0/ForFan@k", "EcFanRemainingLifetimePercent", 24,
        { 48384, 2 }, { 48384, 1 }, 100, 100, 0);
    run("MotorManagement@0/Features@0/PredictiveMaintenance@0/ForFan@k", "EcFanVibrationSensorSpeed", 24, { 48448, 2 },
        { 48448, 1 }, 1, 1, 0);
    // For the vibration velocities the scales lie on both sides of 1: a unit is ten steps in SI,
    // and a step is ten units in IP.
    run("MotorManagement@0/Features@0/PredictiveMaintenance@0/ForFan@k", "EcFanVibrationSensorHarmonicVelocityX", 24,
        { 48512, 2 }, { 48512, 1 }, 10, 0.1, 0);
    run("MotorManagement@0/Features@0/PredictiveMaintenance@0/ForFan@k", "EcFanVibrationSensorHarmonicVelocityY", 24,
        { 48576, 2 }, { 48576, 1 }, 10, 0.1, 0);
    run("MotorManagement@0/Features@0/PredictiveMaintenance@0/ForFan@k", "EcFanVibrationSensorHarmonicVelocityZ", 24,
        { 48640, 2 }, { 48640, 1 }, 10, 0.1, 0);
    run("MotorManagement@0/Features@0/PredictiveMaintenance@0/ForFan@k", "EcFanVibrationSensorHarmonicVelocitySum", 24,
        { 48704, 2 }, { 48704, 1 }, 10, 0.1, 0);
    run("MotorManagement@0/Features@0/PredictiveMaintenance@0/ForFan@k", "EcFanVibrationSensorRmsVelocityX", 24,
        { 48768, 2 }, { 48768, 1 }, 10, 0.1, 0);
    run("MotorManagement@0/Features@0/PredictiveMaintenance@0/ForFan@k", "EcFanVibrationSensorRmsVelocityY", 24,
        { 48832, 2 }, { 48832, 1 }, 10, 0.1, 0);
    run("MotorManagement@0/Features@0/PredictiveMaintenance@0/ForFan@k", "EcFanVibrationSensorRmsVelocityZ", 24,
        { 48896, 2 }, { 48896, 1 }, 10, 0.1, 0);
    run("MotorManagement@0/Features@0/PredictiveMaintenance@0/ForFan@k", "EcFanVibrationSensorRmsVelocitySum", 24,
        { 48960, 2 }, { 48960, 1 }, 10, 0.1, 0);
    run("MotorManagement@0/Features@0/PredictiveMaintenance@0/ForFan@k", "EcFanVibrationVelocityMin", 24, { 49024, 2 },
        { 49024, 1 }, 10, 0.1, 0);
    run("MotorManagement@0/Features@0/PredictiveMaintenance@0/ForFan@k", "EcFanVibrationVelocityMax", 24, { 49088, 2 },
        { 49088, 1 }, 10, 0.1, 0);
}

// Every instance holds a value of its own, a whole number of 16-bit steps that no other row of
// the table holds; the run reads it in both formats and both unit systems.
void TestNextRegisterTables::float64InputRuns()
{
    QFETCH(int, count);
    QFETCH(Address, address32);
    QFETCH(Address, address16);
    QFETCH(double, scaleSi);
    QFETCH(double, scaleIp);
    QFETCH(int, flags);

    NextStorage::TableSet tables;
    tables.inputRegistersFloat64Type = NextStorage::InputRegistersFloat64Type;
    NextStorage map(m_tree->node(Paths::communicationModbusModbusTcp()), m_server, m_storage.get(), tables);
    const auto type = QModbusDataUnit::InputRegisters;
    // The data points are kept for the four passes below. Their values are set once, and after
    // that only the settings change, so the map has to work out its registers anew from unchanged
    // data points.
    std::vector<std::shared_ptr<Float64DataPoint>> points;
    for (int k = 0; k < count; ++k) {
        points.push_back(std::dynamic_pointer_cast<Float64DataPoint>(runPoint(k)));
        QVERIFY(points.back());
        // The 32-bit addresses of neighbours are two apart, so halving them gives consecutive
        // numbers. Address 4098 gives 100 + 2049 % 400 = 149. The result lies between 100 and 499:
        // never 0, which an empty register shows, and well inside a signed register.
        const int steps = 100 + (address32.of(k) / 2) % 400;
        // Dividing by the SI scale makes the value a whole number of SI steps: 149 steps at scale
        // 100 are 1.49. Multiplying by the scale again may leave a tiny error, which the rounding
        // in scaledRegisters removes.
        QVERIFY2(points.back()->setContent(steps / scaleSi) == DataPointError::None, qPrintable(QString::number(k)));
    }
    // This width is for the 16-bit format; in the other format a value takes two registers
    // whatever the flags say.
    const int registers16 = flags & TwoRegisters ? 2 : 1;
    // All four combinations of unit system and format are read, with the same map kept alive
    // throughout.
    for (const bool ipUnits : { false, true }) {
        for (const bool format32 : { false, true }) {
            setSettings(format32, ipUnits);
            for (int k = 0; k < count; ++k) {
                const auto &point = points[std::size_t(k)];
                // The expected value is converted here from the content and unit type of the data
                // point, without help from the map. Each data point was given a value above, so
                // its content can be dereferenced.
                const auto shown
                    = Lib::Units::UnitHelper::toUnitSystem(*point->content(), point->unitTypeId(), ipUnits);
                // Ends the test if the conversion yields nothing, before its result is
                // dereferenced below.
                QVERIFY(shown);
                // Names the failing combination: instance 3 in IP units and the 16-bit format is
                // reported as 3 IP 16.
                const QByteArray where = QByteArray::number(k) + (ipUnits ? " IP" : " SI") + (format32 ? " 32" : " 16");
                // The 32-bit format has to show the converted value without a scale, while the
                // 16-bit format uses the scale of the current unit system. Each macro expands to a
                // single statement, so both can stand in the branches without braces.
                if (format32)
                    QVERIFY2(image(type, address32.of(k), 2) == float32Registers(*shown), where);
                else
                    QVERIFY2(image(type, address16.of(k), registers16)
                            == scaledRegisters(*shown, ipUnits ? scaleIp : scaleSi, flags),
                        where);
            }
        }
    }
}

// Creates main() with a QCoreApplication, so the test runs without a display. The .moc include
// behind it is needed because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestNextRegisterTables)
#include "tst_nextregistertables.moc"
