/*
 * Lists the pages of one menu level as rows and decides for each row whether the plant has that
 * instance. The rows are read from MenuStorage on demand: subidxAt turns a row into a sub-index,
 * and data passes it to the title lookup or to isSubidxVisible, which checks it against
 * instanceLimit. When a count or a module's serial number changes, onConfigChanged resets the
 * model and invalidates the proxy. When the storage creates a page, its two signals bracket the
 * insertion, so the first has to be handled before the page is stored.
 */
#include "menu/models/tree/MenuLevelModel.h"

#include "data/enum/DeviceType.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/StringProcessData.h"
#include "menu/ConfigObserver.h"
#include "menu/models/tree/MenuFilterLevelModel.h"
#include "menu/models/tree/MenuStorage.h"
#include "menu/texts/TextsMenuLevel.h"
#include "util/Logging.h"

#include <QDebug>

#include <algorithm>
#include <array>
#include <iterator>

namespace Menu::Models {

namespace {

using Levels = MenuLevel::Levels;

// Levels with one page per coil. instanceLimit looks a level up here, then in the fan and
// fan-group lists. A level that is in no list and has no other rule gets no limit and shows all
// its pages, so a new per-coil level must be entered here to be cut to the coil count.
constexpr std::array menuLevelModelCoilLevels { Levels::Setpoints, Levels::ReadingsCoil, Levels::StatusForCoil,
    Levels::StatusBypassValveForCoil, Levels::ServicePid, Levels::ConfigCoil, Levels::RegulationReleaseSignalForCoil,
    Levels::RegulationFanLockSignalForCoil, Levels::RegulationForCoil, Levels::RegulationSetpoint,
    Levels::RegulationMasterFanCv, Levels::SwitchSetpointControlSignalForCoil, Levels::FunctionsThreshold,
    Levels::FunctionsSpOffsetForCoil, Levels::ManualModeValveForCoil, Levels::FunctionsInverseRunForCoil,
    Levels::FunctionsCirculationPumpMonitorForCoil, Levels::DiagnosisForFlowControlForCoil, Levels::BypassValveForCoil,
    Levels::BypassValveEmcyForCoil, Levels::HrcOperationForCoil, Levels::HrcValveEmcyForCoil,
    Levels::AlarmCirculationPumpForCoil, Levels::StatusMonitorsForCoil, Levels::ConfigMonitorsForCoil,
    Levels::ServiceFreeCoolingForCoil, Levels::StatusFreeCoolingForCoil, Levels::StatusHrcOperationForCoil,
    Levels::StatusHrcSystemForCoil, Levels::StatusHrcValveForCoil, Levels::HrcOperationHrcValveConfigForCoil,
    Levels::HrcSystemForCoil, Levels::HrcRequestControlSignalForCoil };
constexpr std::array menuLevelModelFanLevels { Levels::ReadingsFan, Levels::ConfigEcFan, Levels::RegulationForFan,
    Levels::DiagnosisForFan, Levels::EcFanAlarms, Levels::EcFanWarnings, Levels::NoiseBalancerForFan };
constexpr std::array menuLevelModelFanGroupLevels { Levels::ReadingsForFanGroup, Levels::StatusForFanGroup,
    Levels::RegulationForFanGroup, Levels::FunctionsLcmmForFanGroup, Levels::FunctionsMaintenanceRunForFanGroup,
    Levels::MaintenanceRunControlSignalForFanGroup, Levels::FunctionsAnalogFanDriveForFanGroup,
    Levels::NoiseBalancerForFanGroup };
constexpr std::array menuLevelModelEthLevels { Levels::StatusNetworkForEth, Levels::ServiceNetworkForEth };
// The sensor levels of the service menu, where the first sensor of a kind is added.
constexpr std::array menuLevelModelSensorConfigLevels { Levels::ConfigTempSensor, Levels::ConfigPressSensor,
    Levels::ConfigTempSpSignal, Levels::ConfigPressSpSignal, Levels::ConfigFanCvSignal,
    Levels::ConfigTempSpOffsetSignal, Levels::ConfigPressSpOffsetSignal, Levels::ConfigHumiditySensor,
    Levels::ConfigConductivitySensor };

template<typename Array>
bool menuLevelModelHas(const Array &levels, Levels level)
{
    return std::find(std::begin(levels), std::end(levels), level) != std::end(levels);
}

// The I/O modules and Ethernet ports a device type carries; none for an unknown type.
int menuLevelModelDeviceLimit(const ConfigObserver::EnumContent &deviceType, int onEc, int onRail)
{
    // An empty device type is handled like TavoEc; 0 is left for a type that is present but
    // neither of the two. For the I/O modules, called with 2 and 3, this gives 2 without a type
    // and 3 on TavoRail.
    if (!deviceType || *deviceType == Data::Enum::DeviceType::TavoEc)
        return onEc;
    return *deviceType == Data::Enum::DeviceType::TavoRail ? onRail : 0;
}

} // namespace

MenuLevelModel::MenuLevelModel(MenuStorage *storage, MenuLevel::Levels level, std::shared_ptr<Data::Tree::Node> node,
    QObject *parent)
    : Data::Tree::TreeProcessor(node)
    , m_storage(storage)
    , m_level(level)
    , m_configObserver(new ConfigObserver(node, parent))
    , m_proxy(nullptr)
{
    // The readings and the configuration level of a sensor kind both yield a count class, other
    // levels none. m_sensorCount may still be null afterwards, and instanceLimit then treats the
    // level as one without a sensor count.
    if (const auto countClass = MenuStorage::sensorCountClass(level)) {
        m_sensorCount
            = Data::Tree::dataPointOf<Data::Tree::Int64Param>(node, Data::Tree::Paths::envSensors(), *countClass);
        if (m_sensorCount)
            connect(m_sensorCount.get(), &Data::Tree::Int64Param::contentChanged, this,
                &MenuLevelModel::onConfigChanged);
    }
    if (level == Levels::StatusTxio)
        watchModuleSerialNumbers();
    // onConfigChanged dereferences m_proxy, so the proxy must exist before any watched value can
    // emit.
    m_proxy = new MenuFilterLevelModel(this);
    connect(m_configObserver, &ConfigObserver::coilCountChanged, this, &MenuLevelModel::onConfigChanged);
    connect(m_configObserver, &ConfigObserver::fanCountChanged, this, &MenuLevelModel::onConfigChanged);
    connect(m_configObserver, &ConfigObserver::fanGroupCountChanged, this, &MenuLevelModel::onConfigChanged);
    connect(m_storage, &MenuStorage::preElementsCreated, this, &MenuLevelModel::onPreElementsCreated);
    connect(m_storage, &MenuStorage::postElementsCreated, this, &MenuLevelModel::onPostElementsCreated);
}

MenuLevelModel::~MenuLevelModel()
{
    delete m_proxy;
    delete m_configObserver;
}

QString MenuLevelModel::menuLabel() const
{
    return Menu::Texts::TextsMenuLevel::getText(m_level);
}

int MenuLevelModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent has no rows. Instances the plant lacks are counted too and
    // differ only in their VisibleRole.
    return parent.isValid() ? 0 : m_storage->subidxCount(m_level);
}

