/*
 * Presents one page of the menu storage as a flat Qt list and exchanges all rows when the position
 * changes. A position is parsed, its page is looked up in the storage, and the page's signals are
 * then relayed as row changes until another page takes over. For a row, data() fetches the element
 * and roleData() answers from the element, the table of QML files, the storage or the instance
 * lists in m_levelModels. Visibility combines the rule set, which gets this object as its context,
 * with a check for lists without instances. Pages are held by plain pointer, so the storage must
 * keep them alive while they are shown.
 */
#include "menu/models/tree/MenuStorageModel.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "menu/SecurityManager.h"
#include "menu/models/tree/MenuElement.h"
#include "menu/models/tree/MenuElementModel.h"
#include "menu/models/tree/MenuElementStorage.h"
#include "menu/models/tree/MenuFilterLevelModel.h"
#include "menu/models/tree/MenuLevelModel.h"
#include "menu/models/tree/MenuStorage.h"
#include "menu/texts/TextsMenuLevel.h"
#include "util/Logging.h"

#include <QDebug>
#include <QQmlEngine>

#include <algorithm>
#include <array>
#include <optional>

namespace Menu::Models {

namespace {

using Levels = MenuLevel::Levels;
using Role = MenuStorageModel::Roles;

// Sub-menu entries that open a page of their own instead of a list of entries.
const std::map<Levels, QString> &menuStorageModelQmlFiles()
{
    // Built once, on first use. A level missing here is reported by hasQmlPage() as having no page
    // of its own, and qmlPage() returns an empty string for it.
    static const std::map<Levels, QString> files {
        { Levels::SystemDate, QStringLiteral("MenuDate.qml") },
        { Levels::SystemTime, QStringLiteral("MenuTime.qml") },
        { Levels::SystemUpdate, QStringLiteral("MenuUpdate.qml") },
        { Levels::SystemSlots, QStringLiteral("MenuSystemSlots.qml") },
        { Levels::SystemShutdown, QStringLiteral("MenuShutdown.qml") },
        { Levels::Events, QStringLiteral("MenuEvents.qml") },
        { Levels::FactorySettingsLoad, QStringLiteral("FactorySettingsLoad.qml") },
        { Levels::FactorySettingsSave, QStringLiteral("FactorySettingsSave.qml") },
        { Levels::ConfirmDeliverySettings, QStringLiteral("ConfirmDeliverySettings.qml") },
        { Levels::ParamSetLoadInternal, QStringLiteral("ParamSetLoadInternal.qml") },
        { Levels::ParamSetLoadExternal, QStringLiteral("ParamSetLoadExternal.qml") },
        { Levels::ParamSetSaveInternal, QStringLiteral("ParamSetSaveInternal.qml") },
        { Levels::ParamSetSaveExternal, QStringLiteral("ParamSetSaveExternal.qml") },
        { Levels::ParamSetImport, QStringLiteral("ParamSetImport.qml") },
        { Levels::ParamSetExport, QStringLiteral("ParamSetExport.qml") },
        { Levels::ParamSetDeleteInternal, QStringLiteral("ParamSetDeleteInternal.qml") },
        { Levels::SystemFonts, QStringLiteral("MenuFonts.qml") },
        { Levels::HydroPadServiceIntervalReset, QStringLiteral("HydroPadServiceIntervalReset.qml") },
        { Levels::HydroPadServiceIntervalWettingConfirm, QStringLiteral("HydroPadServiceIntervalWettingConfirm.qml") },
        { Levels::HydroPadServiceIntervalUptimeConfirm, QStringLiteral("HydroPadServiceIntervalUptimeConfirm.qml") },
        { Levels::PasswordProtectionUnlockProtection, QStringLiteral("PasswordProtectionUnlockProtection.qml") },
        { Levels::PasswordProtectionChangePassword, QStringLiteral("PasswordProtectionChangePassword.qml") },
        { Levels::PasswordProtectionResetPassword, QStringLiteral("PasswordProtectionResetPassword.qml") },
        { Levels::FunctionsCirculationPumpMonitorForCoilForCirculationPump0ResetPumpData,
            QStringLiteral("Pump1DataReset.qml") },
        { Levels::FunctionsCirculationPumpMonitorForCoilForCirculationPump1ResetPumpData,
            QStringLiteral("Pump2DataReset.qml") },
        { Levels::FunctionsCirculationPumpMonitorForCoilResetPumpData, QStringLiteral("PumpDataReset.qml") },
    };
    return files;
}

// The entries of the readings' sensors level.
const std::vector<Levels> &menuStorageModelReadingsSensorLevels()
{
    // This list drives two things: the readings' sensors entry is hidden when none of these kinds
    // has an instance, and the count parameter of each kind is watched for changes. A kind added
    // here also gets its instance list, because menuStorageModelSensorLevels() starts from a copy
    // of this one.
    static const std::vector<Levels> levels { Levels::ReadingsTempSensor, Levels::ReadingsPressSensor,
        Levels::ReadingsTempSpSignal, Levels::ReadingsPressSpSignal, Levels::ReadingsFanCvSignal,
        Levels::ReadingsTempSpOffsetSignal, Levels::ReadingsPressSpOffsetSignal, Levels::ReadingsHumiditySensor };
    return levels;
}

// The sensor levels whose list of instances exists whatever the number of sensors, so that the
// first sensor added at run time finds it.
const std::vector<Levels> &menuStorageModelSensorLevels()
{
    // The lambda runs once, when the static is initialised, and joins the eight readings levels
    // with nine configuration levels, 17 in all. The conductivity sensor occurs only among the
    // configuration levels, so it has no influence on whether the readings' sensors entry is
    // shown.
    static const std::vector<Levels> levels = [] {
        std::vector<Levels> all = menuStorageModelReadingsSensorLevels();
        all.insert(all.end(),
            { Levels::ConfigTempSensor, Levels::ConfigPressSensor, Levels::ConfigTempSpSignal,
                Levels::ConfigPressSpSignal, Levels::ConfigFanCvSignal, Levels::ConfigTempSpOffsetSignal,
                Levels::ConfigPressSpOffsetSignal, Levels::ConfigHumiditySensor, Levels::ConfigConductivitySensor });
        return all;
    }();
    return levels;
}

// Turns the optional sub-index of a QML call into a value or nothing. The number 3 and the string
// "3" both give 3, while an omitted argument or a text such as "abc" gives nullopt. The null check
// is separate because a typed but null variant may still convert to 0, which would wrongly name
// page 0.
std::optional<int> menuStorageModelSubidx(const QVariant &subidx)
{
    bool ok = false;
    const int value = subidx.toInt(&ok);
    return !subidx.isNull() && ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

// The storage must not be null, as it is read right here, whereas the security manager may be. The
// home menu manager receives the address of m_configObserver, so the observer has to stay declared
// before it in the class: members are initialised in declaration order, whatever the order of this
// list.
MenuStorageModel::MenuStorageModel(MenuStorage *menuStorage, Menu::Locale::LocaleManager *localeManager,
    std::shared_ptr<Data::Tree::Node> rootNode, Env::Environment *environment, Menu::SecurityManager *securityManager)
    : Data::Tree::TreeProcessor(rootNode)
    , m_storage(menuStorage)
    , m_localeManager(localeManager)
    , m_menuPosition(Levels::Empty, 0)
    , m_manualModeActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(rootNode,
          Data::Tree::Paths::motorManagementFeaturesManualMode(), Data::Tree::ParamClass::ManualModeActive))
    , m_operatingMode(Data::Tree::dataPointOf<Data::Tree::EnumParam>(rootNode,
          Data::Tree::Paths::motorManagementRegulation(), Data::Tree::ParamClass::OperatingMode))
    , m_configObserver(rootNode)
    , m_environment(environment)
    , m_securityManager(securityManager)
    , m_homeMenuManager(&m_configObserver, localeManager)
    , m_systemMessagesManager(rootNode)
    , m_visibilityRules(*this)
{
    // Only a level with at least two pages needs a list to choose an instance from. A sensor level
    // with no page or a single one is passed over here and gets its list from
    // createSensorLevelModels().
    for (const auto &entry : m_storage->levelMap())
        if (m_storage->subidxCount(entry.first) > 1)
            createLevelModel(entry.first);
    createSensorLevelModels();
    setMenuPosition(menuPosition());
    connect(m_storage, &MenuStorage::preElementsCreated, this, &MenuStorageModel::onPreElementsCreated);
    connect(m_storage, &MenuStorage::postElementsCreated, this, &MenuStorageModel::onPostElementsCreated);
}

// Defined here and not in the header because the header only forward-declares MenuElementModel,
// and destroying the unique_ptr to it needs the complete type.
MenuStorageModel::~MenuStorageModel() = default;

// Uses the same two keys that setMenuPosition() reads, so a caller can keep the map and hand it
// back later to return to the page.
QVariantMap MenuStorageModel::menuPosition() const
{
    return { { QStringLiteral("level"), QVariant::fromValue(m_menuPosition.first) },
        { QStringLiteral("subidx"), m_menuPosition.second } };
}

// Unusable parts of the map are logged and replaced, not rejected: a bad or missing level becomes
// Levels::Empty and a bad or missing sub-index becomes 0. A map with the level Events and no
// sub-index therefore leads to (Events, 0).
void MenuStorageModel::setMenuPosition(const QVariantMap &position)
{
    Position next(Levels::Empty, 0);
    const QVariant level = position.value(QStringLiteral("level"));
    // convert() changes the variant in place, even when it fails, so it works on a copy and the
    // log below can still print the value that came in.
    QVariant converted = level;
    if (level.isValid() && converted.convert(qMetaTypeId<Levels>()))
        next.first = converted.value<Levels>();
    else
        qCDebug(logCategoryMenuModelsMenuStorageModel) << "setMenuPosition: invalid level" << position << "->" << level;
    const QVariant subidx = position.value(QStringLiteral("subidx"));
    bool ok = false;
    const int subidxValue = subidx.toInt(&ok);
    if (subidx.isValid() && ok)
        next.second = subidxValue;
    else
        qCDebug(logCategoryMenuModelsMenuStorageModel)
            << "setMenuPosition: invalid subindex" << position << "->" << subidx;
    qCDebug(logCategoryMenuModelsMenuStorageModel) << "setMenuPosition:" << position << "->" << next;
    // Writing the current position again resets nothing and emits nothing, so a binding that
    // writes back the position just published ends here instead of going round in a loop.
    if (next == m_menuPosition)
        return;
    // The page is fetched before anything changes. If there is none for this position, the old
    // position and its rows stay as they are and no signal is sent.
    MenuElementStorage *page = m_storage->elementStorageObject(next.first, next.second);
    if (!page)
        return;
    emit layoutAboutToBeChanged();
    // The position has to change before the rows do. The reset in setElements() can make views
    // read roles at once, and currentLevel() and currentSubidx() must then already name the new
    // page. menuPositionChanged follows last, when position and rows agree.
    m_menuPosition = next;
    qCDebug(logCategoryMenuModelsMenuStorageModel) << "Setting new menu position =" << m_menuPosition;
    setElements(page);
    changePersistentIndexList({}, {});
    emit layoutChanged();
    emit menuPositionChanged(menuPosition());
}

// The title of the shown page comes from getPageTitle(), while getMenuLabel() uses getText() and
// works for any level. QML reads it again on menuPositionChanged, not on elementsChanged.
QString MenuStorageModel::menuLabel() const
{
    return Menu::Texts::TextsMenuLevel::getPageTitle(m_menuPosition.first, m_menuPosition.second);
}

// Exchanges the page behind the rows inside one model reset, so views drop their old indexes and
// never see rows of both pages. A null page is ignored and leaves the current one in place.
void MenuStorageModel::setElements(MenuElementStorage *elements)
{
    if (!elements)
        return;
    qCDebug(logCategoryMenuModelsMenuStorageModel)
        << "setting new elements" << *elements << "with elements count =" << elements->size();
    beginResetModel();
    // The old page lives on in the storage and may still grow. Unless its signals are cut off
    // here, its insertions would be announced as rows of the new page, and coming back to it later
    // would connect every handler twice.
    if (m_elements) {
        m_elements->disconnectDataPoints();
        disconnect(m_elements, nullptr, this, nullptr);
    }
    m_elements = elements;
    // Both connections are made on the new page before the reset ends, so a change that follows
    // the reset is already relayed.
    m_elements->connectDataPoints();
    connectElements();
    endResetModel();
    emit elementsChanged();
    qCDebug(logCategoryMenuModelsMenuStorageModel)
        << "done with setting model for elements" << *m_elements << "with elements count =" << rowCount();
}

// Relays the changes of the current page to the views. Qt requires each begin call before the data
// changes and the matching end call after it, so this relies on the page emitting its pre and post
// signals in pairs around the change. All handlers use this object as context, which is what lets
// setElements() remove them with a single disconnect.
void MenuStorageModel::connectElements()
{
    connect(m_elements, &MenuElementStorage::preAppend, this, [this] {
        // Taken before the element is added, the size is also the row the element will get: a page
        // with 4 elements announces row 4.
        const int index = m_elements->size();
        qCDebug(logCategoryMenuModelsMenuStorageModel)
            << "setElements: preAppend/beginInsertRows(index, index) with index =" << index;
        beginInsertRows({}, index, index);
    });
    connect(m_elements, &MenuElementStorage::postAppend, this, [this] {
        qCDebug(logCategoryMenuModelsMenuStorageModel) << "setElements: postAppend/endInsertRows()";
        endInsertRows();
    });
    connect(m_elements, &MenuElementStorage::preInsert, this, [this](int index, int count) {
        qCDebug(logCategoryMenuModelsMenuStorageModel)
            << "setElements: preInsert/beginInsertRows(index, index) with index =" << index << "and count =" << count;
        // The last row is inclusive, hence the -1: three elements inserted at index 2 occupy rows
        // 2 to 4.
        beginInsertRows({}, index, index + count - 1);
    });
    connect(m_elements, &MenuElementStorage::postInsert, this, [this] {
        qCDebug(logCategoryMenuModelsMenuStorageModel) << "setElements: postInsert/endInsertRows()";
        endInsertRows();
    });
    connect(m_elements, &MenuElementStorage::preRemove, this, [this](int index) {
        qCDebug(logCategoryMenuModelsMenuStorageModel)
            << "setElements: preRemove/beginRemoveRows(index, index) with index =" << index;
        beginRemoveRows({}, index, index);
    });
    connect(m_elements, &MenuElementStorage::postRemove, this, [this] {
        qCDebug(logCategoryMenuModelsMenuStorageModel) << "setElements: postRemove/endRemoveRows()";
        endRemoveRows();
    });
    // A changed value is passed on as menuChanged, which names no row, since one value can matter
    // to more than the entry that displays it. No dataChanged is emitted for the row here.
    connect(m_elements, &MenuElementStorage::dataPointChanged, this, [this](const Data::Tree::DataPoint &dataPoint) {
        qCDebug(logCategoryMenuModelsMenuStorageModel)
            << "Received dataPointChanged in menu level =" << m_menuPosition << "=" << &dataPoint;
        emit menuChanged();
    });
}

// Only traces the counts before the page exists; the rows are refreshed in
// onPostElementsCreated().
void MenuStorageModel::onPreElementsCreated(MenuLevel::Levels level, int subidx)
{
    qCDebug(logCategoryMenuModelsMenuStorageModel)
        << "Slot preElementsCreated(" << level << "," << subidx << ") with" << m_storage->elementCount(level)
        << "submenus and with" << m_storage->elementCount(level, subidx) << "elements";
}

// A new page can alter what a visible entry reports about the level it opens, for example its
// number of pages. The entries of the shown page that lead to this level are therefore announced
// as changed, although the elements themselves are the same.
void MenuStorageModel::onPostElementsCreated(MenuLevel::Levels level, int subidx)
{
    qCDebug(logCategoryMenuModelsMenuStorageModel)
        << "Slot postElementsCreated(" << level << "," << subidx << ") with size =" << m_storage->elementCount(level);
    if (!m_elements)
        return;
    for (int row = 0; row < m_elements->size(); ++row) {
        // Data points have no menu level, and an empty optional differs from any level, so they
        // are skipped too. The loop runs on after a match because several rows may open the same
        // level.
        const auto element = m_elements->elementAt(row);
        if (!element || element->menuLevel() != level)
            continue;
        const QModelIndex changed = index(row);
        qCDebug(logCategoryMenuModelsMenuStorageModel)
            << "Slot postElementsCreated() refreshing menuElement @" << changed;
        // An empty list of roles tells the views that all roles of the row may have changed.
        emit dataChanged(changed, changed, {});
    }
}

// Zero for a valid parent, since rows of a flat list have no children, and zero as long as no page
// has been set.
int MenuStorageModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_elements ? 0 : m_elements->size();
}

Qt::ItemFlags MenuStorageModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEditable : Qt::NoItemFlags;
}

