<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>ClockSetDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Network time is switched off.</source>
        <translation>A hora da rede está desligada.</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>No actions available</source>
        <translation>Sem ações disponíveis</translation>
    </message>
    <message>
        <source>Add a new sensor?</source>
        <translation>Adicionar uma nova sonda?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No further sensor can be added.</source>
        <translation>Não é possível adicionar mais sondas.</translation>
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
        <translation>Arranque concluído.</translation>
    </message>
    <message>
        <source>Configuration loaded.</source>
        <comment>BasicEvent</comment>
        <translation>Configuração carregada.</translation>
    </message>
    <message>
        <source>Factory settings loaded.</source>
        <comment>BasicEvent</comment>
        <translation>Definições de fábrica carregadas.</translation>
    </message>
    <message>
        <source>DAW not available.</source>
        <comment>BasicEvent</comment>
        <translation>DAWspray não disponível.</translation>
    </message>
    <message>
        <source>Fan power unit error.</source>
        <comment>BasicEvent</comment>
        <translation>Erro da unidade de potência do ventilador.</translation>
    </message>
    <message>
        <source>Fan thermal contact error.</source>
        <comment>BasicEvent</comment>
        <translation>Erro de proteção do motor.</translation>
    </message>
    <message>
        <source>Wetting pre-warning reset.</source>
        <comment>BasicEvent</comment>
        <translation>Pré-aviso de tempo de humidificação confirmado.</translation>
    </message>
    <message>
        <source>Uptime pre-warning reset.</source>
        <comment>BasicEvent</comment>
        <translation>Pré-aviso de tempo total confirmado.</translation>
    </message>
    <message>
        <source>Service-Monitor reset.</source>
        <comment>BasicEvent</comment>
        <translation>Intervalo de assistência reposto.</translation>
    </message>
    <message>
        <source>Watervolumeflow deviation high.</source>
        <comment>BasicEvent</comment>
        <translation>Desvio do caudal de água elevado.</translation>
    </message>
    <message>
        <source>Modbus RTU watchdog timer expired.</source>
        <comment>BasicEvent</comment>
        <translation>Modbus RTU: tempo do watchdog esgotado.</translation>
    </message>
    <message>
        <source>Modbus TCP watchdog timer expired.</source>
        <comment>BasicEvent</comment>
        <translation>Modbus TCP: tempo do watchdog esgotado.</translation>
    </message>
    <message>
        <source>System restart.</source>
        <comment>BasicEvent</comment>
        <translation>Reinício do sistema.</translation>
    </message>
    <message>
        <source>Power-on.</source>
        <comment>BasicEvent</comment>
        <translation>Ligação.</translation>
    </message>
    <message>
        <source>Password changed.</source>
        <comment>BasicEvent</comment>
        <translation>Palavra-passe alterada.</translation>
    </message>
    <message>
        <source>Password reset.</source>
        <comment>BasicEvent</comment>
        <translation>Palavra-passe reposta.</translation>
    </message>
    <message>
        <source>Security level changed.</source>
        <comment>BasicEvent</comment>
        <translation>Nível de segurança alterado.</translation>
    </message>
    <message>
        <source>Basin conductivity high.</source>
        <comment>BasicEvent</comment>
        <translation>Limite superior de condutividade excedido.</translation>
    </message>
    <message>
        <source>Unknown event</source>
        <comment>BasicEvent</comment>
        <translation>Evento desconhecido</translation>
    </message>
</context>
<context>
    <name>Data::Evt::CirculationPumpEvent</name>
    <message>
        <source>Coil %1, Pump %2 alarm.</source>
        <comment>CirculationPumpWarning</comment>
        <translation>Bomba %2 (bateria %1): alarme da bomba.</translation>
    </message>
    <message>
        <source>Coil %1, pump %2 minimal runtime not reached.</source>
        <comment>CirculationPumpWarning</comment>
        <translation>Bomba %2 (bateria %1): tempo mínimo de funcionamento não atingido.</translation>
    </message>
    <message>
        <source>Coil %1, switch to pump %2 is overdue.</source>
        <comment>CirculationPumpWarning</comment>
        <translation>Bateria %1: a mudança para a bomba %2 está atrasada.</translation>
    </message>
    <message>
        <source>Coil %1, Pump %2 unknown alarm!</source>
        <comment>CirculationPumpWarning</comment>
        <translation>Bomba %2 (bateria %1): alarme desconhecido!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::CirculationTwinPumpEvent</name>
    <message>
        <source>Twinpump coil %1 communication error.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Bomba dupla (bateria %1): erro de comunicação.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 device incompatible.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Bomba dupla (bateria %1): dispositivo incompatível.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 pump heads not paired.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Bomba dupla (bateria %1): bombas não emparelhadas.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 CIM fault.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Bomba dupla (bateria %1): erro do módulo de comunicação.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 pump heads not in time-alternating operation.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Bomba dupla (bateria %1): bombas não em funcionamento alternado temporizado.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 too many pump heads active.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Bomba dupla (bateria %1): demasiadas bombas ativas.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 too few pump heads active.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Bomba dupla (bateria %1): poucas bombas ativas.</translation>
    </message>
    <message>
        <source>Twinpump coil %1 unknown warning!</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>Bomba dupla (bateria %1): aviso desconhecido!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::EcFanEvent</name>
    <message>
        <source>Fan %1 power failure.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 falha de alimentação.</translation>
    </message>
    <message>
        <source>Fan %1 output stage overheated.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 sobreaquecido.</translation>
    </message>
    <message>
        <source>Fan %1 internal communication error.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 erro.</translation>
    </message>
    <message>
        <source>Fan %1 motor overheated.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 sobreaquecido.</translation>
    </message>
    <message>
        <source>Fan %1 hall sensor failure.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 falha do sensor Hall.</translation>
    </message>
    <message>
        <source>Fan %1 blocked.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 bloqueado.</translation>
    </message>
    <message>
        <source>Fan %1 electronics overheated.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 eletrónica sobreaquecida.</translation>
    </message>
    <message>
        <source>Fan %1 DC over-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 sobretensão CC.</translation>
    </message>
    <message>
        <source>Fan %1 DC under-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 subtensão.</translation>
    </message>
    <message>
        <source>Fan %1 supply under-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 subtensão de alimentação.</translation>
    </message>
    <message>
        <source>Fan %1 supply over-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 sobretensão de alimentação.</translation>
    </message>
    <message>
        <source>Fan %1 being slowed down.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 a ser travado.</translation>
    </message>
    <message>
        <source>Fan %1 current limitation active.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 limitação de corrente ativa.</translation>
    </message>
    <message>
        <source>Fan %1 DC voltage unstable.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 tensão CC instável.</translation>
    </message>
    <message>
        <source>Fan %1 power limitation active.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 limitação de potência ativa.</translation>
    </message>
    <message>
        <source>Fan %1 output stage temperature high.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 temperatura do andar de potência elevada.</translation>
    </message>
    <message>
        <source>Fan %1 motor temperature high.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 temperatura do motor elevada.</translation>
    </message>
    <message>
        <source>Fan %1 electronics temperature high.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 temperatura da eletrónica elevada.</translation>
    </message>
    <message>
        <source>Fan %1 DC voltage low.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 tensão CC baixa.</translation>
    </message>
    <message>
        <source>Fan %1 being slowed down.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 a ser travado.</translation>
    </message>
    <message>
        <source>Fan %1 speed too low.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 velocidade demasiado baixa.</translation>
    </message>
    <message>
        <source>Fan %1 cable break on fan&apos;s analog input for its setpoint.</source>
        <comment>EcFanAlert</comment>
        <translation>Ventilador %1 rutura de cabo na entrada analógica do valor nominal.</translation>
    </message>
    <message>
        <source>Fan %1 internal heating active.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 aquecimento interno ativo.</translation>
    </message>
    <message>
        <source>Fan %1 DC voltage high.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 tensão CC elevada.</translation>
    </message>
    <message>
        <source>Fan %1 supply voltage high.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 tensão de alimentação elevada.</translation>
    </message>
    <message>
        <source>Fan %1 shedding active.</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 função de desprendimento ativa.</translation>
    </message>
    <message>
        <source>Fan %1 cable break.</source>
        <comment>EcFanError</comment>
        <translation>Ventilador %1 rutura de cabo.</translation>
    </message>
    <message>
        <source>Fan %1 wrong VT-number.</source>
        <comment>EcFanError</comment>
        <translation>Ventilador %1 número VT errado.</translation>
    </message>
    <message>
        <source>Fan %1 initialization error.</source>
        <comment>EcFanError</comment>
        <translation>Ventilador %1 erro.</translation>
    </message>
    <message>
        <source>Fan %1 operation error.</source>
        <comment>EcFanError</comment>
        <translation>Ventilador %1 erro.</translation>
    </message>
    <message>
        <source>Fan %1 unknown warning!</source>
        <comment>EcFanWarning</comment>
        <translation>Ventilador %1 aviso desconhecido!</translation>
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
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>EventLevel</comment>
        <translation>Informação</translation>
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
        <translation>Dispositivo externo %1 (%2): sinal ativo.</translation>
    </message>
    <message>
        <source>External device %1 (%2): unknown event!</source>
        <comment>ExtDeviceMonitorEvent</comment>
        <translation>Dispositivo externo %1 (%2): evento desconhecido!</translation>
    </message>
    <message>
        <source>Unknown device type #%1</source>
        <comment>ExtDeviceMonitorEvent</comment>
        <translation>Tipo de dispositivo desconhecido n.º %1</translation>
    </message>
</context>
<context>
    <name>Data::Evt::LocalAnalogInputEvent</name>
    <message>
        <source>Analog input %1 current high.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Entrada analógica %1 corrente elevada.</translation>
    </message>
    <message>
        <source>Analog input %1 current low.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Entrada analógica %1 corrente baixa.</translation>
    </message>
    <message>
        <source>Analog input %1 resistance high.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Entrada analógica %1 resistência elevada.</translation>
    </message>
    <message>
        <source>Analog input %1 resistance low.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Entrada analógica %1 resistência baixa.</translation>
    </message>
    <message>
        <source>Analog input %1 voltage high.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Entrada analógica %1 tensão elevada.</translation>
    </message>
    <message>
        <source>Analog input %1 voltage low.</source>
        <comment>AnalogInputSignal</comment>
        <translation>Entrada analógica %1 tensão baixa.</translation>
    </message>
    <message>
        <source>Analog input %1 unknown warning!</source>
        <comment>AnalogInputSignal</comment>
        <translation>Entrada analógica %1 aviso desconhecido!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::MeasureMonitorEvent</name>
    <message>
        <source>Bypass valve coil %1 temperature high.</source>
        <translation>Válvula de bypass (bateria %1): temperatura de saída acima do intervalo crítico.</translation>
    </message>
    <message>
        <source>Bypass valve coil %1 temperature low.</source>
        <translation>Válvula de bypass (bateria %1): temperatura de saída abaixo do intervalo crítico.</translation>
    </message>
    <message>
        <source>Bypass valve coil %1 temperature unavailable.</source>
        <translation>Válvula de bypass (bateria %1): temperatura de saída sem valor.</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature high.</source>
        <translation>Válvula RC (bateria %1): temperatura de entrada acima do intervalo crítico.</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature low.</source>
        <translation>Válvula RC (bateria %1): temperatura de entrada abaixo do intervalo crítico.</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature unavailable.</source>
        <translation>Válvula RC (bateria %1): temperatura de entrada e/ou temperatura de controlo RC contínuo sem valor.</translation>
    </message>
    <message>
        <source>Free cooling valve coil %1 temperature high.</source>
        <translation>Válvula de free cooling (bateria %1): temperatura de saída acima do intervalo crítico.</translation>
    </message>
    <message>
        <source>Free cooling valve coil %1 temperature low.</source>
        <translation>Válvula de free cooling (bateria %1): temperatura de saída abaixo do intervalo crítico.</translation>
    </message>
    <message>
        <source>Free cooling valve coil %1 temperature unavailable.</source>
        <translation>Válvula de free cooling (bateria %1): temperatura de saída e/ou temperatura ambiente sem valor.</translation>
    </message>
    <message>
        <source>Monitor coil %1 inlet temperature high.</source>
        <translation>Temperatura de entrada (bateria %1): acima do intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 inlet temperature low.</source>
        <translation>Temperatura de entrada (bateria %1): abaixo do intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 inlet temperature unavailable.</source>
        <translation>Temperatura de entrada (bateria %1): sem valor.</translation>
    </message>
    <message>
        <source>Monitor coil %1 outlet temperature high.</source>
        <translation>Temperatura de saída (bateria %1): acima do intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 outlet temperature low.</source>
        <translation>Temperatura de saída (bateria %1): abaixo do intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 outlet temperature unavailable.</source>
        <translation>Temperatura de saída (bateria %1): sem valor.</translation>
    </message>
    <message>
        <source>Monitor ambient temperature high.</source>
        <translation>Temperatura ambiente acima do intervalo.</translation>
    </message>
    <message>
        <source>Monitor ambient temperature low.</source>
        <translation>Temperatura ambiente abaixo do intervalo.</translation>
    </message>
    <message>
        <source>Monitor ambient temperature unavailable.</source>
        <translation>Temperatura ambiente sem valor.</translation>
    </message>
    <message>
        <source>Monitor coil %1 brine pressure high.</source>
        <translation>Pressão da salmoura (bateria %1): acima do intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 brine pressure low.</source>
        <translation>Pressão da salmoura (bateria %1): abaixo do intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 brine pressure unavailable.</source>
        <translation>Pressão da salmoura (bateria %1): sem valor.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant temperature high.</source>
        <translation>Temperatura do refrigerante (bateria %1): acima do intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant temperature low.</source>
        <translation>Temperatura do refrigerante (bateria %1): abaixo do intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant temperature unavailable.</source>
        <translation>Temperatura do refrigerante (bateria %1): sem valor.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant pressure high.</source>
        <translation>Pressão do refrigerante (bateria %1): acima do intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant pressure low.</source>
        <translation>Pressão do refrigerante (bateria %1): abaixo do intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant pressure unavailable.</source>
        <translation>Pressão do refrigerante (bateria %1): sem valor.</translation>
    </message>
    <message>
        <source>Monitor ambient humidity high.</source>
        <translation>Humidade ambiente acima do intervalo.</translation>
    </message>
    <message>
        <source>Monitor ambient humidity low.</source>
        <translation>Humidade ambiente abaixo do intervalo.</translation>
    </message>
    <message>
        <source>Monitor ambient humidity unavailable.</source>
        <translation>Humidade ambiente sem valor.</translation>
    </message>
    <message>
        <source>Monitor ambient wet-bulb temperature high.</source>
        <translation>Temperatura de bolbo húmido acima do intervalo.</translation>
    </message>
    <message>
        <source>Monitor ambient wet-bulb temperature low.</source>
        <translation>Temperatura de bolbo húmido abaixo do intervalo.</translation>
    </message>
    <message>
        <source>Monitor ambient wet-bulb temperature unavailable.</source>
        <translation>Temperatura de bolbo húmido sem valor.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between refrigerant and ambient temperature high.</source>
        <translation>ΔT temp. fluido/temp. ambiente (bateria %1): acima do intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between refrigerant and ambient temperature low.</source>
        <translation>ΔT temp. fluido/temp. ambiente (bateria %1): abaixo do intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between refrigerant and ambient temperature unavailable.</source>
        <translation>ΔT temp. refrigerante/temp. ambiente (bateria %1): sem valor.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and outlet temperature high.</source>
        <translation>ΔT temp. entrada/temp. saída (bateria %1): acima do intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and outlet temperature low.</source>
        <translation>ΔT temp. entrada/temp. saída (bateria %1): abaixo do intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and outlet temperature unavailable.</source>
        <translation>ΔT temp. entrada/temp. saída (bateria %1): sem valor.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between outlet and ambient temperature high.</source>
        <translation>ΔT temp. saída/temp. ambiente (bateria %1): acima do intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between outlet and ambient temperature low.</source>
        <translation>ΔT temp. saída/temp. ambiente (bateria %1): abaixo do intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between outlet and ambient temperature unavailable.</source>
        <translation>ΔT temp. saída/temp. ambiente (bateria %1): sem valor.</translation>
    </message>
    <message>
        <source>Monitor coil %1 temperature advanced HRC control high.</source>
        <translation>Temperatura de controlo RC contínuo (bateria %1): acima do intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 temperature advanced HRC control low.</source>
        <translation>Temperatura de controlo RC contínuo (bateria %1): abaixo do intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 temperature advanced HRC control unavailable.</source>
        <translation>Temperatura de controlo RC contínuo (bateria %1): sem valor.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and temperature advanced HRC control high.</source>
        <translation>ΔT temp. entrada/temp. controlo RC contínuo (bateria %1): acima do intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and temperature advanced HRC control low.</source>
        <translation>ΔT temp. entrada/temp. controlo RC contínuo (bateria %1): abaixo do intervalo.</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and temperature advanced HRC control unavailable.</source>
        <translation>ΔT temp. entrada/temp. controlo RC contínuo (bateria %1): sem valor.</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature setpoint signal unavailable.</source>
        <translation>Válvula RC (bateria %1): sinal de valor nominal de temperatura sem valor.</translation>
    </message>
    <message>
        <source>Measurement monitoring coil %1 unknown warning!</source>
        <translation>Monitorização bateria %1 aviso desconhecido!</translation>
    </message>
    <message>
        <source>Measurement monitoring unknown warning!</source>
        <translation>Monitorização: aviso desconhecido!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::PadWaterFlowSectionEvent</name>
    <message>
        <source>Water section %1 watervolumeflow deviation high.</source>
        <comment>PadWaterFlowSectionEvent</comment>
        <translation>Secção de água %1: desvio do caudal de água elevado.</translation>
    </message>
    <message>
        <source>Water section %1 unknown warning!</source>
        <comment>PadWaterFlowSectionEvent</comment>
        <translation>Secção de água %1: aviso desconhecido!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::TxioEvent</name>
    <message>
        <source>TXIO 08 #%1 not available.</source>
        <comment>TxioWarning</comment>
        <translation>TXIO 08 #%1 não disponível.</translation>
    </message>
    <message>
        <source>TXIO 08 #%1 unknown warning!</source>
        <comment>TxioWarning</comment>
        <translation>TXIO 08 #%1 aviso desconhecido!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::UioEvent</name>
    <message>
        <source>External analog input %1 current high.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 corrente elevada.</translation>
    </message>
    <message>
        <source>External analog input %1 current low.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 corrente baixa.</translation>
    </message>
    <message>
        <source>External analog input %1 resistance high.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 resistência elevada.</translation>
    </message>
    <message>
        <source>External analog input %1 resistance low.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 resistência baixa.</translation>
    </message>
    <message>
        <source>External analog input%1 voltage high.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 tensão elevada.</translation>
    </message>
    <message>
        <source>External analog input %1 voltage low.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 tensão baixa.</translation>
    </message>
    <message>
        <source>External analog input %1 unknown warning!</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 aviso desconhecido!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::VfdEvent</name>
    <message>
        <source>VFD %1 cable break.</source>
        <comment>VfdEvent</comment>
        <translation>Variador %1 rutura de cabo.</translation>
    </message>
    <message>
        <source>VFD %1 not enabled.</source>
        <comment>VfdEvent</comment>
        <translation>Variador %1 não habilitado.</translation>
    </message>
    <message>
        <source>VFD %1 overheated.</source>
        <comment>VfdEvent</comment>
        <translation>Variador %1 sobreaquecido.</translation>
    </message>
    <message>
        <source>VFD %1 phase loss.</source>
        <comment>VfdEvent</comment>
        <translation>Variador %1 perda de fase.</translation>
    </message>
    <message>
        <source>VFD %1 thermal contact error.</source>
        <comment>VfdEvent</comment>
        <translation>Variador %1 erro do contacto térmico.</translation>
    </message>
    <message>
        <source>VFD %1 invalid configuration.</source>
        <comment>VfdEvent</comment>
        <translation>Variador %1 configuração inválida.</translation>
    </message>
    <message>
        <source>VFD %1 motor overheated.</source>
        <comment>VfdEvent</comment>
        <translation>Variador %1 motor sobreaquecido.</translation>
    </message>
    <message>
        <source>VFD %1 unknown warning!</source>
        <comment>VfdEvent</comment>
        <translation>Variador %1 aviso desconhecido!</translation>
    </message>
</context>
<context>
    <name>Data::Evt::VfdRelayedEvent</name>
    <message>
        <source>VFD %1 relayed error %2.</source>
        <comment>VfdRelayedEvent</comment>
        <translation>Variador %1 erro interno %2.</translation>
    </message>
    <message>
        <source>VFD %1 relayed warning %2.</source>
        <comment>VfdRelayedEvent</comment>
        <translation>Variador %1 aviso interno %2.</translation>
    </message>
    <message>
        <source>VFD %1 unknown relayed warning %2!</source>
        <comment>VfdRelayedEvent</comment>
        <translation>Variador %1 aviso interno desconhecido %2!</translation>
    </message>
</context>
<context>
    <name>Data::System::SystemStartup</name>
    <message>
        <source>The fan drive needs at least one fan.</source>
        <translation>O acionamento dos ventiladores precisa de pelo menos um ventilador.</translation>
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
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No answer in time.</source>
        <translation>Sem resposta a tempo.</translation>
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
        <translation>Nenhum módulo de E/S encontrado</translation>
    </message>
    <message>
        <source>None configured yet. To add one, hold OK on this entry in the list before.</source>
        <translation>Nenhum configurado. Para adicionar um, manter OK nesta entrada da lista anterior.</translation>
    </message>
    <message>
        <source>None configured.</source>
        <translation>Nenhum configurado.</translation>
    </message>
