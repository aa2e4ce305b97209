<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Data::Evt::BasicEvent</name>
    <message>
        <source>Start-up completed.</source>
        <comment>BasicEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration loaded.</source>
        <comment>BasicEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory settings loaded.</source>
        <comment>BasicEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAW not available.</source>
        <comment>BasicEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan power unit error.</source>
        <comment>BasicEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan thermal contact error.</source>
        <comment>BasicEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wetting pre-warning reset.</source>
        <comment>BasicEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uptime pre-warning reset.</source>
        <comment>BasicEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service-Monitor reset.</source>
        <comment>BasicEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watervolumeflow deviation high.</source>
        <comment>BasicEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus RTU watchdog timer expired.</source>
        <comment>BasicEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus TCP watchdog timer expired.</source>
        <comment>BasicEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System restart.</source>
        <comment>BasicEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power-on.</source>
        <comment>BasicEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password changed.</source>
        <comment>BasicEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password reset.</source>
        <comment>BasicEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security level changed.</source>
        <comment>BasicEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basin conductivity high.</source>
        <comment>BasicEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown event</source>
        <comment>BasicEvent</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Data::Evt::CirculationPumpEvent</name>
    <message>
        <source>Coil %1, Pump %2 alarm.</source>
        <comment>CirculationPumpWarning</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coil %1, pump %2 minimal runtime not reached.</source>
        <comment>CirculationPumpWarning</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coil %1, switch to pump %2 is overdue.</source>
        <comment>CirculationPumpWarning</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coil %1, Pump %2 unknown alarm!</source>
        <comment>CirculationPumpWarning</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Data::Evt::CirculationTwinPumpEvent</name>
    <message>
        <source>Twinpump coil %1 communication error.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twinpump coil %1 device incompatible.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twinpump coil %1 pump heads not paired.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twinpump coil %1 CIM fault.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twinpump coil %1 pump heads not in time-alternating operation.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twinpump coil %1 too many pump heads active.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twinpump coil %1 too few pump heads active.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twinpump coil %1 unknown warning!</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Data::Evt::EcFanEvent</name>
    <message>
        <source>Fan %1 power failure.</source>
        <comment>EcFanAlert</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 output stage overheated.</source>
        <comment>EcFanAlert</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 internal communication error.</source>
        <comment>EcFanAlert</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 motor overheated.</source>
        <comment>EcFanAlert</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 hall sensor failure.</source>
        <comment>EcFanAlert</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 blocked.</source>
        <comment>EcFanAlert</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 electronics overheated.</source>
        <comment>EcFanAlert</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 DC over-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 DC under-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 supply under-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 supply over-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 being slowed down.</source>
        <comment>EcFanAlert</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 current limitation active.</source>
        <comment>EcFanWarning</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 DC voltage unstable.</source>
        <comment>EcFanWarning</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 power limitation active.</source>
        <comment>EcFanWarning</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 output stage temperature high.</source>
        <comment>EcFanWarning</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 motor temperature high.</source>
        <comment>EcFanWarning</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 electronics temperature high.</source>
        <comment>EcFanWarning</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 DC voltage low.</source>
        <comment>EcFanWarning</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 being slowed down.</source>
        <comment>EcFanWarning</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 speed too low.</source>
        <comment>EcFanWarning</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 cable break on fan&apos;s analog input for its setpoint.</source>
        <comment>EcFanAlert</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 internal heating active.</source>
        <comment>EcFanWarning</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 DC voltage high.</source>
        <comment>EcFanWarning</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 supply voltage high.</source>
        <comment>EcFanWarning</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 shedding active.</source>
        <comment>EcFanWarning</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 cable break.</source>
        <comment>EcFanError</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 wrong VT-number.</source>
        <comment>EcFanError</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 initialization error.</source>
        <comment>EcFanError</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 operation error.</source>
        <comment>EcFanError</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1 unknown warning!</source>
        <comment>EcFanWarning</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Data::Evt::EventLevel</name>
    <message>
        <source>Alert</source>
        <comment>EventLevel</comment>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>EventLevel</comment>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>EventLevel</comment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Debug</source>
        <comment>EventLevel</comment>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Invalid</source>
        <comment>EventLevel</comment>
        <translation>Incorrect</translation>
    </message>