QVariant MenuLevelModel::data(const QModelIndex &index, int role) const
{
    const auto subidx = index.isValid() ? subidxAt(index.row()) : std::nullopt;
    if (!subidx)
        return {};
    switch (role) {
    case LevelRole:
        return QVariant::fromValue(m_level);
    case SubidxRole:
        return *subidx;
    case NameRole:
        return Menu::Texts::TextsMenuLevel::getText(m_level, *subidx);
    case VisibleRole:
        return isSubidxVisible(*subidx);
    default:
        return {};
    }
}

QHash<int, QByteArray> MenuLevelModel::roleNames() const
{
    static const QHash<int, QByteArray> names { { LevelRole, "level" }, { SubidxRole, "subidx" }, { NameRole, "name" },
        { VisibleRole, "visible" } };
    return names;
}

std::optional<int> MenuLevelModel::subidxAt(int row) const
{
    // levelStorages throws for a level without pages, so the count is asked first.
    if (row < 0 || row >= m_storage->subidxCount(m_level))
        return std::nullopt;
    // The row is a position in the map, not the sub-index: with pages for 0 and 2, row 1 gives
    // sub-index 2.
    return std::next(m_storage->levelStorages(m_level).begin(), row)->first;
}

void MenuLevelModel::watchModuleSerialNumbers()
{
    for (int module = 0; module < Data::Tree::Paths::ioModuleCount; ++module) {
        auto serialNumber = Data::Tree::dataPointOf<Data::Tree::StringProcessData>(node(),
            Data::Tree::Paths::envDevicesTxio8(module), Data::Tree::ParamClass::Txio8SerialNumber);
        if (serialNumber)
            connect(serialNumber.get(), &Data::Tree::StringProcessData::contentChanged, this,
                &MenuLevelModel::onConfigChanged);
        // A null pointer is stored as well, so that the position in the vector stays the module
        // number.
        m_moduleSerialNumbers.push_back(std::move(serialNumber));
    }
}