</context>
<context>
    <name>Menu::Models::AutomaticPurgeHomeMenuPage</name>
    <message>
        <source>Automatic purge on</source>
        <translation>Purga por condutividade ligada</translation>
    </message>
    <message>
        <source>Automatic purge off</source>
        <translation>Purga por condutividade desligada</translation>
    </message>
</context>
<context>
    <name>Menu::Models::CoilHomeMenuPage</name>
    <message>
        <source>Coil %1 of %2</source>
        <translation>Bateria %1 de %2</translation>
    </message>
</context>
<context>
    <name>Menu::Models::ContextMenuModel</name>
    <message>
        <source>Show in favorites</source>
        <translation>Mostrar nos favoritos</translation>
    </message>
    <message>
        <source>Factory default</source>
        <translation>Predefinição de fábrica</translation>
    </message>
    <message>
        <source>Delivery default</source>
        <translation>Predefinição de entrega</translation>
    </message>
    <message>
        <source>Show changelog</source>
        <translation>Registo de alterações</translation>
    </message>
    <message>
        <source>Show chart</source>
        <translation>Mostrar gráfico</translation>
    </message>
    <message>
        <source>Add sensor</source>
        <translation>Adicionar nova sonda</translation>
    </message>
    <message>
        <source>Remove sensor</source>
        <translation>Remover esta sonda</translation>
    </message>
    <message>
        <source>Open editor</source>
        <translation>Abrir editor</translation>
    </message>
    <message>
        <source>Open menu</source>
        <translation>Abrir menu</translation>
    </message>
</context>
<context>
    <name>Menu::Models::FanDriveStartupModel</name>
    <message>
        <source>Query</source>
        <translation>A consultar</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Em falta</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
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
        <translation>Intervalo de assistência</translation>
    </message>
</context>
<context>
    <name>Menu::Models::HydropadSplitWettingSectionHomeMenuPage</name>
    <message>
        <source>Water section %1 of %2</source>
        <translation>Secção de água %1 de %2</translation>
    </message>
</context>
<context>
    <name>Menu::Models::HydropadStatusHomeMenuPage</name>
    <message>
        <source>Manual mode on</source>
        <translation>Modo manual ligado</translation>
    </message>
    <message>
        <source>Wetting on</source>
        <translation>Humidificação ligada</translation>
    </message>
    <message>
        <source>Wetting off</source>
        <translation>Humidificação desligada</translation>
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
        <translation>Alarme de todos os ventiladores</translation>
    </message>
    <message>
        <source>OneExtFanDriveAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Alarme do acionamento de ventilador AC</translation>
    </message>
    <message>
        <source>OneMonitorReglAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Alarme de monitorização de medição</translation>
    </message>
    <message>
        <source>PadWaterFlowSpAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Erro do sensor de referência de caudal de água</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Alarme de dispositivo externo</translation>
    </message>
    <message>
        <source>OneFanVitalAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Falha de ventilador</translation>
    </message>
    <message>
        <source>OneExtFanAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Erro de proteção do motor acionado</translation>
    </message>
    <message>
        <source>OneCirculationPumpWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Alarme de bomba</translation>
    </message>
    <message>
        <source>OneCirculationPumpMonitorWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Falha no funcionamento alternado das bombas</translation>
    </message>
    <message>
        <source>OneValveEmcyAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Funcionamento de emergência da válvula</translation>
    </message>
    <message>
        <source>DawWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Erro de ligação DAWspray</translation>
    </message>
    <message>
        <source>OneMonitorReglWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Aviso de monitorização de medição</translation>
    </message>
    <message>
        <source>OneSensorAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Erro de sensor</translation>
    </message>
    <message>
        <source>OneTxio8WarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Falha TXIO 08</translation>
    </message>
    <message>
        <source>OneModbusWatchdogWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Watchdog Modbus acionado</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Aviso de monitorização do caudal de água</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Agendar a assistência do painel por horas de humidificação</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Agendar a assistência do painel por horas totais</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Tempo de assistência do painel excedido por horas de humidificação</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Tempo de assistência do painel excedido por horas totais</translation>
    </message>
    <message>
        <source>ConductivityWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Aviso de condutividade</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Aviso de dispositivo externo</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
</context>
<context>
    <name>MenuDate</name>
    <message>
        <source>System date</source>
        <translation>Data do sistema</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>OK: set date</source>
        <translation>OK: definir data</translation>
    </message>
    <message>
        <source>The date is set to %1.</source>
        <translation>A data foi definida para %1.</translation>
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
        <translation>Sem eventos.</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Início: %1</translation>
    </message>
    <message>
        <source>Still active.</source>
        <translation>Ainda ativo.</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>Fim: %1</translation>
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
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
</context>
<context>
    <name>MenuHome</name>
    <message>
        <source>Information is not available</source>
        <translation>Informação não disponível</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Modo especialista</translation>
    </message>
    <message>
        <source>Expert mode inactive.</source>
        <translation>Modo especialista inativo.</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>System shutdown</source>
        <translation>Encerramento do sistema</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>Power off the system?</source>
        <translation>Desligar o sistema?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Power off refused. Try again?</source>
        <translation>Desligar recusado. Tentar de novo?</translation>
    </message>
    <message>
        <source>The power-off service is not there. Try again?</source>
        <translation>O serviço de desligamento não está presente. Tentar de novo?</translation>
    </message>
    <message>
        <source>Expert mode remaining time: %1 min %2 s</source>
        <translation>Modo especialista, tempo restante: %1 min %2 s</translation>
    </message>
    <message>
        <source>The system did not power off. Try again?</source>
        <translation>O sistema não desligou. Tentar de novo?</translation>
    </message>
    <message>
        <source>The power-off service did not answer. Try again?</source>
        <translation>O serviço de desligamento não respondeu. Tentar de novo?</translation>
    </message>
</context>
<context>
    <name>MenuListPage</name>
    <message>
        <source>Stored, not applied: the connection manager is not running.</source>
        <translation>Guardado, não aplicado: o gestor de ligações não está em execução.</translation>
    </message>
</context>
<context>
    <name>MenuShutdown</name>
    <message>
        <source>System shutdown</source>
        <translation>Encerramento do sistema</translation>
    </message>
    <message>
        <source>Restart system</source>
        <translation>Reiniciar sistema</translation>
    </message>
    <message>
        <source>Power off system</source>
        <translation>Desligar sistema</translation>
    </message>
    <message>
        <source>Restart application</source>
        <translation>Reiniciar aplicação</translation>
    </message>
</context>
<context>
    <name>MenuSystemSlots</name>
    <message>
        <source>System Slots</source>
        <translation>Ranhuras do sistema</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>System active.</source>
        <translation>Sistema ativo.</translation>
    </message>
    <message>
        <source>System inactive.</source>
        <translation>Sistema inativo.</translation>
    </message>
    <message>
        <source>Slot name: %1</source>
        <translation>Ranhura: %1</translation>
    </message>
    <message>
        <source>No software slot known.</source>
        <translation>Nenhuma ranhura de software conhecida.</translation>
    </message>
</context>
<context>
    <name>MenuTime</name>
    <message>
        <source>System time</source>
        <translation>Hora do sistema</translation>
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
        <translation>OK: definir hora</translation>
    </message>
    <message>
        <source>The time is set to %1.</source>
        <translation>A hora foi definida para %1.</translation>
    </message>
</context>
<context>
    <name>MenuUpdate</name>
    <message>
        <source>System update</source>
        <translation>Atualização do sistema</translation>
    </message>
    <message>
        <source>Update successfull. Reset now?</source>
        <translation>Atualização concluída. Reiniciar agora?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Falha na atualização!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Update service idle.</source>
        <translation>Serviço de atualização inativo.</translation>
    </message>
    <message>
        <source>No answer from the update service.</source>
        <translation>Sem resposta do serviço de atualização.</translation>
    </message>
    <message>
        <source>No update service.</source>
        <translation>Nenhum serviço de atualização.</translation>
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
        <translation>Resposta de exceção Modbus.</translation>
    </message>
    <message>
        <source>Wrong Channel Response.</source>
        <translation>Resposta do canal errado.</translation>
    </message>
    <message>
        <source>Timeout error5.</source>
        <translation>Erro de tempo limite 5.</translation>
    </message>
    <message>
        <source>Timeout error1.</source>
        <translation>Erro de tempo limite 1.</translation>
    </message>
    <message>
        <source>Timeout error2.</source>
        <translation>Erro de tempo limite 2.</translation>
    </message>
    <message>
        <source>Timeout error3.</source>
        <translation>Erro de tempo limite 3.</translation>
    </message>
    <message>
        <source>Timeout error4.</source>
        <translation>Erro de tempo limite 4.</translation>
    </message>
</context>
<context>
    <name>Net::Modbus::ModbusTcpServerImpl</name>
    <message>
        <source>Invalid connection settings for TCP communication specified.</source>
        <translation>Foram indicadas definições de ligação inválidas para a comunicação TCP.</translation>
    </message>
</context>
<context>
    <name>NumberEditor</name>
    <message>
        <source>Step %1</source>
        <translation>Passo %1</translation>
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
        <translation>Intervalo de assistência reposto.</translation>
    </message>
    <message>
        <source>Pre-warning confirmed.</source>
        <translation>Pré-aviso confirmado.</translation>
    </message>
    <message>
        <source>Pad wetting not active.</source>
        <translation>Humidificação dos painéis não ativa.</translation>
    </message>
    <message>
        <source>Reset service interval?</source>
        <translation>Repor intervalo de assistência?</translation>
    </message>
    <message>
        <source>Pre-warning not active.</source>
        <translation>Pré-aviso não ativo.</translation>
    </message>
    <message>
        <source>Pre-warning already confirmed.</source>
        <translation>Pré-aviso já confirmado.</translation>
    </message>
    <message>
        <source>Confirm pre-warning?</source>
        <translation>Confirmar pré-aviso?</translation>
    </message>
    <message>
        <source>Confirmation not yet taken.</source>
        <translation>Confirmação ainda não aceite.</translation>
    </message>
</context>
<context>
    <name>ParamSetPage</name>
    <message>
        <source>Maximum number of parameter sets has been reached!</source>
        <translation>Número máximo de conjuntos de parâmetros atingido!</translation>
    </message>
    <message>
        <source>USB storage device not available.</source>
        <translation>Pen USB não disponível.</translation>
    </message>
    <message>
        <source>No parameter set found.</source>
        <translation>Nenhum conjunto de parâmetros encontrado.</translation>
    </message>
    <message>
        <source>Could not read parameter set %1!</source>
        <translation>Não foi possível ler o conjunto de parâmetros %1!</translation>
    </message>
    <message>
        <source>Parameter set too large</source>
        <translation>Conjunto de parâmetros demasiado grande</translation>
    </message>
    <message>
        <source>Parameter set %1 is not compatible with this device!</source>
        <translation>Conjunto de parâmetros %1 incompatível com este dispositivo!</translation>
    </message>
    <message>
        <source>Parameter set %1 has a newer format and cannot be loaded!</source>
        <translation>Conjunto de parâmetros %1 com formato mais recente: não pode ser carregado!</translation>
    </message>
    <message>
        <source>Saved on another device: %1</source>
        <translation>Guardado noutro dispositivo: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Factory settings</source>
        <translation>Definições de fábrica</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Cópia de segurança</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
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
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Loading parameter set. Please wait ...</source>
        <translation>A carregar conjunto de parâmetros. Aguarde...</translation>
    </message>
    <message>
        <source>Could not load parameter set %1!</source>
        <translation>Não foi possível carregar o conjunto de parâmetros %1!</translation>
    </message>
    <message>
        <source>Save backup before loading parameter set?</source>
        <translation>Guardar cópia de segurança antes de carregar o conjunto de parâmetros?</translation>
    </message>
    <message>
        <source>Backup saved as %1. Continue loading parameter set %2?</source>
        <translation>Cópia de segurança guardada como %1. Carregar o conjunto de parâmetros %2?</translation>
    </message>
    <message>
        <source>Could not create backup!</source>
        <translation>Não foi possível criar a cópia de segurança!</translation>
    </message>
    <message>
        <source>Could not save parameter set!</source>
        <translation>Não foi possível guardar o conjunto de parâmetros!</translation>
    </message>
    <message>
        <source>Save the current parameter set?</source>
        <translation>Guardar o conjunto de parâmetros atual?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Could not import parameter set %1!</source>
        <translation>Não foi possível importar o conjunto de parâmetros %1!</translation>
    </message>
    <message>
        <source>Parameter set %1 successfully imported.</source>
        <translation>Conjunto de parâmetros %1 importado.</translation>
    </message>
    <message>
        <source>Parameter set %1 successfully exported.</source>
        <translation>Conjunto de parâmetros %1 exportado.</translation>
    </message>
    <message>
        <source>Could not export parameter set %1!</source>
        <translation>Não foi possível exportar o conjunto de parâmetros %1!</translation>
    </message>
    <message>
        <source>Parameter set %1 successfully deleted.</source>
        <translation>Conjunto de parâmetros %1 eliminado.</translation>
    </message>
    <message>
        <source>Could not delete parameter set %1!</source>
        <translation>Não foi possível eliminar o conjunto de parâmetros %1!</translation>
    </message>
    <message>
        <source>Reset to factory settings?</source>
        <translation>Repor definições de fábrica?</translation>
    </message>
    <message>
        <source>Save backup before resetting to factory settings?</source>
        <translation>Guardar cópia de segurança antes de repor?</translation>
    </message>
    <message>
        <source>Backup saved as %1. Reset to factory settings now?</source>
        <translation>Cópia de segurança guardada como %1. Repor definições de fábrica?</translation>
    </message>
    <message>
        <source>Resetting to factory settings. Please wait ...</source>
        <translation>A repor definições de fábrica. Aguarde...</translation>
    </message>
    <message>
        <source>Could not load factory settings!</source>
        <translation>Não foi possível carregar as definições de fábrica!</translation>
    </message>
    <message>
        <source>Factory settings successfully saved.</source>
        <translation>Definições de fábrica guardadas.</translation>
    </message>
    <message>
        <source>Could not save factory settings!</source>
        <translation>Não foi possível guardar as definições de fábrica!</translation>
    </message>
    <message>
        <source>Save factory settings now?</source>
        <translation>Guardar definições de fábrica agora?</translation>
    </message>
    <message>
        <source>Overwrite existing factory settings?</source>
        <translation>Substituir as definições de fábrica existentes?</translation>
    </message>
    <message>
        <source>Save backup before resetting to delivery settings?</source>
        <translation>Guardar cópia de segurança antes de repor?</translation>
    </message>
    <message>
        <source>Backup saved as %1. Reset to delivery settings now?</source>
        <translation>Cópia de segurança guardada como %1. Repor definições de entrega?</translation>
    </message>
    <message>
        <source>Resetting to delivery settings. Please wait ...</source>
        <translation>A repor definições de entrega. Aguarde...</translation>
    </message>
    <message>
        <source>Load this set? Every setting is replaced and the controller restarts.</source>
        <translation>Carregar este conjunto? Todas as definições são substituídas e o controlador reinicia.</translation>
    </message>
    <message>
        <source>Reset to delivery settings? Every setting and the commissioning are deleted, and the controller restarts for a new commissioning.</source>
        <translation>Repor definições de entrega? Todas as definições e a colocação em funcionamento são apagadas, e o controlador reinicia para uma nova colocação em funcionamento.</translation>
    </message>
    <message>
        <source>Parameter set successfully saved as:
%1</source>
        <translation>Conjunto de parâmetros guardado como:
%1</translation>
    </message>
    <message>
        <source>Delete this set?</source>
        <translation>Eliminar este conjunto?</translation>
    </message>
    <message>
        <source>No factory settings saved yet. Save them first with Save factory settings, in expert mode.</source>
        <translation>Ainda não há definições de fábrica guardadas. Guarde-as primeiro com Guardar definições de fábrica, no modo especialista.</translation>
    </message>
</context>
<context>
    <name>PasswordProtectionCore</name>
    <message>
        <source>Too many wrong entries. Try again later.</source>
        <translation>Demasiadas tentativas erradas. Tente mais tarde.</translation>
    </message>
    <message>
        <source>Password protection not enabled.</source>
        <translation>Proteção por palavra-passe não ativada.</translation>
    </message>
    <message>
        <source>Password protection already unlocked. Lock now?</source>
        <translation>Proteção já desbloqueada. Bloquear agora?</translation>
    </message>
    <message>
        <source>Password protection successfully activated.</source>
        <translation>Proteção por palavra-passe ativada.</translation>
    </message>
    <message>
        <source>Enter the unlock password.</source>
        <translation>Introduza a palavra-passe de desbloqueio.</translation>
    </message>
    <message>
        <source>Password protection successfully unlocked.</source>
        <translation>Proteção por palavra-passe desbloqueada.</translation>
    </message>
    <message>
        <source>Wrong unlock password. Retry?</source>
        <translation>Palavra-passe de desbloqueio errada. Tentar de novo?</translation>
    </message>
    <message>
        <source>Password protection active.</source>
        <translation>Proteção por palavra-passe ativa.</translation>
    </message>
    <message>
        <source>Enter current password.</source>
        <translation>Introduza a palavra-passe atual.</translation>
    </message>
    <message>
        <source>Wrong password. Retry?</source>
        <translation>Palavra-passe errada. Tentar de novo?</translation>
    </message>
    <message>
        <source>Enter the new password.</source>
        <translation>Introduza a nova palavra-passe.</translation>
    </message>
    <message>
        <source>Invalid password. Retry?</source>
        <translation>Palavra-passe inválida. Tentar de novo?</translation>
    </message>
    <message>
        <source>New password matches current. Retry?</source>
        <translation>A nova palavra-passe é igual à atual. Tentar de novo?</translation>
    </message>
    <message>
        <source>Repeat the new password.</source>
        <translation>Repita a nova palavra-passe.</translation>
    </message>
    <message>
        <source>Passwords not match. Retry?</source>
        <translation>As palavras-passe não coincidem. Tentar de novo?</translation>
    </message>
    <message>
        <source>New password successfully set.</source>
        <translation>Nova palavra-passe definida.</translation>
    </message>
    <message>
        <source>Could not save the password!</source>
        <translation>Não foi possível guardar a palavra-passe!</translation>
    </message>
    <message>
        <source>Password recovery not enabled.</source>
        <translation>Recuperação da palavra-passe não ativada.</translation>
    </message>
    <message>
        <source>Enter the recovery password.</source>
        <translation>Introduza a palavra-passe de recuperação.</translation>
    </message>
    <message>
        <source>Wrong recovery password. Retry?</source>
        <translation>Palavra-passe de recuperação errada. Tentar de novo?</translation>
    </message>
    <message>
        <source>Restore default password now?</source>
        <translation>Repor a palavra-passe predefinida?</translation>
    </message>
    <message>
        <source>Password successfully restored.</source>
        <translation>Palavra-passe reposta.</translation>
    </message>
</context>
<context>
    <name>PumpDataResetPage</name>
    <message>
        <source>Pump data reset.</source>
        <translation>Dados das bombas repostos.</translation>
    </message>
    <message>
        <source>Circulation pump monitor off: nothing reset.</source>
        <translation>Monitorização bomba de circulação desligada: nada reposto.</translation>
    </message>
    <message>
        <source>Reset the data of both pumps of %1?</source>
        <translation>Repor os dados de ambas as bombas de %1?</translation>
    </message>
    <message>
        <source>Reset the data of pump %1 of %2?</source>
        <translation>Repor os dados da bomba %1 de %2?</translation>
    </message>
</context>
<context>
    <name>QModbusClient</name>
    <message>
        <source>An invalid response has been received.</source>
        <translation>Foi recebida uma resposta inválida.</translation>
    </message>
    <message>
        <source>Device not connected.</source>
        <translation>Dispositivo não ligado.</translation>
    </message>
    <message>
        <source>Invalid Modbus request.</source>
        <translation>Pedido Modbus inválido.</translation>
    </message>
</context>
<context>
    <name>ShutdownConfirmPage</name>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>press OK to confirm.</source>
        <translation>prima OK para confirmar.</translation>
    </message>
    <message>
        <source>no answer. Press OK to try again.</source>
        <translation>sem resposta. Prima OK para tentar de novo.</translation>
    </message>
    <message>
        <source>refused. Press OK to try again.</source>
        <translation>recusado. Prima OK para tentar de novo.</translation>
    </message>
    <message>
        <source>the power-off service is not there. Press OK to try again.</source>
        <translation>o serviço de desligamento não está presente. Prima OK para tentar de novo.</translation>
    </message>
    <message>
        <source>taken, but the system is still running. Press OK to try again.</source>
        <translation>aceite, mas o sistema continua em execução. Prima OK para tentar de novo.</translation>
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
        <translation>O idioma escolhido mantém-se após a colocação em funcionamento e muda-se no menu principal.</translation>
    </message>
</context>
<context>
    <name>StartupDateTime</name>
    <message>
        <source>Date and time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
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
        <translation>Colocação em funcionamento</translation>
    </message>
    <message>
        <source>Press &gt; to complete the commissioning and start the unit.</source>
        <translation>Prima &gt; para concluir a colocação em funcionamento e arrancar a unidade.</translation>
    </message>
