/*
 * Decodes the controller's reset status word after each read of the system control region and then
 * emits regionRefreshed. The reset event record listens to that signal and gets two callbacks, one
 * to fetch the event code and one to acknowledge it. Acknowledging clears the decoded fields and
 * sends a zero status word back through the same region.
 */
#include "env/dev/IocSysCtrl.h"

#include "data/system/SystemResetEvent.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "env/dev/IocRegions.h"
#include "util/Logging.h"

namespace Env::Dev {

namespace {

// Position of the status word within the system control region (holding register 5).
constexpr int statusIndex = 2;
constexpr int regionSize = 5;
// The preset 0xAA55 has this bit clear, so a region not yet read does not pass for a valid status.
constexpr quint16 validBit = 0x80;

} // namespace

IocSysCtrl::IocSysCtrl(const std::shared_ptr<Data::Tree::Node> &node, IocRegions *regions,
    Data::Evt::EventManager *eventManager)
    : m_regions(regions)
{
    const auto recordNode = node ? node->getNode(Data::Tree::Paths::systemSystemResetEvent()) : nullptr;
    m_resetEventRecord = std::make_unique<Data::System::SystemResetEvent>(
        recordNode, eventManager, [this] { return resetEvent(); }, [this] { acknowledgeResetStatus(); });
    m_resetEventRecord->listenTo(this, &IocSysCtrl::regionRefreshed);
    connect(m_regions->systemControl(), &IocRegion::InputUpdated, this, &IocSysCtrl::updateSysCtrl);
}

IocSysCtrl::~IocSysCtrl() = default;

void IocSysCtrl::updateSysCtrl()
{
    const IocRegion *region = m_regions->systemControl();
    if (region->dataUnit().valueCount() < regionSize) {
        emit regionRefreshed();
        return;
    }
    const quint16 word = region->value(statusIndex);
    if ((word & validBit) == 0) {
        // A code left from an earlier valid read must not survive, so both fields go back to -1,
        // meaning none.
        m_statusValid = false;
        m_resetEventCode = -1;
        m_bootMode = -1;
        qCDebug(logCategoryEnvDevIoController) << "Reset status invalid!";
    } else {
        m_statusValid = true;
        // Bits 0 to 3 are the event and bits 4 to 6 the boot mode: 0x93 gives event 3 and boot
        // mode 1.
        m_resetEventCode = word & 0x0F;
        m_bootMode = (word >> 4) & 0x07;
        qCDebug(logCategoryEnvDevIoController).nospace()
            << "Reset status is valid - ResetEvent: " << m_resetEventCode << " / BootMode: " << m_bootMode;
    }
    // Must stay last: a directly connected listener may acknowledge during the emit, which resets
    // the fields just decoded.
    emit regionRefreshed();
}

void IocSysCtrl::acknowledgeResetStatus()
{
    m_statusValid = false;
    m_resetEventCode = -1;
    m_bootMode = -1;
    // With the valid flag cleared above, the word written is 0.
    writeResetStatus();
}

void IocSysCtrl::writeResetStatus()
{
    IocRegion *region = m_regions->systemControl();
    if (region->dataUnit().valueCount() < regionSize)
        return;
    quint16 word = 0;
    if (m_statusValid) {
        word = validBit;
        if (m_resetEventCode != -1)
            word |= quint16(m_resetEventCode & 0x0F);
        if (m_bootMode != -1)
            word |= quint16((m_bootMode & 0x07) << 4);
    }
    // The result is ignored, so the region is written even if the word was already the same. The
    // other four registers go out as they are stored.
    region->setValue(statusIndex, word);
    // The whole region (holding registers 3 to 7) goes out with the next update pass.
    region->setUpdatePending(true);
}

} // namespace Env::Dev