QVariant MenuStorageModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_elements)
        return {};
    // A row without an element becomes a default element, which fails the validity check below and
    // gives an empty value. roleData() can thus count on a valid element.
    const MenuElement element = m_elements->elementAt(index.row()).value_or(MenuElement());
    if (!element.isValid())
        return {};
    return roleData(element, static_cast<Roles>(role));
}

QVariant MenuStorageModel::roleData(const MenuElement &element, Roles role) const
{
    // Set only for entries that open a sub-menu. The roles below that depend on a level check it
    // first, so a data point never dereferences an empty optional.
    const auto level = element.menuLevel();
    switch (role) {
    case Role::ElementRole:
        return QVariant::fromValue(element);
    case Role::IsParamRole:
        return element.isParam();
    case Role::IsProcessDataRole:
        return element.isProcessData();
    case Role::IsMenuLevelRole:
        return element.isMenuLevel();
    // A constant, because data() has already returned for invalid elements.
    case Role::IsValidRole:
        return true;
    case Role::IsVisibleRole:
        return isElementVisible(element);
    case Role::IsReadingModeRole:
        return element.isReadOnly();
    case Role::IsDataPointRole:
        return element.isDataPoint();
    case Role::MenuLevelModelRole:
        return level ? levelModelData(*level) : QVariant();
    // Gives the number of pages for a sub-menu and false for a data point. QML can use both as a
    // condition: 3 pages count as true, 0 pages as false.
    case Role::HasMenuElementsRole:
        return level ? QVariant(uint(m_storage->subidxCount(*level))) : QVariant(false);
    case Role::HasQmlPageRole:
        return level && hasQmlPage(*level);
    case Role::QmlPageRole:
        return level ? QVariant(qmlPage(*level)) : QVariant();
    case Role::HasTextValueRole:
        return element.hasTextValue();
    }
    // Reached for roles outside the enum, such as Qt::DisplayRole. A new role needs a case above
    // and a name in roleNames(), otherwise delegates cannot read it.
    return {};
}

