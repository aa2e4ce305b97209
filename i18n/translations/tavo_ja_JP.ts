<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>ContextMenu</name>
    <message>
        <source>No actions available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Data::Evt::BasicEvent</name>
    <message>
        <source>Start-up completed.</source>
        <comment>BasicEvent</comment>
        <translation>試運転が完了しました。</translation>
    </message>
    <message>
        <source>Configuration loaded.</source>
        <comment>BasicEvent</comment>
        <translation>設定を読み込みました。</translation>
    </message>
    <message>
        <source>Factory settings loaded.</source>
        <comment>BasicEvent</comment>
        <translation>工場設定を読み込みました。</translation>
    </message>
    <message>
        <source>DAW not available.</source>
        <comment>BasicEvent</comment>
        <translation>DAWsprayが使用できません。</translation>
    </message>
    <message>
        <source>Fan power unit error.</source>
        <comment>BasicEvent</comment>
        <translation>ファン電源ユニットエラー。</translation>
    </message>
    <message>
        <source>Fan thermal contact error.</source>
        <comment>BasicEvent</comment>
        <translation>モーター保護エラー。</translation>
    </message>
    <message>
        <source>Wetting pre-warning reset.</source>
        <comment>BasicEvent</comment>
        <translation>散水時間の予告警告を確認しました。</translation>
    </message>
    <message>
        <source>Uptime pre-warning reset.</source>
        <comment>BasicEvent</comment>
        <translation>総時間の予告警告を確認しました。</translation>
    </message>
    <message>
        <source>Service-Monitor reset.</source>
        <comment>BasicEvent</comment>
        <translation>サービス間隔をリセットしました。</translation>
    </message>
    <message>
        <source>Watervolumeflow deviation high.</source>
        <comment>BasicEvent</comment>
        <translation>水流量の偏差が大きいです。</translation>
    </message>
    <message>
        <source>Modbus RTU watchdog timer expired.</source>
        <comment>BasicEvent</comment>
        <translation>Modbus RTU：ウォッチドッグタイマーが満了しました。</translation>
    </message>
    <message>
        <source>Modbus TCP watchdog timer expired.</source>
        <comment>BasicEvent</comment>
        <translation>Modbus TCP：ウォッチドッグタイマーが満了しました。</translation>
    </message>
    <message>
        <source>System restart.</source>
        <comment>BasicEvent</comment>
        <translation>システム再起動。</translation>
    </message>
    <message>
        <source>Power-on.</source>
        <comment>BasicEvent</comment>
        <translation>電源投入。</translation>
    </message>
    <message>
        <source>Password changed.</source>
        <comment>BasicEvent</comment>
        <translation>パスワードが変更されました。</translation>
    </message>
    <message>
        <source>Password reset.</source>
        <comment>BasicEvent</comment>
        <translation>パスワードがリセットされました。</translation>
    </message>
    <message>
        <source>Security level changed.</source>
        <comment>BasicEvent</comment>
        <translation>セキュリティレベルが変更されました。</translation>
    </message>
    <message>
        <source>Basin conductivity high.</source>
        <comment>BasicEvent</comment>
        <translation>導電率の上限を超えました。</translation>
    </message>
    <message>
        <source>Unknown event</source>
        <comment>BasicEvent</comment>
        <translation>不明なイベント</translation>
    </message>
</context>
<context>
    <name>Data::Evt::CirculationPumpEvent</name>
    <message>
        <source>Coil %1, Pump %2 alarm.</source>
        <comment>CirculationPumpWarning</comment>
        <translation>ポンプ%2（コイル%1）：ポンプアラーム。</translation>
    </message>
    <message>
        <source>Coil %1, pump %2 minimal runtime not reached.</source>
        <comment>CirculationPumpWarning</comment>
        <translation>ポンプ%2（コイル%1）：最小運転時間に達していません。</translation>
    </message>
    <message>
        <source>Coil %1, switch to pump %2 is overdue.</source>
        <comment>CirculationPumpWarning</comment>
        <translation>コイル%1：ポンプ%2への切替が遅れています。</translation>
    </message>
    <message>
        <source>Coil %1, Pump %2 unknown alarm!</source>
        <comment>CirculationPumpWarning</comment>
        <translation>ポンプ%2（コイル%1）：不明なアラーム！</translation>
    </message>
</context>
<context>
    <name>Data::Evt::CirculationTwinPumpEvent</name>
    <message>
        <source>Twinpump coil %1 communication error.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>ツインポンプ（コイル%1）：通信エラー。</translation>
    </message>
    <message>
        <source>Twinpump coil %1 device incompatible.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>ツインポンプ（コイル%1）：互換性のない機器です。</translation>
    </message>
    <message>
        <source>Twinpump coil %1 pump heads not paired.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>ツインポンプ（コイル%1）：ポンプがペアリングされていません。</translation>
    </message>
    <message>
        <source>Twinpump coil %1 CIM fault.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>ツインポンプ（コイル%1）：通信モジュールエラー。</translation>
    </message>
    <message>
        <source>Twinpump coil %1 pump heads not in time-alternating operation.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>ツインポンプ（コイル%1）：ポンプが時間交互運転になっていません。</translation>
    </message>
    <message>
        <source>Twinpump coil %1 too many pump heads active.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>ツインポンプ（コイル%1）：運転中のポンプが多すぎます。</translation>
    </message>
    <message>
        <source>Twinpump coil %1 too few pump heads active.</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>ツインポンプ（コイル%1）：運転中のポンプが少なすぎます。</translation>
    </message>
    <message>
        <source>Twinpump coil %1 unknown warning!</source>
        <comment>CirculationTwinPumpEvent</comment>
        <translation>ツインポンプ（コイル%1）：不明な警告！</translation>
    </message>
</context>
<context>
    <name>Data::Evt::EcFanEvent</name>
    <message>
        <source>Fan %1 power failure.</source>
        <comment>EcFanAlert</comment>
        <translation>ファン%1 電源障害。</translation>
    </message>
    <message>
        <source>Fan %1 output stage overheated.</source>
        <comment>EcFanAlert</comment>
        <translation>ファン%1 過熱。</translation>
    </message>
    <message>
        <source>Fan %1 internal communication error.</source>
        <comment>EcFanAlert</comment>
        <translation>ファン%1 エラー。</translation>
    </message>
    <message>
        <source>Fan %1 motor overheated.</source>
        <comment>EcFanAlert</comment>
        <translation>ファン%1 過熱。</translation>
    </message>
    <message>
        <source>Fan %1 hall sensor failure.</source>
        <comment>EcFanAlert</comment>
        <translation>ファン%1 ホールセンサー故障。</translation>
    </message>
    <message>
        <source>Fan %1 blocked.</source>
        <comment>EcFanAlert</comment>
        <translation>ファン%1 ロック。</translation>
    </message>
    <message>
        <source>Fan %1 electronics overheated.</source>
        <comment>EcFanAlert</comment>
        <translation>ファン%1 電子回路過熱。</translation>
    </message>
    <message>
        <source>Fan %1 DC over-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>ファン%1 DC過電圧。</translation>
    </message>
    <message>
        <source>Fan %1 DC under-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>ファン%1 電圧不足。</translation>
    </message>
    <message>
        <source>Fan %1 supply under-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>ファン%1 電源電圧不足。</translation>
    </message>
    <message>
        <source>Fan %1 supply over-voltage.</source>
        <comment>EcFanAlert</comment>
        <translation>ファン%1 電源過電圧。</translation>
    </message>
    <message>
        <source>Fan %1 being slowed down.</source>
        <comment>EcFanAlert</comment>
        <translation>ファン%1 減速中。</translation>
    </message>
    <message>
        <source>Fan %1 current limitation active.</source>
        <comment>EcFanWarning</comment>
        <translation>ファン%1 電流制限中。</translation>
    </message>
    <message>
        <source>Fan %1 DC voltage unstable.</source>
        <comment>EcFanWarning</comment>
        <translation>ファン%1 DC電圧不安定。</translation>
    </message>
    <message>
        <source>Fan %1 power limitation active.</source>
        <comment>EcFanWarning</comment>
        <translation>ファン%1 出力制限中。</translation>
    </message>
    <message>
        <source>Fan %1 output stage temperature high.</source>
        <comment>EcFanWarning</comment>
        <translation>ファン%1 出力段温度高。</translation>
    </message>
    <message>
        <source>Fan %1 motor temperature high.</source>
        <comment>EcFanWarning</comment>
        <translation>ファン%1 モーター温度高。</translation>
    </message>
    <message>
        <source>Fan %1 electronics temperature high.</source>
        <comment>EcFanWarning</comment>
        <translation>ファン%1 電子回路温度高。</translation>
    </message>
    <message>
        <source>Fan %1 DC voltage low.</source>
        <comment>EcFanWarning</comment>
        <translation>ファン%1 DC電圧低。</translation>
    </message>
    <message>
        <source>Fan %1 being slowed down.</source>
        <comment>EcFanWarning</comment>
        <translation>ファン%1 減速中。</translation>
    </message>
    <message>
        <source>Fan %1 speed too low.</source>
        <comment>EcFanWarning</comment>
        <translation>ファン%1 回転数が低すぎます。</translation>
    </message>
    <message>
        <source>Fan %1 cable break on fan&apos;s analog input for its setpoint.</source>
        <comment>EcFanAlert</comment>
        <translation>ファン%1 設定値アナログ入力の断線。</translation>
    </message>
    <message>
        <source>Fan %1 internal heating active.</source>
        <comment>EcFanWarning</comment>
        <translation>ファン%1 内部ヒーター作動中。</translation>
    </message>
    <message>
        <source>Fan %1 DC voltage high.</source>
        <comment>EcFanWarning</comment>
        <translation>ファン%1 DC電圧高。</translation>
    </message>
    <message>
        <source>Fan %1 supply voltage high.</source>
        <comment>EcFanWarning</comment>
        <translation>ファン%1 電源電圧高。</translation>
    </message>
    <message>
        <source>Fan %1 shedding active.</source>
        <comment>EcFanWarning</comment>
        <translation>ファン%1 剥離機能作動中。</translation>
    </message>
    <message>
        <source>Fan %1 cable break.</source>
        <comment>EcFanError</comment>
        <translation>ファン%1 断線。</translation>
    </message>
    <message>
        <source>Fan %1 wrong VT-number.</source>
        <comment>EcFanError</comment>
        <translation>ファン%1 VT番号が不正です。</translation>
    </message>
    <message>
        <source>Fan %1 initialization error.</source>
        <comment>EcFanError</comment>
        <translation>ファン%1 エラー。</translation>
    </message>
    <message>
        <source>Fan %1 operation error.</source>
        <comment>EcFanError</comment>
        <translation>ファン%1 エラー。</translation>
    </message>
    <message>
        <source>Fan %1 unknown warning!</source>
        <comment>EcFanWarning</comment>
        <translation>ファン%1 不明な警告！</translation>
    </message>
</context>
<context>
    <name>Data::Evt::EventLevel</name>
    <message>
        <source>Alert</source>
        <comment>EventLevel</comment>
        <translation>アラート。</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>EventLevel</comment>
        <translation>警告。</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>EventLevel</comment>
        <translation>情報。</translation>
    </message>
    <message>
        <source>Debug</source>
        <comment>EventLevel</comment>
        <translation>デバッグ。</translation>
    </message>
    <message>
        <source>Invalid</source>
        <comment>EventLevel</comment>
        <translation>無効。</translation>
    </message>
</context>
<context>
    <name>Data::Evt::ExtDeviceMonitorEvent</name>
    <message>
        <source>External device %1 (%2): signal active.</source>
        <comment>ExtDeviceMonitorEvent</comment>
        <translation>外部機器%1（%2）：信号有効。</translation>
    </message>
    <message>
        <source>External device %1 (%2): unknown event!</source>
        <comment>ExtDeviceMonitorEvent</comment>
        <translation>外部機器%1（%2）：不明なイベント！</translation>
    </message>
    <message>
        <source>Unknown device type #%1</source>
        <comment>ExtDeviceMonitorEvent</comment>
        <translation>不明な機器タイプ #%1</translation>
    </message>
</context>
<context>
    <name>Data::Evt::LocalAnalogInputEvent</name>
    <message>
        <source>Analog input %1 current high.</source>
        <comment>AnalogInputSignal</comment>
        <translation>アナログ入力%1 電流高。</translation>
    </message>
    <message>
        <source>Analog input %1 current low.</source>
        <comment>AnalogInputSignal</comment>
        <translation>アナログ入力%1 電流低。</translation>
    </message>
    <message>
        <source>Analog input %1 resistance high.</source>
        <comment>AnalogInputSignal</comment>
        <translation>アナログ入力%1 抵抗高。</translation>
    </message>
    <message>
        <source>Analog input %1 resistance low.</source>
        <comment>AnalogInputSignal</comment>
        <translation>アナログ入力%1 抵抗低。</translation>
    </message>
    <message>
        <source>Analog input %1 voltage high.</source>
        <comment>AnalogInputSignal</comment>
        <translation>アナログ入力%1 電圧高。</translation>
    </message>
    <message>
        <source>Analog input %1 voltage low.</source>
        <comment>AnalogInputSignal</comment>
        <translation>アナログ入力%1 電圧低。</translation>
    </message>
    <message>
        <source>Analog input %1 unknown warning!</source>
        <comment>AnalogInputSignal</comment>
        <translation>アナログ入力%1 不明な警告！</translation>
    </message>
</context>
<context>
    <name>Data::Evt::MeasureMonitorEvent</name>
    <message>
        <source>Bypass valve coil %1 temperature high.</source>
        <translation>バイパス弁（コイル%1）：出口温度が臨界範囲を上回っています。</translation>
    </message>
    <message>
        <source>Bypass valve coil %1 temperature low.</source>
        <translation>バイパス弁（コイル%1）：出口温度が臨界範囲を下回っています。</translation>
    </message>
    <message>
        <source>Bypass valve coil %1 temperature unavailable.</source>
        <translation>バイパス弁（コイル%1）：出口温度の値がありません。</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature high.</source>
        <translation>熱回収弁（コイル%1）：入口温度が臨界範囲を上回っています。</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature low.</source>
        <translation>熱回収弁（コイル%1）：入口温度が臨界範囲を下回っています。</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature unavailable.</source>
        <translation>熱回収弁（コイル%1）：入口温度または連続熱回収制御温度の値がありません。</translation>
    </message>
    <message>
        <source>Free cooling valve coil %1 temperature high.</source>
        <translation>フリークーリング弁（コイル%1）：出口温度が臨界範囲を上回っています。</translation>
    </message>
    <message>
        <source>Free cooling valve coil %1 temperature low.</source>
        <translation>フリークーリング弁（コイル%1）：出口温度が臨界範囲を下回っています。</translation>
    </message>
    <message>
        <source>Free cooling valve coil %1 temperature unavailable.</source>
        <translation>フリークーリング弁（コイル%1）：出口温度または外気温度の値がありません。</translation>
    </message>
    <message>
        <source>Monitor coil %1 inlet temperature high.</source>
        <translation>入口温度（コイル%1）：範囲を上回っています。</translation>
    </message>
    <message>
        <source>Monitor coil %1 inlet temperature low.</source>
        <translation>入口温度（コイル%1）：範囲を下回っています。</translation>
    </message>
    <message>
        <source>Monitor coil %1 inlet temperature unavailable.</source>
        <translation>入口温度（コイル%1）：値がありません。</translation>
    </message>
    <message>
        <source>Monitor coil %1 outlet temperature high.</source>
        <translation>出口温度（コイル%1）：範囲を上回っています。</translation>
    </message>
    <message>
        <source>Monitor coil %1 outlet temperature low.</source>
        <translation>出口温度（コイル%1）：範囲を下回っています。</translation>
    </message>
    <message>
        <source>Monitor coil %1 outlet temperature unavailable.</source>
        <translation>出口温度（コイル%1）：値がありません。</translation>
    </message>
    <message>
        <source>Monitor ambient temperature high.</source>
        <translation>外気温度が範囲を上回っています。</translation>
    </message>
    <message>
        <source>Monitor ambient temperature low.</source>
        <translation>外気温度が範囲を下回っています。</translation>
    </message>
    <message>
        <source>Monitor ambient temperature unavailable.</source>
        <translation>外気温度の値がありません。</translation>
    </message>
    <message>
        <source>Monitor coil %1 brine pressure high.</source>
        <translation>ブライン圧力（コイル%1）：範囲を上回っています。</translation>
    </message>
    <message>
        <source>Monitor coil %1 brine pressure low.</source>
        <translation>ブライン圧力（コイル%1）：範囲を下回っています。</translation>
    </message>
    <message>
        <source>Monitor coil %1 brine pressure unavailable.</source>
        <translation>ブライン圧力（コイル%1）：値がありません。</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant temperature high.</source>
        <translation>冷媒温度（コイル%1）：範囲を上回っています。</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant temperature low.</source>
        <translation>冷媒温度（コイル%1）：範囲を下回っています。</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant temperature unavailable.</source>
        <translation>冷媒温度（コイル%1）：値がありません。</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant pressure high.</source>
        <translation>冷媒圧力（コイル%1）：範囲を上回っています。</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant pressure low.</source>
        <translation>冷媒圧力（コイル%1）：範囲を下回っています。</translation>
    </message>
    <message>
        <source>Monitor coil %1 refrigerant pressure unavailable.</source>
        <translation>冷媒圧力（コイル%1）：値がありません。</translation>
    </message>
    <message>
        <source>Monitor ambient humidity high.</source>
        <translation>外気湿度が範囲を上回っています。</translation>
    </message>
    <message>
        <source>Monitor ambient humidity low.</source>
        <translation>外気湿度が範囲を下回っています。</translation>
    </message>
    <message>
        <source>Monitor ambient humidity unavailable.</source>
        <translation>外気湿度の値がありません。</translation>
    </message>
    <message>
        <source>Monitor ambient wet-bulb temperature high.</source>
        <translation>湿球温度が範囲を上回っています。</translation>
    </message>
    <message>
        <source>Monitor ambient wet-bulb temperature low.</source>
        <translation>湿球温度が範囲を下回っています。</translation>
    </message>
    <message>
        <source>Monitor ambient wet-bulb temperature unavailable.</source>
        <translation>湿球温度の値がありません。</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between refrigerant and ambient temperature high.</source>
        <translation>ΔT 媒体温度/外気温度（コイル%1）：範囲を上回っています。</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between refrigerant and ambient temperature low.</source>
        <translation>ΔT 媒体温度/外気温度（コイル%1）：範囲を下回っています。</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between refrigerant and ambient temperature unavailable.</source>
        <translation>ΔT 冷媒温度/外気温度（コイル%1）：値がありません。</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and outlet temperature high.</source>
        <translation>ΔT 入口温度/出口温度（コイル%1）：範囲を上回っています。</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and outlet temperature low.</source>
        <translation>ΔT 入口温度/出口温度（コイル%1）：範囲を下回っています。</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and outlet temperature unavailable.</source>
        <translation>ΔT 入口温度/出口温度（コイル%1）：値がありません。</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between outlet and ambient temperature high.</source>
        <translation>ΔT 出口温度/外気温度（コイル%1）：範囲を上回っています。</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between outlet and ambient temperature low.</source>
        <translation>ΔT 出口温度/外気温度（コイル%1）：範囲を下回っています。</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between outlet and ambient temperature unavailable.</source>
        <translation>ΔT 出口温度/外気温度（コイル%1）：値がありません。</translation>
    </message>
    <message>
        <source>Monitor coil %1 temperature advanced HRC control high.</source>
        <translation>連続熱回収制御温度（コイル%1）：範囲を上回っています。</translation>
    </message>
    <message>
        <source>Monitor coil %1 temperature advanced HRC control low.</source>
        <translation>連続熱回収制御温度（コイル%1）：範囲を下回っています。</translation>
    </message>
    <message>
        <source>Monitor coil %1 temperature advanced HRC control unavailable.</source>
        <translation>連続熱回収制御温度（コイル%1）：値がありません。</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and temperature advanced HRC control high.</source>
        <translation>ΔT 入口温度/連続熱回収制御温度（コイル%1）：範囲を上回っています。</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and temperature advanced HRC control low.</source>
        <translation>ΔT 入口温度/連続熱回収制御温度（コイル%1）：範囲を下回っています。</translation>
    </message>
    <message>
        <source>Monitor coil %1 spread between inlet and temperature advanced HRC control unavailable.</source>
        <translation>ΔT 入口温度/連続熱回収制御温度（コイル%1）：値がありません。</translation>
    </message>
    <message>
        <source>HRC valve coil %1 temperature setpoint signal unavailable.</source>
        <translation>熱回収弁（コイル%1）：温度設定値信号の値がありません。</translation>
    </message>
    <message>
        <source>Measurement monitoring coil %1 unknown warning!</source>
        <translation>監視 コイル%1 不明な警告！</translation>
    </message>
    <message>
        <source>Measurement monitoring unknown warning!</source>
        <translation>監視：不明な警告！</translation>
    </message>
