#include "data/tree/Float64Param.h"
#include "data/tree/Float64ProcessData.h"
#include "data/tree/Node.h"
#include "data/tree/Paths.h"
#include "env/act/fan/StdEcFan.h"
#include "support/FakeIoController.h"
#include "support/FanBench.h"

#include <QtTest>

#include <modbus.h>

#include <atomic>
#include <fcntl.h>
#include <mutex>
#include <pty.h>
#include <sys/select.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using Env::Act::Fan::EcFan;
using Env::Act::Fan::StdEcFan;
using TestSupport::FakeIoController;
using TestSupport::FanBench;

namespace {

constexpr int fanAddress = 1;
constexpr int sequenceMs = 8000;
constexpr int answerWaitMs = 500;

// A libmodbus RTU server (8N1) on the slave side of its own pseudo-terminal, in a thread of its
// own. It holds the fan's registers from 0xD000 on and records each request as it decoded it.
class LibmodbusFan
{
public:
    LibmodbusFan()
    {
        char name[256] = {};
        if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
            return;
        termios raw{};
        tcgetattr(m_master, &raw);
        cfmakeraw(&raw);
        tcsetattr(m_master, TCSANOW, &raw);
        m_context = modbus_new_rtu(name, 19200, 'N', 8, 1);
        modbus_set_slave(m_context, fanAddress);
        m_mapping = modbus_mapping_new_start_address(0, 0, 0, 0, 0xD000, 0x300, 0xD000, 0x40);
        if (!m_context || !m_mapping || modbus_connect(m_context) != 0)
            return;
        m_thread = std::thread([this] { serve(); });
    }

    ~LibmodbusFan()
    {
        m_stop = true;
        if (m_master >= 0)
            ::close(m_master);
        if (m_thread.joinable())
            m_thread.join();
        if (m_context) {
            modbus_close(m_context);
            modbus_free(m_context);
        }
        if (m_mapping)
            modbus_mapping_free(m_mapping);
        if (m_slave >= 0)
            ::close(m_slave);
    }

    bool isRunning() const { return m_thread.joinable(); }
    void setHolding(quint16 address, quint16 value) { m_mapping->tab_registers[address - 0xD000] = value; }
    void setInput(quint16 address, quint16 value) { m_mapping->tab_input_registers[address - 0xD000] = value; }
    quint16 holding(quint16 address) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_mapping->tab_registers[address - 0xD000];
    }
    QStringList decoded() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_decoded;
    }

    // The channel's request PDU as an RTU frame on the line; the answer's PDU, or none.
    std::optional<QByteArray> relay(const QByteArray &pdu)
    {
        const QByteArray request = FakeIoController::adu(fanAddress, pdu);
        if (::write(m_master, request.constData(), size_t(request.size())) != request.size())
            return std::nullopt;
        QByteArray answer;
        while (readMore(answer)) {
            if (answer.size() >= 5 && FakeIoController::crc16(answer) == 0)
                return answer.mid(1, answer.size() - 3);
        }
        return std::nullopt;
    }

private:
    bool readMore(QByteArray &answer)
    {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(m_master, &readable);
        timeval wait{0, answerWaitMs * 1000};
        if (select(m_master + 1, &readable, nullptr, nullptr, &wait) <= 0)
            return false;
        char buffer[260];
        const ssize_t got = ::read(m_master, buffer, sizeof buffer);
        if (got <= 0)
            return false;
        answer.append(buffer, int(got));
        return true;
    }

    void serve()
    {
        uint8_t query[MODBUS_RTU_MAX_ADU_LENGTH];
        modbus_set_indication_timeout(m_context, 0, 100000);
        while (!m_stop) {
            const int length = modbus_receive(m_context, query);
            if (length <= 0)
                continue;
            std::lock_guard<std::mutex> lock(m_mutex);
            m_decoded << describe(query);
            modbus_reply(m_context, query, length, m_mapping);
        }
    }

    // As libmodbus reads the frame: function, start and count (or the value of a single write).
    static QString describe(const uint8_t *query)
    {
        // The RTU header is the server address.
        const int offset = 1;
        const int function = query[offset];
        const int start = (query[offset + 1] << 8) | query[offset + 2];
        const int word = (query[offset + 3] << 8) | query[offset + 4];
        return QStringLiteral("%1 %2 %3").arg(function).arg(start, 4, 16).arg(word);
    }

    int m_master = -1;
    int m_slave = -1;
    modbus_t *m_context = nullptr;
    modbus_mapping_t *m_mapping = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QStringList m_decoded;
};

} // namespace

