/*
 * Tests how the monitor of one coil picks, replaces and removes the driver of a twin pump. The
 * operator's switch, the unit's offer, the connection type and the pump type go into the data tree
 * of a rig; the monitor turns them into its requested and enabled flags and into a null, digital
 * signal or MAGNA3 driver. What a driver does is judged by the values it shows in the tree and by
 * the requests that reach the rig's Modbus server. The rig is made first in each test and must
 * outlive the monitor, which uses its tree, port and event manager.
 */
#include "Magna3Rig.h"

#include "data/enum/TwinPumpConnectionType.h"
#include "data/enum/TwinPumpType.h"
#include "data/tree/Paths.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "env/act/pump/DigitalSignalTwinPump.h"
#include "env/act/pump/NullTwinPump.h"
#include "regl/pump/CirculationPumpMonitor.h"
#include "support/LogCapture.h"
#include "support/OptionalVariant.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Data::Enum::TwinPumpConnectionType;
using Data::Enum::TwinPumpType;
using Data::Tree::ParamClass;
using Env::Act::Pump::TwinPump;
using Regl::CirculationPumpMonitor;
using TestSupport::LogCapture;
namespace Paths = Data::Tree::Paths;

namespace {

// The server address follows from it: 11 + 1 = 12.
constexpr int coil = 1;
// The thirteen values of a twin pump.
const ParamClass::Id twinPumpValues[] = { ParamClass::CirculationPumpOperationActive,
    ParamClass::CirculationPumpOperatingTime, ParamClass::CirculationPumpMotorSpeedRpm,
    ParamClass::CirculationPumpMotorSpeedPercent, ParamClass::CirculationPumpPressure,
    ParamClass::CirculationPumpPressureSp, ParamClass::CirculationPumpVolumeFlow, ParamClass::CirculationPumpMediumTemp,
    ParamClass::CirculationPumpPower, ParamClass::CirculationPumpEnergy, ParamClass::CirculationPumpSerialNumber,
    ParamClass::CirculationPumpProductName, ParamClass::CirculationPumpProductNumber };

// Both settings may be empty, and may hold a value 3 that no driver knows.
const QString unsetAndUnknownSettings
    = QStringLiteral("UPDATE param_enum_classes SET param_enum_classes_default = NULL "
                     "WHERE param_classes_id IN (771, 772);\n"
                     "INSERT INTO enum_values VALUES (9001, 44, 3, 'UnknownConnection'), "
                     "(9002, 45, 3, 'UnknownPump');\n");

// Names the driver by its dynamic type. "null" is a real object of the class NullTwinPump, while
// "none" is the answer for a null pointer, as every dynamic_cast of one fails, and for any other
// driver class.
QString kindOf(const TwinPump *twinPump)
{
    if (dynamic_cast<const Env::Act::Pump::NullTwinPump *>(twinPump))
        return QStringLiteral("null");
    if (dynamic_cast<const Env::Act::Pump::DigitalSignalTwinPump *>(twinPump))
        return QStringLiteral("digital signals");
    if (dynamic_cast<const Env::Act::Pump::Magna3TwinPump *>(twinPump))
        return QStringLiteral("MAGNA3");
    return QStringLiteral("none");
}

} // namespace

// The monitor of coil 1, whose MAGNA3 interface module answers at address 12.
class TestCirculationPumpMonitor : public QObject
{
    Q_OBJECT

    std::unique_ptr<Magna3Rig> m_rig;

