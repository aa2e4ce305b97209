<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ClockSetDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Network time is switched off.</source>
        <translation>Die Netzwerkzeit ist ausgeschaltet.</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>No actions available</source>
        <translation>Keine Aktionen verfügbar</translation>
    </message>
    <message>
        <source>Add a new sensor?</source>
        <translation>Neuen Fühler hinzufügen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No further sensor can be added.</source>
        <translation>Kein weiterer Fühler möglich.</translation>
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
        <translation>Inbetriebnahme beendet.</translation>
    </message>
    <message>
        <source>Configuration loaded.</source>
        <comment>BasicEvent</comment>
        <translation>Konfiguration geladen.</translation>
    </message>
    <message>
        <source>Factory settings loaded.</source>
        <comment>BasicEvent</comment>
        <translation>Werkseinstellungen geladen.</translation>
    </message>
    <message>
        <source>DAW not available.</source>
        <comment>BasicEvent</comment>
        <translation>DAWspray nicht verfügbar.</translation>
    </message>
    <message>
        <source>Fan power unit error.</source>
        <comment>BasicEvent</comment>
        <translation>Fehler Ventilator-Leistungsteil.</translation>
    </message>
    <message>
        <source>Fan thermal contact error.</source>
        <comment>BasicEvent</comment>
        <translation>Fehler Motorschutz.</translation>
    </message>
    <message>
        <source>Wetting pre-warning reset.</source>
        <comment>BasicEvent</comment>
        <translation>Vorwarnung Benetzungszeit quittiert.</translation>
    </message>
    <message>
        <source>Uptime pre-warning reset.</source>
        <comment>BasicEvent</comment>
        <translation>Vorwarnung Gesamtzeit quittiert.</translation>
    </message>
    <message>
        <source>Service-Monitor reset.</source>
        <comment>BasicEvent</comment>
        <translation>Serviceintervall zurückgesetzt.</translation>
    </message>
    <message>
        <source>Watervolumeflow deviation high.</source>
        <comment>BasicEvent</comment>
        <translation>Abweichung Wasservolumenstrom hoch.</translation>
    </message>
    <message>
        <source>Modbus RTU watchdog timer expired.</source>
        <comment>BasicEvent</comment>
        <translation>Modbus RTU: Watchdog-Zeit abgelaufen.</translation>
    </message>
    <message>
        <source>Modbus TCP watchdog timer expired.</source>
        <comment>BasicEvent</comment>
        <translation>Modbus TCP: Watchdog-Zeit abgelaufen.</translation>
    </message>
    <message>
        <source>System restart.</source>
        <comment>BasicEvent</comment>
        <translation>Systemneustart.</translation>
    </message>
    <message>
        <source>Power-on.</source>
        <comment>BasicEvent</comment>
        <translation>Einschalten.</translation>
    </message>
    <message>
        <source>Password changed.</source>
        <comment>BasicEvent</comment>
        <translation>Passwort geändert.</translation>
    </message>
    <message>
        <source>Password reset.</source>
        <comment>BasicEvent</comment>
        <translation>Passwort zurückgesetzt.</translation>
    </message>
    <message>
        <source>Security level changed.</source>
        <comment>BasicEvent</comment>
        <translation>Sicherheitsstufe geändert.</translation>
    </message>
    <message>
        <source>Basin conductivity high.</source>
        <comment>BasicEvent</comment>
        <translation>Leitfähigkeitsgrenzwert überschritten.</translation>
    </message>
    <message>
        <source>Unknown event</source>
        <comment>BasicEvent</comment>
        <translation>Unbekanntes Ereignis</translation>
    </message>
</context>
<context>
    <name>Data::Evt::CirculationPumpEvent</name>
    <message>
        <source>Coil %1, Pump %2 alarm.</source>
        <comment>CirculationPumpWarning</comment>
        <translation>Pumpe %2 (Register %1): Pumpenalarm.</translation>
    </message>
    <message>
        <source>Coil %1, pump %2 minimal runtime not reached.</source>
        <comment>CirculationPumpWarning</comment>
        <translation>Pumpe %2 (Register %1): Mindestlaufzeit nicht erreicht.</translation>
    </message>
    <message>
        <source>Coil %1, switch to pump %2 is overdue.</source>
        <comment>CirculationPumpWarning</comment>
        <translation>Register %1: Umschaltung auf Pumpe %2 ist überfällig.</translation>
    </message>
    <message>
        <source>Coil %1, Pump %2 unknown alarm!</source>
        <comment>CirculationPumpWarning</comment>
        <translation>Pumpe %2 (Register %1): unbekannter Alarm!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::CirculationTwinPumpEvent</name>
    <message>
        <source>Twinpump coil %1 communication error.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Doppelpumpe (Register %1): Kommunikationsfehler.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 device incompatible.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Doppelpumpe (Register %1): Gerät nicht kompatibel.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 pump heads not paired.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Doppelpumpe (Register %1): Pumpen nicht gekoppelt.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 CIM fault.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Doppelpumpe (Register %1): Fehler Kommunikationsmodul.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 pump heads not in time-alternating operation.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Doppelpumpe (Register %1): Pumpen nicht im zeitgesteuerten Wechselbetrieb.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 too many pump heads active.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Doppelpumpe (Register %1): zu viele Pumpen aktiv.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 too few pump heads active.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Doppelpumpe (Register %1): zu wenige Pumpen aktiv.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 unknown warning!</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Doppelpumpe (Register %1): unbekannte Warnung!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::EcFanEvent</name>
    <message>
        <source>Fan %1 power failure.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilator %1 Netzausfall.</translation>
    </message>
    <message>
        <source>Fan %1 output stage overheated.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilator %1 überhitzt.</translation>
    </message>
    <message>
        <source>Fan %1 internal communication error.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilator %1 Fehler.</translation>
    </message>
    <message>
        <source>Fan %1 motor overheated.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilator %1 überhitzt.</translation>
    </message>
    <message>
        <source>Fan %1 hall sensor failure.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilator %1 Hallsensor defekt.</translation>
    </message>
    <message>
        <source>Fan %1 blocked.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilator %1 blockiert.</translation>
    </message>
    <message>
        <source>Fan %1 electronics overheated.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilator %1 Elektronik überhitzt.</translation>
    </message>
    <message>
        <source>Fan %1 DC over-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilator %1 DC-Überspannung.</translation>
    </message>
    <message>
        <source>Fan %1 DC under-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilator %1 Unterspannung.</translation>
    </message>
    <message>
        <source>Fan %1 supply under-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilator %1 Netzunterspannung.</translation>
    </message>
    <message>
        <source>Fan %1 supply over-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilator %1 Netzüberspannung.</translation>
    </message>
    <message>
        <source>Fan %1 being slowed down.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilator %1 wird abgebremst.</translation>
    </message>
    <message>
        <source>Fan %1 current limitation active.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilator %1 Strombegrenzung aktiv.</translation>
    </message>
    <message>
        <source>Fan %1 DC voltage unstable.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilator %1 DC-Spannung instabil.</translation>
    </message>
    <message>
        <source>Fan %1 power limitation active.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilator %1 Leistungsbegrenzung aktiv.</translation>
    </message>
    <message>
        <source>Fan %1 output stage temperature high.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilator %1 Endstufentemperatur hoch.</translation>
    </message>
    <message>
        <source>Fan %1 motor temperature high.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilator %1 Motortemperatur hoch.</translation>
    </message>
    <message>
        <source>Fan %1 electronics temperature high.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilator %1 Elektroniktemperatur hoch.</translation>
    </message>
    <message>
        <source>Fan %1 DC voltage low.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilator %1 DC-Spannung niedrig.</translation>
    </message>
    <message>
        <source>Fan %1 being slowed down.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilator %1 wird abgebremst.</translation>
    </message>
    <message>
        <source>Fan %1 speed too low.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilator %1 Drehzahl zu niedrig.</translation>
    </message>
    <message>
        <source>Fan %1 cable break on fan&apos;s analog input for its setpoint.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilator %1 Kabelbruch am Analogeingang für den Sollwert.</translation>
    </message>
    <message>
        <source>Fan %1 internal heating active.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilator %1 interne Heizung aktiv.</translation>
    </message>
    <message>
        <source>Fan %1 DC voltage high.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilator %1 DC-Spannung hoch.</translation>
    </message>
    <message>
        <source>Fan %1 supply voltage high.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilator %1 Netzspannung hoch.</translation>
    </message>
    <message>
        <source>Fan %1 shedding active.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilator %1 Abrissfunktion aktiv.</translation>
    </message>
    <message>
        <source>Fan %1 cable break.</source>
        <comment>EcFanError</comment>
        <translation>Ventilator %1 Kabelbruch.</translation>
    </message>
    <message>
        <source>Fan %1 wrong VT-number.</source>
        <comment>EcFanError</comment>
        <translation>Ventilator %1 falsche VT-Nummer.</translation>
    </message>
    <message>
        <source>Fan %1 initialization error.</source>
        <comment>EcFanError</comment>
        <translation>Ventilator %1 Fehler.</translation>
    </message>
    <message>
        <source>Fan %1 operation error.</source>
        <comment>EcFanError</comment>
        <translation>Ventilator %1 Fehler.</translation>
    </message>
    <message>
        <source>Fan %1 unknown warning!</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilator %1 unbekannte Warnung!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::EventLevel</name>
    <message>
        <source>Alert</source>
        <comment>EventLevel</comment>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>EventLevel</comment>
        <translation>Warnung</translation>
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
        <translation>Ungültig</translation>
    </message>
</context>
<context>
    <name>Data::Evt::ExtDeviceMonitorEvent</name>
    <message>
        <source>External device %1 (%2): signal active.</source>
        <comment>ExtDeviceMonitorEvent</comment>
        <translation>Externes Gerät %1 (%2): Signal aktiv.</translation>
    </message>
    <message>
        <source>External device %1 (%2): unknown event!</source>
        <comment>ExtDeviceMonitorEvent</comment>
        <translation>Externes Gerät %1 (%2): unbekanntes Ereignis!</translation>
    </message>
    <message>
        <source>Unknown device type #%1</source>
        <comment>ExtDeviceMonitorEvent</comment>
        <translation>Unbekannter Gerätetyp #%1</translation>
    </message>
</context>
<context>
    <name>Data::Evt::LocalAnalogInputEvent</name>
    <message>
        <source>Analog input %1 current high.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Analogeingang %1 Strom hoch.</translation>
    </message>
    <message>
        <source>Analog input %1 current low.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Analogeingang %1 Strom niedrig.</translation>
    </message>
    <message>
        <source>Analog input %1 resistance high.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Analogeingang %1 Widerstand hoch.</translation>
    </message>
    <message>
        <source>Analog input %1 resistance low.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Analogeingang %1 Widerstand niedrig.</translation>
    </message>
    <message>
        <source>Analog input %1 voltage high.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Analogeingang %1 Spannung hoch.</translation>
    </message>
    <message>
        <source>Analog input %1 voltage low.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Analogeingang %1 Spannung niedrig.</translation>
    </message>
    <message>
        <source>Analog input %1 unknown warning!</source>
        <comment>AnalogInputSignal</comment>
        <translation>Analogeingang %1 unbekannte Warnung!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::MeasureMonitorEvent</name>
    <message>
        <source>Bypass valve coil %1 temperature high.</source>
        <translation>Bypassventil (Register %1): Austrittstemperatur über dem kritischen Bereich.</translation>
    </message>
    <message>
        <source>Bypass valve coil %1 temperature low.</source>
        <translation>Bypassventil (Register %1): Austrittstemperatur unter dem kritischen Bereich.</translation>
    </message>
    <message>
        <source>Bypass valve coil %1 temperature unavailable.</source>
        <translation>Bypassventil (Register %1): Austrittstemperatur kein Wert.</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature high.</source>
        <translation>WRG-Ventil (Register %1): Eintrittstemperatur über dem kritischen Bereich.</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature low.</source>
        <translation>WRG-Ventil (Register %1): Eintrittstemperatur unter dem kritischen Bereich.</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature unavailable.</source>
        <translation>WRG-Ventil (Register %1): Eintrittstemperatur und/oder Temperatur stetige WRG-Regelung kein Wert.</translation>
    </message>
    <message>
        <source>Free cooling valve coil %1 temperature high.</source>
        <translation>Freikühlventil (Register %1): Austrittstemperatur über dem kritischen Bereich.</translation>
    </message>
    <message>
        <source>Free cooling valve coil %1 temperature low.</source>
        <translation>Freikühlventil (Register %1): Austrittstemperatur unter dem kritischen Bereich.</translation>
    </message>
    <message>
        <source>Free cooling valve coil %1 temperature unavailable.</source>
        <translation>Freikühlventil (Register %1): Austrittstemperatur und/oder Umgebungstemperatur kein Wert.</translation>
    </message>
    <message>
        <source>Monitor coil %1 inlet temperature high.</source>
        <translation>Eintrittstemperatur (Register %1): über dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor coil %1 inlet temperature low.</source>
        <translation>Eintrittstemperatur (Register %1): unter dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor coil %1 inlet temperature unavailable.</source>
        <translation>Eintrittstemperatur (Register %1): kein Wert.</translation>
    </message>
    <message>
        <source>Monitor coil %1 outlet temperature high.</source>
        <translation>Austrittstemperatur (Register %1): über dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor coil %1 outlet temperature low.</source>
        <translation>Austrittstemperatur (Register %1): unter dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor coil %1 outlet temperature unavailable.</source>
        <translation>Austrittstemperatur (Register %1): kein Wert.</translation>
    </message>
    <message>
        <source>Monitor ambient temperature high.</source>
        <translation>Umgebungstemperatur über dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor ambient temperature low.</source>
        <translation>Umgebungstemperatur unter dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor ambient temperature unavailable.</source>
        <translation>Umgebungstemperatur kein Wert.</translation>
    </message>
    <message>
        <source>Monitor coil %1 brine pressure high.</source>
        <translation>Soledruck (Register %1): über dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor coil %1 brine pressure low.</source>
        <translation>Soledruck (Register %1): unter dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor coil %1 brine pressure unavailable.</source>
        <translation>Soledruck (Register %1): kein Wert.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant temperature high.</source>
        <translation>Kältemitteltemperatur (Register %1): über dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant temperature low.</source>
        <translation>Kältemitteltemperatur (Register %1): unter dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant temperature unavailable.</source>
        <translation>Kältemitteltemperatur (Register %1): kein Wert.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant pressure high.</source>
        <translation>Kältemitteldruck (Register %1): über dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant pressure low.</source>
        <translation>Kältemitteldruck (Register %1): unter dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant pressure unavailable.</source>
        <translation>Kältemitteldruck (Register %1): kein Wert.</translation>
    </message>
    <message>
        <source>Monitor ambient humidity high.</source>
        <translation>Umgebungsfeuchte über dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor ambient humidity low.</source>
        <translation>Umgebungsfeuchte unter dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor ambient humidity unavailable.</source>
        <translation>Umgebungsfeuchte kein Wert.</translation>
    </message>
    <message>
        <source>Monitor ambient wet-bulb temperature high.</source>
        <translation>Feuchtkugeltemperatur über dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor ambient wet-bulb temperature low.</source>
        <translation>Feuchtkugeltemperatur unter dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor ambient wet-bulb temperature unavailable.</source>
        <translation>Feuchtkugeltemperatur kein Wert.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between refrigerant and ambient temperature high.</source>
        <translation>ΔT Mediumtemp./Umgebungstemp. (Register %1): über dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between refrigerant and ambient temperature low.</source>
        <translation>ΔT Mediumtemp./Umgebungstemp. (Register %1): unter dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between refrigerant and ambient temperature unavailable.</source>
        <translation>ΔT Kältemitteltemp./Umgebungstemp. (Register %1): kein Wert.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and outlet temperature high.</source>
        <translation>ΔT Eintrittstemp./Austrittstemp. (Register %1): über dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and outlet temperature low.</source>
        <translation>ΔT Eintrittstemp./Austrittstemp. (Register %1): unter dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and outlet temperature unavailable.</source>
        <translation>ΔT Eintrittstemp./Austrittstemp. (Register %1): kein Wert.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between outlet and ambient temperature high.</source>
        <translation>ΔT Austrittstemp./Umgebungstemp. (Register %1): über dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between outlet and ambient temperature low.</source>
        <translation>ΔT Austrittstemp./Umgebungstemp. (Register %1): unter dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between outlet and ambient temperature unavailable.</source>
        <translation>ΔT Austrittstemp./Umgebungstemp. (Register %1): kein Wert.</translation>
    </message>
    <message>
        <source>Monitor coil %1 temperature advanced HRC control high.</source>
        <translation>Temperatur stetige WRG-Regelung (Register %1): über dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor coil %1 temperature advanced HRC control low.</source>
        <translation>Temperatur stetige WRG-Regelung (Register %1): unter dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor coil %1 temperature advanced HRC control unavailable.</source>
        <translation>Temperatur stetige WRG-Regelung (Register %1): kein Wert.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and temperature advanced HRC control high.</source>
        <translation>ΔT Eintrittstemp./Temp. stetige WRG-Regelung (Register %1): über dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and temperature advanced HRC control low.</source>
        <translation>ΔT Eintrittstemp./Temp. stetige WRG-Regelung (Register %1): unter dem Bereich.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and temperature advanced HRC control unavailable.</source>
        <translation>ΔT Eintrittstemp./Temp. stetige WRG-Regelung (Register %1): kein Wert.</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature setpoint signal unavailable.</source>
        <translation>WRG-Ventil (Register %1): Temperatursollwertsignal kein Wert.</translation>
    </message>
    <message>
        <source>Measurement monitoring coil %1 unknown warning!</source>
        <translation>Überwachung Register %1 unbekannte Warnung!</translation>
    </message>
    <message>
        <source>Measurement monitoring unknown warning!</source>
        <translation>Überwachung: unbekannte Warnung!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::PadWaterFlowSectionEvent</name>
    <message>
        <source>Water section %1 watervolumeflow deviation high.</source>
        <comment>PadWaterFlowSectionEvent</comment>
        <translation>Wassersektion %1: Abweichung Wasservolumenstrom hoch.</translation>
    </message>
    <message>
        <source>Water section %1 unknown warning!</source>
        <comment>PadWaterFlowSectionEvent</comment>
        <translation>Wassersektion %1: unbekannte Warnung!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::TxioEvent</name>
    <message>
        <source>TXIO 08 #%1 not available.</source>
        <comment>TxioWarning</comment>
        <translation>TXIO 08 #%1 nicht verfügbar.</translation>
    </message>
    <message>
        <source>TXIO 08 #%1 unknown warning!</source>
        <comment>TxioWarning</comment>
        <translation>TXIO 08 #%1 unbekannte Warnung!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::UioEvent</name>
    <message>
        <source>External analog input %1 current high.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 Strom hoch.</translation>
    </message>
    <message>
        <source>External analog input %1 current low.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 Strom niedrig.</translation>
    </message>
    <message>
        <source>External analog input %1 resistance high.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 Widerstand hoch.</translation>
    </message>
    <message>
        <source>External analog input %1 resistance low.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 Widerstand niedrig.</translation>
    </message>
    <message>
        <source>External analog input%1 voltage high.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 Spannung hoch.</translation>
    </message>
    <message>
        <source>External analog input %1 voltage low.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 Spannung niedrig.</translation>
    </message>
    <message>
        <source>External analog input %1 unknown warning!</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 unbekannte Warnung!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::VfdEvent</name>
    <message>
        <source>VFD %1 cable break.</source>
        <comment>VfdEvent</comment>
        <translation>FU %1 Kabelbruch.</translation>
    </message>
    <message>
        <source>VFD %1 not enabled.</source>
        <comment>VfdEvent</comment>
        <translation>FU %1 nicht freigegeben.</translation>
    </message>
    <message>
        <source>VFD %1 overheated.</source>
        <comment>VfdEvent</comment>
        <translation>FU %1 überhitzt.</translation>
    </message>
    <message>
        <source>VFD %1 phase loss.</source>
        <comment>VfdEvent</comment>
        <translation>FU %1 Phasenausfall.</translation>
    </message>
    <message>
        <source>VFD %1 thermal contact error.</source>
        <comment>VfdEvent</comment>
        <translation>FU %1 Fehler Thermokontakt.</translation>
    </message>
    <message>
        <source>VFD %1 invalid configuration.</source>
        <comment>VfdEvent</comment>
        <translation>FU %1 ungültige Konfiguration.</translation>
    </message>
    <message>
        <source>VFD %1 motor overheated.</source>
        <comment>VfdEvent</comment>
        <translation>FU %1 Motor überhitzt.</translation>
    </message>
    <message>
        <source>VFD %1 unknown warning!</source>
        <comment>VfdEvent</comment>
        <translation>FU %1 unbekannte Warnung!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::VfdRelayedEvent</name>
    <message>
        <source>VFD %1 relayed error %2.</source>
        <comment>VfdRelayedEvent</comment>
        <translation>FU %1 interner Fehler %2.</translation>
    </message>
    <message>
        <source>VFD %1 relayed warning %2.</source>
        <comment>VfdRelayedEvent</comment>
        <translation>FU %1 interne Warnung %2.</translation>
    </message>
    <message>
        <source>VFD %1 unknown relayed warning %2!</source>
        <comment>VfdRelayedEvent</comment>
        <translation>FU %1 unbekannte interne Warnung %2!</translation>
    </message>
</context>
<context>
    <name>Data::System::SystemStartup</name>
    <message>
        <source>The fan drive needs at least one fan.</source>
        <translation>Der Ventilatorantrieb braucht mindestens einen Ventilator.</translation>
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
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No answer in time.</source>
        <translation>Keine Antwort in der vorgesehenen Zeit.</translation>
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
        <translation>Kein E/A-Modul gefunden</translation>
    </message>
    <message>
        <source>None configured yet. To add one, hold OK on this entry in the list before.</source>
        <translation>Noch keine eingerichtet. Zum Hinzufügen OK auf diesem Eintrag der vorigen Liste halten.</translation>
    </message>
    <message>
        <source>None configured.</source>
        <translation>Keine eingerichtet.</translation>
    </message>
</context>
<context>
    <name>Menu::Models::AutomaticPurgeHomeMenuPage</name>
    <message>
        <source>Automatic purge on</source>
        <translation>Leitfähigkeitsabschlämmung ein</translation>
    </message>
    <message>
        <source>Automatic purge off</source>
        <translation>Leitfähigkeitsabschlämmung aus</translation>
    </message>
</context>
<context>
    <name>Menu::Models::CoilHomeMenuPage</name>
    <message>
        <source>Coil %1 of %2</source>
        <translation>Register %1 von %2</translation>
    </message>
