#pragma once

#include "support/FakeIoController.h"
#include "support/SimulatedEcFan.h"
#include "support/UnitFolder.h"

#include <array>
#include <memory>

class QQmlApplicationEngine;
class TavoServer;

namespace TestSupport {

class LibmodbusClient;

// The server object in-process on a temporary EC unit folder (motor management available, the
// on-board gateway drives the fans): the fake I/O controller on the folder's serial line, a
// simulated standard EC fan behind each of its gateway channels, and a libmodbus master on the
// commissioning port that configures the unit as a building-management system would.
class MotorManagementRig
{
public:
    static constexpr int channelCount = 8;

    MotorManagementRig();
    ~MotorManagementRig();
    MotorManagementRig(const MotorManagementRig &) = delete;
    MotorManagementRig &operator=(const MotorManagementRig &) = delete;

    // Lays out the folder, makes it the current one, starts the fake and the server and connects
    // the master. False on the first step that fails.
    bool start();
    // Temperature sensor 0 on analog input 0 at 0 to 100 degC and every coil's outlet on it, each
    // coil a dry cooler at 30 degC with gain 5 and the integral time given, start and base value 0;
    // coils 0 to rowOneFrom - 1 on fan row 0, the others on row 1; motor management on and the unit
    // commissioned (in-process the flag commissioning leaves is set directly). LCMM and the noise
    // balancer stay off as delivered. False on the first write that fails.
    bool configure(int coils, int fanRows, int fans, int rowOneFrom, double integralTimeSeconds);
    // Analog input 0 as the controller reports it: a float, high word first.
    void setVolts(float volts);

    TavoServer &server() { return *m_server; }
    LibmodbusClient &client() { return *m_client; }
    SimulatedEcFan &fan(int channel) { return m_fans.at(std::size_t(channel)); }

private:
    bool write(int address, quint16 value);
    bool writeCoil(int address, bool value);

    UnitFolder m_unit;
    std::unique_ptr<FakeIoController> m_controller;
    std::array<SimulatedEcFan, channelCount> m_fans;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<TavoServer> m_server;
    std::unique_ptr<LibmodbusClient> m_client;
};

} // namespace TestSupport
