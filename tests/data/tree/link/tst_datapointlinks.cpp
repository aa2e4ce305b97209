/*
 * Checks how a value travels from a data point below the selected sensor to a linked side, which
 * is either a content object that offers the value itself or a link that writes into a target data
 * point. Each test starts from a new fixture with one coil, two sensors of known values and a
 * selector whose content is a node's entry id. Writing the selector re-binds linked contents and
 * indirect links, while a direct link is given its source outright. Links copy from connect() on;
 * linked contents follow the selector from construction.
 */
#include "data/SqliteConnection.h"
#include "data/tree/link/DataPointLink.h"
#include "data/tree/link/IndirectDataPointLink.h"
#include "data/tree/link/LinkedBoolContent.h"
#include "data/tree/link/LinkedFloat64Content.h"
#include "data/tree/link/LinkedInt64Content.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "support/DataTreeFixture.h"
#include "support/LogCapture.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

using namespace Data::Tree;
using TestSupport::DataTreeFixture;
using TestSupport::LogCapture;

using Content = std::optional<double>;
using IntContent = std::optional<long long>;

namespace Data::Tree {
// The instances the components use.
template class DataPointLink<const BoolProcessData, BoolProcessData>;
// An explicit instantiation compiles all members of the template, also those that no test calls. A
// source and target pair that a member cannot handle therefore breaks the build here.
template class DataPointLink<BoolProcessData, BoolProcessData>;
template class DataPointLink<const BoolParam, BoolProcessData>;
template class DataPointLink<const EnumParam, EnumProcessData>;
template class DataPointLink<const Float64ProcessData, Float64ProcessData>;
template class DataPointLink<Float64ProcessData, Float64ProcessData>;
template class DataPointLink<const Float64Param, Float64ProcessData>;
template class DataPointLink<Float64Param, Float64ProcessData>;
template class IndirectDataPointLink<const Float64ProcessData, Float64ProcessData>;
template class IndirectDataPointLink<Float64ProcessData, Float64ProcessData>;
} // namespace Data::Tree

namespace {

// Travels through the data tables as an int and is cast back in the test, so the enum needs no
// metatype declaration.
enum class LinkKind { LinkedContent, DirectLink, IndirectLink };

// Rounds the copied value to whole numbers.
class RoundingLink : public DataPointLink<const Float64ProcessData, Float64ProcessData>
{
public:
    using DataPointLink::DataPointLink;
    // Counts calls of update(): one for the copy made by connect() and one for each later change
    // of the source.
    int updates = 0;

protected:
    // Does nothing but count. The rounded values still reach the target, so they get there through
    // convert() and not through this hook.
    void update(const Float64ProcessData &) override { ++updates; }
    ContentType convert(const Float64ProcessData &source) override
    {
        // An empty source must stay empty, so the optional is tested before it is read. std::round
        // goes to the nearest whole number: 3.4 gives 3 and 4.6 gives 5.
        const auto value = source.content();
        return value ? ContentType(std::round(*value)) : ContentType();
    }
};

// Records every content the target passes through.
void recordContents(Float64ProcessData &target, QList<QVariant> &contents)
{
    // The list is captured by reference and must be alive whenever target emits. Empty content is
    // stored as an invalid QVariant, which keeps it apart from a real 0.0.
    QObject::connect(&target, &Float64ProcessData::contentChanged, &target,
        [&contents](const Content &newContent) { contents << (newContent ? QVariant(*newContent) : QVariant()); });
}

} // namespace

