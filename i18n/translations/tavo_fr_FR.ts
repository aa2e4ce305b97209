<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>ClockSetDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Network time is switched off.</source>
        <translation>L&apos;heure réseau est désactivée.</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>No actions available</source>
        <translation>Aucune action disponible</translation>
    </message>
    <message>
        <source>Add a new sensor?</source>
        <translation>Ajouter une nouvelle sonde&#xa0;?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No further sensor can be added.</source>
        <translation>Impossible d&apos;ajouter une autre sonde.</translation>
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
        <translation>Mise en service faite.</translation>
    </message>
    <message>
        <source>Configuration loaded.</source>
        <comment>BasicEvent</comment>
        <translation>Configuration chargée.</translation>
    </message>
    <message>
        <source>Factory settings loaded.</source>
        <comment>BasicEvent</comment>
        <translation>Réglages d&apos;usine chargés.</translation>
    </message>
    <message>
        <source>DAW not available.</source>
        <comment>BasicEvent</comment>
        <translation>DAWspray non disponible.</translation>
    </message>
    <message>
        <source>Fan power unit error.</source>
        <comment>BasicEvent</comment>
        <translation>Erreur de l&apos;unité de puissance du ventilateur.</translation>
    </message>
    <message>
        <source>Fan thermal contact error.</source>
        <comment>BasicEvent</comment>
        <translation>Erreur de protection moteur.</translation>
    </message>
    <message>
        <source>Wetting pre-warning reset.</source>
        <comment>BasicEvent</comment>
        <translation>Pré-alerte de durée d&apos;humidification acquittée.</translation>
    </message>
    <message>
        <source>Uptime pre-warning reset.</source>
        <comment>BasicEvent</comment>
        <translation>Pré-alerte de durée totale acquittée.</translation>
    </message>
    <message>
        <source>Service-Monitor reset.</source>
        <comment>BasicEvent</comment>
        <translation>Intervalle de service réinitialisé.</translation>
    </message>
    <message>
        <source>Watervolumeflow deviation high.</source>
        <comment>BasicEvent</comment>
        <translation>Écart de débit d&apos;eau élevé.</translation>
    </message>
    <message>
        <source>Modbus RTU watchdog timer expired.</source>
        <comment>BasicEvent</comment>
        <translation>Modbus RTU : délai du chien de garde écoulé.</translation>
    </message>
    <message>
        <source>Modbus TCP watchdog timer expired.</source>
        <comment>BasicEvent</comment>
        <translation>Modbus TCP : délai du chien de garde écoulé.</translation>
    </message>
    <message>
        <source>System restart.</source>
        <comment>BasicEvent</comment>
        <translation>Redémarrage du système.</translation>
    </message>
    <message>
        <source>Power-on.</source>
        <comment>BasicEvent</comment>
        <translation>Mise sous tension.</translation>
    </message>
    <message>
        <source>Password changed.</source>
        <comment>BasicEvent</comment>
        <translation>Mot de passe modifié.</translation>
    </message>
    <message>
        <source>Password reset.</source>
        <comment>BasicEvent</comment>
        <translation>Mot de passe réinitialisé.</translation>
    </message>
    <message>
        <source>Security level changed.</source>
        <comment>BasicEvent</comment>
        <translation>Niveau de sécurité modifié.</translation>
    </message>
    <message>
        <source>Basin conductivity high.</source>
        <comment>BasicEvent</comment>
        <translation>Limite supérieure de conductivité dépassée.</translation>
    </message>
    <message>
        <source>Unknown event</source>
        <comment>BasicEvent</comment>
        <translation>Événement inconnu</translation>
    </message>
</context>
<context>
    <name>Data::Evt::CirculationPumpEvent</name>
    <message>
        <source>Coil %1, Pump %2 alarm.</source>
        <comment>CirculationPumpWarning</comment>
        <translation>Pompe %2 (batterie %1) : alarme pompe.</translation>
    </message>
    <message>
        <source>Coil %1, pump %2 minimal runtime not reached.</source>
        <comment>CirculationPumpWarning</comment>
        <translation>Pompe %2 (batterie %1) : durée de marche minimale non atteinte.</translation>
    </message>
    <message>
        <source>Coil %1, switch to pump %2 is overdue.</source>
        <comment>CirculationPumpWarning</comment>
        <translation>Batterie %1 : le passage à la pompe %2 est en retard.</translation>
    </message>
    <message>
        <source>Coil %1, Pump %2 unknown alarm!</source>
        <comment>CirculationPumpWarning</comment>
        <translation>Pompe %2 (batterie %1) : alarme inconnue&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::CirculationTwinPumpEvent</name>
    <message>
        <source>Twinpump coil %1 communication error.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Pompe double (batterie %1) : erreur de communication.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 device incompatible.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Pompe double (batterie %1) : appareil incompatible.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 pump heads not paired.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Pompe double (batterie %1) : pompes non appairées.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 CIM fault.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Pompe double (batterie %1) : erreur du module de communication.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 pump heads not in time-alternating operation.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Pompe double (batterie %1) : pompes pas en fonctionnement alterné temporisé.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 too many pump heads active.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Pompe double (batterie %1) : trop de pompes actives.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 too few pump heads active.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Pompe double (batterie %1) : trop peu de pompes actives.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 unknown warning!</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Pompe double (batterie %1) : avertissement inconnu&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::EcFanEvent</name>
    <message>
        <source>Fan %1 power failure.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilateur %1 coupure d&apos;alimentation.</translation>
    </message>
    <message>
        <source>Fan %1 output stage overheated.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilateur %1 surchauffe.</translation>
    </message>
    <message>
        <source>Fan %1 internal communication error.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilateur %1 erreur.</translation>
    </message>
    <message>
        <source>Fan %1 motor overheated.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilateur %1 surchauffe.</translation>
    </message>
    <message>
        <source>Fan %1 hall sensor failure.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilateur %1 défaut du capteur à effet Hall.</translation>
    </message>
    <message>
        <source>Fan %1 blocked.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilateur %1 bloqué.</translation>
    </message>
    <message>
        <source>Fan %1 electronics overheated.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilateur %1 électronique en surchauffe.</translation>
    </message>
    <message>
        <source>Fan %1 DC over-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilateur %1 surtension CC.</translation>
    </message>
    <message>
        <source>Fan %1 DC under-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilateur %1 sous-tension.</translation>
    </message>
    <message>
        <source>Fan %1 supply under-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilateur %1 sous-tension d&apos;alimentation.</translation>
    </message>
    <message>
        <source>Fan %1 supply over-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilateur %1 surtension d&apos;alimentation.</translation>
    </message>
    <message>
        <source>Fan %1 being slowed down.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilateur %1 en cours de freinage.</translation>
    </message>
    <message>
        <source>Fan %1 current limitation active.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilateur %1 limitation de courant active.</translation>
    </message>
    <message>
        <source>Fan %1 DC voltage unstable.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilateur %1 tension CC instable.</translation>
    </message>
    <message>
        <source>Fan %1 power limitation active.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilateur %1 limitation de puissance active.</translation>
    </message>
    <message>
        <source>Fan %1 output stage temperature high.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilateur %1 température de l&apos;étage de puissance élevée.</translation>
    </message>
    <message>
        <source>Fan %1 motor temperature high.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilateur %1 température moteur élevée.</translation>
    </message>
    <message>
        <source>Fan %1 electronics temperature high.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilateur %1 température de l&apos;électronique élevée.</translation>
    </message>
    <message>
        <source>Fan %1 DC voltage low.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilateur %1 tension CC basse.</translation>
    </message>
    <message>
        <source>Fan %1 being slowed down.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilateur %1 en cours de freinage.</translation>
    </message>
    <message>
        <source>Fan %1 speed too low.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilateur %1 vitesse trop basse.</translation>
    </message>
    <message>
        <source>Fan %1 cable break on fan&apos;s analog input for its setpoint.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilateur %1 rupture de câble sur l&apos;entrée analogique de consigne.</translation>
    </message>
    <message>
        <source>Fan %1 internal heating active.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilateur %1 chauffage interne actif.</translation>
    </message>
    <message>
        <source>Fan %1 DC voltage high.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilateur %1 tension CC élevée.</translation>
    </message>
    <message>
        <source>Fan %1 supply voltage high.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilateur %1 tension d&apos;alimentation élevée.</translation>
    </message>
    <message>
        <source>Fan %1 shedding active.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilateur %1 fonction de décrochage active.</translation>
    </message>
    <message>
        <source>Fan %1 cable break.</source>
        <comment>EcFanError</comment>
        <translation>Ventilateur %1 rupture de câble.</translation>
    </message>
    <message>
        <source>Fan %1 wrong VT-number.</source>
        <comment>EcFanError</comment>
        <translation>Ventilateur %1 numéro VT erroné.</translation>
    </message>
    <message>
        <source>Fan %1 initialization error.</source>
        <comment>EcFanError</comment>
        <translation>Ventilateur %1 erreur.</translation>
    </message>
    <message>
        <source>Fan %1 operation error.</source>
        <comment>EcFanError</comment>
        <translation>Ventilateur %1 erreur.</translation>
    </message>
    <message>
        <source>Fan %1 unknown warning!</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilateur %1 avertissement inconnu&#xa0;!</translation>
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
        <translation>Appareil externe %1 (%2) : signal actif.</translation>
    </message>
    <message>
        <source>External device %1 (%2): unknown event!</source>
        <comment>ExtDeviceMonitorEvent</comment>
        <translation>Appareil externe %1 (%2) : événement inconnu&#xa0;!</translation>
    </message>
    <message>
        <source>Unknown device type #%1</source>
        <comment>ExtDeviceMonitorEvent</comment>
        <translation>Type d&apos;appareil inconnu n°%1</translation>
    </message>
</context>
<context>
    <name>Data::Evt::LocalAnalogInputEvent</name>
    <message>
        <source>Analog input %1 current high.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Entrée analogique %1 courant élevé.</translation>
    </message>
    <message>
        <source>Analog input %1 current low.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Entrée analogique %1 courant bas.</translation>
    </message>
    <message>
        <source>Analog input %1 resistance high.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Entrée analogique %1 résistance élevée.</translation>
    </message>
    <message>
        <source>Analog input %1 resistance low.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Entrée analogique %1 résistance basse.</translation>
    </message>
    <message>
        <source>Analog input %1 voltage high.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Entrée analogique %1 tension élevée.</translation>
    </message>
    <message>
        <source>Analog input %1 voltage low.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Entrée analogique %1 tension basse.</translation>
    </message>
    <message>
        <source>Analog input %1 unknown warning!</source>
        <comment>AnalogInputSignal</comment>
        <translation>Entrée analogique %1 avertissement inconnu&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::MeasureMonitorEvent</name>
    <message>
        <source>Bypass valve coil %1 temperature high.</source>
        <translation>Vanne de bypass (batterie %1) : température de sortie au-dessus de la plage critique.</translation>
    </message>
    <message>
        <source>Bypass valve coil %1 temperature low.</source>
        <translation>Vanne de bypass (batterie %1) : température de sortie en dessous de la plage critique.</translation>
    </message>
    <message>
        <source>Bypass valve coil %1 temperature unavailable.</source>
        <translation>Vanne de bypass (batterie %1) : température de sortie sans valeur.</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature high.</source>
        <translation>Vanne RC (batterie %1) : température d&apos;entrée au-dessus de la plage critique.</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature low.</source>
        <translation>Vanne RC (batterie %1) : température d&apos;entrée en dessous de la plage critique.</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature unavailable.</source>
        <translation>Vanne RC (batterie %1) : température d&apos;entrée et/ou température de régulation RC continue sans valeur.</translation>
    </message>
    <message>
        <source>Free cooling valve coil %1 temperature high.</source>
        <translation>Vanne de free cooling (batterie %1) : température de sortie au-dessus de la plage critique.</translation>
    </message>
    <message>
        <source>Free cooling valve coil %1 temperature low.</source>
        <translation>Vanne de free cooling (batterie %1) : température de sortie en dessous de la plage critique.</translation>
    </message>
    <message>
        <source>Free cooling valve coil %1 temperature unavailable.</source>
        <translation>Vanne de free cooling (batterie %1) : température de sortie et/ou température ambiante sans valeur.</translation>
    </message>
    <message>
        <source>Monitor coil %1 inlet temperature high.</source>
        <translation>Température d&apos;entrée (batterie %1) : au-dessus de la plage.</translation>
    </message>
    <message>
        <source>Monitor coil %1 inlet temperature low.</source>
        <translation>Température d&apos;entrée (batterie %1) : en dessous de la plage.</translation>
    </message>
    <message>
        <source>Monitor coil %1 inlet temperature unavailable.</source>
        <translation>Température d&apos;entrée (batterie %1) : pas de valeur.</translation>
    </message>
    <message>
        <source>Monitor coil %1 outlet temperature high.</source>
        <translation>Température de sortie (batterie %1) : au-dessus de la plage.</translation>
    </message>
    <message>
        <source>Monitor coil %1 outlet temperature low.</source>
        <translation>Température de sortie (batterie %1) : en dessous de la plage.</translation>
    </message>
    <message>
        <source>Monitor coil %1 outlet temperature unavailable.</source>
        <translation>Température de sortie (batterie %1) : pas de valeur.</translation>
    </message>
    <message>
        <source>Monitor ambient temperature high.</source>
        <translation>Température ambiante au-dessus de la plage.</translation>
    </message>
    <message>
        <source>Monitor ambient temperature low.</source>
        <translation>Température ambiante en dessous de la plage.</translation>
    </message>
    <message>
        <source>Monitor ambient temperature unavailable.</source>
        <translation>Température ambiante sans valeur.</translation>
    </message>
    <message>
        <source>Monitor coil %1 brine pressure high.</source>
        <translation>Pression de saumure (batterie %1) : au-dessus de la plage.</translation>
    </message>
    <message>
        <source>Monitor coil %1 brine pressure low.</source>
        <translation>Pression de saumure (batterie %1) : en dessous de la plage.</translation>
    </message>
    <message>
        <source>Monitor coil %1 brine pressure unavailable.</source>
        <translation>Pression de saumure (batterie %1) : pas de valeur.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant temperature high.</source>
        <translation>Température du réfrigérant (batterie %1) : au-dessus de la plage.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant temperature low.</source>
        <translation>Température du réfrigérant (batterie %1) : en dessous de la plage.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant temperature unavailable.</source>
        <translation>Température du réfrigérant (batterie %1) : pas de valeur.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant pressure high.</source>
        <translation>Pression du réfrigérant (batterie %1) : au-dessus de la plage.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant pressure low.</source>
        <translation>Pression du réfrigérant (batterie %1) : en dessous de la plage.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant pressure unavailable.</source>
        <translation>Pression du réfrigérant (batterie %1) : pas de valeur.</translation>
    </message>
    <message>
        <source>Monitor ambient humidity high.</source>
        <translation>Humidité ambiante au-dessus de la plage.</translation>
    </message>
    <message>
        <source>Monitor ambient humidity low.</source>
        <translation>Humidité ambiante en dessous de la plage.</translation>
    </message>
    <message>
        <source>Monitor ambient humidity unavailable.</source>
        <translation>Humidité ambiante sans valeur.</translation>
    </message>
    <message>
        <source>Monitor ambient wet-bulb temperature high.</source>
        <translation>Température humide au-dessus de la plage.</translation>
    </message>
    <message>
        <source>Monitor ambient wet-bulb temperature low.</source>
        <translation>Température humide en dessous de la plage.</translation>
    </message>
    <message>
        <source>Monitor ambient wet-bulb temperature unavailable.</source>
        <translation>Température humide sans valeur.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between refrigerant and ambient temperature high.</source>
        <translation>ΔT temp. fluide/temp. ambiante (batterie %1) : au-dessus de la plage.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between refrigerant and ambient temperature low.</source>
        <translation>ΔT temp. fluide/temp. ambiante (batterie %1) : en dessous de la plage.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between refrigerant and ambient temperature unavailable.</source>
        <translation>ΔT temp. réfrigérant/temp. ambiante (batterie %1) : pas de valeur.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and outlet temperature high.</source>
        <translation>ΔT temp. entrée/temp. sortie (batterie %1) : au-dessus de la plage.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and outlet temperature low.</source>
        <translation>ΔT temp. entrée/temp. sortie (batterie %1) : en dessous de la plage.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and outlet temperature unavailable.</source>
        <translation>ΔT temp. entrée/temp. sortie (batterie %1) : pas de valeur.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between outlet and ambient temperature high.</source>
        <translation>ΔT temp. sortie/temp. ambiante (batterie %1) : au-dessus de la plage.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between outlet and ambient temperature low.</source>
        <translation>ΔT temp. sortie/temp. ambiante (batterie %1) : en dessous de la plage.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between outlet and ambient temperature unavailable.</source>
        <translation>ΔT temp. sortie/temp. ambiante (batterie %1) : pas de valeur.</translation>
    </message>
    <message>
        <source>Monitor coil %1 temperature advanced HRC control high.</source>
        <translation>Température de régulation RC continue (batterie %1) : au-dessus de la plage.</translation>
    </message>
    <message>
        <source>Monitor coil %1 temperature advanced HRC control low.</source>
        <translation>Température de régulation RC continue (batterie %1) : en dessous de la plage.</translation>
    </message>
    <message>
        <source>Monitor coil %1 temperature advanced HRC control unavailable.</source>
        <translation>Température de régulation RC continue (batterie %1) : pas de valeur.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and temperature advanced HRC control high.</source>
        <translation>ΔT temp. entrée/temp. régulation RC continue (batterie %1) : au-dessus de la plage.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and temperature advanced HRC control low.</source>
        <translation>ΔT temp. entrée/temp. régulation RC continue (batterie %1) : en dessous de la plage.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and temperature advanced HRC control unavailable.</source>
        <translation>ΔT temp. entrée/temp. régulation RC continue (batterie %1) : pas de valeur.</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature setpoint signal unavailable.</source>
        <translation>Vanne RC (batterie %1) : signal de consigne de température sans valeur.</translation>
    </message>
    <message>
        <source>Measurement monitoring coil %1 unknown warning!</source>
        <translation>Surveillance batterie %1 avertissement inconnu&#xa0;!</translation>
    </message>
    <message>
        <source>Measurement monitoring unknown warning!</source>
        <translation>Surveillance : avertissement inconnu&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::PadWaterFlowSectionEvent</name>
    <message>
        <source>Water section %1 watervolumeflow deviation high.</source>
        <comment>PadWaterFlowSectionEvent</comment>
        <translation>Section d&apos;eau %1 : écart de débit d&apos;eau élevé.</translation>
    </message>
    <message>
        <source>Water section %1 unknown warning!</source>
        <comment>PadWaterFlowSectionEvent</comment>
        <translation>Section d&apos;eau %1 : avertissement inconnu&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::TxioEvent</name>
    <message>
        <source>TXIO 08 #%1 not available.</source>
        <comment>TxioWarning</comment>
        <translation>TXIO 08 #%1 non disponible.</translation>
    </message>
    <message>
        <source>TXIO 08 #%1 unknown warning!</source>
        <comment>TxioWarning</comment>
        <translation>TXIO 08 #%1 avertissement inconnu&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::UioEvent</name>
    <message>
        <source>External analog input %1 current high.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 courant élevé.</translation>
    </message>
    <message>
        <source>External analog input %1 current low.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 courant bas.</translation>
    </message>
    <message>
        <source>External analog input %1 resistance high.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 résistance élevée.</translation>
    </message>
    <message>
        <source>External analog input %1 resistance low.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 résistance basse.</translation>
    </message>
    <message>
        <source>External analog input%1 voltage high.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 tension élevée.</translation>
    </message>
    <message>
        <source>External analog input %1 voltage low.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 tension basse.</translation>
    </message>
    <message>
        <source>External analog input %1 unknown warning!</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 avertissement inconnu&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::VfdEvent</name>
    <message>
        <source>VFD %1 cable break.</source>
        <comment>VfdEvent</comment>
        <translation>Variateur %1 rupture de câble.</translation>
    </message>
    <message>
        <source>VFD %1 not enabled.</source>
        <comment>VfdEvent</comment>
        <translation>Variateur %1 non validé.</translation>
    </message>
    <message>
        <source>VFD %1 overheated.</source>
        <comment>VfdEvent</comment>
        <translation>Variateur %1 en surchauffe.</translation>
    </message>
    <message>
        <source>VFD %1 phase loss.</source>
        <comment>VfdEvent</comment>
        <translation>Variateur %1 perte de phase.</translation>
    </message>
    <message>
        <source>VFD %1 thermal contact error.</source>
        <comment>VfdEvent</comment>
        <translation>Variateur %1 erreur du contact thermique.</translation>
    </message>
    <message>
        <source>VFD %1 invalid configuration.</source>
        <comment>VfdEvent</comment>
        <translation>Variateur %1 configuration invalide.</translation>
    </message>
    <message>
        <source>VFD %1 motor overheated.</source>
        <comment>VfdEvent</comment>
        <translation>Variateur %1 moteur en surchauffe.</translation>
    </message>
    <message>
        <source>VFD %1 unknown warning!</source>
        <comment>VfdEvent</comment>
        <translation>Variateur %1 avertissement inconnu&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::VfdRelayedEvent</name>
    <message>
        <source>VFD %1 relayed error %2.</source>
        <comment>VfdRelayedEvent</comment>
        <translation>Variateur %1 erreur interne %2.</translation>
    </message>
    <message>
        <source>VFD %1 relayed warning %2.</source>
        <comment>VfdRelayedEvent</comment>
        <translation>Variateur %1 avertissement interne %2.</translation>
    </message>
    <message>
        <source>VFD %1 unknown relayed warning %2!</source>
        <comment>VfdRelayedEvent</comment>
        <translation>Variateur %1 avertissement interne inconnu %2&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Data::System::SystemStartup</name>
    <message>
        <source>The fan drive needs at least one fan.</source>
        <translation>L&apos;entraînement des ventilateurs nécessite au moins un ventilateur.</translation>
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
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No answer in time.</source>
        <translation>Pas de réponse à temps.</translation>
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
        <translation>Aucun module d&apos;E/S trouvé</translation>
    </message>
    <message>
        <source>None configured yet. To add one, hold OK on this entry in the list before.</source>
        <translation>Aucun configuré. Pour en ajouter un, maintenir OK sur cette entrée de la liste précédente.</translation>
    </message>
    <message>
        <source>None configured.</source>
        <translation>Aucun configuré.</translation>
    </message>
</context>
<context>
    <name>Menu::Models::AutomaticPurgeHomeMenuPage</name>
    <message>
        <source>Automatic purge on</source>
        <translation>Purge par conductivité marche</translation>
    </message>
    <message>
        <source>Automatic purge off</source>
        <translation>Purge par conductivité arrêt</translation>
    </message>
