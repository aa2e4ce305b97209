#pragma once

#include <memory>

namespace TestSupport {

class LibmodbusClient;

// The building-management system of an acceptance run against the real program on an EC unit: a
// libmodbus master on the program's Modbus TCP port (16-bit SI map) that configures one coil on a
// fan row and commissions the unit.
class EcUnitMaster
{
public:
    // How long a step of the program may take on a loaded machine; the waits end as soon as it is
    // done.
    static constexpr int stepMs = 30000;

    EcUnitMaster();
    ~EcUnitMaster();

    // A new connection, once it reads motor management available (discrete input 0); false when
    // none does within a step.
    bool reconnect();
    void disconnect();
    LibmodbusClient &client() { return *m_client; }

    bool write(int address, quint16 value);
    bool writeCoil(int address, bool value);
    // Whether a discrete input or an input register reads 1.
    bool readsOne(int address, bool discrete);

    // One coil with its outlet temperature on sensor 0 (analog input 0, 0 to 100 degC), a dry
    // cooler on one fan row of `fans` fans, motor management on, Modbus TCP kept on its port.
    bool configure(int fans);
    // Completing commissioning starts the program's pass again, which drops the connection.
    bool commission();
    // Modbus TCP kept on its port and that many fans, then commissioning completed.
    bool commissionWithFans(int fans);

private:
    bool connect();

    std::unique_ptr<LibmodbusClient> m_client;
};

} // namespace TestSupport
