// The real program (tavo_relative) in a unit folder of its own with the user interface's debug log
// switched on: which way the menu goes after the version page, and that the bundle loads without a
// QML warning.

#include "support/ProgramLog.h"
#include "support/SqlRows.h"
#include "support/UnitFolder.h"
#include "support/UnitProgram.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

const QString nodeParam = QStringLiteral("var/lib/tavo/node-param.sqlite3");
constexpr int startupDone = 288;

// A warning of the bundle names its file and line: "qrc:/qml/main.qml:12: ...".
const QRegularExpression qmlWarning(QStringLiteral("qrc:/qml/\\S+:\\d+(:\\d+)?: "));

// The commissioning marked done in the working database, as a newer version of the parameter.
bool markCommissioned(const QString &file)
{
    TestSupport::sqlRows(file,
        QStringLiteral("INSERT INTO param_object_versions (param_objects_id, param_object_versions_revision, "
                       "param_object_versions_timestamp) SELECT param_objects_id, 1000, julianday('now') "
                       "FROM param_objects WHERE param_classes_id = %1")
            .arg(startupDone));
    TestSupport::sqlRows(file,
        QStringLiteral("INSERT INTO param_bool_object_versions SELECT param_object_versions_id, 1 "
                       "FROM param_object_versions INNER JOIN param_objects USING (param_objects_id) "
                       "WHERE param_object_versions_revision = 1000 AND param_classes_id = %1")
            .arg(startupDone));
    return TestSupport::sqlRows(file,
               QStringLiteral("SELECT COUNT(*) FROM param_bool_object_versions INNER JOIN param_object_versions "
                              "USING (param_object_versions_id) WHERE param_object_versions_revision = 1000"))
               .value(0)
               .value(0)
               .toInt()
        == 1;
}

} // namespace

class TestUiProgram : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitFolder> m_unit;
    std::unique_ptr<TestSupport::UnitProgram> m_program;

private slots:
    void init()
    {
        m_unit = std::make_unique<TestSupport::UnitFolder>();
        QVERIFY(m_unit->layOut());
        m_program = std::make_unique<TestSupport::UnitProgram>(*m_unit);
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning().noquote() << "program log:\n" << m_program->log();
        m_program.reset();
        m_unit.reset();
    }

    void menuAfterTheVersionPage_data()
    {
        QTest::addColumn<bool>("commissioned");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("otherEvent");
        QTest::newRow("uncommissioned: the wizard") << false << "startStartup"
                                                    << "showRegular";
        QTest::newRow("commissioned: the regular menu") << true << "showRegular"
                                                        << "startStartup";
    }

    // The version page stays its three seconds after the start; then the chart goes to the wizard or
    // the regular menu by the working database's commissioning state.
    void menuAfterTheVersionPage()
    {
        QFETCH(bool, commissioned);
        QFETCH(QString, event);
        QFETCH(QString, otherEvent);
        const QString program = QStringLiteral(TAVO_RELATIVE_EXE);
        if (commissioned) {
            // A first start writes the parameters of the tree into the working database.
            QVERIFY(m_program->startUntilReady(program) >= 0);
            m_program->stop();
            QVERIFY(markCommissioned(m_unit->path(nodeParam)));
        }

        QVERIFY(m_program->startUntilReady(program, QStringLiteral("tavo.menu.qml*.debug=true")) >= 0);
        QElapsedTimer sinceReady;
        sinceReady.start();
        TestSupport::ProgramLog &log = m_program->programLog();
        QVERIFY(!log.waitFor(QStringLiteral("Event ") + event).isNull());
        qInfo().noquote() << "Event" << event << "logged" << sinceReady.elapsed() << "ms after READY=1";
        QCOMPARE(log.between({}, QStringLiteral("Event ") + otherEvent), QStringList());
        QVERIFY(m_program->isRunning());
        m_program->stop();

        const auto warning = qmlWarning.match(m_program->log());
        QVERIFY2(!warning.hasMatch(), qPrintable(warning.captured()));
    }
};

QTEST_GUILESS_MAIN(TestUiProgram)
#include "tst_uiprogram.moc"
