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
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/DateParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/param/TimeParam.h"
#include "data/tree/point/DataPoint.h"
#include "menu/models/tree/MenuElement.h"
#include "menu/models/tree/MenuLevel.h"
#include "startup/SystemStartup.h"
#include "support/LogCapture.h"
#include "support/SqlRows.h"
#include "support/UnitFolder.h"

#include <QTest>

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
    void firstLeftTurnAndFahrenheitStep();
    void wholeNumberKeepsToItsLimits();
    void percentStartsAtWholePercent();
    void listEditorStoresTheChosenRow_data();
    void listEditorStoresTheChosenRow();
    void nodeEditorOffersNoOptionFirst();
    void stringEditorStoresTheTypedText();
    void stringWheelEnds_data();
    void stringWheelEnds();
    void dateEditorSetsTheClock();
    void dateWithoutContentOpensOnToday();
    void timeEditorKeepsToItsPartsAndStores();
    void refusedAddressIsNotStored();
    void noFansRefusedAsInTheWizard();
    void elementWithoutEditorOpensNothing_data();
    void elementWithoutEditorOpensNothing();
    void leftEditorKeepsItsInstanceRow_data();
    void leftEditorKeepsItsInstanceRow();

private:
    std::shared_ptr<Node> root() const { return m_ui->server()->dataStore()->rootNode(); }
    void commission();
    QObject *editor() const { return m_ui->currentPage(); }
    QVariant edited() const { return editor()->property("edited"); }
    void submit(const QString &event, const QVariant &buffer)
    {
        m_ui->submitEvent(event, QVariantMap { { QStringLiteral("buffer"), buffer } });
    }
    void openEditor(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint) { m_ui->openEditor(dataPoint); }
    void showLevel(Menu::Models::MenuLevel::Levels level);
    // The characters entered with the encoder, one position after the other.
    void typeText(const QString &text);
    // Down to the part of that name, then the encoder by the steps.
    void turnPart(const QString &name, int steps);
    // OK on the edited value: the editor stays and says why over it, until OK closes the message.
    void checkRefused(const QString &message);
    int editorWarnings() const;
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
    root()
        ->getNode(Paths::heatExchangerCoils())
        ->dataPoint<Data::Tree::Int64Param>(ParamClass::CoilCount)
        ->setContent(2);
    for (int coil : { 0, 1 }) {
        root()
            ->getNode(Paths::heatExchangerCoilsCoil(coil))
            ->dataPoint<Data::Tree::EnumParam>(ParamClass::HeatExchanger)
            ->setContent(int(Data::Enum::HeatExchanger::DryCooler));
    }
    startup->commitHeatxConfig();
    startup->presetFanConfig();
    startup->commitFanConfig();
    root()
        ->getNode(Paths::motorManagementRegulation())
        ->dataPoint<Data::Tree::EnumParam>(ParamClass::OperatingMode)
        ->setContent(int(Data::Enum::OperatingMode::AutoInternal));
    startup->commitStartupConfig();
    startup->setIsDone(true);
    QVERIFY(startup->startupReallyDone());
}

