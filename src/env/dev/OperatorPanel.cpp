#include "env/dev/OperatorPanel.h"

#include "util/Logging.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QQmlApplicationEngine>

#include <array>
#include <bitset>
#include <cstdlib>

namespace Env::Dev {

namespace {

// Bit n of the key word is the key at position n; bits 7 to 15 send no events.
constexpr std::array<Qt::Key, 7> keyTable { {
    Qt::Key_Up,
    Qt::Key_Down,
    Qt::Key_Escape,
    Qt::Key_Home,
    Qt::Key_Left,
    Qt::Key_Right,
    Qt::Key_Return,
} };

constexpr int okBit = 6;
constexpr quint16 okMask = 1U << okBit;
constexpr quint16 escapeMask = 0x04;
constexpr quint16 homeMask = 0x08;

const char *keyName(Qt::Key key)
{
    const char *name = QMetaEnum::fromType<Qt::Key>().valueToKey(key);
    return name ? name : "unknown key";
}

} // namespace

OperatorPanel::OperatorPanel(QQmlApplicationEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
    qRegisterMetaType<Env::Dev::IocOpPanel::panel_input>("Env::Dev::IocOpPanel::panel_input");
    m_contextMenuTimer.setSingleShot(true);
    connect(&m_contextMenuTimer, &QTimer::timeout, this, &OperatorPanel::onContextMenuDelay);
}

OperatorPanel::~OperatorPanel() = default;

void OperatorPanel::on_panel_input_changed(Env::Dev::IocOpPanel::panel_input input)
{
    onKeysChanged(input.keys);
    m_lastSecond = input.second;
    onEncoderChanged(input.encoder);
}

void OperatorPanel::onKeysChanged(quint16 keys)
{
    if (keys == m_lastKeys)
        return;
    // Ascending bit order: of two keys changing in one read, the lower bit is handled first.
    for (int bit = 0; bit < int(keyTable.size()); ++bit) {
        const quint16 mask = quint16(1U << bit);
        const bool wasDown = m_lastKeys & mask;
        const bool isDown = keys & mask;
        if (wasDown == isDown)
            continue;
        const Qt::Key key = keyTable[std::size_t(bit)];
        if (isDown) {
            emit keyPressed(key);
            if (bit == okBit) {
                // Return or Menu is decided at release or after the delay.
                m_contextMenuTimer.start(contextMenuDelayMs);
                qCDebug(logCategoryEnvDevOperatorPanel) << "Context menu delay started";
            } else {
                sendKeyPress(key, Qt::NoModifier);
            }
        } else if (bit == okBit) {
            if (m_contextMenuTimer.isActive()) {
                m_contextMenuTimer.stop();
                qCDebug(logCategoryEnvDevOperatorPanel) << "Context menu delay stopped";
                sendKeyClick(Qt::Key_Return, Qt::NoModifier);
            }
            // Otherwise the Menu click has gone out already.
        } else {
            sendKeyRelease(key, Qt::NoModifier);
        }
    }
    m_lastKeys = keys;
    emit anyKeyHoldDownChanged();
}

void OperatorPanel::onContextMenuDelay()
{
    qCDebug(logCategoryEnvDevOperatorPanel) << "OperatorPanel::onMenuTimerTimeout";
    // Called before the timeout (tests do), it ends the delay too: the release then sends no Return.
    m_contextMenuTimer.stop();
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // A modifier only for OK together with exactly one other key.
    if ((m_lastKeys & okMask) && std::bitset<16>(m_lastKeys).count() == 2) {
        if (m_lastKeys & homeMask)
            modifiers = Qt::AltModifier;
        else if (m_lastKeys & escapeMask)
            modifiers = Qt::ControlModifier;
    }
    sendKeyClick(Qt::Key_Menu, modifiers);
}

void OperatorPanel::onEncoderChanged(quint16 counter)
{
    if (counter == m_lastEncoder)
        return;
    // The counter wraps: a turn to the left from 0 reads 65535, one step and not 65535.
    const int difference = qint16(quint16(counter - m_lastEncoder));
    const int steps = std::abs(difference);
    const bool left = difference < 0;
    // Always taken over: later steps count from the new position.
    m_lastEncoder = counter;
    if (steps > maxEncoderSteps) {
        qCWarning(logCategoryEnvDevOperatorPanel) << "Rotary encoder ignored" << steps << "steps";
        return;
    }
    if (!m_keyLogSilent)
        qCDebug(logCategoryEnvDevOperatorPanel)
            << "Rotary encoder turned" << steps << "steps to the" << (left ? "left" : "right");
    for (int i = 0; i < steps; ++i)
        sendKeyClick(left ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier, EncoderScanCode);
}

void OperatorPanel::onPanelInputInvalidated()
{
    if (m_lastKeys == 0)
        return;
    for (int bit = 0; bit < int(keyTable.size()); ++bit) {
        if (!(m_lastKeys & (1U << bit)))
            continue;
        if (bit == okBit) {
            if (m_contextMenuTimer.isActive()) {
                m_contextMenuTimer.stop();
                qCDebug(logCategoryEnvDevOperatorPanel) << "Context menu delay stopped";
            }
        } else {
            sendKeyRelease(keyTable[std::size_t(bit)], Qt::NoModifier);
        }
    }
    qCInfo(logCategoryEnvDevOperatorPanel) << "Panel keys released: the I/O controller link is lost";
    m_lastKeys = 0;
    emit anyKeyHoldDownChanged();
}

void OperatorPanel::sendKeyPress(Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 scanCode)
{
    if (sendKeyEvent(QEvent::KeyPress, key, modifiers, scanCode) && !m_keyLogSilent)
        qCDebug(logCategoryEnvDevOperatorPanel) << "Key" << keyName(key) << "pressed";
}

void OperatorPanel::sendKeyRelease(Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 scanCode)
{
    if (sendKeyEvent(QEvent::KeyRelease, key, modifiers, scanCode) && !m_keyLogSilent)
        qCDebug(logCategoryEnvDevOperatorPanel) << "Key" << keyName(key) << "released";
}

void OperatorPanel::sendKeyClick(Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 scanCode)
{
    sendKeyPress(key, modifiers, scanCode);
    sendKeyRelease(key, modifiers, scanCode);
    if (!m_keyLogSilent)
        qCDebug(logCategoryEnvDevOperatorPanel) << "Key" << keyName(key) << "clicked, modifier =" << modifiers;
}

bool OperatorPanel::sendKeyEvent(int type, Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 scanCode)
{
    QObject *root = nullptr;
    if (m_engine) {
        const QList<QObject *> roots = m_engine->rootObjects();
        if (!roots.isEmpty())
            root = roots.first();
    }
    if (!root) {
        qCWarning(logCategoryEnvDevOperatorPanel)
            << "Key" << keyName(key) << "dropped: the user interface has no root object";
        return false;
    }
    // Sent, not posted: the user interface has handled the key when this returns.
    QKeyEvent event(QEvent::Type(type), key, modifiers, scanCode, 0, 0, QString(), false, 1);
    QGuiApplication::sendEvent(root, &event);
    return true;
}

} // namespace Env::Dev
