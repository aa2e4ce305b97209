// Achieved periods of the I/O controller's regions and the gateway's round trip, on the fake
// controller over a pseudo-terminal: idle, and with all eight gateway ports kept busy.
#include "env/dev/IoController.h"
#include "net/modbus/ModbusGateway.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "support/FakeIoController.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QModbusReply>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using TestSupport::FakeIoController;

namespace {

constexpr int phaseMs = 5000;

// Runs the event loop of this thread for the given time, which is what lets the controller, the
// replies and the timers make progress. With no event pending, processEvents returns at once, so
// the loop polls rather than sleeps.
void wait(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Takes the samples by value because the percentiles need them sorted. The indexes round down: 20
// samples give p50 at index 10 and p95 at index 19, which is already the maximum.
void report(const char *what, std::vector<qint64> values)
{
    if (values.empty()) {
        std::printf("%-44s no samples\n", what);
        return;
    }
    std::sort(values.begin(), values.end());
    double sum = 0;
    for (const qint64 value : values)
        sum += double(value);
    std::printf("%-44s n=%4zu mean=%6.1f p50=%4lld p95=%4lld max=%4lld ms\n", what, values.size(),
        sum / double(values.size()), static_cast<long long>(values[values.size() / 2]),
        static_cast<long long>(values[values.size() * 95 / 100]), static_cast<long long>(values.back()));
}

// A gap counts when its earlier frame lies at or after the start, so one straddling the start is
// dropped. Frames at 90, 110 and 130 with a start of 100 give the single gap 20.
std::vector<qint64> gaps(const QList<FakeIoController::Frame> &frames, qint64 from)
{
    std::vector<qint64> result;
    for (int i = 1; i < frames.size(); ++i) {
        if (frames.at(i - 1).msecs >= from)
            result.push_back(frames.at(i).msecs - frames.at(i - 1).msecs);
    }
    return result;
}

// Keeps one request outstanding on a port, and records each round trip.
class BusyPort : public QObject
{
public:
    BusyPort(std::shared_ptr<Net::Modbus::ModbusGatewayPort> port, std::vector<qint64> *trips)
        : m_port(std::move(port))
        , m_trips(trips)
    {
    }

    // Each finished reply sends the next request, so one clock per port is enough. A null reply
    // ends the chain for this port. The reply is still emitting its signal when the lambda runs,
    // hence deleteLater.
    void send()
    {
        if (m_stopped)
            return;
        m_clock.start();
        QModbusReply *reply = m_port->sendReadRequest(QModbusDataUnit(QModbusDataUnit::HoldingRegisters, 0, 4), 5);
        if (!reply)
            return;
        connect(reply, &QModbusReply::finished, this, [this, reply]() {
            m_trips->push_back(m_clock.elapsed());
            reply->deleteLater();
            send();
        });
    }

    // The request under way still finishes and is recorded; only the next send returns early.
    void stop() { m_stopped = true; }

private:
    std::shared_ptr<Net::Modbus::ModbusGatewayPort> m_port;
    std::vector<qint64> *m_trips;
    QElapsedTimer m_clock;
    bool m_stopped = false;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.warning=false\n*.info=false"));

    FakeIoController fake;
    Env::Dev::IoController controller(nullptr, nullptr, nullptr, fake.portName());
    wait(1000);

    // Idle.
    qint64 from = fake.elapsed();
    wait(phaseMs);
    report("idle: event region period", gaps(fake.frames(0x04, 0), from));
    report("idle: analog region period", gaps(fake.frames(0x04, 80), from));

    std::vector<qint64> single;
    const auto port = controller.gateway()->port(0);
    port->connectDevice(&app);
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer clock;
        clock.start();
        QModbusReply *reply = port->sendReadRequest(QModbusDataUnit(QModbusDataUnit::HoldingRegisters, 0, 4), 5);
        // Unlike in BusyPort, the reply is deleted directly afterwards, because this code runs
        // outside its signals.
        while (!reply->isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        single.push_back(clock.elapsed());
        delete reply;
    }
    report("idle: one forwarded request, round trip", single);

    // Eight busy ports.
    std::vector<qint64> trips;
    std::vector<std::unique_ptr<BusyPort>> busy;
    for (int n = 0; n < Net::Modbus::ModbusGateway::portCount; ++n) {
        auto gatewayPort = controller.gateway()->port(n);
        gatewayPort->connectDevice(&app);
        busy.push_back(std::make_unique<BusyPort>(gatewayPort, &trips));
    }
    for (auto &b : busy)
        b->send();
    // The trips made while the load builds up are thrown away, and the start for the frame gaps is
    // taken at the same moment.
    wait(500);
    trips.clear();
    from = fake.elapsed();
    wait(phaseMs);
    for (auto &b : busy)
        b->stop();
    report("8 busy ports: event region period", gaps(fake.frames(0x04, 0), from));
    report("8 busy ports: analog region period", gaps(fake.frames(0x04, 80), from));
    report("8 busy ports: forwarded request, round trip", trips);
    // 2000 trips in a phase of 5000 ms print as 400.0 per second.
    std::printf("8 busy ports: %.1f forwarded requests per second\n", double(trips.size()) * 1000.0 / phaseMs);
    // Lets the last outstanding replies arrive while the ports and the trip list still exist; they
    // no longer enter the figures.
    wait(300);
    return 0;
}
