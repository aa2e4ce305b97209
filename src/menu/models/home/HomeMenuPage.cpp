/*
 * Holds what the home pages share: the stored menu level, access to the data tree through the
 * manager, and the refresh step. Data sources call onConfigChanged, which compares the level the
 * derived class wants with the stored one and then signals that texts and visibility need reading
 * again.
 */
#include "menu/models/home/HomeMenuPage.h"

#include "data/tree/node/Node.h"
#include "menu/ConfigObserver.h"
#include "menu/models/home/HomeMenuManager.h"
#include "menu/texts/TextsMenuLevel.h"

#include <QDebug>

namespace Menu::Models {

HomeMenuPage::HomeMenuPage(MenuLevel::Levels menuLevel, int menuLevelSubidx, HomeMenuManager *manager)
    : m_menuLevel(menuLevel)
    , m_menuLevelSubidx(menuLevelSubidx)
    , m_manager(manager)
{
}

HomeMenuPage::~HomeMenuPage() = default;

void HomeMenuPage::onConfigChanged()
{
    // The level is stored before either signal goes out, because menuLevelTitle reads the stored
    // value and a title read in response must match it.
    const MenuLevel::Levels level = pageMenuLevel();
    if (level != m_menuLevel) {
        m_menuLevel = level;
        emit menuLevelChanged();
    }
    emit pageChanged();
}

Menu::ConfigObserver *HomeMenuPage::configObserver() const
{
    return m_manager->configObserver();
}

std::shared_ptr<Data::Tree::Node> HomeMenuPage::rootNode() const
{
    return configObserver()->rootNode();
}

// Static and given the manager, so that derived classes can call it while preparing arguments for
// a base constructor, before the page object exists.
std::shared_ptr<Data::Tree::Node> HomeMenuPage::nodeAt(HomeMenuManager *manager, const Data::Tree::PurePath &path)
{
    const auto root = manager->configObserver()->rootNode();
    return root ? root->getNode(path) : nullptr;
}

QString HomeMenuPage::menuLevelTitle() const
{
    return Menu::Texts::TextsMenuLevel::getText(m_menuLevel);
}

QDebug operator<<(QDebug debug, const HomeMenuPage &page)
{
    // Restores the caller's quoting and spacing on return, which the next two lines change.
    QDebugStateSaver saver(debug);
    debug.setAutoInsertSpaces(true);
    debug.quote() << "Page(" << page.menuLevel() << "@" << page.menuLevelSubidx() << "title:" << page.title()
                  << "subtitle:" << page.subtitle() << ")";
    return debug;
}

} // namespace Menu::Models
