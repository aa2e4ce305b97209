#pragma once

#include <QMetaType>
#include <QObject>
#include <QtGlobal>

#include <array>

namespace Env::Dev {

class IocRegions;

// The operator panel's side of the I/O controller: takes the three panel words (key bits, a
// second word, the rotary encoder's counter) out of the event/keyboard region after each read and
// announces them when one changed, and writes a pattern per panel LED into the LED region.
class IocOpPanel : public QObject
{
    Q_OBJECT

public:
    // The panel words of one read of the event/keyboard region (input registers 2, 3 and 4).
    struct panel_input
    {
        // One bit per key held down.
        quint16 keys = 0;
        // Carried and compared, not interpreted.
        quint16 second = 0;
        // The rotary encoder's position counter.
        quint16 encoder = 0;

        bool operator==(const panel_input &other) const
        {
            return keys == other.keys && second == other.second && encoder == other.encoder;
        }
        bool operator!=(const panel_input &other) const { return !(*this == other); }
    };

    static constexpr int ledCount = 3;
    static constexpr int patternCount = 10;
    // Positions of the panel words within the event/keyboard region.
    static constexpr int keysIndex = 2;
    static constexpr int secondIndex = 3;
    static constexpr int encoderIndex = 4;

    explicit IocOpPanel(IocRegions *regions);
    ~IocOpPanel() override;

    panel_input panelInput() const { return m_input; }
    int ledPattern(int led) const;

    // Selects the pattern of LED 0, 1 or 2 and writes the LED registers; anything else is
    // refused with a warning and writes nothing.
    void setLedPattern(int led, int pattern);
    // Stores the registers whose words differ from the selected patterns and, when any did,
    // marks the LED region for the next update pass.
    void updateLeds();

    // The two words of a pattern (first, second); zeros for an index outside the table.
    static std::array<quint16, 2> patternWords(int pattern);

signals:
    void keyboard_inc_encoder_modified(Env::Dev::IocOpPanel::panel_input input);
    // The link to the controller is lost: the key bits no longer tell which keys are held.
    // They count as released from here on; the encoder counter is kept, so that counting goes
    // on from it when the link returns.
    void panelInputInvalidated();

public slots:
    void on_input_updated();

private slots:
    void onInputInvalidated();

private:
    IocRegions *m_regions;
    panel_input m_input;
    std::array<int, ledCount> m_ledPatterns { { 4, 0, 0 } };
};

} // namespace Env::Dev

Q_DECLARE_METATYPE(Env::Dev::IocOpPanel::panel_input)