</context>
<context>
    <name>Menu::Models::CoilHomeMenuPage</name>
    <message>
        <source>Coil %1 of %2</source>
        <translation>Batterie %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Menu::Models::ContextMenuModel</name>
    <message>
        <source>Show in favorites</source>
        <translation>Afficher dans les favoris</translation>
    </message>
    <message>
        <source>Factory default</source>
        <translation>Réglage d&apos;usine</translation>
    </message>
    <message>
        <source>Delivery default</source>
        <translation>Réglage de livraison</translation>
    </message>
    <message>
        <source>Show changelog</source>
        <translation>Journal des modifications</translation>
    </message>
    <message>
        <source>Show chart</source>
        <translation>Afficher le graphique</translation>
    </message>
    <message>
        <source>Add sensor</source>
        <translation>Ajouter une nouvelle sonde</translation>
    </message>
    <message>
        <source>Remove sensor</source>
        <translation>Supprimer cette sonde</translation>
    </message>
    <message>
        <source>Open editor</source>
        <translation>Ouvrir l&apos;éditeur</translation>
    </message>
    <message>
        <source>Open menu</source>
        <translation>Ouvrir le menu</translation>
    </message>
</context>
<context>
    <name>Menu::Models::FanDriveStartupModel</name>
    <message>
        <source>Query</source>
        <translation>Interrogation</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>Menu::Models::FanGroupHomeMenuPage</name>
    <message>
        <source>Fan group %1 of %2</source>
        <translation>Groupe de ventilateurs %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Menu::Models::HydropadServiceHomeMenuPage</name>
    <message>
        <source>Service interval</source>
        <translation>Intervalle de service</translation>
    </message>
</context>
<context>
    <name>Menu::Models::HydropadSplitWettingSectionHomeMenuPage</name>
    <message>
        <source>Water section %1 of %2</source>
        <translation>Section d&apos;eau %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Menu::Models::HydropadStatusHomeMenuPage</name>
    <message>
        <source>Manual mode on</source>
        <translation>Mode manuel marche</translation>
    </message>
    <message>
        <source>Wetting on</source>
        <translation>Humidification marche</translation>
    </message>
    <message>
        <source>Wetting off</source>
        <translation>Humidification arrêt</translation>
    </message>
</context>
<context>
    <name>Menu::Models::MotorManagementHomeMenuPage</name>
    <message>
        <source>Manual mode</source>
        <translation>Mode manuel</translation>
    </message>
</context>
<context>
    <name>Menu::Models::SystemMessagesModel</name>
    <message>
        <source>AllFansVitalAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Alarme de tous les ventilateurs</translation>
    </message>
    <message>
        <source>OneExtFanDriveAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Alarme entraînement ventilateur AC</translation>
    </message>
    <message>
        <source>OneMonitorReglAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Alarme de surveillance des mesures</translation>
    </message>
    <message>
        <source>PadWaterFlowSpAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Erreur capteur de consigne de débit d&apos;eau</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Alarme appareil externe</translation>
    </message>
    <message>
        <source>OneFanVitalAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Défaillance ventilateur</translation>
    </message>
    <message>
        <source>OneExtFanAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Défaut de protection moteur déclenché</translation>
    </message>
    <message>
        <source>OneCirculationPumpWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Alarme pompe</translation>
    </message>
    <message>
        <source>OneCirculationPumpMonitorWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Défaut de fonctionnement alterné des pompes</translation>
    </message>
    <message>
        <source>OneValveEmcyAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Fonctionnement de secours de la vanne</translation>
    </message>
    <message>
        <source>DawWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Erreur de connexion DAWspray</translation>
    </message>
    <message>
        <source>OneMonitorReglWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Avertissement de surveillance des mesures</translation>
    </message>
    <message>
        <source>OneSensorAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Erreur capteur</translation>
    </message>
    <message>
        <source>OneTxio8WarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Défaut TXIO 08</translation>
    </message>
    <message>
        <source>OneModbusWatchdogWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Chien de garde Modbus déclenché</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Avertissement de surveillance du débit d&apos;eau</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Planifier l&apos;entretien du pad (heures d&apos;humidification)</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Planifier l&apos;entretien du pad (heures totales)</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Délai d&apos;entretien du pad dépassé (heures d&apos;humidification)</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Délai d&apos;entretien du pad dépassé (heures totales)</translation>
    </message>
    <message>
        <source>ConductivityWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Avertissement de conductivité</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Avertissement appareil externe</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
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
        <translation>Date du système</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>OK: set date</source>
        <translation>OK : régler la date</translation>
    </message>
    <message>
        <source>The date is set to %1.</source>
        <translation>La date est réglée sur %1.</translation>
    </message>
</context>
<context>
    <name>MenuEvents</name>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>No events.</source>
        <translation>Aucun événement.</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Début : %1</translation>
    </message>
    <message>
        <source>Still active.</source>
        <translation>Toujours actif.</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>Fin : %1</translation>
    </message>
    <message>
        <source>Events %1/%2</source>
        <translation>Événements %1/%2</translation>
    </message>
</context>
<context>
    <name>MenuFonts</name>
    <message>
        <source>Display font</source>
        <translation>Police d&apos;affichage</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
</context>
<context>
    <name>MenuHome</name>
    <message>
        <source>Information is not available</source>
        <translation>Information non disponible</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Expert mode inactive.</source>
        <translation>Mode expert inactif.</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>System shutdown</source>
        <translation>Arrêt du système</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Power off the system?</source>
        <translation>Éteindre le système&#xa0;?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Power off refused. Try again?</source>
        <translation>Arrêt refusé. Réessayer&#xa0;?</translation>
    </message>
    <message>
        <source>The power-off service is not there. Try again?</source>
        <translation>Le service d&apos;arrêt est absent. Réessayer&#xa0;?</translation>
    </message>
    <message>
        <source>Expert mode remaining time: %1 min %2 s</source>
        <translation>Mode expert, temps restant&#xa0;: %1 min %2 s</translation>
    </message>
    <message>
        <source>The system did not power off. Try again?</source>
        <translation>Le système ne s'est pas arrêté. Réessayer&#xa0;?</translation>
    </message>
    <message>
        <source>The power-off service did not answer. Try again?</source>
        <translation>Le service d&apos;arrêt n&apos;a pas répondu. Réessayer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>MenuListPage</name>
    <message>
        <source>Stored, not applied: the connection manager is not running.</source>
        <translation>Enregistré, non appliqué : gestionnaire de connexions absent.</translation>
    </message>
</context>
<context>
    <name>MenuShutdown</name>
    <message>
        <source>System shutdown</source>
        <translation>Arrêt du système</translation>
    </message>
    <message>
        <source>Restart system</source>
        <translation>Redémarrer le système</translation>
    </message>
    <message>
        <source>Power off system</source>
        <translation>Éteindre le système</translation>
    </message>
    <message>
        <source>Restart application</source>
        <translation>Redémarrer l&apos;application</translation>
    </message>
</context>
<context>
    <name>MenuSystemSlots</name>
    <message>
        <source>System Slots</source>
        <translation>Emplacements système</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version : %1</translation>
    </message>
    <message>
        <source>System active.</source>
        <translation>Système actif.</translation>
    </message>
    <message>
        <source>System inactive.</source>
        <translation>Système inactif.</translation>
    </message>
    <message>
        <source>Slot name: %1</source>
        <translation>Emplacement : %1</translation>
    </message>
    <message>
        <source>No software slot known.</source>
        <translation>Aucun emplacement logiciel connu.</translation>
    </message>
</context>
<context>
    <name>MenuTime</name>
    <message>
        <source>System time</source>
        <translation>Heure du système</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>OK: set time</source>
        <translation>OK : régler l&apos;heure</translation>
    </message>
    <message>
        <source>The time is set to %1.</source>
        <translation>L&apos;heure est réglée sur %1.</translation>
    </message>
</context>
<context>
    <name>MenuUpdate</name>
    <message>
        <source>System update</source>
        <translation>Mise à jour du système</translation>
    </message>
    <message>
        <source>Update successfull. Reset now?</source>
        <translation>Mise à jour réussie. Redémarrer&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Échec de la mise à jour&#xa0;!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Update service idle.</source>
        <translation>Service de mise à jour inactif.</translation>
    </message>
    <message>
        <source>No answer from the update service.</source>
        <translation>Pas de réponse du service de mise à jour.</translation>
    </message>
    <message>
        <source>No update service.</source>
        <translation>Aucun service de mise à jour.</translation>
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
        <translation>Réponse d&apos;exception Modbus.</translation>
    </message>
    <message>
        <source>Wrong Channel Response.</source>
        <translation>Réponse du mauvais canal.</translation>
    </message>
    <message>
        <source>Timeout error5.</source>
        <translation>Erreur de délai 5.</translation>
    </message>
    <message>
        <source>Timeout error1.</source>
        <translation>Erreur de délai 1.</translation>
    </message>
    <message>
        <source>Timeout error2.</source>
        <translation>Erreur de délai 2.</translation>
    </message>
    <message>
        <source>Timeout error3.</source>
        <translation>Erreur de délai 3.</translation>
    </message>
    <message>
        <source>Timeout error4.</source>
        <translation>Erreur de délai 4.</translation>
    </message>
</context>
<context>
    <name>Net::Modbus::ModbusTcpServerImpl</name>
    <message>
        <source>Invalid connection settings for TCP communication specified.</source>
        <translation>Paramètres de connexion invalides pour la communication TCP.</translation>
    </message>
</context>
<context>
    <name>NumberEditor</name>
    <message>
        <source>Step %1</source>
        <translation>Pas %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
</context>
<context>
    <name>PadServicePage</name>
    <message>
        <source>Service interval reset.</source>
        <translation>Intervalle de service réinitialisé.</translation>
    </message>
    <message>
        <source>Pre-warning confirmed.</source>
        <translation>Pré-alerte acquittée.</translation>
    </message>
    <message>
        <source>Pad wetting not active.</source>
        <translation>Humidification non active.</translation>
    </message>
    <message>
        <source>Reset service interval?</source>
        <translation>Réinitialiser l&apos;intervalle de service&#xa0;?</translation>
    </message>
    <message>
        <source>Pre-warning not active.</source>
        <translation>Pré-alerte non active.</translation>
    </message>
    <message>
        <source>Pre-warning already confirmed.</source>
        <translation>Pré-alerte déjà acquittée.</translation>
    </message>
    <message>
        <source>Confirm pre-warning?</source>
        <translation>Acquitter la pré-alerte&#xa0;?</translation>
    </message>
    <message>
        <source>Confirmation not yet taken.</source>
        <translation>Acquittement pas encore pris en compte.</translation>
    </message>
</context>
<context>
    <name>ParamSetPage</name>
    <message>
        <source>Maximum number of parameter sets has been reached!</source>
        <translation>Nombre maximal de jeux de paramètres atteint&#xa0;!</translation>
    </message>
    <message>
        <source>USB storage device not available.</source>
        <translation>Clé USB non disponible.</translation>
    </message>
    <message>
        <source>No parameter set found.</source>
        <translation>Aucun jeu de paramètres trouvé.</translation>
    </message>
    <message>
        <source>Could not read parameter set %1!</source>
        <translation>Lecture du jeu de paramètres %1 impossible&#xa0;!</translation>
    </message>
    <message>
        <source>Parameter set too large</source>
        <translation>Jeu de paramètres trop volumineux</translation>
    </message>
    <message>
        <source>Parameter set %1 is not compatible with this device!</source>
        <translation>Jeu de paramètres %1 incompatible avec cet appareil&#xa0;!</translation>
    </message>
    <message>
        <source>Parameter set %1 has a newer format and cannot be loaded!</source>
        <translation>Jeu de paramètres %1 au format plus récent : chargement impossible&#xa0;!</translation>
    </message>
    <message>
        <source>Saved on another device: %1</source>
        <translation>Enregistré sur un autre appareil : %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Factory settings</source>
        <translation>Réglages d&apos;usine</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Loading parameter set. Please wait ...</source>
        <translation>Chargement du jeu de paramètres. Veuillez patienter...</translation>
    </message>
    <message>
        <source>Could not load parameter set %1!</source>
        <translation>Chargement du jeu de paramètres %1 impossible&#xa0;!</translation>
    </message>
    <message>
        <source>Save backup before loading parameter set?</source>
        <translation>Enregistrer une sauvegarde avant le chargement&#xa0;?</translation>
    </message>
    <message>
        <source>Backup saved as %1. Continue loading parameter set %2?</source>
        <translation>Sauvegarde enregistrée sous %1. Charger le jeu de paramètres %2&#xa0;?</translation>
    </message>
    <message>
        <source>Could not create backup!</source>
        <translation>Création de la sauvegarde impossible&#xa0;!</translation>
    </message>
    <message>
        <source>Could not save parameter set!</source>
        <translation>Enregistrement du jeu de paramètres impossible&#xa0;!</translation>
    </message>
    <message>
        <source>Save the current parameter set?</source>
        <translation>Enregistrer le jeu de paramètres actuel&#xa0;?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Could not import parameter set %1!</source>
        <translation>Importation du jeu de paramètres %1 impossible&#xa0;!</translation>
    </message>
    <message>
        <source>Parameter set %1 successfully imported.</source>
        <translation>Jeu de paramètres %1 importé.</translation>
    </message>
    <message>
        <source>Parameter set %1 successfully exported.</source>
        <translation>Jeu de paramètres %1 exporté.</translation>
    </message>
    <message>
        <source>Could not export parameter set %1!</source>
        <translation>Exportation du jeu de paramètres %1 impossible&#xa0;!</translation>
    </message>
    <message>
        <source>Parameter set %1 successfully deleted.</source>
        <translation>Jeu de paramètres %1 supprimé.</translation>
    </message>
    <message>
        <source>Could not delete parameter set %1!</source>
        <translation>Suppression du jeu de paramètres %1 impossible&#xa0;!</translation>
    </message>
    <message>
        <source>Reset to factory settings?</source>
        <translation>Revenir aux réglages d&apos;usine&#xa0;?</translation>
    </message>
    <message>
        <source>Save backup before resetting to factory settings?</source>
        <translation>Enregistrer une sauvegarde avant la réinitialisation&#xa0;?</translation>
    </message>
    <message>
        <source>Backup saved as %1. Reset to factory settings now?</source>
        <translation>Sauvegarde enregistrée sous %1. Revenir aux réglages d&apos;usine&#xa0;?</translation>
    </message>
    <message>
        <source>Resetting to factory settings. Please wait ...</source>
        <translation>Retour aux réglages d&apos;usine. Veuillez patienter...</translation>
    </message>
    <message>
        <source>Could not load factory settings!</source>
        <translation>Chargement des réglages d&apos;usine impossible&#xa0;!</translation>
    </message>
    <message>
        <source>Factory settings successfully saved.</source>
        <translation>Réglages d&apos;usine enregistrés.</translation>
    </message>
    <message>
        <source>Could not save factory settings!</source>
        <translation>Enregistrement des réglages d&apos;usine impossible&#xa0;!</translation>
    </message>
    <message>
        <source>Save factory settings now?</source>
        <translation>Enregistrer les réglages d&apos;usine&#xa0;?</translation>
    </message>
    <message>
        <source>Overwrite existing factory settings?</source>
        <translation>Écraser les réglages d&apos;usine existants&#xa0;?</translation>
    </message>
    <message>
        <source>Save backup before resetting to delivery settings?</source>
        <translation>Enregistrer une sauvegarde avant la réinitialisation&#xa0;?</translation>
    </message>
    <message>
        <source>Backup saved as %1. Reset to delivery settings now?</source>
        <translation>Sauvegarde enregistrée sous %1. Revenir aux réglages de livraison&#xa0;?</translation>
    </message>
    <message>
        <source>Resetting to delivery settings. Please wait ...</source>
        <translation>Retour aux réglages de livraison. Veuillez patienter...</translation>
    </message>
    <message>
        <source>Load this set? Every setting is replaced and the controller restarts.</source>
        <translation>Charger ce jeu&#xa0;? Tous les réglages sont remplacés et le régulateur redémarre.</translation>
    </message>
    <message>
        <source>Reset to delivery settings? Every setting and the commissioning are deleted, and the controller restarts for a new commissioning.</source>
        <translation>Revenir aux réglages de livraison&#xa0;? Tous les réglages et la mise en service sont effacés, et le régulateur redémarre pour une nouvelle mise en service.</translation>
    </message>
    <message>
        <source>Parameter set successfully saved as:
%1</source>
        <translation>Jeu de paramètres enregistré sous&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Delete this set?</source>
        <translation>Supprimer ce jeu&#xa0;?</translation>
    </message>
    <message>
        <source>No factory settings saved yet. Save them first with Save factory settings, in expert mode.</source>
        <translation>Aucun réglage d&apos;usine enregistré. Les enregistrer d&apos;abord avec Enregistrer les réglages d&apos;usine, en mode expert.</translation>
    </message>
</context>
<context>
    <name>PasswordProtectionCore</name>
    <message>
        <source>Too many wrong entries. Try again later.</source>
        <translation>Trop d&apos;erreurs de saisie. Réessayer plus tard.</translation>
    </message>
    <message>
        <source>Password protection not enabled.</source>
        <translation>Protection par mot de passe désactivée.</translation>
    </message>
    <message>
        <source>Password protection already unlocked. Lock now?</source>
        <translation>Protection déjà déverrouillée. Verrouiller&#xa0;?</translation>
    </message>
    <message>
        <source>Password protection successfully activated.</source>
        <translation>Protection par mot de passe activée.</translation>
    </message>
    <message>
        <source>Enter the unlock password.</source>
        <translation>Saisir le mot de passe de déverrouillage.</translation>
    </message>
    <message>
        <source>Password protection successfully unlocked.</source>
        <translation>Protection par mot de passe déverrouillée.</translation>
    </message>
    <message>
        <source>Wrong unlock password. Retry?</source>
        <translation>Mot de passe de déverrouillage erroné. Réessayer&#xa0;?</translation>
    </message>
    <message>
        <source>Password protection active.</source>
        <translation>Protection par mot de passe active.</translation>
    </message>
    <message>
        <source>Enter current password.</source>
        <translation>Saisir le mot de passe actuel.</translation>
    </message>
    <message>
        <source>Wrong password. Retry?</source>
        <translation>Mot de passe erroné. Réessayer&#xa0;?</translation>
    </message>
    <message>
        <source>Enter the new password.</source>
        <translation>Saisir le nouveau mot de passe.</translation>
    </message>
    <message>
        <source>Invalid password. Retry?</source>
        <translation>Mot de passe non valide. Réessayer&#xa0;?</translation>
    </message>
    <message>
        <source>New password matches current. Retry?</source>
        <translation>Nouveau mot de passe identique à l&apos;actuel. Réessayer&#xa0;?</translation>
    </message>
    <message>
        <source>Repeat the new password.</source>
        <translation>Répéter le nouveau mot de passe.</translation>
    </message>
    <message>
        <source>Passwords not match. Retry?</source>
        <translation>Les mots de passe diffèrent. Réessayer&#xa0;?</translation>
    </message>
    <message>
        <source>New password successfully set.</source>
        <translation>Nouveau mot de passe enregistré.</translation>
    </message>
    <message>
        <source>Could not save the password!</source>
        <translation>Enregistrement du mot de passe impossible&#xa0;!</translation>
    </message>
    <message>
        <source>Password recovery not enabled.</source>
        <translation>Récupération du mot de passe désactivée.</translation>
    </message>
    <message>
        <source>Enter the recovery password.</source>
        <translation>Saisir le mot de passe de récupération.</translation>
    </message>
    <message>
        <source>Wrong recovery password. Retry?</source>
        <translation>Mot de passe de récupération erroné. Réessayer&#xa0;?</translation>
    </message>
    <message>
        <source>Restore default password now?</source>
        <translation>Rétablir le mot de passe par défaut&#xa0;?</translation>
    </message>
    <message>
        <source>Password successfully restored.</source>
        <translation>Mot de passe rétabli.</translation>
    </message>
</context>
<context>
    <name>PumpDataResetPage</name>
    <message>
        <source>Pump data reset.</source>
        <translation>Données des pompes réinitialisées.</translation>
    </message>
    <message>
        <source>Circulation pump monitor off: nothing reset.</source>
        <translation>Surveillance pompe de circulation désactivée : rien réinitialisé.</translation>
    </message>
    <message>
        <source>Reset the data of both pumps of %1?</source>
        <translation>Réinitialiser les données des deux pompes de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Reset the data of pump %1 of %2?</source>
        <translation>Réinitialiser les données de la pompe %1 de %2&#xa0;?</translation>
    </message>
</context>
<context>
    <name>QModbusClient</name>
    <message>
        <source>An invalid response has been received.</source>
        <translation>Une réponse invalide a été reçue.</translation>
    </message>
    <message>
        <source>Device not connected.</source>
        <translation>Appareil non connecté.</translation>
    </message>
    <message>
        <source>Invalid Modbus request.</source>
        <translation>Requête Modbus invalide.</translation>
    </message>
</context>
<context>
    <name>ShutdownConfirmPage</name>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>press OK to confirm.</source>
        <translation>confirmer avec OK.</translation>
    </message>
    <message>
        <source>no answer. Press OK to try again.</source>
        <translation>pas de réponse. OK pour réessayer.</translation>
    </message>
    <message>
        <source>refused. Press OK to try again.</source>
        <translation>refusé. OK pour réessayer.</translation>
    </message>
    <message>
        <source>the power-off service is not there. Press OK to try again.</source>
        <translation>le service d&apos;arrêt est absent. Appuyer sur OK pour réessayer.</translation>
    </message>
    <message>
        <source>taken, but the system is still running. Press OK to try again.</source>
        <translation>accepté, mais le système fonctionne encore. OK pour réessayer.</translation>
    </message>
</context>
<context>
    <name>StartupAgreement</name>
    <message>
        <source>Agreement</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>The selected language stays after commissioning and can be freely changed from the main menu.</source>
        <translation>La langue choisie reste réglée après la mise en service ; elle se change dans le menu principal.</translation>
    </message>
</context>
<context>
    <name>StartupDateTime</name>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
</context>
<context>
    <name>StartupDone</name>
    <message>
        <source>Start-up done</source>
        <translation>Terminer la mise en service</translation>
    </message>
    <message>
        <source>Press &gt; to complete the commissioning and start the unit.</source>
        <translation>Appuyer sur &gt; pour terminer la mise en service et démarrer l&apos;unité.</translation>
    </message>
