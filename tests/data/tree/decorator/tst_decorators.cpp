/*
 * Checks that the decorators of parameters and process data behave like the data point they wrap:
 * values, refusals, resets and properties pass through, and each change is announced once on both
 * sides. A table runs every decorator class through shared templates, with a common part for value
 * and signal followed by a part for the parameter or process data kind. The remaining tests look
 * more closely at single classes, at stacked decorators and at ownership. All work on the System
 * node of a tree loaded from a fresh database file, so the expected start values hold for each
 * row.
 */
#include "data/SqliteConnection.h"
#include "data/tree/decorator/BoolParamDecorator.h"
#include "data/tree/decorator/BoolProcessDataDecorator.h"
#include "data/tree/decorator/DateParamDecorator.h"
#include "data/tree/decorator/DateProcessDataDecorator.h"
#include "data/tree/decorator/EnumParamDecorator.h"
#include "data/tree/decorator/EnumProcessDataDecorator.h"
#include "data/tree/decorator/Float64ParamDecorator.h"
#include "data/tree/decorator/Float64ProcessDataDecorator.h"
#include "data/tree/decorator/Int64ParamDecorator.h"
#include "data/tree/decorator/Int64ProcessDataDecorator.h"
#include "data/tree/decorator/NodeParamDecorator.h"
#include "data/tree/decorator/StringParamDecorator.h"
#include "data/tree/decorator/StringProcessDataDecorator.h"
#include "data/tree/decorator/TimeParamDecorator.h"
#include "data/tree/decorator/TimeProcessDataDecorator.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/DateParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/param/StringParam.h"
#include "data/tree/param/TimeParam.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/DateProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "data/tree/process/StringProcessData.h"
#include "data/tree/process/TimeProcessData.h"
#include "support/DataTreeFixture.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace Data::Tree;
using TestSupport::DataTreeFixture;

using Content = std::optional<double>;
// Lets a QVariant carry the optional, which is how QSignalSpy keeps signal arguments. The macro
// specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Content)

namespace {

// What one data point announced, new content first.
template<typename Point>
class ChangeLog
{
public:
    using Change = std::pair<typename Point::ContentType, typename Point::ContentType>;

    // The connection captures this, so a log must stay where it was built; its QObject member
    // rules out copying and moving. Changes made before construction are not recorded.
    explicit ChangeLog(Point &point)
    {
        QObject::connect(&point, &Point::contentChanged, &m_context,
            [this](const typename Point::ContentType &newContent, const typename Point::ContentType &oldContent) {
                m_changes.emplace_back(newContent, oldContent);
            });
    }