</context>
<context>
    <name>Data::Evt::ExtDeviceMonitorEvent</name>
    <message>
        <source>External device %1 (%2): signal active.</source>
        <comment>ExtDeviceMonitorEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External device %1 (%2): unknown event!</source>
        <comment>ExtDeviceMonitorEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown device type #%1</source>
        <comment>ExtDeviceMonitorEvent</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Data::Evt::LocalAnalogInputEvent</name>
    <message>
        <source>Analog input %1 current high.</source>
        <comment>AnalogInputSignal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog input %1 current low.</source>
        <comment>AnalogInputSignal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog input %1 resistance high.</source>
        <comment>AnalogInputSignal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog input %1 resistance low.</source>
        <comment>AnalogInputSignal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog input %1 voltage high.</source>
        <comment>AnalogInputSignal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog input %1 voltage low.</source>
        <comment>AnalogInputSignal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog input %1 unknown warning!</source>
        <comment>AnalogInputSignal</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Data::Evt::MeasureMonitorEvent</name>
    <message>
        <source>Bypass valve coil %1 temperature high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass valve coil %1 temperature low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass valve coil %1 temperature unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free cooling valve coil %1 temperature high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free cooling valve coil %1 temperature low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free cooling valve coil %1 temperature unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 inlet temperature high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 inlet temperature low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 inlet temperature unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 outlet temperature high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 outlet temperature low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 outlet temperature unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor ambient temperature high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor ambient temperature low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor ambient temperature unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 brine pressure high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 brine pressure low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 brine pressure unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant temperature high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant temperature low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant temperature unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant pressure high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant pressure low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant pressure unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor ambient humidity high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor ambient humidity low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor ambient humidity unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor ambient wet-bulb temperature high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor ambient wet-bulb temperature low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor ambient wet-bulb temperature unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between refrigerant and ambient temperature high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between refrigerant and ambient temperature low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between refrigerant and ambient temperature unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and outlet temperature high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and outlet temperature low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and outlet temperature unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between outlet and ambient temperature high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between outlet and ambient temperature low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between outlet and ambient temperature unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 temperature advanced HRC control high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 temperature advanced HRC control low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 temperature advanced HRC control unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and temperature advanced HRC control high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and temperature advanced HRC control low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and temperature advanced HRC control unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature setpoint signal unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement monitoring coil %1 unknown warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement monitoring unknown warning!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Data::Evt::PadWaterFlowSectionEvent</name>
    <message>
        <source>Water section %1 watervolumeflow deviation high.</source>
        <comment>PadWaterFlowSectionEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water section %1 unknown warning!</source>
        <comment>PadWaterFlowSectionEvent</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Data::Evt::TxioEvent</name>
    <message>
        <source>TXIO 08 #%1 not available.</source>
        <comment>TxioWarning</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TXIO 08 #%1 unknown warning!</source>
        <comment>TxioWarning</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Data::Evt::UioEvent</name>
    <message>
        <source>External analog input %1 current high.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External analog input %1 current low.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External analog input %1 resistance high.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External analog input %1 resistance low.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External analog input%1 voltage high.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External analog input %1 voltage low.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External analog input %1 unknown warning!</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Data::Evt::VfdEvent</name>
    <message>
        <source>VFD %1 cable break.</source>
        <comment>VfdEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VFD %1 not enabled.</source>
        <comment>VfdEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VFD %1 overheated.</source>
        <comment>VfdEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VFD %1 phase loss.</source>
        <comment>VfdEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VFD %1 thermal contact error.</source>
        <comment>VfdEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VFD %1 invalid configuration.</source>
        <comment>VfdEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VFD %1 motor overheated.</source>
        <comment>VfdEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VFD %1 unknown warning!</source>
        <comment>VfdEvent</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Data::Evt::VfdRelayedEvent</name>
    <message>
        <source>VFD %1 relayed error %2.</source>
        <comment>VfdRelayedEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VFD %1 relayed warning %2.</source>
        <comment>VfdRelayedEvent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VFD %1 unknown relayed warning %2!</source>
        <comment>VfdRelayedEvent</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu::Models::NodeModel</name>
    <message>
        <source>No option selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Net::Modbus::ModbusGateway</name>
    <message>
        <source>CHNL%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus Exception Response.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Channel Response.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout error5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout error1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout error2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout error3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout error4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Net::Modbus::ModbusTcpServerImpl</name>
    <message>
        <source>Invalid connection settings for TCP communication specified.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QModbusClient</name>
    <message>
        <source>An invalid response has been received.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Modbus request.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextsBoolType</name>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undershot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overrun</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextsDataPoint</name>
    <message>
        <source>with offset</source>
        <comment>Control value (with offset)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calculated</source>
        <comment>Fan speed (calculated)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total</source>
        <comment>Total air volume</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no value</source>
        <comment>Indication for a missing value.</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextsEnumType</name>
    <message>
        <source>GenericDevice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThdFilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto external analog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto external bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave external analog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave external bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condenser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry cooler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar (pressure setpoint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Français</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Español</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Português</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日本語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud1200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud2400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud4800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud9600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud19200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud38400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud57600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud115200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DataBits8ParityNoneStopBits1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DataBits8ParityNoneStopBits2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DataBits8ParityOddStopBits1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DataBits8ParityEvenStopBits1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SI (°C, bar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP (°F, psig)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rsk210</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pt1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Independent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneColumnDifference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZeroColumnDifference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlongRow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlongColumn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeepLastValue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UseBypassValue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Association</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SingleFanId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoFanId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StandardTavo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CompatibleVrdEc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DataFormat16Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DataFormat32Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage_0_10V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage_2_10V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current_0_20mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current_4_20mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ResistanceThermometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CustomVoltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CustomCurrent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CustomResistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZpeUio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AiVoltage_0_10V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AiVoltage_2_10V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AiCurrent_0_20mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AiCurrent_4_20mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AiResistanceThermometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AiCustomVoltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AiCustomCurrent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AiCustomResistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DigitalInput</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DigitalOutput</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AoVoltage_0_10V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AoVoltage_2_10V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AoCurrent_0_20mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AoCurrent_4_20mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AoCustomVoltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AoCustomCurrent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcStepControl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcContinuousControl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcTempSetpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcRelTempSetpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcTempSetpointExternalAnalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogFanDrive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FrequencyDrive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PerLitre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PerCubicMetre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PerGallon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PerCubicFoot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PellXx1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vosk1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trimb1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PellEc2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PellAc1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trimb2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TrimbFDrive1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DrunLegacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeepLastBusValue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SwitchToAutoInternal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SystemBoot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PowerOnReset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IocFirmwareWatchdog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IocModbusWatchdog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DigitalSignal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModbusRtu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrundfosMagna3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiloStratosMaxoD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaximumWaterFlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ControlledWaterFlow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextsMenuLevel</name>
    <message>
        <source>Coil #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AO #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DI #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DO #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature sensor #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure sensor #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature setpoint signal #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure setpoint signal #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan controlled value signal #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature setpoint offset signal #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure setpoint offset signal #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity sensor #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conductivity sensor #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan group #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water section %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomeAutoModeForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomeSlaveModeForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomeManualModeForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomeForFanGroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomeHydropadAutoModeDrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomeHydropadAutoModeFlowSpBase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomeHydropadAutoModeFlowPv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomeHydropadManualModeFlowPv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomeHydropadFanCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomeHydropadSplitWettingSectionAutoMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomeHydropadSplitWettingSectionManualMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomeHydropadServiceWetting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomeHydropadServiceUptime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setpoints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings Coil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReadingsForTxioUio1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature setpoint signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure setpoint signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan controlled value signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature setpoint offset signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure setpoint offset signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReadingsForFanGroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReadingsHydroPad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReadingsHydroPadSplitWettingSection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReadingsAutomaticPurge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conductivity sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TXIO 08</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4 settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusForFanGroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusHrcOperationForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusHrcSystemForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusBypassValveForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusHrcValveForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusHydroPad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusAutomaticPurge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fans bypass mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ServiceIoForTxioUio1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FactorySettings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FactorySettingsLoad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FactorySettingsSave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfirmDeliverySettings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ParamSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ParamSetLoad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ParamSetLoadInternal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ParamSetLoadExternal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ParamSetSave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ParamSetSaveInternal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ParamSetSaveExternal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ParamSetImport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ParamSetExport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ParamSetDeleteInternal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fieldbus settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus RTU settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ServiceFieldbusModbusRtuWatchdog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus TCP settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ServiceFieldbusModbusTcpWatchdog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cellular settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wifi settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coils configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Coil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fans configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat exchanger configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulation configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HeatReglModeControlSignal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RegulationReleaseSignalForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RegulationFanLockSignalForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coil regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan group regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setpoint regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master external regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SwitchSetpointControlSignalForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nightsetback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NightSetbackControlSignal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setpoint offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FunctionsLimitSpOffsetMaxForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FunctionsLimitSpOffsetMaxControlSignalForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ManualModeMotorManagement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ManualModeHydroPad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ManualModeValveForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ManualModeControlSignal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy balance function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super low capacity motor management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FunctionsSlcmmPid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FunctionsSlcmmControlSignal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boost function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCMM configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fans maintenance run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaintenanceRunControlSignalForFanGroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FunctionsInverseRunForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InverseRunControlSignal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subcooler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump0StartOperation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump1StartOperation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump0ResetPumpData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump1ResetPumpData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilResetPumpData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartupParamSetLoad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartupHeatExchanger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartupSystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartupHydroPad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiagnosisForFan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiagnosisForFlowControlForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiagnosisHydroPad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiagnosisMonitors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ServicePages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusPages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BypassValveForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BypassValveLimitValvePosMaxForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BypassValveLimitValvePosMaxControlSignalForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BypassValveEmcyForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcOperation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcOperationForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcOperationHrcValveConfigForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcSystemForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcRequestControlSignalForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcValveEmcyForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcPidForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmCirculationPumpForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmCirculationPumpForCoilForCirculationPump0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmCirculationPumpForCoilForCirculationPump1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmCirculationPumpControlSignalForCirculationPump0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmCirculationPumpControlSignalForCirculationPump1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusMonitors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusMonitorsAmbientTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusMonitorsAmbientHumidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusMonitorsWetBulbTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusMonitorsForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusMonitorsInletTempForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusMonitorsOutletTempForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusMonitorsBrinePressForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadInletTempOutletTempForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadOutletTempAmbientTempForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusMonitorsRefrigPressForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusMonitorsRefrigTempForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadRefrigTempAmbientTempForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusMonitorsHrcAdvancedControlTempForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadInletTempHrcAdvancedControlTempForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientHumidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsWetBulbTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsInletTempForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsOutletTempForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsBrinePressForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempOutletTempForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadOutletTempAmbientTempForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigPressForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigTempForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadRefrigTempAmbientTempForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientTempAlarmSignals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientHumidityAlarmSignals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsWetBulbTempAlarmSignals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsInletTempAlarmSignalsForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsOutletTempAlarmSignalsForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsBrinePressAlarmSignalsForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempOutletTempAlarmSignalsForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadOutletTempAmbientTempAlarmSignalsForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigPressAlarmSignalsForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigTempAlarmSignalsForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadRefrigTempAmbientTempAlarmSignalsForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsHrcAdvancedControlTempForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsHrcAdvancedControlTempAlarmSignalsForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempHrcAdvancedControlTempForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempHrcAdvancedControlTempAlarmSignalsForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ServiceDawSpray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ServiceHydroPad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadRegulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadRegulationPid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadRegulationWetting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadRegulationDraining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadDrainingExternalControlSignal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadRegulationFullLoad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadFullLoadControlsignal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadReleaseWettingControlSignal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadAirParameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadWaterMeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadSurge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadMonitors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadMonitorWaterFlowDeviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadMonitorServiceInterval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalWetting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalUptime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalReset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalWettingConfirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalUptimeConfirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadFanCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadSplitWetting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadSplitWettingSection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadSplitWettingSectionWaterMeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FunctionsAnalogFanDrive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FunctionsAnalogFanDriveForFanGroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FunctionsExtFanAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FunctionsExtFanDriveAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ServiceFreeCoolingForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingControl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingReleaseControlSignal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingPid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingMasterExtern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingMasterExternAnalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusFreeCoolingForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingCondiSpreadOutletTempAmbientTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingCondiTempSpDeviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PasswordProtection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PasswordProtectionUnlockProtection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PasswordProtectionChangePassword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PasswordProtectionResetPassword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ServiceAutomaticPurge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutomaticPurgeRegulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutomaticPurgeWaterMeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutomaticPurgeInletWaterMeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutomaticPurgeOutletWaterMeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutomaticPurgeMonitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutomaticPurgeReleaseControlSignal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutomaticPurgeExternalControlSignal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoiseBalancer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoiseBalancerForFan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoiseBalancerForFanGroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusExtDeviceMonitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtDeviceMonitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtDeviceMonitorControlSignal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtDeviceMonitorIndicationsSignals</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextsNodeClass</name>
    <message>
        <source>Root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ioc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Env</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HeatExchanger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actuators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Txio8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DawPad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DawPump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DawSpray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogInput</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DigitalInput</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogOutput</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DigitalOutput</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rs485Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TempSensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PressSensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TempSpSignal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PressSpSignal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanCvSignal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TempSpOffsetSignal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PressSpOffsetSignal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanRow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SwitchSetpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InletTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutletTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RefrigPress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RefrigTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThresholdDependFanCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaintenanceRun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartMaintenanceRun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lcmm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AmbientTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NightSetback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartNightSetback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ManualMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartManualMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SwitchHeatReglMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BreakFree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpOffset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InverseRun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartInverseRun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subcooler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModbusRtu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModbusTcp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wlan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WetBulbTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BrinePress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForFanRow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForCoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MotorManagement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slcmm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BoostMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnergyBalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanRows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanGroups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanGroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForFanGroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MasterFanCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForSetpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReglMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SwitchRelease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HumiditySensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AmbientHumidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForFan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AllReglAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AllReglWarningActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MotorReglOperationActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ip4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ip6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanAirVolume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThresholdDependOutletTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThresholdDependRefrigPress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThresholdDependRefrigTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThresholdDependAmbientTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThresholdActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubcoolerFanCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nameserver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StandardMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FlowControl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForBypassValve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForHrcValve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BypassValvePos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcValvePos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcOperation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcRequest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SwitchHrcRequest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcReleaseActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EmcyOperation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcSystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForCirculationPump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmCirculationPump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartAlarmCirculationPump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanLock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SwitchFanLock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcFanLockActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SwitchLimitSpOffsetMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LimitSpOffsetMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LimitBypassValvePosMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SwitchLimitBypassValvePosMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcRequestActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpreadInletTempOutletTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpreadOutletTempAmbientTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpreadRefrigTempAmbientTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TempGroupAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PressGroupAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HumidityGroupAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpreadGroupAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForAmbientTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForAmbientHumidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForWetBulbTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForInletTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForOutletTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForBrinePress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForRefrigPress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForRefrigTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForSpreadInletTempOutletTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForSpreadOutletTempAmbientTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForSpreadRefrigTempAmbientTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zpe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UioType1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UioType2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SwitchSlcmmRelease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcAdvancedControlTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpreadInletTempHrcAdvancedControlTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForHrcAdvancedControlTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForSpreadInletTempHrcAdvancedControlTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanDriveCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogFanDrive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartExtFanDriveAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartExtFanAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWaterFlowSp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadFullLoad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadFullLoadRelease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SwitchPadFullLoadRelease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWettingValve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWettingValveCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadDrainValveClose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWaterMeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWaterFlowDeviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorWetting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorUptime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadSurge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadExtDrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartPadExtDrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadRelease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SwitchPadRelease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroReglOperationActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingRelease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SwitchFreeCoolingRelease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingValve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingValveCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MasterFreeCoolingValveCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingValveCvSignal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForFreeCoolingValve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneFreeCoolingValveOperationActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingFanLockActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PasswordProtection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vfd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CirculationPumpMonitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartCirculationPumpOperation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutomaticPurge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PurgeValveOpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConductivityWarning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConductivityWarningActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PurgeExtDrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SwitchPurgeExtDrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BasinInletWaterMeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BasinOutletWaterMeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConductivitySensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PurgeRelease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SwitchPurgeRelease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BasinConductivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadSplitWetting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadSplitWettingSection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextsNodeInterface</name>
    <message>
        <source>Not selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextsParamClass</name>
    <message>
        <source>AnalogInputCurrentMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogInputCurrentMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogInputCurrent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogInputVoltageMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogInputVoltageMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogInputVoltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogInputResistanceMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogInputResistanceMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogInputResistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SignalInvert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DigitalSignalValue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DigitalInputImpulseCounter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DigitalInputImpulseFreq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogSignalSrc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogOutputVoltageMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogOutputVoltageMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogOutputVoltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DigitalSignalSrc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogInputSrc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ResistanceTempSensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SensorTempMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SensorTempMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SensorPressMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SensorPressMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SignalTempSpMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SignalTempSpMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SignalPressSpMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SignalPressSpMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SignalFanCvMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SignalFanCvMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SignalTempSpOffsetMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SignalTempSpOffsetMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SignalPressSpOffsetMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SignalPressSpOffsetMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorInletTempMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorInletTempMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorInletTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorOutletTempMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorOutletTempMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorOutletTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorAmbientTempMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorAmbientTempMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorAmbientTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorBrinePressMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorBrinePressMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorBrinePressHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanMotorType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanVersion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanDiameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanPhaseCount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanSpeedMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanSpeedMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CoilCount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DigitalInputSrc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HeatExchanger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refrigerant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetpointCount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TempSp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PressSp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TempSrc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TempValue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PressSrc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PressValue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PidGain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PidTi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PidTd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThresholdOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThresholdDependOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThresholdCondiFanCvMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThresholdCondiOutletTempMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigPressMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigTempMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThresholdCondiAmbientTempMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThresholdEmcyFanOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThresholdEmcyFanCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThresholdActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanRowCount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaintenanceRunOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaintenanceRunInterval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaintenanceRunDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LcmmOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LcmmHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LcmmFanCyclingOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LcmmFanStepFactor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LcmmFanColumnMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanCount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanLayout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanCvBase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanCvStart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanCvMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanCvMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NightSetbackOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NightSetbackFanCvMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NightSetbackStartTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NightSetbackStopTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ManualFanOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ManualFanCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ManualFanInvert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OperatingMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReglMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BypassFanMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BypassFanCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BreakFreeOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TempSpOffsetRefSrc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpOffsetOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TempSpOffsetMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TempSpOffsetDelta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InverseRunOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InverseRunInterval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InverseRunDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InverseRunFanCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InverseRunCondiFanCvMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InverseRunStartTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InverseRunStopTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InverseRunMonitorOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InverseRunMonitorTempSpDeviationMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InverseRunMonitorPressSpDeviationMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubcoolerOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModbusRtuOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModbusAddress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModbusRtuBaudrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModbusRtuFraming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModbusTcpOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ip4Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ip6Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnitSystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanErrorState</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanRotationDirection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogSignalValue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BelongsToFanRow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanSpeedRpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanSpeedPercent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanPower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanMotorTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanModuleTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanOperatingTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanWarningActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanAlarmPhase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanAlarmPowerOverheated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanAlarmCommunication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanAlarmMotorOverheated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanAlarmHall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanAlarmBlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanAlarmElectronicsOverheated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanAlarmDcVoltageHigh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanAlarmDcVoltageLow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanAlarmSupplyVoltageLow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanAlarmSupplyVoltageHigh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanAlarmBrake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanAlarmUnknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanWarningCurrentLimit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanWarningLineImpedanceHigh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanWarningPowerLimit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanWarningPowerTempHigh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanWarningMotorTempHigh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanWarningElectronicsTempHigh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanWarningDcVoltageLow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanWarningBrake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanWarningSpeedLow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanWarningCableBreak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanWarningHeatingActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanWarningDcVoltageHigh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanWarningSupplyVoltageHigh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanWarningSheddingActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanWarningUnknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanCvSrc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BusMasterFanCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartupDone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TempSpSrc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PressSpSrc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SignalActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ManualModeActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InverseRunActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaintenanceRunActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NightSetbackActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurrentReglMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReleaseActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HumiditySrc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SensorHumidityMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SensorHumidityMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HumidityValue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ip4Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ip4PrefixLength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ip6Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ip6PrefixLength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nameservers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SearchDomains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeservers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MacAddress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetworkErrorState</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OfflineModeOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Txio8SoftwareVersion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Txio8SerialNumber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ip4ConfigMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ip4AddressActual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ip4GatewayActual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ip6ConfigMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ip6AddressActual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ip6GatewayActual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NameserversActual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeserversActual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneFanWarningActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneFanAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AllFansAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneSensorAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModbusTcpUnitId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModbusTcpPort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanCombination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThresholdCondiFanCvHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThresholdCondiOutletTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigPressHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThresholdCondiAmbientTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanSpeedCurMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanSpeedCurMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpOffsetActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SignalMonitorStateActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SignalMonitorStateHigh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SignalMonitorStateLow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SignalMonitorStateAlarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogInputUsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LcmmEffectiveFanStep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModbusWatchdogTimeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModbusWatchdogAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModbusWatchdogMonitorActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoEmcyFanCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RelTempValue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanElectronicTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanPower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanAirVolume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurPressPv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurPressSp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurPressSpDeviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurTempPv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurTempSp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurTempSpDeviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MediumDimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpOffsetMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PressSpOffsetSrc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TempSpOffsetSrc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoOffsetPressSp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoOffsetTempSp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TavoDeviceType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TavoSerialNumber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TempSensorCount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PressSensorCount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TempSpSignalCount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PressSpSignalCount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanCvSignalCount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TempSpOffsetSignalCount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PressSpOffsetSignalCount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HumiditySensorCount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModbusMapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PageSrc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModbusDataFormat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubcoolerFanCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubcoolerActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurIp4PrefixLength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurIp6PrefixLength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurIp4Netmask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurIp6Netmask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nameserver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeserver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SearchDomain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurNameserver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurTimeserver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurSearchDomain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SystemDate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SystemTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogInputProfile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DigitalSignalFailSafe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogOutputProfile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IocSoftwareVersion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TavoSoftwareVersion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModbusVersion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaintenanceRunIntervalRemaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InverseRunIntervalRemaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanGroupCount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurPolicyEcFanSpeedMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurPolicyEcFanSpeedMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurEcFanSpeedMaxLimit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModbusWatchdogOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ip4Nameserver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurIp4Nameserver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ip6Nameserver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurIp6Nameserver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rs485Polarization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ManualModeTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ManualModeTimeRemaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BypassValveTempMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BypassValveTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BypassValvePos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcValveTempMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcValveTempMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcValveTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcValveControlDelay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcValvePos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcRequestActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LimitBypassValvePosMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcOperationHrcValveMinPos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcOperationHrcValveMaxPos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcOperationHrcValveFanLockPos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcOperationActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcReleaseActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BypassValveManualPos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcValveManualPos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BypassValveEmcyPos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcValveEmcyPos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcSystemAlarmTempMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcSystemAlarmTempMaxActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcSystemAlarmStartTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTimeRemaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTimeActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcSystemStartupTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcSystemStartupTimeRemaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcSystemStartupTimeActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcSystemMonitorActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TempLimitSpOffsetMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LimitSpOffsetMaxActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutletTempLessBypassValveTempMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutletTempLessBypassValveTempMinPlusBypassValveTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutletTempLessBypassValveTempMinMinusBypassValveTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InletTempLessHrcValveTempMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InletTempLessHrcValveTempMinAndHrcRequestActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InletTempGreaterHrcValveTempMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InletTempGreaterHrcValveTempMaxAndHrcRequestActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InletTempGreaterHrcValveTempMaxMinusHrcValveTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InletTempGreaterHrcSystemAlarmTempMaxAndHrcRequestActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanSerialNumber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcFanLockActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmCirculationPumpActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneCirculationPumpWarningActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BypassValveOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcOperationOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanLockSignalSrc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanLockActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LimitSpOffsetMaxSignalSrc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LimitBypassValvePosMaxSignalSrc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LimitBypassValvePosMaxActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BypassValveEmcyTempMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BypassValveEmcyTempMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BypassValveEmcyAlarmDelay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcValveEmcyTempMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcValveEmcyTempMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcValveEmcyAlarmDelay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BypassValveEmcyAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcValveEmcyAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneValveEmcyAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BypassValveEmcyTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcValveEmcyTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneTempGroupAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OnePressGroupAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneHumidityGroupAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneSpreadGroupAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorReglAlarmOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorReglWarningOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorTempGroupAlarmOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorPressGroupAlarmOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorHumidityGroupAlarmOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorSpreadGroupAlarmOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorInletTempDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorOutletTempDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorAmbientTempDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorBrinePressDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorRefrigTempMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorRefrigTempMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorRefrigTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorRefrigTempDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorRefrigPressMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorRefrigPressMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorRefrigPressHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorRefrigPressDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorWetBulbTempMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorWetBulbTempMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorWetBulbTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorWetBulbTempDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorSpreadRefrigTempAmbientTempMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorSpreadRefrigTempAmbientTempMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorSpreadRefrigTempAmbientTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorSpreadRefrigTempAmbientTempDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AmbientTempMinMonitorSpreadRefrigTempAmbientTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanCvMinMonitorSpreadRefrigTempAmbientTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempOutletTempMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempOutletTempMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempOutletTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempOutletTempDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AmbientTempMinMonitorSpreadInletTempOutletTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanCvMinMonitorSpreadInletTempOutletTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BypassValvePosMaxMonitorSpreadInletTempOutletTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcValvePosMaxMonitorSpreadInletTempOutletTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorSpreadOutletTempAmbientTempMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorSpreadOutletTempAmbientTempMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorSpreadOutletTempAmbientTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorSpreadOutletTempAmbientTempDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AmbientTempMinMonitorSpreadOutletTempAmbientTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanCvMinMonitorSpreadSpreadOutletTempAmbientTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BypassValvePosMaxMonitorSpreadOutletTempAmbientTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcValvePosMaxMonitorSpreadOutletTempAmbientTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorAlarmDelayRemaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneMonitorReglAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneMonitorReglWarningActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LedWarningActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorCondiDisableActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneTxio8WarningActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartupPostProcess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZpePlugAndPlayId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZpeSerialNumber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UioType1Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UioType2Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SlcmmOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SlcmmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SlcmmFanCvMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SlcmmCondiTempSpDeviationHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SlcmmCondiPressSpDeviationHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogOutputCurrentMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogOutputCurrentMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogOutputCurrent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SlcmmDeviationRangeValid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SlcmmDeviationMonitorDelay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FactorySettingsDate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneFanVitalAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AllFansVitalAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DawOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DawWarningActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanErrorCableBreak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcControlMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcTempSp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcRelTempSp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcSetpointMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurHrcSpDeviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ValveCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempHrcAdvancedControlTempMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempHrcAdvancedControlTempMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempHrcAdvancedControlTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempHrcAdvancedControlTempDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcControlWorkingDirection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanDriveType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanDriveCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanDriveCvMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtFanDriveAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtFanAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneExtFanDriveAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneExtFanAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LcmmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanInverseAvail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanProtocolVersion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FanBreakFreeAvail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AirVolumeFlowMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ImpulseSrc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWaterMeterImpulseRate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWaterMeterImpulseUnit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWaterMeterConsumptionAbs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadCurWaterFlowPv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWettingCondiFanCvMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWettingCondiFanCvMinOff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWettingCondiAmbientTempMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadDrainInterval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadFrostTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWaterFlowSpMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactorStep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactorDelay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactorMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWaterFlowSpPostFactor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWaterFlowSpBase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadCurWaterFlowSp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadFullLoadReleaseActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadFullLoadCondiFanCvMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadFullLoadBypassOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadFullLoadActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWaterFlowMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWettingValvePidGain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWettingValvePidTi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWettingValveCvMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWettingValveCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadDrainValveClose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadFanCvSrc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadFanCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWettingActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadDrainActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnDelay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnConfirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingWarnActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingInterval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingIntervalElapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingIntervalRemaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnConfirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeWarnActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeInterval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeIntervalElapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeIntervalRemaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorPreWarnThreshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorWarnActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadManualWettingValveCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadManualDrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadSurgeOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadSurgeDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadSurgeInterval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadSurgeActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadBusExtDrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadExtDrainActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MotorManagementAvail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MotorManagementOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MotorManagementActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadAvail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroPadActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadReleaseActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroReglOperationActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorWarnConfirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartupReallyDone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadFullLoadBypassActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWettingValveCvPid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnCommandExecuted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnCommandExecuted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnInterval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnInterval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TavoSystemVariant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AllReglAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AllReglWarningActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MotorReglAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MotorReglWarningActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MotorReglOperationActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroReglAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HydroReglWarningActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LedAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LedOperationActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWaterFlowSpAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadManualModeOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadManualModeActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanRemainingLifetimeHour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanRemainingLifetimePercent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanModulationLevelDistribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanGroupModulationLevelDistribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnergyConsumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MotorReglOperationActiveTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurPolicyEcFanCvMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutputFanSystemCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutputFanGroupCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModbusWatchdogMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingIntervalElapsedAbs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeIntervalElapsedAbs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneModbusWatchdogWarningActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingValveManualPos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyPos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyTempMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyTempMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyAlarmDelay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneFreeCoolingValveOperationActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingReleaseActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingValveCvBase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingValveCvStart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingValvePidGain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingValvePidTi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingValvePidTd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingValveCvPid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingValveCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SignalFreeCoolingValveCvMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SignalFreeCoolingValveCvMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BusMasterFreeCoolingValveCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogMasterFreeCoolingValveCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTempMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTempMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingCondiSpreadOutletTempAmbientTempMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingCondiSpreadOutletTempAmbientTempHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanVibrationSensorTimeStamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanVibrationSensorSpeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocityX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocityY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocityZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocitySum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocityX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocityY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocityZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocitySum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanVibrationStatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanVibrationVelocityMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanVibrationVelocityMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MasterFreeCoolingValveCv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingFanLockCondiValveCvMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingFanLockActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingValvePosMinMonitorSpreadInletTempOutletTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingValvePosMinMonitorSpreadOutletTempAmbientTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingCondiTempSpDeviationMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeCoolingCondiTempSpDeviationHyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanModulationLevelDistributionAvail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanModulationLevelDistributionCount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SystemResetEvent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SystemResetEventDate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SystemResetEventTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SystemResetEventRandomNumber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PasswordProtectionPassword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PasswordProtectionSecurityLevel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PasswordProtectionSecurityLevelStatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PasswordProtectionActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VfdErrorCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VfdWarningCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VfdLocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VfdErrorDriveConfiguration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VfdErrorMotorThermalContact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurFanDriveType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceDataApiVersion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceDataEntryCount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceDataRequestedEntryIndex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryIndex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryKeyLength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryValueLength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryKeyContent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryValueContent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TwinPumpConnectionType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TwinPumpType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TwinPumpCyclingInterval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TwinPumpCyclingMaxWarnDelay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TwinPumpCyclingMaxDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TwinPumpCyclingMinRunTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CirculationPumpOperationActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BasinInletWaterMeterImpulseRate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BasinInletWaterMeterImpulseUnit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BasinInletWaterMeterConsumptionAbs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BasinInletCurWaterFlowPv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BasinOutletWaterMeterImpulseRate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BasinOutletWaterMeterImpulseUnit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BasinOutletWaterMeterConsumptionAbs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BasinOutletCurWaterFlowPv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SensorConductivityMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SensorConductivityMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConductivityValue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutomaticPurgeOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConductivityWarnDelay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConductivityWarnMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConductivityWarnActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PurgeManualDrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PurgeStartConductivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PurgeStopConductivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PurgeStartTimeInterval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PurgeDelayTimeInterval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PurgeActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PurgeStartTimeRemaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PurgeDelayTimeRemaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PurgeValveOpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PurgeBusExtDrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PurgeExtDrainActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PurgeReleaseActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CirculationPumpMonitorOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CirculationPumpMonitorAvail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CirculationPumpMonitorRequested</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CirculationPumpMonitorEnabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneCirculationPumpMonitorWarningActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutomaticPurgeAvail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutomaticPurgeEnabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutomaticPurgeRequested</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurHrcTempSp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CirculationPumpOperatingTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CirculationPumpStartCount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CirculationPumpPressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CirculationPumpPressureSp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CirculationPumpVolumeFlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CirculationPumpMediumTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CirculationPumpMotorSpeedRpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CirculationPumpMotorSpeedPercent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CirculationPumpLineCurrent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CirculationPumpMotorTemp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CirculationPumpPower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CirculationPumpEnergy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CirculationPumpSerialNumber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrundfosMagna3ControlMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrundfosMagna3OperationMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrundfosMagna3TwinPumpMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrundfosMagna3TwinPumpSwitchTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrundfosMagna3AlarmCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrundfosMagna3WarningCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HrcTempSpSrc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConductivitySensorCount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConductivitySrc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CirculationPumpProductName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CirculationPumpProductNumber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TwinPumpCyclingMaxInterval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VfdFawCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VfdMotorFreqNominal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VfdFanSpeedNominal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurVfdMotorFreqMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurVfdMotorFreq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanVendorId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanAlarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanWarnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnergyConsumptionWattHour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoiseBalancerOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStartRampBegin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStartRampEnd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStopRampBegin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStopRampEnd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvOffset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurNoiseBalancerFanCvOffset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoiseBalancerActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvOffsetAvg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EcFanRemainingLifetime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadBusExtSurge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadExtSurgeActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadSurgeWaterFlowMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadSurgeWaterFlowSp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadSplitWettingOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadSplitWettingUpperFactor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadCurWaterFlowMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadSurgeEnforceDurationOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NightSetbackDuringManualMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PadWettingValveOpenDuringDrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtDeviceMonitorDeviceType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtDeviceMonitorAlarmOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtDeviceMonitorWarningOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtDeviceMonitorSignalActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtDeviceMonitorAlarmActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtDeviceMonitorWarningActive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextsUnitTypeId</name>
    <message>
        <source>y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius (absolute)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit (absolute)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius (relative)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit (relative)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>psig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pounds per square inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revolutions per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milliampere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimetre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foot</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Month(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>kW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilowatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CubicMetre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MetrePerSecond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ft/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FootPerMinute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LitrePerHour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GallonPerMinute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m³/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CubicMetrePerHour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ft³/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CubicFootPerMinute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kgal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilogallon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Litre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kWh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KilowattHour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>µS/cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MicroSiemensPerCentiMetre</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Controller running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coils: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
