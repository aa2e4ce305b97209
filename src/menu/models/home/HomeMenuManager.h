#pragma once

#include <QObject>

#include <memory>
#include <vector>

namespace Menu {
class ConfigObserver;
}
namespace Menu::Locale {
class LocaleManager;
}

namespace Menu::Models {

class HomeMenuPage;

// The carousel of the home screen: the pages the plant's configuration calls for, in a fixed
// order (motor management, then the wetted pad), and the one shown now. It steps through the
// pages visible at the moment, rebuilds the list when a count or a feature changes, and leaves a
// current page as soon as it turns invisible. Only the current page is connected to it.
class HomeMenuManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Menu::Models::HomeMenuPage *homeMenuPage READ homeMenuPage NOTIFY pageChanged)

public:
    HomeMenuManager(Menu::ConfigObserver *configObserver, Menu::Locale::LocaleManager *localeManager);
    ~HomeMenuManager() override;

    // Rebuilds the page list and starts at its first visible page.
    void initHomeMenu();
    Q_INVOKABLE void initFirstVisiblePage();
    // At the end of the list, wrap goes on at the first visible page; otherwise the page stays.
    Q_INVOKABLE void nextVisiblePage(bool wrap);
    // Never goes from the first page to the last.
    Q_INVOKABLE void prevVisiblePage();

    HomeMenuPage *homeMenuPage() const { return m_homeMenuPage; }
    const std::vector<std::unique_ptr<HomeMenuPage>> &pages() const { return m_pages; }
    Menu::ConfigObserver *configObserver() const { return m_configObserver; }
    Menu::Locale::LocaleManager *localeManager() const { return m_localeManager; }

signals:
    void pageChanged();
    void menuLevelChanged();

private slots:
    void onPageChanged();
    void onMenuLevelChanged();

private:
    void appendMotorManagementPages();
    void appendHydroPadPages();
    void setHomeMenuPage(HomeMenuPage *page);
    // The position of the current page in the list, or the list's end.
    std::vector<std::unique_ptr<HomeMenuPage>>::const_iterator currentPosition() const;
    void keepCurrentPageVisible();

    Menu::ConfigObserver *m_configObserver;
    Menu::Locale::LocaleManager *m_localeManager;
    HomeMenuPage *m_homeMenuPage = nullptr;
    std::vector<std::unique_ptr<HomeMenuPage>> m_pages;
};

} // namespace Menu::Models