// Empty for a level without an instance list, which is the normal case for a level with a single
// page that is no sensor level.
QVariant MenuStorageModel::levelModelData(MenuLevel::Levels level) const
{
    const auto found = m_levelModels.find(level);
    if (found == m_levelModels.end())
        return {};
    // The shared pointer in m_levelModels owns the model. Without this mark the QML engine could
    // take over an object without parent and delete it during garbage collection, leaving the map
    // with a dangling pointer.
    QQmlEngine::setObjectOwnership(found->second.get(), QQmlEngine::CppOwnership);
    return QVariant::fromValue(found->second.get());
}

// Replaces the element in a row whatever role is given; the role is only passed on in dataChanged.
// The signal is sent only after the page has accepted the element.
bool MenuStorageModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!m_elements)
        return false;
    const MenuElement element = value.canConvert<MenuElement>() ? value.value<MenuElement>() : MenuElement();
    // Nothing that is no element may blank a row of the menu.
    if (!element.isValid() || !m_elements->setElement(index.row(), element))
        return false;
    emit dataChanged(index, index, { role });
    qCDebug(logCategoryMenuModelsMenuStorageModel)
        << "Setting element =" << element << "@ row =" << index.row() << "=" << index;
    return true;
}

QHash<int, QByteArray> MenuStorageModel::roleNames() const
{
    static const QHash<int, QByteArray> names {
        { int(Role::ElementRole), "element" },
        { int(Role::IsParamRole), "isParam" },
        { int(Role::IsProcessDataRole), "isProcessData" },
        { int(Role::IsMenuLevelRole), "isMenuLevel" },
        { int(Role::IsValidRole), "isValid" },
        { int(Role::IsVisibleRole), "isVisible" },
        { int(Role::IsReadingModeRole), "isReadingMode" },
        { int(Role::IsDataPointRole), "isDataPoint" },
        { int(Role::MenuLevelModelRole), "levelModel" },
        { int(Role::HasMenuElementsRole), "hasMenuElements" },
        { int(Role::HasQmlPageRole), "hasQmlPage" },
        { int(Role::QmlPageRole), "qmlPage" },
        { int(Role::HasTextValueRole), "hasTextValue" },
    };
    return names;
}