    // The changes since the last call.
    std::vector<Change> take() { return std::exchange(m_changes, {}); }

private:
    // Receiver of the connection: when the log is destroyed, Qt cuts the connection, so the data
    // point may outlive the log and go on announcing changes.
    QObject m_context;
    // In the order of arrival, so tests can compare whole sequences and notice a repeated
    // announcement as an extra entry.
    std::vector<Change> m_changes;
};

// Two contents that the data point takes: the first differs from its start (its default, or
// empty), the second from the first.
template<typename Point>
struct Contents
{
    // For a parameter it must also differ from the default, because the reset check starts from it
    // and expects a change.
    typename Point::ContentType first;
    // The content that the kind checks find in place, since the shared part writes it last.
    typename Point::ContentType second;
};

// A content that the parameter's class refuses, with its answer.
template<typename Point>
struct Refused
{
    typename Point::ContentType content;
    // Expected from both check and setContent, which must give the same answer.
    DataPointError::Id answer;
};

// A decorator passes the value on both ways and repeats every change exactly once, whichever side
// was written.
template<typename Point, typename Decorator>
void checkValueAndSignal(Point &decorated, Decorator &decorator, const Contents<Point> &contents)
{
    using Changes = std::vector<typename ChangeLog<Point>::Change>;
    // Both logs are attached before the first write, one to each side, so that every write can be
    // checked for its echo on the other.
    ChangeLog<Point> decoratedLog(decorated);
    ChangeLog<Point> decoratorLog(decorator);
    // Taken before writing, as it is the old content that the first change has to report.
    const auto start = decorated.content();

    QCOMPARE(decorated.setContent(contents.first), DataPointError::None);
    // Read after a write that bypassed the decorator: a decorator with a stale copy of the value
    // would fail here.
    QCOMPARE(decorator.content(), contents.first);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(decoratorLog.take(), (Changes { { contents.first, start } }));
    // Drops the record of the first write, so the next look at this log shows the second write
    // alone.
    decoratedLog.take();

    QCOMPARE(decorator.setContent(contents.second), DataPointError::None);
    QCOMPARE(decorated.content(), contents.second);
    QCOMPARE(decoratedLog.take(), (Changes { { contents.second, contents.first } }));
    // The write enters at the decorator and its change comes back from the decorated point.
    // Announcing it on the way in as well would leave two entries here.
    QCOMPARE(decoratorLog.take(), (Changes { { contents.second, contents.first } }));
    QCOMPARE(decorator.paramClassId(), decorated.paramClassId());
    QCOMPARE(decorator.name(), decorated.name());
}

// Decorates the node's data point of the class, checks what every decorator does, then what its
// kind adds.
template<typename Point, typename Decorator, typename KindChecks>
void checkDecorator(Node &node, ParamClass::Id paramClass, const Contents<Point> &contents, KindChecks kindChecks)
{
    // The node hands out shared ownership; the decorator below lives on the stack and goes at the
    // end of this function, while the data point stays with its node.
    const auto decorated = node.dataPoint<Point>(paramClass);
    QVERIFY(decorated);
    Decorator decorator(decorated);
    checkValueAndSignal(*decorated, decorator, contents);
    // A failed QCOMPARE or QVERIFY returns only from the helper it stands in, so the failure has
    // to be asked for. Without this the kind checks would run on a content they do not expect.
    if (!QTest::currentTestFailed())
        kindChecks(*decorated, decorator);
}

// Adds what only parameters have: an id, persistence, refusal of bad contents and a default. The
// checks run after the shared ones and rely on the content those left.
template<typename Point, typename Decorator>
void checkParamDecorator(Node &node, ParamClass::Id paramClass, const Contents<Point> &contents,
    const Refused<Point> &refused)
{
    // Capturing by reference is fine because checkDecorator calls the lambda before it returns.
    checkDecorator<Point, Decorator>(node, paramClass, contents, [&](Point &decorated, Decorator &decorator) {
        QCOMPARE(decorator.paramId(), decorated.paramId());
        QCOMPARE(decorator.isPersistent(), decorated.isPersistent());

        // The refusal is the decorated parameter's own, and nothing of the refused write remains.
        ChangeLog<Point> decoratorLog(decorator);
        QCOMPARE(decorator.check(refused.content), refused.answer);
        // The same content again, now as a real write: it must be turned down with the answer that
        // the check gave.
        QCOMPARE(decorator.setContent(refused.content), refused.answer);
        QCOMPARE(decorated.content(), contents.second);
        // A refused write changes nothing and so must not be announced either.
        QVERIFY(decoratorLog.take().empty());

        // The first content is no default, so the reset is a change.
        QCOMPARE(decorated.setContent(contents.first), DataPointError::None);
        // Removes the change just made, so the count after the reset covers the reset alone.
        decoratorLog.take();
        QCOMPARE(decorator.defaultContent(), decorated.defaultContent());
        QCOMPARE(decorator.resetContent(), DataPointError::None);
        QCOMPARE(decorated.content(), decorated.defaultContent());
        // One change for the reset: with TempSp, 30.0 goes back to 25.0 and is reported a single
        // time.
        QCOMPARE(decoratorLog.take().size(), std::size_t(1));
    });
}

// Process data is checked for being emptied instead of for refusals and defaults; the shared part
// has left the second content in place, so there is something to empty.
template<typename Point, typename Decorator>
void checkProcessDataDecorator(Node &node, ParamClass::Id paramClass, const Contents<Point> &contents)
{
    checkDecorator<Point, Decorator>(node, paramClass, contents, [](Point &decorated, Decorator &decorator) {
        // Emptying goes through the decorator's setter to the decorated value.
        ChangeLog<Point> decoratorLog(decorator);
        decorator.invalidate();
        QVERIFY(!decorated.content());
        // The change to empty is announced like any other, once.
        QCOMPARE(decoratorLog.take().size(), std::size_t(1));
    });
}

// One case of the table: runs its checks on the System node of the fixture.
using DecoratorCase = std::function<void(Node &system)>;

} // namespace

// Allows a std::function in a QVariant and with it in a column of the test table.
Q_DECLARE_METATYPE(DecoratorCase)