    PumpRig &rig() const { return m_rig->rig(); }
    // The script, if there is one, is handed to the rig as a callback on its data tree fixture, so
    // a test can change the database behind the tree. Without a script the database stays as the
    // fixture provides it.
    void makeRig(const QString &script = {})
    {
        m_rig = std::make_unique<Magna3Rig>(
            [&](const TestSupport::DataTreeFixture &fixture) { QVERIFY(script.isEmpty() || fixture.exec(script)); },
            coil);
        QVERIFY(m_rig->isValid());
    }
    // Reads whatever the tree holds at this moment, so tests set up the starting state before they
    // call it. The caller owns the monitor and has to drop it before cleanup() resets the rig; a
    // local variable does so by itself.
    std::unique_ptr<CirculationPumpMonitor> makeMonitor() const
    {
        return std::make_unique<CirculationPumpMonitor>(rig().twinPumpNode(coil), m_rig->gateway().port(),
            rig().eventManager(), rig().eternalLog().connection());
    }
    // The offer is one flag for the whole unit and sits on the common monitor node; requested and
    // enabled exist for each coil.
    std::shared_ptr<Data::Tree::BoolProcessData> flag(ParamClass::Id id) const
    {
        const auto &path = id == ParamClass::CirculationPumpMonitorAvail
            ? Paths::motorManagementFeaturesCirculationPumpMonitor()
            : Paths::motorManagementFeaturesCirculationPumpMonitorForCoil(coil);
        return rig().tree().point<Data::Tree::BoolProcessData>(path, id);
    }
    // An empty value comes back as an invalid variant, so comparing with QVariant() means "shows
    // nothing" and differs from false or 0.
    QVariant shown(ParamClass::Id id) const
    {
        return TestSupport::plainVariant(rig().twinPumpNode(coil)->findDataPoint(id)->variantContent());
    }
    // Returns whether the tree accepted the value, so that callers can wrap it in QVERIFY.
    bool setOn(bool on) const
    {
        return rig()
                   .twinPumpNode(coil)
                   ->dataPoint<Data::Tree::BoolParam>(ParamClass::CirculationPumpMonitorOn)
                   ->setContent(on)
            == Data::Tree::DataPointError::None;
    }
    // An invalid variant leaves the setting as it is.
    bool setSetting(ParamClass::Id id, const QVariant &value) const
    {
        return !value.isValid()
            || rig().twinPumpNode(coil)->dataPoint<Data::Tree::EnumParam>(id)->setContent(value.toInt())
            == Data::Tree::DataPointError::None;
    }
    // Monitoring switched on for a pump system on digital signals whose head 0 runs.
    std::unique_ptr<CirculationPumpMonitor> makeDigitalSignalMonitor() const
    {
        // The switch, the connection type and the run input are all needed for a driver that shows
        // a running pump. If one of them is refused the result is null, which is why callers
        // verify the monitor before using it.
        flag(ParamClass::CirculationPumpMonitorAvail)->setContent(true);
        if (!setOn(true) || !setSetting(ParamClass::TwinPumpConnectionType, TwinPumpConnectionType::DigitalSignal)
            || !rig().wireRunInput(coil, 0))
            return nullptr;
        // The head runs before the monitor is built, and settling afterwards lets the driver take
        // the signal over. Callers can then expect an active operation value without waiting.
        rig().setRunning(coil, 0, true);
        auto monitor = makeMonitor();
        PumpRig::settle();
        return monitor;
    }

    // Monitoring of a MAGNA3 pump on Modbus, enabled before any monitor is built.
    bool enableMagna3() const
    {
        // Requested and enabled are normally derived by the monitor. They are written by hand here
        // because none exists yet, so a monitor built later finds them already true and has
        // nothing to change.
        flag(ParamClass::CirculationPumpMonitorAvail)->setContent(true);
        flag(ParamClass::CirculationPumpMonitorRequested)->setContent(true);
        flag(ParamClass::CirculationPumpMonitorEnabled)->setContent(true);
        return setOn(true) && setSetting(ParamClass::TwinPumpConnectionType, int(TwinPumpConnectionType::ModbusRtu))
            && setSetting(ParamClass::TwinPumpType, int(TwinPumpType::GrundfosMagna3D));
    }

private slots:
    // Runs after the locals of the test function are gone, so no monitor is left when the rig
    // goes.
    void cleanup() { m_rig.reset(); }

