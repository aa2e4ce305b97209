/*
 * Walks one slave through its boot as a chain of callbacks: each step starts an SDO upload, a
 * deadline or the configuration call, and its answer starts the next step or ends in finish.
 * m_step records where the chain stands, so start, cfgRes and onHeartbeat act only in the step
 * they belong to. Uploads borrow a client shared with the program; when it is busy the step is
 * tried again through after. One deadline handle serves the retries and the heartbeat wait, since
 * only one of them is pending at a time.
 */
#include "net/canbus/co/NmtBoot.h"

#include "net/canbus/co/AbortCode.h"
#include "net/canbus/co/HeartbeatConsumer.h"
#include "net/canbus/co/ObjectDictionary.h"
#include "net/canbus/co/SdoClient.h"

#include <QtEndian>

#include <array>

namespace Net::Canbus::Co {

namespace {

constexpr quint16 deviceType = 0x1000;
constexpr quint16 identity = 0x1018;
constexpr quint16 expectedDeviceType = 0x1F84;

struct IdentityItem
{
    quint16 expected; // master's object, sub-index = node id
    quint8 subIndex; // of 0x1018 on the slave
    char errorStatus;
};

// Checked in this order, so the first mismatch decides the reported letter.
constexpr std::array<IdentityItem, 4> identityItems { {
    { 0x1F85, 1, 'D' }, // vendor-ID
    { 0x1F86, 2, 'M' }, // product code
    { 0x1F87, 3, 'N' }, // revision number
    { 0x1F88, 4, 'O' }, // serial number
} };

// Data of any length but four gives an empty optional, which compares unequal to every number, so
// a malformed answer counts as a mismatch.
std::optional<quint32> u32(const QByteArray &data)
{
    if (data.size() != 4)
        return std::nullopt;
    return qFromLittleEndian<quint32>(data.constData());
}

} // namespace

NmtBoot::NmtBoot(Network &network, ObjectDictionary &dictionary, SdoClient &client, quint8 nodeId,
    std::chrono::milliseconds sdoTimeout, Configure configure, Finished finished)
    : m_network(network)
    , m_dictionary(dictionary)
    , m_client(client)
    , m_nodeId(nodeId)
    , m_sdoTimeout(sdoTimeout)
    , m_configure(std::move(configure))
    , m_finished(std::move(finished))
{
}

NmtBoot::~NmtBoot()
{
    // The deadline's callback holds this, so it must not outlive the boot; a running SDO transfer
    // is left alone and finds m_alive expired.
    m_network.cancelDeadline(m_deadline);
}

void NmtBoot::start()
{
    if (m_step == Step::Idle)
        uploadDeviceType();
}

void NmtBoot::uploadDeviceType()
{
    m_step = Step::DeviceType;
    if (!upload(deviceType, 0, [this](quint32 abortCode, const QByteArray &data) { onDeviceType(abortCode, data); }))
        after(busyDelay, [this] { uploadDeviceType(); });
}

void NmtBoot::onDeviceType(quint32 abortCode, const QByteArray &data)
{
    if (abortCode == AbortTimeout) {
        // The node is not there (yet): ask again, without telling anyone.
        after(retryDelay, [this] { uploadDeviceType(); });
        return;
    }
    const quint32 expected = m_dictionary.value<quint32>(expectedDeviceType, m_nodeId).value_or(0);
    // An abort other than the time-out matters only when a device type is expected; with 0 in the
    // dictionary the boot goes on.
    if (expected != 0 && (abortCode != AbortNone || u32(data) != expected)) {
        finish('C');
        return;
    }
    checkIdentity(0);
}

// Skips items whose expected value is missing or zero: with only 0x1F86 and 0x1F88 set it uploads
// sub-index 2, then, called with item 2, sub-index 4, and the call with item 4 leads to configure.
void NmtBoot::checkIdentity(int item)
{
    m_step = Step::Identity;
    for (; item < static_cast<int>(identityItems.size()); ++item) {
        if (m_dictionary.value<quint32>(identityItems[item].expected, m_nodeId).value_or(0) != 0)
            break;
    }
    if (item == static_cast<int>(identityItems.size())) {
        configure();
        return;
    }
    const bool started = upload(identity, identityItems[item].subIndex,
        [this, item](quint32 abortCode, const QByteArray &data) { onIdentity(item, abortCode, data); });
    if (!started)
        after(busyDelay, [this, item] { checkIdentity(item); });
}

void NmtBoot::onIdentity(int item, quint32 abortCode, const QByteArray &data)
{
    const quint32 expected = m_dictionary.value<quint32>(identityItems[item].expected, m_nodeId).value_or(0);
    // A time-out is not retried here as it is for the device type; it ends the boot with this
    // item's letter.
    if (abortCode != AbortNone || u32(data) != expected) {
        finish(identityItems[item].errorStatus);
        return;
    }
    checkIdentity(item + 1);
}

void NmtBoot::configure()
{
    m_step = Step::Configuration;
    if (!m_configure) {
        cfgRes(AbortNone);
        return;
    }
    // The answer may come inside the call.
    const Configure configure = m_configure;
    configure(m_nodeId, &m_client);
}

void NmtBoot::cfgRes(quint32 abortCode)
{
    // A late or repeated answer finds another step and is dropped.
    if (m_step != Step::Configuration)
        return;
    if (abortCode != AbortNone) {
        finish('J');
        return;
    }
    waitForHeartbeat();
}

void NmtBoot::waitForHeartbeat()
{
    const std::chrono::milliseconds time = HeartbeatConsumer::consumerTime(m_dictionary, m_nodeId);
    if (time.count() == 0) {
        finish(0);
        return;
    }
    m_step = Step::Heartbeat;
    after(time, [this] { finish('K'); });
}

void NmtBoot::onHeartbeat()
{
    if (m_step != Step::Heartbeat)
        return;
    m_network.cancelDeadline(m_deadline);
    m_deadline = 0;
    finish(0);
}

bool NmtBoot::upload(quint16 index, quint8 subIndex, std::function<void(quint32, const QByteArray &)> confirm)
{
    // A boot never takes the client from a transfer of the program.
    if (!m_client.isIdle())
        return false;
    // The boot's time-out holds for its own transfer only.
    SdoClient &client = m_client;
    const std::chrono::milliseconds programTimeout = client.timeout();
    client.setTimeout(m_sdoTimeout);
    const std::weak_ptr<int> alive = m_alive;
    const bool started = client.upload(index, subIndex,
        [&client, programTimeout, alive, confirm = std::move(confirm)](quint16, quint8, quint32 abortCode,
            const QByteArray &data) {
            // Restored before confirm, which may start the next upload; that one would otherwise
            // save the boot's time-out as the program's.
            client.setTimeout(programTimeout);
            if (!alive.expired())
                confirm(abortCode, data);
        });
    if (!started)
        client.setTimeout(programTimeout);
    return started;
}

void NmtBoot::after(std::chrono::milliseconds delay, std::function<void()> call)
{
    m_network.cancelDeadline(m_deadline);
    m_deadline = m_network.addDeadline(m_network.time() + delay, [this, call = std::move(call)] {
        // The handle is spent, and call may set a new one or lead to the boot's destruction, so it
        // is cleared first.
        m_deadline = 0;
        call();
    });
}

void NmtBoot::finish(char errorStatus)
{
    m_step = Step::Done;
    m_network.cancelDeadline(m_deadline);
    m_deadline = 0;
    // Last: the owner usually destroys this boot when told.
    const Finished finished = m_finished;
    if (finished)
        finished(m_nodeId, errorStatus);
}
} // namespace Net::Canbus::Co