</context>
<context>
    <name>StartupFanScan</name>
    <message>
        <source>Fan scan</source>
        <translation>Pesquisa de ventiladores</translation>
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
        <translation>Ligados</translation>
    </message>
    <message>
        <source>Compatible</source>
        <translation>Compatíveis</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Em falta</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Errados</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>A ligar</translation>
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
        <translation>Número de ventiladores 0: nenhum ventilador a pesquisar.</translation>
    </message>
</context>
<context>
    <name>StartupFans</name>
    <message>
        <source>At least one control function must be switched on.</source>
        <translation>Pelo menos uma função de controlo tem de estar ligada.</translation>
    </message>
    <message>
        <source>Please select a valid fan drive type.</source>
        <translation>Selecione um tipo de acionamento válido.</translation>
    </message>
    <message>
        <source>Commissioning of pad wetting with automatic purge is not possible.</source>
        <translation>Não é possível colocar em funcionamento a humidificação com purga automática.</translation>
    </message>
    <message>
        <source>Fan ID %1 is not compatible with speed of %2</source>
        <translation>ID do ventilador %1 incompatível com a velocidade %2.</translation>
    </message>
    <message>
        <source>Choose a fan ID first.</source>
        <translation>Escolha primeiro um ID do ventilador.</translation>
    </message>
</context>
<context>
    <name>StartupHeatExchanger</name>
    <message>
        <source>Commissioning of automatic purge is only possible with one coil.</source>
        <translation>A colocação em funcionamento da purga automática só é possível com uma bateria.</translation>
    </message>
    <message>
        <source>Commissioning of pad wetting is only possible with one coil.</source>
        <translation>A colocação em funcionamento da humidificação só é possível com uma bateria.</translation>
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
        <translation>Foi carregado um conjunto de parâmetros. As suas definições mantêm-se; falta a colocação em funcionamento dos ventiladores.</translation>
    </message>
    <message>
        <source>Parameter set loaded</source>
        <translation>Conjunto de parâmetros carregado</translation>
    </message>
</context>
<context>
    <name>StartupMode</name>
    <message>
        <source>Start-up mode</source>
        <translation>Modo de arranque</translation>
    </message>
    <message>
        <source>Continue start-up</source>
        <translation>Continuar arranque</translation>
    </message>
    <message>
        <source>Load parameter set</source>
        <translation>Carregar conjunto de parâmetros</translation>
    </message>
</context>
<context>
    <name>StringEditor</name>
    <message>
        <source>%1 is not an address.</source>
        <translation>%1 não é um endereço.</translation>
    </message>
    <message>
        <source>%1 is not a valid value here.</source>
        <translation>%1 não é um valor válido aqui.</translation>
    </message>
    <message>
        <source>Up, Down: position; turn: character</source>
        <translation>Cima, Baixo: posição; rodar: carácter</translation>
    </message>
</context>
<context>
    <name>SystemMessages</name>
    <message>
        <source>Open events</source>
        <translation>Registo de eventos</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fechar janela</translation>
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
        <translation>desligado</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ligado</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inativo</translation>
    </message>
    <message>
        <source>active</source>
        <translation>ativo</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>aquecimento</translation>
    </message>
    <message>
        <source>cooling</source>
        <translation>arrefecimento</translation>
    </message>
    <message>
        <source>undershot</source>
        <translation>abaixo do limite</translation>
    </message>
    <message>
        <source>overrun</source>
        <translation>excedido</translation>
    </message>
</context>
<context>
    <name>TextsDataPoint</name>
    <message>
        <source>with offset</source>
        <comment>Control value (with offset)</comment>
        <translation>com desvio</translation>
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
        <translation>sem valor</translation>
    </message>
    <message>
        <source>%1 signal</source>
        <comment>External device&apos;s kind: THD filter signal</comment>
        <translation>Sinal %1</translation>
    </message>
    <message>
        <source>%1 alarm</source>
        <comment>External device&apos;s kind: THD filter alarm</comment>
        <translation>Alarme %1</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <comment>External device&apos;s kind: THD filter warning</comment>
        <translation>Aviso %1</translation>
    </message>
    <message>
        <source>Raise %1 alarm</source>
        <comment>External device&apos;s kind: Raise THD filter alarm</comment>
        <translation>Sinalizar alarme %1</translation>
    </message>
    <message>
        <source>Raise %1 warning</source>
        <comment>External device&apos;s kind: Raise THD filter warning</comment>
        <translation>Sinalizar aviso %1</translation>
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
        <translation>Escravo externo analógico</translation>
    </message>
    <message>
        <source>Slave external bus</source>
        <translation>Escravo externo bus</translation>
    </message>
    <message>
        <source>Condenser</source>
        <translation>Condensador</translation>
    </message>
    <message>
        <source>Dry cooler</source>
        <translation>Arrefecedor seco</translation>
    </message>
    <message>
        <source>Bar (pressure setpoint)</source>
        <translation>Bar (valor nom.)</translation>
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
        <translation>Sem erro</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Rutura de cabo</translation>
    </message>
    <message>
        <source>Initialization error</source>
        <translation>Erro de inicialização</translation>
    </message>
    <message>
        <source>Operation error</source>
        <translation>Erro de funcionamento</translation>
    </message>
    <message>
        <source>Speed error</source>
        <translation>Erro de velocidade</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Para a frente</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Para trás</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Arrefecimento</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Aquecimento</translation>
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
        <translation>Independente</translation>
    </message>
    <message>
        <source>OneColumnDifference</source>
        <translation>Uma coluna de diferença</translation>
    </message>
    <message>
        <source>ZeroColumnDifference</source>
        <translation>Sem diferença de colunas</translation>
    </message>
    <message>
        <source>AlongRow</source>
        <translation>Por fila</translation>
    </message>
    <message>
        <source>AlongColumn</source>
        <translation>Por coluna</translation>
    </message>
    <message>
        <source>KeepLastValue</source>
        <translation>Manter último valor</translation>
    </message>
    <message>
        <source>UseBypassValue</source>
        <translation>Usar valor de bypass</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>Associação</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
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
        <translation>Sem ID de ventilador</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressão</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referência</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desvio</translation>
    </message>
    <message>
        <source>StandardTavo</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>CompatibleVrdEc</source>
        <translation>Compatível VRD EC</translation>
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
        <translation>Tensão 0-10 V</translation>
    </message>
    <message>
        <source>Voltage_2_10V</source>
        <translation>Tensão 2-10 V</translation>
    </message>
    <message>
        <source>Current_0_20mA</source>
        <translation>Corrente 0-20 mA</translation>
    </message>
    <message>
        <source>Current_4_20mA</source>
        <translation>Corrente 4-20 mA</translation>
    </message>
    <message>
        <source>ResistanceThermometer</source>
        <translation>Termómetro de resistência</translation>
    </message>
    <message>
        <source>CustomVoltage</source>
        <translation>Tensão personalizada</translation>
    </message>
    <message>
        <source>CustomCurrent</source>
        <translation>Corrente personalizada</translation>
    </message>
    <message>
        <source>CustomResistance</source>
        <translation>Resistência personalizada</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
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
        <translation>AI tensão 0-10 V</translation>
    </message>
    <message>
        <source>AiVoltage_2_10V</source>
        <translation>AI tensão 2-10 V</translation>
    </message>
    <message>
        <source>AiCurrent_0_20mA</source>
        <translation>AI corrente 0-20 mA</translation>
    </message>
    <message>
        <source>AiCurrent_4_20mA</source>
        <translation>AI corrente 4-20 mA</translation>
    </message>
    <message>
        <source>AiResistanceThermometer</source>
        <translation>AI termómetro de resistência</translation>
    </message>
    <message>
        <source>AiCustomVoltage</source>
        <translation>AI tensão personalizada</translation>
    </message>
    <message>
        <source>AiCustomCurrent</source>
        <translation>AI corrente personalizada</translation>
    </message>
    <message>
        <source>AiCustomResistance</source>
        <translation>AI resistência personalizada</translation>
    </message>
    <message>
        <source>DigitalInput</source>
        <translation>Entrada digital</translation>
    </message>
    <message>
        <source>DigitalOutput</source>
        <translation>Saída digital</translation>
    </message>
    <message>
        <source>AoVoltage_0_10V</source>
        <translation>AO tensão 0-10 V</translation>
    </message>
    <message>
        <source>AoVoltage_2_10V</source>
        <translation>AO tensão 2-10 V</translation>
    </message>
    <message>
        <source>AoCurrent_0_20mA</source>
        <translation>AO corrente 0-20 mA</translation>
    </message>
    <message>
        <source>AoCurrent_4_20mA</source>
        <translation>AO corrente 4-20 mA</translation>
    </message>
    <message>
        <source>AoCustomVoltage</source>
        <translation>AO tensão personalizada</translation>
    </message>
    <message>
        <source>AoCustomCurrent</source>
        <translation>AO corrente personalizada</translation>
    </message>
    <message>
        <source>HrcStepControl</source>
        <translation>Controlo por etapas</translation>
    </message>
    <message>
        <source>HrcContinuousControl</source>
        <translation>Controlo contínuo</translation>
    </message>
    <message>
        <source>HrcTempSetpoint</source>
        <translation>Valor nominal de temperatura</translation>
    </message>
    <message>
        <source>HrcRelTempSetpoint</source>
        <translation>Valor nominal de temperatura relativo</translation>
    </message>
    <message>
        <source>HrcTempSetpointExternalAnalog</source>
        <translation>Valor nominal de temperatura externo analógico</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Inalterado</translation>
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
        <translation>Acionamento analógico</translation>
    </message>
    <message>
        <source>FrequencyDrive</source>
        <translation>Variador de frequência</translation>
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
        <translation>Por galão</translation>
    </message>
    <message>
        <source>PerCubicFoot</source>
        <translation>Por pé cúbico</translation>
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
        <translation>DRUN (antigo)</translation>
    </message>
    <message>
        <source>KeepLastBusValue</source>
        <translation>Manter último valor bus</translation>
    </message>
    <message>
        <source>SwitchToAutoInternal</source>
        <translation>Mudar para auto interno</translation>
    </message>
    <message>
        <source>SystemBoot</source>
        <translation>Arranque do sistema</translation>
    </message>
    <message>
        <source>PowerOnReset</source>
        <translation>Reinício ao ligar</translation>
    </message>
    <message>
        <source>IocFirmwareWatchdog</source>
        <translation>Watchdog do firmware IOC</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>DigitalSignal</source>
        <translation>Sinal digital</translation>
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
        <translation>Caudal de água máximo</translation>
    </message>
    <message>
        <source>ControlledWaterFlow</source>
        <translation>Caudal de água regulado</translation>
    </message>