// Both sensors hang below the coil, and the coil's own TempValue serves as the target, so source
// and target have the same parameter class but sit in different nodes.
class TestDataPointLinks : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataTreeFixture> m_fixture;
    // Passed to Node::createRoot by reference, so it is opened before the nodes are loaded and
    // closed after they are released.
    std::unique_ptr<Data::SqliteConnection> m_connection;
    std::shared_ptr<Node> m_root;
    std::shared_ptr<Node> m_coil;
    // Index i is the sub-index of the sensor. Sensor 0 holds temperature 10 and fan id 5, sensor 1
    // holds 20 and 7.
    std::shared_ptr<Node> m_sensors[2];
    // Holds the entry id of the selected sensor, or nothing. It is empty after init, and tests
    // rely on that to build links without a source.
    std::shared_ptr<NodeParam> m_selector;

    std::shared_ptr<Float64ProcessData> temp(int sensor)
    {
        return m_sensors[sensor]->dataPoint<Float64ProcessData>(ParamClass::TempValue);
    }
    // Gives the same object on repeated calls, which badSourceLinksNothing uses to prove that a
    // failed link did not replace the data point.
    std::shared_ptr<Int64Param> fanId(int sensor)
    {
        return m_sensors[sensor]->dataPoint<Int64Param>(ParamClass::EcFanId);
    }
    // Selects a sensor by index; a negative index clears the selection. A failing QCOMPARE marks
    // the test as failed but returns from this helper only, so the calling test runs on.
    void select(int sensor)
    {
        // Default constructed means empty, which is what is written for a negative index.
        NodeParam::ContentType id;
        if (sensor >= 0)
            id = m_sensors[sensor]->entryId();
        QCOMPARE(m_selector->setContent(id), DataPointError::None);
    }