// Both conditions must hold: an entry the rules allow is still hidden when the list it opens has
// nothing in it.
bool MenuStorageModel::isElementVisible(const MenuElement &element) const
{
    return m_visibilityRules.isElementVisible(element) && !opensEmptyList(element);
}

// Data points open no list and are never hidden by this check.
bool MenuStorageModel::opensEmptyList(const MenuElement &element) const
{
    const auto level = element.menuLevel();
    // The readings of the sensors are offered once the unit has a sensor of one kind.
    if (level == Levels::ReadingsSensors) {
        const auto &sensors = menuStorageModelReadingsSensorLevels();
        // One kind with an instance is enough to keep the entry: with a single humidity sensor,
        // seven kinds are empty, the eighth is not, and all_of yields false.
        return std::all_of(sensors.cbegin(), sensors.cend(), [this](Levels kind) { return showsNoInstance(kind); });
    }
    return level && showsNoInstance(*level);
}

// A level without an instance list counts as not empty, so ordinary single-page levels stay
// visible. Only a list that exists and reports no instance gives true.
bool MenuStorageModel::showsNoInstance(Levels level) const
{
    const auto found = m_levelModels.find(level);
    return found != m_levelModels.end() && found->second->showsNoInstance();
}

bool MenuStorageModel::hasQmlPage(MenuLevel::Levels level)
{
    return menuStorageModelQmlFiles().count(level) > 0;
}

