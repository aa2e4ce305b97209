#pragma once

#include "env/act/vfd/FrequencyDriveRegion.h"
#include "env/act/vfd/RegionName.h"
#include "env/io/Quantity.h"
#include "util/RepeatedLog.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QModbusReply;

namespace Net::Modbus {
class ModbusGatewayPort;
}

namespace Env::Act::Vfd {

// The register map of one frequency drive (CiA 402 drive profile in holding registers): its
// regions, one request at a time through the drive's gateway port, and the codecs between
// register words and typed values.
class FrequencyDriveParam : public QObject
{
    Q_OBJECT

public:
    enum BFR {
        IEC_50Hz = 0,
        NEMA_60Hz = 1,
    };
    Q_ENUM(BFR)

    enum ECFG {
        Ignore_NO = 0,
        FreewheelStop_YES = 1,
        PerTypeOfStop_STT = 2,
        FallbackSpeed_LFF = 4,
        SpeedMaintained_RLS = 5,
        RampStop_RMP = 6,
        FastStop_FST = 7,
    };
    Q_ENUM(ECFG)

    enum CDX {
        Terminals_TER = 1,
        HMI_LCC = 3,
        Modbus_MDB = 10,
        CanOpen_CAN = 20,
        ComModule_NET = 30,
        Ethernet_ETH = 40,
    };
    Q_ENUM(CDX)

    enum CMD {
        Term_DisableVoltage = 0,
        Term_QuickStop = 2,
        Term_ShutDown = 6,
        Term_SwitchOn = 7,
        Term_EnableOperation = 15,
        Term_FaultReset = 128,
        Modbus_DisableVoltage = 32768,
        Modbus_QuickStop = 32770,
        Modbus_ShutDown = 32774,
        Modbus_SwitchOn = 32775,
        Modbus_EnableOperation = 32783,
        Modbus_FaultReset = 32896,
    };
    Q_ENUM(CMD)

    enum ETA {
        NotReadytoSwitchOn = 1,
        SwitchOnDisabled = 2,
        ReadyToSwitchOn = 3,
        SwitchedOn = 4,
        OperationEnabled = 5,
        QuickStopActive = 6,
        FaultReactionActive = 7,
        Fault = 8,
    };
    Q_ENUM(ETA)

    enum RegionAccess {
        Read = 0,
        Write = 1,
    };
    Q_ENUM(RegionAccess)

    // One row of the region table.
    struct RegionRow
    {
        RegionName::Id name;
        qint32 firstRegister;
        quint16 words;
        qint64 refreshMs;
    };

    // The 17 regions, generated from the drive's region table.
    static const std::vector<RegionRow> &FrequencyDriveRegions();

    // The NEMA motor standard states power in horsepower: kilowatts per horsepower.
    static constexpr double kiloWattsPerHorsepower = 1.3410889041094;

    // The refresh periods of the table are divided by refreshDivisor (tests shorten them).
    FrequencyDriveParam(std::shared_ptr<Net::Modbus::ModbusGatewayPort> port, int serverAddress, int driveIndex,
        int refreshDivisor = 1, QObject *parent = nullptr);
    ~FrequencyDriveParam() override;

    // Null, with a warning, for an id outside the table.
    FrequencyDriveRegion *region(RegionName::Id id) const;
    void executeRegion(RegionAccess access, RegionName::Id id);
    void clearErrorCount(RegionName::Id id);

    FrequencyDriveRegion *currentRegion() const { return m_currentRegion; }
    // A request of a region waits for its answer.
    bool executing() const;
    // Until the first periodic refresh falls due: 0 when one is due, -1 when no region has one.
    qint64 msUntilNextRefresh() const;
    FrequencyDriveRegion::RegionExecState lastExecState() const;
    int lastExceptionCode() const;
    bool lastErrorLimitReached() const;

    BFR motorStandard() const;
    ECFG modbusErrorResponse() const;
    CDX commandChannel1() const;
    CMD commandRegister() const;
    ETA status() const;
    bool faultActive();
    bool warningActive();
    bool localModeActive();
    quint16 lastError() const;
    quint16 lastWarning() const;
    QString deviceName() const;
    qint64 motorRunTime() const;
    Io::Frequency nominalMotorFrequency() const;
    Io::Frequency highSpeed() const;
    Io::Frequency presetSpeed2() const;
    Io::Frequency fallbackSpeed() const;
    Io::Frequency referenceFrequency() const;
    Io::Frequency motorFrequency() const;
    Io::Power activeInputPower(bool nema) const;

    // Each answers the region's writePending flag.
    bool setModbusErrorResponse(ECFG value);
    bool setCommandChannel1(CDX value);
    bool setCommandRegister(CMD value);
    void setCmiSaveFlag(bool save);
    bool setPresetSpeed2(Io::Frequency value);
    bool setFallbackSpeed(Io::Frequency value);
    bool setReferenceFrequency(Io::Frequency value);

    // The pure decoders of the words, as the getters apply them.
    static ETA decodeStatus(quint16 word);
    static CMD decodeCommand(quint16 word);
    static QString decodeText(const QVector<quint16> &words);
    // "0x0237 0x0008".
    static QString toHexString(const QVector<quint16> &words);

    // The drive's operate loop went round: a failure that kept repeating is over.
    void endFailures();

signals:
    void regionExecuted();

public slots:
    void executeReady();

private:
    void buildRegions(int refreshDivisor);
    quint16 word(RegionName::Id id, int index = 0) const;
    // Stores a word unless the region, once executed, holds it already; answers writePending.
    bool setRegisterWord(RegionName::Id id, quint16 value, int index = 0);
    // Tenths of hertz, rounded half away from zero, negative as 0 and at most 0xFFFF; the stored
    // word is kept for a value that is not finite.
    bool setFrequencyWord(RegionName::Id id, Io::Frequency value);
    Io::Frequency frequency(RegionName::Id id, bool isSigned) const;
    bool statusBit(quint16 mask, bool set, bool *lastLogged, const char *text);
    void evaluateReply(QModbusReply *reply);
    void failCurrent(int exceptionCode);
    // A failed transfer: logged once while the drive keeps failing, and once it has answered for
    // the quiet interval.
    void warnFailure(const QString &line);

    std::shared_ptr<Net::Modbus::ModbusGatewayPort> m_port;
    int m_serverAddress;
    int m_driveIndex;
    std::vector<std::unique_ptr<FrequencyDriveRegion>> m_regions;
    FrequencyDriveRegion *m_currentRegion = nullptr;
    RegionAccess m_currentAccess = Read;
    bool m_loggedFault = false;
    bool m_loggedWarning = false;
    bool m_loggedLocalMode = false;
    // A frequency that is not finite is reported once until a finite one comes.
    bool m_nonFiniteWarned = false;
    Util::RepeatedLog m_failureLog;
};

} // namespace Env::Act::Vfd