</context>
<context>
    <name>TextsMenuLevel</name>
    <message>
        <source>Coil #%1</source>
        <translation>Bateria %1</translation>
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
        <translation>Sensor press. %1</translation>
    </message>
    <message>
        <source>Temperature setpoint signal #%1</source>
        <translation>Sinal VN temp. %1</translation>
    </message>
    <message>
        <source>Pressure setpoint signal #%1</source>
        <translation>Sinal VN press. %1</translation>
    </message>
    <message>
        <source>Fan controlled value signal #%1</source>
        <translation>Sinal controlo ventil. %1</translation>
    </message>
    <message>
        <source>Temperature setpoint offset signal #%1</source>
        <translation>Sinal desvio temp. %1</translation>
    </message>
    <message>
        <source>Pressure setpoint offset signal #%1</source>
        <translation>Sinal desvio pressão %1</translation>
    </message>
    <message>
        <source>Humidity sensor #%1</source>
        <translation>Sonda de humidade %1</translation>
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
        <translation>Secção de água %1</translation>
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
        <translation>Modo escravo</translation>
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
        <translation>Humidificação dos painéis</translation>
    </message>
    <message>
        <source>HomeHydropadAutoModeFlowSpBase</source>
        <translation>Humidificação dos painéis</translation>
    </message>
    <message>
        <source>HomeHydropadAutoModeFlowPv</source>
        <translation>Humidificação dos painéis</translation>
    </message>
    <message>
        <source>HomeHydropadManualModeFlowPv</source>
        <translation>Humidificação dos painéis</translation>
    </message>
    <message>
        <source>HomeHydropadFanCv</source>
        <translation>Humidificação dos painéis</translation>
    </message>
    <message>
        <source>HomeHydropadSplitWettingSectionAutoMode</source>
        <translation>Humidificação dos painéis</translation>
    </message>
    <message>
        <source>HomeHydropadSplitWettingSectionManualMode</source>
        <translation>Humidificação dos painéis</translation>
    </message>
    <message>
        <source>HomeHydropadServiceWetting</source>
        <translation>Humidificação dos painéis</translation>
    </message>
    <message>
        <source>HomeHydropadServiceUptime</source>
        <translation>Humidificação dos painéis</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Setpoints</source>
        <translation>Valores nominais</translation>
    </message>
    <message>
        <source>System date</source>
        <translation>Data do sistema</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>Hora do sistema</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>Atualização do sistema</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>Ranhuras do sistema</translation>
    </message>
    <message>
        <source>System shutdown</source>
        <translation>Encerramento do sistema</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Leituras</translation>
    </message>
    <message>
        <source>Readings Coil</source>
        <translation>Leituras da bateria</translation>
    </message>
    <message>
        <source>Analog inputs</source>
        <translation>Entradas analógicas</translation>
    </message>
    <message>
        <source>Analog outputs</source>
        <translation>Saídas analógicas</translation>
    </message>
    <message>
        <source>Digital inputs</source>
        <translation>Entradas digitais</translation>
    </message>
    <message>
        <source>Digital outputs</source>
        <translation>Saídas digitais</translation>
    </message>
    <message>
        <source>ReadingsForTxioUio1</source>
        <translation>Entradas/saídas TXIO 08</translation>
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
        <translation>Sensor de pressão</translation>
    </message>
    <message>
        <source>Temperature setpoint signal</source>
        <translation>Sinal de valor nominal temp.</translation>
    </message>
    <message>
        <source>Pressure setpoint signal</source>
        <translation>Sinal de valor nominal de pressão</translation>
    </message>
    <message>
        <source>Fan controlled value signal</source>
        <translation>Sinal de controlo dos ventiladores</translation>
    </message>
    <message>
        <source>Temperature setpoint offset signal</source>
        <translation>Sinal desvio nominal temp.</translation>
    </message>
    <message>
        <source>Pressure setpoint offset signal</source>
        <translation>Sinal desvio nominal pressão</translation>
    </message>
    <message>
        <source>Humidity sensor</source>
        <translation>Sonda de humidade</translation>
    </message>
    <message>
        <source>ReadingsForFanGroup</source>
        <translation>Leituras do grupo de ventiladores</translation>
    </message>
    <message>
        <source>ReadingsHydroPad</source>
        <translation>Humidificação dos painéis</translation>
    </message>
    <message>
        <source>ReadingsHydroPadSplitWettingSection</source>
        <translation>Secções de água</translation>
    </message>
    <message>
        <source>ReadingsAutomaticPurge</source>
        <translation>Purga automática</translation>
    </message>
    <message>
        <source>Conductivity sensor</source>
        <translation>Sensor de condutividade</translation>
    </message>
    <message>
        <source>System status</source>
        <translation>Estado do sistema</translation>
    </message>
    <message>
        <source>TXIO 08</source>
        <translation>TXIO 08</translation>
    </message>
    <message>
        <source>Network status</source>
        <translation>Estado da rede</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>IPv4 settings</source>
        <translation>Definições IPv4</translation>
    </message>
    <message>
        <source>IPv6 settings</source>
        <translation>Definições IPv6</translation>
    </message>
    <message>
        <source>StatusForFanGroup</source>
        <translation>Estado do grupo de ventiladores</translation>
    </message>
    <message>
        <source>StatusForCoil</source>
        <translation>Estado da bateria</translation>
    </message>
    <message>
        <source>StatusHrcOperationForCoil</source>
        <translation>Funcionamento RC</translation>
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
        <translation>Estado humidificação</translation>
    </message>
    <message>
        <source>StatusAutomaticPurge</source>
        <translation>Estado purga automática</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistência</translation>
    </message>
    <message>
        <source>Fans bypass mode</source>
        <translation>Modo bypass dos ventiladores</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funções</translation>
    </message>
    <message>
        <source>I/O configuration</source>
        <translation>Configuração E/S</translation>
    </message>
    <message>
        <source>ServiceIoForTxioUio1</source>
        <translation>Entradas/saídas TXIO 08</translation>
    </message>
    <message>
        <source>FactorySettings</source>
        <translation>Definições de fábrica</translation>
    </message>
    <message>
        <source>FactorySettingsLoad</source>
        <translation>Carregar definições de fábrica</translation>
    </message>
    <message>
        <source>FactorySettingsSave</source>
        <translation>Guardar definições de fábrica</translation>
    </message>
    <message>
        <source>ConfirmDeliverySettings</source>
        <translation>Confirmar definições de entrega</translation>
    </message>
    <message>
        <source>ParamSet</source>
        <translation>Conjuntos de parâmetros</translation>
    </message>
    <message>
        <source>ParamSetLoad</source>
        <translation>Carregar conjunto de parâmetros</translation>
    </message>
    <message>
        <source>ParamSetLoadInternal</source>
        <translation>Carregar da memória interna</translation>
    </message>
    <message>
        <source>ParamSetLoadExternal</source>
        <translation>Carregar da pen USB</translation>
    </message>
    <message>
        <source>ParamSetSave</source>
        <translation>Guardar conjunto de parâmetros</translation>
    </message>
    <message>
        <source>ParamSetSaveInternal</source>
        <translation>Guardar na memória interna</translation>
    </message>
    <message>
        <source>ParamSetSaveExternal</source>
        <translation>Guardar na pen USB</translation>
    </message>
    <message>
        <source>ParamSetImport</source>
        <translation>Importar conjuntos de parâmetros</translation>
    </message>
    <message>
        <source>ParamSetExport</source>
        <translation>Exportar conjuntos de parâmetros</translation>
    </message>
    <message>
        <source>ParamSetDeleteInternal</source>
        <translation>Eliminar conjunto de parâmetros</translation>
    </message>
    <message>
        <source>Fieldbus settings</source>
        <translation>Definições do bus de campo</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Modbus RTU settings</source>
        <translation>Definições Modbus RTU</translation>
    </message>
    <message>
        <source>ServiceFieldbusModbusRtuWatchdog</source>
        <translation>Watchdog Modbus RTU</translation>
    </message>
    <message>
        <source>Modbus TCP settings</source>
        <translation>Definições Modbus TCP</translation>
    </message>
    <message>
        <source>ServiceFieldbusModbusTcpWatchdog</source>
        <translation>Watchdog Modbus TCP</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Modo padrão</translation>
    </message>
    <message>
        <source>Control parameters</source>
        <translation>Parâmetros de controlo</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Definições de rede</translation>
    </message>
    <message>
        <source>Ethernet settings</source>
        <translation>Definições Ethernet</translation>
    </message>
    <message>
        <source>Cellular settings</source>
        <translation>Definições de rede móvel</translation>
    </message>
    <message>
        <source>Wifi settings</source>
        <translation>Definições Wi-Fi</translation>
    </message>
    <message>
        <source>Manual settings</source>
        <translation>Definições manuais</translation>
    </message>
    <message>
        <source>Coils configuration</source>
        <translation>Configuração das baterias</translation>
    </message>
    <message>
        <source>Config Coil</source>
        <translation>Configuração da bateria</translation>
    </message>
    <message>
        <source>Fans configuration</source>
        <translation>Configuração dos ventiladores</translation>
    </message>
    <message>
        <source>Fan configuration</source>
        <translation>Configuração do ventilador</translation>
    </message>
    <message>
        <source>Heat exchanger configuration</source>
        <translation>Configuração do permutador</translation>
    </message>
    <message>
        <source>Regulation configuration</source>
        <translation>Configuração da regulação</translation>
    </message>
    <message>
        <source>HeatReglModeControlSignal</source>
        <translation>Sinal controlo modo aquecimento</translation>
    </message>
    <message>
        <source>RegulationReleaseSignalForCoil</source>
        <translation>Sinal de habilitação</translation>
    </message>
    <message>
        <source>RegulationFanLockSignalForCoil</source>
        <translation>Sinal de bloqueio dos ventiladores</translation>
    </message>
    <message>
        <source>Coil regulation</source>
        <translation>Regulação da bateria</translation>
    </message>
    <message>
        <source>Fan regulation</source>
        <translation>Regulação do ventilador</translation>
    </message>
    <message>
        <source>Fan group regulation</source>
        <translation>Regulação do grupo de ventiladores</translation>
    </message>
    <message>
        <source>Setpoint regulation</source>
        <translation>Regulação por valor nominal</translation>
    </message>
    <message>
        <source>Master external regulation</source>
        <translation>Regulação mestre externa</translation>
    </message>
    <message>
        <source>SwitchSetpointControlSignalForCoil</source>
        <translation>Sinal de comutação do valor nominal</translation>
    </message>
    <message>
        <source>Nightsetback</source>
        <translation>Redução noturna</translation>
    </message>
    <message>
        <source>NightSetbackControlSignal</source>
        <translation>Sinal de controlo redução noturna</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limiar</translation>
    </message>
    <message>
        <source>Setpoint offset</source>
        <translation>Desvio do valor nominal</translation>
    </message>
    <message>
        <source>FunctionsLimitSpOffsetMaxForCoil</source>
        <translation>Limitação do desvio</translation>
    </message>
    <message>
        <source>FunctionsLimitSpOffsetMaxControlSignalForCoil</source>
        <translation>Sinal de controlo limitação do desvio</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Modo manual</translation>
    </message>
    <message>
        <source>ManualModeMotorManagement</source>
        <translation>Gestão de motores</translation>
    </message>
    <message>
        <source>ManualModeHydroPad</source>
        <translation>Humidificação dos painéis</translation>
    </message>
    <message>
        <source>ManualModeValveForCoil</source>
        <translation>Válvulas</translation>
    </message>
    <message>
        <source>ManualModeControlSignal</source>
        <translation>Sinal de controlo modo manual</translation>
    </message>
    <message>
        <source>Break free</source>
        <translation>Desbloqueio</translation>
    </message>
    <message>
        <source>Energy balance function</source>
        <translation>Função de balanço energético</translation>
    </message>
    <message>
        <source>Super low capacity motor management</source>
        <translation>Motores em carga muito baixa</translation>
    </message>
    <message>
        <source>FunctionsSlcmmPid</source>
        <translation>Parâmetros de controlo SLCMM</translation>
    </message>
    <message>
        <source>FunctionsSlcmmControlSignal</source>
        <translation>Sinal de controlo SLCMM</translation>
    </message>
    <message>
        <source>Boost function</source>
        <translation>Função boost</translation>
    </message>
    <message>
        <source>LCMM configuration</source>
        <translation>Configuração LCMM</translation>
    </message>
    <message>
        <source>Fans maintenance run</source>
        <translation>Funcionamento de manutenção dos ventiladores</translation>
    </message>
    <message>
        <source>MaintenanceRunControlSignalForFanGroup</source>
        <translation>Sinal de controlo funcionamento de manutenção</translation>
    </message>
    <message>
        <source>Inverse run</source>
        <translation>Funcionamento inverso</translation>
    </message>
    <message>
        <source>FunctionsInverseRunForCoil</source>
        <translation>Monitorização func. inverso</translation>
    </message>
    <message>
        <source>InverseRunControlSignal</source>
        <translation>Sinal de controlo func. inverso</translation>
    </message>
    <message>
        <source>Subcooler</source>
        <translation>Subarrefecedor</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoil</source>
        <translation>Monitorização bomba de circulação</translation>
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
        <translation>Sinal marcha bomba 1</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump1StartOperation</source>
        <translation>Sinal marcha bomba 2</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump0ResetPumpData</source>
        <translation>Repor dados da bomba 1</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump1ResetPumpData</source>
        <translation>Repor dados da bomba 2</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilResetPumpData</source>
        <translation>Repor dados das bombas</translation>
    </message>
    <message>
        <source>StartupParamSetLoad</source>
        <translation>Carregar conjunto de parâmetros</translation>
    </message>
    <message>
        <source>StartupHeatExchanger</source>
        <translation>Permutador</translation>
    </message>
    <message>
        <source>StartupSystem</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>StartupHydroPad</source>
        <translation>Humidificação dos painéis</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>DiagnosisForFan</source>
        <translation>Diagnóstico do ventilador</translation>
    </message>
    <message>
        <source>DiagnosisForFlowControlForCoil</source>
        <translation>Diagnóstico controlo de caudal</translation>
    </message>
    <message>
        <source>DiagnosisHydroPad</source>
        <translation>Diagnóstico humidificação</translation>
    </message>
    <message>
        <source>DiagnosisMonitors</source>
        <translation>Monitorizações</translation>
    </message>
    <message>
        <source>Fan alarms</source>
        <translation>Alarmes do ventilador</translation>
    </message>
    <message>
        <source>Fan warnings</source>
        <translation>Avisos do ventilador</translation>
    </message>
    <message>
        <source>ServicePages</source>
        <translation>Páginas de assistência</translation>
    </message>
    <message>
        <source>StatusPages</source>
        <translation>Páginas de estado</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>BypassValveForCoil</source>
        <translation>Válvula de bypass</translation>
    </message>
    <message>
        <source>BypassValveLimitValvePosMaxForCoil</source>
        <translation>Limitação da posição da válvula</translation>
    </message>
    <message>
        <source>BypassValveLimitValvePosMaxControlSignalForCoil</source>
        <translation>Sinal controlo limitação posição</translation>
    </message>
    <message>
        <source>BypassValveEmcyForCoil</source>
        <translation>Válvula de bypass emergência</translation>
    </message>
    <message>
        <source>HrcOperation</source>
        <translation>Funcionamento RC</translation>
    </message>
    <message>
        <source>HrcOperationForCoil</source>
        <translation>Funcionamento RC</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveConfigForCoil</source>
        <translation>Configuração válvula RC</translation>
    </message>
    <message>
        <source>HrcSystemForCoil</source>
        <translation>Sistema RC</translation>
    </message>
    <message>
        <source>HrcRequestControlSignalForCoil</source>
        <translation>Sinal de pedido RC</translation>
    </message>
    <message>
        <source>HrcValveEmcyForCoil</source>
        <translation>Válvula RC emergência</translation>
    </message>
    <message>
        <source>HrcPidForCoil</source>
        <translation>Parâmetros de controlo RC</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpForCoil</source>
        <translation>Alarme bomba de circulação</translation>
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
        <translation>Sinal de alarme bomba 1</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpControlSignalForCirculationPump1</source>
        <translation>Sinal de alarme bomba 2</translation>
    </message>
    <message>
        <source>StatusMonitors</source>
        <translation>Monitorizações</translation>
    </message>
    <message>
        <source>StatusMonitorsAmbientTemp</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>StatusMonitorsAmbientHumidity</source>
        <translation>Humidade ambiente</translation>
    </message>
    <message>
        <source>StatusMonitorsWetBulbTemp</source>
        <translation>Temperatura de bolbo húmido</translation>
    </message>
    <message>
        <source>StatusMonitorsForCoil</source>
        <translation>Monitorizações da bateria</translation>
    </message>
    <message>
        <source>StatusMonitorsInletTempForCoil</source>
        <translation>Temperatura de entrada</translation>
    </message>
    <message>
        <source>StatusMonitorsOutletTempForCoil</source>
        <translation>Temperatura de saída</translation>
    </message>
    <message>
        <source>StatusMonitorsBrinePressForCoil</source>
        <translation>Pressão da salmoura</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadInletTempOutletTempForCoil</source>
        <translation>ΔT entrada/saída</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadOutletTempAmbientTempForCoil</source>
        <translation>ΔT saída/ambiente</translation>
    </message>
    <message>
        <source>StatusMonitorsRefrigPressForCoil</source>
        <translation>Pressão do refrigerante</translation>
    </message>
    <message>
        <source>StatusMonitorsRefrigTempForCoil</source>
        <translation>Temperatura do refrigerante</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadRefrigTempAmbientTempForCoil</source>
        <translation>ΔT refrigerante/ambiente</translation>
    </message>
    <message>
        <source>StatusMonitorsHrcAdvancedControlTempForCoil</source>
        <translation>Temperatura de controlo RC</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadInletTempHrcAdvancedControlTempForCoil</source>
        <translation>ΔT entrada/controlo RC</translation>
    </message>
    <message>
        <source>ConfigMonitors</source>
        <translation>Monitorizações</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientTemp</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientHumidity</source>
        <translation>Humidade ambiente</translation>
    </message>
    <message>
        <source>ConfigMonitorsWetBulbTemp</source>
        <translation>Temperatura de bolbo húmido</translation>
    </message>
    <message>
        <source>ConfigMonitorsForCoil</source>
        <translation>Monitorizações da bateria</translation>
    </message>
    <message>
        <source>ConfigMonitorsInletTempForCoil</source>
        <translation>Temperatura de entrada</translation>
    </message>
    <message>
        <source>ConfigMonitorsOutletTempForCoil</source>
        <translation>Temperatura de saída</translation>
    </message>
    <message>
        <source>ConfigMonitorsBrinePressForCoil</source>
        <translation>Pressão da salmoura</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempOutletTempForCoil</source>
        <translation>ΔT entrada/saída</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadOutletTempAmbientTempForCoil</source>
        <translation>ΔT saída/ambiente</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigPressForCoil</source>
        <translation>Pressão do refrigerante</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigTempForCoil</source>
        <translation>Temperatura do refrigerante</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadRefrigTempAmbientTempForCoil</source>
        <translation>ΔT refrigerante/ambiente</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientTempAlarmSignals</source>
        <translation>Sinais de alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientHumidityAlarmSignals</source>
        <translation>Sinais de alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsWetBulbTempAlarmSignals</source>
        <translation>Sinais de alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsInletTempAlarmSignalsForCoil</source>
        <translation>Sinais de alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsOutletTempAlarmSignalsForCoil</source>
        <translation>Sinais de alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsBrinePressAlarmSignalsForCoil</source>
        <translation>Sinais de alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempOutletTempAlarmSignalsForCoil</source>
        <translation>Sinais de alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadOutletTempAmbientTempAlarmSignalsForCoil</source>
        <translation>Sinais de alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigPressAlarmSignalsForCoil</source>
        <translation>Sinais de alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigTempAlarmSignalsForCoil</source>
        <translation>Sinais de alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadRefrigTempAmbientTempAlarmSignalsForCoil</source>
        <translation>Sinais de alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsHrcAdvancedControlTempForCoil</source>
        <translation>Temperatura de controlo RC</translation>
    </message>
    <message>
        <source>ConfigMonitorsHrcAdvancedControlTempAlarmSignalsForCoil</source>
        <translation>Sinais de alarme</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempHrcAdvancedControlTempForCoil</source>
        <translation>ΔT entrada/controlo RC</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempHrcAdvancedControlTempAlarmSignalsForCoil</source>
        <translation>Sinais de alarme</translation>
    </message>
    <message>
        <source>ServiceDawSpray</source>
        <translation>DAWspray</translation>
    </message>
    <message>
        <source>ServiceHydroPad</source>
        <translation>Humidificação dos painéis</translation>
    </message>
    <message>
        <source>HydroPadRegulation</source>
        <translation>Regulação dos painéis</translation>
    </message>
    <message>
        <source>HydroPadRegulationPid</source>
        <translation>Parâmetros de controlo</translation>
    </message>
    <message>
        <source>HydroPadRegulationWetting</source>
        <translation>Humidificação</translation>
    </message>
    <message>
        <source>HydroPadRegulationDraining</source>
        <translation>Drenagem</translation>
    </message>
    <message>
        <source>HydroPadDrainingExternalControlSignal</source>
        <translation>Sinal de drenagem externa</translation>
    </message>
    <message>
        <source>HydroPadRegulationFullLoad</source>
        <translation>Plena carga</translation>
    </message>
    <message>
        <source>HydroPadFullLoadControlsignal</source>
        <translation>Sinal de controlo plena carga</translation>
    </message>
    <message>
        <source>HydroPadReleaseWettingControlSignal</source>
        <translation>Sinal de habilitação humidificação</translation>
    </message>
    <message>
        <source>HydroPadAirParameters</source>
        <translation>Parâmetros do ar</translation>
    </message>
    <message>
        <source>HydroPadWaterMeter</source>
        <translation>Contador de água</translation>
    </message>
    <message>
        <source>HydroPadSurge</source>
        <translation>Lavagem</translation>
    </message>
    <message>
        <source>HydroPadMonitors</source>
        <translation>Monitorizações</translation>
    </message>
    <message>
        <source>HydroPadMonitorWaterFlowDeviation</source>
        <translation>Desvio do caudal de água</translation>
    </message>
    <message>
        <source>HydroPadMonitorServiceInterval</source>
        <translation>Intervalo de assistência</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalWetting</source>
        <translation>Tempo de humidificação</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalUptime</source>
        <translation>Tempo total</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalReset</source>
        <translation>Repor intervalo de assistência</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalWettingConfirm</source>
        <translation>Confirmar pré-aviso humidif.</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalUptimeConfirm</source>
        <translation>Confirmar pré-aviso de tempo total</translation>
    </message>
    <message>
        <source>HydroPadFanCv</source>
        <translation>Valor controlo ventiladores painéis</translation>
    </message>
    <message>
        <source>HydroPadSplitWetting</source>
        <translation>Humidificação dividida</translation>
    </message>
    <message>
        <source>HydroPadSplitWettingSection</source>
        <translation>Secções de água</translation>
    </message>
    <message>
        <source>HydroPadSplitWettingSectionWaterMeter</source>
        <translation>Contador de água da secção</translation>
    </message>
    <message>
        <source>FunctionsAnalogFanDrive</source>
        <translation>Acionamento analógico</translation>
    </message>
    <message>
        <source>FunctionsAnalogFanDriveForFanGroup</source>
        <translation>Acionamento analógico</translation>
    </message>
    <message>
        <source>FunctionsExtFanAlarm</source>
        <translation>Alarme externo de ventilador</translation>
    </message>
    <message>
        <source>FunctionsExtFanDriveAlarm</source>
        <translation>Alarme externo de acionamento</translation>
    </message>
    <message>
        <source>ServiceFreeCoolingForCoil</source>
        <translation>Arrefecimento livre</translation>
    </message>
    <message>
        <source>FreeCoolingControl</source>
        <translation>Controlo free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcy</source>
        <translation>Válvula emergência</translation>
    </message>
    <message>
        <source>FreeCoolingReleaseControlSignal</source>
        <translation>Sinal de habilitação free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingPid</source>
        <translation>Parâmetros de controlo</translation>
    </message>
    <message>
        <source>FreeCoolingMasterExtern</source>
        <translation>Mestre externo</translation>
    </message>
    <message>
        <source>FreeCoolingMasterExternAnalog</source>
        <translation>Mestre externo analógico</translation>
    </message>
    <message>
        <source>StatusFreeCoolingForCoil</source>
        <translation>Arrefecimento livre</translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTemp</source>
        <translation>Condição temperatura ambiente</translation>
    </message>
    <message>
        <source>FreeCoolingCondiSpreadOutletTempAmbientTemp</source>
        <translation>Condição ΔT saída/ambiente</translation>
    </message>
    <message>
        <source>FreeCoolingCondiTempSpDeviation</source>
        <translation>Condição desvio do valor nominal</translation>
    </message>
    <message>
        <source>PasswordProtection</source>
        <translation>Proteção por palavra-passe</translation>
    </message>
    <message>
        <source>PasswordProtectionUnlockProtection</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>PasswordProtectionChangePassword</source>
        <translation>Alterar palavra-passe</translation>
    </message>
    <message>
        <source>PasswordProtectionResetPassword</source>
        <translation>Repor palavra-passe</translation>
    </message>
    <message>
        <source>DeviceData</source>
        <translation>Dados do dispositivo</translation>
    </message>
    <message>
        <source>ServiceAutomaticPurge</source>
        <translation>Purga automática</translation>
    </message>
    <message>
        <source>AutomaticPurgeRegulation</source>
        <translation>Regulação da purga</translation>
    </message>
    <message>
        <source>AutomaticPurgeWaterMeter</source>
        <translation>Contadores de água</translation>
    </message>
    <message>
        <source>AutomaticPurgeInletWaterMeter</source>
        <translation>Contador de água de entrada</translation>
    </message>
    <message>
        <source>AutomaticPurgeOutletWaterMeter</source>
        <translation>Contador de água de saída</translation>
    </message>
    <message>
        <source>AutomaticPurgeMonitor</source>
        <translation>Monitorização de condutividade</translation>
    </message>
    <message>
        <source>AutomaticPurgeReleaseControlSignal</source>
        <translation>Sinal de habilitação purga</translation>
    </message>
    <message>
        <source>AutomaticPurgeExternalControlSignal</source>
        <translation>Sinal de purga externa</translation>
    </message>
    <message>
        <source>NoiseBalancer</source>
        <translation>Equilíbrio acústico</translation>
    </message>
    <message>
        <source>NoiseBalancerForFan</source>
        <translation>Equilíbrio por ventilador</translation>
    </message>
    <message>
        <source>NoiseBalancerForFanGroup</source>
        <translation>Equilíbrio por grupo</translation>
    </message>
    <message>
        <source>StatusExtDeviceMonitor</source>
        <translation>Dispositivo externo</translation>
    </message>
    <message>
        <source>ExtDeviceMonitor</source>
        <translation>Monitorização dispositivo externo</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorControlSignal</source>
        <translation>Entrada de sinal</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorIndicationsSignals</source>
        <translation>Sinais de indicação</translation>
    </message>
    <message>
        <source>StartupFans</source>
        <translation>Ventiladores</translation>
    </message>
    <message>
        <source>ETH%1 IPv4 manual</source>
        <translation>ETH%1 IPv4 definições manuais</translation>
    </message>
    <message>
        <source>ETH%1 IPv6 manual</source>
        <translation>ETH%1 IPv6 definições manuais</translation>
    </message>
