/*
 * Checks the value type for one menu entry: an element that holds either a data point or a menu
 * level, plus flags. The equality and text cases are table-driven, with a _data method filling the
 * rows and Qt Test running the matching test once per row. The equality rows carry makers instead
 * of finished elements, because a data point exists only on a tree and each run builds its own.
 * The QML test relies on the registration that initTestCase does first.
 */
#include "data/tree/Paths.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "menu/models/tree/MenuElement.h"
#include "menu/models/tree/MenuLevel.h"
#include "support/UnitTree.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <functional>

using namespace Data::Tree;
using Menu::Models::MenuElement;
using Menu::Models::MenuLevel;
using Flag = MenuElement::ElementFlag;
using Flags = MenuElement::ElementFlags;
using Levels = MenuLevel::Levels;

namespace {

// Builds one element of a case on the tree.
using ElementMaker = std::function<MenuElement(const TestSupport::UnitTree &)>;

std::shared_ptr<DataPoint> coilCount(const TestSupport::UnitTree &tree)
{
    return tree.point<Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount);
}

std::shared_ptr<DataPoint> sensorTemp(const TestSupport::UnitTree &tree, int sensor)
{
    return tree.point<Float64ProcessData>(Paths::envSensorsTempSensor(sensor), ParamClass::TempValue);
}

} // namespace

// Lets a maker travel through a QVariant, which addColumn and QFETCH need. The macro has to stand
// at global scope and before the first addColumn<ElementMaker>.
Q_DECLARE_METATYPE(ElementMaker)

