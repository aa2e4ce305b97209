// The menu's editors in the real scene, offscreen, on a commissioned unit with two dry-cooler
// coils: each opens on the stored value, keeps to its limits, stores on OK and leaves on Escape.
#include "UiRig.h"

#include "app/TavoServer.h"
#include "data/DataStore.h"
#include "data/DatabaseId.h"
#include "data/enum/HeatExchanger.h"
#include "data/enum/OperatingMode.h"
#include "data/enum/SystemVariant.h"
#include "data/enum/UnitSystem.h"
#include "data/system/startup/SystemStartup.h"
#include "data/tree/DataPoint.h"
#include "data/tree/EnumParam.h"
#include "data/tree/Int64Param.h"
#include "data/tree/Node.h"
#include "data/tree/Paths.h"
#include "menu/models/MenuElement.h"
#include "menu/models/MenuLevel.h"
#include "support/LogCapture.h"
#include "support/SqlRows.h"

#include <QQuickWindow>
#include <QtTest>

#include <memory>

using Data::Tree::Node;
using Data::Tree::ParamClass;
using Menu::Models::MenuElement;
using TestSupport::UiRig;
namespace Paths = Data::Tree::Paths;

Q_DECLARE_METATYPE(const Data::Tree::PurePath *)

class TstEditors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UiRig::prepareProcess(); }
    void init();
    void cleanup();
    void numberEditorInIpUnits();
    void listEditorStoresTheChosenRow_data();
    void listEditorStoresTheChosenRow();
    void nodeEditorOffersNoOptionFirst();

private:
    std::shared_ptr<Node> root() const { return m_ui->server()->dataStore()->rootNode(); }
    void commission();
    QObject *editor() const { return m_ui->currentPage(); }
    QVariant edited() const { return editor()->property("edited"); }
    // Opens the editor as a menu page does, by the chart's event.
    void openEditor(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint);
    void showLevel(Menu::Models::MenuLevel::Levels level);
    // The stored versions of a parameter of the working node-param file, newest first.
    QVariantList versions(const Node &node, ParamClass::Id id, const char *type) const;

    std::unique_ptr<UiRig> m_ui;
};

void TstEditors::init()
{
    m_ui = std::make_unique<UiRig>();
    QVERIFY(m_ui->start(Data::Enum::SystemVariant::PellXx1));
    commission();
    m_ui->openMainMenu();
    // The rig's encoder counter starts at 0, where a turn to the left would wrap, which the
    // panel drops as a jump; the menu list takes no encoder steps.
    for (int i = 0; i < 3; ++i)
        m_ui->turnEncoder(9);
}

