/*
 * Qt Test suite that checks typed data points hanging on tree nodes: how they are created, store
 * content, signal changes, convert to and from QVariant, and print. Before a test runs, a fixture
 * supplies a database file, a connection is opened on it and the root node is built from that
 * connection; the tests then work mainly on the System node below the root. Type registration
 * happens once, ahead of all this, because the signal spies and the variant checks rely on it.
 * Table-driven tests take their rows from the slot of the same name ending in _data.
 */
#include "data/SqliteConnection.h"
#include "data/tree/node/Node.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/DateProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "data/tree/process/NodeProcessData.h"
#include "data/tree/process/StringProcessData.h"
#include "data/tree/process/TimeProcessData.h"
#include "support/DataTreeFixture.h"
#include "support/LogCapture.h"
#include "util/OptionalConversions.h"
#include "util/OrValue.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace Data::Tree;
using TestSupport::DataTreeFixture;
using TestSupport::LogCapture;

namespace {

// NaN compares unequal to itself, which the "NaN twice" row in equality_data relies on: writing it
// a second time counts as a change.
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// Renders a value through its QDebug operator so the exact text can be compared. The QDebug object
// is a temporary that dies at the end of its statement, so the text is complete before it is
// returned. nospace() keeps the automatic trailing blank out of the result.
template<typename T>
QString debugText(const T &value)
{
    QString text;
    QDebug(&text).nospace() << value;
    return text;
}

// Sideways cast from the DataPoint interface to the QObject part of the concrete class, giving
// access to properties and signals by name. The result is null if the object has no QObject base.
// It does not share ownership, so the shared pointer must outlive its use.
QObject *asObject(const std::shared_ptr<DataPoint> &dataPoint)
{
    return dynamic_cast<QObject *>(dataPoint.get());
}

// Watches the notify signal of the content property, whatever its argument types.
std::unique_ptr<QSignalSpy> contentSpy(QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    // Looking the signal up through the property lets one helper serve all content types, whose
    // signals differ in their argument types.
    const QMetaMethod signal = meta->property(meta->indexOfProperty("content")).notifySignal();
    // The string constructor of QSignalSpy expects what the SIGNAL() macro yields: the signal code
    // digit followed by the normalized signature. That prefix has to be added by hand here, or the
    // spy would be invalid.
    const QByteArray signature = QByteArray::number(QSIGNAL_CODE) + signal.methodSignature();
    return std::make_unique<QSignalSpy>(object, signature.constData());
}

} // namespace

class TestProcessData : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataTreeFixture> m_fixture;
    // Opened on the fixture's file path, so it needs a live fixture. The members are declared in
    // creation order, so implicit destruction would also release the nodes first, then the
    // connection, then the fixture.
    std::unique_ptr<Data::SqliteConnection> m_connection;
    std::shared_ptr<Node> m_root;
    std::shared_ptr<Node> m_system;

    // Counts the rows stored in the database, in contrast to the data points that exist in memory.
    // It goes through the fixture's query, not through m_connection.
    int paramObjects() const
    {
        return m_fixture->queryValue(QStringLiteral("SELECT COUNT(*) FROM param_objects")).toInt();
    }

