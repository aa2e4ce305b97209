<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>ClockSetDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Network time is switched off.</source>
        <translation>Network time is switched off.</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>No actions available</source>
        <translation>No actions available</translation>
    </message>
    <message>
        <source>Add a new sensor?</source>
        <translation>Add a new sensor?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No further sensor can be added.</source>
        <translation>No further sensor can be added.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Data::Evt::BasicEvent</name>
    <message>
        <source>Start-up completed.</source>
        <comment>BasicEvent</comment>
        <translation>Start-up completed.</translation>
    </message>
    <message>
        <source>Configuration loaded.</source>
        <comment>BasicEvent</comment>
        <translation>Configuration loaded.</translation>
    </message>
    <message>
        <source>Factory settings loaded.</source>
        <comment>BasicEvent</comment>
        <translation>Factory settings loaded.</translation>
    </message>
    <message>
        <source>DAW not available.</source>
        <comment>BasicEvent</comment>
        <translation>DAWspray not available.</translation>
    </message>
    <message>
        <source>Fan power unit error.</source>
        <comment>BasicEvent</comment>
        <translation>Fan power unit error.</translation>
    </message>
    <message>
        <source>Fan thermal contact error.</source>
        <comment>BasicEvent</comment>
        <translation>Motor protection error.</translation>
    </message>
    <message>
        <source>Wetting pre-warning reset.</source>
        <comment>BasicEvent</comment>
        <translation>Wetting time pre-warning confirmed.</translation>
    </message>
    <message>
        <source>Uptime pre-warning reset.</source>
        <comment>BasicEvent</comment>
        <translation>Total time pre-warning confirmed.</translation>
    </message>
    <message>
        <source>Service-Monitor reset.</source>
        <comment>BasicEvent</comment>
        <translation>Service interval reset.</translation>
    </message>
    <message>
        <source>Watervolumeflow deviation high.</source>
        <comment>BasicEvent</comment>
        <translation>Water volume flow deviation high.</translation>
    </message>
    <message>
        <source>Modbus RTU watchdog timer expired.</source>
        <comment>BasicEvent</comment>
        <translation>Modbus RTU: watchdog timer expired.</translation>
    </message>
    <message>
        <source>Modbus TCP watchdog timer expired.</source>
        <comment>BasicEvent</comment>
        <translation>Modbus TCP: watchdog timer expired.</translation>
    </message>
    <message>
        <source>System restart.</source>
        <comment>BasicEvent</comment>
        <translation>System restart.</translation>
    </message>
    <message>
        <source>Power-on.</source>
        <comment>BasicEvent</comment>
        <translation>Power-on.</translation>
    </message>
    <message>
        <source>Password changed.</source>
        <comment>BasicEvent</comment>
        <translation>Password changed.</translation>
    </message>
    <message>
        <source>Password reset.</source>
        <comment>BasicEvent</comment>
        <translation>Password reset.</translation>
    </message>
    <message>
        <source>Security level changed.</source>
        <comment>BasicEvent</comment>
        <translation>Security level changed.</translation>
    </message>
    <message>
        <source>Basin conductivity high.</source>
        <comment>BasicEvent</comment>
        <translation>Conductivity upper limit exceeded.</translation>
    </message>
    <message>
        <source>Unknown event</source>
        <comment>BasicEvent</comment>
        <translation>Unknown event</translation>
    </message>
</context>
<context>
    <name>Data::Evt::CirculationPumpEvent</name>
    <message>
        <source>Coil %1, Pump %2 alarm.</source>
        <comment>CirculationPumpWarning</comment>
        <translation>Pump %2 (coil %1): pump alarm.</translation>
    </message>
    <message>
        <source>Coil %1, pump %2 minimal runtime not reached.</source>
        <comment>CirculationPumpWarning</comment>
        <translation>Pump %2 (coil %1): minimum runtime not reached.</translation>
    </message>
    <message>
        <source>Coil %1, switch to pump %2 is overdue.</source>
        <comment>CirculationPumpWarning</comment>
        <translation>Coil %1: switch to pump %2 is overdue.</translation>
    </message>
    <message>
        <source>Coil %1, Pump %2 unknown alarm!</source>
        <comment>CirculationPumpWarning</comment>
        <translation>Pump %2 (coil %1): unknown alarm!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::CirculationTwinPumpEvent</name>
    <message>
        <source>Twinpump coil %1 communication error.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Twin pump (coil %1): communication error.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 device incompatible.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Twin pump (coil %1): device incompatible.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 pump heads not paired.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Twin pump (coil %1): pumps are not paired.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 CIM fault.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Twin pump (coil %1): communication module error.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 pump heads not in time-alternating operation.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Twin pump (coil %1): pumps are not in time-alternating operation.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 too many pump heads active.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Twin pump (coil %1): too many pumps active.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 too few pump heads active.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Twin pump (coil %1): too few pumps active.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 unknown warning!</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Twin pump (coil %1): unknown warning!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::EcFanEvent</name>
    <message>
        <source>Fan %1 power failure.</source>
        <comment>EcFanAlert</comment>
        <translation>Fan %1 power failure.</translation>
    </message>
    <message>
        <source>Fan %1 output stage overheated.</source>
        <comment>EcFanAlert</comment>
        <translation>Fan %1 overheated.</translation>
    </message>
    <message>
        <source>Fan %1 internal communication error.</source>
        <comment>EcFanAlert</comment>
        <translation>Fan %1 error.</translation>
    </message>
    <message>
        <source>Fan %1 motor overheated.</source>
        <comment>EcFanAlert</comment>
        <translation>Fan %1 overheated.</translation>
    </message>
    <message>
        <source>Fan %1 hall sensor failure.</source>
        <comment>EcFanAlert</comment>
        <translation>Fan %1 hall sensor failure.</translation>
    </message>
    <message>
        <source>Fan %1 blocked.</source>
        <comment>EcFanAlert</comment>
        <translation>Fan %1 blocked.</translation>
    </message>
    <message>
        <source>Fan %1 electronics overheated.</source>
        <comment>EcFanAlert</comment>
        <translation>Fan %1 electronics overheated.</translation>
    </message>
    <message>
        <source>Fan %1 DC over-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>Fan %1 DC over-voltage.</translation>
    </message>
    <message>
        <source>Fan %1 DC under-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>Fan %1 under-voltage.</translation>
    </message>
    <message>
        <source>Fan %1 supply under-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>Fan %1 supply under-voltage.</translation>
    </message>
    <message>
        <source>Fan %1 supply over-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>Fan %1 supply over-voltage.</translation>
    </message>
    <message>
        <source>Fan %1 being slowed down.</source>
        <comment>EcFanAlert</comment>
        <translation>Fan %1 being slowed down.</translation>
    </message>
    <message>
        <source>Fan %1 current limitation active.</source>
        <comment>EcFanWarning</comment>
        <translation>Fan %1 current limitation active.</translation>
    </message>
    <message>
        <source>Fan %1 DC voltage unstable.</source>
        <comment>EcFanWarning</comment>
        <translation>Fan %1 DC voltage unstable.</translation>
    </message>
    <message>
        <source>Fan %1 power limitation active.</source>
        <comment>EcFanWarning</comment>
        <translation>Fan %1 power limitation active.</translation>
    </message>
    <message>
        <source>Fan %1 output stage temperature high.</source>
        <comment>EcFanWarning</comment>
        <translation>Fan %1 output stage temperature high.</translation>
    </message>
    <message>
        <source>Fan %1 motor temperature high.</source>
        <comment>EcFanWarning</comment>
        <translation>Fan %1 motor temperature high.</translation>
    </message>
    <message>
        <source>Fan %1 electronics temperature high.</source>
        <comment>EcFanWarning</comment>
        <translation>Fan %1 electronics temperature high.</translation>
    </message>
    <message>
        <source>Fan %1 DC voltage low.</source>
        <comment>EcFanWarning</comment>
        <translation>Fan %1 DC voltage low.</translation>
    </message>
    <message>
        <source>Fan %1 being slowed down.</source>
        <comment>EcFanWarning</comment>
        <translation>Fan %1 being slowed down.</translation>
    </message>
    <message>
        <source>Fan %1 speed too low.</source>
        <comment>EcFanWarning</comment>
        <translation>Fan %1 speed too low.</translation>
    </message>
    <message>
        <source>Fan %1 cable break on fan&apos;s analog input for its setpoint.</source>
        <comment>EcFanAlert</comment>
        <translation>Fan %1 cable break on fan&apos;s analog input for its setpoint.</translation>
    </message>
    <message>
        <source>Fan %1 internal heating active.</source>
        <comment>EcFanWarning</comment>
        <translation>Fan %1 internal heating active.</translation>
    </message>
    <message>
        <source>Fan %1 DC voltage high.</source>
        <comment>EcFanWarning</comment>
        <translation>Fan %1 DC voltage high.</translation>
    </message>
    <message>
        <source>Fan %1 supply voltage high.</source>
        <comment>EcFanWarning</comment>
        <translation>Fan %1 supply voltage high.</translation>
    </message>
    <message>
        <source>Fan %1 shedding active.</source>
        <comment>EcFanWarning</comment>
        <translation>Fan %1 tear-off function active.</translation>
    </message>
    <message>
        <source>Fan %1 cable break.</source>
        <comment>EcFanError</comment>
        <translation>Fan %1 cable break.</translation>
    </message>
    <message>
        <source>Fan %1 wrong VT-number.</source>
        <comment>EcFanError</comment>
        <translation>Fan %1 wrong VT-number.</translation>
    </message>
    <message>
        <source>Fan %1 initialization error.</source>
        <comment>EcFanError</comment>
        <translation>Fan %1 error.</translation>
    </message>
    <message>
        <source>Fan %1 operation error.</source>
        <comment>EcFanError</comment>
        <translation>Fan %1 error.</translation>
    </message>
    <message>
        <source>Fan %1 unknown warning!</source>
        <comment>EcFanWarning</comment>
        <translation>Fan %1 unknown warning!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::EventLevel</name>
    <message>
        <source>Alert</source>
        <comment>EventLevel</comment>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>EventLevel</comment>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>EventLevel</comment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Debug</source>
        <comment>EventLevel</comment>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Invalid</source>
        <comment>EventLevel</comment>
        <translation>Invalid</translation>
    </message>
</context>
<context>
    <name>Data::Evt::ExtDeviceMonitorEvent</name>
    <message>
        <source>External device %1 (%2): signal active.</source>
        <comment>ExtDeviceMonitorEvent</comment>
        <translation>External device %1 (%2): signal active.</translation>
    </message>
    <message>
        <source>External device %1 (%2): unknown event!</source>
        <comment>ExtDeviceMonitorEvent</comment>
        <translation>External device %1 (%2): unknown event!</translation>
    </message>
    <message>
        <source>Unknown device type #%1</source>
        <comment>ExtDeviceMonitorEvent</comment>
        <translation>Unknown device type #%1</translation>
    </message>
</context>
<context>
    <name>Data::Evt::LocalAnalogInputEvent</name>
    <message>
        <source>Analog input %1 current high.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Analog input %1 current high.</translation>
    </message>
    <message>
        <source>Analog input %1 current low.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Analog input %1 current low.</translation>
    </message>
    <message>
        <source>Analog input %1 resistance high.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Analog input %1 resistance high.</translation>
    </message>
    <message>
        <source>Analog input %1 resistance low.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Analog input %1 resistance low.</translation>
    </message>
    <message>
        <source>Analog input %1 voltage high.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Analog input %1 voltage high.</translation>
    </message>
    <message>
        <source>Analog input %1 voltage low.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Analog input %1 voltage low.</translation>
    </message>
    <message>
        <source>Analog input %1 unknown warning!</source>
        <comment>AnalogInputSignal</comment>
        <translation>Analog input %1 unknown warning!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::MeasureMonitorEvent</name>
    <message>
        <source>Bypass valve coil %1 temperature high.</source>
        <translation>Bypass valve (coil %1): outlet temperature above the critical interval.</translation>
    </message>
    <message>
        <source>Bypass valve coil %1 temperature low.</source>
        <translation>Bypass valve (coil %1): outlet temperature below the critical interval.</translation>
    </message>
    <message>
        <source>Bypass valve coil %1 temperature unavailable.</source>
        <translation>Bypass valve (coil %1): outlet temperature no value.</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature high.</source>
        <translation>HRC valve (coil %1): inlet temperature above the critical interval.</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature low.</source>
        <translation>HRC valve (coil %1): inlet temperature below the critical interval.</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature unavailable.</source>
        <translation>HRC valve (coil %1): inlet temperature and/or temperature continuous HRC control no value.</translation>
    </message>
    <message>
        <source>Free cooling valve coil %1 temperature high.</source>
        <translation>Free cooling valve (coil %1): outlet temperature above the critical interval.</translation>
    </message>
    <message>
        <source>Free cooling valve coil %1 temperature low.</source>
        <translation>Free cooling valve (coil %1): outlet temperature below the critical interval.</translation>
    </message>
    <message>
        <source>Free cooling valve coil %1 temperature unavailable.</source>
        <translation>Free cooling valve (coil %1): outlet temperature and/or ambient temperature no value.</translation>
    </message>
    <message>
        <source>Monitor coil %1 inlet temperature high.</source>
        <translation>Inlet temperature (coil %1): above the interval.</translation>
    </message>
    <message>
        <source>Monitor coil %1 inlet temperature low.</source>
        <translation>Inlet temperature (coil %1): below the interval.</translation>
    </message>
    <message>
        <source>Monitor coil %1 inlet temperature unavailable.</source>
        <translation>Inlet temperature (coil %1): no value.</translation>
    </message>
    <message>
        <source>Monitor coil %1 outlet temperature high.</source>
        <translation>Outlet temperature (coil %1): above the interval.</translation>
    </message>
    <message>
        <source>Monitor coil %1 outlet temperature low.</source>
        <translation>Outlet temperature (coil %1): below the interval.</translation>
    </message>
    <message>
        <source>Monitor coil %1 outlet temperature unavailable.</source>
        <translation>Outlet temperature (coil %1): no value.</translation>
    </message>
    <message>
        <source>Monitor ambient temperature high.</source>
        <translation>Ambient temperature above the interval.</translation>
    </message>
    <message>
        <source>Monitor ambient temperature low.</source>
        <translation>Ambient temperature below the interval.</translation>
    </message>
    <message>
        <source>Monitor ambient temperature unavailable.</source>
        <translation>Ambient temperature no value.</translation>
    </message>
    <message>
        <source>Monitor coil %1 brine pressure high.</source>
        <translation>Brine pressure (coil %1): above the interval.</translation>
    </message>
    <message>
        <source>Monitor coil %1 brine pressure low.</source>
        <translation>Brine pressure (coil %1): below the interval.</translation>
    </message>
    <message>
        <source>Monitor coil %1 brine pressure unavailable.</source>
        <translation>Brine pressure (coil %1): no value.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant temperature high.</source>
        <translation>Refrigerant temperature (coil %1): above the interval.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant temperature low.</source>
        <translation>Refrigerant temperature (coil %1): below the interval.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant temperature unavailable.</source>
        <translation>Refrigerant temperature (coil %1): no value.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant pressure high.</source>
        <translation>Refrigerant pressure (coil %1): above the interval.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant pressure low.</source>
        <translation>Refrigerant pressure (coil %1): below the interval.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant pressure unavailable.</source>
        <translation>Refrigerant pressure (coil %1): no value.</translation>
    </message>
    <message>
        <source>Monitor ambient humidity high.</source>
        <translation>Ambient humidity above the interval.</translation>
    </message>
    <message>
        <source>Monitor ambient humidity low.</source>
        <translation>Ambient humidity below the interval.</translation>
    </message>
    <message>
        <source>Monitor ambient humidity unavailable.</source>
        <translation>Ambient humidity no value.</translation>
    </message>
    <message>
        <source>Monitor ambient wet-bulb temperature high.</source>
        <translation>Wet-bulb temperature above the interval.</translation>
    </message>
    <message>
        <source>Monitor ambient wet-bulb temperature low.</source>
        <translation>Wet-bulb temperature below the interval.</translation>
    </message>
    <message>
        <source>Monitor ambient wet-bulb temperature unavailable.</source>
        <translation>Wet-bulb temperature no value.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between refrigerant and ambient temperature high.</source>
        <translation>ΔT medium temp./ambient temp. (coil %1): above the interval.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between refrigerant and ambient temperature low.</source>
        <translation>ΔT medium temp./ambient temp. (coil %1): below the interval.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between refrigerant and ambient temperature unavailable.</source>
        <translation>ΔT refrigerant temp./ambient temp. (coil %1): no value.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and outlet temperature high.</source>
        <translation>ΔT inlet temp./outlet temp. (coil %1): above the interval.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and outlet temperature low.</source>
        <translation>ΔT inlet temp./outlet temp. (coil %1): below the interval.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and outlet temperature unavailable.</source>
        <translation>ΔT inlet temp./outlet temp. (coil %1): no value.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between outlet and ambient temperature high.</source>
        <translation>ΔT outlet temp./ambient temp. (coil %1): above the interval.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between outlet and ambient temperature low.</source>
        <translation>ΔT outlet temp./ambient temp. (coil %1): below the interval.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between outlet and ambient temperature unavailable.</source>
        <translation>ΔT outlet temp./ambient temp. (coil %1): no value.</translation>
    </message>
    <message>
        <source>Monitor coil %1 temperature advanced HRC control high.</source>
        <translation>Temperature continuous HRC control (coil %1): above the interval.</translation>
    </message>
    <message>
        <source>Monitor coil %1 temperature advanced HRC control low.</source>
        <translation>Temperature continuous HRC control (coil %1): below the interval.</translation>
    </message>
    <message>
        <source>Monitor coil %1 temperature advanced HRC control unavailable.</source>
        <translation>Temperature continuous HRC control (coil %1): no value.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and temperature advanced HRC control high.</source>
        <translation>ΔT inlet temp./temp. continuous HRC control (coil %1): above the interval.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and temperature advanced HRC control low.</source>
        <translation>ΔT inlet temp./temp. continuous HRC control (coil %1): below the interval.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and temperature advanced HRC control unavailable.</source>
        <translation>ΔT inlet temp./temp. continuous HRC control (coil %1): no value.</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature setpoint signal unavailable.</source>
        <translation>HRC valve (coil %1): temperature setpoint signal no value.</translation>
    </message>
    <message>
        <source>Measurement monitoring coil %1 unknown warning!</source>
        <translation>Monitoring coil %1 unknown warning!</translation>
    </message>
    <message>
        <source>Measurement monitoring unknown warning!</source>
        <translation>Monitoring: unknown warning!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::PadWaterFlowSectionEvent</name>
    <message>
        <source>Water section %1 watervolumeflow deviation high.</source>
        <comment>PadWaterFlowSectionEvent</comment>
        <translation>Water section %1: water volume flow deviation high.</translation>
    </message>
    <message>
        <source>Water section %1 unknown warning!</source>
        <comment>PadWaterFlowSectionEvent</comment>
        <translation>Water section %1: unknown warning!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::TxioEvent</name>
    <message>
        <source>TXIO 08 #%1 not available.</source>
        <comment>TxioWarning</comment>
        <translation>TXIO 08 #%1 not available.</translation>
    </message>
    <message>
        <source>TXIO 08 #%1 unknown warning!</source>
        <comment>TxioWarning</comment>
        <translation>TXIO 08 #%1 unknown warning!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::UioEvent</name>
    <message>
        <source>External analog input %1 current high.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 current high.</translation>
    </message>
    <message>
        <source>External analog input %1 current low.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 current low.</translation>
    </message>
    <message>
        <source>External analog input %1 resistance high.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 resistance high.</translation>
    </message>
    <message>
        <source>External analog input %1 resistance low.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 resistance low.</translation>
    </message>
    <message>
        <source>External analog input%1 voltage high.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 voltage high.</translation>
    </message>
    <message>
        <source>External analog input %1 voltage low.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 voltage low.</translation>
    </message>
    <message>
        <source>External analog input %1 unknown warning!</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 unknown warning!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::VfdEvent</name>
    <message>
        <source>VFD %1 cable break.</source>
        <comment>VfdEvent</comment>
        <translation>VFD %1 cable break.</translation>
    </message>
    <message>
        <source>VFD %1 not enabled.</source>
        <comment>VfdEvent</comment>
        <translation>VFD %1 not enabled.</translation>
    </message>
    <message>
        <source>VFD %1 overheated.</source>
        <comment>VfdEvent</comment>
        <translation>VFD %1 overheated.</translation>
    </message>
    <message>
        <source>VFD %1 phase loss.</source>
        <comment>VfdEvent</comment>
        <translation>VFD %1 phase loss.</translation>
    </message>
    <message>
        <source>VFD %1 thermal contact error.</source>
        <comment>VfdEvent</comment>
        <translation>VFD %1 thermal contact error.</translation>
    </message>
    <message>
        <source>VFD %1 invalid configuration.</source>
        <comment>VfdEvent</comment>
        <translation>VFD %1 invalid configuration.</translation>
    </message>
    <message>
        <source>VFD %1 motor overheated.</source>
        <comment>VfdEvent</comment>
        <translation>VFD %1 motor overheated.</translation>
    </message>
    <message>
        <source>VFD %1 unknown warning!</source>
        <comment>VfdEvent</comment>
        <translation>VFD %1 unknown warning!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::VfdRelayedEvent</name>
    <message>
        <source>VFD %1 relayed error %2.</source>
        <comment>VfdRelayedEvent</comment>
        <translation>VFD %1 internal error %2.</translation>
    </message>
    <message>
        <source>VFD %1 relayed warning %2.</source>
        <comment>VfdRelayedEvent</comment>
        <translation>VFD %1 internal warning %2.</translation>
    </message>
    <message>
        <source>VFD %1 unknown relayed warning %2!</source>
        <comment>VfdRelayedEvent</comment>
        <translation>VFD %1 unknown internal warning %2!</translation>
    </message>
</context>
<context>
    <name>Data::System::SystemStartup</name>
    <message>
        <source>The fan drive needs at least one fan.</source>
        <translation>The fan drive needs at least one fan.</translation>
    </message>
</context>
<context>
    <name>DialogFlow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No answer in time.</source>
        <translation>No answer in time.</translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>InstanceListPage</name>
    <message>
        <source>No I/O module found</source>
        <translation>No I/O module found</translation>
    </message>
    <message>
        <source>None configured yet. To add one, hold OK on this entry in the list before.</source>
        <translation>None configured yet. To add one, hold OK on this entry in the list before.</translation>
    </message>
    <message>
        <source>None configured.</source>
        <translation>None configured.</translation>
    </message>