private slots:
    void initTestCase() { registerConverters(); }

    void init()
    {
        // The order matters: the fixture provides the file, the connection opens it, and the tree
        // is read through the connection.
        m_fixture = std::make_unique<DataTreeFixture>();
        QVERIFY(m_fixture->isValid());
        m_connection = std::make_unique<Data::SqliteConnection>(m_fixture->filePath());
        m_root = Node::createRoot(*m_connection);
        QVERIFY(m_root);
        // getNode creates the nodes of the path that are not stored yet, so the fixture does not
        // have to bring a coil.
        m_coil
            = m_root->getNode(PurePath { PathItem::Root, NodeKey(NodeClass::Coils, 0), NodeKey(NodeClass::Coil, 0) });
        QVERIFY(m_coil);
        for (int i = 0; i < 2; ++i) {
            m_sensors[i] = m_coil->getChild(NodeKey(NodeClass::TempSensor, i));
            QVERIFY(m_sensors[i]);
            // The two values differ so that a test can tell from the linked value which sensor it
            // came from: i = 0 gives 10 and i = 1 gives 20.
            QCOMPARE(temp(i)->setContent(10.0 * (i + 1)), DataPointError::None);
            // Writing the fan id here also creates the Int64Param, so a link that later asks for
            // EcFanId as a floating-point value meets a data point of another type.
            QCOMPARE(fanId(i)->setContent(i == 0 ? 5 : 7), DataPointError::None);
        }
        m_selector = m_coil->dataPoint<NodeParam>(ParamClass::AnalogSignalSrc);
        QVERIFY(m_selector);
    }

    void cleanup()
    {
        // Releases in the reverse order of init: data point and nodes first, then the connection
        // they were loaded through, and the fixture with its file last.
        m_selector.reset();
        m_sensors[0].reset();
        m_sensors[1].reset();
        m_coil.reset();
        m_root.reset();
        m_connection.reset();
        m_fixture.reset();
    }

    void linkedContentFollowsSelection()
    {
        LinkedFloat64Content linked(m_selector, ParamClass::TempValue);
        LinkedBoolContent linkedBool(m_selector, ParamClass::ReleaseActive);
        QVERIFY(!linked.content());
        // With no data point behind it, the linked content reports unit type 0; once bound it
        // passes on the unit of the sensor.
        QCOMPARE(int(linked.unitTypeId()), 0);
        QSignalSpy spy(&linked, &LinkedFloat64Content::contentChanged);
        QSignalSpy boolSpy(&linkedBool, &LinkedBoolContent::contentChanged);

        select(0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(linked.content(), Content(10.0));
        QCOMPARE(linked.unitTypeId(), temp(0)->unitTypeId());
        // A created process data starts empty.
        QCOMPARE(boolSpy.count(), 1);
        // The bool side was empty before the selection and is empty after it, yet one
        // contentChanged is expected: binding to a new source is reported even if the value is the
        // same.
        QVERIFY(!linkedBool.content());

        QCOMPARE(temp(0)->setContent(11.0), DataPointError::None);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(linked.content(), Content(11.0));

        select(1);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(linked.content(), Content(20.0));
        // The old sensor is no longer followed.
        QCOMPARE(temp(0)->setContent(12.0), DataPointError::None);
        // Still 3, although sensor 0 has just changed to 12: re-binding must drop the connection
        // to the old source, or this write would be counted as well.
        QCOMPARE(spy.count(), 3);

        select(-1);
        // Clearing the selection counts as one more change, from 20 to empty.
        QCOMPARE(spy.count(), 4);
        QVERIFY(!linked.content());
    }

    void linkedInt64ReportsPreviousContent()
    {
        // Selected before the linked content is built, so construction alone has to pick up the 5.
        select(0);
        LinkedInt64Content linked(m_selector, ParamClass::EcFanId);
        QCOMPARE(linked.content(), IntContent(5));
        QStringList order;
        connect(&linked, &LinkedInt64Content::linkChanged, this, [&] { order << "link"; });
        connect(&linked, &LinkedInt64Content::contentChanged, this,
            [&](const IntContent &newContent, const IntContent &oldContent) {
                // Both optionals are dereferenced unchecked. That holds here because the content
                // goes from 5 to 7 to 8 and is never empty in between.
                order << QStringLiteral("content %1 %2").arg(*newContent).arg(*oldContent);
            });

        select(1);
        // The new link is announced before the new content, and the old content is the 5 of the
        // previous sensor, not an empty value. A re-bind that passed through empty would add an
        // entry or crash the lambda.
        QCOMPARE(order, (QStringList { "link", "content 7 5" }));
        QCOMPARE(fanId(1)->setContent(8), DataPointError::None);
        QCOMPARE(order.last(), QStringLiteral("content 8 7"));
    }

    void selectionWithoutDataPoint()
    {
        LogCapture log;
        select(0);
        // A class that no node can hold.
        LinkedFloat64Content linked(m_selector, ParamClass::EcFanPower);
        QVERIFY(!linked.content());
        const auto warnings = log.messages(QtWarningMsg, QStringLiteral("tavo.data.tree"));
        // The one warning comes from building the linked content, which asks the selected node for
        // a data point it cannot create.
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().text.startsWith(
            QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::EcFanPower in Node(")));

        // The indirect link empties a target it filled before.
        const auto target = m_coil->dataPoint<Float64ProcessData>(ParamClass::TempValue);
        IndirectDataPointLink<const Float64ProcessData, Float64ProcessData> link(m_selector, ParamClass::TempValue,
            target);
        // The coil's target takes the 10 of sensor 0, which gives the second link something it
        // could wrongly erase.
        link.connect();
        QCOMPARE(target->content(), Content(10.0));
        // A source of another type: a warning, no inner link, and a target it never filled stays.
        IndirectDataPointLink<const Float64ProcessData, Float64ProcessData> wrong(m_selector, ParamClass::EcFanId,
            target);
        wrong.connect();
        // The count covers the whole log since the start of the test: one warning from the linked
        // content and one from this link.
        QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.data.tree")).size(), 2);
        QCOMPARE(target->content(), Content(10.0));
        QCOMPARE(temp(0)->setContent(11.0), DataPointError::None);
        // The first link is still bound, so the failed one on the same target did not disturb it.
        QCOMPARE(target->content(), Content(11.0));
    }

    void directLink()
    {
        const auto source = temp(0);
        QCOMPARE(source->setContent(3.5), DataPointError::None);
        const auto target = m_coil->dataPoint<Float64ProcessData>(ParamClass::TempValue);
        QCOMPARE(target->setContent(1.0), DataPointError::None);
        {
            DataPointLink<const Float64ProcessData, Float64ProcessData> link(source, target);
            // Construction already empties the target, so the 1.0 is gone before connect() copies
            // the 3.5.
            QVERIFY(!target->content());
            link.connect();
            QCOMPARE(target->content(), Content(3.5));

            QSignalSpy targetSpy(target.get(), &Float64ProcessData::contentChanged);
            link.connect();
            // A repeated connect() must leave the target alone; emptying and refilling it would
            // show up as two signals.
            QCOMPARE(targetSpy.count(), 0);

            Content seenInside;
            connect(source.get(), &Float64ProcessData::contentChanged, this, [&] { seenInside = target->content(); });
            QCOMPARE(source->setContent(4.0), DataPointError::None);
            QCOMPARE(seenInside, Content(4.0));
            // One copy per change: the second connect did not connect again.
            QCOMPARE(targetSpy.count(), 1);
        }
        // Destroying the link empties the target, so no value stays behind that nothing keeps up
        // to date.
        QVERIFY(!target->content());
        QCOMPARE(source->setContent(5.0), DataPointError::None);
        QVERIFY(!target->content());
    }

    void subclassFiltersValue()
    {
        const auto source = temp(0);
        QCOMPARE(source->setContent(3.4), DataPointError::None);
        const auto target = m_coil->dataPoint<Float64ProcessData>(ParamClass::TempValue);
        RoundingLink link(source, target);
        // The first copy happens here and not in the constructor. While a base class is being
        // constructed, virtual calls do not reach the overrides of RoundingLink, so an earlier
        // copy would not be rounded.
        link.connect();
        QCOMPARE(target->content(), Content(3.0));
        QCOMPARE(source->setContent(4.6), DataPointError::None);
        QCOMPARE(target->content(), Content(5.0));
        QCOMPARE(link.updates, 2);
    }

    // The rule of every kind of link: at each binding the linked side takes what its source holds
    // at that moment, empty when the source is empty, and follows it from then on. Sensor 0 holds
    // 10, sensor 1 holds 20, but those in emptied, and the target a stale 99. Steps: "bind N"
    // links sensor N, "empty N" empties it; seen: the linked value after each step.
    void linkTakesWhatStands_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariantList>("emptied");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QVariantList>("seen");

        // An invalid QVariant stands for empty content, as in the conversion at the end of each
        // step.
        const QVariant none;
        const std::pair<LinkKind, const char *> kinds[] = { { LinkKind::LinkedContent, "linked content" },
            { LinkKind::DirectLink, "direct link" }, { LinkKind::IndirectLink, "indirect link" } };
        // Three kinds with five rows each give 15 cases; the kind's name in front keeps the row
        // names distinct.
        for (const auto &[kind, name] : kinds) {
            QTest::addRow("%s: bind", name)
                << int(kind) << QVariantList {} << QStringList { "bind 0" } << QVariantList { 10.0 };
            QTest::addRow("%s: re-bind to a source that holds a value", name)
                << int(kind) << QVariantList {} << QStringList { "bind 0", "bind 1" } << QVariantList { 10.0, 20.0 };
            QTest::addRow("%s: bind to an empty source", name)
                << int(kind) << QVariantList { 0 } << QStringList { "bind 0" } << QVariantList { none };
            // Sensor 1 is emptied before the first step. "bind 0" shows 10, then "bind 1" must
            // show empty, not the 10 left over from sensor 0.
            QTest::addRow("%s: re-bind to an empty source", name)
                << int(kind) << QVariantList { 1 } << QStringList { "bind 0", "bind 1" } << QVariantList { 10.0, none };
            QTest::addRow("%s: source emptied after the bind", name)
                << int(kind) << QVariantList {} << QStringList { "bind 0", "empty 0" } << QVariantList { 10.0, none };
        }
    }

    void linkTakesWhatStands()
    {
        QFETCH(int, kind);
        QFETCH(QVariantList, emptied);
        QFETCH(QStringList, steps);
        QFETCH(QVariantList, seen);

        for (const QVariant &sensor : emptied)
            QCOMPARE(temp(sensor.toInt())->setContent(std::nullopt), DataPointError::None);
        using Link = DataPointLink<const Float64ProcessData, Float64ProcessData>;
        const auto target = m_coil->dataPoint<Float64ProcessData>(ParamClass::TempValue);
        // A stale value makes the check strict: a link that simply skips an empty source would
        // leave 99 and fail.
        QCOMPARE(target->setContent(99.0), DataPointError::None);
        std::unique_ptr<LinkedFloat64Content> linked;
        std::unique_ptr<Link> direct;
        // Built for all kinds but without effect until connect(); indirectLink checks that
        // construction writes nothing to the target.
        IndirectDataPointLink<const Float64ProcessData, Float64ProcessData> indirect(m_selector, ParamClass::TempValue,
            target);
        // Linked content and indirect link are built on their first selection and re-bound by the
        // next; a direct link is built anew on the other source.
        const auto bind = [&](int sensor) {
            switch (LinkKind(kind)) {
            case LinkKind::LinkedContent:
                // The selection comes before construction, so the first bind tests building on an
                // existing selection and the second tests following a change.
                select(sensor);
                if (!linked)
                    linked = std::make_unique<LinkedFloat64Content>(m_selector, ParamClass::TempValue);
                break;
            case LinkKind::DirectLink:
                // The old link goes first, because its destruction empties the target. This way
                // two links never share the target, and the emptying comes before the new value.
                direct.reset();
                direct = std::make_unique<Link>(temp(sensor), target);
                direct->connect();
                break;
            case LinkKind::IndirectLink:
                select(sensor);
                // On a second bind the link is already connected and has followed the selection by
                // itself; the repeated call must not change the result.
                indirect.connect();
                break;
            }
        };

        QVariantList values;
        for (const QString &step : steps) {
            // Takes what follows the first space: "bind 1" gives 1.
            const int sensor = step.section(QLatin1Char(' '), 1).toInt();
            if (step.startsWith(QLatin1String("bind")))
                bind(sensor);
            else
                QCOMPARE(temp(sensor)->setContent(std::nullopt), DataPointError::None);
            // linked is set for the linked content kind alone, from its first bind on; both link
            // kinds are read through the target they write to.
            const Content value = linked ? linked->content() : target->content();
            values << (value ? QVariant(*value) : QVariant());
        }
        QCOMPARE(values, seen);
    }

    // A source of another type (a warning that names class and node) or a selection of no node
    // (refused) links nothing: the linked side stays as it was, and neither the selection nor the
    // node's own data point changes.
    void badSourceLinksNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("missingNode");
        // The direct link is left out: it receives its source as a typed data point and has no
        // selector that could point to a wrong one.
        for (const auto &[kind, name] : { std::pair(LinkKind::LinkedContent, "linked content"),
                 std::pair(LinkKind::IndirectLink, "indirect link") }) {
            QTest::addRow("%s: another type", name) << int(kind) << false;
            QTest::addRow("%s: no such node", name) << int(kind) << true;
        }
    }

    void badSourceLinksNothing()
    {
        QFETCH(int, kind);
        QFETCH(bool, missingNode);

        // A selection of no node is refused where it is written.
        const NodeParam::ContentType selection = missingNode ? NodeParam::ContentType() : m_sensors[0]->entryId();
        // 9999 is the id of no node here, so an error is expected exactly in the missingNode rows;
        // in the others the write must succeed.
        QCOMPARE(m_selector->setContent(missingNode ? 9999 : selection) != DataPointError::None, missingNode);
        const auto target = m_coil->dataPoint<Float64ProcessData>(ParamClass::TempValue);
        QCOMPARE(target->setContent(99.0), DataPointError::None);
        // Starts after the setup, so the warnings counted below come from the linking.
        LogCapture log;
        Content linkedValue;
        if (LinkKind(kind) == LinkKind::LinkedContent) {
            // EcFanId exists as an integer parameter in the selected sensor, so it cannot serve as
            // a Float64 source.
            const LinkedFloat64Content linked(m_selector, ParamClass::EcFanId);
            linkedValue = linked.content();
        } else {
            IndirectDataPointLink<const Float64ProcessData, Float64ProcessData> link(m_selector, ParamClass::EcFanId,
                target);
            link.connect();
            // Read while the link still exists, since destroying a link may itself change the
            // target.
            linkedValue = target->content();
        }
        const auto warnings = log.messages(QtWarningMsg, QStringLiteral("tavo.data.tree"));
        // The refused selection leaves the selector empty, so there is no node to look in and
        // nothing to warn about.
        QCOMPARE(warnings.size(), missingNode ? 0 : 1);
        if (!missingNode) {
            QVERIFY(warnings.first().text.startsWith(
                QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::EcFanId in Node(")));
        }
        // A linked content has no value of its own and is empty, while the target of the link
        // keeps the 99 it held.
        QCOMPARE(linkedValue, LinkKind(kind) == LinkKind::LinkedContent ? Content() : Content(99.0));
        QCOMPARE(m_selector->content(), selection);
        QCOMPARE(fanId(0)->content(), IntContent(5));
        QCOMPARE(m_sensors[0]->dataPoint<Int64Param>(ParamClass::EcFanId), fanId(0));
    }

    void indirectLink_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("next");
        QTest::addColumn<QList<QVariant>>("contents");

        // Sensor 0 holds 10, sensor 1 holds 20; -1 is an empty selection.
        QTest::newRow("A to B") << 0 << 1 << QList<QVariant> { QVariant(10.0), QVariant(), QVariant(20.0) };
        QTest::newRow("A cleared") << 0 << -1 << QList<QVariant> { QVariant(10.0), QVariant() };
        // Connecting with an empty selection emits nothing, so the 20 is the first content seen.
        QTest::newRow("empty to B") << -1 << 1 << QList<QVariant> { QVariant(20.0) };
        // Selecting the same sensor again must not re-bind; that would add an empty entry and a
        // second 10.
        QTest::newRow("A again") << 0 << 0 << QList<QVariant> { QVariant(10.0) };
    }

    void indirectLink()
    {
        QFETCH(int, start);
        QFETCH(int, next);
        QFETCH(QList<QVariant>, contents);

        select(start);
        const auto target = m_coil->dataPoint<Float64ProcessData>(ParamClass::TempValue);
        QList<QVariant> seen;
        recordContents(*target, seen);
        IndirectDataPointLink<Float64ProcessData, Float64ProcessData> link(m_selector, ParamClass::TempValue, target);
        // Construction must not touch the target; the first write belongs to connect().
        QVERIFY(seen.isEmpty());
        link.connect();
        select(next);
        QCOMPARE(seen, contents);

        // Only the selected sensor reaches the target.
        seen.clear();
        // Both sensors change, but one at most may arrive. With next = 1 the target shows just -2,
        // with next = 0 just -1, and with an empty selection nothing.
        QCOMPARE(temp(0)->setContent(-1.0), DataPointError::None);
        QCOMPARE(temp(1)->setContent(-2.0), DataPointError::None);
        QList<QVariant> followed;
        if (next >= 0)
            followed << QVariant(next == 0 ? -1.0 : -2.0);
        QCOMPARE(seen, followed);
    }
};

// Runs the tests with a QCoreApplication and no GUI. The .moc include below is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDataPointLinks)
#include "tst_datapointlinks.moc"
