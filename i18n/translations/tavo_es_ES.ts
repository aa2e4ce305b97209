<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>ClockSetDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Network time is switched off.</source>
        <translation>La hora de red está desactivada.</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>No actions available</source>
        <translation>Sin acciones disponibles</translation>
    </message>
    <message>
        <source>Add a new sensor?</source>
        <translation>¿Añadir una sonda nueva?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No further sensor can be added.</source>
        <translation>No se pueden añadir más sondas.</translation>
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
        <translation>Arranque completado.</translation>
    </message>
    <message>
        <source>Configuration loaded.</source>
        <comment>BasicEvent</comment>
        <translation>Configuración cargada.</translation>
    </message>
    <message>
        <source>Factory settings loaded.</source>
        <comment>BasicEvent</comment>
        <translation>Ajustes de fábrica cargados.</translation>
    </message>
    <message>
        <source>DAW not available.</source>
        <comment>BasicEvent</comment>
        <translation>DAWspray no disponible.</translation>
    </message>
    <message>
        <source>Fan power unit error.</source>
        <comment>BasicEvent</comment>
        <translation>Error de la unidad de potencia del ventilador.</translation>
    </message>
    <message>
        <source>Fan thermal contact error.</source>
        <comment>BasicEvent</comment>
        <translation>Error de protección del motor.</translation>
    </message>
    <message>
        <source>Wetting pre-warning reset.</source>
        <comment>BasicEvent</comment>
        <translation>Preaviso de tiempo de humectación confirmado.</translation>
    </message>
    <message>
        <source>Uptime pre-warning reset.</source>
        <comment>BasicEvent</comment>
        <translation>Preaviso de tiempo total confirmado.</translation>
    </message>
    <message>
        <source>Service-Monitor reset.</source>
        <comment>BasicEvent</comment>
        <translation>Intervalo de servicio restablecido.</translation>
    </message>
    <message>
        <source>Watervolumeflow deviation high.</source>
        <comment>BasicEvent</comment>
        <translation>Desviación del caudal de agua alta.</translation>
    </message>
    <message>
        <source>Modbus RTU watchdog timer expired.</source>
        <comment>BasicEvent</comment>
        <translation>Modbus RTU: tiempo de watchdog agotado.</translation>
    </message>
    <message>
        <source>Modbus TCP watchdog timer expired.</source>
        <comment>BasicEvent</comment>
        <translation>Modbus TCP: tiempo de watchdog agotado.</translation>
    </message>
    <message>
        <source>System restart.</source>
        <comment>BasicEvent</comment>
        <translation>Reinicio del sistema.</translation>
    </message>
    <message>
        <source>Power-on.</source>
        <comment>BasicEvent</comment>
        <translation>Encendido.</translation>
    </message>
    <message>
        <source>Password changed.</source>
        <comment>BasicEvent</comment>
        <translation>Contraseña modificada.</translation>
    </message>
    <message>
        <source>Password reset.</source>
        <comment>BasicEvent</comment>
        <translation>Contraseña restablecida.</translation>
    </message>
    <message>
        <source>Security level changed.</source>
        <comment>BasicEvent</comment>
        <translation>Nivel de seguridad modificado.</translation>
    </message>
    <message>
        <source>Basin conductivity high.</source>
        <comment>BasicEvent</comment>
        <translation>Límite superior de conductividad superado.</translation>
    </message>
    <message>
        <source>Unknown event</source>
        <comment>BasicEvent</comment>
        <translation>Evento desconocido</translation>
    </message>
</context>
<context>
    <name>Data::Evt::CirculationPumpEvent</name>
    <message>
        <source>Coil %1, Pump %2 alarm.</source>
        <comment>CirculationPumpWarning</comment>
        <translation>Bomba %2 (batería %1): alarma de bomba.</translation>
    </message>
    <message>
        <source>Coil %1, pump %2 minimal runtime not reached.</source>
        <comment>CirculationPumpWarning</comment>
        <translation>Bomba %2 (batería %1): tiempo mínimo de funcionamiento no alcanzado.</translation>
    </message>
    <message>
        <source>Coil %1, switch to pump %2 is overdue.</source>
        <comment>CirculationPumpWarning</comment>
        <translation>Batería %1: el cambio a la bomba %2 está atrasado.</translation>
    </message>
    <message>
        <source>Coil %1, Pump %2 unknown alarm!</source>
        <comment>CirculationPumpWarning</comment>
        <translation>Bomba %2 (batería %1): ¡alarma desconocida!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::CirculationTwinPumpEvent</name>
    <message>
        <source>Twinpump coil %1 communication error.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Bomba doble (batería %1): error de comunicación.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 device incompatible.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Bomba doble (batería %1): dispositivo incompatible.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 pump heads not paired.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Bomba doble (batería %1): bombas no emparejadas.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 CIM fault.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Bomba doble (batería %1): error del módulo de comunicación.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 pump heads not in time-alternating operation.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Bomba doble (batería %1): bombas no en funcionamiento alterno temporizado.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 too many pump heads active.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Bomba doble (batería %1): demasiadas bombas activas.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 too few pump heads active.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Bomba doble (batería %1): muy pocas bombas activas.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 unknown warning!</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Bomba doble (batería %1): ¡advertencia desconocida!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::EcFanEvent</name>
    <message>
        <source>Fan %1 power failure.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 fallo de alimentación.</translation>
    </message>
    <message>
        <source>Fan %1 output stage overheated.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 sobrecalentado.</translation>
    </message>
    <message>
        <source>Fan %1 internal communication error.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 error.</translation>
    </message>
    <message>
        <source>Fan %1 motor overheated.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 sobrecalentado.</translation>
    </message>
    <message>
        <source>Fan %1 hall sensor failure.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 fallo del sensor Hall.</translation>
    </message>
    <message>
        <source>Fan %1 blocked.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 bloqueado.</translation>
    </message>
    <message>
        <source>Fan %1 electronics overheated.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 electrónica sobrecalentada.</translation>
    </message>
    <message>
        <source>Fan %1 DC over-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 sobretensión CC.</translation>
    </message>
    <message>
        <source>Fan %1 DC under-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 subtensión.</translation>
    </message>
    <message>
        <source>Fan %1 supply under-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 subtensión de alimentación.</translation>
    </message>
    <message>
        <source>Fan %1 supply over-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 sobretensión de alimentación.</translation>
    </message>
    <message>
        <source>Fan %1 being slowed down.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 frenándose.</translation>
    </message>
    <message>
        <source>Fan %1 current limitation active.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 limitación de corriente activa.</translation>
    </message>
    <message>
        <source>Fan %1 DC voltage unstable.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 tensión CC inestable.</translation>
    </message>
    <message>
        <source>Fan %1 power limitation active.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 limitación de potencia activa.</translation>
    </message>
    <message>
        <source>Fan %1 output stage temperature high.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 temperatura de la etapa de potencia alta.</translation>
    </message>
    <message>
        <source>Fan %1 motor temperature high.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 temperatura del motor alta.</translation>
    </message>
    <message>
        <source>Fan %1 electronics temperature high.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 temperatura de la electrónica alta.</translation>
    </message>
    <message>
        <source>Fan %1 DC voltage low.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 tensión CC baja.</translation>
    </message>
    <message>
        <source>Fan %1 being slowed down.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 frenándose.</translation>
    </message>
    <message>
        <source>Fan %1 speed too low.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 velocidad demasiado baja.</translation>
    </message>
    <message>
        <source>Fan %1 cable break on fan&apos;s analog input for its setpoint.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 rotura de cable en la entrada analógica de consigna.</translation>
    </message>
    <message>
        <source>Fan %1 internal heating active.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 calefacción interna activa.</translation>
    </message>
    <message>
        <source>Fan %1 DC voltage high.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 tensión CC alta.</translation>
    </message>
    <message>
        <source>Fan %1 supply voltage high.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 tensión de alimentación alta.</translation>
    </message>
    <message>
        <source>Fan %1 shedding active.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 función de desprendimiento activa.</translation>
    </message>
    <message>
        <source>Fan %1 cable break.</source>
        <comment>EcFanError</comment>
        <translation>Ventilador %1 rotura de cable.</translation>
    </message>
    <message>
        <source>Fan %1 wrong VT-number.</source>
        <comment>EcFanError</comment>
        <translation>Ventilador %1 número VT incorrecto.</translation>
    </message>
    <message>
        <source>Fan %1 initialization error.</source>
        <comment>EcFanError</comment>
        <translation>Ventilador %1 error.</translation>
    </message>
    <message>
        <source>Fan %1 operation error.</source>
        <comment>EcFanError</comment>
        <translation>Ventilador %1 error.</translation>
    </message>
    <message>
        <source>Fan %1 unknown warning!</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 ¡advertencia desconocida!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::EventLevel</name>
    <message>
        <source>Alert</source>
        <comment>EventLevel</comment>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>EventLevel</comment>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>EventLevel</comment>
        <translation>Informacion</translation>
    </message>
    <message>
        <source>Debug</source>
        <comment>EventLevel</comment>
        <translation>Depurar</translation>
    </message>
    <message>
        <source>Invalid</source>
        <comment>EventLevel</comment>
        <translation>Inválido</translation>
    </message>
</context>
<context>
    <name>Data::Evt::ExtDeviceMonitorEvent</name>
    <message>
        <source>External device %1 (%2): signal active.</source>
        <comment>ExtDeviceMonitorEvent</comment>
        <translation>Dispositivo externo %1 (%2): señal activa.</translation>
    </message>
    <message>
        <source>External device %1 (%2): unknown event!</source>
        <comment>ExtDeviceMonitorEvent</comment>
        <translation>Dispositivo externo %1 (%2): ¡evento desconocido!</translation>
    </message>
    <message>
        <source>Unknown device type #%1</source>
        <comment>ExtDeviceMonitorEvent</comment>
        <translation>Tipo de dispositivo desconocido n.º %1</translation>
    </message>
</context>
<context>
    <name>Data::Evt::LocalAnalogInputEvent</name>
    <message>
        <source>Analog input %1 current high.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Entrada analógica %1 corriente alta.</translation>
    </message>
    <message>
        <source>Analog input %1 current low.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Entrada analógica %1 corriente baja.</translation>
    </message>
    <message>
        <source>Analog input %1 resistance high.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Entrada analógica %1 resistencia alta.</translation>
    </message>
    <message>
        <source>Analog input %1 resistance low.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Entrada analógica %1 resistencia baja.</translation>
    </message>
    <message>
        <source>Analog input %1 voltage high.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Entrada analógica %1 tensión alta.</translation>
    </message>
    <message>
        <source>Analog input %1 voltage low.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Entrada analógica %1 tensión baja.</translation>
    </message>
    <message>
        <source>Analog input %1 unknown warning!</source>
        <comment>AnalogInputSignal</comment>
        <translation>Entrada analógica %1 ¡advertencia desconocida!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::MeasureMonitorEvent</name>
    <message>
        <source>Bypass valve coil %1 temperature high.</source>
        <translation>Válvula de bypass (batería %1): temperatura de salida por encima del intervalo crítico.</translation>
    </message>
    <message>
        <source>Bypass valve coil %1 temperature low.</source>
        <translation>Válvula de bypass (batería %1): temperatura de salida por debajo del intervalo crítico.</translation>
    </message>
    <message>
        <source>Bypass valve coil %1 temperature unavailable.</source>
        <translation>Válvula de bypass (batería %1): temperatura de salida sin valor.</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature high.</source>
        <translation>Válvula RC (batería %1): temperatura de entrada por encima del intervalo crítico.</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature low.</source>
        <translation>Válvula RC (batería %1): temperatura de entrada por debajo del intervalo crítico.</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature unavailable.</source>
        <translation>Válvula RC (batería %1): temperatura de entrada y/o temperatura de control RC continuo sin valor.</translation>
    </message>
    <message>
        <source>Free cooling valve coil %1 temperature high.</source>
        <translation>Válvula de free cooling (batería %1): temperatura de salida por encima del intervalo crítico.</translation>
    </message>
    <message>
        <source>Free cooling valve coil %1 temperature low.</source>
        <translation>Válvula de free cooling (batería %1): temperatura de salida por debajo del intervalo crítico.</translation>
    </message>
    <message>
        <source>Free cooling valve coil %1 temperature unavailable.</source>
        <translation>Válvula de free cooling (batería %1): temperatura de salida y/o temperatura ambiente sin valor.</translation>
    </message>
    <message>
        <source>Monitor coil %1 inlet temperature high.</source>
        <translation>Temperatura de entrada (batería %1): por encima del intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 inlet temperature low.</source>
        <translation>Temperatura de entrada (batería %1): por debajo del intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 inlet temperature unavailable.</source>
        <translation>Temperatura de entrada (batería %1): sin valor.</translation>
    </message>
    <message>
        <source>Monitor coil %1 outlet temperature high.</source>
        <translation>Temperatura de salida (batería %1): por encima del intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 outlet temperature low.</source>
        <translation>Temperatura de salida (batería %1): por debajo del intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 outlet temperature unavailable.</source>
        <translation>Temperatura de salida (batería %1): sin valor.</translation>
    </message>
    <message>
        <source>Monitor ambient temperature high.</source>
        <translation>Temperatura ambiente por encima del intervalo.</translation>
    </message>
    <message>
        <source>Monitor ambient temperature low.</source>
        <translation>Temperatura ambiente por debajo del intervalo.</translation>
    </message>
    <message>
        <source>Monitor ambient temperature unavailable.</source>
        <translation>Temperatura ambiente sin valor.</translation>
    </message>
    <message>
        <source>Monitor coil %1 brine pressure high.</source>
        <translation>Presión de salmuera (batería %1): por encima del intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 brine pressure low.</source>
        <translation>Presión de salmuera (batería %1): por debajo del intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 brine pressure unavailable.</source>
        <translation>Presión de salmuera (batería %1): sin valor.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant temperature high.</source>
        <translation>Temperatura del refrigerante (batería %1): por encima del intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant temperature low.</source>
        <translation>Temperatura del refrigerante (batería %1): por debajo del intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant temperature unavailable.</source>
        <translation>Temperatura del refrigerante (batería %1): sin valor.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant pressure high.</source>
        <translation>Presión del refrigerante (batería %1): por encima del intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant pressure low.</source>
        <translation>Presión del refrigerante (batería %1): por debajo del intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant pressure unavailable.</source>
        <translation>Presión del refrigerante (batería %1): sin valor.</translation>
    </message>
    <message>
        <source>Monitor ambient humidity high.</source>
        <translation>Humedad ambiente por encima del intervalo.</translation>
    </message>
    <message>
        <source>Monitor ambient humidity low.</source>
        <translation>Humedad ambiente por debajo del intervalo.</translation>
    </message>
    <message>
        <source>Monitor ambient humidity unavailable.</source>
        <translation>Humedad ambiente sin valor.</translation>
    </message>
    <message>
        <source>Monitor ambient wet-bulb temperature high.</source>
        <translation>Temperatura de bulbo húmedo por encima del intervalo.</translation>
    </message>
    <message>
        <source>Monitor ambient wet-bulb temperature low.</source>
        <translation>Temperatura de bulbo húmedo por debajo del intervalo.</translation>
    </message>
    <message>
        <source>Monitor ambient wet-bulb temperature unavailable.</source>
        <translation>Temperatura de bulbo húmedo sin valor.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between refrigerant and ambient temperature high.</source>
        <translation>ΔT temp. medio/temp. ambiente (batería %1): por encima del intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between refrigerant and ambient temperature low.</source>
        <translation>ΔT temp. medio/temp. ambiente (batería %1): por debajo del intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between refrigerant and ambient temperature unavailable.</source>
        <translation>ΔT temp. refrigerante/temp. ambiente (batería %1): sin valor.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and outlet temperature high.</source>
        <translation>ΔT temp. entrada/temp. salida (batería %1): por encima del intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and outlet temperature low.</source>
        <translation>ΔT temp. entrada/temp. salida (batería %1): por debajo del intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and outlet temperature unavailable.</source>
        <translation>ΔT temp. entrada/temp. salida (batería %1): sin valor.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between outlet and ambient temperature high.</source>
        <translation>ΔT temp. salida/temp. ambiente (batería %1): por encima del intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between outlet and ambient temperature low.</source>
        <translation>ΔT temp. salida/temp. ambiente (batería %1): por debajo del intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between outlet and ambient temperature unavailable.</source>
        <translation>ΔT temp. salida/temp. ambiente (batería %1): sin valor.</translation>
    </message>
    <message>
        <source>Monitor coil %1 temperature advanced HRC control high.</source>
        <translation>Temperatura de control RC continuo (batería %1): por encima del intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 temperature advanced HRC control low.</source>
        <translation>Temperatura de control RC continuo (batería %1): por debajo del intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 temperature advanced HRC control unavailable.</source>
        <translation>Temperatura de control RC continuo (batería %1): sin valor.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and temperature advanced HRC control high.</source>
        <translation>ΔT temp. entrada/temp. control RC continuo (batería %1): por encima del intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and temperature advanced HRC control low.</source>
        <translation>ΔT temp. entrada/temp. control RC continuo (batería %1): por debajo del intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and temperature advanced HRC control unavailable.</source>
        <translation>ΔT temp. entrada/temp. control RC continuo (batería %1): sin valor.</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature setpoint signal unavailable.</source>
        <translation>Válvula RC (batería %1): señal de consigna de temperatura sin valor.</translation>
    </message>
    <message>
        <source>Measurement monitoring coil %1 unknown warning!</source>
        <translation>Supervisión batería %1 ¡advertencia desconocida!</translation>
    </message>
    <message>
        <source>Measurement monitoring unknown warning!</source>
        <translation>Supervisión: ¡advertencia desconocida!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::PadWaterFlowSectionEvent</name>
    <message>
        <source>Water section %1 watervolumeflow deviation high.</source>
        <comment>PadWaterFlowSectionEvent</comment>
        <translation>Sección de agua %1: desviación del caudal de agua alta.</translation>
    </message>
    <message>
        <source>Water section %1 unknown warning!</source>
        <comment>PadWaterFlowSectionEvent</comment>
        <translation>Sección de agua %1: ¡advertencia desconocida!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::TxioEvent</name>
    <message>
        <source>TXIO 08 #%1 not available.</source>
        <comment>TxioWarning</comment>
        <translation>TXIO 08 #%1 no disponible.</translation>
    </message>
    <message>
        <source>TXIO 08 #%1 unknown warning!</source>
        <comment>TxioWarning</comment>
        <translation>TXIO 08 #%1 ¡advertencia desconocida!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::UioEvent</name>
    <message>
        <source>External analog input %1 current high.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 corriente alta.</translation>
    </message>
    <message>
        <source>External analog input %1 current low.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 corriente baja.</translation>
    </message>
    <message>
        <source>External analog input %1 resistance high.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 resistencia alta.</translation>
    </message>
    <message>
        <source>External analog input %1 resistance low.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 resistencia baja.</translation>
    </message>
    <message>
        <source>External analog input%1 voltage high.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 tensión alta.</translation>
    </message>
    <message>
        <source>External analog input %1 voltage low.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 tensión baja.</translation>
    </message>
    <message>
        <source>External analog input %1 unknown warning!</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 ¡advertencia desconocida!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::VfdEvent</name>
    <message>
        <source>VFD %1 cable break.</source>
        <comment>VfdEvent</comment>
        <translation>Variador %1 rotura de cable.</translation>
    </message>
    <message>
        <source>VFD %1 not enabled.</source>
        <comment>VfdEvent</comment>
        <translation>Variador %1 no habilitado.</translation>
    </message>
    <message>
        <source>VFD %1 overheated.</source>
        <comment>VfdEvent</comment>
        <translation>Variador %1 sobrecalentado.</translation>
    </message>
    <message>
        <source>VFD %1 phase loss.</source>
        <comment>VfdEvent</comment>
        <translation>Variador %1 pérdida de fase.</translation>
    </message>
    <message>
        <source>VFD %1 thermal contact error.</source>
        <comment>VfdEvent</comment>
        <translation>Variador %1 error del contacto térmico.</translation>
    </message>
    <message>
        <source>VFD %1 invalid configuration.</source>
        <comment>VfdEvent</comment>
        <translation>Variador %1 configuración no válida.</translation>
    </message>
    <message>
        <source>VFD %1 motor overheated.</source>
        <comment>VfdEvent</comment>
        <translation>Variador %1 motor sobrecalentado.</translation>
    </message>
    <message>
        <source>VFD %1 unknown warning!</source>
        <comment>VfdEvent</comment>
        <translation>Variador %1 ¡advertencia desconocida!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::VfdRelayedEvent</name>
    <message>
        <source>VFD %1 relayed error %2.</source>
        <comment>VfdRelayedEvent</comment>
        <translation>Variador %1 error interno %2.</translation>
    </message>
    <message>
        <source>VFD %1 relayed warning %2.</source>
        <comment>VfdRelayedEvent</comment>
        <translation>Variador %1 advertencia interna %2.</translation>
    </message>
    <message>
        <source>VFD %1 unknown relayed warning %2!</source>
        <comment>VfdRelayedEvent</comment>
        <translation>Variador %1 ¡advertencia interna desconocida %2!</translation>
    </message>
</context>
<context>
    <name>Data::System::SystemStartup</name>
    <message>
        <source>The fan drive needs at least one fan.</source>
        <translation>El accionamiento de ventiladores necesita al menos un ventilador.</translation>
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
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No answer in time.</source>
        <translation>Sin respuesta a tiempo.</translation>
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
        <translation>Ningún módulo de E/S encontrado</translation>
    </message>
    <message>
        <source>None configured yet. To add one, hold OK on this entry in the list before.</source>
        <translation>Ninguno configurado. Para añadir uno, mantener OK sobre esta entrada en la lista anterior.</translation>
    </message>
    <message>
        <source>None configured.</source>
        <translation>Ninguno configurado.</translation>
    </message>
</context>
<context>
    <name>Menu::Models::AutomaticPurgeHomeMenuPage</name>
    <message>
        <source>Automatic purge on</source>
        <translation>Purga por conductividad encendida</translation>
    </message>
    <message>
        <source>Automatic purge off</source>
        <translation>Purga por conductividad apagada</translation>
    </message>
</context>
<context>
    <name>Menu::Models::CoilHomeMenuPage</name>
    <message>
        <source>Coil %1 of %2</source>
        <translation>Batería %1 de %2</translation>
    </message>
</context>
<context>
    <name>Menu::Models::ContextMenuModel</name>
    <message>
        <source>Show in favorites</source>
        <translation>Mostrar en favoritos</translation>
    </message>
    <message>
        <source>Factory default</source>
        <translation>Ajuste de fábrica</translation>
    </message>
    <message>
        <source>Delivery default</source>
        <translation>Ajuste de entrega</translation>
    </message>
    <message>
        <source>Show changelog</source>
        <translation>Registro de cambios</translation>
    </message>
    <message>
        <source>Show chart</source>
        <translation>Mostrar gráfico</translation>
    </message>
    <message>
        <source>Add sensor</source>
        <translation>Añadir sonda nueva</translation>
    </message>
    <message>
        <source>Remove sensor</source>
        <translation>Eliminar esta sonda</translation>
    </message>
    <message>
        <source>Open editor</source>
        <translation>Abrir editor</translation>
    </message>
    <message>
        <source>Open menu</source>
        <translation>Abrir menú</translation>
    </message>
