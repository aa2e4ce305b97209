/*
 * Checks how FanDao finds fans and fan profiles in a small SQLite catalogue, and how VtNumber and
 * FanProfile behave without a database. The file, the connection and the DAO are made once in
 * initTestCase and shared by the lookups, which only read, so the tests do not depend on each
 * other. The catalogue rows are chosen to match the cases: three versions of one number, a fan
 * missing behind its connection, and phase counts stored as text.
 */
#include "data/SqliteConnection.h"
#include "data/fan/FanCatalogueEntry.h"
#include "data/fan/FanDao.h"
#include "data/fan/FanProfile.h"
#include "data/fan/VtNumber.h"
#include "support/LogCapture.h"
#include "support/TempDatabase.h"

#include <QTest>

#include <limits>
#include <memory>

using Data::Fan::FanDao;
using Data::Fan::FanProfile;
using Data::Fan::FanSpec;
using Data::Fan::VtNumber;
using TestSupport::LogCapture;
using TestSupport::TempDatabase;

namespace {

// fans_phase_count is declared without a type so that SQLite keeps '1' as text; an INTEGER column
// would turn it into a number and the reading of convertible text would go untested. No foreign
// key is declared, which lets connection 3 name a fan that is not in the table.
const char *catalogue = R"(
CREATE TABLE fans (fans_erp_code TEXT PRIMARY KEY, fans_vt_number INTEGER, fans_vt_version INTEGER,
    fans_manufacturer_name TEXT, fans_rpm_min REAL, fans_diameter REAL, fans_phase_count);
CREATE TABLE fan_connections (fan_connections_id INTEGER PRIMARY KEY, fans_erp_code TEXT,
    fan_connections_rpm_max REAL);
INSERT INTO fans VALUES ('A1', 1234, 1, 'EBM', 250, 800, 3), ('A3', 1234, 3, 'ZA', 260, 800, 3),
    ('A5', 1234, 5, 'ebm', 270, 800, 1), ('B1', 4321, 0, 'Rotomatika', 300, 910, 'three'),
    ('C1', 5555, 0, 'E-Flow', 100, 450, '1');
INSERT INTO fan_connections VALUES (1, 'A3', 1400), (2, 'B1', 1200), (3, 'MISSING', 1000),
    (4, 'C1', 900);
)";

// Builds a fan without the database; only the number, the version and the minimum speed vary
// between callers.
std::unique_ptr<FanSpec> fanSpec(quint16 number, quint16 version, double rpmMin = 0)
{
    return std::make_unique<FanSpec>(QStringLiteral("X"), VtNumber(number, version), 0, rpmMin, 0, 3);
}

} // namespace

class TestFanDao : public QObject
{
    Q_OBJECT

    TempDatabase m_dir;
    // The DAO gets a raw pointer to this connection, so the connection is declared before it and
    // thus destroyed after it.
    std::unique_ptr<Data::SqliteConnection> m_connection;
    std::unique_ptr<FanDao> m_dao;

private slots:
    void initTestCase()
    {
        // The script has to create the file before the connection opens it. If it fails, m_dao
        // stays null, and Qt Test runs none of the test functions after a failed initTestCase.
        QVERIFY(m_dir.runScript(QStringLiteral("fan-data.sqlite3"), QString::fromLatin1(catalogue)));
        m_connection = std::make_unique<Data::SqliteConnection>(m_dir.path(QStringLiteral("fan-data.sqlite3")));
        m_dao = std::make_unique<FanDao>(m_connection.get());
    }

    void cleanupTestCase()
    {
        // Same order as in destruction: first the user of the connection, then the connection.
        m_dao.reset();
        m_connection.reset();
    }