</context>
<context>
    <name>Data::Evt::PadWaterFlowSectionEvent</name>
    <message>
        <source>Water section %1 watervolumeflow deviation high.</source>
        <comment>PadWaterFlowSectionEvent</comment>
        <translation>水セクション%1：水流量の偏差が大きいです。</translation>
    </message>
    <message>
        <source>Water section %1 unknown warning!</source>
        <comment>PadWaterFlowSectionEvent</comment>
        <translation>水セクション%1：不明な警告！</translation>
    </message>
</context>
<context>
    <name>Data::Evt::TxioEvent</name>
    <message>
        <source>TXIO 08 #%1 not available.</source>
        <comment>TxioWarning</comment>
        <translation>TXIO 08 #%1 が使用できません。</translation>
    </message>
    <message>
        <source>TXIO 08 #%1 unknown warning!</source>
        <comment>TxioWarning</comment>
        <translation>TXIO 08 #%1 不明な警告！</translation>
    </message>
</context>
<context>
    <name>Data::Evt::UioEvent</name>
    <message>
        <source>External analog input %1 current high.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 電流高。</translation>
    </message>
    <message>
        <source>External analog input %1 current low.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 電流低。</translation>
    </message>
    <message>
        <source>External analog input %1 resistance high.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 抵抗高。</translation>
    </message>
    <message>
        <source>External analog input %1 resistance low.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 抵抗低。</translation>
    </message>
    <message>
        <source>External analog input%1 voltage high.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 電圧高。</translation>
    </message>
    <message>
        <source>External analog input %1 voltage low.</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 電圧低。</translation>
    </message>
    <message>
        <source>External analog input %1 unknown warning!</source>
        <comment>UniversalInputOutputSignal</comment>
        <translation>TXIO 08 IO%1 不明な警告！</translation>
    </message>
</context>
<context>
    <name>Data::Evt::VfdEvent</name>
    <message>
        <source>VFD %1 cable break.</source>
        <comment>VfdEvent</comment>
        <translation>インバーター%1 断線。</translation>
    </message>
    <message>
        <source>VFD %1 not enabled.</source>
        <comment>VfdEvent</comment>
        <translation>インバーター%1 未許可。</translation>
    </message>
    <message>
        <source>VFD %1 overheated.</source>
        <comment>VfdEvent</comment>
        <translation>インバーター%1 過熱。</translation>
    </message>
    <message>
        <source>VFD %1 phase loss.</source>
        <comment>VfdEvent</comment>
        <translation>インバーター%1 欠相。</translation>
    </message>
    <message>
        <source>VFD %1 thermal contact error.</source>
        <comment>VfdEvent</comment>
        <translation>インバーター%1 サーマル接点エラー。</translation>
    </message>
    <message>
        <source>VFD %1 invalid configuration.</source>
        <comment>VfdEvent</comment>
        <translation>インバーター%1 設定が無効です。</translation>
    </message>
    <message>
        <source>VFD %1 motor overheated.</source>
        <comment>VfdEvent</comment>
        <translation>インバーター%1 モーター過熱。</translation>
    </message>
    <message>
        <source>VFD %1 unknown warning!</source>
        <comment>VfdEvent</comment>
        <translation>インバーター%1 不明な警告！</translation>
    </message>
</context>
<context>
    <name>Data::Evt::VfdRelayedEvent</name>
    <message>
        <source>VFD %1 relayed error %2.</source>
        <comment>VfdRelayedEvent</comment>
        <translation>インバーター%1 内部エラー%2。</translation>
    </message>
    <message>
        <source>VFD %1 relayed warning %2.</source>
        <comment>VfdRelayedEvent</comment>
        <translation>インバーター%1 内部警告%2。</translation>
    </message>
    <message>
        <source>VFD %1 unknown relayed warning %2!</source>
        <comment>VfdRelayedEvent</comment>
        <translation>インバーター%1 不明な内部警告%2！</translation>
    </message>
</context>
<context>
    <name>DialogFlow</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu::Models::AutomaticPurgeHomeMenuPage</name>
    <message>
        <source>Automatic purge on</source>
        <translation>導電率ブロー オン</translation>
    </message>
    <message>
        <source>Automatic purge off</source>
        <translation>導電率ブロー オフ</translation>
    </message>
</context>
<context>
    <name>Menu::Models::CoilHomeMenuPage</name>
    <message>
        <source>Coil %1 of %2</source>
        <translation>コイル%1/%2</translation>
    </message>
</context>
<context>
    <name>Menu::Models::ContextMenuModel</name>
    <message>
        <source>Show in favorites</source>
        <translation>お気に入りに表示</translation>
    </message>
    <message>
        <source>Factory default</source>
        <translation>工場出荷時設定</translation>
    </message>
    <message>
        <source>Delivery default</source>
        <translation>納品時設定</translation>
    </message>
    <message>
        <source>Show changelog</source>
        <translation>変更履歴</translation>
    </message>
    <message>
        <source>Show chart</source>
        <translation>グラフを表示</translation>
    </message>
    <message>
        <source>Add sensor</source>
        <translation>新しいセンサーを追加</translation>
    </message>
    <message>
        <source>Remove sensor</source>
        <translation>このセンサーを削除</translation>
    </message>
    <message>
        <source>Open editor</source>
        <translation>エディターを開く</translation>
    </message>
    <message>
        <source>Open menu</source>
        <translation>メニューを開く</translation>
    </message>
</context>
<context>
    <name>Menu::Models::FanDriveStartupModel</name>
    <message>
        <source>Query</source>
        <translation>照会中</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>未検出</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>Menu::Models::FanGroupHomeMenuPage</name>
    <message>
        <source>Fan group %1 of %2</source>
        <translation>ファングループ%1/%2</translation>
    </message>
</context>
<context>
    <name>Menu::Models::HydropadServiceHomeMenuPage</name>
    <message>
        <source>Service interval</source>
        <translation>サービス間隔</translation>
    </message>
</context>
<context>
    <name>Menu::Models::HydropadSplitWettingSectionHomeMenuPage</name>
    <message>
        <source>Water section %1 of %2</source>
        <translation>水セクション%1/%2</translation>
    </message>
</context>
<context>
    <name>Menu::Models::HydropadStatusHomeMenuPage</name>
    <message>
        <source>Manual mode on</source>
        <translation>手動運転 オン</translation>
    </message>
    <message>
        <source>Wetting on</source>
        <translation>散水 オン</translation>
    </message>
    <message>
        <source>Wetting off</source>
        <translation>散水 オフ</translation>
    </message>
</context>
<context>
    <name>Menu::Models::MotorManagementHomeMenuPage</name>
    <message>
        <source>Manual mode</source>
        <translation>手動運転</translation>
    </message>
</context>
<context>
    <name>Menu::Models::NodeModel</name>
    <message>
        <source>No option selected</source>
        <translation>選択なし</translation>
    </message>
</context>
<context>
    <name>Menu::Models::SystemMessagesModel</name>
    <message>
        <source>AllFansVitalAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>全ファンアラーム</translation>
    </message>
    <message>
        <source>OneExtFanDriveAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>ACファン駆動アラーム</translation>
    </message>
    <message>
        <source>OneMonitorReglAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>測定監視アラーム</translation>
    </message>
    <message>
        <source>PadWaterFlowSpAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>水流量設定値センサーエラー</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>外部機器アラーム</translation>
    </message>
    <message>
        <source>OneFanVitalAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>ファンアラーム</translation>
    </message>
    <message>
        <source>OneExtFanAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>モーター保護エラー発生</translation>
    </message>
    <message>
        <source>OneCirculationPumpWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>ポンプアラーム</translation>
    </message>
    <message>
        <source>OneCirculationPumpMonitorWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>ポンプ切替運転異常</translation>
    </message>
    <message>
        <source>OneValveEmcyAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>バルブ非常運転</translation>
    </message>
    <message>
        <source>DawWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>DAWspray接続エラー</translation>
    </message>
    <message>
        <source>OneMonitorReglWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>測定監視警告</translation>
    </message>
    <message>
        <source>OneSensorAlarmActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>センサーエラー</translation>
    </message>
    <message>
        <source>OneTxio8WarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>TXIO 08異常</translation>
    </message>
    <message>
        <source>OneModbusWatchdogWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>Modbusウォッチドッグ作動</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>水流量監視警告</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>散水時間によりパッドの保守を予定してください</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>総運転時間によりパッドの保守を予定してください</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>散水時間によりパッドの保守時期を超過しました</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>総運転時間によりパッドの保守時期を超過しました</translation>
    </message>
    <message>
        <source>ConductivityWarnActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>導電率警告</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorWarningActive</source>
        <comment>SystemMessagesModel</comment>
        <translation>外部機器警告</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>MenuDate</name>
    <message>
        <source>System date</source>
        <translation type="unfinished">システム日付</translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished">日</translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished">年</translation>
    </message>
    <message>
        <source>OK: set date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuEvents</name>
    <message>
        <source>Events</source>
        <translation type="unfinished">イベント</translation>
    </message>
    <message>
        <source>No events.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuFonts</name>
    <message>
        <source>Display font</source>
        <translation type="unfinished">表示フォント</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuShutdown</name>
    <message>
        <source>System shutdown</source>
        <translation type="unfinished">システム停止</translation>
    </message>
    <message>
        <source>Restart system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power off system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart application</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuSystemSlots</name>
    <message>
        <source>System Slots</source>
        <translation type="unfinished">システムスロット</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System inactive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot name: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuTime</name>
    <message>
        <source>System time</source>
        <translation type="unfinished">システム時刻</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished">時間</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished">分</translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished">秒</translation>
    </message>
    <message>
        <source>OK: set time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuUpdate</name>
    <message>
        <source>System update</source>
        <translation type="unfinished">システム更新</translation>
    </message>
    <message>
        <source>Update successfull. Reset now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update service idle.</source>
        <translation type="unfinished"></translation>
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
        <translation>Modbus例外応答。</translation>
    </message>
    <message>
        <source>Wrong Channel Response.</source>
        <translation>誤ったチャネルからの応答。</translation>
    </message>
    <message>
        <source>Timeout error5.</source>
        <translation>タイムアウトエラー5。</translation>
    </message>
    <message>
        <source>Timeout error1.</source>
        <translation>タイムアウトエラー1。</translation>
    </message>
    <message>
        <source>Timeout error2.</source>
        <translation>タイムアウトエラー2。</translation>
    </message>
    <message>
        <source>Timeout error3.</source>
        <translation>タイムアウトエラー3。</translation>
    </message>
    <message>
        <source>Timeout error4.</source>
        <translation>タイムアウトエラー4。</translation>
    </message>
</context>
<context>
    <name>Net::Modbus::ModbusTcpServerImpl</name>
    <message>
        <source>Invalid connection settings for TCP communication specified.</source>
        <translation>TCP通信の接続設定が無効です。</translation>
    </message>
</context>
<context>
    <name>NumberEditor</name>
    <message>
        <source>Step %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PadServicePage</name>
    <message>
        <source>Service interval reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-warning confirmed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad wetting not active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset service interval?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-warning not active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-warning already confirmed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm pre-warning?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation not yet taken.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamSetPage</name>
    <message>
        <source>Maximum number of configurations has been reached!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB storage device not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No configuration found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read configuration %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration %1 is not compatible with this device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading configuration. Please wait ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load configuration %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save backup before loading configuration?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup saved as %1. Continue loading configuration %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create backup!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save configuration!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current configuration?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration successfully saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not import configuration %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration %1 successfully imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration %1 successfully exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not export configuration %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration %1 successfully deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete configuration %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory settings not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to factory settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save backup before resetting to factory settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup saved as %1. Reset to factory settings now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting to factory settings. Please wait ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load factory settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory settings successfully saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save factory settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save factory settings now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite existing factory settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to delivery settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save backup before resetting to delivery settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup saved as %1. Reset to delivery settings now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting to delivery settings. Please wait ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordProtectionCore</name>
    <message>
        <source>Too many wrong entries. Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password protection not enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password protection already unlocked. Lock now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password protection successfully activated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the unlock password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password protection successfully unlocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong unlock password. Retry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password protection active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter current password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password. Retry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the new password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid password. Retry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password matches current. Retry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat the new password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords not match. Retry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password successfully set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the password!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password recovery not enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the recovery password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong recovery password. Retry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default password now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password successfully restored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QModbusClient</name>
    <message>
        <source>An invalid response has been received.</source>
        <translation>無効な応答を受信しました。</translation>
    </message>
    <message>
        <source>Device not connected.</source>
        <translation>デバイスが接続されていません。</translation>
    </message>
    <message>
        <source>Invalid Modbus request.</source>
        <translation>無効なModbus要求です。</translation>
    </message>
</context>
<context>
    <name>ShutdownConfirmPage</name>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>press OK to confirm.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupAgreement</name>
    <message>
        <source>Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected language only applies to the commissioning menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The standard language after commissioning is English and can be freely selected from the main menu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupDateTime</name>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupDone</name>
    <message>
        <source>Start-up done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commissioning is complete. Press &gt; to start the unit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupFanScan</name>
    <message>
        <source>Fan scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking fans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished">接続済み</translation>
    </message>
    <message>
        <source>Compatible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing</source>
        <translation type="unfinished">未検出</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n/a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupFans</name>
    <message>
        <source>At least one control function must be switched on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a valid fan drive type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commissioning of pad wetting with automatic purge is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan ID %1 is not compatible with speed of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupHeatExchanger</name>
    <message>
        <source>Commissioning of automatic purge is only possible with one coil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commissioning of pad wetting is only possible with one coil.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupLanguage</name>
    <message>
        <source>Language</source>
        <translation type="unfinished">言語</translation>
    </message>
</context>
<context>
    <name>StartupMode</name>
    <message>
        <source>Start-up mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue start-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusPage</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller running</source>
        <translation type="unfinished">コントローラー稼働中</translation>
    </message>
    <message>
        <source>Coils: %1</source>
        <translation type="unfinished">コイル: %1</translation>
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
        <translation>オフ</translation>
    </message>
    <message>
        <source>on</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>暖房</translation>
    </message>
    <message>
        <source>cooling</source>
        <translation>冷却</translation>
    </message>
    <message>
        <source>undershot</source>
        <translation>下回り</translation>
    </message>
    <message>
        <source>overrun</source>
        <translation>超過</translation>
    </message>
</context>
<context>
    <name>TextsDataPoint</name>
    <message>
        <source>with offset</source>
        <comment>Control value (with offset)</comment>
        <translation>オフセット付き</translation>
    </message>
    <message>
        <source>calculated</source>
        <comment>Fan speed (calculated)</comment>
        <translation>計算値</translation>
    </message>
    <message>
        <source>total</source>
        <comment>Total air volume</comment>
        <translation>合計</translation>
    </message>
    <message>
        <source>no value</source>
        <comment>Indication for a missing value.</comment>
        <translation>値なし</translation>
    </message>
</context>
<context>
    <name>TextsEnumType</name>
    <message>
        <source>GenericDevice</source>
        <translation>汎用機器</translation>
    </message>
    <message>
        <source>ThdFilter</source>
        <translation>THDフィルター</translation>
    </message>
    <message>
        <source>Auto internal</source>
        <translation>自動（内部）</translation>
    </message>
    <message>
        <source>Auto external analog</source>
        <translation>自動（外部アナログ）</translation>
    </message>
    <message>
        <source>Auto external bus</source>
        <translation>自動（外部バス）</translation>
    </message>
    <message>
        <source>Slave external analog</source>
        <translation>スレーブ（外部アナログ）</translation>
    </message>
    <message>
        <source>Slave external bus</source>
        <translation>スレーブ（外部バス）</translation>
    </message>
    <message>
        <source>Condenser</source>
        <translation>凝縮器</translation>
    </message>
    <message>
        <source>Dry cooler</source>
        <translation>ドライクーラー</translation>
    </message>
    <message>
        <source>Bar (pressure setpoint)</source>
        <translation>bar（圧力設定値）</translation>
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
        <translation>エラーなし</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>接続エラー</translation>
    </message>
    <message>
        <source>Initialization error</source>
        <translation>初期化エラー</translation>
    </message>
    <message>
        <source>Operation error</source>
        <translation>運転エラー</translation>
    </message>
    <message>
        <source>Speed error</source>
        <translation>回転数エラー</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>正転</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>逆転</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>冷却</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>暖房</translation>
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
        <translation>SI（°C、bar）</translation>
    </message>
    <message>
        <source>IP (°F, psig)</source>
        <translation>IP（°F、psig）</translation>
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
        <translation>独立</translation>
    </message>
    <message>
        <source>OneColumnDifference</source>
        <translation>1列差</translation>
    </message>
    <message>
        <source>ZeroColumnDifference</source>
        <translation>列差なし</translation>
    </message>
    <message>
        <source>AlongRow</source>
        <translation>列方向</translation>
    </message>
    <message>
        <source>AlongColumn</source>
        <translation>行方向</translation>
    </message>
    <message>
        <source>KeepLastValue</source>
        <translation>最終値を保持</translation>
    </message>
    <message>
        <source>UseBypassValue</source>
        <translation>バイパス値を使用</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>待機</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>障害</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>関連付け</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>SingleFanId</source>
        <translation>個別ファンID</translation>
    </message>
    <message>
        <source>NoFanId</source>
        <translation>ファンIDなし</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>圧力</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>基準</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>StandardTavo</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>CompatibleVrdEc</source>
        <translation>VRD EC互換</translation>
    </message>
    <message>
        <source>DataFormat16Bit</source>
        <translation>16ビット</translation>
    </message>
    <message>
        <source>DataFormat32Bit</source>
        <translation>32ビット</translation>
    </message>
    <message>
        <source>Voltage_0_10V</source>
        <translation>電圧 0-10 V</translation>
    </message>
    <message>
        <source>Voltage_2_10V</source>
        <translation>電圧 2-10 V</translation>
    </message>
    <message>
        <source>Current_0_20mA</source>
        <translation>電流 0-20 mA</translation>
    </message>
    <message>
        <source>Current_4_20mA</source>
        <translation>電流 4-20 mA</translation>
    </message>
    <message>
        <source>ResistanceThermometer</source>
        <translation>測温抵抗体</translation>
    </message>
    <message>
        <source>CustomVoltage</source>
        <translation>電圧（任意）</translation>
    </message>
    <message>
        <source>CustomCurrent</source>
        <translation>電流（任意）</translation>
    </message>
    <message>
        <source>CustomResistance</source>
        <translation>抵抗（任意）</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>ファン</translation>
    </message>
    <message>
        <source>ZpeUio</source>
        <translation>ZPE UIO</translation>
    </message>
    <message>
        <source>AiVoltage_0_10V</source>
        <translation>AI 電圧 0-10 V</translation>
    </message>
    <message>
        <source>AiVoltage_2_10V</source>
        <translation>AI 電圧 2-10 V</translation>
    </message>
    <message>
        <source>AiCurrent_0_20mA</source>
        <translation>AI 電流 0-20 mA</translation>
    </message>
    <message>
        <source>AiCurrent_4_20mA</source>
        <translation>AI 電流 4-20 mA</translation>
    </message>
    <message>
        <source>AiResistanceThermometer</source>
        <translation>AI 測温抵抗体</translation>
    </message>
    <message>
        <source>AiCustomVoltage</source>
        <translation>AI 電圧（任意）</translation>
    </message>
    <message>
        <source>AiCustomCurrent</source>
        <translation>AI 電流（任意）</translation>
    </message>
    <message>
        <source>AiCustomResistance</source>
        <translation>AI 抵抗（任意）</translation>
    </message>
    <message>
        <source>DigitalInput</source>
        <translation>デジタル入力</translation>
    </message>
    <message>
        <source>DigitalOutput</source>
        <translation>デジタル出力</translation>
    </message>
    <message>
        <source>AoVoltage_0_10V</source>
        <translation>AO 電圧 0-10 V</translation>
    </message>
    <message>
        <source>AoVoltage_2_10V</source>
        <translation>AO 電圧 2-10 V</translation>
    </message>
    <message>
        <source>AoCurrent_0_20mA</source>
        <translation>AO 電流 0-20 mA</translation>
    </message>
    <message>
        <source>AoCurrent_4_20mA</source>
        <translation>AO 電流 4-20 mA</translation>
    </message>
    <message>
        <source>AoCustomVoltage</source>
        <translation>AO 電圧（任意）</translation>
    </message>
    <message>
        <source>AoCustomCurrent</source>
        <translation>AO 電流（任意）</translation>
    </message>
    <message>
        <source>HrcStepControl</source>
        <translation>段階制御</translation>
    </message>
    <message>
        <source>HrcContinuousControl</source>
        <translation>連続制御</translation>
    </message>
    <message>
        <source>HrcTempSetpoint</source>
        <translation>温度設定値</translation>
    </message>
    <message>
        <source>HrcRelTempSetpoint</source>
        <translation>相対温度設定値</translation>
    </message>
    <message>
        <source>HrcTempSetpointExternalAnalog</source>
        <translation>温度設定値（外部アナログ）</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>EcFan</source>
        <translation>ECファン</translation>
    </message>
    <message>
        <source>AnalogFanDrive</source>
        <translation>アナログファン駆動</translation>
    </message>
    <message>
        <source>FrequencyDrive</source>
        <translation>インバーター</translation>
    </message>
    <message>
        <source>PerLitre</source>
        <translation>リットル当たり</translation>
    </message>
    <message>
        <source>PerCubicMetre</source>
        <translation>立方メートル当たり</translation>
    </message>
    <message>
        <source>PerGallon</source>
        <translation>ガロン当たり</translation>
    </message>
    <message>
        <source>PerCubicFoot</source>
        <translation>立方フィート当たり</translation>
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
        <translation>DRUN（旧型）</translation>
    </message>
    <message>
        <source>KeepLastBusValue</source>
        <translation>最終バス値を保持</translation>
    </message>
    <message>
        <source>SwitchToAutoInternal</source>
        <translation>自動（内部）に切替</translation>
    </message>
    <message>
        <source>SystemBoot</source>
        <translation>システム起動</translation>
    </message>
    <message>
        <source>PowerOnReset</source>
        <translation>電源投入リセット</translation>
    </message>
    <message>
        <source>IocFirmwareWatchdog</source>
        <translation>IOCファームウェア監視</translation>
    </message>
    <message>
        <source>IocModbusWatchdog</source>
        <translation>IOC Modbus監視</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>DigitalSignal</source>
        <translation>デジタル信号</translation>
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
        <translation>最大水流量</translation>
    </message>
    <message>
        <source>ControlledWaterFlow</source>
        <translation>制御水流量</translation>
    </message>
