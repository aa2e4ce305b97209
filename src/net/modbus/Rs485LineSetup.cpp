/*
 * Puts a serial device into RS-485 mode with raw 9600 Bd attributes and traces the values before
 * and after. setupRs485 reads the driver's RS-485 configuration, passes it through rs485Config and
 * writes it back, then does the same for the terminal attributes through rawLineAttributes. The
 * helpers work on copies and touch no device; the text functions only feed the debug log.
 */
#include "net/modbus/Rs485LineSetup.h"

#include "util/Logging.h"
#include "util/RepeatedLog.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace Net::Modbus {

namespace {

using FlagName = std::pair<tcflag_t, const char *>;

QString hexWord(quint32 word)
{
    // Padded to eight lower-case hex digits: 19 gives 0x00000013 followed by the arrow.
    return QStringLiteral("0x%1 -> ").arg(word, 8, 16, QLatin1Char('0'));
}

QString flagNames(tcflag_t word, std::initializer_list<FlagName> names)
{
    QString text;
    for (const FlagName &name : names) {
        // One common bit is enough for a match, so the lists may hold only single-bit flags.
        if (word & name.first)
            text += QLatin1String(name.second) + QLatin1Char(' ');
    }
    return text;
}

QString characterSize(tcflag_t cflag)
{
    // A field of several bits, unfit for flagNames: CS8 contains the bits of both CS6 and CS7, so
    // the masked value is compared as a whole. CS5 gives no text.
    switch (cflag & CSIZE) {
    case CS6:
        return QStringLiteral("CS6 ");
    case CS7:
        return QStringLiteral("CS7 ");
    case CS8:
        return QStringLiteral("CS8 ");
    default:
        return {};
    }
}

} // namespace

quint32 rs485Flags(quint32 flags)
{
    // For example 0x35 becomes 0x37 here and 0x23 after the next line: 0x10 and 0x04 are cleared,
    // the unrelated 0x20 stays.
    flags |= SER_RS485_ENABLED | SER_RS485_RTS_ON_SEND;
    flags &= ~quint32(SER_RS485_RTS_AFTER_SEND | SER_RS485_RX_DURING_TX);
    return flags;
}

serial_rs485 rs485Config(const serial_rs485 &config)
{
    serial_rs485 result = config;
    result.flags = rs485Flags(config.flags);
    result.delay_rts_before_send = 0;
    result.delay_rts_after_send = 0;
    return result;
}

termios rawLineAttributes(const termios &attributes)
{
    termios result = attributes;
    // Assigned, not masked: this also drops software flow control and CR/NL translation, which
    // would swallow or alter binary bytes. With neither IGNPAR nor PARMRK set, a byte with a
    // parity error is read as 0.
    result.c_iflag = IGNBRK | INPCK;
    result.c_oflag &= ~tcflag_t(OPOST);
    // Also replaced as a whole: without PARODD the parity is even, without CSTOPB there is one
    // stop bit, and without CRTSCTS no hardware flow control. CLOCAL ignores the modem status
    // lines.
    result.c_cflag = B9600 | CS8 | CREAD | PARENB | CLOCAL;
    result.c_lflag &= ~tcflag_t(ISIG | ICANON | ECHO | ECHONL | IEXTEN);
    // With VTIME and VMIN both 0 a read returns at once with whatever has arrived, even nothing.
    result.c_cc[VTIME] = 0;
    result.c_cc[VMIN] = 0;
    return result;
}

QString rs485ConfigText(const serial_rs485 &config)
{
    QString text = QStringLiteral("rs485conf.flags: ") + hexWord(config.flags);
    if (config.flags & SER_RS485_ENABLED)
        text += QStringLiteral("SER_RS485_ENABLED ");
    if (config.flags & SER_RS485_RTS_ON_SEND)
        text += QStringLiteral("SER_RS485_RTS_ON_SEND");
    if (config.flags & SER_RS485_RTS_AFTER_SEND)
        text += QStringLiteral("SER_RS485_RTS_AFTER_SEND ");
    if (config.flags & SER_RS485_RX_DURING_TX)
        text += QStringLiteral("SER_RS485_RX_DURING_TX ");
    text += QStringLiteral(" / rs485conf.delay_rts_before_send: %1").arg(config.delay_rts_before_send);
    text += QStringLiteral(" / rs485conf.delay_rts_after_send: %1").arg(config.delay_rts_after_send);
    return text;
}