void TstEditors::cleanup()
{
    const QString warnings = m_ui->stop();
    m_ui.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

// The wizard's way: motor management from the variant, two dry-cooler coils, their fans,
// automatic mode.
void TstEditors::commission()
{
    auto *startup = m_ui->server()->systemStartup();
    root()->getNode(Paths::heatExchangerCoils())->dataPoint<Data::Tree::Int64Param>(ParamClass::CoilCount)->setContent(2);
    for (int coil : {0, 1}) {
        root()->getNode(Paths::heatExchangerCoilsCoil(coil))
            ->dataPoint<Data::Tree::EnumParam>(ParamClass::HeatExchanger)
            ->setContent(int(Data::Enum::HeatExchanger::DryCooler));
    }
    startup->commitHeatxConfig();
    startup->presetFanConfig();
    startup->commitFanConfig();
    root()->getNode(Paths::motorManagementRegulation())
        ->dataPoint<Data::Tree::EnumParam>(ParamClass::OperatingMode)
        ->setContent(int(Data::Enum::OperatingMode::AutoInternal));
    startup->commitStartupConfig();
    startup->setIsDone(true);
    QVERIFY(startup->startupReallyDone());
}

void TstEditors::openEditor(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint)
{
    const QVariantMap data{{QStringLiteral("buffer"), QVariant::fromValue(MenuElement(dataPoint, {}))}};
    QMetaObject::invokeMethod(m_ui->chart(), "submitEvent", Q_ARG(QString, QStringLiteral("showEditor")),
        Q_ARG(QVariant, data));
}

void TstEditors::showLevel(Menu::Models::MenuLevel::Levels level)
{
    const QVariantMap buffer{{QStringLiteral("level"), QVariant::fromValue(level)}, {QStringLiteral("subidx"), 0}};
    const QVariantMap data{{QStringLiteral("buffer"), buffer}};
    QMetaObject::invokeMethod(m_ui->chart(), "submitEvent", Q_ARG(QString, QStringLiteral("showNavigation")),
        Q_ARG(QVariant, data));
}

QVariantList TstEditors::versions(const Node &node, ParamClass::Id id, const char *type) const
{
    const auto rows = TestSupport::sqlRows(m_ui->server()->dataStore()->workingFile(Data::NodeParam),
        QStringLiteral("SELECT v.param_%1_object_versions_value FROM param_objects o "
                       "JOIN param_object_versions pv ON pv.param_objects_id = o.param_objects_id "
                       "JOIN param_%1_object_versions v ON v.param_object_versions_id = pv.param_object_versions_id "
                       "WHERE o.node_objects_id = %2 AND o.param_classes_id = %3 "
                       "ORDER BY pv.param_object_versions_revision DESC")
            .arg(QLatin1String(type))
            .arg(node.entryId())
            .arg(int(id)));
    QVariantList values;
    for (const auto &row : rows)
        values << row.value(0);
    return values;
}

// In IP units the setpoint opens in °F; the encoder keeps to the °F limits, Escape stores
// nothing, OK stores the °C value rounded to the parameter's decimals as a new version.
void TstEditors::numberEditorInIpUnits()
{
    root()->getNode(Paths::locale())->dataPoint<Data::Tree::EnumParam>(ParamClass::UnitSystem)
        ->setContent(int(Data::Enum::UnitSystem::IpUnits));
    const auto setpoint = root()->getNode(Paths::motorManagementRegulationForCoilSetpoint(0, 0));
    const QVariantList before = versions(*setpoint, ParamClass::TempSp, "float64");
    QCOMPARE(before.value(0).toDouble(), 30.0);

    QVERIFY(m_ui->moveTo(QStringLiteral("Setpoints")));
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(m_ui->moveTo(QStringLiteral("Coil 1")));
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(m_ui->moveTo(QStringLiteral("Setpoint 1")));
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(editor()->property("step").isValid());
    QCOMPARE(edited().toDouble(), 86.0);

    // Step 100: past the top and past the bottom.
    for (int i = 0; i < 4; ++i)
        m_ui->pressPanelKeys(UiRig::Up);
    m_ui->turnEncoder(3);
    QCOMPARE(edited().toDouble(), 212.0);
    m_ui->turnEncoder(-6);
    QCOMPARE(edited().toDouble(), -40.0);
    m_ui->pressPanelKeys(UiRig::Escape);
    QCOMPARE(versions(*setpoint, ParamClass::TempSp, "float64"), before);

    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(edited().toDouble(), 86.0);
    m_ui->turnEncoder(3);
    QCOMPARE(edited().toDouble(), 86.03);
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(editor()->property("menuPosition").isValid());
    const QVariantList after = versions(*setpoint, ParamClass::TempSp, "float64");
    QCOMPARE(after.size(), before.size() + 1);
    QCOMPARE(after.value(0).toDouble(), 30.02);
}

// A Bool and an Enum parameter store the row the encoder chose.
void TstEditors::listEditorStoresTheChosenRow_data()
{
    QTest::addColumn<const Data::Tree::PurePath *>("path");
    QTest::addColumn<int>("paramClass");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QVariant>("chosen");
    QTest::newRow("bool") << &Paths::motorManagementFeaturesNightSetback() << int(ParamClass::NightSetbackOn)
                          << QByteArray("bool") << QVariant(1);
    QTest::newRow("enum") << &Paths::locale() << int(ParamClass::UnitSystem) << QByteArray("enum")
                          << QVariant(int(Data::Enum::UnitSystem::IpUnits));
}

void TstEditors::listEditorStoresTheChosenRow()
{
    QFETCH(const Data::Tree::PurePath *, path);
    QFETCH(int, paramClass);
    QFETCH(QByteArray, type);
    QFETCH(QVariant, chosen);
    const auto node = root()->getNode(*path);
    const auto id = ParamClass::Id(paramClass);
    const QVariantList before = versions(*node, id, type.constData());

    openEditor(node->findDataPoint(id));
    QCOMPARE(m_ui->rowTexts().size(), 2);
    m_ui->turnEncoder(1);
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(editor()->property("menuPosition").isValid());
    const QVariantList after = versions(*node, id, type.constData());
    QCOMPARE(after.size(), before.size() + 1);
    QCOMPARE(after.value(0).toInt(), chosen.toInt());
}

// The source of the ambient temperature lists "No option selected" first, then the sensors;
// OK stores the chosen sensor's entry id.
void TstEditors::nodeEditorOffersNoOptionFirst()
{
    showLevel(Menu::Models::MenuLevel::Levels::ConfigHeatExchanger);
    QVERIFY(m_ui->moveTo(QStringLiteral("Ambient temperature (Source)")));
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(m_ui->rowTexts().value(0), QStringLiteral("No option selected"));
    QVERIFY(m_ui->moveTo(QStringLiteral("Temperature sensor 2")));
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(editor()->property("menuPosition").isValid());
    const auto ambient = root()->getNode(Paths::heatExchangerAmbientTemp());
    QCOMPARE(versions(*ambient, ParamClass::TempSrc, "node").value(0).toInt(),
        root()->getNode(Paths::envSensorsTempSensor(1))->entryId());
}

QTEST_MAIN(TstEditors)
#include "tst_editors.moc"