</context>
<context>
    <name>StartupFanScan</name>
    <message>
        <source>Fan scan</source>
        <translation>Recherche ventilateurs</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connectés</translation>
    </message>
    <message>
        <source>Compatible</source>
        <translation>Compatibles</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Absents</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrects</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>En connexion</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>%1: %2.%3</source>
        <translation>%1 : %2.%3</translation>
    </message>
    <message>
        <source>Fan count 0: no fans to scan.</source>
        <translation>Nombre de ventilateurs 0 : aucun ventilateur à rechercher.</translation>
    </message>
</context>
<context>
    <name>StartupFans</name>
    <message>
        <source>At least one control function must be switched on.</source>
        <translation>Au moins une fonction de régulation doit être activée.</translation>
    </message>
    <message>
        <source>Please select a valid fan drive type.</source>
        <translation>Choisir un type d&apos;entraînement valide.</translation>
    </message>
    <message>
        <source>Commissioning of pad wetting with automatic purge is not possible.</source>
        <translation>Mise en service de l&apos;humidification avec purge automatique impossible.</translation>
    </message>
    <message>
        <source>Fan ID %1 is not compatible with speed of %2</source>
        <translation>ID ventilateur %1 incompatible avec la vitesse %2.</translation>
    </message>
    <message>
        <source>Choose a fan ID first.</source>
        <translation>Choisir d&apos;abord un ID ventilateur.</translation>
    </message>
</context>
<context>
    <name>StartupHeatExchanger</name>
    <message>
        <source>Commissioning of automatic purge is only possible with one coil.</source>
        <translation>Mise en service de la purge automatique possible uniquement avec une batterie.</translation>
    </message>
    <message>
        <source>Commissioning of pad wetting is only possible with one coil.</source>
        <translation>Mise en service de l&apos;humidification possible uniquement avec une batterie.</translation>
    </message>
</context>
<context>
    <name>StartupLanguage</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>A parameter set was loaded. Its settings are kept; the fans still need commissioning.</source>
        <translation>Un jeu de paramètres a été chargé. Ses réglages sont conservés&#xa0;; les ventilateurs restent à mettre en service.</translation>
    </message>
    <message>
        <source>Parameter set loaded</source>
        <translation>Jeu de paramètres chargé</translation>
    </message>
</context>
<context>
    <name>StartupMode</name>
    <message>
        <source>Start-up mode</source>
        <translation>Mode de mise en service</translation>
    </message>
    <message>
        <source>Continue start-up</source>
        <translation>Poursuivre la mise en service</translation>
    </message>
    <message>
        <source>Load parameter set</source>
        <translation>Charger un jeu de paramètres</translation>
    </message>
</context>
<context>
    <name>StringEditor</name>
    <message>
        <source>%1 is not an address.</source>
        <translation>%1 n&apos;est pas une adresse.</translation>
    </message>
    <message>
        <source>%1 is not a valid value here.</source>
        <translation>%1 n&apos;est pas une valeur valide ici.</translation>
    </message>
    <message>
        <source>Up, Down: position; turn: character</source>
        <translation>Haut, Bas : position ; tourner : caractère</translation>
    </message>
</context>
<context>
    <name>SystemMessages</name>
    <message>
        <source>Open events</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fermer</translation>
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
        <translation>arrêt</translation>
    </message>
    <message>
        <source>on</source>
        <translation>marche</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactif</translation>
    </message>
    <message>
        <source>active</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>chauffage</translation>
    </message>
    <message>
        <source>cooling</source>
        <translation>refroidissement</translation>
    </message>
    <message>
        <source>undershot</source>
        <translation>sous le seuil</translation>
    </message>
    <message>
        <source>overrun</source>
        <translation>dépassé</translation>
    </message>
</context>
<context>
    <name>TextsDataPoint</name>
    <message>
        <source>with offset</source>
        <comment>Control value (with offset)</comment>
        <translation>avec décalage</translation>
    </message>
    <message>
        <source>calculated</source>
        <comment>Fan speed (calculated)</comment>
        <translation>calculée</translation>
    </message>
    <message>
        <source>total</source>
        <comment>Total air volume</comment>
        <translation>total</translation>
    </message>
    <message>
        <source>no value</source>
        <comment>Indication for a missing value.</comment>
        <translation>pas de valeur</translation>
    </message>
    <message>
        <source>%1 signal</source>
        <comment>External device&apos;s kind: THD filter signal</comment>
        <translation>Signal %1</translation>
    </message>
    <message>
        <source>%1 alarm</source>
        <comment>External device&apos;s kind: THD filter alarm</comment>
        <translation>Alarme %1</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <comment>External device&apos;s kind: THD filter warning</comment>
        <translation>Avert. %1</translation>
    </message>
    <message>
        <source>Raise %1 alarm</source>
        <comment>External device&apos;s kind: Raise THD filter alarm</comment>
        <translation>Signaler alarme %1</translation>
    </message>
    <message>
        <source>Raise %1 warning</source>
        <comment>External device&apos;s kind: Raise THD filter warning</comment>
        <translation>Signaler avert. %1</translation>
    </message>
</context>
<context>
    <name>TextsEnumType</name>
    <message>
        <source>GenericDevice</source>
        <translation>Appareil générique</translation>
    </message>
    <message>
        <source>ThdFilter</source>
        <translation>Filtre THD</translation>
    </message>
    <message>
        <source>Auto internal</source>
        <translation>Auto interne</translation>
    </message>
    <message>
        <source>Auto external analog</source>
        <translation>Auto externe analogique</translation>
    </message>
    <message>
        <source>Auto external bus</source>
        <translation>Auto externe bus</translation>
    </message>
    <message>
        <source>Slave external analog</source>
        <translation>Esclave externe analogique</translation>
    </message>
    <message>
        <source>Slave external bus</source>
        <translation>Esclave externe bus</translation>
    </message>
    <message>
        <source>Condenser</source>
        <translation>Condenseur</translation>
    </message>
    <message>
        <source>Dry cooler</source>
        <translation>Aéroréfrigérant</translation>
    </message>
    <message>
        <source>Bar (pressure setpoint)</source>
        <translation>Bar (consigne)</translation>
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
        <translation>Aucune erreur</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Rupture de câble</translation>
    </message>
    <message>
        <source>Initialization error</source>
        <translation>Erreur d&apos;initialisation</translation>
    </message>
    <message>
        <source>Operation error</source>
        <translation>Erreur de fonctionnement</translation>
    </message>
    <message>
        <source>Speed error</source>
        <translation>Erreur de vitesse</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Chauffage</translation>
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
        <translation>Indépendant</translation>
    </message>
    <message>
        <source>OneColumnDifference</source>
        <translation>Une colonne d&apos;écart</translation>
    </message>
    <message>
        <source>ZeroColumnDifference</source>
        <translation>Aucun écart de colonne</translation>
    </message>
    <message>
        <source>AlongRow</source>
        <translation>Par rangée</translation>
    </message>
    <message>
        <source>AlongColumn</source>
        <translation>Par colonne</translation>
    </message>
    <message>
        <source>KeepLastValue</source>
        <translation>Garder la dernière valeur</translation>
    </message>
    <message>
        <source>UseBypassValue</source>
        <translation>Utiliser la valeur de bypass</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Défaut</translation>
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
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>SingleFanId</source>
        <translation>ID ventil. individuel</translation>
    </message>
    <message>
        <source>NoFanId</source>
        <translation>Sans ID ventil.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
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
        <translation>16 bits</translation>
    </message>
    <message>
        <source>DataFormat32Bit</source>
        <translation>32 bits</translation>
    </message>
    <message>
        <source>Voltage_0_10V</source>
        <translation>Tension 0-10 V</translation>
    </message>
    <message>
        <source>Voltage_2_10V</source>
        <translation>Tension 2-10 V</translation>
    </message>
    <message>
        <source>Current_0_20mA</source>
        <translation>Courant 0-20 mA</translation>
    </message>
    <message>
        <source>Current_4_20mA</source>
        <translation>Courant 4-20 mA</translation>
    </message>
    <message>
        <source>ResistanceThermometer</source>
        <translation>Thermomètre à résistance</translation>
    </message>
    <message>
        <source>CustomVoltage</source>
        <translation>Tension personnalisée</translation>
    </message>
    <message>
        <source>CustomCurrent</source>
        <translation>Courant personnalisé</translation>
    </message>
    <message>
        <source>CustomResistance</source>
        <translation>Résistance personnalisée</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Ventilateurs</translation>
    </message>
    <message>
        <source>ZpeUio</source>
        <translation>ZPE UIO</translation>
    </message>
    <message>
        <source>AiVoltage_0_10V</source>
        <translation>AI tension 0-10 V</translation>
    </message>
    <message>
        <source>AiVoltage_2_10V</source>
        <translation>AI tension 2-10 V</translation>
    </message>
    <message>
        <source>AiCurrent_0_20mA</source>
        <translation>AI courant 0-20 mA</translation>
    </message>
    <message>
        <source>AiCurrent_4_20mA</source>
        <translation>AI courant 4-20 mA</translation>
    </message>
    <message>
        <source>AiResistanceThermometer</source>
        <translation>AI thermomètre à résistance</translation>
    </message>
    <message>
        <source>AiCustomVoltage</source>
        <translation>AI tension personnalisée</translation>
    </message>
    <message>
        <source>AiCustomCurrent</source>
        <translation>AI courant personnalisé</translation>
    </message>
    <message>
        <source>AiCustomResistance</source>
        <translation>AI résistance personnalisée</translation>
    </message>
    <message>
        <source>DigitalInput</source>
        <translation>Entrée numérique</translation>
    </message>
    <message>
        <source>DigitalOutput</source>
        <translation>Sortie numérique</translation>
    </message>
    <message>
        <source>AoVoltage_0_10V</source>
        <translation>AO tension 0-10 V</translation>
    </message>
    <message>
        <source>AoVoltage_2_10V</source>
        <translation>AO tension 2-10 V</translation>
    </message>
    <message>
        <source>AoCurrent_0_20mA</source>
        <translation>AO courant 0-20 mA</translation>
    </message>
    <message>
        <source>AoCurrent_4_20mA</source>
        <translation>AO courant 4-20 mA</translation>
    </message>
    <message>
        <source>AoCustomVoltage</source>
        <translation>AO tension personnalisée</translation>
    </message>
    <message>
        <source>AoCustomCurrent</source>
        <translation>AO courant personnalisé</translation>
    </message>
    <message>
        <source>HrcStepControl</source>
        <translation>Régulation par étages</translation>
    </message>
    <message>
        <source>HrcContinuousControl</source>
        <translation>Régulation continue</translation>
    </message>
    <message>
        <source>HrcTempSetpoint</source>
        <translation>Consigne de température</translation>
    </message>
    <message>
        <source>HrcRelTempSetpoint</source>
        <translation>Consigne de température relative</translation>
    </message>
    <message>
        <source>HrcTempSetpointExternalAnalog</source>
        <translation>Consigne de température externe analogique</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Inchangé</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Inversé</translation>
    </message>
    <message>
        <source>EcFan</source>
        <translation>Ventilateur EC</translation>
    </message>
    <message>
        <source>AnalogFanDrive</source>
        <translation>Entraîn. analogique</translation>
    </message>
    <message>
        <source>FrequencyDrive</source>
        <translation>Variateur de fréquence</translation>
    </message>
    <message>
        <source>PerLitre</source>
        <translation>Par litre</translation>
    </message>
    <message>
        <source>PerCubicMetre</source>
        <translation>Par mètre cube</translation>
    </message>
    <message>
        <source>PerGallon</source>
        <translation>Par gallon</translation>
    </message>
    <message>
        <source>PerCubicFoot</source>
        <translation>Par pied cube</translation>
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
        <translation>DRUN (ancien)</translation>
    </message>
    <message>
        <source>KeepLastBusValue</source>
        <translation>Garder la valeur du bus</translation>
    </message>
    <message>
        <source>SwitchToAutoInternal</source>
        <translation>Passer en auto interne</translation>
    </message>
    <message>
        <source>SystemBoot</source>
        <translation>Démarrage du système</translation>
    </message>
    <message>
        <source>PowerOnReset</source>
        <translation>Réinitialisation à la mise sous tension</translation>
    </message>
    <message>
        <source>IocFirmwareWatchdog</source>
        <translation>Chien de garde du firmware IOC</translation>
    </message>
    <message>
        <source>IocModbusWatchdog</source>
        <translation>Chien de garde Modbus IOC</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>DigitalSignal</source>
        <translation>Signal numérique</translation>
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
        <translation>Débit d&apos;eau maximal</translation>
    </message>
    <message>
        <source>ControlledWaterFlow</source>
        <translation>Débit d&apos;eau régulé</translation>
    </message>
