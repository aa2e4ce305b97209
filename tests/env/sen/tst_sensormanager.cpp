/*
 * Checks how sensors come and go with the stored sensor counts, first through Environment, which
 * holds a manager for each sensor kind, then through a single pressure SensorManager. The count
 * parameter on the sensors node is the driver: a test sets it, or calls addSensor() and
 * removeSensor(), and then compares the announced keys, the number of sensors and the data points
 * in the tree. Every test builds its own UnitTree and loads it before a manager exists, because
 * managers are built on the loaded nodes. Changes to the fixture's database come before load(),
 * and the tree is declared ahead of the manager so that it outlives it.
 */
#include "data/tree/Paths.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/Environment.h"
#include "env/sen/PressSensorFactory.h"
#include "env/sen/Sensor.h"
#include "env/sen/SensorManager.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QTest>

#include <vector>

using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::Int64Param;
using Data::Tree::NodeClass;
using Data::Tree::NodeKey;
using Data::Tree::NodeParam;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;
using TestSupport::UnitTree;

namespace {

// The keys a manager or the environment announced, in order.
struct Announcements
{
    std::vector<NodeKey> added;
    std::vector<NodeKey> removed;

    // A template because SensorManager and Environment both have sensorAdded and sensorRemoved
    // with a NodeKey, so one recorder serves either. The connections have no context object and
    // last as long as the source, while the lambdas hold this; the recorder must therefore stay at
    // its address, uncopied and unmoved, as long as the source can emit.
    template<typename Source>
    void follow(Source *source)
    {
        QObject::connect(source, &Source::sensorAdded, [this](const NodeKey &key) { added.push_back(key); });
        QObject::connect(source, &Source::sensorRemoved, [this](const NodeKey &key) { removed.push_back(key); });
    }
};

// Builds the expected keys in the order given, so a comparison with them checks the order of the
// announcements as well as their content: { 2, 1 } does not match a removal of 1 before 2.
std::vector<NodeKey> keys(NodeClass::Id nodeClass, std::initializer_list<int> subidxs)
{
    std::vector<NodeKey> result;
    for (int subidx : subidxs)
        result.emplace_back(nodeClass, subidx);
    return result;
}

} // namespace

// Qt Test runs the private slots as tests, one after the other. The two helpers stand in the plain
// private section so that they are not taken for tests.
class TestSensorManager : public QObject
{
    Q_OBJECT

private:
    // The parameter returned is the one the manager itself follows, so setContent() on it adds or
    // removes sensors as soon as a manager exists. Without a manager it merely stores the number
    // for a later one to find.
    std::shared_ptr<Int64Param> count(const UnitTree &tree, ParamClass::Id id)
    {
        return tree.point<Int64Param>(Paths::envSensors(), id);
    }

