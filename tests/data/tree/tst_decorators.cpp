/*
 * Checks that the typed decorators hand reads, writes, checks and resets on to the data point they
 * wrap and repeat its change signals as their own. For each test function and each data row,
 * init() opens a fresh database fixture and builds a node tree on it, so no test sees what another
 * one wrote. The tests take data points from the system node, wrap them, act on one side and
 * compare the content and signal counts of both. A content signal carries the new content first
 * and the previous content second, both as optionals.
 */
#include "data/SqliteConnection.h"
#include "data/tree/Float64Param.h"
#include "data/tree/Float64ParamDecorator.h"
#include "data/tree/Float64ProcessData.h"
#include "data/tree/Float64ProcessDataDecorator.h"
#include "data/tree/Int64Param.h"
#include "data/tree/Int64ParamDecorator.h"
#include "data/tree/Node.h"
#include "data/tree/NodeParam.h"
#include "data/tree/NodeParamDecorator.h"
#include "data/tree/RegisterConverters.h"
#include "data/tree/StringParam.h"
#include "data/tree/StringParamDecorator.h"
#include "support/DataTreeFixture.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Data::Tree;
using TestSupport::DataTreeFixture;

using Content = std::optional<double>;
// QVariant has to know the optional type, because first() takes it back out of the recorded signal
// arguments.
Q_DECLARE_METATYPE(Content)

class TestDecorators : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataTreeFixture> m_fixture;
    std::unique_ptr<Data::SqliteConnection> m_connection;
    std::shared_ptr<Node> m_root;
    std::shared_ptr<Node> m_system;

    // The index counts emissions from the oldest, so first(spy, 1, 0) is the new content of the
    // second one. A variant of another type also yields an empty optional, so the comparisons with
    // a real number are what prove the argument type.
    static Content first(const QSignalSpy &spy, int index, int arg)
    {
        return spy.at(index).at(arg).value<Content>();
    }