    void vtNumberText_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("text");
        QTest::newRow("no version") << 1234 << 0 << "VT01234U";
        QTest::newRow("version 2") << 1234 << 2 << "VT01234U.2";
        // 65535, the largest quint16, counts as "no version" just like 0. As a number it has no
        // such meaning, as the next row shows.
        QTest::newRow("version 65535 is none") << 1234 << 65535 << "VT01234U";
        QTest::newRow("five digits") << 65535 << 1 << "VT65535U.1";
    }

    void vtNumberText()
    {
        QFETCH(int, number);
        QFETCH(int, version);
        QFETCH(QString, text);
        const VtNumber vt { quint16(number), quint16(version) };
        QCOMPARE(vt.toString(), text);
        QString printed;
        // The temporary QDebug ends with the statement, so the text is complete afterwards. QDebug
        // adds a space after a streamed value, hence the one at the end of the expected text.
        QDebug(&printed) << vt;
        QCOMPARE(printed,
            QStringLiteral("VtNumber(number: %1, version: %2) ").arg(number).arg(version == 65535 ? 0 : version));
    }

    // The lookup takes the highest version that is not newer than the one asked for. Number 1234
    // has versions 1, 3 and 5: asking for 4 finds 3, asking for 9 finds 5, and 0 finds nothing
    // because even version 1 is newer.
    void findFanSpec_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("foundVersion");
        QTest::newRow("between versions") << 1234 << 4 << 3;
        QTest::newRow("exact") << 1234 << 5 << 5;
        QTest::newRow("newer than all") << 1234 << 9 << 5;
        QTest::newRow("older than all") << 1234 << 0 << -1;
        QTest::newRow("unknown number") << 999 << 1 << -1;
    }

    void findFanSpec()
    {
        QFETCH(int, number);
        QFETCH(int, version);
        QFETCH(int, foundVersion);
        const auto found = m_dao->findFanSpec(VtNumber(quint16(number), quint16(version)));
        // Widened to int so that -1 can stand for "no fan".
        QCOMPARE(found ? int(found->vtNumber().version()) : -1, foundVersion);
    }

    void manufacturers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("EBM") << "EBM" << 0;
        QTest::newRow("ZA") << "ZA" << 1;
        QTest::newRow("E-Flow") << "E-Flow" << 2;
        QTest::newRow("Rotomatika") << "Rotomatika" << 3;
        // Names are matched with case, so "ebm" gets the same code 4 as an empty name.
        QTest::newRow("lower case") << "ebm" << 4;
        QTest::newRow("empty") << "" << 4;
    }

    void manufacturers()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        QCOMPARE(int(FanDao::manufacturerFromName(name)), code);
    }

    void findFanProfile()
    {
        // Connection 1 leads to fan A3 by its ERP code: the maximum speed of 1400 comes from the
        // connection, the minimum of 260 from the fan.
        const auto profile = m_dao->findFanProfile(1);
        QVERIFY(profile);
        QCOMPARE(profile->rpmMax(), 1400.0);
        QCOMPARE(profile->fanSpecRaw()->erpCode(), QStringLiteral("A3"));
        QCOMPARE(profile->fanSpecRaw()->manufacturer(), quint16(FanSpec::Za));
        QCOMPARE(profile->fanSpecRaw()->rpmMin(), 260.0);

        // There is no connection 99. Connection 3 exists, but its fan does not; both give null.
        QVERIFY(!m_dao->findFanProfile(99));
        QVERIFY(!m_dao->findFanProfile(3));
        // A phase count stored as convertible text is read.
        QVERIFY(m_dao->findFanProfile(4));
    }

    void wrongColumnTypeGivesNull()
    {
        LogCapture log;
        // Fan B1 has the phase count 'three'. It is refused both when looked up by number and when
        // reached through connection 2.
        QVERIFY(!m_dao->findFanSpec(VtNumber(4321, 0)));
        QVERIFY(!m_dao->findFanProfile(2));
        QVERIFY(log.contains(QStringLiteral("fans.fans_phase_count contains wrong type:")));
    }

    void profileRules()
    {
        // Another fan fits the profile if it has the same number and at least the profile's
        // version, here 3.
        const FanProfile profile(7, 1400, fanSpec(1234, 3, 250));
        QVERIFY(!profile.isCompatible(*fanSpec(1234, 2)));
        QVERIFY(profile.isCompatible(*fanSpec(1234, 3)));
        QVERIFY(profile.isCompatible(*fanSpec(1234, 4)));
        QVERIFY(!profile.isCompatible(*fanSpec(4321, 3)));
        QCOMPARE(profile.limitedRpmMax(1500), 1400.0);
        QCOMPARE(profile.limitedRpmMax(1200), 1200.0);
        // Every comparison with NaN is false, so the order of the operands matters: std::min with
        // the NaN first would return NaN instead of the limit.
        QCOMPARE(profile.limitedRpmMax(std::numeric_limits<double>::quiet_NaN()), 1400.0);
        // The larger minimum wins: 300 against 250 gives 300, and 200 against 250 gives 250.
        QCOMPARE(profile.combinedRpmMin(*fanSpec(1234, 3, 300)), 300.0);
        QCOMPARE(profile.combinedRpmMin(*fanSpec(1234, 3, 200)), 250.0);
    }
};

QTEST_GUILESS_MAIN(TestFanDao)
#include "tst_fandao.moc"