class TestMenuElement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The module name and version have to match the "import Tavo 1.0" in the QML test below.
        MenuLevel::registerTypes("Tavo", 1, 0);
        MenuElement::registerTypes("Tavo", 1, 0);
    }

    void equality_data()
    {
        QTest::addColumn<ElementMaker>("left");
        QTest::addColumn<ElementMaker>("right");
        QTest::addColumn<bool>("equal");
        const ElementMaker none = [](const auto &) { return MenuElement(); };
        const ElementMaker empty = [](const auto &) { return MenuElement(nullptr, Flags()); };
        const ElementMaker count = [](const auto &t) { return MenuElement(coilCount(t), Flags()); };
        // Differs from count in its flags only, so the row that pairs the two shows that flags
        // take no part in equality.
        const ElementMaker countFlagged
            = [](const auto &t) { return MenuElement(coilCount(t), Flag::ReadOnly | Flag::ExpertMode); };
        const ElementMaker temp0 = [](const auto &t) { return MenuElement(sensorTemp(t, 0), {}); };
        const ElementMaker temp1 = [](const auto &t) { return MenuElement(sensorTemp(t, 1), {}); };
        const ElementMaker main = [](const auto &) { return MenuElement(Levels::Main, {}); };
        const ElementMaker events = [](const auto &) { return MenuElement(Levels::Events, {}); };
        // Invalid elements equal nothing, not even another invalid one, much as NaN does. Code
        // that searches or compares elements therefore cannot find an invalid one with ==.
        QTest::newRow("default with default") << none << none << false;
        QTest::newRow("empty pointer with itself") << empty << empty << false;
        QTest::newRow("same point, other flags") << count << countFlagged << true;
        QTest::newRow("two points of one class") << temp0 << temp1 << false;
        QTest::newRow("same level") << main << main << true;
        QTest::newRow("other level") << main << events << false;
        QTest::newRow("level with point") << main << count << false;
    }

    void equality()
    {
        QFETCH(ElementMaker, left);
        QFETCH(ElementMaker, right);
        QFETCH(bool, equal);
        TestSupport::UnitTree tree;
        // Both makers get the same tree, so two requests for one path and class lead to the same
        // data point. With a tree for each side, "same point, other flags" would compare two
        // different points.
        const MenuElement a = left(tree);
        const MenuElement b = right(tree);
        QCOMPARE(a == b, equal);
        // Tested on its own so that the two operators cannot drift apart.
        QCOMPARE(a != b, !equal);
        // Compared inside variants too, as the models hand elements around.
        QCOMPARE(QVariant::fromValue(a) == QVariant::fromValue(b), equal);
    }

    void invalidElements()
    {
        const MenuElement none;
        QVERIFY(!none.isValid() && !none.isDataPoint() && !none.isMenuLevel() && !none.hasTextValue());
        QVERIFY(!none.elementId().isValid() && !none.elementType().isValid());
        QVERIFY(!none.dataPoint() && !none.menuLevel());
        // A null data point still settles the kind: isDataPoint() is true while isValid() is
        // false. Check isValid() before using the point; the kind alone does not promise one.
        const MenuElement empty(nullptr, Flag::ReadOnly);
        QVERIFY(empty.isDataPoint() && !empty.isValid() && !empty.isParam() && !empty.isProcessData());
        QCOMPARE(empty.elementType().value<MenuElement::ElementType>(), MenuElement::ElementType::DataPoint);
        QVERIFY(!empty.elementId().isValid());
    }

    void textValue_data()
    {
        QTest::addColumn<bool>("processData");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("textValue");
        // Of the four combinations only a writable parameter has no text value. Process data has
        // one with or without the ReadOnly flag.
        QTest::newRow("parameter") << false << 0 << false;
        QTest::newRow("read-only parameter") << false << int(Flag::ReadOnly) << true;
        QTest::newRow("process data") << true << 0 << true;
        QTest::newRow("read-only process data") << true << int(Flag::ReadOnly) << true;
    }

    void textValue()
    {
        QFETCH(bool, processData);
        QFETCH(int, flags);
        QFETCH(bool, textValue);
        TestSupport::UnitTree tree;
        const MenuElement element(processData ? sensorTemp(tree, 0) : coilCount(tree), Flags(flags));
        QCOMPARE(element.hasTextValue(), textValue);
        // ReadOnly gives a text value to a parameter but not to a level.
        QCOMPARE(MenuElement(Levels::Main, Flag::ReadOnly).hasTextValue(), false);
    }

    void assignmentCarriesContentAndFlags()
    {
        TestSupport::UnitTree tree;
        // The target starts as the other kind with another flag, so the assignment has to replace
        // both. The flags end as ExpertMode alone, not as ReadOnly and ExpertMode combined.
        MenuElement target(Levels::Main, Flag::ReadOnly);
        const MenuElement source(coilCount(tree), Flag::ExpertMode);
        target = source;
        QCOMPARE(target.dataPoint(), coilCount(tree));
        QCOMPARE(target.flags(), Flags(Flag::ExpertMode));
    }

    void levels()
    {
        QCOMPARE(MenuLevel(Levels::Main, std::nullopt), MenuLevel(Levels::Main, std::nullopt));
        // A level without a sub-index is not the same as its instance 0. Merging nullopt and 0
        // would make a plain level equal to its first page.
        QVERIFY(MenuLevel(Levels::Main, std::nullopt) != MenuLevel(Levels::Main, 0));
        QCOMPARE(MenuLevel(Levels::ReadingsCoil, 0).levelSubidxVariant(), QVariant(0));
        // Pins the numbers behind the names: a level added in the middle of the enum would shift
        // the later ones and fail here. The value 291 and the 292 keys fit a run that starts at 0.
        QCOMPARE(int(Levels::Events), 24);
        QCOMPARE(int(Levels::ExtDeviceMonitorIndicationsSignals), 291);
        const QMetaEnum levels = QMetaEnum::fromType<Levels>();
        QCOMPARE(levels.keyCount(), 292);
        // The lookup goes by exact spelling, including the small "s" in "Controlsignal", and
        // returns -1 for an unknown key. Renaming an enumerator therefore shows up here.
        QCOMPARE(levels.keyToValue("HydroPadFullLoadControlsignal"), 240);
        QCOMPARE(levels.keyToValue("HomeHydropadFanCv"), 10);
        // The short name, without the namespace, has to resolve to the same type id as the C++
        // type. QMetaType::type returns 0 for a name nobody registered.
        QCOMPARE(QMetaType::type("MenuLevel::Levels"), qMetaTypeId<Levels>());
    }

    void qmlReadsLevelsAndRefusesCreation()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Strict === converts nothing, so valueOf() first turns the id into a primitive that can
        // equal the enum's number.
        component.setData("import QtQml 2.15\nimport Tavo 1.0\n"
                          "QtObject { property var element; property bool same: "
                          "element.elementId.valueOf() === MenuLevel.Events }",
            QUrl());
        // The element is set before the bindings run, so "same" does not start on an undefined
        // element. The object is declared after the engine and is thus destroyed before it.
        std::unique_ptr<QObject> object(component.createWithInitialProperties(
            { { "element", QVariant::fromValue(MenuElement(Levels::Events, {})) } }));
        QVERIFY2(object, qPrintable(component.errorString()));
        QVERIFY(object->property("same").toBool());

        QQmlComponent creating(&engine);
        creating.setData("import Tavo 1.0\nMenuElement {}", QUrl());
        // QML knows the type but must not create one; the refusal comes when the text is compiled,
        // before any create().
        QVERIFY(creating.isError());
        QVERIFY2(creating.errorString().contains("Cannot create MenuElement"), qPrintable(creating.errorString()));
    }
};

QTEST_GUILESS_MAIN(TestMenuElement)
#include "tst_menuelement.moc"