    // The manager takes over the factory, which builds the sensors, and is told which count
    // parameter to follow. Sensors for the count standing at this moment are built inside the
    // constructor, before a test can connect to the signals; a test that wants to see
    // announcements must change the count afterwards.
    std::unique_ptr<Env::Sen::SensorManager> pressManager(const UnitTree &tree)
    {
        return std::make_unique<Env::Sen::SensorManager>(tree.node(Paths::envSensors()), NodeClass::PressSensor,
            std::make_unique<Env::Sen::PressSensorFactory>(), ParamClass::PressSensorCount);
    }

private slots:
    void environmentHoldsTheNineKindsInOrder()
    {
        UnitTree tree { UnitTree::Unloaded {} };
        QVERIFY(tree.load());
        // Configured before start-up: built, not announced.
        QCOMPARE(count(tree, ParamClass::HumiditySensorCount)->setContent(2), Data::Tree::DataPointError::None);

        Env::Environment environment(tree.node(Paths::envSensors())->parent());
        // Collected in iteration order and compared as a whole, so a missing kind, an extra one or
        // two that changed places would each fail the test.
        std::vector<NodeClass::Id> order;
        for (const auto &[nodeClass, manager] : environment.sensorManagers()) {
            QCOMPARE(manager->nodeClass(), nodeClass);
            order.push_back(nodeClass);
        }
        const std::vector<NodeClass::Id> expected { NodeClass::TempSensor, NodeClass::PressSensor,
            NodeClass::TempSpSignal, NodeClass::PressSpSignal, NodeClass::FanCvSignal, NodeClass::TempSpOffsetSignal,
            NodeClass::PressSpOffsetSignal, NodeClass::HumiditySensor, NodeClass::ConductivitySensor };
        QCOMPARE(order, expected);
        QCOMPARE(environment.sensorManagers().at(NodeClass::HumiditySensor)->sensorCount(), std::size_t(2));
        // A count of 2 gives the sub-indices 0 and 1, so 1 is the highest one in use.
        QVERIFY(tree.node(Paths::envSensors())->findChild(NodeKey(NodeClass::HumiditySensor, 1)));
        // Runs one pass with sensors of a configured kind present and the other managers at their
        // loaded counts. No result is compared; the pass has to return.
        environment.process();
    }

    void environmentAddsAndRemovesByNodeClass()
    {
        UnitTree tree { UnitTree::Unloaded {} };
        QVERIFY(tree.load());
        const auto humidityCount = count(tree, ParamClass::HumiditySensorCount);
        // The test raises the count from 1 to 2, which needs a maximum of at least 2. Checking it
        // here separates an unsuitable schema from a failing addSensor().
        QVERIFY(humidityCount->maxValue() > 1);
        QCOMPARE(humidityCount->setContent(1), Data::Tree::DataPointError::None);

        Env::Environment environment(tree.node(Paths::envSensors())->parent());
        Announcements announced;
        announced.follow(&environment);
        std::size_t addedDuringCall = 0;
        // Connected after follow(), and Qt calls slots in the order of their connection, so the
        // recorder has already stored the key when this lambda reads the size. The 1 expected
        // below shows that the signal arrived within addSensor(), not later through an event loop.
        connect(&environment, &Env::Environment::sensorAdded, this, [&] { addedDuringCall = announced.added.size(); });

        TestSupport::LogCapture log;
        // The return value is the sub-index of the new sensor, not the new count: with sensor 0
        // present, the next one is 1 and the count becomes 2. The caller does not touch the count;
        // addSensor() raises the parameter itself.
        QCOMPARE(environment.addSensor(NodeClass::HumiditySensor), std::optional<int>(1));
        QCOMPARE(announced.added, keys(NodeClass::HumiditySensor, { 1 }));
        QCOMPARE(addedDuringCall, std::size_t(1));
        QCOMPARE(humidityCount->content(), std::optional<long long>(2));
        QVERIFY(log.contains(QStringLiteral("adding sensor (")));

        QCOMPARE(environment.removeSensor(NodeClass::HumiditySensor), std::optional<int>(1));
        QCOMPARE(announced.removed, keys(NodeClass::HumiditySensor, { 1 }));

        // Not a sensor kind.
        QCOMPARE(environment.removeSensor(NodeClass::Env), std::nullopt);
        // A node class without a manager gives an empty result in both directions and announces
        // nothing, so the sizes checked next are still 1 from the humidity sensor above.
        QCOMPARE(environment.addSensor(NodeClass::Env), std::nullopt);
        QCOMPARE(announced.added.size(), std::size_t(1));
        QCOMPARE(announced.removed.size(), std::size_t(1));
    }