class TestStdEcFanLibmodbus : public QObject
{
    Q_OBJECT

private slots:
    // The connect and initialise sequences as an independent Modbus implementation reads them.
    void connectAndInitialiseAsLibmodbusDecodesThem()
    {
        FanBench bench;
        QVERIFY(bench.start());
        LibmodbusFan peer;
        QVERIFY(peer.isRunning());
        peer.setHolding(0xD170, 1001);
        peer.setHolding(0xD169, 2);
        peer.setInput(0xD000, 5);
        peer.setHolding(0xD119, 1400);
        bench.setDevice(0, [&peer](const QByteArray &pdu) { return peer.relay(pdu); });
        const auto node = bench.tree().node(Data::Tree::Paths::envActuatorsEcFan(0));
        node->dataPoint<Data::Tree::Float64Param>(Data::Tree::ParamClass::EcFanSpeedMax)->setContent(1200.0);

        StdEcFan fan(node, nullptr, bench.port(0), fanAddress, 1, bench.tree().eventManager(),
            EcFan::Password{0x1A2B, 0x3C4D, 0x5E6F});
        QCOMPARE(fan.startProcess(), EcFan::Running);
        fan.requestConnect();
        QTRY_COMPARE_WITH_TIMEOUT(fan.connectionState(), EcFan::Connected, sequenceMs);
        QCOMPARE(fan.registerImage().vtNumber, Data::Fan::VtNumber(1001, 2));
        QCOMPARE(fan.registerImage().identification, quint16(5));
        fan.prepareConfiguration();
        fan.requestOperate(true);
        QTRY_COMPARE_WITH_TIMEOUT(fan.connectionState(), EcFan::Operational, sequenceMs);

        const QStringList expected{QStringLiteral("3 d170 1"), QStringLiteral("3 d169 1"),
            QStringLiteral("4 d000 1"), QStringLiteral("3 d1a2 3"), QStringLiteral("3 d119 1"),
            QStringLiteral("3 d11a 1"), QStringLiteral("3 d1a0 2"), QStringLiteral("3 d101 1"),
            QStringLiteral("3 d15c 3"), QStringLiteral("4 d010 3"), QStringLiteral("4 d015 3"),
            QStringLiteral("4 d013 2"), QStringLiteral("3 d180 1"), QStringLiteral("3 d17e 2"),
            QStringLiteral("3 d172 4"), QStringLiteral("3 d176 4"), QStringLiteral("3 d17a 1"),
            QStringLiteral("16 d002 3"), QStringLiteral("16 d106 2"), QStringLiteral("6 d101 1"),
            QStringLiteral("6 d103 0"), QStringLiteral("16 d11f 2"), QStringLiteral("6 d119 1200"),
            QStringLiteral("16 d15c 3"), QStringLiteral("6 d000 2")};
        QCOMPARE(peer.decoded().mid(0, expected.size()), expected);
        const QVector<quint16> written{peer.holding(0xD002), peer.holding(0xD003), peer.holding(0xD004),
            peer.holding(0xD11F), peer.holding(0xD120), peer.holding(0xD15C), peer.holding(0xD15D),
            peer.holding(0xD15E)};
        QCOMPARE(written, (QVector<quint16>{0x1A2B, 0x3C4D, 0x5E6F, 5, 5, 1, 64000, 100}));
    }
};

QTEST_GUILESS_MAIN(TestStdEcFanLibmodbus)
#include "tst_stdecfanlibmodbus.moc"
