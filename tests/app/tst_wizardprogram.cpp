// The real program (tavo_relative) on a fresh unit of the PellXx1 edition: its user interface
// shows the commissioning wizard's first page, and a building-management system that completes
// the commissioning over Modbus TCP, a libmodbus master, ends the wizard.

#include "LibmodbusClient.h"
#include "config/Config.h"
#include "data/enum/DeviceType.h"
#include "data/enum/SystemVariant.h"
#include "support/ProgramLog.h"
#include "support/SqlRows.h"
#include "support/UnitFolder.h"
#include "support/UnitProgram.h"

#include <QDir>
#include <QTest>

namespace {

constexpr int startupDoneCoil = 260;
constexpr int startupDoneEvent = 35;
// A loaded machine takes its time to store an event; the wait ends as soon as it is there.
constexpr int storedMs = TestSupport::ProgramLog::defaultWaitMs;

} // namespace

class TstWizardProgram : public QObject
{
    Q_OBJECT

    TestSupport::UnitFolder m_unit;
    TestSupport::UnitProgram m_program { m_unit };

    int startupDoneEvents() const
    {
        const auto rows = TestSupport::sqlRows(m_unit.path(QStringLiteral("var/lib/tavo/event-log.sqlite3")),
            QStringLiteral("SELECT COUNT(*) FROM event_objects WHERE event_classes_id = %1").arg(startupDoneEvent));
        return rows.isEmpty() ? -1 : rows.constFirst().value(0).toInt();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_unit.layOut());
        QVERIFY(m_unit.writeBoardEeprom(Data::Enum::DeviceType::TavoEc, Data::Enum::SystemVariant::PellXx1));
        QVERIFY2(
            m_program.startUntilReady(QStringLiteral(TAVO_RELATIVE_EXE), QStringLiteral("tavo.menu.qml*.debug=true"))
                >= 0,
            qPrintable(m_program.log()));
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning().noquote() << "program log:\n" << m_program.log();
    }

    void cleanupTestCase() { m_program.stop(); }

    // After the version page the uncommissioned unit shows the wizard's language page; completing
    // the commissioning from outside returns the panel to the regular menu and logs the completion.
    void wizardUntilCompletedOverTheBus()
    {
        TestSupport::ProgramLog &log = m_program.programLog();
        QVERIFY(!log.waitFor(QStringLiteral("qrc:/qml/pages/StartupLanguage.qml")).isNull());
        QCOMPARE(log.between({}, QStringLiteral("Event showRegular")), QStringList());

        TestSupport::LibmodbusClient client(QStringLiteral("127.0.0.1"), Config::modbusTcpPort(), 1);
        QVERIFY(client.connect());
        // The endpoint may move to the configured port once commissioned, so the answer may be lost.
        client.writeCoil(startupDoneCoil, true);
        QVERIFY(!log.waitFor(QStringLiteral("Event showRegular")).isNull());
        QTRY_COMPARE_WITH_TIMEOUT(startupDoneEvents(), 1, storedMs);
        QVERIFY(m_program.isRunning());
    }
};

QTEST_GUILESS_MAIN(TstWizardProgram)
#include "tst_wizardprogram.moc"