</context>
<context>
    <name>TextsNodeClass</name>
    <message>
        <source>Root</source>
        <translation>Raiz</translation>
    </message>
    <message>
        <source>Ioc</source>
        <translation>Controlador E/S</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Idioma e unidades</translation>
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
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>HeatExchanger</source>
        <translation>Permutador</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicação</translation>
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
        <translation>Atuadores</translation>
    </message>
    <message>
        <source>Txio8</source>
        <translation>TXIO 08</translation>
    </message>
    <message>
        <source>DawPad</source>
        <translation>Painel DAW</translation>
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
        <translation>Porta RS-485</translation>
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
        <translation>Sensor press.</translation>
    </message>
    <message>
        <source>TempSpSignal</source>
        <translation>Sinal VN temp.</translation>
    </message>
    <message>
        <source>PressSpSignal</source>
        <translation>Sinal VN press.</translation>
    </message>
    <message>
        <source>FanCvSignal</source>
        <translation>Sinal controlo ventil.</translation>
    </message>
    <message>
        <source>TempSpOffsetSignal</source>
        <translation>Sinal desvio temp.</translation>
    </message>
    <message>
        <source>PressSpOffsetSignal</source>
        <translation>Sinal desvio pressão</translation>
    </message>
    <message>
        <source>Coils</source>
        <translation>Baterias</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Habilitação</translation>
    </message>
    <message>
        <source>FanRow</source>
        <translation>Fila de ventiladores</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>Valor nominal</translation>
    </message>
    <message>
        <source>SwitchSetpoint</source>
        <translation>Comutação do valor nominal</translation>
    </message>
    <message>
        <source>InletTemp</source>
        <translation>Temp. entrada</translation>
    </message>
    <message>
        <source>OutletTemp</source>
        <translation>Temp. saída</translation>
    </message>
    <message>
        <source>RefrigPress</source>
        <translation>Pressão refrig.</translation>
    </message>
    <message>
        <source>RefrigTemp</source>
        <translation>Temperatura do refrigerante</translation>
    </message>
    <message>
        <source>Pid</source>
        <translation>Parâmetros de controlo</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limiar</translation>
    </message>
    <message>
        <source>ThresholdDependFanCv</source>
        <translation>Valor de controlo</translation>
    </message>
    <message>
        <source>FanCv</source>
        <translation>Valor de controlo</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Ventiladores</translation>
    </message>
    <message>
        <source>MaintenanceRun</source>
        <translation>Funcionamento de manutenção</translation>
    </message>
    <message>
        <source>StartMaintenanceRun</source>
        <translation>Início funcionamento de manutenção</translation>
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
        <translation>Redução noturna</translation>
    </message>
    <message>
        <source>StartNightSetback</source>
        <translation>Início redução noturna</translation>
    </message>
    <message>
        <source>ManualMode</source>
        <translation>Modo manual</translation>
    </message>
    <message>
        <source>StartManualMode</source>
        <translation>Início modo manual</translation>
    </message>
    <message>
        <source>SwitchHeatReglMode</source>
        <translation>Comutação modo aquecimento</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>BreakFree</source>
        <translation>Desbloqueio</translation>
    </message>
    <message>
        <source>SpOffset</source>
        <translation>Desvio do valor nominal</translation>
    </message>
    <message>
        <source>InverseRun</source>
        <translation>Funcionamento inverso</translation>
    </message>
    <message>
        <source>StartInverseRun</source>
        <translation>Início funcionamento inverso</translation>
    </message>
    <message>
        <source>Subcooler</source>
        <translation>Subarrefecedor</translation>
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
        <translation>Rede</translation>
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
        <translation>Temperatura de bolbo húmido</translation>
    </message>
    <message>
        <source>BrinePress</source>
        <translation>Pressão salm.</translation>
    </message>
    <message>
        <source>ForFanRow</source>
        <translation>Fila de ventiladores</translation>
    </message>
    <message>
        <source>ForCoil</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>MotorManagement</source>
        <translation>Gestão de motores</translation>
    </message>
    <message>
        <source>Regulation</source>
        <translation>Regulação</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funções</translation>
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
        <translation>Balanço energético</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avisos</translation>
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
        <translation>Valor de controlo mestre</translation>
    </message>
    <message>
        <source>ForSetpoint</source>
        <translation>Valor nominal</translation>
    </message>
    <message>
        <source>ReglMode</source>
        <translation>Modo de regulação</translation>
    </message>
    <message>
        <source>SwitchRelease</source>
        <translation>Comutação de habilitação</translation>
    </message>
    <message>
        <source>HumiditySensor</source>
        <translation>Sonda de humidade</translation>
    </message>
    <message>
        <source>AmbientHumidity</source>
        <translation>Humidade</translation>
    </message>
    <message>
        <source>ForFan</source>
        <translation>Ventilador</translation>
    </message>
    <message>
        <source>AllReglAlarmActive</source>
        <translation>Alarme de regulação</translation>
    </message>
    <message>
        <source>AllReglWarningActive</source>
        <translation>Aviso de regulação</translation>
    </message>
    <message>
        <source>MotorReglOperationActive</source>
        <translation>Funcionamento gestão de motores</translation>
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
        <translation>Volume de ar</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>ThresholdDependOutletTemp</source>
        <translation>Temperatura de saída</translation>
    </message>
    <message>
        <source>ThresholdDependRefrigPress</source>
        <translation>Pressão do refrigerante</translation>
    </message>
    <message>
        <source>ThresholdDependRefrigTemp</source>
        <translation>Temp. do refrigerante</translation>
    </message>
    <message>
        <source>ThresholdDependAmbientTemp</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>ThresholdActive</source>
        <translation>Limiar ativo</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Colocação em funcionamento</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>SubcoolerFanCv</source>
        <translation>Valor ventil.</translation>
    </message>
    <message>
        <source>Nameserver</source>
        <translation>Servidor de nomes</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>StandardMode</source>
        <translation>Modo padrão</translation>
    </message>
    <message>
        <source>FlowControl</source>
        <translation>Controlo de caudal</translation>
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
        <translation>Posição válvula bypass</translation>
    </message>
    <message>
        <source>HrcValvePos</source>
        <translation>Posição válvula RC</translation>
    </message>
    <message>
        <source>HrcOperation</source>
        <translation>Funcionamento RC</translation>
    </message>
    <message>
        <source>HrcRequest</source>
        <translation>Pedido RC</translation>
    </message>
    <message>
        <source>SwitchHrcRequest</source>
        <translation>Comutação pedido RC</translation>
    </message>
    <message>
        <source>HrcReleaseActive</source>
        <translation>Habilitação RC</translation>
    </message>
    <message>
        <source>EmcyOperation</source>
        <translation>Funcionamento de emergência</translation>
    </message>
    <message>
        <source>HrcSystem</source>
        <translation>Sistema RC</translation>
    </message>
    <message>
        <source>ForCirculationPump</source>
        <translation>Bomba de circulação</translation>
    </message>
    <message>
        <source>AlarmCirculationPump</source>
        <translation>Alarme bomba de circulação</translation>
    </message>
    <message>
        <source>StartAlarmCirculationPump</source>
        <translation>Entrada alarme bomba de circulação</translation>
    </message>
    <message>
        <source>FanLock</source>
        <translation>Bloqueio dos ventiladores</translation>
    </message>
    <message>
        <source>SwitchFanLock</source>
        <translation>Comutação bloqueio dos ventiladores</translation>
    </message>
    <message>
        <source>HrcFanLockActive</source>
        <translation>Bloqueio ventil. RC</translation>
    </message>
    <message>
        <source>SwitchLimitSpOffsetMax</source>
        <translation>Comutação limitação do desvio</translation>
    </message>
    <message>
        <source>LimitSpOffsetMax</source>
        <translation>Limitação do desvio</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMax</source>
        <translation>Limitação da posição da válvula</translation>
    </message>
    <message>
        <source>SwitchLimitBypassValvePosMax</source>
        <translation>Comutação limitação de posição</translation>
    </message>
    <message>
        <source>HrcRequestActive</source>
        <translation>Pedido RC</translation>
    </message>
    <message>
        <source>SpreadInletTempOutletTemp</source>
        <translation>ΔT entrada/saída</translation>
    </message>
    <message>
        <source>SpreadOutletTempAmbientTemp</source>
        <translation>ΔT saída/ambiente</translation>
    </message>
    <message>
        <source>SpreadRefrigTempAmbientTemp</source>
        <translation>ΔT refrigerante/ambiente</translation>
    </message>
    <message>
        <source>TempGroupAlarm</source>
        <translation>Alarme de temperatura</translation>
    </message>
    <message>
        <source>PressGroupAlarm</source>
        <translation>Alarme de pressão</translation>
    </message>
    <message>
        <source>HumidityGroupAlarm</source>
        <translation>Alarme de humidade</translation>
    </message>
    <message>
        <source>SpreadGroupAlarm</source>
        <translation>Alarme ΔT</translation>
    </message>
    <message>
        <source>ForAmbientTemp</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>ForAmbientHumidity</source>
        <translation>Humidade ambiente</translation>
    </message>
    <message>
        <source>ForWetBulbTemp</source>
        <translation>Temperatura de bolbo húmido</translation>
    </message>
    <message>
        <source>ForInletTemp</source>
        <translation>Temperatura de entrada</translation>
    </message>
    <message>
        <source>ForOutletTemp</source>
        <translation>Temperatura de saída</translation>
    </message>
    <message>
        <source>ForBrinePress</source>
        <translation>Pressão da salmoura</translation>
    </message>
    <message>
        <source>ForRefrigPress</source>
        <translation>Pressão do refrigerante</translation>
    </message>
    <message>
        <source>ForRefrigTemp</source>
        <translation>Temperatura do refrigerante</translation>
    </message>
    <message>
        <source>ForSpreadInletTempOutletTemp</source>
        <translation>ΔT entrada/saída</translation>
    </message>
    <message>
        <source>ForSpreadOutletTempAmbientTemp</source>
        <translation>ΔT saída/ambiente</translation>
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
        <translation>Saída UIO</translation>
    </message>
    <message>
        <source>SwitchSlcmmRelease</source>
        <translation>Comutação habilitação SLCMM</translation>
    </message>
    <message>
        <source>HrcAdvancedControlTemp</source>
        <translation>Temperatura de controlo RC</translation>
    </message>
    <message>
        <source>SpreadInletTempHrcAdvancedControlTemp</source>
        <translation>ΔT entrada/controlo RC</translation>
    </message>
    <message>
        <source>ForHrcAdvancedControlTemp</source>
        <translation>Temperatura de controlo RC</translation>
    </message>
    <message>
        <source>ForSpreadInletTempHrcAdvancedControlTemp</source>
        <translation>ΔT entrada/controlo RC</translation>
    </message>
    <message>
        <source>FanDriveCv</source>
        <translation>Valor de controlo do acionamento</translation>
    </message>
    <message>
        <source>AnalogFanDrive</source>
        <translation>Acionamento analógico</translation>
    </message>
    <message>
        <source>StartExtFanDriveAlarm</source>
        <translation>Entrada alarme de acionamento externo</translation>
    </message>
    <message>
        <source>StartExtFanAlarm</source>
        <translation>Entrada alarme de ventilador externo</translation>
    </message>
    <message>
        <source>HydroPad</source>
        <translation>Humidificação dos painéis</translation>
    </message>
    <message>
        <source>PadWaterFlowSp</source>
        <translation>Valor nominal do caudal de água</translation>
    </message>
    <message>
        <source>PadFullLoad</source>
        <translation>Plena carga</translation>
    </message>
    <message>
        <source>PadFullLoadRelease</source>
        <translation>Habilitação plena carga</translation>
    </message>
    <message>
        <source>SwitchPadFullLoadRelease</source>
        <translation>Comutação habilitação plena carga</translation>
    </message>
    <message>
        <source>PadWettingValve</source>
        <translation>Válvula de humidificação</translation>
    </message>
    <message>
        <source>PadWettingValveCv</source>
        <translation>Controlo válvula humidif.</translation>
    </message>
    <message>
        <source>PadDrainValveClose</source>
        <translation>Válvula de drenagem fechada</translation>
    </message>
    <message>
        <source>PadWaterMeter</source>
        <translation>Contador de água</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviation</source>
        <translation>Desvio do caudal de água</translation>
    </message>
    <message>
        <source>PadServiceMonitor</source>
        <translation>Intervalo de assistência</translation>
    </message>
    <message>
        <source>PadServiceMonitorWetting</source>
        <translation>Tempo de humidificação</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptime</source>
        <translation>Tempo total</translation>
    </message>
    <message>
        <source>PadSurge</source>
        <translation>Lavagem</translation>
    </message>
    <message>
        <source>PadExtDrain</source>
        <translation>Drenagem externa</translation>
    </message>
    <message>
        <source>StartPadExtDrain</source>
        <translation>Entrada drenagem externa</translation>
    </message>
    <message>
        <source>PadRelease</source>
        <translation>Habilitação humidificação</translation>
    </message>
    <message>
        <source>SwitchPadRelease</source>
        <translation>Comutação habilitação humidificação</translation>
    </message>
    <message>
        <source>HydroReglOperationActive</source>
        <translation>Funcionamento humidificação</translation>
    </message>
    <message>
        <source>FreeCooling</source>
        <translation>Arrefecimento livre</translation>
    </message>
    <message>
        <source>FreeCoolingRelease</source>
        <translation>Habilitação free cooling</translation>
    </message>
    <message>
        <source>SwitchFreeCoolingRelease</source>
        <translation>Comutação habilitação free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingValve</source>
        <translation>Válvula de free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingValveCv</source>
        <translation>Valor de controlo válvula free cooling</translation>
    </message>
    <message>
        <source>MasterFreeCoolingValveCv</source>
        <translation>Valor de controlo válvula mestre</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvSignal</source>
        <translation>Sinal de controlo da válvula</translation>
    </message>
    <message>
        <source>ForFreeCoolingValve</source>
        <translation>Válvula de free cooling</translation>
    </message>
    <message>
        <source>OneFreeCoolingValveOperationActive</source>
        <translation>Funcionamento free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingFanLockActive</source>
        <translation>Bloqueio free cooling</translation>
    </message>
    <message>
        <source>PasswordProtection</source>
        <translation>Proteção por palavra-passe</translation>
    </message>
    <message>
        <source>Vfd</source>
        <translation>Variador de frequência</translation>
    </message>
    <message>
        <source>DeviceData</source>
        <translation>Dados do dispositivo</translation>
    </message>
    <message>
        <source>CirculationPumpMonitor</source>
        <translation>Monitorização bomba de circulação</translation>
    </message>
    <message>
        <source>StartCirculationPumpOperation</source>
        <translation>Arranque bomba de circulação</translation>
    </message>
    <message>
        <source>AutomaticPurge</source>
        <translation>Purga automática</translation>
    </message>
    <message>
        <source>PurgeValveOpen</source>
        <translation>Válvula de purga aberta</translation>
    </message>
    <message>
        <source>ConductivityWarning</source>
        <translation>Aviso de condutividade</translation>
    </message>
    <message>
        <source>ConductivityWarningActive</source>
        <translation>Aviso de condutividade</translation>
    </message>
    <message>
        <source>PurgeExtDrain</source>
        <translation>Purga externa</translation>
    </message>
    <message>
        <source>SwitchPurgeExtDrain</source>
        <translation>Comutação purga externa</translation>
    </message>
    <message>
        <source>BasinInletWaterMeter</source>
        <translation>Contador de água de entrada</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeter</source>
        <translation>Contador de água de saída</translation>
    </message>
    <message>
        <source>ConductivitySensor</source>
        <translation>Sensor cond.</translation>
    </message>
    <message>
        <source>PurgeRelease</source>
        <translation>Habilitação purga</translation>
    </message>
    <message>
        <source>SwitchPurgeRelease</source>
        <translation>Comutação habilitação purga</translation>
    </message>
    <message>
        <source>BasinConductivity</source>
        <translation>Condutividade</translation>
    </message>
    <message>
        <source>PadSplitWetting</source>
        <translation>Humidificação dividida</translation>
    </message>
    <message>
        <source>PadSplitWettingSection</source>
        <translation>Secção de água</translation>
    </message>