</context>
<context>
    <name>TextsMenuLevel</name>
    <message>
        <source>Coil #%1</source>
        <translation>コイル%1</translation>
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
        <translation>ファン%1</translation>
    </message>
    <message>
        <source>Temperature sensor #%1</source>
        <translation>温度センサー%1</translation>
    </message>
    <message>
        <source>Pressure sensor #%1</source>
        <translation>圧力センサー%1</translation>
    </message>
    <message>
        <source>Temperature setpoint signal #%1</source>
        <translation>温度設定値信号%1</translation>
    </message>
    <message>
        <source>Pressure setpoint signal #%1</source>
        <translation>圧力設定値信号%1</translation>
    </message>
    <message>
        <source>Fan controlled value signal #%1</source>
        <translation>ファン制御値信号%1</translation>
    </message>
    <message>
        <source>Temperature setpoint offset signal #%1</source>
        <translation>温度設定値オフセット信号%1</translation>
    </message>
    <message>
        <source>Pressure setpoint offset signal #%1</source>
        <translation>圧力設定値オフセット信号%1</translation>
    </message>
    <message>
        <source>Humidity sensor #%1</source>
        <translation>湿度センサー%1</translation>
    </message>
    <message>
        <source>Conductivity sensor #%1</source>
        <translation>導電率センサー%1</translation>
    </message>
    <message>
        <source>Fan group #%1</source>
        <translation>ファングループ%1</translation>
    </message>
    <message>
        <source>Water section %1</source>
        <translation>水セクション%1</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>HomeAutoModeForCoil</source>
        <translation>自動運転</translation>
    </message>
    <message>
        <source>HomeSlaveModeForCoil</source>
        <translation>スレーブ運転</translation>
    </message>
    <message>
        <source>HomeManualModeForCoil</source>
        <translation>手動運転</translation>
    </message>
    <message>
        <source>HomeForFanGroup</source>
        <translation>ファングループ</translation>
    </message>
    <message>
        <source>HomeHydropadAutoModeDrain</source>
        <translation>パッド散水</translation>
    </message>
    <message>
        <source>HomeHydropadAutoModeFlowSpBase</source>
        <translation>パッド散水</translation>
    </message>
    <message>
        <source>HomeHydropadAutoModeFlowPv</source>
        <translation>パッド散水</translation>
    </message>
    <message>
        <source>HomeHydropadManualModeFlowPv</source>
        <translation>パッド散水</translation>
    </message>
    <message>
        <source>HomeHydropadFanCv</source>
        <translation>パッド散水</translation>
    </message>
    <message>
        <source>HomeHydropadSplitWettingSectionAutoMode</source>
        <translation>パッド散水</translation>
    </message>
    <message>
        <source>HomeHydropadSplitWettingSectionManualMode</source>
        <translation>パッド散水</translation>
    </message>
    <message>
        <source>HomeHydropadServiceWetting</source>
        <translation>パッド散水</translation>
    </message>
    <message>
        <source>HomeHydropadServiceUptime</source>
        <translation>パッド散水</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>メインメニュー</translation>
    </message>
    <message>
        <source>Setpoints</source>
        <translation>設定値</translation>
    </message>
    <message>
        <source>System date</source>
        <translation>システム日付</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>システム時刻</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>システム更新</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>システムスロット</translation>
    </message>
    <message>
        <source>System shutdown</source>
        <translation>システム停止</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>計測値</translation>
    </message>
    <message>
        <source>Readings Coil</source>
        <translation>コイル計測値</translation>
    </message>
    <message>
        <source>Analog inputs</source>
        <translation>アナログ入力</translation>
    </message>
    <message>
        <source>Analog outputs</source>
        <translation>アナログ出力</translation>
    </message>
    <message>
        <source>Digital inputs</source>
        <translation>デジタル入力</translation>
    </message>
    <message>
        <source>Digital outputs</source>
        <translation>デジタル出力</translation>
    </message>
    <message>
        <source>ReadingsForTxioUio1</source>
        <translation>TXIO 08 入出力</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>ファン</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>センサー</translation>
    </message>
    <message>
        <source>Temperature sensor</source>
        <translation>温度センサー</translation>
    </message>
    <message>
        <source>Pressure sensor</source>
        <translation>圧力センサー</translation>
    </message>
    <message>
        <source>Temperature setpoint signal</source>
        <translation>温度設定値信号</translation>
    </message>
    <message>
        <source>Pressure setpoint signal</source>
        <translation>圧力設定値信号</translation>
    </message>
    <message>
        <source>Fan controlled value signal</source>
        <translation>ファン制御値信号</translation>
    </message>
    <message>
        <source>Temperature setpoint offset signal</source>
        <translation>温度設定値オフセット信号</translation>
    </message>
    <message>
        <source>Pressure setpoint offset signal</source>
        <translation>圧力設定値オフセット信号</translation>
    </message>
    <message>
        <source>Humidity sensor</source>
        <translation>湿度センサー</translation>
    </message>
    <message>
        <source>ReadingsForFanGroup</source>
        <translation>ファングループ計測値</translation>
    </message>
    <message>
        <source>ReadingsHydroPad</source>
        <translation>パッド散水</translation>
    </message>
    <message>
        <source>ReadingsHydroPadSplitWettingSection</source>
        <translation>水セクション</translation>
    </message>
    <message>
        <source>ReadingsAutomaticPurge</source>
        <translation>自動ブロー</translation>
    </message>
    <message>
        <source>Conductivity sensor</source>
        <translation>導電率センサー</translation>
    </message>
    <message>
        <source>System status</source>
        <translation>システムステータス</translation>
    </message>
    <message>
        <source>TXIO 08</source>
        <translation>TXIO 08</translation>
    </message>
    <message>
        <source>Network status</source>
        <translation>ネットワークステータス</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>イーサネット</translation>
    </message>
    <message>
        <source>IPv4 settings</source>
        <translation>IPv4設定</translation>
    </message>
    <message>
        <source>IPv6 settings</source>
        <translation>IPv6設定</translation>
    </message>
    <message>
        <source>StatusForFanGroup</source>
        <translation>ファングループステータス</translation>
    </message>
    <message>
        <source>StatusForCoil</source>
        <translation>コイルステータス</translation>
    </message>
    <message>
        <source>StatusHrcOperationForCoil</source>
        <translation>熱回収運転</translation>
    </message>
    <message>
        <source>StatusHrcSystemForCoil</source>
        <translation>熱回収システム</translation>
    </message>
    <message>
        <source>StatusBypassValveForCoil</source>
        <translation>バイパス弁</translation>
    </message>
    <message>
        <source>StatusHrcValveForCoil</source>
        <translation>熱回収弁</translation>
    </message>
    <message>
        <source>StatusHydroPad</source>
        <translation>パッド散水</translation>
    </message>
    <message>
        <source>StatusAutomaticPurge</source>
        <translation>自動ブロー</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Fans bypass mode</source>
        <translation>ファンバイパスモード</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>I/O configuration</source>
        <translation>入出力設定</translation>
    </message>
    <message>
        <source>ServiceIoForTxioUio1</source>
        <translation>TXIO 08 入出力</translation>
    </message>
    <message>
        <source>FactorySettings</source>
        <translation>工場設定</translation>
    </message>
    <message>
        <source>FactorySettingsLoad</source>
        <translation>工場設定を読み込む</translation>
    </message>
    <message>
        <source>FactorySettingsSave</source>
        <translation>工場設定を保存</translation>
    </message>
    <message>
        <source>ConfirmDeliverySettings</source>
        <translation>出荷時設定を確認</translation>
    </message>
    <message>
        <source>ParamSet</source>
        <translation>パラメーターセット</translation>
    </message>
    <message>
        <source>ParamSetLoad</source>
        <translation>パラメーターセットを読み込む</translation>
    </message>
    <message>
        <source>ParamSetLoadInternal</source>
        <translation>内部メモリから読み込む</translation>
    </message>
    <message>
        <source>ParamSetLoadExternal</source>
        <translation>USBメモリから読み込む</translation>
    </message>
    <message>
        <source>ParamSetSave</source>
        <translation>パラメーターセットを保存</translation>
    </message>
    <message>
        <source>ParamSetSaveInternal</source>
        <translation>内部メモリに保存</translation>
    </message>
    <message>
        <source>ParamSetSaveExternal</source>
        <translation>USBメモリに保存</translation>
    </message>
    <message>
        <source>ParamSetImport</source>
        <translation>パラメーターセットをインポート</translation>
    </message>
    <message>
        <source>ParamSetExport</source>
        <translation>パラメーターセットをエクスポート</translation>
    </message>
    <message>
        <source>ParamSetDeleteInternal</source>
        <translation>パラメーターセットを削除</translation>
    </message>
    <message>
        <source>Fieldbus settings</source>
        <translation>フィールドバス設定</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Modbus RTU settings</source>
        <translation>Modbus RTU設定</translation>
    </message>
    <message>
        <source>ServiceFieldbusModbusRtuWatchdog</source>
        <translation>Modbus RTUウォッチドッグ</translation>
    </message>
    <message>
        <source>Modbus TCP settings</source>
        <translation>Modbus TCP設定</translation>
    </message>
    <message>
        <source>ServiceFieldbusModbusTcpWatchdog</source>
        <translation>Modbus TCPウォッチドッグ</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>標準モード</translation>
    </message>
    <message>
        <source>Control parameters</source>
        <translation>制御パラメーター</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>ネットワーク設定</translation>
    </message>
    <message>
        <source>Ethernet settings</source>
        <translation>イーサネット設定</translation>
    </message>
    <message>
        <source>Cellular settings</source>
        <translation>モバイル通信設定</translation>
    </message>
    <message>
        <source>Wifi settings</source>
        <translation>Wi-Fi設定</translation>
    </message>
    <message>
        <source>Manual settings</source>
        <translation>手動設定</translation>
    </message>
    <message>
        <source>Coils configuration</source>
        <translation>コイル設定</translation>
    </message>
    <message>
        <source>Config Coil</source>
        <translation>コイル設定</translation>
    </message>
    <message>
        <source>Fans configuration</source>
        <translation>ファン設定</translation>
    </message>
    <message>
        <source>Fan configuration</source>
        <translation>ファン個別設定</translation>
    </message>
    <message>
        <source>Heat exchanger configuration</source>
        <translation>熱交換器設定</translation>
    </message>
    <message>
        <source>Regulation configuration</source>
        <translation>制御設定</translation>
    </message>
    <message>
        <source>HeatReglModeControlSignal</source>
        <translation>暖房モード制御信号</translation>
    </message>
    <message>
        <source>RegulationReleaseSignalForCoil</source>
        <translation>許可信号</translation>
    </message>
    <message>
        <source>RegulationFanLockSignalForCoil</source>
        <translation>ファンロック信号</translation>
    </message>
    <message>
        <source>Coil regulation</source>
        <translation>コイル制御</translation>
    </message>
    <message>
        <source>Fan regulation</source>
        <translation>ファン制御</translation>
    </message>
    <message>
        <source>Fan group regulation</source>
        <translation>ファングループ制御</translation>
    </message>
    <message>
        <source>Setpoint regulation</source>
        <translation>設定値制御</translation>
    </message>
    <message>
        <source>Master external regulation</source>
        <translation>外部マスター制御</translation>
    </message>
    <message>
        <source>SwitchSetpointControlSignalForCoil</source>
        <translation>設定値切替信号</translation>
    </message>
    <message>
        <source>Nightsetback</source>
        <translation>夜間運転制限</translation>
    </message>
    <message>
        <source>NightSetbackControlSignal</source>
        <translation>夜間運転制限制御信号</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Setpoint offset</source>
        <translation>設定値オフセット</translation>
    </message>
    <message>
        <source>FunctionsLimitSpOffsetMaxForCoil</source>
        <translation>オフセット制限</translation>
    </message>
    <message>
        <source>FunctionsLimitSpOffsetMaxControlSignalForCoil</source>
        <translation>オフセット制限制御信号</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>手動運転</translation>
    </message>
    <message>
        <source>ManualModeMotorManagement</source>
        <translation>モーター管理</translation>
    </message>
    <message>
        <source>ManualModeHydroPad</source>
        <translation>パッド散水</translation>
    </message>
    <message>
        <source>ManualModeValveForCoil</source>
        <translation>弁</translation>
    </message>
    <message>
        <source>ManualModeControlSignal</source>
        <translation>手動運転制御信号</translation>
    </message>
    <message>
        <source>Break free</source>
        <translation>固着解除</translation>
    </message>
    <message>
        <source>Energy balance function</source>
        <translation>エネルギーバランス機能</translation>
    </message>
    <message>
        <source>Super low capacity motor management</source>
        <translation>超低負荷モーター管理</translation>
    </message>
    <message>
        <source>FunctionsSlcmmPid</source>
        <translation>SLCMM制御パラメーター</translation>
    </message>
    <message>
        <source>FunctionsSlcmmControlSignal</source>
        <translation>SLCMM制御信号</translation>
    </message>
    <message>
        <source>Boost function</source>
        <translation>ブースト機能</translation>
    </message>
    <message>
        <source>LCMM configuration</source>
        <translation>LCMM設定</translation>
    </message>
    <message>
        <source>Fans maintenance run</source>
        <translation>ファンメンテナンス運転</translation>
    </message>
    <message>
        <source>MaintenanceRunControlSignalForFanGroup</source>
        <translation>メンテナンス運転制御信号</translation>
    </message>
    <message>
        <source>Inverse run</source>
        <translation>逆転運転</translation>
    </message>
    <message>
        <source>FunctionsInverseRunForCoil</source>
        <translation>逆転運転</translation>
    </message>
    <message>
        <source>InverseRunControlSignal</source>
        <translation>逆転運転制御信号</translation>
    </message>
    <message>
        <source>Subcooler</source>
        <translation>サブクーラー</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoil</source>
        <translation>循環ポンプ監視</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump0</source>
        <translation>ポンプ1</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump1</source>
        <translation>ポンプ2</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump0StartOperation</source>
        <translation>ポンプ1を起動</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump1StartOperation</source>
        <translation>ポンプ2を起動</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump0ResetPumpData</source>
        <translation>ポンプ1データをリセット</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilForCirculationPump1ResetPumpData</source>
        <translation>ポンプ2データをリセット</translation>
    </message>
    <message>
        <source>FunctionsCirculationPumpMonitorForCoilResetPumpData</source>
        <translation>ポンプデータをリセット</translation>
    </message>
    <message>
        <source>StartupParamSetLoad</source>
        <translation>パラメーターセットを読み込む</translation>
    </message>
    <message>
        <source>StartupHeatExchanger</source>
        <translation>熱交換器</translation>
    </message>
    <message>
        <source>StartupSystem</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>StartupHydroPad</source>
        <translation>パッド散水</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>表示フォント</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>DiagnosisForFan</source>
        <translation>ファン診断</translation>
    </message>
    <message>
        <source>DiagnosisForFlowControlForCoil</source>
        <translation>流量制御診断</translation>
    </message>
    <message>
        <source>DiagnosisHydroPad</source>
        <translation>パッド散水診断</translation>
    </message>
    <message>
        <source>DiagnosisMonitors</source>
        <translation>監視</translation>
    </message>
    <message>
        <source>Fan alarms</source>
        <translation>ファンアラーム</translation>
    </message>
    <message>
        <source>Fan warnings</source>
        <translation>ファン警告</translation>
    </message>
    <message>
        <source>ServicePages</source>
        <translation>サービスページ</translation>
    </message>
    <message>
        <source>StatusPages</source>
        <translation>ステータスページ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>BypassValveForCoil</source>
        <translation>バイパス弁</translation>
    </message>
    <message>
        <source>BypassValveLimitValvePosMaxForCoil</source>
        <translation>弁開度制限</translation>
    </message>
    <message>
        <source>BypassValveLimitValvePosMaxControlSignalForCoil</source>
        <translation>弁開度制限制御信号</translation>
    </message>
    <message>
        <source>BypassValveEmcyForCoil</source>
        <translation>バイパス弁非常時</translation>
    </message>
    <message>
        <source>HrcOperation</source>
        <translation>熱回収運転</translation>
    </message>
    <message>
        <source>HrcOperationForCoil</source>
        <translation>熱回収運転</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveConfigForCoil</source>
        <translation>熱回収弁設定</translation>
    </message>
    <message>
        <source>HrcSystemForCoil</source>
        <translation>熱回収システム</translation>
    </message>
    <message>
        <source>HrcRequestControlSignalForCoil</source>
        <translation>熱回収要求信号</translation>
    </message>
    <message>
        <source>HrcValveEmcyForCoil</source>
        <translation>熱回収弁非常時</translation>
    </message>
    <message>
        <source>HrcPidForCoil</source>
        <translation>熱回収制御パラメーター</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpForCoil</source>
        <translation>循環ポンプアラーム</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpForCoilForCirculationPump0</source>
        <translation>ポンプ1</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpForCoilForCirculationPump1</source>
        <translation>ポンプ2</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpControlSignalForCirculationPump0</source>
        <translation>ポンプ1アラーム信号</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpControlSignalForCirculationPump1</source>
        <translation>ポンプ2アラーム信号</translation>
    </message>
    <message>
        <source>StatusMonitors</source>
        <translation>監視</translation>
    </message>
    <message>
        <source>StatusMonitorsAmbientTemp</source>
        <translation>外気温度</translation>
    </message>
    <message>
        <source>StatusMonitorsAmbientHumidity</source>
        <translation>外気湿度</translation>
    </message>
    <message>
        <source>StatusMonitorsWetBulbTemp</source>
        <translation>湿球温度</translation>
    </message>
    <message>
        <source>StatusMonitorsForCoil</source>
        <translation>コイル監視</translation>
    </message>
    <message>
        <source>StatusMonitorsInletTempForCoil</source>
        <translation>入口温度</translation>
    </message>
    <message>
        <source>StatusMonitorsOutletTempForCoil</source>
        <translation>出口温度</translation>
    </message>
    <message>
        <source>StatusMonitorsBrinePressForCoil</source>
        <translation>ブライン圧力</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadInletTempOutletTempForCoil</source>
        <translation>ΔT 入口/出口</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadOutletTempAmbientTempForCoil</source>
        <translation>ΔT 出口/外気</translation>
    </message>
    <message>
        <source>StatusMonitorsRefrigPressForCoil</source>
        <translation>冷媒圧力</translation>
    </message>
    <message>
        <source>StatusMonitorsRefrigTempForCoil</source>
        <translation>冷媒温度</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadRefrigTempAmbientTempForCoil</source>
        <translation>ΔT 冷媒/外気</translation>
    </message>
    <message>
        <source>StatusMonitorsHrcAdvancedControlTempForCoil</source>
        <translation>熱回収制御温度</translation>
    </message>
    <message>
        <source>StatusMonitorsSpreadInletTempHrcAdvancedControlTempForCoil</source>
        <translation>ΔT 入口/熱回収制御</translation>
    </message>
    <message>
        <source>ConfigMonitors</source>
        <translation>監視</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientTemp</source>
        <translation>外気温度</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientHumidity</source>
        <translation>外気湿度</translation>
    </message>
    <message>
        <source>ConfigMonitorsWetBulbTemp</source>
        <translation>湿球温度</translation>
    </message>
    <message>
        <source>ConfigMonitorsForCoil</source>
        <translation>コイル監視</translation>
    </message>
    <message>
        <source>ConfigMonitorsInletTempForCoil</source>
        <translation>入口温度</translation>
    </message>
    <message>
        <source>ConfigMonitorsOutletTempForCoil</source>
        <translation>出口温度</translation>
    </message>
    <message>
        <source>ConfigMonitorsBrinePressForCoil</source>
        <translation>ブライン圧力</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempOutletTempForCoil</source>
        <translation>ΔT 入口/出口</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadOutletTempAmbientTempForCoil</source>
        <translation>ΔT 出口/外気</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigPressForCoil</source>
        <translation>冷媒圧力</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigTempForCoil</source>
        <translation>冷媒温度</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadRefrigTempAmbientTempForCoil</source>
        <translation>ΔT 冷媒/外気</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientTempAlarmSignals</source>
        <translation>アラーム信号</translation>
    </message>
    <message>
        <source>ConfigMonitorsAmbientHumidityAlarmSignals</source>
        <translation>アラーム信号</translation>
    </message>
    <message>
        <source>ConfigMonitorsWetBulbTempAlarmSignals</source>
        <translation>アラーム信号</translation>
    </message>
    <message>
        <source>ConfigMonitorsInletTempAlarmSignalsForCoil</source>
        <translation>アラーム信号</translation>
    </message>
    <message>
        <source>ConfigMonitorsOutletTempAlarmSignalsForCoil</source>
        <translation>アラーム信号</translation>
    </message>
    <message>
        <source>ConfigMonitorsBrinePressAlarmSignalsForCoil</source>
        <translation>アラーム信号</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempOutletTempAlarmSignalsForCoil</source>
        <translation>アラーム信号</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadOutletTempAmbientTempAlarmSignalsForCoil</source>
        <translation>アラーム信号</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigPressAlarmSignalsForCoil</source>
        <translation>アラーム信号</translation>
    </message>
    <message>
        <source>ConfigMonitorsRefrigTempAlarmSignalsForCoil</source>
        <translation>アラーム信号</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadRefrigTempAmbientTempAlarmSignalsForCoil</source>
        <translation>アラーム信号</translation>
    </message>
    <message>
        <source>ConfigMonitorsHrcAdvancedControlTempForCoil</source>
        <translation>熱回収制御温度</translation>
    </message>
    <message>
        <source>ConfigMonitorsHrcAdvancedControlTempAlarmSignalsForCoil</source>
        <translation>アラーム信号</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempHrcAdvancedControlTempForCoil</source>
        <translation>ΔT 入口/熱回収制御</translation>
    </message>
    <message>
        <source>ConfigMonitorsSpreadInletTempHrcAdvancedControlTempAlarmSignalsForCoil</source>
        <translation>アラーム信号</translation>
    </message>
    <message>
        <source>ServiceDawSpray</source>
        <translation>DAWspray</translation>
    </message>
    <message>
        <source>ServiceHydroPad</source>
        <translation>パッド散水</translation>
    </message>
    <message>
        <source>HydroPadRegulation</source>
        <translation>パッド制御</translation>
    </message>
    <message>
        <source>HydroPadRegulationPid</source>
        <translation>制御パラメーター</translation>
    </message>
    <message>
        <source>HydroPadRegulationWetting</source>
        <translation>散水</translation>
    </message>
    <message>
        <source>HydroPadRegulationDraining</source>
        <translation>排水</translation>
    </message>
    <message>
        <source>HydroPadDrainingExternalControlSignal</source>
        <translation>外部排水信号</translation>
    </message>
    <message>
        <source>HydroPadRegulationFullLoad</source>
        <translation>全負荷</translation>
    </message>
    <message>
        <source>HydroPadFullLoadControlsignal</source>
        <translation>全負荷制御信号</translation>
    </message>
    <message>
        <source>HydroPadReleaseWettingControlSignal</source>
        <translation>散水許可信号</translation>
    </message>
    <message>
        <source>HydroPadAirParameters</source>
        <translation>空気パラメーター</translation>
    </message>
    <message>
        <source>HydroPadWaterMeter</source>
        <translation>水量計</translation>
    </message>
    <message>
        <source>HydroPadSurge</source>
        <translation>フラッシング</translation>
    </message>
    <message>
        <source>HydroPadMonitors</source>
        <translation>監視</translation>
    </message>
    <message>
        <source>HydroPadMonitorWaterFlowDeviation</source>
        <translation>水流量偏差</translation>
    </message>
    <message>
        <source>HydroPadMonitorServiceInterval</source>
        <translation>サービス間隔</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalWetting</source>
        <translation>散水時間</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalUptime</source>
        <translation>総時間</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalReset</source>
        <translation>サービス間隔をリセット</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalWettingConfirm</source>
        <translation>散水時間予告警告を確認</translation>
    </message>
    <message>
        <source>HydroPadServiceIntervalUptimeConfirm</source>
        <translation>総時間予告警告を確認</translation>
    </message>
    <message>
        <source>HydroPadFanCv</source>
        <translation>パッドファン制御値</translation>
    </message>
    <message>
        <source>HydroPadSplitWetting</source>
        <translation>分割散水</translation>
    </message>
    <message>
        <source>HydroPadSplitWettingSection</source>
        <translation>水セクション</translation>
    </message>
    <message>
        <source>HydroPadSplitWettingSectionWaterMeter</source>
        <translation>セクション水量計</translation>
    </message>
    <message>
        <source>FunctionsAnalogFanDrive</source>
        <translation>アナログファン駆動</translation>
    </message>
    <message>
        <source>FunctionsAnalogFanDriveForFanGroup</source>
        <translation>アナログファン駆動</translation>
    </message>
    <message>
        <source>FunctionsExtFanAlarm</source>
        <translation>外部ファンアラーム</translation>
    </message>
    <message>
        <source>FunctionsExtFanDriveAlarm</source>
        <translation>外部駆動アラーム</translation>
    </message>
    <message>
        <source>ServiceFreeCoolingForCoil</source>
        <translation>フリークーリング</translation>
    </message>
    <message>
        <source>FreeCoolingControl</source>
        <translation>フリークーリング制御</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcy</source>
        <translation>弁非常時</translation>
    </message>
    <message>
        <source>FreeCoolingReleaseControlSignal</source>
        <translation>フリークーリング許可信号</translation>
    </message>
    <message>
        <source>FreeCoolingPid</source>
        <translation>制御パラメーター</translation>
    </message>
    <message>
        <source>FreeCoolingMasterExtern</source>
        <translation>外部マスター</translation>
    </message>
    <message>
        <source>FreeCoolingMasterExternAnalog</source>
        <translation>外部マスター（アナログ）</translation>
    </message>
    <message>
        <source>StatusFreeCoolingForCoil</source>
        <translation>フリークーリング</translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTemp</source>
        <translation>外気温度条件</translation>
    </message>
    <message>
        <source>FreeCoolingCondiSpreadOutletTempAmbientTemp</source>
        <translation>ΔT 出口/外気条件</translation>
    </message>
    <message>
        <source>FreeCoolingCondiTempSpDeviation</source>
        <translation>設定値偏差条件</translation>
    </message>
    <message>
        <source>PasswordProtection</source>
        <translation>パスワード保護</translation>
    </message>
    <message>
        <source>PasswordProtectionUnlockProtection</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>PasswordProtectionChangePassword</source>
        <translation>パスワード変更</translation>
    </message>
    <message>
        <source>PasswordProtectionResetPassword</source>
        <translation>パスワードリセット</translation>
    </message>
    <message>
        <source>DeviceData</source>
        <translation>機器データ</translation>
    </message>
    <message>
        <source>ServiceAutomaticPurge</source>
        <translation>自動ブロー</translation>
    </message>
    <message>
        <source>AutomaticPurgeRegulation</source>
        <translation>ブロー制御</translation>
    </message>
    <message>
        <source>AutomaticPurgeWaterMeter</source>
        <translation>水量計</translation>
    </message>
    <message>
        <source>AutomaticPurgeInletWaterMeter</source>
        <translation>給水量計</translation>
    </message>
    <message>
        <source>AutomaticPurgeOutletWaterMeter</source>
        <translation>排水量計</translation>
    </message>
    <message>
        <source>AutomaticPurgeMonitor</source>
        <translation>導電率監視</translation>
    </message>
    <message>
        <source>AutomaticPurgeReleaseControlSignal</source>
        <translation>ブロー許可信号</translation>
    </message>
    <message>
        <source>AutomaticPurgeExternalControlSignal</source>
        <translation>外部ブロー信号</translation>
    </message>
    <message>
        <source>NoiseBalancer</source>
        <translation>騒音バランサー</translation>
    </message>
    <message>
        <source>NoiseBalancerForFan</source>
        <translation>騒音バランサー</translation>
    </message>
    <message>
        <source>NoiseBalancerForFanGroup</source>
        <translation>騒音バランサー</translation>
    </message>
    <message>
        <source>StatusExtDeviceMonitor</source>
        <translation>外部機器</translation>
    </message>
    <message>
        <source>ExtDeviceMonitor</source>
        <translation>外部機器監視</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorControlSignal</source>
        <translation>外部機器信号</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorIndicationsSignals</source>
        <translation>表示信号</translation>
    </message>