</context>
<context>
    <name>Menu::Models::AutomaticPurgeHomeMenuPage</name>
    <message>
        <source>Automatic purge on</source>
        <translation>Conductivity purge on</translation>
    </message>
    <message>
        <source>Automatic purge off</source>
        <translation>Conductivity purge off</translation>
    </message>
</context>
<context>
    <name>Menu::Models::CoilHomeMenuPage</name>
    <message>
        <source>Coil %1 of %2</source>
        <translation>Coil %1 of %2</translation>
    </message>
</context>
<context>
    <name>Menu::Models::ContextMenuModel</name>
    <message>
        <source>Show in favorites</source>
        <translation>Show in favorites</translation>
    </message>
    <message>
        <source>Factory default</source>
        <translation>Factory default</translation>
    </message>
    <message>
        <source>Delivery default</source>
        <translation>Delivery default</translation>
    </message>
    <message>
        <source>Show changelog</source>
        <translation>Changelog</translation>
    </message>
    <message>
        <source>Show chart</source>
        <translation>Show chart</translation>
    </message>
    <message>
        <source>Add sensor</source>
        <translation>Add new sensor</translation>
    </message>
    <message>
        <source>Remove sensor</source>
        <translation>Remove this sensor</translation>
    </message>
    <message>
        <source>Open editor</source>
        <translation>Open editor</translation>
    </message>
    <message>
        <source>Open menu</source>
        <translation>Open menu</translation>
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
    <name>Menu::Models::FanGroupHomeMenuPage</name>
    <message>
        <source>Fan group %1 of %2</source>
        <translation>Fan group %1 of %2</translation>
    </message>
</context>
<context>
    <name>Menu::Models::HydropadServiceHomeMenuPage</name>
    <message>
        <source>Service interval</source>
        <translation>Service interval</translation>
    </message>
</context>
<context>
    <name>Menu::Models::HydropadSplitWettingSectionHomeMenuPage</name>
    <message>
        <source>Water section %1 of %2</source>
        <translation>Water section %1 of %2</translation>
    </message>
</context>
<context>
    <name>Menu::Models::HydropadStatusHomeMenuPage</name>
    <message>
        <source>Manual mode on</source>
        <translation>Manual mode on</translation>
    </message>
    <message>
        <source>Wetting on</source>
        <translation>Wetting on</translation>
    </message>
    <message>
        <source>Wetting off</source>
        <translation>Wetting off</translation>
    </message>
</context>
<context>
    <name>Menu::Models::MotorManagementHomeMenuPage</name>
    <message>
        <source>Manual mode</source>
        <translation>Manual mode</translation>
    </message>
</context>
<context>
    <name>Menu::Models::SystemMessagesModel</name>
    <message>
        <source>AllFansVitalAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>All fans alarm</translation>
    </message>
    <message>
        <source>OneExtFanDriveAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>AC fan drive alarm</translation>
    </message>
    <message>
        <source>OneMonitorReglAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Measurement monitoring alarm</translation>
    </message>
    <message>
        <source>PadWaterFlowSpAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Water flow setpoint sensor error</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>External device alarm</translation>
    </message>
    <message>
        <source>OneFanVitalAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Fan failure</translation>
    </message>
    <message>
        <source>OneExtFanAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Motor protection error triggered</translation>
    </message>
    <message>
        <source>OneCirculationPumpWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Pump alarm</translation>
    </message>
    <message>
        <source>OneCirculationPumpMonitorWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Pump change operation fault</translation>
    </message>
    <message>
        <source>OneValveEmcyAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Valve emergency operation</translation>
    </message>
    <message>
        <source>DawWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Connection error DAWspray</translation>
    </message>
    <message>
        <source>OneMonitorReglWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Measurement monitoring warning</translation>
    </message>
    <message>
        <source>OneSensorAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Sensor error</translation>
    </message>
    <message>
        <source>OneTxio8WarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Fault TXIO 08</translation>
    </message>
    <message>
        <source>OneModbusWatchdogWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Modbus watchdog triggered</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Water volume flow monitoring warning</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Schedule pad service due to wetting hours</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Schedule pad service due to total hours</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Pad service time exceeded due to wetting hours</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Pad service time exceeded due to total hours</translation>
    </message>
    <message>
        <source>ConductivityWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Conductivity warning</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>External device warning</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
</context>
<context>
    <name>MenuDate</name>
    <message>
        <source>System date</source>
        <translation>System date</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>OK: set date</source>
        <translation>OK: set date</translation>
    </message>
    <message>
        <source>The date is set to %1.</source>
        <translation>The date is set to %1.</translation>
    </message>
</context>
<context>
    <name>MenuEvents</name>
    <message>
        <source>Events</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>No events.</source>
        <translation>No events.</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Start: %1</translation>
    </message>
    <message>
        <source>Still active.</source>
        <translation>Still active.</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>End: %1</translation>
    </message>
    <message>
        <source>Events %1/%2</source>
        <translation>Events %1/%2</translation>
    </message>
</context>
<context>
    <name>MenuFonts</name>
    <message>
        <source>Display font</source>
        <translation>Display font</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
</context>
<context>
    <name>MenuHome</name>
    <message>
        <source>Information is not available</source>
        <translation>Information is not available</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Expert mode inactive.</source>
        <translation>Expert mode inactive.</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Switch off</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Switch on</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>System shutdown</source>
        <translation>System shutdown</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Power off the system?</source>
        <translation>Power off the system?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Power off refused. Try again?</source>
        <translation>Power off refused. Try again?</translation>
    </message>
    <message>
        <source>The power-off service is not there. Try again?</source>
        <translation>The power-off service is not there. Try again?</translation>
    </message>
    <message>
        <source>Expert mode remaining time: %1 min %2 s</source>
        <translation>Expert mode remaining time: %1 min %2 s</translation>
    </message>
    <message>
        <source>The system did not power off. Try again?</source>
        <translation>The system did not power off. Try again?</translation>
    </message>
    <message>
        <source>The power-off service did not answer. Try again?</source>
        <translation>The power-off service did not answer. Try again?</translation>
    </message>
</context>
<context>
    <name>MenuListPage</name>
    <message>
        <source>Stored, not applied: the connection manager is not running.</source>
        <translation>Stored, not applied: the connection manager is not running.</translation>
    </message>
</context>
<context>
    <name>MenuShutdown</name>
    <message>
        <source>System shutdown</source>
        <translation>System shutdown</translation>
    </message>
    <message>
        <source>Restart system</source>
        <translation>Restart system</translation>
    </message>
    <message>
        <source>Power off system</source>
        <translation>Power off system</translation>
    </message>
    <message>
        <source>Restart application</source>
        <translation>Restart application</translation>
    </message>
</context>
<context>
    <name>MenuSystemSlots</name>
    <message>
        <source>System Slots</source>
        <translation>System slots</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>System active.</source>
        <translation>System active.</translation>
    </message>
    <message>
        <source>System inactive.</source>
        <translation>System inactive.</translation>
    </message>
    <message>
        <source>Slot name: %1</source>
        <translation>Slot name: %1</translation>
    </message>
    <message>
        <source>No software slot known.</source>
        <translation>No software slot known.</translation>
    </message>
</context>
<context>
    <name>MenuTime</name>
    <message>
        <source>System time</source>
        <translation>System time</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>OK: set time</source>
        <translation>OK: set time</translation>
    </message>
    <message>
        <source>The time is set to %1.</source>
        <translation>The time is set to %1.</translation>
    </message>
</context>
<context>
    <name>MenuUpdate</name>
    <message>
        <source>System update</source>
        <translation>System update</translation>
    </message>
    <message>
        <source>Update successfull. Reset now?</source>
        <translation>Update successful. Reset now?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Update failed!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Update service idle.</source>
        <translation>Update service idle.</translation>
    </message>
    <message>
        <source>No answer from the update service.</source>
        <translation>No answer from the update service.</translation>
    </message>
    <message>
        <source>No update service.</source>
        <translation>No update service.</translation>
    </message>
</context>
<context>
    <name>Net::Modbus::ModbusGateway</name>
    <message>
        <source>CHNL%1</source>
        <translation>CHNL%1</translation>
    </message>
    <message>
        <source>Modbus Exception Response.</source>
        <translation>Modbus exception response.</translation>
    </message>
    <message>
        <source>Wrong Channel Response.</source>
        <translation>Response from the wrong channel.</translation>
    </message>
    <message>
        <source>Timeout error5.</source>
        <translation>Timeout error 5.</translation>
    </message>
    <message>
        <source>Timeout error1.</source>
        <translation>Timeout error 1.</translation>
    </message>
    <message>
        <source>Timeout error2.</source>
        <translation>Timeout error 2.</translation>
    </message>
    <message>
        <source>Timeout error3.</source>
        <translation>Timeout error 3.</translation>
    </message>
    <message>
        <source>Timeout error4.</source>
        <translation>Timeout error 4.</translation>
    </message>
</context>
<context>
    <name>Net::Modbus::ModbusTcpServerImpl</name>
    <message>
        <source>Invalid connection settings for TCP communication specified.</source>
        <translation>Invalid connection settings for TCP communication specified.</translation>
    </message>
</context>
<context>
    <name>NumberEditor</name>
    <message>
        <source>Step %1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 to %2</translation>
    </message>
</context>
<context>
    <name>PadServicePage</name>
    <message>
        <source>Service interval reset.</source>
        <translation>Service interval reset.</translation>
    </message>
    <message>
        <source>Pre-warning confirmed.</source>
        <translation>Pre-warning confirmed.</translation>
    </message>
    <message>
        <source>Pad wetting not active.</source>
        <translation>Pad wetting not active.</translation>
    </message>
    <message>
        <source>Reset service interval?</source>
        <translation>Reset service interval?</translation>
    </message>
    <message>
        <source>Pre-warning not active.</source>
        <translation>Pre-warning not active.</translation>
    </message>
    <message>
        <source>Pre-warning already confirmed.</source>
        <translation>Pre-warning already confirmed.</translation>
    </message>
    <message>
        <source>Confirm pre-warning?</source>
        <translation>Confirm pre-warning?</translation>
    </message>
    <message>
        <source>Confirmation not yet taken.</source>
        <translation>Confirmation not yet accepted.</translation>
    </message>
</context>
<context>
    <name>ParamSetPage</name>
    <message>
        <source>Maximum number of parameter sets has been reached!</source>
        <translation>Maximum number of parameter sets has been reached!</translation>
    </message>
    <message>
        <source>USB storage device not available.</source>
        <translation>USB storage device not available.</translation>
    </message>
    <message>
        <source>No parameter set found.</source>
        <translation>No parameter set found.</translation>
    </message>
    <message>
        <source>Could not read parameter set %1!</source>
        <translation>Could not read parameter set %1!</translation>
    </message>
    <message>
        <source>Parameter set too large</source>
        <translation>Parameter set too large</translation>
    </message>
    <message>
        <source>Parameter set %1 is not compatible with this device!</source>
        <translation>Parameter set %1 is not compatible with this device!</translation>
    </message>
    <message>
        <source>Parameter set %1 has a newer format and cannot be loaded!</source>
        <translation>Parameter set %1 has a newer format and cannot be loaded!</translation>
    </message>
    <message>
        <source>Saved on another device: %1</source>
        <translation>Saved on another device: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Factory settings</source>
        <translation>Factory settings</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Loading parameter set. Please wait ...</source>
        <translation>Loading parameter set. Please wait...</translation>
    </message>
    <message>
        <source>Could not load parameter set %1!</source>
        <translation>Could not load parameter set %1!</translation>
    </message>
    <message>
        <source>Save backup before loading parameter set?</source>
        <translation>Save backup before loading parameter set?</translation>
    </message>
    <message>
        <source>Backup saved as %1. Continue loading parameter set %2?</source>
        <translation>Backup saved as %1. Continue loading parameter set %2?</translation>
    </message>
    <message>
        <source>Could not create backup!</source>
        <translation>Could not create backup!</translation>
    </message>
    <message>
        <source>Could not save parameter set!</source>
        <translation>Could not save parameter set!</translation>
    </message>
    <message>
        <source>Save the current parameter set?</source>
        <translation>Save the current parameter set?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Could not import parameter set %1!</source>
        <translation>Could not import parameter set %1!</translation>
    </message>
    <message>
        <source>Parameter set %1 successfully imported.</source>
        <translation>Parameter set %1 successfully imported.</translation>
    </message>
    <message>
        <source>Parameter set %1 successfully exported.</source>
        <translation>Parameter set %1 successfully exported.</translation>
    </message>
    <message>
        <source>Could not export parameter set %1!</source>
        <translation>Could not export parameter set %1!</translation>
    </message>
    <message>
        <source>Parameter set %1 successfully deleted.</source>
        <translation>Parameter set %1 successfully deleted.</translation>
    </message>
    <message>
        <source>Could not delete parameter set %1!</source>
        <translation>Could not delete parameter set %1!</translation>
    </message>
    <message>
        <source>Reset to factory settings?</source>
        <translation>Reset to factory settings?</translation>
    </message>
    <message>
        <source>Save backup before resetting to factory settings?</source>
        <translation>Save backup before resetting to factory settings?</translation>
    </message>
    <message>
        <source>Backup saved as %1. Reset to factory settings now?</source>
        <translation>Backup saved as %1. Reset to factory settings now?</translation>
    </message>
    <message>
        <source>Resetting to factory settings. Please wait ...</source>
        <translation>Resetting to factory settings. Please wait...</translation>
    </message>
    <message>
        <source>Could not load factory settings!</source>
        <translation>Could not load factory settings!</translation>
    </message>
    <message>
        <source>Factory settings successfully saved.</source>
        <translation>Factory settings successfully saved.</translation>
    </message>
    <message>
        <source>Could not save factory settings!</source>
        <translation>Could not save factory settings!</translation>
    </message>
    <message>
        <source>Save factory settings now?</source>
        <translation>Save factory settings now?</translation>
    </message>
    <message>
        <source>Overwrite existing factory settings?</source>
        <translation>Overwrite existing factory settings?</translation>
    </message>
    <message>
        <source>Save backup before resetting to delivery settings?</source>
        <translation>Save backup before resetting to delivery settings?</translation>
    </message>
    <message>
        <source>Backup saved as %1. Reset to delivery settings now?</source>
        <translation>Backup saved as %1. Reset to delivery settings now?</translation>
    </message>
    <message>
        <source>Resetting to delivery settings. Please wait ...</source>
        <translation>Resetting to delivery settings. Please wait...</translation>
    </message>
    <message>
        <source>Load this set? Every setting is replaced and the controller restarts.</source>
        <translation>Load this set? Every setting is replaced and the controller restarts.</translation>
    </message>
    <message>
        <source>Reset to delivery settings? Every setting and the commissioning are deleted, and the controller restarts for a new commissioning.</source>
        <translation>Reset to delivery settings? Every setting and the commissioning are deleted, and the controller restarts for a new commissioning.</translation>
    </message>
    <message>
        <source>Parameter set successfully saved as:
%1</source>
        <translation>Parameter set successfully saved as:
%1</translation>
    </message>
    <message>
        <source>Delete this set?</source>
        <translation>Delete this set?</translation>
    </message>
    <message>
        <source>No factory settings saved yet. Save them first with Save factory settings, in expert mode.</source>
        <translation>No factory settings saved yet. Save them first with Save factory settings, in expert mode.</translation>
    </message>
</context>
<context>
    <name>PasswordProtectionCore</name>
    <message>
        <source>Too many wrong entries. Try again later.</source>
        <translation>Too many wrong entries. Try again later.</translation>
    </message>
    <message>
        <source>Password protection not enabled.</source>
        <translation>Password protection not enabled.</translation>
    </message>
    <message>
        <source>Password protection already unlocked. Lock now?</source>
        <translation>Password protection already unlocked. Lock now?</translation>
    </message>
    <message>
        <source>Password protection successfully activated.</source>
        <translation>Password protection successfully activated.</translation>
    </message>
    <message>
        <source>Enter the unlock password.</source>
        <translation>Enter the unlock password.</translation>
    </message>
    <message>
        <source>Password protection successfully unlocked.</source>
        <translation>Password protection successfully unlocked.</translation>
    </message>
    <message>
        <source>Wrong unlock password. Retry?</source>
        <translation>Wrong unlock password. Retry?</translation>
    </message>
    <message>
        <source>Password protection active.</source>
        <translation>Password protection active.</translation>
    </message>
    <message>
        <source>Enter current password.</source>
        <translation>Enter current password.</translation>
    </message>
    <message>
        <source>Wrong password. Retry?</source>
        <translation>Wrong password. Retry?</translation>
    </message>
    <message>
        <source>Enter the new password.</source>
        <translation>Enter the new password.</translation>
    </message>
    <message>
        <source>Invalid password. Retry?</source>
        <translation>Invalid password. Retry?</translation>
    </message>
    <message>
        <source>New password matches current. Retry?</source>
        <translation>New password matches current. Retry?</translation>
    </message>
    <message>
        <source>Repeat the new password.</source>
        <translation>Repeat the new password.</translation>
    </message>
    <message>
        <source>Passwords not match. Retry?</source>
        <translation>Passwords do not match. Retry?</translation>
    </message>
    <message>
        <source>New password successfully set.</source>
        <translation>New password successfully set.</translation>
    </message>
    <message>
        <source>Could not save the password!</source>
        <translation>Could not save the password!</translation>
    </message>
    <message>
        <source>Password recovery not enabled.</source>
        <translation>Password recovery not enabled.</translation>
    </message>
    <message>
        <source>Enter the recovery password.</source>
        <translation>Enter the recovery password.</translation>
    </message>
    <message>
        <source>Wrong recovery password. Retry?</source>
        <translation>Wrong recovery password. Retry?</translation>
    </message>
    <message>
        <source>Restore default password now?</source>
        <translation>Restore default password now?</translation>
    </message>
    <message>
        <source>Password successfully restored.</source>
        <translation>Password successfully restored.</translation>
    </message>
</context>
<context>
    <name>PumpDataResetPage</name>
    <message>
        <source>Pump data reset.</source>
        <translation>Pump data reset.</translation>
    </message>
    <message>
        <source>Circulation pump monitor off: nothing reset.</source>
        <translation>Circulation pump monitor off: nothing reset.</translation>
    </message>
    <message>
        <source>Reset the data of both pumps of %1?</source>
        <translation>Reset the data of both pumps of %1?</translation>
    </message>
    <message>
        <source>Reset the data of pump %1 of %2?</source>
        <translation>Reset the data of pump %1 of %2?</translation>
    </message>
</context>
<context>
    <name>QModbusClient</name>
    <message>
        <source>An invalid response has been received.</source>
        <translation>An invalid response has been received.</translation>
    </message>
    <message>
        <source>Device not connected.</source>
        <translation>Device not connected.</translation>
    </message>
    <message>
        <source>Invalid Modbus request.</source>
        <translation>Invalid Modbus request.</translation>
    </message>
</context>
<context>
    <name>ShutdownConfirmPage</name>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>press OK to confirm.</source>
        <translation>press OK to confirm.</translation>
    </message>
    <message>
        <source>no answer. Press OK to try again.</source>
        <translation>no answer. Press OK to try again.</translation>
    </message>
    <message>
        <source>refused. Press OK to try again.</source>
        <translation>refused. Press OK to try again.</translation>
    </message>
    <message>
        <source>the power-off service is not there. Press OK to try again.</source>
        <translation>the power-off service is not there. Press OK to try again.</translation>
    </message>
    <message>
        <source>taken, but the system is still running. Press OK to try again.</source>
        <translation>taken, but the system is still running. Press OK to try again.</translation>
    </message>
</context>
<context>
    <name>StartupAgreement</name>
    <message>
        <source>Agreement</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>The selected language stays after commissioning and can be freely changed from the main menu.</source>
        <translation>The selected language stays after commissioning and can be freely changed from the main menu.</translation>
    </message>
</context>
<context>
    <name>StartupDateTime</name>
    <message>
        <source>Date and time</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>StartupDone</name>
    <message>
        <source>Start-up done</source>
        <translation>Finish commissioning</translation>
    </message>
    <message>
        <source>Press &gt; to complete the commissioning and start the unit.</source>
        <translation>Press &gt; to complete the commissioning and start the unit.</translation>
    </message>
</context>
<context>
    <name>StartupFanScan</name>
    <message>
        <source>Fan scan</source>
        <translation>Fan scan</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Compatible</source>
        <translation>Compatible</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>%1: %2.%3</source>
        <translation>%1: %2.%3</translation>
    </message>
    <message>
        <source>Fan count 0: no fans to scan.</source>
        <translation>Fan count 0: no fans to scan.</translation>
    </message>
</context>
<context>
    <name>StartupFans</name>
    <message>
        <source>At least one control function must be switched on.</source>
        <translation>At least one control function must be switched on.</translation>
    </message>
    <message>
        <source>Please select a valid fan drive type.</source>
        <translation>Please select a valid fan drive type.</translation>
    </message>
    <message>
        <source>Commissioning of pad wetting with automatic purge is not possible.</source>
        <translation>Commissioning of pad wetting with automatic purge is not possible.</translation>
    </message>
    <message>
        <source>Fan ID %1 is not compatible with speed of %2</source>
        <translation>Fan ID %1 is not compatible with a speed of %2.</translation>
    </message>
    <message>
        <source>Choose a fan ID first.</source>
        <translation>Choose a fan ID first.</translation>
    </message>
</context>
<context>
    <name>StartupHeatExchanger</name>
    <message>
        <source>Commissioning of automatic purge is only possible with one coil.</source>
        <translation>Commissioning of automatic purge is only possible with one coil.</translation>
    </message>
    <message>
        <source>Commissioning of pad wetting is only possible with one coil.</source>
        <translation>Commissioning of pad wetting is only possible with one coil.</translation>
    </message>
</context>
<context>
    <name>StartupLanguage</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>A parameter set was loaded. Its settings are kept; the fans still need commissioning.</source>
        <translation>A parameter set was loaded. Its settings are kept; the fans still need commissioning.</translation>
    </message>
    <message>
        <source>Parameter set loaded</source>
        <translation>Parameter set loaded</translation>
    </message>