private slots:
    // Qt Test runs this once before the first test. The registrations are process-wide, so they
    // need not be repeated in init().
    void initTestCase()
    {
        registerConverters();
        // Start-up registers six content types; signal spies need the other two as well.
        qRegisterMetaType<std::optional<QString>>("StringProcessData::ContentType");
        qRegisterMetaType<std::optional<QTime>>("TimeProcessData::ContentType");
    }

    // Runs before each test function and, for table-driven tests, before each data row. All rows
    // therefore start with a new tree whose data points are still empty, which the emission counts
    // depend on.
    void init()
    {
        m_fixture = std::make_unique<DataTreeFixture>();
        QVERIFY(m_fixture->isValid());
        m_connection = std::make_unique<Data::SqliteConnection>(m_fixture->filePath());
        m_root = Node::createRoot(*m_connection);
        QVERIFY(m_root);
        // The path is spelled out from the root: Root, then Server 0, then System 0. It matches
        // the "/Root@0/Server@0/System@0" text expected in several tests.
        m_system = m_root->getNode(
            PurePath { PathItem::Root, NodeKey(NodeClass::Server, 0), NodeKey(NodeClass::System, 0) });
        QVERIFY(m_system);
    }

    // Releases in the reverse order of init(): the nodes were built from the connection, and the
    // connection was opened on the fixture's file.
    void cleanup()
    {
        m_system.reset();
        m_root.reset();
        m_connection.reset();
        m_fixture.reset();
    }

    void typedGetterCreatesInMemory()
    {
        LogCapture log;
        const auto temp = m_system->dataPoint<Float64ProcessData>(ParamClass::TempValue);
        QVERIFY(temp);
        // The getter has made a data point, yet no row was written for it: creation alone stays in
        // memory.
        QCOMPARE(paramObjects(), 0);
        // A second request returns the same object, not an equal copy; comparing the shared
        // pointers compares addresses.
        QCOMPARE(m_system->dataPoint<Float64ProcessData>(ParamClass::TempValue), temp);
        QCOMPARE(m_system->findDataPoint(ParamClass::TempValue), std::static_pointer_cast<DataPoint>(temp));
        // The data point refers back to its node through a weak pointer, hence the lock() before
        // comparing.
        QCOMPARE(temp->node().lock(), m_system);

        // Another type: empty, silent, nothing created.
        QVERIFY(!m_system->dataPoint<BoolProcessData>(ParamClass::TempValue));
        QVERIFY(log.messages().isEmpty());

        // Unlike the type mismatch above, a parameter class that this node cannot hold gives an
        // empty pointer and also exactly one warning, which names the class and the node.
        QVERIFY(!m_system->dataPoint<Float64ProcessData>(ParamClass::EcFanPower));
        const auto warnings = log.messages(QtWarningMsg, QStringLiteral("tavo.data.tree"));
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first().text,
            QStringLiteral(
                R"(Cannot create DataPoint with Data::Tree::ParamClass::EcFanPower in Node(id: 3, path: "/Root@0/Server@0/System@0"))"));
        QCOMPARE(m_system->childMap().size(), std::size_t(0));
        // After the two failed requests TempValue is still the sole data point of the node, so
        // neither failure left anything behind.
        QCOMPARE(int(std::distance(m_system->dataPoints().begin(), m_system->dataPoints().end())), 1);
    }

    // One row per data type, with ids 1 to 8. The extra property is one that the type has beyond
    // the common ones; an empty name means there is none to check.
    void families_data()
    {
        QTest::addColumn<ParamClass::Id>("paramClassId");
        QTest::addColumn<int>("dataTypeId");
        QTest::addColumn<QString>("extraProperty");
        QTest::addColumn<QVariant>("extraValue");
        QTest::addColumn<QVariant>("content");

        QTest::newRow("Bool") << ParamClass::ReleaseActive << 1 << QString() << QVariant() << QVariant(true);
        QTest::newRow("Enum") << ParamClass::CurrentReglMode << 2 << QStringLiteral("enumTypeId") << QVariant(8)
                              << QVariant(2);
        QTest::newRow("Float64") << ParamClass::TempValue << 3 << QStringLiteral("decimals") << QVariant(1)
                                 << QVariant(3.5);
        QTest::newRow("String") << ParamClass::MacAddress << 4 << QString() << QVariant()
                                << QVariant(QStringLiteral("00:1A"));
        // 1 << 40 is 1099511627776, which does not fit into 32 bits, so content cut down to an int
        // on the way would fail the comparison.
        QTest::newRow("Int64") << ParamClass::DigitalInputImpulseCounter << 5 << QStringLiteral("unitTypeId")
                               << QVariant(9) << QVariant(qlonglong(1) << 40);
        QTest::newRow("Date") << ParamClass::SystemResetEventDate << 6 << QString() << QVariant()
                              << QVariant(QDate(2024, 2, 29));
        QTest::newRow("Time") << ParamClass::SystemResetEventTime << 7 << QString() << QVariant()
                              << QVariant(QTime(7, 30, 15));
        QTest::newRow("Node") << ParamClass::TempSrc << 8 << QStringLiteral("nodeInterfaceId") << QVariant(8)
                              << QVariant(3);
    }

    void families()
    {
        QFETCH(ParamClass::Id, paramClassId);
        QFETCH(int, dataTypeId);
        QFETCH(QString, extraProperty);
        QFETCH(QVariant, extraValue);
        QFETCH(QVariant, content);

        // Asking for the base type accepts whatever concrete class belongs to the parameter class,
        // so one test body can serve all rows.
        const auto dataPoint = m_system->dataPoint<DataPoint>(paramClassId);
        QVERIFY(dataPoint);
        QCOMPARE(int(dataPoint->dataTypeId()), dataTypeId);
        QCOMPARE(dataPoint->dataPointTypeId(), DataPointType::ProcessDataType);
        QVERIFY(std::dynamic_pointer_cast<ProcessData>(dataPoint));
        QCOMPARE(dataPoint->name(), dataPoint->paramClassName());
        QCOMPARE(dataPoint->pathString(), QStringLiteral("/Root@0/Server@0/System@0/") + dataPoint->paramClassName());

        QObject *object = asObject(dataPoint);
        QVERIFY(object);
        QCOMPARE(object->property("dataTypeId").toInt(), dataTypeId);
        QCOMPARE(object->property("dataPointTypeId").toInt(), int(DataPointType::ProcessDataType));
        QCOMPARE(object->property("paramClassId").toInt(), int(paramClassId));
        QCOMPARE(object->property("name").toString(), dataPoint->paramClassName());
        if (!extraProperty.isEmpty())
            QCOMPARE(object->property(qPrintable(extraProperty)).toInt(), extraValue.toInt());

        // Empty at first, also with a class default (Bool, Enum and Float64 have one).
        QCOMPARE(dataPoint->variantContent().userType(), int(QMetaType::Nullptr));

        // The spy has to exist before the first write, since it records only what is emitted after
        // its construction.
        const auto spy = contentSpy(object);
        QVERIFY(spy->isValid());
        QVERIFY(object->setProperty("content", content));
        QCOMPARE(object->property("content"), content);
        QCOMPARE(spy->count(), 1);

        // invalidate empties and emits once; a second time nothing.
        std::dynamic_pointer_cast<ProcessData>(dataPoint)->invalidate();
        std::dynamic_pointer_cast<ProcessData>(dataPoint)->invalidate();
        // Two in total: one from setProperty and one from the first invalidate(). The second
        // invalidate() finds the content already empty and emits nothing.
        QCOMPARE(spy->count(), 2);
        QCOMPARE(dataPoint->variantContent().userType(), int(QMetaType::Nullptr));
    }

    // The emissions column counts both writes together, starting from empty content. A first write
    // of a real value gives 1, and the second adds 1 only if it differs: 1.5 then 1.5 gives 1, 1.5
    // then 2.5 gives 2.
    void equality_data()
    {
        QTest::addColumn<ParamClass::Id>("paramClassId");
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("second");
        QTest::addColumn<int>("emissions");

        const auto f = ParamClass::TempValue;
        const auto s = ParamClass::MacAddress;
        QTest::newRow("same double") << f << QVariant(1.5) << QVariant(1.5) << 1;
        QTest::newRow("other double") << f << QVariant(1.5) << QVariant(2.5) << 2;
        QTest::newRow("NaN twice") << f << QVariant(notANumber) << QVariant(notANumber) << 2;
        // The two zeros compare equal although their bits differ, so the second write is no
        // change.
        QTest::newRow("0.0 to -0.0") << f << QVariant(0.0) << QVariant(-0.0) << 1;
        // The data point starts empty, so even the first empty write changes nothing and the count
        // stays 0.
        QTest::newRow("empty twice") << f << QVariant() << QVariant() << 0;
        // A null QString is still content, as the first write emits. It equals the empty string
        // under QString comparison, so the second write is silent. The next row shows that an
        // empty string and no content do differ.
        QTest::newRow("null to empty string") << s << QVariant(QString()) << QVariant(QLatin1String("")) << 1;
        QTest::newRow("string to no string") << s << QVariant(QLatin1String("")) << QVariant() << 2;
        QTest::newRow("case matters") << s << QVariant(QLatin1String("ab")) << QVariant(QLatin1String("AB")) << 2;
        QTest::newRow("same bool") << ParamClass::ReleaseActive << QVariant(false) << QVariant(false) << 1;
        QTest::newRow("same int64") << ParamClass::DigitalInputImpulseCounter << QVariant(qlonglong(7))
                                    << QVariant(qlonglong(7)) << 1;
        // 30 February does not exist, so both dates are invalid and compare equal. The first write
        // still counts, so an invalid date is held as content and not treated as empty.
        QTest::newRow("invalid dates") << ParamClass::SystemResetEventDate << QVariant(QDate())
                                       << QVariant(QDate(2023, 2, 30)) << 1;
        QTest::newRow("same time") << ParamClass::SystemResetEventTime << QVariant(QTime(7, 30))
                                   << QVariant(QTime(7, 30, 0, 0)) << 1;
        // 99 is taken like any other number: the second write emits.
        QTest::newRow("enum out of type") << ParamClass::CurrentReglMode << QVariant(1) << QVariant(99) << 2;
    }

    void equality()
    {
        QFETCH(ParamClass::Id, paramClassId);
        QFETCH(QVariant, first);
        QFETCH(QVariant, second);
        QFETCH(int, emissions);

        const auto dataPoint = m_system->dataPoint<DataPoint>(paramClassId);
        QVERIFY(dataPoint);
        const auto spy = contentSpy(asObject(dataPoint));
        QVERIFY(spy->isValid());
        dataPoint->setVariantContent(first);
        dataPoint->setVariantContent(second);
        QCOMPARE(spy->count(), emissions);
    }

    // Checks both the order of the signal's arguments, new content then previous content, and the
    // moment of emission.
    void signalCarriesNewContentFirst()
    {
        const auto temp = m_system->dataPoint<Float64ProcessData>(ParamClass::TempValue);
        QSignalSpy spy(temp.get(), &Float64ProcessData::contentChanged);
        QVERIFY(spy.isValid());
        std::optional<double> seen;
        // Reads the content from inside the slot. That seen holds 250.0 afterwards shows that the
        // new value is stored before the signal goes out.
        connect(temp.get(), &Float64ProcessData::contentChanged, this, [&seen, &temp] { seen = temp->content(); });

        // Above the class maximum: taken all the same.
        QCOMPARE(temp->setContent(250.0), DataPointError::None);
        QCOMPARE(temp->content(), std::optional<double>(250.0));
        QCOMPARE(seen, std::optional<double>(250.0));
        QCOMPARE(temp->setContent(std::nullopt), DataPointError::None);
        QCOMPARE(temp->setContent(std::nullopt), DataPointError::None);
        temp->setContent(1.0);
        temp->invalidate();

        // The five changes after connecting give four signals: 250.0, empty, then a repeated empty
        // that is silent, 1.0, and finally invalidate(). The expected pairs below follow that
        // sequence.
        QCOMPARE(spy.count(), 4);
        using Content = Float64ProcessData::ContentType;
        const QList<std::pair<Content, Content>> expected { { 250.0, std::nullopt }, { std::nullopt, 250.0 },
            { 1.0, std::nullopt }, { std::nullopt, 1.0 } };
        // The count was compared with 4 above, and a failed QCOMPARE leaves the function, so the
        // index stays within the expected list.
        for (int i = 0; i < spy.count(); ++i) {
            QCOMPARE(spy.at(i).at(0).value<Content>(), expected.at(i).first);
            QCOMPARE(spy.at(i).at(1).value<Content>(), expected.at(i).second);
        }
    }

    void variantConversion_data()
    {
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<QVariant>("expected"); // Nullptr: empty content

        const QVariant empty = QVariant::fromValue(nullptr);
        QTest::newRow("double") << QVariant(3.5) << QVariant(3.5);
        QTest::newRow("number text") << QVariant(QStringLiteral("12.5")) << QVariant(12.5);
        // Text that is not a number becomes 0.0 and not empty content, because the conversion from
        // string to double yields 0.0 on failure.
        QTest::newRow("other text") << QVariant(QStringLiteral("abc")) << QVariant(0.0);
        QTest::newRow("int") << QVariant(7) << QVariant(7.0);
        QTest::newRow("invalid") << QVariant() << empty;
        QTest::newRow("null") << empty << empty;
        // A QSize has no conversion to double, so writing it empties the data point instead of
        // storing a zero.
        QTest::newRow("unrelated") << QVariant(QSize(1, 2)) << empty;
    }

    void variantConversion()
    {
        QFETCH(QVariant, input);
        QFETCH(QVariant, expected);
        const auto temp = m_system->dataPoint<Float64ProcessData>(ParamClass::TempValue);
        // Starts from a value that no row expects. An empty result then proves that the write
        // cleared the content, and a write that was ignored would show up as 99.
        temp->setContent(99.0);
        temp->setVariantContent(input);
        const QVariant output = temp->variantContent();
        // The type is compared first, as it tells empty content (Nullptr) from a number; the value
        // matters only for rows that expect a double.
        QCOMPARE(output.userType(), expected.userType());
        if (expected.userType() == QMetaType::Double)
            QCOMPARE(output.toDouble(), expected.toDouble());
    }

    void optionalIntConverters()
    {
        QCOMPARE(Util::convertStdOptionalToQString<int>(5), QStringLiteral("std::optional(5)"));
        QCOMPARE(Util::convertStdOptionalToQString<int>(-3), QStringLiteral("std::optional(-3)"));
        QCOMPARE(Util::convertStdOptionalToQString<int>(std::nullopt), QStringLiteral("std::nullopt"));
        QCOMPARE(Util::convertStdOptionalToQVariant<int>(4), QVariant(4));
        // An empty optional turns into a variant holding nullptr, not into an invalid variant. In
        // the other direction an invalid variant also gives an empty optional.
        QCOMPARE(Util::convertStdOptionalToQVariant<int>(std::nullopt).userType(), int(QMetaType::Nullptr));
        QCOMPARE(Util::convertQVariantToStdOptional<int>(QVariant(QStringLiteral("12"))), std::optional<int>(12));
        QCOMPARE(Util::convertQVariantToStdOptional<int>(QVariant()), std::optional<int>());

        // Registered with the meta-type system.
        QCOMPARE(QVariant::fromValue(std::optional<int>(5)).toString(), QStringLiteral("std::optional(5)"));
        // The alias name must resolve to the same meta-type id as the plain optional type, so that
        // lookups by either name reach the same registration. This depends on initTestCase()
        // having run.
        QCOMPARE(QMetaType::type("EnumProcessData::ContentType"), qMetaTypeId<std::optional<int>>());
    }

    void printers()
    {
        const auto counter = m_system->dataPoint<Int64ProcessData>(ParamClass::DigitalInputImpulseCounter);
        QCOMPARE(debugText(*counter),
            QStringLiteral(
                R"(Int64DataPoint(path: "/Root@0/Server@0/System@0/DigitalInputImpulseCounter", content: std::nullopt))"));
        const auto temp = m_system->dataPoint<Float64ProcessData>(ParamClass::TempValue);
        temp->setContent(3.5);
        // Here the shared pointer is passed, not the object. The printer follows it and writes the
        // data point itself; a null pointer gets a text of its own, checked next.
        QCOMPARE(debugText(temp),
            QStringLiteral(
                R"(Float64DataPoint(path: "/Root@0/Server@0/System@0/TempValue", content: std::optional(3.5)))"));
        QCOMPARE(debugText(std::shared_ptr<Float64ProcessData>()), QStringLiteral("std::shared_ptr(nullptr)"));
        const auto mac = m_system->dataPoint<StringProcessData>(ParamClass::MacAddress);
        mac->setContent(QStringLiteral("0A"));
        // Strings inside an optional are printed without quotes, as the expected ending shows.
        QVERIFY(debugText(*mac).endsWith(QStringLiteral(", content: std::optional(0A))")));

        QCOMPARE(debugText(std::optional<bool>(true)), QStringLiteral("std::optional(true)"));
        QCOMPARE(debugText(std::optional<bool>(false)), QStringLiteral("std::optional(false)"));
        QCOMPARE(debugText(std::optional<bool>()), QStringLiteral("std::nullopt"));
        QCOMPARE(debugText(DataPointError::BadValueHigh), QStringLiteral("Data::Tree::DataPointError::BadValueHigh"));

        // The stream's own settings come back.
        QString text;
        // Uses a stream with default settings on purpose. After the optional has been printed, the
        // plain string must still get its quotes and the automatic blanks; a printer that left its
        // own settings switched on would change this text.
        QDebug(&text) << std::optional<int>(1) << QStringLiteral("x");
        QCOMPARE(text, QStringLiteral(R"(std::optional(1) "x" )"));
    }

    // The content of a node data point is the entry id of another node, and targetNode() resolves
    // that id to the node. Empty content resolves to no node.
    void nodeTarget()
    {
        const auto coil
            = m_root->getNode(PurePath { PathItem::Root, NodeKey(NodeClass::Coils, 0), NodeKey(NodeClass::Coil, 0) });
        const auto source = coil->dataPoint<NodeProcessData>(ParamClass::TempSrc);
        QVERIFY(!source->targetNode());
        // Not checked: a node outside the interface is taken as any value is.
        QCOMPARE(source->setContent(m_system->entryId()), DataPointError::None);
        QCOMPARE(source->targetNode(), m_system);
        QCOMPARE(source->nodeInterfaceId(), NodeInterface::TempSrc);
        QVERIFY(source->nodeInterface()->contains(NodeClass::TempSensor));
        // Created after the coil already points at the System node, so it observes only the move
        // away from it. The count of 0 below shows that this move does not announce a new use
        // count.
        QSignalSpy useCount(m_system.get(), &Node::useCountChanged);
        // An id that no node here answers to: the content is kept, but the target is empty.
        source->setContent(12345);
        QVERIFY(!source->targetNode());
        QCOMPARE(useCount.count(), 0);

        const auto other = m_system->dataPoint<NodeProcessData>(ParamClass::TempSrc);
        // Copies the content from one data point to another on a different node. The unresolvable
        // id is carried over as it is.
        QCOMPARE(other->setContentFrom(*source), DataPointError::None);
        QCOMPARE(other->content(), std::optional<int>(12345));
    }

    // Truth table of an OR with optional operands. An empty operand is left out of the result, so
    // false with none stays false, and the result is empty only when both are.
    void orValue_data()
    {
        QTest::addColumn<QVariant>("point");
        QTest::addColumn<QVariant>("other");
        QTest::addColumn<QVariant>("expected");

        const QVariant none;
        QTest::newRow("none, none") << none << none << none;
        QTest::newRow("false, none") << QVariant(false) << none << QVariant(false);
        QTest::newRow("none, false") << none << QVariant(false) << QVariant(false);
        QTest::newRow("false, true") << QVariant(false) << QVariant(true) << QVariant(true);
        QTest::newRow("true, false") << QVariant(true) << QVariant(false) << QVariant(true);
        QTest::newRow("false, false") << QVariant(false) << QVariant(false) << QVariant(false);
    }

    void orValue()
    {
        QFETCH(QVariant, point);
        QFETCH(QVariant, other);
        QFETCH(QVariant, expected);
        const auto release = m_system->dataPoint<BoolProcessData>(ParamClass::ReleaseActive);
        // An invalid variant leaves the data point empty, which is how the "none" rows set up
        // their first operand.
        release->setVariantContent(point);
        // Maps the table's invalid variants to std::nullopt. Calling toBool() on them directly
        // would give false and blur the difference between "none" and "false".
        const auto toOptional
            = [](const QVariant &v) { return v.isValid() ? std::optional<bool>(v.toBool()) : std::nullopt; };
        QCOMPARE(Util::orValue(*release, toOptional(other)), toOptional(expected));
    }
};

// Provides main() with a QCoreApplication, so no display is needed. The moc output is included
// after the class because Q_OBJECT is used in a source file and not in a header.
QTEST_GUILESS_MAIN(TestProcessData)
#include "tst_processdata.moc"