</context>
<context>
    <name>TextsNodeClass</name>
    <message>
        <source>Root</source>
        <translation>ルート</translation>
    </message>
    <message>
        <source>Ioc</source>
        <translation>I/Oコントローラー</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>言語と単位</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <source>Env</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>HeatExchanger</source>
        <translation>熱交換器</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>通信</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>機器</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>センサー</translation>
    </message>
    <message>
        <source>Actuators</source>
        <translation>アクチュエーター</translation>
    </message>
    <message>
        <source>Txio8</source>
        <translation>TXIO 08</translation>
    </message>
    <message>
        <source>DawPad</source>
        <translation>DAWパッド</translation>
    </message>
    <message>
        <source>DawPump</source>
        <translation>DAWポンプ</translation>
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
        <translation>RS-485ポート</translation>
    </message>
    <message>
        <source>EcFan</source>
        <translation>ファン</translation>
    </message>
    <message>
        <source>TempSensor</source>
        <translation>温度センサー</translation>
    </message>
    <message>
        <source>PressSensor</source>
        <translation>圧力センサー</translation>
    </message>
    <message>
        <source>TempSpSignal</source>
        <translation>温度設定値信号</translation>
    </message>
    <message>
        <source>PressSpSignal</source>
        <translation>圧力設定値信号</translation>
    </message>
    <message>
        <source>FanCvSignal</source>
        <translation>ファン制御値信号</translation>
    </message>
    <message>
        <source>TempSpOffsetSignal</source>
        <translation>温度設定値オフセット信号</translation>
    </message>
    <message>
        <source>PressSpOffsetSignal</source>
        <translation>圧力設定値オフセット信号</translation>
    </message>
    <message>
        <source>Coils</source>
        <translation>コイル</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>コイル</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>FanRow</source>
        <translation>ファン列</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>設定値</translation>
    </message>
    <message>
        <source>SwitchSetpoint</source>
        <translation>設定値切替</translation>
    </message>
    <message>
        <source>InletTemp</source>
        <translation>入口温度</translation>
    </message>
    <message>
        <source>OutletTemp</source>
        <translation>出口温度</translation>
    </message>
    <message>
        <source>RefrigPress</source>
        <translation>冷媒圧力</translation>
    </message>
    <message>
        <source>RefrigTemp</source>
        <translation>冷媒温度</translation>
    </message>
    <message>
        <source>Pid</source>
        <translation>制御パラメーター</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>ThresholdDependFanCv</source>
        <translation>しきい値 ファン制御値</translation>
    </message>
    <message>
        <source>FanCv</source>
        <translation>制御値</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>ファン</translation>
    </message>
    <message>
        <source>MaintenanceRun</source>
        <translation>メンテナンス運転</translation>
    </message>
    <message>
        <source>StartMaintenanceRun</source>
        <translation>メンテナンス運転開始</translation>
    </message>
    <message>
        <source>Lcmm</source>
        <translation>LCMM</translation>
    </message>
    <message>
        <source>AmbientTemp</source>
        <translation>外気温度</translation>
    </message>
    <message>
        <source>NightSetback</source>
        <translation>夜間運転制限</translation>
    </message>
    <message>
        <source>StartNightSetback</source>
        <translation>夜間運転制限開始</translation>
    </message>
    <message>
        <source>ManualMode</source>
        <translation>手動運転</translation>
    </message>
    <message>
        <source>StartManualMode</source>
        <translation>手動運転開始</translation>
    </message>
    <message>
        <source>SwitchHeatReglMode</source>
        <translation>暖房モード切替</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>バイパス</translation>
    </message>
    <message>
        <source>BreakFree</source>
        <translation>固着解除</translation>
    </message>
    <message>
        <source>SpOffset</source>
        <translation>設定値オフセット</translation>
    </message>
    <message>
        <source>InverseRun</source>
        <translation>逆転運転</translation>
    </message>
    <message>
        <source>StartInverseRun</source>
        <translation>逆転運転開始</translation>
    </message>
    <message>
        <source>Subcooler</source>
        <translation>サブクーラー</translation>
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
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Eth</source>
        <translation>イーサネット</translation>
    </message>
    <message>
        <source>Wlan</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>WetBulbTemp</source>
        <translation>湿球温度</translation>
    </message>
    <message>
        <source>BrinePress</source>
        <translation>ブライン圧力</translation>
    </message>
    <message>
        <source>ForFanRow</source>
        <translation>ファン列</translation>
    </message>
    <message>
        <source>ForCoil</source>
        <translation>コイル</translation>
    </message>
    <message>
        <source>MotorManagement</source>
        <translation>モーター管理</translation>
    </message>
    <message>
        <source>Regulation</source>
        <translation>制御</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Slcmm</source>
        <translation>SLCMM</translation>
    </message>
    <message>
        <source>BoostMode</source>
        <translation>ブーストモード</translation>
    </message>
    <message>
        <source>EnergyBalance</source>
        <translation>エネルギーバランス</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>FanRows</source>
        <translation>ファン列</translation>
    </message>
    <message>
        <source>FanGroups</source>
        <translation>ファングループ</translation>
    </message>
    <message>
        <source>FanGroup</source>
        <translation>ファングループ</translation>
    </message>
    <message>
        <source>ForFanGroup</source>
        <translation>ファングループ</translation>
    </message>
    <message>
        <source>MasterFanCv</source>
        <translation>マスター制御値</translation>
    </message>
    <message>
        <source>ForSetpoint</source>
        <translation>設定値</translation>
    </message>
    <message>
        <source>ReglMode</source>
        <translation>制御モード</translation>
    </message>
    <message>
        <source>SwitchRelease</source>
        <translation>許可切替</translation>
    </message>
    <message>
        <source>HumiditySensor</source>
        <translation>湿度センサー</translation>
    </message>
    <message>
        <source>AmbientHumidity</source>
        <translation>外気湿度</translation>
    </message>
    <message>
        <source>ForFan</source>
        <translation>ファン</translation>
    </message>
    <message>
        <source>AllReglAlarmActive</source>
        <translation>制御アラーム</translation>
    </message>
    <message>
        <source>AllReglWarningActive</source>
        <translation>制御警告</translation>
    </message>
    <message>
        <source>MotorReglOperationActive</source>
        <translation>モーター制御運転</translation>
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
        <translation>風量</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>ThresholdDependOutletTemp</source>
        <translation>しきい値 出口温度</translation>
    </message>
    <message>
        <source>ThresholdDependRefrigPress</source>
        <translation>しきい値 冷媒圧力</translation>
    </message>
    <message>
        <source>ThresholdDependRefrigTemp</source>
        <translation>しきい値 冷媒温度</translation>
    </message>
    <message>
        <source>ThresholdDependAmbientTemp</source>
        <translation>しきい値 外気温度</translation>
    </message>
    <message>
        <source>ThresholdActive</source>
        <translation>しきい値有効</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>試運転</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>SubcoolerFanCv</source>
        <translation>サブクーラーファン制御値</translation>
    </message>
    <message>
        <source>Nameserver</source>
        <translation>ネームサーバー</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>StandardMode</source>
        <translation>標準モード</translation>
    </message>
    <message>
        <source>FlowControl</source>
        <translation>流量制御</translation>
    </message>
    <message>
        <source>ForBypassValve</source>
        <translation>バイパス弁</translation>
    </message>
    <message>
        <source>ForHrcValve</source>
        <translation>熱回収弁</translation>
    </message>
    <message>
        <source>BypassValvePos</source>
        <translation>バイパス弁開度</translation>
    </message>
    <message>
        <source>HrcValvePos</source>
        <translation>熱回収弁開度</translation>
    </message>
    <message>
        <source>HrcOperation</source>
        <translation>熱回収運転</translation>
    </message>
    <message>
        <source>HrcRequest</source>
        <translation>熱回収要求</translation>
    </message>
    <message>
        <source>SwitchHrcRequest</source>
        <translation>熱回収要求切替</translation>
    </message>
    <message>
        <source>HrcReleaseActive</source>
        <translation>熱回収許可</translation>
    </message>
    <message>
        <source>EmcyOperation</source>
        <translation>非常運転</translation>
    </message>
    <message>
        <source>HrcSystem</source>
        <translation>熱回収システム</translation>
    </message>
    <message>
        <source>ForCirculationPump</source>
        <translation>循環ポンプ</translation>
    </message>
    <message>
        <source>AlarmCirculationPump</source>
        <translation>循環ポンプアラーム</translation>
    </message>
    <message>
        <source>StartAlarmCirculationPump</source>
        <translation>循環ポンプアラーム入力</translation>
    </message>
    <message>
        <source>FanLock</source>
        <translation>ファンロック</translation>
    </message>
    <message>
        <source>SwitchFanLock</source>
        <translation>ファンロック切替</translation>
    </message>
    <message>
        <source>HrcFanLockActive</source>
        <translation>熱回収ファンロック</translation>
    </message>
    <message>
        <source>SwitchLimitSpOffsetMax</source>
        <translation>オフセット制限切替</translation>
    </message>
    <message>
        <source>LimitSpOffsetMax</source>
        <translation>オフセット制限</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMax</source>
        <translation>弁開度制限</translation>
    </message>
    <message>
        <source>SwitchLimitBypassValvePosMax</source>
        <translation>弁開度制限切替</translation>
    </message>
    <message>
        <source>HrcRequestActive</source>
        <translation>熱回収要求</translation>
    </message>
    <message>
        <source>SpreadInletTempOutletTemp</source>
        <translation>ΔT 入口/出口</translation>
    </message>
    <message>
        <source>SpreadOutletTempAmbientTemp</source>
        <translation>ΔT 出口/外気</translation>
    </message>
    <message>
        <source>SpreadRefrigTempAmbientTemp</source>
        <translation>ΔT 冷媒/外気</translation>
    </message>
    <message>
        <source>TempGroupAlarm</source>
        <translation>温度アラーム</translation>
    </message>
    <message>
        <source>PressGroupAlarm</source>
        <translation>圧力アラーム</translation>
    </message>
    <message>
        <source>HumidityGroupAlarm</source>
        <translation>湿度アラーム</translation>
    </message>
    <message>
        <source>SpreadGroupAlarm</source>
        <translation>ΔTアラーム</translation>
    </message>
    <message>
        <source>ForAmbientTemp</source>
        <translation>外気温度</translation>
    </message>
    <message>
        <source>ForAmbientHumidity</source>
        <translation>外気湿度</translation>
    </message>
    <message>
        <source>ForWetBulbTemp</source>
        <translation>湿球温度</translation>
    </message>
    <message>
        <source>ForInletTemp</source>
        <translation>入口温度</translation>
    </message>
    <message>
        <source>ForOutletTemp</source>
        <translation>出口温度</translation>
    </message>
    <message>
        <source>ForBrinePress</source>
        <translation>ブライン圧力</translation>
    </message>
    <message>
        <source>ForRefrigPress</source>
        <translation>冷媒圧力</translation>
    </message>
    <message>
        <source>ForRefrigTemp</source>
        <translation>冷媒温度</translation>
    </message>
    <message>
        <source>ForSpreadInletTempOutletTemp</source>
        <translation>ΔT 入口/出口</translation>
    </message>
    <message>
        <source>ForSpreadOutletTempAmbientTemp</source>
        <translation>ΔT 出口/外気</translation>
    </message>
    <message>
        <source>ForSpreadRefrigTempAmbientTemp</source>
        <translation>ΔT 冷媒/外気</translation>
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
        <translation>UIO入力</translation>
    </message>
    <message>
        <source>UioType2</source>
        <translation>UIO出力</translation>
    </message>
    <message>
        <source>SwitchSlcmmRelease</source>
        <translation>SLCMM許可切替</translation>
    </message>
    <message>
        <source>HrcAdvancedControlTemp</source>
        <translation>熱回収制御温度</translation>
    </message>
    <message>
        <source>SpreadInletTempHrcAdvancedControlTemp</source>
        <translation>ΔT 入口/熱回収制御</translation>
    </message>
    <message>
        <source>ForHrcAdvancedControlTemp</source>
        <translation>熱回収制御温度</translation>
    </message>
    <message>
        <source>ForSpreadInletTempHrcAdvancedControlTemp</source>
        <translation>ΔT 入口/熱回収制御</translation>
    </message>
    <message>
        <source>FanDriveCv</source>
        <translation>駆動制御値</translation>
    </message>
    <message>
        <source>AnalogFanDrive</source>
        <translation>アナログファン駆動</translation>
    </message>
    <message>
        <source>StartExtFanDriveAlarm</source>
        <translation>外部駆動アラーム入力</translation>
    </message>
    <message>
        <source>StartExtFanAlarm</source>
        <translation>外部ファンアラーム入力</translation>
    </message>
    <message>
        <source>HydroPad</source>
        <translation>パッド散水</translation>
    </message>
    <message>
        <source>PadWaterFlowSp</source>
        <translation>水流量設定値</translation>
    </message>
    <message>
        <source>PadFullLoad</source>
        <translation>全負荷</translation>
    </message>
    <message>
        <source>PadFullLoadRelease</source>
        <translation>全負荷許可</translation>
    </message>
    <message>
        <source>SwitchPadFullLoadRelease</source>
        <translation>全負荷許可切替</translation>
    </message>
    <message>
        <source>PadWettingValve</source>
        <translation>散水弁</translation>
    </message>
    <message>
        <source>PadWettingValveCv</source>
        <translation>散水弁制御値</translation>
    </message>
    <message>
        <source>PadDrainValveClose</source>
        <translation>排水弁閉</translation>
    </message>
    <message>
        <source>PadWaterMeter</source>
        <translation>水量計</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviation</source>
        <translation>水流量偏差</translation>
    </message>
    <message>
        <source>PadServiceMonitor</source>
        <translation>サービス間隔</translation>
    </message>
    <message>
        <source>PadServiceMonitorWetting</source>
        <translation>散水時間</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptime</source>
        <translation>総時間</translation>
    </message>
    <message>
        <source>PadSurge</source>
        <translation>フラッシング</translation>
    </message>
    <message>
        <source>PadExtDrain</source>
        <translation>外部排水</translation>
    </message>
    <message>
        <source>StartPadExtDrain</source>
        <translation>外部排水入力</translation>
    </message>
    <message>
        <source>PadRelease</source>
        <translation>散水許可</translation>
    </message>
    <message>
        <source>SwitchPadRelease</source>
        <translation>散水許可切替</translation>
    </message>
    <message>
        <source>HydroReglOperationActive</source>
        <translation>散水運転</translation>
    </message>
    <message>
        <source>FreeCooling</source>
        <translation>フリークーリング</translation>
    </message>
    <message>
        <source>FreeCoolingRelease</source>
        <translation>フリークーリング許可</translation>
    </message>
    <message>
        <source>SwitchFreeCoolingRelease</source>
        <translation>フリークーリング許可切替</translation>
    </message>
    <message>
        <source>FreeCoolingValve</source>
        <translation>フリークーリング弁</translation>
    </message>
    <message>
        <source>FreeCoolingValveCv</source>
        <translation>フリークーリング弁制御値</translation>
    </message>
    <message>
        <source>MasterFreeCoolingValveCv</source>
        <translation>マスター弁制御値</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvSignal</source>
        <translation>弁制御値信号</translation>
    </message>
    <message>
        <source>ForFreeCoolingValve</source>
        <translation>フリークーリング弁</translation>
    </message>
    <message>
        <source>OneFreeCoolingValveOperationActive</source>
        <translation>フリークーリング運転</translation>
    </message>
    <message>
        <source>FreeCoolingFanLockActive</source>
        <translation>フリークーリングファンロック</translation>
    </message>
    <message>
        <source>PasswordProtection</source>
        <translation>パスワード保護</translation>
    </message>
    <message>
        <source>Vfd</source>
        <translation>インバーター</translation>
    </message>
    <message>
        <source>DeviceData</source>
        <translation>機器データ</translation>
    </message>
    <message>
        <source>CirculationPumpMonitor</source>
        <translation>循環ポンプ監視</translation>
    </message>
    <message>
        <source>StartCirculationPumpOperation</source>
        <translation>循環ポンプ起動</translation>
    </message>
    <message>
        <source>AutomaticPurge</source>
        <translation>自動ブロー</translation>
    </message>
    <message>
        <source>PurgeValveOpen</source>
        <translation>ブロー弁開</translation>
    </message>
    <message>
        <source>ConductivityWarning</source>
        <translation>導電率警告</translation>
    </message>
    <message>
        <source>ConductivityWarningActive</source>
        <translation>導電率警告</translation>
    </message>
    <message>
        <source>PurgeExtDrain</source>
        <translation>外部ブロー</translation>
    </message>
    <message>
        <source>SwitchPurgeExtDrain</source>
        <translation>外部ブロー切替</translation>
    </message>
    <message>
        <source>BasinInletWaterMeter</source>
        <translation>給水量計</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeter</source>
        <translation>排水量計</translation>
    </message>
    <message>
        <source>ConductivitySensor</source>
        <translation>導電率センサー</translation>
    </message>
    <message>
        <source>PurgeRelease</source>
        <translation>ブロー許可</translation>
    </message>
    <message>
        <source>SwitchPurgeRelease</source>
        <translation>ブロー許可切替</translation>
    </message>
    <message>
        <source>BasinConductivity</source>
        <translation>水槽導電率</translation>
    </message>
    <message>
        <source>PadSplitWetting</source>
        <translation>分割散水</translation>
    </message>
    <message>
        <source>PadSplitWettingSection</source>
        <translation>水セクション</translation>
    </message>
