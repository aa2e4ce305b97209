/*
 * Keeps a local image of a drive's registers, grouped in regions, and moves one region at a time
 * over Modbus. Setters change the image and mark the region for writing; executeRegion() sends the
 * request, and the reply handler checks the answer, stores what was read and emits
 * regionExecuted(). Getters decode the image without any bus traffic, so they are as old as the
 * last exchange or setter call. The current region and access are shared between request and
 * reply, so the next request has to wait for regionExecuted().
 */
#include "env/act/vfd/FrequencyDriveParam.h"

#include "env/io/QuantityDebug.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "util/Logging.h"

#include <QModbusReply>
#include <QStringList>

#include <boost/math/special_functions/round.hpp>

#include <algorithm>
#include <cmath>

// These macros use m_driveIndex and so work only inside member functions. Qt skips the streamed
// arguments when the category is disabled, so hex dumps placed in them cost nothing then.
#define VFD_PARAM_DEBUG qCDebug(logCategoryEnvActVfdFrequencyDriveParam) << "(" << m_driveIndex << ")"
#define VFD_PARAM_WARNING qCWarning(logCategoryEnvActVfdFrequencyDriveParam) << "(" << m_driveIndex << ")"
#define VFD_PARAM_TEXT(...) Util::debugText("(", m_driveIndex, ")", __VA_ARGS__)