QString MenuStorageModel::qmlPage(MenuLevel::Levels level)
{
    const auto &files = menuStorageModelQmlFiles();
    const auto found = files.find(level);
    return found == files.end() ? QString() : found->second;
}

// If the sub-index is missing or no number, the text is requested for the level without an
// instance.
QString MenuStorageModel::getMenuLabel(MenuLevel::Levels level, const QVariant &subidx) const
{
    return Menu::Texts::TextsMenuLevel::getText(level, menuStorageModelSubidx(subidx));
}

// The meaning of the result depends on the sub-index. For a level with 2 pages of 5 elements each,
// the call without sub-index returns 2 and the call for sub-index 1 returns 5.
int MenuStorageModel::getMenuSize(MenuLevel::Levels level, const QVariant &subidx) const
{
    const auto page = menuStorageModelSubidx(subidx);
    return page ? m_storage->elementCount(level, *page) : m_storage->subidxCount(level);
}

MenuElementModel *MenuStorageModel::menuElementModelCache(const MenuElement &element)
{
    // The new model is built while the old one still exists, so the returned pointer always
    // differs from the one before and QML notices the change. After the swap the old model is
    // destroyed, so callers must not keep its pointer beyond the next call.
    auto previous = std::make_unique<MenuElementModel>(m_localeManager, element);
    m_elementModelCache.swap(previous);
    previous.reset();
    // The cache keeps ownership; otherwise the QML engine might delete the model while the
    // unique_ptr still holds it.
    QQmlEngine::setObjectOwnership(m_elementModelCache.get(), QQmlEngine::CppOwnership);
    return m_elementModelCache.get();
}

