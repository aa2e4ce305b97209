#pragma once

#include "net/canbus/co/Network.h"

#include <QByteArray>

#include <chrono>
#include <functional>
#include <memory>

namespace Net::Canbus::Co {

class ObjectDictionary;
class SdoClient;

// The boot of one slave by the NMT master, a simplified boot-slave process of CiA 302-2:
//  1. Upload the device type (0x1000) through the slave's client SDO; while the program uses that
//     client the boot waits for it. Without an answer the upload is repeated 1 s after the time-out.
//  2. Compare it with 0x1F84 and the identity (0x1018 sub 1 to 4) with 0x1F85 to 0x1F88, each only
//     where the master's entry for the node is not 0.
//  3. Ask the application to configure the node and wait for its answer (cfgRes).
//  4. With a heartbeat consumer time for the node, wait that long for a heartbeat.
// It ends with error status 0 (the master then starts the node) or the CiA 302-2 letter:
// 'C' device type, 'D' vendor, 'M' product code, 'N' revision, 'O' serial number, 'J' configuration,
// 'K' no heartbeat. Destroying it cancels it; a late SDO answer is then ignored.
class NmtBoot
{
public:
    using Configure = std::function<void(quint8 nodeId, SdoClient *client)>;
    using Finished = std::function<void(quint8 nodeId, char errorStatus)>;

    static constexpr std::chrono::milliseconds retryDelay { 1000 };
    static constexpr std::chrono::milliseconds busyDelay { 10 };

    NmtBoot(Network &network, ObjectDictionary &dictionary, SdoClient &client, quint8 nodeId,
        std::chrono::milliseconds sdoTimeout, Configure configure, Finished finished);
    ~NmtBoot();
    NmtBoot(const NmtBoot &) = delete;
    NmtBoot &operator=(const NmtBoot &) = delete;

    quint8 nodeId() const { return m_nodeId; }
    void start();
    // The application's answer to the configuration request: 0 or an SDO abort code.
    void cfgRes(quint32 abortCode);
    // A heartbeat of the node has arrived.
    void onHeartbeat();

private:
    enum class Step { Idle, DeviceType, Identity, Configuration, Heartbeat, Done };

    void uploadDeviceType();
    void onDeviceType(quint32 abortCode, const QByteArray &data);
    void checkIdentity(int item);
    void onIdentity(int item, quint32 abortCode, const QByteArray &data);
    void configure();
    void waitForHeartbeat();
    bool upload(quint16 index, quint8 subIndex, std::function<void(quint32, const QByteArray &)> confirm);
    void after(std::chrono::milliseconds delay, std::function<void()> call);
    void finish(char errorStatus);

    Network &m_network;
    ObjectDictionary &m_dictionary;
    SdoClient &m_client;
    const quint8 m_nodeId;
    const std::chrono::milliseconds m_sdoTimeout;
    Configure m_configure;
    Finished m_finished;
    Step m_step = Step::Idle;
    Network::Handle m_deadline = 0;
    // Tells a late SDO confirmation that this boot is gone.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace Net::Canbus::Co
