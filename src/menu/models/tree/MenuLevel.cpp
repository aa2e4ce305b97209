/*
 * Value type naming one menu page by level and optional sub-index, with the registration that lets
 * variants, signals and QML carry it.
 */
#include "menu/models/tree/MenuLevel.h"

#include <QDebug>
#include <QQmlEngine>

namespace Menu::Models {

MenuLevel::MenuLevel(Levels levelId, std::optional<int> levelSubidx)
    : m_levelId(levelId)
    , m_levelSubidx(levelSubidx)
{
}

QVariant MenuLevel::levelSubidxVariant() const
{
    // An absent sub-index becomes an invalid variant, which differs from sub-index 0.
    return m_levelSubidx ? QVariant(*m_levelSubidx) : QVariant();
}

bool MenuLevel::operator==(const MenuLevel &other) const
{
    return m_levelId == other.m_levelId && m_levelSubidx == other.m_levelSubidx;
}

void MenuLevel::registerTypes(const char *uri, int versionMajor, int versionMinor)
{
    qRegisterMetaType<MenuLevel>();
    qRegisterMetaType<Levels>();
    // Signals declared with the short name (the storage's preElementsCreated) resolve through it.
    qRegisterMetaType<Levels>("MenuLevel::Levels");
    // Without this comparator, Qt 5 variants holding a MenuLevel would be compared by address, not
    // through operator==.
    QMetaType::registerEqualsComparator<MenuLevel>();
    qmlRegisterUncreatableType<MenuLevel>(uri, versionMajor, versionMinor, "MenuLevel",
        QStringLiteral("Cannot create MenuLevel"));
}

QDebug operator<<(QDebug debug, const MenuLevel &level)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "MenuLevel(" << level.levelId() << ", " << level.levelSubidxVariant() << ')';
    return debug;
}

} // namespace Menu::Models