</context>
<context>
    <name>Menu::Models::FanDriveStartupModel</name>
    <message>
        <source>Query</source>
        <translation>Consultando</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Falta</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>Menu::Models::FanGroupHomeMenuPage</name>
    <message>
        <source>Fan group %1 of %2</source>
        <translation>Grupo de ventiladores %1 de %2</translation>
    </message>
</context>
<context>
    <name>Menu::Models::HydropadServiceHomeMenuPage</name>
    <message>
        <source>Service interval</source>
        <translation>Intervalo de servicio</translation>
    </message>
</context>
<context>
    <name>Menu::Models::HydropadSplitWettingSectionHomeMenuPage</name>
    <message>
        <source>Water section %1 of %2</source>
        <translation>Sección de agua %1 de %2</translation>
    </message>
</context>
<context>
    <name>Menu::Models::HydropadStatusHomeMenuPage</name>
    <message>
        <source>Manual mode on</source>
        <translation>Modo manual encendido</translation>
    </message>
    <message>
        <source>Wetting on</source>
        <translation>Humectación encendida</translation>
    </message>
    <message>
        <source>Wetting off</source>
        <translation>Humectación apagada</translation>
    </message>
</context>
<context>
    <name>Menu::Models::MotorManagementHomeMenuPage</name>
    <message>
        <source>Manual mode</source>
        <translation>Modo manual</translation>
    </message>
</context>
<context>
    <name>Menu::Models::SystemMessagesModel</name>
    <message>
        <source>AllFansVitalAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Alarma de todos los ventiladores</translation>
    </message>
    <message>
        <source>OneExtFanDriveAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Alarma del accionamiento de ventilador AC</translation>
    </message>
    <message>
        <source>OneMonitorReglAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Alarma de supervisión de medición</translation>
    </message>
    <message>
        <source>PadWaterFlowSpAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Error del sensor de consigna de caudal de agua</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Alarma de dispositivo externo</translation>
    </message>
    <message>
        <source>OneFanVitalAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Fallo de ventilador</translation>
    </message>
    <message>
        <source>OneExtFanAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Error de protección del motor activado</translation>
    </message>
    <message>
        <source>OneCirculationPumpWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Alarma de bomba</translation>
    </message>
    <message>
        <source>OneCirculationPumpMonitorWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Fallo en el funcionamiento alterno de bombas</translation>
    </message>
    <message>
        <source>OneValveEmcyAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Funcionamiento de emergencia de la válvula</translation>
    </message>
    <message>
        <source>DawWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Error de conexión DAWspray</translation>
    </message>
    <message>
        <source>OneMonitorReglWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Advertencia de supervisión de medición</translation>
    </message>
    <message>
        <source>OneSensorAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Error de sensor</translation>
    </message>
    <message>
        <source>OneTxio8WarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Fallo TXIO 08</translation>
    </message>
    <message>
        <source>OneModbusWatchdogWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Watchdog de Modbus activado</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Advertencia de supervisión del caudal de agua</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Programar el servicio del panel por horas de humectación</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Programar el servicio del panel por horas totales</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Tiempo de servicio del panel superado por horas de humectación</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Tiempo de servicio del panel superado por horas totales</translation>
    </message>
    <message>
        <source>ConductivityWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Advertencia de conductividad</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Advertencia de dispositivo externo</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
</context>
<context>
    <name>MenuDate</name>
    <message>
        <source>System date</source>
        <translation>Fecha del sistema</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>OK: set date</source>
        <translation>OK: fijar fecha</translation>
    </message>
    <message>
        <source>The date is set to %1.</source>
        <translation>La fecha se ha ajustado a %1.</translation>
    </message>
</context>
<context>
    <name>MenuEvents</name>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>No events.</source>
        <translation>Sin eventos.</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Inicio: %1</translation>
    </message>
    <message>
        <source>Still active.</source>
        <translation>Aún activo.</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>Fin: %1</translation>
    </message>
    <message>
        <source>Events %1/%2</source>
        <translation>Eventos %1/%2</translation>
    </message>
</context>
<context>
    <name>MenuFonts</name>
    <message>
        <source>Display font</source>
        <translation>Fuente de pantalla</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
</context>
<context>
    <name>MenuHome</name>
    <message>
        <source>Information is not available</source>
        <translation>Información no disponible</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Modo experto</translation>
    </message>
    <message>
        <source>Expert mode inactive.</source>
        <translation>Modo experto inactivo.</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>System shutdown</source>
        <translation>Apagado del sistema</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>Power off the system?</source>
        <translation>¿Apagar el sistema?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Power off refused. Try again?</source>
        <translation>Apagado rechazado. ¿Reintentar?</translation>
    </message>
    <message>
        <source>The power-off service is not there. Try again?</source>
        <translation>El servicio de apagado no está presente. ¿Reintentar?</translation>
    </message>
    <message>
        <source>Expert mode remaining time: %1 min %2 s</source>
        <translation>Modo experto, tiempo restante: %1 min %2 s</translation>
    </message>
    <message>
        <source>The system did not power off. Try again?</source>
        <translation>El sistema no se ha apagado. ¿Reintentar?</translation>
    </message>
    <message>
        <source>The power-off service did not answer. Try again?</source>
        <translation>El servicio de apagado no ha respondido. ¿Reintentar?</translation>
    </message>
</context>
<context>
    <name>MenuListPage</name>
    <message>
        <source>Stored, not applied: the connection manager is not running.</source>
        <translation>Guardado, no aplicado: el gestor de conexiones no está en marcha.</translation>
    </message>
</context>
<context>
    <name>MenuShutdown</name>
    <message>
        <source>System shutdown</source>
        <translation>Apagado del sistema</translation>
    </message>
    <message>
        <source>Restart system</source>
        <translation>Reiniciar sistema</translation>
    </message>
    <message>
        <source>Power off system</source>
        <translation>Apagar sistema</translation>
    </message>
    <message>
        <source>Restart application</source>
        <translation>Reiniciar aplicación</translation>
    </message>
</context>
<context>
    <name>MenuSystemSlots</name>
    <message>
        <source>System Slots</source>
        <translation>Ranuras del sistema</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>System active.</source>
        <translation>Sistema activo.</translation>
    </message>
    <message>
        <source>System inactive.</source>
        <translation>Sistema inactivo.</translation>
    </message>
    <message>
        <source>Slot name: %1</source>
        <translation>Ranura: %1</translation>
    </message>
    <message>
        <source>No software slot known.</source>
        <translation>Ninguna ranura de software conocida.</translation>
    </message>
</context>
<context>
    <name>MenuTime</name>
    <message>
        <source>System time</source>
        <translation>Hora del sistema</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>OK: set time</source>
        <translation>OK: fijar hora</translation>
    </message>
    <message>
        <source>The time is set to %1.</source>
        <translation>La hora se ha ajustado a %1.</translation>
    </message>
</context>
<context>
    <name>MenuUpdate</name>
    <message>
        <source>System update</source>
        <translation>Actualización del sistema</translation>
    </message>
    <message>
        <source>Update successfull. Reset now?</source>
        <translation>Actualización correcta. ¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>¡Actualización fallida!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Update service idle.</source>
        <translation>Servicio de actualización inactivo.</translation>
    </message>
    <message>
        <source>No answer from the update service.</source>
        <translation>Sin respuesta del servicio de actualización.</translation>
    </message>
    <message>
        <source>No update service.</source>
        <translation>Ningún servicio de actualización.</translation>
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
        <translation>Respuesta de excepción Modbus.</translation>
    </message>
    <message>
        <source>Wrong Channel Response.</source>
        <translation>Respuesta del canal incorrecto.</translation>
    </message>
    <message>
        <source>Timeout error5.</source>
        <translation>Error de tiempo de espera 5.</translation>
    </message>
    <message>
        <source>Timeout error1.</source>
        <translation>Error de tiempo de espera 1.</translation>
    </message>
    <message>
        <source>Timeout error2.</source>
        <translation>Error de tiempo de espera 2.</translation>
    </message>
    <message>
        <source>Timeout error3.</source>
        <translation>Error de tiempo de espera 3.</translation>
    </message>
    <message>
        <source>Timeout error4.</source>
        <translation>Error de tiempo de espera 4.</translation>
    </message>
</context>
<context>
    <name>Net::Modbus::ModbusTcpServerImpl</name>
    <message>
        <source>Invalid connection settings for TCP communication specified.</source>
        <translation>Se han indicado ajustes de conexión no válidos para la comunicación TCP.</translation>
    </message>
</context>
<context>
    <name>NumberEditor</name>
    <message>
        <source>Step %1</source>
        <translation>Paso %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>PadServicePage</name>
    <message>
        <source>Service interval reset.</source>
        <translation>Intervalo de servicio restablecido.</translation>
    </message>
    <message>
        <source>Pre-warning confirmed.</source>
        <translation>Preaviso confirmado.</translation>
    </message>
    <message>
        <source>Pad wetting not active.</source>
        <translation>Humectación de paneles no activa.</translation>
    </message>
    <message>
        <source>Reset service interval?</source>
        <translation>¿Restablecer intervalo de servicio?</translation>
    </message>
    <message>
        <source>Pre-warning not active.</source>
        <translation>Preaviso no activo.</translation>
    </message>
    <message>
        <source>Pre-warning already confirmed.</source>
        <translation>Preaviso ya confirmado.</translation>
    </message>
    <message>
        <source>Confirm pre-warning?</source>
        <translation>¿Confirmar preaviso?</translation>
    </message>
    <message>
        <source>Confirmation not yet taken.</source>
        <translation>Confirmación aún no aceptada.</translation>
    </message>
</context>
<context>
    <name>ParamSetPage</name>
    <message>
        <source>Maximum number of parameter sets has been reached!</source>
        <translation>¡Número máximo de conjuntos de parámetros alcanzado!</translation>
    </message>
    <message>
        <source>USB storage device not available.</source>
        <translation>Memoria USB no disponible.</translation>
    </message>
    <message>
        <source>No parameter set found.</source>
        <translation>Ningún conjunto de parámetros encontrado.</translation>
    </message>
    <message>
        <source>Could not read parameter set %1!</source>
        <translation>¡No se pudo leer el conjunto de parámetros %1!</translation>
    </message>
    <message>
        <source>Parameter set too large</source>
        <translation>Conjunto de parámetros demasiado grande</translation>
    </message>
    <message>
        <source>Parameter set %1 is not compatible with this device!</source>
        <translation>¡Conjunto de parámetros %1 incompatible con este equipo!</translation>
    </message>
    <message>
        <source>Parameter set %1 has a newer format and cannot be loaded!</source>
        <translation>¡Conjunto de parámetros %1 con formato más reciente: no se puede cargar!</translation>
    </message>
    <message>
        <source>Saved on another device: %1</source>
        <translation>Guardado en otro equipo: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Factory settings</source>
        <translation>Ajustes de fábrica</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Respaldo</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Loading parameter set. Please wait ...</source>
        <translation>Cargando conjunto de parámetros. Espere...</translation>
    </message>
    <message>
        <source>Could not load parameter set %1!</source>
        <translation>¡No se pudo cargar el conjunto de parámetros %1!</translation>
    </message>
    <message>
        <source>Save backup before loading parameter set?</source>
        <translation>¿Guardar respaldo antes de cargar el conjunto de parámetros?</translation>
    </message>
    <message>
        <source>Backup saved as %1. Continue loading parameter set %2?</source>
        <translation>Respaldo guardado como %1. ¿Cargar el conjunto de parámetros %2?</translation>
    </message>
    <message>
        <source>Could not create backup!</source>
        <translation>¡No se pudo crear el respaldo!</translation>
    </message>
    <message>
        <source>Could not save parameter set!</source>
        <translation>¡No se pudo guardar el conjunto de parámetros!</translation>
    </message>
    <message>
        <source>Save the current parameter set?</source>
        <translation>¿Guardar el conjunto de parámetros actual?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Could not import parameter set %1!</source>
        <translation>¡No se pudo importar el conjunto de parámetros %1!</translation>
    </message>
    <message>
        <source>Parameter set %1 successfully imported.</source>
        <translation>Conjunto de parámetros %1 importado.</translation>
    </message>
    <message>
        <source>Parameter set %1 successfully exported.</source>
        <translation>Conjunto de parámetros %1 exportado.</translation>
    </message>
    <message>
        <source>Could not export parameter set %1!</source>
        <translation>¡No se pudo exportar el conjunto de parámetros %1!</translation>
    </message>
    <message>
        <source>Parameter set %1 successfully deleted.</source>
        <translation>Conjunto de parámetros %1 borrado.</translation>
    </message>
    <message>
        <source>Could not delete parameter set %1!</source>
        <translation>¡No se pudo borrar el conjunto de parámetros %1!</translation>
    </message>
    <message>
        <source>Reset to factory settings?</source>
        <translation>¿Restablecer ajustes de fábrica?</translation>
    </message>
    <message>
        <source>Save backup before resetting to factory settings?</source>
        <translation>¿Guardar respaldo antes de restablecer?</translation>
    </message>
    <message>
        <source>Backup saved as %1. Reset to factory settings now?</source>
        <translation>Respaldo guardado como %1. ¿Restablecer ajustes de fábrica?</translation>
    </message>
    <message>
        <source>Resetting to factory settings. Please wait ...</source>
        <translation>Restableciendo ajustes de fábrica. Espere...</translation>
    </message>
    <message>
        <source>Could not load factory settings!</source>
        <translation>¡No se pudieron cargar los ajustes de fábrica!</translation>
    </message>
    <message>
        <source>Factory settings successfully saved.</source>
        <translation>Ajustes de fábrica guardados.</translation>
    </message>
    <message>
        <source>Could not save factory settings!</source>
        <translation>¡No se pudieron guardar los ajustes de fábrica!</translation>
    </message>
    <message>
        <source>Save factory settings now?</source>
        <translation>¿Guardar ajustes de fábrica ahora?</translation>
    </message>
    <message>
        <source>Overwrite existing factory settings?</source>
        <translation>¿Sobrescribir los ajustes de fábrica?</translation>
    </message>
    <message>
        <source>Save backup before resetting to delivery settings?</source>
        <translation>¿Guardar respaldo antes de restablecer?</translation>
    </message>
    <message>
        <source>Backup saved as %1. Reset to delivery settings now?</source>
        <translation>Respaldo guardado como %1. ¿Restablecer ajustes de entrega?</translation>
    </message>
    <message>
        <source>Resetting to delivery settings. Please wait ...</source>
        <translation>Restableciendo ajustes de entrega. Espere...</translation>
    </message>
    <message>
        <source>Load this set? Every setting is replaced and the controller restarts.</source>
        <translation>¿Cargar este conjunto? Se sustituyen todos los ajustes y el controlador se reinicia.</translation>
    </message>
    <message>
        <source>Reset to delivery settings? Every setting and the commissioning are deleted, and the controller restarts for a new commissioning.</source>
        <translation>¿Restablecer ajustes de entrega? Se borran todos los ajustes y la puesta en marcha, y el controlador se reinicia para una nueva puesta en marcha.</translation>
    </message>
    <message>
        <source>Parameter set successfully saved as:
%1</source>
        <translation>Conjunto de parámetros guardado como:
%1</translation>
    </message>
    <message>
        <source>Delete this set?</source>
        <translation>¿Borrar este conjunto?</translation>
    </message>
    <message>
        <source>No factory settings saved yet. Save them first with Save factory settings, in expert mode.</source>
        <translation>Aún no hay ajustes de fábrica guardados. Guárdelos primero con Guardar ajustes de fábrica, en el modo experto.</translation>
    </message>
</context>
<context>
    <name>PasswordProtectionCore</name>
    <message>
        <source>Too many wrong entries. Try again later.</source>
        <translation>Demasiados intentos erróneos. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>Password protection not enabled.</source>
        <translation>Protección por contraseña no habilitada.</translation>
    </message>
    <message>
        <source>Password protection already unlocked. Lock now?</source>
        <translation>Protección ya desbloqueada. ¿Bloquear ahora?</translation>
    </message>
    <message>
        <source>Password protection successfully activated.</source>
        <translation>Protección por contraseña activada.</translation>
    </message>
    <message>
        <source>Enter the unlock password.</source>
        <translation>Introduzca la contraseña de desbloqueo.</translation>
    </message>
    <message>
        <source>Password protection successfully unlocked.</source>
        <translation>Protección por contraseña desbloqueada.</translation>
    </message>
    <message>
        <source>Wrong unlock password. Retry?</source>
        <translation>Contraseña de desbloqueo incorrecta. ¿Reintentar?</translation>
    </message>
    <message>
        <source>Password protection active.</source>
        <translation>Protección por contraseña activa.</translation>
    </message>
    <message>
        <source>Enter current password.</source>
        <translation>Introduzca la contraseña actual.</translation>
    </message>
    <message>
        <source>Wrong password. Retry?</source>
        <translation>Contraseña incorrecta. ¿Reintentar?</translation>
    </message>
    <message>
        <source>Enter the new password.</source>
        <translation>Introduzca la nueva contraseña.</translation>
    </message>
    <message>
        <source>Invalid password. Retry?</source>
        <translation>Contraseña no válida. ¿Reintentar?</translation>
    </message>
    <message>
        <source>New password matches current. Retry?</source>
        <translation>La nueva contraseña es igual a la actual. ¿Reintentar?</translation>
    </message>
    <message>
        <source>Repeat the new password.</source>
        <translation>Repita la nueva contraseña.</translation>
    </message>
    <message>
        <source>Passwords not match. Retry?</source>
        <translation>Las contraseñas no coinciden. ¿Reintentar?</translation>
    </message>
    <message>
        <source>New password successfully set.</source>
        <translation>Nueva contraseña establecida.</translation>
    </message>
    <message>
        <source>Could not save the password!</source>
        <translation>¡No se pudo guardar la contraseña!</translation>
    </message>
    <message>
        <source>Password recovery not enabled.</source>
        <translation>Recuperación de contraseña no habilitada.</translation>
    </message>
    <message>
        <source>Enter the recovery password.</source>
        <translation>Introduzca la contraseña de recuperación.</translation>
    </message>
    <message>
        <source>Wrong recovery password. Retry?</source>
        <translation>Contraseña de recuperación incorrecta. ¿Reintentar?</translation>
    </message>
    <message>
        <source>Restore default password now?</source>
        <translation>¿Restablecer la contraseña por defecto?</translation>
    </message>
    <message>
        <source>Password successfully restored.</source>
        <translation>Contraseña restablecida.</translation>
    </message>
</context>
<context>
    <name>PumpDataResetPage</name>
    <message>
        <source>Pump data reset.</source>
        <translation>Datos de bombas restablecidos.</translation>
    </message>
    <message>
        <source>Circulation pump monitor off: nothing reset.</source>
        <translation>Supervisión bomba de circulación desactivada: nada restablecido.</translation>
    </message>
    <message>
        <source>Reset the data of both pumps of %1?</source>
        <translation>¿Restablecer los datos de ambas bombas de %1?</translation>
    </message>
    <message>
        <source>Reset the data of pump %1 of %2?</source>
        <translation>¿Restablecer los datos de la bomba %1 de %2?</translation>
    </message>
</context>
<context>
    <name>QModbusClient</name>
    <message>
        <source>An invalid response has been received.</source>
        <translation>Se ha recibido una respuesta no válida.</translation>
    </message>
    <message>
        <source>Device not connected.</source>
        <translation>Dispositivo no conectado.</translation>
    </message>
    <message>
        <source>Invalid Modbus request.</source>
        <translation>Solicitud Modbus no válida.</translation>
    </message>
</context>
<context>
    <name>ShutdownConfirmPage</name>
    <message>
        <source>Please wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>press OK to confirm.</source>
        <translation>pulse OK para confirmar.</translation>
    </message>
    <message>
        <source>no answer. Press OK to try again.</source>
        <translation>sin respuesta. Pulse OK para reintentar.</translation>
    </message>
    <message>
        <source>refused. Press OK to try again.</source>
        <translation>rechazado. Pulse OK para reintentar.</translation>
    </message>
    <message>
        <source>the power-off service is not there. Press OK to try again.</source>
        <translation>el servicio de apagado no está presente. Pulse OK para reintentar.</translation>
    </message>
    <message>
        <source>taken, but the system is still running. Press OK to try again.</source>
        <translation>aceptado, pero el sistema sigue en marcha. Pulse OK para reintentar.</translation>
    </message>
</context>
<context>
    <name>StartupAgreement</name>
    <message>
        <source>Agreement</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>The selected language stays after commissioning and can be freely changed from the main menu.</source>
        <translation>El idioma elegido se mantiene tras la puesta en marcha y se cambia libremente en el menú principal.</translation>
    </message>
</context>
<context>
    <name>StartupDateTime</name>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>StartupDone</name>
    <message>
        <source>Start-up done</source>
        <translation>Finalizar puesta en marcha</translation>
    </message>
    <message>
        <source>Press &gt; to complete the commissioning and start the unit.</source>
        <translation>Pulse &gt; para completar la puesta en marcha e iniciar la unidad.</translation>
    </message>
</context>
<context>
    <name>StartupFanScan</name>
    <message>
        <source>Fan scan</source>
        <translation>Búsqueda de ventiladores</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectados</translation>
    </message>
    <message>
        <source>Compatible</source>
        <translation>Compatibles</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Faltan</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Erróneos</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>%1: %2.%3</source>
        <translation>%1: %2.%3</translation>
    </message>
    <message>
        <source>Fan count 0: no fans to scan.</source>
        <translation>Número de ventiladores 0: ningún ventilador que buscar.</translation>
    </message>
</context>
<context>
    <name>StartupFans</name>
    <message>
        <source>At least one control function must be switched on.</source>
        <translation>Debe activarse al menos una función de control.</translation>
    </message>
    <message>
        <source>Please select a valid fan drive type.</source>
        <translation>Seleccione un tipo de accionamiento válido.</translation>
    </message>
    <message>
        <source>Commissioning of pad wetting with automatic purge is not possible.</source>
        <translation>No es posible poner en marcha la humectación con purga automática.</translation>
    </message>
    <message>
        <source>Fan ID %1 is not compatible with speed of %2</source>
        <translation>ID del ventilador %1 incompatible con la velocidad %2.</translation>
    </message>
    <message>
        <source>Choose a fan ID first.</source>
        <translation>Elija primero un ID de ventilador.</translation>
    </message>
</context>
<context>
    <name>StartupHeatExchanger</name>
    <message>
        <source>Commissioning of automatic purge is only possible with one coil.</source>
        <translation>La puesta en marcha de la purga automática solo es posible con una batería.</translation>
    </message>
    <message>
        <source>Commissioning of pad wetting is only possible with one coil.</source>
        <translation>La puesta en marcha de la humectación solo es posible con una batería.</translation>
    </message>
