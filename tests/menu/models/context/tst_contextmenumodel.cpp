/*
 * Checks the context menu model on its own, on a unit tree with a real environment, and inside a
 * QML engine. The menu element decides which of the model's fixed rows the proxy lets through,
 * while invokeAction turns an action into a write to a sensor count in the tree and answers -1
 * when it did nothing. ContextUnit joins tree, environment and model for the tests that need all
 * three; the others work on a model without an environment. Each test builds its own objects, but
 * the meta types come from initTestCase, which Qt Test runs first.
 */
#include "data/tree/Paths.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/point/DataPoint.h"
#include "env/Environment.h"
#include "menu/models/context/ContextMenuModel.h"
#include "menu/models/tree/MenuElement.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

using namespace Data::Tree;
using Menu::Models::ContextMenuModel;
using Menu::Models::MenuElement;
using Menu::Models::MenuLevel;
using Action = ContextMenuModel::ActionId;
using L = MenuLevel::Levels;

namespace {

// The model on a sensor page of the unit's tree with the real environment and its sensor managers.
struct ContextUnit
{
    explicit ContextUnit(L level)
        : environment(tree.node(Paths::envSensors())->parent())
    {
        model.setEnvironment(&environment);
        model.setMenuElement(MenuElement(level, {}));
    }
    // Gives the tree's own parameter, not a snapshot: tests preset the count through it and read
    // back what invokeAction wrote.
    std::shared_ptr<Int64Param> count(ParamClass::Id id) const
    {
        return tree.point<Int64Param>(Paths::envSensors(), id);
    }

    // The order matters: environment starts from a node of tree, and model gets a raw pointer to
    // environment. Destruction runs the other way, so model goes first and tree last.
    TestSupport::UnitTree tree;
    Env::Environment environment;
    ContextMenuModel model;
};

// Reads the ids through the proxy, so hidden rows are missing and an empty list means that the
// menu offers nothing.
QList<int> shownActions(ContextMenuModel &model)
{
    QList<int> actions;
    auto *proxy = model.proxyModel();
    for (int row = 0; row < proxy->rowCount(); ++row)
        actions << proxy->index(row, 0).data(ContextMenuModel::ActionIdRole).toInt();
    return actions;
}

} // namespace

class TestContextMenuModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MenuLevel::registerTypes("Tavo", 1, 0);
        MenuElement::registerTypes("Tavo", 1, 0);
        qRegisterMetaType<Action>("Menu::Models::ContextMenuModel::ActionId");
    }

    void rowsBeforeAnElement()
    {
        ContextMenuModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // All 9 rows exist from the start, but without an element they have no data. Hiding them
        // is the proxy's part, hence its 0 rows.
        QCOMPARE(model.rowCount(), 9);
        for (int row = 0; row < 9; ++row)
            for (int role :
                { int(Qt::DisplayRole), int(ContextMenuModel::NameRole), int(ContextMenuModel::VisibleRole) })
                QVERIFY(!model.index(row).data(role).isValid());
        QCOMPARE(model.proxyModel()->rowCount(), 0);
        // Asking twice must give the same proxy. CppOwnership keeps the QML engine from deleting
        // it after a script has held it.
        QCOMPARE(model.proxyModel(), model.proxyModel());
        QCOMPARE(QQmlEngine::objectOwnership(model.proxyModel()), QQmlEngine::CppOwnership);
    }

    void addSensorOnlyOnSensorPages_data()
    {
        QTest::addColumn<QVariant>("element");
        QTest::addColumn<QList<int>>("actions");
        const QList<int> add { int(Action::AddSensor) };
        QTest::newRow("ConfigSensors") << QVariant::fromValue(MenuElement(L::ConfigSensors, {})) << QList<int> {};
        QTest::newRow("ConfigTempSensor") << QVariant::fromValue(MenuElement(L::ConfigTempSensor, {})) << add;
        QTest::newRow("ConfigConductivitySensor")
            << QVariant::fromValue(MenuElement(L::ConfigConductivitySensor, {})) << add;
        QTest::newRow("ReadingsTempSensor")
            << QVariant::fromValue(MenuElement(L::ReadingsTempSensor, {})) << QList<int> {};
    }
    void addSensorOnlyOnSensorPages()
    {
        QFETCH(QVariant, element);
        QFETCH(QList<int>, actions);
        ContextMenuModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(model.proxyModel(), &QAbstractItemModel::modelReset);
        model.setMenuElement(element.value<MenuElement>());
        QVERIFY(resets.count() >= 1);
        QCOMPARE(shownActions(model), actions);
        // Read from the source model, so this holds for pages with an empty menu too: on
        // ConfigSensors row 5 keeps its text although the proxy hides it.
        QCOMPARE(model.index(5).data(ContextMenuModel::NameRole), QVariant(QStringLiteral("Add sensor")));
        QCOMPARE(model.index(0).data(Qt::DisplayRole), QVariant(QStringLiteral("Display")));
        QCOMPARE(model.index(0).data(ContextMenuModel::TextValueRole), QVariant(QStringLiteral("TextValue")));
    }

    void dataPointsAndInvalidElements()
    {
        TestSupport::UnitTree tree;
        ContextMenuModel model;
        QSignalSpy changes(&model, &ContextMenuModel::menuElementChanged);
        const MenuElement point(tree.point<DataPoint>(Paths::envSensors(), ParamClass::TempSensorCount), {});
        model.setMenuElement(point);
        model.setMenuElement(point);
        model.setMenuElement(MenuElement());
        // Three calls, one signal: the repeated element equals the stored one, and the
        // default-constructed one is refused, so point stays in place.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(model.menuElement(), point);
        QCOMPARE(shownActions(model), QList<int> {});
        QCOMPARE(model.invokeAction(Action::AddSensor), -1);
    }

    void environmentIsSetOnce()
    {
        ContextUnit unit(L::ConfigTempSensor);
        QSignalSpy changes(&unit.model, &ContextMenuModel::environmentChanged);
        // ContextUnit has already set the environment, before the spy existed. From then on null
        // does not clear it, and the same pointer again is no change.
        unit.model.setEnvironment(nullptr);
        unit.model.setEnvironment(&unit.environment);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(unit.model.environment(), &unit.environment);
    }

    void addAndRemoveSensors()
    {
        ContextUnit unit(L::ConfigHumiditySensor);
        auto humidity = unit.count(ParamClass::HumiditySensorCount);
        humidity->setContent(1);
        // The result is the zero-based index of the new sensor: with 1 sensor present the new one
        // gets index 1 and the count becomes 2.
        QCOMPARE(unit.model.invokeAction(Action::AddSensor), 1);
        QCOMPARE(humidity->content(), 2);
        humidity->setContent(humidity->maxValue());
        QCOMPARE(unit.model.invokeAction(Action::AddSensor), -1);

        ContextUnit temp(L::ConfigTempSensor);
        auto sensors = temp.count(ParamClass::TempSensorCount);
        sensors->setContent(5);
        // The last sensor goes, whatever sub-index is given.
        QCOMPARE(temp.model.invokeAction(Action::RemoveSensor, 3), 4);
        QCOMPARE(sensors->content(), 4);
        for (Action other : { Action::ShowInFavorites, Action::OpenEditor, Action::OpenMenu, Action::ShowChart })
            QCOMPARE(temp.model.invokeAction(other), -1);
        QCOMPARE(sensors->content(), 4);
    }

    void unsupportedLevel()
    {
        ContextUnit unit(L::ConfigSensors);
        // The log keeps growing, so the silent AddSensor has to be checked before RemoveSensor
        // writes its message. Both return -1, but only the second one is logged.
        TestSupport::LogCapture log;
        QCOMPARE(unit.model.invokeAction(Action::AddSensor), -1);
        QVERIFY(!log.contains("is not supported with"));
        QCOMPARE(unit.model.invokeAction(Action::RemoveSensor), -1);
        QVERIFY(log.contains("is not supported with"));
    }

    void qmlCreatesIt()
    {
        qmlRegisterType<ContextMenuModel>("Tavo", 1, 0, "ContextMenuModel");
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nimport Tavo 1.0\n"
                          "QtObject { property ContextMenuModel model: ContextMenuModel {}\n"
                          "property int rows: model.rowCount()\n"
                          "property int add: ContextMenuModel.AddSensor }",
            QUrl());
        // create() leaves the object to the caller. Declared after engine and component, it is
        // destroyed before them.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("rows").toInt(), 9);
        QCOMPARE(object->property("add").toInt(), int(Action::AddSensor));
    }
};

QTEST_GUILESS_MAIN(TestContextMenuModel)
#include "tst_contextmenumodel.moc"
