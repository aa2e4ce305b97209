#include "support/PanelKeys.h"

#include "support/FakeIoController.h"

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
    return true;
}

bool PanelKeys::turnEncoder(int steps)
{
    return setAndWait(encoderRegister, quint16(m_controller.inputRegister(encoderRegister) + steps));
}

// Two reads after the change: the first may have been answered before it.
bool PanelKeys::setAndWait(int address, quint16 value)
{
    m_controller.setInputRegister(address, value);
    const auto reads = [this] { return m_controller.frames(readInputRegisters, 0).size(); };
    const int before = reads();
    return QTest::qWaitFor([&] { return reads() >= before + 2; }, readTimeoutMs);
}

} // namespace TestSupport