</context>
<context>
    <name>StartupLanguage</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>A parameter set was loaded. Its settings are kept; the fans still need commissioning.</source>
        <translation>Se ha cargado un conjunto de parámetros. Sus ajustes se mantienen; falta la puesta en marcha de los ventiladores.</translation>
    </message>
    <message>
        <source>Parameter set loaded</source>
        <translation>Conjunto de parámetros cargado</translation>
    </message>
</context>
<context>
    <name>StartupMode</name>
    <message>
        <source>Start-up mode</source>
        <translation>Modo de puesta en marcha</translation>
    </message>
    <message>
        <source>Continue start-up</source>
        <translation>Continuar puesta en marcha</translation>
    </message>
    <message>
        <source>Load parameter set</source>
        <translation>Cargar conjunto de parámetros</translation>
    </message>
</context>
<context>
    <name>StringEditor</name>
    <message>
        <source>%1 is not an address.</source>
        <translation>%1 no es una dirección.</translation>
    </message>
    <message>
        <source>%1 is not a valid value here.</source>
        <translation>%1 no es un valor válido aquí.</translation>
    </message>
    <message>
        <source>Up, Down: position; turn: character</source>
        <translation>Arriba, Abajo: posición; girar: carácter</translation>
    </message>
</context>
<context>
    <name>SystemMessages</name>
    <message>
        <source>Open events</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Cerrar ventana</translation>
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
        <translation>apagado</translation>
    </message>
    <message>
        <source>on</source>
        <translation>encendido</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactivo</translation>
    </message>
    <message>
        <source>active</source>
        <translation>activo</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>calefacción</translation>
    </message>
    <message>
        <source>cooling</source>
        <translation>refrigeración</translation>
    </message>
    <message>
        <source>undershot</source>
        <translation>por debajo</translation>
    </message>
    <message>
        <source>overrun</source>
        <translation>superado</translation>
    </message>
</context>
<context>
    <name>TextsDataPoint</name>
    <message>
        <source>with offset</source>
        <comment>Control value (with offset)</comment>
        <translation>con desplazamiento</translation>
    </message>
    <message>
        <source>calculated</source>
        <comment>Fan speed (calculated)</comment>
        <translation>calculada</translation>
    </message>
    <message>
        <source>total</source>
        <comment>Total air volume</comment>
        <translation>total</translation>
    </message>
    <message>
        <source>no value</source>
        <comment>Indication for a missing value.</comment>
        <translation>sin valor</translation>
    </message>
    <message>
        <source>%1 signal</source>
        <comment>External device&apos;s kind: THD filter signal</comment>
        <translation>Señal %1</translation>
    </message>
    <message>
        <source>%1 alarm</source>
        <comment>External device&apos;s kind: THD filter alarm</comment>
        <translation>Alarma %1</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <comment>External device&apos;s kind: THD filter warning</comment>
        <translation>Advertencia %1</translation>
    </message>
    <message>
        <source>Raise %1 alarm</source>
        <comment>External device&apos;s kind: Raise THD filter alarm</comment>
        <translation>Notificar alarma %1</translation>
    </message>
    <message>
        <source>Raise %1 warning</source>
        <comment>External device&apos;s kind: Raise THD filter warning</comment>
        <translation>Notificar advertencia %1</translation>
    </message>
</context>
<context>
    <name>TextsEnumType</name>
    <message>
        <source>GenericDevice</source>
        <translation>Dispositivo genérico</translation>
    </message>
    <message>
        <source>ThdFilter</source>
        <translation>Filtro THD</translation>
    </message>
    <message>
        <source>Auto internal</source>
        <translation>Auto interno</translation>
    </message>
    <message>
        <source>Auto external analog</source>
        <translation>Auto externo analógico</translation>
    </message>
    <message>
        <source>Auto external bus</source>
        <translation>Auto externo bus</translation>
    </message>
    <message>
        <source>Slave external analog</source>
        <translation>Esclavo externo analógico</translation>
    </message>
    <message>
        <source>Slave external bus</source>
        <translation>Esclavo externo bus</translation>
    </message>
    <message>
        <source>Condenser</source>
        <translation>Condensador</translation>
    </message>
    <message>
        <source>Dry cooler</source>
        <translation>Aerorrefrigerador</translation>
    </message>
    <message>
        <source>Bar (pressure setpoint)</source>
        <translation>Bar (consigna)</translation>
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
        <translation>Sin error</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Rotura de cable</translation>
    </message>
    <message>
        <source>Initialization error</source>
        <translation>Error de inicialización</translation>
    </message>
    <message>
        <source>Operation error</source>
        <translation>Error de funcionamiento</translation>
    </message>
    <message>
        <source>Speed error</source>
        <translation>Error de velocidad</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Refrigeración</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Calefacción</translation>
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
        <translation>Independiente</translation>
    </message>
    <message>
        <source>OneColumnDifference</source>
        <translation>Una columna de diferencia</translation>
    </message>
    <message>
        <source>ZeroColumnDifference</source>
        <translation>Sin diferencia de columnas</translation>
    </message>
    <message>
        <source>AlongRow</source>
        <translation>Por fila</translation>
    </message>
    <message>
        <source>AlongColumn</source>
        <translation>Por columna</translation>
    </message>
    <message>
        <source>KeepLastValue</source>
        <translation>Mantener último valor</translation>
    </message>
    <message>
        <source>UseBypassValue</source>
        <translation>Usar valor de bypass</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>Asociación</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>SingleFanId</source>
        <translation>ID ventil. individual</translation>
    </message>
    <message>
        <source>NoFanId</source>
        <translation>Sin ID de ventilador</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>StandardTavo</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>CompatibleVrdEc</source>
        <translation>Compatible VRD EC</translation>
    </message>
    <message>
        <source>DataFormat16Bit</source>
        <translation>16 bits</translation>
    </message>
    <message>
        <source>DataFormat32Bit</source>
        <translation>32 bits</translation>
    </message>
    <message>
        <source>Voltage_0_10V</source>
        <translation>Tensión 0-10 V</translation>
    </message>
    <message>
        <source>Voltage_2_10V</source>
        <translation>Tensión 2-10 V</translation>
    </message>
    <message>
        <source>Current_0_20mA</source>
        <translation>Corriente 0-20 mA</translation>
    </message>
    <message>
        <source>Current_4_20mA</source>
        <translation>Corriente 4-20 mA</translation>
    </message>
    <message>
        <source>ResistanceThermometer</source>
        <translation>Termómetro de resistencia</translation>
    </message>
    <message>
        <source>CustomVoltage</source>
        <translation>Tensión personalizada</translation>
    </message>
    <message>
        <source>CustomCurrent</source>
        <translation>Corriente personalizada</translation>
    </message>
    <message>
        <source>CustomResistance</source>
        <translation>Resistencia personalizada</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Ventiladores</translation>
    </message>
    <message>
        <source>ZpeUio</source>
        <translation>ZPE UIO</translation>
    </message>
    <message>
        <source>AiVoltage_0_10V</source>
        <translation>AI tensión 0-10 V</translation>
    </message>
    <message>
        <source>AiVoltage_2_10V</source>
        <translation>AI tensión 2-10 V</translation>
    </message>
    <message>
        <source>AiCurrent_0_20mA</source>
        <translation>AI corriente 0-20 mA</translation>
    </message>
    <message>
        <source>AiCurrent_4_20mA</source>
        <translation>AI corriente 4-20 mA</translation>
    </message>
    <message>
        <source>AiResistanceThermometer</source>
        <translation>AI termómetro de resistencia</translation>
    </message>
    <message>
        <source>AiCustomVoltage</source>
        <translation>AI tensión personalizada</translation>
    </message>
    <message>
        <source>AiCustomCurrent</source>
        <translation>AI corriente personalizada</translation>
    </message>
    <message>
        <source>AiCustomResistance</source>
        <translation>AI resistencia personalizada</translation>
    </message>
    <message>
        <source>DigitalInput</source>
        <translation>Entrada digital</translation>
    </message>
    <message>
        <source>DigitalOutput</source>
        <translation>Salida digital</translation>
    </message>
    <message>
        <source>AoVoltage_0_10V</source>
        <translation>AO tensión 0-10 V</translation>
    </message>
    <message>
        <source>AoVoltage_2_10V</source>
        <translation>AO tensión 2-10 V</translation>
    </message>
    <message>
        <source>AoCurrent_0_20mA</source>
        <translation>AO corriente 0-20 mA</translation>
    </message>
    <message>
        <source>AoCurrent_4_20mA</source>
        <translation>AO corriente 4-20 mA</translation>
    </message>
    <message>
        <source>AoCustomVoltage</source>
        <translation>AO tensión personalizada</translation>
    </message>
    <message>
        <source>AoCustomCurrent</source>
        <translation>AO corriente personalizada</translation>
    </message>
    <message>
        <source>HrcStepControl</source>
        <translation>Control por etapas</translation>
    </message>
    <message>
        <source>HrcContinuousControl</source>
        <translation>Control continuo</translation>
    </message>
    <message>
        <source>HrcTempSetpoint</source>
        <translation>Consigna de temperatura</translation>
    </message>
    <message>
        <source>HrcRelTempSetpoint</source>
        <translation>Consigna de temperatura relativa</translation>
    </message>
    <message>
        <source>HrcTempSetpointExternalAnalog</source>
        <translation>Consigna de temperatura externa analógica</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Invertido</translation>
    </message>
    <message>
        <source>EcFan</source>
        <translation>Ventilador EC</translation>
    </message>
    <message>
        <source>AnalogFanDrive</source>
        <translation>Accionam. analógico</translation>
    </message>
    <message>
        <source>FrequencyDrive</source>
        <translation>Variador de frecuencia</translation>
    </message>
    <message>
        <source>PerLitre</source>
        <translation>Por litro</translation>
    </message>
    <message>
        <source>PerCubicMetre</source>
        <translation>Por metro cúbico</translation>
    </message>
    <message>
        <source>PerGallon</source>
        <translation>Por galón</translation>
    </message>
    <message>
        <source>PerCubicFoot</source>
        <translation>Por pie cúbico</translation>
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
        <translation>DRUN (antiguo)</translation>
    </message>
    <message>
        <source>KeepLastBusValue</source>
        <translation>Mantener valor del bus</translation>
    </message>
    <message>
        <source>SwitchToAutoInternal</source>
        <translation>Cambiar a auto interno</translation>
    </message>
    <message>
        <source>SystemBoot</source>
        <translation>Arranque del sistema</translation>
    </message>
    <message>
        <source>PowerOnReset</source>
        <translation>Reinicio al encender</translation>
    </message>
    <message>
        <source>IocFirmwareWatchdog</source>
        <translation>Watchdog del firmware IOC</translation>
    </message>
    <message>
        <source>IocModbusWatchdog</source>
        <translation>Watchdog Modbus IOC</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>DigitalSignal</source>
        <translation>Señal digital</translation>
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
        <translation>Caudal de agua máximo</translation>
    </message>
    <message>
        <source>ControlledWaterFlow</source>
        <translation>Caudal de agua regulado</translation>
    </message>
