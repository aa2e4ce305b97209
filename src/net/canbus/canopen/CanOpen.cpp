/*
 * Ties the CANopen services to the CAN device and to the clock. Received frames are converted and
 * passed to the network, whose replies and own messages leave through send(); a timer calls step()
 * to advance the network's time. The state indication of the NMT service switches the receive PDOs
 * on and off.
 */
#include "net/canbus/canopen/CanOpen.h"

#include "net/canbus/CanDevice.h"
#include "net/canbus/canopen/ObjectDirectory.h"
#include "util/Clock.h"
#include "util/Logging.h"

namespace Net::Canbus::Canopen {

CanOpen::CanOpen(ObjectDirectory *objectDirectory, CanDevice *canDevice, QObject *parent)
    : QObject(parent)
    , m_dictionary(*objectDirectory->canOpenDevice())
    , m_canDevice(canDevice)
    , m_sdoServer(m_network, m_dictionary)
    , m_nmt(m_network, m_dictionary)
{
    m_network.setTime(Util::Clock::now());
    m_network.setSendFunction([this](const Co::Frame &frame) { return send(frame) == 1; });
    // A null result is stored too, so that index stays number - 1: PDO 3 is at index 2 even when
    // PDO 2 is undefined.
    for (int number = 1; number <= rpdoCount; ++number)
        m_rpdos.push_back(Co::Rpdo::create(m_network, m_dictionary, number));
    m_nmt.setStateIndication([this](Co::Nmt::State state) {
        for (const auto &rpdo : m_rpdos) {
            if (rpdo)
                rpdo->setEnabled(state == Co::Nmt::State::Operational);
        }
    });
    // Single shot, restarted at the end of each step: a slow step delays the next one instead of
    // letting time-outs pile up.
    m_stepTimer.setSingleShot(true);
    m_stepTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_stepTimer, &QTimer::timeout, this, &CanOpen::step);
    m_stepTimer.start(stepMs);
}

CanOpen::~CanOpen()
{
    // The services go before the NMT service, in the order of their numbers.
    for (auto &rpdo : m_rpdos)
        rpdo.reset();
}

Co::Rpdo *CanOpen::rpdo(int index)
{
    if (index < 0 || index >= static_cast<int>(m_rpdos.size()))
        return nullptr;
    return m_rpdos[static_cast<std::size_t>(index)].get();
}

int CanOpen::send(const Co::Frame &frame)
{
    // A Frame never holds more than 8 bytes; the device logs why a frame was not written.
    return m_canDevice->sendFrame(frame.toCanBusFrame()) ? 1 : 0;
}

void CanOpen::framesReceived(const QCanBusFrame &frame)
{
    Co::Frame received;
    if (!Co::Frame::fromCanBusFrame(frame, received)) {
        qCWarning(logCategoryNetCanbus) << "The number of received bytes:" << frame.payload().size()
                                        << "is bigger as the maximum:" << Co::Frame::maxSize;
        // A frame that does not convert is dropped whole; the network never sees a shortened one.
        return;
    }
    m_network.receive(received);
}

void CanOpen::step()
{
    m_network.setTime(Util::Clock::now());
    m_stepTimer.start(stepMs);
}

} // namespace Net::Canbus::Canopen