    // Requested follows the operator's switch, enabled needs the unit's offer too; the twin pump
    // follows connection and pump type. Switching on replaces the twin pump when it enables.
    void choice_data()
    {
        QTest::addColumn<QVariant>("avail");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QVariant>("connection");
        QTest::addColumn<QVariant>("pumpType");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("warning");

        const QVariant none;
        const QVariant digital(int(TwinPumpConnectionType::DigitalSignal));
        const QVariant modbus(int(TwinPumpConnectionType::ModbusRtu));
        const QVariant magna3(int(TwinPumpType::GrundfosMagna3D));
        const QVariant wilo(int(TwinPumpType::WiloStratosMaxoD));
        // The value 3 can be set only because the script adds it to both enumerations.
        const QVariant unknown(3);
        const QString null = QStringLiteral("null");

        QTest::newRow("on, not offered") << QVariant(false) << true << digital << magna3 << false << null << QString();
        // An unknown offer counts as none: the operator's request is shown, but monitoring stays
        // disabled.
        QTest::newRow("on, offer unknown") << none << true << digital << magna3 << false << null << QString();
        QTest::newRow("offered, off") << QVariant(true) << false << digital << magna3 << false << null << QString();
        QTest::newRow("digital signals") << QVariant(true) << true << digital << magna3 << true
                                         << QStringLiteral("digital signals") << QString();
        // On digital signals the pump type has no say, so its absence neither changes the driver
        // nor causes a warning.
        QTest::newRow("digital signals, no pump type")
            << QVariant(true) << true << digital << none << true << QStringLiteral("digital signals") << QString();
        QTest::newRow("MAGNA3 on Modbus")
            << QVariant(true) << true << modbus << magna3 << true << QStringLiteral("MAGNA3") << QString();
        // A known pump type without a driver of its own gives the null driver silently. Warnings
        // are kept for settings that are empty or unknown, as in the four rows below.
        QTest::newRow("Wilo on Modbus") << QVariant(true) << true << modbus << wilo << true << null << QString();
        QTest::newRow("no connection type")
            << QVariant(true) << true << none << magna3 << true << null << QStringLiteral("connection type");
        QTest::newRow("unknown connection type")
            << QVariant(true) << true << unknown << magna3 << true << null << QStringLiteral("connection type");
        // The connection is known here, so the warning must name the pump type. In the two rows
        // above it names the connection type, although the pump type is valid.
        QTest::newRow("Modbus, no pump type")
            << QVariant(true) << true << modbus << none << true << null << QStringLiteral("twin pump type");
        QTest::newRow("Modbus, unknown pump type")
            << QVariant(true) << true << modbus << unknown << true << null << QStringLiteral("twin pump type");
    }

