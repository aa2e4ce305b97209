// The real program with the update service, login1 and a system-update database: the RAUC and
// login1 fakes sit on a private bus in its unit folder (run/dbus/system_bus_socket, where the
// developer build looks for the system services).

#include "dbus/rauc/RaucSlotStatus.h"
#include "support/DBusFake.h"
#include "support/PrivateSystemBus.h"
#include "support/ProgramLog.h"
#include "support/TempDatabase.h"
#include "support/UnitFolder.h"
#include "support/UnitProgram.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <memory>

using TestSupport::ProgramLog;

namespace {

const QString slotsScript = QStringLiteral(
    "CREATE TABLE system_slots (system_slots_id INTEGER PRIMARY KEY, system_slots_name TEXT);\n"
    "CREATE TABLE system_versions (system_versions_id INTEGER PRIMARY KEY, system_versions_major, "
    "system_versions_minor, system_versions_patch, system_versions_prerelease, system_versions_build, "
    "system_versions_timestamp);\n"
    "CREATE TABLE system_updates (system_updates_id INTEGER PRIMARY KEY, system_slots_id, system_versions_id, "
    "system_updates_revision, system_updates_timestamp);\n"
    "INSERT INTO system_slots VALUES (1, 'A'), (2, 'B');\n"
    "INSERT INTO system_versions VALUES (1, 1, 0, 0, '', '', '2024-01-01 10:00:00'), "
    "(2, 1, 1, 0, '', '', '2024-02-01 10:00:00');\n"
    "INSERT INTO system_updates VALUES (1, 1, 1, 1, '2024-01-01 11:00:00'), (2, 2, 2, 2, '2024-02-01 11:00:00'), "
    "(3, 2, 1, 1, '2024-01-01 12:00:00');\n");

} // namespace

class TestRaucProgram : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitFolder> m_unit;
    std::unique_ptr<TestSupport::PrivateSystemBus> m_bus;
    std::unique_ptr<TestSupport::DBusFake> m_rauc;
    std::unique_ptr<TestSupport::DBusFake> m_login1;
    std::unique_ptr<TestSupport::UnitProgram> m_program;

    QString updateDatabase() const { return m_unit->path(QStringLiteral("var/lib/tavo/system-update.sqlite3")); }

    bool layOut()
    {
        // The fakes' connections are named after their service: the old ones go first.
        m_program.reset();
        m_rauc.reset();
        m_login1.reset();
        m_bus.reset();
        m_unit = std::make_unique<TestSupport::UnitFolder>();
        if (!m_unit->layOut() || !QDir().mkpath(m_unit->path(QStringLiteral("var/lib/tavo"))))
            return false;
        m_bus = std::make_unique<TestSupport::PrivateSystemBus>(
            m_unit->path(QStringLiteral("run/dbus/system_bus_socket")));
        if (!m_bus->start())
            return false;
        m_rauc = std::make_unique<TestSupport::DBusFake>(*m_bus, QStringLiteral("rauc_fake.py"),
            QStringLiteral("de.pengutronix.rauc"));
        m_login1 = std::make_unique<TestSupport::DBusFake>(*m_bus, QStringLiteral("login1_fake.py"),
            QStringLiteral("org.freedesktop.login1"));
        m_program = std::make_unique<TestSupport::UnitProgram>(*m_unit);
        return m_rauc->start() && m_login1->start();
    }

    qint64 startUntilReady(const QString &loggingRules)
    {
        return m_program->startUntilReady(QStringLiteral(TAVO_RELATIVE_EXE), loggingRules);
    }

    QString log() const { return m_program ? m_program->log() : QString(); }
    // Whether the log has that line, waited for.
    bool logged(const QString &line, ProgramLog::Mark since = {})
    {
        return !m_program->programLog().waitFor(line, since).isNull();
    }

private slots:
    void initTestCase() { DBus::Rauc::registerDBusTypes(); }

    void cleanup()
    {
        if (m_program)
            m_program->stop();
        if (QTest::currentTestFailed())
            qWarning().noquote() << "program log:\n" << log();
    }

    // The slot status is asked once, the slots are read from their highest revision, an operation
    // change arrives, and login1 is left alone.
    void slotsAndOperation()
    {
        QVERIFY(layOut());
        TestSupport::TempDatabase fixture;
        QVERIFY(fixture.runScript(QStringLiteral("system-update.sqlite3"), slotsScript));
        QVERIFY(QFile::copy(fixture.path(QStringLiteral("system-update.sqlite3")), updateDatabase()));

        const qint64 readyAfter
            = startUntilReady(QStringLiteral("tavo.dbus.rauc.debug=true\ntavo.data.system.debug=true"));
        QVERIFY2(readyAfter >= 0, qPrintable(log()));
        qInfo() << "READY=1 after" << readyAfter << "ms with an update service that answers at once";
        QCOMPARE(m_rauc->calls(QStringLiteral("GetSlotStatus")).size(), 1);
        QVERIFY(logged(QStringLiteral("system_slots: element 2 inserted")));
        QVERIFY(logged(QStringLiteral("system_updates: element 3 inserted")));
        QVERIFY(logged(QStringLiteral("findLastSystemUpdates: found system_updates_id: 2")));

        const ProgramLog::Mark installing = ProgramLog::mark();
        QVERIFY(m_rauc
                    ->control(QStringLiteral("EmitPropertiesChanged"),
                        { QStringLiteral("de.pengutronix.rauc.Installer"),
                            QVariantMap { { QStringLiteral("Operation"), QStringLiteral("installing") } } })
                    .type()
            == QDBusMessage::ReplyMessage);
        QVERIFY(!m_program->programLog()
                     .waitFor(
                         [](const QString &line) {
                             return line.contains(QStringLiteral("operation changed to:"))
                                 && line.contains(QStringLiteral("Installing"));
                         },
                         installing)
                     .isNull());
        QVERIFY(m_login1->calls().isEmpty());
    }

    // A RAUC that never answers does not hold READY=1 up; it is named in a warning once its bound
    // passed. A folder in place of the system-update database fails its check: it is set aside and
    // the start reads a copy of the default in its place.
    void silentServiceAndUnreadableDatabase()
    {
        QVERIFY(layOut());
        QVERIFY(QDir().mkpath(updateDatabase()));
        QVERIFY(m_rauc->control(QStringLiteral("SetAnswer"), { 0, true }).type() == QDBusMessage::ReplyMessage);
        const qint64 readyAfter = startUntilReady(QString());
        QVERIFY2(readyAfter >= 0, qPrintable(log()));
        qInfo() << "READY=1 after" << readyAfter << "ms with a silent update service";
        QVERIFY(logged(QStringLiteral("error reading GetSlotStatus: ")));
        QVERIFY(logged(QStringLiteral(
            "Database ./var/lib/tavo/system-update.sqlite3 failed its check: it is a folder, not a file of its own")));
        QVERIFY(QFileInfo(updateDatabase()).isFile());
        QCOMPARE(m_program->programLog().between({}, QStringLiteral("system-update database")), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestRaucProgram)
#include "tst_raucprogram.moc"