class TestDecorators : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataTreeFixture> m_fixture;
    // Has to stay open as long as the tree made from it is in use; cleanup therefore releases the
    // nodes first.
    std::unique_ptr<Data::SqliteConnection> m_connection;
    std::shared_ptr<Node> m_root;
    // Kept from init so that the tests reach their data points without walking the path again.
    std::shared_ptr<Node> m_system;

    // Picks one argument of the spy's emission number index: arg 0 is the new content, 1 the old.
    // The tests compare the count first, which returns on a mismatch before a missing emission is
    // accessed.
    static Content first(const QSignalSpy &spy, int index, int arg) { return spy.at(index).at(arg).value<Content>(); }

private slots:
    // Needed once for the process, not for each tree.
    void initTestCase() { registerConverters(); }

    void init()
    {
        // A new file and tree for each row: contents written by an earlier row would otherwise
        // become the start value of the next and could turn an expected change into none.
        m_fixture = std::make_unique<DataTreeFixture>();
        QVERIFY(m_fixture->isValid());
        m_connection = std::make_unique<Data::SqliteConnection>(m_fixture->filePath());
        m_root = Node::createRoot(*m_connection);
        QVERIFY(m_root);
        m_system = m_root->getNode(
            PurePath { PathItem::Root, NodeKey(NodeClass::Server, 0), NodeKey(NodeClass::System, 0) });
        QVERIFY(m_system);
    }

    void cleanup()
    {
        // Nodes before the connection, the connection before its file, in reverse of init.
        m_system.reset();
        m_root.reset();
        m_connection.reset();
        m_fixture.reset();
    }

    // Every decorator class: value and change signal both ways, the parameter's refusal, check,
    // default and reset, the process data's emptying.
    void forwarding_data()
    {
        // The column holds a function, so a row can name its own point and decorator types, which
        // plain data could not select.
        QTest::addColumn<DecoratorCase>("check");
        // Wraps a lambda as a row; despite its name it also adds the process data rows.
        const auto param = [](const char *name, auto run) { QTest::newRow(name) << DecoratorCase(run); };
        using Bool = std::optional<bool>;
        using Int = std::optional<int>;
        using Long = std::optional<qint64>;
        using Text = std::optional<QString>;
        using Date = std::optional<QDate>;
        using Time = std::optional<QTime>;

        // Both booleans are legal contents, which leaves the empty one as the only content to
        // refuse; the answer is BadNull and not BadValue.
        param("Bool param", [](Node &n) {
            checkParamDecorator<BoolParam, BoolParamDecorator>(n, ParamClass::SignalInvert, { Bool(true), Bool(false) },
                { Bool(), DataPointError::BadNull });
        });
        // The refused date is engaged but invalid, a different case from an empty content, and
        // therefore answered with BadValue.
        param("Date param", [](Node &n) {
            checkParamDecorator<DateParam, DateParamDecorator>(n, ParamClass::FactorySettingsDate,
                { Date(QDate(2026, 12, 19)), Date(QDate(2021, 3, 4)) }, { Date(QDate()), DataPointError::BadValue });
        });
        param("Enum param", [](Node &n) {
            checkParamDecorator<EnumParam, EnumParamDecorator>(n, ParamClass::HeatExchanger, { Int(2), Int(0) },
                { Int(7), DataPointError::BadValue });
        });
        // The maximum is 100.0, so 100.5 is just too high, while -10.0 is still accepted.
        param("Float64 param", [](Node &n) {
            checkParamDecorator<Float64Param, Float64ParamDecorator>(n, ParamClass::TempSp,
                { Content(30.0), Content(-10.0) }, { Content(100.5), DataPointError::BadValueHigh });
        });
        // 5 is taken and 6 refused as too high, which checks the upper limit from both sides.
        param("Int64 param", [](Node &n) {
            checkParamDecorator<Int64Param, Int64ParamDecorator>(n, ParamClass::CoilCount, { Long(3), Long(5) },
                { Long(6), DataPointError::BadValueHigh });
        });
        // Contents here are entry ids of nodes. They are looked up in the tree at hand rather than
        // written as fixed numbers.
        param("Node param", [](Node &n) {
            const int sensor0 = n.getChild(NodeKey(NodeClass::TempSensor, 0))->entryId();
            const int sensor1 = n.getChild(NodeKey(NodeClass::TempSensor, 1))->entryId();
            // The System node itself is no temperature source.
            checkParamDecorator<NodeParam, NodeParamDecorator>(n, ParamClass::AnalogSignalSrc,
                { Int(sensor0), Int(sensor1) }, { Int(n.entryId()), DataPointError::BadValue });
        });
        // Three of the four parts of an address: well-formed text, yet no valid content for this
        // class.
        param("String param", [](Node &n) {
            checkParamDecorator<StringParam, StringParamDecorator>(n, ParamClass::Ip4Address,
                { Text(QStringLiteral("10.0.0.2")), Text(QStringLiteral("192.168.1.20")) },
                { Text(QStringLiteral("10.0.0")), DataPointError::BadValue });
        });
        // An engaged but invalid time, as in the date row.
        param("Time param", [](Node &n) {
            checkParamDecorator<TimeParam, TimeParamDecorator>(n, ParamClass::NightSetbackStartTime,
                { Time(QTime(6, 30)), Time(QTime(23, 15)) }, { Time(QTime()), DataPointError::BadValue });
        });
        // Starts with false to show that false is a content of its own: coming from empty it has
        // to count as a change.
        param("Bool process data", [](Node &n) {
            checkProcessDataDecorator<BoolProcessData, BoolProcessDataDecorator>(n, ParamClass::ReleaseActive,
                { Bool(false), Bool(true) });
        });
        param("Date process data", [](Node &n) {
            checkProcessDataDecorator<DateProcessData, DateProcessDataDecorator>(n, ParamClass::SystemResetEventDate,
                { Date(QDate(2026, 1, 2)), Date(QDate(2026, 1, 3)) });
        });
        param("Enum process data", [](Node &n) {
            checkProcessDataDecorator<EnumProcessData, EnumProcessDataDecorator>(n, ParamClass::CurrentReglMode,
                { Int(2), Int(0) });
        });
        // Both numbers are exact in binary, so comparing for equality is sound.
        param("Float64 process data", [](Node &n) {
            checkProcessDataDecorator<Float64ProcessData, Float64ProcessDataDecorator>(n, ParamClass::TempValue,
                { Content(3.5), Content(7.25) });
        });
        param("Int64 process data", [](Node &n) {
            checkProcessDataDecorator<Int64ProcessData, Int64ProcessDataDecorator>(n,
                ParamClass::DigitalInputImpulseCounter, { Long(5), Long(9) });
        });
        // The short texts are accepted as they are; setContent has to answer None for both.
        param("String process data", [](Node &n) {
            checkProcessDataDecorator<StringProcessData, StringProcessDataDecorator>(n, ParamClass::MacAddress,
                { Text(QStringLiteral("00:11")), Text(QStringLiteral("AA:BB")) });
        });
        param("Time process data", [](Node &n) {
            checkProcessDataDecorator<TimeProcessData, TimeProcessDataDecorator>(n, ParamClass::SystemResetEventTime,
                { Time(QTime(1, 2, 3)), Time(QTime(4, 5, 6)) });
        });
    }

    // Runs the fetched row on the System node. Failures inside the templates are recorded by Qt
    // Test for the current row, although they return only from their own helper.
    void forwarding()
    {
        QFETCH(DecoratorCase, check);
        check(*m_system);
    }

    // The start value is 25.0 in all rows. The last column tells a successful write from a real
    // change, since writing the same value succeeds without one.
    void writesAndRefusals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<DataPointError::Id>("result");
        QTest::addColumn<bool>("changes");

        QTest::newRow("accepted") << 30.0 << DataPointError::None << true;
        // Equal to the start value: no error, but no signal either.
        QTest::newRow("same value") << 25.0 << DataPointError::None << false;
        QTest::newRow("above maximum") << 100.5 << DataPointError::BadValueHigh << false;
        // Just under the lower limit, with an answer of its own so that the caller learns which
        // limit was missed.
        QTest::newRow("below minimum") << -40.5 << DataPointError::BadValueLow << false;
    }

    void writesAndRefusals()
    {
        QFETCH(double, value);
        QFETCH(DataPointError::Id, result);
        QFETCH(bool, changes);

        const auto param = m_system->dataPoint<Float64Param>(ParamClass::TempSp);
        QVERIFY(param);
        // Secures the start value that the rows are built on; were it different, the row with the
        // same value would test something else.
        QCOMPARE(param->content(), Content(25.0));
        Float64ParamDecorator decorator(param);
        QSignalSpy paramSpy(param.get(), &Float64Param::contentChanged);
        // The decorator derives from the parameter's class and inherits its signal, so one signal
        // address serves for both objects.
        QSignalSpy decoratorSpy(&decorator, &Float64Param::contentChanged);

        QCOMPARE(decorator.setContent(value), result);
        // A refused write and one with the same value both leave 25.0 behind.
        const Content expected = changes ? Content(value) : Content(25.0);
        QCOMPARE(param->content(), expected);
        QCOMPARE(decorator.content(), expected);
        // Exactly one signal on each side for a change, even though the write passes through two
        // objects.
        QCOMPARE(paramSpy.count(), changes ? 1 : 0);
        QCOMPARE(decoratorSpy.count(), changes ? 1 : 0);
        if (changes) {
            QCOMPARE(first(decoratorSpy, 0, 0), Content(value));
            QCOMPARE(first(decoratorSpy, 0, 1), Content(25.0));
        }
        // The check is the decorated parameter's own.
        QCOMPARE(decorator.check(value), result);
    }

    // Writes beneath the decorator, as code holding only the parameter would. Whoever listens to
    // the decorator must still hear of it, with the new and old contents in the right places.
    void directWriteIsRepeated()
    {
        const auto param = m_system->dataPoint<Float64Param>(ParamClass::TempSp);
        Float64ParamDecorator decorator(param);
        QSignalSpy spy(&decorator, &Float64Param::contentChanged);
        QCOMPARE(param->setContent(12.5), DataPointError::None);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(first(spy, 0, 0), Content(12.5));
        QCOMPARE(first(spy, 0, 1), Content(25.0));
    }

    void decoratorOfDecorator()
    {
        const auto data = m_system->dataPoint<Float64ProcessData>(ParamClass::TempValue);
        // Held by a shared pointer because that is what a decorator takes, whether the point is
        // itself decorated or not.
        auto inner = std::make_shared<Float64ProcessDataDecorator>(data);
        Float64ProcessDataDecorator outer(inner);
        QSignalSpy dataSpy(data.get(), &Float64ProcessData::contentChanged);
        QSignalSpy innerSpy(inner.get(), &Float64ProcessData::contentChanged);
        QSignalSpy outerSpy(&outer, &Float64ProcessData::contentChanged);

        // The write travels from outer through inner to the data, and the change comes back the
        // other way.
        QCOMPARE(outer.setContent(3.5), DataPointError::None);
        QCOMPARE(data->content(), Content(3.5));
        QCOMPARE(dataSpy.count(), 1);
        QCOMPARE(innerSpy.count(), 1);
        // A layer that announced the change itself as well as repeating it would double the count
        // for each level above.
        QCOMPARE(outerSpy.count(), 1);
        QCOMPARE(first(outerSpy, 0, 0), Content(3.5));
        // Nothing had been written before, so the old content is empty.
        QVERIFY(!first(outerSpy, 0, 1));

        // invalidate acts through the forwarded setter.
        outer.invalidate();
        QVERIFY(!data->content());
        // The spies keep counting from the first write: one signal for 3.5 and one for emptying
        // it.
        QCOMPARE(dataSpy.count(), 2);
        QCOMPARE(outerSpy.count(), 2);
        QVERIFY(!first(outerSpy, 1, 0));
        // The second emission, index 1, still carries the 3.5 that was lost.
        QCOMPARE(first(outerSpy, 1, 1), Content(3.5));
    }

    void resetLeavesClassDefault()
    {
        const auto param = m_system->dataPoint<Float64Param>(ParamClass::TempSp);
        // Written before the decorator exists, so it starts on a content that is not the default
        // and the reset has something to change.
        QCOMPARE(param->setContent(40.0), DataPointError::None);
        Float64ParamDecorator decorator(param);
        QSignalSpy spy(&decorator, &Float64Param::contentChanged);
        QCOMPARE(decorator.resetContent(), DataPointError::None);
        QCOMPARE(param->content(), Content(25.0));
        // The spy was attached after 40.0 was written, so the one signal belongs to the reset.
        QCOMPARE(spy.count(), 1);
    }

    // A class without a default goes back to empty through the decorator as it does directly.
    void resetWithoutDefault()
    {
        const auto param = m_system->dataPoint<StringParam>(ParamClass::Ip4Address);
        QVERIFY(param);
        // Needed first: a reset from the empty start would show nothing.
        QCOMPARE(param->setContent(QStringLiteral("10.0.0.2")), DataPointError::None);
        StringParamDecorator decorator(param);
        QCOMPARE(decorator.resetContent(), DataPointError::None);
        QCOMPARE(param->content(), std::optional<QString>());
    }

    void identityAndProperties()
    {
        const auto param = m_system->dataPoint<Float64Param>(ParamClass::TempSp);
        QCOMPARE(param->setContent(33.0), DataPointError::None);
        // Created on the heap so that it can be deleted in the middle of the test and the
        // parameter examined afterwards.
        auto *decorator = new Float64ParamDecorator(param);

        QCOMPARE(decorator->dataTypeId(), param->dataTypeId());
        QCOMPARE(decorator->dataPointTypeId(), param->dataPointTypeId());
        QCOMPARE(decorator->paramClassId(), param->paramClassId());
        QCOMPARE(decorator->name(), param->name());
        // The node is held weakly and locked for the comparison; the decorator reports the node of
        // the parameter it wraps.
        QCOMPARE(decorator->node().lock(), m_system);
        QCOMPARE(decorator->paramId(), param->paramId());
        QCOMPARE(decorator->decimals(), 2);
        QCOMPARE(decorator->maxValue(), 100.0);
        // Reads the properties by name through the meta-object, the way generic code would, and
        // compares both objects as variants.
        for (const char *property : { "dataTypeId", "dataPointTypeId", "paramClassId", "name", "content", "minValue",
                 "maxValue", "unitTypeId", "paramId", "isPersistent" })
            QCOMPARE(decorator->property(property), param->property(property));
        // The loop only compares the two sides with each other; this pins the actual value.
        QCOMPARE(decorator->property("content"), QVariant(33.0));

        // Going through a plain QObject pointer makes the cast depend on the object's own
        // meta-object and not on the declared type.
        QObject *object = decorator;
        QCOMPARE(qobject_cast<Float64Param *>(object), static_cast<Float64Param *>(decorator));
        QCOMPARE(object->metaObject()->className(), "Data::Tree::Float64ParamDecorator");
        // The decorator has a meta-object of its own, with the parameter class as its direct
        // parent, so the inherited properties and signals are found through it.
        QCOMPARE(object->metaObject()->superClass(), &Float64Param::staticMetaObject);

        // Writing the property takes the forwarded typed setter.
        QVERIFY(decorator->setProperty("content", 34.0));
        QCOMPARE(param->content(), Content(34.0));

        // Taken right before the deletion: the drop by exactly one shows that the decorator held
        // one share of the parameter and gave it back.
        const int ownersBefore = param.use_count();
        delete decorator;
        QCOMPARE(param.use_count(), ownersBefore - 1);
        QCOMPARE(param->content(), Content(34.0));
        // The node still hands out the same object; deleting a decorator does not remove the point
        // from its tree.
        QCOMPARE(m_system->dataPoint<Float64Param>(ParamClass::TempSp), param);
        // A later write reaches nothing that was deleted.
        QCOMPARE(param->setContent(35.0), DataPointError::None);
    }

    void limitSignalsAndNodeExtras()
    {
        const auto count = m_system->dataPoint<Int64Param>(ParamClass::EcFanId);
        QVERIFY(count);
        Int64ParamDecorator decorator(count);
        QSignalSpy minSpy(&decorator, &Int64Param::minValueChanged);
        QSignalSpy maxSpy(&decorator, &Int64Param::maxValueChanged);
        // Emitted by hand, since Qt signals can be emitted from outside the class. This tests the
        // repetition alone, without a real change of the limits.
        emit count->minValueChanged();
        emit count->maxValueChanged();
        QCOMPARE(minSpy.count(), 1);
        QCOMPARE(maxSpy.count(), 1);
        // The upper limit is read through to the decorated parameter.
        QCOMPARE(decorator.maxValue(), 32767LL);

        const auto selector = m_system->dataPoint<NodeParam>(ParamClass::AnalogSignalSrc);
        const auto sensor = m_system->getChild(NodeKey(NodeClass::TempSensor, 0));
        QVERIFY(selector && sensor);
        NodeParamDecorator nodeDecorator(selector);
        // The content of a node parameter is the entry id of the chosen node.
        QCOMPARE(nodeDecorator.setContent(sensor->entryId()), DataPointError::None);
        // Resolving the id must end at the very node object that the tree holds, as the shared
        // pointers are compared.
        QCOMPARE(nodeDecorator.targetNode(), sensor);
        QCOMPARE(nodeDecorator.nodeInterfaceId(), selector->nodeInterfaceId());
    }
};

// No display is needed, so a QCoreApplication is enough. The moc output follows because the test
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestDecorators)
#include "tst_decorators.moc"