</context>
<context>
    <name>TextsMenuLevel</name>
    <message>
        <source>Coil #%1</source>
        <translation>Batería %1</translation>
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
        <translation>Ventilador %1</translation>
    </message>
    <message>
        <source>Temperature sensor #%1</source>
        <translation>Sonda temp. %1</translation>
    </message>
    <message>
        <source>Pressure sensor #%1</source>
        <translation>Sensor pres. %1</translation>
    </message>
    <message>
        <source>Temperature setpoint signal #%1</source>
        <translation>Señal cons. temp. %1</translation>
    </message>
    <message>
        <source>Pressure setpoint signal #%1</source>
        <translation>Señal cons. pres. %1</translation>
    </message>
    <message>
        <source>Fan controlled value signal #%1</source>
        <translation>Señal control ventil. %1</translation>
    </message>
    <message>
        <source>Temperature setpoint offset signal #%1</source>
        <translation>Señal despl. temp. %1</translation>
    </message>
    <message>
        <source>Pressure setpoint offset signal #%1</source>
        <translation>Señal despl. pres. %1</translation>
    </message>
    <message>
        <source>Humidity sensor #%1</source>
        <translation>Sonda de humedad %1</translation>
    </message>
    <message>
        <source>Conductivity sensor #%1</source>
        <translation>Sensor cond. %1</translation>
    </message>
    <message>
        <source>Fan group #%1</source>
        <translation>Grupo de ventiladores %1</translation>
    </message>
    <message>
        <source>Water section %1</source>
        <translation>Sección de agua %1</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>HomeAutoModeForCoil</source>
        <translation>Modo automático</translation>
    </message>
    <message>
        <source>HomeSlaveModeForCoil</source>
        <translation>Modo esclavo</translation>
    </message>
    <message>
        <source>HomeManualModeForCoil</source>
        <translation>Modo manual</translation>
    </message>
    <message>
        <source>HomeForFanGroup</source>
        <translation>Grupo de ventiladores</translation>
    </message>
    <message>
        <source>HomeHydropadAutoModeDrain</source>
        <translation>Humectación de paneles</translation>
    </message>
    <message>
        <source>HomeHydropadAutoModeFlowSpBase</source>
        <translation>Humectación de paneles</translation>
    </message>
    <message>
        <source>HomeHydropadAutoModeFlowPv</source>
        <translation>Humectación de paneles</translation>
    </message>
    <message>
        <source>HomeHydropadManualModeFlowPv</source>
        <translation>Humectación de paneles</translation>
    </message>
    <message>
        <source>HomeHydropadFanCv</source>
        <translation>Humectación de paneles</translation>
    </message>
    <message>
        <source>HomeHydropadSplitWettingSectionAutoMode</source>
        <translation>Humectación de paneles</translation>
    </message>
    <message>
        <source>HomeHydropadSplitWettingSectionManualMode</source>
        <translation>Humectación de paneles</translation>
    </message>
    <message>
        <source>HomeHydropadServiceWetting</source>
        <translation>Humectación de paneles</translation>
    </message>
    <message>
        <source>HomeHydropadServiceUptime</source>
        <translation>Humectación de paneles</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Setpoints</source>
        <translation>Consignas</translation>
    </message>
    <message>
        <source>System date</source>
        <translation>Fecha del sistema</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>Hora del sistema</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>Actualización del sistema</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Ranuras del sistema</translation>
    </message>
    <message>
        <source>System shutdown</source>
        <translation>Apagado del sistema</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Lecturas</translation>
    </message>
    <message>
        <source>Readings Coil</source>
        <translation>Lecturas de batería</translation>
    </message>
    <message>
        <source>Analog inputs</source>
        <translation>Entradas analógicas</translation>
    </message>
    <message>
        <source>Analog outputs</source>
        <translation>Salidas analógicas</translation>
    </message>
    <message>
        <source>Digital inputs</source>
        <translation>Entradas digitales</translation>
    </message>
    <message>
        <source>Digital outputs</source>
        <translation>Salidas digitales</translation>
    </message>
    <message>
        <source>ReadingsForTxioUio1</source>
        <translation>Entradas/salidas TXIO 08</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Ventiladores</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sondas</translation>
    </message>
    <message>
        <source>Temperature sensor</source>
        <translation>Sonda de temperatura</translation>
    </message>
    <message>
        <source>Pressure sensor</source>
        <translation>Sensor de presión</translation>
    </message>
    <message>
        <source>Temperature setpoint signal</source>
        <translation>Señal de consigna de temperatura</translation>
    </message>
    <message>
        <source>Pressure setpoint signal</source>
        <translation>Señal de consigna de presión</translation>
    </message>
    <message>
        <source>Fan controlled value signal</source>
        <translation>Señal de control de ventiladores</translation>
    </message>
    <message>
        <source>Temperature setpoint offset signal</source>
        <translation>Señal despl. consigna temp.</translation>
    </message>
    <message>
        <source>Pressure setpoint offset signal</source>
        <translation>Señal despl. consigna presión</translation>
    </message>
    <message>
        <source>Humidity sensor</source>
        <translation>Sonda de humedad</translation>
    </message>
    <message>
        <source>ReadingsForFanGroup</source>
        <translation>Lecturas del grupo de ventiladores</translation>
    </message>
    <message>
        <source>ReadingsHydroPad</source>
        <translation>Humectación de paneles</translation>
    </message>
    <message>
        <source>ReadingsHydroPadSplitWettingSection</source>
        <translation>Secciones de agua</translation>
    </message>
    <message>
        <source>ReadingsAutomaticPurge</source>
        <translation>Purga automática</translation>
    </message>
    <message>
        <source>Conductivity sensor</source>
        <translation>Sensor de conductividad</translation>
    </message>
    <message>
        <source>System status</source>
        <translation>Estado del sistema</translation>
    </message>
    <message>
        <source>TXIO 08</source>
        <translation>TXIO 08</translation>
    </message>
    <message>
        <source>Network status</source>
        <translation>Estado de la red</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>IPv4 settings</source>
        <translation>Ajustes IPv4</translation>
    </message>
    <message>
        <source>IPv6 settings</source>
        <translation>Ajustes IPv6</translation>
    </message>
    <message>
        <source>StatusForFanGroup</source>
        <translation>Estado del grupo de ventiladores</translation>
    </message>
    <message>
        <source>StatusForCoil</source>
        <translation>Estado de la batería</translation>
    </message>
    <message>
        <source>StatusHrcOperationForCoil</source>
        <translation>Funcionamiento RC</translation>
    </message>
    <message>
        <source>StatusHrcSystemForCoil</source>
        <translation>Sistema RC</translation>
    </message>
    <message>
        <source>StatusBypassValveForCoil</source>
        <translation>Válvula de bypass</translation>
    </message>
    <message>
        <source>StatusHrcValveForCoil</source>
        <translation>Válvula RC</translation>
    </message>
    <message>
        <source>StatusHydroPad</source>
        <translation>Estado humectación</translation>
    </message>
    <message>
        <source>StatusAutomaticPurge</source>
        <translation>Estado purga automática</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Fans bypass mode</source>
        <translation>Modo bypass de ventiladores</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>I/O configuration</source>
        <translation>Configuración E/S</translation>
    </message>
    <message>
        <source>ServiceIoForTxioUio1</source>
        <translation>Entradas/salidas TXIO 08</translation>
    </message>
    <message>
        <source>FactorySettings</source>
        <translation>Ajustes de fábrica</translation>
    </message>
    <message>
        <source>FactorySettingsLoad</source>
        <translation>Cargar ajustes de fábrica</translation>
    </message>
    <message>
        <source>FactorySettingsSave</source>
        <translation>Guardar ajustes de fábrica</translation>
    </message>
    <message>
        <source>ConfirmDeliverySettings</source>
        <translation>Confirmar ajustes de entrega</translation>
    </message>
    <message>
        <source>ParamSet</source>
        <translation>Conjuntos de parámetros</translation>
    </message>
    <message>
        <source>ParamSetLoad</source>
        <translation>Cargar conjunto de parámetros</translation>
    </message>
    <message>
        <source>ParamSetLoadInternal</source>
        <translation>Cargar de la memoria interna</translation>
    </message>
    <message>
        <source>ParamSetLoadExternal</source>
        <translation>Cargar desde memoria USB</translation>
    </message>
    <message>
        <source>ParamSetSave</source>
        <translation>Guardar conjunto de parámetros</translation>
    </message>
    <message>
        <source>ParamSetSaveInternal</source>
        <translation>Guardar en la memoria interna</translation>
    </message>
    <message>
        <source>ParamSetSaveExternal</source>
        <translation>Guardar en memoria USB</translation>
    </message>
    <message>
        <source>ParamSetImport</source>
        <translation>Importar conjuntos de parámetros</translation>
    </message>
    <message>
        <source>ParamSetExport</source>
        <translation>Exportar conjuntos de parámetros</translation>
    </message>
    <message>
        <source>ParamSetDeleteInternal</source>
        <translation>Borrar conjunto de parámetros</translation>
    </message>
    <message>
        <source>Fieldbus settings</source>
        <translation>Ajustes del bus de campo</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Modbus RTU settings</source>
        <translation>Ajustes Modbus RTU</translation>
    </message>
    <message>
        <source>ServiceFieldbusModbusRtuWatchdog</source>
        <translation>Watchdog Modbus RTU</translation>
    </message>
    <message>
        <source>Modbus TCP settings</source>
        <translation>Ajustes Modbus TCP</translation>
    </message>
    <message>
        <source>ServiceFieldbusModbusTcpWatchdog</source>
        <translation>Watchdog Modbus TCP</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Modo estándar</translation>
    </message>
    <message>
        <source>Control parameters</source>
        <translation>Parámetros de control</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Ajustes de red</translation>
    </message>
    <message>
        <source>Ethernet settings</source>
        <translation>Ajustes Ethernet</translation>
    </message>
    <message>
        <source>Cellular settings</source>
        <translation>Ajustes de red móvil</translation>
    </message>
    <message>
        <source>Wifi settings</source>
        <translation>Ajustes Wi-Fi</translation>
    </message>
    <message>
        <source>Manual settings</source>
        <translation>Ajustes manuales</translation>
    </message>
    <message>
        <source>Coils configuration</source>
        <translation>Configuración de baterías</translation>
    </message>
    <message>
        <source>Config Coil</source>
        <translation>Configuración de batería</translation>
    </message>
    <message>
        <source>Fans configuration</source>
        <translation>Configuración de ventiladores</translation>
    </message>
    <message>
        <source>Fan configuration</source>
        <translation>Configuración del ventilador</translation>
    </message>
    <message>
        <source>Heat exchanger configuration</source>
        <translation>Configuración del intercambiador</translation>
    </message>
    <message>
        <source>Regulation configuration</source>
        <translation>Configuración de la regulación</translation>
    </message>
    <message>
        <source>HeatReglModeControlSignal</source>
        <translation>Señal de control modo calefacción</translation>
    </message>
    <message>
        <source>RegulationReleaseSignalForCoil</source>
        <translation>Señal de habilitación</translation>
    </message>
    <message>
        <source>RegulationFanLockSignalForCoil</source>
        <translation>Señal de bloqueo de ventiladores</translation>
    </message>
    <message>
        <source>Coil regulation</source>
        <translation>Regulación de batería</translation>
    </message>
    <message>
        <source>Fan regulation</source>
        <translation>Regulación del ventilador</translation>
    </message>
    <message>
        <source>Fan group regulation</source>
        <translation>Regulación del grupo de ventiladores</translation>
    </message>
    <message>
        <source>Setpoint regulation</source>
        <translation>Regulación por consigna</translation>
    </message>
    <message>
        <source>Master external regulation</source>
        <translation>Regulación maestra externa</translation>
    </message>
    <message>
        <source>SwitchSetpointControlSignalForCoil</source>
        <translation>Señal de conmutación de consigna</translation>
    </message>
    <message>
        <source>Nightsetback</source>
        <translation>Reducción nocturna</translation>
    </message>
    <message>
        <source>NightSetbackControlSignal</source>
        <translation>Señal de control reducción nocturna</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Setpoint offset</source>
        <translation>Desplazamiento de consigna</translation>
    </message>
    <message>
        <source>FunctionsLimitSpOffsetMaxForCoil</source>
        <translation>Limitación del desplazamiento</translation>
    </message>
    <message>
        <source>FunctionsLimitSpOffsetMaxControlSignalForCoil</source>
        <translation>Señal de control limitación del desplazamiento</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Modo manual</translation>
    </message>
    <message>
        <source>ManualModeMotorManagement</source>
        <translation>Gestión de motores</translation>
    </message>
    <message>
        <source>ManualModeHydroPad</source>
        <translation>Humectación de paneles</translation>
    </message>
    <message>
        <source>ManualModeValveForCoil</source>
        <translation>Válvulas</translation>
    </message>
    <message>
        <source>ManualModeControlSignal</source>
        <translation>Señal de control modo manual</translation>
    </message>
    <message>
        <source>Break free</source>
        <translation>Desbloqueo</translation>
    </message>
    <message>
        <source>Energy balance function</source>
        <translation>Función de balance energético</translation>
    </message>
    <message>
        <source>Super low capacity motor management</source>
        <translation>Gestión motores de muy baja carga</translation>
    </message>
    <message>
        <source>FunctionsSlcmmPid</source>
        <translation>Parámetros de control SLCMM</translation>
    </message>
    <message>
        <source>FunctionsSlcmmControlSignal</source>
        <translation>Señal de control SLCMM</translation>
    </message>
    <message>
        <source>Boost function</source>
        <translation>Función boost</translation>
    </message>
    <message>
        <source>LCMM configuration</source>
        <translation>Configuración LCMM</translation>
    </message>
    <message>
        <source>Fans maintenance run</source>
        <translation>Marcha de mantenimiento de ventiladores</translation>
    </message>
    <message>
        <source>MaintenanceRunControlSignalForFanGroup</source>
        <translation>Señal de control marcha de mantenimiento</translation>
    </message>
    <message>
        <source>Inverse run</source>
        <translation>Funcionamiento inverso</translation>
    </message>
    <message>
        <source>FunctionsInverseRunForCoil</source>
        <translation>Supervisión funcionamiento inverso</translation>
    </message>
    <message>
        <source>InverseRunControlSignal</source>
        <translation>Señal de control func. inverso</translation>
    </message>
    <message>
        <source>Subcooler</source>
        <translation>Subenfriador</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoil</source>
        <translation>Supervisión bomba de circulación</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump0</source>
        <translation>Bomba 1</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump1</source>
        <translation>Bomba 2</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump0StartOperation</source>
        <translation>Señal bomba 1 en marcha</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump1StartOperation</source>
        <translation>Señal bomba 2 en marcha</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump0ResetPumpData</source>
        <translation>Restablecer datos bomba 1</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump1ResetPumpData</source>
        <translation>Restablecer datos bomba 2</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilResetPumpData</source>
        <translation>Restablecer datos de bombas</translation>
    </message>
    <message>
        <source>StartupParamSetLoad</source>
        <translation>Cargar conjunto de parámetros</translation>
    </message>
    <message>
        <source>StartupHeatExchanger</source>
        <translation>Intercambiador</translation>
    </message>
    <message>
        <source>StartupSystem</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>StartupHydroPad</source>
        <translation>Humectación de paneles</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>Fuente de pantalla</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>DiagnosisForFan</source>
        <translation>Diagnóstico del ventilador</translation>
    </message>
    <message>
        <source>DiagnosisForFlowControlForCoil</source>
        <translation>Diagnóstico control de caudal</translation>
    </message>
    <message>
        <source>DiagnosisHydroPad</source>
        <translation>Diagnóstico humectación</translation>
    </message>
    <message>
        <source>DiagnosisMonitors</source>
        <translation>Supervisiones</translation>
    </message>
    <message>
        <source>Fan alarms</source>
        <translation>Alarmas del ventilador</translation>
    </message>
    <message>
        <source>Fan warnings</source>
        <translation>Advertencias del ventilador</translation>
    </message>
    <message>
        <source>ServicePages</source>
        <translation>Páginas de servicio</translation>
    </message>
    <message>
        <source>StatusPages</source>
        <translation>Páginas de estado</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>BypassValveForCoil</source>
        <translation>Válvula de bypass</translation>
    </message>
    <message>
        <source>BypassValveLimitValvePosMaxForCoil</source>
        <translation>Limitación de posición de válvula</translation>
    </message>
    <message>
        <source>BypassValveLimitValvePosMaxControlSignalForCoil</source>
        <translation>Señal control limitación posición</translation>
    </message>
    <message>
        <source>BypassValveEmcyForCoil</source>
        <translation>Válvula de bypass emergencia</translation>
    </message>
    <message>
        <source>HrcOperation</source>
        <translation>Funcionamiento RC</translation>
    </message>
    <message>
        <source>HrcOperationForCoil</source>
        <translation>Funcionamiento RC</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveConfigForCoil</source>
        <translation>Configuración válvula RC</translation>
    </message>
    <message>
        <source>HrcSystemForCoil</source>
        <translation>Sistema RC</translation>
    </message>
    <message>
        <source>HrcRequestControlSignalForCoil</source>
        <translation>Señal de solicitud RC</translation>
    </message>
    <message>
        <source>HrcValveEmcyForCoil</source>
        <translation>Válvula RC emergencia</translation>
    </message>
    <message>
        <source>HrcPidForCoil</source>
        <translation>Parámetros de control RC</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpForCoil</source>
        <translation>Alarma bomba de circulación</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpForCoilForCirculationPump0</source>
        <translation>Bomba 1</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpForCoilForCirculationPump1</source>
        <translation>Bomba 2</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpControlSignalForCirculationPump0</source>
        <translation>Señal de alarma bomba 1</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpControlSignalForCirculationPump1</source>
        <translation>Señal de alarma bomba 2</translation>
    </message>
    <message>
        <source>StatusMonitors</source>
        <translation>Supervisiones</translation>
    </message>
    <message>
        <source>StatusMonitorsAmbientTemp</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>StatusMonitorsAmbientHumidity</source>
        <translation>Humedad ambiente</translation>
    </message>
    <message>
        <source>StatusMonitorsWetBulbTemp</source>
        <translation>Temperatura de bulbo húmedo</translation>
    </message>
    <message>
        <source>StatusMonitorsForCoil</source>
        <translation>Supervisiones de batería</translation>
    </message>
    <message>
        <source>StatusMonitorsInletTempForCoil</source>
        <translation>Temperatura de entrada</translation>
    </message>
    <message>
        <source>StatusMonitorsOutletTempForCoil</source>
        <translation>Temperatura de salida</translation>
    </message>
    <message>
        <source>StatusMonitorsBrinePressForCoil</source>
        <translation>Presión de salmuera</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadInletTempOutletTempForCoil</source>
        <translation>ΔT entrada/salida</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadOutletTempAmbientTempForCoil</source>
        <translation>ΔT salida/ambiente</translation>
    </message>
    <message>
        <source>StatusMonitorsRefrigPressForCoil</source>
        <translation>Presión del refrigerante</translation>
    </message>
    <message>
        <source>StatusMonitorsRefrigTempForCoil</source>
        <translation>Temperatura del refrigerante</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadRefrigTempAmbientTempForCoil</source>
        <translation>ΔT refrigerante/ambiente</translation>
    </message>
    <message>
        <source>StatusMonitorsHrcAdvancedControlTempForCoil</source>
        <translation>Temperatura de control RC</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadInletTempHrcAdvancedControlTempForCoil</source>
        <translation>ΔT entrada/control RC</translation>
    </message>
    <message>
        <source>ConfigMonitors</source>
        <translation>Supervisiones</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientTemp</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientHumidity</source>
        <translation>Humedad ambiente</translation>
    </message>
    <message>
        <source>ConfigMonitorsWetBulbTemp</source>
        <translation>Temperatura de bulbo húmedo</translation>
    </message>
    <message>
        <source>ConfigMonitorsForCoil</source>
        <translation>Supervisiones de batería</translation>
    </message>
    <message>
        <source>ConfigMonitorsInletTempForCoil</source>
        <translation>Temperatura de entrada</translation>
    </message>
    <message>
        <source>ConfigMonitorsOutletTempForCoil</source>
        <translation>Temperatura de salida</translation>
    </message>
    <message>
        <source>ConfigMonitorsBrinePressForCoil</source>
        <translation>Presión de salmuera</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempOutletTempForCoil</source>
        <translation>ΔT entrada/salida</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadOutletTempAmbientTempForCoil</source>
        <translation>ΔT salida/ambiente</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigPressForCoil</source>
        <translation>Presión del refrigerante</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigTempForCoil</source>
        <translation>Temperatura del refrigerante</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadRefrigTempAmbientTempForCoil</source>
        <translation>ΔT refrigerante/ambiente</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientTempAlarmSignals</source>
        <translation>Señales de alarma</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientHumidityAlarmSignals</source>
        <translation>Señales de alarma</translation>
    </message>
    <message>
        <source>ConfigMonitorsWetBulbTempAlarmSignals</source>
        <translation>Señales de alarma</translation>
    </message>
    <message>
        <source>ConfigMonitorsInletTempAlarmSignalsForCoil</source>
        <translation>Señales de alarma</translation>
    </message>
    <message>
        <source>ConfigMonitorsOutletTempAlarmSignalsForCoil</source>
        <translation>Señales de alarma</translation>
    </message>
    <message>
        <source>ConfigMonitorsBrinePressAlarmSignalsForCoil</source>
        <translation>Señales de alarma</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempOutletTempAlarmSignalsForCoil</source>
        <translation>Señales de alarma</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadOutletTempAmbientTempAlarmSignalsForCoil</source>
        <translation>Señales de alarma</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigPressAlarmSignalsForCoil</source>
        <translation>Señales de alarma</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigTempAlarmSignalsForCoil</source>
        <translation>Señales de alarma</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadRefrigTempAmbientTempAlarmSignalsForCoil</source>
        <translation>Señales de alarma</translation>
    </message>
    <message>
        <source>ConfigMonitorsHrcAdvancedControlTempForCoil</source>
        <translation>Temperatura de control RC</translation>
    </message>
    <message>
        <source>ConfigMonitorsHrcAdvancedControlTempAlarmSignalsForCoil</source>
        <translation>Señales de alarma</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempHrcAdvancedControlTempForCoil</source>
        <translation>ΔT entrada/control RC</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempHrcAdvancedControlTempAlarmSignalsForCoil</source>
        <translation>Señales de alarma</translation>
    </message>
    <message>
        <source>ServiceDawSpray</source>
        <translation>DAWspray</translation>
    </message>
    <message>
        <source>ServiceHydroPad</source>
        <translation>Humectación de paneles</translation>
    </message>
    <message>
        <source>HydroPadRegulation</source>
        <translation>Regulación de paneles</translation>
    </message>
    <message>
        <source>HydroPadRegulationPid</source>
        <translation>Parámetros de control</translation>
    </message>
    <message>
        <source>HydroPadRegulationWetting</source>
        <translation>Humectación</translation>
    </message>
    <message>
        <source>HydroPadRegulationDraining</source>
        <translation>Vaciado</translation>
    </message>
    <message>
        <source>HydroPadDrainingExternalControlSignal</source>
        <translation>Señal de vaciado externo</translation>
    </message>
    <message>
        <source>HydroPadRegulationFullLoad</source>
        <translation>Plena carga</translation>
    </message>
    <message>
        <source>HydroPadFullLoadControlsignal</source>
        <translation>Señal de control plena carga</translation>
    </message>
    <message>
        <source>HydroPadReleaseWettingControlSignal</source>
        <translation>Señal de habilitación humectación</translation>
    </message>
    <message>
        <source>HydroPadAirParameters</source>
        <translation>Parámetros del aire</translation>
    </message>
    <message>
        <source>HydroPadWaterMeter</source>
        <translation>Contador de agua</translation>
    </message>
    <message>
        <source>HydroPadSurge</source>
        <translation>Lavado</translation>
    </message>
    <message>
        <source>HydroPadMonitors</source>
        <translation>Supervisiones</translation>
    </message>
    <message>
        <source>HydroPadMonitorWaterFlowDeviation</source>
        <translation>Desviación del caudal de agua</translation>
    </message>
    <message>
        <source>HydroPadMonitorServiceInterval</source>
        <translation>Intervalo de servicio</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalWetting</source>
        <translation>Tiempo de humectación</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalUptime</source>
        <translation>Tiempo total</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalReset</source>
        <translation>Restablecer intervalo de servicio</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalWettingConfirm</source>
        <translation>Confirmar preaviso humectación</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalUptimeConfirm</source>
        <translation>Confirmar preaviso de tiempo total</translation>
    </message>
    <message>
        <source>HydroPadFanCv</source>
        <translation>Valor control ventiladores paneles</translation>
    </message>
    <message>
        <source>HydroPadSplitWetting</source>
        <translation>Humectación dividida</translation>
    </message>
    <message>
        <source>HydroPadSplitWettingSection</source>
        <translation>Secciones de agua</translation>
    </message>
    <message>
        <source>HydroPadSplitWettingSectionWaterMeter</source>
        <translation>Contador de agua de sección</translation>
    </message>
    <message>
        <source>FunctionsAnalogFanDrive</source>
        <translation>Accionamiento analógico</translation>
    </message>
    <message>
        <source>FunctionsAnalogFanDriveForFanGroup</source>
        <translation>Accionamiento analógico</translation>
    </message>
    <message>
        <source>FunctionsExtFanAlarm</source>
        <translation>Alarma externa de ventilador</translation>
    </message>
    <message>
        <source>FunctionsExtFanDriveAlarm</source>
        <translation>Alarma externa de accionamiento</translation>
    </message>
    <message>
        <source>ServiceFreeCoolingForCoil</source>
        <translation>Free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingControl</source>
        <translation>Control free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcy</source>
        <translation>Válvula emergencia</translation>
    </message>
    <message>
        <source>FreeCoolingReleaseControlSignal</source>
        <translation>Señal de habilitación free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingPid</source>
        <translation>Parámetros de control</translation>
    </message>
    <message>
        <source>FreeCoolingMasterExtern</source>
        <translation>Maestro externo</translation>
    </message>
    <message>
        <source>FreeCoolingMasterExternAnalog</source>
        <translation>Maestro externo analógico</translation>
    </message>
    <message>
        <source>StatusFreeCoolingForCoil</source>
        <translation>Free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTemp</source>
        <translation>Condición temperatura ambiente</translation>
    </message>
    <message>
        <source>FreeCoolingCondiSpreadOutletTempAmbientTemp</source>
        <translation>Condición ΔT salida/ambiente</translation>
    </message>
    <message>
        <source>FreeCoolingCondiTempSpDeviation</source>
        <translation>Condición desviación de consigna</translation>
    </message>
    <message>
        <source>PasswordProtection</source>
        <translation>Protección por contraseña</translation>
    </message>
    <message>
        <source>PasswordProtectionUnlockProtection</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>PasswordProtectionChangePassword</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>PasswordProtectionResetPassword</source>
        <translation>Restablecer contraseña</translation>
    </message>
    <message>
        <source>DeviceData</source>
        <translation>Datos del dispositivo</translation>
    </message>
    <message>
        <source>ServiceAutomaticPurge</source>
        <translation>Purga automática</translation>
    </message>
    <message>
        <source>AutomaticPurgeRegulation</source>
        <translation>Regulación de purga</translation>
    </message>
    <message>
        <source>AutomaticPurgeWaterMeter</source>
        <translation>Contadores de agua</translation>
    </message>
    <message>
        <source>AutomaticPurgeInletWaterMeter</source>
        <translation>Contador de agua de entrada</translation>
    </message>
    <message>
        <source>AutomaticPurgeOutletWaterMeter</source>
        <translation>Contador de agua de salida</translation>
    </message>
    <message>
        <source>AutomaticPurgeMonitor</source>
        <translation>Supervisión de conductividad</translation>
    </message>
    <message>
        <source>AutomaticPurgeReleaseControlSignal</source>
        <translation>Señal de habilitación purga</translation>
    </message>
    <message>
        <source>AutomaticPurgeExternalControlSignal</source>
        <translation>Señal de purga externa</translation>
    </message>
    <message>
        <source>NoiseBalancer</source>
        <translation>Equilibrado acústico</translation>
    </message>
    <message>
        <source>NoiseBalancerForFan</source>
        <translation>Equilibrado por ventilador</translation>
    </message>
    <message>
        <source>NoiseBalancerForFanGroup</source>
        <translation>Equilibrado por grupo</translation>
    </message>
    <message>
        <source>StatusExtDeviceMonitor</source>
        <translation>Dispositivo externo</translation>
    </message>
    <message>
        <source>ExtDeviceMonitor</source>
        <translation>Supervisión dispositivo externo</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorControlSignal</source>
        <translation>Entrada de señal</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorIndicationsSignals</source>
        <translation>Señales de indicación</translation>
    </message>
    <message>
        <source>StartupFans</source>
        <translation>Ventiladores</translation>
    </message>
    <message>
        <source>ETH%1 IPv4 manual</source>
        <translation>ETH%1 IPv4 ajustes manuales</translation>
    </message>
    <message>
        <source>ETH%1 IPv6 manual</source>
        <translation>ETH%1 IPv6 ajustes manuales</translation>
    </message>