</context>
<context>
    <name>StartupMode</name>
    <message>
        <source>Start-up mode</source>
        <translation>Start-up mode</translation>
    </message>
    <message>
        <source>Continue start-up</source>
        <translation>Continue start-up</translation>
    </message>
    <message>
        <source>Load parameter set</source>
        <translation>Load parameter set</translation>
    </message>
</context>
<context>
    <name>StringEditor</name>
    <message>
        <source>%1 is not an address.</source>
        <translation>%1 is not an address.</translation>
    </message>
    <message>
        <source>%1 is not a valid value here.</source>
        <translation>%1 is not a valid value here.</translation>
    </message>
    <message>
        <source>Up, Down: position; turn: character</source>
        <translation>Up, Down: position; turn: character</translation>
    </message>
</context>
<context>
    <name>SystemMessages</name>
    <message>
        <source>Open events</source>
        <translation>Events log</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Close window</translation>
    </message>
</context>
<context>
    <name>TextsBoolType</name>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>off</source>
        <translation>off</translation>
    </message>
    <message>
        <source>on</source>
        <translation>on</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactive</translation>
    </message>
    <message>
        <source>active</source>
        <translation>active</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>heating</translation>
    </message>
    <message>
        <source>cooling</source>
        <translation>cooling</translation>
    </message>
    <message>
        <source>undershot</source>
        <translation>undershot</translation>
    </message>
    <message>
        <source>overrun</source>
        <translation>overrun</translation>
    </message>
</context>
<context>
    <name>TextsDataPoint</name>
    <message>
        <source>with offset</source>
        <comment>Control value (with offset)</comment>
        <translation>with offset</translation>
    </message>
    <message>
        <source>calculated</source>
        <comment>Fan speed (calculated)</comment>
        <translation>calculated</translation>
    </message>
    <message>
        <source>total</source>
        <comment>Total air volume</comment>
        <translation>total</translation>
    </message>
    <message>
        <source>no value</source>
        <comment>Indication for a missing value.</comment>
        <translation>no value</translation>
    </message>
    <message>
        <source>%1 signal</source>
        <comment>External device&apos;s kind: THD filter signal</comment>
        <translation>%1 signal</translation>
    </message>
    <message>
        <source>%1 alarm</source>
        <comment>External device&apos;s kind: THD filter alarm</comment>
        <translation>%1 alarm</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <comment>External device&apos;s kind: THD filter warning</comment>
        <translation>%1 warning</translation>
    </message>
    <message>
        <source>Raise %1 alarm</source>
        <comment>External device&apos;s kind: Raise THD filter alarm</comment>
        <translation>Raise %1 alarm</translation>
    </message>
    <message>
        <source>Raise %1 warning</source>
        <comment>External device&apos;s kind: Raise THD filter warning</comment>
        <translation>Raise %1 warning</translation>
    </message>
</context>
<context>
    <name>TextsEnumType</name>
    <message>
        <source>GenericDevice</source>
        <translation>Generic device</translation>
    </message>
    <message>
        <source>ThdFilter</source>
        <translation>THD filter</translation>
    </message>
    <message>
        <source>Auto internal</source>
        <translation>Auto internal</translation>
    </message>
    <message>
        <source>Auto external analog</source>
        <translation>Auto external analog</translation>
    </message>
    <message>
        <source>Auto external bus</source>
        <translation>Auto external bus</translation>
    </message>
    <message>
        <source>Slave external analog</source>
        <translation>Slave external analog</translation>
    </message>
    <message>
        <source>Slave external bus</source>
        <translation>Slave external bus</translation>
    </message>
    <message>
        <source>Condenser</source>
        <translation>Condenser</translation>
    </message>
    <message>
        <source>Dry cooler</source>
        <translation>Dry cooler</translation>
    </message>
    <message>
        <source>Bar (pressure setpoint)</source>
        <translation>Bar (setpoint)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>No error</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Cable break</translation>
    </message>
    <message>
        <source>Initialization error</source>
        <translation>Initialization error</translation>
    </message>
    <message>
        <source>Operation error</source>
        <translation>Operation error</translation>
    </message>
    <message>
        <source>Speed error</source>
        <translation>Speed error</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Backward</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Cooling</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heating</translation>
    </message>
    <message>
        <source>Baud1200</source>
        <translation>1200 Bd</translation>
    </message>
    <message>
        <source>Baud2400</source>
        <translation>2400 Bd</translation>
    </message>
    <message>
        <source>Baud4800</source>
        <translation>4800 Bd</translation>
    </message>
    <message>
        <source>Baud9600</source>
        <translation>9600 Bd</translation>
    </message>
    <message>
        <source>Baud19200</source>
        <translation>19200 Bd</translation>
    </message>
    <message>
        <source>Baud38400</source>
        <translation>38400 Bd</translation>
    </message>
    <message>
        <source>Baud57600</source>
        <translation>57600 Bd</translation>
    </message>
    <message>
        <source>Baud115200</source>
        <translation>115200 Bd</translation>
    </message>
    <message>
        <source>DataBits8ParityNoneStopBits1</source>
        <translation>8N1</translation>
    </message>
    <message>
        <source>DataBits8ParityNoneStopBits2</source>
        <translation>8N2</translation>
    </message>
    <message>
        <source>DataBits8ParityOddStopBits1</source>
        <translation>8O1</translation>
    </message>
    <message>
        <source>DataBits8ParityEvenStopBits1</source>
        <translation>8E1</translation>
    </message>
    <message>
        <source>SI (°C, bar)</source>
        <translation>SI (°C, bar)</translation>
    </message>
    <message>
        <source>IP (°F, psig)</source>
        <translation>IP (°F, psig)</translation>
    </message>
    <message>
        <source>Rsk210</source>
        <translation>RSK 210</translation>
    </message>
    <message>
        <source>Pt1000</source>
        <translation>Pt1000</translation>
    </message>
    <message>
        <source>Independent</source>
        <translation>Independent</translation>
    </message>
    <message>
        <source>OneColumnDifference</source>
        <translation>One column difference</translation>
    </message>
    <message>
        <source>ZeroColumnDifference</source>
        <translation>No column difference</translation>
    </message>
    <message>
        <source>AlongRow</source>
        <translation>Along the row</translation>
    </message>
    <message>
        <source>AlongColumn</source>
        <translation>Along the column</translation>
    </message>
    <message>
        <source>KeepLastValue</source>
        <translation>Keep last value</translation>
    </message>
    <message>
        <source>UseBypassValue</source>
        <translation>Use bypass value</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Failure</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>Association</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>SingleFanId</source>
        <translation>Single fan ID</translation>
    </message>
    <message>
        <source>NoFanId</source>
        <translation>No fan ID</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>StandardTavo</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>CompatibleVrdEc</source>
        <translation>Compatible VRD EC</translation>
    </message>
    <message>
        <source>DataFormat16Bit</source>
        <translation>16 bit</translation>
    </message>
    <message>
        <source>DataFormat32Bit</source>
        <translation>32 bit</translation>
    </message>
    <message>
        <source>Voltage_0_10V</source>
        <translation>Voltage 0-10 V</translation>
    </message>
    <message>
        <source>Voltage_2_10V</source>
        <translation>Voltage 2-10 V</translation>
    </message>
    <message>
        <source>Current_0_20mA</source>
        <translation>Current 0-20 mA</translation>
    </message>
    <message>
        <source>Current_4_20mA</source>
        <translation>Current 4-20 mA</translation>
    </message>
    <message>
        <source>ResistanceThermometer</source>
        <translation>Resistance thermometer</translation>
    </message>
    <message>
        <source>CustomVoltage</source>
        <translation>Custom voltage</translation>
    </message>
    <message>
        <source>CustomCurrent</source>
        <translation>Custom current</translation>
    </message>
    <message>
        <source>CustomResistance</source>
        <translation>Custom resistance</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Fans</translation>
    </message>
    <message>
        <source>ZpeUio</source>
        <translation>ZPE UIO</translation>
    </message>
    <message>
        <source>AiVoltage_0_10V</source>
        <translation>AI voltage 0-10 V</translation>
    </message>
    <message>
        <source>AiVoltage_2_10V</source>
        <translation>AI voltage 2-10 V</translation>
    </message>
    <message>
        <source>AiCurrent_0_20mA</source>
        <translation>AI current 0-20 mA</translation>
    </message>
    <message>
        <source>AiCurrent_4_20mA</source>
        <translation>AI current 4-20 mA</translation>
    </message>
    <message>
        <source>AiResistanceThermometer</source>
        <translation>AI resistance thermometer</translation>
    </message>
    <message>
        <source>AiCustomVoltage</source>
        <translation>AI custom voltage</translation>
    </message>
    <message>
        <source>AiCustomCurrent</source>
        <translation>AI custom current</translation>
    </message>
    <message>
        <source>AiCustomResistance</source>
        <translation>AI custom resistance</translation>
    </message>
    <message>
        <source>DigitalInput</source>
        <translation>Digital input</translation>
    </message>
    <message>
        <source>DigitalOutput</source>
        <translation>Digital output</translation>
    </message>
    <message>
        <source>AoVoltage_0_10V</source>
        <translation>AO voltage 0-10 V</translation>
    </message>
    <message>
        <source>AoVoltage_2_10V</source>
        <translation>AO voltage 2-10 V</translation>
    </message>
    <message>
        <source>AoCurrent_0_20mA</source>
        <translation>AO current 0-20 mA</translation>
    </message>
    <message>
        <source>AoCurrent_4_20mA</source>
        <translation>AO current 4-20 mA</translation>
    </message>
    <message>
        <source>AoCustomVoltage</source>
        <translation>AO custom voltage</translation>
    </message>
    <message>
        <source>AoCustomCurrent</source>
        <translation>AO custom current</translation>
    </message>
    <message>
        <source>HrcStepControl</source>
        <translation>Step control</translation>
    </message>
    <message>
        <source>HrcContinuousControl</source>
        <translation>Continuous control</translation>
    </message>
    <message>
        <source>HrcTempSetpoint</source>
        <translation>Temperature setpoint</translation>
    </message>
    <message>
        <source>HrcRelTempSetpoint</source>
        <translation>Relative temperature setpoint</translation>
    </message>
    <message>
        <source>HrcTempSetpointExternalAnalog</source>
        <translation>Temperature setpoint external analog</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Inverted</translation>
    </message>
    <message>
        <source>EcFan</source>
        <translation>EC fan</translation>
    </message>
    <message>
        <source>AnalogFanDrive</source>
        <translation>Analog fan drive</translation>
    </message>
    <message>
        <source>FrequencyDrive</source>
        <translation>Frequency drive</translation>
    </message>
    <message>
        <source>PerLitre</source>
        <translation>Per litre</translation>
    </message>
    <message>
        <source>PerCubicMetre</source>
        <translation>Per cubic metre</translation>
    </message>
    <message>
        <source>PerGallon</source>
        <translation>Per gallon</translation>
    </message>
    <message>
        <source>PerCubicFoot</source>
        <translation>Per cubic foot</translation>
    </message>
    <message>
        <source>PellXx1</source>
        <translation>PELL XX1</translation>
    </message>
    <message>
        <source>Vosk1</source>
        <translation>VOSK 1</translation>
    </message>
    <message>
        <source>Trimb1</source>
        <translation>TRIMB 1</translation>
    </message>
    <message>
        <source>PellEc2</source>
        <translation>PELL EC2</translation>
    </message>
    <message>
        <source>PellAc1</source>
        <translation>PELL AC1</translation>
    </message>
    <message>
        <source>Trimb2</source>
        <translation>TRIMB 2</translation>
    </message>
    <message>
        <source>TrimbFDrive1</source>
        <translation>TRIMB F-Drive 1</translation>
    </message>
    <message>
        <source>DrunLegacy</source>
        <translation>DRUN legacy</translation>
    </message>
    <message>
        <source>KeepLastBusValue</source>
        <translation>Keep last bus value</translation>
    </message>
    <message>
        <source>SwitchToAutoInternal</source>
        <translation>Switch to auto internal</translation>
    </message>
    <message>
        <source>SystemBoot</source>
        <translation>System boot</translation>
    </message>
    <message>
        <source>PowerOnReset</source>
        <translation>Power-on reset</translation>
    </message>
    <message>
        <source>IocFirmwareWatchdog</source>
        <translation>IOC firmware watchdog</translation>
    </message>
    <message>
        <source>IocModbusWatchdog</source>
        <translation>IOC Modbus watchdog</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>DigitalSignal</source>
        <translation>Digital signal</translation>
    </message>
    <message>
        <source>ModbusRtu</source>
        <translation>Modbus RTU</translation>
    </message>
    <message>
        <source>GrundfosMagna3D</source>
        <translation>Grundfos Magna3 D</translation>
    </message>
    <message>
        <source>WiloStratosMaxoD</source>
        <translation>Wilo Stratos Maxo-D</translation>
    </message>
    <message>
        <source>MaximumWaterFlow</source>
        <translation>Maximum water flow</translation>
    </message>
    <message>
        <source>ControlledWaterFlow</source>
        <translation>Controlled water flow</translation>
    </message>
