#pragma once

#include "env/dev/IocOpPanel.h"

#include <QObject>
#include <QTimer>
#include <Qt>

class QQmlApplicationEngine;

namespace Env::Dev {

// Makes the panel's seven keys and its rotary encoder behave like a keyboard for the QML user
// interface: every key sends press and release events to the engine's first root object, the OK
// key a Return click when released quickly and a Menu click when held for a second (with Alt
// together with Home, with Control together with Escape), and each encoder step a Left or Right
// click, marked as the encoder's.
class OperatorPanel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool anyKeyHoldDown READ anyKeyHoldDown NOTIFY anyKeyHoldDownChanged)
    // Set by the user interface while a digit box has the keys: the key log would spell the
    // digits typed (a PIN), so it stays silent.
    Q_PROPERTY(bool keyLogSilent MEMBER m_keyLogSilent NOTIFY keyLogSilentChanged)

public:
    // The native scan code of the encoder's clicks, so that the user interface tells them from the
    // Left and Right keys (whose events carry none) by the event itself; no keyboard sends it.
    enum ClickMarker { EncoderScanCode = 0x454E43 };
    Q_ENUM(ClickMarker)

    static constexpr int contextMenuDelayMs = 1000;
    // Larger encoder jumps either way, across the counter's wrap too, are taken for a restart and dropped.
    static constexpr int maxEncoderSteps = 9;

    explicit OperatorPanel(QQmlApplicationEngine *engine, QObject *parent = nullptr);
    ~OperatorPanel() override;

    bool anyKeyHoldDown() const { return m_lastKeys != 0; }
    bool keyLogSilent() const { return m_keyLogSilent; }

signals:
    // A key went down; before any event for it is sent.
    void keyPressed(Qt::Key key);
    void anyKeyHoldDownChanged();
    void keyLogSilentChanged();

public slots:
    void on_panel_input_changed(Env::Dev::IocOpPanel::panel_input input);
    void onContextMenuDelay();
    // The panel words are no longer known: every held key is released (a held OK key sends
    // nothing); the encoder counter stays.
    void onPanelInputInvalidated();

private:
    void onKeysChanged(quint16 keys);
    void onEncoderChanged(quint16 counter);

    // A key's events carry the scan code 0, the encoder's clicks EncoderScanCode.
    void sendKeyPress(Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 scanCode = 0);
    void sendKeyRelease(Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 scanCode = 0);
    void sendKeyClick(Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 scanCode = 0);
    bool sendKeyEvent(int type, Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 scanCode);

    quint16 m_lastKeys = 0;
    quint16 m_lastSecond = 0;
    quint16 m_lastEncoder = 0;
    bool m_keyLogSilent = false;
    QQmlApplicationEngine *m_engine;
    QTimer m_contextMenuTimer;
};

} // namespace Env::Dev
