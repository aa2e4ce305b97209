/*
 * Tests the conversions that prepare a serial line for RS-485, rs485Flags, rs485Config and
 * rawLineAttributes, along with the functions that render such settings as trace text, and then
 * setupRs485, which applies them to a device given by its path. The conversions are fed from
 * tables: Qt Test runs a slot once for each row that the slot of the same name ending in _data
 * adds. The set-up runs on a pseudo-terminal and on a path that does not exist, and is judged by
 * the captured log and by the attributes read back from the terminal.
 */
#include "net/modbus/Rs485LineSetup.h"
#include "support/LogCapture.h"
#include "util/Logging.h"
#include "util/RepeatedLog.h"

#include <QLoggingCategory>
#include <QTest>

#include <pty.h>
#include <unistd.h>

using namespace Net::Modbus;
using TestSupport::LogCapture;

namespace {

// Messages are filtered by this name, so it has to equal the category behind
// logCategoryNetModbusModbusRtuSerialSlave(). With another name the filtered lists would be empty,
// and the check for no warnings in missingDevice() would hold without proving anything.
const QString category = QStringLiteral("tavo.net.modbus.ModbusRtuSerialSlave");

// Reduces messages to their texts in the order logged, so that a single comparison with a
// QStringList covers content, order and number.
QStringList texts(const QList<LogCapture::Message> &messages)
{
    QStringList result;
    for (const LogCapture::Message &message : messages)
        result << message.text;
    return result;
}

} // namespace

// There are no members: a test builds its own structures, and the only state reaching beyond one
// is the logging filter, which the two device tests set and clear.
class TestRs485LineSetup : public QObject
{
    Q_OBJECT

private slots:
    void rs485Flags_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<quint32>("expected");

