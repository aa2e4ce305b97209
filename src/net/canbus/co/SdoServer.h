#pragma once

#include "net/canbus/co/Network.h"

namespace Net::Canbus::Co {

class ObjectDictionary;

// The device's own SDO server, configured by object 0x1200 (sub 1 COB-ID client to server, sub 2
// COB-ID server to client). It answers expedited uploads and downloads of the dictionary;
// everything else (segmented or block transfers, values longer than 4 bytes, missing objects,
// wrong access or length) gets the CiA 301 abort. Without a valid 0x1200 there is no server.
class SdoServer
{
public:
    SdoServer(Network &network, ObjectDictionary &dictionary);
    ~SdoServer();
    SdoServer(const SdoServer &) = delete;
    SdoServer &operator=(const SdoServer &) = delete;

    bool isActive() const { return m_receiver != 0; }

private:
    void onFrame(const Frame &frame);
    void download(const Frame &frame);
    void upload(const Frame &frame);
    void answer(quint8 command, const Frame &request, quint32 value);

    Network &m_network;
    ObjectDictionary &m_dictionary;
    quint32 m_responseId = 0;
    Network::Handle m_receiver = 0;
};

} // namespace Net::Canbus::Co
