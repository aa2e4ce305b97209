/*
 * Lists a fixed set of context actions and works out for the selected menu element which of them
 * apply. setMenuElement resets the model, upon which the proxy filters the rows again by
 * VisibleRole. The actionId of a row goes back into invokeAction, which passes the two sensor
 * actions on to changeSensorCount. That step needs both a menu element with a level and an
 * environment, so both must be set before an action can take effect.
 */
#include "menu/models/context/ContextMenuModel.h"

#include "data/tree/NodeClass.h"
#include "env/Environment.h"
#include "util/Logging.h"

#include <QDebug>
#include <QQmlEngine>

#include <optional>

namespace Menu::Models {

namespace {

using Levels = MenuLevel::Levels;
using Data::Tree::NodeClass;

// The sensor class a sensor-configuration page adds and removes.
std::optional<NodeClass::Id> contextMenuSensorClass(Levels level)
{
    // A level missing from this table yields nullopt, and changeSensorCount then refuses the
    // action. A new sensor page needs an entry here and a level inside the range tested by
    // isActionVisible.
    static const std::map<Levels, NodeClass::Id> classes {
        { Levels::ConfigTempSensor, NodeClass::TempSensor },
        { Levels::ConfigPressSensor, NodeClass::PressSensor },
        { Levels::ConfigTempSpSignal, NodeClass::TempSpSignal },
        { Levels::ConfigPressSpSignal, NodeClass::PressSpSignal },
        { Levels::ConfigFanCvSignal, NodeClass::FanCvSignal },
        { Levels::ConfigTempSpOffsetSignal, NodeClass::TempSpOffsetSignal },
        { Levels::ConfigPressSpOffsetSignal, NodeClass::PressSpOffsetSignal },
        { Levels::ConfigHumiditySensor, NodeClass::HumiditySensor },
        { Levels::ConfigConductivitySensor, NodeClass::ConductivitySensor },
    };
    const auto found = classes.find(level);
    return found == classes.end() ? std::nullopt : std::optional<NodeClass::Id>(found->second);
}

} // namespace

// The order here is the row order: row 5, for example, is AddSensor. rowCount follows the size of
// this list.
const std::vector<ContextMenuModel::ActionId> ContextMenuModel::m_action { ActionId::ShowInFavorites,
    ActionId::FactoryDefault, ActionId::DeliveryDefault, ActionId::ShowChangelog, ActionId::ShowChart,
    ActionId::AddSensor, ActionId::RemoveSensor, ActionId::OpenEditor, ActionId::OpenMenu };

// QT_TR_NOOP only marks the texts for translation; actionText translates them at each call, so a
// name follows the language in use at that time.
const std::map<ContextMenuModel::ActionId, const char *> ContextMenuModel::m_texts {
    { ActionId::ShowInFavorites, QT_TR_NOOP("Show in favorites") },
    { ActionId::FactoryDefault, QT_TR_NOOP("Factory default") },
    { ActionId::DeliveryDefault, QT_TR_NOOP("Delivery default") },
    { ActionId::ShowChangelog, QT_TR_NOOP("Show changelog") },
    { ActionId::ShowChart, QT_TR_NOOP("Show chart") },
    { ActionId::AddSensor, QT_TR_NOOP("Add sensor") },
    { ActionId::RemoveSensor, QT_TR_NOOP("Remove sensor") },
    { ActionId::OpenEditor, QT_TR_NOOP("Open editor") },
    { ActionId::OpenMenu, QT_TR_NOOP("Open menu") },
};

ContextMenuModel::ContextMenuModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_proxyModel(this)
{
}

int ContextMenuModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_action.size());
}

QVariant ContextMenuModel::data(const QModelIndex &index, int role) const
{
    // Until a valid element is set, every role of every row is empty, so the filter finds no true
    // VisibleRole and accepts no row.
    if (!index.isValid() || index.row() >= rowCount() || !m_menuElement.isValid())
        return {};
    const ActionId actionId = m_action.at(std::size_t(index.row()));
    switch (role) {
    case Qt::DisplayRole:
        return QStringLiteral("Display");
    case NameRole:
        return actionText(actionId);
    case TextValueRole:
        return QStringLiteral("TextValue");
    // VisibleRole is Qt::UserRole + 2 = 258, the number ContextMenuFilterModel filters by. A role
    // inserted before it would shift the value and make the filter read another role.
    case VisibleRole:
        return isActionVisible(actionId);
    case ActionIdRole:
        return QVariant::fromValue(actionId);
    default:
        return {};
    }
}

