/*
 * Tests the model that gives QML the name and the decorator of a single menu element. The element
 * and the locale manager travel together in one map, which localeElement() builds and
 * setLocaleElement() takes apart. ElementUnit supplies a tree and a manager bound to that tree's
 * locale node; the tests then swap elements and watch the name, the decorator and the change
 * signals. The last two tests reach the model by other ways, through the storage model's cache and
 * from QML.
 */
#include "MenuModelUnit.h"

#include "data/enum/Language.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/param/classes/NodeParamClass.h"
#include "data/tree/process/NodeProcessDataImpl.h"
#include "menu/decorators/Float64ParamMenuDecorator.h"
#include "menu/decorators/Float64ProcessDataMenuDecorator.h"
#include "menu/locale/LocaleManager.h"
#include "menu/models/tree/MenuElement.h"
#include "menu/models/tree/MenuElementModel.h"
#include "menu/texts/TextsMenuLevel.h"
#include "support/LogCapture.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

using namespace Data::Tree;
using Menu::Locale::LocaleManager;
using Menu::Models::MenuElement;
using Menu::Models::MenuElementModel;
using Menu::Models::MenuLevel;
using L = MenuLevel::Levels;

namespace {

// Takes the manager as a QVariant, not as a pointer, so that badMaps can put a string, a foreign
// object or a typed null in its place.
QVariantMap localeElement(const MenuElement &element, const QVariant &manager)
{
    return { { QStringLiteral("element"), QVariant::fromValue(element) },
        { QStringLiteral("localeManager"), manager } };
}

// Element models on the unit's tree with its locale manager.
struct ElementUnit
{
    ElementUnit()
        : manager(tree.node(Paths::locale()))
    {
    }
    // Asks for the point by its base class, so the model itself has to find out the concrete type
    // when it picks a decorator.
    MenuElement point(const PurePath &path, ParamClass::Id id) const
    {
        return MenuElement(tree.point<DataPoint>(path, id), {});
    }
    // The map carries the bare address of the manager. The tests declare the unit before the
    // model, so the manager is destroyed after the model that uses it.
    QVariantMap map(const MenuElement &element) { return localeElement(element, QVariant::fromValue(&manager)); }

    // Has to stay above manager, whose constructor reads a node of this tree. Members are built in
    // the order of declaration and destroyed in reverse.
    TestSupport::UnitTree tree;
    LocaleManager manager;
};

} // namespace

class TestMenuElementModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MenuLevel::registerTypes("Tavo", 1, 0);
        MenuElement::registerTypes("Tavo", 1, 0);
        // Registers the pointer under its fully qualified name, so that places that spell the type
        // as a string find it.
        qRegisterMetaType<LocaleManager *>("Menu::Locale::LocaleManager*");
    }

    void startsEmpty()
    {
        // A model without element and manager has to answer every getter; QML creates it in this
        // state before its properties are set.
        MenuElementModel model;
        QVERIFY(model.name().isEmpty());
        QVERIFY(!model.decorator());
        QVERIFY(!model.element().isValid());
        const QVariantMap map = model.localeElement();
        QVERIFY(!map.value("element").value<MenuElement>().isValid());
        QCOMPARE(map.value("localeManager").value<LocaleManager *>(), nullptr);
    }

    void decoratorFollowsTheElement()
    {
        ElementUnit unit;
        MenuElementModel model;
        QSignalSpy elements(&model, &MenuElementModel::localeElementChanged);
        QSignalSpy names(&model, &MenuElementModel::nameChanged);
        const MenuElement sp = unit.point(Paths::heatExchangerCoilsCoil(0), ParamClass::TempSp);
        model.setLocaleElement(unit.map(sp));
        // A QPointer turns null when its object is deleted, which lets the test see later whether
        // the old decorator is really gone.
        QPointer<QObject> first = model.decorator();
        QVERIFY(qobject_cast<Float64ParamMenuDecorator *>(first));
        QVERIFY(!model.name().isEmpty());
        // Setting the same element again keeps the decorator object, so pointers to it stay good.
        // Both signals still fire, hence a count of 2 each; nobody may read them as proof that the
        // element differs.
        model.setLocaleElement(unit.map(sp));
        QCOMPARE(model.decorator(), first.data());
        QCOMPARE(elements.count(), 2);
        QCOMPARE(names.count(), 2);

        // A process data in place of a parameter needs another decorator class. The old decorator
        // has to be gone on return: no event loop runs here that could carry out a deleteLater().
        model.setLocaleElement(unit.map(unit.point(Paths::envSensorsTempSensor(0), ParamClass::TempValue)));
        QVERIFY(qobject_cast<Float64ProcessDataMenuDecorator *>(model.decorator()));
        QVERIFY(first.isNull());

        // A sub-menu shows its level's title, and no decorator of a point any more.
        model.setLocaleElement(unit.map(MenuElement(L::Main, {})));
        QCOMPARE(model.name(), Menu::Texts::TextsMenuLevel::getText(L::Main));
        QVERIFY(!model.decorator());
    }

    void nodeProcessDataHasNoDecorator()
    {
        ElementUnit unit;
        MenuElementModel model;
        // The schema holds node parameters only: a process data of a source selection's class.
        const auto source = unit.tree.point<NodeParam>(Paths::envSensorsTempSensor(0), ParamClass::AnalogInputSrc);
        QVERIFY(source);
        // Describes a point of the source selection's class but typed as process data, borrowing
        // the node interface of the real parameter.
        const NodeParamClass processClass(ParamClass::AnalogInputSrc, QStringLiteral("AnalogInputSrc"), false,
            DataPointType::ProcessDataType, source->nodeInterface());
        model.setLocaleElement(unit.map(MenuElement(std::make_shared<NodeProcessDataImpl>(processClass), {})));
        // A valid element does not guarantee a decorator or a name, so users of decorator() have
        // to expect null here too.
        QVERIFY(model.element().isValid());
        QVERIFY(!model.decorator());
        QVERIFY(model.name().isEmpty());
    }

    void badMaps()
    {
        ElementUnit unit;
        MenuElementModel model(&unit.manager, MenuElement(L::Main, {}));
        QSignalSpy elements(&model, &MenuElementModel::localeElementChanged);
        // Three maps are refused as a whole: one without a manager, one with a string and one with
        // an object of another class. The element stays Main although each map brings a usable
        // Events element.
        model.setLocaleElement({ { QStringLiteral("element"), QVariant::fromValue(MenuElement(L::Events, {})) } });
        model.setLocaleElement(localeElement(MenuElement(L::Events, {}), QStringLiteral("no manager")));
        // Wrapped as a plain QObject pointer, so only a look at the object's real class can tell
        // that it is no locale manager.
        model.setLocaleElement(localeElement(MenuElement(L::Events, {}), QVariant::fromValue<QObject *>(&model)));
        QCOMPARE(elements.count(), 0);
        QCOMPARE(model.element().menuLevel(), L::Main);

        // A null manager: the warning, the manager stays, the element is taken.
        TestSupport::LogCapture log;
        model.setLocaleElement(
            localeElement(MenuElement(L::Events, {}), QVariant::fromValue<LocaleManager *>(nullptr)));
        QVERIFY(log.contains("MenuElementModel::setLocaleManager: LocaleManager not available"));
        QCOMPARE(elements.count(), 1);
        QCOMPARE(model.element().menuLevel(), L::Events);
        QCOMPARE(model.localeElement().value("localeManager").value<LocaleManager *>(), &unit.manager);
    }

    void languageSwitchRenames()
    {
        ElementUnit unit;
        MenuElementModel model(&unit.manager, MenuElement(L::Main, {}));
        QSignalSpy names(&model, &MenuElementModel::nameChanged);
        // The language is changed in the tree, not on the manager or the model; the new name has
        // to arrive through the manager's own link to the locale node.
        unit.tree.point<EnumParam>(Paths::locale(), ParamClass::Language)
            ->setContent(int(Data::Enum::Language::German));
        // At least one, since the number of notices per switch is not part of what is promised.
        // The expected text is fetched after the switch and so is in the new language.
        QVERIFY(names.count() >= 1);
        QCOMPARE(model.name(), Menu::Texts::TextsMenuLevel::getText(L::Main));
        // getText() is asked without a manager, so its language is not bound to this unit. English
        // is set again for the tests that follow.
        unit.tree.point<EnumParam>(Paths::locale(), ParamClass::Language)
            ->setContent(int(Data::Enum::Language::English));
    }

    void storageModelCache()
    {
        TestSupport::MenuModelUnit unit(TestSupport::MenuModelUnit::Menu::Empty);
        unit.buildModels();
        // The fixture's storage model has no locale manager; its models warn and still work.
        TestSupport::LogCapture log;
        // The cache holds a single model: asking for Events destroys the one made for Main. Keep
        // the returned pointer no longer than until the next call, or hold it in a QPointer as
        // here.
        QPointer<MenuElementModel> first = unit.model->menuElementModelCache(MenuElement(L::Main, {}));
        QVERIFY(first);
        // Without C++ ownership the QML engine could collect a model that the storage model still
        // holds.
        QCOMPARE(QQmlEngine::objectOwnership(first), QQmlEngine::CppOwnership);
        auto *second = unit.model->menuElementModelCache(MenuElement(L::Events, {}));
        QVERIFY(first.isNull());
        QCOMPARE(second->element().menuLevel(), L::Events);
    }

    void qmlCreatesIt()
    {
        ElementUnit unit;
        qmlRegisterType<MenuElementModel>("Tavo", 1, 0, "MenuElementModel");
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Both values go through properties of the outer object, because localeElement takes one
        // map and the test can only set top-level properties.
        component.setData("import QtQml 2.15\nimport Tavo 1.0\n"
                          "QtObject { id: row; property var element; property var locale\n"
                          "property MenuElementModel model: MenuElementModel {\n"
                          "    localeElement: ({ \"element\": row.element, \"localeManager\": row.locale }) }\n"
                          "property string name: model.name }",
            QUrl());
        // Here the manager arrives as a QObject pointer, as QML hands objects around, and has to
        // be accepted. In badMaps the same wrapping around a different class is refused.
        std::unique_ptr<QObject> object(
            component.createWithInitialProperties({ { "element", QVariant::fromValue(MenuElement(L::Main, {})) },
                { "locale", QVariant::fromValue<QObject *>(&unit.manager) } }));
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("name").toString(), Menu::Texts::TextsMenuLevel::getText(L::Main));
    }
};

QTEST_GUILESS_MAIN(TestMenuElementModel)
#include "tst_menuelementmodel.moc"