</context>
<context>
    <name>TextsNodeInterface</name>
    <message>
        <source>Not selected</source>
        <translation>未選択</translation>
    </message>
</context>
<context>
    <name>TextsParamClass</name>
    <message>
        <source>AnalogInputCurrentMin</source>
        <translation>電流 最小</translation>
    </message>
    <message>
        <source>AnalogInputCurrentMax</source>
        <translation>電流 最大</translation>
    </message>
    <message>
        <source>AnalogInputCurrent</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>AnalogInputVoltageMin</source>
        <translation>電圧 最小</translation>
    </message>
    <message>
        <source>AnalogInputVoltageMax</source>
        <translation>電圧 最大</translation>
    </message>
    <message>
        <source>AnalogInputVoltage</source>
        <translation>電圧</translation>
    </message>
    <message>
        <source>AnalogInputResistanceMin</source>
        <translation>抵抗 最小</translation>
    </message>
    <message>
        <source>AnalogInputResistanceMax</source>
        <translation>抵抗 最大</translation>
    </message>
    <message>
        <source>AnalogInputResistance</source>
        <translation>抵抗</translation>
    </message>
    <message>
        <source>SignalInvert</source>
        <translation>信号反転</translation>
    </message>
    <message>
        <source>DigitalSignalValue</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>DigitalInputImpulseCounter</source>
        <translation>パルスカウンター</translation>
    </message>
    <message>
        <source>DigitalInputImpulseFreq</source>
        <translation>パルス周波数</translation>
    </message>
    <message>
        <source>AnalogSignalSrc</source>
        <translation>アナログ信号ソース</translation>
    </message>
    <message>
        <source>AnalogOutputVoltageMin</source>
        <translation>電圧 最小</translation>
    </message>
    <message>
        <source>AnalogOutputVoltageMax</source>
        <translation>電圧 最大</translation>
    </message>
    <message>
        <source>AnalogOutputVoltage</source>
        <translation>電圧</translation>
    </message>
    <message>
        <source>DigitalSignalSrc</source>
        <translation>デジタル信号ソース</translation>
    </message>
    <message>
        <source>AnalogInputSrc</source>
        <translation>アナログ入力</translation>
    </message>
    <message>
        <source>ResistanceTempSensor</source>
        <translation>センサー種類</translation>
    </message>
    <message>
        <source>SensorTempMin</source>
        <translation>温度 最小</translation>
    </message>
    <message>
        <source>SensorTempMax</source>
        <translation>温度 最大</translation>
    </message>
    <message>
        <source>SensorPressMin</source>
        <translation>圧力 最小</translation>
    </message>
    <message>
        <source>SensorPressMax</source>
        <translation>圧力 最大</translation>
    </message>
    <message>
        <source>SignalTempSpMin</source>
        <translation>温度設定値 最小</translation>
    </message>
    <message>
        <source>SignalTempSpMax</source>
        <translation>温度設定値 最大</translation>
    </message>
    <message>
        <source>SignalPressSpMin</source>
        <translation>圧力設定値 最小</translation>
    </message>
    <message>
        <source>SignalPressSpMax</source>
        <translation>圧力設定値 最大</translation>
    </message>
    <message>
        <source>SignalFanCvMin</source>
        <translation>制御値 最小</translation>
    </message>
    <message>
        <source>SignalFanCvMax</source>
        <translation>制御値 最大</translation>
    </message>
    <message>
        <source>SignalTempSpOffsetMin</source>
        <translation>温度オフセット 最小</translation>
    </message>
    <message>
        <source>SignalTempSpOffsetMax</source>
        <translation>温度オフセット 最大</translation>
    </message>
    <message>
        <source>SignalPressSpOffsetMin</source>
        <translation>圧力オフセット 最小</translation>
    </message>
    <message>
        <source>SignalPressSpOffsetMax</source>
        <translation>圧力オフセット 最大</translation>
    </message>
    <message>
        <source>MonitorOn</source>
        <translation>監視</translation>
    </message>
    <message>
        <source>MonitorInletTempMin</source>
        <translation>入口温度 最小</translation>
    </message>
    <message>
        <source>MonitorInletTempMax</source>
        <translation>入口温度 最大</translation>
    </message>
    <message>
        <source>MonitorInletTempHyst</source>
        <translation>入口温度ヒステリシス</translation>
    </message>
    <message>
        <source>MonitorOutletTempMin</source>
        <translation>出口温度 最小</translation>
    </message>
    <message>
        <source>MonitorOutletTempMax</source>
        <translation>出口温度 最大</translation>
    </message>
    <message>
        <source>MonitorOutletTempHyst</source>
        <translation>出口温度ヒステリシス</translation>
    </message>
    <message>
        <source>MonitorAmbientTempMin</source>
        <translation>外気温度 最小</translation>
    </message>
    <message>
        <source>MonitorAmbientTempMax</source>
        <translation>外気温度 最大</translation>
    </message>
    <message>
        <source>MonitorAmbientTempHyst</source>
        <translation>外気温度ヒステリシス</translation>
    </message>
    <message>
        <source>MonitorBrinePressMin</source>
        <translation>ブライン圧力 最小</translation>
    </message>
    <message>
        <source>MonitorBrinePressMax</source>
        <translation>ブライン圧力 最大</translation>
    </message>
    <message>
        <source>MonitorBrinePressHyst</source>
        <translation>ブライン圧力ヒステリシス</translation>
    </message>
    <message>
        <source>EcFanId</source>
        <translation>ファンID</translation>
    </message>
    <message>
        <source>EcFanMotorType</source>
        <translation>モーター種類</translation>
    </message>
    <message>
        <source>EcFanVersion</source>
        <translation>ファンバージョン</translation>
    </message>
    <message>
        <source>EcFanDiameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>EcFanPhaseCount</source>
        <translation>相数</translation>
    </message>
    <message>
        <source>EcFanSpeedMin</source>
        <translation>回転数 最小</translation>
    </message>
    <message>
        <source>EcFanSpeedMax</source>
        <translation>回転数 最大</translation>
    </message>
    <message>
        <source>CoilCount</source>
        <translation>コイル数</translation>
    </message>
    <message>
        <source>DigitalInputSrc</source>
        <translation>デジタル入力</translation>
    </message>
    <message>
        <source>HeatExchanger</source>
        <translation>熱交換器</translation>
    </message>
    <message>
        <source>Refrigerant</source>
        <translation>冷媒</translation>
    </message>
    <message>
        <source>SetpointCount</source>
        <translation>設定値数</translation>
    </message>
    <message>
        <source>TempSp</source>
        <translation>設定値</translation>
    </message>
    <message>
        <source>PressSp</source>
        <translation>設定値</translation>
    </message>
    <message>
        <source>TempSrc</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>TempValue</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>PressSrc</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>PressValue</source>
        <translation>圧力</translation>
    </message>
    <message>
        <source>PidGain</source>
        <translation>ゲイン Kp</translation>
    </message>
    <message>
        <source>PidTi</source>
        <translation>積分時間 Ti</translation>
    </message>
    <message>
        <source>PidTd</source>
        <translation>微分時間 Td</translation>
    </message>
    <message>
        <source>ThresholdOn</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>ThresholdDependOn</source>
        <translation>依存</translation>
    </message>
    <message>
        <source>ThresholdCondiFanCvMax</source>
        <translation>ファン制御値 最大</translation>
    </message>
    <message>
        <source>ThresholdCondiOutletTempMax</source>
        <translation>出口温度 最大</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigPressMax</source>
        <translation>冷媒圧力 最大</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigTempMax</source>
        <translation>冷媒温度 最大</translation>
    </message>
    <message>
        <source>ThresholdCondiAmbientTempMax</source>
        <translation>外気温度 最大</translation>
    </message>
    <message>
        <source>ThresholdEmcyFanOn</source>
        <translation>ファン非常運転</translation>
    </message>
    <message>
        <source>ThresholdEmcyFanCv</source>
        <translation>非常時制御値</translation>
    </message>
    <message>
        <source>ThresholdActive</source>
        <translation>しきい値有効</translation>
    </message>
    <message>
        <source>FanCv</source>
        <translation>制御値</translation>
    </message>
    <message>
        <source>FanRowCount</source>
        <translation>ファン列数</translation>
    </message>
    <message>
        <source>MaintenanceRunOn</source>
        <translation>メンテナンス運転</translation>
    </message>
    <message>
        <source>MaintenanceRunInterval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>MaintenanceRunDuration</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>LcmmOn</source>
        <translation>LCMM</translation>
    </message>
    <message>
        <source>LcmmHyst</source>
        <translation>ヒステリシス</translation>
    </message>
    <message>
        <source>LcmmFanCyclingOn</source>
        <translation>ファンローテーション</translation>
    </message>
    <message>
        <source>LcmmFanStepFactor</source>
        <translation>ファン段係数</translation>
    </message>
    <message>
        <source>LcmmFanColumnMode</source>
        <translation>列モード</translation>
    </message>
    <message>
        <source>FanCount</source>
        <translation>ファン数</translation>
    </message>
    <message>
        <source>FanLayout</source>
        <translation>ファン配置</translation>
    </message>
    <message>
        <source>FanCvBase</source>
        <translation>基本制御値</translation>
    </message>
    <message>
        <source>FanCvStart</source>
        <translation>起動制御値</translation>
    </message>
    <message>
        <source>FanCvMax</source>
        <translation>制御値 最大</translation>
    </message>
    <message>
        <source>FanCvMin</source>
        <translation>制御値 最小</translation>
    </message>
    <message>
        <source>NightSetbackOn</source>
        <translation>夜間運転制限</translation>
    </message>
    <message>
        <source>NightSetbackFanCvMax</source>
        <translation>制御値 最大</translation>
    </message>
    <message>
        <source>NightSetbackStartTime</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>NightSetbackStopTime</source>
        <translation>終了時刻</translation>
    </message>
    <message>
        <source>ManualFanOn</source>
        <translation>ファン手動運転</translation>
    </message>
    <message>
        <source>ManualFanCv</source>
        <translation>手動制御値</translation>
    </message>
    <message>
        <source>ManualFanInvert</source>
        <translation>逆回転</translation>
    </message>
    <message>
        <source>OperatingMode</source>
        <translation>運転モード</translation>
    </message>
    <message>
        <source>ReglMode</source>
        <translation>制御モード</translation>
    </message>
    <message>
        <source>BypassFanMode</source>
        <translation>バイパスモード</translation>
    </message>
    <message>
        <source>BypassFanCv</source>
        <translation>バイパス制御値</translation>
    </message>
    <message>
        <source>BreakFreeOn</source>
        <translation>固着解除</translation>
    </message>
    <message>
        <source>TempSpOffsetRefSrc</source>
        <translation>基準ソース</translation>
    </message>
    <message>
        <source>SpOffsetOn</source>
        <translation>設定値オフセット</translation>
    </message>
    <message>
        <source>TempSpOffsetMax</source>
        <translation>オフセット 最大</translation>
    </message>
    <message>
        <source>TempSpOffsetDelta</source>
        <translation>オフセット差</translation>
    </message>
    <message>
        <source>InverseRunOn</source>
        <translation>逆転運転</translation>
    </message>
    <message>
        <source>InverseRunInterval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>InverseRunDuration</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>InverseRunFanCv</source>
        <translation>制御値</translation>
    </message>
    <message>
        <source>InverseRunCondiFanCvMax</source>
        <translation>ファン制御値 最大</translation>
    </message>
    <message>
        <source>InverseRunStartTime</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>InverseRunStopTime</source>
        <translation>終了時刻</translation>
    </message>
    <message>
        <source>InverseRunMonitorOn</source>
        <translation>設定値監視</translation>
    </message>
    <message>
        <source>InverseRunMonitorTempSpDeviationMax</source>
        <translation>温度偏差 最大</translation>
    </message>
    <message>
        <source>InverseRunMonitorPressSpDeviationMax</source>
        <translation>圧力偏差 最大</translation>
    </message>
    <message>
        <source>SubcoolerOn</source>
        <translation>サブクーラー</translation>
    </message>
    <message>
        <source>ModbusRtuOn</source>
        <translation>Modbus RTU</translation>
    </message>
    <message>
        <source>ModbusAddress</source>
        <translation>Modbusアドレス</translation>
    </message>
    <message>
        <source>ModbusRtuBaudrate</source>
        <translation>ボーレート</translation>
    </message>
    <message>
        <source>ModbusRtuFraming</source>
        <translation>フレーミング</translation>
    </message>
    <message>
        <source>ModbusTcpOn</source>
        <translation>Modbus TCP</translation>
    </message>
    <message>
        <source>Ip4Address</source>
        <translation>IPv4アドレス</translation>
    </message>
    <message>
        <source>Ip6Address</source>
        <translation>IPv6アドレス</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>UnitSystem</source>
        <translation>単位系</translation>
    </message>
    <message>
        <source>EcFanErrorState</source>
        <translation>エラー状態</translation>
    </message>
    <message>
        <source>FanRotationDirection</source>
        <translation>回転方向</translation>
    </message>
    <message>
        <source>AnalogSignalValue</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>BelongsToFanRow</source>
        <translation>ファン列</translation>
    </message>
    <message>
        <source>EcFanSpeedRpm</source>
        <translation>回転数</translation>
    </message>
    <message>
        <source>EcFanSpeedPercent</source>
        <translation>回転数</translation>
    </message>
    <message>
        <source>EcFanPower</source>
        <translation>電力</translation>
    </message>
    <message>
        <source>EcFanMotorTemp</source>
        <translation>モーター温度</translation>
    </message>
    <message>
        <source>EcFanModuleTemp</source>
        <translation>モジュール温度</translation>
    </message>
    <message>
        <source>EcFanOperatingTime</source>
        <translation>運転時間</translation>
    </message>
    <message>
        <source>EcFanAlarmActive</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>EcFanWarningActive</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>EcFanAlarmPhase</source>
        <translation>欠相</translation>
    </message>
    <message>
        <source>EcFanAlarmPowerOverheated</source>
        <translation>出力段過熱</translation>
    </message>
    <message>
        <source>EcFanAlarmCommunication</source>
        <translation>通信エラー</translation>
    </message>
    <message>
        <source>EcFanAlarmMotorOverheated</source>
        <translation>モーター過熱</translation>
    </message>
    <message>
        <source>EcFanAlarmHall</source>
        <translation>ホールセンサー故障</translation>
    </message>
    <message>
        <source>EcFanAlarmBlocked</source>
        <translation>モーターロック</translation>
    </message>
    <message>
        <source>EcFanAlarmElectronicsOverheated</source>
        <translation>電子回路過熱</translation>
    </message>
    <message>
        <source>EcFanAlarmDcVoltageHigh</source>
        <translation>DC電圧過大</translation>
    </message>
    <message>
        <source>EcFanAlarmDcVoltageLow</source>
        <translation>DC電圧過小</translation>
    </message>
    <message>
        <source>EcFanAlarmSupplyVoltageLow</source>
        <translation>電源電圧過小</translation>
    </message>
    <message>
        <source>EcFanAlarmSupplyVoltageHigh</source>
        <translation>電源電圧過大</translation>
    </message>
    <message>
        <source>EcFanAlarmBrake</source>
        <translation>制動</translation>
    </message>
    <message>
        <source>EcFanAlarmUnknown</source>
        <translation>不明なアラーム</translation>
    </message>
    <message>
        <source>EcFanWarningCurrentLimit</source>
        <translation>電流制限</translation>
    </message>
    <message>
        <source>EcFanWarningLineImpedanceHigh</source>
        <translation>電源インピーダンス高</translation>
    </message>
    <message>
        <source>EcFanWarningPowerLimit</source>
        <translation>出力制限</translation>
    </message>
    <message>
        <source>EcFanWarningPowerTempHigh</source>
        <translation>出力段温度高</translation>
    </message>
    <message>
        <source>EcFanWarningMotorTempHigh</source>
        <translation>モーター温度高</translation>
    </message>
    <message>
        <source>EcFanWarningElectronicsTempHigh</source>
        <translation>電子回路温度高</translation>
    </message>
    <message>
        <source>EcFanWarningDcVoltageLow</source>
        <translation>DC電圧低</translation>
    </message>
    <message>
        <source>EcFanWarningBrake</source>
        <translation>制動</translation>
    </message>
    <message>
        <source>EcFanWarningSpeedLow</source>
        <translation>回転数低</translation>
    </message>
    <message>
        <source>EcFanWarningCableBreak</source>
        <translation>断線</translation>
    </message>
    <message>
        <source>EcFanWarningHeatingActive</source>
        <translation>内部ヒーター作動</translation>
    </message>
    <message>
        <source>EcFanWarningDcVoltageHigh</source>
        <translation>DC電圧高</translation>
    </message>
    <message>
        <source>EcFanWarningSupplyVoltageHigh</source>
        <translation>電源電圧高</translation>
    </message>
    <message>
        <source>EcFanWarningSheddingActive</source>
        <translation>剥離機能作動</translation>
    </message>
    <message>
        <source>EcFanWarningUnknown</source>
        <translation>不明な警告</translation>
    </message>
    <message>
        <source>FanCvSrc</source>
        <translation>制御値ソース</translation>
    </message>
    <message>
        <source>BusMasterFanCv</source>
        <translation>バス制御値</translation>
    </message>
    <message>
        <source>StartupDone</source>
        <translation>試運転済み</translation>
    </message>
    <message>
        <source>TempSpSrc</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>PressSpSrc</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>SignalActive</source>
        <translation>信号有効</translation>
    </message>
    <message>
        <source>ManualModeActive</source>
        <translation>手動運転中</translation>
    </message>
    <message>
        <source>InverseRunActive</source>
        <translation>逆転運転中</translation>
    </message>
    <message>
        <source>MaintenanceRunActive</source>
        <translation>メンテナンス運転中</translation>
    </message>
    <message>
        <source>NightSetbackActive</source>
        <translation>夜間運転制限中</translation>
    </message>
    <message>
        <source>CurrentReglMode</source>
        <translation>現在の制御モード</translation>
    </message>
    <message>
        <source>ReleaseActive</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>HumiditySrc</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>SensorHumidityMin</source>
        <translation>湿度 最小</translation>
    </message>
    <message>
        <source>SensorHumidityMax</source>
        <translation>湿度 最大</translation>
    </message>
    <message>
        <source>HumidityValue</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Ip4Gateway</source>
        <translation>IPv4ゲートウェイ</translation>
    </message>
    <message>
        <source>Ip4PrefixLength</source>
        <translation>IPv4プレフィックス長</translation>
    </message>
    <message>
        <source>Ip6Gateway</source>
        <translation>IPv6ゲートウェイ</translation>
    </message>
    <message>
        <source>Ip6PrefixLength</source>
        <translation>IPv6プレフィックス長</translation>
    </message>
    <message>
        <source>Nameservers</source>
        <translation>ネームサーバー</translation>
    </message>
    <message>
        <source>SearchDomains</source>
        <translation>検索ドメイン</translation>
    </message>
    <message>
        <source>Timeservers</source>
        <translation>タイムサーバー</translation>
    </message>
    <message>
        <source>MacAddress</source>
        <translation>MACアドレス</translation>
    </message>
    <message>
        <source>NetworkErrorState</source>
        <translation>接続状態</translation>
    </message>
    <message>
        <source>OfflineModeOn</source>
        <translation>オフラインモード</translation>
    </message>
    <message>
        <source>Txio8SoftwareVersion</source>
        <translation>ソフトウェアバージョン</translation>
    </message>
    <message>
        <source>Txio8SerialNumber</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Ip4ConfigMode</source>
        <translation>IPv4設定</translation>
    </message>
    <message>
        <source>Ip4AddressActual</source>
        <translation>現在のIPv4アドレス</translation>
    </message>
    <message>
        <source>Ip4GatewayActual</source>
        <translation>現在のIPv4ゲートウェイ</translation>
    </message>
    <message>
        <source>Ip6ConfigMode</source>
        <translation>IPv6設定</translation>
    </message>
    <message>
        <source>Ip6AddressActual</source>
        <translation>現在のIPv6アドレス</translation>
    </message>
    <message>
        <source>Ip6GatewayActual</source>
        <translation>現在のIPv6ゲートウェイ</translation>
    </message>
    <message>
        <source>NameserversActual</source>
        <translation>現在のネームサーバー</translation>
    </message>
    <message>
        <source>TimeserversActual</source>
        <translation>現在のタイムサーバー</translation>
    </message>
    <message>
        <source>OneFanWarningActive</source>
        <translation>ファン警告</translation>
    </message>
    <message>
        <source>OneFanAlarmActive</source>
        <translation>ファンアラーム</translation>
    </message>
    <message>
        <source>AllFansAlarmActive</source>
        <translation>全ファンアラーム</translation>
    </message>
    <message>
        <source>OneSensorAlarmActive</source>
        <translation>センサーアラーム</translation>
    </message>
    <message>
        <source>ModbusTcpUnitId</source>
        <translation>ユニットID</translation>
    </message>
    <message>
        <source>ModbusTcpPort</source>
        <translation>TCPポート</translation>
    </message>
    <message>
        <source>FanCombination</source>
        <translation>ファン組合せ</translation>
    </message>
    <message>
        <source>ThresholdCondiFanCvHyst</source>
        <translation>ファン制御値ヒステリシス</translation>
    </message>
    <message>
        <source>ThresholdCondiOutletTempHyst</source>
        <translation>出口温度ヒステリシス</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigPressHyst</source>
        <translation>冷媒圧力ヒステリシス</translation>
    </message>
    <message>
        <source>ThresholdCondiRefrigTempHyst</source>
        <translation>冷媒温度ヒステリシス</translation>
    </message>
    <message>
        <source>ThresholdCondiAmbientTempHyst</source>
        <translation>外気温度ヒステリシス</translation>
    </message>
    <message>
        <source>EcFanSpeedCurMin</source>
        <translation>現在の回転数 最小</translation>
    </message>
    <message>
        <source>EcFanSpeedCurMax</source>
        <translation>現在の回転数 最大</translation>
    </message>
    <message>
        <source>SpOffsetActive</source>
        <translation>設定値オフセット有効</translation>
    </message>
    <message>
        <source>SignalMonitorStateActive</source>
        <translation>信号監視有効</translation>
    </message>
    <message>
        <source>SignalMonitorStateHigh</source>
        <translation>信号過大</translation>
    </message>
    <message>
        <source>SignalMonitorStateLow</source>
        <translation>信号過小</translation>
    </message>
    <message>
        <source>SignalMonitorStateAlarm</source>
        <translation>信号アラーム</translation>
    </message>
    <message>
        <source>AnalogInputUsed</source>
        <translation>入力使用中</translation>
    </message>
    <message>
        <source>LcmmEffectiveFanStep</source>
        <translation>有効ファン段</translation>
    </message>
    <message>
        <source>ModbusWatchdogTimeout</source>
        <translation>ウォッチドッグ時間</translation>
    </message>
    <message>
        <source>ModbusWatchdogAlarmActive</source>
        <translation>ウォッチドッグアラーム</translation>
    </message>
    <message>
        <source>ModbusWatchdogMonitorActive</source>
        <translation>ウォッチドッグ監視有効</translation>
    </message>
    <message>
        <source>NoEmcyFanCv</source>
        <translation>非常時以外の制御値</translation>
    </message>
    <message>
        <source>RelTempValue</source>
        <translation>温度差</translation>
    </message>
    <message>
        <source>EcFanElectronicTemp</source>
        <translation>電子回路温度</translation>
    </message>
    <message>
        <source>FanPower</source>
        <translation>ファン電力</translation>
    </message>
    <message>
        <source>FanAirVolume</source>
        <translation>風量</translation>
    </message>
    <message>
        <source>FanActive</source>
        <translation>ファン作動</translation>
    </message>
    <message>
        <source>CurPressPv</source>
        <translation>現在の圧力</translation>
    </message>
    <message>
        <source>CurPressSp</source>
        <translation>現在の圧力設定値</translation>
    </message>
    <message>
        <source>CurPressSpDeviation</source>
        <translation>圧力偏差</translation>
    </message>
    <message>
        <source>CurTempPv</source>
        <translation>現在の温度</translation>
    </message>
    <message>
        <source>CurTempSp</source>
        <translation>現在の温度設定値</translation>
    </message>
    <message>
        <source>CurTempSpDeviation</source>
        <translation>温度偏差</translation>
    </message>
    <message>
        <source>MediumDimension</source>
        <translation>制御量</translation>
    </message>
    <message>
        <source>SpOffsetMode</source>
        <translation>オフセットモード</translation>
    </message>
    <message>
        <source>PressSpOffsetSrc</source>
        <translation>圧力オフセットソース</translation>
    </message>
    <message>
        <source>TempSpOffsetSrc</source>
        <translation>温度オフセットソース</translation>
    </message>
    <message>
        <source>NoOffsetPressSp</source>
        <translation>オフセットなし圧力設定値</translation>
    </message>
    <message>
        <source>NoOffsetTempSp</source>
        <translation>オフセットなし温度設定値</translation>
    </message>
    <message>
        <source>TavoDeviceType</source>
        <translation>機器種類</translation>
    </message>
    <message>
        <source>TavoSerialNumber</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>TempSensorCount</source>
        <translation>温度センサー数</translation>
    </message>
    <message>
        <source>PressSensorCount</source>
        <translation>圧力センサー数</translation>
    </message>
    <message>
        <source>TempSpSignalCount</source>
        <translation>温度設定値信号数</translation>
    </message>
    <message>
        <source>PressSpSignalCount</source>
        <translation>圧力設定値信号数</translation>
    </message>
    <message>
        <source>FanCvSignalCount</source>
        <translation>ファン制御値信号数</translation>
    </message>
    <message>
        <source>TempSpOffsetSignalCount</source>
        <translation>温度オフセット信号数</translation>
    </message>
    <message>
        <source>PressSpOffsetSignalCount</source>
        <translation>圧力オフセット信号数</translation>
    </message>
    <message>
        <source>HumiditySensorCount</source>
        <translation>湿度センサー数</translation>
    </message>
    <message>
        <source>ModbusMapping</source>
        <translation>レジスタマップ</translation>
    </message>
    <message>
        <source>PageSrc</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>ModbusDataFormat</source>
        <translation>データ形式</translation>
    </message>
    <message>
        <source>SubcoolerFanCv</source>
        <translation>サブクーラー制御値</translation>
    </message>
    <message>
        <source>SubcoolerActive</source>
        <translation>サブクーラー作動</translation>
    </message>
    <message>
        <source>CurIp4PrefixLength</source>
        <translation>現在のIPv4プレフィックス長</translation>
    </message>
    <message>
        <source>CurIp6PrefixLength</source>
        <translation>現在のIPv6プレフィックス長</translation>
    </message>
    <message>
        <source>CurIp4Netmask</source>
        <translation>現在のIPv4ネットマスク</translation>
    </message>
    <message>
        <source>CurIp6Netmask</source>
        <translation>現在のIPv6ネットマスク</translation>
    </message>
    <message>
        <source>Nameserver</source>
        <translation>ネームサーバー</translation>
    </message>
    <message>
        <source>Timeserver</source>
        <translation>タイムサーバー</translation>
    </message>
    <message>
        <source>SearchDomain</source>
        <translation>検索ドメイン</translation>
    </message>
    <message>
        <source>CurNameserver</source>
        <translation>現在のネームサーバー</translation>
    </message>
    <message>
        <source>CurTimeserver</source>
        <translation>現在のタイムサーバー</translation>
    </message>
    <message>
        <source>CurSearchDomain</source>
        <translation>現在の検索ドメイン</translation>
    </message>
    <message>
        <source>SystemDate</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>SystemTime</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>AnalogInputProfile</source>
        <translation>入力プロファイル</translation>
    </message>
    <message>
        <source>DigitalSignalFailSafe</source>
        <translation>フェイルセーフ状態</translation>
    </message>
    <message>
        <source>AnalogOutputProfile</source>
        <translation>出力プロファイル</translation>
    </message>
    <message>
        <source>IocSoftwareVersion</source>
        <translation>I/Oコントローラーソフトウェア</translation>
    </message>
    <message>
        <source>TavoSoftwareVersion</source>
        <translation>ソフトウェアバージョン</translation>
    </message>
    <message>
        <source>ModbusVersion</source>
        <translation>Modbusバージョン</translation>
    </message>
    <message>
        <source>MaintenanceRunIntervalRemaining</source>
        <translation>次回メンテナンス運転まで</translation>
    </message>
    <message>
        <source>InverseRunIntervalRemaining</source>
        <translation>次回逆転運転まで</translation>
    </message>
    <message>
        <source>FanGroupCount</source>
        <translation>ファングループ数</translation>
    </message>
    <message>
        <source>CurPolicyEcFanSpeedMin</source>
        <translation>回転数 最小（規定）</translation>
    </message>
    <message>
        <source>CurPolicyEcFanSpeedMax</source>
        <translation>回転数 最大（規定）</translation>
    </message>
    <message>
        <source>CurEcFanSpeedMaxLimit</source>
        <translation>回転数上限</translation>
    </message>
    <message>
        <source>ModbusWatchdogOn</source>
        <translation>ウォッチドッグ</translation>
    </message>
    <message>
        <source>Ip4Nameserver</source>
        <translation>IPv4ネームサーバー</translation>
    </message>
    <message>
        <source>CurIp4Nameserver</source>
        <translation>現在のIPv4ネームサーバー</translation>
    </message>
    <message>
        <source>Ip6Nameserver</source>
        <translation>IPv6ネームサーバー</translation>
    </message>
    <message>
        <source>CurIp6Nameserver</source>
        <translation>現在のIPv6ネームサーバー</translation>
    </message>
    <message>
        <source>Rs485Polarization</source>
        <translation>RS-485バイアス</translation>
    </message>
    <message>
        <source>ManualModeTime</source>
        <translation>手動運転時間</translation>
    </message>
    <message>
        <source>ManualModeTimeRemaining</source>
        <translation>手動運転残り時間</translation>
    </message>
    <message>
        <source>BypassValveTempMin</source>
        <translation>温度 最小</translation>
    </message>
    <message>
        <source>BypassValveTempHyst</source>
        <translation>温度ヒステリシス</translation>
    </message>
    <message>
        <source>BypassValvePos</source>
        <translation>弁開度</translation>
    </message>
    <message>
        <source>HrcValveTempMin</source>
        <translation>温度 最小</translation>
    </message>
    <message>
        <source>HrcValveTempMax</source>
        <translation>温度 最大</translation>
    </message>
    <message>
        <source>HrcValveTempHyst</source>
        <translation>温度ヒステリシス</translation>
    </message>
    <message>
        <source>HrcValveControlDelay</source>
        <translation>制御遅延</translation>
    </message>
    <message>
        <source>HrcValvePos</source>
        <translation>弁開度</translation>
    </message>
    <message>
        <source>HrcRequestActive</source>
        <translation>熱回収要求</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMax</source>
        <translation>弁開度 最大</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveMinPos</source>
        <translation>弁開度 最小</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveMaxPos</source>
        <translation>弁開度 最大</translation>
    </message>
    <message>
        <source>HrcOperationHrcValveFanLockPos</source>
        <translation>ファンロック弁開度</translation>
    </message>
    <message>
        <source>HrcOperationActive</source>
        <translation>熱回収運転中</translation>
    </message>
    <message>
        <source>HrcReleaseActive</source>
        <translation>熱回収許可</translation>
    </message>
    <message>
        <source>BypassValveManualPos</source>
        <translation>手動弁開度</translation>
    </message>
    <message>
        <source>HrcValveManualPos</source>
        <translation>手動弁開度</translation>
    </message>
    <message>
        <source>BypassValveEmcyPos</source>
        <translation>非常時弁開度</translation>
    </message>
    <message>
        <source>HrcValveEmcyPos</source>
        <translation>非常時弁開度</translation>
    </message>
    <message>
        <source>HrcSystemAlarmTempMax</source>
        <translation>アラーム温度 最大</translation>
    </message>
    <message>
        <source>HrcSystemAlarmTempMaxActive</source>
        <translation>アラーム温度超過</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStartTime</source>
        <translation>アラーム遅延</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTime</source>
        <translation>停止時間</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTimeRemaining</source>
        <translation>残り停止時間</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTimeActive</source>
        <translation>停止時間中</translation>
    </message>
    <message>
        <source>HrcSystemAlarmStopTempHyst</source>
        <translation>停止温度ヒステリシス</translation>
    </message>
    <message>
        <source>HrcSystemStartupTime</source>
        <translation>起動時間</translation>
    </message>
    <message>
        <source>HrcSystemStartupTimeRemaining</source>
        <translation>残り起動時間</translation>
    </message>
    <message>
        <source>HrcSystemStartupTimeActive</source>
        <translation>起動時間中</translation>
    </message>
    <message>
        <source>HrcSystemMonitorActive</source>
        <translation>システム監視有効</translation>
    </message>
    <message>
        <source>TempLimitSpOffsetMax</source>
        <translation>オフセット制限温度</translation>
    </message>
    <message>
        <source>LimitSpOffsetMaxActive</source>
        <translation>オフセット制限中</translation>
    </message>
    <message>
        <source>OutletTempLessBypassValveTempMin</source>
        <translation>出口温度 &lt; 最小</translation>
    </message>
    <message>
        <source>OutletTempLessBypassValveTempMinPlusBypassValveTempHyst</source>
        <translation>出口温度 &lt; 最小 + ヒス</translation>
    </message>
    <message>
        <source>OutletTempLessBypassValveTempMinMinusBypassValveTempHyst</source>
        <translation>出口温度 &lt; 最小 − ヒス</translation>
    </message>
    <message>
        <source>InletTempLessHrcValveTempMin</source>
        <translation>入口温度 &lt; 最小</translation>
    </message>
    <message>
        <source>InletTempLessHrcValveTempMinAndHrcRequestActive</source>
        <translation>入口温度 &lt; 最小 かつ熱回収要求</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcValveTempMax</source>
        <translation>入口温度 &gt; 最大</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcValveTempMaxAndHrcRequestActive</source>
        <translation>入口温度 &gt; 最大 かつ熱回収要求</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcValveTempMaxMinusHrcValveTempHyst</source>
        <translation>入口温度 &gt; 最大 − ヒス</translation>
    </message>
    <message>
        <source>InletTempGreaterHrcSystemAlarmTempMaxAndHrcRequestActive</source>
        <translation>入口温度 &gt; アラーム最大 かつ熱回収要求</translation>
    </message>
    <message>
        <source>EcFanSerialNumber</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>HrcFanLockActive</source>
        <translation>熱回収ファンロック</translation>
    </message>
    <message>
        <source>AlarmCirculationPumpActive</source>
        <translation>ポンプアラーム</translation>
    </message>
    <message>
        <source>OneCirculationPumpWarningActive</source>
        <translation>ポンプ警告</translation>
    </message>
    <message>
        <source>BypassValveOn</source>
        <translation>バイパス弁</translation>
    </message>
    <message>
        <source>HrcOperationOn</source>
        <translation>熱回収運転</translation>
    </message>
    <message>
        <source>FanLockSignalSrc</source>
        <translation>ファンロックソース</translation>
    </message>
    <message>
        <source>FanLockActive</source>
        <translation>ファンロック</translation>
    </message>
    <message>
        <source>LimitSpOffsetMaxSignalSrc</source>
        <translation>オフセット制限ソース</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMaxSignalSrc</source>
        <translation>弁開度制限ソース</translation>
    </message>
    <message>
        <source>LimitBypassValvePosMaxActive</source>
        <translation>弁開度制限中</translation>
    </message>
    <message>
        <source>BypassValveEmcyTempMin</source>
        <translation>非常時温度 最小</translation>
    </message>
    <message>
        <source>BypassValveEmcyTempMax</source>
        <translation>非常時温度 最大</translation>
    </message>
    <message>
        <source>BypassValveEmcyAlarmDelay</source>
        <translation>アラーム遅延</translation>
    </message>
    <message>
        <source>HrcValveEmcyTempMin</source>
        <translation>非常時温度 最小</translation>
    </message>
    <message>
        <source>HrcValveEmcyTempMax</source>
        <translation>非常時温度 最大</translation>
    </message>
    <message>
        <source>HrcValveEmcyAlarmDelay</source>
        <translation>アラーム遅延</translation>
    </message>
    <message>
        <source>BypassValveEmcyAlarmActive</source>
        <translation>非常時アラーム</translation>
    </message>
    <message>
        <source>HrcValveEmcyAlarmActive</source>
        <translation>非常時アラーム</translation>
    </message>
    <message>
        <source>OneValveEmcyAlarmActive</source>
        <translation>弁非常時アラーム</translation>
    </message>
    <message>
        <source>BypassValveEmcyTempHyst</source>
        <translation>非常時温度ヒステリシス</translation>
    </message>
    <message>
        <source>HrcValveEmcyTempHyst</source>
        <translation>非常時温度ヒステリシス</translation>
    </message>
    <message>
        <source>OneTempGroupAlarmActive</source>
        <translation>温度アラーム</translation>
    </message>
    <message>
        <source>OnePressGroupAlarmActive</source>
        <translation>圧力アラーム</translation>
    </message>
    <message>
        <source>OneHumidityGroupAlarmActive</source>
        <translation>湿度アラーム</translation>
    </message>
    <message>
        <source>OneSpreadGroupAlarmActive</source>
        <translation>ΔTアラーム</translation>
    </message>
    <message>
        <source>MonitorReglAlarmOn</source>
        <translation>制御アラーム</translation>
    </message>
    <message>
        <source>MonitorReglWarningOn</source>
        <translation>制御警告</translation>
    </message>
    <message>
        <source>MonitorTempGroupAlarmOn</source>
        <translation>温度アラーム</translation>
    </message>
    <message>
        <source>MonitorPressGroupAlarmOn</source>
        <translation>圧力アラーム</translation>
    </message>
    <message>
        <source>MonitorHumidityGroupAlarmOn</source>
        <translation>湿度アラーム</translation>
    </message>
    <message>
        <source>MonitorSpreadGroupAlarmOn</source>
        <translation>ΔTアラーム</translation>
    </message>
    <message>
        <source>MonitorInletTempDuration</source>
        <translation>入口温度遅延</translation>
    </message>
    <message>
        <source>MonitorOutletTempDuration</source>
        <translation>出口温度遅延</translation>
    </message>
    <message>
        <source>MonitorAmbientTempDuration</source>
        <translation>外気温度遅延</translation>
    </message>
    <message>
        <source>MonitorBrinePressDuration</source>
        <translation>ブライン圧力遅延</translation>
    </message>
    <message>
        <source>MonitorRefrigTempMin</source>
        <translation>冷媒温度 最小</translation>
    </message>
    <message>
        <source>MonitorRefrigTempMax</source>
        <translation>冷媒温度 最大</translation>
    </message>
    <message>
        <source>MonitorRefrigTempHyst</source>
        <translation>冷媒温度ヒステリシス</translation>
    </message>
    <message>
        <source>MonitorRefrigTempDuration</source>
        <translation>冷媒温度遅延</translation>
    </message>
    <message>
        <source>MonitorRefrigPressMin</source>
        <translation>冷媒圧力 最小</translation>
    </message>
    <message>
        <source>MonitorRefrigPressMax</source>
        <translation>冷媒圧力 最大</translation>
    </message>
    <message>
        <source>MonitorRefrigPressHyst</source>
        <translation>冷媒圧力ヒステリシス</translation>
    </message>
    <message>
        <source>MonitorRefrigPressDuration</source>
        <translation>冷媒圧力遅延</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityMin</source>
        <translation>外気湿度 最小</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityMax</source>
        <translation>外気湿度 最大</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityHyst</source>
        <translation>外気湿度ヒステリシス</translation>
    </message>
    <message>
        <source>MonitorAmbientHumidityDuration</source>
        <translation>外気湿度遅延</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempMin</source>
        <translation>湿球温度 最小</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempMax</source>
        <translation>湿球温度 最大</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempHyst</source>
        <translation>湿球温度ヒステリシス</translation>
    </message>
    <message>
        <source>MonitorWetBulbTempDuration</source>
        <translation>湿球温度遅延</translation>
    </message>
    <message>
        <source>MonitorSpreadRefrigTempAmbientTempMin</source>
        <translation>ΔT 最小</translation>
    </message>
    <message>
        <source>MonitorSpreadRefrigTempAmbientTempMax</source>
        <translation>ΔT 最大</translation>
    </message>
    <message>
        <source>MonitorSpreadRefrigTempAmbientTempHyst</source>
        <translation>ΔTヒステリシス</translation>
    </message>
    <message>
        <source>MonitorSpreadRefrigTempAmbientTempDuration</source>
        <translation>ΔT遅延</translation>
    </message>
    <message>
        <source>AmbientTempMinMonitorSpreadRefrigTempAmbientTemp</source>
        <translation>外気温度 最小</translation>
    </message>
    <message>
        <source>FanCvMinMonitorSpreadRefrigTempAmbientTemp</source>
        <translation>ファン制御値 最小</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempOutletTempMin</source>
        <translation>ΔT 最小</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempOutletTempMax</source>
        <translation>ΔT 最大</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempOutletTempHyst</source>
        <translation>ΔTヒステリシス</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempOutletTempDuration</source>
        <translation>ΔT遅延</translation>
    </message>
    <message>
        <source>AmbientTempMinMonitorSpreadInletTempOutletTemp</source>
        <translation>外気温度 最小</translation>
    </message>
    <message>
        <source>FanCvMinMonitorSpreadInletTempOutletTemp</source>
        <translation>ファン制御値 最小</translation>
    </message>
    <message>
        <source>BypassValvePosMaxMonitorSpreadInletTempOutletTemp</source>
        <translation>バイパス弁開度 最大</translation>
    </message>
    <message>
        <source>HrcValvePosMaxMonitorSpreadInletTempOutletTemp</source>
        <translation>熱回収弁開度 最大</translation>
    </message>
    <message>
        <source>MonitorSpreadOutletTempAmbientTempMin</source>
        <translation>ΔT 最小</translation>
    </message>
    <message>
        <source>MonitorSpreadOutletTempAmbientTempMax</source>
        <translation>ΔT 最大</translation>
    </message>
    <message>
        <source>MonitorSpreadOutletTempAmbientTempHyst</source>
        <translation>ΔTヒステリシス</translation>
    </message>
    <message>
        <source>MonitorSpreadOutletTempAmbientTempDuration</source>
        <translation>ΔT遅延</translation>
    </message>
    <message>
        <source>AmbientTempMinMonitorSpreadOutletTempAmbientTemp</source>
        <translation>外気温度 最小</translation>
    </message>
    <message>
        <source>FanCvMinMonitorSpreadSpreadOutletTempAmbientTemp</source>
        <translation>ファン制御値 最小</translation>
    </message>
    <message>
        <source>BypassValvePosMaxMonitorSpreadOutletTempAmbientTemp</source>
        <translation>バイパス弁開度 最大</translation>
    </message>
    <message>
        <source>HrcValvePosMaxMonitorSpreadOutletTempAmbientTemp</source>
        <translation>熱回収弁開度 最大</translation>
    </message>
    <message>
        <source>MonitorAlarmDelayRemaining</source>
        <translation>残りアラーム遅延</translation>
    </message>
    <message>
        <source>OneMonitorReglAlarmActive</source>
        <translation>制御アラーム</translation>
    </message>
    <message>
        <source>OneMonitorReglWarningActive</source>
        <translation>制御警告</translation>
    </message>
    <message>
        <source>LedWarningActive</source>
        <translation>警告LED</translation>
    </message>
    <message>
        <source>MonitorCondiDisableActive</source>
        <translation>監視一時停止</translation>
    </message>
    <message>
        <source>OneTxio8WarningActive</source>
        <translation>TXIO 08警告</translation>
    </message>
    <message>
        <source>StartupPostProcess</source>
        <translation>後処理</translation>
    </message>
    <message>
        <source>ZpePlugAndPlayId</source>
        <translation>プラグアンドプレイID</translation>
    </message>
    <message>
        <source>ZpeSerialNumber</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>UioType1Profile</source>
        <translation>入力プロファイル</translation>
    </message>
    <message>
        <source>UioType2Profile</source>
        <translation>出力プロファイル</translation>
    </message>
    <message>
        <source>SlcmmOn</source>
        <translation>SLCMM</translation>
    </message>
    <message>
        <source>SlcmmActive</source>
        <translation>SLCMM作動</translation>
    </message>
    <message>
        <source>SlcmmFanCvMax</source>
        <translation>制御値 最大</translation>
    </message>
    <message>
        <source>SlcmmCondiTempSpDeviationHyst</source>
        <translation>温度偏差ヒステリシス</translation>
    </message>
    <message>
        <source>SlcmmCondiPressSpDeviationHyst</source>
        <translation>圧力偏差ヒステリシス</translation>
    </message>
    <message>
        <source>AnalogOutputCurrentMin</source>
        <translation>電流 最小</translation>
    </message>
    <message>
        <source>AnalogOutputCurrentMax</source>
        <translation>電流 最大</translation>
    </message>
    <message>
        <source>AnalogOutputCurrent</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>SlcmmDeviationRangeValid</source>
        <translation>偏差範囲内</translation>
    </message>
    <message>
        <source>SlcmmDeviationMonitorDelay</source>
        <translation>偏差監視遅延</translation>
    </message>
    <message>
        <source>FactorySettingsDate</source>
        <translation>工場設定日</translation>
    </message>
    <message>
        <source>OneFanVitalAlarmActive</source>
        <translation>ファン故障</translation>
    </message>
    <message>
        <source>AllFansVitalAlarmActive</source>
        <translation>全ファン故障</translation>
    </message>
    <message>
        <source>DawOn</source>
        <translation>DAWspray</translation>
    </message>
    <message>
        <source>DawWarningActive</source>
        <translation>DAWspray警告</translation>
    </message>
    <message>
        <source>EcFanErrorCableBreak</source>
        <translation>断線</translation>
    </message>
    <message>
        <source>HrcControlMode</source>
        <translation>熱回収制御方式</translation>
    </message>
    <message>
        <source>HrcTempSp</source>
        <translation>温度設定値</translation>
    </message>
    <message>
        <source>HrcRelTempSp</source>
        <translation>相対温度設定値</translation>
    </message>
    <message>
        <source>HrcSetpointMode</source>
        <translation>設定値モード</translation>
    </message>
    <message>
        <source>CurHrcSpDeviation</source>
        <translation>設定値偏差</translation>
    </message>
    <message>
        <source>ValveCv</source>
        <translation>弁制御値</translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempMin</source>
        <translation>温度 最小</translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempMax</source>
        <translation>温度 最大</translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempHyst</source>
        <translation>温度ヒステリシス</translation>
    </message>
    <message>
        <source>MonitorHrcAdvancedControlTempDuration</source>
        <translation>温度遅延</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempHrcAdvancedControlTempMin</source>
        <translation>ΔT 最小</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempHrcAdvancedControlTempMax</source>
        <translation>ΔT 最大</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempHrcAdvancedControlTempHyst</source>
        <translation>ΔTヒステリシス</translation>
    </message>
    <message>
        <source>MonitorSpreadInletTempHrcAdvancedControlTempDuration</source>
        <translation>ΔT遅延</translation>
    </message>
    <message>
        <source>HrcControlWorkingDirection</source>
        <translation>制御方向</translation>
    </message>
    <message>
        <source>FanDriveType</source>
        <translation>ファン駆動方式</translation>
    </message>
    <message>
        <source>FanDriveCv</source>
        <translation>駆動制御値</translation>
    </message>
    <message>
        <source>FanDriveCvMax</source>
        <translation>駆動制御値 最大</translation>
    </message>
    <message>
        <source>ExtFanDriveAlarmActive</source>
        <translation>駆動アラーム</translation>
    </message>
    <message>
        <source>ExtFanAlarmActive</source>
        <translation>ファンアラーム</translation>
    </message>
    <message>
        <source>OneExtFanDriveAlarmActive</source>
        <translation>外部駆動アラーム</translation>
    </message>
    <message>
        <source>OneExtFanAlarmActive</source>
        <translation>外部ファンアラーム</translation>
    </message>
    <message>
        <source>LcmmActive</source>
        <translation>LCMM作動</translation>
    </message>
    <message>
        <source>FanInverseAvail</source>
        <translation>逆転運転可</translation>
    </message>
    <message>
        <source>EcFanProtocolVersion</source>
        <translation>プロトコルバージョン</translation>
    </message>
    <message>
        <source>FanBreakFreeAvail</source>
        <translation>固着解除可</translation>
    </message>
    <message>
        <source>AirVolumeFlowMax</source>
        <translation>風量 最大</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>設置高度</translation>
    </message>
    <message>
        <source>ImpulseSrc</source>
        <translation>パルス入力</translation>
    </message>
    <message>
        <source>PadWaterMeterImpulseRate</source>
        <translation>パルスレート</translation>
    </message>
    <message>
        <source>PadWaterMeterImpulseUnit</source>
        <translation>パルス単位</translation>
    </message>
    <message>
        <source>PadWaterMeterConsumptionAbs</source>
        <translation>水消費量</translation>
    </message>
    <message>
        <source>PadCurWaterFlowPv</source>
        <translation>水流量</translation>
    </message>
    <message>
        <source>PadWettingCondiFanCvMin</source>
        <translation>ファン制御値 最小</translation>
    </message>
    <message>
        <source>PadWettingCondiFanCvMinOff</source>
        <translation>ファン制御値 最小 オフ</translation>
    </message>
    <message>
        <source>PadWettingCondiAmbientTempMin</source>
        <translation>外気温度 最小</translation>
    </message>
    <message>
        <source>PadDrainInterval</source>
        <translation>排水間隔</translation>
    </message>
    <message>
        <source>PadFrostTemp</source>
        <translation>凍結温度</translation>
    </message>
    <message>
        <source>PadWaterFlowSpMin</source>
        <translation>水流量設定値 最小</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactorStep</source>
        <translation>モード係数ステップ</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactorDelay</source>
        <translation>モード係数遅延</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactorMax</source>
        <translation>モード係数 最大</translation>
    </message>
    <message>
        <source>PadWaterFlowSpPostFactor</source>
        <translation>後係数</translation>
    </message>
    <message>
        <source>PadWaterFlowSpBase</source>
        <translation>基本水流量設定値</translation>
    </message>
    <message>
        <source>PadWaterFlowSpModeFactor</source>
        <translation>モード係数</translation>
    </message>
    <message>
        <source>PadCurWaterFlowSp</source>
        <translation>水流量設定値</translation>
    </message>
    <message>
        <source>PadFullLoadReleaseActive</source>
        <translation>全負荷許可</translation>
    </message>
    <message>
        <source>PadFullLoadCondiFanCvMin</source>
        <translation>ファン制御値 最小</translation>
    </message>
    <message>
        <source>PadFullLoadBypassOn</source>
        <translation>全負荷バイパス</translation>
    </message>
    <message>
        <source>PadFullLoadActive</source>
        <translation>全負荷中</translation>
    </message>
    <message>
        <source>PadWaterFlowMax</source>
        <translation>水流量 最大</translation>
    </message>
    <message>
        <source>PadWettingValvePidGain</source>
        <translation>ゲイン Kp</translation>
    </message>
    <message>
        <source>PadWettingValvePidTi</source>
        <translation>積分時間 Ti</translation>
    </message>
    <message>
        <source>PadWettingValveCvMax</source>
        <translation>弁制御値 最大</translation>
    </message>
    <message>
        <source>PadWettingValveCv</source>
        <translation>弁制御値</translation>
    </message>
    <message>
        <source>PadDrainValveClose</source>
        <translation>排水弁閉</translation>
    </message>
    <message>
        <source>PadFanCvSrc</source>
        <translation>ファン制御値ソース</translation>
    </message>
    <message>
        <source>PadFanCv</source>
        <translation>ファン制御値</translation>
    </message>
    <message>
        <source>PadWettingActive</source>
        <translation>散水中</translation>
    </message>
    <message>
        <source>PadDrainActive</source>
        <translation>排水中</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnDelay</source>
        <translation>偏差警告遅延</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnMax</source>
        <translation>偏差 最大</translation>
    </message>
    <message>
        <source>PadWaterFlowDeviationWarnActive</source>
        <translation>偏差警告</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingOn</source>
        <translation>散水時間監視</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnActive</source>
        <translation>散水時間予告警告</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnConfirmed</source>
        <translation>散水時間予告警告確認済み</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingWarnActive</source>
        <translation>散水時間警告</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingInterval</source>
        <translation>散水時間間隔</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingIntervalElapsed</source>
        <translation>散水経過時間</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingIntervalRemaining</source>
        <translation>残り散水時間</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeOn</source>
        <translation>総時間監視</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnActive</source>
        <translation>総時間予告警告</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnConfirmed</source>
        <translation>総時間予告警告確認済み</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeWarnActive</source>
        <translation>総時間警告</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeInterval</source>
        <translation>総時間間隔</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeIntervalElapsed</source>
        <translation>総経過時間</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeIntervalRemaining</source>
        <translation>残り総時間</translation>
    </message>
    <message>
        <source>PadServiceMonitorPreWarnThreshold</source>
        <translation>予告警告しきい値</translation>
    </message>
    <message>
        <source>PadServiceMonitorWarnActive</source>
        <translation>サービス警告</translation>
    </message>
    <message>
        <source>PadManualWettingValveCv</source>
        <translation>手動弁制御値</translation>
    </message>
    <message>
        <source>PadManualDrain</source>
        <translation>手動排水</translation>
    </message>
    <message>
        <source>PadSurgeOn</source>
        <translation>フラッシング</translation>
    </message>
    <message>
        <source>PadSurgeDuration</source>
        <translation>フラッシング時間</translation>
    </message>
    <message>
        <source>PadSurgeInterval</source>
        <translation>フラッシング間隔</translation>
    </message>
    <message>
        <source>PadSurgeActive</source>
        <translation>フラッシング中</translation>
    </message>
    <message>
        <source>PadBusExtDrain</source>
        <translation>バス排水要求</translation>
    </message>
    <message>
        <source>PadExtDrainActive</source>
        <translation>外部排水中</translation>
    </message>
    <message>
        <source>MotorManagementAvail</source>
        <translation>モーター管理可</translation>
    </message>
    <message>
        <source>MotorManagementOn</source>
        <translation>モーター管理</translation>
    </message>
    <message>
        <source>MotorManagementActive</source>
        <translation>モーター管理作動</translation>
    </message>
    <message>
        <source>HydroPadAvail</source>
        <translation>パッド散水可</translation>
    </message>
    <message>
        <source>HydroPadOn</source>
        <translation>パッド散水</translation>
    </message>
    <message>
        <source>HydroPadActive</source>
        <translation>パッド散水作動</translation>
    </message>
    <message>
        <source>PadReleaseActive</source>
        <translation>散水許可</translation>
    </message>
    <message>
        <source>HydroReglOperationActive</source>
        <translation>散水運転</translation>
    </message>
    <message>
        <source>PadServiceMonitorWarnConfirmed</source>
        <translation>サービス警告確認済み</translation>
    </message>
    <message>
        <source>StartupReallyDone</source>
        <translation>試運転完了</translation>
    </message>
    <message>
        <source>PadFullLoadBypassActive</source>
        <translation>全負荷バイパス中</translation>
    </message>
    <message>
        <source>PadWettingValveCvPid</source>
        <translation>弁制御値（PID）</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnCommandExecuted</source>
        <translation>散水時間予告警告処理済み</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnCommandExecuted</source>
        <translation>総時間予告警告処理済み</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingPreWarnInterval</source>
        <translation>散水時間予告警告間隔</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimePreWarnInterval</source>
        <translation>総時間予告警告間隔</translation>
    </message>
    <message>
        <source>TavoSystemVariant</source>
        <translation>システムバリアント</translation>
    </message>
    <message>
        <source>AllReglAlarmActive</source>
        <translation>制御アラーム</translation>
    </message>
    <message>
        <source>AllReglWarningActive</source>
        <translation>制御警告</translation>
    </message>
    <message>
        <source>MotorReglAlarmActive</source>
        <translation>モーター制御アラーム</translation>
    </message>
    <message>
        <source>MotorReglWarningActive</source>
        <translation>モーター制御警告</translation>
    </message>
    <message>
        <source>MotorReglOperationActive</source>
        <translation>モーター制御運転</translation>
    </message>
    <message>
        <source>HydroReglAlarmActive</source>
        <translation>散水アラーム</translation>
    </message>
    <message>
        <source>HydroReglWarningActive</source>
        <translation>散水警告</translation>
    </message>
    <message>
        <source>LedAlarmActive</source>
        <translation>アラームLED</translation>
    </message>
    <message>
        <source>LedOperationActive</source>
        <translation>運転LED</translation>
    </message>
    <message>
        <source>PadWaterFlowSpAlarmActive</source>
        <translation>水流量設定値アラーム</translation>
    </message>
    <message>
        <source>PadManualModeOn</source>
        <translation>手動運転</translation>
    </message>
    <message>
        <source>PadManualModeActive</source>
        <translation>手動運転中</translation>
    </message>
    <message>
        <source>EcFanRemainingLifetimeHour</source>
        <translation>残り寿命</translation>
    </message>
    <message>
        <source>EcFanRemainingLifetimePercent</source>
        <translation>残り寿命</translation>
    </message>
    <message>
        <source>EcFanModulationLevelDistribution</source>
        <translation>変調度分布</translation>
    </message>
    <message>
        <source>EcFanGroupModulationLevelDistribution</source>
        <translation>グループ変調度分布</translation>
    </message>
    <message>
        <source>EnergyConsumption</source>
        <translation>消費電力量</translation>
    </message>
    <message>
        <source>MotorReglOperationActiveTime</source>
        <translation>モーター運転時間</translation>
    </message>
    <message>
        <source>CurPolicyEcFanCvMin</source>
        <translation>制御値 最小（規定）</translation>
    </message>
    <message>
        <source>OutputFanSystemCv</source>
        <translation>システム制御値</translation>
    </message>
    <message>
        <source>OutputFanGroupCv</source>
        <translation>グループ制御値</translation>
    </message>
    <message>
        <source>ModbusWatchdogMode</source>
        <translation>ウォッチドッグモード</translation>
    </message>
    <message>
        <source>PadServiceMonitorWettingIntervalElapsedAbs</source>
        <translation>散水時間合計</translation>
    </message>
    <message>
        <source>PadServiceMonitorUptimeIntervalElapsedAbs</source>
        <translation>総時間累計</translation>
    </message>
    <message>
        <source>OneModbusWatchdogWarningActive</source>
        <translation>Modbusウォッチドッグ警告</translation>
    </message>
    <message>
        <source>FreeCoolingValveManualPos</source>
        <translation>手動弁開度</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyPos</source>
        <translation>非常時弁開度</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyTempMin</source>
        <translation>非常時温度 最小</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyTempMax</source>
        <translation>非常時温度 最大</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyTempHyst</source>
        <translation>非常時温度ヒステリシス</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyAlarmDelay</source>
        <translation>アラーム遅延</translation>
    </message>
    <message>
        <source>FreeCoolingValveEmcyAlarmActive</source>
        <translation>非常時アラーム</translation>
    </message>
    <message>
        <source>OneFreeCoolingValveOperationActive</source>
        <translation>フリークーリング運転</translation>
    </message>
    <message>
        <source>FreeCoolingReleaseActive</source>
        <translation>フリークーリング許可</translation>
    </message>
    <message>
        <source>FreeCoolingOn</source>
        <translation>フリークーリング</translation>
    </message>
    <message>
        <source>FreeCoolingActive</source>
        <translation>フリークーリング作動</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvBase</source>
        <translation>基本制御値</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvStart</source>
        <translation>起動制御値</translation>
    </message>
    <message>
        <source>FreeCoolingValvePidGain</source>
        <translation>ゲイン Kp</translation>
    </message>
    <message>
        <source>FreeCoolingValvePidTi</source>
        <translation>積分時間 Ti</translation>
    </message>
    <message>
        <source>FreeCoolingValvePidTd</source>
        <translation>微分時間 Td</translation>
    </message>
    <message>
        <source>FreeCoolingValveCvPid</source>
        <translation>弁制御値（PID）</translation>
    </message>
    <message>
        <source>FreeCoolingValveCv</source>
        <translation>弁制御値</translation>
    </message>
    <message>
        <source>SignalFreeCoolingValveCvMin</source>
        <translation>弁制御値 最小</translation>
    </message>
    <message>
        <source>SignalFreeCoolingValveCvMax</source>
        <translation>弁制御値 最大</translation>
    </message>
    <message>
        <source>BusMasterFreeCoolingValveCv</source>
        <translation>バス弁制御値</translation>
    </message>
    <message>
        <source>AnalogMasterFreeCoolingValveCv</source>
        <translation>アナログ弁制御値</translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTempMin</source>
        <translation>外気温度 最小</translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTempMax</source>
        <translation>外気温度 最大</translation>
    </message>
    <message>
        <source>FreeCoolingCondiAmbientTempHyst</source>
        <translation>外気温度ヒステリシス</translation>
    </message>
    <message>
        <source>FreeCoolingCondiSpreadOutletTempAmbientTempMin</source>
        <translation>ΔT 出口/外気 最小</translation>
    </message>
    <message>
        <source>FreeCoolingCondiSpreadOutletTempAmbientTempHyst</source>
        <translation>ΔT 出口/外気ヒステリシス</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorTimeStamp</source>
        <translation>振動タイムスタンプ</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorSpeed</source>
        <translation>振動測定回転数</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocityX</source>
        <translation>高調波振動速度 X</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocityY</source>
        <translation>高調波振動速度 Y</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocityZ</source>
        <translation>高調波振動速度 Z</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorHarmonicVelocitySum</source>
        <translation>高調波振動速度 合計</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocityX</source>
        <translation>実効振動速度 X</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocityY</source>
        <translation>実効振動速度 Y</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocityZ</source>
        <translation>実効振動速度 Z</translation>
    </message>
    <message>
        <source>EcFanVibrationSensorRmsVelocitySum</source>
        <translation>実効振動速度 合計</translation>
    </message>
    <message>
        <source>EcFanVibrationStatus</source>
        <translation>振動状態</translation>
    </message>
    <message>
        <source>EcFanVibrationVelocityMin</source>
        <translation>振動速度 最小</translation>
    </message>
    <message>
        <source>EcFanVibrationVelocityMax</source>
        <translation>振動速度 最大</translation>
    </message>
    <message>
        <source>MasterFreeCoolingValveCv</source>
        <translation>マスター弁制御値</translation>
    </message>
    <message>
        <source>FreeCoolingFanLockCondiValveCvMax</source>
        <translation>ファンロック弁制御値 最大</translation>
    </message>
    <message>
        <source>FreeCoolingFanLockActive</source>
        <translation>フリークーリングファンロック</translation>
    </message>
    <message>
        <source>FreeCoolingValvePosMinMonitorSpreadInletTempOutletTemp</source>
        <translation>フリークーリング弁開度 最小</translation>
    </message>
    <message>
        <source>FreeCoolingValvePosMinMonitorSpreadOutletTempAmbientTemp</source>
        <translation>フリークーリング弁開度 最小</translation>
    </message>
    <message>
        <source>FreeCoolingCondiTempSpDeviationMin</source>
        <translation>設定値偏差 最小</translation>
    </message>
    <message>
        <source>FreeCoolingCondiTempSpDeviationHyst</source>
        <translation>設定値偏差ヒステリシス</translation>
    </message>
    <message>
        <source>EcFanModulationLevelDistributionAvail</source>
        <translation>変調度分布可</translation>
    </message>
    <message>
        <source>EcFanModulationLevelDistributionCount</source>
        <translation>変調度分布数</translation>
    </message>
    <message>
        <source>SystemResetEvent</source>
        <translation>リセット要因</translation>
    </message>
    <message>
        <source>SystemResetEventDate</source>
        <translation>リセット日付</translation>
    </message>
    <message>
        <source>SystemResetEventTime</source>
        <translation>リセット時刻</translation>
    </message>
    <message>
        <source>SystemResetEventRandomNumber</source>
        <translation>リセット番号</translation>
    </message>
    <message>
        <source>PasswordProtectionPassword</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>PasswordProtectionSecurityLevel</source>
        <translation>セキュリティレベル</translation>
    </message>
    <message>
        <source>PasswordProtectionSecurityLevelStatus</source>
        <translation>現在のセキュリティレベル</translation>
    </message>
    <message>
        <source>PasswordProtectionActive</source>
        <translation>パスワード保護有効</translation>
    </message>
    <message>
        <source>VfdErrorCode</source>
        <translation>エラーコード</translation>
    </message>
    <message>
        <source>VfdWarningCode</source>
        <translation>警告コード</translation>
    </message>
    <message>
        <source>VfdLocked</source>
        <translation>インバーターロック</translation>
    </message>
    <message>
        <source>VfdErrorDriveConfiguration</source>
        <translation>設定エラー</translation>
    </message>
    <message>
        <source>VfdErrorMotorThermalContact</source>
        <translation>モーターサーマル接点</translation>
    </message>
    <message>
        <source>CurFanDriveType</source>
        <translation>現在のファン駆動方式</translation>
    </message>
    <message>
        <source>DeviceDataApiVersion</source>
        <translation>APIバージョン</translation>
    </message>
    <message>
        <source>DeviceDataEntryCount</source>
        <translation>エントリー数</translation>
    </message>
    <message>
        <source>DeviceDataRequestedEntryIndex</source>
        <translation>要求エントリー</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryIndex</source>
        <translation>選択エントリー</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryKeyLength</source>
        <translation>キー長</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryValueLength</source>
        <translation>値長</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryKeyContent</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>DeviceDataSelectedEntryValueContent</source>
        <translation>値</translation>
    </message>
    <message>
        <source>TwinPumpConnectionType</source>
        <translation>ツインポンプ接続</translation>
    </message>
    <message>
        <source>TwinPumpType</source>
        <translation>ツインポンプ種類</translation>
    </message>
    <message>
        <source>TwinPumpCyclingInterval</source>
        <translation>切替間隔</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMaxWarnDelay</source>
        <translation>切替警告遅延</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMaxDuration</source>
        <translation>切替時間 最大</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMinRunTime</source>
        <translation>運転時間 最小</translation>
    </message>
    <message>
        <source>CirculationPumpOperationActive</source>
        <translation>ポンプ運転中</translation>
    </message>
    <message>
        <source>BasinInletWaterMeterImpulseRate</source>
        <translation>給水パルスレート</translation>
    </message>
    <message>
        <source>BasinInletWaterMeterImpulseUnit</source>
        <translation>給水パルス単位</translation>
    </message>
    <message>
        <source>BasinInletWaterMeterConsumptionAbs</source>
        <translation>給水量</translation>
    </message>
    <message>
        <source>BasinInletCurWaterFlowPv</source>
        <translation>給水流量</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeterImpulseRate</source>
        <translation>排水パルスレート</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeterImpulseUnit</source>
        <translation>排水パルス単位</translation>
    </message>
    <message>
        <source>BasinOutletWaterMeterConsumptionAbs</source>
        <translation>排水量</translation>
    </message>
    <message>
        <source>BasinOutletCurWaterFlowPv</source>
        <translation>排水流量</translation>
    </message>
    <message>
        <source>SensorConductivityMin</source>
        <translation>導電率 最小</translation>
    </message>
    <message>
        <source>SensorConductivityMax</source>
        <translation>導電率 最大</translation>
    </message>
    <message>
        <source>ConductivityValue</source>
        <translation>導電率</translation>
    </message>
    <message>
        <source>AutomaticPurgeOn</source>
        <translation>自動ブロー</translation>
    </message>
    <message>
        <source>ConductivityWarnDelay</source>
        <translation>警告遅延</translation>
    </message>
    <message>
        <source>ConductivityWarnMax</source>
        <translation>導電率警告上限</translation>
    </message>
    <message>
        <source>ConductivityWarnActive</source>
        <translation>導電率警告</translation>
    </message>
    <message>
        <source>PurgeManualDrain</source>
        <translation>手動ブロー</translation>
    </message>
    <message>
        <source>PurgeStartConductivity</source>
        <translation>ブロー開始導電率</translation>
    </message>
    <message>
        <source>PurgeStopConductivity</source>
        <translation>ブロー終了導電率</translation>
    </message>
    <message>
        <source>PurgeStartTimeInterval</source>
        <translation>ブロー開始遅延</translation>
    </message>
    <message>
        <source>PurgeDelayTimeInterval</source>
        <translation>ブロー終了遅延</translation>
    </message>
    <message>
        <source>PurgeActive</source>
        <translation>ブロー中</translation>
    </message>
    <message>
        <source>PurgeStartTimeRemaining</source>
        <translation>ブロー開始まで</translation>
    </message>
    <message>
        <source>PurgeDelayTimeRemaining</source>
        <translation>ブロー終了まで</translation>
    </message>
    <message>
        <source>PurgeValveOpen</source>
        <translation>ブロー弁開</translation>
    </message>
    <message>
        <source>PurgeBusExtDrain</source>
        <translation>バスブロー要求</translation>
    </message>
    <message>
        <source>PurgeExtDrainActive</source>
        <translation>外部ブロー中</translation>
    </message>
    <message>
        <source>PurgeReleaseActive</source>
        <translation>ブロー許可</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorOn</source>
        <translation>循環ポンプ監視</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorAvail</source>
        <translation>ポンプ監視可</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorRequested</source>
        <translation>ポンプ監視要求</translation>
    </message>
    <message>
        <source>CirculationPumpMonitorEnabled</source>
        <translation>ポンプ監視許可</translation>
    </message>
    <message>
        <source>OneCirculationPumpMonitorWarningActive</source>
        <translation>ポンプ監視警告</translation>
    </message>
    <message>
        <source>AutomaticPurgeAvail</source>
        <translation>自動ブロー可</translation>
    </message>
    <message>
        <source>AutomaticPurgeEnabled</source>
        <translation>自動ブロー許可</translation>
    </message>
    <message>
        <source>AutomaticPurgeRequested</source>
        <translation>自動ブロー要求</translation>
    </message>
    <message>
        <source>CurHrcTempSp</source>
        <translation>現在の熱回収設定値</translation>
    </message>
    <message>
        <source>CirculationPumpOperatingTime</source>
        <translation>運転時間</translation>
    </message>
    <message>
        <source>CirculationPumpStartCount</source>
        <translation>起動回数</translation>
    </message>
    <message>
        <source>CirculationPumpPressure</source>
        <translation>ポンプ圧力</translation>
    </message>
    <message>
        <source>CirculationPumpPressureSp</source>
        <translation>ポンプ圧力設定値</translation>
    </message>
    <message>
        <source>CirculationPumpVolumeFlow</source>
        <translation>体積流量</translation>
    </message>
    <message>
        <source>CirculationPumpMediumTemp</source>
        <translation>媒体温度</translation>
    </message>
    <message>
        <source>CirculationPumpMotorSpeedRpm</source>
        <translation>モーター回転数</translation>
    </message>
    <message>
        <source>CirculationPumpMotorSpeedPercent</source>
        <translation>モーター回転数</translation>
    </message>
    <message>
        <source>CirculationPumpLineCurrent</source>
        <translation>電源電流</translation>
    </message>
    <message>
        <source>CirculationPumpMotorTemp</source>
        <translation>モーター温度</translation>
    </message>
    <message>
        <source>CirculationPumpPower</source>
        <translation>電力</translation>
    </message>
    <message>
        <source>CirculationPumpEnergy</source>
        <translation>電力量</translation>
    </message>
    <message>
        <source>CirculationPumpSerialNumber</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>GrundfosMagna3ControlMode</source>
        <translation>ポンプ制御方式</translation>
    </message>
    <message>
        <source>GrundfosMagna3OperationMode</source>
        <translation>ポンプ運転モード</translation>
    </message>
    <message>
        <source>GrundfosMagna3TwinPumpMode</source>
        <translation>ツインポンプモード</translation>
    </message>
    <message>
        <source>GrundfosMagna3TwinPumpSwitchTime</source>
        <translation>ツインポンプ切替時間</translation>
    </message>
    <message>
        <source>GrundfosMagna3AlarmCode</source>
        <translation>ポンプアラームコード</translation>
    </message>
    <message>
        <source>GrundfosMagna3WarningCode</source>
        <translation>ポンプ警告コード</translation>
    </message>
    <message>
        <source>HrcTempSpSrc</source>
        <translation>熱回収設定値ソース</translation>
    </message>
    <message>
        <source>ConductivitySensorCount</source>
        <translation>導電率センサー数</translation>
    </message>
    <message>
        <source>ConductivitySrc</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>CirculationPumpProductName</source>
        <translation>製品名</translation>
    </message>
    <message>
        <source>CirculationPumpProductNumber</source>
        <translation>製品番号</translation>
    </message>
    <message>
        <source>TwinPumpCyclingMaxInterval</source>
        <translation>切替間隔 最大</translation>
    </message>
    <message>
        <source>VfdFawCode</source>
        <translation>FAWコード</translation>
    </message>
    <message>
        <source>VfdMotorFreqNominal</source>
        <translation>モーター定格周波数</translation>
    </message>
    <message>
        <source>VfdFanSpeedNominal</source>
        <translation>ファン定格回転数</translation>
    </message>
    <message>
        <source>CurVfdMotorFreqMax</source>
        <translation>モーター周波数 最大</translation>
    </message>
    <message>
        <source>CurVfdMotorFreq</source>
        <translation>モーター周波数</translation>
    </message>
    <message>
        <source>EcFanVendorId</source>
        <translation>メーカーID</translation>
    </message>
    <message>
        <source>EcFanAlarms</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>EcFanWarnings</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>EnergyConsumptionWattHour</source>
        <translation>消費電力量</translation>
    </message>
    <message>
        <source>NoiseBalancerOn</source>
        <translation>騒音バランサー</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStartRampBegin</source>
        <translation>起動ランプ開始</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStartRampEnd</source>
        <translation>起動ランプ終了</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStopRampBegin</source>
        <translation>停止ランプ開始</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvStopRampEnd</source>
        <translation>停止ランプ終了</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvOffset</source>
        <translation>制御値オフセット</translation>
    </message>
    <message>
        <source>CurNoiseBalancerFanCvOffset</source>
        <translation>現在のオフセット</translation>
    </message>
    <message>
        <source>NoiseBalancerActive</source>
        <translation>騒音バランサー作動</translation>
    </message>
    <message>
        <source>NoiseBalancerFanCvOffsetAvg</source>
        <translation>平均オフセット</translation>
    </message>
    <message>
        <source>EcFanRemainingLifetime</source>
        <translation>残り寿命</translation>
    </message>
    <message>
        <source>PadBusExtSurge</source>
        <translation>バスフラッシング要求</translation>
    </message>
    <message>
        <source>PadExtSurgeActive</source>
        <translation>外部フラッシング中</translation>
    </message>
    <message>
        <source>PadSurgeWaterFlowMode</source>
        <translation>フラッシング水流量モード</translation>
    </message>
    <message>
        <source>PadSurgeWaterFlowSp</source>
        <translation>フラッシング水流量設定値</translation>
    </message>
    <message>
        <source>PadSplitWettingOn</source>
        <translation>分割散水</translation>
    </message>
    <message>
        <source>PadSplitWettingUpperFactor</source>
        <translation>上部セクション係数</translation>
    </message>
    <message>
        <source>PadCurWaterFlowMax</source>
        <translation>現在の水流量 最大</translation>
    </message>
    <message>
        <source>PadSurgeEnforceDurationOn</source>
        <translation>フラッシング時間厳守</translation>
    </message>
    <message>
        <source>NightSetbackDuringManualMode</source>
        <translation>手動運転中の夜間運転制限</translation>
    </message>
    <message>
        <source>PadWettingValveOpenDuringDrain</source>
        <translation>排水中散水弁開</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorDeviceType</source>
        <translation>機器種類</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorAlarmOn</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorWarningOn</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorSignalActive</source>
        <translation>信号有効</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorAlarmActive</source>
        <translation>アラーム有効</translation>
    </message>
    <message>
        <source>ExtDeviceMonitorWarningActive</source>
        <translation>警告有効</translation>
    </message>