// Creates at most one list per level. A second request is logged and ignored, so a pointer already
// given to QML stays valid.
void MenuStorageModel::createLevelModel(MenuLevel::Levels level)
{
    if (m_levelModels.count(level)) {
        qCDebug(logCategoryMenuModelsMenuStorageModel) << "can not create model for level" << level;
        return;
    }
    const auto model = std::make_shared<MenuLevelModel>(m_storage, level, node());
    m_levelModels.emplace(level, model);
    qCDebug(logCategoryMenuModelsMenuStorageModel)
        << "created model" << model.get() << "with" << model->rowCount() << "rows"
        << "for level" << level << "with subidx count" << m_storage->subidxCount(level) << "with proxy model"
        << model->proxyModel() << "with" << model->proxyModel()->rowCount() << "rows";
    emit dataChanged({}, {}, { int(Role::MenuLevelModelRole) });
}

// Completes what the constructor's loop began: sensor levels that already have a list are left
// alone, the others get one even if they have no page yet.
void MenuStorageModel::createSensorLevelModels()
{
    for (const Levels level : menuStorageModelSensorLevels())
        if (!m_levelModels.count(level))
            createLevelModel(level);
    // A sensor count is no value of a page: the readings of a kind are offered or not as it changes.
    for (const Levels level : menuStorageModelReadingsSensorLevels()) {
        // A kind without a count class, or whose parameter is not found in the tree, is simply not
        // watched. The connection does not keep the parameter alive, as the local pointer ends
        // with each pass.
        const auto countClass = MenuStorage::sensorCountClass(level);
        const auto count = countClass
            ? Data::Tree::dataPointOf<Data::Tree::Int64Param>(node(), Data::Tree::Paths::envSensors(), *countClass)
            : nullptr;
        if (count)
            connect(count.get(), &Data::Tree::Int64Param::contentChanged, this, &MenuStorageModel::menuChanged);
    }
}

// This and the three methods below answer the visibility rules. Without a security manager nothing
// is protected: protection is inactive, the level is None, and unlocked and recovery are both
// false.
bool MenuStorageModel::protectionActive() const
{
    return m_securityManager && m_securityManager->passwordProtection()->protectionActive();
}

Data::Enum::PasswordProtectionSecurityLevel::Id MenuStorageModel::securityLevel() const
{
    return m_securityManager ? m_securityManager->passwordProtection()->securityLevel()
                             : Data::Enum::PasswordProtectionSecurityLevel::None;
}

// False can also mean that there is no security manager, so it does not by itself say that the
// menu is locked; protectionActive() has to be considered too.
bool MenuStorageModel::protectionUnlocked() const
{
    return m_securityManager && m_securityManager->passwordProtection()->protectionUnlocked();
}

bool MenuStorageModel::recoveryEnabled() const
{
    return m_securityManager && m_securityManager->passwordProtection()->recoveryEnabled();
}

} // namespace Menu::Models
