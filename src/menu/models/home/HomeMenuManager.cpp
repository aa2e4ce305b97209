/*
 * Builds the page list from the configuration and moves the current page through it. A rebuild
 * drops the current page, refills the list, brings each page's level up to date and then picks the
 * first visible one. The current page is a bare pointer into the list that owns the pages, so it
 * has to be reset before the list is cleared. Each change of it goes through setHomeMenuPage,
 * which moves the signal connections along; signals from the current page lead back to a
 * visibility check that may step on to another page.
 */
#include "menu/models/home/HomeMenuManager.h"

#include "menu/ConfigObserver.h"
#include "menu/models/home/AutomaticPurgeConsumptionHomeMenuPage.h"
#include "menu/models/home/AutomaticPurgeFlowHomeMenuPage.h"
#include "menu/models/home/CoilHomeMenuPage.h"
#include "menu/models/home/FanGroupHomeMenuPage.h"
#include "menu/models/home/HydropadDrainHomeMenuPage.h"
#include "menu/models/home/HydropadFanCvHomeMenuPage.h"
#include "menu/models/home/HydropadFlowPvHomeMenuPage.h"
#include "menu/models/home/HydropadFlowSpBaseHomeMenuPage.h"
#include "menu/models/home/HydropadServiceUptimeHomeMenuPage.h"
#include "menu/models/home/HydropadServiceWettingHomeMenuPage.h"
#include "menu/models/home/HydropadSplitWettingSectionHomeMenuPage.h"
#include "util/Logging.h"

#include <algorithm>
#include <iterator>