</context>
<context>
    <name>Menu::Models::ContextMenuModel</name>
    <message>
        <source>Show in favorites</source>
        <translation>In Favoriten anzeigen</translation>
    </message>
    <message>
        <source>Factory default</source>
        <translation>Werkseinstellung</translation>
    </message>
    <message>
        <source>Delivery default</source>
        <translation>Auslieferungszustand</translation>
    </message>
    <message>
        <source>Show changelog</source>
        <translation>Änderungsprotokoll</translation>
    </message>
    <message>
        <source>Show chart</source>
        <translation>Diagramm anzeigen</translation>
    </message>
    <message>
        <source>Add sensor</source>
        <translation>Neuen Fühler hinzufügen</translation>
    </message>
    <message>
        <source>Remove sensor</source>
        <translation>Diesen Fühler entfernen</translation>
    </message>
    <message>
        <source>Open editor</source>
        <translation>Editor öffnen</translation>
    </message>
    <message>
        <source>Open menu</source>
        <translation>Menü öffnen</translation>
    </message>
</context>
<context>
    <name>Menu::Models::FanDriveStartupModel</name>
    <message>
        <source>Query</source>
        <translation>Abfragen</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Fehlend</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>Menu::Models::FanGroupHomeMenuPage</name>
    <message>
        <source>Fan group %1 of %2</source>
        <translation>Ventilatorgruppe %1 von %2</translation>
    </message>
</context>
<context>
    <name>Menu::Models::HydropadServiceHomeMenuPage</name>
    <message>
        <source>Service interval</source>
        <translation>Serviceintervall</translation>
    </message>
</context>
<context>
    <name>Menu::Models::HydropadSplitWettingSectionHomeMenuPage</name>
    <message>
        <source>Water section %1 of %2</source>
        <translation>Wassersektion %1 von %2</translation>
    </message>
</context>
<context>
    <name>Menu::Models::HydropadStatusHomeMenuPage</name>
    <message>
        <source>Manual mode on</source>
        <translation>Handbetrieb ein</translation>
    </message>
    <message>
        <source>Wetting on</source>
        <translation>Befeuchtung ein</translation>
    </message>
    <message>
        <source>Wetting off</source>
        <translation>Befeuchtung aus</translation>
    </message>
</context>
<context>
    <name>Menu::Models::MotorManagementHomeMenuPage</name>
    <message>
        <source>Manual mode</source>
        <translation>Handbetrieb</translation>
    </message>
</context>
<context>
    <name>Menu::Models::SystemMessagesModel</name>
    <message>
        <source>AllFansVitalAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Alarm aller Ventilatoren</translation>
    </message>
    <message>
        <source>OneExtFanDriveAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Alarm AC-Ventilatorantrieb</translation>
    </message>
    <message>
        <source>OneMonitorReglAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Alarm Messwertüberwachung</translation>
    </message>
    <message>
        <source>PadWaterFlowSpAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Fehler Sensor Wasserdurchfluss-Sollwert</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Alarm externes Gerät</translation>
    </message>
    <message>
        <source>OneFanVitalAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Ventilatorausfall</translation>
    </message>
    <message>
        <source>OneExtFanAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Motorschutzfehler ausgelöst</translation>
    </message>
    <message>
        <source>OneCirculationPumpWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Pumpenalarm</translation>
    </message>
    <message>
        <source>OneCirculationPumpMonitorWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Störung Pumpenwechselbetrieb</translation>
    </message>
    <message>
        <source>OneValveEmcyAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Ventil-Notbetrieb</translation>
    </message>
    <message>
        <source>DawWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Verbindungsfehler DAWspray</translation>
    </message>
    <message>
        <source>OneMonitorReglWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Warnung Messwertüberwachung</translation>
    </message>
    <message>
        <source>OneSensorAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Sensorfehler</translation>
    </message>
    <message>
        <source>OneTxio8WarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Störung TXIO 08</translation>
    </message>
    <message>
        <source>OneModbusWatchdogWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Modbus-Watchdog ausgelöst</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Warnung Wasservolumenstromüberwachung</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Pad-Service wegen Befeuchtungsstunden einplanen</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Pad-Service wegen Gesamtbetriebsstunden einplanen</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Pad-Servicezeit wegen Befeuchtungsstunden überschritten</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Pad-Servicezeit wegen Gesamtbetriebsstunden überschritten</translation>
    </message>
    <message>
        <source>ConductivityWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Leitfähigkeitswarnung</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Warnung externes Gerät</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>MenuDate</name>
    <message>
        <source>System date</source>
        <translation>Systemdatum</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>OK: set date</source>
        <translation>OK: Datum setzen</translation>
    </message>
    <message>
        <source>The date is set to %1.</source>
        <translation>Das Datum ist auf %1 gesetzt.</translation>
    </message>
</context>
<context>
    <name>MenuEvents</name>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>No events.</source>
        <translation>Keine Ereignisse.</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Beginn: %1</translation>
    </message>
    <message>
        <source>Still active.</source>
        <translation>Noch aktiv.</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>Ende: %1</translation>
    </message>
    <message>
        <source>Events %1/%2</source>
        <translation>Ereignisse %1/%2</translation>
    </message>
</context>
<context>
    <name>MenuFonts</name>
    <message>
        <source>Display font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
</context>
<context>
    <name>MenuHome</name>
    <message>
        <source>Information is not available</source>
        <translation>Keine Information verfügbar</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Expert mode inactive.</source>
        <translation>Expertenmodus inaktiv.</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>System shutdown</source>
        <translation>System herunterfahren</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Power off the system?</source>
        <translation>System ausschalten?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Power off refused. Try again?</source>
        <translation>Ausschalten abgelehnt. Erneut versuchen?</translation>
    </message>
    <message>
        <source>The power-off service is not there. Try again?</source>
        <translation>Der Abschaltdienst ist nicht vorhanden. Erneut versuchen?</translation>
    </message>
    <message>
        <source>Expert mode remaining time: %1 min %2 s</source>
        <translation>Expertenmodus Restzeit: %1 min %2 s</translation>
    </message>
    <message>
        <source>The system did not power off. Try again?</source>
        <translation>Das System wurde nicht ausgeschaltet. Erneut versuchen?</translation>
    </message>
    <message>
        <source>The power-off service did not answer. Try again?</source>
        <translation>Der Abschaltdienst hat nicht geantwortet. Erneut versuchen?</translation>
    </message>
</context>
<context>
    <name>MenuListPage</name>
    <message>
        <source>Stored, not applied: the connection manager is not running.</source>
        <translation>Gespeichert, nicht übernommen: der Verbindungsmanager läuft nicht.</translation>
    </message>
</context>
<context>
    <name>MenuShutdown</name>
    <message>
        <source>System shutdown</source>
        <translation>System herunterfahren</translation>
    </message>
    <message>
        <source>Restart system</source>
        <translation>System neu starten</translation>
    </message>
    <message>
        <source>Power off system</source>
        <translation>System ausschalten</translation>
    </message>
    <message>
        <source>Restart application</source>
        <translation>Anwendung neu starten</translation>
    </message>
</context>
<context>
    <name>MenuSystemSlots</name>
    <message>
        <source>System Slots</source>
        <translation>Systemsteckplätze</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>System active.</source>
        <translation>System aktiv.</translation>
    </message>
    <message>
        <source>System inactive.</source>
        <translation>System inaktiv.</translation>
    </message>
    <message>
        <source>Slot name: %1</source>
        <translation>Steckplatz: %1</translation>
    </message>
    <message>
        <source>No software slot known.</source>
        <translation>Kein Softwaresteckplatz bekannt.</translation>
    </message>
</context>
<context>
    <name>MenuTime</name>
    <message>
        <source>System time</source>
        <translation>Systemzeit</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>OK: set time</source>
        <translation>OK: Uhrzeit setzen</translation>
    </message>
    <message>
        <source>The time is set to %1.</source>
        <translation>Die Uhrzeit ist auf %1 gesetzt.</translation>
    </message>
</context>
<context>
    <name>MenuUpdate</name>
    <message>
        <source>System update</source>
        <translation>Systemaktualisierung</translation>
    </message>
    <message>
        <source>Update successfull. Reset now?</source>
        <translation>Aktualisierung erfolgreich. Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Aktualisierung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Update service idle.</source>
        <translation>Aktualisierungsdienst inaktiv.</translation>
    </message>
    <message>
        <source>No answer from the update service.</source>
        <translation>Keine Antwort vom Aktualisierungsdienst.</translation>
    </message>
    <message>
        <source>No update service.</source>
        <translation>Kein Aktualisierungsdienst.</translation>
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
        <translation>Modbus-Ausnahmeantwort.</translation>
    </message>
    <message>
        <source>Wrong Channel Response.</source>
        <translation>Antwort vom falschen Kanal.</translation>
    </message>
    <message>
        <source>Timeout error5.</source>
        <translation>Zeitüberschreitung 5.</translation>
    </message>
    <message>
        <source>Timeout error1.</source>
        <translation>Zeitüberschreitung 1.</translation>
    </message>
    <message>
        <source>Timeout error2.</source>
        <translation>Zeitüberschreitung 2.</translation>
    </message>
    <message>
        <source>Timeout error3.</source>
        <translation>Zeitüberschreitung 3.</translation>
    </message>
    <message>
        <source>Timeout error4.</source>
        <translation>Zeitüberschreitung 4.</translation>
    </message>
</context>
<context>
    <name>Net::Modbus::ModbusTcpServerImpl</name>
    <message>
        <source>Invalid connection settings for TCP communication specified.</source>
        <translation>Ungültige Verbindungseinstellungen für die TCP-Kommunikation angegeben.</translation>
    </message>
</context>
<context>
    <name>NumberEditor</name>
    <message>
        <source>Step %1</source>
        <translation>Schritt %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>PadServicePage</name>
    <message>
        <source>Service interval reset.</source>
        <translation>Serviceintervall zurückgesetzt.</translation>
    </message>
    <message>
        <source>Pre-warning confirmed.</source>
        <translation>Vorwarnung quittiert.</translation>
    </message>
    <message>
        <source>Pad wetting not active.</source>
        <translation>Pad-Befeuchtung nicht aktiv.</translation>
    </message>
    <message>
        <source>Reset service interval?</source>
        <translation>Serviceintervall zurücksetzen?</translation>
    </message>
    <message>
        <source>Pre-warning not active.</source>
        <translation>Vorwarnung nicht aktiv.</translation>
    </message>
    <message>
        <source>Pre-warning already confirmed.</source>
        <translation>Vorwarnung bereits quittiert.</translation>
    </message>
    <message>
        <source>Confirm pre-warning?</source>
        <translation>Vorwarnung quittieren?</translation>
    </message>
    <message>
        <source>Confirmation not yet taken.</source>
        <translation>Quittierung noch nicht übernommen.</translation>
    </message>
</context>
<context>
    <name>ParamSetPage</name>
    <message>
        <source>Maximum number of parameter sets has been reached!</source>
        <translation>Maximale Anzahl an Parametersätzen erreicht!</translation>
    </message>
    <message>
        <source>USB storage device not available.</source>
        <translation>USB-Stick nicht verfügbar.</translation>
    </message>
    <message>
        <source>No parameter set found.</source>
        <translation>Kein Parametersatz gefunden.</translation>
    </message>
    <message>
        <source>Could not read parameter set %1!</source>
        <translation>Parametersatz %1 nicht lesbar!</translation>
    </message>
    <message>
        <source>Parameter set too large</source>
        <translation>Parametersatz zu groß</translation>
    </message>
    <message>
        <source>Parameter set %1 is not compatible with this device!</source>
        <translation>Parametersatz %1 passt nicht zu diesem Gerät!</translation>
    </message>
    <message>
        <source>Parameter set %1 has a newer format and cannot be loaded!</source>
        <translation>Parametersatz %1 hat ein neueres Format und kann nicht geladen werden!</translation>
    </message>
    <message>
        <source>Saved on another device: %1</source>
        <translation>Auf einem anderen Gerät gespeichert: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Factory settings</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Loading parameter set. Please wait ...</source>
        <translation>Parametersatz wird geladen. Bitte warten...</translation>
    </message>
    <message>
        <source>Could not load parameter set %1!</source>
        <translation>Parametersatz %1 konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>Save backup before loading parameter set?</source>
        <translation>Vor dem Laden eine Sicherung speichern?</translation>
    </message>
    <message>
        <source>Backup saved as %1. Continue loading parameter set %2?</source>
        <translation>Sicherung als %1 gespeichert. Parametersatz %2 jetzt laden?</translation>
    </message>
    <message>
        <source>Could not create backup!</source>
        <translation>Sicherung konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>Could not save parameter set!</source>
        <translation>Parametersatz konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Save the current parameter set?</source>
        <translation>Aktuellen Parametersatz speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Could not import parameter set %1!</source>
        <translation>Parametersatz %1 konnte nicht importiert werden!</translation>
    </message>
    <message>
        <source>Parameter set %1 successfully imported.</source>
        <translation>Parametersatz %1 importiert.</translation>
    </message>
    <message>
        <source>Parameter set %1 successfully exported.</source>
        <translation>Parametersatz %1 exportiert.</translation>
    </message>
    <message>
        <source>Could not export parameter set %1!</source>
        <translation>Parametersatz %1 konnte nicht exportiert werden!</translation>
    </message>
    <message>
        <source>Parameter set %1 successfully deleted.</source>
        <translation>Parametersatz %1 gelöscht.</translation>
    </message>
    <message>
        <source>Could not delete parameter set %1!</source>
        <translation>Parametersatz %1 konnte nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Reset to factory settings?</source>
        <translation>Auf Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Save backup before resetting to factory settings?</source>
        <translation>Vor dem Zurücksetzen eine Sicherung speichern?</translation>
    </message>
    <message>
        <source>Backup saved as %1. Reset to factory settings now?</source>
        <translation>Sicherung als %1 gespeichert. Jetzt auf Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Resetting to factory settings. Please wait ...</source>
        <translation>Werkseinstellungen werden geladen. Bitte warten...</translation>
    </message>
    <message>
        <source>Could not load factory settings!</source>
        <translation>Werkseinstellungen konnten nicht geladen werden!</translation>
    </message>
    <message>
        <source>Factory settings successfully saved.</source>
        <translation>Werkseinstellungen gespeichert.</translation>
    </message>
    <message>
        <source>Could not save factory settings!</source>
        <translation>Werkseinstellungen konnten nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Save factory settings now?</source>
        <translation>Werkseinstellungen jetzt speichern?</translation>
    </message>
    <message>
        <source>Overwrite existing factory settings?</source>
        <translation>Vorhandene Werkseinstellungen überschreiben?</translation>
    </message>
    <message>
        <source>Save backup before resetting to delivery settings?</source>
        <translation>Vor dem Zurücksetzen eine Sicherung speichern?</translation>
    </message>
    <message>
        <source>Backup saved as %1. Reset to delivery settings now?</source>
        <translation>Sicherung als %1 gespeichert. Jetzt auf Auslieferungszustand zurücksetzen?</translation>
    </message>
    <message>
        <source>Resetting to delivery settings. Please wait ...</source>
        <translation>Auslieferungszustand wird geladen. Bitte warten...</translation>
    </message>
    <message>
        <source>Load this set? Every setting is replaced and the controller restarts.</source>
        <translation>Diesen Satz laden? Alle Einstellungen werden ersetzt, und die Steuerung startet neu.</translation>
    </message>
    <message>
        <source>Reset to delivery settings? Every setting and the commissioning are deleted, and the controller restarts for a new commissioning.</source>
        <translation>Auf Auslieferungszustand zurücksetzen? Alle Einstellungen und die Inbetriebnahme werden gelöscht, und die Steuerung startet für eine neue Inbetriebnahme neu.</translation>
    </message>
    <message>
        <source>Parameter set successfully saved as:
%1</source>
        <translation>Parametersatz gespeichert als:
%1</translation>
    </message>
    <message>
        <source>Delete this set?</source>
        <translation>Diesen Satz löschen?</translation>
    </message>
    <message>
        <source>No factory settings saved yet. Save them first with Save factory settings, in expert mode.</source>
        <translation>Noch keine Werkseinstellungen gespeichert. Zuerst im Expertenmodus mit Werkseinstellungen speichern sichern.</translation>
    </message>
</context>
<context>
    <name>PasswordProtectionCore</name>
    <message>
        <source>Too many wrong entries. Try again later.</source>
        <translation>Zu viele Fehleingaben. Später erneut versuchen.</translation>
    </message>
    <message>
        <source>Password protection not enabled.</source>
        <translation>Passwortschutz nicht aktiviert.</translation>
    </message>
    <message>
        <source>Password protection already unlocked. Lock now?</source>
        <translation>Passwortschutz bereits entsperrt. Jetzt sperren?</translation>
    </message>
    <message>
        <source>Password protection successfully activated.</source>
        <translation>Passwortschutz aktiviert.</translation>
    </message>
    <message>
        <source>Enter the unlock password.</source>
        <translation>Passwort zum Entsperren eingeben.</translation>
    </message>
    <message>
        <source>Password protection successfully unlocked.</source>
        <translation>Passwortschutz entsperrt.</translation>
    </message>
    <message>
        <source>Wrong unlock password. Retry?</source>
        <translation>Falsches Entsperrpasswort. Erneut versuchen?</translation>
    </message>
    <message>
        <source>Password protection active.</source>
        <translation>Passwortschutz aktiv.</translation>
    </message>
    <message>
        <source>Enter current password.</source>
        <translation>Aktuelles Passwort eingeben.</translation>
    </message>
    <message>
        <source>Wrong password. Retry?</source>
        <translation>Falsches Passwort. Erneut versuchen?</translation>
    </message>
    <message>
        <source>Enter the new password.</source>
        <translation>Neues Passwort eingeben.</translation>
    </message>
    <message>
        <source>Invalid password. Retry?</source>
        <translation>Ungültiges Passwort. Erneut versuchen?</translation>
    </message>
    <message>
        <source>New password matches current. Retry?</source>
        <translation>Neues Passwort gleich dem alten. Erneut versuchen?</translation>
    </message>
    <message>
        <source>Repeat the new password.</source>
        <translation>Neues Passwort wiederholen.</translation>
    </message>
    <message>
        <source>Passwords not match. Retry?</source>
        <translation>Passwörter stimmen nicht überein. Erneut versuchen?</translation>
    </message>
    <message>
        <source>New password successfully set.</source>
        <translation>Neues Passwort gesetzt.</translation>
    </message>
    <message>
        <source>Could not save the password!</source>
        <translation>Passwort konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Password recovery not enabled.</source>
        <translation>Passwort-Wiederherstellung nicht aktiviert.</translation>
    </message>
    <message>
        <source>Enter the recovery password.</source>
        <translation>Wiederherstellungspasswort eingeben.</translation>
    </message>
    <message>
        <source>Wrong recovery password. Retry?</source>
        <translation>Falsches Wiederherstellungspasswort. Erneut versuchen?</translation>
    </message>
    <message>
        <source>Restore default password now?</source>
        <translation>Standardpasswort jetzt wiederherstellen?</translation>
    </message>
    <message>
        <source>Password successfully restored.</source>
        <translation>Passwort wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>PumpDataResetPage</name>
    <message>
        <source>Pump data reset.</source>
        <translation>Pumpendaten zurückgesetzt.</translation>
    </message>
    <message>
        <source>Circulation pump monitor off: nothing reset.</source>
        <translation>Überwachung Umwälzpumpe aus: nichts zurückgesetzt.</translation>
    </message>
    <message>
        <source>Reset the data of both pumps of %1?</source>
        <translation>Daten beider Pumpen von %1 zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset the data of pump %1 of %2?</source>
        <translation>Daten von Pumpe %1 von %2 zurücksetzen?</translation>
    </message>
</context>
<context>
    <name>QModbusClient</name>
    <message>
        <source>An invalid response has been received.</source>
        <translation>Eine ungültige Antwort wurde empfangen.</translation>
    </message>
    <message>
        <source>Device not connected.</source>
        <translation>Gerät nicht verbunden.</translation>
    </message>
    <message>
        <source>Invalid Modbus request.</source>
        <translation>Ungültige Modbus-Anfrage.</translation>
    </message>
</context>
<context>
    <name>ShutdownConfirmPage</name>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>press OK to confirm.</source>
        <translation>mit OK bestätigen.</translation>
    </message>
    <message>
        <source>no answer. Press OK to try again.</source>
        <translation>keine Antwort. Mit OK erneut versuchen.</translation>
    </message>
    <message>
        <source>refused. Press OK to try again.</source>
        <translation>abgelehnt. Mit OK erneut versuchen.</translation>
    </message>
    <message>
        <source>the power-off service is not there. Press OK to try again.</source>
        <translation>der Abschaltdienst ist nicht vorhanden. OK drücken, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>taken, but the system is still running. Press OK to try again.</source>
        <translation>angenommen, aber das System läuft noch. Mit OK erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>StartupAgreement</name>
    <message>
        <source>Agreement</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>The selected language stays after commissioning and can be freely changed from the main menu.</source>
        <translation>Die gewählte Sprache bleibt nach der Inbetriebnahme eingestellt und ist im Hauptmenü frei wählbar.</translation>
    </message>
</context>
<context>
    <name>StartupDateTime</name>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
</context>
<context>
    <name>StartupDone</name>
    <message>
        <source>Start-up done</source>
        <translation>Inbetriebnahme abschließen</translation>
    </message>
    <message>
        <source>Press &gt; to complete the commissioning and start the unit.</source>
        <translation>&gt; drücken, um die Inbetriebnahme abzuschließen und das Gerät zu starten.</translation>
    </message>
</context>
<context>
    <name>StartupFanScan</name>
    <message>
        <source>Fan scan</source>
        <translation>Ventilatorsuche</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Compatible</source>
        <translation>Kompatibel</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Fehlend</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbindet</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1: %2.%3</source>
        <translation>%1: %2.%3</translation>
    </message>
    <message>
        <source>Fan count 0: no fans to scan.</source>
        <translation>Anzahl Ventilatoren 0: keine Ventilatoren zu suchen.</translation>
    </message>
</context>
<context>
    <name>StartupFans</name>
    <message>
        <source>At least one control function must be switched on.</source>
        <translation>Mindestens eine Regelfunktion muss eingeschaltet sein.</translation>
    </message>
    <message>
        <source>Please select a valid fan drive type.</source>
        <translation>Bitte einen gültigen Ventilatorantrieb wählen.</translation>
    </message>
    <message>
        <source>Commissioning of pad wetting with automatic purge is not possible.</source>
        <translation>Inbetriebnahme der Pad-Befeuchtung mit automatischer Abschlämmung nicht möglich.</translation>
    </message>
    <message>
        <source>Fan ID %1 is not compatible with speed of %2</source>
        <translation>Ventilator-ID %1 passt nicht zur Drehzahl %2.</translation>
    </message>
    <message>
        <source>Choose a fan ID first.</source>
        <translation>Zuerst eine Ventilator-ID wählen.</translation>
    </message>
</context>
<context>
    <name>StartupHeatExchanger</name>
    <message>
        <source>Commissioning of automatic purge is only possible with one coil.</source>
        <translation>Inbetriebnahme der automatischen Abschlämmung nur mit einem Register möglich.</translation>
    </message>
    <message>
        <source>Commissioning of pad wetting is only possible with one coil.</source>
        <translation>Inbetriebnahme der Pad-Befeuchtung nur mit einem Register möglich.</translation>
    </message>