</context>
<context>
    <name>TextsMenuLevel</name>
    <message>
        <source>Coil #%1</source>
        <translation>Coil %1</translation>
    </message>
    <message>
        <source>AI #%1</source>
        <translation>AI%1</translation>
    </message>
    <message>
        <source>AO #%1</source>
        <translation>AO%1</translation>
    </message>
    <message>
        <source>DI #%1</source>
        <translation>DI%1</translation>
    </message>
    <message>
        <source>DO #%1</source>
        <translation>DO%1</translation>
    </message>
    <message>
        <source>Fan #%1</source>
        <translation>Fan %1</translation>
    </message>
    <message>
        <source>Temperature sensor #%1</source>
        <translation>Temp. sensor %1</translation>
    </message>
    <message>
        <source>Pressure sensor #%1</source>
        <translation>Press. sensor %1</translation>
    </message>
    <message>
        <source>Temperature setpoint signal #%1</source>
        <translation>Temp. setp. signal %1</translation>
    </message>
    <message>
        <source>Pressure setpoint signal #%1</source>
        <translation>Press. setp. signal %1</translation>
    </message>
    <message>
        <source>Fan controlled value signal #%1</source>
        <translation>Fan control value signal %1</translation>
    </message>
    <message>
        <source>Temperature setpoint offset signal #%1</source>
        <translation>Temp. offset signal %1</translation>
    </message>
    <message>
        <source>Pressure setpoint offset signal #%1</source>
        <translation>Press. offset signal %1</translation>
    </message>
    <message>
        <source>Humidity sensor #%1</source>
        <translation>Humidity sensor %1</translation>
    </message>
    <message>
        <source>Conductivity sensor #%1</source>
        <translation>Cond. sensor %1</translation>
    </message>
    <message>
        <source>Fan group #%1</source>
        <translation>Fan group %1</translation>
    </message>
    <message>
        <source>Water section %1</source>
        <translation>Water section %1</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>HomeAutoModeForCoil</source>
        <translation>Auto mode</translation>
    </message>
    <message>
        <source>HomeSlaveModeForCoil</source>
        <translation>Slave mode</translation>
    </message>
    <message>
        <source>HomeManualModeForCoil</source>
        <translation>Manual mode</translation>
    </message>
    <message>
        <source>HomeForFanGroup</source>
        <translation>Fan group</translation>
    </message>
    <message>
        <source>HomeHydropadAutoModeDrain</source>
        <translation>Pad wetting</translation>
    </message>
    <message>
        <source>HomeHydropadAutoModeFlowSpBase</source>
        <translation>Pad wetting</translation>
    </message>
    <message>
        <source>HomeHydropadAutoModeFlowPv</source>
        <translation>Pad wetting</translation>
    </message>
    <message>
        <source>HomeHydropadManualModeFlowPv</source>
        <translation>Pad wetting</translation>
    </message>
    <message>
        <source>HomeHydropadFanCv</source>
        <translation>Pad wetting</translation>
    </message>
    <message>
        <source>HomeHydropadSplitWettingSectionAutoMode</source>
        <translation>Pad wetting</translation>
    </message>
    <message>
        <source>HomeHydropadSplitWettingSectionManualMode</source>
        <translation>Pad wetting</translation>
    </message>
    <message>
        <source>HomeHydropadServiceWetting</source>
        <translation>Pad wetting</translation>
    </message>
    <message>
        <source>HomeHydropadServiceUptime</source>
        <translation>Pad wetting</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>Setpoints</source>
        <translation>Setpoints</translation>
    </message>
    <message>
        <source>System date</source>
        <translation>System date</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>System time</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>System update</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>System slots</translation>
    </message>
    <message>
        <source>System shutdown</source>
        <translation>System shutdown</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>Readings Coil</source>
        <translation>Coil readings</translation>
    </message>
    <message>
        <source>Analog inputs</source>
        <translation>Analog inputs</translation>
    </message>
    <message>
        <source>Analog outputs</source>
        <translation>Analog outputs</translation>
    </message>
    <message>
        <source>Digital inputs</source>
        <translation>Digital inputs</translation>
    </message>
    <message>
        <source>Digital outputs</source>
        <translation>Digital outputs</translation>
    </message>
    <message>
        <source>ReadingsForTxioUio1</source>
        <translation>TXIO 08 inputs/outputs</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Fans</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>Temperature sensor</source>
        <translation>Temperature sensor</translation>
    </message>
    <message>
        <source>Pressure sensor</source>
        <translation>Pressure sensor</translation>
    </message>
    <message>
        <source>Temperature setpoint signal</source>
        <translation>Temperature setpoint signal</translation>
    </message>
    <message>
        <source>Pressure setpoint signal</source>
        <translation>Pressure setpoint signal</translation>
    </message>
    <message>
        <source>Fan controlled value signal</source>
        <translation>Fan control value signal</translation>
    </message>
    <message>
        <source>Temperature setpoint offset signal</source>
        <translation>Temperature setpoint offset signal</translation>
    </message>
    <message>
        <source>Pressure setpoint offset signal</source>
        <translation>Pressure setpoint offset signal</translation>
    </message>
    <message>
        <source>Humidity sensor</source>
        <translation>Humidity sensor</translation>
    </message>
    <message>
        <source>ReadingsForFanGroup</source>
        <translation>Fan group readings</translation>
    </message>
    <message>
        <source>ReadingsHydroPad</source>
        <translation>Pad wetting</translation>
    </message>
    <message>
        <source>ReadingsHydroPadSplitWettingSection</source>
        <translation>Water sections</translation>
    </message>
    <message>
        <source>ReadingsAutomaticPurge</source>
        <translation>Automatic purge</translation>
    </message>
    <message>
        <source>Conductivity sensor</source>
        <translation>Conductivity sensor</translation>
    </message>
    <message>
        <source>System status</source>
        <translation>System status</translation>
    </message>
    <message>
        <source>TXIO 08</source>
        <translation>TXIO 08</translation>
    </message>
    <message>
        <source>Network status</source>
        <translation>Network status</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>IPv4 settings</source>
        <translation>IPv4 settings</translation>
    </message>
    <message>
        <source>IPv6 settings</source>
        <translation>IPv6 settings</translation>
    </message>
    <message>
        <source>StatusForFanGroup</source>
        <translation>Fan group status</translation>
    </message>
    <message>
        <source>StatusForCoil</source>
        <translation>Coil status</translation>
    </message>
    <message>
        <source>StatusHrcOperationForCoil</source>
        <translation>HRC operation</translation>
    </message>
    <message>
        <source>StatusHrcSystemForCoil</source>
        <translation>HRC system</translation>
    </message>
    <message>
        <source>StatusBypassValveForCoil</source>
        <translation>Bypass valve</translation>
    </message>
    <message>
        <source>StatusHrcValveForCoil</source>
        <translation>HRC valve</translation>
    </message>
    <message>
        <source>StatusHydroPad</source>
        <translation>Pad wetting status</translation>
    </message>
    <message>
        <source>StatusAutomaticPurge</source>
        <translation>Automatic purge status</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Fans bypass mode</source>
        <translation>Fan bypass mode</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>I/O configuration</source>
        <translation>I/O configuration</translation>
    </message>
    <message>
        <source>ServiceIoForTxioUio1</source>
        <translation>TXIO 08 inputs/outputs</translation>
    </message>
    <message>
        <source>FactorySettings</source>
        <translation>Factory settings</translation>
    </message>
    <message>
        <source>FactorySettingsLoad</source>
        <translation>Load factory settings</translation>
    </message>
    <message>
        <source>FactorySettingsSave</source>
        <translation>Save factory settings</translation>
    </message>
    <message>
        <source>ConfirmDeliverySettings</source>
        <translation>Confirm delivery settings</translation>
    </message>
    <message>
        <source>ParamSet</source>
        <translation>Parameter sets</translation>
    </message>
    <message>
        <source>ParamSetLoad</source>
        <translation>Load parameter set</translation>
    </message>
    <message>
        <source>ParamSetLoadInternal</source>
        <translation>Load from internal memory</translation>
    </message>
    <message>
        <source>ParamSetLoadExternal</source>
        <translation>Load from USB stick</translation>
    </message>
    <message>
        <source>ParamSetSave</source>
        <translation>Save parameter set</translation>
    </message>
    <message>
        <source>ParamSetSaveInternal</source>
        <translation>Save to internal memory</translation>
    </message>
    <message>
        <source>ParamSetSaveExternal</source>
        <translation>Save to USB stick</translation>
    </message>
    <message>
        <source>ParamSetImport</source>
        <translation>Import parameter sets</translation>
    </message>
    <message>
        <source>ParamSetExport</source>
        <translation>Export parameter sets</translation>
    </message>
    <message>
        <source>ParamSetDeleteInternal</source>
        <translation>Delete parameter set</translation>
    </message>
    <message>
        <source>Fieldbus settings</source>
        <translation>Fieldbus settings</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Modbus RTU settings</source>
        <translation>Modbus RTU settings</translation>
    </message>
    <message>
        <source>ServiceFieldbusModbusRtuWatchdog</source>
        <translation>Modbus RTU watchdog</translation>
    </message>
    <message>
        <source>Modbus TCP settings</source>
        <translation>Modbus TCP settings</translation>
    </message>
    <message>
        <source>ServiceFieldbusModbusTcpWatchdog</source>
        <translation>Modbus TCP watchdog</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Standard mode</translation>
    </message>
    <message>
        <source>Control parameters</source>
        <translation>Control parameters</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Network settings</translation>
    </message>
    <message>
        <source>Ethernet settings</source>
        <translation>Ethernet settings</translation>
    </message>
    <message>
        <source>Cellular settings</source>
        <translation>Cellular settings</translation>
    </message>
    <message>
        <source>Wifi settings</source>
        <translation>Wi-Fi settings</translation>
    </message>
    <message>
        <source>Manual settings</source>
        <translation>Manual settings</translation>
    </message>
    <message>
        <source>Coils configuration</source>
        <translation>Coil configuration</translation>
    </message>
    <message>
        <source>Config Coil</source>
        <translation>Coil configuration</translation>
    </message>
    <message>
        <source>Fans configuration</source>
        <translation>Fan configuration</translation>
    </message>
    <message>
        <source>Fan configuration</source>
        <translation>Fan configuration</translation>
    </message>
    <message>
        <source>Heat exchanger configuration</source>
        <translation>Heat exchanger configuration</translation>
    </message>
    <message>
        <source>Regulation configuration</source>
        <translation>Control configuration</translation>
    </message>
    <message>
        <source>HeatReglModeControlSignal</source>
        <translation>Heating mode control signal</translation>
    </message>
    <message>
        <source>RegulationReleaseSignalForCoil</source>
        <translation>Release signal</translation>
    </message>
    <message>
        <source>RegulationFanLockSignalForCoil</source>
        <translation>Fan lock signal</translation>
    </message>
    <message>
        <source>Coil regulation</source>
        <translation>Coil control</translation>
    </message>
    <message>
        <source>Fan regulation</source>
        <translation>Fan control</translation>
    </message>
    <message>
        <source>Fan group regulation</source>
        <translation>Fan group control</translation>
    </message>
    <message>
        <source>Setpoint regulation</source>
        <translation>Setpoint control</translation>
    </message>
    <message>
        <source>Master external regulation</source>
        <translation>External master control</translation>
    </message>
    <message>
        <source>SwitchSetpointControlSignalForCoil</source>
        <translation>Setpoint switching signal</translation>
    </message>
    <message>
        <source>Nightsetback</source>
        <translation>Night setback</translation>
    </message>
    <message>
        <source>NightSetbackControlSignal</source>
        <translation>Night setback control signal</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Setpoint offset</source>
        <translation>Setpoint offset</translation>
    </message>
    <message>
        <source>FunctionsLimitSpOffsetMaxForCoil</source>
        <translation>Offset limit</translation>
    </message>
    <message>
        <source>FunctionsLimitSpOffsetMaxControlSignalForCoil</source>
        <translation>Offset limit control signal</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Manual mode</translation>
    </message>
    <message>
        <source>ManualModeMotorManagement</source>
        <translation>Motor management</translation>
    </message>
    <message>
        <source>ManualModeHydroPad</source>
        <translation>Pad wetting</translation>
    </message>
    <message>
        <source>ManualModeValveForCoil</source>
        <translation>Valves</translation>
    </message>
    <message>
        <source>ManualModeControlSignal</source>
        <translation>Manual mode control signal</translation>
    </message>
    <message>
        <source>Break free</source>
        <translation>Break free</translation>
    </message>
    <message>
        <source>Energy balance function</source>
        <translation>Energy balance function</translation>
    </message>
    <message>
        <source>Super low capacity motor management</source>
        <translation>Super low capacity motor mgmt.</translation>
    </message>
    <message>
        <source>FunctionsSlcmmPid</source>
        <translation>SLCMM control parameters</translation>
    </message>
    <message>
        <source>FunctionsSlcmmControlSignal</source>
        <translation>SLCMM control signal</translation>
    </message>
    <message>
        <source>Boost function</source>
        <translation>Boost function</translation>
    </message>
    <message>
        <source>LCMM configuration</source>
        <translation>LCMM configuration</translation>
    </message>
    <message>
        <source>Fans maintenance run</source>
        <translation>Fan maintenance run</translation>
    </message>
    <message>
        <source>MaintenanceRunControlSignalForFanGroup</source>
        <translation>Maintenance run control signal</translation>
    </message>
    <message>
        <source>Inverse run</source>
        <translation>Inverse run</translation>
    </message>
    <message>
        <source>FunctionsInverseRunForCoil</source>
        <translation>Inverse run monitoring</translation>
    </message>
    <message>
        <source>InverseRunControlSignal</source>
        <translation>Inverse run control signal</translation>
    </message>
    <message>
        <source>Subcooler</source>
        <translation>Subcooler</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoil</source>
        <translation>Circulation pump monitor</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump0</source>
        <translation>Pump 1</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump1</source>
        <translation>Pump 2</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump0StartOperation</source>
        <translation>Pump 1 running signal</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump1StartOperation</source>
        <translation>Pump 2 running signal</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump0ResetPumpData</source>
        <translation>Reset pump 1 data</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump1ResetPumpData</source>
        <translation>Reset pump 2 data</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilResetPumpData</source>
        <translation>Reset pump data</translation>
    </message>
    <message>
        <source>StartupParamSetLoad</source>
        <translation>Load parameter set</translation>
    </message>
    <message>
        <source>StartupHeatExchanger</source>
        <translation>Heat exchanger</translation>
    </message>
    <message>
        <source>StartupSystem</source>
        <translation>System</translation>
    </message>
    <message>
        <source>StartupHydroPad</source>
        <translation>Pad wetting</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>Display font</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>DiagnosisForFan</source>
        <translation>Fan diagnosis</translation>
    </message>
    <message>
        <source>DiagnosisForFlowControlForCoil</source>
        <translation>Flow control diagnosis</translation>
    </message>
    <message>
        <source>DiagnosisHydroPad</source>
        <translation>Pad wetting diagnosis</translation>
    </message>
    <message>
        <source>DiagnosisMonitors</source>
        <translation>Monitors</translation>
    </message>
    <message>
        <source>Fan alarms</source>
        <translation>Fan alarms</translation>
    </message>
    <message>
        <source>Fan warnings</source>
        <translation>Fan warnings</translation>
    </message>
    <message>
        <source>ServicePages</source>
        <translation>Service pages</translation>
    </message>
    <message>
        <source>StatusPages</source>
        <translation>Status pages</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>BypassValveForCoil</source>
        <translation>Bypass valve</translation>
    </message>
    <message>
        <source>BypassValveLimitValvePosMaxForCoil</source>
        <translation>Valve position limit</translation>
    </message>
    <message>
        <source>BypassValveLimitValvePosMaxControlSignalForCoil</source>
        <translation>Valve position limit control signal</translation>
    </message>
    <message>
        <source>BypassValveEmcyForCoil</source>
        <translation>Bypass valve emergency</translation>
    </message>
    <message>
        <source>HrcOperation</source>
        <translation>HRC operation</translation>
    </message>
    <message>
        <source>HrcOperationForCoil</source>
        <translation>HRC operation</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveConfigForCoil</source>
        <translation>HRC valve configuration</translation>
    </message>
    <message>
        <source>HrcSystemForCoil</source>
        <translation>HRC system</translation>
    </message>
    <message>
        <source>HrcRequestControlSignalForCoil</source>
        <translation>HRC request signal</translation>
    </message>
    <message>
        <source>HrcValveEmcyForCoil</source>
        <translation>HRC valve emergency</translation>
    </message>
    <message>
        <source>HrcPidForCoil</source>
        <translation>HRC control parameters</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpForCoil</source>
        <translation>Circulation pump alarm</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpForCoilForCirculationPump0</source>
        <translation>Pump 1</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpForCoilForCirculationPump1</source>
        <translation>Pump 2</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpControlSignalForCirculationPump0</source>
        <translation>Pump 1 alarm signal</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpControlSignalForCirculationPump1</source>
        <translation>Pump 2 alarm signal</translation>
    </message>
    <message>
        <source>StatusMonitors</source>
        <translation>Monitors</translation>
    </message>
    <message>
        <source>StatusMonitorsAmbientTemp</source>
        <translation>Ambient temperature</translation>
    </message>
    <message>
        <source>StatusMonitorsAmbientHumidity</source>
        <translation>Ambient humidity</translation>
    </message>
    <message>
        <source>StatusMonitorsWetBulbTemp</source>
        <translation>Wet-bulb temperature</translation>
    </message>
    <message>
        <source>StatusMonitorsForCoil</source>
        <translation>Coil monitors</translation>
    </message>
    <message>
        <source>StatusMonitorsInletTempForCoil</source>
        <translation>Inlet temperature</translation>
    </message>
    <message>
        <source>StatusMonitorsOutletTempForCoil</source>
        <translation>Outlet temperature</translation>
    </message>
    <message>
        <source>StatusMonitorsBrinePressForCoil</source>
        <translation>Brine pressure</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadInletTempOutletTempForCoil</source>
        <translation>ΔT inlet/outlet</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadOutletTempAmbientTempForCoil</source>
        <translation>ΔT outlet/ambient</translation>
    </message>
    <message>
        <source>StatusMonitorsRefrigPressForCoil</source>
        <translation>Refrigerant pressure</translation>
    </message>
    <message>
        <source>StatusMonitorsRefrigTempForCoil</source>
        <translation>Refrigerant temperature</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadRefrigTempAmbientTempForCoil</source>
        <translation>ΔT refrigerant/ambient</translation>
    </message>
    <message>
        <source>StatusMonitorsHrcAdvancedControlTempForCoil</source>
        <translation>HRC control temperature</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadInletTempHrcAdvancedControlTempForCoil</source>
        <translation>ΔT inlet/HRC control</translation>
    </message>
    <message>
        <source>ConfigMonitors</source>
        <translation>Monitors</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientTemp</source>
        <translation>Ambient temperature</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientHumidity</source>
        <translation>Ambient humidity</translation>
    </message>
    <message>
        <source>ConfigMonitorsWetBulbTemp</source>
        <translation>Wet-bulb temperature</translation>
    </message>
    <message>
        <source>ConfigMonitorsForCoil</source>
        <translation>Coil monitors</translation>
    </message>
    <message>
        <source>ConfigMonitorsInletTempForCoil</source>
        <translation>Inlet temperature</translation>
    </message>
    <message>
        <source>ConfigMonitorsOutletTempForCoil</source>
        <translation>Outlet temperature</translation>
    </message>
    <message>
        <source>ConfigMonitorsBrinePressForCoil</source>
        <translation>Brine pressure</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempOutletTempForCoil</source>
        <translation>ΔT inlet/outlet</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadOutletTempAmbientTempForCoil</source>
        <translation>ΔT outlet/ambient</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigPressForCoil</source>
        <translation>Refrigerant pressure</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigTempForCoil</source>
        <translation>Refrigerant temperature</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadRefrigTempAmbientTempForCoil</source>
        <translation>ΔT refrigerant/ambient</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientTempAlarmSignals</source>
        <translation>Alarm signals</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientHumidityAlarmSignals</source>
        <translation>Alarm signals</translation>
    </message>
    <message>
        <source>ConfigMonitorsWetBulbTempAlarmSignals</source>
        <translation>Alarm signals</translation>
    </message>
    <message>
        <source>ConfigMonitorsInletTempAlarmSignalsForCoil</source>
        <translation>Alarm signals</translation>
    </message>
    <message>
        <source>ConfigMonitorsOutletTempAlarmSignalsForCoil</source>
        <translation>Alarm signals</translation>
    </message>
    <message>
        <source>ConfigMonitorsBrinePressAlarmSignalsForCoil</source>
        <translation>Alarm signals</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempOutletTempAlarmSignalsForCoil</source>
        <translation>Alarm signals</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadOutletTempAmbientTempAlarmSignalsForCoil</source>
        <translation>Alarm signals</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigPressAlarmSignalsForCoil</source>
        <translation>Alarm signals</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigTempAlarmSignalsForCoil</source>
        <translation>Alarm signals</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadRefrigTempAmbientTempAlarmSignalsForCoil</source>
        <translation>Alarm signals</translation>
    </message>
    <message>
        <source>ConfigMonitorsHrcAdvancedControlTempForCoil</source>
        <translation>HRC control temperature</translation>
    </message>
    <message>
        <source>ConfigMonitorsHrcAdvancedControlTempAlarmSignalsForCoil</source>
        <translation>Alarm signals</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempHrcAdvancedControlTempForCoil</source>
        <translation>ΔT inlet/HRC control</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempHrcAdvancedControlTempAlarmSignalsForCoil</source>
        <translation>Alarm signals</translation>
    </message>
    <message>
        <source>ServiceDawSpray</source>
        <translation>DAWspray</translation>
    </message>
    <message>
        <source>ServiceHydroPad</source>
        <translation>Pad wetting</translation>
    </message>
    <message>
        <source>HydroPadRegulation</source>
        <translation>Pad control</translation>
    </message>
    <message>
        <source>HydroPadRegulationPid</source>
        <translation>Control parameters</translation>
    </message>
    <message>
        <source>HydroPadRegulationWetting</source>
        <translation>Wetting</translation>
    </message>
    <message>
        <source>HydroPadRegulationDraining</source>
        <translation>Draining</translation>
    </message>
    <message>
        <source>HydroPadDrainingExternalControlSignal</source>
        <translation>External drain signal</translation>
    </message>
    <message>
        <source>HydroPadRegulationFullLoad</source>
        <translation>Full load</translation>
    </message>
    <message>
        <source>HydroPadFullLoadControlsignal</source>
        <translation>Full load control signal</translation>
    </message>
    <message>
        <source>HydroPadReleaseWettingControlSignal</source>
        <translation>Wetting release signal</translation>
    </message>
    <message>
        <source>HydroPadAirParameters</source>
        <translation>Air parameters</translation>
    </message>
    <message>
        <source>HydroPadWaterMeter</source>
        <translation>Water meter</translation>
    </message>
    <message>
        <source>HydroPadSurge</source>
        <translation>Flushing</translation>
    </message>
    <message>
        <source>HydroPadMonitors</source>
        <translation>Monitors</translation>
    </message>
    <message>
        <source>HydroPadMonitorWaterFlowDeviation</source>
        <translation>Water flow deviation</translation>
    </message>
    <message>
        <source>HydroPadMonitorServiceInterval</source>
        <translation>Service interval</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalWetting</source>
        <translation>Wetting time</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalUptime</source>
        <translation>Total time</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalReset</source>
        <translation>Reset service interval</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalWettingConfirm</source>
        <translation>Confirm wetting time pre-warning</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalUptimeConfirm</source>
        <translation>Confirm total time pre-warning</translation>
    </message>
    <message>
        <source>HydroPadFanCv</source>
        <translation>Pad fan control value</translation>
    </message>
    <message>
        <source>HydroPadSplitWetting</source>
        <translation>Split wetting</translation>
    </message>
    <message>
        <source>HydroPadSplitWettingSection</source>
        <translation>Water sections</translation>
    </message>
    <message>
        <source>HydroPadSplitWettingSectionWaterMeter</source>
        <translation>Section water meter</translation>
    </message>
    <message>
        <source>FunctionsAnalogFanDrive</source>
        <translation>Analog fan drive</translation>
    </message>
    <message>
        <source>FunctionsAnalogFanDriveForFanGroup</source>
        <translation>Analog fan drive</translation>
    </message>
    <message>
        <source>FunctionsExtFanAlarm</source>
        <translation>External fan alarm</translation>
    </message>
    <message>
        <source>FunctionsExtFanDriveAlarm</source>
        <translation>External drive alarm</translation>
    </message>
    <message>
        <source>ServiceFreeCoolingForCoil</source>
        <translation>Free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingControl</source>
        <translation>Free cooling control</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcy</source>
        <translation>Valve emergency</translation>
    </message>
    <message>
        <source>FreeCoolingReleaseControlSignal</source>
        <translation>Free cooling release signal</translation>
    </message>
    <message>
        <source>FreeCoolingPid</source>
        <translation>Control parameters</translation>
    </message>
    <message>
        <source>FreeCoolingMasterExtern</source>
        <translation>External master</translation>
    </message>
    <message>
        <source>FreeCoolingMasterExternAnalog</source>
        <translation>External master analog</translation>
    </message>
    <message>
        <source>StatusFreeCoolingForCoil</source>
        <translation>Free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTemp</source>
        <translation>Ambient temperature condition</translation>
    </message>
    <message>
        <source>FreeCoolingCondiSpreadOutletTempAmbientTemp</source>
        <translation>ΔT outlet/ambient condition</translation>
    </message>
    <message>
        <source>FreeCoolingCondiTempSpDeviation</source>
        <translation>Setpoint deviation condition</translation>
    </message>
    <message>
        <source>PasswordProtection</source>
        <translation>Password protection</translation>
    </message>
    <message>
        <source>PasswordProtectionUnlockProtection</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>PasswordProtectionChangePassword</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>PasswordProtectionResetPassword</source>
        <translation>Reset password</translation>
    </message>
    <message>
        <source>DeviceData</source>
        <translation>Device data</translation>
    </message>
    <message>
        <source>ServiceAutomaticPurge</source>
        <translation>Automatic purge</translation>
    </message>
    <message>
        <source>AutomaticPurgeRegulation</source>
        <translation>Purge control</translation>
    </message>
    <message>
        <source>AutomaticPurgeWaterMeter</source>
        <translation>Water meters</translation>
    </message>
    <message>
        <source>AutomaticPurgeInletWaterMeter</source>
        <translation>Inlet water meter</translation>
    </message>
    <message>
        <source>AutomaticPurgeOutletWaterMeter</source>
        <translation>Outlet water meter</translation>
    </message>
    <message>
        <source>AutomaticPurgeMonitor</source>
        <translation>Conductivity monitor</translation>
    </message>
    <message>
        <source>AutomaticPurgeReleaseControlSignal</source>
        <translation>Purge release signal</translation>
    </message>
    <message>
        <source>AutomaticPurgeExternalControlSignal</source>
        <translation>External purge signal</translation>
    </message>
    <message>
        <source>NoiseBalancer</source>
        <translation>Noise balancer</translation>
    </message>
    <message>
        <source>NoiseBalancerForFan</source>
        <translation>Noise balancer per fan</translation>
    </message>
    <message>
        <source>NoiseBalancerForFanGroup</source>
        <translation>Noise balancer per fan group</translation>
    </message>
    <message>
        <source>StatusExtDeviceMonitor</source>
        <translation>External device</translation>
    </message>
    <message>
        <source>ExtDeviceMonitor</source>
        <translation>External device monitor</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorControlSignal</source>
        <translation>Signal input</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorIndicationsSignals</source>
        <translation>Indication signals</translation>
    </message>
    <message>
        <source>StartupFans</source>
        <translation>Fans</translation>
    </message>
    <message>
        <source>ETH%1 IPv4 manual</source>
        <translation>ETH%1 IPv4 manual settings</translation>
    </message>
    <message>
        <source>ETH%1 IPv6 manual</source>
        <translation>ETH%1 IPv6 manual settings</translation>
    </message>
