/*
 * Connects the operator panel to two register regions. Each read of the event/keyboard region is
 * copied into one input record and announced only if a word differs from the record before it. In
 * the other direction a pattern index per LED is kept, and its two words are stored in the LED
 * region, which is marked for writing when a register changed.
 */
#include "env/dev/IocOpPanel.h"

#include "env/dev/IocRegions.h"
#include "util/Logging.h"

namespace Env::Dev {

namespace {

// First and second word of each LED pattern; how the controller shows a pair is up to its
// firmware.
constexpr std::array<std::array<quint16, 2>, IocOpPanel::patternCount> patternTable { {
    { { 0x0000, 0x0000 } },
    { { 0x0000, 0xFFFF } },
    { { 0xFFFF, 0xFFFF } },
    { { 0xFFFF, 0x0000 } },
    { { 0x0000, 0x00FF } },
    { { 0x00FF, 0x00FF } },
    { { 0x00FF, 0x0000 } },
    { { 0x0000, 0x0101 } },
    { { 0x0101, 0x0101 } },
    { { 0x0101, 0x0000 } },
} };

} // namespace

IocOpPanel::IocOpPanel(IocRegions *regions)
    : m_regions(regions)
{
    // A queued connection can carry the signal's argument only if its type is registered under the
    // name the signal spells out.
    qRegisterMetaType<Env::Dev::IocOpPanel::panel_input>("Env::Dev::IocOpPanel::panel_input");
    connect(m_regions->eventDiKeyboard(), &IocRegion::InputUpdated, this, &IocOpPanel::on_input_updated);
    connect(m_regions->eventDiKeyboard(), &IocRegion::InputInvalidated, this, &IocOpPanel::onInputInvalidated);
    // Needed for the start patterns 4, 0, 0: the LED registers begin at zero and pattern 4 is
    // 0x0000, 0x00FF, so register 1 differs and the region is marked at once.
    updateLeds();
}

IocOpPanel::~IocOpPanel() = default;

int IocOpPanel::ledPattern(int led) const
{
    if (led < 0 || led >= ledCount)
        return -1;
    return m_ledPatterns[std::size_t(led)];
}

std::array<quint16, 2> IocOpPanel::patternWords(int pattern)
{
    // The result equals pattern 0, so a caller cannot recognise a bad index from it.
    if (pattern < 0 || pattern >= patternCount)
        return { { 0, 0 } };
    return patternTable[std::size_t(pattern)];
}

void IocOpPanel::on_input_updated()
{
    const IocRegion *region = m_regions->eventDiKeyboard();
    const panel_input previous = m_input;
    m_input.keys = region->value(keysIndex);
    m_input.second = region->value(secondIndex);
    m_input.encoder = region->value(encoderIndex);
    // The record starts with zeros, so a first read of three zero words announces nothing.
    if (m_input != previous)
        emit keyboard_inc_encoder_modified(m_input);
}

void IocOpPanel::onInputInvalidated()
{
    // Keys still held when the link returns are seen going down again with the next read.
    m_input.keys = 0;
    emit panelInputInvalidated();
}

void IocOpPanel::setLedPattern(int led, int pattern)
{
    if (led < 0 || led >= ledCount) {
        qCWarning(logCategoryEnvDevIoController) << "LED" << led << "does not exist; ignored";
        return;
    }
    if (pattern < 0 || pattern >= patternCount) {
        qCWarning(logCategoryEnvDevIoController) << "LED pattern" << pattern << "does not exist; LED" << led << "kept";
        return;
    }
    m_ledPatterns[std::size_t(led)] = pattern;
    updateLeds();
}

void IocOpPanel::updateLeds()
{
    IocRegion *region = m_regions->led();
    bool changed = false;
    for (int led = 0; led < ledCount; ++led) {
        const auto words = patternTable[std::size_t(m_ledPatterns[std::size_t(led)])];
        // LED n owns registers 2n and 2n+1, so LED 2 uses 4 and 5. The |= always calls setValue; a
        // short-circuiting || would skip the remaining stores after the first change.
        changed |= region->setValue(2 * led, words[0]);
        changed |= region->setValue(2 * led + 1, words[1]);
    }
    // Besides, the region is rewritten at its own period.
    if (changed)
        region->setUpdatePending(true);
}

} // namespace Env::Dev