</context>
<context>
    <name>TextsNodeClass</name>
    <message>
        <source>Root</source>
        <translation>Raíz</translation>
    </message>
    <message>
        <source>Ioc</source>
        <translation>Controlador E/S</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Idioma y unidades</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Env</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>HeatExchanger</source>
        <translation>Intercambiador</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicación</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sondas</translation>
    </message>
    <message>
        <source>Actuators</source>
        <translation>Actuadores</translation>
    </message>
    <message>
        <source>Txio8</source>
        <translation>TXIO 08</translation>
    </message>
    <message>
        <source>DawPad</source>
        <translation>Panel DAW</translation>
    </message>
    <message>
        <source>DawPump</source>
        <translation>Bomba DAW</translation>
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
        <translation>Puerto RS-485</translation>
    </message>
    <message>
        <source>EcFan</source>
        <translation>Ventilador</translation>
    </message>
    <message>
        <source>TempSensor</source>
        <translation>Sonda temp.</translation>
    </message>
    <message>
        <source>PressSensor</source>
        <translation>Sensor pres.</translation>
    </message>
    <message>
        <source>TempSpSignal</source>
        <translation>Señal cons. temp.</translation>
    </message>
    <message>
        <source>PressSpSignal</source>
        <translation>Señal cons. pres.</translation>
    </message>
    <message>
        <source>FanCvSignal</source>
        <translation>Señal control ventil.</translation>
    </message>
    <message>
        <source>TempSpOffsetSignal</source>
        <translation>Señal despl. temp.</translation>
    </message>
    <message>
        <source>PressSpOffsetSignal</source>
        <translation>Señal despl. pres.</translation>
    </message>
    <message>
        <source>Coils</source>
        <translation>Baterías</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Habilitación</translation>
    </message>
    <message>
        <source>FanRow</source>
        <translation>Fila de ventiladores</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>Consigna</translation>
    </message>
    <message>
        <source>SwitchSetpoint</source>
        <translation>Conmutación de consigna</translation>
    </message>
    <message>
        <source>InletTemp</source>
        <translation>Temp. entrada</translation>
    </message>
    <message>
        <source>OutletTemp</source>
        <translation>Temp. salida</translation>
    </message>
    <message>
        <source>RefrigPress</source>
        <translation>Pres. refrig.</translation>
    </message>
    <message>
        <source>RefrigTemp</source>
        <translation>Temperatura del refrigerante</translation>
    </message>
    <message>
        <source>Pid</source>
        <translation>Parámetros de control</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>ThresholdDependFanCv</source>
        <translation>Valor de control</translation>
    </message>
    <message>
        <source>FanCv</source>
        <translation>Valor de control</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Ventiladores</translation>
    </message>
    <message>
        <source>MaintenanceRun</source>
        <translation>Marcha de mantenimiento</translation>
    </message>
    <message>
        <source>StartMaintenanceRun</source>
        <translation>Inicio marcha de mantenimiento</translation>
    </message>
    <message>
        <source>Lcmm</source>
        <translation>LCMM</translation>
    </message>
    <message>
        <source>AmbientTemp</source>
        <translation>Temp. ambiente</translation>
    </message>
    <message>
        <source>NightSetback</source>
        <translation>Reducción nocturna</translation>
    </message>
    <message>
        <source>StartNightSetback</source>
        <translation>Inicio reducción nocturna</translation>
    </message>
    <message>
        <source>ManualMode</source>
        <translation>Modo manual</translation>
    </message>
    <message>
        <source>StartManualMode</source>
        <translation>Inicio modo manual</translation>
    </message>
    <message>
        <source>SwitchHeatReglMode</source>
        <translation>Conmutación modo calefacción</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>BreakFree</source>
        <translation>Desbloqueo</translation>
    </message>
    <message>
        <source>SpOffset</source>
        <translation>Desplazamiento de consigna</translation>
    </message>
    <message>
        <source>InverseRun</source>
        <translation>Funcionamiento inverso</translation>
    </message>
    <message>
        <source>StartInverseRun</source>
        <translation>Inicio funcionamiento inverso</translation>
    </message>
    <message>
        <source>Subcooler</source>
        <translation>Subenfriador</translation>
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
        <translation>Red</translation>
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
        <translation>Temperatura de bulbo húmedo</translation>
    </message>
    <message>
        <source>BrinePress</source>
        <translation>Pres. salmuera</translation>
    </message>
    <message>
        <source>ForFanRow</source>
        <translation>Fila de ventiladores</translation>
    </message>
    <message>
        <source>ForCoil</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>MotorManagement</source>
        <translation>Gestión de motores</translation>
    </message>
    <message>
        <source>Regulation</source>
        <translation>Regulación</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>Slcmm</source>
        <translation>SLCMM</translation>
    </message>
    <message>
        <source>BoostMode</source>
        <translation>Modo boost</translation>
    </message>
    <message>
        <source>EnergyBalance</source>
        <translation>Balance energético</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Advertencias</translation>
    </message>
    <message>
        <source>FanRows</source>
        <translation>Filas de ventiladores</translation>
    </message>
    <message>
        <source>FanGroups</source>
        <translation>Grupos de ventiladores</translation>
    </message>
    <message>
        <source>FanGroup</source>
        <translation>Grupo de ventiladores</translation>
    </message>
    <message>
        <source>ForFanGroup</source>
        <translation>Grupo ventil.</translation>
    </message>
    <message>
        <source>MasterFanCv</source>
        <translation>Valor de control maestro</translation>
    </message>
    <message>
        <source>ForSetpoint</source>
        <translation>Consigna</translation>
    </message>
    <message>
        <source>ReglMode</source>
        <translation>Modo de regulación</translation>
    </message>
    <message>
        <source>SwitchRelease</source>
        <translation>Conmutación de habilitación</translation>
    </message>
    <message>
        <source>HumiditySensor</source>
        <translation>Sonda de humedad</translation>
    </message>
    <message>
        <source>AmbientHumidity</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>ForFan</source>
        <translation>Ventilador</translation>
    </message>
    <message>
        <source>AllReglAlarmActive</source>
        <translation>Alarma de regulación</translation>
    </message>
    <message>
        <source>AllReglWarningActive</source>
        <translation>Advertencia de regulación</translation>
    </message>
    <message>
        <source>MotorReglOperationActive</source>
        <translation>Funcionamiento gestión motores</translation>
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
        <translation>Volumen de aire</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>ThresholdDependOutletTemp</source>
        <translation>Temperatura de salida</translation>
    </message>
    <message>
        <source>ThresholdDependRefrigPress</source>
        <translation>Presión del refrigerante</translation>
    </message>
    <message>
        <source>ThresholdDependRefrigTemp</source>
        <translation>Temp. del refrigerante</translation>
    </message>
    <message>
        <source>ThresholdDependAmbientTemp</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>ThresholdActive</source>
        <translation>Umbral activo</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Puesta en marcha</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>SubcoolerFanCv</source>
        <translation>Valor ventiladores</translation>
    </message>
    <message>
        <source>Nameserver</source>
        <translation>Servidor de nombres</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>StandardMode</source>
        <translation>Modo estándar</translation>
    </message>
    <message>
        <source>FlowControl</source>
        <translation>Control de caudal</translation>
    </message>
    <message>
        <source>ForBypassValve</source>
        <translation>Válvula de bypass</translation>
    </message>
    <message>
        <source>ForHrcValve</source>
        <translation>Válvula RC</translation>
    </message>
    <message>
        <source>BypassValvePos</source>
        <translation>Pos. válvula bypass</translation>
    </message>
    <message>
        <source>HrcValvePos</source>
        <translation>Posición válvula RC</translation>
    </message>
    <message>
        <source>HrcOperation</source>
        <translation>Funcionamiento RC</translation>
    </message>
    <message>
        <source>HrcRequest</source>
        <translation>Solicitud RC</translation>
    </message>
    <message>
        <source>SwitchHrcRequest</source>
        <translation>Conmutación solicitud RC</translation>
    </message>
    <message>
        <source>HrcReleaseActive</source>
        <translation>Habilitación RC</translation>
    </message>
    <message>
        <source>EmcyOperation</source>
        <translation>Funcionamiento de emergencia</translation>
    </message>
    <message>
        <source>HrcSystem</source>
        <translation>Sistema RC</translation>
    </message>
    <message>
        <source>ForCirculationPump</source>
        <translation>Bomba de circulación</translation>
    </message>
    <message>
        <source>AlarmCirculationPump</source>
        <translation>Alarma bomba de circulación</translation>
    </message>
    <message>
        <source>StartAlarmCirculationPump</source>
        <translation>Entrada alarma bomba de circulación</translation>
    </message>
    <message>
        <source>FanLock</source>
        <translation>Bloqueo de ventiladores</translation>
    </message>
    <message>
        <source>SwitchFanLock</source>
        <translation>Conmutación bloqueo de ventiladores</translation>
    </message>
    <message>
        <source>HrcFanLockActive</source>
        <translation>Bloqueo ventil. RC</translation>
    </message>
    <message>
        <source>SwitchLimitSpOffsetMax</source>
        <translation>Conmutación limitación del desplazamiento</translation>
    </message>
    <message>
        <source>LimitSpOffsetMax</source>
        <translation>Limitación del desplazamiento</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMax</source>
        <translation>Limitación de posición de válvula</translation>
    </message>
    <message>
        <source>SwitchLimitBypassValvePosMax</source>
        <translation>Conmutación limitación de posición</translation>
    </message>
    <message>
        <source>HrcRequestActive</source>
        <translation>Solicitud RC</translation>
    </message>
    <message>
        <source>SpreadInletTempOutletTemp</source>
        <translation>ΔT entrada/salida</translation>
    </message>
    <message>
        <source>SpreadOutletTempAmbientTemp</source>
        <translation>ΔT salida/ambiente</translation>
    </message>
    <message>
        <source>SpreadRefrigTempAmbientTemp</source>
        <translation>ΔT refrigerante/ambiente</translation>
    </message>
    <message>
        <source>TempGroupAlarm</source>
        <translation>Alarma de temperatura</translation>
    </message>
    <message>
        <source>PressGroupAlarm</source>
        <translation>Alarma de presión</translation>
    </message>
    <message>
        <source>HumidityGroupAlarm</source>
        <translation>Alarma de humedad</translation>
    </message>
    <message>
        <source>SpreadGroupAlarm</source>
        <translation>Alarma ΔT</translation>
    </message>
    <message>
        <source>ForAmbientTemp</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>ForAmbientHumidity</source>
        <translation>Humedad ambiente</translation>
    </message>
    <message>
        <source>ForWetBulbTemp</source>
        <translation>Temperatura de bulbo húmedo</translation>
    </message>
    <message>
        <source>ForInletTemp</source>
        <translation>Temperatura de entrada</translation>
    </message>
    <message>
        <source>ForOutletTemp</source>
        <translation>Temperatura de salida</translation>
    </message>
    <message>
        <source>ForBrinePress</source>
        <translation>Presión de salmuera</translation>
    </message>
    <message>
        <source>ForRefrigPress</source>
        <translation>Presión del refrigerante</translation>
    </message>
    <message>
        <source>ForRefrigTemp</source>
        <translation>Temperatura del refrigerante</translation>
    </message>
    <message>
        <source>ForSpreadInletTempOutletTemp</source>
        <translation>ΔT entrada/salida</translation>
    </message>
    <message>
        <source>ForSpreadOutletTempAmbientTemp</source>
        <translation>ΔT salida/ambiente</translation>
    </message>
    <message>
        <source>ForSpreadRefrigTempAmbientTemp</source>
        <translation>ΔT refrigerante/ambiente</translation>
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
        <translation>Entrada UIO</translation>
    </message>
    <message>
        <source>UioType2</source>
        <translation>Salida UIO</translation>
    </message>
    <message>
        <source>SwitchSlcmmRelease</source>
        <translation>Conmutación habilitación SLCMM</translation>
    </message>
    <message>
        <source>HrcAdvancedControlTemp</source>
        <translation>Temperatura de control RC</translation>
    </message>
    <message>
        <source>SpreadInletTempHrcAdvancedControlTemp</source>
        <translation>ΔT entrada/control RC</translation>
    </message>
    <message>
        <source>ForHrcAdvancedControlTemp</source>
        <translation>Temperatura de control RC</translation>
    </message>
    <message>
        <source>ForSpreadInletTempHrcAdvancedControlTemp</source>
        <translation>ΔT entrada/control RC</translation>
    </message>
    <message>
        <source>FanDriveCv</source>
        <translation>Valor de control del accionamiento</translation>
    </message>
    <message>
        <source>AnalogFanDrive</source>
        <translation>Accionamiento analógico</translation>
    </message>
    <message>
        <source>StartExtFanDriveAlarm</source>
        <translation>Entrada alarma de accionamiento externa</translation>
    </message>
    <message>
        <source>StartExtFanAlarm</source>
        <translation>Entrada alarma de ventilador externa</translation>
    </message>
    <message>
        <source>HydroPad</source>
        <translation>Humectación de paneles</translation>
    </message>
    <message>
        <source>PadWaterFlowSp</source>
        <translation>Consigna de caudal de agua</translation>
    </message>
    <message>
        <source>PadFullLoad</source>
        <translation>Plena carga</translation>
    </message>
    <message>
        <source>PadFullLoadRelease</source>
        <translation>Habilitación plena carga</translation>
    </message>
    <message>
        <source>SwitchPadFullLoadRelease</source>
        <translation>Conmutación habilitación plena carga</translation>
    </message>
    <message>
        <source>PadWettingValve</source>
        <translation>Válvula de humectación</translation>
    </message>
    <message>
        <source>PadWettingValveCv</source>
        <translation>Control válvula humect.</translation>
    </message>
    <message>
        <source>PadDrainValveClose</source>
        <translation>Válvula de vaciado cerrada</translation>
    </message>
    <message>
        <source>PadWaterMeter</source>
        <translation>Contador de agua</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviation</source>
        <translation>Desviación del caudal de agua</translation>
    </message>
    <message>
        <source>PadServiceMonitor</source>
        <translation>Intervalo de servicio</translation>
    </message>
    <message>
        <source>PadServiceMonitorWetting</source>
        <translation>Tiempo de humectación</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptime</source>
        <translation>Tiempo total</translation>
    </message>
    <message>
        <source>PadSurge</source>
        <translation>Lavado</translation>
    </message>
    <message>
        <source>PadExtDrain</source>
        <translation>Vaciado externo</translation>
    </message>
    <message>
        <source>StartPadExtDrain</source>
        <translation>Entrada vaciado externo</translation>
    </message>
    <message>
        <source>PadRelease</source>
        <translation>Habilitación humectación</translation>
    </message>
    <message>
        <source>SwitchPadRelease</source>
        <translation>Conmutación habilitación humectación</translation>
    </message>
    <message>
        <source>HydroReglOperationActive</source>
        <translation>Funcionamiento humectación</translation>
    </message>
    <message>
        <source>FreeCooling</source>
        <translation>Free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingRelease</source>
        <translation>Habilitación free cooling</translation>
    </message>
    <message>
        <source>SwitchFreeCoolingRelease</source>
        <translation>Conmutación habilitación free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingValve</source>
        <translation>Válvula de free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingValveCv</source>
        <translation>Valor de control válvula free cooling</translation>
    </message>
    <message>
        <source>MasterFreeCoolingValveCv</source>
        <translation>Valor de control válvula maestro</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvSignal</source>
        <translation>Señal de control de válvula</translation>
    </message>
    <message>
        <source>ForFreeCoolingValve</source>
        <translation>Válvula de free cooling</translation>
    </message>
    <message>
        <source>OneFreeCoolingValveOperationActive</source>
        <translation>Funcionamiento free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingFanLockActive</source>
        <translation>Bloqueo free cooling</translation>
    </message>
    <message>
        <source>PasswordProtection</source>
        <translation>Protección por contraseña</translation>
    </message>
    <message>
        <source>Vfd</source>
        <translation>Variador de frecuencia</translation>
    </message>
    <message>
        <source>DeviceData</source>
        <translation>Datos del dispositivo</translation>
    </message>
    <message>
        <source>CirculationPumpMonitor</source>
        <translation>Supervisión bomba de circulación</translation>
    </message>
    <message>
        <source>StartCirculationPumpOperation</source>
        <translation>Arranque bomba de circulación</translation>
    </message>
    <message>
        <source>AutomaticPurge</source>
        <translation>Purga automática</translation>
    </message>
    <message>
        <source>PurgeValveOpen</source>
        <translation>Válvula de purga abierta</translation>
    </message>
    <message>
        <source>ConductivityWarning</source>
        <translation>Advertencia de conductividad</translation>
    </message>
    <message>
        <source>ConductivityWarningActive</source>
        <translation>Advertencia de conductividad</translation>
    </message>
    <message>
        <source>PurgeExtDrain</source>
        <translation>Purga externa</translation>
    </message>
    <message>
        <source>SwitchPurgeExtDrain</source>
        <translation>Conmutación purga externa</translation>
    </message>
    <message>
        <source>BasinInletWaterMeter</source>
        <translation>Contador de agua de entrada</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeter</source>
        <translation>Contador de agua de salida</translation>
    </message>
    <message>
        <source>ConductivitySensor</source>
        <translation>Sensor cond.</translation>
    </message>
    <message>
        <source>PurgeRelease</source>
        <translation>Habilitación purga</translation>
    </message>
    <message>
        <source>SwitchPurgeRelease</source>
        <translation>Conmutación habilitación purga</translation>
    </message>
    <message>
        <source>BasinConductivity</source>
        <translation>Conductividad</translation>
    </message>
    <message>
        <source>PadSplitWetting</source>
        <translation>Humectación dividida</translation>
    </message>
    <message>
        <source>PadSplitWettingSection</source>
        <translation>Sección de agua</translation>
    </message>