QHash<int, QByteArray> ContextMenuModel::roleNames() const
{
    static const QHash<int, QByteArray> names { { NameRole, "name" }, { TextValueRole, "textValue" },
        { VisibleRole, "visible" }, { ActionIdRole, "actionId" } };
    return names;
}

void ContextMenuModel::setMenuElement(const MenuElement &element)
{
    // An invalid element is ignored, so the last valid one stays selected; an equal one causes no
    // reset.
    if (!element.isValid() || element == m_menuElement)
        return;
    // Visibility depends on the element, so the whole model is reset instead of reporting single
    // rows.
    beginResetModel();
    m_menuElement = element;
    emit menuElementChanged(m_menuElement);
    endResetModel();
}

ContextMenuFilterModel *ContextMenuModel::proxyModel()
{
    // The proxy is a member of this object and has no parent, so the QML engine must be told not
    // to delete it.
    QQmlEngine::setObjectOwnership(&m_proxyModel, QQmlEngine::CppOwnership);
    return &m_proxyModel;
}

void ContextMenuModel::setEnvironment(Env::Environment *environment)
{
    qCDebug(logCategoryMenuModels) << "ContextMenuModel::setEnvironment: " << environment << "-->" << m_environment;
    // Null is ignored, so an environment once set can be replaced but not cleared.
    if (!environment || environment == m_environment)
        return;
    m_environment = environment;
    emit environmentChanged();
}

int ContextMenuModel::invokeAction(ActionId actionId, const QVariant &subidx)
{
    const auto text = m_texts.find(actionId);
    qCDebug(logCategoryMenuModels) << "ContextMenuModel::invokeAction: ActionId =" << actionId
                                   << (text == m_texts.end() ? "" : text->second) << "@" << subidx;
    // The subindex is only logged; the sensor actions take their target from the selected element.
    // Other actions return -1.
    if (actionId == ActionId::AddSensor || actionId == ActionId::RemoveSensor)
        return changeSensorCount(actionId);
    qCDebug(logCategoryMenuModels) << "ContextMenuModel::invokeAction:" << actionId << "is not available";
    return -1;
}

int ContextMenuModel::invokeAction(ActionId actionId)
{
    return invokeAction(actionId, QVariant());
}

int ContextMenuModel::changeSensorCount(ActionId actionId)
{
    const auto level = m_menuElement.menuLevel();
    if (!m_environment || !level)
        return -1;
    const auto nodeClass = contextMenuSensorClass(*level);
    // On a page without a sensor class both actions return -1, but only a removal is logged as a
    // warning.
    if (!nodeClass) {
        if (actionId == ActionId::RemoveSensor)
            qCWarning(logCategoryMenuModels)
                << "ContextMenuModel::invokeAction:" << actionId << "is not supported with" << *level;
        return -1;
    }
    const auto subidx = actionId == ActionId::AddSensor ? m_environment->addSensor(*nodeClass)
                                                        : m_environment->removeSensor(*nodeClass);
    // The caller gets the subindex reported by the environment, or -1 if it reports none.
    return subidx.value_or(-1);
}

QString ContextMenuModel::actionText(ActionId actionId)
{
    const auto text = m_texts.find(actionId);
    if (text != m_texts.end())
        return tr(text->second);
    qCWarning(logCategoryMenuTexts) << "No text available for context action with ID" << int(actionId);
    // An ID without a text shows as its number: 9 would give "[#9]".
    return QStringLiteral("[#%1]").arg(int(actionId));
}

bool ContextMenuModel::isActionVisible(ActionId actionId) const
{
    const auto level = m_menuElement.menuLevel();
    // The range test relies on the numeric order of the levels: the sensor pages must lie between
    // ConfigTempSensor and ConfigConductivitySensor. An element without a level shows no action.
    return actionId == ActionId::AddSensor && level && *level >= Levels::ConfigTempSensor
        && *level <= Levels::ConfigConductivitySensor;
}

} // namespace Menu::Models