namespace Env::Act::Vfd {

namespace {

// The raw PDU of a reply as it travelled: function code (with the exception bit) and data.
QString pduHex(const QModbusResponse &pdu)
{
    // functionCode() comes without the exception bit, so it is put back: function 3 refused with
    // data byte 02 prints as "8302".
    const quint8 code = quint8(pdu.functionCode()) | (pdu.isException() ? 0x80 : 0);
    return QString::fromLatin1((QByteArray(1, char(code)) + pdu.data()).toHex());
}

Io::Frequency tenthsOfHertz(double tenths)
{
    return Io::hertz(tenths / 10.0);
}

} // namespace

FrequencyDriveParam::FrequencyDriveParam(std::shared_ptr<Net::Modbus::ModbusGatewayPort> port, int serverAddress,
    int driveIndex, int refreshDivisor, QObject *parent)
    : QObject(parent)
    , m_port(std::move(port))
    , m_serverAddress(serverAddress)
    , m_driveIndex(driveIndex)
    , m_failureLog(logCategoryEnvActVfdFrequencyDriveParam(), Util::RepeatedLog::defaultQuietInterval)
{
    buildRegions(refreshDivisor);
}

void FrequencyDriveParam::endFailures()
{
    // Checked first: the line is built only for a drive that failed.
    if (m_failureLog.isLasting())
        m_failureLog.end(QtInfoMsg, VFD_PARAM_TEXT("execute_ready answers again"));
}

void FrequencyDriveParam::warnFailure(const QString &line)
{
    m_failureLog.repeat(QtWarningMsg, line);
}

FrequencyDriveParam::~FrequencyDriveParam() = default;

// Replaces all regions and with them the stored words, error counts and flags.
void FrequencyDriveParam::buildRegions(int refreshDivisor)
{
    // Cleared first, since it points into the list being emptied. A reply that arrives after a
    // rebuild finds no current region and is dropped by evaluateReply().
    m_currentRegion = nullptr;
    m_regions.clear();
    // At least 1, which rules out a division by zero. A divisor of 4 turns a refresh time of 1000
    // ms into 250 ms.
    const int divisor = std::max(refreshDivisor, 1);
    // The rows must stand in the order of RegionName::Id, because region() uses the id as the
    // index.
    for (const RegionRow &row : FrequencyDriveRegions()) {
        m_regions.push_back(
            std::make_unique<FrequencyDriveRegion>(row.name, row.firstRegister, row.words, row.refreshMs / divisor));
    }
}

FrequencyDriveRegion *FrequencyDriveParam::region(RegionName::Id id) const
{
    // The id stored in the slot is compared as well, so a table out of order yields "not found"
    // and not another region's registers. Callers have to handle the null result.
    const auto index = std::size_t(id);
    if (id >= 0 && index < m_regions.size() && m_regions[index]->id() == id)
        return m_regions[index].get();
    VFD_PARAM_WARNING << "Region:" << id << "could not be found";
    return nullptr;
}

void FrequencyDriveParam::clearErrorCount(RegionName::Id id)
{
    if (FrequencyDriveRegion *found = region(id))
        found->clearErrorCount();
}

bool FrequencyDriveParam::executing() const
{
    return m_currentRegion && m_currentRegion->execState() == FrequencyDriveRegion::Executing;
}

qint64 FrequencyDriveParam::msUntilNextRefresh() const
{
    // -1 stands for "no refresh planned", and regions answering with a negative time are passed
    // over: -1, 400 and 150 give 150, while only negative times give -1.
    qint64 next = -1;
    for (const auto &candidate : m_regions) {
        const qint64 ms = candidate->msUntilRefresh();
        if (ms >= 0 && (next < 0 || ms < next))
            next = ms;
    }
    return next;
}

FrequencyDriveRegion::RegionExecState FrequencyDriveParam::lastExecState() const
{
    // The current region stays set after its reply, so this and the next two methods describe the
    // latest request until another one starts. Before the first request they give neutral answers.
    return m_currentRegion ? m_currentRegion->execState() : FrequencyDriveRegion::NotExecuted;
}

int FrequencyDriveParam::lastExceptionCode() const
{
    return m_currentRegion ? m_currentRegion->exceptionCode() : FrequencyDriveRegion::noException;
}

bool FrequencyDriveParam::lastErrorLimitReached() const
{
    return m_currentRegion && m_currentRegion->errorLimitReached();
}

// Starts one request and returns without waiting for the answer. An unknown id changes nothing and
// emits no signal.
void FrequencyDriveParam::executeRegion(RegionAccess access, RegionName::Id id)
{
    FrequencyDriveRegion *target = region(id);
    if (!target)
        return;
    m_currentRegion = target;
    m_currentAccess = access;
    // Both flags are cleared before sending, not on the reply: a setter called while the request
    // is under way marks the region again, and its new value is not forgotten. A read clears the
    // write mark as well.
    target->setRefreshDue(false);
    target->setWritePending(false);
    QModbusReply *reply = nullptr;
    if (access == Write) {
        reply = m_port ? m_port->sendWriteRequest(target->dataUnit(), m_serverAddress) : nullptr;
        VFD_PARAM_DEBUG << "region execute write: " << id << "values:" << toHexString(target->dataUnit().values());
    } else {
        reply = m_port ? m_port->sendReadRequest(target->dataUnit(), m_serverAddress) : nullptr;
        VFD_PARAM_DEBUG << "region execute read: " << id;
    }
    // The refresh interval counts from the request, not from the answer, and restarts even if the
    // request fails.
    target->startRefreshTimer();
    // Has to come before the check of the reply, so that the Error set by failCurrent() is not
    // overwritten with Executing.
    target->setExecState(FrequencyDriveRegion::Executing, FrequencyDriveRegion::noException);
    if (!reply) {
        // A refused request fails at once, so that the caller's retry rule applies.
        warnFailure(VFD_PARAM_TEXT("execute_ready No reply object available"));
        // On this path regionExecuted() is emitted before executeRegion() returns, so a connected
        // caller must cope with being called back from within its own call.
        failCurrent(FrequencyDriveRegion::noException);
        emit regionExecuted();
        return;
    }
    connect(reply, &QModbusReply::finished, this, &FrequencyDriveParam::executeReady);
}

void FrequencyDriveParam::executeReady()
{
    // sender() is set only while a signal is being delivered; a plain call of this slot would take
    // the failure branch.
    auto *reply = qobject_cast<QModbusReply *>(sender());
    if (!reply) {
        warnFailure(VFD_PARAM_TEXT("execute_ready No reply object available"));
        failCurrent(FrequencyDriveRegion::noException);
    } else {
        evaluateReply(reply);
        // The reply is still emitting its finished signal, so it may be deleted only later, from
        // the event loop.
        reply->deleteLater();
    }
    // Emitted last, once state, exception code and words are settled, so that a receiver can
    // evaluate them and start the next request at once.
    emit regionExecuted();
}

void FrequencyDriveParam::evaluateReply(QModbusReply *reply)
{
    FrequencyDriveRegion *current = m_currentRegion;
    if (!current)
        return;
    const QModbusResponse pdu = reply->rawResult();
    // An answer without data counts as failed even when Qt reports no error.
    if (reply->error() != QModbusDevice::NoError || pdu.data().isEmpty()) {
        if (pdu.isException()) {
            warnFailure(VFD_PARAM_TEXT("region: ", current->id(), "execute_ready Exception received: ", pduHex(pdu)));
            // The first data byte of an exception answer is the Modbus exception code: function
            // byte 0x83 followed by 0x02 gives 2. The cast keeps codes above 127 from turning
            // negative.
            failCurrent(pdu.data().isEmpty() ? FrequencyDriveRegion::noException : quint8(pdu.data().at(0)));
        } else {
            warnFailure(
                VFD_PARAM_TEXT("region: ", current->id(), "execute_ready No valid pdu received: ", pduHex(pdu)));
            failCurrent(FrequencyDriveRegion::noException);
        }
        return;
    }
    const QModbusDataUnit result = reply->result();
    QModbusDataUnit &unit = current->dataUnit();
    // Type, start address and length must all match the request; otherwise words of other
    // registers would land in this region.
    if (result.registerType() != unit.registerType() || result.startAddress() != unit.startAddress()
        || result.valueCount() != unit.valueCount()) {
        warnFailure(
            VFD_PARAM_TEXT("region: ", current->id(), "execute_ready unmatched result received: ", pduHex(pdu)));
        failCurrent(FrequencyDriveRegion::noException);
        return;
    }
    // Only a read takes words over and updates the changed flag. After a write the image already
    // holds the newest values, perhaps newer than those sent.
    if (m_currentAccess == Read) {
        const bool differs = result.values() != unit.values();
        if (differs)
            unit.setValues(result.values());
        current->setChanged(differs);
    }
    VFD_PARAM_DEBUG << "execute_ready:\n resp_pdu: " << pduHex(pdu) << " / value(s):" << toHexString(unit.values());
    // A success resets the count, so the error limit is about failures in a row, not failures in
    // total.
    current->clearErrorCount();
    current->setExecState(FrequencyDriveRegion::Ok, FrequencyDriveRegion::noException);
}

void FrequencyDriveParam::failCurrent(int exceptionCode)
{
    if (!m_currentRegion)
        return;
    // Every failure of a request ends here, which keeps the Error state and the error count in
    // step.
    m_currentRegion->setExecState(FrequencyDriveRegion::Error, exceptionCode);
    m_currentRegion->countError();
}

QString FrequencyDriveParam::toHexString(const QVector<quint16> &words)
{
    QStringList texts;
    // Padded to four digits, so 10 becomes "0x000a".
    for (const quint16 value : words)
        texts << QStringLiteral("0x%1").arg(value, 4, 16, QLatin1Char('0'));
    return texts.join(QLatin1Char(' '));
}

quint16 FrequencyDriveParam::word(RegionName::Id id, int index) const
{
    // An unknown region or an index past its end reads as 0, which callers can't tell from a
    // register holding 0.
    const FrequencyDriveRegion *found = region(id);
    if (!found || index >= int(found->dataUnit().valueCount()))
        return 0;
    return found->dataUnit().value(index);
}

// Changes the image only; the result tells whether the region now waits for a write.
bool FrequencyDriveParam::setRegisterWord(RegionName::Id id, quint16 value, int index)
{
    FrequencyDriveRegion *target = region(id);
    if (!target)
        return false;
    QModbusDataUnit &unit = target->dataUnit();
    const bool inside = index >= 0 && index < int(unit.valueCount());
    // An unchanged word needs no write, but only once the region has been exchanged: before that
    // the image says nothing about the drive, so even an equal value is marked. A failed region
    // counts as exchanged, so setting the same value again does not repeat a failed write; that is
    // up to the caller.
    if (inside && unit.value(index) == value && target->execState() != FrequencyDriveRegion::NotExecuted)
        return target->writePending();
    if (inside)
        unit.setValue(index, value);
    target->setWritePending(true);
    return true;
}

bool FrequencyDriveParam::setFrequencyWord(RegionName::Id id, Io::Frequency value)
{
    const double tenths = value.value() * 10.0;
    if (!std::isfinite(tenths)) {
        // Rounding would throw; the drive keeps the last frequency it was given.
        if (!m_nonFiniteWarned)
            VFD_PARAM_WARNING << "region:" << id << "keeps its word instead of the frequency" << value;
        // Warned once per run of unusable values; the next finite value arms the warning again.
        m_nonFiniteWarned = true;
        const FrequencyDriveRegion *target = region(id);
        return target && target->writePending();
    }
    m_nonFiniteWarned = false;
    // Limited before the cast, which would be undefined for a value outside 16 bits: 50.06 Hz is
    // stored as 501, 7000 Hz as 65535, and a negative frequency as 0.
    const double rounded = std::min(boost::math::round(tenths), double(0xFFFF));
    return setRegisterWord(id, rounded < 0 ? 0 : quint16(rounded));
}

Io::Frequency FrequencyDriveParam::frequency(RegionName::Id id, bool isSigned) const
{
    // The sign matters for values above 0x7FFF: 0xFFF6 is -1.0 Hz when signed and 6552.6 Hz when
    // not.
    const quint16 raw = word(id);
    return tenthsOfHertz(isSigned ? double(qint16(raw)) : double(raw));
}

FrequencyDriveParam::ETA FrequencyDriveParam::decodeStatus(quint16 word)
{
    // Mask 0x4F looks at bits 0 to 3 and 6, and 0x6F adds bit 5, which alone separates
    // QuickStopActive from OperationEnabled. The patterns exclude one another, so the order of the
    // tests is free. Example: 0x0237 masked with 0x6F is 0x27, OperationEnabled.
    if ((word & 0x4F) == 0x08)
        return Fault;
    if ((word & 0x4F) == 0x0F)
        return FaultReactionActive;
    if ((word & 0x6F) == 0x07)
        return QuickStopActive;
    if ((word & 0x6F) == 0x27)
        return OperationEnabled;
    if ((word & 0x6F) == 0x23)
        return SwitchedOn;
    if ((word & 0x6F) == 0x21)
        return ReadyToSwitchOn;
    if ((word & 0x4F) == 0x40)
        return SwitchOnDisabled;
    // Whatever matches no pattern ends here, including the 0 of a status that was not found.
    return NotReadytoSwitchOn;
}

FrequencyDriveParam::CMD FrequencyDriveParam::decodeCommand(quint16 word)
{
    // Bit 15 is no part of the command and is carried over into the result: 0x800F gives
    // Term_EnableOperation with 0x8000 added.
    const int modbus = word & 0x8000;
    // Here the order counts. The reset bit outranks all others, and 0x0F must be tested before 7,
    // because an enable command also has its three lowest bits set and would pass as
    // Term_SwitchOn.
    if (word & 0x80)
        return CMD(Term_FaultReset | modbus);
    if ((word & 0x0F) == 0x0F)
        return CMD(Term_EnableOperation | modbus);
    if ((word & 7) == 7)
        return CMD(Term_SwitchOn | modbus);
    if ((word & 7) == 6)
        return CMD(Term_ShutDown | modbus);
    // Bit 0 is ignored, so 2 and 3 both mean quick stop. What is left has bit 1 clear and disables
    // the voltage.
    if ((word & 6) == 2)
        return CMD(Term_QuickStop | modbus);
    return CMD(Term_DisableVoltage | modbus);
}

QString FrequencyDriveParam::decodeText(const QVector<quint16> &words)
{
    QString text;
    for (const quint16 value : words) {
        // Each word holds two characters, the high byte first, and the first zero byte ends the
        // text: 0x4142, 0x4300 gives "ABC".
        for (const int shift : { 8, 0 }) {
            const char byte = char((value >> shift) & 0xFF);
            if (byte == 0)
                return text;
            text += QLatin1Char(byte);
        }
    }
    return text;
}

FrequencyDriveParam::BFR FrequencyDriveParam::motorStandard() const
{
    const quint16 raw = word(RegionName::MotorStandard);
    // Any word other than NEMA_60Hz counts as IEC, also the 0 of a missing region.
    const BFR value = raw == NEMA_60Hz ? NEMA_60Hz : IEC_50Hz;
    VFD_PARAM_DEBUG << "[Motor Standard] :" << value;
    return value;
}

FrequencyDriveParam::ECFG FrequencyDriveParam::modbusErrorResponse() const
{
    // The cast does not check the word, so a value without an enumerator is passed on as it is.
    const auto value = ECFG(word(RegionName::ModbusErrorResponse));
    VFD_PARAM_DEBUG << "[Modbus Error Resp] : " << value;
    return value;
}

FrequencyDriveParam::CDX FrequencyDriveParam::commandChannel1() const
{
    const auto value = CDX(word(RegionName::CommandChannel1));
    VFD_PARAM_DEBUG << "[Cmd channel 1] : " << value;
    return value;
}

FrequencyDriveParam::CMD FrequencyDriveParam::commandRegister() const
{
    // Decodes the image, so a command that was set but not yet sent is already returned here.
    const CMD value = decodeCommand(word(RegionName::CommandRegister));
    VFD_PARAM_DEBUG << "[Command Reg] : " << value;
    return value;
}

FrequencyDriveParam::ETA FrequencyDriveParam::status() const
{
    const ETA value = decodeStatus(word(RegionName::StatusRegister));
    const FrequencyDriveRegion *found = region(RegionName::StatusRegister);
    if (found && found->changed())
        VFD_PARAM_DEBUG << "[Status Reg] (new status) : " << value;
    return value;
}

bool FrequencyDriveParam::statusBit(quint16 mask, bool set, bool *lastLogged, const char *text)
{
    // True when the masked bit is in the state given by "set". The caller's flag only limits the
    // log to changes and has no influence on the result.
    const bool value = ((word(RegionName::StatusRegister) & mask) != 0) == set;
    if (value != *lastLogged) {
        *lastLogged = value;
        VFD_PARAM_DEBUG << text << value;
    }
    return value;
}

bool FrequencyDriveParam::faultActive()
{
    // Bit 3 is also set in FaultReactionActive, so this is true before status() reaches Fault.
    return statusBit(0x0008, true, &m_loggedFault, "[Fault active] : ");
}

bool FrequencyDriveParam::warningActive()
{
    return statusBit(0x0080, true, &m_loggedWarning, "[Warning active] : ");
}

bool FrequencyDriveParam::localModeActive()
{
    // Inverted: a cleared bit 9 means local mode. 0x0237 gives false and 0x0037 true, and so does
    // a status word of 0.
    return statusBit(0x0200, false, &m_loggedLocalMode, "[local mode] : ");
}

quint16 FrequencyDriveParam::lastError() const
{
    const quint16 value = word(RegionName::LastError);
    VFD_PARAM_DEBUG << "[Last Error] : " << value;
    return value;
}

quint16 FrequencyDriveParam::lastWarning() const
{
    const quint16 value = word(RegionName::LastWarning);
    VFD_PARAM_DEBUG << "[Last Warning] : " << value;
    return value;
}

QString FrequencyDriveParam::deviceName() const
{
    const FrequencyDriveRegion *found = region(RegionName::Identification);
    const QString value = found ? decodeText(found->dataUnit().values()) : QString();
    VFD_PARAM_DEBUG << "[Device Name] :" << value;
    return value;
}

qint64 FrequencyDriveParam::motorRunTime() const
{
    // The high word comes first and the unit is a tenth of an hour: words 1 and 34464 make 100000
    // tenths, or 10000 hours. Widening before the multiplication avoids an int overflow from a
    // high word of 32768 on. The later division drops the started hour.
    const qint64 tenths = qint64(word(RegionName::MotorRunTime, 0)) * 65536 + word(RegionName::MotorRunTime, 1);
    const qint64 value = tenths / 10;
    VFD_PARAM_DEBUG << "[Motor Run Time] : " << Io::hours(double(value));
    return value;
}

Io::Frequency FrequencyDriveParam::nominalMotorFrequency() const
{
    const Io::Frequency value = frequency(RegionName::NominalMotorFrequency, false);
    VFD_PARAM_DEBUG << "[Nominal Motor Freq] : " << value;
    return value;
}

Io::Frequency FrequencyDriveParam::highSpeed() const
{
    const Io::Frequency value = frequency(RegionName::HighSpeed, false);
    VFD_PARAM_DEBUG << "[High Speed] : " << value;
    return value;
}

Io::Frequency FrequencyDriveParam::presetSpeed2() const
{
    // Read as signed, unlike the nominal frequency and the high speed, so negative speeds keep
    // their sign.
    const Io::Frequency value = frequency(RegionName::PresetSpeed2, true);
    VFD_PARAM_DEBUG << "[Preset speed 2] : " << value;
    return value;
}

Io::Frequency FrequencyDriveParam::fallbackSpeed() const
{
    const Io::Frequency value = frequency(RegionName::FallbackSpeed, true);
    VFD_PARAM_DEBUG << "[Fallback Speed] : " << value;
    return value;
}

Io::Frequency FrequencyDriveParam::referenceFrequency() const
{
    const Io::Frequency value = frequency(RegionName::ReferenceFrequency, true);
    VFD_PARAM_DEBUG << "[Ref Frequency] : " << value;
    return value;
}

Io::Frequency FrequencyDriveParam::motorFrequency() const
{
    const Io::Frequency value = frequency(RegionName::MotorFrequency, true);
    VFD_PARAM_DEBUG << "[Motor Frequency] : " << value;
    return value;
}

Io::Power FrequencyDriveParam::activeInputPower(bool nema) const
{
    // Signed tenths: 0xFFFB is -0.5, not 6553.1.
    double kiloWatts = double(qint16(word(RegionName::ActiveInputPower))) / 10.0;
    if (nema)
        kiloWatts /= kiloWattsPerHorsepower;
    const Io::Power value = Io::kiloWatts(kiloWatts);
    VFD_PARAM_DEBUG << "[Active Input Power] : " << value;
    return value;
}

// Like the setters below, this sends nothing; the word goes out with the next executeRegion(Write)
// of its region.
bool FrequencyDriveParam::setModbusErrorResponse(ECFG value)
{
    VFD_PARAM_DEBUG << "Set [Modbus Error Resp] : " << value;
    return setRegisterWord(RegionName::ModbusErrorResponse, quint16(value));
}

bool FrequencyDriveParam::setCommandChannel1(CDX value)
{
    VFD_PARAM_DEBUG << "Set [Cmd channel 1] : " << value;
    return setRegisterWord(RegionName::CommandChannel1, quint16(value));
}

bool FrequencyDriveParam::setCommandRegister(CMD value)
{
    VFD_PARAM_DEBUG << "Set [Command Reg] : " << value;
    return setRegisterWord(RegionName::CommandRegister, quint16(value));
}

void FrequencyDriveParam::setCmiSaveFlag(bool save)
{
    VFD_PARAM_DEBUG << (save ? "Set [CMI] : Save EEPROM config" : "Set [CMI] : No saving of EEPROM config");
    // Replaces the whole control word, not just one bit. The result is dropped, so a caller learns
    // of the pending write from the region.
    setRegisterWord(RegionName::ExtendedControlWord, save ? 2 : 0);
}

bool FrequencyDriveParam::setPresetSpeed2(Io::Frequency value)
{
    VFD_PARAM_DEBUG << "Set [Preset speed 2] : " << value;
    return setFrequencyWord(RegionName::PresetSpeed2, value);
}

bool FrequencyDriveParam::setFallbackSpeed(Io::Frequency value)
{
    VFD_PARAM_DEBUG << "Set [Fallback Speed] : " << value;
    return setFrequencyWord(RegionName::FallbackSpeed, value);
}

// A negative value is stored as 0, although referenceFrequency() would show a negative one read
// from the drive.
bool FrequencyDriveParam::setReferenceFrequency(Io::Frequency value)
{
    VFD_PARAM_DEBUG << "Set [Ref Frequency] : " << value;
    return setFrequencyWord(RegionName::ReferenceFrequency, value);
}

} // namespace Env::Act::Vfd

#undef VFD_PARAM_DEBUG
#undef VFD_PARAM_WARNING
