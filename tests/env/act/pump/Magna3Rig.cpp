/*
 * Runs a twin pump against a simulated interface module and records what passes between them. Each
 * request the pump sends through the gateway lands in serve, which moves the clock, lets the
 * module answer, logs the request and gives the hook the last word on the answer. The waiting
 * methods run the event loop until a log entry or a data point shows how far the pump has come.
 * The constructor leaves m_pump empty, so makePump has to come before connectPump.
 */
#include "Magna3Rig.h"

#include "data/tree/process/StringProcessData.h"
#include "support/OptionalVariant.h"
#include "util/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTimer>

using Data::Tree::ParamClass;
using TestSupport::SimulatedCimModule;

Magna3Rig::Magna3Rig(const TestSupport::UnitTree::Prepare &prepare, int coil)
    : m_rig(prepare)
    , m_coil(coil)
    , m_gateway([this](quint8 address, const QByteArray &pdu) { return serve(address, pdu); })
{
    m_module.setServerAddress(quint8(11 + coil));
}

Magna3Rig::~Magna3Rig()
{
    // The pump goes first: by declaration order m_hook, m_writes and m_entries would be destroyed
    // before it, and a request sent during its destruction would reach serve without them.
    m_pump.reset();
}

void Magna3Rig::makePump()
{
    m_pump = std::make_unique<Env::Act::Pump::Magna3TwinPump>(m_rig.twinPumpNode(m_coil), m_gateway.port(),
        m_rig.eventManager());
    m_pump->setPauseInterval(pause);
    m_pump->setGeniProPollInterval(pause);
}

QStringList Magna3Rig::texts(int from) const
{
    QStringList result;
    for (int i = from; i < m_entries.size(); ++i)
        result << m_entries.at(i).text;
    return result;
}

bool Magna3Rig::waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // Wakes the loop when nothing else does.
    QTimer tick;
    tick.start(5);
    // The condition is tested before the time limit, so one that already holds returns true
    // without running any event.
    while (!condition()) {
        if (elapsed.hasExpired(timeoutMs))
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents alone leaves deleteLater deletions pending here, so they are delivered
        // explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

int Magna3Rig::waitForEntry(const QString &text, int from, int timeoutMs) const
{
    int found = -1;
    const bool seen = waitUntil(
        [&]() {
            found = texts(from).indexOf(text);
            return found >= 0;
        },
        timeoutMs);
    // texts starts counting at from: a match at 2 with from = 10 is entry 12.
    return seen ? from + found : -1;
}

bool Magna3Rig::connectPump()
{
    // Taken before connecting, so that a SerialNo entry of an earlier connection does not count.
    const int from = m_entries.size();
    m_pump->connectDevice();
    if (waitForEntry(QStringLiteral("SerialNo"), from) < 0)
        return false;
    // The serial number is the last value of the first read; the chart then enters connected.
    const auto serial = pumpNode(-1)->dataPoint<Data::Tree::StringProcessData>(ParamClass::CirculationPumpSerialNumber);
    const bool read = waitUntil([&]() { return serial->content().has_value(); }, 5000);
    PumpRig::settle();
    return read;
}

std::shared_ptr<Data::Tree::Node> Magna3Rig::pumpNode(int pump) const
{
    return pump < 0 ? m_rig.twinPumpNode(m_coil) : m_rig.headNode(m_coil, pump);
}

QVariant Magna3Rig::shown(int pump, ParamClass::Id id) const
{
    const auto point = pumpNode(pump)->findDataPoint(id);
    return point ? TestSupport::plainVariant(point->variantContent()) : QVariant();
}

QByteArray Magna3Rig::serve(quint8 serverAddress, const QByteArray &pdu)
{
    m_addresses.insert(serverAddress);
    // Comes before the entry is stamped, so the logged time already includes this step.
    if (m_step.count() > 0)
        Util::Clock::advance(m_step);
    const QString request = SimulatedCimModule::describe(pdu);
    const quint8 code = quint8(pdu.at(0));
    if (code == 0x06 || code == 0x10) {
        const SimulatedCimModule::Pdu logged { 0, pdu, {} };
        // A write of 3 registers starting at 1000 is recorded as (1000, 1002).
        const int count = code == 0x06 ? 1 : request.section(QLatin1Char('x'), 1).toInt();
        m_writes.append({ logged.start(), logged.start() + count - 1 });
    }
    // Answered before the naming below, which reads the module's latest request and so sees one
    // that this write has just completed.
    const QByteArray response = m_module.respond(serverAddress, pdu);

    QString entry;
    if (code == 0x04 && SimulatedCimModule::Pdu { 0, pdu, {} }.start() < SimulatedCimModule::requestAreaStart)
        entry = request;
    else if (request.startsWith(QLatin1String("06 1000=")) && !m_module.requests().isEmpty())
        entry = geniProRequestName(m_module.requests().last());
    if (!entry.isEmpty()) {
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(Util::Clock::now().time_since_epoch());
        m_entries.append({ now.count(), entry });
    }
    return m_hook ? m_hook(entry.isEmpty() ? request : entry, response) : response;
}

// The requests as the pump's maker documents them, class by class.
QString Magna3Rig::geniProRequestName(const QByteArray &apdus) const
{
    static const QHash<QByteArray, QString> names {
        { QByteArray::fromHex("0401f1"
                              "0b047b7c8f90"
                              "0f016a"),
            QStringLiteral("TpMode") },
        { QByteArray::fromHex("0b0483849798"
                              "0e022d2e"),
            QStringLiteral("Speed") },
        { QByteArray::fromHex("070101"), QStringLiteral("ProductName") },
        { QByteArray::fromHex("070108"), QStringLiteral("DeviceProdNo") },
        { QByteArray::fromHex("070109"), QStringLiteral("SerialNo") },
    };
    // Only an exact match of all bytes has a name; 070102, for example, becomes "GENIpro 070102".
    return names.value(apdus, QStringLiteral("GENIpro ") + QString::fromLatin1(apdus.toHex()));
}