</context>
<context>
    <name>TextsUnitTypeId</name>
    <message>
        <source>y</source>
        <translation>年</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>d</source>
        <translation>日</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Celsius (absolute)</source>
        <translation>摂氏（絶対）</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Fahrenheit (absolute)</source>
        <translation>華氏（絶対）</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Celsius (relative)</source>
        <translation>摂氏（相対）</translation>
    </message>
    <message>
        <source>Fahrenheit (relative)</source>
        <translation>華氏（相対）</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>バール</translation>
    </message>
    <message>
        <source>psig</source>
        <translation>psig</translation>
    </message>
    <message>
        <source>Pounds per square inch</source>
        <translation>平方インチ当たりポンド</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>Revolutions per minute</source>
        <translation>毎分回転数</translation>
    </message>
    <message>
        <source>x</source>
        <translation>回</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>回数</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>係数</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>ボルト</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>アンペア</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>ワット</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>Milliampere</source>
        <translation>ミリアンペア</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>ヘルツ</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Millimetre</source>
        <translation>ミリメートル</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>ビット</translation>
    </message>
    <message>
        <source>Bit</source>
        <translation>ビット</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>バイト</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>バイト</translation>
    </message>
    <message>
        <source>Plain number</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Metre</source>
        <translation>メートル</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>フィート</translation>
    </message>
    <message numerus="yes">
        <source>Month(s)</source>
        <translation>
            <numerusform>か月</numerusform>
        </translation>
    </message>
    <message>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>Kilowatt</source>
        <translation>キロワット</translation>
    </message>
    <message>
        <source>m³</source>
        <translation>m³</translation>
    </message>
    <message>
        <source>CubicMetre</source>
        <translation>立方メートル</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>MetrePerSecond</source>
        <translation>メートル毎秒</translation>
    </message>
    <message>
        <source>ft/min</source>
        <translation>ft/min</translation>
    </message>
    <message>
        <source>FootPerMinute</source>
        <translation>フィート毎分</translation>
    </message>
    <message>
        <source>L/h</source>
        <translation>L/h</translation>
    </message>
    <message>
        <source>LitrePerHour</source>
        <translation>リットル毎時</translation>
    </message>
    <message>
        <source>gpm</source>
        <translation>gpm</translation>
    </message>
    <message>
        <source>GallonPerMinute</source>
        <translation>ガロン毎分</translation>
    </message>
    <message>
        <source>m³/h</source>
        <translation>m³/h</translation>
    </message>
    <message>
        <source>CubicMetrePerHour</source>
        <translation>立方メートル毎時</translation>
    </message>
    <message>
        <source>ft³/min</source>
        <translation>ft³/min</translation>
    </message>
    <message>
        <source>CubicFootPerMinute</source>
        <translation>立方フィート毎分</translation>
    </message>
    <message>
        <source>kgal</source>
        <translation>kgal</translation>
    </message>
    <message>
        <source>Kilogallon</source>
        <translation>キロガロン</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Litre</source>
        <translation>リットル</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>KilowattHour</source>
        <translation>キロワット時</translation>
    </message>
    <message>
        <source>µS/cm</source>
        <translation>µS/cm</translation>
    </message>
    <message>
        <source>MicroSiemensPerCentiMetre</source>
        <translation>マイクロジーメンス毎センチメートル</translation>
    </message>
</context>
<context>
    <name>VersionPage</name>
    <message>
        <source>tavo controller</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardDialog</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
