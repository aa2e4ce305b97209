/*
 * Tests two components that meet in one data point: WatchdogWarning joins the watchdog alarms of
 * the RTU and TCP endpoints into a warning, and WatchdogRegl answers that warning by moving the
 * operating mode from the external bus to internal automatic. The tests drive either component on
 * its own by writing data points of a fresh UnitTree. The result is compared as soon as
 * setContent() returns, with no event loop in between, so the components have to react within the
 * write itself.
 */
#include "data/enum/ModbusWatchdogMode.h"
#include "data/enum/OperatingMode.h"
#include "data/enum/SystemVariant.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "net/modbus/WatchdogRegl.h"
#include "net/modbus/WatchdogWarning.h"
#include "support/UnitTree.h"

#include <QTest>

#include <memory>

using namespace Data::Tree;
using Data::Enum::ModbusWatchdogMode;
using Data::Enum::OperatingMode;
using Data::Enum::SystemVariant;
using Net::Modbus::WatchdogRegl;
using Net::Modbus::WatchdogWarning;
using TestSupport::UnitTree;

namespace {

// -1 stands for an empty content.
BoolProcessData::ContentType boolContent(int value)
{
    // Lets a table column of type int carry three states: -1 is empty, 0 is false and 1 is true.
    return value < 0 ? BoolProcessData::ContentType() : BoolProcessData::ContentType(value != 0);
}

} // namespace

class TestWatchdogWarning : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;
    // Belongs to m_tree and is looked up again for each test; both components are constructed on
    // it.
    std::shared_ptr<Node> m_modbus;

    // Takes the endpoint's first instance (index 0). The endpoint node has to exist, as it is used
    // unchecked; the returned pointer is checked by the test.
    std::shared_ptr<BoolProcessData> alarm(NodeClass::Id endpoint)
    {
        return m_modbus->getChild(NodeKey(endpoint, 0))
            ->dataPoint<BoolProcessData>(ParamClass::ModbusWatchdogAlarmActive);
    }
    // Output of WatchdogWarning and input of WatchdogRegl. The fallback tests write it directly
    // and so need no alarms.
    std::shared_ptr<BoolProcessData> warningPoint()
    {
        return m_tree->node(Paths::diagnosis())->dataPoint<BoolProcessData>(ParamClass::OneModbusWatchdogWarningActive);
    }
    std::shared_ptr<EnumParam> operatingMode()
    {
        return m_tree->node(Paths::motorManagementRegulation())->dataPoint<EnumParam>(ParamClass::OperatingMode);
    }

