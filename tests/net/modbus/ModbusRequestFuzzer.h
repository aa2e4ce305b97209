#pragma once

#include <QByteArray>

#include <random>

namespace TestSupport {

// Modbus request PDUs for fuzzing a slave: requests of the served function codes with addresses,
// counts and byte counts near and beyond their limits (now and then cut short or overlong), and
// PDUs of random bytes. Draws from the random engine it is given, which the caller may share.
class ModbusRequestFuzzer
{
public:
    // tableSize: the registers of each table of the slave under test.
    ModbusRequestFuzzer(std::mt19937 *random, int tableSize);

    QByteArray servedRequest();
    QByteArray randomPdu();
    int pick(int low, int high);

private:
    quint16 someAddress(int count);
    int someCount(int max);

    std::mt19937 &m_random;
    const int m_tableSize;
};

} // namespace TestSupport