</context>
<context>
    <name>TextsNodeInterface</name>
    <message>
        <source>Not selected</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>TextsParamClass</name>
    <message>
        <source>AnalogInputCurrentMin</source>
        <translation>Corriente mín.</translation>
    </message>
    <message>
        <source>AnalogInputCurrentMax</source>
        <translation>Corriente máx.</translation>
    </message>
    <message>
        <source>AnalogInputCurrent</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>AnalogInputVoltageMin</source>
        <translation>Tensión mín.</translation>
    </message>
    <message>
        <source>AnalogInputVoltageMax</source>
        <translation>Tensión máx.</translation>
    </message>
    <message>
        <source>AnalogInputVoltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>AnalogInputResistanceMin</source>
        <translation>Resistencia mín.</translation>
    </message>
    <message>
        <source>AnalogInputResistanceMax</source>
        <translation>Resistencia máx.</translation>
    </message>
    <message>
        <source>AnalogInputResistance</source>
        <translation>Resistencia</translation>
    </message>
    <message>
        <source>SignalInvert</source>
        <translation>Invertir señal</translation>
    </message>
    <message>
        <source>DigitalSignalValue</source>
        <translation>Señal</translation>
    </message>
    <message>
        <source>DigitalInputImpulseCounter</source>
        <translation>Contador de impulsos</translation>
    </message>
    <message>
        <source>DigitalInputImpulseFreq</source>
        <translation>Frecuencia de impulsos</translation>
    </message>
    <message>
        <source>AnalogSignalSrc</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>AnalogOutputVoltageMin</source>
        <translation>Tensión mín.</translation>
    </message>
    <message>
        <source>AnalogOutputVoltageMax</source>
        <translation>Tensión máx.</translation>
    </message>
    <message>
        <source>AnalogOutputVoltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>DigitalSignalSrc</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>AnalogInputSrc</source>
        <translation>Entrada analógica</translation>
    </message>
    <message>
        <source>ResistanceTempSensor</source>
        <translation>Tipo de sonda</translation>
    </message>
    <message>
        <source>SensorTempMin</source>
        <translation>Temperatura mín.</translation>
    </message>
    <message>
        <source>SensorTempMax</source>
        <translation>Temperatura máx.</translation>
    </message>
    <message>
        <source>SensorPressMin</source>
        <translation>Presión mín.</translation>
    </message>
    <message>
        <source>SensorPressMax</source>
        <translation>Presión máx.</translation>
    </message>
    <message>
        <source>SignalTempSpMin</source>
        <translation>Consigna de temperatura mín.</translation>
    </message>
    <message>
        <source>SignalTempSpMax</source>
        <translation>Consigna de temperatura máx.</translation>
    </message>
    <message>
        <source>SignalPressSpMin</source>
        <translation>Consigna de presión mín.</translation>
    </message>
    <message>
        <source>SignalPressSpMax</source>
        <translation>Consigna de presión máx.</translation>
    </message>
    <message>
        <source>SignalFanCvMin</source>
        <translation>Valor de control señal mín.</translation>
    </message>
    <message>
        <source>SignalFanCvMax</source>
        <translation>Valor de control señal máx.</translation>
    </message>
    <message>
        <source>SignalTempSpOffsetMin</source>
        <translation>Despl. de temperatura mín.</translation>
    </message>
    <message>
        <source>SignalTempSpOffsetMax</source>
        <translation>Despl. de temperatura máx.</translation>
    </message>
    <message>
        <source>SignalPressSpOffsetMin</source>
        <translation>Despl. de presión mín.</translation>
    </message>
    <message>
        <source>SignalPressSpOffsetMax</source>
        <translation>Despl. de presión máx.</translation>
    </message>
    <message>
        <source>MonitorOn</source>
        <translation>Supervisión</translation>
    </message>
    <message>
        <source>MonitorInletTempMin</source>
        <translation>Temperatura de entrada mín.</translation>
    </message>
    <message>
        <source>MonitorInletTempMax</source>
        <translation>Temperatura de entrada máx.</translation>
    </message>
    <message>
        <source>MonitorInletTempHyst</source>
        <translation>Histéresis temp. de entrada</translation>
    </message>
    <message>
        <source>MonitorOutletTempMin</source>
        <translation>Temperatura de salida mín.</translation>
    </message>
    <message>
        <source>MonitorOutletTempMax</source>
        <translation>Temperatura de salida máx.</translation>
    </message>
    <message>
        <source>MonitorOutletTempHyst</source>
        <translation>Histéresis temperatura de salida</translation>
    </message>
    <message>
        <source>MonitorAmbientTempMin</source>
        <translation>Temperatura ambiente mín.</translation>
    </message>
    <message>
        <source>MonitorAmbientTempMax</source>
        <translation>Temperatura ambiente máx.</translation>
    </message>
    <message>
        <source>MonitorAmbientTempHyst</source>
        <translation>Histéresis temperatura ambiente</translation>
    </message>
    <message>
        <source>MonitorBrinePressMin</source>
        <translation>Presión de salmuera mín.</translation>
    </message>
    <message>
        <source>MonitorBrinePressMax</source>
        <translation>Presión de salmuera máx.</translation>
    </message>
    <message>
        <source>MonitorBrinePressHyst</source>
        <translation>Histéresis presión de salmuera</translation>
    </message>
    <message>
        <source>EcFanId</source>
        <translation>ID del ventilador</translation>
    </message>
    <message>
        <source>EcFanMotorType</source>
        <translation>Tipo de motor</translation>
    </message>
    <message>
        <source>EcFanVersion</source>
        <translation>Versión del ventilador</translation>
    </message>
    <message>
        <source>EcFanDiameter</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>EcFanPhaseCount</source>
        <translation>Fases</translation>
    </message>
    <message>
        <source>EcFanSpeedMin</source>
        <translation>Velocidad mín.</translation>
    </message>
    <message>
        <source>EcFanSpeedMax</source>
        <translation>Velocidad máx.</translation>
    </message>
    <message>
        <source>CoilCount</source>
        <translation>Número de baterías</translation>
    </message>
    <message>
        <source>DigitalInputSrc</source>
        <translation>Entrada digital</translation>
    </message>
    <message>
        <source>HeatExchanger</source>
        <translation>Intercambiador</translation>
    </message>
    <message>
        <source>Refrigerant</source>
        <translation>Refrigerante</translation>
    </message>
    <message>
        <source>SetpointCount</source>
        <translation>Número de consignas</translation>
    </message>
    <message>
        <source>TempSp</source>
        <translation>Consigna</translation>
    </message>
    <message>
        <source>PressSp</source>
        <translation>Consigna</translation>
    </message>
    <message>
        <source>TempSrc</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>TempValue</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>PressSrc</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>PressValue</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>PidGain</source>
        <translation>Ganancia Kp</translation>
    </message>
    <message>
        <source>PidTi</source>
        <translation>Tiempo integral Ti</translation>
    </message>
    <message>
        <source>PidTd</source>
        <translation>Tiempo derivativo Td</translation>
    </message>
    <message>
        <source>ThresholdOn</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>ThresholdDependOn</source>
        <translation>Depende de</translation>
    </message>
    <message>
        <source>ThresholdCondiFanCvMax</source>
        <translation>Valor de control ventiladores máx.</translation>
    </message>
    <message>
        <source>ThresholdCondiOutletTempMax</source>
        <translation>Temperatura de salida máx.</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigPressMax</source>
        <translation>Presión del refrigerante máx.</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigTempMax</source>
        <translation>Temperatura del refrigerante máx.</translation>
    </message>
    <message>
        <source>ThresholdCondiAmbientTempMax</source>
        <translation>Temperatura ambiente máx.</translation>
    </message>
    <message>
        <source>ThresholdEmcyFanOn</source>
        <translation>Emergencia ventiladores</translation>
    </message>
    <message>
        <source>ThresholdEmcyFanCv</source>
        <translation>Valor de control de emergencia</translation>
    </message>
    <message>
        <source>ThresholdActive</source>
        <translation>Umbral activo</translation>
    </message>
    <message>
        <source>FanCv</source>
        <translation>Valor de control</translation>
    </message>
    <message>
        <source>FanRowCount</source>
        <translation>Número de filas de ventiladores</translation>
    </message>
    <message>
        <source>MaintenanceRunOn</source>
        <translation>Marcha de mantenimiento</translation>
    </message>
    <message>
        <source>MaintenanceRunInterval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>MaintenanceRunDuration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>LcmmOn</source>
        <translation>LCMM</translation>
    </message>
    <message>
        <source>LcmmHyst</source>
        <translation>Histéresis</translation>
    </message>
    <message>
        <source>LcmmFanCyclingOn</source>
        <translation>Rotación de ventiladores</translation>
    </message>
    <message>
        <source>LcmmFanStepFactor</source>
        <translation>Factor de etapa</translation>
    </message>
    <message>
        <source>LcmmFanColumnMode</source>
        <translation>Modo de columnas</translation>
    </message>
    <message>
        <source>FanCount</source>
        <translation>Número de ventiladores</translation>
    </message>
    <message>
        <source>FanLayout</source>
        <translation>Disposición de ventiladores</translation>
    </message>
    <message>
        <source>FanCvBase</source>
        <translation>Valor de control base</translation>
    </message>
    <message>
        <source>FanCvStart</source>
        <translation>Valor de control de arranque</translation>
    </message>
    <message>
        <source>FanCvMax</source>
        <translation>Valor de control máx.</translation>
    </message>
    <message>
        <source>FanCvMin</source>
        <translation>Valor de control mín.</translation>
    </message>
    <message>
        <source>NightSetbackOn</source>
        <translation>Reducción nocturna</translation>
    </message>
    <message>
        <source>NightSetbackFanCvMax</source>
        <translation>Valor de control noche máx.</translation>
    </message>
    <message>
        <source>NightSetbackStartTime</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>NightSetbackStopTime</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>ManualFanOn</source>
        <translation>Ventiladores en manual</translation>
    </message>
    <message>
        <source>ManualFanCv</source>
        <translation>Valor de control manual</translation>
    </message>
    <message>
        <source>ManualFanInvert</source>
        <translation>Sentido inverso</translation>
    </message>
    <message>
        <source>OperatingMode</source>
        <translation>Modo func.</translation>
    </message>
    <message>
        <source>ReglMode</source>
        <translation>Modo de regulación</translation>
    </message>
    <message>
        <source>BypassFanMode</source>
        <translation>Modo bypass</translation>
    </message>
    <message>
        <source>BypassFanCv</source>
        <translation>Valor de control bypass</translation>
    </message>
    <message>
        <source>BreakFreeOn</source>
        <translation>Desbloqueo</translation>
    </message>
    <message>
        <source>TempSpOffsetRefSrc</source>
        <translation>Fuente de referencia</translation>
    </message>
    <message>
        <source>SpOffsetOn</source>
        <translation>Desplazamiento de consigna</translation>
    </message>
    <message>
        <source>TempSpOffsetMax</source>
        <translation>Desplazamiento máx.</translation>
    </message>
    <message>
        <source>TempSpOffsetDelta</source>
        <translation>Delta de desplazamiento</translation>
    </message>
    <message>
        <source>InverseRunOn</source>
        <translation>Funcionamiento inverso</translation>
    </message>
    <message>
        <source>InverseRunInterval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>InverseRunDuration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>InverseRunFanCv</source>
        <translation>Valor de control inverso</translation>
    </message>
    <message>
        <source>InverseRunCondiFanCvMax</source>
        <translation>Valor de control ventiladores máx.</translation>
    </message>
    <message>
        <source>InverseRunStartTime</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>InverseRunStopTime</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>InverseRunMonitorOn</source>
        <translation>Supervisión de consigna</translation>
    </message>
    <message>
        <source>InverseRunMonitorTempSpDeviationMax</source>
        <translation>Desviación de temperatura máx.</translation>
    </message>
    <message>
        <source>InverseRunMonitorPressSpDeviationMax</source>
        <translation>Desviación de presión máx.</translation>
    </message>
    <message>
        <source>SubcoolerOn</source>
        <translation>Subenfriador</translation>
    </message>
    <message>
        <source>ModbusRtuOn</source>
        <translation>Modbus RTU</translation>
    </message>
    <message>
        <source>ModbusAddress</source>
        <translation>Dirección Modbus</translation>
    </message>
    <message>
        <source>ModbusRtuBaudrate</source>
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <source>ModbusRtuFraming</source>
        <translation>Formato de trama</translation>
    </message>
    <message>
        <source>ModbusTcpOn</source>
        <translation>Modbus TCP</translation>
    </message>
    <message>
        <source>Ip4Address</source>
        <translation>Dirección IPv4</translation>
    </message>
    <message>
        <source>Ip6Address</source>
        <translation>Dirección IPv6</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>UnitSystem</source>
        <translation>Sistema de unidades</translation>
    </message>
    <message>
        <source>EcFanErrorState</source>
        <translation>Estado de error</translation>
    </message>
    <message>
        <source>FanRotationDirection</source>
        <translation>Sentido de giro</translation>
    </message>
    <message>
        <source>AnalogSignalValue</source>
        <translation>Señal</translation>
    </message>
    <message>
        <source>BelongsToFanRow</source>
        <translation>Fila de ventiladores</translation>
    </message>
    <message>
        <source>EcFanSpeedRpm</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>EcFanSpeedPercent</source>
        <translation>Velocidad relativa</translation>
    </message>
    <message>
        <source>EcFanPower</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>EcFanMotorTemp</source>
        <translation>Temperatura del motor</translation>
    </message>
    <message>
        <source>EcFanModuleTemp</source>
        <translation>Temperatura del módulo</translation>
    </message>
    <message>
        <source>EcFanOperatingTime</source>
        <translation>Tiempo de funcionamiento</translation>
    </message>
    <message>
        <source>EcFanAlarmActive</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>EcFanWarningActive</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>EcFanAlarmPhase</source>
        <translation>Fallo de fase</translation>
    </message>
    <message>
        <source>EcFanAlarmPowerOverheated</source>
        <translation>Etapa de potencia sobrecalentada</translation>
    </message>
    <message>
        <source>EcFanAlarmCommunication</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>EcFanAlarmMotorOverheated</source>
        <translation>Motor sobrecalentado</translation>
    </message>
    <message>
        <source>EcFanAlarmHall</source>
        <translation>Fallo sensor Hall</translation>
    </message>
    <message>
        <source>EcFanAlarmBlocked</source>
        <translation>Motor bloqueado</translation>
    </message>
    <message>
        <source>EcFanAlarmElectronicsOverheated</source>
        <translation>Electrónica sobrecalentada</translation>
    </message>
    <message>
        <source>EcFanAlarmDcVoltageHigh</source>
        <translation>Tensión CC demasiado alta</translation>
    </message>
    <message>
        <source>EcFanAlarmDcVoltageLow</source>
        <translation>Tensión CC demasiado baja</translation>
    </message>
    <message>
        <source>EcFanAlarmSupplyVoltageLow</source>
        <translation>Tensión de alimentación demasiado baja</translation>
    </message>
    <message>
        <source>EcFanAlarmSupplyVoltageHigh</source>
        <translation>Tensión de alimentación demasiado alta</translation>
    </message>
    <message>
        <source>EcFanAlarmBrake</source>
        <translation>Frenado</translation>
    </message>
    <message>
        <source>EcFanAlarmUnknown</source>
        <translation>Alarma desconocida</translation>
    </message>
    <message>
        <source>EcFanWarningCurrentLimit</source>
        <translation>Limitación de corriente</translation>
    </message>
    <message>
        <source>EcFanWarningLineImpedanceHigh</source>
        <translation>Impedancia de red alta</translation>
    </message>
    <message>
        <source>EcFanWarningPowerLimit</source>
        <translation>Limitación de potencia</translation>
    </message>
    <message>
        <source>EcFanWarningPowerTempHigh</source>
        <translation>Temperatura etapa de potencia alta</translation>
    </message>
    <message>
        <source>EcFanWarningMotorTempHigh</source>
        <translation>Temperatura del motor alta</translation>
    </message>
    <message>
        <source>EcFanWarningElectronicsTempHigh</source>
        <translation>Temperatura electrónica alta</translation>
    </message>
    <message>
        <source>EcFanWarningDcVoltageLow</source>
        <translation>Tensión CC baja</translation>
    </message>
    <message>
        <source>EcFanWarningBrake</source>
        <translation>Frenado</translation>
    </message>
    <message>
        <source>EcFanWarningSpeedLow</source>
        <translation>Velocidad demasiado baja</translation>
    </message>
    <message>
        <source>EcFanWarningCableBreak</source>
        <translation>Rotura cable entrada consigna</translation>
    </message>
    <message>
        <source>EcFanWarningHeatingActive</source>
        <translation>Calefacción interna activa</translation>
    </message>
    <message>
        <source>EcFanWarningDcVoltageHigh</source>
        <translation>Tensión CC alta</translation>
    </message>
    <message>
        <source>EcFanWarningSupplyVoltageHigh</source>
        <translation>Tensión de alimentación alta</translation>
    </message>
    <message>
        <source>EcFanWarningSheddingActive</source>
        <translation>Función de desprendimiento activa</translation>
    </message>
    <message>
        <source>EcFanWarningUnknown</source>
        <translation>Advertencia desconocida</translation>
    </message>
    <message>
        <source>FanCvSrc</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>BusMasterFanCv</source>
        <translation>Valor de control bus</translation>
    </message>
    <message>
        <source>StartupDone</source>
        <translation>Puesta en marcha realizada</translation>
    </message>
    <message>
        <source>TempSpSrc</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>PressSpSrc</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>SignalActive</source>
        <translation>Señal activa</translation>
    </message>
    <message>
        <source>ManualModeActive</source>
        <translation>Modo manual activo</translation>
    </message>
    <message>
        <source>InverseRunActive</source>
        <translation>Funcionamiento inverso activo</translation>
    </message>
    <message>
        <source>MaintenanceRunActive</source>
        <translation>Marcha de mantenimiento activa</translation>
    </message>
    <message>
        <source>NightSetbackActive</source>
        <translation>Reducción nocturna activa</translation>
    </message>
    <message>
        <source>CurrentReglMode</source>
        <translation>Modo de regulación actual</translation>
    </message>
    <message>
        <source>ReleaseActive</source>
        <translation>Habilitación</translation>
    </message>
    <message>
        <source>HumiditySrc</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>SensorHumidityMin</source>
        <translation>Humedad mín.</translation>
    </message>
    <message>
        <source>SensorHumidityMax</source>
        <translation>Humedad máx.</translation>
    </message>
    <message>
        <source>HumidityValue</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Ip4Gateway</source>
        <translation>Puerta de enlace IPv4</translation>
    </message>
    <message>
        <source>Ip4PrefixLength</source>
        <translation>Longitud de prefijo IPv4</translation>
    </message>
    <message>
        <source>Ip6Gateway</source>
        <translation>Puerta de enlace IPv6</translation>
    </message>
    <message>
        <source>Ip6PrefixLength</source>
        <translation>Longitud de prefijo IPv6</translation>
    </message>
    <message>
        <source>Nameservers</source>
        <translation>Servidores de nombres</translation>
    </message>
    <message>
        <source>SearchDomains</source>
        <translation>Dominios de búsqueda</translation>
    </message>
    <message>
        <source>Timeservers</source>
        <translation>Servidores de hora</translation>
    </message>
    <message>
        <source>MacAddress</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>NetworkErrorState</source>
        <translation>Estado de conexión</translation>
    </message>
    <message>
        <source>OfflineModeOn</source>
        <translation>Modo sin conexión</translation>
    </message>
    <message>
        <source>Txio8SoftwareVersion</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <source>Txio8SerialNumber</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Ip4ConfigMode</source>
        <translation>Configuración IPv4</translation>
    </message>
    <message>
        <source>Ip4AddressActual</source>
        <translation>Dirección IPv4 actual</translation>
    </message>
    <message>
        <source>Ip4GatewayActual</source>
        <translation>Puerta de enlace IPv4 actual</translation>
    </message>
    <message>
        <source>Ip6ConfigMode</source>
        <translation>Configuración IPv6</translation>
    </message>
    <message>
        <source>Ip6AddressActual</source>
        <translation>Dirección IPv6 actual</translation>
    </message>
    <message>
        <source>Ip6GatewayActual</source>
        <translation>Puerta de enlace IPv6 actual</translation>
    </message>
    <message>
        <source>NameserversActual</source>
        <translation>Servidores de nombres actuales</translation>
    </message>
    <message>
        <source>TimeserversActual</source>
        <translation>Servidores de hora actuales</translation>
    </message>
    <message>
        <source>OneFanWarningActive</source>
        <translation>Advertencia de ventilador</translation>
    </message>
    <message>
        <source>OneFanAlarmActive</source>
        <translation>Alarma de ventilador</translation>
    </message>
    <message>
        <source>AllFansAlarmActive</source>
        <translation>Todos los ventiladores en alarma</translation>
    </message>
    <message>
        <source>OneSensorAlarmActive</source>
        <translation>Alarma de sonda</translation>
    </message>
    <message>
        <source>ModbusTcpUnitId</source>
        <translation>ID de unidad</translation>
    </message>
    <message>
        <source>ModbusTcpPort</source>
        <translation>Puerto TCP</translation>
    </message>
    <message>
        <source>FanCombination</source>
        <translation>Combinación ventil.</translation>
    </message>
    <message>
        <source>ThresholdCondiFanCvHyst</source>
        <translation>Histéresis valor de control</translation>
    </message>
    <message>
        <source>ThresholdCondiOutletTempHyst</source>
        <translation>Histéresis temperatura de salida</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigPressHyst</source>
        <translation>Histéresis presión refrigerante</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigTempHyst</source>
        <translation>Histéresis temperatura del refrigerante</translation>
    </message>
    <message>
        <source>ThresholdCondiAmbientTempHyst</source>
        <translation>Histéresis temperatura ambiente</translation>
    </message>
    <message>
        <source>EcFanSpeedCurMin</source>
        <translation>Velocidad actual mín.</translation>
    </message>
    <message>
        <source>EcFanSpeedCurMax</source>
        <translation>Velocidad actual máx.</translation>
    </message>
    <message>
        <source>SpOffsetActive</source>
        <translation>Desplazamiento de consigna activo</translation>
    </message>
    <message>
        <source>SignalMonitorStateActive</source>
        <translation>Supervisión de señal activa</translation>
    </message>
    <message>
        <source>SignalMonitorStateHigh</source>
        <translation>Señal demasiado alta</translation>
    </message>
    <message>
        <source>SignalMonitorStateLow</source>
        <translation>Señal demasiado baja</translation>
    </message>
    <message>
        <source>SignalMonitorStateAlarm</source>
        <translation>Alarma de señal</translation>
    </message>
    <message>
        <source>AnalogInputUsed</source>
        <translation>Entrada en uso</translation>
    </message>
    <message>
        <source>LcmmEffectiveFanStep</source>
        <translation>Etapa efectiva</translation>
    </message>
    <message>
        <source>ModbusWatchdogTimeout</source>
        <translation>Tiempo de watchdog</translation>
    </message>
    <message>
        <source>ModbusWatchdogAlarmActive</source>
        <translation>Alarma de watchdog</translation>
    </message>
    <message>
        <source>ModbusWatchdogMonitorActive</source>
        <translation>Supervisión de watchdog activa</translation>
    </message>
    <message>
        <source>NoEmcyFanCv</source>
        <translation>Valor de control sin emergencia</translation>
    </message>
    <message>
        <source>RelTempValue</source>
        <translation>Diferencia de temperatura</translation>
    </message>
    <message>
        <source>EcFanElectronicTemp</source>
        <translation>Temperatura de la electrónica</translation>
    </message>
    <message>
        <source>FanPower</source>
        <translation>Potencia de ventiladores</translation>
    </message>
    <message>
        <source>FanAirVolume</source>
        <translation>Volumen de aire</translation>
    </message>
    <message>
        <source>FanActive</source>
        <translation>Ventilador activo</translation>
    </message>
    <message>
        <source>CurPressPv</source>
        <translation>Presión actual</translation>
    </message>
    <message>
        <source>CurPressSp</source>
        <translation>Consigna de presión actual</translation>
    </message>
    <message>
        <source>CurPressSpDeviation</source>
        <translation>Desviación de presión</translation>
    </message>
    <message>
        <source>CurTempPv</source>
        <translation>Temperatura actual</translation>
    </message>
    <message>
        <source>CurTempSp</source>
        <translation>Consigna de temperatura actual</translation>
    </message>
    <message>
        <source>CurTempSpDeviation</source>
        <translation>Desviación de temperatura</translation>
    </message>
    <message>
        <source>MediumDimension</source>
        <translation>Variable controlada</translation>
    </message>
    <message>
        <source>SpOffsetMode</source>
        <translation>Modo de desplazamiento</translation>
    </message>
    <message>
        <source>PressSpOffsetSrc</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>TempSpOffsetSrc</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>NoOffsetPressSp</source>
        <translation>Consigna de presión sin desplazamiento</translation>
    </message>
    <message>
        <source>NoOffsetTempSp</source>
        <translation>Consigna de temperatura sin desplazamiento</translation>
    </message>
    <message>
        <source>TavoDeviceType</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>TavoSerialNumber</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>TempSensorCount</source>
        <translation>Sondas de temperatura</translation>
    </message>
    <message>
        <source>PressSensorCount</source>
        <translation>Sensores de presión</translation>
    </message>
    <message>
        <source>TempSpSignalCount</source>
        <translation>Señales de consigna de temperatura</translation>
    </message>
    <message>
        <source>PressSpSignalCount</source>
        <translation>Señales de consigna de presión</translation>
    </message>
    <message>
        <source>FanCvSignalCount</source>
        <translation>Señales de control de ventiladores</translation>
    </message>
    <message>
        <source>TempSpOffsetSignalCount</source>
        <translation>Señales de desplazamiento de temperatura</translation>
    </message>
    <message>
        <source>PressSpOffsetSignalCount</source>
        <translation>Señales de desplazamiento de presión</translation>
    </message>
    <message>
        <source>HumiditySensorCount</source>
        <translation>Sondas de humedad</translation>
    </message>
    <message>
        <source>ModbusMapping</source>
        <translation>Mapa de registros</translation>
    </message>
    <message>
        <source>PageSrc</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>ModbusDataFormat</source>
        <translation>Formato de datos</translation>
    </message>
    <message>
        <source>SubcoolerFanCv</source>
        <translation>Valor de control subenfriador</translation>
    </message>
    <message>
        <source>SubcoolerActive</source>
        <translation>Subenfriador activo</translation>
    </message>
    <message>
        <source>CurIp4PrefixLength</source>
        <translation>Longitud de prefijo IPv4 actual</translation>
    </message>
    <message>
        <source>CurIp6PrefixLength</source>
        <translation>Longitud de prefijo IPv6 actual</translation>
    </message>
    <message>
        <source>CurIp4Netmask</source>
        <translation>Máscara IPv4 actual</translation>
    </message>
    <message>
        <source>CurIp6Netmask</source>
        <translation>Máscara IPv6 actual</translation>
    </message>
    <message>
        <source>Nameserver</source>
        <translation>Servidor de nombres</translation>
    </message>
    <message>
        <source>Timeserver</source>
        <translation>Servidor de hora</translation>
    </message>
    <message>
        <source>SearchDomain</source>
        <translation>Dominio de búsqueda</translation>
    </message>
    <message>
        <source>CurNameserver</source>
        <translation>Servidor de nombres actual</translation>
    </message>
    <message>
        <source>CurTimeserver</source>
        <translation>Servidor de hora actual</translation>
    </message>
    <message>
        <source>CurSearchDomain</source>
        <translation>Dominio de búsqueda actual</translation>
    </message>
    <message>
        <source>SystemDate</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>SystemTime</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>AnalogInputProfile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>DigitalSignalFailSafe</source>
        <translation>Estado seguro</translation>
    </message>
    <message>
        <source>AnalogOutputProfile</source>
        <translation>Perfil de salida</translation>
    </message>
    <message>
        <source>IocSoftwareVersion</source>
        <translation>Software controlador E/S</translation>
    </message>
    <message>
        <source>TavoSoftwareVersion</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <source>ModbusVersion</source>
        <translation>Versión Modbus</translation>
    </message>
    <message>
        <source>MaintenanceRunIntervalRemaining</source>
        <translation>Próxima marcha de mantenimiento en</translation>
    </message>
    <message>
        <source>InverseRunIntervalRemaining</source>
        <translation>Próximo func. inverso en</translation>
    </message>
    <message>
        <source>FanGroupCount</source>
        <translation>Número de grupos</translation>
    </message>
    <message>
        <source>CurPolicyEcFanSpeedMin</source>
        <translation>Velocidad mín. (regla)</translation>
    </message>
    <message>
        <source>CurPolicyEcFanSpeedMax</source>
        <translation>Velocidad máx. (regla)</translation>
    </message>
    <message>
        <source>CurEcFanSpeedMaxLimit</source>
        <translation>Límite de velocidad</translation>
    </message>
    <message>
        <source>ModbusWatchdogOn</source>
        <translation>Watchdog</translation>
    </message>
    <message>
        <source>Ip4Nameserver</source>
        <translation>DNS IPv4</translation>
    </message>
    <message>
        <source>CurIp4Nameserver</source>
        <translation>DNS IPv4 actual</translation>
    </message>
    <message>
        <source>Ip6Nameserver</source>
        <translation>DNS IPv6</translation>
    </message>
    <message>
        <source>CurIp6Nameserver</source>
        <translation>DNS IPv6 actual</translation>
    </message>
    <message>
        <source>Rs485Polarization</source>
        <translation>Polarización RS-485</translation>
    </message>
    <message>
        <source>ManualModeTime</source>
        <translation>Duración modo manual</translation>
    </message>
    <message>
        <source>ManualModeTimeRemaining</source>
        <translation>Tiempo restante modo manual</translation>
    </message>
    <message>
        <source>BypassValveTempMin</source>
        <translation>Temperatura mín.</translation>
    </message>
    <message>
        <source>BypassValveTempHyst</source>
        <translation>Histéresis de temperatura</translation>
    </message>
    <message>
        <source>BypassValvePos</source>
        <translation>Posición de válvula</translation>
    </message>
    <message>
        <source>HrcValveTempMin</source>
        <translation>Temperatura mín.</translation>
    </message>
    <message>
        <source>HrcValveTempMax</source>
        <translation>Temperatura máx.</translation>
    </message>
    <message>
        <source>HrcValveTempHyst</source>
        <translation>Histéresis de temperatura</translation>
    </message>
    <message>
        <source>HrcValveControlDelay</source>
        <translation>Retardo de control</translation>
    </message>
    <message>
        <source>HrcValvePos</source>
        <translation>Posición de válvula</translation>
    </message>
    <message>
        <source>HrcRequestActive</source>
        <translation>Solicitud RC</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMax</source>
        <translation>Posición de válvula máx.</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveMinPos</source>
        <translation>Posición de válvula mín.</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveMaxPos</source>
        <translation>Posición de válvula máx.</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveFanLockPos</source>
        <translation>Posición de válvula bloqueo</translation>
    </message>
    <message>
        <source>HrcOperationActive</source>
        <translation>Funcionamiento RC activo</translation>
    </message>
    <message>
        <source>HrcReleaseActive</source>
        <translation>Habilitación RC</translation>
    </message>
    <message>
        <source>BypassValveManualPos</source>
        <translation>Posición de válvula manual</translation>
    </message>
    <message>
        <source>HrcValveManualPos</source>
        <translation>Posición de válvula manual</translation>
    </message>
    <message>
        <source>BypassValveEmcyPos</source>
        <translation>Posición válvula de emergencia</translation>
    </message>
    <message>
        <source>HrcValveEmcyPos</source>
        <translation>Posición válvula de emergencia</translation>
    </message>
    <message>
        <source>HrcSystemAlarmTempMax</source>
        <translation>Temperatura de alarma máx.</translation>
    </message>
    <message>
        <source>HrcSystemAlarmTempMaxActive</source>
        <translation>Temperatura de alarma superada</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStartTime</source>
        <translation>Retardo de alarma</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTime</source>
        <translation>Tiempo de parada</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTimeRemaining</source>
        <translation>Tiempo de parada restante</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTimeActive</source>
        <translation>Tiempo de parada activo</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTempHyst</source>
        <translation>Histéresis temp. de parada</translation>
    </message>
    <message>
        <source>HrcSystemStartupTime</source>
        <translation>Tiempo de arranque</translation>
    </message>
    <message>
        <source>HrcSystemStartupTimeRemaining</source>
        <translation>Tiempo de arranque restante</translation>
    </message>
    <message>
        <source>HrcSystemStartupTimeActive</source>
        <translation>Tiempo de arranque activo</translation>
    </message>
    <message>
        <source>HrcSystemMonitorActive</source>
        <translation>Supervisión del sistema activa</translation>
    </message>
    <message>
        <source>TempLimitSpOffsetMax</source>
        <translation>Temperatura limitación del desplazamiento</translation>
    </message>
    <message>
        <source>LimitSpOffsetMaxActive</source>
        <translation>Limitación del desplazamiento activa</translation>
    </message>
    <message>
        <source>OutletTempLessBypassValveTempMin</source>
        <translation>Temp. salida &lt; mín.</translation>
    </message>
    <message>
        <source>OutletTempLessBypassValveTempMinPlusBypassValveTempHyst</source>
        <translation>Temp. salida &lt; mín. + hist.</translation>
    </message>
    <message>
        <source>OutletTempLessBypassValveTempMinMinusBypassValveTempHyst</source>
        <translation>Temp. salida &lt; mín. − hist.</translation>
    </message>
    <message>
        <source>InletTempLessHrcValveTempMin</source>
        <translation>Temp. entrada &lt; mín.</translation>
    </message>
    <message>
        <source>InletTempLessHrcValveTempMinAndHrcRequestActive</source>
        <translation>Temp. entrada &lt; mín. y solicitud RC</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcValveTempMax</source>
        <translation>Temp. entrada &gt; máx.</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcValveTempMaxAndHrcRequestActive</source>
        <translation>Temp. entrada &gt; máx. y solicitud RC</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcValveTempMaxMinusHrcValveTempHyst</source>
        <translation>Temp. entrada &gt; máx. − hist.</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcSystemAlarmTempMaxAndHrcRequestActive</source>
        <translation>Temp. entrada &gt; alarma máx. y solicitud RC</translation>
    </message>
    <message>
        <source>EcFanSerialNumber</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>HrcFanLockActive</source>
        <translation>Bloqueo ventil. RC</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpActive</source>
        <translation>Alarma de bomba</translation>
    </message>
    <message>
        <source>OneCirculationPumpWarningActive</source>
        <translation>Advertencia de bomba</translation>
    </message>
    <message>
        <source>BypassValveOn</source>
        <translation>Válvula de bypass</translation>
    </message>
    <message>
        <source>HrcOperationOn</source>
        <translation>Funcionamiento RC</translation>
    </message>
    <message>
        <source>FanLockSignalSrc</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>FanLockActive</source>
        <translation>Bloqueo de ventiladores</translation>
    </message>
    <message>
        <source>LimitSpOffsetMaxSignalSrc</source>
        <translation>Fuente limitación del desplazamiento</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMaxSignalSrc</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMaxActive</source>
        <translation>Limitación de válvula activa</translation>
    </message>
    <message>
        <source>BypassValveEmcyTempMin</source>
        <translation>Temp. de emergencia mín.</translation>
    </message>
    <message>
        <source>BypassValveEmcyTempMax</source>
        <translation>Temp. de emergencia máx.</translation>
    </message>
    <message>
        <source>BypassValveEmcyAlarmDelay</source>
        <translation>Retardo de alarma</translation>
    </message>
    <message>
        <source>HrcValveEmcyTempMin</source>
        <translation>Temp. de emergencia mín.</translation>
    </message>
    <message>
        <source>HrcValveEmcyTempMax</source>
        <translation>Temp. de emergencia máx.</translation>
    </message>
    <message>
        <source>HrcValveEmcyAlarmDelay</source>
        <translation>Retardo de alarma</translation>
    </message>
    <message>
        <source>BypassValveEmcyAlarmActive</source>
        <translation>Alarma de emergencia</translation>
    </message>
    <message>
        <source>HrcValveEmcyAlarmActive</source>
        <translation>Alarma de emergencia</translation>
    </message>
    <message>
        <source>OneValveEmcyAlarmActive</source>
        <translation>Alarma de emergencia de válvula</translation>
    </message>
    <message>
        <source>BypassValveEmcyTempHyst</source>
        <translation>Histéresis temp. de emergencia</translation>
    </message>
    <message>
        <source>HrcValveEmcyTempHyst</source>
        <translation>Histéresis temp. de emergencia</translation>
    </message>
    <message>
        <source>OneTempGroupAlarmActive</source>
        <translation>Alarma de temperatura</translation>
    </message>
    <message>
        <source>OnePressGroupAlarmActive</source>
        <translation>Alarma de presión</translation>
    </message>
    <message>
        <source>OneHumidityGroupAlarmActive</source>
        <translation>Alarma de humedad</translation>
    </message>
    <message>
        <source>OneSpreadGroupAlarmActive</source>
        <translation>Alarma ΔT</translation>
    </message>
    <message>
        <source>MonitorReglAlarmOn</source>
        <translation>Notificar alarma de supervisión</translation>
    </message>
    <message>
        <source>MonitorReglWarningOn</source>
        <translation>Notificar advertencia de supervisión</translation>
    </message>
    <message>
        <source>MonitorTempGroupAlarmOn</source>
        <translation>Notificar alarma de temperatura</translation>
    </message>
    <message>
        <source>MonitorPressGroupAlarmOn</source>
        <translation>Notificar alarma de presión</translation>
    </message>
    <message>
        <source>MonitorHumidityGroupAlarmOn</source>
        <translation>Notificar alarma de humedad</translation>
    </message>
    <message>
        <source>MonitorSpreadGroupAlarmOn</source>
        <translation>Notificar alarma ΔT</translation>
    </message>
    <message>
        <source>MonitorInletTempDuration</source>
        <translation>Retardo temperatura de entrada</translation>
    </message>
    <message>
        <source>MonitorOutletTempDuration</source>
        <translation>Retardo temperatura de salida</translation>
    </message>
    <message>
        <source>MonitorAmbientTempDuration</source>
        <translation>Retardo temperatura ambiente</translation>
    </message>
    <message>
        <source>MonitorBrinePressDuration</source>
        <translation>Retardo presión de salmuera</translation>
    </message>
    <message>
        <source>MonitorRefrigTempMin</source>
        <translation>Temperatura del refrigerante mín.</translation>
    </message>
    <message>
        <source>MonitorRefrigTempMax</source>
        <translation>Temperatura del refrigerante máx.</translation>
    </message>
    <message>
        <source>MonitorRefrigTempHyst</source>
        <translation>Histéresis temperatura del refrigerante</translation>
    </message>
    <message>
        <source>MonitorRefrigTempDuration</source>
        <translation>Retardo temperatura del refrigerante</translation>
    </message>
    <message>
        <source>MonitorRefrigPressMin</source>
        <translation>Presión del refrigerante mín.</translation>
    </message>
    <message>
        <source>MonitorRefrigPressMax</source>
        <translation>Presión del refrigerante máx.</translation>
    </message>
    <message>
        <source>MonitorRefrigPressHyst</source>
        <translation>Histéresis presión refrigerante</translation>
    </message>
    <message>
        <source>MonitorRefrigPressDuration</source>
        <translation>Retardo presión del refrigerante</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityMin</source>
        <translation>Humedad ambiente mín.</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityMax</source>
        <translation>Humedad ambiente máx.</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityHyst</source>
        <translation>Histéresis humedad ambiente</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityDuration</source>
        <translation>Retardo humedad ambiente</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempMin</source>
        <translation>Temp. de bulbo húmedo mín.</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempMax</source>
        <translation>Temp. de bulbo húmedo máx.</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempHyst</source>
        <translation>Histéresis temp. bulbo húmedo</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempDuration</source>
        <translation>Retardo temp. de bulbo húmedo</translation>
    </message>
    <message>
        <source>MonitorSpreadRefrigTempAmbientTempMin</source>
        <translation>ΔT mín.</translation>
    </message>
    <message>
        <source>MonitorSpreadRefrigTempAmbientTempMax</source>
        <translation>ΔT máx.</translation>
    </message>
    <message>
        <source>MonitorSpreadRefrigTempAmbientTempHyst</source>
        <translation>Histéresis ΔT</translation>
    </message>
    <message>
        <source>MonitorSpreadRefrigTempAmbientTempDuration</source>
        <translation>Retardo ΔT</translation>
    </message>
    <message>
        <source>AmbientTempMinMonitorSpreadRefrigTempAmbientTemp</source>
        <translation>Temperatura ambiente mín.</translation>
    </message>
    <message>
        <source>FanCvMinMonitorSpreadRefrigTempAmbientTemp</source>
        <translation>Valor de control ventiladores mín.</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempOutletTempMin</source>
        <translation>ΔT mín.</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempOutletTempMax</source>
        <translation>ΔT máx.</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempOutletTempHyst</source>
        <translation>Histéresis ΔT</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempOutletTempDuration</source>
        <translation>Retardo ΔT</translation>
    </message>
    <message>
        <source>AmbientTempMinMonitorSpreadInletTempOutletTemp</source>
        <translation>Temperatura ambiente mín.</translation>
    </message>
    <message>
        <source>FanCvMinMonitorSpreadInletTempOutletTemp</source>
        <translation>Valor de control ventiladores mín.</translation>
    </message>
    <message>
        <source>BypassValvePosMaxMonitorSpreadInletTempOutletTemp</source>
        <translation>Posición válvula de bypass máx.</translation>
    </message>
    <message>
        <source>HrcValvePosMaxMonitorSpreadInletTempOutletTemp</source>
        <translation>Posición válvula RC máx.</translation>
    </message>
    <message>
        <source>MonitorSpreadOutletTempAmbientTempMin</source>
        <translation>ΔT mín.</translation>
    </message>
    <message>
        <source>MonitorSpreadOutletTempAmbientTempMax</source>
        <translation>ΔT máx.</translation>
    </message>
    <message>
        <source>MonitorSpreadOutletTempAmbientTempHyst</source>
        <translation>Histéresis ΔT</translation>
    </message>
    <message>
        <source>MonitorSpreadOutletTempAmbientTempDuration</source>
        <translation>Retardo ΔT</translation>
    </message>
    <message>
        <source>AmbientTempMinMonitorSpreadOutletTempAmbientTemp</source>
        <translation>Temperatura ambiente mín.</translation>
    </message>
    <message>
        <source>FanCvMinMonitorSpreadSpreadOutletTempAmbientTemp</source>
        <translation>Valor de control ventiladores mín.</translation>
    </message>
    <message>
        <source>BypassValvePosMaxMonitorSpreadOutletTempAmbientTemp</source>
        <translation>Posición válvula de bypass máx.</translation>
    </message>
    <message>
        <source>HrcValvePosMaxMonitorSpreadOutletTempAmbientTemp</source>
        <translation>Posición válvula RC máx.</translation>
    </message>
    <message>
        <source>MonitorAlarmDelayRemaining</source>
        <translation>Retardo de alarma restante</translation>
    </message>
    <message>
        <source>OneMonitorReglAlarmActive</source>
        <translation>Alarma de supervisión</translation>
    </message>
    <message>
        <source>OneMonitorReglWarningActive</source>
        <translation>Advertencia de supervisión</translation>
    </message>
    <message>
        <source>LedWarningActive</source>
        <translation>LED de advertencia</translation>
    </message>
    <message>
        <source>MonitorCondiDisableActive</source>
        <translation>Supervisión suspendida</translation>
    </message>
    <message>
        <source>OneTxio8WarningActive</source>
        <translation>Advertencia TXIO 08</translation>
    </message>
    <message>
        <source>StartupPostProcess</source>
        <translation>Posprocesamiento</translation>
    </message>
    <message>
        <source>ZpePlugAndPlayId</source>
        <translation>ID plug and play</translation>
    </message>
    <message>
        <source>ZpeSerialNumber</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>UioType1Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>UioType2Profile</source>
        <translation>Perfil de salida</translation>
    </message>
    <message>
        <source>SlcmmOn</source>
        <translation>SLCMM</translation>
    </message>
    <message>
        <source>SlcmmActive</source>
        <translation>SLCMM activo</translation>
    </message>
    <message>
        <source>SlcmmFanCvMax</source>
        <translation>Valor de control SLCMM máx.</translation>
    </message>
    <message>
        <source>SlcmmCondiTempSpDeviationHyst</source>
        <translation>Histéresis desviación de temp.</translation>
    </message>
    <message>
        <source>SlcmmCondiPressSpDeviationHyst</source>
        <translation>Histéresis desv. de presión</translation>
    </message>
    <message>
        <source>AnalogOutputCurrentMin</source>
        <translation>Corriente mín.</translation>
    </message>
    <message>
        <source>AnalogOutputCurrentMax</source>
        <translation>Corriente máx.</translation>
    </message>
    <message>
        <source>AnalogOutputCurrent</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>SlcmmDeviationRangeValid</source>
        <translation>Desviación en el intervalo</translation>
    </message>
    <message>
        <source>SlcmmDeviationMonitorDelay</source>
        <translation>Retardo supervisión de desviación</translation>
    </message>
    <message>
        <source>FactorySettingsDate</source>
        <translation>Fecha ajustes de fábrica</translation>
    </message>
    <message>
        <source>OneFanVitalAlarmActive</source>
        <translation>Fallo de ventilador</translation>
    </message>
    <message>
        <source>AllFansVitalAlarmActive</source>
        <translation>Todos los ventiladores averiados</translation>
    </message>
    <message>
        <source>DawOn</source>
        <translation>DAWspray</translation>
    </message>
    <message>
        <source>DawWarningActive</source>
        <translation>Advertencia DAWspray</translation>
    </message>
    <message>
        <source>EcFanErrorCableBreak</source>
        <translation>Rotura de cable</translation>
    </message>
    <message>
        <source>HrcControlMode</source>
        <translation>Modo de control RC</translation>
    </message>
    <message>
        <source>HrcTempSp</source>
        <translation>Consigna de temperatura</translation>
    </message>
    <message>
        <source>HrcRelTempSp</source>
        <translation>Consigna de temperatura relativa</translation>
    </message>
    <message>
        <source>HrcSetpointMode</source>
        <translation>Modo de consigna</translation>
    </message>
    <message>
        <source>CurHrcSpDeviation</source>
        <translation>Desviación de consigna</translation>
    </message>
    <message>
        <source>ValveCv</source>
        <translation>Valor de control válvula</translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempMin</source>
        <translation>Temperatura mín.</translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempMax</source>
        <translation>Temperatura máx.</translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempHyst</source>
        <translation>Histéresis de temperatura</translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempDuration</source>
        <translation>Retardo de temperatura</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempHrcAdvancedControlTempMin</source>
        <translation>ΔT mín.</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempHrcAdvancedControlTempMax</source>
        <translation>ΔT máx.</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempHrcAdvancedControlTempHyst</source>
        <translation>Histéresis ΔT</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempHrcAdvancedControlTempDuration</source>
        <translation>Retardo ΔT</translation>
    </message>
    <message>
        <source>HrcControlWorkingDirection</source>
        <translation>Sentido de acción</translation>
    </message>
    <message>
        <source>FanDriveType</source>
        <translation>Accionamiento</translation>
    </message>
    <message>
        <source>FanDriveCv</source>
        <translation>Valor control accionam.</translation>
    </message>
    <message>
        <source>FanDriveCvMax</source>
        <translation>Valor control accionam. máx.</translation>
    </message>
    <message>
        <source>ExtFanDriveAlarmActive</source>
        <translation>Alarma de accionamiento</translation>
    </message>
    <message>
        <source>ExtFanAlarmActive</source>
        <translation>Alarma de ventilador</translation>
    </message>
    <message>
        <source>OneExtFanDriveAlarmActive</source>
        <translation>Alarma externa de accionamiento</translation>
    </message>
    <message>
        <source>OneExtFanAlarmActive</source>
        <translation>Alarma externa de ventilador</translation>
    </message>
    <message>
        <source>LcmmActive</source>
        <translation>LCMM activo</translation>
    </message>
    <message>
        <source>FanInverseAvail</source>
        <translation>Funcionamiento inverso disponible</translation>
    </message>
    <message>
        <source>EcFanProtocolVersion</source>
        <translation>Versión del protocolo</translation>
    </message>
    <message>
        <source>FanBreakFreeAvail</source>
        <translation>Desbloqueo disponible</translation>
    </message>
    <message>
        <source>AirVolumeFlowMax</source>
        <translation>Caudal de aire máx.</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <source>ImpulseSrc</source>
        <translation>Entrada de impulsos</translation>
    </message>
    <message>
        <source>PadWaterMeterImpulseRate</source>
        <translation>Valor de impulso</translation>
    </message>
    <message>
        <source>PadWaterMeterImpulseUnit</source>
        <translation>Unidad de impulso</translation>
    </message>
    <message>
        <source>PadWaterMeterConsumptionAbs</source>
        <translation>Consumo de agua</translation>
    </message>
    <message>
        <source>PadCurWaterFlowPv</source>
        <translation>Caudal de agua</translation>
    </message>
    <message>
        <source>PadWettingCondiFanCvMin</source>
        <translation>Valor de control ventiladores mín.</translation>
    </message>
    <message>
        <source>PadWettingCondiFanCvMinOff</source>
        <translation>Valor de control ventiladores mín. apagado</translation>
    </message>
    <message>
        <source>PadWettingCondiAmbientTempMin</source>
        <translation>Temperatura ambiente mín.</translation>
    </message>
    <message>
        <source>PadDrainInterval</source>
        <translation>Intervalo de vaciado</translation>
    </message>
    <message>
        <source>PadFrostTemp</source>
        <translation>Temperatura de helada</translation>
    </message>
    <message>
        <source>PadWaterFlowSpMin</source>
        <translation>Consigna de caudal de agua mín.</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactorStep</source>
        <translation>Paso del factor de modo</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactorDelay</source>
        <translation>Retardo del factor de modo</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactorMax</source>
        <translation>Factor de modo máx.</translation>
    </message>
    <message>
        <source>PadWaterFlowSpPostFactor</source>
        <translation>Factor posterior</translation>
    </message>
    <message>
        <source>PadWaterFlowSpBase</source>
        <translation>Consigna caudal agua base</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactor</source>
        <translation>Factor de modo</translation>
    </message>
    <message>
        <source>PadCurWaterFlowSp</source>
        <translation>Consigna de caudal de agua</translation>
    </message>
    <message>
        <source>PadFullLoadReleaseActive</source>
        <translation>Habilitación plena carga</translation>
    </message>
    <message>
        <source>PadFullLoadCondiFanCvMin</source>
        <translation>Valor de control ventiladores mín.</translation>
    </message>
    <message>
        <source>PadFullLoadBypassOn</source>
        <translation>Bypass plena carga</translation>
    </message>
    <message>
        <source>PadFullLoadActive</source>
        <translation>Plena carga activa</translation>
    </message>
    <message>
        <source>PadWaterFlowMax</source>
        <translation>Caudal de agua máx.</translation>
    </message>
    <message>
        <source>PadWettingValvePidGain</source>
        <translation>Ganancia Kp</translation>
    </message>
    <message>
        <source>PadWettingValvePidTi</source>
        <translation>Tiempo integral Ti</translation>
    </message>
    <message>
        <source>PadWettingValveCvMax</source>
        <translation>Valor de control válvula máx.</translation>
    </message>
    <message>
        <source>PadWettingValveCv</source>
        <translation>Valor de control válvula</translation>
    </message>
    <message>
        <source>PadDrainValveClose</source>
        <translation>Válvula de vaciado cerrada</translation>
    </message>
    <message>
        <source>PadFanCvSrc</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>PadFanCv</source>
        <translation>Valor de control ventiladores</translation>
    </message>
    <message>
        <source>PadWettingActive</source>
        <translation>Humectación activa</translation>
    </message>
    <message>
        <source>PadDrainActive</source>
        <translation>Vaciado activo</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnDelay</source>
        <translation>Retardo advertencia de desviación</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnMax</source>
        <translation>Desviación máx.</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnActive</source>
        <translation>Advertencia de desviación</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingOn</source>
        <translation>Supervisión tiempo de humectación</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnActive</source>
        <translation>Preaviso tiempo de humectación</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnConfirmed</source>
        <translation>Preaviso tiempo de humectación confirmado</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingWarnActive</source>
        <translation>Advertencia tiempo de humectación</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingInterval</source>
        <translation>Intervalo tiempo de humectación</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingIntervalElapsed</source>
        <translation>Tiempo de humectación transcurrido</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingIntervalRemaining</source>
        <translation>T. de humectación restante</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeOn</source>
        <translation>Supervisión tiempo total</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnActive</source>
        <translation>Preaviso tiempo total</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnConfirmed</source>
        <translation>Preaviso tiempo total confirmado</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeWarnActive</source>
        <translation>Advertencia tiempo total</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeInterval</source>
        <translation>Intervalo tiempo total</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeIntervalElapsed</source>
        <translation>Tiempo total transcurrido</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeIntervalRemaining</source>
        <translation>Tiempo total restante</translation>
    </message>
    <message>
        <source>PadServiceMonitorPreWarnThreshold</source>
        <translation>Umbral de preaviso</translation>
    </message>
    <message>
        <source>PadServiceMonitorWarnActive</source>
        <translation>Advertencia de servicio</translation>
    </message>
    <message>
        <source>PadManualWettingValveCv</source>
        <translation>Valor de control válvula manual</translation>
    </message>
    <message>
        <source>PadManualDrain</source>
        <translation>Vaciado manual</translation>
    </message>
    <message>
        <source>PadSurgeOn</source>
        <translation>Lavado</translation>
    </message>
    <message>
        <source>PadSurgeDuration</source>
        <translation>Duración del lavado</translation>
    </message>
    <message>
        <source>PadSurgeInterval</source>
        <translation>Intervalo de lavado</translation>
    </message>
    <message>
        <source>PadSurgeActive</source>
        <translation>Lavado activo</translation>
    </message>
    <message>
        <source>PadBusExtDrain</source>
        <translation>Solicitud de vaciado bus</translation>
    </message>
    <message>
        <source>PadExtDrainActive</source>
        <translation>Vaciado externo activo</translation>
    </message>
    <message>
        <source>MotorManagementAvail</source>
        <translation>Gestión de motores disponible</translation>
    </message>
    <message>
        <source>MotorManagementOn</source>
        <translation>Gestión de motores</translation>
    </message>
    <message>
        <source>MotorManagementActive</source>
        <translation>Gestión de motores activa</translation>
    </message>
    <message>
        <source>HydroPadAvail</source>
        <translation>Humectación disponible</translation>
    </message>
    <message>
        <source>HydroPadOn</source>
        <translation>Humectación de paneles</translation>
    </message>
    <message>
        <source>HydroPadActive</source>
        <translation>Humectación activa</translation>
    </message>
    <message>
        <source>PadReleaseActive</source>
        <translation>Habilitación humectación</translation>
    </message>
    <message>
        <source>HydroReglOperationActive</source>
        <translation>Funcionamiento humectación</translation>
    </message>
    <message>
        <source>PadServiceMonitorWarnConfirmed</source>
        <translation>Advertencia de servicio confirmada</translation>
    </message>
    <message>
        <source>StartupReallyDone</source>
        <translation>Puesta en marcha completada</translation>
    </message>
    <message>
        <source>PadFullLoadBypassActive</source>
        <translation>Bypass plena carga activo</translation>
    </message>
    <message>
        <source>PadWettingValveCvPid</source>
        <translation>Valor de control válvula (PID)</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnCommandExecuted</source>
        <translation>Preaviso humectación tratado</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnCommandExecuted</source>
        <translation>Preaviso tiempo total tratado</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnInterval</source>
        <translation>Intervalo de preaviso tiempo de humectación</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnInterval</source>
        <translation>Intervalo de preaviso tiempo total</translation>
    </message>
    <message>
        <source>TavoSystemVariant</source>
        <translation>Variante del sistema</translation>
    </message>
    <message>
        <source>AllReglAlarmActive</source>
        <translation>Alarma de la unidad</translation>
    </message>
    <message>
        <source>AllReglWarningActive</source>
        <translation>Advertencia de la unidad</translation>
    </message>
    <message>
        <source>MotorReglAlarmActive</source>
        <translation>Alarma gestión de motores</translation>
    </message>
    <message>
        <source>MotorReglWarningActive</source>
        <translation>Advertencia gestión de motores</translation>
    </message>
    <message>
        <source>MotorReglOperationActive</source>
        <translation>Funcionamiento gestión motores</translation>
    </message>
    <message>
        <source>HydroReglAlarmActive</source>
        <translation>Alarma de humectación</translation>
    </message>
    <message>
        <source>HydroReglWarningActive</source>
        <translation>Advertencia de humectación</translation>
    </message>
    <message>
        <source>LedAlarmActive</source>
        <translation>LED de alarma</translation>
    </message>
    <message>
        <source>LedOperationActive</source>
        <translation>LED de funcionamiento</translation>
    </message>
    <message>
        <source>PadWaterFlowSpAlarmActive</source>
        <translation>Alarma consigna de caudal de agua</translation>
    </message>
    <message>
        <source>PadManualModeOn</source>
        <translation>Modo manual</translation>
    </message>
    <message>
        <source>PadManualModeActive</source>
        <translation>Modo manual activo</translation>
    </message>
    <message>
        <source>EcFanRemainingLifetimeHour</source>
        <translation>Vida útil restante</translation>
    </message>
    <message>
        <source>EcFanRemainingLifetimePercent</source>
        <translation>Vida útil restante</translation>
    </message>
    <message>
        <source>EcFanModulationLevelDistribution</source>
        <translation>Distribución del nivel de modulación</translation>
    </message>
    <message>
        <source>EcFanGroupModulationLevelDistribution</source>
        <translation>Distribución del nivel de modulación del grupo</translation>
    </message>
    <message>
        <source>EnergyConsumption</source>
        <translation>Consumo de energía</translation>
    </message>
    <message>
        <source>MotorReglOperationActiveTime</source>
        <translation>Tiempo de funcionamiento motores</translation>
    </message>
    <message>
        <source>CurPolicyEcFanCvMin</source>
        <translation>Valor de control mín. (regla)</translation>
    </message>
    <message>
        <source>OutputFanSystemCv</source>
        <translation>Valor de control del sistema</translation>
    </message>
    <message>
        <source>OutputFanGroupCv</source>
        <translation>Valor de control del grupo</translation>
    </message>
    <message>
        <source>ModbusWatchdogMode</source>
        <translation>Modo watchdog</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingIntervalElapsedAbs</source>
        <translation>Tiempo de humectación total</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeIntervalElapsedAbs</source>
        <translation>Tiempo total acumulado</translation>
    </message>
    <message>
        <source>OneModbusWatchdogWarningActive</source>
        <translation>Advertencia watchdog Modbus</translation>
    </message>
    <message>
        <source>FreeCoolingValveManualPos</source>
        <translation>Posición de válvula manual</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyPos</source>
        <translation>Posición válvula de emergencia</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyTempMin</source>
        <translation>Temp. de emergencia mín.</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyTempMax</source>
        <translation>Temp. de emergencia máx.</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyTempHyst</source>
        <translation>Histéresis temp. de emergencia</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyAlarmDelay</source>
        <translation>Retardo de alarma</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyAlarmActive</source>
        <translation>Alarma de emergencia</translation>
    </message>
    <message>
        <source>OneFreeCoolingValveOperationActive</source>
        <translation>Funcionamiento free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingReleaseActive</source>
        <translation>Habilitación free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingOn</source>
        <translation>Free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingActive</source>
        <translation>Free cooling activo</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvBase</source>
        <translation>Valor de control base</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvStart</source>
        <translation>Valor de control de arranque</translation>
    </message>
    <message>
        <source>FreeCoolingValvePidGain</source>
        <translation>Ganancia Kp</translation>
    </message>
    <message>
        <source>FreeCoolingValvePidTi</source>
        <translation>Tiempo integral Ti</translation>
    </message>
    <message>
        <source>FreeCoolingValvePidTd</source>
        <translation>Tiempo derivativo Td</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvPid</source>
        <translation>Valor de control válvula (PID)</translation>
    </message>
    <message>
        <source>FreeCoolingValveCv</source>
        <translation>Valor de control válvula</translation>
    </message>
    <message>
        <source>SignalFreeCoolingValveCvMin</source>
        <translation>Valor de control válvula mín.</translation>
    </message>
    <message>
        <source>SignalFreeCoolingValveCvMax</source>
        <translation>Valor de control válvula máx.</translation>
    </message>
    <message>
        <source>BusMasterFreeCoolingValveCv</source>
        <translation>Valor de control válvula bus</translation>
    </message>
    <message>
        <source>AnalogMasterFreeCoolingValveCv</source>
        <translation>Valor de control válvula analógico</translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTempMin</source>
        <translation>Temperatura ambiente mín.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTempMax</source>
        <translation>Temperatura ambiente máx.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTempHyst</source>
        <translation>Histéresis temperatura ambiente</translation>
    </message>
    <message>
        <source>FreeCoolingCondiSpreadOutletTempAmbientTempMin</source>
        <translation>ΔT salida/ambiente mín.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiSpreadOutletTempAmbientTempHyst</source>
        <translation>Histéresis ΔT salida/ambiente</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorTimeStamp</source>
        <translation>Marca de tiempo vibración</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorSpeed</source>
        <translation>Velocidad medición vibración</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocityX</source>
        <translation>Velocidad armónica X</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocityY</source>
        <translation>Velocidad armónica Y</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocityZ</source>
        <translation>Velocidad armónica Z</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocitySum</source>
        <translation>Velocidad armónica total</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocityX</source>
        <translation>Velocidad eficaz X</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocityY</source>
        <translation>Velocidad eficaz Y</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocityZ</source>
        <translation>Velocidad eficaz Z</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocitySum</source>
        <translation>Velocidad eficaz total</translation>
    </message>
    <message>
        <source>EcFanVibrationStatus</source>
        <translation>Estado de vibración</translation>
    </message>
    <message>
        <source>EcFanVibrationVelocityMin</source>
        <translation>Velocidad de vibración mín.</translation>
    </message>
    <message>
        <source>EcFanVibrationVelocityMax</source>
        <translation>Velocidad de vibración máx.</translation>
    </message>
    <message>
        <source>MasterFreeCoolingValveCv</source>
        <translation>Valor de control válvula maestro</translation>
    </message>
    <message>
        <source>FreeCoolingFanLockCondiValveCvMax</source>
        <translation>Bloqueo ventil. válvula máx.</translation>
    </message>
    <message>
        <source>FreeCoolingFanLockActive</source>
        <translation>Bloqueo free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingValvePosMinMonitorSpreadInletTempOutletTemp</source>
        <translation>Posición válvula free cooling mín.</translation>
    </message>
    <message>
        <source>FreeCoolingValvePosMinMonitorSpreadOutletTempAmbientTemp</source>
        <translation>Posición válvula free cooling mín.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiTempSpDeviationMin</source>
        <translation>Desviación de consigna mín.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiTempSpDeviationHyst</source>
        <translation>Histéresis desv. de consigna</translation>
    </message>
    <message>
        <source>EcFanModulationLevelDistributionAvail</source>
        <translation>Distribución de modulación disponible</translation>
    </message>
    <message>
        <source>EcFanModulationLevelDistributionCount</source>
        <translation>Número distribución de modulación</translation>
    </message>
    <message>
        <source>SystemResetEvent</source>
        <translation>Causa del reinicio</translation>
    </message>
    <message>
        <source>SystemResetEventDate</source>
        <translation>Fecha del reinicio</translation>
    </message>
    <message>
        <source>SystemResetEventTime</source>
        <translation>Hora del reinicio</translation>
    </message>
    <message>
        <source>SystemResetEventRandomNumber</source>
        <translation>Número del reinicio</translation>
    </message>
    <message>
        <source>PasswordProtectionPassword</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>PasswordProtectionSecurityLevel</source>
        <translation>Nivel de seguridad</translation>
    </message>
    <message>
        <source>PasswordProtectionSecurityLevelStatus</source>
        <translation>Nivel de seguridad actual</translation>
    </message>
    <message>
        <source>PasswordProtectionActive</source>
        <translation>Protección por contraseña activa</translation>
    </message>
    <message>
        <source>VfdErrorCode</source>
        <translation>Código de error</translation>
    </message>
    <message>
        <source>VfdWarningCode</source>
        <translation>Código de advertencia</translation>
    </message>
    <message>
        <source>VfdLocked</source>
        <translation>Variador bloqueado</translation>
    </message>
    <message>
        <source>VfdErrorDriveConfiguration</source>
        <translation>Error de configuración</translation>
    </message>
    <message>
        <source>VfdErrorMotorThermalContact</source>
        <translation>Contacto térmico del motor</translation>
    </message>
    <message>
        <source>CurFanDriveType</source>
        <translation>Accionam. actual</translation>
    </message>
    <message>
        <source>DeviceDataApiVersion</source>
        <translation>Versión API</translation>
    </message>
    <message>
        <source>DeviceDataEntryCount</source>
        <translation>Número de entradas</translation>
    </message>
    <message>
        <source>DeviceDataRequestedEntryIndex</source>
        <translation>Entrada solicitada</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryIndex</source>
        <translation>Entrada seleccionada</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryKeyLength</source>
        <translation>Longitud de la clave</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryValueLength</source>
        <translation>Longitud del valor</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryKeyContent</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryValueContent</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>TwinPumpConnectionType</source>
        <translation>Conexión bomba doble</translation>
    </message>
    <message>
        <source>TwinPumpType</source>
        <translation>Tipo de bomba doble</translation>
    </message>
    <message>
        <source>TwinPumpCyclingInterval</source>
        <translation>Intervalo de alternancia</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMaxWarnDelay</source>
        <translation>Retardo advertencia de alternancia</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMaxDuration</source>
        <translation>Duración de alternancia máx.</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMinRunTime</source>
        <translation>Tiempo de funcionamiento mín.</translation>
    </message>
    <message>
        <source>CirculationPumpOperationActive</source>
        <translation>Bomba en marcha</translation>
    </message>
    <message>
        <source>BasinInletWaterMeterImpulseRate</source>
        <translation>Valor de impulso entrada</translation>
    </message>
    <message>
        <source>BasinInletWaterMeterImpulseUnit</source>
        <translation>Unidad imp. entrada</translation>
    </message>
    <message>
        <source>BasinInletWaterMeterConsumptionAbs</source>
        <translation>Consumo de agua entrada</translation>
    </message>
    <message>
        <source>BasinInletCurWaterFlowPv</source>
        <translation>Caudal de agua entrada</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeterImpulseRate</source>
        <translation>Valor de impulso salida</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeterImpulseUnit</source>
        <translation>Unidad imp. salida</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeterConsumptionAbs</source>
        <translation>Consumo de agua salida</translation>
    </message>
    <message>
        <source>BasinOutletCurWaterFlowPv</source>
        <translation>Caudal de agua salida</translation>
    </message>
    <message>
        <source>SensorConductivityMin</source>
        <translation>Conductividad mín.</translation>
    </message>
    <message>
        <source>SensorConductivityMax</source>
        <translation>Conductividad máx.</translation>
    </message>
    <message>
        <source>ConductivityValue</source>
        <translation>Conductividad</translation>
    </message>
    <message>
        <source>AutomaticPurgeOn</source>
        <translation>Purga automática</translation>
    </message>
    <message>
        <source>ConductivityWarnDelay</source>
        <translation>Retardo de advertencia</translation>
    </message>
    <message>
        <source>ConductivityWarnMax</source>
        <translation>Límite aviso conductividad</translation>
    </message>
    <message>
        <source>ConductivityWarnActive</source>
        <translation>Advertencia de conductividad</translation>
    </message>
    <message>
        <source>PurgeManualDrain</source>
        <translation>Purga manual</translation>
    </message>
    <message>
        <source>PurgeStartConductivity</source>
        <translation>Conductividad inicio purga</translation>
    </message>
    <message>
        <source>PurgeStopConductivity</source>
        <translation>Conductividad fin purga</translation>
    </message>
    <message>
        <source>PurgeStartTimeInterval</source>
        <translation>Retardo inicio de purga</translation>
    </message>
    <message>
        <source>PurgeDelayTimeInterval</source>
        <translation>Retardo fin de purga</translation>
    </message>
    <message>
        <source>PurgeActive</source>
        <translation>Purga activa</translation>
    </message>
    <message>
        <source>PurgeStartTimeRemaining</source>
        <translation>Inicio de purga en</translation>
    </message>
    <message>
        <source>PurgeDelayTimeRemaining</source>
        <translation>Fin de purga en</translation>
    </message>
    <message>
        <source>PurgeValveOpen</source>
        <translation>Válvula de purga abierta</translation>
    </message>
    <message>
        <source>PurgeBusExtDrain</source>
        <translation>Solicitud de purga bus</translation>
    </message>
    <message>
        <source>PurgeExtDrainActive</source>
        <translation>Purga externa activa</translation>
    </message>
    <message>
        <source>PurgeReleaseActive</source>
        <translation>Habilitación purga</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorOn</source>
        <translation>Supervisión bomba de circulación</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorAvail</source>
        <translation>Supervisión de bomba disponible</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorRequested</source>
        <translation>Supervisión de bomba solicitada</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorEnabled</source>
        <translation>Supervisión de bomba habilitada</translation>
    </message>
    <message>
        <source>OneCirculationPumpMonitorWarningActive</source>
        <translation>Advertencia supervisión de bomba</translation>
    </message>
    <message>
        <source>AutomaticPurgeAvail</source>
        <translation>Purga automática disponible</translation>
    </message>
    <message>
        <source>AutomaticPurgeEnabled</source>
        <translation>Purga automática habilitada</translation>
    </message>
    <message>
        <source>AutomaticPurgeRequested</source>
        <translation>Purga automática solicitada</translation>
    </message>
    <message>
        <source>CurHrcTempSp</source>
        <translation>Consigna RC actual</translation>
    </message>
    <message>
        <source>CirculationPumpOperatingTime</source>
        <translation>Tiempo de funcionamiento</translation>
    </message>
    <message>
        <source>CirculationPumpStartCount</source>
        <translation>Número de arranques</translation>
    </message>
    <message>
        <source>CirculationPumpPressure</source>
        <translation>Presión de la bomba</translation>
    </message>
    <message>
        <source>CirculationPumpPressureSp</source>
        <translation>Consigna de presión bomba</translation>
    </message>
    <message>
        <source>CirculationPumpVolumeFlow</source>
        <translation>Caudal volumétrico</translation>
    </message>
    <message>
        <source>CirculationPumpMediumTemp</source>
        <translation>Temperatura del medio</translation>
    </message>
    <message>
        <source>CirculationPumpMotorSpeedRpm</source>
        <translation>Velocidad del motor</translation>
    </message>
    <message>
        <source>CirculationPumpMotorSpeedPercent</source>
        <translation>Velocidad del motor</translation>
    </message>
    <message>
        <source>CirculationPumpLineCurrent</source>
        <translation>Corriente de red</translation>
    </message>
    <message>
        <source>CirculationPumpMotorTemp</source>
        <translation>Temperatura del motor</translation>
    </message>
    <message>
        <source>CirculationPumpPower</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>CirculationPumpEnergy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>CirculationPumpSerialNumber</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>GrundfosMagna3ControlMode</source>
        <translation>Modo de control bomba</translation>
    </message>
    <message>
        <source>GrundfosMagna3OperationMode</source>
        <translation>Modo de funcionamiento bomba</translation>
    </message>
    <message>
        <source>GrundfosMagna3TwinPumpMode</source>
        <translation>Modo bomba doble</translation>
    </message>
    <message>
        <source>GrundfosMagna3TwinPumpSwitchTime</source>
        <translation>Tiempo de alternancia bomba doble</translation>
    </message>
    <message>
        <source>GrundfosMagna3AlarmCode</source>
        <translation>Código de alarma bomba</translation>
    </message>
    <message>
        <source>GrundfosMagna3WarningCode</source>
        <translation>Código de advertencia bomba</translation>
    </message>
    <message>
        <source>HrcTempSpSrc</source>
        <translation>Fuente consigna RC</translation>
    </message>
    <message>
        <source>ConductivitySensorCount</source>
        <translation>Sensores de conductividad</translation>
    </message>
    <message>
        <source>ConductivitySrc</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>CirculationPumpProductName</source>
        <translation>Nombre del producto</translation>
    </message>
    <message>
        <source>CirculationPumpProductNumber</source>
        <translation>Número de producto</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMaxInterval</source>
        <translation>Intervalo de alternancia máx.</translation>
    </message>
    <message>
        <source>VfdFawCode</source>
        <translation>Código FAW</translation>
    </message>
    <message>
        <source>VfdMotorFreqNominal</source>
        <translation>Frecuencia nominal del motor</translation>
    </message>
    <message>
        <source>VfdFanSpeedNominal</source>
        <translation>Velocidad nominal</translation>
    </message>
    <message>
        <source>CurVfdMotorFreqMax</source>
        <translation>Frecuencia del motor máx.</translation>
    </message>
    <message>
        <source>CurVfdMotorFreq</source>
        <translation>Frecuencia del motor</translation>
    </message>
    <message>
        <source>EcFanVendorId</source>
        <translation>ID del fabricante</translation>
    </message>
    <message>
        <source>EcFanAlarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>EcFanWarnings</source>
        <translation>Advertencias</translation>
    </message>
    <message>
        <source>EnergyConsumptionWattHour</source>
        <translation>Consumo de energía</translation>
    </message>
    <message>
        <source>NoiseBalancerOn</source>
        <translation>Equilibrado acústico</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStartRampBegin</source>
        <translation>Inicio rampa de arranque</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStartRampEnd</source>
        <translation>Fin rampa de arranque</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStopRampBegin</source>
        <translation>Inicio rampa de parada</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStopRampEnd</source>
        <translation>Fin rampa de parada</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvOffset</source>
        <translation>Desplazamiento valor de control</translation>
    </message>
    <message>
        <source>CurNoiseBalancerFanCvOffset</source>
        <translation>Desplazamiento actual</translation>
    </message>
    <message>
        <source>NoiseBalancerActive</source>
        <translation>Equilibrado acústico activo</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvOffsetAvg</source>
        <translation>Desplazamiento medio</translation>
    </message>
    <message>
        <source>EcFanRemainingLifetime</source>
        <translation>Vida útil restante</translation>
    </message>
    <message>
        <source>PadBusExtSurge</source>
        <translation>Solicitud de lavado bus</translation>
    </message>
    <message>
        <source>PadExtSurgeActive</source>
        <translation>Lavado externo activo</translation>
    </message>
    <message>
        <source>PadSurgeWaterFlowMode</source>
        <translation>Modo caudal de lavado</translation>
    </message>
    <message>
        <source>PadSurgeWaterFlowSp</source>
        <translation>Consigna caudal de lavado</translation>
    </message>
    <message>
        <source>PadSplitWettingOn</source>
        <translation>Humectación dividida</translation>
    </message>
    <message>
        <source>PadSplitWettingUpperFactor</source>
        <translation>Factor sección superior</translation>
    </message>
    <message>
        <source>PadCurWaterFlowMax</source>
        <translation>Caudal de agua actual máx.</translation>
    </message>
    <message>
        <source>PadSurgeEnforceDurationOn</source>
        <translation>Duración completa de lavado</translation>
    </message>
    <message>
        <source>NightSetbackDuringManualMode</source>
        <translation>Reducción nocturna en modo manual</translation>
    </message>
    <message>
        <source>PadWettingValveOpenDuringDrain</source>
        <translation>Válvula humect. abierta al vaciar</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorDeviceType</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorAlarmOn</source>
        <translation>Notificar alarma dispositivo externo</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorWarningOn</source>
        <translation>Notificar advert. dispositivo externo</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorSignalActive</source>
        <translation>Señal dispositivo externo</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorAlarmActive</source>
        <translation>Alarma dispositivo externo</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorWarningActive</source>
        <translation>Advertencia dispositivo externo</translation>
    </message>