QString lineAttributesText(const termios &attributes)
{
    // Bits without a name in the lists, such as those of the baud rate, show only in the hex word.
    const tcflag_t cflag = attributes.c_cflag;
    QString text = QStringLiteral("options.c_cflag: ") + hexWord(cflag) + characterSize(cflag)
        + flagNames(cflag,
            { { CSTOPB, "CSTOPB" }, { CREAD, "CREAD" }, { PARENB, "PARENB" }, { HUPCL, "HUPCL" }, { CLOCAL, "CLOCAL" },
                { CRTSCTS, "CRTSCTS" } });
    text += QStringLiteral(" / options.c_lflag: ") + hexWord(attributes.c_lflag)
        + flagNames(attributes.c_lflag,
            { { ISIG, "ISIG" }, { ICANON, "ICANON" }, { XCASE, "XCASE" }, { ECHO, "ECHO" }, { ECHOE, "ECHOE" },
                { ECHOK, "ECHOK" }, { ECHONL, "ECHONL" }, { NOFLSH, "NOFLSH" }, { TOSTOP, "TOSTOP" },
                { ECHOCTL, "ECHOCTL" }, { ECHOPRT, "ECHOPRT" }, { ECHOKE, "ECHOKE" }, { FLUSHO, "FLUSHO" },
                { PENDIN, "PENDIN" }, { IEXTEN, "IEXTEN" }, { EXTPROC, "EXTPROC" } });
    text += QStringLiteral(" / options.c_iflag: ") + hexWord(attributes.c_iflag)
        + flagNames(attributes.c_iflag,
            { { IGNBRK, "IGNBRK" }, { BRKINT, "BRKINT" }, { IGNPAR, "IGNPAR" }, { PARMRK, "PARMRK" },
                { INPCK, "INPCK" }, { ISTRIP, "ISTRIP" }, { INLCR, "INLCR" }, { IGNCR, "IGNCR" }, { ICRNL, "ICRNL" },
                { IUCLC, "IUCLC" }, { IXON, "IXON" }, { IXANY, "IXANY" }, { IXOFF, "IXOFF" }, { IMAXBEL, "IMAXBEL" },
                { IUTF8, "IUTF8" } });
    text += QStringLiteral(" / options.c_oflag: ") + hexWord(attributes.c_oflag)
        + flagNames(attributes.c_oflag,
            { { OPOST, "OPOST" }, { OLCUC, "OLCUC" }, { ONLCR, "ONLCR" }, { OCRNL, "OCRNL" }, { ONOCR, "ONOCR" },
                { ONLRET, "ONLRET" }, { OFILL, "OFILL" }, { OFDEL, "OFDEL" } });
    text += QStringLiteral(" / options.c_cc[VMIN]: %1").arg(attributes.c_cc[VMIN]);
    text += QStringLiteral(" / options.c_cc[VTIME]: %1").arg(attributes.c_cc[VTIME]);
    return text;
}

void setupRs485(const QString &portName, Util::RepeatedLog &log)
{
    const QByteArray device = portName.toLatin1();
    // O_NOCTTY keeps the device from becoming the process's controlling terminal; O_NONBLOCK keeps
    // the open from waiting for a carrier.
    const int fd = ::open(device.constData(), O_RDWR | O_NOCTTY | O_EXCL | O_NONBLOCK);
    if (fd < 0) {
        // The slave's own open fails next and reports why.
        qCDebug(logCategoryNetModbusModbusRtuSerialSlave).noquote()
            << "Failed to open the device:" << QString::fromLocal8Bit(std::strerror(errno));
        return;
    }

    bool failed = false;
    // Records a failure and lets the set-up go on; a single one keeps the log from being ended
    // below.
    const auto fail = [&log, &failed](const char *warning) {
        log.repeat(QtWarningMsg, QLatin1String(warning));
        failed = true;
    };
    serial_rs485 config {};
    if (::ioctl(fd, TIOCGRS485, &config) < 0) {
        // A driver without RS-485 support keeps its mode; the line attributes still matter.
        fail("Failed to get RS485 config");
    } else {
        qCDebug(logCategoryNetModbusModbusRtuSerialSlave).noquote() << rs485ConfigText(config);
        config = rs485Config(config);
        qCDebug(logCategoryNetModbusModbusRtuSerialSlave).noquote() << rs485ConfigText(config);
        if (::ioctl(fd, TIOCSRS485, &config) < 0)
            fail("Failed to set RS485 config");
    }

    termios attributes {};
    ::tcgetattr(fd, &attributes);
    qCDebug(logCategoryNetModbusModbusRtuSerialSlave).noquote() << lineAttributesText(attributes);
    attributes = rawLineAttributes(attributes);
    qCDebug(logCategoryNetModbusModbusRtuSerialSlave).noquote() << lineAttributesText(attributes);

    ::tcflush(fd, TCIOFLUSH);
    // These calls change only the structure; the device gets the speed together with the other
    // attributes.
    if (::cfsetispeed(&attributes, B9600) < 0 || ::cfsetospeed(&attributes, B9600) < 0)
        fail("Failed to set baudrates");
    ::tcsetattr(fd, TCSANOW, &attributes);

    if (::close(fd) < 0)
        fail("Failed to close the device");
    if (!failed)
        log.end(QtInfoMsg, QStringLiteral("RS485 config set: ") + portName);
}

} // namespace Net::Modbus