private slots:
    // Runs once, before the first init(), so the converters are registered before any tree is
    // built.
    void initTestCase() { registerConverters(); }

    void init()
    {
        // Qt Test calls init() and cleanup() around each table row, so no row sees contents left
        // by the one before.
        m_tree = std::make_unique<UnitTree>();
        QVERIFY(m_tree->isValid());
        m_modbus = m_tree->node(Paths::communicationModbus());
        QVERIFY(m_modbus);
    }

    void cleanup()
    {
        // The node is let go before the tree it came from.
        m_modbus.reset();
        m_tree.reset();
    }

    void warning_data()
    {
        QTest::addColumn<int>("rtu");
        QTest::addColumn<int>("tcp");
        QTest::addColumn<bool>("expected");

        QTest::newRow("both empty") << -1 << -1 << false;
        // The RTU write raises the warning, and the empty content then written to TCP must not
        // take it down.
        QTest::newRow("RTU alarm, TCP empty") << 1 << -1 << true;
        QTest::newRow("TCP alarm, RTU quiet") << 0 << 1 << true;
        QTest::newRow("both quiet") << 0 << 0 << false;
        QTest::newRow("both alarms") << 1 << 1 << true;
    }

    // The warning follows every change of either alarm and is never empty.
    void warning()
    {
        QFETCH(int, rtu);
        QFETCH(int, tcp);
        QFETCH(bool, expected);
        const auto rtuAlarm = alarm(NodeClass::ModbusRtu);
        const auto tcpAlarm = alarm(NodeClass::ModbusTcp);
        QVERIFY(rtuAlarm && tcpAlarm && warningPoint());

        WatchdogWarning component(m_modbus);
        // No alarm has been written yet: the constructor alone has to turn the point into a
        // definite false.
        QCOMPARE(warningPoint()->content(), BoolProcessData::ContentType(false));
        rtuAlarm->setContent(boolContent(rtu));
        tcpAlarm->setContent(boolContent(tcp));
        QCOMPARE(warningPoint()->content(), BoolProcessData::ContentType(expected));

        // Already set before construction: the first update picks it up.
        WatchdogWarning second(m_modbus);
        QCOMPARE(warningPoint()->content(), BoolProcessData::ContentType(expected));
    }

    void fallback_data()
    {
        // A variant of -1 means that the point is not written at all; the other columns always
        // hold a real enum value.
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("operating");
        QTest::addColumn<int>("expected");

        const int vosk = SystemVariant::Vosk1;
        const int pell = SystemVariant::PellXx1;
        const int toAuto = ModbusWatchdogMode::SwitchToAutoInternal;
        const int keep = ModbusWatchdogMode::KeepLastBusValue;
        const int slaveBus = OperatingMode::SlaveExternalBus;
        // The one combination that switches: the mode asks for it, the unit is on the external bus
        // as slave, and the variant does not forbid it. The rows after the next change one of
        // these conditions at a time.
        QTest::newRow("switch from the bus value") << pell << toAuto << slaveBus << int(OperatingMode::AutoInternal);
        // An unknown variant must not block the fallback; in this table only Vosk1 does.
        QTest::newRow("empty variant counts as another")
            << -1 << toAuto << slaveBus << int(OperatingMode::AutoInternal);
        QTest::newRow("keep the last bus value") << pell << keep << slaveBus << slaveBus;
        QTest::newRow("other bus mode untouched")
            << pell << toAuto << int(OperatingMode::AutoExternalBus) << int(OperatingMode::AutoExternalBus);
        QTest::newRow("analog slave untouched")
            << pell << toAuto << int(OperatingMode::SlaveExternalAnalog) << int(OperatingMode::SlaveExternalAnalog);
        QTest::newRow("never without motor management") << vosk << toAuto << slaveBus << slaveBus;
    }

    // The fallback acts on the warning's rising edge and on a change of the mode; it never
    // switches back when the warning clears.
    void fallback()
    {
        QFETCH(int, variant);
        QFETCH(int, mode);
        QFETCH(int, operating);
        QFETCH(int, expected);
        const auto systemVariant
            = m_tree->node(Paths::system())->dataPoint<EnumProcessData>(ParamClass::TavoSystemVariant);
        const auto watchdogMode = m_modbus->dataPoint<EnumParam>(ParamClass::ModbusWatchdogMode);
        QVERIFY(systemVariant && watchdogMode && operatingMode() && warningPoint());
        if (variant >= 0)
            systemVariant->setContent(variant);
        // The returned error is compared so that a refused start value fails here and is not
        // mistaken for a wrong reaction of the component.
        QCOMPARE(watchdogMode->setContent(mode), DataPointError::None);
        QCOMPARE(operatingMode()->setContent(operating), DataPointError::None);
        // Gives the warning a definite false, so that writing true below is a rising edge.
        warningPoint()->setContent(false);

        WatchdogRegl component(m_modbus);
        // Constructing the component while the warning is down must leave the operating mode
        // alone.
        QCOMPARE(operatingMode()->content(), EnumParam::ContentType(operating));
        warningPoint()->setContent(true);
        QCOMPARE(operatingMode()->content(), EnumParam::ContentType(expected));
        warningPoint()->setContent(false);
        // In the first row the mode went from SlaveExternalBus to AutoInternal on the edge and has
        // to stay there now that the warning is gone.
        QCOMPARE(operatingMode()->content(), EnumParam::ContentType(expected));
    }

    // Choosing the fallback while the warning is up switches at once; a master setting the bus
    // mode again while the warning stays up is left alone.
    void modeChosenDuringWarning()
    {
        const auto watchdogMode = m_modbus->dataPoint<EnumParam>(ParamClass::ModbusWatchdogMode);
        QVERIFY(watchdogMode && operatingMode() && warningPoint());
        QCOMPARE(watchdogMode->setContent(int(ModbusWatchdogMode::KeepLastBusValue)), DataPointError::None);
        QCOMPARE(operatingMode()->setContent(int(OperatingMode::SlaveExternalBus)), DataPointError::None);
        // The warning is up before the component exists, so it sees no rising edge in this test
        // and a switch can only come from the change of the mode. The variant stays empty, which
        // does not block the fallback.
        warningPoint()->setContent(true);

        WatchdogRegl component(m_modbus);
        QCOMPARE(operatingMode()->content(), EnumParam::ContentType(OperatingMode::SlaveExternalBus));
        QCOMPARE(watchdogMode->setContent(int(ModbusWatchdogMode::SwitchToAutoInternal)), DataPointError::None);
        QCOMPARE(operatingMode()->content(), EnumParam::ContentType(OperatingMode::AutoInternal));

        // Neither the warning nor the watchdog mode changes here, so nothing triggers the fallback
        // and the written value stands.
        QCOMPARE(operatingMode()->setContent(int(OperatingMode::SlaveExternalBus)), DataPointError::None);
        QCOMPARE(operatingMode()->content(), EnumParam::ContentType(OperatingMode::SlaveExternalBus));
    }
};

QTEST_GUILESS_MAIN(TestWatchdogWarning)
#include "tst_watchdogwarning.moc"