namespace Menu::Models {

HomeMenuManager::HomeMenuManager(Menu::ConfigObserver *configObserver, Menu::Locale::LocaleManager *localeManager)
    : m_configObserver(configObserver)
    , m_localeManager(localeManager)
{
    initHomeMenu();
    // Each of these five signals causes a full rebuild, so the carousel then restarts at its first
    // visible page, wherever the user was.
    connect(m_configObserver, &ConfigObserver::coilCountChanged, this, &HomeMenuManager::initHomeMenu);
    connect(m_configObserver, &ConfigObserver::fanGroupCountChanged, this, &HomeMenuManager::initHomeMenu);
    connect(m_configObserver, &ConfigObserver::motorManagementActiveChanged, this, &HomeMenuManager::initHomeMenu);
    connect(m_configObserver, &ConfigObserver::hydroPadActiveChanged, this, &HomeMenuManager::initHomeMenu);
    connect(m_configObserver, &ConfigObserver::automaticPurgeEnabledChanged, this, &HomeMenuManager::initHomeMenu);
}

// Defined here because the header only forward-declares HomeMenuPage, while deleting the list's
// elements needs the complete type.
HomeMenuManager::~HomeMenuManager() = default;

void HomeMenuManager::initHomeMenu()
{
    // Must come before the clear: it disconnects the old page and announces the null page while
    // the object still exists. Afterwards the pointer would dangle, and the next setHomeMenuPage
    // would call into a deleted page.
    setHomeMenuPage(nullptr);
    m_pages.clear();
    if (m_configObserver->isMotorManagementActive())
        appendMotorManagementPages();
    if (m_configObserver->isHydroPadActive())
        appendHydroPadPages();
    // Takes each page's real level, which a page cannot ask for in its base constructor. No page
    // is connected to the manager yet, so these signals cannot start a page change in the middle
    // of the rebuild.
    for (const auto &page : m_pages)
        page->onConfigChanged();
    initFirstVisiblePage();
}

void HomeMenuManager::appendMotorManagementPages()
{
    // The order of insertion is the order in the carousel. Indices are zero-based: two coils give
    // pages 0 and 1, and a count of zero adds none.
    for (int coil = 0; coil < m_configObserver->coilCount(); ++coil)
        m_pages.push_back(std::make_unique<CoilHomeMenuPage>(coil, this, m_localeManager));
    for (int group = 0; group < m_configObserver->fanGroupCount(); ++group)
        m_pages.push_back(std::make_unique<FanGroupHomeMenuPage>(group, this, m_localeManager));
    m_pages.push_back(std::make_unique<AutomaticPurgeConsumptionHomeMenuPage>(this, m_localeManager));
    m_pages.push_back(std::make_unique<AutomaticPurgeFlowHomeMenuPage>(this, m_localeManager));
}

void HomeMenuManager::appendHydroPadPages()
{
    m_pages.push_back(std::make_unique<HydropadDrainHomeMenuPage>(this));
    m_pages.push_back(std::make_unique<HydropadFlowSpBaseHomeMenuPage>(this));
    m_pages.push_back(std::make_unique<HydropadFlowPvHomeMenuPage>(this));
    m_pages.push_back(std::make_unique<HydropadFanCvHomeMenuPage>(this));
    // Section pages are created whether split wetting is on or off; their own visibility hides
    // them, so switching it needs no rebuild.
    for (int section = 0; section < ConfigObserver::padSplitWettingSectionCount(); ++section)
        m_pages.push_back(std::make_unique<HydropadSplitWettingSectionHomeMenuPage>(section, this));
    m_pages.push_back(std::make_unique<HydropadServiceWettingHomeMenuPage>(this));
    m_pages.push_back(std::make_unique<HydropadServiceUptimeHomeMenuPage>(this));
}

void HomeMenuManager::initFirstVisiblePage()
{
    const auto found
        = std::find_if(m_pages.cbegin(), m_pages.cend(), [](const auto &page) { return page->pageVisible(); });
    // An ordinary state, for instance with both features inactive and the list empty; the home
    // screen then has no current page.
    if (found == m_pages.cend()) {
        qCDebug(logCategoryMenuModels) << "initFirstVisiblePage: no visible page found!";
        setHomeMenuPage(nullptr);
        return;
    }
    setHomeMenuPage(found->get());
}

void HomeMenuManager::nextVisiblePage(bool wrap)
{
    // Without a current page there is no position to step from, so the search starts at the front,
    // whatever wrap says.
    if (!m_homeMenuPage) {
        initFirstVisiblePage();
        return;
    }
    const auto current = currentPosition();
    if (current == m_pages.cend()) {
        qCWarning(logCategoryMenuModels) << "nextVisiblePage: current page was not found!";
        setHomeMenuPage(nullptr);
        return;
    }
    // Starts behind the current page. With pages 0 and 2 of three visible and 2 current, wrap
    // leads to page 0; without it page 2 stays.
    const auto next
        = std::find_if(std::next(current), m_pages.cend(), [](const auto &page) { return page->pageVisible(); });
    if (next != m_pages.cend())
        setHomeMenuPage(next->get());
    else if (wrap)
        initFirstVisiblePage();
}

void HomeMenuManager::prevVisiblePage()
{
    const auto current = currentPosition();
    if (current == m_pages.cend()) {
        qCWarning(logCategoryMenuModels) << "prevVisiblePage: current page was not found!";
        setHomeMenuPage(nullptr);
        return;
    }
    // A reverse iterator points at the element before its base, so the search begins one page
    // back: from index 3 it tests 2, 1, 0. From index 0 it is already at the end, and the page
    // stays.
    const auto before = std::make_reverse_iterator(current);
    const auto previous = std::find_if(before, m_pages.crend(), [](const auto &page) { return page->pageVisible(); });
    if (previous != m_pages.crend())
        setHomeMenuPage(previous->get());
}

std::vector<std::unique_ptr<HomeMenuPage>>::const_iterator HomeMenuManager::currentPosition() const
{
    return std::find_if(m_pages.cbegin(), m_pages.cend(),
        [this](const auto &page) { return page.get() == m_homeMenuPage; });
}

// Every connection of the page left is cut, also those of other receivers: the home screen binds
// only to the current page.
void HomeMenuManager::setHomeMenuPage(HomeMenuPage *page)
{
    // Choosing the same page again, as a wrap with one visible page does, keeps its connections
    // and emits nothing.
    if (page == m_homeMenuPage)
        return;
    // This cuts only signals sent by the page. Its own slots stay connected to their data sources,
    // so its level keeps up while it is not shown.
    if (m_homeMenuPage)
        m_homeMenuPage->disconnect();
    if (page) {
        connect(page, &HomeMenuPage::pageChanged, this, &HomeMenuManager::onPageChanged);
        connect(page, &HomeMenuPage::menuLevelChanged, this, &HomeMenuManager::onMenuLevelChanged);
    }
    // Set before the signal, so that whoever reads homeMenuPage in response gets the new page.
    m_homeMenuPage = page;
    emit pageChanged();
}

void HomeMenuManager::onPageChanged()
{
    keepCurrentPageVisible();
}

void HomeMenuManager::onMenuLevelChanged()
{
    // Passed on before the visibility check, which may already replace the page. A page switch
    // itself emits only pageChanged, not this signal.
    emit menuLevelChanged();
    keepCurrentPageVisible();
}

void HomeMenuManager::keepCurrentPageVisible()
{
    if (m_homeMenuPage && m_homeMenuPage->pageVisible())
        return;
    // Wrapping lets a page hidden at the end of the list give way to a visible one before it. If
    // none is visible, the current page becomes null.
    nextVisiblePage(true);
}

} // namespace Menu::Models
