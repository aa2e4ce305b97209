#pragma once

#include "menu/models/tree/MenuLevel.h"

#include <QObject>
#include <QString>

#include <memory>

class QDebug;

namespace Data::Tree {
class Node;
class PurePath;
} // namespace Data::Tree
namespace Menu {
class ConfigObserver;
}

namespace Menu::Models {

class HomeMenuManager;

// One page of the home screen's carousel: its title, its subtitle, whether the plant shows it now
// and the menu level (with sub-index) whose elements it lists. The texts and the visibility are
// asked afresh at every read; pageChanged tells QML to read them again.
class HomeMenuPage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY pageChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY pageChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY pageChanged)
    Q_PROPERTY(Menu::Models::MenuLevel::Levels menuLevel READ menuLevel NOTIFY menuLevelChanged)
    Q_PROPERTY(int menuLevelSubidx READ menuLevelSubidx CONSTANT)

public:
    HomeMenuPage(MenuLevel::Levels menuLevel, int menuLevelSubidx, HomeMenuManager *manager);
    ~HomeMenuPage() override;

    virtual QString pageTitle() const = 0;
    virtual QString pageSubtitle() const = 0;
    virtual bool pageVisible() const = 0;
    virtual MenuLevel::Levels pageMenuLevel() const = 0;

    QString title() const { return pageTitle(); }
    QString subtitle() const { return pageSubtitle(); }
    bool visible() const { return pageVisible(); }
    MenuLevel::Levels menuLevel() const { return m_menuLevel; }
    int menuLevelSubidx() const { return m_menuLevelSubidx; }

public slots:
    // Takes the level the page should show now and has the texts read again.
    void onConfigChanged();

signals:
    void menuLevelChanged();
    void pageChanged();

protected:
    Menu::ConfigObserver *configObserver() const;
    std::shared_ptr<Data::Tree::Node> rootNode() const;
    // The node at a catalogue path, created when missing; empty without a tree.
    static std::shared_ptr<Data::Tree::Node> nodeAt(HomeMenuManager *manager, const Data::Tree::PurePath &path);
    // The translated title of the page's current level.
    QString menuLevelTitle() const;
    // Re-evaluates the page on each change of the data point; a missing one is not watched.
    template<typename Point>
    void watch(const std::shared_ptr<Point> &point)
    {
        if (point)
            connect(point.get(), &Point::contentChanged, this, &HomeMenuPage::onConfigChanged);
    }

private:
    MenuLevel::Levels m_menuLevel;
    const int m_menuLevelSubidx;
    HomeMenuManager *m_manager;
};

QDebug operator<<(QDebug debug, const HomeMenuPage &page);

} // namespace Menu::Models
