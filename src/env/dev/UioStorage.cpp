#include "env/dev/UioStorage.h"

#include "env/dev/UioType1.h"
#include "env/dev/UioType2.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/StringProcessData.h"
#include "env/io/SensorAlarmSummary.h"
#include "net/canbus/CanBusManager.h"
#include "net/canbus/canopen/CanOpenManager.h"
#include "net/canbus/canopen/CanOpenSdo.h"
#include "util/Conversions.h"
#include "util/Logging.h"

#include <QStringList>

namespace Env::Dev {

namespace {

using Data::Tree::NodeClass;
using Data::Tree::NodeKey;
using Data::Tree::ParamClass;
using Net::Canbus::Canopen::CanOpenSdoFrame;
using Net::Canbus::Canopen::CustomCanOpenSdo;

constexpr int type1PinCount = 3;
constexpr int type2PinCount = 2;
constexpr int type1DigitalOutputProfile = 11;
constexpr int type2DigitalOutputProfile = 7;
constexpr quint8 zpeUio = 1;

} // namespace

UioStorage::UioStorage(std::shared_ptr<Data::Tree::Node> node, Net::Canbus::CanBusManager *canBusManager,
    Data::Evt::EventManager *eventManager, Io::SensorAlarmSummary *sensorAlarms, int sdoClientNumber,
    Txio::Timing timing)
    : TreeProcessor(node)
    , m_node(node)
    , m_canBusManager(canBusManager)
    , m_sdo(canBusManager->canOpenManager()->sdo())
    , m_sdoClientNumber(sdoClientNumber)
    , m_timing(timing)
    , m_eventManager(eventManager)
    , m_sensorAlarms(sensorAlarms)
{
    if (m_node) {
        m_plugAndPlayId = m_node->dataPoint<Data::Tree::EnumProcessData>(ParamClass::ZpePlugAndPlayId);
        m_serialNumber = m_node->dataPoint<Data::Tree::StringProcessData>(ParamClass::ZpeSerialNumber);
    }
    m_outputTimerType1.setInterval(m_timing.outputBatch);
    m_outputTimerType2.setInterval(m_timing.outputBatch);
    reset();
    connect(&m_outputTimerType1, &QTimer::timeout, this, &UioStorage::writeReqOutputValueType1);
    connect(&m_outputTimerType2, &QTimer::timeout, this, &UioStorage::writeReqOutputValueType2);
}

UioStorage::~UioStorage()
{
    m_uioType2Pins.clear();
    m_uioType1Pins.clear();
}

void UioStorage::reset()
{
    if (m_plugAndPlayId)
        m_plugAndPlayId->setContent(std::nullopt);
    if (m_serialNumber)
        m_serialNumber->setContent(std::nullopt);
    m_discoveryState = RequestPlugAndPlayId;
    m_plugAndPlayResult = 0;
    m_waiting = false;
    m_analogOutputValues.resize(type2PinCount);
    m_digitalOutputValuesType1.resize(type1PinCount);
    m_digitalOutputValuesType2.resize(type2PinCount);
}

void UioStorage::onTxioOperational()
{
    reset();
    m_enabled = true;
}

void UioStorage::onTxioFailure()
{
    reset();
    m_enabled = false;
    for (const auto &pin : m_uioType2Pins)
        disconnect(pin.get(), nullptr, this, nullptr);
    for (const auto &pin : m_uioType1Pins) {
        disconnect(pin.get(), nullptr, this, nullptr);
        // Inputs of a module that is gone are not valid; the next receive PDO brings them back.
        pin->clearInputs();
    }
}

UioStorage::Wait UioStorage::responseWait()
{
    if (!m_waiting) {
        m_waiting = true;
        m_responseDeadline.setRemainingTime(m_timing.responseWait);
        return Wait::Waiting;
    }
    if (!m_responseDeadline.hasExpired())
        return Wait::Waiting;
    m_waiting = false;
    return Wait::TimedOut;
}

void UioStorage::process()
{
    if (!m_enabled)
        return;
    switch (m_discoveryState) {
    case RequestPlugAndPlayId:
        requestPlugAndPlayId();
        m_discoveryState = WaitPlugAndPlayId;
        break;
    case WaitPlugAndPlayId:
        if (m_plugAndPlayResult == 1 || m_plugAndPlayResult == 2) {
            m_waiting = false;
            m_discoveryState = m_plugAndPlayResult == 1 ? RequestSerialNumber : NoUniversalIo;
        } else if (responseWait() == Wait::TimedOut) {
            m_discoveryState = RequestPlugAndPlayId;
        }
        break;
    case RequestSerialNumber:
        requestSerialNumber(1);
        m_discoveryState = WaitSerialNumber;
        break;
    case WaitSerialNumber:
        if (m_serialNumber && m_serialNumber->content()) {
            m_waiting = false;
            m_discoveryState = CreatePins;
        } else if (responseWait() == Wait::TimedOut) {
            m_discoveryState = RequestSerialNumber;
        }
        break;
    case CreatePins:
        createPins();
        m_discoveryState = Running;
        break;
    default:
        break;
    }
}

void UioStorage::requestPlugAndPlayId()
{
    if (m_sdo->sdoUploadRequest(static_cast<quint8>(m_sdoClientNumber), Txio::ZpePlugAndPlayId, 0) != 0) {
        qCWarning(logCategoryEnvDevZpeUio) << "Error while reading the meta information from ZPE"
                                           << "SDO Index: " << int(Txio::ZpePlugAndPlayId);
        return;
    }
    connect(m_sdo->customSdo(), &CustomCanOpenSdo::zpeSdoUploadResponse, this, &UioStorage::resPlugAndPlayId,
        Qt::UniqueConnection);
}

void UioStorage::resPlugAndPlayId(quint8 clientNumber, CanOpenSdoFrame frame)
{
    if (clientNumber != m_sdoClientNumber || frame.index() != Txio::ZpePlugAndPlayId)
        return;
    if (frame.abortCode() == CanOpenSdoFrame::NoObj) {
        m_plugAndPlayResult = 2;
        return;
    }
    if (frame.abortCode() != CanOpenSdoFrame::NoError) {
        if (m_plugAndPlayId)
            m_plugAndPlayId->setContent(std::nullopt);
        qCWarning(logCategoryEnvDevZpeUio).noquote()
            << "Error while reading the meta information from TXIO: " << int(clientNumber)
            << "SDO Index: " << frame.index() << "SDO Error: " << CanOpenSdoFrame::abortCodeName(frame.abortCode());
        return;
    }
    disconnect(m_sdo->customSdo(), &CustomCanOpenSdo::zpeSdoUploadResponse, this, &UioStorage::resPlugAndPlayId);
    if (!frame.data().empty() && frame.data().front() == zpeUio) {
        if (m_plugAndPlayId)
            m_plugAndPlayId->setContent(int(zpeUio));
        m_plugAndPlayResult = 1;
    } else {
        m_plugAndPlayResult = 2;
    }
}

void UioStorage::requestSerialNumber(quint8 part)
{
    if (m_sdo->sdoUploadRequest(static_cast<quint8>(m_sdoClientNumber), Txio::ZpeSerialNumber, part) != 0) {
        qCWarning(logCategoryEnvDevZpeUio) << "Error while reading the meta information from ZPE"
                                           << "SDO Index: " << int(Txio::ZpeSerialNumber);
        return;
    }
    connect(m_sdo->customSdo(), &CustomCanOpenSdo::zpeSdoUploadResponse, this, &UioStorage::resSerialNumber,
        Qt::UniqueConnection);
}

void UioStorage::resSerialNumber(quint8 clientNumber, CanOpenSdoFrame frame)
{
    if (clientNumber != m_sdoClientNumber || frame.index() != Txio::ZpeSerialNumber)
        return;
    if (frame.abortCode() != CanOpenSdoFrame::NoError) {
        qCWarning(logCategoryEnvDevZpeUio).noquote()
            << "Error while reading the meta information from TXIO: " << int(clientNumber)
            << "SDO Index: " << frame.index() << "SDO Error: " << CanOpenSdoFrame::abortCodeName(frame.abortCode());
        return;
    }
    const auto &data = frame.data();
    const int value = data.size() >= 2 ? int(data[0] | (data[1] << 8)) : 0;
    const quint8 part = frame.subIndex();
    if (part == 1) {
        requestSerialNumber(2);
        m_serialNumberParts.clear();
        m_serialNumberParts.push_back(value);
    } else if (part >= 2 && part <= 4) {
        requestSerialNumber(static_cast<quint8>(part + 1));
        m_serialNumberParts.push_back(value);
    } else if (part == 5) {
        m_serialNumberParts.push_back(value);
        disconnect(m_sdo->customSdo(), &CustomCanOpenSdo::zpeSdoUploadResponse, this, &UioStorage::resSerialNumber);
        publishSerialNumber();
    }
}

void UioStorage::publishSerialNumber()
{
    if (m_serialNumberParts.size() != 5 || !m_serialNumber)
        return;
    const auto &p = m_serialNumberParts;
    m_serialNumber->setContent(QStringList { QString::number(p[0]), QString::number(p[4]), QString::number(p[1]),
        QString::number(p[2]), QString::number(p[3]) }
                                   .join(QLatin1Char('-')));
    if (logCategoryEnvDevZpeUio().isInfoEnabled()) {
        const auto content = m_serialNumber->content();
        qCInfo(logCategoryEnvDevZpeUio).noquote()
            << m_node->pathText() << (content ? *content : QStringLiteral("NULL"));
    }
}

void UioStorage::removePins()
{
    for (const auto &pin : m_uioType2Pins)
        disconnect(pin.get(), nullptr, this, nullptr);
    for (const auto &pin : m_uioType1Pins)
        disconnect(pin.get(), nullptr, this, nullptr);
    m_uioType2Pins.clear();
    m_uioType1Pins.clear();
}

void UioStorage::createPins()
{
    // A new discovery replaces the pins of the last one, so that no input is served twice.
    removePins();
    const auto uio = m_node ? m_node->getChild(NodeKey(NodeClass::Uio, 0)) : nullptr;
    if (!uio)
        return;
    for (int k = 0; k < type1PinCount; ++k) {
        const auto pinNode = uio->getChild(NodeKey(NodeClass::UioType1, k));
        if (!pinNode)
            continue;
        auto pin = std::make_unique<UioType1>(pinNode, m_eventManager, m_canBusManager);
        if (m_sensorAlarms)
            m_sensorAlarms->registerAlarm(
                pinNode->dataPoint<Data::Tree::BoolProcessData>(ParamClass::SignalMonitorStateAlarm));
        writeReqOperatingModeType(k + 1, pin->pinOperatingMode());
        m_digitalOutputValuesType1[static_cast<std::size_t>(k)] = pin->digitalOutputValue();
        connect(pin.get(), &UioType1::uioType1Changed, this, &UioStorage::writeReqOperatingModeType,
            Qt::UniqueConnection);
        connect(pin.get(), &UioType1::uioDigitalOutputValueChanged, this, &UioStorage::storeDigitalOutputValueType1,
            Qt::UniqueConnection);
        m_uioType1Pins.push_back(std::move(pin));
    }
    m_outputTimerType1.start();
    for (int k = 0; k < type2PinCount; ++k) {
        const auto pinNode = uio->getChild(NodeKey(NodeClass::UioType2, k));
        if (!pinNode)
            continue;
        auto pin = std::make_unique<UioType2>(pinNode);
        writeReqOperatingModeType(k + 4, pin->pinOperatingMode());
        m_analogOutputValues[static_cast<std::size_t>(k)] = pin->analogOutputValue();
        m_digitalOutputValuesType2[static_cast<std::size_t>(k)] = pin->digitalOutputValue();
        connect(pin.get(), &UioType2::uioType2Changed, this, &UioStorage::writeReqOperatingModeType,
            Qt::UniqueConnection);
        connect(pin.get(), &UioType2::uioAnalogOutputValueChanged, this, &UioStorage::storeAnalogOutputValue,
            Qt::UniqueConnection);
        connect(pin.get(), &UioType2::uioDigitalOutputValueChanged, this, &UioStorage::storeDigitalOutputValueType2,
            Qt::UniqueConnection);
        m_uioType2Pins.push_back(std::move(pin));
    }
    m_outputTimerType2.start();
}

void UioStorage::writeReqOperatingModeType(int pin, int mode)
{
    m_sdoFrame
        = CanOpenSdoFrame(Txio::UioOperationalMode, static_cast<quint8>(pin), { static_cast<quint8>(mode & 0xFF) });
    if (m_sdo->sdoDownloadRequest(static_cast<quint8>(m_sdoClientNumber), m_sdoFrame) == 0)
        connect(m_sdo->customSdo(), &CustomCanOpenSdo::zpeSdoDownloadResponse, this,
            &UioStorage::writeResOperatingModeType, Qt::UniqueConnection);
    else
        qCWarning(logCategoryEnvDevZpeUio) << "Error while write the meta information to ZPE"
                                           << "SDO Index: " << int(Txio::UioOperationalMode);
    qCDebug(logCategoryEnvDevZpeUio) << "IO-Index" << pin << "Pin operating mode" << mode;
}

void UioStorage::writeResOperatingModeType(quint8 clientNumber, CanOpenSdoFrame frame)
{
    disconnect(m_sdo->customSdo(), &CustomCanOpenSdo::zpeSdoDownloadResponse, this,
        &UioStorage::writeResOperatingModeType);
    if (clientNumber == m_sdoClientNumber && frame.index() == Txio::UioOperationalMode
        && frame.abortCode() != CanOpenSdoFrame::NoError)
        qCWarning(logCategoryEnvDevZpeUio) << "Error while write the Operating mode of ZPE UIO"
                                           << "SDO Error: " << quint32(frame.abortCode());
}

void UioStorage::storeDigitalOutputValueType1(int subidx, bool state)
{
    if (subidx < 0 || subidx >= type1PinCount)
        return;
    m_digitalOutputValuesType1[static_cast<std::size_t>(subidx)] = state;
    if (!m_outputTimerType1.isActive())
        m_outputTimerType1.start(m_timing.outputBatch);
}

void UioStorage::storeDigitalOutputValueType2(int subidx, bool state)
{
    if (subidx < 0 || subidx >= type2PinCount)
        return;
    m_digitalOutputValuesType2[static_cast<std::size_t>(subidx)] = state;
    if (!m_outputTimerType2.isActive())
        m_outputTimerType2.start(m_timing.outputBatch);
}

void UioStorage::storeAnalogOutputValue(int subidx, float value)
{
    if (subidx < 0 || subidx >= type2PinCount)
        return;
    m_analogOutputValues[static_cast<std::size_t>(subidx)] = value;
    if (!m_outputTimerType2.isActive())
        m_outputTimerType2.start(m_timing.outputBatch);
}

void UioStorage::writeReqOutputValueType1()
{
    m_outputTimerType1.stop();
    for (const auto &pin : m_uioType1Pins) {
        if (pin->uioType1Profile() == type1DigitalOutputProfile)
            calcDigitalOutputValueType1();
    }
}

void UioStorage::writeReqOutputValueType2()
{
    m_outputTimerType2.stop();
    for (const auto &pin : m_uioType2Pins) {
        if (pin->uioType2Profile() == type2DigitalOutputProfile)
            calcDigitalOutputValueType2();
        else
            calcAnalogOutputValue();
    }
}

void UioStorage::download(quint16 index, quint8 subIndex, const std::vector<quint8> &data, const char *refusal)
{
    m_sdoFrame = CanOpenSdoFrame(index, subIndex, data);
    if (m_sdo->sdoDownloadRequest(static_cast<quint8>(m_sdoClientNumber), m_sdoFrame) != 0)
        qCWarning(logCategoryEnvDevZpeUio) << refusal << "SDO Index: " << int(index);
}

void UioStorage::calcDigitalOutputValueType1()
{
    for (std::size_t k = 0; k < m_digitalOutputValuesType1.size(); ++k) {
        auto &entry = m_digitalOutputValuesType1[k];
        if (!entry)
            continue;
        const bool state = *entry;
        entry.reset();
        download(Txio::UioDigitalOutputValue, static_cast<quint8>(k + 1), { quint8(state ? 1 : 0) },
            "Error while writing digital output value to ZPE");
    }
}

void UioStorage::calcDigitalOutputValueType2()
{
    for (std::size_t k = 0; k < m_digitalOutputValuesType2.size(); ++k) {
        auto &entry = m_digitalOutputValuesType2[k];
        if (!entry)
            continue;
        const bool state = *entry;
        entry.reset();
        download(Txio::UioDigitalOutputValue, static_cast<quint8>(k + 4), { quint8(state ? 1 : 0) },
            "Error while writing digital output value to ZPE");
    }
}

void UioStorage::calcAnalogOutputValue()
{
    for (std::size_t k = 0; k < m_analogOutputValues.size(); ++k) {
        auto &entry = m_analogOutputValues[k];
        if (!entry)
            continue;
        const float value = *entry;
        entry.reset();
        download(Txio::UioAnalogOutputValue, static_cast<quint8>(k + 4), Util::floatToBytes(value),
            "Error while writing analog output value to ZPE");
    }
}

} // namespace Env::Dev