</context>
<context>
    <name>TextsNodeClass</name>
    <message>
        <source>Root</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Ioc</source>
        <translation>I/O controller</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Language and units</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Env</source>
        <translation>Environment</translation>
    </message>
    <message>
        <source>HeatExchanger</source>
        <translation>Heat exchanger</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>Actuators</source>
        <translation>Actuators</translation>
    </message>
    <message>
        <source>Txio8</source>
        <translation>TXIO 08</translation>
    </message>
    <message>
        <source>DawPad</source>
        <translation>DAW pad</translation>
    </message>
    <message>
        <source>DawPump</source>
        <translation>DAW pump</translation>
    </message>
    <message>
        <source>DawSpray</source>
        <translation>DAWspray</translation>
    </message>
    <message>
        <source>AnalogInput</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>DigitalInput</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>AnalogOutput</source>
        <translation>AO</translation>
    </message>
    <message>
        <source>DigitalOutput</source>
        <translation>DO</translation>
    </message>
    <message>
        <source>Rs485Port</source>
        <translation>RS-485 port</translation>
    </message>
    <message>
        <source>EcFan</source>
        <translation>Fan</translation>
    </message>
    <message>
        <source>TempSensor</source>
        <translation>Temp. sensor</translation>
    </message>
    <message>
        <source>PressSensor</source>
        <translation>Press. sensor</translation>
    </message>
    <message>
        <source>TempSpSignal</source>
        <translation>Temp. setp. signal</translation>
    </message>
    <message>
        <source>PressSpSignal</source>
        <translation>Press. setp. signal</translation>
    </message>
    <message>
        <source>FanCvSignal</source>
        <translation>Fan control value signal</translation>
    </message>
    <message>
        <source>TempSpOffsetSignal</source>
        <translation>Temp. offset signal</translation>
    </message>
    <message>
        <source>PressSpOffsetSignal</source>
        <translation>Press. offset signal</translation>
    </message>
    <message>
        <source>Coils</source>
        <translation>Coils</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>Coil</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>FanRow</source>
        <translation>Fan row</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>Setpoint</translation>
    </message>
    <message>
        <source>SwitchSetpoint</source>
        <translation>Setpoint switching</translation>
    </message>
    <message>
        <source>InletTemp</source>
        <translation>Inlet temp.</translation>
    </message>
    <message>
        <source>OutletTemp</source>
        <translation>Outlet temp.</translation>
    </message>
    <message>
        <source>RefrigPress</source>
        <translation>Refrig. press.</translation>
    </message>
    <message>
        <source>RefrigTemp</source>
        <translation>Refrigerant temperature</translation>
    </message>
    <message>
        <source>Pid</source>
        <translation>Control parameters</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>ThresholdDependFanCv</source>
        <translation>Fan control value</translation>
    </message>
    <message>
        <source>FanCv</source>
        <translation>Control value</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Fans</translation>
    </message>
    <message>
        <source>MaintenanceRun</source>
        <translation>Maintenance run</translation>
    </message>
    <message>
        <source>StartMaintenanceRun</source>
        <translation>Maintenance run start</translation>
    </message>
    <message>
        <source>Lcmm</source>
        <translation>LCMM</translation>
    </message>
    <message>
        <source>AmbientTemp</source>
        <translation>Ambient temp.</translation>
    </message>
    <message>
        <source>NightSetback</source>
        <translation>Night setback</translation>
    </message>
    <message>
        <source>StartNightSetback</source>
        <translation>Night setback start</translation>
    </message>
    <message>
        <source>ManualMode</source>
        <translation>Manual mode</translation>
    </message>
    <message>
        <source>StartManualMode</source>
        <translation>Manual mode start</translation>
    </message>
    <message>
        <source>SwitchHeatReglMode</source>
        <translation>Heating mode switching</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>BreakFree</source>
        <translation>Break free</translation>
    </message>
    <message>
        <source>SpOffset</source>
        <translation>Setpoint offset</translation>
    </message>
    <message>
        <source>InverseRun</source>
        <translation>Inverse run</translation>
    </message>
    <message>
        <source>StartInverseRun</source>
        <translation>Inverse run start</translation>
    </message>
    <message>
        <source>Subcooler</source>
        <translation>Subcooler</translation>
    </message>
    <message>
        <source>ModbusRtu</source>
        <translation>Modbus RTU</translation>
    </message>
    <message>
        <source>ModbusTcp</source>
        <translation>Modbus TCP</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Eth</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Wlan</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>WetBulbTemp</source>
        <translation>Wet-bulb temperature</translation>
    </message>
    <message>
        <source>BrinePress</source>
        <translation>Brine pressure</translation>
    </message>
    <message>
        <source>ForFanRow</source>
        <translation>Fan row</translation>
    </message>
    <message>
        <source>ForCoil</source>
        <translation>Coil</translation>
    </message>
    <message>
        <source>MotorManagement</source>
        <translation>Motor management</translation>
    </message>
    <message>
        <source>Regulation</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>Slcmm</source>
        <translation>SLCMM</translation>
    </message>
    <message>
        <source>BoostMode</source>
        <translation>Boost mode</translation>
    </message>
    <message>
        <source>EnergyBalance</source>
        <translation>Energy balance</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>FanRows</source>
        <translation>Fan rows</translation>
    </message>
    <message>
        <source>FanGroups</source>
        <translation>Fan groups</translation>
    </message>
    <message>
        <source>FanGroup</source>
        <translation>Fan group</translation>
    </message>
    <message>
        <source>ForFanGroup</source>
        <translation>Fan group</translation>
    </message>
    <message>
        <source>MasterFanCv</source>
        <translation>Master control value</translation>
    </message>
    <message>
        <source>ForSetpoint</source>
        <translation>Setpoint</translation>
    </message>
    <message>
        <source>ReglMode</source>
        <translation>Control mode</translation>
    </message>
    <message>
        <source>SwitchRelease</source>
        <translation>Release switching</translation>
    </message>
    <message>
        <source>HumiditySensor</source>
        <translation>Humidity sensor</translation>
    </message>
    <message>
        <source>AmbientHumidity</source>
        <translation>Air humidity</translation>
    </message>
    <message>
        <source>ForFan</source>
        <translation>Fan</translation>
    </message>
    <message>
        <source>AllReglAlarmActive</source>
        <translation>Control alarm</translation>
    </message>
    <message>
        <source>AllReglWarningActive</source>
        <translation>Control warning</translation>
    </message>
    <message>
        <source>MotorReglOperationActive</source>
        <translation>Motor management operation</translation>
    </message>
    <message>
        <source>Ip4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>Ip6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>FanAirVolume</source>
        <translation>Air volume</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>ThresholdDependOutletTemp</source>
        <translation>Outlet temperature</translation>
    </message>
    <message>
        <source>ThresholdDependRefrigPress</source>
        <translation>Refrigerant pressure</translation>
    </message>
    <message>
        <source>ThresholdDependRefrigTemp</source>
        <translation>Refrigerant temperature</translation>
    </message>
    <message>
        <source>ThresholdDependAmbientTemp</source>
        <translation>Ambient temperature</translation>
    </message>
    <message>
        <source>ThresholdActive</source>
        <translation>Threshold active</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Commissioning</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>SubcoolerFanCv</source>
        <translation>Fan control value</translation>
    </message>
    <message>
        <source>Nameserver</source>
        <translation>Name server</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>StandardMode</source>
        <translation>Standard mode</translation>
    </message>
    <message>
        <source>FlowControl</source>
        <translation>Flow control</translation>
    </message>
    <message>
        <source>ForBypassValve</source>
        <translation>Bypass valve</translation>
    </message>
    <message>
        <source>ForHrcValve</source>
        <translation>HRC valve</translation>
    </message>
    <message>
        <source>BypassValvePos</source>
        <translation>Bypass valve position</translation>
    </message>
    <message>
        <source>HrcValvePos</source>
        <translation>HRC valve position</translation>
    </message>
    <message>
        <source>HrcOperation</source>
        <translation>HRC operation</translation>
    </message>
    <message>
        <source>HrcRequest</source>
        <translation>HRC request</translation>
    </message>
    <message>
        <source>SwitchHrcRequest</source>
        <translation>HRC request switching</translation>
    </message>
    <message>
        <source>HrcReleaseActive</source>
        <translation>HRC release</translation>
    </message>
    <message>
        <source>EmcyOperation</source>
        <translation>Emergency operation</translation>
    </message>
    <message>
        <source>HrcSystem</source>
        <translation>HRC system</translation>
    </message>
    <message>
        <source>ForCirculationPump</source>
        <translation>Circulation pump</translation>
    </message>
    <message>
        <source>AlarmCirculationPump</source>
        <translation>Circulation pump alarm</translation>
    </message>
    <message>
        <source>StartAlarmCirculationPump</source>
        <translation>Circulation pump alarm input</translation>
    </message>
    <message>
        <source>FanLock</source>
        <translation>Fan lock</translation>
    </message>
    <message>
        <source>SwitchFanLock</source>
        <translation>Fan lock switching</translation>
    </message>
    <message>
        <source>HrcFanLockActive</source>
        <translation>HRC fan lock</translation>
    </message>
    <message>
        <source>SwitchLimitSpOffsetMax</source>
        <translation>Offset limit switching</translation>
    </message>
    <message>
        <source>LimitSpOffsetMax</source>
        <translation>Offset limit</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMax</source>
        <translation>Valve position limit</translation>
    </message>
    <message>
        <source>SwitchLimitBypassValvePosMax</source>
        <translation>Valve position limit switching</translation>
    </message>
    <message>
        <source>HrcRequestActive</source>
        <translation>HRC request</translation>
    </message>
    <message>
        <source>SpreadInletTempOutletTemp</source>
        <translation>ΔT inlet/outlet</translation>
    </message>
    <message>
        <source>SpreadOutletTempAmbientTemp</source>
        <translation>ΔT outlet/ambient</translation>
    </message>
    <message>
        <source>SpreadRefrigTempAmbientTemp</source>
        <translation>ΔT refrigerant/ambient</translation>
    </message>
    <message>
        <source>TempGroupAlarm</source>
        <translation>Temperature alarm</translation>
    </message>
    <message>
        <source>PressGroupAlarm</source>
        <translation>Pressure alarm</translation>
    </message>
    <message>
        <source>HumidityGroupAlarm</source>
        <translation>Humidity alarm</translation>
    </message>
    <message>
        <source>SpreadGroupAlarm</source>
        <translation>ΔT alarm</translation>
    </message>
    <message>
        <source>ForAmbientTemp</source>
        <translation>Ambient temperature</translation>
    </message>
    <message>
        <source>ForAmbientHumidity</source>
        <translation>Ambient humidity</translation>
    </message>
    <message>
        <source>ForWetBulbTemp</source>
        <translation>Wet-bulb temperature</translation>
    </message>
    <message>
        <source>ForInletTemp</source>
        <translation>Inlet temperature</translation>
    </message>
    <message>
        <source>ForOutletTemp</source>
        <translation>Outlet temperature</translation>
    </message>
    <message>
        <source>ForBrinePress</source>
        <translation>Brine pressure</translation>
    </message>
    <message>
        <source>ForRefrigPress</source>
        <translation>Refrigerant pressure</translation>
    </message>
    <message>
        <source>ForRefrigTemp</source>
        <translation>Refrigerant temperature</translation>
    </message>
    <message>
        <source>ForSpreadInletTempOutletTemp</source>
        <translation>ΔT inlet/outlet</translation>
    </message>
    <message>
        <source>ForSpreadOutletTempAmbientTemp</source>
        <translation>ΔT outlet/ambient</translation>
    </message>
    <message>
        <source>ForSpreadRefrigTempAmbientTemp</source>
        <translation>ΔT refrigerant/ambient</translation>
    </message>
    <message>
        <source>Zpe</source>
        <translation>ZPE</translation>
    </message>
    <message>
        <source>Uio</source>
        <translation>UIO</translation>
    </message>
    <message>
        <source>UioType1</source>
        <translation>UIO input</translation>
    </message>
    <message>
        <source>UioType2</source>
        <translation>UIO output</translation>
    </message>
    <message>
        <source>SwitchSlcmmRelease</source>
        <translation>SLCMM release switching</translation>
    </message>
    <message>
        <source>HrcAdvancedControlTemp</source>
        <translation>HRC control temperature</translation>
    </message>
    <message>
        <source>SpreadInletTempHrcAdvancedControlTemp</source>
        <translation>ΔT inlet/HRC control</translation>
    </message>
    <message>
        <source>ForHrcAdvancedControlTemp</source>
        <translation>HRC control temperature</translation>
    </message>
    <message>
        <source>ForSpreadInletTempHrcAdvancedControlTemp</source>
        <translation>ΔT inlet/HRC control</translation>
    </message>
    <message>
        <source>FanDriveCv</source>
        <translation>Drive control value</translation>
    </message>
    <message>
        <source>AnalogFanDrive</source>
        <translation>Analog fan drive</translation>
    </message>
    <message>
        <source>StartExtFanDriveAlarm</source>
        <translation>External drive alarm input</translation>
    </message>
    <message>
        <source>StartExtFanAlarm</source>
        <translation>External fan alarm input</translation>
    </message>
    <message>
        <source>HydroPad</source>
        <translation>Pad wetting</translation>
    </message>
    <message>
        <source>PadWaterFlowSp</source>
        <translation>Water flow setpoint</translation>
    </message>
    <message>
        <source>PadFullLoad</source>
        <translation>Full load</translation>
    </message>
    <message>
        <source>PadFullLoadRelease</source>
        <translation>Full load release</translation>
    </message>
    <message>
        <source>SwitchPadFullLoadRelease</source>
        <translation>Full load release switching</translation>
    </message>
    <message>
        <source>PadWettingValve</source>
        <translation>Wetting valve</translation>
    </message>
    <message>
        <source>PadWettingValveCv</source>
        <translation>Wetting valve control value</translation>
    </message>
    <message>
        <source>PadDrainValveClose</source>
        <translation>Drain valve closed</translation>
    </message>
    <message>
        <source>PadWaterMeter</source>
        <translation>Water meter</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviation</source>
        <translation>Water flow deviation</translation>
    </message>
    <message>
        <source>PadServiceMonitor</source>
        <translation>Service interval</translation>
    </message>
    <message>
        <source>PadServiceMonitorWetting</source>
        <translation>Wetting time</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptime</source>
        <translation>Total time</translation>
    </message>
    <message>
        <source>PadSurge</source>
        <translation>Flushing</translation>
    </message>
    <message>
        <source>PadExtDrain</source>
        <translation>External drain</translation>
    </message>
    <message>
        <source>StartPadExtDrain</source>
        <translation>External drain input</translation>
    </message>
    <message>
        <source>PadRelease</source>
        <translation>Wetting release</translation>
    </message>
    <message>
        <source>SwitchPadRelease</source>
        <translation>Wetting release switching</translation>
    </message>
    <message>
        <source>HydroReglOperationActive</source>
        <translation>Wetting operation</translation>
    </message>
    <message>
        <source>FreeCooling</source>
        <translation>Free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingRelease</source>
        <translation>Free cooling release</translation>
    </message>
    <message>
        <source>SwitchFreeCoolingRelease</source>
        <translation>Free cooling release switching</translation>
    </message>
    <message>
        <source>FreeCoolingValve</source>
        <translation>Free cooling valve</translation>
    </message>
    <message>
        <source>FreeCoolingValveCv</source>
        <translation>Free cooling valve control value</translation>
    </message>
    <message>
        <source>MasterFreeCoolingValveCv</source>
        <translation>Master valve control value</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvSignal</source>
        <translation>Valve control value signal</translation>
    </message>
    <message>
        <source>ForFreeCoolingValve</source>
        <translation>Free cooling valve</translation>
    </message>
    <message>
        <source>OneFreeCoolingValveOperationActive</source>
        <translation>Free cooling operation</translation>
    </message>
    <message>
        <source>FreeCoolingFanLockActive</source>
        <translation>Free cooling fan lock</translation>
    </message>
    <message>
        <source>PasswordProtection</source>
        <translation>Password protection</translation>
    </message>
    <message>
        <source>Vfd</source>
        <translation>Frequency drive</translation>
    </message>
    <message>
        <source>DeviceData</source>
        <translation>Device data</translation>
    </message>
    <message>
        <source>CirculationPumpMonitor</source>
        <translation>Circulation pump monitor</translation>
    </message>
    <message>
        <source>StartCirculationPumpOperation</source>
        <translation>Circulation pump start</translation>
    </message>
    <message>
        <source>AutomaticPurge</source>
        <translation>Automatic purge</translation>
    </message>
    <message>
        <source>PurgeValveOpen</source>
        <translation>Purge valve open</translation>
    </message>
    <message>
        <source>ConductivityWarning</source>
        <translation>Conductivity warning</translation>
    </message>
    <message>
        <source>ConductivityWarningActive</source>
        <translation>Conductivity warning</translation>
    </message>
    <message>
        <source>PurgeExtDrain</source>
        <translation>External purge</translation>
    </message>
    <message>
        <source>SwitchPurgeExtDrain</source>
        <translation>External purge switching</translation>
    </message>
    <message>
        <source>BasinInletWaterMeter</source>
        <translation>Inlet water meter</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeter</source>
        <translation>Outlet water meter</translation>
    </message>
    <message>
        <source>ConductivitySensor</source>
        <translation>Cond. sensor</translation>
    </message>
    <message>
        <source>PurgeRelease</source>
        <translation>Purge release</translation>
    </message>
    <message>
        <source>SwitchPurgeRelease</source>
        <translation>Purge release switching</translation>
    </message>
    <message>
        <source>BasinConductivity</source>
        <translation>Conductivity</translation>
    </message>
    <message>
        <source>PadSplitWetting</source>
        <translation>Split wetting</translation>
    </message>
    <message>
        <source>PadSplitWettingSection</source>
        <translation>Water section</translation>
    </message>
