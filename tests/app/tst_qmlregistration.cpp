// The types the user interface knows by name: every QML name with its module and version, whether
// a document may create it (and the message when it may not), and the meta types that QML and
// queued connections convert by name.
#include "app/QmlRegistration.h"

#include <QMetaType>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

class TstQmlRegistration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerQmlTypes(); }
    void qmlNames_data();
    void qmlNames();
    void metaTypes_data();
    void metaTypes();
};

void TstQmlRegistration::qmlNames_data()
{
    QTest::addColumn<QByteArray>("module");
    QTest::addColumn<QByteArray>("name");
    // Empty for a type a document may create.
    QTest::addColumn<QString>("refusal");

    const auto tavo = [](const char *name, const char *refusal = "") {
        QTest::newRow(name) << QByteArray("Tavo") << QByteArray(name) << QString::fromLatin1(refusal);
    };
    tavo("RaucProgress", "Cannot create RaucProgress");
    tavo("Rauc", "Cannot create Rauc");
    tavo("ConnmanClock");
    tavo("LocaleManager", "Cannot create LocaleManager");
    tavo("Clock", "Cannot create Clock");
    tavo("OperatorPanel", "Cannot create OperatorPanel");
    tavo("MenuStateChart");
    tavo("NodeClass", "Cannot create NodeClass in QML");
    tavo("ParamSetInfo", "Cannot create ParamSetInfo in QML");
    tavo("MenuLevel", "Cannot create MenuLevel");
    tavo("MenuElement", "Cannot create MenuElement");
    tavo("MenuElementModel");
    tavo("ContextMenuModel");
    tavo("FanDriveStartupModel", "Cannot create FanDriveStartupModel in QML");
    tavo("FanDriveStartupValidator", "Cannot create FanDriveStartupValidator in QML");
    tavo("MenuElementStorage", "Cannot create MenuElementStorage in QML");
    tavo("MenuStorage", "Cannot create MenuStorage in QML");
    tavo("MenuStorageModel", "Cannot create MenuStorageModel in QML");
    tavo("HomeMenuManager", "Cannot create HomeMenuManager in QML");
    tavo("HomeMenuPage", "Cannot create HomeMenuPage in QML");
    tavo("HydroPadServiceMonitor", "Cannot create HydroPadServiceMonitor in QML");
    tavo("FanDriveType", "Cannot create FanDriveType in QML");
    tavo("ParamSetPurpose", "Cannot create ParamSetPurpose in QML");
    tavo("StartupPostProcess", "Cannot create StartupPostProcess in QML");
    tavo("DataType", "Cannot create DataType in QML");
    tavo("DataPointType", "Cannot create DataPointType in QML");
    tavo("UnitType", "Cannot create UnitType in QML");
    tavo("ParamClass", "Cannot create ParamClass in QML");
    tavo("SystemMessageType", "Cannot create SystemMessageType in QML");
    // A singleton: known by name, reached without being created.
    QTest::newRow("Path") << QByteArray("Tavo.Util") << QByteArray("Path") << QString();
}

// Known under its module at version 1.0 and at no other major version; a creatable type compiles
// in a document, another fails with its own message.
void TstQmlRegistration::qmlNames()
{
    QFETCH(QByteArray, module);
    QFETCH(QByteArray, name);
    QFETCH(QString, refusal);
    QVERIFY2(qmlTypeId(module.constData(), 1, 0, name.constData()) >= 0, name.constData());
    QCOMPARE(qmlTypeId(module.constData(), 2, 0, name.constData()), -1);
    if (module != "Tavo")
        return;

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Tavo 1.0\n" + name + " {}\n", QUrl());
    if (refusal.isEmpty())
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    else
        QVERIFY2(component.errorString().contains(refusal), qPrintable(component.errorString()));
}

void TstQmlRegistration::metaTypes_data()
{
    QTest::addColumn<QByteArray>("name");
    for (const char *name :
        { "DBus::Rauc::RaucProgress", "DBus::Rauc::RaucSlotStatus", "DBus::Rauc::RaucSlotStatusArray",
            "DBus::Connman::ObjectProperties", "DBus::Connman::ObjectPropertiesArray", "Data::Enum::FanDriveType::Id",
            "Data::Enum::ParamSetPurpose::Id", "Data::Enum::StartupPostProcess::Id", "Data::Tree::DataType::Id",
            "Data::Tree::DataPointType::Id", "Data::Tree::UnitType::Id", "Data::Tree::ParamClass::Id",
            "Data::Tree::NodeClass::Id", "Menu::Models::ContextMenuModel::ActionId", "Menu::Locale::LocaleManager*",
            "Env::Environment*", "MenuLevel::Levels", "Core::Idx", "std::size_t" })
        QTest::newRow(name) << QByteArray(name);
}

void TstQmlRegistration::metaTypes()
{
    QFETCH(QByteArray, name);
    QVERIFY(QMetaType::type(name.constData()) != QMetaType::UnknownType);
}

QTEST_GUILESS_MAIN(TstQmlRegistration)
#include "tst_qmlregistration.moc"
