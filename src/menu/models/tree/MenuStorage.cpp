/*
 * Holds the whole menu as pages of elements, keyed by level and then by sub-index. The constructor
 * fills it from the menu table and then adds the configured sensors; later additions come through
 * the sensor signals and the end of the heat-exchanger start-up step. The append methods settle on
 * a sub-index and then go through elementStorage, which creates a missing page and announces it
 * before and after, so that a MenuLevelModel can keep its rows in step. The count and emptiness
 * queries look pages up with find, because operator[] would create them.
 */
#include "menu/models/tree/MenuStorage.h"

#include "data/enum/HeatExchanger.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/node/NodeKey.h"
#include "data/tree/node/PurePath.h"
#include "data/tree/node/TreeBuildTransaction.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/point/DataPoint.h"
#include "env/Environment.h"
#include "menu/models/tree/MenuElementStorage.h"
#include "util/LogCategoryList.h"

#include <QDebug>
#include <QQmlEngine>

#include <array>

namespace Menu::Models {

namespace {

using Levels = MenuLevel::Levels;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;

// The pages of one kind of sensor and the count parameter of the sensors node that says how many
// are configured; in the order the pages are synchronised.
struct MenuStorageSensorRow
{
    // sensorCountClass hands this to MenuLevelModel too, where the same count limits the rows of
    // the readings and the configuration level.
    ParamClass::Id countClass;
    NodeClass::Id nodeClass;
    Levels readingsLevel;
    // The value shown on the readings page after the input source. Kinds may share a class, as
    // TempSensor and TempSpSignal share TempValue, so it does not identify a row.
    ParamClass::Id valueClass;
    // This page receives all data points of the sensor's node, unlike the readings page with its
    // two entries.
    Levels configLevel;
};

// The size is written out: a tenth row does not compile until it is raised, while a size larger
// than the list would leave value-initialised rows that syncSensors walks as well. Each nodeClass
// should appear once, since the lookup below stops at the first match.
constexpr std::array<MenuStorageSensorRow, 9> menuStorageSensorRows { {
    { ParamClass::TempSensorCount, NodeClass::Id::TempSensor, Levels::ReadingsTempSensor, ParamClass::TempValue,
        Levels::ConfigTempSensor },
    { ParamClass::PressSensorCount, NodeClass::Id::PressSensor, Levels::ReadingsPressSensor, ParamClass::PressValue,
        Levels::ConfigPressSensor },
    { ParamClass::TempSpSignalCount, NodeClass::Id::TempSpSignal, Levels::ReadingsTempSpSignal, ParamClass::TempValue,
        Levels::ConfigTempSpSignal },
    { ParamClass::PressSpSignalCount, NodeClass::Id::PressSpSignal, Levels::ReadingsPressSpSignal,
        ParamClass::PressValue, Levels::ConfigPressSpSignal },
    { ParamClass::FanCvSignalCount, NodeClass::Id::FanCvSignal, Levels::ReadingsFanCvSignal, ParamClass::FanCv,
        Levels::ConfigFanCvSignal },
    { ParamClass::TempSpOffsetSignalCount, NodeClass::Id::TempSpOffsetSignal, Levels::ReadingsTempSpOffsetSignal,
        ParamClass::RelTempValue, Levels::ConfigTempSpOffsetSignal },
    { ParamClass::PressSpOffsetSignalCount, NodeClass::Id::PressSpOffsetSignal, Levels::ReadingsPressSpOffsetSignal,
        ParamClass::PressValue, Levels::ConfigPressSpOffsetSignal },
    { ParamClass::HumiditySensorCount, NodeClass::Id::HumiditySensor, Levels::ReadingsHumiditySensor,
        ParamClass::HumidityValue, Levels::ConfigHumiditySensor },
    { ParamClass::ConductivitySensorCount, NodeClass::Id::ConductivitySensor, Levels::ReadingsConductivitySensor,
        ParamClass::ConductivityValue, Levels::ConfigConductivitySensor },
} };

// The result points into the constant table, so it stays valid and nobody owns it; null means that
// the node class is no sensor kind with pages.
const MenuStorageSensorRow *menuStorageSensorRow(NodeClass::Id nodeClass)
{
    for (const auto &row : menuStorageSensorRows)
        if (row.nodeClass == nodeClass)
            return &row;
    return nullptr;
}

// The sub-index a data point's page takes when none is given: its node's, 0 without node.
int menuStorageOwnerSubidx(const Data::Tree::DataPoint &dataPoint)
{
    // The data point refers to its node weakly, so the node may be gone; the page then falls back
    // to sub-index 0.
    const auto owner = dataPoint.node().lock();
    return owner ? owner->subidx() : 0;
}

} // namespace

MenuStorage::MenuStorage(std::shared_ptr<Data::Tree::Node> rootNode, Env::Environment *environment, QObject *parent)
    : MenuStorage(std::move(rootNode), environment, menuTreeTable(), parent)
{
}

MenuStorage::MenuStorage(std::shared_ptr<Data::Tree::Node> rootNode, Env::Environment *environment,
    const MenuTreeTable &tree, QObject *parent)
    : QObject(parent)
    , TreeProcessor(std::move(rootNode))
    , m_environment(environment)
{
    // The table's entries go in first, so sensor entries follow them on a page they share. The
    // signals are connected before the sync; a sensor met by both is not listed twice, because
    // appendSensor asks for no duplicates.
    appendTree(tree);
    connectSensorSignals();
    syncSensors();
    qCDebug(logCategoryMenuModelsMenuStorage)
        << "Menu has" << m_levels.size() << "levels and" << elementCount() << "elements";
}

MenuStorage::~MenuStorage() = default;

void MenuStorage::appendTree(const MenuTreeTable &tree)
{
    // An empty table leaves before the transaction is opened.
    if (tree.size == 0)
        return;
    // A first start creates thousands of nodes and parameter rows: one commit for all of them.
    Data::Tree::TreeBuildTransaction transaction(node()->connection());
    Data::Tree::PurePath scratch;
    // An entry with a path function adds a data point, its path built from the running indices i
    // and j; an entry without one links to childLevel. The sub-index is passed on as a plain
    // number, so appendDataPoint does not look up the node to find it.
    forEachMenuTreeAppend(tree, [&](const MenuTreeEntry &entry, int i, int subidx, int j) {
        if (entry.path)
            appendDataPoint(entry.level, entry.paramClassId, entry.path(i, j, scratch), subidx, entry.flags,
                entry.create);
        else
            appendMenuLevel(entry.level, entry.childLevel, subidx, entry.flags);
    });
}

MenuStorage::StoragePtr &MenuStorage::elementStorage(MenuLevel::Levels level, int subidx)
{
    // A page without elements counts as missing here, just like one never created. The two signals
    // must enclose the assignment to m_levels: listeners call beginInsertRows on the first, while
    // the old row count still holds, and endInsertRows on the second.
    if (isStorageEmpty(level, subidx)) {
        emit preElementsCreated(level, subidx);
        qCDebug(logCategoryMenuModelsMenuStorage) << "creating new level" << level << "@" << subidx;
        auto storage = std::make_shared<MenuElementStorage>(node());
        m_levels[level][subidx] = std::move(storage);
        emit postElementsCreated(level, subidx);
    }
    return m_levels[level][subidx];
}

void MenuStorage::appendMenuLevel(MenuLevel::Levels parent, MenuLevel::Levels child, std::optional<int> subidx,
    Flags flags)
{
    // The shared pointer is copied, so the page stays alive during the append whatever happens to
    // the map. Without a sub-index the link goes to page 0.
    const StoragePtr storage = elementStorage(parent, subidx.value_or(0));
    storage->append(child, flags);
}

void MenuStorage::appendDataPoint(MenuLevel::Levels level, Data::Tree::ParamClass::Id paramClassId,
    const Data::Tree::PurePath &path, std::optional<int> subidx, Flags flags, bool create)
{
    // Only a missing sub-index costs a node lookup. If the path leads to no node yet, the entry
    // goes to page 0, even if the node created later has another sub-index.
    if (!subidx) {
        const auto target = node()->findNode(path);
        subidx = target ? target->subidx() : 0;
    }
    const StoragePtr storage = elementStorage(level, *subidx);
    storage->appendDataPoint(paramClassId, path, create, flags);
}

void MenuStorage::appendDataPoint(MenuLevel::Levels level, Data::Tree::ParamClass::Id paramClassId,
    const Data::Tree::Node &node, std::optional<int> subidx, Flags flags, bool create)
{
    const StoragePtr storage = elementStorage(level, subidx.value_or(node.subidx()));
    storage->appendDataPoint(paramClassId, node.purePath(), create, flags);
}

void MenuStorage::appendDataPoint(MenuLevel::Levels level, const std::shared_ptr<Data::Tree::DataPoint> &dataPoint,
    std::optional<int> subidx)
{
    // A null data point is ignored before elementStorage is called, so it leaves no empty page
    // behind.
    if (!dataPoint)
        return;
    const StoragePtr storage = elementStorage(level, subidx.value_or(menuStorageOwnerSubidx(*dataPoint)));
    storage->append(dataPoint, {});
}

void MenuStorage::appendDataPoints(MenuLevel::Levels level, const Data::Tree::Node &node, std::optional<int> subidx)
{
    const StoragePtr storage = elementStorage(level, subidx.value_or(node.subidx()));
    // The data-point map is ordered by parameter class.
    for (const auto &[paramClassId, dataPoint] : node.dataPoints())
        storage->append(dataPoint, {});
}

void MenuStorage::appendDataPoints(MenuLevel::Levels level, const Data::Tree::PurePath &path, std::optional<int> subidx)
{
    // A path without a node adds nothing and creates no page.
    if (const auto target = node()->findNode(path))
        appendDataPoints(level, *target, subidx);
}

void MenuStorage::appendDataPoints(MenuLevel::Levels level, Data::Tree::NodeClass::Id childClassId, int childSubidx,
    const Data::Tree::Node &parent, std::optional<int> subidx)
{
    if (const auto child = parent.findChild(Data::Tree::NodeKey(childClassId, childSubidx)))
        appendDataPoints(level, *child, subidx);
}

void MenuStorage::appendElement(MenuLevel::Levels level, const MenuElement &element, std::optional<int> subidx)
{
    // The owner of the element's data point decides the page; an element without a data point goes
    // to page 0.
    if (!subidx) {
        const auto dataPoint = element.dataPoint();
        subidx = dataPoint ? menuStorageOwnerSubidx(*dataPoint) : 0;
    }
    // The element's content goes in without its flags.
    MenuElement plain;
    plain.setContent(element.content());
    const StoragePtr storage = elementStorage(level, *subidx);
    storage->append(plain);
}

void MenuStorage::appendElements(MenuLevel::Levels level, std::initializer_list<MenuElement> elements,
    std::optional<int> subidx)
{
    // Without a sub-index each element finds its own page, so one list can spread over several
    // pages.
    for (const MenuElement &element : elements)
        appendElement(level, element, subidx);
}

const MenuStorage::SubidxMap &MenuStorage::levelStorages(MenuLevel::Levels level) const
{
    // Throws std::out_of_range for a level without pages; callers ask subidxCount first.
    return m_levels.at(level);
}

int MenuStorage::subidxCount(MenuLevel::Levels level) const
{
    // Counts pages, including those without elements, whereas the elementCount methods add up the
    // entries on them.
    const auto found = m_levels.find(level);
    return found == m_levels.end() ? 0 : static_cast<int>(found->second.size());
}

int MenuStorage::elementCount() const
{
    int count = 0;
    for (const auto &entry : m_levels)
        count += elementCount(entry.first);
    return count;
}

int MenuStorage::elementCount(MenuLevel::Levels level) const
{
    const auto found = m_levels.find(level);
    if (found == m_levels.end())
        return 0;
    int count = 0;
    for (const auto &entry : found->second)
        count += entry.second ? entry.second->size() : 0;
    return count;
}

int MenuStorage::elementCount(MenuLevel::Levels level, int subidx) const
{
    const auto found = m_levels.find(level);
    if (found == m_levels.end())
        return 0;
    const auto page = found->second.find(subidx);
    return page == found->second.end() || !page->second ? 0 : page->second->size();
}

bool MenuStorage::isEmpty() const
{
    // True only while no level holds a page; a page without elements is enough to make it false,
    // unlike in isLevelEmpty.
    for (const auto &entry : m_levels)
        if (!entry.second.empty())
            return false;
    return true;
}

bool MenuStorage::isLevelEmpty(MenuLevel::Levels level) const
{
    return elementCount(level) == 0;
}

bool MenuStorage::isStorageEmpty(MenuLevel::Levels level, int subidx) const
{
    return elementCount(level, subidx) == 0;
}

MenuElementStorage *MenuStorage::elementStorageObject(MenuLevel::Levels level, int subidx) const
{
    // These tests keep the at() calls below from throwing. The caller gets null for a page that is
    // absent or has no elements.
    if (isEmpty() || isLevelEmpty(level) || isStorageEmpty(level, subidx))
        return nullptr;
    MenuElementStorage *storage = m_levels.at(level).at(subidx).get();
    // The shared pointer in m_levels owns the page. Without this call the QML engine could claim
    // an object returned to it from a method and delete it during garbage collection.
    QQmlEngine::setObjectOwnership(storage, QQmlEngine::CppOwnership);
    return storage;
}

std::optional<ParamClass::Id> MenuStorage::sensorCountClass(MenuLevel::Levels level)
{
    for (const auto &row : menuStorageSensorRows)
        if (row.readingsLevel == level || row.configLevel == level)
            return row.countClass;
    return std::nullopt;
}

void MenuStorage::connectSensorSignals()
{
    // Without an environment the sensor pages reflect only the counts found by syncSensors at
    // construction.
    if (!m_environment)
        return;
    connect(m_environment, &Env::Environment::sensorAdded, this, &MenuStorage::onSensorAdded);
    connect(m_environment, &Env::Environment::sensorRemoved, this, &MenuStorage::onSensorRemoved);
}

std::shared_ptr<Data::Tree::Node> MenuStorage::sensorsNode() const
{
    return node()->getNode(Data::Tree::Paths::envSensors());
}

void MenuStorage::syncSensors()
{
    qCDebug(logCategoryMenuModelsMenuStorage) << "syncSensors";
    const auto sensors = sensorsNode();
    if (!sensors)
        return;
    for (const auto &row : menuStorageSensorRows) {
        const auto count = sensors->dataPoint<Data::Tree::Int64Param>(row.countClass);
        // A missing count and one without content both end as an empty optional, which the loop
        // tests before reading it. A count of 3 visits the children with sub-index 0, 1 and 2.
        const auto content = count ? count->content() : std::nullopt;
        for (qint64 index = 0; content && index < *content; ++index) {
            const auto sensor = sensors->getChild(Data::Tree::NodeKey(row.nodeClass, static_cast<int>(index)));
            if (sensor)
                appendSensor(*sensor);
        }
    }
}

void MenuStorage::appendSensor(const Data::Tree::Node &sensor)
{
    qCDebug(logCategoryMenuModelsMenuStorage) << "onSensorAdded:" << sensor;
    const auto *row = menuStorageSensorRow(sensor.nodeClassId());
    if (!row) {
        qCDebug(logCategoryMenuModelsMenuStorage) << "onSensorAdded: skipping node" << sensor;
        return;
    }
    // A sensor removed and added again keeps its node: its entries must not appear twice.
    const Flags once = MenuElement::ElementFlag::NoDuplicates;
    const int subidx = sensor.subidx();
    // The readings page shows the input source for reading only, followed by the measured value.
    // Neither call asks for creation, as the create argument is false.
    appendDataPoint(row->readingsLevel, ParamClass::AnalogInputSrc, sensor, subidx,
        once | MenuElement::ElementFlag::ReadOnly, false);
    appendDataPoint(row->readingsLevel, row->valueClass, sensor, subidx, once, false);
    // The configuration page takes whatever data points the node holds at this moment, in the
    // order of the node's map.
    const StoragePtr storage = elementStorage(row->configLevel, subidx);
    for (const auto &[paramClassId, dataPoint] : sensor.dataPoints())
        storage->append(dataPoint, once);
}

void MenuStorage::onSensorAdded(const Data::Tree::NodeKey &nodeKey)
{
    // The key is looked up below the sensors node; if the node or the child is missing, the signal
    // has no effect.
    const auto sensors = sensorsNode();
    if (const auto sensor = sensors ? sensors->getChild(nodeKey) : nullptr)
        appendSensor(*sensor);
}

void MenuStorage::onSensorRemoved(const Data::Tree::NodeKey &nodeKey)
{
    // Only logs: the entries stay in their pages. MenuLevelModel hides a page once its sub-index
    // is no longer below the sensor count, and a sensor added again finds its entries in place.
    const auto sensors = node()->findNode(Data::Tree::Paths::envSensors());
    const auto sensor = sensors ? sensors->findChild(nodeKey) : nullptr;
    if (sensor)
        qCDebug(logCategoryMenuModelsMenuStorage) << "onSensorRemoved:" << *sensor;
    else
        qCDebug(logCategoryMenuModelsMenuStorage) << "onSensorRemoved:" << nodeKey;
}

void MenuStorage::onStartupHeatxConfigDone()
{
    const auto coils = node()->findNode(Data::Tree::Paths::heatExchangerCoils());
    const auto countPoint = coils ? coils->findDataPoint(ParamClass::CoilCount) : nullptr;
    // The cast gives null for a missing point as well as for one of another type, so a single test
    // of the content covers every failure. countPoint keeps the object alive while the raw pointer
    // is in use.
    const auto *count = dynamic_cast<const Data::Tree::Int64Param *>(countPoint.get());
    const auto content = count ? count->content() : std::nullopt;
    if (!content) {
        qCWarning(logCategoryMenuModelsMenuStorage)
            << "onStartupHeatxConfigDone: no coil count in" << Data::Tree::Paths::heatExchangerCoils();
        return;
    }
    for (qint64 coil = 0; coil < *content; ++coil) {
        // The configured count may exceed the coils that have paths. Each surplus coil is reported
        // and skipped, so appendCondenserEntries is called only with 0 to coilCount - 1.
        if (coil >= Data::Tree::Paths::coilCount) {
            qCWarning(logCategoryMenuModelsMenuStorage)
                << "onStartupHeatxConfigDone: coil" << coil << "outside the coils 0 to"
                << Data::Tree::Paths::coilCount - 1 << "skipped";
            continue;
        }
        appendCondenserEntries(static_cast<int>(coil));
    }
}

void MenuStorage::appendCondenserEntries(int coil)
{
    const auto &coilPath = Data::Tree::Paths::heatExchangerCoilsCoil(coil);
    const auto coilNode = node()->findNode(coilPath);
    const auto kindPoint = coilNode ? coilNode->findDataPoint(ParamClass::HeatExchanger) : nullptr;
    const auto *kind = dynamic_cast<const Data::Tree::EnumParam *>(kindPoint.get());
    if (!kind) {
        qCWarning(logCategoryMenuModelsMenuStorage)
            << "onStartupHeatxConfigDone: no heat-exchanger kind for coil" << coil;
        return;
    }
    // Coils of another kind add nothing, and entries from an earlier run are not taken away here.
    if (kind->content() != Data::Enum::HeatExchanger::Condenser)
        return;
    // Each coil's rows name their coil: the page lists those of every coil.
    const Flags onceOfCoil = MenuElement::ElementFlag::NoDuplicates | MenuElement::ElementFlag::NamesCoil;
    // Both entries go to page 0 for every coil, and the pressure sensor is the one whose index
    // equals the coil's: coil 1 adds its own refrigerant and the maximum of pressure sensor 1.
    // Running the step again adds no second copy.
    appendDataPoint(Levels::StartupHeatExchanger, ParamClass::Refrigerant, coilPath, 0, onceOfCoil, true);
    appendDataPoint(Levels::StartupHeatExchanger, ParamClass::SensorPressMax,
        Data::Tree::Paths::envSensorsPressSensor(coil), 0, onceOfCoil, true);
}

} // namespace Menu::Models