</context>
<context>
    <name>TextsUnitTypeId</name>
    <message>
        <source>y</source>
        <translation>a</translation>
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
        <translation>Celsius (absoluto)</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Fahrenheit (absolute)</source>
        <translation>Fahrenheit (absoluto)</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Celsius (relative)</source>
        <translation>Celsius (relativo)</translation>
    </message>
    <message>
        <source>Fahrenheit (relative)</source>
        <translation>Fahrenheit (relativo)</translation>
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
        <translation>Libras por pulgada cuadrada</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>Revolutions per minute</source>
        <translation>Revoluciones por minuto</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>Voltio</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>Amperio</translation>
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
        <translation>Vatio</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>Milliampere</source>
        <translation>Miliamperio</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>Hercio</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Millimetre</source>
        <translation>Milímetro</translation>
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
        <translation>Número</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pulgada</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Metre</source>
        <translation>Metro</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>Pie</translation>
    </message>
    <message numerus="yes">
        <source>Month(s)</source>
        <translation>
            <numerusform>mes</numerusform>
            <numerusform>meses</numerusform>
        </translation>
    </message>
    <message>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>Kilowatt</source>
        <translation>Kilovatio</translation>
    </message>
    <message>
        <source>m³</source>
        <translation>m³</translation>
    </message>
    <message>
        <source>CubicMetre</source>
        <translation>Metro cúbico</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>MetrePerSecond</source>
        <translation>Metro por segundo</translation>
    </message>
    <message>
        <source>ft/min</source>
        <translation>ft/min</translation>
    </message>
    <message>
        <source>FootPerMinute</source>
        <translation>Pie por minuto</translation>
    </message>
    <message>
        <source>L/h</source>
        <translation>l/h</translation>
    </message>
    <message>
        <source>LitrePerHour</source>
        <translation>Litro por hora</translation>
    </message>
    <message>
        <source>gpm</source>
        <translation>gpm</translation>
    </message>
    <message>
        <source>GallonPerMinute</source>
        <translation>Galón por minuto</translation>
    </message>
    <message>
        <source>m³/h</source>
        <translation>m³/h</translation>
    </message>
    <message>
        <source>CubicMetrePerHour</source>
        <translation>Metro cúbico por hora</translation>
    </message>
    <message>
        <source>ft³/min</source>
        <translation>ft³/min</translation>
    </message>
    <message>
        <source>CubicFootPerMinute</source>
        <translation>Pie cúbico por minuto</translation>
    </message>
    <message>
        <source>kgal</source>
        <translation>kgal</translation>
    </message>
    <message>
        <source>Kilogallon</source>
        <translation>Kilogalón</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>L</source>
        <translation>l</translation>
    </message>
    <message>
        <source>Litre</source>
        <translation>Litro</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>KilowattHour</source>
        <translation>Kilovatio hora</translation>
    </message>
    <message>
        <source>µS/cm</source>
        <translation>µS/cm</translation>
    </message>
    <message>
        <source>MicroSiemensPerCentiMetre</source>
        <translation>Microsiemens por centímetro</translation>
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
        <translation>Atrás</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