    void choice()
    {
        QFETCH(QVariant, avail);
        QFETCH(bool, on);
        QFETCH(QVariant, connection);
        QFETCH(QVariant, pumpType);
        QFETCH(bool, enabled);
        QFETCH(QString, kind);
        QFETCH(QString, warning);

        // The script removes the defaults of both settings. Since setSetting() skips an invalid
        // variant, a row with "none" really leaves its setting empty.
        makeRig(unsetAndUnknownSettings);
        flag(ParamClass::CirculationPumpMonitorAvail)->setContent(TestSupport::optionalOf<bool>(avail));
        QVERIFY(setSetting(ParamClass::TwinPumpConnectionType, connection));
        QVERIFY(setSetting(ParamClass::TwinPumpType, pumpType));
        // Switched off before the monitor is built, so that setOn(on) further down is the single
        // change whose effect is measured.
        QVERIFY(setOn(false));
        auto monitor = makeMonitor();
        QCOMPARE(shown(ParamClass::CirculationPumpMonitorRequested), QVariant(false));
        QCOMPARE(shown(ParamClass::CirculationPumpMonitorEnabled), QVariant(false));
        QCOMPARE(kindOf(monitor->twinPump()), QStringLiteral("null"));

        // Capture and spy start after construction and miss whatever the monitor logs or signals
        // while it is built.
        LogCapture log;
        QSignalSpy changed(monitor.get(), &CirculationPumpMonitor::warningActiveChanged);
        QVERIFY(setOn(on));
        QCOMPARE(shown(ParamClass::CirculationPumpMonitorRequested), QVariant(on));
        QCOMPARE(shown(ParamClass::CirculationPumpMonitorEnabled), QVariant(enabled));
        QCOMPARE(kindOf(monitor->twinPump()), kind);
        // The signal tells of the replaced driver, not of a changed warning: it comes once when
        // monitoring is enabled although no warning is active. It also shows a replacement that
        // kindOf() cannot, as in the Wilo row, where one null driver follows another.
        QCOMPARE(changed.count(), enabled ? 1 : 0);
        QVERIFY(!monitor->warningActive());
        // Limited to the monitor's own log category, so warnings from elsewhere do not count.
        const auto warnings = log.messages(QtWarningMsg, QStringLiteral("tavo.regl.CirculationPumpMonitorCore"));
        QCOMPARE(warnings.size(), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty())
            QVERIFY2(warnings.first().text.contains(warning), qPrintable(warnings.first().text));

        if (kind == QLatin1String("null")) {
            // A null driver must leave all values empty; a false or a zero would look like a
            // reading from a pump.
            for (const ParamClass::Id id : twinPumpValues)
                QCOMPARE(shown(id), QVariant());
        }
        if (kind == QLatin1String("MAGNA3")) {
            // The driver talks to the server on its own time, so the test waits for the request.
            // Afterwards only address 12 may have been asked.
            QVERIFY(m_rig->waitForEntry(QStringLiteral("04 29x3")) >= 0);
            QCOMPARE(m_rig->serverAddresses(), QSet<int> { 11 + coil });
        } else {
            // Settling gives a wrongly built driver the chance to send something before the
            // server's record is checked to be empty.
            PumpRig::settle();
            QVERIFY(m_rig->entries().isEmpty());
        }
    }

