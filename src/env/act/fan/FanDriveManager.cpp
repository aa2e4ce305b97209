#include "env/act/fan/FanDriveManager.h"

#include "data/DataStore.h"
#include "data/enum/FanDriveType.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/act/fan/AnalogFanDriveState.h"
#include "env/act/fan/EcFanState.h"
#include "env/act/fan/NullFanDriveState.h"
#include "env/act/vfd/FrequencyDriveState.h"
#include "util/Logging.h"

#include <QMetaEnum>

namespace Env::Act::Fan {

using Data::Tree::ParamClass;
using Data::Tree::dataPointOf;

FanDriveManager::FanDriveManager(std::shared_ptr<Data::Tree::Node> node, Data::DataStore *dataStore,
    Env::Dev::IoController *ioController, Env::Dev::TxioManager *txioManager, FanManagerOptions options)
    : TreeProcessor(std::move(node))
    , m_dataStore(dataStore)
    , m_ioController(ioController)
    , m_txioManager(txioManager)
    , m_options(std::move(options))
{
    const auto fans = this->node();
    m_fanDriveType = dataPointOf<Data::Tree::EnumParam>(fans, ParamClass::FanDriveType);
    m_curFanDriveType = dataPointOf<Data::Tree::EnumProcessData>(fans, ParamClass::CurFanDriveType);
    m_fanAirVolume = dataPointOf<Data::Tree::Float64ProcessData>(fans, ParamClass::FanAirVolume);
    m_fanActive = dataPointOf<Data::Tree::BoolProcessData>(fans, ParamClass::FanActive);
    m_fanInverseAvail = dataPointOf<Data::Tree::BoolProcessData>(fans, ParamClass::FanInverseAvail);
    m_fanBreakFreeAvail = dataPointOf<Data::Tree::BoolProcessData>(fans, ParamClass::FanBreakFreeAvail);
    if (m_fanDriveType)
        connect(m_fanDriveType.get(), &Data::Tree::EnumParam::contentChanged, this,
            &FanDriveManager::onFanDriveTypeChanged);
    updateCurFanDriveType();
    replaceFanDriveState();
}

FanDriveManager::~FanDriveManager()
{
    if (m_fanDriveType)
        disconnect(m_fanDriveType.get(), nullptr, this, nullptr);
    m_state.reset();
}

void FanDriveManager::process()
{
    if (m_state)
        m_state->process();
}

QAbstractItemModel *FanDriveManager::fanDriveStartupModel() const
{
    return m_state ? m_state->fanDriveStartupModel() : nullptr;
}

QObject *FanDriveManager::fanDriveStartupValidator() const
{
    return m_state ? m_state->fanDriveStartupValidator() : nullptr;
}

void FanDriveManager::onFanDriveTypeChanged()
{
    updateCurFanDriveType();
    replaceFanDriveState();
}

std::optional<int> FanDriveManager::availableFanDriveType() const
{
    const auto *info = m_dataStore ? m_dataStore->systemInfo() : nullptr;
    return info ? info->availableFanDriveType(m_fanDriveType ? m_fanDriveType->content() : std::nullopt) : std::nullopt;
}

// A type the unit cannot drive leaves it without fan drive: said when it is chosen.
void FanDriveManager::updateCurFanDriveType()
{
    const auto available = availableFanDriveType();
    if (m_curFanDriveType)
        m_curFanDriveType->setContent(available);
    const auto chosen = m_fanDriveType ? m_fanDriveType->content() : std::nullopt;
    if (chosen && !available) {
        const char *name = QMetaEnum::fromType<Data::Enum::FanDriveType::Id>().valueToKey(*chosen);
        qCWarning(logCategoryEnvActFanFanManager).nospace()
            << "FanDriveType " << *chosen << " (" << (name ? name : "unknown")
            << ") is not available on this unit: no fan drive runs and no fan tells its values";
    }
}

std::unique_ptr<FanDriveState> FanDriveManager::createFanDriveState()
{
    const auto type = m_curFanDriveType ? m_curFanDriveType->content() : std::nullopt;
    switch (type.value_or(0)) {
    case Data::Enum::FanDriveType::EcFan:
        return std::make_unique<EcFanState>(node(), m_dataStore, m_ioController, m_txioManager, this, m_options);
    case Data::Enum::FanDriveType::AnalogFanDrive:
        return std::make_unique<AnalogFanDriveState>(node(), this, m_options.startupFactory);
    case Data::Enum::FanDriveType::FrequencyDrive:
        return std::make_unique<Vfd::FrequencyDriveState>(node(), m_dataStore ? m_dataStore->eventManager() : nullptr,
            m_txioManager, this, m_options.driveTiming, m_options.startupFactory);
    default:
        return std::make_unique<NullFanDriveState>(node(), this);
    }
}

// The old state and all it owns are gone before the new one is built, so the drives of two types
// never exist at the same time.
void FanDriveManager::replaceFanDriveState()
{
    m_state.reset();
    m_state = createFanDriveState();
    updateFanAirVolume();
    updateFanActive();
    updateFanBreakFreeAvail();
    updateFanInverseAvail();
}

void FanDriveManager::updateFanAirVolume()
{
    if (!m_state || !m_fanAirVolume)
        return;
    const auto value = m_state->fanAirVolume();
    m_fanAirVolume->setContent(m_fanAirVolume->unitTypeId() == Data::Tree::UnitType::Percent ? value : std::nullopt);
}

void FanDriveManager::updateFanActive()
{
    if (m_state && m_fanActive)
        m_fanActive->setContent(m_state->fanActive());
}

void FanDriveManager::updateFanInverseAvail()
{
    if (m_state && m_fanInverseAvail)
        m_fanInverseAvail->setContent(m_state->fanInverseAvail());
}

void FanDriveManager::updateFanBreakFreeAvail()
{
    if (m_state && m_fanBreakFreeAvail)
        m_fanBreakFreeAvail->setContent(m_state->fanBreakFreeAvail());
}

} // namespace Env::Act::Fan