</context>
<context>
    <name>TextsNodeInterface</name>
    <message>
        <source>Not selected</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>TextsParamClass</name>
    <message>
        <source>AnalogInputCurrentMin</source>
        <translation>Current min.</translation>
    </message>
    <message>
        <source>AnalogInputCurrentMax</source>
        <translation>Current max.</translation>
    </message>
    <message>
        <source>AnalogInputCurrent</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>AnalogInputVoltageMin</source>
        <translation>Voltage min.</translation>
    </message>
    <message>
        <source>AnalogInputVoltageMax</source>
        <translation>Voltage max.</translation>
    </message>
    <message>
        <source>AnalogInputVoltage</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>AnalogInputResistanceMin</source>
        <translation>Resistance min.</translation>
    </message>
    <message>
        <source>AnalogInputResistanceMax</source>
        <translation>Resistance max.</translation>
    </message>
    <message>
        <source>AnalogInputResistance</source>
        <translation>Resistance</translation>
    </message>
    <message>
        <source>SignalInvert</source>
        <translation>Invert signal</translation>
    </message>
    <message>
        <source>DigitalSignalValue</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>DigitalInputImpulseCounter</source>
        <translation>Impulse counter</translation>
    </message>
    <message>
        <source>DigitalInputImpulseFreq</source>
        <translation>Impulse frequency</translation>
    </message>
    <message>
        <source>AnalogSignalSrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>AnalogOutputVoltageMin</source>
        <translation>Voltage min.</translation>
    </message>
    <message>
        <source>AnalogOutputVoltageMax</source>
        <translation>Voltage max.</translation>
    </message>
    <message>
        <source>AnalogOutputVoltage</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>DigitalSignalSrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>AnalogInputSrc</source>
        <translation>Analog input</translation>
    </message>
    <message>
        <source>ResistanceTempSensor</source>
        <translation>Sensor type</translation>
    </message>
    <message>
        <source>SensorTempMin</source>
        <translation>Temperature min.</translation>
    </message>
    <message>
        <source>SensorTempMax</source>
        <translation>Temperature max.</translation>
    </message>
    <message>
        <source>SensorPressMin</source>
        <translation>Pressure min.</translation>
    </message>
    <message>
        <source>SensorPressMax</source>
        <translation>Pressure max.</translation>
    </message>
    <message>
        <source>SignalTempSpMin</source>
        <translation>Temperature setpoint min.</translation>
    </message>
    <message>
        <source>SignalTempSpMax</source>
        <translation>Temperature setpoint max.</translation>
    </message>
    <message>
        <source>SignalPressSpMin</source>
        <translation>Pressure setpoint min.</translation>
    </message>
    <message>
        <source>SignalPressSpMax</source>
        <translation>Pressure setpoint max.</translation>
    </message>
    <message>
        <source>SignalFanCvMin</source>
        <translation>Signal control value min.</translation>
    </message>
    <message>
        <source>SignalFanCvMax</source>
        <translation>Signal control value max.</translation>
    </message>
    <message>
        <source>SignalTempSpOffsetMin</source>
        <translation>Temperature offset min.</translation>
    </message>
    <message>
        <source>SignalTempSpOffsetMax</source>
        <translation>Temperature offset max.</translation>
    </message>
    <message>
        <source>SignalPressSpOffsetMin</source>
        <translation>Pressure offset min.</translation>
    </message>
    <message>
        <source>SignalPressSpOffsetMax</source>
        <translation>Pressure offset max.</translation>
    </message>
    <message>
        <source>MonitorOn</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>MonitorInletTempMin</source>
        <translation>Inlet temperature min.</translation>
    </message>
    <message>
        <source>MonitorInletTempMax</source>
        <translation>Inlet temperature max.</translation>
    </message>
    <message>
        <source>MonitorInletTempHyst</source>
        <translation>Inlet temperature hysteresis</translation>
    </message>
    <message>
        <source>MonitorOutletTempMin</source>
        <translation>Outlet temperature min.</translation>
    </message>
    <message>
        <source>MonitorOutletTempMax</source>
        <translation>Outlet temperature max.</translation>
    </message>
    <message>
        <source>MonitorOutletTempHyst</source>
        <translation>Outlet temperature hysteresis</translation>
    </message>
    <message>
        <source>MonitorAmbientTempMin</source>
        <translation>Ambient temperature min.</translation>
    </message>
    <message>
        <source>MonitorAmbientTempMax</source>
        <translation>Ambient temperature max.</translation>
    </message>
    <message>
        <source>MonitorAmbientTempHyst</source>
        <translation>Ambient temperature hysteresis</translation>
    </message>
    <message>
        <source>MonitorBrinePressMin</source>
        <translation>Brine pressure min.</translation>
    </message>
    <message>
        <source>MonitorBrinePressMax</source>
        <translation>Brine pressure max.</translation>
    </message>
    <message>
        <source>MonitorBrinePressHyst</source>
        <translation>Brine pressure hysteresis</translation>
    </message>
    <message>
        <source>EcFanId</source>
        <translation>Fan ID</translation>
    </message>
    <message>
        <source>EcFanMotorType</source>
        <translation>Motor type</translation>
    </message>
    <message>
        <source>EcFanVersion</source>
        <translation>Fan version</translation>
    </message>
    <message>
        <source>EcFanDiameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>EcFanPhaseCount</source>
        <translation>Phases</translation>
    </message>
    <message>
        <source>EcFanSpeedMin</source>
        <translation>Speed min.</translation>
    </message>
    <message>
        <source>EcFanSpeedMax</source>
        <translation>Speed max.</translation>
    </message>
    <message>
        <source>CoilCount</source>
        <translation>Number of coils</translation>
    </message>
    <message>
        <source>DigitalInputSrc</source>
        <translation>Digital input</translation>
    </message>
    <message>
        <source>HeatExchanger</source>
        <translation>Heat exchanger</translation>
    </message>
    <message>
        <source>Refrigerant</source>
        <translation>Refrigerant</translation>
    </message>
    <message>
        <source>SetpointCount</source>
        <translation>Number of setpoints</translation>
    </message>
    <message>
        <source>TempSp</source>
        <translation>Setpoint</translation>
    </message>
    <message>
        <source>PressSp</source>
        <translation>Setpoint</translation>
    </message>
    <message>
        <source>TempSrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>TempValue</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>PressSrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>PressValue</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>PidGain</source>
        <translation>Gain Kp</translation>
    </message>
    <message>
        <source>PidTi</source>
        <translation>Integral time Ti</translation>
    </message>
    <message>
        <source>PidTd</source>
        <translation>Derivative time Td</translation>
    </message>
    <message>
        <source>ThresholdOn</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>ThresholdDependOn</source>
        <translation>Depends on</translation>
    </message>
    <message>
        <source>ThresholdCondiFanCvMax</source>
        <translation>Fan control value max.</translation>
    </message>
    <message>
        <source>ThresholdCondiOutletTempMax</source>
        <translation>Outlet temperature max.</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigPressMax</source>
        <translation>Refrigerant pressure max.</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigTempMax</source>
        <translation>Refrigerant temperature max.</translation>
    </message>
    <message>
        <source>ThresholdCondiAmbientTempMax</source>
        <translation>Ambient temperature max.</translation>
    </message>
    <message>
        <source>ThresholdEmcyFanOn</source>
        <translation>Emergency fan operation</translation>
    </message>
    <message>
        <source>ThresholdEmcyFanCv</source>
        <translation>Emergency control value</translation>
    </message>
    <message>
        <source>ThresholdActive</source>
        <translation>Threshold active</translation>
    </message>
    <message>
        <source>FanCv</source>
        <translation>Control value</translation>
    </message>
    <message>
        <source>FanRowCount</source>
        <translation>Number of fan rows</translation>
    </message>
    <message>
        <source>MaintenanceRunOn</source>
        <translation>Maintenance run</translation>
    </message>
    <message>
        <source>MaintenanceRunInterval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>MaintenanceRunDuration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>LcmmOn</source>
        <translation>LCMM</translation>
    </message>
    <message>
        <source>LcmmHyst</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>LcmmFanCyclingOn</source>
        <translation>Fan cycling</translation>
    </message>
    <message>
        <source>LcmmFanStepFactor</source>
        <translation>Fan step factor</translation>
    </message>
    <message>
        <source>LcmmFanColumnMode</source>
        <translation>Column mode</translation>
    </message>
    <message>
        <source>FanCount</source>
        <translation>Number of fans</translation>
    </message>
    <message>
        <source>FanLayout</source>
        <translation>Fan layout</translation>
    </message>
    <message>
        <source>FanCvBase</source>
        <translation>Base control value</translation>
    </message>
    <message>
        <source>FanCvStart</source>
        <translation>Start control value</translation>
    </message>
    <message>
        <source>FanCvMax</source>
        <translation>Control value max.</translation>
    </message>
    <message>
        <source>FanCvMin</source>
        <translation>Control value min.</translation>
    </message>
    <message>
        <source>NightSetbackOn</source>
        <translation>Night setback</translation>
    </message>
    <message>
        <source>NightSetbackFanCvMax</source>
        <translation>Night control value max.</translation>
    </message>
    <message>
        <source>NightSetbackStartTime</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>NightSetbackStopTime</source>
        <translation>Stop time</translation>
    </message>
    <message>
        <source>ManualFanOn</source>
        <translation>Manual fan operation</translation>
    </message>
    <message>
        <source>ManualFanCv</source>
        <translation>Manual control value</translation>
    </message>
    <message>
        <source>ManualFanInvert</source>
        <translation>Inverse direction</translation>
    </message>
    <message>
        <source>OperatingMode</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>ReglMode</source>
        <translation>Control mode</translation>
    </message>
    <message>
        <source>BypassFanMode</source>
        <translation>Bypass mode</translation>
    </message>
    <message>
        <source>BypassFanCv</source>
        <translation>Bypass control value</translation>
    </message>
    <message>
        <source>BreakFreeOn</source>
        <translation>Break free</translation>
    </message>
    <message>
        <source>TempSpOffsetRefSrc</source>
        <translation>Reference source</translation>
    </message>
    <message>
        <source>SpOffsetOn</source>
        <translation>Setpoint offset</translation>
    </message>
    <message>
        <source>TempSpOffsetMax</source>
        <translation>Offset max.</translation>
    </message>
    <message>
        <source>TempSpOffsetDelta</source>
        <translation>Offset delta</translation>
    </message>
    <message>
        <source>InverseRunOn</source>
        <translation>Inverse run</translation>
    </message>
    <message>
        <source>InverseRunInterval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>InverseRunDuration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>InverseRunFanCv</source>
        <translation>Inverse run control value</translation>
    </message>
    <message>
        <source>InverseRunCondiFanCvMax</source>
        <translation>Fan control value max.</translation>
    </message>
    <message>
        <source>InverseRunStartTime</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>InverseRunStopTime</source>
        <translation>Stop time</translation>
    </message>
    <message>
        <source>InverseRunMonitorOn</source>
        <translation>Setpoint monitor</translation>
    </message>
    <message>
        <source>InverseRunMonitorTempSpDeviationMax</source>
        <translation>Temperature deviation max.</translation>
    </message>
    <message>
        <source>InverseRunMonitorPressSpDeviationMax</source>
        <translation>Pressure deviation max.</translation>
    </message>
    <message>
        <source>SubcoolerOn</source>
        <translation>Subcooler</translation>
    </message>
    <message>
        <source>ModbusRtuOn</source>
        <translation>Modbus RTU</translation>
    </message>
    <message>
        <source>ModbusAddress</source>
        <translation>Modbus address</translation>
    </message>
    <message>
        <source>ModbusRtuBaudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>ModbusRtuFraming</source>
        <translation>Framing</translation>
    </message>
    <message>
        <source>ModbusTcpOn</source>
        <translation>Modbus TCP</translation>
    </message>
    <message>
        <source>Ip4Address</source>
        <translation>IPv4 address</translation>
    </message>
    <message>
        <source>Ip6Address</source>
        <translation>IPv6 address</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>UnitSystem</source>
        <translation>Unit system</translation>
    </message>
    <message>
        <source>EcFanErrorState</source>
        <translation>Error state</translation>
    </message>
    <message>
        <source>FanRotationDirection</source>
        <translation>Rotation direction</translation>
    </message>
    <message>
        <source>AnalogSignalValue</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>BelongsToFanRow</source>
        <translation>Fan row</translation>
    </message>
    <message>
        <source>EcFanSpeedRpm</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>EcFanSpeedPercent</source>
        <translation>Relative speed</translation>
    </message>
    <message>
        <source>EcFanPower</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>EcFanMotorTemp</source>
        <translation>Motor temperature</translation>
    </message>
    <message>
        <source>EcFanModuleTemp</source>
        <translation>Module temperature</translation>
    </message>
    <message>
        <source>EcFanOperatingTime</source>
        <translation>Operating time</translation>
    </message>
    <message>
        <source>EcFanAlarmActive</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>EcFanWarningActive</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>EcFanAlarmPhase</source>
        <translation>Phase failure</translation>
    </message>
    <message>
        <source>EcFanAlarmPowerOverheated</source>
        <translation>Output stage overheated</translation>
    </message>
    <message>
        <source>EcFanAlarmCommunication</source>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>EcFanAlarmMotorOverheated</source>
        <translation>Motor overheated</translation>
    </message>
    <message>
        <source>EcFanAlarmHall</source>
        <translation>Hall sensor failure</translation>
    </message>
    <message>
        <source>EcFanAlarmBlocked</source>
        <translation>Motor blocked</translation>
    </message>
    <message>
        <source>EcFanAlarmElectronicsOverheated</source>
        <translation>Electronics overheated</translation>
    </message>
    <message>
        <source>EcFanAlarmDcVoltageHigh</source>
        <translation>DC voltage too high</translation>
    </message>
    <message>
        <source>EcFanAlarmDcVoltageLow</source>
        <translation>DC voltage too low</translation>
    </message>
    <message>
        <source>EcFanAlarmSupplyVoltageLow</source>
        <translation>Supply voltage too low</translation>
    </message>
    <message>
        <source>EcFanAlarmSupplyVoltageHigh</source>
        <translation>Supply voltage too high</translation>
    </message>
    <message>
        <source>EcFanAlarmBrake</source>
        <translation>Braking</translation>
    </message>
    <message>
        <source>EcFanAlarmUnknown</source>
        <translation>Unknown alarm</translation>
    </message>
    <message>
        <source>EcFanWarningCurrentLimit</source>
        <translation>Current limitation</translation>
    </message>
    <message>
        <source>EcFanWarningLineImpedanceHigh</source>
        <translation>Line impedance high</translation>
    </message>
    <message>
        <source>EcFanWarningPowerLimit</source>
        <translation>Power limitation</translation>
    </message>
    <message>
        <source>EcFanWarningPowerTempHigh</source>
        <translation>Output stage temperature high</translation>
    </message>
    <message>
        <source>EcFanWarningMotorTempHigh</source>
        <translation>Motor temperature high</translation>
    </message>
    <message>
        <source>EcFanWarningElectronicsTempHigh</source>
        <translation>Electronics temperature high</translation>
    </message>
    <message>
        <source>EcFanWarningDcVoltageLow</source>
        <translation>DC voltage low</translation>
    </message>
    <message>
        <source>EcFanWarningBrake</source>
        <translation>Braking</translation>
    </message>
    <message>
        <source>EcFanWarningSpeedLow</source>
        <translation>Speed too low</translation>
    </message>
    <message>
        <source>EcFanWarningCableBreak</source>
        <translation>Setpoint input cable break</translation>
    </message>
    <message>
        <source>EcFanWarningHeatingActive</source>
        <translation>Internal heating active</translation>
    </message>
    <message>
        <source>EcFanWarningDcVoltageHigh</source>
        <translation>DC voltage high</translation>
    </message>
    <message>
        <source>EcFanWarningSupplyVoltageHigh</source>
        <translation>Supply voltage high</translation>
    </message>
    <message>
        <source>EcFanWarningSheddingActive</source>
        <translation>Tear-off function active</translation>
    </message>
    <message>
        <source>EcFanWarningUnknown</source>
        <translation>Unknown warning</translation>
    </message>
    <message>
        <source>FanCvSrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>BusMasterFanCv</source>
        <translation>Bus control value</translation>
    </message>
    <message>
        <source>StartupDone</source>
        <translation>Commissioning done</translation>
    </message>
    <message>
        <source>TempSpSrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>PressSpSrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>SignalActive</source>
        <translation>Signal active</translation>
    </message>
    <message>
        <source>ManualModeActive</source>
        <translation>Manual mode active</translation>
    </message>
    <message>
        <source>InverseRunActive</source>
        <translation>Inverse run active</translation>
    </message>
    <message>
        <source>MaintenanceRunActive</source>
        <translation>Maintenance run active</translation>
    </message>
    <message>
        <source>NightSetbackActive</source>
        <translation>Night setback active</translation>
    </message>
    <message>
        <source>CurrentReglMode</source>
        <translation>Current control mode</translation>
    </message>
    <message>
        <source>ReleaseActive</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>HumiditySrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>SensorHumidityMin</source>
        <translation>Humidity min.</translation>
    </message>
    <message>
        <source>SensorHumidityMax</source>
        <translation>Humidity max.</translation>
    </message>
    <message>
        <source>HumidityValue</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>Ip4Gateway</source>
        <translation>IPv4 gateway</translation>
    </message>
    <message>
        <source>Ip4PrefixLength</source>
        <translation>IPv4 prefix length</translation>
    </message>
    <message>
        <source>Ip6Gateway</source>
        <translation>IPv6 gateway</translation>
    </message>
    <message>
        <source>Ip6PrefixLength</source>
        <translation>IPv6 prefix length</translation>
    </message>
    <message>
        <source>Nameservers</source>
        <translation>Name servers</translation>
    </message>
    <message>
        <source>SearchDomains</source>
        <translation>Search domains</translation>
    </message>
    <message>
        <source>Timeservers</source>
        <translation>Time servers</translation>
    </message>
    <message>
        <source>MacAddress</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>NetworkErrorState</source>
        <translation>Connection state</translation>
    </message>
    <message>
        <source>OfflineModeOn</source>
        <translation>Offline mode</translation>
    </message>
    <message>
        <source>Txio8SoftwareVersion</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>Txio8SerialNumber</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Ip4ConfigMode</source>
        <translation>IPv4 configuration</translation>
    </message>
    <message>
        <source>Ip4AddressActual</source>
        <translation>Current IPv4 address</translation>
    </message>
    <message>
        <source>Ip4GatewayActual</source>
        <translation>Current IPv4 gateway</translation>
    </message>
    <message>
        <source>Ip6ConfigMode</source>
        <translation>IPv6 configuration</translation>
    </message>
    <message>
        <source>Ip6AddressActual</source>
        <translation>Current IPv6 address</translation>
    </message>
    <message>
        <source>Ip6GatewayActual</source>
        <translation>Current IPv6 gateway</translation>
    </message>
    <message>
        <source>NameserversActual</source>
        <translation>Current name servers</translation>
    </message>
    <message>
        <source>TimeserversActual</source>
        <translation>Current time servers</translation>
    </message>
    <message>
        <source>OneFanWarningActive</source>
        <translation>Fan warning</translation>
    </message>
    <message>
        <source>OneFanAlarmActive</source>
        <translation>Fan alarm</translation>
    </message>
    <message>
        <source>AllFansAlarmActive</source>
        <translation>All fans in alarm</translation>
    </message>
    <message>
        <source>OneSensorAlarmActive</source>
        <translation>Sensor alarm</translation>
    </message>
    <message>
        <source>ModbusTcpUnitId</source>
        <translation>Unit ID</translation>
    </message>
    <message>
        <source>ModbusTcpPort</source>
        <translation>TCP port</translation>
    </message>
    <message>
        <source>FanCombination</source>
        <translation>Fan combination</translation>
    </message>
    <message>
        <source>ThresholdCondiFanCvHyst</source>
        <translation>Fan control value hysteresis</translation>
    </message>
    <message>
        <source>ThresholdCondiOutletTempHyst</source>
        <translation>Outlet temperature hysteresis</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigPressHyst</source>
        <translation>Refrigerant pressure hysteresis</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigTempHyst</source>
        <translation>Refrigerant temperature hysteresis</translation>
    </message>
    <message>
        <source>ThresholdCondiAmbientTempHyst</source>
        <translation>Ambient temperature hysteresis</translation>
    </message>
    <message>
        <source>EcFanSpeedCurMin</source>
        <translation>Current speed min.</translation>
    </message>
    <message>
        <source>EcFanSpeedCurMax</source>
        <translation>Current speed max.</translation>
    </message>
    <message>
        <source>SpOffsetActive</source>
        <translation>Setpoint offset active</translation>
    </message>
    <message>
        <source>SignalMonitorStateActive</source>
        <translation>Signal monitor active</translation>
    </message>
    <message>
        <source>SignalMonitorStateHigh</source>
        <translation>Signal too high</translation>
    </message>
    <message>
        <source>SignalMonitorStateLow</source>
        <translation>Signal too low</translation>
    </message>
    <message>
        <source>SignalMonitorStateAlarm</source>
        <translation>Signal alarm</translation>
    </message>
    <message>
        <source>AnalogInputUsed</source>
        <translation>Input in use</translation>
    </message>
    <message>
        <source>LcmmEffectiveFanStep</source>
        <translation>Effective fan step</translation>
    </message>
    <message>
        <source>ModbusWatchdogTimeout</source>
        <translation>Watchdog timeout</translation>
    </message>
    <message>
        <source>ModbusWatchdogAlarmActive</source>
        <translation>Watchdog alarm</translation>
    </message>
    <message>
        <source>ModbusWatchdogMonitorActive</source>
        <translation>Watchdog monitor active</translation>
    </message>
    <message>
        <source>NoEmcyFanCv</source>
        <translation>Control value without emergency</translation>
    </message>
    <message>
        <source>RelTempValue</source>
        <translation>Temperature difference</translation>
    </message>
    <message>
        <source>EcFanElectronicTemp</source>
        <translation>Electronics temperature</translation>
    </message>
    <message>
        <source>FanPower</source>
        <translation>Fan power</translation>
    </message>
    <message>
        <source>FanAirVolume</source>
        <translation>Air volume</translation>
    </message>
    <message>
        <source>FanActive</source>
        <translation>Fan active</translation>
    </message>
    <message>
        <source>CurPressPv</source>
        <translation>Current pressure</translation>
    </message>
    <message>
        <source>CurPressSp</source>
        <translation>Current pressure setpoint</translation>
    </message>
    <message>
        <source>CurPressSpDeviation</source>
        <translation>Pressure deviation</translation>
    </message>
    <message>
        <source>CurTempPv</source>
        <translation>Current temperature</translation>
    </message>
    <message>
        <source>CurTempSp</source>
        <translation>Current temperature setpoint</translation>
    </message>
    <message>
        <source>CurTempSpDeviation</source>
        <translation>Temperature deviation</translation>
    </message>
    <message>
        <source>MediumDimension</source>
        <translation>Controlled variable</translation>
    </message>
    <message>
        <source>SpOffsetMode</source>
        <translation>Offset mode</translation>
    </message>
    <message>
        <source>PressSpOffsetSrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>TempSpOffsetSrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>NoOffsetPressSp</source>
        <translation>Pressure setpoint without offset</translation>
    </message>
    <message>
        <source>NoOffsetTempSp</source>
        <translation>Temperature setpoint without offset</translation>
    </message>
    <message>
        <source>TavoDeviceType</source>
        <translation>Device type</translation>
    </message>
    <message>
        <source>TavoSerialNumber</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>TempSensorCount</source>
        <translation>Temperature sensors</translation>
    </message>
    <message>
        <source>PressSensorCount</source>
        <translation>Pressure sensors</translation>
    </message>
    <message>
        <source>TempSpSignalCount</source>
        <translation>Temperature setpoint signals</translation>
    </message>
    <message>
        <source>PressSpSignalCount</source>
        <translation>Pressure setpoint signals</translation>
    </message>
    <message>
        <source>FanCvSignalCount</source>
        <translation>Fan control value signals</translation>
    </message>
    <message>
        <source>TempSpOffsetSignalCount</source>
        <translation>Temperature offset signals</translation>
    </message>
    <message>
        <source>PressSpOffsetSignalCount</source>
        <translation>Pressure offset signals</translation>
    </message>
    <message>
        <source>HumiditySensorCount</source>
        <translation>Humidity sensors</translation>
    </message>
    <message>
        <source>ModbusMapping</source>
        <translation>Register map</translation>
    </message>
    <message>
        <source>PageSrc</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>ModbusDataFormat</source>
        <translation>Data format</translation>
    </message>
    <message>
        <source>SubcoolerFanCv</source>
        <translation>Subcooler control value</translation>
    </message>
    <message>
        <source>SubcoolerActive</source>
        <translation>Subcooler active</translation>
    </message>
    <message>
        <source>CurIp4PrefixLength</source>
        <translation>Current IPv4 prefix length</translation>
    </message>
    <message>
        <source>CurIp6PrefixLength</source>
        <translation>Current IPv6 prefix length</translation>
    </message>
    <message>
        <source>CurIp4Netmask</source>
        <translation>Current IPv4 netmask</translation>
    </message>
    <message>
        <source>CurIp6Netmask</source>
        <translation>Current IPv6 netmask</translation>
    </message>
    <message>
        <source>Nameserver</source>
        <translation>Name server</translation>
    </message>
    <message>
        <source>Timeserver</source>
        <translation>Time server</translation>
    </message>
    <message>
        <source>SearchDomain</source>
        <translation>Search domain</translation>
    </message>
    <message>
        <source>CurNameserver</source>
        <translation>Current name server</translation>
    </message>
    <message>
        <source>CurTimeserver</source>
        <translation>Current time server</translation>
    </message>
    <message>
        <source>CurSearchDomain</source>
        <translation>Current search domain</translation>
    </message>
    <message>
        <source>SystemDate</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>SystemTime</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>AnalogInputProfile</source>
        <translation>Input profile</translation>
    </message>
    <message>
        <source>DigitalSignalFailSafe</source>
        <translation>Fail-safe state</translation>
    </message>
    <message>
        <source>AnalogOutputProfile</source>
        <translation>Output profile</translation>
    </message>
    <message>
        <source>IocSoftwareVersion</source>
        <translation>I/O controller software</translation>
    </message>
    <message>
        <source>TavoSoftwareVersion</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>ModbusVersion</source>
        <translation>Modbus version</translation>
    </message>
    <message>
        <source>MaintenanceRunIntervalRemaining</source>
        <translation>Next maintenance run in</translation>
    </message>
    <message>
        <source>InverseRunIntervalRemaining</source>
        <translation>Next inverse run in</translation>
    </message>
    <message>
        <source>FanGroupCount</source>
        <translation>Number of fan groups</translation>
    </message>
    <message>
        <source>CurPolicyEcFanSpeedMin</source>
        <translation>Speed min. (policy)</translation>
    </message>
    <message>
        <source>CurPolicyEcFanSpeedMax</source>
        <translation>Speed max. (policy)</translation>
    </message>
    <message>
        <source>CurEcFanSpeedMaxLimit</source>
        <translation>Speed limit</translation>
    </message>
    <message>
        <source>ModbusWatchdogOn</source>
        <translation>Watchdog</translation>
    </message>
    <message>
        <source>Ip4Nameserver</source>
        <translation>IPv4 name server</translation>
    </message>
    <message>
        <source>CurIp4Nameserver</source>
        <translation>Current IPv4 name server</translation>
    </message>
    <message>
        <source>Ip6Nameserver</source>
        <translation>IPv6 name server</translation>
    </message>
    <message>
        <source>CurIp6Nameserver</source>
        <translation>Current IPv6 name server</translation>
    </message>
    <message>
        <source>Rs485Polarization</source>
        <translation>RS-485 bias</translation>
    </message>
    <message>
        <source>ManualModeTime</source>
        <translation>Manual mode duration</translation>
    </message>
    <message>
        <source>ManualModeTimeRemaining</source>
        <translation>Manual mode remaining</translation>
    </message>
    <message>
        <source>BypassValveTempMin</source>
        <translation>Temperature min.</translation>
    </message>
    <message>
        <source>BypassValveTempHyst</source>
        <translation>Temperature hysteresis</translation>
    </message>
    <message>
        <source>BypassValvePos</source>
        <translation>Valve position</translation>
    </message>
    <message>
        <source>HrcValveTempMin</source>
        <translation>Temperature min.</translation>
    </message>
    <message>
        <source>HrcValveTempMax</source>
        <translation>Temperature max.</translation>
    </message>
    <message>
        <source>HrcValveTempHyst</source>
        <translation>Temperature hysteresis</translation>
    </message>
    <message>
        <source>HrcValveControlDelay</source>
        <translation>Control delay</translation>
    </message>
    <message>
        <source>HrcValvePos</source>
        <translation>Valve position</translation>
    </message>
    <message>
        <source>HrcRequestActive</source>
        <translation>HRC request</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMax</source>
        <translation>Valve position max.</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveMinPos</source>
        <translation>Valve position min.</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveMaxPos</source>
        <translation>Valve position max.</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveFanLockPos</source>
        <translation>Fan lock valve position</translation>
    </message>
    <message>
        <source>HrcOperationActive</source>
        <translation>HRC operation active</translation>
    </message>
    <message>
        <source>HrcReleaseActive</source>
        <translation>HRC release</translation>
    </message>
    <message>
        <source>BypassValveManualPos</source>
        <translation>Manual valve position</translation>
    </message>
    <message>
        <source>HrcValveManualPos</source>
        <translation>Manual valve position</translation>
    </message>
    <message>
        <source>BypassValveEmcyPos</source>
        <translation>Emergency valve position</translation>
    </message>
    <message>
        <source>HrcValveEmcyPos</source>
        <translation>Emergency valve position</translation>
    </message>
    <message>
        <source>HrcSystemAlarmTempMax</source>
        <translation>Alarm temperature max.</translation>
    </message>
    <message>
        <source>HrcSystemAlarmTempMaxActive</source>
        <translation>Alarm temperature exceeded</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStartTime</source>
        <translation>Alarm delay</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTime</source>
        <translation>Stop time</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTimeRemaining</source>
        <translation>Stop time remaining</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTimeActive</source>
        <translation>Stop time active</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTempHyst</source>
        <translation>Stop temperature hysteresis</translation>
    </message>
    <message>
        <source>HrcSystemStartupTime</source>
        <translation>Start-up time</translation>
    </message>
    <message>
        <source>HrcSystemStartupTimeRemaining</source>
        <translation>Start-up time remaining</translation>
    </message>
    <message>
        <source>HrcSystemStartupTimeActive</source>
        <translation>Start-up time active</translation>
    </message>
    <message>
        <source>HrcSystemMonitorActive</source>
        <translation>System monitor active</translation>
    </message>
    <message>
        <source>TempLimitSpOffsetMax</source>
        <translation>Offset limit temperature</translation>
    </message>
    <message>
        <source>LimitSpOffsetMaxActive</source>
        <translation>Offset limit active</translation>
    </message>
    <message>
        <source>OutletTempLessBypassValveTempMin</source>
        <translation>Outlet temp. &lt; min.</translation>
    </message>
    <message>
        <source>OutletTempLessBypassValveTempMinPlusBypassValveTempHyst</source>
        <translation>Outlet temp. &lt; min. + hyst.</translation>
    </message>
    <message>
        <source>OutletTempLessBypassValveTempMinMinusBypassValveTempHyst</source>
        <translation>Outlet temp. &lt; min. − hyst.</translation>
    </message>
    <message>
        <source>InletTempLessHrcValveTempMin</source>
        <translation>Inlet temp. &lt; min.</translation>
    </message>
    <message>
        <source>InletTempLessHrcValveTempMinAndHrcRequestActive</source>
        <translation>Inlet temp. &lt; min. and HRC request</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcValveTempMax</source>
        <translation>Inlet temp. &gt; max.</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcValveTempMaxAndHrcRequestActive</source>
        <translation>Inlet temp. &gt; max. and HRC request</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcValveTempMaxMinusHrcValveTempHyst</source>
        <translation>Inlet temp. &gt; max. − hyst.</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcSystemAlarmTempMaxAndHrcRequestActive</source>
        <translation>Inlet temp. &gt; alarm max. and HRC request</translation>
    </message>
    <message>
        <source>EcFanSerialNumber</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>HrcFanLockActive</source>
        <translation>HRC fan lock</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpActive</source>
        <translation>Pump alarm</translation>
    </message>
    <message>
        <source>OneCirculationPumpWarningActive</source>
        <translation>Pump warning</translation>
    </message>
    <message>
        <source>BypassValveOn</source>
        <translation>Bypass valve</translation>
    </message>
    <message>
        <source>HrcOperationOn</source>
        <translation>HRC operation</translation>
    </message>
    <message>
        <source>FanLockSignalSrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>FanLockActive</source>
        <translation>Fan lock</translation>
    </message>
    <message>
        <source>LimitSpOffsetMaxSignalSrc</source>
        <translation>Offset limit source</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMaxSignalSrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMaxActive</source>
        <translation>Valve limit active</translation>
    </message>
    <message>
        <source>BypassValveEmcyTempMin</source>
        <translation>Emergency temperature min.</translation>
    </message>
    <message>
        <source>BypassValveEmcyTempMax</source>
        <translation>Emergency temperature max.</translation>
    </message>
    <message>
        <source>BypassValveEmcyAlarmDelay</source>
        <translation>Alarm delay</translation>
    </message>
    <message>
        <source>HrcValveEmcyTempMin</source>
        <translation>Emergency temperature min.</translation>
    </message>
    <message>
        <source>HrcValveEmcyTempMax</source>
        <translation>Emergency temperature max.</translation>
    </message>
    <message>
        <source>HrcValveEmcyAlarmDelay</source>
        <translation>Alarm delay</translation>
    </message>
    <message>
        <source>BypassValveEmcyAlarmActive</source>
        <translation>Emergency alarm</translation>
    </message>
    <message>
        <source>HrcValveEmcyAlarmActive</source>
        <translation>Emergency alarm</translation>
    </message>
    <message>
        <source>OneValveEmcyAlarmActive</source>
        <translation>Valve emergency alarm</translation>
    </message>
    <message>
        <source>BypassValveEmcyTempHyst</source>
        <translation>Emergency temp. hysteresis</translation>
    </message>
    <message>
        <source>HrcValveEmcyTempHyst</source>
        <translation>Emergency temp. hysteresis</translation>
    </message>
    <message>
        <source>OneTempGroupAlarmActive</source>
        <translation>Temperature alarm</translation>
    </message>
    <message>
        <source>OnePressGroupAlarmActive</source>
        <translation>Pressure alarm</translation>
    </message>
    <message>
        <source>OneHumidityGroupAlarmActive</source>
        <translation>Humidity alarm</translation>
    </message>
    <message>
        <source>OneSpreadGroupAlarmActive</source>
        <translation>ΔT alarm</translation>
    </message>
    <message>
        <source>MonitorReglAlarmOn</source>
        <translation>Raise monitor alarm</translation>
    </message>
    <message>
        <source>MonitorReglWarningOn</source>
        <translation>Raise monitor warning</translation>
    </message>
    <message>
        <source>MonitorTempGroupAlarmOn</source>
        <translation>Raise temperature alarm</translation>
    </message>
    <message>
        <source>MonitorPressGroupAlarmOn</source>
        <translation>Raise pressure alarm</translation>
    </message>
    <message>
        <source>MonitorHumidityGroupAlarmOn</source>
        <translation>Raise humidity alarm</translation>
    </message>
    <message>
        <source>MonitorSpreadGroupAlarmOn</source>
        <translation>Raise ΔT alarm</translation>
    </message>
    <message>
        <source>MonitorInletTempDuration</source>
        <translation>Inlet temperature delay</translation>
    </message>
    <message>
        <source>MonitorOutletTempDuration</source>
        <translation>Outlet temperature delay</translation>
    </message>
    <message>
        <source>MonitorAmbientTempDuration</source>
        <translation>Ambient temperature delay</translation>
    </message>
    <message>
        <source>MonitorBrinePressDuration</source>
        <translation>Brine pressure delay</translation>
    </message>
    <message>
        <source>MonitorRefrigTempMin</source>
        <translation>Refrigerant temperature min.</translation>
    </message>
    <message>
        <source>MonitorRefrigTempMax</source>
        <translation>Refrigerant temperature max.</translation>
    </message>
    <message>
        <source>MonitorRefrigTempHyst</source>
        <translation>Refrigerant temperature hysteresis</translation>
    </message>
    <message>
        <source>MonitorRefrigTempDuration</source>
        <translation>Refrigerant temperature delay</translation>
    </message>
    <message>
        <source>MonitorRefrigPressMin</source>
        <translation>Refrigerant pressure min.</translation>
    </message>
    <message>
        <source>MonitorRefrigPressMax</source>
        <translation>Refrigerant pressure max.</translation>
    </message>
    <message>
        <source>MonitorRefrigPressHyst</source>
        <translation>Refrigerant pressure hysteresis</translation>
    </message>
    <message>
        <source>MonitorRefrigPressDuration</source>
        <translation>Refrigerant pressure delay</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityMin</source>
        <translation>Ambient humidity min.</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityMax</source>
        <translation>Ambient humidity max.</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityHyst</source>
        <translation>Ambient humidity hysteresis</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityDuration</source>
        <translation>Ambient humidity delay</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempMin</source>
        <translation>Wet-bulb temperature min.</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempMax</source>
        <translation>Wet-bulb temperature max.</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempHyst</source>
        <translation>Wet-bulb temperature hysteresis</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempDuration</source>
        <translation>Wet-bulb temperature delay</translation>
    </message>
    <message>
        <source>MonitorSpreadRefrigTempAmbientTempMin</source>
        <translation>ΔT min.</translation>
    </message>
    <message>
        <source>MonitorSpreadRefrigTempAmbientTempMax</source>
        <translation>ΔT max.</translation>
    </message>
    <message>
        <source>MonitorSpreadRefrigTempAmbientTempHyst</source>
        <translation>ΔT hysteresis</translation>
    </message>
    <message>
        <source>MonitorSpreadRefrigTempAmbientTempDuration</source>
        <translation>ΔT delay</translation>
    </message>
    <message>
        <source>AmbientTempMinMonitorSpreadRefrigTempAmbientTemp</source>
        <translation>Ambient temperature min.</translation>
    </message>
    <message>
        <source>FanCvMinMonitorSpreadRefrigTempAmbientTemp</source>
        <translation>Fan control value min.</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempOutletTempMin</source>
        <translation>ΔT min.</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempOutletTempMax</source>
        <translation>ΔT max.</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempOutletTempHyst</source>
        <translation>ΔT hysteresis</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempOutletTempDuration</source>
        <translation>ΔT delay</translation>
    </message>
    <message>
        <source>AmbientTempMinMonitorSpreadInletTempOutletTemp</source>
        <translation>Ambient temperature min.</translation>
    </message>
    <message>
        <source>FanCvMinMonitorSpreadInletTempOutletTemp</source>
        <translation>Fan control value min.</translation>
    </message>
    <message>
        <source>BypassValvePosMaxMonitorSpreadInletTempOutletTemp</source>
        <translation>Bypass valve position max.</translation>
    </message>
    <message>
        <source>HrcValvePosMaxMonitorSpreadInletTempOutletTemp</source>
        <translation>HRC valve position max.</translation>
    </message>
    <message>
        <source>MonitorSpreadOutletTempAmbientTempMin</source>
        <translation>ΔT min.</translation>
    </message>
    <message>
        <source>MonitorSpreadOutletTempAmbientTempMax</source>
        <translation>ΔT max.</translation>
    </message>
    <message>
        <source>MonitorSpreadOutletTempAmbientTempHyst</source>
        <translation>ΔT hysteresis</translation>
    </message>
    <message>
        <source>MonitorSpreadOutletTempAmbientTempDuration</source>
        <translation>ΔT delay</translation>
    </message>
    <message>
        <source>AmbientTempMinMonitorSpreadOutletTempAmbientTemp</source>
        <translation>Ambient temperature min.</translation>
    </message>
    <message>
        <source>FanCvMinMonitorSpreadSpreadOutletTempAmbientTemp</source>
        <translation>Fan control value min.</translation>
    </message>
    <message>
        <source>BypassValvePosMaxMonitorSpreadOutletTempAmbientTemp</source>
        <translation>Bypass valve position max.</translation>
    </message>
    <message>
        <source>HrcValvePosMaxMonitorSpreadOutletTempAmbientTemp</source>
        <translation>HRC valve position max.</translation>
    </message>
    <message>
        <source>MonitorAlarmDelayRemaining</source>
        <translation>Alarm delay remaining</translation>
    </message>
    <message>
        <source>OneMonitorReglAlarmActive</source>
        <translation>Monitor alarm</translation>
    </message>
    <message>
        <source>OneMonitorReglWarningActive</source>
        <translation>Monitor warning</translation>
    </message>
    <message>
        <source>LedWarningActive</source>
        <translation>Warning LED</translation>
    </message>
    <message>
        <source>MonitorCondiDisableActive</source>
        <translation>Monitor suspended</translation>
    </message>
    <message>
        <source>OneTxio8WarningActive</source>
        <translation>TXIO 08 warning</translation>
    </message>
    <message>
        <source>StartupPostProcess</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <source>ZpePlugAndPlayId</source>
        <translation>Plug and play ID</translation>
    </message>
    <message>
        <source>ZpeSerialNumber</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>UioType1Profile</source>
        <translation>Input profile</translation>
    </message>
    <message>
        <source>UioType2Profile</source>
        <translation>Output profile</translation>
    </message>
    <message>
        <source>SlcmmOn</source>
        <translation>SLCMM</translation>
    </message>
    <message>
        <source>SlcmmActive</source>
        <translation>SLCMM active</translation>
    </message>
    <message>
        <source>SlcmmFanCvMax</source>
        <translation>SLCMM control value max.</translation>
    </message>
    <message>
        <source>SlcmmCondiTempSpDeviationHyst</source>
        <translation>Temperature deviation hysteresis</translation>
    </message>
    <message>
        <source>SlcmmCondiPressSpDeviationHyst</source>
        <translation>Pressure deviation hysteresis</translation>
    </message>
    <message>
        <source>AnalogOutputCurrentMin</source>
        <translation>Current min.</translation>
    </message>
    <message>
        <source>AnalogOutputCurrentMax</source>
        <translation>Current max.</translation>
    </message>
    <message>
        <source>AnalogOutputCurrent</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>SlcmmDeviationRangeValid</source>
        <translation>Deviation in range</translation>
    </message>
    <message>
        <source>SlcmmDeviationMonitorDelay</source>
        <translation>Deviation monitor delay</translation>
    </message>
    <message>
        <source>FactorySettingsDate</source>
        <translation>Factory settings date</translation>
    </message>
    <message>
        <source>OneFanVitalAlarmActive</source>
        <translation>Fan failure</translation>
    </message>
    <message>
        <source>AllFansVitalAlarmActive</source>
        <translation>All fans failed</translation>
    </message>
    <message>
        <source>DawOn</source>
        <translation>DAWspray</translation>
    </message>
    <message>
        <source>DawWarningActive</source>
        <translation>DAWspray warning</translation>
    </message>
    <message>
        <source>EcFanErrorCableBreak</source>
        <translation>Cable break</translation>
    </message>
    <message>
        <source>HrcControlMode</source>
        <translation>HRC control mode</translation>
    </message>
    <message>
        <source>HrcTempSp</source>
        <translation>Temperature setpoint</translation>
    </message>
    <message>
        <source>HrcRelTempSp</source>
        <translation>Relative temperature setpoint</translation>
    </message>
    <message>
        <source>HrcSetpointMode</source>
        <translation>Setpoint mode</translation>
    </message>
    <message>
        <source>CurHrcSpDeviation</source>
        <translation>Setpoint deviation</translation>
    </message>
    <message>
        <source>ValveCv</source>
        <translation>Valve control value</translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempMin</source>
        <translation>Temperature min.</translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempMax</source>
        <translation>Temperature max.</translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempHyst</source>
        <translation>Temperature hysteresis</translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempDuration</source>
        <translation>Temperature delay</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempHrcAdvancedControlTempMin</source>
        <translation>ΔT min.</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempHrcAdvancedControlTempMax</source>
        <translation>ΔT max.</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempHrcAdvancedControlTempHyst</source>
        <translation>ΔT hysteresis</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempHrcAdvancedControlTempDuration</source>
        <translation>ΔT delay</translation>
    </message>
    <message>
        <source>HrcControlWorkingDirection</source>
        <translation>Control direction</translation>
    </message>
    <message>
        <source>FanDriveType</source>
        <translation>Fan drive type</translation>
    </message>
    <message>
        <source>FanDriveCv</source>
        <translation>Drive control value</translation>
    </message>
    <message>
        <source>FanDriveCvMax</source>
        <translation>Drive control value max.</translation>
    </message>
    <message>
        <source>ExtFanDriveAlarmActive</source>
        <translation>Drive alarm</translation>
    </message>
    <message>
        <source>ExtFanAlarmActive</source>
        <translation>Fan alarm</translation>
    </message>
    <message>
        <source>OneExtFanDriveAlarmActive</source>
        <translation>External drive alarm</translation>
    </message>
    <message>
        <source>OneExtFanAlarmActive</source>
        <translation>External fan alarm</translation>
    </message>
    <message>
        <source>LcmmActive</source>
        <translation>LCMM active</translation>
    </message>
    <message>
        <source>FanInverseAvail</source>
        <translation>Inverse run available</translation>
    </message>
    <message>
        <source>EcFanProtocolVersion</source>
        <translation>Protocol version</translation>
    </message>
    <message>
        <source>FanBreakFreeAvail</source>
        <translation>Break free available</translation>
    </message>
    <message>
        <source>AirVolumeFlowMax</source>
        <translation>Air volume flow max.</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>ImpulseSrc</source>
        <translation>Impulse input</translation>
    </message>
    <message>
        <source>PadWaterMeterImpulseRate</source>
        <translation>Impulse rate</translation>
    </message>
    <message>
        <source>PadWaterMeterImpulseUnit</source>
        <translation>Impulse unit</translation>
    </message>
    <message>
        <source>PadWaterMeterConsumptionAbs</source>
        <translation>Water consumption</translation>
    </message>
    <message>
        <source>PadCurWaterFlowPv</source>
        <translation>Water flow</translation>
    </message>
    <message>
        <source>PadWettingCondiFanCvMin</source>
        <translation>Fan control value min.</translation>
    </message>
    <message>
        <source>PadWettingCondiFanCvMinOff</source>
        <translation>Fan control value min. off</translation>
    </message>
    <message>
        <source>PadWettingCondiAmbientTempMin</source>
        <translation>Ambient temperature min.</translation>
    </message>
    <message>
        <source>PadDrainInterval</source>
        <translation>Drain interval</translation>
    </message>
    <message>
        <source>PadFrostTemp</source>
        <translation>Frost temperature</translation>
    </message>
    <message>
        <source>PadWaterFlowSpMin</source>
        <translation>Water flow setpoint min.</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactorStep</source>
        <translation>Mode factor step</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactorDelay</source>
        <translation>Mode factor delay</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactorMax</source>
        <translation>Mode factor max.</translation>
    </message>
    <message>
        <source>PadWaterFlowSpPostFactor</source>
        <translation>Post factor</translation>
    </message>
    <message>
        <source>PadWaterFlowSpBase</source>
        <translation>Base water flow setpoint</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactor</source>
        <translation>Mode factor</translation>
    </message>
    <message>
        <source>PadCurWaterFlowSp</source>
        <translation>Water flow setpoint</translation>
    </message>
    <message>
        <source>PadFullLoadReleaseActive</source>
        <translation>Full load release</translation>
    </message>
    <message>
        <source>PadFullLoadCondiFanCvMin</source>
        <translation>Fan control value min.</translation>
    </message>
    <message>
        <source>PadFullLoadBypassOn</source>
        <translation>Full load bypass</translation>
    </message>
    <message>
        <source>PadFullLoadActive</source>
        <translation>Full load active</translation>
    </message>
    <message>
        <source>PadWaterFlowMax</source>
        <translation>Water flow max.</translation>
    </message>
    <message>
        <source>PadWettingValvePidGain</source>
        <translation>Gain Kp</translation>
    </message>
    <message>
        <source>PadWettingValvePidTi</source>
        <translation>Integral time Ti</translation>
    </message>
    <message>
        <source>PadWettingValveCvMax</source>
        <translation>Valve control value max.</translation>
    </message>
    <message>
        <source>PadWettingValveCv</source>
        <translation>Valve control value</translation>
    </message>
    <message>
        <source>PadDrainValveClose</source>
        <translation>Drain valve closed</translation>
    </message>
    <message>
        <source>PadFanCvSrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>PadFanCv</source>
        <translation>Fan control value</translation>
    </message>
    <message>
        <source>PadWettingActive</source>
        <translation>Wetting active</translation>
    </message>
    <message>
        <source>PadDrainActive</source>
        <translation>Draining active</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnDelay</source>
        <translation>Deviation warning delay</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnMax</source>
        <translation>Deviation max.</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnActive</source>
        <translation>Deviation warning</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingOn</source>
        <translation>Wetting time monitor</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnActive</source>
        <translation>Wetting time pre-warning</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnConfirmed</source>
        <translation>Wetting time pre-warning confirmed</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingWarnActive</source>
        <translation>Wetting time warning</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingInterval</source>
        <translation>Wetting time interval</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingIntervalElapsed</source>
        <translation>Wetting time elapsed</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingIntervalRemaining</source>
        <translation>Wetting time remaining</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeOn</source>
        <translation>Total time monitor</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnActive</source>
        <translation>Total time pre-warning</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnConfirmed</source>
        <translation>Total time pre-warning confirmed</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeWarnActive</source>
        <translation>Total time warning</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeInterval</source>
        <translation>Total time interval</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeIntervalElapsed</source>
        <translation>Total time elapsed</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeIntervalRemaining</source>
        <translation>Total time remaining</translation>
    </message>
    <message>
        <source>PadServiceMonitorPreWarnThreshold</source>
        <translation>Pre-warning threshold</translation>
    </message>
    <message>
        <source>PadServiceMonitorWarnActive</source>
        <translation>Service warning</translation>
    </message>
    <message>
        <source>PadManualWettingValveCv</source>
        <translation>Manual valve control value</translation>
    </message>
    <message>
        <source>PadManualDrain</source>
        <translation>Manual drain</translation>
    </message>
    <message>
        <source>PadSurgeOn</source>
        <translation>Flushing</translation>
    </message>
    <message>
        <source>PadSurgeDuration</source>
        <translation>Flushing duration</translation>
    </message>
    <message>
        <source>PadSurgeInterval</source>
        <translation>Flushing interval</translation>
    </message>
    <message>
        <source>PadSurgeActive</source>
        <translation>Flushing active</translation>
    </message>
    <message>
        <source>PadBusExtDrain</source>
        <translation>Bus drain request</translation>
    </message>
    <message>
        <source>PadExtDrainActive</source>
        <translation>External drain active</translation>
    </message>
    <message>
        <source>MotorManagementAvail</source>
        <translation>Motor management available</translation>
    </message>
    <message>
        <source>MotorManagementOn</source>
        <translation>Motor management</translation>
    </message>
    <message>
        <source>MotorManagementActive</source>
        <translation>Motor management active</translation>
    </message>
    <message>
        <source>HydroPadAvail</source>
        <translation>Pad wetting available</translation>
    </message>
    <message>
        <source>HydroPadOn</source>
        <translation>Pad wetting</translation>
    </message>
    <message>
        <source>HydroPadActive</source>
        <translation>Pad wetting active</translation>
    </message>
    <message>
        <source>PadReleaseActive</source>
        <translation>Wetting release</translation>
    </message>
    <message>
        <source>HydroReglOperationActive</source>
        <translation>Wetting operation</translation>
    </message>
    <message>
        <source>PadServiceMonitorWarnConfirmed</source>
        <translation>Service warning confirmed</translation>
    </message>
    <message>
        <source>StartupReallyDone</source>
        <translation>Commissioning completed</translation>
    </message>
    <message>
        <source>PadFullLoadBypassActive</source>
        <translation>Full load bypass active</translation>
    </message>
    <message>
        <source>PadWettingValveCvPid</source>
        <translation>Valve control value (PID)</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnCommandExecuted</source>
        <translation>Wetting time pre-warning handled</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnCommandExecuted</source>
        <translation>Total time pre-warning handled</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnInterval</source>
        <translation>Wetting time pre-warning interval</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnInterval</source>
        <translation>Total time pre-warning interval</translation>
    </message>
    <message>
        <source>TavoSystemVariant</source>
        <translation>System variant</translation>
    </message>
    <message>
        <source>AllReglAlarmActive</source>
        <translation>Unit alarm</translation>
    </message>
    <message>
        <source>AllReglWarningActive</source>
        <translation>Unit warning</translation>
    </message>
    <message>
        <source>MotorReglAlarmActive</source>
        <translation>Motor management alarm</translation>
    </message>
    <message>
        <source>MotorReglWarningActive</source>
        <translation>Motor management warning</translation>
    </message>
    <message>
        <source>MotorReglOperationActive</source>
        <translation>Motor management operation</translation>
    </message>
    <message>
        <source>HydroReglAlarmActive</source>
        <translation>Wetting alarm</translation>
    </message>
    <message>
        <source>HydroReglWarningActive</source>
        <translation>Wetting warning</translation>
    </message>
    <message>
        <source>LedAlarmActive</source>
        <translation>Alarm LED</translation>
    </message>
    <message>
        <source>LedOperationActive</source>
        <translation>Operation LED</translation>
    </message>
    <message>
        <source>PadWaterFlowSpAlarmActive</source>
        <translation>Water flow setpoint alarm</translation>
    </message>
    <message>
        <source>PadManualModeOn</source>
        <translation>Manual mode</translation>
    </message>
    <message>
        <source>PadManualModeActive</source>
        <translation>Manual mode active</translation>
    </message>
    <message>
        <source>EcFanRemainingLifetimeHour</source>
        <translation>Remaining lifetime</translation>
    </message>
    <message>
        <source>EcFanRemainingLifetimePercent</source>
        <translation>Remaining lifetime</translation>
    </message>
    <message>
        <source>EcFanModulationLevelDistribution</source>
        <translation>Modulation level distribution</translation>
    </message>
    <message>
        <source>EcFanGroupModulationLevelDistribution</source>
        <translation>Group modulation level distribution</translation>
    </message>
    <message>
        <source>EnergyConsumption</source>
        <translation>Energy consumption</translation>
    </message>
    <message>
        <source>MotorReglOperationActiveTime</source>
        <translation>Motor operating time</translation>
    </message>
    <message>
        <source>CurPolicyEcFanCvMin</source>
        <translation>Control value min. (policy)</translation>
    </message>
    <message>
        <source>OutputFanSystemCv</source>
        <translation>System control value</translation>
    </message>
    <message>
        <source>OutputFanGroupCv</source>
        <translation>Group control value</translation>
    </message>
    <message>
        <source>ModbusWatchdogMode</source>
        <translation>Watchdog mode</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingIntervalElapsedAbs</source>
        <translation>Wetting time total</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeIntervalElapsedAbs</source>
        <translation>Total time overall</translation>
    </message>
    <message>
        <source>OneModbusWatchdogWarningActive</source>
        <translation>Modbus watchdog warning</translation>
    </message>
    <message>
        <source>FreeCoolingValveManualPos</source>
        <translation>Manual valve position</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyPos</source>
        <translation>Emergency valve position</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyTempMin</source>
        <translation>Emergency temperature min.</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyTempMax</source>
        <translation>Emergency temperature max.</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyTempHyst</source>
        <translation>Emergency temp. hysteresis</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyAlarmDelay</source>
        <translation>Alarm delay</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyAlarmActive</source>
        <translation>Emergency alarm</translation>
    </message>
    <message>
        <source>OneFreeCoolingValveOperationActive</source>
        <translation>Free cooling operation</translation>
    </message>
    <message>
        <source>FreeCoolingReleaseActive</source>
        <translation>Free cooling release</translation>
    </message>
    <message>
        <source>FreeCoolingOn</source>
        <translation>Free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingActive</source>
        <translation>Free cooling active</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvBase</source>
        <translation>Base control value</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvStart</source>
        <translation>Start control value</translation>
    </message>
    <message>
        <source>FreeCoolingValvePidGain</source>
        <translation>Gain Kp</translation>
    </message>
    <message>
        <source>FreeCoolingValvePidTi</source>
        <translation>Integral time Ti</translation>
    </message>
    <message>
        <source>FreeCoolingValvePidTd</source>
        <translation>Derivative time Td</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvPid</source>
        <translation>Valve control value (PID)</translation>
    </message>
    <message>
        <source>FreeCoolingValveCv</source>
        <translation>Valve control value</translation>
    </message>
    <message>
        <source>SignalFreeCoolingValveCvMin</source>
        <translation>Valve control value min.</translation>
    </message>
    <message>
        <source>SignalFreeCoolingValveCvMax</source>
        <translation>Valve control value max.</translation>
    </message>
    <message>
        <source>BusMasterFreeCoolingValveCv</source>
        <translation>Bus valve control value</translation>
    </message>
    <message>
        <source>AnalogMasterFreeCoolingValveCv</source>
        <translation>Analog valve control value</translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTempMin</source>
        <translation>Ambient temperature min.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTempMax</source>
        <translation>Ambient temperature max.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTempHyst</source>
        <translation>Ambient temperature hysteresis</translation>
    </message>
    <message>
        <source>FreeCoolingCondiSpreadOutletTempAmbientTempMin</source>
        <translation>ΔT outlet/ambient min.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiSpreadOutletTempAmbientTempHyst</source>
        <translation>ΔT outlet/ambient hysteresis</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorTimeStamp</source>
        <translation>Vibration time stamp</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorSpeed</source>
        <translation>Vibration speed</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocityX</source>
        <translation>Harmonic velocity X</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocityY</source>
        <translation>Harmonic velocity Y</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocityZ</source>
        <translation>Harmonic velocity Z</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocitySum</source>
        <translation>Harmonic velocity total</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocityX</source>
        <translation>RMS velocity X</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocityY</source>
        <translation>RMS velocity Y</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocityZ</source>
        <translation>RMS velocity Z</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocitySum</source>
        <translation>RMS velocity total</translation>
    </message>
    <message>
        <source>EcFanVibrationStatus</source>
        <translation>Vibration status</translation>
    </message>
    <message>
        <source>EcFanVibrationVelocityMin</source>
        <translation>Vibration velocity min.</translation>
    </message>
    <message>
        <source>EcFanVibrationVelocityMax</source>
        <translation>Vibration velocity max.</translation>
    </message>
    <message>
        <source>MasterFreeCoolingValveCv</source>
        <translation>Master valve control value</translation>
    </message>
    <message>
        <source>FreeCoolingFanLockCondiValveCvMax</source>
        <translation>Fan lock valve control value max.</translation>
    </message>
    <message>
        <source>FreeCoolingFanLockActive</source>
        <translation>Free cooling fan lock</translation>
    </message>
    <message>
        <source>FreeCoolingValvePosMinMonitorSpreadInletTempOutletTemp</source>
        <translation>Free cooling valve position min.</translation>
    </message>
    <message>
        <source>FreeCoolingValvePosMinMonitorSpreadOutletTempAmbientTemp</source>
        <translation>Free cooling valve position min.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiTempSpDeviationMin</source>
        <translation>Setpoint deviation min.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiTempSpDeviationHyst</source>
        <translation>Setpoint deviation hysteresis</translation>
    </message>
    <message>
        <source>EcFanModulationLevelDistributionAvail</source>
        <translation>Modulation distribution available</translation>
    </message>
    <message>
        <source>EcFanModulationLevelDistributionCount</source>
        <translation>Modulation distribution count</translation>
    </message>
    <message>
        <source>SystemResetEvent</source>
        <translation>Reset cause</translation>
    </message>
    <message>
        <source>SystemResetEventDate</source>
        <translation>Reset date</translation>
    </message>
    <message>
        <source>SystemResetEventTime</source>
        <translation>Reset time</translation>
    </message>
    <message>
        <source>SystemResetEventRandomNumber</source>
        <translation>Reset number</translation>
    </message>
    <message>
        <source>PasswordProtectionPassword</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>PasswordProtectionSecurityLevel</source>
        <translation>Security level</translation>
    </message>
    <message>
        <source>PasswordProtectionSecurityLevelStatus</source>
        <translation>Current security level</translation>
    </message>
    <message>
        <source>PasswordProtectionActive</source>
        <translation>Password protection active</translation>
    </message>
    <message>
        <source>VfdErrorCode</source>
        <translation>Error code</translation>
    </message>
    <message>
        <source>VfdWarningCode</source>
        <translation>Warning code</translation>
    </message>
    <message>
        <source>VfdLocked</source>
        <translation>Drive locked</translation>
    </message>
    <message>
        <source>VfdErrorDriveConfiguration</source>
        <translation>Configuration error</translation>
    </message>
    <message>
        <source>VfdErrorMotorThermalContact</source>
        <translation>Motor thermal contact</translation>
    </message>
    <message>
        <source>CurFanDriveType</source>
        <translation>Current fan drive type</translation>
    </message>
    <message>
        <source>DeviceDataApiVersion</source>
        <translation>API version</translation>
    </message>
    <message>
        <source>DeviceDataEntryCount</source>
        <translation>Number of entries</translation>
    </message>
    <message>
        <source>DeviceDataRequestedEntryIndex</source>
        <translation>Requested entry</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryIndex</source>
        <translation>Selected entry</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryKeyLength</source>
        <translation>Key length</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryValueLength</source>
        <translation>Value length</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryKeyContent</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryValueContent</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>TwinPumpConnectionType</source>
        <translation>Twin pump connection</translation>
    </message>
    <message>
        <source>TwinPumpType</source>
        <translation>Twin pump type</translation>
    </message>
    <message>
        <source>TwinPumpCyclingInterval</source>
        <translation>Changeover interval</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMaxWarnDelay</source>
        <translation>Changeover warning delay</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMaxDuration</source>
        <translation>Changeover duration max.</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMinRunTime</source>
        <translation>Runtime min.</translation>
    </message>
    <message>
        <source>CirculationPumpOperationActive</source>
        <translation>Pump running</translation>
    </message>
    <message>
        <source>BasinInletWaterMeterImpulseRate</source>
        <translation>Inlet impulse rate</translation>
    </message>
    <message>
        <source>BasinInletWaterMeterImpulseUnit</source>
        <translation>Inlet impulse unit</translation>
    </message>
    <message>
        <source>BasinInletWaterMeterConsumptionAbs</source>
        <translation>Inlet water consumption</translation>
    </message>
    <message>
        <source>BasinInletCurWaterFlowPv</source>
        <translation>Inlet water flow</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeterImpulseRate</source>
        <translation>Outlet impulse rate</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeterImpulseUnit</source>
        <translation>Outlet impulse unit</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeterConsumptionAbs</source>
        <translation>Outlet water consumption</translation>
    </message>
    <message>
        <source>BasinOutletCurWaterFlowPv</source>
        <translation>Outlet water flow</translation>
    </message>
    <message>
        <source>SensorConductivityMin</source>
        <translation>Conductivity min.</translation>
    </message>
    <message>
        <source>SensorConductivityMax</source>
        <translation>Conductivity max.</translation>
    </message>
    <message>
        <source>ConductivityValue</source>
        <translation>Conductivity</translation>
    </message>
    <message>
        <source>AutomaticPurgeOn</source>
        <translation>Automatic purge</translation>
    </message>
    <message>
        <source>ConductivityWarnDelay</source>
        <translation>Warning delay</translation>
    </message>
    <message>
        <source>ConductivityWarnMax</source>
        <translation>Conductivity warning limit</translation>
    </message>
    <message>
        <source>ConductivityWarnActive</source>
        <translation>Conductivity warning</translation>
    </message>
    <message>
        <source>PurgeManualDrain</source>
        <translation>Manual purge</translation>
    </message>
    <message>
        <source>PurgeStartConductivity</source>
        <translation>Purge start conductivity</translation>
    </message>
    <message>
        <source>PurgeStopConductivity</source>
        <translation>Purge stop conductivity</translation>
    </message>
    <message>
        <source>PurgeStartTimeInterval</source>
        <translation>Purge start delay</translation>
    </message>
    <message>
        <source>PurgeDelayTimeInterval</source>
        <translation>Purge stop delay</translation>
    </message>
    <message>
        <source>PurgeActive</source>
        <translation>Purge active</translation>
    </message>
    <message>
        <source>PurgeStartTimeRemaining</source>
        <translation>Purge start in</translation>
    </message>
    <message>
        <source>PurgeDelayTimeRemaining</source>
        <translation>Purge stop in</translation>
    </message>
    <message>
        <source>PurgeValveOpen</source>
        <translation>Purge valve open</translation>
    </message>
    <message>
        <source>PurgeBusExtDrain</source>
        <translation>Bus purge request</translation>
    </message>
    <message>
        <source>PurgeExtDrainActive</source>
        <translation>External purge active</translation>
    </message>
    <message>
        <source>PurgeReleaseActive</source>
        <translation>Purge release</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorOn</source>
        <translation>Circulation pump monitor</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorAvail</source>
        <translation>Pump monitor available</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorRequested</source>
        <translation>Pump monitor requested</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorEnabled</source>
        <translation>Pump monitor enabled</translation>
    </message>
    <message>
        <source>OneCirculationPumpMonitorWarningActive</source>
        <translation>Pump monitor warning</translation>
    </message>
    <message>
        <source>AutomaticPurgeAvail</source>
        <translation>Automatic purge available</translation>
    </message>
    <message>
        <source>AutomaticPurgeEnabled</source>
        <translation>Automatic purge enabled</translation>
    </message>
    <message>
        <source>AutomaticPurgeRequested</source>
        <translation>Automatic purge requested</translation>
    </message>
    <message>
        <source>CurHrcTempSp</source>
        <translation>Current HRC setpoint</translation>
    </message>
    <message>
        <source>CirculationPumpOperatingTime</source>
        <translation>Operating time</translation>
    </message>
    <message>
        <source>CirculationPumpStartCount</source>
        <translation>Number of starts</translation>
    </message>
    <message>
        <source>CirculationPumpPressure</source>
        <translation>Pump pressure</translation>
    </message>
    <message>
        <source>CirculationPumpPressureSp</source>
        <translation>Pump pressure setpoint</translation>
    </message>
    <message>
        <source>CirculationPumpVolumeFlow</source>
        <translation>Volume flow</translation>
    </message>
    <message>
        <source>CirculationPumpMediumTemp</source>
        <translation>Medium temperature</translation>
    </message>
    <message>
        <source>CirculationPumpMotorSpeedRpm</source>
        <translation>Motor speed</translation>
    </message>
    <message>
        <source>CirculationPumpMotorSpeedPercent</source>
        <translation>Motor speed</translation>
    </message>
    <message>
        <source>CirculationPumpLineCurrent</source>
        <translation>Line current</translation>
    </message>
    <message>
        <source>CirculationPumpMotorTemp</source>
        <translation>Motor temperature</translation>
    </message>
    <message>
        <source>CirculationPumpPower</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>CirculationPumpEnergy</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>CirculationPumpSerialNumber</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>GrundfosMagna3ControlMode</source>
        <translation>Pump control mode</translation>
    </message>
    <message>
        <source>GrundfosMagna3OperationMode</source>
        <translation>Pump operating mode</translation>
    </message>
    <message>
        <source>GrundfosMagna3TwinPumpMode</source>
        <translation>Twin pump mode</translation>
    </message>
    <message>
        <source>GrundfosMagna3TwinPumpSwitchTime</source>
        <translation>Twin pump changeover time</translation>
    </message>
    <message>
        <source>GrundfosMagna3AlarmCode</source>
        <translation>Pump alarm code</translation>
    </message>
    <message>
        <source>GrundfosMagna3WarningCode</source>
        <translation>Pump warning code</translation>
    </message>
    <message>
        <source>HrcTempSpSrc</source>
        <translation>HRC setpoint source</translation>
    </message>
    <message>
        <source>ConductivitySensorCount</source>
        <translation>Conductivity sensors</translation>
    </message>
    <message>
        <source>ConductivitySrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>CirculationPumpProductName</source>
        <translation>Product name</translation>
    </message>
    <message>
        <source>CirculationPumpProductNumber</source>
        <translation>Product number</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMaxInterval</source>
        <translation>Changeover interval max.</translation>
    </message>
    <message>
        <source>VfdFawCode</source>
        <translation>FAW code</translation>
    </message>
    <message>
        <source>VfdMotorFreqNominal</source>
        <translation>Rated motor frequency</translation>
    </message>
    <message>
        <source>VfdFanSpeedNominal</source>
        <translation>Rated fan speed</translation>
    </message>
    <message>
        <source>CurVfdMotorFreqMax</source>
        <translation>Motor frequency max.</translation>
    </message>
    <message>
        <source>CurVfdMotorFreq</source>
        <translation>Motor frequency</translation>
    </message>
    <message>
        <source>EcFanVendorId</source>
        <translation>Vendor ID</translation>
    </message>
    <message>
        <source>EcFanAlarms</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>EcFanWarnings</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>EnergyConsumptionWattHour</source>
        <translation>Energy consumption</translation>
    </message>
    <message>
        <source>NoiseBalancerOn</source>
        <translation>Noise balancer</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStartRampBegin</source>
        <translation>Start ramp begin</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStartRampEnd</source>
        <translation>Start ramp end</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStopRampBegin</source>
        <translation>Stop ramp begin</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStopRampEnd</source>
        <translation>Stop ramp end</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvOffset</source>
        <translation>Control value offset</translation>
    </message>
    <message>
        <source>CurNoiseBalancerFanCvOffset</source>
        <translation>Current offset</translation>
    </message>
    <message>
        <source>NoiseBalancerActive</source>
        <translation>Noise balancer active</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvOffsetAvg</source>
        <translation>Average offset</translation>
    </message>
    <message>
        <source>EcFanRemainingLifetime</source>
        <translation>Remaining lifetime</translation>
    </message>
    <message>
        <source>PadBusExtSurge</source>
        <translation>Bus flushing request</translation>
    </message>
    <message>
        <source>PadExtSurgeActive</source>
        <translation>External flushing active</translation>
    </message>
    <message>
        <source>PadSurgeWaterFlowMode</source>
        <translation>Flushing mode</translation>
    </message>
    <message>
        <source>PadSurgeWaterFlowSp</source>
        <translation>Flushing water flow setpoint</translation>
    </message>
    <message>
        <source>PadSplitWettingOn</source>
        <translation>Split wetting</translation>
    </message>
    <message>
        <source>PadSplitWettingUpperFactor</source>
        <translation>Upper section factor</translation>
    </message>
    <message>
        <source>PadCurWaterFlowMax</source>
        <translation>Current water flow max.</translation>
    </message>
    <message>
        <source>PadSurgeEnforceDurationOn</source>
        <translation>Full flushing duration</translation>
    </message>
    <message>
        <source>NightSetbackDuringManualMode</source>
        <translation>Night setback in manual mode</translation>
    </message>
    <message>
        <source>PadWettingValveOpenDuringDrain</source>
        <translation>Wetting valve open while draining</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorDeviceType</source>
        <translation>External device type</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorAlarmOn</source>
        <translation>Raise external device alarm</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorWarningOn</source>
        <translation>Raise external device warning</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorSignalActive</source>
        <translation>External device signal</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorAlarmActive</source>
        <translation>External device alarm</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorWarningActive</source>
        <translation>External device warning</translation>
    </message>