</context>
<context>
    <name>StartupLanguage</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>A parameter set was loaded. Its settings are kept; the fans still need commissioning.</source>
        <translation>Ein Parametersatz wurde geladen. Seine Einstellungen bleiben erhalten; die Ventilatoren müssen noch in Betrieb genommen werden.</translation>
    </message>
    <message>
        <source>Parameter set loaded</source>
        <translation>Parametersatz geladen</translation>
    </message>
</context>
<context>
    <name>StartupMode</name>
    <message>
        <source>Start-up mode</source>
        <translation>Inbetriebnahmemodus</translation>
    </message>
    <message>
        <source>Continue start-up</source>
        <translation>Inbetriebnahme fortsetzen</translation>
    </message>
    <message>
        <source>Load parameter set</source>
        <translation>Parametersatz laden</translation>
    </message>
</context>
<context>
    <name>StringEditor</name>
    <message>
        <source>%1 is not an address.</source>
        <translation>%1 ist keine Adresse.</translation>
    </message>
    <message>
        <source>%1 is not a valid value here.</source>
        <translation>%1 ist hier kein gültiger Wert.</translation>
    </message>
    <message>
        <source>Up, Down: position; turn: character</source>
        <translation>Auf, Ab: Stelle; Drehen: Zeichen</translation>
    </message>
</context>
<context>
    <name>SystemMessages</name>
    <message>
        <source>Open events</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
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
        <translation>aus</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>Heizen</translation>
    </message>
    <message>
        <source>cooling</source>
        <translation>Kühlen</translation>
    </message>
    <message>
        <source>undershot</source>
        <translation>unterschritten</translation>
    </message>
    <message>
        <source>overrun</source>
        <translation>überschritten</translation>
    </message>
</context>
<context>
    <name>TextsDataPoint</name>
    <message>
        <source>with offset</source>
        <comment>Control value (with offset)</comment>
        <translation>mit Offset</translation>
    </message>
    <message>
        <source>calculated</source>
        <comment>Fan speed (calculated)</comment>
        <translation>berechnet</translation>
    </message>
    <message>
        <source>total</source>
        <comment>Total air volume</comment>
        <translation>gesamt</translation>
    </message>
    <message>
        <source>no value</source>
        <comment>Indication for a missing value.</comment>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>%1 signal</source>
        <comment>External device&apos;s kind: THD filter signal</comment>
        <translation>Signal %1</translation>
    </message>
    <message>
        <source>%1 alarm</source>
        <comment>External device&apos;s kind: THD filter alarm</comment>
        <translation>Alarm %1</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <comment>External device&apos;s kind: THD filter warning</comment>
        <translation>Warnung %1</translation>
    </message>
    <message>
        <source>Raise %1 alarm</source>
        <comment>External device&apos;s kind: Raise THD filter alarm</comment>
        <translation>Alarm %1 melden</translation>
    </message>
    <message>
        <source>Raise %1 warning</source>
        <comment>External device&apos;s kind: Raise THD filter warning</comment>
        <translation>Warnung %1 melden</translation>
    </message>
</context>
<context>
    <name>TextsEnumType</name>
    <message>
        <source>GenericDevice</source>
        <translation>Allgemeines Gerät</translation>
    </message>
    <message>
        <source>ThdFilter</source>
        <translation>THD-Filter</translation>
    </message>
    <message>
        <source>Auto internal</source>
        <translation>Auto intern</translation>
    </message>
    <message>
        <source>Auto external analog</source>
        <translation>Auto extern analog</translation>
    </message>
    <message>
        <source>Auto external bus</source>
        <translation>Auto extern Bus</translation>
    </message>
    <message>
        <source>Slave external analog</source>
        <translation>Slave extern analog</translation>
    </message>
    <message>
        <source>Slave external bus</source>
        <translation>Slave extern Bus</translation>
    </message>
    <message>
        <source>Condenser</source>
        <translation>Verflüssiger</translation>
    </message>
    <message>
        <source>Dry cooler</source>
        <translation>Rückkühler</translation>
    </message>
    <message>
        <source>Bar (pressure setpoint)</source>
        <translation>Bar (Sollwert)</translation>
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
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Kabelbruch</translation>
    </message>
    <message>
        <source>Initialization error</source>
        <translation>Initialisierungsfehler</translation>
    </message>
    <message>
        <source>Operation error</source>
        <translation>Betriebsfehler</translation>
    </message>
    <message>
        <source>Speed error</source>
        <translation>Drehzahlfehler</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Rückwärts</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlen</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heizen</translation>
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
        <translation>Unabhängig</translation>
    </message>
    <message>
        <source>OneColumnDifference</source>
        <translation>Eine Spalte Differenz</translation>
    </message>
    <message>
        <source>ZeroColumnDifference</source>
        <translation>Keine Spaltendifferenz</translation>
    </message>
    <message>
        <source>AlongRow</source>
        <translation>Entlang der Reihe</translation>
    </message>
    <message>
        <source>AlongColumn</source>
        <translation>Entlang der Spalte</translation>
    </message>
    <message>
        <source>KeepLastValue</source>
        <translation>Letzten Wert halten</translation>
    </message>
    <message>
        <source>UseBypassValue</source>
        <translation>Bypasswert verwenden</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>Zuordnung</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit (verbunden)</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>SingleFanId</source>
        <translation>Einzelne Ventilator-ID</translation>
    </message>
    <message>
        <source>NoFanId</source>
        <translation>Keine Ventilator-ID</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenz</translation>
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
        <translation>Kompatibel VRD EC</translation>
    </message>
    <message>
        <source>DataFormat16Bit</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>DataFormat32Bit</source>
        <translation>32 Bit</translation>
    </message>
    <message>
        <source>Voltage_0_10V</source>
        <translation>Spannung 0-10 V</translation>
    </message>
    <message>
        <source>Voltage_2_10V</source>
        <translation>Spannung 2-10 V</translation>
    </message>
    <message>
        <source>Current_0_20mA</source>
        <translation>Strom 0-20 mA</translation>
    </message>
    <message>
        <source>Current_4_20mA</source>
        <translation>Strom 4-20 mA</translation>
    </message>
    <message>
        <source>ResistanceThermometer</source>
        <translation>Widerstandsthermometer</translation>
    </message>
    <message>
        <source>CustomVoltage</source>
        <translation>Spannung benutzerdefiniert</translation>
    </message>
    <message>
        <source>CustomCurrent</source>
        <translation>Strom benutzerdefiniert</translation>
    </message>
    <message>
        <source>CustomResistance</source>
        <translation>Widerstand benutzerdefiniert</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Ventilatoren</translation>
    </message>
    <message>
        <source>ZpeUio</source>
        <translation>ZPE UIO</translation>
    </message>
    <message>
        <source>AiVoltage_0_10V</source>
        <translation>AI Spannung 0-10 V</translation>
    </message>
    <message>
        <source>AiVoltage_2_10V</source>
        <translation>AI Spannung 2-10 V</translation>
    </message>
    <message>
        <source>AiCurrent_0_20mA</source>
        <translation>AI Strom 0-20 mA</translation>
    </message>
    <message>
        <source>AiCurrent_4_20mA</source>
        <translation>AI Strom 4-20 mA</translation>
    </message>
    <message>
        <source>AiResistanceThermometer</source>
        <translation>AI Widerstandsthermometer</translation>
    </message>
    <message>
        <source>AiCustomVoltage</source>
        <translation>AI Spannung benutzerdefiniert</translation>
    </message>
    <message>
        <source>AiCustomCurrent</source>
        <translation>AI Strom benutzerdefiniert</translation>
    </message>
    <message>
        <source>AiCustomResistance</source>
        <translation>AI Widerstand benutzerdefiniert</translation>
    </message>
    <message>
        <source>DigitalInput</source>
        <translation>Digitaleingang</translation>
    </message>
    <message>
        <source>DigitalOutput</source>
        <translation>Digitalausgang</translation>
    </message>
    <message>
        <source>AoVoltage_0_10V</source>
        <translation>AO Spannung 0-10 V</translation>
    </message>
    <message>
        <source>AoVoltage_2_10V</source>
        <translation>AO Spannung 2-10 V</translation>
    </message>
    <message>
        <source>AoCurrent_0_20mA</source>
        <translation>AO Strom 0-20 mA</translation>
    </message>
    <message>
        <source>AoCurrent_4_20mA</source>
        <translation>AO Strom 4-20 mA</translation>
    </message>
    <message>
        <source>AoCustomVoltage</source>
        <translation>AO Spannung benutzerdefiniert</translation>
    </message>
    <message>
        <source>AoCustomCurrent</source>
        <translation>AO Strom benutzerdefiniert</translation>
    </message>
    <message>
        <source>HrcStepControl</source>
        <translation>Stufenregelung</translation>
    </message>
    <message>
        <source>HrcContinuousControl</source>
        <translation>Stetige Regelung</translation>
    </message>
    <message>
        <source>HrcTempSetpoint</source>
        <translation>Temperatursollwert</translation>
    </message>
    <message>
        <source>HrcRelTempSetpoint</source>
        <translation>Relativer Temperatursollwert</translation>
    </message>
    <message>
        <source>HrcTempSetpointExternalAnalog</source>
        <translation>Temperatursollwert extern analog</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Invertiert</translation>
    </message>
    <message>
        <source>EcFan</source>
        <translation>EC-Ventilator</translation>
    </message>
    <message>
        <source>AnalogFanDrive</source>
        <translation>Analoger Antrieb</translation>
    </message>
    <message>
        <source>FrequencyDrive</source>
        <translation>Frequenzumrichter</translation>
    </message>
    <message>
        <source>PerLitre</source>
        <translation>Pro Liter</translation>
    </message>
    <message>
        <source>PerCubicMetre</source>
        <translation>Pro Kubikmeter</translation>
    </message>
    <message>
        <source>PerGallon</source>
        <translation>Pro Gallone</translation>
    </message>
    <message>
        <source>PerCubicFoot</source>
        <translation>Pro Kubikfuß</translation>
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
        <translation>DRUN (alt)</translation>
    </message>
    <message>
        <source>KeepLastBusValue</source>
        <translation>Letzten Buswert halten</translation>
    </message>
    <message>
        <source>SwitchToAutoInternal</source>
        <translation>Auf Auto intern</translation>
    </message>
    <message>
        <source>SystemBoot</source>
        <translation>Systemstart</translation>
    </message>
    <message>
        <source>PowerOnReset</source>
        <translation>Einschalt-Reset</translation>
    </message>
    <message>
        <source>IocFirmwareWatchdog</source>
        <translation>IOC-Firmware-Watchdog</translation>
    </message>
    <message>
        <source>IocModbusWatchdog</source>
        <translation>IOC-Modbus-Watchdog</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>DigitalSignal</source>
        <translation>Digitalsignal</translation>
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
        <translation>Maximaler Wasserdurchfluss</translation>
    </message>
    <message>
        <source>ControlledWaterFlow</source>
        <translation>Geregelter Wasserdurchfluss</translation>
    </message>
