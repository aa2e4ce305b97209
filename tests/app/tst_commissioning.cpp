// The real program (tavo_relative) in a unit folder of its own, on a board EEPROM of a rail device
// with the Vosk1 edition and a fresh node-parameter database: what it publishes about its edition
// and how completing commissioning over Modbus TCP treats the event log, seen from outside
// through a libmodbus master and the event log's file; the pad-system register map that such a
// unit offers under the compatibility mapping.

#include "LibmodbusClient.h"
#include "config/Config.h"
#include "support/ProgramLog.h"
#include "support/UnitFolder.h"
#include "support/UnitProgram.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

// Current register map: the feature switches, their availability and the commissioning state.
constexpr int motorManagementOnCoil = 0;
constexpr int hydroPadOnCoil = 1;
constexpr int hydroPadAvailInput = 1;
constexpr int startupDoneCoil = 260;
constexpr int mappingRegister = 0;
constexpr int mapVersionInput = 0;
constexpr int localeUnitSystemRegister = 264;
constexpr int padFrostTempRegister = 53252;
constexpr quint16 standardMapping = 1;
constexpr quint16 compatibleMapping = 2;
constexpr quint16 ipUnits = 2;

const QString eventLog = QStringLiteral("var/lib/tavo/event-log.sqlite3");
// A loaded machine takes its time to store an event; the waits end as soon as it is there.
constexpr int storedMs = TestSupport::ProgramLog::defaultWaitMs;
constexpr int vosk1 = 2;
constexpr int tavoRail = 2;
constexpr int startupDoneEvent = 35;
constexpr int paramSetLoadedEvent = 64;
constexpr int dawWarningEvent = 66;

// Runs one statement on the event log; the first column of its first row, invalid when it failed
// or gave no row.
QVariant onEventLog(const QString &file, const QString &statement)
{
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("eventlog"));
        db.setDatabaseName(file);
        QSqlQuery query(db);
        if (db.open() && query.exec(statement) && query.next())
            value = query.value(0);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("eventlog"));
    return value;
}

int eventRows(const QString &file, const QString &condition)
{
    const QVariant rows = onEventLog(file, QStringLiteral("SELECT COUNT(*) FROM event_objects WHERE ") + condition);
    return rows.isValid() ? rows.toInt() : -1;
}

} // namespace

class TestCommissioning : public QObject
{
    Q_OBJECT

    TestSupport::UnitFolder m_unit;
    TestSupport::UnitProgram m_program { m_unit };

    // The event log of an earlier run: one finished event and one that run left open.
    bool prepareEventLog()
    {
        const QString file = m_unit.path(eventLog);
        if (!QFile::copy(m_unit.path(QStringLiteral("usr/share/tavo/default/event-log.sqlite3")), file)
            || !QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner))
            return false;
        const QString insert = QStringLiteral("INSERT INTO event_objects (event_classes_id, event_objects_start, "
                                              "event_objects_stop) VALUES (%1, julianday('now', '-1 hour'), %2)");
        onEventLog(file, insert.arg(paramSetLoadedEvent).arg(QStringLiteral("julianday('now', '-30 minutes')")));
        onEventLog(file, insert.arg(dawWarningEvent).arg(QStringLiteral("NULL")));
        return eventRows(file, QStringLiteral("1")) == 2;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_unit.layOut());
        QVERIFY(m_unit.writeBoardEeprom(tavoRail, vosk1));
        QVERIFY(prepareEventLog());
        QVERIFY2(m_program.startUntilReady(QStringLiteral(TAVO_RELATIVE_EXE)) >= 0, qPrintable(m_program.log()));
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning().noquote() << "program log:\n" << m_program.log();
    }

    void cleanupTestCase() { m_program.stop(); }

    // Vosk1 on a rail device: pad wetting instead of fan control, and the pad is available.
    void editionReadFromTheEeprom()
    {
        QVERIFY(!m_program.programLog().waitFor(QStringLiteral("system variant is: Vosk1")).isNull());
        TestSupport::LibmodbusClient client(QStringLiteral("127.0.0.1"), Config::modbusTcpPort(), 1);
        QVERIFY(client.connect());
        const auto coils = client.readCoils(motorManagementOnCoil, 2);
        QVERIFY(coils.ok);
        QCOMPARE(coils.values.value(motorManagementOnCoil), quint16(0));
        QCOMPARE(coils.values.value(hydroPadOnCoil), quint16(1));
        const auto available = client.readDiscreteInputs(hydroPadAvailInput, 1);
        QVERIFY(available.ok);
        QCOMPARE(available.values.value(0), quint16(1));
    }

    // Pad wetting without motor management: the compatibility mapping brings the pad-system map,
    // which codes in the menu's unit system; the mapping written back brings the current map.
    void padSystemMapUnderTheCompatibilityMapping()
    {
        // Building the current map answers late.
        TestSupport::LibmodbusClient client(QStringLiteral("127.0.0.1"), Config::modbusTcpPort(), 1, 10000);
        QVERIFY(client.connect());
        QVERIFY(client.writeCoil(hydroPadOnCoil, true).ok);
        QVERIFY(client.writeRegister(mappingRegister, compatibleMapping).ok);
        QCOMPARE(client.readHoldingRegisters(mappingRegister, 1).values, QVector<quint16> { compatibleMapping });
        QVERIFY(TestSupport::LibmodbusClient::isIllegalDataAddress(client.readCoils(hydroPadOnCoil, 1)));
        // PadFrostTemp, 5 °C.
        QVERIFY(client.writeRegister(padFrostTempRegister, 5).ok);
        QCOMPARE(client.readHoldingRegisters(padFrostTempRegister, 1).values, QVector<quint16> { 5 });

        QVERIFY(client.writeRegister(mappingRegister, standardMapping).ok);
        QCOMPARE(client.readInputRegisters(mapVersionInput, 1).values, QVector<quint16> { 16 });
        QVERIFY(client.writeRegister(localeUnitSystemRegister, ipUnits).ok);
        QVERIFY(client.writeRegister(mappingRegister, compatibleMapping).ok);
        // 5 °C is 41 °F.
        QCOMPARE(client.readHoldingRegisters(padFrostTempRegister, 1).values, QVector<quint16> { 41 });
        QVERIFY(client.writeRegister(mappingRegister, standardMapping).ok);
    }

    // A master completes commissioning: the finished events go, one completion event is logged.
    void completionOverTheBus()
    {
        const QString file = m_unit.path(eventLog);
        // The open event's stop reaches the file with the event log's next batch, up to a second
        // after the start.
        QTRY_VERIFY_WITH_TIMEOUT(eventRows(file, QStringLiteral("event_objects_stop IS NOT NULL")) >= 2, storedMs);
        QCOMPARE(eventRows(file, QStringLiteral("event_classes_id = %1").arg(startupDoneEvent)), 0);
        TestSupport::LibmodbusClient client(QStringLiteral("127.0.0.1"), Config::modbusTcpPort(), 1);
        QVERIFY(client.connect());
        // The endpoint may move to the configured port once commissioned, so the answer may be lost.
        client.writeCoil(startupDoneCoil, true);

        QTRY_COMPARE_WITH_TIMEOUT(eventRows(file, QStringLiteral("event_classes_id = %1").arg(startupDoneEvent)), 1,
            storedMs);
        QCOMPARE(eventRows(file,
                     QStringLiteral("event_objects_stop IS NOT NULL AND event_classes_id <> %1").arg(startupDoneEvent)),
            0);
        QVERIFY(m_program.isRunning());
    }
};

QTEST_GUILESS_MAIN(TestCommissioning)
#include "tst_commissioning.moc"
