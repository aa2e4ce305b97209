#include "support/PanelKeys.h"

#include "support/FakeIoController.h"
#include "support/ProgramLog.h"

#include <QTest>

namespace TestSupport {

namespace {

// Input registers of the event/keyboard region: the key bits and the encoder's counter.
constexpr int keysRegister = 2;
constexpr int encoderRegister = 4;
constexpr quint8 readInputRegisters = 0x04;
// The region is read every 50 ms; a loaded machine may be much slower.
constexpr int readTimeoutMs = 10000;

} // namespace

PanelKeys::PanelKeys(FakeIoController &controller)
    : m_controller(controller)
{
}

bool PanelKeys::press(quint16 keys, int times)
{
    for (int i = 0; i < times; ++i) {
        if (!setAndWait(keysRegister, keys) || !setAndWait(keysRegister, 0))
            return false;
    }
    return nextRead();
}

bool PanelKeys::hold(quint16 keys, const std::function<bool()> &taken)
{
    // The program tells in its log, which lags, that it has taken the hold.
    const bool held = setAndWait(keysRegister, keys) && QTest::qWaitFor(taken, ProgramLog::defaultWaitMs);
    return setAndWait(keysRegister, 0) && nextRead() && held;
}

bool PanelKeys::turnEncoder(int steps)
{
    return setAndWait(encoderRegister, quint16(m_controller.inputRegister(encoderRegister) + steps)) && nextRead();
}

// The fake answers each read as it arrives, so a read after the change is answered with the new
// value; the program sends its next read only once it has taken that answer. One read per change
// is therefore enough for the next change, and one more read tells that the last has been taken.
bool PanelKeys::setAndWait(int address, quint16 value)
{
    m_controller.setInputRegister(address, value);
    return nextRead();
}

bool PanelKeys::nextRead()
{
    const auto reads = [this] { return m_controller.frames(readInputRegisters, 0).size(); };
    const int before = reads();
    return QTest::qWaitFor([&] { return reads() > before; }, readTimeoutMs);
}

} // namespace TestSupport