</context>
<context>
    <name>TextsMenuLevel</name>
    <message>
        <source>Coil #%1</source>
        <translation>Register %1</translation>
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
        <translation>Ventilator %1</translation>
    </message>
    <message>
        <source>Temperature sensor #%1</source>
        <translation>Temp.-Fühler %1</translation>
    </message>
    <message>
        <source>Pressure sensor #%1</source>
        <translation>Druckfühler %1</translation>
    </message>
    <message>
        <source>Temperature setpoint signal #%1</source>
        <translation>Temp.-Sollw.-Signal %1</translation>
    </message>
    <message>
        <source>Pressure setpoint signal #%1</source>
        <translation>Drucksollwertsignal %1</translation>
    </message>
    <message>
        <source>Fan controlled value signal #%1</source>
        <translation>Ventilatorstellwertsignal %1</translation>
    </message>
    <message>
        <source>Temperature setpoint offset signal #%1</source>
        <translation>Temp.-Offsetsignal %1</translation>
    </message>
    <message>
        <source>Pressure setpoint offset signal #%1</source>
        <translation>Druck-Offsetsignal %1</translation>
    </message>
    <message>
        <source>Humidity sensor #%1</source>
        <translation>Feuchtefühler %1</translation>
    </message>
    <message>
        <source>Conductivity sensor #%1</source>
        <translation>LF-Sensor %1</translation>
    </message>
    <message>
        <source>Fan group #%1</source>
        <translation>Ventilatorgruppe %1</translation>
    </message>
    <message>
        <source>Water section %1</source>
        <translation>Wassersektion %1</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>HomeAutoModeForCoil</source>
        <translation>Automatikbetrieb</translation>
    </message>
    <message>
        <source>HomeSlaveModeForCoil</source>
        <translation>Slave-Betrieb</translation>
    </message>
    <message>
        <source>HomeManualModeForCoil</source>
        <translation>Handbetrieb</translation>
    </message>
    <message>
        <source>HomeForFanGroup</source>
        <translation>Ventilatorgruppe</translation>
    </message>
    <message>
        <source>HomeHydropadAutoModeDrain</source>
        <translation>Pad-Befeuchtung</translation>
    </message>
    <message>
        <source>HomeHydropadAutoModeFlowSpBase</source>
        <translation>Pad-Befeuchtung</translation>
    </message>
    <message>
        <source>HomeHydropadAutoModeFlowPv</source>
        <translation>Pad-Befeuchtung</translation>
    </message>
    <message>
        <source>HomeHydropadManualModeFlowPv</source>
        <translation>Pad-Befeuchtung</translation>
    </message>
    <message>
        <source>HomeHydropadFanCv</source>
        <translation>Pad-Befeuchtung</translation>
    </message>
    <message>
        <source>HomeHydropadSplitWettingSectionAutoMode</source>
        <translation>Pad-Befeuchtung</translation>
    </message>
    <message>
        <source>HomeHydropadSplitWettingSectionManualMode</source>
        <translation>Pad-Befeuchtung</translation>
    </message>
    <message>
        <source>HomeHydropadServiceWetting</source>
        <translation>Pad-Befeuchtung</translation>
    </message>
    <message>
        <source>HomeHydropadServiceUptime</source>
        <translation>Pad-Befeuchtung</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Setpoints</source>
        <translation>Sollwerte</translation>
    </message>
    <message>
        <source>System date</source>
        <translation>Systemdatum</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>Systemzeit</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>Systemaktualisierung</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Systemsteckplätze</translation>
    </message>
    <message>
        <source>System shutdown</source>
        <translation>System herunterfahren</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Readings Coil</source>
        <translation>Messwerte Register</translation>
    </message>
    <message>
        <source>Analog inputs</source>
        <translation>Analogeingänge</translation>
    </message>
    <message>
        <source>Analog outputs</source>
        <translation>Analogausgänge</translation>
    </message>
    <message>
        <source>Digital inputs</source>
        <translation>Digitaleingänge</translation>
    </message>
    <message>
        <source>Digital outputs</source>
        <translation>Digitalausgänge</translation>
    </message>
    <message>
        <source>ReadingsForTxioUio1</source>
        <translation>TXIO 08 Ein-/Ausgänge</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Ventilatoren</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Fühler</translation>
    </message>
    <message>
        <source>Temperature sensor</source>
        <translation>Temperaturfühler</translation>
    </message>
    <message>
        <source>Pressure sensor</source>
        <translation>Druckaufnehmer</translation>
    </message>
    <message>
        <source>Temperature setpoint signal</source>
        <translation>Temperatursollwertsignal</translation>
    </message>
    <message>
        <source>Pressure setpoint signal</source>
        <translation>Drucksollwertsignal</translation>
    </message>
    <message>
        <source>Fan controlled value signal</source>
        <translation>Ventilatorstellwertsignal</translation>
    </message>
    <message>
        <source>Temperature setpoint offset signal</source>
        <translation>Temperatursollwert-Offsetsignal</translation>
    </message>
    <message>
        <source>Pressure setpoint offset signal</source>
        <translation>Drucksollwert-Offsetsignal</translation>
    </message>
    <message>
        <source>Humidity sensor</source>
        <translation>Feuchtefühler</translation>
    </message>
    <message>
        <source>ReadingsForFanGroup</source>
        <translation>Messwerte Ventilatorgruppe</translation>
    </message>
    <message>
        <source>ReadingsHydroPad</source>
        <translation>Pad-Befeuchtung</translation>
    </message>
    <message>
        <source>ReadingsHydroPadSplitWettingSection</source>
        <translation>Wassersektionen</translation>
    </message>
    <message>
        <source>ReadingsAutomaticPurge</source>
        <translation>Automatische Abschlämmung</translation>
    </message>
    <message>
        <source>Conductivity sensor</source>
        <translation>Leitfähigkeitssensor</translation>
    </message>
    <message>
        <source>System status</source>
        <translation>Systemstatus</translation>
    </message>
    <message>
        <source>TXIO 08</source>
        <translation>TXIO 08</translation>
    </message>
    <message>
        <source>Network status</source>
        <translation>Netzwerkstatus</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>IPv4 settings</source>
        <translation>IPv4-Einstellungen</translation>
    </message>
    <message>
        <source>IPv6 settings</source>
        <translation>IPv6-Einstellungen</translation>
    </message>
    <message>
        <source>StatusForFanGroup</source>
        <translation>Status Ventilatorgruppe</translation>
    </message>
    <message>
        <source>StatusForCoil</source>
        <translation>Status Register</translation>
    </message>
    <message>
        <source>StatusHrcOperationForCoil</source>
        <translation>WRG-Betrieb</translation>
    </message>
    <message>
        <source>StatusHrcSystemForCoil</source>
        <translation>WRG-System</translation>
    </message>
    <message>
        <source>StatusBypassValveForCoil</source>
        <translation>Bypassventil</translation>
    </message>
    <message>
        <source>StatusHrcValveForCoil</source>
        <translation>WRG-Ventil</translation>
    </message>
    <message>
        <source>StatusHydroPad</source>
        <translation>Status Pad-Befeuchtung</translation>
    </message>
    <message>
        <source>StatusAutomaticPurge</source>
        <translation>Status Abschlämmung</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Fans bypass mode</source>
        <translation>Ventilator-Bypassbetrieb</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>I/O configuration</source>
        <translation>E/A-Konfiguration</translation>
    </message>
    <message>
        <source>ServiceIoForTxioUio1</source>
        <translation>TXIO 08 Ein-/Ausgänge</translation>
    </message>
    <message>
        <source>FactorySettings</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>FactorySettingsLoad</source>
        <translation>Werkseinstellungen laden</translation>
    </message>
    <message>
        <source>FactorySettingsSave</source>
        <translation>Werkseinstellungen speichern</translation>
    </message>
    <message>
        <source>ConfirmDeliverySettings</source>
        <translation>Auslieferungszustand bestätigen</translation>
    </message>
    <message>
        <source>ParamSet</source>
        <translation>Parametersätze</translation>
    </message>
    <message>
        <source>ParamSetLoad</source>
        <translation>Parametersatz laden</translation>
    </message>
    <message>
        <source>ParamSetLoadInternal</source>
        <translation>Aus internem Speicher laden</translation>
    </message>
    <message>
        <source>ParamSetLoadExternal</source>
        <translation>Von USB-Stick laden</translation>
    </message>
    <message>
        <source>ParamSetSave</source>
        <translation>Parametersatz speichern</translation>
    </message>
    <message>
        <source>ParamSetSaveInternal</source>
        <translation>In internem Speicher speichern</translation>
    </message>
    <message>
        <source>ParamSetSaveExternal</source>
        <translation>Auf USB-Stick speichern</translation>
    </message>
    <message>
        <source>ParamSetImport</source>
        <translation>Parametersätze importieren</translation>
    </message>
    <message>
        <source>ParamSetExport</source>
        <translation>Parametersätze exportieren</translation>
    </message>
    <message>
        <source>ParamSetDeleteInternal</source>
        <translation>Parametersatz löschen</translation>
    </message>
    <message>
        <source>Fieldbus settings</source>
        <translation>Feldbuseinstellungen</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Modbus RTU settings</source>
        <translation>Modbus-RTU-Einstellungen</translation>
    </message>
    <message>
        <source>ServiceFieldbusModbusRtuWatchdog</source>
        <translation>Modbus-RTU-Watchdog</translation>
    </message>
    <message>
        <source>Modbus TCP settings</source>
        <translation>Modbus-TCP-Einstellungen</translation>
    </message>
    <message>
        <source>ServiceFieldbusModbusTcpWatchdog</source>
        <translation>Modbus-TCP-Watchdog</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Standardmodus</translation>
    </message>
    <message>
        <source>Control parameters</source>
        <translation>Regelparameter</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Netzwerkeinstellungen</translation>
    </message>
    <message>
        <source>Ethernet settings</source>
        <translation>Ethernet-Einstellungen</translation>
    </message>
    <message>
        <source>Cellular settings</source>
        <translation>Mobilfunkeinstellungen</translation>
    </message>
    <message>
        <source>Wifi settings</source>
        <translation>WLAN-Einstellungen</translation>
    </message>
    <message>
        <source>Manual settings</source>
        <translation>Manuelle Einstellungen</translation>
    </message>
    <message>
        <source>Coils configuration</source>
        <translation>Registerkonfiguration</translation>
    </message>
    <message>
        <source>Config Coil</source>
        <translation>Konfiguration Register</translation>
    </message>
    <message>
        <source>Fans configuration</source>
        <translation>Ventilatorkonfiguration</translation>
    </message>
    <message>
        <source>Fan configuration</source>
        <translation>Konfiguration Ventilator</translation>
    </message>
    <message>
        <source>Heat exchanger configuration</source>
        <translation>Wärmetauscherkonfiguration</translation>
    </message>
    <message>
        <source>Regulation configuration</source>
        <translation>Regelungskonfiguration</translation>
    </message>
    <message>
        <source>HeatReglModeControlSignal</source>
        <translation>Steuersignal Heizbetrieb</translation>
    </message>
    <message>
        <source>RegulationReleaseSignalForCoil</source>
        <translation>Freigabesignal</translation>
    </message>
    <message>
        <source>RegulationFanLockSignalForCoil</source>
        <translation>Ventilatorsperrsignal</translation>
    </message>
    <message>
        <source>Coil regulation</source>
        <translation>Regelung Register</translation>
    </message>
    <message>
        <source>Fan regulation</source>
        <translation>Regelung Ventilator</translation>
    </message>
    <message>
        <source>Fan group regulation</source>
        <translation>Regelung Ventilatorgruppe</translation>
    </message>
    <message>
        <source>Setpoint regulation</source>
        <translation>Sollwertregelung</translation>
    </message>
    <message>
        <source>Master external regulation</source>
        <translation>Externe Masterregelung</translation>
    </message>
    <message>
        <source>SwitchSetpointControlSignalForCoil</source>
        <translation>Signal Sollwertumschaltung</translation>
    </message>
    <message>
        <source>Nightsetback</source>
        <translation>Nachtabsenkung</translation>
    </message>
    <message>
        <source>NightSetbackControlSignal</source>
        <translation>Steuersignal Nachtabsenkung</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <source>Setpoint offset</source>
        <translation>Sollwertverschiebung</translation>
    </message>
    <message>
        <source>FunctionsLimitSpOffsetMaxForCoil</source>
        <translation>Offsetbegrenzung</translation>
    </message>
    <message>
        <source>FunctionsLimitSpOffsetMaxControlSignalForCoil</source>
        <translation>Steuersignal Offsetbegrenzung</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Handbetrieb</translation>
    </message>
    <message>
        <source>ManualModeMotorManagement</source>
        <translation>Motormanagement</translation>
    </message>
    <message>
        <source>ManualModeHydroPad</source>
        <translation>Pad-Befeuchtung</translation>
    </message>
    <message>
        <source>ManualModeValveForCoil</source>
        <translation>Ventile</translation>
    </message>
    <message>
        <source>ManualModeControlSignal</source>
        <translation>Steuersignal Handbetrieb</translation>
    </message>
    <message>
        <source>Break free</source>
        <translation>Losbrechfunktion</translation>
    </message>
    <message>
        <source>Energy balance function</source>
        <translation>Energiebilanzfunktion</translation>
    </message>
    <message>
        <source>Super low capacity motor management</source>
        <translation>Motormanagement Kleinstlast</translation>
    </message>
    <message>
        <source>FunctionsSlcmmPid</source>
        <translation>SLCMM-Regelparameter</translation>
    </message>
    <message>
        <source>FunctionsSlcmmControlSignal</source>
        <translation>SLCMM-Steuersignal</translation>
    </message>
    <message>
        <source>Boost function</source>
        <translation>Boost-Funktion</translation>
    </message>
    <message>
        <source>LCMM configuration</source>
        <translation>LCMM-Konfiguration</translation>
    </message>
    <message>
        <source>Fans maintenance run</source>
        <translation>Wartungslauf Ventilatoren</translation>
    </message>
    <message>
        <source>MaintenanceRunControlSignalForFanGroup</source>
        <translation>Steuersignal Wartungslauf</translation>
    </message>
    <message>
        <source>Inverse run</source>
        <translation>Reversierbetrieb</translation>
    </message>
    <message>
        <source>FunctionsInverseRunForCoil</source>
        <translation>Überwachung Reversierbetrieb</translation>
    </message>
    <message>
        <source>InverseRunControlSignal</source>
        <translation>Steuersignal Reversierbetrieb</translation>
    </message>
    <message>
        <source>Subcooler</source>
        <translation>Unterkühler</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoil</source>
        <translation>Überwachung Umwälzpumpe</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump0</source>
        <translation>Pumpe 1</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump1</source>
        <translation>Pumpe 2</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump0StartOperation</source>
        <translation>Laufsignal Pumpe 1</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump1StartOperation</source>
        <translation>Laufsignal Pumpe 2</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump0ResetPumpData</source>
        <translation>Daten Pumpe 1 zurücksetzen</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump1ResetPumpData</source>
        <translation>Daten Pumpe 2 zurücksetzen</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilResetPumpData</source>
        <translation>Pumpendaten zurücksetzen</translation>
    </message>
    <message>
        <source>StartupParamSetLoad</source>
        <translation>Parametersatz laden</translation>
    </message>
    <message>
        <source>StartupHeatExchanger</source>
        <translation>Wärmetauscher</translation>
    </message>
    <message>
        <source>StartupSystem</source>
        <translation>System</translation>
    </message>
    <message>
        <source>StartupHydroPad</source>
        <translation>Pad-Befeuchtung</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>DiagnosisForFan</source>
        <translation>Diagnose Ventilator</translation>
    </message>
    <message>
        <source>DiagnosisForFlowControlForCoil</source>
        <translation>Diagnose Durchflussregelung</translation>
    </message>
    <message>
        <source>DiagnosisHydroPad</source>
        <translation>Diagnose Pad-Befeuchtung</translation>
    </message>
    <message>
        <source>DiagnosisMonitors</source>
        <translation>Überwachungen</translation>
    </message>
    <message>
        <source>Fan alarms</source>
        <translation>Ventilatoralarme</translation>
    </message>
    <message>
        <source>Fan warnings</source>
        <translation>Ventilatorwarnungen</translation>
    </message>
    <message>
        <source>ServicePages</source>
        <translation>Serviceseiten</translation>
    </message>
    <message>
        <source>StatusPages</source>
        <translation>Statusseiten</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>BypassValveForCoil</source>
        <translation>Bypassventil</translation>
    </message>
    <message>
        <source>BypassValveLimitValvePosMaxForCoil</source>
        <translation>Ventilstellungsbegrenzung</translation>
    </message>
    <message>
        <source>BypassValveLimitValvePosMaxControlSignalForCoil</source>
        <translation>Steuersignal Stellungsbegrenzung</translation>
    </message>
    <message>
        <source>BypassValveEmcyForCoil</source>
        <translation>Bypassventil Notbetrieb</translation>
    </message>
    <message>
        <source>HrcOperation</source>
        <translation>WRG-Betrieb</translation>
    </message>
    <message>
        <source>HrcOperationForCoil</source>
        <translation>WRG-Betrieb</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveConfigForCoil</source>
        <translation>WRG-Ventilkonfiguration</translation>
    </message>
    <message>
        <source>HrcSystemForCoil</source>
        <translation>WRG-System</translation>
    </message>
    <message>
        <source>HrcRequestControlSignalForCoil</source>
        <translation>WRG-Anforderungssignal</translation>
    </message>
    <message>
        <source>HrcValveEmcyForCoil</source>
        <translation>WRG-Ventil Notbetrieb</translation>
    </message>
    <message>
        <source>HrcPidForCoil</source>
        <translation>WRG-Regelparameter</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpForCoil</source>
        <translation>Alarm Umwälzpumpe</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpForCoilForCirculationPump0</source>
        <translation>Pumpe 1</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpForCoilForCirculationPump1</source>
        <translation>Pumpe 2</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpControlSignalForCirculationPump0</source>
        <translation>Alarmsignal Pumpe 1</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpControlSignalForCirculationPump1</source>
        <translation>Alarmsignal Pumpe 2</translation>
    </message>
    <message>
        <source>StatusMonitors</source>
        <translation>Überwachungen</translation>
    </message>
    <message>
        <source>StatusMonitorsAmbientTemp</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>StatusMonitorsAmbientHumidity</source>
        <translation>Umgebungsfeuchte</translation>
    </message>
    <message>
        <source>StatusMonitorsWetBulbTemp</source>
        <translation>Feuchtkugeltemperatur</translation>
    </message>
    <message>
        <source>StatusMonitorsForCoil</source>
        <translation>Überwachungen Register</translation>
    </message>
    <message>
        <source>StatusMonitorsInletTempForCoil</source>
        <translation>Eintrittstemperatur</translation>
    </message>
    <message>
        <source>StatusMonitorsOutletTempForCoil</source>
        <translation>Austrittstemperatur</translation>
    </message>
    <message>
        <source>StatusMonitorsBrinePressForCoil</source>
        <translation>Soledruck</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadInletTempOutletTempForCoil</source>
        <translation>ΔT Eintritt/Austritt</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadOutletTempAmbientTempForCoil</source>
        <translation>ΔT Austritt/Umgebung</translation>
    </message>
    <message>
        <source>StatusMonitorsRefrigPressForCoil</source>
        <translation>Kältemitteldruck</translation>
    </message>
    <message>
        <source>StatusMonitorsRefrigTempForCoil</source>
        <translation>Kältemitteltemperatur</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadRefrigTempAmbientTempForCoil</source>
        <translation>ΔT Kältemittel/Umgebung</translation>
    </message>
    <message>
        <source>StatusMonitorsHrcAdvancedControlTempForCoil</source>
        <translation>Temperatur WRG-Regelung</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadInletTempHrcAdvancedControlTempForCoil</source>
        <translation>ΔT Eintritt/WRG-Regelung</translation>
    </message>
    <message>
        <source>ConfigMonitors</source>
        <translation>Überwachungen</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientTemp</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientHumidity</source>
        <translation>Umgebungsfeuchte</translation>
    </message>
    <message>
        <source>ConfigMonitorsWetBulbTemp</source>
        <translation>Feuchtkugeltemperatur</translation>
    </message>
    <message>
        <source>ConfigMonitorsForCoil</source>
        <translation>Überwachungen Register</translation>
    </message>
    <message>
        <source>ConfigMonitorsInletTempForCoil</source>
        <translation>Eintrittstemperatur</translation>
    </message>
    <message>
        <source>ConfigMonitorsOutletTempForCoil</source>
        <translation>Austrittstemperatur</translation>
    </message>
    <message>
        <source>ConfigMonitorsBrinePressForCoil</source>
        <translation>Soledruck</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempOutletTempForCoil</source>
        <translation>ΔT Eintritt/Austritt</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadOutletTempAmbientTempForCoil</source>
        <translation>ΔT Austritt/Umgebung</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigPressForCoil</source>
        <translation>Kältemitteldruck</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigTempForCoil</source>
        <translation>Kältemitteltemperatur</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadRefrigTempAmbientTempForCoil</source>
        <translation>ΔT Kältemittel/Umgebung</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientTempAlarmSignals</source>
        <translation>Alarmsignale</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientHumidityAlarmSignals</source>
        <translation>Alarmsignale</translation>
    </message>
    <message>
        <source>ConfigMonitorsWetBulbTempAlarmSignals</source>
        <translation>Alarmsignale</translation>
    </message>
    <message>
        <source>ConfigMonitorsInletTempAlarmSignalsForCoil</source>
        <translation>Alarmsignale</translation>
    </message>
    <message>
        <source>ConfigMonitorsOutletTempAlarmSignalsForCoil</source>
        <translation>Alarmsignale</translation>
    </message>
    <message>
        <source>ConfigMonitorsBrinePressAlarmSignalsForCoil</source>
        <translation>Alarmsignale</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempOutletTempAlarmSignalsForCoil</source>
        <translation>Alarmsignale</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadOutletTempAmbientTempAlarmSignalsForCoil</source>
        <translation>Alarmsignale</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigPressAlarmSignalsForCoil</source>
        <translation>Alarmsignale</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigTempAlarmSignalsForCoil</source>
        <translation>Alarmsignale</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadRefrigTempAmbientTempAlarmSignalsForCoil</source>
        <translation>Alarmsignale</translation>
    </message>
    <message>
        <source>ConfigMonitorsHrcAdvancedControlTempForCoil</source>
        <translation>Temperatur WRG-Regelung</translation>
    </message>
    <message>
        <source>ConfigMonitorsHrcAdvancedControlTempAlarmSignalsForCoil</source>
        <translation>Alarmsignale</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempHrcAdvancedControlTempForCoil</source>
        <translation>ΔT Eintritt/WRG-Regelung</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempHrcAdvancedControlTempAlarmSignalsForCoil</source>
        <translation>Alarmsignale</translation>
    </message>
    <message>
        <source>ServiceDawSpray</source>
        <translation>DAWspray</translation>
    </message>
    <message>
        <source>ServiceHydroPad</source>
        <translation>Pad-Befeuchtung</translation>
    </message>
    <message>
        <source>HydroPadRegulation</source>
        <translation>Pad-Regelung</translation>
    </message>
    <message>
        <source>HydroPadRegulationPid</source>
        <translation>Regelparameter</translation>
    </message>
    <message>
        <source>HydroPadRegulationWetting</source>
        <translation>Befeuchtung</translation>
    </message>
    <message>
        <source>HydroPadRegulationDraining</source>
        <translation>Entleerung</translation>
    </message>
    <message>
        <source>HydroPadDrainingExternalControlSignal</source>
        <translation>Signal externe Entleerung</translation>
    </message>
    <message>
        <source>HydroPadRegulationFullLoad</source>
        <translation>Volllast</translation>
    </message>
    <message>
        <source>HydroPadFullLoadControlsignal</source>
        <translation>Steuersignal Volllast</translation>
    </message>
    <message>
        <source>HydroPadReleaseWettingControlSignal</source>
        <translation>Freigabesignal Befeuchtung</translation>
    </message>
    <message>
        <source>HydroPadAirParameters</source>
        <translation>Luftparameter</translation>
    </message>
    <message>
        <source>HydroPadWaterMeter</source>
        <translation>Wasserzähler</translation>
    </message>
    <message>
        <source>HydroPadSurge</source>
        <translation>Spülung</translation>
    </message>
    <message>
        <source>HydroPadMonitors</source>
        <translation>Überwachungen</translation>
    </message>
    <message>
        <source>HydroPadMonitorWaterFlowDeviation</source>
        <translation>Abweichung Wasserdurchfluss</translation>
    </message>
    <message>
        <source>HydroPadMonitorServiceInterval</source>
        <translation>Serviceintervall</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalWetting</source>
        <translation>Benetzungszeit</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalUptime</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalReset</source>
        <translation>Serviceintervall zurücksetzen</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalWettingConfirm</source>
        <translation>Vorwarnung Benetzung quitt.</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalUptimeConfirm</source>
        <translation>Vorwarnung Gesamtzeit quittieren</translation>
    </message>
    <message>
        <source>HydroPadFanCv</source>
        <translation>Pad-Ventilatorstellwert</translation>
    </message>
    <message>
        <source>HydroPadSplitWetting</source>
        <translation>Geteilte Befeuchtung</translation>
    </message>
    <message>
        <source>HydroPadSplitWettingSection</source>
        <translation>Wassersektionen</translation>
    </message>
    <message>
        <source>HydroPadSplitWettingSectionWaterMeter</source>
        <translation>Wasserzähler Sektion</translation>
    </message>
    <message>
        <source>FunctionsAnalogFanDrive</source>
        <translation>Analoger Ventilatorantrieb</translation>
    </message>
    <message>
        <source>FunctionsAnalogFanDriveForFanGroup</source>
        <translation>Analoger Ventilatorantrieb</translation>
    </message>
    <message>
        <source>FunctionsExtFanAlarm</source>
        <translation>Externer Ventilatoralarm</translation>
    </message>
    <message>
        <source>FunctionsExtFanDriveAlarm</source>
        <translation>Externer Antriebsalarm</translation>
    </message>
    <message>
        <source>ServiceFreeCoolingForCoil</source>
        <translation>Freie Kühlung</translation>
    </message>
    <message>
        <source>FreeCoolingControl</source>
        <translation>Regelung freie Kühlung</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcy</source>
        <translation>Ventil Notbetrieb</translation>
    </message>
    <message>
        <source>FreeCoolingReleaseControlSignal</source>
        <translation>Freigabesignal freie Kühlung</translation>
    </message>
    <message>
        <source>FreeCoolingPid</source>
        <translation>Regelparameter</translation>
    </message>
    <message>
        <source>FreeCoolingMasterExtern</source>
        <translation>Externer Master</translation>
    </message>
    <message>
        <source>FreeCoolingMasterExternAnalog</source>
        <translation>Externer Master analog</translation>
    </message>
    <message>
        <source>StatusFreeCoolingForCoil</source>
        <translation>Freie Kühlung</translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTemp</source>
        <translation>Bedingung Umgebungstemperatur</translation>
    </message>
    <message>
        <source>FreeCoolingCondiSpreadOutletTempAmbientTemp</source>
        <translation>Bedingung ΔT Austritt/Umgebung</translation>
    </message>
    <message>
        <source>FreeCoolingCondiTempSpDeviation</source>
        <translation>Bedingung Sollwertabweichung</translation>
    </message>
    <message>
        <source>PasswordProtection</source>
        <translation>Passwortschutz</translation>
    </message>
    <message>
        <source>PasswordProtectionUnlockProtection</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>PasswordProtectionChangePassword</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>PasswordProtectionResetPassword</source>
        <translation>Passwort zurücksetzen</translation>
    </message>
    <message>
        <source>DeviceData</source>
        <translation>Gerätedaten</translation>
    </message>
    <message>
        <source>ServiceAutomaticPurge</source>
        <translation>Automatische Abschlämmung</translation>
    </message>
    <message>
        <source>AutomaticPurgeRegulation</source>
        <translation>Abschlämmregelung</translation>
    </message>
    <message>
        <source>AutomaticPurgeWaterMeter</source>
        <translation>Wasserzähler</translation>
    </message>
    <message>
        <source>AutomaticPurgeInletWaterMeter</source>
        <translation>Wasserzähler Zulauf</translation>
    </message>
    <message>
        <source>AutomaticPurgeOutletWaterMeter</source>
        <translation>Wasserzähler Ablauf</translation>
    </message>
    <message>
        <source>AutomaticPurgeMonitor</source>
        <translation>Leitfähigkeitsüberwachung</translation>
    </message>
    <message>
        <source>AutomaticPurgeReleaseControlSignal</source>
        <translation>Freigabesignal Abschlämmung</translation>
    </message>
    <message>
        <source>AutomaticPurgeExternalControlSignal</source>
        <translation>Signal externe Abschlämmung</translation>
    </message>
    <message>
        <source>NoiseBalancer</source>
        <translation>Schallausgleich</translation>
    </message>
    <message>
        <source>NoiseBalancerForFan</source>
        <translation>Schallausgleich je Ventilator</translation>
    </message>
    <message>
        <source>NoiseBalancerForFanGroup</source>
        <translation>Schallausgleich je Gruppe</translation>
    </message>
    <message>
        <source>StatusExtDeviceMonitor</source>
        <translation>Externes Gerät</translation>
    </message>
    <message>
        <source>ExtDeviceMonitor</source>
        <translation>Überwachung externes Gerät</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorControlSignal</source>
        <translation>Signaleingang</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorIndicationsSignals</source>
        <translation>Meldesignale</translation>
    </message>
    <message>
        <source>StartupFans</source>
        <translation>Ventilatoren</translation>
    </message>
    <message>
        <source>ETH%1 IPv4 manual</source>
        <translation>ETH%1 IPv4 manuelle Werte</translation>
    </message>
    <message>
        <source>ETH%1 IPv6 manual</source>
        <translation>ETH%1 IPv6 manuelle Werte</translation>
    </message>