private slots:
    void initTestCase() { registerConverters(); }

    void init()
    {
        m_fixture = std::make_unique<DataTreeFixture>();
        // A failed check leaves init() at once and Qt Test then skips the test body, which is why
        // the tests use m_system without checking it.
        QVERIFY(m_fixture->isValid());
        m_connection = std::make_unique<Data::SqliteConnection>(m_fixture->filePath());
        m_root = Node::createRoot(*m_connection);
        QVERIFY(m_root);
        m_system = m_root->getNode(PurePath{PathItem::Root, NodeKey(NodeClass::Server, 0),
            NodeKey(NodeClass::System, 0)});
        QVERIFY(m_system);
    }

    void cleanup()
    {
        // Released in the reverse order of init(): the nodes were built on the connection, and the
        // connection on the fixture's file.
        m_system.reset();
        m_root.reset();
        m_connection.reset();
        m_fixture.reset();
    }

    void writesAndRefusals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<DataPointError::Id>("result");
        QTest::addColumn<bool>("changes");

        QTest::newRow("accepted") << 30.0 << DataPointError::None << true;
        // Equals the starting content, so the write succeeds and yet signals nothing. The result
        // alone can't tell this row from the accepted one, hence the separate column.
        QTest::newRow("same value") << 25.0 << DataPointError::None << false;
        QTest::newRow("above maximum") << 100.5 << DataPointError::BadValueHigh << false;
        QTest::newRow("below minimum") << -40.5 << DataPointError::BadValueLow << false;
    }

    void writesAndRefusals()
    {
        QFETCH(double, value);
        QFETCH(DataPointError::Id, result);
        QFETCH(bool, changes);

        const auto param = m_system->dataPoint<Float64Param>(ParamClass::TempSp);
        QVERIFY(param);
        // The "same value" row and the expected previous content below both rest on this starting
        // value.
        QCOMPARE(param->content(), Content(25.0));
        Float64ParamDecorator decorator(param);
        QSignalSpy paramSpy(param.get(), &Float64Param::contentChanged);
        // The decorator inherits the signal from Float64Param but is an object of its own, so its
        // emissions are counted apart from those of the parameter.
        QSignalSpy decoratorSpy(&decorator, &Float64Param::contentChanged);

        QCOMPARE(decorator.setContent(value), result);
        // Writing 30.0 leaves 30.0 on both sides with one signal each, while 100.5 is refused and
        // leaves 25.0 with none.
        const Content expected = changes ? Content(value) : Content(25.0);
        QCOMPARE(param->content(), expected);
        QCOMPARE(decorator.content(), expected);
        QCOMPARE(paramSpy.count(), changes ? 1 : 0);
        QCOMPARE(decoratorSpy.count(), changes ? 1 : 0);
        if (changes) {
            QCOMPARE(first(decoratorSpy, 0, 0), Content(value));
            QCOMPARE(first(decoratorSpy, 0, 1), Content(25.0));
        }
        // The check is the decorated parameter's own.
        QCOMPARE(decorator.check(value), result);
    }

    void directWriteIsRepeated()
    {
        const auto param = m_system->dataPoint<Float64Param>(ParamClass::TempSp);
        Float64ParamDecorator decorator(param);
        QSignalSpy spy(&decorator, &Float64Param::contentChanged);
        // The write bypasses the decorator, so its signal can't come from its own setter and must
        // follow from the parameter's.
        QCOMPARE(param->setContent(12.5), DataPointError::None);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(first(spy, 0, 0), Content(12.5));
        QCOMPARE(first(spy, 0, 1), Content(25.0));
    }

    void decoratorOfDecorator()
    {
        const auto data = m_system->dataPoint<Float64ProcessData>(ParamClass::TempValue);
        auto inner = std::make_shared<Float64ProcessDataDecorator>(data);
        Float64ProcessDataDecorator outer(inner);
        QSignalSpy dataSpy(data.get(), &Float64ProcessData::contentChanged);
        QSignalSpy innerSpy(inner.get(), &Float64ProcessData::contentChanged);
        QSignalSpy outerSpy(&outer, &Float64ProcessData::contentChanged);

        // The write passes from outer through inner to the data, and the signal comes back the
        // same way. A count of exactly one at each level rules out a level that signals both on
        // its own write and on the repeated signal.
        QCOMPARE(outer.setContent(3.5), DataPointError::None);
        QCOMPARE(data->content(), Content(3.5));
        QCOMPARE(dataSpy.count(), 1);
        QCOMPARE(innerSpy.count(), 1);
        QCOMPARE(outerSpy.count(), 1);
        QCOMPARE(first(outerSpy, 0, 0), Content(3.5));
        // The process value was empty before this write, unlike the set point, which starts at
        // 25.0.
        QVERIFY(!first(outerSpy, 0, 1));

        // invalidate acts through the forwarded setter.
        outer.invalidate();
        QVERIFY(!data->content());
        QCOMPARE(dataSpy.count(), 2);
        QCOMPARE(outerSpy.count(), 2);
        QVERIFY(!first(outerSpy, 1, 0));
        QCOMPARE(first(outerSpy, 1, 1), Content(3.5));
    }

    void resetLeavesClassDefault()
    {
        const auto param = m_system->dataPoint<Float64Param>(ParamClass::TempSp);
        // Moves the content off its default before the spy exists, so the single signal counted
        // below belongs to the reset from 40.0 to 25.0.
        QCOMPARE(param->setContent(40.0), DataPointError::None);
        Float64ParamDecorator decorator(param);
        QSignalSpy spy(&decorator, &Float64Param::contentChanged);
        QCOMPARE(decorator.resetContent(), DataPointError::None);
        QCOMPARE(param->content(), Content(25.0));
        QCOMPARE(spy.count(), 1);
    }

    // A class without a default goes back to empty through the decorator as it does directly.
    void resetWithoutDefault()
    {
        const auto param = m_system->dataPoint<StringParam>(ParamClass::Ip4Address);
        QVERIFY(param);
        QCOMPARE(param->setContent(QStringLiteral("10.0.0.2")), DataPointError::None);
        StringParamDecorator decorator(param);
        QCOMPARE(decorator.resetContent(), DataPointError::None);
        QCOMPARE(param->content(), std::optional<QString>());
    }

    void identityAndProperties()
    {
        const auto param = m_system->dataPoint<Float64Param>(ParamClass::TempSp);
        QCOMPARE(param->setContent(33.0), DataPointError::None);
        // Held by a plain pointer so that the test can delete it midway and look at what remains
        // of the parameter.
        auto *decorator = new Float64ParamDecorator(param);

        QCOMPARE(decorator->dataTypeId(), param->dataTypeId());
        QCOMPARE(decorator->dataPointTypeId(), param->dataPointTypeId());
        QCOMPARE(decorator->paramClassId(), param->paramClassId());
        QCOMPARE(decorator->name(), param->name());
        QCOMPARE(decorator->node().lock(), m_system);
        QCOMPARE(decorator->paramId(), param->paramId());
        QCOMPARE(decorator->decimals(), 2);
        QCOMPARE(decorator->maxValue(), 100.0);
        // Reads through the meta-object by name, not through the getters. A name unknown to both
        // objects would compare equal as two invalid variants, so spelling matters when adding
        // one.
        for (const char *property : {"dataTypeId", "dataPointTypeId", "paramClassId", "name",
                 "content", "minValue", "maxValue", "unitTypeId", "paramId", "isPersistent"})
            QCOMPARE(decorator->property(property), param->property(property));
        QCOMPARE(decorator->property("content"), QVariant(33.0));

        QObject *object = decorator;
        QCOMPARE(qobject_cast<Float64Param *>(object), static_cast<Float64Param *>(decorator));
        QCOMPARE(object->metaObject()->className(), "Data::Tree::Float64ParamDecorator");
        QCOMPARE(object->metaObject()->superClass(), &Float64Param::staticMetaObject);

        // Writing the property takes the forwarded typed setter.
        QVERIFY(decorator->setProperty("content", 34.0));
        QCOMPARE(param->content(), Content(34.0));

        // The decorator holds one share of the parameter. Deleting it must give back just that
        // share and leave the content and the tree's own object as they were.
        const int ownersBefore = param.use_count();
        delete decorator;
        QCOMPARE(param.use_count(), ownersBefore - 1);
        QCOMPARE(param->content(), Content(34.0));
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
        // Emitted by hand, so the forwarding is tested without any limit having to change.
        emit count->minValueChanged();
        emit count->maxValueChanged();
        QCOMPARE(minSpy.count(), 1);
        QCOMPARE(maxSpy.count(), 1);
        QCOMPARE(decorator.maxValue(), 32767LL);

        const auto selector = m_system->dataPoint<NodeParam>(ParamClass::AnalogSignalSrc);
        const auto sensor = m_system->getChild(NodeKey(NodeClass::TempSensor, 0));
        QVERIFY(selector && sensor);
        NodeParamDecorator nodeDecorator(selector);
        // The selector's content is the entry id of a node, which targetNode() must resolve to the
        // same object that getChild() returned.
        QCOMPARE(nodeDecorator.setContent(sensor->entryId()), DataPointError::None);
        QCOMPARE(nodeDecorator.targetNode(), sensor);
        QCOMPARE(nodeDecorator.nodeInterfaceId(), selector->nodeInterfaceId());
    }
};

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestDecorators)
#include "tst_decorators.moc"