</context>
<context>
    <name>TextsMenuLevel</name>
    <message>
        <source>Coil #%1</source>
        <translation>Batterie %1</translation>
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
        <translation>Ventilateur %1</translation>
    </message>
    <message>
        <source>Temperature sensor #%1</source>
        <translation>Sonde temp. %1</translation>
    </message>
    <message>
        <source>Pressure sensor #%1</source>
        <translation>Sonde press. %1</translation>
    </message>
    <message>
        <source>Temperature setpoint signal #%1</source>
        <translation>Sig. cons. temp. %1</translation>
    </message>
    <message>
        <source>Pressure setpoint signal #%1</source>
        <translation>Sig. cons. press. %1</translation>
    </message>
    <message>
        <source>Fan controlled value signal #%1</source>
        <translation>Signal commande ventil. %1</translation>
    </message>
    <message>
        <source>Temperature setpoint offset signal #%1</source>
        <translation>Signal décalage temp. %1</translation>
    </message>
    <message>
        <source>Pressure setpoint offset signal #%1</source>
        <translation>Signal décalage press. %1</translation>
    </message>
    <message>
        <source>Humidity sensor #%1</source>
        <translation>Sonde d&apos;humidité %1</translation>
    </message>
    <message>
        <source>Conductivity sensor #%1</source>
        <translation>Sonde cond. %1</translation>
    </message>
    <message>
        <source>Fan group #%1</source>
        <translation>Groupe de ventilateurs %1</translation>
    </message>
    <message>
        <source>Water section %1</source>
        <translation>Section d&apos;eau %1</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>HomeAutoModeForCoil</source>
        <translation>Mode automatique</translation>
    </message>
    <message>
        <source>HomeSlaveModeForCoil</source>
        <translation>Mode esclave</translation>
    </message>
    <message>
        <source>HomeManualModeForCoil</source>
        <translation>Mode manuel</translation>
    </message>
    <message>
        <source>HomeForFanGroup</source>
        <translation>Groupe de ventilateurs</translation>
    </message>
    <message>
        <source>HomeHydropadAutoModeDrain</source>
        <translation>Humidification des panneaux</translation>
    </message>
    <message>
        <source>HomeHydropadAutoModeFlowSpBase</source>
        <translation>Humidification des panneaux</translation>
    </message>
    <message>
        <source>HomeHydropadAutoModeFlowPv</source>
        <translation>Humidification des panneaux</translation>
    </message>
    <message>
        <source>HomeHydropadManualModeFlowPv</source>
        <translation>Humidification des panneaux</translation>
    </message>
    <message>
        <source>HomeHydropadFanCv</source>
        <translation>Humidification des panneaux</translation>
    </message>
    <message>
        <source>HomeHydropadSplitWettingSectionAutoMode</source>
        <translation>Humidification des panneaux</translation>
    </message>
    <message>
        <source>HomeHydropadSplitWettingSectionManualMode</source>
        <translation>Humidification des panneaux</translation>
    </message>
    <message>
        <source>HomeHydropadServiceWetting</source>
        <translation>Humidification des panneaux</translation>
    </message>
    <message>
        <source>HomeHydropadServiceUptime</source>
        <translation>Humidification des panneaux</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Setpoints</source>
        <translation>Consignes</translation>
    </message>
    <message>
        <source>System date</source>
        <translation>Date du système</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>Heure du système</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>Mise à jour du système</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Emplacements système</translation>
    </message>
    <message>
        <source>System shutdown</source>
        <translation>Arrêt du système</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Readings Coil</source>
        <translation>Mesures batterie</translation>
    </message>
    <message>
        <source>Analog inputs</source>
        <translation>Entrées analogiques</translation>
    </message>
    <message>
        <source>Analog outputs</source>
        <translation>Sorties analogiques</translation>
    </message>
    <message>
        <source>Digital inputs</source>
        <translation>Entrées numériques</translation>
    </message>
    <message>
        <source>Digital outputs</source>
        <translation>Sorties numériques</translation>
    </message>
    <message>
        <source>ReadingsForTxioUio1</source>
        <translation>Entrées/sorties TXIO 08</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Ventilateurs</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sondes</translation>
    </message>
    <message>
        <source>Temperature sensor</source>
        <translation>Sonde de température</translation>
    </message>
    <message>
        <source>Pressure sensor</source>
        <translation>Capteur de pression</translation>
    </message>
    <message>
        <source>Temperature setpoint signal</source>
        <translation>Signal de consigne de température</translation>
    </message>
    <message>
        <source>Pressure setpoint signal</source>
        <translation>Signal de consigne de pression</translation>
    </message>
    <message>
        <source>Fan controlled value signal</source>
        <translation>Signal commande ventilateurs</translation>
    </message>
    <message>
        <source>Temperature setpoint offset signal</source>
        <translation>Signal décalage consigne temp.</translation>
    </message>
    <message>
        <source>Pressure setpoint offset signal</source>
        <translation>Signal décalage consigne press.</translation>
    </message>
    <message>
        <source>Humidity sensor</source>
        <translation>Sonde d&apos;humidité</translation>
    </message>
    <message>
        <source>ReadingsForFanGroup</source>
        <translation>Mesures groupe de ventilateurs</translation>
    </message>
    <message>
        <source>ReadingsHydroPad</source>
        <translation>Humidification des panneaux</translation>
    </message>
    <message>
        <source>ReadingsHydroPadSplitWettingSection</source>
        <translation>Sections d&apos;eau</translation>
    </message>
    <message>
        <source>ReadingsAutomaticPurge</source>
        <translation>Purge automatique</translation>
    </message>
    <message>
        <source>Conductivity sensor</source>
        <translation>Capteur de conductivité</translation>
    </message>
    <message>
        <source>System status</source>
        <translation>État du système</translation>
    </message>
    <message>
        <source>TXIO 08</source>
        <translation>TXIO 08</translation>
    </message>
    <message>
        <source>Network status</source>
        <translation>État du réseau</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>IPv4 settings</source>
        <translation>Paramètres IPv4</translation>
    </message>
    <message>
        <source>IPv6 settings</source>
        <translation>Paramètres IPv6</translation>
    </message>
    <message>
        <source>StatusForFanGroup</source>
        <translation>État groupe de ventilateurs</translation>
    </message>
    <message>
        <source>StatusForCoil</source>
        <translation>État batterie</translation>
    </message>
    <message>
        <source>StatusHrcOperationForCoil</source>
        <translation>Fonctionnement RC</translation>
    </message>
    <message>
        <source>StatusHrcSystemForCoil</source>
        <translation>Système RC</translation>
    </message>
    <message>
        <source>StatusBypassValveForCoil</source>
        <translation>Vanne de bypass</translation>
    </message>
    <message>
        <source>StatusHrcValveForCoil</source>
        <translation>Vanne RC</translation>
    </message>
    <message>
        <source>StatusHydroPad</source>
        <translation>État humidification</translation>
    </message>
    <message>
        <source>StatusAutomaticPurge</source>
        <translation>État purge automatique</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Fans bypass mode</source>
        <translation>Mode bypass des ventilateurs</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>I/O configuration</source>
        <translation>Configuration E/S</translation>
    </message>
    <message>
        <source>ServiceIoForTxioUio1</source>
        <translation>Entrées/sorties TXIO 08</translation>
    </message>
    <message>
        <source>FactorySettings</source>
        <translation>Réglages d&apos;usine</translation>
    </message>
    <message>
        <source>FactorySettingsLoad</source>
        <translation>Charger les réglages d&apos;usine</translation>
    </message>
    <message>
        <source>FactorySettingsSave</source>
        <translation>Enregistrer les réglages d&apos;usine</translation>
    </message>
    <message>
        <source>ConfirmDeliverySettings</source>
        <translation>Confirmer les réglages de livraison</translation>
    </message>
    <message>
        <source>ParamSet</source>
        <translation>Jeux de paramètres</translation>
    </message>
    <message>
        <source>ParamSetLoad</source>
        <translation>Charger un jeu de paramètres</translation>
    </message>
    <message>
        <source>ParamSetLoadInternal</source>
        <translation>Charger depuis la mémoire interne</translation>
    </message>
    <message>
        <source>ParamSetLoadExternal</source>
        <translation>Charger depuis une clé USB</translation>
    </message>
    <message>
        <source>ParamSetSave</source>
        <translation>Enregistrer un jeu de paramètres</translation>
    </message>
    <message>
        <source>ParamSetSaveInternal</source>
        <translation>Enregistrer en mémoire interne</translation>
    </message>
    <message>
        <source>ParamSetSaveExternal</source>
        <translation>Enregistrer sur clé USB</translation>
    </message>
    <message>
        <source>ParamSetImport</source>
        <translation>Importer des jeux de paramètres</translation>
    </message>
    <message>
        <source>ParamSetExport</source>
        <translation>Exporter des jeux de paramètres</translation>
    </message>
    <message>
        <source>ParamSetDeleteInternal</source>
        <translation>Supprimer un jeu de paramètres</translation>
    </message>
    <message>
        <source>Fieldbus settings</source>
        <translation>Paramètres du bus de terrain</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Modbus RTU settings</source>
        <translation>Paramètres Modbus RTU</translation>
    </message>
    <message>
        <source>ServiceFieldbusModbusRtuWatchdog</source>
        <translation>Chien de garde Modbus RTU</translation>
    </message>
    <message>
        <source>Modbus TCP settings</source>
        <translation>Paramètres Modbus TCP</translation>
    </message>
    <message>
        <source>ServiceFieldbusModbusTcpWatchdog</source>
        <translation>Chien de garde Modbus TCP</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Mode standard</translation>
    </message>
    <message>
        <source>Control parameters</source>
        <translation>Paramètres de régulation</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Paramètres réseau</translation>
    </message>
    <message>
        <source>Ethernet settings</source>
        <translation>Paramètres Ethernet</translation>
    </message>
    <message>
        <source>Cellular settings</source>
        <translation>Paramètres cellulaires</translation>
    </message>
    <message>
        <source>Wifi settings</source>
        <translation>Paramètres Wi-Fi</translation>
    </message>
    <message>
        <source>Manual settings</source>
        <translation>Paramètres manuels</translation>
    </message>
    <message>
        <source>Coils configuration</source>
        <translation>Configuration des batteries</translation>
    </message>
    <message>
        <source>Config Coil</source>
        <translation>Configuration batterie</translation>
    </message>
    <message>
        <source>Fans configuration</source>
        <translation>Configuration des ventilateurs</translation>
    </message>
    <message>
        <source>Fan configuration</source>
        <translation>Configuration du ventilateur</translation>
    </message>
    <message>
        <source>Heat exchanger configuration</source>
        <translation>Configuration de l&apos;échangeur</translation>
    </message>
    <message>
        <source>Regulation configuration</source>
        <translation>Configuration de la régulation</translation>
    </message>
    <message>
        <source>HeatReglModeControlSignal</source>
        <translation>Signal commande mode chauffage</translation>
    </message>
    <message>
        <source>RegulationReleaseSignalForCoil</source>
        <translation>Signal de validation</translation>
    </message>
    <message>
        <source>RegulationFanLockSignalForCoil</source>
        <translation>Signal de verrouillage des ventilateurs</translation>
    </message>
    <message>
        <source>Coil regulation</source>
        <translation>Régulation batterie</translation>
    </message>
    <message>
        <source>Fan regulation</source>
        <translation>Régulation ventilateur</translation>
    </message>
    <message>
        <source>Fan group regulation</source>
        <translation>Régulation groupe de ventilateurs</translation>
    </message>
    <message>
        <source>Setpoint regulation</source>
        <translation>Régulation sur consigne</translation>
    </message>
    <message>
        <source>Master external regulation</source>
        <translation>Régulation maître externe</translation>
    </message>
    <message>
        <source>SwitchSetpointControlSignalForCoil</source>
        <translation>Signal de commutation de consigne</translation>
    </message>
    <message>
        <source>Nightsetback</source>
        <translation>Réduction de nuit</translation>
    </message>
    <message>
        <source>NightSetbackControlSignal</source>
        <translation>Signal commande réduction de nuit</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Setpoint offset</source>
        <translation>Décalage de consigne</translation>
    </message>
    <message>
        <source>FunctionsLimitSpOffsetMaxForCoil</source>
        <translation>Limitation du décalage</translation>
    </message>
    <message>
        <source>FunctionsLimitSpOffsetMaxControlSignalForCoil</source>
        <translation>Signal de commande limitation du décalage</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Mode manuel</translation>
    </message>
    <message>
        <source>ManualModeMotorManagement</source>
        <translation>Gestion des moteurs</translation>
    </message>
    <message>
        <source>ManualModeHydroPad</source>
        <translation>Humidification des panneaux</translation>
    </message>
    <message>
        <source>ManualModeValveForCoil</source>
        <translation>Vannes</translation>
    </message>
    <message>
        <source>ManualModeControlSignal</source>
        <translation>Signal de commande mode manuel</translation>
    </message>
    <message>
        <source>Break free</source>
        <translation>Déblocage</translation>
    </message>
    <message>
        <source>Energy balance function</source>
        <translation>Fonction bilan énergétique</translation>
    </message>
    <message>
        <source>Super low capacity motor management</source>
        <translation>Gestion moteurs très faible charge</translation>
    </message>
    <message>
        <source>FunctionsSlcmmPid</source>
        <translation>Paramètres de régulation SLCMM</translation>
    </message>
    <message>
        <source>FunctionsSlcmmControlSignal</source>
        <translation>Signal de commande SLCMM</translation>
    </message>
    <message>
        <source>Boost function</source>
        <translation>Fonction boost</translation>
    </message>
    <message>
        <source>LCMM configuration</source>
        <translation>Configuration LCMM</translation>
    </message>
    <message>
        <source>Fans maintenance run</source>
        <translation>Marche d&apos;entretien des ventilateurs</translation>
    </message>
    <message>
        <source>MaintenanceRunControlSignalForFanGroup</source>
        <translation>Signal de commande marche d&apos;entretien</translation>
    </message>
    <message>
        <source>Inverse run</source>
        <translation>Marche inverse</translation>
    </message>
    <message>
        <source>FunctionsInverseRunForCoil</source>
        <translation>Surveillance marche inverse</translation>
    </message>
    <message>
        <source>InverseRunControlSignal</source>
        <translation>Signal commande marche inverse</translation>
    </message>
    <message>
        <source>Subcooler</source>
        <translation>Sous-refroidisseur</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoil</source>
        <translation>Surveillance pompe de circulation</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump0</source>
        <translation>Pompe 1</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump1</source>
        <translation>Pompe 2</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump0StartOperation</source>
        <translation>Signal marche pompe 1</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump1StartOperation</source>
        <translation>Signal marche pompe 2</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump0ResetPumpData</source>
        <translation>Réinitialiser les données pompe 1</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump1ResetPumpData</source>
        <translation>Réinitialiser les données pompe 2</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilResetPumpData</source>
        <translation>Réinitialiser données des pompes</translation>
    </message>
    <message>
        <source>StartupParamSetLoad</source>
        <translation>Charger un jeu de paramètres</translation>
    </message>
    <message>
        <source>StartupHeatExchanger</source>
        <translation>Échangeur</translation>
    </message>
    <message>
        <source>StartupSystem</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>StartupHydroPad</source>
        <translation>Humidification des panneaux</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>Police d&apos;affichage</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>DiagnosisForFan</source>
        <translation>Diagnostic ventilateur</translation>
    </message>
    <message>
        <source>DiagnosisForFlowControlForCoil</source>
        <translation>Diagnostic régulation de débit</translation>
    </message>
    <message>
        <source>DiagnosisHydroPad</source>
        <translation>Diagnostic humidification</translation>
    </message>
    <message>
        <source>DiagnosisMonitors</source>
        <translation>Surveillances</translation>
    </message>
    <message>
        <source>Fan alarms</source>
        <translation>Alarmes ventilateur</translation>
    </message>
    <message>
        <source>Fan warnings</source>
        <translation>Avertissements ventilateur</translation>
    </message>
    <message>
        <source>ServicePages</source>
        <translation>Pages de service</translation>
    </message>
    <message>
        <source>StatusPages</source>
        <translation>Pages d&apos;état</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>BypassValveForCoil</source>
        <translation>Vanne de bypass</translation>
    </message>
    <message>
        <source>BypassValveLimitValvePosMaxForCoil</source>
        <translation>Limitation de position de vanne</translation>
    </message>
    <message>
        <source>BypassValveLimitValvePosMaxControlSignalForCoil</source>
        <translation>Signal commande limitation position</translation>
    </message>
    <message>
        <source>BypassValveEmcyForCoil</source>
        <translation>Vanne de bypass secours</translation>
    </message>
    <message>
        <source>HrcOperation</source>
        <translation>Fonctionnement RC</translation>
    </message>
    <message>
        <source>HrcOperationForCoil</source>
        <translation>Fonctionnement RC</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveConfigForCoil</source>
        <translation>Configuration vanne RC</translation>
    </message>
    <message>
        <source>HrcSystemForCoil</source>
        <translation>Système RC</translation>
    </message>
    <message>
        <source>HrcRequestControlSignalForCoil</source>
        <translation>Signal de demande RC</translation>
    </message>
    <message>
        <source>HrcValveEmcyForCoil</source>
        <translation>Vanne RC secours</translation>
    </message>
    <message>
        <source>HrcPidForCoil</source>
        <translation>Paramètres de régulation RC</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpForCoil</source>
        <translation>Alarme pompe de circulation</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpForCoilForCirculationPump0</source>
        <translation>Pompe 1</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpForCoilForCirculationPump1</source>
        <translation>Pompe 2</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpControlSignalForCirculationPump0</source>
        <translation>Signal d&apos;alarme pompe 1</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpControlSignalForCirculationPump1</source>
        <translation>Signal d&apos;alarme pompe 2</translation>
    </message>
    <message>
        <source>StatusMonitors</source>
        <translation>Surveillances</translation>
    </message>
    <message>
        <source>StatusMonitorsAmbientTemp</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>StatusMonitorsAmbientHumidity</source>
        <translation>Humidité ambiante</translation>
    </message>
    <message>
        <source>StatusMonitorsWetBulbTemp</source>
        <translation>Température humide</translation>
    </message>
    <message>
        <source>StatusMonitorsForCoil</source>
        <translation>Surveillances batterie</translation>
    </message>
    <message>
        <source>StatusMonitorsInletTempForCoil</source>
        <translation>Température d&apos;entrée</translation>
    </message>
    <message>
        <source>StatusMonitorsOutletTempForCoil</source>
        <translation>Température de sortie</translation>
    </message>
    <message>
        <source>StatusMonitorsBrinePressForCoil</source>
        <translation>Pression de saumure</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadInletTempOutletTempForCoil</source>
        <translation>ΔT entrée/sortie</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadOutletTempAmbientTempForCoil</source>
        <translation>ΔT sortie/ambiante</translation>
    </message>
    <message>
        <source>StatusMonitorsRefrigPressForCoil</source>
        <translation>Pression du réfrigérant</translation>
    </message>
    <message>
        <source>StatusMonitorsRefrigTempForCoil</source>
        <translation>Température du réfrigérant</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadRefrigTempAmbientTempForCoil</source>
        <translation>ΔT réfrigérant/ambiante</translation>
    </message>
    <message>
        <source>StatusMonitorsHrcAdvancedControlTempForCoil</source>
        <translation>Température de régulation RC</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadInletTempHrcAdvancedControlTempForCoil</source>
        <translation>ΔT entrée/régulation RC</translation>
    </message>
    <message>
        <source>ConfigMonitors</source>
        <translation>Surveillances</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientTemp</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientHumidity</source>
        <translation>Humidité ambiante</translation>
    </message>
    <message>
        <source>ConfigMonitorsWetBulbTemp</source>
        <translation>Température humide</translation>
    </message>
    <message>
        <source>ConfigMonitorsForCoil</source>
        <translation>Surveillances batterie</translation>
    </message>
    <message>
        <source>ConfigMonitorsInletTempForCoil</source>
        <translation>Température d&apos;entrée</translation>
    </message>
    <message>
        <source>ConfigMonitorsOutletTempForCoil</source>
        <translation>Température de sortie</translation>
    </message>
    <message>
        <source>ConfigMonitorsBrinePressForCoil</source>
        <translation>Pression de saumure</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempOutletTempForCoil</source>
        <translation>ΔT entrée/sortie</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadOutletTempAmbientTempForCoil</source>
        <translation>ΔT sortie/ambiante</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigPressForCoil</source>
        <translation>Pression du réfrigérant</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigTempForCoil</source>
        <translation>Température du réfrigérant</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadRefrigTempAmbientTempForCoil</source>
        <translation>ΔT réfrigérant/ambiante</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientTempAlarmSignals</source>
        <translation>Signaux d&apos;alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientHumidityAlarmSignals</source>
        <translation>Signaux d&apos;alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsWetBulbTempAlarmSignals</source>
        <translation>Signaux d&apos;alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsInletTempAlarmSignalsForCoil</source>
        <translation>Signaux d&apos;alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsOutletTempAlarmSignalsForCoil</source>
        <translation>Signaux d&apos;alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsBrinePressAlarmSignalsForCoil</source>
        <translation>Signaux d&apos;alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempOutletTempAlarmSignalsForCoil</source>
        <translation>Signaux d&apos;alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadOutletTempAmbientTempAlarmSignalsForCoil</source>
        <translation>Signaux d&apos;alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigPressAlarmSignalsForCoil</source>
        <translation>Signaux d&apos;alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigTempAlarmSignalsForCoil</source>
        <translation>Signaux d&apos;alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadRefrigTempAmbientTempAlarmSignalsForCoil</source>
        <translation>Signaux d&apos;alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsHrcAdvancedControlTempForCoil</source>
        <translation>Température de régulation RC</translation>
    </message>
    <message>
        <source>ConfigMonitorsHrcAdvancedControlTempAlarmSignalsForCoil</source>
        <translation>Signaux d&apos;alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempHrcAdvancedControlTempForCoil</source>
        <translation>ΔT entrée/régulation RC</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempHrcAdvancedControlTempAlarmSignalsForCoil</source>
        <translation>Signaux d&apos;alarme</translation>
    </message>
    <message>
        <source>ServiceDawSpray</source>
        <translation>DAWspray</translation>
    </message>
    <message>
        <source>ServiceHydroPad</source>
        <translation>Humidification des panneaux</translation>
    </message>
    <message>
        <source>HydroPadRegulation</source>
        <translation>Régulation des panneaux</translation>
    </message>
    <message>
        <source>HydroPadRegulationPid</source>
        <translation>Paramètres de régulation</translation>
    </message>
    <message>
        <source>HydroPadRegulationWetting</source>
        <translation>Humidification</translation>
    </message>
    <message>
        <source>HydroPadRegulationDraining</source>
        <translation>Vidange</translation>
    </message>
    <message>
        <source>HydroPadDrainingExternalControlSignal</source>
        <translation>Signal de vidange externe</translation>
    </message>
    <message>
        <source>HydroPadRegulationFullLoad</source>
        <translation>Pleine charge</translation>
    </message>
    <message>
        <source>HydroPadFullLoadControlsignal</source>
        <translation>Signal de commande pleine charge</translation>
    </message>
    <message>
        <source>HydroPadReleaseWettingControlSignal</source>
        <translation>Signal de validation humidification</translation>
    </message>
    <message>
        <source>HydroPadAirParameters</source>
        <translation>Paramètres d&apos;air</translation>
    </message>
    <message>
        <source>HydroPadWaterMeter</source>
        <translation>Compteur d&apos;eau</translation>
    </message>
    <message>
        <source>HydroPadSurge</source>
        <translation>Rinçage</translation>
    </message>
    <message>
        <source>HydroPadMonitors</source>
        <translation>Surveillances</translation>
    </message>
    <message>
        <source>HydroPadMonitorWaterFlowDeviation</source>
        <translation>Écart de débit d&apos;eau</translation>
    </message>
    <message>
        <source>HydroPadMonitorServiceInterval</source>
        <translation>Intervalle de service</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalWetting</source>
        <translation>Durée d&apos;humidification</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalUptime</source>
        <translation>Durée totale</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalReset</source>
        <translation>Réinitialiser l&apos;intervalle de service</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalWettingConfirm</source>
        <translation>Acquitter pré-alerte humidif.</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalUptimeConfirm</source>
        <translation>Acquitter pré-alerte totale</translation>
    </message>
    <message>
        <source>HydroPadFanCv</source>
        <translation>Commande ventilateurs panneaux</translation>
    </message>
    <message>
        <source>HydroPadSplitWetting</source>
        <translation>Humidification fractionnée</translation>
    </message>
    <message>
        <source>HydroPadSplitWettingSection</source>
        <translation>Sections d&apos;eau</translation>
    </message>
    <message>
        <source>HydroPadSplitWettingSectionWaterMeter</source>
        <translation>Compteur d&apos;eau de section</translation>
    </message>
    <message>
        <source>FunctionsAnalogFanDrive</source>
        <translation>Entraînement analogique</translation>
    </message>
    <message>
        <source>FunctionsAnalogFanDriveForFanGroup</source>
        <translation>Entraînement analogique</translation>
    </message>
    <message>
        <source>FunctionsExtFanAlarm</source>
        <translation>Alarme ventilateur externe</translation>
    </message>
    <message>
        <source>FunctionsExtFanDriveAlarm</source>
        <translation>Alarme entraînement externe</translation>
    </message>
    <message>
        <source>ServiceFreeCoolingForCoil</source>
        <translation>Free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingControl</source>
        <translation>Régulation free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcy</source>
        <translation>Vanne secours</translation>
    </message>
    <message>
        <source>FreeCoolingReleaseControlSignal</source>
        <translation>Signal de validation free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingPid</source>
        <translation>Paramètres de régulation</translation>
    </message>
    <message>
        <source>FreeCoolingMasterExtern</source>
        <translation>Maître externe</translation>
    </message>
    <message>
        <source>FreeCoolingMasterExternAnalog</source>
        <translation>Maître externe analogique</translation>
    </message>
    <message>
        <source>StatusFreeCoolingForCoil</source>
        <translation>Free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTemp</source>
        <translation>Condition température ambiante</translation>
    </message>
    <message>
        <source>FreeCoolingCondiSpreadOutletTempAmbientTemp</source>
        <translation>Condition ΔT sortie/ambiante</translation>
    </message>
    <message>
        <source>FreeCoolingCondiTempSpDeviation</source>
        <translation>Condition écart de consigne</translation>
    </message>
    <message>
        <source>PasswordProtection</source>
        <translation>Protection par mot de passe</translation>
    </message>
    <message>
        <source>PasswordProtectionUnlockProtection</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>PasswordProtectionChangePassword</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>PasswordProtectionResetPassword</source>
        <translation>Réinitialiser le mot de passe</translation>
    </message>
    <message>
        <source>DeviceData</source>
        <translation>Données de l&apos;appareil</translation>
    </message>
    <message>
        <source>ServiceAutomaticPurge</source>
        <translation>Purge automatique</translation>
    </message>
    <message>
        <source>AutomaticPurgeRegulation</source>
        <translation>Régulation de purge</translation>
    </message>
    <message>
        <source>AutomaticPurgeWaterMeter</source>
        <translation>Compteurs d&apos;eau</translation>
    </message>
    <message>
        <source>AutomaticPurgeInletWaterMeter</source>
        <translation>Compteur d&apos;eau d&apos;entrée</translation>
    </message>
    <message>
        <source>AutomaticPurgeOutletWaterMeter</source>
        <translation>Compteur d&apos;eau de sortie</translation>
    </message>
    <message>
        <source>AutomaticPurgeMonitor</source>
        <translation>Surveillance de conductivité</translation>
    </message>
    <message>
        <source>AutomaticPurgeReleaseControlSignal</source>
        <translation>Signal de validation purge</translation>
    </message>
    <message>
        <source>AutomaticPurgeExternalControlSignal</source>
        <translation>Signal de purge externe</translation>
    </message>
    <message>
        <source>NoiseBalancer</source>
        <translation>Équilibrage acoustique</translation>
    </message>
    <message>
        <source>NoiseBalancerForFan</source>
        <translation>Équilibrage par ventilateur</translation>
    </message>
    <message>
        <source>NoiseBalancerForFanGroup</source>
        <translation>Équilibrage par groupe</translation>
    </message>
    <message>
        <source>StatusExtDeviceMonitor</source>
        <translation>Appareil externe</translation>
    </message>
    <message>
        <source>ExtDeviceMonitor</source>
        <translation>Surveillance appareil externe</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorControlSignal</source>
        <translation>Entrée de signal</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorIndicationsSignals</source>
        <translation>Signaux de signalisation</translation>
    </message>
    <message>
        <source>StartupFans</source>
        <translation>Ventilateurs</translation>
    </message>
    <message>
        <source>ETH%1 IPv4 manual</source>
        <translation>ETH%1 IPv4 réglages manuels</translation>
    </message>
    <message>
        <source>ETH%1 IPv6 manual</source>
        <translation>ETH%1 IPv6 réglages manuels</translation>
    </message>