</context>
<context>
    <name>TextsNodeClass</name>
    <message>
        <source>Root</source>
        <translation>Stamm</translation>
    </message>
    <message>
        <source>Ioc</source>
        <translation>E/A-Controller</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Sprache und Einheiten</translation>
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
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>HeatExchanger</source>
        <translation>Wärmetauscher</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Fühler</translation>
    </message>
    <message>
        <source>Actuators</source>
        <translation>Aktoren</translation>
    </message>
    <message>
        <source>Txio8</source>
        <translation>TXIO 08</translation>
    </message>
    <message>
        <source>DawPad</source>
        <translation>DAW-Pad</translation>
    </message>
    <message>
        <source>DawPump</source>
        <translation>DAW-Pumpe</translation>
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
        <translation>RS-485-Schnittstelle</translation>
    </message>
    <message>
        <source>EcFan</source>
        <translation>Ventilator</translation>
    </message>
    <message>
        <source>TempSensor</source>
        <translation>Temp.-Fühler</translation>
    </message>
    <message>
        <source>PressSensor</source>
        <translation>Druckfühler</translation>
    </message>
    <message>
        <source>TempSpSignal</source>
        <translation>Temp.-Sollw.-Signal</translation>
    </message>
    <message>
        <source>PressSpSignal</source>
        <translation>Drucksollwertsignal</translation>
    </message>
    <message>
        <source>FanCvSignal</source>
        <translation>Ventilatorstellwertsignal</translation>
    </message>
    <message>
        <source>TempSpOffsetSignal</source>
        <translation>Temp.-Offsetsignal</translation>
    </message>
    <message>
        <source>PressSpOffsetSignal</source>
        <translation>Druck-Offsetsignal</translation>
    </message>
    <message>
        <source>Coils</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>FanRow</source>
        <translation>Ventilatorreihe</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>SwitchSetpoint</source>
        <translation>Sollwertumschaltung</translation>
    </message>
    <message>
        <source>InletTemp</source>
        <translation>Eintrittstemp.</translation>
    </message>
    <message>
        <source>OutletTemp</source>
        <translation>Austrittstemp.</translation>
    </message>
    <message>
        <source>RefrigPress</source>
        <translation>Kältemitteldruck</translation>
    </message>
    <message>
        <source>RefrigTemp</source>
        <translation>Kältemitteltemperatur</translation>
    </message>
    <message>
        <source>Pid</source>
        <translation>Regelparameter</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <source>ThresholdDependFanCv</source>
        <translation>Ventilatorstellwert</translation>
    </message>
    <message>
        <source>FanCv</source>
        <translation>Stellwert</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Ventilatoren</translation>
    </message>
    <message>
        <source>MaintenanceRun</source>
        <translation>Wartungslauf</translation>
    </message>
    <message>
        <source>StartMaintenanceRun</source>
        <translation>Start Wartungslauf</translation>
    </message>
    <message>
        <source>Lcmm</source>
        <translation>LCMM</translation>
    </message>
    <message>
        <source>AmbientTemp</source>
        <translation>Außentemp.</translation>
    </message>
    <message>
        <source>NightSetback</source>
        <translation>Nachtabsenkung</translation>
    </message>
    <message>
        <source>StartNightSetback</source>
        <translation>Start Nachtabsenkung</translation>
    </message>
    <message>
        <source>ManualMode</source>
        <translation>Handbetrieb</translation>
    </message>
    <message>
        <source>StartManualMode</source>
        <translation>Start Handbetrieb</translation>
    </message>
    <message>
        <source>SwitchHeatReglMode</source>
        <translation>Umschaltung Heizbetrieb</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>BreakFree</source>
        <translation>Losbrechfunktion</translation>
    </message>
    <message>
        <source>SpOffset</source>
        <translation>Sollwertverschiebung</translation>
    </message>
    <message>
        <source>InverseRun</source>
        <translation>Reversierbetrieb</translation>
    </message>
    <message>
        <source>StartInverseRun</source>
        <translation>Start Reversierbetrieb</translation>
    </message>
    <message>
        <source>Subcooler</source>
        <translation>Unterkühler</translation>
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
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Eth</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Wlan</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>WetBulbTemp</source>
        <translation>Feuchtkugeltemperatur</translation>
    </message>
    <message>
        <source>BrinePress</source>
        <translation>Soledruck</translation>
    </message>
    <message>
        <source>ForFanRow</source>
        <translation>Ventilatorreihe</translation>
    </message>
    <message>
        <source>ForCoil</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>MotorManagement</source>
        <translation>Motormanagement</translation>
    </message>
    <message>
        <source>Regulation</source>
        <translation>Regelung</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Slcmm</source>
        <translation>SLCMM</translation>
    </message>
    <message>
        <source>BoostMode</source>
        <translation>Boost-Betrieb</translation>
    </message>
    <message>
        <source>EnergyBalance</source>
        <translation>Energiebilanz</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>FanRows</source>
        <translation>Ventilatorreihen</translation>
    </message>
    <message>
        <source>FanGroups</source>
        <translation>Ventilatorgruppen</translation>
    </message>
    <message>
        <source>FanGroup</source>
        <translation>Ventilatorgruppe</translation>
    </message>
    <message>
        <source>ForFanGroup</source>
        <translation>Ventilatorgruppe</translation>
    </message>
    <message>
        <source>MasterFanCv</source>
        <translation>Master-Stellwert</translation>
    </message>
    <message>
        <source>ForSetpoint</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>ReglMode</source>
        <translation>Regelmodus</translation>
    </message>
    <message>
        <source>SwitchRelease</source>
        <translation>Freigabeschaltung</translation>
    </message>
    <message>
        <source>HumiditySensor</source>
        <translation>Feuchtefühler</translation>
    </message>
    <message>
        <source>AmbientHumidity</source>
        <translation>Luftfeuchte</translation>
    </message>
    <message>
        <source>ForFan</source>
        <translation>Ventilator</translation>
    </message>
    <message>
        <source>AllReglAlarmActive</source>
        <translation>Regelungsalarm</translation>
    </message>
    <message>
        <source>AllReglWarningActive</source>
        <translation>Regelungswarnung</translation>
    </message>
    <message>
        <source>MotorReglOperationActive</source>
        <translation>Betrieb Motormanagement</translation>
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
        <translation>Luftvolumen</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>ThresholdDependOutletTemp</source>
        <translation>Austrittstemp.</translation>
    </message>
    <message>
        <source>ThresholdDependRefrigPress</source>
        <translation>Kältemitteldruck</translation>
    </message>
    <message>
        <source>ThresholdDependRefrigTemp</source>
        <translation>Kältemitteltemp.</translation>
    </message>
    <message>
        <source>ThresholdDependAmbientTemp</source>
        <translation>Umgebungstemp.</translation>
    </message>
    <message>
        <source>ThresholdActive</source>
        <translation>Schwellwert aktiv</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inbetriebnahme</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>SubcoolerFanCv</source>
        <translation>Ventilatorstellwert</translation>
    </message>
    <message>
        <source>Nameserver</source>
        <translation>Nameserver</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>StandardMode</source>
        <translation>Standardmodus</translation>
    </message>
    <message>
        <source>FlowControl</source>
        <translation>Durchflussregelung</translation>
    </message>
    <message>
        <source>ForBypassValve</source>
        <translation>Bypassventil</translation>
    </message>
    <message>
        <source>ForHrcValve</source>
        <translation>WRG-Ventil</translation>
    </message>
    <message>
        <source>BypassValvePos</source>
        <translation>Bypassventilstellung</translation>
    </message>
    <message>
        <source>HrcValvePos</source>
        <translation>WRG-Ventilstellung</translation>
    </message>
    <message>
        <source>HrcOperation</source>
        <translation>WRG-Betrieb</translation>
    </message>
    <message>
        <source>HrcRequest</source>
        <translation>WRG-Anforderung</translation>
    </message>
    <message>
        <source>SwitchHrcRequest</source>
        <translation>Umschaltung WRG-Anforderung</translation>
    </message>
    <message>
        <source>HrcReleaseActive</source>
        <translation>WRG-Freigabe</translation>
    </message>
    <message>
        <source>EmcyOperation</source>
        <translation>Notbetrieb</translation>
    </message>
    <message>
        <source>HrcSystem</source>
        <translation>WRG-System</translation>
    </message>
    <message>
        <source>ForCirculationPump</source>
        <translation>Umwälzpumpe</translation>
    </message>
    <message>
        <source>AlarmCirculationPump</source>
        <translation>Alarm Umwälzpumpe</translation>
    </message>
    <message>
        <source>StartAlarmCirculationPump</source>
        <translation>Alarmeingang Umwälzpumpe</translation>
    </message>
    <message>
        <source>FanLock</source>
        <translation>Ventilatorsperre</translation>
    </message>
    <message>
        <source>SwitchFanLock</source>
        <translation>Umschaltung Ventilatorsperre</translation>
    </message>
    <message>
        <source>HrcFanLockActive</source>
        <translation>WRG-Ventilatorsperre</translation>
    </message>
    <message>
        <source>SwitchLimitSpOffsetMax</source>
        <translation>Umschaltung Offsetbegrenzung</translation>
    </message>
    <message>
        <source>LimitSpOffsetMax</source>
        <translation>Offsetbegrenzung</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMax</source>
        <translation>Ventilstellungsbegrenzung</translation>
    </message>
    <message>
        <source>SwitchLimitBypassValvePosMax</source>
        <translation>Umschaltung Ventilstellungsbegrenzung</translation>
    </message>
    <message>
        <source>HrcRequestActive</source>
        <translation>WRG-Anforderung</translation>
    </message>
    <message>
        <source>SpreadInletTempOutletTemp</source>
        <translation>ΔT Eintritt/Austritt</translation>
    </message>
    <message>
        <source>SpreadOutletTempAmbientTemp</source>
        <translation>ΔT Austritt/Umgebung</translation>
    </message>
    <message>
        <source>SpreadRefrigTempAmbientTemp</source>
        <translation>ΔT Kältemittel/Umgebung</translation>
    </message>
    <message>
        <source>TempGroupAlarm</source>
        <translation>Temperaturalarm</translation>
    </message>
    <message>
        <source>PressGroupAlarm</source>
        <translation>Druckalarm</translation>
    </message>
    <message>
        <source>HumidityGroupAlarm</source>
        <translation>Feuchtealarm</translation>
    </message>
    <message>
        <source>SpreadGroupAlarm</source>
        <translation>ΔT-Alarm</translation>
    </message>
    <message>
        <source>ForAmbientTemp</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>ForAmbientHumidity</source>
        <translation>Umgebungsfeuchte</translation>
    </message>
    <message>
        <source>ForWetBulbTemp</source>
        <translation>Feuchtkugeltemperatur</translation>
    </message>
    <message>
        <source>ForInletTemp</source>
        <translation>Eintrittstemperatur</translation>
    </message>
    <message>
        <source>ForOutletTemp</source>
        <translation>Austrittstemperatur</translation>
    </message>
    <message>
        <source>ForBrinePress</source>
        <translation>Soledruck</translation>
    </message>
    <message>
        <source>ForRefrigPress</source>
        <translation>Kältemitteldruck</translation>
    </message>
    <message>
        <source>ForRefrigTemp</source>
        <translation>Kältemitteltemperatur</translation>
    </message>
    <message>
        <source>ForSpreadInletTempOutletTemp</source>
        <translation>ΔT Eintritt/Austritt</translation>
    </message>
    <message>
        <source>ForSpreadOutletTempAmbientTemp</source>
        <translation>ΔT Austritt/Umgebung</translation>
    </message>
    <message>
        <source>ForSpreadRefrigTempAmbientTemp</source>
        <translation>ΔT Kältemittel/Umgebung</translation>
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
        <translation>UIO-Eingang</translation>
    </message>
    <message>
        <source>UioType2</source>
        <translation>UIO-Ausgang</translation>
    </message>
    <message>
        <source>SwitchSlcmmRelease</source>
        <translation>Umschaltung SLCMM-Freigabe</translation>
    </message>
    <message>
        <source>HrcAdvancedControlTemp</source>
        <translation>Temperatur WRG-Regelung</translation>
    </message>
    <message>
        <source>SpreadInletTempHrcAdvancedControlTemp</source>
        <translation>ΔT Eintritt/WRG-Regelung</translation>
    </message>
    <message>
        <source>ForHrcAdvancedControlTemp</source>
        <translation>Temperatur WRG-Regelung</translation>
    </message>
    <message>
        <source>ForSpreadInletTempHrcAdvancedControlTemp</source>
        <translation>ΔT Eintritt/WRG-Regelung</translation>
    </message>
    <message>
        <source>FanDriveCv</source>
        <translation>Antriebsstellwert</translation>
    </message>
    <message>
        <source>AnalogFanDrive</source>
        <translation>Analoger Ventilatorantrieb</translation>
    </message>
    <message>
        <source>StartExtFanDriveAlarm</source>
        <translation>Eingang externer Antriebsalarm</translation>
    </message>
    <message>
        <source>StartExtFanAlarm</source>
        <translation>Eingang externer Ventilatoralarm</translation>
    </message>
    <message>
        <source>HydroPad</source>
        <translation>Pad-Befeuchtung</translation>
    </message>
    <message>
        <source>PadWaterFlowSp</source>
        <translation>Wasserdurchfluss-Sollwert</translation>
    </message>
    <message>
        <source>PadFullLoad</source>
        <translation>Volllast</translation>
    </message>
    <message>
        <source>PadFullLoadRelease</source>
        <translation>Volllastfreigabe</translation>
    </message>
    <message>
        <source>SwitchPadFullLoadRelease</source>
        <translation>Umschaltung Volllastfreigabe</translation>
    </message>
    <message>
        <source>PadWettingValve</source>
        <translation>Befeuchtungsventil</translation>
    </message>
    <message>
        <source>PadWettingValveCv</source>
        <translation>Stellwert Befeuchtungsventil</translation>
    </message>
    <message>
        <source>PadDrainValveClose</source>
        <translation>Entleerungsventil geschlossen</translation>
    </message>
    <message>
        <source>PadWaterMeter</source>
        <translation>Wasserzähler</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviation</source>
        <translation>Abweichung Wasserdurchfluss</translation>
    </message>
    <message>
        <source>PadServiceMonitor</source>
        <translation>Serviceintervall</translation>
    </message>
    <message>
        <source>PadServiceMonitorWetting</source>
        <translation>Benetzungszeit</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptime</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message>
        <source>PadSurge</source>
        <translation>Spülung</translation>
    </message>
    <message>
        <source>PadExtDrain</source>
        <translation>Externe Entleerung</translation>
    </message>
    <message>
        <source>StartPadExtDrain</source>
        <translation>Eingang externe Entleerung</translation>
    </message>
    <message>
        <source>PadRelease</source>
        <translation>Befeuchtungsfreigabe</translation>
    </message>
    <message>
        <source>SwitchPadRelease</source>
        <translation>Umschaltung Befeuchtungsfreigabe</translation>
    </message>
    <message>
        <source>HydroReglOperationActive</source>
        <translation>Befeuchtungsbetrieb</translation>
    </message>
    <message>
        <source>FreeCooling</source>
        <translation>Freie Kühlung</translation>
    </message>
    <message>
        <source>FreeCoolingRelease</source>
        <translation>Freigabe freie Kühlung</translation>
    </message>
    <message>
        <source>SwitchFreeCoolingRelease</source>
        <translation>Umschaltung Freigabe freie Kühlung</translation>
    </message>
    <message>
        <source>FreeCoolingValve</source>
        <translation>Freikühlventil</translation>
    </message>
    <message>
        <source>FreeCoolingValveCv</source>
        <translation>Stellwert Freikühlventil</translation>
    </message>
    <message>
        <source>MasterFreeCoolingValveCv</source>
        <translation>Master-Ventilstellwert</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvSignal</source>
        <translation>Ventilstellwertsignal</translation>
    </message>
    <message>
        <source>ForFreeCoolingValve</source>
        <translation>Freikühlventil</translation>
    </message>
    <message>
        <source>OneFreeCoolingValveOperationActive</source>
        <translation>Betrieb freie Kühlung</translation>
    </message>
    <message>
        <source>FreeCoolingFanLockActive</source>
        <translation>Sperre freie Kühlung</translation>
    </message>
    <message>
        <source>PasswordProtection</source>
        <translation>Passwortschutz</translation>
    </message>
    <message>
        <source>Vfd</source>
        <translation>Frequenzumrichter</translation>
    </message>
    <message>
        <source>DeviceData</source>
        <translation>Gerätedaten</translation>
    </message>
    <message>
        <source>CirculationPumpMonitor</source>
        <translation>Überwachung Umwälzpumpe</translation>
    </message>
    <message>
        <source>StartCirculationPumpOperation</source>
        <translation>Start Umwälzpumpe</translation>
    </message>
    <message>
        <source>AutomaticPurge</source>
        <translation>Automatische Abschlämmung</translation>
    </message>
    <message>
        <source>PurgeValveOpen</source>
        <translation>Abschlämmventil offen</translation>
    </message>
    <message>
        <source>ConductivityWarning</source>
        <translation>Leitfähigkeitswarnung</translation>
    </message>
    <message>
        <source>ConductivityWarningActive</source>
        <translation>Leitfähigkeitswarnung</translation>
    </message>
    <message>
        <source>PurgeExtDrain</source>
        <translation>Externe Abschlämmung</translation>
    </message>
    <message>
        <source>SwitchPurgeExtDrain</source>
        <translation>Umschaltung externe Abschlämmung</translation>
    </message>
    <message>
        <source>BasinInletWaterMeter</source>
        <translation>Wasserzähler Zulauf</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeter</source>
        <translation>Wasserzähler Ablauf</translation>
    </message>
    <message>
        <source>ConductivitySensor</source>
        <translation>LF-Sensor</translation>
    </message>
    <message>
        <source>PurgeRelease</source>
        <translation>Abschlämmfreigabe</translation>
    </message>
    <message>
        <source>SwitchPurgeRelease</source>
        <translation>Umschaltung Abschlämmfreigabe</translation>
    </message>
    <message>
        <source>BasinConductivity</source>
        <translation>Beckenleitfähigkeit</translation>
    </message>
    <message>
        <source>PadSplitWetting</source>
        <translation>Geteilte Befeuchtung</translation>
    </message>
    <message>
        <source>PadSplitWettingSection</source>
        <translation>Wassersektion</translation>
    </message>