        QTest::newRow("driver default") << quint32(0) << quint32(SER_RS485_ENABLED | SER_RS485_RTS_ON_SEND);
        // 0x14 becomes 0x03: both unwanted bits go, and enabled (1) and RTS on send (2) are added.
        QTest::newRow("RTS after send and receiving during transmission cleared") << quint32(
            SER_RS485_RTS_AFTER_SEND | SER_RS485_RX_DURING_TX) << quint32(SER_RS485_ENABLED | SER_RS485_RTS_ON_SEND);
        // 0x8000002D becomes 0x8000002B: only bit 2 is cleared and bit 1 set. Bits 3, 5 and 31
        // pass through, so the conversion must edit the driver's flags and not replace them.
        QTest::newRow("other bits kept") << quint32(SER_RS485_ENABLED | SER_RS485_RTS_AFTER_SEND | (1u << 3) | (1u << 5)
            | 0x80000000u) << quint32(SER_RS485_ENABLED | SER_RS485_RTS_ON_SEND | (1u << 3) | (1u << 5) | 0x80000000u);
        QTest::newRow("already right") << quint32(SER_RS485_ENABLED | SER_RS485_RTS_ON_SEND)
                                       << quint32(SER_RS485_ENABLED | SER_RS485_RTS_ON_SEND);
    }

    void rs485Flags()
    {
        QFETCH(quint32, flags);
        QFETCH(quint32, expected);

        // The qualification is needed: inside this class the plain name finds the test slot, which
        // takes no argument. The call to rawLineAttributes further down needs it for the same
        // reason.
        QCOMPARE(Net::Modbus::rs485Flags(flags), expected);

        serial_rs485 config {};
        config.flags = flags;
        config.delay_rts_before_send = 12;
        config.delay_rts_after_send = 34;
        // A marker in a field the conversion has no use for: it must come back unchanged, which
        // shows that the rest of the structure is carried over while both delays are reset from 12
        // and 34 to 0.
        config.padding[0] = 0xABCD;
        const serial_rs485 result = rs485Config(config);
        QCOMPARE(quint32(result.flags), expected);
        QCOMPARE(result.delay_rts_before_send, 0u);
        QCOMPARE(result.delay_rts_after_send, 0u);
        QCOMPARE(result.padding[0], 0xABCDu);
    }

    // Only the output and local flags have an expected column. The input and control flags come
    // out the same whatever went in, so the test compares them with constants.
    void rawLineAttributes_data()
    {
        QTest::addColumn<quint32>("iflag");
        QTest::addColumn<quint32>("oflag");
        QTest::addColumn<quint32>("cflag");
        QTest::addColumn<quint32>("lflag");
        QTest::addColumn<quint32>("expectedOflag");
        QTest::addColumn<quint32>("expectedLflag");

        // A freshly opened terminal in cooked mode.
        QTest::newRow("cooked") << quint32(ICRNL | IXON | IMAXBEL | IUTF8) << quint32(OPOST | ONLCR)
                                << quint32(B38400 | CS8 | CREAD | HUPCL)
                                << quint32(ISIG | ICANON | ECHO | ECHOE | ECHOK | ECHOCTL | ECHOKE | IEXTEN)
                                << quint32(ONLCR) << quint32(ECHOE | ECHOK | ECHOCTL | ECHOKE);
        // With every bit set at the start, the expected values name exactly the bits that may be
        // cleared; clearing one more would fail here.
        QTest::newRow("all bits") << ~0u << ~0u << ~0u << ~0u << ~quint32(OPOST)
                                  << ~quint32(ISIG | ICANON | ECHO | ECHONL | IEXTEN);
        // The opposite case: no output or local flag may be added to an empty set, while the input
        // and control flags are still filled in.
        QTest::newRow("nothing set") << 0u << 0u << 0u << 0u << 0u << 0u;
    }

    void rawLineAttributes()
    {
        QFETCH(quint32, iflag);
        QFETCH(quint32, oflag);
        QFETCH(quint32, cflag);
        QFETCH(quint32, lflag);
        QFETCH(quint32, expectedOflag);
        QFETCH(quint32, expectedLflag);

        termios attributes {};
        attributes.c_iflag = iflag;
        attributes.c_oflag = oflag;
        attributes.c_cflag = cflag;
        attributes.c_lflag = lflag;
        // Non-zero samples, so that a copied value can be told from a reset one: VMIN and VTIME
        // must become 0, while VINTR and the line discipline keep their 3.
        attributes.c_line = 3;
        attributes.c_cc[VMIN] = 1;
        attributes.c_cc[VTIME] = 5;
        attributes.c_cc[VINTR] = 3;

        const termios result = Net::Modbus::rawLineAttributes(attributes);
        QCOMPARE(quint32(result.c_iflag), quint32(IGNBRK | INPCK));
        QCOMPARE(quint32(result.c_oflag), expectedOflag);
        // 9600 baud, 8 data bits and parity; without PARODD the parity is even, and without CSTOPB
        // there is one stop bit. CLOCAL makes the line ignore the modem control signals.
        QCOMPARE(quint32(result.c_cflag), quint32(B9600 | CS8 | CREAD | PARENB | CLOCAL));
        QCOMPARE(quint32(result.c_lflag), expectedLflag);
        // With both at 0 and canonical mode off, a read returns at once with whatever has arrived,
        // even if that is nothing.
        QCOMPARE(int(result.c_cc[VMIN]), 0);
        QCOMPARE(int(result.c_cc[VTIME]), 0);
        QCOMPARE(int(result.c_cc[VINTR]), 3);
        QCOMPARE(int(result.c_line), 3);
    }

    void traces_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<quint32>("before");
        QTest::addColumn<quint32>("after");
        QTest::addColumn<QString>("expected");

        // The number is the sum of the flags, 1 + 2 + 4 + 16 = 0x17, padded to eight hexadecimal
        // digits.
        QTest::newRow("all four flags")
            << quint32(SER_RS485_ENABLED | SER_RS485_RTS_ON_SEND | SER_RS485_RTS_AFTER_SEND | SER_RS485_RX_DURING_TX)
            << 1u << 250u
            << QStringLiteral("rs485conf.flags: 0x00000017 -> SER_RS485_ENABLED SER_RS485_RTS_ON_SEND"
                              "SER_RS485_RTS_AFTER_SEND SER_RS485_RX_DURING_TX "
                              " / rs485conf.delay_rts_before_send: 1 / rs485conf.delay_rts_after_send: 250");
        // Without a flag the list of names is empty and two blanks follow the arrow; the delays
        // are printed even when they are 0.
        QTest::newRow("none") << 0u << 0u << 0u
                              << QStringLiteral("rs485conf.flags: 0x00000000 ->  / rs485conf.delay_rts_before_send: 0"
                                                " / rs485conf.delay_rts_after_send: 0");
    }

    void traces()
    {
        QFETCH(quint32, flags);
        QFETCH(quint32, before);
        QFETCH(quint32, after);
        QFETCH(QString, expected);

        serial_rs485 config {};
        config.flags = flags;
        config.delay_rts_before_send = before;
        config.delay_rts_after_send = after;
        QCOMPARE(rs485ConfigText(config), expected);
    }

    void lineAttributesTrace()
    {
        termios attributes {};
        attributes.c_cflag = B9600 | CS7 | CSTOPB | CREAD | PARENB | CLOCAL | CRTSCTS;
        attributes.c_lflag = ECHOE | IEXTEN;
        attributes.c_iflag = IGNBRK | INPCK | IUTF8;
        attributes.c_oflag = OPOST | ONLCR;
        attributes.c_cc[VMIN] = 1;
        attributes.c_cc[VTIME] = 10;

        // The four numbers are formatted from the attributes themselves, since the values of
        // termios bits differ between architectures. The speed is part of c_cflag and so of its
        // number, but no name is listed for it.
        const QString expected = QStringLiteral("options.c_cflag: 0x%1 -> CS7 CSTOPB CREAD PARENB CLOCAL CRTSCTS "
                                                " / options.c_lflag: 0x%2 -> ECHOE IEXTEN "
                                                " / options.c_iflag: 0x%3 -> IGNBRK INPCK IUTF8 "
                                                " / options.c_oflag: 0x%4 -> OPOST ONLCR "
                                                " / options.c_cc[VMIN]: 1 / options.c_cc[VTIME]: 10")
                                     .arg(attributes.c_cflag, 8, 16, QLatin1Char('0'))
                                     .arg(attributes.c_lflag, 8, 16, QLatin1Char('0'))
                                     .arg(attributes.c_iflag, 8, 16, QLatin1Char('0'))
                                     .arg(attributes.c_oflag, 8, 16, QLatin1Char('0'));
        QCOMPARE(lineAttributesText(attributes), expected);

        // CS5 has no name of its own.
        attributes.c_cflag = CS5;
        // CS5 is the zero value of the size field, so the number is 0 and no name follows. The
        // other fields still hold their earlier values, hence the check of the beginning only.
        QVERIFY(lineAttributesText(attributes).startsWith(QStringLiteral("options.c_cflag: 0x00000000 ->  / ")));
    }

    // A pseudo-terminal has no RS-485 mode: the set-up says so, once however often it runs, and
    // still makes the line raw.
    void pseudoTerminal()
    {
        int master = -1;
        int slave = -1;
        char name[128] = {};
        // Fills in the path of the slave end, which the set-up opens for itself. Attributes belong
        // to the terminal and not to a descriptor, so the slave descriptor kept here can read back
        // what the set-up has changed.
        QCOMPARE(::openpty(&master, &slave, name, nullptr, nullptr), 0);

        QLoggingCategory::setFilterRules(QStringLiteral("tavo.net.modbus.ModbusRtuSerialSlave.debug=true"));
        LogCapture log;
        // Shared by both runs below: it remembers that the failure has been reported, which is why
        // the second run does not warn again.
        Util::RepeatedLog setupLog(logCategoryNetModbusModbusRtuSerialSlave());
        setupRs485(QString::fromLatin1(name), setupLog);

        const QList<LogCapture::Message> warnings = log.messages(QtWarningMsg, category);
        QCOMPARE(texts(warnings), QStringList { QStringLiteral("Failed to get RS485 config") });
        // The two traces of the terminal attributes, none of an RS-485 configuration.
        const QStringList traces = texts(log.messages(QtDebugMsg, category));
        // The first trace shows what the terminal had before, which depends on the system, so only
        // its beginning is checked; the second shows the raw settings.
        QCOMPARE(traces.size(), 2);
        QVERIFY(traces.at(0).startsWith(QStringLiteral("options.c_cflag: ")));
        QVERIFY(traces.at(1).contains(QStringLiteral("CS8 CREAD PARENB CLOCAL ")));

        termios attributes {};
        QCOMPARE(::tcgetattr(slave, &attributes), 0);
        QCOMPARE(::cfgetispeed(&attributes), speed_t(B9600));
        QCOMPARE(::cfgetospeed(&attributes), speed_t(B9600));
        // The pty driver itself forces 8 bits without parity; the trace shows what was asked.
        QCOMPARE(attributes.c_cflag & (CSIZE | CSTOPB), tcflag_t(CS8));
        QCOMPARE(attributes.c_lflag & (ICANON | ECHO | ISIG), tcflag_t(0));
        QCOMPARE(attributes.c_oflag & OPOST, tcflag_t(0));

        // Set up again, the line fails as before: said at debug level only.
        setupRs485(QString::fromLatin1(name), setupLog);
        // Filter rules apply to the whole process. The comparisons below read messages already
        // captured, so the rule can go first.
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(texts(log.messages(QtWarningMsg, category)),
            QStringList { QStringLiteral("Failed to get RS485 config") });
        // The one debug entry comes from the second run; the first reported the same text as a
        // warning.
        QCOMPARE(texts(log.messages(QtDebugMsg, category)).count(QStringLiteral("Failed to get RS485 config")), 1);

        ::close(slave);
        ::close(master);
    }

    // The slave's own open reports the reason; the set-up only traces it.
    void missingDevice()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.net.modbus.ModbusRtuSerialSlave.debug=true"));
        LogCapture log;
        Util::RepeatedLog setupLog(logCategoryNetModbusModbusRtuSerialSlave());
        setupRs485(QStringLiteral("/dev/tavo-no-such-tty"), setupLog);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(log.messages(QtWarningMsg, category).isEmpty());
        // Comparing the whole list also shows that the set-up stops after the failed open: no
        // trace of attributes or of an RS-485 configuration follows.
        QCOMPARE(texts(log.messages(QtDebugMsg, category)),
            QStringList { QStringLiteral("Failed to open the device: No such file or directory") });
    }
};

// Runs the tests on a QCoreApplication, without a display. The moc include has to stay below the
// class, because the meta-object code it brings in needs the full definition.
QTEST_GUILESS_MAIN(TestRs485LineSetup)
#include "tst_rs485linesetup.moc"
