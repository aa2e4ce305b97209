#include "menu/models/tree/MenuFilterProxyModel.h"

#include "menu/ConfigObserver.h"
#include "menu/SecurityManager.h"
#include "menu/models/tree/MenuElement.h"
#include "util/Logging.h"

#include <QDebug>

namespace Menu::Models {

MenuFilterProxyModel::MenuFilterProxyModel(MenuStorageModel *sourceModel)
    : m_storageModel(sourceModel)
{
    setSourceModel(sourceModel);
    setDynamicSortFilter(true);
    connect(m_storageModel, &MenuStorageModel::menuChanged, this, [this] {
        qCDebug(logCategoryMenuModelsMenuFilterProxyModel)
            << "menuChanged: invalidating filter for menu position =" << positionForLog();
        invalidateFilter();
    });
    connect(m_storageModel, &MenuStorageModel::menuPositionChanged, this, [this](const QVariantMap &position) {
        qCDebug(logCategoryMenuModelsMenuFilterProxyModel) << "menuPositionChanged: position =" << position;
        invalidateFilter();
    });
    connect(this, &MenuFilterProxyModel::filterInverseChanged, this, [this](bool inverse) {
        qCDebug(logCategoryMenuModelsMenuFilterProxyModel).nospace()
            << "Set inverse = " << inverse << " and invalidating filter for menu position = " << positionForLog();
        invalidateFilter();
    });
    // A level whose instances all went is no longer offered, and one that gains its first comes back.
    auto *config = m_storageModel->configObserver();
    connect(config, &ConfigObserver::coilCountChanged, this, &MenuFilterProxyModel::reFilter);
    connect(config, &ConfigObserver::fanCountChanged, this, &MenuFilterProxyModel::reFilter);
    connect(config, &ConfigObserver::fanGroupCountChanged, this, &MenuFilterProxyModel::reFilter);
    if (auto *securityManager = m_storageModel->securityManager())
        connect(securityManager, &Menu::SecurityManager::securityChanged, this, [this] {
            qCDebug(logCategoryMenuModelsMenuFilterProxyModel)
                << "Security configuration changed. Invalidating filter for menu position:" << positionForLog();
            invalidateFilter();
        });
}

void MenuFilterProxyModel::setMenuFilterRole(MenuStorageModel::Roles role)
{
    if (role == m_filterRole)
        return;
    m_filterRole = role;
    emit filterRoleChanged(role);
}

void MenuFilterProxyModel::setFilterInverse(bool inverse)
{
    if (inverse == m_filterInverse)
        return;
    m_filterInverse = inverse;
    emit filterInverseChanged(inverse);
}

void MenuFilterProxyModel::reFilter()
{
    invalidateFilter();
}

bool MenuFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = m_storageModel->index(sourceRow, 0, sourceParent);
    if (m_storageModel->data(index, int(m_filterRole)).toBool() == m_filterInverse)
        return false;
    const auto *securityManager = m_storageModel->securityManager();
    if (securityManager && securityManager->expertMode()->active())
        return true;
    return !m_storageModel->data(index, int(MenuStorageModel::Roles::ElementRole)).value<MenuElement>().isExpertMode();
}

QVariant MenuFilterProxyModel::positionForLog() const
{
    return m_storageModel->property("menuPosition");
}

} // namespace Menu::Models