</context>
<context>
    <name>TextsNodeInterface</name>
    <message>
        <source>Not selected</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>TextsParamClass</name>
    <message>
        <source>AnalogInputCurrentMin</source>
        <translation>Strom min.</translation>
    </message>
    <message>
        <source>AnalogInputCurrentMax</source>
        <translation>Strom max.</translation>
    </message>
    <message>
        <source>AnalogInputCurrent</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>AnalogInputVoltageMin</source>
        <translation>Spannung min.</translation>
    </message>
    <message>
        <source>AnalogInputVoltageMax</source>
        <translation>Spannung max.</translation>
    </message>
    <message>
        <source>AnalogInputVoltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>AnalogInputResistanceMin</source>
        <translation>Widerstand min.</translation>
    </message>
    <message>
        <source>AnalogInputResistanceMax</source>
        <translation>Widerstand max.</translation>
    </message>
    <message>
        <source>AnalogInputResistance</source>
        <translation>Widerstand</translation>
    </message>
    <message>
        <source>SignalInvert</source>
        <translation>Signal invertieren</translation>
    </message>
    <message>
        <source>DigitalSignalValue</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>DigitalInputImpulseCounter</source>
        <translation>Impulszähler</translation>
    </message>
    <message>
        <source>DigitalInputImpulseFreq</source>
        <translation>Impulsfrequenz</translation>
    </message>
    <message>
        <source>AnalogSignalSrc</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>AnalogOutputVoltageMin</source>
        <translation>Spannung min.</translation>
    </message>
    <message>
        <source>AnalogOutputVoltageMax</source>
        <translation>Spannung max.</translation>
    </message>
    <message>
        <source>AnalogOutputVoltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>DigitalSignalSrc</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>AnalogInputSrc</source>
        <translation>Analogeingang</translation>
    </message>
    <message>
        <source>ResistanceTempSensor</source>
        <translation>Fühlertyp</translation>
    </message>
    <message>
        <source>SensorTempMin</source>
        <translation>Temperatur min.</translation>
    </message>
    <message>
        <source>SensorTempMax</source>
        <translation>Temperatur max.</translation>
    </message>
    <message>
        <source>SensorPressMin</source>
        <translation>Druck min.</translation>
    </message>
    <message>
        <source>SensorPressMax</source>
        <translation>Druck max.</translation>
    </message>
    <message>
        <source>SignalTempSpMin</source>
        <translation>Temperatursollwert min.</translation>
    </message>
    <message>
        <source>SignalTempSpMax</source>
        <translation>Temperatursollwert max.</translation>
    </message>
    <message>
        <source>SignalPressSpMin</source>
        <translation>Drucksollwert min.</translation>
    </message>
    <message>
        <source>SignalPressSpMax</source>
        <translation>Drucksollwert max.</translation>
    </message>
    <message>
        <source>SignalFanCvMin</source>
        <translation>Signal-Stellwert min.</translation>
    </message>
    <message>
        <source>SignalFanCvMax</source>
        <translation>Signal-Stellwert max.</translation>
    </message>
    <message>
        <source>SignalTempSpOffsetMin</source>
        <translation>Temperaturoffset min.</translation>
    </message>
    <message>
        <source>SignalTempSpOffsetMax</source>
        <translation>Temperaturoffset max.</translation>
    </message>
    <message>
        <source>SignalPressSpOffsetMin</source>
        <translation>Druckoffset min.</translation>
    </message>
    <message>
        <source>SignalPressSpOffsetMax</source>
        <translation>Druckoffset max.</translation>
    </message>
    <message>
        <source>MonitorOn</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>MonitorInletTempMin</source>
        <translation>Eintrittstemperatur min.</translation>
    </message>
    <message>
        <source>MonitorInletTempMax</source>
        <translation>Eintrittstemperatur max.</translation>
    </message>
    <message>
        <source>MonitorInletTempHyst</source>
        <translation>Hysterese Eintrittstemperatur</translation>
    </message>
    <message>
        <source>MonitorOutletTempMin</source>
        <translation>Austrittstemperatur min.</translation>
    </message>
    <message>
        <source>MonitorOutletTempMax</source>
        <translation>Austrittstemperatur max.</translation>
    </message>
    <message>
        <source>MonitorOutletTempHyst</source>
        <translation>Hysterese Austrittstemperatur</translation>
    </message>
    <message>
        <source>MonitorAmbientTempMin</source>
        <translation>Umgebungstemperatur min.</translation>
    </message>
    <message>
        <source>MonitorAmbientTempMax</source>
        <translation>Umgebungstemperatur max.</translation>
    </message>
    <message>
        <source>MonitorAmbientTempHyst</source>
        <translation>Hysterese Umgebungstemperatur</translation>
    </message>
    <message>
        <source>MonitorBrinePressMin</source>
        <translation>Soledruck min.</translation>
    </message>
    <message>
        <source>MonitorBrinePressMax</source>
        <translation>Soledruck max.</translation>
    </message>
    <message>
        <source>MonitorBrinePressHyst</source>
        <translation>Hysterese Soledruck</translation>
    </message>
    <message>
        <source>EcFanId</source>
        <translation>Ventilator-ID</translation>
    </message>
    <message>
        <source>EcFanMotorType</source>
        <translation>Motortyp</translation>
    </message>
    <message>
        <source>EcFanVersion</source>
        <translation>Ventilatorversion</translation>
    </message>
    <message>
        <source>EcFanDiameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>EcFanPhaseCount</source>
        <translation>Phasen</translation>
    </message>
    <message>
        <source>EcFanSpeedMin</source>
        <translation>Drehzahl min.</translation>
    </message>
    <message>
        <source>EcFanSpeedMax</source>
        <translation>Drehzahl max.</translation>
    </message>
    <message>
        <source>CoilCount</source>
        <translation>Anzahl Register</translation>
    </message>
    <message>
        <source>DigitalInputSrc</source>
        <translation>Digitaleingang</translation>
    </message>
    <message>
        <source>HeatExchanger</source>
        <translation>Wärmetauscher</translation>
    </message>
    <message>
        <source>Refrigerant</source>
        <translation>Kältemittel</translation>
    </message>
    <message>
        <source>SetpointCount</source>
        <translation>Anzahl Sollwerte</translation>
    </message>
    <message>
        <source>TempSp</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>PressSp</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>TempSrc</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>TempValue</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>PressSrc</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>PressValue</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>PidGain</source>
        <translation>Verstärkung Kp</translation>
    </message>
    <message>
        <source>PidTi</source>
        <translation>Nachstellzeit Ti</translation>
    </message>
    <message>
        <source>PidTd</source>
        <translation>Vorhaltezeit Td</translation>
    </message>
    <message>
        <source>ThresholdOn</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <source>ThresholdDependOn</source>
        <translation>Abhängig von</translation>
    </message>
    <message>
        <source>ThresholdCondiFanCvMax</source>
        <translation>Ventilatorstellwert max.</translation>
    </message>
    <message>
        <source>ThresholdCondiOutletTempMax</source>
        <translation>Austrittstemperatur max.</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigPressMax</source>
        <translation>Kältemitteldruck max.</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigTempMax</source>
        <translation>Kältemitteltemperatur max.</translation>
    </message>
    <message>
        <source>ThresholdCondiAmbientTempMax</source>
        <translation>Umgebungstemperatur max.</translation>
    </message>
    <message>
        <source>ThresholdEmcyFanOn</source>
        <translation>Ventilator-Notbetrieb</translation>
    </message>
    <message>
        <source>ThresholdEmcyFanCv</source>
        <translation>Notbetrieb-Stellwert</translation>
    </message>
    <message>
        <source>ThresholdActive</source>
        <translation>Schwellwert aktiv</translation>
    </message>
    <message>
        <source>FanCv</source>
        <translation>Stellwert</translation>
    </message>
    <message>
        <source>FanRowCount</source>
        <translation>Anzahl Ventilatorreihen</translation>
    </message>
    <message>
        <source>MaintenanceRunOn</source>
        <translation>Wartungslauf</translation>
    </message>
    <message>
        <source>MaintenanceRunInterval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>MaintenanceRunDuration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>LcmmOn</source>
        <translation>LCMM</translation>
    </message>
    <message>
        <source>LcmmHyst</source>
        <translation>Hysterese</translation>
    </message>
    <message>
        <source>LcmmFanCyclingOn</source>
        <translation>Ventilatorrotation</translation>
    </message>
    <message>
        <source>LcmmFanStepFactor</source>
        <translation>Ventilatorstufenfaktor</translation>
    </message>
    <message>
        <source>LcmmFanColumnMode</source>
        <translation>Spaltenmodus</translation>
    </message>
    <message>
        <source>FanCount</source>
        <translation>Anzahl Ventilatoren</translation>
    </message>
    <message>
        <source>FanLayout</source>
        <translation>Ventilatoranordnung</translation>
    </message>
    <message>
        <source>FanCvBase</source>
        <translation>Grundstellwert</translation>
    </message>
    <message>
        <source>FanCvStart</source>
        <translation>Startstellwert</translation>
    </message>
    <message>
        <source>FanCvMax</source>
        <translation>Stellwert max.</translation>
    </message>
    <message>
        <source>FanCvMin</source>
        <translation>Stellwert min.</translation>
    </message>
    <message>
        <source>NightSetbackOn</source>
        <translation>Nachtabsenkung</translation>
    </message>
    <message>
        <source>NightSetbackFanCvMax</source>
        <translation>Nacht-Stellwert max.</translation>
    </message>
    <message>
        <source>NightSetbackStartTime</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>NightSetbackStopTime</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>ManualFanOn</source>
        <translation>Ventilator-Handbetrieb</translation>
    </message>
    <message>
        <source>ManualFanCv</source>
        <translation>Hand-Stellwert</translation>
    </message>
    <message>
        <source>ManualFanInvert</source>
        <translation>Drehrichtung umkehren</translation>
    </message>
    <message>
        <source>OperatingMode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>ReglMode</source>
        <translation>Regelmodus</translation>
    </message>
    <message>
        <source>BypassFanMode</source>
        <translation>Bypassmodus</translation>
    </message>
    <message>
        <source>BypassFanCv</source>
        <translation>Bypass-Stellwert</translation>
    </message>
    <message>
        <source>BreakFreeOn</source>
        <translation>Losbrechfunktion</translation>
    </message>
    <message>
        <source>TempSpOffsetRefSrc</source>
        <translation>Referenzquelle</translation>
    </message>
    <message>
        <source>SpOffsetOn</source>
        <translation>Sollwertverschiebung</translation>
    </message>
    <message>
        <source>TempSpOffsetMax</source>
        <translation>Offset max.</translation>
    </message>
    <message>
        <source>TempSpOffsetDelta</source>
        <translation>Offset-Delta</translation>
    </message>
    <message>
        <source>InverseRunOn</source>
        <translation>Reversierbetrieb</translation>
    </message>
    <message>
        <source>InverseRunInterval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>InverseRunDuration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>InverseRunFanCv</source>
        <translation>Reversier-Stellwert</translation>
    </message>
    <message>
        <source>InverseRunCondiFanCvMax</source>
        <translation>Ventilatorstellwert max.</translation>
    </message>
    <message>
        <source>InverseRunStartTime</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>InverseRunStopTime</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>InverseRunMonitorOn</source>
        <translation>Sollwertüberwachung</translation>
    </message>
    <message>
        <source>InverseRunMonitorTempSpDeviationMax</source>
        <translation>Temperaturabweichung max.</translation>
    </message>
    <message>
        <source>InverseRunMonitorPressSpDeviationMax</source>
        <translation>Druckabweichung max.</translation>
    </message>
    <message>
        <source>SubcoolerOn</source>
        <translation>Unterkühler</translation>
    </message>
    <message>
        <source>ModbusRtuOn</source>
        <translation>Modbus RTU</translation>
    </message>
    <message>
        <source>ModbusAddress</source>
        <translation>Modbus-Adresse</translation>
    </message>
    <message>
        <source>ModbusRtuBaudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>ModbusRtuFraming</source>
        <translation>Datenformat</translation>
    </message>
    <message>
        <source>ModbusTcpOn</source>
        <translation>Modbus TCP</translation>
    </message>
    <message>
        <source>Ip4Address</source>
        <translation>IPv4-Adresse</translation>
    </message>
    <message>
        <source>Ip6Address</source>
        <translation>IPv6-Adresse</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>UnitSystem</source>
        <translation>Einheitensystem</translation>
    </message>
    <message>
        <source>EcFanErrorState</source>
        <translation>Fehlerzustand</translation>
    </message>
    <message>
        <source>FanRotationDirection</source>
        <translation>Drehrichtung</translation>
    </message>
    <message>
        <source>AnalogSignalValue</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>BelongsToFanRow</source>
        <translation>Ventilatorreihe</translation>
    </message>
    <message>
        <source>EcFanSpeedRpm</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>EcFanSpeedPercent</source>
        <translation>Drehzahl relativ</translation>
    </message>
    <message>
        <source>EcFanPower</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>EcFanMotorTemp</source>
        <translation>Motortemperatur</translation>
    </message>
    <message>
        <source>EcFanModuleTemp</source>
        <translation>Modultemperatur</translation>
    </message>
    <message>
        <source>EcFanOperatingTime</source>
        <translation>Betriebszeit</translation>
    </message>
    <message>
        <source>EcFanAlarmActive</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>EcFanWarningActive</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>EcFanAlarmPhase</source>
        <translation>Phasenausfall</translation>
    </message>
    <message>
        <source>EcFanAlarmPowerOverheated</source>
        <translation>Endstufe überhitzt</translation>
    </message>
    <message>
        <source>EcFanAlarmCommunication</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>EcFanAlarmMotorOverheated</source>
        <translation>Motor überhitzt</translation>
    </message>
    <message>
        <source>EcFanAlarmHall</source>
        <translation>Hallsensor defekt</translation>
    </message>
    <message>
        <source>EcFanAlarmBlocked</source>
        <translation>Motor blockiert</translation>
    </message>
    <message>
        <source>EcFanAlarmElectronicsOverheated</source>
        <translation>Elektronik überhitzt</translation>
    </message>
    <message>
        <source>EcFanAlarmDcVoltageHigh</source>
        <translation>DC-Spannung zu hoch</translation>
    </message>
    <message>
        <source>EcFanAlarmDcVoltageLow</source>
        <translation>DC-Spannung zu niedrig</translation>
    </message>
    <message>
        <source>EcFanAlarmSupplyVoltageLow</source>
        <translation>Netzspannung zu niedrig</translation>
    </message>
    <message>
        <source>EcFanAlarmSupplyVoltageHigh</source>
        <translation>Netzspannung zu hoch</translation>
    </message>
    <message>
        <source>EcFanAlarmBrake</source>
        <translation>Bremsung</translation>
    </message>
    <message>
        <source>EcFanAlarmUnknown</source>
        <translation>Unbekannter Alarm</translation>
    </message>
    <message>
        <source>EcFanWarningCurrentLimit</source>
        <translation>Strombegrenzung</translation>
    </message>
    <message>
        <source>EcFanWarningLineImpedanceHigh</source>
        <translation>Netzimpedanz hoch</translation>
    </message>
    <message>
        <source>EcFanWarningPowerLimit</source>
        <translation>Leistungsbegrenzung</translation>
    </message>
    <message>
        <source>EcFanWarningPowerTempHigh</source>
        <translation>Endstufentemperatur hoch</translation>
    </message>
    <message>
        <source>EcFanWarningMotorTempHigh</source>
        <translation>Motortemperatur hoch</translation>
    </message>
    <message>
        <source>EcFanWarningElectronicsTempHigh</source>
        <translation>Elektroniktemperatur hoch</translation>
    </message>
    <message>
        <source>EcFanWarningDcVoltageLow</source>
        <translation>DC-Spannung niedrig</translation>
    </message>
    <message>
        <source>EcFanWarningBrake</source>
        <translation>Bremsung</translation>
    </message>
    <message>
        <source>EcFanWarningSpeedLow</source>
        <translation>Drehzahl zu niedrig</translation>
    </message>
    <message>
        <source>EcFanWarningCableBreak</source>
        <translation>Kabelbruch Sollwerteingang</translation>
    </message>
    <message>
        <source>EcFanWarningHeatingActive</source>
        <translation>Interne Heizung aktiv</translation>
    </message>
    <message>
        <source>EcFanWarningDcVoltageHigh</source>
        <translation>DC-Spannung hoch</translation>
    </message>
    <message>
        <source>EcFanWarningSupplyVoltageHigh</source>
        <translation>Netzspannung hoch</translation>
    </message>
    <message>
        <source>EcFanWarningSheddingActive</source>
        <translation>Abrissfunktion aktiv</translation>
    </message>
    <message>
        <source>EcFanWarningUnknown</source>
        <translation>Unbekannte Warnung</translation>
    </message>
    <message>
        <source>FanCvSrc</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>BusMasterFanCv</source>
        <translation>Bus-Stellwert</translation>
    </message>
    <message>
        <source>StartupDone</source>
        <translation>Inbetriebnahme erfolgt</translation>
    </message>
    <message>
        <source>TempSpSrc</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>PressSpSrc</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>SignalActive</source>
        <translation>Signal aktiv</translation>
    </message>
    <message>
        <source>ManualModeActive</source>
        <translation>Handbetrieb aktiv</translation>
    </message>
    <message>
        <source>InverseRunActive</source>
        <translation>Reversierbetrieb aktiv</translation>
    </message>
    <message>
        <source>MaintenanceRunActive</source>
        <translation>Wartungslauf aktiv</translation>
    </message>
    <message>
        <source>NightSetbackActive</source>
        <translation>Nachtabsenkung aktiv</translation>
    </message>
    <message>
        <source>CurrentReglMode</source>
        <translation>Aktueller Regelmodus</translation>
    </message>
    <message>
        <source>ReleaseActive</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>HumiditySrc</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>SensorHumidityMin</source>
        <translation>Feuchte min.</translation>
    </message>
    <message>
        <source>SensorHumidityMax</source>
        <translation>Feuchte max.</translation>
    </message>
    <message>
        <source>HumidityValue</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Ip4Gateway</source>
        <translation>IPv4-Gateway</translation>
    </message>
    <message>
        <source>Ip4PrefixLength</source>
        <translation>IPv4-Präfixlänge</translation>
    </message>
    <message>
        <source>Ip6Gateway</source>
        <translation>IPv6-Gateway</translation>
    </message>
    <message>
        <source>Ip6PrefixLength</source>
        <translation>IPv6-Präfixlänge</translation>
    </message>
    <message>
        <source>Nameservers</source>
        <translation>Nameserver</translation>
    </message>
    <message>
        <source>SearchDomains</source>
        <translation>Suchdomänen</translation>
    </message>
    <message>
        <source>Timeservers</source>
        <translation>Zeitserver</translation>
    </message>
    <message>
        <source>MacAddress</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>NetworkErrorState</source>
        <translation>Verbindungszustand</translation>
    </message>
    <message>
        <source>OfflineModeOn</source>
        <translation>Offline-Modus</translation>
    </message>
    <message>
        <source>Txio8SoftwareVersion</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>Txio8SerialNumber</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Ip4ConfigMode</source>
        <translation>IPv4-Konfiguration</translation>
    </message>
    <message>
        <source>Ip4AddressActual</source>
        <translation>Aktuelle IPv4-Adresse</translation>
    </message>
    <message>
        <source>Ip4GatewayActual</source>
        <translation>Aktuelles IPv4-Gateway</translation>
    </message>
    <message>
        <source>Ip6ConfigMode</source>
        <translation>IPv6-Konfiguration</translation>
    </message>
    <message>
        <source>Ip6AddressActual</source>
        <translation>Aktuelle IPv6-Adresse</translation>
    </message>
    <message>
        <source>Ip6GatewayActual</source>
        <translation>Aktuelles IPv6-Gateway</translation>
    </message>
    <message>
        <source>NameserversActual</source>
        <translation>Aktuelle Nameserver</translation>
    </message>
    <message>
        <source>TimeserversActual</source>
        <translation>Aktuelle Zeitserver</translation>
    </message>
    <message>
        <source>OneFanWarningActive</source>
        <translation>Ventilatorwarnung</translation>
    </message>
    <message>
        <source>OneFanAlarmActive</source>
        <translation>Ventilatoralarm</translation>
    </message>
    <message>
        <source>AllFansAlarmActive</source>
        <translation>Alle Ventilatoren im Alarm</translation>
    </message>
    <message>
        <source>OneSensorAlarmActive</source>
        <translation>Fühleralarm</translation>
    </message>
    <message>
        <source>ModbusTcpUnitId</source>
        <translation>Unit-ID</translation>
    </message>
    <message>
        <source>ModbusTcpPort</source>
        <translation>TCP-Port</translation>
    </message>
    <message>
        <source>FanCombination</source>
        <translation>Vent.-Kombination</translation>
    </message>
    <message>
        <source>ThresholdCondiFanCvHyst</source>
        <translation>Hysterese Ventilatorstellwert</translation>
    </message>
    <message>
        <source>ThresholdCondiOutletTempHyst</source>
        <translation>Hysterese Austrittstemperatur</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigPressHyst</source>
        <translation>Hysterese Kältemitteldruck</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigTempHyst</source>
        <translation>Hysterese Kältemitteltemperatur</translation>
    </message>
    <message>
        <source>ThresholdCondiAmbientTempHyst</source>
        <translation>Hysterese Umgebungstemperatur</translation>
    </message>
    <message>
        <source>EcFanSpeedCurMin</source>
        <translation>Aktuelle Drehzahl min.</translation>
    </message>
    <message>
        <source>EcFanSpeedCurMax</source>
        <translation>Aktuelle Drehzahl max.</translation>
    </message>
    <message>
        <source>SpOffsetActive</source>
        <translation>Sollwertverschiebung aktiv</translation>
    </message>
    <message>
        <source>SignalMonitorStateActive</source>
        <translation>Signalüberwachung aktiv</translation>
    </message>
    <message>
        <source>SignalMonitorStateHigh</source>
        <translation>Signal zu hoch</translation>
    </message>
    <message>
        <source>SignalMonitorStateLow</source>
        <translation>Signal zu niedrig</translation>
    </message>
    <message>
        <source>SignalMonitorStateAlarm</source>
        <translation>Signalalarm</translation>
    </message>
    <message>
        <source>AnalogInputUsed</source>
        <translation>Eingang belegt</translation>
    </message>
    <message>
        <source>LcmmEffectiveFanStep</source>
        <translation>Wirksame Ventilatorstufe</translation>
    </message>
    <message>
        <source>ModbusWatchdogTimeout</source>
        <translation>Watchdog-Zeit</translation>
    </message>
    <message>
        <source>ModbusWatchdogAlarmActive</source>
        <translation>Watchdog-Alarm</translation>
    </message>
    <message>
        <source>ModbusWatchdogMonitorActive</source>
        <translation>Watchdog-Überwachung aktiv</translation>
    </message>
    <message>
        <source>NoEmcyFanCv</source>
        <translation>Stellwert ohne Notbetrieb</translation>
    </message>
    <message>
        <source>RelTempValue</source>
        <translation>Temperaturdifferenz</translation>
    </message>
    <message>
        <source>EcFanElectronicTemp</source>
        <translation>Elektroniktemperatur</translation>
    </message>
    <message>
        <source>FanPower</source>
        <translation>Ventilatorleistung</translation>
    </message>
    <message>
        <source>FanAirVolume</source>
        <translation>Luftvolumen</translation>
    </message>
    <message>
        <source>FanActive</source>
        <translation>Ventilator aktiv</translation>
    </message>
    <message>
        <source>CurPressPv</source>
        <translation>Aktueller Druck</translation>
    </message>
    <message>
        <source>CurPressSp</source>
        <translation>Aktueller Drucksollwert</translation>
    </message>
    <message>
        <source>CurPressSpDeviation</source>
        <translation>Druckabweichung</translation>
    </message>
    <message>
        <source>CurTempPv</source>
        <translation>Aktuelle Temperatur</translation>
    </message>
    <message>
        <source>CurTempSp</source>
        <translation>Aktueller Temperatursollwert</translation>
    </message>
    <message>
        <source>CurTempSpDeviation</source>
        <translation>Temperaturabweichung</translation>
    </message>
    <message>
        <source>MediumDimension</source>
        <translation>Regelgröße</translation>
    </message>
    <message>
        <source>SpOffsetMode</source>
        <translation>Offsetmodus</translation>
    </message>
    <message>
        <source>PressSpOffsetSrc</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>TempSpOffsetSrc</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>NoOffsetPressSp</source>
        <translation>Drucksollwert ohne Offset</translation>
    </message>
    <message>
        <source>NoOffsetTempSp</source>
        <translation>Temperatursollwert ohne Offset</translation>
    </message>
    <message>
        <source>TavoDeviceType</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>TavoSerialNumber</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>TempSensorCount</source>
        <translation>Temperaturfühler</translation>
    </message>
    <message>
        <source>PressSensorCount</source>
        <translation>Druckaufnehmer</translation>
    </message>
    <message>
        <source>TempSpSignalCount</source>
        <translation>Temperatursollwertsignale</translation>
    </message>
    <message>
        <source>PressSpSignalCount</source>
        <translation>Drucksollwertsignale</translation>
    </message>
    <message>
        <source>FanCvSignalCount</source>
        <translation>Ventilatorstellwertsignale</translation>
    </message>
    <message>
        <source>TempSpOffsetSignalCount</source>
        <translation>Temperaturoffsetsignale</translation>
    </message>
    <message>
        <source>PressSpOffsetSignalCount</source>
        <translation>Druckoffsetsignale</translation>
    </message>
    <message>
        <source>HumiditySensorCount</source>
        <translation>Feuchtefühler</translation>
    </message>
    <message>
        <source>ModbusMapping</source>
        <translation>Registerbelegung</translation>
    </message>
    <message>
        <source>PageSrc</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>ModbusDataFormat</source>
        <translation>Datenformat</translation>
    </message>
    <message>
        <source>SubcoolerFanCv</source>
        <translation>Unterkühler-Stellwert</translation>
    </message>
    <message>
        <source>SubcoolerActive</source>
        <translation>Unterkühler aktiv</translation>
    </message>
    <message>
        <source>CurIp4PrefixLength</source>
        <translation>Aktuelle IPv4-Präfixlänge</translation>
    </message>
    <message>
        <source>CurIp6PrefixLength</source>
        <translation>Aktuelle IPv6-Präfixlänge</translation>
    </message>
    <message>
        <source>CurIp4Netmask</source>
        <translation>Aktuelle IPv4-Netzmaske</translation>
    </message>
    <message>
        <source>CurIp6Netmask</source>
        <translation>Aktuelle IPv6-Netzmaske</translation>
    </message>
    <message>
        <source>Nameserver</source>
        <translation>Nameserver</translation>
    </message>
    <message>
        <source>Timeserver</source>
        <translation>Zeitserver</translation>
    </message>
    <message>
        <source>SearchDomain</source>
        <translation>Suchdomäne</translation>
    </message>
    <message>
        <source>CurNameserver</source>
        <translation>Aktueller Nameserver</translation>
    </message>
    <message>
        <source>CurTimeserver</source>
        <translation>Aktueller Zeitserver</translation>
    </message>
    <message>
        <source>CurSearchDomain</source>
        <translation>Aktuelle Suchdomäne</translation>
    </message>
    <message>
        <source>SystemDate</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>SystemTime</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>AnalogInputProfile</source>
        <translation>Eingangsprofil</translation>
    </message>
    <message>
        <source>DigitalSignalFailSafe</source>
        <translation>Sicherer Zustand</translation>
    </message>
    <message>
        <source>AnalogOutputProfile</source>
        <translation>Ausgangsprofil</translation>
    </message>
    <message>
        <source>IocSoftwareVersion</source>
        <translation>Software E/A-Controller</translation>
    </message>
    <message>
        <source>TavoSoftwareVersion</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>ModbusVersion</source>
        <translation>Modbus-Version</translation>
    </message>
    <message>
        <source>MaintenanceRunIntervalRemaining</source>
        <translation>Nächster Wartungslauf in</translation>
    </message>
    <message>
        <source>InverseRunIntervalRemaining</source>
        <translation>Nächster Reversierbetrieb in</translation>
    </message>
    <message>
        <source>FanGroupCount</source>
        <translation>Anzahl Ventilatorgruppen</translation>
    </message>
    <message>
        <source>CurPolicyEcFanSpeedMin</source>
        <translation>Drehzahl min. (Vorgabe)</translation>
    </message>
    <message>
        <source>CurPolicyEcFanSpeedMax</source>
        <translation>Drehzahl max. (Vorgabe)</translation>
    </message>
    <message>
        <source>CurEcFanSpeedMaxLimit</source>
        <translation>Drehzahlgrenze</translation>
    </message>
    <message>
        <source>ModbusWatchdogOn</source>
        <translation>Watchdog</translation>
    </message>
    <message>
        <source>Ip4Nameserver</source>
        <translation>IPv4-Nameserver</translation>
    </message>
    <message>
        <source>CurIp4Nameserver</source>
        <translation>Aktueller IPv4-Nameserver</translation>
    </message>
    <message>
        <source>Ip6Nameserver</source>
        <translation>IPv6-Nameserver</translation>
    </message>
    <message>
        <source>CurIp6Nameserver</source>
        <translation>Aktueller IPv6-Nameserver</translation>
    </message>
    <message>
        <source>Rs485Polarization</source>
        <translation>Polarisierung</translation>
    </message>
    <message>
        <source>ManualModeTime</source>
        <translation>Dauer Handbetrieb</translation>
    </message>
    <message>
        <source>ManualModeTimeRemaining</source>
        <translation>Restzeit Handbetrieb</translation>
    </message>
    <message>
        <source>BypassValveTempMin</source>
        <translation>Temperatur min.</translation>
    </message>
    <message>
        <source>BypassValveTempHyst</source>
        <translation>Temperaturhysterese</translation>
    </message>
    <message>
        <source>BypassValvePos</source>
        <translation>Ventilstellung</translation>
    </message>
    <message>
        <source>HrcValveTempMin</source>
        <translation>Temperatur min.</translation>
    </message>
    <message>
        <source>HrcValveTempMax</source>
        <translation>Temperatur max.</translation>
    </message>
    <message>
        <source>HrcValveTempHyst</source>
        <translation>Temperaturhysterese</translation>
    </message>
    <message>
        <source>HrcValveControlDelay</source>
        <translation>Regelverzögerung</translation>
    </message>
    <message>
        <source>HrcValvePos</source>
        <translation>Ventilstellung</translation>
    </message>
    <message>
        <source>HrcRequestActive</source>
        <translation>WRG-Anforderung</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMax</source>
        <translation>Ventilstellung max.</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveMinPos</source>
        <translation>Ventilstellung min.</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveMaxPos</source>
        <translation>Ventilstellung max.</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveFanLockPos</source>
        <translation>Ventilstellung Ventilatorsperre</translation>
    </message>
    <message>
        <source>HrcOperationActive</source>
        <translation>WRG-Betrieb aktiv</translation>
    </message>
    <message>
        <source>HrcReleaseActive</source>
        <translation>WRG-Freigabe</translation>
    </message>
    <message>
        <source>BypassValveManualPos</source>
        <translation>Hand-Ventilstellung</translation>
    </message>
    <message>
        <source>HrcValveManualPos</source>
        <translation>Hand-Ventilstellung</translation>
    </message>
    <message>
        <source>BypassValveEmcyPos</source>
        <translation>Notbetrieb-Ventilstellung</translation>
    </message>
    <message>
        <source>HrcValveEmcyPos</source>
        <translation>Notbetrieb-Ventilstellung</translation>
    </message>
    <message>
        <source>HrcSystemAlarmTempMax</source>
        <translation>Alarmtemperatur max.</translation>
    </message>
    <message>
        <source>HrcSystemAlarmTempMaxActive</source>
        <translation>Alarmtemperatur überschritten</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStartTime</source>
        <translation>Alarmverzögerung</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTime</source>
        <translation>Sperrzeit</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTimeRemaining</source>
        <translation>Restsperrzeit</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTimeActive</source>
        <translation>Sperrzeit aktiv</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTempHyst</source>
        <translation>Hysterese Sperrtemperatur</translation>
    </message>
    <message>
        <source>HrcSystemStartupTime</source>
        <translation>Anlaufzeit</translation>
    </message>
    <message>
        <source>HrcSystemStartupTimeRemaining</source>
        <translation>Restanlaufzeit</translation>
    </message>
    <message>
        <source>HrcSystemStartupTimeActive</source>
        <translation>Anlaufzeit aktiv</translation>
    </message>
    <message>
        <source>HrcSystemMonitorActive</source>
        <translation>Systemüberwachung aktiv</translation>
    </message>
    <message>
        <source>TempLimitSpOffsetMax</source>
        <translation>Temperatur Offsetbegrenzung</translation>
    </message>
    <message>
        <source>LimitSpOffsetMaxActive</source>
        <translation>Offsetbegrenzung aktiv</translation>
    </message>
    <message>
        <source>OutletTempLessBypassValveTempMin</source>
        <translation>Austrittstemp. &lt; min.</translation>
    </message>
    <message>
        <source>OutletTempLessBypassValveTempMinPlusBypassValveTempHyst</source>
        <translation>Austrittstemp. &lt; min. + Hyst.</translation>
    </message>
    <message>
        <source>OutletTempLessBypassValveTempMinMinusBypassValveTempHyst</source>
        <translation>Austrittstemp. &lt; min. − Hyst.</translation>
    </message>
    <message>
        <source>InletTempLessHrcValveTempMin</source>
        <translation>Eintrittstemp. &lt; min.</translation>
    </message>
    <message>
        <source>InletTempLessHrcValveTempMinAndHrcRequestActive</source>
        <translation>Eintrittstemp. &lt; min. und WRG-Anforderung</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcValveTempMax</source>
        <translation>Eintrittstemp. &gt; max.</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcValveTempMaxAndHrcRequestActive</source>
        <translation>Eintrittstemp. &gt; max. und WRG-Anforderung</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcValveTempMaxMinusHrcValveTempHyst</source>
        <translation>Eintrittstemp. &gt; max. − Hyst.</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcSystemAlarmTempMaxAndHrcRequestActive</source>
        <translation>Eintrittstemp. &gt; Alarm max. und WRG-Anforderung</translation>
    </message>
    <message>
        <source>EcFanSerialNumber</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>HrcFanLockActive</source>
        <translation>WRG-Ventilatorsperre</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpActive</source>
        <translation>Pumpenalarm</translation>
    </message>
    <message>
        <source>OneCirculationPumpWarningActive</source>
        <translation>Pumpenwarnung</translation>
    </message>
    <message>
        <source>BypassValveOn</source>
        <translation>Bypassventil</translation>
    </message>
    <message>
        <source>HrcOperationOn</source>
        <translation>WRG-Betrieb</translation>
    </message>
    <message>
        <source>FanLockSignalSrc</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>FanLockActive</source>
        <translation>Ventilatorsperre</translation>
    </message>
    <message>
        <source>LimitSpOffsetMaxSignalSrc</source>
        <translation>Quelle Offsetbegrenzung</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMaxSignalSrc</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMaxActive</source>
        <translation>Ventilbegrenzung aktiv</translation>
    </message>
    <message>
        <source>BypassValveEmcyTempMin</source>
        <translation>Notbetriebstemperatur min.</translation>
    </message>
    <message>
        <source>BypassValveEmcyTempMax</source>
        <translation>Notbetriebstemperatur max.</translation>
    </message>
    <message>
        <source>BypassValveEmcyAlarmDelay</source>
        <translation>Alarmverzögerung</translation>
    </message>
    <message>
        <source>HrcValveEmcyTempMin</source>
        <translation>Notbetriebstemperatur min.</translation>
    </message>
    <message>
        <source>HrcValveEmcyTempMax</source>
        <translation>Notbetriebstemperatur max.</translation>
    </message>
    <message>
        <source>HrcValveEmcyAlarmDelay</source>
        <translation>Alarmverzögerung</translation>
    </message>
    <message>
        <source>BypassValveEmcyAlarmActive</source>
        <translation>Notbetriebsalarm</translation>
    </message>
    <message>
        <source>HrcValveEmcyAlarmActive</source>
        <translation>Notbetriebsalarm</translation>
    </message>
    <message>
        <source>OneValveEmcyAlarmActive</source>
        <translation>Ventil-Notbetriebsalarm</translation>
    </message>
    <message>
        <source>BypassValveEmcyTempHyst</source>
        <translation>Hysterese Notbetriebstemperatur</translation>
    </message>
    <message>
        <source>HrcValveEmcyTempHyst</source>
        <translation>Hysterese Notbetriebstemperatur</translation>
    </message>
    <message>
        <source>OneTempGroupAlarmActive</source>
        <translation>Temperaturalarm</translation>
    </message>
    <message>
        <source>OnePressGroupAlarmActive</source>
        <translation>Druckalarm</translation>
    </message>
    <message>
        <source>OneHumidityGroupAlarmActive</source>
        <translation>Feuchtealarm</translation>
    </message>
    <message>
        <source>OneSpreadGroupAlarmActive</source>
        <translation>ΔT-Alarm</translation>
    </message>
    <message>
        <source>MonitorReglAlarmOn</source>
        <translation>Überwachungsalarm melden</translation>
    </message>
    <message>
        <source>MonitorReglWarningOn</source>
        <translation>Überwachungswarnung melden</translation>
    </message>
    <message>
        <source>MonitorTempGroupAlarmOn</source>
        <translation>Temperaturalarm melden</translation>
    </message>
    <message>
        <source>MonitorPressGroupAlarmOn</source>
        <translation>Druckalarm melden</translation>
    </message>
    <message>
        <source>MonitorHumidityGroupAlarmOn</source>
        <translation>Feuchtealarm melden</translation>
    </message>
    <message>
        <source>MonitorSpreadGroupAlarmOn</source>
        <translation>ΔT-Alarm melden</translation>
    </message>
    <message>
        <source>MonitorInletTempDuration</source>
        <translation>Verzögerung Eintrittstemperatur</translation>
    </message>
    <message>
        <source>MonitorOutletTempDuration</source>
        <translation>Verzögerung Austrittstemperatur</translation>
    </message>
    <message>
        <source>MonitorAmbientTempDuration</source>
        <translation>Verzögerung Umgebungstemperatur</translation>
    </message>
    <message>
        <source>MonitorBrinePressDuration</source>
        <translation>Verzögerung Soledruck</translation>
    </message>
    <message>
        <source>MonitorRefrigTempMin</source>
        <translation>Kältemitteltemperatur min.</translation>
    </message>
    <message>
        <source>MonitorRefrigTempMax</source>
        <translation>Kältemitteltemperatur max.</translation>
    </message>
    <message>
        <source>MonitorRefrigTempHyst</source>
        <translation>Hysterese Kältemitteltemperatur</translation>
    </message>
    <message>
        <source>MonitorRefrigTempDuration</source>
        <translation>Verzögerung Kältemitteltemperatur</translation>
    </message>
    <message>
        <source>MonitorRefrigPressMin</source>
        <translation>Kältemitteldruck min.</translation>
    </message>
    <message>
        <source>MonitorRefrigPressMax</source>
        <translation>Kältemitteldruck max.</translation>
    </message>
    <message>
        <source>MonitorRefrigPressHyst</source>
        <translation>Hysterese Kältemitteldruck</translation>
    </message>
    <message>
        <source>MonitorRefrigPressDuration</source>
        <translation>Verzögerung Kältemitteldruck</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityMin</source>
        <translation>Umgebungsfeuchte min.</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityMax</source>
        <translation>Umgebungsfeuchte max.</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityHyst</source>
        <translation>Hysterese Umgebungsfeuchte</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityDuration</source>
        <translation>Verzögerung Umgebungsfeuchte</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempMin</source>
        <translation>Feuchtkugeltemperatur min.</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempMax</source>
        <translation>Feuchtkugeltemperatur max.</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempHyst</source>
        <translation>Hysterese Feuchtkugeltemperatur</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempDuration</source>
        <translation>Verzögerung Feuchtkugeltemperatur</translation>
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
        <translation>ΔT-Hysterese</translation>
    </message>
    <message>
        <source>MonitorSpreadRefrigTempAmbientTempDuration</source>
        <translation>ΔT-Verzögerung</translation>
    </message>
    <message>
        <source>AmbientTempMinMonitorSpreadRefrigTempAmbientTemp</source>
        <translation>Umgebungstemperatur min.</translation>
    </message>
    <message>
        <source>FanCvMinMonitorSpreadRefrigTempAmbientTemp</source>
        <translation>Ventilatorstellwert min.</translation>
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
        <translation>ΔT-Hysterese</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempOutletTempDuration</source>
        <translation>ΔT-Verzögerung</translation>
    </message>
    <message>
        <source>AmbientTempMinMonitorSpreadInletTempOutletTemp</source>
        <translation>Umgebungstemperatur min.</translation>
    </message>
    <message>
        <source>FanCvMinMonitorSpreadInletTempOutletTemp</source>
        <translation>Ventilatorstellwert min.</translation>
    </message>
    <message>
        <source>BypassValvePosMaxMonitorSpreadInletTempOutletTemp</source>
        <translation>Bypassventilstellung max.</translation>
    </message>
    <message>
        <source>HrcValvePosMaxMonitorSpreadInletTempOutletTemp</source>
        <translation>WRG-Ventilstellung max.</translation>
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
        <translation>ΔT-Hysterese</translation>
    </message>
    <message>
        <source>MonitorSpreadOutletTempAmbientTempDuration</source>
        <translation>ΔT-Verzögerung</translation>
    </message>
    <message>
        <source>AmbientTempMinMonitorSpreadOutletTempAmbientTemp</source>
        <translation>Umgebungstemperatur min.</translation>
    </message>
    <message>
        <source>FanCvMinMonitorSpreadSpreadOutletTempAmbientTemp</source>
        <translation>Ventilatorstellwert min.</translation>
    </message>
    <message>
        <source>BypassValvePosMaxMonitorSpreadOutletTempAmbientTemp</source>
        <translation>Bypassventilstellung max.</translation>
    </message>
    <message>
        <source>HrcValvePosMaxMonitorSpreadOutletTempAmbientTemp</source>
        <translation>WRG-Ventilstellung max.</translation>
    </message>
    <message>
        <source>MonitorAlarmDelayRemaining</source>
        <translation>Restzeit Alarmverzögerung</translation>
    </message>
    <message>
        <source>OneMonitorReglAlarmActive</source>
        <translation>Überwachungsalarm</translation>
    </message>
    <message>
        <source>OneMonitorReglWarningActive</source>
        <translation>Überwachungswarnung</translation>
    </message>
    <message>
        <source>LedWarningActive</source>
        <translation>Warn-LED</translation>
    </message>
    <message>
        <source>MonitorCondiDisableActive</source>
        <translation>Überwachung ausgesetzt</translation>
    </message>
    <message>
        <source>OneTxio8WarningActive</source>
        <translation>TXIO-08-Warnung</translation>
    </message>
    <message>
        <source>StartupPostProcess</source>
        <translation>Nachbearbeitung</translation>
    </message>
    <message>
        <source>ZpePlugAndPlayId</source>
        <translation>Plug-and-Play-ID</translation>
    </message>
    <message>
        <source>ZpeSerialNumber</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>UioType1Profile</source>
        <translation>Eingangsprofil</translation>
    </message>
    <message>
        <source>UioType2Profile</source>
        <translation>Ausgangsprofil</translation>
    </message>
    <message>
        <source>SlcmmOn</source>
        <translation>SLCMM</translation>
    </message>
    <message>
        <source>SlcmmActive</source>
        <translation>SLCMM aktiv</translation>
    </message>
    <message>
        <source>SlcmmFanCvMax</source>
        <translation>SLCMM-Stellwert max.</translation>
    </message>
    <message>
        <source>SlcmmCondiTempSpDeviationHyst</source>
        <translation>Hysterese Temperaturabweichung</translation>
    </message>
    <message>
        <source>SlcmmCondiPressSpDeviationHyst</source>
        <translation>Hysterese Druckabweichung</translation>
    </message>
    <message>
        <source>AnalogOutputCurrentMin</source>
        <translation>Strom min.</translation>
    </message>
    <message>
        <source>AnalogOutputCurrentMax</source>
        <translation>Strom max.</translation>
    </message>
    <message>
        <source>AnalogOutputCurrent</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>SlcmmDeviationRangeValid</source>
        <translation>Abweichung im Bereich</translation>
    </message>
    <message>
        <source>SlcmmDeviationMonitorDelay</source>
        <translation>Verzögerung Abweichungsmonitor</translation>
    </message>
    <message>
        <source>FactorySettingsDate</source>
        <translation>Datum Werkseinstellungen</translation>
    </message>
    <message>
        <source>OneFanVitalAlarmActive</source>
        <translation>Ventilatorausfall</translation>
    </message>
    <message>
        <source>AllFansVitalAlarmActive</source>
        <translation>Alle Ventilatoren ausgefallen</translation>
    </message>
    <message>
        <source>DawOn</source>
        <translation>DAWspray</translation>
    </message>
    <message>
        <source>DawWarningActive</source>
        <translation>DAWspray-Warnung</translation>
    </message>
    <message>
        <source>EcFanErrorCableBreak</source>
        <translation>Kabelbruch</translation>
    </message>
    <message>
        <source>HrcControlMode</source>
        <translation>WRG-Regelart</translation>
    </message>
    <message>
        <source>HrcTempSp</source>
        <translation>Temperatursollwert</translation>
    </message>
    <message>
        <source>HrcRelTempSp</source>
        <translation>Relativer Temperatursollwert</translation>
    </message>
    <message>
        <source>HrcSetpointMode</source>
        <translation>Sollwertmodus</translation>
    </message>
    <message>
        <source>CurHrcSpDeviation</source>
        <translation>Sollwertabweichung</translation>
    </message>
    <message>
        <source>ValveCv</source>
        <translation>Ventilstellwert</translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempMin</source>
        <translation>Temperatur min.</translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempMax</source>
        <translation>Temperatur max.</translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempHyst</source>
        <translation>Temperaturhysterese</translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempDuration</source>
        <translation>Temperaturverzögerung</translation>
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
        <translation>ΔT-Hysterese</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempHrcAdvancedControlTempDuration</source>
        <translation>ΔT-Verzögerung</translation>
    </message>
    <message>
        <source>HrcControlWorkingDirection</source>
        <translation>Wirkrichtung</translation>
    </message>
    <message>
        <source>FanDriveType</source>
        <translation>Ventilatorantrieb</translation>
    </message>
    <message>
        <source>FanDriveCv</source>
        <translation>Antriebsstellwert</translation>
    </message>
    <message>
        <source>FanDriveCvMax</source>
        <translation>Antriebsstellwert max.</translation>
    </message>
    <message>
        <source>ExtFanDriveAlarmActive</source>
        <translation>Antriebsalarm</translation>
    </message>
    <message>
        <source>ExtFanAlarmActive</source>
        <translation>Ventilatoralarm</translation>
    </message>
    <message>
        <source>OneExtFanDriveAlarmActive</source>
        <translation>Externer Antriebsalarm</translation>
    </message>
    <message>
        <source>OneExtFanAlarmActive</source>
        <translation>Externer Ventilatoralarm</translation>
    </message>
    <message>
        <source>LcmmActive</source>
        <translation>LCMM aktiv</translation>
    </message>
    <message>
        <source>FanInverseAvail</source>
        <translation>Reversierbetrieb verfügbar</translation>
    </message>
    <message>
        <source>EcFanProtocolVersion</source>
        <translation>Protokollversion</translation>
    </message>
    <message>
        <source>FanBreakFreeAvail</source>
        <translation>Losbrechfunktion verfügbar</translation>
    </message>
    <message>
        <source>AirVolumeFlowMax</source>
        <translation>Luftvolumenstrom max.</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Aufstellhöhe</translation>
    </message>
    <message>
        <source>ImpulseSrc</source>
        <translation>Impulseingang</translation>
    </message>
    <message>
        <source>PadWaterMeterImpulseRate</source>
        <translation>Impulswertigkeit</translation>
    </message>
    <message>
        <source>PadWaterMeterImpulseUnit</source>
        <translation>Impulseinheit</translation>
    </message>
    <message>
        <source>PadWaterMeterConsumptionAbs</source>
        <translation>Wasserverbrauch</translation>
    </message>
    <message>
        <source>PadCurWaterFlowPv</source>
        <translation>Wasserdurchfluss</translation>
    </message>
    <message>
        <source>PadWettingCondiFanCvMin</source>
        <translation>Ventilatorstellwert min.</translation>
    </message>
    <message>
        <source>PadWettingCondiFanCvMinOff</source>
        <translation>Ventilatorstellwert min. aus</translation>
    </message>
    <message>
        <source>PadWettingCondiAmbientTempMin</source>
        <translation>Umgebungstemperatur min.</translation>
    </message>
    <message>
        <source>PadDrainInterval</source>
        <translation>Entleerungsintervall</translation>
    </message>
    <message>
        <source>PadFrostTemp</source>
        <translation>Frosttemperatur</translation>
    </message>
    <message>
        <source>PadWaterFlowSpMin</source>
        <translation>Wasserdurchfluss-Sollwert min.</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactorStep</source>
        <translation>Modusfaktor Schritt</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactorDelay</source>
        <translation>Modusfaktor Verzögerung</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactorMax</source>
        <translation>Modusfaktor max.</translation>
    </message>
    <message>
        <source>PadWaterFlowSpPostFactor</source>
        <translation>Nachfaktor</translation>
    </message>
    <message>
        <source>PadWaterFlowSpBase</source>
        <translation>Basis-Durchfluss-Sollwert</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactor</source>
        <translation>Modusfaktor</translation>
    </message>
    <message>
        <source>PadCurWaterFlowSp</source>
        <translation>Wasserdurchfluss-Sollwert</translation>
    </message>
    <message>
        <source>PadFullLoadReleaseActive</source>
        <translation>Volllastfreigabe</translation>
    </message>
    <message>
        <source>PadFullLoadCondiFanCvMin</source>
        <translation>Ventilatorstellwert min.</translation>
    </message>
    <message>
        <source>PadFullLoadBypassOn</source>
        <translation>Volllast-Bypass</translation>
    </message>
    <message>
        <source>PadFullLoadActive</source>
        <translation>Volllast aktiv</translation>
    </message>
    <message>
        <source>PadWaterFlowMax</source>
        <translation>Wasserdurchfluss max.</translation>
    </message>
    <message>
        <source>PadWettingValvePidGain</source>
        <translation>Verstärkung Kp</translation>
    </message>
    <message>
        <source>PadWettingValvePidTi</source>
        <translation>Nachstellzeit Ti</translation>
    </message>
    <message>
        <source>PadWettingValveCvMax</source>
        <translation>Ventilstellwert max.</translation>
    </message>
    <message>
        <source>PadWettingValveCv</source>
        <translation>Ventilstellwert</translation>
    </message>
    <message>
        <source>PadDrainValveClose</source>
        <translation>Entleerungsventil geschlossen</translation>
    </message>
    <message>
        <source>PadFanCvSrc</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>PadFanCv</source>
        <translation>Ventilatorstellwert</translation>
    </message>
    <message>
        <source>PadWettingActive</source>
        <translation>Befeuchtung aktiv</translation>
    </message>
    <message>
        <source>PadDrainActive</source>
        <translation>Entleerung aktiv</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnDelay</source>
        <translation>Verzögerung Abweichungswarnung</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnMax</source>
        <translation>Abweichung max.</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnActive</source>
        <translation>Abweichungswarnung</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingOn</source>
        <translation>Überwachung Benetzungszeit</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnActive</source>
        <translation>Vorwarnung Benetzungszeit</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnConfirmed</source>
        <translation>Vorwarnung Benetzungszeit quittiert</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingWarnActive</source>
        <translation>Warnung Benetzungszeit</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingInterval</source>
        <translation>Intervall Benetzungszeit</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingIntervalElapsed</source>
        <translation>Benetzungszeit abgelaufen</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingIntervalRemaining</source>
        <translation>Restliche Benetzungszeit</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeOn</source>
        <translation>Überwachung Gesamtzeit</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnActive</source>
        <translation>Vorwarnung Gesamtzeit</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnConfirmed</source>
        <translation>Vorwarnung Gesamtzeit quittiert</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeWarnActive</source>
        <translation>Warnung Gesamtzeit</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeInterval</source>
        <translation>Intervall Gesamtzeit</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeIntervalElapsed</source>
        <translation>Gesamtzeit abgelaufen</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeIntervalRemaining</source>
        <translation>Restliche Gesamtzeit</translation>
    </message>
    <message>
        <source>PadServiceMonitorPreWarnThreshold</source>
        <translation>Vorwarnschwelle</translation>
    </message>
    <message>
        <source>PadServiceMonitorWarnActive</source>
        <translation>Servicewarnung</translation>
    </message>
    <message>
        <source>PadManualWettingValveCv</source>
        <translation>Hand-Ventilstellwert</translation>
    </message>
    <message>
        <source>PadManualDrain</source>
        <translation>Manuelle Entleerung</translation>
    </message>
    <message>
        <source>PadSurgeOn</source>
        <translation>Spülung</translation>
    </message>
    <message>
        <source>PadSurgeDuration</source>
        <translation>Spüldauer</translation>
    </message>
    <message>
        <source>PadSurgeInterval</source>
        <translation>Spülintervall</translation>
    </message>
    <message>
        <source>PadSurgeActive</source>
        <translation>Spülung aktiv</translation>
    </message>
    <message>
        <source>PadBusExtDrain</source>
        <translation>Bus-Entleerungsanforderung</translation>
    </message>
    <message>
        <source>PadExtDrainActive</source>
        <translation>Externe Entleerung aktiv</translation>
    </message>
    <message>
        <source>MotorManagementAvail</source>
        <translation>Motormanagement verfügbar</translation>
    </message>
    <message>
        <source>MotorManagementOn</source>
        <translation>Motormanagement</translation>
    </message>
    <message>
        <source>MotorManagementActive</source>
        <translation>Motormanagement aktiv</translation>
    </message>
    <message>
        <source>HydroPadAvail</source>
        <translation>Pad-Befeuchtung verfügbar</translation>
    </message>
    <message>
        <source>HydroPadOn</source>
        <translation>Pad-Befeuchtung</translation>
    </message>
    <message>
        <source>HydroPadActive</source>
        <translation>Pad-Befeuchtung aktiv</translation>
    </message>
    <message>
        <source>PadReleaseActive</source>
        <translation>Befeuchtungsfreigabe</translation>
    </message>
    <message>
        <source>HydroReglOperationActive</source>
        <translation>Befeuchtungsbetrieb</translation>
    </message>
    <message>
        <source>PadServiceMonitorWarnConfirmed</source>
        <translation>Servicewarnung quittiert</translation>
    </message>
    <message>
        <source>StartupReallyDone</source>
        <translation>Inbetriebnahme abgeschlossen</translation>
    </message>
    <message>
        <source>PadFullLoadBypassActive</source>
        <translation>Volllast-Bypass aktiv</translation>
    </message>
    <message>
        <source>PadWettingValveCvPid</source>
        <translation>Ventilstellwert (PID)</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnCommandExecuted</source>
        <translation>Vorwarnung Benetzung bearbeitet</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnCommandExecuted</source>
        <translation>Vorwarnung Gesamtzeit bearbeitet</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnInterval</source>
        <translation>Vorwarnintervall Benetzungszeit</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnInterval</source>
        <translation>Vorwarnintervall Gesamtzeit</translation>
    </message>
    <message>
        <source>TavoSystemVariant</source>
        <translation>Systemvariante</translation>
    </message>
    <message>
        <source>AllReglAlarmActive</source>
        <translation>Gerätealarm</translation>
    </message>
    <message>
        <source>AllReglWarningActive</source>
        <translation>Gerätewarnung</translation>
    </message>
    <message>
        <source>MotorReglAlarmActive</source>
        <translation>Alarm Motormanagement</translation>
    </message>
    <message>
        <source>MotorReglWarningActive</source>
        <translation>Warnung Motormanagement</translation>
    </message>
    <message>
        <source>MotorReglOperationActive</source>
        <translation>Betrieb Motormanagement</translation>
    </message>
    <message>
        <source>HydroReglAlarmActive</source>
        <translation>Befeuchtungsalarm</translation>
    </message>
    <message>
        <source>HydroReglWarningActive</source>
        <translation>Befeuchtungswarnung</translation>
    </message>
    <message>
        <source>LedAlarmActive</source>
        <translation>Alarm-LED</translation>
    </message>
    <message>
        <source>LedOperationActive</source>
        <translation>Betriebs-LED</translation>
    </message>
    <message>
        <source>PadWaterFlowSpAlarmActive</source>
        <translation>Alarm Wasserdurchfluss-Sollwert</translation>
    </message>
    <message>
        <source>PadManualModeOn</source>
        <translation>Handbetrieb</translation>
    </message>
    <message>
        <source>PadManualModeActive</source>
        <translation>Handbetrieb aktiv</translation>
    </message>
    <message>
        <source>EcFanRemainingLifetimeHour</source>
        <translation>Restlebensdauer</translation>
    </message>
    <message>
        <source>EcFanRemainingLifetimePercent</source>
        <translation>Restlebensdauer</translation>
    </message>
    <message>
        <source>EcFanModulationLevelDistribution</source>
        <translation>Verteilung Aussteuerungsgrad</translation>
    </message>
    <message>
        <source>EcFanGroupModulationLevelDistribution</source>
        <translation>Verteilung Aussteuerungsgrad Gruppe</translation>
    </message>
    <message>
        <source>EnergyConsumption</source>
        <translation>Energieverbrauch</translation>
    </message>
    <message>
        <source>MotorReglOperationActiveTime</source>
        <translation>Motorbetriebszeit</translation>
    </message>
    <message>
        <source>CurPolicyEcFanCvMin</source>
        <translation>Stellwert min. (Vorgabe)</translation>
    </message>
    <message>
        <source>OutputFanSystemCv</source>
        <translation>Systemstellwert</translation>
    </message>
    <message>
        <source>OutputFanGroupCv</source>
        <translation>Gruppenstellwert</translation>
    </message>
    <message>
        <source>ModbusWatchdogMode</source>
        <translation>Watchdog-Modus</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingIntervalElapsedAbs</source>
        <translation>Benetzungszeit gesamt</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeIntervalElapsedAbs</source>
        <translation>Gesamtzeit insgesamt</translation>
    </message>
    <message>
        <source>OneModbusWatchdogWarningActive</source>
        <translation>Modbus-Watchdog-Warnung</translation>
    </message>
    <message>
        <source>FreeCoolingValveManualPos</source>
        <translation>Hand-Ventilstellung</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyPos</source>
        <translation>Notbetrieb-Ventilstellung</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyTempMin</source>
        <translation>Notbetriebstemperatur min.</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyTempMax</source>
        <translation>Notbetriebstemperatur max.</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyTempHyst</source>
        <translation>Hysterese Notbetriebstemperatur</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyAlarmDelay</source>
        <translation>Alarmverzögerung</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyAlarmActive</source>
        <translation>Notbetriebsalarm</translation>
    </message>
    <message>
        <source>OneFreeCoolingValveOperationActive</source>
        <translation>Betrieb freie Kühlung</translation>
    </message>
    <message>
        <source>FreeCoolingReleaseActive</source>
        <translation>Freigabe freie Kühlung</translation>
    </message>
    <message>
        <source>FreeCoolingOn</source>
        <translation>Freie Kühlung</translation>
    </message>
    <message>
        <source>FreeCoolingActive</source>
        <translation>Freie Kühlung aktiv</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvBase</source>
        <translation>Grundstellwert</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvStart</source>
        <translation>Startstellwert</translation>
    </message>
    <message>
        <source>FreeCoolingValvePidGain</source>
        <translation>Verstärkung Kp</translation>
    </message>
    <message>
        <source>FreeCoolingValvePidTi</source>
        <translation>Nachstellzeit Ti</translation>
    </message>
    <message>
        <source>FreeCoolingValvePidTd</source>
        <translation>Vorhaltezeit Td</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvPid</source>
        <translation>Ventilstellwert (PID)</translation>
    </message>
    <message>
        <source>FreeCoolingValveCv</source>
        <translation>Ventilstellwert</translation>
    </message>
    <message>
        <source>SignalFreeCoolingValveCvMin</source>
        <translation>Ventilstellwert min.</translation>
    </message>
    <message>
        <source>SignalFreeCoolingValveCvMax</source>
        <translation>Ventilstellwert max.</translation>
    </message>
    <message>
        <source>BusMasterFreeCoolingValveCv</source>
        <translation>Bus-Ventilstellwert</translation>
    </message>
    <message>
        <source>AnalogMasterFreeCoolingValveCv</source>
        <translation>Analoger Ventilstellwert</translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTempMin</source>
        <translation>Umgebungstemperatur min.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTempMax</source>
        <translation>Umgebungstemperatur max.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTempHyst</source>
        <translation>Hysterese Umgebungstemperatur</translation>
    </message>
    <message>
        <source>FreeCoolingCondiSpreadOutletTempAmbientTempMin</source>
        <translation>ΔT Austritt/Umgebung min.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiSpreadOutletTempAmbientTempHyst</source>
        <translation>Hysterese ΔT Austritt/Umgebung</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorTimeStamp</source>
        <translation>Zeitstempel Schwingung</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorSpeed</source>
        <translation>Drehzahl Schwingungsmessung</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocityX</source>
        <translation>Harmonische Schwinggeschw. X</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocityY</source>
        <translation>Harmonische Schwinggeschw. Y</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocityZ</source>
        <translation>Harmonische Schwinggeschw. Z</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocitySum</source>
        <translation>Harmonische Schwinggeschw. gesamt</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocityX</source>
        <translation>Effektive Schwinggeschw. X</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocityY</source>
        <translation>Effektive Schwinggeschw. Y</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocityZ</source>
        <translation>Effektive Schwinggeschw. Z</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocitySum</source>
        <translation>Effektive Schwinggeschw. gesamt</translation>
    </message>
    <message>
        <source>EcFanVibrationStatus</source>
        <translation>Schwingungsstatus</translation>
    </message>
    <message>
        <source>EcFanVibrationVelocityMin</source>
        <translation>Schwinggeschw. min.</translation>
    </message>
    <message>
        <source>EcFanVibrationVelocityMax</source>
        <translation>Schwinggeschw. max.</translation>
    </message>
    <message>
        <source>MasterFreeCoolingValveCv</source>
        <translation>Master-Ventilstellwert</translation>
    </message>
    <message>
        <source>FreeCoolingFanLockCondiValveCvMax</source>
        <translation>Ventilatorsperre Stellwert max.</translation>
    </message>
    <message>
        <source>FreeCoolingFanLockActive</source>
        <translation>Sperre freie Kühlung</translation>
    </message>
    <message>
        <source>FreeCoolingValvePosMinMonitorSpreadInletTempOutletTemp</source>
        <translation>Freikühlventilstellung min.</translation>
    </message>
    <message>
        <source>FreeCoolingValvePosMinMonitorSpreadOutletTempAmbientTemp</source>
        <translation>Freikühlventilstellung min.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiTempSpDeviationMin</source>
        <translation>Sollwertabweichung min.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiTempSpDeviationHyst</source>
        <translation>Hysterese Sollwertabweichung</translation>
    </message>
    <message>
        <source>EcFanModulationLevelDistributionAvail</source>
        <translation>Aussteuerungsverteilung verfügbar</translation>
    </message>
    <message>
        <source>EcFanModulationLevelDistributionCount</source>
        <translation>Anzahl Aussteuerungsverteilung</translation>
    </message>
    <message>
        <source>SystemResetEvent</source>
        <translation>Reset-Ursache</translation>
    </message>
    <message>
        <source>SystemResetEventDate</source>
        <translation>Reset-Datum</translation>
    </message>
    <message>
        <source>SystemResetEventTime</source>
        <translation>Reset-Uhrzeit</translation>
    </message>
    <message>
        <source>SystemResetEventRandomNumber</source>
        <translation>Reset-Nummer</translation>
    </message>
    <message>
        <source>PasswordProtectionPassword</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>PasswordProtectionSecurityLevel</source>
        <translation>Sicherheitsstufe</translation>
    </message>
    <message>
        <source>PasswordProtectionSecurityLevelStatus</source>
        <translation>Aktuelle Sicherheitsstufe</translation>
    </message>
    <message>
        <source>PasswordProtectionActive</source>
        <translation>Passwortschutz aktiv</translation>
    </message>
    <message>
        <source>VfdErrorCode</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <source>VfdWarningCode</source>
        <translation>Warncode</translation>
    </message>
    <message>
        <source>VfdLocked</source>
        <translation>Umrichter gesperrt</translation>
    </message>
    <message>
        <source>VfdErrorDriveConfiguration</source>
        <translation>Konfigurationsfehler</translation>
    </message>
    <message>
        <source>VfdErrorMotorThermalContact</source>
        <translation>Motor-Thermokontakt</translation>
    </message>
    <message>
        <source>CurFanDriveType</source>
        <translation>Aktueller Antrieb</translation>
    </message>
    <message>
        <source>DeviceDataApiVersion</source>
        <translation>API-Version</translation>
    </message>
    <message>
        <source>DeviceDataEntryCount</source>
        <translation>Anzahl Einträge</translation>
    </message>
    <message>
        <source>DeviceDataRequestedEntryIndex</source>
        <translation>Angeforderter Eintrag</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryIndex</source>
        <translation>Ausgewählter Eintrag</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryKeyLength</source>
        <translation>Schlüssellänge</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryValueLength</source>
        <translation>Wertlänge</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryKeyContent</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryValueContent</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>TwinPumpConnectionType</source>
        <translation>Anschluss Doppelpumpe</translation>
    </message>
    <message>
        <source>TwinPumpType</source>
        <translation>Typ Doppelpumpe</translation>
    </message>
    <message>
        <source>TwinPumpCyclingInterval</source>
        <translation>Wechselintervall</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMaxWarnDelay</source>
        <translation>Verzögerung Wechselwarnung</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMaxDuration</source>
        <translation>Wechseldauer max.</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMinRunTime</source>
        <translation>Laufzeit min.</translation>
    </message>
    <message>
        <source>CirculationPumpOperationActive</source>
        <translation>Pumpe läuft</translation>
    </message>
    <message>
        <source>BasinInletWaterMeterImpulseRate</source>
        <translation>Impulswertigkeit Zulauf</translation>
    </message>
    <message>
        <source>BasinInletWaterMeterImpulseUnit</source>
        <translation>Impulseinheit Zulauf</translation>
    </message>
    <message>
        <source>BasinInletWaterMeterConsumptionAbs</source>
        <translation>Wasserverbrauch Zulauf</translation>
    </message>
    <message>
        <source>BasinInletCurWaterFlowPv</source>
        <translation>Wasserdurchfluss Zulauf</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeterImpulseRate</source>
        <translation>Impulswertigkeit Ablauf</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeterImpulseUnit</source>
        <translation>Impulseinheit Ablauf</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeterConsumptionAbs</source>
        <translation>Wasserverbrauch Ablauf</translation>
    </message>
    <message>
        <source>BasinOutletCurWaterFlowPv</source>
        <translation>Wasserdurchfluss Ablauf</translation>
    </message>
    <message>
        <source>SensorConductivityMin</source>
        <translation>Leitfähigkeit min.</translation>
    </message>
    <message>
        <source>SensorConductivityMax</source>
        <translation>Leitfähigkeit max.</translation>
    </message>
    <message>
        <source>ConductivityValue</source>
        <translation>Leitfähigkeit</translation>
    </message>
    <message>
        <source>AutomaticPurgeOn</source>
        <translation>Automatische Abschlämmung</translation>
    </message>
    <message>
        <source>ConductivityWarnDelay</source>
        <translation>Warnverzögerung</translation>
    </message>
    <message>
        <source>ConductivityWarnMax</source>
        <translation>Warngrenze Leitfähigkeit</translation>
    </message>
    <message>
        <source>ConductivityWarnActive</source>
        <translation>Leitfähigkeitswarnung</translation>
    </message>
    <message>
        <source>PurgeManualDrain</source>
        <translation>Manuelle Abschlämmung</translation>
    </message>
    <message>
        <source>PurgeStartConductivity</source>
        <translation>Abschlämmbeginn bei</translation>
    </message>
    <message>
        <source>PurgeStopConductivity</source>
        <translation>Abschlämmende bei</translation>
    </message>
    <message>
        <source>PurgeStartTimeInterval</source>
        <translation>Verzögerung Abschlämmbeginn</translation>
    </message>
    <message>
        <source>PurgeDelayTimeInterval</source>
        <translation>Verzögerung Abschlämmende</translation>
    </message>
    <message>
        <source>PurgeActive</source>
        <translation>Abschlämmung aktiv</translation>
    </message>
    <message>
        <source>PurgeStartTimeRemaining</source>
        <translation>Abschlämmbeginn in</translation>
    </message>
    <message>
        <source>PurgeDelayTimeRemaining</source>
        <translation>Abschlämmende in</translation>
    </message>
    <message>
        <source>PurgeValveOpen</source>
        <translation>Abschlämmventil offen</translation>
    </message>
    <message>
        <source>PurgeBusExtDrain</source>
        <translation>Bus-Abschlämmanforderung</translation>
    </message>
    <message>
        <source>PurgeExtDrainActive</source>
        <translation>Externe Abschlämmung aktiv</translation>
    </message>
    <message>
        <source>PurgeReleaseActive</source>
        <translation>Abschlämmfreigabe</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorOn</source>
        <translation>Überwachung Umwälzpumpe</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorAvail</source>
        <translation>Pumpenüberwachung verfügbar</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorRequested</source>
        <translation>Pumpenüberwachung angefordert</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorEnabled</source>
        <translation>Pumpenüberwachung freigegeben</translation>
    </message>
    <message>
        <source>OneCirculationPumpMonitorWarningActive</source>
        <translation>Warnung Pumpenüberwachung</translation>
    </message>
    <message>
        <source>AutomaticPurgeAvail</source>
        <translation>Automatische Abschlämmung verfügbar</translation>
    </message>
    <message>
        <source>AutomaticPurgeEnabled</source>
        <translation>Automatische Abschlämmung freigegeben</translation>
    </message>
    <message>
        <source>AutomaticPurgeRequested</source>
        <translation>Automatische Abschlämmung angefordert</translation>
    </message>
    <message>
        <source>CurHrcTempSp</source>
        <translation>Aktueller WRG-Sollwert</translation>
    </message>
    <message>
        <source>CirculationPumpOperatingTime</source>
        <translation>Betriebszeit</translation>
    </message>
    <message>
        <source>CirculationPumpStartCount</source>
        <translation>Anzahl Starts</translation>
    </message>
    <message>
        <source>CirculationPumpPressure</source>
        <translation>Pumpendruck</translation>
    </message>
    <message>
        <source>CirculationPumpPressureSp</source>
        <translation>Pumpendruck-Sollwert</translation>
    </message>
    <message>
        <source>CirculationPumpVolumeFlow</source>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>CirculationPumpMediumTemp</source>
        <translation>Mediumtemperatur</translation>
    </message>
    <message>
        <source>CirculationPumpMotorSpeedRpm</source>
        <translation>Motordrehzahl</translation>
    </message>
    <message>
        <source>CirculationPumpMotorSpeedPercent</source>
        <translation>Motordrehzahl</translation>
    </message>
    <message>
        <source>CirculationPumpLineCurrent</source>
        <translation>Netzstrom</translation>
    </message>
    <message>
        <source>CirculationPumpMotorTemp</source>
        <translation>Motortemperatur</translation>
    </message>
    <message>
        <source>CirculationPumpPower</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>CirculationPumpEnergy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>CirculationPumpSerialNumber</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>GrundfosMagna3ControlMode</source>
        <translation>Pumpenregelart</translation>
    </message>
    <message>
        <source>GrundfosMagna3OperationMode</source>
        <translation>Pumpenbetriebsart</translation>
    </message>
    <message>
        <source>GrundfosMagna3TwinPumpMode</source>
        <translation>Doppelpumpenmodus</translation>
    </message>
    <message>
        <source>GrundfosMagna3TwinPumpSwitchTime</source>
        <translation>Wechselzeit Doppelpumpe</translation>
    </message>
    <message>
        <source>GrundfosMagna3AlarmCode</source>
        <translation>Pumpenalarmcode</translation>
    </message>
    <message>
        <source>GrundfosMagna3WarningCode</source>
        <translation>Pumpenwarncode</translation>
    </message>
    <message>
        <source>HrcTempSpSrc</source>
        <translation>Quelle WRG-Sollwert</translation>
    </message>
    <message>
        <source>ConductivitySensorCount</source>
        <translation>Leitfähigkeitssensoren</translation>
    </message>
    <message>
        <source>ConductivitySrc</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>CirculationPumpProductName</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>CirculationPumpProductNumber</source>
        <translation>Produktnummer</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMaxInterval</source>
        <translation>Wechselintervall max.</translation>
    </message>
    <message>
        <source>VfdFawCode</source>
        <translation>FAW-Code</translation>
    </message>
    <message>
        <source>VfdMotorFreqNominal</source>
        <translation>Motornennfrequenz</translation>
    </message>
    <message>
        <source>VfdFanSpeedNominal</source>
        <translation>Nenndrehzahl</translation>
    </message>
    <message>
        <source>CurVfdMotorFreqMax</source>
        <translation>Motorfrequenz max.</translation>
    </message>
    <message>
        <source>CurVfdMotorFreq</source>
        <translation>Motorfrequenz</translation>
    </message>
    <message>
        <source>EcFanVendorId</source>
        <translation>Hersteller-ID</translation>
    </message>
    <message>
        <source>EcFanAlarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>EcFanWarnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>EnergyConsumptionWattHour</source>
        <translation>Energieverbrauch</translation>
    </message>
    <message>
        <source>NoiseBalancerOn</source>
        <translation>Schallausgleich</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStartRampBegin</source>
        <translation>Anfang Startrampe</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStartRampEnd</source>
        <translation>Ende Startrampe</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStopRampBegin</source>
        <translation>Anfang Stopprampe</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStopRampEnd</source>
        <translation>Ende Stopprampe</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvOffset</source>
        <translation>Stellwertoffset</translation>
    </message>
    <message>
        <source>CurNoiseBalancerFanCvOffset</source>
        <translation>Aktueller Offset</translation>
    </message>
    <message>
        <source>NoiseBalancerActive</source>
        <translation>Schallausgleich aktiv</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvOffsetAvg</source>
        <translation>Mittlerer Offset</translation>
    </message>
    <message>
        <source>EcFanRemainingLifetime</source>
        <translation>Restlebensdauer</translation>
    </message>
    <message>
        <source>PadBusExtSurge</source>
        <translation>Bus-Spülanforderung</translation>
    </message>
    <message>
        <source>PadExtSurgeActive</source>
        <translation>Externe Spülung aktiv</translation>
    </message>
    <message>
        <source>PadSurgeWaterFlowMode</source>
        <translation>Spülwasser-Modus</translation>
    </message>
    <message>
        <source>PadSurgeWaterFlowSp</source>
        <translation>Spülwasser-Sollwert</translation>
    </message>
    <message>
        <source>PadSplitWettingOn</source>
        <translation>Geteilte Befeuchtung</translation>
    </message>
    <message>
        <source>PadSplitWettingUpperFactor</source>
        <translation>Faktor obere Sektion</translation>
    </message>
    <message>
        <source>PadCurWaterFlowMax</source>
        <translation>Akt. Wasserdurchfluss max.</translation>
    </message>
    <message>
        <source>PadSurgeEnforceDurationOn</source>
        <translation>Volle Spüldauer</translation>
    </message>
    <message>
        <source>NightSetbackDuringManualMode</source>
        <translation>Nachtabsenkung im Handbetrieb</translation>
    </message>
    <message>
        <source>PadWettingValveOpenDuringDrain</source>
        <translation>Befeuchtung beim Entleeren</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorDeviceType</source>
        <translation>Typ externes Gerät</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorAlarmOn</source>
        <translation>Alarm externes Gerät melden</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorWarningOn</source>
        <translation>Warnung externes Gerät melden</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorSignalActive</source>
        <translation>Signal externes Gerät</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorAlarmActive</source>
        <translation>Alarm externes Gerät</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorWarningActive</source>
        <translation>Warnung externes Gerät</translation>
    </message>