bool MenuLevelModel::isModuleFound(int module) const
{
    // A negative module number becomes a huge index and fails the size test. Serial-number content
    // that is not set counts as an empty text, so the module is not found.
    const auto index = std::size_t(module);
    return index < m_moduleSerialNumbers.size() && m_moduleSerialNumbers[index]
        && !m_moduleSerialNumbers[index]->content().value_or(QString()).isEmpty();
}

bool MenuLevelModel::showsNoInstance() const
{
    // Read from the counts, not the proxy: this is asked before the proxy has heard of a change.
    // The sub-indices ascend, so the first row decides. The service menu's sensor levels and the
    // I/O modules stay offered: the first sensor is added there, and the modules' page says that
    // none was found.
    if (menuLevelModelHas(menuLevelModelSensorConfigLevels, m_level) || m_level == Levels::StatusTxio)
        return false;
    const auto first = subidxAt(0);
    return !first || !isSubidxVisible(*first);
}

bool MenuLevelModel::isSubidxVisible(int subidx) const
{
    // The limit applies to sub-indices, not rows: a count of 2 admits 0 and 1. An I/O module has
    // to pass both tests, so on TavoRail with its limit of 3, module 1 without a serial number is
    // hidden while module 2 with one is shown.
    const auto limit = instanceLimit();
    if (m_level == Levels::StatusTxio && !isModuleFound(subidx))
        return false;
    return !limit || subidx < *limit;
}

std::optional<int> MenuLevelModel::instanceLimit() const
{
    // A sensor count without content reads as 0 and hides every row, whereas the empty limit
    // returned at the end hides none.
    if (m_sensorCount)
        return int(m_sensorCount->content().value_or(0));
    if (menuLevelModelHas(menuLevelModelCoilLevels, m_level))
        return m_configObserver->coilCount();
    if (menuLevelModelHas(menuLevelModelFanLevels, m_level))
        return m_configObserver->fanCount();
    if (menuLevelModelHas(menuLevelModelFanGroupLevels, m_level))
        return m_configObserver->fanGroupCount();
    if (m_level == Levels::StatusTxio)
        return menuLevelModelDeviceLimit(m_configObserver->deviceType(), 2, 3);
    if (menuLevelModelHas(menuLevelModelEthLevels, m_level))
        return menuLevelModelDeviceLimit(m_configObserver->deviceType(), 1, 2);
    return std::nullopt;
}

void MenuLevelModel::onConfigChanged()
{
    // The set of rows stays the same here; the reset makes views read the visibility again.
    // proxyModelChanged is sent although the pointer has not changed, so that bindings going
    // through proxyModel are evaluated anew, and it comes last so that they meet an invalidated
    // proxy.
    beginResetModel();
    endResetModel();
    m_proxy->invalidate();
    emit proxyModelChanged();
}

void MenuLevelModel::onPreElementsCreated(MenuLevel::Levels level, int subidx)
{
    // The storage signals for every level. This slot and onPostElementsCreated must drop the same
    // ones, since each beginInsertRows needs its endInsertRows.
    if (level != m_level)
        return;
    const int position = m_storage->subidxCount(m_level);
    qCDebug(logCategoryMenuModelsMenuLevelModel)
        << "On MenuStorage::preElementsCreated(" << level << "," << subidx << ") @ position =" << position;
    beginInsertRows({}, position, position);
}

void MenuLevelModel::onPostElementsCreated(MenuLevel::Levels level, int subidx)
{
    if (level != m_level)
        return;
    qCDebug(logCategoryMenuModelsMenuLevelModel) << "On MenuStorage::postElementsCreated(" << level << "," << subidx
                                                 << ") @ position =" << m_storage->subidxCount(m_level);
    // The page has been stored by now, so views reading the model during this call find it.
    endInsertRows();
}

QDebug operator<<(QDebug debug, const MenuLevelModel &model)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "MenuLevelModel: " << model.menuLabel() << " has " << model.rowCount() << " submenus available";
    return debug;
}

} // namespace Menu::Models
