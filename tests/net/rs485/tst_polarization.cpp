/*
 * Tests how Rs485Port drives the GPIO line that biases the bus from its Rs485Polarization
 * parameter. buildTree() writes the schema into a fixture database and opens the data tree on it,
 * and makePort() joins the communication node with a fake line on m_board. The tests then write
 * the parameter and compare the Board's events or the captured warnings. The level is inverted
 * throughout: true asks for level 0, while false or an empty content asks for level 1.
 */
#include "FakeGpioLine.h"

#include "config/Config.h"
#include "data/SqliteConnection.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/point/RegisterConverters.h"
#include "net/rs485/Polarization.h"
#include "net/rs485/Rs485Port.h"
#include "support/DataTreeFixture.h"
#include "support/LogCapture.h"

#include <QTest>

#include <memory>
#include <optional>

using namespace Data::Tree;
using Net::Rs485::Rs485Port;
using TestSupport::DataTreeFixture;
using TestSupport::FakeGpioLine;
using TestSupport::LogCapture;

namespace {

// Server/Communication/Rs485Port with its persistent parameter Rs485Polarization.
const QString portSchema = QStringLiteral(R"(
INSERT INTO node_classes VALUES (13, 'Communication'), (26, 'Rs485Port');
INSERT INTO param_classes VALUES (411, 'Rs485Polarization', 1, 1);
INSERT INTO param_bool_classes VALUES (411, %1);
)");

// Failed line requests are logged under this Modbus category, although the port itself lives in
// Net::Rs485.
const QString modbusCategory = QStringLiteral("tavo.net.modbus.ExtModbusServer");

} // namespace

class TestPolarization : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataTreeFixture> m_fixture;
    // The tree is created on this connection, so cleanup() lets go of the nodes first, then of the
    // connection, and of the fixture with its database file last.
    std::unique_ptr<Data::SqliteConnection> m_connection;
    std::shared_ptr<Node> m_root;
    std::shared_ptr<Node> m_communication;
    // Shared with the fake line, which the port owns: the test can still read the events after the
    // port is gone.
    std::shared_ptr<FakeGpioLine::Board> m_board;

    // The tree with the port's schema; defaultContent "NULL" leaves a new parameter empty.
    void buildTree(const QString &defaultContent, bool withParameter = true)
    {
        m_fixture = std::make_unique<DataTreeFixture>();
        QVERIFY(m_fixture->isValid());
        QString schema = portSchema.arg(defaultContent);
        // The raw string begins with a line break, so section 0 is empty and section 1 is the
        // insert of the node classes. Keeping these two drops both parameter inserts, and the port
        // node is left without its parameter.
        if (!withParameter)
            schema = schema.section(QLatin1Char('\n'), 0, 1);
        QVERIFY(m_fixture->exec(schema));
        m_connection = std::make_unique<Data::SqliteConnection>(m_fixture->filePath());
        m_root = Node::createRoot(*m_connection);
        QVERIFY(m_root);
        m_communication
            = m_root->getChild(NodeKey(NodeClass::Server, 0))->getChild(NodeKey(NodeClass::Communication, 0));
        QVERIFY(m_communication);
    }

    // Yields the data point that the port follows, so content written through it reaches the port.
    std::shared_ptr<BoolParam> parameter()
    {
        return m_communication->getChild(NodeKey(NodeClass::Rs485Port, 0))
            ->dataPoint<BoolParam>(ParamClass::Rs485Polarization);
    }

    std::unique_ptr<Rs485Port> makePort()
    {
        return std::make_unique<Rs485Port>(m_communication, std::make_unique<FakeGpioLine>(m_board));
    }