</context>
<context>
    <name>TextsUnitTypeId</name>
    <message>
        <source>y</source>
        <translation>J</translation>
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
        <translation>Celsius (absolut)</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Fahrenheit (absolute)</source>
        <translation>Fahrenheit (absolut)</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Celsius (relative)</source>
        <translation>Celsius (relativ)</translation>
    </message>
    <message>
        <source>Fahrenheit (relative)</source>
        <translation>Fahrenheit (relativ)</translation>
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
        <translation>Pfund pro Quadratzoll</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>1/min</translation>
    </message>
    <message>
        <source>Revolutions per minute</source>
        <translation>Umdrehungen pro Minute</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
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
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>Bit</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Plain number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Metre</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>Fuß</translation>
    </message>
    <message numerus="yes">
        <source>Month(s)</source>
        <translation>
            <numerusform>Monat</numerusform>
            <numerusform>Monate</numerusform>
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
        <translation>Kubikmeter</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>MetrePerSecond</source>
        <translation>Meter pro Sekunde</translation>
    </message>
    <message>
        <source>ft/min</source>
        <translation>ft/min</translation>
    </message>
    <message>
        <source>FootPerMinute</source>
        <translation>Fuß pro Minute</translation>
    </message>
    <message>
        <source>L/h</source>
        <translation>l/h</translation>
    </message>
    <message>
        <source>LitrePerHour</source>
        <translation>Liter pro Stunde</translation>
    </message>
    <message>
        <source>gpm</source>
        <translation>gpm</translation>
    </message>
    <message>
        <source>GallonPerMinute</source>
        <translation>Gallone pro Minute</translation>
    </message>
    <message>
        <source>m³/h</source>
        <translation>m³/h</translation>
    </message>
    <message>
        <source>CubicMetrePerHour</source>
        <translation>Kubikmeter pro Stunde</translation>
    </message>
    <message>
        <source>ft³/min</source>
        <translation>ft³/min</translation>
    </message>
    <message>
        <source>CubicFootPerMinute</source>
        <translation>Kubikfuß pro Minute</translation>
    </message>
    <message>
        <source>kgal</source>
        <translation>kgal</translation>
    </message>
    <message>
        <source>Kilogallon</source>
        <translation>Kilogallone</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>L</source>
        <translation>l</translation>
    </message>
    <message>
        <source>Litre</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>KilowattHour</source>
        <translation>Kilowattstunde</translation>
    </message>
    <message>
        <source>µS/cm</source>
        <translation>µS/cm</translation>
    </message>
    <message>
        <source>MicroSiemensPerCentiMetre</source>
        <translation>Mikrosiemens pro Zentimeter</translation>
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
        <translation>Zurück</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