</context>
<context>
    <name>TextsNodeInterface</name>
    <message>
        <source>Not selected</source>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>TextsParamClass</name>
    <message>
        <source>AnalogInputCurrentMin</source>
        <translation>Corrente mín.</translation>
    </message>
    <message>
        <source>AnalogInputCurrentMax</source>
        <translation>Corrente máx.</translation>
    </message>
    <message>
        <source>AnalogInputCurrent</source>
        <translation>Corrente</translation>
    </message>
    <message>
        <source>AnalogInputVoltageMin</source>
        <translation>Tensão mín.</translation>
    </message>
    <message>
        <source>AnalogInputVoltageMax</source>
        <translation>Tensão máx.</translation>
    </message>
    <message>
        <source>AnalogInputVoltage</source>
        <translation>Tensão</translation>
    </message>
    <message>
        <source>AnalogInputResistanceMin</source>
        <translation>Resistência mín.</translation>
    </message>
    <message>
        <source>AnalogInputResistanceMax</source>
        <translation>Resistência máx.</translation>
    </message>
    <message>
        <source>AnalogInputResistance</source>
        <translation>Resistência</translation>
    </message>
    <message>
        <source>SignalInvert</source>
        <translation>Inverter sinal</translation>
    </message>
    <message>
        <source>DigitalSignalValue</source>
        <translation>Sinal</translation>
    </message>
    <message>
        <source>DigitalInputImpulseCounter</source>
        <translation>Contador de impulsos</translation>
    </message>
    <message>
        <source>DigitalInputImpulseFreq</source>
        <translation>Frequência de impulsos</translation>
    </message>
    <message>
        <source>AnalogSignalSrc</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>AnalogOutputVoltageMin</source>
        <translation>Tensão mín.</translation>
    </message>
    <message>
        <source>AnalogOutputVoltageMax</source>
        <translation>Tensão máx.</translation>
    </message>
    <message>
        <source>AnalogOutputVoltage</source>
        <translation>Tensão</translation>
    </message>
    <message>
        <source>DigitalSignalSrc</source>
        <translation>Fonte</translation>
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
        <translation>Pressão mín.</translation>
    </message>
    <message>
        <source>SensorPressMax</source>
        <translation>Pressão máx.</translation>
    </message>
    <message>
        <source>SignalTempSpMin</source>
        <translation>Valor nominal temp. mín.</translation>
    </message>
    <message>
        <source>SignalTempSpMax</source>
        <translation>Valor nominal temp. máx.</translation>
    </message>
    <message>
        <source>SignalPressSpMin</source>
        <translation>Valor nominal pressão mín.</translation>
    </message>
    <message>
        <source>SignalPressSpMax</source>
        <translation>Valor nominal pressão máx.</translation>
    </message>
    <message>
        <source>SignalFanCvMin</source>
        <translation>Valor de controlo sinal mín.</translation>
    </message>
    <message>
        <source>SignalFanCvMax</source>
        <translation>Valor de controlo sinal máx.</translation>
    </message>
    <message>
        <source>SignalTempSpOffsetMin</source>
        <translation>Desvio de temperatura mín.</translation>
    </message>
    <message>
        <source>SignalTempSpOffsetMax</source>
        <translation>Desvio de temperatura máx.</translation>
    </message>
    <message>
        <source>SignalPressSpOffsetMin</source>
        <translation>Desvio de pressão mín.</translation>
    </message>
    <message>
        <source>SignalPressSpOffsetMax</source>
        <translation>Desvio de pressão máx.</translation>
    </message>
    <message>
        <source>MonitorOn</source>
        <translation>Monitorização</translation>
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
        <translation>Histerese temp. de entrada</translation>
    </message>
    <message>
        <source>MonitorOutletTempMin</source>
        <translation>Temperatura de saída mín.</translation>
    </message>
    <message>
        <source>MonitorOutletTempMax</source>
        <translation>Temperatura de saída máx.</translation>
    </message>
    <message>
        <source>MonitorOutletTempHyst</source>
        <translation>Histerese temperatura de saída</translation>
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
        <translation>Histerese temperatura ambiente</translation>
    </message>
    <message>
        <source>MonitorBrinePressMin</source>
        <translation>Pressão da salmoura mín.</translation>
    </message>
    <message>
        <source>MonitorBrinePressMax</source>
        <translation>Pressão da salmoura máx.</translation>
    </message>
    <message>
        <source>MonitorBrinePressHyst</source>
        <translation>Histerese pressão da salmoura</translation>
    </message>
    <message>
        <source>EcFanId</source>
        <translation>ID do ventilador</translation>
    </message>
    <message>
        <source>EcFanMotorType</source>
        <translation>Tipo de motor</translation>
    </message>
    <message>
        <source>EcFanVersion</source>
        <translation>Versão do ventilador</translation>
    </message>
    <message>
        <source>EcFanDiameter</source>
        <translation>Diâmetro</translation>
    </message>
    <message>
        <source>EcFanPhaseCount</source>
        <translation>Fases</translation>
    </message>
    <message>
        <source>EcFanSpeedMin</source>
        <translation>Velocidade mín.</translation>
    </message>
    <message>
        <source>EcFanSpeedMax</source>
        <translation>Velocidade máx.</translation>
    </message>
    <message>
        <source>CoilCount</source>
        <translation>Número de baterias</translation>
    </message>
    <message>
        <source>DigitalInputSrc</source>
        <translation>Entrada digital</translation>
    </message>
    <message>
        <source>HeatExchanger</source>
        <translation>Permutador</translation>
    </message>
    <message>
        <source>Refrigerant</source>
        <translation>Refrigerante</translation>
    </message>
    <message>
        <source>SetpointCount</source>
        <translation>Número de valores nominais</translation>
    </message>
    <message>
        <source>TempSp</source>
        <translation>Valor nominal</translation>
    </message>
    <message>
        <source>PressSp</source>
        <translation>Valor nominal</translation>
    </message>
    <message>
        <source>TempSrc</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>TempValue</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>PressSrc</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>PressValue</source>
        <translation>Pressão</translation>
    </message>
    <message>
        <source>PidGain</source>
        <translation>Ganho Kp</translation>
    </message>
    <message>
        <source>PidTi</source>
        <translation>Tempo integral Ti</translation>
    </message>
    <message>
        <source>PidTd</source>
        <translation>Tempo derivativo Td</translation>
    </message>
    <message>
        <source>ThresholdOn</source>
        <translation>Limiar</translation>
    </message>
    <message>
        <source>ThresholdDependOn</source>
        <translation>Depende de</translation>
    </message>
    <message>
        <source>ThresholdCondiFanCvMax</source>
        <translation>Valor de controlo máx.</translation>
    </message>
    <message>
        <source>ThresholdCondiOutletTempMax</source>
        <translation>Temperatura de saída máx.</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigPressMax</source>
        <translation>Pressão do refrigerante máx.</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigTempMax</source>
        <translation>Temperatura do refrigerante máx.</translation>
    </message>
    <message>
        <source>ThresholdCondiAmbientTempMax</source>
        <translation>Temperatura ambiente máx.</translation>
    </message>
    <message>
        <source>ThresholdEmcyFanOn</source>
        <translation>Emergência ventiladores</translation>
    </message>
    <message>
        <source>ThresholdEmcyFanCv</source>
        <translation>Valor de controlo de emergência</translation>
    </message>
    <message>
        <source>ThresholdActive</source>
        <translation>Limiar ativo</translation>
    </message>
    <message>
        <source>FanCv</source>
        <translation>Valor de controlo</translation>
    </message>
    <message>
        <source>FanRowCount</source>
        <translation>Número de filas</translation>
    </message>
    <message>
        <source>MaintenanceRunOn</source>
        <translation>Funcionamento de manutenção</translation>
    </message>
    <message>
        <source>MaintenanceRunInterval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>MaintenanceRunDuration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>LcmmOn</source>
        <translation>LCMM</translation>
    </message>
    <message>
        <source>LcmmHyst</source>
        <translation>Histerese</translation>
    </message>
    <message>
        <source>LcmmFanCyclingOn</source>
        <translation>Rotação dos ventiladores</translation>
    </message>
    <message>
        <source>LcmmFanStepFactor</source>
        <translation>Fator de etapa</translation>
    </message>
    <message>
        <source>LcmmFanColumnMode</source>
        <translation>Modo de colunas</translation>
    </message>
    <message>
        <source>FanCount</source>
        <translation>Número de ventiladores</translation>
    </message>
    <message>
        <source>FanLayout</source>
        <translation>Disposição dos ventiladores</translation>
    </message>
    <message>
        <source>FanCvBase</source>
        <translation>Valor de controlo base</translation>
    </message>
    <message>
        <source>FanCvStart</source>
        <translation>Valor de controlo de arranque</translation>
    </message>
    <message>
        <source>FanCvMax</source>
        <translation>Valor de controlo máx.</translation>
    </message>
    <message>
        <source>FanCvMin</source>
        <translation>Valor de controlo mín.</translation>
    </message>
    <message>
        <source>NightSetbackOn</source>
        <translation>Redução noturna</translation>
    </message>
    <message>
        <source>NightSetbackFanCvMax</source>
        <translation>Valor de controlo noite máx.</translation>
    </message>
    <message>
        <source>NightSetbackStartTime</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>NightSetbackStopTime</source>
        <translation>Hora de fim</translation>
    </message>
    <message>
        <source>ManualFanOn</source>
        <translation>Ventiladores em manual</translation>
    </message>
    <message>
        <source>ManualFanCv</source>
        <translation>Valor de controlo manual</translation>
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
        <translation>Modo de regulação</translation>
    </message>
    <message>
        <source>BypassFanMode</source>
        <translation>Modo bypass</translation>
    </message>
    <message>
        <source>BypassFanCv</source>
        <translation>Valor de controlo bypass</translation>
    </message>
    <message>
        <source>BreakFreeOn</source>
        <translation>Desbloqueio</translation>
    </message>
    <message>
        <source>TempSpOffsetRefSrc</source>
        <translation>Fonte de referência</translation>
    </message>
    <message>
        <source>SpOffsetOn</source>
        <translation>Deslocamento do valor nominal</translation>
    </message>
    <message>
        <source>TempSpOffsetMax</source>
        <translation>Desvio máx.</translation>
    </message>
    <message>
        <source>TempSpOffsetDelta</source>
        <translation>Delta de desvio</translation>
    </message>
    <message>
        <source>InverseRunOn</source>
        <translation>Funcionamento inverso</translation>
    </message>
    <message>
        <source>InverseRunInterval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>InverseRunDuration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>InverseRunFanCv</source>
        <translation>Valor de controlo inverso</translation>
    </message>
    <message>
        <source>InverseRunCondiFanCvMax</source>
        <translation>Valor de controlo máx.</translation>
    </message>
    <message>
        <source>InverseRunStartTime</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>InverseRunStopTime</source>
        <translation>Hora de fim</translation>
    </message>
    <message>
        <source>InverseRunMonitorOn</source>
        <translation>Monitorização do valor nominal</translation>
    </message>
    <message>
        <source>InverseRunMonitorTempSpDeviationMax</source>
        <translation>Desvio de temperatura máx.</translation>
    </message>
    <message>
        <source>InverseRunMonitorPressSpDeviationMax</source>
        <translation>Desvio de pressão máx.</translation>
    </message>
    <message>
        <source>SubcoolerOn</source>
        <translation>Subarrefecedor</translation>
    </message>
    <message>
        <source>ModbusRtuOn</source>
        <translation>Modbus RTU</translation>
    </message>
    <message>
        <source>ModbusAddress</source>
        <translation>Endereço Modbus</translation>
    </message>
    <message>
        <source>ModbusRtuBaudrate</source>
        <translation>Taxa de transmissão</translation>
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
        <translation>Endereço IPv4</translation>
    </message>
    <message>
        <source>Ip6Address</source>
        <translation>Endereço IPv6</translation>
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
        <translation>Estado de erro</translation>
    </message>
    <message>
        <source>FanRotationDirection</source>
        <translation>Sentido de rotação</translation>
    </message>
    <message>
        <source>AnalogSignalValue</source>
        <translation>Sinal</translation>
    </message>
    <message>
        <source>BelongsToFanRow</source>
        <translation>Fila de ventiladores</translation>
    </message>
    <message>
        <source>EcFanSpeedRpm</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>EcFanSpeedPercent</source>
        <translation>Velocidade relativa</translation>
    </message>
    <message>
        <source>EcFanPower</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>EcFanMotorTemp</source>
        <translation>Temperatura do motor</translation>
    </message>
    <message>
        <source>EcFanModuleTemp</source>
        <translation>Temperatura do módulo</translation>
    </message>
    <message>
        <source>EcFanOperatingTime</source>
        <translation>Tempo de funcionamento</translation>
    </message>
    <message>
        <source>EcFanAlarmActive</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>EcFanWarningActive</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>EcFanAlarmPhase</source>
        <translation>Falha de fase</translation>
    </message>
    <message>
        <source>EcFanAlarmPowerOverheated</source>
        <translation>Andar de potência sobreaquecido</translation>
    </message>
    <message>
        <source>EcFanAlarmCommunication</source>
        <translation>Erro de comunicação</translation>
    </message>
    <message>
        <source>EcFanAlarmMotorOverheated</source>
        <translation>Motor sobreaquecido</translation>
    </message>
    <message>
        <source>EcFanAlarmHall</source>
        <translation>Falha sensor Hall</translation>
    </message>
    <message>
        <source>EcFanAlarmBlocked</source>
        <translation>Motor bloqueado</translation>
    </message>
    <message>
        <source>EcFanAlarmElectronicsOverheated</source>
        <translation>Eletrónica sobreaquecida</translation>
    </message>
    <message>
        <source>EcFanAlarmDcVoltageHigh</source>
        <translation>Tensão CC demasiado alta</translation>
    </message>
    <message>
        <source>EcFanAlarmDcVoltageLow</source>
        <translation>Tensão CC demasiado baixa</translation>
    </message>
    <message>
        <source>EcFanAlarmSupplyVoltageLow</source>
        <translation>Tensão de alimentação demasiado baixa</translation>
    </message>
    <message>
        <source>EcFanAlarmSupplyVoltageHigh</source>
        <translation>Tensão de alimentação demasiado alta</translation>
    </message>
    <message>
        <source>EcFanAlarmBrake</source>
        <translation>Travagem</translation>
    </message>
    <message>
        <source>EcFanAlarmUnknown</source>
        <translation>Alarme desconhecido</translation>
    </message>
    <message>
        <source>EcFanWarningCurrentLimit</source>
        <translation>Limitação de corrente</translation>
    </message>
    <message>
        <source>EcFanWarningLineImpedanceHigh</source>
        <translation>Impedância de rede elevada</translation>
    </message>
    <message>
        <source>EcFanWarningPowerLimit</source>
        <translation>Limitação de potência</translation>
    </message>
    <message>
        <source>EcFanWarningPowerTempHigh</source>
        <translation>Temp. andar de potência elevada</translation>
    </message>
    <message>
        <source>EcFanWarningMotorTempHigh</source>
        <translation>Temperatura do motor elevada</translation>
    </message>
    <message>
        <source>EcFanWarningElectronicsTempHigh</source>
        <translation>Temperatura eletrónica elevada</translation>
    </message>
    <message>
        <source>EcFanWarningDcVoltageLow</source>
        <translation>Tensão CC baixa</translation>
    </message>
    <message>
        <source>EcFanWarningBrake</source>
        <translation>Travagem</translation>
    </message>
    <message>
        <source>EcFanWarningSpeedLow</source>
        <translation>Velocidade demasiado baixa</translation>
    </message>
    <message>
        <source>EcFanWarningCableBreak</source>
        <translation>Rutura cabo entrada referência</translation>
    </message>
    <message>
        <source>EcFanWarningHeatingActive</source>
        <translation>Aquecimento interno ativo</translation>
    </message>
    <message>
        <source>EcFanWarningDcVoltageHigh</source>
        <translation>Tensão CC elevada</translation>
    </message>
    <message>
        <source>EcFanWarningSupplyVoltageHigh</source>
        <translation>Tensão de alimentação elevada</translation>
    </message>
    <message>
        <source>EcFanWarningSheddingActive</source>
        <translation>Função de desprendimento ativa</translation>
    </message>
    <message>
        <source>EcFanWarningUnknown</source>
        <translation>Aviso desconhecido</translation>
    </message>
    <message>
        <source>FanCvSrc</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>BusMasterFanCv</source>
        <translation>Valor de controlo bus</translation>
    </message>
    <message>
        <source>StartupDone</source>
        <translation>Colocação em funcionamento concluída</translation>
    </message>
    <message>
        <source>TempSpSrc</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>PressSpSrc</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>SignalActive</source>
        <translation>Sinal ativo</translation>
    </message>
    <message>
        <source>ManualModeActive</source>
        <translation>Modo manual ativo</translation>
    </message>
    <message>
        <source>InverseRunActive</source>
        <translation>Funcionamento inverso ativo</translation>
    </message>
    <message>
        <source>MaintenanceRunActive</source>
        <translation>Funcionamento de manutenção ativo</translation>
    </message>
    <message>
        <source>NightSetbackActive</source>
        <translation>Redução noturna ativa</translation>
    </message>
    <message>
        <source>CurrentReglMode</source>
        <translation>Modo de regulação atual</translation>
    </message>
    <message>
        <source>ReleaseActive</source>
        <translation>Habilitação</translation>
    </message>
    <message>
        <source>HumiditySrc</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>SensorHumidityMin</source>
        <translation>Humidade mín.</translation>
    </message>
    <message>
        <source>SensorHumidityMax</source>
        <translation>Humidade máx.</translation>
    </message>
    <message>
        <source>HumidityValue</source>
        <translation>Humidade</translation>
    </message>
    <message>
        <source>Ip4Gateway</source>
        <translation>Gateway IPv4</translation>
    </message>
    <message>
        <source>Ip4PrefixLength</source>
        <translation>Comprimento do prefixo IPv4</translation>
    </message>
    <message>
        <source>Ip6Gateway</source>
        <translation>Gateway IPv6</translation>
    </message>
    <message>
        <source>Ip6PrefixLength</source>
        <translation>Comprimento do prefixo IPv6</translation>
    </message>
    <message>
        <source>Nameservers</source>
        <translation>Servidores de nomes</translation>
    </message>
    <message>
        <source>SearchDomains</source>
        <translation>Domínios de pesquisa</translation>
    </message>
    <message>
        <source>Timeservers</source>
        <translation>Servidores de hora</translation>
    </message>
    <message>
        <source>MacAddress</source>
        <translation>Endereço MAC</translation>
    </message>
    <message>
        <source>NetworkErrorState</source>
        <translation>Estado da ligação</translation>
    </message>
    <message>
        <source>OfflineModeOn</source>
        <translation>Modo offline</translation>
    </message>
    <message>
        <source>Txio8SoftwareVersion</source>
        <translation>Versão do software</translation>
    </message>
    <message>
        <source>Txio8SerialNumber</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Ip4ConfigMode</source>
        <translation>Configuração IPv4</translation>
    </message>
    <message>
        <source>Ip4AddressActual</source>
        <translation>Endereço IPv4 atual</translation>
    </message>
    <message>
        <source>Ip4GatewayActual</source>
        <translation>Gateway IPv4 atual</translation>
    </message>
    <message>
        <source>Ip6ConfigMode</source>
        <translation>Configuração IPv6</translation>
    </message>
    <message>
        <source>Ip6AddressActual</source>
        <translation>Endereço IPv6 atual</translation>
    </message>
    <message>
        <source>Ip6GatewayActual</source>
        <translation>Gateway IPv6 atual</translation>
    </message>
    <message>
        <source>NameserversActual</source>
        <translation>Servidores de nomes atuais</translation>
    </message>
    <message>
        <source>TimeserversActual</source>
        <translation>Servidores de hora atuais</translation>
    </message>
    <message>
        <source>OneFanWarningActive</source>
        <translation>Aviso de ventilador</translation>
    </message>
    <message>
        <source>OneFanAlarmActive</source>
        <translation>Alarme de ventilador</translation>
    </message>
    <message>
        <source>AllFansAlarmActive</source>
        <translation>Todos os ventiladores em alarme</translation>
    </message>
    <message>
        <source>OneSensorAlarmActive</source>
        <translation>Alarme de sonda</translation>
    </message>
    <message>
        <source>ModbusTcpUnitId</source>
        <translation>ID da unidade</translation>
    </message>
    <message>
        <source>ModbusTcpPort</source>
        <translation>Porta TCP</translation>
    </message>
    <message>
        <source>FanCombination</source>
        <translation>Combinação ventil.</translation>
    </message>
    <message>
        <source>ThresholdCondiFanCvHyst</source>
        <translation>Histerese valor de controlo</translation>
    </message>
    <message>
        <source>ThresholdCondiOutletTempHyst</source>
        <translation>Histerese temperatura de saída</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigPressHyst</source>
        <translation>Histerese pressão refrigerante</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigTempHyst</source>
        <translation>Histerese temperatura do refrigerante</translation>
    </message>
    <message>
        <source>ThresholdCondiAmbientTempHyst</source>
        <translation>Histerese temperatura ambiente</translation>
    </message>
    <message>
        <source>EcFanSpeedCurMin</source>
        <translation>Velocidade atual mín.</translation>
    </message>
    <message>
        <source>EcFanSpeedCurMax</source>
        <translation>Velocidade atual máx.</translation>
    </message>
    <message>
        <source>SpOffsetActive</source>
        <translation>Desvio do valor nominal ativo</translation>
    </message>
    <message>
        <source>SignalMonitorStateActive</source>
        <translation>Monitorização do sinal ativa</translation>
    </message>
    <message>
        <source>SignalMonitorStateHigh</source>
        <translation>Sinal demasiado alto</translation>
    </message>
    <message>
        <source>SignalMonitorStateLow</source>
        <translation>Sinal demasiado baixo</translation>
    </message>
    <message>
        <source>SignalMonitorStateAlarm</source>
        <translation>Alarme de sinal</translation>
    </message>
    <message>
        <source>AnalogInputUsed</source>
        <translation>Entrada em uso</translation>
    </message>
    <message>
        <source>LcmmEffectiveFanStep</source>
        <translation>Etapa efetiva</translation>
    </message>
    <message>
        <source>ModbusWatchdogTimeout</source>
        <translation>Tempo do watchdog</translation>
    </message>
    <message>
        <source>ModbusWatchdogAlarmActive</source>
        <translation>Alarme do watchdog</translation>
    </message>
    <message>
        <source>ModbusWatchdogMonitorActive</source>
        <translation>Monitorização do watchdog ativa</translation>
    </message>
    <message>
        <source>NoEmcyFanCv</source>
        <translation>Valor de controlo sem emergência</translation>
    </message>
    <message>
        <source>RelTempValue</source>
        <translation>Diferença de temperatura</translation>
    </message>
    <message>
        <source>EcFanElectronicTemp</source>
        <translation>Temperatura da eletrónica</translation>
    </message>
    <message>
        <source>FanPower</source>
        <translation>Potência dos ventiladores</translation>
    </message>
    <message>
        <source>FanAirVolume</source>
        <translation>Volume de ar</translation>
    </message>
    <message>
        <source>FanActive</source>
        <translation>Ventilador ativo</translation>
    </message>
    <message>
        <source>CurPressPv</source>
        <translation>Pressão atual</translation>
    </message>
    <message>
        <source>CurPressSp</source>
        <translation>Valor nominal pressão atual</translation>
    </message>
    <message>
        <source>CurPressSpDeviation</source>
        <translation>Desvio de pressão</translation>
    </message>
    <message>
        <source>CurTempPv</source>
        <translation>Temperatura atual</translation>
    </message>
    <message>
        <source>CurTempSp</source>
        <translation>Valor nominal temp. atual</translation>
    </message>
    <message>
        <source>CurTempSpDeviation</source>
        <translation>Desvio de temperatura</translation>
    </message>
    <message>
        <source>MediumDimension</source>
        <translation>Variável controlada</translation>
    </message>
    <message>
        <source>SpOffsetMode</source>
        <translation>Modo de desvio</translation>
    </message>
    <message>
        <source>PressSpOffsetSrc</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>TempSpOffsetSrc</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>NoOffsetPressSp</source>
        <translation>Valor nominal de pressão sem desvio</translation>
    </message>
    <message>
        <source>NoOffsetTempSp</source>
        <translation>Valor nominal de temperatura sem desvio</translation>
    </message>
    <message>
        <source>TavoDeviceType</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>TavoSerialNumber</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>TempSensorCount</source>
        <translation>Sondas de temperatura</translation>
    </message>
    <message>
        <source>PressSensorCount</source>
        <translation>Sensores de pressão</translation>
    </message>
    <message>
        <source>TempSpSignalCount</source>
        <translation>Sinais de valor nominal de temperatura</translation>
    </message>
    <message>
        <source>PressSpSignalCount</source>
        <translation>Sinais de valor nominal de pressão</translation>
    </message>
    <message>
        <source>FanCvSignalCount</source>
        <translation>Sinais de controlo dos ventiladores</translation>
    </message>
    <message>
        <source>TempSpOffsetSignalCount</source>
        <translation>Sinais de desvio de temperatura</translation>
    </message>
    <message>
        <source>PressSpOffsetSignalCount</source>
        <translation>Sinais de desvio de pressão</translation>
    </message>
    <message>
        <source>HumiditySensorCount</source>
        <translation>Sondas de humidade</translation>
    </message>
    <message>
        <source>ModbusMapping</source>
        <translation>Mapa de registos</translation>
    </message>
    <message>
        <source>PageSrc</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>ModbusDataFormat</source>
        <translation>Formato de dados</translation>
    </message>
    <message>
        <source>SubcoolerFanCv</source>
        <translation>Controlo subarrefecedor</translation>
    </message>
    <message>
        <source>SubcoolerActive</source>
        <translation>Subarrefecedor ativo</translation>
    </message>
    <message>
        <source>CurIp4PrefixLength</source>
        <translation>Prefixo IPv4 atual</translation>
    </message>
    <message>
        <source>CurIp6PrefixLength</source>
        <translation>Prefixo IPv6 atual</translation>
    </message>
    <message>
        <source>CurIp4Netmask</source>
        <translation>Máscara IPv4 atual</translation>
    </message>
    <message>
        <source>CurIp6Netmask</source>
        <translation>Máscara IPv6 atual</translation>
    </message>
    <message>
        <source>Nameserver</source>
        <translation>Servidor de nomes</translation>
    </message>
    <message>
        <source>Timeserver</source>
        <translation>Servidor de hora</translation>
    </message>
    <message>
        <source>SearchDomain</source>
        <translation>Domínio de pesquisa</translation>
    </message>
    <message>
        <source>CurNameserver</source>
        <translation>Servidor de nomes atual</translation>
    </message>
    <message>
        <source>CurTimeserver</source>
        <translation>Servidor de hora atual</translation>
    </message>
    <message>
        <source>CurSearchDomain</source>
        <translation>Domínio de pesquisa atual</translation>
    </message>
    <message>
        <source>SystemDate</source>
        <translation>Data</translation>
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
        <translation>Perfil de saída</translation>
    </message>
    <message>
        <source>IocSoftwareVersion</source>
        <translation>Software controlador E/S</translation>
    </message>
    <message>
        <source>TavoSoftwareVersion</source>
        <translation>Versão do software</translation>
    </message>
    <message>
        <source>ModbusVersion</source>
        <translation>Versão Modbus</translation>
    </message>
    <message>
        <source>MaintenanceRunIntervalRemaining</source>
        <translation>Próximo funcionamento de manutenção em</translation>
    </message>
    <message>
        <source>InverseRunIntervalRemaining</source>
        <translation>Próximo func. inverso em</translation>
    </message>
    <message>
        <source>FanGroupCount</source>
        <translation>Número de grupos</translation>
    </message>
    <message>
        <source>CurPolicyEcFanSpeedMin</source>
        <translation>Velocidade mín. (regra)</translation>
    </message>
    <message>
        <source>CurPolicyEcFanSpeedMax</source>
        <translation>Velocidade máx. (regra)</translation>
    </message>
    <message>
        <source>CurEcFanSpeedMaxLimit</source>
        <translation>Limite de velocidade</translation>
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
        <translation>DNS IPv4 atual</translation>
    </message>
    <message>
        <source>Ip6Nameserver</source>
        <translation>DNS IPv6</translation>
    </message>
    <message>
        <source>CurIp6Nameserver</source>
        <translation>DNS IPv6 atual</translation>
    </message>
    <message>
        <source>Rs485Polarization</source>
        <translation>Polarização RS-485</translation>
    </message>
    <message>
        <source>ManualModeTime</source>
        <translation>Duração modo manual</translation>
    </message>
    <message>
        <source>ManualModeTimeRemaining</source>
        <translation>Tempo restante modo manual</translation>
    </message>
    <message>
        <source>BypassValveTempMin</source>
        <translation>Temperatura mín.</translation>
    </message>
    <message>
        <source>BypassValveTempHyst</source>
        <translation>Histerese de temperatura</translation>
    </message>
    <message>
        <source>BypassValvePos</source>
        <translation>Posição da válvula</translation>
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
        <translation>Histerese de temperatura</translation>
    </message>
    <message>
        <source>HrcValveControlDelay</source>
        <translation>Atraso de controlo</translation>
    </message>
    <message>
        <source>HrcValvePos</source>
        <translation>Posição da válvula</translation>
    </message>
    <message>
        <source>HrcRequestActive</source>
        <translation>Pedido RC</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMax</source>
        <translation>Posição da válvula máx.</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveMinPos</source>
        <translation>Posição da válvula mín.</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveMaxPos</source>
        <translation>Posição da válvula máx.</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveFanLockPos</source>
        <translation>Posição da válvula bloqueio</translation>
    </message>
    <message>
        <source>HrcOperationActive</source>
        <translation>Funcionamento RC ativo</translation>
    </message>
    <message>
        <source>HrcReleaseActive</source>
        <translation>Habilitação RC</translation>
    </message>
    <message>
        <source>BypassValveManualPos</source>
        <translation>Posição da válvula manual</translation>
    </message>
    <message>
        <source>HrcValveManualPos</source>
        <translation>Posição da válvula manual</translation>
    </message>
    <message>
        <source>BypassValveEmcyPos</source>
        <translation>Posição válvula de emergência</translation>
    </message>
    <message>
        <source>HrcValveEmcyPos</source>
        <translation>Posição válvula de emergência</translation>
    </message>
    <message>
        <source>HrcSystemAlarmTempMax</source>
        <translation>Temperatura de alarme máx.</translation>
    </message>
    <message>
        <source>HrcSystemAlarmTempMaxActive</source>
        <translation>Temperatura de alarme excedida</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStartTime</source>
        <translation>Atraso de alarme</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTime</source>
        <translation>Tempo de paragem</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTimeRemaining</source>
        <translation>Tempo de paragem restante</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTimeActive</source>
        <translation>Tempo de paragem ativo</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTempHyst</source>
        <translation>Histerese temp. de paragem</translation>
    </message>
    <message>
        <source>HrcSystemStartupTime</source>
        <translation>Tempo de arranque</translation>
    </message>
    <message>
        <source>HrcSystemStartupTimeRemaining</source>
        <translation>Tempo de arranque restante</translation>
    </message>
    <message>
        <source>HrcSystemStartupTimeActive</source>
        <translation>Tempo de arranque ativo</translation>
    </message>
    <message>
        <source>HrcSystemMonitorActive</source>
        <translation>Monitorização do sistema ativa</translation>
    </message>
    <message>
        <source>TempLimitSpOffsetMax</source>
        <translation>Temperatura limitação do desvio</translation>
    </message>
    <message>
        <source>LimitSpOffsetMaxActive</source>
        <translation>Limitação do desvio ativa</translation>
    </message>
    <message>
        <source>OutletTempLessBypassValveTempMin</source>
        <translation>Temp. saída &lt; mín.</translation>
    </message>
    <message>
        <source>OutletTempLessBypassValveTempMinPlusBypassValveTempHyst</source>
        <translation>Temp. saída &lt; mín. + hist.</translation>
    </message>
    <message>
        <source>OutletTempLessBypassValveTempMinMinusBypassValveTempHyst</source>
        <translation>Temp. saída &lt; mín. − hist.</translation>
    </message>
    <message>
        <source>InletTempLessHrcValveTempMin</source>
        <translation>Temp. entrada &lt; mín.</translation>
    </message>
    <message>
        <source>InletTempLessHrcValveTempMinAndHrcRequestActive</source>
        <translation>Temp. entrada &lt; mín. e pedido RC</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcValveTempMax</source>
        <translation>Temp. entrada &gt; máx.</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcValveTempMaxAndHrcRequestActive</source>
        <translation>Temp. entrada &gt; máx. e pedido RC</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcValveTempMaxMinusHrcValveTempHyst</source>
        <translation>Temp. entrada &gt; máx. − hist.</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcSystemAlarmTempMaxAndHrcRequestActive</source>
        <translation>Temp. entrada &gt; alarme máx. e pedido RC</translation>
    </message>
    <message>
        <source>EcFanSerialNumber</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>HrcFanLockActive</source>
        <translation>Bloqueio ventil. RC</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpActive</source>
        <translation>Alarme da bomba</translation>
    </message>
    <message>
        <source>OneCirculationPumpWarningActive</source>
        <translation>Aviso da bomba</translation>
    </message>
    <message>
        <source>BypassValveOn</source>
        <translation>Válvula de bypass</translation>
    </message>
    <message>
        <source>HrcOperationOn</source>
        <translation>Funcionamento RC</translation>
    </message>
    <message>
        <source>FanLockSignalSrc</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>FanLockActive</source>
        <translation>Bloqueio dos ventiladores</translation>
    </message>
    <message>
        <source>LimitSpOffsetMaxSignalSrc</source>
        <translation>Fonte limitação do desvio</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMaxSignalSrc</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMaxActive</source>
        <translation>Limitação da válvula ativa</translation>
    </message>
    <message>
        <source>BypassValveEmcyTempMin</source>
        <translation>Temp. de emergência mín.</translation>
    </message>
    <message>
        <source>BypassValveEmcyTempMax</source>
        <translation>Temp. de emergência máx.</translation>
    </message>
    <message>
        <source>BypassValveEmcyAlarmDelay</source>
        <translation>Atraso de alarme</translation>
    </message>
    <message>
        <source>HrcValveEmcyTempMin</source>
        <translation>Temp. de emergência mín.</translation>
    </message>
    <message>
        <source>HrcValveEmcyTempMax</source>
        <translation>Temp. de emergência máx.</translation>
    </message>
    <message>
        <source>HrcValveEmcyAlarmDelay</source>
        <translation>Atraso de alarme</translation>
    </message>
    <message>
        <source>BypassValveEmcyAlarmActive</source>
        <translation>Alarme de emergência</translation>
    </message>
    <message>
        <source>HrcValveEmcyAlarmActive</source>
        <translation>Alarme de emergência</translation>
    </message>
    <message>
        <source>OneValveEmcyAlarmActive</source>
        <translation>Alarme de emergência da válvula</translation>
    </message>
    <message>
        <source>BypassValveEmcyTempHyst</source>
        <translation>Histerese temp. de emergência</translation>
    </message>
    <message>
        <source>HrcValveEmcyTempHyst</source>
        <translation>Histerese temp. de emergência</translation>
    </message>
    <message>
        <source>OneTempGroupAlarmActive</source>
        <translation>Alarme de temperatura</translation>
    </message>
    <message>
        <source>OnePressGroupAlarmActive</source>
        <translation>Alarme de pressão</translation>
    </message>
    <message>
        <source>OneHumidityGroupAlarmActive</source>
        <translation>Alarme de humidade</translation>
    </message>
    <message>
        <source>OneSpreadGroupAlarmActive</source>
        <translation>Alarme ΔT</translation>
    </message>
    <message>
        <source>MonitorReglAlarmOn</source>
        <translation>Sinalizar alarme de monitorização</translation>
    </message>
    <message>
        <source>MonitorReglWarningOn</source>
        <translation>Sinalizar aviso de monitorização</translation>
    </message>
    <message>
        <source>MonitorTempGroupAlarmOn</source>
        <translation>Sinalizar alarme de temperatura</translation>
    </message>
    <message>
        <source>MonitorPressGroupAlarmOn</source>
        <translation>Sinalizar alarme de pressão</translation>
    </message>
    <message>
        <source>MonitorHumidityGroupAlarmOn</source>
        <translation>Sinalizar alarme de humidade</translation>
    </message>
    <message>
        <source>MonitorSpreadGroupAlarmOn</source>
        <translation>Sinalizar alarme ΔT</translation>
    </message>
    <message>
        <source>MonitorInletTempDuration</source>
        <translation>Atraso temperatura de entrada</translation>
    </message>
    <message>
        <source>MonitorOutletTempDuration</source>
        <translation>Atraso temperatura de saída</translation>
    </message>
    <message>
        <source>MonitorAmbientTempDuration</source>
        <translation>Atraso temperatura ambiente</translation>
    </message>
    <message>
        <source>MonitorBrinePressDuration</source>
        <translation>Atraso pressão da salmoura</translation>
    </message>
    <message>
        <source>MonitorRefrigTempMin</source>
        <translation>Temperatura do refrigerante mín.</translation>
    </message>
    <message>
        <source>MonitorRefrigTempMax</source>
        <translation>Temperatura do refrigerante máx.</translation>
    </message>
    <message>
        <source>MonitorRefrigTempHyst</source>
        <translation>Histerese temperatura do refrigerante</translation>
    </message>
    <message>
        <source>MonitorRefrigTempDuration</source>
        <translation>Atraso temperatura do refrigerante</translation>
    </message>
    <message>
        <source>MonitorRefrigPressMin</source>
        <translation>Pressão do refrigerante mín.</translation>
    </message>
    <message>
        <source>MonitorRefrigPressMax</source>
        <translation>Pressão do refrigerante máx.</translation>
    </message>
    <message>
        <source>MonitorRefrigPressHyst</source>
        <translation>Histerese pressão refrigerante</translation>
    </message>
    <message>
        <source>MonitorRefrigPressDuration</source>
        <translation>Atraso pressão do refrigerante</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityMin</source>
        <translation>Humidade ambiente mín.</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityMax</source>
        <translation>Humidade ambiente máx.</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityHyst</source>
        <translation>Histerese humidade ambiente</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityDuration</source>
        <translation>Atraso humidade ambiente</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempMin</source>
        <translation>Temp. de bolbo húmido mín.</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempMax</source>
        <translation>Temp. de bolbo húmido máx.</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempHyst</source>
        <translation>Histerese temperatura de bolbo húmido</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempDuration</source>
        <translation>Atraso temp. de bolbo húmido</translation>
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
        <translation>Histerese ΔT</translation>
    </message>
    <message>
        <source>MonitorSpreadRefrigTempAmbientTempDuration</source>
        <translation>Atraso ΔT</translation>
    </message>
    <message>
        <source>AmbientTempMinMonitorSpreadRefrigTempAmbientTemp</source>
        <translation>Temperatura ambiente mín.</translation>
    </message>
    <message>
        <source>FanCvMinMonitorSpreadRefrigTempAmbientTemp</source>
        <translation>Valor de controlo ventiladores mín.</translation>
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
        <translation>Histerese ΔT</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempOutletTempDuration</source>
        <translation>Atraso ΔT</translation>
    </message>
    <message>
        <source>AmbientTempMinMonitorSpreadInletTempOutletTemp</source>
        <translation>Temperatura ambiente mín.</translation>
    </message>
    <message>
        <source>FanCvMinMonitorSpreadInletTempOutletTemp</source>
        <translation>Valor de controlo ventiladores mín.</translation>
    </message>
    <message>
        <source>BypassValvePosMaxMonitorSpreadInletTempOutletTemp</source>
        <translation>Posição válvula de bypass máx.</translation>
    </message>
    <message>
        <source>HrcValvePosMaxMonitorSpreadInletTempOutletTemp</source>
        <translation>Posição válvula RC máx.</translation>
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
        <translation>Histerese ΔT</translation>
    </message>
    <message>
        <source>MonitorSpreadOutletTempAmbientTempDuration</source>
        <translation>Atraso ΔT</translation>
    </message>
    <message>
        <source>AmbientTempMinMonitorSpreadOutletTempAmbientTemp</source>
        <translation>Temperatura ambiente mín.</translation>
    </message>
    <message>
        <source>FanCvMinMonitorSpreadSpreadOutletTempAmbientTemp</source>
        <translation>Valor de controlo ventiladores mín.</translation>
    </message>
    <message>
        <source>BypassValvePosMaxMonitorSpreadOutletTempAmbientTemp</source>
        <translation>Posição válvula de bypass máx.</translation>
    </message>
    <message>
        <source>HrcValvePosMaxMonitorSpreadOutletTempAmbientTemp</source>
        <translation>Posição válvula RC máx.</translation>
    </message>
    <message>
        <source>MonitorAlarmDelayRemaining</source>
        <translation>Atraso de alarme restante</translation>
    </message>
    <message>
        <source>OneMonitorReglAlarmActive</source>
        <translation>Alarme de monitorização</translation>
    </message>
    <message>
        <source>OneMonitorReglWarningActive</source>
        <translation>Aviso de monitorização</translation>
    </message>
    <message>
        <source>LedWarningActive</source>
        <translation>LED de aviso</translation>
    </message>
    <message>
        <source>MonitorCondiDisableActive</source>
        <translation>Monitorização suspensa</translation>
    </message>
    <message>
        <source>OneTxio8WarningActive</source>
        <translation>Aviso TXIO 08</translation>
    </message>
    <message>
        <source>StartupPostProcess</source>
        <translation>Pós-processamento</translation>
    </message>
    <message>
        <source>ZpePlugAndPlayId</source>
        <translation>ID plug and play</translation>
    </message>
    <message>
        <source>ZpeSerialNumber</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>UioType1Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>UioType2Profile</source>
        <translation>Perfil de saída</translation>
    </message>
    <message>
        <source>SlcmmOn</source>
        <translation>SLCMM</translation>
    </message>
    <message>
        <source>SlcmmActive</source>
        <translation>SLCMM ativo</translation>
    </message>
    <message>
        <source>SlcmmFanCvMax</source>
        <translation>Valor de controlo SLCMM máx.</translation>
    </message>
    <message>
        <source>SlcmmCondiTempSpDeviationHyst</source>
        <translation>Histerese desvio de temperatura</translation>
    </message>
    <message>
        <source>SlcmmCondiPressSpDeviationHyst</source>
        <translation>Histerese desvio de pressão</translation>
    </message>
    <message>
        <source>AnalogOutputCurrentMin</source>
        <translation>Corrente mín.</translation>
    </message>
    <message>
        <source>AnalogOutputCurrentMax</source>
        <translation>Corrente máx.</translation>
    </message>
    <message>
        <source>AnalogOutputCurrent</source>
        <translation>Corrente</translation>
    </message>
    <message>
        <source>SlcmmDeviationRangeValid</source>
        <translation>Desvio no intervalo</translation>
    </message>
    <message>
        <source>SlcmmDeviationMonitorDelay</source>
        <translation>Atraso monitorização de desvio</translation>
    </message>
    <message>
        <source>FactorySettingsDate</source>
        <translation>Data definições de fábrica</translation>
    </message>
    <message>
        <source>OneFanVitalAlarmActive</source>
        <translation>Falha de ventilador</translation>
    </message>
    <message>
        <source>AllFansVitalAlarmActive</source>
        <translation>Todos os ventiladores em falha</translation>
    </message>
    <message>
        <source>DawOn</source>
        <translation>DAWspray</translation>
    </message>
    <message>
        <source>DawWarningActive</source>
        <translation>Aviso DAWspray</translation>
    </message>
    <message>
        <source>EcFanErrorCableBreak</source>
        <translation>Rutura de cabo</translation>
    </message>
    <message>
        <source>HrcControlMode</source>
        <translation>Modo de controlo RC</translation>
    </message>
    <message>
        <source>HrcTempSp</source>
        <translation>Valor nominal de temperatura</translation>
    </message>
    <message>
        <source>HrcRelTempSp</source>
        <translation>Valor nominal de temperatura relativo</translation>
    </message>
    <message>
        <source>HrcSetpointMode</source>
        <translation>Modo do valor nominal</translation>
    </message>
    <message>
        <source>CurHrcSpDeviation</source>
        <translation>Desvio do valor nominal</translation>
    </message>
    <message>
        <source>ValveCv</source>
        <translation>Valor de controlo válvula</translation>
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
        <translation>Histerese de temperatura</translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempDuration</source>
        <translation>Atraso de temperatura</translation>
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
        <translation>Histerese ΔT</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempHrcAdvancedControlTempDuration</source>
        <translation>Atraso ΔT</translation>
    </message>
    <message>
        <source>HrcControlWorkingDirection</source>
        <translation>Sentido de ação</translation>
    </message>
    <message>
        <source>FanDriveType</source>
        <translation>Acionamento</translation>
    </message>
    <message>
        <source>FanDriveCv</source>
        <translation>Valor controlo acionam.</translation>
    </message>
    <message>
        <source>FanDriveCvMax</source>
        <translation>Valor controlo acionam. máx.</translation>
    </message>
    <message>
        <source>ExtFanDriveAlarmActive</source>
        <translation>Alarme de acionamento</translation>
    </message>
    <message>
        <source>ExtFanAlarmActive</source>
        <translation>Alarme de ventilador</translation>
    </message>
    <message>
        <source>OneExtFanDriveAlarmActive</source>
        <translation>Alarme externo de acionamento</translation>
    </message>
    <message>
        <source>OneExtFanAlarmActive</source>
        <translation>Alarme externo de ventilador</translation>
    </message>
    <message>
        <source>LcmmActive</source>
        <translation>LCMM ativo</translation>
    </message>
    <message>
        <source>FanInverseAvail</source>
        <translation>Funcionamento inverso disponível</translation>
    </message>
    <message>
        <source>EcFanProtocolVersion</source>
        <translation>Versão do protocolo</translation>
    </message>
    <message>
        <source>FanBreakFreeAvail</source>
        <translation>Desbloqueio disponível</translation>
    </message>
    <message>
        <source>AirVolumeFlowMax</source>
        <translation>Caudal de ar máx.</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Altitude</translation>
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
        <translation>Unidade de impulso</translation>
    </message>
    <message>
        <source>PadWaterMeterConsumptionAbs</source>
        <translation>Consumo de água</translation>
    </message>
    <message>
        <source>PadCurWaterFlowPv</source>
        <translation>Caudal de água</translation>
    </message>
    <message>
        <source>PadWettingCondiFanCvMin</source>
        <translation>Valor de controlo ventiladores mín.</translation>
    </message>
    <message>
        <source>PadWettingCondiFanCvMinOff</source>
        <translation>Valor de controlo ventiladores mín. desligado</translation>
    </message>
    <message>
        <source>PadWettingCondiAmbientTempMin</source>
        <translation>Temperatura ambiente mín.</translation>
    </message>
    <message>
        <source>PadDrainInterval</source>
        <translation>Intervalo de drenagem</translation>
    </message>
    <message>
        <source>PadFrostTemp</source>
        <translation>Temperatura de geada</translation>
    </message>
    <message>
        <source>PadWaterFlowSpMin</source>
        <translation>Valor nominal caudal de água mín.</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactorStep</source>
        <translation>Passo do fator de modo</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactorDelay</source>
        <translation>Atraso do fator de modo</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactorMax</source>
        <translation>Fator de modo máx.</translation>
    </message>
    <message>
        <source>PadWaterFlowSpPostFactor</source>
        <translation>Fator final</translation>
    </message>
    <message>
        <source>PadWaterFlowSpBase</source>
        <translation>Val. nom. caudal água base</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactor</source>
        <translation>Fator de modo</translation>
    </message>
    <message>
        <source>PadCurWaterFlowSp</source>
        <translation>Valor nominal caudal de água</translation>
    </message>
    <message>
        <source>PadFullLoadReleaseActive</source>
        <translation>Habilitação plena carga</translation>
    </message>
    <message>
        <source>PadFullLoadCondiFanCvMin</source>
        <translation>Valor de controlo ventiladores mín.</translation>
    </message>
    <message>
        <source>PadFullLoadBypassOn</source>
        <translation>Bypass plena carga</translation>
    </message>
    <message>
        <source>PadFullLoadActive</source>
        <translation>Plena carga ativa</translation>
    </message>
    <message>
        <source>PadWaterFlowMax</source>
        <translation>Caudal de água máx.</translation>
    </message>
    <message>
        <source>PadWettingValvePidGain</source>
        <translation>Ganho Kp</translation>
    </message>
    <message>
        <source>PadWettingValvePidTi</source>
        <translation>Tempo integral Ti</translation>
    </message>
    <message>
        <source>PadWettingValveCvMax</source>
        <translation>Valor de controlo válvula máx.</translation>
    </message>
    <message>
        <source>PadWettingValveCv</source>
        <translation>Valor de controlo válvula</translation>
    </message>
    <message>
        <source>PadDrainValveClose</source>
        <translation>Válvula de drenagem fechada</translation>
    </message>
    <message>
        <source>PadFanCvSrc</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>PadFanCv</source>
        <translation>Valor de controlo ventiladores</translation>
    </message>
    <message>
        <source>PadWettingActive</source>
        <translation>Humidificação ativa</translation>
    </message>
    <message>
        <source>PadDrainActive</source>
        <translation>Drenagem ativa</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnDelay</source>
        <translation>Atraso aviso de desvio</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnMax</source>
        <translation>Desvio máx.</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnActive</source>
        <translation>Aviso de desvio</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingOn</source>
        <translation>Monitor. tempo de humidificação</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnActive</source>
        <translation>Pré-aviso tempo de humidificação</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnConfirmed</source>
        <translation>Pré-aviso tempo de humidificação confirmado</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingWarnActive</source>
        <translation>Aviso tempo de humidificação</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingInterval</source>
        <translation>Intervalo tempo humidificação</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingIntervalElapsed</source>
        <translation>Tempo de humidificação decorrido</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingIntervalRemaining</source>
        <translation>Tempo humidificação restante</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeOn</source>
        <translation>Monitorização tempo total</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnActive</source>
        <translation>Pré-aviso tempo total</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnConfirmed</source>
        <translation>Pré-aviso tempo total confirmado</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeWarnActive</source>
        <translation>Aviso tempo total</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeInterval</source>
        <translation>Intervalo tempo total</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeIntervalElapsed</source>
        <translation>Tempo total decorrido</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeIntervalRemaining</source>
        <translation>Tempo total restante</translation>
    </message>
    <message>
        <source>PadServiceMonitorPreWarnThreshold</source>
        <translation>Limiar de pré-aviso</translation>
    </message>
    <message>
        <source>PadServiceMonitorWarnActive</source>
        <translation>Aviso de assistência</translation>
    </message>
    <message>
        <source>PadManualWettingValveCv</source>
        <translation>Valor de controlo válvula manual</translation>
    </message>
    <message>
        <source>PadManualDrain</source>
        <translation>Drenagem manual</translation>
    </message>
    <message>
        <source>PadSurgeOn</source>
        <translation>Lavagem</translation>
    </message>
    <message>
        <source>PadSurgeDuration</source>
        <translation>Duração da lavagem</translation>
    </message>
    <message>
        <source>PadSurgeInterval</source>
        <translation>Intervalo de lavagem</translation>
    </message>
    <message>
        <source>PadSurgeActive</source>
        <translation>Lavagem ativa</translation>
    </message>
    <message>
        <source>PadBusExtDrain</source>
        <translation>Pedido de drenagem bus</translation>
    </message>
    <message>
        <source>PadExtDrainActive</source>
        <translation>Drenagem externa ativa</translation>
    </message>
    <message>
        <source>MotorManagementAvail</source>
        <translation>Gestão de motores disponível</translation>
    </message>
    <message>
        <source>MotorManagementOn</source>
        <translation>Gestão de motores</translation>
    </message>
    <message>
        <source>MotorManagementActive</source>
        <translation>Gestão de motores ativa</translation>
    </message>
    <message>
        <source>HydroPadAvail</source>
        <translation>Humidificação disponível</translation>
    </message>
    <message>
        <source>HydroPadOn</source>
        <translation>Humidificação dos painéis</translation>
    </message>
    <message>
        <source>HydroPadActive</source>
        <translation>Humidificação ativa</translation>
    </message>
    <message>
        <source>PadReleaseActive</source>
        <translation>Habilitação humidificação</translation>
    </message>
    <message>
        <source>HydroReglOperationActive</source>
        <translation>Funcionamento humidificação</translation>
    </message>
    <message>
        <source>PadServiceMonitorWarnConfirmed</source>
        <translation>Aviso de assistência confirmado</translation>
    </message>
    <message>
        <source>StartupReallyDone</source>
        <translation>Colocação em funcionamento finalizada</translation>
    </message>
    <message>
        <source>PadFullLoadBypassActive</source>
        <translation>Bypass plena carga ativo</translation>
    </message>
    <message>
        <source>PadWettingValveCvPid</source>
        <translation>Valor de controlo válvula (PID)</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnCommandExecuted</source>
        <translation>Pré-aviso tempo de humidificação tratado</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnCommandExecuted</source>
        <translation>Pré-aviso tempo total tratado</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnInterval</source>
        <translation>Intervalo de pré-aviso tempo de humidificação</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnInterval</source>
        <translation>Intervalo de pré-aviso tempo total</translation>
    </message>
    <message>
        <source>TavoSystemVariant</source>
        <translation>Variante do sistema</translation>
    </message>
    <message>
        <source>AllReglAlarmActive</source>
        <translation>Alarme da unidade</translation>
    </message>
    <message>
        <source>AllReglWarningActive</source>
        <translation>Aviso da unidade</translation>
    </message>
    <message>
        <source>MotorReglAlarmActive</source>
        <translation>Alarme gestão de motores</translation>
    </message>
    <message>
        <source>MotorReglWarningActive</source>
        <translation>Aviso gestão de motores</translation>
    </message>
    <message>
        <source>MotorReglOperationActive</source>
        <translation>Funcionamento gestão de motores</translation>
    </message>
    <message>
        <source>HydroReglAlarmActive</source>
        <translation>Alarme de humidificação</translation>
    </message>
    <message>
        <source>HydroReglWarningActive</source>
        <translation>Aviso de humidificação</translation>
    </message>
    <message>
        <source>LedAlarmActive</source>
        <translation>LED de alarme</translation>
    </message>
    <message>
        <source>LedOperationActive</source>
        <translation>LED de funcionamento</translation>
    </message>
    <message>
        <source>PadWaterFlowSpAlarmActive</source>
        <translation>Alarme valor nominal caudal de água</translation>
    </message>
    <message>
        <source>PadManualModeOn</source>
        <translation>Modo manual</translation>
    </message>
    <message>
        <source>PadManualModeActive</source>
        <translation>Modo manual ativo</translation>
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
        <translation>Distribuição do nível de modulação</translation>
    </message>
    <message>
        <source>EcFanGroupModulationLevelDistribution</source>
        <translation>Distribuição do nível de modulação do grupo</translation>
    </message>
    <message>
        <source>EnergyConsumption</source>
        <translation>Consumo de energia</translation>
    </message>
    <message>
        <source>MotorReglOperationActiveTime</source>
        <translation>Tempo de funcionamento motores</translation>
    </message>
    <message>
        <source>CurPolicyEcFanCvMin</source>
        <translation>Valor de controlo mín. (regra)</translation>
    </message>
    <message>
        <source>OutputFanSystemCv</source>
        <translation>Valor de controlo do sistema</translation>
    </message>
    <message>
        <source>OutputFanGroupCv</source>
        <translation>Valor de controlo do grupo</translation>
    </message>
    <message>
        <source>ModbusWatchdogMode</source>
        <translation>Modo watchdog</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingIntervalElapsedAbs</source>
        <translation>Tempo de humidificação total</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeIntervalElapsedAbs</source>
        <translation>Tempo total acumulado</translation>
    </message>
    <message>
        <source>OneModbusWatchdogWarningActive</source>
        <translation>Aviso watchdog Modbus</translation>
    </message>
    <message>
        <source>FreeCoolingValveManualPos</source>
        <translation>Posição da válvula manual</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyPos</source>
        <translation>Posição válvula de emergência</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyTempMin</source>
        <translation>Temp. de emergência mín.</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyTempMax</source>
        <translation>Temp. de emergência máx.</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyTempHyst</source>
        <translation>Histerese temp. de emergência</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyAlarmDelay</source>
        <translation>Atraso de alarme</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyAlarmActive</source>
        <translation>Alarme de emergência</translation>
    </message>
    <message>
        <source>OneFreeCoolingValveOperationActive</source>
        <translation>Funcionamento free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingReleaseActive</source>
        <translation>Habilitação free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingOn</source>
        <translation>Arrefecimento livre</translation>
    </message>
    <message>
        <source>FreeCoolingActive</source>
        <translation>Arrefecimento livre ativo</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvBase</source>
        <translation>Valor de controlo base</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvStart</source>
        <translation>Valor de controlo de arranque</translation>
    </message>
    <message>
        <source>FreeCoolingValvePidGain</source>
        <translation>Ganho Kp</translation>
    </message>
    <message>
        <source>FreeCoolingValvePidTi</source>
        <translation>Tempo integral Ti</translation>
    </message>
    <message>
        <source>FreeCoolingValvePidTd</source>
        <translation>Tempo derivativo Td</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvPid</source>
        <translation>Valor de controlo válvula (PID)</translation>
    </message>
    <message>
        <source>FreeCoolingValveCv</source>
        <translation>Valor de controlo válvula</translation>
    </message>
    <message>
        <source>SignalFreeCoolingValveCvMin</source>
        <translation>Valor de controlo válvula mín.</translation>
    </message>
    <message>
        <source>SignalFreeCoolingValveCvMax</source>
        <translation>Valor de controlo válvula máx.</translation>
    </message>
    <message>
        <source>BusMasterFreeCoolingValveCv</source>
        <translation>Valor de controlo válvula bus</translation>
    </message>
    <message>
        <source>AnalogMasterFreeCoolingValveCv</source>
        <translation>Valor de controlo válvula analógico</translation>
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
        <translation>Histerese temperatura ambiente</translation>
    </message>
    <message>
        <source>FreeCoolingCondiSpreadOutletTempAmbientTempMin</source>
        <translation>ΔT saída/ambiente mín.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiSpreadOutletTempAmbientTempHyst</source>
        <translation>Histerese ΔT saída/ambiente</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorTimeStamp</source>
        <translation>Marca temporal vibração</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorSpeed</source>
        <translation>Velocidade medição vibração</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocityX</source>
        <translation>Velocidade harmónica X</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocityY</source>
        <translation>Velocidade harmónica Y</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocityZ</source>
        <translation>Velocidade harmónica Z</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocitySum</source>
        <translation>Velocidade harmónica total</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocityX</source>
        <translation>Velocidade eficaz X</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocityY</source>
        <translation>Velocidade eficaz Y</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocityZ</source>
        <translation>Velocidade eficaz Z</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocitySum</source>
        <translation>Velocidade eficaz total</translation>
    </message>
    <message>
        <source>EcFanVibrationStatus</source>
        <translation>Estado de vibração</translation>
    </message>
    <message>
        <source>EcFanVibrationVelocityMin</source>
        <translation>Velocidade de vibração mín.</translation>
    </message>
    <message>
        <source>EcFanVibrationVelocityMax</source>
        <translation>Velocidade de vibração máx.</translation>
    </message>
    <message>
        <source>MasterFreeCoolingValveCv</source>
        <translation>Valor de controlo válvula mestre</translation>
    </message>
    <message>
        <source>FreeCoolingFanLockCondiValveCvMax</source>
        <translation>Bloqueio ventiladores valor válvula máx.</translation>
    </message>
    <message>
        <source>FreeCoolingFanLockActive</source>
        <translation>Bloqueio free cooling</translation>
    </message>
    <message>
        <source>FreeCoolingValvePosMinMonitorSpreadInletTempOutletTemp</source>
        <translation>Posição válvula free cooling mín.</translation>
    </message>
    <message>
        <source>FreeCoolingValvePosMinMonitorSpreadOutletTempAmbientTemp</source>
        <translation>Posição válvula free cooling mín.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiTempSpDeviationMin</source>
        <translation>Desvio do valor nominal mín.</translation>
    </message>
    <message>
        <source>FreeCoolingCondiTempSpDeviationHyst</source>
        <translation>Histerese desvio valor nominal</translation>
    </message>
    <message>
        <source>EcFanModulationLevelDistributionAvail</source>
        <translation>Distribuição de modulação disponível</translation>
    </message>
    <message>
        <source>EcFanModulationLevelDistributionCount</source>
        <translation>Número distribuição de modulação</translation>
    </message>
    <message>
        <source>SystemResetEvent</source>
        <translation>Causa do reinício</translation>
    </message>
    <message>
        <source>SystemResetEventDate</source>
        <translation>Data do reinício</translation>
    </message>
    <message>
        <source>SystemResetEventTime</source>
        <translation>Hora do reinício</translation>
    </message>
    <message>
        <source>SystemResetEventRandomNumber</source>
        <translation>Número do reinício</translation>
    </message>
    <message>
        <source>PasswordProtectionPassword</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>PasswordProtectionSecurityLevel</source>
        <translation>Nível de segurança</translation>
    </message>
    <message>
        <source>PasswordProtectionSecurityLevelStatus</source>
        <translation>Nível de segurança atual</translation>
    </message>
    <message>
        <source>PasswordProtectionActive</source>
        <translation>Proteção por palavra-passe ativa</translation>
    </message>
    <message>
        <source>VfdErrorCode</source>
        <translation>Código de erro</translation>
    </message>
    <message>
        <source>VfdWarningCode</source>
        <translation>Código de aviso</translation>
    </message>
    <message>
        <source>VfdLocked</source>
        <translation>Variador bloqueado</translation>
    </message>
    <message>
        <source>VfdErrorDriveConfiguration</source>
        <translation>Erro de configuração</translation>
    </message>
    <message>
        <source>VfdErrorMotorThermalContact</source>
        <translation>Contacto térmico do motor</translation>
    </message>
    <message>
        <source>CurFanDriveType</source>
        <translation>Acionam. atual</translation>
    </message>
    <message>
        <source>DeviceDataApiVersion</source>
        <translation>Versão API</translation>
    </message>
    <message>
        <source>DeviceDataEntryCount</source>
        <translation>Número de entradas</translation>
    </message>
    <message>
        <source>DeviceDataRequestedEntryIndex</source>
        <translation>Entrada pedida</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryIndex</source>
        <translation>Entrada selecionada</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryKeyLength</source>
        <translation>Comprimento da chave</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryValueLength</source>
        <translation>Comprimento do valor</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryKeyContent</source>
        <translation>Chave</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryValueContent</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>TwinPumpConnectionType</source>
        <translation>Ligação bomba dupla</translation>
    </message>
    <message>
        <source>TwinPumpType</source>
        <translation>Tipo de bomba dupla</translation>
    </message>
    <message>
        <source>TwinPumpCyclingInterval</source>
        <translation>Intervalo de alternância</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMaxWarnDelay</source>
        <translation>Atraso aviso de alternância</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMaxDuration</source>
        <translation>Duração de alternância máx.</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMinRunTime</source>
        <translation>Tempo de funcionamento mín.</translation>
    </message>
    <message>
        <source>CirculationPumpOperationActive</source>
        <translation>Bomba em funcionamento</translation>
    </message>
    <message>
        <source>BasinInletWaterMeterImpulseRate</source>
        <translation>Valor de impulso entrada</translation>
    </message>
    <message>
        <source>BasinInletWaterMeterImpulseUnit</source>
        <translation>Unidade imp. entrada</translation>
    </message>
    <message>
        <source>BasinInletWaterMeterConsumptionAbs</source>
        <translation>Consumo de água entrada</translation>
    </message>
    <message>
        <source>BasinInletCurWaterFlowPv</source>
        <translation>Caudal de água entrada</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeterImpulseRate</source>
        <translation>Valor de impulso saída</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeterImpulseUnit</source>
        <translation>Unidade imp. saída</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeterConsumptionAbs</source>
        <translation>Consumo de água saída</translation>
    </message>
    <message>
        <source>BasinOutletCurWaterFlowPv</source>
        <translation>Caudal de água saída</translation>
    </message>
    <message>
        <source>SensorConductivityMin</source>
        <translation>Condutividade mín.</translation>
    </message>
    <message>
        <source>SensorConductivityMax</source>
        <translation>Condutividade máx.</translation>
    </message>
    <message>
        <source>ConductivityValue</source>
        <translation>Condutividade</translation>
    </message>
    <message>
        <source>AutomaticPurgeOn</source>
        <translation>Purga automática</translation>
    </message>
    <message>
        <source>ConductivityWarnDelay</source>
        <translation>Atraso de aviso</translation>
    </message>
    <message>
        <source>ConductivityWarnMax</source>
        <translation>Limite aviso condutividade</translation>
    </message>
    <message>
        <source>ConductivityWarnActive</source>
        <translation>Aviso de condutividade</translation>
    </message>
    <message>
        <source>PurgeManualDrain</source>
        <translation>Purga manual</translation>
    </message>
    <message>
        <source>PurgeStartConductivity</source>
        <translation>Condutividade início purga</translation>
    </message>
    <message>
        <source>PurgeStopConductivity</source>
        <translation>Condutividade fim purga</translation>
    </message>
    <message>
        <source>PurgeStartTimeInterval</source>
        <translation>Atraso início de purga</translation>
    </message>
    <message>
        <source>PurgeDelayTimeInterval</source>
        <translation>Atraso fim de purga</translation>
    </message>
    <message>
        <source>PurgeActive</source>
        <translation>Purga ativa</translation>
    </message>
    <message>
        <source>PurgeStartTimeRemaining</source>
        <translation>Início de purga em</translation>
    </message>
    <message>
        <source>PurgeDelayTimeRemaining</source>
        <translation>Fim de purga em</translation>
    </message>
    <message>
        <source>PurgeValveOpen</source>
        <translation>Válvula de purga aberta</translation>
    </message>
    <message>
        <source>PurgeBusExtDrain</source>
        <translation>Pedido de purga bus</translation>
    </message>
    <message>
        <source>PurgeExtDrainActive</source>
        <translation>Purga externa ativa</translation>
    </message>
    <message>
        <source>PurgeReleaseActive</source>
        <translation>Habilitação purga</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorOn</source>
        <translation>Monitorização bomba de circulação</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorAvail</source>
        <translation>Monitorização da bomba disponível</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorRequested</source>
        <translation>Monitorização da bomba pedida</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorEnabled</source>
        <translation>Monitorização da bomba habilitada</translation>
    </message>
    <message>
        <source>OneCirculationPumpMonitorWarningActive</source>
        <translation>Aviso monitorização da bomba</translation>
    </message>
    <message>
        <source>AutomaticPurgeAvail</source>
        <translation>Purga automática disponível</translation>
    </message>
    <message>
        <source>AutomaticPurgeEnabled</source>
        <translation>Purga automática habilitada</translation>
    </message>
    <message>
        <source>AutomaticPurgeRequested</source>
        <translation>Purga automática pedida</translation>
    </message>
    <message>
        <source>CurHrcTempSp</source>
        <translation>Valor nominal RC atual</translation>
    </message>
    <message>
        <source>CirculationPumpOperatingTime</source>
        <translation>Tempo de funcionamento</translation>
    </message>
    <message>
        <source>CirculationPumpStartCount</source>
        <translation>Número de arranques</translation>
    </message>
    <message>
        <source>CirculationPumpPressure</source>
        <translation>Pressão da bomba</translation>
    </message>
    <message>
        <source>CirculationPumpPressureSp</source>
        <translation>Valor nominal pressão bomba</translation>
    </message>
    <message>
        <source>CirculationPumpVolumeFlow</source>
        <translation>Caudal volúmico</translation>
    </message>
    <message>
        <source>CirculationPumpMediumTemp</source>
        <translation>Temperatura do fluido</translation>
    </message>
    <message>
        <source>CirculationPumpMotorSpeedRpm</source>
        <translation>Velocidade do motor</translation>
    </message>
    <message>
        <source>CirculationPumpMotorSpeedPercent</source>
        <translation>Velocidade do motor</translation>
    </message>
    <message>
        <source>CirculationPumpLineCurrent</source>
        <translation>Corrente de rede</translation>
    </message>
    <message>
        <source>CirculationPumpMotorTemp</source>
        <translation>Temperatura do motor</translation>
    </message>
    <message>
        <source>CirculationPumpPower</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>CirculationPumpEnergy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>CirculationPumpSerialNumber</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>GrundfosMagna3ControlMode</source>
        <translation>Modo de controlo bomba</translation>
    </message>
    <message>
        <source>GrundfosMagna3OperationMode</source>
        <translation>Modo de funcionamento bomba</translation>
    </message>
    <message>
        <source>GrundfosMagna3TwinPumpMode</source>
        <translation>Modo bomba dupla</translation>
    </message>
    <message>
        <source>GrundfosMagna3TwinPumpSwitchTime</source>
        <translation>Tempo de alternância bomba dupla</translation>
    </message>
    <message>
        <source>GrundfosMagna3AlarmCode</source>
        <translation>Código de alarme bomba</translation>
    </message>
    <message>
        <source>GrundfosMagna3WarningCode</source>
        <translation>Código de aviso bomba</translation>
    </message>
    <message>
        <source>HrcTempSpSrc</source>
        <translation>Fonte valor nominal RC</translation>
    </message>
    <message>
        <source>ConductivitySensorCount</source>
        <translation>Sensores de condutividade</translation>
    </message>
    <message>
        <source>ConductivitySrc</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>CirculationPumpProductName</source>
        <translation>Nome do produto</translation>
    </message>
    <message>
        <source>CirculationPumpProductNumber</source>
        <translation>Número do produto</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMaxInterval</source>
        <translation>Intervalo de alternância máx.</translation>
    </message>
    <message>
        <source>VfdFawCode</source>
        <translation>Código FAW</translation>
    </message>
    <message>
        <source>VfdMotorFreqNominal</source>
        <translation>Frequência nominal do motor</translation>
    </message>
    <message>
        <source>VfdFanSpeedNominal</source>
        <translation>Velocidade nominal</translation>
    </message>
    <message>
        <source>CurVfdMotorFreqMax</source>
        <translation>Frequência do motor máx.</translation>
    </message>
    <message>
        <source>CurVfdMotorFreq</source>
        <translation>Frequência do motor</translation>
    </message>
    <message>
        <source>EcFanVendorId</source>
        <translation>ID do fabricante</translation>
    </message>
    <message>
        <source>EcFanAlarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>EcFanWarnings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>EnergyConsumptionWattHour</source>
        <translation>Consumo de energia</translation>
    </message>
    <message>
        <source>NoiseBalancerOn</source>
        <translation>Equilíbrio acústico</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStartRampBegin</source>
        <translation>Início rampa de arranque</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStartRampEnd</source>
        <translation>Fim rampa de arranque</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStopRampBegin</source>
        <translation>Início rampa de paragem</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStopRampEnd</source>
        <translation>Fim rampa de paragem</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvOffset</source>
        <translation>Desvio valor de controlo</translation>
    </message>
    <message>
        <source>CurNoiseBalancerFanCvOffset</source>
        <translation>Desvio atual</translation>
    </message>
    <message>
        <source>NoiseBalancerActive</source>
        <translation>Equilíbrio acústico ativo</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvOffsetAvg</source>
        <translation>Desvio médio</translation>
    </message>
    <message>
        <source>EcFanRemainingLifetime</source>
        <translation>Vida útil restante</translation>
    </message>
    <message>
        <source>PadBusExtSurge</source>
        <translation>Pedido de lavagem bus</translation>
    </message>
    <message>
        <source>PadExtSurgeActive</source>
        <translation>Lavagem externa ativa</translation>
    </message>
    <message>
        <source>PadSurgeWaterFlowMode</source>
        <translation>Modo caudal de lavagem</translation>
    </message>
    <message>
        <source>PadSurgeWaterFlowSp</source>
        <translation>Valor nominal caudal de lavagem</translation>
    </message>
    <message>
        <source>PadSplitWettingOn</source>
        <translation>Humidificação dividida</translation>
    </message>
    <message>
        <source>PadSplitWettingUpperFactor</source>
        <translation>Fator secção superior</translation>
    </message>
    <message>
        <source>PadCurWaterFlowMax</source>
        <translation>Caudal de água atual máx.</translation>
    </message>
    <message>
        <source>PadSurgeEnforceDurationOn</source>
        <translation>Duração completa de lavagem</translation>
    </message>
    <message>
        <source>NightSetbackDuringManualMode</source>
        <translation>Redução noturna em modo manual</translation>
    </message>
    <message>
        <source>PadWettingValveOpenDuringDrain</source>
        <translation>Válvula humidif. aberta ao drenar</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorDeviceType</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorAlarmOn</source>
        <translation>Sinalizar alarme dispositivo externo</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorWarningOn</source>
        <translation>Sinalizar aviso dispositivo externo</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorSignalActive</source>
        <translation>Sinal dispositivo externo</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorAlarmActive</source>
        <translation>Alarme dispositivo externo</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorWarningActive</source>
        <translation>Aviso dispositivo externo</translation>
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
        <translation>Libras por polegada quadrada</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentagem</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>Revolutions per minute</source>
        <translation>Rotações por minuto</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Fator</translation>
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
        <translation>Miliampere</translation>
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
        <translation>pol</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Polegada</translation>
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
        <translation>pé</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>Pé</translation>
    </message>
    <message numerus="yes">
        <source>Month(s)</source>
        <translation>
            <numerusform>mês</numerusform>
            <numerusform>meses</numerusform>
        </translation>
    </message>
    <message>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>Kilowatt</source>
        <translation>Quilowatt</translation>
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
        <translation>pé/min</translation>
    </message>
    <message>
        <source>FootPerMinute</source>
        <translation>Pé por minuto</translation>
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
        <translation>Galão por minuto</translation>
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
        <translation>pé³/min</translation>
    </message>
    <message>
        <source>CubicFootPerMinute</source>
        <translation>Pé cúbico por minuto</translation>
    </message>
    <message>
        <source>kgal</source>
        <translation>kgal</translation>
    </message>
    <message>
        <source>Kilogallon</source>
        <translation>Quilogalão</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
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
        <translation>Quilowatt-hora</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