    void countChangesAddAndRemoveSensors()
    {
        UnitTree tree { UnitTree::Unloaded {} };
        QVERIFY(tree.load());
        const auto pressCount = count(tree, ParamClass::PressSensorCount);
        QCOMPARE(pressCount->content(), std::optional<long long>(0));
        auto manager = pressManager(tree);
        Announcements announced;
        announced.follow(manager.get());

        // One step from 0 to 3 must announce three sensors, counting upwards from sub-index 0.
        QCOMPARE(pressCount->setContent(3), Data::Tree::DataPointError::None);
        QCOMPARE(announced.added, keys(NodeClass::PressSensor, { 0, 1, 2 }));
        QCOMPARE(manager->sensorCount(), std::size_t(3));

        // Each sensor has an input and settings of its own.
        const auto input = tree.node(Paths::envDevicesIocAnalogInput(0));
        // All three sensors select the same input, but their maxima are 10, 11 and 12. The
        // different numbers let the check at the end tell whether sensor 2 got back its own
        // setting.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(UnitTree::select(tree.point<NodeParam>(Paths::envSensorsPressSensor(i), ParamClass::AnalogInputSrc),
                input));
            QCOMPARE(tree.point<Float64Param>(Paths::envSensorsPressSensor(i), ParamClass::SensorPressMax)
                         ->setContent(10.0 + i),
                Data::Tree::DataPointError::None);
        }

        // The input selection is emptied before each removal, from the top down.
        std::vector<std::optional<int>> selectionAtRemoval;
        // Reads the selection while the signal is being delivered. Looking after setContent()
        // would only show that the selection is empty in the end, not that it was emptied before
        // the announcement.
        connect(manager.get(), &Env::Sen::SensorManager::sensorRemoved, this, [&](const NodeKey &key) {
            selectionAtRemoval.push_back(
                tree.point<NodeParam>(Paths::envSensorsPressSensor(key.nodeSubidx()), ParamClass::AnalogInputSrc)
                    ->content());
        });
        QCOMPARE(pressCount->setContent(1), Data::Tree::DataPointError::None);
        QCOMPARE(announced.removed, keys(NodeClass::PressSensor, { 2, 1 }));
        QCOMPARE(selectionAtRemoval, (std::vector<std::optional<int>> { std::nullopt, std::nullopt }));
        QCOMPARE(manager->sensorCount(), std::size_t(1));
        // The node stays; the remaining sensor keeps its input.
        QVERIFY(tree.node(Paths::envSensors())->findChild(NodeKey(NodeClass::PressSensor, 2)));
        // A node parameter holds the entry id of the node it names, so the selection is compared
        // with the id of the input.
        QCOMPARE(tree.point<NodeParam>(Paths::envSensorsPressSensor(0), ParamClass::AnalogInputSrc)->content(),
            std::optional<int>(input->entryId()));

        // Stored: the count's versions and the emptied selection of sensor 2.
        QCOMPARE(
            tree.fixture()
                .queryValue(QStringLiteral("SELECT param_int64_object_versions_value FROM param_int64_object_versions "
                                           "JOIN param_object_versions USING (param_object_versions_id) "
                                           "JOIN param_objects USING (param_objects_id) WHERE param_classes_id = %1 "
                                           "ORDER BY param_object_versions_revision DESC LIMIT 1")
                                .arg(int(ParamClass::PressSensorCount)))
                .toInt(),
            1);
        // The query needs the entry id of this very sensor, because the other pressure sensors
        // have a selection parameter of the same class.
        const int sensor2 = tree.node(Paths::envSensorsPressSensor(2))->entryId();
        const QVariant storedSelection = tree.fixture().queryValue(
            QStringLiteral("SELECT param_node_object_versions_value FROM param_node_object_versions "
                           "JOIN param_object_versions USING (param_object_versions_id) "
                           "JOIN param_objects USING (param_objects_id) WHERE param_classes_id = %1 "
                           "AND node_objects_id = %2 ORDER BY param_object_versions_revision DESC LIMIT 1")
                .arg(int(ParamClass::AnalogInputSrc))
                .arg(sensor2));
        // An invalid QVariant counts as null too. Checking validity first proves that a stored row
        // was found, and only then does isNull() say that the row holds an emptied selection.
        QVERIFY(storedSelection.isValid());
        QVERIFY(storedSelection.isNull());

        // Re-created at the same sub-index: former settings, but no input.
        QCOMPARE(pressCount->setContent(3), Data::Tree::DataPointError::None);
        // 12.0 is the 10.0 + 2 written in the loop above. It survived because removing a sensor
        // leaves its node and settings in the tree.
        QCOMPARE(tree.point<Float64Param>(Paths::envSensorsPressSensor(2), ParamClass::SensorPressMax)->content(),
            std::optional<double>(12.0));
        QCOMPARE(tree.point<NodeParam>(Paths::envSensorsPressSensor(2), ParamClass::AnalogInputSrc)->content(),
            std::nullopt);
    }

    void addAndRemoveStopAtTheCountLimits()
    {
        UnitTree tree { UnitTree::Unloaded {} };
        QVERIFY(tree.load());
        const auto pressCount = count(tree, ParamClass::PressSensorCount);
        auto manager = pressManager(tree);
        Announcements announced;
        announced.follow(manager.get());

        QCOMPARE(pressCount->setContent(2), Data::Tree::DataPointError::None);
        // With two sensors the free sub-index is 2, and removeSensor() gives the same 2 back
        // because removal takes the highest one.
        QCOMPARE(manager->addSensor(), std::optional<int>(2));
        QCOMPARE(manager->sensorCount(), std::size_t(3));
        QCOMPARE(manager->removeSensor(), std::optional<int>(2));
        QCOMPARE(manager->sensorCount(), std::size_t(2));

        QCOMPARE(pressCount->setContent(pressCount->minValue()), Data::Tree::DataPointError::None);
        // Taken after the drop to the minimum, since that drop announces removals of its own. From
        // here on the size may not change.
        const std::size_t removedBefore = announced.removed.size();
        QCOMPARE(manager->removeSensor(), std::nullopt);
        QCOMPARE(pressCount->content(), std::optional<long long>(pressCount->minValue()));
        QCOMPARE(announced.removed.size(), removedBefore);

        // One step from the minimum to the maximum, so the manager has to build all the sensors in
        // between. At the limit addSensor() must leave the count, the sensors and the
        // announcements as they are.
        QCOMPARE(pressCount->setContent(pressCount->maxValue()), Data::Tree::DataPointError::None);
        QCOMPARE(manager->sensorCount(), std::size_t(pressCount->maxValue()));
        const std::size_t addedBefore = announced.added.size();
        QCOMPARE(manager->addSensor(), std::nullopt);
        QCOMPARE(pressCount->content(), std::optional<long long>(pressCount->maxValue()));
        QCOMPARE(manager->sensorCount(), std::size_t(pressCount->maxValue()));
        QCOMPARE(announced.added.size(), addedBefore);
    }

    void countWithoutValue()
    {
        UnitTree tree { UnitTree::Unloaded {} };
        // Removes the default of the count's class, so that the loaded parameter has no value at
        // all, which differs from a value of 0. It has to happen before load() for the tree to
        // come up that way.
        QVERIFY(tree.fixture().exec(QStringLiteral("UPDATE param_int64_classes SET param_int64_classes_default = NULL "
                                                   "WHERE param_classes_id = %1;\n")
                                        .arg(int(ParamClass::PressSensorCount))));
        QVERIFY(tree.load());
        const auto pressCount = count(tree, ParamClass::PressSensorCount);
        QCOMPARE(pressCount->content(), std::nullopt);
        auto manager = pressManager(tree);
        QCOMPARE(manager->sensorCount(), std::size_t(0));

        // Created after the manager, so that the single warning expected below can only come from
        // removeSensor().
        TestSupport::LogCapture log;
        QCOMPARE(manager->removeSensor(), std::nullopt);
        QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.env.sen")).size(), 1);
        // A missing count is taken as zero when adding: the first sensor gets sub-index 0.
        // Removing, in contrast, is refused with a warning.
        QCOMPARE(manager->addSensor(), std::optional<int>(0));
        QCOMPARE(manager->sensorCount(), std::size_t(1));
    }

    void newSensorComputesAtOnce()
    {
        UnitTree tree { UnitTree::Unloaded {} };
        QVERIFY(tree.load());
        const auto input = tree.node(Paths::envDevicesIocAnalogInput(1));
        // Signal, selection, range and count are all in place before the manager exists, so no
        // change follows that could trigger a calculation. The value must come from building the
        // sensor.
        QCOMPARE(input->dataPoint<Float64ProcessData>(ParamClass::AnalogSignalValue)->setContent(0.5),
            Data::Tree::DataPointError::None);
        QVERIFY(UnitTree::select(tree.point<NodeParam>(Paths::envSensorsPressSensor(0), ParamClass::AnalogInputSrc),
            input));
        QCOMPARE(
            tree.point<Float64Param>(Paths::envSensorsPressSensor(0), ParamClass::SensorPressMax)->setContent(10.0),
            Data::Tree::DataPointError::None);
        QCOMPARE(tree.point<Float64Param>(Paths::envSensorsPressSensor(0), ParamClass::SensorPressMin)->setContent(0.0),
            Data::Tree::DataPointError::None);
        const auto pressValue = tree.point<Float64ProcessData>(Paths::envSensorsPressSensor(0), ParamClass::PressValue);
        QCOMPARE(pressValue->content(), std::nullopt);

        QCOMPARE(count(tree, ParamClass::PressSensorCount)->setContent(1), Data::Tree::DataPointError::None);
        auto manager = pressManager(tree);
        // Half of the range from 0 to 10: 0.0 + 0.5 * (10.0 - 0.0) = 5.0. Optionals are compared
        // with ==, so the match is exact.
        QCOMPARE(pressValue->content(), std::optional<double>(5.0));
    }

    void destroyingTheManagerKeepsTheSettings()
    {
        UnitTree tree { UnitTree::Unloaded {} };
        QVERIFY(tree.load());
        const auto input = tree.node(Paths::envDevicesIocAnalogInput(0));
        QCOMPARE(input->dataPoint<Float64ProcessData>(ParamClass::AnalogSignalValue)->setContent(0.25),
            Data::Tree::DataPointError::None);
        QCOMPARE(count(tree, ParamClass::PressSensorCount)->setContent(2), Data::Tree::DataPointError::None);
        auto manager = pressManager(tree);
        Announcements announced;
        announced.follow(manager.get());
        for (int i = 0; i < 2; ++i) {
            QVERIFY(UnitTree::select(tree.point<NodeParam>(Paths::envSensorsPressSensor(i), ParamClass::AnalogInputSrc),
                input));
            // The value has to be there first, or finding it empty after the manager is gone would
            // prove nothing.
            QVERIFY(tree.point<Float64ProcessData>(Paths::envSensorsPressSensor(i), ParamClass::PressValue)->content());
        }

        // Destroying the manager is not a removal: the count and the selections stay for the next
        // start, and no sensorRemoved is sent. The computed values do go, since no sensor keeps
        // them up to date any more.
        manager.reset();
        QVERIFY(announced.removed.empty());
        QCOMPARE(count(tree, ParamClass::PressSensorCount)->content(), std::optional<long long>(2));
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(tree.point<NodeParam>(Paths::envSensorsPressSensor(i), ParamClass::AnalogInputSrc)->content(),
                std::optional<int>(input->entryId()));
            QCOMPARE(tree.point<Float64ProcessData>(Paths::envSensorsPressSensor(i), ParamClass::PressValue)->content(),
                std::nullopt);
        }
    }
};

// Provides main() with an application object that needs no display. The moc file has to be
// included below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestSensorManager)
#include "tst_sensormanager.moc"