    // The pump type is not read on digital signals, but a change of it still builds a new driver.
    void pumpTypeChangeOnDigitalSignals()
    {
        makeRig();
        auto monitor = makeDigitalSignalMonitor();
        QVERIFY(monitor);
        QCOMPARE(kindOf(monitor->twinPump()), QStringLiteral("digital signals"));
        // The kind is the same before and after, so only the destruction of the old object proves
        // that a new driver was built. The spy has to be attached while the old one still exists.
        QSignalSpy gone(monitor->twinPump(), &QObject::destroyed);
        QSignalSpy changed(monitor.get(), &CirculationPumpMonitor::warningActiveChanged);
        QVERIFY(setSetting(ParamClass::TwinPumpType, int(TwinPumpType::WiloStratosMaxoD)));
        QCOMPARE(gone.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(kindOf(monitor->twinPump()), QStringLiteral("digital signals"));
        // No settling in between: the new driver must show the running head as soon as it is
        // built.
        QCOMPARE(shown(ParamClass::CirculationPumpOperationActive), QVariant(true));
    }

    // The driver that goes has emptied its values before the next one is built, and no longer
    // follows the run signals.
    void replacement()
    {
        makeRig();
        auto monitor = makeDigitalSignalMonitor();
        QVERIFY(monitor);
        QCOMPARE(shown(ParamClass::CirculationPumpOperationActive), QVariant(true));
        QStringList leftOver;
        // Starts as true so that the test fails if the slot below is never called.
        bool successorExisted = true;
        // Runs inside the destruction of the old driver, the one moment at which its values can be
        // seen before a successor writes its own. The monitor must already answer with a null
        // pointer there, and anything still shown is collected by its id for the failure message.
        connect(monitor->twinPump(), &QObject::destroyed, this, [&]() {
            successorExisted = monitor->twinPump() != nullptr;
            for (const ParamClass::Id id : twinPumpValues) {
                if (shown(id).isValid())
                    leftOver << QString::number(id);
            }
            // The driver also writes to the nodes of the pump heads, so head 0, which was running,
            // has to be empty as well.
            const auto head = rig().headNode(coil, 0)->findDataPoint(ParamClass::CirculationPumpOperationActive);
            if (TestSupport::plainVariant(head->variantContent()).isValid())
                leftOver << QStringLiteral("head 0");
        });
        // Changing the connection already removes the digital signal driver. The pump type then
        // leads to the null driver, which writes no values that could hide leftovers.
        QVERIFY(setSetting(ParamClass::TwinPumpConnectionType, int(TwinPumpConnectionType::ModbusRtu)));
        QVERIFY(setSetting(ParamClass::TwinPumpType, int(TwinPumpType::WiloStratosMaxoD)));
        QVERIFY(!successorExisted);
        QCOMPARE(leftOver, QStringList());
        QCOMPARE(kindOf(monitor->twinPump()), QStringLiteral("null"));

        // Both run signals change once more. A digital signal driver still listening would fill
        // the operation value again; with the null driver it has to stay empty.
        rig().setRunning(coil, 0, false);
        rig().setRunning(coil, 1, true);
        PumpRig::settle();
        QCOMPARE(shown(ParamClass::CirculationPumpOperationActive), QVariant());
    }

    // A monitor built where monitoring is already enabled connects its MAGNA3 driver itself:
    // no setting changes, and still the pump is read.
    void magna3ReadWithoutChange()
    {
        makeRig();
        QVERIFY(enableMagna3());
        // The spy is in place before the monitor is built, so a count of 0 shows that construction
        // did not touch the flag and that no change of it can have triggered the connection.
        QSignalSpy enabledChanged(flag(ParamClass::CirculationPumpMonitorEnabled).get(),
            &Data::Tree::BoolProcessData::contentChanged);
        auto monitor = makeMonitor();
        QCOMPARE(enabledChanged.count(), 0);
        QCOMPARE(kindOf(monitor->twinPump()), QStringLiteral("MAGNA3"));
        QVERIFY(m_rig->waitForEntry(QStringLiteral("04 29x3")) >= 0);
        QCOMPARE(m_rig->serverAddresses(), QSet<int> { 11 + coil });
    }

    // The MAGNA3 pump counts its heads' starts itself: a reset leaves them as read.
    void magna3ResetsNothing()
    {
        makeRig();
        QVERIFY(enableMagna3());
        auto monitor = makeMonitor();
        const auto startCount = [this]() {
            return TestSupport::plainVariant(
                rig().headNode(coil, 1)->findDataPoint(ParamClass::CirculationPumpStartCount)->variantContent());
        };
        // The count arrives over Modbus some time after construction. Without waiting, the
        // comparison below could hold merely because both sides were empty.
        QVERIFY(Magna3Rig::waitUntil([&]() { return startCount().isValid(); }));
        const QVariant read = startCount();
        LogCapture log;
        // Covers both ways of resetting, one head and the whole twin pump. Neither may alter the
        // count that was read, and neither may log a warning, since having nothing to reset is
        // normal for this driver.
        monitor->resetPumpHeadOperatingData(1);
        monitor->resetOperatingData();
        QCOMPARE(startCount(), read);
        QCOMPARE(log.messages(QtWarningMsg).size(), 0);
    }

    // A monitor that goes leaves its coil without twin-pump values and without flags.
    void deletion()
    {
        makeRig();
        auto monitor = makeDigitalSignalMonitor();
        QVERIFY(monitor);
        // The nodes belong to the rig and stay readable after the monitor is gone. The flags must
        // end up empty rather than false, because nobody is left to decide them.
        monitor.reset();
        for (const ParamClass::Id id : twinPumpValues)
            QCOMPARE(shown(id), QVariant());
        QCOMPARE(shown(ParamClass::CirculationPumpMonitorRequested), QVariant());
        QCOMPARE(shown(ParamClass::CirculationPumpMonitorEnabled), QVariant());
    }
};

QTEST_MAIN(TestCirculationPumpMonitor)
#include "tst_circulationpumpmonitor.moc"