</context>
<context>
    <name>TextsNodeClass</name>
    <message>
        <source>Root</source>
        <translation>Racine</translation>
    </message>
    <message>
        <source>Ioc</source>
        <translation>Contrôleur E/S</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Langue et unités</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Env</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>HeatExchanger</source>
        <translation>Échangeur</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sondes</translation>
    </message>
    <message>
        <source>Actuators</source>
        <translation>Actionneurs</translation>
    </message>
    <message>
        <source>Txio8</source>
        <translation>TXIO 08</translation>
    </message>
    <message>
        <source>DawPad</source>
        <translation>Panneau DAW</translation>
    </message>
    <message>
        <source>DawPump</source>
        <translation>Pompe DAW</translation>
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
        <translation>Port RS-485</translation>
    </message>
    <message>
        <source>EcFan</source>
        <translation>Ventilateur</translation>
    </message>
    <message>
        <source>TempSensor</source>
        <translation>Sonde temp.</translation>
    </message>
    <message>
        <source>PressSensor</source>
        <translation>Sonde press.</translation>
    </message>
    <message>
        <source>TempSpSignal</source>
        <translation>Sig. cons. temp.</translation>
    </message>
    <message>
        <source>PressSpSignal</source>
        <translation>Sig. cons. press.</translation>
    </message>
    <message>
        <source>FanCvSignal</source>
        <translation>Signal commande ventil.</translation>
    </message>
    <message>
        <source>TempSpOffsetSignal</source>
        <translation>Signal décalage temp.</translation>
    </message>
    <message>
        <source>PressSpOffsetSignal</source>
        <translation>Signal décalage press.</translation>
    </message>
    <message>
        <source>Coils</source>
        <translation>Batteries</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>FanRow</source>
        <translation>Rangée de ventilateurs</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>Consigne</translation>
    </message>
    <message>
        <source>SwitchSetpoint</source>
        <translation>Commutation de consigne</translation>
    </message>
    <message>
        <source>InletTemp</source>
        <translation>Temp. entrée</translation>
    </message>
    <message>
        <source>OutletTemp</source>
        <translation>Temp. sortie</translation>
    </message>
    <message>
        <source>RefrigPress</source>
        <translation>Press. réfrig.</translation>
    </message>
    <message>
        <source>RefrigTemp</source>
        <translation>Température du réfrigérant</translation>
    </message>
    <message>
        <source>Pid</source>
        <translation>Paramètres de régulation</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>ThresholdDependFanCv</source>
        <translation>Valeur de commande</translation>
    </message>
    <message>
        <source>FanCv</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Ventilateurs</translation>
    </message>
    <message>
        <source>MaintenanceRun</source>
        <translation>Marche d&apos;entretien</translation>
    </message>
    <message>
        <source>StartMaintenanceRun</source>
        <translation>Démarrage marche d&apos;entretien</translation>
    </message>
    <message>
        <source>Lcmm</source>
        <translation>LCMM</translation>
    </message>
    <message>
        <source>AmbientTemp</source>
        <translation>Temp. ambiante</translation>
    </message>
    <message>
        <source>NightSetback</source>
        <translation>Réduction de nuit</translation>
    </message>
    <message>
        <source>StartNightSetback</source>
        <translation>Démarrage réduction de nuit</translation>
    </message>
    <message>
        <source>ManualMode</source>
        <translation>Mode manuel</translation>
    </message>
    <message>
        <source>StartManualMode</source>
        <translation>Démarrage mode manuel</translation>
    </message>
    <message>
        <source>SwitchHeatReglMode</source>
        <translation>Commutation mode chauffage</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>BreakFree</source>
        <translation>Déblocage</translation>
    </message>
    <message>
        <source>SpOffset</source>
        <translation>Décalage de consigne</translation>
    </message>
    <message>
        <source>InverseRun</source>
        <translation>Marche inverse</translation>
    </message>
    <message>
        <source>StartInverseRun</source>
        <translation>Démarrage marche inverse</translation>
    </message>
    <message>
        <source>Subcooler</source>
        <translation>Sous-refroidisseur</translation>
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
        <translation>Réseau</translation>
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
        <translation>Température humide</translation>
    </message>
    <message>
        <source>BrinePress</source>
        <translation>Press. saum.</translation>
    </message>
    <message>
        <source>ForFanRow</source>
        <translation>Rangée de ventilateurs</translation>
    </message>
    <message>
        <source>ForCoil</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>MotorManagement</source>
        <translation>Gestion des moteurs</translation>
    </message>
    <message>
        <source>Regulation</source>
        <translation>Régulation</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Slcmm</source>
        <translation>SLCMM</translation>
    </message>
    <message>
        <source>BoostMode</source>
        <translation>Mode boost</translation>
    </message>
    <message>
        <source>EnergyBalance</source>
        <translation>Bilan énergétique</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avertissements</translation>
    </message>
    <message>
        <source>FanRows</source>
        <translation>Rangées de ventilateurs</translation>
    </message>
    <message>
        <source>FanGroups</source>
        <translation>Groupes de ventilateurs</translation>
    </message>
    <message>
        <source>FanGroup</source>
        <translation>Groupe de ventilateurs</translation>
    </message>
    <message>
        <source>ForFanGroup</source>
        <translation>Groupe ventil.</translation>
    </message>
    <message>
        <source>MasterFanCv</source>
        <translation>Valeur de commande maître</translation>
    </message>
    <message>
        <source>ForSetpoint</source>
        <translation>Consigne</translation>
    </message>
    <message>
        <source>ReglMode</source>
        <translation>Mode de régulation</translation>
    </message>
    <message>
        <source>SwitchRelease</source>
        <translation>Commutation de validation</translation>
    </message>
    <message>
        <source>HumiditySensor</source>
        <translation>Sonde d&apos;humidité</translation>
    </message>
    <message>
        <source>AmbientHumidity</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>ForFan</source>
        <translation>Ventilateur</translation>
    </message>
    <message>
        <source>AllReglAlarmActive</source>
        <translation>Alarme de régulation</translation>
    </message>
    <message>
        <source>AllReglWarningActive</source>
        <translation>Avertissement de régulation</translation>
    </message>
    <message>
        <source>MotorReglOperationActive</source>
        <translation>Gestion des moteurs en marche</translation>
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
        <translation>Volume d&apos;air</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>ThresholdDependOutletTemp</source>
        <translation>Température de sortie</translation>
    </message>
    <message>
        <source>ThresholdDependRefrigPress</source>
        <translation>Pression du réfrigérant</translation>
    </message>
    <message>
        <source>ThresholdDependRefrigTemp</source>
        <translation>Temp. du réfrigérant</translation>
    </message>
    <message>
        <source>ThresholdDependAmbientTemp</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>ThresholdActive</source>
        <translation>Seuil actif</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Mise en service</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>SubcoolerFanCv</source>
        <translation>Valeur ventil.</translation>
    </message>
    <message>
        <source>Nameserver</source>
        <translation>Serveur de noms</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>StandardMode</source>
        <translation>Mode standard</translation>
    </message>
    <message>
        <source>FlowControl</source>
        <translation>Régulation de débit</translation>
    </message>
    <message>
        <source>ForBypassValve</source>
        <translation>Vanne de bypass</translation>
    </message>
    <message>
        <source>ForHrcValve</source>
        <translation>Vanne RC</translation>
    </message>
    <message>
        <source>BypassValvePos</source>
        <translation>Pos. vanne bypass</translation>
    </message>
    <message>
        <source>HrcValvePos</source>
        <translation>Position vanne RC</translation>
    </message>
    <message>
        <source>HrcOperation</source>
        <translation>Fonctionnement RC</translation>
    </message>
    <message>
        <source>HrcRequest</source>
        <translation>Demande RC</translation>
    </message>
    <message>
        <source>SwitchHrcRequest</source>
        <translation>Commutation demande RC</translation>
    </message>
    <message>
        <source>HrcReleaseActive</source>
        <translation>Validation RC</translation>
    </message>
    <message>
        <source>EmcyOperation</source>
        <translation>Fonctionnement de secours</translation>
    </message>
    <message>
        <source>HrcSystem</source>
        <translation>Système RC</translation>
    </message>
    <message>
        <source>ForCirculationPump</source>
        <translation>Pompe de circulation</translation>
    </message>
    <message>
        <source>AlarmCirculationPump</source>
        <translation>Alarme pompe de circulation</translation>
    </message>
    <message>
        <source>StartAlarmCirculationPump</source>
        <translation>Entrée alarme pompe de circulation</translation>
    </message>
    <message>
        <source>FanLock</source>
        <translation>Verrouillage des ventilateurs</translation>
    </message>
    <message>
        <source>SwitchFanLock</source>
        <translation>Commutation verrouillage ventilateurs</translation>
    </message>
    <message>
        <source>HrcFanLockActive</source>
        <translation>Verrouillage ventil. RC</translation>
    </message>
    <message>
        <source>SwitchLimitSpOffsetMax</source>
        <translation>Commutation limitation du décalage</translation>
    </message>
    <message>
        <source>LimitSpOffsetMax</source>
        <translation>Limitation du décalage</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMax</source>
        <translation>Limitation de position de vanne</translation>
    </message>
    <message>
        <source>SwitchLimitBypassValvePosMax</source>
        <translation>Commutation limitation de position</translation>
    </message>
    <message>
        <source>HrcRequestActive</source>
        <translation>Demande RC</translation>
    </message>
    <message>
        <source>SpreadInletTempOutletTemp</source>
        <translation>ΔT entrée/sortie</translation>
    </message>
    <message>
        <source>SpreadOutletTempAmbientTemp</source>
        <translation>ΔT sortie/ambiante</translation>
    </message>
    <message>
        <source>SpreadRefrigTempAmbientTemp</source>
        <translation>ΔT réfrigérant/ambiante</translation>
    </message>
    <message>
        <source>TempGroupAlarm</source>
        <translation>Alarme de température</translation>
    </message>
    <message>
        <source>PressGroupAlarm</source>
        <translation>Alarme de pression</translation>
    </message>
    <message>
        <source>HumidityGroupAlarm</source>
        <translation>Alarme d&apos;humidité</translation>
    </message>
    <message>
        <source>SpreadGroupAlarm</source>
        <translation>Alarme ΔT</translation>
    </message>
    <message>
        <source>ForAmbientTemp</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>ForAmbientHumidity</source>
        <translation>Humidité ambiante</translation>
    </message>
    <message>
        <source>ForWetBulbTemp</source>
        <translation>Température humide</translation>
    </message>
    <message>
        <source>ForInletTemp</source>
        <translation>Température d&apos;entrée</translation>
    </message>
    <message>
        <source>ForOutletTemp</source>
        <translation>Température de sortie</translation>
    </message>
    <message>
        <source>ForBrinePress</source>
        <translation>Pression de saumure</translation>
    </message>
    <message>
        <source>ForRefrigPress</source>
        <translation>Pression du réfrigérant</translation>
    </message>
    <message>
        <source>ForRefrigTemp</source>
        <translation>Température du réfrigérant</translation>
    </message>
    <message>
        <source>ForSpreadInletTempOutletTemp</source>
        <translation>ΔT entrée/sortie</translation>
    </message>
    <message>
        <source>ForSpreadOutletTempAmbientTemp</source>
        <translation>ΔT sortie/ambiante</translation>
    </message>
    <message>
        <source>ForSpreadRefrigTempAmbientTemp</source>
        <translation>ΔT réfrigérant/ambiante</translation>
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
        <translation>Entrée UIO</translation>
    </message>
    <message>
        <source>UioType2</source>
        <translation>Sortie UIO</translation>
    </message>
    <message>
        <source>SwitchSlcmmRelease</source>
        <translation>Commutation validation SLCMM</translation>
    </message>
    <message>
        <source>HrcAdvancedControlTemp</source>
        <translation>Température de régulation RC</translation>
    </message>
    <message>
        <source>SpreadInletTempHrcAdvancedControlTemp</source>
        <translation>ΔT entrée/régulation RC</translation>
    </message>
    <message>
        <source>ForHrcAdvancedControlTemp</source>
        <translation>Température de régulation RC</translation>
    </message>
    <message>
        <source>ForSpreadInletTempHrcAdvancedControlTemp</source>
        <translation>ΔT entrée/régulation RC</translation>
    </message>
    <message>
        <source>FanDriveCv</source>
        <translation>Valeur de commande entraînement</translation>
    </message>
    <message>
        <source>AnalogFanDrive</source>
        <translation>Entraînement analogique</translation>
    </message>
    <message>
        <source>StartExtFanDriveAlarm</source>
        <translation>Entrée alarme entraînement externe</translation>
    </message>
    <message>
        <source>StartExtFanAlarm</source>
        <translation>Entrée alarme ventilateur externe</translation>
    </message>
    <message>
        <source>HydroPad</source>
        <translation>Humidification des panneaux</translation>
    </message>
    <message>
        <source>PadWaterFlowSp</source>
        <translation>Consigne de débit d&apos;eau</translation>
    </message>
    <message>
        <source>PadFullLoad</source>
        <translation>Pleine charge</translation>
    </message>
    <message>
        <source>PadFullLoadRelease</source>
        <translation>Validation pleine charge</translation>
    </message>
    <message>
        <source>SwitchPadFullLoadRelease</source>
        <translation>Commutation validation pleine charge</translation>
    </message>
    <message>
        <source>PadWettingValve</source>
        <translation>Vanne d&apos;humidification</translation>
    </message>
    <message>
        <source>PadWettingValveCv</source>
        <translation>Commande vanne humidif.</translation>
    </message>
    <message>
        <source>PadDrainValveClose</source>
        <translation>Vanne de vidange fermée</translation>
    </message>
    <message>
        <source>PadWaterMeter</source>
        <translation>Compteur d&apos;eau</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviation</source>
        <translation>Écart de débit d&apos;eau</translation>
    </message>
    <message>
        <source>PadServiceMonitor</source>
        <translation>Intervalle de service</translation>
    </message>
    <message>
        <source>PadServiceMonitorWetting</source>
        <translation>Durée d&apos;humidification</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptime</source>
        <translation>Durée totale</translation>
    </message>
    <message>
        <source>PadSurge</source>
        <translation>Rinçage</translation>
    </message>
    <message>
        <source>PadExtDrain</source>
        <translation>Vidange externe</translation>
    </message>
    <message>
        <source>StartPadExtDrain</source>
        <translation>Entrée vidange externe</translation>
    </message>
    <message>
        <source>PadRelease</source>
        <translation>Validation humidification</translation>
    </message>
    <message>
        <source>SwitchPadRelease</source>
        <translation>Commutation validation humidification</translation>
    </message>
    <message>
        <source>HydroReglOperationActive</source>
        <translation>Fonctionnement humidification</translation>
    </message>
    <message>
        <source>FreeCooling</source>
        <translation>Free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingRelease</source>
        <translation>Validation free cooling</translation>
    </message>
    <message>
        <source>SwitchFreeCoolingRelease</source>
        <translation>Commutation validation free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingValve</source>
        <translation>Vanne de free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingValveCv</source>
        <translation>Valeur de commande vanne free cooling</translation>
    </message>
    <message>
        <source>MasterFreeCoolingValveCv</source>
        <translation>Valeur de commande vanne maître</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvSignal</source>
        <translation>Signal de commande vanne</translation>
    </message>
    <message>
        <source>ForFreeCoolingValve</source>
        <translation>Vanne de free cooling</translation>
    </message>
    <message>
        <source>OneFreeCoolingValveOperationActive</source>
        <translation>Fonctionnement free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingFanLockActive</source>
        <translation>Verrou free cooling</translation>
    </message>
    <message>
        <source>PasswordProtection</source>
        <translation>Protection par mot de passe</translation>
    </message>
    <message>
        <source>Vfd</source>
        <translation>Variateur de fréquence</translation>
    </message>
    <message>
        <source>DeviceData</source>
        <translation>Données de l&apos;appareil</translation>
    </message>
    <message>
        <source>CirculationPumpMonitor</source>
        <translation>Surveillance pompe de circulation</translation>
    </message>
    <message>
        <source>StartCirculationPumpOperation</source>
        <translation>Démarrage pompe de circulation</translation>
    </message>
    <message>
        <source>AutomaticPurge</source>
        <translation>Purge automatique</translation>
    </message>
    <message>
        <source>PurgeValveOpen</source>
        <translation>Vanne de purge ouverte</translation>
    </message>
    <message>
        <source>ConductivityWarning</source>
        <translation>Avertissement de conductivité</translation>
    </message>
    <message>
        <source>ConductivityWarningActive</source>
        <translation>Avertissement de conductivité</translation>
    </message>
    <message>
        <source>PurgeExtDrain</source>
        <translation>Purge externe</translation>
    </message>
    <message>
        <source>SwitchPurgeExtDrain</source>
        <translation>Commutation purge externe</translation>
    </message>
    <message>
        <source>BasinInletWaterMeter</source>
        <translation>Compteur d&apos;eau d&apos;entrée</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeter</source>
        <translation>Compteur d&apos;eau de sortie</translation>
    </message>
    <message>
        <source>ConductivitySensor</source>
        <translation>Sonde cond.</translation>
    </message>
    <message>
        <source>PurgeRelease</source>
        <translation>Validation purge</translation>
    </message>
    <message>
        <source>SwitchPurgeRelease</source>
        <translation>Commutation validation purge</translation>
    </message>
    <message>
        <source>BasinConductivity</source>
        <translation>Conductivité</translation>
    </message>
    <message>
        <source>PadSplitWetting</source>
        <translation>Humidification fractionnée</translation>
    </message>
    <message>
        <source>PadSplitWettingSection</source>
        <translation>Section d&apos;eau</translation>
    </message>