</context>
<context>
    <name>TextsUnitTypeId</name>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Celsius (absolute)</source>
        <translation>Celsius (absolute)</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Fahrenheit (absolute)</source>
        <translation>Fahrenheit (absolute)</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Celsius (relative)</source>
        <translation>Celsius (relative)</translation>
    </message>
    <message>
        <source>Fahrenheit (relative)</source>
        <translation>Fahrenheit (relative)</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>psig</source>
        <translation>psig</translation>
    </message>
    <message>
        <source>Pounds per square inch</source>
        <translation>Pounds per square inch</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>1/min</translation>
    </message>
    <message>
        <source>Revolutions per minute</source>
        <translation>Revolutions per minute</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>Volt</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>Ampere</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>Watt</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>Milliampere</source>
        <translation>Milliampere</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>Hertz</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Millimetre</source>
        <translation>Millimetre</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>bit</translation>
    </message>
    <message>
        <source>Bit</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Plain number</source>
        <translation>Plain number</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Inch</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Metre</source>
        <translation>Metre</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>Foot</translation>
    </message>
    <message numerus="yes">
        <source>Month(s)</source>
        <translation>
            <numerusform>Month</numerusform>
            <numerusform>Months</numerusform>
        </translation>
    </message>
    <message>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>Kilowatt</source>
        <translation>Kilowatt</translation>
    </message>
    <message>
        <source>m³</source>
        <translation>m³</translation>
    </message>
    <message>
        <source>CubicMetre</source>
        <translation>Cubic metre</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>MetrePerSecond</source>
        <translation>Metre per second</translation>
    </message>
    <message>
        <source>ft/min</source>
        <translation>ft/min</translation>
    </message>
    <message>
        <source>FootPerMinute</source>
        <translation>Foot per minute</translation>
    </message>
    <message>
        <source>L/h</source>
        <translation>L/h</translation>
    </message>
    <message>
        <source>LitrePerHour</source>
        <translation>Litre per hour</translation>
    </message>
    <message>
        <source>gpm</source>
        <translation>gpm</translation>
    </message>
    <message>
        <source>GallonPerMinute</source>
        <translation>Gallon per minute</translation>
    </message>
    <message>
        <source>m³/h</source>
        <translation>m³/h</translation>
    </message>
    <message>
        <source>CubicMetrePerHour</source>
        <translation>Cubic metre per hour</translation>
    </message>
    <message>
        <source>ft³/min</source>
        <translation>ft³/min</translation>
    </message>
    <message>
        <source>CubicFootPerMinute</source>
        <translation>Cubic foot per minute</translation>
    </message>
    <message>
        <source>kgal</source>
        <translation>kgal</translation>
    </message>
    <message>
        <source>Kilogallon</source>
        <translation>Kilogallon</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Litre</source>
        <translation>Litre</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>KilowattHour</source>
        <translation>Kilowatt hour</translation>
    </message>
    <message>
        <source>µS/cm</source>
        <translation>µS/cm</translation>
    </message>
    <message>
        <source>MicroSiemensPerCentiMetre</source>
        <translation>Microsiemens per centimetre</translation>
    </message>
</context>
<context>
    <name>VersionPage</name>
    <message>
        <source>tavo controller</source>
        <translation>tavo controller</translation>
    </message>
</context>
<context>
    <name>WizardDialog</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
