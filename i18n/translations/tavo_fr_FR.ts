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
    <name>Menu::Models::FanDriveStartupModel</name>
    <message>
        <source>Query</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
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
</context>
</TS>
