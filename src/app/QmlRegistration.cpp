/*
 * Enters the program's classes, enums and type aliases in the process-wide tables of QML and of
 * Qt's meta-type system, where they outlast a single engine or server. Three kinds of entry work
 * together: QML types a page may create, QML types a page may only name or receive from C++, and
 * meta-type names by which the types of properties, signals and invokable methods are looked up at
 * run time. An enum that pages name often needs two entries, one to carry its values and one to
 * name them. The ids the calls return are dropped, since later lookups go by type or by name.
 */
#include "app/QmlRegistration.h"

#include "StateChartQmlTypes.h"
#include "data/enum/FanDriveType.h"
#include "data/enum/ParamSetPurpose.h"
#include "data/enum/StartupPostProcess.h"
#include "data/tree/DataPointType.h"
#include "data/tree/DataType.h"
#include "data/tree/NodeClass.h"
#include "data/tree/ParamClass.h"
#include "data/tree/UnitType.h"
#include "data/tree/dao/ParamSetInfo.h"
#include "data/tree/node/Node.h"
#include "dbus/Systemd.h"
#include "dbus/connman/ConnmanClock.h"
#include "dbus/connman/ConnmanTypes.h"
#include "dbus/rauc/Rauc.h"
#include "dbus/rauc/RaucProgress.h"
#include "env/Environment.h"
#include "env/dev/Clock.h"
#include "env/dev/OperatorPanel.h"
#include "heatx/monitor/HydroPadServiceMonitor.h"
#include "menu/decorators/EnumDataPointModel.h"
#include "menu/decorators/NodeDataPointModel.h"
#include "menu/locale/LocaleManager.h"
#include "menu/models/context/ContextMenuModel.h"
#include "menu/models/home/HomeMenuManager.h"
#include "menu/models/home/HomeMenuPage.h"
#include "menu/models/messages/FilterActiveSystemMessagesModel.h"
#include "menu/models/messages/SystemMessageType.h"
#include "menu/models/messages/SystemMessagesManager.h"
#include "menu/models/startup/FanDriveStartupModel.h"
#include "menu/models/startup/FanDriveStartupValidator.h"
#include "menu/models/tree/MenuElement.h"
#include "menu/models/tree/MenuElementModel.h"
#include "menu/models/tree/MenuElementStorage.h"
#include "menu/models/tree/MenuFilterLevelModel.h"
#include "menu/models/tree/MenuLevel.h"
#include "menu/models/tree/MenuLevelModel.h"
#include "menu/models/tree/MenuStorage.h"
#include "menu/models/tree/MenuStorageModel.h"
#include "menu/texts/ListText.h"
#include "util/OptionalConversions.h"
#include "util/QmlPath.h"

#include <QQmlEngine>

namespace {

// The name the pages import, together with version 1.0 in the calls below; changing either means
// changing the import statements too.
const char *const module = "Tavo";

// For types that have a meta-object but need not derive from QObject, such as a class that only
// holds an enum. Pages can read the enumerators under the given name, and an attempt to create an
// object reports the message.
template<typename Gadget>
void registerUncreatable(const char *name, const char *message)
{
    // The message arrives as a pointer, so it is converted at run time; QStringLiteral, used in
    // the direct calls below, accepts only a literal.
    qmlRegisterUncreatableMetaObject(Gadget::staticMetaObject, module, 1, 0, name, QString::fromLatin1(message));
}

} // namespace

