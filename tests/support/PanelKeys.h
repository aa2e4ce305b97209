#pragma once

#include <QtGlobal>

#include <functional>

namespace TestSupport {

class FakeIoController;

// The operator panel as the fake I/O controller reports it to a program that polls it: a key is
// held for one read of the keyboard region and released for the next, so the program sees the
// press and the release whatever its polling phase; each call returns once the program has taken
// the last change. The encoder turns by its counter word.
class PanelKeys
{
public:
    // The panel's key bits.
    enum Key : quint16 { Up = 0x01, Down = 0x02, Escape = 0x04, Home = 0x08, Left = 0x10, Right = 0x20, Ok = 0x40 };

    // The controller must outlive this object.
    explicit PanelKeys(FakeIoController &controller);

    // False when the program stopped reading the panel.
    bool press(quint16 keys, int times = 1);
    // The keys held until the program has taken the hold (OK held past the context-menu delay is
    // the Menu key), then released; false when it did not take it or stopped reading the panel.
    bool hold(quint16 keys, const std::function<bool()> &taken);
    bool turnEncoder(int steps);

private:
    bool setAndWait(int address, quint16 value);
    bool nextRead();

    FakeIoController &m_controller;
};

} // namespace TestSupport