private slots:
    void initTestCase() { registerConverters(); }

    void init() { m_board = std::make_shared<FakeGpioLine::Board>(); }

    void cleanup()
    {
        m_communication.reset();
        m_root.reset();
        m_connection.reset();
        m_fixture.reset();
    }

    // An invalid QVariant means that nothing is stored and the default from the schema counts. The
    // level column is what the line must be requested with.
    void levelAtStart_data()
    {
        QTest::addColumn<QString>("defaultContent");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("level");

        QTest::newRow("stored true: bias on") << QStringLiteral("0") << QVariant(true) << 0;
        QTest::newRow("stored false: bias off") << QStringLiteral("0") << QVariant(false) << 1;
        QTest::newRow("default true") << QStringLiteral("1") << QVariant() << 0;
        QTest::newRow("empty: bias off") << QStringLiteral("NULL") << QVariant() << 1;
    }

    void levelAtStart()
    {
        QFETCH(QString, defaultContent);
        QFETCH(QVariant, stored);
        QFETCH(int, level);

        buildTree(defaultContent);
        // Written before the port exists: the port has to read the content when it is constructed
        // and cannot rely on a change being announced.
        if (stored.isValid())
            QCOMPARE(parameter()->setContent(stored.toBool()), DataPointError::None);

        LogCapture log;
        const auto port = makePort();
        // Exactly one event: the level goes along with the request, and no separate "set" follows.
        QCOMPARE(m_board->events,
            QStringList { QStringLiteral("request %1 12 Test %2").arg(Config::gpioChip1()).arg(level) });
        QVERIFY(log.messages(QtWarningMsg).isEmpty());
    }

    // Each change gives the line back before requesting it anew, so the new request is not busy.
    void followsEveryChange()
    {
        buildTree(QStringLiteral("0"));
        auto port = makePort();
        const auto polarization = parameter();
        QCOMPARE(polarization->setContent(true), DataPointError::None);
        QCOMPARE(polarization->setContent(false), DataPointError::None);

        const QString line = QStringLiteral("%1 12").arg(Config::gpioChip1());
        // The default of 0 gives the first request with level 1. Writing true releases the line
        // and requests it with 0, and writing false does the same with 1.
        QCOMPARE(m_board->events,
            QStringList() << QStringLiteral("request %1 Test 1").arg(line) << QStringLiteral("release %1").arg(line)
                          << QStringLiteral("request %1 Test 0").arg(line) << QStringLiteral("release %1").arg(line)
                          << QStringLiteral("request %1 Test 1").arg(line));
        QCOMPARE(m_board->level, 1);

        // The port gives the line back when it goes.
        m_board->events.clear();
        // With the events cleared just before, the release is the only one left to see.
        port.reset();
        QCOMPARE(m_board->events, QStringList { QStringLiteral("release %1").arg(line) });
    }

    // A line held elsewhere is refused; the next change tries again.
    void busyLine()
    {
        buildTree(QStringLiteral("0"));
        // Has to be written just as FakeGpioLine builds its key, chip, blank and offset, or the
        // request would not find the line busy.
        m_board->held.insert(QStringLiteral("%1 12").arg(Config::gpioChip1()));
        LogCapture log;
        const auto port = makePort();
        QCOMPARE(log.messages(QtWarningMsg, modbusCategory).size(), 1);
        QCOMPARE(log.messages(QtWarningMsg, modbusCategory).first().text, QStringLiteral("Device or resource busy"));

        m_board->held.clear();
        // The failed request must not have ended the port's interest in its parameter: this change
        // requests the line again, now with level 0.
        QCOMPARE(parameter()->setContent(true), DataPointError::None);
        QCOMPARE(m_board->level, 0);
        // Still the one warning from the start, as the successful attempt adds none.
        QCOMPARE(log.messages(QtWarningMsg, modbusCategory).size(), 1);
    }

    // libgpiod itself, on a chip that does not exist: one warning per attempt, nothing else.
    void missingChip()
    {
        buildTree(QStringLiteral("0"));
        LogCapture log;
        // No line is handed in, so the port uses its real one, on the chip named by the last
        // argument.
        const auto port
            = std::make_unique<Rs485Port>(m_communication, nullptr, QStringLiteral("tavo-test-no-such-gpiochip"));
        QCOMPARE(log.messages(QtWarningMsg, modbusCategory).size(), 1);
        // The text comes from the system, so the test only asks that there is one.
        QVERIFY(!log.messages(QtWarningMsg, modbusCategory).first().text.isEmpty());

        const auto polarization = parameter();
        QCOMPARE(polarization->setContent(true), DataPointError::None);
        QCOMPARE(polarization->setContent(false), DataPointError::None);
        // One attempt at construction and one for each of the two changes.
        QCOMPARE(log.messages(QtWarningMsg, modbusCategory).size(), 3);
        // A line that cannot be had does not keep the parameter from taking its new value.
        QCOMPARE(polarization->content(), std::optional<bool>(false));
    }

    // Without its parameter the bus is left unbiased.
    void missingParameter()
    {
        buildTree(QStringLiteral("0"), false);
        LogCapture log;
        const auto port = makePort();
        // The lookup of the absent parameter is reported in the log, yet the port still requests
        // its line, with level 1.
        QVERIFY(log.contains(QStringLiteral("Cannot create DataPoint with")));
        QCOMPARE(m_board->events, QStringList { QStringLiteral("request %1 12 Test 1").arg(Config::gpioChip1()) });
    }
};

QTEST_GUILESS_MAIN(TestPolarization)
#include "tst_polarization.moc"