// A type newly used in a property, signal or invokable method may need an entry here. The compiler
// does not notice a forgotten one: it shows at run time, when QML cannot read the value or refuses
// the call.
void registerQmlTypes()
{
    // The namespace is essential: without it the call would find this very function and recurse
    // without end.
    StateCharts::registerQmlTypes();

    // Without a name argument the type registers under its own declared name, so the enum itself
    // must be declared to the meta-type system.
    qRegisterMetaType<Data::Enum::FanDriveType::Id>();
    qRegisterMetaType<Data::Tree::DataType::Id>();
    qRegisterMetaType<Data::Tree::DataPointType::Id>();
    qRegisterMetaType<Data::Tree::UnitType::Id>();
    qRegisterMetaType<Data::Tree::ParamClass::Id>();
    qRegisterMetaType<Data::Tree::NodeClass::Id>();
    // The string has to equal the spelling used where the enum is carried; a shorter spelling
    // there would need an entry of its own.
    qRegisterMetaType<Menu::Models::ContextMenuModel::ActionId>("Menu::Models::ContextMenuModel::ActionId");

    // With these, a page writes the class name and an enumerator instead of a bare number, so
    // renumbering an enum in C++ leaves the pages alone.
    registerUncreatable<Data::Tree::NodeClass>("NodeClass", "Cannot create NodeClass in QML");
    registerUncreatable<Data::Tree::DataType>("DataType", "Cannot create DataType in QML");
    registerUncreatable<Data::Tree::DataPointType>("DataPointType", "Cannot create DataPointType in QML");
    registerUncreatable<Data::Tree::UnitType>("UnitType", "Cannot create UnitType in QML");
    registerUncreatable<Data::Tree::ParamClass>("ParamClass", "Cannot create ParamClass in QML");

    // This form takes a QObject class: besides its enumerators, pages can use the objects of it
    // that C++ hands them.
    qmlRegisterUncreatableType<Data::Tree::ParamSetInfo>(module, 1, 0, "ParamSetInfo",
        QStringLiteral("Cannot create ParamSetInfo in QML"));
    // These two classes do their own registration and get module and version from here, so that
    // they land in the same import.
    Menu::Models::MenuLevel::registerTypes(module, 1, 0);
    Menu::Models::MenuElement::registerTypes(module, 1, 0);
    qmlRegisterUncreatableType<Menu::Models::MenuElementStorage>(module, 1, 0, "MenuElementStorage",
        QStringLiteral("Cannot create MenuElementStorage in QML"));
    qmlRegisterUncreatableType<Menu::Models::MenuStorage>(module, 1, 0, "MenuStorage",
        QStringLiteral("Cannot create MenuStorage in QML"));
    // The type must be known even while the pad feature is off, because the server's property
    // names it and then yields null.
    qmlRegisterUncreatableType<HeatX::Monitor::HydroPadServiceMonitor>(module, 1, 0, "HydroPadServiceMonitor",
        QStringLiteral("Cannot create HydroPadServiceMonitor in QML"));
    qmlRegisterUncreatableType<Menu::Locale::LocaleManager>(module, 1, 0, "LocaleManager",
        QStringLiteral("Cannot create LocaleManager"));
    qmlRegisterUncreatableType<Env::Dev::Clock>(module, 1, 0, "Clock", QStringLiteral("Cannot create Clock"));
    qmlRegisterUncreatableType<Env::Dev::OperatorPanel>(module, 1, 0, "OperatorPanel",
        QStringLiteral("Cannot create OperatorPanel"));
    // The server's property carries the pointer, which is a meta-type separate from the QML type
    // name above.
    qRegisterMetaType<Menu::Locale::LocaleManager *>("Menu::Locale::LocaleManager*");
    qRegisterMetaType<Env::Environment *>("Env::Environment*");
    // This model and the next are creatable: a page declares them itself, so both classes must
    // keep a constructor that needs no arguments.
    qmlRegisterType<Menu::Models::MenuElementModel>(module, 1, 0, "MenuElementModel");
    qmlRegisterType<Menu::Models::ContextMenuModel>(module, 1, 0, "ContextMenuModel");
    // The commissioning's fan pages, handed over by the system start-up.
    qmlRegisterUncreatableType<Menu::Models::FanDriveStartupModel>(module, 1, 0, "FanDriveStartupModel",
        QStringLiteral("Cannot create FanDriveStartupModel in QML"));
    // The server casts the fan drive's object to this class before handing it to QML.
    qmlRegisterUncreatableType<Menu::Models::FanDriveStartupValidator>(module, 1, 0, "FanDriveStartupValidator",
        QStringLiteral("Cannot create FanDriveStartupValidator in QML"));
    // A level's instance lists, read by the menu pages through the storage model's role.
    qRegisterMetaType<Menu::Models::MenuLevelModel *>("Menu::Models::MenuLevelModel*");
    qRegisterMetaType<Menu::Models::MenuFilterLevelModel *>("Menu::Models::MenuFilterLevelModel*");
    qmlRegisterUncreatableType<Menu::Models::MenuStorageModel>(module, 1, 0, "MenuStorageModel",
        QStringLiteral("Cannot create MenuStorageModel in QML"));
    // The home screen's carousel and the window of system messages, reached through the storage model.
    qmlRegisterUncreatableType<Menu::Models::HomeMenuManager>(module, 1, 0, "HomeMenuManager",
        QStringLiteral("Cannot create HomeMenuManager in QML"));
    qmlRegisterUncreatableType<Menu::Models::HomeMenuPage>(module, 1, 0, "HomeMenuPage",
        QStringLiteral("Cannot create HomeMenuPage in QML"));
    qRegisterMetaType<Menu::Models::SystemMessageType::Id>();
    registerUncreatable<Menu::Models::SystemMessageType>("SystemMessageType", "Cannot create SystemMessageType in QML");
    qRegisterMetaType<Menu::Models::SystemMessagesManager *>("Menu::Models::SystemMessagesManager*");
    qRegisterMetaType<Menu::Models::FilterActiveSystemMessagesModel *>(
        "Menu::Models::FilterActiveSystemMessagesModel*");
    // The node model hands nodes to QML by this name.
    qRegisterMetaType<Data::Tree::Node *>("Data::Tree::Node*");
    // The value lists of the Enum and Node menu decorators' model properties.
    qRegisterMetaType<Data::Tree::EnumDataPointModel *>("Data::Tree::EnumDataPointModel*");
    qRegisterMetaType<Data::Tree::NodeDataPointModel *>("Data::Tree::NodeDataPointModel*");
    registerUncreatable<Data::Enum::FanDriveType>("FanDriveType", "Cannot create FanDriveType in QML");
    qRegisterMetaType<Data::Enum::ParamSetPurpose::Id>();
    registerUncreatable<Data::Enum::ParamSetPurpose>("ParamSetPurpose", "Cannot create ParamSetPurpose in QML");
    qRegisterMetaType<Data::Enum::StartupPostProcess::Id>();
    registerUncreatable<Data::Enum::StartupPostProcess>("StartupPostProcess",
        "Cannot create StartupPostProcess in QML");
    // The parameter-set folder limit counts in std::size_t.
    qRegisterMetaType<std::size_t>("std::size_t");
    // Lives in a module of its own, so a page needs the import Tavo.Util 1.0 to write Path. The
    // provider is only handed over here; an engine calls it when it first needs the object.
    qmlRegisterSingletonType<Util::QmlPath>("Tavo.Util", 1, 0, "Path", Util::qmlPathSingletonProvider);
    // The engine that calls this takes ownership of the new object, so nothing is kept or deleted
    // here. The engine of the next pass calls again and gets its own.
    qmlRegisterSingletonType<Menu::Texts::ListText>(module, 1, 0, "ListText",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new Menu::Texts::ListText; });

    // An alias for the built-in int, not a new type. The server's invokable methods are recorded
    // with the parameter type as written, Core::Idx; through this name a call such as
    // resetPumpHeadData(1, 0) finds that it takes two ints.
    qRegisterMetaType<int>("Core::Idx");
    // The configuration observer's change signals carry the contents by these names.
    qRegisterMetaType<std::optional<long long>>("Menu::ConfigObserver::Int64Content");
    // Unlike Core::Idx, this names a type that Qt does not have built in. An empty optional
    // travels as a value as well, so a receiver must test it before reading the number.
    qRegisterMetaType<std::optional<int>>("Menu::ConfigObserver::EnumContent");

    // Before any connman proxy exists.
    DBus::Connman::registerDBusTypes();
    // Pages create this clock themselves, whereas Clock above is an object owned by the server.
    qmlRegisterType<DBus::Connman::ConnmanClock>(module, 1, 0, "ConnmanClock");

    // Before the RAUC client asks for the slot status.
    DBus::Rauc::registerDBusTypes();
    registerUncreatable<DBus::Rauc::RaucProgress>("RaucProgress", "Cannot create RaucProgress");
    qmlRegisterUncreatableType<DBus::Rauc::Rauc>(module, 1, 0, "Rauc", QStringLiteral("Cannot create Rauc"));
    // The shutdown pages tell the failures apart by Systemd.Refused and its siblings.
    qRegisterMetaType<DBus::Systemd::Failure>();
    qmlRegisterUncreatableType<DBus::Systemd>(module, 1, 0, "Systemd", QStringLiteral("Cannot create Systemd"));
}