</context>
<context>
    <name>TextsNodeInterface</name>
    <message>
        <source>Not selected</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>TextsParamClass</name>
    <message>
        <source>AnalogInputCurrentMin</source>
        <translation>Courant min.</translation>
    </message>
    <message>
        <source>AnalogInputCurrentMax</source>
        <translation>Courant max.</translation>
    </message>
    <message>
        <source>AnalogInputCurrent</source>
        <translation>Courant</translation>
    </message>
    <message>
        <source>AnalogInputVoltageMin</source>
        <translation>Tension min.</translation>
    </message>
    <message>
        <source>AnalogInputVoltageMax</source>
        <translation>Tension max.</translation>
    </message>
    <message>
        <source>AnalogInputVoltage</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>AnalogInputResistanceMin</source>
        <translation>Résistance min.</translation>
    </message>
    <message>
        <source>AnalogInputResistanceMax</source>
        <translation>Résistance max.</translation>
    </message>
    <message>
        <source>AnalogInputResistance</source>
        <translation>Résistance</translation>
    </message>
    <message>
        <source>SignalInvert</source>
        <translation>Inverser le signal</translation>
    </message>
    <message>
        <source>DigitalSignalValue</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>DigitalInputImpulseCounter</source>
        <translation>Compteur d&apos;impulsions</translation>
    </message>
    <message>
        <source>DigitalInputImpulseFreq</source>
        <translation>Fréquence d&apos;impulsions</translation>
    </message>
    <message>
        <source>AnalogSignalSrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>AnalogOutputVoltageMin</source>
        <translation>Tension min.</translation>
    </message>
    <message>
        <source>AnalogOutputVoltageMax</source>
        <translation>Tension max.</translation>
    </message>
    <message>
        <source>AnalogOutputVoltage</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>DigitalSignalSrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>AnalogInputSrc</source>
        <translation>Entrée analogique</translation>
    </message>
    <message>
        <source>ResistanceTempSensor</source>
        <translation>Type de sonde</translation>
    </message>
    <message>
        <source>SensorTempMin</source>
        <translation>Température min.</translation>
    </message>
    <message>
        <source>SensorTempMax</source>
        <translation>Température max.</translation>
    </message>
    <message>
        <source>SensorPressMin</source>
        <translation>Pression min.</translation>
    </message>
    <message>
        <source>SensorPressMax</source>
        <translation>Pression max.</translation>
    </message>
    <message>
        <source>SignalTempSpMin</source>
        <translation>Consigne de température min.</translation>
    </message>
    <message>
        <source>SignalTempSpMax</source>
        <translation>Consigne de température max.</translation>
    </message>
    <message>
        <source>SignalPressSpMin</source>
        <translation>Consigne de pression min.</translation>
    </message>
    <message>
        <source>SignalPressSpMax</source>
        <translation>Consigne de pression max.</translation>
    </message>
    <message>
        <source>SignalFanCvMin</source>
        <translation>Valeur de commande signal min.</translation>
    </message>
    <message>
        <source>SignalFanCvMax</source>
        <translation>Valeur de commande signal max.</translation>
    </message>
    <message>
        <source>SignalTempSpOffsetMin</source>
        <translation>Décalage de température min.</translation>
    </message>
    <message>
        <source>SignalTempSpOffsetMax</source>
        <translation>Décalage de température max.</translation>
    </message>
    <message>
        <source>SignalPressSpOffsetMin</source>
        <translation>Décalage de pression min.</translation>
    </message>
    <message>
        <source>SignalPressSpOffsetMax</source>
        <translation>Décalage de pression max.</translation>
    </message>
    <message>
        <source>MonitorOn</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>MonitorInletTempMin</source>
        <translation>Température d&apos;entrée min.</translation>
    </message>
    <message>
        <source>MonitorInletTempMax</source>
        <translation>Température d&apos;entrée max.</translation>
    </message>
    <message>
        <source>MonitorInletTempHyst</source>
        <translation>Hystérésis température d&apos;entrée</translation>
    </message>
    <message>
        <source>MonitorOutletTempMin</source>
        <translation>Température de sortie min.</translation>
    </message>
    <message>
        <source>MonitorOutletTempMax</source>
        <translation>Température de sortie max.</translation>
    </message>
    <message>
        <source>MonitorOutletTempHyst</source>
        <translation>Hystérésis température de sortie</translation>
    </message>
    <message>
        <source>MonitorAmbientTempMin</source>
        <translation>Température ambiante min.</translation>
    </message>
    <message>
        <source>MonitorAmbientTempMax</source>
        <translation>Température ambiante max.</translation>
    </message>
    <message>
        <source>MonitorAmbientTempHyst</source>
        <translation>Hystérésis température ambiante</translation>
    </message>
    <message>
        <source>MonitorBrinePressMin</source>
        <translation>Pression de saumure min.</translation>
    </message>
    <message>
        <source>MonitorBrinePressMax</source>
        <translation>Pression de saumure max.</translation>
    </message>
    <message>
        <source>MonitorBrinePressHyst</source>
        <translation>Hystérésis pression saumure</translation>
    </message>
    <message>
        <source>EcFanId</source>
        <translation>ID ventilateur</translation>
    </message>
    <message>
        <source>EcFanMotorType</source>
        <translation>Type de moteur</translation>
    </message>
    <message>
        <source>EcFanVersion</source>
        <translation>Version du ventilateur</translation>
    </message>
    <message>
        <source>EcFanDiameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>EcFanPhaseCount</source>
        <translation>Phases</translation>
    </message>
    <message>
        <source>EcFanSpeedMin</source>
        <translation>Vitesse min.</translation>
    </message>
    <message>
        <source>EcFanSpeedMax</source>
        <translation>Vitesse max.</translation>
    </message>
    <message>
        <source>CoilCount</source>
        <translation>Nombre de batteries</translation>
    </message>
    <message>
        <source>DigitalInputSrc</source>
        <translation>Entrée numérique</translation>
    </message>
    <message>
        <source>HeatExchanger</source>
        <translation>Échangeur</translation>
    </message>
    <message>
        <source>Refrigerant</source>
        <translation>Réfrigérant</translation>
    </message>
    <message>
        <source>SetpointCount</source>
        <translation>Nombre de consignes</translation>
    </message>
    <message>
        <source>TempSp</source>
        <translation>Consigne</translation>
    </message>
    <message>
        <source>PressSp</source>
        <translation>Consigne</translation>
    </message>
    <message>
        <source>TempSrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>TempValue</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>PressSrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>PressValue</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>PidGain</source>
        <translation>Gain Kp</translation>
    </message>
    <message>
        <source>PidTi</source>
        <translation>Temps d&apos;intégration Ti</translation>
    </message>
    <message>
        <source>PidTd</source>
        <translation>Temps de dérivation Td</translation>
    </message>
    <message>
        <source>ThresholdOn</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>ThresholdDependOn</source>
        <translation>Dépend de</translation>
    </message>
    <message>
        <source>ThresholdCondiFanCvMax</source>
        <translation>Valeur de commande max.</translation>
    </message>
    <message>
        <source>ThresholdCondiOutletTempMax</source>
        <translation>Température de sortie max.</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigPressMax</source>
        <translation>Pression du réfrigérant max.</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigTempMax</source>
        <translation>Température du réfrigérant max.</translation>
    </message>
    <message>
        <source>ThresholdCondiAmbientTempMax</source>
        <translation>Température ambiante max.</translation>
    </message>
    <message>
        <source>ThresholdEmcyFanOn</source>
        <translation>Secours ventilateurs</translation>
    </message>
    <message>
        <source>ThresholdEmcyFanCv</source>
        <translation>Valeur de commande de secours</translation>
    </message>
    <message>
        <source>ThresholdActive</source>
        <translation>Seuil actif</translation>
    </message>
    <message>
        <source>FanCv</source>
        <translation>Valeur de commande</translation>
    </message>
    <message>
        <source>FanRowCount</source>
        <translation>Nombre de rangées</translation>
    </message>
    <message>
        <source>MaintenanceRunOn</source>
        <translation>Marche d&apos;entretien</translation>
    </message>
    <message>
        <source>MaintenanceRunInterval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>MaintenanceRunDuration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>LcmmOn</source>
        <translation>LCMM</translation>
    </message>
    <message>
        <source>LcmmHyst</source>
        <translation>Hystérésis</translation>
    </message>
    <message>
        <source>LcmmFanCyclingOn</source>
        <translation>Rotation des ventilateurs</translation>
    </message>
    <message>
        <source>LcmmFanStepFactor</source>
        <translation>Facteur d&apos;étage</translation>
    </message>
    <message>
        <source>LcmmFanColumnMode</source>
        <translation>Mode colonnes</translation>
    </message>
    <message>
        <source>FanCount</source>
        <translation>Nombre de ventilateurs</translation>
    </message>
    <message>
        <source>FanLayout</source>
        <translation>Disposition des ventilateurs</translation>
    </message>
    <message>
        <source>FanCvBase</source>
        <translation>Valeur de commande de base</translation>
    </message>
    <message>
        <source>FanCvStart</source>
        <translation>Valeur de démarrage</translation>
    </message>
    <message>
        <source>FanCvMax</source>
        <translation>Valeur de commande max.</translation>
    </message>
    <message>
        <source>FanCvMin</source>
        <translation>Valeur de commande min.</translation>
    </message>
    <message>
        <source>NightSetbackOn</source>
        <translation>Réduction de nuit</translation>
    </message>
    <message>
        <source>NightSetbackFanCvMax</source>
        <translation>Valeur de commande nuit max.</translation>
    </message>
    <message>
        <source>NightSetbackStartTime</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>NightSetbackStopTime</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>ManualFanOn</source>
        <translation>Ventilateurs en manuel</translation>
    </message>
    <message>
        <source>ManualFanCv</source>
        <translation>Valeur de commande manuelle</translation>
    </message>
    <message>
        <source>ManualFanInvert</source>
        <translation>Sens inverse</translation>
    </message>
    <message>
        <source>OperatingMode</source>
        <translation>Mode fonct.</translation>
    </message>
    <message>
        <source>ReglMode</source>
        <translation>Mode de régulation</translation>
    </message>
    <message>
        <source>BypassFanMode</source>
        <translation>Mode bypass</translation>
    </message>
    <message>
        <source>BypassFanCv</source>
        <translation>Valeur de commande bypass</translation>
    </message>
    <message>
        <source>BreakFreeOn</source>
        <translation>Déblocage</translation>
    </message>
    <message>
        <source>TempSpOffsetRefSrc</source>
        <translation>Source de référence</translation>
    </message>
    <message>
        <source>SpOffsetOn</source>
        <translation>Décalage de consigne</translation>
    </message>
    <message>
        <source>TempSpOffsetMax</source>
        <translation>Décalage max.</translation>
    </message>
    <message>
        <source>TempSpOffsetDelta</source>
        <translation>Delta de décalage</translation>
    </message>
    <message>
        <source>InverseRunOn</source>
        <translation>Marche inverse</translation>
    </message>
    <message>
        <source>InverseRunInterval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>InverseRunDuration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>InverseRunFanCv</source>
        <translation>Valeur de commande marche inverse</translation>
    </message>
    <message>
        <source>InverseRunCondiFanCvMax</source>
        <translation>Valeur de commande max.</translation>
    </message>
    <message>
        <source>InverseRunStartTime</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>InverseRunStopTime</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>InverseRunMonitorOn</source>
        <translation>Surveillance de consigne</translation>
    </message>
    <message>
        <source>InverseRunMonitorTempSpDeviationMax</source>
        <translation>Écart de température max.</translation>
    </message>
    <message>
        <source>InverseRunMonitorPressSpDeviationMax</source>
        <translation>Écart de pression max.</translation>
    </message>
    <message>
        <source>SubcoolerOn</source>
        <translation>Sous-refroidisseur</translation>
    </message>
    <message>
        <source>ModbusRtuOn</source>
        <translation>Modbus RTU</translation>
    </message>
    <message>
        <source>ModbusAddress</source>
        <translation>Adresse Modbus</translation>
    </message>
    <message>
        <source>ModbusRtuBaudrate</source>
        <translation>Débit en bauds</translation>
    </message>
    <message>
        <source>ModbusRtuFraming</source>
        <translation>Format de trame</translation>
    </message>
    <message>
        <source>ModbusTcpOn</source>
        <translation>Modbus TCP</translation>
    </message>
    <message>
        <source>Ip4Address</source>
        <translation>Adresse IPv4</translation>
    </message>
    <message>
        <source>Ip6Address</source>
        <translation>Adresse IPv6</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>UnitSystem</source>
        <translation>Système d&apos;unités</translation>
    </message>
    <message>
        <source>EcFanErrorState</source>
        <translation>État d&apos;erreur</translation>
    </message>
    <message>
        <source>FanRotationDirection</source>
        <translation>Sens de rotation</translation>
    </message>
    <message>
        <source>AnalogSignalValue</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>BelongsToFanRow</source>
        <translation>Rangée de ventilateurs</translation>
    </message>
    <message>
        <source>EcFanSpeedRpm</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>EcFanSpeedPercent</source>
        <translation>Vitesse relative</translation>
    </message>
    <message>
        <source>EcFanPower</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>EcFanMotorTemp</source>
        <translation>Température moteur</translation>
    </message>
    <message>
        <source>EcFanModuleTemp</source>
        <translation>Température du module</translation>
    </message>
    <message>
        <source>EcFanOperatingTime</source>
        <translation>Durée de fonctionnement</translation>
    </message>
    <message>
        <source>EcFanAlarmActive</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>EcFanWarningActive</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>EcFanAlarmPhase</source>
        <translation>Perte de phase</translation>
    </message>
    <message>
        <source>EcFanAlarmPowerOverheated</source>
        <translation>Étage de puissance en surchauffe</translation>
    </message>
    <message>
        <source>EcFanAlarmCommunication</source>
        <translation>Erreur de communication</translation>
    </message>
    <message>
        <source>EcFanAlarmMotorOverheated</source>
        <translation>Moteur en surchauffe</translation>
    </message>
    <message>
        <source>EcFanAlarmHall</source>
        <translation>Défaut capteur Hall</translation>
    </message>
    <message>
        <source>EcFanAlarmBlocked</source>
        <translation>Moteur bloqué</translation>
    </message>
    <message>
        <source>EcFanAlarmElectronicsOverheated</source>
        <translation>Électronique en surchauffe</translation>
    </message>
    <message>
        <source>EcFanAlarmDcVoltageHigh</source>
        <translation>Tension CC trop élevée</translation>
    </message>
    <message>
        <source>EcFanAlarmDcVoltageLow</source>
        <translation>Tension CC trop basse</translation>
    </message>
    <message>
        <source>EcFanAlarmSupplyVoltageLow</source>
        <translation>Tension d&apos;alimentation trop basse</translation>
    </message>
    <message>
        <source>EcFanAlarmSupplyVoltageHigh</source>
        <translation>Tension d&apos;alimentation trop élevée</translation>
    </message>
    <message>
        <source>EcFanAlarmBrake</source>
        <translation>Freinage</translation>
    </message>
    <message>
        <source>EcFanAlarmUnknown</source>
        <translation>Alarme inconnue</translation>
    </message>
    <message>
        <source>EcFanWarningCurrentLimit</source>
        <translation>Limitation de courant</translation>
    </message>
    <message>
        <source>EcFanWarningLineImpedanceHigh</source>
        <translation>Impédance réseau élevée</translation>
    </message>
    <message>
        <source>EcFanWarningPowerLimit</source>
        <translation>Limitation de puissance</translation>
    </message>
    <message>
        <source>EcFanWarningPowerTempHigh</source>
        <translation>Temp. étage de puissance élevée</translation>
    </message>
    <message>
        <source>EcFanWarningMotorTempHigh</source>
        <translation>Température moteur élevée</translation>
    </message>
    <message>
        <source>EcFanWarningElectronicsTempHigh</source>
        <translation>Température électronique élevée</translation>
    </message>
    <message>
        <source>EcFanWarningDcVoltageLow</source>
        <translation>Tension CC basse</translation>
    </message>
    <message>
        <source>EcFanWarningBrake</source>
        <translation>Freinage</translation>
    </message>
    <message>
        <source>EcFanWarningSpeedLow</source>
        <translation>Vitesse trop basse</translation>
    </message>
    <message>
        <source>EcFanWarningCableBreak</source>
        <translation>Rupture câble entrée consigne</translation>
    </message>
    <message>
        <source>EcFanWarningHeatingActive</source>
        <translation>Chauffage interne actif</translation>
    </message>
    <message>
        <source>EcFanWarningDcVoltageHigh</source>
        <translation>Tension CC élevée</translation>
    </message>
    <message>
        <source>EcFanWarningSupplyVoltageHigh</source>
        <translation>Tension d&apos;alimentation élevée</translation>
    </message>
    <message>
        <source>EcFanWarningSheddingActive</source>
        <translation>Fonction de décrochage active</translation>
    </message>
    <message>
        <source>EcFanWarningUnknown</source>
        <translation>Avertissement inconnu</translation>
    </message>
    <message>
        <source>FanCvSrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>BusMasterFanCv</source>
        <translation>Valeur de commande bus</translation>
    </message>
    <message>
        <source>StartupDone</source>
        <translation>Mise en service effectuée</translation>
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
        <translation>Signal actif</translation>
    </message>
    <message>
        <source>ManualModeActive</source>
        <translation>Mode manuel actif</translation>
    </message>
    <message>
        <source>InverseRunActive</source>
        <translation>Marche inverse active</translation>
    </message>
    <message>
        <source>MaintenanceRunActive</source>
        <translation>Marche d&apos;entretien active</translation>
    </message>
    <message>
        <source>NightSetbackActive</source>
        <translation>Réduction de nuit active</translation>
    </message>
    <message>
        <source>CurrentReglMode</source>
        <translation>Régulation en cours</translation>
    </message>
    <message>
        <source>ReleaseActive</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>HumiditySrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>SensorHumidityMin</source>
        <translation>Humidité min.</translation>
    </message>
    <message>
        <source>SensorHumidityMax</source>
        <translation>Humidité max.</translation>
    </message>
    <message>
        <source>HumidityValue</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Ip4Gateway</source>
        <translation>Passerelle IPv4</translation>
    </message>
    <message>
        <source>Ip4PrefixLength</source>
        <translation>Longueur de préfixe IPv4</translation>
    </message>
    <message>
        <source>Ip6Gateway</source>
        <translation>Passerelle IPv6</translation>
    </message>
    <message>
        <source>Ip6PrefixLength</source>
        <translation>Longueur de préfixe IPv6</translation>
    </message>
    <message>
        <source>Nameservers</source>
        <translation>Serveurs de noms</translation>
    </message>
    <message>
        <source>SearchDomains</source>
        <translation>Domaines de recherche</translation>
    </message>
    <message>
        <source>Timeservers</source>
        <translation>Serveurs de temps</translation>
    </message>
    <message>
        <source>MacAddress</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>NetworkErrorState</source>
        <translation>État de connexion</translation>
    </message>
    <message>
        <source>OfflineModeOn</source>
        <translation>Mode hors ligne</translation>
    </message>
    <message>
        <source>Txio8SoftwareVersion</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>Txio8SerialNumber</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Ip4ConfigMode</source>
        <translation>Configuration IPv4</translation>
    </message>
    <message>
        <source>Ip4AddressActual</source>
        <translation>Adresse IPv4 actuelle</translation>
    </message>
    <message>
        <source>Ip4GatewayActual</source>
        <translation>Passerelle IPv4 actuelle</translation>
    </message>
    <message>
        <source>Ip6ConfigMode</source>
        <translation>Configuration IPv6</translation>
    </message>
    <message>
        <source>Ip6AddressActual</source>
        <translation>Adresse IPv6 actuelle</translation>
    </message>
    <message>
        <source>Ip6GatewayActual</source>
        <translation>Passerelle IPv6 actuelle</translation>
    </message>
    <message>
        <source>NameserversActual</source>
        <translation>Serveurs de noms actuels</translation>
    </message>
    <message>
        <source>TimeserversActual</source>
        <translation>Serveurs de temps actuels</translation>
    </message>
    <message>
        <source>OneFanWarningActive</source>
        <translation>Avertissement ventilateur</translation>
    </message>
    <message>
        <source>OneFanAlarmActive</source>
        <translation>Alarme ventilateur</translation>
    </message>
    <message>
        <source>AllFansAlarmActive</source>
        <translation>Tous les ventilateurs en alarme</translation>
    </message>
    <message>
        <source>OneSensorAlarmActive</source>
        <translation>Alarme sonde</translation>
    </message>
    <message>
        <source>ModbusTcpUnitId</source>
        <translation>ID d&apos;unité</translation>
    </message>
    <message>
        <source>ModbusTcpPort</source>
        <translation>Port TCP</translation>
    </message>
    <message>
        <source>FanCombination</source>
        <translation>Combinaison ventil.</translation>
    </message>
    <message>
        <source>ThresholdCondiFanCvHyst</source>
        <translation>Hystérésis valeur de commande</translation>
    </message>
    <message>
        <source>ThresholdCondiOutletTempHyst</source>
        <translation>Hystérésis température de sortie</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigPressHyst</source>
        <translation>Hystérésis pression réfrigérant</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigTempHyst</source>
        <translation>Hystérésis température du réfrigérant</translation>
    </message>
    <message>
        <source>ThresholdCondiAmbientTempHyst</source>
        <translation>Hystérésis température ambiante</translation>
    </message>
    <message>
        <source>EcFanSpeedCurMin</source>
        <translation>Vitesse actuelle min.</translation>
    </message>
    <message>
        <source>EcFanSpeedCurMax</source>
        <translation>Vitesse actuelle max.</translation>
    </message>
    <message>
        <source>SpOffsetActive</source>
        <translation>Décalage de consigne actif</translation>
    </message>
    <message>
        <source>SignalMonitorStateActive</source>
        <translation>Surveillance du signal active</translation>
    </message>
    <message>
        <source>SignalMonitorStateHigh</source>
        <translation>Signal trop élevé</translation>
    </message>
    <message>
        <source>SignalMonitorStateLow</source>
        <translation>Signal trop bas</translation>
    </message>
    <message>
        <source>SignalMonitorStateAlarm</source>
        <translation>Alarme signal</translation>
    </message>
    <message>
        <source>AnalogInputUsed</source>
        <translation>Entrée utilisée</translation>
    </message>
    <message>
        <source>LcmmEffectiveFanStep</source>
        <translation>Étage effectif</translation>
    </message>
    <message>
        <source>ModbusWatchdogTimeout</source>
        <translation>Délai du chien de garde</translation>
    </message>
    <message>
        <source>ModbusWatchdogAlarmActive</source>
        <translation>Alarme chien de garde</translation>
    </message>
    <message>
        <source>ModbusWatchdogMonitorActive</source>
        <translation>Surveillance chien de garde active</translation>
    </message>
    <message>
        <source>NoEmcyFanCv</source>
        <translation>Valeur de commande hors secours</translation>
    </message>
    <message>
        <source>RelTempValue</source>
        <translation>Écart de température</translation>
    </message>
    <message>
        <source>EcFanElectronicTemp</source>
        <translation>Température de l&apos;électronique</translation>
    </message>
    <message>
        <source>FanPower</source>
        <translation>Puissance des ventilateurs</translation>
    </message>
    <message>
        <source>FanAirVolume</source>
        <translation>Volume d&apos;air</translation>
    </message>
    <message>
        <source>FanActive</source>
        <translation>Ventilateur actif</translation>
    </message>
    <message>
        <source>CurPressPv</source>
        <translation>Pression actuelle</translation>
    </message>
    <message>
        <source>CurPressSp</source>
        <translation>Consigne de pression actuelle</translation>
    </message>
    <message>
        <source>CurPressSpDeviation</source>
        <translation>Écart de pression</translation>
    </message>
    <message>
        <source>CurTempPv</source>
        <translation>Température actuelle</translation>
    </message>
    <message>
        <source>CurTempSp</source>
        <translation>Consigne temp. actuelle</translation>
    </message>
    <message>
        <source>CurTempSpDeviation</source>
        <translation>Écart de température</translation>
    </message>
    <message>
        <source>MediumDimension</source>
        <translation>Grandeur réglée</translation>
    </message>
    <message>
        <source>SpOffsetMode</source>
        <translation>Mode de décalage</translation>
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
        <translation>Consigne de pression sans décalage</translation>
    </message>
    <message>
        <source>NoOffsetTempSp</source>
        <translation>Consigne de température sans décalage</translation>
    </message>
    <message>
        <source>TavoDeviceType</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <source>TavoSerialNumber</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>TempSensorCount</source>
        <translation>Sondes de température</translation>
    </message>
    <message>
        <source>PressSensorCount</source>
        <translation>Capteurs de pression</translation>
    </message>
    <message>
        <source>TempSpSignalCount</source>
        <translation>Signaux de consigne de température</translation>
    </message>
    <message>
        <source>PressSpSignalCount</source>
        <translation>Signaux de consigne de pression</translation>
    </message>
    <message>
        <source>FanCvSignalCount</source>
        <translation>Signaux de commande des ventilateurs</translation>
    </message>
    <message>
        <source>TempSpOffsetSignalCount</source>
        <translation>Signaux de décalage de température</translation>
    </message>
    <message>
        <source>PressSpOffsetSignalCount</source>
        <translation>Signaux de décalage de pression</translation>
    </message>
    <message>
        <source>HumiditySensorCount</source>
        <translation>Sondes d&apos;humidité</translation>
    </message>
    <message>
        <source>ModbusMapping</source>
        <translation>Table des registres</translation>
    </message>
    <message>
        <source>PageSrc</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>ModbusDataFormat</source>
        <translation>Format des données</translation>
    </message>
    <message>
        <source>SubcoolerFanCv</source>
        <translation>Commande sous-refroidisseur</translation>
    </message>
    <message>
        <source>SubcoolerActive</source>
        <translation>Sous-refroidisseur actif</translation>
    </message>
    <message>
        <source>CurIp4PrefixLength</source>
        <translation>Préfixe IPv4 actuel</translation>
    </message>
    <message>
        <source>CurIp6PrefixLength</source>
        <translation>Préfixe IPv6 actuel</translation>
    </message>
    <message>
        <source>CurIp4Netmask</source>
        <translation>Masque IPv4 actuel</translation>
    </message>
    <message>
        <source>CurIp6Netmask</source>
        <translation>Masque IPv6 actuel</translation>
    </message>
    <message>
        <source>Nameserver</source>
        <translation>Serveur de noms</translation>
    </message>
    <message>
        <source>Timeserver</source>
        <translation>Serveur de temps</translation>
    </message>
    <message>
        <source>SearchDomain</source>
        <translation>Domaine de recherche</translation>
    </message>
    <message>
        <source>CurNameserver</source>
        <translation>Serveur de noms actuel</translation>
    </message>
    <message>
        <source>CurTimeserver</source>
        <translation>Serveur de temps actuel</translation>
    </message>
    <message>
        <source>CurSearchDomain</source>
        <translation>Domaine de recherche actuel</translation>
    </message>
    <message>
        <source>SystemDate</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>SystemTime</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>AnalogInputProfile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>DigitalSignalFailSafe</source>
        <translation>État de sécurité</translation>
    </message>
    <message>
        <source>AnalogOutputProfile</source>
        <translation>Profil de sortie</translation>
    </message>
    <message>
        <source>IocSoftwareVersion</source>
        <translation>Logiciel contrôleur E/S</translation>
    </message>
    <message>
        <source>TavoSoftwareVersion</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>ModbusVersion</source>
        <translation>Version Modbus</translation>
    </message>
    <message>
        <source>MaintenanceRunIntervalRemaining</source>
        <translation>Prochaine marche d&apos;entretien dans</translation>
    </message>
    <message>
        <source>InverseRunIntervalRemaining</source>
        <translation>Prochaine marche inverse dans</translation>
    </message>
    <message>
        <source>FanGroupCount</source>
        <translation>Nombre de groupes</translation>
    </message>
    <message>
        <source>CurPolicyEcFanSpeedMin</source>
        <translation>Vitesse min. (règle)</translation>
    </message>
    <message>
        <source>CurPolicyEcFanSpeedMax</source>
        <translation>Vitesse max. (règle)</translation>
    </message>
    <message>
        <source>CurEcFanSpeedMaxLimit</source>
        <translation>Limite de vitesse</translation>
    </message>
    <message>
        <source>ModbusWatchdogOn</source>
        <translation>Chien de garde</translation>
    </message>
    <message>
        <source>Ip4Nameserver</source>
        <translation>DNS IPv4</translation>
    </message>
    <message>
        <source>CurIp4Nameserver</source>
        <translation>DNS IPv4 actuel</translation>
    </message>
    <message>
        <source>Ip6Nameserver</source>
        <translation>DNS IPv6</translation>
    </message>
    <message>
        <source>CurIp6Nameserver</source>
        <translation>DNS IPv6 actuel</translation>
    </message>
    <message>
        <source>Rs485Polarization</source>
        <translation>Polarisation RS-485</translation>
    </message>
    <message>
        <source>ManualModeTime</source>
        <translation>Durée mode manuel</translation>
    </message>
    <message>
        <source>ManualModeTimeRemaining</source>
        <translation>Temps restant mode manuel</translation>
    </message>
    <message>
        <source>BypassValveTempMin</source>
        <translation>Température min.</translation>
    </message>
    <message>
        <source>BypassValveTempHyst</source>
        <translation>Hystérésis de température</translation>
    </message>
    <message>
        <source>BypassValvePos</source>
        <translation>Position de vanne</translation>
    </message>
    <message>
        <source>HrcValveTempMin</source>
        <translation>Température min.</translation>
    </message>
    <message>
        <source>HrcValveTempMax</source>
        <translation>Température max.</translation>
    </message>
    <message>
        <source>HrcValveTempHyst</source>
        <translation>Hystérésis de température</translation>
    </message>
    <message>
        <source>HrcValveControlDelay</source>
        <translation>Retard de régulation</translation>
    </message>
    <message>
        <source>HrcValvePos</source>
        <translation>Position de vanne</translation>
    </message>
    <message>
        <source>HrcRequestActive</source>
        <translation>Demande RC</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMax</source>
        <translation>Position de vanne max.</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveMinPos</source>
        <translation>Position de vanne min.</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveMaxPos</source>
        <translation>Position de vanne max.</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveFanLockPos</source>
        <translation>Position de vanne verrouillage</translation>
    </message>
    <message>
        <source>HrcOperationActive</source>
        <translation>Fonctionnement RC actif</translation>
    </message>
    <message>
        <source>HrcReleaseActive</source>
        <translation>Validation RC</translation>
    </message>
    <message>
        <source>BypassValveManualPos</source>
        <translation>Position de vanne manuelle</translation>
    </message>
    <message>
        <source>HrcValveManualPos</source>
        <translation>Position de vanne manuelle</translation>
    </message>
    <message>
        <source>BypassValveEmcyPos</source>
        <translation>Position de vanne de secours</translation>
    </message>
    <message>
        <source>HrcValveEmcyPos</source>
        <translation>Position de vanne de secours</translation>
    </message>
    <message>
        <source>HrcSystemAlarmTempMax</source>
        <translation>Température d&apos;alarme max.</translation>
    </message>
    <message>
        <source>HrcSystemAlarmTempMaxActive</source>
        <translation>Température d&apos;alarme dépassée</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStartTime</source>
        <translation>Retard d&apos;alarme</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTime</source>
        <translation>Durée d&apos;arrêt</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTimeRemaining</source>
        <translation>Durée d&apos;arrêt restante</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTimeActive</source>
        <translation>Durée d&apos;arrêt active</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTempHyst</source>
        <translation>Hystérésis température d&apos;arrêt</translation>
    </message>
    <message>
        <source>HrcSystemStartupTime</source>
        <translation>Temps de démarrage</translation>
    </message>
    <message>
        <source>HrcSystemStartupTimeRemaining</source>
        <translation>Temps de démarrage restant</translation>
    </message>
    <message>
        <source>HrcSystemStartupTimeActive</source>
        <translation>Temps de démarrage actif</translation>
    </message>
    <message>
        <source>HrcSystemMonitorActive</source>
        <translation>Surveillance système active</translation>
    </message>
    <message>
        <source>TempLimitSpOffsetMax</source>
        <translation>Température limitation du décalage</translation>
    </message>
    <message>
        <source>LimitSpOffsetMaxActive</source>
        <translation>Limitation du décalage active</translation>
    </message>
    <message>
        <source>OutletTempLessBypassValveTempMin</source>
        <translation>Temp. sortie &lt; min.</translation>
    </message>
    <message>
        <source>OutletTempLessBypassValveTempMinPlusBypassValveTempHyst</source>
        <translation>Temp. sortie &lt; min. + hyst.</translation>
    </message>
    <message>
        <source>OutletTempLessBypassValveTempMinMinusBypassValveTempHyst</source>
        <translation>Temp. sortie &lt; min. − hyst.</translation>
    </message>
    <message>
        <source>InletTempLessHrcValveTempMin</source>
        <translation>Temp. entrée &lt; min.</translation>
    </message>
    <message>
        <source>InletTempLessHrcValveTempMinAndHrcRequestActive</source>
        <translation>Temp. entrée &lt; min. et demande RC</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcValveTempMax</source>
        <translation>Temp. entrée &gt; max.</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcValveTempMaxAndHrcRequestActive</source>
        <translation>Temp. entrée &gt; max. et demande RC</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcValveTempMaxMinusHrcValveTempHyst</source>
        <translation>Temp. entrée &gt; max. − hyst.</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcSystemAlarmTempMaxAndHrcRequestActive</source>
        <translation>Temp. entrée &gt; alarme max. et demande RC</translation>
    </message>
    <message>
        <source>EcFanSerialNumber</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>HrcFanLockActive</source>
        <translation>Verrouillage ventil. RC</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpActive</source>
        <translation>Alarme pompe</translation>
    </message>
    <message>
        <source>OneCirculationPumpWarningActive</source>
        <translation>Avertissement pompe</translation>
    </message>
    <message>
        <source>BypassValveOn</source>
        <translation>Vanne de bypass</translation>
    </message>
    <message>
        <source>HrcOperationOn</source>
        <translation>Fonctionnement RC</translation>
    </message>
    <message>
        <source>FanLockSignalSrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>FanLockActive</source>
        <translation>Verrouillage ventilateurs</translation>
    </message>
    <message>
        <source>LimitSpOffsetMaxSignalSrc</source>
        <translation>Source limitation du décalage</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMaxSignalSrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMaxActive</source>
        <translation>Limitation de vanne active</translation>
    </message>
    <message>
        <source>BypassValveEmcyTempMin</source>
        <translation>Température de secours min.</translation>
    </message>
    <message>
        <source>BypassValveEmcyTempMax</source>
        <translation>Température de secours max.</translation>
    </message>
    <message>
        <source>BypassValveEmcyAlarmDelay</source>
        <translation>Retard d&apos;alarme</translation>
    </message>
    <message>
        <source>HrcValveEmcyTempMin</source>
        <translation>Température de secours min.</translation>
    </message>
    <message>
        <source>HrcValveEmcyTempMax</source>
        <translation>Température de secours max.</translation>
    </message>
    <message>
        <source>HrcValveEmcyAlarmDelay</source>
        <translation>Retard d&apos;alarme</translation>
    </message>
    <message>
        <source>BypassValveEmcyAlarmActive</source>
        <translation>Alarme de secours</translation>
    </message>
    <message>
        <source>HrcValveEmcyAlarmActive</source>
        <translation>Alarme de secours</translation>
    </message>
    <message>
        <source>OneValveEmcyAlarmActive</source>
        <translation>Alarme de secours vanne</translation>
    </message>
    <message>
        <source>BypassValveEmcyTempHyst</source>
        <translation>Hystérésis temp. de secours</translation>
    </message>
    <message>
        <source>HrcValveEmcyTempHyst</source>
        <translation>Hystérésis temp. de secours</translation>
    </message>
    <message>
        <source>OneTempGroupAlarmActive</source>
        <translation>Alarme de température</translation>
    </message>
    <message>
        <source>OnePressGroupAlarmActive</source>
        <translation>Alarme de pression</translation>
    </message>
    <message>
        <source>OneHumidityGroupAlarmActive</source>
        <translation>Alarme d&apos;humidité</translation>
    </message>
    <message>
        <source>OneSpreadGroupAlarmActive</source>
        <translation>Alarme ΔT</translation>
    </message>
    <message>
        <source>MonitorReglAlarmOn</source>
        <translation>Signaler alarme de surveillance</translation>
    </message>
    <message>
        <source>MonitorReglWarningOn</source>
        <translation>Signaler avert. de surveillance</translation>
    </message>
    <message>
        <source>MonitorTempGroupAlarmOn</source>
        <translation>Signaler alarme de température</translation>
    </message>
    <message>
        <source>MonitorPressGroupAlarmOn</source>
        <translation>Signaler alarme de pression</translation>
    </message>
    <message>
        <source>MonitorHumidityGroupAlarmOn</source>
        <translation>Signaler alarme d&apos;humidité</translation>
    </message>
    <message>
        <source>MonitorSpreadGroupAlarmOn</source>
        <translation>Signaler alarme ΔT</translation>
    </message>
    <message>
        <source>MonitorInletTempDuration</source>
        <translation>Retard température d&apos;entrée</translation>
    </message>
    <message>
        <source>MonitorOutletTempDuration</source>
        <translation>Retard température de sortie</translation>
    </message>
    <message>
        <source>MonitorAmbientTempDuration</source>
        <translation>Retard température ambiante</translation>
    </message>
    <message>
        <source>MonitorBrinePressDuration</source>
        <translation>Retard pression de saumure</translation>
    </message>
    <message>
        <source>MonitorRefrigTempMin</source>
        <translation>Température du réfrigérant min.</translation>
    </message>
    <message>
        <source>MonitorRefrigTempMax</source>
        <translation>Température du réfrigérant max.</translation>
    </message>
    <message>
        <source>MonitorRefrigTempHyst</source>
        <translation>Hystérésis température du réfrigérant</translation>
    </message>
    <message>
        <source>MonitorRefrigTempDuration</source>
        <translation>Retard température du réfrigérant</translation>
    </message>
    <message>
        <source>MonitorRefrigPressMin</source>
        <translation>Pression du réfrigérant min.</translation>
    </message>
    <message>
        <source>MonitorRefrigPressMax</source>
        <translation>Pression du réfrigérant max.</translation>
    </message>
    <message>
        <source>MonitorRefrigPressHyst</source>
        <translation>Hystérésis pression réfrigérant</translation>
    </message>
    <message>
        <source>MonitorRefrigPressDuration</source>
        <translation>Retard pression du réfrigérant</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityMin</source>
        <translation>Humidité ambiante min.</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityMax</source>
        <translation>Humidité ambiante max.</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityHyst</source>
        <translation>Hystérésis humidité ambiante</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityDuration</source>
        <translation>Retard humidité ambiante</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempMin</source>
        <translation>Température humide min.</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempMax</source>
        <translation>Température humide max.</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempHyst</source>
        <translation>Hystérésis température humide</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempDuration</source>
        <translation>Retard température humide</translation>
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
        <translation>Hystérésis ΔT</translation>
    </message>
    <message>
        <source>MonitorSpreadRefrigTempAmbientTempDuration</source>
        <translation>Retard ΔT</translation>
    </message>
    <message>
        <source>AmbientTempMinMonitorSpreadRefrigTempAmbientTemp</source>
        <translation>Température ambiante min.</translation>
    </message>
    <message>
        <source>FanCvMinMonitorSpreadRefrigTempAmbientTemp</source>
        <translation>Valeur de commande min.</translation>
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
        <translation>Hystérésis ΔT</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempOutletTempDuration</source>
        <translation>Retard ΔT</translation>
    </message>
    <message>
        <source>AmbientTempMinMonitorSpreadInletTempOutletTemp</source>
        <translation>Température ambiante min.</translation>
    </message>
    <message>
        <source>FanCvMinMonitorSpreadInletTempOutletTemp</source>
        <translation>Valeur de commande min.</translation>
    </message>
    <message>
        <source>BypassValvePosMaxMonitorSpreadInletTempOutletTemp</source>
        <translation>Position vanne de bypass max.</translation>
    </message>
    <message>
        <source>HrcValvePosMaxMonitorSpreadInletTempOutletTemp</source>
        <translation>Position vanne RC max.</translation>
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
        <translation>Hystérésis ΔT</translation>
    </message>
    <message>
        <source>MonitorSpreadOutletTempAmbientTempDuration</source>
        <translation>Retard ΔT</translation>
    </message>
    <message>
        <source>AmbientTempMinMonitorSpreadOutletTempAmbientTemp</source>
        <translation>Température ambiante min.</translation>
    </message>
    <message>
        <source>FanCvMinMonitorSpreadSpreadOutletTempAmbientTemp</source>
        <translation>Valeur de commande min.</translation>
    </message>
    <message>
        <source>BypassValvePosMaxMonitorSpreadOutletTempAmbientTemp</source>
        <translation>Position vanne de bypass max.</translation>
    </message>
    <message>
        <source>HrcValvePosMaxMonitorSpreadOutletTempAmbientTemp</source>
        <translation>Position vanne RC max.</translation>
    </message>
    <message>
        <source>MonitorAlarmDelayRemaining</source>
        <translation>Retard d&apos;alarme restant</translation>
    </message>
    <message>
        <source>OneMonitorReglAlarmActive</source>
        <translation>Alarme de surveillance</translation>
    </message>
    <message>
        <source>OneMonitorReglWarningActive</source>
        <translation>Avertissement de surveillance</translation>
    </message>
    <message>
        <source>LedWarningActive</source>
        <translation>LED d&apos;avertissement</translation>
    </message>
    <message>
        <source>MonitorCondiDisableActive</source>
        <translation>Surveillance suspendue</translation>
    </message>
    <message>
        <source>OneTxio8WarningActive</source>
        <translation>Avertissement TXIO 08</translation>
    </message>
    <message>
        <source>StartupPostProcess</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>ZpePlugAndPlayId</source>
        <translation>ID plug and play</translation>
    </message>
    <message>
        <source>ZpeSerialNumber</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>UioType1Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>UioType2Profile</source>
        <translation>Profil de sortie</translation>
    </message>
    <message>
        <source>SlcmmOn</source>
        <translation>SLCMM</translation>
    </message>
    <message>
        <source>SlcmmActive</source>
        <translation>SLCMM actif</translation>
    </message>
    <message>
        <source>SlcmmFanCvMax</source>
        <translation>Valeur de commande SLCMM max.</translation>
    </message>
    <message>
        <source>SlcmmCondiTempSpDeviationHyst</source>
        <translation>Hystérésis écart de température</translation>
    </message>
    <message>
        <source>SlcmmCondiPressSpDeviationHyst</source>
        <translation>Hystérésis écart de pression</translation>
    </message>
    <message>
        <source>AnalogOutputCurrentMin</source>
        <translation>Courant min.</translation>
    </message>
    <message>
        <source>AnalogOutputCurrentMax</source>
        <translation>Courant max.</translation>
    </message>
    <message>
        <source>AnalogOutputCurrent</source>
        <translation>Courant</translation>
    </message>
    <message>
        <source>SlcmmDeviationRangeValid</source>
        <translation>Écart dans la plage</translation>
    </message>
    <message>
        <source>SlcmmDeviationMonitorDelay</source>
        <translation>Retard surveillance d&apos;écart</translation>
    </message>
    <message>
        <source>FactorySettingsDate</source>
        <translation>Date des réglages d&apos;usine</translation>
    </message>
    <message>
        <source>OneFanVitalAlarmActive</source>
        <translation>Défaillance ventilateur</translation>
    </message>
    <message>
        <source>AllFansVitalAlarmActive</source>
        <translation>Tous les ventilateurs défaillants</translation>
    </message>
    <message>
        <source>DawOn</source>
        <translation>DAWspray</translation>
    </message>
    <message>
        <source>DawWarningActive</source>
        <translation>Avertissement DAWspray</translation>
    </message>
    <message>
        <source>EcFanErrorCableBreak</source>
        <translation>Rupture de câble</translation>
    </message>
    <message>
        <source>HrcControlMode</source>
        <translation>Mode régul. RC</translation>
    </message>
    <message>
        <source>HrcTempSp</source>
        <translation>Consigne de température</translation>
    </message>
    <message>
        <source>HrcRelTempSp</source>
        <translation>Consigne de température relative</translation>
    </message>
    <message>
        <source>HrcSetpointMode</source>
        <translation>Mode de consigne</translation>
    </message>
    <message>
        <source>CurHrcSpDeviation</source>
        <translation>Écart de consigne</translation>
    </message>
    <message>
        <source>ValveCv</source>
        <translation>Valeur de commande vanne</translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempMin</source>
        <translation>Température min.</translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempMax</source>
        <translation>Température max.</translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempHyst</source>
        <translation>Hystérésis de température</translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempDuration</source>
        <translation>Retard de température</translation>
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
        <translation>Hystérésis ΔT</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempHrcAdvancedControlTempDuration</source>
        <translation>Retard ΔT</translation>
    </message>
    <message>
        <source>HrcControlWorkingDirection</source>
        <translation>Sens d&apos;action</translation>
    </message>
    <message>
        <source>FanDriveType</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>FanDriveCv</source>
        <translation>Commande entraîn.</translation>
    </message>
    <message>
        <source>FanDriveCvMax</source>
        <translation>Commande entraîn. max.</translation>
    </message>
    <message>
        <source>ExtFanDriveAlarmActive</source>
        <translation>Alarme entraînement</translation>
    </message>
    <message>
        <source>ExtFanAlarmActive</source>
        <translation>Alarme ventilateur</translation>
    </message>
    <message>
        <source>OneExtFanDriveAlarmActive</source>
        <translation>Alarme entraînement externe</translation>
    </message>
    <message>
        <source>OneExtFanAlarmActive</source>
        <translation>Alarme ventilateur externe</translation>
    </message>
    <message>
        <source>LcmmActive</source>
        <translation>LCMM actif</translation>
    </message>
    <message>
        <source>FanInverseAvail</source>
        <translation>Marche inverse disponible</translation>
    </message>
    <message>
        <source>EcFanProtocolVersion</source>
        <translation>Version du protocole</translation>
    </message>
    <message>
        <source>FanBreakFreeAvail</source>
        <translation>Déblocage disponible</translation>
    </message>
    <message>
        <source>AirVolumeFlowMax</source>
        <translation>Débit d&apos;air max.</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>ImpulseSrc</source>
        <translation>Entrée d&apos;impulsions</translation>
    </message>
    <message>
        <source>PadWaterMeterImpulseRate</source>
        <translation>Valeur d&apos;impulsion</translation>
    </message>
    <message>
        <source>PadWaterMeterImpulseUnit</source>
        <translation>Unité d&apos;impulsion</translation>
    </message>
    <message>
        <source>PadWaterMeterConsumptionAbs</source>
        <translation>Consommation d&apos;eau</translation>
    </message>
    <message>
        <source>PadCurWaterFlowPv</source>
        <translation>Débit d&apos;eau</translation>
    </message>
    <message>
        <source>PadWettingCondiFanCvMin</source>
        <translation>Valeur de commande min.</translation>
    </message>
    <message>
        <source>PadWettingCondiFanCvMinOff</source>
        <translation>Valeur de commande min. arrêt</translation>
    </message>
    <message>
        <source>PadWettingCondiAmbientTempMin</source>
        <translation>Température ambiante min.</translation>
    </message>
    <message>
        <source>PadDrainInterval</source>
        <translation>Intervalle de vidange</translation>
    </message>
    <message>
        <source>PadFrostTemp</source>
        <translation>Température de gel</translation>
    </message>
    <message>
        <source>PadWaterFlowSpMin</source>
        <translation>Consigne de débit d&apos;eau min.</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactorStep</source>
        <translation>Pas du facteur de mode</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactorDelay</source>
        <translation>Retard du facteur de mode</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactorMax</source>
        <translation>Facteur de mode max.</translation>
    </message>
    <message>
        <source>PadWaterFlowSpPostFactor</source>
        <translation>Facteur final</translation>
    </message>
    <message>
        <source>PadWaterFlowSpBase</source>
        <translation>Consigne débit eau base</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactor</source>
        <translation>Facteur de mode</translation>
    </message>
    <message>
        <source>PadCurWaterFlowSp</source>
        <translation>Consigne de débit d&apos;eau</translation>
    </message>
    <message>
        <source>PadFullLoadReleaseActive</source>
        <translation>Validation pleine charge</translation>
    </message>
    <message>
        <source>PadFullLoadCondiFanCvMin</source>
        <translation>Valeur de commande min.</translation>
    </message>
    <message>
        <source>PadFullLoadBypassOn</source>
        <translation>Bypass pleine charge</translation>
    </message>
    <message>
        <source>PadFullLoadActive</source>
        <translation>Pleine charge active</translation>
    </message>
    <message>
        <source>PadWaterFlowMax</source>
        <translation>Débit d&apos;eau max.</translation>
    </message>
    <message>
        <source>PadWettingValvePidGain</source>
        <translation>Gain Kp</translation>
    </message>
    <message>
        <source>PadWettingValvePidTi</source>
        <translation>Temps d&apos;intégration Ti</translation>
    </message>
    <message>
        <source>PadWettingValveCvMax</source>
        <translation>Val. de commande vanne max.</translation>
    </message>
    <message>
        <source>PadWettingValveCv</source>
        <translation>Valeur de commande vanne</translation>
    </message>
    <message>
        <source>PadDrainValveClose</source>
        <translation>Vanne de vidange fermée</translation>
    </message>
    <message>
        <source>PadFanCvSrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>PadFanCv</source>
        <translation>Commande ventilateurs</translation>
    </message>
    <message>
        <source>PadWettingActive</source>
        <translation>Humidification active</translation>
    </message>
    <message>
        <source>PadDrainActive</source>
        <translation>Vidange active</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnDelay</source>
        <translation>Retard avertissement d&apos;écart</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnMax</source>
        <translation>Écart max.</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnActive</source>
        <translation>Avertissement d&apos;écart</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingOn</source>
        <translation>Surveillance durée d&apos;humidification</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnActive</source>
        <translation>Pré-alerte durée d&apos;humidification</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnConfirmed</source>
        <translation>Pré-alerte durée d&apos;humidification acquittée</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingWarnActive</source>
        <translation>Avertissement durée d&apos;humidification</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingInterval</source>
        <translation>Intervalle durée d&apos;humidification</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingIntervalElapsed</source>
        <translation>Durée d&apos;humidification écoulée</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingIntervalRemaining</source>
        <translation>Durée d&apos;humidification restante</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeOn</source>
        <translation>Surveillance durée totale</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnActive</source>
        <translation>Pré-alerte durée totale</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnConfirmed</source>
        <translation>Pré-alerte durée totale acquittée</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeWarnActive</source>
        <translation>Avertissement durée totale</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeInterval</source>
        <translation>Intervalle durée totale</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeIntervalElapsed</source>
        <translation>Durée totale écoulée</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeIntervalRemaining</source>
        <translation>Durée totale restante</translation>
    </message>
    <message>
        <source>PadServiceMonitorPreWarnThreshold</source>
        <translation>Seuil de pré-alerte</translation>
    </message>
    <message>
        <source>PadServiceMonitorWarnActive</source>
        <translation>Avertissement de service</translation>
    </message>
    <message>
        <source>PadManualWettingValveCv</source>
        <translation>Valeur de commande vanne manuelle</translation>
    </message>
    <message>
        <source>PadManualDrain</source>
        <translation>Vidange manuelle</translation>
    </message>
    <message>
        <source>PadSurgeOn</source>
        <translation>Rinçage</translation>
    </message>
    <message>
        <source>PadSurgeDuration</source>
        <translation>Durée de rinçage</translation>
    </message>
    <message>
        <source>PadSurgeInterval</source>
        <translation>Intervalle de rinçage</translation>
    </message>
    <message>
        <source>PadSurgeActive</source>
        <translation>Rinçage actif</translation>
    </message>
    <message>
        <source>PadBusExtDrain</source>
        <translation>Demande de vidange bus</translation>
    </message>
    <message>
        <source>PadExtDrainActive</source>
        <translation>Vidange externe active</translation>
    </message>
    <message>
        <source>MotorManagementAvail</source>
        <translation>Gestion des moteurs disponible</translation>
    </message>
    <message>
        <source>MotorManagementOn</source>
        <translation>Gestion des moteurs</translation>
    </message>
    <message>
        <source>MotorManagementActive</source>
        <translation>Gestion des moteurs active</translation>
    </message>
    <message>
        <source>HydroPadAvail</source>
        <translation>Humidification disponible</translation>
    </message>
    <message>
        <source>HydroPadOn</source>
        <translation>Humidification des panneaux</translation>
    </message>
    <message>
        <source>HydroPadActive</source>
        <translation>Humidification active</translation>
    </message>
    <message>
        <source>PadReleaseActive</source>
        <translation>Validation humidification</translation>
    </message>
    <message>
        <source>HydroReglOperationActive</source>
        <translation>Fonctionnement humidification</translation>
    </message>
    <message>
        <source>PadServiceMonitorWarnConfirmed</source>
        <translation>Avertissement de service acquitté</translation>
    </message>
    <message>
        <source>StartupReallyDone</source>
        <translation>Mise en service terminée</translation>
    </message>
    <message>
        <source>PadFullLoadBypassActive</source>
        <translation>Bypass pleine charge actif</translation>
    </message>
    <message>
        <source>PadWettingValveCvPid</source>
        <translation>Valeur de commande vanne (PID)</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnCommandExecuted</source>
        <translation>Pré-alerte humidification traitée</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnCommandExecuted</source>
        <translation>Pré-alerte durée totale traitée</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnInterval</source>
        <translation>Intervalle de pré-alerte durée d&apos;humidification</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnInterval</source>
        <translation>Intervalle de pré-alerte durée totale</translation>
    </message>
    <message>
        <source>TavoSystemVariant</source>
        <translation>Variante du système</translation>
    </message>
    <message>
        <source>AllReglAlarmActive</source>
        <translation>Alarme de l&apos;unité</translation>
    </message>
    <message>
        <source>AllReglWarningActive</source>
        <translation>Avertissement de l&apos;unité</translation>
    </message>
    <message>
        <source>MotorReglAlarmActive</source>
        <translation>Alarme gestion des moteurs</translation>
    </message>
    <message>
        <source>MotorReglWarningActive</source>
        <translation>Avertissement gestion des moteurs</translation>
    </message>
    <message>
        <source>MotorReglOperationActive</source>
        <translation>Gestion des moteurs en marche</translation>
    </message>
    <message>
        <source>HydroReglAlarmActive</source>
        <translation>Alarme humidification</translation>
    </message>
    <message>
        <source>HydroReglWarningActive</source>
        <translation>Avertissement humidification</translation>
    </message>
    <message>
        <source>LedAlarmActive</source>
        <translation>LED d&apos;alarme</translation>
    </message>
    <message>
        <source>LedOperationActive</source>
        <translation>LED de fonctionnement</translation>
    </message>
    <message>
        <source>PadWaterFlowSpAlarmActive</source>
        <translation>Alarme consigne de débit d&apos;eau</translation>
    </message>
    <message>
        <source>PadManualModeOn</source>
        <translation>Mode manuel</translation>
    </message>
    <message>
        <source>PadManualModeActive</source>
        <translation>Mode manuel actif</translation>
    </message>
    <message>
        <source>EcFanRemainingLifetimeHour</source>
        <translation>Durée de vie restante</translation>
    </message>
    <message>
        <source>EcFanRemainingLifetimePercent</source>
        <translation>Durée de vie restante</translation>
    </message>
    <message>
        <source>EcFanModulationLevelDistribution</source>
        <translation>Répartition du taux de modulation</translation>
    </message>
    <message>
        <source>EcFanGroupModulationLevelDistribution</source>
        <translation>Répartition du taux de modulation du groupe</translation>
    </message>
    <message>
        <source>EnergyConsumption</source>
        <translation>Consommation d&apos;énergie</translation>
    </message>
    <message>
        <source>MotorReglOperationActiveTime</source>
        <translation>Durée de fonctionnement moteurs</translation>
    </message>
    <message>
        <source>CurPolicyEcFanCvMin</source>
        <translation>Valeur de commande min. (règle)</translation>
    </message>
    <message>
        <source>OutputFanSystemCv</source>
        <translation>Valeur de commande système</translation>
    </message>
    <message>
        <source>OutputFanGroupCv</source>
        <translation>Valeur de commande du groupe</translation>
    </message>
    <message>
        <source>ModbusWatchdogMode</source>
        <translation>Mode watchdog</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingIntervalElapsedAbs</source>
        <translation>Durée d&apos;humidification totale</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeIntervalElapsedAbs</source>
        <translation>Durée totale cumulée</translation>
    </message>
    <message>
        <source>OneModbusWatchdogWarningActive</source>
        <translation>Avert. chien de garde Modbus</translation>
    </message>
    <message>
        <source>FreeCoolingValveManualPos</source>
        <translation>Position de vanne manuelle</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyPos</source>
        <translation>Position de vanne de secours</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyTempMin</source>
        <translation>Température de secours min.</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyTempMax</source>
        <translation>Température de secours max.</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyTempHyst</source>
        <translation>Hystérésis temp. de secours</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyAlarmDelay</source>
        <translation>Retard d&apos;alarme</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyAlarmActive</source>
        <translation>Alarme de secours</translation>
    </message>
    <message>
        <source>OneFreeCoolingValveOperationActive</source>
        <translation>Fonctionnement free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingReleaseActive</source>
        <translation>Validation free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingOn</source>
        <translation>Free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingActive</source>
        <translation>Free cooling actif</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvBase</source>
        <translation>Valeur de commande de base</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvStart</source>
        <translation>Valeur de démarrage</translation>
    </message>
    <message>
        <source>FreeCoolingValvePidGain</source>
        <translation>Gain Kp</translation>
    </message>
    <message>
        <source>FreeCoolingValvePidTi</source>
        <translation>Temps d&apos;intégration Ti</translation>
    </message>
    <message>
        <source>FreeCoolingValvePidTd</source>
        <translation>Temps de dérivation Td</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvPid</source>
        <translation>Valeur de commande vanne (PID)</translation>
    </message>
    <message>
        <source>FreeCoolingValveCv</source>
        <translation>Valeur de commande vanne</translation>
    </message>
    <message>
        <source>SignalFreeCoolingValveCvMin</source>
        <translation>Valeur de commande vanne min.</translation>
    </message>
    <message>
        <source>SignalFreeCoolingValveCvMax</source>
        <translation>Valeur de commande vanne max.</translation>
    </message>
    <message>
        <source>BusMasterFreeCoolingValveCv</source>
        <translation>Valeur de commande vanne bus</translation>
    </message>
    <message>
        <source>AnalogMasterFreeCoolingValveCv</source>
        <translation>Valeur de commande vanne analogique</translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTempMin</source>
        <translation>Température ambiante min.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTempMax</source>
        <translation>Température ambiante max.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTempHyst</source>
        <translation>Hystérésis température ambiante</translation>
    </message>
    <message>
        <source>FreeCoolingCondiSpreadOutletTempAmbientTempMin</source>
        <translation>ΔT sortie/ambiante min.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiSpreadOutletTempAmbientTempHyst</source>
        <translation>Hystérésis ΔT sortie/ambiante</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorTimeStamp</source>
        <translation>Horodatage vibration</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorSpeed</source>
        <translation>Vitesse mesure vibration</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocityX</source>
        <translation>Vitesse harmonique X</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocityY</source>
        <translation>Vitesse harmonique Y</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocityZ</source>
        <translation>Vitesse harmonique Z</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocitySum</source>
        <translation>Vitesse harmonique totale</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocityX</source>
        <translation>Vitesse efficace X</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocityY</source>
        <translation>Vitesse efficace Y</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocityZ</source>
        <translation>Vitesse efficace Z</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocitySum</source>
        <translation>Vitesse efficace totale</translation>
    </message>
    <message>
        <source>EcFanVibrationStatus</source>
        <translation>État vibration</translation>
    </message>
    <message>
        <source>EcFanVibrationVelocityMin</source>
        <translation>Vitesse de vibration min.</translation>
    </message>
    <message>
        <source>EcFanVibrationVelocityMax</source>
        <translation>Vitesse de vibration max.</translation>
    </message>
    <message>
        <source>MasterFreeCoolingValveCv</source>
        <translation>Valeur de commande vanne maître</translation>
    </message>
    <message>
        <source>FreeCoolingFanLockCondiValveCvMax</source>
        <translation>Verrouillage ventil. vanne max.</translation>
    </message>
    <message>
        <source>FreeCoolingFanLockActive</source>
        <translation>Verrou free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingValvePosMinMonitorSpreadInletTempOutletTemp</source>
        <translation>Position vanne free cooling min.</translation>
    </message>
    <message>
        <source>FreeCoolingValvePosMinMonitorSpreadOutletTempAmbientTemp</source>
        <translation>Position vanne free cooling min.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiTempSpDeviationMin</source>
        <translation>Écart de consigne min.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiTempSpDeviationHyst</source>
        <translation>Hystérésis écart de consigne</translation>
    </message>
    <message>
        <source>EcFanModulationLevelDistributionAvail</source>
        <translation>Répartition de modulation disponible</translation>
    </message>
    <message>
        <source>EcFanModulationLevelDistributionCount</source>
        <translation>Nombre répartition de modulation</translation>
    </message>
    <message>
        <source>SystemResetEvent</source>
        <translation>Cause de réinitialisation</translation>
    </message>
    <message>
        <source>SystemResetEventDate</source>
        <translation>Date de réinitialisation</translation>
    </message>
    <message>
        <source>SystemResetEventTime</source>
        <translation>Heure de réinitialisation</translation>
    </message>
    <message>
        <source>SystemResetEventRandomNumber</source>
        <translation>Numéro de réinitialisation</translation>
    </message>
    <message>
        <source>PasswordProtectionPassword</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>PasswordProtectionSecurityLevel</source>
        <translation>Niveau de sécurité</translation>
    </message>
    <message>
        <source>PasswordProtectionSecurityLevelStatus</source>
        <translation>Niveau de sécurité actuel</translation>
    </message>
    <message>
        <source>PasswordProtectionActive</source>
        <translation>Protection par mot de passe active</translation>
    </message>
    <message>
        <source>VfdErrorCode</source>
        <translation>Code d&apos;erreur</translation>
    </message>
    <message>
        <source>VfdWarningCode</source>
        <translation>Code d&apos;avertissement</translation>
    </message>
    <message>
        <source>VfdLocked</source>
        <translation>Variateur verrouillé</translation>
    </message>
    <message>
        <source>VfdErrorDriveConfiguration</source>
        <translation>Erreur de configuration</translation>
    </message>
    <message>
        <source>VfdErrorMotorThermalContact</source>
        <translation>Contact thermique moteur</translation>
    </message>
    <message>
        <source>CurFanDriveType</source>
        <translation>Entraîn. actuel</translation>
    </message>
    <message>
        <source>DeviceDataApiVersion</source>
        <translation>Version API</translation>
    </message>
    <message>
        <source>DeviceDataEntryCount</source>
        <translation>Nombre d&apos;entrées</translation>
    </message>
    <message>
        <source>DeviceDataRequestedEntryIndex</source>
        <translation>Entrée demandée</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryIndex</source>
        <translation>Entrée sélectionnée</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryKeyLength</source>
        <translation>Longueur de la clé</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryValueLength</source>
        <translation>Longueur de la valeur</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryKeyContent</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryValueContent</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>TwinPumpConnectionType</source>
        <translation>Liaison pompe double</translation>
    </message>
    <message>
        <source>TwinPumpType</source>
        <translation>Type de pompe double</translation>
    </message>
    <message>
        <source>TwinPumpCyclingInterval</source>
        <translation>Intervalle d&apos;alternance</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMaxWarnDelay</source>
        <translation>Retard avertissement d&apos;alternance</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMaxDuration</source>
        <translation>Durée d&apos;alternance max.</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMinRunTime</source>
        <translation>Durée de marche min.</translation>
    </message>
    <message>
        <source>CirculationPumpOperationActive</source>
        <translation>Pompe en marche</translation>
    </message>
    <message>
        <source>BasinInletWaterMeterImpulseRate</source>
        <translation>Valeur d&apos;impulsion entrée</translation>
    </message>
    <message>
        <source>BasinInletWaterMeterImpulseUnit</source>
        <translation>Unité d&apos;impulsion entrée</translation>
    </message>
    <message>
        <source>BasinInletWaterMeterConsumptionAbs</source>
        <translation>Consommation d&apos;eau entrée</translation>
    </message>
    <message>
        <source>BasinInletCurWaterFlowPv</source>
        <translation>Débit d&apos;eau entrée</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeterImpulseRate</source>
        <translation>Valeur d&apos;impulsion sortie</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeterImpulseUnit</source>
        <translation>Unité d&apos;impulsion sortie</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeterConsumptionAbs</source>
        <translation>Consommation d&apos;eau sortie</translation>
    </message>
    <message>
        <source>BasinOutletCurWaterFlowPv</source>
        <translation>Débit d&apos;eau sortie</translation>
    </message>
    <message>
        <source>SensorConductivityMin</source>
        <translation>Conductivité min.</translation>
    </message>
    <message>
        <source>SensorConductivityMax</source>
        <translation>Conductivité max.</translation>
    </message>
    <message>
        <source>ConductivityValue</source>
        <translation>Conductivité</translation>
    </message>
    <message>
        <source>AutomaticPurgeOn</source>
        <translation>Purge automatique</translation>
    </message>
    <message>
        <source>ConductivityWarnDelay</source>
        <translation>Retard d&apos;avertissement</translation>
    </message>
    <message>
        <source>ConductivityWarnMax</source>
        <translation>Seuil d&apos;alerte conductivité</translation>
    </message>
    <message>
        <source>ConductivityWarnActive</source>
        <translation>Avertissement de conductivité</translation>
    </message>
    <message>
        <source>PurgeManualDrain</source>
        <translation>Purge manuelle</translation>
    </message>
    <message>
        <source>PurgeStartConductivity</source>
        <translation>Conductivité début de purge</translation>
    </message>
    <message>
        <source>PurgeStopConductivity</source>
        <translation>Conductivité fin de purge</translation>
    </message>
    <message>
        <source>PurgeStartTimeInterval</source>
        <translation>Retard début de purge</translation>
    </message>
    <message>
        <source>PurgeDelayTimeInterval</source>
        <translation>Retard fin de purge</translation>
    </message>
    <message>
        <source>PurgeActive</source>
        <translation>Purge active</translation>
    </message>
    <message>
        <source>PurgeStartTimeRemaining</source>
        <translation>Début de purge dans</translation>
    </message>
    <message>
        <source>PurgeDelayTimeRemaining</source>
        <translation>Fin de purge dans</translation>
    </message>
    <message>
        <source>PurgeValveOpen</source>
        <translation>Vanne de purge ouverte</translation>
    </message>
    <message>
        <source>PurgeBusExtDrain</source>
        <translation>Demande de purge bus</translation>
    </message>
    <message>
        <source>PurgeExtDrainActive</source>
        <translation>Purge externe active</translation>
    </message>
    <message>
        <source>PurgeReleaseActive</source>
        <translation>Validation purge</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorOn</source>
        <translation>Surveillance pompe de circulation</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorAvail</source>
        <translation>Surveillance pompe disponible</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorRequested</source>
        <translation>Surveillance pompe demandée</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorEnabled</source>
        <translation>Surveillance pompe validée</translation>
    </message>
    <message>
        <source>OneCirculationPumpMonitorWarningActive</source>
        <translation>Avertissement surveillance pompe</translation>
    </message>
    <message>
        <source>AutomaticPurgeAvail</source>
        <translation>Purge automatique disponible</translation>
    </message>
    <message>
        <source>AutomaticPurgeEnabled</source>
        <translation>Purge automatique validée</translation>
    </message>
    <message>
        <source>AutomaticPurgeRequested</source>
        <translation>Purge automatique demandée</translation>
    </message>
    <message>
        <source>CurHrcTempSp</source>
        <translation>Consigne RC actuelle</translation>
    </message>
    <message>
        <source>CirculationPumpOperatingTime</source>
        <translation>Durée de fonctionnement</translation>
    </message>
    <message>
        <source>CirculationPumpStartCount</source>
        <translation>Nombre de démarrages</translation>
    </message>
    <message>
        <source>CirculationPumpPressure</source>
        <translation>Pression de la pompe</translation>
    </message>
    <message>
        <source>CirculationPumpPressureSp</source>
        <translation>Consigne de pression pompe</translation>
    </message>
    <message>
        <source>CirculationPumpVolumeFlow</source>
        <translation>Débit volumique</translation>
    </message>
    <message>
        <source>CirculationPumpMediumTemp</source>
        <translation>Température du fluide</translation>
    </message>
    <message>
        <source>CirculationPumpMotorSpeedRpm</source>
        <translation>Vitesse moteur</translation>
    </message>
    <message>
        <source>CirculationPumpMotorSpeedPercent</source>
        <translation>Vitesse moteur</translation>
    </message>
    <message>
        <source>CirculationPumpLineCurrent</source>
        <translation>Courant réseau</translation>
    </message>
    <message>
        <source>CirculationPumpMotorTemp</source>
        <translation>Température moteur</translation>
    </message>
    <message>
        <source>CirculationPumpPower</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>CirculationPumpEnergy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>CirculationPumpSerialNumber</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>GrundfosMagna3ControlMode</source>
        <translation>Mode de régulation pompe</translation>
    </message>
    <message>
        <source>GrundfosMagna3OperationMode</source>
        <translation>Mode de fonctionnement pompe</translation>
    </message>
    <message>
        <source>GrundfosMagna3TwinPumpMode</source>
        <translation>Mode pompe double</translation>
    </message>
    <message>
        <source>GrundfosMagna3TwinPumpSwitchTime</source>
        <translation>Temps d&apos;alternance pompe double</translation>
    </message>
    <message>
        <source>GrundfosMagna3AlarmCode</source>
        <translation>Code d&apos;alarme pompe</translation>
    </message>
    <message>
        <source>GrundfosMagna3WarningCode</source>
        <translation>Code d&apos;avertissement pompe</translation>
    </message>
    <message>
        <source>HrcTempSpSrc</source>
        <translation>Source consigne RC</translation>
    </message>
    <message>
        <source>ConductivitySensorCount</source>
        <translation>Capteurs de conductivité</translation>
    </message>
    <message>
        <source>ConductivitySrc</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>CirculationPumpProductName</source>
        <translation>Nom du produit</translation>
    </message>
    <message>
        <source>CirculationPumpProductNumber</source>
        <translation>Numéro de produit</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMaxInterval</source>
        <translation>Intervalle altern. max.</translation>
    </message>
    <message>
        <source>VfdFawCode</source>
        <translation>Code FAW</translation>
    </message>
    <message>
        <source>VfdMotorFreqNominal</source>
        <translation>Fréquence nominale moteur</translation>
    </message>
    <message>
        <source>VfdFanSpeedNominal</source>
        <translation>Vitesse nominale</translation>
    </message>
    <message>
        <source>CurVfdMotorFreqMax</source>
        <translation>Fréquence moteur max.</translation>
    </message>
    <message>
        <source>CurVfdMotorFreq</source>
        <translation>Fréquence moteur</translation>
    </message>
    <message>
        <source>EcFanVendorId</source>
        <translation>ID fabricant</translation>
    </message>
    <message>
        <source>EcFanAlarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>EcFanWarnings</source>
        <translation>Avertissements</translation>
    </message>
    <message>
        <source>EnergyConsumptionWattHour</source>
        <translation>Consommation d&apos;énergie</translation>
    </message>
    <message>
        <source>NoiseBalancerOn</source>
        <translation>Équilibrage acoustique</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStartRampBegin</source>
        <translation>Début rampe de démarrage</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStartRampEnd</source>
        <translation>Fin rampe de démarrage</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStopRampBegin</source>
        <translation>Début rampe d&apos;arrêt</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStopRampEnd</source>
        <translation>Fin rampe d&apos;arrêt</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvOffset</source>
        <translation>Décalage valeur de commande</translation>
    </message>
    <message>
        <source>CurNoiseBalancerFanCvOffset</source>
        <translation>Décalage actuel</translation>
    </message>
    <message>
        <source>NoiseBalancerActive</source>
        <translation>Équilibrage acoustique actif</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvOffsetAvg</source>
        <translation>Décalage moyen</translation>
    </message>
    <message>
        <source>EcFanRemainingLifetime</source>
        <translation>Durée de vie restante</translation>
    </message>
    <message>
        <source>PadBusExtSurge</source>
        <translation>Demande de rinçage bus</translation>
    </message>
    <message>
        <source>PadExtSurgeActive</source>
        <translation>Rinçage externe actif</translation>
    </message>
    <message>
        <source>PadSurgeWaterFlowMode</source>
        <translation>Débit de rinçage</translation>
    </message>
    <message>
        <source>PadSurgeWaterFlowSp</source>
        <translation>Consigne débit de rinçage</translation>
    </message>
    <message>
        <source>PadSplitWettingOn</source>
        <translation>Humidification fractionnée</translation>
    </message>
    <message>
        <source>PadSplitWettingUpperFactor</source>
        <translation>Facteur section supérieure</translation>
    </message>
    <message>
        <source>PadCurWaterFlowMax</source>
        <translation>Débit d&apos;eau actuel max.</translation>
    </message>
    <message>
        <source>PadSurgeEnforceDurationOn</source>
        <translation>Durée de rinçage complète</translation>
    </message>
    <message>
        <source>NightSetbackDuringManualMode</source>
        <translation>Réduction de nuit en mode manuel</translation>
    </message>
    <message>
        <source>PadWettingValveOpenDuringDrain</source>
        <translation>Vanne humidif. ouverte en vidange</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorDeviceType</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorAlarmOn</source>
        <translation>Signaler alarme appareil externe</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorWarningOn</source>
        <translation>Signaler avert. appareil externe</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorSignalActive</source>
        <translation>Signal appareil externe</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorAlarmActive</source>
        <translation>Alarme appareil externe</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorWarningActive</source>
        <translation>Avert. appareil externe</translation>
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
        <translation>j</translation>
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
        <translation>Celsius (absolu)</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Fahrenheit (absolute)</source>
        <translation>Fahrenheit (absolu)</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Celsius (relative)</source>
        <translation>Celsius (relatif)</translation>
    </message>
    <message>
        <source>Fahrenheit (relative)</source>
        <translation>Fahrenheit (relatif)</translation>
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
        <translation>Livres par pouce carré</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcent</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>tr/min</translation>
    </message>
    <message>
        <source>Revolutions per minute</source>
        <translation>Tours par minute</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Facteur</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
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
        <translation>Ampère</translation>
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
        <translation>Milliampère</translation>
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
        <translation>Millimètre</translation>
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
        <translation>octet</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Octet</translation>
    </message>
    <message>
        <source>Plain number</source>
        <translation>Nombre simple</translation>
    </message>
    <message>
        <source>in</source>
        <translation>po</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pouce</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Metre</source>
        <translation>Mètre</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>Pied</translation>
    </message>
    <message numerus="yes">
        <source>Month(s)</source>
        <translation>
            <numerusform>mois</numerusform>
            <numerusform>mois</numerusform>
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
        <translation>Mètre cube</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>MetrePerSecond</source>
        <translation>Mètre par seconde</translation>
    </message>
    <message>
        <source>ft/min</source>
        <translation>pi/min</translation>
    </message>
    <message>
        <source>FootPerMinute</source>
        <translation>Pied par minute</translation>
    </message>
    <message>
        <source>L/h</source>
        <translation>l/h</translation>
    </message>
    <message>
        <source>LitrePerHour</source>
        <translation>Litre par heure</translation>
    </message>
    <message>
        <source>gpm</source>
        <translation>gpm</translation>
    </message>
    <message>
        <source>GallonPerMinute</source>
        <translation>Gallon par minute</translation>
    </message>
    <message>
        <source>m³/h</source>
        <translation>m³/h</translation>
    </message>
    <message>
        <source>CubicMetrePerHour</source>
        <translation>Mètre cube par heure</translation>
    </message>
    <message>
        <source>ft³/min</source>
        <translation>pi³/min</translation>
    </message>
    <message>
        <source>CubicFootPerMinute</source>
        <translation>Pied cube par minute</translation>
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
        <translation>Jour</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>L</source>
        <translation>l</translation>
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
        <translation>Kilowattheure</translation>
    </message>
    <message>
        <source>µS/cm</source>
        <translation>µS/cm</translation>
    </message>
    <message>
        <source>MicroSiemensPerCentiMetre</source>
        <translation>Microsiemens par centimètre</translation>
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
        <translation>Retour</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