void TstEditors::showLevel(Menu::Models::MenuLevel::Levels level)
{
    submit(QStringLiteral("showNavigation"),
        QVariantMap { { QStringLiteral("level"), QVariant::fromValue(level) }, { QStringLiteral("subidx"), 0 } });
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
    root()
        ->getNode(Paths::locale())
        ->dataPoint<Data::Tree::EnumParam>(ParamClass::UnitSystem)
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

// The encoder's first turn, to the left from the counter's 0, steps the value down; a 0.01 °F step
// that would store the same °C value stores the next one in its direction.
void TstEditors::firstLeftTurnAndFahrenheitStep()
{
    root()
        ->getNode(Paths::locale())
        ->dataPoint<Data::Tree::EnumParam>(ParamClass::UnitSystem)
        ->setContent(int(Data::Enum::UnitSystem::IpUnits));
    const auto setpoint = root()
                              ->getNode(Paths::motorManagementRegulationForCoilSetpoint(0, 0))
                              ->dataPoint<Data::Tree::Float64Param>(ParamClass::TempSp);
    // 30.01 °C shows as 86.02 °F; 86.01 °F is 30.006 °C, which rounds to 30.01 again.
    QCOMPARE(setpoint->setContent(30.01), Data::Tree::DataPointError::None);
    openEditor(setpoint);
    QCOMPARE(edited().toDouble(), 86.02);
    m_ui->turnEncoder(-1);
    QCOMPARE(edited().toDouble(), 86.01);
    QVariant shown;
    QVERIFY(QMetaObject::invokeMethod(editor(), "text", Q_RETURN_ARG(QVariant, shown), Q_ARG(QVariant, edited())));
    QCOMPARE(shown.toString(), QStringLiteral("86.01"));
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(editor()->property("menuPosition").isValid());
    QCOMPARE(setpoint->content(), std::optional<double>(30.0));
    QCOMPARE(editorWarnings(), 0);
}

// A whole number stops at both limits whatever the step, and stores the value reached.
void TstEditors::wholeNumberKeepsToItsLimits()
{
    const auto inverseRun = root()->getNode(Paths::motorManagementFeaturesInverseRun());
    const auto interval = inverseRun->dataPoint<Data::Tree::Int64Param>(ParamClass::InverseRunInterval);
    QCOMPARE(interval->content(), std::optional<long long>(24));
    openEditor(interval);
    m_ui->pressPanelKeys(UiRig::Up);
    m_ui->turnEncoder(-3);
    QCOMPARE(edited().toLongLong(), 0);
    for (int i = 0; i < 5; ++i)
        m_ui->pressPanelKeys(UiRig::Up);
    QCOMPARE(editor()->property("step").toLongLong(), 10000);
    m_ui->turnEncoder(4);
    QCOMPARE(edited().toLongLong(), 32767);
    for (int i = 0; i < 4; ++i)
        m_ui->pressPanelKeys(UiRig::Down);
    m_ui->turnEncoder(-7);
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(editor()->property("menuPosition").isValid());
    QCOMPARE(interval->content(), std::optional<long long>(32760));
    QCOMPARE(versions(*inverseRun, ParamClass::InverseRunInterval, "int64").value(0).toLongLong(), 32760);
}

// A percentage starts at whole percent: three clicks are three percent, not three hundredths.
void TstEditors::percentStartsAtWholePercent()
{
    const auto nightSetback = root()->getNode(Paths::motorManagementFeaturesNightSetback());
    const auto cvMax = nightSetback->dataPoint<Data::Tree::Float64Param>(ParamClass::NightSetbackFanCvMax);
    QCOMPARE(cvMax->content(), std::optional<double>(60.0));
    openEditor(cvMax);
    QCOMPARE(editor()->property("step").toDouble(), 1.0);
    m_ui->turnEncoder(3);
    QCOMPARE(edited().toDouble(), 63.0);
    m_ui->pressPanelKeys(UiRig::Down);
    m_ui->turnEncoder(-1);
    QCOMPARE(edited().toDouble(), 62.9);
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

// The source of the ambient temperature lists "None" first, then the sensors;
// OK stores the chosen sensor's entry id.
void TstEditors::nodeEditorOffersNoOptionFirst()
{
    showLevel(Menu::Models::MenuLevel::Levels::ConfigHeatExchanger);
    QVERIFY(m_ui->moveTo(QStringLiteral("Ambient temp. (Source)")));
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(m_ui->rowTexts().value(0), QStringLiteral("None"));
    QVERIFY(m_ui->moveTo(QStringLiteral("Temp. sensor 2")));
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(editor()->property("menuPosition").isValid());
    const auto ambient = root()->getNode(Paths::heatExchangerAmbientTemp());
    QCOMPARE(versions(*ambient, ParamClass::TempSrc, "node").value(0).toInt(),
        root()->getNode(Paths::envSensorsTempSensor(1))->entryId());
}

void TstEditors::typeText(const QString &text)
{
    const QString characters = editor()->property("characters").toString();
    for (const QChar character : text) {
        const int cursor = editor()->property("cursor").toInt();
        const QString shown = edited().toString();
        const int from = characters.indexOf(cursor < shown.size() ? shown.at(cursor) : QLatin1Char(' '));
        // The straight way: the wheel stops at its ends for the encoder.
        int steps = characters.indexOf(character) - from;
        // The panel takes at most nine steps per reading.
        for (; steps != 0; steps -= qBound(-9, steps, 9))
            m_ui->turnEncoder(qBound(-9, steps, 9));
        m_ui->pressPanelKeys(UiRig::Down);
    }
}

void TstEditors::turnPart(const QString &name, int steps)
{
    const int part = editor()->property("names").toStringList().indexOf(name);
    QVERIFY(part >= 0);
    for (int i = 0; i < part; ++i)
        m_ui->pressPanelKeys(UiRig::Down);
    m_ui->turnEncoder(steps);
}

int TstEditors::editorWarnings() const
{
    return m_ui->log().messages(QtWarningMsg, QStringLiteral("tavo.menu.qml.editors")).size();
}

// A String parameter takes the characters chosen with the encoder.
void TstEditors::stringEditorStoresTheTypedText()
{
    const auto ip4 = root()->getNode(Paths::systemNetworkEthIp4(0));
    openEditor(ip4->dataPoint<Data::Tree::DataPoint>(ParamClass::Ip4Address));
    typeText(QStringLiteral("10.0.0.7"));
    QCOMPARE(edited().toString(), QStringLiteral("10.0.0.7"));
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(editor()->property("menuPosition").isValid());
    QCOMPARE(versions(*ip4, ParamClass::Ip4Address, "string").value(0).toString(), QStringLiteral("10.0.0.7"));
}

void TstEditors::stringWheelEnds_data()
{
    // The characters an address offers: " 0123456789.". From "10.0.0.7", on the character that
    // many positions down, steps of the encoder or presses of Left and Right.
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("edited");
    QTest::newRow("encoder, below the first") << 0 << true << -5 << QStringLiteral(" 0.0.0.7");
    QTest::newRow("encoder, past the last") << 2 << true << 3 << QStringLiteral("10.0.0.7");
    QTest::newRow("Left, round below the first") << 0 << false << -3 << QStringLiteral(".0.0.0.7");
    QTest::newRow("Right, round past the last") << 2 << false << 2 << QStringLiteral("1000.0.7");
}

// The encoder stops at either end of the character wheel; the keys go round it.
void TstEditors::stringWheelEnds()
{
    QFETCH(int, position);
    QFETCH(bool, encoder);
    QFETCH(int, steps);
    QFETCH(QString, edited);
    const auto ip4 = root()->getNode(Paths::systemNetworkEthIp4(0));
    const auto address = ip4->dataPoint<Data::Tree::DataPoint>(ParamClass::Ip4Address);
    address->setVariantContent(QStringLiteral("10.0.0.7"));
    openEditor(address);
    for (int i = 0; i < position; ++i)
        m_ui->pressPanelKeys(UiRig::Down);
    if (encoder)
        m_ui->turnEncoder(steps);
    for (int i = 0; !encoder && i < qAbs(steps); ++i)
        m_ui->pressPanelKeys(steps < 0 ? UiRig::Left : UiRig::Right);
    QCOMPARE(this->edited().toString(), edited);
}

// The system date opens on today's date; a year back sets the clock through timedatectl.
void TstEditors::dateEditorSetsTheClock()
{
    const auto date = root()->getNode(Paths::system())->dataPoint<Data::Tree::DateParam>(ParamClass::SystemDate);
    openEditor(date);
    const QDate today = *date->content();
    turnPart(QStringLiteral("year"), -1);
    const QDate expected(today.year() - 1, today.month(),
        qMin(today.day(), QDate(today.year() - 1, today.month(), 1).daysInMonth()));
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(editor()->property("menuPosition").isValid());
    QCOMPARE(date->content(), std::optional<QDate>(expected));
    const QString setTime = QStringLiteral("set-time ") + expected.toString(Qt::ISODate);
    QTRY_VERIFY(!m_ui->unit().timedatectlCalls().filter(setTime).isEmpty());
}

// A date without content opens on today's date, not on the first day the editor offers. The
// system date always has one (the clock sets it), so a date of the same class on another node,
// made for the case, stands in.
void TstEditors::dateWithoutContentOpensOnToday()
{
    const auto date = root()->getNode(Paths::locale())->dataPoint<Data::Tree::DateParam>(ParamClass::SystemDate);
    QVERIFY(!date->content());
    openEditor(date);
    const QDate today = QDate::currentDate();
    const QVariantMap parts { { QStringLiteral("day"), today.day() }, { QStringLiteral("month"), today.month() },
        { QStringLiteral("year"), today.year() } };
    QVariantList expected;
    for (const QString &name : editor()->property("names").toStringList())
        expected << parts.value(name);
    QCOMPARE(edited().toList(), expected);
}

// The minutes stop at zero; OK stores the time with the chosen minute.
void TstEditors::timeEditorKeepsToItsPartsAndStores()
{
    const auto nightSetback = root()->getNode(Paths::motorManagementFeaturesNightSetback());
    const auto start = nightSetback->dataPoint<Data::Tree::TimeParam>(ParamClass::NightSetbackStartTime);
    QCOMPARE(start->content(), std::optional<QTime>(QTime(22, 0)));
    const int stored = versions(*nightSetback, ParamClass::NightSetbackStartTime, "time").size();
    openEditor(start);
    turnPart(QStringLiteral("minute"), -2);
    QCOMPARE(edited().toList(), QVariantList({ 22, 0 }));
    m_ui->turnEncoder(5);
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(editor()->property("menuPosition").isValid());
    QCOMPARE(start->content(), std::optional<QTime>(QTime(22, 5)));
    QCOMPARE(versions(*nightSetback, ParamClass::NightSetbackStartTime, "time").size(), stored + 1);
}

// An address that the parameter's pattern refuses is not stored: the editor says why over the
// refused address, which stays to be mended; the address editor offers digits and the dot only.
void TstEditors::refusedAddressIsNotStored()
{
    const auto ip4 = root()->getNode(Paths::systemNetworkEthIp4(0));
    const auto address = ip4->dataPoint<Data::Tree::DataPoint>(ParamClass::Ip4Address);
    address->setVariantContent(QStringLiteral("10.0.0.7"));
    const QVariantList before = versions(*ip4, ParamClass::Ip4Address, "string");
    openEditor(address);
    QCOMPARE(editor()->property("characters").toString(), QStringLiteral(" 0123456789."));
    for (int i = 0; i < 7; ++i)
        m_ui->pressPanelKeys(UiRig::Down);
    typeText(QStringLiteral("."));
    checkRefused(QStringLiteral("10.0.0.. is not an address."));
    QCOMPARE(edited().toString(), QStringLiteral("10.0.0.."));
    QCOMPARE(versions(*ip4, ParamClass::Ip4Address, "string"), before);
}

// The fan count that the wizard refuses is not offered in the service menu: the range starts at
// one fan and the encoder stops there. A count of no fans stored before shows as it is, and the
// first step takes one fan.
void TstEditors::noFansRefusedAsInTheWizard()
{
    const auto fans = root()->getNode(Paths::heatExchangerFans());
    const auto count = fans->dataPoint<Data::Tree::Int64Param>(ParamClass::FanCount);
    QCOMPARE(count->setContent(2), Data::Tree::DataPointError::None);
    openEditor(count);
    QCOMPARE(editor()->property("minValue").toInt(), 1);
    m_ui->turnEncoder(-2);
    QCOMPARE(edited().toLongLong(), 1);
    m_ui->pressPanelKeys(UiRig::Escape);
    QCOMPARE(count->content(), std::optional<long long>(2));

    QCOMPARE(count->setContent(0), Data::Tree::DataPointError::None);
    openEditor(count);
    QCOMPARE(edited().toLongLong(), 0);
    m_ui->turnEncoder(1);
    QCOMPARE(edited().toLongLong(), 1);
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(editor()->property("menuPosition").isValid());
    QCOMPARE(count->content(), std::optional<long long>(1));
}

void TstEditors::checkRefused(const QString &message)
{
    QObject *const page = editor();
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(editor(), page);
    auto *dialog = page->findChild<QObject *>(QStringLiteral("refusal"));
    QVERIFY(dialog && dialog->property("visible").toBool());
    QCOMPARE(dialog->property("text").toString(), message);
    // OK closes the message; the editor takes the keys again.
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(!dialog->property("visible").toBool());
    QCOMPARE(editor(), page);
    QCOMPARE(editorWarnings(), 0);
}

// Entries that have no editor leave the menu page as it is; those that should have one warn once.
void TstEditors::elementWithoutEditorOpensNothing_data()
{
    QTest::addColumn<QVariant>("buffer");
    QTest::addColumn<int>("warnings");
    QTest::newRow("sub-menu") << QVariant::fromValue(MenuElement(Menu::Models::MenuLevel::Levels::Readings, {})) << 1;
    QTest::newRow("empty element") << QVariant::fromValue(MenuElement()) << 1;
    QTest::newRow("no element") << QVariant(QVariantMap()) << 1;
    QTest::newRow("process data") << QVariant() << 0;
}

void TstEditors::elementWithoutEditorOpensNothing()
{
    QFETCH(QVariant, buffer);
    QFETCH(int, warnings);
    if (!buffer.isValid()) {
        const auto value = root()->getNode(Paths::heatExchangerAmbientTemp())->findDataPoint(ParamClass::TempValue);
        QVERIFY(value);
        buffer = QVariant::fromValue(MenuElement(value, {}));
    }
    QObject *const page = editor();
    submit(QStringLiteral("showEditor"), buffer);
    QCOMPARE(editor(), page);
    QCOMPARE(editorWarnings(), warnings);
}

// A list of several instances of one setting: the editor of a later one, left, gives the cursor
// back to that instance's row, and OK there edits it again, not the first of its class.
void TstEditors::leftEditorKeepsItsInstanceRow_data()
{
    using L = Menu::Models::MenuLevel::Levels;
    QTest::addColumn<L>("level");
    QTest::addColumn<const Data::Tree::PurePath *>("path");
    QTest::addColumn<int>("paramClass");
    QTest::addColumn<int>("leaveKey");
    QTest::newRow("subcooler's second fan row, Escape")
        << L::FunctionsSubcooler << &Paths::motorManagementFeaturesSubcoolerForFanRow(1)
        << int(ParamClass::BelongsToFanRow) << int(UiRig::Escape);
    QTest::newRow("tenth Modbus page, OK on its value")
        << L::ServicePages << &Paths::communicationModbusStandardModePage(9) << int(ParamClass::PageSrc)
        << int(UiRig::Ok);
}

void TstEditors::leftEditorKeepsItsInstanceRow()
{
    QFETCH(Menu::Models::MenuLevel::Levels, level);
    QFETCH(const Data::Tree::PurePath *, path);
    QFETCH(int, paramClass);
    QFETCH(int, leaveKey);
    const auto point = root()->getNode(*path)->findDataPoint(ParamClass::Id(paramClass));
    QVERIFY(point);
    showLevel(level);
    QVERIFY(m_ui->moveToDataPoint(point));
    const QString row = m_ui->currentRowText();
    const auto editedPoint = [this] {
        const auto *model = editor()->property("elementModel").value<QObject *>();
        return model ? model->property("element").value<MenuElement>().dataPoint() : nullptr;
    };
    for (int round = 0; round < 2; ++round) {
        m_ui->pressPanelKeys(UiRig::Ok);
        QCOMPARE(editedPoint(), point);
        m_ui->pressPanelKeys(quint16(leaveKey));
        QVERIFY(editor()->property("menuPosition").isValid());
        QCOMPARE(m_ui->currentRowText(), row);
    }
}

QTEST_MAIN(TstEditors)
#include "tst_editors.moc"
